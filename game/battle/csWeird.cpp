/*
 * Runs one timed ailment on a unit, as a component on its own game object parented to that unit.
 * MakeWeird builds it and InitWeird starts two coroutines, one for the effect and one for the
 * icon. ApplyChange adds the ailment's shares to the unit's totals and records them in m_Applied,
 * from which TakeBackChange later subtracts the same amounts. The end comes in two steps:
 * DestroyWeird(false) drops the visuals, then DestroyWeird(true) removes the object after the
 * after-time. m_iRun numbers the effect runs, so a coroutine that has been overtaken can tell and
 * stop.
 */
#include "game/battle/csWeird.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"

namespace {
// These are TYPEINDEX values. ApplyChange switches on the same field with bare numbers, so its
// cases 4 and 8 are kSlowHit and kConfuse and must change together with them.
constexpr int32_t kBurst = 3;
constexpr int32_t kSlowHit = 4;
constexpr int32_t kConfuse = 8;
}  // namespace

// Returns null without touching effect when unit or kind is missing. Once InitWeird has run, the
// ailment owns effect and DestroyWeird destroys it.
csWeird* csWeird::MakeWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                            csCharacter* attacker, int32_t rangeType, eng::GameObject* effect) {
    if (!unit || !kind) return nullptr;
    eng::GameObject* obj = eng::GameObject::Create("WEIRD");
    obj->SetParent(unit->gameObject(), true);
    auto* weird = obj->AddComponent<csWeird>();
    weird->InitWeird(unit, std::move(kind), power, attacker, rangeType, effect);
    // The ailment can already be over here, for instance on a hidden unit, so the caller never
    // gets a removed one.
    return weird->m_bRemoved ? nullptr : weird;
}

void csWeird::InitWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                        csCharacter* attacker, int32_t rangeType, eng::GameObject* effect) {
    m_lpCharacter = unit;
    m_lpWeirddata = std::move(kind);
    m_fData1 = m_lpWeirddata ? m_lpWeirddata->DATA1 : 0.f;
    m_fData2 = m_lpWeirddata ? m_lpWeirddata->DATA2 : 0.f;
    m_iRemaintime = m_lpWeirddata ? m_lpWeirddata->TIME : 0;
    m_objEffect = effect;
    m_lpAttacker = attacker;
    m_fPower = power;
    m_iRangetype = rangeType;
    m_iPilecount += 1;
    // A unit that is hidden cannot run the tasks; such an ailment would never end.
    if (!m_lpWeirddata || !gameObject()->activeInHierarchy()) {
        DestroyWeird(true);
        return;
    }
    StartTasks();
}

void csWeird::StartTasks() {
    // Raised before CoWeird starts, so the new run carries the current number and any earlier one
    // counts as stale.
    ++m_iRun;
    StartCoroutine(CoWeird(m_iRun), kEffectTask);
    StartCoroutine(CoWeirdicon(), kIconTask);
}

// Renews a running ailment with one more pile, at most cap, and its full time again. CoWeird
// zeroes m_fData1 when the time is up, so a renewal during the after-time does nothing.
void csWeird::ResetWeird(int32_t cap) {
    if (!(m_fData1 > 0) || m_bRemoved) return;
    // Must come before StartTasks: ApplyChange returns early while m_Applied.on is set, so the
    // larger pile would never reach the unit.
    TakeBackChange();
    StopCoroutine(kEffectTask);
    StopCoroutine(kIconTask);
    m_iPilecount = std::min(cap, m_iPilecount + 1);
    StartTasks();
}

// With remove false only the icon slot, the boss gauge entry and the effect go, while the object
// lives on. With true the change is also taken back and the object destroyed. Calling it with
// false and later with true is the normal course.
void csWeird::DestroyWeird(bool remove) {
    if (m_bRemoved) return;
    if (eng::Image* icon = m_imgIcon.get()) {
        if (eng::GameObject* slot = icon->gameObject()->parent()) slot->SetActive(false);
    }
    // The slot is free now and may go to another ailment: never touch it again.
    m_imgIcon = nullptr;
    csCharacter* u = m_lpCharacter.get();
    if (u && u->ISBOSS()) {
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            if (csBossgauge* gauge = gm->BOSSGAUGE(u->UNIQINDEX())) gauge->DropWeird(this);
    }
    eng::Destroy(m_objEffect);
    m_objEffect = nullptr;
    if (!remove) return;
    // Removed early (a conversion, a hidden unit) or kept on a dead unit: the
    // unit gets back whatever this ailment still holds on it.
    TakeBackChange();
    m_fData1 = m_fData2 = 0;
    // Set before the object is destroyed, so a further call, such as one from OnDisable, returns
    // at once.
    m_bRemoved = true;
    // DestroyWeird may be running inside a call made by CoWeird; the new number makes that run
    // stop when control returns to it.
    ++m_iRun;
    StopAllCoroutines();
    eng::Destroy(gameObject());
}

