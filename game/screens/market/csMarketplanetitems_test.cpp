/*
 * Fills cards made from the real prefabs with small hand-made rows and states, then checks labels
 * and marks. Expected times rest on a clock standing at noon on 10 March 2026. Two kinds of time
 * are moved separately: eng::Clock::Advance changes what the cards measure against, and the
 * stepper lets their coroutine waits run out, so a countdown test needs both.
 */
#include "game/screens/market/csMarketplanetitems.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/market/MarketTest.h"
#include "game/ui/csIcon.h"

namespace {

using markettest::State;
using uitest::Row;

class MarketplanetitemCard : public markettest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        UseQuarterSteps();
    }
    csMarketplanetitemBig* Big() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Marketplanet/ItemBig");
        return eng::Instantiate(tmpl, canvas)->GetComponent<csMarketplanetitemBig>();
    }
    csMarketplanetitemSmall* Small() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Marketplanet/ItemSmall");
        return eng::Instantiate(tmpl, canvas)->GetComponent<csMarketplanetitemSmall>();
    }
    // Reads the text below the object that the card switches on when a limit applies.
    static std::string Limit(const csMarketplanetitemBig* c) { return Label(c, "Onetime/Text"); }
};

// Covers both limit kinds, spent and unspent. The second case has 5 purchases against a limit of
// 3, so the amount left must stop at 0.
TEST_F(MarketplanetitemCard, LimitLabelsAndSoldout) {
    struct Case {
        const char* account;
        const char* timelimit;
        const char* buylimit;
        int32_t bought;
        const char* label;
        bool soldout;
    } cases[] = {
        {"3", "", "", 1, "ACCOUNT 2/3", false},
        {"3", "", "", 5, "ACCOUNT 0/3", true},
        {"", "1", "2", 1, "DAILY 1/2", false},
        {"", "2", "1", 0, "WEEKLY 1/1", false},
        {"", "3", "4", 4, "MONTHLY 0/4", true},
        {"", "", "", 9, "", false},  // no limit: the label stays hidden
    };
    for (const Case& c : cases) {
        // A new card for each case keeps marks and countdowns of the previous one out of the
        // result.
        csMarketplanetitemBig* card = Big();
        const bool soldout = card->InitMarketplanetitembig(
            nullptr, State(5, c.bought, 20260310110000),
            Row({{"ACCOUNTLIMIT", c.account}, {"TIMELIMIT", c.timelimit}, {"BUYLIMIT", c.buylimit}}), false,
            kMarketPackage);
        EXPECT_EQ(soldout, c.soldout) << c.label;
        EXPECT_EQ(Limit(card), c.label);
        EXPECT_EQ(csIcon::IsActive(card->m_objOnetime), *c.label != '\0') << c.label;
    }
}

TEST_F(MarketplanetitemCard, WeeklyLimitCountsDownAndFreesTheOffer) {
    csMarketplanetitemBig* card = Big();
    // Bought exactly two days ago.
    ASSERT_TRUE(card->InitMarketplanetitembig(nullptr, State(5, 1, 20260308120000),
                                              Row({{"TIMELIMIT", "2"}, {"BUYLIMIT", "1"}}), false,
                                              kMarketPackage));
    // A week is 604800 seconds and two days are 172800, which leaves 432000, or 5 days exactly.
    // The text is there without a step, as the coroutine writes it before its first wait.
    EXPECT_EQ(Label(card, "Remaintime"), "5 day 00:00:00");
    EXPECT_EQ(Limit(card), "WEEKLY 0/1");
    eng::Clock::Advance(1);
    stepper.RunFor(1.f);
    EXPECT_EQ(Label(card, "Remaintime"), "4 day 23:59:59");
    // Together with the second above this puts the clock one second past the end of the week.
    eng::Clock::Advance(5 * 86400);
    // Two seconds are needed: the first ends the wait already running and lets the next pass find
    // -1 seconds left, the second ends that pass's wait, after which the offer is freed.
    stepper.RunFor(2.f);
    EXPECT_FALSE(card->IsSoldout());
    EXPECT_EQ(Limit(card), "WEEKLY 1/1");
}

// Kind 7 has neither a label nor a length. The reset must give 1/1 alone, not text added to the
// earlier 0/1.
TEST_F(MarketplanetitemCard, AnUnknownPeriodKindIsWrittenAfreshOnReset) {
    csMarketplanetitemBig* card = Big();
    ASSERT_TRUE(card->InitMarketplanetitembig(nullptr, State(5, 1, 20260310110000),
                                              Row({{"TIMELIMIT", "7"}, {"BUYLIMIT", "1"}}), false,
                                              kMarketPackage));
    EXPECT_EQ(Limit(card), "0/1");
    stepper.RunFor(2.f);  // a period of 0 frees the offer at the first pass
    EXPECT_FALSE(card->IsSoldout());
    EXPECT_EQ(Limit(card), "1/1");
}

