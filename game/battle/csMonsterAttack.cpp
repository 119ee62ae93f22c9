// The skeletal monster's attacks. An attack queues what it fires under the
// name of an animation and plays that animation; the animation's named
// events fire the queued projectiles or spawn the queued monsters at the
// figure's mount points. A striker model has no events and fires at once.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"

namespace {

// Strips spaces only, so a tab stays part of the name. The result points into the caller's text
// and is valid only as long as that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// For each mount point (a child of the unit's first child), in child order,
// once per name of the comma-separated list equal to its name.
template <class F>
void ForEachMount(const eng::Transform* unit, std::string_view names, F&& fn) {
    const eng::Transform* axis = unit->GetChild(0);
    if (!axis || names.empty()) return;
    for (int c = 0; c < axis->childCount(); ++c) {
        eng::Transform* mount = axis->GetChild(c);
        const std::string& name = mount->gameObject()->name();
        // The list is read afresh for each mount, so calls follow child order: "Muzzle3,Muzzle1"
        // still visits Muzzle1 first if it is the earlier child.
        std::string_view rest = names;
        while (true) {
            const size_t comma = rest.find(',');
            if (Trim(rest.substr(0, comma)) == name) fn(mount);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
}

// The view points into e, which must outlive it; an entry without names gives an empty view, and
// then no mount is visited.
std::string_view NamesOf(const jsMissile& e) { return e.AXISNAME ? std::string_view(*e.AXISNAME) : ""; }

}  // namespace

// Runs the base class part first, for a null attack too, then starts a coroutine for the kinds
// handled here. The coroutines keep the raw pointer over their waits, so the attack data must
// outlive them.
void csMonster::ExcuteAttack(const jsAttacktype* attacktype) {
    csWorm::ExcuteAttack(attacktype);
    if (!attacktype) return;
    switch (attacktype->ACTIONTYPEINDEX) {
        case 9:
            StartCoroutine(CoCallmonster(attacktype, false));
            break;
        // Both values must reach 1 to hold fire: with m_fSpeeddown at 1 and m_fRotatedown at 0 the
        // attack still starts.
        case 10:
            // A stopped (stunned) monster does not open fire.
            if (!(m_fSpeeddown >= 1 && m_fRotatedown >= 1)) StartCoroutine(CoMissileattack(attacktype));
            break;
        case 12:
            StartCoroutine(CoSelfdestruct(attacktype));
            break;
        default:
            break;
    }
}

// The event name doubles as the queue key, so an event finds only what was queued under an
// animation of the same name. The prefix test accepts "attack1" or "attack2"; "deadattack" does
// not begin with "attack" and reaches its own branch.
void csMonster::OnAnimationEvent(eng::TrackEntry& /*track*/, const eng::SkeletonEventData& e) {
    const std::string& name = e.name;
    if (name.starts_with("attack")) {
        FireAttackEvent(name);
    } else if (name == "callmonster" || name == "deadcallmonster") {
        StartCoroutine(CoCallmonsterevent(name));
    } else if (name == "deadattack") {
        FireDeadattackEvent(name);
    } else if (name == "endattack") {
        DeadMonster(ISBOSS() && ISHEAD() && !TAIL(), nullptr);
    }
}

// Attack grows linearly from level 1 and is then cut by the power-down share: LONGATTACK 10, rate
// 0.5 and level 3 give 10 x (1 + 0.5 x 2) = 20, and m_fPowerdown 0.25 leaves 15. A share above 1
// would turn the value negative, hence the floor at 0.
float csMonster::AttackValue() const {
    const jsMonsterBase* row = GRADEROW();
    if (!row) return 0;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const float g = data ? data->m_fMonstergrowrate : 0.f;
    float a = row->LONGATTACK * (1.f + g * static_cast<float>(m_iLevel - 1));
    a = a - a * m_fPowerdown;
    return std::max(a, 0.f);
}

// Mode 1 gives exactly plus or minus ANGLE, mode 2 a random size up to it: ANGLE 15 gives 15 or
// -15, or something between them. With alwaysSign the other modes still draw a random number yet
// return 0, so the flag affects the random sequence, not the angle.
float csMonster::AngleOffset(const jsMissile& e, bool alwaysSign) const {
    int side = 0;
    if (alwaysSign || e.ANGLEMODE == 1 || e.ANGLEMODE == 2) side = eng::Random::Range(0, 2);
    const float sign = side == 1 ? 1.f : -1.f;
    if (e.ANGLEMODE == 2) return sign * eng::Random::Range(0.f, e.ANGLE);
    if (e.ANGLEMODE == 1) return sign * e.ANGLE;
    return 0.f;
}

// Base attack and offset are settled once, so the missiles of a volley share them while each adds
// the offset to its own mount's heading.
void csMonster::FireVolley(const jsAttackMissile& e, bool mountParent, float offset) {
    csGameManager* factory = csGameManager::INSTANCE.get();
    if (!factory) return;
    const float basic = AttackValue();
    const jsDeadMissile* dead = e.DEADMISSILE ? &*e.DEADMISSILE : nullptr;
    ForEachMount(transform(), NamesOf(e), [&](eng::Transform* mount) {
        eng::Vector3 angles = mount->eulerAngles();
        angles.z += offset;
        factory->CreateMissile(false, this, e, e.POWER, basic, e.TIME, mountParent ? mount : nullptr,
                               mount->position(), angles, dead, 0, e.GLOVEIGNORE, e.LONGARMORIGNORE,
                               e.CRASHARMORIGNORE, 0, 0.f, false, false, nullptr);
    });
}

// Purely visual: a missing row, effect name or template ends it quietly and the attack goes on.
// Each effect hangs under its mount and is removed after PRETIME.
void csMonster::WarningEffect(const jsAttackMissile& e) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return;
    const auto it = data->m_hashMissiles.find(e.UNIQINDEX);
    if (it == data->m_hashMissiles.end() || !it->second) return;
    const jsMissiledata& md = *it->second;
    if (!md.PREANI || md.PREANI->empty()) return;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *md.PREANI);
    if (!tmpl) return;
    ForEachMount(transform(), NamesOf(e), [&](eng::Transform* mount) {
        if (eng::GameObject* fx =
                eng::Instantiate(tmpl, mount->gameObject(), mount->position(), mount->rotation()))
            StartCoroutine(csResourceManager::DestroyEffect(fx, md.PRETIME));
    });
}

