// The lobby's side of the planet market and the gacha gate.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

void csMainLobby::ShowMarketplanet(eng::GameObject* opener, int32_t tab) {
    if (!m_Marketplanet) {
        const csNavigator* nav = csNavigator::CURRENT;
        eng::GameObject* root =
            nav != nullptr && nav->LobbyRoot() != nullptr ? nav->LobbyRoot() : gameObject();
        eng::GameObject* canvas = root->FindChild("Canvas");
        const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kMarketplanetTemplate);
        if (canvas == nullptr || tmpl == nullptr) return;
        eng::GameObject* market = eng::Instantiate(tmpl, canvas);
        market->SetActive(false);
        market->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        market->transform()->SetLocalScale({1.f, 1.f, 1.f});
        m_Marketplanet = market;
    }
    eng::GameObject* market = m_Marketplanet.get();
    if (auto* view = market->GetComponent<csUIView>()) {
        view->m_objHideBack = opener;
        // An opener that holds the market is not hidden: it would hide the market with it.
        view->m_bHideback = opener != nullptr && !market->transform()->IsChildOf(opener->transform());
    }
    market->SetActive(true);
    market->SendMessage("InitMarketplanet", tab);
}

bool csMainLobby::IsAdverpopupShown() const {
    const eng::GameObject* popup = m_Adverpopup.get();
    return popup != nullptr && popup->activeInHierarchy();
}
