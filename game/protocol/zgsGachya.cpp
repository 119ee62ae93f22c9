/*
 * Encodes and decodes the gachya messages: the draw requests, their result and closing replies,
 * and the pickup sky count. Writers with their own fields are spelled out and pass a braced struct
 * to proto::Encode, returning its result. The macro list at the end supplies the readers, and also
 * covers the messages that have no writer spelled out here. Argument order has to follow the
 * member order of each struct.
 */
#include "game/protocol/zgsGachya.h"

// The operator count is passed beside the vector and not taken from its size, so the caller has to
// keep the two in step.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA_NEW(proto::Writer& stream, int32_t sessionvalue,
                                                  int32_t userindex, int32_t gachyaindex, int32_t is10gachya,
                                                  int32_t operatorcount,
                                                  const std::vector<int32_t>& operatorindexes) {
    return proto::Encode(stream, ZGS_GACHYA_NEW{sessionvalue, userindex, gachyaindex, is10gachya,
                                                operatorcount, operatorindexes});
}
// Six lists follow one another, each with its own count directly before it. The slot kinds and the
// raredos values have the same array type at opposite ends of the call, so exchanging them would
// compile without a complaint.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA_NEW_U(
    proto::Writer& stream, const std::array<int32_t, 3>& slotkinds, int32_t operatorcount,
    const std::vector<ZGS_MYOPERATOR>& operators, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
    int32_t partcount, const std::vector<ZGS_MYPART>& parts, int32_t operatorequipcount,
    const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips, int32_t spaceshipequipcount,
    const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips, int32_t strikercount,
    const std::vector<ZGS_MYSTRIKER>& strikers, const std::array<int32_t, 3>& raredos) {
    return proto::Encode(
        stream, ZGS_GACHYA_NEW_U{slotkinds, operatorcount, operators, itemcount, items, partcount, parts,
                                 operatorequipcount, operatorequips, spaceshipequipcount, spaceshipequips,
                                 strikercount, strikers, raredos});
}
// Has no variable-length list: one changed item is passed as a single record, and the quest counts
// are a fixed four.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA_NEW_END_U(proto::Writer& stream, int32_t gachyaindex,
                                                        int32_t crystal, int64_t gold,
                                                        const ZGS_MYITEM& changeditem,
                                                        const std::array<int32_t, 4>& newquestcount,
                                                        int32_t goldgachyacount) {
    return proto::Encode(stream, ZGS_GACHYA_NEW_END_U{gachyaindex, crystal, gold, changeditem, newquestcount,
                                                      goldgachyacount});
}
// Both values are int32, so the compiler cannot notice if they are exchanged.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(proto::Writer& stream, int32_t cantry,
                                                                        int32_t remainskycount) {
    return proto::Encode(stream, ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U{cantry, remainskycount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                              int32_t gachyatype, int32_t count) {
    return proto::Encode(stream, ZGS_GACHYA{sessionvalue, userindex, gachyatype, count});
}
// One count stands before two item vectors, and no separate size is passed for the second.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA_SUCC_U(proto::Writer& stream, int32_t count,
                                                     const std::vector<ZGS_MYITEM>& gachyaitems,
                                                     const std::vector<ZGS_MYITEM>& items, int32_t crystal,
                                                     int64_t gold) {
    return proto::Encode(stream, ZGS_GACHYA_SUCC_U{count, gachyaitems, items, crystal, gold});
}
// Starts with the user index and takes no session value, unlike the other requests written out
// above, so it does not open with the usual two-field prefix.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GACHYA_NEW_MANAGER(proto::Writer& stream, int32_t userindex,
                                                          int32_t gachyaindex, int32_t managerarg,
                                                          int32_t operatorcount,
                                                          const std::vector<int32_t>& operatorindexes) {
    return proto::Encode(
        stream, ZGS_GACHYA_NEW_MANAGER{userindex, gachyaindex, managerarg, operatorcount, operatorindexes});
}

// The macro has to match the message. The seven names under WEX_ZGS_DEFINE_READ are exactly those
// with a writer above. The result replies and the prefix-only request have none, so moving one of
// them to the plain read macro would also call for a hand-written writer.
WEX_ZGS_DEFINE_READ(ZGS_GACHYA_NEW)
WEX_ZGS_DEFINE_READ(ZGS_GACHYA_NEW_U)
WEX_ZGS_DEFINE_READ(ZGS_GACHYA_NEW_END_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GACHYA_NEW_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_PICKUPGACHYA_SKYCOUNT)
WEX_ZGS_DEFINE_READ(ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_GACHYA)
WEX_ZGS_DEFINE_READ(ZGS_GACHYA_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GACHYA_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_GACHYA_NEW_MANAGER)
