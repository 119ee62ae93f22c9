// The planet market's actions.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"

namespace {

using journey::Act;

std::optional<int64_t> Crystal(csMarketplanet& market) {
    return market.m_strCrystal ? Act::Figure(market.m_strCrystal->text()) : std::nullopt;
}

// An offer paid in crystal that is not sold out: its card pressed.
bool PickCrystalOffer(Act& a) {
    auto* market = a.Shown<csMarketplanet>();
    if (!market || !market->m_tfItemlist) return a.Fail("the market does not open");
    const auto pick = [&](const csRow& row, eng::GameObject* soldout, int32_t offer,
                          eng::GameObject* button) {
        if (!button || !button->activeInHierarchy() || (soldout && soldout->activeInHierarchy()) ||
            market::Col(row, "ISCRYSTAL") != "1")
            return false;
        a.m_Kept["offer"] = std::to_string(offer);
        a.m_Kept["price"] = market::Col(row, "PRICE");
        return true;
    };
    std::vector<csMarketplanetitemBig*> bigs;
    market->m_tfItemlist->GetComponentsInChildren<csMarketplanetitemBig>(bigs, false);
    for (csMarketplanetitemBig* card : bigs) {
        eng::GameObject* button = card->gameObject()->FindChild("Button");
        if (pick(card->m_dicItemrow, card->m_objSoldout.get(), card->UNIQINDEX(), button))
            return a.Tap(button);
    }
    std::vector<csMarketplanetitemSmall*> smalls;
    market->m_tfItemlist->GetComponentsInChildren<csMarketplanetitemSmall>(smalls, false);
    for (csMarketplanetitemSmall* card : smalls)
        for (std::size_t k = 0; k < card->m_objItems.size(); ++k) {
            eng::GameObject* slot = card->m_objItems[k].get();
            eng::GameObject* button = slot ? slot->FindChild("Button") : nullptr;
            if (pick(card->m_dicItemrows[k], card->m_objSoldout[k].get(),
                     card->m_Mymarketplanetitems[k].m_iUniqindex, button))
                return a.Tap(button);
        }
    return a.Fail("no offer for crystal on sale");
}

bool Buy(Act& a) {
    auto* popup = a.Shown<csMarketplanetBuypopup>();
    if (!popup) return a.Fail("the offer's buy popup does not open");
    return a.Tap(popup->m_btnOK.get());
}

std::string ShowsCrystalPaid(Act& a) {
    auto* market = a.Shown<csMarketplanet>();
    if (!market) {
        a.Fail("the market does not show after the purchase");
        return "no market";
    }
    const std::string offer = a.m_Kept["offer"];
    std::string shown =
        "offer " + offer + " bought, " + a.Same("crystal", Crystal(*market), a.Dev().Number("CRYSTAL"));
    const auto before = a.DevBefore().Number("CRYSTAL"), after = a.Dev().Number("CRYSTAL");
    if (a.DevRead() && before && after && !a.m_Kept["price"].empty() &&
        *before - *after != std::stoll(a.m_Kept["price"]))
        a.Fail("the purchase took " + std::to_string(*before - *after) + " crystal for a price of " +
               a.m_Kept["price"]);
    return shown;
}

const journey::Actions kMarket("market", 20,
                               {
                                   {"market purchase",
                                    "ZGS_BUY_MYMARKETPLANET_ITEM",
                                    {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMarketplanet"); },
                                     PickCrystalOffer, Buy},
                                    ShowsCrystalPaid,
                                    {"ZGS_CHECK_MYMARKETPLANET_ITEM"}},
                               });

}  // namespace
