// The striker's active skill: its start, the eight skill tasks and the
// REFLECTION answer to hits on the hero.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csStriker.h"
#include "game/battle/csStrikermoveTurret.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csStrikerskills.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr float kSkillDelay = 0.5f;      // LASER, AISHORTATTACK, MAGICFIRE and BOOMERANG start after this
constexpr float kTimerStep = 0.1f;       // the PELLOMUSHROOM timer bar's tick
constexpr float kBurstEffectLife = 2.f;  // the AISHORTATTACK and MAGICFIRE effect
constexpr float kAlteregoEffectLife = 1.f;
const eng::Vector3 kBarScale{0.8f, 0.8f, 1.f};
constexpr float kMushroomBarGrowth = 1.5f;

// The folder and name are joined as they are, so the folder must end in a slash:
// "Prefabs/Missile/" and "Flash" give "Prefabs/Missile/Flash". An empty name gives null before any
// load is tried.
eng::ObjectTemplate* Template(std::string_view folder, std::string_view name) {
    if (name.empty()) return nullptr;
    std::string path(folder);
    path += name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

eng::ObjectTemplate* MissileTemplate(const jsText& name) {
    return name ? Template("Prefabs/Missile/", *name) : nullptr;
}

// The battle clock; outside a battle nothing holds it, so it counts as running.
bool ClockRuns() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return !gm || gm->ISGAMETIMING();
}

// Gives null both without the data object and for an unknown index, so callers test the row before
// they read its PREANI or PREFAB.
csShared<jsMissiledata> MissileRow(int32_t index) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    auto it = data->m_hashMissiles.find(index);
    return it != data->m_hashMissiles.end() ? it->second : nullptr;
}

// An effect under `parent` at local zero with the given world rotation, removed after `life`
// seconds when life is above 0.
eng::GameObject* Effect(eng::ObjectTemplate* tmpl, eng::GameObject* parent, eng::Quaternion rotation,
                        float life) {
    eng::GameObject* fx = tmpl ? eng::Instantiate(tmpl, parent) : nullptr;
    if (!fx) return nullptr;
    fx->transform()->SetLocalPosition({});
    fx->transform()->SetRotation(rotation);
    // With a life of 0 the effect stays until the caller destroys it; CoPellomushroom and
    // CoReflection do that in their Undo.
    if (life > 0.f) csResourceManager::DestroyEffect2(fx, life);
    return fx;
}

// Runs its action when the task ends or dies early (the striker hidden or gone), so a
// skill cut short still takes back what it added.
template <class F>
class Undo {
public:
    explicit Undo(F f) : m_f(std::move(f)) {}
    // A copy would run the action a second time, for instance taking the same slow-down off twice,
    // so copying is ruled out.
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() { Now(); }
    void Now() {
        if (!m_armed) return;
        // Cleared before the action runs, so a call to Now() followed by the destructor at the end
        // of the task undoes things once.
        m_armed = false;
        m_f();
    }

private:
    F m_f;
    bool m_armed = true;
};

}  // namespace

// The result points into the skill record's own list, so it is valid only while that record lives.
// The tasks therefore hold a shared pointer to the record across their waits.
const jsAttackMissile* csStriker::SkillMissile(const jsStrikerskill* skill) {
    if (!skill || !skill->MISSILETYPE || skill->MISSILETYPE->empty()) return nullptr;
    return &skill->MISSILETYPE->front();
}

// Weapon power is copied into each tag at the time of the call, so a list built earlier does not
// follow later power changes. The output is cleared first and stays empty when the skill has no
// missile entry or no WEIRD list.
void csStriker::SkillWeirdtags(const jsStrikerskill& skill, std::vector<csWeirdtag>& out) const {
    out.clear();
    const jsAttackMissile* missile = SkillMissile(&skill);
    if (!missile || !missile->WEIRD) return;
    for (const jsWeirdtag& record : *missile->WEIRD) {
        csWeirdtag tag(record);
        tag.m_lpAttacker = const_cast<csStriker*>(this);
        tag.m_fPower = m_fWeaponpower;
        tag.m_fRate = missile->POWER;
        tag.m_iRangetype = skill.RANGETYPE;
        out.push_back(std::move(tag));
    }
}

