/*
 * Takes the player from the title screen to the lobby. A sign-in choice fills m_strID; the
 * keep-alive task waits for an id and shows the start button, and that button runs the login task.
 * The login task picks a game server, sends the login and gives the reply batch to ProcessLogin,
 * which lets it go on to the scene load and tutorial or names the reason why not. Answers from
 * sign-in, popups and adverts arrive through callbacks that hold a Ref to the manager and do
 * nothing once it is gone. The notice overlay, rewarded adverts and touch marks are served here
 * too.
 */
#include <climits>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Adverts.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/GamesSignIn.h"
#include "engine/device/SocialSignIn.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Clock.h"
#include "game/data/csAccessList.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csTeagongji.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/state/csPushNotification.h"
#include "game/state/csReplyTable.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csIcon.h"
#include "game/ui/csObjectpool.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csTouchEffect.h"

namespace {

constexpr int32_t kFirstTutorial = 10001;
// Also the default when the player's tutorial key is read, so a key never written and a key
// holding 10012 both count as not started, while 10013 does not. The tutorial itself begins at
// kFirstTutorial, a different number.
constexpr int32_t kTutorialNotStarted = 10012;
constexpr double kKeepAliveSeconds = 10.0;

// Empty slots are skipped, so a scene that fills fewer than three buttons still works.
void SetLoginButtons(std::array<eng::Ref<eng::GameObject>, 3>& buttons, bool active) {
    for (auto& b : buttons)
        if (eng::GameObject* g = b.get()) g->SetActive(active);
}

void HideToggle(const eng::Ref<eng::Toggle>& toggle) {
    if (eng::Toggle* t = toggle.get()) t->gameObject()->SetActive(false);
}

// The guest id kept on the device, made once for its data folder. A stored value that is no text,
// or empty, is no id: signing in with it would wait for ever. Clients started on one fresh folder
// at the same moment would each make their own and register it, one account left orphaned: the id
// is made under the folder's lock from the file as it is then, and saved before the lock goes, so
// the later ones take it. False while another client holds the lock.
bool StoredOrNewGuestId(std::string& id) {
    // An id already in memory needs no lock, so a client that has one never waits for another.
    if (std::string stored = eng::PlayerPrefs::GetString("USERID"); !stored.empty()) {
        id = std::move(stored);
        return true;
    }
    if (!eng::PlayerPrefs::TryLockFolder()) return false;
    // Another client may have saved its id after this one loaded its settings, so the key is read
    // from the file again under the lock. Without this the old empty value would lead to a second
    // id.
    eng::PlayerPrefs::TakeFromFile("USERID");
    id = eng::PlayerPrefs::GetString("USERID");
    // Still empty under the lock: no client has stored an id yet, so this one makes it.
    if (id.empty()) {
        id = eng::Device::NewGuid();
        eng::PlayerPrefs::SetString("USERID", id);
        eng::PlayerPrefs::Save();
    }
    eng::PlayerPrefs::UnlockFolder();
    return true;
}

}  // namespace

// Hands the message to the m_fnShowPopup hook. With no hook the text goes to the log and onOk is
// not called.
void csUserManagerFlow::ShowLoginPopup(std::string text, eng::GameObject* parent,
                                       std::function<void()> onOk) {
    LoginPopup popup;
    popup.text = std::move(text);
    popup.parent = parent;
    popup.onOk = std::move(onOk);
    if (m_fnShowPopup)
        m_fnShowPopup(popup);
    else
        eng::Debug::Log("popup: " + popup.text);
}

// The two-button form of ShowLoginPopup. The fields are filled by position, so their order here
// must match LoginPopup; the true marks a question. With no hook nobody answers and onOk does not
// run.
void csUserManagerFlow::ShowLoginQuestion(std::string text, eng::GameObject* parent,
                                          std::function<void()> onOk, std::string okLabel,
                                          std::string cancelLabel) {
    LoginPopup popup{std::move(text),       parent, std::move(onOk), true, std::move(okLabel),
                     std::move(cancelLabel)};
    if (m_fnShowPopup)
        m_fnShowPopup(popup);
    else
        eng::Debug::Log("question: " + popup.text);
}

