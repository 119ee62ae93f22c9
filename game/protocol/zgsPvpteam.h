// Arena team messages: fetching the teams before a solo battle, saving the solo team and the
// three-on-three teams, and one arena team of another user's profile.
//
// Team numbers: 0 is the solo team, 1 to 3 the three-on-three teams.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// A 12-byte request, with QUERYVALUE at 8 after the prefix.
struct ZGS_GET_PVPUSERTEAM {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t QUERYVALUE = 0;  // the client sends 1
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("QUERYVALUE", m.QUERYVALUE);
    }
};

// Four bytes holding a query value and no team data; the units travel in ZGS_GET_PVPUSERTEAM_U.
struct ZGS_GET_PVPUSERTEAM_START_U {
    int32_t QUERYVALUE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("QUERYVALUE", m.QUERYVALUE);
    }
};

// 820 bytes: the team by reference, then its units by value.
struct ZGS_GET_PVPUSERTEAM_U {
    int32_t USERINDEX = 0;
    // Takes 56 bytes, from 4 to 59, and puts the spaceship at 60.
    std::array<ZGS_MYTEAM, 1> TEAMSLOTS{};
    std::array<ZGS_MYSPACESHIP, 1> SPACESHIP{};
    // The member names from here to STRIKERS have to stay the same in both unit-carrying records,
    // because PvpTeamUnits is handed the whole record and finds the arrays in it.
    std::array<ZGS_MYSPACESHIPEQUIP, 3> SPACESHIPEQUIPS{};
    std::array<ZGS_MYOPERATOR, 4> OPERATORS{};
    std::array<ZGS_MYOPERATOREQUIP, 4> OPERATOREQUIPS{};
    std::array<ZGS_MYPART, 4> PARTS{};
    std::array<ZGS_MYSTRIKER, 3> STRIKERS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("USERINDEX", m.USERINDEX);
        v.Array("TEAMSLOTS", m.TEAMSLOTS);
        v.Array("SPACESHIP", m.SPACESHIP);
        // Covers the remaining five arrays, 728 bytes from offset 92: equipment 3 x 44, operators
        // 4 x 44, their equipment 4 x 32, parts 4 x 43 and strikers 3 x 40. A part's odd size
        // leaves later parts unaligned: the third starts at 528 + 2 x 43 = 614.
        PvpTeamUnits(v, m);
    }
};

// Has no fields, so its arrival is all it tells the receiver.
WEX_PVP_EMPTY_MESSAGE(ZGS_GET_PVPUSERTEAM_END_U)
WEX_PVP_FAIL_REPLY(ZGS_GET_PVPUSERTEAM_FAIL_U)

// The layout of ZGS_GET_PVPUSERTEAM_U with the team number first.
struct ZGS_GET_USERINFO_PVPTEAM_U {
    // Nothing in the bytes distinguishes this from the user index of the other record: the same
    // 820 bytes decode as either. The caller has to pick the reader from the message kind.
    int32_t TEAMINDEX = 0;
    std::array<ZGS_MYTEAM, 1> TEAMSLOTS{};
    std::array<ZGS_MYSPACESHIP, 1> SPACESHIP{};
    std::array<ZGS_MYSPACESHIPEQUIP, 3> SPACESHIPEQUIPS{};
    std::array<ZGS_MYOPERATOR, 4> OPERATORS{};
    std::array<ZGS_MYOPERATOREQUIP, 4> OPERATOREQUIPS{};
    std::array<ZGS_MYPART, 4> PARTS{};
    std::array<ZGS_MYSTRIKER, 3> STRIKERS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("TEAMINDEX", m.TEAMINDEX);
        v.Array("TEAMSLOTS", m.TEAMSLOTS);
        v.Array("SPACESHIP", m.SPACESHIP);
        // Shared with ZGS_GET_PVPUSERTEAM_U, so a change to the unit layout reaches both messages.
        PvpTeamUnits(v, m);
    }
};

struct ZGS_CHANGE_PVPTEAM1 {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    // An array of one rather than a vector: no count is sent and the request has a fixed 64 bytes.
    std::array<ZGS_MYTEAM, 1> TEAMSLOTS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.Array("TEAMSLOTS", m.TEAMSLOTS);
    }
};

// The saved team alone, 56 bytes, without a team number because the message concerns just the solo
// team.
struct ZGS_CHANGE_PVPTEAM1_SUCC_U {
    std::array<ZGS_MYTEAM, 1> TEAMSLOTS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("TEAMSLOTS", m.TEAMSLOTS);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_CHANGE_PVPTEAM1_FAIL_U)

// Team numbers, one byte each, then the teams; the first team starts unaligned right after them.
struct ZGS_CHANGE_PVPTEAM3 {
    // Bounds both directions: a larger count is cut to 3 when writing, but refused when reading.
    static constexpr int32_t kMaxTeams = 3;
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t TEAMCOUNT = 0;
    // Entry i names the team stored in TEAMSLOTS[i], so changing teams 1 and 3 sends {1, 3} and
    // two teams in that order.
    std::vector<uint8_t> TEAMINDEXES;
    std::vector<ZGS_MYTEAM> TEAMSLOTS;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        // One count governs two arrays, so it is handled on its own instead of through
        // CountedArray, which ties a count to a single array. Both arrays below must use n, not
        // TEAMCOUNT, which may still hold a value outside the limit.
        const int32_t n = v.Count(m.TEAMCOUNT, kMaxTeams);
        v.Array("TEAMINDEXES", m.TEAMINDEXES, n);
        // Starts at 12 + n, for example at 14 for two teams, so it must come after the numbers.
        v.Array("TEAMSLOTS", m.TEAMSLOTS, n);
    }
};

