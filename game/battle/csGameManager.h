#pragma once
// The battle singleton, riding on the hero ship. A skeleton holding what the
// range sensor, the debris battle, the hero set-up and the enemy units read and
// call; its set-up comes later (neutral services here can be recorded by a subclass).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
#include "game/battle/results/csBattleresults.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsUnitrecords.h"
#include "game/state/csIngameSettingState.h"
#include "game/ui/csAutomodeBattle.h"

class csAutomodeclock;
class csBuffIcon;
class csMissile;
class csDroptiem;
class csMonster;
class csWaveManager;
class csHealer;
class csAbyssUi;
struct csAbyssResultArgs;
class csBackground;
class csPvpsoloIngameUi;
class csPvpsoloui;
class csDamageCut;
class csDecoyclear;
struct csMissionresult;
struct csPvpResultArgs;
struct CHS_CHAT_M;
namespace eng {
class Animation;
class Image;
class LineRenderer;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace eng

// One unit held by the circle magnet, with the time since its last hit.
struct csMagnetcatch {
    eng::Ref<csCharacter> unit;
    float time = 0;
};
using csMagnettable = std::vector<csMagnetcatch>;
class csCharacter;
class csWorm;

class csGameManager : public csHeroManager, public csAutomodeBattle {
public:
    bool IsHeroAlive() const override;  // for the auto-repeat panel
    inline static eng::Ref<csGameManager> INSTANCE;

    eng::Ref<csHero> m_Decoyhero;
    eng::Ref<eng::GameObject> m_MissileManager;    // parent of the live missiles
    eng::Ref<eng::GameObject> m_SpaceshipManager;  // parent of the ships beside the hero
    eng::Ref<eng::GameObject> m_uiGameback;        // the game background object
    eng::Ref<eng::GameObject> m_HPManager;         // parent of the units' HUD bars
    float m_fWavemonstergrow = 0;  // answers WAVEMONSTERGROW while no mode component is present
    float m_fWavemonsterhp = 0;    // answers WAVEMONSTERHP while no mode component is present
    bool m_bLastwave = false;      // answers ISLASTWAVE while no mode component is present
    bool m_bOneshot = true;        // answers ISONESHOT while no mode component is present
    // The running wave's monster growth and HP factor, the mode's (csGameManager_chain.cpp).
    float WAVEMONSTERGROW() const;
    virtual float WAVEMONSTERHP() const;
    virtual bool ISLASTWAVE() const;  // the mode's (csGameManager_chain.cpp)
    // Boss gauges by the timeline row's unique index, filled at battle start.
    std::map<int32_t, eng::Ref<csBossgauge>> m_dicBossgauge;
    // None when the row has no gauge.
    csBossgauge* BOSSGAUGE(int32_t uniqindex) const;

    void Awake() override {
        INSTANCE = this;
        InitArrowscreen();
        InitCreation();
    }
    // Battle switches; the battle's set-up and steps drive them.
    bool m_bAutopilot = false;
    bool m_bGametiming = false;  // the battle clock runs
    bool m_bWarpmove = false;
    bool ISAUTOPILOT() const { return m_bAutopilot; }
    // The clock runs and the in-battle settings are not open.
    virtual bool ISGAMETIMING() const { return m_bGametiming && !csIngameSettingState::m_bIngameSettingview; }
    bool ISWARPMOVE() const { return m_bWarpmove; }

    // The active-skill buttons' cool-down display; the battle HUD fills these in.
    virtual void SetActiveskilbutton(int32_t slot, const jsOperatorskill& skill);
    virtual eng::Task CoCheckActiveButton(int32_t slot);
    int32_t m_iElement = 0;  // the battle's element, 0 for none
    int32_t ELEMENT() const { return m_iElement; }

    csHero* DECOYHERO() const override { return m_Decoyhero.get(); }
    eng::GameObject* MISSILEMANAGER() const override { return m_MissileManager.get(); }

    // Loads the record's projectile templates and has its end effect made once, so the
    // first shot in battle does not wait for them.
    void PreloadMissile(const jsMissiledata& missile);

    // Scrolls the player's side of a debris battle by one physics step.
    void DebriSpeed(float speed);

