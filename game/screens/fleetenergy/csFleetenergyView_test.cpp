// The fleet-energy gauge and refill view: painting, timers, plus and use, the advert cooldown.
#include "game/screens/fleetenergy/csFleetenergyView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/device/Adverts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/fleetenergy/csFleetenergyTemplates.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

// Counts the user state's loads of the next advert.
class AdvertLoadingUser : public csUserManager {
public:
    int loads = 0;
    // Only counts and loads nothing, so a test that needs another advert has to load it itself.
    void LoadRewardedAd() override { ++loads; }
};

// Five points at most; item 1200001 gives 1 point, 1200002 gives 2.
class csFleetenergyViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The fixture's own user manager has to go before the counting one takes its place; um and
        // net are then pointed at the new object, so that the helpers and the view share one
        // state.
        eng::DestroyImmediate(um->gameObject());
        user = eng::GameObject::Create("usermanager")->AddComponent<AdvertLoadingUser>();
        um = user;
        um->m_iUserindex = 4321;
        net = um->m_NetworkManager.get();
        RegisterFleetenergyTemplates();
        auto services = std::make_shared<jsServiceArray>();
        services->HEARTMAXCOUNT = 5;
        Store().m_Services = services;
        for (const auto& [index, points] :
             std::vector<std::pair<int32_t, int32_t>>{{1200001, 1}, {1200002, 2}}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = index;
            row->DATA1 = points;
            row->ICON = "GameItem/energy";
            row->NAME = index == 1200001 ? "Energy cell" : "Energy pack";
            Store().m_hashIteminfo[index] = row;
        }
        um->m_hashMyitems[1200001] = {1200001, 3};
        um->m_hashMyitems[1200002] = {1200002, 1};
        // One point below the maximum of 5: a unit of 1200001 just fits, and a unit of 1200002
        // would make 6.
        um->m_iHeartcount = 4;
        // More than an hour on purpose, so the label shows whether the hours are dropped.
        um->m_iHeartremaintime = 3725;
        // With the clock fixed, a stored advert time can be compared for equality and the elapsed
        // seconds come out exact.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
    }
    void TearDown() override {
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    AdvertLoadingUser* user = nullptr;
    // Init comes first and fills the counts; the one step then runs Start, which needs the
    // template's objects and begins the timers. The pointer is good only until the view closes
    // itself or is destroyed.
    csFleetenergyView* Open() {
        eng::GameObject* obj = eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(csFleetenergyView::kTemplatePath), canvas);
        auto* view = obj->GetComponent<csFleetenergyView>();
        eng::SendMessage(obj, "InitFleetenergyView");  // as the lobby opens it
        stepper.Step(1);                               // Start
        return view;
    }
    // The parent needs at least this many children, each with an Image.
    static std::vector<float> Alphas(const eng::GameObject* parent, int cells) {
        std::vector<float> out;
        for (int k = 0; k < cells; ++k)
            out.push_back(parent->GetChild(k)->GetComponent<eng::Image>()->color().a);
        return out;
    }
    PacketEntry Succ(int32_t points) {
        ZGS_USE_FLEETENERGYITEM_SUCC_U rec;
        rec.m_iHeartcount = points;
        rec.m_iHeartremaintime = 100;
        rec.m_iItemcount = 2;
        // Counts in the reply are new totals and not differences: 1200001 goes from 3 to 2. The
        // second item is one the player doesn't hold, and the plus test checks that it isn't added
        // to the held items.
        rec.m_arrItems = {{1200001, 2}, {1299999, 9}};
        return testkit::Reply(ZGSProtocol::ZGS_USE_FLEETENERGYITEM_SUCC_U, rec);
    }
};

TEST_F(csFleetenergyViewTest, GaugeLightsThePointsHeld) {
    eng::GameObject* parent = eng::GameObject::CreateUI("Gauge", canvas);
    // One cell more than the maximum of 5, to see that the spare one is switched off and not
    // merely dimmed.
    for (int k = 0; k < 6; ++k) eng::GameObject::CreateUI("Cell", parent)->AddComponent<eng::Image>();
    um->m_iHeartcount = 3;
    auto* gauge = eng::GameObject::CreateUI("Fleetenergy", canvas)->AddComponent<csFleetenergy>();
    gauge->m_tfGaugeparent = parent;
    gauge->RefreshFleetenergy();
    EXPECT_EQ(Alphas(parent, 5), (std::vector<float>{1.f, 1.f, 1.f, 0.2f, 0.2f}));
    // The row holds the maximum's cells: one more would read as a point held.
    EXPECT_FALSE(parent->GetChild(5)->activeSelf());
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(parent->GetChild(k)->activeSelf()) << k;
}

