/*
 * Plays requests against the development server and checks both the reply frames and the Player
 * object the server has changed. A test sets up the player by hand on DevServerTest, or takes the
 * one DevPlayerActionTest loads from player.json, and the server answers through Ask or AskWith,
 * whose frames Decoded turns back into structs. Longer scenarios are lists of Step: RunSteps sends
 * a step's request, has ExpectAnswer look for the reply opcode and refusal code, then reads the
 * player through the step's Held values. Steps share one player, so an expected amount carries
 * over from the steps before it, and adding, dropping or moving a step shifts the numbers after
 * it. Tests that freeze the clock or replace the player must restore the clock or restart the
 * server themselves.
 */
#include "tools/devserver/DevServe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/util/Clock.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevServerTest.h"

namespace fs = std::filesystem;

namespace devserver {
namespace {

using Z = ZGSProtocol;

// Looks an item up in the stock a login reply carries. An item that is not listed gives 0, so a
// caller can't tell a missing entry from one with a count of zero; the first entry with the index
// wins.
int32_t ItemIn(const ZGS_LOGIN_SUCC_U& login, int32_t itemindex) {
    for (const ZGS_MYITEM& i : login.m_arrItems)
        if (i.m_iItemindex == itemindex) return i.m_iCount;
    return 0;
}

// An abyss run's report: the run of `key` to `wave` with `score` points.
ZGS_COMPLETE_ABYSSWAVE AbyssRun(int32_t key, int32_t wave, int64_t score) {
    // The key has to come from the BATTLEKEY of an abyss start's reply, as the callers below do
    // it. The score is 64 bits wide here while the tests' own scores are int32.
    ZGS_COMPLETE_ABYSSWAVE run;
    run.ISWAVECOMPLETE = 1;
    run.BATTLEKEY = key;
    run.WAVE = wave;
    run.TOTALSCORE = score;
    return run;
}

// A purchase takes the price and gives the goods, up to the row's limit and the player's coins;
// the next login shows what it changed.
TEST_F(DevServerTest, ArenaStorePurchasesTakeThePriceUpToTheLimit) {
    // This is the index of the item that serves as the coin, not an amount: the player holds 150
    // of item 10, and a price of 100 leaves the 50 that both the purchase reply and the later
    // login show.
    player->arenacoin = 10;
    player->AddItem(10, 150);
    // A row holds its number and the times bought, then the item, how many it gives, the price and
    // the limit. Row 1 gives two of item 1001 for 100 and can be bought once; row 2 costs 250 and
    // has 0 as its limit. Row 2 is refused for the coins and not for the limit, so 0 does not
    // count as a limit already reached.
    player->pvpstore = {PvpStoreRow{{1, 0}, 1001, 2, 100, 1}, PvpStoreRow{{2, 0}, 1002, 1, 250, 0}};
    Start();
    const struct {
        // Row 9 is in no store row above; its refusal carries the same code 1 as a row whose limit
        // is reached.
        int32_t row;
        int32_t reply;
        int32_t code;   // of a refusal
        int32_t coins;  // after it
    } cases[] = {{1, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_SUCC_U), 0, 50},
                 {1, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 1, 50},  // the limit
                 {2, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 2, 50},  // the coins
                 {9, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 1, 50}};
    // The cases run in order on one player. The second purchase of row 1 fails on both counts,
    // with the limit of 1 reached and 50 coins against a price of 100, and the expected code 1
    // shows that the limit is looked at before the coins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto got = AskWith(Z::ZGS_BUY_PVPSTOREITEM, ZGS_BUY_PVPSTOREITEM{0, 0, c.row});
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(got[0].m_iOpcode, c.reply);
        // Code 0 stands for a purchase that went through, which happens for row 1 alone, so the
        // goods checked here can be fixed numbers.
        if (c.code == 0) {
            const auto s = Decoded<ZGS_BUY_PVPSTOREITEM_SUCC_U>(got[0]);
            EXPECT_EQ(s.ARENACOIN[0].m_iCount, c.coins);
            EXPECT_EQ(s.ITEM[0].m_iItemindex, 1001);
            EXPECT_EQ(s.ITEM[0].m_iCount, 2);
            EXPECT_EQ(s.STOREITEM[0].BUYCOUNT, 1);
        } else {
            EXPECT_EQ(Decoded<ZGS_BUY_PVPSTOREITEM_FAIL_U>(got[0]).ERRORCODE, c.code);
        }
    }
    // The purchase reply could be right while the player was left unchanged, so a fresh login is
    // read as a second witness: 150 - 100 = 50 coins and two of item 1001.
    const auto login =
        Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
            }));
    ASSERT_FALSE(login.empty());
    const auto account = Decoded<ZGS_LOGIN_SUCC_U>(login[0]);
    EXPECT_EQ(ItemIn(account, 10), 50);
    EXPECT_EQ(ItemIn(account, 1001), 2);
}

// A mail's items are taken once, into the stock and the wallet; deleting every taken mail leaves
// the others.
TEST_F(DevServerTest, MailItemsAreTakenOnceAndTakenMailsDeleted) {
    player->account.m_lGold = 100;
    Mail gold;
    gold.head.m_iUniqindex = 7;
    // Indexes and counts are parallel arrays of five places, paired by position: 500 of the gold
    // item, then 3 of item 1001. A zero index leaves the place unused.
    gold.head.m_arrItemindexes = {Player::kGoldItem, 1001, 0, 0, 0};
    gold.counts = {500, 3, 0, 0, 0};
    Mail other;
    other.head.m_iUniqindex = 8;
    // Mail 8 has no items and is never claimed, which makes it the one that must survive the
    // deletion of taken mails.
    player->mails = {gold, other};
    Start();
    auto got = AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 7});
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_GET_MYMAIL_RECVITEM_SUCC_U));
    const auto taken = Decoded<ZGS_GET_MYMAIL_RECVITEM_SUCC_U>(got[0]);
    // The gold item goes to the wallet and not into the stock: 100 + 500 = 600. It is still listed
    // among the items of the reply, which is why two entries are expected and item 1001 is the
    // second.
    EXPECT_EQ(taken.m_lGold, 600);
    ASSERT_EQ(taken.m_arrItems.size(), 2u);
    EXPECT_EQ(taken.m_arrItems[1].m_iItemindex, 1001);
    // The same mail again: the taken mark has to hold, or the 500 gold would be paid a second
    // time.
    got = AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 7});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_GET_MYMAIL_RECVITEM_FAIL_U));

    // Mail 7 was taken above and mail 8 was not, so the deletion must remove one and keep one. The
    // list is then asked for afresh, as the deletion's reply is checked by its opcode alone.
    got = AskWith(Z::ZGS_SET_MYMAIL_DELALL, ZGS_SET_MYMAIL_DELALL{});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_SET_MYMAIL_DELALL_SUCC_U));
    got = AskWith(Z::ZGS_GET_MYMAILS, ZGS_GET_MYMAILS{});
    ASSERT_EQ(got.size(), 3u);  // start, one part, end
    const auto list = Decoded<ZGS_GET_MYMAILS_U>(got[1]);
    ASSERT_EQ(list.m_arrMails.size(), 1u);
    EXPECT_EQ(list.m_arrMails[0].m_iUniqindex, 8);
}

// A quest is claimed once, when its progress reached what it needs; claiming a kind's all takes
// every finished one left.
TEST_F(DevServerTest, QuestsAreClaimedOnceWhenFinished) {
    // An entry is the quest, its progress and its claimed mark. Quest 2 stands at 1, quest 3 at 0
    // and quest 4 at 5, none of them claimed.
    player->quests.m_arrQuests1 = {{2, 1, 0}, {3, 0, 0}, {4, 5, 0}};
    // The catalogue's last number is the progress a quest needs: 1 for quest 2, and 5 for quests 3
    // and 4. So 2 and 4 are finished at exactly the amount needed, and 3 is not.
    player->catalogue["QUEST"] = {{2, Offer{{{1001, 1}}, 0, 0, 0, {}, 1}},
                                  {3, Offer{{{1002, 1}}, 0, 0, 0, {}, 5}},
                                  {4, Offer{{{1001, 4}}, 0, 0, 0, {}, 5}}};
    Start();
    const struct {
        ZGSProtocol request;
        int32_t quest;  // 0: all of kind 1
        int32_t reply;
    } cases[] = {
        {Z::ZGS_REWARD_MYQUEST, 2, proto::Op(Z::ZGS_REWARD_MYQUEST_SUCC_U)},
        {Z::ZGS_REWARD_MYQUEST, 2, proto::Op(Z::ZGS_REWARD_MYQUEST_FAIL_U)},  // again
        {Z::ZGS_REWARD_MYQUEST, 3, proto::Op(Z::ZGS_REWARD_MYQUEST_FAIL_U)},  // not finished
        {Z::ZGS_REWARD_MYQUEST_ALL, 0, proto::Op(Z::ZGS_REWARD_MYQUEST_ALL_SUCC_U)},
    };
    // The order matters: quest 2 is claimed by itself first, so the claim of all at the end has to
    // pass over it as well as over the unfinished quest 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        // The single claim names the kind and the quest, the claim of all just the kind. Both are
        // sent through the same loop, with quest 0 choosing the second form.
        const auto got = c.quest != 0 ? AskWith(c.request, ZGS_REWARD_MYQUEST{0, 0, 1, c.quest})
                                      : AskWith(c.request, ZGS_REWARD_MYQUEST_ALL{0, 0, 1});
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].m_iOpcode, c.reply);
    }
    // The claim of all took quest 4 alone.
    EXPECT_EQ(player->ItemCount(1001), 5);
    EXPECT_EQ(player->ItemCount(1002), 0);
}

// A clear that sends mails puts them in the mailbox with their goods, which a claim gives, and its
// reply's new-mail count is the mailbox's, which the client takes as the total.
TEST_F(DevServerTest, AClearsMailsReachTheMailboxAndItsCount) {
    // The count starts at 2 although the mailbox itself is empty, so that a reply with the total
    // (2 + 1 = 3) can be told from one with just the mail this clear sent (1).
    player->account.m_iNewmailcount = 2;
    missions.newmailcount = 1;
    // Two goods of different kinds: item 7 ends in the wallet as gold when claimed, item 17 in the
    // stock. The claim below checks both ways.
    missions.mailitems = {{7, 300}, {17, 2}};
    Start();
    ZGS_COMPLETE_WAVE clear;
    clear.m_iMissionindex = 1001;
    clear.m_iStargrade = 3;
    const auto got = AskWith(Z::ZGS_COMPLETE_WAVE, clear);
    // A clear is answered by more than one frame, so the completion is looked up by opcode and not
    // taken from a fixed place in the batch.
    const auto done = std::find_if(got.begin(), got.end(), [](const PacketEntry& e) {
        return e.m_iOpcode == proto::Op(Z::ZGS_COMPLETE_WAVE_SUCC_U);
    });
    ASSERT_NE(done, got.end());
    EXPECT_EQ(Decoded<ZGS_COMPLETE_WAVE_SUCC_U>(*done).m_iNewmailcount, 3);
    EXPECT_EQ(player->account.m_iNewmailcount, 3);
    ASSERT_EQ(player->mails.size(), 1u);
    EXPECT_EQ(player->Stars(1001), 3);
    // A copy, since the claim below changes the mailbox that the original lives in, and its number
    // is still needed to ask for the mail.
    const Mail mail = player->mails.front();
    EXPECT_EQ(mail.head.m_arrItemindexes[0], 7);
    EXPECT_EQ(mail.counts[0], 300);
    EXPECT_EQ(mail.head.m_arrItemindexes[1], 17);
    EXPECT_EQ(mail.counts[1], 2);
    // The holdings are read after the clear and before the claim. The clear can pay gold of its
    // own, and taking the starting point any earlier would mix that pay into the 300 expected from
    // the mail.
    const int64_t gold = player->account.m_lGold;
    const int32_t held = player->ItemCount(17);
    const auto claim =
        AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, mail.head.m_iUniqindex});
    ASSERT_FALSE(claim.empty());
    EXPECT_EQ(claim[0].m_iOpcode, proto::Op(Z::ZGS_GET_MYMAIL_RECVITEM_SUCC_U));
    EXPECT_EQ(player->account.m_lGold, gold + 300);
    EXPECT_EQ(player->ItemCount(17), held + 2);
}

// The first-clear reward comes with a mission's first clear only: announced in its completion and
// given once, while the ordinary rewards come with every clear.
TEST_F(DevServerTest, TheFirstClearRewardComesWithTheFirstClearOnly) {
    missions.items = {{16, 2}};
    // The two rewards use different items, so the stock shows which one was given: item 16 comes
    // with both runs, item 17 with the first.
    missions.firstitems = {{17, 1}};
    Start();
    ZGS_COMPLETE_WAVE clear;
    clear.m_iMissionindex = 1001;
    clear.m_iStargrade = 3;
    // The runs share one server and one player. Without the player's record of the first clear the
    // second run would count as a first one too.
    for (const int32_t run : {1, 2}) {
        SCOPED_TRACE(run);
        clear.m_iBattleserial = run;  // two battles: the same one again would be a repeat
        const auto got = AskWith(Z::ZGS_COMPLETE_WAVE, clear);
        const auto won = std::find_if(got.begin(), got.end(), [](const PacketEntry& e) {
            return e.m_iOpcode == proto::Op(Z::ZGS_COMPLETE_MISSION_U);
        });
        ASSERT_NE(won, got.end());
        const auto rewards = Decoded<ZGS_COMPLETE_MISSION_U>(*won);
        EXPECT_EQ(rewards.m_arrItems.size(), 1u);
        // The list of first-clear items must be empty on run 2 and not merely go unpaid, because
        // this is what announces the reward.
        EXPECT_EQ(rewards.m_arrFirstitems.size(), run == 1 ? 1u : 0u);
        // Two of item 16 a run: 2 after the first and 4 after the second, while item 17 stays at
        // 1.
        EXPECT_EQ(player->ItemCount(16), 2 * run);
        EXPECT_EQ(player->ItemCount(17), 1);
    }
}

// A material striker of a kind the tables do not know is worth nothing: the feeding is refused and
// the player keeps it.
TEST_F(DevServerTest, AFeedingWithAMaterialOfNoValueIsRefused) {
    ZGS_MYSTRIKER grown;
    grown.m_iUniqindex = 1;
    grown.m_iStrikerindex = 1;
    grown.m_strRank = u"C";
    grown.m_iLevel = 1;
    // A copy of the first striker in all but its number and kind, so that the kind is the one
    // thing that can make it worthless as material.
    ZGS_MYSTRIKER unknown = grown;
    unknown.m_iUniqindex = 2;
    unknown.m_iStrikerindex = 99;
    player->strikers = {grown, unknown};
    Start();
    // Striker 1 is the one to grow and the list {2} names the strikers to use up; the last list,
    // empty here, is for experience items.
    const auto got = AskWith(Z::ZGS_EXPUP_MYSTRIKER, ZGS_EXPUP_MYSTRIKER{0, 0, 1, 0, {2}, 0, {}});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_EXPUP_MYSTRIKER_FAIL_U));
    // A refusal must leave both sides alone: the material is still held and the grown striker has
    // no experience. Taking the material before working out its value would break the first half.
    EXPECT_EQ(player->strikers.size(), 2u);
    EXPECT_EQ(player->Striker(1)->m_lExp, 0);
}

// The clear names the number its advert reward is asked by.
TEST_F(DevServerTest, AClearCarriesItsAdvertRewardNumber) {
    // The number is set in the missions the server answers from and must come back unchanged in
    // the completion; a later test asks for the reward with this number.
    missions.adverreward = 1;
    Start();
    ZGS_COMPLETE_WAVE clear;
    clear.m_iMissionindex = 1001;
    clear.m_iStargrade = 3;
    const auto got = AskWith(Z::ZGS_COMPLETE_WAVE, clear);
    const auto done = std::find_if(got.begin(), got.end(), [](const PacketEntry& e) {
        return e.m_iOpcode == proto::Op(Z::ZGS_COMPLETE_WAVE_SUCC_U);
    });
    ASSERT_NE(done, got.end());
    EXPECT_EQ(Decoded<ZGS_COMPLETE_WAVE_SUCC_U>(*done).m_iAdverrewardnumber, 1);
}

// A mission's start reports the player's fleet energy, whatever the fixture's start says.
TEST_F(DevServerTest, AMissionStartReportsThePlayersFleetEnergy) {
    // The player's 2 and 90 differ from the 29 that the mission data gives, so a reply that passes
    // on the prepared count can't match by chance.
    player->account.m_iHeartcount = 2;
    player->account.m_iHeartremaintime = 90;
    missions.heartcount = 29;
    Start();
    ZGS_MISSION_START ask;
    ask.m_iMissionindex = 1001;
    const auto got = AskWith(Z::ZGS_MISSION_START, ask);
    const auto start = std::find_if(got.begin(), got.end(), [](const PacketEntry& e) {
        return e.m_iOpcode == proto::Op(Z::ZGS_MISSION_START_SUCC_U);
    });
    ASSERT_NE(start, got.end());
    EXPECT_EQ(Decoded<ZGS_MISSION_START_SUCC_U>(*start).m_iHeartcount, 2);
    EXPECT_EQ(Decoded<ZGS_MISSION_START_SUCC_U>(*start).m_iHeartremaintime, 90);
}

