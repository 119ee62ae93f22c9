#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/flow/ServerEntry.h"
#include "game/protocol/acsProtocol.h"
#include "game/state/csUserManager.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Toggle;
}  // namespace eng

class csJsondatas;
class csObjectpool;
class csTouchEffect;
struct jsAccessserverArray;
struct jsAssetResources;

// The user manager of a running game: the player's state with the routines
// from the title scene's first frame to the lobby. The boot (access-server
// list, update notice and maintenance, the five data bundles, the tables, the
// access server's list and the choice of the game server) and the title
// screen's side (sign-in choice, start button, server choice, the login task
// and its first reply, the keep-alive ping, the banner-notice overlay, the
// rewarded advert and the lobby touch effect). INSTANCE of the state reaches it.
class csUserManagerFlow : public csUserManager {
    // The registration popup reports its closing by name.
    ENG_MESSAGES(csUserManagerFlow, ENG_MSG(CloseRegistAccount))

public:
    static csUserManagerFlow* Get();  // INSTANCE when it is one, else none

    // ---- boot ----
    // Where the downloadable files live. Empty: the build setting. The client sets it from its
    // command line; the asset base is this + "AndroidEng/real/".
    inline static std::string m_strStoragebase;
    static std::string Storagebase();
    static std::string Assetbase();
    // How long the access bundle may take before the direct list is asked for.
    inline static float m_fAccessbundleTimeout = 3.f;

    // The player's account on each server (SERVERINFO_SUCC_U2 rows), by server index.
    std::map<int32_t, ACS_ACCOUNT> m_hashAccounts;

    // Creation: the social service's set-up, then the state's own (frame rate, chat client), then
    // the advert service's, once per process.
    void Awake() override;
    inline static bool m_bAdvertsInitialised = false;

    // The title scene runs the boot on its first frame; elsewhere the user manager stays idle.
    bool m_bBootOnStart = false;
    void Start() override;

    // Boot task state.
    int32_t accountcount = 0;
    std::string asseturi;
    std::shared_ptr<jsAccessserverArray> ServerArray;
    float timer = 0.f;
    int32_t Count = 0;
    eng::Ref<eng::GameObject> alimview;

    // Progress bar of the title (a stand-in for the bar image): 0..1 and shown or not.
    float m_fProgressBar = 0.f;
    bool m_bProgressBarShown = false;
    // The boot's outcome: done once the start button's hand-over ran; failed when it stopped at a
    // broken table load (the generic failure popup is up).
    bool m_bBootDone = false;
    bool m_bBootFailed = false;
    // What holds the boot where it stands, for a caller that cannot tap the screen (the headless
    // client): a notice or popup it waits behind, or the failure it stopped at.
    enum class BootHold { None, UpdateNotice, Maintenance, AccessList, Tables, Datafolder };
    BootHold m_eBootHold = BootHold::None;
    // The last access query got a whole answer from one of its attempts.
    bool m_bAccessAnswered = false;
    // "PATH (REASON)" of the first write the data folder refused (full, read-only, not a folder);
    // empty while none was. A data folder that takes no file at all stops the boot at its start
    // (Datafolder); a part of it that refuses one (a cache folder) lets it go on from what is
    // cached.
    std::string m_strDatafolderFault;
    // The start found the data folder taking a file: a preference write that fails later is news.
    bool m_bDatafolderWritable = false;

    eng::Task CoStartLogin();
    // The access query against the list's access entry, off the main thread, and the handling of
    // its frames; false when no attempt got a whole answer.
    eng::TaskOf<bool> CoAccessQuery();
    // The five data bundles of the set into the store, in their order, each with its progress and
    // step line; the names of those that came from the bundle cache.
    eng::TaskOf<std::set<std::string>> CoFetchDataBundles(csJsondatas& store, const jsAssetResources* set,
                                                          std::string appVersion);
    // The store's loading task; a table that fails to read from a cached bundle has that bundle
    // deleted and fetched once more, and the tables loaded again. False when they cannot be.
    eng::TaskOf<bool> CoLoadTables(std::set<std::string> cached);
    void NoteDatafolderFault(const std::string& reason);
    // Server choice after the account rows arrived: "MYSERVERINDEX", default 2.
    void ChooseServer();
    // Handles the access server's frames (steps of the boot after the tables).
    void HandleAccessFrames(const std::vector<PacketEntry>& frames);

    // ---- title ----
    // Game servers by index, filled by the boot from the access server's list.
    std::unordered_map<int32_t, ServerEntry> m_hashServers;

