// The lobby's side of the home-world map: the map screen it opens over itself and the notice
// box the map hides. The lobby knows the map screen by its template and by the names of its
// operations only.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csUIView.h"

void csMainLobby::ShowMosungView() {
    ++m_iMosungopened;
    ShowBottommenu(7);
    if (eng::GameObject* old = m_MosungView.get()) eng::Destroy(old);
    eng::GameObject* map =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(kMosungviewTemplate));
    if (map == nullptr) return;
    map->SetActive(false);
    if (auto* view = map->GetComponent<csUIView>()) {
        view->m_objHideBack = gameObject();
        view->m_bHideback = !map->transform()->IsChildOf(transform());
    }
    m_MosungView = map;
    map->SetActive(true);
    if (eng::GameObject* chat = m_uiChatView.get()) chat->SetActive(false);
}

void csMainLobby::RefreshMosungbox() {
    if (eng::GameObject* box = m_Mosungbox.get()) box->SetActive(false);
}

void csMainLobby::SetMosungReload() {
    if (eng::GameObject* map = m_MosungView.get()) map->SendMessage("SetRELOADMAP", true);
}
