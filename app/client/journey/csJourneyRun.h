#pragma once
// The journey's own parts (csJourney.h says what it does): one task that runs the explorer, the
// actions and the battles in turn, and what they share: the waits for the client to come to rest,
// the way back to the lobby, the requests seen and the screen classes met.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "app/client/journey/csDevPlayer.h"
#include "app/client/journey/csScreenClasses.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class GameObject;
}
class csMessagePopup;

namespace journey {
class csHoldingNavigator;
}

class csJourneyRun final : public journey::Act {
public:
    csJourneyRun(int32_t mission, std::string devPlayer);
    ~csJourneyRun() override;

    eng::Task Run();
    bool Done() const { return m_bDone; }
    int Failures() const { return m_iFailures; }

    // ---- journey::Act ----
    bool Tap(std::string_view path) override;
    bool Tap(eng::GameObject* control) override;
    bool Type(std::string_view text) override;
    bool Answer(bool yes) override;
    eng::GameObject* Top() override;
    const csDevPlayer& DevBefore() const override { return m_DevBefore; }
    const csDevPlayer& Dev() const override { return m_Dev; }
    bool DevRead() const override { return m_bDevRead; }
    bool DevNow(csDevPlayer& into) override { return m_bDevRead && ReadDev(into); }
    bool DevClockForward(int64_t seconds) override;
    bool QuitAsked() const override { return m_bQuitAsked; }
    int TimesSent(std::string_view request) const override;
    // The client asks to quit: true (noted) while an action that quits runs, so the run goes on.
    bool TakeQuit() {
        if (!m_bQuitExpected) return false;
        m_bQuitAsked = true;
        return true;
    }

private:
    // A request as it left, and what came back.
    struct Sent {
        std::string request;
        bool held = false;
        bool taken = false;  // its replies reached the screen that asked
        std::vector<std::string> replies;
    };
    // One tap of a way from the lobby: the control's names under the screen it was pressed on, and
    // the class of the screen it opened (empty while not known).
    struct Step {
        std::string control;
        std::string opens;
    };
    using Way = std::vector<Step>;

    std::vector<eng::Component*> ShownComponents() override;
    static std::string Join(const Way& way);  // "Lobby/Leftmenu/Mail > Mailitem/Recv"

    // ---- what the parts share (csJourney.cpp) ----
    void FailLine(const std::string& line);
    // With WEX_JOURNEY_TRACE set: the line and the screens shown (at their drawing order) on stderr.
    void Trace(const std::string& line);
    // Screens and popups shown now, in drawing order (the last on top).
    std::vector<eng::GameObject*> ShownHosts() const;
    eng::GameObject* LobbyPanel() const;
    bool AtLobby();
    // Tallies every screen class shown now; prints the first showing of each with `way`, and asks
    // for a picture of it (--screenshots).
    void NoteShown(const std::string& way);
    // One frame on when a picture is asked for, so that it shows what was asked before anything
    // is pressed; nothing otherwise.
    eng::Task Drawn();
    // A picture of the battle under way once it is `kHudFrames` old (its HUD up), by `flying`, the
    // frames it has run.
    void BattlePicture(const std::string& title, int flying);
    // Until nothing is in flight and the busy overlay is down for a few frames in a row; false when
    // that did not come within `frames`.
    eng::TaskOf<bool> Rest(int frames);
    // Leaves the screen or popup by its own exit (a question by its Cancel), else the back key;
    // false (after a failure line) when it would not go, and it is then put away.
    eng::TaskOf<bool> Leave(eng::Ref<eng::GameObject> screen);
    // The back key, or a touch anywhere, held as a finger holds it.
    eng::Task PressBack(bool touch);
    // The screen's own way out: its exit, a question's Cancel, a notice's OK; false when none shows
    // (a question's OK is never pressed).
    static bool PressWayOut(eng::GameObject& screen);
    // The button of that name under `screen`, shown or not, outside the screens opened inside it.
    static eng::GameObject* ControlNamed(eng::GameObject& screen, std::string_view name);
    // Its class, else its object's name.
    static std::string NameOf(const eng::GameObject& host);
    // Leaves what is shown over the lobby, the topmost first: a failure when that sent a player's
    // action (a question's OK pressed on the way).
    eng::TaskOf<bool> BackToLobby();
    eng::TaskOf<bool> LeaveToLobby();
    // The lobby's menus, hidden by an interface switch (the settings', the operator detail's, the
    // library's), shown again by the lobby's own button, as a person brings them back.
    eng::TaskOf<bool> ShowLobbyMenus();
    void CheckLeftQuietly(std::size_t mark);
    // From the lobby, the taps of `way` again; the screen they end on, or none (m_strReachWhy then
    // says why).
    eng::TaskOf<eng::GameObject*> Reach(Way way);
    // The first shown object under `root` whose names from it are `path`.
    static eng::GameObject* FindByNames(eng::GameObject* root, std::string_view path);
    void InstallWatch();
    std::size_t LogMark() const { return m_arrLog.size(); }
    // The names of the requests sent since `mark` that `keep` takes, each once: "A, B".
    std::string SentSince(std::size_t mark, bool (*keep)(const Sent&)) const;