// Takes the oldest entry and returns how many remain. A refusal also returns 0, and when the
// monster's state refuses, the queue is left as it was.
int32_t csMonster::FireAttackEvent(const std::string& name) {
    if (DEAD() || REGEN() || OUT()) return 0;
    const auto it = m_hashAttackqueue.find(name);
    if (it == m_hashAttackqueue.end() || it->second.empty()) return 0;
    const jsAttackMissile* e = it->second.front();
    it->second.erase(it->second.begin());
    const auto left = static_cast<int32_t>(it->second.size());
    FireVolley(*e, true, AngleOffset(*e, true));
    return left;
}

// Makes no state check, since the monster is already dead when its death volley fires and
// FireAttackEvent would refuse.
void csMonster::FireDeadattackEvent(const std::string& name) {
    const auto it = m_hashAttackqueue.find(name);
    if (it == m_hashAttackqueue.end() || it->second.empty()) return;
    const jsAttackMissile* e = it->second.front();
    it->second.erase(it->second.begin());
    FireVolley(*e, true, AngleOffset(*e, false));
}

void csMonster::CallMonster(const jsAttacktype& t, eng::GameObject* spawn, const eng::Transform* mount) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    // Summoned, unclamped and shown to the player's ships as a target like any other monster.
    eng::GameObject* made =
        gm->CreateMonsterHead(0, 0, t.UNIQINDEX, spawn, m_objAitarget.get(), 0, 0.f, t.DIST, 1.f, 0.f, 0.f, 0,
                              false, m_iLevel, true, false, true, nullptr, 0, false, 0.f);
    if (made && mount) made->transform()->SetRotation(mount->rotation());
}

eng::Task csMonster::CoCallmonster(const jsAttacktype* attacktype, bool dead) {
    const jsAttacktype& t = *attacktype;
    if (t.MISSILETYPE && !t.MISSILETYPE->empty()) {
        const jsAttackMissile& e = t.MISSILETYPE->front();
        co_await eng::WaitSeconds(e.ANISTARTTIME);
        if (!dead && !IsActing()) co_return;
        const std::string name = e.ATTACKANINAME.value_or("");
        // Queued before PlayOnce so that the entry is there when the event looks for it.
        m_hashCallqueue[name].push_back(attacktype);
        // Its "callmonster" or "deadcallmonster" event spawns, and a death
        // call's "endattack" event ends the monster.
        if (PlayOnce(name, &csMonster::OnAttackAnimationEnd)) co_return;
        // Awaited, so a death call ends the monster only after the last batch.
        co_await CoCallmonsterevent(name);
    } else {
        for (int32_t i = 0; i < t.COUNT; ++i) CallMonster(t, gameObject(), nullptr);
    }
    // No event of an animation ends a death call made without one.
    if (dead) DeadMonster(OwnModel() && m_lpSkeletonAnimation, nullptr);
}

