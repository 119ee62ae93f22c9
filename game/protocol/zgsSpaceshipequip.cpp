/*
 * Turns the equipment messages into bytes and back. Each writer packs its arguments into a
 * temporary message struct and hands it to proto::Encode, which returns the encoded length. The
 * order of the fields on the wire comes from the struct's Layout in the header, while the order
 * inside the braces has to follow the member declarations. The readers are generated by macros and
 * fill a struct that the caller owns. The writers keep no state of their own; what they produce
 * ends up in the stream passed in.
 */
#include "game/protocol/zgsSpaceshipequip.h"

// Each defining macro needs its declaring twin in the header with the same message name, here
// WEX_ZGS_PREFIX_REQUEST. A prefix request takes 8 bytes, a marker none and a result reply 4.
// WEX_ZGS_DEFINE_READ, further down, serves the messages whose struct and reader the header spells
// out.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYSPACESHIPEQUIP)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYSPACESHIPEQUIP_START_U)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYSPACESHIPEQUIP_END_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYSPACESHIPEQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LOCK_SPACESHIPEQUIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DROP_SPACESHIPEQUIPS_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYSPACESHIPEQUIP_U)
WEX_ZGS_DEFINE_READ(ZGS_EQUIP_SPACESHIPEQUIP)
WEX_ZGS_DEFINE_READ(ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_SPACESHIPEQUIP)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_SPACESHIPEQUIP)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_SPACESHIPEQUIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_DROP_SPACESHIPEQUIPS)
WEX_ZGS_DEFINE_READ(ZGS_DROP_SPACESHIPEQUIPS_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(
    proto::Writer& stream, int32_t count, const std::vector<ZGS_MYSPACESHIPEQUIP>& datas) {
    // count is not derived from the vector here, so the caller has to pass the number of records
    // in datas. A count of 1 with one record encodes to 4 + 44 = 48 bytes.
    return proto::Encode(stream, ZGS_GET_MYSPACESHIPEQUIP_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EQUIP_SPACESHIPEQUIP(proto::Writer& stream, int32_t sessionvalue,
                                                            int32_t userindex, int32_t myspaceshipindex,
                                                            int32_t equiptype, int32_t equipindex) {
    // Five int32_t values in a row give the compiler nothing to tell apart: with equiptype and
    // equipindex exchanged this would still build and address the wrong slot.
    return proto::Encode(
        stream, ZGS_EQUIP_SPACESHIPEQUIP{sessionvalue, userindex, myspaceshipindex, equiptype, equipindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U(proto::Writer& stream,
                                                                   int32_t myspaceshipindex,
                                                                   int32_t equiptype, int32_t equipindex,
                                                                   const ZgsQuestcounts& newquestcount) {
    return proto::Encode(
        stream, ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U{myspaceshipindex, equiptype, equipindex, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_SPACESHIPEQUIP(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t equipindex, int32_t usechipcount,
    const std::vector<int32_t>& usechips, int32_t chipcount, const std::vector<ZGS_MYITEM>& chipitems) {
    // Each count stands right before its own vector, as the struct declares them. With 0 materials
    // and 1 item the length is 8 + 4 + 4 + 4 + 8 = 28 bytes.
    return proto::Encode(stream, ZGS_LEVELUP_SPACESHIPEQUIP{sessionvalue, userindex, equipindex, usechipcount,
                                                            usechips, chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYSPACESHIPEQUIP, 1>& equip, int32_t usechipcount,
    const std::vector<int32_t>& usechips, int32_t chipcount, const std::vector<ZGS_MYITEM>& chipitems) {
    return proto::Encode(
        stream, ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U{equip, usechipcount, usechips, chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_SPACESHIPEQUIP(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t myequip,
                                                           int32_t islock) {
    return proto::Encode(stream, ZGS_LOCK_SPACESHIPEQUIP{sessionvalue, userindex, myequip, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U(proto::Writer& stream, int32_t myequip,
                                                                  int32_t islock) {
    return proto::Encode(stream, ZGS_LOCK_SPACESHIPEQUIP_SUCC_U{myequip, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_SPACESHIPEQUIPS(proto::Writer& stream, int32_t sessionvalue,
                                                            int32_t userindex, int32_t count,
                                                            const std::vector<int32_t>& myequip) {
    return proto::Encode(stream, ZGS_DROP_SPACESHIPEQUIPS{sessionvalue, userindex, count, myequip});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(proto::Writer& stream, int32_t recvgold,
                                                                   int64_t gold, int32_t itemcount,
                                                                   const std::vector<ZGS_MYITEM>& recvitems,
                                                                   int32_t count,
                                                                   const std::vector<int32_t>& myequip) {
    // itemcount belongs to recvitems and count to myequip. Both are int32_t, so exchanging them
    // would compile and give each list the other's length.
    return proto::Encode(
        stream, ZGS_DROP_SPACESHIPEQUIPS_SUCC_U{recvgold, gold, itemcount, recvitems, count, myequip});
}
