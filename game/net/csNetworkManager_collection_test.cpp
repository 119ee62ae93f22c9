// Each collection sender's frame as the fake server records it: opcode, prefix and fields in
// wire order.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"

namespace {

using nettest::I32s;
using testkit::FakeServer;

using nettest::Cat;

// Checks collection senders byte by byte against a fake server owned by the fixture. SetUp points
// the manager's static host and port at that server, Sent runs one sender and fetches the payload
// recorded for its opcode, and the table test compares it with two prefix integers plus the row's
// expected body. Expected bytes come from I32s, Cat and F32s, which splits a float's bit pattern
// lowest byte first, so -1.5f gives 00 00 C0 BF. The remaining tests cover a long request, a send
// without a reply thread and a refusing server.
std::vector<uint8_t> F32s(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float f : values) {
        const auto u = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return out;
}

// gtest builds a new fixture for each test, while host and port are statics, so SetUp has to write
// them again before a test sends.
class csNetworkManagerCollectionTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = 4321;
        // Borrowed: the player component holds the manager, so net must not be used after um is
        // gone.
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        // Differs from the 0 the client starts with, so the prefix shows whether the value of a
        // finished batch was taken over.
        server.SetSession(77);
    }

    // Sends, waits for the batch, and returns the payload the server recorded for the opcode.
    std::vector<uint8_t> Sent(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send,
                              int32_t opcode) {
        // Two rows of the table share ZGS_EQUIP_OPERATOREQUIP, so the count is taken before the
        // send and only the growth is judged.
        const size_t before = server.RequestsOf(opcode).size();
        // Each failure yields an empty vector. An expected payload holds at least the 8 prefix
        // bytes, so the caller's comparison or size check then fails.
        if (!send(*net)) return {};
        if (!testkit::WaitUntil([&] { return !net->IsReceiving(); })) return {};
        const auto reqs = server.RequestsOf(opcode);
        // Exactly one new record is accepted: a request sent twice fails just like one that was
        // lost.
        if (reqs.size() != before + 1) return {};
        return reqs.back().m_arrPayload;
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

// One row of the table. The opcode selects the server's records, while name only labels a failure,
// so two rows can use one opcode.
struct CollectionSender {
    const char* name;
    ZGSProtocol opcode;
    std::function<eng::Ref<csWexnet>(csNetworkManager&)> send;
    std::vector<uint8_t> body;  // after the prefix
};

// The three reordering senders take the screen's order and write the wire order.
TEST_F(csNetworkManagerCollectionTest, EverySenderWritesItsFieldsInWireOrder) {
    using Z = ZGSProtocol;
    ZGS_LOBBYOPERATOR placed;
    placed.m_iMyoperator = 501;
    placed.m_iSkinselect = 3;
    placed.m_iSpareA = 9;
    placed.m_fScale = -1.5f;
    const std::array<ZGS_LOBBYOPERATOR, 4> slots{placed, {}, {}, {}};
    // One slot is six integers and four floats, 24 + 16 = 40 bytes, and the three default slots
    // add 3 * 40 = 120 zero bytes. m_fScale is the third float.
    const auto slotBytes =
        Cat(Cat(I32s({501, 3, 9, 0, 0, 0}), F32s({0.0f, 0.0f, -1.5f, 0.0f})), std::vector<uint8_t>(120, 0));
    const std::vector<ZGS_MYITEM> items{{104001, 5}, {104002, 1}};
    const auto itemBytes = I32s({104001, 5, 104002, 1});

    // Lambdas that use items or slots capture them by reference, which holds because the table
    // lives in the same function. The last argument of SendSetSeniorOperator is not a field, so
    // its body has three integers. Rank text fills 8 bytes, two per UTF-16 unit, padded with
    // zeros: SS is 53 00 53 00 and four zeros.
    const std::vector<CollectionSender> cases = {
        {"OPERATOR_LEVELUP", Z::ZGS_OPERATOR_LEVELUP, [](auto& n) { return n.SendOperatorLevelup(501, 1); },
         I32s({501, 1})},
        {"OPERATOR_RANKUP", Z::ZGS_OPERATOR_RANKUP, [](auto& n) { return n.SendOperatorRankup(501, u"SS"); },
         Cat(I32s({501}), {0x53, 0, 0x53, 0, 0, 0, 0, 0})},
        {"OPERATOR_AWAKEN", Z::ZGS_OPERATOR_AWAKEN, [](auto& n) { return n.SendOperatorAwaken(501, 2); },
         I32s({501, 2})},
        {"BUY_OPERATOR", Z::ZGS_BUY_OPERATOR, [](auto& n) { return n.SendBuyOperator(23); }, I32s({23})},
        {"REFUND_OPERATOR", Z::ZGS_REFUND_OPERATOR, [](auto& n) { return n.SendRefundOperator(501); },
         I32s({501})},
        {"USE_OPERATOR_ITEM", Z::ZGS_USE_OPERATOR_ITEM,
         [&](auto& n) { return n.SendUseOperatorItem(501, 2, items); }, Cat(I32s({501, 2}), itemBytes)},
        {"SET_SENIOR_OPERATOR", Z::ZGS_SET_SENIOR_OPERATOR,
         [](auto& n) { return n.SendSetSeniorOperator(501, 1, 19002, 1); }, I32s({501, 1, 19002})},
        {"EXCHANGE_PUBLICESSENCE", Z::ZGS_EXCHANGE_PUBLICESSENCE,
         [](auto& n) { return n.SendExchangePublicessence(3, 300023); }, I32s({3, 300023})},
        {"CHANGE_ESSENCECHIP", Z::ZGS_CHANGE_ESSENCECHIP,
         [&](auto& n) { return n.SendChangeEssencechip(300023, 2, items); },
         Cat(I32s({300023, 2}), itemBytes)},
        {"CHANGE_ESSENCECHIP_PUBLIC", Z::ZGS_CHANGE_ESSENCECHIP_PUBLIC,
         [&](auto& n) { return n.SendChangeEssencechipPublic(2, items); }, Cat(I32s({2}), itemBytes)},
        {"RESEARCH_LEVELUP", Z::ZGS_RESEARCH_LEVELUP, [](auto& n) { return n.SendResearchLevelup(); }, {}},
        {"RESEARCH_LEVELUP_TARGET", Z::ZGS_RESEARCH_LEVELUP_TARGET,
         [](auto& n) { return n.SendResearchLevelupTarget(4, 2); }, I32s({4, 2})},
        {"EQUIP_OPERATOREQUIP", Z::ZGS_EQUIP_OPERATOREQUIP,
         [](auto& n) { return n.SendEquipOperatorequip(5, 9); }, I32s({9, 5})},
        {"EQUIP_OPERATOREQUIP take off", Z::ZGS_EQUIP_OPERATOREQUIP,
         [](auto& n) { return n.SendEquipOperatorequip(0, 9); }, I32s({9, 0})},
        {"LEVELUP_OPERATOREQUIP", Z::ZGS_LEVELUP_OPERATOREQUIP,
         [&](auto& n) {
             return n.SendLevelupOperatorequip(77, 2, {80, 81}, 1, items);
         },
         Cat(I32s({77, 2, 80, 81, 1}), I32s({104001, 5}))},  // only the first chip stack counted
        {"LOCK_OPERATOREQUIP", Z::ZGS_LOCK_OPERATOREQUIP,
         [](auto& n) { return n.SendLockOperatorequip(77, 1); }, I32s({77, 1})},
        {"DROP_OPERATOREQUIPS", Z::ZGS_DROP_OPERATOREQUIPS,
         [](auto& n) { return n.SendDropOperatorequips(1, {77}); }, I32s({1, 77})},
        {"ENTER_HEALINGROOM", Z::ZGS_ENTER_HEALINGROOM, [](auto& n) { return n.SendEnterHealingroom(); }, {}},
        {"HEALING_SET_OPERATORS", Z::ZGS_HEALING_SET_OPERATORS,
         [](auto& n) {
             return n.SendHealingSetOperators(2, {501, 502});
         },
         I32s({2, 501, 502})},
        {"HEALING_OUT_OPERATOR", Z::ZGS_HEALING_OUT_OPERATOR,
         [](auto& n) { return n.SendHealingOutOperator(2, 9); }, I32s({9, 2})},
        {"HEALING_UNLOCKINDEX", Z::ZGS_HEALING_UNLOCKINDEX,
         [](auto& n) { return n.SendHealingUnlockindex(4); }, I32s({4})},
        {"GET_MYRELATIONSHIPS", Z::ZGS_GET_MYRELATIONSHIPS,
         [](auto& n) { return n.SendGetMyrelationships(1); }, I32s({1})},
        {"RELATIONSHIP_COMPLETE", Z::ZGS_RELATIONSHIP_COMPLETE,
         [](auto& n) { return n.SendRelationshipComplete(3007, 0); }, I32s({3007, 0})},
        {"CHANGE_LOBBYOPERATOREDIT", Z::ZGS_CHANGE_LOBBYOPERATOREDIT,
         [&](auto& n) { return n.SendChangeLobbyoperatoredit(40, 2, slots); }, Cat(I32s({40, 2}), slotBytes)},
        {"DELETE_LOBBYOPERATOREDIT", Z::ZGS_DELETE_LOBBYOPERATOREDIT,
         [](auto& n) { return n.SendDeleteLobbyoperatoredit(40); }, I32s({40})},
        {"SELECT_LOBBYOPERATOREDIT", Z::ZGS_SELECT_LOBBYOPERATOREDIT,
         [](auto& n) { return n.SendSelectLobbyoperatoredit(0); }, I32s({0})},
    };
    // Tied to position and not to a sender, so rows can be reordered without touching the expected
    // prefixes.
    bool first = true;
    for (const CollectionSender& c : cases) {
        SCOPED_TRACE(c.name);
        const auto payload = Sent(c.send, proto::Op(c.opcode));
        // The prefix: the session value of the last batch end (0 before the first), the user.
        EXPECT_EQ(payload, Cat(I32s({first ? 0 : 77, 4321}), c.body));
        first = false;
    }
    EXPECT_EQ(server.Accepted(), 1);  // one connection for all of them
}

// 4000 material pieces make a request of 16 100 bytes: sent whole, not cut at 8 KiB.
TEST_F(csNetworkManagerCollectionTest, LongEquipmentLevelupIsSentWhole) {
    std::vector<int32_t> materials(4000);
    // Consecutive values make a lost or shifted block visible at the last element, 200000 + 3999 =
    // 203999.
    for (int32_t i = 0; i < 4000; ++i) materials[static_cast<size_t>(i)] = 200000 + i;
    const std::vector<ZGS_MYITEM> chips(10, ZGS_MYITEM{103006, 2});
    const auto payload =
        Sent([&](auto& n) { return n.SendLevelupOperatorequip(77, 4000, materials, 10, chips); },
             proto::Op(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP));
    // Session, user, equipment 77 and the two counts take 20 bytes, the pieces 16000 and ten
    // stacks of 8 bytes 80. ASSERT ends the test on a wrong size, because the offsets below rely
    // on it.
    ASSERT_EQ(payload.size(), 20u + 4u * 4000u + 80u);
    EXPECT_EQ(proto::ReadI32(payload, 12), 4000);
    // The pieces start after four integers, at 16, so the last one begins at 16 + 15996 = 16012
    // and the chip count follows at 16016.
    EXPECT_EQ(proto::ReadI32(payload, 16 + 4 * 3999), 203999);
    EXPECT_EQ(proto::ReadI32(payload, 16 + 4 * 4000), 10);
    // Eight bytes from the end is the item index of the last chip stack; its count fills the final
    // four.
    EXPECT_EQ(proto::ReadI32(payload, payload.size() - 8), 103006);
}

// Thread flag 0: the lead-operator request goes out with the same three fields, but no reply
// thread starts and the connection is returned at once.
TEST_F(csNetworkManagerCollectionTest, SeniorOperatorWithoutThreadStillSendsThreeFields) {
    server.Hold();  // the batch must not be what ends the wait
    // The 0 after 501 is a field and is sent, while the final 0 is the thread flag and is not.
    auto conn = net->SendSetSeniorOperator(501, 0, 7, 0);
    ASSERT_TRUE(conn);
    EXPECT_FALSE(net->IsReceiving());
    // Without a reply thread IsReceiving says nothing about progress, so the test waits for the
    // server's record instead of using Sent.
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto req = server.RequestsOf(proto::Op(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR));
    ASSERT_EQ(req.size(), 1u);
    // The session is 0 because no batch has ended in this test.
    EXPECT_EQ(req[0].m_arrPayload, I32s({0, 4321, 501, 0, 7}));
    server.Release();
}

// With connections refused, the sender returns an empty reference, starts no receiving and leaves
// no record on the server.
TEST_F(csNetworkManagerCollectionTest, NoServerMeansNothingSent) {
    server.Refuse();
    EXPECT_FALSE(net->SendEnterHealingroom());
    EXPECT_FALSE(net->IsReceiving());
    EXPECT_TRUE(server.RequestsOf(proto::Op(ZGSProtocol::ZGS_ENTER_HEALINGROOM)).empty());
}

}  // namespace
