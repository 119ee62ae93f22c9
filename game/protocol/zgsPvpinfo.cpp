/*
 * Defines the encoders and decoders of the arena standing and opponent list messages. An encoder
 * packs its arguments into a record and hands it to proto::Encode; the order on the wire comes
 * from the record's Layout in the header.
 */
#include "game/protocol/zgsPvpinfo.h"

WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_GET_PVPINFOS)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_PVPINFOS_FAIL_U)
WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_RESET_PVPENEMYIES)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_RESET_PVPENEMYIES_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPINFOS_SUCC_U(proto::Writer& stream, int32_t pvp1on1score,
                                                           int32_t pvp1on1seasonend, int32_t pvp3on3score,
                                                           int32_t pvp3on3seasonend, int32_t pvp1on1streak,
                                                           int32_t pvp3on3streak, int32_t pvp3on3value,
                                                           int32_t pvpvalue, int32_t pvp3on3win,
                                                           int32_t pvp3on3lose) {
    // The braces fill members by position and all ten are int32_t, so two swapped arguments would
    // still compile. Keep this order equal to the struct's.
    return proto::Encode(stream, ZGS_GET_PVPINFOS_SUCC_U{pvp1on1score, pvp1on1seasonend, pvp3on3score,
                                                         pvp3on3seasonend, pvp1on1streak, pvp3on3streak,
                                                         pvp3on3value, pvpvalue, pvp3on3win, pvp3on3lose});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RESET_PVPENEMYIES_SUCC_U(
    proto::Writer& stream, int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
    int64_t pvp3on3chargetime, const std::array<PvpEnemyBlock, 4>& enemies, int32_t resetcount,
    int32_t isreward, const std::array<ZGS_MYITEM, 1>& reward) {
    return proto::Encode(
        stream, ZGS_RESET_PVPENEMYIES_SUCC_U{pvp1on1ticketcount, pvp1on1chargetime, pvp3on3ticketcount,
                                             pvp3on3chargetime, enemies, resetcount, isreward, reward});
}

// Only the two records with handwritten encoders need this; the request and failure macros above
// already define their decoders, and a second definition would not compile.
WEX_PVP_DEFINE_READ(ZGS_GET_PVPINFOS_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_RESET_PVPENEMYIES_SUCC_U)
