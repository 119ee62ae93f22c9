// Operator equipment: the login list stream, wearing and taking off, level-up with material
// pieces and chips, lock and dismantling. Pieces travel as ZGS_MYOPERATOREQUIP.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Never sent: the list stream comes with the login replies.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYOPERATOREQUIP)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYOPERATOREQUIP_START_U)

// One chunk of the stream; the chunks together are the player's equipment.
struct ZGS_GET_MYOPERATOREQUIP_U {
    // The bound applies to one chunk, not to the whole collection. A player with 450 pieces needs
    // at least three chunks, for example 200, 200 and 50, so a receiver has to append the chunks
    // and not replace what came before.
    static constexpr int32_t kMaxDatas = 200;
    int32_t m_iCount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

// Neither marker of the stream has any fields, so the total number of pieces is not announced. The
// receiver knows the list is complete from this message, not from a count.
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYOPERATOREQUIP_END_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYOPERATOREQUIP_FAIL_U)

struct ZGS_EQUIP_OPERATOREQUIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperator = 0;       // operator first on the wire
    int32_t m_iOperatorequip = 0;  // 0 = take the worn piece off
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOR", m.m_iOperator);
        // Taking off uses the same 16-byte message as wearing. OPERATOR is needed in that case
        // too, since a 0 here does not name the piece: {501, 0} after the prefix strips operator
        // 501.
        v.I32("OPERATOREQUIP", m.m_iOperatorequip);
    }
};

// Tells the resulting state rather than the action, so it can be applied without remembering
// whether the request was to wear or to take off. One operator is named per reply.
struct ZGS_EQUIP_OPERATOREQUIP_SUCC_U {
    int32_t m_iOperator = 0;
    int32_t m_iOperatorequip = 0;  // what the operator wears now, 0 = none
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("OPERATOR", m.m_iOperator);
        v.I32("OPERATOREQUIP", m.m_iOperatorequip);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_EQUIP_OPERATOREQUIP_FAIL_U)

struct ZGS_LEVELUP_OPERATOREQUIP {
    // Material pieces are plain 4-byte numbers while chips are 8-byte stacks. With both lists full
    // the request takes 8 + 4 + 4 + 16000 + 4 + 80 = 16100 bytes.
    static constexpr int32_t kMaxUsechips = 4000;
    static constexpr int32_t kMaxChips = 10;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperatorequip = 0;
    int32_t m_iUsechipcount = 0;
    // These are the numbers of single pieces, without amounts, so a piece is spent whole. Chips
    // are stackable items and therefore travel with a count.
    std::vector<int32_t> m_iUsechips;  // material pieces
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // upgrade chips to spend
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATOREQUIP", m.m_iOperatorequip);
        v.CountedArray("USECHIPS", m.m_iUsechipcount, m.m_iUsechips, kMaxUsechips);
        // Both counts are sent even if a list is empty, and CHIPITEMS starts wherever the material
        // list ends. With three pieces its count lies at 8 + 4 + 4 + 12 = 28.
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

// The bounds repeat those of the request and have to be changed along with them. The two lists
// call for different handling: the pieces listed are to be removed from the collection, while the
// chip numbers replace the stored totals.
struct ZGS_LEVELUP_OPERATOREQUIP_SUCC_U {
    static constexpr int32_t kMaxUsechips = 4000;
    static constexpr int32_t kMaxChips = 10;
    std::array<ZGS_MYOPERATOREQUIP, 1> m_arrEquip{};  // the levelled piece
    int32_t m_iUsechipcount = 0;
    std::vector<int32_t> m_iUsechips;  // consumed pieces
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // new chip totals
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("EQUIP", m.m_arrEquip);
        v.CountedArray("USECHIPS", m.m_iUsechipcount, m.m_iUsechips, kMaxUsechips);
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LEVELUP_OPERATOREQUIP_FAIL_U)

struct ZGS_LOCK_OPERATOREQUIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMyequip = 0;
    int32_t m_iIslock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYEQUIP", m.m_iMyequip);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

// The reply repeats the piece and its lock value without the prefix, so the receiver can update
// the piece without keeping the request.
struct ZGS_LOCK_OPERATOREQUIP_SUCC_U {
    int32_t m_iMyequip = 0;
    int32_t m_iIslock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYEQUIP", m.m_iMyequip);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LOCK_OPERATOREQUIP_FAIL_U)

struct ZGS_DROP_OPERATOREQUIPS {
    // A full request is 8 + 4 + 1000 * 4 = 4012 bytes. The reply has its own constant for the same
    // list.
    static constexpr int32_t kMaxEquips = 1000;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMyequip;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedArray("MYEQUIP", m.m_iCount, m.m_iMyequip, kMaxEquips);
    }
};

// Mixes gains and totals: RECVGOLD and the item amounts are what was received, whereas GOLD is the
// balance afterwards. Set the balance from GOLD and do not add RECVGOLD on top, or the gain counts
// twice; the item amounts, in contrast, have to be added.
struct ZGS_DROP_OPERATOREQUIPS_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    static constexpr int32_t kMaxEquips = 1000;
    int32_t m_iRecvgold = 0;  // gold gained
    int64_t m_lGold = 0;      // gold total afterwards
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrRecvitems;  // amounts received
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMyequip;  // dismantled pieces
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RECVGOLD", m.m_iRecvgold);
        // The total is 64 bits wide although the gain before it is 32, so the two must keep their
        // different visitor calls.
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("RECVITEMS", m.m_iItemcount, m.m_arrRecvitems, kMaxItems);
        v.CountedArray("MYEQUIP", m.m_iCount, m.m_iMyequip, kMaxEquips);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_DROP_OPERATOREQUIPS_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The parameters of these writers mirror the member order of the records, with a list's count
// directly before the list.
int64_t WRITE_ZGS_GET_MYOPERATOREQUIP_U(proto::Writer& stream, int32_t count,
                                        const std::vector<ZGS_MYOPERATOREQUIP>& datas);
int64_t WRITE_ZGS_EQUIP_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t op, int32_t operatorequip);
int64_t WRITE_ZGS_EQUIP_OPERATOREQUIP_SUCC_U(proto::Writer& stream, int32_t op, int32_t operatorequip);
int64_t WRITE_ZGS_LEVELUP_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                        int32_t operatorequip, int32_t usechipcount,
                                        const std::vector<int32_t>& usechips, int32_t chipcount,
                                        const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U(proto::Writer& stream,
                                               const std::array<ZGS_MYOPERATOREQUIP, 1>& equip,
                                               int32_t usechipcount, const std::vector<int32_t>& usechips,
                                               int32_t chipcount, const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_LOCK_OPERATOREQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t myequip, int32_t islock);
