// Three-on-three arena messages: the start with the matched opponent and its three teams, the
// battle's report with the server's verdict, and the wave-by-wave variant (whose codecs exist
// for the protocol's sake; the client neither sends nor reads it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// The matched opponent, 2396 bytes: team i becomes enemy ship i of the battle.
struct PvpOpponentBlock {
    int32_t USERINDEX = 0;
    // Takes a field of fixed width on the wire, whatever its length, which keeps the block at 2396
    // bytes and the offsets behind it constant.
    std::u16string NICKNAME;
    int32_t LEVEL = 0;
    int32_t SCORE = 0;          // three-on-three league points
    int32_t OPERATORINDEX = 0;  // 1 or more: the defeat cut-in's operator
    // The position in the array is what ties a team to its enemy ship, so the order must be kept
    // when teams are copied or displayed.
    std::array<PvpTeamBlock, 3> TEAMS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.USERINDEX);
        v.Text("NICKNAME", m.NICKNAME, kPvpNicknameBytes);
        v.I32("LEVEL", m.LEVEL);
        v.I32("SCORE", m.SCORE);
        v.I32("OPERATORINDEX", m.OPERATORINDEX);
        v.Array("TEAMS", m.TEAMS);
    }
};

struct ZGS_PVP3ON3_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t ISCRYSTAL = 0;  // 1 pays with crystals, 0 uses a ticket
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix takes 8 bytes and has to come first; with ISCRYSTAL the request is 12 bytes
        // long.
        PvpRequestPrefix(v, m);
        v.I32("ISCRYSTAL", m.ISCRYSTAL);
    }
};

// The fields after the opponent, shared by both start replies (52 bytes from 2396; the 64-bit
// instants sit unaligned at 2404 and 2416).
template <class V, class M>
void Pvp3on3StartTail(V& v, M& m) {
    // Works on either record through its member names, so both structs must spell these fields
    // exactly alike. Counted from the start of the reply, this one is at 2396, the ticket counts
    // at 2400 and 2412, and the charge times at 2404 and 2416.
    v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
    v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
    v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
    v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
    v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
    // 16 bytes from 2424: the other fields of the tail add up to 36 of its 52. CRYSTAL and
    // BATTLEKEY follow at 2440 and 2444.
    v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
    v.I32("CRYSTAL", m.CRYSTAL);
    v.I32("BATTLEKEY", m.BATTLEKEY);
}

// 2448 bytes.
struct ZGS_PVP3ON3_START_SUCC_U {
    // An array of one is written as the bare block, with no count in front: 2396 + 52 already
    // gives the full 2448.
    std::array<PvpOpponentBlock, 1> OPPONENT{};
    int32_t ENEMYUSERINDEX = 0;
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    PvpQuestcounts NEWQUESTCOUNTS{};
    // A total and not a difference, so a handler sets the balance to it instead of adding it.
    int32_t CRYSTAL = 0;  // the crystal total now
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("OPPONENT", m.OPPONENT);
        // Must stay behind the opponent, as the tail's offsets start where that block ends.
        Pvp3on3StartTail(v, m);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVP3ON3_START_FAIL_U)  // 1 no ticket, 2 not enough crystals

struct ZGS_PVP3ON3_NEW_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t ISCRYSTAL = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("ISCRYSTAL", m.ISCRYSTAL);
    }
};

// 2452 bytes: the start reply, then the wave.
struct ZGS_PVP3ON3_NEW_START_SUCC_U {
    // The members repeat those of the plain start reply in the same order. The writer fills the
    // struct by position, so moving one here without changing the writer would mix up values.
    std::array<PvpOpponentBlock, 1> OPPONENT{};
    int32_t ENEMYUSERINDEX = 0;
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    PvpQuestcounts NEWQUESTCOUNTS{};
    int32_t CRYSTAL = 0;
    int32_t BATTLEKEY = 0;
    int32_t WAVE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("OPPONENT", m.OPPONENT);
        Pvp3on3StartTail(v, m);
        // Placed after the shared tail, at 2448, so the first 2448 bytes read the same as in the
        // plain start reply.
        v.I32("WAVE", m.WAVE);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVP3ON3_NEW_START_FAIL_U)

// 60 bytes. The hit points are sums of floats, truncated toward zero before they get here.
struct ZGS_PVP3ON3_END {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    // A sum of 1234.9 is reported as 1234. PvpHpToWire does the conversion and also covers NaN and
    // sums beyond int32, for which a plain cast would be undefined.
    int32_t MYHP = 0;
    int32_t ENEMYUSERINDEX = 0;
    int32_t ENEMYHP = 0;
    std::array<float, 3> GAMEDATA1{};  // ship 1: hits, damage, heal
    std::array<float, 3> GAMEDATA2{};
    std::array<float, 3> GAMEDATA3{};
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix and three int32 fill the first 20 bytes. The ship arrays then start at 20, 32
        // and 44, and BATTLEKEY takes the last four at 56.
        PvpRequestPrefix(v, m);
        v.I32("MYHP", m.MYHP);
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("ENEMYHP", m.ENEMYHP);
        v.Array("GAMEDATA1", m.GAMEDATA1);
        v.Array("GAMEDATA2", m.GAMEDATA2);
        v.Array("GAMEDATA3", m.GAMEDATA3);
        v.I32("BATTLEKEY", m.BATTLEKEY);
    }
};