    // Title widgets (set by the title scene's builder; any may be none).
    eng::Ref<eng::GameObject> m_btnStart;
    eng::Ref<eng::GameObject> m_btnLogout;
    std::array<eng::Ref<eng::GameObject>, 3> m_btnLogin;
    eng::Ref<eng::Toggle> m_tglRegist;
    const eng::ObjectTemplate* m_pfRegistaccount = nullptr;
    eng::Ref<eng::GameObject> m_objRegistaccount;
    eng::Ref<eng::GameObject> m_objRegistcommander;
    eng::Ref<eng::GameObject> m_objCustomerQuestion;
    eng::Ref<eng::GameObject> m_uiCanvas;
    eng::Ref<eng::Image> m_imgTitle;
    // The age-rating marks of the title, hidden from the first frame on.
    eng::Ref<eng::Image> m_img19gum1;
    eng::Ref<eng::Image> m_img19gum2;
    // The server and region buttons of the title; the screens they show live beside them.
    eng::Ref<eng::GameObject> m_btnServerselect;
    eng::Ref<eng::GameObject> m_btnRegionselect;
    const eng::ObjectTemplate* m_pfUpdatealimview = nullptr;
    eng::Ref<eng::GameObject> m_objUpdatealimview;  // the shown update notice
    std::string m_strSupportmail = "support@wex.local";

    void ShowLoginPopup(std::string text, eng::GameObject* parent, std::function<void()> onOk = {});
    // OK and Cancel, Cancel doing nothing; empty labels keep "OK" and "Cancel".
    void ShowLoginQuestion(std::string text, eng::GameObject* parent, std::function<void()> onOk,
                           std::string okLabel = {}, std::string cancelLabel = {});

    void Accountlogin(int32_t accounttype);
    void Guestlogin();
    void ConfirmGuestlogin();
    void OnGoogleAuthenticate(bool success);
    void OnClickedGamestart();
    void OnClickedSuperstart();
    void OnClickedRegistaccount();
    void CloseRegistAccount();
    void OnClickedSetting();
    void OnClickedRegionselect() {}
    void OnClickedServerselect() {}
    void OnClickedLogout();
    void ConfirmLogout();
    ServerEntry GetMyServer() const;
    void SelectServer(int32_t index);
    void StartKeepAlive(int32_t accountcount);

    // The first reply of the login batch decides the login: true goes on to load the scenes.
    bool ProcessLogin(const csReplyBatch& batch);
    eng::Task CoLogin();
    // m_strID becomes the folder's guest id, at once, or once another client starting on the
    // same data folder has made it (CoTakeGuestId waits for it).
    void TakeGuestId();
    eng::Task CoTakeGuestId();
    eng::Task CoKeepAlive();
    eng::Task CoQuit();

    // What the login task went through (tests and the boot's step lines read it).
    bool m_bLoginSent = false;
    bool m_bLoginOk = false;
    bool m_bTutorialStarted = false;
    // How the last login went. Ok and NewUser go on to the lobby; Registered has started a new
    // login; every other outcome has ended the task with its message on the title.
    enum class LoginOutcome {
        None,
        Ok,
        NewUser,     // no account for these ids: on as a new player
        Registered,  // the account was made: the login runs again
        Suspended,
        UpdateRequired,
        Refused,         // the registration was refused
        Undecodable,     // the first reply does not decode
        Unexpected,      // no reply, or one of another kind first
        NoServer,        // the access server named no game server to log in to
        Unreachable,     // the game server cannot be reached
        ConnectionLost,  // the connection closed before the batch ended
        NoReply,         // the batch did not end within its deadline
    };
    LoginOutcome m_eLoginOutcome = LoginOutcome::None;
    // Ends a login that cannot go on: the generic failure popup where no message of its own was
    // shown, and the title usable again.
    void LoginFailed(LoginOutcome outcome);

    // Banner-notice overlay: follows the live scene root; gone while the notice is off.
    eng::Ref<eng::GameObject> m_objTeagongji;
    const eng::ObjectTemplate* m_pfTeagongji = nullptr;
    void RefreshTeaGongji() override;

    // Rewarded advert shared by every screen that offers one: load at start, show on request, load
    // again after the reward or a failed show.
    std::string m_strRewardedAdUnitId = "rewarded-local";  // a deployment setting
    bool m_RewardedAd = false;                             // an advert is held
    eng::Ref<eng::GameObject> m_objRewardTarget;
    bool ISREWARDAD() const override;
    void LoadRewardedAd() override;
    void OnRewardedAdLoaded(bool ok, const std::string& info);
    // The requester hears "OnAdRewarded" by name: true then false after a reward, false alone when
    // the advert ends without one.
    void ShowAdmob(eng::GameObject* requester) override;
    void OnRewardedAdRewarded(const std::string& type, double amount);
    void RegisterRewardedAdHandlers();
    void OnRewardedAdOpenFailed(const std::string& error);

    // Platform callbacks. The social service is initialised with both when the object is made
    // (its app activation alone when it is initialised already).
    void InitSocial();
    void OnSocialInitComplete(bool initialised);
    void OnHideApp(bool shown);

    // Lobby touch effect: marks taken from the pool where a touch begins in the lobby. The pool of
    // five is made from m_TouchObject when the object starts.
    const eng::ObjectTemplate* m_TouchObject = nullptr;
    std::shared_ptr<csObjectpool> m_TouchPool;
    void FixedUpdate() override;
    void ShowTouchEffect(float x, float y, eng::GameObject* canvas);
    void ReturnTouchEffect(csTouchEffect* effect);
};
