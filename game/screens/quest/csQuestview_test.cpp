/*
 * Runs the quest screen against scripted server replies and checks the rows, badges, texts and
 * sent packets that result. A test queues its replies with Script, opens the screen, presses tabs
 * or buttons, and lets Settle run until the awaited request is answered before it looks. Replies
 * must be queued before the opening or press that sends the request. The fixture fills one small
 * set of quest tables that the expected orders and texts rest on; some tests add rows to it.
 */
#include "game/screens/quest/csQuestview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/QuestTest.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using questtest::QuestScreenTest;
using uitest::Row;

// State 1 marks a quest already claimed.
ZGS_MYQUEST Quest(int32_t index, int32_t progress, int32_t state = 0) {
    return ZGS_MYQUEST{index, progress, state};
}

// A list reply with the three slots' quests. With the default times 100 ticks pass before the
// countdown would reload by itself.
PacketEntry Myquests(std::vector<ZGS_MYQUEST> q1, std::vector<ZGS_MYQUEST> q2, std::vector<ZGS_MYQUEST> q3,
                     int32_t t1 = 100, int32_t t2 = 200) {
    ZGS_GET_MYQUEST_SUCC_U rec;
    // Each count is taken before its vector is moved away, as a moved-from vector's size is not to
    // be relied on.
    rec.m_iQuestcount1 = static_cast<int32_t>(q1.size());
    rec.m_arrQuests1 = std::move(q1);
    rec.m_iQuestcount2 = static_cast<int32_t>(q2.size());
    rec.m_arrQuests2 = std::move(q2);
    rec.m_iQuestcount3 = static_cast<int32_t>(q3.size());
    rec.m_arrQuests3 = std::move(q3);
    rec.m_iRemaintime1 = t1;
    rec.m_iRemaintime2 = t2;
    return testkit::Reply(ZGSProtocol::ZGS_GET_MYQUEST_SUCC_U, rec);
}

// Slot 1 has side quests 1 to 6 and two main quests, slot 3 only the last main quest, and slot 2 a
// loaded but empty table.
class csQuestviewTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        auto& slot1 = Store().m_hashQuestCsvs[1].emplace();
        // Each of these needs 10 and rewards item 101; quest 5 is flagged ISDEL, so the list must
        // leave it out even when the server sends it.
        for (int32_t i = 1; i <= 6; ++i)
            slot1[i] = Row({{"UNIQINDEX", std::to_string(i)},
                            {"QUESTTYPE", "1"},
                            {"PROGRESS", "10"},
                            {"TITLE_ENG", "Quest" + std::to_string(i)},
                            {"ITEMINDEX", "101"},
                            {"DATA1", "1"},
                            {"ISDEL", i == 5 ? "1" : ""}});
        // Type 11 gives slot 11 / 10 = 1 and puts the quest in the panel instead of the list.
        slot1[10001] =
            Row({{"UNIQINDEX", "10001"}, {"QUESTTYPE", "11"}, {"PROGRESS", "3"}, {"TITLE_ENG", "Main"}});
        slot1[10002] =
            Row({{"UNIQINDEX", "10002"}, {"QUESTTYPE", "11"}, {"PROGRESS", "4"}, {"TITLE_ENG", "Main2"}});
        auto& slot3 = Store().m_hashQuestCsvs[3].emplace();
        slot3[csQuestview::kLastMainquest] =
            Row({{"UNIQINDEX", "10061"}, {"QUESTTYPE", "31"}, {"PROGRESS", "50"}, {"TITLE_ENG", "Last"}});
        Store().m_hashQuestCsvs[2].emplace();
        AddItem(101, "Item/101");
    }
    // Opening the screen sends the list request, so the reply is queued first. The checks in here
    // do not stop a test, so a caller that needs a hard stop asserts the pointer itself.
    csQuestview* Open(PacketEntry reply) {
        Script(ZGSProtocol::ZGS_GET_MYQUEST, {std::move(reply)});
        eng::GameObject* obj = ShowQuestview(lobby);
        csQuestview* v = obj != nullptr ? obj->GetComponent<csQuestview>() : nullptr;
        EXPECT_NE(v, nullptr);
        EXPECT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST));
        return v;
    }
    static std::vector<int32_t> Order(const csQuestview* v) {
        std::vector<int32_t> out;
        for (const csQuestitem* row : v->Rows()) out.push_back(row->m_iQuestindex);
        return out;
    }
    void RunFor(int frames) {
        int k = 0;
        StepUntil([&] { return k++ >= frames; }, frames + 1);
    }
    // The first of the three looks whose child is shown on the reward button, or nothing when none
    // is.
    static std::string Look(const csQuestitem* row) {
        for (const char* look : {"Recved", "Complete", "Disable"})
            if (questui::ChildShown(row->m_btnReward.get(), look)) return look;
        return "";
    }
};

