/*
 * Implements the messages that show other players' teams: the request is built from single values,
 * the two large replies are encoded from a record the caller has filled, and the macros supply the
 * read functions and the failure reply.
 */
#include "game/protocol/zgsUserteam.h"

WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_WAR_GETUSERINFO_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_GETUSERINFO(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t groupindex,
                                                       int32_t planetindex) {
    return proto::Encode(stream, ZGS_WAR_GETUSERINFO{sessionvalue, userindex, groupindex, planetindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_GETUSERINFO_SUCC_U(proto::Writer& stream,
                                                              const ZGS_WAR_GETUSERINFO_SUCC_U& rec) {
    // The counts in the record must already match its vectors, since nothing here sets them.
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_USERINFO_MISSIONTEAM_U(proto::Writer& stream,
                                                                  const ZGS_GET_USERINFO_MISSIONTEAM_U& rec) {
    return proto::Encode(stream, rec);
}

WEX_ZGS_DEFINE_READ(ZGS_WAR_GETUSERINFO)
WEX_ZGS_DEFINE_READ(ZGS_WAR_GETUSERINFO_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_USERINFO_MISSIONTEAM_U)
