/*
 * Builds the moving parts of a battle: projectiles, the bursts that follow them, short-lived
 * effects, and heroes with their operators' weapons and skills. InitGameManager swaps the current
 * hero for one made by CreateHero, can carry strikers over to it, and replays saved buff cards.
 * CreateHero reads the data tables, may run WarmUp to preload projectiles, and returns null when a
 * needed record is absent. Shots end up in the CreateMissile that takes an index, including those
 * CoDeadmissile fires volley by volley. Bursts and effect removal run as coroutines on this
 * manager, so they go on after the starting call has returned.
 */
#include "game/battle/csHeroManager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <span>
#include <string>

#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csKnockbackStrike.h"
#include "game/battle/csMissile.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csUnitStandins.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csUserManager.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {
// Values of ISPULL that make CreateMissile add something to the projectile: 4 adds knockback
// components, 1 adds a pull zone. Other values add nothing.
constexpr int32_t kPullKnockback = 4;
constexpr int32_t kPullZone = 1;

}  // namespace

// Effects are made on every hit: the path is built in a kept buffer.
eng::ObjectTemplate* csHeroManager::MissileTemplate(std::string_view name) {
    // The buffer is static, so each call overwrites the last path but reuses its storage. Calls
    // must therefore stay on one thread.
    static std::string path;
    path.assign("Prefabs/Missile/");
    path += name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

// Two records feed a shot: index picks the table entry with the prefab, while missile supplies
// speed, distance, damage timing and pull. The result is null when the tables, the entry, its
// prefab name or the template is absent, so callers have to check it.
csMissile* csHeroManager::CreateMissile(bool isme, csCharacter* shootcharacter, int32_t index,
                                        const jsMissile& missile, float weaponpower, float basicpower,
                                        float time, eng::Transform* parent, eng::Vector3 position,
                                        eng::Vector3 angles, const jsDeadMissile* deadmissile,
                                        int32_t rangetype, float gloveign, float longarmorign,
                                        float crasharmorign, int32_t heroattacktype, float addpower,
                                        bool ismainmissile, bool secondary,
                                        const std::vector<csWeirdtag>* arrWeirdtags) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    auto it = data->m_hashMissiles.find(index);
    if (it == data->m_hashMissiles.end() || !it->second || !it->second->PREFAB) return nullptr;
    const csShared<jsMissiledata>& md = it->second;
    eng::ObjectTemplate* tmpl = MissileTemplate(*md->PREFAB);
    if (!tmpl) return nullptr;

    eng::GameObject* o = eng::Instantiate(tmpl, nullptr);
    if (!o) return nullptr;
    // The holder is joined before the pose is set, so the position and angles given here have the
    // last word. Without a holder the projectile simply stays unparented.
    if (eng::GameObject* holder = MISSILEMANAGER()) o->SetParent(holder, true);
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(angles);
    csMissile* m = o->AddComponent<csMissile>();

    // An enraged boss shoots faster and harder, one step per rage step.
    float rage = 1.f;
    // At rage step 2 the factor is 3: a SPEED of 10 becomes 30 and a basicpower of 50 becomes 150,
    // while weaponpower goes through unscaled. The player's shots and a boss at step 0 keep the
    // factor 1.
    if (!isme && shootcharacter && shootcharacter->ISBOSS())
        if (auto* boss = dynamic_cast<csBossmonster*>(shootcharacter); boss && boss->RAGESTEP() >= 1)
            rage = static_cast<float>(boss->RAGESTEP() + 1);

    m->InitMissile(isme, shootcharacter, md, rage * missile.SPEED, missile.DIST, time, weaponpower,
                   rage * basicpower, missile.ISNDAMAGE, missile.NDAMAGETIME, parent, deadmissile, rangetype,
                   gloveign, longarmorign, crasharmorign, heroattacktype, addpower, ismainmissile,
                   missile.ISPULL, missile.PULLDATA, secondary, arrWeirdtags);

    if (missile.ISPULL == kPullKnockback) {
        if (csHero* hero = m_lpHero.get()) {
            // Each KNOCKBACKSTRIKE skill adds a component of its own, so two such skills give the
            // projectile two. Slots may be empty or hold a skill without data, hence the null
            // checks.
            for (const eng::Ref<csActiveskill>& slot : hero->ACTIVESKILL()) {
                const csActiveskill* skill = slot.get();
                if (!skill || !skill->m_Activeskill || skill->m_Activeskill->ATTACKTYPE != "KNOCKBACKSTRIKE")
                    continue;
                auto* strike = o->AddComponent<csKnockbackStrike>();
                strike->InitSpeeddown(skill->m_Activeskill->ATTACKDATA2, skill->m_Activeskill->ATTACKDATA1);
                strike->InitRotatedown(skill->m_Activeskill->ATTACKDATA2, skill->m_Activeskill->ATTACKDATA1);
            }
        }
    } else if (missile.ISPULL == kPullZone) {
        // The zone is a child of the projectile, centred on it, so it travels with it. Its radius
        // is the shot's DIST; if the pull prefab is not set, the projectile is still returned,
        // just without a zone.
        if (eng::ObjectTemplate* pull = m_pfPullmissile.get()) {
            if (eng::GameObject* zone = eng::Instantiate(pull, o)) {
                zone->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                if (auto* circle = zone->GetComponent<eng::CircleCollider2D>())
                    circle->SetRadius(missile.DIST);
            }
        }
    }
    return m;
}

