// The hero ship's resumable tasks: the targeting loop, the burst of the main
// weapon, the automatic active skill of a friend's ship and the start animation.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr float kSearchRange = 10000.f;
constexpr float kPreviewDelay = 1.5f;
constexpr float kAliveHp = 0.001f;
constexpr int32_t kRecycledKind = 2;  // a held beam: recycled when the burst ends
// Zero-based, so this is the hero's fourth slot.
constexpr int32_t kFriendSlot = 3;
constexpr const char* kReloadStart = "Sound/QELM_SE_RELOAD1";
constexpr const char* kReloadEnd = "Sound/QELM_SE_RELOAD2";

// Reload sounds share one source, so a new clip replaces the one set before. Without a sound
// manager or source it stays silent.
void PlayReload(const char* clip) {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sm ? sm->m_ReloadingSource.get() : nullptr;
    if (!source) return;
    source->SetClip(eng::Resources::Load<eng::AudioClip>(clip));
    source->loop = false;
    source->Play();
}

}  // namespace

void csHero::StartTargeting(bool preview) {
    // The start is paired with a stop under the same name, so a restart replaces the running loop
    // instead of adding a second one.
    StopCoroutine("CoFindEnemy");
    StartCoroutine(CoFindEnemy(preview), "CoFindEnemy");
}

void csHero::StartFriendAutoskill() {
    StopCoroutine("CoAutoActiveskill");
    StartCoroutine(CoAutoActiveskill(), "CoAutoActiveskill");
}

// The preview branch never leaves its loop; it runs until the coroutine is stopped. The battle
// branch ends for good once the battle stops gaming, and only a new StartTargeting brings it back.
eng::Task csHero::CoFindEnemy(bool preview) {
    if (preview) {
        co_await eng::WaitSeconds(kPreviewDelay);
        // A preview's range sensor is the preview itself, which names the enemy on show.
        if (csCollisionManager* sensor = MYGAMEMANAGER())
            if (auto* stage = sensor->GetComponent<csHeroManager>()) TARGETMONSTER(stage->GetEnemy());
        for (;;) {
            StartMissile(false);
            co_await eng::NextFrame();
        }
    }
    co_await eng::NextFrame();
    for (;;) {
        csGameManager* gm = csGameManager::INSTANCE.get();
        if (!gm || !gm->ISGAMING()) co_return;
        // During a body attack the whole step is skipped: target and lock-on stay as they were and
        // nothing is fired.
        if (!BodyattackOn()) {
            // May be null when no enemy is found; the target is then cleared, and LockOn gets null
            // as well.
            csCharacter* nearest = GetCloseEnemy(kSearchRange);
            const csCharacter* current = TARGETMONSTER();
            // A newcomer still making its entrance does not take over from the current target.
            if (!(current && current != nearest && nearest && nearest->APPEAR())) TARGETMONSTER(nearest);
            csCharacter* target = TARGETMONSTER();
            // Only the original ship of team 1 moves the lock-on marker; a copy picks targets
            // without touching it.
            if (!ISCOPY() && TEAMNUMBER() == 1) gm->LockOn(target);
            const csCollisionManager* sensor = MYGAMEMANAGER();
            // APPEAR is asked again because an appearing enemy is still taken as target when there
            // is no other current one.
            if (target && sensor && sensor->IsShootingRange(target) && !target->APPEAR()) StartMissile(false);
        }
        co_await eng::NextFrame();
    }
}

