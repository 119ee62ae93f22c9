/*
 * Turns the arguments of each striker message into a payload. Every WRITE function written out
 * here fills a temporary record from its arguments and hands it to proto::Encode, which follows
 * the record's Layout, so field order and list limits live in the header and not here. The records
 * are filled by position: the braces must list the values in the order the struct declares its
 * members. The macros supply the matching readers and the code for the simplest message shapes. No
 * state is kept between calls; the result goes into the caller's writer.
 */
#include "game/protocol/zgsStriker.h"

// These macros cover three fixed shapes: a request that is only the 8-byte prefix, a message with
// no payload, and a reply that is one int32 code. That is why no WRITE function for them is
// spelled out below. A new message with further fields needs a READ line and its own WRITE
// function.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYSTRIKERS)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYSTRIKERS_START_U)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYSTRIKERS_END_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYSTRIKERS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LOCK_MYSTRIKER_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RANKUP_MYSTRIKER_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_EXPUP_MYSTRIKER_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_STRIKER_AWAKEN_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MENTALUP_MYSTRIKER_FAIL_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_STRIKERGACHYA_SKYCOUNT)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_STRIKERGACHYA_SKYCOUNT_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYSTRIKERS_U)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_MYSTRIKER)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_MYSTRIKER_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RANKUP_MYSTRIKER)
WEX_ZGS_DEFINE_READ(ZGS_RANKUP_MYSTRIKER_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_EXPUP_MYSTRIKER)
WEX_ZGS_DEFINE_READ(ZGS_EXPUP_MYSTRIKER_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_STRIKER_AWAKEN)
WEX_ZGS_DEFINE_READ(ZGS_STRIKER_AWAKEN_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_MENTALUP_MYSTRIKER)
WEX_ZGS_DEFINE_READ(ZGS_MENTALUP_MYSTRIKER_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYSTRIKERS_U(proto::Writer& stream, int32_t count,
                                                        const std::vector<ZGS_MYSTRIKER>& datas) {
    // The count is passed apart from the list and decides how many elements travel, so a caller
    // may hand over a longer vector. Building the record copies the list, which leaves the
    // caller's vector untouched.
    return proto::Encode(stream, ZGS_GET_MYSTRIKERS_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t mystrikerindex,
                                                      int32_t islock) {
    // All four values are int32, so swapping two of them still compiles and shows only as wrong
    // bytes.
    return proto::Encode(stream, ZGS_LOCK_MYSTRIKER{sessionvalue, userindex, mystrikerindex, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_MYSTRIKER_SUCC_U(proto::Writer& stream, int32_t mystrikerindex,
                                                             int32_t islock) {
    return proto::Encode(stream, ZGS_LOCK_MYSTRIKER_SUCC_U{mystrikerindex, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RANKUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t mystrikerindex,
                                                        const std::u16string& nextrank) {
    // The text may have any length here. Encoding fits it to the four-unit field, so "ABCDEF" goes
    // out as "ABCD" and the message stays 20 bytes.
    return proto::Encode(stream, ZGS_RANKUP_MYSTRIKER{sessionvalue, userindex, mystrikerindex, nextrank});
}

// The one-element array type makes the compiler hold callers to one embedded striker, so no
// striker count is passed or sent.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RANKUP_MYSTRIKER_SUCC_U(proto::Writer& stream,
                                                               const std::array<ZGS_MYSTRIKER, 1>& list,
                                                               int64_t gold, int32_t itemcount,
                                                               const std::vector<ZGS_MYITEM>& items,
                                                               const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream, ZGS_RANKUP_MYSTRIKER_SUCC_U{list, gold, itemcount, items, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t mystrikerindex,
                                                       int32_t materialstrikercount,
                                                       const std::vector<int32_t>& materialstrikerindex,
                                                       int32_t chipcount,
                                                       const std::vector<ZGS_MYITEM>& chipitems) {
    // Two lists follow each other, each directly behind its own count. The pairs must stay
    // together in the braces: materials count with materials, chip count with chips.
    return proto::Encode(stream,
                         ZGS_EXPUP_MYSTRIKER{sessionvalue, userindex, mystrikerindex, materialstrikercount,
                                             materialstrikerindex, chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXPUP_MYSTRIKER_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYSTRIKER, 1>& list, int32_t materialstrikercount,
    const std::vector<int32_t>& materialstrikerindex, int32_t chipcount,
    const std::vector<ZGS_MYITEM>& chipitems) {
    // The same two count and list pairs as in the request, but the striker record takes the place
    // of the prefix and the striker index.
    return proto::Encode(stream, ZGS_EXPUP_MYSTRIKER_SUCC_U{list, materialstrikercount, materialstrikerindex,
                                                            chipcount, chipitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_STRIKER_AWAKEN(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t mystrikerindex,
                                                      int32_t awakenstep, int32_t count,
                                                      const std::vector<int32_t>& awakenmaterials) {
    // The step and the count are neighbouring int32 values. Exchanged, a call for step 3 with 10
    // materials would send step 10 and only 3 materials.
    return proto::Encode(stream, ZGS_STRIKER_AWAKEN{sessionvalue, userindex, mystrikerindex, awakenstep,
                                                    count, awakenmaterials});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_STRIKER_AWAKEN_SUCC_U(proto::Writer& stream, int32_t mystrikerindex,
                                                             int32_t awakenstep, int32_t count,
                                                             const std::vector<int32_t>& awakenmaterials) {
    // The reply drops the session and user values, so its count lies 8 bytes earlier than in the
    // request: at 8 instead of 16.
    return proto::Encode(stream,
                         ZGS_STRIKER_AWAKEN_SUCC_U{mystrikerindex, awakenstep, count, awakenmaterials});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MENTALUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t mystrikerindex,
                                                          int32_t itemcount,
                                                          const std::vector<ZGS_MYITEM>& useitems) {
    // The count covers item stacks, not single pieces: two stacks with amounts 4 and 5 are sent
    // with count 2.
    return proto::Encode(
        stream, ZGS_MENTALUP_MYSTRIKER{sessionvalue, userindex, mystrikerindex, itemcount, useitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MENTALUP_MYSTRIKER_SUCC_U(proto::Writer& stream,
                                                                 const std::array<ZGS_MYSTRIKER, 1>& list,
                                                                 int32_t itemcount,
                                                                 const std::vector<ZGS_MYITEM>& useitems) {
    // No gold or quest counters here, unlike the rank-up reply, so the list ends the payload.
    return proto::Encode(stream, ZGS_MENTALUP_MYSTRIKER_SUCC_U{list, itemcount, useitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U(proto::Writer& stream,
                                                                         int32_t remainskycount) {
    return proto::Encode(stream, ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U{remainskycount});
}
