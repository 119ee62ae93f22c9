#pragma once
// The development server's tests: a game server with every answer over a player, and a bare
// client that sends one request and reads its whole batch.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"
#include "game/protocol/zgsAccount.h"
#include "testkit/FakeServer.h"
#include "testkit/FixtureTables.h"
#include "testkit/Frames.h"
#include "tools/devserver/DevServe.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

// The packed development tables, loaded once for every test.
inline const csJsondatas* Tables() {
    static const csJsondatas* tables = [] {
        std::string error;
        const csJsondatas* t = LoadTables(testkit::FixtureDir(), error);
        if (t == nullptr) ADD_FAILURE() << error;
        return t;
    }();
    return tables;
}

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = open_memstream(&logText, &logSize);
        ASSERT_NE(log, nullptr);
        player->tables = Tables();
        ASSERT_NE(player->tables, nullptr);
    }
    // The server writes to the log until it stops: stopped first, then the log is closed.
    void TearDown() override {
        socket.reset();
        game.reset();
        if (log != nullptr) std::fclose(log);
        std::free(logText);
    }

    // Starts the game server with every answer over `player`, connects to it and logs in (a
    // connection without a session is refused everything else).
    void Start(int32_t loginResult = -1, const GameRules& rules = {}) {
        game = std::make_unique<testkit::FakeServer>();
        sessions = ServeGame(*game, player, missions, loginResult, false, log, rules);
        Connect();
        LogIn();
    }
    void Connect() {
        socket = csSocket::Connect(game->Host(), game->Port(), nullptr);
        ASSERT_TRUE(socket);
        reader = csFrameReader();
    }
    // The login's batch.
    std::vector<PacketEntry> LogIn() {
        return Ask(ZGSProtocol::ZGS_LOGIN, testkit::Payload([](proto::Writer& w) {
                       return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(w, 1, u"x", 0, u"", 1, 1, 0, 0, u"");
                   }));
    }

    // Sends one request and returns its batch without the closing end of batch; empty when the
    // batch did not end.
    // A request presents the session value of the last batch end, as the client's do (the login
    // and the registration carry none).
    template <class Op>
    std::vector<PacketEntry> Ask(Op op, std::vector<uint8_t> payload) {
        const bool prefixed = proto::Op(op) != proto::Op(ZGSProtocol::ZGS_LOGIN) &&
                              proto::Op(op) != proto::Op(ZGSProtocol::ZGS_REGIST_ACCOUNT);
        if (prefixed && payload.size() >= 4)
            for (size_t k = 0; k < 4; ++k)
                payload[k] = static_cast<uint8_t>(static_cast<uint32_t>(session) >> (8 * k));
        const auto frame = csFrameReader::MakeFrame(proto::Op(op), payload);
        if (socket->SendAll(frame.data(), frame.size()) != static_cast<int64_t>(frame.size())) return {};
        std::vector<PacketEntry> got;
        std::vector<uint8_t> chunk(8192);
        PacketEntry e;
        for (;;) {
            while (reader.Next(e) == csFrameReader::Result::Frame) {
                if (e.m_iOpcode == testkit::FakeServer::kPacketEnd) {
                    session = proto::ReadI32(proto::Payload(e.m_arrPayload.data(), e.m_arrPayload.size()), 0);
                    return got;
                }
                got.push_back(e);
            }
            const int64_t n = socket->Receive(chunk.data(), chunk.size());
            if (n <= 0) return {};
            reader.Append(chunk.data(), static_cast<size_t>(n));
        }
    }
    // The same with the request's record, its counts set from its lists.
    template <class Op, class T>
    std::vector<PacketEntry> AskWith(Op op, T rec) {
        FixCounts(rec);
        return Ask(op, testkit::Payload([&](proto::Writer& w) { return proto::Encode(w, rec); }));
    }

    std::string Logged() {
        std::fflush(log);
        return std::string(logText, logSize);
    }

    PlayerRef player = std::make_shared<Player>();
    testkit::MissionReplies missions;
    std::unique_ptr<testkit::FakeServer> game;
    Sessions sessions;  // the game server's
    std::shared_ptr<csSocket> socket;
    csFrameReader reader;
    int32_t session = 0;  // of the last batch end
    std::FILE* log = nullptr;
    char* logText = nullptr;
    size_t logSize = 0;
};

// A reply's record; a failed decode fails the test.
template <class T>
T Decoded(const PacketEntry& e) {
    T rec;
    EXPECT_TRUE(proto::Decode(proto::Payload(e.m_arrPayload.data(), e.m_arrPayload.size()), rec))
        << "opcode " << e.m_iOpcode;
    return rec;
}

}  // namespace devserver