// A run that beats the best score ranks the player anew among the season's field (the current
// ranking's rows) against the development tiers' bounds (top 30 %, then the rest); the next
// abyss screen and ranking show the standing. A run below the best leaves it.
TEST_F(DevServerTest, ANewAbyssBestRanksThePlayerAmongTheSeason) {
    constexpr int32_t kMe = 1001;
    // Sorted from best to worst, so the place in this list tells the rank: with the player added,
    // the field holds ten and one rank is worth 10 percent.
    const std::vector<int32_t> others = {9000, 5000, 4000, 3000, 2000, 1000, 900, 800, 700};
    // Worked for the first case: 4500 is beaten by 9000 and 5000, which makes rank 3 of 10, or 30
    // percent, still within the top tier. With 3500 the score 4000 is ahead as well, so rank 4, 40
    // percent and tier 2. A score of 4000 ties with another player, and as only two are higher it
    // also gets rank 3.
    const struct Case {
        const char* what;
        bool listed;  // the player has a row of the ranking before the run
        int32_t best, score;
        int32_t tier, rank;
        double percentile;
        // The upper bound is the last rank of the better tier (3), the lower one the first rank of
        // the next worse tier (4); 0 means that there is no such tier. The better tier's bound
        // travels in NEXTTIERRANK, the worse one's in PREVTIERRANK.
        int32_t upper, lower, first;  // the tier bounds' ranks, the first place's user number
    } cases[] = {
        {"into the top tier", true, 2500, 4500, 1, 3, 30.0, 0, 4, 3001},
        {"a tie shares the better rank", true, 2500, 4000, 1, 3, 30.0, 0, 4, 3001},
        {"just past the top tier's bound", true, 2500, 3500, 2, 4, 40.0, 3, 0, 3001},
        {"first place", true, 2500, 10000, 1, 1, 10.0, 0, 4, kMe},
        {"a player not yet ranked joins the field", false, 0, 850, 2, 8, 80.0, 3, 0, 3001},
        // the fixture's standing (tier 2, rank 9) stays
        {"below the best", true, 5000, 4000, 2, 9, 90.0, 3, 0, 3001},
    };
    // The player is rebuilt and the server started for each case, because a best score raised by
    // one case would decide the outcome of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *player = Player{};
        // The line above replaced the whole player, its tables with it, so they have to be set
        // again before the server needs them for the tiers.
        player->tables = Tables();
        player->account.m_iUserindex = kMe;
        player->account.m_strNickname = u"Me";
        player->AddItem(13, 1);
        auto& rows = player->abyssranking.CURRANKING;
        // The others get the user numbers 3001 to 3009 in the order of their scores, so 3001 is
        // the one with 9000. Their ranks are left at 0: the order checked at the end has to come
        // from the server's own ranking.
        for (size_t i = 0; i < others.size(); ++i)
            rows.push_back({0, 3001 + static_cast<int32_t>(i), u"Other", others[i]});
        // The row is left out for the player who has no place yet. That case has 9 rows before the
        // run, and the percentile is still worked out over 10 because the player joins: seven
        // scores are above 850, so rank 8 and 80 percent.
        if (c.listed) rows.push_back({9, kMe, u"Me", c.best});
        player->abyssranking.COUNT = static_cast<int32_t>(rows.size());
        // A standing that fits none of the raising cases (tier 2, rank 9, 90 percent), so values
        // that were not worked out anew stand out, and the last case can check that they were left
        // alone.
        player->abyss.HIGHSCORE = c.best;
        player->abyss.TIERINDEX = 2;
        player->abyss.TIERRANK = 9;
        player->abyss.TIERPERCENTILE = 90.0;
        player->abyss.NEXTTIERRANK = 3;
        player->abyss.FIRSTPLACE[0] = rows.front();
        Start();
        const auto started = AskWith(Z::ZGS_ABYSS_START, ZGS_ABYSS_START{0, 0});
        ASSERT_EQ(started.size(), 1u);
        // The report has to carry the key from the start's reply. It is decoded within the call,
        // so the start must have been answered by one frame, as asserted above.
        const auto done =
            AskWith(Z::ZGS_COMPLETE_ABYSSWAVE,
                    AbyssRun(Decoded<ZGS_ABYSS_START_SUCC_U>(started[0]).BATTLEKEY, 1, c.score));
        ASSERT_EQ(done.size(), 1u);
        ASSERT_EQ(done[0].m_iOpcode, proto::Op(Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U));

        const auto standing = AskWith(Z::ZGS_GET_ABYSSDATA, ZGS_GET_ABYSSDATA{});
        ASSERT_EQ(standing.size(), 1u);
        const auto a = Decoded<ZGS_GET_ABYSSDATA_SUCC_U>(standing[0]);
        // The best keeps the higher of the two scores while the last score follows the run, even
        // one below the best: in the last case 5000 stays and 4000 is the last score.
        EXPECT_EQ(a.HIGHSCORE, std::max(c.best, c.score));
        EXPECT_EQ(a.LASTSCORE, c.score);
        EXPECT_EQ(a.TIERINDEX, c.tier);
        EXPECT_EQ(a.TIERRANK, c.rank);
        EXPECT_DOUBLE_EQ(a.TIERPERCENTILE, c.percentile);
        EXPECT_EQ(a.NEXTTIERRANK, c.upper);
        EXPECT_EQ(a.PREVTIERRANK, c.lower);
        // First place passes to the player when the run tops the field; in the other cases it must
        // stay with 3001.
        EXPECT_EQ(a.FIRSTPLACE[0].USERINDEX, c.first);

        const auto ranked = AskWith(Z::ZGS_GET_ABYSSRANKING, ZGS_GET_ABYSSRANKING{});
        ASSERT_EQ(ranked.size(), 1u);
        const auto r = Decoded<ZGS_GET_ABYSSRANKING_SUCC_U>(ranked[0]);
        if (c.score <= c.best) continue;  // the ranking is left as the fixture gave it
        EXPECT_EQ(r.TIERINDEX, c.tier);
        EXPECT_EQ(r.MYCURRANK, c.rank);
        EXPECT_EQ(r.HIGHSCORE, c.score);
        EXPECT_EQ(r.NEXTTIERRANK, c.upper);
        EXPECT_EQ(r.PREVTIERRANK, c.lower);
        // Ten rows whether or not the player was listed before: an existing row is moved to its
        // new place and not doubled. In the tie two rows share rank 3, which the strict comparison
        // below accepts as sorted.
        ASSERT_EQ(r.CURRANKING.size(), others.size() + 1);
        // In rank order, the player's row at its rank with its new best.
        EXPECT_TRUE(std::is_sorted(
            r.CURRANKING.begin(), r.CURRANKING.end(),
            [](const RankingRowBlock& x, const RankingRowBlock& y) { return x.RANK < y.RANK; }));
        // Found by user number, since rows of equal rank may stand in either order.
        const auto mine = std::find_if(r.CURRANKING.begin(), r.CURRANKING.end(),
                                       [](const RankingRowBlock& x) { return x.USERINDEX == kMe; });
        ASSERT_NE(mine, r.CURRANKING.end());
        EXPECT_EQ(mine->RANK, c.rank);
        EXPECT_EQ(mine->SCORE, c.score);
    }
}

// "No account" holds until the client registers one; the next login lets the new player in.
TEST_F(DevServerTest, ANewPlayerIsLetInOnceRegistered) {
    // The user number is set before the account exists; registration must hand out this one and
    // not a number of its own.
    player->account.m_iUserindex = 42;
    // The argument is the result that logins are refused with until an account is registered; it
    // comes back below as m_iResult.
    Start(1);
    // Kept as a closure because the very same login is sent twice. Nothing in the request changes,
    // so the different answer comes from the registration between them.
    const auto login = [&] {
        return Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                       return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
                   }));
    };
    auto got = login();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_LOGIN_FAIL_U));
    EXPECT_EQ(Decoded<ZGS_LOGIN_FAIL_U>(got[0]).m_iResult, 1);
    ZGS_REGIST_ACCOUNT regist;
    regist.m_strID = u"x";
    regist.m_strNickname = u"Rookie";
    got = AskWith(Z::ZGS_REGIST_ACCOUNT, regist);
    ASSERT_EQ(got.size(), 1u);
    const auto registered = Decoded<ZGS_REGIST_ACCOUNT_SUCC_U>(got[0]);
    EXPECT_EQ(registered.m_iUserindex, 42);
    got = login();
    ASSERT_FALSE(got.empty());
    ASSERT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_LOGIN_SUCC_U));
    // The name was sent in the registration alone, so finding it in the login shows that the
    // account was stored and not just acknowledged.
    EXPECT_EQ(Decoded<ZGS_LOGIN_SUCC_U>(got[0]).m_strNickname, u"Rookie");
}

// The development player of fixtures/player/, served with the development tables.
class DevPlayerActionTest : public DevServerTest {
protected:
    void SetUp() override {
        // The base has to run first: it provides the player object and the tables that the lines
        // below take over.
        DevServerTest::SetUp();
        std::string error;
        Player loaded;
        // A fatal failure in SetUp makes gtest skip the test body, so a fixture that can't be read
        // shows its error text once and not as a row of wrong amounts.
        ASSERT_TRUE(
            LoadPlayer(fs::path(WEX_SOURCE_DIR) / "fixtures" / "player" / "player.json", loaded, error))
            << error;
        // The loaded player does not bring the tables along, and the move below overwrites the old
        // player in full. Without this line the tables would be lost with it.
        loaded.tables = player->tables;
        *player = std::move(loaded);
        // Last, so that the server comes up with the loaded player already in place. Tests on this
        // class therefore send requests at once, and change the player through the same object.
        Start();
    }
};

// One value of the player, read after each step.
struct Held {
    // Names the value in the failure message; RunSteps prints it beside the two numbers.
    const char* what;
    // Gives every value as int64, whatever the field's own type, so that one list can mix gold,
    // levels and yes-or-no marks. It is called after the step's answer, not when the list is
    // built.
    std::function<int64_t(Player&)> read;
    // The value itself after the step, not the change the step makes.
    int64_t after;
};

Held ResetsLeft(int64_t after) {
    return {"solo refreshes left", [](Player& p) { return int64_t{p.pvpenemies.RESETCOUNT}; }, after};
}
Held Gold(int64_t after) {
    return {"gold", [](Player& p) { return p.account.m_lGold; }, after};
}
Held Crystal(int64_t after) {
    return {"crystal", [](Player& p) { return int64_t{p.account.m_iCrystal}; }, after};
}
// The closure copies its argument, as the others here do: it runs long after this function has
// returned, and a reference to the parameter would be dangling by then.
Held Item(int32_t item, int64_t after) {
    return {"item", [item](Player& p) { return int64_t{p.ItemCount(item)}; }, after};
}
// The number is the operator's own, not its kind, and the player has to hold that operator when
// the step is read, as the lookup's result is dereferenced directly. The same goes for the ship,
// striker and part readers below.
Held OperatorLevel(int32_t n, int64_t after) {
    return {"operator level", [n](Player& p) { return int64_t{p.Operator(n)->m_iLevel}; }, after};
}
Held OperatorExp(int32_t n, int64_t after) {
    return {"operator exp", [n](Player& p) { return p.Operator(n)->m_lExp; }, after};
}
Held OperatorAwaken(int32_t n, int64_t after) {
    return {"operator awakening", [n](Player& p) { return int64_t{p.Operator(n)->m_iAwaken}; }, after};
}
Held OperatorMental(int32_t n, int64_t after) {
    return {"operator mental", [n](Player& p) { return int64_t{p.Operator(n)->m_iMental}; }, after};
}
// The rank as its place on the ladder C, C+, B, ...
Held OperatorRank(int32_t n, const char16_t* rank) {
    // Reads 1 when the rank equals the expected text and 0 when it doesn't, with 1 expected. A
    // failure thus shows 0 against 1 and not the rank held. The pointer is kept, so the text has
    // to outlive the step list, which a literal does.
    return {"operator rank", [n, rank](Player& p) { return int64_t{p.Operator(n)->m_strRank == rank}; }, 1};
}
Held ShipLevel(int32_t n, int64_t after) {
    return {"ship level", [n](Player& p) { return int64_t{p.Spaceship(n)->m_iLevel}; }, after};
}
Held ShipRank(int32_t n, const char16_t* rank) {
    return {"ship rank", [n, rank](Player& p) { return int64_t{p.Spaceship(n)->m_strRank == rank}; }, 1};
}
Held StrikerLevel(int32_t n, int64_t after) {
    return {"striker level", [n](Player& p) { return int64_t{p.Striker(n)->m_iLevel}; }, after};
}
Held StrikerExp(int32_t n, int64_t after) {
    return {"striker exp", [n](Player& p) { return p.Striker(n)->m_lExp; }, after};
}
Held StrikerRank(int32_t n, const char16_t* rank) {
    return {"striker rank", [n, rank](Player& p) { return int64_t{p.Striker(n)->m_strRank == rank}; }, 1};
}
Held StrikerMental(int32_t n, int64_t after) {
    return {"striker mental", [n](Player& p) { return int64_t{p.Striker(n)->m_iMental}; }, after};
}
Held StrikerAwaken(int32_t n, int64_t after) {
    return {"striker awakening", [n](Player& p) { return int64_t{p.Striker(n)->m_iAwaken}; }, after};
}
// Counts the strikers held, so it catches materials that were used up as well as ones that a
// refusal must leave alone.
Held Strikers(int64_t after) {
    return {"strikers", [](Player& p) { return static_cast<int64_t>(p.strikers.size()); }, after};
}
Held Parts(int64_t after) {
    return {"parts", [](Player& p) { return static_cast<int64_t>(p.parts.size()); }, after};
}
// The option is counted from 0, so 0 and 1 are the part's first two options.
Held PartGrade(int32_t n, size_t option, int64_t after) {
    return {"part option grade",
            [n, option](Player& p) { return int64_t{p.Part(n)->m_arrOptiongrades[option]}; }, after};
}
Held PartTier(int32_t n, int64_t after) {
    return {"part tier", [n](Player& p) { return int64_t{p.Part(n)->m_arrTier[0]}; }, after};
}
// Gives the number of the ship that wears the piece. The piece has to exist; for one that may be
// gone ShipPieceHeld is the reader to use.
Held PieceWornBy(int32_t n, int64_t after) {
    return {"piece worn by", [n](Player& p) { return int64_t{p.Spaceshipequip(n)->m_iSpaceshipuniqindex}; },
            after};
}
// Compares the lookup with null and doesn't follow it, so it can be asked about a piece that was
// just dismantled.
Held ShipPieceHeld(int32_t n, int64_t after) {
    return {"spaceship piece held", [n](Player& p) { return int64_t{p.Spaceshipequip(n) != nullptr}; },
            after};
}
Held OperatorPieceHeld(int32_t n, int64_t after) {
    return {"operator piece held", [n](Player& p) { return int64_t{p.Operatorequip(n) != nullptr}; }, after};
}
Held OperatorequipExp(int32_t n, int64_t after) {
    return {"operator equipment exp", [n](Player& p) { return int64_t{p.Operatorequip(n)->m_iExp}; }, after};
}
Held SpaceshipequipExp(int32_t n, int64_t after) {
    return {"spaceship equipment exp", [n](Player& p) { return int64_t{p.Spaceshipequip(n)->m_iExp}; },
            after};
}

Held Hearts(int64_t after) {
    return {"fleet energy", [](Player& p) { return int64_t{p.account.m_iHeartcount}; }, after};
}
// Goes by kind and not by the ship's own number, which the server hands out at the purchase and a
// test can't know beforehand.
Held ShipsOfKind(int32_t kind, int64_t after) {
    return {"ships of the kind",
            [kind](Player& p) {
                return static_cast<int64_t>(
                    std::count_if(p.spaceships.begin(), p.spaceships.end(),
                                  [kind](const ZGS_MYSPACESHIP& s) { return s.m_iSpaceshipindex == kind; }));
            },
            after};
}

Held Exp(int64_t after) {
    return {"experience", [](Player& p) { return p.account.m_lExp; }, after};
}
Held Mails(int64_t after) {
    return {"mails", [](Player& p) { return static_cast<int64_t>(p.mails.size()); }, after};
}
Held NewMails(int64_t after) {
    return {"new mails", [](Player& p) { return int64_t{p.account.m_iNewmailcount}; }, after};
}
Held Milestonepoint(int64_t after) {
    return {"milestone points", [](Player& p) { return int64_t{p.account.m_iMilestonepoint}; }, after};
}
// Gives -1 for a quest that is not in the first quest list, so that a missing quest is reported
// differently from an unclaimed one (0). Claims are always expected as 1.
Held Claimed(int32_t quest) {
    return {"quest claimed",
            [quest](Player& p) {
                for (const ZGS_MYQUEST& q : p.quests.m_arrQuests1)
                    if (q.m_iQuestindex == quest) return int64_t{q.m_iRecved};
                return int64_t{-1};
            },
            1};
}
// Works like the quest reader: -1 when the mailbox has no mail of that number, otherwise its mark,
// expected to be 1.
Held MailTaken(int32_t mail) {
    return {"mail taken",
            [mail](Player& p) {
                for (const Mail& m : p.mails)
                    if (m.head.m_iUniqindex == mail) return int64_t{m.head.m_iCheck};
                return int64_t{-1};
            },
            1};
}
// Counted from 0 along the cumulative rewards: place 0 is the first one to be reached.
Held Attendance(size_t k, int64_t after) {
    return {"attendance reward taken", [k](Player& p) { return int64_t{p.account.m_arrRecvedcumuls[k]}; },
            after};
}
// Looks at the first placement alone and reduces it to yes or no by whether its number is above 0,
// so the number the server gave doesn't matter to the step.
Held DecoyPlaced(int64_t after) {
    return {"decoy placed",
            [](Player& p) { return int64_t{p.homeworld.m_arrPlaceddecoy[0].m_iPlacementid > 0}; }, after};
}
Held SoloTickets(int64_t after) {
    return {"solo tickets", [](Player& p) { return int64_t{p.pvpenemies.PVP1ON1TICKETCOUNT}; }, after};
}
Held AbyssBest(int64_t after) {
    return {"abyss best score", [](Player& p) { return int64_t{p.abyss.HIGHSCORE}; }, after};
}
Held AbyssTier(int64_t after) {
    return {"abyss tier", [](Player& p) { return int64_t{p.abyss.TIERINDEX}; }, after};
}
Held AbyssRank(int64_t after) {
    return {"abyss rank", [](Player& p) { return int64_t{p.abyss.TIERRANK}; }, after};
}
Held Exploring(int64_t after) {
    return {"explorations", [](Player& p) { return static_cast<int64_t>(p.explore.m_arrExplores.size()); },
            after};
}
// Seconds credited to a running exploration, by items and adverts together. An exploration that
// isn't running gives -1, since 0 is the honest value of one that had nothing taken off.
Held Credited(int32_t explore, int64_t after) {
    return {"seconds taken off",
            [explore](Player& p) {
                for (const ExploreRecord& e : p.explore.m_arrExplores)
                    if (e.m_iExploreindex == explore) return int64_t{e.m_iCreditedseconds};
                return int64_t{-1};
            },
            after};
}
Held TeamShip(size_t team, int64_t after) {
    return {"team ship", [team](Player& p) { return int64_t{p.teams[team].m_iBattleship}; }, after};
}
Held AbilityPoints(int64_t after) {
    return {"research points", [](Player& p) { return int64_t{p.account.m_iAbilitypoint}; }, after};
}
// The side tours done, one code unit per group.
Held ToursDone(std::u16string done) {
    return {"side tours done", [done](Player& p) { return int64_t{p.account.m_strTutoexdatas == done}; }, 1};
}
// Compares the whole string, so a level written at the wrong place fails as surely as a wrong
// level.
Held Abilities(const char16_t* levels) {
    return {"ability levels", [levels](Player& p) { return int64_t{p.account.m_strAbilitylevels == levels}; },
            1};
}

