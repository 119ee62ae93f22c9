// What the shop, item-use, mail, quest, event and attendance replies do to the player's state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsQuest.h"
#include "game/state/csUserManager.h"

namespace {

using namespace csWRITE_ZGSProtocol;

// Each test starts from the small fixed state built in SetUp, and the expected numbers below are
// sums on top of it: 1000 gold, 50 crystal, three of item 500 and two of item 600100.
class ShopApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is reset before anything is created, so an object left by an earlier test
        // cannot be found in place of the new one.
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_lGold = 1000;
        um->m_iCrystal = 50;
        // The ones matter: a zero in a reply must leave them standing, which could not be told
        // from a stored zero if the slots began at zero.
        um->m_iNewquestcount = {0, 1, 1, 1};
        um->m_hashMyitems[500] = {500, 3};
        um->m_hashMyitems[600100] = {600100, 2};
    }
    void TearDown() override {
        eng::World::Reset();
        // The capture target is a member of the fixture, so it is detached here; otherwise the
        // logger would keep a pointer to a vector that is about to be destroyed.
        eng::Debug::SetCaptureForTests(nullptr);
    }

    // Pack values of the item table: gold pack 507001 is worth 100, crystal pack 509001 worth 5;
    // 507002's value is broken text.
    void LoadItemTable() {
        // Called only by tests that need pack values. The others run without a csJsondatas
        // component, so their replies must apply without one.
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        const struct {
            // The values are text, as in the table, so turning them into numbers is part of what
            // is tested. The third one begins with a digit and then has letters: a parser that
            // accepts the leading 1 would pay 1 per unit instead of nothing.
            int32_t index;
            const char* data21;
        } rows[] = {{507001, "100"}, {509001, "5"}, {507002, "1OO"}};
        for (const auto& r : rows) {
            auto info = std::make_shared<jsIteminfo>();
            info->INDEX = r.index;
            info->DATA21 = r.data21;
            store->m_hashIteminfo[r.index] = info;
        }
    }

    // Returns -1 when there is no entry, which keeps a missing item distinct from an entry whose
    // count is zero.
    int32_t Held(int32_t index) const {
        auto it = um->m_hashMyitems.find(index);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }

    // Plain pointers to components of the current world. SetUp assigns um again after each reset,
    // so a copy must not be kept across one.
    csUserManager* um = nullptr;
    csJsondatas* store = nullptr;
    std::vector<std::string> log;
};

ZGS_MYPART ShopPart(int32_t uniq) {
    ZGS_MYPART p;
    p.m_iUniqindex = uniq;
    return p;
}

TEST_F(ShopApplyTest, NewQuestCountsReplaceOnlyPositiveEntries) {
    // Against the starting {0, 1, 1, 1}, slot 1 takes 3, while the 0 for slot 2 and the -1 for
    // slot 3 leave the ones in place.
    um->ApplyNewquestcounts({0, 3, 0, -1});
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 3, 1, 1}));
}

