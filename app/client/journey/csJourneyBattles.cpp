// The battles, played from their screens as a player starts them, and their result screens
// compared with what the player then holds.
#include <vector>

#include "app/client/csScreenshots.h"
#include "app/client/csWalk.h"
#include "app/client/journey/csJourneyRun.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/ui/csMessagePopup.h"

namespace {

// These limits count frames, not time: at 60 frames a second 600 is 10 s, and a client running at
// 30 would take twice as long to give up.
constexpr int kShowFrames = 600;         // a screen asked for shows within 10 s
constexpr int kBattleFrames = 60 * 200;  // a battle on auto-pilot ends within 200 s
constexpr int kResultFrames = 60 * 20;   // its result screen leads back within 20 s
constexpr int kHudFrames = 120;          // the battle's own entries are pressed this far into it

// Tests the predicate before each frame and once more after the last, so a condition that already
// holds costs no frame. The predicate can run hundreds of times and may have side effects, as the
// world map one below does when it taps. It captures the caller's locals by reference, so the task
// must be awaited while they are still in scope.
template <class Pred>
eng::TaskOf<bool> WaitFor(Pred pred, int frames) {
    for (int f = 0; f < frames; ++f) {
        if (pred()) co_return true;
        co_await eng::NextFrame();
    }
    co_return pred();
}

}  // namespace

// Tests for equality, so a caller that raises its count by one per frame gets a single picture per
// battle; a count that skipped the value would get none.
void csJourneyRun::BattlePicture(const std::string& title, int flying) {
    if (flying == kHudFrames) screenshots::Request("battle-" + title);
}

eng::Task csJourneyRun::PlayMission() {
    const std::string title = "battle mission " + std::to_string(m_iMission);
    {
        eng::TaskOf<bool> back = BackToLobby();
        co_await back;
    }
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    if (!lobby || lobby->m_btnBottommenus.empty()) {
        FailLine(title + ": no lobby to start it from");
        co_return;
    }
    // Read before the first tap, so that FinishBattle can take the player's gold afterwards minus
    // this as what the mission gave. If the read fails, the mission is still played and only the
    // comparison drops out.
    m_bDevRead = ReadDev(m_DevBefore);
    const std::size_t mark = LogMark();
    // The world map's tab, then the mission's item on it.
    if (!Tap(lobby->m_btnBottommenus.front().get())) {
        FailLine(title + ": the world map's tab: " + Failure());
        co_return;
    }
    csMissionitem2* item = nullptr;
    {
        // Runs every frame until the map is active, nothing is busy and an item with this
        // mission's index is among its children. The items are gathered anew each time, since they
        // may appear some frames after the map does.
        eng::TaskOf<bool> shown = WaitFor(
            [&] {
                eng::GameObject* map = lobby->LobbyView(0);
                if (!map || !map->activeInHierarchy() || walk::Busy()) return false;
                std::vector<csMissionitem2*> items;
                map->GetComponentsInChildren<csMissionitem2>(items, false);
                // The map left on its exploration tab: back to its missions, as a player does.
                if (items.empty())
                    if (eng::GameObject* missions = map->FindChild("Explorebottom/Mission");
                        missions && missions->activeInHierarchy()) {
                        std::string why;
                        // The result of this tap is ignored: while the map still lists no items
                        // the next frame tries again, until the wait runs out.
                        walk::Tap(*missions, why);
                    }
                for (csMissionitem2* i : items)
                    if (i->m_iMissionindex == m_iMission) item = i;
                return item != nullptr;
            },
            kShowFrames);
        if (!co_await shown) {
            FailLine(title + ": not on the world map");
            co_return;
        }
    }
    if (!Tap(item->gameObject()->FindChild("Mission"))) {
        FailLine(title + ": its item: " + Failure());
        co_return;
    }
    // The briefing, then its start screen's start bar.
    eng::GameObject* bar = nullptr;
    {
        eng::TaskOf<bool> briefing = WaitFor(
            [&] {
                csUIView* b = lobby->m_StartMissioninfo.get();
                return b && b->gameObject()->activeInHierarchy() && !walk::Busy();
            },
            kShowFrames);
        if (!co_await briefing) {
            FailLine(title + ": the briefing does not open");
            co_return;
        }
        // The briefing is noted and pictured before its start button is tapped, because that tap
        // brings up the next screen.
        eng::TaskOf<bool> rest = Rest(kShowFrames);
        co_await rest;
        NoteShown("world map > mission " + std::to_string(m_iMission));
        eng::Task pictured = Drawn();
        co_await pictured;
        if (!Tap(lobby->m_StartMissioninfo->gameObject()->FindChild("Startbattle"))) {
            FailLine(title + ": the briefing's start: " + Failure());
            co_return;
        }
        eng::TaskOf<bool> start = WaitFor(
            [&] {
                // Two objects carry a csMissioninfo here: the briefing, and the start screen it
                // points to, whose component holds the bar. Any link may still be null just after
                // the tap, so the chain is followed again each frame and a gap only means waiting
                // on.
                auto* info = dynamic_cast<csMissioninfo*>(lobby->m_StartMissioninfo.get());
                eng::GameObject* s = info ? info->m_objStartMissioninfo.get() : nullptr;
                const auto* inner = s ? s->GetComponent<csMissioninfo>() : nullptr;
                bar = inner && inner->m_Startbar ? inner->m_Startbar->gameObject() : nullptr;
                return bar && bar->activeInHierarchy() && !walk::Busy();
            },
            kShowFrames);
        if (!co_await start) {
            FailLine(title + ": the start bar does not show");
            co_return;
        }
        eng::TaskOf<bool> drawn = Rest(kShowFrames);
        co_await drawn;
        NoteShown("world map > mission " + std::to_string(m_iMission) + " > Startbattle");
        eng::Task barPictured = Drawn();
        co_await barPictured;
    }
    if (!Tap(bar)) {
        FailLine(title + ": the start bar: " + Failure());
        co_return;
    }
    walk::Print("mission " + std::to_string(m_iMission) + " started");
    eng::Task finish = FinishBattle(title, mark);
    co_await finish;
}

