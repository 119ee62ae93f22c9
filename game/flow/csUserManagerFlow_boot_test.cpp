/*
 * Runs the boot of csUserManagerFlow against servers on the local machine and checks what it
 * fetches, stores, logs and shows. Storage plays the download host with replaceable answers, a
 * FakeServer plays the access server, and the fixture points the flow's class-wide settings at
 * them. A typical test prepares the lists and files, opens the title, steps frames until the start
 * button shows or the boot fails, and then looks at requests, steps and the hold. The preparation
 * has to come before the title is opened, because the boot begins with the first frames. A second,
 * smaller fixture hands access server frames straight to the user manager to test the choice of
 * server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "BuildSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/Download.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csScenes.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csUITemplates.h"
#include "testkit/EngineTest.h"
#include "testkit/FakeServer.h"
#include "testkit/Quiet.h"
#include "testkit/ScriptedDevices.h"
#include "testkit/TempAppData.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

// WEX_FIXTURES names another folder when set. Unset and empty both mean the folder fixed at build
// time.
fs::path FixtureDir() {
    const char* env = std::getenv("WEX_FIXTURES");
    return env && *env ? fs::path(env) : fs::path(build_settings::kFixtureDir);
}

// Binary mode, since bundles are compared byte for byte. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A bundle holding one text asset "access".
std::string AccessBundle(const std::string& json, const fs::path& dir) {
    // Built as a real file in dir and read back. ZIP_TRUNCATE lets a second call in the same test
    // replace the first archive instead of adding to it.
    const fs::path path = dir / "access.zip";
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // libzip does not copy the buffer and, with the last argument 0, does not free it either. json
    // has to live until zip_close, which is when the entry is really written.
    zip_source_t* src = zip_source_buffer(z, json.data(), json.size(), 0);
    zip_file_add(z, "access", src, ZIP_FL_ENC_UTF_8);
    zip_close(z);
    return ReadAll(path);
}

template <class Fn>
std::vector<uint8_t> Encoded(Fn fn) {
    // fn writes one record into w and returns its length in bytes; the payload is copied out
    // because w ends with this function.
    proto::Writer w;
    const int64_t n = fn(w);
    return std::vector<uint8_t>(w.Data(), w.Data() + n);
}

// Game and chat both point at this machine and share one port. State and extra keep their
// defaults, as no test here looks at them.
ACS_SERVER Server(int32_t index, int port) {
    ACS_SERVER s;
    s.m_iServerindex = index;
    s.m_strName = u"S";
    s.m_strGamehost = u"127.0.0.1";
    s.m_iGameport = port;
    s.m_strChathost = u"127.0.0.1";
    s.m_iChatport = port;
    return s;
}

ACS_ACCOUNT Account(int32_t server) {
    ACS_ACCOUNT a;
    a.m_iServerindex = server;
    a.m_strNickname = u"Pilot";
    return a;
}

// The count goes into the record separately from the entries and is taken from the same vector, so
// the two agree and the reader accepts the frame.
PacketEntry ServersFrame(const std::vector<ACS_SERVER>& servers) {
    return {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1), Encoded([&](proto::Writer& w) {
                return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(
                    w, static_cast<int32_t>(servers.size()), servers);
            })};
}

// Has to follow a ServersFrame in a batch, because this is the frame that makes the user manager
// choose among the servers it knows.
PacketEntry AccountsFrame(const std::vector<ACS_ACCOUNT>& accounts) {
    return {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), Encoded([&](proto::Writer& w) {
                return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(
                    w, static_cast<int32_t>(accounts.size()), accounts);
            })};
}

eng::GameObject* NoticeFactory(eng::GameObject* parent) {
    return eng::GameObject::Create("Updatealimview", parent);
}

// The storage server: access bundle, direct list and data bundles, each replaceable.
class Storage {
public:
    Storage() {
        // One path segment after "access_", whatever the version. The bundle route further down
        // needs two segments after "real", so "access_100" cannot fall into it.
        m_Server.Get(R"(/AndroidEng/real/access_([^/]+))",
                     [this](const httplib::Request&, httplib::Response& res) {
                         // A unique_lock, because the wait below must give the lock up. Otherwise
                         // Release could not take it to clear the hold.
                         std::unique_lock<std::mutex> lock(m_Lock);
                         ++accessHits;
                         ++m_iHeld;  // held back on purpose: the frames may go on meanwhile
                         m_Cv.wait(lock, [this] { return !m_bHold; });
                         --m_iHeld;
                         // Looked at after the wait, so a held request gets the bundle that is set
                         // at the time of its release. No bundle set means 404.
                         if (accessBundle.empty()) {
                             res.status = 404;
                             return;
                         }
                         res.set_content(accessBundle, "application/octet-stream");
                     });
        m_Server.Get("/real/access_g.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_Lock);
            // Counted before the answer is chosen, so a request for a list that is not there shows
            // as a hit too.
            ++directHits;
            if (directList.empty()) {
                res.status = 404;
                return;
            }
            res.set_content(directList, "application/json");
        });
        m_Server.Get(
            R"(/AndroidEng/real/([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard<std::mutex> lock(m_Lock);
                const std::string name = req.matches[2];
                // Noted before any refusal, so that 404s and broken-off downloads count as
                // requests. The retry tests rely on this. Entries look like "100/mai".
                bundleRequests.push_back(req.matches[1].str() + "/" + name);
                fs::path file = FixtureDir() / name;
                if (name == missingBundle) {
                    res.status = 404;
                    return;
                }
                // A broken set replaces just the bundles it contains; the others are still served
                // whole from the fixture folder.
                if (!brokenSet.empty() && fs::exists(FixtureDir() / "broken" / brokenSet / name))
                    file = FixtureDir() / "broken" / brokenSet / name;
                // The name comes from the request and is joined to the fixture folder, so one that
                // reaches into a subfolder is answered with 404, as is a file that does not exist.
                if (name.find('/') != std::string::npos || !fs::is_regular_file(file)) {
                    res.status = 404;
                    return;
                }
                // Counts down with each request for the name: with 1, the first download breaks
                // off and the second comes whole.
                if (auto cut = cutBundles.find(name); cut != cutBundles.end() && cut->second > 0) {
                    // The whole length announced, half the bytes sent, the connection closed.
                    --cut->second;
                    // Shared with the provider, which runs after this handler has returned and
                    // would otherwise read a string that is gone.
                    auto bytes = std::make_shared<std::string>(ReadAll(file));
                    res.set_content_provider(bytes->size(), "application/octet-stream",
                                             [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                                 // The first call, at offset 0, sends half of the
                                                 // bytes. The next one finds a higher offset and
                                                 // returns false, which makes httplib drop the
                                                 // connection short of the announced length.
                                                 if (offset > 0) return false;
                                                 sink.write(bytes->data(), bytes->size() / 2);
                                                 return true;
                                             });
                    return;
                }
                res.set_content(ReadAll(file), "application/octet-stream");
            });
        // Bound here and not in the thread, so that the port is known when the constructor returns
        // and Base() can name it. The port is whichever one is free.
        m_iPort = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
        // Reports how many requests are being held. It runs outside the handlers, so it takes the
        // lock before reading the counter.
        testkit::Quiet::Add(this, [this] {
            std::lock_guard<std::mutex> lock(m_Lock);
            return testkit::Quiet::Peer{true, m_iHeld};
        });
    }
    ~Storage() {
        // The reverse of the constructor. The report goes first because it reads this object, then
        // held handlers are let go, since stopping and joining would wait for one that still
        // sleeps in the hold.
        testkit::Quiet::Remove(this);
        Release();
        m_Server.stop();
        m_Thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_iPort) + "/"; }
    void SetAccessBundle(std::string bytes) {
        std::lock_guard<std::mutex> lock(m_Lock);
        accessBundle = std::move(bytes);
    }
    // Access bundle requests wait from now on until Release. Requests for the direct list and the
    // data bundles are answered as before.
    void Hold() {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_bHold = true;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_bHold = false;
        }
        // Wakes all waiting handlers, as more than one request may be held, and does so after the
        // lock is given up so that they can take it at once.
        m_Cv.notify_all();
    }
    // A copy made under the lock, so a test can compare it at leisure while the server adds
    // further requests.
    std::vector<std::string> BundleRequests() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return bundleRequests;
    }

    // These plain fields are changed by the tests without the lock. That works because they are
    // set before the title is opened, when no request is under way.
    std::string directList;
    std::string brokenSet;
    std::string missingBundle;
    std::map<std::string, int> cutBundles;  // bundle name -> how many of its downloads break off
    // Atomic, because the tests read both counters without the lock while handler threads may be
    // counting.
    std::atomic<int> accessHits{0};
    std::atomic<int> directHits{0};

private:
    // Guards the fields below it up to bundleRequests, which the server's threads and the test's
    // thread share.
    std::mutex m_Lock;
    std::condition_variable m_Cv;
    bool m_bHold = false;
    int m_iHeld = 0;
    std::string accessBundle;
    std::vector<std::string> bundleRequests;
    httplib::Server m_Server;
    int m_iPort = 0;
    std::thread m_Thread;
};

// A whole title scene with a data folder of its own, scripted devices, an access server and a
// storage server. The defaults set here are those of a returning guest with application version
// 100 whose account is on server 2; a test changes just what it is about.
class csUserManagerBootTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        appData.OpenPrefs();
        // The number the lists from List() are written for. It also appears in the download paths,
        // such as "100/mai".
        devices.SystemInfo().SetAppVersion("100");
        csUserManagerFlow::m_strStoragebase = storage.Base();
        csUserManagerFlow::m_fAccessbundleTimeout = 1e9f;  // tests never time out on wall-clock speed
        eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);        // a returning guest: no sign-in choice
        // Servers before accounts, the order the user manager needs for its choice. The default
        // server 2 exists and has the account, so nothing has to be corrected in an ordinary boot.
        access.ScriptAlways(proto::Op(ACSProtocol::ACS_SERVERINFO),
                            Batch({ServersFrame({Server(1, access.Port()), Server(2, access.Port())}),
                                   AccountsFrame({Account(2)})}));
        csMessagePopupTemplates();
        RegisterGameScenes();
        // The sink writes into this fixture, which is why TearDown takes it away before anything
        // else goes.
        csStartupLog::SetSink([this](std::string_view s) { steps.emplace_back(s); });
    }
    void TearDown() override {
        csStartupLog::SetSink(nullptr);
        // These are static members and outlive the test; left as they are, the next test would ask
        // a server that is gone or never time out.
        csUserManagerFlow::m_strStoragebase.clear();
        csUserManagerFlow::m_fAccessbundleTimeout = 3.f;
        csSceneManager::m_strNextScene.clear();
        csSceneManager::m_strLoadingScene.clear();
        EngineTest::TearDown();
    }
    static void csMessagePopupTemplates() { csUITemplates::RegisterMessagepopup(); }
    // The engine afresh for the next boot of a test; the data folder and its cache stay.
    void Restart() {
        // Clears the engine and the recorded steps, but not the storage server. Its request
        // counters run on over all boots of a test, so tests compare with a count taken before or
        // with the total.
        testkit::ResetEngine();
        appData.OpenPrefs();
        eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
        csMessagePopupTemplates();
        RegisterGameScenes();
        steps.clear();
    }

    static testkit::FakeServer::Batch Batch(std::vector<PacketEntry> frames) {
        testkit::FakeServer::Batch b;
        b.frames = std::move(frames);
        return b;
    }

    // An access list for app version 100 naming the fake access server and the five bundles.
    std::string List(int newest = 100, int inspect = 0, const std::string& systemAsset = "systemjsons",
                     int serverVersion = 100, int resourcesVersion = 100) const {
        // One bundle entry of the list. The version given here, 3 for all five, is also the one
        // the tests use to find the cached files through CachePath.
        auto info = [](const std::string& asset, int v) {
            return "{\"ASSET\":\"" + asset + "\",\"DATA\":\"\",\"VERSION\":" + std::to_string(v) + "}";
        };
        // The notice address in EVENT is what should later turn up in the store's m_strGongjiurl.
        // systemAsset lets a test put a name there that the boot must refuse.
        const std::string set = "{\"VERSION\":" + std::to_string(resourcesVersion) +
                                ",\"EVENT\":{\"ASSET\":\"ev\",\"DATA\":\"http://notice\",\"VERSION\":1}" +
                                ",\"SYSTEMJSON\":" + info(systemAsset, 3) + ",\"MAI\":" + info("mai", 3) +
                                ",\"WAVE\":" + info("wave", 3) + ",\"SCRIPTS\":" + info("scripts", 3) +
                                ",\"ITEMS\":" + info("items", 3) + "}";
        // The second server entry, version 7 on port 1, is a decoy: choosing it would leave the
        // fake access server without a request. newest is compared with the application's 100, so
        // 101 brings the update notice and 99 does not.
        return "{\"ACCESSSERVERS_NEW\":[{\"VERSION\":" + std::to_string(serverVersion) +
               ",\"IP\":\"127.0.0.1\",\"PORT\":" + std::to_string(access.Port()) +
               "},{\"VERSION\":7,\"IP\":\"127.0.0.1\",\"PORT\":1}]," +
               "\"VERSION\":" + std::to_string(newest) +
               ",\"GAMEVERSION\":\"G\",\"INSPECTION\":{\"ISINSPECT\":" + std::to_string(inspect) +
               ",\"MESSAGE\":\"점검 중\"},\"ASSETS\":[{\"MARKETURL\":{\"GOOGLEPLAY\":\"market://x\"}}]," +
               "\"RESOURCES\":[" + set + "]}";
    }

    void OpenTitle() {
        // Loads the scene but steps no frame. A test can therefore still set fields of the user
        // manager before Start runs and the boot begins.
        ASSERT_TRUE(eng::SceneManager::LoadScene("Loading"));
        // The listener on the bar is attached before the first frame, so progress holds the
        // changes of the bar from the start.
        user = csUserManagerFlow::Get();
        ASSERT_TRUE(user);
        if (eng::Slider* bar = user->GetComponent<csSceneManager>()->m_ProgressBarImage.get())
            bar->onValueChanged.AddListener([this](float v) { progress.push_back(v); });
    }

    // True just when the user manager and its start button both exist and the button is active, so
    // it can be polled from the first frame on.
    bool StartShown() const { return user && user->m_btnStart && user->m_btnStart->activeSelf(); }
    bool RunUntil(const std::function<bool()>& pred) { return stepper.RunUntil(pred, 5'000'000); }

    testkit::TempAppData appData;
    testkit::ScriptedDevices devices;
    testkit::FakeServer access;
    Storage storage;
    eng::Ref<csUserManagerFlow> user;
    std::vector<std::string> steps;
    std::vector<float> progress;
};

// The ordinary way through the boot, checked at each stage: files, addresses, events, servers,
// preferences and the order of the steps.
TEST_F(csUserManagerBootTest, BootsFromThePackedListToTheStartButton) {
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    // Waits for either outcome, so that a failing boot ends the wait at once and is reported by
    // the next line instead of running to the step limit.
    ASSERT_TRUE(RunUntil([&] { return StartShown() || (user && user->m_bBootFailed); }));
    ASSERT_TRUE(StartShown());
    EXPECT_FALSE(user->m_bBootFailed);

    csJsondatas* store = csJsondatas::INSTANCE.get();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->m_bLoadComplete);
    std::vector<std::string> filed;
    for (const auto& [name, entry] : store->m_assetDic) {
        filed.push_back(name);
        EXPECT_EQ(entry.m_iVersion, 3);
        EXPECT_NE(entry.m_Bundle, nullptr);
    }
    // In order of name, as the map gives them, unlike the order of the requests checked below.
    EXPECT_EQ(filed, (std::vector<std::string>{"items", "mai", "scripts", "systemjsons", "wave"}));
    EXPECT_EQ(store->m_strGongjiurl, "http://notice");
    EXPECT_EQ(store->m_strVersion, "VERSION: G100");
    EXPECT_EQ(user->m_strMarketurl, "market://x");
    // Bundles of the application version, in the fixed order.
    EXPECT_EQ(storage.BundleRequests(), (std::vector<std::string>{"100/systemjsons", "100/mai", "100/wave",
                                                                  "100/scripts", "100/items"}));

    // The access bundle failed (404): the packed list, no direct fetch.
    EXPECT_TRUE(devices.Analytics().Logged("PATCHFAIL"));
    EXPECT_FALSE(devices.Analytics().Logged("PATCHSUCCESS"));
    EXPECT_EQ(storage.directHits.load(), 0);

    // Servers and accounts from the access server; the account's server is chosen.
    EXPECT_EQ(user->m_hashServers.size(), 2u);
    EXPECT_EQ(user->m_hashAccounts.size(), 1u);
    // One account, so the tutorial flag further down must be false. It is read with true as its
    // default, so a missing entry would fail as well.
    EXPECT_EQ(user->accountcount, 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("MYSERVERINDEX"));  // the default server has the account
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("TUTORIALSTART", true));
    EXPECT_TRUE(user->m_btnLogout->activeSelf());
    EXPECT_TRUE(user->m_TestText.empty());
    EXPECT_FALSE(user->m_bProgressBarShown);

    // The exact sequence, so an extra, missing or swapped step fails. The last one says that
    // server 2 was chosen, although no index was written.
    const std::vector<std::string> wantSteps = {"access list",   "bundles 1/5",    "bundles 2/5",
                                                "bundles 3/5",   "bundles 4/5",    "bundles 5/5",
                                                "tables loaded", "server chosen 2"};
    EXPECT_EQ(steps, wantSteps);
    // The start button shows before the boot has run to its end, so the last event needs a wait of
    // its own.
    ASSERT_TRUE(RunUntil([&] { return user->m_bBootDone; }));
    EXPECT_TRUE(devices.Analytics().Logged("LOADINGSCENE_1_5"));
}

TEST_F(csUserManagerBootTest, TheTitleRunsAtSixtyWithoutVerticalSyncAndHidesTheAgeMarks) {
    // Set to other values than expected, so that the checks prove that the title scene sets them
    // and does not just find them so.
    eng::Application::vSyncCount = 1;
    eng::Application::targetFrameRate = 30;
    eng::Screen::sleepTimeout = -2;
    auto caution = std::make_shared<eng::Sprite>("caution15");
    eng::Resources::Register("Images/UI/Loading/caution15", caution);
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    // Made with the title scene: no vertical sync, 60 frames a second, a screen that stays on.
    EXPECT_EQ(eng::Application::vSyncCount, 0);
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
    EXPECT_EQ(eng::Screen::sleepTimeout, -1);
    ASSERT_TRUE(user->m_img19gum1 && user->m_img19gum2);
    EXPECT_EQ(user->m_img19gum1->gameObject()->parent(), user->m_uiCanvas.get());
    // This frame runs Start, which is what gives the mark its picture and hides both.
    stepper.Step(1);
    // The first frame: the first mark holds its picture; neither shows.
    EXPECT_EQ(user->m_img19gum1->sprite(), caution.get());
    EXPECT_FALSE(user->m_img19gum1->gameObject()->activeSelf());
    EXPECT_FALSE(user->m_img19gum2->gameObject()->activeSelf());
}

// The title's entry animation plays once, even a clip made to loop, and stays at its end.
TEST_F(csUserManagerBootTest, TheTitlesEntryPlaysOnce) {
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    ASSERT_TRUE(user->m_uiCanvas);
    // Added between loading the scene and the first frame, in time for Start to find it on the
    // canvas.
    auto* entry = user->m_uiCanvas->AddComponent<eng::Animation>();
    entry->AddClip({"Ani_Title_In", 0.5f, true, {}});
    std::vector<std::string> ended;
    entry->onClipEnd.AddListener([&ended](std::string_view clip) { ended.emplace_back(clip); });
    stepper.Step(1);
    EXPECT_EQ(entry->wrapMode, eng::WrapMode::Once);
    EXPECT_TRUE(entry->IsPlaying("Ani_Title_In"));
    // A single end event after 120 frames shows that the clip did not begin again.
    stepper.Step(120);
    EXPECT_FALSE(entry->isPlaying());
    EXPECT_EQ(ended, std::vector<std::string>{"Ani_Title_In"});
}

TEST_F(csUserManagerBootTest, TheSocialServiceIsSetUpWithTheUserManager) {
    // The flag is static and may be left true by an earlier test, in which case no initialisation
    // would be counted here.
    csUserManagerFlow::m_bAdvertsInitialised = false;
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    stepper.Step(1);
    // Initialised, then activated from its completion; the adverts initialised once.
    EXPECT_TRUE(devices.SocialSignIn().IsInitialized());
    EXPECT_EQ(devices.SocialSignIn().Activations(), 1);
    EXPECT_EQ(devices.Adverts().Initializations(), 1);
    // The service hiding the game stops its clock; showing it again starts it.
    devices.SocialSignIn().SimulateVisibility(false);
    stepper.Step(1);
    EXPECT_EQ(eng::Time::timeScale, 0.f);
    devices.SocialSignIn().SimulateVisibility(true);
    stepper.Step(1);
    EXPECT_EQ(eng::Time::timeScale, 1.f);

    // A second user manager finds the service initialised: it only activates, and the adverts are
    // not initialised again.
    eng::GameObject::Create("another")->AddComponent<csUserManagerFlow>();
    // Adding the component runs Awake: the activations go from 1 to 2 while the count of advert
    // initialisations stays at 1.
    EXPECT_EQ(devices.SocialSignIn().Activations(), 2);
    EXPECT_EQ(devices.Adverts().Initializations(), 1);
}

TEST_F(csUserManagerBootTest, ASocialServiceThatFailsToStartIsNotActivated) {
    // Has to come before the title is opened, because Awake already starts the service.
    devices.SocialSignIn().SetInitResult(false);
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    stepper.Step(1);
    EXPECT_FALSE(devices.SocialSignIn().IsInitialized());
    EXPECT_EQ(devices.SocialSignIn().Activations(), 0);
}

TEST_F(csUserManagerBootTest, ProgressGoesThroughTheBundleStepsEvenPastAFailedBundle) {
    // The failing case first: the second run would otherwise find every bundle in the cache.
    for (const char* missing : {"wave", ""}) {
        SCOPED_TRACE(missing);
        // Without this the second round would compare its bar with the changes of both boots.
        progress.clear();
        storage.missingBundle = missing;
        eng::Resources::RegisterText("json/access", List());
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        // The same six values with and without wave, since a bundle that does not come still moves
        // the bar. The first is the 0.1 set before the fetches; the 0 at the start of the boot
        // changes nothing on a bar that stands at 0, and hiding it at the end leaves the 1 as it
        // is.
        EXPECT_EQ(progress, (std::vector<float>{0.1f, 0.3f, 0.5f, 0.7f, 0.85f, 1.f}));
        EXPECT_EQ(csJsondatas::INSTANCE->m_assetDic.count("wave"), *missing ? 0u : 1u);
        EXPECT_EQ(csJsondatas::INSTANCE->m_assetDic.size(), *missing ? 4u : 5u);
        Restart();  // afresh for the next case
    }
}

TEST_F(csUserManagerBootTest, AListFromTheAccessBundleWinsOverThePackedOne) {
    // Names neither servers nor data bundles, so the start button can come from the list in the
    // access bundle alone.
    eng::Resources::RegisterText("json/access", "{\"ACCESSSERVERS_NEW\":[]}");
    storage.SetAccessBundle(AccessBundle(List(), appData.Path()));
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_TRUE(StartShown());
    EXPECT_TRUE(devices.Analytics().Logged("PATCHSUCCESS"));
    EXPECT_FALSE(devices.Analytics().Logged("PATCHFAIL"));
}

TEST_F(csUserManagerBootTest, ASlowAccessBundleFallsBackToTheDirectList) {
    eng::Resources::RegisterText("json/access", "{}");
    // The access request is accepted but not answered, which is the slow case. A 404 would be a
    // failure and lead to the packed list instead.
    storage.Hold();
    storage.directList = List();
    csUserManagerFlow::m_fAccessbundleTimeout = 0.5f;
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    storage.Release();
    EXPECT_TRUE(StartShown());
    EXPECT_EQ(storage.directHits.load(), 1);
    // A timeout goes straight to the direct list and is not logged as a failed patch.
    EXPECT_FALSE(devices.Analytics().Logged("PATCHFAIL"));
}

TEST_F(csUserManagerBootTest, NoReadableListAnywhereShowsTheFailurePopup) {
    // The packed list is broken, the bundle slow and the direct list missing.
    eng::Resources::RegisterText("json/access", "not json");
    // With the bundle held and directList empty, the last source answers 404 and the boot has
    // nowhere left to read a list from.
    storage.Hold();
    csUserManagerFlow::m_fAccessbundleTimeout = 0.5f;
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return user->m_bBootFailed; }));
    // The waiting handler is let go as soon as the boot has ended, before the checks.
    storage.Release();
    EXPECT_FALSE(StartShown());
    EXPECT_NE(eng::GameObject::Find("Messagepopup(Clone)"), nullptr);
    // The hold tells this failure from one in the tables or the data folder, which show the same
    // popup.
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::AccessList);
}

TEST_F(csUserManagerBootTest, ANewerVersionHoldsTheBootWhileTheNoticeExists) {
    eng::Resources::RegisterText("json/access", List(/*newest*/ 101));
    // Static, because the user manager is handed its address and keeps it after this function's
    // other locals are gone.
    static const eng::ObjectTemplate notice("Prefabs/UI/Updatealimview", NoticeFactory);
    OpenTitle();
    // The scene is loaded but no frame has run, so the boot finds the template when it comes to
    // the version check.
    user->m_pfUpdatealimview = &notice;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(user->alimview); }));
    // Thirty frames on, nothing has been asked for: the data bundles come after the notice, and it
    // is still there.
    stepper.Step(30);
    EXPECT_TRUE(storage.BundleRequests().empty());
    EXPECT_FALSE(StartShown());
    EXPECT_EQ(user->alimview->transform()->localScale().x, 2.f);
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::UpdateNotice);

    // Removing the object is what lets the boot go on, as it watches nothing but whether the
    // notice still exists.
    eng::DestroyImmediate(user->alimview.get());
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::None);
}