// From noon on 13 February to noon on 10 March is 25 days, so 5 of the 30 remain and the spent
// limit does not mark the card sold out. LAST7 takes the place of the monthly count.
TEST_F(MarketplanetitemCard, MonthlyPassesInTheirLastWeekCanBeBoughtAgain) {
    csMarketplanetitemBig* card = Big();
    const bool soldout =
        card->InitMarketplanetitembig(nullptr, State(127, 1, 20260213120000),
                                      Row({{"TIMELIMIT", "3"}, {"BUYLIMIT", "1"}}), false, kMarketMonthly);
    EXPECT_FALSE(soldout);
    EXPECT_TRUE(csIcon::IsActive(card->m_obj7Remain));
    EXPECT_EQ(Limit(card), "LAST7");
    EXPECT_EQ(Label(card, "Remaintime"), "5 day 00:00:00");
}

// Midnight to noon the next day is 36 hours, which leaves 27 and a half of the 29 days. Counted
// from 23:59 the text would read 28 day 11:59:00.
TEST_F(MarketplanetitemCard, ShortMonthlyCountsFromTheStartOfItsDay) {
    csMarketplanetitemBig* card = Big();
    card->InitMarketplanetitembig(nullptr, State(126, 1, 20260309235900),
                                  Row({{"TIMELIMIT", "3"}, {"BUYLIMIT", "1"}}), false, kMarketMonthly);
    // 29 days from 2026-03-09 00:00, seen at 03-10 12:00.
    EXPECT_EQ(Label(card, "Remaintime"), "27 day 12:00:00");
}

// The end date lies five days back and is still shown as a plain label. The row has no limits, so
// the card is not sold out and the tap gets as far as the check for a market.
TEST_F(MarketplanetitemCard, PriceEndDateAndTaps) {
    csMarketplanetitemBig* card = Big();
    card->InitMarketplanetitembig(nullptr, State(5),
                                  Row({{"PRICE", "0"}, {"ENDDATE", "20260305"}, {"ISCRYSTAL", "1"}}), true,
                                  kMarketPackage);
    EXPECT_EQ(Label(card, "Price"), "");
    EXPECT_TRUE(card->gameObject()->FindChild("Price")->FindChild("Crystal")->activeSelf());
    EXPECT_FALSE(card->gameObject()->FindChild("Price")->FindChild("Money")->activeSelf());
    EXPECT_EQ(Label(card, "Dday/Text"), "Until 5 Mar");
    EXPECT_TRUE(card->m_strTag->gameObject()->activeSelf());
    EXPECT_TRUE(Press(card, "Button"));  // no market: nothing happens
}

// Both slots share one row, so the difference between them comes from their states: offer 8 has
// its one purchase used, offer 9 has none.
TEST_F(MarketplanetitemCard, SmallSlotCountsHoursAndFillsTwoSlots) {
    csMarketplanetitemSmall* holder = Small();
    const csRow row = Row({{"TIMELIMIT", "3"}, {"BUYLIMIT", "1"}, {"PRICE", "1500"}});
    EXPECT_EQ(
        holder->InitMarketplanetitemsmall(nullptr, State(8, 1, 20260310115959), row, false, kMarketMoney), 1);
    EXPECT_EQ(holder->InitMarketplanetitemsmall(nullptr, State(9), row, false, kMarketMoney), 2);
    // One second has passed of 2592000, and the 2591999 left are written in hours without days.
    EXPECT_EQ(Label(holder, "Item0/Remaintime"), "719:59:59");
    EXPECT_EQ(Label(holder, "Item0/Price"), "1,500");
    EXPECT_TRUE(csIcon::IsActive(holder->m_objSoldout[0]));
    EXPECT_FALSE(csIcon::IsActive(holder->m_objSoldout[1]));
    // A new state of the second slot's item refills that slot only.
    EXPECT_TRUE(holder->Soldout(State(9, 1, 20260310120000)));
    EXPECT_TRUE(csIcon::IsActive(holder->m_objSoldout[1]));
    // Offer 10 is in neither slot, so nothing is refilled.
    EXPECT_FALSE(holder->ChangeCount(State(10)));
}

}  // namespace
