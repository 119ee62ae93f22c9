// The arena selection, opened through the navigator.
#include "game/flow/csMainManager.h"
#include "game/screens/arena/csArenaTemplates.h"

eng::GameObject* csMainManager::ShowArenaselectview(eng::GameObject* hideback) {
    return ::ShowArenaselectview(hideback);
}
