#include "game/protocol/zgsOperator.h"

WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYOPERATORS)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYOPERATORS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_OPERATOR_RANKUP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_USE_OPERATOR_ITEM_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SET_SENIOR_OPERATOR_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_OPERATOR_AWAKEN_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_OPERATOR_LEVELUP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_REFUND_OPERATOR_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_BUY_OPERATOR_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYOPERATORS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_RANKUP)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_RANKUP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_USE_OPERATOR_ITEM)
WEX_ZGS_DEFINE_READ(ZGS_USE_OPERATOR_ITEM_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_SET_SENIOR_OPERATOR)
WEX_ZGS_DEFINE_READ(ZGS_SET_SENIOR_OPERATOR_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_AWAKEN)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_AWAKEN_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_LEVELUP)
WEX_ZGS_DEFINE_READ(ZGS_OPERATOR_LEVELUP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_REFUND_OPERATOR)
WEX_ZGS_DEFINE_READ(ZGS_REFUND_OPERATOR_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_BUY_OPERATOR)
WEX_ZGS_DEFINE_READ(ZGS_BUY_OPERATOR_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATORS_SUCC_U(proto::Writer& stream, int32_t count,
                                                              const std::vector<ZGS_MYOPERATOR>& datas) {
    return proto::Encode(stream, ZGS_GET_MYOPERATORS_SUCC_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_RANKUP(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t op,
                                                       const std::u16string& nextrank) {
    return proto::Encode(stream, ZGS_OPERATOR_RANKUP{sessionvalue, userindex, op, nextrank});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_RANKUP_SUCC_U(proto::Writer& stream, int32_t op,
                                                              const std::array<ZGS_MYOPERATOR, 1>& operators,
                                                              int64_t gold, int32_t itemcount,
                                                              const std::vector<ZGS_MYITEM>& items,
                                                              const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream,
                         ZGS_OPERATOR_RANKUP_SUCC_U{op, operators, gold, itemcount, items, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_OPERATOR_ITEM(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t op, int32_t itemcount,
                                                         const std::vector<ZGS_MYITEM>& useitems) {
    return proto::Encode(stream, ZGS_USE_OPERATOR_ITEM{sessionvalue, userindex, op, itemcount, useitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_OPERATOR_ITEM_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYOPERATOR, 1>& operators, int32_t itemcount,
    const std::vector<ZGS_MYITEM>& useitems, const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream, ZGS_USE_OPERATOR_ITEM_SUCC_U{operators, itemcount, useitems, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_SENIOR_OPERATOR(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t op, int32_t check,
                                                           int32_t skinindex) {
    return proto::Encode(stream, ZGS_SET_SENIOR_OPERATOR{sessionvalue, userindex, op, check, skinindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_SENIOR_OPERATOR_SUCC_U(proto::Writer& stream,
                                                                  int32_t senioroperatorindex,
                                                                  int32_t skinindex) {
    return proto::Encode(stream, ZGS_SET_SENIOR_OPERATOR_SUCC_U{senioroperatorindex, skinindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_AWAKEN(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t op, int32_t awakenstep) {
    return proto::Encode(stream, ZGS_OPERATOR_AWAKEN{sessionvalue, userindex, op, awakenstep});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_AWAKEN_SUCC_U(proto::Writer& stream, int32_t op,
                                                              int32_t awakenstep, int32_t itemcount,
                                                              const std::vector<ZGS_MYITEM>& items,
                                                              const ZgsQuestcounts& newquestcount) {
    return proto::Encode(stream, ZGS_OPERATOR_AWAKEN_SUCC_U{op, awakenstep, itemcount, items, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_LEVELUP(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t op, int32_t batch) {
    return proto::Encode(stream, ZGS_OPERATOR_LEVELUP{sessionvalue, userindex, op, batch});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_OPERATOR_LEVELUP_SUCC_U(
    proto::Writer& stream, int64_t gold, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
    const ZgsQuestcounts& newquestcount, const std::array<ZGS_MYOPERATOR, 1>& operators) {
    return proto::Encode(stream,
                         ZGS_OPERATOR_LEVELUP_SUCC_U{gold, itemcount, items, newquestcount, operators});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_OPERATOR(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t op) {
    return proto::Encode(stream, ZGS_REFUND_OPERATOR{sessionvalue, userindex, op});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_OPERATOR_SUCC_U(proto::Writer& stream, int32_t listcount,
                                                              const std::vector<ZGS_MYITEM>& listitems,
                                                              int32_t secondcount,
                                                              const std::vector<ZGS_MYITEM>& seconditems,
                                                              int64_t mygold, int32_t op, int32_t crystal) {
    return proto::Encode(stream, ZGS_REFUND_OPERATOR_SUCC_U{listcount, listitems, secondcount, seconditems,
                                                            mygold, op, crystal});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_OPERATOR(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t op) {
    return proto::Encode(stream, ZGS_BUY_OPERATOR{sessionvalue, userindex, op});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_OPERATOR_SUCC_U(proto::Writer& stream,
                                                           const std::array<ZGS_MYITEM, 1>& costitem,
                                                           const std::array<ZGS_MYOPERATOR, 1>& operators) {
    return proto::Encode(stream, ZGS_BUY_OPERATOR_SUCC_U{costitem, operators});
}
