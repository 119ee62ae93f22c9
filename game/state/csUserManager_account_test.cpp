// What the sign-in, account, push, gacha and market replies do to the player's state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/state/csUserManager.h"
#include "testkit/TempAppData.h"

namespace {

// Every test starts from the same small state: 1000 gold, 50 crystal, quest counts {0, 1, 1, 1}
// and three of item 500. Many expected values below are sums or leftovers of these numbers, so
// changing one here changes what the tests prove.
class AccountApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        appData.OpenPrefs();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_lGold = 1000;
        um->m_iCrystal = 50;
        um->m_iNewquestcount = {0, 1, 1, 1};
        um->m_hashMyitems[500] = {500, 3};
    }
    void TearDown() override {
        // One test pins the clock; resetting it here keeps that time from leaking into the next
        // test.
        eng::Clock::Reset();
        eng::World::Reset();
        // The capture points at this fixture's log member, which dies with the fixture, so it has
        // to be detached before then.
        eng::Debug::SetCaptureForTests(nullptr);
    }
    // Gives -1 for an item with no entry, which keeps "absent" apart from a stack whose count is
    // 0.
    int32_t Held(int32_t index) const {
        auto it = um->m_hashMyitems.find(index);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }
    // Encodes a record and wraps it as a received reply, so a test can go through
    // ApplyAccountReply and its decoder instead of calling an Apply step directly. The bytes are
    // copied out of the writer, which ends with this call.
    template <class T>
    static PacketEntry Entry(ZGSProtocol op, const T& rec) {
        proto::Writer w;
        proto::Encode(w, rec);
        return PacketEntry{proto::Op(op), {w.Written().begin(), w.Written().end()}};
    }

    testkit::TempAppData appData;
    std::vector<std::string> log;
    csUserManager* um = nullptr;
};

// The values are picked to make each login rule visible: item 500 is missing from the stock, heal
// slot 2 names operator 0, push flag 2 is off and night consent is 0.
ZGS_LOGIN_SUCC_U SampleLogin() {
    ZGS_LOGIN_SUCC_U r;
    r.m_strNickname = u"파일럿";
    r.m_iUserindex = 777;
    r.m_iCrystal = 12;
    r.m_lGold = 3400;
    r.m_lExp = 99;
    r.m_iItemcount = 2;
    r.m_arrItems = {{7, 1}, {600, 4}};
    r.m_iHealslotcount = 2;
    r.m_arrHealslots = {{1, 41, 20260101000000LL, 0}, {2, 0, 0, 0}};
    r.m_arrMylastmission = {105, 0, 0};
    // The zeros matter. If login took only positive counts, the fixture's {0, 1, 1, 1} would
    // become {0, 1, 5, 1} instead of {0, 0, 5, 0}.
    r.m_arrNewquestcount = {0, 0, 5, 0};
    r.m_arrPushsettings = {1, 1, 0, 1};
    r.m_iYaganpush = 0;
    r.m_iChangename = 1;
    r.m_iLongtimenosee = 2;  // flags are true only for 1
    r.m_iPremiummonthly = 1;
    r.m_iLastmissionadver = 3;
    return r;
}

TEST_F(AccountApplyTest, LoginStoresTheStateAndAdjustsThePushFlags) {
    // The preference key checked below ends in the current date, here 20260304. One minute before
    // midnight, even a small shift forward would give another key.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 4, 23, 59));
    um->ApplyLoginSucc(SampleLogin());
    EXPECT_EQ(um->m_strNickname, "파일럿");
    EXPECT_EQ(um->m_iUserindex, 777);
    EXPECT_EQ(um->m_lGold, 3400);
    EXPECT_EQ(Held(500), -1);  // the login's items replace the stock
    EXPECT_EQ(Held(600), 4);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 0, 5, 0}));  // all four replace
    EXPECT_EQ(um->NORMALLASTMISSION(), 105);
    // Both slots are filed, the empty one too, while the operator lookup below gets an entry just
    // for operator 41.
    ASSERT_EQ(um->m_hashMyhealtables.size(), 2u);
    ASSERT_EQ(um->m_hashMyhealoperators.count(41), 1u);
    EXPECT_EQ(um->m_hashMyhealoperators[41].m_iSlotindex, 1);
    EXPECT_EQ(um->m_hashMyhealoperators.count(0), 0u);  // an empty slot holds no operator
    // Flag 2 is forced on; flag 0 cleared without night consent.
    EXPECT_EQ(um->m_arrPushsettings, (std::array<int32_t, 4>{0, 1, 1, 1}));
    EXPECT_TRUE(um->m_bChangename);
    EXPECT_FALSE(um->m_bLongtimenosee);
    EXPECT_TRUE(um->m_bPremiummonthly);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LASTMISSIONADVER20260304", -1), 3);

    // A second login on the same state, now with consent: flag 0 stays as sent and flag 2 is still
    // forced, so {1, 1, 0, 1} becomes {1, 1, 1, 1}.
    auto consent = SampleLogin();
    consent.m_iYaganpush = 1;
    um->ApplyLoginSucc(consent);
    EXPECT_EQ(um->m_arrPushsettings, (std::array<int32_t, 4>{1, 1, 1, 1}));
}

