// Teams: all saved teams at login and saving the fleet teams changed on the team screen.
// A team travels as ZGS_MYTEAM (56 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The teams arrive in the login batch only; the request exists for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYTEAMS)

// Two blocks of four teams, no count: the fleet teams 0..2 and an unused fourth, then the solo
// arena team and the 3-on-3 arena teams 0..2.
struct ZGS_GET_MYTEAMS_SUCC_U {
    std::array<ZGS_MYTEAM, 4> m_arrDatas{};
    std::array<ZGS_MYTEAM, 4> m_arrPvpteams{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("DATAS", m.m_arrDatas);
        v.Array("PVPTEAMS", m.m_arrPvpteams);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_MYTEAMS_FAIL_U)

// Byte k of m_iTeamindex is the team index of team k; the teams follow the index bytes directly,
// so the element block starts unaligned.
struct ZGS_CHANGE_MYTEAMS {
    static constexpr int32_t kMaxTeams = 4;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iCount = 0;
    std::vector<uint8_t> m_iTeamindex;
    std::vector<ZGS_MYTEAM> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        const int32_t n = v.Count(m.m_iCount, kMaxTeams);
        v.Array("TEAMINDEX", m.m_iTeamindex, n);
        v.Array("DATAS", m.m_arrDatas, n);
    }
};

struct ZGS_CHANGE_MYTEAMS_SUCC_U {
    static constexpr int32_t kMaxTeams = 4;
    int32_t m_iCount = 0;
    std::vector<uint8_t> m_iTeamindex;
    std::vector<ZGS_MYTEAM> m_arrDatas;  // as the server stored them
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        const int32_t n = v.Count(m.m_iCount, kMaxTeams);
        v.Array("TEAMINDEX", m.m_iTeamindex, n);
        v.Array("DATAS", m.m_arrDatas, n);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_MYTEAMS_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_MYTEAMS_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYTEAM, 4>& datas,
                                     const std::array<ZGS_MYTEAM, 4>& pvpteams);
// 12 + 57 bytes per team; a count of 0 or less writes the prefix and the count only.
int64_t WRITE_ZGS_CHANGE_MYTEAMS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t count, const std::vector<uint8_t>& teamindex,
                                 const std::vector<ZGS_MYTEAM>& datas);
int64_t WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(proto::Writer& stream, int32_t count,
                                        const std::vector<uint8_t>& teamindex,
                                        const std::vector<ZGS_MYTEAM>& datas,
                                        const ZgsQuestcounts& newquestcount);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_MYTEAMS_SUCC_U(proto::Payload payload, ZGS_GET_MYTEAMS_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_MYTEAMS(proto::Payload payload, ZGS_CHANGE_MYTEAMS& rec);
bool csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U(proto::Payload payload, ZGS_CHANGE_MYTEAMS_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
