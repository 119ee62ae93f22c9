// What happens to the hero when it is hit, healed, killed and brought back:
// the armour stage, the main stage with its hurt animation, invincibility,
// damage number, resume HP and camera shake, the death with its revive check,
// and healing.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csVibration.h"

namespace {

// The battle types that change behaviour here: type 3 destroys a dead copy's object, types 4 and 5
// skip the short invincibility after a hit, and type 5 also skips the camera shake and vibration.
constexpr int32_t kDecoyBattle = 3;
constexpr int32_t kPvpSolo = 4;
constexpr int32_t kPvpThree = 5;
constexpr float kHitInvincible = 0.05f;
constexpr const char* kCameraShake = "Ani_Camera_Shake_Onhit_l";
constexpr const char* kHealSound = "Sound/QELM_SE_00_GAIN_HP";

// Gives null both for an empty slot and for a slot without a T, so callers can loop over the
// passives and test just the result.
template <class T>
T* SlotComponent(const eng::Ref<eng::Transform>& slot) {
    const eng::Transform* t = slot.get();
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Switches off the whole object, not just the component passed in. Null is ignored.
void HideObject(eng::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}

// Looping is switched off explicitly, so the clip plays once even if the source was looping
// before.
void PlayOn(eng::AudioSource* source, const char* path) {
    if (!source) return;
    source->SetClip(eng::Resources::Load<eng::AudioClip>(path));
    source->loop = false;
    source->Play();
}

// The legacy animation on the main camera's parent, where the shakes live.
eng::Animation* CameraAnimation() {
    const eng::Camera* camera = eng::Camera::main();
    eng::GameObject* rig = camera ? camera->gameObject()->parent() : nullptr;
    return rig ? rig->GetComponent<eng::Animation>() : nullptr;
}

}  // namespace

// The bar holds the AP; a hero without one reads as 0.
int32_t csHero::AP() const {
    const csEnergyUI* bar = m_lpEnergyUI.get();
    return bar ? bar->AP() : 0;
}

void csHero::AP(int32_t value) { HudAP(value); }

// Drops the flag and forwards. With ten arguments the call picks the overload below, not this one.
bool csHero::Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                    float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t /*flag*/,
                    bool altNumber) {
    return Damage(kind, source, attacker, power, body, gloveIgnore, longIgnore, crashIgnore, critical,
                  altNumber);
}

