// Operator roster and growth: the login roster, recruiting, level-up, rank-up, awakening, reset
// with refund, experience and mental items, and the lead operator.
//
// Owned operators travel as ZGS_MYOPERATOR and item stacks as ZGS_MYITEM; a reply that embeds
// exactly one of them keeps it as a one-element array.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The roster arrives in the login batch only; the request exists for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYOPERATORS)

struct ZGS_GET_MYOPERATORS_SUCC_U {
    // This is the bound given to CountedArray. A full roster of 200 records at 44 bytes is 4 + 200
    // * 44 = 8804 bytes, all in one message, because no start or end marker is declared for it as
    // there is for the equipment list.
    static constexpr int32_t kMaxDatas = 200;
    int32_t m_iCount = 0;
    // The count travels ahead of the records, so one operator takes 4 + 44 = 48 bytes. It is a
    // field of its own and not derived from the vector, so whoever fills the record must set both
    // to agree.
    std::vector<ZGS_MYOPERATOR> m_arrDatas;
    // The order of the calls in Layout is the order on the wire. M is deduced, so the same field
    // list fits a const record as well as a mutable one. Moving a call changes the format without
    // any compile error, and a plain round trip would still pass; it takes a test against golden
    // bytes to notice.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_MYOPERATORS_FAIL_U)

struct ZGS_OPERATOR_RANKUP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;       // owned operator number
    std::u16string m_strNextrank;  // 4 units
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix puts the session value and then the user index in the first 8 bytes, so the
        // message's own fields start at byte 8. It must stay the first call in a request.
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        // The 8 is a width in bytes, which is four UTF-16 units. The field keeps that width for
        // shorter text: "B+" is followed by four zero bytes and an empty rank is eight zero bytes,
        // so this request is 8 + 4 + 8 = 20 bytes long.
        v.Text("NEXTRANK", m.m_strNextrank, 8);
    }
};

// Without items this reply is 4 + 44 + 8 + 4 + 16 = 76 bytes, and each item stack adds 8, up to
// 156 for ten. The operator is named twice, here by number and again inside the embedded record.
struct ZGS_OPERATOR_RANKUP_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iOperator = 0;
    // A fixed array goes out without a count, unlike a counted one, so the record begins right
    // after OPERATOR at byte 4. Making this a vector with a count would shift what follows by 4
    // bytes.
    std::array<ZGS_MYOPERATOR, 1> m_arrOperators{};
    int64_t m_lGold = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // new totals
    // Four 32-bit values, 16 bytes, again with no count in front.
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("OPERATOR", m.m_iOperator);
        v.Array("OPERATORS", m.m_arrOperators);
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // The offset of this field depends on the item list before it: byte 60 when the list is
        // empty, 68 with one stack.
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// Any code other than 0 and 1 is the item number of the missing material.
WEX_ZGS_RESULT_REPLY(ZGS_OPERATOR_RANKUP_FAIL_U)

struct ZGS_USE_OPERATOR_ITEM {
    // The reply below declares its own bound of the same value, and nothing ties the two together,
    // so a change to one needs the same change to the other.
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrUseitems;  // amounts to use
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.CountedArray("USEITEMS", m.m_iItemcount, m.m_arrUseitems, kMaxItems);
    }
};

// There is no separate OPERATOR field here, unlike in the rank-up and awakening replies. The
// receiver learns which operator changed from the unique number inside the embedded record.
struct ZGS_USE_OPERATOR_ITEM_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    std::array<ZGS_MYOPERATOR, 1> m_arrOperators{};
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrUseitems;  // new totals
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("OPERATORS", m.m_arrOperators);
        // The field has the same name as in the request but the opposite sense: there the numbers
        // are what to spend, here what is left. A pair such as {104001, 0} therefore says that the
        // stack is used up, and subtracting these numbers from a stored stack would be wrong.
        v.CountedArray("USEITEMS", m.m_iItemcount, m.m_arrUseitems, kMaxItems);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_USE_OPERATOR_ITEM_FAIL_U)

struct ZGS_SET_SENIOR_OPERATOR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    int32_t m_iCheck = 0;  // 1 make lead, 0 clear
    int32_t m_iSkinindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("CHECK", m.m_iCheck);
        v.I32("SKININDEX", m.m_iSkinindex);
    }
};

// A fixed 8 bytes with the resulting lead and skin. CHECK is not repeated, so a cleared lead has
// to be recognised by the index being 0.
struct ZGS_SET_SENIOR_OPERATOR_SUCC_U {
    int32_t m_iSenioroperatorindex = 0;  // 0 = none
    int32_t m_iSkinindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SENIOROPERATORINDEX", m.m_iSenioroperatorindex);
        v.I32("SKININDEX", m.m_iSkinindex);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_SET_SENIOR_OPERATOR_FAIL_U)

