/*
 * Turns presses on the hub's buttons into screens opened over the lobby. The gated handlers fetch
 * the service settings, compare the button's open level with the player's progress, and return
 * silently when either stands in the way. Gates, library and arena store then go through the
 * navigator, while the research room, extra store and essence research are made here from
 * templates and initialised right after. The lobby object is looked up afresh at each press, so no
 * pointer to it is kept between presses.
 */
#include "game/screens/homeworld/csMothership.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"

namespace {

// Null when the data store or its service table is absent; the handlers treat that like a locked
// button.
const jsServiceArray* Services() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? db->m_Services.get() : nullptr;
}

}  // namespace

// The open level itself counts as reached: with openlevel 10, mission 9 refuses and mission 10
// opens. Without a user manager even level 0 is refused.
bool csMothership::IsOpen(int32_t openlevel) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr && um->NORMALLASTMISSION() >= openlevel;
}

eng::GameObject* csMothership::Lobby() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    return hub != nullptr ? hub->HubObject() : nullptr;
}

void csMothership::OnClickedGachya() {
    const jsServiceArray* s = Services();
    csNavigator* nav = csNavigator::CURRENT;
    if (s == nullptr || nav == nullptr || !IsOpen(s->GACHYAOPENLEVEL)) return;
    m_Gachyagate = nav->ShowGachyagate(Lobby());
    // The hub is handed whatever the navigator returned, null included, so both hold the same gate
    // after each accepted press.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetGachyagate(m_Gachyagate.get());
}

void csMothership::OnClickedPickupgate() {
    const jsServiceArray* s = Services();
    csNavigator* nav = csNavigator::CURRENT;
    // Shares the gacha's open level; there is no separate setting for this gate.
    if (s == nullptr || nav == nullptr || !IsOpen(s->GACHYAOPENLEVEL)) return;
    nav->ShowPickupgate(Lobby());
}

void csMothership::OnClickedResearch() {
    const jsServiceArray* s = Services();
    if (s == nullptr || !IsOpen(s->STUDYOPENLEVEL)) return;
    eng::GameObject* obj = homeworld::OpenOver(m_pfResearchroom, Lobby());
    // Initialising is skipped when no object was made or it lacks the component.
    if (auto* room = obj != nullptr ? obj->GetComponent<csResearchroom>() : nullptr) room->InitResearchroom();
}

void csMothership::OnClickedExtrastore() {
    const jsServiceArray* s = Services();
    if (s == nullptr || !IsOpen(s->EXTRASTOREOPENLEVEL)) return;
    eng::GameObject* obj = homeworld::OpenOver(m_pfExtrastore, Lobby());
    if (auto* store = obj != nullptr ? obj->GetComponent<csExtrastore>() : nullptr) store->InitExtrastore();
}

void csMothership::OnClickedLibrary() {
    const jsServiceArray* s = Services();
    csNavigator* nav = csNavigator::CURRENT;
    if (s == nullptr || nav == nullptr || !IsOpen(s->LIBRARYOPENLEVEL)) return;
    nav->ShowLibraryLogView(Lobby());
}

void csMothership::OnClickedRelation() {
    const jsServiceArray* s = Services();
    csNavigator* nav = csNavigator::CURRENT;
    if (s == nullptr || nav == nullptr || !IsOpen(s->RELATIONOPENLEVEL)) return;
    nav->ShowLibrarySelectView(Lobby());
}

void csMothership::OnClickedEssence() {
    // Stored before the screen is made, so the visit counts even if opening yields nothing. The
    // value is the date as digits, such as 20260310.
    eng::PlayerPrefs::SetInt("ESSENCELASTDAY", homeworld::TodayDigits());
    eng::GameObject* obj = homeworld::OpenOver(m_pfEsseceResearch, Lobby());
    if (auto* view = obj != nullptr ? obj->GetComponent<csEssenceResearch>() : nullptr)
        view->InitEssenceResearch();
}

void csMothership::OnClickedPvpstore() {
    const jsServiceArray* s = Services();
    csNavigator* nav = csNavigator::CURRENT;
    if (s == nullptr || nav == nullptr || !IsOpen(s->PVPSTOREOPENLEVEL)) return;
    nav->ShowArenastore(Lobby());
}

void csMothership::OnClickedFleetenergy() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowFleetenergyView(hub->HubObject());
}

void csMothership::FixedUpdate() {
    // With no lobby object at all the base update still runs; only a lobby that exists and is
    // inactive holds it back.
    if (const eng::GameObject* lobby = Lobby(); lobby != nullptr && !lobby->activeSelf()) return;
    csUIView::FixedUpdate();
}

void csMothership::OnClickedExit() {
    gameObject()->SetActive(false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->OnClickedBottommenu(7);
}
