/*
 * Checks the mental item screen, reached through the hub and the striker's detail: what the grid
 * lists, when taps and auto-select stop, and what a scripted reply changes. Open owns striker 901
 * with a given mental value and waits for the grid, so items have to be owned before it runs. In
 * these tests the gauge is full at 100, item 600001 is worth 10 points and item 600002 is worth
 * 50.
 */
#include "game/screens/striker/csStrikermentalupview.h"

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/ui/csBattleshipsetting.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

class csStrikermentalupviewTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        detail = manage->m_StrikerSetting.get();
        view = detail->m_StrikermentalplusView.get();
    }
    void Open(int32_t mental) {
        const ZGS_MYSTRIKER s = Striker(901, 1, u"C", 1, 0, 0, 0, mental);
        Own(s);
        detail->gameObject()->SetActive(true);
        detail->InitStrikerSetting(s);
        detail->OnClickedMentalplus();
        ASSERT_TRUE(view->gameObject()->activeSelf());
        // The grid is filled a frame after the screen opens, so cells looked up sooner would still
        // be empty.
        stepper.Step(2);
    }
    // Searches on each call, since a refill can put an item in another cell. Null means the item
    // is not listed.
    csItem* Cell(int32_t item) const {
        for (csItem* c : view->Cells())
            if (c->ITEMINDEX == item) return c;
        return nullptr;
    }
    // Counts the pieces of one item, whereas the view's own Chosen adds up the points of the whole
    // choice.
    int32_t Chosen(int32_t item) const {
        const auto it = view->m_hashSelecteditems.find(item);
        return it != view->m_hashSelecteditems.end() ? it->second : 0;
    }
    csBattleManage* manage = nullptr;
    csStrikerSetting* detail = nullptr;
    csStrikermentalupview* view = nullptr;
};

TEST_F(csStrikermentalupviewTest, ItemsAreListedSmallestFirstAndEmptyStacksLeftOut) {
    OwnItem(600002, 2);
    OwnItem(600001, 3);
    OwnItem(600003, 0);
    OwnItem(101, 5);                                         // not a mental item
    for (int32_t i = 0; i < 6; ++i) OwnItem(600100 + i, 1);  // no table row: value 0
    Open(40);
    const auto cells = view->Cells();
    // Eight stacks are left without the empty one and item 101, and a row holds six, hence 12
    // cells. The six stacks worth 0 sort to the front, which puts 600001 at position 6 and 600002
    // at 7.
    ASSERT_EQ(cells.size(), 12u);  // a second row was added
    EXPECT_EQ(Cell(600003), nullptr);
    EXPECT_EQ(Cell(101), nullptr);
    EXPECT_EQ(cells[6]->ITEMINDEX, 600001);
    EXPECT_EQ(cells[7]->ITEMINDEX, 600002);
}

TEST_F(csStrikermentalupviewTest, TapsStopAtAFullGaugeAndTheLastMayPassIt) {
    OwnItem(600002, 5);
    Open(70);
    view->OnClickedItem(Cell(600002));  // 70 + 50: past full, allowed
    view->OnClickedItem(Cell(600002));  // refused
    EXPECT_EQ(Chosen(600002), 1);
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 1.f);
    // The gap is 100 - 70 - 50 = -20, so auto-select has nothing to add.
    view->OnClickedAutocheck();
    EXPECT_EQ(Chosen(600002), 1);
    view->OnClickedMinusitem(Cell(600002));
    EXPECT_TRUE(view->m_hashSelecteditems.empty());
    EXPECT_FLOAT_EQ(view->m_sldNextexp->value(), 0.7f);
}

TEST_F(csStrikermentalupviewTest, AutoSelectFillsWithTheSmallestItemsFirst) {
    struct Case {
        int32_t mental;
        int32_t small, large;
    } cases[] = {{40, 6, 0}, {0, 10, 0}, {100, 0, 0}};
    // A value of 40 leaves a gap of 60, met by six small items; 0 takes all ten small ones and
    // needs no large one; 100 leaves no gap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mental);
        OwnItem(600001, 10);
        OwnItem(600002, 2);
        Open(c.mental);
        view->OnClickedAutocheck();
        EXPECT_EQ(Chosen(600001), c.small);
        EXPECT_EQ(Chosen(600002), c.large);
        view->OnClickedExit();
    }
    OwnItem(600001, 2);
    Open(0);
    view->OnClickedAutocheck();  // 20 from the small ones, then 2 large for the other 80
    EXPECT_EQ(Chosen(600001), 2);
    EXPECT_EQ(Chosen(600002), 2);
}

TEST_F(csStrikermentalupviewTest, AUseAppliesTheReplyToTheStateAndTheGrid) {
    OwnItem(600001, 3);
    // Gives the hub a team screen, so that ShowMentalup can also report the striker there.
    eng::GameObject* teamobj = eng::GameObject::CreateUI("Team", canvas);
    manage->m_Battleshipsetting = teamobj->AddComponent<csBattleshipsetting>();
    Open(50);
    view->OnClickedItemuse();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("아이템을 선택하세요."));
    view->OnClickedItem(Cell(600001));
    view->OnClickedItem(Cell(600001));
    ZGS_MENTALUP_MYSTRIKER_SUCC_U ok;
    ok.m_arrList[0] = Striker(901, 1, u"C", 1, 0, 0, 0, 70);
    ok.m_iItemcount = 2;
    // These counts are what is left, not what was used: 3 held less 2 used is 1. Item 600077 is
    // not held, and the reply must not add it.
    ok.m_arrUseitems = {{600001, 1}, {600077, 4}};
    Script(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER_SUCC_U, ok)});
    view->OnClickedItemuse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iMental, 70);
    EXPECT_EQ(um->m_hashMyitems.at(600001).m_iCount, 1);
    EXPECT_FALSE(um->m_hashMyitems.contains(600077));
    EXPECT_TRUE(view->m_hashSelecteditems.empty());
    EXPECT_FLOAT_EQ(view->m_Strikerinfo->m_sldMental->value(), 0.7f);
    // The gauge follows the reply directly, but the cells change only after the refill coroutine
    // has run.
    stepper.Step(2);
    EXPECT_EQ(Cell(600001)->COUNT, 1);
}

}  // namespace
