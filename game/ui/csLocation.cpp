/*
 * Turns a tap on a location link into a call on the current lobby hub. InitLocationitem arms the
 * link, OnClickedLocation lets one tap through at a time, and CoLocation resumes a frame later to
 * pick the destination by m_iType. The hub is looked up only after that wait.
 */
#include "game/ui/csLocation.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csWorldmapView.h"

namespace {

constexpr int32_t kWorldmapWindow = 0;
constexpr int32_t kHomeworldWindow = 3;

// Selects the tab first, so the window is switched even when no map component is found; callers
// then skip their call.
csWorldmapView* Worldmap(csLobbyHub& hub) {
    hub.OnClickedBottommenu(kWorldmapWindow);
    eng::GameObject* window = hub.LobbyView(kWorldmapWindow);
    return window != nullptr ? window->GetComponent<csWorldmapView>() : nullptr;
}

}  // namespace

void csLocation::InitLocationitem(int32_t target, int32_t type, eng::Component* popup) {
    m_iTarget = target;
    m_iType = type;
    m_bLinked = true;
    m_objPopup = popup != nullptr ? popup->gameObject() : nullptr;
}

void csLocation::OnClickedLocation() {
    if (!m_bLinked || m_bGoing) return;
    m_bGoing = true;
    StartCoroutine(CoLocation(), "CoLocation");
}

eng::Task csLocation::CoLocation() {
    co_await eng::NextFrame();
    // Cleared before the lobby check, so a tap that finds no lobby leaves the link usable.
    m_bGoing = false;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub == nullptr) co_return;
    if (eng::GameObject* lobby = hub->HubObject()) lobby->SetActive(true);
    switch (m_iType) {
        case kMission:
            hub->ShowStartMissioninfo(m_iTarget);
            break;
        case kExplore:
            if (csWorldmapView* map = Worldmap(*hub)) map->ShowExploration(m_iTarget);
            break;
        case kMoiwar:
            if (csWorldmapView* map = Worldmap(*hub)) map->OnClickedMoiwar();
            break;
        case kHomeworld: {
            // The map shown so far reloads when it comes back; the new one takes the reservation.
            if (eng::GameObject* old = hub->MosungView()) old->SendMessage("SetRELOADMAP", true);
            hub->ShowMosungView();
            // MosungView is asked again because ShowMosungView may have put another map in place
            // of `old`.
            if (eng::GameObject* map = hub->MosungView()) map->SendMessage("ReserveBatch", m_iTarget);
            break;
        }
        case kGachya:
            hub->OnClickedBottommenu(kHomeworldWindow);
            if (eng::GameObject* window = hub->LobbyView(kHomeworldWindow))
                window->SendMessage("OnClickedGachya");
            break;
        default:
            eng::Debug::LogWarning("location: unknown link type {}", m_iType);
            break;
    }
    // Comes last because the link itself can sit inside the popup.
    if (eng::GameObject* popup = m_objPopup.get()) eng::Destroy(popup);
}