// Runs f on each direct child of the weapon whose name stands in the comma-separated AXISNAME. For
// "B,C" the first pass takes "B" and cuts two characters, the second takes "C" and stops. Names
// are not trimmed, so "B, C" would look for " C". Children sharing a name are all visited, and a
// name without a child is passed over.
template <class F>
void csStriker::ForTurrets(const jsAttackMissile& missile, F&& f) const {
    const eng::Transform* weapon = m_tfWeapon.get();
    if (!weapon || !missile.AXISNAME) return;
    std::string_view names = *missile.AXISNAME;
    for (;;) {
        const size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        for (int i = 0; i < weapon->childCount(); ++i)
            if (eng::Transform* c = weapon->GetChild(i); c->gameObject()->name() == name) f(c);
        // Must come before the cut: npos + 1 wraps to 0, which would remove nothing and repeat the
        // last name for ever.
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
}

// Launches one missile from each matching child of the weapon, at the place and angles the child
// has at this moment. Power is the weapon's times the entry's share: 100 with POWER 2 gives 200.
// Without a battle manager or a missile entry nothing is launched.
void csStriker::SkillVolley(const jsStrikerskill& skill, const std::vector<csWeirdtag>& tags) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    const jsAttackMissile* missile = SkillMissile(&skill);
    if (!gm || !missile) return;
    const jsDeadMissile* dead = missile->DEADMISSILE ? &*missile->DEADMISSILE : nullptr;
    const float power = m_fWeaponpower * missile->POWER;
    ForTurrets(*missile, [&](eng::Transform* turret) {
        gm->CreateMissile(false, this, *missile, 1.f, power, missile->TIME, turret, turret->position(),
                          turret->eulerAngles(), dead, skill.RANGETYPE, skill.GLOVEIGNORE,
                          skill.LONGARMORIGNORE, skill.CRASHARMORIGNORE, 2, 0.f, false, false, &tags);
    });
}

// Plays the skill's sound and starts the task its ATTACKTYPE names. A call with isstart set is
// dropped when the record has ISGAMESTARTACTIVE at 0. A keyword not listed here still plays the
// sound but starts no task.
void csStriker::ActiveSkill(bool isstart) {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill || (isstart && skill->ISGAMESTARTACTIVE == 0)) return;

    // Dropped first, so a skill without a sound does not keep the source of an earlier one.
    m_asActivesound = nullptr;
    if (skill->ACTIVESOUND && !skill->ACTIVESOUND->empty()) {
        const bool loop = skill->ISLOOP == 1;
        csSoundManager* sm = csSoundManager::INSTANCE.get();
        eng::AudioSource* source =
            sm ? sm->Activesound(eng::Resources::Load<eng::AudioClip>("Sound/" + *skill->ACTIVESOUND), loop)
               : nullptr;
        if (source) source->loop = loop;
        m_asActivesound = source;
    }

    // The view refers to text inside the record, which the local shared pointer keeps alive to the
    // end of the call.
    const std::string_view kind =
        skill->ATTACKTYPE ? std::string_view(*skill->ATTACKTYPE) : std::string_view();
    if (kind == "ALTERGO") {
        if (!m_lpCopystriker) StartCoroutine(CoAlterego(), "CoAlterego");
    } else if (kind == "LASER") {
        StartCoroutine(CoLaser(), "CoLaser");
    } else if (kind == "AISHORTATTACK") {
        StartCoroutine(CoShortattack(), "CoShortattack");
    } else if (kind == "PELLOMUSHROOM") {
        StartCoroutine(CoPellomushroom(), "CoPellomushroom");
    } else if (kind == "SHIELD") {
        StartCoroutine(CoShield(), "CoShield");
    } else if (kind == "BOOMERANG") {
        StartCoroutine(CoBoomerang(), "CoBoomerang");
    } else if (kind == "REFLECTION") {
        StartCoroutine(CoReflection(), "CoReflection");
    } else if (kind == "MAGICFIRE") {
        StartCoroutine(CoMagicfire(), "CoMagicfire");
    }
}

// ---- ALTERGO ----

