#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor, the debris battle and the enemy units read and call; its
// set-up and the bodies of its services come later (the ones here are
// neutral, so a test can record them with a subclass).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/battle/csHeroManager.h"

class csMissile;
class csCharacter;
class csWorm;

class csGameManager : public csHeroManager {
public:
    inline static eng::Ref<csGameManager> INSTANCE;

    eng::Ref<csHero> m_Decoyhero;
    eng::Ref<eng::GameObject> m_MissileManager;  // parent of the live missiles
    eng::Ref<eng::GameObject> m_uiGameback;      // the game background object
    eng::Ref<eng::GameObject> m_EnemyManager;    // parent of the enemy units
    eng::Ref<eng::GameObject> m_FontManager;     // parent of the number pop-ups
    eng::Ref<eng::GameObject> m_objTargeton;     // the lock-on mark, may be none
    // The arena's red-zone circle: its position is the centre, its x scale the radius the units read.
    eng::Ref<eng::GameObject> m_objRedmask;
    float m_fWavemonstergrow = 0;  // monster growth of the loaded wave
    float m_fWavemonsterhp = 0;    // monster HP factor of the loaded wave
    bool m_bGametiming = false;    // the battle clock runs and the settings view is closed
    bool m_bLastwave = false;
    bool m_bOneshot = true;  // the mode layer's one-shot flag, kept here until the modes are built

    float WAVEMONSTERGROW() const { return m_fWavemonstergrow; }
    virtual float WAVEMONSTERHP() const { return m_fWavemonsterhp; }
    virtual bool ISGAMETIMING() const { return m_bGametiming; }
    virtual bool ISLASTWAVE() const { return m_bLastwave; }

    void Awake() override { INSTANCE = this; }
    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);

    // ---- what the enemy units call ----
    using csCollisionManager::DeadMonsterforCheckcollision;
    // Forgets a dead unit everywhere and passes the kill on; true when a kill
    // skill took over the death effect.
    virtual bool DeadMonsterforCheckcollision(csCharacter* /*unit*/, eng::Transform* /*figure*/,
                                              bool /*selfdestruct*/, bool /*summoned*/,
                                              csCharacter* /*killer*/) {
        return false;
    }
    // The damage number of a hit on a monster; the caller places it.
    virtual eng::Transform* MonsterDamage(int32_t /*uniqindex*/, bool /*boss*/, float /*shown*/,
                                          float /*removed*/, bool /*critical*/, bool /*altNumber*/,
                                          bool /*dead*/) {
        return nullptr;
    }
    virtual void ChangeArrowTail(eng::GameObject* /*dead*/, eng::GameObject* /*next*/) {}
    virtual eng::GameObject* CreateAP(int32_t /*ap*/, eng::Vector3 /*position*/) { return nullptr; }
    virtual void CreateHP(int32_t /*amount*/, eng::Vector3 /*position*/) {}
    // Picks a re-entry point around the hero ship and calls the monster's RegenMonster with it.
    virtual void RegenMonster(csWorm* /*monster*/, float /*distance*/) {}
    // True when the point's viewport position in the main camera lies within 0..1 on x and y.
    virtual bool IsViewScreen(eng::Vector3 position) const;
    virtual void CheckNextTimeline(int32_t /*uniqindex*/, int32_t /*monsterindex*/, eng::Vector3 /*position*/,
                                   eng::Quaternion /*rotation*/, bool /*boss*/, csCharacter* /*unit*/) {}
    virtual void CheckCombo(eng::Vector3 /*position*/) {}
    // Creates a monster by its index near the spawn object and runs its head set-up; the new object.
    virtual eng::GameObject* CreateMonsterHead(int32_t /*bossnumber*/, int32_t /*uniqindex*/,
                                               int32_t /*monsterindex*/, eng::GameObject* /*spawn*/,
                                               eng::GameObject* /*target*/, int32_t /*showcenter*/,
                                               float /*angle*/, float /*showdist*/, float /*size*/,
                                               float /*playtime*/, float /*regendist*/, int32_t /*ap*/,
                                               bool /*boss*/, int32_t /*level*/, bool /*summoned*/,
                                               bool /*dangle*/, bool /*noavoid*/, eng::GameObject* /*start*/,
                                               int32_t /*indexinrow*/, bool /*bosswave*/, float /*extrahp*/) {
        return nullptr;
    }
    // Destroys the object after that many seconds of game time, by a task on the battle manager.
    void DestroyEffect(eng::GameObject* obj, float seconds);

    // ---- the mode layer's, reached through the battle manager until the modes are built ----
    virtual bool ISONESHOT() const { return m_bOneshot; }
    virtual void ISONESHOT(bool value) { m_bOneshot = value; }
    virtual void PlusBossdamagecount() {}

private:
    std::vector<csMissile*> m_lpMissilescratch;  // reused so the step allocates nothing
};