csMissile* csHeroManager::CreateMissile(bool isme, csCharacter* shootcharacter, const jsMissile& missile,
                                        float weaponpower, float basicpower, float time,
                                        eng::Transform* parent, eng::Vector3 position, eng::Vector3 angles,
                                        const jsDeadMissile* deadmissile, int32_t rangetype, float gloveign,
                                        float longarmorign, float crasharmorign, int32_t heroattacktype,
                                        float addpower, bool ismainmissile, bool secondary,
                                        const std::vector<csWeirdtag>* arrWeirdtags) {
    // The shot's own UNIQINDEX serves as the table index here; everything else passes through
    // unchanged, a null result included.
    return CreateMissile(isme, shootcharacter, missile.UNIQINDEX, missile, weaponpower, basicpower, time,
                         parent, position, angles, deadmissile, rangetype, gloveign, longarmorign,
                         crasharmorign, heroattacktype, addpower, ismainmissile, secondary, arrWeirdtags);
}

void csHeroManager::CreateDeadMissile(bool isme, csCharacter* shootcharacter,
                                      const jsDeadMissile& deadmissile, float weaponpower, float basicpower,
                                      eng::Transform* parentmissile, int32_t rangetype, float gloveign,
                                      float longarmorign, float crasharmorign, int32_t heroattacktype,
                                      float addpower, bool ismainmissile, bool iscritical,
                                      const std::vector<csWeirdtag>* arrWeirdtags) {
    // The pose is copied now because the projectile may be gone by the time the burst needs it.
    // Shooter and projectile travel as Refs, which read as null once their object is destroyed,
    // and a null tag list becomes an empty one.
    if (!parentmissile) return;
    StartCoroutine(CoDeadmissile(isme, eng::Ref<csCharacter>(shootcharacter), deadmissile, weaponpower,
                                 basicpower, eng::Ref<eng::Transform>(parentmissile),
                                 parentmissile->position(), parentmissile->eulerAngles(), rangetype, gloveign,
                                 longarmorign, crasharmorign, heroattacktype, addpower, ismainmissile,
                                 iscritical, arrWeirdtags ? *arrWeirdtags : std::vector<csWeirdtag>{}));
}