// The answer of a step: its first frame's opcode, and the code when it is a refusal (every
// refusal of these requests is one int32).
// The batch answers with `reply` (a grant's frames may come ahead of it); a refusal with its code.
void ExpectAnswer(const std::vector<PacketEntry>& got, ZGSProtocol reply, int32_t code) {
    // Nothing below would mean anything for an empty answer. A fatal failure ends this helper but
    // not its caller, so RunSteps still goes on to the step's values and to the steps after it.
    ASSERT_FALSE(got.empty());
    const auto it = std::find_if(got.begin(), got.end(),
                                 [&](const PacketEntry& e) { return e.m_iOpcode == proto::Op(reply); });
    // On a miss the opcode that came first is printed in hex, which usually tells whether the
    // request was refused or answered by another reply.
    ASSERT_NE(it, got.end()) << "first reply 0x" << std::hex << got[0].m_iOpcode;
    // Code 0 marks a step that should succeed; the payload is then left to the caller or to the
    // step's values.
    if (code == 0) return;
    // Any refusal type with a single int32 would do here; this one is used to decode them all, so
    // the helper needs no type for each request. A refusal with another layout can't go through
    // this function.
    ZGS_OPERATOR_LEVELUP_FAIL_U refusal;
    ASSERT_TRUE(proto::Decode(proto::Payload(it->m_arrPayload.data(), it->m_arrPayload.size()), refusal));
    EXPECT_EQ(refusal.m_iResult, code);
}

struct Step {
    // Shown as the trace of each failure in the step, so it should be unlike the neighbouring
    // steps' texts.
    const char* action;
    // Runs when the step's turn comes. A step can therefore change the player or move the clock
    // first, or use a key that an earlier step stored.
    std::function<std::vector<PacketEntry>()> ask;
    // The frame to look for anywhere in the answer, success or refusal; other frames of the batch
    // are not checked.
    ZGSProtocol reply;
    int32_t code;  // of a refusal
    // The values to read once the answer is in. What is not listed here isn't compared.
    std::vector<Held> held;
};

// Plays the steps on the one player, each on top of what the others left. Refused steps usually
// list the amounts again, which shows that the refusal took nothing.
void RunSteps(Player& p, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        ExpectAnswer(s.ask(), s.reply, s.code);
        for (const Held& h : s.held) EXPECT_EQ(h.read(p), h.after) << h.what;
    }
}

// What each growth action takes and gives, against the development player and tables, in the
// order a player can do them: prices from the tables' rules (level gold, the rank's materials, the
// kind's rank rows, awakening pieces, item values), refusals with their codes, and the next login
// showing the result.
TEST_F(DevPlayerActionTest, GrowthTakesWhatTheTablesSayAndTheNextLoginShowsIt) {
    using ZO = ZGS_USE_OPERATOR_ITEM;
    const std::vector<Step> steps = {
        // Aria (C+, its top level 3) to the next rank of the level table: the kind's B row, its
        // gold among its materials.
        {"operator rank-up",
         [&] {
             // B's row costs 500 gold, six of item 1001 and one of item 1002: 50000 to 49500, 30
             // to 24 and 3 to 2. The rank-up also lifts the level from 3 to 4 and sets the
             // experience to 82, where level 4 begins.
             return AskWith(Z::ZGS_OPERATOR_RANKUP, ZGS_OPERATOR_RANKUP{0, 0, 201, u"B"});
         },
         Z::ZGS_OPERATOR_RANKUP_SUCC_U,
         0,
         {Gold(49500), Item(1001, 24), Item(1002, 2), OperatorRank(201, u"B"), OperatorLevel(201, 4),
          OperatorExp(201, 82)}},
        {"operator rank-up past its rank",
         [&] {
             // Bram is of rank C, so B is not his next rank. The refusal comes before anything is
             // taken, and the 24 gears stay.
             return AskWith(Z::ZGS_OPERATOR_RANKUP, ZGS_OPERATOR_RANKUP{0, 0, 202, u"B"});
         },
         Z::ZGS_OPERATOR_RANKUP_FAIL_U,
         1,
         {Item(1001, 24)}},
        // Bram at level 1: the level gold of level 1 and rank C's three gears.
        {"operator level-up",
         [&] {
             // The last field chooses between one level (0) and as many as possible (1). One level
             // costs 1000 gold and 3 gears here and moves the experience to 20, the start of level
             // 2.
             return AskWith(Z::ZGS_OPERATOR_LEVELUP, ZGS_OPERATOR_LEVELUP{0, 0, 202, 0});
         },
         Z::ZGS_OPERATOR_LEVELUP_SUCC_U,
         0,
         {Gold(48500), Item(1001, 21), OperatorLevel(202, 2), OperatorExp(202, 20)}},
        {"operator batch level-up to the rank's top",
         [&] {
             // Asked for as many levels as possible, but rank C ends at level 3, so one level is
             // paid for: 1000 gold and 3 gears again, and the experience stands at 50.
             return AskWith(Z::ZGS_OPERATOR_LEVELUP, ZGS_OPERATOR_LEVELUP{0, 0, 202, 1});
         },
         Z::ZGS_OPERATOR_LEVELUP_SUCC_U,
         0,
         {Gold(47500), Item(1001, 18), OperatorLevel(202, 3), OperatorExp(202, 50)}},
        {"operator level-up at the top",
         [&] {
             // Gold and gears would still do for another level; what refuses it is the rank's top.
             return AskWith(Z::ZGS_OPERATOR_LEVELUP, ZGS_OPERATOR_LEVELUP{0, 0, 202, 0});
         },
         Z::ZGS_OPERATOR_LEVELUP_FAIL_U,
         1,
         {Gold(47500)}},
        {"operator awakening",
         [&] {
             // The first awakening takes ten of item 300005, from 12 down to 2. The last field is
             // the stage asked for, not a number of stages to add.
             return AskWith(Z::ZGS_OPERATOR_AWAKEN, ZGS_OPERATOR_AWAKEN{0, 0, 201, 1});
         },
         Z::ZGS_OPERATOR_AWAKEN_SUCC_U,
         0,
         {Item(300005, 2), OperatorAwaken(201, 1)}},
        {"operator awakening without the essence",
         [&] {
             // With 2 of the essence left the second stage can't be paid. The awakening stays at 1
             // and the 2 remain.
             return AskWith(Z::ZGS_OPERATOR_AWAKEN, ZGS_OPERATOR_AWAKEN{0, 0, 201, 2});
         },
         Z::ZGS_OPERATOR_AWAKEN_FAIL_U,
         1,
         {Item(300005, 2), OperatorAwaken(201, 1)}},
        // Two training data (30 each) stop at the start of the level after rank C's top.
        {"operator experience items",
         [&] {
             // 50 + 2 * 30 would give 110, past the 82 at which level 4 begins. The experience is
             // held at 82 and the level at 3, since rank C goes no further without a rank-up.
             return AskWith(Z::ZGS_USE_OPERATOR_ITEM, ZO{0, 0, 202, 0, {{400001, 2}}});
         },
         Z::ZGS_USE_OPERATOR_ITEM_SUCC_U,
         0,
         {Item(400001, 4), OperatorExp(202, 82), OperatorLevel(202, 3)}},
        {"operator mental item",
         [&] {
             return AskWith(Z::ZGS_USE_OPERATOR_ITEM, ZO{0, 0, 203, 0, {{600001, 1}}});
         },
         Z::ZGS_USE_OPERATOR_ITEM_SUCC_U,
         0,
         {Item(600001, 3), OperatorMental(203, 60)}},
        {"operator item the player lacks",
         [&] {
             // Nine asked for with three held: the request is refused as a whole and not filled
             // with the three that are there.
             return AskWith(Z::ZGS_USE_OPERATOR_ITEM, ZO{0, 0, 203, 0, {{600001, 9}}});
         },
         Z::ZGS_USE_OPERATOR_ITEM_FAIL_U,
         1,
         {Item(600001, 3)}},
        // The reset of Aria (B, level 4): 300 crystal for grade B; back come B's rank materials and
        // the gold and gears of levels 2 and 3 (level 4 came with the rank-up).
        {"operator reset",
         [&] {
             // What comes back is 500 gold, six gears and one of item 1002 for the rank, and 2 *
             // 1000 gold and 2 * 3 gears for the levels: 47500 + 2500 = 50000, and 18 + 12 = 30.
             // Counting level 4 in would pay back a level that was never bought.
             return AskWith(Z::ZGS_REFUND_OPERATOR, ZGS_REFUND_OPERATOR{0, 0, 201});
         },
         Z::ZGS_REFUND_OPERATOR_SUCC_U,
         0,
         {Crystal(2700), Gold(50000), Item(1001, 30), Item(1002, 3), OperatorRank(201, u"C"),
          OperatorLevel(201, 1)}},
        {"spaceship level-up",
         [&] {
             // A ship's level takes 1000 gold and two of item 1101, the hull plates. The steps
             // below work down the four that remain.
             return AskWith(Z::ZGS_SPACESHIP_LEVELUP, ZGS_SPACESHIP_LEVELUP{0, 0, 101, 0});
         },
         Z::ZGS_SPACESHIP_LEVELUP_SUCC_U,
         0,
         {Gold(49000), Item(1101, 4), ShipLevel(101, 2)}},
        // The Warden at rank C's top (10) into the kind's C+ row: 1500 gold and two hull plates.
        {"spaceship rank-up",
         [&] {
             // Like an operator's, the rank-up carries the level one past the old top: from 10 to
             // 11. Gold goes from 49000 to 47500 and the plates from 4 to 2.
             return AskWith(Z::ZGS_SPACESHIP_RANKUP, ZGS_SPACESHIP_RANKUP{0, 0, 102, u"C+"});
         },
         Z::ZGS_SPACESHIP_RANKUP_SUCC_U,
         0,
         {Gold(47500), Item(1101, 2), ShipRank(102, u"C+"), ShipLevel(102, 11)}},
        // The batch stops where the hull plates run out.
        {"spaceship batch level-up",
         [&] {
             // Two plates pay for exactly one level, so the batch brings the ship from 2 to 3 and
             // still counts as a success, although it ends for want of plates and not at the
             // rank's top.
             return AskWith(Z::ZGS_SPACESHIP_LEVELUP, ZGS_SPACESHIP_LEVELUP{0, 0, 101, 1});
         },
         Z::ZGS_SPACESHIP_LEVELUP_SUCC_U,
         0,
         {Gold(46500), Item(1101, 0), ShipLevel(101, 3)}},
        {"spaceship level-up without materials",
         [&] {
             // The refusal's code is the index of the item that is lacking, here the plates' 1101,
             // and not a small number as in the other refusals.
             return AskWith(Z::ZGS_SPACESHIP_LEVELUP, ZGS_SPACESHIP_LEVELUP{0, 0, 101, 0});
         },
         Z::ZGS_SPACESHIP_LEVELUP_FAIL_U,
         1101,
         {Gold(46500), ShipLevel(101, 3)}},
        // 1 and 2 are short of gold and crystal; a kind owned or unknown is neither.
        {"spaceship purchase of a kind owned",
         [&] {
             // Kind 1 is already among the player's ships. The gold would be enough, so code 3
             // can't be mistaken for a shortage.
             return AskWith(Z::ZGS_BUY_SPACESHIP, ZGS_BUY_SPACESHIP{0, 0, 1});
         },
         Z::ZGS_BUY_SPACESHIP_FAIL_U,
         3,
         {Gold(46500)}},
        {"spaceship purchase of a kind the tables lack",
         [&] {
             return AskWith(Z::ZGS_BUY_SPACESHIP, ZGS_BUY_SPACESHIP{0, 0, 9});
         },
         Z::ZGS_BUY_SPACESHIP_FAIL_U,
         3,
         {Gold(46500)}},
        // The striker grades run C, C+, A; the striker stands at C's top level.
        {"striker rank-up",
         [&] {
             // Four of item 1001 and one of item 1002: 30 to 26 and 3 to 2. The level ends at 3,
             // the first one above C's top.
             return AskWith(Z::ZGS_RANKUP_MYSTRIKER, ZGS_RANKUP_MYSTRIKER{0, 0, 301, u"C+"});
         },
         Z::ZGS_RANKUP_MYSTRIKER_SUCC_U,
         0,
         {Item(1001, 26), Item(1002, 2), StrikerRank(301, u"C+"), StrikerLevel(301, 3)}},
        {"striker feeding",
         [&] {
             // The last list holds experience items; the one used here brings 30 experience, which
             // is enough for level 2.
             return AskWith(Z::ZGS_EXPUP_MYSTRIKER, ZGS_EXPUP_MYSTRIKER{0, 0, 302, 0, {}, 0, {{1300001, 1}}});
         },
         Z::ZGS_EXPUP_MYSTRIKER_SUCC_U,
         0,
         {Item(1300001, 2), StrikerExp(302, 30), StrikerLevel(302, 2)}},
        {"striker mental item",
         [&] {
             return AskWith(Z::ZGS_MENTALUP_MYSTRIKER, ZGS_MENTALUP_MYSTRIKER{0, 0, 302, 0, {{600001, 1}}});
         },
         Z::ZGS_MENTALUP_MYSTRIKER_SUCC_U,
         0,
         {Item(600001, 2), StrikerMental(302, 100)}},
        {"striker awakening with another of its kind",
         [&] {
             // Striker 303 is used up as the material, so four strikers become three.
             return AskWith(Z::ZGS_STRIKER_AWAKEN, ZGS_STRIKER_AWAKEN{0, 0, 301, 1, 0, {303}});
         },
         Z::ZGS_STRIKER_AWAKEN_SUCC_U,
         0,
         {StrikerAwaken(301, 1), Strikers(3)}},
        {"striker awakening with another kind",
         [&] {
             // Striker 302 is of another kind and so no material for this. It must still be there
             // afterwards, which the steps that grow it further rely on.
             return AskWith(Z::ZGS_STRIKER_AWAKEN, ZGS_STRIKER_AWAKEN{0, 0, 301, 2, 0, {302}});
         },
         Z::ZGS_STRIKER_AWAKEN_FAIL_U,
         1,
         {StrikerAwaken(301, 1), Strikers(3)}},
        // A three-star striker of level 1 gives its star's material value (40) and is gone.
        {"striker feeding with another striker",
         [&] {
             // 30 from the item before and 40 from striker 304 make 70, which is level 3. The
             // material leaves the list: three strikers become two.
             return AskWith(Z::ZGS_EXPUP_MYSTRIKER, ZGS_EXPUP_MYSTRIKER{0, 0, 302, 0, {304}, 0, {}});
         },
         Z::ZGS_EXPUP_MYSTRIKER_SUCC_U,
         0,
         {StrikerExp(302, 70), StrikerLevel(302, 3), Strikers(2)}},
        {"operator equipment chips",
         [&] {
             return AskWith(Z::ZGS_LEVELUP_OPERATOREQUIP,
                            ZGS_LEVELUP_OPERATOREQUIP{0, 0, 501, 0, {}, 0, {{103001, 1}}});
         },
         Z::ZGS_LEVELUP_OPERATOREQUIP_SUCC_U,
         0,
         {Item(103001, 4), OperatorequipExp(501, 20)}},
        {"spaceship equipment chips",
         [&] {
             return AskWith(Z::ZGS_LEVELUP_SPACESHIPEQUIP,
                            ZGS_LEVELUP_SPACESHIPEQUIP{0, 0, 602, 0, {}, 0, {{102001, 2}}});
         },
         Z::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U,
         0,
         {Item(102001, 3), SpaceshipequipExp(602, 40)}},
        // Two open options, one rolled: the parts table's re-roll money for one left out.
        {"part re-roll",
         [&] {
             // Item 8 is the money for re-rolls and boosts. The steps below that dismantle pieces
             // add to the 300 left here.
             return AskWith(Z::ZGS_REROLL_PARTS, ZGS_REROLL_PARTS{0, 0, 403, {1, 0, 0, 0, 0}});
         },
         Z::ZGS_REROLL_PARTS_SUCC_U,
         0,
         {Item(8, 300), PartGrade(403, 0, 2), PartGrade(403, 1, 2)}},
        {"part dismantled",
         [&] {
             // The dismantled part brings 50 gold and ten of item 8.
             return AskWith(Z::ZGS_DROP_PARTS, ZGS_DROP_PARTS{0, 0, 0, {404}});
         },
         Z::ZGS_DROP_PARTS_SUCC_U,
         0,
         {Gold(46550), Item(8, 310), Parts(6)}},
        // Tier 2 takes three tier-1 parts, of the part's shape (tier 1's row binds the shape).
        {"part tier-up short of materials",
         [&] {
             // The fourth field is the number of materials in the list and not the tier asked for;
             // it has to go along with the list, 2 here and 3 below.
             return AskWith(Z::ZGS_TIERUP_PARTS, ZGS_TIERUP_PARTS{0, 0, 403, 2, {405, 406}});
         },
         Z::ZGS_TIERUP_PARTS_FAIL_U,
         1,
         {Parts(6), PartTier(403, 1)}},
        {"part tier-up with a part of another shape",
         [&] {
             // The number of parts is right this time, so the shape of part 402 is what the
             // refusal is about.
             return AskWith(Z::ZGS_TIERUP_PARTS, ZGS_TIERUP_PARTS{0, 0, 403, 3, {405, 406, 402}});
         },
         Z::ZGS_TIERUP_PARTS_FAIL_U,
         1,
         {Parts(6), PartTier(403, 1)}},
        {"part tier-up",
         [&] {
             // The three materials go and the part itself stays, one tier up: 6 - 3 = 3 parts.
             return AskWith(Z::ZGS_TIERUP_PARTS, ZGS_TIERUP_PARTS{0, 0, 403, 3, {405, 406, 407}});
         },
         Z::ZGS_TIERUP_PARTS_SUCC_U,
         0,
         {Parts(3), PartTier(403, 2)}},
        {"spaceship purchase for gold",
         [&] {
             // 10000 gold: 46550 to 36550. The new ship is found by its kind, as its own number
             // isn't known here.
             return AskWith(Z::ZGS_BUY_SPACESHIP, ZGS_BUY_SPACESHIP{0, 0, 3});
         },
         Z::ZGS_BUY_SPACESHIP_SUCC_U,
         0,
         {Gold(36550), ShipsOfKind(3, 1)}},
        {"spaceship purchase of the kind just bought",
         [&] {
             // The same request again must find the kind owned. It takes no second 10000 and adds
             // no second ship.
             return AskWith(Z::ZGS_BUY_SPACESHIP, ZGS_BUY_SPACESHIP{0, 0, 3});
         },
         Z::ZGS_BUY_SPACESHIP_FAIL_U,
         3,
         {Gold(36550), ShipsOfKind(3, 1)}},
        // The cannon into the bare ship's third slot; a worn piece is kept from the dismantling,
        // a spare one gives the catalogue's 50 gold and 10 boost money.
        {"spaceship piece worn",
         [&] {
             // Slots count from 0, so 2 is the third. The steps that follow need this piece worn.
             return AskWith(Z::ZGS_EQUIP_SPACESHIPEQUIP, ZGS_EQUIP_SPACESHIPEQUIP{0, 0, 101, 2, 602});
         },
         Z::ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U,
         0,
         {PieceWornBy(602, 101)}},
        {"spaceship piece dismantled while worn",
         [&] {
             return AskWith(Z::ZGS_DROP_SPACESHIPEQUIPS, ZGS_DROP_SPACESHIPEQUIPS{0, 0, 1, {602}});
         },
         Z::ZGS_DROP_SPACESHIPEQUIPS_FAIL_U,
         1,
         {ShipPieceHeld(602, 1), Gold(36550)}},
        {"spaceship piece dismantled",
         [&] {
             // 36550 + 50 = 36600 gold, and item 8 goes from 310 to 320.
             return AskWith(Z::ZGS_DROP_SPACESHIPEQUIPS, ZGS_DROP_SPACESHIPEQUIPS{0, 0, 1, {603}});
         },
         Z::ZGS_DROP_SPACESHIPEQUIPS_SUCC_U,
         0,
         {ShipPieceHeld(603, 0), Gold(36600), Item(8, 320)}},
        {"operator piece dismantled",
         [&] {
             // Operator pieces have their own request and list but bring the same 50 gold and ten
             // of item 8.
             return AskWith(Z::ZGS_DROP_OPERATOREQUIPS, ZGS_DROP_OPERATOREQUIPS{0, 0, 1, {503}});
         },
         Z::ZGS_DROP_OPERATOREQUIPS_SUCC_U,
         0,
         {OperatorPieceHeld(503, 0), Gold(36650), Item(8, 330)}},
    };
    RunSteps(*player, steps);

    // The next login carries what the server now holds.
    const auto login =
        Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
            }));
    // The amounts here are those the last steps left: 36650 gold, and the 26 gears that have not
    // changed since the striker's rank-up.
    ASSERT_FALSE(login.empty());
    const auto account = Decoded<ZGS_LOGIN_SUCC_U>(login[0]);
    EXPECT_EQ(account.m_lGold, 36650);
    EXPECT_EQ(ItemIn(account, 1001), 26);
    for (const PacketEntry& e : login) {
        // A login is answered by many frames; the operators come in one of their own, so the
        // others are passed over.
        if (e.m_iOpcode != proto::Op(Z::ZGS_GET_MYOPERATORS_SUCC_U)) continue;
        for (const ZGS_MYOPERATOR& op : Decoded<ZGS_GET_MYOPERATORS_SUCC_U>(e).m_arrDatas) {
            if (op.m_iUniqindex == 202) {
                // The capped 82 from the training data has to reach the client as the experience,
                // not the 110 the items added up to.
                EXPECT_EQ(op.m_lExp, 82);
            }
        }
    }
}