// The types are the values of the ACCOUNTTYPE setting: 0 no account, 1 guest, 2 Google sign-in;
// other values do nothing. Types 1 and 2 lead to an id in m_strID, which CoKeepAlive waits for,
// while type 0 puts the choice before the player.
void csUserManagerFlow::Accountlogin(int32_t accounttype) {
    switch (accounttype) {
        case 2: {
            eng::IGamesSignIn& games = eng::Device::GamesSignIn();
            games.Activate();
            if (!games.IsAuthenticated()) {
                // The answer may come after this object has been destroyed, so the callback keeps
                // a Ref and checks it instead of using this.
                eng::Ref<csUserManagerFlow> self(this);
                games.Authenticate([self](const eng::SignInResult& r) {
                    if (csUserManagerFlow* u = self.get()) u->OnGoogleAuthenticate(r.ok);
                });
            }
            break;
        }
        case 1:
            // May return with m_strID still empty while another client holds the folder's lock.
            // The type is stored and the buttons are hidden all the same; CoTakeGuestId fills the
            // id later.
            TakeGuestId();
            eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
            SetLoginButtons(m_btnLogin, false);
            HideToggle(m_tglRegist);
            break;
        case 0:
            // A missing key counts as the first start. Once CloseRegistAccount has written false,
            // the toggle is no longer brought up here.
            if (eng::PlayerPrefs::GetBool("ISFIRSTAPP", true)) {
                if (eng::Toggle* t = m_tglRegist.get()) {
                    t->gameObject()->SetActive(true);
                    t->SetIsOn(true);
                }
            }
            csIcon::SetActive(m_btnLogin[1], true);
            csIcon::SetActive(m_btnLogin[0], true);
            break;
        default:
            break;
    }
}

// Nothing is stored or hidden until the player accepts; ConfirmGuestlogin then does the work.
void csUserManagerFlow::Guestlogin() {
    eng::Ref<csUserManagerFlow> self(this);
    ShowLoginQuestion(
        "Are you sure you log in as a guest? <BR> If the game app is deleted or your phone is "
        "changed,<BR>you cannot be "
        "played with the previous account. You can keep your data safe when you log in with Google "
        "account.<BR>",
        m_uiCanvas.get(),
        [self] {
            if (csUserManagerFlow* u = self.get()) u->ConfirmGuestlogin();
        },
        "Accept", "Cancel");
}

// The event is logged here and not in Accountlogin, so a guest who signs in directly through
// Accountlogin(1) does not add to the count.
void csUserManagerFlow::ConfirmGuestlogin() {
    eng::Device::Analytics().LogEvent("GUESTLOGIN");
    SetLoginButtons(m_btnLogin, false);
    TakeGuestId();
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
}

// Fills m_strID at once when the id is stored or can be made now. Otherwise it leaves the id empty
// and CoTakeGuestId goes on trying, so callers must not rely on m_strID when this returns.
void csUserManagerFlow::TakeGuestId() {
    std::string id;
    if (StoredOrNewGuestId(id)) {
        m_strID = std::move(id);
        return;
    }
    eng::Debug::Log("guest id: another client on this data folder is making it; waiting for it");
    // A second call during the wait replaces the running task, so there is never more than one
    // trying for the lock.
    StopCoroutine("CoTakeGuestId");
    StartCoroutine(CoTakeGuestId(), "CoTakeGuestId");
}

// Tries once a frame with no time limit. Setting m_strID is the last step and is what lets
// CoKeepAlive show the start button.
eng::Task csUserManagerFlow::CoTakeGuestId() {
    // TakeGuestId has just tried this frame: the lock is tried again from the next one.
    std::string id;
    do co_await eng::NextFrame();
    while (!StoredOrNewGuestId(id));
    m_strID = std::move(id);
}

// Takes the platform's user id as the account id. A guest id already on the device goes into
// m_strGuestId, and CoLogin sends both, so the server receives the former guest id together with
// the new one. A failed sign-in returns before any state changes and leaves the buttons as they
// are.
void csUserManagerFlow::OnGoogleAuthenticate(bool success) {
    eng::Debug::Log("Authenticate : {}", success);
    if (!success) return;
    eng::Device::Analytics().LogEvent("GOOGLELOGIN");
    SetLoginButtons(m_btnLogin, false);
    HideToggle(m_tglRegist);
    m_strID = eng::Device::GamesSignIn().UserId();
    if (eng::PlayerPrefs::HasKey("USERID")) m_strGuestId = eng::PlayerPrefs::GetString("USERID");
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 2);
}

// The active start button is the guard against a double login: the first press hides it, and a
// call while it is hidden does nothing. LoginFailed shows it again, except after an update notice.
void csUserManagerFlow::OnClickedGamestart() {
    eng::GameObject* start = m_btnStart.get();
    if (start == nullptr || !start->activeSelf()) return;
    if (eng::Image* title = m_imgTitle.get()) title->SetColor(eng::Color(1.f, 1.f, 1.f, 1.f));
    if (eng::VideoPlayer* video = m_Videoplayer.get()) video->Pause();
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* actor = sound->m_ActorSource.get()) actor->Stop();
    start->SetActive(false);
    csIcon::SetActive(m_btnLogout, false);
    HideToggle(m_tglRegist);
    StartCoroutine(CoLogin(), "CoLogin");
}

