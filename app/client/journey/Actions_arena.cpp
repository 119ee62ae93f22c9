// The arenas' and the abyss's battles, played from their screens.
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssClear.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csAbyssteamalimView.h"
#include "game/screens/arena/csAbysstiers.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/arena/csPvpenemyinfoview.h"
#include "game/screens/arena/csPvpsoloresult.h"

namespace {

using journey::Act;

constexpr float kBattleSeconds = 200.f;

// A screen of the arena's way in, pressed unless it shows already (the arena keeps what it showed).
template <class Shown>
bool TapUnless(Act& a, std::string_view path) {
    return a.Shown<Shown>() ? true : a.Tap(path);
}

constexpr int32_t kAbyssTicket = 13;  // what an abyss run takes

// The tickets a screen draws before a battle, kept for the start's check.
void KeepTickets(Act& a, const eng::Ref<eng::Text>& count) {
    a.m_Kept["tickets"] = count ? std::string(count->text()) : std::string();
}

// A battle's start: the tickets drawn before it were the server's, and the server took one.
std::string ShowsTicketSpent(Act& a, std::optional<int64_t> before, std::optional<int64_t> after) {
    const std::string shown = a.Same("tickets", Act::Figure(a.m_Kept["tickets"]), before);
    if (!before || !after || *after != *before - 1)
        a.Fail("the server did not take one ticket for the start");
    return shown + " before the start, " + (after ? std::to_string(*after) : std::string("none")) +
           " held after";
}

bool FirstOpponent(Act& a) {
    auto* view = a.Shown<csArenasoloview>();
    if (!view) return a.Fail("the solo arena does not open");
    KeepTickets(a, view->m_strSoloticketcount);
    return a.Tap("Enemylist/Pvpenemyitem/Start");
}

bool StartArena(Act& a) {
    auto* info = a.Shown<csPvpenemyinfoview>();
    if (!info) return a.Fail("the opponent's information does not open");
    return a.Tap(info->gameObject()->FindChild("Start")) && journey::steps::FlyToResult(a, kBattleSeconds);
}

// The battle's result screen of its kind, and the score it shows against the score the server's
// player then holds (at `held`).
template <class Result>
std::string ShowsScore(Act& a, const char* kind, const char* held) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<Result>() : nullptr;
    if (!result) {
        a.Fail(std::string("no ") + kind + " result shows");
        return "no result";
    }
    const std::optional<int64_t> score =
        result->m_strMyscore ? Act::Figure(result->m_strMyscore->text()) : std::nullopt;
    return std::string(kind) + " result, " + a.Same("score", score, a.Dev().Number(held));
}

// Whether the server's player recorded the battle won: the solo arena by the opponent's result
// that changed (1 won, 2 lost), the three-on-three by its count of wins or losses that rose.
std::optional<bool> ServerWon(Act& a, bool solo) {
    if (!solo) {
        const auto rose = [&](const char* count) {
            return a.Dev().Number(count).value_or(0) > a.DevBefore().Number(count).value_or(0);
        };
        const bool won = rose("PVPINFOS.PVP3ON3WIN"), lost = rose("PVPINFOS.PVP3ON3LOSE");
        return won != lost ? std::optional<bool>(won) : std::nullopt;
    }
    for (int n = 0; n < 4; ++n) {
        const std::string at = "PVPENEMIES.ENEMIES[" + std::to_string(n) + "].BATTLERESULT";
        const auto before = a.DevBefore().Number(at), after = a.Dev().Number(at);
        if (after && before != after && (*after == 1 || *after == 2)) return *after == 1;
    }
    return std::nullopt;
}

// An arena's result: its points against the server's, and the outcome it draws in words against
// the one the server recorded.
std::string ShowsArenaResult(Act& a, const char* kind, const char* held, bool solo) {
    std::string shown = ShowsScore<csPvpsoloresult>(a, kind, held);
    eng::GameObject* screen = journey::steps::BattleResult();
    auto* result = screen ? screen->GetComponent<csPvpsoloresult>() : nullptr;
    if (!result) return shown;
    const std::string outcome = Act::Drawn(screen, "Outcome");
    const bool won = outcome.find("Won") != std::string::npos;
    if (!won && outcome.find("Lost") == std::string::npos)
        a.Fail("the result draws no outcome (\"" + outcome + "\")");
    shown += won ? ", drawn won" : ", drawn lost";
    if (!a.DevRead()) return shown;
    const std::optional<bool> recorded = ServerWon(a, solo);
    if (!recorded)
        a.Fail("the server's player records no outcome of the battle");
    else if (*recorded != won)
        a.Fail(std::string("the result draws the battle ") + (won ? "won" : "lost") +
               ", the server records it " + (*recorded ? "won" : "lost"));
    return shown + (recorded ? std::string(" (server ") + (*recorded ? "won" : "lost") + ")" : std::string());
}

bool CloseRewardNotice(Act& a) {
    if (auto* notice = a.Shown<csAbyssrewardalimView>())
        return a.Tap(notice->gameObject()->FindChild("Exit"));
    return true;
}

bool StartAbyss(Act& a) {
    auto* notice = a.Shown<csAbyssteamalimView>();
    if (!notice) return a.Fail("the abyss's team notice does not open");
    return a.Tap(notice->gameObject()->FindChild("Start")) && journey::steps::FlyToResult(a, kBattleSeconds);
}

