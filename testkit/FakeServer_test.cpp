/*
 * Drives a scripted loopback server through a real socket and checks both ends of the exchange:
 * the frames the client gets back and the requests the server recorded. Each test builds its own
 * server, scripts it before the request goes out, then sends and reads through a small client that
 * blocks until the wanted number of frames has come or the connection ends. Replies are therefore
 * matched by count and order, and a game-server batch counts one frame more than its script for
 * the end-of-batch message. The quiet test also moves the in-flight count by hand, in the place of
 * a real client.
 */
#include "testkit/FakeServer.h"

#include <gtest/gtest.h>

#include "engine/net/InFlight.h"
#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"
#include "testkit/Quiet.h"

namespace {

using testkit::FakeServer;

// A bare client: connect, send one framed request, read frames until n arrive
// or the server closes.
struct RawClient {
    std::shared_ptr<csSocket> socket;
    // Keeps bytes between Read calls, so frames that came in the same chunk as earlier ones are
    // handed out by the next call.
    csFrameReader reader;
    // Set once Receive gives zero or less, so an orderly close and an error look the same here.
    bool closed = false;

    // The socket is null when the connection is refused, so a test has to check it before the
    // first Send.
    explicit RawClient(const FakeServer& s) { socket = csSocket::Connect(s.Host(), s.Port(), nullptr); }

    // A failed assertion here returns from Send only; the calling test is marked failed but runs
    // on.
    void Send(int32_t opcode, const std::vector<uint8_t>& payload) {
        const auto f = csFrameReader::MakeFrame(opcode, payload);
        ASSERT_EQ(socket->SendAll(f.data(), f.size()), static_cast<int64_t>(f.size()));
    }

    // Returns fewer than n frames only when the connection ends first. Asking for more than the
    // server will send blocks until it closes, so n has to count the closing messages too.
    std::vector<PacketEntry> Read(size_t n) {
        std::vector<PacketEntry> out;
        std::vector<uint8_t> chunk(8192);
        PacketEntry e;
        while (out.size() < n) {
            while (out.size() < n && reader.Next(e) == csFrameReader::Result::Frame) out.push_back(e);
            // Without this check a call already satisfied from the buffer would go on to Receive
            // and block for bytes nobody is sending.
            if (out.size() >= n) break;
            const int64_t got = socket->Receive(chunk.data(), chunk.size());
            if (got <= 0) {
                closed = true;
                break;
            }
            reader.Append(chunk.data(), static_cast<size_t>(got));
        }
        return out;
    }
};

TEST(FakeServerTest, RecordsDecipheredRequestsAndEndsGameBatches) {
    FakeServer server;
    server.SetSession(41);
    server.Script(0x20000002, {{0x20000003, {9, 8, 7}}});
    RawClient c(server);
    ASSERT_TRUE(c.socket);
    c.Send(0x20000002, {1, 2, 3, 4});
    const auto got = c.Read(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].m_iOpcode, 0x20000003);
    EXPECT_EQ(got[0].m_arrPayload, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(got[1].m_iOpcode, FakeServer::kPacketEnd);
    // The 41 comes from SetSession; the notice flag was never set, so it is the server's initial
    // 0.
    EXPECT_EQ(got[1].m_arrPayload, FakeServer::PacketEndPayload(41, 0));
    const auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].connection, 1);
    EXPECT_EQ(reqs[0].m_arrPayload, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(FakeServerTest, ClosingMessageDependsOnTheServerOfTheOpcode) {
    FakeServer server;
    server.Script(0x10000001, {{0x10000002, {1}}});           // access: closing message added
    server.Script(0x50000002, {{0x50000003, {0, 0, 0, 0}}});  // device check: nothing added
    server.SetNoticeText(u"hi");
    RawClient c(server);
    c.Send(0x10000001, {});
    auto got = c.Read(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].m_iOpcode, FakeServer::kAccessEnd);

    c.Send(0x2000013A, {});  // ping: never answered
    c.Send(0x50000002, {});
    c.Send(FakeServer::kGetTeagongji, {});
    c.Send(0x10000001, {});  // unscripted access query: closing message only
    // Four requests give three frames. An answer to the ping would arrive first and shift every
    // opcode checked below.
    got = c.Read(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].m_iOpcode, 0x50000003);
    EXPECT_EQ(got[1].m_iOpcode, FakeServer::kGetTeagongjiSucc);
    // The text length comes first as four little-endian bytes and counts characters, not bytes: 2
    // for "hi", followed by two bytes for each character.
    EXPECT_EQ(got[1].m_arrPayload, (std::vector<uint8_t>{2, 0, 0, 0, 'h', 0, 'i', 0}));
    EXPECT_EQ(got[2].m_iOpcode, FakeServer::kAccessEnd);
}