// The login test above has no item table and still keeps item 600. Here a table that lists 600
// alone is in place before the login, so item 7 is dropped.
TEST_F(AccountApplyTest, LoginDropsItemsTheTableDoesNotKnow) {
    auto* store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
    auto info = std::make_shared<jsIteminfo>();
    info->INDEX = 600;
    store->m_hashIteminfo[600] = info;
    um->ApplyLoginSucc(SampleLogin());
    EXPECT_EQ(Held(600), 4);
    EXPECT_EQ(Held(7), -1);
}

// Results 2 and 3 must leave the player's data as it was, while 1 and 0 both start a new player
// and wipe it.
TEST_F(AccountApplyTest, LoginFailureResults) {
    struct Case {
        int32_t result;
        csUserManager::LoginFailure kind;
        bool reset;
    };
    const Case cases[] = {{2, csUserManager::LoginFailure::Update, false},
                          {3, csUserManager::LoginFailure::Suspended, false},
                          {1, csUserManager::LoginFailure::NewPlayer, true},
                          {0, csUserManager::LoginFailure::NewPlayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Seeded again in each round, because a round that resets leaves zeros behind and the next
        // check would then compare against an already empty state.
        um->m_iUserindex = 5;
        um->m_lGold = 1000;
        um->m_hashMyitems[500] = {500, 3};
        EXPECT_EQ(um->ApplyLoginFail({c.result, u"newbie"}), c.kind);
        // Comparing with c.reset tests both directions: the value must be gone after a reset and
        // must still be there without one.
        EXPECT_EQ(um->m_iUserindex == 0, c.reset);
        EXPECT_EQ(um->m_lGold == 0, c.reset);
        EXPECT_EQ(um->m_hashMyitems.empty(), c.reset);
        if (c.reset) {
            EXPECT_EQ(um->m_strNickname, "newbie");
            EXPECT_EQ(um->m_strAbilitylevels, u"00000000000000");
        }
    }
}

TEST_F(AccountApplyTest, ProfileNicknameAndNightPush) {
    um->m_arrStatsettings = {1, 0, 0, 1};
    um->ApplyMyinfoOpenSucc({{1, 1, 0, 1}});  // the server's flags, not the ones sent
    EXPECT_EQ(um->m_arrStatsettings, (std::array<uint8_t, 4>{1, 1, 0, 1}));

    um->ApplyChangeNicknameSucc({u"새이름"});
    EXPECT_EQ(um->m_strNickname, "새이름");
    EXPECT_TRUE(um->m_bChangename);

    struct Case {
        std::array<int32_t, 4> before;
        int32_t consent;
        std::array<int32_t, 4> after;
    };
    // The first two rows differ only in flag 2: consent turns flag 0 on when flag 2 is on and
    // leaves it off otherwise. The last row shows that a consent of 2 counts as no consent, just
    // like 0.
    const Case cases[] = {{{0, 1, 1, 1}, 1, {1, 1, 1, 1}},
                          {{0, 1, 0, 1}, 1, {0, 1, 0, 1}},
                          {{1, 1, 1, 1}, 0, {0, 1, 1, 1}},
                          {{1, 1, 1, 1}, 2, {0, 1, 1, 1}}};
    for (const Case& c : cases) {
        um->m_arrPushsettings = c.before;
        um->ApplyChangeYaganpushSucc({c.consent});
        EXPECT_EQ(um->m_arrPushsettings, c.after) << c.consent;
        EXPECT_EQ(um->m_bYaganpush, c.consent == 1);
        // The default of -1 makes a preference that was never written fail the check instead of
        // passing as 0.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("ISYAGANPUSH", -1), c.consent == 1 ? 1 : 0);
    }
}

TEST_F(AccountApplyTest, GachaDrawAndEnd) {
    ZGS_GACHYA_NEW_U draw;
    // This operator gets a unique number but no operator kind, and the draw must not file it.
    ZGS_MYOPERATOR skipped;
    skipped.m_iUniqindex = 1;
    ZGS_MYOPERATOR kept;
    kept.m_iUniqindex = 2;
    kept.m_iOperatorindex = 5;
    // The level sent with a drawn operator is not kept: 40 goes in and the filed record has level
    // 1.
    kept.m_iLevel = 40;
    draw.m_arrOperators = {skipped, kept};
    // The record's item count is left unset in this direct call, yet both stacks are applied.
    draw.m_arrItems = {{500, 2}, {700, 1}};
    draw.m_arrParts.resize(2);
    draw.m_arrStrikers = {ZGS_MYSTRIKER{9, 3, u"C", 0, 1, 0, 0, 0}};
    um->ApplyGachyaNewDraw(draw);
    EXPECT_EQ(um->m_hashMyoperators.count(1), 0u);
    ASSERT_EQ(um->m_hashMyoperators.count(2), 1u);
    EXPECT_EQ(um->m_hashMyoperators[2].m_iLevel, 1);
    EXPECT_EQ(Held(500), 5);  // added
    EXPECT_EQ(Held(700), 1);  // created
    EXPECT_EQ(um->m_arrMyparts.size(), 2u);
    EXPECT_EQ(um->m_hashMystrikers.count(9), 1u);

    // Unlike the draw, the end reply carries totals: crystal becomes 70 and gold 5000, whatever
    // was held before. Quest counts replace only where positive, so {0, 3, 0, 0} over {0, 1, 1, 1}
    // gives {0, 3, 1, 1}.
    um->ApplyGachyaNewEnd({1, 70, 5000, {0, 99}, {0, 3, 0, 0}, 4});
    EXPECT_EQ(um->m_iCrystal, 70);
    EXPECT_EQ(um->m_lGold, 5000);
    EXPECT_EQ(Held(500), 5);  // changed-item index 0: no change
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{0, 3, 1, 1}));
    EXPECT_EQ(um->m_iGoldgachyacount, 4);
    // Item 500 stands at 5 after the draw. Adding would give 6, so the expected 1 proves that the
    // changed item replaces the stack.
    um->ApplyGachyaNewEnd({1, 70, 5000, {500, 1}, {}, 4});
    EXPECT_EQ(Held(500), 1);  // a held item takes the new total
    um->ApplyGachyaNewEnd({1, 70, 5000, {800, 1}, {}, 4});
    EXPECT_EQ(Held(800), -1);  // an item not held stays absent
}