TEST_F(csFleetenergyViewTest, TimerTextsDropTheHours) {
    EXPECT_EQ(csFleetenergyView::TimerText(3725), "02:05");
    EXPECT_EQ(csFleetenergyView::TimerText(59), "00:59");
    csFleetenergyView* view = Open();
    EXPECT_EQ(view->m_strRemaintime->text(), "02:05");
    um->m_iHeartcount = 5;
    // The label is refreshed once a second, so the run has to be a little longer than that for the
    // full gauge to be noticed.
    stepper.RunFor(1.1f);
    EXPECT_EQ(view->m_strRemaintime->text(), "");
}

// A plus uses one unit at once, so it says so and asks first: Cancel keeps the unit.
TEST_F(csFleetenergyViewTest, PlusAsksThenUsesOneUnitUnlessItWouldPassTheMaximum) {
    csFleetenergyView* view = Open();
    EXPECT_EQ(Label(view->m_objUseitemchip[0].get(), "Count/Text"), "3");
    view->OnClickedPlusitemchip(1);  // 4 + 2 > 5
    EXPECT_EQ(Popups(), std::vector<std::string>{csFleetenergyView::kFullText});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM).empty());
    ClearPopups();

    // The view destroys itself at the end of this test. The Ref turns empty then, which the last
    // check relies on, while the plain view pointer would dangle.
    const eng::Ref<eng::GameObject> obj = view->gameObject();
    // One reply is enough for two presses, as the cancelled one must not send anything.
    Script(ZGSProtocol::ZGS_USE_FLEETENERGYITEM, {Succ(5)});
    ASSERT_TRUE(Press(view->m_objUseitemchip[0].get(), "Plus"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"Use one Energy cell now for +1 fleet energy? 3 held."});
    ASSERT_TRUE(Answer(false));
    stepper.Step(2);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM).empty());
    EXPECT_EQ(um->m_hashMyitems.at(1200001).m_iCount, 3);
    ASSERT_TRUE(Press(view->m_objUseitemchip[0].get(), "Plus"));
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_FLEETENERGYITEM));
    const auto req = Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM);
    const auto asked = testkit::Asked<ZGS_USE_FLEETENERGYITEM>(req[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_USE_FLEETENERGYITEM& sent = *asked;
    // The count says 1 although the request carries two entries; the second is only padding.
    EXPECT_EQ(sent.m_iItemcount, 1);
    EXPECT_EQ(sent.m_arrItems[0].m_iItemindex, 1200001);
    EXPECT_EQ(sent.m_arrItems[0].m_iCount, 1);
    EXPECT_EQ(um->m_iHeartcount, 5);
    EXPECT_EQ(um->m_hashMyitems.at(1200001).m_iCount, 2);
    EXPECT_EQ(um->m_hashMyitems.count(1299999), 0u);
    EXPECT_EQ(Label(obj.get(), "Content/Useitemchip0/Count/Text"), "2");
    // The close comes one second after the refill: after 0.5 seconds the view must still be there,
    // and after 1.2 it must be gone.
    stepper.RunFor(0.5f);
    EXPECT_TRUE(obj);
    stepper.RunFor(0.7f);  // full: it closes a second after the refill
    EXPECT_FALSE(obj);
}

// A plus with none of its item held says so and sends nothing.
TEST_F(csFleetenergyViewTest, PlusWithNoneHeldSaysSo) {
    um->m_hashMyitems.erase(1200002);
    // Leaves room for the pack, as 1 + 2 is within 5, so the refusal can only come from holding
    // none.
    um->m_iHeartcount = 1;
    csFleetenergyView* view = Open();
    ASSERT_TRUE(Press(view->m_objUseitemchip[1].get(), "Plus"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"No Energy pack held."});
    stepper.Step(2);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM).empty());
}

TEST_F(csFleetenergyViewTest, UseWithNothingChosenAndFailuresSendOrChangeNothing) {
    csFleetenergyView* view = Open();
    view->OnClickedExcute();
    EXPECT_EQ(Popups(), std::vector<std::string>{csFleetenergyView::kNoneText});
    ClearPopups();
    Script(ZGSProtocol::ZGS_USE_FLEETENERGYITEM,
           {testkit::Reply(ZGSProtocol::ZGS_USE_FLEETENERGYITEM_FAIL_U, ZGS_USE_FLEETENERGYITEM_FAIL_U{4})});
    view->OnClickedPlusitemchip(0);
    ASSERT_TRUE(Answer(true));
    // Drops the question from the record, so that the failure text is the only popup left to
    // compare.
    ClearPopups();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_FLEETENERGYITEM));
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    // Points and items are still those of SetUp: a unit is taken off only by a successful reply.
    EXPECT_EQ(um->m_iHeartcount, 4);
    EXPECT_EQ(um->m_hashMyitems.at(1200001).m_iCount, 3);
}