// Choosing a tab moves no tab, and the chosen one says its title once.
TEST_F(csQuestviewTest, ChoosingATabMovesNoTab) {
    csQuestview* v = Open(Myquests({Quest(1, 0)}, {}, {}));
    ASSERT_NE(v, nullptr);
    v->transform()->SetParent(canvas->transform(), false);
    // Positions are read from look(), so pending layout is flushed before each reading.
    eng::Look::Flush();
    struct Box {
        float x, y, w, h;
        // Exact comparison: a tab that moves by a fraction fails too.
        bool operator==(const Box&) const = default;
    };
    auto boxes = [&] {
        std::vector<Box> out;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            const eng::LookState& l = v->m_btnLeftmenus[static_cast<size_t>(slot)]->look();
            out.push_back({l.x, l.y, l.w, l.h});
        }
        return out;
    };
    const std::vector<Box> before = boxes();
    // The screen opens on slot 3, so in this order every press is a real change of tab.
    for (int32_t slot : {2, 3, 1}) {
        SCOPED_TRACE(slot);
        v->OnClickedQuesttype(slot);
        eng::Look::Flush();
        EXPECT_TRUE(boxes() == before);
        EXPECT_FALSE(eng::Look::Placed(*v->m_objSelected->FindChild("title"))) << "the title drawn twice";
    }
}

// 86399 and 90000 sit on either side of a day: with days the first stays a clock and the second
// drops its spare 3600 seconds to give 1 DAY; without days 90000 runs past 24 as 25:00:00.
TEST_F(csQuestviewTest, CountdownTexts) {
    struct Case {
        int64_t seconds;
        bool days;
        const char* text;
    } const cases[] = {
        {100000, false, "27:46:40"}, {90000, true, "1 DAY"},  {86399, true, "23:59:59"},
        {90000, false, "25:00:00"},  {0, true, "00:00:00"},   {-5, false, "00:00:00"},
        {3599, false, "00:59:59"},   {259200, true, "3 DAY"},
    };
    for (const Case& c : cases) EXPECT_EQ(csQuestview::TimelimitText(c.seconds, c.days), c.text) << c.seconds;
}

TEST_F(csQuestviewTest, ListOrdersClaimableThenOpenThenClaimed) {
    // One quest of each kind: 1 and 6 open, 2 and 4 at or over the target, 3 claimed, 5 withdrawn,
    // 10001 a main quest.
    csQuestview* v = Open(Myquests({Quest(1, 0), Quest(2, 10), Quest(3, 10, 1), Quest(4, 12), Quest(5, 10),
                                    Quest(6, 3), Quest(10001, 1)},
                                   {}, {}, 100000, 90000));
    ASSERT_NE(v, nullptr);
    // Opened on slot 3, which has no quests: the last main quest shows as done.
    EXPECT_TRUE(v->m_objNonealim->activeSelf());
    // Slot 3 has no claimable row and no timer, so both stay hidden even though slot 1 has quests
    // to claim.
    EXPECT_FALSE(v->m_btnRecvall->activeSelf());
    EXPECT_FALSE(v->m_objTimelimit->activeSelf());
    EXPECT_EQ(v->Mainquest()->m_iQuestindex, csQuestview::kLastMainquest);
    EXPECT_EQ(Look(v->Mainquest()), "Recved");

    ASSERT_TRUE(Press(v, "Leftmenus/Tab1"));
    // 4 stands above 2 because each claimable row goes to the top in turn; 1 and 6 keep index
    // order; claimed 3 is moved last.
    EXPECT_EQ(Order(v), (std::vector<int32_t>{4, 2, 1, 6, 3}));  // 5 is withdrawn
    EXPECT_TRUE(v->m_btnRecvall->activeSelf());
    EXPECT_FALSE(v->m_objNonealim->activeSelf());
    EXPECT_EQ(v->m_strTimelimit->text(), "27:46:40");
    EXPECT_EQ(v->Mainquest()->m_iQuestindex, 10001);
    EXPECT_EQ(v->Mainquest()->m_strIcontype->text(), "MAIN");
    EXPECT_EQ(Label(v->m_objSelected.get(), "title"), "Daily");

    ASSERT_TRUE(Press(v, "Leftmenus/Tab2"));
    EXPECT_EQ(v->m_strTimelimit->text(), "1 DAY");
    EXPECT_TRUE(v->m_objNonealim->activeSelf());
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_GET_MYQUEST).size(), 1u);  // tabs send nothing
}

