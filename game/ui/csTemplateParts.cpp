#include "game/ui/csTemplateParts.h"

#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"

namespace templateparts {

eng::GameObject* InventoryRow(eng::GameObject* parent, std::string name, int32_t cells,
                              void (csInventoryitems::*onTap)(int32_t), const InventoryCellFill& fill) {
    csTreeBuilder b = csTreeBuilder::Root(parent, std::move(name));
    auto* row = b.Target<csInventoryitems>();
    for (int32_t i = 0; i < cells; ++i) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(i));
        cell.Add<csItem>();
        cell.AsButton(onTap, i);
        fill(cell, i);
        row->m_objItems.emplace_back(cell.obj());
    }
    return b;
}

}  // namespace templateparts
