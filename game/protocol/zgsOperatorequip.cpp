/*
 * Supplies the definitions behind the operator equipment messages. Messages without a hand-written
 * writer here, namely the list request, the stream markers and the failure replies, are covered by
 * one macro line apiece; the others have a reader macro and a writer function. A writer packs its
 * arguments into a temporary record and passes it to proto::Encode, whose result it returns. A new
 * message of the second sort therefore needs both a macro line and a function.
 */
#include "game/protocol/zgsOperatorequip.h"

WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYOPERATOREQUIP)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYOPERATOREQUIP_START_U)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYOPERATOREQUIP_END_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYOPERATOREQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EQUIP_OPERATOREQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LEVELUP_OPERATOREQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LOCK_OPERATOREQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DROP_OPERATOREQUIPS_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYOPERATOREQUIP_U)
WEX_ZGS_DEFINE_READ(ZGS_EQUIP_OPERATOREQUIP)
WEX_ZGS_DEFINE_READ(ZGS_EQUIP_OPERATOREQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_OPERATOREQUIP)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_OPERATOREQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_OPERATOREQUIP)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_OPERATOREQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_DROP_OPERATOREQUIPS)
WEX_ZGS_DEFINE_READ(ZGS_DROP_OPERATOREQUIPS_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATOREQUIP_U(proto::Writer& stream, int32_t count,
                                                             const std::vector<ZGS_MYOPERATOREQUIP>& datas) {
    // The braces fill the members in the order of their declaration; the static kMaxDatas takes no
    // part. The list is copied into the temporary record, so the caller's vector stays untouched.
    return proto::Encode(stream, ZGS_GET_MYOPERATOREQUIP_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EQUIP_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t op,
                                                           int32_t operatorequip) {
    // Four int32_t values in a row: if the members were reordered in the header, this would still
    // compile and send them in the wrong places.
    return proto::Encode(stream, ZGS_EQUIP_OPERATOREQUIP{sessionvalue, userindex, op, operatorequip});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EQUIP_OPERATOREQUIP_SUCC_U(proto::Writer& stream, int32_t op,
                                                                  int32_t operatorequip) {
    return proto::Encode(stream, ZGS_EQUIP_OPERATOREQUIP_SUCC_U{op, operatorequip});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue,
                                                             int32_t userindex, int32_t operatorequip,
                                                             int32_t usechipcount,
                                                             const std::vector<int32_t>& usechips,
                                                             int32_t chipcount,
                                                             const std::vector<ZGS_MYITEM>& chipitems) {
    // The two vectors have different element types, so exchanging them does not compile.
    // Exchanging the two counts does, and each would then describe the wrong list.
    return proto::Encode(stream, ZGS_LEVELUP_OPERATOREQUIP{sessionvalue, userindex, operatorequip,
                                                           usechipcount, usechips, chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYOPERATOREQUIP, 1>& equip, int32_t usechipcount,
    const std::vector<int32_t>& usechips, int32_t chipcount, const std::vector<ZGS_MYITEM>& chipitems) {
    return proto::Encode(
        stream, ZGS_LEVELUP_OPERATOREQUIP_SUCC_U{equip, usechipcount, usechips, chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t myequip,
                                                          int32_t islock) {
    // The session value and user index are members of the record like the rest, so they are passed
    // first here to match the declaration.
    return proto::Encode(stream, ZGS_LOCK_OPERATOREQUIP{sessionvalue, userindex, myequip, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_OPERATOREQUIP_SUCC_U(proto::Writer& stream, int32_t myequip,
                                                                 int32_t islock) {
    return proto::Encode(stream, ZGS_LOCK_OPERATOREQUIP_SUCC_U{myequip, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_OPERATOREQUIPS(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t count,
                                                           const std::vector<int32_t>& myequip) {
    return proto::Encode(stream, ZGS_DROP_OPERATOREQUIPS{sessionvalue, userindex, count, myequip});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(proto::Writer& stream, int32_t recvgold,
                                                                  int64_t gold, int32_t itemcount,
                                                                  const std::vector<ZGS_MYITEM>& recvitems,
                                                                  int32_t count,
                                                                  const std::vector<int32_t>& myequip) {
    // Braces refuse narrowing, so putting the 64-bit total in the place of the 32-bit gain is a
    // compile error. The two list counts have no such protection. Here itemcount belongs to
    // recvitems and count to myequip.
    return proto::Encode(
        stream, ZGS_DROP_OPERATOREQUIPS_SUCC_U{recvgold, gold, itemcount, recvitems, count, myequip});
}