// Fills single rows without a screen: the owner is null and the table row is made here. Progress
// above the target is shown as the target, types above 10 are main quests, and a claimed quest is
// not claimable even at 10 / 10.
TEST_F(csQuestviewTest, RowShowsMarkProgressRewardsAndLook) {
    AddItem(102, "Item/102");
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kItemTemplate);
    struct Case {
        int32_t type, progress;
        bool rewarded;
        const char* mark;
        const char* progresstext;
        const char* look;
        bool claimable;
    } const cases[] = {
        {1, 15, false, "SUB", "10 / 10", "Complete", true},
        {1, 3, false, "SUB", "3 / 10", "Disable", false},
        {31, 10, true, "MAIN", "10 / 10", "Recved", false},
        {21, 9, false, "MAIN", "9 / 10", "Disable", false},
    };
    // ITEMINDEX and DATA1 pair up by position: one of 101, five of 102, one of 101.
    const auto row = Row({{"PROGRESS", "10"},
                          {"TITLE_ENG", "Fight"},
                          {"DESC_ENG", "Win"},
                          {"QUESTICON", "3"},
                          {"ITEMINDEX", "101,102,101"},
                          {"DATA1", "1,5,1"}});
    for (const Case& c : cases) {
        auto* item = eng::Instantiate(tmpl, canvas)->GetComponent<csQuestitem>();
        EXPECT_EQ(item->InitQuestitem(nullptr, c.type, 7, c.progress, c.rewarded, row.get()), c.claimable);
        EXPECT_EQ(item->m_strIcontype->text(), c.mark);
        EXPECT_EQ(item->m_strTitle->text(), std::string(c.mark) + "/007.Fight");
        EXPECT_EQ(item->m_strProgress->text(), c.progresstext);
        EXPECT_FLOAT_EQ(item->m_sldProgress->value(), std::min(c.progress, 10));
        EXPECT_EQ(Look(item), c.look) << c.type << " " << c.progress;
        EXPECT_EQ(item->m_objComplete->activeSelf(), c.rewarded);
        const eng::Color tint = item->m_imgFill->color();
        EXPECT_FLOAT_EQ(tint.r, c.type > 10 ? 1.f : 0.f);
        const eng::GameObject* cells = item->m_tfRewardparent.get();
        ASSERT_EQ(cells->childCount(), 3);
        // A count is drawn only when it is above 1, so just the middle cell has one.
        EXPECT_FALSE(cells->GetChild(0)->FindChild("Count")->activeSelf());
        EXPECT_TRUE(cells->GetChild(1)->FindChild("Count")->activeSelf());
        EXPECT_EQ(Label(cells->GetChild(1), "Count/Text"), "5");
        EXPECT_FALSE(cells->GetChild(2)->FindChild("Count")->activeSelf());
    }
}

TEST_F(csQuestviewTest, ATappedRewardOpensItsItemInformation) {
    AddItem(102, "Item/102");
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kItemTemplate);
    const auto row = Row({{"PROGRESS", "10"}, {"ITEMINDEX", "102"}, {"DATA1", "5"}});
    auto* item = eng::Instantiate(tmpl, canvas)->GetComponent<csQuestitem>();
    // Progress 3 of 10: the reward opens its information on an unfinished quest as well.
    item->InitQuestitem(nullptr, 1, 7, 3, false, row.get());
    ASSERT_TRUE(Press(item->m_tfRewardparent->GetChild(0), ""));
    EXPECT_EQ(navigator.itempopups, std::vector<int32_t>{102});
}

