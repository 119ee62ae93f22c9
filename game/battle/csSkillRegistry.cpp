/*
 * Maps skill keywords to factories that build the matching component on a game object. Both maps
 * live in one static object, created on first use and already filled by FillStandins, so
 * registering a keyword again replaces its entry. For a passive, the caller looks the factory up
 * and runs it with a csPassivesetup; the factory adds the component and makes its set-up call at
 * once. For an active, AddActive does both steps itself. Reset brings the maps back to the filled
 * state.
 */
#include "game/battle/csSkillRegistry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csHero.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csLandmine.h"
#include "game/battle/skills/csMoveMine.h"
#include "game/battle/skills/csMoveTurret.h"
#include "game/battle/skills/csPassiveskills.h"

namespace {

// A projectile type of the record, or none when the record has fewer.
const jsAttackMissile* Missile(const jsOperatorskill& k, size_t i) {
    // Points into the record's own list, so the result is good only while the record lives. With
    // one entry, i = 0 finds it and i = 1 gives null.
    return k.MISSILETYPE && k.MISSILETYPE->size() > i ? &(*k.MISSILETYPE)[i] : nullptr;
}

float Size(const jsOperatorskill& k) {
    const jsAttackMissile* m = Missile(k, 0);
    return m ? m->SIZE : 0.f;
}

// a / b, or 0 for a record whose divisor is 0.
float Ratio(float a, float b) { return b != 0.f ? a / b : 0.f; }

// The factory adds T to the passive object and runs `call` (its set-up) on it.
template <class T, class Call>
csPassivefactory Add(Call call) {
    return [call](const csPassivesetup& s) -> csPassiveresult {
        // Checked before the component is added, so a refused set-up leaves the object unchanged
        // and returns a null component with power 0. The hero is not checked here; a set-up call
        // that reads from it tests it itself.
        if (!s.passive || !s.skill) return {};
        T* c = s.passive->gameObject()->template AddComponent<T>();
        return {c, call(*c, s, *s.skill)};
    };
}

}  // namespace

csSkillRegistry::Tables& csSkillRegistry::Get() {
    // FillStandins takes the new tables as an argument because it runs while this static is still
    // being initialised. Going through Get() or RegisterPassive there would re-enter the
    // initialisation, which the language does not allow.
    static Tables tables = [] {
        Tables t;
        FillStandins(t);
        return t;
    }();
    return tables;
}

void csSkillRegistry::RegisterPassive(std::string keyword, csPassivefactory factory) {
    Get().passives[std::move(keyword)] = std::move(factory);
}

void csSkillRegistry::RegisterActive(std::string keyword, csActivefactory factory) {
    Get().actives[std::move(keyword)] = std::move(factory);
}

// The pointer leads into the map entry. Registering the keyword again changes the factory behind
// it, and Reset leaves it dangling, so use it at once instead of keeping it.
const csPassivefactory* csSkillRegistry::FindPassive(std::string_view keyword) {
    const auto& passives = Get().passives;
    const auto it = passives.find(keyword);
    return it == passives.end() || !it->second ? nullptr : &it->second;
}

// An unknown keyword, or one registered with an empty factory, gets a plain csActiveskill. Without
// an object nothing is added and the result is null.
csActiveskill* csSkillRegistry::AddActive(std::string_view keyword, eng::GameObject* active) {
    if (!active) return nullptr;
    const auto& actives = Get().actives;
    const auto it = actives.find(keyword);
    if (it != actives.end() && it->second) return it->second(active);
    return active->AddComponent<csActiveskill>();
}

// Clears first, so keywords that FillStandins does not write disappear too.
void csSkillRegistry::Reset() {
    Tables& t = Get();
    t.passives.clear();
    t.actives.clear();
    FillStandins(t);
}

