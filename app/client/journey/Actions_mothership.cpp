// The mothership's actions: an extra store purchase, a chosen research raised for its price, a
// research point spent; after the operators' growth (which spends their essences), public essence
// turned into an operator's own and an essence chip made.
#include <cstddef>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csEssenceExchange.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csResearchLevelupPopup.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csAwakenView.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// A missing label and a label without a figure both come out as no value, so callers can hand over
// any screen's label untested.
std::optional<int64_t> StoreFigure(const eng::Ref<eng::Text>& label) {
    return label ? Act::Figure(label->text()) : std::nullopt;
}

// The first card on sale whose price the money shown pays: its slot pressed.
bool PickExtrastoreOffer(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    if (!store) return a.Fail("the extra store does not open");
    // Slots are tried in order, and the choice rests on m_iOnsale: an empty slot or a card with 0
    // there is passed over, and the first other card is pressed.
    for (std::size_t i = 0; i < store->m_Extrastoreitems.size(); ++i) {
        csExtrastoreitem* card = store->m_Extrastoreitems[i].get();
        if (!card || card->m_Myextrastoreitem.m_iOnsale == 0) continue;
        // ShowsStoreBought goes back to this slot, since the purchase is judged by what that one
        // card shows.
        a.m_Kept["slot"] = std::to_string(i);
        return a.Tap(card->gameObject());
    }
    return a.Fail("no extra store offer is on sale");
}

bool ConfirmStoreOffer(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    csQuestionpopup* question = store ? store->m_Questionpopup.get() : nullptr;
    // The popup may exist without being open, so its visibility is tested too; a failure then
    // names the question and not its button.
    if (!question || !question->gameObject()->activeInHierarchy())
        return a.Fail("the offer's question does not open");
    return a.Tap("Questionpopup/OK");
}

std::string ShowsStoreBought(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    if (!store) {
        a.Fail("the extra store does not show after the purchase");
        return "no store";
    }
    const std::string slot = a.m_Kept["slot"];
    // Needs the slot kept by PickExtrastoreOffer, because std::stoul throws on empty text. The
    // range is tested again below, as the store's cards are read afresh.
    const std::size_t i = std::stoul(slot);
    csExtrastoreitem* card =
        i < store->m_Extrastoreitems.size() ? store->m_Extrastoreitems[i].get() : nullptr;
    // The card, its sold-out mark and the mark's visibility are all required, so anything missing
    // counts as not bought.
    const bool soldout = card && card->m_objSoldout && card->m_objSoldout->activeInHierarchy();
    if (!soldout) a.Fail("slot " + slot + " does not show sold out");
    // Gold and crystal are both compared, as nothing kept from the purchase says which of them the
    // offer cost.
    return "slot " + slot + (soldout ? " sold out, " : " still on sale, ") +
           a.Same("gold", StoreFigure(store->m_strGold), a.Dev().Number("GOLD")) + ", " +
           a.Same("crystal", StoreFigure(store->m_strCrystal), a.Dev().Number("CRYSTAL"));
}

std::string ShowsResearchPointSpent(Act& a) {
    auto* room = a.Shown<csResearchroom>();
    if (!room) {
        a.Fail("the research room does not show after the research");
        return "no research room";
    }
    std::string shown =
        a.Same("research points", StoreFigure(room->m_strMypoint), a.Dev().Number("ABILITYPOINT"));
    // The levels are compared as whole text because this action does not pick the ability: "112"
    // turning into "122" is enough. If either text is absent the comparison is skipped.
    const auto before = a.DevBefore().Text("ABILITYLEVELS"), after = a.Dev().Text("ABILITYLEVELS");
    if (a.DevRead() && before && after && *before == *after) a.Fail("the server raised no research level");
    if (after) shown += ", levels " + *after;
    return shown;
}

// The ability whose next level the development player can pay (its tables' row and price).
constexpr int32_t kResearched = 1;

