#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor, the debris battle and the hero set-up read; its set-up comes later.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/csHeroManager.h"
#include "game/data/jsBattlerecords.h"

class csMissile;

class csGameManager : public csHeroManager {
public:
    inline static eng::Ref<csGameManager> INSTANCE;

    eng::Ref<csHero> m_Decoyhero;
    eng::Ref<eng::GameObject> m_MissileManager;  // parent of the live missiles
    eng::Ref<eng::GameObject> m_uiGameback;      // the game background object
    float m_fWavemonstergrow = 0;                // monster growth of the loaded wave
    float WAVEMONSTERGROW() const { return m_fWavemonstergrow; }
    int32_t m_iElement = 0;  // the battle's element, 0 for none
    int32_t ELEMENT() const { return m_iElement; }

    void Awake() override { INSTANCE = this; }
    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Loads the record's projectile templates and has its end effect made once, so the
    // first shot in battle does not wait for them.
    void PreloadMissile(const jsMissiledata& missile);

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);

private:
    std::vector<csMissile*> m_lpMissilescratch;  // reused so the step allocates nothing
};