// Parameters are values or Refs, not plain references, because the coroutine is suspended between
// volleys and outlives the call that started it.
eng::Task csHeroManager::CoDeadmissile(bool isme, eng::Ref<csCharacter> shootcharacter,
                                       jsDeadMissile deadmissile, float weaponpower, float basicpower,
                                       eng::Ref<eng::Transform> parentmissile, eng::Vector3 position,
                                       eng::Vector3 angles, int32_t rangetype, float gloveign,
                                       float longarmorign, float crasharmorign, int32_t heroattacktype,
                                       float addpower, bool ismainmissile, bool iscritical,
                                       std::vector<csWeirdtag> arrWeirdtags) {
    // The side is drawn once, so the whole burst leans the same way. With ANGLE 15, mode 1 turns
    // it by exactly 15 or -15 degrees, mode 2 by a random amount up to 15 to either side, and
    // other modes leave the angle alone.
    const int side = eng::Random::Range(0, 2);
    float extra = 0.f;
    if (deadmissile.ANGLEMODE == 2) {
        const float v = eng::Random::Range(0.f, deadmissile.ANGLE);
        extra = side == 1 ? v : -v;
    } else if (deadmissile.ANGLEMODE == 1) {
        extra = side == 1 ? deadmissile.ANGLE : -deadmissile.ANGLE;
    }
    // Points into the coroutine's own copy of the record, so it holds through all the waits. It is
    // what lets a follow-up shot carry a follow-up of its own.
    const jsDeadMissile* next = deadmissile.DEADMISSILE ? &*deadmissile.DEADMISSILE : nullptr;
    // The shooter is looked up again for each shot and is passed as null once it is gone. These
    // shots have no parent and are marked secondary; the critical flag is set afterwards because
    // CreateMissile has no parameter for it.
    auto fire = [&](eng::Vector3 pos, eng::Vector3 rot) {
        csMissile* m =
            CreateMissile(isme, shootcharacter.get(), deadmissile, weaponpower, basicpower, deadmissile.TIME,
                          nullptr, pos, rot, next, rangetype, gloveign, longarmorign, crasharmorign,
                          heroattacktype, addpower, ismainmissile, true, &arrWeirdtags);
        if (m) m->ISCRITICALMISSILE(iscritical);
    };

    // The turret poses are read once: the burst fires every volley from them even after the
    // projectile that started it is gone. An ended projectile is removed at the end of its frame,
    // so a burst that looked for its turrets again at each volley would never get past the first.
    struct Pose {
        eng::Vector3 position, angles;
    };
    std::vector<Pose> turrets;
    eng::Transform* start = parentmissile.get();
    // A projectile that is already gone, or has no "Axis" child, falls to the else branch and
    // fires from the pose saved by CreateDeadMissile.
    eng::Transform* axis = start ? start->Find("Axis") : nullptr;
    if (axis) {
        for (int c = 0; c < axis->childCount(); ++c) {
            eng::Transform* turret = axis->GetChild(c);
            // Only children with exactly this name fire; anything else under the axis is ignored.
            if (!turret || turret->gameObject()->name() != "Axis_Turret") continue;
            eng::Vector3 rot = turret->eulerAngles();
            rot.z += extra;
            turrets.push_back({turret->position(), rot});
        }
        // A SHOOTCOUNT of 3 with two turrets gives six projectiles, two per volley. An axis
        // without turrets fires nothing and does not fall back to the saved pose. The wait also
        // follows the last volley.
        for (int32_t i = 0; i < deadmissile.SHOOTCOUNT; ++i) {
            for (const Pose& pose : turrets) fire(pose.position, pose.angles);
            co_await eng::WaitSeconds(deadmissile.SHOOTDELTATIME);
        }
    } else {
        angles.z += extra;
        for (int32_t i = 0; i < deadmissile.SHOOTCOUNT; ++i) {
            fire(position, angles);
            co_await eng::WaitSeconds(deadmissile.SHOOTDELTATIME);
        }
    }
}

// The effect is placed first and then joined to the holder, so SetParent has to keep its world
// pose, which is what the true asks for. Null comes back when the holder or the template is
// absent.
eng::GameObject* csHeroManager::CreateEffect(std::string_view name, eng::Vector3 position, float seconds) {
    eng::GameObject* holder = m_EffectManager.get();
    if (!holder) return nullptr;
    eng::ObjectTemplate* tmpl = MissileTemplate(name);
    if (!tmpl) return nullptr;
    eng::GameObject* o = eng::Instantiate(tmpl, nullptr);
    if (!o) return nullptr;
    o->transform()->SetPosition(position);
    o->SetParent(holder, true);
    // The returned object is removed by this coroutine after the given seconds, so a caller should
    // not keep the bare pointer longer than that.
    StartCoroutine(csResourceManager::DestroyEffect(o, seconds));
    return o;
}

eng::GameObject* csHeroManager::CreateEffect(std::string_view name, std::string_view sound,
                                             eng::Vector3 position, float seconds) {
    // Without an effect holder the sound is skipped too. With one, the sound plays even when name
    // is empty, which makes a call for sound alone possible; it then returns null.
    if (!m_EffectManager.get()) return nullptr;
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) {
        std::string path = "Sound/";
        path += sound;
        sm->Explosionsound(eng::Resources::Load<eng::AudioClip>(path));
    }
    if (name.empty()) return nullptr;
    return CreateEffect(name, position, seconds);
}

