/*
 * Labels a mission item on the world map and, on a tap, opens the lobby's briefing with the
 * mission and chapter stored by InitMissionitem.
 */
#include "game/screens/worldmap/csMissionitem2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMissionbriefing.h"

void csMissionitem2::InitMissionitem(int32_t missionindex, int32_t chapterindex) {
    m_iMissionindex = missionindex;
    m_iChapterindex = chapterindex;
    // Without art the item says which mission it is: the mission's name, else its number.
    eng::GameObject* label = gameObject()->FindChild("Name");
    eng::Text* name = label ? label->GetComponent<eng::Text>() : nullptr;
    // The label is optional: the indexes are already stored, so an item without a "Name" text
    // still opens its mission.
    if (name == nullptr) return;
    const std::string text = MissionName(missionindex);
    name->SetText(text.empty() ? std::to_string(missionindex) : text);
}

std::string csMissionitem2::MissionName(int32_t missionindex) {
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
        const auto it = db->m_hashMissionCsvs.find(missionindex);
        // An unknown mission, an empty row list, a null first row and an empty NAME all end in the
        // empty string, which InitMissionitem turns into the number.
        if (it != db->m_hashMissionCsvs.end() && !it->second.empty() && it->second.front()) {
            const csTablerow& row = *it->second.front();
            if (const auto cell = row.find("NAME"); cell != row.end() && !cell->second.empty())
                return cell->second;
        }
    }
    return {};
}

void csMissionitem2::OnClickedMission() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    // The lobby makes its briefing again when the last one was closed (its exit destroys it).
    eng::GameObject* briefing = hub ? hub->MakeStartMissioninfo() : nullptr;
    // Without a lobby, or when it makes no briefing, the tap does nothing.
    if (briefing == nullptr) return;
    briefing->SetActive(true);
    if (auto* view = briefing->GetComponent<csMissionbriefing>())
        view->InitMissioninfo_Nonetwork(m_iMissionindex, m_iChapterindex, nullptr);
}
