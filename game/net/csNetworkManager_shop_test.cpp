// The shop, mail, quest, event, attendance and inquiry senders: each frame as the server
// records it (opcode, prefix, fields).
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"
#include "testkit/ZgsBytes.h"

namespace {

using testkit::FakeServer;
using zgstest::Golden;

// Drives the real senders against a fake server in the same process and compares the recorded
// payload byte for byte with one built by hand. SetUp points the manager at the server and gives
// both sides the same session number; SendAndRecord then sends one request, waits for its reply
// batch to end and returns what arrived. Golden builds the expected bytes field by field, in most
// tests starting from Prefix(). The requests within a test run one after another over the same
// manager, so what is stored or connected by one is seen by the next.
constexpr int32_t kShopSession = 31;
constexpr int32_t kShopUser = 5150;

// GoogleTest builds a new fixture for each test, so the server's request list and its count of
// accepted connections start afresh.
class ShopSenderTest : public nettest::NetTest {
protected:
    // The session number has to be set on both sides. The first request carries SessionValue, and
    // the end of each batch replaces it with the server's number; if the two differed, later
    // requests would no longer match Prefix(). Host, port and SessionValue are static, so they are
    // set again for every test.
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = kShopUser;
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        csRequestClientBase::SessionValue = kShopSession;
        server.SetSession(kShopSession);
    }

    // Sends, waits for the batch, and returns the request the server recorded last.
    FakeServer::Request SendAndRecord(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send) {
        // Counted before the send so that the check below can show that exactly one request
        // arrived, not merely that some request did.
        const size_t before = server.Requests().size();
        EXPECT_TRUE(send(*net));
        // IsReceiving() also turns false when a batch is cut off, which is why IsBatchComplete()
        // is checked separately afterwards.
        EXPECT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        EXPECT_TRUE(net->IsBatchComplete());
        const auto all = server.Requests();
        EXPECT_EQ(all.size(), before + 1);
        // The checks here are EXPECT, as ASSERT cannot be used in a function that returns a value.
        // The code therefore runs on after a failure, and back() on an empty list has to be
        // avoided.
        return all.empty() ? FakeServer::Request{} : all.back();
    }

    // Returns a new builder on each call, so fields chained onto one expected payload never leak
    // into another. It holds 31 and 5150, 8 bytes in all.
    static Golden Prefix() { return Golden().I32(kShopSession).I32(kShopUser); }