void csUserManagerFlow::OnClickedSuperstart() {
    if (eng::GameObject* start = m_btnStart.get(); start && start->activeSelf()) start->SetActive(false);
}

// The popup takes the canvas's size, so a canvas of 1280 by 720 gives a popup of 1280 by 720.
// Without a template or a canvas nothing opens.
void csUserManagerFlow::OnClickedRegistaccount() {
    eng::GameObject* canvas = m_uiCanvas.get();
    if (m_pfRegistaccount == nullptr || canvas == nullptr) return;
    eng::GameObject* popup = eng::Instantiate(m_pfRegistaccount, canvas);
    if (popup == nullptr) return;
    popup->transform()->SetLocalScale(eng::Vector3(1.f, 1.f, 1.f));
    popup->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
    if (eng::RectTransform* rt = popup->rectTransform())
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    m_objRegistaccount = popup;
    // Its closing comes back here by name (CloseRegistAccount).
    if (auto* regist = popup->GetComponent<csRegistAccount>()) regist->SetParent(gameObject(), true);
}

// Called by name from the registration popup, so renaming it breaks the link without a compile
// error.
void csUserManagerFlow::CloseRegistAccount() { eng::PlayerPrefs::SetBool("ISFIRSTAPP", false); }

void csUserManagerFlow::OnClickedSetting() { csIcon::SetActive(m_objCustomerQuestion, true); }

void csUserManagerFlow::OnClickedLogout() {
    eng::Ref<csUserManagerFlow> self(this);
    ShowLoginQuestion("정말로 이 계정을 로그아웃하시겠습니까?\n다시 로그인 가능합니다.", m_uiCanvas.get(),
                      [self] {
                          if (csUserManagerFlow* u = self.get()) u->ConfirmLogout();
                      });
}

// Resets the account type and ends the app, but leaves USERID alone: a later guest sign-in on this
// device gets the same id again.
void csUserManagerFlow::ConfirmLogout() {
    eng::Debug::Log("Logout");
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 0);
    StartCoroutine(CoQuit(), "CoQuit");
}

// The save comes right before quitting, so that the type 0 set by ConfirmLogout is there at the
// next start.
eng::Task csUserManagerFlow::CoQuit() {
    co_await eng::WaitSeconds(1.f);
    eng::PlayerPrefs::Save();
    eng::Device::Quit();
}

// Looks up the stored choice, then the fallback: with servers 1 and 2 listed, a stored 9 gives
// server 1. With nothing stored, index 2 is tried first. CoLogin reads an empty gamehost in the
// result as having no server.
ServerEntry csUserManagerFlow::GetMyServer() const {
    const int32_t index = eng::PlayerPrefs::GetInt("MYSERVERINDEX", ServerEntry::kDefault);
    eng::Debug::Log("5. myserverindex = {}", index);
    auto it = m_hashServers.find(index);
    if (it == m_hashServers.end()) it = m_hashServers.find(ServerEntry::kFallback);
    // An empty list leaves nothing to connect to; the login then fails to send.
    return it != m_hashServers.end() ? it->second : ServerEntry{};
}

// The index is stored first because the login task reads it back through GetMyServer. If the start
// button is hidden, the choice is kept but no login begins.
void csUserManagerFlow::SelectServer(int32_t index) {
    eng::PlayerPrefs::SetInt("MYSERVERINDEX", index);
    OnClickedGamestart();
}

// Stops the old task before starting a new one, so calling this again does not double the pings.
// The push handler made here can supply m_FirebaseToken, which CoLogin waits for.
void csUserManagerFlow::StartKeepAlive(int32_t /*accountcount*/) {
    m_PushNotification = std::make_unique<csPushNotification>(this);
    StopCoroutine("CoKeepAlive");
    StartCoroutine(CoKeepAlive(), "CoKeepAlive");
}

// Waits without limit for either id, then shows the start button and pings until it is stopped.
eng::Task csUserManagerFlow::CoKeepAlive() {
    while (m_strID.empty() && m_strGuestId.empty()) co_await eng::NextFrame();
    csIcon::SetActive(m_btnStart, true);
    // Ten seconds of the clock, not of frames: a headless run steps frames far faster than real
    // time and would flood the server with pings.
    eng::DateTime last = eng::Clock::UtcNow();
    for (;;) {
        co_await eng::NextFrame();
        const eng::DateTime now = eng::Clock::UtcNow();
        const double passed = now.SecondsSince(last);
        // With last at 12:00:00, a passed time of 9.9 sends nothing, and 10 sends one ping and
        // moves last on. If the clock goes back 30 s, passed is -30: last moves to the new time
        // without a ping, as otherwise the next ping would have to wait for the lost 30 s as well.
        if (passed >= kKeepAliveSeconds || passed < 0.0) {  // below 0: the clock was set back
            last = now;
            if (passed >= 0.0 && m_NetworkManager) m_NetworkManager->SendPing();
        }
    }
}