bool PressAbility(Act& a) {
    auto* room = a.Shown<csResearchroom>();
    if (!room) return a.Fail("the research room does not open");
    // The same index picks the icon here and the character of ABILITYLEVELS in ShowsAbilityRaised,
    // so the two must keep the same numbering.
    return a.Tap(room->m_objAbilityicons[kResearched].get());
}

// The room's own level-up panel while it shows.
csResearchLevelupPopup* LevelupPanel(Act& a) {
    // A panel that exists but is hidden is returned as null, so the press, the price and the final
    // check all see it only while it is open.
    auto* room = a.Shown<csResearchroom>();
    csResearchLevelupPopup* panel = room ? room->m_LevelupPopup.get() : nullptr;
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}

bool PressLevelup(Act& a) {
    csResearchLevelupPopup* panel = LevelupPanel(a);
    if (!panel) return a.Fail("the ability's level-up panel does not open");
    return a.Tap(panel->m_btnLevelup.get());
}

// The gold the level-up panel's costs draw (the panel's button does nothing while one is unmet).
std::optional<journey::Price> AbilityPrice(Act& a) {
    // The price can be read only while the panel is open, between PressAbility and its closing;
    // otherwise DrawnNeed is handed a null list.
    csResearchLevelupPopup* panel = LevelupPanel(a);
    return journey::steps::DrawnNeed(panel ? panel->m_tfItemlist.get() : nullptr);
}

// The level-up check takes its gold from the lobby's label, reached through the lobby's instance
// and not through the screen on show. No lobby gives no figure.
std::optional<int64_t> LobbyGold() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? StoreFigure(lobby->m_strGold) : std::nullopt;
}

