/*
 * Runs the inventory window: a tab press picks items on tabs 0 to 3, operator equipment on 4 or
 * spaceship equipment on 5, and a coroutine copies the matching user data into a list, sorts it
 * and fills rows of five cells. Sort buttons reorder that copied list and refill the cells without
 * reading the user data again. A press on an item cell opens the item popup with the count shown
 * or, in drop mode, with the whole owned count. The drop flag also steers the item filter, so
 * switching it goes together with a new listing.
 */
#include "game/screens/inventory/csInventory.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPrefabEng.h"

using inventory::Family;

namespace {

using Key = std::optional<int64_t>;  // none: the look-up missed, sorted last

// Sorts by one key; misses go last in either direction, equal keys keep no particular order.
template <class T, class F>
void SortBy(std::vector<T>& list, bool descending, F key) {
    // Each key is taken once and paired with its place in the list, so look-ups are not repeated
    // for every comparison and the elements move only after the order is settled.
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(key(list[i]), i);
    // The sort is stable, so entries with equal keys keep the order they came in, descending too.
    // Keys 5, none, 9 come out as 5, 9, none ascending and as 9, 5, none descending.
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
        // Two misses have to compare as equal: the sort needs a strict ordering, and the line
        // below may not read an empty key.
        if (!a.first) return false;
        return descending ? *a.first > *b.first : *a.first < *b.first;
    });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    // Each place occurs exactly once in the keys, so no element is moved out twice.
    for (const auto& k : keys) sorted.push_back(std::move(list[k.second]));
    list = std::move(sorted);
}

// Turns a value into its place in a given order. In {2, 3, 4, 5, 6, 1} the value 1 gives 5, and 7
// gives none and so sorts last.
Key Position(const std::vector<int32_t>& order, int32_t value) {
    const auto it = std::find(order.begin(), order.end(), value);
    if (it == order.end()) return std::nullopt;
    return static_cast<int64_t>(it - order.begin());
}

eng::Text* ChildText(eng::GameObject* obj, std::string_view name) {
    eng::GameObject* c = obj != nullptr ? obj->FindChild(name) : nullptr;
    return c != nullptr ? c->GetComponent<eng::Text>() : nullptr;
}

// Objects that are not wired up are passed over, so callers can switch controls without checks.
void SetShown(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace

void csInventory::Awake() {
    csUIView::Awake();
    INSTANCE = this;
}

void csInventory::OnDestroy() {
    // Cleared only if it still points here, so a window destroyed late does not unregister its
    // successor.
    if (INSTANCE.get() == this) INSTANCE = nullptr;
    csUIView::OnDestroy();
}

void csInventory::Start() {
    // Ranks are turned into UTF-16 because owned pieces carry theirs in that form. A rank the
    // table does not hold gets no number and sorts last.
    m_hashRankorders.clear();
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& row : db->m_arrOperatorlevelupinfo)
            if (row && row->RANKING) m_hashRankorders[eng::Utf8ToUtf16(*row->RANKING)] = row->UNIQINDEX;
    // These are starting orders. Pressing the artifact or element sort again rotates them, and the
    // icon strips on the buttons are moved along.
    m_arrArtifactorder = {0, 1, 2};
    m_arrElementalorder = {1, 2, 3, 4, 5, 6};
    m_hashGradenumbers = {{u"C", 1}, {u"B", 2}, {u"A", 3}, {u"S", 4}, {u"SS", 5}};
    for (int kind : {2, 3, 4}) SetShown(m_btnSorts[static_cast<size_t>(kind)], false);
    // The window is not the last-opened screen: only the title is laid out.
    csPrefabEng::RefitTitle(gameObject());
}

void csInventory::OnShow() {
    if (m_bRefresh) LoadItemlist(m_iInventorytype);
    // Closing the window leaves the drop flag set, so it is cleared here at the next showing. The
    // list was filtered for drop mode and has to be built again.
    if (m_bDropitemmode) {
        SetDropitemmode(false);
        LoadItemlist(m_iInventorytype);
    }
    m_bRefresh = false;
    csUIView::OnShow();
}