    // ---- what the enemy units call ----
    using csCollisionManager::DeadMonsterforCheckcollision;
    // Forgets a dead unit everywhere and passes the kill on; true when a kill
    // skill took over the death effect.
    virtual bool DeadMonsterforCheckcollision(csCharacter* unit, eng::Transform* figure, bool selfdestruct,
                                              bool summoned, csCharacter* killer);
    // The damage number of a hit on a monster; the caller places it.
    virtual eng::Transform* MonsterDamage(int32_t uniqindex, bool boss, float shown, float removed,
                                          bool special, bool critical, bool dead);
    // Picks a re-entry point around the hero ship and calls the monster's RegenMonster with it.
    virtual void RegenMonster(csWorm* monster, float distance);
    // True when the point's viewport position in the main camera lies within 0..1 on x and y.
    virtual bool IsViewScreen(eng::Vector3 position) const;
    virtual void CheckNextTimeline(int32_t uniqindex, int32_t monsterindex, eng::Vector3 position,
                                   eng::Quaternion rotation, bool flagged, csCharacter* unit);
    virtual void CheckCombo(eng::Vector3 position);
    // Creates a monster by its index near the spawn object and runs its head set-up; the new object.
    virtual eng::GameObject* CreateMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t monsterindex,
                                               eng::GameObject* spawn, eng::GameObject* target,
                                               int32_t showcenter, float angle, float showdist, float size,
                                               float playtime, float regendist, int32_t ap, bool boss,
                                               int32_t level, bool summoned, bool dangle, bool showarrow,
                                               eng::GameObject* start, int32_t indexinrow, bool bosswave,
                                               float extrahp);

    // ---- the mode's battle statistics, reached through the battle manager (csGameManager_chain.cpp) ----
    virtual bool ISONESHOT() const;
    virtual void ISONESHOT(bool value);
    virtual void PlusBossdamagecount();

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
    // The PvP solo header on the mode background; none in other battles.
    csPvpsoloui* PVPSOLOUI() const;
    // True when the world point's viewport coordinates on the main camera are
    // both within 0 to 1 inclusive; false without a main camera.
    bool IsViewScreen(float x, float y, float z) const { return IsViewScreen(eng::Vector3{x, y, z}); }

    // Each returns the last piece made, or none.
    eng::GameObject* CreateGold(int32_t amount, eng::Vector3 point, int32_t pulled);
    virtual eng::GameObject* CreateAP(int32_t amount, eng::Vector3 point);
    virtual eng::GameObject* CreateHP(int32_t percent, eng::Vector3 point);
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
    // Floating numbers are kept for reuse, as hits make them all the time: a number of the pool
    // is shown for `seconds` of game time and then goes back (other objects are destroyed).
    void ReleaseNumber(eng::GameObject* number, float seconds);
    void ReturnNumber(eng::GameObject* number);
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
    virtual void ChangeArrowTail(eng::GameObject* oldobj, eng::GameObject* newobj);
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
    // `name` says what the arrow points at: its words on the look are found by it.
    eng::GameObject* MakeTableArrow(eng::GameObject* obj, std::map<uint64_t, ArrowEntry>& table,
                                    const char* name);
    eng::Transform* MakeGainnumber(int32_t amount, std::string_view clip);
    eng::Ref<eng::GameObject> m_objNumberpool;                // inactive holder of the idle numbers
    std::vector<eng::Ref<eng::GameObject>> m_lstFreenumbers;  // the idle numbers
    void MagnetCatch(csCharacter* unit, csHero* owner, eng::Vector3 centre, float radius,
                     const jsOperatorskill& skill, csMagnettable& captured, float damage);

    // Scratch lists reused by the queries and sweeps so that they allocate nothing once grown.
    struct Ranked {
        float distance;
        int32_t order;  // walk order: breaks ties between equal distances
        csCharacter* unit;
    };
    std::vector<csDroptiem*> m_lpDropscratch;
    struct Candidate {
        csCharacter* unit;
        float distance;  // from the seeker
    };
    std::vector<Candidate> m_lpCandidates;
    std::vector<Ranked> m_lpRanked;
    csMagnettable m_lpMagnetscratch;
    // ==== end of drops, pickups, targeting and pointer arrows ====

    // ==== In-battle settings and scene pieces (csGameManager_setting.cpp) ====
public:
    eng::Ref<eng::GameObject> m_btnOption;            // the HUD's settings button
    eng::Ref<eng::ObjectTemplate> m_pfIngameSetting;  // none: the registered panel template
    eng::Ref<csAutomodeclock> m_Automodeinfo;
    // Opens the settings panel, paused, while the clock runs and the button shows.
    void OnClickedSetting();
    // Re-applies the play settings when the panel closes; the HUD set-up fills it in.
    virtual void RefreshGamemode(bool restartskillchecks);
    // The start banner ended: the mode layer starts the wave.
    virtual void OnEndBattleAni(bool firstwave, bool lastwave);
    // The story friend's ship, once its talk is over (the mode layer).
    virtual void CreateFriend(int32_t operatorindex);
    // ==== end of in-battle settings and scene pieces ====
    // ==== Hero damage, skill and striker buttons, waves ====
    // (csGameManager_heroes.cpp) What the hero's skill use, damage, cards, wave events and
    // striker slots read and call here.
public:
    bool m_bGaming = false;  // the battle runs
    bool m_bWaving = false;  // a wave runs
    bool ISGAMING() const { return m_bGaming; }
    bool ISWAVING() const { return m_bWaving; }
    // The fleet a tutorial battle started with: its revivals and card rebuilds keep it (a new
    // player has no team of their own yet).
    std::optional<csTeamloadout> m_Tutorialloadout;
    // The active-skill buttons by slot; child 2 shows while a button is locked or cooling down.
    std::array<eng::Ref<eng::GameObject>, 4> m_btnSkill;
    std::array<eng::Ref<eng::GameObject>, 2> m_btnStrikers;
    // Heroes of the other side that died, and those of them that were no strikers.
    int32_t m_iKillcount = 0;
    int32_t m_iSpecialkillcount = 0;

