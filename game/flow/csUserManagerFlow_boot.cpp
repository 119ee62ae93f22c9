/*
 * Takes the title scene from its first frame to the end of the boot. Start launches CoStartLogin,
 * which goes through the data folder check, sign-in, the access list, the data bundles, the tables
 * and the access server's answer in that order, since each stage uses what an earlier one left.
 * The list is kept in ServerArray, bundles and tables in the csJsondatas store, servers and
 * accounts in two maps keyed by server index. A stage that cannot go on sets m_bBootFailed and
 * m_eBootHold, shows the failure popup and ends the coroutine, while a silent access server does
 * not stop it. Waiting is done by yielding frames, so the title keeps running meanwhile.
 */
#include <array>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Adverts.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/Download.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/csUnitStandins.h"
#include "game/data/csAccessList.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsAccessserverArray.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/net/csAccessQuery.h"
#include "game/protocol/Opcodes.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csObjectpool.h"
#include "game/ui/csPictureStandins.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSoundManager.h"

namespace {

void Event(const char* name) { eng::Device::Analytics().LogEvent(name); }

// A null parent picks the overload without one. If no popup comes back, the text goes to the log,
// so the message is not lost.
void ShowPopup(const std::string& text, eng::GameObject* parent) {
    eng::GameObject* shown = parent != nullptr ? csMessagePopup::ShowPopup(text, parent->transform(), false)
                                               : csMessagePopup::ShowPopup(text, false);
    if (shown == nullptr) eng::Debug::Log("popup: " + text);
}

// The packed list inside the application, none when it is missing or broken.
std::shared_ptr<jsAccessserverArray> PackedList() {
    // The null result is an ordinary outcome for CoStartLogin, which turns to the direct list
    // then. Both causes are logged apart, so that a missing asset can be told from a broken one.
    const eng::TextAsset* text = eng::Resources::Load<eng::TextAsset>("json/access");
    if (text == nullptr) {
        eng::Debug::LogError("built-in access list missing");
        return nullptr;
    }
    auto list = std::make_shared<jsAccessserverArray>();
    std::string error;
    if (!jsAccessserverArray::Parse(text->text(), *list, &error)) {
        eng::Debug::LogError("built-in access list unreadable: " + error);
        return nullptr;
    }
    return list;
}

// The list inside a downloaded access bundle (text asset "access").
std::shared_ptr<jsAccessserverArray> BundleList(const std::filesystem::path& file, std::string& error) {
    // The reason for a null result ends up in error, whichever step failed: opening the file,
    // finding the asset or parsing it.
    eng::AssetBundleLoad load = eng::AssetBundle::LoadFromFile(file.string());
    if (!load) {
        error = load.error;
        return nullptr;
    }
    std::shared_ptr<jsAccessserverArray> list;
    if (eng::Ref<eng::TextAsset> text = load.bundle->LoadTextAsset("access", &error)) {
        auto parsed = std::make_shared<jsAccessserverArray>();
        if (jsAccessserverArray::Parse(text->text(), *parsed, &error)) list = std::move(parsed);
    }
    // Reached whether or not the text parsed, and only after Parse has finished reading it,
    // because the asset comes out of this bundle.
    load.bundle->Unload(true);
    return list;
}

// The title's bar follows the boot's progress when the scene loader carries one.
void ShowProgress(csUserManagerFlow& user, bool shown, float value) {
    // The two fields are set even where no bar exists. Callers that hide the bar pass
    // m_fProgressBar back in, so it keeps the value it stopped at: a boot that fails in the tables
    // ends hidden at 1, not at 0.
    user.m_bProgressBarShown = shown;
    user.m_fProgressBar = value;
    if (csSceneManager* loader = user.GetComponent<csSceneManager>())
        if (eng::Slider* bar = loader->m_ProgressBarImage.get()) {
            bar->gameObject()->SetActive(shown);
            bar->SetValue(value);
        }
}

// Exact match only, because the name comes from the downloaded list and becomes the last part of
// an address. "mai" passes; "../systemjsons", "MAI" and an empty name do not.
bool IsDataBundleName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames = {"systemjsons", "mai", "wave", "scripts",
                                                               "items"};
    for (std::string_view n : kNames)
        if (n == name) return true;
    return false;
}

}  // namespace

