/*
 * Switches the main scene between lobby and battle and carries out what has to happen around that
 * switch. A battle entry turns the in-game root on through EnterIngame, records the battle kind
 * and hands over to the mode manager; BattleEnd undoes this in a coroutine that spans a frame.
 * Navigation requests run as coroutines too: they poll until the lobby hub is active and only then
 * press the hub's buttons, so they may be issued while a battle is still closing. Chat events
 * arrive through subscriptions taken in Awake and are passed to the screens, and a ping on
 * regaining focus decides whether the chat has to log in again.
 */
#include "game/flow/csMainManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csPreviewmanager.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/chsProtocol.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csUIView.h"

eng::Ref<csMainManager> csMainManager::INSTANCE;

namespace {

// The values travel to CoWaitLobby as a plain int32_t, because the class declaration does not know
// this enum.
enum NavAction : int32_t {
    kNavMissionmap,
    kNavLobbyedit,
    kNavInvasion,
    kNavHeartplus,
    kNavHomeland,
    kNavStory
};

// Tests the whole parent chain: a root that is switched on under an inactive parent counts as not
// active. A missing object is simply not active.
bool Active(const eng::Ref<eng::GameObject>& obj) {
    eng::GameObject* g = obj.get();
    return g != nullptr && g->activeInHierarchy();
}

void SetActive(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* g = obj.get()) g->SetActive(on);
}

// Builds a preference key per account: user 42 with "_ISLOOPPLAY" gives "42_ISLOOPPLAY". Without a
// user manager the number is 0, so such values land under their own prefix.
std::string UserKey(const char* suffix) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return std::to_string(user ? user->m_iUserindex : 0) + suffix;
}

// The condition the navigation coroutines poll. True also means that csMainLobby::INSTANCE is not
// null, which CoWaitLobby relies on when it uses the pointer unchecked right after its loop.
bool LobbyHubActive() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby != nullptr && lobby->gameObject()->activeInHierarchy();
}

}  // namespace

void csMainManager::Awake() {
    // The static access points are set before the subscriptions, so a handler that runs early
    // already finds this controller through them.
    INSTANCE = this;
    csNavigator::CURRENT = this;
    csFleetNavigator::CURRENT = this;
    // Virtual calls, so a test's controller can stand in for the screens.
    m_ChatNews = {
        eng::Subscription(csUserManager::onChatLogin,
                          [this](const CHS_LOGIN_SUCC_U& r) { OnChatserverLoginSuccU(r); }),
        eng::Subscription(csUserManager::onChatHistory,
                          [this](const CHS_GET_CHAT_HISTORY_SUCC_U& r) { OnGetChathistorySuccU(r); }),
        eng::Subscription(csUserManager::onChat, [this](const CHS_CHAT_M& r) { OnChatM(r); }),
        eng::Subscription(csUserManager::onChatFail, [this](const CHS_CHAT_FAIL_U& r) { OnChatFailU(r); }),
        eng::Subscription(csUserManager::onDeleteChat,
                          [this](const CHS_DELETE_CHAT_M& r) { OnDeleteChatM(r); }),
        eng::Subscription(csStreamingNetwork::onPingAnswered, [this] { OkForNetwork(); }),
    };
}

void csMainManager::OnDestroy() {
    // The handlers capture `this`, so they have to be detached before the object goes; a chat
    // event arriving later would otherwise call into a destroyed controller.
    for (eng::Subscription& s : m_ChatNews) s.Reset();
    // Cleared only while it still points here: if another controller has registered itself in the
    // meantime, its registration stays.
    if (csNavigator::CURRENT == this) csNavigator::CURRENT = nullptr;
    if (csFleetNavigator::CURRENT == this) csFleetNavigator::CURRENT = nullptr;
}

