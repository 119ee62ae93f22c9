/*
 * Turns extra-store messages into bytes and back, for the list, buy and renew exchanges. Each
 * writer packs its arguments into the matching message struct and hands it to proto::Encode, whose
 * result it returns unchanged. The field order on the wire therefore lives in the structs' Layout
 * functions and not here. The decoders come from one macro line per message at the end.
 */
#include "game/protocol/zgsExtrastore.h"

// The qualified name makes the compiler match this definition to a declaration in the header, so a
// signature changed on one side only fails to build instead of adding an overload.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYEXTRASTORE_ITEMS(proto::Writer& stream, int32_t sessionvalue,
                                                              int32_t userindex) {
    return proto::Encode(stream, ZGS_GET_MYEXTRASTORE_ITEMS{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYEXTRASTOREITEM, 8>& extrastoreitems,
    const std::array<ZGS_EXTRASTORENPC, 1>& trader, int32_t remaintime, int32_t refreshprice,
    int32_t isadver) {
    // The braces fill members in declaration order. The last three are all int32, so swapping two
    // of them would still compile and send wrong values.
    return proto::Encode(stream, ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U{extrastoreitems, trader, remaintime,
                                                                   refreshprice, isadver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYEXTRASTORE_ITEM(proto::Writer& stream, int32_t sessionvalue,
                                                             int32_t userindex, int32_t seqindex) {
    return proto::Encode(stream, ZGS_BUY_MYEXTRASTORE_ITEM{sessionvalue, userindex, seqindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& items,
    const std::array<ZGS_MYEXTRASTOREITEM, 1>& extrastoreitems,
    const std::array<ZGS_EXTRASTORENPC, 1>& trader, int32_t crystal, int64_t gold,
    const std::array<int32_t, 4>& newquestcount, int32_t seqindex) {
    // Crystal is an int32 and gold an int64. Swapping those two inside the braces would be
    // rejected as a narrowing conversion, but a caller that swaps the arguments gets a silent
    // conversion.
    return proto::Encode(stream, ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U{items, extrastoreitems, trader, crystal,
                                                                  gold, newquestcount, seqindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS(proto::Writer& stream, int32_t sessionvalue,
                                                                 int32_t userindex, int32_t isadver) {
    return proto::Encode(stream, ZGS_CHANGE_MYEXTRASTORE_ITEMS{sessionvalue, userindex, isadver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(
    proto::Writer& stream, const std::array<ZGS_MYEXTRASTOREITEM, 8>& extrastoreitems, int32_t crystal,
    int32_t refreshprice, const std::array<int32_t, 4>& newquestcount, int32_t isadver) {
    // This reply is 96 + 4 + 4 + 16 + 4 = 124 bytes, the same as the list reply, so length cannot
    // tell the two apart.
    return proto::Encode(stream, ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U{extrastoreitems, crystal, refreshprice,
                                                                      newquestcount, isadver});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U(proto::Writer& stream,
                                                                        int32_t result) {
    return proto::Encode(stream, ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U{result});
}

// Each line takes a struct name and provides the csREAD_ function declared for it in the header. A
// new message needs its own line here as well as a writer above.
ZGS_DECODER(ZGS_GET_MYEXTRASTORE_ITEMS)
ZGS_DECODER(ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U)
ZGS_DECODER(ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U)
ZGS_DECODER(ZGS_BUY_MYEXTRASTORE_ITEM)
ZGS_DECODER(ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U)
ZGS_DECODER(ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U)
ZGS_DECODER(ZGS_CHANGE_MYEXTRASTORE_ITEMS)
ZGS_DECODER(ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U)
ZGS_DECODER(ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U)
