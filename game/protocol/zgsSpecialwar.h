// Moi war, debris war and goblin stage messages.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Asks to start a stage, in 12 bytes: the two prefix fields and the stage index.
struct ZGS_MOIWAR_START {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iStageindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Handles the session value and the user index, 8 bytes in all. It stays in front in each
        // request so that both are found at the same offsets whatever follows.
        proto::RequestPrefix(v, m);
        v.I32("STAGEINDEX", m.m_iStageindex);
    }
};

struct ZGS_MOIWAR_START_SUCC_U {
    std::array<int32_t, 4> m_arrNewquestcounts{};
    int32_t m_iBattleserial = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // A fixed array has no count, so the four counters fill the first 16 bytes and the reply
        // is 20 bytes long.
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
    }
};

struct ZGS_COMPLETE_MOIWAR {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iStageindex = 0;
    // Counterpart of the serial in ZGS_MOIWAR_START_SUCC_U, so a completion can be matched to the
    // start it belongs to.
    int32_t m_iBattleserial = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("STAGEINDEX", m.m_iStageindex);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
    }
};

struct ZGS_COMPLETE_MOIWAR_SUCC_U {
    // At this limit the reply is 4 + 20 * 8 + 16 = 180 bytes long.
    static constexpr int32_t kMaxItems = 20;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    std::array<int32_t, 4> m_arrNewquestcounts{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Sits behind a list of variable length, so its offset moves: 4 with no items, 20 with
        // two. Visited before the items, it would take their bytes for counters.
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_DEBRIWAR_START)

struct ZGS_DEBRIWAR_START_SUCC_U {
    int32_t m_iBattleserial = 0;
    // The wire has no way to say that there is no item: one entry of 8 bytes follows the serial in
    // any case, 12 bytes in all. An entry left untouched goes out as the value-initialised item.
    std::array<ZGS_MYITEM, 1> m_arrItem{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.Array("ITEM", m.m_arrItem);
    }
};

// Reports how a debris battle ended. There are no lists, so each field has a fixed offset and the
// message is 44 bytes long.
struct ZGS_DEBRIWAR_END {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iBattleserial = 0;
    int32_t m_iWave = 0;
    int64_t m_lScore = 0;
    int32_t m_iRewardvalue = 0;
    int32_t m_iDamage = 0;
    int32_t m_iOneshot = 0;
    int32_t m_iActivecount = 0;
    // Travels like the other fields and fills the last four bytes; without it the message would
    // shrink to 40 bytes and no longer fit this layout.
    int32_t m_iReserved = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.I32("WAVE", m.m_iWave);
        // The one 64-bit field here, at offset 16 behind four int32_t values, so a score may
        // exceed 2147483647.
        v.I64("SCORE", m.m_lScore);
        v.I32("REWARDVALUE", m.m_iRewardvalue);
        v.I32("DAMAGE", m.m_iDamage);
        v.I32("ONESHOT", m.m_iOneshot);
        v.I32("ACTIVECOUNT", m.m_iActivecount);
        v.I32("RESERVED", m.m_iReserved);
    }
};

// The item count stands before the gold total; the items follow the gold.
struct ZGS_DEBRIWAR_END_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    int64_t m_lScore = 0;
    int32_t m_iNewbest = 0;
    int32_t m_iItemcount = 0;
    int64_t m_lGold = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I64("SCORE", m.m_lScore);
        v.I32("NEWBEST", m.m_iNewbest);
        // CountedArray would expect the items right behind their count, but the gold stands
        // between them. Count therefore handles the number and its limit alone and returns the n
        // that Array needs later, so the three steps must stay in this order.
        const int32_t n = v.Count(m.m_iItemcount, kMaxItems);
        v.I64("GOLD", m.m_lGold);
        // n, not the size of the vector, says how many entries to visit. With two items the score
        // is at 0, the best flag at 8, the count at 12, the gold at 16 and the items run from 24
        // to 40.
        v.Array("ITEMS", m.m_arrItems, n);
    }
};

// Names the mission to start. Success returns no serial, so ZGS_COMPLETE_GOBLIN identifies the
// battle by the mission index again.
struct ZGS_GOBLIN_START {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
    }
};

// Has no fields: the receiver learns that the start succeeded and nothing more.
WEX_ZGS_EMPTY_MESSAGE(ZGS_GOBLIN_START_SUCC_U)

struct ZGS_COMPLETE_GOBLIN {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    int32_t m_iRewardvalue = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.I32("REWARDVALUE", m.m_iRewardvalue);
    }
};