struct ZGS_OPERATOR_AWAKEN {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    int32_t m_iAwakenstep = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("AWAKENSTEP", m.m_iAwakenstep);
    }
};

// No operator record comes back, just the number and the step, so a receiver that keeps its own
// copy of the operator has to put the step into it. There is no gold field either. The size is 28
// bytes without items and 36 with one stack.
struct ZGS_OPERATOR_AWAKEN_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iOperator = 0;
    int32_t m_iAwakenstep = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("AWAKENSTEP", m.m_iAwakenstep);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 1: not enough essence.
WEX_ZGS_RESULT_REPLY(ZGS_OPERATOR_AWAKEN_FAIL_U)

struct ZGS_OPERATOR_LEVELUP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    int32_t m_iBatch = 0;  // 1 = batch level-up
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("BATCH", m.m_iBatch);
    }
};

// The fields stand in another order than in the rank-up reply: gold comes first and the operator
// record last. The record therefore starts at 28 + 8 * items, which is byte 36 with one stack, and
// the message then ends at 80.
struct ZGS_OPERATOR_LEVELUP_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    int64_t m_lGold = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    ZgsQuestcounts m_iNewquestcount{};
    // Declared last to match its place in Layout and in the parameter list of the writer.
    std::array<ZGS_MYOPERATOR, 1> m_arrOperators{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
        v.Array("OPERATORS", m.m_arrOperators);
    }
};

// Any code other than 0 and 1: materials are missing.
WEX_ZGS_RESULT_REPLY(ZGS_OPERATOR_LEVELUP_FAIL_U)

struct ZGS_REFUND_OPERATOR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
    }
};

// Two counted lists stand back to back, and an empty one still sends its count. The shortest reply
// is thus 4 + 4 + 8 + 4 + 4 = 24 bytes.
struct ZGS_REFUND_OPERATOR_SUCC_U {
    // The bound holds for the lists separately, so together they may carry 20 stacks, which makes
    // 24 + 160 = 184 bytes.
    static constexpr int32_t kMaxItems = 10;  // each list
    int32_t m_iListcount = 0;
    std::vector<ZGS_MYITEM> m_arrListitems;  // amounts given back
    int32_t m_iSecondcount = 0;
    std::vector<ZGS_MYITEM> m_arrSeconditems;  // amounts given back
    int64_t m_lMygold = 0;
    int32_t m_iOperator = 0;
    int32_t m_iCrystal = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("LISTITEMS", m.m_iListcount, m.m_arrListitems, kMaxItems);
        v.CountedArray("SECONDITEMS", m.m_iSecondcount, m.m_arrSeconditems, kMaxItems);
        // Gold follows both lists, so its offset is 8 + 8 * (stacks in both): byte 8 when they are
        // empty, byte 24 with one stack in each.
        v.I64("MYGOLD", m.m_lMygold);
        // Just the number of the operator is returned, so its state after the reset is not part of
        // this reply.
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("CRYSTAL", m.m_iCrystal);
    }
};

// 1: nothing shown; 2: not enough crystals.
WEX_ZGS_RESULT_REPLY(ZGS_REFUND_OPERATOR_FAIL_U)

struct ZGS_BUY_OPERATOR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;  // operator kind, not an owned number
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // On the wire this request looks exactly like the refund request, 12 bytes with OPERATOR
        // at byte 8. The difference lies in the meaning of the number: a kind such as 23 here, an
        // owned number such as 501 there. Mixing them up gives a well-formed message about the
        // wrong operator.
        v.I32("OPERATOR", m.m_iOperator);
    }
};

// Both parts are fixed arrays without counts, so the size is a constant 8 + 44 = 52 bytes. The
// number under which the new operator is owned is found in its record.
struct ZGS_BUY_OPERATOR_SUCC_U {
    std::array<ZGS_MYITEM, 1> m_arrCostitem{};  // the essence stack after paying
    std::array<ZGS_MYOPERATOR, 1> m_arrOperators{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("COSTITEM", m.m_arrCostitem);
        v.Array("OPERATORS", m.m_arrOperators);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_BUY_OPERATOR_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the number of bytes written, 48 for a roster of one. Their parameters follow
// the member order of the record, and count and list are passed separately, so the caller answers
// for their agreement.
int64_t WRITE_ZGS_GET_MYOPERATORS_SUCC_U(proto::Writer& stream, int32_t count,
                                         const std::vector<ZGS_MYOPERATOR>& datas);
// The parameter is called op because operator is a keyword in C++.
int64_t WRITE_ZGS_OPERATOR_RANKUP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t op,
                                  const std::u16string& nextrank);
int64_t WRITE_ZGS_OPERATOR_RANKUP_SUCC_U(proto::Writer& stream, int32_t op,
                                         const std::array<ZGS_MYOPERATOR, 1>& operators, int64_t gold,
                                         int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                         const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_USE_OPERATOR_ITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t op, int32_t itemcount, const std::vector<ZGS_MYITEM>& useitems);
int64_t WRITE_ZGS_USE_OPERATOR_ITEM_SUCC_U(proto::Writer& stream,
                                           const std::array<ZGS_MYOPERATOR, 1>& operators, int32_t itemcount,
                                           const std::vector<ZGS_MYITEM>& useitems,
                                           const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_SET_SENIOR_OPERATOR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t op, int32_t check, int32_t skinindex);
int64_t WRITE_ZGS_SET_SENIOR_OPERATOR_SUCC_U(proto::Writer& stream, int32_t senioroperatorindex,
                                             int32_t skinindex);
int64_t WRITE_ZGS_OPERATOR_AWAKEN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t op,
                                  int32_t awakenstep);