eng::Task csStriker::CoAlterego() {
    // The local shared pointer keeps the record, and the missile entry inside it, alive over the
    // waits even if the striker is given another active skill meanwhile.
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill || !m_lpOwnerhero) co_return;
    co_await eng::WaitSeconds(0.f);
    // Looked up after the wait, as the hero may have gone while the task was suspended.
    const jsAttackMissile* missile = SkillMissile(skill.get());
    csHero* hero = m_lpOwnerhero.get();
    if (!missile || !hero || !m_lpStrikerdata || !m_lpWeapondata) {
        eng::Debug::LogError("ALTERGO without its missile type, hero or weapon");
        co_return;
    }

    // ActiveSkill looked for a copy before the wait, so one made since then can still be here. It
    // is removed before the new one takes the handle.
    if (csStriker* old = m_lpCopystriker.get()) eng::Destroy(old->gameObject());
    m_lpCopystriker = nullptr;
    eng::ObjectTemplate* body =
        m_lpStrikerdata->PREFAB ? Template("Prefabs/Char/", *m_lpStrikerdata->PREFAB) : nullptr;
    eng::GameObject* obj =
        body ? eng::Instantiate(body, nullptr, transform()->position(), eng::Quaternion::identity())
             : nullptr;
    if (!obj) {
        eng::Debug::LogError("ALTERGO: no striker template for {}", m_lpStrikerdata->UNIQINDEX);
        co_return;
    }
    auto* copy = obj->AddComponent<csStriker>();
    // The copy fights on its maker's side.
    copy->m_iTeamnumber = TEAMNUMBER();
    m_lpCopystriker = copy;
    // DIST serves here as a share of the weapon power, not as a distance: 0.5 with a power of 100
    // gives the copy 50. SHOOTDELTATIME goes in the place where set-up takes its change to the
    // shot gap.
    copy->InitWeapon(hero, m_lpStrikerBasicskill, m_lpWeapondata, m_lpStrikerdata, m_fStrikerstats,
                     missile->DIST * m_fWeaponpower, missile->SHOOTDELTATIME, hero->ISPREVIEW(),
                     missile->WEIRD ? &*missile->WEIRD : nullptr);

    if (eng::ObjectTemplate* fx = MissileTemplate(skill->ATTACKDATA3)) {
        Effect(fx, gameObject(), transform()->rotation(), kAlteregoEffectLife);
        Effect(fx, obj, obj->transform()->rotation(), kAlteregoEffectLife);
    }

    std::shared_ptr<const jsStrikermovedata> row;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        // The table's first turret row, as the table lists them (not by striker number).
        for (const auto& r : data->m_arrStrikermovedata)
            if (r && r->MOVETYPE == "TURRET") {
                row = r;
                break;
            }
    }
    if (row) {
        obj->AddComponent<csStrikermoveTurret>()->InitMove(gameObject(), row);
        copy->ISAUTOPILOT(false);
        copy->ShowStriker(row, false, nullptr);
        if (eng::ObjectTemplate* fx = MissileTemplate(missile->ATTACKANINAME)) {
            eng::Transform* figure = copy->m_tfFigure ? copy->m_tfFigure.get() : obj->transform();
            eng::Instantiate(fx, figure->gameObject(), obj->transform()->position(),
                             eng::Quaternion::identity());
        }
    } else {
        // Without a turret row the copy has no mover, so it is hidden. It still exists until the
        // time below runs out.
        copy->HideStriker(nullptr);
    }

    float time = 0.f;
    while (time < skill->ATTACKDATA1) {
        co_await eng::NextFrame();
        // Only frames in which the battle clock runs are counted, so a pause does not shorten the
        // copy's life.
        if (ClockRuns()) time += eng::Time::deltaTime;
    }
    // Read again through the handle, since the copy may have been destroyed during the loop.
    if (csStriker* c = m_lpCopystriker.get()) eng::Destroy(c->gameObject());
    m_lpCopystriker = nullptr;
    ISACTIVESKILL(false);
}

// ---- LASER ----

