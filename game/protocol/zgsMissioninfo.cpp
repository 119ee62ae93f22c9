/*
 * Turns the arguments of mission-related messages into flat byte payloads and supplies the
 * matching decoders. A writer fills a temporary record by position and hands it to proto::Encode,
 * which follows the record's Layout in the header, so the field order on the wire is decided there
 * and not here. The int64_t result is the number of bytes in that message. Decoders, failure
 * replies and the two requests without fields of their own come from macros that are given just
 * the message name.
 */
#include "game/protocol/zgsMissioninfo.h"

// The macro receives nothing but a name, so these nine failure replies can differ in nothing else
// here. Each name also has to appear in the WEX_ZGS_RESULT_REPLY list in the header.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYMISSION_STARS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MISSION_INFO_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SWEEP_MISSION_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYPAIDMISSIONS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYFLEETENERGY_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_USE_FLEETENERGYITEM_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MISSION_CONTINUE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_ADVER_MISSIONREWARD_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYPAIDMISSIONS)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYFLEETENERGY)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMISSION_STARS(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t firstvalue,
                                                           int32_t entrycount) {
    // The braces fill members in declaration order. All four are int32_t, so swapping two of them
    // still compiles and silently sends wrong values. With 3, 1234, 1, 4000 the payload is four
    // integers, 16 bytes.
    return proto::Encode(stream, ZGS_GET_MYMISSION_STARS{sessionvalue, userindex, firstvalue, entrycount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMISSION_STARS_SUCC_U(proto::Writer& stream, int32_t firstvalue,
                                                                  int32_t count,
                                                                  const std::vector<uint8_t>& stars) {
    // The count travels separately from the vector and decides how many star bytes go out. One
    // star takes one byte, so three stars give 4 + 4 + 3 = 11 bytes.
    return proto::Encode(stream, ZGS_GET_MYMISSION_STARS_SUCC_U{firstvalue, count, stars});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MISSION_INFO(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t missionindex) {
    return proto::Encode(stream, ZGS_GET_MISSION_INFO{sessionvalue, userindex, missionindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MISSION_INFO_SUCC_U(proto::Writer& stream, int32_t missionindex,
                                                               int32_t info1, int32_t info2, int32_t info3,
                                                               int32_t info4,
                                                               const std::array<int32_t, 2>& recvrates,
                                                               int32_t info5, int32_t info6) {
    // The two rates sit between info4 and info5 without a count of their own. Seven single
    // integers plus two rates make a constant 36 bytes.
    return proto::Encode(stream, ZGS_GET_MISSION_INFO_SUCC_U{missionindex, info1, info2, info3, info4,
                                                             recvrates, info5, info6});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SWEEP_MISSION(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t missionindex,
                                                     int32_t runcount) {
    return proto::Encode(stream, ZGS_SWEEP_MISSION{sessionvalue, userindex, missionindex, runcount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SWEEP_MISSION_SUCC_U(proto::Writer& stream,
                                                            const std::vector<ZGS_MYITEM>& ticket,
                                                            int32_t heartcount, int32_t heartremaintime,
                                                            int64_t gold) {
    // The wire format has exactly one ticket, while callers pass a list. zgs::One reduces the list
    // to the one-element array the record needs, which keeps this reply at 8 + 4 + 4 + 8 = 24
    // bytes.
    return proto::Encode(stream,
                         ZGS_SWEEP_MISSION_SUCC_U{zgs::One(ticket), heartcount, heartremaintime, gold});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYPAIDMISSIONS_SUCC_U(proto::Writer& stream, int32_t chaptercount,
                                                                 const std::vector<int32_t>& chapters,
                                                                 int32_t indexcount,
                                                                 const std::vector<int32_t>& indexes) {
    // Each count must stay directly before its own list, because both pairs have the same types
    // and a mix-up would compile. Two chapters and one index take 4 + 8 + 4 + 4 = 20 bytes.
    return proto::Encode(stream, ZGS_GET_MYPAIDMISSIONS_SUCC_U{chaptercount, chapters, indexcount, indexes});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MYPAIDMISSIONS_COMPLETE(proto::Writer& stream, int32_t sessionvalue,
                                                               int32_t userindex, int32_t paidindex) {
    return proto::Encode(stream, ZGS_MYPAIDMISSIONS_COMPLETE{sessionvalue, userindex, paidindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U(proto::Writer& stream,
                                                                      int32_t itemcount,
                                                                      const std::vector<ZGS_MYITEM>& items,
                                                                      int32_t paidindex) {
    // The paid index follows the variable-length list, so its offset depends on itemcount: 4 with
    // no items, 20 with two items of 8 bytes.
    return proto::Encode(stream, ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U{itemcount, items, paidindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYFLEETENERGY_SUCC_U(proto::Writer& stream, int32_t fleetenergyA,
                                                                int32_t fleetenergyB) {
    return proto::Encode(stream, ZGS_GET_MYFLEETENERGY_SUCC_U{fleetenergyA, fleetenergyB});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_FLEETENERGYITEM(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t itemcount,
                                                           const std::vector<ZGS_MYITEM>& items,
                                                           int32_t adver) {
    // The vector is copied whole into the record, but itemcount governs the output. Two items with
    // a count of 1 give 8 + 4 + 8 + 4 = 24 bytes. A count above the vector's size still produces
    // that many records up to the cap: 101 with an empty list yields 816 bytes.
    return proto::Encode(stream, ZGS_USE_FLEETENERGYITEM{sessionvalue, userindex, itemcount, items, adver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_FLEETENERGYITEM_SUCC_U(proto::Writer& stream, int32_t heartcount,
                                                                  int32_t heartremaintime, int32_t itemcount,
                                                                  const std::vector<ZGS_MYITEM>& items) {
    // Both heart values precede the list, so they keep offsets 0 and 4 however many items follow.
    return proto::Encode(stream,
                         ZGS_USE_FLEETENERGYITEM_SUCC_U{heartcount, heartremaintime, itemcount, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_CONTINUE(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t missionindex,
                                                        int32_t adver) {
    return proto::Encode(stream, ZGS_MISSION_CONTINUE{sessionvalue, userindex, missionindex, adver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_CONTINUE_SUCC_U(proto::Writer& stream, int32_t missionindex,
                                                               const std::vector<ZGS_MYITEM>& item,
                                                               int32_t advercount) {
    // Just the first list entry is sent. Given item 11 with count 4 and item 12 with count 1, the
    // payload is mission index, 11, 4 and the advert count, 16 bytes in total.
    return proto::Encode(stream, ZGS_MISSION_CONTINUE_SUCC_U{missionindex, zgs::One(item), advercount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ADVER_MISSIONREWARD(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t rewardnumber,
                                                           int32_t multiple) {
    return proto::Encode(stream, ZGS_ADVER_MISSIONREWARD{sessionvalue, userindex, rewardnumber, multiple});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ADVER_MISSIONREWARD_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                                  const std::vector<ZGS_MYITEM>& items,
                                                                  int32_t partscount,
                                                                  const std::vector<ZGS_MYPART>& parts) {
    // The parts count starts right after the last item, at 4 + 8 * items. One item and two parts
    // of 43 bytes give 8 + 8 + 86 = 102 bytes.
    return proto::Encode(stream, ZGS_ADVER_MISSIONREWARD_SUCC_U{itemcount, items, partscount, parts});
}

// Defines the sixteen csREAD_ functions declared in the header, one for each record struct written
// out there. They decode through the same Layout the writers use, so a field added to Layout
// reaches both directions, while the writer's parameters and initialiser above still need changing
// by hand.
WEX_ZGS_DEFINE_READ(ZGS_GET_MYMISSION_STARS)
WEX_ZGS_DEFINE_READ(ZGS_GET_MYMISSION_STARS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_MISSION_INFO)
WEX_ZGS_DEFINE_READ(ZGS_GET_MISSION_INFO_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_SWEEP_MISSION)
WEX_ZGS_DEFINE_READ(ZGS_SWEEP_MISSION_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_MYPAIDMISSIONS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_MYPAIDMISSIONS_COMPLETE)
WEX_ZGS_DEFINE_READ(ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_MYFLEETENERGY_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_USE_FLEETENERGYITEM)
WEX_ZGS_DEFINE_READ(ZGS_USE_FLEETENERGYITEM_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_MISSION_CONTINUE)
WEX_ZGS_DEFINE_READ(ZGS_MISSION_CONTINUE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_ADVER_MISSIONREWARD)
WEX_ZGS_DEFINE_READ(ZGS_ADVER_MISSIONREWARD_SUCC_U)
