#include "game/protocol/zgsMosung.h"

WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MOSUNG_MAP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_UNLOCK_MOSUNG_MAP_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MOSUNG_MAP)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MOSUNG_REMAINREWARD)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MOSUNG_MAP_SUCC_U(proto::Writer& stream,
                                                             const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(proto::Writer& stream,
                                                                      int32_t itemcount,
                                                                      const std::vector<ZGS_MYITEM>& items) {
    return proto::Encode(stream, ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U{itemcount, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_UNLOCK_MOSUNG_MAP(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t tileindex,
                                                         int32_t mapnumber, int32_t adver) {
    return proto::Encode(stream, ZGS_UNLOCK_MOSUNG_MAP{sessionvalue, userindex, tileindex, mapnumber, adver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U(proto::Writer& stream, int32_t tileindex,
                                                                int32_t unlockprice, int32_t crystal,
                                                                int32_t adver, int32_t element) {
    return proto::Encode(stream,
                         ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{tileindex, unlockprice, crystal, adver, element});
}

WEX_ZGS_DEFINE_READ(ZGS_GET_MOSUNG_MAP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_UNLOCK_MOSUNG_MAP)
WEX_ZGS_DEFINE_READ(ZGS_UNLOCK_MOSUNG_MAP_SUCC_U)