eng::Task csStriker::CoLaser() {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill) co_return;
    co_await eng::WaitSeconds(kSkillDelay);
    // Both amounts are copied, so the undo takes off exactly what was added and leaves slow-downs
    // from elsewhere in place. Every early return lies before the additions, so nothing is left to
    // take back there.
    const float speeddown = skill->ATTACKDATA1;
    const float turndown = skill->ATTACKDATA2;
    const jsAttackMissile* missile = SkillMissile(skill.get());
    if (!missile) co_return;
    ISACTIVESKILL(true);
    m_fSpeeddown += speeddown;
    m_fRotatedown += turndown;
    Undo undo([this, speeddown, turndown] {
        m_fSpeeddown -= speeddown;
        m_fRotatedown -= turndown;
        ISACTIVESKILL(false);
    });

    const csShared<jsMissiledata> row = MissileRow(missile->UNIQINDEX);
    if (eng::ObjectTemplate* warn = row ? MissileTemplate(row->PREANI) : nullptr) {
        // May be null here, but ForTurrets calls back only when the weapon is set. The warning
        // sits on the weapon itself, once for each matching child.
        eng::Transform* weapon = m_tfWeapon.get();
        ForTurrets(*missile, [&](eng::Transform*) {
            if (eng::GameObject* fx =
                    eng::Instantiate(warn, weapon->gameObject(), weapon->position(), weapon->rotation()))
                csResourceManager::DestroyEffect2(fx, row->PRETIME);
        });
    }

    co_await eng::WaitSeconds(missile->ANISTARTTIME);
    // Built after the warning time, so tags and volley both use the weapon power of the moment of
    // firing.
    std::vector<csWeirdtag> tags;
    SkillWeirdtags(*skill, tags);
    SkillVolley(*skill, tags);
    co_await eng::WaitSeconds(missile->TIME);
    undo.Now();
}

// ---- AISHORTATTACK and MAGICFIRE ----

eng::Task csStriker::CoShortattack() { co_await CoVolleyskill(true); }

eng::Task csStriker::CoMagicfire() { co_await CoVolleyskill(false); }

// Shared by the two tasks above. With needlist set, a record without MISSILETYPE ends the task at
// once; otherwise it ends after the start delay, at the missile test. Neither way fires anything.
eng::Task csStriker::CoVolleyskill(bool needlist) {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill || (needlist && !skill->MISSILETYPE)) co_return;
    co_await eng::WaitSeconds(kSkillDelay);
    const jsAttackMissile* missile = SkillMissile(skill.get());
    if (!missile) co_return;
    ISACTIVESKILL(true);
    eng::ObjectTemplate* fx = MissileTemplate(skill->ATTACKDATA3);
    std::vector<csWeirdtag> tags;
    // The wait follows the last volley too, so three volleys 0.25 s apart keep the skill active
    // for 0.75 s.
    for (int32_t i = 0; i < missile->SHOOTCOUNT; ++i) {
        if (fx) {
            if (eng::GameObject* o =
                    eng::Instantiate(fx, gameObject(), transform()->position(), transform()->rotation())) {
                o->transform()->SetLocalScale(eng::Vector3::one());
                csResourceManager::DestroyEffect2(o, kBurstEffectLife);
            }
        }
        SkillWeirdtags(*skill, tags);
        SkillVolley(*skill, tags);
        co_await eng::WaitSeconds(missile->SHOOTDELTATIME);
    }
    ISACTIVESKILL(false);
}

// ---- BOOMERANG ----

eng::Task csStriker::CoBoomerang() {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill) co_return;
    co_await eng::WaitSeconds(kSkillDelay);
    const jsAttackMissile* missile = SkillMissile(skill.get());
    if (!missile) co_return;
    const csShared<jsMissiledata> row = MissileRow(missile->UNIQINDEX);
    if (eng::ObjectTemplate* warn = row ? MissileTemplate(row->PREANI) : nullptr)
        if (eng::GameObject* fx =
                eng::Instantiate(warn, gameObject(), transform()->position(), transform()->rotation()))
            csResourceManager::DestroyEffect2(fx, row->PRETIME);

    // A row without a prefab skips the volleys, yet the task goes on to the flag change at its
    // end.
    if (row && row->PREFAB && !row->PREFAB->empty()) {
        eng::ObjectTemplate* tmpl = MissileTemplate(row->PREFAB);
        std::vector<csWeirdtag> tags;
        SkillWeirdtags(*skill, tags);
        for (int32_t i = 0; i < missile->SHOOTCOUNT; ++i) {
            // Manager and holder are read again for each volley, because they can go away or be
            // switched off during the wait between volleys. An inactive holder is not used as
            // parent.
            const csGameManager* gm = csGameManager::INSTANCE.get();
            eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
            if (holder && !holder->activeInHierarchy()) holder = nullptr;
            ForTurrets(*missile, [&](eng::Transform* turret) {
                eng::GameObject* o =
                    tmpl ? eng::Instantiate(tmpl, holder, turret->position(), turret->rotation()) : nullptr;
                if (!o) return;
                o->transform()->SetLocalScale(eng::Vector3::one());
                // Power is worked out at each launch, while the tags were built once before the
                // loop and are shared by all volleys.
                o->AddComponent<csBoomerang>()->InitBoomerang(
                    this, row, missile->SPEED, skill->ATTACKDATA1, missile->DIST, 1.f,
                    m_fWeaponpower * missile->POWER, missile->NDAMAGETIME, missile->TIME, skill->ATTACKDATA2,
                    0.f, tags);
            });
            co_await eng::WaitSeconds(missile->SHOOTDELTATIME);
        }
    }
    // The flag goes up only after the last volley and for a single frame, so it does not cover the
    // launches.
    ISACTIVESKILL(true);
    co_await eng::NextFrame();
    ISACTIVESKILL(false);
}

