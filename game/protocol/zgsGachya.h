// Gacha pulls: the pull request, one reply per draw, the closing reply with the currencies,
// the pickup gate's sky count, and the older pull messages no screen uses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The request takes 20 + 4 x n bytes: 8 for the prefix, 12 for the two pull fields and the count,
// then 4 per picked target. No targets gives 20 and eight give 52.
struct ZGS_GACHYA_NEW {
    // This limit acts differently on the two sides. Writing a count of 9 sends only 8 indexes,
    // while reading a count of 9 fails before the indexes are touched.
    static constexpr int32_t kMaxOperators = 8;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGachyaindex = 0;
    int32_t m_iIs10gachya = 0;  // 1 for a ten-pull
    int32_t m_iOperatorcount = 0;
    std::vector<int32_t> m_arrOperatorindexes;  // picked targets, in pick-list order
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Covers m_iSessionvalue and then m_iUserindex, so a record handed to it must have members
        // with exactly these names. Listing them again here would shift the fields that follow.
        proto::RequestPrefix(v, m);
        v.I32("GACHYAINDEX", m.m_iGachyaindex);
        v.I32("IS10GACHYA", m.m_iIs10gachya);
        // Handles the count as well as the elements; a separate I32 for the count would put it on
        // the wire twice.
        v.CountedArray("OPERATORINDEXES", m.m_iOperatorcount, m.m_arrOperatorindexes, kMaxOperators);
    }
};

// Reward-slot kinds of a draw.
enum : int32_t {
    // These values arrive in SLOTKINDS, so they must keep their numbers. They are not contiguous:
    // 5 has no name here.
    kGachyaSlotEmpty = 0,
    kGachyaSlotItem = 1,
    kGachyaSlotPart = 2,
    kGachyaSlotOperatorequip = 3,
    kGachyaSlotSpaceshipequip = 4,
    kGachyaSlotOperator = 6,
};

// One draw.
struct ZGS_GACHYA_NEW_U {
    // The limits hold per list, not for the sum. A draw with every list full takes 48 + 5 x 44 +
    // 10 x (8 + 43 + 32 + 44 + 40) = 1938 bytes.
    static constexpr int32_t kMaxOperators = 5;
    static constexpr int32_t kMaxOthers = 10;
    // Runs parallel to m_arrRaredos: index 1 in both arrays describes the same slot.
    std::array<int32_t, 3> m_arrSlotkinds{};
    int32_t m_iOperatorcount = 0;
    std::vector<ZGS_MYOPERATOR> m_arrOperators;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // amounts received
    int32_t m_iPartcount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    // The enum above names no slot kind for strikers, so this count is what tells how many came.
    int32_t m_iStrikercount = 0;
    std::vector<ZGS_MYSTRIKER> m_arrStrikers;
    std::array<int32_t, 3> m_arrRaredos{};  // door grade 0..2 per slot
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The order of these calls is the wire order. All six counts are present even at zero, so
        // an empty draw still takes 12 + 6 x 4 + 12 = 48 bytes.
        v.Array("SLOTKINDS", m.m_arrSlotkinds);
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxOthers);
        // A part record is 43 bytes, so after an odd number of parts the later fields start at odd
        // offsets. They have to be read field by field, not through a struct laid over the buffer.
        v.CountedArray("PARTS", m.m_iPartcount, m.m_arrParts, kMaxOthers);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxOthers);
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips, kMaxOthers);
        v.CountedArray("STRIKERS", m.m_iStrikercount, m.m_arrStrikers, kMaxOthers);
        // Comes after the variable lists, so its offset moves: 36 in an empty draw, 80 after one
        // 44-byte operator.
        v.Array("RAREDOS", m.m_arrRaredos);
    }
};

// Closes a pull, 44 bytes.
struct ZGS_GACHYA_NEW_END_U {
    // No field varies in length: 4 + 4 + 8 + 8 + 16 + 4 = 44 bytes, and a payload of 43 is
    // refused.
    int32_t m_iGachyaindex = 0;
    // Being totals, this and the gold replace the amounts held; adding them would count the old
    // balance twice.
    int32_t m_iCrystal = 0;  // totals after the pull
    int64_t m_lGold = 0;
    ZGS_MYITEM m_arrChangeditem;  // an item whose stock the pull changed, with its new total
    std::array<int32_t, 4> m_arrNewquestcount{};
    int32_t m_iGoldgachyacount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("GACHYAINDEX", m.m_iGachyaindex);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("GOLD", m.m_lGold);
        // A single record with neither a count nor a flag in front, so its 8 bytes are there in
        // each closing reply.
        v.Record("CHANGEDITEM", m.m_arrChangeditem);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("GOLDGACHYACOUNT", m.m_iGoldgachyacount);
    }
};

// 1 gold, 2 crystal, 3 limited tickets, 4 gold pulls used up, 5 striker tickets.
WEX_ZGS_RESULT_REPLY(ZGS_GACHYA_NEW_FAIL_U)

WEX_ZGS_PREFIX_REQUEST(ZGS_GET_PICKUPGACHYA_SKYCOUNT)

struct ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U {
    // Both fields are plain 32-bit values, which makes the reply 8 bytes.
    int32_t m_iCantry = 0;  // 0: the gate shows its try-disabled cover
    int32_t m_iRemainskycount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CANTRY", m.m_iCantry);
        v.I32("REMAINSKYCOUNT", m.m_iRemainskycount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U)

// The older pull; defined by the protocol, never sent.
struct ZGS_GACHYA {
    // Four 32-bit fields, 16 bytes. Unlike the newer request it carries a number of pulls instead
    // of a ten-pull flag and has no target list.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGachyatype = 0;
    int32_t m_iCount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("GACHYATYPE", m.m_iGachyatype);
        v.I32("COUNT", m.m_iCount);
    }
};

