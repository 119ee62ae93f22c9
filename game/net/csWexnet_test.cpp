#include "game/net/csWexnet.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "game/net/csSocket.h"
#include "testkit/NetTest.h"

namespace {

using nettest::Bytes;
using nettest::RunFramesUntil;
using testkit::FakeServer;

constexpr int32_t kChatRequest = 0x30000001;  // a chat-server opcode: the fake server adds nothing

class RecordingNet : public csWexnet {
public:
    std::vector<PacketEntry> received;
    std::vector<int> receivedAtStep;  // physics step of each hand-over
    int connected = 0;
    int disconnected = 0;
    int steps = 0;
    bool queueFreeInHook = true;

    void OnConnected() override { ++connected; }
    void OnReceivePacket(const PacketEntry& e) override {
        received.push_back(e);
        receivedAtStep.push_back(steps);
        // The queue lock is not held here: asking for it must not block.
        (void)QueuedCount();
    }
    void OnDisconnected() override { ++disconnected; }
    void FixedUpdate() override {
        ++steps;
        csWexnet::FixedUpdate();
    }
};

class csWexnetTest : public nettest::NetTest {
protected:
    RecordingNet* MakeNet() { return eng::GameObject::Create("net")->AddComponent<RecordingNet>(); }
};

struct DeliveryCase {
    const char* name;
    FakeServer::Delivery delivery;
    size_t splitAt;
};

// Frames and cipher survive every way the bytes can be cut on the wire,
// including a frame larger than the 16 KiB starting buffer.
TEST_F(csWexnetTest, FramesRoundTripUnderEveryDeliveryMode) {
    const std::vector<PacketEntry> batch = {{0x30000002, {}},
                                            {0x30000005, Bytes(37, 3)},
                                            {0x3000000A, Bytes(20000, 5)},
                                            {0x30000011, Bytes(9, 1)}};
    const DeliveryCase cases[] = {
        {"whole", FakeServer::Delivery::Whole, 0},
        {"coalesced", FakeServer::Delivery::Coalesced, 0},
        {"split in header", FakeServer::Delivery::Split, 3},
        {"split in payload", FakeServer::Delivery::Split, 8 + 20},
        {"split in big frame", FakeServer::Delivery::Split, 8 + 8 + 37 + 8 + 12345},
        {"byte by byte", FakeServer::Delivery::ByteByByte, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer server;
        server.SetDelivery(c.delivery, c.splitAt);
        server.Script(kChatRequest, batch);
        RecordingNet* net = MakeNet();
        ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
        const auto payload = Bytes(300, 9);
        ASSERT_EQ(net->SendPacket(kChatRequest, payload.data(), 300), 308);
        ASSERT_TRUE(RunFramesUntil([&] { return net->received.size() >= batch.size(); }));
        ASSERT_EQ(net->received.size(), batch.size());
        for (size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(net->received[i].m_iOpcode, batch[i].m_iOpcode);
            EXPECT_EQ(net->received[i].m_arrPayload, batch[i].m_arrPayload);
        }
        const auto reqs = server.Requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].m_arrPayload, payload);  // deciphered by the server
        EXPECT_EQ(net->connected, 1);
        eng::DestroyImmediate(net->gameObject());
    }
}

// Every split point of a small batch, so a cut at any byte of a header or a
// payload is covered.
TEST_F(csWexnetTest, FramesSplitAtEveryByteArriveWholeAndInOrder) {
    const std::vector<PacketEntry> batch = {
        {0x30000002, {1, 2}}, {0x30000008, {}}, {0x3000000C, Bytes(5, 4)}};
    std::vector<uint8_t> stream;
    for (const auto& f : batch)
        csFrameReader::AppendFrame(stream, f.m_iOpcode, f.m_arrPayload.data(), f.m_arrPayload.size());
    FakeServer server;
    FakeServer::Batch always;
    always.frames = batch;
    server.ScriptAlways(kChatRequest, always);
    for (size_t at = 1; at < stream.size(); ++at) {
        server.SetDelivery(FakeServer::Delivery::Split, at);
        RecordingNet* net = MakeNet();
        ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
        ASSERT_EQ(net->SendPacket(kChatRequest, nullptr, 0), 8);
        ASSERT_TRUE(RunFramesUntil([&] { return net->received.size() >= 3; })) << at;
        ASSERT_EQ(net->received.size(), 3u) << at;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(net->received[i].m_arrPayload, batch[i].m_arrPayload) << at;
        eng::DestroyImmediate(net->gameObject());
    }
}

