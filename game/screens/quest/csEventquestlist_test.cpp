/*
 * Drives the event quest list and its reward list with scripted server replies and checks what the
 * player would see: row buttons, gauge texts, segment marks and popups. The fixture fills the
 * table store with two gauge levels and two tabs of quests. Eventquests turns a Load into a load
 * reply, and Open queues a reply, shows the screen and waits for that load to settle. Expected
 * numbers therefore follow from the rows added in SetUp and the fields of the Load. Claims work
 * the same way: their reply is queued before the button is pressed.
 */
#include "game/screens/quest/csEventquestlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/quest/QuestTest.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/screens/quest/csRewardlistView.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

using questtest::QuestScreenTest;
using uitest::Row;

// What the server reports at load. points is the claim limit of each tab, spent row by row on the
// points of its quests: 20 covers two 10-point rows of tab 1 but one 20-point row of tab 2.
// progress holds the counters behind the row gauges. done pairs a quest index with a number, and
// extra is added to the points of the done quests before the gauge level is worked out.
struct Load {
    std::array<int32_t, 7> points{};
    std::array<int32_t, 7> progress{};
    std::vector<ZGS_MYEVENTQUEST> done;
    int32_t seconds = 1000;
    int32_t extra = 0;
};

PacketEntry Eventquests(const Load& l) {
    ZGS_GET_EVENTQUEST_SUCC_U rec;
    rec.m_arrTypepoints = l.points;
    rec.m_arrTypeprogress = l.progress;
    // The count travels beside the list and is taken from it, so the two agree here.
    rec.m_iQuestcount = static_cast<int32_t>(l.done.size());
    rec.m_arrQuests = l.done;
    rec.m_iRemaintime = l.seconds;
    rec.m_iBasepoints = l.extra;
    return testkit::Reply(ZGSProtocol::ZGS_GET_EVENTQUEST_SUCC_U, rec);
}

// Levels and quests share one index map, so their numbers must stay apart: levels take 1 and 2,
// quests 11 to 13 and 21 to 23.
class csEventquestlistTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        AddItem(101, "Item/101");
        AddItem(102, "Item/102");
        AddItem(103, "Item/103");
        auto& db = Store();
        db.m_Popupcodes.AddText("csEventquestlist1-1", "{0}D {1}H {2}M {3}S");
        db.m_Popupcodes.AddText("csEventquestlist1-2", "ENDED");
        db.m_Popupcodes.AddText("csEventquestitem1-1", "{0} reward");
        um->m_strEventname = "Spring";
        // DATA2 holds segment lengths, not positions: 30 and 70 add up to level 1's need, so its
        // marks stand at 30 and 100.
        AddLevel(1, 100, "30,70", "101,102", "1,2");
        AddLevel(2, 50, "50", "103", "5");
        for (int32_t i = 1; i <= 3; ++i) AddQuest(1, 10 + i, 10, 10);
        // Rising targets make tab 2 a ladder on one counter, where a row's gauge runs from the
        // previous target to its own.
        const int32_t targets[] = {10, 30, 60};
        for (int32_t i = 1; i <= 3; ++i) AddQuest(2, 20 + i, targets[i - 1], 20);
    }
    void AddLevel(int32_t index, int32_t need, const char* points, const char* items, const char* counts) {
        csRow row = Row({{"UNIQINDEX", std::to_string(index)},
                         {"QUESTTYPE", "10000"},
                         {"PROGRESS", std::to_string(need)},
                         {"DATA2", points},
                         {"ITEMINDEX", items},
                         {"DATA1", counts}});
        // The same row goes into the list by type and the map by index. The order of insertion is
        // the order of the levels, so level 1 has to be added first.
        Store().m_hashEventquestcsvs[csEventquestlist::kLeveltype].push_back(row);
        Store().m_hashEventquestcsvsindexes[index] = row;
    }
    void AddQuest(int32_t tab, int32_t index, int32_t target, int32_t points) {
        csRow row = Row({{"UNIQINDEX", std::to_string(index)},
                         {"QUESTTYPE", std::to_string(tab)},
                         {"PROGRESS", std::to_string(target)},
                         {"DATA3", std::to_string(points)},
                         {"TITLE_ENG", "Q" + std::to_string(index)}});
        // Rows appear in the order they are added, which lets the tests find quest 13 as
        // Rows()[2].
        Store().m_hashEventquestcsvs[tab].push_back(row);
        Store().m_hashEventquestcsvsindexes[index] = row;
    }
    csEventquestlist* Open(PacketEntry reply) {
        // The reply has to be queued before the screen is shown, because opening it sends the load
        // request.
        Script(ZGSProtocol::ZGS_GET_EVENTQUEST, {std::move(reply)});
        eng::GameObject* obj = ShowEventquestlist(lobby);
        csEventquestlist* v = obj != nullptr ? obj->GetComponent<csEventquestlist>() : nullptr;
        EXPECT_NE(v, nullptr);
        // Settle gets the running number of loads, so a test that opens the list again waits for
        // the new load and is not satisfied by the earlier one.
        EXPECT_TRUE(Settle(ZGSProtocol::ZGS_GET_EVENTQUEST, ++m_iLoads));
        return v;
    }
    // Index of the first active button, or -1 for a locked row, which shows none.
    static int Button(const csEventquestitem* row) {
        for (int i = 0; i < 3; ++i)
            if (row->m_objButtons[static_cast<size_t>(i)]->activeSelf()) return i;
        return -1;
    }
    size_t m_iLoads = 0;
};

