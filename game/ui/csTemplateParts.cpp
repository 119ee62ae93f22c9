/*
 * Builds the inventory rows, exchange cells and filter marks that several screens share, keeping
 * here the code that needs the full csInventoryitems type.
 */
#include "game/ui/csTemplateParts.h"

#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"

namespace templateparts {

eng::GameObject* InventoryRow(eng::GameObject* parent, std::string name, int32_t cells,
                              void (csInventoryitems::*onTap)(int32_t), const InventoryCellFill& fill) {
    csTreeBuilder b = csTreeBuilder::Root(parent, std::move(name));
    // The row becomes the target of the cells' handlers, so it has to be added before any cell is
    // bound.
    auto* row = b.Target<csInventoryitems>();
    for (int32_t i = 0; i < cells; ++i) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(i));
        cell.Add<csItem>();
        cell.AsButton(onTap, i);
        fill(cell, i);
        // Appended in loop order, so an entry's position equals the index its tap passes.
        row->m_objItems.emplace_back(cell.obj());
    }
    return b;
}

void ExchangeCell(const csTreeBuilder& cell, int32_t index) {
    csTreeBuilder icon = cell.Node("Item");
    icon.Add<eng::Image>();
    Hidden(icon.Node("Select"));
    icon.Count();
    Hidden(icon);
    // The handler belongs to csInventoryitems, so this cell has to sit in a row like the one
    // InventoryRow builds.
    cell.Node("Minus").AsButton(&csInventoryitems::OnClickedMinusitem, index);
}

FilterMarkParents FilterMarks(const csTreeBuilder& at, std::string selected, std::string disabled,
                              const std::string& mark, int32_t first, int32_t last) {
    csTreeBuilder chosen = at.Node(std::move(selected));
    csTreeBuilder missing = at.Node(std::move(disabled));
    // The last number is included: 0 to 2 makes three marks.
    for (int32_t i = first; i <= last; ++i) {
        chosen.Node(mark + std::to_string(i));
        missing.Node(mark + std::to_string(i));
    }
    return {chosen.obj(), missing.obj()};
}

}  // namespace templateparts
