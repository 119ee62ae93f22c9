// Each striker, spaceship, spaceship-equipment, team and parts sender's frame as the fake server
// records it: opcode, prefix and fields in wire order.
#include <gtest/gtest.h>

#include <functional>

#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"

namespace {

using nettest::I32s;
using testkit::FakeServer;

using nettest::Cat;

// Compares what the fleet senders put on the wire with hand-written bytes. SetUp ties a player's
// manager to the fixture's fake server and sets the session value on both sides; Sent then runs
// one sender, waits for its reply batch and returns the payload recorded for the opcode. The table
// test puts the prefix 77, 4321 in front of each row's expected body. Opcodes are written as
// numbers and not taken from ZGSProtocol, so a changed enum value fails here. Two more tests cover
// a long request and a refused connection.
class csNetworkManagerFleetTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = 4321;
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        server.SetSession(77);
        // Set on the client as well, so the first request already carries 77 and the table needs
        // no special case for its first row.
        csRequestClientBase::SessionValue = 77;
    }

    // Sends, waits for the batch, and returns the payload the server recorded for the opcode.
    std::vector<uint8_t> Sent(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send,
                              int32_t opcode) {
        // Two rows use 0x200000BB, so the check is on an increase by one and not on the total.
        const size_t before = server.RequestsOf(opcode).size();
        if (!send(*net)) return {};
        // A timeout gives the same empty result as a failed send. The prefix alone is 8 bytes, so
        // an empty payload cannot match an expected one.
        if (!testkit::WaitUntil([&] { return !net->IsReceiving(); })) return {};
        const auto reqs = server.RequestsOf(opcode);
        if (reqs.size() != before + 1) return {};
        return reqs.back().m_arrPayload;
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

// The opcode picks the recorded request, so a sender that used another opcode comes back as an
// empty payload and fails its row.
struct FleetSender {
    const char* name;
    int32_t opcode;  // as the server knows it
    std::function<eng::Ref<csWexnet>(csNetworkManager&)> send;
    std::vector<uint8_t> body;  // after the prefix
};

TEST_F(csNetworkManagerFleetTest, EverySenderWritesItsOpcodeAndFieldsInWireOrder) {
    const std::vector<ZGS_MYITEM> items{{1300001, 5}, {1300002, 1}};
    const auto itemBytes = I32s({1300001, 5, 1300002, 1});
    // One team is 56 bytes on the wire: battleship 4, rank text 8, ship skin 4, four operators 16,
    // four parts 16 and two striker types 8. Zeros inside the arrays are sent too, which keeps 14
    // in the fourth operator place.
    ZGS_MYTEAM team;
    team.m_iBattleship = 700;
    team.m_strSkinrank = u"S";
    team.m_iShipskin = 1003;
    team.m_iOperators = {11, 12, 0, 14};
    team.m_iParts = {21, 0, 0, 0};
    team.m_iStrikertype = {2, 0};
    const auto teamBytes =
        Cat(Cat(I32s({700}), {0x53, 0, 0, 0, 0, 0, 0, 0}), I32s({1003, 11, 12, 0, 14, 21, 0, 0, 0, 2, 0}));
    // Only the counted elements of the screens' fixed arrays travel.
    std::vector<int32_t> picks(100, 0);
    // The other 98 elements stay 0 and must not appear; the rows with a material count of 2 prove
    // that by their exact length.
    picks[0] = 901;
    picks[1] = 902;

    // Capturing lambdas refer to items, picks and team, which outlive the table. Byte vectors let
    // a body mix widths: the team row is 01 00 00 00 for the count, 02 for the index, then the
    // team.
    const std::vector<FleetSender> cases = {
        {"LOCK_MYSTRIKER", 0x20000177, [](csNetworkManager& n) { return n.SendLockMystriker(9001, 1); },
         I32s({9001, 1})},
        {"RANKUP_MYSTRIKER", 0x2000017A,
         [](csNetworkManager& n) { return n.SendRankupMystriker(9001, u"B+"); },
         Cat(I32s({9001}), {0x42, 0, 0x2B, 0, 0, 0, 0, 0})},
        {"EXPUP_MYSTRIKER", 0x2000017D,
         [&](csNetworkManager& n) { return n.SendExpupMystriker(9001, 2, picks, 2, items); },
         Cat(I32s({9001, 2, 901, 902, 2}), itemBytes)},
        {"STRIKER_AWAKEN", 0x20000180,
         [&](csNetworkManager& n) { return n.SendStrikerAwaken(9001, 3, 2, picks); },
         I32s({9001, 3, 2, 901, 902})},
        {"MENTALUP_MYSTRIKER", 0x20000183,
         [&](csNetworkManager& n) { return n.SendMentalupMystriker(9001, 2, items); },
         Cat(I32s({9001, 2}), itemBytes)},
        {"SPACESHIP_LEVELUP", 0x20000060, [](csNetworkManager& n) { return n.SendSpaceshipLevelup(700, 1); },
         I32s({700, 1})},
        {"SPACESHIP_RANKUP", 0x20000063, [](csNetworkManager& n) { return n.SendSpaceshipRankup(700, u"S"); },
         Cat(I32s({700}), {0x53, 0, 0, 0, 0, 0, 0, 0})},
        {"BUY_SPACESHIP", 0x200000EF, [](csNetworkManager& n) { return n.SendBuySpaceship(1003); },
         I32s({1003})},
        {"REFUND_SPACESHIP", 0x200001C1, [](csNetworkManager& n) { return n.SendRefundSpaceship(700); },
         I32s({700})},
        {"RECV_MILESTONESKIN", 0x200001A1, [](csNetworkManager& n) { return n.SendRecvMilestoneskin(4); },
         I32s({4})},
        // The screens pass equipment, slot, spaceship; the wire carries spaceship, slot, equipment.
        {"EQUIP_SPACESHIPEQUIP", 0x200000BB,
         [](csNetworkManager& n) { return n.SendEquipSpaceshipequip(5, 2, 9); }, I32s({9, 2, 5})},
        {"EQUIP_SPACESHIPEQUIP empties a slot", 0x200000BB,
         [](csNetworkManager& n) { return n.SendEquipSpaceshipequip(0, 1, 9); }, I32s({9, 1, 0})},
        {"LEVELUP_SPACESHIPEQUIP", 0x200000BE,
         [](csNetworkManager& n) {
             // With no materials the zero count is still expected, followed directly by the item
             // count 1.
             return n.SendLevelupSpaceshipequip(55, 0, {}, 1, {{102003, 5}});
         },
         I32s({55, 0, 1, 102003, 5})},
        {"LOCK_SPACESHIPEQUIP", 0x2000015B,
         [](csNetworkManager& n) { return n.SendLockSpaceshipequip(55, 0); }, I32s({55, 0})},
        {"DROP_SPACESHIPEQUIPS", 0x2000015E,
         [](csNetworkManager& n) {
             return n.SendDropSpaceshipequips(2, {55, 56});
         },
         I32s({2, 55, 56})},
        {"CHANGE_MYTEAMS", 0x2000002C,
         [&](csNetworkManager& n) { return n.SendChangeMyteams(1, {2}, {team}); },
         Cat(Cat(I32s({1}), {0x02}), teamBytes)},
        {"DROP_PARTS", 0x2000003F, [](csNetworkManager& n) { return n.SendDropParts(1, {88}); },
         I32s({1, 88})},
        {"LOCK_PARTS", 0x20000042, [](csNetworkManager& n) { return n.SendLockParts(88, 1); }, I32s({88, 1})},
        {"REROLL_PARTS", 0x20000045,
         [](csNetworkManager& n) {
             return n.SendRerollParts(88, {0, 1, 0, 0, 1});
         },
         Cat(I32s({88}), {0, 1, 0, 0, 1})},
        {"TIERUP_PARTS", 0x200001CA,
         [](csNetworkManager& n) {
             return n.SendTierupParts(88, 2, {90, 91});
         },
         I32s({88, 2, 90, 91})},
    };
    for (const FleetSender& c : cases) {
        SCOPED_TRACE(c.name);
        const auto payload = Sent(c.send, c.opcode);
        // EXPECT lets the loop go on after a mismatch, so one run reports each failing row by
        // name.
        EXPECT_EQ(payload, Cat(I32s({77, 4321}), c.body));
    }
}

// Four thousand materials make a request of about 16 KiB: it travels whole.
TEST_F(csNetworkManagerFleetTest, LevelupWithMoreMaterialsThanEightKilobytesHoldIsSentWhole) {
    std::vector<int32_t> materials(4000);
    // Rising values tie each position to its content; the last is 10000 + 3999 = 13999.
    for (int32_t i = 0; i < 4000; ++i) materials[static_cast<size_t>(i)] = 10000 + i;
    const std::vector<ZGS_MYITEM> items(6, ZGS_MYITEM{102001, 2});
    const auto payload =
        Sent([&](csNetworkManager& n) { return n.SendLevelupSpaceshipequip(55, 4000, materials, 6, items); },
             0x200000BE);
    // Session, user, equipment and the two counts take 20 bytes, the materials 16000 and six
    // stacks 48, 16068 in all. The reads below need this length, hence ASSERT.
    ASSERT_EQ(payload.size(), 20u + 4u * 4000u + 6u * 8u);
    EXPECT_EQ(proto::ReadI32(payload, 12), 4000);
    EXPECT_EQ(proto::ReadI32(payload, 16 + 4 * 3999), 13999);
    // The item count follows the last material, at offset 16 + 16000 = 16016.
    EXPECT_EQ(proto::ReadI32(payload, 16 + 4 * 4000), 6);
    // The final integer is the count in the last stack, so the end of the list arrived as well.
    EXPECT_EQ(proto::ReadI32(payload, payload.size() - 4), 2);
}

// Requests is not limited to one opcode, so a frame sent under an unexpected one would show here
// too.
TEST_F(csNetworkManagerFleetTest, NothingIsSentWithoutAServer) {
    server.Refuse();
    EXPECT_FALSE(net->SendLockParts(88, 1));
    EXPECT_FALSE(net->SendChangeMyteams(1, {0}, {ZGS_MYTEAM{}}));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
