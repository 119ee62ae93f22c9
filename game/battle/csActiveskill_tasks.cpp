// The keyword tasks of the active skills: each runs from the firing to its
// last step, takes back every change it made to the hero, and ends with the
// slot marked inactive.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csAddHp.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csCircleknife.h"
#include "game/battle/skills/csCollisionmagnet.h"
#include "game/battle/skills/csHomeground.h"
#include "game/battle/skills/csInsect.h"
#include "game/battle/skills/csKnockback.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/battle/skills/csTurret.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"

namespace {

using csSkillvalues::ATTACK_SKILL;

constexpr bool kUnitscale = true;  // the effect is set to scale 1 under its parent

csGameManager* GM() { return csGameManager::INSTANCE.get(); }

// A float count or index as an int; a value that is no finite number counts 0.
int32_t ToInt(float v) {
    // Casting a NaN, an infinity or a number beyond the int range is undefined, so the first two
    // give 0 and the rest are clamped. 2147483520 is the largest float below 2^31: 3e9 becomes
    // that value, and -2.7 becomes -2.
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.f, 2147483520.f));
}

std::shared_ptr<const jsMissiledata> Missiledata(int32_t index) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    // An absent table and an unknown index both give null, so callers test the result before they
    // read PREANI or PREFAB.
    const auto it = data->m_hashMissiles.find(index);
    return it == data->m_hashMissiles.end() ? nullptr : it->second;
}

bool Empty(const jsText& s) { return !s || s->empty(); }

// For each name of the comma-separated list, in list order, every direct
// child of `parent` with that name, in child order.
template <class Fn>
void ForEachMatching(eng::Transform* parent, std::string_view list, Fn fn) {
    // The list is cut at the commas and nothing else: "A, B" looks for "A" and " B". An empty list
    // still makes one pass, with an empty name. childCount() is read again on every turn, so a
    // child that `fn` adds under `parent` is visited too.
    if (!parent) return;
    while (true) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (int i = 0; i < parent->childCount(); ++i)
            if (eng::Transform* c = parent->GetChild(i); c && c->gameObject()->name() == name) fn(c);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

// The result points into the row itself and is valid only as long as the row is.
const jsDeadMissile* Dead(const jsAttackMissile& m) { return m.DEADMISSILE ? &*m.DEADMISSILE : nullptr; }

void Afterimage(csHero* hero, bool on) {
    if (eng::Component* trail = hero->m_Ghost.get()) trail->SetEnabled(on);
}

}  // namespace

// Plays the missile's PREANI once for each muzzle child that matches AXISNAME. The matches merely
// set the number: each effect sits on `at`, not on the muzzle, so "L,R" with one child each gives
// two effects in the same place. Without `angles` the effects keep the rotation of `at`.
void csActiveskill::LeadIn(const jsAttackMissile& mt0, eng::Transform* at, const eng::Vector3* angles) {
    const std::shared_ptr<const jsMissiledata> data = Missiledata(mt0.UNIQINDEX);
    if (!data || Empty(data->PREANI) || !Template(*data->PREANI)) return;
    ForEachMatching(transform(), Text(mt0.AXISNAME), [&](eng::Transform*) {
        if (eng::GameObject* fx = Effect(std::string_view(*data->PREANI), at, data->PRETIME); fx && angles)
            fx->transform()->SetEulerAngles(*angles);
    });
}

// Puts an effect under `at`, with its position and rotation. A negative time sets no timer, and
// the caller then has to keep the result and destroy it, as the tasks do with their auras. A
// missing template or a null `at` gives null, so callers can pass an empty name.
eng::GameObject* csActiveskill::Effect(std::string_view name, eng::Transform* at, float seconds,
                                       bool unitscale) {
    eng::ObjectTemplate* t = Template(name);
    if (!t || !at) return nullptr;
    eng::GameObject* fx = eng::Instantiate(t, at->gameObject(), at->position(), at->rotation());
    if (!fx) return nullptr;
    // Other effects keep the scale their template gives them.
    if (unitscale) fx->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (seconds >= 0.f) csResourceManager::DestroyEffect2(fx, seconds);
    return fx;
}

// Fills a shot with the row's TIME, the place and angles of `from`, and the skill's present power
// values, so that a task need only change what differs. `from` must not be null. The index and the
// dead missile keep the defaults of Shot.
csActiveskill::Shot csActiveskill::ShotFrom(const jsAttackMissile& m, eng::Transform* from) const {
    Shot s;
    s.missile = &m;
    s.from = from;
    s.position = from->position();
    s.angles = from->eulerAngles();
    s.time = m.TIME;
    s.coefficient = m_fCoefficient;
    s.power = m_fPower;
    s.addpower = m_fAddpower;
    return s;
}

// Turns a Shot into a missile of the owner, adding the range type and armour flags of the skill
// row. The result is null without a game manager, a skill or a row, so test it before use.
csMissile* csActiveskill::Fire(const Shot& s) {
    csGameManager* gm = GM();
    const jsOperatorskill* k = m_Activeskill.get();
    if (!gm || !k || !s.missile) return nullptr;
    // A negative index means the row's own UNIQINDEX; 0 and above replace it, as the tasks with an
    // index from the equipment do.
    const int32_t index = s.index >= 0 ? s.index : s.missile->UNIQINDEX;
    return gm->CreateMissile(true, m_lpOwner.get(), index, *s.missile, s.coefficient, s.power, s.time, s.from,
                             s.position, s.angles, s.dead, k->RANGETYPE, k->GLOVEIGNORE, k->LONGARMORIGNORE,
                             k->CRASHARMORIGNORE, ATTACK_SKILL, s.addpower, false, false, nullptr);
}

// ---- HPMISSILE ----

eng::Task csActiveskill::CoHpmissile() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    // The row's SHOOTCOUNT is the base that the equipment adds to. A result of 0 or less fires
    // nothing, and the slot goes inactive at once.
    const int32_t shots = csSkillvalues::AddCount(ActList(), "MISSILETYPE[0].SHOOTCOUNT", mt0->SHOOTCOUNT);
    ISACTIVATE(true);
    for (int32_t i = 0; i < shots; ++i) {
        Effect(Text(k->ATTACKDATA3), transform(), 1.f);
        Fire(ShotFrom(*mt0, transform()));
        // The wait also follows the last shot, so three shots 0.5 seconds apart keep the slot
        // active for 1.5 seconds.
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    Inactive();
}

// ---- BODYATTACK ----

