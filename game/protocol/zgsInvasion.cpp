/*
 * Turns the invasion messages into wire bytes and back. A writer packs its arguments into the
 * matching struct, or takes that struct ready filled, and passes on what proto::Encode returns for
 * it. The order of fields on the wire comes from the struct's Layout in the header, so a change of
 * format is made there and not here. Macros supply the failure replies, the requests that carry
 * only the prefix, the empty reply and the readers.
 */
#include "game/protocol/zgsInvasion.h"

// These lines pair with the declaring macros in the header; a message of one of these kinds needs
// an entry in both places.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_ENTER_INVASION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LEAVE_INVASION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SET_INVASION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RECV_INVASION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_INVASION_UPGRADE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_WAR_INVASION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_WAR_INVASION_RESULT_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_ENTER_INVASION)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_LEAVE_INVASION)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_LEAVE_INVASION_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ENTER_INVASION_SUCC_U(proto::Writer& stream,
                                                             const ZGS_ENTER_INVASION_SUCC_U& rec) {
    // The caller fills the whole record, including the three counts, which are separate members
    // from the vectors they describe.
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEAVE_INVASION_M(proto::Writer& stream,
                                                        const ZGS_LEAVE_INVASION_M& rec) {
    // Four counts have to be filled in beside their lists here, and the limit for a list is 10
    // instead of the 100 of the enter reply.
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_INVASION(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t groupindex,
                                                    int32_t planetindex) {
    // Braces fill the members by position. All four are int32_t, so swapped arguments would still
    // compile and only the bytes would be wrong.
    return proto::Encode(stream, ZGS_SET_INVASION{sessionvalue, userindex, groupindex, planetindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_INVASION_SUCC_U(proto::Writer& stream,
                                                           const std::vector<CooltimePlanetRecord>& planet,
                                                           int32_t groupindex, int32_t planetindex) {
    // The reply holds exactly one planet in a fixed array, so zgs::One turns the caller's vector
    // into that array and no count is sent.
    return proto::Encode(stream, ZGS_SET_INVASION_SUCC_U{zgs::One(planet), groupindex, planetindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_INVASION(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t groupindex,
                                                     int32_t planetindex) {
    // The members belong to the base struct ZGS_SET_INVASION and are set by name. Layout is
    // inherited too, so the bytes have the same form as those of SET_INVASION.
    ZGS_RECV_INVASION rec;
    rec.m_iSessionvalue = sessionvalue;
    rec.m_iUserindex = userindex;
    rec.m_iGroupindex = groupindex;
    rec.m_iPlanetindex = planetindex;
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_INVASION_SUCC_U(proto::Writer& stream, int32_t goldgained,
                                                            int64_t gold, int32_t groupindex,
                                                            int32_t planetindex, int32_t itemcount,
                                                            const std::vector<ZGS_MYITEM>& items) {
    // The item count and the list are handed on as given; neither is worked out from the other
    // here, so the caller must keep them in step.
    return proto::Encode(
        stream, ZGS_RECV_INVASION_SUCC_U{goldgained, gold, groupindex, planetindex, itemcount, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_INVASION_UPGRADE(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t groupindex,
                                                        int32_t planetindex, int32_t level) {
    return proto::Encode(stream,
                         ZGS_INVASION_UPGRADE{sessionvalue, userindex, groupindex, planetindex, level});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_INVASION_UPGRADE_SUCC_U(proto::Writer& stream,
                                                               const std::vector<HeldPlanetRecord>& planet,
                                                               int32_t crystal) {
    // The planet here is a bare HeldPlanetRecord of 56 bytes, without the cooltime that the set
    // and war result replies add.
    return proto::Encode(stream, ZGS_INVASION_UPGRADE_SUCC_U{zgs::One(planet), crystal});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ENTER_INVASION_ALIM_U(proto::Writer& stream, int32_t alimcount,
                                                             const std::vector<InvasionAlimRecord>& alims,
                                                             int32_t value) {
    // The value is sent after the list, so its offset depends on the number of alims.
    return proto::Encode(stream, ZGS_ENTER_INVASION_ALIM_U{alimcount, alims, value});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_INVASION(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t groupindex,
                                                    int32_t planetindex, int32_t operatorindex) {
    return proto::Encode(stream,
                         ZGS_WAR_INVASION{sessionvalue, userindex, groupindex, planetindex, operatorindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_INVASION_SUCC_U(proto::Writer& stream, int32_t lightningcount,
                                                           int32_t lightningtime, int32_t groupindex,
                                                           int32_t planetindex, int32_t stars,
                                                           int32_t battleserial) {
    // Six int32_t values in member order, 24 bytes in all, with the battle serial last.
    return proto::Encode(stream, ZGS_WAR_INVASION_SUCC_U{lightningcount, lightningtime, groupindex,
                                                         planetindex, stars, battleserial});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_INVASION_RESULT(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t battleserial, int32_t userindex,
                                                           int32_t groupindex, int32_t planetindex,
                                                           int32_t operatorindex, int32_t win, int32_t damage,
                                                           int32_t oneshot, int32_t reserved) {
    // Ten int32_t values are matched by position alone. The battle serial is second, ahead of the
    // user number, unlike the prefix order of the other requests.
    return proto::Encode(
        stream, ZGS_WAR_INVASION_RESULT{sessionvalue, battleserial, userindex, groupindex, planetindex,
                                        operatorindex, win, damage, oneshot, reserved});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAR_INVASION_RESULT_SUCC_U(
    proto::Writer& stream, const std::vector<CooltimePlanetRecord>& planet, int32_t goldgained,
    int64_t gold) {
    // The gained amount is 32 bits and the gold 64 bits; with the 60-byte planet in front the
    // reply is 72 bytes.
    return proto::Encode(stream, ZGS_WAR_INVASION_RESULT_SUCC_U{zgs::One(planet), goldgained, gold});
}

// A reader is defined here for each message whose struct is written out in the header. The field
// order comes from the same Layout that the writers use, so both directions change together.
WEX_ZGS_DEFINE_READ(ZGS_ENTER_INVASION_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LEAVE_INVASION_M)
WEX_ZGS_DEFINE_READ(ZGS_SET_INVASION)
WEX_ZGS_DEFINE_READ(ZGS_SET_INVASION_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RECV_INVASION)
WEX_ZGS_DEFINE_READ(ZGS_RECV_INVASION_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_INVASION_UPGRADE)
WEX_ZGS_DEFINE_READ(ZGS_INVASION_UPGRADE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_ENTER_INVASION_ALIM_U)
WEX_ZGS_DEFINE_READ(ZGS_WAR_INVASION)
WEX_ZGS_DEFINE_READ(ZGS_WAR_INVASION_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_WAR_INVASION_RESULT)
WEX_ZGS_DEFINE_READ(ZGS_WAR_INVASION_RESULT_SUCC_U)
