// The full rank-up screen: the essence counter and exchange, short materials, the reply.
#include "game/screens/operator/csOperatorRankup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorRankuppopup.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/Frames.h"

namespace {

using optest::Operator;

// The rank-up of operator 3 (star 3) into S+ takes 101 x 5, its own essence 300003 x 10, 1000 gold.
class csOperatorRankupTest : public optest::OperatorScreenTest {
protected:
    // The base fixture is set up first, since the steps below change entries it must already hold,
    // such as operator 3.
    void SetUp() override {
        OperatorScreenTest::SetUp();
        jsOperatorrank splus;
        splus.RANKING = "S+";
        // The slot order matters to the tests: it gives the order of the rows, of the missing
        // items and of the plus buttons, with the essence in the middle.
        splus.NEEDITEM = jsNeedslots{jsNeeditem{101, 5}, jsNeeditem{300003, 10}, jsNeeditem{7, 1000}};
        // Replaces all rank rows of the kind with this one, so S+ is the only rank that has
        // materials.
        Store().m_hashOperators.at(3)->RANK = {splus};
        // The notices quote these names, so the expected texts below depend on them.
        for (const auto& [index, name] : std::vector<std::pair<int32_t, const char*>>{
                 {300003, "Aria essence"}, {330000, "Star 3 essence"}}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = index;
            row->NAME = name;
            row->ICON = "GameItem/essence";
            Store().m_hashIteminfo[index] = row;
        }
        // The item's name replaces {0}, which gives texts such as "Hardron short".
        Store().m_Popupcodes.AddText("csSpaceshipRankup1-1", "{0} short");
        // Exactly the 10 needed, so the essence is not short unless a test takes it away.
        Own(300003, 10);
    }
    // Kept returns the same screen on every call, so a second Open in one test fills the existing
    // screen again instead of making a new one.
    csOperatorRankup* Open(const ZGS_MYOPERATOR& record = Operator(kOwned, 3, u"C", 10)) {
        csOperatorRankup* screen = csOperatorRankup::Kept();
        EXPECT_NE(screen, nullptr);
        screen->gameObject()->SetActive(true);
        screen->InitOperatorRankup(record, nullptr);
        return screen;
    }
    // Children without a plusbtn are left out, so positions in the result are not child indexes of
    // the list.
    static std::vector<bool> Plusbuttons(const csOperatorRankup* screen) {
        std::vector<bool> out;
        const eng::GameObject* list = screen->m_tfItemlist.get();
        for (int i = 0; i < list->childCount(); ++i)
            if (const eng::GameObject* plus = list->GetChild(i)->FindChild("plusbtn"))
                out.push_back(plus->activeSelf());
        return out;
    }
};

TEST_F(csOperatorRankupTest, CounterAndPlusButtonsFollowTheEssence) {
    struct Case {
        int32_t essence;
        const char* text;
    } cases[] = {{0, "0"}, {1250, "1,250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The zero case adds no item at all, so it covers a player without any entry for 300000.
        if (c.essence > 0) Own(300000, c.essence);
        csOperatorRankup* screen = Open();
        EXPECT_EQ(Label(screen->m_objEssenceicon.get(), "tagname"), c.text);
        // The second round runs on the same screen, so three entries also show that the first
        // round's rows were removed.
        EXPECT_EQ(Plusbuttons(screen), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(screen->m_tfItemlist->GetChild(0)->name(), "TABLELEFT");
    }
}

TEST_F(csOperatorRankupTest, PlusOpensTheExchangeOnlyWithPublicEssence) {
    csOperatorRankup* screen = Open();
    // Nothing of 330000, the shared essence for star 3, is held yet, so the tap has to end in the
    // notice that names it.
    screen->OnClickedItemicon(300003);
    EXPECT_EQ(Popups(), std::vector<std::string>{"Star 3 essence을(를) 보유하고 있지 않습니다."});
    EXPECT_FALSE(screen->m_PublicEssencepopup->gameObject()->activeSelf());
    ClearPopups();
    Own(330000, 7);
    // Child 0 is TABLELEFT and child 1 the row of item 101, so child 2 is the essence row. The
    // screen is not filled again after Own, so the tap itself must see the new stock.
    ASSERT_TRUE(Press(screen->m_tfItemlist->GetChild(2), "plusbtn"));
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(screen->m_PublicEssencepopup->gameObject()->activeSelf());
}

// Item 101 is short with 1 of 5 and the essence has no entry at all. Both are listed in slot
// order, yet the notice names only 101.
TEST_F(csOperatorRankupTest, ShortMaterialsNameTheFirstAndSendNothing) {
    Own(101, 1);
    um->m_hashMyitems.erase(300003);
    csOperatorRankup* screen = Open();
    EXPECT_EQ(screen->m_arrMissingitems, (std::vector<int32_t>{101, 300003}));
    screen->OnClickedRankup();
    // Gives a wrongly started request a few frames to go out; without them the empty Sent list
    // would prove little.
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{"Hardron short"});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP).empty());
}

