/*
 * Tells which kind of unit icon was tapped by probing for its component, then opens the matching
 * detail with the record stored on that icon. Ship, operator and parts need the current lobby hub,
 * a striker the current fleet navigator; without it the tap does nothing.
 */
#include "game/ui/csTeamicondetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"

void OpenTeamiconDetail(eng::GameObject* icon, eng::GameObject* opener) {
    if (icon == nullptr) return;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    csFleetNavigator* fleet = csFleetNavigator::CURRENT;
    // The first component found decides: an empty ship slot ends here and does not go on to the
    // other kinds.
    if (const auto* ship = icon->GetComponent<csSpaceshipicon>()) {
        if (ship->m_Myspaceshipdata.m_iUniqindex >= 1 && hub != nullptr)
            hub->ShowBattleshipinfo(opener, ship->m_Myspaceshipdata, false, nullptr);
    } else if (const auto* op = icon->GetComponent<csOperatoricon>()) {
        if (op->m_Myoperatordata.m_iUniqindex < 1 || hub == nullptr) return;
        eng::GameObject* screen = hub->ShowOperatorSetting(opener);
        // The screen has to be opened first, because the navigator fills the object the hub
        // returned.
        if (screen != nullptr && fleet != nullptr)
            fleet->InitOperatorSetting(screen, op->m_Myoperatordata, 0, nullptr);
    } else if (const auto* parts = icon->GetComponent<csPartsicon>()) {
        if (parts->m_Mypartsdata.m_iUniqindex >= 1 && hub != nullptr)
            hub->ShowPartsView(opener, parts->m_Mypartsdata, false, nullptr, 0, std::string());
    } else if (const auto* striker = icon->GetComponent<csStrikericon>()) {
        if (striker->m_Mystrikerdata.m_iUniqindex >= 1 && fleet != nullptr)
            fleet->ShowStrikerSetting(opener, striker->m_Mystrikerdata);
    }
}
