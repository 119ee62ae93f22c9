#include "game/net/csNetworkManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/prefs/PlayerPrefs.h"
#include "game/net/csAccessQuery.h"
#include "game/net/csRequestWatch.h"
#include "game/net/csSocket.h"
#include "game/net/csTeagongji.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsPacket.h"
#include "testkit/Frames.h"
#include "testkit/NetPlayer.h"
#include "testkit/NetTest.h"

namespace {

using nettest::Bytes;
using nettest::I32s;
using testkit::FakeServer;

constexpr int32_t kRequest = 0x20000095;  // a game-server request
constexpr int32_t kReplyA = 0x20000096;
constexpr int32_t kReplyB = 0x20000097;
constexpr int32_t kReplyC = 0x20000098;

// A request with the prefix and one field of its own.
csNetworkManager::Encoder PrefixedRequest(int32_t field) {
    return [field](proto::Writer& s, int32_t session, int32_t user) {
        s.Clear();
        const auto bytes = I32s({session, user, field});
        s.Seek(bytes.size());
        std::copy(bytes.begin(), bytes.end(), s.Data());
        return static_cast<int64_t>(bytes.size());
    };
}

std::vector<uint8_t> TeagongjiText(const std::u16string& text) {
    return testkit::Payload([&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI_SUCC_U(w, static_cast<int32_t>(text.size()),
                                                                   text);
    });
}

class csNetworkManagerTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<testkit::NetPlayer>();
        um->m_iUserindex = 4321;
        net = um->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
    }

    // Sends and waits for the reply thread to end.
    bool Request(int32_t field = 1, csNetworkManager::SendForm form = csNetworkManager::SendForm::R) {
        if (!net->SendRequest(kRequest, PrefixedRequest(field), form)) return false;
        return testkit::WaitUntil([&] { return !net->IsReceiving(); });
    }

    FakeServer server;
    testkit::NetPlayer* um = nullptr;
    csNetworkManager* net = nullptr;
};

TEST_F(csNetworkManagerTest, BatchEndAloneLeavesNoRepliesAndSetsTheSessionValue) {
    server.SetSession(55);
    EXPECT_FALSE(net->IsReceiving());  // no request yet
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->GetReplies().empty());
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 55);
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_EQ(net->ConnectCount(), 1);
}

// The prefix carries the session value of the previous batch end and the
// user number; the replies come in order, without the batch end.
TEST_F(csNetworkManagerTest, RequestBatchWithSessionChangeAndPendingNotice) {
    server.SetSession(77);
    server.SetNoticeText(u"점검 안내");
    FakeServer::Batch first;
    first.frames = {{kReplyA, {1}}, {kReplyB, Bytes(30, 2)}, {kReplyC, {}}};
    first.teagongji = 1;
    server.ScriptBatch(kRequest, first);
    FakeServer::Batch second;
    second.session = 78;
    second.teagongji = 1;
    server.ScriptBatch(kRequest, second);
    FakeServer::Batch third;
    third.teagongji = 0;
    server.ScriptBatch(kRequest, third);

    ASSERT_TRUE(Request(11));
    const auto replies = net->GetReplies();
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].m_iOpcode, kReplyA);
    EXPECT_EQ(replies[1].m_arrPayload, Bytes(30, 2));
    EXPECT_EQ(replies[2].m_iOpcode, kReplyC);
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 77);
    // The notice was fetched once, as an empty-payload request, and kept.
    const auto notices = server.RequestsOf(FakeServer::kGetTeagongji);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].m_arrPayload.empty());
    EXPECT_TRUE(um->Teagongji()->IsOn());
    EXPECT_EQ(um->Teagongji()->Text(), "점검 안내");

    ASSERT_TRUE(Request(12));
    EXPECT_EQ(server.RequestsOf(FakeServer::kGetTeagongji).size(), 1u);  // still on: not fetched again
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 78);

    ASSERT_TRUE(Request(13));
    EXPECT_FALSE(um->Teagongji()->IsOn());
    EXPECT_EQ(server.RequestsOf(FakeServer::kGetTeagongji).size(), 1u);

    const auto reqs = server.RequestsOf(kRequest);
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].m_arrPayload, I32s({0, 4321, 11}));
    EXPECT_EQ(reqs[1].m_arrPayload, I32s({77, 4321, 12}));
    EXPECT_EQ(reqs[2].m_arrPayload, I32s({78, 4321, 13}));
    EXPECT_EQ(server.Accepted(), 1);  // one connection, reused
}

