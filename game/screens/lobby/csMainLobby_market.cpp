// The lobby's side of the planet market and the gacha gate.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

eng::GameObject* csMainLobby::MakeMarketplanet() {
    if (!m_Marketplanet) {
        const csNavigator* nav = csNavigator::CURRENT;
        eng::GameObject* root =
            nav != nullptr && nav->LobbyRoot() != nullptr ? nav->LobbyRoot() : gameObject();
        eng::GameObject* canvas = root->FindChild("Canvas");
        const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kMarketplanetTemplate);
        if (canvas == nullptr || tmpl == nullptr) return nullptr;
        eng::GameObject* market = eng::Instantiate(tmpl, canvas);
        market->SetActive(false);
        market->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        market->transform()->SetLocalScale({1.f, 1.f, 1.f});
        m_Marketplanet = market;
    }
    return m_Marketplanet.get();
}

eng::GameObject* csMainLobby::Buypopup() {
    // Kept once found: while lent out it is not under the market.
    if (!m_objBuypopup)
        if (eng::GameObject* market = MakeMarketplanet())
            if (auto* popup =
                    dynamic_cast<eng::Component*>(market->GetComponentInChildren<csBuypopupLink>(true)))
                m_objBuypopup = popup->gameObject();
    return m_objBuypopup.get();
}

void csMainLobby::ShowMarketplanet(eng::GameObject* opener, int32_t tab) {
    eng::GameObject* market = MakeMarketplanet();
    if (market == nullptr) return;
    // A buy popup lent to another screen comes home, last in the market as it was made.
    if (eng::GameObject* popup = Buypopup(); popup && !popup->transform()->IsChildOf(market->transform()))
        popup->transform()->SetParent(market->transform(), false);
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

void csMainLobby::ShowMarketplanetBuypopup(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state,
                                           int32_t markettype, int32_t userdata) {
    const int32_t marketindex = state.m_iUniqindex;
    ++m_iBuypopupopened;
    m_iLastBuypopupindex = marketindex;
    const csRow* row = nullptr;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr && markettype >= 0 &&
        static_cast<size_t>(markettype) < db->m_hashMarketplanetcsvs.size())
        if (const auto& table = db->m_hashMarketplanetcsvs[static_cast<size_t>(markettype)])
            if (const auto it = table->find(marketindex); it != table->end()) row = &it->second;
    eng::GameObject* popup = row != nullptr ? Buypopup() : nullptr;
    auto* link = popup != nullptr ? popup->GetComponent<csBuypopupLink>() : nullptr;
    if (link == nullptr) return;
    // The popup lives in the market; while the market is closed it is lent to the live canvas, over
    // the screen that asks.
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (!m_Marketplanet->activeInHierarchy() && canvas != nullptr)
        popup->transform()->SetParent(canvas->transform(), false);
    popup->transform()->SetAsLastSibling();
    link->OpenQuestion(opener, state, *row, markettype, userdata);
}

void csMainLobby::HideMarketplanetBuypopup() {
    ++m_iBuypopupHides;
    if (eng::GameObject* popup = m_Marketplanet ? Buypopup() : nullptr) popup->SetActive(false);
}
