// The arena team screens, opened through the navigator.
#include "game/flow/csMainManager.h"
#include "game/screens/teamsetting/csTeamsettingTemplates.h"

eng::GameObject* csMainManager::ShowArenaTeamsetting(eng::GameObject* opener, int32_t kind) {
    return ::ShowArenaTeamsetting(opener, kind);
}