TEST_F(csNetworkManagerTest, NoticeFailureReplyOrOtherFrameKeepsTheOldText) {
    um->Teagongji()->SetText("old");
    FakeServer::Batch b;
    b.teagongji = 1;
    server.ScriptBatch(kRequest, b);
    server.Script(FakeServer::kGetTeagongji,
                  {testkit::Frame(ZGSProtocol::ZGS_GET_TEAGONGJI_FAIL_U, [](proto::Writer& w) {
                      return csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI_FAIL_U(w, 3);
                  })});
    ASSERT_TRUE(Request());
    EXPECT_TRUE(um->Teagongji()->IsOn());
    EXPECT_EQ(um->Teagongji()->Text(), "old");
}

TEST_F(csNetworkManagerTest, NoticeTextOfMoreThan256UnitsIsRefused) {
    FakeServer::Batch b;
    b.teagongji = 1;
    server.ScriptBatch(kRequest, b);
    // Written by hand: the encoder itself would cut the count to 256.
    std::vector<uint8_t> tooLong = I32s({257});
    tooLong.resize(4 + 257 * 2, 'a');
    server.Script(FakeServer::kGetTeagongji, {{FakeServer::kGetTeagongjiSucc, tooLong}});
    ASSERT_TRUE(Request());
    EXPECT_EQ(um->Teagongji()->Text(), "");
    // 256 units is the most a notice holds, and it decodes.
    ZGS_GET_TEAGONGJI_SUCC_U rec;
    EXPECT_TRUE(
        csREAD_ZGSProtocol::csREAD_ZGS_GET_TEAGONGJI_SUCC_U(TeagongjiText(std::u16string(256, u'a')), rec));
}

// Whatever the server sends behind a batch end never comes first in the next
// request's replies: a push with a handler waits for it, anything else is
// dropped with a log line, also when only its first bytes came with the end.
TEST_F(csNetworkManagerTest, FramesBehindABatchEndAreNeverTheNextRepliesFirst) {
    const int32_t push = proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_M);
    const auto pushFrame = FakeServer::Frame(push, Bytes(12, 4));
    const auto strayFrame = FakeServer::Frame(kReplyB, {2});
    struct Case {
        const char* name;
        std::vector<uint8_t> behind;     // sent in the same write as the batch end
        std::vector<uint8_t> laterRest;  // sent unasked before the next request
        std::vector<int32_t> pushes;     // what TakePushes gives
        bool dropLogged;
    } cases[] = {
        {"stray frame", strayFrame, {}, {}, true},
        {"push", pushFrame, {}, {push}, false},
        {"push then stray",
         [&] {
             auto b = pushFrame;
             b.insert(b.end(), strayFrame.begin(), strayFrame.end());
             return b;
         }(),
         {},
         {push},
         true},
        {"stray cut after its header",
         {strayFrame.begin(), strayFrame.begin() + 8},
         {strayFrame.begin() + 8, strayFrame.end()},
         {},
         true},
        {"push cut inside its header",
         {pushFrame.begin(), pushFrame.begin() + 3},
         {pushFrame.begin() + 3, pushFrame.end()},
         {push},
         false},
    };
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        FakeServer::Batch first;
        first.frames = {{kReplyA, {1}}};
        first.raw = c.behind;
        server.ScriptBatch(kRequest, first);
        ASSERT_TRUE(Request());
        ASSERT_EQ(net->GetReplies().size(), 1u);
        if (!c.laterRest.empty()) {
            server.PushRaw(c.laterRest);
        }
        FakeServer::Batch second;
        second.frames = {{kReplyC, {3}}};
        server.ScriptBatch(kRequest, second);
        // A push is taken before the next request, as the invasion screen does.
        std::vector<int32_t> pushes;
        if (c.laterRest.empty()) {
            for (const auto& e : net->TakePushes()) pushes.push_back(e.m_iOpcode);
        }
        ASSERT_TRUE(Request());
        const auto replies = net->GetReplies();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].m_iOpcode, kReplyC);
        EXPECT_TRUE(net->IsBatchComplete());
        if (!c.laterRest.empty()) {
            for (const auto& e : net->TakePushes()) pushes.push_back(e.m_iOpcode);
        }
        EXPECT_EQ(pushes, c.pushes);
        EXPECT_EQ(Logged("behind an end of batch dropped"), c.dropLogged);
    }
    EXPECT_EQ(server.Accepted(), 1);  // the stream stayed in step throughout
}