eng::Task csActiveskill::CoBodyattack() {
    // Runs in three stages: mark the nearest enemies one by one, wait out the rest of TIME, then
    // ram them in turn. After a ram the slot is not marked inactive here but by
    // CoBodyattackReturn, which this task starts and does not wait for.
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    eng::Ref<csHero> hero = m_lpOwner;
    csGameManager* gm = GM();
    // The aura has no timer; it is destroyed near the end of the task, on the path with targets
    // and on the one without.
    eng::Ref<eng::GameObject> aura = Effect(Text(k->ATTACKDATA3), transform(), -1.f, kUnitscale);
    const float n = Act("LOCKON2.CHANGE", k->ATTACKDATA2);
    std::vector<eng::Ref<csCharacter>> targets;
    if (gm && hero) targets = gm->GetCloseEnemies(hero.get(), ToInt(n), mt0->DIST);
    float remaining = mt0->TIME;
    // TIME is shared out over the number of targets asked for, not the number found. With TIME 2
    // and n 4 each mark takes 0.5 seconds; if three enemies are found, the marks take 1.5 and 0.5
    // remains. An n below 1 gives a step of 0 and avoids the division.
    const float step = ToInt(n) > 0 ? mt0->TIME / n : 0.f;
    for (const eng::Ref<csCharacter>& t : targets) {
        // A target can vanish while the others are being marked. It then gets no mark and uses up
        // none of the time.
        csCharacter* unit = t.get();
        if (!unit) continue;
        if (eng::ObjectTemplate* mark = Template(Text(mt0->AXISNAME)))
            if (eng::GameObject* m = eng::Instantiate(mark, unit->gameObject(), unit->transform()->position(),
                                                      unit->transform()->rotation()))
                m->transform()->SetLocalScale({1.f, 1.f, 1.f});
        remaining -= step;
        co_await eng::WaitSeconds(step);
    }
    co_await eng::WaitSeconds(std::max(0.f, remaining));
    // From here the list is a member: the ram loop calls NextBodyAttack() and runs until this list
    // is empty.
    m_arrBodytargets = std::move(targets);
    if (m_arrBodytargets.empty() || !hero) {
        co_await eng::WaitSeconds(remaining);
        Inactive();
    } else {
        // Matched by RollbackRange() after the loop; keep the two together.
        if (gm) gm->ZeroRange(hero.get());
        // The old value is read before the ram's speed replaces it. It is handed to the return
        // task rather than restored here, because the flight home still uses the ram's speed.
        const float speedup = hero->SPEEDUP();
        hero->SPEEDUP(mt0->SPEED);
        // The ram flies free of a manual-pickup hold; the hold it found is put back after it
        // (setting it for good would leave every later drop waiting on the ground).
        const bool hold = hero->m_bHold;
        hero->m_bHold = false;
        ISACTIVATE(true);
        m_bBodyattack = true;
        Afterimage(hero.get(), true);
        hero->TARGETMONSTER(m_arrBodytargets.front().get());
        // Each frame looks at the present target: one that is lost or dead is passed over, one
        // within 1 unit is hit, and one farther off is left for the next frame.
        while (!m_arrBodytargets.empty() && hero) {
            csCharacter* target = hero->TARGETMONSTER();
            if (!target || target->DEAD()) {
                NextBodyAttack(false);
            } else if ((hero->transform()->position() - target->transform()->position()).magnitude() < 1.f) {
                // `target` was read before this call, so the damage below goes to the unit just
                // rammed, whichever target the hero has afterwards.
                NextBodyAttack(true);
                target->Damage(9, hero->transform(), hero.get(), ACTIVEPOWER(), true, 0.f, 0.f, 0.f, false,
                               ATTACK_SKILL, false);
            }
            // Leaves before the frame's wait, so the flight home starts in the same frame in which
            // the last target is dealt with.
            if (m_arrBodytargets.empty()) break;
            co_await eng::NextFrame();
        }
        StartCoroutine(CoBodyattackReturn(k->ATTACKDATA1, speedup), "CoBodyattackReturn");
        if (gm && hero) gm->RollbackRange(hero.get());
        if (hero) hero->m_bHold = hold;
    }
    if (eng::GameObject* a = aura.get()) eng::Destroy(a);
    if (hero) hero->ActiveInvincible(k->ATTACKDATA1, Text(mt0->ATTACKANINAME), true);
}

// Flies the hero in a straight line to the middle of the camera's view, gives back the autopilot,
// the stick and `speedup`, then waits `wait` seconds before the slot goes inactive. During a warp
// move, or without a hero, the flight is left out but the steps after it still run.
eng::Task csActiveskill::CoBodyattackReturn(float wait, float speedup) {
    eng::Ref<csHero> hero = m_lpOwner;
    csGameManager* gm = GM();
    // Read before the autopilot is switched off below, since three later steps need the old value:
    // the copy in m_Herochange, the reset after the flight and the last CheckWarp().
    const bool autopilot = gm && gm->ISAUTOPILOT();
    if (hero && !(gm && gm->ISWARPMOVE())) {
        if (gm) {
            gm->m_bAutopilot = false;
            gm->NOUINPUTKEY(true);  // the flight home is scripted: the stick waits
            m_Herochange.homing = true;
            m_Herochange.autopilot = autopilot;
        }
        hero->EndMov(true);
        hero->TARGETMONSTER(nullptr);
        // Home starts as the hero's own place, so without a main camera the distance is 0 and
        // there is nothing to fly.
        eng::Vector3 home = hero->transform()->position();
        if (eng::Camera* cam = eng::Camera::main()) {
            home = cam->transform()->position();
            // CAMERAX() is taken off the camera's x: a camera at 12 with an offset of 2 gives home
            // at 10. z is set to 0 so that the hero does not take over the camera's depth.
            home.x -= gm ? gm->CAMERAX() : 0.f;
            home.z = 0.f;
        }
        // Slowing and speeding up are shares of the base speed. With speed 10, SPEEDDOWN 0.2 and
        // SPEEDUP 0.5 the hero covers 10 - 2 + 5 = 13 units a second, or 0.26 in a frame of 0.02
        // seconds. The result is held at 0 or more, and 0 skips the loop, which could not arrive.
        const float s = hero->SPEED();
        const float step =
            std::max(0.f, s - s * hero->SPEEDDOWN() + s * hero->SPEEDUP()) * eng::Time::deltaTime;
        float last = (home - hero->transform()->position()).magnitude();
        while (hero && step > 0.f) {
            const eng::Vector3 pos = hero->transform()->position();
            const float d = (home - pos).magnitude();
            // Stops when home is within one step, or when the hero is farther away than a frame
            // ago, as after being pushed. Without the second test a hero held off from home could
            // keep the stick locked. Either way the hero is then set exactly on home.
            if (d > last || d <= step) break;
            last = d;
            hero->transform()->SetPosition(pos + (home - pos).normalized() * step);
            co_await eng::NextFrame();
        }
        if (hero) hero->transform()->SetPosition(home);
        gm = GM();  // looked up again: frames have passed
        if (gm) gm->m_bAutopilot = autopilot;
    }
    // Outside the flight's branch, so the stick is released also when the flight was left out.
    if (gm) gm->NOUINPUTKEY(false);
    m_Herochange.homing = false;
    if (hero) {
        hero->SPEEDUP(speedup);
        Afterimage(hero.get(), false);
    }
    // Cleared before the wait: the ram is over while the slot stays active for `wait` seconds
    // more.
    m_bBodyattack = false;
    co_await eng::WaitSeconds(wait);
    Inactive();
    // Comes after Inactive(), and only if the autopilot was on when this task began.
    if (autopilot)
        if (csGameManager* now = GM()) now->CheckWarp();
}

// ---- HOMEGROUND ----

