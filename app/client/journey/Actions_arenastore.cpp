// The arena store's purchase: an offer not sold out bought with arena coins.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// The first card on sale, pressed (its question opens).
bool PickStoreOffer(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    // The card list hangs under m_tfItemParent, so a store without that parent is treated like one
    // that never opened.
    if (!store || !store->m_tfItemParent) return a.Fail("the arena store does not open");
    std::vector<csArenastoreitem*> cards;
    store->m_tfItemParent->GetComponentsInChildren<csArenastoreitem>(cards, false);
    for (csArenastoreitem* card : cards) {
        // Skips on the tag's state in the hierarchy, so a tag whose parent is hidden does not mark
        // its card as sold out.
        if (card->m_objSoldout && card->m_objSoldout->activeInHierarchy()) continue;
        a.m_Kept["offer"] = std::to_string(card->m_Pvpstoreitem.UNIQINDEX);
        return a.Tap(card->gameObject());
    }
    // Reached also when the list holds no cards, since the loop then has nothing to tap.
    return a.Fail("every offer of the arena store is sold out");
}

// Each link from store to popup to object may be null, and any gap ends in the same failure as a
// question that is hidden or lacks an OK child.
bool BuyOffer(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    eng::GameObject* question =
        store && store->m_Questionpopup ? store->m_Questionpopup->gameObject() : nullptr;
    eng::GameObject* ok = question && question->activeInHierarchy() ? question->FindChild("OK") : nullptr;
    if (!ok) return a.Fail("the offer's question does not open");
    return a.Tap(ok);
}

// Reads the offer number that PickStoreOffer kept, then sets the coins drawn on the store against
// the server's item count. The store must therefore still be showing behind the goods popup.
std::string ShowsCoinsPaid(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    if (!store) {
        a.Fail("the arena store does not show after the purchase");
        return "no store";
    }
    std::string shown = "offer " + a.m_Kept["offer"] + " bought";
    if (!a.Shown<csItemrecvPopup>()) a.Fail("the purchase shows no goods received");
    const std::optional<int64_t> coins =
        store->m_strMyarenacoin ? Act::Figure(store->m_strMyarenacoin->text()) : std::nullopt;
    return shown + ", " + a.Same("arena coins", coins, a.Dev().ItemCount(arena::kArenacoin));
}

// The lambda opens the store, PickStoreOffer opens the question and BuyOffer answers it; swapping
// any two leaves the later one without its screen.
const journey::Actions kArenastore("arenastore", 30,
                                   {
                                       {"arena store purchase",
                                        "ZGS_BUY_PVPSTOREITEM",
                                        {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvpstore"); },
                                         PickStoreOffer, BuyOffer},
                                        ShowsCoinsPaid},
                                   });

}  // namespace