// m_bIsshootmissile marks the burst as running, so each way out of this task must clear it, the
// preview's early return included.
eng::Task csHero::CoShootMissile() {
    const auto weapon = m_lpWeapondata;  // kept: a card may rebuild the weapon mid-burst
    csEnergyUI* bar = ENERGYUI();
    const int32_t bullets = bar ? bar->BULLETCOUNT() : 0;
    // A burst cannot exceed the magazine: 3 bullets with 4 per burst give 3 shots. They are taken
    // off at the start, so 30 drops to 26 before the first missile flies.
    const int32_t shots = std::min(bullets, weapon ? weapon->ATTACK1COUNT : 0);
    if (bar && !HomegroundOn()) bar->BULLETCOUNT(bullets - shots);

    eng::Ref<csMissile> last;
    for (int32_t i = 0; i < shots; ++i) {
        // A hero that dies mid-burst fires no more, but the remaining waits still run. The wait
        // also follows the last shot, so 4 shots take 4 waits.
        if (HP() > kAliveHp) last = CreateMissile(WEAPONPOWER());
        co_await eng::WaitSeconds(m_fShootdelta);
    }
    if (csMissile* m = last.get(); m && m->MISSILETYPE() == kRecycledKind) m->RecycleMissile();

    // Fetched again after each wait, since the gauge can go away or its count can change
    // meanwhile.
    bar = ENERGYUI();
    if (bar && bar->BULLETCOUNT() == 0) {
        for (int32_t j = 0; j < m_iPassivecount; ++j)
            if (const eng::Transform* t = m_arrPassives[static_cast<size_t>(j)].get())
                if (auto* volley = t->gameObject()->GetComponent<csReloadweapon>())
                    volley->StartCoroutine(CoReloadweapon(volley));
    } else {
        // The pause between bursts applies only while bullets are left; an empty magazine goes
        // straight to the reload.
        co_await eng::WaitSeconds(m_fNextdeltatime);
    }

    bar = ENERGYUI();
    if (bar && bar->BULLETCOUNT() == 0) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        if (gm && gm->ISGAMETIMING()) PlayReload(kReloadStart);
        if (ISPREVIEW()) {
            // A preview reloads inside the burst: the flag stays up through the wait, and the next
            // burst can start only once the magazine is full. In battle the gauge reloads by
            // itself and the burst ends at once.
            co_await eng::WaitSeconds(bar->RELOATTIME());
            if (csEnergyUI* now = ENERGYUI()) now->BULLETCOUNT(now->TOTALBULLETCOUNT());
            PlayReload(kReloadEnd);
            m_bIsshootmissile = false;
            co_return;
        }
        bar->ReloadBullet();
    }
    m_bIsshootmissile = false;
}

// First use after 5 + 1 = 6 s. An accepted skill then waits its cooldown plus 1 s, so a 2 s
// cooldown gives one use every 3 s; a refusal is tried again after 1 s.
eng::Task csHero::CoAutoActiveskill() {
    co_await eng::WaitSeconds(5.f);
    co_await eng::WaitSeconds(1.f);
    for (;;) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        const csActiveskill* slot = m_arrActiveskill[kFriendSlot].get();
        float cooltime = -1;
        // Called as a press, not as automatic use, so the wave and AP gates apply to the friend
        // too.
        if (gm && gm->ISGAMETIMING() && slot && !slot->ISACTIVATE())
            if (const jsOperatorskill* used = ActiveSkill(false, kFriendSlot)) cooltime = used->COOLTIME;
        if (cooltime >= 0) co_await eng::WaitSeconds(cooltime);
        co_await eng::WaitSeconds(1.f);
    }
}

eng::Task csHero::CoGamestart() {
    co_await eng::WaitSeconds(1.f);
    // Comes before the type check, so the bonus effect is removed for ships that play no start
    // animation as well.
    if (csGameManager* gm = csGameManager::INSTANCE.get())
        if (eng::GameObject* bonus = gm->m_Bonuseffect.get()) eng::Destroy(bonus);
    if (!ISCHARACTERTYPE()) co_return;
    co_await eng::WaitSeconds(0.2f);
    if (eng::SkeletonAnimation* hull = m_lpPlaneSkeleton.get()) hull->SetAnimation(0, "gamestart", false);
    // Only the figure's track gets the callback, and its weak handle covers a hero destroyed
    // before the clip ends.
    if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get())
        if (eng::TrackEntry* entry = figure->SetAnimation(0, "gamestart", false))
            entry->Complete.AddListener([self = eng::Ref<csHero>(this)](eng::TrackEntry& e) {
                if (csHero* h = self.get()) h->OnCompleteAnimation(e);
            });
}

void csHero::StartStartanimation() {
    StopCoroutine("CoGamestart");
    StartCoroutine(CoGamestart(), "CoGamestart");
}