// Runs one login from the start button to the lobby. The order matters: the server address is set
// before SendLogin, and the batch is taken once receiving has ended. After a failure that gives
// the start button back, the task can be run again from the top.
eng::Task csUserManagerFlow::CoLogin() {
    // Cleared first, so that whoever watches the outcome sees None until this login has a result
    // of its own.
    m_eLoginOutcome = LoginOutcome::None;
    csSceneManager* loader = GetComponent<csSceneManager>();
    if (loader) loader->StartLogin();
    // Masked, so that the account id does not stand in the log as it is.
    eng::Debug::Log("m_strID: " + eng::Debug::Mask(m_strID));
    co_await eng::NextFrame();

    // The push token may still be on its way. After 2 s of frame time the stored one is taken
    // instead, and the login goes on even if that is empty: a missing token delays the login but
    // does not stop it.
    float timer = 0.f;
    while (m_FirebaseToken.empty()) {
        co_await eng::NextFrame();
        timer += eng::Time::deltaTime;
        if (timer >= 2.f) {
            m_FirebaseToken = eng::PlayerPrefs::GetString("FIREBASETOKEN");
            break;
        }
    }
    eng::Debug::Log("m_FirebaseToken: " + eng::Debug::Mask(m_FirebaseToken));

    while (!INSTANCE) co_await eng::NextFrame();

    ServerEntry server = GetMyServer();
    if (server.gamehost.empty()) {
        // The boot got no server list (the access server failed three times): ask once more.
        co_await CoAccessQuery();
        // Looked up again, because the copy taken before the query does not see the new list.
        server = GetMyServer();
        if (server.gamehost.empty()) {
            eng::Debug::LogWarning("login: no game server to log in to");
            LoginFailed(LoginOutcome::NoServer);
            co_return;
        }
    }
    // SendLogin is given no address, so these shared settings have to be in place before it is
    // called.
    csNetworkManager::m_strGamehost = server.gamehost;
    csNetworkManager::m_iGameport = server.gameport;
    csNetworkManager::m_strChathost = server.chathost;
    csNetworkManager::m_iChatport = server.chatport;

    if (!m_NetworkManager) co_return;
    m_NetworkManager->ResetConnectcount();
    // Replies left over from an earlier attempt would otherwise be taken for the answer to this
    // login.
    m_NetworkManager->ClearReplies();
    if (!m_NetworkManager->SendLogin(m_strID, m_strGuestId,
                                     csAccessList::AppVersionNumber(eng::Device::SystemInfo().AppVersion()),
                                     2, m_FirebaseToken)) {
        eng::Debug::LogWarning("login: the game server cannot be reached");
        LoginFailed(LoginOutcome::Unreachable);
        co_return;
    }
    m_bLoginSent = true;
    // One frame passes before the first check. The loop has no limit of its own and relies on the
    // network manager to stop receiving after a whole reply, a timeout or a closed connection.
    do co_await eng::NextFrame();
    while (m_NetworkManager->IsReceiving());

    const csReplyBatch batch = m_NetworkManager->TakeBatch();
    const std::vector<PacketEntry>& frames = batch.m_arrReplies;
    // A cut-off batch is no login: the player's data would be partial. Replies that refuse the
    // login need nothing behind them and are handled as they are.
    if (!m_NetworkManager->IsBatchComplete() &&
        (frames.empty() || frames.front().m_iOpcode == proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U))) {
        // The player sees the same text for both causes; they differ in the outcome and in the
        // log.
        const bool timedOut = m_NetworkManager->LastBatchTimedOut();
        eng::Debug::LogWarning(timedOut ? "login: no whole reply in time" : "login: the connection closed");
        LoginFailed(timedOut ? LoginOutcome::NoReply : LoginOutcome::ConnectionLost);
        co_return;
    }
    if (!ProcessLogin(batch)) {
        // With Registered, ProcessLogin has already started a new CoLogin. LoginFailed would show
        // an error and bring back the start button while that one is running.
        if (m_eLoginOutcome != LoginOutcome::Registered) LoginFailed(m_eLoginOutcome);
        co_return;
    }
    // Set before the waits below, so it says that the login was accepted, not that the lobby is
    // ready. A new player without an account counts as accepted too.
    m_bLoginOk = true;
    // The table applied the login batch with the sign-in record.
    if (m_iUserindex > 0) FinishLoginBatch();

    if (loader) loader->StartLoading();
    while (!csSceneManager::m_bCompleteLoad) co_await eng::NextFrame();
    while (!(csResourceManager::INSTANCE && csResourceManager::INSTANCE->m_bResourceload))
        co_await eng::NextFrame();

    // The key holds the player index, 7_TUTORIALINDEX for player 7, so players sharing a device
    // keep separate progress. The tutorial needs a real index (a new player without an account has
    // 0), progress still at its start, and a last normal mission of at most 3: with 4 it is
    // skipped.
    const std::string tutorialKey = std::to_string(m_iUserindex) + "_TUTORIALINDEX";
    const bool tutorial = m_iUserindex >= 1 &&
                          eng::PlayerPrefs::GetInt(tutorialKey, kTutorialNotStarted) == kTutorialNotStarted &&
                          NORMALLASTMISSION() <= 3;
    if (!tutorial) co_return;

    while (!(csJsondatas::INSTANCE && csJsondatas::INSTANCE->m_bLoadComplete)) co_await eng::NextFrame();
    if (csMainManager* mm = csMainManager::INSTANCE.get())
        if (eng::GameObject* ingame = mm->m_objIngameScene.get()) ingame->SetActive(true);
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) lobby->Tutorialstart(kFirstTutorial);
    m_bTutorialStarted = true;
}