    // Horizontal spread and scale of the number pop-ups for the size setting.
    static float FONTSPREAD();
    static float FONTSCALE();

    // The damage number of a hit on a hero, or none when the hit shows none; a fatal hit runs
    // the hero's Dead.
    virtual eng::Transform* HeroDamage(csHero* hero, float amount, bool fatal, float hpfraction, bool copy,
                                       bool altNumber, bool critical, csCharacter* attacker);
    virtual void OnDeadHero(csHero* hero, csCharacter* attacker);
    // The decoy's HP, for the decoy battle's HUD.
    virtual void DecoyHP(float hp);
    // The battle's AP engine gauge.
    virtual void ApUp(int32_t amount);
    // Shows the buttons of the slots that hold a skill, with their readiness for that AP.
    virtual void CheckActiveskillButton(
        const std::map<int32_t, std::shared_ptr<const jsOperatorskill>>& order, int32_t ap, int32_t slot);
    // Shows the cool-down cover of each striker slot that has one.
    virtual void CheckStrikerButton();
    // ==== end of hero damage, skill and striker buttons, waves ====
    // ==== Monster spawning, healer ships and the clean-up of enemies ====
    // (csGameManager_spawn.cpp)
public:
    eng::Ref<eng::GameObject> m_DebriManager;  // parent of the debris
    eng::Ref<eng::GameObject> m_objRageui;     // boss rage panel, with child "Axis_skull"
    eng::Ref<eng::GameObject> m_objRageuiBg;
    eng::Ref<eng::ObjectTemplate> m_pfHealerway;  // a healer ship's way marker
    eng::Ref<eng::ObjectTemplate> m_pfHealerspaceship;
    eng::Ref<csAbyssUi> m_AybssIngameui;  // the abyss battle HUD, with the one boss gauge
    int32_t m_iMissionindex = 0;
    int32_t m_iMissionmode = 0;         // difficulty grade, handed to every unit
    int32_t m_iTotalmonstercount = 0;   // group members spawned in this battle
    int32_t m_iEnemyoperatorindex = 0;  // the mission's enemy operator

    int32_t MISSIONINDEX() const { return m_iMissionindex; }
    int32_t MISSIONMODE() const { return m_iMissionmode; }
    int32_t TOTALMONSTERCOUNT() const { return m_iTotalmonstercount; }

    // The group of a timeline row: heads, formation members and tail segments.
    // The last object made; none outside a running wave or for a row without members.
    eng::GameObject* CreateMonster(const jsTimeline& row, int32_t level, bool bosswave, float hprate);
    eng::GameObject* CreateMonsterHead(int32_t bossnumber, int32_t uniqindex,
                                       const std::shared_ptr<const jsMonsterdata>& monster,
                                       eng::GameObject* origin, eng::GameObject* target, int32_t showcenter,
                                       float angle, float distance, float size, float playtime,
                                       float regendist, int32_t ap, bool boss, int32_t level, bool noclamp,
                                       bool dangle, bool showarrow, eng::GameObject* centre,
                                       int32_t indexinrow, bool bosswave, float hprate);
    eng::GameObject* CreateMonsterTail(bool boss, int32_t uniqindex, int32_t monsterindex, csWorm* front,
                                       float distance, float size, int32_t ap, int32_t level, bool noclamp,
                                       float hprate);
    // The boss flag is not read: worm segments are always worms.
    eng::GameObject* CreateWormTail(bool boss, int32_t uniqindex, int32_t monsterindex, csWorm* front,
                                    float distance, float size, int32_t ap, int32_t level, bool noclamp,
                                    float hprate);
    eng::GameObject* CreateMonsterFormation(int32_t monsterindex, eng::GameObject* origin,
                                            eng::GameObject* leader, int32_t index, float size,
                                            float formationdist, float formationangle, int32_t ap,
                                            int32_t level, bool noclamp, int32_t formation, float regendist,
                                            int32_t showcenter);
    eng::GameObject* CreateWormHead(const jsTimeline& row, int32_t level, bool dangle);
    void CreateWormWave(const jsTimeline& row, int32_t level);
    eng::GameObject* CreateGoblin(int32_t bossnumber, int32_t uniqindex, int32_t monsterindex,
                                  eng::GameObject* origin, eng::GameObject* target, int32_t showcenter,
                                  float angle, float distance, float size, float playtime, float regendist,
                                  int32_t ap, bool boss, int32_t level, bool noclamp, bool dangle,
                                  int32_t gold);
    // Where a unit is placed: by the placement mode (2 from the red mask at an angle,
    // 3 on rings round the centre, 4 from the origin at an angle, others at random or,
    // for a negative distance, beyond a screen edge), then held inside the red zone.
    eng::Vector3 GetSpawnPosition(const eng::GameObject* origin, const eng::GameObject* centre,
                                  int32_t showcenter, float angle, float distance, int32_t index,
                                  bool noclamp);
    // The z rotation a new head gets: towards the target, or the row's angle in mode 2.
    static float SpawnFacing(eng::Vector3 spawn, const eng::GameObject* target, int32_t showcenter,
                             float angle);

