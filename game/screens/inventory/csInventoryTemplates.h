#pragma once
// The inventory's templates:
//   "Prefabs/UI/Inventory"                  the inventory window (csInventory)
//   the three rows of csInventoryitems (item, operator-equipment and spaceship-equipment cells),
//   which the screen kit owns
//   "Prefabs/UI/Itempopup"                  the item popup with its five pages (csItempopup)
//   "Prefabs/UI/Locationitem"               one entry of a where-to-get-it list
//   "Prefabs/UI/EquipdropQuestionpopup"     the dismantle confirmation

inline constexpr const char* kLocationitemTemplate = "Prefabs/UI/Locationitem";

// Registers every template above and the item popup's blocking-popup test; once at start.
void RegisterInventoryTemplates();
