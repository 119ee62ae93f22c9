#pragma once
// What the item-feeding screens share (the operator exp and mental item screens, the striker exp-up
// and mental-up screens): the held items of an item block, the grid of item cells they fill, the
// chosen count a cell shows, and the level preview of the exp the choice would give.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/zgsOwned.h"

class csItem;
namespace eng {
class GameObject;
class Object;
class Slider;
class Text;
}  // namespace eng

namespace feeding {

// ---- a cell: its icon (the first child) with "Count" (a label under it) and "Select" ----
eng::GameObject* Icon(const csItem* cell);
void SetCount(const csItem* cell, const std::string& text);
void SetSelect(const csItem* cell, bool on);
// Takes the item out of the cell: no item, no count, icon and mark hidden.
void Empty(csItem* cell);
// The count label: the owned count alone, or "chosen/owned" with the mark while chosen.
void ShowChosen(const csItem* cell, int64_t chosen);

// The cell a tap names: the cell's csItem itself, or the cell object a row sends by name.
csItem* CellOf(eng::Object* tapped);

// The cells of a grid's rows, row by row.
std::vector<csItem*> Cells(const eng::GameObject* list);

// What one unit of the item gives (DATA1 of its row; 0 without one).
int32_t ItemValue(int32_t item);
// The held stacks (count 1 or more) of the 100000 block starting at `block`.
std::vector<ZGS_MYITEM> HeldItems(int32_t block);
// Smallest value first; equal values by item number, so the grid does not shuffle between openings.
void SortByValue(std::vector<ZGS_MYITEM>& items);

// Fills the grid under `list` with the items in order, `cells` a row: a row is made by `makeRow`
// (under the list) while missing, its cells emptied; each item's cell gets the item, its count
// and its icon. False when a row could not be made.
using RowMaker = std::function<eng::GameObject*(eng::GameObject* list)>;
bool FillGrid(eng::GameObject* list, const RowMaker& makeRow, const std::vector<ZGS_MYITEM>& items,
              int cells);

// The unit's info panel as the level preview writes it.
struct Panel {
    eng::Text* curlevel = nullptr;
    eng::Text* nextlevel = nullptr;
    eng::Text* exp = nullptr;
    eng::Text* level = nullptr;
    eng::Slider* expbar = nullptr;
};
template <class Info>
Panel PanelOf(Info* info) {
    if (info == nullptr) return {};
    return {info->m_strCurlevel.get(), info->m_strNextlevel.get(), info->m_strExp.get(),
            info->m_strLevel.get(), info->m_sldExp.get()};
}

// The preview of `total` exp for a unit at `level` now: the previewed level `reached` (of `levels`),
// the step it is in with its exp ("12 / 40", or "MAX" at the top), the preview bar; the exp bar's
// fill is hidden while the preview goes past the unit's level below the last. Returns `reached`.
int32_t ShowLevelPreview(const Panel& panel, eng::Slider* preview, int32_t level, int64_t total,
                         int32_t reached, int32_t levels, int64_t (*expAt)(int32_t));

}  // namespace feeding
