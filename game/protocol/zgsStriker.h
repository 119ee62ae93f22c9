// Strikers: the login roster stream, lock, rank-up, experience feeding, awakening, mental items
// and the remaining striker-gacha count.
//
// Owned strikers travel as ZGS_MYSTRIKER and item stacks as ZGS_MYITEM; a reply that embeds one
// striker keeps it as a one-element array (m_arrList).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The roster arrives in the login batch only; request and markers exist for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYSTRIKERS)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYSTRIKERS_START_U)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYSTRIKERS_END_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYSTRIKERS_FAIL_U)

// One chunk of the roster stream; a roster of more than 200 takes several.
struct ZGS_GET_MYSTRIKERS_U {
    // A striker takes 40 bytes, so a full chunk is 4 + 200 * 40 = 8004 bytes. A reader refuses
    // 201, while an encoder caps the count.
    static constexpr int32_t kMaxDatas = 200;
    // The number of strikers in this chunk, not in the whole roster.
    int32_t m_iCount = 0;
    std::vector<ZGS_MYSTRIKER> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Count and elements are handled in one call, which places the count directly in front of
        // the first striker.
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

// Sixteen bytes: the prefix, then the striker index at 8 and the wanted state at 12. The state is
// sent outright rather than as a toggle, so repeating the request asks for the same result.
struct ZGS_LOCK_MYSTRIKER {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMystrikerindex = 0;
    int32_t m_iIslock = 0;  // 1 lock, 0 unlock
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix is the session value at 0 and the user index at 4. It has to come first,
        // since the offsets of all later fields build on it.
        proto::RequestPrefix(v, m);
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

// Replies carry no prefix, so this one is just 8 bytes. The index tells the receiver which striker
// the state belongs to.
struct ZGS_LOCK_MYSTRIKER_SUCC_U {
    int32_t m_iMystrikerindex = 0;
    int32_t m_iIslock = 0;  // the state now in force
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

// A failure reply is a single int32 code, 4 bytes in all. It names no striker, so the receiver has
// to know which request it answers.
WEX_ZGS_RESULT_REPLY(ZGS_LOCK_MYSTRIKER_FAIL_U)

struct ZGS_RANKUP_MYSTRIKER {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMystrikerindex = 0;
    // The rank to reach, not the current one.
    std::u16string m_strNextrank;  // 4 units
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        // The field is 8 bytes wide whatever the text length. "B+" fills two UTF-16 units and the
        // other two are zero; a longer text is cut, so the total stays 12 + 8 = 20.
        v.Text("NEXTRANK", m.m_strNextrank, kZgsRankBytes);
    }
};

// The striker fills bytes 0 to 39, gold is at 40, the item count at 48 and the items start at 52.
// The quest counters come after the list, so their place depends on it: with one item they start
// at 60 and the reply is 76 bytes long.
struct ZGS_RANKUP_MYSTRIKER_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    std::array<ZGS_MYSTRIKER, 1> m_arrList{};
    int64_t m_lGold = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // new totals; added when the player holds none
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // A fixed array is written without a count. Turning it into a counted list would move
        // every later field by 4 bytes.
        v.Array("LIST", m.m_arrList);
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Four counters, also without a count of their own. They can be found only after the item
        // list has been decoded, so a refused item count leaves them unread.
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 1: the striker's level is below what the rank-up needs; any code other than 0 and 1 is the
// item number of a missing material.
WEX_ZGS_RESULT_REPLY(ZGS_RANKUP_MYSTRIKER_FAIL_U)

struct ZGS_EXPUP_MYSTRIKER {
    // The limits bound each list on its own. With both full the request is 12 + 4 + 400 + 4 + 80 =
    // 500 bytes.
    static constexpr int32_t kMaxMaterials = 100;
    static constexpr int32_t kMaxChips = 10;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMystrikerindex = 0;
    // Number of material strikers that travel; elements of the vector beyond it are not sent.
    int32_t m_iMaterialstrikercount = 0;
    std::vector<int32_t> m_iMaterialstrikerindex;  // in picking order
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // amounts to spend
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        // The materials are bare int32 indexes of 4 bytes, unlike the 8-byte chip stacks below.
        v.CountedArray("MATERIALSTRIKERINDEX", m.m_iMaterialstrikercount, m.m_iMaterialstrikerindex,
                       kMaxMaterials);
        // The chip count has no fixed offset: it is at 16 + 4 * materials, so at 16 without
        // materials and at 416 with 100. An absent list still sends its zero count.
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

// After the 40-byte striker the material count is at 40 and the chip count at 44 + 4 * materials.
// Two materials and one chip stack give 40 + 12 + 12 = 64 bytes.
struct ZGS_EXPUP_MYSTRIKER_SUCC_U {
    // These limits repeat those of the request. Raise them together, or a request could be
    // accepted whose reply no longer fits.
    static constexpr int32_t kMaxMaterials = 100;
    static constexpr int32_t kMaxChips = 10;
    std::array<ZGS_MYSTRIKER, 1> m_arrList{};
    int32_t m_iMaterialstrikercount = 0;
    std::vector<int32_t> m_iMaterialstrikerindex;  // consumed
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // new totals; dropped when the player holds none
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("LIST", m.m_arrList);
        // If this count is refused, decoding stops here: the count keeps the value received, while
        // the list and the chip fields are left unset.
        v.CountedArray("MATERIALSTRIKERINDEX", m.m_iMaterialstrikercount, m.m_iMaterialstrikerindex,
                       kMaxMaterials);
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_EXPUP_MYSTRIKER_FAIL_U)

struct ZGS_STRIKER_AWAKEN {
    // Ten indexes at most, so the longest request is 20 + 10 * 4 = 60 bytes.
    static constexpr int32_t kMaxMaterials = 10;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMystrikerindex = 0;
    int32_t m_iAwakenstep = 0;
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iAwakenmaterials;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        v.I32("AWAKENSTEP", m.m_iAwakenstep);
        // The count is at 16, behind the prefix, the index and the step. A count of 11 is written
        // as 10 with ten elements, which keeps count and payload in agreement.
        v.CountedArray("AWAKENMATERIALS", m.m_iCount, m.m_iAwakenmaterials, kMaxMaterials);
    }
};

// The striker is named by index only, so the receiver must apply the new step to its own copy; the
// other level-changing replies here send the whole record. One consumed material gives 12 + 4 = 16
// bytes.
struct ZGS_STRIKER_AWAKEN_SUCC_U {
    static constexpr int32_t kMaxMaterials = 10;
    int32_t m_iMystrikerindex = 0;
    int32_t m_iAwakenstep = 0;  // the new awakening step
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iAwakenmaterials;  // consumed
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        v.I32("AWAKENSTEP", m.m_iAwakenstep);
        v.CountedArray("AWAKENMATERIALS", m.m_iCount, m.m_iAwakenmaterials, kMaxMaterials);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_STRIKER_AWAKEN_FAIL_U)

struct ZGS_MENTALUP_MYSTRIKER {
    // Applies to stacks, not to the summed amounts inside them. A full request is 16 + 100 * 8 =
    // 816 bytes.
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMystrikerindex = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrUseitems;  // amounts to use
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYSTRIKERINDEX", m.m_iMystrikerindex);
        v.CountedArray("USEITEMS", m.m_iItemcount, m.m_arrUseitems, kMaxItems);
    }
};

// The item count follows the 40-byte striker, so one stack gives 40 + 4 + 8 = 52 bytes and the
// full 100 give 844.
struct ZGS_MENTALUP_MYSTRIKER_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    std::array<ZGS_MYSTRIKER, 1> m_arrList{};
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrUseitems;  // new totals; dropped when the player holds none
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("LIST", m.m_arrList);
        v.CountedArray("USEITEMS", m.m_iItemcount, m.m_arrUseitems, kMaxItems);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_MENTALUP_MYSTRIKER_FAIL_U)