    // ---- the explorer (csJourneyExplore.cpp) ----
    // Presses through `host`, opened by the taps of `way` from the lobby, the last on `parent`.
    eng::Task Explore(eng::Ref<eng::GameObject> host, Way way, eng::Ref<eng::GameObject> parent);
    // The screen a press left opened again: its opener on `parent` when that shows on top, else
    // every tap of `way` from the lobby.
    eng::TaskOf<eng::GameObject*> Reopen(eng::Ref<eng::GameObject> parent, Way way);
    // The controls a host shows, by their names under it, that were not met on it before.
    void Collect(eng::GameObject* host, std::vector<std::string>& met, std::vector<std::string>& queue);
    // What a press raised besides screens: questions answered no, notices closed. The held
    // requests' failure popups are expected; another failure popup fails the press.
    eng::Task ClosePopups(std::vector<eng::GameObject*> popups, std::string what, bool held);
    eng::Task ExploreAll();

    // ---- the actions (csJourneyActions.cpp) ----
    eng::Task DoActions();
    // The actions of what the lobby sent by itself as it was entered, and a failure for each of
    // their requests it sent again later.
    eng::Task DoEntryActions();
    void CheckEntryRequestsOnce();
    eng::Task DoAction(const journey::Action* action);
    bool ReadDev(csDevPlayer& into);
    // Why the failed action is one the player cannot pay for, as the client says and the server's
    // player holds; empty when it is not: the failure stands, said `instead` when the client claims
    // a lack the server's player does not share.
    std::string Unaffordable(const journey::Action& action, std::string& instead);
    // The last `request` sent since `mark`, answered and not refused: its words ("REQ -> REPLY"),
    // else none and the action failed with why.
    std::optional<std::string> Answered(const std::string& request, std::size_t mark);

    // ---- the battles (csJourneyBattles.cpp) ----
    eng::Task DoBattles();
    eng::Task PlayMission();
    // The battle started: on auto-pilot to its result, its rewards compared with what the player
    // then holds, back to the lobby. `proves` (none, or the request that resumed it) is done when
    // it was answered, not refused, and the gold shown is the gold the server gave.
    eng::Task FinishBattle(std::string title, std::size_t mark, std::string proves = {});
    // The lobby's question about a mission the client was killed in, answered yes by a tap.
    eng::Task Resume();

    int32_t m_iMission;
    std::string m_strDevPlayer;
    bool m_bDone = false;
    int m_iFailures = 0;

    journey::ScreenTally m_Tally;
    std::set<std::string> m_Explored;  // classes whose controls were pressed
    std::set<std::string> m_Pictured;  // popups pictured, by their class and words
    std::set<std::string> m_Done;      // action requests done with their change shown
    std::vector<Sent> m_arrLog;        // every request sent, in order
    bool m_bHolding = false;           // actions held back (the explorer's time)
    bool m_bStuck = false;             // the lobby did not show again: nothing more can be done
    bool m_bMenusShownAgain = false;   // the lobby's menus were hidden and shown again: said once
    std::unique_ptr<journey::csHoldingNavigator> m_Holding;
    int m_iPresses = 0;
    bool m_bHudPressed = false;  // the battle's own entries were pressed once
    std::string m_strReachWhy;

    csDevPlayer m_DevBefore, m_Dev;
    bool m_bDevRead = false;
    bool m_bDevAtStart = false;    // m_DevBefore holds the player before the login
    bool m_bQuitExpected = false;  // the action running quits the client when done
    bool m_bQuitAsked = false;
    bool m_bDevMissing = false;  // the server does not offer its player: said once
};
