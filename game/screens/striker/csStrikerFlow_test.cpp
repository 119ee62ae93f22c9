// One striker opened from the roster goes through lock, feeding, rank-up and awakening against
// the fake server, as a player would take it.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerAwakenView.h"
#include "game/screens/striker/csStrikerAwakenquestion.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerexpupView.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/ui/csStrikericon.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

class csStrikerFlowTest : public striketest::StrikerScreenTest {};

// Each stage leaves its result in the user state and the next one builds on it, so the order
// matters and a failed early stage makes the later checks meaningless.
TEST_F(csStrikerFlowTest, LockFeedRankUpAndAwakenFromTheRoster) {
    Own(Striker(901, 1, u"C", 9, 850));
    Own(Striker(911, 3, u"C", 1));  // food
    Own(Striker(912, 1, u"C", 1));  // a copy for the awakening
    OwnItem(101, 5);
    // The team holds its own copy of 901, so the test can see whether feeding updates it along
    // with the owned record.
    um->m_Myteams[0].m_Strikers[0] = Striker(901, 1, u"C", 9, 850);
    auto* manage = Make<csBattleManage>(strikerpaths::kHub);
    csStrikerlist* roster = manage->m_Strikerlist.get();
    csStrikerSetting* detail = manage->m_StrikerSetting.get();
    // Steps two frames before it looks at m_bRevealing, since the flag may not be raised yet right
    // after a screen opens and the wait would end too soon.
    const auto settle = [&](auto* screen) {
        stepper.Step(2);
        return StepUntil([&] { return !screen->m_bRevealing; });
    };

    manage->OnClickedStrikerlist();
    ASSERT_TRUE(settle(roster));
    csStrikericon* icon = nullptr;
    // The position in the grid depends on sorting, so the icon is found by its id.
    for (csStrikericon* i : roster->GridIcons())
        if (i->m_Mystrikerdata.m_iUniqindex == 901) icon = i;
    ASSERT_NE(icon, nullptr);
    icon->OnClickedIcon();
    ASSERT_TRUE(detail->gameObject()->activeSelf());

    // Lock.
    ZGS_LOCK_MYSTRIKER_SUCC_U locked{901, 1};
    Script(ZGSProtocol::ZGS_LOCK_MYSTRIKER, {testkit::Reply(ZGSProtocol::ZGS_LOCK_MYSTRIKER_SUCC_U, locked)});
    // Setting the toggle is the player's action here; the request follows from it, so the reply
    // has to be scripted beforehand.
    detail->m_tglNoexp->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_MYSTRIKER));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iLock, 1);

    // Feed the 1-star striker: 850 + 100 = 950, level 10.
    detail->OnClickedExpplus();
    csStrikerexpupView* feed = detail->m_StrikerexpupView.get();
    ASSERT_TRUE(feed->gameObject()->activeSelf());
    ASSERT_TRUE(settle(feed));
    feed->OnClickedAutocheck();
    // Auto-check must take 911 and leave 912, the copy that the awakening still needs.
    ASSERT_EQ(feed->m_arrMaterialstrikers, std::vector<int32_t>{911});
    ZGS_EXPUP_MYSTRIKER_SUCC_U fed;
    // The reply holds the whole record, including the lock from the step before; leaving out the
    // final 1 would file the striker as unlocked.
    fed.m_arrList[0] = Striker(901, 1, u"C", 10, 950, 0, 1);
    fed.m_iMaterialstrikercount = 1;
    fed.m_iMaterialstrikerindex = {911};
    Script(ZGSProtocol::ZGS_EXPUP_MYSTRIKER, {testkit::Reply(ZGSProtocol::ZGS_EXPUP_MYSTRIKER_SUCC_U, fed)});
    feed->OnClickedItemuse();
    // The first click only asks for confirmation, and the request goes out after OK.
    feed->m_Questionpopup->OnClickedOK();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPUP_MYSTRIKER));
    EXPECT_FALSE(um->m_hashMystrikers.contains(911));
    // The copy in the team has to rise to level 10 as well, not just the owned record.
    EXPECT_EQ(um->m_Myteams[0].m_Strikers[0].m_iLevel, 10);
    feed->OnClickExit();

    // Rank up to C+: gold and two Hardron.
    detail->OnClickedRankup();
    csStrikerRankupview* rankup = detail->m_StrikerrankupView.get();
    ASSERT_TRUE(rankup->gameObject()->activeSelf());
    ZGS_RANKUP_MYSTRIKER_SUCC_U ranked;
    ranked.m_arrList[0] = Striker(901, 1, u"C+", 10, 950, 0, 1);
    ranked.m_lGold = 999'000;
    ranked.m_iItemcount = 1;
    // The reply gives what is left, not what was spent: 5 of item 101 less 2 leaves 3, and the
    // gold is likewise the new total.
    ranked.m_arrItems = {{101, 3}};
    Script(ZGSProtocol::ZGS_RANKUP_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_RANKUP_MYSTRIKER_SUCC_U, ranked)});
    rankup->m_tfRankupitemParent->GetChild(0)->GetComponent<csStrikerrankupitem>()->OnClickedRankup();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RANKUP_MYSTRIKER));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_strRank, u"C+");
    EXPECT_EQ(um->m_lGold, 999'000);
    rankup->OnClickedExit();

    // Awaken with the copy.
    detail->OnClickedAwaken();
    csStrikerAwakenView* awaken = detail->m_StrikerawakenView.get();
    ASSERT_TRUE(awaken->gameObject()->activeSelf());
    // Child 0 is step 1, the next step for a striker that has not been awakened.
    awaken->m_tfAwakenparent->GetChild(0)->GetComponent<csStrikerawakentable>()->OnClickedAwaken();
    csStrikerAwakenquestion* picker = awaken->m_Questionpopup.get();
    // The icons arrive at least a frame after the popup opens, so front() may be used only once
    // the list has something in it.
    ASSERT_TRUE(StepUntil([&] { return !picker->m_lstStrikericons.empty(); }));
    // The front icon can only be 912: 911 was fed away and 901 is never offered for its own
    // awakening.
    picker->OnClickedIcon(picker->m_lstStrikericons.front()->gameObject());
    ZGS_STRIKER_AWAKEN_SUCC_U woke;
    woke.m_iMystrikerindex = 901;
    woke.m_iAwakenstep = 1;
    woke.m_iCount = 1;
    woke.m_iAwakenmaterials = {912};
    Script(ZGSProtocol::ZGS_STRIKER_AWAKEN, {testkit::Reply(ZGSProtocol::ZGS_STRIKER_AWAKEN_SUCC_U, woke)});
    picker->OnClickedItemuse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_STRIKER_AWAKEN));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iAwaken, 1);
    EXPECT_FALSE(um->m_hashMystrikers.contains(912));
    awaken->OnClickedExit();

    // Back on the detail screen and then the roster, both drawn from the state.
    EXPECT_EQ(detail->m_Mystriker.m_iAwaken, 1);
    EXPECT_EQ(detail->m_Mystriker.m_strRank, u"C+");
    // The roster was opened before any of these changes, so it has to be redrawn to show them.
    detail->OnClickedExit();
    ASSERT_TRUE(settle(roster));
    // 911 went into the feeding and 912 into the awakening, which leaves 901 as the only icon.
    ASSERT_EQ(roster->GridIcons().size(), 1u);
    const ZGS_MYSTRIKER& shown = roster->GridIcons().front()->m_Mystrikerdata;
    // The lock from the first stage is still there after three replies that changed other parts of
    // the striker.
    EXPECT_EQ(shown.m_iLock, 1);
    EXPECT_EQ(shown.m_iLevel, 10);
    EXPECT_EQ(shown.m_iAwaken, 1);
}

}  // namespace