// A milestone's reward comes as a package's grant ahead of the claim's reply, as the client's
// reward screen reads it: the start with the balances, the items given, the end, then the claim.
TEST_F(DevPlayerActionTest, AMilestoneClaimGrantsItsRewardAsAPackage) {
    const auto got = AskWith(Z::ZGS_RECV_MILESTONESKIN, ZGS_RECV_MILESTONESKIN{0, 0, 1});
    std::vector<int32_t> opcodes;
    for (const PacketEntry& e : got) opcodes.push_back(e.m_iOpcode);
    // Compared as a whole list, so an extra frame or a changed order fails too. The positions
    // got[0] and got[1] used below rest on this check.
    ASSERT_EQ(opcodes,
              (std::vector<int32_t>{
                  proto::Op(Z::ZGS_USE_PACKAGE_ITEM_START_U), proto::Op(Z::ZGS_USE_PACKAGE_ITEM_U),
                  proto::Op(Z::ZGS_USE_PACKAGE_ITEM_END_U), proto::Op(Z::ZGS_RECV_MILESTONESKIN_SUCC_U)}));
    // The balance in the start frame is compared with the player's gold after the claim, so the
    // two must agree once the reward is in.
    EXPECT_EQ(Decoded<ZGS_USE_PACKAGE_ITEM_START_U>(got[0]).m_lGold, player->account.m_lGold);
    const auto given = Decoded<ZGS_USE_PACKAGE_ITEM_U>(got[1]).m_arrItems;
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].m_iItemindex, 1100005);
    EXPECT_EQ(player->ItemCount(1100005), 1);
}

// The event quest list names the completed quests, which the screen shows as done; a claimed one
// joins it.
TEST_F(DevPlayerActionTest, TheEventQuestListNamesTheCompletedQuestsOnly) {
    // Asks afresh at each call and gives the quest numbers alone. No answer at all gives an empty
    // list, the same as an answer without quests.
    const auto listed = [&] {
        std::vector<int32_t> out;
        const auto got = AskWith(Z::ZGS_GET_EVENTQUEST, ZGS_GET_EVENTQUEST{0, 0});
        if (got.empty()) return out;
        for (const ZGS_MYEVENTQUEST& q : Decoded<ZGS_GET_EVENTQUEST_SUCC_U>(got[0]).m_arrQuests)
            out.push_back(q.m_iQuestindex);
        return out;
    };
    EXPECT_EQ(listed(), std::vector<int32_t>{});
    // The last two fields name the event and the quest. ExpectAnswer is used without a step list
    // since nothing but the reply is looked at.
    ExpectAnswer(AskWith(Z::ZGS_COMPLETE_EVENTQUEST, ZGS_COMPLETE_EVENTQUEST{0, 0, 1, 1}),
                 Z::ZGS_COMPLETE_EVENTQUEST_SUCC_U, 0);
    EXPECT_EQ(listed(), std::vector<int32_t>{1});
}

Held GoldPulls(int64_t after) {
    return {"gold pulls today", [](Player& p) { return int64_t{p.account.m_iGoldgachyacount}; }, after};
}
Held UsedAreas(int64_t after) {
    return {"areas used today", [](Player& p) { return int64_t{p.homeworld.m_iUsedslotcount}; }, after};
}

// The day's counts as a game server keeps them: each gold pull and each decoy placed counts (a
// decoy's area is used once it is withdrawn), the tables' limit for the day refuses the next, and a
// new day starts them again.
TEST_F(DevPlayerActionTest, TheDaysGoldPullsAndDecoyPlacementsAreCountedAndStartAgainTheNextDay) {
    // Any day before the clock's would do. Writing it into the player's countday makes the next
    // request find that the day has turned, without touching the clock.
    constexpr int32_t kYesterday = 20000101;
    const auto pull = [&] { return AskWith(Z::ZGS_GACHYA_NEW, ZGS_GACHYA_NEW{0, 0, 1, 0, 0, {}}); };
    // Only the area varies between the calls; the rest of the request stays as it is, so a refusal
    // comes from the area or the day's count.
    const auto place = [&](int32_t area) {
        return AskWith(Z::ZGS_PLACEMENT_DECOY, ZGS_PLACEMENT_DECOY{0, 0, area, 1, 0, {}, 1});
    };
    const auto map = [&] { return AskWith(Z::ZGS_GET_MOSUNG_MAP, ZGS_GET_MOSUNG_MAP{}); };
    const std::vector<Step> steps = {
        // The decoy standing counts among the day's placements by itself, not among the areas used.
        {"decoy placed",
         [&] { return place(0); },
         Z::ZGS_PLACEMENT_DECOY_SUCC_U,
         0,
         {UsedAreas(0), DecoyPlaced(1)}},
        {"the map after it", map, Z::ZGS_GET_MOSUNG_MAP_SUCC_U, 0, {UsedAreas(0), DecoyPlaced(1)}},
        {"decoy withdrawn",
         [&] {
             // Withdrawing is what moves the area to the used ones: the count goes from 0 to 1 as
             // the decoy goes. That makes the next placement on area 0 fail with code 1.
             return AskWith(Z::ZGS_WITHDRAW_DECOY, ZGS_WITHDRAW_DECOY{0, 0, 0, 1});
         },
         Z::ZGS_WITHDRAW_DECOY_SUCC_U,
         0,
         {UsedAreas(1), DecoyPlaced(0)}},
        {"decoy on the area used today",
         [&] { return place(0); },
         Z::ZGS_PLACEMENT_DECOY_FAIL_U,
         1,
         {UsedAreas(1), DecoyPlaced(0)}},
        {"the next day's map",
         [&] {
             // Set inside the step, since the steps before it have to run on the day as it is. The
             // map request by itself must clear the used areas.
             player->countday = kYesterday;
             return map();
         },
         Z::ZGS_GET_MOSUNG_MAP_SUCC_U,
         0,
         {UsedAreas(0)}},
        // The tables allow three a day; the three used lie apart from area 0.
        {"decoy past the day's placements",
         [&] {
             // The list and its count are set together, as the server keeps them. Area 0 is not
             // among the three, so the refusal can't be for a used area (code 1) and must be for
             // the day's limit (code 3).
             player->homeworld.m_arrUsedslots = {12, 13, 14};
             player->homeworld.m_iUsedslotcount = 3;
             return place(0);
         },
         Z::ZGS_PLACEMENT_DECOY_FAIL_U,
         3,
         {UsedAreas(3), DecoyPlaced(0)}},
        {"gold pull", pull, Z::ZGS_GACHYA_NEW_END_U, 0, {GoldPulls(1), Gold(49000)}},
        // The tables allow ten a day.
        {"the day's last gold pull",
         [&] {
             // Nine are set by hand so that a single pull reaches ten. The pull costs 1000 gold as
             // the first did, and the one after it is refused with the gold unchanged at 48000.
             player->account.m_iGoldgachyacount = 9;
             return pull();
         },
         Z::ZGS_GACHYA_NEW_END_U,
         0,
         {GoldPulls(10), Gold(48000)}},
        {"a gold pull past the day's", pull, Z::ZGS_GACHYA_NEW_FAIL_U, 4, {GoldPulls(10), Gold(48000)}},
        {"a gold pull the next day",
         [&] {
             // With the day turned, the count starts from 0 and this pull makes it 1, where ten
             // had refused the pull before.
             player->countday = kYesterday;
             return pull();
         },
         Z::ZGS_GACHYA_NEW_END_U,
         0,
         {GoldPulls(1), Gold(47000)}},
    };
    RunSteps(*player, steps);

    // The next login tells the day's gold pulls.
    const auto login =
        Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
            }));
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(Decoded<ZGS_LOGIN_SUCC_U>(login[0]).m_iGoldgachyacount, 1);
}

// The day's attendance check as the game server records it: the first check of a later day
// stamps the day after the latest stamped and answers today's date, so the lobby, which checks each
// time it shows while the answer is before today, checks once a day; a full week starts again.
TEST_F(DevServerTest, TheAttendanceCheckRecordsTheDayOnce) {
    constexpr int64_t kNow = 20240305120000;  // 5 March 2024, UTC
    eng::Clock::Freeze(*eng::DateTime::FromDigits(kNow));
    // The destructor puts the clock back however the test ends, also when an ASSERT returns early.
    // Otherwise the tests after this one would run at the frozen time.
    struct Unfreeze {
        ~Unfreeze() { eng::Clock::Reset(); }
    } unfreeze;
    using Days = std::array<uint8_t, 7>;
    using Cumuls = std::array<uint8_t, 4>;
    // Each case gives the stored date, stamps and cumulative marks before the check and what they
    // must be after it. A stamp goes in behind the last one set, and a check adds at most one:
    // with 1, 0, 1 the fourth day is stamped and the gap stays, and a month away still brings just
    // one. A full week is cleared first, with its cumulative marks, and then the first day
    // stamped.
    const struct {
        const char* name;
        int32_t date;
        Days days;
        Cumuls cumuls;
        Days daysAfter;
        Cumuls cumulsAfter;
        // Today's date wherever a check was due. A stored date later than the clock's stays as it
        // is, so a clock set back neither stamps nor rewrites it.
        int32_t dateAfter;
    } cases[] = {
        {"the day after two stamps",
         20240304,
         {1, 1, 0, 0, 0, 0, 0},
         {1, 0, 0, 0},
         {1, 1, 1, 0, 0, 0, 0},
         {1, 0, 0, 0},
         20240305},
        {"days later: the next day only",
         20240201,
         {1, 1, 1, 0, 0, 0, 0},
         {},
         {1, 1, 1, 1, 0, 0, 0},
         {},
         20240305},
        {"after a skipped day: after the latest",
         20240301,
         {1, 0, 1, 0, 0, 0, 0},
         {},
         {1, 0, 1, 1, 0, 0, 0},
         {},
         20240305},
        {"a full week: a new one",
         20240304,
         {1, 1, 1, 1, 1, 1, 1},
         {1, 1, 0, 1},
         {1, 0, 0, 0, 0, 0, 0},
         {},
         20240305},
        {"never attended", 0, {}, {}, {1, 0, 0, 0, 0, 0, 0}, {}, 20240305},
        {"already today", 20240305, {1, 1, 0, 0, 0, 0, 0}, {}, {1, 1, 0, 0, 0, 0, 0}, {}, 20240305},
        {"ahead of the clock", 20240310, {1, 0, 0, 0, 0, 0, 0}, {}, {1, 0, 0, 0, 0, 0, 0}, {}, 20240310},
    };
    // One server does for all the cases, because the account's fields that matter are written anew
    // for each.
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference, so the lines below change the very account the server answers from.
        ZGS_LOGIN_SUCC_U& a = player->account;
        a.m_iAttendancedate = c.date;
        a.m_arrRecveddailys = c.days;
        a.m_arrRecvedcumuls = c.cumuls;
        // Not a subject of the check, but the reply carries it; any other number than this 4 would
        // show that the reply was not filled from the account.
        a.m_iNewmailcount = 4;
        // Asked twice the same day, as a lobby shown again does: the second changes nothing.
        for (int ask = 0; ask < 2; ++ask) {
            // The second round of the loop asks with the state the first one left: the stored date
            // is then today's, and dates, stamps and marks have to come back the same.
            const auto got = AskWith(Z::ZGS_CHECK_ATTENDANCE, ZGS_CHECK_ATTENDANCE{0, 0, 0});
            ASSERT_EQ(got.size(), 1u);
            ASSERT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_CHECK_ATTENDANCE_SUCC_U));
            const auto s = Decoded<ZGS_CHECK_ATTENDANCE_SUCC_U>(got[0]);
            EXPECT_EQ(s.m_iAttendancedate, c.dateAfter) << "ask " << ask;
            EXPECT_EQ(s.m_arrRecveddailys, c.daysAfter) << "ask " << ask;
            EXPECT_EQ(s.m_arrRecvedcumuls, c.cumulsAfter) << "ask " << ask;
            EXPECT_EQ(s.m_iNewmailcount, 4) << "ask " << ask;
        }
        // The replies were right; this makes sure that the account holds the same and not just the
        // answer.
        EXPECT_EQ(a.m_iAttendancedate, c.dateAfter);
        EXPECT_EQ(a.m_arrRecveddailys, c.daysAfter);
    }
}

// The development player the day after its fixtures: its attendance is due and stamps today's day,
// the day's counts used start again with the login, and its explorations are over.
TEST_F(DevServerTest, TheDayTurnedPlayerComesBackTheNextDay) {
    constexpr int64_t kNow = 20240305120000;
    eng::Clock::Freeze(*eng::DateTime::FromDigits(kNow));
    struct Unfreeze {
        ~Unfreeze() { eng::Clock::Reset(); }
    } unfreeze;
    std::string error;
    Player loaded;
    ASSERT_TRUE(LoadPlayer(fs::path(WEX_SOURCE_DIR) / "fixtures" / "player" / "player.json", loaded, error))
        << error;
    // The move that follows replaces the whole player, so the fixture's tables have to be carried
    // into the loaded one first.
    loaded.tables = player->tables;
    *player = std::move(loaded);
    // Yesterday's counts used up, and an exploration of a day started this morning.
    player->account.m_iGoldgachyacount = 10;
    // Three areas used is the most the tables allow in a day, so nothing could be placed if the
    // count survived the turn.
    player->homeworld.m_arrUsedslots = {12, 13, 14};
    player->homeworld.m_iUsedslotcount = 3;
    player->explore.m_iAdvercount = 2;
    player->pvpenemies.PVP3ON3TICKETCOUNT = 0;
    // The charge time lies on the day that is now: with no tickets and no new day since then, none
    // would be due. Turning the player's day has to move it as well.
    player->pvpenemies.PVP3ON3CHARGETIME = 20240305080000;
    ExploreRecord running;
    running.m_iExploreindex = 1;
    // Started at 08:00 and now it is 12:00, so four hours have passed. For a longer exploration to
    // be over, its start has to be moved back.
    running.m_lStarttime = 20240305080000;
    player->explore.m_arrExplores.push_back(running);
    // Copied before the day is turned, to compare with the stamps the attendance check leaves at
    // the end.
    const std::array<uint8_t, 7> stamped = player->account.m_arrRecveddailys;
    // Runs before the server starts, on a player that nobody else is using yet. It takes the
    // current time, which is the frozen one.
    player->TurnDay(eng::Clock::UtcNow());

    Start();
    const auto login = LogIn();
    ASSERT_FALSE(login.empty());
    const auto account = Decoded<ZGS_LOGIN_SUCC_U>(login[0]);
    // The stored date must be the day before the frozen one, otherwise the check further down
    // would find the day already stamped.
    EXPECT_EQ(account.m_iAttendancedate, 20240304);
    EXPECT_EQ(account.m_iGoldgachyacount, 0);
    EXPECT_EQ(player->homeworld.m_iUsedslotcount, 0);
    EXPECT_EQ(player->explore.m_iAdvercount, 0);
    for (const ExploreRecord& e : player->explore.m_arrExplores) {
        SCOPED_TRACE(e.m_iExploreindex);
        // The table gives the time an exploration takes. It must be known there, since the row is
        // read two lines further on.
        const auto row = Tables()->m_hashExploretables.find(e.m_iExploreindex);
        ASSERT_NE(row, Tables()->m_hashExploretables.end());
        const auto started = eng::DateTime::FromDigits(e.m_lStarttime);
        ASSERT_TRUE(started);
        // Measured from the stored start to the frozen now; at least the full time must have
        // passed for the exploration to count as over.
        EXPECT_GE(eng::Clock::UtcNow().SecondsSince(*started), row->second->TOTALTIME);
    }
    // Tickets come back when this is called, not by themselves. From 0 there must now be some,
    // which shows that the charge time was moved to an earlier day.
    player->RechargeTickets();
    EXPECT_GT(player->pvpenemies.PVP3ON3TICKETCOUNT, 0);

    const auto got = AskWith(Z::ZGS_CHECK_ATTENDANCE, ZGS_CHECK_ATTENDANCE{0, 0, 0});
    ASSERT_FALSE(got.empty());
    const auto s = Decoded<ZGS_CHECK_ATTENDANCE_SUCC_U>(got[0]);
    EXPECT_EQ(s.m_iAttendancedate, 20240305);
    // Exactly one stamp more than before, counted rather than compared place by place, so the test
    // doesn't depend on how many days the fixture had stamped.
    EXPECT_EQ(std::count(s.m_arrRecveddailys.begin(), s.m_arrRecveddailys.end(), uint8_t{1}),
              std::count(stamped.begin(), stamped.end(), uint8_t{1}) + 1);
}

