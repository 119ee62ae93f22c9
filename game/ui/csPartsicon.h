#pragma once
// Icon of one parts module: grade backdrop, picture, lock and selection marks.

#include <array>
#include <memory>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"

struct jsParts;

class csPartsicon : public csIcon {
public:
    csPartsicon();

    eng::Ref<eng::Image> m_imgPartsbase;
    eng::Ref<eng::Image> m_imgPartimg;
    eng::Ref<eng::GameObject> m_objTeamset;
    eng::Ref<eng::GameObject> m_objIsnewicon;
    eng::Ref<eng::GameObject> m_objLock;   // may be absent
    eng::Ref<eng::GameObject> m_objLock2;  // may be absent
    eng::Ref<eng::GameObject> m_objSelected;
    std::array<eng::Ref<eng::GameObject>, 4> m_objTeamsets;
    bool m_bCheck = false;
    ZGS_MYPART m_Mypartsdata;

    void Awake() override;

    // Picture and backdrop only, for reward and item displays; stores nothing.
    std::shared_ptr<const jsParts> InitIcon(int32_t partsIndex, int32_t gradeNumber);
    void InitIcon(eng::GameObject* parent, const ZGS_MYPART& record);
    // The same draw with the lock on the second mark (the dismantle picker).
    void InitIcon2(eng::GameObject* parent, const ZGS_MYPART& record);
    using csIcon::InitIcon;
    void RefreshIcon();
    // Stores the new record only; nothing is redrawn.
    void PartsLevelup(const ZGS_MYPART& record);

    bool SetCheck();
    void SetCheck(bool state);
    bool ISCHECK() const { return m_bCheck; }

    void TeamCheck(int32_t mark) override;
    bool IsTeamsetting() const override;
    void CopyIcon(csIcon* other) override;
    void ChangeIcon(csIcon* other) override;
    void OnClickedIcon();

    static eng::GameObject* Build(eng::GameObject* parent);

private:
    void Draw(const eng::Ref<eng::GameObject>& lock);
    void SetBackdrop(int32_t grade);
};