void csInventory::FixedUpdate() {
    // While the item popup is up, Escape must not close the window behind it.
    if (csItempopup* popup = m_objItemview.get();
        popup != nullptr && popup->gameObject()->activeInHierarchy())
        return;
    // GetKey reports a held key, so without the interval one long press would count again at each
    // fixed step.
    if (eng::Time::time - ESCAPETIME > kBackInterval && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

// Items named here never reach a cell: the listing skips them before it even looks at their
// remembered count.
bool csInventory::IsHiddenItem(int32_t itemindex) {
    switch (itemindex) {
        case 7:
        case 9:
        case 10:
        case 12:
        case 13:
            return true;
        default:
            return Family(itemindex) == inventory::kSkinFamily;
    }
}

// Decides which item tab takes an item. Tab 0 takes all, 1 operator items, 3 packages and 2 what
// neither of those two takes; the equipment tabs are not filled through this.
bool csInventory::Accepts(int32_t tab, int32_t itemindex) const {
    const int32_t family = Family(itemindex);
    switch (tab) {
        case 0:
            return true;
        case 1:
            return family == inventory::kOperatorFamily;
        case 2: {
            if (family == inventory::kOperatorFamily || family == inventory::kPackageFamily) return false;
            // Drop mode narrows tab 2 to items that give something back: a refund of 150 stays,
            // while a refund of 0 or a missing row drops out.
            if (!m_bDropitemmode) return true;
            const jsIteminfo* row = inventory::ItemRow(itemindex);
            return row != nullptr && row->REFUND >= 1;
        }
        case 3:
            return family == inventory::kPackageFamily;
        default:
            return false;
    }
}

void csInventory::SetDroplistLabel(const char* code) {
    // The label is the second child of the button, so the order of the button's children matters.
    eng::GameObject* label = inventory::Child(m_btnDroplist.get(), 1);
    eng::Text* t = label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (t != nullptr && db != nullptr) t->SetText(db->m_Popupcodes.GetText(code));
}

void csInventory::ShowTabControls(int32_t tab) {
    // Rows are tabs and columns are sort kinds. Kind 4, for instance, is offered on tabs 1 and 4
    // and kind 5 on tab 5 only.
    static constexpr std::array<std::array<bool, 6>, 6> kSorts{{
        {true, true, false, false, false, false},
        {true, true, false, false, true, false},
        {true, true, false, false, false, false},
        {true, true, false, false, false, false},
        {true, false, true, true, true, false},
        {true, false, true, true, false, true},
    }};
    if (tab < 0 || tab > 5) return;
    // Starts at 1: kind 0 is offered on every tab, so its button is left alone.
    for (size_t kind = 1; kind < 6; ++kind)
        SetShown(m_btnSorts[kind], kSorts[static_cast<size_t>(tab)][kind]);
    SetShown(m_btnDroplist, tab == 4 || tab == 5);
    SetShown(m_btnDropitem, tab == 2);
    // Cancel belongs to drop mode, and a tab press ends that mode.
    SetShown(m_btnCancel, false);
}

void csInventory::OnClickedLeftmenu(int32_t tab) {
    if (tab < 0 || tab > 5) return;
    m_iInventorytype = tab;
    eng::GameObject* button = m_btnLeftmenus[static_cast<size_t>(tab)].get();
    // One mark is shared by all tabs: it is moved under the pressed button and takes over that
    // button's title.
    if (eng::GameObject* mark = m_objSelected.get(); mark != nullptr && button != nullptr) {
        mark->transform()->SetParent(button->transform(), false);
        mark->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        eng::Text* from = ChildText(button, "title");
        if (eng::Text* to = ChildText(mark, "title"); to != nullptr && from != nullptr)
            to->SetText(from->text());
    }
    // The flags may be cleared after this call, because the listing waits a frame before it reads
    // them. It then sees both modes off.
    LoadItemlist(tab);
    m_bDropitemmode = false;
    m_bDropequipmode = false;
    SetDroplistLabel("csInventory1-1");
    SetShown(m_btnDropstart, false);
    SetShown(m_objAutoselect, false);
    SetShown(m_objDropalim, false);
    ShowTabControls(tab);
}

void csInventory::LoadItemlist(int32_t tab) {
    // The picks go with the rows that showed them, so a new listing starts with nothing selected.
    m_arrDropequips.clear();
    if (eng::GameObject* list = m_tfItemlist.get())
        for (int i = list->childCount() - 1; i >= 0; --i) {
            eng::GameObject* row = list->GetChild(i);
            // Rows are found by child count and child index, so old rows still in the list would
            // be taken for the new ones.
            row->transform()->SetParent(nullptr, false);  // out of the list at once; destroyed at frame end
            eng::Destroy(row);
        }
    if (tab >= 0 && tab <= 3)
        StartCoroutine(CoLoadItemlist(tab), "CoLoadItemlist");
    else if (tab == 4)
        StartCoroutine(CoLoadOperatorequiplist(), "CoLoadOperatorequiplist");
    else if (tab == 5)
        StartCoroutine(CoLoadSpaceshipequiplist(), "CoLoadSpaceshipequiplist");
}

void csInventory::MakeRows(const eng::ObjectTemplate* tmpl, bool showcount) {
    // Five rows give 25 empty cells, so a short list still shows a full grid. Longer lists get
    // further rows from RowAt.
    for (int i = 0; i < 5; ++i) {
        if (csInventoryitems* row = RowAt(-1, tmpl)) row->InitInventoryitems(5, showcount);
    }
}

// Row `row` of the list, made (with the rows before it) when missing; -1 appends one.
csInventoryitems* csInventory::RowAt(int32_t row, const eng::ObjectTemplate* tmpl) {
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr || tmpl == nullptr) return nullptr;
    // Only item rows show counts, so the template itself tells which setting a row made on demand
    // needs.
    const bool showcount = tmpl == m_pfInventoryitems.get();
    const auto make = [&]() -> csInventoryitems* {
        eng::GameObject* obj = eng::Instantiate(tmpl, list);
        if (obj == nullptr) return nullptr;
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        auto* r = obj->GetComponent<csInventoryitems>();
        // An appended row is set up by MakeRows; a row made on demand has to be set up here,
        // before its cells are filled.
        if (r != nullptr && row >= 0) r->InitInventoryitems(5, showcount);
        return r;
    };
    if (row < 0) return make();
    // With the first five rows in place, cell 25 asks for row 5 and one more row is made. A failed
    // one ends the loop, which could not finish otherwise.
    while (list->childCount() <= row)
        if (make() == nullptr) return nullptr;
    return list->GetChild(row)->GetComponent<csInventoryitems>();
}

eng::Task csInventory::CoLoadItemlist(int32_t tab) {
    // The busy overlay covers the whole listing, which is spread over frames: first the empty
    // rows, then the sorted contents a frame later, then the release.
    inventory::BusyHold overlay;
    co_await eng::NextFrame();
    MakeRows(m_pfInventoryitems.get(), true);
    m_lstItems.clear();
    bool package = false;
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        std::vector<ZGS_MYITEM> owned;
        owned.reserve(um->m_hashMyitems.size());
        for (const auto& [index, item] : um->m_hashMyitems) owned.push_back(item);
        // The map's order is not one to show, so items are put in number order first. Sorts that
        // do not apply to items, and ties within a sort, fall back on it.
        std::sort(owned.begin(), owned.end(),
                  [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) { return a.m_iItemindex < b.m_iItemindex; });
        for (const ZGS_MYITEM& item : owned) {
            const int32_t n = item.m_iItemindex;
            if (IsHiddenItem(n)) continue;
            // Noted before the tab filter, so the tutorial can start from any item tab once a
            // package is among the items.
            if (Family(n) == inventory::kPackageFamily) package = true;
            const std::string key = "ITEMINDEX" + std::to_string(n);
            // The remembered count is read before it is overwritten. With 5 remembered and 8 owned
            // the item is marked new; the next listing finds 8 and 8 and drops the mark.
            const int32_t previous = eng::PlayerPrefs::GetInt(key, 0);
            eng::PlayerPrefs::SetInt(key, item.m_iCount);
            // Checked after the count is stored: an item used up is remembered as 0, so getting it
            // again counts as new.
            if (item.m_iCount < 1) continue;
            const bool fresh = item.m_iCount > previous;
            if (!Accepts(tab, n)) continue;
            // An amount above one stack is split: twice kStack plus 5 makes two full stacks and
            // one of 5. Each entry keeps the whole item and the new mark.
            for (int32_t left = item.m_iCount; left > 0; left -= kStack)
                m_lstItems.push_back(Inventoryitem{item, std::min(left, kStack), fresh});
        }
    }
    co_await eng::NextFrame();
    SortItemlist();
    co_await eng::NextFrame();
    overlay.Release();
    // A key that was never stored reads as the tutorial number itself, which counts as not yet
    // played. The overlay is released before this, so it does not lie over the tutorial.
    if (package && csNavigator::CURRENT != nullptr &&
        eng::PlayerPrefs::GetInt("TUTOEX" + std::to_string(kPackageTutorial), kPackageTutorial) ==
            kPackageTutorial)
        StartCoroutine(CoStartPackagetutorial(kPackageTutorial + 1), "CoStartPackagetutorial");
}