// Makes the title usable again after a failure: records the outcome, gives the generic text unless
// the player has been told already, and hides the progress bar. CoLogin must end right after
// calling it, or a new press of the start button would run a second login beside the first.
void csUserManagerFlow::LoginFailed(LoginOutcome outcome) {
    m_eLoginOutcome = outcome;
    switch (outcome) {
        case LoginOutcome::Suspended:
        case LoginOutcome::Refused:
        case LoginOutcome::UpdateRequired:
            break;  // ProcessLogin showed their own message
        default:
            ShowLoginPopup(csRequestTask::kFailText, nullptr);
            break;
    }
    if (csSceneManager* loader = GetComponent<csSceneManager>())
        if (eng::Slider* bar = loader->m_ProgressBarImage.get()) bar->gameObject()->SetActive(false);
    // The update notice leads to the store only; every other failure may be tried again.
    if (outcome != LoginOutcome::UpdateRequired) {
        csIcon::SetActive(m_btnStart, true);
        csIcon::SetActive(m_btnLogout, true);
    }
}

// Returns true when the login goes on, which covers a good sign-in and a player without an
// account; on false m_eLoginOutcome holds the reason. It starts as Unexpected, so an empty batch
// or an unknown first opcode needs no handling of its own. A ping followed by a sign-in success
// gives false, because the second frame has no say.
bool csUserManagerFlow::ProcessLogin(const csReplyBatch& batch) {
    m_eLoginOutcome = LoginOutcome::Unexpected;
    // Every frame goes through the reply table (the sign-in record, the login data, a refusal's
    // reset of a new player); the first frame decides what the login came to.
    const csReplyAnswer answer = Replies().ApplyAnswer(batch, typeid(ZGS_LOGIN_SUCC_U));
    if (batch.m_arrReplies.empty()) return false;
    const int32_t firstop = batch.m_arrReplies.front().m_iOpcode;
    // If the first frame gave no record, the front record may belong to a later frame. Comparing
    // the opcodes turns that into null, which the cases below report as Undecodable instead of
    // reading the wrong record.
    const csReplyAnswer::Record* first =
        !answer.Records().empty() && answer.Records().front().opcode == firstop ? &answer.Records().front()
                                                                                : nullptr;
    const std::string suspended =
        "Your account has been suspended.<BR>If you have any questions or concerns,<BR>send "
        "your inquiry to " +
        m_strSupportmail + ".";

    switch (firstop) {
        case proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U): {
            const ZGS_LOGIN_SUCC_U* read = first != nullptr ? first->As<ZGS_LOGIN_SUCC_U>() : nullptr;
            if (read == nullptr) {
                eng::Debug::LogWarning("login: the sign-in reply does not decode");
                m_eLoginOutcome = LoginOutcome::Undecodable;
                return false;
            }
            const ZGS_LOGIN_SUCC_U& rec = *read;
            m_eLoginOutcome = LoginOutcome::Ok;
            StartSession();

            const std::string missionKey = std::to_string(m_iUserindex) + ".GAMING.MISSIONINDEX";
            // Has to run before the HP is read below: a snapshot still under the old device-wide
            // keys would otherwise look empty and be dropped.
            csResumeSnapshot::MigrateLegacy(m_iUserindex);
            // Server and device must agree on the battle. If the server reports mission 12, a
            // stored 12 keeps the resume, and a stored 13 or a missing key drops it. A stored 4
            // drops it even when the server says 4 too, because missions below 5 are not resumed.
            bool resume = rec.m_iPlaying == 1;
            if (!eng::PlayerPrefs::HasKey(missionKey)) {
                resume = false;
            } else {
                const int32_t stored = eng::PlayerPrefs::GetInt(missionKey);
                if (stored < 5 || stored != rec.m_iPlayingmission) resume = false;
            }
            if (rec.m_iPlayingteam != m_iMyteamindex) resume = false;
            const double remainhp =
                eng::PlayerPrefs::GetDouble(csResumeSnapshot::UserKey(m_iUserindex, "GAMING.HP"), 0.0);
            eng::Debug::Log("remainhp: {}", remainhp);
            // The negated comparison also turns down a NaN, which remainhp <= 0.0 would let
            // through.
            if (!(remainhp > 0.0)) resume = false;
            // Clearing leaves the HP at 0, so the same leftover battle fails the check at the next
            // login as well.
            if (!resume) csResumeSnapshot::Clear();
            eng::Device::Analytics().LogEvent("login", {{"item_id", std::to_string(m_iUserindex)},
                                                        {"item_name", m_strNickname},
                                                        {"sign_up_method", "Google"},
                                                        {"iscontinuegame", resume ? "True" : "False"},
                                                        {"HEARTCOUNT", std::to_string(rec.m_iHeartcount)}});
            return true;
        }
        case proto::Op(ZGSProtocol::ZGS_LOGIN_FAIL_U): {
            const ZGS_LOGIN_FAIL_U* read = first != nullptr ? first->As<ZGS_LOGIN_FAIL_U>() : nullptr;
            if (read == nullptr) {
                eng::Debug::LogWarning("login: the sign-in failure does not decode");
                m_eLoginOutcome = LoginOutcome::Undecodable;
                return false;
            }
            const ZGS_LOGIN_FAIL_U& rec = *read;
            // Result 3 is a suspension and 2 a required update. Other results mean that the ids
            // have no account, which does not end the login: the method returns true and goes on
            // with a new player.
            if (rec.m_iResult == 3) {
                m_eLoginOutcome = LoginOutcome::Suspended;
                ShowLoginPopup(suspended, m_uiCanvas.get());
                return false;
            }
            if (rec.m_iResult == 2) {
                m_eLoginOutcome = LoginOutcome::UpdateRequired;
                if (eng::GameObject* canvas = m_uiCanvas.get(); canvas && m_pfUpdatealimview) {
                    if (eng::GameObject* notice = eng::Instantiate(m_pfUpdatealimview, canvas)) {
                        notice->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
                        notice->transform()->SetLocalScale(eng::Vector3(2.f, 2.f, 2.f));
                        m_objUpdatealimview = notice;
                    }
                }
                return false;
            }
            eng::Debug::Log("login: no account for these ids (result {}): on as a new player", rec.m_iResult);
            // The table has reset the player for the new account.
            m_eLoginOutcome = LoginOutcome::NewUser;
            return true;
        }
        case proto::Op(ZGSProtocol::ZGS_REGIST_ACCOUNT_SUCC_U): {
            if (first == nullptr || first->As<ZGS_REGIST_ACCOUNT_SUCC_U>() == nullptr) {
                m_eLoginOutcome = LoginOutcome::Undecodable;
                return false;
            }
            // The nickname screen goes and a fresh login is sent for the account just made.
            // Returning false ends the current task, since the new one takes over.
            csIcon::SetActive(m_objRegistcommander, false);
            StartCoroutine(CoLogin(), "CoLogin");
            // After the start: the new login begins by clearing the outcome.
            m_eLoginOutcome = LoginOutcome::Registered;
            return false;
        }
        case proto::Op(ZGSProtocol::ZGS_REGIST_ACCOUNT_FAIL_U): {
            const ZGS_REGIST_ACCOUNT_FAIL_U* read =
                first != nullptr ? first->As<ZGS_REGIST_ACCOUNT_FAIL_U>() : nullptr;
            if (read == nullptr) {
                m_eLoginOutcome = LoginOutcome::Undecodable;
                return false;
            }
            const ZGS_REGIST_ACCOUNT_FAIL_U& rec = *read;
            // Result 3 is a suspension, 1 a name already in use, and the rest get the generic
            // text. LoginFailed adds no popup for Suspended or Refused, so the player sees exactly
            // one message.
            m_eLoginOutcome = rec.m_iResult == 3 ? LoginOutcome::Suspended : LoginOutcome::Refused;
            if (rec.m_iResult == 3)
                ShowLoginPopup(suspended, m_uiCanvas.get());
            else if (rec.m_iResult == 1)
                ShowLoginPopup("이미 존재하는 이름입니다. 다른 이름을 사용해주세요.", nullptr);
            else
                ShowLoginPopup(csRequestTask::kFailText, nullptr);
            return false;
        }
        default:
            return false;
    }
}

