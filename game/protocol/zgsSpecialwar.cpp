/*
 * Writes the requests and replies of three kinds of battle and defines their readers through
 * macros. The writers take the fields one by one, build the message struct and pass it to
 * proto::Encode; the goblin completion reply is the exception and takes the finished struct. The
 * start replies of the moi and debris battles hand out a battle serial, and the request that ends
 * the battle has a field to carry it back. The goblin messages have no serial and repeat the
 * mission index instead.
 */
#include "game/protocol/zgsSpecialwar.h"

// These lines supply the code behind the declaring macros in the header and must name the same
// messages. The debris start holds nothing beyond the request prefix, and the goblin start reply
// is empty, so its arrival is the whole answer.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MOIWAR_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_COMPLETE_MOIWAR_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DEBRIWAR_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DEBRIWAR_END_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GOBLIN_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_COMPLETE_GOBLIN_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_DEBRIWAR_START)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GOBLIN_START_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MOIWAR_START(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t stageindex) {
    return proto::Encode(stream, ZGS_MOIWAR_START{sessionvalue, userindex, stageindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MOIWAR_START_SUCC_U(proto::Writer& stream,
                                                           const std::array<int32_t, 4>& newquestcounts,
                                                           int32_t battleserial) {
    // The counters come first because the struct declares them first; the serial follows at offset
    // 16.
    return proto::Encode(stream, ZGS_MOIWAR_START_SUCC_U{newquestcounts, battleserial});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_MOIWAR(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t stageindex,
                                                       int32_t battleserial) {
    return proto::Encode(stream, ZGS_COMPLETE_MOIWAR{sessionvalue, userindex, stageindex, battleserial});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_MOIWAR_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                              const std::vector<ZGS_MYITEM>& items,
                                                              const std::array<int32_t, 4>& newquestcounts) {
    // The counters go behind the items, so their offset depends on itemcount, which the caller has
    // to keep equal to the number of items.
    return proto::Encode(stream, ZGS_COMPLETE_MOIWAR_SUCC_U{itemcount, items, newquestcounts});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DEBRIWAR_START_SUCC_U(proto::Writer& stream, int32_t battleserial,
                                                             const std::vector<ZGS_MYITEM>& item) {
    // The message holds a fixed array of one item, while this function takes a vector; zgs::One
    // bridges the two shapes. No count is written.
    return proto::Encode(stream, ZGS_DEBRIWAR_START_SUCC_U{battleserial, zgs::One(item)});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DEBRIWAR_END(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t battleserial, int32_t wave,
                                                    int64_t score, int32_t rewardvalue, int32_t damage,
                                                    int32_t oneshot, int32_t activecount, int32_t reserved) {
    // Braces reject an int64_t in the place of an int32_t, so a misplaced score does not compile.
    // The int32_t values around it can be exchanged without any such error, so check them against
    // the member order.
    return proto::Encode(stream, ZGS_DEBRIWAR_END{sessionvalue, userindex, battleserial, wave, score,
                                                  rewardvalue, damage, oneshot, activecount, reserved});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DEBRIWAR_END_SUCC_U(proto::Writer& stream, int64_t score,
                                                           int32_t newbest, int32_t itemcount, int64_t gold,
                                                           const std::vector<ZGS_MYITEM>& items) {
    // itemcount stands before gold and items after it, following the struct. The count is passed
    // on as given, not taken from the vector.
    return proto::Encode(stream, ZGS_DEBRIWAR_END_SUCC_U{score, newbest, itemcount, gold, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GOBLIN_START(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t missionindex) {
    return proto::Encode(stream, ZGS_GOBLIN_START{sessionvalue, userindex, missionindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_GOBLIN(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t missionindex,
                                                       int32_t rewardvalue) {
    return proto::Encode(stream, ZGS_COMPLETE_GOBLIN{sessionvalue, userindex, missionindex, rewardvalue});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_GOBLIN_SUCC_U(proto::Writer& stream,
                                                              const ZGS_COMPLETE_GOBLIN_SUCC_U& rec) {
    // With eleven members, five of them counts, the caller fills the struct by name and passes it
    // whole. It also has to set each count to match its vector, since nothing is derived here.
    return proto::Encode(stream, rec);
}

// Defines the readers declared in csREAD_ZGSProtocol for the structs the header spells out. A new
// struct there needs its line here, or code that calls its reader will not link.
WEX_ZGS_DEFINE_READ(ZGS_MOIWAR_START)
WEX_ZGS_DEFINE_READ(ZGS_MOIWAR_START_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_MOIWAR)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_MOIWAR_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_DEBRIWAR_START_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_DEBRIWAR_END)
WEX_ZGS_DEFINE_READ(ZGS_DEBRIWAR_END_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GOBLIN_START)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_GOBLIN)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_GOBLIN_SUCC_U)
