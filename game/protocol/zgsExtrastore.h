// Extra-store messages: list, buy one slot, renew the stock.
#pragma once

#include <array>
#include <cstdint>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"

// One store slot, 12 bytes.
struct ZGS_MYEXTRASTOREITEM {
    // On the wire slot k of an eight-slot list starts at byte 12 * k, with this field first,
    // on-sale at +4 and the discount at +8.
    int32_t m_iUniqindex = 0;  // extra-store item row, 0 for an empty slot
    int32_t m_iOnsale = 0;     // 0 when sold out
    int32_t m_iSaleper = 0;    // discount in percent
    // The order of the calls is the byte order on the wire. The one function serves both
    // directions, with the visitor as V and the record as M, so reordering the calls changes
    // writer and reader together and breaks agreement with the other end of the connection.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("ONSALE", m.m_iOnsale);
        v.I32("SALEPER", m.m_iSaleper);
    }
};

// The trader's state, 16 bytes (the int64 lands unaligned in the replies).
struct ZGS_EXTRASTORENPC {
    // On the wire the fields sit at 0, 4 and 12 with no padding. In memory a compiler that aligns
    // int64 to 8 bytes pads the struct to 24, so it must go through Layout and cannot be copied as
    // raw bytes.
    int32_t m_iUniqindex = 0;
    int64_t m_lExp = 0;
    int32_t m_iLevel = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I64("EXP", m.m_lExp);
        v.I32("LEVEL", m.m_iLevel);
    }
};

// Just the shared request prefix, 8 bytes: session value at 0, user index at 4.
struct ZGS_GET_MYEXTRASTORE_ITEMS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
    }
};

// Fixed at 124 bytes: slots at 0, trader at 96 with its exp at 100, remaining time at 112, refresh
// price at 116 and the advert value at 120. All eight slots are sent, empty ones included.
struct ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U {
    std::array<ZGS_MYEXTRASTOREITEM, 8> m_arrExtrastoreitems{};
    // An array of one writes no count, so it takes the same 16 bytes as a single record.
    std::array<ZGS_EXTRASTORENPC, 1> m_arrTrader{};
    int32_t m_iRemaintime = 0;    // seconds until the server renews the stock
    int32_t m_iRefreshprice = 0;  // crystal price of the next renewal
    int32_t m_iIsadver = 0;       // not read by the client
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("EXTRASTOREITEMS", m.m_arrExtrastoreitems);
        v.Array("TRADER", m.m_arrTrader);
        v.I32("REMAINTIME", m.m_iRemaintime);
        v.I32("REFRESHPRICE", m.m_iRefreshprice);
        v.I32("ISADVER", m.m_iIsadver);
    }
};

struct ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// 12 bytes, with the slot number at 8 after the prefix.
struct ZGS_BUY_MYEXTRASTORE_ITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iSeqindex = 0;  // slot 0..7
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("SEQINDEX", m.m_iSeqindex);
    }
};

// Fixed at 68 bytes: item at 0, slot at 8, trader at 20, crystal at 36, gold at 40, quest counts
// at 48 and slot number at 64. Changing the size of an earlier record moves everything behind it.
struct ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U {
    std::array<ZGS_MYITEM, 1> m_arrItems{};  // goods received (an amount)
    std::array<ZGS_MYEXTRASTOREITEM, 1> m_arrExtrastoreitems{};
    std::array<ZGS_EXTRASTORENPC, 1> m_arrTrader{};
    int32_t m_iCrystal = 0;  // total
    int64_t m_lGold = 0;     // total
    // Four signed int32 values, 16 bytes, with no count in front.
    std::array<int32_t, 4> m_arrNewquestcount{};
    // The returned slot record has a row id but no position, so this is the field that carries the
    // slot number, as in the request.
    int32_t m_iSeqindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("ITEMS", m.m_arrItems);
        v.Array("EXTRASTOREITEMS", m.m_arrExtrastoreitems);
        v.Array("TRADER", m.m_arrTrader);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("GOLD", m.m_lGold);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("SEQINDEX", m.m_iSeqindex);
    }
};