TEST_F(csWexnetTest, CoalescedFramesAreHandedOverInOneStep) {
    FakeServer server;
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.Script(kChatRequest, {{0x3000000A, {1}}, {0x3000000A, {2}}, {0x3000000A, {3}}});
    RecordingNet* net = MakeNet();
    ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
    net->SendPacket(kChatRequest, nullptr, 0);
    // Wait until the receive thread queued all three, then one step drains them.
    ASSERT_TRUE(testkit::WaitUntil([&] { return net->QueuedCount() >= 3; }));
    ASSERT_TRUE(RunFramesUntil([&] { return !net->received.empty(); }));
    ASSERT_EQ(net->received.size(), 3u);
    EXPECT_EQ(net->receivedAtStep[0], net->receivedAtStep[2]);
    EXPECT_EQ(net->received[2].m_arrPayload, std::vector<uint8_t>{3});
}

class SelfDestroyingNet : public csWexnet {
public:
    int* count = nullptr;
    void OnReceivePacket(const PacketEntry&) override {
        ++*count;
        eng::DestroyImmediate(gameObject());
    }
};

// A hook that destroys its own component ends the drain there.
TEST_F(csWexnetTest, HookMayDestroyItsComponentDuringTheDrain) {
    FakeServer server;
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.Script(kChatRequest, {{0x3000000A, {1}}, {0x3000000A, {2}}, {0x3000000A, {3}}});
    int count = 0;
    auto* obj = eng::GameObject::Create("net");
    auto* net = obj->AddComponent<SelfDestroyingNet>();
    net->count = &count;
    const eng::Ref<eng::GameObject> ref(obj);
    ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
    net->SendPacket(kChatRequest, nullptr, 0);
    ASSERT_TRUE(testkit::WaitUntil([&] { return net->QueuedCount() >= 3; }));
    ASSERT_TRUE(RunFramesUntil([&] { return !ref; }));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(server.WaitForOpenConnections(0));
}

TEST_F(csWexnetTest, ServerCloseGivesOneDisconnectAndNoOpcodeZeroFrame) {
    FakeServer server;
    FakeServer::Batch b;
    b.frames = {{0x30000002, {7}}};
    b.closeAfter = true;
    server.ScriptBatch(kChatRequest, b);
    RecordingNet* net = MakeNet();
    ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
    net->SendPacket(kChatRequest, nullptr, 0);
    ASSERT_TRUE(RunFramesUntil([&] { return net->disconnected > 0; }));
    for (int i = 0; i < 5; ++i) eng::Loop::Tick(0.02f);
    EXPECT_EQ(net->disconnected, 1);
    ASSERT_EQ(net->received.size(), 1u);
    EXPECT_EQ(net->received[0].m_iOpcode, 0x30000002);
    EXPECT_FALSE(net->IsConnected());
}

// A length field that no frame can have closes the connection instead of
// waiting for (or allocating) bytes that never come.
TEST_F(csWexnetTest, ImpossibleFrameLengthClosesTheConnection) {
    for (int32_t length : {0, 4, 7, csFrameReader::kMaxFrameLength + 1, -5}) {
        SCOPED_TRACE(length);
        FakeServer server;
        FakeServer::Batch b;
        b.frames = {{0x30000002, {1}}};
        b.raw = nettest::I32s({length, 0x3000000A});
        server.ScriptBatch(kChatRequest, b);
        RecordingNet* net = MakeNet();
        ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
        net->SendPacket(kChatRequest, nullptr, 0);
        ASSERT_TRUE(RunFramesUntil([&] { return net->disconnected > 0; }));
        ASSERT_EQ(net->received.size(), 1u);  // the good frame before it still arrives
        EXPECT_TRUE(server.WaitForOpenConnections(0));
        eng::DestroyImmediate(net->gameObject());
    }
}

