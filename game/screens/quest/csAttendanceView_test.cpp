/*
 * Tests the attendance board through the real template, with scripted server replies in place of a
 * server. The fixture installs two small table rows, Open puts a week's state into the user
 * manager and shows the board, and the helpers turn a cell's marks into words that the tests
 * compare. The cases cover labels, stamps and claimable rewards, the once-per-date animation, a
 * successful claim, and replies that must leave everything as it was. The stored attendance date
 * outlives a board within a test, so the order of openings matters.
 */
#include "game/screens/quest/csAttendanceView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/ui/Look.h"
#include "game/protocol/zgsAttendance.h"
#include "game/screens/quest/QuestTest.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using questtest::QuestScreenTest;

class csAttendanceViewTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // Only items 201 and 301 get a row here; rewards 302 to 304 name items that this fixture
        // does not add.
        AddItem(201, "Item/201");
        AddItem(301, "Item/301");
        auto rows = std::make_shared<jsAttendanceArray>();
        jsAttendance general;
        // Day d gives 10 times d, so a count on the board tells which pair was read: "40" can only
        // come from day 4.
        general.DAILYREWARDS = std::vector<std::string>{"201", "10",  "201", "20",  "201", "30",  "201",
                                                        "40",  "201", "50",  "201", "60",  "201", "70"};
        general.CUMULREWARDS = std::vector<std::string>{"301", "1", "302", "2", "303", "3", "304", "4"};
        jsAttendance back;
        back.DAILYREWARDS = std::vector<std::string>{"201", "99"};  // short: the rest shows nothing
        back.CUMULREWARDS = std::vector<std::string>{};
        rows->GENERALUSER = general;
        rows->LONGTIMENOSEE = back;
        Store().m_Attendances = rows;
        Store().m_Popupcodes.AddText("csAttendanceView1-1", "Attendance reward");
    }
    // The state is written to the user manager first because ShowAttendanceView is handed no days
    // or rewards. The default date is the same for each call, so a second opening in one test
    // counts as the same day unless a date is passed. Returns null when no board was shown.
    csAttendanceView* Open(std::array<uint8_t, 7> dailys, std::array<uint8_t, 4> cumuls,
                           int32_t date = 20240105, bool back = false) {
        um->m_iAttendancedate = date;
        um->m_bytRecveddailys = dailys;
        um->m_bytRecvedcumuls = cumuls;
        um->m_bLongtimenosee = back;
        eng::GameObject* obj = ShowAttendanceView(lobby, false);
        return obj != nullptr ? obj->GetComponent<csAttendanceView>() : nullptr;
    }
    // Days count from 1 here while the cells count from 0. An empty string means that neither mark
    // is shown, as for days after the latest stamp.
    static std::string DayState(const csAttendanceView* v, int day) {
        const eng::GameObject* cell = v->m_tfDailyrewarditems->GetChild(day - 1);
        if (questui::ChildShown(cell, "recved")) return "stamp";
        if (questui::ChildShown(cell, "skiped")) return "skipped";
        return "";
    }
    static std::string CumulState(const csAttendanceView* v, int k) {
        const eng::GameObject* cell = v->m_tfCumulrewarditems->GetChild(k);
        if (questui::ChildShown(cell, "recved")) return "claimed";
        if (questui::ChildShown(cell, "curpoint")) return "claimable";
        return "";
    }
    // The words the look draws for a cell's marks (no art ships: a mark says what it is).
    static std::string Drawn(const eng::GameObject* cell) {
        // The words of all placed marks are joined, so two marks drawn at once give a string that
        // matches no expected word and the test fails.
        std::string words;
        for (const char* mark : {"recved", "skiped", "curpoint"})
            if (const eng::GameObject* m = cell->FindChild(mark); m && eng::Look::Placed(*m))
                words += std::string(eng::Look::WordsOf(*m).text);
        return words;
    }
    // The view plays the animation on the first child of "recved"; this path expects that child to
    // be named Stamp in the template.
    static bool Animated(const csAttendanceView* v, int day) {
        const eng::GameObject* stamp = v->m_tfDailyrewarditems->GetChild(day - 1)->FindChild("recved/Stamp");
        return stamp->GetComponent<eng::Animation>()->IsPlaying(csAttendanceView::kStampAnimation);
    }
};

