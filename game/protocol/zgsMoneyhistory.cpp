#include "game/protocol/zgsMoneyhistory.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PAYMENTFAIL(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t textlength,
                                                   const std::u16string& text) {
    return proto::Encode(stream, ZGS_PAYMENTFAIL{sessionvalue, userindex, textlength, text});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PAYMENTFAIL_SUCC_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_PAYMENTFAIL_SUCC_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PAYMENTFAIL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_PAYMENTFAIL_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMONEYHISTORY(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t type) {
    return proto::Encode(stream, ZGS_GET_MYMONEYHISTORY{sessionvalue, userindex, type});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMONEYHISTORY_SUCC_U(
    proto::Writer& stream, int32_t count, const std::vector<ZGS_MONEYHISTORY>& histories) {
    return proto::Encode(stream, ZGS_GET_MYMONEYHISTORY_SUCC_U{count, histories});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMONEYHISTORY_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYMONEYHISTORY_FAIL_U{result});
}

ZGS_DECODER(ZGS_PAYMENTFAIL)
ZGS_DECODER(ZGS_PAYMENTFAIL_SUCC_U)
ZGS_DECODER(ZGS_PAYMENTFAIL_FAIL_U)
ZGS_DECODER(ZGS_GET_MYMONEYHISTORY)
ZGS_DECODER(ZGS_GET_MYMONEYHISTORY_SUCC_U)
ZGS_DECODER(ZGS_GET_MYMONEYHISTORY_FAIL_U)
