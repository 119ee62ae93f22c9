#include "game/net/csInvasionNetwork.h"

#include <gtest/gtest.h>

#include "engine/net/InFlight.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsInvasion.h"
#include "testkit/Frames.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"

namespace {

using testkit::FakeServer;
using Leave = csInvasionNetwork::LeaveState;

int32_t Op(ZGSProtocol e) { return proto::Op(e); }

std::vector<uint8_t> LeavePush(int32_t group) {
    ZGS_LEAVE_INVASION_M m;
    m.m_iGroupindex = group;
    return testkit::Payload([&](proto::Writer& w) { csWRITE_ZGSProtocol::WRITE_ZGS_LEAVE_INVASION_M(w, m); });
}

class InvasionLoop : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = 4321;
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        server.SetSession(31);
    }
    void TearDown() override {
        loop.reset();
        NetTest::TearDown();
    }

    // Enters (a batch with a reply thread), starts the loop and waits until it reads: the first
    // pushed message comes through, so the loop is past its first read set-up.
    void Enter() {
        ASSERT_TRUE(net->SendEnterInvasion());
        ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        loop = std::make_unique<csInvasionNetwork>(*net);
        ASSERT_TRUE(loop->Start());
        EXPECT_FALSE(loop->Start());  // one loop at a time
        server.Push({{Op(ZGSProtocol::ZGS_LEAVE_INVASION_M), LeavePush(2)}});
        std::vector<int32_t> got;
        ASSERT_TRUE(DrainUntil(got, [&] { return !got.empty(); }));
        EXPECT_EQ(got, (std::vector<int32_t>{Op(ZGSProtocol::ZGS_LEAVE_INVASION_M)}));
    }

    // Drains every step until pred holds, collecting the opcodes handed over.
    bool DrainUntil(std::vector<int32_t>& got, const std::function<bool()>& pred) {
        return testkit::WaitUntil([&] {
            loop->Drain([&](const PacketEntry& e) { got.push_back(e.m_iOpcode); });
            return pred();
        });
    }

    // A request answered by the loop, not by a reply thread.
    void ScriptLoopReply(ZGSProtocol request, std::vector<PacketEntry> frames, bool end = true) {
        FakeServer::Batch b;
        b.frames = std::move(frames);
        b.end = end;
        server.ScriptBatch(Op(request), b);
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
    std::unique_ptr<csInvasionNetwork> loop;
};

TEST_F(InvasionLoop, RepliesAndPushesReachTheMainThreadInOrder) {
    Enter();
    ScriptLoopReply(ZGSProtocol::ZGS_SET_INVASION,
                    {{Op(ZGSProtocol::ZGS_SET_INVASION_SUCC_U), std::vector<uint8_t>(68)}});
    server.SetSession(32);
    ASSERT_TRUE(net->SendSetInvasion(2, 5));
    EXPECT_FALSE(net->IsReceiving());
    std::vector<int32_t> got;
    ASSERT_TRUE(DrainUntil(got, [&] { return got.size() >= 2; }));
    EXPECT_EQ(got[0], Op(ZGSProtocol::ZGS_SET_INVASION_SUCC_U));
    EXPECT_EQ(got[1], Op(ZGSProtocol::ZGS_PACKET_END_U));
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 32);  // the loop renews it too
    EXPECT_TRUE(loop->IsRunning());

    // An unasked alert after it.
    server.Push({{Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U), std::vector<uint8_t>(8)}});
    got.clear();
    ASSERT_TRUE(DrainUntil(got, [&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<int32_t>{Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U)}));
}

// Pushes that came in the same read as the enter batch's end reach the screen first.
TEST_F(InvasionLoop, PushesBehindTheEnterBatchAreDrainedFirst) {
    FakeServer::Batch enter;
    enter.raw = FakeServer::Frame(Op(ZGSProtocol::ZGS_LEAVE_INVASION_M), LeavePush(4));
    const auto alert = FakeServer::Frame(Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U), std::vector<uint8_t>(8));
    enter.raw.insert(enter.raw.end(), alert.begin(), alert.end());
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.ScriptBatch(Op(ZGSProtocol::ZGS_ENTER_INVASION), enter);
    ASSERT_TRUE(net->SendEnterInvasion());
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_TRUE(net->GetReplies().empty());
    loop = std::make_unique<csInvasionNetwork>(*net);
    ASSERT_TRUE(loop->Start());
    std::vector<int32_t> got;
    ASSERT_TRUE(DrainUntil(got, [&] { return got.size() >= 2; }));
    EXPECT_EQ(got, (std::vector<int32_t>{Op(ZGSProtocol::ZGS_LEAVE_INVASION_M),
                                         Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U)}));
}

struct LeaveCase {
    const char* name;
    ZGSProtocol reply;
    Leave want;
};

class InvasionLeave : public InvasionLoop, public ::testing::WithParamInterface<LeaveCase> {};