TEST(FakeServerTest, RefuseDropAndHold) {
    FakeServer server;
    server.Refuse();
    EXPECT_FALSE(csSocket::Connect(server.Host(), server.Port(), nullptr));
    server.Listen();
    {
        server.SetBehaviour(FakeServer::Behaviour::DropOnAccept);
        RawClient c(server);
        ASSERT_TRUE(c.socket);
        EXPECT_TRUE(c.Read(1).empty());
        EXPECT_TRUE(c.closed);
    }
    server.SetBehaviour(FakeServer::Behaviour::Answer);
    server.Hold();
    RawClient c(server);
    c.Send(0x20000005, {});
    // Recording does not wait for Release: the request is already listed while its reply is still
    // held back.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(c.reader.Buffered(), 0u);
    server.Release();
    const auto got = c.Read(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, FakeServer::kPacketEnd);
}

TEST(FakeServerTest, CutBatchClosesMidFrame) {
    FakeServer server;
    FakeServer::Batch b;
    b.frames = {{0x20000003, std::vector<uint8_t>(20, 1)}};
    // The payload alone is 20 bytes, so a cut after 12 always falls inside the first frame. The
    // reader can complete no frame and still holds those 12 bytes when the close arrives.
    b.cutAt = 12;
    server.ScriptBatch(0x20000002, b);
    RawClient c(server);
    c.Send(0x20000002, {});
    EXPECT_TRUE(c.Read(1).empty());
    EXPECT_TRUE(c.closed);
    EXPECT_EQ(c.reader.Buffered(), 12u);
}

// The filter sees each batch before it goes; a batch that leaves the server gone arrives whole, and
// then the server is closed and listens no more, as one killed.
TEST(FakeServerTest, AFilteredBatchGoesChangedAndOneLeavesTheServerGone) {
    FakeServer server;
    server.Script(0x20000002, {{0x20000003, std::vector<uint8_t>(4, 1)}});
    server.SetBatchFilter([](const FakeServer::Request&, FakeServer::Batch& b) {
        for (PacketEntry& f : b.frames) f.m_arrPayload.resize(2);
        b.goneAfter = true;
    });
    RawClient c(server);
    c.Send(0x20000002, {});
    // Asks for one frame more than the two that come, so that the loop runs on into the close and
    // sets closed.
    const auto got = c.Read(3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].m_arrPayload.size(), 2u);
    EXPECT_EQ(got[1].m_iOpcode, FakeServer::kPacketEnd);
    EXPECT_TRUE(c.closed);
    // Relies on the listener being shut by the time the client sees its connection close.
    EXPECT_FALSE(csSocket::Connect(server.Host(), server.Port(), nullptr));
}

// Values a real game server changes per batch, and its notice flag.
TEST(FakeServerTest, SessionStepsPerBatchAndTheNoticeFlagIsTheServers) {
    FakeServer server;
    server.SetSession(100);
    server.SetSessionStep(7);
    server.SetNoticeFlag(1);
    FakeServer::Batch own;
    own.session = 5;  // a batch with its own value leaves the sequence alone
    own.teagongji = 0;
    // An empty batch still gets the end-of-batch message, so each reply in this test is exactly
    // one frame.
    server.ScriptBatch(0x20000002, {});
    server.ScriptBatch(0x20000002, own);
    RawClient c(server);
    for (int i = 0; i < 3; ++i) c.Send(0x20000002, {});
    const auto got = c.Read(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].m_arrPayload, FakeServer::PacketEndPayload(100, 1));
    EXPECT_EQ(got[1].m_arrPayload, FakeServer::PacketEndPayload(5, 0));
    // The first batch carries 100 and moves the value to 107, the second carries its own 5 and
    // moves nothing, and the third, which finds the queue empty, carries 107. The notice flag goes
    // 1, 0, 1 in the same way.
    EXPECT_EQ(got[2].m_arrPayload, FakeServer::PacketEndPayload(107, 1));
}

// A trickled reply arrives whole, one byte at a time, and a stopping server
// does not wait out its pauses.
TEST(FakeServerTest, TrickleSendsEveryByteAlone) {
    // Held by pointer so that the test can destroy the server while the client is still connected.
    auto server = std::make_unique<FakeServer>();
    server->SetDelivery(FakeServer::Delivery::Trickle);
    server->SetTrickleInterval(std::chrono::milliseconds(1));
    RawClient c(*server);
    c.Send(0x20000002, {});
    const auto got = c.Read(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, FakeServer::kPacketEnd);

    FakeServer::Batch slow;
    slow.raw = std::vector<uint8_t>(100000, 1);
    // Raised only after the first reply has been read in full, as that one is trickled too.
    server->SetTrickleInterval(std::chrono::hours(1));
    server->ScriptBatch(0x20000002, slow);
    c.Send(0x20000002, {});
    // Makes sure the server has taken the slow request before it is destroyed.
    ASSERT_TRUE(server->WaitForRequests(2));
    server.reset();  // returns although the trickle has hours to go
}

}  // namespace