TEST_F(csUserManagerBootTest, SameOrOlderVersionShowsNoNotice) {
    eng::Resources::RegisterText("json/access", List(/*newest*/ 99));
    static const eng::ObjectTemplate notice("Prefabs/UI/Updatealimview", NoticeFactory);
    OpenTitle();
    // The template is given here too, so the missing notice is owed to the version, 99 against
    // 100, and not to a missing template.
    user->m_pfUpdatealimview = &notice;
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    EXPECT_FALSE(user->alimview);
}

TEST_F(csUserManagerBootTest, MaintenanceWaitsAndFetchesTheListAgain) {
    // A packed list that cannot carry a boot, so both rounds depend on the access bundle.
    eng::Resources::RegisterText("json/access", "{}");
    storage.SetAccessBundle(AccessBundle(List(100, /*inspect*/ 1), appData.Path()));
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(user->alimview); }));
    EXPECT_EQ(storage.accessHits.load(), 1);
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::Maintenance);
    // Maintenance over: the next fetch lets the boot through.
    storage.SetAccessBundle(AccessBundle(List(100, 0), appData.Path()));
    // The new list is in place before the popup goes. In the other order the second fetch could
    // meet the old list and wait again.
    eng::DestroyImmediate(user->alimview.get());
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // One request before maintenance and one after it: the list was really fetched anew, not taken
    // from memory.
    EXPECT_EQ(storage.accessHits.load(), 2);
}

