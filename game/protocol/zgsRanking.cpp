/*
 * Turns ranking messages into bytes and back. Each encoder packs its arguments into the matching
 * record and hands it to proto::Encode, which returns the byte count. The record's Layout in the
 * header fixes the wire order, so a wire change belongs there, and the encoder's argument list
 * must follow it.
 */
#include "game/protocol/zgsRanking.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPRANKING(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t league, int32_t reserved) {
    return proto::Encode(stream, ZGS_GET_PVPRANKING{sessionvalue, userindex, league, reserved});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPRANKING_SUCC_U(proto::Writer& stream, int32_t count,
                                                             const std::vector<RankingRowBlock>& curranking,
                                                             int32_t mycurrank, int32_t totalcount,
                                                             const std::vector<RankingRowBlock>& totalranking,
                                                             int32_t mytotalrank) {
    // The braces fill the record by position, in the order the header declares its fields.
    // Exchanging two int32_t values such as mycurrank and totalcount would still compile and send
    // wrong data.
    return proto::Encode(stream, ZGS_GET_PVPRANKING_SUCC_U{count, curranking, mycurrank, totalcount,
                                                           totalranking, mytotalrank});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGED_RANKINGS(proto::Writer& stream,
                                                        const std::array<int32_t, 50>& rankvalues1,
                                                        const std::array<int32_t, 50>& rankvalues2) {
    return proto::Encode(stream, ZGS_CHANGED_RANKINGS{rankvalues1, rankvalues2});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_ABYSSRANKING_SUCC_U(
    proto::Writer& stream, int32_t tierindex, int32_t count, const std::vector<RankingRowBlock>& curranking,
    int32_t mycurrank, int32_t totalcount, const std::vector<RankingRowBlock>& totalranking,
    int32_t mytotalrank, int32_t highscore, int32_t nexttierrank, int32_t prevtierrank) {
    // Both row vectors are copied into the temporary record before it is encoded.
    return proto::Encode(
        stream, ZGS_GET_ABYSSRANKING_SUCC_U{tierindex, count, curranking, mycurrank, totalcount, totalranking,
                                            mytotalrank, highscore, nexttierrank, prevtierrank});
}

// Records written out by hand in the header take the READ form, as their encoders stand above;
// those declared by macro take the matching DEFINE macro.
WEX_PVP_DEFINE_READ(ZGS_GET_PVPRANKING)
WEX_PVP_DEFINE_READ(ZGS_GET_PVPRANKING_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_PVPRANKING_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_CHANGED_RANKINGS)
WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_GET_ABYSSRANKING)
WEX_PVP_DEFINE_READ(ZGS_GET_ABYSSRANKING_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_ABYSSRANKING_FAIL_U)
