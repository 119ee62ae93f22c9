#include "tools/devserver/DevServe.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsQuest.h"
#include "tools/devserver/DevServerTest.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

int32_t ItemIn(const ZGS_LOGIN_SUCC_U& login, int32_t itemindex) {
    for (const ZGS_MYITEM& i : login.m_arrItems)
        if (i.m_iItemindex == itemindex) return i.m_iCount;
    return 0;
}

// A purchase takes the price and gives the goods, up to the row's limit and the player's coins;
// the next login shows what it changed.
TEST_F(DevServerTest, ArenaStorePurchasesTakeThePriceUpToTheLimit) {
    player->arenacoin = 10;
    player->AddItem(10, 150);
    player->pvpstore = {PvpStoreRow{{1, 0}, 1001, 2, 100, 1}, PvpStoreRow{{2, 0}, 1002, 1, 250, 0}};
    Start();
    const struct {
        int32_t row;
        int32_t reply;
        int32_t code;   // of a refusal
        int32_t coins;  // after it
    } cases[] = {{1, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_SUCC_U), 0, 50},
                 {1, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 1, 50},  // the limit
                 {2, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 2, 50},  // the coins
                 {9, proto::Op(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U), 1, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto got = AskWith(Z::ZGS_BUY_PVPSTOREITEM, ZGS_BUY_PVPSTOREITEM{0, 0, c.row});
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(got[0].m_iOpcode, c.reply);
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
    gold.head.m_arrItemindexes = {Player::kGoldItem, 1001, 0, 0, 0};
    gold.counts = {500, 3, 0, 0, 0};
    Mail other;
    other.head.m_iUniqindex = 8;
    player->mails = {gold, other};
    Start();
    auto got = AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 7});
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_GET_MYMAIL_RECVITEM_SUCC_U));
    const auto taken = Decoded<ZGS_GET_MYMAIL_RECVITEM_SUCC_U>(got[0]);
    EXPECT_EQ(taken.m_lGold, 600);
    ASSERT_EQ(taken.m_arrItems.size(), 2u);
    EXPECT_EQ(taken.m_arrItems[1].m_iItemindex, 1001);
    got = AskWith(Z::ZGS_GET_MYMAIL_RECVITEM, ZGS_GET_MYMAIL_RECVITEM{0, 0, 7});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(Z::ZGS_GET_MYMAIL_RECVITEM_FAIL_U));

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
    player->quests.m_arrQuests1 = {{2, 1, 0}, {3, 0, 0}, {4, 5, 0}};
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        const auto got = c.quest != 0 ? AskWith(c.request, ZGS_REWARD_MYQUEST{0, 0, 1, c.quest})
                                      : AskWith(c.request, ZGS_REWARD_MYQUEST_ALL{0, 0, 1});
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].m_iOpcode, c.reply);
    }
    // The claim of all took quest 4 alone.
    EXPECT_EQ(player->ItemCount(1001), 5);
    EXPECT_EQ(player->ItemCount(1002), 0);
}

// "No account" holds until the client registers one; the next login lets the new player in.
TEST_F(DevServerTest, ANewPlayerIsLetInOnceRegistered) {
    player->account.m_iUserindex = 42;
    Start(1);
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
    EXPECT_EQ(Decoded<ZGS_LOGIN_SUCC_U>(got[0]).m_strNickname, u"Rookie");
}

}  // namespace
}  // namespace devserver