// No screen asks for the count yet.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_STRIKERGACHYA_SKYCOUNT)

struct ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U {
    // The whole payload: one int32, 4 bytes.
    int32_t m_iRemainskycount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("REMAINSKYCOUNT", m.m_iRemainskycount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_STRIKERGACHYA_SKYCOUNT_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The WRITE functions return the payload length in bytes, and the writer then holds that message
// alone. Take the bytes out before the next call on the same writer.
int64_t WRITE_ZGS_GET_MYSTRIKERS_U(proto::Writer& stream, int32_t count,
                                   const std::vector<ZGS_MYSTRIKER>& datas);
int64_t WRITE_ZGS_LOCK_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t mystrikerindex, int32_t islock);
int64_t WRITE_ZGS_LOCK_MYSTRIKER_SUCC_U(proto::Writer& stream, int32_t mystrikerindex, int32_t islock);
int64_t WRITE_ZGS_RANKUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t mystrikerindex, const std::u16string& nextrank);
int64_t WRITE_ZGS_RANKUP_MYSTRIKER_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYSTRIKER, 1>& list,
                                          int64_t gold, int32_t itemcount,
                                          const std::vector<ZGS_MYITEM>& items,
                                          const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_EXPUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t mystrikerindex, int32_t materialstrikercount,
                                  const std::vector<int32_t>& materialstrikerindex, int32_t chipcount,
                                  const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_EXPUP_MYSTRIKER_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYSTRIKER, 1>& list,
                                         int32_t materialstrikercount,
                                         const std::vector<int32_t>& materialstrikerindex, int32_t chipcount,
                                         const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_STRIKER_AWAKEN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t mystrikerindex, int32_t awakenstep, int32_t count,
                                 const std::vector<int32_t>& awakenmaterials);
