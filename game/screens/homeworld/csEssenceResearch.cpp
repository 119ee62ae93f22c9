/*
 * Shows the player's gold and crystal beside a character, and leads on to the exchange or the
 * planet market. Opening the exchange creates its view over this one, then hands it an item index
 * worked out from the grade.
 */
#include "game/screens/homeworld/csEssenceResearch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csEssenceExchange.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"

void csEssenceResearch::InitEssenceResearch() {
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        if (m_strGold) m_strGold->SetText(homeworld::MoneyText(um->m_lGold));
        if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
    }
    if (m_Balloon) m_Balloon->SetActive(false);
    homeworld::DrawCharacter(m_objOperator.get(), "Spine/Char/npc_ESSENCERESEARCH_SkeletonData_SkeletonData");
}

// Grade 3 gives 300000 + 3 * 10000 = 330000. The exchange is set up only if the opened object
// exists and carries a csEssenceExchange component.
void csEssenceResearch::OnClickedOperatoricon(int32_t grade) {
    eng::GameObject* obj = homeworld::OpenOver(m_pfEssenceExchange, gameObject());
    if (auto* exchange = obj != nullptr ? obj->GetComponent<csEssenceExchange>() : nullptr)
        exchange->InitEssenceExchange(300000 + grade * 10000);
}

void csEssenceResearch::OnClickedMarketplanet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), 6);
}

void csEssenceResearch::OnClickedExit() {
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        if (eng::GameObject* mothership = hub->LobbyView(3)) mothership->SendMessage("RefreshMothership");
}