// Both item lists hold m_iCount records.
struct ZGS_GACHYA_SUCC_U {
    // The reply takes 16 + 16 x n bytes, since each count adds one 8-byte record to both lists: 32
    // for one, 176 for ten.
    static constexpr int32_t kMaxCount = 10;
    int32_t m_iCount = 0;
    std::vector<ZGS_MYITEM> m_arrGachyaitems;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iCrystal = 0;
    int64_t m_lGold = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The count is taken once and n then sizes both lists. Using CountedArray for the second
        // list would put another count on the wire and shift everything after it.
        const int32_t n = v.Count(m.m_iCount, kMaxCount);
        v.Array("GACHYAITEMS", m.m_arrGachyaitems, n);
        v.Array("ITEMS", m.m_arrItems, n);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("GOLD", m.m_lGold);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GACHYA_FAIL_U)

// Starts with the user number alone; never sent.
struct ZGS_GACHYA_NEW_MANAGER {
    // Separate from the limit of ZGS_GACHYA_NEW although both are 8; changing one leaves the other
    // as it is.
    static constexpr int32_t kMaxOperators = 8;
    int32_t m_iUserindex = 0;
    int32_t m_iGachyaindex = 0;
    int32_t m_iManagerarg = 0;
    int32_t m_iOperatorcount = 0;
    std::vector<int32_t> m_arrOperatorindexes;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // RequestPrefix is not used because this message has no session value. The length is 16 +
        // 4 x n bytes, 24 for two indexes.
        v.I32("USERINDEX", m.m_iUserindex);
        v.I32("GACHYAINDEX", m.m_iGachyaindex);
        v.I32("MANAGERARG", m.m_iManagerarg);
        v.CountedArray("OPERATORINDEXES", m.m_iOperatorcount, m.m_arrOperatorindexes, kMaxOperators);
    }
};

namespace csWRITE_ZGSProtocol {
// Returns the number of bytes written. The count is a parameter of its own, so keep it equal to
// the size of the vector.
int64_t WRITE_ZGS_GACHYA_NEW(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                             int32_t gachyaindex, int32_t is10gachya, int32_t operatorcount,
                             const std::vector<int32_t>& operatorindexes);
// Each count stands directly before its list, in wire order. The counts share one type, so the
// compiler does not notice two of them swapped.
int64_t WRITE_ZGS_GACHYA_NEW_U(proto::Writer& stream, const std::array<int32_t, 3>& slotkinds,
                               int32_t operatorcount, const std::vector<ZGS_MYOPERATOR>& operators,
                               int32_t itemcount, const std::vector<ZGS_MYITEM>& items, int32_t partcount,
                               const std::vector<ZGS_MYPART>& parts, int32_t operatorequipcount,
                               const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips,
                               int32_t spaceshipequipcount,
                               const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips, int32_t strikercount,
                               const std::vector<ZGS_MYSTRIKER>& strikers,
                               const std::array<int32_t, 3>& raredos);
int64_t WRITE_ZGS_GACHYA_NEW_END_U(proto::Writer& stream, int32_t gachyaindex, int32_t crystal, int64_t gold,
                                   const ZGS_MYITEM& changeditem, const std::array<int32_t, 4>& newquestcount,
                                   int32_t goldgachyacount);
int64_t WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(proto::Writer& stream, int32_t cantry,
                                                   int32_t remainskycount);
int64_t WRITE_ZGS_GACHYA(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t gachyatype,
                         int32_t count);
// One count serves both vectors, so they need the same length.
int64_t WRITE_ZGS_GACHYA_SUCC_U(proto::Writer& stream, int32_t count,
                                const std::vector<ZGS_MYITEM>& gachyaitems,
                                const std::vector<ZGS_MYITEM>& items, int32_t crystal, int64_t gold);
int64_t WRITE_ZGS_GACHYA_NEW_MANAGER(proto::Writer& stream, int32_t userindex, int32_t gachyaindex,
                                     int32_t managerarg, int32_t operatorcount,
                                     const std::vector<int32_t>& operatorindexes);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// False means the payload was refused, and rec may be partly overwritten by then: after a count of
// 9, m_iOperatorcount is 9 while the old indexes remain. Use rec only after true.
bool csREAD_ZGS_GACHYA_NEW(proto::Payload payload, ZGS_GACHYA_NEW& rec);
bool csREAD_ZGS_GACHYA_NEW_U(proto::Payload payload, ZGS_GACHYA_NEW_U& rec);
bool csREAD_ZGS_GACHYA_NEW_END_U(proto::Payload payload, ZGS_GACHYA_NEW_END_U& rec);
bool csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U(proto::Payload payload,
                                                 ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U& rec);
bool csREAD_ZGS_GACHYA(proto::Payload payload, ZGS_GACHYA& rec);
bool csREAD_ZGS_GACHYA_SUCC_U(proto::Payload payload, ZGS_GACHYA_SUCC_U& rec);
bool csREAD_ZGS_GACHYA_NEW_MANAGER(proto::Payload payload, ZGS_GACHYA_NEW_MANAGER& rec);
}  // namespace csREAD_ZGSProtocol
