#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor and the debris battle read; its set-up comes later.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/csHeroManager.h"
#include "game/data/jsUnitrecords.h"

class csMissile;

class csGameManager : public csHeroManager {
public:
    inline static eng::Ref<csGameManager> INSTANCE;

    eng::Ref<csHero> m_Decoyhero;
    eng::Ref<eng::GameObject> m_MissileManager;  // parent of the live missiles
    eng::Ref<eng::GameObject> m_uiGameback;      // the game background object
    float m_fWavemonstergrow = 0;                // monster growth of the loaded wave
    float WAVEMONSTERGROW() const { return m_fWavemonstergrow; }

    // Battle switches; the battle's set-up and steps drive them.
    bool m_bAutopilot = false;
    bool m_bPvpgame = false;
    bool m_bGametiming = false;  // the battle clock runs
    bool m_bWarpmove = false;
    // The arena: its world position is the centre, 3 × its local x scale the radius.
    eng::Ref<eng::GameObject> m_objRedmask;
    bool ISAUTOPILOT() const { return m_bAutopilot; }
    bool ISPVPGAME() const { return m_bPvpgame; }
    bool ISGAMETIMING() const { return m_bGametiming; }
    bool ISWARPMOVE() const { return m_bWarpmove; }

    // The active-skill buttons' cool-down display; the battle HUD fills these in.
    virtual void SetActiveskilbutton(int32_t /*slot*/, const jsOperatorskill& /*skill*/) {}
    virtual eng::Task CoCheckActiveButton(int32_t slot);

    void Awake() override { INSTANCE = this; }
    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);

private:
    std::vector<csMissile*> m_lpMissilescratch;  // reused so the step allocates nothing
};
