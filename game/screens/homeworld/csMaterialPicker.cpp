/*
 * Tracks how many units of each material are picked and turns that pick into whole batches, a
 * progress gauge and a spending list. The material list's order is shared state: its first Shown()
 * entries are the ones that can be picked or spent, so Sort can change which materials qualify.
 * Picks are keyed by item number and therefore survive a reorder. FillCells sorts the list and
 * copies it onto the cells, and DrawCell then reads the item back from a cell to show its pick.
 */
#include "game/screens/homeworld/csMaterialPicker.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"

// A negative cell limit becomes 0 before the cast; cast directly, it would turn into a huge size
// and lift the limit.
size_t csMaterialPicker::Shown() const {
    return std::min(m_listMaterials.size(), static_cast<size_t>(std::max(m_iCells, 0)));
}

// The pointer refers into m_listMaterials, so it must not be kept across a sort or a change of the
// list.
const ZGS_MYITEM* csMaterialPicker::Find(int32_t item) const {
    for (size_t i = 0; i < Shown(); ++i)
        if (m_listMaterials[i].m_iItemindex == item) return &m_listMaterials[i];
    return nullptr;
}

// A copy, so that callers can order it for themselves without moving materials on the grid.
std::vector<ZGS_MYITEM> csMaterialPicker::Candidates() const {
    return {m_listMaterials.begin(), m_listMaterials.begin() + static_cast<std::ptrdiff_t>(Shown())};
}

// Looks up with find because operator[] would insert an entry, and an entry means selected.
int32_t csMaterialPicker::Picked(int32_t item) const {
    const auto it = m_hashSelected.find(item);
    return it == m_hashSelected.end() ? 0 : it->second;
}

bool csMaterialPicker::Pick(int32_t item) {
    const ZGS_MYITEM* m = Find(item);
    if (m == nullptr || item <= 0) return false;
    const auto it = m_hashSelected.find(item);
    if (it != m_hashSelected.end()) {
        if (it->second >= m->m_iCount) return false;
        ++it->second;
    } else {
        if (m->m_iCount < 1) return false;
        m_hashSelected[item] = 1;
    }
    return true;
}

bool csMaterialPicker::Unpick(int32_t item) {
    const auto it = m_hashSelected.find(item);
    if (it == m_hashSelected.end()) return false;
    // No entry may stay at 0, or Selected would still report the item.
    if (--it->second < 1) m_hashSelected.erase(it);
    return true;
}

int64_t csMaterialPicker::Sum() const {
    int64_t s = 0;
    for (const auto& [item, picked] : m_hashSelected) s += picked;
    return s;
}

int32_t csMaterialPicker::Batches() const {
    if (m_iUnit <= 0) return 0;
    return static_cast<int32_t>(Sum() / m_iUnit);
}

float csMaterialPicker::Gauge() const {
    const int64_t s = Sum();
    if (m_iUnit <= 0 || s < 1) return 0.f;
    // An exact multiple shows a full bar instead of an empty one: with a unit of 10, a sum of 20
    // gives 1, while 25 gives (25 - 20) / 10 = 0.5.
    if (s % m_iUnit == 0) return 1.f;
    return static_cast<float>(s - int64_t{m_iUnit} * Batches()) / static_cast<float>(m_iUnit);
}

void csMaterialPicker::AutoAdd() {
    if (m_iUnit <= 0) return;
    // On a whole batch the remainder is 0, so a full further unit is requested. With a unit of 10
    // and 5 of 301's 40 picked, need is 5; 302 with 3 left gives 3, then 303 with 20 left gives 2.
    int64_t need = m_iUnit - Sum() % m_iUnit;
    std::vector<ZGS_MYITEM> c = Candidates();
    std::stable_sort(c.begin(), c.end(), [this](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
        return a.m_iCount - Picked(a.m_iItemindex) < b.m_iCount - Picked(b.m_iItemindex);
    });
    for (const ZGS_MYITEM& m : c) {
        if (need < 1) break;
        if (m.m_iItemindex <= 0) continue;
        const int64_t remaining = m.m_iCount - Picked(m.m_iItemindex);
        const int64_t take = std::min(need, remaining);
        // Skipping exhausted materials also avoids storing an entry of 0.
        if (take < 1) continue;
        m_hashSelected[m.m_iItemindex] = static_cast<int32_t>(Picked(m.m_iItemindex) + take);
        need -= take;
    }
}