// Each day of the board says which day it is and how many of its item it gives.
TEST_F(csAttendanceViewTest, EachDaySaysItsDayAndItsCount) {
    // One stamp is enough: the day names and counts must be right on stamped and blank days alike.
    csAttendanceView* v = Open({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0});
    ASSERT_NE(v, nullptr);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const eng::GameObject* cell = v->m_tfDailyrewarditems->GetChild(day - 1);
        EXPECT_EQ(Label(cell, "Dayname"), "Day " + std::to_string(day));
        EXPECT_EQ(Label(cell, "itemicon/Count/Text"), std::to_string(day * 10));
    }
}

TEST_F(csAttendanceViewTest, StampsAndClaimableCumulativeRewards) {
    // The first two cases have 3 stamps, which reach rewards 0 and 1, and the second shows that a
    // claimed reward loses its claimable mark. No stamps and a single stamp reach nothing, while
    // seven stamps reach all four rewards.
    struct Case {
        std::array<uint8_t, 7> dailys;
        std::array<uint8_t, 4> cumuls;
        std::vector<std::string> days;   // days 1..7
        std::vector<std::string> cumul;  // rewards 0..3
    } const cases[] = {
        {{1, 1, 0, 1, 0, 0, 0},
         {0, 0, 0, 0},
         {"stamp", "stamp", "skipped", "stamp", "", "", ""},
         {"claimable", "claimable", "", ""}},
        {{1, 1, 0, 1, 0, 0, 0},
         {1, 0, 0, 0},
         {"stamp", "stamp", "skipped", "stamp", "", "", ""},
         {"claimed", "claimable", "", ""}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {"", "", "", "", "", "", ""}, {"", "", "", ""}},
        {{1, 1, 1, 1, 1, 1, 1},
         {1, 1, 0, 0},
         {"stamp", "stamp", "stamp", "stamp", "stamp", "stamp", "stamp"},
         {"claimed", "claimed", "claimable", "claimable"}},
        {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {"stamp", "", "", "", "", "", ""}, {"", "", "", ""}},
    };
    // Looked up with at(), which throws on a state that has no entry, so a mistyped state in the
    // cases cannot pass as blank.
    const std::map<std::string, std::string> words = {{"stamp", "Received"},
                                                      {"skipped", "Missed"},
                                                      {"claimed", "Received"},
                                                      {"claimable", "Ready to claim"},
                                                      {"", ""}};
    for (const Case& c : cases) {
        csAttendanceView* v = Open(c.dailys, c.cumuls);
        ASSERT_NE(v, nullptr);
        eng::Look::Flush();
        // Each cell is checked twice: DayState reads which marks are switched on, Drawn reads the
        // words that the look drew for them.
        for (int d = 1; d <= 7; ++d) {
            const std::string& state = c.days[static_cast<size_t>(d - 1)];
            EXPECT_EQ(DayState(v, d), state) << "day " << d;
            EXPECT_EQ(Drawn(v->m_tfDailyrewarditems->GetChild(d - 1)), words.at(state)) << "day " << d;
        }
        for (int k = 0; k < 4; ++k) {
            const std::string& state = c.cumul[static_cast<size_t>(k)];
            EXPECT_EQ(CumulState(v, k), state) << "reward " << k;
            EXPECT_EQ(Drawn(v->m_tfCumulrewarditems->GetChild(k)), words.at(state)) << "reward " << k;
        }
        // The board is closed and a frame stepped, so the next case starts without the old board.
        v->OnClickedExit();
        stepper.Step(1);
    }
}

