#pragma once
// The hero manager: builds the player's side of a battle (the hero ship, and
// through CreateHero the strikers, a support friend and opponents), and is the
// factory of most projectiles and of the short-lived effects.
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csTeamloadout.h"

class csMissile;

// The player's owned records by number, as the user state keeps them.
using csOwnedoperatortable = std::unordered_map<int32_t, ZGS_MYOPERATOR>;
using csOwnedequiptable = std::unordered_map<int32_t, ZGS_MYOPERATOREQUIP>;
using csOwnedshipequiptable = std::unordered_map<int32_t, ZGS_MYSPACESHIPEQUIP>;

class csHeroManager : public csCollisionManager {
public:
    eng::Ref<eng::GameObject> m_EffectManager;      // parent of the effects
    eng::Ref<eng::ObjectTemplate> m_pfPullmissile;  // pull zone put on pulling shots
    eng::Ref<eng::Transform> m_SpeceshipManager;    // parent of the hero ship
    eng::Ref<csHero> m_lpHero;

    csHero* HERO() const { return m_lpHero.get(); }
    void HERO(csHero* hero) {
        m_lpHero = hero;
        m_lpOne = hero;
    }

    // Throws away the previous hero, builds the hero ship of the fleet team and, on a
    // resumed mission, applies again the bonus cards chosen before.
    virtual void InitGameManager(int32_t spaceshipindex, int32_t spaceshiplevel,
                                 const csOwnedoperators& operators, const csTeamloadout* team, bool preview,
                                 bool warmup, const csUpgradegrid* grid, bool striker, int32_t unused,
                                 int32_t skin, bool keepstrikers);
    virtual csCharacter* GetEnemy() { return nullptr; }

    // A new hero (a csNewstriker for a striker) under m_SpeceshipManager; none, with an error
    // logged, when the tables lack a record its set-up needs or the ship has no template.
    csHero* CreateHero(eng::GameObject* owner, float x, float y, float z, int32_t spaceshipindex,
                       int32_t spaceshiplevel, const csOwnedoperators& operators,
                       const csOwnedoperatortable* ownedoperators, const csTeamloadout* team, bool preview,
                       const csOwnedequiptable* operatorequips, const csOwnedshipequiptable* shipequips,
                       int32_t teamnumber, int32_t addhp, int32_t addpower, bool warmup, bool copy,
                       const csUpgradegrid* grid, bool striker, std::string_view name, int32_t skin,
                       bool isfriend);

    // The saved cards in order, through the hero's SelectCard. Cards of kinds 12 to 14 whose
    // DATA2 is set are skipped: the upgrade grid already holds them.
    static void ReplayBuffcards(csHero* hero, const std::vector<csSavedBuffcard>& cards,
                                const csOwnedoperators& operators, const csUpgradegrid* grid);

    // Parent of the live projectiles; the battle manager holds it.
    virtual eng::GameObject* MISSILEMANAGER() const { return nullptr; }

    // Up to `count` nearest enemies of the seeker, nearest first; the battle
    // manager answers it, a plain hero manager has none.
    virtual std::vector<eng::Ref<csCharacter>> GetCloseEnemies(csCharacter* /*seeker*/, int32_t /*count*/,
                                                               float /*maximum*/) {
        return {};
    }

    // None when the index has no look record or its template is missing.
    csMissile* CreateMissile(bool isme, csCharacter* shootcharacter, int32_t index, const jsMissile& missile,
                             float weaponpower, float basicpower, float time, eng::Transform* parent,
                             eng::Vector3 position, eng::Vector3 angles, const jsDeadMissile* deadmissile,
                             int32_t rangetype, float gloveign, float longarmorign, float crasharmorign,
                             int32_t heroattacktype, float addpower, bool ismainmissile, bool secondary,
                             const std::vector<csWeirdtag>* arrWeirdtags);
    csMissile* CreateMissile(bool isme, csCharacter* shootcharacter, const jsMissile& missile,
                             float weaponpower, float basicpower, float time, eng::Transform* parent,
                             eng::Vector3 position, eng::Vector3 angles, const jsDeadMissile* deadmissile,
                             int32_t rangetype, float gloveign, float longarmorign, float crasharmorign,
                             int32_t heroattacktype, float addpower, bool ismainmissile, bool secondary,
                             const std::vector<csWeirdtag>* arrWeirdtags);

    // Fires the burst of a projectile that ended, from where it ended.
    void CreateDeadMissile(bool isme, csCharacter* shootcharacter, const jsDeadMissile& deadmissile,
                           float weaponpower, float basicpower, eng::Transform* parentmissile,
                           int32_t rangetype, float gloveign, float longarmorign, float crasharmorign,
                           int32_t heroattacktype, float addpower, bool ismainmissile, bool iscritical,
                           const std::vector<csWeirdtag>* arrWeirdtags);

    // The template "Prefabs/Missile/" + name of a projectile or effect, or none.
    static eng::ObjectTemplate* MissileTemplate(std::string_view name);
    eng::GameObject* CreateEffect(std::string_view name, eng::Vector3 position, float seconds);
    eng::GameObject* CreateEffect(std::string_view name, std::string_view sound, eng::Vector3 position,
                                  float seconds);

    // Private copies of a weapon or skill record with the first n steps of the
    // bonus-card upgrade table applied; the table and the given record stay
    // as they are. kind is "PASSIVE" or "ACTIVE".
    static jsWeapondata WeaponBuffupgrade(int32_t operatorIndex, const jsWeapondata& weapon, int32_t n);
    static jsOperatorskill SkillBuffupgrade(std::string_view kind, int32_t operatorIndex,
                                            const jsOperatorskill& skill, int32_t n);

private:
    // Loads what the team's weapons and skills shoot at every upgrade step, before the battle.
    void WarmUp(const csOwnedoperators& operators);

    // The burst keeps its own copies: the ended projectile is gone by the next volley.
    eng::Task CoDeadmissile(bool isme, eng::Ref<csCharacter> shootcharacter, jsDeadMissile deadmissile,
                            float weaponpower, float basicpower, eng::Ref<eng::Transform> parentmissile,
                            eng::Vector3 position, eng::Vector3 angles, int32_t rangetype, float gloveign,
                            float longarmorign, float crasharmorign, int32_t heroattacktype, float addpower,
                            bool ismainmissile, bool iscritical, std::vector<csWeirdtag> arrWeirdtags);

    // ==== The preview stage (csHeroManager_preview.cpp) ====
public:
    // Puts the hero built in preview mode on the stage at that height (the screens pass -1)
    // and has it fire its active skill now and then; only logs without a hero.
    virtual void StartPreview(float height);
    // Ends the preview: the skill task stops, the stage's projectiles and the hero go.
    // Always true; without a hero nothing changes.
    virtual bool StopPreview();

private:
    // The first skill 2.5 seconds after the start, then every 15 while the hero lives.
    eng::Task CoPreviewskill();
    // ==== end of the preview stage ====
};