TEST_F(ShopApplyTest, ExtraStorePurchaseAddsGoodsAndTakesTheTotals) {
    ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U r;
    r.m_arrItems = {{{500, 4}}};
    r.m_iCrystal = 20;
    // Two to the 40th has no bits in its lower 32, so gold squeezed through a 32-bit integer would
    // show up as 0.
    r.m_lGold = 1LL << 40;
    r.m_arrNewquestcount = {0, 3, 0, -1};
    um->ApplyBuyMyextrastoreItemSucc(r);
    // Three held plus four bought: the count in this reply is an amount, while its crystal and
    // gold are totals.
    EXPECT_EQ(Held(500), 7);
    EXPECT_EQ(um->m_iCrystal, 20);
    EXPECT_EQ(um->m_lGold, 1LL << 40);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 3, 1, 1}));

    // New goods get an entry; a gold pack pays its value per unit on top of the reply's gold,
    // never stocked; a pack whose value does not read pays nothing.
    r.m_arrItems = {{{700, 1}}};
    // The same record is reused with only its goods changed, so its totals are simply set again.
    um->ApplyBuyMyextrastoreItemSucc(r);
    EXPECT_EQ(Held(700), 1);
    LoadItemTable();
    r.m_arrItems = {{{507001, 2}}};
    r.m_lGold = 5000;
    um->ApplyBuyMyextrastoreItemSucc(r);
    EXPECT_EQ(Held(507001), -1);
    // The reply's total is set first and the pack is paid on top: 5000 + 2 * 100. In the other
    // order the total would wipe out the payment and leave 5000.
    EXPECT_EQ(um->m_lGold, 5200);
    r.m_arrItems = {{{507002, 2}}};
    um->ApplyBuyMyextrastoreItemSucc(r);
    // The total goes back to 5000 because the reply is applied again. Reading just the leading
    // digit of the broken value would give 5002.
    EXPECT_EQ(um->m_lGold, 5000);
    r.m_arrItems = {{{507001, 3}}};
    r.m_lGold = INT64_MAX - 10;
    um->ApplyBuyMyextrastoreItemSucc(r);
    // Three packs are worth 300 but only 10 fit below the limit, so the sum stops at the maximum
    // instead of wrapping to a negative balance.
    EXPECT_EQ(um->m_lGold, INT64_MAX);

    ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U c;
    c.m_iCrystal = 5;
    c.m_arrNewquestcount = {9, 0, 0, 0};
    um->ApplyChangeMyextrastoreItemsSucc(c);
    EXPECT_EQ(um->m_iCrystal, 5);
    // Slot 0 follows the same rule as the others: 9 is positive, so it replaces the starting 0.
    EXPECT_EQ(um->m_iNewquestcount[0], 9);
}

TEST_F(ShopApplyTest, ItemUseStartSpendsTheItem) {
    const struct {
        int32_t used;
        bool milestone;
        int32_t left;  // -1: entry dropped
        int32_t armor;
    } cases[] = {{1, false, 1, 0}, {2, false, -1, 0}, {5, true, -1, 40}, {0, true, 2, 40}};
    for (const auto& c : cases) {
        // Stock and armor are put back for each row, since a row may have dropped the entry or
        // added armor.
        um->m_hashMyitems[600100] = {600100, 2};
        um->m_iAddarmor = 0;
        // In order: item, number used, gold total, crystal total, new quest counts and armor.
        ZGS_USE_PACKAGE_ITEM_START_U r{600100, c.used, 777, 66, {0, 0, 2, 0}, 40};
        um->ApplyUsePackageItemStart(r, c.milestone);
        EXPECT_EQ(Held(600100), c.left) << c.used;
        EXPECT_EQ(um->m_iAddarmor, c.armor) << c.used;
        EXPECT_EQ(um->m_lGold, 777);
        EXPECT_EQ(um->m_iCrystal, 66);
        EXPECT_EQ(um->m_iNewquestcount[2], 2);
    }
    // An item the player does not hold creates nothing.
    um->ApplyUsePackageItemStart({12345, 1, 0, 0, {}, 0}, false);
    // Guards against a lookup that inserts a default entry while subtracting from an item that is
    // not there.
    EXPECT_EQ(Held(12345), -1);
}

TEST_F(ShopApplyTest, ItemUseContentJoinsTheCollection) {
    ZGS_USE_PACKAGE_ITEM_U r;
    // One entry for each treatment: 500 is ordinary stock, 7 and 9 are gold and crystal shown to
    // the player, and 1100005 is a skin.
    r.m_arrItems = {{500, 2}, {7, 1000}, {9, 30}, {1100005, 1}};
    r.m_arrParts = {ShopPart(11), ShopPart(12)};
    ZGS_MYOPERATOREQUIP oe;
    oe.m_iUniqindex = 21;
    ZGS_MYSPACESHIPEQUIP se;
    se.m_iUniqindex = 31;
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 41;
    op.m_iOperatorindex = 4001;
    r.m_arrOperatorequips = {oe};
    r.m_arrSpaceshipequips = {se};
    r.m_arrOperators = {op};
    // A part already owned shows that new parts are appended. The list becomes 10, 11, 12, so the
    // last element is 12.
    um->m_arrMyparts = {ShopPart(10)};
    um->ApplyUsePackageItemContent(r);
    EXPECT_EQ(Held(500), 5);
    EXPECT_EQ(Held(7), -1);  // gold and crystal are only shown
    EXPECT_EQ(Held(9), -1);
    EXPECT_EQ(Held(1100005), 1);  // a skin is stocked too
    ASSERT_EQ(um->m_arrMyparts.size(), 3u);
    EXPECT_EQ(um->m_arrMyparts[2].m_iUniqindex, 12);
    EXPECT_EQ(um->m_hashMyoperatorequips.count(21), 1u);
    EXPECT_EQ(um->m_hashMyspaceshipquips.count(31), 1u);
    // The key is the operator's unique number, 41, and not its kind, 4001. Equipment is filed by
    // its unique number in the same way.
    EXPECT_EQ(um->m_hashMyoperators.at(41).m_iOperatorindex, 4001);
    // The 1000 listed under item 7 must not be paid here; if it were, the balance would read 2000.
    EXPECT_EQ(um->m_lGold, 1000);
}

