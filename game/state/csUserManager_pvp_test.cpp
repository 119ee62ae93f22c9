// The arena, abyss and decoy replies applied to a user state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/state/csUserManager.h"

namespace {

// Drives csUserManager's arena, abyss and decoy steps by building reply records in code, applying
// them and reading the user state back. SetUp gives a known starting state: four listed opponents,
// a 4-win 2-loss standing, 100 of item 10, 5 of item 20 and a 9 in every quest counter. The
// expected numbers in the tests are worked out from those values, so changing one there means
// recomputing them. Count reads item totals, and EndReply builds the battle result used by the
// verdict test.
class csUserManagerPvpTest : public ::testing::Test {
protected:
    // Resets the world before creating anything, which also lets a test call SetUp again by hand
    // to get a fresh state in the middle of its body.
    void SetUp() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        data = eng::GameObject::Create("data")->AddComponent<csJsondatas>();
        for (int32_t i = 0; i < 4; ++i) um->m_PvpInfos1.ENEMIES[i].USERINDEX = 500 + i;
        um->m_PvpInfos1.ENEMIES[3].USERINDEX = 501;  // the same opponent listed twice
        um->m_PvpInfos2.PVP3ON3SCORE = 1500;
        um->m_PvpInfos2.PVP3ON3WIN = 4;
        um->m_PvpInfos2.PVP3ON3LOSE = 2;
        um->m_hashMyitems[10] = {10, 100};
        um->m_hashMyitems[20] = {20, 5};
        // Nines stand out from the counts the replies send, so a counter still at 9 shows that the
        // reply left it alone.
        um->m_iNewquestcount = {9, 9, 9, 9};
    }
    void TearDown() override {
        eng::World::Reset();
        // The capture points at the fixture's own log member, so it has to be cleared before the
        // fixture is destroyed.
        eng::Debug::SetCaptureForTests(nullptr);
    }
    // Gives -1 for an item with no entry, which keeps "not held" apart from an entry whose count
    // is 0.
    int32_t Count(int32_t item) const {
        auto it = um->m_hashMyitems.find(item);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }

    std::vector<std::string> log;
    csUserManager* um = nullptr;
    csJsondatas* data = nullptr;
};

// Builds a battle result in which just the opponent and the verdict vary. The rest is fixed: 7
// more of item 20 on top of 5 held, 2 of the unheld item 30, and coin amounts 30 and 10.
ZGS_PVP3ON3_END_SUCC_U EndReply(int32_t enemy, int32_t iswin) {
    ZGS_PVP3ON3_END_SUCC_U r;
    r.ENEMYUSERINDEX = enemy;
    r.ISWIN = iswin;
    r.PVP1ON1TICKETCOUNT = 3;
    r.PVP1ON1CHARGETIME = 20240131120000;
    r.PVP3ON3TICKETCOUNT = 1;
    r.PVP3ON3CHARGETIME = 20240201000000;
    r.PVP3ON3STREAK = 2;
    r.NEWSCORE = 1530;
    r.REWARDCOUNT = 2;
    r.REWARDS = {{20, 7}, {30, 2}};
    r.COINREWARDS = {{{10, 30}, {11, 10}}};
    r.PVP3ON3VALUE = 77;
    return r;
}

TEST_F(csUserManagerPvpTest, ThreeOnThreeEndAppliesTheVerdict) {
    // Expected outcome per verdict: the result mark of the four listed opponents, then the win and
    // loss totals starting from 4 and 2.
    struct Case {
        int32_t enemy, iswin;
        std::array<int32_t, 4> results;
        int32_t wins, losses;
    };
    // Opponent 501 is listed at positions 1 and 3, and just the first is marked. Verdict 1 adds a
    // win; 2 and 0 both add a loss. Opponent 999 is not listed, so no mark changes, yet the loss
    // still counts.
    for (const Case& c : {Case{501, 1, {0, 1, 0, 0}, 5, 2}, Case{502, 2, {0, 0, 2, 0}, 4, 3},
                          Case{999, 0, {0, 0, 0, 0}, 4, 3}}) {
        // Each case needs the starting totals again; without this the second case would begin with
        // 5 wins and item 20 at 12.
        SetUp();
        um->ApplyPvp3on3EndSucc(EndReply(c.enemy, c.iswin));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(um->m_PvpInfos1.ENEMIES[i].BATTLERESULT, c.results[i]) << c.enemy;
        EXPECT_EQ(um->m_PvpInfos2.PVP3ON3WIN, c.wins);
        EXPECT_EQ(um->m_PvpInfos2.PVP3ON3LOSE, c.losses);
        EXPECT_EQ(um->m_PvpInfos1.PVP1ON1CHARGETIME, 20240131120000);
        EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1);
        // The score held before the battle has to be saved before the new one overwrites it: 1500
        // is kept here and 1530 becomes the current score.
        EXPECT_EQ(um->m_iPvp3on3prevScore, 1500);
        EXPECT_EQ(um->m_PvpInfos2.PVP3ON3SCORE, 1530);
        EXPECT_EQ(um->m_PvpInfos2.PVP3ON3STREAK, 2);
        EXPECT_EQ(um->m_PvpInfos2.PVP3ON3VALUE, 77);
        EXPECT_EQ(Count(20), 12);   // added to a held item
        EXPECT_EQ(Count(30), 2);    // a new entry
        EXPECT_EQ(Count(10), 140);  // both coin amounts to the first coin entry's item
        EXPECT_EQ(Count(11), -1);   // the second entry's item is not looked at
        TearDown();
    }
}

