#pragma once
// The solo arena lobby: the player's solo standing, tickets, season time and streak bonus, and
// the four listed opponents; a row opens the opponent's details with the start button.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csPvpenemyinfoview;
struct ZGS_RESET_PVPENEMYIES_SUCC_U;

class csArenasoloview : public csUIView {
public:
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pvpenemyitem";

    eng::Ref<eng::Text> m_strSolotickettime, m_strSoloticketcount;
    eng::Ref<eng::Image> m_imgSolomark;
    eng::Ref<eng::Text> m_strSoloLevel, m_strSoloscore, m_strMyname, m_strMylevel;
    eng::Ref<eng::Text> m_strRemainday, m_strRemaintime, m_strMyarenacoin;
    eng::Ref<eng::GameObject> m_tfEnemylist;
    eng::ObjectTemplate* m_pfPvpenemyitem = nullptr;
    eng::Ref<eng::GameObject> m_objListRefreshback, m_objRefreshback;
    eng::Ref<eng::Text> m_strWincount;
    eng::Ref<eng::GameObject> m_tfEffectlist;
    eng::Ref<eng::GameObject> m_btnRefresh;
    eng::Ref<eng::Text> m_strResetcount;
    // The store, the league table and the team editor are shown as they are.
    eng::Ref<eng::GameObject> m_Arenastore, m_ArenasoloLeagueview, m_Pvpsolosetting;
    eng::Ref<csPvpenemyinfoview> m_Pvpenemyinfoview;

    int32_t m_iSoloTicketseconds = 0;
    int64_t m_lRemainseconds = 0;

    void OnShow() override;
    void OnHide() override;

    void SelectEnemyitem(const PvpEnemyBlock& enemy);
    void OnClickedRefreshlist();
    void OnClickedTeamsetting();
    void OnClickedShop();
    void OnClickedLeagueinfo();
    void RefreshEnemylist();
    eng::Task CoResetPvpenemyies();
    void ProcessResetPvpenemyies(const csOutcome<ZGS_RESET_PVPENEMYIES_SUCC_U>& outcome);

    // The team refusal text of the solo team, or none when it may fight.
    static const char* TeamRefusal();
    // The arena coins a win brings in the player's own series.
    static int32_t Wincoin();

private:
    void WriteTickets();
    void WriteSeason();
    eng::Task CoRemaintime();
};
