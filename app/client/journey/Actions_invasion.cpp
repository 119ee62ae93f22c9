// The planet invasion's actions, from the lobby's invasion button: the player's own planet upgraded
// and its yield collected, a free planet taken, and the war on another holder's planet (its fleet
// looked at, the attack, the battle and its result, back on the invasion screen). The help reward
// has no button to press.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csInvasionNetwork.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/worldmap/csInvasionUserinfoView.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "game/screens/worldmap/csInvplaneticon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"

namespace {

using journey::Act;

constexpr float kCoolSeconds = 30.f;
constexpr float kWarSeconds = 200.f;

std::optional<int64_t> FigureAt(eng::GameObject* root, std::string_view path) {
    return Act::Figure(Act::Label(root, path));
}

csInvasionView* InvasionScreen(Act& a) { return a.Shown<csInvasionView>(); }

bool OpenInvasionScreen(Act& a) {
    return InvasionScreen(a) != nullptr ? true : a.Tap("Lobby/Rightmenu/btnInvasion");
}

// The screen built and reading its connection (it has entered, or entered again).
bool Ready(csInvasionView* view) {
    return view != nullptr && view->Receiveloop() != nullptr && view->Receiveloop()->IsRunning();
}

bool ShowsButton(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }

csInvplaneticon* OwnPlanet(csInvasionView* view) {
    csInvplaneticon* icon = view ? view->Planeticon(view->MYPLANET()) : nullptr;
    return icon && icon->IsMine() ? icon : nullptr;
}

// The server's record of a held planet, wherever it stands (held, under attack, in its cool time).
std::optional<int64_t> ServerPlanet(const csDevPlayer& dev, int32_t planet, const std::string& field) {
    for (const std::string list : {"INVASION.HELD[", "INVASION.WAR[", "INVASION.COOLTIME["}) {
        const std::string nested = list == "INVASION.HELD[" ? "]" : "].PLANET[0]";
        for (int i = 0; i < 100; ++i) {
            const std::string at = list + std::to_string(i) + nested;
            const std::optional<int64_t> index = dev.Number(at + ".PLANET[0].PLANETINDEX");
            if (!index) break;
            if (*index == planet) return dev.Number(at + "." + field);
        }
    }
    return std::nullopt;
}

// The player's own planet, once its cool time is over: its button shows. The screen counts the cool
// time down in the game's frames, which a fast run's outrun the server's clock: the server's clock
// is moved on by the whole cool time, so that nothing waits on real time.
bool WaitOwnButton(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    if (!Ready(view)) return a.Fail("the invasion screen does not open");
    csInvplaneticon* own = OwnPlanet(view);
    if (own == nullptr) return true;
    if (own->m_State == csInvplaneticon::State::Cooltime &&
        !a.DevClockForward(std::max<int64_t>({own->m_Row.COOLTIME, own->m_lCooltime, 0}) + 1))
        return false;
    eng::Ref<csInvplaneticon> ref(own);
    a.Until([ref] { return ref && ShowsButton(ref->m_btnPlanet); }, kCoolSeconds,
            "the own planet's cool time to end");
    return true;
}

bool UpgradeOwnPlanet(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    if (!Ready(view)) return a.Fail("the invasion screen does not open");
    csInvplaneticon* own = OwnPlanet(view);
    if (own == nullptr) return a.Fail("the player holds no planet to upgrade");
    eng::GameObject* icon = own->gameObject();
    a.m_Kept["planet"] = std::to_string(own->m_iUniqindex);
    a.m_Kept["level"] = Act::Label(icon, "Upgradelevel");
    a.m_Kept["cost"] = Act::Label(icon, "Upgradecost");
    a.m_Kept["crystal"] = Act::Label(view->gameObject(), "Header/Crystal");
    return a.Tap(icon->FindChild("Upgradeplanet"));
}

// The crystal price the own planet's upgrade draws (the screen passes a refusal over).
std::optional<journey::Price> UpgradePrice(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    csInvplaneticon* icon =
        view && a.m_Kept.contains("planet") ? view->Planeticon(std::stoi(a.m_Kept["planet"])) : nullptr;
    eng::GameObject* cost = icon ? icon->gameObject()->FindChild("Upgradecost") : nullptr;
    return cost ? journey::steps::DrawnPrice(cost, 9) : std::nullopt;
}

std::string ShowsUpgrade(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    const int32_t planet = std::stoi(a.m_Kept["planet"]);
    csInvplaneticon* icon = view ? view->Planeticon(planet) : nullptr;
    if (icon == nullptr) {
        a.Fail("the invasion screen does not show planet " + a.m_Kept["planet"] + " after its upgrade");
        return "no planet";
    }
    const std::optional<int64_t> level = FigureAt(icon->gameObject(), "Upgradelevel");
    const std::optional<int64_t> before = Act::Figure(a.m_Kept["level"]);
    if (!level || !before || *level != *before + 1) a.Fail("the planet's stars did not rise by one");
    const std::optional<int64_t> crystal = FigureAt(view->gameObject(), "Header/Crystal");
    const std::optional<int64_t> had = Act::Figure(a.m_Kept["crystal"]), cost = Act::Figure(a.m_Kept["cost"]);
    if (!crystal || !had || !cost || *had - *crystal != *cost)
        a.Fail("the crystals shown did not drop by the price shown (" + a.m_Kept["cost"] + ")");
    return "planet " + a.m_Kept["planet"] + ", " +
           a.Same("upgrade stars", level, ServerPlanet(a.Dev(), planet, "UPGRADELEVEL")) + ", " +
           a.Same("crystal", crystal, a.Dev().Number("CRYSTAL")) + " (price " + a.m_Kept["cost"] + ")";
}

bool CollectOwnPlanet(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    csInvplaneticon* own = OwnPlanet(view);
    if (own == nullptr) return a.Fail("the player holds no planet to collect");
    eng::GameObject* icon = own->gameObject();
    a.m_Kept["planet"] = std::to_string(own->m_iUniqindex);
    a.m_Kept["yield"] = Act::Label(icon, "Held/Yield");
    a.m_Kept["gold"] = Act::Label(view->gameObject(), "Header/Gold");
    return a.Tap(icon->FindChild("Planet"));
}

// Collecting gives the planet up, and the screen asks first: what it asked is kept, and yes.
bool AnswerCollect(Act& a) {
    auto* question = a.Shown<csMessagePopup>();
    if (question == nullptr) return a.m_Kept["planet"].empty() || a.Fail("the collection asks nothing first");
    a.m_Kept["asked"] = question->m_strMessage ? std::string(question->m_strMessage->text()) : std::string();
    return a.Answer(true);
}

// What a collection showed: the planet freed, the gold moved by the yield it showed.
std::string ShowsCollected(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    const int32_t planet = std::stoi(a.m_Kept["planet"]);
    csInvplaneticon* icon = view ? view->Planeticon(planet) : nullptr;
    const std::string state = icon ? Act::Label(icon->gameObject(), "State") : std::string();
    if (state != "Free")
        a.Fail("planet " + a.m_Kept["planet"] + " shows \"" + state + "\" after its yield was collected");
    if (a.DevRead() && a.Dev().Number("INVASION.MYPLANET") != 0)
        a.Fail("the server still has the player holding a planet");
    const std::optional<int64_t> gold = view ? FigureAt(view->gameObject(), "Header/Gold") : std::nullopt;
    const std::optional<int64_t> had = Act::Figure(a.m_Kept["gold"]), yield = Act::Figure(a.m_Kept["yield"]);
    if (!gold || !had || !yield || *gold - *had != *yield)
        a.Fail("the gold shown did not rise by the yield shown (" + a.m_Kept["yield"] + ")");
    if (yield && *yield < 1) a.Fail("the planet yielded nothing");
    if (a.m_Kept["asked"].find("gives the planet up") == std::string::npos)
        a.Fail("the question before the collection does not say it gives the planet up (\"" +
               a.m_Kept["asked"] + "\")");
    return "asked \"" + a.m_Kept["asked"] + "\", planet " + a.m_Kept["planet"] + " " + state + ", yield " +
           a.m_Kept["yield"] + ", " + a.Same("gold", gold, a.Dev().Number("GOLD"));
}

// What the collection's popup said is seen, then it goes.
bool CloseInvasionPopup(Act& a) {
    auto* popup = a.Shown<csItemrecvPopup>();
    return popup == nullptr || a.Tap(popup->gameObject()->FindChild("Exit"));
}

bool TakeFree(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    if (!Ready(view)) return a.Fail("the invasion screen does not open");
    if (view->MYPLANET() != 0) return a.Fail("the player holds a planet already");
    // A planet of the list, else a safety planet.
    for (int32_t planet = 99; planet >= 1; --planet) {
        csInvplaneticon* icon = view->Planeticon(planet);
        if (icon == nullptr || icon->m_State != csInvplaneticon::State::Free ||
            !ShowsButton(icon->m_btnPlanet))
            continue;
        a.m_Kept["planet"] = std::to_string(planet);
        return a.Tap(icon->gameObject()->FindChild("Planet"));
    }
    return a.Fail("no free planet to take");
}

// The planets the screen draws as the player's ("Yours"), by the numbers their names draw
// ("Planet 3 (1 star)").
std::vector<int64_t> DrawnOwnPlanets(csInvasionView* view) {
    std::vector<int64_t> own;
    for (int32_t planet = 1; view && planet < 100; ++planet) {
        csInvplaneticon* icon = view->Planeticon(planet);
        if (!icon || !icon->m_strState || !icon->m_strName) continue;
        if (Act::Drawn(icon->m_strState->gameObject()).find("Yours") == std::string::npos) continue;
        const std::string name = Act::Drawn(icon->m_strName->gameObject());
        own.push_back(Act::Figure(name.substr(std::min(name.find("Planet"), name.size()))).value_or(0));
    }
    return own;
}

std::string ShowsTaken(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    const std::vector<int64_t> own = DrawnOwnPlanets(view);
    std::string drawn;
    for (int64_t p : own) drawn += (drawn.empty() ? "" : ", ") + std::to_string(p);
    if (own.size() != 1) a.Fail("the screen draws planets [" + drawn + "] as the player's, not one");
    if (own.size() == 1 && std::to_string(own.front()) != a.m_Kept["planet"])
        a.Fail("the screen draws planet " + drawn + " as the player's, not the one taken, " +
               a.m_Kept["planet"]);
    return "planet " + a.m_Kept["planet"] + " taken, " +
           a.Same("own planet", own.size() == 1 ? std::optional<int64_t>(own.front()) : std::nullopt,
                  a.Dev().Number("INVASION.MYPLANET"));
}

// The planet another holder, `holder` by the name it draws, holds outside its cool time: its fleet
// asked for.
bool LookAtHolder(Act& a, std::string_view holder) {
    csInvasionView* view = InvasionScreen(a);
    if (!Ready(view)) return a.Fail("the invasion screen does not show again");
    if (view->MYPLANET() != 0)
        return a.Fail("the player still holds a planet: no other planet can be attacked");
    for (int32_t planet = 1; planet < 100; ++planet) {
        csInvplaneticon* icon = view->Planeticon(planet);
        if (icon == nullptr || icon->m_State != csInvplaneticon::State::Held || icon->IsMine() ||
            !ShowsButton(icon->m_btnPlanet) ||
            Act::Drawn(icon->gameObject(), "Holder/Holdername").find(holder) == std::string::npos)
            continue;
        a.m_Kept["planet"] = std::to_string(planet);
        a.m_Kept["holder"] = Act::Label(icon->gameObject(), "Holder/Holdername");
        a.m_Kept["lightning"] = Act::Label(view->gameObject(), "Header/Lightning");
        a.m_Kept["gold before"] = Act::Drawn(view->gameObject(), "Header/Gold");
        return a.Tap(icon->gameObject()->FindChild("Planet"));
    }
    return a.Fail("no planet of " + std::string(holder) + " to attack");
}

bool AttackHolder(Act& a) {
    auto* fleet = a.Shown<csInvasionUserinfoView>();
    if (fleet == nullptr) return a.Fail("the holder's fleet does not show");
    const std::string name = Act::Label(fleet->gameObject(), "Name");
    if (name != a.m_Kept["holder"])
        return a.Fail("the fleet shown is " + name + "'s, not " + a.m_Kept["holder"] + "'s");
    return a.Tap(fleet->gameObject()->FindChild("Attack")) && journey::steps::FlyToResult(a, kWarSeconds);
}

// The war's result as its screen shows it; the gold's popup over it, seen, goes.
bool KeepResult(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    if (shown == nullptr || shown->GetComponent<csInvasionclear>() == nullptr)
        return a.Fail("no invasion result shows");
    a.m_Kept["outcome"] = Act::Label(shown, "Title");
    a.m_Kept["won"] = Act::Label(shown, "Gold");
    return CloseInvasionPopup(a);
}

csInvasionView* LobbysInvasion() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* view = lobby ? lobby->m_InvasionView.get() : nullptr;
    return view && view->activeInHierarchy() ? view->GetComponent<csInvasionView>() : nullptr;
}