namespace {
TEST(FakeServerTest, ResponderAnswersFromTheRequestAfterQueuedBatches) {
    FakeServer server;
    server.Script(0x20000002, {{0x20000003, {1}}});
    FakeServer::Batch always;
    always.frames = {{0x20000003, {7}}};
    // The fallback's payload of 7 is in none of the expected answers: it would show up if this
    // batch were chosen ahead of the responder.
    server.ScriptAlways(0x20000002, always);
    server.ScriptWith(0x20000002, [](const FakeServer::Request& r) {
        FakeServer::Batch b;
        // at(0) throws on an empty payload, so every request sent to this responder must carry at
        // least one byte.
        b.frames.push_back({0x20000004, {static_cast<uint8_t>(r.m_arrPayload.at(0) + 1)}});
        return b;
    });
    RawClient c(server);
    ASSERT_TRUE(c.socket);
    const struct {
        uint8_t sent;
        int32_t opcode;
        uint8_t answered;
    } cases[] = {{5, 0x20000003, 1}, {5, 0x20000004, 6}, {9, 0x20000004, 10}};
    // The first 5 takes the queued batch and gets 1; with the queue empty, the responder turns the
    // next 5 into 6 and 9 into 10.
    for (const auto& k : cases) {
        c.Send(0x20000002, {k.sent});
        const auto got = c.Read(2);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].m_iOpcode, k.opcode);
        EXPECT_EQ(got[0].m_arrPayload, (std::vector<uint8_t>{k.answered}));
    }
}
// The stepping fixtures' wait: a request counts until the server has read it and either
// answered it (and the client took the answer) or keeps it back on purpose.
TEST(FakeServerQuiet, QuietOnceEveryRequestIsReadAndAnsweredOrKeptBack) {
    struct Case {
        const char* name;
        FakeServer::Behaviour behaviour;
        bool hold;
        bool answered;  // the client waits for an answer
    } cases[] = {{"answered", FakeServer::Behaviour::Answer, false, true},
                 {"silent", FakeServer::Behaviour::Silent, false, true},
                 {"held", FakeServer::Behaviour::Answer, true, true},
                 {"no answer awaited", FakeServer::Behaviour::Answer, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer server;
        server.SetBehaviour(c.behaviour);
        if (c.hold) server.Hold();
        RawClient client(server);
        ASSERT_TRUE(client.socket);
        // Begin and End stand for a client that waits for an answer. The count outlives the server
        // and client of one case, so each case has to bring it back to zero before the next
        // starts.
        if (c.answered) eng::InFlight::Begin();
        client.Send(0x20000002, {1, 2, 3, 4});
        if (c.behaviour == FakeServer::Behaviour::Answer && c.answered && !c.hold) {
            ASSERT_EQ(client.Read(1).size(), 1u);
            // The reply has been read, but End has not been called, so the request still counts as
            // under way.
            EXPECT_FALSE(testkit::Quiet::Now()) << "the client has not taken the answer yet";
            eng::InFlight::End();
        }
        // In the silent and held cases the count is still one here, and the wait must succeed all
        // the same because the server keeps the answer back on purpose. With no answer awaited the
        // count is zero, yet the request must have been read before this returns.
        ASSERT_TRUE(testkit::Quiet::Wait());
        EXPECT_EQ(server.Requests().size(), 1u) << "read before frame time may move on";
        if (c.hold) {
            server.Release();
            ASSERT_EQ(client.Read(1).size(), 1u);
            eng::InFlight::End();
            EXPECT_TRUE(testkit::Quiet::Wait());
        } else if (c.behaviour == FakeServer::Behaviour::Silent) {
            eng::InFlight::End();  // the client gives up
        }
        EXPECT_EQ(eng::InFlight::Count(), 0);
    }
}

}  // namespace

namespace {
TEST(FakeServerTest, OtherwiseAnswersOnlyWhatNothingElseAnswers) {
    FakeServer server;
    server.Script(0x20000002, {{0x20000003, {1}}});
    server.SetNoticeText(u"n");
    server.ScriptOtherwise([](const FakeServer::Request& r) {
        FakeServer::Batch b;
        // Adding 2 keeps the top four bits, so the reply to 0x20000007 is 0x20000009 and still
        // gets the game server's end-of-batch message. For the banner notice it would give
        // 0x20000133, which the check on its success opcode would catch.
        b.frames.push_back({r.m_iOpcode + 2, {}});
        return b;
    });
    RawClient c(server);
    ASSERT_TRUE(c.socket);
    c.Send(0x20000002, {});
    auto got = c.Read(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].m_iOpcode, 0x20000003);  // scripted
    c.Send(FakeServer::kGetTeagongji, {});
    got = c.Read(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, FakeServer::kGetTeagongjiSucc);  // the notice keeps its own answer
    c.Send(0x20000007, {});
    got = c.Read(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].m_iOpcode, 0x20000009);
    EXPECT_EQ(got[1].m_iOpcode, FakeServer::kPacketEnd);
}
}  // namespace
