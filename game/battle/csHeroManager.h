#pragma once
// The hero manager: builds the player's ships, and is the factory of most
// projectiles and of the short-lived effects. The ship set-up
// (InitGameManager, CreateHero) comes later.
#include <cstdint>
#include <string_view>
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

class csMissile;

class csHeroManager : public csCollisionManager {
public:
    eng::Ref<csHero> m_lpHero;
    eng::Ref<eng::GameObject> m_EffectManager;      // parent of the effects
    eng::Ref<eng::ObjectTemplate> m_pfPullmissile;  // pull zone put on pulling shots

    virtual csCharacter* GetEnemy() { return nullptr; }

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
    // The burst keeps its own copies: the ended projectile is gone by the next volley.
    eng::Task CoDeadmissile(bool isme, eng::Ref<csCharacter> shootcharacter, jsDeadMissile deadmissile,
                            float weaponpower, float basicpower, eng::Ref<eng::Transform> parentmissile,
                            eng::Vector3 position, eng::Vector3 angles, int32_t rangetype, float gloveign,
                            float longarmorign, float crasharmorign, int32_t heroattacktype, float addpower,
                            bool ismainmissile, bool iscritical, std::vector<csWeirdtag> arrWeirdtags);
};