eng::Task csInventory::CoStartPackagetutorial(int32_t step) {
    co_await eng::NextFrame();
    // The navigator is read again after the wait, because it may have changed in that frame.
    // Without a lobby the tutorial is started with a null canvas.
    if (csNavigator* nav = csNavigator::CURRENT) {
        eng::GameObject* lobby = nav->LobbyRoot();
        nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, true);
    }
}

eng::Task csInventory::CoLoadOperatorequiplist() {
    inventory::BusyHold overlay;
    co_await eng::NextFrame();
    MakeRows(m_pfOperatorequipitems.get(), false);
    // The list holds copies of the pieces. Sorting works on them, and a later change in the user
    // data shows only after the next listing.
    m_lstOperatorequips.clear();
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const auto& [uniq, equip] : um->m_hashMyoperatorequips) m_lstOperatorequips.push_back(equip);
    co_await eng::NextFrame();
    SortOperatorequiplist();
    co_await eng::NextFrame();
    overlay.Release();
}

eng::Task csInventory::CoLoadSpaceshipequiplist() {
    inventory::BusyHold overlay;
    co_await eng::NextFrame();
    // Runs in the same steps as the operator listing, with its own rows, list and sort.
    MakeRows(m_pfSpaceshipequipitems.get(), false);
    m_lstSpaceshipequips.clear();
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const auto& [uniq, equip] : um->m_hashMyspaceshipquips) m_lstSpaceshipequips.push_back(equip);
    co_await eng::NextFrame();
    SortSpaceshipequiplist();
    co_await eng::NextFrame();
    overlay.Release();
}