// The access query runs beside the frames: a server that keeps silent holds neither them nor,
// once its attempts have failed, the title (which comes up without a server list; the start
// button asks again).
TEST_F(csUserManagerBootTest, AnAccessServerThatNeverAnswersHoldsNeitherFramesNorTitle) {
    const int32_t saved = csNetworkManager::m_iAccessTimeoutMs;
    // Ten minutes, so that no attempt ends by its own time limit while the test looks at the
    // silent phase.
    csNetworkManager::m_iAccessTimeoutMs = 600000;  // here the server, not the deadline, ends attempts
    access.SetBehaviour(testkit::FakeServer::Behaviour::Silent);
    eng::Resources::RegisterText("json/access", List());
    OpenTitle();
    // A wait of zero milliseconds only asks, so the frames keep running until the request has
    // reached the server.
    ASSERT_TRUE(RunUntil([&] { return access.WaitForRequests(1, std::chrono::milliseconds(0)); }));
    stepper.Step(10);  // would not return while a read blocked the frame
    EXPECT_FALSE(StartShown());
    // Switched before the open connections are dropped, so that a new attempt, which may follow at
    // once, is turned away as well.
    access.SetBehaviour(testkit::FakeServer::Behaviour::DropOnAccept);
    access.DropAll();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(user->m_bAccessAnswered);
    // The silent connection and the two attempts after it that were dropped on arrival.
    EXPECT_EQ(access.Accepted(), 3);
    EXPECT_TRUE(user->m_hashServers.empty());
    // Static, so it is put back for the tests that follow.
    csNetworkManager::m_iAccessTimeoutMs = saved;
}

