#pragma once
// The three-on-three arena lobby: tickets, season, league, the estimated standing, the three
// teams and both rankings; its start spends a ticket (or crystals) and hands the matched opponent
// to the three-on-three battle.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsRanking.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csRankitem;
struct ZGS_PVP3ON3_START_SUCC_U;

class csArena3on3view : public csUIView {
public:
    static constexpr const char* kRankTemplatePath = "Prefabs/UI/Rankitem";
    static constexpr const char* kGradeupPath = "Prefabs/UI/Pvpgradeupview";
    static constexpr const char* kGradedownPath = "Prefabs/UI/Pvpgradedownview";

    eng::Ref<eng::Text> m_str3on3tickettime, m_str3on3ticketcount, m_strRemainday, m_strRemaintime;
    eng::Ref<eng::Text> m_strMyname, m_str3on3score, m_strMyarenacoin;
    eng::Ref<eng::Text> m_str3on3Level, m_str3on3Leaguename, m_strRankleaguename, m_strTiername;
    eng::Ref<eng::Image> m_img3on3mark, m_imgMinimark;
    eng::Ref<eng::Text> m_strDownleaguealim, m_strRanking1, m_strRanking2, m_strCurranking, m_strWinlose;
    eng::Ref<eng::GameObject> m_tfEffectlist;
    eng::Ref<eng::Text> m_strFinishCrystal, m_strFinishPvpcoin, m_strCrystalstart;
    std::array<eng::Ref<eng::GameObject>, 2> m_Starttagname;
    std::array<eng::Ref<eng::GameObject>, 3> m_Miniteamsetting;  // the three team panels
    eng::Ref<eng::GameObject> m_btnCurrank, m_btnTotalrank;
    eng::ObjectTemplate* m_pfRankitem = nullptr;
    eng::Ref<eng::GameObject> m_tfRankparent, m_objMyRank;
    // The store, league information, team editor and ranking rewards are shown as they are.
    eng::Ref<eng::GameObject> m_Arenastore, m_Arena3on3Leagueview, m_Arena3on3Teamsetting,
        m_Arena3on3RankingrewardView;

    int32_t m_iTicketseconds = 0;
    int64_t m_lRemainseconds = 0;
    ZGS_GET_PVPRANKING_SUCC_U m_Ranking;
    int32_t m_iMytotalrank = 0;
    bool m_bRankingready = false;

    void Start() override;
    void OnShow() override;
    void OnHide() override;

    void OnClickedStartgame();
    void OnClickedTeamsetting();
    void OnClickedShop();
    void OnClickedLeagueinfo();
    void OnClickedRankrewardinfo();
    void OnClickedCuranking();
    void OnClickedTotalranking();
    void StartWithCrystal();
    void OnCrystalCancel() {}
    eng::Task CoGetPvpranking(int32_t league);
    void ShowPvpranking(const ZGS_GET_PVPRANKING_SUCC_U& rec);
    void ProcessGetPvpranking(const csOutcome<ZGS_GET_PVPRANKING_SUCC_U>& outcome);

    // The estimated top percentage for the points against the table's top row.
    static float TopPercent(int32_t points);

private:
    void WriteSeason();
    void DrawRanking(bool current);
    eng::Task CoPvp3on3Start(bool crystal);
    void ProcessPvp3on3Start(const csOutcome<ZGS_PVP3ON3_START_SUCC_U>& outcome);
    eng::Task CoRemaintime();
};
