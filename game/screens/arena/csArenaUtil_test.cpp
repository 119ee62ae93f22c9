// The arena's shared rules: streak bonuses, ticket and season times on the UTC clock, number
// texts, ordinals and grade names.
#include "game/screens/arena/csArenaUtil.h"

#include <gtest/gtest.h>

#include "engine/util/Clock.h"
#include "game/data/jsGamesettings.h"
#include "game/protocol/zgsPvpinfo.h"
#include "testkit/UiTest.h"

namespace {

class ArenaUtil : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Store();
    }
    void TearDown() override {
        eng::Clock::Reset();
        UiTest::TearDown();
    }
    static void At(int64_t digits) { eng::Clock::SetForTests(*eng::DateTime::FromDigits(digits)); }
};

TEST_F(ArenaUtil, StreakBonusCountsTheStepsFromTheStartUpToTheSpan) {
    struct Case {
        const char* range;
        int32_t perstep, streak;
        int32_t bonus;  // -1: no panel
    };
    for (const Case c : {
             Case{"3,5", 10, 3, 10},   // a streak of 2: the next win makes 3
             Case{"3,5", 10, 10, 50},  // capped at 3 + 5 - 1 = 7: five steps
             Case{"3,5", 10, 2, -1},   // below the start
             Case{"3,5", 7, 3, 7},     // a losing streak of -3: one step
             Case{"3,2", 5, 4, 10},    // -4 with 3,2: steps 3 and 4
             Case{"3,0", 10, 5, 0},    // a span of 0 earns nothing
             Case{"3", 10, 5, -1},     // no comma
             Case{"x,2", 10, 5, -1},
         }) {
        const auto bonus = arena::StreakBonus(c.range, c.perstep, c.streak);
        if (c.bonus < 0) {
            EXPECT_FALSE(bonus) << c.range << " " << c.streak;
        } else {
            ASSERT_TRUE(bonus) << c.range << " " << c.streak;
            EXPECT_EQ(*bonus, c.bonus) << c.range << " " << c.streak;
        }
    }
}

TEST_F(ArenaUtil, NumberTextsOrdinalsAndGradeNames) {
    EXPECT_EQ(arena::PointText(0), "0 PT");
    EXPECT_EQ(arena::PointText(-5), "0 PT");
    EXPECT_EQ(arena::PointText(1234567), "1,234,567 PT");
    EXPECT_EQ(arena::Hms(90061 % 86400), "01:01:01");
    EXPECT_EQ(arena::Hms(0), "00:00:00");
    EXPECT_EQ(arena::TicketCountText(3, 5), "3<color=#888888> / 5</color>");
    for (const auto& [rank, ending] : std::initializer_list<std::pair<int32_t, const char*>>{
             {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {21, "th"}, {0, "th"}})
        EXPECT_EQ(arena::Ordinal(rank), ending) << rank;
    // Indexes from a broken row give the empty name instead of reading past the lists.
    EXPECT_EQ(arena::SeriesName(9), "SSS");
    EXPECT_EQ(arena::TierName(11), "CELESTIAL");
    for (const int32_t bad : {0, -1, 12, 1000}) EXPECT_EQ(arena::TierName(bad), "") << bad;
    for (const int32_t bad : {0, -1, 10}) EXPECT_EQ(arena::SeriesName(bad), "") << bad;
}

TEST_F(ArenaUtil, TicketTimesNearMidnightAndAMissingStamp) {
    jsPvpinfo info;
    info.PVP1ON1TICKETMAX = 5;
    info.PVP1ON1TICKETTIME = 600;
    info.PVP3ON3TICKETMAX = 3;
    ZGS_RESET_PVPENEMYIES_SUCC_U t;
    t.PVP1ON1TICKETCOUNT = 2;
    t.PVP3ON3TICKETCOUNT = 1;
    At(20250101235958);
    EXPECT_EQ(arena::Ticket3on3Seconds(t, info), 2);
    t.PVP1ON1CHARGETIME = 20250101235000;  // 598 s ago
    EXPECT_EQ(arena::SoloTicketSeconds(t, info), 2);
    // No stamp yet (0 or less) or one that is no date counts as no wait, not as an error.
    for (const int64_t stamp : {int64_t{0}, int64_t{-1}, int64_t{20251399000000}}) {
        t.PVP1ON1CHARGETIME = stamp;
        EXPECT_EQ(arena::SoloTicketSeconds(t, info), 0) << stamp;
    }
    t.PVP1ON1TICKETCOUNT = 5;
    t.PVP3ON3TICKETCOUNT = 3;
    t.PVP1ON1CHARGETIME = 20250101235000;
    EXPECT_EQ(arena::SoloTicketSeconds(t, info), 0);
    EXPECT_EQ(arena::Ticket3on3Seconds(t, info), 0);
}

TEST_F(ArenaUtil, SeasonEndsAtTheMidnightAfterItsLastDay) {
    At(20250110225859);
    EXPECT_EQ(arena::SeasonSeconds(20250111), 90061);  // 1 day and 01:01:01
    EXPECT_EQ(arena::SeasonSeconds(20250110), 3661);
    EXPECT_EQ(arena::SeasonSeconds(20250109), 0);  // passed
    EXPECT_EQ(arena::SeasonSeconds(0), 0);         // no date
    EXPECT_EQ(arena::NowDigits(), 20250110225859);
}

}  // namespace
