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
#include "game/data/jsUnitrecords.h"

class csMissile;

class csHeroManager : public csCollisionManager {
public:
    eng::Ref<csHero> m_lpHero;
    eng::Ref<eng::GameObject> m_EffectManager;      // parent of the effects
    eng::Ref<eng::ObjectTemplate> m_pfPullmissile;  // pull zone put on pulling shots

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
                             const std::vector<jsWeirdtag>* arrWeirdtags);
    csMissile* CreateMissile(bool isme, csCharacter* shootcharacter, const jsMissile& missile,
                             float weaponpower, float basicpower, float time, eng::Transform* parent,
                             eng::Vector3 position, eng::Vector3 angles, const jsDeadMissile* deadmissile,
                             int32_t rangetype, float gloveign, float longarmorign, float crasharmorign,
                             int32_t heroattacktype, float addpower, bool ismainmissile, bool secondary,
                             const std::vector<jsWeirdtag>* arrWeirdtags);

    // Fires the burst of a projectile that ended, from where it ended.
    void CreateDeadMissile(bool isme, csCharacter* shootcharacter, const jsDeadMissile& deadmissile,
                           float weaponpower, float basicpower, eng::Transform* parentmissile,
                           int32_t rangetype, float gloveign, float longarmorign, float crasharmorign,
                           int32_t heroattacktype, float addpower, bool ismainmissile, bool iscritical,
                           const std::vector<jsWeirdtag>* arrWeirdtags);

    eng::GameObject* CreateEffect(std::string_view name, eng::Vector3 position, float seconds);
    eng::GameObject* CreateEffect(std::string_view name, std::string_view sound, eng::Vector3 position,
                                  float seconds);

private:
    // The burst keeps its own copies: the ended projectile is gone by the next volley.
    eng::Task CoDeadmissile(bool isme, eng::Ref<csCharacter> shootcharacter, jsDeadMissile deadmissile,
                            float weaponpower, float basicpower, eng::Ref<eng::Transform> parentmissile,
                            eng::Vector3 position, eng::Vector3 angles, int32_t rangetype, float gloveign,
                            float longarmorign, float crasharmorign, int32_t heroattacktype, float addpower,
                            bool ismainmissile, bool iscritical, std::vector<jsWeirdtag> arrWeirdtags);
};
