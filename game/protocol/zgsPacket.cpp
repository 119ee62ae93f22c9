/*
 * Turns the arguments of the end-of-batch, notice and ping messages into records for
 * proto::Encode, and payloads back into records through proto::Decode. The byte order comes from
 * each record's Layout, so a writer and its reader cannot drift apart.
 */
#include "game/protocol/zgsPacket.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PACKET_END_U(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t teagongji) {
    // Braces fill the fields in declaration order; two swapped int32_t arguments would still
    // compile.
    return proto::Encode(stream, ZGS_PACKET_END_U{sessionvalue, teagongji});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_GET_TEAGONGJI{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI_SUCC_U(proto::Writer& stream, int32_t textlength,
                                                            const std::u16string& text) {
    // The length counts UTF-16 units, not bytes, and travels ahead of the text.
    return proto::Encode(stream, ZGS_GET_TEAGONGJI_SUCC_U{textlength, text});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_TEAGONGJI_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PING(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_PING{});
}

bool csREAD_ZGSProtocol::csREAD_ZGS_PACKET_END_U(proto::Payload payload, ZGS_PACKET_END_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ZGSProtocol::csREAD_ZGS_GET_TEAGONGJI(proto::Payload payload, ZGS_GET_TEAGONGJI& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ZGSProtocol::csREAD_ZGS_GET_TEAGONGJI_SUCC_U(proto::Payload payload,
                                                         ZGS_GET_TEAGONGJI_SUCC_U& rec) {
    // Gives false for a length outside 0..256.
    return proto::Decode(payload, rec);
}
bool csREAD_ZGSProtocol::csREAD_ZGS_GET_TEAGONGJI_FAIL_U(proto::Payload payload,
                                                         ZGS_GET_TEAGONGJI_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ZGSProtocol::csREAD_ZGS_PING(proto::Payload payload, ZGS_PING& rec) {
    // The record has no fields, so extra payload bytes do not make this fail.
    return proto::Decode(payload, rec);
}