eng::Task csActiveskill::CoHomeground() {
    const auto k = m_Activeskill;
    // Comes before the row is tested, so what an earlier use left standing goes even if this one
    // ends at once.
    Destroyspawned();
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    if (eng::ObjectTemplate* t = Template(Text(mt0->AXISNAME))) {
        if (eng::GameObject* o =
                eng::Instantiate(t, nullptr, transform()->position(), transform()->rotation())) {
            o->transform()->SetLocalScale({1.f, 1.f, 1.f});
            m_objSpawned = o;
            auto* field = o->AddComponent<csHomeground>();
            // DIST serves as a factor on the base power here, not as a distance: 105 times 0.1 is
            // 10.5, rounded up to 11.
            field->InitHomeground(k, m_lpOwner.get(), Act("MISSILETYPE[0].POWER", mt0->POWER),
                                  std::ceil(m_fBasepower * mt0->DIST));
            m_lpHomeground = field;
        }
    }
    ISACTIVATE(true);
    // The slot stays active for the whole duration even when no field could be made.
    co_await eng::WaitSeconds(m_fDuration);
    // The field may have gone by itself during the wait; the reference is then empty and nothing
    // is destroyed.
    if (csHomeground* field = m_lpHomeground.get()) eng::Destroy(field->gameObject());
    Inactive();
}

// ---- TENGENTOPPA ----

eng::Task csActiveskill::CoTengentoppa() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    // The second row is optional and holds the numbers for the extra damage and the healing.
    const jsAttackMissile* mt1 = MT(1);
    const float a = Act("RESISTANCE1.CHANGE", k->ATTACKDATA1);
    const float r = Act("GLOVE2.CHANGE", k->ATTACKDATA2);
    // Reset before the lead-in and read after it, so the strike counts just what is absorbed
    // during ANISTARTTIME.
    m_fAbsorbed = 0;
    ISACTIVATE(true);
    // ChangeHero() takes the resistance in third place and the glove value in fifth. RestoreHero()
    // has to follow on the way out.
    ChangeHero(0, 0, a, 0, r);
    LeadIn(*mt0, transform(), nullptr);
    co_await eng::WaitSeconds(mt0->ANISTARTTIME);
    // Without a second row the strike adds nothing and heals nothing.
    const float extra = mt1 ? std::min(mt1->SIZE * m_fPower, m_fAbsorbed * mt1->POWER) : 0.f;
    // The extra power is what was absorbed times the second row's POWER, capped at its SIZE times
    // the skill's power. With SIZE 2 and power 100 the cap is 200, so 500 absorbed at 0.5 gives
    // 200 and not 250. Each matching muzzle fires one full shot from the ship's own place.
    ForEachMatching(transform(), Text(mt0->AXISNAME), [&](eng::Transform*) {
        Shot s = ShotFrom(*mt0, transform());
        s.addpower = extra + m_fAddpower;
        Fire(s);
    });
    // The second row's SPEED is a share of the total hit points: 0.1 of 2000 heals 200.
    if (hero && mt1) hero->Heal(static_cast<float>(hero->TOTALHP()) * mt1->SPEED);
    co_await eng::WaitSeconds(mt0->TIME);
    RestoreHero();
    Inactive();
}

// ---- BEAMPANNEL ----

eng::Task csActiveskill::CoBeampannel() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    csGameManager* gm = GM();
    eng::Ref<eng::GameObject> aura = Effect(Text(k->ATTACKDATA3), transform(), -1.f);
    // The ship can be lost in this time, hence the new test of hero below.
    co_await eng::WaitSeconds(0.6f);
    eng::Ref<csMissile> beam;
    eng::Ref<csCharacter> target;
    if (hero) {
        Shot s = ShotFrom(*mt0, transform());
        // The beam lives for the skill's duration instead of the row's TIME, the same span the
        // loop below counts down.
        s.time = m_fDuration;
        beam = Fire(s);
        target = hero->TARGETMONSTER();
        // Without a target of its own the hero takes the nearest enemy; the distance is large
        // enough to be no real limit.
        if (!target && gm) target = gm->GetCloseEnemy(hero->transform(), 10000000.f, hero->TEAMNUMBER(), 0);
        if (csMissile* b = beam.get()) {
            // Out from under the ship and into the missile manager, so the beam moves by the steps
            // below and not with the ship. It starts on the target, or on the ship if there is
            // none.
            if (gm && gm->m_MissileManager) b->gameObject()->SetParent(gm->m_MissileManager.get(), true);
            b->transform()->SetPosition(target ? target->transform()->position() : transform()->position());
        }
    }
    float left = m_fDuration;
    while (left >= 0.f && hero) {
        if (csMissile* b = beam.get()) {
            // When the target is lost, the next one is the enemy nearest to the beam, not to the
            // ship.
            if (!target && gm && hero)
                target = gm->GetCloseEnemy(b->transform(), 10000000.f, hero->TEAMNUMBER(), 0);
            if (csCharacter* t = target.get()) {
                const eng::Vector3 to = t->transform()->position() - b->transform()->position();
                // The beam follows at 30 units a second, 0.6 in a frame of 0.02 seconds, and rests
                // once it is within 2 units. As it moves only from farther off than that, it does
                // not swing back and forth over the target in frames shorter than 1/15 second.
                if (to.magnitude() > 2.f)
                    b->transform()->SetPosition(b->transform()->position() +
                                                to.normalized() * (30.f * eng::Time::deltaTime));
            }
        }
        left -= eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
    // Both may be gone already, and the loop may have ended early with the ship, so each is tested
    // before it is destroyed.
    if (csMissile* b = beam.get()) eng::Destroy(b->gameObject());
    if (eng::GameObject* a = aura.get()) eng::Destroy(a);
    Inactive();
}

// ---- KNOCKBACK ----

eng::Task csActiveskill::CoKnockback() {
    Destroyspawned();
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    // The life span comes from the equipment if it changes TIME; the other numbers are taken from
    // the row as they are.
    const float life = Act("MISSILETYPE[0].TIME", mt0->TIME);
    const std::shared_ptr<const jsMissiledata> data = Missiledata(mt0->UNIQINDEX);
    ISACTIVATE(true);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        if (data && !Empty(data->PREANI)) Effect(std::string_view(*data->PREANI), transform(), data->PRETIME);
        if (data && !Empty(data->PREFAB))
            if (eng::ObjectTemplate* t = Template(*data->PREFAB))
                if (eng::GameObject* o =
                        eng::Instantiate(t, nullptr, transform()->position(), transform()->rotation())) {
                    m_objSpawned = o;
                    // The script goes on the child named "Axis", not on the body itself. A
                    // template without such a child appears but gets no csKnockback.
                    if (eng::GameObject* axis = o->FindChild("Axis"))
                        axis->AddComponent<csKnockback>()->InitKnockback(
                            m_lpOwner.get(), data.get(), mt0->SPEED, k->ATTACKDATA1, mt0->DIST,
                            m_fCoefficient, m_fPower, mt0->NDAMAGETIME, mt0->ANGLE, life, m_fAddpower);
                }
        // This wait falls between rounds and not after the last: three rounds 0.5 seconds apart
        // take 1 second.
        if (i + 1 < mt0->SHOOTCOUNT) co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    // Keeps the slot active for at least one frame; with a single round there would otherwise be
    // no wait between switching on and off.
    co_await eng::NextFrame();
    Inactive();
}

