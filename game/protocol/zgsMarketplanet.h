// The planet market: purchase state, check, purchase delivery (whole or in receipt parts) and
// the restore of undelivered purchases.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Market types: the market's item tables, from 0.
enum : int32_t {
    kMarketPackage = 0,
    kMarketMonthly = 1,
    kMarketMoney = 2,
    kMarketSkin = 3,
    kMarketOperator = 4,   // goods for one operator
    kMarketSpaceship = 5,  // goods for one spaceship
    // Types 4 to 6 have no list of their own in the item list reply, which covers types 0 to 3.
    kMarketPaidmission = 6,
};

// Receipt bytes one purchase message can carry.
inline constexpr int32_t kMaxReceiptBytes = 8000;
// Counted in UTF-16 units, not bytes: a full token takes 1024 bytes of payload.
inline constexpr int32_t kMaxTokenUnits = 512;

// The player's state of one market item, 24 bytes.
struct ZGS_MYMARKETPLANETITEM {
    // Also the element of the four lists in the item list reply, so a change of its size moves
    // every field that follows one in a payload.
    int32_t m_iUniqindex = 0;
    int32_t m_iBuycount = 0;
    // Midnight on 1 January 2026 is 20260101000000, which needs 64 bits. Two such values compare
    // in time order, but their difference is not a duration.
    int64_t m_lBuytime = 0;    // yyyyMMddHHmmss, UTC
    int64_t m_lStarttime = 0;  // start of a bought monthly term
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("BUYCOUNT", m.m_iBuycount);
        v.I64("BUYTIME", m.m_lBuytime);
        v.I64("STARTTIME", m.m_lStarttime);
    }
};

// Carries the session value and user index and nothing else: 1 and 2 go out as two int32 values.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYMARKETPLANET_ITEMS)

struct ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U {
    // Applies to each list separately. A count of 100 is the highest a reader takes; 101 in any of
    // the four makes it refuse the payload.
    static constexpr int32_t kMaxPerType = 100;
    int32_t m_iPackagecount = 0;
    std::vector<ZGS_MYMARKETPLANETITEM> m_arrPackage;
    int32_t m_iMonthlycount = 0;
    std::vector<ZGS_MYMARKETPLANETITEM> m_arrMonthly;
    int32_t m_iMoneycount = 0;
    std::vector<ZGS_MYMARKETPLANETITEM> m_arrMoney;
    int32_t m_iSkincount = 0;
    std::vector<ZGS_MYMARKETPLANETITEM> m_arrSkin;
    std::array<int32_t, 4> m_arrNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Each count goes directly before its elements, so an empty list still takes 4 bytes. With
        // four counts and four quest counters the fixed part is 32 bytes, plus 24 for each item.
        v.CountedArray("PACKAGE", m.m_iPackagecount, m.m_arrPackage, kMaxPerType);
        v.CountedArray("MONTHLY", m.m_iMonthlycount, m.m_arrMonthly, kMaxPerType);
        v.CountedArray("MONEY", m.m_iMoneycount, m.m_arrMoney, kMaxPerType);
        v.CountedArray("SKIN", m.m_iSkincount, m.m_arrSkin, kMaxPerType);
        // Fixed at four values, so no count goes with it.
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U)

struct ZGS_CHECK_MYMARKETPLANET_ITEM {
    // Asks about one item before buying it. The answer is either the SUCC_U record below or the
    // FAIL_U result.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMarketplanettype = 0;
    int32_t m_iUniqindex = 0;
    int32_t m_iUserdata = 0;  // the operator or spaceship the goods are for, else 0
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Handles the session value and user index for requests. It is given the whole record
        // rather than the two fields, so requests keep these member names alike.
        proto::RequestPrefix(v, m);
        v.I32("MARKETPLANETTYPE", m.m_iMarketplanettype);
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("USERDATA", m.m_iUserdata);
    }
};

struct ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U {
    int32_t m_iMarketplanettype = 0;
    int32_t m_iUniqindex = 0;
    // Sits in the third int32 of a 12-byte payload: type 4, item 55 and count 2 are written as 4,
    // 55, 2.
    int32_t m_iBuycount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MARKETPLANETTYPE", m.m_iMarketplanettype);
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("BUYCOUNT", m.m_iBuycount);
    }
};

// 1 sold out, 2 already owned, 3 not enough crystal.
WEX_ZGS_RESULT_REPLY(ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U)

