#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor and the debris battle read; its set-up comes later.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csHeroManager.h"
#include "game/data/jsUnitrecords.h"

class csMissile;
class csDroptiem;
class csMonster;
class csWaveManager;

// One unit held by the circle magnet, with the time since its last hit.
struct csMagnetcatch {
    eng::Ref<csCharacter> unit;
    float time = 0;
};
using csMagnettable = std::vector<csMagnetcatch>;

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

    void Awake() override {
        INSTANCE = this;
        InitArrowscreen();
    }
    // Battle switches; the battle's set-up and steps drive them.
    bool m_bAutopilot = false;
    bool m_bGametiming = false;  // the battle clock runs
    bool m_bWarpmove = false;
    bool ISAUTOPILOT() const { return m_bAutopilot; }
    bool ISGAMETIMING() const { return m_bGametiming; }
    bool ISWARPMOVE() const { return m_bWarpmove; }

    bool m_bGaming = false;  // the battle runs
    bool m_bWaving = false;  // a wave runs
    bool ISGAMING() const { return m_bGaming; }
    bool ISWAVING() const { return m_bWaving; }

    // The active-skill buttons' cool-down display; the battle HUD fills these in.
    virtual void SetActiveskilbutton(int32_t /*slot*/, const jsOperatorskill& /*skill*/) {}
    virtual eng::Task CoCheckActiveButton(int32_t slot);
    int32_t m_iElement = 0;  // the battle's element, 0 for none
    int32_t ELEMENT() const { return m_iElement; }

    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);

private:
    std::vector<csMissile*> m_lpMissilescratch;  // reused so the step allocates nothing

    // ==== Drops, pickups, targeting and pointer arrows ====
    // (csGameManager_drops.cpp, csGameManager_targets.cpp)
