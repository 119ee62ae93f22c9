/*
 * Packs the arguments of the essence and research messages into bytes and defines the matching
 * readers through macros. A hand-written writer fills a temporary record from its arguments by
 * position, passes it to proto::Encode and hands back that call's result, the number of bytes
 * written. The order on the wire comes from the record's Layout in the header, so the brace lists
 * here follow the order of the members, not the order of the Layout calls. No state is kept
 * between calls; the output goes to the caller's stream.
 */
#include "game/protocol/zgsEssence.h"

// These macros take only the message name. The header declares the same names through the macros
// without DEFINE, so a message added here needs its line there too.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_RESEARCH_LEVELUP)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_ESSENCE_OPERATORS)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RESEARCH_LEVELUP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_ESSENCE_OPERATORS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_ESSENCECHIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_RESEARCH_LEVELUP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RESEARCH_LEVELUP_TARGET)
WEX_ZGS_DEFINE_READ(ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_ESSENCE_OPERATORS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_ESSENCECHIP)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_ESSENCECHIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXCHANGE_PUBLICESSENCE)
WEX_ZGS_DEFINE_READ(ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_ESSENCECHIP_PUBLIC)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP_SUCC_U(proto::Writer& stream, int32_t abilityindex,
                                                               const std::u16string& nextlevel,
                                                               int32_t abilitypoint) {
    // Aggregate initialisation fills the members in the order they are declared. Giving the struct
    // a constructor or reordering its members would change what these braces mean.
    return proto::Encode(stream, ZGS_RESEARCH_LEVELUP_SUCC_U{abilityindex, nextlevel, abilitypoint});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP_TARGET(proto::Writer& stream, int32_t sessionvalue,
                                                               int32_t userindex, int32_t abilityindex,
                                                               int32_t nextlevel) {
    // All four values are int32_t, so a swapped pair would still compile and show up only in the
    // bytes.
    return proto::Encode(stream,
                         ZGS_RESEARCH_LEVELUP_TARGET{sessionvalue, userindex, abilityindex, nextlevel});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(
    proto::Writer& stream, int32_t abilityindex, const std::u16string& nextlevel, int64_t gold,
    int32_t itemcount, const std::vector<ZGS_MYITEM>& items, const ZgsQuestcounts& newquestcount,
    int32_t crystal) {
    // itemcount stands next to items because the record declares them side by side; Layout then
    // hands both to one CountedArray call.
    return proto::Encode(stream, ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U{abilityindex, nextlevel, gold, itemcount,
                                                                    items, newquestcount, crystal});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_ESSENCE_OPERATORS_SUCC_U(
    proto::Writer& stream, const std::array<int32_t, 4>& operatorchips, int32_t remaintime) {
    // The four chips have a fixed number, so no count goes out: 4 * 4 bytes plus 4 for the time
    // make 20.
    return proto::Encode(stream, ZGS_GET_ESSENCE_OPERATORS_SUCC_U{operatorchips, remaintime});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t operatorchipindex,
                                                          int32_t essencechipcount,
                                                          const std::vector<ZGS_MYITEM>& essencechips) {
    // The count is passed on as given and not taken from essencechips.size(), so the caller must
    // keep the two in step.
    return proto::Encode(stream, ZGS_CHANGE_ESSENCECHIP{sessionvalue, userindex, operatorchipindex,
                                                        essencechipcount, essencechips});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                                 const std::vector<ZGS_MYITEM>& myitems,
                                                                 const std::array<ZGS_MYITEM, 1>& madeitem,
                                                                 const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream, ZGS_CHANGE_ESSENCECHIP_SUCC_U{itemcount, myitems, madeitem, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXCHANGE_PUBLICESSENCE(proto::Writer& stream, int32_t sessionvalue,
                                                              int32_t userindex, int32_t changecount,
                                                              int32_t essenceindex) {
    return proto::Encode(stream,
                         ZGS_EXCHANGE_PUBLICESSENCE{sessionvalue, userindex, changecount, essenceindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U(proto::Writer& stream,
                                                                     const std::array<ZGS_MYITEM, 2>& items) {
    // Two items of 8 bytes and nothing else: 16 bytes.
    return proto::Encode(stream, ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U{items});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t essencechipcount,
    const std::vector<ZGS_MYITEM>& essencechips) {
    // Without a target index the chip count moves up to offset 8, where the operator request has
    // its target.
    return proto::Encode(
        stream, ZGS_CHANGE_ESSENCECHIP_PUBLIC{sessionvalue, userindex, essencechipcount, essencechips});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U(
    proto::Writer& stream, int32_t itemcount, const std::vector<ZGS_MYITEM>& myitems,
    const std::array<ZGS_MYITEM, 1>& madeitem) {
    // The list is copied into the temporary, so the caller's vector is left unchanged.
    return proto::Encode(stream, ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U{itemcount, myitems, madeitem});
}