// The first part checks which purchases start a monthly premium; the second checks what operator
// and spaceship purchases change in records already held.
TEST_F(AccountApplyTest, MarketPurchaseByType) {
    struct Case {
        const char* name;
        int32_t type, key;
        bool premium, striker;
    };
    // Key 94 appears under two types: it starts the striker premium as a monthly purchase and does
    // nothing as a package, so the key alone does not decide.
    const Case cases[] = {{"monthly", kMarketMonthly, 90, true, false},
                          {"striker monthly", kMarketMonthly, 94, false, true},
                          {"monthly without premium", kMarketMonthly, 126, false, false},
                          {"package", kMarketPackage, 94, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, otherwise a premium started by an earlier case would still be set
        // in a later one.
        um->m_bPremiummonthly = um->m_bStrikerPremiummonthly = false;
        um->m_lPremiumstarttime = um->m_lStrikerPremiumstarttime = 0;
        ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
        rec.m_iMarketplanettype = c.type;
        rec.m_iUniqindex = c.key;
        // The two times differ on purpose: the start time expected below is the second one, so
        // storing the first would fail.
        rec.m_arrBoughtitem = {c.key, 1, 20260101000000LL, 20260102000000LL};
        um->ApplyBuyMymarketplanetItemSucc(rec);
        EXPECT_EQ(um->m_bPremiummonthly, c.premium);
        EXPECT_EQ(um->m_lPremiumstarttime, c.premium ? 20260102000000LL : 0);
        EXPECT_EQ(um->m_bStrikerPremiummonthly, c.striker);
        EXPECT_EQ(um->m_lStrikerPremiumstarttime, c.striker ? 20260102000000LL : 0);
    }

    um->m_iNewmailcount = 1;
    um->m_hashMyoperators[31] = ZGS_MYOPERATOR{31, 5, u"B", 0, 10, 0, 0, 0, 0};
    um->m_hashMyspaceships[8] = ZGS_MYSPACESHIP{8, 2, u"C", 1, {}};
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U op;
    op.m_iMarketplanettype = kMarketOperator;
    op.m_iCrystal = 3;
    op.m_lGold = 4;
    op.m_iNewmailcount = 2;
    op.m_arrEventitems = {{1, 1}, {2, 2}};
    op.m_arrOperators = {ZGS_MYOPERATOR{31, 5, u"A", 900, 1, 0, 0, 0, 0},
                         ZGS_MYOPERATOR{32, 5, u"S", 0, 1, 0, 0, 0, 0}};
    // The level comes from the function passed in, not from the record: experience 900 gives 90,
    // while the record itself says level 1.
    um->ApplyBuyMymarketplanetItemSucc(
        op, [](const ZGS_MYOPERATOR& o) { return static_cast<int32_t>(o.m_lExp / 10); });
    EXPECT_EQ(um->m_iCrystal, 3);
    EXPECT_EQ(um->m_lGold, 1000);  // the reply's gold is not taken
    // One mail was waiting, the reply reports two more, and each of the two event items adds
    // another, which makes 5.
    EXPECT_EQ(um->m_iNewmailcount, 1 + 2 + 2);
    EXPECT_EQ(um->m_hashMyoperators[31].m_strRank, u"A");
    EXPECT_EQ(um->m_hashMyoperators[31].m_iLevel, 90);
    EXPECT_EQ(um->m_hashMyoperators.count(32), 0u);  // not held: nothing created

    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U ship;
    ship.m_iMarketplanettype = kMarketSpaceship;
    ship.m_arrSpaceships = {ZGS_MYSPACESHIP{8, 2, u"S", 30, {}}};
    // No level function is passed for a spaceship; its rank and level are taken from the reply as
    // they stand.
    um->ApplyBuyMymarketplanetItemSucc(ship);
    EXPECT_EQ(um->m_hashMyspaceships[8].m_strRank, u"S");
    EXPECT_EQ(um->m_hashMyspaceships[8].m_iLevel, 30);
}

// A reply that does not decode is logged and discarded whole, never applied half-filled.
TEST_F(AccountApplyTest, UndecodableRepliesAreDiscarded) {
    ZGS_GACHYA_NEW_U draw;
    draw.m_iItemcount = 1;
    draw.m_arrItems = {{500, 7}};
    PacketEntry cut = Entry(ZGSProtocol::ZGS_GACHYA_NEW_U, draw);
    cut.m_arrPayload.resize(cut.m_arrPayload.size() - 1);  // the door grades are cut
    EXPECT_FALSE(um->ApplyAccountReply(cut));
    // The item bytes themselves arrived complete, so a step that applied what it could read would
    // show 10 here instead of 3.
    EXPECT_EQ(Held(500), 3);

    PacketEntry login = Entry(ZGSProtocol::ZGS_LOGIN_SUCC_U, SampleLogin());
    login.m_arrPayload.resize(200);
    EXPECT_FALSE(um->ApplyAccountReply(login));
    EXPECT_EQ(um->m_iUserindex, 0);
    EXPECT_EQ(um->m_lGold, 1000);

    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U buy;
    buy.m_iCrystal = 1;
    PacketEntry over = Entry(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, buy);
    // This offset depends on the encoded layout: a field added before the event-item count moves
    // it, and the test would then damage some other field.
    over.m_arrPayload[88] = 11;  // event-item count above 10
    EXPECT_FALSE(um->ApplyAccountReply(over));
    EXPECT_EQ(um->m_iCrystal, 50);
    bool logged = false;
    for (const auto& l : log) logged = logged || l.find("discarded") != std::string::npos;
    EXPECT_TRUE(logged);

    // A whole reply applies; an opcode without a step is accepted and ignored.
    EXPECT_TRUE(um->ApplyAccountReply(Entry(ZGSProtocol::ZGS_GACHYA_NEW_U, draw)));
    // Three held plus seven drawn. The sum also confirms that the refused copy above added
    // nothing, which would have made it 17.
    EXPECT_EQ(Held(500), 10);
    EXPECT_TRUE(um->ApplyAccountReply(PacketEntry{proto::Op(ZGSProtocol::ZGS_GET_GONGJIS_SUCC_U), {}}));
}

}  // namespace
