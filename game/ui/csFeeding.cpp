/*
 * Gathers held items of one block, orders them by value, lays them out in a grid of cells and
 * previews the level their exp would reach. Each cell keeps its item and count in its csItem, and
 * the widgets under its first child only mirror them. The functions keep no state of their own:
 * item data, pictures and the user's stacks are looked up through the managers' INSTANCE at each
 * call, and a missing manager means an empty or partial result.
 */
#include "game/ui/csFeeding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItem.h"

namespace feeding {

// A null cell or one without children gives null, so the helpers built on this need only one test.
eng::GameObject* Icon(const csItem* cell) {
    eng::GameObject* obj = cell != nullptr ? cell->gameObject() : nullptr;
    return obj != nullptr && obj->childCount() > 0 ? obj->GetChild(0) : nullptr;
}

void SetCount(const csItem* cell, const std::string& text) {
    if (eng::GameObject* icon = Icon(cell))
        if (eng::GameObject* count = icon->FindChild("Count"); count && count->childCount() > 0)
            if (auto* t = count->GetChild(0)->GetComponent<eng::Text>()) t->SetText(text);
}

void SetSelect(const csItem* cell, bool on) {
    if (eng::GameObject* icon = Icon(cell))
        if (eng::GameObject* select = icon->FindChild("Select")) select->SetActive(on);
}

// The cell must not be null here. The count label keeps its old text, hidden along with the icon.
void Empty(csItem* cell) {
    cell->ITEMINDEX = 0;
    cell->COUNT = 0;
    if (eng::GameObject* icon = Icon(cell)) icon->SetActive(false);
    SetSelect(cell, false);
}

// With 20 owned, choosing 3 writes "3/20" and sets the mark; going back to 0 writes "20" and
// clears it.
void ShowChosen(const csItem* cell, int64_t chosen) {
    if (chosen < 1) {
        SetCount(cell, std::to_string(cell->COUNT));
        SetSelect(cell, false);
    } else {
        SetCount(cell, std::to_string(chosen) + "/" + std::to_string(cell->COUNT));
        SetSelect(cell, true);
    }
}

csItem* CellOf(eng::Object* tapped) {
    if (auto* cell = dynamic_cast<csItem*>(tapped)) return cell;
    auto* obj = dynamic_cast<eng::GameObject*>(tapped);
    return obj != nullptr ? obj->GetComponent<csItem>() : nullptr;
}

// Children without a csItem are skipped, so a position in the result need not equal row times
// width plus column.
std::vector<csItem*> Cells(const eng::GameObject* list) {
    std::vector<csItem*> out;
    if (list == nullptr) return out;
    for (int r = 0; r < list->childCount(); ++r) {
        const eng::GameObject* row = list->GetChild(r);
        for (int c = 0; c < row->childCount(); ++c)
            if (auto* cell = row->GetChild(c)->GetComponent<csItem>()) out.push_back(cell);
    }
    return out;
}

int32_t ItemValue(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

// Integer division drops the last five digits: item 1234567 falls in block 1200000. A `block` that
// is not itself a multiple of 100000 matches nothing.
std::vector<ZGS_MYITEM> HeldItems(int32_t block) {
    std::vector<ZGS_MYITEM> out;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [index, item] : user->m_hashMyitems)
            if (item.m_iCount >= 1 && item.m_iItemindex / 100000 * 100000 == block) out.push_back(item);
    return out;
}

void SortByValue(std::vector<ZGS_MYITEM>& items) {
    std::sort(items.begin(), items.end(), [](const ZGS_MYITEM& a, const ZGS_MYITEM& b) {
        const int32_t va = ItemValue(a.m_iItemindex), vb = ItemValue(b.m_iItemindex);
        return va != vb ? va < vb : a.m_iItemindex < b.m_iItemindex;
    });
}

// Only newly made rows are emptied. Cells of older rows past the last item keep what they had, so
// a caller refilling with fewer items has to empty them first.
bool FillGrid(eng::GameObject* list, const RowMaker& makeRow, const std::vector<ZGS_MYITEM>& items,
              int cells) {
    if (list == nullptr || cells < 1) return false;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t k = 0; k < items.size(); ++k) {
        // With 5 cells a row, item 7 goes to row 1, column 2.
        const int row = static_cast<int>(k / static_cast<size_t>(cells));
        // `makeRow` must put the new row under `list`: the loop ends only when the child count
        // grows or null comes back.
        while (list->childCount() <= row) {
            eng::GameObject* copy = makeRow ? makeRow(list) : nullptr;
            if (copy == nullptr) return false;
            for (int c = 0; c < copy->childCount(); ++c)
                if (auto* cell = copy->GetChild(c)->GetComponent<csItem>()) Empty(cell);
        }
        eng::GameObject* rowobj = list->GetChild(row);
        const int c = static_cast<int>(k % static_cast<size_t>(cells));
        // A row with fewer children than `cells` leaves that item unshown, and the result is still
        // true.
        csItem* cell = c < rowobj->childCount() ? rowobj->GetChild(c)->GetComponent<csItem>() : nullptr;
        if (cell == nullptr) continue;
        const ZGS_MYITEM& item = items[k];
        cell->ITEMINDEX = item.m_iItemindex;
        cell->COUNT = item.m_iCount;
        if (eng::GameObject* icon = Icon(cell)) {
            icon->SetActive(true);
            if (auto* img = icon->GetComponent<eng::Image>(); img && db && bundles)
                if (const auto it = db->m_hashIteminfo.find(item.m_iItemindex);
                    it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                    img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
        }
        SetCount(cell, std::to_string(item.m_iCount));
    }
    return true;
}

int32_t ShowLevelPreview(const Panel& panel, eng::Slider* preview, int32_t level, int64_t total,
                         int32_t reached, int32_t levels, int64_t (*expAt)(int32_t)) {
    // At the top there is no next level, so the last step is shown: with 10 levels, reaching 10
    // shows 9 to 10, while reaching 4 shows 4 to 5.
    const bool last = reached + 1 > levels;
    const int32_t cur = last ? reached - 1 : reached;
    const int32_t next = last ? reached : reached + 1;
    const int64_t lo = expAt(cur), hi = expAt(next);
    if (panel.curlevel != nullptr) panel.curlevel->SetText(std::to_string(cur));
    if (panel.nextlevel != nullptr) panel.nextlevel->SetText(std::to_string(next));
    // From level 3, a preview of 5 out of 10 hides the fill; a preview of 10 leaves it shown.
    if (panel.expbar != nullptr)
        if (eng::GameObject* fill = panel.expbar->gameObject()->FindChild("Fill Area"))
            fill->SetActive(!(level < reached && reached < levels));
    // expAt gives running totals. With lo 100, hi 140 and total 112, the text is "12 / 40" and the
    // bar 0.3. Testing hi > lo keeps an empty step from dividing by zero; such a step shows as
    // "MAX".
    if (total < hi && hi > lo) {
        if (panel.exp != nullptr)
            panel.exp->SetText(std::to_string(total - lo) + " / " + std::to_string(hi - lo));
        if (preview != nullptr)
            preview->SetValue(
                static_cast<float>(static_cast<double>(total - lo) / static_cast<double>(hi - lo)));
    } else {
        if (preview != nullptr) preview->SetValue(1.f);
        if (panel.exp != nullptr) panel.exp->SetText("MAX");
    }
    if (panel.level != nullptr) panel.level->SetText(std::to_string(reached));
    return reached;
}

}  // namespace feeding
