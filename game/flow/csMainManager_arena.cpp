// The arena selection, opened through the navigator.
#include "game/battle/csGameManager.h"
#include "game/flow/csMainManager.h"
#include "game/screens/arena/csArenaTemplates.h"

// The leading :: picks the free function; without it the name would find this member first and
// call itself without end.
eng::GameObject* csMainManager::ShowArenaselectview(eng::GameObject* hideback) {
    return ::ShowArenaselectview(hideback);
}

// Does nothing when no battle manager is registered.
void csMainManager::DestroyGame() {
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->DestroyGame();
}

void csMainManager::RefreshGamemode(bool restartskillchecks) {
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->RefreshGamemode(restartskillchecks);
}
