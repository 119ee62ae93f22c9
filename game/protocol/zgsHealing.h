// Healing room: entering (all beds and the heart stack), laying operators into beds, taking one
// out, and unlocking a bed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// One bed of the healing room, 20 bytes.
struct NetHealingslot {
    // Stored in the record itself, so a reply holding only some beds still tells which ones they
    // are.
    int32_t m_iHealindex = 0;     // bed number from 0
    // Zero is taken as the mark for an empty bed, so it cannot also stand for an operator.
    int32_t m_iHealoperator = 0;  // owned operator in the bed, 0 = empty
    // Fourteen digits do not fit 32 bits. Two values can be compared for order, but their
    // difference is no duration: 100000 - 095959 gives 4041 although one second has passed.
    // Convert to a real time before calculating.
    int64_t m_lStarttime = 0;     // decimal digits yyyyMMddHHmmss, UTC (not a count of seconds)
    int32_t m_iUnlock = 0;        // 1 = unlocked
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("HEALINDEX", m.m_iHealindex);
        v.I32("HEALOPERATOR", m.m_iHealoperator);
        // The wire size is 4 + 4 + 8 + 4 = 20 bytes; sizeof the struct may be larger because of
        // padding, so do not use it for lengths.
        v.I64("STARTTIME", m.m_lStarttime);
        v.I32("UNLOCK", m.m_iUnlock);
    }
};

// The heart item the room shows.
inline constexpr int32_t kHeartItemindex = 12;

// A request of the prefix alone, 8 bytes.
WEX_ZGS_PREFIX_REQUEST(ZGS_ENTER_HEALINGROOM)

struct ZGS_ENTER_HEALINGROOM_SUCC_U {
    // The reply takes 12 + 20 x n bytes, up to 2012 with a hundred beds.
    static constexpr int32_t kMaxSlots = 100;
    int32_t m_iHealslotcount = 0;
    std::vector<NetHealingslot> m_arrHealslots;
    std::array<ZGS_MYITEM, 1> m_arrHeart{};  // the heart total
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("HEALSLOTS", m.m_iHealslotcount, m.m_arrHealslots, kMaxSlots);
        // Follows the beds without a count, so it begins at 4 + 20 x n: byte 64 for three beds.
        v.Array("HEART", m.m_arrHeart);
    }
};

// Record, writer and reader all come from this macro, so the function lists below do not repeat
// them.
WEX_ZGS_RESULT_REPLY(ZGS_ENTER_HEALINGROOM_FAIL_U)

// The one-operator variant: neither sent nor decoded by the client.
struct ZGS_HEALING_SET_OPERATOR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;
    // Here the sender names the bed, which the request for several operators cannot do.
    int32_t m_iHealingindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("HEALINGINDEX", m.m_iHealingindex);
    }
};

struct ZGS_HEALING_SET_OPERATOR_SUCC_U {
    // Exactly one bed of 20 bytes, with no count before it.
    std::array<NetHealingslot, 1> m_arrSetslots{};
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("SETSLOTS", m.m_arrSetslots);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_HEALING_SET_OPERATOR_FAIL_U)

struct ZGS_HEALING_SET_OPERATORS {
    // The request takes 12 + 4 x n bytes, from 12 for an empty list to 412 for a hundred
    // operators.
    static constexpr int32_t kMaxOperators = 100;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperatorcount = 0;
    // The same wire name as the single value in ZGS_HEALING_SET_OPERATOR, but here it is a list
    // with a count in front; the two messages cannot be read as each other.
    std::vector<int32_t> m_iOperator;  // the server picks the beds
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedArray("OPERATOR", m.m_iOperatorcount, m.m_iOperator, kMaxOperators);
    }
};

struct ZGS_HEALING_SET_OPERATORS_SUCC_U {
    static constexpr int32_t kMaxSlots = 100;
    int32_t m_iSetcount = 0;
    // Since the request names no beds, these records are how the client learns which operator lies
    // where. Match them by m_iHealindex, not by position in the list.
    std::vector<NetHealingslot> m_arrSetslots;
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("SETSLOTS", m.m_iSetcount, m.m_arrSetslots, kMaxSlots);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_HEALING_SET_OPERATORS_FAIL_U)

struct ZGS_HEALING_OUT_OPERATOR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // Both the operator and its bed are sent, 16 bytes with the prefix.
    int32_t m_iOperator = 0;  // operator first on the wire
    int32_t m_iHealingindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("HEALINGINDEX", m.m_iHealingindex);
    }
};

struct ZGS_HEALING_OUT_OPERATOR_SUCC_U {
    // The reply repeats the operator and the bed, so it can be applied without remembering the
    // request.
    int32_t m_iOperator = 0;
    int32_t m_iHealingindex = 0;
    // One full 44-byte operator record at offset 8; there is no count, so it is present in each
    // reply.
    std::array<ZGS_MYOPERATOR, 1> m_arrOperators{};  // the operator after healing
    ZgsQuestcounts m_iNewquestcount{};
    // Compare the item index with kHeartItemindex before taking the amount as hearts; with another
    // index it is the stock of something else.
    std::array<ZGS_MYITEM, 1> m_arrHeartitem{};  // the heart total when its item is 12
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("HEALINGINDEX", m.m_iHealingindex);
        v.Array("OPERATORS", m.m_arrOperators);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
        v.Array("HEARTITEM", m.m_arrHeartitem);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_HEALING_OUT_OPERATOR_FAIL_U)