// Brings the notice overlay in line with IsOn and may be called again and again. Off destroys the
// overlay; on creates it once, and later calls move the same object to the current scene. The text
// is written at creation only.
void csUserManagerFlow::RefreshTeaGongji() {
    if (!m_Teagongji->IsOn()) {
        if (eng::GameObject* overlay = m_objTeagongji.get()) eng::Destroy(overlay);
        m_objTeagongji = nullptr;
        return;
    }
    eng::GameObject* root = csMainManager::SCENE();
    // Without a scene the overlay hangs on the manager's own object, so it has a parent in either
    // case.
    if (root == nullptr) root = gameObject();
    eng::GameObject* overlay = m_objTeagongji.get();
    if (overlay == nullptr) {
        if (m_pfTeagongji == nullptr) return;
        overlay = eng::Instantiate(m_pfTeagongji, root);
        if (overlay == nullptr) return;
        m_objTeagongji = overlay;
        if (eng::GameObject* first = overlay->GetChild(0))
            if (eng::GameObject* label = first->GetChild(0))
                if (eng::Text* text = label->GetComponent<eng::Text>()) text->SetText(m_Teagongji->Text());
    } else {
        overlay->SetParent(root, false);
    }
    overlay->transform()->SetLocalPosition(eng::Vector3(0.f, 720.f, 0.f));
}