// With a counter of 25, tab 1's third row gets what the first two leave: 25 - 10 - 10 = 5 of 10.
// In tab 2 the second row's text shows the raw 25/30, while its slider runs from the previous
// target: 25 - 10 = 15 of 30 - 10 = 20. A done row reads as full, with the slider at 1 of 1.
TEST_F(csEventquestlistTest, RowProgressAcrossTabs) {
    Load l;
    l.points = {20, 20};
    l.progress = {25, 25};
    l.done = {{11, 1}, {12, 1}, {21, 1}};
    csEventquestlist* v = Open(Eventquests(l));
    struct Case {
        int32_t tab;
        size_t row;
        int button;
        const char* text;
        float value, max;
    } const cases[] = {
        {1, 0, 2, "10/10", 1, 1}, {1, 2, 1, "5/10", 5, 10},    // each row uses up its target
        {2, 0, 2, "10/10", 1, 1}, {2, 1, 1, "25/30", 15, 20},  // thresholds of one counter
        {2, 2, -1, "", 0, 1},                                  // behind an open row: locked
    };
    for (const Case& c : cases) {
        v->OnClickedLeftmenu(c.tab);
        const std::vector<csEventquestitem*> rows = v->Rows();
        ASSERT_EQ(rows.size(), 3u);
        const csEventquestitem* row = rows[c.row];
        EXPECT_EQ(Button(row), c.button) << c.tab << "/" << c.row;
        EXPECT_EQ(row->m_strGauge->text(), c.text) << c.tab << "/" << c.row;
        EXPECT_FLOAT_EQ(row->m_sldGauge->value(), c.value) << c.tab << "/" << c.row;
        EXPECT_FLOAT_EQ(row->m_sldGauge->maxValue(), c.max) << c.tab << "/" << c.row;
    }
    // Tab 2's claim limit covers its first row only, which is done: no mark.
    EXPECT_FALSE(questui::ChildShown(v->m_objLeftmenus[1].get(), "Alimicon"));
}

// Each passed level's need is taken off the total. The third case gives 10 + 20 = 30 and just
// reaches the first mark; 100 leaves 0 on level 2; 500 leaves 400 there, which is capped at that
// level's 50.
TEST_F(csEventquestlistTest, PointsFillTheGaugeLevelByLevel) {
    struct Case {
        std::vector<ZGS_MYEVENTQUEST> done;
        int32_t extra;
        int32_t level, point;
        std::vector<bool> reached;  // the current level's segment marks
    } const cases[] = {
        {{{11, 1}}, 0, 1, 10, {false, false}},
        {{{11, 0}, {12, 0}}, 0, 1, 0, {false, false}},   // number 0: done, but no points
        {{{11, 1}, {99, 1}}, 20, 1, 30, {true, false}},  // a quest the table lacks adds nothing
        {{}, 100, 2, 0, {false}},                        // exactly a level's need passes it
        {{}, 500, 2, 50, {true}},                        // past every level: the last, full
    };
    for (const Case& c : cases) {
        Load l;
        l.done = c.done;
        l.extra = c.extra;
        csEventquestlist* v = Open(Eventquests(l));
        ASSERT_NE(v->m_dicCurlevel, nullptr);
        EXPECT_EQ(questui::CellInt(v->m_dicCurlevel.get(), "UNIQINDEX"), c.level) << c.extra;
        EXPECT_EQ(v->m_iPoint, c.point) << c.extra;
        EXPECT_FLOAT_EQ(v->m_sldGauge->value(), static_cast<float>(c.point));
        const eng::GameObject* segs = v->m_tfGauge.get();
        ASSERT_EQ(segs->childCount(), static_cast<int>(c.reached.size()));
        for (size_t i = 0; i < c.reached.size(); ++i)
            EXPECT_EQ(questui::ChildAt(segs->GetChild(static_cast<int>(i)), {0, 1, 1})->activeSelf(),
                      c.reached[i])
                << c.extra << " segment " << i;
        if (c.level == 1) {
            // The second mark reads 30 + 70 = 100. A segment's width is its share of 700, so the
            // first is 700 * 30 / 100 = 210 wide.
            EXPECT_EQ(Label(segs->GetChild(1), "Segment/Threshold"), "100");
            EXPECT_EQ(Label(segs->GetChild(1), "Segment/Reward/Count/Text"), "2");
            EXPECT_FLOAT_EQ(segs->GetChild(0)->rectTransform()->sizeDelta().x, 700.f * 30.f / 100.f);
        }
        // Done entries are kept even when they bring no points, such as number 0 or quest 99
        // without a table row.
        EXPECT_EQ(v->m_hashCompleted.size(), c.done.size());
        v->OnClickedExit();
        stepper.Step(1);
    }
}