// The result's OK: back to the lobby, where the invasion screen enters again.
bool LeaveResult(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    if (shown == nullptr) return a.Fail("the invasion result went before its OK");
    if (!a.Tap(shown->FindChild("OK"))) return false;
    a.Until([] { return Ready(LobbysInvasion()); }, 30.f, "the invasion screen to show again");
    return true;
}

// The war's result: `won` as the holder's fleet lets it end. A won war brings the gold its result
// draws, as the gold drawn before and after and the server's gain say; a lost one nothing.
std::string ShowsWar(Act& a, bool expected) {
    const std::string outcome = a.m_Kept["outcome"];
    const bool won = outcome == "Invasion won";
    if (!won && outcome != "Invasion lost")
        a.Fail("the result says \"" + outcome + "\", neither won nor lost");
    if (won != expected) a.Fail("the war against " + a.m_Kept["holder"] + " ended \"" + outcome + "\"");
    const std::optional<int64_t> gold = Act::Figure(a.m_Kept["won"]);
    csInvasionView* view = InvasionScreen(a);
    if (view == nullptr) {
        a.Fail("the invasion screen does not show after the war");
        return outcome;
    }
    const int32_t planet = std::stoi(a.m_Kept["planet"]);
    csInvplaneticon* icon = view->Planeticon(planet);
    const std::string state = icon ? Act::Label(icon->gameObject(), "State") : std::string();
    // A won war takes the planet and what it had yielded; a lost one leaves both.
    if (won != (state.rfind("Yours", 0) == 0))
        a.Fail("planet " + a.m_Kept["planet"] + " shows \"" + state + "\"");
    if (won != (gold && *gold > 0))
        a.Fail("the result's gold (" + a.m_Kept["won"] + ") does not match its outcome");
    const std::optional<int64_t> shown = Act::Figure(Act::Drawn(view->gameObject(), "Header/Gold"));
    const std::optional<int64_t> drawnBefore = Act::Figure(a.m_Kept["gold before"]);
    const std::optional<int64_t> held = a.Dev().Number("GOLD");
    if (!shown || !drawnBefore || !gold || *shown - *drawnBefore != *gold)
        a.Fail("the gold drawn went from " + a.m_Kept["gold before"] + " to " +
               (shown ? std::to_string(*shown) : std::string("nothing")) + ", not by the " + a.m_Kept["won"] +
               " the result draws");
    const std::optional<int64_t> gained = journey::steps::ServerGain(a, "GOLD");
    return outcome + " against " + a.m_Kept["holder"] + ", " + a.Same("gold won", gold, gained) +
           ", planet " + a.m_Kept["planet"] + " " + state + ", " + a.Same("gold", shown, held);
}