// The flag drops as soon as an advert is shown or a new load begins; the device's own answer must
// agree with it.
bool csUserManagerFlow::ISREWARDAD() const { return m_RewardedAd && eng::Device::Adverts().IsLoaded(); }

// The flag is cleared first, so no advert is offered until the new one has arrived. A failed load
// leaves it false and starts no further try.
void csUserManagerFlow::LoadRewardedAd() {
    m_RewardedAd = false;
    eng::Ref<csUserManagerFlow> self(this);
    eng::Device::Adverts().Load(m_strRewardedAdUnitId, [self](bool ok, const std::string& info) {
        if (csUserManagerFlow* u = self.get()) u->OnRewardedAdLoaded(ok, info);
    });
}

void csUserManagerFlow::OnRewardedAdLoaded(bool ok, const std::string& info) {
    if (!ok) {
        eng::Debug::Log("Rewarded ad failed to load an ad with error : " + info);
        return;
    }
    eng::Debug::Log("Rewarded ad loaded with response : " + info);
    m_RewardedAd = true;
}

void csUserManagerFlow::ShowAdmob(eng::GameObject* requester) {
    m_objRewardTarget = requester;
    eng::IAdverts& adverts = eng::Device::Adverts();
    if (!ISREWARDAD() || !adverts.CanShow()) return;
    eng::Ref<csUserManagerFlow> self(this);
    eng::AdShowCallbacks callbacks;
    // An advert that ends without a reward still tells the requester it is over, so a screen
    // waiting on it does not wait for ever.
    auto rewarded = std::make_shared<bool>(false);
    // The callbacks outlive this call, so they share the flag through a shared pointer. Once a
    // reward has been given, closing the advert neither reports false again nor loads a second
    // time.
    auto finished = [self, rewarded] {
        csUserManagerFlow* u = self.get();
        if (*rewarded || u == nullptr) return;
        if (eng::GameObject* target = u->m_objRewardTarget.get())
            target->SendMessage("OnAdRewarded", eng::MessageArg(false));
    };
    callbacks.onRewarded = [self, rewarded](const eng::AdReward& reward) {
        *rewarded = true;
        if (csUserManagerFlow* u = self.get()) u->OnRewardedAdRewarded(reward.type, reward.amount);
    };
    // A shown advert is used up: closed without the reward, the next one is loaded too.
    callbacks.onClosed = [self, rewarded, finished] {
        if (csUserManagerFlow* u = self.get(); u != nullptr && !*rewarded) u->LoadRewardedAd();
        finished();
    };
    callbacks.onFailed = [self, finished](const std::string& error) {
        if (csUserManagerFlow* u = self.get()) u->OnRewardedAdOpenFailed(error);
        finished();
    };
    // Cleared before Show and not after it, so that a callback which loads the next advert cannot
    // have its flag overwritten.
    m_RewardedAd = false;  // showing uses the advert up
    adverts.Show(std::move(callbacks));
}

void csUserManagerFlow::OnRewardedAdRewarded(const std::string& type, double amount) {
    eng::Debug::Log("Rewarded ad rewarded the user. Type: {}, amount: {}.", type, amount);
    RegisterRewardedAdHandlers();
    if (eng::GameObject* target = m_objRewardTarget.get()) {
        target->SendMessage("OnAdRewarded", eng::MessageArg(true));
        // Looked up again, because the handler of the first message may have destroyed the
        // requester.
        if (eng::GameObject* still = m_objRewardTarget.get())
            still->SendMessage("OnAdRewarded", eng::MessageArg(false));
    }
}

