/*
 * Runs a battle unit's health, shields, slow-downs, knockback and the status effects ("weirds")
 * attached to it as child objects. The HP setters push values to a bar that lives under the HUD,
 * and the fixed step counts down the shield timer and moves that bar to the unit's anchor on
 * screen. ApplyDamage goes through the shield flags before it touches health. PutWeird settles
 * which effect a tag means, then deals damage, refreshes a carried effect or attaches a new one.
 * The anchor has to be found before a bar can be placed, and the bar has to exist before a shield
 * bar or icon panel can be made.
 */
#include "game/battle/csCharacter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBattlecourse.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csShieldbar.h"
#include "game/battle/csWeird.h"
#include "game/battle/csWeirdiconui.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"

namespace {

// Gives null when the data singleton is gone, the name is unset or the name is not in the table,
// so callers need a single null check.
std::shared_ptr<const jsStrikerWeird> FindKind(const jsText& name) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data || !name) return nullptr;
    auto it = data->m_hashStrikerweirddata.find(*name);
    return it == data->m_hashStrikerweirddata.end() ? nullptr : it->second;
}

// A slow-down's share, taken back when its task ends, is stopped or dies with
// the unit's deactivation, so a cut-short slow-down never stays for good.
struct SlowShare {
    // Points into the unit that owns the coroutine, so the share must be destroyed before the
    // unit's fields are.
    float* slot;
    float rate;
    SlowShare(float* s, float r) : slot(s), rate(r) { *slot += rate; }
    // A copy would subtract the same rate a second time on destruction, hence no copying.
    SlowShare(const SlowShare&) = delete;
    SlowShare& operator=(const SlowShare&) = delete;
    ~SlowShare() { *slot -= rate; }
};

}  // namespace

void csCharacter::Awake() {
    csBattlecourse::Current().Unit(gameObject()->name());
    FindUIAnchor();
}

void csCharacter::FixedUpdate() { UnitStep(); }

void csCharacter::OnDestroy() {
    // The icon panel sits under the HUD, outside the unit's tree.
    if (csWeirdiconui* panel = m_lpWeirdiconui.get()) eng::Destroy(panel->gameObject());
    // The bar lives under the battle HUD, not under the unit.
    if (csEnergyUI* bar = m_lpEnergyUI.get()) eng::Destroy(bar->gameObject());
}

// The field is written first and the bar is optional, so a unit without a bar keeps correct
// health; a bar made later does not receive earlier calls.
void csCharacter::HP(double value) {
    m_dHP = value;
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->HP(value);
}

void csCharacter::TOTALHP(double value) {
    m_dTotalHP = value;
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->TOTALHP(value);
}

// Projects the world anchor to screen space. Without a bar, an anchor or a main camera the bar
// stays where it was.
void csCharacter::PlaceEnergyUI() {
    csEnergyUI* bar = m_lpEnergyUI.get();
    const eng::Transform* anchor = m_tfParentUI.get();
    const eng::Camera* camera = eng::Camera::main();
    if (bar && anchor && camera)
        bar->transform()->SetPosition(camera->WorldToScreenPoint(anchor->position()));
}

void csCharacter::MakeWeirdiconUI() {
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (!bar) return;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kWeirdiconUITemplate));
    const eng::Transform* anchor = m_tfParentUI.get();
    const eng::Camera* camera = eng::Camera::main();
    // Starts at the anchor's screen point, or at the bar's own position when there is no anchor or
    // camera to project with.
    const eng::Vector3 at =
        anchor && camera ? camera->WorldToScreenPoint(anchor->position()) : bar->transform()->position();
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, bar->gameObject(), at) : nullptr;
    if (obj) m_lpWeirdiconui = obj->GetComponent<csWeirdiconui>();
}