void csInventory::ShowSortSelected() {
    // Goes over all buttons, so the highlight of the kind used before is switched off too.
    for (size_t kind = 0; kind < m_btnSorts.size(); ++kind)
        inventory::ShowChild(m_btnSorts[kind].get(), "Selected", static_cast<int32_t>(kind) == m_iSorttype);
}

void csInventory::ScrollTop() {
    eng::GameObject* list = m_tfItemlist.get();
    // The scroll component sits two levels above the list, so changing that nesting in the prefab
    // would stop the jump to the top.
    eng::Transform* p = list != nullptr ? list->transform()->parent() : nullptr;
    eng::Transform* pp = p != nullptr ? p->parent() : nullptr;
    if (auto* scroll = pp != nullptr ? pp->gameObject()->GetComponent<eng::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition({0.f, 1.f});
}

void csInventory::SortItemlist() {
    ShowSortSelected();
    // The direction is remembered for each kind. The clamp keeps the index within the six kinds.
    const bool desc = m_bSortdescending[static_cast<size_t>(std::clamp(m_iSorttype, 0, 5))];
    const int32_t tab = m_iInventorytype;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    switch (m_iSorttype) {
        case 0:
            SortBy(m_lstItems, desc, [](const Inventoryitem& e) -> Key {
                // The key comes from the table row and not from the owned item, so items the table
                // does not know go last.
                const jsIteminfo* row = inventory::ItemRow(e.m_Myitem.m_iItemindex);
                return row != nullptr ? Key(row->INDEX) : std::nullopt;
            });
            break;
        case 1:
            SortBy(m_lstItems, desc, [](const Inventoryitem& e) -> Key { return e.m_iStackcount; });
            break;
        case 2:
            SortBy(m_lstItems, desc, [](const Inventoryitem& e) -> Key {
                const jsIteminfo* row = inventory::ItemRow(e.m_Myitem.m_iItemindex);
                return row != nullptr ? Key(row->DATA1) : std::nullopt;
            });
            break;
        case 4:
            if (tab == 1)
                SortBy(m_lstItems, false, [&](const Inventoryitem& e) -> Key {
                    // 300003 % 100000 is 3, and the element of operator 3 decides the place. A
                    // remainder of 0 names no operator and is placed with element 6.
                    const int32_t kind = e.m_Myitem.m_iItemindex % 100000;
                    if (kind == 0) return Position(m_arrElementalorder, 6);
                    if (db == nullptr) return std::nullopt;
                    const auto it = db->m_hashOperators.find(kind);
                    if (it == db->m_hashOperators.end() || !it->second) return std::nullopt;
                    return Position(m_arrElementalorder, it->second->ELEMENT);
                });
            break;
        default:
            break;  // the other kinds leave items as they are
    }
    // Cells are not moved; the sorted entries are written over them from the first cell on.
    for (size_t p = 0; p < m_lstItems.size(); ++p) SetItemCell(static_cast<int32_t>(p), m_lstItems[p]);
    SetShown(m_objAlim200, false);
    ScrollTop();
}

void csInventory::SortOperatorequiplist() {
    ShowSortSelected();
    const bool desc = m_bSortdescending[static_cast<size_t>(std::clamp(m_iSorttype, 0, 5))];
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    switch (m_iSorttype) {
        case 0:
            SortBy(m_lstOperatorequips, desc,
                   [](const ZGS_MYOPERATOREQUIP& e) -> Key { return e.m_iUniqindex; });
            break;
        case 2:
            SortBy(m_lstOperatorequips, desc, [](const ZGS_MYOPERATOREQUIP& e) -> Key { return e.m_iExp; });
            break;
        case 3:
            // Ranks are compared by their number from the level-up table, since the letters would
            // not sort from C to SS.
            SortBy(m_lstOperatorequips, desc, [&](const ZGS_MYOPERATOREQUIP& e) -> Key {
                const auto it = m_hashRankorders.find(e.m_strRank);
                return it != m_hashRankorders.end() ? Key(it->second) : std::nullopt;
            });
            break;
        case 4:
            // Never descending: this sort is varied by rotating the element order, not by turning
            // it round.
            SortBy(m_lstOperatorequips, false, [&](const ZGS_MYOPERATOREQUIP& e) -> Key {
                if (db == nullptr) return std::nullopt;
                const auto it = db->m_hashOperatorequips.find(e.m_iEquipindex);
                if (it == db->m_hashOperatorequips.end() || !it->second) return std::nullopt;
                return Position(m_arrElementalorder, it->second->ELEMENT);
            });
            break;
        default:
            break;
    }
    // The whole list is sorted before it is cut to the cell limit, so the cells show the front of
    // the chosen order. The notice goes by the full list and appears from 100 pieces on.
    const size_t cells = std::min(m_lstOperatorequips.size(), static_cast<size_t>(kMaxEquipcells));
    for (size_t p = 0; p < cells; ++p) SetOperatorequipCell(static_cast<int32_t>(p), m_lstOperatorequips[p]);
    SetShown(m_objAlim200, m_lstOperatorequips.size() > 99);
    ScrollTop();
}

void csInventory::SortSpaceshipequiplist() {
    ShowSortSelected();
    const bool desc = m_bSortdescending[static_cast<size_t>(std::clamp(m_iSorttype, 0, 5))];
    switch (m_iSorttype) {
        case 0:
            SortBy(m_lstSpaceshipequips, desc,
                   [](const ZGS_MYSPACESHIPEQUIP& e) -> Key { return e.m_iUniqindex; });
            break;
        case 2:
            SortBy(m_lstSpaceshipequips, desc, [](const ZGS_MYSPACESHIPEQUIP& e) -> Key { return e.m_iExp; });
            break;
        case 3:
            SortBy(m_lstSpaceshipequips, desc, [&](const ZGS_MYSPACESHIPEQUIP& e) -> Key {
                const auto it = m_hashRankorders.find(e.m_strRank);
                return it != m_hashRankorders.end() ? Key(it->second) : std::nullopt;
            });
            break;
        case 5:
            // As with elements, the direction is fixed and the rotated artifact order decides. A
            // kind outside that order goes last.
            SortBy(m_lstSpaceshipequips, false, [&](const ZGS_MYSPACESHIPEQUIP& e) -> Key {
                return Position(m_arrArtifactorder, e.m_iArtifactindex);
            });
            break;
        default:
            break;
    }
    const size_t cells = std::min(m_lstSpaceshipequips.size(), static_cast<size_t>(kMaxEquipcells));
    for (size_t p = 0; p < cells; ++p)
        SetSpaceshipequipCell(static_cast<int32_t>(p), m_lstSpaceshipequips[p]);
    SetShown(m_objAlim200, m_lstSpaceshipequips.size() > 99);
    ScrollTop();
}

void csInventory::SetItemCell(int32_t p, const Inventoryitem& entry) {
    // Entry 12 goes to cell 2 of row 2. A row that is missing is made here.
    csInventoryitems* row = RowAt(p / 5, m_pfInventoryitems.get());
    if (row == nullptr) return;
    if (eng::GameObject* icon =
            row->SetItemChild(gameObject(), p % 5, entry.m_Myitem.m_iItemindex, entry.m_iStackcount))
        inventory::ShowChild(icon, "Alimicon", entry.m_bNew);
}

void csInventory::MarkLock(eng::GameObject* cell, int32_t lock) const {
    eng::GameObject* first = inventory::Child(cell, 0);
    // Dismantle mode has its own lock badge. Only the badge of the current mode is written, and
    // only a lock of exactly 1 shows it.
    inventory::ShowChild(first, m_bDropequipmode ? "lock2" : "lock", lock == 1);
}

void csInventory::SetOperatorequipCell(int32_t p, const ZGS_MYOPERATOREQUIP& equip) {
    csInventoryitems* row = RowAt(p / 5, m_pfOperatorequipitems.get());
    if (row == nullptr) return;
    const jsOperatorArtifact* kind = nullptr;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
        const auto it = db->m_hashOperatorequips.find(equip.m_iEquipindex);
        if (it != db->m_hashOperatorequips.end()) kind = it->second.get();
    }
    eng::GameObject* cell = row->SetOperatorequipChild(gameObject(), p % 5, equip, kind);
    if (cell == nullptr) return;
    // The mark is worked out from the picks at each fill, so a selected piece keeps it when
    // sorting moves it to another cell.
    const bool picked = std::find(m_arrDropequips.begin(), m_arrDropequips.end(), equip.m_iUniqindex) !=
                        m_arrDropequips.end();
    if (eng::GameObject* mark = inventory::Child(inventory::Child(cell, 0), 1)) mark->SetActive(picked);
    MarkLock(cell, equip.m_iLock);
}

