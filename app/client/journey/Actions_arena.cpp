// The arenas' and the abyss's battles, played from their screens.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssClear.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csAbyssteamalimView.h"
#include "game/screens/arena/csAbysstiers.h"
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

bool FirstOpponent(Act& a) {
    if (!a.Shown<csArenasoloview>()) return a.Fail("the solo arena does not open");
    return a.Tap("Enemylist/Pvpenemyitem/Start");
}

bool StartArena(Act& a) {
    auto* info = a.Shown<csPvpenemyinfoview>();
    if (!info) return a.Fail("the opponent's information does not open");
    return a.Tap(info->gameObject()->FindChild("Start")) && journey::steps::FlyToResult(a, kBattleSeconds);
}

// The figure a result label shows, as "WHAT N", or "no WHAT" (a failure) when it shows none.
std::string Shows(Act& a, const char* what, const eng::Ref<eng::Text>& label) {
    const std::optional<int64_t> n = label ? Act::Figure(label->text()) : std::nullopt;
    if (!n) {
        a.Fail("the result shows no " + std::string(what));
        return std::string("no ") + what;
    }
    return std::string(what) + " " + std::to_string(*n);
}

// The battle's result screen of its kind, and the score it shows.
template <class Result>
std::string ShowsScore(Act& a, const char* kind) {
    eng::GameObject* shown = journey::steps::BattleResult();
    auto* result = shown ? shown->GetComponent<Result>() : nullptr;
    if (!result) {
        a.Fail(std::string("no ") + kind + " result shows");
        return "no result";
    }
    return std::string(kind) + " result, " + Shows(a, "score", result->m_strMyscore);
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

const journey::Actions kArena(
    "arena", 50,
    {
        {"abyss battle",
         "ZGS_ABYSS_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnEventabyss"); }, CloseRewardNotice,
          [](Act& a) { return a.Tap("Start"); }, StartAbyss},
         [](Act& a) { return ShowsScore<csAbyssClear>(a, "abyss"); },
         {"ZGS_COMPLETE_ABYSSWAVE"},
         "the development player holds no abyss ticket: the start is refused (not enough tickets)"},
        {"arena battle",
         "ZGS_PVPSOLO_START",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); },
          [](Act& a) { return TapUnless<csArenasoloview>(a, "Solobattle"); }, FirstOpponent, StartArena},
         [](Act& a) { return ShowsScore<csPvpsoloresult>(a, "arena"); },
         {},
         "the development server's solo opponents name an operator its tables lack, so the battle "
         "cannot be built (and the client then stays between the scenes)"},
    });

}  // namespace