TEST_F(ShopApplyTest, CouponHeartStoreAndRefund) {
    um->ApplyUseCouponitemSucc({{{{500, 10}}}});
    EXPECT_EQ(Held(500), 13);  // an amount

    // The heart store's counts are totals: 7, not 7 more.
    um->ApplyBuyHeartstoreitemSucc({{{{500, 7}}}, {{{12, 2}}}});
    EXPECT_EQ(Held(500), 7);
    // The reply's second list lands in the same stock as the first.
    EXPECT_EQ(Held(12), 2);

    um->ApplyRefundItemSucc({{{{500, 4}}}, 2500});
    // The refund's count is what remains, so 4 replaces 7 and is neither added nor subtracted.
    EXPECT_EQ(Held(500), 4);
    EXPECT_EQ(um->m_lGold, 2500);
    um->ApplyRefundItemSucc({{{{800, 4}}}, 2600});  // not held: no entry made
    EXPECT_EQ(Held(800), -1);
    // The gold total is taken even though the item in the same reply was skipped.
    EXPECT_EQ(um->m_lGold, 2600);
}

TEST_F(ShopApplyTest, MailTakingSetsTotalsAndAddsItems) {
    ZGS_GET_MYMAIL_RECVITEM_SUCC_U one;
    one.m_iCrystal = 90;
    one.m_lGold = 4000;
    one.m_arrItems = {{500, 2}, {7, 3000}, {701, 1}};
    one.m_arrNewquestcount = {0, 0, 0, 4};
    um->ApplyMymailRecvitemSucc(one);
    EXPECT_EQ(um->m_iCrystal, 90);
    EXPECT_EQ(um->m_lGold, 4000);  // the gold item is in the total already
    // Mail items are amounts: 3 + 2. The crystal and gold in the same reply are totals and replace
    // the old values.
    EXPECT_EQ(Held(500), 5);
    EXPECT_EQ(Held(701), 1);
    EXPECT_EQ(Held(7), -1);
    EXPECT_EQ(um->m_iNewquestcount[3], 4);

    ZGS_GET_MYMAIL_RECVALL_SUCC_U all;
    all.m_iCrystal = 91;
    all.m_arrItems = {{701, 4}};
    um->ApplyMymailRecvallSucc(all);
    // One from the first mail plus four from this reply.
    EXPECT_EQ(Held(701), 5);
    EXPECT_EQ(um->m_iCrystal, 91);

    // Gold and crystal packs: taking one mail leaves them out of the stock, taking all files them.
    ZGS_GET_MYMAIL_RECVITEM_SUCC_U packOne;
    // One index in the gold pack range, one in the crystal pack range, and 508000 between the two,
    // which counts as an ordinary item and is stocked.
    packOne.m_arrItems = {{507001, 2}, {509999, 1}, {508000, 1}};
    um->ApplyMymailRecvitemSucc(packOne);
    EXPECT_EQ(Held(507001), -1);
    EXPECT_EQ(Held(509999), -1);
    EXPECT_EQ(Held(508000), 1);
    ZGS_GET_MYMAIL_RECVALL_SUCC_U packAll;
    packAll.m_arrItems = {{507001, 2}, {509000, 1}, {506999, 1}, {9, 5}};
    um->ApplyMymailRecvallSucc(packAll);
    EXPECT_EQ(Held(507001), 2);
    EXPECT_EQ(Held(509000), 1);
    EXPECT_EQ(Held(506999), 1);
    // Taking all still leaves plain crystal out of the stock; only the packs are treated
    // differently from a single mail.
    EXPECT_EQ(Held(9), -1);

    um->m_iNewmailcount = 6;
    um->ApplyMymailsEnd();
    EXPECT_EQ(um->m_iNewmailcount, 0);
}