    void MakeHealer(int32_t staytime, int32_t level, float waittime);
    // The direction a healer crosses the field in: a draw, drawn again while it is zero.
    static eng::Vector3 HealerDirection(eng::Vector3 (*draw)());
    // Removes a healer's way markers; with none, those of every healer.
    void DropHealerway(csHealer* healer);
    void FinishHealer(int32_t deathmode, csHealer* healer);
    size_t HealerwayCount() const { return m_hashHealerways.size(); }
    const std::vector<eng::Ref<eng::GameObject>>* HEALERWAY(const csHealer* healer) const;

    // Ends the enemies: 1 plays their death animation first; healers and bosses can be spared.
    void DestroyMonsters(bool animate, bool keephealers, bool includebosses);
    void MosungCallBoss();
    void HideRedzone();
    // The bonus pickup a goblin leaves (the buff pickups fill it in).
    virtual void GenerateBuffIcon(eng::Vector3 point, bool worldpoint);

    eng::Task CoCreateWormWave(jsTimeline row, int32_t level);
    eng::Task CoFreezeMonster(eng::Ref<csMonster> monster, float seconds);
    eng::Task CoHealerArrival(int32_t staytime, int32_t level, float waittime);

private:
    struct Healerway {
        eng::Ref<csHealer> healer;
        std::vector<eng::Ref<eng::GameObject>> markers;
    };
    std::map<uint64_t, Healerway> m_hashHealerways;  // by the healer's instance id
    std::vector<csWorm*> m_lpEnemyscratch;

    eng::GameObject* TargetObject() const;
    // A point beyond a random screen edge, |distance| farther out from the hero ship.
    eng::Vector3 ScreenEdgePoint(eng::Vector3 fallback, float distance) const;
    // The red-mask clamp of a spawn point along its direction.
    eng::Vector3 ClampToRedzone(eng::Vector3 point, eng::Vector3 direction) const;
    bool RedmaskActive() const;
    // "Prefabs/Char/" + the row's template; none, logged, when it is missing.
    static eng::ObjectTemplate* MonsterTemplate(const jsMonsterdata& row);
    static std::shared_ptr<const jsMonsterdata> MonsterRow(int32_t monsterindex);
    static std::shared_ptr<const jsAidataArray> AiRow(const jsMonsterdata& row);
    // ==== end of monster spawning ====
    // ==== What the hero's movement, fire and tasks read of the battle ====
public:
    float m_fCamerabaseoffset = 0;            // the camera base offset, 0 from creation
    eng::Ref<eng::GameObject> m_btnDash;      // child 1 the recharge text, child 2 the ready mark
    eng::Ref<eng::GameObject> m_Bonuseffect;  // the battle-start bonus effect, or none

    // 0 in PvP; else the camera base offset, less the auto-pilot offset under auto-pilot.
    float CAMERAX() const;
    // Scrolls the battle background.
    virtual void MoveBackground(float dx, float dy);
    // A dash finished: the tutorial of the mode layer may wait for one.
    // ==== Set-up of a battle and of its modes ====
    // (csGameManager_setup.cpp, csGameManager_mission.cpp, csGameManager_modes.cpp)
public:
    static constexpr float kCamerasize = 24.f;  // the battle camera's orthographic size
    // The nearest the boss crash's zoom comes, as a share of the view it started from.
    static constexpr float kBossCrashNearest = 0.75f;
    // The canvas the stick pad is placed on, in its reference units.
    static constexpr float kPadreferencewidth = 1920.f, kPadreferenceheight = 3240.f;
    static constexpr float GLOBALACTIVECOOLTIME = 1.f;
    static constexpr float kReferencewidth = 960.f;