TEST_F(csUserManagerBootTest, NoMatchingVersionUsesTheFirstEntries) {
    // Entries for version 5 only: the first access server and the first bundle set serve.
    eng::Resources::RegisterText("json/access", List(100, 0, "systemjsons", 5, 5));
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_TRUE(StartShown());
    // The request reached the fake server, which is the first entry; the second one points at
    // another port.
    EXPECT_EQ(access.RequestsOf(proto::Op(ACSProtocol::ACS_SERVERINFO)).size(), 1u);
}

TEST_F(csUserManagerBootTest, ABrokenTableLoadShowsTheFailurePopupInsteadOfWaiting) {
    eng::Resources::RegisterText("json/access", List());
    // Served for the bundles this set contains, and fresh from the network, so the boot does not
    // try them a second time.
    storage.brokenSet = "missing_asset";
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return user->m_bBootFailed || StartShown(); }));
    EXPECT_TRUE(user->m_bBootFailed);
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::Tables);
    EXPECT_FALSE(StartShown());
    EXPECT_TRUE(csJsondatas::INSTANCE->m_bLoadFailed);
    eng::GameObject* popup = eng::GameObject::Find("Messagepopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(steps.back(), "tables failed");
    // The access server is asked after the tables are loaded, so a boot that fails there must not
    // have reached it.
    EXPECT_TRUE(access.RequestsOf(proto::Op(ACSProtocol::ACS_SERVERINFO)).empty());
}

