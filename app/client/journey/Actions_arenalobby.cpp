// The arena screens' own actions: an arena store offer bought with arena coins, the solo
// arena's opponents refreshed.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// The first card on sale, pressed (its question opens).
bool PickStoreOffer(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    if (!store || !store->m_tfItemParent) return a.Fail("the arena store does not open");
    std::vector<csArenastoreitem*> cards;
    store->m_tfItemParent->GetComponentsInChildren<csArenastoreitem>(cards, false);
    for (csArenastoreitem* card : cards) {
        // A card with no sold-out tag at all counts as on sale; only a tag that is present and
        // active rules a card out, so the first card in list order that passes is taken.
        if (card->m_objSoldout && card->m_objSoldout->activeInHierarchy()) continue;
        // Kept before the tap, because ShowsCoinsPaid runs after the purchase and has no card left
        // to read the offer's number from.
        a.m_Kept["offer"] = std::to_string(card->m_Pvpstoreitem.UNIQINDEX);
        return a.Tap(card->gameObject());
    }
    return a.Fail("every offer of the arena store is sold out");
}

// Presses OK in the question that PickStoreOffer's tap brings up. The popup must be active as well
// as present, since its object can exist while hidden and its OK button would then be found too
// early.
bool BuyOffer(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    eng::GameObject* question =
        store && store->m_Questionpopup ? store->m_Questionpopup->gameObject() : nullptr;
    eng::GameObject* ok = question && question->activeInHierarchy() ? question->FindChild("OK") : nullptr;
    if (!ok) return a.Fail("the offer's question does not open");
    return a.Tap(ok);
}

// A failure noted here does not end the check, except when the store itself is gone: a missing
// goods popup and a wrong coin figure can both come out of one run.
std::string ShowsCoinsPaid(Act& a) {
    auto* store = a.Shown<csArenastoreview>();
    if (!store) {
        a.Fail("the arena store does not show after the purchase");
        return "no store";
    }
    std::string shown = "offer " + a.m_Kept["offer"] + " bought";
    if (!a.Shown<csItemrecvPopup>()) a.Fail("the purchase shows no goods received");
    // Without the label there is no figure to compare, so an empty optional goes to Same instead
    // of a null label being read.
    const std::optional<int64_t> coins =
        store->m_strMyarenacoin ? Act::Figure(store->m_strMyarenacoin->text()) : std::nullopt;
    return shown + ", " + a.Same("arena coins", coins, a.Dev().ItemCount(arena::kArenacoin));
}

// The solo arena's lobby, through the arena selection unless it shows already.
bool OpenSolo(Act& a) { return a.Shown<csArenasoloview>() ? true : a.Tap("Solobattle"); }

// Relies on OpenSolo having run just before it, as the refresh button belongs to the solo view and
// not to the arena selection.
bool Refresh(Act& a) {
    auto* solo = a.Shown<csArenasoloview>();
    if (!solo || !solo->m_btnRefresh) return a.Fail("the solo arena does not open");
    return a.Tap(solo->m_btnRefresh.get());
}

// Compares the count drawn on the solo view with the server's RESETCOUNT, so it needs that view
// still showing after Refresh.
std::string ShowsRefreshesLeft(Act& a) {
    auto* solo = a.Shown<csArenasoloview>();
    if (!solo) {
        a.Fail("the solo arena does not show after the refresh");
        return "no solo arena";
    }
    const std::optional<int64_t> left =
        solo->m_strResetcount ? Act::Figure(solo->m_strResetcount->text()) : std::nullopt;
    return a.Same("refreshes left", left, a.Dev().Number("PVPENEMIES.RESETCOUNT"));
}

// Step order matters: each step looks up the screen or popup that the tap before it opened, and
// the closing check reads what the steps left in m_Kept.
const journey::Actions kArenalobby(
    "arenalobby", 30,
    {
        {"arena store purchase",
         "ZGS_BUY_PVPSTOREITEM",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvpstore"); }, PickStoreOffer, BuyOffer},
         ShowsCoinsPaid},
        {"arena opponents refresh",
         "ZGS_RESET_PVPENEMYIES",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); }, OpenSolo, Refresh},
         ShowsRefreshesLeft},
    });

}  // namespace
