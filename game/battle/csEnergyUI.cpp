/*
 * Keeps a unit's sliders in step with its HP, AP, bullets and reload clock. HP itself lives in the
 * owner and is shown as a fraction, AP lives here, and the bullet count is stored only in its
 * slider. A reload starts with ReloadBullet, is advanced by FixedUpdate and finishes in EndReload,
 * which refills the magazine and can notify the owner. Sliders and owner may be unbound, so each
 * use checks them first.
 */
#include "game/battle/csEnergyUI.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/ui/csSoundManager.h"

namespace {

void Show(eng::Slider* s, bool shown) {
    if (s) s->gameObject()->SetActive(shown);
}

void PlayReloadSound() {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sm ? sm->m_ReloadingSource.get() : nullptr;
    if (!source) return;
    source->SetClip(eng::Resources::Load<eng::AudioClip>(csEnergyUI::kReloadSound));
    source->loop = false;
    source->Play();
}

}  // namespace

void csEnergyUI::InitEnergyUI(bool useBullet, csCharacter* owner, double /*hp*/, int32_t bullets,
                              float reloadTime) {
    m_lpOwner = owner;
    m_bUseBullet = useBullet;
    // Both HP bars start full, whatever the owner's HP is at this moment.
    for (eng::Slider* s : {m_sldHPBar.get(), m_sldAddHpBar.get()}) {
        if (!s) continue;
        s->SetMaxValue(1);
        s->SetValue(1);
    }
    if (!useBullet) return;
    Show(m_sldBulletBar.get(), true);
    Show(m_sldLoadBar.get(), false);
    m_iTotalbullet = bullets;
    if (eng::Slider* s = m_sldBulletBar.get()) {
        s->SetMaxValue(static_cast<float>(bullets));
        s->SetValue(static_cast<float>(bullets));
    }
    m_fReloadtime = reloadTime;
    if (eng::Slider* s = m_sldLoadBar.get()) {
        s->SetMaxValue(reloadTime);
        s->SetValue(0);
    }
}

void csEnergyUI::ShowHp(float fraction) {
    eng::Slider* hp = m_sldHPBar.get();
    if (hp) hp->SetValue(fraction);
    // The mirror takes the value read back from the main bar, so the two agree even if the slider
    // adjusted it.
    if (eng::Slider* add = m_sldAddHpBar.get()) add->SetValue(hp ? hp->value() : fraction);
}

void csEnergyUI::HP(double hp) {
    const csCharacter* owner = m_lpOwner.get();
    if (!owner) return;
    ShowHp(static_cast<float>(hp / owner->TOTALHP()));
}

void csEnergyUI::TOTALHP(double /*totalHp*/) {
    // The bar holds a fraction, so its maximum stays 1 whatever the total is.
    if (eng::Slider* add = m_sldAddHpBar.get()) add->SetMaxValue(1);
}

double csEnergyUI::Damage(double /*unused*/, float amount) {
    // Counted before the owner check, so the statistic grows even without an owner.
    m_fDamagedata += amount;
    const csCharacter* owner = m_lpOwner.get();
    if (!owner) return 0;
    // Only the bar is floored: HP of -50 out of 1000 shows as 0, but -50 is returned.
    ShowHp(static_cast<float>(std::max(owner->HP() / owner->TOTALHP(), 0.0)));
    return owner->HP();
}

void csEnergyUI::Heal(double amount) {
    csCharacter* owner = m_lpOwner.get();
    if (!owner) return;
    const double old = owner->HP();
    owner->HP(old + amount);
    if (owner->HP() > owner->TOTALHP()) owner->HP(owner->TOTALHP());
    ShowHp(static_cast<float>(owner->HP() / owner->TOTALHP()));
    // Counts the HP really gained: healing 100 at 950 of 1000 sets 1050, is cut back to 1000 and
    // adds 50.
    m_fHealdata += static_cast<float>(owner->HP() - old);
}

void csEnergyUI::InitApUI(int32_t total) {
    if (total < 1) return;
    TOTALAP(total);
    AP(0);
}

void csEnergyUI::ShowAp() {
    for (eng::Slider* s : {m_sldAPBar.get(), m_sldAddApBar.get()})
        if (s) s->SetValue(static_cast<float>(m_iAP));
}

// Stores the value as given; the cap at the total is applied in ApUp.
void csEnergyUI::AP(int32_t value) {
    m_iAP = value;
    ShowAp();
}