// ---- ROCKETPUNCH ----

eng::Task csActiveskill::CoRocketpunch() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    // Equipment can swap both the missile and the list of muzzles; without such an entry the row's
    // own values hold.
    const int32_t index =
        csSkillvalues::ActIndex(ActList(), "MISSILETYPE[0].UNIQINDEX").value_or(mt0->UNIQINDEX);
    // A string of its own, because the list is read again in each round, after waits.
    const std::string muzzles = csSkillvalues::ActText(ActList(), "MISSILETYPE[0].AXISNAME")
                                    .value_or(std::string(Text(mt0->AXISNAME)));
    ISACTIVATE(true);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        // Effect and missile both start at the muzzle, so two muzzles and three rounds make six
        // missiles.
        ForEachMatching(transform(), muzzles, [&](eng::Transform* c) {
            Effect(Text(k->ATTACKDATA3), c, 1.f);
            Shot s = ShotFrom(*mt0, c);
            s.index = index;
            Fire(s);
        });
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    Inactive();
}

// ---- KNOCKBACKSTRIKE ----

eng::Task csActiveskill::CoKnockbackstrike() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    // The changed count is cut, not rounded: 3.9 fires three shots.
    const int32_t shots = ToInt(Act("MISSILETYPE[0].SHOOTCOUNT", static_cast<float>(mt0->SHOOTCOUNT)));
    ISACTIVATE(true);
    for (int32_t i = 0; i < shots; ++i) {
        Effect(Text(k->ATTACKDATA3), transform(), 1.f);
        Shot s = ShotFrom(*mt0, transform());
        s.dead = Dead(*mt0);
        Fire(s);
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    // Holds the slot for one second more, on top of the wait that follows the last shot.
    co_await eng::WaitSeconds(1.f);
    Inactive();
}

// ---- LASER, PYRAMIDLASER ----

eng::Task csActiveskill::CoLaser() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    const float s = Act("SPEED1.CHANGE", k->ATTACKDATA1);
    const float t = Act("ROTATE2.CHANGE", k->ATTACKDATA2);
    ISACTIVATE(true);
    // The speed change goes in first place and the rotation change in second; both last until the
    // laser's TIME is over.
    ChangeHero(s, t, 0, 0, 0);
    // Read before the lead-in and used for both effect and shot, so the laser goes where the ship
    // pointed at the start, even if it turns during ANISTARTTIME.
    const eng::Vector3 angle = hero->transform()->eulerAngles();
    LeadIn(*mt0, transform(), &angle);
    co_await eng::WaitSeconds(mt0->ANISTARTTIME);
    // The muzzles set the number of shots here; each one leaves from the ship's own place.
    ForEachMatching(transform(), Text(mt0->AXISNAME), [&](eng::Transform*) {
        Shot shot = ShotFrom(*mt0, transform());
        shot.angles = angle;
        Fire(shot);
    });
    co_await eng::WaitSeconds(mt0->TIME);
    RestoreHero();
    Inactive();
}

// ---- REVERSEWARRIOR ----

eng::Task csActiveskill::CoReversewarrior() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    Effect(Text(k->ATTACKDATA3), transform(), m_fDuration, kUnitscale);
    m_bReversewarrior = true;
    ISACTIVATE(true);
    // DIST is a factor on the base power: 101 times 0.25 is 25.25, rounded up to 26. The result
    // goes into the fourth place of ChangeHero() and lasts for the duration.
    const float a = std::ceil(m_fBasepower * mt0->DIST);
    ChangeHero(0, 0, 0, a, 0);
    co_await eng::WaitSeconds(m_fDuration);
    RestoreHero();
    Inactive();
}

// ---- NUCLEAR ----

eng::Task csActiveskill::CoNuclear() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    csGameManager* gm = GM();
    Effect(Text(k->ATTACKDATA3), transform(), mt0->ANISTARTTIME, kUnitscale);
    const float s = Act("SPEED1.CHANGE", k->ATTACKDATA2);
    ChangeHero(s, 0, 0, 0, 0);
    ISACTIVATE(true);
    std::vector<eng::Ref<csCharacter>> candidates;
    // The count is so high that in practice the distance alone limits the list.
    if (gm) candidates = gm->GetCloseEnemies(hero.get(), 100000, mt0->DIST);
    std::vector<eng::Ref<csCharacter>> strike;
    for (const eng::Ref<csCharacter>& c : candidates) {
        csCharacter* unit = c.get();
        if (!unit || !hero) continue;
        // Bosses and other heroes are marked whatever their hit points. Any other unit is marked
        // only if it has at most the hero's hit points times ATTACKDATA1: with 1000 and 0.3, that
        // is 300 or less.
        if (!(unit->ISBOSS() || dynamic_cast<csHero*>(unit) || unit->HP() <= hero->HP() * k->ATTACKDATA1))
            continue;
        Effect(std::string_view("Missile_Unit_028_a1"), unit->transform(), 2.f, kUnitscale);
        strike.push_back(c);
        co_await eng::WaitSeconds(0.05f);
    }
    // The marks have already used 0.05 seconds each, so that time is taken off. Ten marks use 0.5,
    // and with an ANISTARTTIME of 2 there is 1.5 left; from 40 marks on the wait is 0. The strike
    // thus begins near ANISTARTTIME, however many were marked.
    co_await eng::WaitSeconds(std::max(0.f, mt0->ANISTARTTIME - 0.05f * static_cast<float>(strike.size())));
    for (const eng::Ref<csCharacter>& c : strike) {
        csCharacter* unit = c.get();
        // Marked units can be gone by the time the strike reaches them; they are passed over
        // without a wait.
        if (!unit) continue;
        Effect(std::string_view("Missile_Unit_028_a2"), unit->transform(), 2.f, kUnitscale);
        unit->Damage(-1, nullptr, hero.get(), ACTIVEPOWER(), false, 0.f, 0.f, 0.f, false, ATTACK_SKILL,
                     false);
        co_await eng::WaitSeconds(0.05f);
    }
    RestoreHero();
    Inactive();
}

// ---- BOMB ----

eng::Task csActiveskill::CoBomb() {
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    ISACTIVATE(true);
    if (csGameManager* gm = GM())
        if (eng::GameObject* holder = gm->m_MissileManager.get()) {
            // Works in two passes, because destroying missiles while walking the holder could
            // shift its children. The references also cover a missile that disappears when another
            // one is destroyed. Missiles of the hero's side are left alone.
            std::vector<eng::Ref<csMissile>> bullets;
            for (int i = 0; i < holder->childCount(); ++i)
                if (auto* m = holder->GetChild(i)->GetComponent<csMissile>(); m && !m->ISHEROMISSILE())
                    bullets.emplace_back(m);
            for (eng::Ref<csMissile>& m : bullets)
                if (csMissile* live = m.get()) live->DestroyMissile(false, false);
        }
    co_await eng::WaitSeconds(0.1f);
    Fire(ShotFrom(*mt0, transform()));
    Inactive();
}