Held SoloTicketsAt(int64_t after) {
    return {"solo tickets", [](Player& p) { return int64_t{p.pvpenemies.PVP1ON1TICKETCOUNT}; }, after};
}
// The time from which the next solo ticket is counted, as a number of the form year, month, day,
// hour, minute, second.
Held SoloChargetime(int64_t after) {
    return {"solo charge time", [](Player& p) { return p.pvpenemies.PVP1ON1CHARGETIME; }, after};
}
Held Tickets3on3(int64_t after) {
    return {"three-on-three tickets", [](Player& p) { return int64_t{p.pvpenemies.PVP3ON3TICKETCOUNT}; },
            after};
}
Held SoloPoints(int64_t after) {
    return {"solo points", [](Player& p) { return int64_t{p.pvpinfos.PVP1ON1SCORE}; }, after};
}

// The arena tickets as a game server keeps them (the development tables: five at most, a solo one
// back every 1800 s, the three-on-three ones full the next UTC day): a ticket spent from a full
// count starts the charge time, which the client counts down from; the end of a solo challenge
// moves the points and pays the coins.
TEST_F(DevPlayerActionTest, ArenaTicketsComeBackWithTimeAndASoloEndMovesTheStanding) {
    constexpr int64_t kStart = 20300601100000;
    eng::Clock::Freeze(*eng::DateTime::FromDigits(kStart));
    // Ends the freeze on every way out of the test; the steps also move the frozen clock forward,
    // and that must not carry over either.
    struct Unfreeze {
        ~Unfreeze() { eng::Clock::Reset(); }
    } unfreeze;
    const auto solo = [&] { return AskWith(Z::ZGS_PVPSOLO_START, ZGS_PVPSOLO_START{0, 0, 2001}); };
    const auto three = [&] { return AskWith(Z::ZGS_PVP3ON3_START, ZGS_PVP3ON3_START{0, 0, 0}); };
    // Filled by the first step and used by the second. The closures hold it by reference, because
    // the whole list is built before the first request is sent.
    int32_t battlekey = 0;
    const std::vector<Step> steps = {
        {"solo battle from a full count",
         [&] {
             auto got = solo();
             // The key is read from a success alone; a refusal has another layout, and RunSteps
             // reports it anyway.
             if (!got.empty() && got[0].m_iOpcode == proto::Op(Z::ZGS_PVPSOLO_START_SUCC_U))
                 battlekey = Decoded<ZGS_PVPSOLO_START_SUCC_U>(got[0]).BATTLEKEY;
             return got;
         },
         Z::ZGS_PVPSOLO_START_SUCC_U,
         0,
         {SoloTicketsAt(4), SoloChargetime(kStart)}},
        {"solo challenge won",
         [&] {
             // The end has to name the same opponent and the key of the battle just started. It
             // pays points and coins but must not touch the tickets, which stay at 4.
             ZGS_PVPSOLO_END end;
             end.MYHP = 500;
             end.ENEMYUSERINDEX = 2001;
             end.BATTLEKEY = battlekey;
             return AskWith(Z::ZGS_PVPSOLO_END, end);
         },
         Z::ZGS_PVPSOLO_END_SUCC_U,
         0,
         {SoloPoints(140), Item(10, 210), SoloTicketsAt(4)}},
        {"solo battle before a charge",
         [&] {
             // One second short of the 1800 a ticket takes, so none has come back: 4 - 1 = 3. The
             // charge time stays at the start, as this ticket was not spent from a full count.
             eng::Clock::Advance(1799);
             return solo();
         },
         Z::ZGS_PVPSOLO_START_SUCC_U,
         0,
         {SoloTicketsAt(3), SoloChargetime(kStart)}},
        {"a charge later",
         [&] {
             // The second that makes it 1800: one ticket returns, 3 to 4, and the charge time
             // moves on by half an hour to 10:30 and not to 0, since one is still missing. Asking
             // for other opponents is enough to bring the tickets up to date.
             eng::Clock::Advance(1);
             return AskWith(Z::ZGS_RESET_PVPENEMYIES, ZGS_RESET_PVPENEMYIES{});
         },
         Z::ZGS_RESET_PVPENEMYIES_SUCC_U,
         0,
         {SoloTicketsAt(4), SoloChargetime(20300601103000)}},
        {"three-on-three battle", three, Z::ZGS_PVP3ON3_START_SUCC_U, 0, {Tickets3on3(4)}},
        {"three-on-three the next day",
         [&] {
             // A day later the three-on-three tickets are full again at 5 and this battle takes
             // one. The solo ones would have had 86400 / 1800 = 48 charges and stop at their most,
             // 5.
             eng::Clock::Advance(86400);
             return three();
         },
         Z::ZGS_PVP3ON3_START_SUCC_U,
         0,
         {Tickets3on3(4), SoloTicketsAt(5)}},
    };
    RunSteps(*player, steps);
}

// The three-on-three season's ranking holds the player at the points held now, as a battle's end
// leaves them: a list frozen in the files would show the player at points never held.
TEST_F(DevPlayerActionTest, TheThreeOnThreeRankingHoldsThePlayerAtItsPoints) {
    // The player's row is looked for by this number, as its rank and with it its place change from
    // case to case.
    const int32_t me = player->account.m_iUserindex;
    player->account.m_strNickname = u"Orion5";  // renamed: the ranking lists the name now
    struct Case {
        int32_t points, rank;
    };
    // The fixture's own points come first, then more and more: rank 3, then 2 with 150 and 1 with
    // 500. Points are written straight into the player, and no battle is fought.
    for (const Case c : {Case{player->pvpinfos.PVP3ON3SCORE, 3}, Case{150, 2}, Case{500, 1}}) {
        player->pvpinfos.PVP3ON3SCORE = c.points;
        const auto got = AskWith(Z::ZGS_GET_PVPRANKING, ZGS_GET_PVPRANKING{0, 0, 0, 0});
        ASSERT_EQ(got.size(), 1u);
        const auto r = Decoded<ZGS_GET_PVPRANKING_SUCC_U>(got[0]);
        EXPECT_EQ(r.MYCURRANK, c.rank) << c.points;
        // The count has to be the number of rows sent; a player added to a stored list without
        // raising the count would fail here.
        EXPECT_EQ(r.COUNT, static_cast<int32_t>(r.CURRANKING.size()));
        for (size_t i = 0; i < r.CURRANKING.size(); ++i) {
            // The ranks must run 1, 2, 3 in the order of the rows, which shows that the list was
            // sorted and numbered again after the player moved.
            EXPECT_EQ(r.CURRANKING[i].RANK, static_cast<int32_t>(i) + 1) << c.points;
            if (r.CURRANKING[i].USERINDEX == me) {
                EXPECT_EQ(r.CURRANKING[i].SCORE, c.points);
                EXPECT_EQ(r.CURRANKING[i].NICKNAME, u"Orion5");
            }
        }
    }
}

// Claims, purchases, item use and the battles' starts against the development player: each once
// possible, the second time refused as the game server would, with the goods where the screens
// look for them (a market purchase and a claimed attendance reward in the mailbox).
TEST_F(DevPlayerActionTest, ClaimsPurchasesAndStartsChangeThePlayerOnce) {
    using ZM = ZGS_BUY_MYMARKETPLANET_ITEM;
    // Written by the step that starts the abyss battle and read by the two runs after it, so those
    // can't be moved in front of it.
    int32_t abysskey = 0;  // the abyss run's, from its start
    const std::vector<Step> steps = {
        {"quest claimed",
         [&] {
             // The quest gives one of item 1001 (30 to 31) and 10 experience. The third field is
             // the quest's kind, the fourth the quest.
             return AskWith(Z::ZGS_REWARD_MYQUEST, ZGS_REWARD_MYQUEST{0, 0, 1, 2});
         },
         Z::ZGS_REWARD_MYQUEST_SUCC_U,
         0,
         {Item(1001, 31), Exp(10), Claimed(2)}},
        {"quest claimed again",
         [&] {
             // Claimed and not finished share the code 2, so the value to look at is the stock,
             // still 31.
             return AskWith(Z::ZGS_REWARD_MYQUEST, ZGS_REWARD_MYQUEST{0, 0, 1, 2});
         },
         Z::ZGS_REWARD_MYQUEST_FAIL_U,
         2,
         {Item(1001, 31)}},
        {"quest not finished",
         [&] {
             return AskWith(Z::ZGS_REWARD_MYQUEST, ZGS_REWARD_MYQUEST{0, 0, 11, 3});
         },
         Z::ZGS_REWARD_MYQUEST_FAIL_U,
         2,
         {Item(1002, 3)}},
        {"mail taken",
         [&] {
             // Mail 3 holds five of item 1001 and 1000 gold: 31 to 36 and 50000 to 51000.
             return AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 3});
         },
         Z::ZGS_GET_MYMAIL_RECVITEM_SUCC_U,
         0,
         {Item(1001, 36), Gold(51000), MailTaken(3)}},
        {"mail taken again",
         [&] {
             return AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 3});
         },
         Z::ZGS_GET_MYMAIL_RECVITEM_FAIL_U,
         1,
         {Item(1001, 36)}},
        {"market purchase",
         [&] {
             // The price of 50 crystal is taken at once, while the goods go to the mailbox: item
             // 1001 stays at 36 and there is one mail more.
             return AskWith(Z::ZGS_BUY_MYMARKETPLANET_ITEM, ZM{0, 0, 0, 1, 0, 0, {}, u"", 2, 0, 0});
         },
         Z::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U,
         0,
         {Crystal(2950), Item(1001, 36), Mails(4), NewMails(3)}},
        {"milestone",
         [&] {
             return AskWith(Z::ZGS_RECV_MILESTONESKIN, ZGS_RECV_MILESTONESKIN{0, 0, 1});
         },
         Z::ZGS_RECV_MILESTONESKIN_SUCC_U,
         0,
         {Milestonepoint(10), Item(1100005, 1)}},
        {"milestone short of points",
         [&] {
             // The first milestone left 10 points, too few for the second one; the points must not
             // go down on the refusal.
             return AskWith(Z::ZGS_RECV_MILESTONESKIN, ZGS_RECV_MILESTONESKIN{0, 0, 2});
         },
         Z::ZGS_RECV_MILESTONESKIN_FAIL_U,
         1,
         {Milestonepoint(10)}},
        {"attendance reward",
         [&] {
             // The reward arrives as a mail, so the mailbox grows from 4 to 5 and no item changes
             // here.
             return AskWith(Z::ZGS_RECV_CUMULATTENDANCE, ZGS_RECV_CUMULATTENDANCE{0, 0, 0, 0});
         },
         Z::ZGS_RECV_CUMULATTENDANCE_SUCC_U,
         0,
         {Attendance(0, 1), Mails(5)}},
        {"attendance reward not reached",
         [&] {
             return AskWith(Z::ZGS_RECV_CUMULATTENDANCE, ZGS_RECV_CUMULATTENDANCE{0, 0, 1, 0});
         },
         Z::ZGS_RECV_CUMULATTENDANCE_FAIL_U,
         1,
         {Attendance(1, 0), Mails(5)}},
        {"sweep",
         [&] {
             // A sweep's answer is a batch made of the frames of a mission, and the step looks for
             // its start frame. The mission pays 350 gold: 51000 to 51350.
             return AskWith(Z::ZGS_SWEEP_MISSION, ZGS_SWEEP_MISSION{0, 0, 1001, 1});
         },
         Z::ZGS_MISSION_START_SUCC_U,
         0,
         {Item(14, 4), Gold(51350)}},
        {"sweep of a mission never cleared",
         [&] {
             // Mission 1002 has no clear by this player, and a sweep repeats a cleared one. The
             // refusal leaves item 14 at 4.
             return AskWith(Z::ZGS_SWEEP_MISSION, ZGS_SWEEP_MISSION{0, 0, 1002, 1});
         },
         Z::ZGS_SWEEP_MISSION_FAIL_U,
         1,
         {Item(14, 4)}},
        {"decoy placed",
         [&] {
             // The list names items laid out with the decoy, here one of item 3001. The decoy
             // stays in place for the defence steps much further down.
             return AskWith(Z::ZGS_PLACEMENT_DECOY, ZGS_PLACEMENT_DECOY{0, 0, 0, 1, 0, {{3001, 1}}, 1});
         },
         Z::ZGS_PLACEMENT_DECOY_SUCC_U,
         0,
         {DecoyPlaced(1), Item(3001, 3)}},
        {"decoy battle",
         [&] {
             return AskWith(Z::ZGS_DECOY_START, ZGS_DECOY_START{0, 0, 0, 0, 1, 0});
         },
         Z::ZGS_DECOY_START_SUCC_U,
         0,
         {DecoyPlaced(1)}},
        {"solo arena battle",
         [&] {
             return AskWith(Z::ZGS_PVPSOLO_START, ZGS_PVPSOLO_START{0, 0, 2001});
         },
         Z::ZGS_PVPSOLO_START_SUCC_U,
         0,
         {SoloTickets(4)}},
        // The fixture player has three refreshes left; an unfinished list needs one.
        {"solo opponents refreshed",
         [&] { return AskWith(Z::ZGS_RESET_PVPENEMYIES, ZGS_RESET_PVPENEMYIES{}); },
         Z::ZGS_RESET_PVPENEMYIES_SUCC_U,
         0,
         {ResetsLeft(2)}},
        {"solo opponents refreshed again",
         [&] { return AskWith(Z::ZGS_RESET_PVPENEMYIES, ZGS_RESET_PVPENEMYIES{}); },
         Z::ZGS_RESET_PVPENEMYIES_SUCC_U,
         0,
         {ResetsLeft(1)}},
        {"solo opponents' last refresh",
         [&] { return AskWith(Z::ZGS_RESET_PVPENEMYIES, ZGS_RESET_PVPENEMYIES{}); },
         Z::ZGS_RESET_PVPENEMYIES_SUCC_U,
         0,
         {ResetsLeft(0)}},
        {"solo opponents' refresh with none left",
         [&] { return AskWith(Z::ZGS_RESET_PVPENEMYIES, ZGS_RESET_PVPENEMYIES{}); },
         Z::ZGS_RESET_PVPENEMYIES_FAIL_U,
         1,
         {ResetsLeft(0)}},
        {"abyss battle",
         [&] {
             // Keeps the key for the two runs below; the opcode is checked first because a refusal
             // can't be decoded as a start.
             auto got = AskWith(Z::ZGS_ABYSS_START, ZGS_ABYSS_START{0, 0});
             if (!got.empty() && got[0].m_iOpcode == proto::Op(Z::ZGS_ABYSS_START_SUCC_U))
                 abysskey = Decoded<ZGS_ABYSS_START_SUCC_U>(got[0]).BATTLEKEY;
             return got;
         },
         Z::ZGS_ABYSS_START_SUCC_U,
         0,
         {Item(13, 2), AbyssBest(3000), AbyssTier(2), AbyssRank(6)}},
        // The fixture's season: ten players, the top 30 % the first tier.
        {"abyss run below the best",
         [&] { return AskWith(Z::ZGS_COMPLETE_ABYSSWAVE, AbyssRun(abysskey, 1, 2800)); },
         Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U,
         0,
         {AbyssBest(3000), AbyssTier(2), AbyssRank(6)}},
        {"abyss run raising the best",
         [&] { return AskWith(Z::ZGS_COMPLETE_ABYSSWAVE, AbyssRun(abysskey, 2, 4000)); },
         Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U,
         0,
         {AbyssBest(4000), AbyssTier(1), AbyssRank(3)}},
        {"exploration",
         [&] {
             // Exploration 1 is sent out with operator 202, next to the one the fixture already
             // has under way: two in all.
             return AskWith(Z::ZGS_EXPLORE_START, ZGS_EXPLORE_START{0, 0, 1, 0, {202}});
         },
         Z::ZGS_EXPLORE_START_SUCC_U,
         0,
         {Exploring(2)}},
        {"exploration already running",
         [&] {
             // Another operator but the same exploration, so the refusal is about the exploration
             // already running.
             return AskWith(Z::ZGS_EXPLORE_START, ZGS_EXPLORE_START{0, 0, 1, 0, {201}});
         },
         Z::ZGS_EXPLORE_START_FAIL_U,
         1,
         {Exploring(2)}},
        {"exploration time reduced",
         [&] {
             // 201 is an item here, not the operator of the same number. One of it takes 600
             // seconds off and leaves two.
             return AskWith(Z::ZGS_EXPLORE_REDUCETIME, ZGS_EXPLORE_REDUCETIME{0, 0, 1, 0, {{201, 1}}});
         },
         Z::ZGS_EXPLORE_REDUCETIME_SUCC_U,
         0,
         {Item(201, 2), Credited(1, 600)}},
        {"exploration advert",
         [&] {
             // An entry of item 1 with a count of 0 stands for an advert watched. It takes off the
             // same 600 seconds as the item, making 1200, and costs nothing from the stock.
             return AskWith(Z::ZGS_EXPLORE_REDUCETIME, ZGS_EXPLORE_REDUCETIME{0, 0, 1, 0, {{1, 0}}});
         },
         Z::ZGS_EXPLORE_REDUCETIME_SUCC_U,
         0,
         {Credited(1, 1200)}},
        {"exploration's second advert",
         [&] {
             // The same request once more: an exploration can have one advert, so the credit stays
             // at 1200.
             return AskWith(Z::ZGS_EXPLORE_REDUCETIME, ZGS_EXPLORE_REDUCETIME{0, 0, 1, 0, {{1, 0}}});
         },
         Z::ZGS_EXPLORE_REDUCETIME_FAIL_U,
         1,
         {Credited(1, 1200)}},
        {"exploration claimed",
         [&] {
             // The one claimed is exploration 2 from the fixture, not the one started above. It
             // pays 1200 gold (51350 to 52550) and leaves one running.
             return AskWith(Z::ZGS_EXPLORE_RECV, ZGS_EXPLORE_RECV{0, 0, 0, {2}, 0});
         },
         Z::ZGS_EXPLORE_RECV_SUCC_U,
         0,
         {Exploring(1), Gold(52550)}},
        {"gacha pull",
         [&] {
             // The pull costs 1000 gold and gives two of item 1001: 52550 to 51550 and 36 to 38.
             return AskWith(Z::ZGS_GACHYA_NEW, ZGS_GACHYA_NEW{0, 0, 1, 0, 0, {}});
         },
         Z::ZGS_GACHYA_NEW_U,
         0,
         {Gold(51550), Item(1001, 38)}},
        // The first slot's row costs 100 gold, ten percent off.
        {"extra store purchase",
         [&] {
             // 100 less ten percent is 90: 51550 - 90 = 51460. Slots are counted from 0.
             return AskWith(Z::ZGS_BUY_MYEXTRASTORE_ITEM, ZGS_BUY_MYEXTRASTORE_ITEM{0, 0, 0});
         },
         Z::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U,
         0,
         {Gold(51460), Item(1001, 39)}},
        {"extra store slot sold out",
         [&] {
             return AskWith(Z::ZGS_BUY_MYEXTRASTORE_ITEM, ZGS_BUY_MYEXTRASTORE_ITEM{0, 0, 0});
         },
         Z::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U,
         2,
         {Gold(51460)}},
        {"arena store purchase",
         [&] {
             // Bought from row 1 and paid in item 10, the arena's coin, so the gold is not part of
             // this step.
             return AskWith(Z::ZGS_BUY_PVPSTOREITEM, ZGS_BUY_PVPSTOREITEM{0, 0, 1});
         },
         Z::ZGS_BUY_PVPSTOREITEM_SUCC_U,
         0,
         {Item(10, 100), Item(1001, 40)}},
        {"heart store purchase",
         [&] {
             return AskWith(Z::ZGS_BUY_HEARTSTOREITEM, ZGS_BUY_HEARTSTOREITEM{0, 0, 1});
         },
         Z::ZGS_BUY_HEARTSTOREITEM_SUCC_U,
         0,
         {Item(12, 3), Item(1001, 41)}},
        {"package opened",
         [&] {
             // The package gives three of item 1001 and one of item 1002: 41 to 44 and 3 to 4. The
             // contents go into the stock directly and not through the mailbox.
             return AskWith(Z::ZGS_USE_PACKAGE_ITEM, ZGS_USE_PACKAGE_ITEM{0, 0, 2001, 1, 0});
         },
         Z::ZGS_USE_PACKAGE_ITEM_START_U,
         0,
         {Item(2001, 1), Item(1001, 44), Item(1002, 4)}},
        // Three points of five: an energy cell gives its one, an advert one more, and a cell past
        // the top is refused.
        {"fleet energy refill",
         [&] {
             // The third field is the number of item entries and the last one says that an advert
             // was watched. A cell sets the first to 1, the advert below the second.
             return AskWith(Z::ZGS_USE_FLEETENERGYITEM, ZGS_USE_FLEETENERGYITEM{0, 0, 1, {{1200001, 1}}, 0});
         },
         Z::ZGS_USE_FLEETENERGYITEM_SUCC_U,
         0,
         {Hearts(4), Item(1200001, 1)}},
        {"fleet energy refill by an advert",
         [&] {
             return AskWith(Z::ZGS_USE_FLEETENERGYITEM, ZGS_USE_FLEETENERGYITEM{0, 0, 0, {}, 1});
         },
         Z::ZGS_USE_FLEETENERGYITEM_SUCC_U,
         0,
         {Hearts(5), Item(1200001, 1)}},
        {"fleet energy refill past the top",
         [&] {
             // At five points the cell is refused with code 2 and stays in the stock, although the
             // player holds it.
             return AskWith(Z::ZGS_USE_FLEETENERGYITEM, ZGS_USE_FLEETENERGYITEM{0, 0, 1, {{1200001, 1}}, 0});
         },
         Z::ZGS_USE_FLEETENERGYITEM_FAIL_U,
         2,
         {Hearts(5), Item(1200001, 1)}},
        {"fleet energy refill with a cell not held",
         [&] {
             // Two cells asked for with one held, and the points are at the top as well. Code 1
             // shows that the stock is looked at before the top.
             return AskWith(Z::ZGS_USE_FLEETENERGYITEM, ZGS_USE_FLEETENERGYITEM{0, 0, 1, {{1200001, 2}}, 0});
         },
         Z::ZGS_USE_FLEETENERGYITEM_FAIL_U,
         1,
         {Hearts(5), Item(1200001, 1)}},
        {"item sold back",
         [&] {
             // Four of item 1001 are sold at 5 gold apiece: 44 to 40 and 51460 to 51480.
             return AskWith(Z::ZGS_REFUND_ITEM, ZGS_REFUND_ITEM{0, 0, 1001, 4});
         },
         Z::ZGS_REFUND_ITEM_SUCC_U,
         0,
         {Item(1001, 40), Gold(51480)}},
        {"team saved",
         [&] {
             // The numbers and the teams are parallel lists, here one of each: team 2 gets ship
             // 101 and operator 202 in its first place.
             ZGS_CHANGE_MYTEAMS save;
             save.m_iTeamindex = {2};
             save.m_arrDatas = {ZGS_MYTEAM{101, u"", 0, {202, 0, 0, 0}, {}, {}}};
             return AskWith(Z::ZGS_CHANGE_MYTEAMS, save);
         },
         Z::ZGS_CHANGE_MYTEAMS_SUCC_U,
         0,
         {TeamShip(2, 101)}},
        {"research",
         [&] {
             // Ability 1 raised to level 2 costs 2000 gold and four of item 1001. The level
             // appears in the first two characters of the string, as 02.
             return AskWith(Z::ZGS_RESEARCH_LEVELUP_TARGET, ZGS_RESEARCH_LEVELUP_TARGET{0, 0, 1, 2});
         },
         Z::ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U,
         0,
         {Gold(49480), Item(1001, 36), Abilities(u"02000000000000")}},
        // The point raises an ability of the tables (only ability 1 there), at the position the
        // client reads, whatever the positions before it hold.
        {"research point",
         [&] { return AskWith(Z::ZGS_RESEARCH_LEVELUP, ZGS_RESEARCH_LEVELUP{}); },
         Z::ZGS_RESEARCH_LEVELUP_SUCC_U,
         0,
         {Abilities(u"03000000000000"), AbilityPoints(0)}},
        {"research point without points",
         [&] { return AskWith(Z::ZGS_RESEARCH_LEVELUP, ZGS_RESEARCH_LEVELUP{}); },
         Z::ZGS_RESEARCH_LEVELUP_FAIL_U,
         1,
         {Abilities(u"03000000000000")}},
        {"research of an ability past any",
         [&] {
             // An ability number so large that doubling it no longer fits an int32. It has to be
             // refused without a change to the levels.
             return AskWith(Z::ZGS_RESEARCH_LEVELUP_TARGET, ZGS_RESEARCH_LEVELUP_TARGET{0, 0, 1 << 30, 1});
         },
         Z::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U,
         1,
         {Abilities(u"03000000000000")}},
        {"research to a level past any",
         [&] {
             // The largest int32 as the level asked for: the ability is known, the level is not,
             // and the levels stay as they were.
             return AskWith(Z::ZGS_RESEARCH_LEVELUP_TARGET,
                            ZGS_RESEARCH_LEVELUP_TARGET{0, 0, 1, std::numeric_limits<int32_t>::max()});
         },
         Z::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U,
         1,
         {Abilities(u"03000000000000")}},
        // The decoy placed above defended: the defence pays the decoy's first drop, its gold, a boss's match
        // item and, alive, its survival reward; the decoy stays until withdrawn.
        {"decoy defended",
         [&] {
             // 9001 is the key of the decoy battle started above. The defence pays 100 gold (49480
             // to 49580), two of item 1001 and one of item 1002. The last field tells that the
             // decoy survived.
             return AskWith(Z::ZGS_COMPLETE_DECOYWAVE,
                            ZGS_COMPLETE_DECOYWAVE{0, 0, 1, u"wave1001", 1, 1, 0, 9001, 1});
         },
         Z::ZGS_COMPLETE_DECOY_U,
         0,
         {Gold(49580), Item(1001, 38), Item(1002, 5), DecoyPlaced(1)}},
        {"decoy wave of another battle",
         [&] {
             // The key 1 belongs to no battle started here, so nothing is paid.
             return AskWith(Z::ZGS_COMPLETE_DECOYWAVE,
                            ZGS_COMPLETE_DECOYWAVE{0, 0, 1, u"wave1001", 1, 1, 0, 1, 0});
         },
         Z::ZGS_COMPLETE_DECOYWAVE_FAIL_U,
         1,
         {Gold(49580)}},
        {"decoy withdrawn",
         [&] {
             return AskWith(Z::ZGS_WITHDRAW_DECOY, ZGS_WITHDRAW_DECOY{0, 0, 0, 1});
         },
         Z::ZGS_WITHDRAW_DECOY_SUCC_U,
         0,
         {DecoyPlaced(0)}},
        {"decoy withdrawn twice",
         [&] {
             return AskWith(Z::ZGS_WITHDRAW_DECOY, ZGS_WITHDRAW_DECOY{0, 0, 0, 1});
         },
         Z::ZGS_WITHDRAW_DECOY_FAIL_U,
         1,
         {DecoyPlaced(0)}},
        // A debris war costs its pass; without one it is refused and nothing is taken.
        {"debris war started",
         [&] { return AskWith(Z::ZGS_DEBRIWAR_START, ZGS_DEBRIWAR_START{}); },
         Z::ZGS_DEBRIWAR_START_SUCC_U,
         0,
         {Item(15, 1)}},
        {"debris war on the last pass",
         [&] { return AskWith(Z::ZGS_DEBRIWAR_START, ZGS_DEBRIWAR_START{}); },
         Z::ZGS_DEBRIWAR_START_SUCC_U,
         0,
         {Item(15, 0)}},
        {"debris war without a pass",
         [&] { return AskWith(Z::ZGS_DEBRIWAR_START, ZGS_DEBRIWAR_START{}); },
         Z::ZGS_DEBRIWAR_START_FAIL_U,
         1,
         {Item(15, 0), Gold(49580)}},
        // Its end pays the gold the kills dropped, under the key of the run last started and once.
        {"debris war ended under an earlier run's key",
         [&] {
             // 4001 is the first run's key and 4002 the second's, which was started last. The
             // earlier one no longer counts, even though its end was never reported.
             return AskWith(Z::ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END{0, 0, 4001, 1, 0, 30, 0, 1, 0, 0});
         },
         Z::ZGS_DEBRIWAR_END_FAIL_U,
         1,
         {Gold(49580)}},
        {"debris war ended with less than no gold",
         [&] {
             // The key is right and the amount is below zero; taken as it stands it would lower
             // the gold by 30. The refusal doesn't use up the run, as the next step ends it under
             // the same key.
             return AskWith(Z::ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END{0, 0, 4002, 1, 0, -30, 0, 1, 0, 0});
         },
         Z::ZGS_DEBRIWAR_END_FAIL_U,
         1,
         {Gold(49580)}},
        {"debris war ended",
         [&] {
             // 49580 + 30 = 49610.
             return AskWith(Z::ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END{0, 0, 4002, 1, 0, 30, 0, 1, 0, 0});
         },
         Z::ZGS_DEBRIWAR_END_SUCC_U,
         0,
         {Gold(49610), Item(15, 0)}},
        {"debris war's end asked again",
         [&] {
             // The repeat is answered as a success but pays nothing: the gold stays at 49610.
             return AskWith(Z::ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END{0, 0, 4002, 1, 0, 30, 0, 1, 0, 0});
         },
         Z::ZGS_DEBRIWAR_END_SUCC_U,
         0,
         {Gold(49610)}},
    };
    RunSteps(*player, steps);
}