// 2 sold out, 4 not enough crystal, 5 not enough gold. The spaceship purchase failure shares it.
struct ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U {
    // Layout sets no range for the code, so a number outside the list above decodes as it stands
    // and is left for the receiver to handle.
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// 12 bytes, the same length as the buy request. The payload has no field naming its kind, so the
// reader must be chosen from information outside it.
struct ZGS_CHANGE_MYEXTRASTORE_ITEMS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iIsadver = 0;  // 1 paid by an advert, 0 with crystal
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("ISADVER", m.m_iIsadver);
    }
};

// Fixed at 124 bytes: slots at 0, crystal at 96, refresh price at 100, quest counts at 104 and the
// advert value at 120. It carries neither the trader nor the remaining time, so values held from
// an earlier list reply are not renewed by this one.
struct ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U {
    std::array<ZGS_MYEXTRASTOREITEM, 8> m_arrExtrastoreitems{};
    int32_t m_iCrystal = 0;  // total
    int32_t m_iRefreshprice = 0;
    std::array<int32_t, 4> m_arrNewquestcount{};
    int32_t m_iIsadver = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("EXTRASTOREITEMS", m.m_arrExtrastoreitems);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I32("REFRESHPRICE", m.m_iRefreshprice);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("ISADVER", m.m_iIsadver);
    }
};

// 1 not enough crystal.
struct ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U {
    // Codes have a meaning per message: lack of crystal is 1 here but 4 in the purchase failure,
    // so the two cannot share one lookup.
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
// The writers return the encoded length in bytes, 8 for this one. Slots and trader are passed as
// std::array, so a wrong number of elements is a compile error and needs no run-time check.
int64_t WRITE_ZGS_GET_MYEXTRASTORE_ITEMS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(proto::Writer& stream,
                                                const std::array<ZGS_MYEXTRASTOREITEM, 8>& extrastoreitems,
                                                const std::array<ZGS_EXTRASTORENPC, 1>& trader,
                                                int32_t remaintime, int32_t refreshprice, int32_t isadver);
int64_t WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_BUY_MYEXTRASTORE_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                        int32_t seqindex);
int64_t WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& items,
                                               const std::array<ZGS_MYEXTRASTOREITEM, 1>& extrastoreitems,
                                               const std::array<ZGS_EXTRASTORENPC, 1>& trader,
                                               int32_t crystal, int64_t gold,
                                               const std::array<int32_t, 4>& newquestcount, int32_t seqindex);
int64_t WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                            int32_t isadver);
int64_t WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(proto::Writer& stream,
                                                   const std::array<ZGS_MYEXTRASTOREITEM, 8>& extrastoreitems,
                                                   int32_t crystal, int32_t refreshprice,
                                                   const std::array<int32_t, 4>& newquestcount,
                                                   int32_t isadver);
int64_t WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when the payload ends before the last field, for example 123 bytes of a
// 124-byte reply. Use rec only after a true result.
bool csREAD_ZGS_GET_MYEXTRASTORE_ITEMS(proto::Payload payload, ZGS_GET_MYEXTRASTORE_ITEMS& rec);
bool csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(proto::Payload payload, ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U& rec);
bool csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U(proto::Payload payload, ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U& rec);
bool csREAD_ZGS_BUY_MYEXTRASTORE_ITEM(proto::Payload payload, ZGS_BUY_MYEXTRASTORE_ITEM& rec);
bool csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(proto::Payload payload, ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec);
bool csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U(proto::Payload payload, ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U& rec);
bool csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS(proto::Payload payload, ZGS_CHANGE_MYEXTRASTORE_ITEMS& rec);
bool csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(proto::Payload payload,
                                                 ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U(proto::Payload payload,
                                                 ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
