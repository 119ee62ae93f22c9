// The planet market's actions.
#include <string>
#include <utility>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"

namespace {

using journey::Act;

// No value when the text is absent or holds no figure, so that a missing reading stays distinct
// from a balance of 0.
std::optional<int64_t> Crystal(csMarketplanet& market) {
    return market.m_strCrystal ? Act::Figure(market.m_strCrystal->text()) : std::nullopt;
}

// An offer paid in crystal that is not sold out: its card pressed.
bool PickCrystalOffer(Act& a) {
    auto* market = a.Shown<csMarketplanet>();
    if (!market || !market->m_tfItemlist) return a.Fail("the market does not open");
    // One test serves both card kinds. It writes the offer and price only when it accepts, so the
    // kept values always belong to the button that is then tapped.
    const auto pick = [&](const csRow& row, eng::GameObject* soldout, int32_t offer,
                          eng::GameObject* button) {
        // A button that is absent or hidden rules the offer out, as does a visible sold-out mark;
        // a card with no such mark object counts as on sale. The table column is text, hence the
        // comparison with "1".
        if (!button || !button->activeInHierarchy() || (soldout && soldout->activeInHierarchy()) ||
            market::Col(row, "ISCRYSTAL") != "1")
            return false;
        a.m_Kept["offer"] = std::to_string(offer);
        // The price comes from the offer's table row and not from the drawn text; ShowsCrystalPaid
        // later holds the crystal actually spent against it.
        a.m_Kept["price"] = market::Col(row, "PRICE");
        return true;
    };
    // Big cards are searched first, so a small card's offer is taken only when no big one
    // qualifies.
    std::vector<csMarketplanetitemBig*> bigs;
    market->m_tfItemlist->GetComponentsInChildren<csMarketplanetitemBig>(bigs, false);
    for (csMarketplanetitemBig* card : bigs) {
        eng::GameObject* button = card->gameObject()->FindChild("Button");
        if (pick(card->m_dicItemrow, card->m_objSoldout.get(), card->UNIQINDEX(), button))
            return a.Tap(button);
    }
    std::vector<csMarketplanetitemSmall*> smalls;
    market->m_tfItemlist->GetComponentsInChildren<csMarketplanetitemSmall>(smalls, false);
    // A small card carries several offers, and its slot objects, table rows, sold-out marks and
    // item records run in parallel: the same k must be used in all four.
    for (csMarketplanetitemSmall* card : smalls)
        for (std::size_t k = 0; k < card->m_objItems.size(); ++k) {
            eng::GameObject* slot = card->m_objItems[k].get();
            // An empty slot yields a null button, which pick refuses, so such slots need no test
            // of their own.
            eng::GameObject* button = slot ? slot->FindChild("Button") : nullptr;
            if (pick(card->m_dicItemrows[k], card->m_objSoldout[k].get(),
                     card->m_Mymarketplanetitems[k].m_iUniqindex, button))
                return a.Tap(button);
        }
    return a.Fail("no offer for crystal on sale");
}

// Notes which offer the question shows, then presses its OK. The title must be read before the
// tap, because the same popup class afterwards serves as the notice that Notice reads.
bool Buy(Act& a) {
    auto* popup = a.Shown<csMarketplanetBuypopup>();
    if (!popup) return a.Fail("the offer's buy popup does not open");
    // What the question draws of the offer: its title on the card it shows.
    csMarketplanetitemBig* big = popup->m_MarketplanetBig.get();
    // The popup has a big and a small card, and the one active in the hierarchy is the one showing
    // the offer. If neither gives a title, nothing is kept and ShowsPurchaseChecked fails on the
    // empty question.
    csMarketplanetitemSmall* small = popup->m_MarketplanetSmall.get();
    if (popup->m_bQuestion && big && big->gameObject()->activeInHierarchy() && big->m_strItemtitle)
        a.m_Kept["question"] = big->m_strItemtitle->text();
    else if (popup->m_bQuestion && small && small->gameObject()->activeInHierarchy() &&
             small->m_strItemtitle[0])
        a.m_Kept["question"] = small->m_strItemtitle[0]->text();
    return a.Tap(popup->m_btnOK.get());
}

// The crystal price the buy popup's card draws.
std::optional<journey::Price> OfferPrice(Act& a) {
    // Picks the visible card as Buy does, but reads its price. The 9 passed along is the item
    // number under which the mailbox's goods count crystal.
    auto* popup = a.Shown<csMarketplanetBuypopup>();
    csMarketplanetitemBig* big = popup ? popup->m_MarketplanetBig.get() : nullptr;
    csMarketplanetitemSmall* small = popup ? popup->m_MarketplanetSmall.get() : nullptr;
    if (big && big->gameObject()->activeInHierarchy() && big->m_strPrice)
        return journey::steps::DrawnPrice(big->m_strPrice->gameObject(), 9);
    if (small && small->gameObject()->activeInHierarchy() && small->m_strPrice[0])
        return journey::steps::DrawnPrice(small->m_strPrice[0]->gameObject(), 9);
    // Neither card is visible with a price text, or the popup is not shown at all: no price,
    // rather than a price of 0.
    return std::nullopt;
}

// The times the server counts an offer bought, whichever of the market's lists holds it (0 when none).
int64_t BoughtCount(const csDevPlayer& dev, const std::string& offer) {
    // The first list that has the offer decides, even with a count of 0, since the test is whether
    // a value exists. Offer 12 is looked for at "MARKETPLANET.PACKAGE[UNIQINDEX=12].BUYCOUNT"
    // first, then in the other three lists.
    for (const char* kind : {"PACKAGE", "MONTHLY", "MONEY", "SKIN"})
        if (auto n = dev.Number(std::string("MARKETPLANET.") + kind + "[UNIQINDEX=" + offer + "].BUYCOUNT"))
            return *n;
    return 0;
}

// The purchase's check, sent by the question's OK: it let the purchase go on, and the offer the
// question drew is the one the server then counts bought once more.
std::string ShowsPurchaseChecked(Act& a) {
    const std::string offer = a.m_Kept["offer"];
    // Buy leaves this empty when it found no title on a card of the question, so the failure here
    // reports what was missing at that earlier step.
    if (a.m_Kept["question"].empty()) a.Fail("the purchase's question drew no offer");
    if (!a.DevRead()) return "question \"" + a.m_Kept["question"] + "\" (unchecked)";
    // The count must rise by exactly one: 2 before needs 3 after. An offer not counted yet reads
    // as 0, so a first purchase goes from 0 to 1.
    const int64_t before = BoughtCount(a.DevBefore(), offer), after = BoughtCount(a.Dev(), offer);
    if (after != before + 1)
        a.Fail("the server counts offer " + offer + " bought " + std::to_string(after) + " times, from " +
               std::to_string(before));
    return "question \"" + a.m_Kept["question"] + "\" for offer " + offer + ", bought " +
           std::to_string(before) + " -> " + std::to_string(after) + " times";
}

// The buy popup, now the notice, says the purchase went through over the card of what was bought:
// its words and the card's title.
std::pair<std::string, std::string> Notice(Act& a) {
    auto* notice = a.Shown<csMarketplanetBuypopup>();
    std::string said, what;
    // The popup is the notice only once it no longer asks. While it is still the question, or not
    // shown, both strings stay empty and both failures below are recorded.
    if (notice && !notice->m_bQuestion) {
        said = notice->m_strContent ? notice->m_strContent->text() : std::string();
        csMarketplanetitemBig* big = notice->m_MarketplanetBig.get();
        csMarketplanetitemSmall* small = notice->m_MarketplanetSmall.get();
        if (big && big->gameObject()->activeInHierarchy() && big->m_strItemtitle)
            what = big->m_strItemtitle->text();
        else if (small && small->gameObject()->activeInHierarchy() && small->m_strItemtitle[0])
            what = small->m_strItemtitle[0]->text();
    }
    if (said.empty()) a.Fail("the purchase's notice says nothing");
    if (what.empty()) a.Fail("the purchase's notice does not show what was bought");
    // Returned even after a failure, so the callers can still build their summary line from
    // whatever was read.
    return {said, what};
}

// Checks the purchase from three sides: the notice's words and card, the crystal drawn by the
// market against the server's, and the crystal spent against the offer's price.
std::string ShowsCrystalPaid(Act& a) {
    auto* market = a.Shown<csMarketplanet>();
    if (!market) {
        a.Fail("the market does not show after the purchase");
        return "no market";
    }
    const std::string offer = a.m_Kept["offer"];
    const auto [said, what] = Notice(a);
    std::string shown = "offer " + offer + " \"" + what + "\" bought (\"" + said + "\"), " +
                        a.Same("crystal", Crystal(*market), a.Dev().Number("CRYSTAL"));
    // The drop between the two server readings is what was paid: 500 before and 380 after is 120,
    // which must equal the kept price.
    const auto before = a.DevBefore().Number("CRYSTAL"), after = a.Dev().Number("CRYSTAL");
    // The price is tested for being empty before it is converted, because std::stoll throws on an
    // empty string.
    if (a.DevRead() && before && after && !a.m_Kept["price"].empty() &&
        *before - *after != std::stoll(a.m_Kept["price"]))
        a.Fail("the purchase took " + std::to_string(*before - *after) + " crystal for a price of " +
               a.m_Kept["price"]);
    return shown;
}

// What the server held paid and undelivered came with its notice and its mail, for no crystal, and
// nothing is left to restore.
std::string ShowsRestored(Act& a) {
    auto* market = a.Shown<csMarketplanet>();
    if (!market) {
        a.Fail("the market does not show after the restore");
        return "no market";
    }
    const auto [said, what] = Notice(a);
    // Names one held purchase by its index; any value found at this path means the server still
    // holds it. The counts below are read for the same index, 2.
    constexpr const char* kHeld = "UNDELIVERED[UNIQINDEX=2].MARKETPLANETTYPE";
    if (!a.DevBefore().Number(kHeld)) a.Fail("the server held nothing paid and undelivered");
    if (a.DevRead() && a.Dev().Number(kHeld)) a.Fail("the server still holds the paid purchase");
    // The purchase must be counted as bought although it costs no crystal now, so the count rises
    // by one while the balance stays equal.
    if (a.DevRead() && BoughtCount(a.Dev(), "2") != BoughtCount(a.DevBefore(), "2") + 1)
        a.Fail("the restore did not count the purchase");
    const auto before = a.DevBefore().Number("CRYSTAL"), after = a.Dev().Number("CRYSTAL");
    // Compares the optionals themselves: two equal balances pass, and a balance present on one
    // side only counts as a difference.
    if (a.DevRead() && before != after) a.Fail("the restore took crystal");
    return "restored \"" + what + "\" (\"" + said + "\"), " +
           a.Same("crystal", Crystal(*market), a.Dev().Number("CRYSTAL"));
}

// The normal gate's single pull, asked and confirmed; then its reveal, awaited to its end.
bool PullNormal(Act& a) {
    auto* gate = a.Shown<csGachyagate>();
    if (!gate) return a.Fail("the gacha gate does not open");
    // The gate's gold is kept as drawn, before the pull changes it; ShowsPulled turns it into a
    // number and expects a lower one.
    a.m_Kept["gold"] = journey::Act::Drawn(gate->gameObject(), "Gold");
    return a.Tap(gate->m_objNormal1btn.get());
}

bool ConfirmPull(Act& a) {
    auto* question = a.Shown<csGachyaQuestionpopup>();
    if (!question) return a.Fail("the pull asks nothing");
    // If OK can't be pressed the step ends here, without waiting for a reveal that would not come.
    if (!a.Tap(question->gameObject()->FindChild("OK"))) return false;
    // The reveal ends with its confirm button.
    a.Until(
        [&a] {
            // The result is fetched anew at each poll, since it may not exist yet when the wait
            // begins. Its being shown is not enough: the confirm button becomes active only at the
            // end of the reveal.
            auto* result = a.Shown<csGachyaresult>();
            return result && result->m_btnConfirm && result->m_btnConfirm->activeInHierarchy();
        },
        20.f, "the pull's result");
    return true;
}

// The item a table names so, 0 when none does.
int32_t ItemNamed(std::string_view name) {
    // Compares the full name, row by row, and passes over rows that are null or have no name.
    // Without loaded tables the answer is 0 as well, which ShowsPulled treats as no item.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& [index, row] : db->m_hashIteminfo)
            if (row && row->NAME && *row->NAME == name) return index;
    return 0;
}

// What the result draws of the pull: each face's name and count, each an item the server now holds
// that many more of; and the gold it took, as the gate shows it, the server's.
std::string ShowsPulled(Act& a) {
    // Both views are needed: the result draws what was won, the gate behind it draws the gold that
    // is left.
    auto* result = a.Shown<csGachyaresult>();
    auto* gate = a.Shown<csGachyagate>();
    if (!result || !gate) {
        a.Fail("the pull shows no result");
        return "no result";
    }
    std::string won;
    for (const auto& slot : result->m_objRewarditem) {
        const std::string name = Act::Drawn(slot.get(), "Name");
        // A slot that draws no name holds no reward and is left out of the summary.
        if (name.empty()) continue;
        const std::string count = Act::Drawn(slot.get(), "Count/Text");
        // A face with no count text stands for a single piece, while a text without a readable
        // figure gives 0. An empty count is thus x1, and a drawn 30 is x30.
        const int64_t drawn = count.empty() ? 1 : Act::Figure(count).value_or(0);
        won += " " + name + " x" + std::to_string(drawn);
        const int32_t item = ItemNamed(name);
        if (item == 0) continue;  // an operator's face: its name is no item's
        // The gain is taken from the server's stock before and after, so a drawn x30 needs, for
        // example, 12 to have become 42.
        const int64_t gained = a.Dev().ItemCount(item) - a.DevBefore().ItemCount(item);
        if (a.DevRead() && gained != drawn)
            a.Fail("the result draws " + name + " x" + std::to_string(drawn) + ", the server gave " +
                   std::to_string(gained));
    }
    if (won.empty()) a.Fail("the result draws nothing won");
    const auto shown = journey::Act::Figure(journey::Act::Drawn(gate->gameObject(), "Gold"));
    const auto before = journey::Act::Figure(a.m_Kept["gold"]);
    // Only the direction is tested, as the pull's price is not known here: equal or higher gold
    // fails. The exact balance is left to Same, which compares it with the server's.
    if (shown && before && *shown >= *before) a.Fail("the gate's gold did not move with the pull");
    return "drawn" + won + ", " + a.Same("gold", shown, a.Dev().Number("GOLD"));
}

// The extra store's paid renewal: its price as the button shows it, then the question's yes.
bool RenewStore(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    if (!store) return a.Fail("the extra store does not open");
    // A price that is missing or unreadable is kept as -1, so it can't be taken for a renewal that
    // costs 0.
    a.m_Kept["price"] = std::to_string(
        store->m_strRefreshprice ? Act::Figure(store->m_strRefreshprice->text()).value_or(-1) : -1);
    // Records the sold-out slots before the refresh, since afterwards nothing on screen tells
    // which they were. Each index is followed by a space: slots 1 and 4 give "1 4 ", the form
    // ShowsStoreRenewed takes apart.
    for (std::size_t i = 0; i < store->m_Extrastoreitems.size(); ++i)
        if (csExtrastoreitem* card = store->m_Extrastoreitems[i].get();
            card && card->m_objSoldout && card->m_objSoldout->activeInHierarchy())
            a.m_Kept["soldout"] += std::to_string(i) + " ";
    // This only raises the question; the yes is given by the next step in the table.
    return a.Tap("Refresh");
}

// The sold-out slots are on sale again, and the crystal paid is the price shown.
std::string ShowsStoreRenewed(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    if (!store) {
        a.Fail("the extra store does not show after the renewal");
        return "no store";
    }
    std::string back;
    const std::string& soldout = a.m_Kept["soldout"];
    std::size_t from = 0;
    // Each space closes one number. For "1 4 " the first turn reads "1" up to position 1, the
    // second starts at 2 and reads "4", and the search from 4 finds no further space and ends the
    // loop. An empty string never enters it.
    for (std::size_t end = soldout.find(' '); end != std::string::npos;
         from = end + 1, end = soldout.find(' ', from)) {
        const std::size_t i = std::stoul(soldout.substr(from, end - from));
        // The bound matters because the indexes date from before the renewal, and the list shown
        // now need not be as long.
        csExtrastoreitem* card =
            i < store->m_Extrastoreitems.size() ? store->m_Extrastoreitems[i].get() : nullptr;
        if (card && card->m_objSoldout && card->m_objSoldout->activeInHierarchy())
            a.Fail("slot " + std::to_string(i) + " still shows sold out");
        back += " " + std::to_string(i);
    }
    // With no slot sold out beforehand, a store full of goods would say nothing about the renewal,
    // so this counts as a failure.
    if (back.empty()) a.Fail("no slot was sold out before the renewal");
    const auto before = a.DevBefore().Number("CRYSTAL"), after = a.Dev().Number("CRYSTAL");
    // Compared as text, because the price was kept with std::to_string: 500 before and 450 after
    // give "50", matching a kept "50".
    if (a.DevRead() && before && after && std::to_string(*before - *after) != a.m_Kept["price"])
        a.Fail("the renewal took " + std::to_string(*before - *after) + " crystal for a price of " +
               a.m_Kept["price"]);
    return "slots" + back + " on sale again for " + a.m_Kept["price"] + " crystal, " +
           a.Same("crystal", store->m_strCrystal ? Act::Figure(store->m_strCrystal->text()) : std::nullopt,
                  a.Dev().Number("CRYSTAL"));
}

// In the first entry one run of steps covers two requests: the OK that Buy presses also sends the
// purchase check, which has its own outcome function. PickCrystalOffer must run before Buy, and
// both before the outcome checks, which read the offer, price and question they keep. Entries with
// an empty step list can't be reached by tapping and carry the reason in words.
const journey::Actions kMarket(
    "market", 20,
    {
        {"market purchase",
         "ZGS_BUY_MYMARKETPLANET_ITEM",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMarketplanet"); }, PickCrystalOffer, Buy},
         ShowsCrystalPaid,
         {{"market purchase check", "ZGS_CHECK_MYMARKETPLANET_ITEM", ShowsPurchaseChecked}},
         {},
         false,
         false,
         {},
         OfferPrice},
        {"market restore",
         "ZGS_RECALL_MYMARKETPLANETITEM",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnMarketplanet"); },
          [](Act& a) { return a.Tap("Recall"); }, [](Act& a) { return a.Answer(true); }},
         ShowsRestored},
        {"gacha pull",
         "ZGS_GACHYA_NEW",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnGachyagate"); }, PullNormal, ConfirmPull},
         ShowsPulled},
        {"market purchase with a long receipt",
         "ZGS_BUY_MYMARKETPLANET_ITEM_ZGS",
         {},
         nullptr,
         {{"market purchase with a long receipt's rest", "ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE"}},
         "only an app-store receipt longer than 8000 units sends it, and the development store gives none"},
        {"heart store purchase",
         "ZGS_BUY_HEARTSTOREITEM",
         {},
         nullptr,
         {},
         "the table loader leaves the heart-store table empty, so the store lists no goods"},
    });

// After the extra store's purchase (a sold-out slot to bring back).
const journey::Actions kExtrastoreRenewal("extra store renewal", 35,
                                          {
                                              {"extra store renewal",
                                               "ZGS_CHANGE_MYEXTRASTORE_ITEMS",
                                               {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnExtrastore"); },
                                                RenewStore, [](Act& a) { return a.Answer(true); }},
                                               ShowsStoreRenewed},
                                          });

}  // namespace
