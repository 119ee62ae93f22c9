// The striker lesson: a short wave until the second striker is ready, the player calls it
// out through the tutorial view, two closing balloons, then back to the lobby.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csTutorialManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"

namespace {

// Both the value stored for the user and the step handed to the navigator, so the two have to stay
// the same.
constexpr int32_t kLessonviewstep = 2500016;
// Zero-based, so 1 is the second striker; it indexes the cooldowns and the striker objects alike.
constexpr int32_t kStrikerslot = 1;

// Ready, or nothing to wait for.
bool StrikerReady(const csGameManager* gm) {
    const csHero* hero = gm ? gm->HERO() : nullptr;
    return !hero || hero->m_fStrikercooltime[kStrikerslot] <= 0.f;
}

// Out, or no striker in the slot that could come out (the lesson would never end).
bool StrikerOut(const csGameManager* gm) {
    const csHero* hero = gm ? gm->HERO() : nullptr;
    const csNewstriker* striker = hero ? hero->m_objStrikers[kStrikerslot].get() : nullptr;
    return !striker || striker->gameObject()->activeSelf();
}

}  // namespace

// Runs as one task that polls with WaitUntil. Game manager, hero and navigator are looked up again
// after each wait, since no raw pointer is carried across a suspension.
eng::Task csTutorialManager::CoStrikerLesson() {
    co_await eng::WaitSeconds(3.f);
    // A fresh row object also retires older spawn tasks: CoShowTimeline compares row pointers, not
    // file names.
    auto row = std::make_shared<jsWavefile>();
    row->FILENAME = std::string("tutorialwave6");
    m_lpCurwavefile = row;
    if (csGameManager* gm = GM()) {
        gm->ISWAVING(true);
        const csHero* hero = gm->HERO();
        if (eng::GameObject* mask = gm->m_objRedmask.get(); mask && hero) {
            const eng::Vector3 at = hero->transform()->position();
            // Only x and y follow the hero; the mask keeps its own z and so its depth.
            mask->transform()->SetPosition({at.x, at.y, mask->transform()->position().z});
        }
    }
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");

    co_await eng::WaitUntil([this] { return StrikerReady(GM()); });
    // With the waving flag off, CheckNextTimelineManager starts no further event on a kill.
    if (csGameManager* gm = GM()) gm->ISWAVING(false);
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The key begins with the user index: user 31 gives "31TUTOEX2500000", and 0 stands in when
    // there is no user.
    eng::PlayerPrefs::SetInt(std::to_string(user ? user->m_iUserindex : 0) + "TUTOEX" + "2500000",
                             kLessonviewstep);
    if (csNavigator* nav = csNavigator::CURRENT) {
        eng::GameObject* root = nav->IngameRoot();
        nav->StartTutorial(kLessonviewstep, root ? root->FindChild("Canvas") : nullptr, true);
    }

    co_await eng::WaitUntil([this] { return StrikerOut(GM()); });
    co_await eng::WaitSeconds(5.f);
    for (const int32_t step : {2500017, 2500018}) {
        // Held by a Ref because the balloon may be destroyed during the three seconds; get() then
        // gives null and the Destroy is skipped.
        eng::Ref<eng::GameObject> balloon = SetTutorial(step);
        co_await eng::WaitSeconds(3.f);
        if (eng::GameObject* obj = balloon.get()) eng::Destroy(obj);
    }

    if (csNavigator* nav = csNavigator::CURRENT) nav->BattleEnd(false);
    if (csGameManager* gm = GM()) gm->RefreshGamemode(false);
    if (csNavigator* nav = csNavigator::CURRENT) nav->RefreshMainlobby(1);
    if (csTutorial* overlay = m_lpTutorial.get()) {
        overlay->FinishTutorial();
        eng::Destroy(overlay->gameObject());
    }
    m_lpTutorial = nullptr;
}
