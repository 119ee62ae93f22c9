// The lobby's tutorial check: which stored step starts in the lobby, the attendance board of a new
// day, and the monthly pass reminders, once per days-left value.
#include "game/screens/lobby/csCheckTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/util/Clock.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csTreeBuilder.h"
#include "testkit/ScreenTest.h"

namespace {

// Takes the market's place and records the tab positions it is sent. The message table makes
// InitMarketplanet reachable by name, so the opening is tested without the real market screen.
class csCheckTutorialMarket : public csUIView {
    ENG_MESSAGES(csCheckTutorialMarket, ENG_MSG(InitMarketplanet))

public:
    std::vector<int32_t> positions;
    void InitMarketplanet(int32_t position) { positions.push_back(position); }
};

// Records what the check asks of the controller.
class csCheckTutorialNavigator : public testkit::StubNavigator {
public:
    eng::GameObject* ShowAttendanceView(eng::GameObject* hideback, bool automatic) override {
        boards.push_back({hideback, automatic});
        // A non-null result makes CheckAttendance report the board as opened; the lobby object
        // passed in serves for that.
        return hideback;
    }
    bool ISTUTORIALING() const override { return tutoring; }
    struct Board {
        eng::GameObject* hideback;
        bool automatic;
    };
    std::vector<Board> boards;
    // Set by a test to simulate an overlay in progress.
    bool tutoring = false;
};

// Builds a lobby with its controller, an inactive check object and a fixed clock. Tests set stored
// values and user data, then call Run to go through one complete activation.
class csCheckTutorialTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        nav.lobby = lobby;
        hub = lobby->AddComponent<csMainLobby>();
        // Fixes the tutorial key to "77_TUTORIALINDEX", which Stored and the first test spell out.
        um->m_iUserindex = 77;
        check = eng::GameObject::Create("TutorialCheck");
        // Deactivated before the component is added, so OnEnable doesn't fire until Run activates
        // the object.
        check->SetActive(false);
        check->AddComponent<csCheckTutorial>();
        Store().m_Popupcodes.AddText("csCheckTutorial1-1", "Pass ends in {0} days");
        Store().m_Popupcodes.AddText("csCheckTutorial1-2", "Striker pass ends in {0} days");
        eng::Resources::RegisterTemplate(csMainLobby::kMarketplanetTemplate, [](eng::GameObject* parent) {
            csTreeBuilder b = csTreeBuilder::Root(parent, "Marketplanet");
            b.Add<csCheckTutorialMarket>();
            return b.obj();
        });
        // Noon on the last day of the year; the days-left figures in the tests count from this
        // unless they move the clock.
        Now(20261231120000);
    }
    void TearDown() override {
        // The clock is global, so a fixed time left in place would leak into later tests.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // The digits must form a valid date, because the optional is dereferenced unchecked.
    static void Now(int64_t digits) { eng::Clock::SetForTests(*eng::DateTime::FromDigits(digits)); }
    // Activates the check and lets it run; it must be done by then.
    void Run() {
        check->SetActive(true);
        // The coroutine waits one frame before checking, so a single step might not finish it.
        stepper.Step(2);
        EXPECT_FALSE(check->activeSelf()) << "the check goes inactive once done";
    }
    void Stored(int32_t step) { eng::PlayerPrefs::SetInt("77_TUTORIALINDEX", step); }
    std::vector<std::string> Reminders() {
        // Returns the popups and clears them, so each table row sees just its own reminders.
        std::vector<std::string> out = Popups();
        ClearPopups();
        return out;
    }

    csCheckTutorialNavigator nav;
    csMainLobby* hub = nullptr;
    eng::GameObject* check = nullptr;
};