// The armour stage: turns attack power into a damage amount and hands it to the main stage. True
// means that the hit was fatal; false covers both a refused hit and one that was survived.
bool csHero::Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                    float gloveIgnore, float longIgnore, float crashIgnore, bool critical, bool altNumber) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISWAVING() || DEAD()) return false;
    // One activated skill of this kind blocks the hit completely, before the crash effect, the
    // evade step or the attacker's bar see it.
    if (ISACTIVESKILL())
        for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
            if (const csActiveskill* s = ref.get(); s && s->ISACTIVATE() && s->ISPELLOMUSHROOM())
                return false;

    const float p = power;
    float a = 0;
    if (body) {
        if (eng::GameObject* fx = gm->CreateEffect("Fx_CrashAtk_Hit", transform()->position(), 1.f))
            fx->transform()->SetEulerAngles(transform()->eulerAngles());
        // Index 1 is the armour against body hits, index 0 against the rest. Two signs of 0.1 each
        // raise 100 to 110 and then 121, not 120.
        a = m_arrArmor[1];
        // Body-sign passives compound.
        for (int32_t j = 0; j < m_iPassivecount; ++j)
            if (const auto* sign = SlotComponent<csBodysign>(m_arrPassives[static_cast<size_t>(j)]))
                a = a + a * sign->ADDBODYARMORUP();
    } else {
        a = m_arrArmor[0];
    }
    // The percentage bonus is held at 0 or above before the fixed value is added, so a strong
    // negative bonus cannot eat into that value. Armour 100 with a bonus of 0.2 and a value of 5
    // gives 125.
    a = std::max(0.f, a + a * m_fArmorup) + m_fArmorupvalue;
    if (!body) a += m_fLongarmorupvalue;

    // Reduction percentage, halves to even; a unit whose armour and power sum to 0 gets none.
    const float ratio = a / (a + p * 0.15f) * 60.f;
    // Armour 100 against power 100 gives 100 / 115 * 60 = 52.17, so 52 percent. The finite check
    // turns 0 / 0 into 0 instead of passing NaN on to the HP.
    const float reduction = std::isfinite(ratio) ? std::nearbyint(ratio) : 0.f;
    // gloveIgnore is in percent and is taken from the base g, not from the raised value: g 20, a
    // bonus of 0.5 and an ignore of 50 leave 30 - 10 = 20. The other two ignores are fractions,
    // where 1 means all.
    const float g = m_fDamagereduce;
    const float flat =
        m_fDamagereduceupvalue + std::max(0.f, g + g * m_fDamagereduceup) - g * gloveIgnore * 0.01f;
    // The least damage is about a tenth of the power, rounded down, but never below 1.
    const float floor = std::max(1.f, std::floor(p - p * 0.9f));

    EvadeOnHit(kind, source);

    const float ignore = body ? crashIgnore : longIgnore;
    const float e = std::ceil(p - p * reduction * (1.f - ignore) * 0.01f);
    // With power 100, a reduction of 52 and no ignore, e is 48. A flat value of 20 leaves 28,
    // while 45 would leave 3 and the minimum of 10 applies. DAMAGEDOWN multiplies last, so it can
    // push the result below that minimum.
    const float d = std::max(0.f, DAMAGEDOWN()) * std::max(floor, e - flat);

    // The attacker's bar is credited with the computed damage before the main stage runs, so it
    // also counts hits that stage then refuses.
    if (attacker && attacker->TEAMNUMBER() == 1 && TEAMNUMBER() != 1)
        if (csEnergyUI* bar = attacker->ENERGYUI()) bar->Hit(d);
    return Damage(static_cast<double>(d), critical, altNumber, false, attacker);
}

// The main stage: takes the HP off and runs the reactions to the hit. It reports a fatal hit to
// the caller and does not call Dead itself.
bool csHero::Damage(double amount, bool critical, bool altNumber, bool noInvincible, csCharacter* attacker) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm && !gm->ISGAMETIMING() && !gm->ISWARPMOVE()) return false;
    if (DEAD() || m_bShowactive) return false;

    // From here on r, the amount ApplyDamage reports, decides the reactions. At 0 or less there is
    // no number, animation or callback.
    const float r = ApplyDamage(amount, m_bNohpdown);
    if (r <= 0) return false;
    const int32_t battletype = gm ? gm->BATTLETYPE() : 0;
    if (csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr) mode->HeroDamage(r);
    // Comes after ApplyDamage, so the manager receives the HP that is left.
    if (m_bAicontrol && gm && gm->m_Decoyhero.get() == this) gm->DecoyHP(static_cast<float>(HP()));

    // Dead by the unit's own measure: a sliver of HP below that would leave a hero that takes no
    // hits and never dies.
    const bool fatal = DEAD();
    if (fatal) {
        if (csSoundManager* sm = csSoundManager::INSTANCE.get())
            if (eng::AudioSource* source = sm->m_ReloadingSource.get()) source->Stop();
    } else {
        const eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
        const eng::TrackEntry* current = figure ? figure->GetCurrent(0) : nullptr;
        const bool hurting = current && current->animationName().find("_hurt") != std::string::npos;
        // Damage of 1 or less does not start the hurt animation.
        if (r > 1 && ISCHARACTERTYPE() && !hurting) PlayOnce("hurt", true);
        if (!noInvincible && battletype != kPvpSolo && battletype != kPvpThree)
            ActiveInvincible(kHitInvincible, "", false);
    }

    if (gm) {
        // The number shows the requested amount, while the fraction comes from the HP left. A
        // total of 0 gives a fraction of 0 instead of a division by zero.
        const float fraction = TOTALHP() > 0 ? static_cast<float>(HP() / TOTALHP()) : 0.f;
        if (eng::Transform* number = gm->HeroDamage(this, static_cast<float>(amount), fatal, fraction,
                                                    ISCOPY(), altNumber, critical, attacker))
            PlaceNumber(number, true, false);
    }

    if (r > 1 && !ISCOPY()) {
        // The snapshot holds the player's own hero only; an opponent or a striker has no say in it.
        if (gm && gm->HERO() == this && !ISPREVIEW())
            eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), HP());
        eng::Animation* shake = CameraAnimation();
        if (shake) shake->wrapMode = eng::WrapMode::Once;
        // Vibration does not depend on the camera shake setting or on a camera being found.
        if (battletype != kPvpThree) {
            if (shake && csIngameSettingState::m_bCamerashock) shake->Play(kCameraShake);
            csVibration::Vibrate(10);
        }
    }

    // Recovery and active skills are told of fatal hits too, since nothing above returns early on
    // fatal.
    if (csAutoRecover* recover = m_AutoRecover.get()) recover->Damaged();
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (csActiveskill* s = ref.get()) s->OnDamaged(r);
    return fatal;
}

