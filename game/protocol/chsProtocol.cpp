#include "game/protocol/chsProtocol.h"

int64_t csWRITE_CHSProtocol::WRITE_CHS_LOGIN(proto::Writer& stream, int32_t userindex,
                                             const std::u16string& nickname, int32_t level) {
    return proto::Encode(stream, CHS_LOGIN{userindex, nickname, level});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_LOGIN_SUCC_U(proto::Writer& stream, int32_t chatsession,
                                                    int32_t lastchatindex) {
    return proto::Encode(stream, CHS_LOGIN_SUCC_U{chatsession, lastchatindex});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, CHS_LOGIN_FAIL_U{{result}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_GET_CHAT_HISTORY(proto::Writer& stream, int32_t chatsession,
                                                        int32_t chatindex) {
    return proto::Encode(stream, CHS_GET_CHAT_HISTORY{chatsession, chatindex});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_GET_CHAT_HISTORY_SUCC_U(proto::Writer& stream, int32_t count,
                                                               const std::vector<CHS_CHATLINE>& lines) {
    return proto::Encode(stream, CHS_GET_CHAT_HISTORY_SUCC_U{count, lines});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_GET_CHAT_HISTORY_FAIL_U(proto::Writer& stream, int32_t chatsession,
                                                               int32_t result) {
    return proto::Encode(stream, CHS_GET_CHAT_HISTORY_FAIL_U{{chatsession, result}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_CHAT(proto::Writer& stream, int32_t chatsession, int32_t chatlength,
                                            const std::u16string& chat, int32_t operatorindex, int32_t param1,
                                            int32_t param2) {
    return proto::Encode(stream, CHS_CHAT{chatsession, chatlength, chat, operatorindex, param1, param2});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_CHAT_SUCC_U(proto::Writer& stream, int32_t chatsession) {
    return proto::Encode(stream, CHS_CHAT_SUCC_U{{chatsession}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_CHAT_FAIL_U(proto::Writer& stream, int32_t chatsession,
                                                   int32_t result) {
    return proto::Encode(stream, CHS_CHAT_FAIL_U{{chatsession, result}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_CHAT_M(proto::Writer& stream, const CHS_CHATLINE& line) {
    return proto::Encode(stream, CHS_CHAT_M{{line}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PING(proto::Writer& stream, int32_t chatsession) {
    return proto::Encode(stream, CHS_PING{{chatsession}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PING_SUCC_U(proto::Writer& stream, int32_t chatsession) {
    return proto::Encode(stream, CHS_PING_SUCC_U{{chatsession}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PING_FAIL_U(proto::Writer& stream, int32_t chatsession,
                                                   int32_t result) {
    return proto::Encode(stream, CHS_PING_FAIL_U{{chatsession, result}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_DELETE_CHAT(proto::Writer& stream, int32_t count,
                                                   const std::vector<int32_t>& chatindexes) {
    return proto::Encode(stream, CHS_DELETE_CHAT{{count, chatindexes}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_DELETE_CHAT_SUCC_U(proto::Writer& stream, int32_t count,
                                                          const std::vector<int32_t>& chatindexes) {
    return proto::Encode(stream, CHS_DELETE_CHAT_SUCC_U{{count, chatindexes}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_DELETE_CHAT_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, CHS_DELETE_CHAT_FAIL_U{{result}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_DELETE_CHAT_M(proto::Writer& stream, int32_t count,
                                                     const std::vector<int32_t>& chatindexes) {
    return proto::Encode(stream, CHS_DELETE_CHAT_M{{count, chatindexes}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PROHIBIT_USER(proto::Writer& stream, int32_t userindex,
                                                     int32_t target) {
    return proto::Encode(stream, CHS_PROHIBIT_USER{{userindex, target}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PROHIBIT_USER_SUCC_U(proto::Writer& stream, int32_t userindex,
                                                            int32_t target) {
    return proto::Encode(stream, CHS_PROHIBIT_USER_SUCC_U{{userindex, target}});
}
int64_t csWRITE_CHSProtocol::WRITE_CHS_PROHIBIT_USER_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, CHS_PROHIBIT_USER_FAIL_U{{result}});
}
bool csREAD_CHSProtocol::csREAD_CHS_LOGIN(proto::Payload payload, CHS_LOGIN& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_LOGIN_SUCC_U(proto::Payload payload, CHS_LOGIN_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_LOGIN_FAIL_U(proto::Payload payload, CHS_LOGIN_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_GET_CHAT_HISTORY(proto::Payload payload, CHS_GET_CHAT_HISTORY& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_GET_CHAT_HISTORY_SUCC_U(proto::Payload payload,
                                                            CHS_GET_CHAT_HISTORY_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_GET_CHAT_HISTORY_FAIL_U(proto::Payload payload,
                                                            CHS_GET_CHAT_HISTORY_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_CHAT(proto::Payload payload, CHS_CHAT& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_CHAT_SUCC_U(proto::Payload payload, CHS_CHAT_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_CHAT_FAIL_U(proto::Payload payload, CHS_CHAT_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_CHAT_M(proto::Payload payload, CHS_CHAT_M& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PING(proto::Payload payload, CHS_PING& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PING_SUCC_U(proto::Payload payload, CHS_PING_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PING_FAIL_U(proto::Payload payload, CHS_PING_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_DELETE_CHAT(proto::Payload payload, CHS_DELETE_CHAT& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_DELETE_CHAT_SUCC_U(proto::Payload payload, CHS_DELETE_CHAT_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_DELETE_CHAT_FAIL_U(proto::Payload payload, CHS_DELETE_CHAT_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_DELETE_CHAT_M(proto::Payload payload, CHS_DELETE_CHAT_M& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PROHIBIT_USER(proto::Payload payload, CHS_PROHIBIT_USER& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PROHIBIT_USER_SUCC_U(proto::Payload payload,
                                                         CHS_PROHIBIT_USER_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHSProtocol::csREAD_CHS_PROHIBIT_USER_FAIL_U(proto::Payload payload,
                                                         CHS_PROHIBIT_USER_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