void csEnergyUI::TOTALAP(int32_t value) {
    m_iTotalAP = value;
    for (eng::Slider* s : {m_sldAPBar.get(), m_sldAddApBar.get()})
        if (s) s->SetMaxValue(static_cast<float>(value));
}

int32_t csEnergyUI::ApUp(int32_t amount) {
    // Summed wide: a friend's bar holds an AP near the top of the range.
    const int64_t sum = static_cast<int64_t>(m_iAP) + amount;
    // With 80 AP and a total of 100, a gain of 30 ends at 100. The lower bound only keeps the cast
    // in range; it is no floor at zero.
    AP(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, m_iTotalAP)));
    return m_iAP;
}

bool csEnergyUI::ActiveSkill() {
    // AP above the total also counts as full, and the reset to 0 carries no surplus over.
    if (m_iAP < m_iTotalAP) return false;
    AP(0);
    return true;
}

int32_t csEnergyUI::BULLETCOUNT() const {
    const eng::Slider* s = m_sldBulletBar.get();
    return s ? static_cast<int32_t>(s->value()) : 0;
}

void csEnergyUI::BULLETCOUNT(int32_t value) {
    eng::Slider* s = m_sldBulletBar.get();
    if (!s) return;
    s->SetValue(static_cast<float>(value));
    csCharacter* owner = m_lpOwner.get();
    // An empty magazine returns here, so a total of 0 does not pass for a full one below.
    if (!m_bUseBullet || !owner || s->value() == 0) return;
    if (BULLETCOUNT() == m_iTotalbullet) owner->OnReloadBullet();
}

void csEnergyUI::TOTALBULLETCOUNT(int32_t value) {
    m_iTotalbullet = value;
    if (eng::Slider* s = m_sldBulletBar.get()) {
        // Maximum first, so the value is set against the new range.
        s->SetMaxValue(static_cast<float>(value));
        s->SetValue(static_cast<float>(value));
    }
}

void csEnergyUI::RELOATTIME(float value) {
    // The running clock is kept: at 1.5 s into a reload, a new time of 1 s ends it on the next
    // FixedUpdate.
    m_fReloadtime = value;
    // The load bar fills over the new time, so a shortened reload still ends full.
    if (eng::Slider* s = m_sldLoadBar.get()) s->SetMaxValue(value);
}

void csEnergyUI::ReloadBullet() {
    Show(m_sldLoadBar.get(), true);
    // The clock is not reset here, as EndReload leaves it at 0; a second call during a reload lets
    // it run on.
    m_bReloading = true;
}

void csEnergyUI::EndReload() {
    if (eng::Slider* s = m_sldLoadBar.get()) {
        s->SetValue(0);
        Show(s, false);
    }
    // A refill also restarts the clock, so the next reload takes its full time.
    m_fReloadclock = 0;
    // Cleared before the refill, because BULLETCOUNT may call the owner, which then already sees
    // the reload as over.
    m_bReloading = false;
    BULLETCOUNT(m_iTotalbullet);
    PlayReloadSound();
}

// Works with no reload running too, and plays the reload sound as well.
void csEnergyUI::RefillBullet() { EndReload(); }

void csEnergyUI::FixedUpdate() {
    if (!m_bReloading) return;
    m_fReloadclock += eng::Time::deltaTime;
    if (eng::Slider* s = m_sldLoadBar.get()) s->SetValue(m_fReloadclock);
    if (m_fReloadclock >= m_fReloadtime) EndReload();
}

void csEnergyUI::InitBasicskillup(float rate, float addHp) {
    // The rate is a fraction cut from the current time: 2 s at 0.25 becomes 1.5 s. A rate of 1 or
    // more gives 0, and a reload then ends on its first FixedUpdate.
    m_fReloadtime = std::max(0.f, m_fReloadtime - m_fReloadtime * rate);
    if (eng::Slider* s = m_sldLoadBar.get()) s->SetMaxValue(m_fReloadtime);
    csCharacter* owner = m_lpOwner.get();
    if (!owner) return;
    // addHp is an absolute amount. The owner's HP is then set to the new total, and this gain is
    // not added to m_fHealdata here.
    const double total = owner->TOTALHP() + addHp;
    // Total first, so the HP setter shows a full bar.
    owner->TOTALHP(total);
    owner->HP(total);
}
