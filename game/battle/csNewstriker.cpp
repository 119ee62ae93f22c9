// The hero's two striker slots (adding, calling out, the cool-down and its
// countdown, the resume) and the called-out striker itself.
#include "game/battle/csNewstriker.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"

namespace {

constexpr const char* kSummonEffect = "Prefabs/Missile/Missile_Striker_Summon";
constexpr float kResetCooltime = 15.f;

// Guards the indexing into the two-element slot arrays: 0 and 1 pass, while -1 or 2 makes the
// callers return before the cast to size_t.
bool ValidStrikerslot(int32_t slot) { return slot >= 0 && slot < 2; }

void ShowObject(eng::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// ---- the hero's slots ----

void csHero::AddStriker(int32_t slot, csNewstriker* striker) {
    // A bad slot or a null striker is ignored, so this call cannot be used to empty a slot.
    if (!ValidStrikerslot(slot) || !striker) return;
    striker->gameObject()->SetActive(false);
    m_objStrikers[static_cast<size_t>(slot)] = striker;
    // The parent is set before AddCirclemove, so an override of it can already reach the hero.
    // HideStriker later uses the same link to start the slot's cool-down.
    striker->m_lpParenthero = this;
    striker->AddCirclemove();
    m_fStrikercooltime[static_cast<size_t>(slot)] = 0;
}

// Neither the slot's cool-down nor ISPLAY is tested here, so a call during a cool-down still
// brings the striker out, and a call while it is out refreshes it. An invalid or empty slot
// returns null before any effect or cool-down is touched.
csNewstriker* csHero::ShowStriker(int32_t slot, bool /*unused*/, csHeroManager* /*manager*/, bool reset) {
    if (!ValidStrikerslot(slot)) return nullptr;
    csNewstriker* striker = m_objStrikers[static_cast<size_t>(slot)].get();
    if (!striker) return nullptr;
    // The effect hangs under the striker's object but takes the hero's rotation, and the hero runs
    // the coroutine that removes it after 1 second. A template that fails to load only costs the
    // effect; the call-out goes on.
    if (const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kSummonEffect))
        if (eng::GameObject* fx = eng::Instantiate(tmpl, striker->gameObject(),
                                                   striker->transform()->position(), transform()->rotation()))
            StartCoroutine(csResourceManager::DestroyEffect(fx, 1.f));
    // Both slots get 15 seconds, including the one being called out, whatever they held before.
    // The restart below is needed because an earlier countdown may have ended already.
    if (reset) m_fStrikercooltime = {kResetCooltime, kResetCooltime};
    striker->ShowStriker(transform()->position(), true);
    RestartStrikerCooltime();
    return striker;
}

// Restores saved state only: no object is activated and no countdown is started here. The
// cool-down is written even for an empty slot, while play state needs a striker to hold it.
void csHero::ShowStriker(const std::array<bool, 2>& inplay, const std::array<float, 2>& playtimes,
                         const std::array<float, 2>& cooltimes) {
    for (size_t i = 0; i < m_objStrikers.size(); ++i) {
        if (csNewstriker* s = m_objStrikers[i].get()) s->Restartgame(inplay[i], playtimes[i]);
        m_fStrikercooltime[i] = cooltimes[i];
    }
}

// The slot is found by comparing pointers, so a striker that no longer sits in a slot changes
// nothing. The cool-down is written before the button check, which therefore runs on the new
// value.
void csHero::StartStrikerCooltime(csNewstriker* striker) {
    if (!striker) return;
    for (size_t i = 0; i < m_objStrikers.size(); ++i) {
        if (m_objStrikers[i].get() != striker) continue;
        m_fStrikercooltime[i] = striker->STRIKERCOOLTIME();
        RestartStrikerCooltime();
        if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->CheckStrikerButton();
        return;
    }
}

// One countdown serves both slots. Stopping the old one first matters, since two running together
// would each subtract the frame time and the cool-downs would pass twice as fast.
void csHero::RestartStrikerCooltime() {
    StopStrikerCooltime();
    StartCoroutine(CoStrikerCooltime(), kStrikercooltimeTask);
}

void csHero::StopStrikerCooltime() { StopCoroutine(kStrikercooltimeTask); }

// Runs until a waving frame finds no slot above zero, then waits one more frame and ends. A value
// written after that stays put until RestartStrikerCooltime is called. The last subtraction may
// overshoot: 0.01 left and a frame of 0.02 gives -0.01, so a finished cool-down is zero or
// slightly below, and readers must not compare with exactly 0.
eng::Task csHero::CoStrikerCooltime() {
    for (;;) {
        // The cool-downs only run while a wave is on.
        for (;;) {
            const csGameManager* gm = csGameManager::INSTANCE.get();
            if (gm && gm->ISWAVING()) break;
            co_await eng::NextFrame();
        }
        bool counting = false;
        for (float& cooltime : m_fStrikercooltime)
            if (cooltime > 0) {
                cooltime -= eng::Time::deltaTime;
                counting = true;
            }
        co_await eng::NextFrame();
        if (!counting) co_return;
    }
}

// ---- the striker ----

void csNewstriker::InitHero(const csTeamloadout* team, eng::GameObject* manager, bool preview, int32_t side,
                            const csShipequips& shipequips, std::array<float, 6>& extrastats,
                            std::string_view name, bool copy) {
    csHero::InitHero(team, manager, preview, side, shipequips, extrastats, name, copy);
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (bar) {
        if (eng::Text* first = bar->m_strName[0].get())
            if (eng::GameObject* holder = first->gameObject()->parent()) holder->SetActive(true);
        for (const eng::Ref<eng::Text>& ref : bar->m_strName)
            if (eng::Text* label = ref.get()) {
                label->SetText(name);
                if (side != 1) label->SetColor(eng::Color{1.f, 0.f, 0.f, 1.f});
            }
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data && team) {
        // The ship is found by its index, then its rank row by text; the loadout's rank is UTF-16
        // and is converted once for the comparison. The first matching row wins. With no team,
        // ship or matching row the times keep their values, which are 0 on a new striker.
        const auto it = data->m_hashSpaceships.find(team->m_Spaceship.m_iSpaceshipindex);
        const jsSpaceship* ship = it != data->m_hashSpaceships.end() ? it->second.get() : nullptr;
        if (ship && ship->RANK) {
            const std::string ranking = eng::Utf16ToUtf8(team->m_Spaceship.m_strRank);
            for (const jsSpaceshiprank& rank : *ship->RANK) {
                if (!rank.RANKING || *rank.RANKING != ranking) continue;
                m_fShowtime = static_cast<float>(rank.STRIKERSHOWTIME);
                m_fPlaytime = m_fShowtime;
                m_fCooltime = static_cast<float>(rank.STRIKERCOOLTIME);
                break;
            }
        }
    }
    ShowObject(bar, false);
}

void csNewstriker::ShowStriker(eng::Vector3 /*position*/, bool fresh) {
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (fresh) {
        HP(TOTALHP());
        if (bar) bar->RefillBullet();
    } else if (!m_bIsplay) {
        // A striker that is not out stays hidden with its HP, magazine and play time untouched.
        return;
    }
    m_bIsshootmissile = false;
    m_bIsplay = true;
    // Every call that gets this far grants the full show time again, also for a striker that was
    // already out.
    m_fPlaytime = m_fShowtime;
    csHero* parent = m_lpParenthero.get();
    StartCirclemove(parent ? parent->gameObject() : nullptr);
    gameObject()->SetActive(true);
    ShowObject(bar, true);
    StartWave();
    StartCoroutine(CoShowStriker(), "CoShowStriker");
}

// Unlike a call-out, this leaves HP, magazine, play time and circling as they are, so a resumed
// play time survives it.
void csNewstriker::ShowStriker() {
    if (!m_bIsplay) return;
    gameObject()->SetActive(true);
    csEnergyUI* bar = m_lpEnergyUI.get();
    ShowObject(bar, true);
    const eng::Transform* anchor = m_tfParentUI.get();
    if (bar && anchor) {
        // The anchor lies in the world and the bar on the screen, hence the conversion. Without a
        // main camera the bar keeps its position but still takes the anchor's rotation.
        if (const eng::Camera* camera = eng::Camera::main())
            bar->transform()->SetPosition(camera->WorldToScreenPoint(anchor->position()));
        bar->transform()->SetEulerAngles(anchor->eulerAngles());
    }
    StartWave();
    StartCoroutine(CoShowStriker(), "CoShowStriker");
}

eng::Task csNewstriker::CoShowStriker() {
    StartStrikerTargeting();
    co_return;
}

void csNewstriker::HideStriker(bool hide) {
    if (!hide) return;
    gameObject()->SetActive(false);
    ShowObject(m_lpEnergyUI.get(), false);
    m_bIsplay = false;
    m_fPlaytime = 0;
    // Comes last, so the button check it leads to runs with the striker already marked as not in
    // play. Without a parent hero no cool-down starts.
    if (csHero* parent = m_lpParenthero.get()) parent->StartStrikerCooltime(this);
}

void csNewstriker::Restartgame(bool inplay, float playtime) {
    m_bIsplay = inplay;
    m_fPlaytime = playtime;
}

// A resurrection ends the call early with false: the striker stays out, no cool-down starts and
// the manager is not told. Otherwise HideStriker runs before OnDeadHero, so the manager hears of
// the death with the striker hidden and its cool-down set. The base class's Dead is not called.
bool csNewstriker::Dead(bool /*copy*/, csCharacter* attacker) {
    if (TryResurrection()) return false;
    ClearForDeath();
    CreateDeathEffect();
    HideStriker(true);
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->OnDeadHero(this, attacker);
    return true;
}

bool csNewstriker::DeadMonsterforCheckcollision(eng::Transform* zone, bool selfdestruct,
                                                csCharacter* killer) {
    if (!m_bIsplay) return false;
    return csHero::DeadMonsterforCheckcollision(zone, selfdestruct, killer);
}