// A push nobody took before the next request is dropped then, with a line.
TEST_F(csNetworkManagerTest, UntakenPushIsDroppedAtTheNextRequest) {
    FakeServer::Batch b;
    b.raw = FakeServer::Frame(proto::Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U), Bytes(8, 1));
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.ScriptBatch(kRequest, b);
    ASSERT_TRUE(Request());
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->TakePushes().empty());
    EXPECT_TRUE(Logged("not taken before the next request"));
}

// A push behind a batch end that turns the notice on does not stand in for
// the notice's reply.
TEST_F(csNetworkManagerTest, PushBehindTheBatchEndComesBeforeTheNotice) {
    server.SetNoticeText(u"공지");
    FakeServer::Batch b;
    b.teagongji = 1;
    b.raw = FakeServer::Frame(proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_M), Bytes(12, 1));
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.ScriptBatch(kRequest, b);
    ASSERT_TRUE(Request());
    EXPECT_EQ(um->Teagongji()->Text(), "공지");
    EXPECT_EQ(net->TakePushes().size(), 1u);
}

// The batch has one deadline for all of it: a silent server, one that
// trickles its reply and one that sends a huge frame header and then trickles
// all give up in time, and the next request starts on a new connection.
TEST_F(csNetworkManagerTest, BatchGivesUpAtItsDeadlineHoweverTheServerStalls) {
    struct Case {
        const char* name;
        std::function<void(FakeServer&)> setup;
    } cases[] = {
        {"silent", [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::Silent); }},
        {"trickled reply",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.frames = {{kReplyA, Bytes(4000, 1)}};
             s.ScriptBatch(kRequest, b);
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
        {"huge header, then a trickle",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.end = false;
             b.raw = I32s({csFrameReader::kMaxFrameLength, kReplyA});
             const auto more = Bytes(4000, 2);
             b.raw.insert(b.raw.end(), more.begin(), more.end());
             s.ScriptBatch(kRequest, b);
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
    };
    const int32_t saved = csNetworkManager::m_iBatchTimeoutMs;
    csNetworkManager::m_iBatchTimeoutMs = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer stalling;
        stalling.SetTrickleInterval(std::chrono::milliseconds(20));  // 4000 bytes: far past 300 ms
        c.setup(stalling);
        csNetworkManager::m_iGameport = stalling.Port();
        net->ResetConnectcount();
        ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(1)));
        // Generous: only a reply thread that waits for ever fails this.
        ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }, std::chrono::seconds(20)));
        EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete);
        EXPECT_TRUE(net->LastBatchTimedOut());
        EXPECT_TRUE(Logged("no end of batch within 300 ms"));
        EXPECT_TRUE(stalling.WaitForOpenConnections(0));  // the client dropped it

        stalling.SetBehaviour(FakeServer::Behaviour::Answer);
        stalling.SetDelivery(FakeServer::Delivery::Whole);
        ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(2)));
        ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        EXPECT_TRUE(net->IsBatchComplete());
        EXPECT_FALSE(net->LastBatchTimedOut());
        EXPECT_EQ(stalling.Accepted(), 2);
    }
    csNetworkManager::m_iBatchTimeoutMs = saved;
}

TEST_F(csNetworkManagerTest, BatchCutOffByAClosedSocketIsIncomplete) {
    server.SetSession(9);
    ASSERT_TRUE(Request());
    ASSERT_EQ(csRequestClientBase::SessionValue.load(), 9);
    FakeServer::Batch b;
    b.frames = {{kReplyA, {1, 2, 3}}, {kReplyB, Bytes(100, 1)}};
    b.session = 10;
    b.cutAt = 11 + 50;  // inside the second frame
    server.ScriptBatch(kRequest, b);
    ASSERT_TRUE(Request());
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete);
    ASSERT_EQ(net->GetReplies().size(), 1u);  // the whole frame before the cut
    EXPECT_EQ(csRequestClientBase::SessionValue.load(), 9);
    // The next request replaces the dead connection.
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(csNetworkManagerTest, ImpossibleFrameLengthEndsTheBatchAndTheConnection) {
    for (int32_t length : {3, csFrameReader::kMaxFrameLength + 1}) {
        FakeServer::Batch b;
        b.frames = {{kReplyA, {}}};
        b.end = false;
        b.raw = I32s({length, kReplyB});
        server.ScriptBatch(kRequest, b);
        ASSERT_TRUE(Request());
        EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete) << length;
        EXPECT_EQ(net->GetReplies().size(), 1u);
        EXPECT_TRUE(server.WaitForOpenConnections(0));
    }
}