// One hit of any kind is enough; which object was hit, and in what order, plays no part.
bool csMainManager::IsPointerOverUIObject(float x, float y) const {
    std::vector<eng::GameObject*> hits;
    eng::EventSystem::RaycastAll(eng::Vector2(x, y), hits);
    return !hits.empty();
}

bool csMainManager::LobbyActive() const { return Active(m_objLobbyScene); }
bool csMainManager::IngameActive() const { return Active(m_objIngameScene); }

void csMainManager::FixedUpdate() {
    // Letting go of the back key lifts the one-second lock at once.
    if (eng::Time::time - csUIView::ESCAPETIME < 1.f && !eng::Input::GetKey(eng::KeyCode::Escape))
        csUIView::ESCAPETIME = 0.f;
}

// The in-game root goes on before the lobby root goes off, so there is no moment with neither
// active. Battle entries call this before they ask for the mode manager, so the start call meets a
// scene that is already switched on.
void csMainManager::EnterIngame() {
    SetActive(m_objIngameScene, true);
    SetActive(m_objLobbyScene, false);
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshTeaGongji();
}

// The battle is asked first, which settles the short overlap in EnterIngame and CoBattleEnd when
// both roots are on. If the battle manager is absent or inactive, the lobby's preview can still
// answer.
csHeroManager* csMainManager::GAMEMANAGER() {
    const csMainManager* main = INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (main && main->IngameActive() && gm && gm->gameObject()->activeInHierarchy()) return gm;
    if (main && main->LobbyActive())
        if (csPreviewmanager* preview = csPreviewmanager::INSTANCE.get();
            preview != nullptr && preview->gameObject()->activeInHierarchy())
            return preview;
    return nullptr;
}

csHero* csMainManager::HERO() {
    const csMainManager* main = INSTANCE.get();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Once the in-game root is on and a battle manager exists, its answer is final, even when it
    // has no hero; the preview is not tried. The manager's own active state is not tested here,
    // unlike in GAMEMANAGER.
    if (main && main->IngameActive() && gm) return gm->HERO();
    // A hidden preview flies nothing: its ship is no hero, as it is no battle manager above.
    if (main && main->LobbyActive())
        if (const csPreviewmanager* preview = csPreviewmanager::INSTANCE.get();
            preview != nullptr && preview->gameObject()->activeInHierarchy())
            return preview->HERO();
    return nullptr;
}

// Does not ask whether the in-game root is active, so PostBattleSpeech can still read the battle's
// outcome after that root has been switched off.
csWaveManager* csMainManager::ModeManager() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return gm ? gm->MODEMANAGER() : nullptr;
}

void csMainManager::BattleStart(int32_t missionindex, int32_t usebuffcount,
                                const std::array<int32_t, 4>& usebuffitem, bool isdebris, bool iseconomy) {
    // Mission 4 can turn into a tutorial: a stored step from 70000 to 70007, say 70003, starts
    // that step instead. The default 10000 lies outside the range, so a user without a stored step
    // plays the mission. A debris start is exempt.
    if (missionindex == 4 && !isdebris) {
        (void)eng::PlayerPrefs::GetBool("TUTORIALSTART");
        if (INSTANCE) {
            const int32_t t = eng::PlayerPrefs::GetInt(UserKey("_TUTORIALINDEX"), 10000);
            if (t >= 70000 && t <= 70007) {
                TutorialStart(t);
                return;
            }
        }
    }
    // The mission info window is closed while the lobby root is still active, before EnterIngame
    // hides it.
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get())
        if (csUIView* start = lobby->m_StartMissioninfo.get()) start->OnClickedExit();
    EnterIngame();
    // Stored only past the tutorial branch, so a start redirected to the tutorial leaves the
    // previous mission index in place.
    m_iMissionindex = missionindex;
    m_iBattletype = isdebris ? 8 : 1;
    eng::Debug::Log("BattleStart {} buffs {}", missionindex, usebuffcount);
    if (csWaveManager* mode = ModeManager())
        mode->StartMission(missionindex, true, isdebris, usebuffcount, usebuffitem, iseconomy);
}

