#pragma once
// The parts list: every owned part as an icon in the sortable grid; a tap opens the parts
// detail, the dismantle button the dismantle screen. The fleet hub creates and keeps it.

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/parts/csPartsGrid.h"

namespace eng {
class ObjectTemplate;
}
class csPartsView;
class csPartsdroplist;

class csPartslist : public csPartsGrid {
    ENG_MESSAGES(csPartslist, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Partslist";

    eng::Ref<eng::ObjectTemplate> m_pfPartsView;
    eng::Ref<csPartsView> m_PartsView;
    bool m_bRevealing = false;
    eng::Ref<csPartsdroplist> m_Partsdroplist;

    void OnShow() override;
    void OnHide() override;
    void Start() override;
    void OnDestroy() override;

    void InitPartslist();
    void ReloadPartslist();
    // A new detail screen for the part, this list hidden behind it; none when it cannot be made.
    csPartsView* ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record);
    void OnClickedIcon(eng::GameObject* icon);
    // The placed icon of the record's part takes the record (not redrawn); LockParts redraws it.
    void PartsLevelup(const ZGS_MYPART& record);
    void RerollParts(const ZGS_MYPART& record);
    void LockParts(const ZGS_MYPART& record);

    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental() { OnClickedSort(3); }
    void OnClickedDropparts();
    void OnClickExit();

    void SortPartslist(bool reveal);

private:
    void OnClickedSort(int32_t mode);
    eng::Task CoBuildPartslist();
    eng::Task CoRevealRows();
};
