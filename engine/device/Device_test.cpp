/*
 * Exercises the device registry and its local services through the same calls the game makes, with
 * the ScriptedDevices kit setting the answers. The usual pattern is to script a result, make the
 * request, check that nothing has arrived yet, then pump and check what did. Captured log lines
 * are searched to show that private values do not appear in them. The last tests use no fixture:
 * they cover GUIDs and the kit's own clean-up.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/debug/Debug.h"
#include "testkit/ScriptedDevices.h"

namespace {

using eng::Device;

// The log is captured for each test and released in TearDown, before the members are destroyed.
// The kit is a member, so it is already in place when SetUp runs.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Debug::SetCaptureForTests(&log); }
    void TearDown() override { eng::Debug::SetCaptureForTests(nullptr); }

    // A substring search over all captured lines, used both to find expected text and to prove
    // that a private value is absent.
    bool LogMentions(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> log;
    testkit::ScriptedDevices dev;
};

TEST_F(DeviceTest, AsyncResultsArriveOnPumpNeverInsideTheCall) {
    std::vector<std::string> order;
    Device::Push().RequestToken([&](const eng::PushTokenResult& r) { order.push_back("token " + r.token); });
    EXPECT_TRUE(order.empty());
    Device::Post([&] {
        order.push_back("posted");
        // Posted while the pump is running, so it belongs to the next batch and needs the second
        // Pump.
        Device::Post([&] { order.push_back("next frame"); });
    });
    dev.Pump();
    // Answers arrive in the order they were asked for: the token request was queued before the
    // posted function.
    EXPECT_EQ(order, (std::vector<std::string>{"token local-push-token", "posted"}));
    dev.Pump();
    EXPECT_EQ(order.back(), "next frame");
}

TEST_F(DeviceTest, WorkPostedFromAnotherThreadRunsOnThePumpingThread) {
    std::thread::id ranOn;
    std::thread worker([&] { Device::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the work is in the queue before the pump.
    worker.join();
    dev.Pump();
    // A default thread id equals no running thread, so this also fails if the work never ran.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DeviceTest, ResultsOfADestroyedServiceAreDropped) {
    auto social = std::make_shared<eng::LocalSocialSignIn>();
    Device::SetSocialSignIn(social);
    bool called = false;
    Device::SocialSignIn().LogIn([&](const eng::SignInResult&) { called = true; });
    // Swapped out and gone before the frame ends: nothing may touch it.
    Device::SetSocialSignIn(nullptr);
    // The registry let go of its reference on the line above; this drops the last one held here,
    // so the service is gone while its answer is still queued.
    social.reset();
    dev.Pump();
    EXPECT_FALSE(called);
}

TEST_F(DeviceTest, PushTokenAndRefreshesAreNeverLoggedInTheClear) {
    dev.Push().SetTokenResult({true, "fcm-SECRET-token-123456", {}});
    // The listener and the request write to the same string, so it always holds the latest token
    // heard.
    std::string got;
    Device::Push().SetTokenListener([&](const std::string& t) { got = t; });
    Device::Push().RequestToken([&](const eng::PushTokenResult& r) { got = r.token; });
    dev.Pump();
    // The caller gets the whole token; only the log must not show it.
    EXPECT_EQ(got, "fcm-SECRET-token-123456");
    dev.Push().DeliverToken("refreshed-SECRET-999999");
    dev.Pump();
    EXPECT_EQ(got, "refreshed-SECRET-999999");
    EXPECT_FALSE(LogMentions("SECRET"));

    dev.Push().SetTokenResult({false, {}, "no service"});
    // Starts as a success, so the checks below can pass only if the callback replaced it.
    eng::PushTokenResult failure{true, "x", {}};
    Device::Push().RequestToken([&](const eng::PushTokenResult& r) { failure = r; });
    dev.Pump();
    EXPECT_FALSE(failure.ok);
    EXPECT_EQ(failure.error, "no service");
}

TEST_F(DeviceTest, PushDependencyCheckAnswersOnPumpWithTheScriptedStatus) {
    const eng::PushDependencyStatus statuses[] = {
        eng::PushDependencyStatus::Available, eng::PushDependencyStatus::Missing,
        eng::PushDependencyStatus::Disabled, eng::PushDependencyStatus::UpdateRequired,
        eng::PushDependencyStatus::Other};
    // A set, so two statuses sharing a name would make the final count too small.
    std::set<std::string> names;
    for (const auto status : statuses) {
        dev.Push().SetDependencyStatus(status);
        // A fresh list for each status, so a missing or repeated answer shows up as the wrong
        // length.
        std::vector<eng::PushDependencyStatus> heard;
        Device::Push().CheckDependencies([&](eng::PushDependencyStatus s) { heard.push_back(s); });
        EXPECT_TRUE(heard.empty());  // never inside the call
        dev.Pump();
        EXPECT_EQ(heard, std::vector<eng::PushDependencyStatus>{status});
        names.insert(eng::PushDependencyStatusName(status));
    }
    EXPECT_EQ(names.size(), std::size(statuses));  // each outcome has its own name for the log
    EXPECT_EQ(dev.Push().DependencyChecks(), 5);
}

TEST_F(DeviceTest, PushTopicsAndMessages) {
    Device::Push().Subscribe("EVENTALIM");
    // Subscribing twice keeps one entry, so the single Unsubscribe below leaves the list empty.
    Device::Push().Subscribe("EVENTALIM");
    EXPECT_EQ(dev.Push().Topics(), std::vector<std::string>{"EVENTALIM"});
    Device::Push().Unsubscribe("EVENTALIM");
    EXPECT_TRUE(dev.Push().Topics().empty());

    eng::PushMessage got;
    Device::Push().SetMessageListener([&](const eng::PushMessage& m) { got = m; });
    dev.Push().DeliverMessage({"server", {{"k", "v"}}});
    dev.Pump();
    EXPECT_EQ(got.from, "server");
    ASSERT_EQ(got.data.size(), 1u);
    EXPECT_EQ(got.data[0].second, "v");
}

TEST_F(DeviceTest, RewardedAdvertCycle) {
    using Outcome = eng::LocalAdverts::Outcome;
    std::vector<std::string> events;
    // Passed to Show by copy, so the same set serves every show in this test.
    eng::AdShowCallbacks cb{
        [&](const eng::AdReward& r) { events.push_back("rewarded " + r.type); },
        [&] { events.push_back("closed"); },
        [&](const std::string& e) { events.push_back("failed " + e); },
    };

    // A failed load leaves nothing to show; showing reports failure only.
    dev.Adverts().SetLoadResult(false, "no fill");
    std::string info;
    Device::Adverts().Load("unit-1",
                           [&](bool ok, const std::string& i) { info = (ok ? "ok " : "err ") + i; });
    dev.Pump();
    EXPECT_EQ(info, "err no fill");
    EXPECT_FALSE(Device::Adverts().IsLoaded());
    Device::Adverts().Show(cb);
    dev.Pump();
    EXPECT_EQ(events, std::vector<std::string>{"failed no advert loaded"});

    struct Case {
        Outcome outcome;
        std::vector<std::string> expected;
    };
    // The reward is reported before the close, and a failed show reports no close.
    const Case cases[] = {
        {Outcome::Rewarded, {"rewarded coin", "closed"}},
        {Outcome::Closed, {"closed"}},
        {Outcome::Failed, {"failed boom"}},
    };
    // Leaving out the error also clears the "no fill" text set earlier.
    dev.Adverts().SetLoadResult(true);
    for (const Case& c : cases) {
        events.clear();
        dev.Adverts().SetShowOutcome(c.outcome, {"coin", 10}, "boom");
        // Loaded again for each case, since the previous show used the advert up. A null callback
        // is allowed: the answer still fills the slot.
        Device::Adverts().Load("unit-1", nullptr);
        EXPECT_FALSE(Device::Adverts().IsLoaded()) << "loaded only when the answer arrives";
        dev.Pump();
        // Stops the test here if the load did not arrive, because the show would then report a
        // different failure.
        ASSERT_TRUE(Device::Adverts().CanShow());
        Device::Adverts().Show(cb);
        EXPECT_FALSE(Device::Adverts().IsLoaded()) << "showing uses the advert up";
        dev.Pump();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(DeviceTest, AStaleAdvertLoadDoesNotFillTheSlot) {
    dev.Adverts().SetLoadResult(true);
    Device::Adverts().Load("unit-1", nullptr);
    // The first load has already copied its success, so this changes only the second.
    dev.Adverts().SetLoadResult(false, "no fill");
    Device::Adverts().Load("unit-1", nullptr);
    // Both answers run in this pump: the first carries serial 1 while the latest is 2, so it is
    // ignored, and the second stores its failure.
    dev.Pump();
    EXPECT_FALSE(Device::Adverts().IsLoaded());
    EXPECT_EQ(dev.Adverts().Loads(), 2);
}

TEST_F(DeviceTest, GamesSignInSuccessAndFailureWithoutLeakingTheId) {
    dev.GamesSignIn().SetResult({true, "g-PRIVATE-user-4242", "tok", {}});
    eng::SignInResult got;
    Device::GamesSignIn().Authenticate([&](const eng::SignInResult& r) { got = r; });
    // Sign-in takes effect with the answer, not with the request.
    EXPECT_FALSE(Device::GamesSignIn().IsAuthenticated());
    dev.Pump();
    EXPECT_TRUE(got.ok);
    EXPECT_TRUE(Device::GamesSignIn().IsAuthenticated());
    EXPECT_EQ(Device::GamesSignIn().UserId(), "g-PRIVATE-user-4242");
    EXPECT_FALSE(LogMentions("PRIVATE"));

    // A failed attempt also ends the earlier sign-in: the state and the user id are both cleared.
    dev.GamesSignIn().SetResult({false, {}, {}, "cancelled"});
    Device::GamesSignIn().Authenticate([&](const eng::SignInResult& r) { got = r; });
    dev.Pump();
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error, "cancelled");
    EXPECT_FALSE(Device::GamesSignIn().IsAuthenticated());
    EXPECT_EQ(Device::GamesSignIn().UserId(), "");
}

TEST_F(DeviceTest, SocialServiceInitLoginAndVisibility) {
    dev.SocialSignIn().SetInitResult(false);
    // Starts as true, so a false result proves that the callback ran.
    bool inited = true;
    Device::SocialSignIn().Init([&](bool ok) { inited = ok; });
    dev.Pump();
    EXPECT_FALSE(inited);
    EXPECT_FALSE(Device::SocialSignIn().IsInitialized());

    std::vector<bool> shown;
    Device::SocialSignIn().SetVisibilityListener([&](bool s) { shown.push_back(s); });
    // Two changes before one pump are both delivered, in order; the later one does not replace the
    // earlier.
    dev.SocialSignIn().SimulateVisibility(false);
    dev.SocialSignIn().SimulateVisibility(true);
    dev.Pump();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    dev.SocialSignIn().SetResult({true, "fb-PRIVATE-777777", "tok", {}});
    eng::SignInResult got;
    Device::SocialSignIn().LogIn([&](const eng::SignInResult& r) { got = r; });
    dev.Pump();
    EXPECT_TRUE(got.ok);
    EXPECT_TRUE(Device::SocialSignIn().IsLoggedIn());
    EXPECT_FALSE(LogMentions("PRIVATE"));
}

TEST_F(DeviceTest, PurchasesFollowTheStoresRules) {
    auto& store = Device::Purchases();
    eng::PurchaseResult got;
    // Buys and pumps in one step. The result is reset first, so an answer that never comes cannot
    // pass for the previous one.
    auto buy = [&](const char* id) {
        got = {};
        store.Buy(id, [&](const eng::PurchaseResult& r) { got = r; });
        dev.Pump();
        return got;
    };
    // Asked before Init, so the store itself refuses whatever the product is.
    EXPECT_EQ(buy("marketplanet_1").error, "purchases not initialised");

    // Products become available when the answer to Init arrives, and only those listed here.
    store.Init({"marketplanet_1", "marketplanet_2"}, nullptr);
    EXPECT_FALSE(store.IsAvailable("marketplanet_1")) << "not before the answer";
    dev.Pump();
    EXPECT_TRUE(store.IsAvailable("marketplanet_1"));
    EXPECT_FALSE(store.IsAvailable("marketplanet_9"));
    dev.Purchases().SetBuyFailure("marketplanet_2", "user cancelled");

    struct Case {
        const char* product;
        bool ok;
        const char* error;
    };
    // The order matters: the third row buys marketplanet_1, and the fourth is refused because it
    // is then owned and not yet consumed.
    const Case cases[] = {
        {"marketplanet_9", false, "product not available"},
        {"marketplanet_2", false, "user cancelled"},
        {"marketplanet_1", true, ""},
        {"marketplanet_1", false, "product already owned"},
    };
    for (const Case& c : cases) {
        const eng::PurchaseResult r = buy(c.product);
        EXPECT_EQ(r.ok, c.ok) << c.product;
        EXPECT_EQ(r.error, c.error) << c.product;
        EXPECT_EQ(r.productId, c.product);
        // A receipt comes with a successful purchase and with no other.
        EXPECT_EQ(r.receipt.empty(), !c.ok);
    }
    store.Consume("marketplanet_1");
    EXPECT_TRUE(buy("marketplanet_1").ok) << "buyable again once consumed";
    EXPECT_EQ(dev.Purchases().Consumed(), std::vector<std::string>{"marketplanet_1"});
    EXPECT_FALSE(LogMentions("local-receipt")) << "receipts are masked";

    dev.Purchases().SetAvailable("marketplanet_1", false);
    EXPECT_FALSE(store.IsAvailable("marketplanet_1"));
}

TEST_F(DeviceTest, WebViewOpensOnlyWebAddressesOnePageAtATime) {
    std::vector<std::string> events;
    // Each page gets its own tag, so events from two pages can be told apart in one list. The tag
    // is captured by value because the callbacks run after this function has returned.
    auto callbacks = [&](const std::string& tag) {
        return eng::WebViewCallbacks{
            [&, tag](const std::string& url) { events.push_back(tag + " loaded " + url); },
            [&, tag](const std::string& e) { events.push_back(tag + " error " + e); },
            [&, tag] { events.push_back(tag + " closed"); },
        };
    };
    // Covers other schemes, a scheme with nothing after it, a bare word and empty text; each gives
    // one error and leaves no page open.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "http://", "shop", ""}) {
        events.clear();
        Device::WebView().Open(bad, callbacks("bad"));
        dev.Pump();
        EXPECT_EQ(events, std::vector<std::string>{"bad error not a web address"}) << bad;
        EXPECT_FALSE(Device::WebView().IsOpen());
    }
    events.clear();
    Device::WebView().Open("https://example.com/a", callbacks("a"));
    // Opening b closes a, whose loaded event still comes first. The capital letters show that the
    // scheme is accepted in either case.
    Device::WebView().Open("HTTP://example.com/b", callbacks("b"));
    dev.Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"a loaded https://example.com/a", "a closed",
                                                "b loaded HTTP://example.com/b"}));
    Device::WebView().Close();
    // Closing again adds no event: three from the two opens and one close make the four counted
    // below.
    Device::WebView().Close();
    dev.Pump();
    EXPECT_EQ(events.back(), "b closed");
    EXPECT_EQ(events.size(), 4u);

    dev.WebView().SetLoadError("offline");
    events.clear();
    Device::WebView().Open("https://example.com/c", callbacks("c"));
    dev.Pump();
    // A page that fails to load reports the error alone, with no loaded or closed event.
    EXPECT_EQ(events, std::vector<std::string>{"c error offline"});
}

TEST_F(DeviceTest, SystemInfoAndOpenUrl) {
    EXPECT_EQ(Device::SystemInfo().AppVersion(), build_settings::kAppVersion);
    EXPECT_FALSE(Device::SystemInfo().DeviceModel().empty());
    EXPECT_FALSE(Device::SystemInfo().OperatingSystem().empty());
    dev.SystemInfo().SetDeviceModel("SM-TEST");
    EXPECT_EQ(Device::SystemInfo().DeviceModel(), "SM-TEST");

    EXPECT_TRUE(Device::SystemInfo().OpenURL("https://store.example/app"));
    // Refused addresses return false and are not recorded, so the final list holds just the
    // accepted one.
    EXPECT_FALSE(Device::SystemInfo().OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Device::SystemInfo().OpenURL("; rm -rf /"));
    EXPECT_EQ(dev.SystemInfo().OpenedUrls(), std::vector<std::string>{"https://store.example/app"});
}

TEST_F(DeviceTest, AnalyticsRecordsEventsAndMasksSecretParameters) {
    Device::Analytics().LogEvent("SPLASHSCENE");
    // PUSHTOKEN contains "token", so the log shows its 15 characters as SE, eleven stars and 23;
    // PHONEMODEL matches no listed word and is logged as it is.
    Device::Analytics().LogEvent("PHONECHECK", {{"PHONEMODEL", "SM-TEST"}, {"PUSHTOKEN", "SECRETSECRET123"}});
    ASSERT_EQ(dev.Analytics().Events().size(), 2u);
    EXPECT_TRUE(dev.Analytics().Logged("SPLASHSCENE"));
    EXPECT_EQ(dev.Analytics().Events()[1].params[1].second, "SECRETSECRET123") << "recorded whole";
    EXPECT_TRUE(LogMentions("PHONEMODEL=SM-TEST"));
    EXPECT_FALSE(LogMentions("SECRETSECRET"));
}

TEST_F(DeviceTest, ReviewAndVibrationAreRecorded) {
    Device::Review().RequestReview();
    Device::Vibration().Vibrate(10);
    Device::Vibration().Vibrate(1000);
    EXPECT_EQ(dev.Review().Requests(), 1);
    EXPECT_EQ(dev.Vibration().Requests(), (std::vector<std::int64_t>{10, 1000}));
}

TEST_F(DeviceTest, QuitOnlyRaisesAFlag) {
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    // A second request changes nothing, and one ClearQuit is enough to undo both.
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ClearQuit();
    EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(DeviceTest, FocusListenersHearEachChangeOnce) {
    std::vector<bool> a;
    std::vector<bool> b;
    const int ida = Device::OnFocusChanged([&](bool f) { a.push_back(f); });
    const int idb = Device::OnFocusChanged([&](bool f) { b.push_back(f); });
    Device::SetFocus(false);
    // A repeat of the current state is not a change, so neither list gets a second false.
    Device::SetFocus(false);
    // From here on b hears nothing, which leaves it with the single false.
    Device::RemoveFocusListener(idb);
    Device::SetFocus(true);
    Device::RemoveFocusListener(ida);
    Device::SetFocus(false);
    // Focus is process-wide and ResetToLocal does not touch it, so the test must leave it as it
    // found it.
    Device::SetFocus(true);
    EXPECT_EQ(a, (std::vector<bool>{false, true}));
    EXPECT_EQ(b, std::vector<bool>{false});
    EXPECT_TRUE(Device::HasFocus());
}

TEST(DeviceGuid, IsRandomVersion4Text) {
    // The fixed 4 is the version digit and [89ab] covers the four values the variant bits allow.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string g = Device::NewGuid();
        ASSERT_TRUE(std::regex_match(g, shape)) << g;
        seen.insert(g);
    }
    // A repeated GUID would make the set smaller than the number of rounds.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(DeviceGuid, ASeedRepeatsTheSequence) {
    const auto three = [] {
        // Elements of a braced list are evaluated from left to right, so the three GUIDs are kept
        // in the order they were drawn.
        return std::vector<std::string>{Device::NewGuid(), Device::NewGuid(), Device::NewGuid()};
    };
    Device::SeedGuids(42);
    const std::vector<std::string> first = three();
    // Seeding again restarts the sequence, although three GUIDs have been drawn since the first
    // time.
    Device::SeedGuids(42);
    EXPECT_EQ(three(), first);
    Device::SeedGuids(43);
    EXPECT_NE(three(), first);
}

// Written without the fixture, so that the kit can be created and destroyed inside the test.
TEST(ScriptedDevicesKit, RestoresThePreviousServicesAndDropsPendingWork) {
    auto mine = std::make_shared<eng::LocalVibration>();
    Device::SetVibration(mine);
    bool ran = false;
    {
        testkit::ScriptedDevices dev;
        EXPECT_EQ(&Device::Vibration(), &dev.Vibration());
        Device::Post([&] { ran = true; });
        Device::Quit();
    }
    EXPECT_EQ(&Device::Vibration(), mine.get());
    EXPECT_FALSE(Device::QuitRequested());
    // Pumped after the kit is gone: the posted function must not run, as it was dropped and not
    // merely delayed.
    Device::Pump();
    EXPECT_FALSE(ran);
    Device::ResetToLocal();
    // This pointer keeps the old object alive, so the new local service cannot have the same
    // address by chance.
    EXPECT_NE(&Device::Vibration(), mine.get());
}

}  // namespace