// Replaces an existing bar. The handle is cleared before loading, so a missing template leaves the
// unit with no bar instead of a handle to the destroyed one.
void csCharacter::MakeEnergyUI() {
    if (csEnergyUI* old = m_lpEnergyUI.get()) eng::Destroy(old->gameObject());
    m_lpEnergyUI = nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kEnergyUITemplate));
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* hud = gm ? gm->m_HPManager.get() : nullptr;
    const eng::Vector3 at = hud ? hud->transform()->position() : eng::Vector3{};
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, hud, at) : nullptr;
    if (!obj) return;
    const eng::Transform* anchor = m_tfParentUI.get();
    // Twice the anchor's x scale, applied on top of the template's own scale: an anchor of 0.5
    // keeps the template size, an anchor of 1 doubles it. Without an anchor the factor is 2.
    const float scale = 2.f * (anchor ? anchor->localScale().x : 1.f);
    eng::Transform* tf = obj->transform();
    tf->SetLocalScale(tf->localScale() * scale);
    // Must be stored before PlaceEnergyUI, which reads the bar through this handle.
    m_lpEnergyUI = obj->GetComponent<csEnergyUI>();
    PlaceEnergyUI();
}

eng::GameObject* csCharacter::AddShield() {
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (!bar) return nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kShieldbarTemplate));
    eng::GameObject* obj =
        tmpl ? eng::Instantiate(tmpl, bar->gameObject(), bar->transform()->position()) : nullptr;
    if (!obj) return nullptr;
    // The shield bar starts hidden; ActiveShield turns it on. Its active state is also what
    // ISSHIELDBAR reports.
    obj->SetActive(false);
    m_objShieldbar = obj;
    return obj;
}

// Looks for "UI" directly, then under "Spine", and prefers an "IN" child as the anchor. If neither
// exists the anchor is left unchanged and bar placement does nothing.
void csCharacter::FindUIAnchor() {
    eng::GameObject* ui = gameObject()->FindChild("UI");
    if (!ui) ui = gameObject()->FindChild("Spine/UI");
    if (!ui) return;
    eng::GameObject* in = ui->FindChild("IN");
    m_tfParentUI = (in ? in : ui)->transform();
}

void csCharacter::UnitStep() {
    // One timer serves both the shield (flag 0) and invincibility (flag 1), so its end clears
    // both, along with the effect they share.
    if (m_fShieldtime > 0) {
        m_fShieldtime = std::max(0.f, m_fShieldtime - eng::Time::deltaTime);
        if (m_fShieldtime <= 0) {
            m_arrShieldflags = {false, false};
            ISSHIELDBAR(false);
            eng::Destroy(m_objShieldeffect);
            m_objShieldeffect = nullptr;
        }
    }
    const eng::Transform* anchor = m_tfParentUI.get();
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (!anchor || !bar) return;
    PlaceEnergyUI();
    bar->transform()->SetEulerAngles(anchor->eulerAngles());
}

// Returns the health the hit takes, capped at what was left; blocked hits return 0. With keep set
// the amount is worked out but health is not changed.
float csCharacter::ApplyDamage(double amount, bool keep) {
    // Reported before the shield checks, so blocked hits count here as well.
    csBattlecourse::Current().Hit(amount);
    if (m_arrShieldflags[0]) {
        // Only a visible bar is worn down. A shield whose bar is hidden or missing keeps blocking
        // until the timer ends it.
        if (ISSHIELDBAR()) {
            auto* bar = m_objShieldbar->GetComponent<csShieldbar>();
            if (bar && bar->Damage(amount) <= 0) {
                m_arrShieldflags[0] = false;
                ISSHIELDBAR(false);
                eng::Destroy(m_objShieldeffect);
                m_objShieldeffect = nullptr;
                OnDropShield();
            }
        }
        return 0;  // a shield takes the whole hit, bar or not
    }
    if (m_arrShieldflags[1]) return 0;
    // Health itself is not clamped: with 30 left, a hit of 50 returns 30 and sets health to -20.
    const double removed = std::min(amount, m_dHP);
    if (!keep) {
        HP(m_dHP - amount);
        if (csEnergyUI* ui = m_lpEnergyUI.get()) ui->Damage(amount, static_cast<float>(removed));
    }
    // The small threshold treats a rounding remainder as dead, and the icon panel goes with the
    // unit's last health.
    if (m_dHP <= static_cast<double>(0.001f))
        if (csWeirdiconui* panel = m_lpWeirdiconui.get()) eng::Destroy(panel->gameObject());
    return static_cast<float>(removed);
}