// ---- CIRCLEMAGNET ----

eng::Task csActiveskill::CoCirclemagnet() {
    const auto k = m_Activeskill;
    eng::Ref<csHero> hero = m_lpOwner;
    Effect(Text(k->ATTACKDATA3), transform(), m_fDuration, kUnitscale);
    ISACTIVATE(true);
    // Handed to Circlemagnet() anew in every frame, so it gathers the units caught over the whole
    // duration for the release at the end.
    csMagnettable captured;
    float time = 0.f;
    while (time <= m_fDuration && hero) {
        if (csGameManager* gm = GM())
            gm->Circlemagnet(hero.get(), hero->transform()->position(), *k, captured, ACTIVEPOWER());
        time += eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
    // Also reached when the ship is lost midway, so caught units do not stay slowed.
    for (csMagnetcatch& c : captured)
        if (csCharacter* unit = c.unit.get()) {
            unit->SPEEDDOWN(0.f);
            // Takes off the magnet's own part and leaves other slowing of the rotation in place:
            // with ATTACKDATA2 at 0.3 that part is 0.7.
            unit->ROTATEDOWN(unit->ROTATEDOWN() - (1.f - k->ATTACKDATA2));
        }
    Inactive();
}

// ---- PULLMISSILE ----

eng::Task csActiveskill::CoPullmissile() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    // The missile itself keeps the row's TIME; an equipment change to TIME goes to its dead
    // missile instead.
    const float life = mt0->TIME;
    // A row without a dead missile fires without one.
    jsDeadMissile copy;
    const jsDeadMissile* dead = Dead(*mt0);
    if (dead && ActList()) {
        // The row is read-only, so the changed TIME goes into a copy. The copy lives as long as
        // the task, which keeps the pointer in the shots good across the waits. The fields are
        // copied one by one: one added to jsDeadMissile has to be added here too, or it keeps its
        // default.
        copy.UNIQINDEX = dead->UNIQINDEX;
        copy.POWER = dead->POWER;
        copy.TIME = Act("MISSILETYPE[0].TIME", dead->TIME);
        copy.SHOOTCOUNT = dead->SHOOTCOUNT;
        copy.ISNDAMAGE = dead->ISNDAMAGE;
        copy.NDAMAGETIME = dead->NDAMAGETIME;
        copy.DIST = dead->DIST;
        copy.ISPULL = dead->ISPULL;
        dead = &copy;
    }
    ISACTIVATE(true);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        Effect(Text(k->ATTACKDATA3), transform(), 1.f);
        Shot s = ShotFrom(*mt0, transform());
        s.time = life;
        s.dead = dead;
        Fire(s);
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    Inactive();
}

// ---- COLLISIONMAGNET ----

eng::Task csActiveskill::CoCollisionmagnet() {
    const auto k = m_Activeskill;
    eng::Ref<csHero> hero = m_lpOwner;
    float span = 0.f;
    // ATTACKDATA1 picks one of two forms. At 1 the zones hang under an overlay on the canvas;
    // otherwise they are placed in the world and follow the ship's muzzles.
    const bool screen = k->ATTACKDATA1 == 1.f;
    eng::Ref<eng::GameObject> overlay;
    if (eng::ObjectTemplate* t = Template(Text(k->ATTACKDATA3))) {
        eng::GameObject* canvas = eng::GameObject::Find("Canvas");
        overlay = eng::Instantiate(t, canvas, canvas ? canvas->transform()->position() : eng::Vector3{});
        if (eng::GameObject* o = overlay.get(); o && screen) {
            o->transform()->SetLocalScale({1.f, 1.f, 1.f});
            // Stretches the overlay over the whole canvas.
            if (auto* rt = o->GetComponent<eng::RectTransform>())
                if (auto* crt = canvas ? canvas->GetComponent<eng::RectTransform>() : nullptr)
                    rt->SetSizeDelta(crt->rect().size());
            // In the screen form two fields of the row serve as times: LONGARMORIGNORE is the
            // overlay's life and GLOVEIGNORE the delay before the zones. With 5 and 1.5 the task
            // has 3.5 seconds to go after the delay.
            csResourceManager::DestroyEffect2(o, k->LONGARMORIGNORE);
            span = k->LONGARMORIGNORE - k->GLOVEIGNORE;
            if (k->GLOVEIGNORE > 0.f) co_await eng::WaitSeconds(k->GLOVEIGNORE);
        }
    }
    // Zone and muzzle are held as references because either can go first: the zone by its timer,
    // the muzzle with the ship.
    struct Follow {
        eng::Ref<eng::GameObject> zone;
        eng::Ref<eng::Transform> point;
    };
    std::vector<Follow> follow;
    const float damage = ACTIVEPOWER();
    if (k->MISSILETYPE)
        for (const jsAttackMissile& q : *k->MISSILETYPE) {
            eng::ObjectTemplate* t = Template(Text(q.ATTACKANINAME));
            // Rows with an AXISNAME make zones here. Those without one are left for the end of the
            // task, where they are fired as missiles.
            if (!t || Empty(q.AXISNAME)) continue;
            auto arm = [&](eng::GameObject* zone, bool capture) {
                // The script goes on the zone's first child, while the timer removes the whole
                // zone.
                if (eng::GameObject* first = zone->GetChild(0))
                    first->AddComponent<csCollisionmagnet>()->InitCollisionmaget(k, hero.get(), damage,
                                                                                 capture);
                csResourceManager::DestroyEffect2(zone, q.TIME);
            };
            if (screen) {
                // The overlay may have been removed during the delay above; no zones are made
                // then.
                if (eng::GameObject* o = overlay.get())
                    ForEachMatching(o->transform(), *q.AXISNAME, [&](eng::Transform* c) {
                        if (eng::GameObject* z = eng::Instantiate(t, c->gameObject(), c->position())) {
                            z->transform()->SetLocalScale({100.f, 100.f, 100.f});
                            arm(z, false);
                        }
                    });
            } else {
                ForEachMatching(transform(), *q.AXISNAME, [&](eng::Transform* c) {
                    if (eng::GameObject* z = eng::Instantiate(t, nullptr, c->position())) {
                        follow.push_back({z, c});
                        z->transform()->SetLocalScale({1.f, 1.f, 1.f});
                        // The loop below has to last as long as the longest zone: zones of 2 and 3
                        // seconds give 3. Without zones it stays 0 and the loop is skipped.
                        span = std::max(span, q.TIME);
                        arm(z, true);
                    }
                });
            }
        }
    ISACTIVATE(true);
    co_await eng::NextFrame();
    for (float timer = 0.f; timer < span; timer += eng::Time::deltaTime) {
        // The zones are not children of the ship, so they are moved to their muzzles by hand in
        // each frame.
        for (Follow& f : follow)
            if (f.zone && f.point) f.zone->transform()->SetPosition(f.point->position());
        co_await eng::NextFrame();
    }
    if (k->MISSILETYPE)
        for (const jsAttackMissile& q : *k->MISSILETYPE) {
            if (!Empty(q.AXISNAME)) continue;
            Shot s = ShotFrom(q, transform());
            // Fired without rotation, whatever the ship's heading. Only the side is taken over: a
            // body mirrored in x gives a mirrored missile.
            s.angles = {};
            if (csMissile* m = Fire(s)) {
                const eng::Transform* body = hero ? hero->BODYTRANSFORM() : nullptr;
                const float x = body && body->localScale().x < 0.f ? -1.f : 1.f;
                m->transform()->SetLocalScale({x, 1.f, 1.f});
            }
        }
    // An overlay that no timer removes goes with the task.
    if (!screen)
        if (eng::GameObject* o = overlay.get()) eng::Destroy(o);
    follow.clear();
    Inactive();
}