// The request's layout without the prefix: 4 + 57 bytes per team, at most 175.
struct ZGS_CHANGE_PVPTEAM3_SUCC_U {
    static constexpr int32_t kMaxTeams = 3;
    int32_t TEAMCOUNT = 0;
    std::vector<uint8_t> TEAMINDEXES;  // 1 to 3; an entry 0 is skipped
    std::vector<ZGS_MYTEAM> TEAMSLOTS;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // When reading, 4 or -1 makes the decode fail and leaves both vectors of a fresh record
        // empty, though TEAMCOUNT keeps the received value. A count of 0 is valid, and bytes left
        // over after the counted teams don't cause a failure.
        const int32_t n = v.Count(m.TEAMCOUNT, kMaxTeams);
        v.Array("TEAMINDEXES", m.TEAMINDEXES, n);
        v.Array("TEAMSLOTS", m.TEAMSLOTS, n);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_CHANGE_PVPTEAM3_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the encoded size in bytes, 12 for this one.
int64_t WRITE_ZGS_GET_PVPUSERTEAM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t queryvalue);
int64_t WRITE_ZGS_GET_PVPUSERTEAM_START_U(proto::Writer& stream, int32_t queryvalue);
int64_t WRITE_ZGS_GET_PVPUSERTEAM_U(proto::Writer& stream, int32_t userindex,
                                    const std::array<ZGS_MYTEAM, 1>& teamslots,
                                    const std::array<ZGS_MYSPACESHIP, 1>& spaceship,
                                    const std::array<ZGS_MYSPACESHIPEQUIP, 3>& spaceshipequips,
                                    const std::array<ZGS_MYOPERATOR, 4>& operators,
                                    const std::array<ZGS_MYOPERATOREQUIP, 4>& operatorequips,
                                    const std::array<ZGS_MYPART, 4>& parts,
                                    const std::array<ZGS_MYSTRIKER, 3>& strikers);
// Takes the team number where WRITE_ZGS_GET_PVPUSERTEAM_U takes the user index; the rest is
// identical.
int64_t WRITE_ZGS_GET_USERINFO_PVPTEAM_U(proto::Writer& stream, int32_t teamindex,
                                         const std::array<ZGS_MYTEAM, 1>& teamslots,
                                         const std::array<ZGS_MYSPACESHIP, 1>& spaceship,
                                         const std::array<ZGS_MYSPACESHIPEQUIP, 3>& spaceshipequips,
                                         const std::array<ZGS_MYOPERATOR, 4>& operators,
                                         const std::array<ZGS_MYOPERATOREQUIP, 4>& operatorequips,
                                         const std::array<ZGS_MYPART, 4>& parts,
                                         const std::array<ZGS_MYSTRIKER, 3>& strikers);
// Only the first team is written; an empty array writes an empty team.
int64_t WRITE_ZGS_CHANGE_PVPTEAM1(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  const std::vector<ZGS_MYTEAM>& teams);
int64_t WRITE_ZGS_CHANGE_PVPTEAM1_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYTEAM, 1>& teamslots);
// The count is capped at 3; missing numbers or teams are written as zeros.
int64_t WRITE_ZGS_CHANGE_PVPTEAM3(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t teamcount, const std::vector<uint8_t>& teamindexes,
                                  const std::vector<ZGS_MYTEAM>& teams);
// Same cap and zero filling as the request's writer.
int64_t WRITE_ZGS_CHANGE_PVPTEAM3_SUCC_U(proto::Writer& stream, int32_t teamcount,
                                         const std::vector<uint8_t>& teamindexes,
                                         const std::vector<ZGS_MYTEAM>& teams);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_PVPUSERTEAM(proto::Payload payload, ZGS_GET_PVPUSERTEAM& rec);
bool csREAD_ZGS_GET_PVPUSERTEAM_START_U(proto::Payload payload, ZGS_GET_PVPUSERTEAM_START_U& rec);
// Needs the full 820 bytes; one byte less returns false.
bool csREAD_ZGS_GET_PVPUSERTEAM_U(proto::Payload payload, ZGS_GET_PVPUSERTEAM_U& rec);
bool csREAD_ZGS_GET_USERINFO_PVPTEAM_U(proto::Payload payload, ZGS_GET_USERINFO_PVPTEAM_U& rec);
bool csREAD_ZGS_CHANGE_PVPTEAM1(proto::Payload payload, ZGS_CHANGE_PVPTEAM1& rec);
bool csREAD_ZGS_CHANGE_PVPTEAM1_SUCC_U(proto::Payload payload, ZGS_CHANGE_PVPTEAM1_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_PVPTEAM3(proto::Payload payload, ZGS_CHANGE_PVPTEAM3& rec);
// A payload that announces three teams but holds two returns false; it is not cut down to the
// teams present.
bool csREAD_ZGS_CHANGE_PVPTEAM3_SUCC_U(proto::Payload payload, ZGS_CHANGE_PVPTEAM3_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