void csInventory::SetSpaceshipequipCell(int32_t p, const ZGS_MYSPACESHIPEQUIP& equip) {
    csInventoryitems* row = RowAt(p / 5, m_pfSpaceshipequipitems.get());
    if (row == nullptr) return;
    // This grade number is used for the picture; sorting uses the separate rank numbers from the
    // table. An unknown rank gives 0.
    const auto it = m_hashGradenumbers.find(equip.m_strRank);
    eng::GameObject* cell = row->SetSpaceshipequipChild(gameObject(), p % 5, equip,
                                                        it != m_hashGradenumbers.end() ? it->second : 0);
    if (cell == nullptr) return;
    const bool picked = std::find(m_arrDropequips.begin(), m_arrDropequips.end(), equip.m_iUniqindex) !=
                        m_arrDropequips.end();
    if (eng::GameObject* mark = inventory::Child(inventory::Child(cell, 0), 1)) mark->SetActive(picked);
    MarkLock(cell, equip.m_iLock);
}

// Sorts the list already loaded for the current tab. It starts no listing, so the picks for
// dismantling are kept.
void csInventory::Resort() {
    if (m_iInventorytype >= 0 && m_iInventorytype <= 3)
        SortItemlist();
    else if (m_iInventorytype == 4)
        SortOperatorequiplist();
    else if (m_iInventorytype == 5)
        SortSpaceshipequiplist();
}

