#include "game/protocol/zgsAccount.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN(proto::Writer& stream, int32_t idlength,
                                             const std::u16string& id, int32_t guestidlength,
                                             const std::u16string& guestid, int32_t appversion,
                                             int32_t accounttype, int32_t language, int32_t tokenlength,
                                             const std::u16string& token) {
    return proto::Encode(stream, ZGS_LOGIN{idlength, id, guestidlength, guestid, appversion, accounttype,
                                           language, tokenlength, token});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result,
                                                    const std::u16string& nickname) {
    return proto::Encode(stream, ZGS_LOGIN_FAIL_U{result, nickname});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT(proto::Writer& stream, const std::u16string& id,
                                                      const std::u16string& nickname, int32_t accounttype,
                                                      int32_t language, int32_t eventpush) {
    return proto::Encode(stream, ZGS_REGIST_ACCOUNT{id, nickname, accounttype, language, eventpush});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(proto::Writer& stream, const std::u16string& id,
                                                             const std::u16string& nickname,
                                                             int32_t userindex) {
    return proto::Encode(stream, ZGS_REGIST_ACCOUNT_SUCC_U{id, nickname, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ACCOUNT_WIDTHDRAWAL(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t accounttype,
                                                           int32_t idlength, const std::u16string& id) {
    return proto::Encode(stream, ZGS_ACCOUNT_WIDTHDRAWAL{sessionvalue, userindex, accounttype, idlength, id});
}

WEX_ZGS_DEFINE_READ(ZGS_LOGIN)
WEX_ZGS_DEFINE_READ(ZGS_LOGIN_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_REGIST_ACCOUNT)
WEX_ZGS_DEFINE_READ(ZGS_REGIST_ACCOUNT_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_REGIST_ACCOUNT_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_ACCOUNT_WIDTHDRAWAL)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U)
