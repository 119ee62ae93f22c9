#include "tools/devserver/PlayerLogin.h"

#include <utility>

#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLoginreply.h"

void ServeLogin(testkit::FakeServer& game, std::vector<PacketEntry> batch,
                std::shared_ptr<const testkit::MissionPlayer> kept) {
    // Runs under the server's lock, as the mission responders that write `kept` do.
    game.ScriptWith(proto::Op(ZGSProtocol::ZGS_LOGIN), [batch = std::move(batch), kept = std::move(kept)](
                                                           const testkit::FakeServer::Request&) {
        testkit::FakeServer::Batch b;
        b.frames = batch;
        ZGS_LOGIN_SUCC_U rec;
        // A refusal, or a reply cut short on purpose, goes out as it is.
        if (b.frames.empty() || b.frames[0].m_iOpcode != proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U) ||
            !csREAD_ZGSProtocol::csREAD_ZGS_LOGIN_SUCC_U(b.frames[0].m_arrPayload, rec))
            return b;
        rec.m_lGold = kept->gold;
        rec.m_lExp = kept->exp;
        rec.m_iPlaying = kept->playing ? 1 : 0;
        rec.m_iPlayingmission = kept->playing ? kept->mission : 0;
        rec.m_iPlayingteam = kept->playing ? kept->team : 0;
        proto::Writer w;
        const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, rec);
        b.frames[0].m_arrPayload.assign(w.Data(), w.Data() + n);
        return b;
    });
}
