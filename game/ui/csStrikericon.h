#pragma once
// Icon of one striker: portrait, rank frame, level, mental gauge, lock marks,
// awakening mark and the growth alert.

#include <array>
#include <memory>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"

class csStrikericon : public csIcon {
public:
    csStrikericon();

    eng::Ref<eng::GameObject> m_objInfo;
    eng::Ref<eng::Image> m_imgStriker;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgMentalgauge;
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_objElementup;
    eng::Ref<eng::Image> m_imgAlimicon;  // may be absent
    eng::Ref<eng::Image> m_imgAwakenicon;
    eng::Ref<eng::Image> m_imgIsnewicon;
    eng::Ref<eng::Image> m_imgElement;
    std::vector<eng::Ref<eng::GameObject>> m_objStars;
    std::array<eng::Ref<eng::GameObject>, 4> m_objTeamsets;
    eng::Ref<eng::GameObject> m_objLock;   // may be absent
    eng::Ref<eng::GameObject> m_objLock2;  // may be absent
    eng::Ref<eng::GameObject> m_objTeamset;
    ZGS_MYSTRIKER m_Mystrikerdata;

    void OnEnable() override;

    // The full draw; `useMainLock` non-zero puts the lock on m_objLock, 0 on m_objLock2.
    void InitIcon(eng::GameObject* parent, const ZGS_MYSTRIKER& record,
                  std::shared_ptr<const jsStrikerdata> data, const csStrikercounts* counts,
                  int32_t useMainLock);
    void InitIcon(const ZGS_MYSTRIKER& record, std::shared_ptr<const jsStrikerdata> data,
                  const csStrikercounts* counts, int32_t useMainLock) override;
    // Stars from the table row, then RefreshIcon.
    void InitIcon(eng::GameObject* parent, const ZGS_MYSTRIKER& record);
    using csIcon::InitIcon;
    // Redraws portrait, level, gauge and main lock from the stored record.
    void RefreshIcon();
    // Gauge fill and colour only; the record is not stored.
    void SetMentalInfo(const ZGS_MYSTRIKER& record);

    void TeamCheck(int32_t mark) override;
    bool IsTeamsetting() const override;
    void CopyIcon(csIcon* other) override;
    void OnClickedIcon();

    static bool GrowthAlert(const ZGS_MYSTRIKER& record, const jsStrikerdata& data,
                            const csStrikercounts* counts);

    static eng::GameObject* Build(eng::GameObject* parent);

private:
    void ShowStars(int32_t star);
    void RecolorGauge();
    bool m_bTyped = false;
};
