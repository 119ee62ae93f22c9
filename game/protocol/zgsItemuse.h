// Item use and packages (start, content and end replies), coupons, the heart store and refunds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"

// Request of five int32_t values, 20 bytes in all. The member order matters to the writer, which
// fills the struct by position, while the order of calls in Layout decides the order of the bytes.
struct ZGS_USE_PACKAGE_ITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iItemindex = 0;
    int32_t m_iCount = 0;
    int32_t m_iSelectindex = 0;  // option of a selectable package, else 0
    // Describes the payload once for both directions. M is deduced, so the same function accepts a
    // const record when writing and a mutable one when reading. The other messages follow this
    // pattern.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Puts the session value and then the user index in front of the message's own fields.
        // Replies have no such prefix.
        proto::RequestPrefix(v, m);
        v.I32("ITEMINDEX", m.m_iItemindex);
        v.I32("COUNT", m.m_iCount);
        v.I32("SELECTINDEX", m.m_iSelectindex);
    }
};

// Settles the spent item and the currencies before the content replies.
struct ZGS_USE_PACKAGE_ITEM_START_U {
    // The payload is 40 bytes without padding: the item at 0, the used count at 4, gold at 8,
    // crystal at 16, the four quest counts from 20 and the armor at 36.
    int32_t m_iItemindex = 0;
    int32_t m_iUsedcount = 0;  // subtracted from the stock
    int64_t m_lGold = 0;       // total
    int32_t m_iCrystal = 0;    // total
    // Fixed at four entries, so no count is sent; changing the size moves the field behind it.
    std::array<int32_t, 4> m_arrNewquestcount{};
    int32_t m_iAddarmor = 0;  // added by the milestone screen only
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ITEMINDEX", m.m_iItemindex);
        v.I32("USEDCOUNT", m.m_iUsedcount);
        v.I64("GOLD", m.m_lGold);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("ADDARMOR", m.m_iAddarmor);
    }
};

// What the item gave; any number of these between the start and the end reply.
struct ZGS_USE_PACKAGE_ITEM_U {
    // The limits work in both directions: the writer lowers a larger count to the maximum, while
    // the reader refuses the payload. Both ends must therefore agree on them.
    static constexpr int32_t kMaxItems = 100;
    static constexpr int32_t kMaxParts = 50;
    static constexpr int32_t kMaxOperatorequips = 30;
    static constexpr int32_t kMaxSpaceshipequips = 30;
    static constexpr int32_t kMaxOperators = 5;
    // Sent as given, up to the maximum, and independent of the vector's size. A count above the
    // number of elements is filled up with zero records, so 6 operators with an empty vector go
    // out as five zero records.
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // amounts received
    int32_t m_iPartcount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    int32_t m_iOperatorcount = 0;
    std::vector<ZGS_MYOPERATOR> m_arrOperators;
    // The arrays follow each other with no offsets, so a reader finds an array only by decoding
    // the ones before it. A bad count therefore ends the decoding, with the earlier arrays already
    // filled.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Records take 8, 43, 32, 44 and 44 bytes in the order of these calls, and each array has
        // a 4-byte count in front. With every array at its limit that is 20 + 800 + 2150 + 960 +
        // 1320 + 220 = 5470 bytes.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.CountedArray("PARTS", m.m_iPartcount, m.m_arrParts, kMaxParts);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxOperatorequips);
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips,
                       kMaxSpaceshipequips);
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
    }
};

// Marks the end of the content replies. It has no fields, so its payload is empty and the message
// itself is the signal.
struct ZGS_USE_PACKAGE_ITEM_END_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

// Refusal of a package request, a single 4-byte code.
struct ZGS_USE_PACKAGE_ITEM_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// The payload is 72 bytes whatever the length of the code: 8 for the prefix and 64 for the text.
struct ZGS_USE_COUPONITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    std::u16string m_strCouponcode;  // 64 bytes: longer codes are cut to 32 units
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // The size is in bytes, not characters. A code of exactly 32 units fills the field and
        // still reads back whole.
        v.Text("COUPONCODE", m.m_strCouponcode, 64);
    }
};

struct ZGS_USE_COUPONITEM_SUCC_U {
    // An array of one fixed record goes out without a count, so the whole reply is 8 bytes: item
    // index, then amount.
    std::array<ZGS_MYITEM, 1> m_arrItems{};  // reward, an amount
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("ITEMS", m.m_arrItems);
    }
};

// 1 already used, 3 cannot be used.
struct ZGS_USE_COUPONITEM_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// Names a row of the store rather than an item; the reply tells which item was received. The
// payload is 12 bytes.
struct ZGS_BUY_HEARTSTOREITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iUniqindex = 0;  // heart-store row
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("UNIQINDEX", m.m_iUniqindex);
    }
};

// Both counts are the player's new totals.
struct ZGS_BUY_HEARTSTOREITEM_SUCC_U {
    // Item index under which hearts are counted; the record in m_arrHearts is expected to carry
    // it.
    static constexpr int32_t kHeartItem = 12;
    std::array<ZGS_MYITEM, 1> m_arrItems{};
    std::array<ZGS_MYITEM, 1> m_arrHearts{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The bought item comes first and the hearts second, 8 bytes each. As both have the same
        // shape, a swap here would still decode, with the wrong meaning.
        v.Array("ITEMS", m.m_arrItems);
        v.Array("HEARTS", m.m_arrHearts);
    }
};