// Shared end of a battle started by PlayMission or Resume. The caller must have set m_DevBefore
// and m_bDevRead and taken the log mark before the battle's first request. When given, proves
// names a request that counts as done only if the result's checks pass and the log shows it
// answered. The strings are taken by value so that the coroutine owns them across its suspensions.
eng::Task csJourneyRun::FinishBattle(std::string title, std::size_t mark, std::string proves) {
    // The battle on auto-pilot, as its auto toggle sets it, to its result.
    csGameManager* gm = nullptr;
    int32_t wave = 0;
    bool autopilot = false;
    int flying = 0;  // frames since the battle began
    eng::GameObject* clear = nullptr;
    for (int f = 0; f < kBattleFrames && !clear; ++f) {
        co_await eng::NextFrame();
        gm = csGameManager::INSTANCE.get();
        csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
        // Frames before the battle has a key use up the time limit but do not count as flying.
        if (!mode || mode->m_iBattlekey == 0) continue;
        // Tried each frame until it succeeds once, then left alone.
        if (!autopilot) autopilot = walk::SetAutopilot(*gm);
        // Passes flying + 1 because the count is raised further down. The picture is thus asked
        // for on frame 120 and the entries are pressed from frame 121 at the earliest, so no panel
        // opened here covers it.
        BattlePicture(title, flying + 1);
        // On the way, once, the battle's own entries (its auto-repeat panel, its settings), each
        // left by its exit.
        const auto shows = [](const eng::Ref<eng::GameObject>& g) {
            return g && g->activeInHierarchy() && eng::Look::Placed(*g);
        };
        // Two seconds into the battle: its entries answer once it is under way.
        if (++flying > kHudFrames && !m_bHudPressed && shows(gm->m_btnAutomodeinfo) &&
            shows(gm->m_btnOption) && !walk::Busy()) {
            // Set before the presses and kept in the run, not in this call, so a failed press is
            // not repeated on the next frame or in a later battle.
            m_bHudPressed = true;
            for (eng::GameObject* entry : {gm->m_btnAutomodeinfo.get(), gm->m_btnOption.get()}) {
                if (!entry || !entry->activeInHierarchy()) continue;
                // What the press opened is found by comparing the hosts shown before and after it;
                // with no difference the press counts as a failure and the next entry is still
                // tried.
                const std::vector<eng::GameObject*> before = ShownHosts();
                const std::string way = "battle > " + walk::Bare(entry->name());
                std::string why;
                if (!walk::Tap(*entry, why)) {
                    FailLine(title + ": " + way + ": " + why);
                    continue;
                }
                eng::TaskOf<bool> rest = Rest(600);
                co_await rest;
                NoteShown(way);
                eng::Task pictured = Drawn();
                co_await pictured;
                const std::vector<eng::GameObject*> added = walk::Added(before, ShownHosts());
                if (added.empty()) {
                    std::string shown;
                    for (eng::GameObject* h : ShownHosts()) shown += " " + NameOf(*h);
                    FailLine(title + ": " + way + " opened nothing (shown:" + shown + ")");
                    continue;
                }
                eng::TaskOf<bool> leave = Leave(eng::Ref<eng::GameObject>(added.back()));
                co_await leave;
            }
        }
        // Prints once per change of wave. An index past the total is ignored, and while the wave's
        // file is not set the stored number stays as it was, so the line comes out on a later
        // frame instead of being lost.
        if (mode->m_iWaveindex != wave && mode->m_iWaveindex <= mode->m_iTotalwavecount &&
            mode->m_lpCurwavefile) {
            wave = mode->m_iWaveindex;
            walk::Print("wave " + std::to_string(wave) + "/" + std::to_string(mode->m_iTotalwavecount) +
                        ": " + mode->m_lpCurwavefile->FILENAME.value_or(""));
        }
        // Setting clear ends the loop. The component is checked here, which is why the result can
        // be read below without a null test.
        if (eng::GameObject* c = gm->m_objBattleclear.get();
            c && c->GetComponent<csBattleclear>() && !walk::Busy())
            clear = c;
    }
    if (!clear) {
        FailLine(title + ": no result");
        co_return;
    }
    const auto* result = clear->GetComponent<csBattleclear>();
    const int64_t won = result->m_Mission.gold;
    walk::Print(std::string("result: ") + (result->m_Mission.cleared ? "cleared" : "not cleared") +
                ", gold won " + std::to_string(won));
    // The picture is awaited before anything is tapped, while the result is still on the screen.
    screenshots::Request("result-" + title);
    {
        eng::Task pictured = Drawn();
        co_await pictured;
    }
    // Starts a new failure record, so the checks below are reported as this result's own.
    Begin();
    const std::optional<int64_t> shownWon =
        result->m_strGold ? Figure(result->m_strGold->text()) : std::optional<int64_t>();
    std::string shown;
    if (m_bDevRead && ReadDev(m_Dev)) {
        const std::optional<int64_t> before = m_DevBefore.Number("GOLD"), after = m_Dev.Number("GOLD");
        std::optional<int64_t> gained;
        // With 1200 gold before and 1500 after, 300 was gained, and the result's label has to show
        // 300.
        if (before && after) gained = *after - *before;
        shown = Same("gold won", shownWon, gained);
        // A label of 0 and a gain of 0 would agree with each other, so a clear that pays nothing
        // needs its own check.
        if (result->m_Mission.cleared && shownWon && *shownWon <= 0) Fail("the clear shows no gold won");
        walk::Print(title + " shown: " + shown);
    } else if (!proves.empty()) {
        Fail("the server's player cannot be read to check it");
    }
    std::optional<std::string> answered;
    // Asked only while nothing has failed, so an earlier reason is not replaced. Answered records
    // its own failure when it returns nothing, hence the test of Failed() after it.
    if (!proves.empty() && !Failed()) answered = Answered(proves, mark);
    if (Failed()) FailLine(title + ": " + Failure());
    // The request that brought the battle back is done by it: answered, and the gold shown given.
    if (answered) {
        m_Done.insert(proves);
        walk::Print("action " + title + ": " + *answered + ", shown: " + shown);
    }
    // What the result brings over it (the items received) first, then its OK, back to the lobby.
    eng::Ref<eng::GameObject> screen(clear);
    // Leaves at most four screens lying over the result, stopping when the top one is the result
    // itself or is drawn below it. The reference is tested on each pass because leaving a screen
    // may take the result away too.
    for (int over = 0; over < 4 && screen; ++over) {
        eng::GameObject* top = Top();
        if (!top || top == screen.get() || top->look().order < screen->look().order) break;
        eng::TaskOf<bool> leave = Leave(eng::Ref<eng::GameObject>(top));
        co_await leave;
    }
    Begin();
    if (!screen || !Tap(screen->FindChild("OK"))) FailLine(title + ": the result's OK: " + Failure());
    {
        // A failed OK does not end the method: the wait still runs, and BackToLobby follows if it
        // times out, so that whatever comes next can start from the lobby. The lobby instance is
        // looked up on each frame, not kept from before the battle.
        eng::TaskOf<bool> back = WaitFor(
            [&] {
                csMainLobby* l = csMainLobby::INSTANCE.get();
                return l && l->gameObject()->activeInHierarchy() && l->m_objLobby &&
                       l->m_objLobby->activeInHierarchy() && !walk::Busy();
            },
            kResultFrames);
        if (!co_await back) {
            // Something over the result (the items received): left as a player does.
            eng::TaskOf<bool> leave = BackToLobby();
            if (!co_await leave) FailLine(title + ": the result does not lead back to the lobby");
        }
    }
    walk::Print("back in the lobby");
}

// Does nothing when the lobby asks no resume question.
eng::Task csJourneyRun::Resume() {
    csMessagePopup* question = walk::ResumeQuestion();
    if (!question) co_return;
    // Both the player and the log mark are taken before the answer, since the answer sends the
    // restart request: a later mark would hide it from Answered, and a later read could miss gold
    // already given.
    m_bDevRead = ReadDev(m_DevBefore);
    const std::size_t mark = LogMark();
    std::string why;
    if (!walk::AnswerResume(*question, why)) {
        FailLine("the lobby's resume question: " + why);
        co_return;
    }
    eng::Task finish = FinishBattle("resumed mission", mark, "ZGS_WAVE_RESTART");
    co_await finish;
}

eng::Task csJourneyRun::DoBattles() {
    // Without a lobby on the screen there is nowhere to start a battle from.
    if (m_bStuck) co_return;
    eng::Task mission = PlayMission();
    co_await mission;
}