// The purchase with the whole receipt (UTF-8 bytes, no terminator).
struct ZGS_BUY_MYMARKETPLANET_ITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMarketplanettype = 0;
    int32_t m_iUniqindex = 0;
    // Bytes, not characters: "r" followed by a 2-byte letter is 2 characters but has length 3.
    int32_t m_iReceiptlength = 0;
    // UTF-16 units of m_strToken; 0 goes with an empty token.
    int32_t m_iTokenlength = 0;
    std::vector<uint8_t> m_arrReceipt;
    std::u16string m_strToken;  // empty for crystal goods
    int32_t m_iAccounttype = 0;
    int32_t m_iUserdata = 0;
    int32_t m_iLanguage = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MARKETPLANETTYPE", m.m_iMarketplanettype);
        v.I32("UNIQINDEX", m.m_iUniqindex);
        // Both lengths stand before both bodies, so CountedArray, which keeps a count next to its
        // data, cannot be used. Count handles each length against its limit, and the value it
        // returns sizes the body further down.
        const int32_t r = v.Count(m.m_iReceiptlength, kMaxReceiptBytes);
        const int32_t t = v.Count(m.m_iTokenlength, kMaxTokenUnits);
        v.Array("RECEIPT", m.m_arrReceipt, r);
        // Follows the receipt with no padding. After a 3-byte receipt the token starts at the odd
        // offset 27.
        v.Units("TOKEN", m.m_strToken, t);
        // These three close the message. Its size is 36 bytes plus the receipt bytes plus twice
        // the token units, so 3 bytes and 2 units give 43.
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
        v.I32("USERDATA", m.m_iUserdata);
        v.I32("LANGUAGE", m.m_iLanguage);
    }
};

// The first part of a long receipt: as above with the more flag after the token.
struct ZGS_BUY_MYMARKETPLANET_ITEM_ZGS {
    // Kept as a separate record because the extra flag shifts the fields after the token by 4
    // bytes; neither layout can stand in for the other.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMarketplanettype = 0;
    int32_t m_iUniqindex = 0;
    // Length of the part in this message, not of the whole receipt, since it is held to
    // kMaxReceiptBytes.
    int32_t m_iReceiptlength = 0;
    int32_t m_iTokenlength = 0;
    std::vector<uint8_t> m_arrReceipt;
    std::u16string m_strToken;
    int32_t m_iMore = 0;  // 1 while further parts follow
    int32_t m_iAccounttype = 0;
    int32_t m_iUserdata = 0;
    int32_t m_iLanguage = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MARKETPLANETTYPE", m.m_iMarketplanettype);
        v.I32("UNIQINDEX", m.m_iUniqindex);
        const int32_t r = v.Count(m.m_iReceiptlength, kMaxReceiptBytes);
        const int32_t t = v.Count(m.m_iTokenlength, kMaxTokenUnits);
        v.Array("RECEIPT", m.m_arrReceipt, r);
        v.Units("TOKEN", m.m_strToken, t);
        // Must stay directly after the token. It makes the fixed part 40 bytes instead of 36.
        v.I32("MORE", m.m_iMore);
        v.I32("ACCOUNTTYPE", m.m_iAccounttype);
        v.I32("USERDATA", m.m_iUserdata);
        v.I32("LANGUAGE", m.m_iLanguage);
    }
};

// A later part of a long receipt. It has no part number and names no item, so a receiver can only
// append parts in the order they arrive and tie them to the purchase through session and user.
struct ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iReceiptlength = 0;
    std::vector<uint8_t> m_arrReceipt;
    // Same flag as in the first part; 0 marks the last one.
    int32_t m_iMore = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // With a single body the length can sit right before it, so CountedArray does the work of
        // Count and Array above. The message is 16 bytes plus the part.
        v.CountedArray("RECEIPT", m.m_iReceiptlength, m.m_arrReceipt, kMaxReceiptBytes);
        v.I32("MORE", m.m_iMore);
    }
};

// Has no fields: its writer returns 0, and the arrival of the message is all it tells.
WEX_ZGS_EMPTY_MESSAGE(ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U)
WEX_ZGS_PREFIX_REQUEST(ZGS_RECALL_MYMARKETPLANETITEM)
WEX_ZGS_EMPTY_MESSAGE(ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U)
WEX_ZGS_RESULT_REPLY(ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U)

// A delivered purchase.
struct ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U {
    // These limits hold on reading too: 11 event items, 2 operators or 2 spaceships make the
    // reader refuse the payload.
    static constexpr int32_t kMaxEventitems = 10;
    // An operator or spaceship is optional, and a list of at most one expresses that: count 0
    // means none was delivered.
    static constexpr int32_t kMaxOperators = 1;
    static constexpr int32_t kMaxSpaceships = 1;
    int32_t m_iMarketplanettype = 0;
    int32_t m_iUniqindex = 0;
    ZGS_MYMARKETPLANETITEM m_arrBoughtitem;
    int32_t m_iCrystal = 0;  // totals
    int64_t m_lGold = 0;
    std::array<int32_t, 4> m_arrNewquestcount{};
    int32_t m_iNewmailcount = 0;           // added
    // Always present in the payload, even when there is no next package; its 24 bytes are then
    // zeros rather than left out.
    ZGS_MYMARKETPLANETITEM m_arrNextitem;  // packages: the card's next package when 1 or more
    int32_t m_iEventitemcount = 0;
    std::vector<ZGS_MYITEM> m_arrEventitems;
    int32_t m_iOperatorcount = 0;
    std::vector<ZGS_MYOPERATOR> m_arrOperators;
    int32_t m_iSpaceshipcount = 0;
    std::vector<ZGS_MYSPACESHIP> m_arrSpaceships;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MARKETPLANETTYPE", m.m_iMarketplanettype);
        v.I32("UNIQINDEX", m.m_iUniqindex);
        // Takes 24 bytes inline, which puts the crystal total at offset 32 and gold at 36.
        v.Record("BOUGHTITEM", m.m_arrBoughtitem);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("GOLD", m.m_lGold);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("NEWMAILCOUNT", m.m_iNewmailcount);
        v.Record("NEXTITEM", m.m_arrNextitem);
        // The first 88 bytes are fixed. From here on, offsets depend on the counts before them:
        // two event items of 8 bytes put the operator count at 108.
        v.CountedArray("EVENTITEMS", m.m_iEventitemcount, m.m_arrEventitems, kMaxEventitems);
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
        v.CountedArray("SPACESHIPS", m.m_iSpaceshipcount, m.m_arrSpaceships, kMaxSpaceships);
    }
};