TEST_F(csQuestviewTest, ClaimAppliesRewardsAndMovesTheRowDown) {
    AddItem(507001, "Gold", "500");
    AddItem(509001, "Crystal", "30");
    um->m_lGold = 1000;
    um->m_iCrystal = 5;
    um->m_iNewquestcount = {0, 2, 0, 0};
    csQuestview* v = Open(Myquests({Quest(1, 0), Quest(2, 10), Quest(4, 12)}, {}, {}));
    ASSERT_TRUE(Press(v, "Leftmenus/Tab1"));
    ASSERT_EQ(Order(v), (std::vector<int32_t>{4, 2, 1}));
    // Kept across the claim: the same row object has to change its look and move, not be rebuilt.
    csQuestitem* row = v->Rows()[0];

    ZGS_REWARD_MYQUEST_SUCC_U rec;
    rec.m_iQuesttype = 1;
    rec.m_iQuestindex = 4;
    // Items 7 and 9 must not reach the bag, but they still count in the popup's list of five.
    rec.m_arrItems = {{7, 100}, {9, 3}, {507001, 2}, {509001, 1}, {101, 3}};
    rec.m_iItemcount = 5;
    rec.m_lExp = 777;
    rec.m_arrNextquest[0] = Quest(6, 2);
    rec.m_iNewquestcount = 1;
    Script(ZGSProtocol::ZGS_REWARD_MYQUEST, {testkit::Reply(ZGSProtocol::ZGS_REWARD_MYQUEST_SUCC_U, rec)});
    ASSERT_TRUE(Press(row, "Reward"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REWARD_MYQUEST));

    // Gold is 1000 + 2 * 500 and crystals 5 + 1 * 30, from the amounts given to AddItem above.
    EXPECT_EQ(um->m_lGold, 2000);
    EXPECT_EQ(um->m_iCrystal, 35);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 3);
    EXPECT_EQ(um->m_hashMyitems.count(7), 0u);
    EXPECT_EQ(um->m_hashMyitems.count(9), 0u);
    EXPECT_EQ(um->m_lExp, 777);
    EXPECT_EQ(um->m_iNewquestcount[1], 1);
    EXPECT_EQ(Look(row), "Recved");
    EXPECT_EQ(v->m_hashQuests[1].at(4).m_iRecved, 1);
    EXPECT_EQ(v->m_hashQuests[1].at(6).m_iProgress, 2);  // the follow-up is kept beside it
    // Follow-up 6 has no row yet; it would get one at the next rebuild. Claimed 4 goes below the
    // open quest 1.
    EXPECT_EQ(Order(v), (std::vector<int32_t>{2, 1, 4}));
    // The reply leaves one new quest in slot 1, which keeps both the badge and the claim-all
    // button.
    EXPECT_TRUE(questui::ChildShown(v->m_btnLeftmenus[1].get(), "Alimicon"));
    EXPECT_TRUE(v->m_btnRecvall->activeSelf());
    EXPECT_EQ(hub.Count("RefreshUserlevel"), 1);
    EXPECT_EQ(hub.Count("RefreshMygold"), 1);
    EXPECT_EQ(hub.Count("RefreshQuest"), 1);
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    EXPECT_EQ(csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>()->m_objItemlist->childCount(), 5);
}

TEST_F(csQuestviewTest, FollowUpQuestsRefillThePanelOrTheRow) {
    auto& slot3 = *Store().m_hashQuestCsvs[3];
    for (int32_t i = 1; i <= 3; ++i)
        slot3[i] = Row({{"UNIQINDEX", std::to_string(i)}, {"QUESTTYPE", "3"}, {"PROGRESS", "5"}});
    slot3[10050] = Row({{"UNIQINDEX", "10050"}, {"QUESTTYPE", "31"}, {"PROGRESS", "5"}});
    slot3[10051] = Row({{"UNIQINDEX", "10051"}, {"QUESTTYPE", "31"}, {"PROGRESS", "8"}});
    csQuestview* v = Open(Myquests({}, {}, {Quest(1, 5), Quest(2, 5), Quest(10050, 5)}));
    // Both are at their target of 5, so the later index is on top.
    ASSERT_EQ(Order(v), (std::vector<int32_t>{2, 1}));
    ASSERT_EQ(v->Mainquest()->m_iQuestindex, 10050);
    // The cases run on one screen, each from the order the one before left. After the third, two
    // rows hold quest 3; the fourth takes the first of them away.
    struct Case {
        int32_t type, index, next, progress;
        std::vector<int32_t> order;
        int32_t panel;
    } const cases[] = {
        {31, 10050, 10051, 2, {2, 1}, 10051},  // a main quest: the panel shows the next one
        {3, 2, 3, 1, {1, 3}, 10051},           // the row takes the next quest and moves down
        {3, 1, 3, 9, {3, 3}, 10051},           // already claimable: it stays in place
        {3, 3, 99, 0, {3}, 10051},             // the table lacks the next quest: the row goes
    };
    for (const Case& c : cases) {
        v->ChangeQuestinfo(c.index, c.type, c.next, c.progress, 0);
        EXPECT_EQ(Order(v), c.order) << c.index;
        EXPECT_EQ(v->Mainquest()->m_iQuestindex, c.panel) << c.index;
        EXPECT_EQ(v->m_hashQuests[3].at(c.next).m_iProgress, c.progress);
    }
    // Progress 2 from the first case against the target 8 of quest 10051.
    EXPECT_EQ(v->Mainquest()->m_strProgress->text(), "2 / 8");
}