TEST_F(ShopApplyTest, QuestRewardPaysPacksAndStoresTheRest) {
    LoadItemTable();
    ZGS_REWARD_MYQUEST_SUCC_U r;
    r.m_iQuesttype = 2;
    // Packs pay value times count, while entries under 7 and 9 pay nothing because they are only
    // shown. The neighbours 506999 and 508000 check that the gold pack range does not reach too
    // far on either side.
    r.m_arrItems = {{507001, 3}, {509001, 2}, {507002, 9}, {7, 500},
                    {9, 5},      {500, 1},    {506999, 1}, {508000, 1}};
    r.m_arrParts = {ShopPart(51)};
    r.m_lExp = 123456;
    // This reply carries one count, not four, and the quest type chooses its slot: type 2 puts 6
    // in slot 2 and leaves the rest alone.
    r.m_iNewquestcount = 6;
    um->ApplyRewardMyquestSucc(r);
    // Accepting the leading digit of the broken value would add 9 more, and paying item 7 would
    // add 500.
    EXPECT_EQ(um->m_lGold, 1000 + 3 * 100);  // the broken value pays nothing
    EXPECT_EQ(um->m_iCrystal, 50 + 2 * 5);
    EXPECT_EQ(Held(500), 4);
    EXPECT_EQ(Held(506999), 1);  // just outside the gold packs: an item
    EXPECT_EQ(Held(508000), 1);
    EXPECT_EQ(Held(507001), -1);
    EXPECT_EQ(Held(7), -1);
    EXPECT_EQ(um->m_lExp, 123456);
    EXPECT_EQ(um->m_arrMyparts.size(), 1u);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 1, 6, 1}));

    // A main quest names its kind as ten times it; a kind beyond the table is ignored.
    const struct {
        int32_t questtype;
        size_t index;
    } kinds[] = {{21, 2}, {31, 3}, {1, 1}, {11, 1}};
    for (const auto& k : kinds) {
        ZGS_REWARD_MYQUEST_SUCC_U q;
        q.m_iQuesttype = k.questtype;
        // Each row writes a different number, 61, 71, 41 and then 51, so the second write to slot
        // 1 cannot pass on the value left by the first.
        q.m_iNewquestcount = 40 + k.questtype;
        um->ApplyRewardMyquestSucc(q);
        EXPECT_EQ(um->m_iNewquestcount[k.index], 40 + k.questtype) << k.questtype;
    }
    const auto before = um->m_iNewquestcount;
    // By the tens rule 99 would mean slot 9 and 250 slot 25, both past the four slots, and -3 lies
    // below them. None may write outside the array.
    for (int32_t bad : {99, -3, 250}) {
        ZGS_REWARD_MYQUEST_SUCC_U q;
        q.m_iQuesttype = bad;
        q.m_iNewquestcount = 7;
        um->ApplyRewardMyquestSucc(q);
        // The whole array is compared, so a write to a wrong but existing slot is noticed as well.
        EXPECT_EQ(um->m_iNewquestcount, before) << bad;
    }
}

