// The tutorial's kill step branches: the drop tour of the first battle and the skill tour of
// the skill lesson, both stepped on the battle clock.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csTutorialManager.h"

namespace {

// World units per second, used for both legs of a pan: a length of 30 takes 1.5 s out and 1.5 s
// back.
constexpr float kPanspeed = 20.f;
constexpr int32_t kSkillkilledstep = 60008;

// Counts direct children. An empty reference counts as 0, so a wait for zero children also ends
// when the container is gone.
int32_t Children(const eng::Ref<eng::GameObject>& root) {
    const eng::GameObject* obj = root.get();
    return obj ? obj->childCount() : 0;
}

// Children without a csDroptiem are skipped. A missing manager or container gives 0, which lets
// the pick-up waits of both tours end instead of holding them for good.
int32_t Drops(const csGameManager* gm) {
    const eng::GameObject* items = gm ? gm->m_ItemManager.get() : nullptr;
    if (!items) return 0;
    int32_t n = 0;
    for (int i = 0; i < items->childCount(); ++i)
        if (items->GetChild(i)->GetComponent<csDroptiem>()) ++n;
    return n;
}

eng::Vector3 CameraPosition() {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? cam->transform()->position() : eng::Vector3{};
}

void PlaceCamera(eng::Vector3 at) {
    if (eng::Camera* cam = eng::Camera::main()) cam->transform()->SetPosition(at);
}

}  // namespace

// 0 means that no overlay is up; it matches none of the steps tested in TutorialKillBranch, which
// then returns false.
int32_t csTutorialManager::TutorialStep() const {
    const csTutorial* overlay = m_lpTutorial.get();
    return overlay ? overlay->TUTORIALINDEX() : 0;
}

// The fraction is taken of the slider's own maximum: 0.65 on a maximum of 200 sets 130.
void csTutorialManager::SetWaveSlider(float fraction) {
    const csGameManager* gm = GM();
    if (eng::Slider* s = gm ? gm->m_sldWaving.get() : nullptr) s->SetValue(s->maxValue() * fraction);
}

void csTutorialManager::HoldHero(bool hold) {
    const csGameManager* gm = GM();
    if (csHero* hero = gm ? gm->HERO() : nullptr) hero->m_bHold = hold;
}

// True means the step has dealt with the kill here. Steps 10008 and 70006 advance at once and end
// the waving state; 10006 and 70004 start a tour that advances later by itself, so the step number
// and the waving state stay as they are for now. Any other step returns false with nothing
// changed.
bool csTutorialManager::TutorialKillBranch() {
    const int32_t step = TutorialStep();
    csGameManager* gm = GM();
    if (step == 10008 || step == 70006) {
        AdvanceTutorial(false);
        if (gm) gm->ISWAVING(false);
        return true;
    }
    if (step != 10006 && step != 70004) return false;
    // The drops stay for the player to fly to them.
    eng::Vector3 sum{};
    int32_t count = 0;
    if (const eng::GameObject* items = gm ? gm->m_ItemManager.get() : nullptr)
        for (int i = 0; i < items->childCount(); ++i) {
            eng::GameObject* obj = items->GetChild(i);
            auto* drop = obj->GetComponent<csDroptiem>();
            if (!drop) continue;
            drop->LIMITTIME(0.f);
            sum = sum + obj->transform()->position();
            ++count;
        }
    if (csTutorial* overlay = m_lpTutorial.get())
        if (eng::GameObject* balloon = overlay->m_objTutorialBalloon.get()) balloon->SetActive(true);
    HoldHero(true);
    // Without a drop there is nothing to look at: the camera stays where it is.
    eng::Vector3 target = CameraPosition();
    if (count > 0) {
        // The middle of the drops, shifted by CAMERAX as the camera is from the ship: drops at
        // (12, 3) and (16, 7) average to (14, 5), and a CAMERAX of 2 makes the target (12, 5).
        target = sum * (1.f / static_cast<float>(count));
        target.x -= gm ? gm->CAMERAX() : 0.f;
    }
    target.z = 0.f;
    if (step == 10006)
        StartCoroutine(CoDropTour(target), "CoDropTour");
    else
        StartCoroutine(CoSkillTour(target), "CoSkillTour");
    return true;
}