std::string ShowsAbilityRaised(Act& a) {
    csResearchLevelupPopup* panel = LevelupPanel(a);
    // An open panel is not enough: its m_objLevelup part has to be visible as well before the
    // level on the icon is taken as the result.
    if (!panel || !panel->m_objLevelup || !panel->m_objLevelup->activeInHierarchy()) {
        a.Fail("the level-up panel shows no result");
        return "no result";
    }
    const std::optional<int64_t> shown =
        Act::Figure(Act::Label(panel->m_objAbilityicon.get(), "Icon/Leveltag/level"));
    std::optional<int64_t> held;
    // The text holds one character per ability, so its length is tested before the index is used,
    // and the character's distance from '0' is the level: in "132", index 1 is '3' and gives 3.
    if (const auto levels = a.Dev().Text("ABILITYLEVELS"); levels && levels->size() > kResearched)
        held = (*levels)[kResearched] - '0';
    return "ability " + std::to_string(kResearched) + " " + a.Same("level", shown, held) + ", " +
           a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

// The entries are filled by position, so the empty braces and the two false values in the chosen
// research only hold the places up to AbilityPrice, which is its last field. Adding or dropping
// one would shift the price to another field.
const journey::Actions kMothership("mothership", 30,
                                   {
                                       {"extra store purchase",
                                        "ZGS_BUY_MYEXTRASTORE_ITEM",
                                        {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnExtrastore"); },
                                         PickExtrastoreOffer, ConfirmStoreOffer},
                                        ShowsStoreBought},
                                       // Before the point: the point raises the lowest ability.
                                       {"research of a chosen ability",
                                        "ZGS_RESEARCH_LEVELUP_TARGET",
                                        {[](Act& a) { return a.Tap("Bottommenu/btnMothership"); },
                                         [](Act& a) { return a.Tap("Study"); }, PressAbility, PressLevelup},
                                        ShowsAbilityRaised,
                                        {},
                                        {},
                                        false,
                                        false,
                                        {},
                                        AbilityPrice},
                                       {"research",
                                        "ZGS_RESEARCH_LEVELUP",
                                        {[](Act& a) { return a.Tap("Bottommenu/btnMothership"); },
                                         [](Act& a) { return a.Tap("Study"); },
                                         [](Act& a) { return a.Tap("Researchstart"); }},
                                        ShowsResearchPointSpent},
                                   });

// The operator whose awakening ladder offers public essence, its essence and its grade's public
// essence (which is also the grade's chip).
constexpr int32_t kEssenceOperator = 201;
constexpr int32_t kOwnEssence = 300005;
// ShowsExchanged expects this item to fall and ShowsChipMade expects it to rise, so one number
// serves both checks.
constexpr int32_t kGradeEssence = 320000;

// Finds the rung that both the plus press and the later check work on; null means no list, or no
// rung that shows its plus and is not cleared. ShowsExchanged gets the same rung again only while
// the ladder has not moved and the rung is still uncleared.
csAwakentable* OpenRung(csAwakenView& view) {
    std::vector<csAwakentable*> rows;
    if (eng::GameObject* list = view.m_tfAwakenparent.get()) list->GetComponentsInChildren(rows, false);
    // A rung shows its controls only near the middle of the ladder's view.
    for (csAwakentable* row : rows) {
        // A rung away from the middle has its plus hidden and is skipped, so the ladder's position
        // decides which rung is found.
        eng::GameObject* plus = row->gameObject()->FindChild("Content/Plus");
        if (plus && plus->activeInHierarchy() &&
            !(row->m_objClearback && row->m_objClearback->activeInHierarchy()))
            return row;
    }
    return nullptr;
}

// The first rung not cleared: its essence's plus.
bool PressEssencePlus(Act& a) {
    auto* view = a.Shown<csAwakenView>();
    if (!view) return a.Fail("the awakening screen does not open");
    csAwakentable* row = OpenRung(*view);
    if (!row) return a.Fail("the awakening ladder shows no step to gather essence for");
    return a.Tap(row->gameObject()->FindChild("Content/Plus"));
}

// The exchange popup the awakening screen opened on its canvas.
csPublicEssencepopup* ExchangePopup(Act& a) {
    auto* view = a.Shown<csAwakenView>();
    // The search starts from the topmost parent because the popup is not placed under the
    // awakening view, where a search from the view would miss it.
    eng::GameObject* top = view ? view->gameObject() : nullptr;
    while (top && top->parent()) top = top->parent();
    std::vector<csPublicEssencepopup*> popups;
    if (top) top->GetComponentsInChildren(popups, false);
    // Null serves both ways: ExchangeSome takes it as a popup that failed to open, ShowsExchanged
    // as one that has closed.
    return popups.empty() ? nullptr : popups.front();
}

// One public essence at least, then the exchange.
bool ExchangeSome(Act& a) {
    csPublicEssencepopup* popup = ExchangePopup(a);
    if (!popup) return a.Fail("the public essence exchange does not open");
    // At 0 the step presses Plus and asks to be run again; on the next pass the amount is 1, so it
    // is kept and Change is pressed.
    if (popup->Amount() < 1) {
        a.Again();
        return a.Tap(popup->gameObject()->FindChild("Plus"));
    }
    // Kept before the tap, because the popup should be gone by the time ShowsExchanged needs the
    // amount.
    a.m_Kept["amount"] = std::to_string(popup->Amount());
    return a.Tap(popup->gameObject()->FindChild("Change"));
}

// Without the server's state the answer is no value rather than 0, so a figure on screen is not
// compared with a count that was never read.
std::optional<int64_t> Held(Act& a, int32_t item) {
    return a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(item)) : std::nullopt;
}

std::string ShowsExchanged(Act& a) {
    if (ExchangePopup(a)) a.Fail("the exchange popup stays open");
    auto* view = a.Shown<csAwakenView>();
    csAwakentable* row = view ? OpenRung(*view) : nullptr;
    // The operator's own essence is read from the rung's icon; if no rung is found there is no
    // figure to compare.
    const std::optional<int64_t> shown =
        row ? Act::Figure(Act::Label(row->m_objEssenceicon.get())) : std::nullopt;
    const int64_t amount = std::stoll(a.m_Kept["amount"]);
    const std::optional<int64_t> had = a.DevRead()
                                           ? std::optional<int64_t>(a.DevBefore().ItemCount(kGradeEssence))
                                           : std::nullopt,
                                 left = Held(a, kGradeEssence);
    // The public essence must fall by exactly the amount kept: 12 before and 11 left fits an
    // amount of 1, while 10 left fails.
    if (had && left && *had - *left != amount)
        a.Fail("the server took " + std::to_string(*had - *left) + " public essence, not " +
               std::to_string(amount));
    return std::to_string(amount) + " public essence exchanged, " +
           a.Same("essence " + std::to_string(kOwnEssence), shown, Held(a, kOwnEssence)) + ", public left " +
           (left ? std::to_string(*left) : "?");
}