// ---- PELLOMUSHROOM ----

eng::Task csStriker::CoPellomushroom() {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill) co_return;
    co_await eng::WaitSeconds(0.f);
    const jsAttackMissile* missile = SkillMissile(skill.get());
    if (!missile) co_return;

    const float speed = missile->SPEED;
    eng::Transform* figure = m_tfFigure.get();
    if (figure) figure->SetLocalScale({missile->SIZE, missile->SIZE, missile->SIZE});
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (bar) bar->transform()->SetLocalScale(kBarScale * kMushroomBarGrowth);
    SPEED(SPEED() + speed);
    // DAMAGEDOWN is set rather than added to, and the undo puts it to 1, not to an earlier value.
    // SPEED is changed by a difference and keeps what others added.
    DAMAGEDOWN(skill->ATTACKDATA2);
    ISACTIVESKILL(true);
    ISPELLOMUSHROOM(true);
    SkillWeirdtags(*skill, m_arrContacttags);

    eng::Ref<eng::GameObject> effect;
    if (eng::ObjectTemplate* fx = MissileTemplate(skill->ATTACKDATA3); fx && figure)
        effect = Effect(fx, figure->gameObject(), transform()->rotation(), 0.f);
    eng::Ref<eng::Slider> timer;
    if (bar)
        if (eng::GameObject* t = bar->gameObject()->FindChild("TimerBar"))
            timer = t->GetComponent<eng::Slider>();
    if (eng::Slider* t = timer.get()) {
        t->gameObject()->SetActive(true);
        t->SetMaxValue(skill->ATTACKDATA1);
    }
    // Bar, figure, timer and effect are reached through handles, as some may be gone when the
    // skill ends.
    Undo undo([this, speed, effect, timer] {
        if (eng::Slider* t = timer.get()) t->gameObject()->SetActive(false);
        eng::Destroy(effect);
        if (csEnergyUI* b = m_lpEnergyUI.get()) b->transform()->SetLocalScale(kBarScale);
        if (eng::Transform* f = m_tfFigure.get()) f->SetLocalScale(eng::Vector3::one());
        SPEED(SPEED() - speed);
        DAMAGEDOWN(1.f);
        ISACTIVESKILL(false);
        ISPELLOMUSHROOM(false);
    });

    if (ISPREVIEW()) {
        co_await eng::WaitSeconds(skill->ATTACKDATA1);
    } else {
        float remaining = skill->ATTACKDATA1;
        // Counts down in ticks and includes 0. A length of 0.25 shows 0.25, 0.15 and 0.05, then
        // stops at -0.05 after about 0.3 s. While the battle clock stands still the ticks go on
        // but the value holds.
        while (remaining >= 0.f) {
            if (eng::Slider* t = timer.get()) t->SetValue(remaining);
            if (ClockRuns()) remaining -= kTimerStep;
            co_await eng::WaitSeconds(kTimerStep);
        }
    }
    undo.Now();
}

// ---- SHIELD ----