// ---- the player's side ----

namespace {

// Indexed by an operator's place in the loadout. The order matters in CreateHero: slot 0 sets up
// the hull and, for a support friend, raises the AP before slot 3 gets to use it.
constexpr int32_t kSlotkinds[4] = {0, 1, 1, 2};  // weapon, passive, passive, active
constexpr int32_t kFriendAp = 999999999;         // a support friend never runs out of AP
// More saved cards than any mission can hand out means a broken snapshot.

using csSkillvalues::PartsOf;

// The result points into the given lists and is valid only as long as they are. An absent kind and
// an empty list both give null.
const jsOperatorskill* FirstSkill(const std::map<std::string, std::vector<jsOperatorskill>>& lists,
                                  std::string_view kind) {
    const auto it = lists.find(std::string(kind));
    return it != lists.end() && !it->second.empty() ? &it->second.front() : nullptr;
}

// Ends the building of a hero; CreateHero catches the exception. Being noreturn, it lets the code
// after a failed lookup use the iterator without an else branch.
[[noreturn]] void Missing(const std::string& what) { throw csTableError(what); }

}  // namespace

// Replaces the current hero, keeping its position. Strikers are taken off the old hero before it
// is destroyed and handed to the new one, and cards are replayed last, because they need a
// finished hero.
void csHeroManager::InitGameManager(int32_t spaceshipindex, int32_t spaceshiplevel,
                                    const csOwnedoperators& operators, const csTeamloadout* team,
                                    bool preview, bool warmup, const csUpgradegrid* grid, bool striker,
                                    int32_t /*unused*/, int32_t skin, bool keepstrikers) {
    // A preview leaves the shake and vibration settings as they are; otherwise both are read from
    // the preferences and are off when never saved.
    if (!preview) {
        csIngameSettingState::m_bCamerashock = eng::PlayerPrefs::GetBool("ISCAMERASHOCK", false);
        csIngameSettingState::m_bVibration = eng::PlayerPrefs::GetBool("ISVIBRATION", false);
    }
    std::array<eng::Ref<csNewstriker>, 2> kept;
    csHero* old = m_lpHero.get();
    if (keepstrikers && old) {
        // The old hero's list is emptied after the copy, so that it no longer refers to strikers
        // that are about to belong to another hero.
        kept = old->m_objStrikers;
        old->m_objStrikers = {};
    }
    eng::Vector3 position{0.f, 0.f, 0.f};
    if (old) {
        // The new hero appears where the old one stood, or at the origin if there was none.
        position = old->transform()->position();
        eng::Destroy(old->gameObject());
    }
    HERO(nullptr);  // the old hero's object lives on until the end of the frame
    // Ship index 0 means no hero at all, and a preview also stops when its first slot is empty.
    // The old hero has been removed by then.
    if (spaceshipindex == 0 || (preview && operators[0].m_iUniqindex == 0)) {
        // Kept strikers would fly on without a hero.
        for (const eng::Ref<csNewstriker>& s : kept)
            if (csNewstriker* striker = s.get()) eng::Destroy(striker->gameObject());
        return;
    }

    csUserManager* user = csUserManager::INSTANCE.get();
    csHero* hero = CreateHero(gameObject(), position.x, position.y, position.z, spaceshipindex,
                              spaceshiplevel, operators, user ? &user->m_hashMyoperators : nullptr, team,
                              preview, user ? &user->m_hashMyoperatorequips : nullptr,
                              user ? &user->m_hashMyspaceshipquips : nullptr, 1, user ? user->m_iAddhp : 0,
                              user ? user->m_iAddpower : 0, warmup, false, grid, striker, "", skin, false);
    HERO(hero);
    // Each striker returns to the slot it had and is pointed at its new parent. Empty slots are
    // skipped, so they do not overwrite what the new hero holds there. If no hero could be built,
    // the kept strikers are destroyed.
    for (size_t slot = 0; slot < kept.size(); ++slot) {
        csNewstriker* s = kept[slot].get();
        if (!s) continue;
        if (!hero) {
            eng::Destroy(s->gameObject());
            continue;
        }
        s->m_lpParenthero = hero;
        hero->m_objStrikers[slot] = s;
    }

    // Only a real battle resumes cards, and only once the game manager has a hero to give them to.
    if (!preview && csResumeSnapshot::HasBuffcards())
        if (csGameManager* gm = csGameManager::INSTANCE.get(); gm && gm->HERO())
            ReplayBuffcards(gm->HERO(), csResumeSnapshot::ReadBuffcards(), operators, grid);
    StopCoroutine("CoPreviewskill");
}

