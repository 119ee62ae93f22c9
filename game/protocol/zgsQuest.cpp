/*
 * Turns the quest, event-quest, story-event and extra-tutorial messages into bytes and back. Each
 * WRITE_ function gathers its arguments into a temporary record and hands that to proto::Encode,
 * whose int64_t result is passed on unchanged; the record's Layout template, not the argument
 * order, decides the order on the wire. The ZGS_DECODER lines at the end supply the matching
 * csREAD_ functions for the same record types. No state is kept here between calls.
 */
#include "game/protocol/zgsQuest.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYQUEST(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex) {
    // The braces fill the record by position, so the arguments have to follow the declaration
    // order of the struct's fields. Both are int32_t, so a swap would still compile and would send
    // the user index in the place of the session value.
    return proto::Encode(stream, ZGS_GET_MYQUEST{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYQUEST_SUCC_U(
    proto::Writer& stream, int32_t questcount1, const std::vector<ZGS_MYQUEST>& quests1, int32_t questcount2,
    const std::vector<ZGS_MYQUEST>& quests2, int32_t questcount3, const std::vector<ZGS_MYQUEST>& quests3,
    int32_t remaintime1, int32_t remaintime2) {
    // The three counts come from the caller and are not taken from the vectors, so each has to be
    // given as the length of its own list. The lists are copied into the temporary record. Three
    // empty lists make 20 bytes, and each quest adds 12.
    return proto::Encode(stream, ZGS_GET_MYQUEST_SUCC_U{questcount1, quests1, questcount2, quests2,
                                                        questcount3, quests3, remaintime1, remaintime2});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYQUEST_FAIL_U(proto::Writer& stream, int32_t result) {
    // Nothing in the body says whether a reply is a success or a failure, so a receiver has to
    // know the message type before it picks a reader.
    return proto::Encode(stream, ZGS_GET_MYQUEST_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t questtype,
                                                      int32_t questindex) {
    return proto::Encode(stream, ZGS_REWARD_MYQUEST{sessionvalue, userindex, questtype, questindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST_SUCC_U(
    proto::Writer& stream, int32_t questtype, int32_t questindex, int32_t itemcount,
    const std::vector<ZGS_MYITEM>& items, int32_t partcount, const std::vector<ZGS_MYPART>& parts,
    int32_t operatorequipcount, const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips,
    int32_t spaceshipequipcount, const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips, int32_t value,
    int64_t exp, const std::array<ZGS_MYQUEST, 1>& nextquest, int32_t newquestcount) {
    // Fourteen members are filled by position, each count directly before its list. The static
    // constexpr limits in the struct take no part in this. Brace initialisation rejects narrowing,
    // so an int64_t exp put where the int32_t value belongs does not compile, but two swapped
    // int32_t arguments do.
    return proto::Encode(stream,
                         ZGS_REWARD_MYQUEST_SUCC_U{questtype, questindex, itemcount, items, partcount, parts,
                                                   operatorequipcount, operatorequips, spaceshipequipcount,
                                                   spaceshipequips, value, exp, nextquest, newquestcount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_REWARD_MYQUEST_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST_ALL(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t questtype) {
    // Names a quest type and no quest index, which is the one difference in shape from the single
    // claim.
    return proto::Encode(stream, ZGS_REWARD_MYQUEST_ALL{sessionvalue, userindex, questtype});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST_ALL_SUCC_U(
    proto::Writer& stream, int32_t questtype, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
    int32_t value, int64_t exp, const std::array<int32_t, 4>& newquestcount) {
    // newquestcount is an array of four here, where the single claim sends one number. It goes out
    // without a length, so the message is 36 bytes with no items and 8 more for each item.
    return proto::Encode(
        stream, ZGS_REWARD_MYQUEST_ALL_SUCC_U{questtype, itemcount, items, value, exp, newquestcount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REWARD_MYQUEST_ALL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_REWARD_MYQUEST_ALL_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_TUTOEX_COMPLETE(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t tutoex) {
    // tutoex goes out at full scale, such as 1400000, while the success reply names the same
    // tutorial by the code unit 14.
    return proto::Encode(stream, ZGS_TUTOEX_COMPLETE{sessionvalue, userindex, tutoex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_TUTOEX_COMPLETE_SUCC_U(proto::Writer& stream,
                                                              const std::u16string& tutoexdatas) {
    // The string is a list of small numbers held as UTF-16 code units, not text to display, so
    // converting its encoding would damage it. It fills 32 bytes however few units it has.
    return proto::Encode(stream, ZGS_TUTOEX_COMPLETE_SUCC_U{tutoexdatas});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_TUTOEX_COMPLETE_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_TUTOEX_COMPLETE_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EVENT_COMPLETE(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t eventindex) {
    return proto::Encode(stream, ZGS_EVENT_COMPLETE{sessionvalue, userindex, eventindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EVENT_COMPLETE_SUCC_U(proto::Writer& stream, int32_t eventindex,
                                                             int32_t itemcount,
                                                             const std::vector<ZGS_MYITEM>& items,
                                                             const std::u16string& eventcompletes) {
    // The items are a counted list and eventcompletes is a fixed 32-byte field, so two items give
    // 40 + 16 = 56 bytes.
    return proto::Encode(stream, ZGS_EVENT_COMPLETE_SUCC_U{eventindex, itemcount, items, eventcompletes});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EVENT_COMPLETE_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_EVENT_COMPLETE_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_EVENTQUEST(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex) {
    return proto::Encode(stream, ZGS_GET_EVENTQUEST{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_EVENTQUEST_SUCC_U(proto::Writer& stream,
                                                             const std::array<int32_t, 7>& typepoints,
                                                             const std::array<int32_t, 7>& typeprogress,
                                                             int32_t questcount,
                                                             const std::vector<ZGS_MYEVENTQUEST>& quests,
                                                             int32_t remaintime, int32_t basepoints) {
    // typepoints and typeprogress have the same type, so swapping them would compile; the points
    // go first.
    return proto::Encode(stream, ZGS_GET_EVENTQUEST_SUCC_U{typepoints, typeprogress, questcount, quests,
                                                           remaintime, basepoints});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_EVENTQUEST_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_EVENTQUEST_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_EVENTQUEST(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t questtype,
                                                           int32_t questindex) {
    return proto::Encode(stream, ZGS_COMPLETE_EVENTQUEST{sessionvalue, userindex, questtype, questindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_EVENTQUEST_SUCC_U(proto::Writer& stream, int32_t questindex,
                                                                  int32_t value,
                                                                  const std::array<ZGS_MYITEM, 1>& items) {
    // The array type fixes the number of items at one, so no count is sent and the message is 16
    // bytes long even when the item is all zeros.
    return proto::Encode(stream, ZGS_COMPLETE_EVENTQUEST_SUCC_U{questindex, value, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_EVENTQUEST_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_COMPLETE_EVENTQUEST_FAIL_U{result});
}

// Each line names a record type for which the header declares a csREAD_ function. A new message
// needs a struct with a Layout, a WRITE_ function, a line here and both declarations. The lines
// carry no semicolon, so the macro has to expand to a complete definition.
ZGS_DECODER(ZGS_GET_MYQUEST)
ZGS_DECODER(ZGS_GET_MYQUEST_SUCC_U)
ZGS_DECODER(ZGS_GET_MYQUEST_FAIL_U)
ZGS_DECODER(ZGS_REWARD_MYQUEST)
ZGS_DECODER(ZGS_REWARD_MYQUEST_SUCC_U)
ZGS_DECODER(ZGS_REWARD_MYQUEST_FAIL_U)
ZGS_DECODER(ZGS_REWARD_MYQUEST_ALL)
ZGS_DECODER(ZGS_REWARD_MYQUEST_ALL_SUCC_U)
ZGS_DECODER(ZGS_REWARD_MYQUEST_ALL_FAIL_U)
ZGS_DECODER(ZGS_TUTOEX_COMPLETE)
ZGS_DECODER(ZGS_TUTOEX_COMPLETE_SUCC_U)
ZGS_DECODER(ZGS_TUTOEX_COMPLETE_FAIL_U)
ZGS_DECODER(ZGS_EVENT_COMPLETE)
ZGS_DECODER(ZGS_EVENT_COMPLETE_SUCC_U)
ZGS_DECODER(ZGS_EVENT_COMPLETE_FAIL_U)
ZGS_DECODER(ZGS_GET_EVENTQUEST)
ZGS_DECODER(ZGS_GET_EVENTQUEST_SUCC_U)
ZGS_DECODER(ZGS_GET_EVENTQUEST_FAIL_U)
ZGS_DECODER(ZGS_COMPLETE_EVENTQUEST)
ZGS_DECODER(ZGS_COMPLETE_EVENTQUEST_SUCC_U)
ZGS_DECODER(ZGS_COMPLETE_EVENTQUEST_FAIL_U)