void csInventory::OnClickedSort(int32_t kind) {
    // Pressing the kind in use turns its direction round; pressing another kind only switches to
    // it, with the direction it last had. The kind indexes the arrays directly, so it has to be 0
    // to 5.
    if (kind == m_iSorttype) {
        bool& desc = m_bSortdescending[static_cast<size_t>(kind)];
        desc = !desc;
        for (const auto* icons : {&m_imgDisableSorticons, &m_imgSelectedSorticons})
            if (eng::GameObject* icon = (*icons)[static_cast<size_t>(kind)].get())
                icon->transform()->SetLocalEulerAngles({0.f, 0.f, desc ? 270.f : 90.f});
    }
    m_iSorttype = kind;
    Resort();
}

void csInventory::OnClickedElementalsort() {
    if (m_iSorttype == 4) {
        // The first press only selects this sort. Each further one moves the front element to the
        // end: {1, 2, 3, 4, 5, 6} becomes {2, 3, 4, 5, 6, 1}, and six presses lead back to the
        // start.
        std::rotate(m_arrElementalorder.begin(), m_arrElementalorder.begin() + 1, m_arrElementalorder.end());
        for (const auto* strip : {&m_tfDisableElementalParent, &m_tfSelectedElementalParent})
            if (eng::GameObject* first = inventory::Child(strip->get(), 0))
                first->transform()->SetAsLastSibling();
    }
    m_iSorttype = 4;
    Resort();
}