TEST_F(csCheckTutorialTest, OnlyTheLobbysOwnStepsStartThere) {
    struct Case {
        int32_t stored;  // -1: never written
        int32_t started;
    };
    // The rows mix listed steps with near neighbours such as 30002 and 50005, a negated step, zero
    // and a missing key, which falls back to 10000.
    const std::vector<Case> cases = {
        {-1, 0},    {10012, 0},     {30001, 30001}, {30002, 0},   {40001, 40001}, {50001, 50001},
        {50005, 0}, {50012, 50012}, {60001, 60001}, {60008, 0},   {70001, 70001}, {70004, 0},
        {70008, 0}, {80001, 80001}, {80005, 0},     {1000000, 0}, {0, 0},         {-30001, 0},
    };
    for (const Case& c : cases) {
        // Prefs persist between rows, so the key is removed first; otherwise the -1 row would
        // depend on what was stored before it.
        eng::PlayerPrefs::DeleteKey("77_TUTORIALINDEX");
        if (c.stored != -1) Stored(c.stored);
        nav.tutorials.clear();
        Run();
        EXPECT_EQ(nav.tutorials, c.started ? std::vector<int32_t>{c.started} : std::vector<int32_t>{})
            << c.stored;
    }
}

TEST_F(csCheckTutorialTest, AStepWaitsForTheLobbyItsMissionAndNoAdvert) {
    Stored(50012);
    // Makes step 50012 depend on mission 4, so a last mission of 3 holds it back and 4 lets it
    // start.
    Store().m_hashTutorialtextCsvs[50012] = uitest::Row({{"ISMISSIONRESULT", "4"}});
    struct Case {
        const char* name;
        bool lobbyShown;
        bool advert;
        int32_t lastmission;
        bool started;
    };
    eng::GameObject* advert = eng::GameObject::CreateUI("Adverpopup", canvas);
    // Rows two to four share a cleared mission and differ in one condition each, so a failure
    // points to the advert or the hidden lobby.
    const std::vector<Case> cases = {
        {"mission 4 not cleared", true, false, 3, false},
        {"mission 4 cleared", true, false, 4, true},
        {"advert popup open", true, true, 4, false},
        {"lobby hidden", false, false, 4, false},
    };
    for (const Case& c : cases) {
        um->m_iMylastmission = {c.lastmission, 0, 0};
        hub->m_Adverpopup = c.advert ? advert : nullptr;
        // Hiding the lobby makes the controller count as absent although its component still
        // exists.
        lobby->SetActive(c.lobbyShown);
        nav.tutorials.clear();
        Run();
        EXPECT_EQ(nav.tutorials.size(), c.started ? 1u : 0u) << c.name;
    }
}

TEST_F(csCheckTutorialTest, TheBoardOfADayNotShownYetOpensByItself) {
    struct Case {
        const char* name;
        int32_t shownfor;  // the board's stored date; -1 never shown
        int32_t today;
        int32_t stored;  // the tutorial step
        bool tutoring;
        bool opens;
    };
    // The stored step 1000000 is no lobby step, so those rows get past the tutorial check. The
    // 50001 row starts a tutorial, and that alone keeps the board closed.
    const std::vector<Case> cases = {
        {"never shown", -1, 20261231, 1000000, false, true},
        {"shown yesterday", 20261230, 20261231, 1000000, false, true},
        {"shown today", 20261231, 20261231, 1000000, false, false},
        {"no date from the server", -1, 0, 1000000, false, false},
        {"a lobby step starts instead", -1, 20261231, 50001, false, false},
        {"an overlay is up", -1, 20261231, 1000000, true, false},
    };
    for (const Case& c : cases) {
        eng::PlayerPrefs::DeleteKey("ATTENDANCEDATE");
        // The navigator here records the call but doesn't store the date, so each row sets up the
        // "already shown" state itself.
        if (c.shownfor != -1) eng::PlayerPrefs::SetInt("ATTENDANCEDATE", c.shownfor);
        um->m_iAttendancedate = c.today;
        Stored(c.stored);
        nav.tutoring = c.tutoring;
        nav.boards.clear();
        Run();
        // An assertion rather than an expectation, since the lines below index the first board.
        ASSERT_EQ(nav.boards.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            EXPECT_EQ(nav.boards[0].hideback, lobby) << c.name;
            EXPECT_TRUE(nav.boards[0].automatic) << c.name;
        }
    }
}