TEST_F(csUserManagerBootTest, BundleNamesOutsideTheFiveAreNeitherFetchedNorFiled) {
    eng::Resources::RegisterText("json/access", List(100, 0, "../systemjsons"));
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return user->m_bBootFailed || StartShown(); }));
    // Looks at all requests, because the refusal has to come before the download and not after it.
    for (const std::string& r : storage.BundleRequests()) EXPECT_EQ(r.find(".."), std::string::npos) << r;
    EXPECT_EQ(csJsondatas::INSTANCE->m_assetDic.count("../systemjsons"), 0u);
    // The four other bundles are filed as usual; a refused name costs just its own entry.
    EXPECT_EQ(csJsondatas::INSTANCE->m_assetDic.size(), 4u);
    // Without the system tables the load fails, and says so.
    EXPECT_TRUE(user->m_bBootFailed);
}

// A copy of a zip archive with one byte flipped inside the stored data of entry `name`: the
// archive still opens, the entry fails its check when read.
std::string WithDamagedEntry(std::string zip, const std::string& name) {
    // Zip numbers are little-endian. The casts to uint8_t keep bytes from 0x80 up from turning
    // negative where char is signed.
    const auto u16 = [&](size_t at) {
        return static_cast<size_t>(uint8_t(zip[at]) | uint8_t(zip[at + 1]) << 8);
    };
    const auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // Walks the local headers from the start of the archive and stops at the first other
    // signature, the central directory. A header has 30 fixed bytes, with the stored size at 18,
    // the name length at 26 and the extra length at 28. The size must be in the local header, or
    // the step to the next entry goes wrong.
    for (size_t at = 0; at + 30 <= zip.size() && zip.compare(at, 4, "PK\3\4") == 0;) {
        const size_t nameLen = u16(at + 26), extraLen = u16(at + 28), size = u32(at + 18);
        const size_t data = at + 30 + nameLen + extraLen;
        // For an entry at 0 with an eight-letter name, no extra field and 100 stored bytes, the
        // data begins at 38, byte 88 is changed and the next header is at 138. An empty entry has
        // no byte to change and is passed over.
        if (zip.compare(at + 30, nameLen, name) == 0 && size > 0) {
            zip[data + size / 2] = static_cast<char>(zip[data + size / 2] ^ 0x5a);
            return zip;
        }
        at = data + size;
    }
    // Fails the running test by name; the caller still gets the archive, unchanged.
    ADD_FAILURE() << "no entry " << name;
    return zip;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // for the next reader.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

size_t Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), item));
}