void csInventory::OnClickedArtifactsort() {
    if (m_iSorttype == 5) {
        // The three artifact kinds go round in the same way: {0, 1, 2} becomes {1, 2, 0}, and the
        // strips follow.
        std::rotate(m_arrArtifactorder.begin(), m_arrArtifactorder.begin() + 1, m_arrArtifactorder.end());
        for (const auto* strip : {&m_tfDisableArtifactParent, &m_tfSelectedArtifactParent})
            if (eng::GameObject* first = inventory::Child(strip->get(), 0))
                first->transform()->SetAsLastSibling();
    }
    m_iSorttype = 5;
    Resort();
}

int32_t csInventory::CellIndex(eng::Object* cell) {
    const csItem* item = nullptr;
    // A press may hand over the cell object or its csItem component, and both are accepted. 0
    // stands for an empty cell or something that is no cell.
    if (auto* obj = dynamic_cast<eng::GameObject*>(cell))
        item = obj->GetComponent<csItem>();
    else
        item = dynamic_cast<csItem*>(cell);
    return item != nullptr ? item->ITEMINDEX : 0;
}

void csInventory::OnClickedItem(eng::Object* cell) {
    const int32_t n = CellIndex(cell);
    if (n == 0) return;
    eng::GameObject* obj = dynamic_cast<eng::GameObject*>(cell);
    if (obj == nullptr)
        if (auto* item = dynamic_cast<csItem*>(cell)) obj = item->gameObject();
    csItempopup* popup = ShowItempopup();
    if (popup == nullptr) return;
    if (!m_bDropitemmode) {
        // The number is read back from the cell's label, so the popup gets the count of the
        // pressed stack and not the total over all stacks.
        int32_t shown = 0;
        if (eng::GameObject* count = obj != nullptr ? obj->FindChild("Item/Count") : nullptr)
            if (eng::GameObject* label = inventory::Child(count, 0))
                if (auto* t = label->GetComponent<eng::Text>()) shown = inventory::ParseCount(t->text());
        popup->InitItempopup(n, shown, false, nullptr);
    } else {
        // Dropping works on everything owned of the item, so the count comes from the user data
        // and not from one stack.
        int32_t owned = 0;
        if (const csUserManager* um = csUserManager::INSTANCE.get())
            if (const auto it = um->m_hashMyitems.find(n); it != um->m_hashMyitems.end())
                owned = it->second.m_iCount;
        popup->DropItempopup(n, owned, false);
    }
}

