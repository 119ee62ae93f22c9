// The lobby's side of the home world: its seven windows and bottom menu, the mothership hub in
// window 3 driven by name, and the lobby's own extra-store button.
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csUIView.h"

eng::GameObject* csMainLobby::LobbyView(int32_t n) const {
    if (n < 0 || n >= kLobbyviews) return nullptr;
    return m_uiLobbyviews[static_cast<size_t>(n)].get();
}

void csMainLobby::ShowBottommenu(int32_t tab) {
    for (int32_t i = 0; i < kLobbyviews; ++i)
        if (eng::GameObject* window = m_uiLobbyviews[static_cast<size_t>(i)].get(); window && i != tab)
            window->SetActive(false);
    for (size_t i = 0; i < m_btnBottommenus.size(); ++i)
        if (eng::GameObject* button = m_btnBottommenus[i].get())
            if (eng::GameObject* on = button->FindChild("On")) on->SetActive(static_cast<int32_t>(i) == tab);
    if (eng::GameObject* window = LobbyView(tab)) window->SetActive(true);
    if (eng::GameObject* chat = m_uiChatView.get()) chat->SetActive(false);
}

void csMainLobby::ShowLobby() {
    gameObject()->SetActive(true);
    if (eng::GameObject* content = m_objLobby.get()) content->SetActive(true);
    if (!m_btnBottommenus.empty())
        if (eng::GameObject* tab = m_btnBottommenus.front().get())
            if (eng::GameObject* menu = tab->parent()) menu->SetActive(true);
    // The bottom menu stays hidden while "ISVIEWUI" is off.
    ApplyLobbyview();
}

void csMainLobby::SendToMothership(const char* operation) {
    // A direct call, as the lobby's own buttons make it while the hub's window is hidden: a message
    // to an inactive object would be dropped.
    eng::GameObject* mothership = LobbyView(3);
    if (mothership == nullptr) return;
    eng::Ref<eng::GameObject> guard(mothership);
    for (int i = 0; guard && i < mothership->componentCount(); ++i) {
        eng::Component* c = mothership->GetComponentAt(i);
        if (const eng::detail::MessageEntry* e = eng::detail::FindMessage(c->eng_messages(), operation))
            e->invoke(c, {});
    }
}

void csMainLobby::OnClickedExtrastore() {
    eng::GameObject* store =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(kExtrastoreTemplate));
    if (store == nullptr) return;
    store->SetActive(false);
    if (auto* view = store->GetComponent<csUIView>()) {
        view->m_objHideBack = gameObject();
        view->m_bHideback = !store->transform()->IsChildOf(transform());
    }
    store->SetActive(true);
    store->SendMessage("OpenExtrastore");
}