// The gauge starts at 70 + 10 + 10 = 90 and quest 13 adds 10, exactly level 1's need, so level 2
// begins at 0. The claim limit of 30 covers all three rows and two are done, which leaves one row
// to claim and so the mark on the tab; after the claim nothing is left and the mark goes.
TEST_F(csEventquestlistTest, ClaimCrossingALevelAdvancesOneLevelAndMailsTheReward) {
    Load l;
    l.points = {30};
    l.progress = {30};
    l.done = {{11, 1}, {12, 1}};
    l.extra = 70;  // 90 of level 1's 100
    csEventquestlist* v = Open(Eventquests(l));
    EXPECT_TRUE(questui::ChildShown(v->m_objLeftmenus[0].get(), "Alimicon"));
    EXPECT_TRUE(questui::ChildShown(v->m_objSelected.get(), "Alimicon"));
    // Starting above zero lets the later check for 3 tell a raised count from one that was simply
    // set.
    um->m_iNewmailcount = 2;
    csEventquestitem* row = v->Rows()[2];
    ASSERT_EQ(Button(row), 0);
    ZGS_COMPLETE_EVENTQUEST_SUCC_U rec;
    rec.m_iQuestindex = 13;
    rec.m_arrItems[0] = {103, 4};
    Script(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST_SUCC_U, rec)});
    ASSERT_TRUE(Press(row, "Buttons/Claim"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST));
    // This is the row object from before the claim, so the claim has to update it in place.
    EXPECT_EQ(Button(row), 2);
    EXPECT_EQ(questui::CellInt(v->m_dicCurlevel.get(), "UNIQINDEX"), 2);
    EXPECT_EQ(v->m_iPoint, 0);
    EXPECT_EQ(v->m_tfGauge->childCount(), 1);  // level 2's one segment
    EXPECT_EQ(um->m_iNewmailcount, 3);
    EXPECT_EQ(hub.Count("RefreshMail"), 1);
    ASSERT_TRUE(csItemrecvPopup::INSTANCE);
    // The stored entry and the row on screen are separate state, and both must take the claim.
    EXPECT_TRUE(v->m_hashTabentries.at(1)[2].completed);
    EXPECT_FALSE(questui::ChildShown(v->m_objLeftmenus[0].get(), "Alimicon"));
    EXPECT_FALSE(questui::ChildShown(v->m_objSelected.get(), "Alimicon"));
    const ZGS_COMPLETE_EVENTQUEST sent =
        testkit::Asked<ZGS_COMPLETE_EVENTQUEST>(Sent(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST)[0].m_arrPayload)
            .value_or(ZGS_COMPLETE_EVENTQUEST{});
    EXPECT_EQ(sent.m_iQuesttype, 1);
    EXPECT_EQ(sent.m_iQuestindex, 13);
}

// The progress counters stay at 0, yet the rows can be claimed: the claim button follows the tab's
// claim limit, not the row's gauge.
TEST_F(csEventquestlistTest, ClaimWithoutRewardItemSendsNoMail) {
    Load l;
    l.points = {30};
    csEventquestlist* v = Open(Eventquests(l));
    ZGS_COMPLETE_EVENTQUEST_SUCC_U rec;
    rec.m_iQuestindex = 11;
    Script(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST_SUCC_U, rec)});
    ASSERT_TRUE(Press(v->Rows()[0], "Buttons/Claim"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST));
    EXPECT_EQ(um->m_iNewmailcount, 0);
    EXPECT_EQ(hub.Count("RefreshMail"), 0);
    EXPECT_EQ(v->m_iPoint, 10);
    // Refused: the row stays claimable.
    Script(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST_FAIL_U, ZGS_COMPLETE_EVENTQUEST_FAIL_U{2})});
    ASSERT_TRUE(Press(v->Rows()[1], "Buttons/Claim"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST, 2));
    EXPECT_EQ(Button(v->Rows()[1]), 0);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
}