// 116 + 8 x REWARDCOUNT bytes.
struct ZGS_PVP3ON3_END_SUCC_U {
    // With all five rewards the reply is 116 + 5 x 8 = 156 bytes long.
    static constexpr int32_t kMaxRewards = 5;
    int32_t ENEMYUSERINDEX = 0;
    // Compare with 1 and not with "nonzero", since other nonzero values also mean a loss.
    int32_t ISWIN = 0;  // 1 won, anything else lost
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    std::array<float, 3> GAMEDATA1{};
    std::array<float, 3> GAMEDATA2{};
    std::array<float, 3> GAMEDATA3{};
    int32_t PVP3ON3STREAK = 0;
    int32_t STREAKBONUS = 0;          // 2 win-streak bonus, 1 lose-streak bonus
    // The bonus is already contained in the first value. With {25, 5} the score changes by 25, of
    // which 5 come from the streak; adding the two would count the bonus twice.
    std::array<int32_t, 2> POINTS{};  // [0] whole change, [1] its streak-bonus part
    int32_t NEWSCORE = 0;
    int32_t REWARDCOUNT = 0;
    // Holds REWARDCOUNT entries; the count is a separate field and has to be kept equal to the
    // size when a record is built by hand.
    std::vector<ZGS_MYITEM> REWARDS;          // amounts to add
    // With amounts of 10 and 5, the item named in entry 0 gains 15, and the item index of entry 1
    // plays no part.
    std::array<ZGS_MYITEM, 2> COINREWARDS{};  // both amounts go to the item of entry 0
    int32_t PVP3ON3VALUE = 0;
    // The default of 0 is not below 0, so a reply without a demotion notice has to set a negative
    // value explicitly.
    int32_t DEGRADECOUNT = 0;  // below 0: no demotion notice
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("ISWIN", m.ISWIN);
        v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
        v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
        v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
        v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
        v.Array("GAMEDATA1", m.GAMEDATA1);
        v.Array("GAMEDATA2", m.GAMEDATA2);
        v.Array("GAMEDATA3", m.GAMEDATA3);
        v.I32("PVP3ON3STREAK", m.PVP3ON3STREAK);
        v.I32("STREAKBONUS", m.STREAKBONUS);
        v.Array("POINTS", m.POINTS);
        v.I32("NEWSCORE", m.NEWSCORE);
        // The count is at byte 88 and the rewards start at 92, so what follows moves by 8 bytes
        // per reward. With two rewards COINREWARDS is at 108, DEGRADECOUNT at 128, and the message
        // ends at 132. A count above 5 is refused.
        v.CountedArray("REWARDS", m.REWARDCOUNT, m.REWARDS, kMaxRewards);
        v.Array("COINREWARDS", m.COINREWARDS);
        v.I32("PVP3ON3VALUE", m.PVP3ON3VALUE);
        v.I32("DEGRADECOUNT", m.DEGRADECOUNT);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVP3ON3_END_FAIL_U)

// The report's hit points: the battle sums its ships' hit points as a double; the wire takes the
// sum with the fraction dropped toward zero, NaN as 0 and values beyond int32 as the nearer limit.
constexpr int32_t PvpHpToWire(double hpsum) { return proto::DoubleToInt32(hpsum); }

// 56 bytes.
struct ZGS_PVP3ON3_NEW_COMPLETEWAVE {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t BATTLEKEY = 0;
    int32_t WAVE = 0;
    std::array<int32_t, 3> WAVEVALUES1{};
    std::array<int32_t, 3> WAVEVALUES2{};
    int32_t MYDAMAGE = 0;
    int32_t ISONESHOT = 0;
    int32_t ACTIVECOUNT = 0;
    int32_t WAVEVALUE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Offsets are fixed throughout: BATTLEKEY at 8, WAVE at 12, the two arrays at 16 and 28,
        // and the four single values from 40 to the end at 56.
        PvpRequestPrefix(v, m);
        v.I32("BATTLEKEY", m.BATTLEKEY);
        v.I32("WAVE", m.WAVE);
        v.Array("WAVEVALUES1", m.WAVEVALUES1);
        v.Array("WAVEVALUES2", m.WAVEVALUES2);
        v.I32("MYDAMAGE", m.MYDAMAGE);
        v.I32("ISONESHOT", m.ISONESHOT);
        v.I32("ACTIVECOUNT", m.ACTIVECOUNT);
        v.I32("WAVEVALUE", m.WAVEVALUE);
    }
};