int64_t WRITE_ZGS_STRIKER_AWAKEN_SUCC_U(proto::Writer& stream, int32_t mystrikerindex, int32_t awakenstep,
                                        int32_t count, const std::vector<int32_t>& awakenmaterials);
int64_t WRITE_ZGS_MENTALUP_MYSTRIKER(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t mystrikerindex, int32_t itemcount,
                                     const std::vector<ZGS_MYITEM>& useitems);
int64_t WRITE_ZGS_MENTALUP_MYSTRIKER_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYSTRIKER, 1>& list,
                                            int32_t itemcount, const std::vector<ZGS_MYITEM>& useitems);
int64_t WRITE_ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U(proto::Writer& stream, int32_t remainskycount);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when the payload is too short or a count is over its maximum. The
// record may be partly filled by then, so use it only after true.
bool csREAD_ZGS_GET_MYSTRIKERS_U(proto::Payload payload, ZGS_GET_MYSTRIKERS_U& rec);
bool csREAD_ZGS_LOCK_MYSTRIKER(proto::Payload payload, ZGS_LOCK_MYSTRIKER& rec);
bool csREAD_ZGS_LOCK_MYSTRIKER_SUCC_U(proto::Payload payload, ZGS_LOCK_MYSTRIKER_SUCC_U& rec);
bool csREAD_ZGS_RANKUP_MYSTRIKER(proto::Payload payload, ZGS_RANKUP_MYSTRIKER& rec);
bool csREAD_ZGS_RANKUP_MYSTRIKER_SUCC_U(proto::Payload payload, ZGS_RANKUP_MYSTRIKER_SUCC_U& rec);
bool csREAD_ZGS_EXPUP_MYSTRIKER(proto::Payload payload, ZGS_EXPUP_MYSTRIKER& rec);
bool csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U(proto::Payload payload, ZGS_EXPUP_MYSTRIKER_SUCC_U& rec);
bool csREAD_ZGS_STRIKER_AWAKEN(proto::Payload payload, ZGS_STRIKER_AWAKEN& rec);
bool csREAD_ZGS_STRIKER_AWAKEN_SUCC_U(proto::Payload payload, ZGS_STRIKER_AWAKEN_SUCC_U& rec);
bool csREAD_ZGS_MENTALUP_MYSTRIKER(proto::Payload payload, ZGS_MENTALUP_MYSTRIKER& rec);
bool csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U(proto::Payload payload, ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec);
bool csREAD_ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U(proto::Payload payload,
                                                  ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