// Starts without buffs or economy mode. The mission index is not passed on here, only logged; the
// mode manager gets the overload that takes none.
void csMainManager::BattleStart(bool isdebris) {
    EnterIngame();
    m_iBattletype = isdebris ? 8 : 1;
    eng::Debug::Log("BattleStart {}", m_iMissionindex);
    if (csWaveManager* mode = ModeManager())
        mode->StartMission(false, isdebris, 0, std::array<int32_t, 4>{}, false);
}

void csMainManager::BattleRestart() {
    EnterIngame();
    m_iBattletype = 1;
    if (csWaveManager* mode = ModeManager()) mode->RestartMission();
}

void csMainManager::Decoystart(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                               int32_t mosungkey) {
    EnterIngame();
    // A decoy battle replaces the remembered mission index, whereas the abyss, PvP and tutorial
    // starts below leave it as it was.
    m_iMissionindex = missionindex;
    m_iBattletype = 3;
    if (csWaveManager* mode = ModeManager())
        mode->StartMission(uniqindex, tilecenterindex, missionindex, mosungkey);
}

void csMainManager::Abyssstart(int32_t a, int32_t b) {
    EnterIngame();
    m_iBattletype = 7;
    if (csWaveManager* mode = ModeManager()) mode->StartAbyss(a, b);
}

void csMainManager::Pvpstart() {
    EnterIngame();
    m_iBattletype = 4;
    if (csWaveManager* mode = ModeManager()) mode->Startpvp();
}

// Also reached from BattleStart for mission 4, which returns straight afterwards, so the scene
// switch happens once.
void csMainManager::TutorialStart(int32_t tutorialindex) {
    EnterIngame();
    m_iTutorialindex = tutorialindex;
    m_iBattletype = 6;
    if (csWaveManager* mode = ModeManager()) mode->StartTutorial(tutorialindex);
}

// The snapshot is cleared before the coroutine starts, so it is already gone while CoBattleEnd
// waits for its next frame.
void csMainManager::BattleEnd(bool isopenlobby) {
    // The snapshot's keys carry the signed-in user's number (csResumeSnapshot::Key), so that
    // another account on the device is never offered this battle's resume.
    csResumeSnapshot::Clear();
    StartCoroutine(CoBattleEnd(isopenlobby), "CoBattleEnd");
}

eng::Task csMainManager::CoBattleEnd(bool isopenlobby) {
    if (csGameManager* gm = csGameManager::INSTANCE.get()) {
        // Puts the manager back under the in-game root, so that switching the root off below hides
        // it as well. Left under another parent, it would stay active in the lobby.
        if (eng::GameObject* root = m_objIngameScene.get()) gm->gameObject()->SetParent(root, false);
        gm->DestroyGame();
    }
    // Everything below happens a frame later; until then the in-game root stays on and
    // m_iBattletype keeps the finished battle's kind.
    co_await eng::NextFrame();
    eng::Debug::Log("CoBattleEnd");
    // The lobby must be on before PostBattleSpeech runs, since that returns without a word when
    // the hub is not active in the hierarchy.
    SetActive(m_objLobbyScene, true);
    SetActive(m_objIngameScene, false);
    m_iBattletype = 0;
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshTeaGongji();
    PostBattleSpeech();
    SetActive(m_objTutorialCheck, true);
    if (isopenlobby)
        if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) SetActive(lobby->m_objLobby, true);
}