// 2412 bytes.
struct ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U {
    // The whole opponent block is sent again with each of these replies, which accounts for 2396
    // of the 2412 bytes. The remaining 16 are the two int32 and one 8-byte item.
    std::array<PvpOpponentBlock, 1> OPPONENT{};
    int32_t ENEMYUSERINDEX = 0;
    int32_t WAVE = 0;
    std::array<ZGS_MYITEM, 1> COINREWARDS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("OPPONENT", m.OPPONENT);
        v.I32("ENEMYUSERINDEX", m.ENEMYUSERINDEX);
        v.I32("WAVE", m.WAVE);
        v.Array("COINREWARDS", m.COINREWARDS);
    }
};

// 36 bytes; REWARDCOUNT is a plain value here, no list follows.
struct ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U {
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    int32_t POINTS = 0;
    int32_t NEWSCORE = 0;
    int32_t REWARDCOUNT = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The charge times are at 4 and 16. The first is not on an 8-byte boundary, and the
        // compiler would pad the struct there, so the message can't be copied to or from the
        // struct as one block of memory.
        v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
        v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
        v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
        v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
        v.I32("POINTS", m.POINTS);
        v.I32("NEWSCORE", m.NEWSCORE);
        v.I32("REWARDCOUNT", m.REWARDCOUNT);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PVP3ON3_NEW_COMPLETEWAVE_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return what proto::Encode returns. Their parameters follow the order of the record's
// members, which is also the wire order.
int64_t WRITE_ZGS_PVP3ON3_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t iscrystal);
int64_t WRITE_ZGS_PVP3ON3_START_SUCC_U(proto::Writer& stream, const std::array<PvpOpponentBlock, 1>& opponent,
                                       int32_t enemyuserindex, int32_t pvp1on1ticketcount,
                                       int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
                                       int64_t pvp3on3chargetime, const PvpQuestcounts& newquestcounts,
                                       int32_t crystal, int32_t battlekey);
int64_t WRITE_ZGS_PVP3ON3_NEW_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t iscrystal);
int64_t WRITE_ZGS_PVP3ON3_NEW_START_SUCC_U(proto::Writer& stream,
                                           const std::array<PvpOpponentBlock, 1>& opponent,
                                           int32_t enemyuserindex, int32_t pvp1on1ticketcount,
                                           int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
                                           int64_t pvp3on3chargetime, const PvpQuestcounts& newquestcounts,
                                           int32_t crystal, int32_t battlekey, int32_t wave);
// Convert battle sums with PvpHpToWire before calling. A double passed for myhp or enemyhp would
// compile, but converting one beyond the int32 range that way is undefined behaviour.
int64_t WRITE_ZGS_PVP3ON3_END(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t myhp,
                              int32_t enemyuserindex, int32_t enemyhp, const std::array<float, 3>& gamedata1,
                              const std::array<float, 3>& gamedata2, const std::array<float, 3>& gamedata3,
                              int32_t battlekey);
// Takes the whole record (eighteen fields); the reward count is capped at 5.
int64_t WRITE_ZGS_PVP3ON3_END_SUCC_U(proto::Writer& stream, const ZGS_PVP3ON3_END_SUCC_U& rec);
int64_t WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                           int32_t battlekey, int32_t wave,
                                           const std::array<int32_t, 3>& wavevalues1,
                                           const std::array<int32_t, 3>& wavevalues2, int32_t mydamage,
                                           int32_t isoneshot, int32_t activecount, int32_t wavevalue);
int64_t WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U(proto::Writer& stream,
                                                  const std::array<PvpOpponentBlock, 1>& opponent,
                                                  int32_t enemyuserindex, int32_t wave,
                                                  const std::array<ZGS_MYITEM, 1>& coinrewards);
// Has no reward parameter besides the count, in keeping with a record that carries no list.
int64_t WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U(proto::Writer& stream, int32_t pvp1on1ticketcount,
                                                 int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
                                                 int64_t pvp3on3chargetime, int32_t points, int32_t newscore,
                                                 int32_t rewardcount);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// A false result means the payload was refused. Test it before using rec, whose contents are then
// not a complete message.
bool csREAD_ZGS_PVP3ON3_START(proto::Payload payload, ZGS_PVP3ON3_START& rec);
bool csREAD_ZGS_PVP3ON3_START_SUCC_U(proto::Payload payload, ZGS_PVP3ON3_START_SUCC_U& rec);
bool csREAD_ZGS_PVP3ON3_NEW_START(proto::Payload payload, ZGS_PVP3ON3_NEW_START& rec);
bool csREAD_ZGS_PVP3ON3_NEW_START_SUCC_U(proto::Payload payload, ZGS_PVP3ON3_NEW_START_SUCC_U& rec);
bool csREAD_ZGS_PVP3ON3_END(proto::Payload payload, ZGS_PVP3ON3_END& rec);
bool csREAD_ZGS_PVP3ON3_END_SUCC_U(proto::Payload payload, ZGS_PVP3ON3_END_SUCC_U& rec);
bool csREAD_ZGS_PVP3ON3_NEW_COMPLETEWAVE(proto::Payload payload, ZGS_PVP3ON3_NEW_COMPLETEWAVE& rec);
bool csREAD_ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U(proto::Payload payload,
                                                ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U& rec);
bool csREAD_ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U(proto::Payload payload,
                                               ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U& rec);
}  // namespace csREAD_ZGSProtocol