TEST_F(csNetworkManagerTest, SlowServerKeepsReceivingUntilReleased) {
    server.Hold();
    ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(1)));
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_TRUE(net->IsReceiving());
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Receiving);
    server.Release();
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_TRUE(net->IsBatchComplete());
}

TEST_F(csNetworkManagerTest, AbortEndsAHangingBatchAsIncomplete) {
    server.SetBehaviour(FakeServer::Behaviour::Silent);
    ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(1)));
    ASSERT_TRUE(server.WaitForRequests(1));
    net->Abort();
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete);
}

// A batch is taken with the request it answers, as sent.
TEST_F(csNetworkManagerTest, ABatchIsTakenWithItsRequest) {
    server.Script(kRequest, {{kReplyA, std::vector<uint8_t>{1}}, {kReplyB, std::vector<uint8_t>{2}}});
    ASSERT_TRUE(Request(7));
    const csReplyBatch batch = net->TakeBatch();
    EXPECT_EQ(batch.m_iRequest, kRequest);
    EXPECT_EQ(batch.m_arrAsked, I32s({0, 4321, 7}));
    ASSERT_EQ(batch.m_arrReplies.size(), 2u);
    EXPECT_EQ(batch.m_arrReplies[1].m_iOpcode, kReplyB);
    EXPECT_TRUE(batch.m_bComplete);
    EXPECT_TRUE(net->GetReplies().empty()) << "the frames left the list";
}

// A batch its asker gave up on is kept once it ends, before the next request's replies or after;
// giving up an older batch than the current one changes nothing.
TEST_F(csNetworkManagerTest, AGivenUpBatchIsKeptForTheLateReplies) {
    struct Case {
        const char* what;
        bool nextRequest;  // the next request goes out before the late batches are taken
    };
    for (const Case c :
         {Case{"taken once it ended", false}, Case{"kept behind the next request's send", true}}) {
        SCOPED_TRACE(c.what);
        server.Hold();
        server.Script(kRequest, {{kReplyA, std::vector<uint8_t>{1}}});
        ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(1)));
        const uint32_t asked = net->BatchNumber();
        net->GiveUp(asked);
        EXPECT_FALSE(net->HasLateBatches()) << "still receiving";
        server.Release();
        if (c.nextRequest) {
            server.Script(kRequest, {{kReplyC, std::vector<uint8_t>{3}}});
            ASSERT_TRUE(Request(2));
            net->GiveUp(asked);  // that batch is not the current one any more
            ASSERT_EQ(net->GetReplies().size(), 1u);
            EXPECT_EQ(net->GetReplies()[0].m_iOpcode, kReplyC);
        } else {
            ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        }
        ASSERT_TRUE(net->HasLateBatches());
        const std::vector<csReplyBatch> late = net->TakeLateBatches();
        ASSERT_EQ(late.size(), 1u);
        EXPECT_EQ(late[0].m_arrAsked, I32s({late[0].m_arrAsked[0], 4321, 1}));
        ASSERT_EQ(late[0].m_arrReplies.size(), 1u);
        EXPECT_EQ(late[0].m_arrReplies[0].m_iOpcode, kReplyA);
        EXPECT_FALSE(net->HasLateBatches());
        net->ClearReplies();
    }
}

