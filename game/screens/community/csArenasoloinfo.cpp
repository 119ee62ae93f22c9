/*
 * Fills the two arena tabs of a player's info from points, rankings and team records. Both tabs
 * take the same path: the points pick a league row, its LEVEL and LEAGUE columns give the texts
 * and the icon name, and the teams become loadouts for the viewer. The arenainfo helpers turn a
 * missing table, row or column into an empty text, so a tab still fills without league data. A tab
 * that is not shown returns before it touches anything.
 */
#include "game/screens/community/csArenasoloinfo.h"

#include <charconv>
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/ui/csIcon.h"

namespace {

// Both lists are indexed by the LEAGUE column. Entry 0 is blank, so a league that ToInt could not
// read gives no name.
constexpr const char* kSeries[] = {"", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
constexpr const char* kTiers[] = {"",        "IRON", "BRONZE",     "SILVER",  "GOLD",    "PLATINUM",
                                  "DIAMOND", "ACE",  "CHALLENGER", "GENERAL", "EMPEROR", "CELESTIAL"};

// The whole text must be a number: "12" gives 12, while "12a", "" and " 12" give 0.
int32_t ToInt(const std::string& text) {
    int32_t v = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    return err == std::errc() && end == text.data() + text.size() ? v : 0;
}

}  // namespace

namespace arenainfo {

// The "#" pattern prints no digit for zero, hence the separate "0 PT"; 12500 gives "12,500 PT".
std::string PointsText(int32_t points) { return points < 1 ? "0 PT" : eng::Format("{0:#,###} PT", points); }

csRow LeagueRow(int32_t mode, int32_t points) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // The negative test must precede the cast to size_t, and the size test must precede the
    // indexing.
    if (data == nullptr || mode < 0 || static_cast<size_t>(mode) >= data->m_hashPvpCsvs.size() ||
        !data->m_hashPvpCsvs[static_cast<size_t>(mode)])
        return nullptr;
    try {
        return data->GetPvpLeagueLevel(mode, points);
    } catch (const std::exception& e) {
        eng::Debug::LogWarning("arena league table {}: {}", mode, e.what());
        return nullptr;
    }
}

std::string Column(const csRow& row, const char* name) {
    if (!row) return {};
    const auto it = row->find(name);
    return it != row->end() ? it->second : std::string();
}

std::string LeagueName(int32_t mode, const csRow& row) {
    const int32_t league = ToInt(Column(row, "LEAGUE"));
    // Mode 1 reads the solo series, any other mode the tiers: LEAGUE 4 is "D" in mode 1 and "GOLD"
    // in mode 2.
    if (mode == 1)
        return league >= 0 && league < static_cast<int32_t>(std::size(kSeries)) ? kSeries[league] : "";
    return league >= 0 && league < static_cast<int32_t>(std::size(kTiers)) ? kTiers[league] : "";
}

}  // namespace arenainfo

// ---- solo ----

void csArenasoloinfo::InitArenasoloinfo(bool show, int32_t points, const ZGS_GET_USERINFO_PVPTEAM_U* team) {
    if (!show) return;
    community::SetText(m_strSoloscore, arenainfo::PointsText(points));
    const csRow row = arenainfo::LeagueRow(1, points);
    const std::string level = arenainfo::Column(row, "LEVEL");
    community::SetText(m_strSoloLevel, level);
    const std::string series = arenainfo::LeagueName(1, row);
    community::SetText(m_strMylevel, "SERIES " + series + " - LEVEL " + level);
    csIcon::SetSprite(m_imgSolomark, "Images/UI/Arena/11serise-icon-" + series);
    std::vector<csTeamloadout> teams{team != nullptr ? Loadout(*team) : csTeamloadout()};
    m_Curteam.reset();
    // The copy is taken before teams is moved into the viewer below; after the move teams[0] may
    // no longer exist.
    m_Curteam = teams[0];
    if (csTeamsettingViewer* viewer = m_Teamsetting.get()) viewer->InitTeamsettingViewer(1, std::move(teams));
    m_bInited = true;
    StartPreview();
}

// ---- three on three ----

float csArenateaminfo::TopPercent(int32_t points) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_hashPvpCsvs[2]) return 0.f;
    const auto& rows = *data->m_hashPvpCsvs[2];
    // The row count serves as the key of the last row, which holds when the keys run from 1
    // without gaps; otherwise the estimate is 0.
    const auto last = rows.find(static_cast<int32_t>(rows.size()));
    if (last == rows.end()) return 0.f;
    // With a last LEAGUEPOINT of 1900 the base is 2000, so 500 points give (2000 - 500) / 2000 =
    // 75 percent, and 2000 points or more give 0.
    const float base = static_cast<float>(ToInt(arenainfo::Column(last->second, "LEAGUEPOINT")) + 100);
    float p = (base - static_cast<float>(points)) / base;
    if (p < 0.f) p = 0.f;
    return p * 100.f;
}

std::string csArenateaminfo::LeagueRankingText(int32_t ranking) {
    switch (ranking) {
        case 1:
            return "1 <size=25>st</size>";
        case 2:
            return "2 <size=25>nd</size>";
        case 3:
            return "3 <size=25>rd</size>";
        default:
            return std::to_string(ranking) + "<size=25>th</size>";
    }
}

void csArenateaminfo::InitArenateaminfo(bool show, int32_t wins, int32_t losses, int32_t points,
                                        const std::map<int32_t, ZGS_GET_USERINFO_PVPTEAM_U>& teams,
                                        int32_t totalranking, int32_t leagueranking) {
    if (!show) return;
    community::SetText(m_str3on3score, arenainfo::PointsText(points));
    const csRow row = arenainfo::LeagueRow(2, points);
    const std::string level = arenainfo::Column(row, "LEVEL");
    community::SetText(m_str3on3Level, level);
    const std::string tier = arenainfo::LeagueName(2, row);
    csIcon::SetSprite(m_img3on3mark, "Images/UI/Arena/33tier-icon-" + tier);
    community::SetText(m_strTiername, tier + " - LEVEL " + level);
    community::SetText(m_strWinlose, eng::Format(community::PopupText("csArena3on3view1-5"),
                                                 std::to_string(wins), std::to_string(losses)));
    const float p = TopPercent(points);
    // An estimate below 1, including the 0 of a missing table, takes a text of its own.
    community::SetText(
        m_strRate,
        eng::Format(community::PopupText(p < 1.f ? "csArena3on3view1-3" : "csArena3on3view1-4"), p));
    std::vector<csTeamloadout> loadouts;
    // Teams 1 to 3 are read in order and a missing one leaves an empty loadout, so the viewer gets
    // three entries and loadouts[0] exists.
    for (int32_t k = 1; k <= 3; ++k) {
        const auto it = teams.find(k);
        loadouts.push_back(it != teams.end() ? Loadout(it->second) : csTeamloadout());
    }
    m_Curteam.reset();
    m_Curteam = loadouts[0];
    if (csTeamsettingViewer* viewer = m_Teamsetting.get())
        viewer->InitTeamsettingViewer(3, std::move(loadouts));
    community::SetText(m_strTotalranking,
                       eng::Format(community::PopupText("csArenateaminfo1-1"), std::to_string(totalranking)));
    community::SetText(m_strLeagueranking, LeagueRankingText(leagueranking));
    m_bInited = true;
    StartPreview();
}
