#pragma once
// The arena entry of the lobby: the standing in both arenas side by side, each arena's tickets
// with the time to the next one, and the two arena lobbies as child screens.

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
class Text;
}  // namespace eng
class csArenasoloview;
class csArena3on3view;

class csArenaselectview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Arenaselectview";

    eng::Ref<eng::Text> m_strSoloscore, m_str3on3score, m_strSoloLevel, m_str3on3Level;
    eng::Ref<eng::Image> m_imgSolomark, m_img3on3mark;
    eng::Ref<eng::Text> m_strSoloticketcount, m_str3on3ticketcount, m_strSolotickettime, m_str3on3tickettime;
    eng::Ref<eng::GameObject> m_obj3on3lock;
    eng::Ref<eng::Text> m_str3on3lock;
    eng::Ref<csArenasoloview> m_Arenasoloview;
    eng::Ref<csArena3on3view> m_Arena3on3view;
    int32_t m_iSoloTicketseconds = 0;
    int32_t m_iTicketseconds = 0;
    bool m_bRefreshable = false;

    void Start() override;
    void OnShow() override;
    void OnHide() override;

    void InitArenaselectview();
    void OnClickedSolobattle();
    void OnClicked3on3battle();
    void OnClickedExit() override;
    eng::Task CoGetPvpinfos();
    void ShowPvpinfos(const ZGS_GET_PVPINFOS_SUCC_U& rec);
    void ProcessGetPvpinfos(const csOutcome<ZGS_GET_PVPINFOS_SUCC_U>& outcome);

private:
    void WriteTickets();
    void WritePoints();
    eng::Task CoRemaintime();
};