void csWeird::OnDisable() {
    // The tasks die with the object's deactivation, so the ailment ends here.
    DestroyWeird(true);
}

// Types 5 and 6 grow with the pile, the others don't: type 5 with DATA1 10 and three piles adds 30
// to DAMAGEDOWN, type 4 with DATA1 10 adds 10 at any pile.
void csWeird::ApplyChange() {
    csCharacter* u = m_lpCharacter.get();
    if (!u || !m_lpWeirddata || m_Applied.on) return;
    const jsStrikerWeird& k = *m_lpWeirddata;
    const auto s = static_cast<float>(m_iPilecount);
    Shares a;
    a.on = true;
    switch (k.TYPEINDEX) {
        case 4:
            a.speed = k.DATA1;
            break;
        case 5:
            a.damage = k.DATA1 * s;
            break;
        case 6:
            a.speed = k.DATA1 * s;
            a.rotate = k.DATA2 * s;
            break;
        case 7:
            a.power = k.DATA1;
            break;
        case 8:
            a.confuse = true;
            break;
        case 9:
            a.speed = k.DATA1;
            a.rotate = k.DATA2;
            break;
        default:
            break;
    }
    // Adds to the unit's totals instead of setting them, so shares already in them from elsewhere
    // are kept.
    u->SPEEDDOWN(u->SPEEDDOWN() + a.speed);
    u->ROTATEDOWN(u->ROTATEDOWN() + a.rotate);
    u->DAMAGEDOWN(u->DAMAGEDOWN() + a.damage);
    u->POWERDOWN(u->POWERDOWN() + a.power);
    if (a.confuse) u->ISCONFUSE(true);
    m_Applied = a;
}

// Subtracts the recorded shares rather than working them out again, because m_iPilecount may have
// changed since. Clearing m_Applied makes a second call harmless.
void csWeird::TakeBackChange() {
    if (!m_Applied.on) return;
    if (csCharacter* u = m_lpCharacter.get()) {
        u->SPEEDDOWN(u->SPEEDDOWN() - m_Applied.speed);
        u->ROTATEDOWN(u->ROTATEDOWN() - m_Applied.rotate);
        u->DAMAGEDOWN(u->DAMAGEDOWN() - m_Applied.damage);
        u->POWERDOWN(u->POWERDOWN() - m_Applied.power);
        if (m_Applied.confuse) u->ISCONFUSE(false);
    }
    m_Applied = {};
}

void csWeird::Hit(float amount) {
    csCharacter* u = m_lpCharacter.get();
    // A unit that died meanwhile takes no further hits (its death ran once).
    if (!u || u->DEAD() || !m_lpWeirddata) return;
    const jsStrikerWeird& k = *m_lpWeirddata;
    u->Damage(-1, nullptr, u, amount, m_iRangetype == 1, k.GLOVEIGN, k.LONGAMORIGN, k.SHORTAMORIGN, false, 0,
              false);
}

void csWeird::FireBurst() {
    csCharacter* u = m_lpCharacter.get();
    csGameManager* factory = csGameManager::INSTANCE.get();
    const jsStrikerWeird& k = *m_lpWeirddata;
    if (!u || !factory || !k.MISSILE || k.MISSILE->empty()) return;
    const jsMissile& entry = k.MISSILE->front();
    const eng::Vector3 at = u->transform()->position();
    for (int32_t n = 0; n < kBurstCount; ++n) {
        // The angle is the random draw times the missile's number, so the first always leaves at
        // 0; a draw of 20 for the third gives 40.
        const float r = eng::Random::Range(0.f, kBurstSpread);
        csMissile* m =
            factory->CreateMissile(false, m_lpAttacker.get(), entry, k.DATA1, m_fPower, 0.f, nullptr, at,
                                   eng::Vector3{0.f, 0.f, r * static_cast<float>(n)}, nullptr, m_iRangetype,
                                   k.GLOVEIGN, k.LONGAMORIGN, k.SHORTAMORIGN, 0, 0.f, false, false, nullptr);
        if (m) m->AddIngnoreCharacter(u);
    }
}