// ---- CIRCLEKNIFE ----

eng::Task csActiveskill::CoCircleknife() {
    const auto k = m_Activeskill;
    if (!MT(0)) co_return Inactive();
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    const float slow = csSkillvalues::StatFunction(ActList(), *k, stats, "SF_DEBUFF_MOVEMENT").value_or(0.f);
    // When the stat function gives no value the time is 0, and the ring goes again right after its
    // start.
    const float time = csSkillvalues::StatFunction(ActList(), *k, stats, "SF_SKILL_DURATION").value_or(0.f);
    eng::Ref<csCircleknife> ring = gameObject()->AddComponent<csCircleknife>();
    ring->InitCircleknife(k, m_lpOwner.get(), m_fCoefficient, m_fPower, MT(0)->SPEED, m_fAddpower, nullptr,
                          ATTACK_SKILL, slow);
    ISACTIVATE(true);
    co_await eng::WaitSeconds(time);
    // The ring is a component on this same object, so it first clears up after itself and then
    // only the component is destroyed, not the object.
    if (csCircleknife* r = ring.get()) {
        r->DestoryCircleknife();
        eng::Destroy(r);
    }
    Inactive();
}

// ---- INSECTPILE ----

eng::Task csActiveskill::CoInsectpile() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    ISACTIVATE(true);
    Effect(Text(mt0->ATTACKANINAME), transform(), 2.f);
    const auto* t = Empty(k->ATTACKDATA3)
                        ? nullptr
                        : eng::Resources::Load<eng::ObjectTemplate>("Prefabs/char/" + *k->ATTACKDATA3);
    float count = k->ATTACKDATA1;
    // Only the first matching entry counts; later ones with the same name are ignored.
    for (const jsOperatorequipSkillAct& act : m_arrEquipacts)
        if (act.OBJECT && *act.OBJECT == "MISSILECOUNT1.CHANGE") {
            count = csJsondatas::GetEquipsk8illAppltydata(act, count, 1);
            break;
        }
    for (int32_t i = 0, n = ToInt(count); i < n; ++i) {
        // Without a template nothing appears, but each round still takes its 0.1 seconds: a count
        // of 5 holds the slot for 0.5.
        if (t)
            if (eng::GameObject* o =
                    eng::Instantiate(t, nullptr, transform()->position(), transform()->rotation())) {
                o->AddComponent<csInsect>()->InitInsect(m_lpOwner.get(), *mt0, mt0->TIME, k->ATTACKDATA2,
                                                        m_fCoefficient, m_fPower, m_fAddpower);
                Summon(o);
            }
        co_await eng::WaitSeconds(0.1f);
    }
    Inactive();
}

// ---- BLOXENBLOCK ----

eng::Task csActiveskill::CoBloxenblock() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    ISACTIVATE(true);
    // The ship's path is laid on a grid: c is the middle of the present cell and key its number.
    // No block is placed in the first cell until the ship comes back to it.
    eng::Vector3 c = transform()->position();
    int32_t key = 500000;
    std::map<int32_t, eng::Ref<csMissile>> blocks;
    const int32_t limit = ToInt(Act("SKILLCOUNT2.CHANGE", k->ATTACKDATA2));
    eng::Ref<eng::GameObject> aura;
    if (csHero* hero = m_lpOwner.get()) aura = Effect(Text(k->ATTACKDATA3), hero->transform(), -1.f);
    float d = 0.f;
    if (const std::shared_ptr<const jsMissiledata> data = Missiledata(mt0->UNIQINDEX);
        data && !Empty(data->PREFAB))
        if (eng::ObjectTemplate* t = Template(*data->PREFAB))
            if (eng::GameObject* probe = eng::Instantiate(t, nullptr)) {
                if (auto* circle = probe->GetComponentInChildren<eng::CircleCollider2D>(true))
                    d = 2.f * circle->radius();
                eng::DestroyImmediate(probe);
            }
    // A cell of no size would step every frame.
    for (float time = 0.f; d > 0.f && time <= k->ATTACKDATA1; time += eng::Time::deltaTime) {
        // Drops blocks that no longer exist, so the limit counts living ones and a cell that has
        // become free can be filled again.
        std::erase_if(blocks, [](const auto& e) { return !e.second; });
        const eng::Vector3 p = transform()->position();
        const float dx = p.x - c.x, dy = p.y - c.y;
        const bool bx = std::fabs(dx) >= d, by = std::fabs(dy) >= d;
        if (bx || by) {
            const size_t before = blocks.size();
            // One cell sideways changes the key by 1 and one cell up or down by 1000: right and
            // then up goes from 500000 to 500001 to 501001. Cells in different rows could share a
            // key only if they were 1000 columns apart.
            const int32_t next = key + (bx ? (dx > 0 ? 1 : -1) : 0) + (by ? (dy > 0 ? 1000 : -1000) : 0);
            // Moves at most one cell per axis in a frame. A ship that is 2.5 cells ahead is caught
            // up with over two frames, each with its own block.
            if (bx) c.x += dx > 0 ? d : -d;
            if (by) c.y += dy > 0 ? d : -d;
            c.z = 0.f;
            key = next;
            // A negative limit counts as 0 and places nothing. A cell that still has its block
            // gets no second one.
            if (before < static_cast<size_t>(std::max(0, limit)) && !blocks.contains(key)) {
                Shot s = ShotFrom(*mt0, transform());
                s.position = c;
                if (csMissile* m = Fire(s)) blocks[key] = m;
            }
        }
        co_await eng::NextFrame();
    }
    if (eng::GameObject* a = aura.get()) eng::Destroy(a);
    // Only the references are dropped; the task does not destroy the blocks.
    blocks.clear();
    Inactive();
}

// ---- PELLOMUSHROOM ----