// A cached bundle that opens but cannot be read would stop every later start: it is deleted and
// fetched once more, and the tables load from the new copy.
TEST_F(csUserManagerBootTest, ACachedBundleThatCannotBeReadIsFetchedOnceMore) {
    const std::string good = ReadAll(FixtureDir() / "systemjsons");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a flipped byte in compressed data", WithDamagedEntry(good, "missiles")},
        {"other text", ReadAll(FixtureDir() / "broken" / "bad_base64" / "systemjsons")},
        {"another bundle under its name", ReadAll(FixtureDir() / "items")},
    };
    // Version 3 is the one List() names, so the boot takes the file written here as its cached
    // copy.
    const fs::path cached = eng::Download::CachePath(3, "systemjsons");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(cached, c.bytes);
        // The requests of earlier rounds are still listed, hence the comparison with before + 1
        // rather than 1.
        const size_t before = Count(storage.BundleRequests(), "100/systemjsons");
        eng::Resources::RegisterText("json/access", List());
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        EXPECT_TRUE(StartShown());
        EXPECT_EQ(Count(storage.BundleRequests(), "100/systemjsons"), before + 1);
        // The bad copy has been replaced on disk, so the next start would find a good one.
        EXPECT_EQ(ReadAll(cached), good);
        EXPECT_TRUE(csJsondatas::INSTANCE->m_bLoadComplete);
        EXPECT_EQ(csJsondatas::INSTANCE->m_assetDic.size(), 5u);
        // The other four bundles stay cached for the next round, and this one is overwritten at
        // its beginning.
        Restart();
    }
}

TEST_F(csUserManagerBootTest, ADownloadedBundleThatCannotBeReadIsNeitherFetchedAgainNorKept) {
    eng::Resources::RegisterText("json/access", List());
    storage.brokenSet = "bad_base64";
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::Tables);
    // One request: a bundle that was just downloaded is not asked for a second time when it proves
    // unreadable.
    EXPECT_EQ(Count(storage.BundleRequests(), "100/systemjsons"), 1u);
    EXPECT_FALSE(fs::exists(eng::Download::CachePath(3, "systemjsons")));
    // Just the unreadable bundle is deleted; the others keep their cached files.
    EXPECT_TRUE(fs::exists(eng::Download::CachePath(3, "items")));
}

