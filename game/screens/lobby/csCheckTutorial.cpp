/*
 * Runs the lobby's checks one after another each time the object is activated. A coroutine waits a
 * frame, tries the tutorial, and falls back to the attendance board and pass reminders when no
 * tutorial starts. What was already shown is remembered in PlayerPrefs, so repeated activations
 * don't repeat it. Deactivating the object at the end is what lets the next activation trigger the
 * checks again.
 */
#include "game/screens/lobby/csCheckTutorial.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"

namespace {

// 86,400 seconds times 10,000,000 ticks per second.
constexpr int64_t kTicksPerDay = 864'000'000'000;

eng::GameObject* LobbyCanvas() {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr ? nav->LobbyRoot() : nullptr;
    return root != nullptr ? root->FindChild("Canvas") : nullptr;
}

// A lobby that exists but is hidden counts as absent, so the checks don't open anything over
// another screen.
csMainLobby* ShownLobby() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby != nullptr && lobby->gameObject()->activeInHierarchy() ? lobby : nullptr;
}

}  // namespace

void csCheckTutorial::OnEnable() { StartCoroutine(CoCheckTutorial(), "CoCheckTutorial"); }

eng::Task csCheckTutorial::CoCheckTutorial() {
    // The lobby root comes back in the frame that activates the check: look one frame later.
    co_await eng::NextFrame();
    if (!CheckTutorial()) {
        const csNavigator* nav = csNavigator::CURRENT;
        // Read after the tutorial attempt, so an overlay that is running holds back both the board
        // and the reminders.
        if (ShownLobby() != nullptr && !(nav != nullptr && nav->ISTUTORIALING())) {
            // The board first: the reminders' popups go over it.
            CheckAttendance();
            CheckPremium();
        }
    }
    gameObject()->SetActive(false);
}

int32_t csCheckTutorial::LobbyStep(int32_t stored) {
    const auto* end = std::end(kLobbysteps);
    // 50012 is in the list and comes back unchanged; 50005 lies between two listed steps but gives
    // 0.
    return std::find(std::begin(kLobbysteps), end, stored) != end ? stored : 0;
}

std::optional<int32_t> csCheckTutorial::Daysleft(int64_t starttime) {
    const auto start = eng::DateTime::FromDigits(starttime);
    if (!start) return std::nullopt;
    // Partial days are dropped: 22 days and 23 hours elapsed count as 22, leaving 8. The result
    // reaches 0 after 30 full days and goes negative later, so callers must check the range.
    const int64_t elapsed = eng::Clock::UtcNow().Ticks() - start->Ticks();
    // A start ahead of the clock counts as today's.
    return kPremiumdays - static_cast<int32_t>(std::max<int64_t>(elapsed, 0) / kTicksPerDay);
}

int32_t csCheckTutorial::DueStep() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 0;
    // The key holds the user index, so accounts on one device keep separate progress. The default
    // 10000 is not a lobby step, so a player without a stored value gets 0.
    const int32_t stored =
        eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
    const int32_t step = LobbyStep(stored);
    if (step == 0) return 0;
    // A step that waits for a mission the player has not cleared starts after that mission.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without the data tables no mission can be checked, and the step is returned as due.
    return db != nullptr && db->IsTutorialMissionResult(step) ? 0 : step;
}

bool csCheckTutorial::CheckTutorial() {
    csNavigator* nav = csNavigator::CURRENT;
    const csMainLobby* lobby = ShownLobby();
    if (nav == nullptr || lobby == nullptr || lobby->IsAdverpopupShown()) return false;
    const int32_t step = DueStep();
    return step != 0 && nav->StartTutorial(step, LobbyCanvas(), false);
}

bool csCheckTutorial::CheckAttendance() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    csNavigator* nav = csNavigator::CURRENT;
    csMainLobby* lobby = ShownLobby();
    // A date of 0 or below means there is no board to show.
    if (um == nullptr || nav == nullptr || lobby == nullptr || um->m_iAttendancedate <= 0) return false;
    // The board stores the date it was shown for, so a day's board opens by itself once.
    if (eng::PlayerPrefs::GetInt("ATTENDANCEDATE", 0) == um->m_iAttendancedate) return false;
    return nav->ShowAttendanceView(lobby->gameObject(), true) != nullptr;
}

bool csCheckTutorial::CheckPremium() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return false;
    // Both calls are made before the results are combined. Joining them directly with || would
    // skip the second pass whenever the first showed a reminder.
    const bool monthly =
        RemindPremium(um->m_bPremiummonthly, um->m_lPremiumstarttime, "", "csCheckTutorial1-1");
    const bool striker = RemindPremium(um->m_bStrikerPremiummonthly, um->m_lStrikerPremiumstarttime,
                                       "STRIKERPREMIUM", "csCheckTutorial1-2");
    return monthly || striker;
}

bool csCheckTutorial::RemindPremium(bool active, int64_t starttime, const char* prefix, const char* textkey) {
    if (!active) return false;
    const std::optional<int32_t> left = Daysleft(starttime);
    if (!left) {
        eng::Debug::LogWarning("premium start {} is no date", starttime);
        return false;
    }
    if (*left < 1 || *left > kRemindfrom) return false;
    // For a start of 20261201120000 with 7 days left, the key ends in "20261201120000_7". The days
    // left give each day its own reminder, a renewed pass gets new keys through its start, and the
    // prefix keeps the two passes apart.
    const std::string key = prefix + std::to_string(starttime) + "_" + std::to_string(*left);
    if (eng::PlayerPrefs::HasKey(key)) return false;
    // Stored before the question appears, so it counts as shown whatever the player answers.
    eng::PlayerPrefs::SetInt(key, 1);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::string text =
        eng::Format(db != nullptr ? db->m_Popupcodes.GetText(textkey) : std::string(), *left);
    csMessagePopup::ShowQuestion(text, [] {
        // The lobby is looked up when the answer comes, since it may have been hidden or destroyed
        // while the question was open.
        if (csMainLobby* lobby = ShownLobby()) lobby->ShowMarketplanet(lobby->gameObject(), kMarketMonthly);
    });
    return true;
}
