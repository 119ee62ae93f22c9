#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor and the debris battle read; its set-up comes later.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csHeroManager.h"

class csMissile;

class csGameManager : public csHeroManager {
public:
    inline static eng::Ref<csGameManager> INSTANCE;

    eng::Ref<csHero> m_Decoyhero;
    eng::Ref<eng::GameObject> m_MissileManager;    // parent of the live missiles
    eng::Ref<eng::GameObject> m_SpaceshipManager;  // parent of the ships beside the hero
    eng::Ref<eng::GameObject> m_uiGameback;        // the game background object
    eng::Ref<eng::GameObject> m_HPManager;         // parent of the units' HUD bars
    float m_fWavemonstergrow = 0;                  // monster growth of the loaded wave
    float WAVEMONSTERGROW() const { return m_fWavemonstergrow; }
    // Boss gauges by the timeline row's unique index, filled at battle start.
    std::map<int32_t, eng::Ref<csBossgauge>> m_dicBossgauge;
    // None when the row has no gauge.
    csBossgauge* BOSSGAUGE(int32_t uniqindex) const;

    void Awake() override { INSTANCE = this; }
    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);
    // A projectile is going: the heroes forget it.
    void DestroyMissile(csMissile* missile);

private:
    std::vector<csMissile*> m_lpMissilescratch;  // reused so the step allocates nothing
    std::vector<csHero*> m_lpHeroscratch;
};