// The start reply carries the pass's new total (what the client's stack becomes) and the serial
// that the run's end report must send back.
TEST_F(DevPlayerActionTest, ADebrisWarStartCarriesThePassesNewTotalAndTheRunsSerial) {
    const auto got = AskWith(Z::ZGS_DEBRIWAR_START, ZGS_DEBRIWAR_START{});
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_DEBRIWAR_START_SUCC_U));
    const auto start = Decoded<ZGS_DEBRIWAR_START_SUCC_U>(got[0]);
    EXPECT_EQ(start.m_arrItem[0].m_iItemindex, 15);
    // Two passes were held and one was taken, so the reply's count is the 1 that remains. It
    // equals the amount taken here, which is why the steps above check the stock down to 0.
    EXPECT_EQ(start.m_arrItem[0].m_iCount, 1);
    ZGS_DEBRIWAR_END end;
    // One off the run's serial must be refused, and the refusal must leave the run open: the true
    // serial is accepted right after it.
    end.m_iBattleserial = start.m_iBattleserial + 1;
    ExpectAnswer(AskWith(Z::ZGS_DEBRIWAR_END, end), Z::ZGS_DEBRIWAR_END_FAIL_U, 1);
    end.m_iBattleserial = start.m_iBattleserial;
    ExpectAnswer(AskWith(Z::ZGS_DEBRIWAR_END, end), Z::ZGS_DEBRIWAR_END_SUCC_U, 0);
}

// Recruiting with essence, the daily quests claimed at once and a clear's advert reward, each once.
TEST_F(DevPlayerActionTest, RecruitsAllClaimsAndAdvertRewardsChangeThePlayerOnce) {
    // Counts the operators of a kind and always expects one, so it serves both for the recruiting
    // and for the refusal that must not add a second.
    const auto kinds = [](int32_t kind) {
        return Held{"operators of the kind",
                    [kind](Player& p) {
                        return static_cast<int64_t>(std::count_if(
                            p.operators.begin(), p.operators.end(),
                            [&](const ZGS_MYOPERATOR& o) { return o.m_iOperatorindex == kind; }));
                    },
                    1};
    };
    const std::vector<Step> steps = {
        {"operator recruited",
         [&] {
             // The essence of operator 9 is used up to the last piece. The second request would
             // lack it too, so the count of operators is what shows that nothing was added.
             return AskWith(Z::ZGS_BUY_OPERATOR, ZGS_BUY_OPERATOR{0, 0, 9});
         },
         Z::ZGS_BUY_OPERATOR_SUCC_U,
         0,
         {Item(300009, 0), kinds(9)}},
        {"operator recruited again",
         [&] {
             return AskWith(Z::ZGS_BUY_OPERATOR, ZGS_BUY_OPERATOR{0, 0, 9});
         },
         Z::ZGS_BUY_OPERATOR_FAIL_U,
         1,
         {kinds(9)}},
        {"daily quests claimed at once",
         [&] {
             // Quests 2 and 8 were the finished ones of this kind and give one of item 1001 each:
             // 30 to 32.
             return AskWith(Z::ZGS_REWARD_MYQUEST_ALL, ZGS_REWARD_MYQUEST_ALL{0, 0, 1});
         },
         Z::ZGS_REWARD_MYQUEST_ALL_SUCC_U,
         0,
         {Claimed(2), Claimed(8), Item(1001, 32)}},
        {"daily quests claimed at once again",
         [&] {
             // A claim of all that finds nothing left still succeeds, unlike a single claim
             // repeated; the stock is what shows that nothing was paid.
             return AskWith(Z::ZGS_REWARD_MYQUEST_ALL, ZGS_REWARD_MYQUEST_ALL{0, 0, 1});
         },
         Z::ZGS_REWARD_MYQUEST_ALL_SUCC_U,
         0,
         {Item(1001, 32)}},
        // The offer (2 of item 16) times the multiple the roulette chose.
        {"advert reward x2",
         [&] {
             // 2 * 2 = 4 of item 16. The third field is the reward number a clear hands out, the
             // fourth the multiple.
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 1, 2});
         },
         Z::ZGS_ADVER_MISSIONREWARD_SUCC_U,
         0,
         {Item(16, 4)}},
        {"advert reward x3",
         [&] {
             // 2 * 3 = 6 on top of the 4 held makes 10.
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 1, 3});
         },
         Z::ZGS_ADVER_MISSIONREWARD_SUCC_U,
         0,
         {Item(16, 10)}},
        {"advert reward x4",
         [&] {
             // 2 * 4 = 8 more makes 18, the amount that the refusals below must leave.
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 1, 4});
         },
         Z::ZGS_ADVER_MISSIONREWARD_SUCC_U,
         0,
         {Item(16, 18)}},
        {"advert reward x1",
         [&] {
             // 1 lies just below the multiples accepted above and 5, in the next step, just above
             // them; both are refused with code 2.
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 1, 1});
         },
         Z::ZGS_ADVER_MISSIONREWARD_FAIL_U,
         2,
         {Item(16, 18)}},
        {"advert reward x5",
         [&] {
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 1, 5});
         },
         Z::ZGS_ADVER_MISSIONREWARD_FAIL_U,
         2,
         {Item(16, 18)}},
        {"advert reward of no number",
         [&] {
             // Number 0 names no reward. The multiple is a valid one, so code 1 is about the
             // number.
             return AskWith(Z::ZGS_ADVER_MISSIONREWARD, ZGS_ADVER_MISSIONREWARD{0, 0, 0, 2});
         },
         Z::ZGS_ADVER_MISSIONREWARD_FAIL_U,
         1,
         {Item(16, 18)}},
    };
    RunSteps(*player, steps);
}

// A home-world tile unlocked for its crystal price, and the refusals with the codes the map
// screen tells apart: the map renewed (2), not enough crystal (1), a tile that is not locked.
TEST_F(DevPlayerActionTest, HomeWorldTilesUnlockForCrystalAndRefuseWithTheMapScreensCodes) {
    using ZU = ZGS_UNLOCK_MOSUNG_MAP;
    // Gives a closure that fits a step's ask. Tile and map are copied into it, because the step
    // runs after this call has ended.
    const auto unlock = [&](int32_t tile, int32_t map) {
        return [this, tile, map] { return AskWith(Z::ZGS_UNLOCK_MOSUNG_MAP, ZU{0, 0, tile, map, 0}); };
    };
    // The tile costs 30 crystal: 3000 to 2970. It is locked for no one after that, and a tile
    // number beyond the map gets the same code 3, since neither is a locked tile.
    RunSteps(*player,
             {
                 {"tile unlocked", unlock(7, 1), Z::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U, 0, {Crystal(2970)}},
                 {"tile of a renewed map", unlock(8, 2), Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 2, {Crystal(2970)}},
                 {"tile unlocked already", unlock(7, 1), Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 3, {Crystal(2970)}},
                 {"tile off the map", unlock(24, 1), Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 3, {Crystal(2970)}},
             });
    // Less than the 30 a tile costs. Tile 8 was refused above for its map and so is still locked;
    // the price is now the one thing in the way.
    player->account.m_iCrystal = 10;
    RunSteps(*player,
             {{"tile short of crystal", unlock(8, 1), Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 1, {Crystal(10)}}});
}

