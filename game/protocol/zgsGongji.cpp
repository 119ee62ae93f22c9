/*
 * Turns the arguments of each notice and push-setting message into a record and hands it to
 * proto::Encode, whose byte count is returned. The records are filled by position, so the argument
 * order here has to follow the member order in the header. Reading goes the other way through
 * functions that the macros at the end define, one per message.
 */
#include "game/protocol/zgsGongji.h"

// Supplies the functions of a request that consists of nothing but the prefix, so no body is
// written by hand for it.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_GONGJIS)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_GONGJIS_SUCC_U(proto::Writer& stream, int32_t noticecount,
                                                          const std::vector<ZGS_GONGJI>& notices,
                                                          int32_t openindex) {
    // The list is copied into a temporary record for the call; the caller's vector stays
    // untouched.
    return proto::Encode(stream, ZGS_GET_GONGJIS_SUCC_U{noticecount, notices, openindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_GONGJICONTENT(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t noticeindex) {
    return proto::Encode(stream, ZGS_GET_GONGJICONTENT{sessionvalue, userindex, noticeindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_GONGJICONTENT_SUCC_U(
    proto::Writer& stream, const std::vector<ZGS_GONGJICONTENT>& contents) {
    // Starts from a default record because the message has exactly one content and no count to say
    // there is none.
    ZGS_GET_GONGJICONTENT_SUCC_U rec;
    // The check is needed since element 0 of an empty vector must not be accessed. Elements after
    // the first are ignored.
    if (!contents.empty()) rec.m_arrContents[0] = contents[0];
    return proto::Encode(stream, rec);
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PUSHSETTING(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex,
                                                          const ZgsPushsettings& pushsettings) {
    // Session value and user index have the same type, so swapping them would still compile.
    return proto::Encode(stream, ZGS_CHANGE_PUSHSETTING{sessionvalue, userindex, pushsettings});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PUSHSETTING_SUCC_U(proto::Writer& stream,
                                                                 const ZgsPushsettings& pushsettings) {
    return proto::Encode(stream, ZGS_CHANGE_PUSHSETTING_SUCC_U{pushsettings});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_YAGANPUSH(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t yaganpush) {
    return proto::Encode(stream, ZGS_CHANGE_YAGANPUSH{sessionvalue, userindex, yaganpush});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(proto::Writer& stream, int32_t yaganpush) {
    return proto::Encode(stream, ZGS_CHANGE_YAGANPUSH_SUCC_U{yaganpush});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPTION_CHANGEPUSH(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t option1,
                                                         int32_t option2) {
    // Four integers in a row: only their order ties them to the members.
    return proto::Encode(stream, ZGS_OPTION_CHANGEPUSH{sessionvalue, userindex, option1, option2});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPTION_CHANGEPUSH_SUCC_U(proto::Writer& stream, int32_t option1,
                                                                int32_t option2) {
    return proto::Encode(stream, ZGS_OPTION_CHANGEPUSH_SUCC_U{option1, option2});
}

// A new message needs its line here as well as its declaration in the header; without it, code
// that calls the reader does not link.
WEX_ZGS_DEFINE_READ(ZGS_GET_GONGJIS_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_GONGJIS_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_GONGJICONTENT)
WEX_ZGS_DEFINE_READ(ZGS_GET_GONGJICONTENT_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_GONGJICONTENT_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_PUSHSETTING)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_PUSHSETTING_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_PUSHSETTING_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_YAGANPUSH)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_YAGANPUSH_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_YAGANPUSH_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_OPTION_CHANGEPUSH)
WEX_ZGS_DEFINE_READ(ZGS_OPTION_CHANGEPUSH_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_OPTION_CHANGEPUSH_FAIL_U)