    FakeServer server;
    // Neither pointer owns anything: the component belongs to its game object, and the manager to
    // the component's m_NetworkManager.
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

// One row of the table below: a name for the failure trace, the call to make, and what must
// arrive.
struct ShopSender {
    const char* name;
    std::function<eng::Ref<csWexnet>(csNetworkManager&)> send;
    ZGSProtocol opcode;
    std::vector<int32_t> fields;  // after the prefix
};

// Covers the senders whose fields are all plain numbers given by the caller. A new one of that
// kind needs just a row, with its fields in wire order; an empty list means that the payload is
// the prefix alone.
TEST_F(ShopSenderTest, NumberOnlyRequestsCarryThePrefixAndTheirFields) {
    const ShopSender cases[] = {
        {"use item",
         [](csNetworkManager& n) { return n.SendUsePackageItem(600100, 3, 0); },
         ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
         {600100, 3, 0}},
        {"heart store",
         [](csNetworkManager& n) { return n.SendBuyHeartstoreitem(44); },
         ZGSProtocol::ZGS_BUY_HEARTSTOREITEM,
         {44}},
        {"refund",
         [](csNetworkManager& n) { return n.SendRefundItem(500, 2); },
         ZGSProtocol::ZGS_REFUND_ITEM,
         {500, 2}},
        {"store list",
         [](csNetworkManager& n) { return n.SendGetMyextrastoreItems(); },
         ZGSProtocol::ZGS_GET_MYEXTRASTORE_ITEMS,
         {}},
        {"store buy",
         [](csNetworkManager& n) { return n.SendBuyMyextrastoreItem(7); },
         ZGSProtocol::ZGS_BUY_MYEXTRASTORE_ITEM,
         {7}},
        {"store renew by advert",
         [](csNetworkManager& n) { return n.SendChangeMyextrastoreItems(1); },
         ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS,
         {1}},
        {"money history",
         [](csNetworkManager& n) { return n.SendGetMymoneyhistory(1); },
         ZGSProtocol::ZGS_GET_MYMONEYHISTORY,
         {1}},
        {"mails", [](csNetworkManager& n) { return n.SendGetMymails(); }, ZGSProtocol::ZGS_GET_MYMAILS, {}},
        {"mail content",
         [](csNetworkManager& n) { return n.SendGetMymailContent(9001); },
         ZGSProtocol::ZGS_GET_MYMAIL_CONTENT,
         {9001}},
        {"mail take",
         [](csNetworkManager& n) { return n.SendGetMymailRecvitem(9002); },
         ZGSProtocol::ZGS_GET_MYMAIL_RECVITEM,
         {9002}},
        {"mail delete",
         [](csNetworkManager& n) { return n.SendSetMymailDel(9003); },
         ZGSProtocol::ZGS_SET_MYMAIL_DEL,
         {9003}},
        {"mail take all",
         [](csNetworkManager& n) { return n.SendGetMymailRecvall(); },
         ZGSProtocol::ZGS_GET_MYMAIL_RECVALL,
         {}},
        {"mail delete all",
         [](csNetworkManager& n) { return n.SendSetMymailDelall(); },
         ZGSProtocol::ZGS_SET_MYMAIL_DELALL,
         {}},
        {"quests", [](csNetworkManager& n) { return n.SendGetMyquest(); }, ZGSProtocol::ZGS_GET_MYQUEST, {}},
        {"quest claim",
         [](csNetworkManager& n) { return n.SendRewardMyquest(21, 2105); },
         ZGSProtocol::ZGS_REWARD_MYQUEST,
         {21, 2105}},
        {"quest claim all",
         [](csNetworkManager& n) { return n.SendRewardMyquestAll(2); },
         ZGSProtocol::ZGS_REWARD_MYQUEST_ALL,
         {2}},
        {"event quests",
         [](csNetworkManager& n) { return n.SendGetEventquest(); },
         ZGSProtocol::ZGS_GET_EVENTQUEST,
         {}},
        {"event quest claim",
         [](csNetworkManager& n) { return n.SendCompleteEventquest(7, 77); },
         ZGSProtocol::ZGS_COMPLETE_EVENTQUEST,
         {7, 77}},
        {"story event",
         [](csNetworkManager& n) { return n.SendEventComplete(4); },
         ZGSProtocol::ZGS_EVENT_COMPLETE,
         {4}},
        {"extra tutorial",
         [](csNetworkManager& n) { return n.SendTutoexComplete(1400000); },
         ZGSProtocol::ZGS_TUTOEX_COMPLETE,
         {1400000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto req = SendAndRecord(c.send);
        EXPECT_EQ(req.m_iOpcode, proto::Op(c.opcode));
        // For the quest claim this grows to 31, 5150, 21, 2105, 16 bytes. Comparing whole payloads
        // also catches a field too many or too few.
        Golden g = Prefix();
        for (int32_t f : c.fields) g.I32(f);
        EXPECT_EQ(req.m_arrPayload, g.Bytes());
    }
    EXPECT_EQ(server.Accepted(), 1);  // one connection, reused by every sender
}

// Opcodes are wire format: a few spelled out.
TEST_F(ShopSenderTest, OpcodesAsTheServerKnowsThem) {
    // The literals matter: the table test takes its expected opcode from the same enum as the
    // senders, so a renumbered enum would pass there and fail only here.
    EXPECT_EQ(SendAndRecord([](csNetworkManager& n) { return n.SendGetMyextrastoreItems(); }).m_iOpcode,
              0x20000086);
    EXPECT_EQ(SendAndRecord([](csNetworkManager& n) { return n.SendRefundItem(1, 1); }).m_iOpcode,
              0x2000018c);
    EXPECT_EQ(SendAndRecord([](csNetworkManager& n) { return n.SendCheckAttendance(); }).m_iOpcode,
              0x2000014a);
    // Five empty strings also take the sender through its path for a text with no last character.
    EXPECT_EQ(
        SendAndRecord([](csNetworkManager& n) { return n.SendGameQuestion("", "", "", "", ""); }).m_iOpcode,
        0x20000026);
}

TEST_F(ShopSenderTest, AttendanceRequestsReadTheStoredLanguageWhenSent) {
    // Removes the key so that the 0 below comes from the default and not from a stored value.
    eng::PlayerPrefs::DeleteKey("LANGUAGE");
    auto req = SendAndRecord([](csNetworkManager& n) { return n.SendCheckAttendance(); });
    EXPECT_EQ(req.m_arrPayload, Prefix().I32(0).Bytes());  // never chosen: 0

    // Changed between two sends of the same manager, which would expose a language read once and
    // remembered.
    eng::PlayerPrefs::SetInt("LANGUAGE", 2);
    req = SendAndRecord([](csNetworkManager& n) { return n.SendCheckAttendance(); });
    EXPECT_EQ(req.m_arrPayload, Prefix().I32(2).Bytes());
    req = SendAndRecord([](csNetworkManager& n) { return n.SendRecvCumulattendance(3); });
    EXPECT_EQ(req.m_iOpcode, proto::Op(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE));
    // The index 3 and the language 2 differ on purpose in value, so swapped fields would fail the
    // comparison.
    EXPECT_EQ(req.m_arrPayload, Prefix().I32(3).I32(2).Bytes());
}

TEST_F(ShopSenderTest, CouponCodeGoesAsSixtyFourByteText) {
    auto req = SendAndRecord([](csNetworkManager& n) { return n.SendUseCouponitem("쿠폰2024"); });
    EXPECT_EQ(req.m_iOpcode, proto::Op(ZGSProtocol::ZGS_USE_COUPONITEM));
    // Six UTF-16 units take 12 bytes, and the field is still 64 bytes long.
    EXPECT_EQ(req.m_arrPayload, Prefix().Units(u"쿠폰2024", 64).Bytes());
    req = SendAndRecord([](csNetworkManager& n) { return n.SendUseCouponitem(std::string(40, 'K')); });
    EXPECT_EQ(req.m_arrPayload, Prefix().Units(std::u16string(32, u'K'), 64).Bytes());  // cut to 32
}

// No prefix: the body starts with the recipient; the text goes with its UTF-16 length.
TEST_F(ShopSenderTest, SendMailHasNoPrefix) {
    // Two slots are used, 500 three times and 12 once. The remaining three are six zero numbers,
    // the 24 zero bytes expected below.
    const auto req = SendAndRecord([](csNetworkManager& n) {
        return n.SendSendMail("파일럿", "Gift", "0123456789", 20240401, 500, 3, 12, 1, 0, 0, 0, 0, 0, 0);
    });
    EXPECT_EQ(req.m_iOpcode, proto::Op(ZGSProtocol::ZGS_SEND_MAIL));
    // Starts from an empty Golden instead of Prefix(), so a session value or user number in front
    // would shift every field and fail.
    const Golden g = Golden()
                         .Units(u"파일럿", 64)
                         .Units(u"Gift", 64)
                         .I32(10)
                         .Units(u"0123456789")
                         .I32(20240401)
                         .I32(500)
                         .I32(3)
                         .I32(12)
                         .I32(1)
                         .Zeros(24);
    EXPECT_EQ(req.m_arrPayload, g.Bytes());
    // The sum is 64 + 64 for name and title, 4 for the count, 20 for ten units of text, 4 for the
    // date and 40 for five pairs.
    EXPECT_EQ(req.m_arrPayload.size(), 196u);
}

// The form's end mark is dropped; an empty text sends a count of 0, never -1, and a text without
// the mark keeps its last character.
TEST_F(ShopSenderTest, GameQuestionDropsOnlyTheEndMark) {
    // The Korean row separates units from bytes: with the mark it is 3 units, 9 bytes in UTF-8,
    // and must go out with a count of 2.
    const struct {
        const char* text;
        std::u16string sent;
    } cases[] = {
        {"hello\u200B", u"hello"}, {"abc\u200B", u"abc"},   {"\u200B", u""}, {"", u""},
        {"no mark", u"no mark"},   {"문의\u200B", u"문의"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto req = SendAndRecord([&](csNetworkManager& n) {
            return n.SendGameQuestion("Pixel 7(phone)", "버그", "a@b.c", "2024 3 5 10", c.text);
        });
        EXPECT_EQ(req.m_iOpcode, proto::Op(ZGSProtocol::ZGS_GAME_QUESTION));
        // The field sizes are in bytes, so 128 holds 64 units and 32 holds 16. The count is taken
        // from the expected text, which ties it to the trimmed length.
        const Golden g = Prefix()
                             .Units(u"Pixel 7(phone)", 128)
                             .Units(u"버그", 32)
                             .Units(u"a@b.c", 64)
                             .Units(u"2024 3 5 10", 64)
                             .I32(static_cast<int32_t>(c.sent.size()))
                             .Units(c.sent);
        EXPECT_EQ(req.m_arrPayload, g.Bytes());
    }
}

// Starts with a request that succeeds, so the case tested is a live connection that is lost and
// cannot be replaced, not a manager that never connected.
TEST_F(ShopSenderTest, NothingIsSentWithoutAServer) {
    ASSERT_TRUE(SendAndRecord([](csNetworkManager& n) { return n.SendGetMymails(); }).m_iOpcode != 0);
    // Refusing comes before dropping; the other way round, a reconnect could get in between.
    // Waiting for zero open connections then makes sure the drop has taken effect before the next
    // send.
    server.Refuse();
    server.DropAll();
    ASSERT_TRUE(server.WaitForOpenConnections(0));
    // Called directly because SendAndRecord expects success. A different opcode from the first
    // request is used, so the empty list below can only mean that this one never arrived.
    EXPECT_FALSE(net->SendGetMyquest());
    EXPECT_FALSE(net->IsReceiving());
    EXPECT_TRUE(server.RequestsOf(proto::Op(ZGSProtocol::ZGS_GET_MYQUEST)).empty());
}

}  // namespace
