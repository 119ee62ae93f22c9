#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorequipUpgrade.h"
#include "game/screens/operator/csOperatorequipinfo.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Slider;
class Text;
class Toggle;
}  // namespace eng
class csItem;
struct ZGS_LEVELUP_OPERATOREQUIP_SUCC_U;
struct ZGS_LOCK_OPERATOREQUIP_SUCC_U;

// The operator equipment upgrade screen: the target's info block (the panel it derives from), a
// grid of the other owned pieces to feed it, six chip counters, a preview of the experience and
// level the choice reaches, auto-select, the lock toggle and the level-up request. The
// inventory opens it by name ("InitOperatorequipUpgrade" with the piece's number).
class csOperatorequipUpgradeview : public csOperatorequipinfo {
    ENG_MESSAGES(csOperatorequipUpgradeview,
                 ::eng::detail::MessageEntry{"InitOperatorequipUpgrade",
                                             &::eng::detail::InvokeHandler<&eng_MsgSelf::OpenForPiece>},
                 ENG_MSG(OnClickedItem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorequipUpgradeview";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Operatorequipupgradeitems";
    static constexpr int32_t kCells = 6;        // cells of a grid row
    static constexpr int32_t kMinrows = 5;      // the grid always has these
    static constexpr int32_t kMaxplaced = 100;  // pieces placed at most

    eng::Ref<eng::Slider> m_sldNextexp;
    eng::Ref<eng::GameObject> m_objExpfill;
    std::array<eng::Ref<eng::Text>, 3> m_strNextStats;
    std::array<eng::Ref<eng::GameObject>, 2> m_objArrows;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<eng::ObjectTemplate> m_pfEssenceitems;  // a grid row (csInventoryitems)
    eng::Ref<eng::GameObject> m_tfItemlist;
    std::vector<int32_t> m_arrSelectedequips;
    std::array<int32_t, opequip::kChipslots> m_iUsecounts{};
    std::array<ZGS_MYITEM, opequip::kChipslots> m_arrOwneditems{};
    // Chip button i: child 0's child 0 the counter, child "Select" the in-use mark.
    std::array<eng::Ref<eng::GameObject>, opequip::kChipslots> m_objUseitemchip;
    // Child 1 the arrow; child "Selected" (its child 2 the arrow of that look).
    std::array<eng::Ref<eng::GameObject>, 4> m_btnSorts;
    int32_t m_iSortkey = 0;
    std::array<bool, 4> m_bSortdescending{};
    std::vector<ZGS_MYOPERATOREQUIP> m_lstEquipitems;
    std::vector<int32_t> m_arrElementorder;
    std::map<std::string, int32_t> m_hashRankorders;
    eng::Ref<eng::GameObject> m_tfSelectedElementalParent;
    eng::Ref<eng::GameObject> m_tfDisableElementalParent;
    bool m_bMaxreached = false;
    std::array<eng::Ref<eng::Toggle>, opequip::kGrades> m_tglRanks;
    eng::Ref<eng::Toggle> m_tglLock;
    bool m_bIgnoretoggle = false;
    eng::Ref<eng::GameObject> m_objAlim200;

    void InitOperatorequipUpgrade(int32_t myoperatorindex, int32_t myequipindex, csOperatorSetting* opener);
    // The inventory's opening: no operator, no opener.
    void OpenForPiece(int myequipindex) { InitOperatorequipUpgrade(0, myequipindex, nullptr); }

    void OnClickedPlusitemchip(int32_t slot);
    void OnClickedMinusitemchip(int32_t slot);
    void OnClickedAutoselect();
    void OnClickedLevelup();
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSorttier() { OnClickedSort(2); }
    void OnClickedSortelemental();
    void OnClickedLock();
    void OnClickedExit() override;
    // A grid cell's tap (the row hands over the cell object).
    void OnClickedItem(eng::Object* cell);
    void OnClickedItemcell(csItem& cell);

    // Recomputes and draws the preview; the projected level.
    int32_t RefreshPreview();
    // The applied level-up: the screen refilled, the detail screen told; true when the level rose.
    bool ShowLevelled(const ZGS_LEVELUP_OPERATOREQUIP_SUCC_U& rec, int32_t before);
    // The level-up's answer, once the reply table applied it; true when the level rose.
    bool ProcessLevelupEquip(const csOutcome<ZGS_LEVELUP_OPERATOREQUIP_SUCC_U>& outcome, int32_t before);
    // The lock's answer: a refusal puts the toggle back.
    void ProcessLockEquip(const csOutcome<ZGS_LOCK_OPERATOREQUIP_SUCC_U>& outcome, bool lock);
    // -1, 0, 1 by the present sort key and direction (element positions from the present order).
    int32_t CompareEquips(const ZGS_MYOPERATOREQUIP& a, const ZGS_MYOPERATOREQUIP& b) const;

    // The pieces the grid shows, in display order (the candidates of auto-select).
    std::vector<ZGS_MYOPERATOREQUIP> PlacedPieces() const;
    // The cell object showing a piece number, or none.
    eng::GameObject* CellOf(int32_t uniqindex) const;

    void Awake() override;
    void Start() override;
    void OnShow() override;

private:
    void OnClickedSort(int32_t key);
    void ShowChipcount(int32_t slot);
    eng::Task CoRefreshItemlist();
    eng::Task CoLevelupEquip(int32_t myequip, std::vector<int32_t> materials, std::vector<ZGS_MYITEM> chips);
    eng::Task CoLockEquip(bool lock, int32_t myequip);
    std::vector<eng::GameObject*> Cells() const;
    std::map<int32_t, int32_t> m_hashElementals;  // element -> position, while sorting
};