// Only a finished quest is claimed: the button says what a press does, and a press on an unfinished
// or claimed quest says why it claims nothing, sending nothing.
TEST_F(csQuestviewTest, OnlyAFinishedQuestsButtonSendsTheClaimTheOthersSayWhyNot) {
    csQuestview* v = Open(Myquests({Quest(1, 3), Quest(2, 10, 1), Quest(3, 10)}, {}, {}));
    ASSERT_TRUE(Press(v, "Leftmenus/Tab1"));
    struct Case {
        int32_t quest;
        const char* look;
        const char* words;
        std::string said;  // none: the claim is sent
    } const cases[] = {
        {1, "Disable", "Not finished", "Not finished yet: 3 / 10. Claim it once it is done."},
        {2, "Recved", "Claimed", csQuestitem::kClaimedText},
        {3, "Complete", "Claim", ""},
    };
    // Only one reply is queued, for the one claim that is sent: a failure with result 4.
    Script(ZGSProtocol::ZGS_REWARD_MYQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_REWARD_MYQUEST_FAIL_U, ZGS_REWARD_MYQUEST_FAIL_U{4})});
    // The finished quest comes last, because the check that nothing was sent holds only until its
    // press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        ClearPopups();
        csQuestitem* row = nullptr;
        for (csQuestitem* r : v->Rows())
            if (r->m_iQuestindex == c.quest) row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Look(row), c.look);
        EXPECT_EQ(Label(row, "Reward/Text"), c.words);
        ASSERT_TRUE(Press(row, "Reward"));
        if (!c.said.empty()) {
            EXPECT_EQ(Popups(), std::vector<std::string>{c.said});
            EXPECT_TRUE(Sent(ZGSProtocol::ZGS_REWARD_MYQUEST).empty());
        }
    }
    // The claim pressed in the last case is waited for only now.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REWARD_MYQUEST));
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_REWARD_MYQUEST).size(), 1u);
}

TEST_F(csQuestviewTest, ClaimRefusalsShowTheirTexts) {
    csQuestview* v = Open(Myquests({Quest(2, 10)}, {}, {}));
    ASSERT_TRUE(Press(v, "Leftmenus/Tab1"));
    // Result 1 has the time-over text and 4 gets the generic one. A refused claim leaves the row
    // claimable, which lets the second case press it again.
    struct Case {
        int32_t result;
        const char* text;
    } const cases[] = {{1, csQuestview::kTimeoverText}, {4, csRequestTask::kFailText}};
    size_t sent = 0;
    for (const Case& c : cases) {
        ClearPopups();
        Script(ZGSProtocol::ZGS_REWARD_MYQUEST,
               {testkit::Reply(ZGSProtocol::ZGS_REWARD_MYQUEST_FAIL_U, ZGS_REWARD_MYQUEST_FAIL_U{c.result})});
        ASSERT_TRUE(Press(v->Rows()[0], "Reward"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REWARD_MYQUEST, ++sent));
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.text)});
        EXPECT_EQ(Look(v->Rows()[0]), "Complete");
    }
}