// Applies the cards in their saved order. One without a table record is still passed on, with a
// null buff.
void csHeroManager::ReplayBuffcards(csHero* hero, const std::vector<csSavedBuffcard>& cards,
                                    const csOwnedoperators& operators, const csUpgradegrid* grid) {
    if (!hero) return;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (const csSavedBuffcard& card : cards) {
        // Indexes 1 to 14 are accepted, but 12 to 14 only when DATA2 is not set. Card 11 with
        // DATA2 is replayed, card 12 with DATA2 is skipped, and card 15 is dropped either way.
        if (card.INDEX < 1 || card.INDEX > 14) continue;
        if (card.INDEX >= 12 && card.DATA2) continue;
        const jsBuffData* buff = nullptr;
        if (data)
            if (const auto it = data->m_hashBuffs.find(card.INDEX); it != data->m_hashBuffs.end())
                buff = it->second.get();
        hero->SelectCard(buff, card.TIER, card.DATA1, card.DATA2, operators, grid);
    }
}

// Loads ahead what the operators may fire at upgrade tiers 0 to 4, so the first shots need not
// load it during play. Unlike CreateHero it skips missing records without an error, as nothing
// depends on the result.
void csHeroManager::WarmUp(const csOwnedoperators& operators) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!data) return;
    // Without a game manager no projectile is preloaded, but the weapons' shoot effects below are
    // still loaded.
    const auto preload = [&](int32_t index) {
        const auto it = data->m_hashMissiles.find(index);
        if (gm && it != data->m_hashMissiles.end() && it->second) gm->PreloadMissile(*it->second);
    };
    for (const ZGS_MYOPERATOR& slot : operators) {
        const int32_t o = slot.m_iOperatorindex;
        if (o == 0) continue;
        const auto op = data->m_hashOperators.find(o);
        if (op == data->m_hashOperators.end() || !op->second) continue;
        const auto lists = op->second->AWAKENDATA.find(slot.m_iAwaken);
        if (lists == op->second->AWAKENDATA.end()) continue;
        for (const auto& [kind, list] : lists->second) {
            if (list.empty() || !list.front().SKILLTYPE) continue;
            const jsOperatorskill& k0 = list.front();
            const std::string& type = *k0.SKILLTYPE;
            if (type == "WEAPON") {
                // The weapon's index is kept in a floating-point skill field, so it is cut to a
                // whole number before the lookup: 12.0 finds weapon 12. CreateHero reads it the
                // same way.
                const auto w = data->m_hashWeapons.find(static_cast<int32_t>(std::trunc(k0.ATTACKDATA1)));
                if (w == data->m_hashWeapons.end() || !w->second) continue;
                jsWeapondata weapon = *w->second;
                for (int32_t g = 0; g <= 4; ++g) {
                    weapon = WeaponBuffupgrade(o, weapon, g);
                    // One throwaway copy is made and destroyed at once, so the effect has been
                    // instantiated before its first use in battle.
                    if (weapon.SHOOTEFFECT && !weapon.SHOOTEFFECT->empty())
                        if (eng::ObjectTemplate* fx = MissileTemplate(*weapon.SHOOTEFFECT))
                            eng::Destroy(eng::Instantiate(fx, nullptr));
                    preload(weapon.MISSILEINDEX);
                    if (weapon.DEADMISSILE && weapon.DEADMISSILE->UNIQINDEX > 0)
                        preload(weapon.DEADMISSILE->UNIQINDEX);
                }
            } else if (type == "PASSIVE") {
                // All passive skills in the list are covered because CreateHero sets up each of
                // them; for an active skill it uses only the first entry, and so does the branch
                // below.
                for (const jsOperatorskill& skill : list)
                    for (int32_t g = 0; g <= 4; ++g) {
                        const jsOperatorskill u = SkillBuffupgrade("PASSIVE", o, skill, g);
                        if (!u.MISSILETYPE) continue;
                        for (const jsAttackMissile& m : *u.MISSILETYPE) {
                            preload(m.UNIQINDEX);
                            if (m.DEADMISSILE) preload(m.DEADMISSILE->UNIQINDEX);
                        }
                    }
            } else if (type == "ACTIVE") {
                for (int32_t g = 0; g <= 4; ++g) {
                    const jsOperatorskill u = SkillBuffupgrade("ACTIVE", o, k0, g);
                    if (!u.MISSILETYPE) continue;
                    for (const jsAttackMissile& m : *u.MISSILETYPE) preload(m.UNIQINDEX);
                }
            }
        }
    }
}