// Each pass waits a second before it hits: type 1 with TIME 5, power 10 and DATA1 0.5 deals 5
// damage five times, the first after one second.
eng::Task csWeird::CoWeird(uint32_t run) {
    const eng::Ref<csWeird> self(this);
    // Holds its own share of the data, so k stays valid across the waits even if the ailment is
    // destroyed.
    const std::shared_ptr<const jsStrikerWeird> kind = m_lpWeirddata;
    const jsStrikerWeird& k = *kind;
    // Calls into other units may reset or remove this ailment; an older run then stops.
    const auto stale = [&] { return !self || run != m_iRun; };

    ApplyChange();
    bool burst = false;
    for (int32_t i = 0; i < m_iRemaintime; ++i) {
        const csCharacter* u = m_lpCharacter.get();
        // Without an attacker or a living unit the rest of the time passes at once.
        if (!u || !m_lpAttacker || u->DEAD()) break;
        if (k.TYPEINDEX == kBurst && !burst) {
            burst = true;
            FireBurst();
            if (stale()) co_return;
        }
        co_await eng::WaitSeconds(1.f);
        if (k.TYPEINDEX == 1 || k.TYPEINDEX == 2) {
            Hit(m_fPower * m_fData1);
            if (stale()) co_return;
        }
    }

    m_fData1 = m_fData2 = 0;
    const csCharacter* u = m_lpCharacter.get();
    // A dead unit keeps the change until the ailment is removed.
    if (u && !u->DEAD()) {
        TakeBackChange();
        // The closing hit also lands when the loop ended early for want of an attacker, as long as
        // the unit lives.
        if (k.TYPEINDEX == kSlowHit) {
            Hit(m_fPower * k.DATA2);
            if (stale()) co_return;
        }
    }
    DestroyWeird(false);
    co_await eng::WaitSeconds(static_cast<float>(std::max(0, k.AFTERIMMTIME)));
    DestroyWeird(true);
}

// Drains the icon from full to empty: 1.5 seconds into 6 gives a fill of 0.75. A time of zero
// skips the loop and so the division.
eng::Task csWeird::CoWeirdicon() {
    float t = 0;
    while (m_iRemaintime > 0 && !(t > static_cast<float>(m_iRemaintime))) {
        co_await eng::NextFrame();
        t += eng::Time::deltaTime;
        const auto total = static_cast<float>(m_iRemaintime);
        // Looked up anew each frame, since DestroyWeird lets go of the icon while this loop may
        // still be running.
        if (eng::Image* icon = m_imgIcon.get()) icon->SetFillAmount((total - t) / total);
    }
}

void csWeird::FixedUpdate() {
    if (!m_lpWeirddata || m_lpWeirddata->TYPEINDEX != kConfuse) return;
    csCharacter* u = m_lpCharacter.get();
    if (!u || !u->ISCONFUSE()) return;
    const eng::Transform* heading = u->ROTPARENT();
    if (!heading) return;
    const float dt = eng::Time::deltaTime;
    // Both angles are read separately, so the gap can pass half a circle: 10 against 350 gives
    // -340, which wraps to 20 and makes the turn positive.
    const float d = transform()->eulerAngles().z - heading->eulerAngles().z;
    float wrapped = d;
    if (wrapped > 180.f)
        wrapped -= 360.f;
    else if (wrapped < -180.f)
        wrapped += 360.f;
    // The turn is capped by the gap before wrapping, as the unit has always turned.
    const float turn = std::min(std::max(0.f, dt * u->TURNING()), std::fabs(d));
    u->Rotate(wrapped < 0.f ? -turn : turn);
    transform()->Translate(eng::Vector3{0.f, std::max(0.f, u->SPEED()) * dt, 0.f}, eng::Space::Self);
}
