// Another player's profile, the own profile visibility and the nickname change.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsShapes.h"

// Four visibility flags, 1 = on: mission team, (tab colour), solo arena, team arena.
using ZgsStatsettings = std::array<uint8_t, 4>;

// Request for another player's profile, 12 bytes: the prefix names the sender and m_iViewedindex
// the player to look at.
struct ZGS_GET_USERINFO {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iViewedindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix covers the first two fields, 8 bytes, and has to come first in a request.
        proto::RequestPrefix(v, m);
        v.I32("VIEWEDINDEX", m.m_iViewedindex);
    }
};

// 140 bytes. The nickname field is half the width of the other nickname fields.
struct ZGS_GET_USERINFO_START_U {
    // Up to 16 UTF-16 units, as the field is 32 bytes wide.
    std::u16string m_strNickname;
    int64_t m_lExp = 0;
    int32_t m_iSenioroperatorindex = 0;
    int32_t m_iOperatorskin = 0;
    int32_t m_iFullawaken = 0;
    int32_t m_iPremiummonthly = 0;
    int32_t m_iAbilitypoint = 0;
    // Travels as text, not as an array of numbers.
    std::u16string m_strAbilitylevels;
    int32_t m_iLastmission = 0;
    int32_t m_iLastmoiwar = 0;
    int32_t m_iSoloscore = 0;
    int32_t m_iTeamscore = 0;
    int32_t m_iSolowinstreak = 0;
    int32_t m_iTeamwinstreak = 0;
    int32_t m_iArenaextra = 0;
    int32_t m_iTeamwins = 0;
    int32_t m_iTeamlosses = 0;
    // One byte per flag, so the whole array takes as much room as one int32_t.
    ZgsStatsettings m_arrStatsettings{};
    int32_t m_iTeamranking = 0;
    int32_t m_iRanking = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The order of these calls is the wire format, for reading and writing alike. Widths are
        // in bytes: the nickname fills 0 to 31, the experience starts at 32, the ability levels at
        // 60 and the last mission at 92. Inserting or moving a call shifts everything after it and
        // breaks the exchange with the other side.
        v.Text("NICKNAME", m.m_strNickname, 32);
        v.I64("EXP", m.m_lExp);
        v.I32("SENIOROPERATORINDEX", m.m_iSenioroperatorindex);
        v.I32("OPERATORSKIN", m.m_iOperatorskin);
        v.I32("FULLAWAKEN", m.m_iFullawaken);
        v.I32("PREMIUMMONTHLY", m.m_iPremiummonthly);
        v.I32("ABILITYPOINT", m.m_iAbilitypoint);
        v.Text("ABILITYLEVELS", m.m_strAbilitylevels, 32);
        v.I32("LASTMISSION", m.m_iLastmission);
        v.I32("LASTMOIWAR", m.m_iLastmoiwar);
        v.I32("SOLOSCORE", m.m_iSoloscore);
        v.I32("TEAMSCORE", m.m_iTeamscore);
        v.I32("SOLOWINSTREAK", m.m_iSolowinstreak);
        v.I32("TEAMWINSTREAK", m.m_iTeamwinstreak);
        v.I32("ARENAEXTRA", m.m_iArenaextra);
        v.I32("TEAMWINS", m.m_iTeamwins);
        v.I32("TEAMLOSSES", m.m_iTeamlosses);
        // Offset 128, behind nine 32-bit values from 92 on; the two rankings follow at 132 and
        // 136, which gives the 140 bytes.
        v.Array("STATSETTINGS", m.m_arrStatsettings);
        v.I32("TEAMRANKING", m.m_iTeamranking);
        v.I32("RANKING", m.m_iRanking);
    }
};

// Has no fields, so its arrival is all it tells the receiver.
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_USERINFO_END_U)

struct ZGS_MYINFO_OPEN {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    ZgsStatsettings m_arrStatsettings{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // All four flags are sent together, so changing one means sending the other three with
        // their current values; the request is 8 + 4 = 12 bytes.
        v.Array("STATSETTINGS", m.m_arrStatsettings);
    }
};

// Only the flags, 4 bytes without a prefix. A receiver should take its state from here and not
// from what it requested.
struct ZGS_MYINFO_OPEN_SUCC_U {
    ZgsStatsettings m_arrStatsettings{};  // as the server stored them
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("STATSETTINGS", m.m_arrStatsettings);
    }
};

// The macro declares the type together with its read and write functions, which is why the failure
// replies have no prototypes further down.
WEX_ZGS_RESULT_REPLY(ZGS_MYINFO_OPEN_FAIL_U)

struct ZGS_CHANGE_NICKNAME {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    std::u16string m_strNickname;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // 64 bytes hold 32 UTF-16 units, twice what the profile message can carry; the request is
        // 72 bytes long.
        v.Text("NICKNAME", m.m_strNickname, 64);
    }
};

// Uses the same 64-byte field as the request, but without the prefix in front.
struct ZGS_CHANGE_NICKNAME_SUCC_U {
    std::u16string m_strNickname;  // the nickname now in force
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("NICKNAME", m.m_strNickname, 64);
    }
};

// 4: a word that is not allowed; 1: taken; other: system error.
WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_NICKNAME_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_USERINFO(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t viewedindex);
// The parameters follow the field order of the struct; most are int32_t, so the compiler does not
// notice exchanged arguments.
int64_t WRITE_ZGS_GET_USERINFO_START_U(
    proto::Writer& stream, const std::u16string& nickname, int64_t exp, int32_t senioroperatorindex,
    int32_t operatorskin, int32_t fullawaken, int32_t premiummonthly, int32_t abilitypoint,
    const std::u16string& abilitylevels, int32_t lastmission, int32_t lastmoiwar, int32_t soloscore,
    int32_t teamscore, int32_t solowinstreak, int32_t teamwinstreak, int32_t arenaextra, int32_t teamwins,
    int32_t teamlosses, const ZgsStatsettings& statsettings, int32_t teamranking, int32_t ranking);
int64_t WRITE_ZGS_MYINFO_OPEN(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                              const ZgsStatsettings& statsettings);
int64_t WRITE_ZGS_MYINFO_OPEN_SUCC_U(proto::Writer& stream, const ZgsStatsettings& statsettings);
int64_t WRITE_ZGS_CHANGE_NICKNAME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  const std::u16string& nickname);
int64_t WRITE_ZGS_CHANGE_NICKNAME_SUCC_U(proto::Writer& stream, const std::u16string& nickname);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_USERINFO(proto::Payload payload, ZGS_GET_USERINFO& rec);
// Returns false when the payload does not fit the layout; rec may then be partly filled and should
// not be used.
bool csREAD_ZGS_GET_USERINFO_START_U(proto::Payload payload, ZGS_GET_USERINFO_START_U& rec);
bool csREAD_ZGS_MYINFO_OPEN(proto::Payload payload, ZGS_MYINFO_OPEN& rec);
bool csREAD_ZGS_MYINFO_OPEN_SUCC_U(proto::Payload payload, ZGS_MYINFO_OPEN_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_NICKNAME(proto::Payload payload, ZGS_CHANGE_NICKNAME& rec);
bool csREAD_ZGS_CHANGE_NICKNAME_SUCC_U(proto::Payload payload, ZGS_CHANGE_NICKNAME_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol

// The rank icon of a ranking place: 1, 2 and 3 their own (1..3), 4-10 (4), 11-20 (5),
// 21-50 (6); 0 for no icon.
int32_t ZgsRankingIcon(int32_t ranking);
