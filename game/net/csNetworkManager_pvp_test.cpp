// Each arena, ranking, arena-store, abyss and decoy sender's frame as the server receives it:
// the opcode, the request prefix and the fields in wire order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOwned.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"

namespace {

using testkit::FakeServer;

// Little-endian bytes written by hand.
struct B {
    std::vector<uint8_t> b;
    // The cast to unsigned keeps the two's complement bits, so -2 becomes FE FF FF FF.
    B& I32(int32_t v) { return LE(static_cast<uint32_t>(v), 4); }
    B& I64(int64_t v) { return LE(static_cast<uint64_t>(v), 8); }
    // Copies the float's bits instead of converting its value: 6.5f is 0x40D00000 and is appended
    // as 00 00 D0 40.
    B& F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return LE(u, 4);
    }
    B& U8(uint8_t v) { return LE(v, 1); }
    // width counts bytes, not characters, and each character takes two. u"S" with width 8 gives 53
    // 00 and six zero bytes. The resize also cuts a text that is longer than the field, and a text
    // that fills it exactly gets no terminator.
    B& Text(const std::u16string& s, size_t width) {
        const size_t start = b.size();
        for (char16_t c : s) LE(c, 2);
        b.resize(start + width, 0);
        return *this;
    }

private:
    // Appends the n lowest bytes of v, lowest first. n is at most 8, so the shift stays at 56 or
    // below, within the 64-bit value.
    B& LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

constexpr int32_t kPvpSession = 55;
constexpr int32_t kPvpUser = 4321;

// The chain returns a reference to a temporary, and returning B by value copies it before the
// temporary dies. Returning B& here would dangle.
B Prefix() { return B().I32(kPvpSession).I32(kPvpUser); }

// Zeros sit at different places in each array, so a writer that skips empty slots or closes gaps
// is caught. Team(10) has operators 12, 0, 0, 13, parts 0, 14, 0, 0 and striker types 15, 0.
ZGS_MYTEAM Team(int32_t seed) {
    ZGS_MYTEAM t;
    t.m_iBattleship = seed;
    t.m_strSkinrank = std::u16string(u"S");
    t.m_iShipskin = seed + 1;
    t.m_iOperators = {seed + 2, 0, 0, seed + 3};
    t.m_iParts = {0, seed + 4, 0, 0};
    t.m_iStrikertype = {seed + 5, 0};
    return t;
}

// Writes one team in wire order, 56 bytes: two int32 values around the 8-byte rank, then four
// operators, four parts and two striker types. It returns g so that calls can be nested to append
// several teams.
B& TeamBytes(B& g, const ZGS_MYTEAM& t) {
    g.I32(t.m_iBattleship).Text(t.m_strSkinrank, 8).I32(t.m_iShipskin);
    for (int32_t v : t.m_iOperators) g.I32(v);
    for (int32_t v : t.m_iParts) g.I32(v);
    for (int32_t v : t.m_iStrikertype) g.I32(v);
    return g;
}

class csNetworkManagerPvpTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = kPvpUser;
        net = um->m_NetworkManager.get();
        // Host and port are static and shared by all tests, while each test has a new server, so
        // they are set again every time.
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        server.SetSession(kPvpSession);
        csRequestClientBase::SessionValue = kPvpSession;  // as after an earlier batch
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

TEST_F(csNetworkManagerPvpTest, EachSenderWritesItsFrame) {
    using Z = ZGSProtocol;
    // The seeds are far enough apart that the two teams share no nonzero number: one uses 10 to
    // 15, the other 30 to 35.
    const ZGS_MYTEAM t1 = Team(10), t3 = Team(30);
    struct Case {
        const char* name;
        // The manager is passed in as a parameter, so most lambdas in the table need no capture.
        std::function<eng::Ref<csWexnet>(csNetworkManager&)> send;
        Z opcode;
        std::vector<uint8_t> payload;
    };
    B pvp1 = Prefix();
    TeamBytes(pvp1, t1);
    // Must be a copy, not a reference, since the chain ends in a reference to a temporary. The
    // bytes 1 and 3 are the team indexes, one byte each.
    B pvp3 = Prefix().I32(2).U8(1).U8(3);
    TeamBytes(TeamBytes(pvp3, t1), t3);
    const std::vector<Case> cases = {
        {"placement", [](csNetworkManager& n) { return n.SendPlacementDecoy(77, 4, 0, {}, 9999); },
         Z::ZGS_PLACEMENT_DECOY, Prefix().I32(77).I32(4).I32(0).I32(9999).b},
        {"placement with fuels",
         [](csNetworkManager& n) {
             return n.SendPlacementDecoy(77, 4, 2, {{700, 3}, {701, 1}}, 9999);
         },
         Z::ZGS_PLACEMENT_DECOY, Prefix().I32(77).I32(4).I32(2).I32(700).I32(3).I32(701).I32(1).I32(9999).b},
        {"withdraw", [](csNetworkManager& n) { return n.SendWithdrawDecoy(22, 44); }, Z::ZGS_WITHDRAW_DECOY,
         Prefix().I32(22).I32(44).b},
        // The decoy key goes last.
        {"decoy start", [](csNetworkManager& n) { return n.SendDecoyStart(11, 22, 3, 44); },
         Z::ZGS_DECOY_START, Prefix().I32(22).I32(3).I32(44).I32(11).b},
        // The decoy key goes behind the decoy-hero flag.
        {"decoy wave end",
         [](csNetworkManager& n) { return n.SendCompleteDecoywave(11, 5, u"wave10203", 1, 0, 77, 1); },
         Z::ZGS_COMPLETE_DECOYWAVE,
         Prefix().I32(5).Text(u"wave10203", 32).I32(1).I32(0).I32(11).I32(77).I32(1).b},
        {"user teams", [](csNetworkManager& n) { return n.SendGetPvpuserteam(1); }, Z::ZGS_GET_PVPUSERTEAM,
         Prefix().I32(1).b},
        {"solo team",
         [&](csNetworkManager& n) {
             // Two teams are passed, but pvp1 holds only t1: the second must not reach the wire.
             return n.SendChangePvpteam1({t1, t3});
         },
         Z::ZGS_CHANGE_PVPTEAM1, pvp1.b},
        {"3on3 teams",
         [&](csNetworkManager& n) {
             return n.SendChangePvpteam3(2, {1, 3}, {t1, t3});
         },
         Z::ZGS_CHANGE_PVPTEAM3, pvp3.b},
        {"infos", [](csNetworkManager& n) { return n.SendGetPvpinfos(); }, Z::ZGS_GET_PVPINFOS, Prefix().b},
        {"reset enemies", [](csNetworkManager& n) { return n.SendResetPvpenemyies(); },
         Z::ZGS_RESET_PVPENEMYIES, Prefix().b},
        {"solo start", [](csNetworkManager& n) { return n.SendPvpsoloStart(501); }, Z::ZGS_PVPSOLO_START,
         Prefix().I32(501).b},
        {"solo end",
         [](csNetworkManager& n) {
             return n.SendPvpsoloEnd(1200, 501, 0, {4, 5, 6.5f}, 88);
         },
         Z::ZGS_PVPSOLO_END, Prefix().I32(1200).I32(501).I32(0).F32(4).F32(5).F32(6.5f).I32(88).b},
        {"3on3 start", [](csNetworkManager& n) { return n.SendPvp3on3Start(1); }, Z::ZGS_PVP3ON3_START,
         Prefix().I32(1).b},
        {"3on3 end",
         [](csNetworkManager& n) {
             // Nine different floats in three groups show that the triples keep their order, and
             // the -2 that a negative value passes unchanged.
             return n.SendPvp3on3End(3000, 8080, -2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9.5f}, 777);
         },
         Z::ZGS_PVP3ON3_END,
         Prefix()
             .I32(3000)
             .I32(8080)
             .I32(-2)
             .F32(1)
             .F32(2)
             .F32(3)
             .F32(4)
             .F32(5)
             .F32(6)
             .F32(7)
             .F32(8)
             .F32(9.5f)
             .I32(777)
             .b},
        {"store items", [](csNetworkManager& n) { return n.SendGetPvpstoreitems(); },
         Z::ZGS_GET_PVPSTOREITEMS, Prefix().b},
        {"store buy", [](csNetworkManager& n) { return n.SendBuyPvpstoreitem(7); }, Z::ZGS_BUY_PVPSTOREITEM,
         Prefix().I32(7).b},
        {"pvp ranking", [](csNetworkManager& n) { return n.SendGetPvpranking(4); }, Z::ZGS_GET_PVPRANKING,
         Prefix().I32(4).I32(0).b},
        {"abyss data", [](csNetworkManager& n) { return n.SendGetAbyssdata(); }, Z::ZGS_GET_ABYSSDATA,
         Prefix().b},
        {"abyss ranking", [](csNetworkManager& n) { return n.SendGetAbyssranking(); },
         Z::ZGS_GET_ABYSSRANKING, Prefix().b},
        {"abyss start", [](csNetworkManager& n) { return n.SendAbyssStart(); }, Z::ZGS_ABYSS_START,
         Prefix().b},
        // The float damage travels as int32 with its fraction dropped.
        {"abyss wave end",
         [](csNetworkManager& n) {
             // 123456789012 does not fit in 32 bits, so a score cut to an int32 would fail here.
             return n.SendCompleteAbysswave(1, 55, 7, 123456789012, 99.5f, 1, 3, 2, {{3, 4}, {5, 6}}, 1);
         },
         Z::ZGS_COMPLETE_ABYSSWAVE,
         Prefix()
             .I32(1)
             .I32(55)
             .I32(7)
             .I64(123456789012)
             .I32(99)
             .I32(1)
             .I32(3)
             .I32(2)
             .I32(3)
             .I32(4)
             .I32(5)
             .I32(6)
             .I32(1)
             .b},
        {"abyss wave end, NaN damage",
         [](csNetworkManager& n) {
             // NaN has no integer value; the frame must carry 0 for it. The empty list with count
             // 0 puts wavevalue directly behind the count.
             return n.SendCompleteAbysswave(0, 55, 7, 0, std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, {},
                                            0);
         },
         Z::ZGS_COMPLETE_ABYSSWAVE,
         Prefix().I32(0).I32(55).I32(7).I64(0).I32(0).I32(0).I32(0).I32(0).I32(0).b},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        // ASSERT rather than EXPECT: after a failed send the running count would no longer match
        // the server's list, and the later cases would compare the wrong frames.
        ASSERT_TRUE(c.send(*net)) << c.name;
        // Letting the reply batch finish first means one request at a time, which is why back()
        // below is the request of this case.
        ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); })) << c.name;
        ++sent;
        ASSERT_TRUE(server.WaitForRequests(sent)) << c.name;
        const auto req = server.Requests().back();
        EXPECT_EQ(req.m_iOpcode, proto::Op(c.opcode)) << c.name;
        EXPECT_EQ(req.m_arrPayload, c.payload) << c.name;
        EXPECT_TRUE(net->IsBatchComplete()) << c.name;  // every sender waits for its reply batch
    }
}

// Without a server nothing is sent and none comes back, for the retrying and the single-attempt
// senders alike.
TEST_F(csNetworkManagerPvpTest, NoConnectionSendsNothing) {
    // Has to come before the sends. The three calls cover both senders that pass SendForm::S and
    // one that uses the default form, and each must return an empty ref.
    server.Refuse();
    EXPECT_FALSE(net->SendDecoyStart(11, 22, 0, 44));
    EXPECT_FALSE(net->SendCompleteDecoywave(11, 5, u"wave1", 1, 1, 77, 0));
    EXPECT_FALSE(net->SendGetPvpinfos());
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
