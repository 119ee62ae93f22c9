/*
 * Supplies the encoding and decoding functions for the part messages: listing, dropping, locking,
 * rerolling, levelling and raising the tier. Macros cover the messages of a common shape, while
 * the writers with their own parameter lists are spelled out below. Those writers all work alike:
 * they brace-initialise the message record from their arguments, pass it to proto::Encode and
 * return its result unchanged. No state is kept between calls.
 */
#include "game/protocol/zgsParts.h"

// Every message in the READ list further down has its writer written out below, and every writer
// below has its entry there. A new message with its own parameters needs both.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYPARTS)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYPARTS_START_U)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_MYPARTS_END_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYPARTS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DROP_PARTS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LOCK_PARTS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_REROLL_PARTS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_LEVELUP_PARTS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_TIERUP_PARTS_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYPARTS_U)
WEX_ZGS_DEFINE_READ(ZGS_DROP_PARTS)
WEX_ZGS_DEFINE_READ(ZGS_DROP_PARTS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_PARTS)
WEX_ZGS_DEFINE_READ(ZGS_LOCK_PARTS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_REROLL_PARTS)
WEX_ZGS_DEFINE_READ(ZGS_REROLL_PARTS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_PARTS)
WEX_ZGS_DEFINE_READ(ZGS_LEVELUP_PARTS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_TIERUP_PARTS)
WEX_ZGS_DEFINE_READ(ZGS_TIERUP_PARTS_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYPARTS_U(proto::Writer& stream, int32_t count,
                                                     const std::vector<ZGS_MYPART>& datas) {
    // Count and list are separate arguments and are not compared here; the caller supplies both.
    return proto::Encode(stream, ZGS_GET_MYPARTS_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_PARTS(proto::Writer& stream, int32_t sessionvalue,
                                                  int32_t userindex, int32_t count,
                                                  const std::vector<int32_t>& mypartsindex) {
    // Three int32_t values come before the list, and braces match them by position alone.
    // Exchanging, say, the user and the count would compile and send a wrong message.
    return proto::Encode(stream, ZGS_DROP_PARTS{sessionvalue, userindex, count, mypartsindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DROP_PARTS_SUCC_U(proto::Writer& stream, int32_t recvmaterial,
                                                         int32_t recvgold,
                                                         const std::array<ZGS_MYITEM, 1>& material,
                                                         int64_t gold, const ZgsQuestcounts& newquestcount,
                                                         int32_t count,
                                                         const std::vector<int32_t>& mypartsindex) {
    // The two gold values differ in width: recvgold has 32 bits, gold has 64. They also sit apart
    // in the field order, with the one-element material array between them, so take care when
    // adding an argument.
    return proto::Encode(stream, ZGS_DROP_PARTS_SUCC_U{recvmaterial, recvgold, material, gold, newquestcount,
                                                       count, mypartsindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_PARTS(proto::Writer& stream, int32_t sessionvalue,
                                                  int32_t userindex, int32_t mypartsindex, int32_t islock) {
    // The part number and the lock value are neighbouring int32_t arguments, so the compiler
    // cannot catch an exchange.
    return proto::Encode(stream, ZGS_LOCK_PARTS{sessionvalue, userindex, mypartsindex, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOCK_PARTS_SUCC_U(proto::Writer& stream, int32_t mypartsindex,
                                                         int32_t islock) {
    // The reply leaves out the session and user values of the request and holds just the part
    // number and the lock value.
    return proto::Encode(stream, ZGS_LOCK_PARTS_SUCC_U{mypartsindex, islock});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REROLL_PARTS(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t mypartsindex,
                                                    const std::array<uint8_t, 5>& isrerollstat) {
    // The array type fixes the number of flags at five, the same width as the option arrays of
    // ZGS_MYPART, so no count is passed.
    return proto::Encode(stream, ZGS_REROLL_PARTS{sessionvalue, userindex, mypartsindex, isrerollstat});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REROLL_PARTS_SUCC_U(proto::Writer& stream,
                                                           const std::array<ZGS_MYITEM, 1>& material,
                                                           const std::array<ZGS_MYPART, 1>& parts,
                                                           const ZgsQuestcounts& newquestcount) {
    // Material and part are arrays of exactly one element. Their size is part of the type, so
    // unlike the vectors elsewhere they come without a count, and the caller has to provide one of
    // each.
    return proto::Encode(stream, ZGS_REROLL_PARTS_SUCC_U{material, parts, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_PARTS(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t mypartsindex,
                                                     int32_t listcount) {
    // listcount is a plain number here: the request takes no list to go with it. In the reply the
    // argument of the same name comes with the vector of parts.
    return proto::Encode(stream, ZGS_LEVELUP_PARTS{sessionvalue, userindex, mypartsindex, listcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LEVELUP_PARTS_SUCC_U(proto::Writer& stream, int32_t listcount,
                                                            const std::vector<ZGS_MYPART>& parts,
                                                            int64_t gold,
                                                            const ZgsQuestcounts& newquestcount) {
    // Parts are passed as whole ZGS_MYPART records of 43 wire bytes each, so a reply with 3 of
    // them spends 129 bytes on parts alone.
    return proto::Encode(stream, ZGS_LEVELUP_PARTS_SUCC_U{listcount, parts, gold, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_TIERUP_PARTS(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t mypartsindex,
                                                    int32_t materialcount,
                                                    const std::vector<int32_t>& materials) {
    // The material count stands directly before its list and after the part being raised; these
    // are four int32_t values in a row, told apart only by position.
    return proto::Encode(stream,
                         ZGS_TIERUP_PARTS{sessionvalue, userindex, mypartsindex, materialcount, materials});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_TIERUP_PARTS_SUCC_U(proto::Writer& stream,
                                                           const std::array<ZGS_MYPART, 1>& parts,
                                                           int32_t materialcount,
                                                           const std::vector<int32_t>& materials) {
    // The part comes back as a full record in a one-element array, while the materials are listed
    // by number only.
    return proto::Encode(stream, ZGS_TIERUP_PARTS_SUCC_U{parts, materialcount, materials});
}