// The war's start spent one lightning point, as the screen draws it and the server holds it.
std::string ShowsWarStarted(Act& a) {
    csInvasionView* view = InvasionScreen(a);
    const std::optional<int64_t> lightning =
        view ? FigureAt(view->gameObject(), "Header/Lightning") : std::nullopt;
    const std::optional<int64_t> before = Act::Figure(a.m_Kept["lightning"]);
    if (!lightning || !before || *lightning != *before - 1)
        a.Fail("the war did not spend one lightning point");
    return "lightning " + a.m_Kept["lightning"] + " -> " +
           a.Same("lightning", lightning, a.Dev().Number("INVASION.LIGHTNINGCOUNT"));
}

const journey::Actions kInvasion(
    "invasion", 70,
    {
        // The player starts on safety planet 3, held an hour.
        {"invasion planet upgrade",
         "ZGS_INVASION_UPGRADE",
         {OpenInvasionScreen, UpgradeOwnPlanet},
         ShowsUpgrade,
         {},
         {},
         false,
         false,
         {},
         UpgradePrice},
        {"invasion planet reward",
         "ZGS_RECV_INVASION",
         {OpenInvasionScreen, WaitOwnButton, CollectOwnPlanet, AnswerCollect},
         ShowsCollected},
        {"invasion planet taken", "ZGS_SET_INVASION", {OpenInvasionScreen, TakeFree}, ShowsTaken},
        // Holding a planet hides every other planet's button: the one taken is given up first.
        // Vega's fleet outlasts the player's; Rigel's falls to it.
        {"invasion war",
         "ZGS_WAR_INVASION_RESULT",
         {OpenInvasionScreen, WaitOwnButton,
          [](Act& a) {
              csInvplaneticon* own = OwnPlanet(InvasionScreen(a));
              a.m_Kept["planet"] = own != nullptr ? std::to_string(own->m_iUniqindex) : std::string();
              return own == nullptr || a.Tap(own->gameObject()->FindChild("Planet"));
          },
          AnswerCollect, CloseInvasionPopup, [](Act& a) { return LookAtHolder(a, "Vega"); }, AttackHolder,
          KeepResult, LeaveResult},
         [](Act& a) { return ShowsWar(a, false); },
         {{"invasion war's start", "ZGS_WAR_INVASION", ShowsWarStarted}}},
        {"invasion war won",
         "ZGS_WAR_INVASION_RESULT",
         {OpenInvasionScreen, [](Act& a) { return LookAtHolder(a, "Rigel"); }, AttackHolder, KeepResult,
          LeaveResult},
         [](Act& a) { return ShowsWar(a, true); },
         {{"invasion war's start", "ZGS_WAR_INVASION", ShowsWarStarted}}},
        {"help reward",
         "ZGS_RECV_HELP",
         {},
         {},
         {},
         "no screen has the help button (csHelprecv): its place and its pages' help types are given nowhere"},
    });

}  // namespace
