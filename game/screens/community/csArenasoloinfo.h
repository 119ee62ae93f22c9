#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"
#include "game/screens/community/csTeamsettingViewer.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
struct ZGS_GET_USERINFO_PVPTEAM_U;

// What both arena tabs read of the league tables.
namespace arenainfo {
// "0 PT" below 1, else "{0:#,###} PT".
std::string PointsText(int32_t points);
// The league row of the mode for the points; none without the table or with a broken one.
csRow LeagueRow(int32_t mode, int32_t points);
std::string Column(const csRow& row, const char* name);
// LEAGUE's name in the mode's list (solo series, three-on-three tiers); empty when out of range.
std::string LeagueName(int32_t mode, const csRow& row);
}  // namespace arenainfo

// The solo arena tab: points, series and level, the solo team.
class csArenasoloinfo : public csTeamviewTab {
public:
    eng::Ref<eng::Text> m_strSoloLevel;
    eng::Ref<eng::Text> m_strSoloscore;
    eng::Ref<eng::Text> m_strMylevel;
    eng::Ref<eng::Image> m_imgSolomark;

    void InitArenasoloinfo(bool show, int32_t points, const ZGS_GET_USERINFO_PVPTEAM_U* team);
};

// The three-on-three tab: points, tier and level, wins and losses, a top-percent estimate,
// rankings and the three teams.
class csArenateaminfo : public csTeamviewTab {
public:
    eng::Ref<eng::Text> m_str3on3Level;
    eng::Ref<eng::Text> m_str3on3score;
    eng::Ref<eng::Text> m_strTiername;
    eng::Ref<eng::Text> m_strWinlose;
    eng::Ref<eng::Text> m_strRate;
    eng::Ref<eng::Text> m_strTotalranking;
    eng::Ref<eng::Text> m_strLeagueranking;
    eng::Ref<eng::Image> m_img3on3mark;

    void InitArenateaminfo(bool show, int32_t wins, int32_t losses, int32_t points,
                           const std::map<int32_t, ZGS_GET_USERINFO_PVPTEAM_U>& teams, int32_t totalranking,
                           int32_t leagueranking);

    // The share of players estimated above the points, in percent (0 and up).
    static float TopPercent(int32_t points);
    // The ranking with its ordinal suffix.
    static std::string LeagueRankingText(int32_t ranking);
};