// The number, the step and the item count are three neighbouring int32_t parameters, so swapping
// two of them compiles and simply sends a wrong message.
int64_t WRITE_ZGS_OPERATOR_AWAKEN_SUCC_U(proto::Writer& stream, int32_t op, int32_t awakenstep,
                                         int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                         const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_OPERATOR_LEVELUP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t op,
                                   int32_t batch);
int64_t WRITE_ZGS_OPERATOR_LEVELUP_SUCC_U(proto::Writer& stream, int64_t gold, int32_t itemcount,
                                          const std::vector<ZGS_MYITEM>& items,
                                          const ZgsQuestcounts& newquestcount,
                                          const std::array<ZGS_MYOPERATOR, 1>& operators);
int64_t WRITE_ZGS_REFUND_OPERATOR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t op);
int64_t WRITE_ZGS_REFUND_OPERATOR_SUCC_U(proto::Writer& stream, int32_t listcount,
                                         const std::vector<ZGS_MYITEM>& listitems, int32_t secondcount,
                                         const std::vector<ZGS_MYITEM>& seconditems, int64_t mygold,
                                         int32_t op, int32_t crystal);
int64_t WRITE_ZGS_BUY_OPERATOR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t op);
int64_t WRITE_ZGS_BUY_OPERATOR_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& costitem,
                                      const std::array<ZGS_MYOPERATOR, 1>& operators);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers fill rec in place and report success through the result; a payload that ends too
// early gives false. Use the contents of rec after a true result and not otherwise.
bool csREAD_ZGS_GET_MYOPERATORS_SUCC_U(proto::Payload payload, ZGS_GET_MYOPERATORS_SUCC_U& rec);
bool csREAD_ZGS_OPERATOR_RANKUP(proto::Payload payload, ZGS_OPERATOR_RANKUP& rec);
bool csREAD_ZGS_OPERATOR_RANKUP_SUCC_U(proto::Payload payload, ZGS_OPERATOR_RANKUP_SUCC_U& rec);
bool csREAD_ZGS_USE_OPERATOR_ITEM(proto::Payload payload, ZGS_USE_OPERATOR_ITEM& rec);
bool csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U(proto::Payload payload, ZGS_USE_OPERATOR_ITEM_SUCC_U& rec);
bool csREAD_ZGS_SET_SENIOR_OPERATOR(proto::Payload payload, ZGS_SET_SENIOR_OPERATOR& rec);
bool csREAD_ZGS_SET_SENIOR_OPERATOR_SUCC_U(proto::Payload payload, ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec);
bool csREAD_ZGS_OPERATOR_AWAKEN(proto::Payload payload, ZGS_OPERATOR_AWAKEN& rec);
bool csREAD_ZGS_OPERATOR_AWAKEN_SUCC_U(proto::Payload payload, ZGS_OPERATOR_AWAKEN_SUCC_U& rec);
bool csREAD_ZGS_OPERATOR_LEVELUP(proto::Payload payload, ZGS_OPERATOR_LEVELUP& rec);
bool csREAD_ZGS_OPERATOR_LEVELUP_SUCC_U(proto::Payload payload, ZGS_OPERATOR_LEVELUP_SUCC_U& rec);
bool csREAD_ZGS_REFUND_OPERATOR(proto::Payload payload, ZGS_REFUND_OPERATOR& rec);
bool csREAD_ZGS_REFUND_OPERATOR_SUCC_U(proto::Payload payload, ZGS_REFUND_OPERATOR_SUCC_U& rec);
bool csREAD_ZGS_BUY_OPERATOR(proto::Payload payload, ZGS_BUY_OPERATOR& rec);
bool csREAD_ZGS_BUY_OPERATOR_SUCC_U(proto::Payload payload, ZGS_BUY_OPERATOR_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