// Picks the operator, then the skin, then the table and the situation, and hands one random line
// to the hub. A gap anywhere on the way, such as an operator no longer owned or an empty list,
// means no speech rather than an error.
void csMainManager::PostBattleSpeech() const {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    if (!user || !data || !lobby || !lobby->gameObject()->activeInHierarchy()) return;
    // With no saved lobby setup (m_iUniqindex below 1) these zeros stand: page 0 and the plain
    // table of operator index 0.
    int32_t page = 0, opindex = 0, skin = 0;
    const NetLobbyeditset& set = user->m_lpLobbyeditset;
    if (set.m_iUniqindex >= 1) {
        // The saved slot is used as an array index, so it is forced into 0 to 3; a stored 5 reads
        // page 3.
        page = std::clamp(set.m_iDelegateslot, 0, 3);
        const ZGS_LOBBYOPERATOR& entry = set.m_arrEditdatas[static_cast<size_t>(page)];
        const auto owned = user->m_hashMyoperators.find(entry.m_iMyoperator);
        if (owned == user->m_hashMyoperators.end()) return;
        opindex = owned->second.m_iOperatorindex;
        skin = entry.m_iSkinselect;
    }
    if (skin >= 1)
        if (const auto skins = data->m_hashOperatorSkindatas.find(opindex);
            skins != data->m_hashOperatorSkindatas.end() && skins->second)
            for (const jsSkinResources& s : *skins->second) {
                // Only the entry matching the chosen skin is examined, and the search ends there.
                // If its item has DATA2 equal to 10 and the user owns it, skin becomes 6, the
                // value that selects the special table below.
                if (s.SKININDEX != skin) continue;
                const auto info = data->m_hashIteminfo.find(skin);
                if (info != data->m_hashIteminfo.end() && info->second && info->second->DATA2 == 10 &&
                    user->m_hashMyitems.contains(info->second->INDEX))
                    skin = 6;
                break;
            }
    const bool special = skin == 6;
    // The operator index picks the table; one outside the tables has no lines.
    if (opindex < 0 || static_cast<size_t>(opindex) >= data->m_hashOperatorspeeches2.size()) return;
    const auto slot = static_cast<size_t>(opindex);
    // A special skin without a table of its own falls back to the operator's ordinary lines;
    // InitSpeech still receives the operator index as its last argument then.
    const auto& table = special && data->m_hashOperatorspeecheskin[slot]
                            ? data->m_hashOperatorspeecheskin[slot]
                            : data->m_hashOperatorspeeches2[slot];
    if (!table) return;
    const csWaveManager* mode = ModeManager();
    // A level-up outranks the result: levelling up on a completed mission gives 7, completion
    // alone 0, and everything else 1, including the case without a mode manager.
    const int32_t situation = mode && mode->ISUSERLEVELUP() ? 7 : mode && mode->ISMISSIONCOMPLETE() ? 0 : 1;
    const auto lines = table->find(situation);
    if (lines == table->end() || lines->second.empty()) return;
    const int count = static_cast<int>(lines->second.size());
    const std::string& line = lines->second[static_cast<size_t>(eng::Random::Range(0, count))];
    lobby->InitSpeech(line, page, special ? opindex : 0);
}

// Written as 0 rather than deleted, and under the current user's prefix, so other accounts on the
// device keep their settings.
void csMainManager::ClearRepeatKeys() const {
    eng::PlayerPrefs::SetInt(UserKey("_ISAUTOMODE"), 0);
    eng::PlayerPrefs::SetInt(UserKey("_ISLOOPPLAY"), 0);
    eng::PlayerPrefs::SetInt(UserKey("_ISSPEEDUP"), 0);
}

void csMainManager::GotoMissionmap() {
    ClearRepeatKeys();
    StartCoroutine(CoWaitLobby(kNavMissionmap));
}

void csMainManager::GotoLobbyedit() {
    ClearRepeatKeys();
    StartCoroutine(CoWaitLobby(kNavLobbyedit));
}

void csMainManager::GotoHomeland() {
    ClearRepeatKeys();
    StartCoroutine(CoWaitLobby(kNavHomeland));
}

void csMainManager::GotoBattlesetting(int32_t missionindex) {
    ClearRepeatKeys();
    StartCoroutine(CoGotoBattlesetting(missionindex));
}