eng::GameObject* csCharacter::MakeEffect(std::string_view name) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + std::string(name));
    if (!tmpl) return nullptr;
    return eng::Instantiate(tmpl, gameObject(), transform()->position(), transform()->rotation());
}

eng::GameObject* csCharacter::ActiveShield(float strength, float seconds, std::string_view effect,
                                           bool hidden) {
    m_fShieldtime = seconds;
    m_arrShieldflags[0] = true;
    if (!effect.empty()) {
        const auto* tmpl =
            eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + std::string(effect));
        if (tmpl) {
            // The old effect goes only once the new template has loaded, so an unknown effect name
            // leaves the current one in place.
            eng::Destroy(m_objShieldeffect);
            m_objShieldeffect =
                eng::Instantiate(tmpl, gameObject(), transform()->position(), transform()->rotation());
        }
    }
    eng::GameObject* bar = m_objShieldbar.get();
    if (bar) {
        if (!hidden) bar->SetActive(true);
        if (auto* s = bar->GetComponent<csShieldbar>()) s->InitEnergyUI(this, strength);
    }
    return bar;
}

// The strength is a share of total health, not current health: 0.25 of 2000 gives a shield of 500.
eng::GameObject* csCharacter::ActiveShieldPer(float fraction, float seconds, std::string_view effect,
                                              bool hidden) {
    return ActiveShield(static_cast<float>(m_dTotalHP * fraction), seconds, effect, hidden);
}

void csCharacter::ActiveInvincible(float seconds, std::string_view effect, bool showEffect) {
    // Because the timer is shared, a shorter invincibility would cut a running shield short. With
    // 5 seconds of shield left, a request for 3 is dropped.
    if (m_arrShieldflags[0] && m_fShieldtime > seconds) return;
    m_fShieldtime = seconds;
    m_arrShieldflags[1] = true;
    if (!showEffect) return;
    if (eng::GameObject* fx = MakeEffect(effect)) {
        eng::Destroy(m_objShieldeffect);
        m_objShieldeffect = fx;
    }
}

bool csCharacter::ISSHIELDBAR() const {
    const eng::GameObject* bar = m_objShieldbar.get();
    return bar && bar->activeSelf();
}

// Only hides. Passing true does nothing, since showing the bar is left to ActiveShield.
void csCharacter::ISSHIELDBAR(bool value) {
    if (value) return;
    if (eng::GameObject* bar = m_objShieldbar.get()) bar->SetActive(false);
}

void csCharacter::APPEAR(bool value) {
    m_bAppear = value;
    if (!value) return;
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->gameObject()->SetActive(false);
    eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
    eng::TrackEntry* entry = figure ? figure->SetAnimation(0, "appear", false) : nullptr;
    // No figure or no such animation means no completion callback would come, so the appearing
    // state is ended here.
    if (!entry) {
        m_bAppear = false;
        return;
    }
    // The figure may outlive the unit; the handle keeps the callback safe.
    entry->Complete.AddListener([self = eng::Ref<csCharacter>(this)](eng::TrackEntry&) {
        if (csCharacter* unit = self.get()) unit->OnCompleteAppear();
    });
}

void csCharacter::OnCompleteAppear() {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) {
        // Placed before it is shown, so the bar does not flash up at an old position.
        PlaceEnergyUI();
        bar->gameObject()->SetActive(true);
    }
    m_bAppear = false;
    if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get()) figure->SetAnimation(0, "idle", true);
}

void csCharacter::StartKnockback(eng::Vector3 direction, float distance) {
    StartCoroutine(CoKnockback(eng::Vector2(direction.x, direction.y), distance), "CoKnockback");
}

eng::Task csCharacter::CoKnockback(eng::Vector2 direction, float distance) {
    // Speed starts at ten times the distance and halves each frame until it is 0.1 or less. A
    // distance of 1 gives seven steps, 10, 5, 2.5 and so on to 0.156, which sum to about 19.8
    // times the frame time, or roughly 0.4 units at 0.02 seconds per frame.
    float v = 10.f * distance;
    while (v > 0.1f) {
        const float s = eng::Time::deltaTime * v;
        transform()->Translate(eng::Vector3{direction.x * s, direction.y * s, 0.f}, eng::Space::World);
        v *= 0.5f;
        co_await eng::NextFrame();
    }
}

