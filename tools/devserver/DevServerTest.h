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

    // Starts the game server with every answer over `player` and connects to it.
    void Start(int32_t loginResult = -1) {
        game = std::make_unique<testkit::FakeServer>();
        ServeGame(*game, player, missions, loginResult, false, log);
        socket = csSocket::Connect(game->Host(), game->Port(), nullptr);
        ASSERT_TRUE(socket);
    }

    // Sends one request and returns its batch without the closing end of batch; empty when the
    // batch did not end.
    template <class Op>
    std::vector<PacketEntry> Ask(Op op, const std::vector<uint8_t>& payload) {
        const auto frame = csFrameReader::MakeFrame(proto::Op(op), payload);
        if (socket->SendAll(frame.data(), frame.size()) != static_cast<int64_t>(frame.size())) return {};
        std::vector<PacketEntry> got;
        std::vector<uint8_t> chunk(8192);
        PacketEntry e;
        for (;;) {
            while (reader.Next(e) == csFrameReader::Result::Frame) {
                if (e.m_iOpcode == testkit::FakeServer::kPacketEnd) return got;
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
    std::shared_ptr<csSocket> socket;
    csFrameReader reader;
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