TEST_F(csQuestviewTest, ClaimAllClearsTheSlotAndReloads) {
    um->m_iNewquestcount = {0, 3, 0, 0};
    csQuestview* v = Open(Myquests({Quest(2, 10), Quest(4, 10)}, {}, {}));
    ASSERT_TRUE(Press(v, "Leftmenus/Tab1"));
    ZGS_REWARD_MYQUEST_ALL_SUCC_U rec;
    rec.m_iQuesttype = 1;
    rec.m_arrItems = {{101, 2}, {7, 50}};
    rec.m_iItemcount = 2;
    rec.m_lExp = 55;
    Script(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL,
           {testkit::Reply(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL_SUCC_U, rec)});
    // The claim is followed by a second list request, which needs its own reply; here both quests
    // come back claimed.
    Script(ZGSProtocol::ZGS_GET_MYQUEST, {Myquests({Quest(2, 10, 1), Quest(4, 10, 1)}, {}, {})});
    ASSERT_TRUE(Press(v, "Recvall"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST, 2));
    EXPECT_EQ(um->m_iNewquestcount[1], 0);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 2);
    EXPECT_EQ(um->m_lExp, 55);
    EXPECT_FALSE(questui::ChildShown(v->m_btnLeftmenus[1].get(), "Alimicon"));
    EXPECT_FALSE(v->m_btnRecvall->activeSelf());
    // Claimed rows keep index order, unlike the claimable pair, which stood as 4, 2.
    EXPECT_EQ(Order(v), (std::vector<int32_t>{2, 4}));

    // A refusal still reloads.
    Script(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL,
           {testkit::Reply(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL_FAIL_U, ZGS_REWARD_MYQUEST_ALL_FAIL_U{1})});
    Script(ZGSProtocol::ZGS_GET_MYQUEST, {Myquests({}, {}, {})});
    // Called directly, as the claim-all button is hidden by now.
    v->OnClickedRecvall();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST, 3));
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csQuestview::kTimeoverText));
}

// Each case opens its own screen and counts only the list requests it caused itself.
TEST_F(csQuestviewTest, CountdownReloadsOnceWhenACounterReachesZero) {
    struct Case {
        int32_t t1, t2;
        int seconds;
        bool reload;
        const char* shown;  // slot 2's text at the end, when no reload came
    } const cases[] = {
        {2, 500, 3, true, nullptr},    // slot 1 reached 0 (whatever tab is shown)
        {600, 1, 2, true, nullptr},    // slot 2 reached 0
        {0, 0, 4, false, "00:00:00"},  // both already at 0: no reload, no wrap
        {-3, 0, 3, false, "00:00:00"}, {5, 3, 2, false, "00:00:01"},
    };
    for (const Case& c : cases) {
        Script(ZGSProtocol::ZGS_GET_MYQUEST, {Myquests({}, {}, {}, c.t1, c.t2)});
        // The second reply has long times, so it cannot trigger another reload within the run.
        if (c.reload) Script(ZGSProtocol::ZGS_GET_MYQUEST, {Myquests({}, {}, {}, 600, 500)});
        const size_t before = Sent(ZGSProtocol::ZGS_GET_MYQUEST).size();
        csQuestview* v = ShowQuestview(lobby)->GetComponent<csQuestview>();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST, before + 1));
        // Slot 2 is shown so its text can be checked; slot 1's counter runs on behind it.
        v->OnClickedQuesttype(2);
        // Sixty frames make a second, and the 20 extra give the last tick room to land. In the
        // last case 3 seconds less 2 leave 00:00:01.
        RunFor(c.seconds * 60 + 20);
        ASSERT_TRUE(StepUntil([&] { return Busy() == 0; }));
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_GET_MYQUEST).size() - before, c.reload ? 2u : 1u)
            << c.t1 << "," << c.t2;
        // An unsigned counter taken below 0 would wrap to over four billion and fail here.
        EXPECT_LE(v->m_uiTimelimit2, 500u);
        if (c.shown != nullptr) {
            EXPECT_EQ(v->m_strTimelimit->text(), c.shown) << c.t1 << "," << c.t2;
        }
        v->OnClickedExit();
        stepper.Step(1);
    }
}

// A refusal and a success packet with only three bytes, too few to parse, end the same way: one
// generic text and an empty map.
TEST_F(csQuestviewTest, RefusedOrBrokenLoadShowsTheGenericText) {
    const PacketEntry replies[] = {
        testkit::Reply(ZGSProtocol::ZGS_GET_MYQUEST_FAIL_U, ZGS_GET_MYQUEST_FAIL_U{3}),
        PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_MYQUEST_SUCC_U), {1, 2, 3}},
    };
    size_t n = 0;
    for (const PacketEntry& reply : replies) {
        ClearPopups();
        Script(ZGSProtocol::ZGS_GET_MYQUEST, {reply});
        csQuestview* v = ShowQuestview(lobby)->GetComponent<csQuestview>();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST, ++n));
        EXPECT_EQ(Popups(),
                  std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
        EXPECT_TRUE(v->m_hashQuests[1].empty());
        v->OnClickedExit();
        stepper.Step(1);
    }
}

}  // namespace