void csCharacter::StartSpeeddown(float rate, float seconds) {
    StartCoroutine(CoSpeeddown(rate, seconds), "CoSpeeddown");
}

void csCharacter::StartRotatedown(float rate, float seconds) {
    StartCoroutine(CoRotatedown(rate, seconds), "CoRotatedown");
}

eng::Task csCharacter::CoSpeeddown(float rate, float seconds) {
    // Held across the wait, so overlapping slow-downs add up: 0.3 and 0.2 give 0.5, and each takes
    // back only its own part when it ends.
    const SlowShare share(&m_fSpeeddown, rate);
    co_await eng::WaitSeconds(seconds);
}

eng::Task csCharacter::CoRotatedown(float rate, float seconds) {
    const SlowShare share(&m_fRotatedown, rate);
    co_await eng::WaitSeconds(seconds);
}

// Collects effects that are not flagged removed and have data, so callers may read m_lpWeirddata
// without a check. The list is cleared first.
void csCharacter::GetWeirds(std::vector<csWeird*>& out) const {
    out.clear();
    const eng::GameObject* self = gameObject();
    for (int i = 0; i < self->childCount(); ++i) {
        const eng::GameObject* child = self->GetChild(i);
        if (child->name() != "WEIRD") continue;
        auto* w = child->GetComponent<csWeird>();
        if (w && !w->m_bRemoved && w->m_lpWeirddata) out.push_back(w);
    }
}

csBossgauge* csCharacter::WeirdGauge() const {
    if (!ISBOSS() || ISDANGLE()) return nullptr;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return gm ? gm->BOSSGAUGE(UNIQINDEX()) : nullptr;
}