struct ZGS_HEALING_UNLOCKINDEX {
    // Prefix and bed number, 12 bytes.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iHealingindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("HEALINGINDEX", m.m_iHealingindex);
    }
};

struct ZGS_HEALING_UNLOCKINDEX_SUCC_U {
    int32_t m_iHealingindex = 0;
    // Set the held gold and crystals to these values rather than subtracting a price. On the wire
    // the gold starts at byte 4, so it is not aligned for 64 bits.
    int64_t m_lGold = 0;  // totals afterwards
    int32_t m_iMycrystal = 0;
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("HEALINGINDEX", m.m_iHealingindex);
        v.I64("GOLD", m.m_lGold);
        v.I32("MYCRYSTAL", m.m_iMycrystal);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 1: not enough gold; 2: not enough crystals.
WEX_ZGS_RESULT_REPLY(ZGS_HEALING_UNLOCKINDEX_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Writers return the number of bytes written. Where a count is passed beside a vector, the two
// must agree.
int64_t WRITE_ZGS_ENTER_HEALINGROOM_SUCC_U(proto::Writer& stream, int32_t healslotcount,
                                           const std::vector<NetHealingslot>& healslots,
                                           const std::array<ZGS_MYITEM, 1>& heart);
int64_t WRITE_ZGS_HEALING_SET_OPERATOR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                       int32_t op, int32_t healingindex);
// Takes a fixed array of one bed, so no count parameter is needed.
int64_t WRITE_ZGS_HEALING_SET_OPERATOR_SUCC_U(proto::Writer& stream,
                                              const std::array<NetHealingslot, 1>& setslots,
                                              const ZgsQuestcounts& newquestcount);
// The only request writer here with a list; the others have a fixed length.
int64_t WRITE_ZGS_HEALING_SET_OPERATORS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                        int32_t operatorcount, const std::vector<int32_t>& operators);
int64_t WRITE_ZGS_HEALING_SET_OPERATORS_SUCC_U(proto::Writer& stream, int32_t setcount,
                                               const std::vector<NetHealingslot>& setslots,
                                               const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_HEALING_OUT_OPERATOR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                       int32_t op, int32_t healingindex);
// The parameter called op fills m_iOperator, because operator is a reserved word in C++.
int64_t WRITE_ZGS_HEALING_OUT_OPERATOR_SUCC_U(proto::Writer& stream, int32_t op, int32_t healingindex,
                                              const std::array<ZGS_MYOPERATOR, 1>& operators,
                                              const ZgsQuestcounts& newquestcount,
                                              const std::array<ZGS_MYITEM, 1>& heartitem);
int64_t WRITE_ZGS_HEALING_UNLOCKINDEX(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t healingindex);
// gold and mycrystal are the balances after unlocking, not the price paid.
int64_t WRITE_ZGS_HEALING_UNLOCKINDEX_SUCC_U(proto::Writer& stream, int32_t healingindex, int64_t gold,
                                             int32_t mycrystal, const ZgsQuestcounts& newquestcount);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// Each reader fills rec and returns true, or returns false when the payload does not fit the
// layout. After false, leave rec unused, since some fields may already have changed.
bool csREAD_ZGS_ENTER_HEALINGROOM_SUCC_U(proto::Payload payload, ZGS_ENTER_HEALINGROOM_SUCC_U& rec);
bool csREAD_ZGS_HEALING_SET_OPERATOR(proto::Payload payload, ZGS_HEALING_SET_OPERATOR& rec);
bool csREAD_ZGS_HEALING_SET_OPERATOR_SUCC_U(proto::Payload payload, ZGS_HEALING_SET_OPERATOR_SUCC_U& rec);
bool csREAD_ZGS_HEALING_SET_OPERATORS(proto::Payload payload, ZGS_HEALING_SET_OPERATORS& rec);
// Refuses a count above kMaxSlots, so after true the list has at most 100 beds.
bool csREAD_ZGS_HEALING_SET_OPERATORS_SUCC_U(proto::Payload payload, ZGS_HEALING_SET_OPERATORS_SUCC_U& rec);
bool csREAD_ZGS_HEALING_OUT_OPERATOR(proto::Payload payload, ZGS_HEALING_OUT_OPERATOR& rec);
bool csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U(proto::Payload payload, ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec);
bool csREAD_ZGS_HEALING_UNLOCKINDEX(proto::Payload payload, ZGS_HEALING_UNLOCKINDEX& rec);
bool csREAD_ZGS_HEALING_UNLOCKINDEX_SUCC_U(proto::Payload payload, ZGS_HEALING_UNLOCKINDEX_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
