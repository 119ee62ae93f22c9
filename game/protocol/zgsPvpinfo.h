// The player's arena standing (league points, seasons, streaks) and the solo arena's list of
// four opponents with the ticket state of both arenas.
//
// Moments are UTC as the decimal digits yyyyMMddHHmmss in an int64, days as yyyyMMdd in an int32.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// One opponent of the solo list, 856 bytes.
struct PvpEnemyBlock {
    int32_t USERINDEX = 0;  // 0 blocks the start
    std::u16string NICKNAME;
    int32_t LEVEL = 0;
    int32_t SCORE = 0;
    int32_t OPERATORINDEX = 0;
    std::array<PvpTeamBlock, 1> TEAM{};
    int32_t BATTLERESULT = 0;  // 0 not fought, 1 won, 2 lost
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.USERINDEX);
        v.Text("NICKNAME", m.NICKNAME, kPvpNicknameBytes);
        v.I32("LEVEL", m.LEVEL);
        v.I32("SCORE", m.SCORE);
        v.I32("OPERATORINDEX", m.OPERATORINDEX);
        v.Array("TEAM", m.TEAM);
        v.I32("BATTLERESULT", m.BATTLERESULT);
    }
};

WEX_PVP_PREFIX_REQUEST(ZGS_GET_PVPINFOS)

// 40 bytes.
struct ZGS_GET_PVPINFOS_SUCC_U {
    int32_t PVP1ON1SCORE = 0;
    int32_t PVP1ON1SEASONEND = 0;  // yyyyMMdd
    int32_t PVP3ON3SCORE = 0;
    int32_t PVP3ON3SEASONEND = 0;
    int32_t PVP1ON1STREAK = 0;  // n > 0 wins in a row, n < 0 losses in a row
    int32_t PVP3ON3STREAK = 0;
    int32_t PVP3ON3VALUE = 0;
    int32_t PVPVALUE = 0;
    int32_t PVP3ON3WIN = 0;
    int32_t PVP3ON3LOSE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("PVP1ON1SCORE", m.PVP1ON1SCORE);
        v.I32("PVP1ON1SEASONEND", m.PVP1ON1SEASONEND);
        v.I32("PVP3ON3SCORE", m.PVP3ON3SCORE);
        v.I32("PVP3ON3SEASONEND", m.PVP3ON3SEASONEND);
        v.I32("PVP1ON1STREAK", m.PVP1ON1STREAK);
        v.I32("PVP3ON3STREAK", m.PVP3ON3STREAK);
        v.I32("PVP3ON3VALUE", m.PVP3ON3VALUE);
        v.I32("PVPVALUE", m.PVPVALUE);
        v.I32("PVP3ON3WIN", m.PVP3ON3WIN);
        v.I32("PVP3ON3LOSE", m.PVP3ON3LOSE);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_PVPINFOS_FAIL_U)
WEX_PVP_PREFIX_REQUEST(ZGS_RESET_PVPENEMYIES)

// 3464 bytes, no counts: the 64-bit instants sit unaligned at 4 and 16, opponent i at 24 + 856i.
struct ZGS_RESET_PVPENEMYIES_SUCC_U {
    int32_t PVP1ON1TICKETCOUNT = 0;
    int64_t PVP1ON1CHARGETIME = 0;
    int32_t PVP3ON3TICKETCOUNT = 0;
    int64_t PVP3ON3CHARGETIME = 0;
    std::array<PvpEnemyBlock, 4> ENEMIES{};
    int32_t RESETCOUNT = 0;
    int32_t ISREWARD = 0;                // 1: REWARD is to be granted now
    std::array<ZGS_MYITEM, 1> REWARD{};  // an amount to add
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("PVP1ON1TICKETCOUNT", m.PVP1ON1TICKETCOUNT);
        v.I64("PVP1ON1CHARGETIME", m.PVP1ON1CHARGETIME);
        v.I32("PVP3ON3TICKETCOUNT", m.PVP3ON3TICKETCOUNT);
        v.I64("PVP3ON3CHARGETIME", m.PVP3ON3CHARGETIME);
        v.Array("ENEMIES", m.ENEMIES);
        v.I32("RESETCOUNT", m.RESETCOUNT);
        v.I32("ISREWARD", m.ISREWARD);
        v.Array("REWARD", m.REWARD);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_RESET_PVPENEMYIES_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_PVPINFOS_SUCC_U(proto::Writer& stream, int32_t pvp1on1score, int32_t pvp1on1seasonend,
                                      int32_t pvp3on3score, int32_t pvp3on3seasonend, int32_t pvp1on1streak,
                                      int32_t pvp3on3streak, int32_t pvp3on3value, int32_t pvpvalue,
                                      int32_t pvp3on3win, int32_t pvp3on3lose);
int64_t WRITE_ZGS_RESET_PVPENEMYIES_SUCC_U(proto::Writer& stream, int32_t pvp1on1ticketcount,
                                           int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
                                           int64_t pvp3on3chargetime,
                                           const std::array<PvpEnemyBlock, 4>& enemies, int32_t resetcount,
                                           int32_t isreward, const std::array<ZGS_MYITEM, 1>& reward);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_PVPINFOS_SUCC_U(proto::Payload payload, ZGS_GET_PVPINFOS_SUCC_U& rec);
bool csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U(proto::Payload payload, ZGS_RESET_PVPENEMYIES_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