TEST_F(csUserManagerPvpTest, StartRepliesReplaceTicketsQuestsAndCrystals) {
    ZGS_PVPSOLO_START_SUCC_U solo;
    solo.PVP1ON1TICKETCOUNT = 2;
    solo.PVP1ON1CHARGETIME = 11;
    solo.PVP3ON3TICKETCOUNT = 5;
    solo.PVP3ON3CHARGETIME = 12;
    // A quest count replaces the held one when it is above zero; 0 and -1 leave it. Over {9, 9, 9,
    // 9} this gives {9, 3, 9, 2}.
    solo.NEWQUESTCOUNTS = {0, 3, -1, 2};
    um->ApplyPvpsoloStartSucc(solo);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{9, 3, 9, 2}));
    EXPECT_EQ(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 2);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3CHARGETIME, 12);

    ZGS_PVP3ON3_START_SUCC_U three;
    // Tickets follow another rule than quest counts: a 0 is a real value here and replaces the 5
    // left by the solo start.
    three.PVP3ON3TICKETCOUNT = 0;
    three.NEWQUESTCOUNTS = {1, 0, 0, 0};
    three.CRYSTAL = 4321;
    um->ApplyPvp3on3StartSucc(three);
    EXPECT_EQ(um->m_iCrystal, 4321);
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 0);
    EXPECT_EQ(um->m_iNewquestcount[0], 1);
}

TEST_F(csUserManagerPvpTest, ThreeOnThreeTeamNumbersAreRangeChecked) {
    ZGS_MYTEAM a, b, c, d;
    a.m_iBattleship = 1;
    b.m_iBattleship = 2;
    c.m_iBattleship = 3;
    d.m_iBattleship = 4;
    ZGS_CHANGE_PVPTEAM3_SUCC_U r;
    r.TEAMCOUNT = 3;
    // Team numbers count from 1. The first slot goes to team 2, stored at index 1, and the third
    // to team 1, stored at index 0.
    r.TEAMINDEXES = {2, 0, 1};
    r.TEAMSLOTS = {a, b, c};
    um->ApplyChangePvpteam3Succ(r);
    EXPECT_EQ(um->m_Pvp3on3team[1].m_iSpaceshipid, 1);
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iSpaceshipid, 3);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_iSpaceshipid, 0);  // the entry numbered 0 was skipped

    r.TEAMCOUNT = 2;
    r.TEAMINDEXES = {4, 255};
    r.TEAMSLOTS = {d, d};
    um->ApplyChangePvpteam3Succ(r);  // numbers beyond the three teams change nothing
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iSpaceshipid, 3);
    EXPECT_EQ(um->m_Pvp3on3team[2].m_iSpaceshipid, 0);

    ZGS_CHANGE_PVPTEAM1_SUCC_U solo;
    solo.TEAMSLOTS[0] = d;
    um->ApplyChangePvpteam1Succ(solo);
    EXPECT_EQ(um->m_Pvpsoloteam.m_iSpaceshipid, 4);
}

TEST_F(csUserManagerPvpTest, OpponentListRewardOnlyWhenGranted) {
    struct Case {
        int32_t isreward, count;
        bool granted;
    };
    // The grant needs a flag of exactly 1 and a count above zero, so flag 2 with a count of 5
    // gives nothing.
    for (const Case c : {Case{1, 5, true}, Case{1, 0, false}, Case{2, 5, false}, Case{0, 5, false}}) {
        // Put back to 1 for each case, so a grant always reads 1 + 5 = 6 and does not build up
        // over the loop.
        um->m_hashMyitems[40] = {40, 1};
        ZGS_RESET_PVPENEMYIES_SUCC_U r;
        r.ISREWARD = c.isreward;
        r.REWARD[0] = {40, c.count};
        EXPECT_EQ(um->ApplyResetPvpenemyiesReward(r), c.granted);
        EXPECT_EQ(Count(40), c.granted ? 6 : 1);
    }
}

