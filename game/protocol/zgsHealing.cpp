/*
 * Builds the healing-room messages: each writer packs its arguments into the matching record and
 * passes it to proto::Encode, which does the writing and gives the returned length. The macros at
 * the top define the readers, the result replies and the request for entering the room, which need
 * no code of their own. Nothing is kept between calls; the bytes go to the caller's Writer. As the
 * records are filled by position, arguments and members must stay in the same order.
 */
#include "game/protocol/zgsHealing.h"

// The macro lines do not depend on one another, so their order is free, but a reader without its
// line is declared and has no body.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_ENTER_HEALINGROOM)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_ENTER_HEALINGROOM_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_HEALING_SET_OPERATOR_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_HEALING_SET_OPERATORS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_HEALING_OUT_OPERATOR_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_HEALING_UNLOCKINDEX_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_ENTER_HEALINGROOM_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_SET_OPERATOR)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_SET_OPERATOR_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_SET_OPERATORS)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_SET_OPERATORS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_OUT_OPERATOR)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_OUT_OPERATOR_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_UNLOCKINDEX)
WEX_ZGS_DEFINE_READ(ZGS_HEALING_UNLOCKINDEX_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ENTER_HEALINGROOM_SUCC_U(proto::Writer& stream, int32_t healslotcount,
                                                                const std::vector<NetHealingslot>& healslots,
                                                                const std::array<ZGS_MYITEM, 1>& heart) {
    // The heart stack is a fixed array of one, so it is written even when healslotcount is 0.
    return proto::Encode(stream, ZGS_ENTER_HEALINGROOM_SUCC_U{healslotcount, healslots, heart});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_SET_OPERATOR(proto::Writer& stream, int32_t sessionvalue,
                                                            int32_t userindex, int32_t op,
                                                            int32_t healingindex) {
    // Operator before bed. Both are plain integers, and swapping them would compile and ask for
    // the wrong pair.
    return proto::Encode(stream, ZGS_HEALING_SET_OPERATOR{sessionvalue, userindex, op, healingindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_SET_OPERATOR_SUCC_U(
    proto::Writer& stream, const std::array<NetHealingslot, 1>& setslots,
    const ZgsQuestcounts& newquestcount) {
    // One bed in a fixed array, so unlike the reply for several operators there is no count in
    // front.
    return proto::Encode(stream, ZGS_HEALING_SET_OPERATOR_SUCC_U{setslots, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_SET_OPERATORS(proto::Writer& stream, int32_t sessionvalue,
                                                             int32_t userindex, int32_t operatorcount,
                                                             const std::vector<int32_t>& operators) {
    // Carries no bed numbers, only the operators and their count.
    return proto::Encode(stream,
                         ZGS_HEALING_SET_OPERATORS{sessionvalue, userindex, operatorcount, operators});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_SET_OPERATORS_SUCC_U(
    proto::Writer& stream, int32_t setcount, const std::vector<NetHealingslot>& setslots,
    const ZgsQuestcounts& newquestcount) {
    // setcount has to match the number of elements in setslots, since the two are passed
    // separately.
    return proto::Encode(stream, ZGS_HEALING_SET_OPERATORS_SUCC_U{setcount, setslots, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_OUT_OPERATOR(proto::Writer& stream, int32_t sessionvalue,
                                                            int32_t userindex, int32_t op,
                                                            int32_t healingindex) {
    // Has the same arguments and order as WRITE_ZGS_HEALING_SET_OPERATOR, so a mix-up of the two
    // calls is caught only by the record type.
    return proto::Encode(stream, ZGS_HEALING_OUT_OPERATOR{sessionvalue, userindex, op, healingindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_OUT_OPERATOR_SUCC_U(
    proto::Writer& stream, int32_t op, int32_t healingindex, const std::array<ZGS_MYOPERATOR, 1>& operators,
    const ZgsQuestcounts& newquestcount, const std::array<ZGS_MYITEM, 1>& heartitem) {
    // Operator and bed number come first, then the healed operator, the quest counts and the heart
    // item; the members are declared in that order.
    return proto::Encode(
        stream, ZGS_HEALING_OUT_OPERATOR_SUCC_U{op, healingindex, operators, newquestcount, heartitem});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_UNLOCKINDEX(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t healingindex) {
    // Names just the bed. The price is not part of the request.
    return proto::Encode(stream, ZGS_HEALING_UNLOCKINDEX{sessionvalue, userindex, healingindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_UNLOCKINDEX_SUCC_U(proto::Writer& stream, int32_t healingindex,
                                                                  int64_t gold, int32_t mycrystal,
                                                                  const ZgsQuestcounts& newquestcount) {
    // Gold is 64 bits wide and crystals 32. With the two swapped, the braces would reject
    // narrowing the gold into the crystal field.
    return proto::Encode(stream,
                         ZGS_HEALING_UNLOCKINDEX_SUCC_U{healingindex, gold, mycrystal, newquestcount});
}
