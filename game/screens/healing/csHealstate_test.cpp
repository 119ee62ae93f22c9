// The healing rules: a bed's time, gauge, percent and hearts by elapsed time, the research and
// premium shortenings, and the stamps that count no time.
#include "game/screens/healing/csHealstate.h"

#include <gtest/gtest.h>

#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

// One row of the table: the five arguments of Heal, then the four State fields expected back. The
// name labels a failure.
struct HealCase {
    const char* name;
    int32_t fatigue;
    int64_t elapsed;
    int32_t heal, heart, max;
    const char* time;
    float gauge;
    int32_t percent;
    int64_t hearts;
};

TEST(csHealstateRules, StateByElapsedTime) {
    // The first row needs 60 x (100 - 40) = 3600 seconds; after 600 of them 3000 remain, which is
    // 50 minutes, the gauge is 0.4 + 600 / 6000, and 600 / 300 gives 2 hearts. The row past the
    // end stops at 3600 / 300 = 12 hearts however long the bed was held. 6000 x 100 seconds is 166
    // hours 40 minutes, so hours must not wrap at a day.
    const HealCase cases[] = {
        {"ten minutes in", 40, 600, 60, 300, 100, "00:50:00", 0.5f, 50, 2},
        {"full on entry", 100, 0, 60, 300, 100, "00:00:00", 1.f, 100, 0},
        {"past the end counts hearts to full", 40, 100000, 60, 300, 100, "00:00:00", 1.f, 100, 12},
        {"hours beyond two digits", 0, 0, 6000, 300, 100, "166:40:00", 0.f, 0, 0},
        {"negative elapsed counts nothing", 40, -50, 60, 300, 100, "01:00:00", 0.4f, 40, 0},
        {"no heal time", 40, 600, 0, 300, 100, "00:00:00", 0.f, 0, 0},
        {"no heart time", 40, 600, 60, 0, 100, "00:50:00", 0.5f, 50, 0},
        {"no full mental", 40, 600, 60, 300, 0, "00:00:00", 0.f, 0, 0},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        const csHealstate::State s = csHealstate::Heal(c.fatigue, c.elapsed, c.heal, c.heart, c.max);
        EXPECT_EQ(s.time, c.time);
        EXPECT_FLOAT_EQ(s.gauge, c.gauge);
        EXPECT_EQ(s.percent, c.percent);
        EXPECT_EQ(s.hearts, c.hearts);
    }
}

TEST(csHealstateRules, MentalNowAndStopPercent) {
    // 1800 seconds at 60 a point add 30 to the starting 40.
    EXPECT_FLOAT_EQ(csHealstate::MentalNow(40, 1800, 60), 70.f);
    EXPECT_FLOAT_EQ(csHealstate::MentalNow(40, 3600, 60), 100.f);
    EXPECT_FLOAT_EQ(csHealstate::MentalNow(40, 3600, 0), 40.f);
}

TEST(csHealstateRules, ElapsedFromTheStamp) {
    const eng::DateTime now = *eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    // From 11:50:00 to 12:00:00 is ten minutes.
    EXPECT_EQ(csHealstate::Elapsed(20260301115000, now), 600);
    EXPECT_EQ(csHealstate::Elapsed(20260301120100, now), 0);  // ahead of the clock
    EXPECT_EQ(csHealstate::Elapsed(20261399000000, now), 0);  // no date
    EXPECT_EQ(csHealstate::Elapsed(0, now), 0);
}

TEST(csHealstateRules, CountAndRateTexts) {
    EXPECT_EQ(csHealstate::CountText(0), "0");
    EXPECT_EQ(csHealstate::CountText(-3), "0");
    EXPECT_EQ(csHealstate::CountText(1234), "1,234");
    EXPECT_EQ(csHealstate::HeartRateText(600), "+1 / <size=24>10min</size>");
    // Minutes are cut to whole ones, so 90 seconds reads as 1.
    EXPECT_EQ(csHealstate::HeartRateText(90), "+1 / <size=24>1min</size>");
}

// Gives the table readers a small known set: 60 seconds a point, 600 a heart, a premium of 20
// percent and three research levels.
class csHealstateTables : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        db = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        auto services = std::make_shared<jsServiceArray>();
        services->HEALING = jsHealing{};
        services->HEALING->HEALTIME = 60;
        services->HEALING->HEARTTIME = 600;
        services->PREMIUMMONTHLYPAYMENT = jsPremiummonthly{};
        services->PREMIUMMONTHLYPAYMENT->SERVICEHEARTTIME = 20;
        db->m_Services = services;
        // Thirteen entries, because the research is read at index 12; a shorter list would leave
        // the heal time unshortened.
        auto users = std::make_shared<jsUsersArray>();
        users->ABILITYINFO = std::vector<jsAbilityinfo>(13);
        (*users->ABILITYINFO)[12].DATAS = std::vector<float>{25.f, 50.f, 75.f};
        db->m_Userinfos = users;
    }
    csJsondatas* db = nullptr;
};

TEST_F(csHealstateTables, ResearchShortensHealTimeOnlyForAListedLevel) {
    // Level 3 takes 75 percent, 45 seconds, off 60. Digit 0 lies below the first level, and digit
    // 9 asks for entry 8 of a row that holds three.
    const struct {
        const char16_t* levels;
        int32_t seconds;
    } cases[] = {
        {u"0000000000001", 45},  // 25 percent of 60
        {u"0000000000003", 15},
        {u"0000000000000", 60},
        {u"0000000000009", 60},  // beyond the research row's levels
        {u"000000000000", 60},   // too short to hold the research
        {u"", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::u16string_view(c.levels).size());
        EXPECT_EQ(csHealstate::HealSeconds(*db, c.levels), c.seconds);
    }
}

TEST_F(csHealstateTables, PremiumShortensHeartTime) {
    EXPECT_EQ(csHealstate::HeartSeconds(*db, false), 600);
    // 20 percent of 600 is 120, leaving 480 seconds, or the 8 minutes in the rate text.
    EXPECT_EQ(csHealstate::HeartSeconds(*db, true), 480);
    EXPECT_EQ(csHealstate::HeartRateText(csHealstate::HeartSeconds(*db, true)), "+1 / <size=24>8min</size>");
}

}  // namespace
