/*
 * Feeds mission replies, filled in by hand, to csUserManager and reads back the items, gold,
 * stars, quest counts, explorations and experience they leave. Rewards, rates and advert counts
 * are also looked up in PlayerPrefs, because the manager writes them there as well. The expected
 * numbers build on the fixture's start: four of item 16, 1000 gold and one gold item worth 100
 * apiece. Loops over cases share one manager, so each pass sets again the fields its checks start
 * from.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "testkit/TempAppData.h"
#include "testkit/ZgsMissionBytes.h"

namespace {

using zgsmtest::Item;

// Google Test builds a new fixture object for each test. The world is reset on both sides of the
// test as well, so the components made in SetUp do not reach the next one. um and store are
// borrowed pointers that the fixture does not delete.
class MissionApply : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        appData.OpenPrefs();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        auto info = std::make_shared<jsIteminfo>();
        info->INDEX = 507001;
        // DATA21 is text and gives the gold that one unit pays: three units of 507001 add 300.
        info->DATA21 = "100";
        store->m_hashIteminfo[507001] = info;
        um->m_hashMyitems[16] = Item(16, 4);
        um->m_lGold = 1000;
    }
    void TearDown() override { eng::World::Reset(); }

    // Returns -1 when the item has no entry, which keeps that apart from a stack still listed with
    // a count of 0.
    int32_t Held(int32_t index) const {
        auto it = um->m_hashMyitems.find(index);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }

    testkit::TempAppData appData;
    csUserManager* um = nullptr;
    csJsondatas* store = nullptr;
};

TEST_F(MissionApply, CompletionRewardsFillTheStateAndTheBuckets) {
    ZGS_COMPLETE_MISSION_U rec;
    rec.m_iOperatorcount = 1;
    rec.m_arrOperators = {zgsmtest::Operator(77, 5)};  // level 12 on the wire
    rec.m_iItemcount = 4;
    // Item 16 is held already, so its 3 must be added to the 4. The other three indexes start with
    // no entry. Of the four, the fixture gives a table row to 507001 alone.
    rec.m_arrItems = {Item(16, 3), Item(507001, 3), Item(506999, 1), Item(508000, 2)};
    rec.m_iPinkitemcount = 1;
    rec.m_arrPinkitems = {Item(20, 1)};
    rec.m_iPartscount = 1;
    rec.m_arrParts = {zgsmtest::Part(9, 9)};
    rec.m_iFirstitemcount = 1;
    rec.m_arrFirstitems = {Item(30, 2)};
    rec.m_iRewardbucket = -5;  // files in bucket 0
    rec.m_iMilestonepoint = 25;
    um->ApplyCompleteMissionU(rec);

    // The level on the wire is not taken over: 12 arrives and 1 is stored.
    EXPECT_EQ(um->m_hashMyoperators.at(77).m_iLevel, 1);
    EXPECT_EQ(Held(16), 7);
    EXPECT_EQ(Held(507001), -1);  // a gold item is paid as gold
    EXPECT_EQ(um->m_lGold, 1300);
    EXPECT_EQ(Held(506999), 1);  // just below the gold range
    EXPECT_EQ(Held(508000), 2);  // just after it
    // Items 20 and 30 come from the pink and first-item lists and end in the same map as the
    // ordinary rewards.
    EXPECT_EQ(Held(20), 1);
    EXPECT_EQ(Held(30), 2);
    EXPECT_EQ(um->m_arrMyparts.size(), 1u);
    EXPECT_EQ(um->m_iMilestonepoint, 25);

    using eng::PlayerPrefs;
    // A key ends in the bucket number; entries of a list add an underscore and a position that
    // counts from 1. INDEX0_2 is thus the second item of bucket 0.
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.OPERATOR.COUNT0")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.OPERATOR.INDEX0_1")), 77);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT0")), 4);
    // The bucket keeps the gold item as received, 3 of 507001, although the state took it as 300
    // gold.
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.INDEX0_2")), 507001);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.VALUE0_2")), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.PINK.COUNT0")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.PARTS.INDEX0_1")), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT1")));

    // Another bucket number must write keys of its own and leave those of bucket 0 readable.
    rec.m_iRewardbucket = 1;
    um->ApplyCompleteMissionU(rec);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT1")), 4);
    EXPECT_EQ(PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.REWARD.ITEM.COUNT0")), 4);
}

TEST_F(MissionApply, StartReplacesStacksAndWaveClearKeepsTheBestStars) {
    ZGS_MISSION_START_SUCC_U start;
    // A positive entry replaces the held count, while 0 and -1 keep it: {1, 1, 1, 1} becomes {1,
    // 3, 1, 1}.
    start.m_arrNewquestcounts = {0, 3, -1, 0};
    // The rates are saved under RECVRATE and a position counting from 1, so the second one, 70, is
    // read back as RECVRATE2.
    start.m_arrRecvrates = {30, 70};
    start.m_iHeartcount = 5;
    start.m_iItemcount = 2;
    start.m_arrItems = {Item(16, 7), Item(17, 1)};
    um->m_iNewquestcount = {1, 1, 1, 1};
    um->m_hashMyitems[16] = Item(16, 10);
    um->ApplyMissionStartSucc(start);
    EXPECT_EQ(Held(16), 7);  // replaced, not added
    EXPECT_EQ(Held(17), 1);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 3, 1, 1}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("RECVRATE2"), 70);
    EXPECT_EQ(um->m_iHeartcount, 5);

    // With a clear the higher star count stays: 2 stored and 3 reported give 3, and so do 3 stored
    // and 2 reported. Without a clear the report is ignored, so a stored 2 stays 2 and a missing
    // entry still reads as 0.
    const struct {
        int32_t clear;
        int stored;  // 0: none
        int32_t reported;
        int want;
    } cases[] = {{1, 2, 3, 3}, {1, 3, 2, 3}, {1, 0, 2, 2}, {0, 2, 3, 2}, {0, 0, 3, 0}};
    for (const auto& c : cases) {
        // All cases use mission 101, so the entry left by the case before has to go first.
        um->m_dicMissionstars.clear();
        if (c.stored) um->m_dicMissionstars[101] = c.stored;
        ZGS_COMPLETE_WAVE_SUCC_U wave;
        wave.m_iClear = c.clear;
        wave.m_lGold = 5;
        um->ApplyCompleteWaveSucc(wave, 101, c.reported);
        const auto it = um->m_dicMissionstars.find(101);
        EXPECT_EQ(it == um->m_dicMissionstars.end() ? 0 : it->second, c.want) << c.clear << " " << c.stored;
        // The reply's gold is the new balance, not a gain, and it is taken with or without a
        // clear.
        EXPECT_EQ(um->m_lGold, 5);
    }
}

TEST_F(MissionApply, ExplorationListIsReplacedAndGoldItemsAreTreatedAlike) {
    // The exploration list belongs to the caller. ApplyMyexplores and ReplaceExplore are static
    // and work on the list they are given.
    std::vector<ExploreRecord> list = {{40, {}, 0, 0, 0, 0}, {41, {}, 0, 0, 0, 0}};
    ZGS_GET_MYEXPLORE_SUCC_U fetched;
    fetched.m_iExplorecount = 1;
    fetched.m_arrExplores = {{41, {1, 2, 3}, 20240301093000LL, 0, 0, 0}};
    csUserManager::ApplyMyexplores(list, fetched);
    ASSERT_EQ(list.size(), 1u);  // re-fetched, not appended
    EXPECT_EQ(list[0].m_arrOperatoruniqindexes[2], 3);

    // Exploration 41 is listed, so its record is replaced where it stands; 42 is not, so it joins
    // at the end.
    csUserManager::ReplaceExplore(list, {41, {}, 5, 0, 0, 0});
    csUserManager::ReplaceExplore(list, {42, {}, 0, 0, 0, 0});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_lStarttime, 5);

    // Both values of m_iRecvall must end alike. The gold item is neither stacked nor paid on top
    // of the reply's total: the balance is 4321, not 4321 + 200. Each pass closes 41 in a copy of
    // the list, so the second still finds it.
    for (int32_t recvall : {0, 1}) {
        std::vector<ExploreRecord> l = list;
        um->m_hashMyitems.erase(507001);
        ZGS_EXPLORE_RECV_SUCC_U recv;
        recv.m_iClosedcount = 1;
        recv.m_arrClosed = {41};
        recv.m_iItemcount = 2;
        recv.m_arrItems = {Item(507001, 2), Item(16, 1)};
        recv.m_lGold = 4321;
        recv.m_iRecvall = recvall;
        um->m_hashMyitems[16] = Item(16, 4);
        um->ApplyExploreRecvSucc(l, recv);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].m_iExploreindex, 42);
        EXPECT_EQ(Held(507001), -1) << recvall;
        EXPECT_EQ(Held(16), 5);
        EXPECT_EQ(um->m_lGold, 4321);
    }
    // An operator that is not owned gives 1; an owned one gives the number from its record.
    EXPECT_EQ(um->LeadOperatorindex(999), 1);
    um->m_hashMyoperators[5] = zgsmtest::Operator(5, 33);
    EXPECT_EQ(um->LeadOperatorindex(5), 33);
}

TEST_F(MissionApply, WaveClearTakesTheExperienceTotalAndRisesALevelFromIt) {
    auto levels = std::make_shared<jsUsersArray>();
    // A total between 100 and 200 is level 2 and one beyond 200 is level 3, so a start at 150 has
    // to pass 200 to rise.
    levels->EXPS = std::vector<int32_t>{100, 200, 300};
    store->m_Userinfos = levels;
    const struct {
        int32_t clear;
        int64_t before, total;
        int32_t won;
        bool levelup;
    } cases[] = {
        {1, 150, 270, 120, true},   // level 2 -> 3 on the reply's total
        {1, 150, 190, 60, false},   // the total alone counts: 150 plus 60 would cross 200
        {0, 150, 250, 100, false},  // a battle without a clear raises no level-up
    };
    for (const auto& c : cases) {
        // The level-up is judged from the total held before the call to the total in the reply,
        // and the call overwrites the held one. It must therefore be set again for each case.
        um->m_lExp = c.before;
        ZGS_COMPLETE_WAVE_SUCC_U wave;
        wave.m_iClear = c.clear;
        wave.m_iExpgained = c.won;
        wave.m_lExp = c.total;
        EXPECT_EQ(um->ApplyCompleteWaveSucc(wave, 101, 3), c.levelup) << c.total;
        // The total is stored in the third case too, where going from 150 to 250 reports no
        // level-up.
        EXPECT_EQ(um->m_lExp, c.total);
    }
}

TEST_F(MissionApply, AContinueSpendsOneOfTheHeldItemAndKeepsTheDaysAdvertCount) {
    // The key ends in the UTC date, so each day has an advert count of its own.
    const std::string key = "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd");
    // One unit of item 11 goes when the reply names that item and the stack is above 0. Holding 3
    // leaves 2, although the reply's own count says 1.
    struct Case {
        const char* name;
        int32_t held;        // count of item 11 before, -1 for none
        int32_t spent;       // item index named by the reply
        int32_t replycount;  // the count in the reply, not used
        int32_t adverts;
        int32_t after;  // count of item 11 after, -1 for none
    };
    const Case cases[] = {
        {"paid with the item", 3, 11, 1, 0, 2},
        {"the last item stays listed at 0", 1, 11, 1, 1, 0},
        {"an empty stack does not go negative", 0, 11, 1, 2, 0},
        {"an advert names an item not held", -1, 11, 0, 3, -1},
        {"another item index leaves item 11 alone", 2, 12, 1, 2, 2},
    };
    for (const Case& c : cases) {
        // Without this a case marked -1 would start with the stack of the case before.
        um->m_hashMyitems.erase(11);
        if (c.held >= 0) um->m_hashMyitems[11] = Item(11, c.held);
        ZGS_MISSION_CONTINUE_SUCC_U rec;
        rec.m_iMissionindex = 101;
        rec.m_arrItem[0] = Item(c.spent, c.replycount);
        rec.m_iAdvercount = c.adverts;
        um->ApplyMissionContinueSucc(rec);
        EXPECT_EQ(Held(11), c.after) << c.name;
        // The default of -1 tells a missing key from a stored 0, which the first case expects.
        EXPECT_EQ(eng::PlayerPrefs::GetInt(key, -1), c.adverts) << c.name;
    }
    EXPECT_EQ(Held(16), 4);
}

TEST_F(MissionApply, AClearedMoiwarStagePaysItsGoldItemsAsGoldAndStacksTheRest) {
    ZGS_COMPLETE_MOIWAR_SUCC_U rec;
    rec.m_iItemcount = 3;
    rec.m_arrItems = {Item(507001, 2), Item(16, 3), Item(40, 1)};
    rec.m_arrNewquestcounts = {0, 2, 0, -1};
    um->m_iNewquestcount = {1, 1, 1, 1};
    // Gold items are added to the balance here, 1000 + 200, unlike the exploration reply, whose
    // total replaces it. The second argument is the stage number that is filed as the last one.
    um->ApplyCompleteMoiwarSucc(rec, 30);
    EXPECT_EQ(um->m_lGold, 1200);  // 2 x the item's worth of 100
    EXPECT_EQ(Held(507001), -1);
    EXPECT_EQ(Held(16), 7);
    EXPECT_EQ(Held(40), 1);
    EXPECT_EQ(um->m_iMylastmoiwar, 30);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{1, 2, 1, 1}));
}

}  // namespace