// The index only decides whether to wait for the hub; it is not handed to OnClickedUnits. With 12
// the loop polls until the hub is shown, with 0 the call follows after a single frame.
eng::Task csMainManager::CoGotoBattlesetting(int32_t missionindex) {
    co_await eng::NextFrame();
    if (missionindex >= 1)
        while (!LobbyHubActive()) co_await eng::NextFrame();
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->OnClickedUnits();
}

void csMainManager::GotoStory() {
    ClearRepeatKeys();
    StartCoroutine(CoWaitLobby(kNavStory));
}

void csMainManager::ShowHeartplus() {
    ClearRepeatKeys();
    StartCoroutine(CoWaitLobby(kNavHeartplus));
}

// Leaves the repeat keys alone, unlike the Goto calls: this refreshes a view and does not take the
// player out of a repeat run.
void csMainManager::RefreshInvasion() { StartCoroutine(CoWaitLobby(kNavInvasion)); }

void csMainManager::RefreshMainlobby(int32_t mode) {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->RefreshMainlobby(mode);
}

void csMainManager::LobbyMusicStart() {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->LobbyMusicStart();
}

// Polls once a frame with no time limit, so a request made during a battle waits until the lobby
// is back.
eng::Task csMainManager::CoWaitLobby(int32_t action) {
    co_await eng::NextFrame();
    while (!LobbyHubActive()) co_await eng::NextFrame();
    // Nothing is awaited between the last check and this read, so the hub seen active is the one
    // used.
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    switch (action) {
        case kNavMissionmap:
            lobby->OnClickedBottommenu(0);
            break;
        case kNavInvasion:
            lobby->RefreshInvasion();
            break;
        case kNavHeartplus:
            lobby->OnClickedFleetenergy();
            break;
        case kNavStory:
            lobby->OnClickedLibrary();  // the mothership window's library
            break;
        case kNavHomeland:
            // The home world reloads its map when it opens.
            lobby->SetMosungReload();
            lobby->ShowMosungView();
            break;
        default:
            break;
    }
}

void csMainManager::GotoOperatorSetting(int32_t myoperatorindex) {
    ClearRepeatKeys();
    StartCoroutine(CoGotoOperatorSetting(myoperatorindex));
}

eng::Task csMainManager::CoGotoOperatorSetting(int32_t myoperatorindex) {
    co_await eng::NextFrame();
    while (!LobbyHubActive()) co_await eng::NextFrame();
    co_await eng::NextFrame();
    // Read again after the extra frame, because the hub or the user manager may have gone during
    // the wait. The operator is also looked up only now, so the screen gets its data as it stands
    // at this moment.
    csUserManager* user = csUserManager::INSTANCE.get();
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    if (user == nullptr || lobby == nullptr) co_return;
    const auto it = user->m_hashMyoperators.find(myoperatorindex);
    if (it == user->m_hashMyoperators.end()) co_return;
    // A copy, so the record stays valid even if opening the screen changes the operator map.
    const ZGS_MYOPERATOR record = it->second;
    eng::GameObject* screen = lobby->ShowOperatorSetting(lobby->gameObject());
    if (auto* setting = screen != nullptr ? screen->GetComponent<csOperatorSetting>() : nullptr)
        setting->InitOperatorSetting(record, true, false, nullptr);
}

void csMainManager::GotoSpaceshipSetting(const ZGS_MYSPACESHIP& record) {
    ClearRepeatKeys();
    StartCoroutine(CoGotoSpaceshipSetting(record));
}

// The record is taken by value and lives in the coroutine's own frame; a reference could dangle
// after the first wait.
eng::Task csMainManager::CoGotoSpaceshipSetting(ZGS_MYSPACESHIP record) {
    co_await eng::NextFrame();
    while (!LobbyHubActive()) co_await eng::NextFrame();
    co_await eng::NextFrame();
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get())
        lobby->ShowBattleshipinfo(lobby->gameObject(), record, false, nullptr);
}