TEST_F(csAttendanceViewTest, CellsShowTheirRewardsAndTheStampAnimatesOncePerDate) {
    csAttendanceView* v = Open({1, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(Label(v->m_tfDailyrewarditems->GetChild(3), "itemicon/Count/Text"), "40");
    EXPECT_EQ(Label(v->m_tfCumulrewarditems->GetChild(2), "itemicon/Count/Text"), "3");
    // Day 4 is the latest stamp and the date is new, so it animates; day 2 is stamped as well but
    // is not the latest.
    EXPECT_TRUE(Animated(v, 4));
    EXPECT_FALSE(Animated(v, 2));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ATTENDANCEDATE", 0), 20240105);
    v->OnClickedExit();
    stepper.Step(1);
    v = Open({1, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0});  // the same date again
    // The first opening stored 20240105, so the same date now shows the stamp at rest.
    EXPECT_FALSE(Animated(v, 4));
    v->OnClickedExit();
    stepper.Step(1);
    // A returning player's short row: the missing pairs show 0, nothing breaks.
    v = Open({0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0}, 20240106, true);
    EXPECT_EQ(Label(v->m_tfDailyrewarditems->GetChild(0), "itemicon/Count/Text"), "99");
    // The returning player's row holds one pair. Day 6 would need entries 10 and 11 of a two-entry
    // list, so it shows 0, yet its stamp still animates because the date moved on to 20240106.
    EXPECT_EQ(Label(v->m_tfDailyrewarditems->GetChild(5), "itemicon/Count/Text"), "0");
    EXPECT_TRUE(Animated(v, 6));
}

TEST_F(csAttendanceViewTest, ClaimGoesToTheMailbox) {
    // Starts at 4 rather than 0, so the 5 expected below proves an increase by one and not a fixed
    // value.
    um->m_iNewmailcount = 4;
    csAttendanceView* v = Open({1, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0});
    Script(
        ZGSProtocol::ZGS_RECV_CUMULATTENDANCE,
        {testkit::Reply(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_SUCC_U, ZGS_RECV_CUMULATTENDANCE_SUCC_U{1})});
    // Three stamped days make reward 1 claimable. The scripted reply names index 1 too, and the
    // cell that changes is the one the reply names.
    ASSERT_TRUE(Press(v, "Cumul/Cumul1"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE));
    EXPECT_EQ(um->m_iNewmailcount, 5);
    EXPECT_EQ(um->m_bytRecvedcumuls[1], 1);
    EXPECT_EQ(CumulState(v, 1), "claimed");
    EXPECT_EQ(CumulState(v, 0), "claimable");
    // The whole list is compared, so the order counts and any further redraw of the hub would fail
    // the test.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"RefreshMail", "RefreshAttendance"}));
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    // Decodes the payload that was really sent, which checks the request itself apart from the
    // reply.
    const auto sent =
        testkit::Asked<ZGS_RECV_CUMULATTENDANCE>(Sent(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE)[0].m_arrPayload);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->m_iCumulindex, 1);
}

TEST_F(csAttendanceViewTest, RefusalsAndBadIndexesChangeNothing) {
    csAttendanceView* v = Open({1, 1, 0, 1, 0, 0, 0}, {0, 0, 0, 0});
    // Three refusals with results 2, 1 and an unlisted 9, then a success reply whose index 7 lies
    // outside 0 to 3 and must end in the common failure text.
    struct Case {
        PacketEntry reply;
        const char* text;
    } const cases[] = {
        {testkit::Reply(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_FAIL_U, ZGS_RECV_CUMULATTENDANCE_FAIL_U{2}),
         csAttendanceView::kAlreadyText},
        {testkit::Reply(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_FAIL_U, ZGS_RECV_CUMULATTENDANCE_FAIL_U{1}),
         csAttendanceView::kExpiredText},
        {testkit::Reply(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_FAIL_U, ZGS_RECV_CUMULATTENDANCE_FAIL_U{9}),
         csRequestTask::kFailText},
        {testkit::Reply(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_SUCC_U, ZGS_RECV_CUMULATTENDANCE_SUCC_U{7}),
         csRequestTask::kFailText},
    };
    // The board stays open over all cases, so the count given to Settle goes up by one with each
    // press.
    size_t n = 0;
    for (const Case& c : cases) {
        // Old popups are cleared so that the comparison below sees exactly the one message of this
        // case.
        ClearPopups();
        Script(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE, {c.reply});
        ASSERT_TRUE(Press(v, "Cumul/Cumul0"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE, ++n));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
        // The reward must stay claimable after each failure, which also lets the next case press
        // the same button again.
        EXPECT_EQ(CumulState(v, 0), "claimable");
        EXPECT_EQ(um->m_iNewmailcount, 0);
        EXPECT_EQ(um->m_bytRecvedcumuls, (std::array<uint8_t, 4>{}));
    }
}

}  // namespace