// Placed afresh each frame from where it started: the battle step puts the camera back on
// the ship every physics step, so a pan made of small moves would never get away from it.
eng::Task csTutorialManager::CoPanCamera(eng::Vector3 target) {
    const eng::Vector3 from = CameraPosition();
    const eng::Vector2 flat{target.x - from.x, target.y - from.y};
    // A target straight ahead has no flat direction to normalize. The zero vector keeps the camera
    // in place while the pan still runs for its full time.
    const eng::Vector2 dir = flat.magnitude() > 0.00001f ? flat.normalized() : eng::Vector2{};
    // Depth counts towards the length: from (0, 0, -10) to (3, 4, 0) it is about 11.18, travelled
    // along (0.6, 0.8) with z unchanged.
    const float length = eng::Vector3::Distance(from, target);
    float moved = 0.f;
    for (const float sign : {1.f, -1.f}) {
        for (float left = length; left > 0.f;) {
            co_await eng::NextFrame();
            // Capped by what is left, so a leg ends exactly at its length: with 0.1 left, a frame
            // worth 0.32 moves 0.1.
            const float step = std::min(kPanspeed * eng::Time::deltaTime, left);
            left -= step;
            moved += sign * step;
            PlaceCamera({from.x + dir.x * moved, from.y + dir.y * moved, from.z});
        }
        if (sign > 0.f) co_await eng::WaitSeconds(0.5f);
    }
}

eng::Task csTutorialManager::CoDropTour(eng::Vector3 target) {
    const eng::Vector3 home = CameraPosition();
    co_await eng::WaitSeconds(0.5f);
    HoldHero(true);
    co_await CoPanCamera(target);
    // The way back adds up many small steps; setting the saved position removes their rounding
    // error.
    PlaceCamera(home);
    HoldHero(false);
    AdvanceTutorial(true);
    SetWaveSlider(0.65f);

    // Two drops need one pick-up; with one drop or none the wait is over at once.
    co_await eng::WaitUntil([this] { return Drops(GM()) <= 1; });
    AdvanceTutorial(true);
    co_await eng::WaitSeconds(1.f);
    SetWaveSlider(0.8f);

    // GM() is asked again on each poll, so the wait also ends if the battle goes away.
    co_await eng::WaitUntil([this] {
        const csGameManager* gm = GM();
        return !gm || Children(gm->m_WormManager) == 0;
    });
    if (csTutorial* overlay = m_lpTutorial.get())
        if (eng::GameObject* balloon = overlay->m_objTutorialBalloon.get()) balloon->SetActive(false);
    co_await eng::WaitSeconds(1.f);
    SetWaveSlider(1.f);
    m_iEventindex = 1;
    StartCoroutine(CoLoadTutorialwave("tutorialwave2"), "CoLoadTutorialwave");

    co_await eng::WaitUntil([this] {
        const csGameManager* gm = GM();
        return !gm || Children(gm->m_EnemyManager) > 2;
    });
    csGameManager* gm = GM();
    eng::GameObject* enemies = gm ? gm->m_EnemyManager.get() : nullptr;
    if (!enemies) co_return;
    for (int i = 0; i < enemies->childCount(); ++i) gm->MakeArrow(enemies->GetChild(i));
}

eng::Task csTutorialManager::CoSkillTour(eng::Vector3 target) {
    const eng::Vector3 home = CameraPosition();
    co_await eng::WaitSeconds(0.5f);
    co_await CoPanCamera(target);
    PlaceCamera(home);
    HoldHero(false);

    // Unlike the drop tour, this one waits until the last drop is gone.
    co_await eng::WaitUntil([this] { return Drops(GM()) == 0; });
    if (const csGameManager* gm = GM())
        if (csHero* hero = gm->HERO()) hero->ApUp(100);
    AdvanceTutorial(true);
    co_await eng::WaitSeconds(2.f);

    ShowTimelineEvent(m_iEventindex);
    AdvanceTutorial(true);
    co_await eng::WaitSeconds(1.f);
    HoldHero(true);

    // The lesson's monsters all go with the first use of the active skill.
    bool fired = false;
    // The flag limits DestroyMonsters to one call however long the skill stays active. The loop
    // then runs on until the enemy container is empty, and ends at once if it already was.
    for (;;) {
        csGameManager* gm = GM();
        if (!gm || Children(gm->m_EnemyManager) == 0) break;
        const csHero* hero = gm->HERO();
        if (!fired && hero && hero->ISACTIVESKILL()) {
            fired = true;
            gm->DestroyMonsters(true, false, true);
        }
        co_await eng::NextFrame();
    }
    AdvanceTutorial(false);
    if (csGameManager* gm = GM()) gm->ISWAVING(false);
    // Written after the advance, so this value stands even if the step shown next stores one of
    // its own.
    StoreTutorialindex(kSkillkilledstep);
    HoldHero(false);
}