public:
    eng::Ref<eng::GameObject> m_WaveManager;                 // carries the mode layer's csWaveManager
    eng::Ref<eng::GameObject> m_EnemyManager;                // parent of every monster head
    eng::Ref<eng::GameObject> m_ItemManager;                 // parent of the drops
    eng::Ref<eng::GameObject> m_FontManager;                 // parent of the screen-space effects
    eng::Ref<eng::GameObject> m_objRedmask;                  // red zone mask
    eng::Ref<eng::GameObject> m_objSingleback;               // the mode's HUD background
    std::array<eng::Ref<eng::ObjectTemplate>, 3> m_pfAPs;    // AP pieces worth 1, 5, 20
    std::array<eng::Ref<eng::ObjectTemplate>, 5> m_pfGolds;  // see CreateGold
    eng::Ref<eng::ObjectTemplate> m_pfHP;
    eng::Ref<eng::ObjectTemplate> m_pfWhitebox;
    eng::Ref<eng::ObjectTemplate> m_pfPinkbox;
    eng::Ref<eng::ObjectTemplate> m_pfDamagecount;  // floating gain number
    eng::Ref<eng::ObjectTemplate> m_pfTargeton;     // lock-on mark
    eng::Ref<eng::GameObject> m_objTargeton;
    eng::Ref<csCharacter> m_lpLockontarget;
    eng::Ref<eng::ObjectTemplate> m_pfArrow;      // pointer arrow, a screen image
    eng::Ref<eng::GameObject> m_objArrowmanager;  // "ArrowManager" under the in-game canvas
    float m_fArrowoffset = 0;                     // arrows keep this much more below the top border

    // An arrow with the object it points at; the tables are keyed by that
    // object's instance id, which is never reused.
    struct ArrowEntry {
        eng::Ref<eng::GameObject> target;
        eng::Ref<eng::GameObject> arrow;
    };
    std::map<uint64_t, ArrowEntry> m_hashMonsterarrows;
    std::map<uint64_t, ArrowEntry> m_hashUnitarrows;
    std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> m_hashMissilecollect;

    csWaveManager* MODEMANAGER() const;
    int32_t BATTLETYPE() const;
    bool ISPVPGAME() const;
    bool ISABYSSGAME() const;
    eng::GameObject* SINGLEBACK() const { return m_objSingleback.get(); }
    // True when the world point's viewport coordinates on the main camera are
    // both within 0 to 1 inclusive; false without a main camera.
    bool IsViewScreen(float x, float y, float z) const;

    // Each returns the last piece made, or none.
    eng::GameObject* CreateGold(int32_t amount, eng::Vector3 point, int32_t pulled);
    eng::GameObject* CreateAP(int32_t amount, eng::Vector3 point);
    eng::GameObject* CreateHP(int32_t percent, eng::Vector3 point);
    void CreatePinkbox(int32_t count, eng::Vector3 point);
    void CreateWhitebox(int32_t count, eng::Vector3 point);
    // At wave clear: pulls every AP, HP and gold-way drop to the hero.
    void EatRemainitems();

    eng::Transform* MakeGoldup(int32_t amount);
    eng::Transform* MakeApup(int32_t amount);
    eng::Transform* MakeHpup(int32_t amount);
    void RefreshGoldnBox(int32_t, int32_t, int32_t gold);
    void RefreshGoldnBox() {}

    // One physics step of the circle magnet skill.
    void Circlemagnet(csHero* owner, eng::Vector3 centre, const jsOperatorskill& skill,
                      csMagnettable& captured, float damage);

    void MissileCollect(const std::string& name, eng::GameObject* obj);
    eng::GameObject* GetMissileCollect(std::string_view name) const;
    void DestroyMissile(csMissile* missile);
    void DestroyEffect(eng::GameObject* obj, float delay);
    // The coin effect at the hero's screen position, removed after half a second.
    void ShowCoineffect(std::string_view path);

    csCharacter* GetCloseEnemy(eng::Transform* seeker, float maximum, int32_t seekerteam, int32_t copyflag);
    using csCollisionManager::GetCloseEnemy;
    std::vector<eng::Ref<csCharacter>> GetCloseEnemies(csCharacter* seeker, int32_t count,
                                                       float maximum) override;
    std::vector<eng::Ref<csCharacter>> GetCloseEnemies(csCharacter* seeker, int32_t seekerteam, int32_t count,
                                                       float maximum);
    csMonster* GetAngleEnemy(eng::Vector3 origin, float angle, float tolerance,
                             const eng::GameObject* excluded);
    static float GetAngle(eng::Vector3 v);

    void LockOn(csCharacter* target);
    eng::GameObject* MakeArrow(eng::GameObject* monster);
    eng::GameObject* MakeHeroArrow(eng::GameObject* unit);
    void ChangeArrowTail(eng::GameObject* oldobj, eng::GameObject* newobj);
    void UpdateArrow(eng::GameObject* target, eng::GameObject* arrow);
    // Places every arrow of the monster table, then of the unit table.
    void UpdateArrows();
    bool IsOutside(const csHero* ship) const;
    void ChangeMonsterTarget(eng::GameObject* target);

    using csCollisionManager::RollbackRange;
    void RollbackRange(csHero* hero) override;

    float REFERENCEHEIGHT() const { return m_fReferenceheight; }
    float SCREENANGLE() const { return m_fScreenangle; }
    // Reads the screen size into the arrow layout (a creation step).
    void InitArrowscreen();

private:
    float m_fReferenceheight = 540;  // screen height / width x 960
    float m_fScreenangle = 0;        // atan(height / width) in degrees

    eng::Task CoEatRemainitems();
    eng::GameObject* MakeDrop(eng::ObjectTemplate* tmpl, eng::Vector3 point, int32_t value, float mindist,
                              float maxdist, eng::GameObject* pulltarget, int32_t finished);
    eng::GameObject* MakeTableArrow(eng::GameObject* obj, std::map<uint64_t, ArrowEntry>& table);
    eng::Transform* MakeGainnumber(int32_t amount, std::string_view clip);
    void MagnetCatch(csCharacter* unit, csHero* owner, eng::Vector3 centre, float radius,
                     const jsOperatorskill& skill, csMagnettable& captured, float damage);

    // Scratch lists reused by the queries and sweeps so that they allocate nothing once grown.
    struct Ranked {
        float distance;
        int32_t order;  // walk order: breaks ties between equal distances
        csCharacter* unit;
    };
    std::vector<csDroptiem*> m_lpDropscratch;
    std::vector<csCharacter*> m_lpCandidates;
    std::vector<Ranked> m_lpRanked;
    csMagnettable m_lpMagnetscratch;
    // ==== end of drops, pickups, targeting and pointer arrows ====
};