// Counts the two rank-up result screens as well as the popups; one of them being present is
// enough.
bool csMainManager::IsShowOtherpopup() const {
    return csUIView::IsBlockingPopupOpen() || csMessageitempopup::INSTANCE ||
           csSpaceshipRankupResult::INSTANCE || csOperatorRankupResult::INSTANCE;
}

// Runs only on regaining focus with the lobby shown; during a battle the chat is left as it is. A
// connection that claims to be up is tested with a ping, since it may have died unnoticed, while
// one known to be down reconnects at once.
void csMainManager::OnApplicationFocus(bool focus) {
    if (!focus || !LobbyActive()) return;
    csUserManager* user = csUserManager::INSTANCE.get();
    csStreamingNetwork* chat = user ? user->m_ChatNetwork.get() : nullptr;
    if (chat == nullptr) return;
    // Set before the ping goes out, so that even an immediate answer finds the flag and clears it
    // through OkForNetwork.
    m_bPingwaiting = true;
    if (chat->IsConnected()) {
        chat->Ping();
        StartCoroutine(CoChatpingWatch());
    } else {
        ReconnectChat();
    }
    // The invasion's game-server connection may have died in the pause too.
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get())
        if (eng::GameObject* invasion = lobby->m_InvasionView.get(); invasion && invasion->activeSelf())
            invasion->SendMessage("ReconnectInvasion", 0);
}

// Drops the old connection before logging in again. A successful login comes back through
// OnChatserverLoginSuccU, which requests the history anew. Without a user manager only the shown
// chats are cleared.
void csMainManager::ReconnectChat() {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get())
        if (eng::GameObject* view = lobby->m_uiChatView.get())
            if (csChatView* chatview = view->GetComponent<csChatView>()) chatview->ClearAllChats();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    if (csStreamingNetwork* chat = user->m_ChatNetwork.get()) chat->OnDisconnectToServer();
    user->ChatServerLogin();
}

// Gives the ping one second: an answer after 0.3 seconds has cleared the flag by then and nothing
// happens, while silence leads to a reconnect.
eng::Task csMainManager::CoChatpingWatch() {
    co_await eng::WaitSeconds(1.f);
    if (m_bPingwaiting) ReconnectChat();
}

void csMainManager::OkForNetwork() {
    m_bPingwaiting = false;
    m_bOkForNetwork = true;
    // The flag alone cannot tell a fresh answer from an old one, so the frame number is kept
    // beside it.
    m_iOkForNetworkFrame = static_cast<int32_t>(eng::Time::frameCount);
}

void csMainManager::OnChatserverLoginSuccU(const CHS_LOGIN_SUCC_U&) {
    if (csChatView* view = m_Chatview.get()) view->RequestChathistory();
}

// Goes to the hub whether or not the lobby is shown, so a history that arrives during a battle
// still reaches it.
void csMainManager::OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec) {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->OnGetChathistorySuccU(rec);
    if (csChatView* view = m_Chatview.get()) view->OnGetChathistorySuccU(rec);
}

// Live messages go to the side that is on screen, lobby or battle; the chat view gets them in both
// cases.
void csMainManager::OnChatM(const CHS_CHAT_M& rec) {
    if (LobbyActive())
        if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->OnChatM(rec);
    if (IngameActive())
        if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->OnChatM(rec);
    if (csChatView* view = m_Chatview.get()) view->OnChatM(rec);
}

// A failure is reported in the lobby only; during a battle it is dropped.
void csMainManager::OnChatFailU(const CHS_CHAT_FAIL_U& rec) {
    if (LobbyActive())
        if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->OnChatFailU(rec);
}

void csMainManager::OnDeleteChatM(const CHS_DELETE_CHAT_M& rec) {
    if (csChatView* view = m_Chatview.get()) view->OnDeleteChatM(rec);
}