eng::Task csStriker::CoShield() {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill) co_return;
    co_await eng::WaitSeconds(0.f);
    eng::Ref<csHero> hero = m_lpOwnerhero;
    if (!hero) co_return;
    // A shield bar already up is switched off and given one frame before the new shield starts.
    // The hero is tested again because it may vanish in that frame.
    if (hero->ISSHIELDBAR()) {
        hero->ISSHIELDBAR(false);
        co_await eng::NextFrame();
        if (!hero) co_return;
    }
    // ATTACKDATA2 is a percentage, so 30 becomes a share of 0.3.
    hero->ActiveShieldPer(skill->ATTACKDATA2 * 0.01f, skill->ATTACKDATA1,
                          skill->ATTACKDATA3 ? std::string_view(*skill->ATTACKDATA3) : std::string_view(),
                          hero->ISPREVIEW());
    ISACTIVESKILL(true);
    // A weapon power of 50 gives 0.5, taken from ARMORUP now and put back by the undo.
    const float armor = m_fWeaponpower * 0.01f;
    hero->ARMORUP(hero->ARMORUP() - armor);
    Undo undo([this, hero, armor] {
        if (csHero* h = hero.get()) h->ARMORUP(h->ARMORUP() + armor);
        ISACTIVESKILL(false);
    });
    float time = 0.f;
    // Ends when the hero is gone, its shield bar is down or the time is up. This time runs on
    // frame time alone, not on the battle clock.
    while (hero && hero->ISSHIELDBAR() && time < skill->ATTACKDATA1) {
        time += eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
    undo.Now();
}

// ---- REFLECTION ----

eng::Task csStriker::CoReflection() {
    const std::shared_ptr<const jsStrikerskill> skill = m_lpStrikerActiveskill;
    if (!skill) co_return;
    co_await eng::WaitSeconds(0.f);
    ISACTIVESKILL(true);
    eng::Ref<csHero> hero = m_lpOwnerhero;
    eng::Ref<eng::GameObject> effect;
    if (csHero* h = hero.get())
        effect =
            Effect(MissileTemplate(skill->ATTACKDATA3), h->gameObject(), h->transform()->rotation(), 0.f);
    // Without a hero at the start the amount is 0, so the undo has nothing to take back.
    const float armor = hero ? skill->ATTACKDATA2 : 0.f;
    if (csHero* h = hero.get()) h->ARMORUP(h->ARMORUP() + armor);
    Undo undo([this, hero, armor, effect] {
        eng::Destroy(effect);
        if (csHero* h = hero.get()) h->ARMORUP(h->ARMORUP() - armor);
        ISACTIVESKILL(false);
    });
    float time = 0.f;
    while (time < skill->ATTACKDATA1) {
        co_await eng::NextFrame();
        if (ClockRuns()) time += eng::Time::deltaTime;
    }
    undo.Now();
}

// The two passive skills hear of every hit before the reflection is considered, armour first and
// revival second. The return damage needs the REFLECTION skill to be active, a hero and an
// attacker that is still alive.
void csStriker::OnDamageHero(int32_t dead, float damage, csCharacter* attacker) {
    if (csMainarmortime* m = m_lpMainarmortime.get()) m->OnDamageHero();
    if (csStrikerResurrection* r = m_lpStrikerResurrection.get()) r->OnDamageHero(dead != 0);

    const jsStrikerskill* skill = m_lpStrikerActiveskill.get();
    const csHero* hero = m_lpOwnerhero.get();
    if (!skill || skill->ATTACKTYPE != "REFLECTION" || !m_bActiveskill || !hero || !attacker ||
        attacker->DEAD())
        return;
    const jsAttackMissile* missile = SkillMissile(skill);
    if (!missile) return;
    // The entry's fields are shares here: ANGLE of the weapon power, POWER of the damage taken,
    // DIST of the hero's total HP as a ceiling. Power 100, ANGLE 0.5, POWER 0.3 and a hit of 200
    // give 50 + 60 = 110; with 1000 HP and DIST 0.1 that is cut to 100.
    const float amount = std::min(m_fWeaponpower * missile->ANGLE + missile->POWER * damage,
                                  static_cast<float>(hero->TOTALHP()) * missile->DIST);
    // The damage may destroy the attacker, so the handle is asked again before the effect is hung
    // on it.
    const eng::Ref<csCharacter> keep(attacker);
    attacker->Damage(-1, nullptr, this, amount, false, 0.f, 0.f, 0.f, false, 2, false);
    if (!keep) return;
    // AXISNAME holds the effect's name for this skill, not launch points.
    if (eng::GameObject* fx = Effect(MissileTemplate(missile->AXISNAME), attacker->gameObject(),
                                     attacker->transform()->rotation(), missile->TIME))
        fx->transform()->SetLocalScale(eng::Vector3::one());
}