eng::Task csActiveskill::CoPellomushroom() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    // Without a body of its own the hero is scaled as a whole.
    eng::Ref<eng::Transform> body = hero->BODYTRANSFORM() ? hero->BODYTRANSFORM() : hero->transform();
    eng::Ref<eng::Transform> bar = hero->ENERGYUI() ? hero->ENERGYUI()->transform() : nullptr;
    m_Herochange.body = body;
    // The scales of body and bar are saved before they are changed, since the old values could not
    // be read back later.
    m_Herochange.bodyscale = body->localScale();
    body->SetLocalScale(m_Herochange.bodyscale * mt0->SIZE);
    if (bar) {
        m_Herochange.bar = bar;
        m_Herochange.barscale = bar->localScale();
        bar->SetLocalScale(bar->localScale() * 1.5f);
    }
    // The sixth value, left out by the other tasks, takes the row's SPEED here.
    ChangeHero(0, 0, 0, 0, 0, mt0->SPEED);
    ISACTIVATE(true);
    m_bPellomushroom = true;
    eng::Ref<eng::GameObject> aura = Effect(Text(k->ATTACKDATA3), transform(), -1.f);
    eng::Ref<eng::Slider> slider;
    if (bar)
        if (eng::Transform* timer = bar->Find("TimerBar")) {
            slider = timer->GetComponent<eng::Slider>();
            timer->gameObject()->SetActive(true);
        }
    if (eng::Slider* s = slider.get()) s->SetMaxValue(m_fDuration);
    float remaining = m_fDuration;
    // A preview waits the time out in one piece and does not move the slider.
    if (hero->ISPREVIEW()) {
        co_await eng::WaitSeconds(m_fDuration);
    } else {
        while (remaining >= 0.f) {
            if (eng::Slider* s = slider.get()) s->SetValue(remaining);
            const csGameManager* gm = GM();
            // The time falls in steps of 0.1 and stands still while ISGAMETIMING() is false, so
            // the slider stops with it.
            if (!gm || gm->ISGAMETIMING()) remaining -= 0.1f;
            co_await eng::WaitSeconds(0.1f);
        }
    }
    if (eng::Slider* s = slider.get()) s->gameObject()->SetActive(false);
    if (eng::GameObject* a = aura.get()) eng::Destroy(a);
    RestoreHero();
    Inactive();
}

// ---- ACTIVESHILED ----

eng::Task csActiveskill::CoActiveshield() {
    const auto k = m_Activeskill;
    eng::Ref<csHero> hero = m_lpOwner;
    if (!hero) co_return Inactive();
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    // Here the stat function also gets the skill's power, which CoShield() does not pass.
    const float shield =
        csSkillvalues::StatFunction(ActList(), *k, stats, "SF_HP_SHIELD", m_fPower).value_or(0.f);
    // A shield task ends when it finds the bar off. The frame's wait lets one that is still
    // running notice this before the new bar goes up; without it, two tasks would watch the same
    // bar.
    if (hero->ISSHIELDBAR()) {
        hero->ISSHIELDBAR(false);
        co_await eng::NextFrame();
        if (!hero) co_return Inactive();
    }
    hero->Heal(m_fPower);
    hero->ActiveShield(shield, k->ATTACKDATA1, Text(k->ATTACKDATA3), hero->ISPREVIEW());
    ISACTIVATE(true);
    // Ends when the shield is gone or its time is up, whichever comes first.
    for (float time = 0.f;;) {
        if (!hero || !hero->ISSHIELDBAR()) break;
        time += eng::Time::deltaTime;
        if (time >= k->ATTACKDATA1) break;
        co_await eng::NextFrame();
    }
    Inactive();
}

// ---- SHIELD ----

eng::Task csActiveskill::CoShield() {
    const auto k = m_Activeskill;
    eng::Ref<csHero> hero = m_lpOwner;
    if (!hero) co_return Inactive();
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    const float share = csSkillvalues::StatFunction(ActList(), *k, stats, "SF_HP_SHIELD").value_or(0.f);
    if (hero->ISSHIELDBAR()) {
        hero->ISSHIELDBAR(false);
        co_await eng::NextFrame();
        if (!hero) co_return Inactive();
    }
    const float use = Act("ONGOINGTIME1.CHANGE", k->ATTACKDATA1);
    // The share is a percentage: 20 becomes 0.2 for ActiveShieldPer().
    hero->ActiveShieldPer(share * 0.01f, use, Text(k->ATTACKDATA3), hero->ISPREVIEW());
    ISACTIVATE(true);
    // The power is read as a percentage too and goes in as a negative resistance: 30 gives -0.3.
    // RestoreHero() takes it back once the shield has ended.
    const float down = m_fPower * 0.01f;
    ChangeHero(0, 0, -down, 0, 0);
    for (float time = 0.f;;) {
        time += eng::Time::deltaTime;
        if (!hero || !hero->ISSHIELDBAR() || time >= use) break;
        co_await eng::NextFrame();
    }
    RestoreHero();
    Inactive();
}

// ---- 3RANDOMMISSILE ----

eng::Task csActiveskill::CoRandommissile() {
    const auto k = m_Activeskill;
    int32_t rows[3];
    // All three rows are drawn before the first shot, and repeats are possible, such as 2, 0, 2.
    for (int32_t& r : rows) r = eng::Random::Range(0, 3);
    ISACTIVATE(true);
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    for (const int32_t row : rows) {
        const jsAttackMissile* r = MT(static_cast<size_t>(row));
        // A drawn row that does not exist is passed over and takes no time.
        if (!r) continue;
        if (const jsAttackMissile* mt0 = MT(0)) Effect(Text(mt0->ATTACKANINAME), transform(), 1.f);
        for (int32_t i = 0; i < r->SHOOTCOUNT; ++i) {
            Effect(Text(k->ATTACKDATA3), transform(), 1.f);
            Shot s = ShotFrom(*r, transform());
            // The coefficient depends on the row and replaces the skill's own: row 1 uses the
            // first stat, row 2 the second, row 0 a plain 1. A stat of 0.25 gives 1.25.
            s.coefficient = row == 1 ? stats[0] + 1.f : row == 2 ? stats[1] + 1.f : 1.f;
            s.power = std::ceil(m_fPower * r->POWER);
            s.dead = Dead(*r);
            // Missiles of row 0 also carry csAddHp, set up with ATTACKDATA1; the other rows do
            // without it.
            if (csMissile* m = Fire(s); m && row == 0)
                m->gameObject()->AddComponent<csAddHp>()->InitAddHp(k->ATTACKDATA1);
            co_await eng::WaitSeconds(r->SHOOTDELTATIME);
        }
    }
    Inactive();
}

// ---- SIEGETANK ----

eng::Task csActiveskill::CoSiegetank() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    ISACTIVATE(true);
    const float s = Act("SPEED1.CHANGE", k->ATTACKDATA1);
    // GLOVEIGNORE is used twice, as the change to the resistance and to the glove value. All
    // changes hold until the wait after the last shot is over.
    ChangeHero(s, k->ATTACKDATA2, k->GLOVEIGNORE, 0, k->GLOVEIGNORE);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        Effect(Text(k->ATTACKDATA3), transform(), 1.f);
        Shot shot = ShotFrom(*mt0, transform());
        shot.dead = Dead(*mt0);
        Fire(shot);
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    RestoreHero();
    Inactive();
}

// ---- TURRET ----