// 2 not enough hearts.
struct ZGS_BUY_HEARTSTOREITEM_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// Request of 16 bytes: the prefix, then the item and how many of it to refund.
struct ZGS_REFUND_ITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iItemindex = 0;
    int32_t m_iCount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("ITEMINDEX", m.m_iItemindex);
        v.I32("COUNT", m.m_iCount);
    }
};

// Reply of 16 bytes. Both values are what the player has afterwards, so a client replaces its
// numbers with them instead of adding. Item 500 with count 1 means one is left, not one refunded.
struct ZGS_REFUND_ITEM_SUCC_U {
    std::array<ZGS_MYITEM, 1> m_arrItems{};  // the count the player keeps
    int64_t m_lGold = 0;                     // total
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("ITEMS", m.m_arrItems);
        v.I64("GOLD", m.m_lGold);
    }
};

// Has the same 4-byte shape as the other failure replies, but is a type of its own so that it gets
// its own writer and reader.
struct ZGS_REFUND_ITEM_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
// The writers return the payload length in bytes, for example 20 for this request. Each call
// replaces what the stream held before.
int64_t WRITE_ZGS_USE_PACKAGE_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t itemindex, int32_t count, int32_t selectindex);
int64_t WRITE_ZGS_USE_PACKAGE_ITEM_START_U(proto::Writer& stream, int32_t itemindex, int32_t usedcount,
                                           int64_t gold, int32_t crystal,
                                           const std::array<int32_t, 4>& newquestcount, int32_t addarmor);
// Every count must be passed along with its vector. The result runs from 20 bytes, when all counts
// are 0, up to the limits set in the struct.
int64_t WRITE_ZGS_USE_PACKAGE_ITEM_U(proto::Writer& stream, int32_t itemcount,
                                     const std::vector<ZGS_MYITEM>& items, int32_t partcount,
                                     const std::vector<ZGS_MYPART>& parts, int32_t operatorequipcount,
                                     const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips,
                                     int32_t spaceshipequipcount,
                                     const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips,
                                     int32_t operatorcount, const std::vector<ZGS_MYOPERATOR>& operators);
int64_t WRITE_ZGS_USE_PACKAGE_ITEM_END_U(proto::Writer& stream);
int64_t WRITE_ZGS_USE_PACKAGE_ITEM_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_USE_COUPONITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 const std::u16string& couponcode);
int64_t WRITE_ZGS_USE_COUPONITEM_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& items);
int64_t WRITE_ZGS_USE_COUPONITEM_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_BUY_HEARTSTOREITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t uniqindex);
int64_t WRITE_ZGS_BUY_HEARTSTOREITEM_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& items,
                                            const std::array<ZGS_MYITEM, 1>& hearts);
int64_t WRITE_ZGS_BUY_HEARTSTOREITEM_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_REFUND_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                              int32_t itemindex, int32_t count);
int64_t WRITE_ZGS_REFUND_ITEM_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& items,
                                     int64_t gold);
int64_t WRITE_ZGS_REFUND_ITEM_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when the payload is too short or a count is out of range. The record
// may then be partly filled, so it should be used only after a true result.
bool csREAD_ZGS_USE_PACKAGE_ITEM(proto::Payload payload, ZGS_USE_PACKAGE_ITEM& rec);
bool csREAD_ZGS_USE_PACKAGE_ITEM_START_U(proto::Payload payload, ZGS_USE_PACKAGE_ITEM_START_U& rec);
bool csREAD_ZGS_USE_PACKAGE_ITEM_U(proto::Payload payload, ZGS_USE_PACKAGE_ITEM_U& rec);
bool csREAD_ZGS_USE_PACKAGE_ITEM_END_U(proto::Payload payload, ZGS_USE_PACKAGE_ITEM_END_U& rec);
bool csREAD_ZGS_USE_PACKAGE_ITEM_FAIL_U(proto::Payload payload, ZGS_USE_PACKAGE_ITEM_FAIL_U& rec);
bool csREAD_ZGS_USE_COUPONITEM(proto::Payload payload, ZGS_USE_COUPONITEM& rec);
bool csREAD_ZGS_USE_COUPONITEM_SUCC_U(proto::Payload payload, ZGS_USE_COUPONITEM_SUCC_U& rec);
bool csREAD_ZGS_USE_COUPONITEM_FAIL_U(proto::Payload payload, ZGS_USE_COUPONITEM_FAIL_U& rec);
bool csREAD_ZGS_BUY_HEARTSTOREITEM(proto::Payload payload, ZGS_BUY_HEARTSTOREITEM& rec);
bool csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U(proto::Payload payload, ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec);
bool csREAD_ZGS_BUY_HEARTSTOREITEM_FAIL_U(proto::Payload payload, ZGS_BUY_HEARTSTOREITEM_FAIL_U& rec);
bool csREAD_ZGS_REFUND_ITEM(proto::Payload payload, ZGS_REFUND_ITEM& rec);
bool csREAD_ZGS_REFUND_ITEM_SUCC_U(proto::Payload payload, ZGS_REFUND_ITEM_SUCC_U& rec);
bool csREAD_ZGS_REFUND_ITEM_FAIL_U(proto::Payload payload, ZGS_REFUND_ITEM_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