// Builds a hero, or a striker when asked, in three stages: collect equipment, create the object,
// then set up each operator slot by its kind. Team, grid, equipment tables and user may be null;
// their bonuses are then left out. The caller gets null on failure and no half-built object stays
// behind.
csHero* csHeroManager::CreateHero(eng::GameObject* owner, float x, float y, float z, int32_t spaceshipindex,
                                  int32_t spaceshiplevel, const csOwnedoperators& operators,
                                  const csOwnedoperatortable* ownedoperators, const csTeamloadout* team,
                                  bool preview, const csOwnedequiptable* operatorequips,
                                  const csOwnedshipequiptable* shipequips, int32_t teamnumber, int32_t addhp,
                                  int32_t addpower, bool warmup, bool copy, const csUpgradegrid* grid,
                                  bool striker, std::string_view name, int32_t skin, bool isfriend) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) {
        eng::Debug::LogError("no tables to build a hero from");
        return nullptr;
    }
    const csUserManager* user = csUserManager::INSTANCE.get();
    const std::span<const ZGS_MYPART> parts = PartsOf(team);
    eng::GameObject* object = nullptr;
    try {
        // Equipment numbers below 1 stand for an empty place, and numbers the player's table does
        // not hold are ignored.
        csShipequips shipequiplist;
        if (team && shipequips)
            for (const int32_t number : team->m_Spaceship.m_arrEquipuniqindexes)
                if (const auto it = shipequips->find(number); number >= 1 && it != shipequips->end())
                    shipequiplist.push_back(it->second);

        csEquipeffects effects;
        csOperatorequips equiplist;
        for (size_t j = 0; j < operators.size(); ++j) {
            const ZGS_MYOPERATOR& slot = operators[j];
            if (slot.m_iOperatorindex == 0 || !operatorequips || slot.m_iEquipuniqindex < 1) continue;
            const auto it = operatorequips->find(slot.m_iEquipuniqindex);
            if (it == operatorequips->end()) continue;
            // A slot with known equipment gets a list even if that stays empty; other slots have
            // none. Only COMMON skills add effects to it.
            effects[j].emplace();
            const ZGS_MYOPERATOREQUIP& equip = it->second;
            const auto info = data->m_hashOperatorequipSkillinfo.find(equip.m_iSkillindex);
            if (info != data->m_hashOperatorequipSkillinfo.end() && info->second && info->second->SKILLTYPE &&
                *info->second->SKILLTYPE == "COMMON" && info->second->EQUIP)
                effects[j]->insert(effects[j]->end(), info->second->EQUIP->begin(),
                                   info->second->EQUIP->end());
            equiplist.push_back(equip);
        }

        const auto shipit = data->m_hashSpaceships.find(spaceshipindex);
        if (shipit == data->m_hashSpaceships.end() || !shipit->second)
            Missing(fmt::format("no spaceship record {}", spaceshipindex));
        const jsSpaceship& ship = *shipit->second;
        const auto statsit = data->m_hashSpaceshipstats.find(spaceshipindex);
        const std::vector<float>* stats = nullptr;
        if (statsit != data->m_hashSpaceshipstats.end())
            if (const auto lv = statsit->second.find(spaceshiplevel); lv != statsit->second.end())
                stats = &lv->second;
        // The size check covers the read of element 2 further down, which is the ship's base HP at
        // this level.
        if (!stats || stats->size() < 4)
            Missing(fmt::format("no stats of spaceship {} at level {}", spaceshipindex, spaceshiplevel));
        const std::string path = "Prefabs/Char/" + ship.PREFAB.value_or("");
        const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
        if (!tmpl) Missing("no hero template " + path);
        eng::Transform* holder = m_SpeceshipManager.get();
        // Held outside the try block so that the handler can destroy the object if a later table
        // lookup fails.
        object = eng::Instantiate(tmpl, holder ? holder->gameObject() : nullptr, {x, y, z});
        if (!object) Missing("the hero template " + path + " builds nothing");

        // Strikers, friends and copies skip the warm-up unless asked for it.
        if (warmup || (!grid && !copy)) WarmUp(operators);

        csHero* hero = striker ? object->AddComponent<csNewstriker>() : object->AddComponent<csHero>();
        // Passed to InitHero and InitSpaceship; element 2 is added to the HP below, so it must be
        // read after both have run.
        std::array<float, 6> extrastats{};
        hero->InitHero(team, owner, preview, teamnumber, shipequiplist, extrastats, name, copy);
        // The opponent's side of an arena is drawn and named as the opponent's.
        if (teamnumber == 2) MarkOpponentStandin(object);

        int32_t ap = ship.AP;
        // The parts' bonus is worked out from the ship's own AP and then added to it. It needs
        // both a user and a team.
        if (user && team) ap += static_cast<int32_t>(csUserManager::GetSpaceshipAp(ap, parts));

        float power = 0;
        if (team)
            power = data->GetTeamBasicPower(
                striker ? 1 : 0, parts, std::span<const ZGS_MYOPERATOR>(operators),
                std::span<const ZGS_MYSPACESHIPEQUIP>(shipequiplist), ownedoperators, addpower);
        // A support friend fights with a third of the power: 900 becomes 300. This comes before
        // the slot loop, so weapon, passive and active skills all get the reduced value.
        if (isfriend) power = power / 3;
        // A striker built with a team ignores the upgrade grid, so its operators stay at tier 0.
        const bool usegrid = grid && !(team && striker);

        for (size_t j = 0; j < operators.size(); ++j) {
            const ZGS_MYOPERATOR& slot = operators[j];
            const int32_t o = slot.m_iOperatorindex;
            if (o == 0) continue;
            const int32_t kind = kSlotkinds[j];
            const auto opit = data->m_hashOperators.find(o);
            if (opit == data->m_hashOperators.end() || !opit->second)
                Missing(fmt::format("no operator {}", o));
            // A shared copy of the pointer, not a reference into the table: the skills set up
            // below keep the operator's record alive through it.
            const std::shared_ptr<const jsOperatordata> op = opit->second;
            const auto lists = op->AWAKENDATA.find(slot.m_iAwaken);
            if (lists == op->AWAKENDATA.end())
                Missing(fmt::format("operator {} has no skills at awakening {}", o, slot.m_iAwaken));
            // The grid is read by slot and then by kind; values below 1 count as tier 0.
            const int32_t tier = usegrid && (*grid)[j][static_cast<size_t>(kind)] >= 1
                                     ? (*grid)[j][static_cast<size_t>(kind)]
                                     : 0;
            ZGS_MYOPERATOREQUIP equip{};
            if (operatorequips)
                if (const auto it = operatorequips->find(slot.m_iEquipuniqindex); it != operatorequips->end())
                    equip = it->second;

            // An operator may list several kinds of skill, but only the one matching its slot is
            // set up: a passive slot does not arm the operator's weapon.
            for (const auto& [type, list] : lists->second) {
                if (list.empty() || !list.front().SKILLTYPE) continue;
                const jsOperatorskill& k0 = list.front();
                const std::string& skilltype = *k0.SKILLTYPE;
                if (kind == 0 && skilltype == "WEAPON") {
                    const auto wit =
                        data->m_hashWeapons.find(static_cast<int32_t>(std::trunc(k0.ATTACKDATA1)));
                    if (wit == data->m_hashWeapons.end() || !wit->second)
                        Missing(fmt::format("no weapon {} of operator {}", k0.ATTACKDATA1, o));
                    std::shared_ptr<const jsWeapondata> weapon = wit->second;
                    // The upgrade yields a new record, so the shared table entry stays untouched
                    // for other heroes. At tier 0 the table's own record is used directly.
                    if (tier >= 1)
                        weapon = std::make_shared<const jsWeapondata>(WeaponBuffupgrade(o, *weapon, tier));
                    // The skill pointer shares ownership with op while pointing at k0 inside it,
                    // so no copy is needed and the skill cannot outlive its record.
                    hero->InitWeapon(power, std::shared_ptr<const jsOperatorskill>(op, &k0), weapon, op, slot,
                                     effects, equip, shipequiplist, 0, tier);
                    // The decoy's dated hull is the decoy mode's; a created hero keeps its own figure.
                    const auto shipstats = hero->InitSpaceship(
                        spaceshipindex, spaceshiplevel, team ? team->m_Spaceship.m_strRank : u"", operators,
                        effects, shipequiplist, equiplist, &extrastats, false, skin, isfriend);
                    if (!shipstats) Missing(fmt::format("spaceship {} could not be set up", spaceshipindex));
                    // The equipment effect and the parts' bonus are both worked out from base, the
                    // level's table value, and not from the running sum, so they do not compound.
                    // Flat amounts are added on top.
                    float hp = (*shipstats)[2];
                    const float base = (*stats)[2];
                    if (const jsOperatorequipSkillAct* best = csHero::BestEquipeffect(effects, "HP1.CHANGE"))
                        hp += csJsondatas::GetEquipsk8illAppltydata(*best, base, 1);
                    if (operatorequips)
                        for (const ZGS_MYOPERATOR& other : operators) {
                            if (other.m_iEquipuniqindex < 1) continue;
                            const auto it = operatorequips->find(other.m_iEquipuniqindex);
                            if (it == operatorequips->end()) continue;
                            if (const jsOperatorequipLevelinfo* info =
                                    data->GetOperatorequipLevelinfo(it->second))
                                hp += static_cast<float>(info->HP);
                        }
                    if (user && team) hp += user->GetSpaceshipTotalHp(&ship, base, parts);
                    hp += extrastats[2] + static_cast<float>(addhp);
                    // Has to happen here in slot 0, since the active skill in slot 3 takes its AP
                    // from this variable.
                    if (isfriend && !striker) ap = kFriendAp;
                    // Comes after every bonus, so a striker gets a quarter of the full sum: 1000
                    // ship HP, 150 from equipment and 50 from addhp make 1200, which leaves 300.
                    if (striker) hp = hp * 0.25f;
                    hero->InitEnergyUI(hp, weapon->TOTALBULLET, weapon->RELOADTIME);
                } else if (kind == 1 && skilltype == "PASSIVE") {
                    // Passive skills also receive the operator's weapon skill, or null if it has
                    // none, although this slot fires no weapon itself.
                    const jsOperatorskill* ws = FirstSkill(lists->second, "WEAPON");
                    const std::shared_ptr<const jsOperatorskill> weaponskill =
                        ws ? std::shared_ptr<const jsOperatorskill>(op, ws) : nullptr;
                    // Every entry in the list becomes a passive skill, each with its own upgraded
                    // copy, since the table's records are shared and const.
                    for (const jsOperatorskill& k : list)
                        hero->InitPassiveskill(
                            power, tier, weaponskill,
                            std::make_shared<const jsOperatorskill>(SkillBuffupgrade("PASSIVE", o, k, tier)),
                            op, slot, hero->ISPREVIEW(), effects, effects[j], equip, shipequiplist);
                } else if (kind == 2 && skilltype == "ACTIVE") {
                    // The call returns the AP that is left to work with, and it replaces the old
                    // value so that a later active slot would start from it.
                    ap = hero->InitActiveskill(
                        static_cast<int32_t>(j), power, tier, ap,
                        std::make_shared<const jsOperatorskill>(SkillBuffupgrade("ACTIVE", o, k0, tier)), op,
                        slot, hero->ISPREVIEW(), effects, equip, shipequiplist, parts);
                }
            }
        }
        return hero;
    } catch (const csTableError& e) {
        // Only table errors are caught here; other exceptions pass through. The object may already
        // carry a partly set-up hero, so it is destroyed whole.
        eng::Debug::LogError(fmt::format("hero of spaceship {} not created: {}", spaceshipindex, e.what()));
        if (object) eng::Destroy(object);
        return nullptr;
    }
}