// Six connections without a completed batch lock the instance out; a
// completed batch or a new login lifts it.
TEST_F(csNetworkManagerTest, ConnectCounterLocksOutAfterSixDropsAndIsReset) {
    server.SetBehaviour(FakeServer::Behaviour::DropOnRequest);
    for (int i = 1; i <= csNetworkManager::kMaxConnects; ++i) {
        ASSERT_TRUE(Request()) << i;
        EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete);
        ASSERT_TRUE(server.WaitForOpenConnections(0));
    }
    EXPECT_EQ(server.Accepted(), 6);
    EXPECT_FALSE(net->SendRequest(kRequest, PrefixedRequest(1)));
    EXPECT_EQ(server.Accepted(), 6);

    net->ResetConnectcount();  // a new login
    server.SetBehaviour(FakeServer::Behaviour::Answer);
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_EQ(net->ConnectCount(), 1);
    EXPECT_EQ(server.Accepted(), 7);

    // A completed batch sets the count back to 1 (its live connection): the
    // next request reuses it, then five new connections are allowed.
    server.SetBehaviour(FakeServer::Behaviour::DropOnRequest);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Request()) << i;
        ASSERT_TRUE(server.WaitForOpenConnections(0));
    }
    EXPECT_EQ(server.Accepted(), 7 + 5);
    EXPECT_FALSE(net->SendRequest(kRequest, PrefixedRequest(1)));
}

TEST_F(csNetworkManagerTest, RefusedServerSendsNothingAndKeepsTheThread) {
    server.Refuse();
    EXPECT_FALSE(net->SendRequest(kRequest, PrefixedRequest(1)));
    EXPECT_FALSE(net->IsReceiving());
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::None);
    EXPECT_EQ(net->ConnectCount(), 0);  // failed connects do not count
}

// A watched run sees each request as it leaves and the replies as they are taken; a request it
// holds back never reaches the server and its batch reads as cut off before any reply, so the
// screen that sent it gives up at once.
TEST_F(csNetworkManagerTest, WatchSeesRequestsAndRepliesAndHoldsBackWhatItRefuses) {
    constexpr int32_t kHeld = kRequest + 10;
    FakeServer::Batch answer;
    answer.frames = {{kReplyA, {1}}};
    server.ScriptBatch(kRequest, answer);
    std::vector<int32_t> sent, taken;
    struct Unwatch {
        ~Unwatch() { csRequestWatch::Remove(); }
    } unwatch;
    csRequestWatch::Install({[&](int32_t op) {
                                 sent.push_back(op);
                                 return op != kHeld;
                             },
                             [&](const std::vector<PacketEntry>& replies) {
                                 for (const PacketEntry& e : replies) taken.push_back(e.m_iOpcode);
                             }});
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->IsBatchComplete());
    EXPECT_EQ(net->TakeReplies().size(), 1u);

    EXPECT_TRUE(net->SendRequest(kHeld, PrefixedRequest(2)));  // as sent, for the screen's loop
    EXPECT_FALSE(net->IsReceiving());
    EXPECT_EQ(net->LastBatchState(), csNetworkManager::BatchState::Incomplete);
    EXPECT_TRUE(net->TakeReplies().empty());

    ASSERT_TRUE(Request(3));  // the connection still serves the next
    csRequestWatch::Remove();
    ASSERT_TRUE(Request(4));
    EXPECT_EQ(sent, (std::vector<int32_t>{kRequest, kHeld, kRequest}));
    EXPECT_EQ(taken, (std::vector<int32_t>{kReplyA}));
    EXPECT_TRUE(server.RequestsOf(kHeld).empty());
    EXPECT_EQ(server.RequestsOf(kRequest).size(), 3u);
}

TEST_F(csNetworkManagerTest, FormsNAndCStartNoThreadUnlessAsked) {
    ASSERT_TRUE(Request());
    ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(2), csNetworkManager::SendForm::N));
    EXPECT_FALSE(net->IsReceiving());
    ASSERT_TRUE(net->SendRequest(kRequest, PrefixedRequest(3), csNetworkManager::SendForm::C, 0));
    EXPECT_FALSE(net->IsReceiving());
    ASSERT_TRUE(server.WaitForRequests(3));
    // Both batches wait on the connection for whoever reads it next.
    std::vector<PacketEntry> frames;
    ASSERT_TRUE(testkit::WaitUntil([&] {
        for (auto& f : net->ReceiveFrames()) frames.push_back(f);
        return frames.size() >= 2;
    }));
    EXPECT_EQ(frames[0].m_iOpcode, FakeServer::kPacketEnd);
}

TEST_F(csNetworkManagerTest, SingleAttemptFormReturnsNoneWhenTheServerIsGone) {
    ASSERT_TRUE(Request());
    // The server side goes away; the client has not noticed yet.
    server.DropAll();
    ASSERT_TRUE(server.WaitForOpenConnections(0));
    server.Refuse();
    EXPECT_FALSE(net->SendRequest(kRequest, PrefixedRequest(1), csNetworkManager::SendForm::S));
    EXPECT_FALSE(net->m_Connection);
}

