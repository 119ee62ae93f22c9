// Other players' teams: the holder's fleet of an invasion planet and one mission team of
// another player's information.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Asks for the fleet on one planet; group index and planet index together name it. With the prefix
// the request is 16 bytes.
struct ZGS_WAR_GETUSERINFO {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
    }
};

// One team block of the holder's fleet: 268 bytes plus 43 per parts record.
struct WarUserteamRecord {
    // Upper limit for the parts count; a larger count makes the reader refuse the message.
    static constexpr int32_t kMaxParts = 4;
    std::array<ZGS_MYTEAM, 1> m_arrTeam{};
    std::array<ZGS_MYSPACESHIP, 1> m_arrSpaceship{};
    std::array<ZGS_MYOPERATOR, 4> m_arrOperators{};
    // Has to be set along with m_arrParts, because filling the vector does not change it.
    int32_t m_iPartscount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("TEAM", m.m_arrTeam);
        v.Array("SPACESHIP", m.m_arrSpaceship);
        v.Array("OPERATORS", m.m_arrOperators);
        // The count sits at offset 264 of the block and the parts follow it directly. At 43 bytes
        // each they leave the next block at an odd offset after one or three parts, so fields must
        // not be read through aligned pointers.
        v.CountedArray("PARTS", m.m_iPartscount, m.m_arrParts, kMaxParts);
    }
};

// Reply with the holder's three team blocks, a list of operators and three closing values. Its
// size runs from 836 bytes without parts and operators to 5752 with four parts per team and 100
// operators.
struct ZGS_WAR_GETUSERINFO_SUCC_U {
    static constexpr int32_t kMaxOperators = 100;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int64_t m_lExp = 0;
    // There are always three blocks on the wire, without a count; a block left at its defaults
    // still takes 268 bytes.
    std::array<WarUserteamRecord, 3> m_arrTeams{};
    int32_t m_iOperatorcount = 0;
    std::vector<ZGS_MYOPERATOR> m_arrOperators;
    int32_t m_iAddhp = 0;
    int32_t m_iAddpower = 0;
    int32_t m_iStars = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I64("EXP", m.m_lExp);
        // The first block starts at 16. The later ones have no fixed offset, as each depends on
        // the parts before it: the second is at 284 without parts and at 327 after one. The
        // message can therefore only be read from front to back.
        v.Array("TEAMS", m.m_arrTeams);
        // Each operator adds 44 bytes, so the three values below move with this count too.
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
        v.I32("ADDHP", m.m_iAddhp);
        v.I32("ADDPOWER", m.m_iAddpower);
        v.I32("STARS", m.m_iStars);
    }
};

// One team per message, told apart by m_iTeamnumber. Unlike the fleet reply it has no counts:
// every array has a fixed length, unused slots are sent as well, and the size stays at 820 bytes.
struct ZGS_GET_USERINFO_MISSIONTEAM_U {
    static constexpr int32_t kTeams = 4;  // team numbers 0 to 3
    int32_t m_iTeamnumber = 0;
    std::array<ZGS_MYTEAM, 1> m_arrTeam{};
    std::array<ZGS_MYSPACESHIP, 1> m_arrSpaceship{};
    std::array<ZGS_MYSPACESHIPEQUIP, 3> m_arrSpaceshipequips{};
    std::array<ZGS_MYOPERATOR, 4> m_arrOperators{};
    std::array<ZGS_MYOPERATOREQUIP, 4> m_arrOperatorequips{};
    std::array<ZGS_MYPART, 4> m_arrParts{};
    std::array<ZGS_MYSTRIKER, 3> m_arrStrikers{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The team number is at 0 and the team itself at 4. Since all parts of the message are
        // fixed in size, the three strikers end it at 700, 740 and 780.
        v.I32("TEAMNUMBER", m.m_iTeamnumber);
        v.Array("TEAM", m.m_arrTeam);
        v.Array("SPACESHIP", m.m_arrSpaceship);
        v.Array("SPACESHIPEQUIPS", m.m_arrSpaceshipequips);
        v.Array("OPERATORS", m.m_arrOperators);
        v.Array("OPERATOREQUIPS", m.m_arrOperatorequips);
        v.Array("PARTS", m.m_arrParts);
        v.Array("STRIKERS", m.m_arrStrikers);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_WAR_GETUSERINFO_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_WAR_GETUSERINFO(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t groupindex, int32_t planetindex);
// Takes the whole record instead of single values; m_iPartscount and m_iOperatorcount must be
// filled in by the caller.
int64_t WRITE_ZGS_WAR_GETUSERINFO_SUCC_U(proto::Writer& stream, const ZGS_WAR_GETUSERINFO_SUCC_U& rec);
int64_t WRITE_ZGS_GET_USERINFO_MISSIONTEAM_U(proto::Writer& stream,
                                             const ZGS_GET_USERINFO_MISSIONTEAM_U& rec);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_WAR_GETUSERINFO(proto::Payload payload, ZGS_WAR_GETUSERINFO& rec);
// Decodes into rec as it goes, so after false the fields before the refused one are already set.
bool csREAD_ZGS_WAR_GETUSERINFO_SUCC_U(proto::Payload payload, ZGS_WAR_GETUSERINFO_SUCC_U& rec);
bool csREAD_ZGS_GET_USERINFO_MISSIONTEAM_U(proto::Payload payload, ZGS_GET_USERINFO_MISSIONTEAM_U& rec);
}  // namespace csREAD_ZGSProtocol
