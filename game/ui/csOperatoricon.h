#pragma once
// Icon of one operator: portrait, rank badge, level, mental gauge, skill and
// team marks, healing and expedition tags, and the growth alert.

#include <array>
#include <memory>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"

class csOperatoricon : public csIcon {
public:
    // Operator number a not-owned icon stores, which other screens test.
    static constexpr int32_t kNotOwnedIndex = 1000000;
    inline static int32_t NOHAVOPERATOR = 0;

    csOperatoricon();

    eng::Ref<eng::GameObject> m_objInfo;
    eng::Ref<eng::Image> m_imgOperator;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgMentalgauge;
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_objHealingtag;
    eng::Ref<eng::GameObject> m_objExploretag;  // child "Number" holds a label
    eng::Ref<eng::GameObject> m_objClaimtag;
    eng::Ref<eng::Text> m_strHealingtime;
    // Skill k+1 of the operator (child "icon" with an image); also the in-team marks.
    std::array<eng::Ref<eng::GameObject>, 3> m_objSkills;
    eng::Ref<eng::GameObject> m_objMinusmental;  // child 0 holds labels at 0 (mental) and 2 (loss)
    eng::Ref<eng::GameObject> m_objElementup;
    eng::Ref<eng::Image> m_imgAlimicon;  // may be absent on a template
    eng::Ref<eng::Image> m_imgAwakenicon;
    eng::Ref<eng::Image> m_imgIsnewicon;
    eng::Ref<eng::Image> m_imgElement;
    std::array<eng::Ref<eng::GameObject>, 4> m_objTeamsets;
    eng::Ref<eng::GameObject> m_objFrame;
    eng::Ref<eng::Text> m_strAwaken;
    eng::Ref<eng::GameObject> m_objOutline;
    std::vector<eng::Ref<eng::GameObject>> m_objStars;
    bool m_bCheck = false;
    ZGS_MYOPERATOR m_Myoperatordata;
    ZGS_MYHEALSLOT m_lpMyhealtable;
    std::shared_ptr<const jsOperatordata> m_lpOperatordata;

    void OnEnable() override;

    // ---- drawing ----
    void InitIcon(eng::GameObject* parent, const ZGS_MYOPERATOR& record,
                  std::shared_ptr<const jsOperatordata> data, bool noAlert, bool libraryStyle);
    void InitIcon(const ZGS_MYOPERATOR& record, std::shared_ptr<const jsOperatordata> data, bool noAlert,
                  bool libraryStyle) override;
    // An operator the player does not own.
    void InitIcon(eng::GameObject* parent, std::shared_ptr<const jsOperatordata> data, bool libraryStyle);
    using csIcon::InitIcon;
    void RefreshOperator(const ZGS_MYOPERATOR& record);
    void SetMentalInfo(const ZGS_MYOPERATOR& record);
    void SetHealtable(const ZGS_MYHEALSLOT& bed);
    void RefreshMentalgauge(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record);
    void SetMinusMental(int32_t loss);
    void SetExpedition(int32_t number);

    // ---- state ----
    bool ISEXPLORE() const { return IsExploresetting(); }
    bool IsExploresetting() const override;
    bool IsTeamsetting() const override;
    void TeamCheck(int32_t mark) override;
    bool SetCheck();
    bool ISCHECK() const { return m_bCheck; }

    // Bound to the icon's button.
    void OnClickedIcon();

    void CopyIcon(csIcon* other) override;
    void ChangeIcon(csIcon* other) override;

    // Whether the operator can be levelled up, ranked up or awakened with what
    // the player holds.
    static bool GrowthAlert(const ZGS_MYOPERATOR& record, const jsOperatordata& data);
    // Healing seconds per mental point after the player's healing ability.
    static float HealTime();

    // Builds an icon object with every child the code looks up, under parent.
    static eng::GameObject* Build(eng::GameObject* parent);

private:
    void RecolorGauge();
    bool m_bTyped = false;
};