TEST_F(ShopApplyTest, PackPaymentsSaturateInsteadOfOverflowing) {
    LoadItemTable();
    um->m_iCrystal = 2'000'000'000;
    ZGS_REWARD_MYQUEST_ALL_SUCC_U r;
    // The payment alone is 2,000,000,000 * 5 = 10,000,000,000, already beyond 32 bits before the
    // balance is added. The product has to be formed in a wider type and the sum limited
    // afterwards.
    r.m_arrItems = {{509001, 2'000'000'000}};
    um->ApplyRewardMyquestAllSucc(r);
    EXPECT_EQ(um->m_iCrystal, INT32_MAX);
}

TEST_F(ShopApplyTest, ClaimAllClearsTheKindsCount) {
    LoadItemTable();
    ZGS_REWARD_MYQUEST_ALL_SUCC_U r;
    r.m_iQuesttype = 2;
    r.m_arrItems = {{507001, 1}, {500, 2}};
    r.m_lExp = 99;
    r.m_arrNewquestcount = {0, 5, 8, 0};
    um->ApplyRewardMyquestAllSucc(r);
    EXPECT_EQ(um->m_lGold, 1100);
    EXPECT_EQ(Held(500), 5);
    EXPECT_EQ(um->m_lExp, 99);
    // Slot 1 takes 5 and slot 3 keeps 1 because its entry is 0. Slot 2 ends at 0 although the
    // reply says 8: the claimed kind is cleared after the counts are applied, and clearing it
    // first would leave 8.
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 5, 0, 1}));
}

TEST_F(ShopApplyTest, TutorialsEventsAndEventQuests) {
    // Each character is a number, not readable text. The reply's string replaces the stored one
    // whole.
    um->ApplyTutoexCompleteSucc({std::u16string{char16_t{11}, char16_t{14}}});
    EXPECT_EQ(um->m_strTutoexdatas, (std::u16string{char16_t{11}, char16_t{14}}));

    ZGS_EVENT_COMPLETE_SUCC_U e;
    e.m_arrItems = {{500, 9}, {900, 1}};
    e.m_strEventcompletes = std::u16string{char16_t{1}, char16_t{6}};
    um->ApplyEventCompleteSucc(e);
    // Three were held, so adding instead of replacing would give 12.
    EXPECT_EQ(Held(500), 9);  // taken as the new stock
    EXPECT_EQ(Held(900), 1);
    EXPECT_EQ(um->m_strEventcompletes, e.m_strEventcompletes);

    um->m_iNewmailcount = 2;
    // Item index 0 marks an empty slot, so a reply holding nothing else must not raise the mail
    // count.
    um->ApplyCompleteEventquestSucc({1, 0, {{{0, 0}}}});
    EXPECT_EQ(um->m_iNewmailcount, 2);  // nothing mailed
    um->ApplyCompleteEventquestSucc({1, 0, {{{600200, 1}}}});
    // A real item raises the count by one, from 2 to 3, since the reward arrives by mail.
    EXPECT_EQ(um->m_iNewmailcount, 3);
}