// The result is not simply "an effect was attached": several paths that change nothing also return
// true. A null applied list skips the IFWEIRD condition.
bool csCharacter::PutWeird(const csWeirdtag& tag, float strength, csCharacter* attacker, int32_t rangeType,
                           const std::vector<std::string>* applied) {
    std::shared_ptr<const jsStrikerWeird> kind = FindKind(tag.TYPE);
    // Refills the shared scratch list, so a list gathered earlier is overwritten by this call.
    const auto carries = [this](const jsStrikerWeird* k) {
        if (!k) return false;
        GetWeirds(m_lpWeirdscratch);
        return std::any_of(m_lpWeirdscratch.begin(), m_lpWeirdscratch.end(),
                           [k](const csWeird* w) { return w->m_lpWeirddata->TYPEINDEX == k->TYPEINDEX; });
    };
    // Here TYPE names the effect to remove and DELWEIRD the one that takes its place. If nothing
    // was removed, nothing is put on.
    if (tag.DELWEIRD) {
        if (gameObject()->childCount() == 0) return true;
        bool removed = false;
        if (kind) {
            // Gathered into a list first, so destroying effects does not disturb the walk over the
            // unit's children.
            GetWeirds(m_lpWeirdscratch);
            for (csWeird* w : m_lpWeirdscratch)
                if (w->m_lpWeirddata->TYPEINDEX == kind->TYPEINDEX) {
                    w->DestroyWeird(true);
                    removed = true;
                }
        }
        if (!removed) return true;
        kind = FindKind(tag.DELWEIRD);
        if (!kind) return false;
    } else if (tag.PLUSWEIRD) {
        // TYPE is the effect the unit must already carry; PLUSWEIRD is the one added because of
        // it.
        if (!carries(kind.get())) return true;
        kind = FindKind(tag.PLUSWEIRD);
        if (!kind) return false;
    } else {
        if (applied && tag.IFWEIRD &&
            std::find(applied->begin(), applied->end(), *tag.IFWEIRD) == applied->end())
            return false;
        if (!kind) return false;
    }

    // From here on kind is not null, as each branch above returns otherwise.
    const float p = tag.m_fPower;
    if (tag.ADDDMG > 0) {
        if (carries(kind.get())) Damage(-1, nullptr, this, p * tag.ADDDMG, false, 0, 0, 0, false, 0, false);
        return true;
    }
    // Pays out damage instead of attaching an effect: power 100, rate 1 and MULTIPLEDMG 0.5 deal
    // 150.
    if (tag.MULTIPLEDMG > 0) {
        if (!carries(kind.get())) return false;
        Damage(-1, nullptr, this, p * (tag.m_fRate + tag.MULTIPLEDMG), false, 0, 0, 0, false, 0, false);
        return true;
    }

    int32_t c = 0;
    GetWeirds(m_lpWeirdscratch);
    for (csWeird* w : m_lpWeirdscratch) {
        if (w->m_lpWeirddata->TYPEINDEX != kind->TYPEINDEX) continue;
        if (kind->OVERLAPCOUNT < 1) return false;
        if (kind->ISTIMERESET == 1) {
            // A full pile is left as it is, without a time reset. A limit of 1 is exempt, so a
            // single effect is still refreshed on every repeat.
            if (kind->OVERLAPCOUNT != 1 && w->PILECOUNT() >= kind->OVERLAPCOUNT) return true;
            w->ResetWeird(kind->OVERLAPCOUNT);
            csWeirdiconui* panel = m_lpWeirdiconui.get();
            const int32_t n = panel ? panel->ModifyWeird(w) : w->PILECOUNT();
            if (csBossgauge* gauge = WeirdGauge()) gauge->ModifyWeird(w, n);
            return true;
        }
        // Kinds with ISTIMERESET 0 sit side by side as separate effects. With a limit of 3, the
        // fourth is refused below.
        if (kind->ISTIMERESET == 0) ++c;
    }
    if (c > 0 && kind->ISTIMERESET == 0 && c >= kind->OVERLAPCOUNT) return false;

    eng::Destroy(m_objWeirdeffect);
    m_objWeirdeffect = nullptr;
    std::string fx = "Fx_WEIRD_";
    if (kind->TYPE) fx += *kind->TYPE;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + fx);
    eng::GameObject* effect = tmpl ? eng::Instantiate(tmpl, gameObject(), transform()->position()) : nullptr;
    if (effect) effect->SetActive(true);
    m_objWeirdeffect = effect;
    csWeird* weird = csWeird::MakeWeird(this, kind, strength, attacker, rangeType, effect);
    if (!weird) return true;
    if (!m_lpWeirdiconui) MakeWeirdiconUI();
    if (csWeirdiconui* panel = m_lpWeirdiconui.get()) panel->PutWeird(weird);
    if (csBossgauge* gauge = WeirdGauge()) gauge->PutWeird(weird);
    return true;
}

// Armor's share of armor plus 15% of power, times scale, rounded to a whole number: armor 50
// against power 1000 at scale 100 gives 50 / 200 * 100 = 25. A zero denominator or a non-finite
// result gives 0.
float csCharacter::ArmorReduction(float armor, float power, float scale) {
    const double denom = static_cast<double>(armor) + static_cast<double>(power) * 0.15;
    if (denom == 0.0) return 0.f;
    const double r = std::nearbyint(static_cast<double>(armor) / denom * static_cast<double>(scale));
    return std::isfinite(r) ? static_cast<float>(r) : 0.f;
}

void csCharacter::InitCharacter(int32_t kind, int32_t level, double hp, float longAttack, float crashAttack,
                                bool makeBar) {
    TOTALHP(hp);
    HP(hp);
    if (kind == 2) {
        if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->InitEnergyUI(false, this, 0, 0, 0);
        return;
    }
    if (kind != 1) return;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const float g = data ? data->m_fMonstergrowrate : 0.f;
    const float w = gm ? gm->WAVEMONSTERGROW() : 0.f;
    // Level growth plus a wave bonus, both based on the starting value: attack 100, rate 0.1,
    // level 5 and wave growth 2 give 150 + 20 = 170. Health is used as passed in, without growth.
    const auto grow = [&](float a) { return a * (1 + g * static_cast<float>(level)) + g * w * a; };
    m_fLongattack = grow(longAttack);
    m_fCrashattack = grow(crashAttack);
    if (!makeBar) return;
    MakeEnergyUI();
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->InitEnergyUI(false, this, 0, 0, 0);
}
