// What the team screen does as it opens and closes beyond building its lists: the fleet hub gets
// its window back, and a tutorial step that points at this screen starts once the lists stand.

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"

namespace {

// The steps of the lobby's team screen (its first and second fleet lessons) and of the hub's.
constexpr int32_t kLobbysteps[] = {30002, 30003, 30004, 50002, 50003, 50004, 50005, 50006, 50007, 50008};
constexpr int32_t kHubsteps[] = {60003, 60004, 60005};

template <size_t N>
bool Holds(const int32_t (&steps)[N], int32_t step) {
    return std::find(std::begin(steps), std::end(steps), step) != std::end(steps);
}

}  // namespace

bool csBattleshipsetting::IsOwnTutorialstep(int32_t step, bool openedbyhub) {
    return openedbyhub ? Holds(kHubsteps, step) : Holds(kLobbysteps, step);
}

void csBattleshipsetting::Opened(int32_t mode) {
    m_bOpenedbyhub = mode == 0;
    StopCoroutine("CoResumeTutorial");
    StartCoroutine(CoResumeTutorial(), "CoResumeTutorial");
}

eng::Task csBattleshipsetting::CoResumeTutorial() {
    // the steps point at list icons and slots: wait for the lists
    while (!m_bInitialized) co_await eng::NextFrame();
    const csUserManager* um = csUserManager::INSTANCE.get();
    csNavigator* nav = csNavigator::CURRENT;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (um == nullptr || nav == nullptr || (hub != nullptr && hub->IsAdverpopupShown())) co_return;
    const int32_t step = eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
    if (!IsOwnTutorialstep(step, m_bOpenedbyhub)) co_return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr && db->IsTutorialMissionResult(step)) co_return;
    eng::GameObject* root = nav->LobbyRoot();
    nav->StartTutorial(step, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
}

void csBattleshipsetting::ReshowOpenerWindow() {
    if (!m_bOpenedbyhub) return;
    m_bOpenedbyhub = false;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ReshowWindow(kHubwindow);
}