// The abyss's result: the score it shows kept for the check, then left by its own exit (back to
// the lobby).
bool LeaveAbyssResult(Act& a) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<csAbyssClear>() : nullptr;
    if (!result) return a.Fail("no abyss result shows");
    if (result->m_strMyscore) a.m_Kept["score"] = result->m_strMyscore->text();
    return a.Tap(shown->FindChild("Exit"));
}

// What the tier-change view shows of a tier: its mark's words ("Tier 2") and its rank text.
void KeepTier(Act& a, const char* which, const eng::Ref<eng::Image>& mark, const eng::Ref<eng::Text>& rank) {
    if (mark)
        a.m_Kept[std::string(which) + " tier"] =
            eng::Look::Ask(*mark->gameObject(), eng::LookAsk::Picture).text;
    if (rank) a.m_Kept[std::string(which) + " rank"] = rank->text();
}

// Back on the abyss screen after the new best: the tier-change view opens on the first visit after
// the battle. What it shows is kept, then it is left by its own exit.
bool LeaveTierChange(Act& a) {
    auto* change = a.Shown<csAbysstieralimView>();
    if (!change) return a.Fail("the abyss's tier change does not show after a new best");
    KeepTier(a, "old", change->m_imgPrevtiermark, change->m_strPrevPercentile);
    KeepTier(a, "new", change->m_imgNexttiermark, change->m_strNextPercentile);
    if (!a.Tap(change->gameObject()->FindChild("Exit"))) return false;
    if (a.Shown<csAbysstieralimView>()) return a.Fail("the abyss's tier change stays after its exit");
    return true;
}

std::string ShowsTierChange(Act& a) {
    const auto kept = [&a](const std::string& key) { return Act::Figure(a.m_Kept[key]); };
    return "abyss result, " + a.Same("score", kept("score"), a.Dev().Number("ABYSSDATA.LASTSCORE")) +
           "; tier change: " + a.Same("tier", kept("old tier"), a.DevBefore().Number("ABYSSDATA.TIERINDEX")) +
           " -> " + a.Same("tier", kept("new tier"), a.Dev().Number("ABYSSDATA.TIERINDEX")) + ", " +
           a.Same("rank", kept("old rank"), a.DevBefore().Number("ABYSSDATA.TIERRANK")) + " -> " +
           a.Same("rank", kept("new rank"), a.Dev().Number("ABYSSDATA.TIERRANK"));
}

bool StartArena3on3(Act& a) {
    auto* view = a.Shown<csArena3on3view>();
    if (!view) return a.Fail("the three-on-three arena does not open");
    KeepTickets(a, view->m_str3on3ticketcount);
    return a.Tap(view->gameObject()->FindChild("Start")) && journey::steps::FlyToResult(a, kBattleSeconds);
}

const journey::Actions kArena(
    "arena", 50,
    {
        // The run beats the best score: the abyss screen opened again shows the tier change.
        {"abyss battle",
         "ZGS_ABYSS_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnEventabyss"); }, CloseRewardNotice,
          [](Act& a) {
              auto* view = a.Shown<csAbyssView>();
              if (!view) return a.Fail("the abyss does not open");
              KeepTickets(a, view->m_strAbyssticketcount);
              return a.Tap("Start");
          },
          StartAbyss, LeaveAbyssResult,
          // The lobby comes back with the abyss screen it was left on, which asks for the
          // standing again.
          [](Act& a) { return TapUnless<csAbyssView>(a, "Lobby/Rightmenu/btnEventabyss"); }, LeaveTierChange},
         [](Act& a) {
             return "abyss start, " + ShowsTicketSpent(a, a.DevBefore().ItemCount(kAbyssTicket),
                                                       a.Dev().ItemCount(kAbyssTicket));
         },
         {{"abyss battle's end", "ZGS_COMPLETE_ABYSSWAVE", ShowsTierChange}}},
        {"arena battle",
         "ZGS_PVPSOLO_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); },
          [](Act& a) { return TapUnless<csArenasoloview>(a, "Solobattle"); }, FirstOpponent, StartArena},
         [](Act& a) {
             return "arena start, " + ShowsTicketSpent(a,
                                                       a.DevBefore().Number("PVPENEMIES.PVP1ON1TICKETCOUNT"),
                                                       a.Dev().Number("PVPENEMIES.PVP1ON1TICKETCOUNT"));
         },
         {{"arena battle's end", "ZGS_PVPSOLO_END",
           [](Act& a) { return ShowsArenaResult(a, "arena", "PVPINFOS.PVP1ON1SCORE", true); }}}},
        {"three-on-three arena battle",
         "ZGS_PVP3ON3_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); },
          [](Act& a) { return TapUnless<csArena3on3view>(a, "3on3battle"); }, StartArena3on3},
         [](Act& a) {
             return "three-on-three start, " +
                    ShowsTicketSpent(a, a.DevBefore().Number("PVPENEMIES.PVP3ON3TICKETCOUNT"),
                                     a.Dev().Number("PVPENEMIES.PVP3ON3TICKETCOUNT"));
         },
         {{"three-on-three arena battle's end", "ZGS_PVP3ON3_END",
           [](Act& a) { return ShowsArenaResult(a, "three-on-three", "PVPINFOS.PVP3ON3SCORE", false); }}}},
    });

}  // namespace
