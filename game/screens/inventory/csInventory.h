#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Toggle;
}  // namespace eng
class csItempopup;
class csInventoryitems;
struct PacketEntry;
struct ZGS_DROP_OPERATOREQUIPS_SUCC_U;
struct ZGS_DROP_SPACESHIPEQUIPS_SUCC_U;

// One listed stack of an item.
struct Inventoryitem {
    ZGS_MYITEM m_Myitem;  // the item and its whole owned count
    int32_t m_iStackcount = 0;
    bool m_bNew = false;
};

// The lobby's inventory window: six tabs (four of items, two of equipment), six sorts, the item
// popup, the refund mode of tab 2 and the dismantle mode of the equipment tabs. Listing reads
// only the user state.
class csInventory : public csUIView {
    ENG_MESSAGES(csInventory, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedOperatorequipItem),
                 ENG_MSG(OnClickedSpaceshipequipItem), ENG_MSG(SetItemlist))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/Inventory";
    static constexpr int32_t kStack = 999;
    static constexpr int32_t kMaxEquipcells = 100;
    static constexpr int32_t kMaxDrop = 1000;
    static constexpr int32_t kPackageTutorial = 1800000;
    static constexpr float kBackInterval = 0.9f;

    // The lobby's window (the item shortcut opens its popups through it).
    inline static eng::Ref<csInventory> INSTANCE;

    // ---- scene fields ----
    std::array<eng::Ref<eng::GameObject>, 6> m_btnLeftmenus;
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfInventoryitems;
    eng::Ref<eng::ObjectTemplate> m_pfOperatorequipitems;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipequipitems;
    eng::Ref<eng::ObjectTemplate> m_pfItemview;
    eng::Ref<csItempopup> m_objItemview;
    std::array<eng::Ref<eng::GameObject>, 6> m_btnSorts;
    std::array<eng::Ref<eng::GameObject>, 4> m_imgSelectedSorticons;
    std::array<eng::Ref<eng::GameObject>, 4> m_imgDisableSorticons;
    eng::Ref<eng::GameObject> m_tfSelectedElementalParent, m_tfDisableElementalParent;
    eng::Ref<eng::GameObject> m_tfSelectedArtifactParent, m_tfDisableArtifactParent;
    eng::Ref<eng::GameObject> m_btnDropitem, m_btnCancel, m_objDropalim;
    eng::Ref<eng::GameObject> m_objAlim200;
    eng::Ref<eng::GameObject> m_OperatorequipUpgradeview;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipequipUpgradeview;
    eng::Ref<eng::GameObject> m_btnDroplist, m_btnDropstart, m_objAutoselect;
    std::array<eng::Ref<eng::Toggle>, 5> m_tglRanks;
    eng::Ref<eng::ObjectTemplate> m_pfQuestionpopup;

    // ---- state ----
    int32_t m_iInventorytype = 0;
    int32_t m_iSorttype = 0;
    std::array<bool, 6> m_bSortdescending{};
    bool m_bDropitemmode = false;
    bool m_bDropequipmode = false;
    std::vector<int32_t> m_arrDropequips;
    std::vector<Inventoryitem> m_lstItems;
    std::vector<ZGS_MYOPERATOREQUIP> m_lstOperatorequips;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_lstSpaceshipequips;
    std::vector<int32_t> m_arrElementalorder{1, 2, 3, 4, 5, 6};
    std::vector<int32_t> m_arrArtifactorder{0, 1, 2};
    std::map<std::u16string, int32_t> m_hashRankorders;
    std::map<std::u16string, int32_t> m_hashGradenumbers;
    bool m_bRefresh = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnShow() override;
    void FixedUpdate() override;

    void SetItemlist() { LoadItemlist(m_iInventorytype); }
    void OnClickedLeftmenu(int32_t tab);
    void LoadItemlist(int32_t tab);
    void OnClickedNumbersort() { OnClickedSort(0); }
    void OnClickedAmountsort() { OnClickedSort(1); }
    void OnClickedLevelsort() { OnClickedSort(2); }
    void OnClickedRanksort() { OnClickedSort(3); }
    void OnClickedElementalsort();
    void OnClickedArtifactsort();
    // A tap hands the cell object, a held press its csItem; both are taken.
    void OnClickedItem(eng::Object* cell);
    void OnClickedOperatorequipItem(eng::Object* cell);
    void OnClickedSpaceshipequipItem(eng::Object* cell);
    csItempopup* ShowItempopup();
    void OnClickedDropitem();
    void OnClickedCancel();
    void OnClickedExit() override;
    void REFRESH(bool value) { m_bRefresh = value; }
    void RefreshInventory() {}
    void OnClickedIteminfo(int32_t) {}

    // ---- dismantling (csInventory_drop.cpp) ----
    void OnClickedDroplist();
    void OnClickedAutoselect();
    void OnClickedDropstart();
    void ExcuteDropEquips();
    // What a dismantle gained, once applied: the gold and the items received.
    void ProcessDropOperatorequips(const ZGS_DROP_OPERATOREQUIPS_SUCC_U& rec);
    void ProcessDropSpaceshipequips(const ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& rec);

    // ---- sorting, public for the tests ----
    void SortItemlist();
    void SortOperatorequiplist();
    void SortSpaceshipequiplist();
    // Whether an item of this number is listed on a tab (refund mode included).
    bool Accepts(int32_t tab, int32_t itemindex) const;
    static bool IsHiddenItem(int32_t itemindex);

private:
    void OnClickedSort(int32_t kind);
    void Resort();
    void SetDropitemmode(bool on);
    void ShowTabControls(int32_t tab);
    void SetDroplistLabel(const char* code);
    csInventoryitems* RowAt(int32_t row, const eng::ObjectTemplate* tmpl);
    void SetItemCell(int32_t p, const Inventoryitem& entry);
    void SetOperatorequipCell(int32_t p, const ZGS_MYOPERATOREQUIP& equip);
    void SetSpaceshipequipCell(int32_t p, const ZGS_MYSPACESHIPEQUIP& equip);
    void MarkLock(eng::GameObject* cell, int32_t lock) const;
    void MakeRows(const eng::ObjectTemplate* tmpl, bool showcount);
    void ScrollTop();
    void ShowSortSelected();
    void PickEquip(eng::Object* cell, bool operatorequip);
    eng::Task CoLoadItemlist(int32_t tab);
    eng::Task CoLoadOperatorequiplist();
    eng::Task CoLoadSpaceshipequiplist();
    eng::Task CoStartPackagetutorial(int32_t step);
    eng::Task CoDropOperatorequips(int32_t count, std::vector<int32_t> uniqs);
    eng::Task CoDropSpaceshipequips(int32_t count, std::vector<int32_t> uniqs);
    static int32_t CellIndex(eng::Object* cell);
};