// A lost mission's continue: one continue item for the first in the mission flown, or an advert
// watched; the refusals with the lost screen's codes: no item left (1), a second continue (2), and
// none outside the mission flown.
TEST_F(DevPlayerActionTest, AContinueTakesOneItemOncePerMissionFlown) {
    using ZC = ZGS_MISSION_CONTINUE;
    const auto start = [this] {
        ZGS_MISSION_START ask;
        ask.m_iMissionindex = 1007;
        return AskWith(Z::ZGS_MISSION_START, ask);
    };
    // The last argument tells how the continue is paid: 0 with an item, 1 with an advert.
    const auto resume = [this](int32_t mission, int32_t adver) {
        return [this, mission, adver] { return AskWith(Z::ZGS_MISSION_CONTINUE, ZC{0, 0, mission, adver}); };
    };
    constexpr auto kRefused = Z::ZGS_MISSION_CONTINUE_FAIL_U;
    // The first continue takes item 11 from 2 to 1. Asking for the very same one again is a repeat
    // and gets a success without another item, while one paid differently is a second continue and
    // refused with 2. Starting the mission again clears this, so the advert is accepted then.
    RunSteps(
        *player,
        {
            {"continue with no mission flown", resume(1007, 0), kRefused, 3, {Item(11, 2)}},
            {"mission started", start, Z::ZGS_MISSION_START_SUCC_U, 0, {Item(11, 2)}},
            {"continue of another mission", resume(1001, 0), kRefused, 3, {Item(11, 2)}},
            {"continue for an item", resume(1007, 0), Z::ZGS_MISSION_CONTINUE_SUCC_U, 0, {Item(11, 1)}},
            {"the same continue asked again",
             resume(1007, 0),
             Z::ZGS_MISSION_CONTINUE_SUCC_U,
             0,
             {Item(11, 1)}},
            {"second continue", resume(1007, 1), kRefused, 2, {Item(11, 1)}},
            {"mission started again", start, Z::ZGS_MISSION_START_SUCC_U, 0, {Item(11, 1)}},
            {"continue for an advert", resume(1007, 1), Z::ZGS_MISSION_CONTINUE_SUCC_U, 0, {Item(11, 1)}},
        });
    // Takes the last one away, so that the shortage can be told from the refusals for a mission
    // not flown or already continued.
    player->AddItem(11, -1);
    // The refusal for want of an item must not count as the one continue of the flight: the advert
    // is still accepted after it.
    RunSteps(*player, {
                          {"mission started", start, Z::ZGS_MISSION_START_SUCC_U, 0, {Item(11, 0)}},
                          {"continue without an item", resume(1007, 0), kRefused, 1, {Item(11, 0)}},
                          {"continue for an advert still",
                           resume(1007, 1),
                           Z::ZGS_MISSION_CONTINUE_SUCC_U,
                           0,
                           {Item(11, 0)}},
                      });
}

// A battle's completion is paid once. Asked again, as after its answer was lost, it gets its first
// answer again, or a refusal from a server whose rules refuse it; the next battle of the same mission
// (a battle key of its own) is paid anew.
// A restore delivers what the store was paid for and the player never got, free of crystal, once;
// asked again it finds nothing.
TEST_F(DevPlayerActionTest, ARestoreDeliversWhatWasPaidAndNeverDeliveredOnce) {
    // One purchase is owed, market type 0 and row 2, which the reply must name again as its type
    // and number.
    player->undelivered = {{0, 2}};
    const int32_t crystal = player->account.m_iCrystal;
    const size_t mails = player->mails.size();
    const std::vector<PacketEntry> first =
        AskWith(Z::ZGS_RECALL_MYMARKETPLANETITEM, ZGS_RECALL_MYMARKETPLANETITEM{0, 0});
    // The purchase delivered comes first, in the same reply that buying it would get, and the
    // restore's own reply closes the answer.
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0].m_iOpcode, proto::Op(Z::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U));
    const auto bought = Decoded<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>(first[0]);
    EXPECT_EQ(bought.m_iMarketplanettype, 0);
    EXPECT_EQ(bought.m_iUniqindex, 2);
    // This delivery's one mail.
    EXPECT_EQ(bought.m_iNewmailcount, 1);
    EXPECT_EQ(first[1].m_iOpcode, proto::Op(Z::ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U));
    // The goods were paid for earlier, so the crystal must not move while the mailbox gains a
    // mail.
    EXPECT_EQ(player->account.m_iCrystal, crystal);
    EXPECT_EQ(player->mails.size(), mails + 1);
    // Clearing the entry is what makes the second request find nothing. It would otherwise deliver
    // the same goods again.
    EXPECT_TRUE(player->undelivered.empty());

    const std::vector<PacketEntry> again =
        AskWith(Z::ZGS_RECALL_MYMARKETPLANETITEM, ZGS_RECALL_MYMARKETPLANETITEM{0, 0});
    // Just the closing reply is left, and it is still a success: having nothing to restore is no
    // failure.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].m_iOpcode, proto::Op(Z::ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U));
    EXPECT_EQ(player->mails.size(), mails + 1);
}

// The purchase check answers with the purchases made of a row, of every market type (those the
// market lists and those it does not), so that a client whose purchase answer was lost learns
// whether it went through; a store purchase's token presented again gets its first answer and is
// not delivered twice.
TEST_F(DevPlayerActionTest, ThePurchaseCheckCountsEveryMarketTypeAndAStoreTokenIsDeliveredOnce) {
    using ZM = ZGS_BUY_MYMARKETPLANET_ITEM;
    // Gives the purchases made of a row. EXPECT is used since ASSERT can't be used in a function
    // that returns a value; without an answer the result is -1, which no real count equals.
    const auto checked = [this](int32_t type, int32_t index) {
        const auto got =
            AskWith(Z::ZGS_CHECK_MYMARKETPLANET_ITEM, ZGS_CHECK_MYMARKETPLANET_ITEM{0, 0, type, index, 0});
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? -1 : Decoded<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>(got[0]).m_iBuycount;
    };
    // Type 0 and type 6 take the same path through the loop, one listed by the market and one not.
    for (const int32_t type : {0, 6}) {
        SCOPED_TRACE(type);
        // The fixture may hold purchases already, so the count is compared with the one before and
        // not with 1.
        const int32_t before = checked(type, 1);
        const auto bought =
            AskWith(Z::ZGS_BUY_MYMARKETPLANET_ITEM, ZM{0, 0, type, 1, 0, 0, {}, u"", 2, 0, 0});
        ASSERT_FALSE(bought.empty());
        EXPECT_EQ(bought[0].m_iOpcode, proto::Op(Z::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U));
        EXPECT_EQ(checked(type, 1), before + 1);
    }

    const size_t mails = player->mails.size();
    const int32_t crystal = player->account.m_iCrystal;
    // Row 2 paid for at the store, with its token in the request. The same object is sent twice,
    // so the second is a repeat to the last byte.
    ZM paid{0, 0, 0, 2, 0, 5, {}, u"tok-1", 2, 0, 0};
    const auto first = AskWith(Z::ZGS_BUY_MYMARKETPLANET_ITEM, paid);
    const auto again = AskWith(Z::ZGS_BUY_MYMARKETPLANET_ITEM, paid);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    // The payloads are compared, not just the opcodes: the client must be able to treat the repeat
    // as the answer it lost.
    EXPECT_EQ(again[0].m_arrPayload, first[0].m_arrPayload) << "its first answer again";
    EXPECT_EQ(player->mails.size(), mails + 1);
    EXPECT_EQ(player->account.m_iCrystal, crystal) << "paid at the store";
    // After two requests the check must give the count that the first reply named, so the repeat
    // was not counted as a purchase.
    EXPECT_EQ(checked(0, 2),
              Decoded<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>(first[0]).m_arrBoughtitem.m_iBuycount);
}

TEST_F(DevPlayerActionTest, ACompletionAskedAgainIsPaidOnce) {
    // Starts the mission and gives the serial that names this battle. As a value is returned the
    // check is an EXPECT, with 0 for an answer that never came.
    const auto start = [this] {
        ZGS_MISSION_START ask;
        ask.m_iMissionindex = 1001;
        const auto got = AskWith(Z::ZGS_MISSION_START, ask);
        EXPECT_FALSE(got.empty());
        return got.empty() ? 0 : Decoded<ZGS_MISSION_START_SUCC_U>(got[0]).m_iBattleserial;
    };
    // The serial is the one field that varies, so two calls with the same one are the same report
    // and a new one is another battle.
    const auto complete = [this](int32_t battlekey) {
        ZGS_COMPLETE_WAVE clear;
        clear.m_iMissionindex = 1001;
        clear.m_iWavescleared = 1;
        clear.m_iBattleserial = battlekey;
        clear.m_iStargrade = 3;
        return AskWith(Z::ZGS_COMPLETE_WAVE, clear);
    };
    missions.items = {{16, 2}};
    // A full copy of the loaded player, since the loop runs the whole scenario twice and must
    // begin from the same holdings.
    const Player initial = *player;
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "a server that refuses the repeat" : "a server that answers it again");
        // The connection goes first and then the game, both before the player is overwritten, so
        // that no server is using the player while it is replaced.
        socket.reset();
        game.reset();
        *player = initial;
        // The rule under test is handed over at the start, which is why a new server is needed for
        // each value of it.
        Start(-1, GameRules{refuse});
        const int64_t gold = player->account.m_lGold, exp = player->account.m_lExp;
        const int32_t items = player->ItemCount(16);
        const int32_t key = start();
        const std::vector<PacketEntry> first = complete(key);
        // Two frames, which is also what the repeat has to bring when it is answered again.
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(player->account.m_lGold, gold + missions.goldwon);
        const std::vector<PacketEntry> again = complete(key);
        if (refuse) {
            ASSERT_EQ(again.size(), 1u);
            EXPECT_EQ(again[0].m_iOpcode, proto::Op(Z::ZGS_COMPLETE_WAVE_FAIL_U));
        } else {
            ASSERT_EQ(again.size(), first.size());
            for (size_t k = 0; k < first.size(); ++k) {
                // Frame by frame, opcode and payload: the repeat gives the stored answer, and not
                // a fresh one with balances of the moment.
                EXPECT_EQ(again[k].m_iOpcode, first[k].m_iOpcode);
                EXPECT_EQ(again[k].m_arrPayload, first[k].m_arrPayload);
            }
        }
        // After two reports the gold, the experience and the two of item 16 are there once, under
        // either rule.
        EXPECT_EQ(player->account.m_lGold, gold + missions.goldwon);
        EXPECT_EQ(player->account.m_lExp, exp + missions.expwon);
        EXPECT_EQ(player->ItemCount(16), items + 2);
        // The next battle of the mission is another battle.
        const int32_t next = start();
        // A serial of its own is what lets the second battle be paid; the same one would be taken
        // for another repeat.
        EXPECT_NE(next, key);
        ASSERT_EQ(complete(next).size(), 2u);
        // Two battles, three reports: gold for two.
        EXPECT_EQ(player->account.m_lGold, gold + 2 * missions.goldwon);
    }
}

// Every other battle's end, and the claims that close a sweep or a paid mission, is paid once by
// what names its battle: asked again, as after its answer was lost, it gets its first answer again
// and changes nothing, or a refusal from a server whose rules refuse it.
TEST_F(DevPlayerActionTest, EveryBattlesEndAskedAgainIsPaidOnce) {
    // Reads one field from the first frame by the function given, so that the start closures below
    // stay short. An empty answer gives 0.
    const auto first = [](const std::vector<PacketEntry>& got, auto field) {
        return got.empty() ? 0 : field(got[0]);
    };
    // What the player holds that an end pays: the purse, the stock, the arenas' points, the abyss'
    // best, the moi-war stage.
    const auto worth = [](const Player& p) {
        // Unlike things are added into one number, which is fine as it is never read as an amount:
        // the test just asks whether it changed.
        int64_t w = p.account.m_lGold + p.account.m_iCrystal + p.pvpinfos.PVP1ON1SCORE +
                    p.pvpinfos.PVP3ON3SCORE + p.abyss.HIGHSCORE + p.account.m_iMylastmoiwar;
        for (const ZGS_MYITEM& item : p.account.m_arrItems) w += item.m_iCount;
        return w;
    };
    struct Kind {
        const char* name;
        std::function<int32_t()> start;  // what names the battle
        // Sends the end for the battle named. It is called twice with the same value and must
        // build the same request both times.
        std::function<std::vector<PacketEntry>(int32_t)> end;
        ZGSProtocol refusal;
    };
    const Kind kinds[] = {
        {"decoy battle",
         [&] {
             // A decoy battle needs a decoy standing, so one is placed first; its answer isn't
             // looked at, as a failure would show in the start.
             AskWith(Z::ZGS_PLACEMENT_DECOY, ZGS_PLACEMENT_DECOY{0, 0, 0, 1, 0, {{3001, 1}}, 1});
             return first(AskWith(Z::ZGS_DECOY_START, ZGS_DECOY_START{0, 0, 0, 0, 1, 0}),
                          [](const PacketEntry& e) { return Decoded<ZGS_DECOY_START_SUCC_U>(e).BATTLEKEY; });
         },
         [&](int32_t key) {
             // The key is the last but one field, where the step list above writes its number out.
             return AskWith(Z::ZGS_COMPLETE_DECOYWAVE,
                            ZGS_COMPLETE_DECOYWAVE{0, 0, 1, u"wave1001", 1, 1, 0, key, 1});
         },
         Z::ZGS_COMPLETE_DECOYWAVE_FAIL_U},
        {"abyss battle",
         [&] {
             return first(AskWith(Z::ZGS_ABYSS_START, ZGS_ABYSS_START{0, 0}),
                          [](const PacketEntry& e) { return Decoded<ZGS_ABYSS_START_SUCC_U>(e).BATTLEKEY; });
         },
         [&](int32_t key) { return AskWith(Z::ZGS_COMPLETE_ABYSSWAVE, AbyssRun(key, 2, 9000)); },
         Z::ZGS_COMPLETE_ABYSSWAVE_FAIL_U},
        {"moi war",
         [&] {
             return first(AskWith(Z::ZGS_MOIWAR_START, ZGS_MOIWAR_START{0, 0, 2}), [](const PacketEntry& e) {
                 return Decoded<ZGS_MOIWAR_START_SUCC_U>(e).m_iBattleserial;
             });
         },
         [&](int32_t key) {
             return AskWith(Z::ZGS_COMPLETE_MOIWAR, ZGS_COMPLETE_MOIWAR{0, 0, 2, key});
         },
         Z::ZGS_COMPLETE_MOIWAR_FAIL_U},
        {"debris war",
         [&] {
             return first(AskWith(Z::ZGS_DEBRIWAR_START, ZGS_DEBRIWAR_START{}), [](const PacketEntry& e) {
                 return Decoded<ZGS_DEBRIWAR_START_SUCC_U>(e).m_iBattleserial;
             });
         },
         [&](int32_t key) {
             return AskWith(Z::ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END{0, 0, key, 1, 0, 30, 0, 1, 0, 0});
         },
         Z::ZGS_DEBRIWAR_END_FAIL_U},
        {"solo arena battle",
         [&] {
             return first(
                 AskWith(Z::ZGS_PVPSOLO_START, ZGS_PVPSOLO_START{0, 0, 2001}),
                 [](const PacketEntry& e) { return Decoded<ZGS_PVPSOLO_START_SUCC_U>(e).BATTLEKEY; });
         },
         [&](int32_t key) {
             // Built anew at each call from the same values, so the second end differs from the
             // first in nothing.
             ZGS_PVPSOLO_END end;
             end.MYHP = 500;
             end.ENEMYUSERINDEX = 2001;
             end.BATTLEKEY = key;
             return AskWith(Z::ZGS_PVPSOLO_END, end);
         },
         Z::ZGS_PVPSOLO_END_FAIL_U},
        {"three-on-three battle",
         [&] {
             return first(
                 AskWith(Z::ZGS_PVP3ON3_START, ZGS_PVP3ON3_START{0, 0, 0}),
                 [](const PacketEntry& e) { return Decoded<ZGS_PVP3ON3_START_SUCC_U>(e).BATTLEKEY; });
         },
         [&](int32_t key) {
             ZGS_PVP3ON3_END end;
             end.MYHP = 500;
             end.BATTLEKEY = key;
             return AskWith(Z::ZGS_PVP3ON3_END, end);
         },
         Z::ZGS_PVP3ON3_END_FAIL_U},
        {"paid mission's reward", [] { return 2; },
         [&](int32_t paid) {
             // There is no battle to start here: the paid mission's own number, always 2, is what
             // tells a repeat.
             return AskWith(Z::ZGS_MYPAIDMISSIONS_COMPLETE, ZGS_MYPAIDMISSIONS_COMPLETE{0, 0, paid});
         },
         Z::ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U},
        // A sweep asked again before its batch's end came presents the session value it was sent with.
        {"sweep", [&] { return session; },
         [&](int32_t sent) {
             // A batch's end changes the session the client holds. The value from before the first
             // sweep is put back, as a client would send it that never saw the end of its batch.
             session = sent;
             return AskWith(Z::ZGS_SWEEP_MISSION, ZGS_SWEEP_MISSION{0, 0, 1001, 1});
         },
         Z::ZGS_SWEEP_MISSION_FAIL_U},
    };
    const Player initial = *player;
    for (const bool refuse : {false, true}) {
        // Each kind under each rule gets a player and a server of its own, so one kind's pay or
        // stored answer can't reach into the next.
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + (refuse ? ", a server that refuses the repeat" : ""));
            socket.reset();
            game.reset();
            *player = initial;
            Start(-1, GameRules{refuse});
            const int32_t key = k.start();
            // Taken after the start, so the ticket or pass that the start costs isn't seen as a
            // change made by the end.
            const int64_t before = worth(*player);
            const std::vector<PacketEntry> paid = k.end(key);
            ASSERT_FALSE(paid.empty());
            // The first report must be paid, not refused. The refusal may not be anywhere in the
            // batch, as some ends answer with several frames.
            for (const PacketEntry& e : paid) EXPECT_NE(e.m_iOpcode, proto::Op(k.refusal));
            const int64_t after = worth(*player);
            // Guards the check at the end: if the end paid nothing, a repeat that changes nothing
            // would prove nothing.
            EXPECT_NE(after, before) << "the end paid something";
            const std::vector<PacketEntry> again = k.end(key);
            if (refuse) {
                // Under the refusing rule the code must be the one for a repeated completion, so a
                // refusal for some other reason doesn't pass.
                ExpectAnswer(again, k.refusal, kRepeatedCompletion);
            } else {
                ASSERT_EQ(again.size(), paid.size());
                for (size_t n = 0; n < paid.size(); ++n) {
                    EXPECT_EQ(again[n].m_iOpcode, paid[n].m_iOpcode);
                    EXPECT_EQ(again[n].m_arrPayload, paid[n].m_arrPayload);
                }
            }
            EXPECT_EQ(worth(*player), after) << "paid once";
        }
    }
}

// A game request that presents no session of this server (as after the server started again) is
// refused with its failure reply and changes nothing, also on a connection of its own; once the
// client logs in, its requests are answered, on any connection.
TEST_F(DevPlayerActionTest, ARequestWithoutALoginIsRefused) {
    // The server has a session and a step of its own, so the 5 presented below is a wrong value
    // and not merely the first one it sees.
    game->SetSession(100);
    game->SetSessionStep(7);
    session = 5;  // another server's
    ZGS_MISSION_START ask;
    ask.m_iMissionindex = 1001;
    auto got = AskWith(Z::ZGS_MISSION_START, ask);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_MISSION_START_FAIL_U));
    // The refused start must not leave the player marked as in a mission; after the login the same
    // request sets this to 1.
    EXPECT_EQ(player->account.m_iPlaying, 0);
    // The log line names the request and the reason, which tells this refusal from the others a
    // mission start can get.
    EXPECT_NE(Logged().find("refused request ZGS_MISSION_START: no session"), std::string::npos);
    // The refusal's batch end hands out no session either.
    ASSERT_EQ(AskWith(Z::ZGS_MISSION_START, ask).size(), 1u);
    EXPECT_EQ(player->account.m_iPlaying, 0);
    ASSERT_FALSE(LogIn().empty());
    // Made anew after the login and without a second one: the session belongs to the player's
    // login and not to the connection.
    Connect();  // a connection lost and made again keeps the session
    got = AskWith(Z::ZGS_MISSION_START, ask);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_MISSION_START_SUCC_U));
    EXPECT_EQ(player->account.m_iPlaying, 1);
}