// A non-empty m_strStoragebase wins over the built-in base. The result ends in exactly the slash
// that callers rely on when they append a path: "host" becomes "host/", "host/" stays as it is,
// and an empty base stays empty.
std::string csUserManagerFlow::Storagebase() {
    std::string base =
        m_strStoragebase.empty() ? std::string(build_settings::kStorageBase) : m_strStoragebase;
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// Root of the access bundle and the data bundles. For application version 100 they are asked for
// at this root plus "access_100" and plus "100/systemjsons". The direct list hangs below
// Storagebase() instead.
std::string csUserManagerFlow::Assetbase() { return Storagebase() + "AndroidEng/real/"; }

void csUserManagerFlow::Awake() {
    InitSocial();
    csUserManager::Awake();
    // The flag belongs to the class, not the object, so a second user manager skips this. It is
    // set before the call and does not wait for the completion that logs the status.
    if (!m_bAdvertsInitialised) {
        m_bAdvertsInitialised = true;
        eng::Device::Adverts().Initialize(
            [](const std::string& status) { eng::Debug::Log("Adverts initialised: " + status); });
    }
}

void csUserManagerFlow::Start() {
    // With the flag off nothing below happens: no advert is loaded, no volume applied, no touch
    // pool made and no boot started.
    if (!m_bBootOnStart) return;
    // The screens that offer an advert find one held from the start.
    LoadRewardedAd();
    // Volumes as stored (1 when never set).
    if (csSoundManager* sound = csSoundManager::INSTANCE.get()) {
        sound->EffectVolume(eng::PlayerPrefs::GetFloat("EFFECTVOLUME", 1.f));
        sound->BgmVolume(eng::PlayerPrefs::GetFloat("BGMVOLUME", 1.f));
    }
    // Five touch marks wait under this object for the lobby's touches.
    if (m_TouchObject != nullptr)
        m_TouchPool = std::make_shared<csObjectpool>("Touch", m_TouchObject, gameObject(), 5, true);
    // The title's entry plays once and stays at its end.
    if (eng::GameObject* canvas = m_uiCanvas.get())
        if (eng::Animation* ani = canvas->GetComponent<eng::Animation>()) {
            // Set before Play, so that a clip authored to loop also runs through just once.
            ani->wrapMode = eng::WrapMode::Once;
            ani->Play("Ani_Title_In");
        }
    // Not awaited: Start goes on to the age marks while the boot spreads over the coming frames.
    StartCoroutine(CoStartLogin(), "CoStartLogin");
    // The age-rating marks: the first holds its picture, neither shows.
    if (eng::Image* mark = m_img19gum1.get())
        mark->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Loading/caution15"));
    for (eng::Image* mark : {m_img19gum1.get(), m_img19gum2.get()})
        if (mark != nullptr) mark->gameObject()->SetActive(false);
}

// Settles MYSERVERINDEX in two steps. A stored index that is not among the servers becomes the
// fallback; then, if the player has accounts but none on that server, the first account's server
// is taken. With servers 1 and 3, an account on 3 and a stored 2, the index goes 2, 1, 3. Without
// any account the fallback stands. The preference is written only on a change, so a default that
// fits stays unstored. m_hashServers must be filled before, or every index counts as missing.
void csUserManagerFlow::ChooseServer() {
    int32_t index = eng::PlayerPrefs::GetInt("MYSERVERINDEX", ServerEntry::kDefault);
    if (m_hashServers.find(index) == m_hashServers.end()) {
        index = ServerEntry::kFallback;
        eng::PlayerPrefs::SetInt("MYSERVERINDEX", index);
    }
    if (m_hashAccounts.find(index) == m_hashAccounts.end() && !m_hashAccounts.empty()) {
        index = m_hashAccounts.begin()->first;
        eng::PlayerPrefs::SetInt("MYSERVERINDEX", index);
    }
    csStartupLog::Step("server chosen " + std::to_string(index));
}

// Handles the frames in the order given, which matters: the account list triggers ChooseServer,
// and that looks into the servers an earlier frame filed. A frame that does not decode is reported
// and skipped without stopping the rest, and other opcodes are passed over. Entries are added to
// the maps or replace those of the same index; nothing is cleared here.
void csUserManagerFlow::HandleAccessFrames(const std::vector<PacketEntry>& frames) {
    for (const PacketEntry& e : frames) {
        if (e.m_iOpcode == ACSProtocol::ACS_SERVERINFO_SUCC_U1) {
            ACS_SERVERINFO_SUCC_U1 rec;
            if (!csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U1(e.m_arrPayload, rec)) {
                // A list that does not decode is a failed answer, not an empty one.
                eng::Debug::LogError("server list refused (count {})", rec.m_iCount);
                ShowPopup(csRequestTask::kFailText, nullptr);
                continue;
            }
            Event("ACCESSSERVER_SUCCESS");
            for (const ACS_SERVER& s : rec.m_arrServers) {
                ServerEntry entry;
                entry.index = s.m_iServerindex;
                entry.name = eng::Utf16ToUtf8(s.m_strName);
                entry.gamehost = eng::Utf16ToUtf8(s.m_strGamehost);
                entry.gameport = s.m_iGameport;
                entry.chathost = eng::Utf16ToUtf8(s.m_strChathost);
                entry.chatport = s.m_iChatport;
                entry.state = s.m_iState;
                entry.extra = s.m_iExtra;
                // The key can still be read from entry here, since std::move is only a cast and
                // the contents leave with the assignment itself.
                m_hashServers[entry.index] = std::move(entry);
            }
        } else if (e.m_iOpcode == ACSProtocol::ACS_SERVERINFO_SUCC_U2) {
            ACS_SERVERINFO_SUCC_U2 rec;
            // Refused before anything is touched: the account count, TUTORIALSTART and the chosen
            // server stay as they were.
            if (!csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U2(e.m_arrPayload, rec)) {
                eng::Debug::LogError("account list refused (count {})", rec.m_iCount);
                ShowPopup(csRequestTask::kFailText, nullptr);
                continue;
            }
            accountcount = static_cast<int32_t>(rec.m_arrAccounts.size());
            // A player without an account on any server starts with the tutorial: 0 accounts store
            // true, 1 or more store false.
            eng::PlayerPrefs::SetBool("TUTORIALSTART", accountcount == 0);
            for (const ACS_ACCOUNT& a : rec.m_arrAccounts) m_hashAccounts[a.m_iServerindex] = a;
            // Comes after the loop that files the accounts, because the choice prefers a server
            // the player has one on.
            ChooseServer();
        } else if (e.m_iOpcode == ACSProtocol::ACS_SERVERINFO_FAIL_U) {
            ACS_SERVERINFO_FAIL_U rec;
            // Decoding serves the log line alone. The popup below is shown even when the failure
            // record itself cannot be read.
            if (csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_FAIL_U(e.m_arrPayload, rec))
                eng::Debug::Log("server list failed: result {}", rec.m_iResult);
            ShowPopup(csRequestTask::kFailText, nullptr);
        }
    }
}

// Asks the access server for servers and accounts and files what comes. The result is also kept in
// m_bAccessAnswered, which is what remains for later, as CoStartLogin does not look at the
// returned value.
eng::TaskOf<bool> csUserManagerFlow::CoAccessQuery() {
    const int32_t appNumber = csAccessList::AppVersionNumber(eng::Device::SystemInfo().AppVersion());
    // The entry is picked by the application's version number out of ServerArray, and its address
    // is used again after the wait, so the list must not be replaced while the query runs.
    const jsServer* access =
        ServerArray ? csAccessList::Choose(ServerArray->ACCESSSERVERS_NEW, appNumber) : nullptr;
    if (access == nullptr) {
        eng::Debug::LogError("access list names no access server");
        m_bAccessAnswered = false;
        co_return false;
    }
    // Off the main thread: a slow access server must not hold the frames.
    csAccessQuery query(access->IP, access->PORT, m_strID, m_strGuestId, 2);
    while (!query.IsDone()) co_await eng::NextFrame();
    m_bAccessAnswered = query.Answered();
    if (!m_bAccessAnswered)
        eng::Debug::LogWarning("access server {}:{}: no whole answer", access->IP, access->PORT);
    // Runs in this coroutine after the query is done, not beside it, so the maps are changed
    // between frames. Frames that arrived are used even when the answer as a whole was cut short.
    HandleAccessFrames(query.Frames());
    co_return m_bAccessAnswered;
}

// An empty reason means no fault, so callers pass the write error of every fetch without testing
// it. Just the first fault is kept and logged: five bundles that all fail to be written give one
// entry, not five.
void csUserManagerFlow::NoteDatafolderFault(const std::string& reason) {
    if (reason.empty() || !m_strDatafolderFault.empty()) return;
    m_strDatafolderFault = eng::AppData::Dir().string() + " (" + reason + ")";
    eng::Debug::LogError("data folder not writable: " + m_strDatafolderFault);
    csStartupLog::Step("data folder not writable");
}

// Fetches the five bundles one after the other into the store and returns the names of those that
// came from the cache. CoLoadTables needs that set to decide whether a bundle it cannot read is
// worth another download.
eng::TaskOf<std::set<std::string>> csUserManagerFlow::CoFetchDataBundles(csJsondatas& store,
                                                                         const jsAssetResources* set,
                                                                         std::string appVersion) {
    // A null set gives five null entries. Each is then refused in the loop, and the progress still
    // runs to its end.
    const std::array<const jsAssetinfo*, 5> entries = {
        set ? &set->SYSTEMJSON : nullptr, set ? &set->MAI : nullptr, set ? &set->WAVE : nullptr,
        set ? &set->SCRIPTS : nullptr, set ? &set->ITEMS : nullptr};
    // Where the bar stands after the bundle of the same position, counting on from the 0.1 set
    // before the first: after the third, wave, it shows 0.7.
    static constexpr std::array<float, 5> kProgress = {0.3f, 0.5f, 0.7f, 0.85f, 1.f};
    std::set<std::string> cached;
    for (size_t i = 0; i < entries.size(); ++i) {
        const jsAssetinfo* info = entries[i];
        if (info == nullptr || !IsDataBundleName(info->ASSET)) {
            // Only the five data bundles are filed; any other name is refused unfetched.
            eng::Debug::LogError("bundle {} refused: '{}'", i + 1, info ? info->ASSET : std::string());
        } else {
            // Kept by the store, so that a bundle that cannot be read is asked for again.
            store.m_dicSources.insert_or_assign(
                info->ASSET, csBundlesource{asseturi + appVersion + "/" + info->ASSET, info->VERSION});
            eng::TaskOf<csBundlefetch> fetch = store.CoFetchBundle(info->ASSET);
            const csBundlefetch got = co_await fetch;
            NoteDatafolderFault(got.writeError);
            // A failed fetch is logged and the loop goes on. Whether the boot can do without the
            // bundle shows when the tables are loaded.
            if (!got.filed) eng::Debug::Log("bundle " + info->ASSET + ": " + got.error);
            if (got.filed && got.fromCache) cached.insert(info->ASSET);
        }
        ShowProgress(*this, true, kProgress[i]);
        csStartupLog::Step("bundles " + std::to_string(i + 1) + "/5");
    }
    co_return cached;
}

namespace {

// A store to load the tables into again, with the bundles of the one that failed half-way, which
// goes with whatever it had filled.
csJsondatas* FreshStore(csJsondatas& old) {
    // Read first, since nothing of the old store may be touched once it is destroyed below.
    eng::GameObject* owner = old.gameObject();
    // Moved out rather than left behind, so that the bundles already opened pass to the new store
    // and need no second fetch.
    csAssetBundleManager::BundleDic bundles = std::move(old.m_assetDic);
    auto sources = std::move(old.m_dicSources);
    const std::string gongji = old.m_strGongjiurl, version = old.m_strVersion;
    eng::DestroyImmediate(&old);
    // Added after the old one is gone, so the object does not carry two stores at a time.
    // CoLoadTables finds the store through INSTANCE on its next pass.
    csJsondatas* store = owner->AddComponent<csJsondatas>();
    store->m_assetDic = std::move(bundles);
    store->m_dicSources = std::move(sources);
    store->m_strGongjiurl = gongji;
    store->m_strVersion = version;
    return store;
}

}  // namespace

// Loads the tables and repeats after replacing a cached bundle that proved unreadable. A repeat
// takes one name out of cached, so the loop ends: with two cached names there are at most three
// passes. False means that the tables cannot be used; the store in INSTANCE then says why.
eng::TaskOf<bool> csUserManagerFlow::CoLoadTables(std::set<std::string> cached) {
    for (;;) {
        csJsondatas* store = csJsondatas::INSTANCE.get();
        if (store == nullptr) co_return false;
        StartCoroutine(store->CoSystemBundleDownload(), "CoSystemBundleDownload");
        // The store is looked up again after every frame, because it may be destroyed during the
        // wait. Either flag ends the wait; without the failure flag a broken load would hold it
        // for ever.
        while (store && !store->m_bLoadComplete && !store->m_bLoadFailed) {
            co_await eng::NextFrame();
            store = csJsondatas::INSTANCE.get();
        }
        if (store == nullptr) co_return false;
        if (store->m_bLoadComplete) co_return true;
        // Copied, because the store that holds the name is destroyed before the name is used for
        // the new fetch. An empty name means the failure belongs to no bundle, and a name that is
        // not filed means its bundle never came; both end the attempts.
        const std::string bad = store->m_strLoadFailedBundle;
        if (bad.empty() || store->m_assetDic.find(bad) == store->m_assetDic.end()) co_return false;
        // A copy that cannot be read is no use to a later start either.
        store->DropCachedBundle(bad);
        // A copy just downloaded would come the same again; a cached one may be damaged or stale.
        if (cached.erase(bad) == 0) co_return false;
        eng::Debug::LogWarning("the cached bundle {} cannot be read ({}); fetching it again", bad,
                               store->m_strLoadError);
        // The failed pass may have left tables half filled, so the next one begins in an empty
        // store that still has the other bundles.
        store = FreshStore(*store);
        // The unreadable copy came along with the others and must go, or it would still be filed
        // if the new fetch failed.
        store->m_assetDic.erase(bad);
        // Works from the name alone, since m_dicSources, with address and version, was carried
        // over to the new store.
        eng::TaskOf<csBundlefetch> fetch = store->CoFetchBundle(bad);
        const csBundlefetch got = co_await fetch;
        NoteDatafolderFault(got.writeError);
        if (!got.filed) eng::Debug::Log("bundle " + bad + ": " + got.error);
    }
}

// The boot itself, run once from Start. It ends with m_bBootDone set, or early with m_bBootFailed
// and the stage in m_eBootHold. The update notice and maintenance also set m_eBootHold, but put it
// back to None when their wait is over.
eng::Task csUserManagerFlow::CoStartLogin() {
    Event("LOADINGSCENE_1_1");
    // Applied to the root of the hierarchy, so the whole tree this object hangs in survives a
    // scene change.
    eng::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    // Bundles and preferences live in the data folder: one that takes no file (read-only, full)
    // would lose every choice of the run, cached bundles or not. Found out before anything else.
    if (const std::string fault = eng::AppData::WriteFault(eng::AppData::Dir()); !fault.empty()) {
        NoteDatafolderFault(fault);
        m_bBootFailed = true;
        m_eBootHold = BootHold::Datafolder;
        ShowProgress(*this, false, m_fProgressBar);
        ShowPopup(csRequestTask::kFailText, m_uiCanvas.get());
        co_return;
    }
    m_bDatafolderWritable = true;
    // What a run killed in a download left: nothing of this one is fetching yet.
    eng::Download::ClearStaleParts();
    // ACCOUNTTYPE is 0 until a choice is stored. The boot then waits, without a time limit, for
    // sign-in to fill m_strID, which the access query sends later.
    Accountlogin(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0));
    while (m_strID.empty()) co_await eng::NextFrame();

    // Stays 0 when the access server does not answer, so StartKeepAlive at the end has a defined
    // count in either case.
    accountcount = 0;
    m_TestText = "Download your game data.";
    ShowProgress(*this, true, 0.f);
    asseturi = Assetbase();
    Event("LOADINGSCENE_1_2");
    ServerArray = nullptr;

    const std::string appVersion = eng::Device::SystemInfo().AppVersion();
    const int32_t appNumber = csAccessList::AppVersionNumber(appVersion);
    csJsondatas* store = csJsondatas::INSTANCE.get();

    for (;;) {
        // Access list: the access bundle, else the packed list; the direct list when neither came.
        {
            std::shared_ptr<eng::DownloadRequest> req = eng::DownloadRequest::StartFile(
                asseturi + "access_" + appVersion, eng::Download::CachePath(0, "access_" + appVersion));
            // The limit is counted in frame time, and a download finished by the last frame still
            // counts, as isDone() is asked again after the loop.
            timer = 0.f;
            while (!req->isDone() && timer < m_fAccessbundleTimeout) {
                co_await eng::NextFrame();
                timer += eng::Time::deltaTime;
            }
            if (req->isDone()) {
                const eng::DownloadResult& r = req->result();
                std::string error = r.error;
                std::shared_ptr<jsAccessserverArray> list;
                if (r.ok) list = BundleList(r.path, error);
                eng::Debug::Log("access bundle: " + (list ? std::string("read") : error));
                if (list) {
                    ServerArray = std::move(list);
                    Event("PATCHSUCCESS");
                } else if (!r.writeError.empty()) {
                    // Not the network: this side could not keep the bundle. The direct list needs no file.
                    NoteDatafolderFault(r.writeError);
                    // The store's version text carries the error until a usable list puts the real
                    // version there.
                    if (store != nullptr) store->m_strVersion = error;
                    ServerArray = nullptr;
                } else {
                    if (store != nullptr) store->m_strVersion = error;
                    ServerArray = PackedList();
                    Event("PATCHFAIL");
                    // Such a list would only lead to five refused bundles and a failed table load
                    // further on.
                    if (ServerArray && ServerArray->ChooseResources(appNumber) == nullptr) {
                        // A list that names no data bundles cannot carry the boot; the direct list may.
                        eng::Debug::LogWarning("the packed list names no data bundles");
                        ServerArray = nullptr;
                    }
                }
            } else {
                // Too slow rather than failed: the packed list is not consulted, and neither
                // PATCHSUCCESS nor PATCHFAIL is logged.
                req->Abort();
            }
        }
        if (!ServerArray) {
            Count = 0;
            std::shared_ptr<eng::DownloadRequest> req =
                eng::DownloadRequest::StartGet(Storagebase() + "real/access_g.json");
            while (!req->isDone()) co_await eng::NextFrame();
            eng::Debug::Log("access list {} {} {}", Count++, req->isDone(),
                            req->result().ok ? "ok" : req->result().error);
            auto list = std::make_shared<jsAccessserverArray>();
            std::string error;
            if (req->result().ok && jsAccessserverArray::Parse(req->result().body, *list, &error)) {
                ServerArray = std::move(list);
            } else {
                // Nowhere to read the list from: say so and stay on the title.
                eng::Debug::LogError("access list unreadable: " +
                                     (req->result().ok ? error : req->result().error));
                m_bBootFailed = true;
                m_eBootHold = BootHold::AccessList;
                ShowProgress(*this, false, m_fProgressBar);
                ShowPopup(csRequestTask::kFailText, m_uiCanvas.get());
                csStartupLog::Step("access list failed");
                co_return;
            }
        }
        csStartupLog::Step("access list");

        const jsAccessserverArray& list = *ServerArray;
        if (!list.ASSETS.empty()) m_strMarketurl = list.ASSETS[0].MARKETURL.GOOGLEPLAY;
        // With GAMEVERSION "G" and application version "100" this reads "VERSION: G100".
        if (store != nullptr) store->m_strVersion = "VERSION: " + list.GAMEVERSION + appVersion;

        // A newer application: the notice stays until something removes it.
        if (appNumber >= 0 && list.VERSION > appNumber) {
            // Reached when the list's version is above the application's: 101 against 100, but not
            // 100 or 99. A negative application number gives no notice at all.
            if (m_pfUpdatealimview != nullptr) {
                eng::GameObject* notice = eng::Instantiate(m_pfUpdatealimview, m_uiCanvas.get());
                if (notice != nullptr) {
                    notice->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
                    notice->transform()->SetLocalScale(eng::Vector3(2.f, 2.f, 2.f));
                    alimview = notice;
                    m_objUpdatealimview = notice;
                }
            }
            csStartupLog::Step("update notice");
            // The hold is set only if a notice was really made. Without a template alimview stays
            // empty, the wait below ends at once and the boot goes on.
            if (alimview) m_eBootHold = BootHold::UpdateNotice;
            while (alimview) co_await eng::NextFrame();
            m_eBootHold = BootHold::None;
        }

        if (list.INSPECTION && list.INSPECTION->ISINSPECT == 1) {
            csStartupLog::Step("maintenance");
            alimview = csMessagePopup::ShowPopup(list.INSPECTION->MESSAGE,
                                                 m_uiCanvas.get() ? m_uiCanvas->transform() : nullptr, false);
            m_eBootHold = BootHold::Maintenance;
            while (alimview) co_await eng::NextFrame();
            // Three more seconds after the popup has gone, so that closing it does not lead
            // straight to the next request.
            co_await eng::WaitSeconds(3.f);
            m_eBootHold = BootHold::None;
            // Back to fetching the access list, since only a new one can say that maintenance is
            // over. No data bundle has been asked for yet.
            continue;
        }
        break;
    }

    const jsAssetResources* set = ServerArray->ChooseResources(appNumber);
    ShowProgress(*this, true, 0.1f);
    store = csJsondatas::INSTANCE.get();
    if (store == nullptr) store = gameObject()->AddComponent<csJsondatas>();
    // Both maps start empty, so the tables are loaded from what this boot files and nothing older.
    store->m_assetDic.clear();
    store->m_dicSources.clear();
    if (set != nullptr) store->m_strGongjiurl = set->EVENT.DATA;

    eng::TaskOf<std::set<std::string>> fetched = CoFetchDataBundles(*store, set, appVersion);
    std::set<std::string> cached = co_await fetched;

    eng::TaskOf<bool> loading = CoLoadTables(std::move(cached));
    const bool loaded = co_await loading;
    if (!loaded) {
        // The tables cannot be used: tell the player rather than wait for ever.
        store = csJsondatas::INSTANCE.get();
        // CoLoadTables may have replaced the store, so the pointer used before the load is stale.
        // The one just looked up holds the failed table and error of the last pass.
        if (store != nullptr)
            eng::Debug::LogError("table load failed at " + store->m_strLoadFailedTable + ": " +
                                 store->m_strLoadError);
        m_bBootFailed = true;
        m_eBootHold = BootHold::Tables;
        ShowProgress(*this, false, m_fProgressBar);
        ShowPopup(csRequestTask::kFailText, m_uiCanvas.get());
        csStartupLog::Step("tables failed");
        co_return;
    }
    csStartupLog::Step("tables loaded");
    // No art ships with the client: units the tables name get plain stand-ins.
    if (csJsondatas* tables = csJsondatas::INSTANCE.get()) {
        RegisterUnitStandins(*tables);
        RegisterPictureStandins(*tables);
    }

    Event("LOADINGSCENE_1_3");
    // Without an answer the title still comes up: the start button asks again.
    co_await CoAccessQuery();

    ShowProgress(*this, false, m_fProgressBar);
    if (eng::GameObject* logout = m_btnLogout.get()) logout->SetActive(true);
    m_TestText.clear();
    Event("LOADINGSCENE_1_4");
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* actor = sound->m_ActorSource.get())
            if (auto* clip = eng::Resources::Load<eng::AudioClip>("Sound/1")) actor->PlayOneShot(clip);
    // Comes after the access query, which is what sets accountcount.
    StartKeepAlive(accountcount);

    if (m_Videoplayer) {
        while (m_Videoplayer && m_Videoplayer->isPlaying()) co_await eng::NextFrame();
        // Looked up anew after each wait, because the player may have been removed in the
        // meantime. The video is stopped one frame before its object is destroyed, and the boot
        // goes on one frame after.
        if (eng::VideoPlayer* video = m_Videoplayer.get()) {
            video->Stop();
            co_await eng::NextFrame();
            if (eng::VideoPlayer* v = m_Videoplayer.get()) eng::Destroy(v->gameObject());
            co_await eng::NextFrame();
        }
    }
    Event("LOADINGSCENE_1_5");
    // The last step, set on no other path: a boot that failed has returned earlier and leaves it
    // false.
    m_bBootDone = true;
}