std::vector<ZGS_MYITEM> csMaterialPicker::BuildUselist(int32_t batches) const {
    std::vector<ZGS_MYITEM> use;
    // Multiplied in 64 bits, with a negative unit counted as 0.
    int64_t need = int64_t{batches} * std::max(m_iUnit, 0);
    if (need < 1) return use;
    std::vector<ZGS_MYITEM> c = Candidates();
    std::stable_sort(c.begin(), c.end(),
                     [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) { return a.m_iCount < b.m_iCount; });
    for (const ZGS_MYITEM& m : c) {
        const int32_t picked = Picked(m.m_iItemindex);
        // Owned but unpicked materials are passed over, so if the pick is smaller than the request
        // the list simply totals less: 25 picked units against 3 batches of 10 yield 25.
        if (picked < 1) continue;
        const int64_t take = std::min<int64_t>(picked, need);
        use.push_back({m.m_iItemindex, static_cast<int32_t>(take)});
        need -= take;
        if (need < 1) break;
    }
    return use;
}

void csMaterialPicker::Sort(int32_t type, bool descending) {
    auto key = [type](const ZGS_MYITEM& m) { return type == 1 ? m.m_iCount : m.m_iItemindex; };
    std::stable_sort(m_listMaterials.begin(), m_listMaterials.end(),
                     [&](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
                         // Descending swaps the comparison rather than reversing the result, which
                         // keeps ties in order; both comparisons are strict, as stable_sort
                         // requires.
                         return descending ? key(a) > key(b) : key(a) < key(b);
                     });
}

std::vector<eng::GameObject*> csMaterialPicker::Cells(eng::GameObject* list) {
    std::vector<eng::GameObject*> cells;
    if (list == nullptr) return cells;
    for (int32_t r = 0; r < list->childCount(); ++r)
        if (const auto* items = list->GetChild(r)->GetComponent<csInventoryitems>())
            for (const eng::Ref<eng::GameObject>& cell : items->m_objItems)
                if (cell) cells.push_back(cell.get());
    return cells;
}

void csMaterialPicker::DrawCell(eng::GameObject* cell) const {
    const csItem* item = cell != nullptr ? cell->GetComponent<csItem>() : nullptr;
    eng::GameObject* icon = homeworld::Icon(cell);
    if (item == nullptr || icon == nullptr) return;
    const bool selected = Selected(item->ITEMINDEX);
    const std::string owned = std::to_string(item->COUNT);
    // The number's label sits on the first child of "Count"; the empty name addresses that child
    // itself.
    if (eng::GameObject* count = icon->FindChild("Count"); count != nullptr && count->childCount() > 0)
        homeworld::SetChildText(count->GetChild(0), "",
                                selected ? std::to_string(Picked(item->ITEMINDEX)) + "/" + owned : owned);
    homeworld::SetChildActive(icon, "Select", selected);
}

void csMaterialPicker::FillCells(std::span<const eng::Ref<eng::GameObject>> sorts, int32_t sorttype,
                                 bool descending, const std::vector<eng::GameObject*>& cells) {
    // Written as i + 1 < size because size() - 1 would wrap around for an empty span.
    for (size_t i = 0; i + 1 < sorts.size(); ++i) {
        eng::GameObject* button = sorts[i].get();
        if (button == nullptr || !button->activeInHierarchy()) continue;
        homeworld::SetChildActive(button, "Selected", static_cast<int32_t>(i) == sorttype);
    }
    Sort(sorttype, descending);
    for (size_t i = 0; i < cells.size() && i < m_listMaterials.size(); ++i) {
        const ZGS_MYITEM& m = m_listMaterials[i];
        // The item number and count must be on the cell before DrawCell runs, since it reads them
        // from there.
        if (auto* item = cells[i]->GetComponent<csItem>()) {
            item->ITEMINDEX = m.m_iItemindex;
            item->COUNT = m.m_iCount;
        }
        if (eng::GameObject* icon = homeworld::Icon(cells[i])) {
            if (auto* img = icon->GetComponent<eng::Image>())
                img->SetSprite(homeworld::ItemIcon(m.m_iItemindex));
            icon->SetActive(true);
        }
        DrawCell(cells[i]);
    }
}