// Either leave reply ends the loop and the wait; the reply itself is drained on the main thread.
TEST_P(InvasionLeave, ReplyEndsTheLoopAndTheWait) {
    Enter();
    ScriptLoopReply(ZGSProtocol::ZGS_LEAVE_INVASION, {{Op(GetParam().reply), {}}});
    ASSERT_TRUE(net->SendLeaveInvasion());
    loop->BeginLeave();
    EXPECT_EQ(loop->GetLeaveState(), Leave::Waiting);
    ASSERT_TRUE(testkit::WaitUntil([&] { return loop->UpdateLeave(0.0f) != Leave::Waiting; }));
    EXPECT_EQ(loop->GetLeaveState(), GetParam().want);
    std::vector<int32_t> got;
    ASSERT_TRUE(DrainUntil(got, [&] { return !got.empty() && !loop->IsRunning(); }));
    EXPECT_EQ(got.front(), Op(GetParam().reply));
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 31);
    // The connection is free for the next request with a reply thread.
    ASSERT_TRUE(net->SendGetMyexplore());
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_TRUE(net->IsBatchComplete());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, InvasionLeave,
    ::testing::Values(LeaveCase{"succ", ZGSProtocol::ZGS_LEAVE_INVASION_SUCC_U, Leave::Left},
                      LeaveCase{"fail", ZGSProtocol::ZGS_LEAVE_INVASION_FAIL_U, Leave::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvasionLoop, MissingLeaveReplyTimesOut) {
    Enter();
    ScriptLoopReply(ZGSProtocol::ZGS_LEAVE_INVASION, {}, false);  // the server never answers
    ASSERT_TRUE(net->SendLeaveInvasion());
    loop->BeginLeave();
    ASSERT_TRUE(server.WaitForRequests(2));
    float waited = 0.0f;
    while (loop->UpdateLeave(0.5f) == Leave::Waiting && waited < 60.0f) waited += 0.5f;
    EXPECT_EQ(loop->GetLeaveState(), Leave::TimedOut);
    EXPECT_GE(waited + 0.5f, csInvasionNetwork::kLeaveTimeout);
    EXPECT_TRUE(loop->IsRunning());
    loop->Stop();
    EXPECT_FALSE(loop->IsRunning());
}

TEST_F(InvasionLoop, ClosedConnectionEndsTheWait) {
    Enter();
    ScriptLoopReply(ZGSProtocol::ZGS_LEAVE_INVASION, {}, false);
    ASSERT_TRUE(net->SendLeaveInvasion());
    loop->BeginLeave();
    ASSERT_TRUE(server.WaitForRequests(2));
    server.DropAll();
    ASSERT_TRUE(testkit::WaitUntil([&] { return loop->UpdateLeave(0.0f) != Leave::Waiting; }));
    EXPECT_EQ(loop->GetLeaveState(), Leave::Closed);
}

// Stopping wakes the blocked read and joins; the next request opens a new connection.
TEST_F(InvasionLoop, StopShutsTheSocketAndJoins) {
    Enter();
    const int accepted = server.Accepted();
    loop->Stop();
    EXPECT_FALSE(loop->IsRunning());
    loop->Stop();  // twice is harmless
    ASSERT_TRUE(net->SendGetMyexplore());
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_EQ(server.Accepted(), accepted + 1);
}

TEST_F(InvasionLoop, WarStartHandsOverAndEnds) {
    Enter();
    ScriptLoopReply(ZGSProtocol::ZGS_WAR_INVASION,
                    {{Op(ZGSProtocol::ZGS_WAR_INVASION_SUCC_U), std::vector<uint8_t>(24)}});
    ASSERT_TRUE(net->SendWarInvasion(2, 6, 1));
    std::vector<int32_t> got;
    ASSERT_TRUE(DrainUntil(got, [&] { return !loop->IsRunning(); }));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), Op(ZGSProtocol::ZGS_WAR_INVASION_SUCC_U));
    // The war result goes the usual way, with a reply thread, on the same connection.
    ASSERT_TRUE(net->SendWarInvasionResult(7, 2, 6, 1, 1, 10, 1, 0));
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_TRUE(loop->Start());  // a new loop may start once the old one ended
    loop->Stop();
}

}  // namespace

namespace {

// A request the loop answers counts as on its way until its batch has ended (a push on the way
// does not end it); one that did not leave is taken off again, and the loop's end ends the wait.
TEST_F(InvasionLoop, AnAwaitedReplyCountsUntilItsBatchEnds) {
    Enter();
    const int before = eng::InFlight::Count();
    server.Hold();
    ScriptLoopReply(ZGSProtocol::ZGS_SET_INVASION,
                    {{Op(ZGSProtocol::ZGS_SET_INVASION_SUCC_U), std::vector<uint8_t>(68)}});
    loop->AwaitReply();
    ASSERT_TRUE(net->SendSetInvasion(2, 6));
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Push({{Op(ZGSProtocol::ZGS_LEAVE_INVASION_M), LeavePush(2)}});
    std::vector<int32_t> got;
    ASSERT_TRUE(DrainUntil(got, [&] { return !got.empty(); }));
    EXPECT_EQ(eng::InFlight::Count(), before + 1) << "a push is not the answer";
    server.Release();
    ASSERT_TRUE(testkit::WaitUntil([&] { return eng::InFlight::Count() == before; }));
    got.clear();
    ASSERT_TRUE(DrainUntil(got, [&] { return !got.empty(); }));
    EXPECT_EQ(got.front(), Op(ZGSProtocol::ZGS_SET_INVASION_SUCC_U));

    loop->AwaitReply();
    loop->CancelAwait();
    EXPECT_EQ(eng::InFlight::Count(), before);
    loop->AwaitReply();
    loop->Stop();
    EXPECT_EQ(eng::InFlight::Count(), before);
    loop->AwaitReply();  // a loop over posts nothing: nothing is counted
    EXPECT_EQ(eng::InFlight::Count(), before);
}

}  // namespace
