#include "game/screens/worldmap/csMissionitem2.h"

#include "engine/core/GameObject.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMissionbriefing.h"

void csMissionitem2::InitMissionitem(int32_t missionindex, int32_t chapterindex) {
    m_iMissionindex = missionindex;
    m_iChapterindex = chapterindex;
}

void csMissionitem2::OnClickedMission() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    // The lobby makes its briefing again when the last one was closed (its exit destroys it).
    eng::GameObject* briefing = hub ? hub->MakeStartMissioninfo() : nullptr;
    if (briefing == nullptr) return;
    briefing->SetActive(true);
    if (auto* view = briefing->GetComponent<csMissionbriefing>())
        view->InitMissioninfo_Nonetwork(m_iMissionindex, m_iChapterindex, nullptr);
}