TEST_F(ShopApplyTest, AttendanceState) {
    const struct {
        int32_t longtime;
        bool flag;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        ZGS_CHECK_ATTENDANCE_SUCC_U r{20240305, {1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0}, c.longtime, 4};
        um->ApplyCheckAttendanceSucc(r);
        EXPECT_EQ(um->m_iAttendancedate, 20240305);
        EXPECT_EQ(um->m_bytRecveddailys, r.m_arrRecveddailys);
        EXPECT_EQ(um->m_bytRecvedcumuls, r.m_arrRecvedcumuls);
        EXPECT_EQ(um->m_bLongtimenosee, c.flag) << c.longtime;
        // The mail count here is a total: it stays 4 on each pass instead of growing.
        EXPECT_EQ(um->m_iNewmailcount, 4);
    }
    um->ApplyRecvCumulattendanceSucc({2});
    // Index 2 marks the third slot and keeps the first, already received. The same reply adds one
    // mail, 4 to 5.
    EXPECT_EQ(um->m_bytRecvedcumuls, (std::array<uint8_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(um->m_iNewmailcount, 5);
    // 4 is one past the last of the four slots. A bad index must change neither the marks nor the
    // mail count.
    for (int32_t bad : {4, -1, 1000}) {
        um->ApplyRecvCumulattendanceSucc({bad});
        EXPECT_EQ(um->m_bytRecvedcumuls, (std::array<uint8_t, 4>{1, 0, 1, 0})) << bad;
        EXPECT_EQ(um->m_iNewmailcount, 5) << bad;
    }
}

// A frame that decodes is applied; one cut short or with a refused count is discarded whole.
TEST_F(ShopApplyTest, ReplyFramesThatDoNotDecodeAreDiscarded) {
    // The write function encodes a complete payload and returns its length; the applied function
    // looks for a value that only a successful apply can leave behind.
    struct Case {
        const char* name;
        ZGSProtocol opcode;
        std::function<int64_t(proto::Writer&)> write;
        std::function<bool(const csUserManager&)> applied;
    };
    // Each probed value must differ from what SetUp leaves, because the probe has to be false
    // after the cut frame and true after the whole one. A new listed opcode needs a row here.
    const Case cases[] = {
        {"store purchase", ZGSProtocol::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(w, {{{500, 1}}}, {}, {}, 9, 9, {}, 0);
         },
         [](const csUserManager& u) { return u.m_iCrystal == 9; }},
        {"store renewal", ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U,
         [](proto::Writer& w) { return WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(w, {}, 8, 0, {}, 0); },
         [](const csUserManager& u) { return u.m_iCrystal == 8; }},
        {"use start", ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U,
         [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 600100, 1, 5, 6, {}, 7); },
         [](const csUserManager& u) { return u.m_lGold == 5 && u.m_iAddarmor == 0; }},
        {"use content", ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U,
         [](proto::Writer& w) {
             // Each count is passed just before its array, so the two have to agree: one item, one
             // default part, and none of the rest.
             return WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 1, {{501, 1}}, 1, {{}}, 0, {}, 0, {}, 0, {});
         },
         [](const csUserManager& u) { return u.m_hashMyitems.count(501) == 1; }},
        {"coupon", ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_USE_COUPONITEM_SUCC_U(w, {{{502, 1}}});
         },
         [](const csUserManager& u) { return u.m_hashMyitems.count(502) == 1; }},
        {"heart store", ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_BUY_HEARTSTOREITEM_SUCC_U(w, {{{503, 1}}}, {{{12, 1}}});
         },
         [](const csUserManager& u) { return u.m_hashMyitems.count(503) == 1; }},
        {"refund", ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_REFUND_ITEM_SUCC_U(w, {{{500, 1}}}, 4);
         },
         [](const csUserManager& u) { return u.m_lGold == 4; }},
        {"mail take", ZGSProtocol::ZGS_GET_MYMAIL_RECVITEM_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(w, 3, 3, 1, {{504, 1}}, {});
         },
         [](const csUserManager& u) { return u.m_iCrystal == 3 && u.m_hashMyitems.count(504) == 1; }},
        {"mail take all", ZGSProtocol::ZGS_GET_MYMAIL_RECVALL_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_GET_MYMAIL_RECVALL_SUCC_U(w, 2, 2, 1, {{505, 1}}, {});
         },
         [](const csUserManager& u) { return u.m_iCrystal == 2; }},
        {"quest claim", ZGSProtocol::ZGS_REWARD_MYQUEST_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_REWARD_MYQUEST_SUCC_U(w, 1, 1, 1, {{506, 1}}, 0, {}, 0, {}, 0, {}, 0, 77, {},
                                                    0);
         },
         [](const csUserManager& u) { return u.m_lExp == 77; }},
        {"quest claim all", ZGSProtocol::ZGS_REWARD_MYQUEST_ALL_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_REWARD_MYQUEST_ALL_SUCC_U(w, 1, 1, {{507, 1}}, 0, 78, {});
         },
         [](const csUserManager& u) { return u.m_lExp == 78; }},
        {"tutorial", ZGSProtocol::ZGS_TUTOEX_COMPLETE_SUCC_U,
         [](proto::Writer& w) { return WRITE_ZGS_TUTOEX_COMPLETE_SUCC_U(w, u"\u000b"); },
         [](const csUserManager& u) { return u.m_strTutoexdatas == u"\u000b"; }},
        {"story event", ZGSProtocol::ZGS_EVENT_COMPLETE_SUCC_U,
         [](proto::Writer& w) {
             return WRITE_ZGS_EVENT_COMPLETE_SUCC_U(w, 1, 1, {{508, 1}}, u"\u0001");
         },
         [](const csUserManager& u) { return u.m_strEventcompletes == u"\u0001"; }},
        {"event quest", ZGSProtocol::ZGS_COMPLETE_EVENTQUEST_SUCC_U,
         [](proto::Writer& w) {
             // The probe for this row is the mail count, as the reward is mailed and not put in
             // the stock.
             return WRITE_ZGS_COMPLETE_EVENTQUEST_SUCC_U(w, 1, 0, {{{509, 1}}});
         },
         [](const csUserManager& u) { return u.m_iNewmailcount == 1; }},
        {"attendance", ZGSProtocol::ZGS_CHECK_ATTENDANCE_SUCC_U,
         [](proto::Writer& w) { return WRITE_ZGS_CHECK_ATTENDANCE_SUCC_U(w, 20240305, {}, {}, 1, 0); },
         [](const csUserManager& u) { return u.m_iAttendancedate == 20240305; }},
        {"cumulative attendance", ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_SUCC_U,
         [](proto::Writer& w) { return WRITE_ZGS_RECV_CUMULATTENDANCE_SUCC_U(w, 1); },
         [](const csUserManager& u) { return u.m_bytRecvedcumuls[1] == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each row, so goods and totals from one reply cannot
        // satisfy the next row's probe. This also replaces um, which is why the probe takes the
        // manager as an argument.
        TearDown();
        SetUp();
        proto::Writer w;
        const int64_t n = c.write(w);
        // Stops the test if encoding failed, since the length is used below to form pointers and
        // to drop a last byte.
        ASSERT_GT(n, 0);
        const std::vector<uint8_t> whole(w.Data(), w.Data() + n);
        // Dropping a single byte is the smallest cut, so the failure may come only at the last
        // field, after the earlier ones have been read.
        PacketEntry cut{proto::Op(c.opcode), std::vector<uint8_t>(whole.begin(), whole.end() - 1)};
        // Cleared so that the size check below counts only what this one reply logs.
        log.clear();
        EXPECT_FALSE(um->ApplyShopReply(cut));
        EXPECT_FALSE(c.applied(*um));
        EXPECT_EQ(um->m_lGold, 1000);
        EXPECT_EQ(um->m_iCrystal, 50);
        // The two entries from SetUp: a partly decoded item list must not have reached the stock.
        EXPECT_EQ(um->m_hashMyitems.size(), 2u);
        EXPECT_EQ(log.size(), 1u);  // logged once
        // The same manager then accepts the whole frame, which shows that the discarded one left
        // nothing behind to get in the way.
        EXPECT_TRUE(um->ApplyShopReply({proto::Op(c.opcode), whole}));
        EXPECT_TRUE(c.applied(*um));
    }
}