// Takes the first passive in slot order that can still revive, so one death uses one revive at
// most. With a total of 200 and a share of 0.5 the hero returns with 100 HP and a shield.
bool csHero::TryResurrection() {
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        csGreenmushroom* mushroom = SlotComponent<csGreenmushroom>(m_arrPassives[static_cast<size_t>(j)]);
        if (!mushroom || !mushroom->IsResurrection()) continue;
        HP(TOTALHP() * mushroom->HP());
        ActiveInvincible(mushroom->SHIELDTIME(), mushroom->PREFAB(), true);
        return true;
    }
    return false;
}

void csHero::ClearForDeath() {
    for (const eng::Ref<eng::Transform>& object : m_arrActiveobjects)
        if (const eng::Transform* t = object.get())
            if (auto* s = t->gameObject()->GetComponent<csActiveskill>()) s->DeleteActiveskill();
    // DEAD can already hold with a sliver of HP left, so the value is set to exactly 0.
    HP(0);
    HideObject(m_lpEnergyUI.get());
    HideObject(m_tfShipweapon.get());
}

void csHero::CreateDeathEffect() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    const jsSpaceship* ship = m_lpSpaceship.get();
    if (gm && ship && ship->DIEEXPLSION && !ship->DIEEXPLSION->empty())
        gm->CreateEffect(*ship->DIEEXPLSION, transform()->position(), 1.f);
}

// Returns false if a passive revived the hero, otherwise true. True comes back at once, while the
// destroy animation may still be playing.
bool csHero::Dead(bool copy, csCharacter* attacker) {
    // Must come first: the steps after it delete the active skills and hide the bar and weapon,
    // which a revived hero still needs.
    if (TryResurrection()) return false;
    ClearForDeath();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm) gm->OnDeadHero(this, attacker);

    const bool destroyobject = copy && gm && gm->BATTLETYPE() == kDecoyBattle;
    // The flag is captured by value because the lambda may run from the animation callback, long
    // after Dead has returned.
    const auto vanish = [destroyobject](csHero* hero) {
        if (destroyobject)
            eng::Destroy(hero->gameObject());
        else
            hero->transform()->SetLocalScale({0.f, 0.f, 0.f});
        hero->CreateDeathEffect();
    };
    // The hull plays its end only together with a figure, because the figure's track entry is what
    // triggers the disappearance.
    eng::SkeletonAnimation* figure = ISCHARACTERTYPE() ? m_lpSkeletonAnimation.get() : nullptr;
    if (eng::SkeletonAnimation* hull = figure ? m_lpPlaneSkeleton.get() : nullptr)
        hull->SetAnimation(0, "destroy", false);
    eng::TrackEntry* entry = figure ? figure->SetAnimation(0, "destroy", false) : nullptr;
    if (!entry) {
        // No figure to play the end on: the ship goes at once.
        vanish(this);
        return true;
    }
    // The reference is checked again on completion, as the hero may be gone by then. In that case
    // nothing is left to do.
    entry->Complete.AddListener([self = eng::Ref<csHero>(this), vanish](eng::TrackEntry&) {
        if (csHero* hero = self.get()) vanish(hero);
    });
    return true;
}