// The name is taken by value because the coroutine can outlive the event that passed it. The entry
// leaves the queue before the first wait, so a second event cannot spawn it again.
eng::Task csMonster::CoCallmonsterevent(std::string name) {
    const auto it = m_hashCallqueue.find(name);
    if (it == m_hashCallqueue.end() || it->second.empty()) co_return;
    const jsAttacktype* t = it->second.front();
    it->second.erase(it->second.begin());
    const std::string_view names =
        t->MISSILETYPE && !t->MISSILETYPE->empty() ? NamesOf(t->MISSILETYPE->front()) : std::string_view();
    // Each batch spawns one monster per listed mount: COUNT 2 with two mounts gives four.
    for (int32_t batch = 0; batch < t->COUNT; ++batch) {
        ForEachMount(transform(), names,
                     [&](eng::Transform* mount) { CallMonster(*t, mount->gameObject(), mount); });
        if (t->COUNT > 1) co_await eng::WaitSeconds(t->SHOOTDELTATIME);
    }
}

eng::Task csMonster::CoMissileattack(const jsAttacktype* attacktype) {
    if (!attacktype->MISSILETYPE) co_return;
    for (const jsAttackMissile& e : *attacktype->MISSILETYPE) {
        if (!IsActing()) co_return;
        WarningEffect(e);
        co_await eng::WaitSeconds(e.ANISTARTTIME);
        const std::string name = e.ATTACKANINAME.value_or("");
        // This reference is held across the waits, so the map entry must stay in place until the
        // loop ends.
        std::vector<const jsAttackMissile*>& queue = m_hashAttackqueue[name];
        for (int32_t k = 0; k < e.SHOOTCOUNT; ++k) {
            if (!IsActing()) co_return;
            queue.push_back(&e);
            if (!PlayOnce(name, &csMonster::OnAttackAnimationEnd)) FireAttackEvent(name);
            co_await eng::WaitSeconds(e.SHOOTDELTATIME);
        }
    }
}

// The blow is ten times the total HP, with no attacker. The flag is raised first because the death
// happens inside Damage, and lowered again if the hit did not kill.
eng::Task csMonster::CoSelfdestruct(const jsAttacktype* attacktype) {
    co_await eng::WaitSeconds(attacktype->TIME);
    m_bSelfdestruct = true;
    const bool killed = Damage(-1, nullptr, nullptr, static_cast<float>(10.0 * TOTALHP()), false, 0.f, 0.f,
                               0.f, false, -1, false);
    if (!killed) m_bSelfdestruct = false;
}

eng::Task csMonster::CoDeadmissile(const jsAttackMissile* missile) {
    const jsAttackMissile& e = *missile;
    WarningEffect(e);
    co_await eng::WaitSeconds(e.ANISTARTTIME);
    if (!e.ATTACKANINAME || e.ATTACKANINAME->empty()) {
        // One volley whatever SHOOTCOUNT says. The missiles get no mount as parent, so they do not
        // hang on the monster that is ended on the next line.
        FireVolley(e, false, AngleOffset(e, true));
        DeadMonster(OwnModel(), nullptr);
        co_return;
    }
    const std::string& name = *e.ATTACKANINAME;
    std::vector<const jsAttackMissile*>& queue = m_hashAttackqueue[name];
    // Without a skeletal player no event will come, so the loop fires each volley itself.
    const bool animated = m_lpSkeletonAnimation.get() != nullptr;
    for (int32_t k = 0; k < e.SHOOTCOUNT; ++k) {
        queue.push_back(&e);
        // Its "deadattack" events fire and its "endattack" event ends the monster.
        if (animated)
            PlayOnce(name, &csMonster::OnAttackAnimationEnd);
        else
            FireDeadattackEvent(name);
        co_await eng::WaitSeconds(e.SHOOTDELTATIME);
    }
    if (!animated) DeadMonster(false, nullptr);  // no event will end it
}