// Only makes and shows the popup; the caller has to fill it afterwards. Null means there was no
// canvas, template or popup component.
csItempopup* csInventory::ShowItempopup() {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    const eng::ObjectTemplate* tmpl = m_pfItemview.get();
    if (tmpl == nullptr) tmpl = eng::Resources::Load<eng::ObjectTemplate>(csItempopup::kTemplate);
    if (canvas == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // The popup is stretched to the canvas size so that it covers the whole screen.
    if (auto* rt = obj->rectTransform())
        if (auto* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    auto* popup = obj->GetComponent<csItempopup>();
    // Remembered so that FixedUpdate can tell that a popup is open and leave Escape alone.
    m_objItemview = popup;
    obj->SetActive(true);
    return popup;
}

void csInventory::SetDropitemmode(bool on) {
    // Sets the flag and its three controls together but leaves the list alone; callers start a new
    // listing, because the filter depends on the flag.
    m_bDropitemmode = on;
    SetShown(m_objDropalim, on);
    SetShown(m_btnCancel, on);
    SetShown(m_btnDropitem, !on);
}

void csInventory::OnClickedDropitem() {
    SetDropitemmode(true);
    LoadItemlist(m_iInventorytype);
}

void csInventory::OnClickedCancel() {
    SetDropitemmode(false);
    LoadItemlist(m_iInventorytype);
}

void csInventory::OnClickedExit() {
    // Dismantle mode is ended here, with its label and start button put back. Item drop mode is
    // left for OnShow to end.
    if (m_bDropequipmode) {
        SetDroplistLabel("csInventory1-1");
        SetShown(m_btnDropstart, false);
        m_bDropequipmode = false;
    }
    // The window is hidden and not destroyed, so its tab and sort settings are still there when it
    // is shown again.
    gameObject()->SetActive(false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->OnClickedBottommenu(7);
}