    float m_fCamerasize = kCamerasize;
    std::array<float, 4> m_fActiveremaincooltime{};  // seconds left of each skill button
    std::array<float, 4> m_fActivetotalcooltime{};
    eng::Ref<eng::LineRenderer> m_lrGuideline;  // added at the first set-up, under the hero
    eng::Ref<csBackground> m_objBackground;     // replaced at every set-up
    eng::Ref<eng::GameObject> m_objNoiseeffect;
    int32_t m_iNoiselevel = 0;  // 0..4
    int32_t m_iCurnoisestage = 0;
    int32_t m_iNoisestage = 0;                      // also the highest boss damage of the cut-in
    std::vector<int32_t> m_listNoise;               // "CUTTYPE" of the mission rows
    eng::Ref<eng::ObjectTemplate> m_pfSingleback;   // HUD background of missions and the tutorial
    eng::Ref<eng::ObjectTemplate> m_pfMosungback;   // of decoy battles
    eng::Ref<eng::ObjectTemplate> m_pfPvpsoloback;  // of PvP solo
    eng::Ref<csPvpsoloIngameUi> m_Pvp3on3Ingameui;  // the three-on-three header; scene
    eng::Ref<eng::ObjectTemplate> m_pfAybssIngameui;
    eng::Ref<eng::GameObject> m_btnAutomodeinfo;
    eng::Ref<eng::Text> m_str2xspeed;         // the double-speed button's words, with its state
    eng::Ref<eng::GameObject> m_WormManager;  // parent of the buff boxes and worm segments
    eng::Ref<eng::ObjectTemplate> m_pfBattlestart;
    eng::Ref<eng::GameObject> m_objBattlestart;  // the start banner shown
    // Result screens: templates and the instance shown.
    eng::Ref<eng::ObjectTemplate> m_pfBattleClear, m_pfDecoyClear, m_pfInvasionClear, m_pfAbyssClear,
        m_pfBattleFail, m_pfDamagecut;
    eng::Ref<eng::GameObject> m_objBattleclear, m_objDecoyclear, m_objInvasionclear, m_objAbyssclear,
        m_objBattlefail;
    eng::Ref<eng::GameObject> m_uiPvpsoloClear;
    std::array<eng::Ref<eng::ObjectTemplate>, 2> m_pfBossdamagecut;
    std::array<eng::Ref<eng::GameObject>, 2> m_objBossdamagecut;
    eng::Ref<eng::ObjectTemplate> m_pfBonuseffect, m_pfBonuseffect2, m_pfVictory;
    eng::Ref<eng::GameObject> m_objButtonparent;      // HUD buttons and the stick pad
    std::array<eng::Vector2, 4> m_vSkillbuttonpos{};  // home positions of the skill buttons
    std::vector<eng::Ref<eng::GameObject>> m_objDashicons;
    std::array<eng::Ref<eng::Text>, 2> m_strStrikercooltime;
    eng::Ref<eng::SkeletonGraphic> m_Operator;  // the auto-mode panel's operator
    std::string m_strLeadoperatorspine;         // skeleton path of the lobby's lead operator
    int32_t m_iLeadoperatorskingrade = 0;       // 0, or 4, 5, 6 by the lead operator's skin
    eng::Ref<eng::GameObject> m_objRightui, m_objAutoRightback;
    eng::Ref<eng::GameObject> m_objComboemblem;  // missions ending in 1
    eng::Ref<eng::GameObject> m_objCombopan;     // carries the combo panel
    eng::Ref<eng::Text> m_strTotalap;            // obsolete: its parent goes at set-up
    eng::Ref<eng::Image> m_imgHurtflash;         // the mode background's "Redshock"
    // Parked monster objects by monster index; only DestroyGame empties it.
    std::map<int32_t, std::vector<eng::Ref<eng::GameObject>>> m_hashRecycle;
    int32_t m_iTotalap = 0;
    bool m_bBosswave = false;
    bool m_bNoinputkey = false;
    std::array<eng::Ref<eng::ObjectTemplate>, 2> m_pfWarpzone, m_pfWarpway;
    eng::Ref<eng::GameObject> m_objWarpzone;
    std::vector<eng::Ref<eng::LineRenderer>> m_listWarpguidelines;
    float m_fAutopilotcameraoffset = 0;
    eng::Vector2 m_vStickorigin{};
    bool m_bStickheld = false;
    bool m_bHudtouch = false;  // the held touch began on a HUD control: it is the control's, not the stick's
    eng::Ref<eng::GameObject> m_objStickpad;  // "Canvaspad" under the button parent
    eng::Ref<eng::GameObject> m_btnStick;     // its "Stick"
    bool m_bFixedpad = false;                 // "ISDPADPOS"
    eng::Ref<eng::Animation> m_aniEngine;
    float m_fWavetime = 20;       // seconds left in the wave
    float m_fWavetimetotal = 20;  // length of the wave clock
    std::array<eng::Ref<eng::Slider>, 2> m_sldTimegauge;
    eng::Ref<eng::Text> m_strMissionname;
    eng::Ref<eng::Text> m_textWaveinfo;  // its parent is the wave-info panel
    // The wave clock's time left, in tenths of a second as last shown (-1: not yet).
    eng::Ref<eng::Text> m_strWavetime;
    int32_t m_iShownwavetime = -1;
    void ShowWavetime();
    int32_t m_iWave = 1;
    eng::Ref<eng::GameObject> m_objWaving;
    eng::Ref<eng::ObjectTemplate> m_pfBossicon;
    eng::Ref<eng::Slider> m_sldWaving;
    float m_fWavesliderspeed = 0;
    eng::Ref<eng::GameObject> m_tfWavemadiparent;  // its first child is the marker template
    eng::Ref<eng::GameObject> m_tfBossiconparent;
    eng::Ref<eng::GameObject> m_tfBossgaugeparent;
    eng::Ref<eng::ObjectTemplate> m_pfBossgauge;
    float m_fBattlestarttime = 0;
    int64_t m_lBattlescore = 0;  // sum of wave scores
    float m_fResultvalue = 0;    // handed to the result screens
    int64_t m_lResultvalue = 0;
    eng::Ref<csCharacter> m_lpLastboss;