TEST_F(csUserManagerPvpTest, StoreAndAbyssTotals) {
    ZGS_BUY_PVPSTOREITEM_SUCC_U buy;
    buy.ITEM[0] = {20, 1};
    buy.ARENACOIN[0] = {10, 60};
    um->ApplyBuyPvpstoreitemSucc(buy);
    EXPECT_EQ(Count(20), 1);  // totals replace
    EXPECT_EQ(Count(10), 60);

    ZGS_ABYSS_START_SUCC_U start;
    // The same start reply is applied twice: first while the ticket item is not held, then after
    // the abyss data has created its entry with 3.
    start.TICKET[0] = {600001, 2};
    um->ApplyAbyssStartSucc(start);
    EXPECT_EQ(Count(600001), -1);  // only a held ticket item is replaced
    ZGS_GET_ABYSSDATA_SUCC_U abyss;
    abyss.TICKET[0] = {600001, 3};
    um->ApplyGetAbyssdataTicket(abyss);
    EXPECT_EQ(Count(600001), 3);
    um->ApplyAbyssStartSucc(start);
    EXPECT_EQ(Count(600001), 2);

    ZGS_COMPLETE_ABYSSWAVE_SUCC_U end;
    // Wave rewards are amounts gained, not totals: item 20 stands at 1 after the purchase and ends
    // at 1 + 4 = 5.
    end.REWARDS = {{20, 4}, {50, 1}};
    um->ApplyCompleteAbysswaveSucc(end);
    EXPECT_EQ(Count(20), 5);
    EXPECT_EQ(Count(50), 1);
}

TEST_F(csUserManagerPvpTest, LoginBatchKeepsTheHeldRecordOnAMalformedFrame) {
    proto::Writer w;
    // The writer returns the number of bytes written, which sets how much of its buffer becomes
    // the payload.
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPINFOS_SUCC_U(w, 1200, 20240131, 1400, 20240229, 3,
                                                                         1, 0, 0, 10, 5);
    PacketEntry good{proto::Op(ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U),
                     std::vector<uint8_t>(w.Data(), w.Data() + n)};
    EXPECT_TRUE(um->ApplyPvpLoginReply(good));
    EXPECT_EQ(um->m_PvpInfos2.PVP3ON3SCORE, 1400);
    PacketEntry cut = good;
    // The shortened payload no longer decodes. The score staying at 1400 shows that the failed
    // frame did not touch the held standing.
    cut.m_arrPayload.resize(39);
    cut.m_arrPayload[8] = 0;
    EXPECT_FALSE(um->ApplyPvpLoginReply(cut));
    EXPECT_EQ(um->m_PvpInfos2.PVP3ON3SCORE, 1400);
    // A reply kind with nothing to apply returns true even with an empty payload, so false is left
    // for a frame that failed.
    EXPECT_TRUE(um->ApplyPvpLoginReply(PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_ABYSSDATA_FAIL_U), {}}));
}

TEST_F(csUserManagerPvpTest, DecoyWaveRewardsGoToGoldAndItems) {
    auto pack = std::make_shared<jsIteminfo>();
    // The value of one pack is held as text in its table row; two packs in the gold drops are
    // worth 2 * 500 = 1000 gold.
    pack->DATA21 = "500";
    data->m_hashIteminfo[507003] = pack;
    um->m_lGold = 1000;
    ZGS_COMPLETE_DECOY_U r;
    // Item 7 is paid out as gold and makes no inventory entry. Item 20 appears twice, and its 2
    // and 3 are summed in the returned drops.
    r.DROPS = {{7, 50}, {20, 2}, {20, 3}};
    r.GOLDDROPS = {{7, 25}, {507003, 2}};
    r.BOSSDROPS = {{60, 1}};
    r.SURVIVALDROPS = {{507999, 4}};  // no table row: no gold
    const auto drops = um->ApplyCompleteDecoyU(r, *data);
    EXPECT_EQ(um->m_lGold, 1000 + 50 + 25 + 1000);
    EXPECT_EQ(drops.m_lGoldgain, 25);  // the gold-drop list's item 7 only
    EXPECT_EQ(Count(20), 10);
    EXPECT_EQ(Count(60), 1);
    EXPECT_EQ(Count(507999), -1);
    EXPECT_EQ(drops.m_hashDrops.at(20), 5);
    EXPECT_EQ(drops.m_hashDrops.at(7), 50);
    EXPECT_EQ(drops.m_hashBossdrops.at(60), 1);
    // The drop is still reported to the caller although it gave neither gold nor an inventory
    // entry.
    EXPECT_EQ(drops.m_hashSurvivaldrops.at(507999), 4);
}

