// The mothership's actions: an extra store purchase, a chosen research raised for its price, a
// research point spent.
#include <cstddef>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csResearchLevelupPopup.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/screens/lobby/csMainLobby.h"

namespace {

using journey::Act;

std::optional<int64_t> StoreFigure(const eng::Ref<eng::Text>& label) {
    return label ? Act::Figure(label->text()) : std::nullopt;
}

// The first card on sale whose price the money shown pays: its slot pressed.
bool PickExtrastoreOffer(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    if (!store) return a.Fail("the extra store does not open");
    for (std::size_t i = 0; i < store->m_Extrastoreitems.size(); ++i) {
        csExtrastoreitem* card = store->m_Extrastoreitems[i].get();
        if (!card || card->m_Myextrastoreitem.m_iOnsale == 0) continue;
        a.m_Kept["slot"] = std::to_string(i);
        return a.Tap(card->gameObject());
    }
    return a.Fail("no extra store offer is on sale");
}

bool ConfirmStoreOffer(Act& a) {
    auto* store = a.Shown<csExtrastore>();
    csQuestionpopup* question = store ? store->m_Questionpopup.get() : nullptr;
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
    const std::size_t i = std::stoul(slot);
    csExtrastoreitem* card =
        i < store->m_Extrastoreitems.size() ? store->m_Extrastoreitems[i].get() : nullptr;
    const bool soldout = card && card->m_objSoldout && card->m_objSoldout->activeInHierarchy();
    if (!soldout) a.Fail("slot " + slot + " does not show sold out");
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
    return a.Tap(room->m_objAbilityicons[kResearched].get());
}

// The room's own level-up panel while it shows.
csResearchLevelupPopup* LevelupPanel(Act& a) {
    auto* room = a.Shown<csResearchroom>();
    csResearchLevelupPopup* panel = room ? room->m_LevelupPopup.get() : nullptr;
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}

bool PressLevelup(Act& a) {
    csResearchLevelupPopup* panel = LevelupPanel(a);
    if (!panel) return a.Fail("the ability's level-up panel does not open");
    return a.Tap(panel->m_btnLevelup.get());
}

// "<size=25>Lv.</size>2": the level after the tags.
std::optional<int64_t> LevelShown(const std::string& label) {
    const size_t at = label.rfind('>');
    return Act::Figure(at == std::string::npos ? label : label.substr(at + 1));
}

std::optional<int64_t> LobbyGold() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? StoreFigure(lobby->m_strGold) : std::nullopt;
}

std::string ShowsAbilityRaised(Act& a) {
    csResearchLevelupPopup* panel = LevelupPanel(a);
    if (!panel || !panel->m_objLevelup || !panel->m_objLevelup->activeInHierarchy()) {
        a.Fail("the level-up panel shows no result");
        return "no result";
    }
    const std::optional<int64_t> shown =
        LevelShown(Act::Label(panel->m_objAbilityicon.get(), "Icon/Leveltag/level"));
    std::optional<int64_t> held;
    if (const auto levels = a.Dev().Text("ABILITYLEVELS"); levels && levels->size() > kResearched)
        held = (*levels)[kResearched] - '0';
    return "ability " + std::to_string(kResearched) + " " + a.Same("level", shown, held) + ", " +
           a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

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
                                        ShowsAbilityRaised},
                                       {"research",
                                        "ZGS_RESEARCH_LEVELUP",
                                        {[](Act& a) { return a.Tap("Bottommenu/btnMothership"); },
                                         [](Act& a) { return a.Tap("Study"); },
                                         [](Act& a) { return a.Tap("Researchstart"); }},
                                        ShowsResearchPointSpent},
                                   });

}  // namespace