TEST_F(csOperatorRankupTest, SuccessShowsTheResultCopiesPositiveQuestCountsAndLogs) {
    // Every counter starts at 4, so a zero copied from the reply would show as a lost 4.
    um->m_iNewquestcount = {4, 4, 4, 4};
    csOperatorRankup* screen = Open();
    ZGS_OPERATOR_RANKUP_SUCC_U rec;
    rec.m_iOperator = kOwned;
    rec.m_arrOperators[0] = Operator(kOwned, 3, u"S+", 11);
    rec.m_lGold = 5;
    rec.m_iNewquestcount = {0, 2, 0, 0};
    // The reply has to be scripted before the button is pressed.
    Script(ZGSProtocol::ZGS_OPERATOR_RANKUP, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_SUCC_U, rec)});
    ASSERT_TRUE(Press(screen->gameObject(), "Content/Rankup"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_RANKUP));
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{4, 2, 4, 4}));
    EXPECT_EQ(hub->Count("RefreshQuest"), 1);
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"S+");
    // activeInHierarchy also needs every parent to be active, so the result can't sit below the
    // screen that closes.
    EXPECT_TRUE(screen->m_RankupResult->gameObject()->activeInHierarchy());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(devices.Analytics().Logged("OPERATORRANKUP_3_S+"));
}

TEST_F(csOperatorRankupTest, FailuresShowTheirTextAndApplyNothing) {
    // Opened once for all cases: a failure must leave the screen usable for the next try.
    csOperatorRankup* screen = Open();
    struct Case {
        const char* name;
        PacketEntry reply;
        std::string text;
    } cases[] = {
        {"code 1", testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{1}),
         csRequestTask::kFailText},
        {"code names a material",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{102}),
         "Raremetal short"},
        // Every code but 0 and 1 names a material, an unknown one without a name.
        {"a negative code",
         testkit::Reply(ZGSProtocol::ZGS_OPERATOR_RANKUP_FAIL_U, ZGS_OPERATOR_RANKUP_FAIL_U{-2}), " short"},
        {"a success that does not decode",
         PacketEntry{proto::Op(ZGSProtocol::ZGS_OPERATOR_RANKUP_SUCC_U), {1}}, csRequestTask::kFailText},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_OPERATOR_RANKUP, {c.reply});
        // Requests add up over the cases, so Settle waits for one more than were sent before this
        // press.
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_RANKUP).size();
        ASSERT_TRUE(Press(screen->gameObject(), "Content/Rankup"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_RANKUP, before + 1));
        EXPECT_EQ(Popups(), std::vector<std::string>{c.text});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_strRank, u"C");
        EXPECT_TRUE(screen->gameObject()->activeSelf());
    }
}

// The rank-up popup is the detail screen's rank-up: no button of it leads to this screen.
TEST_F(csOperatorRankupTest, TheRankupPopupHasNoWayToTheScreen) {
    // The full screen is made on first use of Kept, so an empty KEPT after Init shows that the
    // popup did not create it.
    auto* popup = Make<csOperatorRankuppopup>(csOperatorSetting::kRankuppopupPath, canvas);
    popup->Init(Operator(kOwned, 3, u"C", 10), nullptr);
    EXPECT_EQ(popup->gameObject()->FindChild("Content/Details"), nullptr);
    EXPECT_EQ(csOperatorRankup::KEPT.get(), nullptr);
}

}  // namespace