// A server that starts again after a batch forgets every session, that batch's own value too: the
// client's next request is refused until it logs in again.
TEST_F(DevPlayerActionTest, SessionsForgottenAtABatchEndAreRefusedUntilTheNextLogin) {
    ZGS_MISSION_START ask;
    ask.m_iMissionindex = 1001;
    // Set before the first request, which is still answered: the sessions are dropped when its
    // batch ends, so it is the second request that is refused.
    sessions->forgetAll = true;
    auto got = AskWith(Z::ZGS_MISSION_START, ask);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_MISSION_START_SUCC_U));
    got = AskWith(Z::ZGS_MISSION_START, ask);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_MISSION_START_FAIL_U));
    EXPECT_NE(Logged().find("refused request ZGS_MISSION_START: no session"), std::string::npos);
    // The login hands out a session that the server knows, and the same request goes through
    // again.
    ASSERT_FALSE(LogIn().empty());
    got = AskWith(Z::ZGS_MISSION_START, ask);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_MISSION_START_SUCC_U));
}

// The lobby arrangements, the arena teams and the settings' switches as the player saves them: a
// new arrangement numbered by the server, picked, the older one removed (never the one in use),
// the solo team and the three-on-three teams stored by their numbers (others skipped); the
// account's end asked, and taken back by the next login.
TEST_F(DevPlayerActionTest, ArrangementsTeamsAndSwitchesAreStoredAsSent) {
    const auto sets = [](int64_t after) {
        return Held{"arrangements",
                    [](Player& p) { return static_cast<int64_t>(p.lobbysets.m_arrDatas.size()); }, after};
    };
    // The server numbers the arrangement, so the number is read when a step runs and can't be
    // written into the list.
    const auto newest = [this] { return player->lobbysets.m_arrDatas.back().m_iUniqindex; };
    const auto withdrawal = [](int64_t after) {
        return Held{"account's end asked", [](Player& p) { return int64_t{p.withdrawal}; }, after};
    };
    // Three steps expect this, among them a refused pick, which must leave the choice where it
    // was.
    const Held inUseNewest{
        "arrangement in use is the newest",
        [](Player& p) {
            return int64_t{p.lobbysets.m_iEditindex == p.lobbysets.m_arrDatas.back().m_iUniqindex};
        },
        1};
    // Slots are counted from 0 here while the labels count from 1, so slot 1 is the label's slot
    // 2. Team 0 is the solo team.
    const auto member = [](const char* what, size_t team, size_t slot, int64_t after) {
        return Held{what, [team, slot](Player& p) { return int64_t{p.pvpteams[team].m_iOperators[slot]}; },
                    after};
    };
    NetLobbyeditslots slots{};
    slots[0].m_iMyoperator = 203;
    ZGS_MYTEAM solo;
    solo.m_iBattleship = 101;
    solo.m_iOperators = {201, 203, 0, 0};
    // Copies the ship from the solo team and changes the operators, so the two teams can be told
    // apart by their first operator, 201 or 202.
    ZGS_MYTEAM second = solo;
    second.m_iOperators = {202, 203, 0, 0};
    RunSteps(
        *player,
        {
            {"arrangement saved as new",
             [&] {
                 // Number 0 asks for a new arrangement; another number would overwrite the one
                 // that has it. The list grows from one to two.
                 return AskWith(Z::ZGS_CHANGE_LOBBYOPERATOREDIT,
                                ZGS_CHANGE_LOBBYOPERATOREDIT{0, 0, 0, 0, slots});
             },
             Z::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
             0,
             {sets(2),
              {"its slot 0",
               [](Player& p) {
                   return int64_t{p.lobbysets.m_arrDatas.back().m_arrEditdatas[0].m_iMyoperator};
               },
               203}}},
            {"arrangement of no such number",
             [&] {
                 // No arrangement has the number 77. It must be refused and not saved as a new one
                 // under that number.
                 return AskWith(Z::ZGS_CHANGE_LOBBYOPERATOREDIT,
                                ZGS_CHANGE_LOBBYOPERATOREDIT{0, 0, 77, 0, slots});
             },
             Z::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U,
             1,
             {sets(2)}},
            {"the one in use removed",
             [&] {
                 // Number 1 is in use until the next step picks another; the same request succeeds
                 // further down once it isn't.
                 return AskWith(Z::ZGS_DELETE_LOBBYOPERATOREDIT, ZGS_DELETE_LOBBYOPERATOREDIT{0, 0, 1});
             },
             Z::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U,
             1,
             {sets(2)}},
            {"the new one picked",
             [&] {
                 // The number is fetched now, after the save above has put the new arrangement at
                 // the end of the list.
                 return AskWith(Z::ZGS_SELECT_LOBBYOPERATOREDIT,
                                ZGS_SELECT_LOBBYOPERATOREDIT{0, 0, newest()});
             },
             Z::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U,
             0,
             {inUseNewest}},
            {"no such one picked",
             [&] {
                 return AskWith(Z::ZGS_SELECT_LOBBYOPERATOREDIT, ZGS_SELECT_LOBBYOPERATOREDIT{0, 0, 77});
             },
             Z::ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U,
             1,
             {inUseNewest}},
            {"the older one removed",
             [&] {
                 // One is left, and it is the one in use, so the choice still points to an
                 // arrangement that exists.
                 return AskWith(Z::ZGS_DELETE_LOBBYOPERATOREDIT, ZGS_DELETE_LOBBYOPERATOREDIT{0, 0, 1});
             },
             Z::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U,
             0,
             {sets(1), inUseNewest}},
            {"solo team",
             [&] {
                 return AskWith(Z::ZGS_CHANGE_PVPTEAM1, ZGS_CHANGE_PVPTEAM1{0, 0, {solo}});
             },
             Z::ZGS_CHANGE_PVPTEAM1_SUCC_U,
             0,
             {member("solo slot 2", 0, 1, 203), member("team 1 untouched", 1, 1, 0)}},
            {"three-on-three teams 2 and a team 5",
             [&] {
                 // Two numbers with two teams in the same order: team 2 is stored, and 5 is no
                 // three-on-three team and is passed over. The request succeeds all the same, and
                 // team 3 shows that the second entry wasn't put in the next place.
                 return AskWith(Z::ZGS_CHANGE_PVPTEAM3, ZGS_CHANGE_PVPTEAM3{0, 0, 2, {2, 5}, {second, solo}});
             },
             Z::ZGS_CHANGE_PVPTEAM3_SUCC_U,
             0,
             {member("team 2 slot 2", 2, 1, 203), member("team 2 slot 1", 2, 0, 202),
              member("team 3 untouched", 3, 1, 0)}},
            {"push switches",
             [&] {
                 // The second of four switches is read back: 0 for push here, 1 for the profile
                 // below.
                 return AskWith(Z::ZGS_CHANGE_PUSHSETTING, ZGS_CHANGE_PUSHSETTING{0, 0, {0, 0, 1, 1}});
             },
             Z::ZGS_CHANGE_PUSHSETTING_SUCC_U,
             0,
             {{"event push", [](Player& p) { return int64_t{p.account.m_arrPushsettings[1]}; }, 0}}},
            {"profile switches",
             [&] {
                 return AskWith(Z::ZGS_MYINFO_OPEN, ZGS_MYINFO_OPEN{0, 0, {1, 1, 1, 1}});
             },
             Z::ZGS_MYINFO_OPEN_SUCC_U,
             0,
             {{"profile switch 1", [](Player& p) { return int64_t{p.account.m_arrStatsettings[1]}; }, 1}}},
            {"account's end",
             [&] {
                 return AskWith(Z::ZGS_ACCOUNT_WIDTHDRAWAL, ZGS_ACCOUNT_WIDTHDRAWAL{0, 0, 2, 1, u"x"});
             },
             Z::ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U,
             0,
             {withdrawal(1)}},
            {"the next login takes it back",
             [&] {
                 // The login is a step like the others here, since its effect on the player is
                 // what is checked: the wish to end the account is gone.
                 return Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                                return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0,
                                                                            u"");
                            }));
             },
             Z::ZGS_LOGIN_SUCC_U,
             0,
             {withdrawal(0)}},
        });
}

// The bed is looked up by its number. 0 means that nobody lies in it and -1 that there is no such
// bed.
Held BedOperator(int32_t bed, int64_t after) {
    return {"bed's operator",
            [bed](Player& p) {
                for (const NetHealingslot& b : p.healingroom)
                    if (b.m_iHealindex == bed) return int64_t{b.m_iHealoperator};
                return int64_t{-1};
            },
            after};
}
// The same lookup for the unlock mark, with -1 for a bed that isn't there.
Held BedUnlocked(int32_t bed, int64_t after) {
    return {"bed unlocked",
            [bed](Player& p) {
                for (const NetHealingslot& b : p.healingroom)
                    if (b.m_iHealindex == bed) return int64_t{b.m_iUnlock};
                return int64_t{-1};
            },
            after};
}

// The healing room's tour reported done once; its beds: the patient out (healed whole, a heart
// earned), a bed bought for the tables' gold, the patient laid in the first free unlocked bed; the
// refusals; and the next login's beds are the room's, unlock mark and all, its tour still done.
TEST_F(DevPlayerActionTest, HealingBedsAndTheRoomsTourChangeAsTheRoomAsksAndTheNextLoginShowsThem) {
    const auto out = [&](int32_t op, int32_t bed) {
        return [this, op, bed] {
            return AskWith(Z::ZGS_HEALING_OUT_OPERATOR, ZGS_HEALING_OUT_OPERATOR{0, 0, op, bed});
        };
    };
    const auto unlock = [&](int32_t bed) {
        return [this, bed] {
            return AskWith(Z::ZGS_HEALING_UNLOCKINDEX, ZGS_HEALING_UNLOCKINDEX{0, 0, bed});
        };
    };
    // The list is copied into the closure, since the one passed in is gone when the step runs. Its
    // size travels in the request beside it.
    const auto lay = [&](std::vector<int32_t> ops) {
        return [this, ops] {
            return AskWith(Z::ZGS_HEALING_SET_OPERATORS,
                           ZGS_HEALING_SET_OPERATORS{0, 0, static_cast<int32_t>(ops.size()), ops});
        };
    };
    const auto tour = [&](int32_t group) {
        return [this, group] { return AskWith(Z::ZGS_TUTOEX_COMPLETE, ZGS_TUTOEX_COMPLETE{0, 0, group}); };
    };
    // Reported twice: the second report is accepted and must not add the mark again, so the string
    // is the same after both.
    RunSteps(
        *player,
        {{"room's tour done", tour(2000000), Z::ZGS_TUTOEX_COMPLETE_SUCC_U, 0, {ToursDone(u"\x14")}},
         {"room's tour done again", tour(2000000), Z::ZGS_TUTOEX_COMPLETE_SUCC_U, 0, {ToursDone(u"\x14")}}});
    // Operator 203 leaves bed 0 with the mental value full at 100. The same request again finds
    // the bed empty. Bed 2 costs 1000 gold and no crystal; once bought it gives code 3, as does a
    // bed that doesn't exist. Operator 203 is then laid in bed 0, the first one free again, and
    // the unknown operator 999 is refused with bed 1 left empty.
    RunSteps(*player,
             {
                 {"patient out",
                  out(203, 0),
                  Z::ZGS_HEALING_OUT_OPERATOR_SUCC_U,
                  0,
                  {BedOperator(0, 0), OperatorMental(203, 100), Item(12, 6)}},
                 {"nobody in that bed", out(203, 0), Z::ZGS_HEALING_OUT_OPERATOR_FAIL_U, 1, {Item(12, 6)}},
                 {"bed bought for gold",
                  unlock(2),
                  Z::ZGS_HEALING_UNLOCKINDEX_SUCC_U,
                  0,
                  {BedUnlocked(2, 1), Gold(49000), Crystal(3000)}},
                 {"bed bought already", unlock(2), Z::ZGS_HEALING_UNLOCKINDEX_FAIL_U, 3, {Gold(49000)}},
                 {"no such bed", unlock(9), Z::ZGS_HEALING_UNLOCKINDEX_FAIL_U, 3, {Gold(49000)}},
                 {"patient laid down",
                  lay({203}),
                  Z::ZGS_HEALING_SET_OPERATORS_SUCC_U,
                  0,
                  {BedOperator(0, 203), BedOperator(1, 0)}},
                 {"nobody owned to lay down",
                  lay({999}),
                  Z::ZGS_HEALING_SET_OPERATORS_FAIL_U,
                  1,
                  {BedOperator(1, 0)}},
             });
    // Bed 3 is priced in crystal, unlike bed 2. With 10 left the refusal is code 1, and the bed
    // must stay locked.
    player->account.m_iCrystal = 10;
    RunSteps(*player, {{"bed short of crystal",
                        unlock(3),
                        Z::ZGS_HEALING_UNLOCKINDEX_FAIL_U,
                        1,
                        {BedUnlocked(3, 0), Crystal(10)}}});

    const auto login =
        Ask(Z::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
            }));
    ASSERT_FALSE(login.empty());
    const auto account = Decoded<ZGS_LOGIN_SUCC_U>(login[0]);
    // The sizes are compared first, since the loop reads both lists by the same position.
    ASSERT_EQ(account.m_arrHealslots.size(), player->healingroom.size());
    for (size_t k = 0; k < account.m_arrHealslots.size(); ++k) {
        const ZGS_MYHEALSLOT& bed = account.m_arrHealslots[k];
        const NetHealingslot& room = player->healingroom[k];
        EXPECT_EQ(bed.m_iSlotindex, room.m_iHealindex);
        EXPECT_EQ(bed.m_iOperatorindex, room.m_iHealoperator);
        EXPECT_EQ(bed.m_lStarttime, room.m_lStarttime);
        // The login's bed has no field named for the lock; the mark travels in m_iSpare.
        EXPECT_EQ(bed.m_iSpare, room.m_iUnlock) << "bed " << bed.m_iSlotindex;
    }
    // The bed bought above, checked by itself: the loop would also pass if the room and the login
    // had both lost the mark.
    EXPECT_EQ(account.m_arrHealslots[2].m_iSpare, 1);
    EXPECT_EQ(account.m_strTutoexdatas, u"\x14") << "the room's tour stays done";
}

// Essences: public essence turned into an operator's own, one for one; a grade's chip made from
// whole chips' worth (the tables' two units) of that grade's essences; and the refusals.
TEST_F(DevPlayerActionTest, EssencesExchangeOneForOneAndChipsTakeWholeChipsWorth) {
    using ZC = ZGS_CHANGE_ESSENCECHIP;
    // The count comes first and then the operator's essence to be gained; the public essence to
    // pay with isn't named, as it follows from that one.
    const auto exchange = [&](int32_t count, int32_t essence) {
        return [this, count, essence] {
            return AskWith(Z::ZGS_EXCHANGE_PUBLICESSENCE, ZGS_EXCHANGE_PUBLICESSENCE{0, 0, count, essence});
        };
    };
    // Takes the chip to be made and the essences to be used, whose number of entries is sent
    // beside them.
    const auto craft = [&](int32_t chip, std::vector<ZGS_MYITEM> use) {
        return [this, chip, use] {
            return AskWith(Z::ZGS_CHANGE_ESSENCECHIP, ZC{0, 0, chip, static_cast<int32_t>(use.size()), use});
        };
    };
    // Exchanging 2 takes item 320000 from 5 to 3 and item 300005 from 12 to 14. Four essences at
    // two a chip then make two chips: 14 to 10 and 3 to 5, the chip being the same item 320000 as
    // the public essence. Three essences are no whole number of chips, and twelve are more than
    // the ten held, so each refusal has one cause.
    RunSteps(*player, {
                          {"public essence exchanged",
                           exchange(2, 300005),
                           Z::ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U,
                           0,
                           {Item(320000, 3), Item(300005, 14)}},
                          {"more public essence than held",
                           exchange(4, 300005),
                           Z::ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U,
                           1,
                           {Item(320000, 3)}},
                          {"chip of grade 2",
                           craft(320000, {{300005, 4}}),
                           Z::ZGS_CHANGE_ESSENCECHIP_SUCC_U,
                           0,
                           {Item(300005, 10), Item(320000, 5)}},
                          {"half a chip's worth",
                           craft(320000, {{300005, 3}}),
                           Z::ZGS_CHANGE_ESSENCECHIP_FAIL_U,
                           1,
                           {Item(300005, 10)}},
                          {"essence of another grade",
                           craft(310000, {{300005, 2}}),
                           Z::ZGS_CHANGE_ESSENCECHIP_FAIL_U,
                           1,
                           {Item(300005, 10), Item(310000, 0)}},
                          {"more essence than held",
                           craft(320000, {{300005, 12}}),
                           Z::ZGS_CHANGE_ESSENCECHIP_FAIL_U,
                           1,
                           {Item(300005, 10), Item(320000, 5)}},
                      });
}

// A support question is kept as it came, one after another, and the player's state shows it.
TEST_F(DevServerTest, SupportQuestionsAreKeptAsTheyCame) {
    Start();
    // One plain text and one with two Hangul syllables, to carry characters outside ASCII through
    // the wire and into the state.
    for (const char16_t* text : {u"The hangar lights flicker.", u"\uD55C\uAE00 question"}) {
        ZGS_GAME_QUESTION q;
        q.m_strType = u"bug";
        q.m_strEmail = u"pilot@example.org";
        q.m_strText = text;
        // The length is in UTF-16 code units, as the string's size gives it, and not in bytes.
        q.m_iTextlength = static_cast<int32_t>(q.m_strText.size());
        const auto got = AskWith(Z::ZGS_GAME_QUESTION, q);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_GAME_QUESTION_SUCC_U));
    }
    // The server may be working on the player, so the questions are read under its lock.
    game->WithLock([&] {
        ASSERT_EQ(player->questions.size(), 2u);
        EXPECT_EQ(player->questions[0].text, u"The hangar lights flicker.");
        EXPECT_EQ(player->questions[1].email, u"pilot@example.org");
        const nlohmann::json state = PlayerJson(*player);
        // The state is UTF-8 where the request was UTF-16: U+D55C becomes ED 95 9C and U+AE00
        // becomes EA B8 80. Index 1 is the second question, as they are kept in the order they
        // came.
        EXPECT_EQ(state["community"]["QUESTIONS"][1]["TEXT"], "\xED\x95\x9C\xEA\xB8\x80 question");
    });
}

}  // namespace
}  // namespace devserver
