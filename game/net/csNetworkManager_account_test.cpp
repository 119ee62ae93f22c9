// The account, user-info, notice, push, gacha and market senders: each frame as the server
// records it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"
#include "testkit/ZgsBytes.h"

namespace {

using testkit::FakeServer;
using zgstest::Golden;

// Drives each sender against a FakeServer and compares the opcode and payload it recorded with
// hand-built Golden bytes. SetUp creates a player whose network manager is under test and points
// the static host and port at the server. SendOne performs one complete exchange, and the table
// test repeats it for every case. The remaining tests cover the stored language, sending without a
// reply thread, refused purchases and a refused connection.
class AccountSenders : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        // This value is the second int32 in nearly every expected body; login and registration
        // leave it out.
        um->m_iUserindex = 4321;
        // A plain pointer borrowed from the player's m_NetworkManager, so it is valid only as long
        // as that player keeps its manager.
        net = um->m_NetworkManager.get();
        // Host and port are static members, so they apply to every manager and must be set before
        // the first send.
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        // The manager does not hold 77 at once; it takes the value over from the first exchange,
        // which is why the table test sends one request ahead of its cases.
        server.SetSession(77);
    }

    // Runs one sender to the end of its batch; the one request the server saw.
    FakeServer::Request SendOne(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send) {
        // Counting first lets the helper run repeatedly on one server: with 5 requests recorded
        // already, it waits for the sixth and returns that one.
        const size_t before = server.Requests().size();
        EXPECT_TRUE(send(*net));
        // Waiting for the receive to end keeps batches apart, so the next sender never starts
        // while this one is still reading its reply.
        EXPECT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        EXPECT_TRUE(server.WaitForRequests(before + 1));
        return server.Requests().back();
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

// One row of the table. send is a std::function and not a plain function pointer, so that a case
// can capture data such as the long receipt.
struct SenderCase {
    const char* name;
    std::function<eng::Ref<csWexnet>(csNetworkManager&)> send;
    int32_t opcode;
    Golden body;  // the payload after the first request set the session value to 77
};

TEST_F(AccountSenders, FramesAsTheServerRecordsThem) {
    // Only the withdrawal case reads this id, through the current context; login and registration
    // pass their own.
    um->m_strID = "acc-1";
    // Declared outside the table because its case captures it by reference and runs later, in the
    // loop. 8000 bytes is the largest receipt that is accepted.
    const std::string longreceipt(8000, 'r');
    const std::vector<SenderCase> cases = {
        {"login, no guest id, no stored language",
         [](csNetworkManager& n) { return n.SendLogin("ab", "", 105, 2, "t"); }, 0x20000002,
         Golden().I32(2).Units(u"ab").I32(0).I32(105).I32(2).I32(0).I32(1).Units(u"t")},
        {"regist", [](csNetworkManager& n) { return n.SendRegistAccount("ab", "닉", 2, 30, 1); }, 0x20000023,
         Golden().Units(u"ab", 256).Units(u"닉", 64).I32(2).I32(30).I32(1)},
        {"withdrawal: type 2 and the user's id",
         [](csNetworkManager& n) { return n.SendAccountWidthdrawal(); }, 0x2000013B,
         Golden().I32(77).I32(4321).I32(2).I32(5).Units(u"acc-1")},
        {"userinfo", [](csNetworkManager& n) { return n.SendGetUserinfo(1234); }, 0x20000150,
         Golden().I32(77).I32(4321).I32(1234)},
        {"myinfo open",
         [](csNetworkManager& n) {
             return n.SendMyinfoOpen({1, 0, 0, 1});
         },
         0x20000155, Golden().I32(77).I32(4321).U8(1).U8(0).U8(0).U8(1)},
        {"nickname", [](csNetworkManager& n) { return n.SendChangeNickname("abc"); }, 0x20000119,
         Golden().I32(77).I32(4321).Units(u"abc", 64)},
        {"gongjis", [](csNetworkManager& n) { return n.SendGetGongjis(1); }, 0x20000195,
         Golden().I32(77).I32(4321)},
        {"gongji content", [](csNetworkManager& n) { return n.SendGetGongjicontent(12, 1); }, 0x20000198,
         Golden().I32(77).I32(4321).I32(12)},
        {"push settings",
         [](csNetworkManager& n) {
             return n.SendChangePushsetting({0, 1, 1, 0});
         },
         0x20000110, Golden().I32(77).I32(4321).I32(0).I32(1).I32(1).I32(0)},
        {"night push", [](csNetworkManager& n) { return n.SendChangeYaganpush(1); }, 0x20000158,
         Golden().I32(77).I32(4321).I32(1)},
        {"gacha",
         [](csNetworkManager& n) {
             return n.SendGachyaNew(3, 1, 2, {501, 502});
         },
         0x200000C1, Golden().I32(77).I32(4321).I32(3).I32(1).I32(2).I32(501).I32(502)},
        {"pickup sky count", [](csNetworkManager& n) { return n.SendGetPickupgachyaSkycount(); }, 0x2000019B,
         Golden().I32(77).I32(4321)},
        {"market items", [](csNetworkManager& n) { return n.SendGetMymarketplanetItems(); }, 0x2000008F,
         Golden().I32(77).I32(4321)},
        {"market check", [](csNetworkManager& n) { return n.SendCheckMymarketplanetItem(4, 55, 31); },
         0x2000012E, Golden().I32(77).I32(4321).I32(4).I32(55).I32(31)},
        {"market buy: UTF-8 byte count above the character count",
         [](csNetworkManager& n) { return n.SendBuyMymarketplanetItem(2, 55, "tk", 0, "\xC3\xA9x"); },
         0x20000092,
         Golden()
             .I32(77)
             .I32(4321)
             .I32(2)
             .I32(55)
             .I32(3)
             .I32(2)
             .U8(0xC3)
             .U8(0xA9)
             .U8('x')
             .Units(u"tk")
             .I32(2)
             .I32(0)
             .I32(0)},
        {"market buy: receipt of exactly 8000 bytes",
         [&](csNetworkManager& n) { return n.SendBuyMymarketplanetItem(0, 1, "", 0, longreceipt); },
         0x20000092,
         [] {
             // Built in a lambda that is called on the spot, since a braced row cannot hold a
             // loop. The token is empty, so its count is 0 and the three closing values follow the
             // receipt directly.
             Golden g;
             g.I32(77).I32(4321).I32(0).I32(1).I32(8000).I32(0);
             for (int i = 0; i < 8000; ++i) g.U8('r');
             return g.I32(2).I32(0).I32(0);
         }()},
        {"market buy first part",
         [](csNetworkManager& n) { return n.SendBuyMymarketplanetItemZgs(2, 55, "tk", 9, "ab", 1); },
         0x200001E5,
         Golden()
             .I32(77)
             .I32(4321)
             .I32(2)
             .I32(55)
             .I32(2)
             .I32(2)
             .U8('a')
             .U8('b')
             .Units(u"tk")
             .I32(1)
             .I32(1)
             .I32(9)
             .I32(0)},
        {"market buy further part",
         [](csNetworkManager& n) { return n.SendBuyMymarketplanetItemZgsMore("cd", 0); }, 0x200001E7,
         Golden().I32(77).I32(4321).I32(2).U8('c').U8('d').I32(0)},
        {"market recall", [](csNetworkManager& n) { return n.SendRecallMymarketplanetitem(); }, 0x20000137,
         Golden().I32(77).I32(4321)},
    };
    // Must run before the loop, because the cases expect 77 as their first value. It uses a sender
    // that is not in the table.
    SendOne([](csNetworkManager& n) { return n.SendGetMymails(); });  // the session value becomes 77
    for (const SenderCase& c : cases) {
        // All cases share the same two checks, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        const FakeServer::Request r = SendOne(c.send);
        EXPECT_EQ(r.m_iOpcode, c.opcode);
        EXPECT_EQ(r.m_arrPayload, c.body.Bytes());
    }
}

// The preference is set after the manager exists and still shows up in both frames, so a copy
// cached at construction would fail here.
TEST_F(AccountSenders, StoredLanguageIsReadWhileEncoding) {
    eng::PlayerPrefs::SetInt("LANGUAGE", 2);
    const auto login = SendOne([](csNetworkManager& n) { return n.SendLogin("a", "g", 7, 2, ""); });
    // Of the run 7, 2, 2, 0, the first 2 is the account type passed in, the second is the stored
    // language, and 0 is the unit count of the empty token.
    EXPECT_EQ(login.m_arrPayload,
              Golden().I32(1).Units(u"a").I32(1).Units(u"g").I32(7).I32(2).I32(2).I32(0).Bytes());
    const auto buy =
        SendOne([](csNetworkManager& n) { return n.SendBuyMymarketplanetItem(0, 1, "", 0, ""); });
    // With receipt and token empty, eight int32 values come before the language: session, user,
    // type, unique index, two lengths, the constant and userdata. That is 8 x 4 = 32 bytes.
    EXPECT_EQ(proto::ReadI32(buy.m_arrPayload, 32), 2);
}

// A non-null result with IsReceiving() false shows that the request went out and nothing waits for
// an answer. The batch state stays None because no batch was started.
TEST_F(AccountSenders, ThreadFlagZeroSendsWithoutAReplyThread) {
    ASSERT_TRUE(net->SendGetGongjis(0));
    EXPECT_FALSE(net->IsReceiving());
    // SendOne does not fit here, as there is no receive to wait for; the server's own count shows
    // when the frame has arrived.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Requests()[0].m_iOpcode, 0x20000195);
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::None);
    ASSERT_TRUE(net->SendGetGongjicontent(5, 0));
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::None);
}

TEST_F(AccountSenders, OversizedPurchasePartsAreRefusedNotCut) {
    // Each value is one above what is accepted, so these calls pin the exact edge.
    const std::string over(8001, 'r');
    const std::string token(513, 't');
    EXPECT_FALSE(net->SendBuyMymarketplanetItem(0, 1, "", 0, over));
    // The receipt is a single byte here, so the token alone must trigger the refusal.
    EXPECT_FALSE(net->SendBuyMymarketplanetItem(0, 1, token, 0, "r"));
    EXPECT_FALSE(net->SendBuyMymarketplanetItemZgs(0, 1, "", 0, over, 1));
    EXPECT_FALSE(net->SendBuyMymarketplanetItemZgsMore(over, 0));
    EXPECT_EQ(server.Accepted(), 0);  // nothing was even connected
    EXPECT_TRUE(Logged("does not fit"));
}

// Refusing connections has to come before the send. The sender then returns null and leaves the
// manager idle, so a caller can tell the failure from the result alone.
TEST_F(AccountSenders, NoConnectionSendsNothing) {
    server.Refuse();
    EXPECT_FALSE(net->SendGetUserinfo(1));
    EXPECT_FALSE(net->IsReceiving());
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