TEST_F(csNetworkManagerTest, PingNeedsAConnectionAndIsNeverAnswered) {
    EXPECT_FALSE(net->SendPing());
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_TRUE(Request());
    EXPECT_TRUE(net->SendPing());
    EXPECT_FALSE(net->IsReceiving());
    ASSERT_TRUE(Request(5));  // the stream is still in step after the ping
    EXPECT_TRUE(net->IsBatchComplete());
    const auto pings = server.RequestsOf(FakeServer::kGamePing);
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_TRUE(pings[0].m_arrPayload.empty());
}

// Pings from another thread never cut into a large request on the wire.
TEST_F(csNetworkManagerTest, PingNeverInterleavesWithAnotherSend) {
    ASSERT_TRUE(Request());
    csWexnet* conn = net->m_Connection.get();
    ASSERT_NE(conn, nullptr);
    const auto big = Bytes(200000, 3);
    std::thread pinger([&] {
        for (int i = 0; i < 200; ++i) net->SendPing();
    });
    for (int i = 0; i < 10; ++i)
        ASSERT_GT(conn->SendPacket(0x20000005, big.data(), static_cast<int32_t>(big.size())), 0);
    pinger.join();
    ASSERT_TRUE(server.WaitForRequests(1 + 200 + 10));
    for (const auto& r : server.RequestsOf(0x20000005)) EXPECT_EQ(r.m_arrPayload, big);
    EXPECT_EQ(server.RequestsOf(FakeServer::kGamePing).size(), 200u);
}

TEST_F(csNetworkManagerTest, GamesServicesReauthenticateOnReconnectForAccountTypeTwo) {
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 2);
    ASSERT_TRUE(Request());
    EXPECT_EQ(devices.GamesSignIn().Attempts(), 0);  // first connection: nothing to renew
    server.DropAll();
    ASSERT_TRUE(server.WaitForOpenConnections(0));
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->m_Connection->IsConnected(); }));
    ASSERT_TRUE(Request());
    EXPECT_EQ(devices.GamesSignIn().Attempts(), 1);
    devices.Pump();
    EXPECT_TRUE(Logged("Authenticate : True"));
    EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(csNetworkManagerTest, ReceiveFramesReturnsOnAFrameBoundary) {
    ASSERT_TRUE(Request());
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.Push({{kReplyA, {1}}, {kReplyB, {2}}});
    std::vector<PacketEntry> frames;
    ASSERT_TRUE(testkit::WaitUntil([&] {
        for (auto& f : net->ReceiveFrames()) frames.push_back(f);
        return frames.size() >= 2;
    }));
    EXPECT_EQ(frames[1].m_iOpcode, kReplyB);
}

// ---- access query ----

TEST_F(csNetworkManagerTest, AccessQuerySendsBothIdsAndReturnsTheAnswer) {
    std::vector<ACS_SERVER> servers(2);
    servers[0].m_iServerindex = 1;
    servers[0].m_strGamehost = u"127.0.0.1";
    servers[1].m_iServerindex = 2;
    servers[1].m_strName = u"0123456789abcdef";  // 16 units, no zero bytes
    const std::vector<uint8_t> list = testkit::Payload(
        [&](proto::Writer& w) { return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(w, 2, servers); });
    std::vector<ACS_ACCOUNT> accounts(1);
    accounts[0].m_iServerindex = 2;
    accounts[0].m_lExp = 123456789012;
    const std::vector<uint8_t> accs = testkit::Payload(
        [&](proto::Writer& w) { return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(w, 1, accounts); });
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.Script(proto::Op(ACSProtocol::ACS_SERVERINFO),
                  {{proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1), list},
                   {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), accs}});

    const auto frames =
        csNetworkManager::QueryAccessServer(server.Host(), server.Port(), "", "abcdefghij", 2);
    ASSERT_EQ(frames.size(), 2u);
    ACS_SERVERINFO_SUCC_U1 got;
    ASSERT_TRUE(csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U1(frames[0].m_arrPayload, got));
    EXPECT_EQ(got.m_arrServers[1].m_strName, u"0123456789abcdef");
    EXPECT_EQ(server.Accepted(), 1);
    const auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    ASSERT_EQ(reqs[0].m_arrPayload.size(), 32u);
    EXPECT_EQ(proto::ReadI32(reqs[0].m_arrPayload, 0), 0);
    EXPECT_EQ(proto::ReadI32(reqs[0].m_arrPayload, 4), 10);
    EXPECT_EQ(reqs[0].m_arrPayload[8], 'a');
    EXPECT_EQ(proto::ReadI32(reqs[0].m_arrPayload, 28), 2);
}