bool MakeChip(Act& a) {
    auto* view = a.Shown<csEssenceExchange>();
    if (!view) return a.Fail("the essence exchange does not open");
    // Autoadd has to come before Createchip, and both are pressed within this one step; if the
    // first tap fails, the second is not tried.
    if (!a.Tap(view->gameObject()->FindChild("Autoadd"))) return false;
    return a.Tap(view->gameObject()->FindChild("Createchip"));
}

bool ConfirmChip(Act& a) {
    auto* view = a.Shown<csEssenceExchange>();
    // The confirmation belongs to the exchange screen, so it is looked up there and its OK is
    // found below it, not by a path from the top.
    csEssenceChangepopup* panel = view ? view->m_EssenceChangepopup.get() : nullptr;
    if (!panel || !panel->gameObject()->activeInHierarchy())
        return a.Fail("the chip's confirmation does not open");
    return a.Tap(panel->gameObject()->FindChild("OK"));
}

std::string ShowsChipMade(Act& a) {
    auto* view = a.Shown<csEssenceExchange>();
    if (!view) {
        a.Fail("the essence exchange is gone");
        return "no exchange";
    }
    // The popup has to show while the exchange is still there, since both are asked for in the
    // same check.
    if (!a.Shown<csItemrecvPopup>()) a.Fail("no popup shows the chip made");
    const auto before =
        a.DevRead() ? std::optional<int64_t>(a.DevBefore().ItemCount(kGradeEssence)) : std::nullopt;
    const auto after = Held(a, kGradeEssence);
    // Any rise is accepted because the number of chips made is not kept: 3 to 4 and 3 to 5 both
    // pass, 3 to 3 fails.
    if (before && after && *after <= *before) a.Fail("the server made no chip");
    // The chip named is the screen's own, but the count compared is that of kGradeEssence, so
    // opening another chip's exchange means changing that constant too.
    return "chip " + std::to_string(view->m_iChipindex) + " made, " +
           a.Same("chips", StoreFigure(view->m_strCommonessencecount), after);
}

// The first two actions move the count of kGradeEssence in opposite directions, and their checks
// use the counts from before the action, not fixed numbers. The last entry has no steps or check,
// only the reason it is not played.
const journey::Actions kEssence(
    "essence", 46,
    {
        {"public essence exchange",
         "ZGS_EXCHANGE_PUBLICESSENCE",
         {[](Act& a) { return journey::steps::OpenOperator(a, kEssenceOperator); },
          [](Act& a) { return a.Tap("Content/Awakenview"); }, PressEssencePlus, ExchangeSome},
         ShowsExchanged},
        // The second chip icon opens the exchange of the grade-2 chip, which the operator's
        // essence makes.
        {"essence chip",
         "ZGS_CHANGE_ESSENCECHIP",
         {[](Act& a) { return a.Tap("Bottommenu/btnMothership"); }, [](Act& a) { return a.Tap("Essence"); },
          [](Act& a) { return a.Tap("Operatoricon1"); }, MakeChip, ConfirmChip},
         ShowsChipMade},
        {"public essence chip",
         "ZGS_CHANGE_ESSENCECHIP_PUBLIC",
         {},
         {},
         {},
         "the essence research screen's public chip icon does nothing and its four chip icons name the "
         "grades 1 to 4, so no tap opens the exchange of the public chip (300000)"},
    });

}  // namespace