TEST_F(csEventquestlistTest, BrokenTablesAndRepliesNeverIndexAnEmptyList) {
    // A reply announcing 301 quests.
    proto::Writer w;
    // Written by hand in the order of a load reply: 7 points and 7 progress values, the quest
    // count, two values per quest, then two closing values. All 301 quests are present, so the
    // payload is not cut short, and the load must still end as failed with one popup and no rows.
    for (int i = 0; i < 14; ++i) w.I32(0);
    w.I32(301);
    for (int i = 0; i < 301 * 2 + 2; ++i) w.I32(1);
    const proto::Payload bytes = w.Written();
    csEventquestlist* v = Open(PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_EVENTQUEST_SUCC_U),
                                           std::vector<uint8_t>(bytes.begin(), bytes.end())});
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_TRUE(v->Rows().empty());
    v->OnClickedExit();
    stepper.Step(1);

    // No level rows at all: an empty gauge.
    ClearPopups();
    // Only the level list goes; the quests and the index map stay. With no level to count against,
    // the 40 extra points read as 0.
    Store().m_hashEventquestcsvs.erase(csEventquestlist::kLeveltype);
    Load l;
    l.extra = 40;
    v = Open(Eventquests(l));
    EXPECT_EQ(v->m_dicCurlevel, nullptr);
    EXPECT_EQ(v->m_iPoint, 0);
    EXPECT_EQ(v->m_tfGauge->childCount(), 0);
    EXPECT_TRUE(Popups().empty());
    v->CompleteEventquest(11);  // no level to pass
    v->OnClickedRewardlist();
    EXPECT_TRUE(v->m_RewardlistView->gameObject()->activeSelf());
}

TEST_F(csEventquestlistTest, CountdownEndsWithTheEndedText) {
    Load l;
    // 90061 is one day, one hour, one minute and one second. The first text already has a second
    // taken off, so it ends in 0S, and a time of 2 shows as 1S. RemaintimeText itself takes
    // nothing off: 3725 = 3600 + 2 * 60 + 5.
    l.seconds = 90061;
    csEventquestlist* v = Open(Eventquests(l));
    EXPECT_EQ(v->m_strRemaintime->text(), "1D 1H 1M 0S");
    EXPECT_EQ(csEventquestlist::RemaintimeText(3725), "0D 1H 2M 5S");
    v->OnClickedExit();
    stepper.Step(1);
    l.seconds = 2;
    v = Open(Eventquests(l));
    EXPECT_EQ(v->m_strRemaintime->text(), "0D 0H 0M 1S");
    stepper.Step(80);
    EXPECT_EQ(v->m_strRemaintime->text(), "ENDED");
}

TEST_F(csEventquestlistTest, RewardListMarksPassedLevelsAndCountsAcross) {
    Load l;
    // Totals count across levels: 30, 30 + 70 = 100 and 100 + 50 = 150. Level 1 is passed, so both
    // its cells are marked; the third would need 50 points on level 2.
    l.extra = 130;  // level 2, 30 of 50
    csEventquestlist* v = Open(Eventquests(l));
    ASSERT_TRUE(Press(v, "Rewardlist"));
    csRewardlistView* list = v->m_RewardlistView.get();
    ASSERT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->m_strEventname->text(), "Spring");
    const eng::GameObject* cells = list->m_tfItemparent.get();
    const char* totals[] = {"30", "100", "150"};
    const bool reached[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Label(cells->GetChild(i), "Datacount"), totals[i]);
        EXPECT_EQ(questui::ChildShown(cells->GetChild(i), "recved"), reached[i]) << i;
    }
    EXPECT_EQ(Label(cells->GetChild(2), "Icon/Count/Text"), "5");
    // Within the current level only the segments its points cover.
    list->InitRewardlistView(Store().m_hashEventquestcsvsindexes.at(1).get(), 30, 10);
    EXPECT_TRUE(questui::ChildShown(cells->GetChild(0), "recved"));
    EXPECT_FALSE(questui::ChildShown(cells->GetChild(1), "recved"));
    EXPECT_FALSE(questui::ChildShown(cells->GetChild(2), "recved"));
    // Fewer cells than segments: filled up to the last cell.
    eng::GameObject* parent = list->m_tfItemparent.get();
    // One cell is left for three segments, so filling has to stop there and not ask for a child
    // that does not exist.
    csUIView::DestroyChildren(parent);
    eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Rewardlistcell"), parent);
    list->InitRewardlistView(Store().m_hashEventquestcsvsindexes.at(2).get(), 0, 10);
    EXPECT_EQ(Label(parent->GetChild(0), "Datacount"), "30");
    ASSERT_TRUE(Press(list, "Exit"));
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

}  // namespace
