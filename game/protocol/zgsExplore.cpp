/*
 * Encodes the exploration and help-reward messages and defines their readers through macros. Most
 * writers collect their arguments in a temporary record and give it to proto::Encode, which lays
 * it out by the record's own Layout; the reply for collected explorations takes a finished record
 * instead. Replies that carry a single exploration accept it as a vector and pass it through
 * zgs::One to fit the one-element array in the record. The writers return what Encode returns and
 * keep nothing between calls.
 */
#include "game/protocol/zgsExplore.h"

// The failure replies and the list request have no layout written out by hand; the header declares
// them through the matching macros, and both lines are needed for a message.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYEXPLORE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXPLORE_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXPLORE_RECV_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXPLORE_STOP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXPLORE_REDUCETIME_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RECV_HELP_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYEXPLORE)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYEXPLORE_SUCC_U(proto::Writer& stream, int32_t explorecount,
                                                            const std::vector<ExploreRecord>& explores,
                                                            int32_t advercount) {
    // The advert count comes last, after the variable list, so its offset is 4 + 36n: 76 with two
    // explorations.
    return proto::Encode(stream, ZGS_GET_MYEXPLORE_SUCC_U{explorecount, explores, advercount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_START(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t exploreindex,
                                                     int32_t operatorcount,
                                                     const std::vector<int32_t>& operators) {
    // operatorcount decides how many ids go out, not the size of the vector, so the two should
    // agree.
    return proto::Encode(stream,
                         ZGS_EXPLORE_START{sessionvalue, userindex, exploreindex, operatorcount, operators});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_START_SUCC_U(proto::Writer& stream,
                                                            const std::vector<ExploreRecord>& explore,
                                                            const std::array<int32_t, 4>& newquestcounts) {
    // zgs::One bridges the types: callers hold the exploration in a vector, while the message has
    // room for exactly one record and sends no count.
    return proto::Encode(stream, ZGS_EXPLORE_START_SUCC_U{zgs::One(explore), newquestcounts});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_RECV(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t explorecount,
                                                    const std::vector<int32_t>& exploreindexes,
                                                    int32_t recvall) {
    // recvall goes behind the index list, though it is a plain flag-sized int32 like those in
    // front; the braces follow the members.
    return proto::Encode(stream,
                         ZGS_EXPLORE_RECV{sessionvalue, userindex, explorecount, exploreindexes, recvall});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_RECV_SUCC_U(proto::Writer& stream,
                                                           const ZGS_EXPLORE_RECV_SUCC_U& rec) {
    // With twelve members, four of them counts that belong to lists, the caller fills the record
    // itself. Nothing is recomputed here, so the counts must be set before the call.
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_STOP(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t exploreindex) {
    return proto::Encode(stream, ZGS_EXPLORE_STOP{sessionvalue, userindex, exploreindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_STOP_SUCC_U(proto::Writer& stream,
                                                           const std::vector<ExploreRecord>& explore) {
    // The same single-record form as in the start reply, but without quest counters: 36 bytes.
    return proto::Encode(stream, ZGS_EXPLORE_STOP_SUCC_U{zgs::One(explore)});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_REDUCETIME(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t exploreindex,
                                                          int32_t itemcount,
                                                          const std::vector<ZGS_MYITEM>& items) {
    // Three int32 values stand before itemcount, so a slip in their order would compile without an
    // error.
    return proto::Encode(stream,
                         ZGS_EXPLORE_REDUCETIME{sessionvalue, userindex, exploreindex, itemcount, items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPLORE_REDUCETIME_SUCC_U(proto::Writer& stream,
                                                                 const std::vector<ExploreRecord>& explore,
                                                                 int32_t itemcount,
                                                                 const std::vector<ZGS_MYITEM>& items,
                                                                 int32_t advercount) {
    // itemcount belongs to items only; the exploration in front of it has no count.
    return proto::Encode(stream,
                         ZGS_EXPLORE_REDUCETIME_SUCC_U{zgs::One(explore), itemcount, items, advercount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_HELP(proto::Writer& stream, int32_t sessionvalue,
                                                 int32_t userindex, int32_t helptype) {
    return proto::Encode(stream, ZGS_RECV_HELP{sessionvalue, userindex, helptype});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_HELP_SUCC_U(proto::Writer& stream, int32_t helptype,
                                                        int32_t crystal) {
    // The reply has no session or user prefix, just two int32 values, 8 bytes.
    return proto::Encode(stream, ZGS_RECV_HELP_SUCC_U{helptype, crystal});
}

// These names match the csREAD_ declarations in the header. Without its line here a reader would
// still be declared, but a call to it would fail to link.
WEX_ZGS_DEFINE_READ(ZGS_GET_MYEXPLORE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_START)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_START_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_RECV)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_RECV_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_STOP)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_STOP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_REDUCETIME)
WEX_ZGS_DEFINE_READ(ZGS_EXPLORE_REDUCETIME_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RECV_HELP)
WEX_ZGS_DEFINE_READ(ZGS_RECV_HELP_SUCC_U)
