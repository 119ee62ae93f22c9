// The inventory's item popup, opened for the screens that show item shortcuts.
#include "game/flow/csMainManager.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csItempopup.h"

void csMainManager::ShowItempopup(int32_t itemindex, int32_t count, bool fromShortcut,
                                  eng::GameObject* opener) {
    csInventory* window = csInventory::INSTANCE.get();
    csItempopup* popup = window != nullptr ? window->ShowItempopup() : nullptr;
    if (popup != nullptr) popup->InitItempopup(itemindex, count, fromShortcut, opener);
}