// Starts the load that follows a rewarded advert. The close callback leaves this alone, as it
// loads only when no reward was given.
void csUserManagerFlow::RegisterRewardedAdHandlers() {
    eng::Debug::Log("Rewarded Ad full screen content closed.");
    LoadRewardedAd();
    eng::Debug::Log("OnAdPaid.");
}

void csUserManagerFlow::OnRewardedAdOpenFailed(const std::string& error) {
    eng::Debug::Log("Rewarded ad failed to open full screen content with error : " + error);
    LoadRewardedAd();
}

// ActivateApp is reached on both paths: at once if the service is already up, or from
// OnSocialInitComplete after a successful start.
void csUserManagerFlow::InitSocial() {
    eng::ISocialSignIn& social = eng::Device::SocialSignIn();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    eng::Ref<csUserManagerFlow> self(this);
    social.Init([self](bool initialised) {
        if (csUserManagerFlow* u = self.get()) u->OnSocialInitComplete(initialised);
    });
    // The service hides the game while its own screens are up.
    social.SetVisibilityListener([self](bool shown) {
        if (csUserManagerFlow* u = self.get()) u->OnHideApp(shown);
    });
}

void csUserManagerFlow::OnSocialInitComplete(bool initialised) {
    if (initialised)
        eng::Device::SocialSignIn().ActivateApp();
    else
        eng::Debug::LogWarning("Failed to Initialize the social SDK");
}

// While the service covers the game, a time scale of 0 holds scaled time still; it is set to 1
// when the game is shown again.
void csUserManagerFlow::OnHideApp(bool shown) { eng::Time::timeScale = shown ? 1.f : 0.f; }

// Only the first finger counts, and only in the step where it goes down, so holding or dragging
// makes no further marks. If the lobby, its canvas or the camera is missing, nothing is shown.
void csUserManagerFlow::FixedUpdate() {
    csMainManager* mm = csMainManager::INSTANCE.get();
    if (mm == nullptr || eng::Input::touchCount() < 1) return;
    eng::GameObject* lobby = mm->m_objLobbyScene.get();
    if (lobby == nullptr || !lobby->activeInHierarchy()) return;
    const eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase != eng::TouchPhase::Began) return;
    eng::GameObject* canvasObj = lobby->FindChild("Canvas");
    if (canvasObj == nullptr) return;
    eng::Canvas* canvas = canvasObj->GetComponent<eng::Canvas>();
    eng::RectTransform* rect = canvasObj->rectTransform();
    eng::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (camera == nullptr || rect == nullptr) return;
    // Viewport positions run from 0 to 1 and are scaled by the canvas size: on a canvas 1280 wide,
    // 0.25 gives 320. The x of m_Camerapos is added, so with 1280 there the mark lands at 1600.
    const eng::Vector3 vp =
        camera->ScreenToViewportPoint(eng::Vector3(touch.position.x, touch.position.y, 0.f));
    float anchor = 0.f;
    if (csMainLobby* hub = csMainLobby::INSTANCE.get())
        if (eng::GameObject* cam = hub->m_Camerapos.get()) anchor = cam->transform()->localPosition().x;
    const eng::Vector2 size = rect->rect().size();
    ShowTouchEffect(anchor + vp.x * size.x, vp.y * size.y, canvasObj);
}

void csUserManagerFlow::ShowTouchEffect(float x, float y, eng::GameObject* canvas) {
    if (!m_TouchPool || canvas == nullptr) return;
    eng::GameObject* mark = m_TouchPool->Take();
    if (mark == nullptr) return;
    // A reused mark still has its last parent, scale and place, so all are set again. It is
    // activated last, so that it does not appear at the old spot.
    mark->SetParent(canvas, false);
    mark->transform()->SetLocalScale(eng::Vector3(0.001f, 0.001f, 0.001f));
    mark->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
    if (csTouchEffect* effect = mark->GetComponent<csTouchEffect>()) {
        eng::Ref<csUserManagerFlow> self(this);
        effect->Activate(1.f, [self](csTouchEffect* e) {
            if (csUserManagerFlow* u = self.get()) u->ReturnTouchEffect(e);
        });
    }
    if (eng::RectTransform* rt = mark->rectTransform()) rt->SetAnchoredPosition(eng::Vector2(x, y));
    mark->SetActive(true);
}

// The end of a mark's round: it goes back to the pool for ShowTouchEffect to take again and is not
// destroyed.
void csUserManagerFlow::ReturnTouchEffect(csTouchEffect* effect) {
    if (effect == nullptr || !m_TouchPool) return;
    m_TouchPool->Release(effect->gameObject());
}

// Null when there is no manager or when INSTANCE is of another type; dynamic_cast passes a null
// through.
csUserManagerFlow* csUserManagerFlow::Get() { return dynamic_cast<csUserManagerFlow*>(INSTANCE.get()); }