eng::Task csActiveskill::CoTurret() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    ISACTIVATE(true);
    const auto* t = Empty(k->ATTACKDATA3)
                        ? nullptr
                        : eng::Resources::Load<eng::ObjectTemplate>("Prefabs/char/" + *k->ATTACKDATA3);
    const int32_t index =
        csSkillvalues::ActIndex(ActList(), "MISSILETYPE[0].UNIQINDEX", true).value_or(mt0->UNIQINDEX);
    // The muzzles are collected first because the task waits a frame after each turret, which it
    // cannot do inside the callback. They are kept as references, since one can vanish during
    // those waits. Without a template the list stays empty.
    std::vector<eng::Ref<eng::Transform>> muzzles;
    if (t)
        ForEachMatching(transform(), Text(mt0->AXISNAME),
                        [&](eng::Transform* c) { muzzles.emplace_back(c); });
    for (const eng::Ref<eng::Transform>& c : muzzles) {
        if (!c) continue;
        // The turret has no parent, so it stays where the muzzle was while the ship flies on.
        if (eng::GameObject* o = eng::Instantiate(t, nullptr, c->position(), c->rotation())) {
            o->AddComponent<csTurret>()->InitTurret(m_lpOwner.get(), c->eulerAngles(), index, *mt0,
                                                    k->ATTACKDATA1, k->ATTACKDATA2, m_fCoefficient, m_fPower,
                                                    m_fAddpower, false, mt0->SHOOTDELTATIME, ATTACK_SKILL);
            Summon(o);
        }
        co_await eng::NextFrame();
    }
    Inactive();
}

// ---- BOOMERANG ----

eng::Task csActiveskill::CoBoomerang() {
    Destroyspawned();
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    const int32_t index =
        csSkillvalues::ActIndex(ActList(), "MISSILETYPE[0].UNIQINDEX").value_or(mt0->UNIQINDEX);
    const std::string muzzles = csSkillvalues::ActText(ActList(), "MISSILETYPE[0].AXISNAME")
                                    .value_or(std::string(Text(mt0->AXISNAME)));
    // Looked up by the index after any swap, so the lead-in effect and the blade's template belong
    // to the missile that is really thrown.
    const std::shared_ptr<const jsMissiledata> data = Missiledata(index);
    if (data && !Empty(data->PREANI)) Effect(std::string_view(*data->PREANI), transform(), data->PRETIME);
    if (!data || Empty(data->PREFAB)) {
        // With nothing to throw, the slot is still active for one frame before it ends.
        ISACTIVATE(true);
        co_await eng::NextFrame();
        co_return Inactive();
    }
    // A body whose template is missing throws no blade, but its rounds still take their time.
    eng::ObjectTemplate* t = Template(*data->PREFAB);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        if (t)
            ForEachMatching(transform(), muzzles, [&](eng::Transform*) {
                eng::GameObject* o =
                    eng::Instantiate(t, nullptr, transform()->position(), transform()->rotation());
                if (!o) return;
                m_objSpawned = o;
                o->AddComponent<csBoomerang>()->InitBoomerang(
                    m_lpOwner.get(), data, mt0->SPEED, k->ATTACKDATA1, mt0->DIST, m_fCoefficient, m_fPower,
                    mt0->NDAMAGETIME, mt0->TIME, k->ATTACKDATA2, m_fAddpower, nullptr);
            });
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    // Unlike in most tasks, the slot turns active only after the last round and its wait, and then
    // for a single frame.
    ISACTIVATE(true);
    co_await eng::NextFrame();
    Inactive();
}

// ---- UPDOWNLASER ----

eng::Task csActiveskill::CoUpdownlaser() {
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    ISACTIVATE(true);
    LeadIn(*mt0, transform(), nullptr);
    co_await eng::WaitSeconds(mt0->ANISTARTTIME);
    // Each muzzle fires from its own place and angle here, while the lead-in effects sit on the
    // ship.
    ForEachMatching(transform(), Text(mt0->AXISNAME), [&](eng::Transform* c) { Fire(ShotFrom(*mt0, c)); });
    co_await eng::WaitSeconds(mt0->TIME);
    Inactive();
}

// ---- MAGICFIRE ----

eng::Task csActiveskill::CoMagicfire() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    eng::Ref<csHero> hero = m_lpOwner;
    ISACTIVATE(true);
    // The rounds stop as soon as the ship is gone.
    for (int32_t i = 0; i < mt0->SHOOTCOUNT && hero; ++i) {
        Effect(Text(k->ATTACKDATA3), transform(), 2.f, kUnitscale);
        Shot s = ShotFrom(*mt0, transform());
        s.dead = Dead(*mt0);
        Fire(s);
        co_await eng::WaitSeconds(mt0->SHOOTDELTATIME);
    }
    if (hero) Inactive();
}

// ---- SKYVIGILARROW ----

eng::Task csActiveskill::CoSkyvigilarrow() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    if (!mt0) co_return Inactive();
    const float interval = Act("MISSILETYPE[0].SHOOTDELTATIME", mt0->SHOOTDELTATIME);
    ISACTIVATE(true);
    for (int32_t i = 0; i < mt0->SHOOTCOUNT; ++i) {
        ForEachMatching(transform(), Text(mt0->AXISNAME), [&](eng::Transform* c) {
            Effect(Text(k->ATTACKDATA3), c, 1.f);
            float spread = 0.f;
            // Mode 1 turns the shot by the full ANGLE, mode 2 by a random part of it, and any
            // other mode leaves the muzzle's direction. A coin toss then picks the side: with
            // ANGLE 10, mode 1 gives 10 or -10 and mode 2 something between them.
            if (mt0->ANGLEMODE == 2)
                spread = eng::Random::Range(0.f, mt0->ANGLE);
            else if (mt0->ANGLEMODE == 1)
                spread = mt0->ANGLE;
            if ((mt0->ANGLEMODE == 1 || mt0->ANGLEMODE == 2) && eng::Random::Range(0, 2) == 0)
                spread = -spread;
            Shot s = ShotFrom(*mt0, c);
            s.angles.z += spread;
            Fire(s);
        });
        co_await eng::WaitSeconds(interval);
    }
    Inactive();
}

// ---- HEALHP ----

eng::Task csActiveskill::CoHealhp() {
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    Effect(Text(k->ATTACKDATA3), transform(), k->ATTACKDATA1);
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    const float share = csSkillvalues::StatFunction(ActList(), *k, stats, "SF_HP_HEAL").value_or(0.f);
    const float time = csSkillvalues::StatFunction(ActList(), *k, stats, "SF_SKILL_DURATION").value_or(0.f);
    ISACTIVATE(true);
    const float a = std::ceil(m_fPower * mt0->POWER);
    ChangeHero(0, 0, 0, a, 0);
    // The share is a percentage of the total hit points per second: 4 with 5000 gives 200. It is
    // worked out once, so a later change of the total does not alter it.
    const float persecond = static_cast<float>(hero->TOTALHP()) * share * 0.01f;
    // Only whole seconds count: a time of 3.8 heals three times, the first at once. The wait after
    // the last heal keeps the power change in force for that second too.
    for (int32_t i = 0, n = ToInt(time); i < n && hero; ++i) {
        hero->Heal(persecond);
        co_await eng::WaitSeconds(1.f);
    }
    RestoreHero();
    Inactive();
}