int64_t WRITE_ZGS_LOCK_OPERATOREQUIP_SUCC_U(proto::Writer& stream, int32_t myequip, int32_t islock);
int64_t WRITE_ZGS_DROP_OPERATOREQUIPS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t count, const std::vector<int32_t>& myequip);
int64_t WRITE_ZGS_DROP_OPERATOREQUIPS_SUCC_U(proto::Writer& stream, int32_t recvgold, int64_t gold,
                                             int32_t itemcount, const std::vector<ZGS_MYITEM>& recvitems,
                                             int32_t count, const std::vector<int32_t>& myequip);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// Reads a single chunk into rec; joining the chunks of a stream is left to the caller.
bool csREAD_ZGS_GET_MYOPERATOREQUIP_U(proto::Payload payload, ZGS_GET_MYOPERATOREQUIP_U& rec);
bool csREAD_ZGS_EQUIP_OPERATOREQUIP(proto::Payload payload, ZGS_EQUIP_OPERATOREQUIP& rec);
bool csREAD_ZGS_EQUIP_OPERATOREQUIP_SUCC_U(proto::Payload payload, ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec);
bool csREAD_ZGS_LEVELUP_OPERATOREQUIP(proto::Payload payload, ZGS_LEVELUP_OPERATOREQUIP& rec);
bool csREAD_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U(proto::Payload payload, ZGS_LEVELUP_OPERATOREQUIP_SUCC_U& rec);
bool csREAD_ZGS_LOCK_OPERATOREQUIP(proto::Payload payload, ZGS_LOCK_OPERATOREQUIP& rec);
bool csREAD_ZGS_LOCK_OPERATOREQUIP_SUCC_U(proto::Payload payload, ZGS_LOCK_OPERATOREQUIP_SUCC_U& rec);
bool csREAD_ZGS_DROP_OPERATOREQUIPS(proto::Payload payload, ZGS_DROP_OPERATOREQUIPS& rec);
bool csREAD_ZGS_DROP_OPERATOREQUIPS_SUCC_U(proto::Payload payload, ZGS_DROP_OPERATOREQUIPS_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol

// The operator kind an equipment boost skill number favours: (value / 10) - (value / 10000) * 1000.
constexpr int32_t OperatorequipSkillTarget(int32_t skillindex) {
    // Drops the last digit and keeps the three before it. For 1230231 the divisions give 123023
    // and 123, so the result is 123023 - 123000 = 23. A value that is not negative yields 0 to
    // 999, and one below 10 yields 0. Both divisions truncate, which the subtraction relies on,
    // and the product cannot overflow because it is no larger than the first quotient.
    return skillindex / 10 - (skillindex / 10000) * 1000;
}