// Unlike TryResurrection, this restores no HP here: it empties the skill gauge, resets every
// revive passive in the slots and restarts the striker cooldowns.
void csHero::Resurrection(eng::Vector3 /*position*/) {
    if (eng::Image* gauge = m_sldActiveskill.get()) gauge->SetFillAmount(0);
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (auto* mushroom = SlotComponent<csGreenmushroom>(m_arrPassives[static_cast<size_t>(j)]))
            mushroom->ResetGreenmushroom();
    RestartStrikerCooltime();
}

// Raises HP even outside game time; the number and the sound come only during it. An amount of 100
// with m_fHealup at 0.2 heals 120.
void csHero::Heal(float amount) {
    if (DEAD()) return;
    const float h = amount + amount * m_fHealup;
    if (csEnergyUI* bar = m_lpEnergyUI.get())
        bar->Heal(h);
    else
        HP(std::min(HP() + h, TOTALHP()));
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (const auto* up = SlotComponent<csMainweaponup>(m_arrPassives[static_cast<size_t>(j)])) {
            // Runs after the heal, so this passive's own maximum has the last word over the bar or
            // TOTALHP. The first such passive decides and the search stops.
            if (HP() > up->MAXENERGY()) HP(up->MAXENERGY());
            break;
        }
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISGAMETIMING()) return;
    // Converting a float beyond the int32_t range is undefined, and 2e9 lies just inside it. The
    // number shows the heal offered, even if HP was capped.
    const float shown = std::clamp(h, -2e9f, 2e9f);
    if (eng::Transform* number = gm->MakeHpup(static_cast<int32_t>(shown))) PlaceNumber(number, false, true);
    if (gm->HERO() == this)
        if (csSoundManager* sm = csSoundManager::INSTANCE.get())
            PlayOn(sm->m_SpaceshipSource.get(), kHealSound);
}

void csHero::PlaceNumber(eng::Transform* number, bool spread, bool byhero) {
    if (!number) return;
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (eng::GameObject* layer = gm ? gm->m_FontManager.get() : nullptr)
        number->SetParent(layer->transform());
    // A ship built without a UI anchor shows its numbers over itself.
    const eng::Transform* anchor = m_tfParentUI.get();
    if (!anchor) anchor = transform();
    // Without a main camera the position stays at the screen origin.
    eng::Vector3 at{};
    if (const eng::Camera* camera = eng::Camera::main()) at = camera->WorldToScreenPoint(anchor->position());
    const float w = csGameManager::FONTSPREAD();
    // Damage numbers are scattered sideways so that quick hits do not cover each other; heal
    // numbers stay centred.
    const float dx = spread ? eng::Random::Range(-w, w) : 0.f;
    number->SetPosition({at.x + dx, at.y, 0.f});
    const float scale = csGameManager::FONTSCALE();
    number->SetLocalScale({scale, scale, scale});
    // Without a manager the hero can time the removal itself, but a coroutine needs an active
    // object, hence the check and the fallback.
    if (gm)
        gm->ReleaseNumber(number->gameObject(), 1.f);
    else if (byhero && gameObject()->activeInHierarchy())
        StartCoroutine(csResourceManager::DestroyEffect(number->gameObject(), 1.f));
    else
        csResourceManager::DestroyEffect2(number->gameObject(), 1.f);
}
