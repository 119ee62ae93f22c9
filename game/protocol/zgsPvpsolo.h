// Solo arena battle messages: the start against one listed opponent and the battle's report.
// The client sends only the start; the report's codecs keep the layout for any peer using it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// A 12-byte request: two prefix integers, then the opponent at offset 8.
struct ZGS_PVPSOLO_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t ENEMYUSERINDEX = 0;
    // One body serves both encoding and decoding: the visitor type decides which, and the record
    // type is deduced, so it may be const or mutable. The order of the calls is the wire order,
    // whatever the order of the members above.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Handles SESSIONVALUE at 0 and USERINDEX at 4. It has to run first, since the offsets of
        // the remaining fields count from 8.
        PvpRequestPrefix(v, m);
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
    }
};

// 48 bytes; the 64-bit instants sit unaligned at 8 and 20.
struct ZGS_PVPSOLO_START_SUCC_U {
    int32_t ENEMYUSERINDEX = 0;
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    // Takes 16 bytes, from 28 to 43: the 48 in total less the 28 before it and the 4 of BATTLEKEY.
    PvpQuestcounts NEWQUESTCOUNTS{};
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
        v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
        v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
        // On the wire this starts at 20 (4 + 4 + 8 + 4), while in memory a compiler normally
        // aligns it to 24. The struct therefore can't be copied to the stream as one block.
        v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
        v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
        v.I32("BATTLEKEY", m.BATTLEKEY);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVPSOLO_START_FAIL_U)  // 1: no solo ticket left

struct ZGS_PVPSOLO_END {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t MYHP = 0;
    int32_t ENEMYUSERINDEX = 0;
    int32_t ENEMYHP = 0;
    std::array<float, 3> GAMEDATA{};
    // Last field here, at offset 32 of 36; the start reply carries a field of the same name at 44.
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("MYHP", m.MYHP);
        // Sits between the two HP values, so MYHP is at 8, this at 12 and ENEMYHP at 16.
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("ENEMYHP", m.ENEMYHP);
        v.Array("GAMEDATA", m.GAMEDATA);
        v.I32("BATTLEKEY", m.BATTLEKEY);
    }
};

// 84 + 8 x REWARDCOUNT bytes.
struct ZGS_PVPSOLO_END_SUCC_U {
    // Limits the longest message to 84 + 8 x 5 = 124 bytes.
    static constexpr int32_t kMaxRewards = 5;
    int32_t ENEMYUSERINDEX = 0;
    int32_t ISWIN = 0;  // 1 won, anything else lost
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    std::array<float, 3> GAMEDATA{};
    int32_t PVP1ON1STREAK = 0;
    int32_t STREAKBONUS = 0;          // 2 win-streak bonus, 1 lose-streak bonus
    // The parts must not be added up: {25, 5} is a change of 25, of which 5 came from the streak,
    // not a change of 30.
    std::array<int32_t, 2> POINTS{};  // [0] whole change, [1] its streak-bonus part
    int32_t NEWSCORE = 0;
    // Held separately from REWARDS.size(), so whoever fills the record has to keep the two in
    // step.
    int32_t REWARDCOUNT = 0;
    std::vector<ZGS_MYITEM> REWARDS;
    std::array<ZGS_MYITEM, 2> COINREWARDS{};  // both amounts belong to the item of entry 0
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("ISWIN", m.ISWIN);
        v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
        v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
        v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
        v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
        v.Array("GAMEDATA", m.GAMEDATA);
        v.I32("PVP1ON1STREAK", m.PVP1ON1STREAK);
        v.I32("STREAKBONUS", m.STREAKBONUS);
        v.Array("POINTS", m.POINTS);
        v.I32("NEWSCORE", m.NEWSCORE);
        // The one part of variable length: the count at 64, then the entries from 68. COINREWARDS
        // follows directly, so its offset depends on the count: 68 without rewards, 84 with two.
        v.CountedArray("REWARDS", m.REWARDCOUNT, m.REWARDS, kMaxRewards);
        v.Array("COINREWARDS", m.COINREWARDS);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVPSOLO_END_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Like the other writers, returns the number of bytes encoded, here 12.
int64_t WRITE_ZGS_PVPSOLO_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t enemyuserindex);
int64_t WRITE_ZGS_PVPSOLO_START_SUCC_U(proto::Writer& stream, int32_t enemyuserindex,
                                       int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime,
                                       int32_t pvp3on3ticketcount, int64_t pvp3on3chargetime,
                                       const PvpQuestcounts& newquestcounts, int32_t battlekey);
int64_t WRITE_ZGS_PVPSOLO_END(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t myhp,
                              int32_t enemyuserindex, int32_t enemyhp, const std::array<float, 3>& gamedata,
                              int32_t battlekey);
// The reward count is capped at 5.
int64_t WRITE_ZGS_PVPSOLO_END_SUCC_U(proto::Writer& stream, int32_t enemyuserindex, int32_t iswin,
                                     int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime,
                                     int32_t pvp3on3ticketcount, int64_t pvp3on3chargetime,
                                     const std::array<float, 3>& gamedata, int32_t pvp1on1streak,
                                     int32_t streakbonus, const std::array<int32_t, 2>& points,
                                     int32_t newscore, int32_t rewardcount,
                                     const std::vector<ZGS_MYITEM>& rewards,
                                     const std::array<ZGS_MYITEM, 2>& coinrewards);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when the payload can't be decoded, for instance because it is too
// short. Fields read before that point may already be set, so check the result before using rec.
bool csREAD_ZGS_PVPSOLO_START(proto::Payload payload, ZGS_PVPSOLO_START& rec);
bool csREAD_ZGS_PVPSOLO_START_SUCC_U(proto::Payload payload, ZGS_PVPSOLO_START_SUCC_U& rec);
bool csREAD_ZGS_PVPSOLO_END(proto::Payload payload, ZGS_PVPSOLO_END& rec);
bool csREAD_ZGS_PVPSOLO_END_SUCC_U(proto::Payload payload, ZGS_PVPSOLO_END_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