// A download that breaks off on its way is asked again within the start; only one that breaks
// off every time is given up, and the tables then fail as without the bundle.
TEST_F(csUserManagerBootTest, ABundleDownloadThatBreaksOffIsAskedAgainWithinTheStart) {
    const int attempts = csAssetBundleManager::kFetchAttempts;
    // The least, the most that still succeeds, and one more: with cuts equal to the number of
    // attempts no whole download is left.
    for (const int cuts : {1, attempts - 1, attempts}) {
        SCOPED_TRACE(std::to_string(cuts) + " broken off");
        std::error_code ec;
        // An earlier round has cached the bundle, and a cached copy would keep it from being asked
        // for at all. The error code swallows the case where there is no file yet.
        fs::remove(eng::Download::CachePath(3, "mai"), ec);
        storage.cutBundles["mai"] = cuts;
        const size_t before = Count(storage.BundleRequests(), "100/mai");
        eng::Resources::RegisterText("json/access", List());
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        const bool given = cuts >= attempts;
        EXPECT_EQ(StartShown(), !given);
        EXPECT_EQ(user->m_eBootHold,
                  given ? csUserManagerFlow::BootHold::Tables : csUserManagerFlow::BootHold::None);
        // Each broken download costs one request and the whole one adds another, up to the limit:
        // one cut gives two requests, while cutting all attempts gives just that many.
        EXPECT_EQ(Count(storage.BundleRequests(), "100/mai"),
                  before + static_cast<size_t>(std::min(cuts + 1, attempts)));
        EXPECT_EQ(fs::exists(eng::Download::CachePath(3, "mai")), !given) << "a cut copy is never kept";
        // A connection that breaks is no fault of the data folder and must not be noted as one.
        EXPECT_TRUE(user->m_strDatafolderFault.empty());
        Restart();
    }
}

// A packed list that names no data bundles cannot carry the boot: the direct list is asked for,
// and where there is none either, the access list is what failed.
TEST_F(csUserManagerBootTest, APackedListWithoutBundlesLeavesTheBootToTheDirectList) {
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct list served" : "nothing served");
        // An empty list makes the storage server answer 404, so the first round has no source
        // left.
        storage.directList = direct ? List() : "";
        eng::Resources::RegisterText(
            "json/access", "{\"ACCESSSERVERS_NEW\":[{\"VERSION\":100,\"IP\":\"127.0.0.1\",\"PORT\":1}]}");
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        EXPECT_EQ(StartShown(), direct);
        EXPECT_EQ(user->m_eBootHold,
                  direct ? csUserManagerFlow::BootHold::None : csUserManagerFlow::BootHold::AccessList);
        // The list without bundles is given up early, so the failure belongs to the access list
        // and not to a later table load.
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "tables failed"), steps.end());
        Restart();
    }
    // One direct request per round, as the counter is not reset between them.
    EXPECT_EQ(storage.directHits.load(), 2);
}

// A data folder that takes no file keeps neither bundles nor preferences: the boot finds it out at
// its start, before anything is fetched, cached bundles or not. A path through a regular file
// fails for every user, root included; a read-only folder is made so for root too.
TEST_F(csUserManagerBootTest, ADataFolderThatTakesNoFileStopsTheBootAtItsStart) {
    // All three sources of a list are on offer, so the zero requests below show that the boot did
    // not ask, not that there was nothing to get. The archive is built while the folder still
    // takes files.
    storage.SetAccessBundle(AccessBundle(List(), appData.Path()));
    storage.directList = List();
    eng::Resources::RegisterText("json/access", List());
    {
        SCOPED_TRACE("below a file");
        const fs::path file = appData.Path() / "a-file";
        WriteFile(file, "not a folder");
        eng::AppData::SetDir(file / "wexclient");
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        // Put back right after the run and before the checks, so that a failing check does not
        // leave the folder pointing below a file.
        eng::AppData::SetDir(appData.Path());
        EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::Datafolder);
        // Path and reason in the form NoteDatafolderFault gives them.
        EXPECT_EQ(user->m_strDatafolderFault, (file / "wexclient").string() + " (Not a directory)");
        EXPECT_EQ(steps, std::vector<std::string>{"data folder not writable"});
        EXPECT_EQ(storage.accessHits.load() + storage.directHits.load(), 0) << "nothing is fetched";
        EXPECT_TRUE(storage.BundleRequests().empty());
    }
    Restart();
    {
        SCOPED_TRACE("read-only, every data bundle cached");
        for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"})
            WriteFile(eng::Download::CachePath(3, b), ReadAll(FixtureDir() / b));
        // Made after the cached bundles are written, which would not be possible any more from
        // here on, and tied to this block.
        testkit::ReadOnlyFolder readOnly(appData.Path());
        if (!readOnly.Taken()) GTEST_SKIP() << "this file system cannot make a folder read-only";
        OpenTitle();
        ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
        EXPECT_FALSE(StartShown());
        EXPECT_EQ(user->m_eBootHold, csUserManagerFlow::BootHold::Datafolder);
        // Finding the text at position 0 checks the beginning alone; the reason in the brackets is
        // left open.
        EXPECT_EQ(user->m_strDatafolderFault.rfind(appData.Path().string() + " (", 0), 0u)
            << user->m_strDatafolderFault;
        EXPECT_EQ(Count(steps, "data folder not writable"), 1u);
    }
}

