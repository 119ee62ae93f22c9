/*
 * Turns planet market messages into payload bytes and back, and cuts long receipts into parts that
 * fit a message. A writer packs its arguments into a temporary record and hands it to
 * proto::Encode; the record's Layout in the header sets the field order, and the macros near the
 * end supply the readers. A short receipt travels in one purchase message, while a longer one is
 * first cut by ZgsSplitReceipt and then sent as a first part and follow-up parts. The writers
 * share no state beyond the stream they are given.
 */
#include "game/protocol/zgsMarketplanet.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(
    proto::Writer& stream, int32_t packagecount, const std::vector<ZGS_MYMARKETPLANETITEM>& package,
    int32_t monthlycount, const std::vector<ZGS_MYMARKETPLANETITEM>& monthly, int32_t moneycount,
    const std::vector<ZGS_MYMARKETPLANETITEM>& money, int32_t skincount,
    const std::vector<ZGS_MYMARKETPLANETITEM>& skin, const std::array<int32_t, 4>& newquestcount) {
    // The braces fill the record by position, so the arguments must stay in the order of its
    // members. Each count comes right before its list; swapping two lists would still compile, as
    // all four have the same type.
    return proto::Encode(
        stream, ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U{packagecount, package, monthlycount, monthly, moneycount,
                                                    money, skincount, skin, newquestcount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM(proto::Writer& stream, int32_t sessionvalue,
                                                                 int32_t userindex, int32_t marketplanettype,
                                                                 int32_t uniqindex, int32_t userdata) {
    return proto::Encode(stream, ZGS_CHECK_MYMARKETPLANET_ITEM{sessionvalue, userindex, marketplanettype,
                                                               uniqindex, userdata});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(proto::Writer& stream,
                                                                        int32_t marketplanettype,
                                                                        int32_t uniqindex, int32_t buycount) {
    return proto::Encode(stream, ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U{marketplanettype, uniqindex, buycount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYMARKETPLANET_ITEM(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t marketplanettype,
    int32_t uniqindex, int32_t receiptlength, int32_t tokenlength, const std::vector<uint8_t>& receipt,
    const std::u16string& token, int32_t accounttype, int32_t userdata, int32_t language) {
    // The receipt length counts bytes and the token length counts UTF-16 units; both come before
    // the two bodies they measure.
    return proto::Encode(stream, ZGS_BUY_MYMARKETPLANET_ITEM{sessionvalue, userindex, marketplanettype,
                                                             uniqindex, receiptlength, tokenlength, receipt,
                                                             token, accounttype, userdata, language});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t marketplanettype,
    int32_t uniqindex, int32_t receiptlength, int32_t tokenlength, const std::vector<uint8_t>& receipt,
    const std::u16string& token, int32_t more, int32_t accounttype, int32_t userdata, int32_t language) {
    // The more flag belongs between token and accounttype. Four int32 values stand in a row here,
    // so a misplaced one compiles and only shows up as wrong bytes.
    return proto::Encode(stream, ZGS_BUY_MYMARKETPLANET_ITEM_ZGS{
                                     sessionvalue, userindex, marketplanettype, uniqindex, receiptlength,
                                     tokenlength, receipt, token, more, accounttype, userdata, language});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t receiptlength,
    const std::vector<uint8_t>& receipt, int32_t more) {
    // A follow-up part repeats the session and user but not the item or the token, which went out
    // with the first part.
    return proto::Encode(
        stream, ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE{sessionvalue, userindex, receiptlength, receipt, more});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(
    proto::Writer& stream, int32_t marketplanettype, int32_t uniqindex,
    const ZGS_MYMARKETPLANETITEM& boughtitem, int32_t crystal, int64_t gold,
    const std::array<int32_t, 4>& newquestcount, int32_t newmailcount, const ZGS_MYMARKETPLANETITEM& nextitem,
    int32_t eventitemcount, const std::vector<ZGS_MYITEM>& eventitems, int32_t operatorcount,
    const std::vector<ZGS_MYOPERATOR>& operators, int32_t spaceshipcount,
    const std::vector<ZGS_MYSPACESHIP>& spaceships) {
    return proto::Encode(stream, ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U{
                                     marketplanettype, uniqindex, boughtitem, crystal, gold, newquestcount,
                                     newmailcount, nextitem, eventitemcount, eventitems, operatorcount,
                                     operators, spaceshipcount, spaceships});
}

// PREFIX_REQUEST, RESULT_REPLY and EMPTY_MESSAGE stand for messages with no handwritten writer
// above. DEFINE_READ goes with the records whose writers are spelled out, so a new record of that
// kind needs both a writer and a line here.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYMARKETPLANET_ITEMS)
WEX_ZGS_DEFINE_READ(ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_CHECK_MYMARKETPLANET_ITEM)
WEX_ZGS_DEFINE_READ(ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_BUY_MYMARKETPLANET_ITEM)
WEX_ZGS_DEFINE_READ(ZGS_BUY_MYMARKETPLANET_ITEM_ZGS)
WEX_ZGS_DEFINE_READ(ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U)
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_RECALL_MYMARKETPLANETITEM)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U)

std::vector<std::string> ZgsSplitReceipt(const std::string& receipt, size_t maxBytes) {
    std::vector<std::string> parts;
    if (maxBytes < 4) maxBytes = 4;  // room for the longest code point
    size_t at = 0;
    // The test comes last so that an empty receipt still yields one empty part.
    do {
        // Comparing the bytes left, rather than at + maxBytes, keeps a huge maxBytes from wrapping
        // around.
        size_t end = receipt.size() - at <= maxBytes ? receipt.size() : at + maxBytes;
        if (end < receipt.size()) {
            // Step back over continuation bytes (10xxxxxx) to the start of the code point cut.
            size_t b = end;
            while (b > at && (static_cast<uint8_t>(receipt[b]) & 0xC0) == 0x80 && end - b < 3) --b;
            // With "abcdefg" plus a 2-byte character and a limit of 8, byte 8 is a continuation
            // byte, so b steps back to 7 and the parts are 7 and 2 bytes. At most three steps back
            // from a limit of at least 4 leave b above at, so each round moves forward.
            if (b > at && (static_cast<uint8_t>(receipt[b]) & 0xC0) != 0x80) end = b;
        }
        parts.push_back(receipt.substr(at, end - at));
        // The next part starts exactly where this one ended, so the parts joined in order give the
        // receipt back.
        at = end;
    } while (at < receipt.size());
    return parts;
}