TEST_F(csNetworkManagerTest, AccessQueryTriesThreeTimesThenReturnsTheLastAttempt) {
    FakeServer::Batch cut;
    cut.frames = {{proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U), I32s({1})}};
    cut.end = false;
    cut.closeAfter = true;
    server.ScriptAlways(proto::Op(ACSProtocol::ACS_SERVERINFO), cut);
    const auto frames = csNetworkManager::QueryAccessServer(server.Host(), server.Port(), "id", "", 2);
    EXPECT_EQ(server.Accepted(), 3);
    ASSERT_EQ(frames.size(), 1u);  // the third attempt's partial answer
    EXPECT_EQ(frames[0].m_iOpcode, proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U));

    FakeServer refused;
    refused.Refuse();
    EXPECT_TRUE(csNetworkManager::QueryAccessServer(refused.Host(), refused.Port(), "id", "", 2).empty());
}

// Each attempt has one deadline for its whole answer, however the server stalls.
TEST_F(csNetworkManagerTest, AccessQueryGivesUpOnAStallingServer) {
    struct Case {
        const char* name;
        std::function<void(FakeServer&)> setup;
    } cases[] = {
        {"silent", [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::Silent); }},
        {"trickled answer",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.frames = {{proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U), Bytes(4000, 1)}};
             s.ScriptAlways(proto::Op(ACSProtocol::ACS_SERVERINFO), b);
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
        {"huge header, then a trickle",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.end = false;
             b.raw = I32s({csFrameReader::kMaxFrameLength, proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1)});
             const auto more = Bytes(4000, 2);
             b.raw.insert(b.raw.end(), more.begin(), more.end());
             s.ScriptAlways(proto::Op(ACSProtocol::ACS_SERVERINFO), b);
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
    };
    const int32_t saved = csNetworkManager::m_iAccessTimeoutMs;
    csNetworkManager::m_iAccessTimeoutMs = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer stalling;
        stalling.SetTrickleInterval(std::chrono::milliseconds(20));
        c.setup(stalling);
        bool answered = true;
        EXPECT_TRUE(
            csNetworkManager::QueryAccessServer(stalling.Host(), stalling.Port(), "id", "", 2, &answered)
                .empty());
        EXPECT_FALSE(answered);
        EXPECT_EQ(stalling.Accepted(), 3);
    }
    csNetworkManager::m_iAccessTimeoutMs = saved;
}

// Off the main thread: polling never blocks, the answer arrives whole, and
// dropping a pending query ends it at once whatever its deadline.
TEST_F(csNetworkManagerTest, AccessQueryRunsBesideTheCallerAndEndsWhenDropped) {
    server.Script(proto::Op(ACSProtocol::ACS_SERVERINFO),
                  {{proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U), I32s({4})}});
    server.Hold();
    auto query = std::make_unique<csAccessQuery>(server.Host(), server.Port(), "id", "g", 2);
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_FALSE(query->IsDone());  // the server holds its answer; the caller goes on
    server.Release();
    ASSERT_TRUE(testkit::WaitUntil([&] { return query->IsDone(); }));
    EXPECT_TRUE(query->Answered());
    ASSERT_EQ(query->Frames().size(), 1u);
    EXPECT_EQ(query->Frames()[0].m_iOpcode, proto::Op(ACSProtocol::ACS_SERVERINFO_FAIL_U));

    const int32_t saved = csNetworkManager::m_iAccessTimeoutMs;
    csNetworkManager::m_iAccessTimeoutMs = 600000;
    server.SetBehaviour(FakeServer::Behaviour::Silent);
    query = std::make_unique<csAccessQuery>(server.Host(), server.Port(), "id", "g", 2);
    ASSERT_TRUE(server.WaitForRequests(2));
    query.reset();  // returns at once, not after ten minutes
    EXPECT_TRUE(server.WaitForOpenConnections(0));
    EXPECT_EQ(server.Accepted(), 2);  // no further attempt after the cancel
    csNetworkManager::m_iAccessTimeoutMs = saved;
}

}  // namespace