TEST_F(csWexnetTest, RefusedConnectReportsErrorAndCallsNoHook) {
    FakeServer server;
    server.Refuse();
    RecordingNet* net = MakeNet();
    EXPECT_FALSE(net->ConnectToServer(server.Host(), server.Port()));
    EXPECT_EQ(net->connected, 0);
    EXPECT_TRUE(Logged("ConnectToServer error - "));
    EXPECT_FALSE(net->IsConnected());
    EXPECT_EQ(net->SendPacket(kChatRequest, nullptr, 0), -1);
    EXPECT_FALSE(net->ConnectToServerBlocking(server.Host(), server.Port()));
    EXPECT_FALSE(net->ConnectToServer("not-an-address", server.Port()));
}

TEST_F(csWexnetTest, BlockingConnectStartsNoThreadAndSendLeavesCallerBytes) {
    FakeServer server;
    RecordingNet* net = MakeNet();
    net->m_strHost = server.Host();
    auto socket = net->ConnectToServerBlocking(server.Host(), server.Port());
    ASSERT_TRUE(socket);
    EXPECT_TRUE(net->IsConnected());
    EXPECT_TRUE(net->IsConnteced());
    std::vector<uint8_t> payload = {1, 2, 3};
    EXPECT_EQ(net->SendPacket(0x50000002, payload.data(), 3), 11);
    EXPECT_EQ(payload, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(net->SendPacket(0x50000002, nullptr, 0), 8);
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(server.Requests()[0].m_arrPayload, payload);
    EXPECT_TRUE(server.Requests()[1].m_arrPayload.empty());
    EXPECT_EQ(net->connected, 0);
    net->OnDisconnectToServer();
    EXPECT_FALSE(net->IsConnected());
    EXPECT_TRUE(server.WaitForOpenConnections(0));
}

// Whether a connect to the local port is still waiting for its handshake (SYN_SENT).
bool ConnectPendingTo(uint16_t port) {
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    std::getline(tcp, line);  // the header
    char remote[16];
    unsigned remotePort = 0, state = 0;
    while (std::getline(tcp, line)) {
        if (std::sscanf(line.c_str(), "%*d: %*[0-9A-Fa-f]:%*x %15[0-9A-Fa-f]:%x %x", remote, &remotePort,
                        &state) == 3 &&
            remotePort == port && state == 0x02)
            return true;
    }
    return false;
}

// A server whose answer takes longer than the short wait for a connect that would block (here:
// its accept queue is full, so the first handshake is dropped and the system tries again a
// second later) is still reached: the connect blocks until it is made.
TEST_F(csWexnetTest, BlockingConnectWaitsForASlowServer) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const uint16_t port = ntohs(addr.sin_port);
    // One connection the server has not taken fills its queue.
    const int first = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(first, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    std::atomic<bool> done{false};
    std::thread server([&] {
        // Once the client's handshake waits, make room for it.
        while (!done.load() && !ConnectPendingTo(port)) std::this_thread::yield();
        const int taken = ::accept(listener, nullptr, nullptr);
        if (taken >= 0) ::close(taken);
    });
    RecordingNet* net = MakeNet();
    auto socket = net->ConnectToServerBlocking("127.0.0.1", port);
    done.store(true);
    server.join();
    EXPECT_TRUE(socket);
    EXPECT_TRUE(net->IsConnected());
    net->Disconnect();
    ::close(first);
    ::close(listener);
}

TEST_F(csWexnetTest, DestroyingTheObjectClosesTheConnectionAndEndsTheThread) {
    FakeServer server;
    RecordingNet* net = MakeNet();
    ASSERT_TRUE(net->ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(server.WaitForOpenConnections(1));
    net->Destroy();
    eng::Loop::Tick(0.02f);  // destruction happens at the end of the frame
    EXPECT_TRUE(server.WaitForOpenConnections(0));
}

}  // namespace
