/*
 * Turns plain arguments into encoded messages for package use, coupons, heart store purchases and
 * refunds, and supplies the matching readers. Every writer works the same way: it fills one
 * message struct from a brace list and passes it to proto::Encode, whose return value is the
 * payload length in bytes. No writer checks its arguments; limits on counts and text length come
 * from the struct's Layout. Encoding starts the stream over, so the bytes of one message must be
 * taken before the next writer uses the same stream.
 */
#include "game/protocol/zgsItemuse.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_PACKAGE_ITEM(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t itemindex, int32_t count,
                                                        int32_t selectindex) {
    // The brace list is positional and must follow the member order of the struct. All five values
    // are int32_t, so swapping two of them still compiles and sends wrong data.
    return proto::Encode(stream,
                         ZGS_USE_PACKAGE_ITEM{sessionvalue, userindex, itemindex, count, selectindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_PACKAGE_ITEM_START_U(proto::Writer& stream, int32_t itemindex,
                                                                int32_t usedcount, int64_t gold,
                                                                int32_t crystal,
                                                                const std::array<int32_t, 4>& newquestcount,
                                                                int32_t addarmor) {
    // Only gold is 64-bit here. Exchanging it with crystal would not compile, because braces
    // forbid narrowing, but exchanging usedcount and crystal would go unnoticed.
    return proto::Encode(
        stream, ZGS_USE_PACKAGE_ITEM_START_U{itemindex, usedcount, gold, crystal, newquestcount, addarmor});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_PACKAGE_ITEM_U(
    proto::Writer& stream, int32_t itemcount, const std::vector<ZGS_MYITEM>& items, int32_t partcount,
    const std::vector<ZGS_MYPART>& parts, int32_t operatorequipcount,
    const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips, int32_t spaceshipequipcount,
    const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips, int32_t operatorcount,
    const std::vector<ZGS_MYOPERATOR>& operators) {
    // Each count stands directly before its vector and is not derived from the vector's size, so
    // the caller has to keep the two in step. The record holds its vectors by value, so they are
    // copied for the duration of the call.
    return proto::Encode(
        stream, ZGS_USE_PACKAGE_ITEM_U{itemcount, items, partcount, parts, operatorequipcount, operatorequips,
                                       spaceshipequipcount, spaceshipequips, operatorcount, operators});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_PACKAGE_ITEM_END_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_USE_PACKAGE_ITEM_END_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_PACKAGE_ITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_USE_PACKAGE_ITEM_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_COUPONITEM(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, const std::u16string& couponcode) {
    // The code is passed on at full length; cutting it to the field size happens during encoding.
    return proto::Encode(stream, ZGS_USE_COUPONITEM{sessionvalue, userindex, couponcode});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_COUPONITEM_SUCC_U(proto::Writer& stream,
                                                             const std::array<ZGS_MYITEM, 1>& items) {
    return proto::Encode(stream, ZGS_USE_COUPONITEM_SUCC_U{items});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_USE_COUPONITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_USE_COUPONITEM_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_HEARTSTOREITEM(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t uniqindex) {
    return proto::Encode(stream, ZGS_BUY_HEARTSTOREITEM{sessionvalue, userindex, uniqindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_HEARTSTOREITEM_SUCC_U(proto::Writer& stream,
                                                                 const std::array<ZGS_MYITEM, 1>& items,
                                                                 const std::array<ZGS_MYITEM, 1>& hearts) {
    // Both arrays have the same type, so only their position tells the bought item from the
    // hearts.
    return proto::Encode(stream, ZGS_BUY_HEARTSTOREITEM_SUCC_U{items, hearts});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_HEARTSTOREITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_BUY_HEARTSTOREITEM_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_ITEM(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t itemindex, int32_t count) {
    return proto::Encode(stream, ZGS_REFUND_ITEM{sessionvalue, userindex, itemindex, count});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_ITEM_SUCC_U(proto::Writer& stream,
                                                          const std::array<ZGS_MYITEM, 1>& items,
                                                          int64_t gold) {
    return proto::Encode(stream, ZGS_REFUND_ITEM_SUCC_U{items, gold});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_ITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_REFUND_ITEM_FAIL_U{result});
}

// One line per message supplies the csREAD_ function declared in the header. A new message needs
// its line here as well as a writer above.
ZGS_DECODER(ZGS_USE_PACKAGE_ITEM)
ZGS_DECODER(ZGS_USE_PACKAGE_ITEM_START_U)
ZGS_DECODER(ZGS_USE_PACKAGE_ITEM_U)
ZGS_DECODER(ZGS_USE_PACKAGE_ITEM_END_U)
ZGS_DECODER(ZGS_USE_PACKAGE_ITEM_FAIL_U)
ZGS_DECODER(ZGS_USE_COUPONITEM)
ZGS_DECODER(ZGS_USE_COUPONITEM_SUCC_U)
ZGS_DECODER(ZGS_USE_COUPONITEM_FAIL_U)
ZGS_DECODER(ZGS_BUY_HEARTSTOREITEM)
ZGS_DECODER(ZGS_BUY_HEARTSTOREITEM_SUCC_U)
ZGS_DECODER(ZGS_BUY_HEARTSTOREITEM_FAIL_U)
ZGS_DECODER(ZGS_REFUND_ITEM)
ZGS_DECODER(ZGS_REFUND_ITEM_SUCC_U)
ZGS_DECODER(ZGS_REFUND_ITEM_FAIL_U)