    // The set-up of every battle; arguments 1, 10 and 15 are not read.
    using csHeroManager::InitGameManager;
    void InitGameManager(bool unused, int32_t wave, int32_t missionmode, int32_t backgroundnumber,
                         int32_t spaceshipindex, int32_t spaceshiplevel, const csOwnedoperators& operators,
                         const csTeamloadout* team, bool heroflag, int32_t unused2, int32_t element,
                         int32_t battletype, bool resume, const csUpgradegrid* grid, int32_t unused3);
    // Clears the battle; the object, its templates and scene references stay for the next one.
    void DestroyGame();
    void GabageCollect(int32_t monsterindex, csWorm* worm, float delay);
    void GabageCollect(int32_t monsterindex, csWorm* worm);
    void GabageCollect(int32_t monsterindex, eng::GameObject* obj);
    size_t RecycleCount() const;
    void Economy(eng::GameObject* /*obj*/) {}

    // Mission rows: "NAME", "CUTTYPE", "WAVECHECK" per wave.
    using csMissionrows = std::vector<std::map<std::string, std::string, std::less<>>>;
    void SetMissionInfo(int32_t missionindex, int32_t element, int32_t wavecount, int32_t battletype,
                        int32_t enemyoperator, const csMissionrows* rows, int32_t unused, bool resume);
    bool ShowBattleStart(std::string_view label, int32_t missionindex, int32_t wave, int32_t unused,
                         int32_t totalwaves, bool bosswave, int32_t enemyoperator, int32_t monsterlevel,
                         float maskscale, int32_t battletype, const std::vector<jsTimeline>* bossrows,
                         float extrahp, bool healer, int32_t healertime, std::string_view banner2);
    void ISGAMETIMING(bool value);
    void ISWAVING(bool value);
    void JUSTPAUSE(bool value);
    bool NOUINPUTKEY() const { return m_bNoinputkey; }
    void NOUINPUTKEY(bool value);
    int32_t WAVE() const { return m_iWave; }
    int32_t TOTALAP() const { return m_iTotalap; }
    bool ISMOIWAR() const;
    eng::Task CoCameraZoomOut();
    eng::Task CoWaveBossIcons(csMissionrows rows);

    // Mode set-ups.
    void SetAbyssinfo(const csTeamloadout* unused, int32_t wave, int32_t markercount, int32_t element);
    void SetPvp3on3info(int32_t side, int32_t leaguescore, const std::string& name, int32_t level,
                        int32_t unused);
    // The opponent record is read for its total experience only.
    void SetPvpsoloinfo(int64_t opponentexp, const std::string& name, int32_t leadoperatorindex);
    void SetPvpsoloinfo(int32_t, int32_t, int32_t, int32_t, int32_t) {}
    void SetTutorialInfo(int32_t unused);
    void SetTutorialCheckPoint(eng::GameObject* checkpoint, float x, float y);
    // The strikers of the first two loadouts; addpower is the commander's added power their
    // weapons and skills are built with (the owner's: the player's, or a PvP opponent's).
    void InitStriker(csHero* ship, const std::vector<const csTeamloadout*>& loadouts, int32_t unused,
                     const csOwnedequiptable* equipsA, const csOwnedshipequiptable* equipsB,
                     int32_t addpower);
    void SetEnemyOperatorSpine(int32_t operatorindex, eng::SkeletonGraphic* figure, eng::GameObject* back);
    void SetOperatorSpine(int32_t, int32_t colourindex, int32_t, int32_t);
    void StartAbyssgame() { m_bGaming = true; }
    void StartPvp3on3game() { m_bGaming = true; }
    // The average level of the team's operators; 0 for a team without any.
    static int32_t TeamAverageLevel(const csTeamloadout& team);
    static const char* LeagueName(int32_t league);

