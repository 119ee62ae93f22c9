// The mission answers keep the mission that was started and not completed, as a login reports it
// and a restart resumes it.
#include "testkit/MissionServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "testkit/Frames.h"

namespace {

using testkit::FakeServer;

// Talks to the fake server over a real socket, so each check covers the encoding, the framing and
// the kept state together. Requests go through Ask one at a time, and the replies of one are read
// to their end before the next is sent.
class MissionServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before ServeMissions, which copies the replies and takes the opening totals from
        // them.
        replies.gold = 1000;
        kept = testkit::ServeMissions(server, replies);
        socket = csSocket::Connect(server.Host(), server.Port(), nullptr);
        ASSERT_TRUE(socket);
    }
    // The first reply of the batch that answers the request.
    PacketEntry Ask(const PacketEntry& request) {
        const auto f = csFrameReader::MakeFrame(request.m_iOpcode, request.m_arrPayload);
        EXPECT_EQ(socket->SendAll(f.data(), f.size()), static_cast<int64_t>(f.size()));
        std::vector<PacketEntry> got;
        std::vector<uint8_t> chunk(8192);
        PacketEntry e;
        for (;;) {
            // Complete frames are drained before the next receive, since one chunk may hold
            // several frames or only part of one. The end marker closes the batch; later frames
            // were read off too, so they cannot be mistaken for the next request's reply.
            while (reader.Next(e) == csFrameReader::Result::Frame) {
                if (e.m_iOpcode == FakeServer::kPacketEnd) return got.empty() ? PacketEntry{} : got.front();
                got.push_back(e);
            }
            const int64_t n = socket->Receive(chunk.data(), chunk.size());
            // A closed or failed connection ends the wait with a default entry instead of looping
            // on.
            if (n <= 0) return {};
            reader.Append(chunk.data(), static_cast<size_t>(n));
        }
    }
    PacketEntry Restart(int32_t mission) {
        return Ask(testkit::Frame(ZGSProtocol::ZGS_WAVE_RESTART, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_RESTART(w, 0, 7, mission, u"wave1001");
        }));
    }
    // The battle key and the revived flag of a restart's success; none for anything else.
    std::optional<std::pair<int32_t, int32_t>> Restarted(int32_t mission) {
        const PacketEntry r = Restart(mission);
        ZGS_WAVE_RESTART_SUCC_U rec;
        // The opcode is checked before decoding, so a refusal's payload is never read as a success
        // record.
        if (r.m_iOpcode != proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_SUCC_U) ||
            !csREAD_ZGSProtocol::csREAD_ZGS_WAVE_RESTART_SUCC_U(r.m_arrPayload, rec))
            return std::nullopt;
        EXPECT_EQ(rec.m_strWavefilename, u"wave1001");
        return std::pair{rec.m_iBattleserial, rec.m_iRevived};
    }

    // Members are destroyed in reverse order, so the socket goes before the server it is connected
    // to.
    FakeServer server;
    testkit::MissionReplies replies;
    std::shared_ptr<const testkit::MissionPlayer> kept;
    std::shared_ptr<csSocket> socket;
    csFrameReader reader;
};

// Follows one mission through its life: refused before the start, refused for another index,
// resumed with flag 0, resumed with flag 1 after a continue, refused again once completed.
TEST_F(MissionServerTest, AStartedMissionStaysOpenForARestartUntilItsCompletion) {
    EXPECT_EQ(Restart(1001).m_iOpcode, proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U)) << "nothing open";
    Ask(testkit::Frame(ZGSProtocol::ZGS_MISSION_START, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START(w, 0, 7, 1001, 2, {ZGS_MYTEAM{}}, 0, {});
    }));
    EXPECT_TRUE(kept->playing);
    EXPECT_EQ(kept->mission, 1001);
    EXPECT_EQ(kept->team, 2);
    EXPECT_EQ(Restart(1002).m_iOpcode, proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U)) << "another mission";
    EXPECT_EQ(Restarted(1001), (std::pair{replies.battlekey, 0}));
    Ask(testkit::Frame(ZGSProtocol::ZGS_MISSION_CONTINUE, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_CONTINUE(w, 0, 7, 1001, 0);
    }));
    EXPECT_EQ(Restarted(1001), (std::pair{replies.battlekey, 1})) << "the fleet was revived once";
    Ask(testkit::Frame(ZGSProtocol::ZGS_COMPLETE_WAVE, [](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE(w, 0, 7, 1001, u"wave1001", 2, 5101, 0, 0, 0, 0,
                                                            0, 0, 3);
    }));
    EXPECT_FALSE(kept->playing);
    // 1000 + 350 = 1350 with the defaults; a completion without a star would add failgold instead.
    EXPECT_EQ(kept->gold, 1000 + replies.goldwon);
    EXPECT_EQ(Restart(1001).m_iOpcode, proto::Op(ZGSProtocol::ZGS_WAVE_RESTART_FAIL_U)) << "completed";
}

}  // namespace
