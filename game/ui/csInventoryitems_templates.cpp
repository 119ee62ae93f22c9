// The row templates of csInventoryitems, shared by the inventory and the screens that show a grid
// of items or equipment.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

GameObject* Hidden(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

// A copy of an icon template under parent, named as the cells look it up.
void IconUnder(GameObject* parent, const char* path, const char* name) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, parent) : nullptr;
    if (obj == nullptr) obj = eng::GameObject::CreateUI(name, parent);
    obj->SetName(name);
}

GameObject* BuildItemrow(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Inventoryitems");
    auto* row = b.Target<csInventoryitems>();
    for (int32_t i = 0; i < 5; ++i) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(i));
        cell.Add<csItem>();
        cell.AsButton(&csInventoryitems::OnClickedItemicon, i);
        csTreeBuilder item = cell.Node("Item");
        item.Add<eng::Image>();
        Hidden(item);
        csTreeBuilder count = item.Node("Count");
        count.Label("Text");
        Hidden(item.Node("Alimicon"));
        Hidden(cell.Node("Select"));
        csTreeBuilder minus = cell.Node("Minus");
        minus.AsButton(&csInventoryitems::OnClickedMinusitem, i);
        Hidden(minus);
        row->m_objItems.emplace_back(cell.obj());
    }
    return b;
}

GameObject* BuildOperatorequiprow(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorequipitems");
    auto* row = b.Target<csInventoryitems>();
    for (int32_t i = 0; i < 5; ++i) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(i));
        cell.Add<csItem>();
        cell.AsButton(&csInventoryitems::OnClickedOperatorequipicon, i);
        csTreeBuilder item = cell.Node("Item");
        item.Add<eng::Image>();
        Hidden(item);
        item.Label("Level");
        Hidden(item.Node("Select"));
        csTreeBuilder worn = item.Node("Equiped");
        IconUnder(worn, iconpaths::kOperatoricon, "Operatoricon");
        Hidden(worn);
        Hidden(item.Node("lock"));
        Hidden(item.Node("lock2"));
        row->m_objItems.emplace_back(cell.obj());
    }
    return b;
}

GameObject* BuildSpaceshipequiprow(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipequipitems");
    auto* row = b.Target<csInventoryitems>();
    for (int32_t i = 0; i < 5; ++i) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(i));
        cell.Add<csItem>();
        cell.AsButton(&csInventoryitems::OnClickedSpaceshipequipicon, i);
        csTreeBuilder item = cell.Node("Picture");
        item.Add<eng::Image>();
        Hidden(item);
        item.Node("Frame");
        Hidden(item.Node("Select"));
        item.Label("Level");
        csTreeBuilder worn = item.Node("Equiped");
        IconUnder(worn, iconpaths::kSpaceshipicon, "Spaceshipicon");
        Hidden(worn);
        Hidden(item.Node("lock"));
        Hidden(item.Node("lock2"));
        row->m_objItems.emplace_back(cell.obj());
    }
    return b;
}

}  // namespace

void csInventoryitems::RegisterTemplates() {
    csUITemplates::Register(kItemTemplate, BuildItemrow);
    csUITemplates::Register(kOperatorequipTemplate, BuildOperatorequiprow);
    csUITemplates::Register(kSpaceshipequipTemplate, BuildSpaceshipequiprow);
}
