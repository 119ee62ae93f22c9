// The row templates of csInventoryitems, shared by the inventory and the screens that show a grid
// of items or equipment.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// A copy of an icon template under parent, named as the cells look it up.
void IconUnder(GameObject* parent, const char* path, const char* name) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, parent) : nullptr;
    if (obj == nullptr) obj = eng::GameObject::CreateUI(name, parent);
    obj->SetName(name);
}

// The cell's picture, hidden until it shows an item.
csTreeBuilder Picture(const csTreeBuilder& cell, const char* name) {
    csTreeBuilder item = cell.Node(name);
    item.Add<eng::Image>();
    Hidden(item);
    return item;
}

// Worn-by group and the two lock marks, all hidden, that close an equipment cell.
void EquipTail(const csTreeBuilder& item, const char* iconPath, const char* iconName) {
    csTreeBuilder worn = item.Node("Equiped");
    IconUnder(worn, iconPath, iconName);
    Hidden(worn);
    Hidden(item.Node("lock"));
    Hidden(item.Node("lock2"));
}

GameObject* BuildItemrow(GameObject* parent) {
    return templateparts::InventoryRow(parent, "Inventoryitems", 5, &csInventoryitems::OnClickedItemicon,
                                       [](const csTreeBuilder& cell, int32_t i) {
                                           csTreeBuilder item = Picture(cell, "Item");
                                           item.Count();
                                           Hidden(item.Node("Alimicon"));
                                           Hidden(cell.Node("Select"));
                                           csTreeBuilder minus = cell.Node("Minus");
                                           minus.AsButton(&csInventoryitems::OnClickedMinusitem, i);
                                           Hidden(minus);
                                       });
}

// The cell's "Item": the operator screens' equipment icon (picture, selection mark as its second
// child, level and skill mark), else a plain picture with a level label.
csTreeBuilder Equipicon(const csTreeBuilder& cell) {
    const auto* tmpl =
        eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kOperatorequipiconTemplate);
    GameObject* icon = tmpl != nullptr ? eng::Instantiate(tmpl, cell) : nullptr;
    if (icon == nullptr) {
        csTreeBuilder item = Picture(cell, "Item");
        item.Label("Level");
        Hidden(item.Node("Select"));
        return item;
    }
    icon->SetName("Item");
    if (GameObject* mark = icon->GetChild(1)) {
        mark->SetName("Select");
        mark->SetActive(false);
    }
    icon->SetActive(false);
    return csTreeBuilder(icon);
}

GameObject* BuildOperatorequiprow(GameObject* parent) {
    return templateparts::InventoryRow(
        parent, "Operatorequipitems", 5, &csInventoryitems::OnClickedOperatorequipicon,
        [](const csTreeBuilder& cell, int32_t) {
            EquipTail(Equipicon(cell), iconpaths::kOperatoricon, "Operatoricon");
        });
}

GameObject* BuildSpaceshipequiprow(GameObject* parent) {
    return templateparts::InventoryRow(parent, "Spaceshipequipitems", 5,
                                       &csInventoryitems::OnClickedSpaceshipequipicon,
                                       [](const csTreeBuilder& cell, int32_t) {
                                           csTreeBuilder item = Picture(cell, "Picture");
                                           item.Node("Frame");
                                           Hidden(item.Node("Select"));
                                           item.Label("Level");
                                           EquipTail(item, iconpaths::kSpaceshipicon, "Spaceshipicon");
                                       });
}

}  // namespace

void csInventoryitems::RegisterTemplates() {
    csUITemplates::Register(kItemTemplate, BuildItemrow);
    csUITemplates::Register(kOperatorequipTemplate, BuildOperatorequiprow);
    csUITemplates::Register(kSpaceshipequipTemplate, BuildSpaceshipequiprow);
}