namespace csWRITE_ZGSProtocol {
// The counts are passed apart from the vectors, so a caller has to give each count as the size of
// its vector.
int64_t WRITE_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(
    proto::Writer& stream, int32_t packagecount, const std::vector<ZGS_MYMARKETPLANETITEM>& package,
    int32_t monthlycount, const std::vector<ZGS_MYMARKETPLANETITEM>& monthly, int32_t moneycount,
    const std::vector<ZGS_MYMARKETPLANETITEM>& money, int32_t skincount,
    const std::vector<ZGS_MYMARKETPLANETITEM>& skin, const std::array<int32_t, 4>& newquestcount);
int64_t WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                            int32_t marketplanettype, int32_t uniqindex, int32_t userdata);
int64_t WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(proto::Writer& stream, int32_t marketplanettype,
                                                   int32_t uniqindex, int32_t buycount);
// For a receipt of up to kMaxReceiptBytes. Anything longer has to be split, as the encoder caps
// the body at the field and the rest would be lost.
int64_t WRITE_ZGS_BUY_MYMARKETPLANET_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                          int32_t marketplanettype, int32_t uniqindex, int32_t receiptlength,
                                          int32_t tokenlength, const std::vector<uint8_t>& receipt,
                                          const std::u16string& token, int32_t accounttype, int32_t userdata,
                                          int32_t language);
// Opens a split purchase. A receipt split into 7998 and 7002 bytes sends the first here with more
// 1 and the second through the _MORE writer with more 0.
int64_t WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                              int32_t marketplanettype, int32_t uniqindex,
                                              int32_t receiptlength, int32_t tokenlength,
                                              const std::vector<uint8_t>& receipt,
                                              const std::u16string& token, int32_t more, int32_t accounttype,
                                              int32_t userdata, int32_t language);
int64_t WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t receiptlength,
                                                   const std::vector<uint8_t>& receipt, int32_t more);
int64_t WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(
    proto::Writer& stream, int32_t marketplanettype, int32_t uniqindex,
    const ZGS_MYMARKETPLANETITEM& boughtitem, int32_t crystal, int64_t gold,
    const std::array<int32_t, 4>& newquestcount, int32_t newmailcount, const ZGS_MYMARKETPLANETITEM& nextitem,
    int32_t eventitemcount, const std::vector<ZGS_MYITEM>& eventitems, int32_t operatorcount,
    const std::vector<ZGS_MYOPERATOR>& operators, int32_t spaceshipcount,
    const std::vector<ZGS_MYSPACESHIP>& spaceships);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false for a payload they refuse, such as one with a count out of range, so
// rec is to be used only after true.
bool csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(proto::Payload payload,
                                                ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U& rec);
bool csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM(proto::Payload payload, ZGS_CHECK_MYMARKETPLANET_ITEM& rec);
bool csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(proto::Payload payload,
                                                 ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec);
// Refuses a receipt length outside 0 to 8000 or a token length outside 0 to 512, even if the bytes
// are all there.
bool csREAD_ZGS_BUY_MYMARKETPLANET_ITEM(proto::Payload payload, ZGS_BUY_MYMARKETPLANET_ITEM& rec);
bool csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(proto::Payload payload, ZGS_BUY_MYMARKETPLANET_ITEM_ZGS& rec);
bool csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(proto::Payload payload,
                                                 ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE& rec);
bool csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(proto::Payload payload,
                                               ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol

// Splits a receipt (UTF-8) into parts of at most maxBytes bytes, never inside a code point, so
// that no part overflows its field. An empty receipt gives one empty part. A byte sequence that
// is not valid UTF-8 is cut at maxBytes where no boundary is found.
std::vector<std::string> ZgsSplitReceipt(const std::string& receipt, size_t maxBytes = kMaxReceiptBytes);
