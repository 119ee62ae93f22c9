/*
 * Implements the write functions and read functions of the team messages. Each write function
 * packs its arguments into a temporary record and hands it to proto::Encode, which returns the
 * number of bytes written. The field order on the wire comes from the record's Layout in the
 * header, not from here. The macros supply the read functions as well as the prefix request and
 * both failure replies.
 */
#include "game/protocol/zgsTeam.h"

WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYTEAMS)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYTEAMS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_MYTEAMS_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYTEAMS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_MYTEAMS)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_MYTEAMS_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYTEAMS_SUCC_U(proto::Writer& stream,
                                                          const std::array<ZGS_MYTEAM, 4>& datas,
                                                          const std::array<ZGS_MYTEAM, 4>& pvpteams) {
    return proto::Encode(stream, ZGS_GET_MYTEAMS_SUCC_U{datas, pvpteams});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYTEAMS(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t count,
                                                      const std::vector<uint8_t>& teamindex,
                                                      const std::vector<ZGS_MYTEAM>& datas) {
    // The braces fill the fields by position, and the first three are all int32_t, so swapping two
    // still compiles.
    return proto::Encode(stream, ZGS_CHANGE_MYTEAMS{sessionvalue, userindex, count, teamindex, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(proto::Writer& stream, int32_t count,
                                                             const std::vector<uint8_t>& teamindex,
                                                             const std::vector<ZGS_MYTEAM>& datas,
                                                             const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream, ZGS_CHANGE_MYTEAMS_SUCC_U{count, teamindex, datas, newquestcount});
}
