/*
 * Sends mission, explore and invasion requests through a csNetworkManager to a FakeServer and
 * compares each recorded opcode and payload with bytes built by hand. The fixture points the
 * manager's static host, port and session value at that server, the tests fill a table of cases,
 * and Expect works through the table one request at a time. The two tests differ in what follows a
 * send: in the first a reply batch is received and has to finish before the next case, in the
 * second the manager must not be receiving once the table is done.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMission.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"
#include "testkit/ZgsMissionBytes.h"

namespace {

using testkit::FakeServer;
using zgsmtest::Golden;
using zgsmtest::Item;

// The two prefix numbers differ, so a frame that carries them in the wrong order fails the
// comparison.
constexpr int32_t kUser = 4321;
constexpr int32_t kSession = 9;

// googletest builds the fixture anew for each test, so each test has its own server. The host,
// port and session value are static and keep what the last test left, which is why SetUp assigns
// them every time.
class MissionSenders : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = kUser;
        // Borrowed pointer: the player component holds the manager, so net must not be used after
        // um is gone.
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        csRequestClientBase::SessionValue = kSession;
        server.SetSession(kSession);
    }

    struct Case {
        const char* name;
        std::function<eng::Ref<csWexnet>()> send;
        ZGSProtocol opcode;
        Golden body;         // after the prefix
        // False leaves the whole payload to body, which must then contain the session value and
        // user number itself. Being the last member and having a default, it can be left out of an
        // entry.
        bool prefix = true;  // session value and user number first
    };

    // Sends each case, then checks the frame the server recorded.
    void Expect(const std::vector<Case>& cases, bool replyThread) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (!replyThread) {
                FakeServer::Batch silent;
                silent.end = false;
                // The script has to be in place before the send, because the server may get the
                // request at once.
                server.ScriptAlways(proto::Op(c.opcode), silent);
            }
            // The server's list grows over all cases, so its old size is the index of the request
            // this case adds: the third case waits for 3 requests and reads entry 2.
            const size_t before = server.Requests().size();
            // A failed ASSERT returns from Expect only. The remaining cases are skipped, but the
            // calling test goes on after the call.
            ASSERT_TRUE(c.send());
            ASSERT_TRUE(server.WaitForRequests(before + 1));
            if (replyThread) {
                // The reply may be complete before this line runs, so a finished batch passes as
                // well as one in progress.
                EXPECT_TRUE(net->IsReceiving() || net->IsBatchComplete());
                // Keeps the next case from sending while this batch is still being received.
                ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
            }
            const auto r = server.Requests()[before];
            EXPECT_EQ(r.m_iOpcode, proto::Op(c.opcode));
            Golden g;
            // The expected payload starts with 9 and 4321 and the body is appended. For a request
            // with an empty body, such as GET_MYEXPLORE, these two numbers are all of it.
            if (c.prefix) g.I32(kSession).I32(kUser);
            std::vector<uint8_t> want = g.Bytes();
            want.insert(want.end(), c.body.Bytes().begin(), c.body.Bytes().end());
            EXPECT_EQ(r.m_arrPayload, want);
        }
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

// The nonzero values all differ, so a swapped or skipped field shows up in the bytes.
ZGS_MYTEAM Team() {
    ZGS_MYTEAM t;
    t.m_iBattleship = 501;
    t.m_strSkinrank = u"S";
    t.m_iShipskin = 1003;
    t.m_iOperators = {11, 12, 13, 14};
    t.m_iParts = {21, 22, 0, 0};
    t.m_iStrikertype = {3, 4};
    return t;
}

TEST_F(MissionSenders, FramesOfTheSendersWithAReplyThread) {
    Golden start;
    start.I32(101)
        .I32(0)
        .I32(501)
        .Units(u"S", 8)
        .I32(1003)
        .I32(11)
        .I32(12)
        .I32(13)
        .I32(14)
        .I32(21)
        .I32(22)
        .I32(0)
        .I32(0);
    // The first two zeros stand where the striker types follow the parts; the mission start frame
    // expects 0, 0 although Team() sets 3 and 4. The 3 and the 1, 0, 1 after them are the last two
    // arguments of the call.
    start.I32(0).I32(0).I32(3).I32(1).I32(0).I32(1);
    Golden wave;
    // The -3.7f passed to the sender is expected as the integer -3: the fraction is dropped toward
    // zero, not rounded to -4.
    wave.I32(101).Units(u"wave1", 32).I32(5).I32(8888).I32(-3).I32(1).I32(2).I32(3).I32(0).I32(40).I32(3);
    // Bodies do not always mirror the arguments: DEBRIWAR_START takes a number but has an empty
    // body, and DEBRIWAR_END ends in a 0 that the call does not pass.
    const std::vector<Case> cases = {
        {"MISSION_START",
         [&] {
             return net->SendMissionStart(101, 0, {Team()}, 3, {1, 0, 1});
         },
         ZGSProtocol::ZGS_MISSION_START, start},
        {"COMPLETE_WAVE",
         [&] { return net->SendCompleteWave(101, u"wave1", 5, 8888, -3.7f, 1, 2, 3, 0, 40, 3); },
         ZGSProtocol::ZGS_COMPLETE_WAVE, wave},
        {"WAVE_RESTART", [&] { return net->SendWaveRestart(0, u""); }, ZGSProtocol::ZGS_WAVE_RESTART,
         Golden().I32(0).Zeros(32)},
        {"SWEEP_MISSION", [&] { return net->SendSweepMission(77, 10); }, ZGSProtocol::ZGS_SWEEP_MISSION,
         Golden().I32(77).I32(10)},
        {"GET_MYPAIDMISSIONS", [&] { return net->SendGetMypaidmissions(); },
         ZGSProtocol::ZGS_GET_MYPAIDMISSIONS, Golden()},
        {"MYPAIDMISSIONS_COMPLETE", [&] { return net->SendMypaidmissionsComplete(5005); },
         ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE, Golden().I32(5005)},
        {"USE_FLEETENERGYITEM",
         [&] {
             // Two items are passed with a count of 1, and the frame holds the first item only:
             // the count decides, not the list's size.
             return net->SendUseFleetenergyitem(1, {Item(1200001, 2), Item(9, 9)}, 0);
         },
         ZGSProtocol::ZGS_USE_FLEETENERGYITEM, Golden().I32(1).I32(1200001).I32(2).I32(0)},
        {"MISSION_CONTINUE", [&] { return net->SendMissionContinue(101, 1); },
         ZGSProtocol::ZGS_MISSION_CONTINUE, Golden().I32(101).I32(1)},
        {"ADVER_MISSIONREWARD", [&] { return net->SendAdverMissionreward(9001, 3); },
         ZGSProtocol::ZGS_ADVER_MISSIONREWARD, Golden().I32(9001).I32(3)},
        {"MOIWAR_START", [&] { return net->SendMoiwarStart(30); }, ZGSProtocol::ZGS_MOIWAR_START,
         Golden().I32(30)},
        {"COMPLETE_MOIWAR", [&] { return net->SendCompleteMoiwar(30, 777); },
         ZGSProtocol::ZGS_COMPLETE_MOIWAR, Golden().I32(30).I32(777)},
        {"DEBRIWAR_START", [&] { return net->SendDebriwarStart(12345); }, ZGSProtocol::ZGS_DEBRIWAR_START,
         Golden()},
        {"DEBRIWAR_END", [&] { return net->SendDebriwarEnd(4001, 2, 0x0000000500000006LL, 70, 9, 1, 3); },
         ZGSProtocol::ZGS_DEBRIWAR_END,
         Golden().I32(4001).I32(2).I64(0x0000000500000006LL).I32(70).I32(9).I32(1).I32(3).I32(0)},
        {"GET_MOSUNG_MAP", [&] { return net->SendGetMosungMap(); }, ZGSProtocol::ZGS_GET_MOSUNG_MAP,
         Golden()},
        {"GET_MOSUNG_REMAINREWARD", [&] { return net->SendGetMosungRemainreward(); },
         ZGSProtocol::ZGS_GET_MOSUNG_REMAINREWARD, Golden()},
        {"UNLOCK_MOSUNG_MAP", [&] { return net->SendUnlockMosungMap(23, 77, 1); },
         ZGSProtocol::ZGS_UNLOCK_MOSUNG_MAP, Golden().I32(23).I32(77).I32(1)},
        {"GET_MYEXPLORE", [&] { return net->SendGetMyexplore(); }, ZGSProtocol::ZGS_GET_MYEXPLORE, Golden()},
        {"EXPLORE_START",
         [&] {
             // Three list entries go in, but only 11 and 12 are expected, in line with the 2
             // passed before them.
             return net->SendExploreStart(40, 2, {11, 12, 13});
         },
         ZGSProtocol::ZGS_EXPLORE_START, Golden().I32(40).I32(2).I32(11).I32(12)},
        {"EXPLORE_RECV",
         [&] {
             return net->SendExploreRecv(3, {40, 41, 42}, 1);
         },
         ZGSProtocol::ZGS_EXPLORE_RECV, Golden().I32(3).I32(40).I32(41).I32(42).I32(1)},
        {"EXPLORE_REDUCETIME", [&] { return net->SendExploreReducetime(40, 1, {Item(1, 0)}); },
         ZGSProtocol::ZGS_EXPLORE_REDUCETIME, Golden().I32(40).I32(1).I32(1).I32(0)},
        {"RECV_HELP", [&] { return net->SendRecvHelp(7); }, ZGSProtocol::ZGS_RECV_HELP, Golden().I32(7)},
        {"ENTER_INVASION", [&] { return net->SendEnterInvasion(); }, ZGSProtocol::ZGS_ENTER_INVASION,
         Golden()},
        {"WAR_INVASION_RESULT", [&] { return net->SendWarInvasionResult(7, 2, 6, 1, 1, 1234, 1, 0); },
         ZGSProtocol::ZGS_WAR_INVASION_RESULT,
         Golden().I32(7).I32(kUser).I32(2).I32(6).I32(1).I32(1).I32(1234).I32(1).I32(0), false},
    };
    // The result report's prefix differs: session value, battle serial, user number.
    std::vector<Case> fixed = cases;
    // Replaces the body of the last entry, so WAR_INVASION_RESULT must stay at the end of the
    // table. Its prefix flag is false, hence the session value and user number are spelled out
    // here, with the 7 between them.
    fixed.back().body =
        Golden().I32(kSession).I32(7).I32(kUser).I32(2).I32(6).I32(1).I32(1).I32(1234).I32(1).I32(0);
    Expect(fixed, true);
}

TEST_F(MissionSenders, InvasionSendersStartNoReplyThread) {
    const std::vector<Case> cases = {
        {"LEAVE_INVASION", [&] { return net->SendLeaveInvasion(); }, ZGSProtocol::ZGS_LEAVE_INVASION,
         Golden()},
        {"SET_INVASION", [&] { return net->SendSetInvasion(2, 5); }, ZGSProtocol::ZGS_SET_INVASION,
         Golden().I32(2).I32(5)},
        {"RECV_INVASION", [&] { return net->SendRecvInvasion(2, 6); }, ZGSProtocol::ZGS_RECV_INVASION,
         Golden().I32(2).I32(6)},
        {"INVASION_UPGRADE", [&] { return net->SendInvasionUpgrade(2, 6, 4); },
         ZGSProtocol::ZGS_INVASION_UPGRADE, Golden().I32(2).I32(6).I32(4)},
        {"WAR_INVASION", [&] { return net->SendWarInvasion(2, 6, 1); }, ZGSProtocol::ZGS_WAR_INVASION,
         Golden().I32(2).I32(6).I32(1)},
        {"WAR_GETUSERINFO", [&] { return net->SendWarGetuserinfo(2, 6); }, ZGSProtocol::ZGS_WAR_GETUSERINFO,
         Golden().I32(2).I32(6)},
    };
    Expect(cases, false);
    EXPECT_FALSE(net->IsReceiving());
    // IsReceiving is also false after a batch that has ended, so the state is checked too: None
    // rules out a batch that came and went.
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::None);
}

}  // namespace