TEST_F(csFleetenergyViewTest, AdvertCooldownFollowsTheStoredTime) {
    // An advert has to be loaded before the view opens, because both the cooldown display in Start
    // and the advert button check for it.
    devices.Adverts().Load("unit", [](bool, const std::string&) {});
    devices.Pump();
    const eng::DateTime now = eng::Clock::UtcNow();
    // The text is one second behind the plain difference, as the countdown takes one off first:
    // 3600 - 600 gives 3000 and shows 2999 as "49:59". At exactly 3600 seconds the cooldown is
    // over, since the comparison is a strict less-than.
    struct Case {
        const char* name;
        double agoSeconds;
        bool cooling;
        const char* shown;
    } cases[] = {
        {"10 minutes ago", 600, true, "49:59"},
        {"59 minutes ago", 59 * 60, true, "00:59"},
        {"60 minutes ago", 3600, false, ""},
        {"in the future", -60, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::SetInt64(csFleetenergyView::kAdverKey, now.AddSeconds(-c.agoSeconds).ToDigits());
        csFleetenergyView* view = Open();
        EXPECT_EQ(view->m_objAditemchip->FindChild("Count")->activeSelf(), c.cooling && c.agoSeconds >= 0);
        // The text is compared only where a case names one; null and empty both skip it.
        if (c.shown != nullptr && *c.shown != '\0') {
            EXPECT_EQ(view->m_strAdverremaintime->text(), c.shown);
        }
        const int shows = devices.Adverts().Shows();
        view->OnClickedAdver();
        // The gauge stands at 4 of 5, so the full check can't be what stops the advert; only the
        // cooldown decides whether the show count rises.
        EXPECT_EQ(devices.Adverts().Shows(), shows + (c.cooling ? 0 : 1));
        // Each case needs a new view, since the stored time is read for the display only in Start.
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csFleetenergyViewTest, AdvertRefillsOnlyWithTheRewardAndNeverLeavesTheOverlay) {
    // The rewarded case has to stay last: it stores the current time, and under the fixed clock
    // the cooldown that follows would block the advert in any later case.
    struct Case {
        const char* name;
        eng::LocalAdverts::Outcome outcome;
        bool sent;
    } cases[] = {
        {"closed without the reward", eng::LocalAdverts::Outcome::Closed, false},
        {"failed to show", eng::LocalAdverts::Outcome::Failed, false},
        {"rewarded", eng::LocalAdverts::Outcome::Rewarded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devices.Adverts().Load("unit", [](bool, const std::string&) {});
        devices.Pump();
        devices.Adverts().SetShowOutcome(c.outcome);
        // Requests and loads add up over the cases, so each case compares with the numbers it
        // started from.
        const size_t before = Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM).size();
        const int loads = user->loads;
        // The reply leaves the points at 4, below the maximum. With 5 the view would start closing
        // itself, and the checks below still use the view pointer.
        if (c.sent) Script(ZGSProtocol::ZGS_USE_FLEETENERGYITEM, {Succ(4)});
        csFleetenergyView* view = Open();
        view->OnClickedAdver();
        devices.Pump();
        if (c.sent) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_FLEETENERGYITEM, before + 1));
            const auto req = Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM);
            const auto asked = testkit::Asked<ZGS_USE_FLEETENERGYITEM>(req.back().m_arrPayload);
            ASSERT_TRUE(asked);
            const ZGS_USE_FLEETENERGYITEM& sent = *asked;
            // An advert refill names no items, so the count is 0.
            EXPECT_EQ(sent.m_iItemcount, 0);
            EXPECT_EQ(eng::PlayerPrefs::GetInt64(csFleetenergyView::kAdverKey, 0),
                      eng::Clock::UtcNow().ToDigits());
            EXPECT_TRUE(view->m_objAditemchip->FindChild("Count")->activeSelf());
        } else {
            // Gives the follow-up task time to get past its one-frame wait, so that a request sent
            // by mistake would show up here.
            stepper.Step(3);
            EXPECT_EQ(Sent(ZGSProtocol::ZGS_USE_FLEETENERGYITEM).size(), before);
        }
        // The overlay must be gone after all three outcomes, not only after the reward.
        EXPECT_EQ(Busy(), 0);
        EXPECT_EQ(user->loads, loads + 1) << "the advert shown is used up: the next one is loaded";
        eng::DestroyImmediate(view->gameObject());
    }
}

}  // namespace