TEST_F(ShopApplyTest, RefusedCountDiscardsTheWholeReply) {
    // A content reply whose second count is refused: the first array decoded, but nothing lands.
    std::vector<uint8_t> p = {1, 0, 0, 0, 0xF5, 0x01, 0, 0, 1, 0, 0, 0, 51, 0, 0, 0};
    // Zero bytes follow the refused count, so the payload does not simply end there.
    p.resize(p.size() + 43 * 52 + 12, 0);
    EXPECT_FALSE(um->ApplyShopReply({proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U), p}));
    // The item from the first array is missing, which shows that decoding finishes before anything
    // is applied.
    EXPECT_EQ(Held(501), -1);
    EXPECT_TRUE(um->m_arrMyparts.empty());
}

TEST_F(ShopApplyTest, OtherRepliesAreLeftAlone) {
    // This opcode is not listed in the switch, so its two bytes are never decoded and the answer
    // is still true.
    EXPECT_TRUE(um->ApplyShopReply({proto::Op(ZGSProtocol::ZGS_GET_MYMAILS_U), {1, 2}}));
    EXPECT_TRUE(um->ApplyShopReply({proto::Op(ZGSProtocol::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U), {}}));
    EXPECT_EQ(um->m_lGold, 1000);
    um->m_iNewmailcount = 3;
    // An empty payload is enough here, since the end of the mail list is handled without decoding.
    EXPECT_TRUE(um->ApplyShopReply({proto::Op(ZGSProtocol::ZGS_GET_MYMAILS_END_U), {}}));
    EXPECT_EQ(um->m_iNewmailcount, 0);
}

}  // namespace
