#pragma once
// Pieces that several screens' templates build alike. Each makes the same
// names, order and active states wherever it is used, so the screens that
// look their children up by name or index find them.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/csTreeBuilder.h"

class csInventoryitems;

namespace templateparts {

// Hides a node just built and hands it back, for `field = Hidden(b.Node(...))`.
inline eng::GameObject* Hidden(eng::GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

// A registered template by its path.
inline eng::ObjectTemplate* Template(const char* path) {
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

// An item cell: the cell answers a tap (Cell::OnTap); its image "Item" holds
// the count, the chosen mark "Select" (hidden) and a "Minus" button
// (Cell::OnMinus). A cell of a row starts with its image hidden.
template <class Cell>
Cell* ItemCell(const csTreeBuilder& at, std::string name, bool iconShown) {
    csTreeBuilder cell = at.Node(std::move(name));
    auto* item = cell.Add<Cell>();
    csTreeBuilder icon = cell.Node("Item");
    icon.Add<eng::Image>();
    icon.Count();
    icon.Node("Select")->SetActive(false);
    if (!iconShown) icon->SetActive(false);
    csTreeBuilder::Bind(cell.Add<eng::Button>()->onClick, item, &Cell::OnTap);
    csTreeBuilder::Bind(icon.Button("Minus")->onClick, item, &Cell::OnMinus);
    return item;
}

// A row of item cells "Cell0", "Cell1", ...
template <class Cell>
eng::GameObject* ItemRow(eng::GameObject* parent, std::string name, int32_t cells) {
    csTreeBuilder b = csTreeBuilder::Root(parent, std::move(name));
    for (int32_t c = 0; c < cells; ++c) ItemCell<Cell>(b, "Cell" + std::to_string(c), false);
    return b;
}

// A row of inventory cells "Cell0", "Cell1", ...: each an item tapped through
// onTap(index), its content made by fill.
using InventoryCellFill = std::function<void(const csTreeBuilder& cell, int32_t index)>;
eng::GameObject* InventoryRow(eng::GameObject* parent, std::string name, int32_t cells,
                              void (csInventoryitems::*onTap)(int32_t), const InventoryCellFill& fill);

// The two parents of a list's filter marks, the chosen ones and the ones
// not to be had, each holding the marks "<mark><first>".."<mark><last>".
struct FilterMarkParents {
    eng::GameObject* selected;
    eng::GameObject* disabled;
};
FilterMarkParents FilterMarks(const csTreeBuilder& at, std::string selected, std::string disabled,
                              const std::string& mark, int32_t first, int32_t last);

// The content of an exchange cell: its hidden image "Item" with the chosen
// mark "Select" (hidden) and the count, and the cell's "Minus" key.
void ExchangeCell(const csTreeBuilder& cell, int32_t index);

// The closing controls of an equipment upgrade screen: the lock toggle, the
// notice of the 200-item cap (hidden), and the auto-select, level-up and exit
// buttons.
template <class View>
void EquipUpgradeControls(const csTreeBuilder& at, View* view) {
    view->m_tglLock = at.Toggle("Lock", &View::OnClickedLock);
    view->m_objAlim200 = Hidden(at.Node("Alim200"));
    at.Button("Autoselect", &View::OnClickedAutoselect);
    at.Button("Levelup", &View::OnClickedLevelup);
    at.Exit("Exit", &View::OnClickedExit);
}

// A tab button with its "Back" and its "Selected" look, hidden until chosen.
template <treebuild::Handler Fn>
eng::GameObject* Tab(const csTreeBuilder& at, std::string name, Fn click) {
    csTreeBuilder tab = at.At(at.Button(std::move(name), click));
    tab.Node("Back");
    tab.Node("Selected")->SetActive(false);
    return tab;
}

// The six sort keys "Sort0".."Sort5" of an exchange list: the first two sort
// by number and by amount; each has its "Selected" look with a "Back" and an
// "Arrow". The keys go to view->m_btnSorts.
template <class View>
void ExchangeSorts(const csTreeBuilder& at, View* view) {
    for (int32_t i = 0; i < 6; ++i) {
        csTreeBuilder sort = at.Node("Sort" + std::to_string(i));
        if (i == 0) sort.AsButton(&View::OnClickedNumbersort);
        if (i == 1) sort.AsButton(&View::OnClickedAmountsort);
        csTreeBuilder selected = sort.Node("Selected");
        selected.Node("Back");
        selected.Node("Arrow");
        view->m_btnSorts[static_cast<size_t>(i)] = sort.obj();
    }
}

}  // namespace templateparts
