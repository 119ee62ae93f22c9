/*
 * Starts a decoy battle from the lobby: user data must exist and the team must pass its refusal
 * check before the map screen is hidden and the navigator takes over.
 */
#include "engine/core/GameObject.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"

bool csMainLobby::Decoystart(int32_t uniqindex, int32_t area, int32_t decoyindex, int32_t mapstamp) {
    if (csUserManager::INSTANCE.get() == nullptr) return false;
    if (const char* refusal = BattleRefusal()) {
        csMessagePopup::ShowPopup(refusal, false);
        return false;
    }
    // Hidden only after both refusals have passed, so a refused player keeps the map.
    if (eng::GameObject* map = m_MosungView.get()) map->SetActive(false);
    if (csNavigator* nav = csNavigator::CURRENT) nav->Decoystart(uniqindex, area, decoyindex, mapstamp);
    return true;
}