// The set-up calls and their arguments, by keyword. Keywords that only change
// the hero's stats have no entry; the hero applies those itself.
void csSkillRegistry::FillStandins(Tables& t) {
    using S = csPassivesetup;
    using K = jsOperatorskill;
    auto& p = t.passives;
    p["MOVEMINE"] = Add<csMoveMine>([](csMoveMine& c, const S& s, const K&) {
        c.InitMovemine(s.skill, s.hero, s.passive, s.power, s.factor, nullptr);
        return 0.f;
    });
    p["BIGSTRIKEAREA"] = Add<csBigstrikearea>([](csBigstrikearea& c, const S& s, const K&) {
        c.InitBigstrikearea(s.skill, s.hero, s.passive, s.power, s.factor);
        return 0.f;
    });
    p["BODYSIGN"] = Add<csBodysign>([](csBodysign& c, const S& s, const K&) {
        c.InitBodysign(s.hero, s.skill, s.passive, s.power, s.factor);
        return 0.f;
    });
    p["LANDMINE"] = Add<csLandmine>([](csLandmine& c, const S& s, const K&) {
        c.InitLandmine(s.skill, s.hero, s.passive, s.power, s.factor, nullptr);
        return 0.f;
    });
    // The HP share is worked out once, at set-up: a total of 1000 with ATTACKDATA1 0.2 hands over
    // 200. Without a hero it is 0.
    p["MAINWEAPONUP11"] = Add<csMainweaponup>([](csMainweaponup& c, const S& s, const K& k) {
        const float hp = s.hero ? static_cast<float>(s.hero->TOTALHP() * k.ATTACKDATA1) : 0.f;
        c.InitMainweaponup(s.skill, s.passive, s.factor, 0.f, hp);
        return 0.f;
    });
    // The order of the two numbers differs by class: factor then power here, power then factor for
    // LANDMINE. Both are floats, so a swap would still compile.
    p["GATLINGGUN"] = Add<csGatlinggun>([](csGatlinggun& c, const S& s, const K&) {
        c.InitGatlinggun(s.hero, s.skill, s.passive, s.factor, s.power, nullptr);
        return 0.f;
    });
    p["INVERSEHPATTACK"] = Add<csInverseHpattack>([](csInverseHpattack& c, const S& s, const K&) {
        c.InitInverseHpattack(s.hero, s.skill, s.passive, s.factor, s.f1);
        return 0.f;
    });
    p["RELOADBUFF"] = Add<csReloadbuff>([](csReloadbuff& c, const S& s, const K&) {
        c.InitReloadbuff(s.hero, s.skill, s.passive, s.f1, s.factor, s.bonused);
        return 0.f;
    });
    p["GREENMUSHROOM"] = Add<csGreenmushroom>([](csGreenmushroom& c, const S& s, const K&) {
        c.InitGreenmushroom(s.skill, s.passive, s.hpfactor, nullptr);
        return 0.f;
    });
    // The one entry that reports a power back. PASSIVEPLUSPOWER is read after the set-up call,
    // which receives the values it is given. The bonus is rounded up: weapon power 105 with
    // ATTACKDATA1 0.1 gives 10.5, so 11.
    p["PASSIVEPLUS"] = Add<csPassiveplus>([](csPassiveplus& c, const S& s, const K& k) {
        const float bonus = s.hero ? std::ceil(s.hero->WEAPONPOWER() * k.ATTACKDATA1) : 0.f;
        c.InitPassiveplus(s.hero, s.skill, s.passive, s.power, s.factor, bonus);
        return c.PASSIVEPLUSPOWER();
    });
    p["ADDMAINWEAPON"] = Add<csAddweapon>([](csAddweapon& c, const S& s, const K&) {
        c.InitAddweapon(s.hero, s.skill, s.passive, s.factor, s.power, nullptr);
        return 0.f;
    });
    // Two keywords get a copy of this factory each, so registering over one leaves the other as it
    // is.
    const auto mainstun = Add<csMainstun>([](csMainstun& c, const S& s, const K&) {
        c.InitMainstun(s.skill, s.passive, s.factor, s.power, nullptr);
        return 0.f;
    });
    p["ADDITIONALDAMAGE"] = mainstun;
    p["MAINSTUN"] = mainstun;
    // The level is turned into a ratio: level 30 with ATTACKDATA2 10 gives 3, and a divisor of 0
    // gives 0.
    p["RELOADWEAPON"] = Add<csReloadweapon>([](csReloadweapon& c, const S& s, const K& k) {
        const float weaponpower = s.hero ? s.hero->WEAPONPOWER() : 0.f;
        c.InitAddweapon(s.hero, s.skill, s.passive, s.factor, s.bonused,
                        Ratio(static_cast<float>(s.level), k.ATTACKDATA2), weaponpower, nullptr);
        return 0.f;
    });
    p["KILLTOHP"] = Add<csKilltoHp>([](csKilltoHp& c, const S& s, const K&) {
        c.InitKilltoHp(s.hero, s.skill, s.passive, s.power, s.factor, nullptr);
        return 0.f;
    });
    p["CIRCLEKNIFE"] = Add<csCircleknife>([](csCircleknife& c, const S& s, const K&) {
        c.InitCircleknife(s.skill, s.hero, s.factor, s.power, s.speedfactor, 0.f, nullptr, true, 0);
        return 0.f;
    });
    p["ANGLESPECIAL"] = Add<csAnglespcieal>([](csAnglespcieal& c, const S& s, const K& k) {
        c.InitAnglespecial(s.skill, s.passive, s.criticalfactor + Size(k), nullptr);
        return 0.f;
    });
    p["COMBOPOWER"] = Add<csCombopower>([](csCombopower& c, const S& s, const K&) {
        c.InitCombopower(s.hero, s.skill, s.passive, s.factor, s.f1, nullptr);
        return 0.f;
    });
    p["AUTORECOVERY"] = Add<csAutoRecover>([](csAutoRecover& c, const S& s, const K& k) {
        // Each of SHOOTCOUNT heals: the skill's share, at most DIST of the total HP.
        float heal = 0.f;
        if (const jsAttackMissile* m = Missile(k, 0); m && m->SHOOTCOUNT > 0 && s.hero) {
            const float count = static_cast<float>(m->SHOOTCOUNT);
            // Only the first term is rounded up. With hpfactor 0.5, bonused 100 and 3 heals, the
            // share is 50 / 3, so 17; with 1000 total HP and DIST 0.04 the limit is 40 / 3, about
            // 13.3, and that smaller value is used.
            heal = std::min(std::ceil(s.hpfactor * s.bonused / count),
                            static_cast<float>(s.hero->TOTALHP()) * m->DIST / count);
        }
        c.InitAutoRecover(s.hero, s.skill, s.passive, heal, nullptr);
        return 0.f;
    });
    p["CRITICALDICE"] = Add<csCriticaldice>([](csCriticaldice& c, const S& s, const K& k) {
        c.InitCriticaldice(s.skill, s.passive, s.criticalfactor + Size(k), s.f1);
        return 0.f;
    });
    p["GUIDEDMISSILE"] = Add<csGuidedmissile>([](csGuidedmissile& c, const S& s, const K&) {
        c.InitGuidedmissile(s.skill, s.hero, s.passive, s.power, s.factor, s.preview, true, 0.f, nullptr);
        return 0.f;
    });
    p["TURRET"] = Add<csMoveTurret>([](csMoveTurret& c, const S& s, const K&) {
        c.InitMoveturret(s.skill, s.hero, s.passive, s.power, s.factor, nullptr);
        return 0.f;
    });
    p["KILLPLUSATTACK"] = Add<csKillplusattack>([](csKillplusattack& c, const S& s, const K&) {
        c.InitKillplusattack(s.skill, s.passive, s.factor, s.f1);
        return 0.f;
    });
    p["MAINWEAPONUP21"] = Add<csMainweaponup21>([](csMainweaponup21& c, const S& s, const K&) {
        c.InitMainweaponup(s.hero, s.skill, s.passive, s.factor, s.f1);
        return 0.f;
    });
    p["ACTIVEPOWERUP"] = Add<csActivepowerUp>([](csActivepowerUp& c, const S& s, const K&) {
        c.InitActivepowerUp(s.skill, s.passive, s.factor, s.f1);
        return 0.f;
    });
    p["DISTCRITICAL"] = Add<csDistcritical>([](csDistcritical& c, const S& s, const K&) {
        c.InitDistcritical(s.skill, s.passive, s.factor, s.power);
        return 0.f;
    });
    // Two projectile types are read: the first caps the rate and the second gives the count. A
    // speedfactor of 3 with PULLDATA 2 gives a rate of 2. Without a first type the cap is 0;
    // without a second the count is 0.
    p["CIRCLESHIELD"] = Add<csCircleshield>([](csCircleshield& c, const S& s, const K& k) {
        const jsAttackMissile* first = Missile(k, 0);
        const jsAttackMissile* second = Missile(k, 1);
        const float rate = std::min(s.speedfactor, first ? first->PULLDATA : 0.f);
        c.InitCircleshield(s.skill, s.hero, second ? second->SHOOTCOUNT : 0, rate, nullptr);
        return 0.f;
    });
    p["RELAUNCH"] = Add<csRelaunch>([](csRelaunch& c, const S& s, const K&) {
        c.InitRelaunch(s.skill, s.passive, s.factor, s.power, nullptr);
        return 0.f;
    });
    p["SPLASH"] = Add<csSplash>([](csSplash& c, const S& s, const K&) {
        c.InitSplash(s.skill, s.hero, s.passive, s.power, s.factor);
        return 0.f;
    });

    // Every active keyword is one slot component that runs the keyword's task.
    for (const std::string_view keyword : csActiveskill::Keywords())
        t.actives[std::string(keyword)] = [](eng::GameObject* active) {
            // The factory captures nothing, so the component is not told its keyword here.
            return active->AddComponent<csActiveskill>();
        };
}