TEST_F(csUserManagerPvpTest, DecoyPlacementStartAndWithdrawal) {
    ZGS_PLACEMENT_DECOY_SUCC_U placed;
    placed.FUELS = {{20, 2}, {99, 1}};
    placed.NEWQUESTCOUNTS = {0, 0, 4, 0};
    um->ApplyPlacementDecoySucc(placed, false);
    EXPECT_EQ(Count(20), 5);  // the placement screen spends no fuel
    um->ApplyPlacementDecoySucc(placed, true);
    EXPECT_EQ(Count(20), 3);
    EXPECT_EQ(Count(99), -1);  // not held: skipped
    EXPECT_EQ(um->m_iNewquestcount[2], 4);

    um->m_iNewmailcount = 1;
    ZGS_WITHDRAW_DECOY_SUCC_U w{77, 0, 9};
    um->ApplyWithdrawDecoySucc(w);
    EXPECT_EQ(um->m_iNewmailcount, 1);
    w.ISMAILREWARD = 1;
    um->ApplyWithdrawDecoySucc(w);
    EXPECT_EQ(um->m_iNewmailcount, 9);

    auto c = std::make_shared<jsOperatorlevelupinfo>();
    c->MAXLEVEL = 10;
    data->m_hashOperatorlevelupinfo["C"] = c;
    // Experience needed per level: 150 is at least 100 but below 300, so the operator comes out at
    // level 2.
    data->m_hashOperatorexpinfo = {{1, 0}, {2, 100}, {3, 300}};
    ZGS_MYOPERATOR held;
    held.m_iUniqindex = 71;
    held.m_iLevel = 1;
    um->m_hashMyoperators[71] = held;
    ZGS_DECOY_START_SUCC_U start;
    start.OPERATORS[0].m_iUniqindex = 71;
    start.OPERATORS[0].m_strRank = std::u16string(u"C");
    start.OPERATORS[0].m_lExp = 150;
    start.OPERATORS[0].m_iLevel = 40;  // the server's level is recomputed
    start.OPERATORS[0].m_iMental = 33;
    start.OPERATORS[1].m_iUniqindex = 72;  // not owned: skipped
    um->ApplyDecoyStartSucc(start, *data);
    EXPECT_EQ(um->m_hashMyoperators.at(71).m_iLevel, 2);
    EXPECT_EQ(um->m_hashMyoperators.at(71).m_iMental, 33);
    EXPECT_EQ(um->m_hashMyoperators.count(72), 0u);
    EXPECT_EQ(um->m_hashMyoperators.count(0), 0u);  // empty slots add nothing

    ZGS_COMPLETE_DECOYWAVE_SUCC_U wave;
    // A mail count of 0 replaces the 9 left by the withdrawal, while zeros among the quest counts
    // are skipped.
    wave.NEWMAILCOUNT = 0;
    wave.NEWQUESTCOUNTS = {2, 0, 0, 0};
    um->ApplyCompleteDecoywaveSucc(wave);
    EXPECT_EQ(um->m_iNewmailcount, 0);
    EXPECT_EQ(um->m_iNewquestcount[0], 2);
}

TEST_F(csUserManagerPvpTest, DecoyStartMakesTeamOneCurrentWithTheSentOperators) {
    auto c = std::make_shared<jsOperatorlevelupinfo>();
    c->MAXLEVEL = 10;
    data->m_hashOperatorlevelupinfo["C"] = c;
    data->m_hashOperatorexpinfo = {{1, 0}, {2, 100}, {3, 300}};
    ZGS_MYOPERATOR held;
    held.m_iUniqindex = 71;
    um->m_hashMyoperators[71] = held;
    um->m_iMyteamindex = 2;
    um->m_Myteams[0].m_Operators[3].m_iUniqindex = 99;  // an earlier arrangement goes
    ZGS_DECOY_START_SUCC_U start;
    start.OPERATORS[0].m_iUniqindex = 71;
    start.OPERATORS[0].m_strRank = std::u16string(u"C");
    // 350 passes the last threshold of 300, giving level 3 instead of the 40 in the reply.
    start.OPERATORS[0].m_lExp = 350;
    start.OPERATORS[0].m_iLevel = 40;
    start.OPERATORS[1].m_iUniqindex = 72;  // not owned: carried as sent
    start.OPERATORS[1].m_iLevel = 7;
    um->ApplyDecoyStartSucc(start, *data);
    EXPECT_EQ(um->m_iMyteamindex, 0);
    // Read after the start reply, since MYTEAM follows the current team index, which the reply
    // moved from 2 to 0.
    const csTeamloadout& team = um->MYTEAM();
    EXPECT_EQ(team.m_Operators[0].m_iUniqindex, 71);
    EXPECT_EQ(team.m_Operators[0].m_iLevel, 3);
    EXPECT_EQ(team.m_Operators[1].m_iUniqindex, 72);
    EXPECT_EQ(team.m_Operators[1].m_iLevel, 7);
    EXPECT_EQ(team.m_Operators[3].m_iUniqindex, 0);
}

}  // namespace
