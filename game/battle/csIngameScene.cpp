/*
 * Loads the battle sounds on the first enabling that finds a sound manager, and shows the game
 * background on every enabling that finds one.
 */
#include "game/battle/csIngameScene.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/ui/csSoundManager.h"

namespace {
constexpr int32_t kBattleSoundScene = 2;
}

void csIngameScene::OnEnable() {
    if (!m_bSoundloaded) {
        if (csSoundManager* sound = csSoundManager::INSTANCE.get()) {
            sound->LoadViews(kBattleSoundScene);
            m_bSoundloaded = true;
        } else {
            // Left unset so that a later enabling still loads them.
            eng::Debug::LogWarning("battle scene enabled before the sound manager");
        }
    }
    csGameManager* gm = csGameManager::INSTANCE.get();
    // Either the game manager or its background may be absent, and then nothing is shown.
    if (eng::GameObject* back = gm ? gm->m_uiGameback.get() : nullptr) back->SetActive(true);
}