// Five sections of at most one record each, then the gold total.
struct ZGS_COMPLETE_GOBLIN_SUCC_U {
    // Shared by all five sections. An absent section still costs its 4-byte count, so the shortest
    // reply is 5 * 4 + 8 = 28 bytes.
    static constexpr int32_t kMaxPerSection = 1;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    // A second item list with a count of its own, which lets the reply carry two items although
    // each list stops at one.
    int32_t m_iItemcount2 = 0;
    std::vector<ZGS_MYITEM> m_arrItems2;
    int32_t m_iPartscount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    int64_t m_lGold = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The sections carry no tag; only their order tells them apart. Both item lists have the
        // same shape, so exchanging these two lines on one side would still decode and swap their
        // contents.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxPerSection);
        v.CountedArray("ITEMS2", m.m_iItemcount2, m.m_arrItems2, kMaxPerSection);
        v.CountedArray("PARTS", m.m_iPartscount, m.m_arrParts, kMaxPerSection);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxPerSection);
        // The same record as in the equipment messages, so a filled section adds 44 bytes to its
        // count.
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips, kMaxPerSection);
        // The offset depends on the sections before it: 20 when all are empty, 28 with a single
        // item.
        v.I64("GOLD", m.m_lGold);
    }
};

// Each of the six requests has a failure reply of its own, so the message itself says which step
// failed.
WEX_ZGS_RESULT_REPLY(ZGS_MOIWAR_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_COMPLETE_MOIWAR_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_DEBRIWAR_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_DEBRIWAR_END_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_GOBLIN_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_COMPLETE_GOBLIN_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_MOIWAR_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t stageindex);
int64_t WRITE_ZGS_MOIWAR_START_SUCC_U(proto::Writer& stream, const std::array<int32_t, 4>& newquestcounts,
                                      int32_t battleserial);
int64_t WRITE_ZGS_COMPLETE_MOIWAR(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t stageindex, int32_t battleserial);
int64_t WRITE_ZGS_COMPLETE_MOIWAR_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                         const std::vector<ZGS_MYITEM>& items,
                                         const std::array<int32_t, 4>& newquestcounts);
// Takes a vector although the message has room for exactly one item; the definition reduces it to
// that.
int64_t WRITE_ZGS_DEBRIWAR_START_SUCC_U(proto::Writer& stream, int32_t battleserial,
                                        const std::vector<ZGS_MYITEM>& item);
int64_t WRITE_ZGS_DEBRIWAR_END(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t battleserial, int32_t wave, int64_t score, int32_t rewardvalue,
                               int32_t damage, int32_t oneshot, int32_t activecount, int32_t reserved);
int64_t WRITE_ZGS_DEBRIWAR_END_SUCC_U(proto::Writer& stream, int64_t score, int32_t newbest,
                                      int32_t itemcount, int64_t gold, const std::vector<ZGS_MYITEM>& items);
int64_t WRITE_ZGS_GOBLIN_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t missionindex);
int64_t WRITE_ZGS_COMPLETE_GOBLIN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t missionindex, int32_t rewardvalue);
// Takes the whole struct, so the caller sets the five counts and their vectors, each count at most
// kMaxPerSection for the reply to be readable.
int64_t WRITE_ZGS_COMPLETE_GOBLIN_SUCC_U(proto::Writer& stream, const ZGS_COMPLETE_GOBLIN_SUCC_U& rec);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// rec belongs to the caller and is filled in the order of its Layout. Check the result before
// using it, since a refused payload can leave the earlier fields set and the later ones untouched.
bool csREAD_ZGS_MOIWAR_START(proto::Payload payload, ZGS_MOIWAR_START& rec);
bool csREAD_ZGS_MOIWAR_START_SUCC_U(proto::Payload payload, ZGS_MOIWAR_START_SUCC_U& rec);
bool csREAD_ZGS_COMPLETE_MOIWAR(proto::Payload payload, ZGS_COMPLETE_MOIWAR& rec);
bool csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U(proto::Payload payload, ZGS_COMPLETE_MOIWAR_SUCC_U& rec);
bool csREAD_ZGS_DEBRIWAR_START_SUCC_U(proto::Payload payload, ZGS_DEBRIWAR_START_SUCC_U& rec);
bool csREAD_ZGS_DEBRIWAR_END(proto::Payload payload, ZGS_DEBRIWAR_END& rec);
bool csREAD_ZGS_DEBRIWAR_END_SUCC_U(proto::Payload payload, ZGS_DEBRIWAR_END_SUCC_U& rec);
bool csREAD_ZGS_GOBLIN_START(proto::Payload payload, ZGS_GOBLIN_START& rec);
bool csREAD_ZGS_COMPLETE_GOBLIN(proto::Payload payload, ZGS_COMPLETE_GOBLIN& rec);
bool csREAD_ZGS_COMPLETE_GOBLIN_SUCC_U(proto::Payload payload, ZGS_COMPLETE_GOBLIN_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