    // ---- abyss battle ----
    // The weapon range of an operator at its awaken level (0 when the tables lack it).
    static float OperatorWeaponRange(int32_t operatorindex, int32_t awaken) {
        return WeaponRange(operatorindex, awaken);
    }
    // The abyss clear screen from its template, sent "StartCompleteAbyss" with the values.
    eng::GameObject* ShowAbyssResult(csAbyssResultArgs& args);

    // What other parts of the battle fill in; the set-up calls them.
    // The result and mode HUD screens of the backgrounds.
    // The decoy display on the background (results/csMosunggameui.cpp).
    virtual void InitMosunggameui(eng::GameObject* background, csHero* decoy);

private:
    void InitCreation();
    // The creation steps that read scene references, run at the first set-up (the
    // references are bound after the component wakes).
    void BindScene();
    bool m_bScenebound = false;
    // The keys a fresh mission starts its resume snapshot with.
    void WriteResumeSnapshot();
    // The lead operator's skeleton of the lobby arrangement; with skins for the mode set-ups.
    void LeadOperator(bool withskin);
    void NewBackground(std::string_view path, eng::GameObject* root, bool rescale);
    void ModeHud(int32_t battletype, eng::GameObject* canvas);
    void HudButtons(const csTeamloadout* team, bool full);
    static float WeaponRange(int32_t operatorindex, int32_t awaken);
    eng::GameObject* NewSensor(eng::Vector3 at);
    void PlayMusic(std::string_view path);
    void ClearBossgauges();
    void DestroyChildren(eng::GameObject* parent);
    // Back under the in-game root (a scene root without one).
    void Unparent();
    // ==== end of set-up ====

    // ==== The battle step, waves, failure, hand-off, HUD buttons and AP gauge ====
    // (csGameManager_step.cpp, _wave.cpp, _life.cpp, _end.cpp, _hud.cpp, _ap.cpp)
public:
    virtual void DashComplete();
    // The hero touched a buff pickup.
    virtual void EatBuffIcon(csHero* hero, csBuffIcon* pickup);
    // Result screens and banners, and their open instances.

    void ISWARPMOVE(bool value);
    virtual void ISAUTOPILOT(bool value);

    void Start() override;
    void FixedUpdate() override;
    void UpdateStick();
    void StickDown(eng::Vector2 point);
    void StickUp();
    eng::GameObject* ShowTouchAlim(bool show);
    void OnClickedDash();
    void WarpArrived();
    void CheckWarp();
    virtual void DropWarpway();
    eng::Task CoShowStickpad();
    eng::Task CoWarpWalk(eng::Ref<eng::GameObject> zone);
    eng::Task CoTimeoverFail();

    virtual void ResetWaveTime();
    void NextWave(int32_t wave, int32_t decoyvalue, bool showonhud);
    int32_t GetCurrentMonstercount() const;
    // 0 outside missions; a battle that spawned nothing grades 3.
    int32_t GetStarCount() const;
    void SaveWaveClear(bool flag, int32_t wave, int32_t score, int32_t gold);
    eng::Task CoHideComboemblem();

    void Resurrection(const csOwnedoperators* operators, double hp, int32_t ap, const csUpgradegrid* grid,
                      bool keepplace, int32_t valuea, int32_t valueb);
    // The field as a continue leaves it: every monster but the bosses removed, and the mode told
    // which of them its timeline counted.
    void ClearForContinue();
    void MissionFail(int32_t extra, const std::string& wavefile, int32_t value, const csUpgradegrid* grid);
    // A battle whose ships cannot be built: at the next step the failure popup shows, and its OK
    // goes back to the lobby (an empty field would hold the player for ever).
    virtual void BattleNotBuilt(std::string_view why);
    bool m_bNotbuilt = false;
    void EndBattleFail();
    void EndBattleClear();

