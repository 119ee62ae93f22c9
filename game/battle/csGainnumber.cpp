/*
 * Runs down a per-object clock in game time and hands the object over when it ends.
 */
#include "game/battle/csGainnumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/csGameManager.h"

void csGainnumber::Update() {
    if (m_fLeft < 0.f) return;
    m_fLeft -= eng::Time::deltaTime;
    if (m_fLeft > 0.f) return;
    // Stops the clock before the hand-over, so a kept object is not returned again next frame.
    m_fLeft = -1.f;
    if (csGameManager* gm = csGameManager::INSTANCE.get())
        gm->ReturnNumber(gameObject());
    else
        eng::Destroy(gameObject());
}