TEST_F(csCheckTutorialTest, APassIsRemindedOfOnItsLastSevenDaysOncePerDaysLeft) {
    Stored(1000000);
    um->m_bPremiummonthly = true;
    um->m_lPremiumstarttime = 20261201120000;
    struct Case {
        int64_t now;
        std::vector<std::string> shown;
    };
    // The rows run in order and share prefs. The pass starts on 1 December at noon, so the count
    // changes at noon, not midnight: one second before noon on the 24th 8 days are left, at noon
    // 7. The 18:00 row is silent because the 7-day key is already set. Late on the 30th, 29 whole
    // days are gone and 1 is left; at noon on the 31st none are.
    const std::vector<Case> cases = {
        {20261224115959, {}},  // 22 whole days gone: 8 left
        {20261224120000, {"Pass ends in 7 days"}},
        {20261224180000, {}},  // still 7: reminded already
        {20261225120000, {"Pass ends in 6 days"}},
        {20261230235959, {"Pass ends in 1 days"}},
        {20261231120000, {}},  // over
    };
    for (const Case& c : cases) {
        Now(c.now);
        Run();
        std::vector<std::string> expected;
        // The expected text goes through the same message conversion as the popup, so the
        // comparison doesn't depend on its format.
        for (const std::string& s : c.shown) expected.push_back(csMessagePopup::GetEngmessage(s));
        EXPECT_EQ(Reminders(), expected) << c.now;
    }
    // Checks the stored keys directly: one for each reminder shown, and none for 8 days, which
    // lies outside the reminder range.
    for (int32_t left : {7, 6, 1})
        EXPECT_EQ(eng::PlayerPrefs::GetInt("20261201120000_" + std::to_string(left), 0), 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("20261201120000_8"));
}

TEST_F(csCheckTutorialTest, EachPassHasItsOwnKeyTextAndFlag) {
    Stored(1000000);
    Now(20261231120000);
    struct Case {
        const char* name;
        bool monthly, striker;
        int64_t start;
        std::vector<std::string> shown;
        const char* key;
    };
    // From 6 December noon to 31 December noon is 25 days, leaving 5; from the 7th it is 24,
    // leaving 6. The 8th would leave 7 and be due, so that row shows that the active flags matter.
    // Month 13 in the last row is no date, and both passes stay silent.
    const std::vector<Case> cases = {
        {"monthly", true, false, 20261206120000, {"Pass ends in 5 days"}, "20261206120000_5"},
        {"striker",
         false,
         true,
         20261207120000,
         {"Striker pass ends in 6 days"},
         "STRIKERPREMIUM20261207120000_6"},
        {"neither running", false, false, 20261208120000, {}, nullptr},
        {"no date", true, true, 20261399120000, {}, nullptr},
    };
    for (const Case& c : cases) {
        um->m_bPremiummonthly = c.monthly;
        um->m_lPremiumstarttime = c.start;
        // Both passes get the same start, so a mix-up of their flags would show up as the wrong
        // text or key prefix.
        um->m_bStrikerPremiummonthly = c.striker;
        um->m_lStrikerPremiumstarttime = c.start;
        Run();
        std::vector<std::string> expected;
        for (const std::string& s : c.shown) expected.push_back(csMessagePopup::GetEngmessage(s));
        EXPECT_EQ(Reminders(), expected) << c.name;
        if (c.key) {
            EXPECT_TRUE(eng::PlayerPrefs::HasKey(c.key)) << c.name;
        }
    }
}

TEST_F(csCheckTutorialTest, YesToAReminderOpensTheMarketOnItsMonthlyTab) {
    Stored(1000000);
    um->m_iAttendancedate = 20261231;
    um->m_bPremiummonthly = true;
    um->m_lPremiumstarttime = 20261228120000;  // 3 days gone: 27 left, nothing
    Run();
    EXPECT_TRUE(Popups().empty());
    // 26 days before the fixed clock, so 4 days are left and the reminder is due.
    um->m_lPremiumstarttime = 20261205120000;
    // Marks today's board as shown, so the second run has just the reminder to bring up.
    eng::PlayerPrefs::SetInt("ATTENDANCEDATE", 20261231);
    Run();
    ASSERT_EQ(Popups().size(), 1u);
    // Answering yes runs the question's callback, which opens the market through the lobby
    // controller.
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(hub->m_Marketplanet);
    EXPECT_TRUE(hub->m_Marketplanet->activeSelf());
    // The single recorded position 5 is kMarketMonthly, and it also shows that the market was set
    // up once.
    EXPECT_EQ(hub->m_Marketplanet->GetComponent<csCheckTutorialMarket>()->positions, std::vector<int32_t>{5});
}

}  // namespace