    float BattleDuration() const;
    eng::GameObject* ShowMissionResult(csWaveManager* mode, int32_t a, int32_t b, int32_t gold);
    // ---- mission start and clear flow ----
    // The mission result with its rewards (copied into the screen); the gold won goes to the total.
    eng::GameObject* ShowMissionResult(csWaveManager* mode, const csMissionresult& result);
    void ShowBattleClear(int32_t score, int32_t gold);
    // The debris war's result: the run's figures with the gold its kills brought.
    eng::GameObject* ShowDebriwarResult(int32_t gold, bool recorded);
    void ShowBossClear(int32_t score);
    eng::GameObject* ShowPvpsoloResult(csWaveManager* pvp, int32_t a, int32_t b);
    // The arena result screen from its template, sent "StartComplete3on3" with the values.
    eng::GameObject* ShowPvp3on3Result(const csPvpResultArgs& args);
    // The same arena result screen filled for a solo arena battle.
    eng::GameObject* ShowArenasoloResult(const csPvpResultArgs& args);
    // The PvP layers' opponent ships: a range sensor object and a lead operator's weapon range.
    eng::GameObject* NewShipSensor() { return NewSensor({}); }
    static float MainWeaponRange(int32_t operatorindex, int32_t awaken) {
        return WeaponRange(operatorindex, awaken);
    }
    // The decoy result: cleared, gold, the four reward tallies, wave number, finished.
    csDecoyclear* ShowDecoyResult(int32_t a, int32_t b, const csRewardtable& drops,
                                  const csRewardtable& waves, const csRewardtable& bosses,
                                  const csRewardtable& survivals, int32_t c, int32_t d);
    void ShowVictory(int32_t stars);
    csDamageCut* ShowBossDamageCut(int32_t a, bool hidebuttons, int32_t stage, const std::string& text);
    void ShowBackDamageCut(eng::Vector3 point);
    virtual void DestroyBossDamageCut();
    void ShowBossCrash();
    eng::GameObject* ShowBonuseffect(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                     const std::vector<int32_t>& c, const std::vector<bool>& d);
    eng::GameObject* ShowBonuseffect2(int32_t kind, int32_t value, const std::vector<int32_t>& list);
    void SelectCard(const jsBuffData& card, int32_t index, int32_t grade, int32_t price, bool flag);
    void ShowWaveend(int32_t, int32_t, int32_t, int32_t) {}

    virtual void ShowActivebuttonCooltime(int32_t slot);
    void OnClickedActvieskill(int32_t slot);
    void ActiveButtonFlash(int32_t slot);
    void ShowStriker(bool withlabels);
    void OnClickedShowStriker(int32_t slot);
    bool CallStriker(int32_t slot);
    eng::Task CoStrikerCooltime();
    void OnClicked2xspeed();
    // The double-speed button says whether the battle runs at double speed.
    void ShowSpeedState();
    // Double speed is on while the user's key holds 1, outside PvP (where the toggle always
    // writes it off).
    bool ISDOUBLESPEED() const;
    // What the battle's clock runs at when nothing slows or pauses it: 2 at double speed, else 1.
    float PLAYSPEED() const { return ISDOUBLESPEED() ? 2.f : 1.f; }
    // After something set the clock back to normal speed (the battle's set-up, the lobby's
    // refresh as the settings close, the end of a boss crash), a live battle at double speed goes
    // on at it; a paused or slowed clock is left alone.
    void KeepDoubleSpeed();
    // The auto-mode info button: the auto-repeat panel shows, the operator figure and the
    // right-hand HUD make way for it.
    void OnClickedShowAutomodeinfo();
    virtual void OnChatM(const CHS_CHAT_M& messages);
    // The auto-pilot's walk to the open warp zone; the striker labels' task; the PvP solo header.
    virtual void StartWarpWalk();
    virtual void StartStrikerCooltime();
    virtual void InitPvpsoloui(eng::GameObject* background, const std::string& name, int64_t exp,
                               int32_t leadoperatorindex);

    eng::Task CoEngineGauge();

private:
    eng::GameObject* PlaceOnCanvas(eng::ObjectTemplate* tmpl, bool resize = true) const;
    eng::Task CoHurtflash();
    // A confirmed death of a ship hit through HeroDamage: arrows, analytics and the mode's say.
    void HeroDeath(csHero* hero, bool copy, csCharacter* attacker);
    eng::Task CoVictory(int32_t stars);
    eng::Task CoDestroyDamagecut(eng::Ref<eng::GameObject> cut);
    eng::Task CoBossCrash();
    eng::GameObject* StickpadObject();
    void LoopEngineClip();
    void ClearGuideline();
    // The arena result screen on the canvas, handed the values by its by-name message.
    eng::GameObject* ShowArenaResult(const csPvpResultArgs& args, const char* message);
    // ==== end of the battle step, waves, failure, hand-off, HUD buttons and AP gauge ====
};
