#pragma once
// Icon of one spaceship: portrait, rank badge, level or price, the shapes of
// its four parts slots and the growth alert.

#include <array>
#include <memory>
#include <string>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"

struct jsSpaceship;

class csSpaceshipicon : public csIcon {
public:
    csSpaceshipicon();

    eng::Ref<eng::Image> m_imgSpaceship;
    eng::Ref<eng::Image> m_imgRank;
    std::array<eng::Ref<eng::Image>, 4> m_imgShapes;
    eng::Ref<eng::GameObject> m_objTeamset;
    eng::Ref<eng::GameObject> m_objCrystal;
    eng::Ref<eng::GameObject> m_objGold;  // its parent is the price box
    eng::Ref<eng::Image> m_imgAlimicon;   // may be absent
    std::array<eng::Ref<eng::GameObject>, 4> m_objTeamsets;
    eng::Ref<eng::GameObject> m_objOutline;  // may be absent
    ZGS_MYSPACESHIP m_Myspaceshipdata;
    int32_t m_iSpaceshipcharindex = 0;
    std::u16string m_strSpaceshipskinrank;

    void OnEnable() override;

    // An owned spaceship.
    void InitIcon(eng::GameObject* parent, const ZGS_MYSPACESHIP& record,
                  std::shared_ptr<const jsSpaceship> data, bool noAlert, int32_t charIndex,
                  const std::u16string& skinRank, bool libraryStyle);
    // A spaceship the player does not own, with its price.
    void InitIcon(eng::GameObject* parent, std::shared_ptr<const jsSpaceship> data, bool libraryStyle);
    using csIcon::InitIcon;
    void SpaceshipLevelup(const ZGS_MYSPACESHIP& record);
    void SpaceshipRankup(const ZGS_MYSPACESHIP& record);

    void TeamCheck(int32_t mark) override;
    bool IsTeamsetting() const override;
    void CopyIcon(csIcon* other) override;
    void ChangeIcon(csIcon* other) override;
    void OnClickedIcon();

    static bool GrowthAlert(const ZGS_MYSPACESHIP& record, const jsSpaceship& data);

    static eng::GameObject* Build(eng::GameObject* parent);

private:
    bool m_bTyped = false;
};