// A part of the data folder that takes no file (where the access bundle goes) is told, and the
// boot goes on from what is cached.
TEST_F(csUserManagerBootTest, ACacheFolderThatTakesNoFileIsToldAndTheCacheStillServes) {
    storage.SetAccessBundle(AccessBundle(List(), appData.Path()));
    storage.directList = List();
    eng::Resources::RegisterText("json/access", List());
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"})
        WriteFile(eng::Download::CachePath(3, b), ReadAll(FixtureDir() / b));
    WriteFile(appData.Path() / "bundles" / "0", "not a folder");  // where the access bundle goes
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(user->m_strDatafolderFault.empty());
    // Told once, however many writes fail after the first.
    EXPECT_EQ(Count(steps, "data folder not writable"), 1u);
    EXPECT_EQ(storage.directHits.load(), 1) << "the list comes without a file";
    // Being unable to keep the file is not a failed patch: this case takes the direct list without
    // logging that event.
    EXPECT_FALSE(devices.Analytics().Logged("PATCHFAIL"));
    // All five bundles of version 3 are in the cache, so the network is not needed for them.
    EXPECT_TRUE(storage.BundleRequests().empty());
}

// A folder where a cached bundle belongs, whatever it holds, makes way for the bundle.
TEST_F(csUserManagerBootTest, AFolderWhereACachedBundleBelongsMakesWayForIt) {
    eng::Resources::RegisterText("json/access", List());
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"})
        WriteFile(eng::Download::CachePath(3, b), ReadAll(FixtureDir() / b));
    for (const char* b : {"mai", "wave"}) {
        // The cached file is removed and a folder with a file in it is put under the same name, so
        // neither opening the path nor simply replacing the file will do.
        const fs::path cached = eng::Download::CachePath(3, b);
        fs::remove(cached);
        WriteFile(cached / "inside" / "file", "x");
    }
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return StartShown() || user->m_bBootFailed; }));
    EXPECT_TRUE(StartShown());
    EXPECT_TRUE(user->m_strDatafolderFault.empty()) << user->m_strDatafolderFault;
    // The three intact bundles come from the cache, and the two displaced ones are fetched in the
    // usual order.
    EXPECT_EQ(storage.BundleRequests(), (std::vector<std::string>{"100/mai", "100/wave"}));
    for (const char* b : {"mai", "wave"})
        EXPECT_EQ(ReadAll(eng::Download::CachePath(3, b)), ReadAll(FixtureDir() / b));
}

// Server choice from the access server's replies, without the network.
class csUserManagerServerChoiceTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        appData.OpenPrefs();
        // The component alone, without the title scene. No frame is stepped in these tests, so
        // Start does not run and no boot interferes.
        user = eng::GameObject::Create("U")->AddComponent<csUserManagerFlow>();
    }
    testkit::TempAppData appData;
    testkit::ScriptedDevices devices;
    csUserManagerFlow* user = nullptr;
};

TEST_F(csUserManagerServerChoiceTest, StoredIndexFallsBackToAServerThePlayerHas) {
    // Stored index, servers and accounts on one side, the expected choice and tutorial flag on the
    // other. In "account elsewhere" the stored 2 is unknown, the fallback 1 has no account, and 3
    // is taken. In "account on server 1 only" server 2 exists but the player is not on it, so 1 is
    // taken.
    struct Case {
        const char* name;
        int stored;  // -1: never stored
        std::vector<int32_t> servers;
        std::vector<int32_t> accounts;
        int chosen;
        bool tutorial;
    } cases[] = {
        {"default kept", -1, {1, 2}, {2}, 2, false},
        {"missing server", 2, {1, 3}, {}, 1, true},
        {"account elsewhere", 2, {1, 3}, {3}, 3, false},
        {"stored server with account", 3, {1, 3}, {1, 3}, 3, false},
        {"account on server 1 only", 2, {1, 2}, {1}, 1, false},
    };
    for (const Case& c : cases) {
        // Preferences and both maps are emptied for each case, because HandleAccessFrames only
        // adds to the maps and would choose among the servers of earlier cases.
        eng::PlayerPrefs::DeleteAll();
        user->m_hashServers.clear();
        user->m_hashAccounts.clear();
        if (c.stored >= 0) eng::PlayerPrefs::SetInt("MYSERVERINDEX", c.stored);
        std::vector<ACS_SERVER> servers;
        // The port does not matter, as nothing connects here.
        for (int32_t s : c.servers) servers.push_back(Server(s, 1));
        std::vector<ACS_ACCOUNT> accounts;
        for (int32_t a : c.accounts) accounts.push_back(Account(a));
        user->HandleAccessFrames({ServersFrame(servers), AccountsFrame(accounts)});
        // Read with 2 as the default, because the choice is not written when the default fits, as
        // in the first case.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("MYSERVERINDEX", 2), c.chosen) << c.name;
        EXPECT_EQ(eng::PlayerPrefs::GetBool("TUTORIALSTART", false), c.tutorial) << c.name;
        EXPECT_EQ(user->accountcount, static_cast<int32_t>(c.accounts.size())) << c.name;
    }
}

TEST_F(csUserManagerServerChoiceTest, BrokenOrFailedRepliesChangeNothingStoredAndShowTheFailure) {
    csUITemplates::RegisterMessagepopup();
    eng::PlayerPrefs::SetInt("MYSERVERINDEX", 3);
    PacketEntry truncated = AccountsFrame({Account(1)});
    // Too short for the account it announces, so the reader refuses the whole frame.
    truncated.m_arrPayload.resize(10);
    PacketEntry fail{proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U), Encoded([](proto::Writer& w) {
                         return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_FAIL_U(w, 5);
                     })};
    user->HandleAccessFrames({truncated});
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MYSERVERINDEX", -1), 3);
    // The key must not exist at all: a refused list may not pass for a player without accounts,
    // who would get the tutorial.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("TUTORIALSTART"));
    EXPECT_TRUE(user->m_hashAccounts.empty());
    EXPECT_NE(eng::GameObject::Find("Messagepopup(Clone)"), nullptr);
    // A regular failure answer and then an opcode that is not handled. Neither may touch the
    // stored index.
    user->HandleAccessFrames({fail, {0x10000099, {}}});
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MYSERVERINDEX", -1), 3);
}

}  // namespace
