#pragma once
// The dismantle screen: the sortable grid of every owned part, where the player selects parts
// (never a locked one or one in any team) and turns them into gold and boost money with one
// DROP_PARTS request. It belongs to the parts list, which shows it over itself.

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/parts/csPartsGrid.h"
#include "game/state/csOutcome.h"

class csPartsdropQuestion;
class csUserManager;
struct ZGS_DROP_PARTS_SUCC_U;

class csPartsdroplist : public csPartsGrid {
    ENG_MESSAGES(csPartsdroplist, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Partsdroplist";
    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";
    static constexpr int32_t kGold = 7;
    static constexpr int32_t kBoostmoney = 8;

    eng::Ref<csPartsdropQuestion> m_Questionpopup;

    void OnShow() override;
    void OnHide() override;

    void InitPartslist();
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental() { OnClickedSort(3); }
    void OnClickedIcon(eng::GameObject* icon);
    void OnClickedStartdrop();
    void ExcuteDropparts();
    void OnClickExit();
    void PartsLevelup(const ZGS_MYPART& record) { ReplacePlacedRecord(record); }

    // The selected icons of the grid: rows in order, slots 0 to 7.
    std::vector<csPartsicon*> SelectedIcons() const;

    // The success reply's share the dismantle screens have in common (the state took it already):
    // the team screen redrawn, the item-received popup (gold, then boost money), the quest badge.
    static void ShowDropSuccess(const ZGS_DROP_PARTS_SUCC_U& rec);
    // A dismantle's answer, once the reply table applied it.
    void ReceiveDropparts(const csOutcome<ZGS_DROP_PARTS_SUCC_U>& outcome);

private:
    void OnClickedSort(int32_t mode);
    eng::Task CoBuildPartslist();
    eng::Task CoDropparts();
    // The first team slot holding the part marks the icon as in a team.
    static void MarkTeamslot(csPartsicon& icon, const csUserManager& um, int32_t uniqindex);
};
