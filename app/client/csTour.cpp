/*
 * Walks the lobby like a player, one small step per call of AfterFrame, and judges what each
 * button shows. Collect fills a list of entries, and each goes through Press, Opening, Settling,
 * Leaving and Closing before NextEntry moves on; a world map or hub window inserts its own entries
 * behind the current one. Then a mission is started from the world map, its battle and result are
 * followed back to the lobby, and Summary ends the run. The steps share a frame counter, a count
 * of quiet frames, and a snapshot of hosts and request counters taken before a press, so what is
 * new can be told from what was there.
 */
#include "app/client/csTour.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/client/csScreenshots.h"
#include "app/client/csWalk.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// The limits count calls of AfterFrame and match the seconds given here at 60 frames a second: 600
// / 60 = 10. They are tested with `>`, so a step gives up on frame 601.
constexpr int kOpenFrames = 600;     // a screen opens within 10 s
constexpr int kSettleFrames = 1800;  // its requests are answered within 30 s
constexpr int kCloseFrames = 300;    // and it closes within 5 s of its exit
constexpr int kQuietFrames = 8;      // frames with nothing in flight before a screen counts as shown
// 12000 frames, 200 s at the same rate. The count starts over near zero whenever a battle panel
// closes, so it limits the stretch since then and not the battle as a whole.
constexpr int kBattleFrames = 60 * 200;

using walk::BackKey;
using walk::Bare;
using walk::Busy;
using walk::ExitOf;
using walk::FollowTrail;
using walk::Hosts;
using walk::IsFailurePopup;
using walk::IsHost;
using walk::LobbyCanvas;
using walk::PathUnder;
using walk::Print;
using walk::ShownPopup;
using walk::TrailUnder;

int32_t Answered() { return walk::Answered(); }
int32_t Unanswered() { return walk::Unanswered(); }

}  // namespace

// Only counts and prints: the tour goes on after a failure. The caller picks the next step,
// usually NextEntry for one entry or Summary when the mission cannot go on.
void csTour::Fail(const std::string& line) {
    ++m_iFailures;
    Print("failure: " + line);
}

// Entries keep a trail and not a pointer, and it is followed from the canvas again for each press,
// so an object rebuilt since it was collected is still found. Null without a canvas or a match.
eng::GameObject* csTour::Find(const std::string& trail) const {
    eng::GameObject* canvas = LobbyCanvas();
    return canvas ? FollowTrail(canvas, trail) : nullptr;
}

// A false result has already been counted as a failure, a null button included ("not found"), so
// callers must not call Fail for it again.
bool csTour::Tap(eng::GameObject* button, const std::string& what) {
    std::string why;
    if (button && eng::TapControl(*button, why)) return true;
    Fail(what + ": " + (button ? why : std::string("not found")));
    return false;
}

// Runs once, when Start finds the lobby idle; the resume branch returns before it. These entries
// have window -1, as no window must be opened to reach them, and must open something, or Opening
// counts a failure.
void csTour::Collect() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* canvas = LobbyCanvas();
    if (!lobby || !canvas) return;
    std::vector<eng::Button*> buttons;
    // The lobby's own entries, in the order the panel holds them.
    if (eng::GameObject* panel = lobby->m_objLobby.get()) {
        panel->GetComponentsInChildren<eng::Button>(buttons, false);
        for (eng::Button* b : buttons)
            // The start bar starts a battle: the tour's battle comes from the world map at the end.
            if (!b->gameObject()->GetComponentInParent<csMissionstartButton>())
                m_arrEntries.push_back(
                    {PathUnder(canvas, b->gameObject()), TrailUnder(canvas, b->gameObject()), -1, true});
    }
    // The bottom menu's tabs that have a window; a window's own entries are added once it shows.
    for (int32_t tab = 0; tab < csMainLobby::kLobbyviews; ++tab) {
        // Tabs are matched to buttons by index, so a tab beyond the end of the button list, or one
        // without a window, gives no entry.
        eng::GameObject* window = lobby->LobbyView(tab);
        if (!window || tab >= static_cast<int32_t>(lobby->m_btnBottommenus.size())) continue;
        eng::GameObject* button = lobby->m_btnBottommenus[static_cast<std::size_t>(tab)].get();
        if (!button) continue;
        m_arrEntries.push_back({PathUnder(canvas, button), TrailUnder(canvas, button), -1, true});
    }
    // Marks the trails as seen, so that AddWindowEntries does not add the same buttons again when
    // a window holds them.
    for (const Entry& e : m_arrEntries) m_arrSeen.push_back(e.path);
}

// Inserts the window's buttons right behind the current entry, so m_iEntry must be a valid index
// and the caller must call NextEntry afterwards to reach the first of them. It may run several
// times for one window, as its tabs reveal more buttons; trails already seen are skipped, which is
// what makes this end.
void csTour::AddWindowEntries(int32_t tab) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* canvas = LobbyCanvas();
    eng::GameObject* window = lobby ? lobby->LobbyView(tab) : nullptr;
    // The world map's and the mothership hub's buttons lead to screens of their own; the other
    // windows' buttons work inside them.
    if (!window || !canvas || (tab != 0 && tab != 3)) return;
    std::vector<eng::Button*> buttons;
    window->GetComponentsInChildren<eng::Button>(buttons, false);
    std::vector<Entry> added;
    for (eng::Button* b : buttons) {
        eng::GameObject* g = b->gameObject();
        // An exit leads out of the window, and the entries still to come need it open. A locked
        // button is passed over without being marked as seen, so a later call can still add it.
        if (!b->IsInteractable() || eng::Look::RoleOf(*g) == eng::LookRole::Exit) continue;
        if (g->GetComponentInParent<csMissionitem2>()) continue;  // the mission tap comes last
        bool nested = false;  // inside a screen of its own shown over the window
        // The walk up stops below the window itself, because the window's own role would otherwise
        // make every button in it count as nested.
        for (eng::GameObject* p = g->parent(); p && p != window; p = p->parent())
            nested = nested || eng::Look::RoleOf(*p) == eng::LookRole::Screen ||
                     eng::Look::RoleOf(*p) == eng::LookRole::Popup;
        const std::string path = TrailUnder(canvas, g);
        if (nested || std::find(m_arrSeen.begin(), m_arrSeen.end(), path) != m_arrSeen.end()) continue;
        m_arrSeen.push_back(path);
        // These need not open a screen: one that only changes its window is no failure, and
        // Opening then looks for new buttons instead.
        added.push_back({PathUnder(canvas, g), path, tab, false});
    }
    // A window shown for the first time closes once its entries are done.
    const bool closing =
        std::any_of(m_arrEntries.begin() + static_cast<std::ptrdiff_t>(m_iEntry) + 1, m_arrEntries.end(),
                    [&](const Entry& e) { return e.close && e.window == tab; });
    // The closing marker is an entry without a path, added once per window. Say entry 4 shows a
    // window with three buttons: they become 5 to 7 and the marker 8. If entry 5 reveals two more,
    // they go in at 6 and 7, the older ones move to 8 and 9 and the marker to 10, and no second
    // marker is added.
    if (!closing) added.push_back({"", "", tab, false, true});
    m_arrEntries.insert(m_arrEntries.begin() + static_cast<std::ptrdiff_t>(m_iEntry) + 1, added.begin(),
                        added.end());
}

// True means the window is shown or its tab took the press, not that it can be used yet: callers
// still wait for it to be active or laid out. The reason for a refused press is dropped, and
// callers report in their own words.
bool csTour::OpenWindow(int32_t window) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* view = lobby ? lobby->LobbyView(window) : nullptr;
    if (!view) return false;
    if (view->activeInHierarchy()) return true;
    eng::GameObject* tab = lobby->m_btnBottommenus[static_cast<std::size_t>(window)].get();
    std::string why;
    return tab && eng::TapControl(*tab, why);
}

// Makes at most one call, at the first view found active, and none when all are closed, so it can
// be called without knowing what is open.
void csTour::CloseWindows() {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) {
        for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
            if (eng::GameObject* v = lobby->LobbyView(i); v && v->activeSelf()) {
                lobby->OnClickedBottommenu(7);
                break;
            }
    }
}

// m_iQuiet and m_arrBefore keep their old values here; Press renews both when it makes its next
// press.
void csTour::NextEntry() {
    ++m_iEntry;
    m_objScreen = nullptr;
    m_iFrames = 0;
    m_eStep = Step::Press;
}

// Needs m_iAnsweredAtPress and m_iUnansweredAtPress taken beforehand, as it prints differences: 12
// answered at the press and 15 now gives "3 requests answered". The picture is saved with the next
// frame drawn, so the screen must stay up for a few frames after this call.
void csTour::Report(eng::GameObject* screen) {
    int labels = 0, rows = 0;
    walk::CountContent(screen, labels, rows);
    const std::string name = Bare(screen->name());
    const int32_t answered = Answered() - m_iAnsweredAtPress;
    const int32_t unanswered = Unanswered() - m_iUnansweredAtPress;
    // With m_iEntry past the end, which includes a resumed battle whose list is still empty, the
    // opener is "battle". One arm is a temporary, so the whole expression is a copy, which the
    // reference keeps alive to the end of the method.
    const std::string& opener =
        m_iEntry < m_arrEntries.size() ? m_arrEntries[m_iEntry].opener : std::string("battle");
    Print("screen " + name + ": " + opener + ", " + std::to_string(labels) + " labels with text, " +
          std::to_string(rows) + " list rows, " + std::to_string(answered) + " requests answered");
    ++m_iScreens;
    screenshots::Request("screen-" + name);
    // Either one is enough: a list without labels passes, and so does a screen of plain text
    // without rows.
    if (labels == 0 && rows == 0) Fail("screen " + name + ": shows no text and no rows");
    if (unanswered > 0) Fail("screen " + name + ": " + std::to_string(unanswered) + " requests not answered");
}

// To be called once per frame until it returns Done. Each call does one piece of the current step
// and returns, since the effect of a press can only be seen in later frames.
csTour::State csTour::AfterFrame() {
    walk::ReleaseInput();
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* canvas = LobbyCanvas();
    // Counted before the step runs, so a step entered with 0 sees 1 on its first call. A test such
    // as `m_iFrames < 3` therefore waits for two calls and acts on the third.
    ++m_iFrames;
    switch (m_eStep) {
        case Step::Start:
            if (!lobby || !lobby->m_bResourceload || !canvas || Busy()) return State::Running;
            // A mission the client was killed in: resumed and played out first, as a player would.
            if (csMessagePopup* question = walk::ResumeQuestion()) {
                std::string why;
                if (walk::AnswerResume(*question, why)) {
                    // The resumed mission uses the same Battle and Result steps as the tour's own;
                    // this flag makes Result go back to Start instead of Summary, so the entries
                    // are collected afterwards.
                    m_bResuming = true;
                    m_eStep = Step::Battle;
                    m_iFrames = 0;
                } else if (m_iFrames > kOpenFrames) {
                    Fail("the lobby's resume question: " + why);
                    // The question is still up and covers the lobby, so no entry could be judged
                    // behind it.
                    m_eStep = Step::Summary;
                }
                return State::Running;
            }
            Collect();
            Print("tour: " + std::to_string(m_arrEntries.size()) + " entries");
            screenshots::Request("lobby");  // the hub itself, before any entry covers it
            m_eStep = Step::Press;
            m_iFrames = 0;
            return State::Running;

        case Step::Press: {
            // The list grows while it is worked through, so its end is tested on each pass and not
            // fixed at the start.
            if (m_iEntry >= m_arrEntries.size()) {
                CloseWindows();
                m_eStep = Step::MissionMap;
                m_iFrames = 0;
                return State::Running;
            }
            // Waits for requests left over from the entry before, so that they are not counted as
            // this one's. After kSettleFrames it presses anyway, and one stuck request does not
            // hold up the tour.
            if (Busy() && m_iFrames < kSettleFrames) return State::Running;
            const Entry& e = m_arrEntries[m_iEntry];
            // Must come before the lookup below: a marker has no path to find.
            if (e.close) {
                CloseWindows();
                NextEntry();
                return State::Running;
            }
            // Asked again for each entry, because the screen visited before may have closed the
            // window. When it is already shown this does nothing.
            if (e.window >= 0 && !OpenWindow(e.window)) {
                Fail("entry " + e.opener + ": its window does not open");
                NextEntry();
                return State::Running;
            }
            eng::GameObject* button = Find(e.path);
            const auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
            // Waits a frame for a window just opened to be laid out.
            if (e.window >= 0 && button && !eng::Look::Placed(*button) && m_iFrames < 3)
                return State::Running;
            if (!b) {
                Fail("entry " + e.opener + ": gone");
                NextEntry();
                return State::Running;
            }
            // Hidden or locked at this point of the player's progress: nothing to press.
            if (!button->activeInHierarchy() || !b->IsInteractable()) {
                // Printed but not counted as a failure, as it depends on the player's progress.
                Print("entry " + e.opener + ": not shown now");
                NextEntry();
                return State::Running;
            }
            // The snapshot must be complete before the tap: a screen that opens or a request that
            // is sent at once would otherwise be taken for something already there, and Opening
            // would wait in vain.
            m_arrBefore.clear();
            Hosts(canvas, m_arrBefore);
            m_iAnsweredAtPress = Answered();
            m_iUnansweredAtPress = Unanswered();
            if (!Tap(button, "entry " + e.opener)) {
                NextEntry();
                return State::Running;
            }
            m_eStep = Step::Opening;
            m_iFrames = 0;
            m_iQuiet = 0;
            return State::Running;
        }

        case Step::Opening: {
            const Entry& e = m_arrEntries[m_iEntry];
            std::vector<eng::GameObject*> now;
            Hosts(canvas, now);
            eng::GameObject* opened = nullptr;
            // Popups are left out of this first search, so a notice that comes up together with a
            // screen does not take its place. Settling reads and closes the notice later.
            for (eng::GameObject* h : now)
                if (!opened && std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end() &&
                    !h->GetComponent<csMessagePopup>())
                    opened = h;  // the first, the outermost: what opens over it is its own
            if (!opened) {
                // A popup alone (a notice, a refusal) is what the entry showed.
                for (eng::GameObject* h : now)
                    if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end()) opened = h;
            }
            // A host that shows up while requests are running is not accepted yet; the quiet count
            // below stays at 0 meanwhile, and only the frame limit can end the wait.
            if (opened && !Busy()) {
                m_objScreen = opened;
                m_eStep = Step::Settling;
                m_iFrames = 0;
                m_iQuiet = 0;
                return State::Running;
            }
            // Nothing shown and nothing on its way for a few frames: nothing will open (a press
            // opens its screen, or sends the request that does, at once).
            m_iQuiet = opened || Busy() ? 0 : m_iQuiet + 1;
            if (m_iQuiet >= kQuietFrames || m_iFrames > kOpenFrames) {
                if (e.mustOpen) {
                    Fail("screen ?: " + e.opener + " opened nothing");
                } else {
                    // It changed its window instead (a tab of the map): what that shows comes next.
                    Print("entry " + e.opener + ": no screen of its own");
                    // The insert may move the array that e refers into, so e must not be read
                    // after this call. NextEntry then goes to the first button just added.
                    AddWindowEntries(e.window);
                }
                NextEntry();
            }
            return State::Running;
        }

        case Step::Settling: {
            eng::GameObject* screen = m_objScreen.get();
            if (!screen) {  // it closed by itself
                NextEntry();
                return State::Running;
            }
            // Any busy frame sets the count back to 0, so kQuietFrames quiet frames must follow in
            // a row: a screen often sends its next request only once the last is answered.
            if (Busy()) {
                m_iQuiet = 0;
                if (m_iFrames > kSettleFrames) {
                    Fail("screen " + Bare(screen->name()) + ": its requests were not answered in time");
                    NextEntry();
                }
                return State::Running;
            }
            // Incremented before the test: counts 1 to 7 wait, and the 8th quiet frame goes on.
            if (++m_iQuiet < kQuietFrames) return State::Running;
            // A failure popup over the screen fails it; another popup is read and closed.
            if (csMessagePopup* popup = ShownPopup(canvas)) {
                const bool failure = IsFailurePopup(*popup);
                // A notice that is itself the screen falls through and is reported like any other.
                // Only a popup lying over the screen, or a failure, is handled here.
                if (popup->gameObject() != screen || failure) {
                    if (failure)
                        Fail("screen " + Bare(screen->name()) + ": failure popup \"" +
                             popup->m_strMessage->text() + "\"");
                    if (eng::GameObject* ok = popup->m_btnOK ? popup->m_btnOK->gameObject() : nullptr) {
                        std::string why;
                        // A popup that refuses the press is destroyed, or it would be found again
                        // each time and the screen under it never reported.
                        if (!eng::TapControl(*ok, why)) eng::Destroy(popup->gameObject());
                    }
                    // Starts the count again, so that whatever the OK sets off has settled before
                    // the screen is reported.
                    m_iQuiet = 0;
                    // The failure popup was all the entry showed, so there is no screen to report
                    // or leave: go straight to waiting for it to be gone.
                    if (popup->gameObject() == screen) {
                        m_eStep = Step::Closing;
                        m_iFrames = 0;
                    }
                    return State::Running;
                }
            }
            Report(screen);
            m_eStep = Step::Leaving;
            m_iFrames = 0;
            return State::Running;
        }

        case Step::Leaving: {
            eng::GameObject* screen = m_objScreen.get();
            if (!screen) {
                NextEntry();
                return State::Running;
            }
            if (m_iFrames < 3) return State::Running;  // drawn, and pictured, as reported
            // A window of the lobby stays open: its own entries come next, then it closes.
            if (lobby)
                for (int32_t tab = 0; tab < csMainLobby::kLobbyviews; ++tab)
                    if (lobby->LobbyView(tab) == screen && (tab == 0 || tab == 3)) {
                        // The tabs tested here must match those AddWindowEntries accepts. One
                        // listed only here would stay open, because that method would return
                        // without adding its entries or closing marker.
                        AddWindowEntries(tab);
                        NextEntry();
                        return State::Running;
                    }
            // From the most exact way out to the most general: the screen's own exit, a popup's
            // OK, then the back key, which also stands in when either press is refused.
            if (eng::GameObject* exit = ExitOf(screen)) {
                std::string why;
                if (!eng::TapControl(*exit, why)) BackKey();
            } else if (auto* popup = screen->GetComponent<csMessagePopup>(); popup && popup->m_btnOK) {
                std::string why;
                if (!eng::TapControl(*popup->m_btnOK->gameObject(), why)) BackKey();
            } else {
                BackKey();
            }
            m_eStep = Step::Closing;
            m_iFrames = 0;
            return State::Running;
        }

        // Closed means that no host is left that was not there before the press, not just that
        // m_objScreen is gone: what the screen opened on its way out must be closed too.
        case Step::Closing: {
            std::vector<eng::GameObject*> now;
            Hosts(canvas, now);
            bool extra = false;
            for (eng::GameObject* h : now)
                extra = extra || std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end();
            if (!extra && !Busy()) {
                NextEntry();
                return State::Running;
            }
            // What it opened on its way out (a question, a notice): answered, then the exit again.
            if (m_iFrames % 90 == 89) {
                // Reached on frames 89, 179 and 269, so there are three more tries before the
                // limit of 300. The gap gives a closing screen time to go before it is pressed
                // again.
                if (csMessagePopup* popup = ShownPopup(canvas)) {
                    std::string why;
                    if (!popup->m_btnOK || !eng::TapControl(*popup->m_btnOK->gameObject(), why))
                        eng::Destroy(popup->gameObject());
                } else if (eng::GameObject* exit = now.empty() ? nullptr : ExitOf(now.back())) {
                    std::string why;
                    if (!eng::TapControl(*exit, why)) BackKey();
                } else {
                    BackKey();
                }
            }
            // Only hosts missing from the snapshot are hidden, so the lobby's own stay active.
            // Without this the leftovers would cover the entries still to come.
            if (m_iFrames > kCloseFrames) {
                const std::string name = m_objScreen ? Bare(m_objScreen->name()) : std::string("the screen");
                Fail("screen " + name + ": does not close back to the lobby");
                // Out of the way, so that the tour goes on from the lobby.
                for (eng::GameObject* h : now)
                    if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end())
                        h->SetActive(false);
                if (lobby) lobby->ShowLobby();
                NextEntry();
            }
            return State::Running;
        }

        case Step::MissionMap: {
            if (Busy()) return State::Running;
            eng::GameObject* map = lobby ? lobby->LobbyView(0) : nullptr;
            // The order of the tests matters: OpenWindow presses the tab, so it is tried only
            // while the map is hidden, and only on frames 1, 61, 121 and so on. Busy frames count
            // too: if frame 1 is busy, the first try comes on frame 61.
            if (map && !map->activeInHierarchy() && m_iFrames % 60 == 1 && !OpenWindow(0)) {
                Fail("mission " + std::to_string(m_iMission) + ": the world map does not open");
                m_eStep = Step::Summary;
                return State::Running;
            }
            if (!map || !map->activeInHierarchy()) {
                if (m_iFrames > kOpenFrames) {
                    Fail("mission " + std::to_string(m_iMission) + ": the world map does not open");
                    m_eStep = Step::Summary;
                }
                return State::Running;
            }
            std::vector<csMissionitem2*> items;
            map->GetComponentsInChildren<csMissionitem2>(items, false);
            // The map left on its exploration tab: back to its missions first.
            if (items.empty() && m_iFrames % 60 == 30)
                if (eng::GameObject* missions = map->FindChild("Explorebottom/Mission");
                    missions && missions->activeInHierarchy()) {
                    std::string why;
                    // The result is ignored: if the list is still empty, this is tried again 60
                    // frames later. Frames 30, 90 and so on lie between the tries to open the map.
                    eng::TapControl(*missions, why);
                }
            // Until the mission's item turns up the step just waits, so a map still filling its
            // list is no failure before kOpenFrames. A matching item without a "Mission" child
            // fails in Tap.
            for (csMissionitem2* item : items) {
                if (item->m_iMissionindex != m_iMission) continue;
                m_arrBefore.clear();
                Hosts(canvas, m_arrBefore);
                if (Tap(item->gameObject()->FindChild("Mission"), "mission " + std::to_string(m_iMission))) {
                    m_eStep = Step::MissionTap;
                    m_iFrames = 0;
                } else {
                    m_eStep = Step::Summary;
                }
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                std::string shown;
                // Each number brings its own leading space, so items 4 and 5 read "(it shows 4
                // 5)".
                for (const csMissionitem2* item : items) shown += " " + std::to_string(item->m_iMissionindex);
                Fail("mission " + std::to_string(m_iMission) + ": not on the world map (it shows" +
                     (shown.empty() ? std::string(" none") : shown) + ")");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::MissionTap: {
            csUIView* briefing = lobby ? lobby->m_StartMissioninfo.get() : nullptr;
            if (briefing && briefing->gameObject()->activeInHierarchy() &&
                eng::Look::Placed(*briefing->gameObject()) && !Busy()) {
                if (++m_iQuiet < kQuietFrames) return State::Running;
                // Taken right before Report, so the briefing's line says 0 requests answered, and
                // older unanswered ones are not charged to it. The result screen does the same.
                m_iAnsweredAtPress = Answered();
                m_iUnansweredAtPress = Unanswered();
                // An index past the list makes Report name "battle" as the opener.
                m_iEntry = m_arrEntries.size();
                Report(briefing->gameObject());
                if (Tap(briefing->gameObject()->FindChild("Startbattle"),
                        "briefing of mission " + std::to_string(m_iMission))) {
                    m_eStep = Step::StartBar;
                } else {
                    m_eStep = Step::Summary;
                }
                m_iFrames = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": the briefing does not open");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::StartBar: {
            // The briefing's start screen ends in a start bar; its press starts the battle.
            eng::GameObject* bar = nullptr;
            // The lobby holds the briefing as a general view, hence the cast. The bar belongs to a
            // second csMissioninfo on the start screen inside it; while any link of this chain is
            // missing, bar stays null and the step waits.
            if (auto* briefing =
                    lobby ? dynamic_cast<csMissioninfo*>(lobby->m_StartMissioninfo.get()) : nullptr)
                if (eng::GameObject* start = briefing->m_objStartMissioninfo.get())
                    if (const auto* inner = start->GetComponent<csMissioninfo>(); inner && inner->m_Startbar)
                        bar = inner->m_Startbar->gameObject();
            if (bar && bar->activeInHierarchy() && eng::Look::Placed(*bar) && !Busy()) {
                if (Tap(bar, "start bar of mission " + std::to_string(m_iMission))) {
                    Print("mission " + std::to_string(m_iMission) + " started");
                    m_eStep = Step::Battle;
                } else {
                    m_eStep = Step::Summary;
                }
                m_iFrames = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": the start bar does not show");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::Battle: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
            if (mode && mode->m_iBattlekey != 0 && mode->m_iWaveindex != m_iWave &&
                mode->m_iWaveindex <= mode->m_iTotalwavecount && mode->m_lpCurwavefile) {
                // Remembers the wave last printed, so each is announced and pictured once and not
                // on every frame it lasts.
                m_iWave = mode->m_iWaveindex;
                Print("wave " + std::to_string(m_iWave) + "/" + std::to_string(mode->m_iTotalwavecount) +
                      ": " + mode->m_lpCurwavefile->FILENAME.value_or(""));
                screenshots::Request("wave-" + std::to_string(m_iWave));
            }
            if (mode && mode->m_iBattlekey != 0 && !m_bAutopilot) {
                // Tried on each frame until it reports success. The battle panels below wait for
                // it, so the battle plays itself while they are open.
                m_bAutopilot = walk::SetAutopilot(*gm);
            }
            // On the way, the battle's own entries: the auto-repeat panel, then the settings.
            if (m_bAutopilot && gm && m_iBattlePanel < 2 && m_iFrames > 120 && !Busy()) {
                eng::GameObject* button =
                    m_iBattlePanel == 0 ? gm->m_btnAutomodeinfo.get() : gm->m_btnOption.get();
                // Battle screens are looked for under the battle's own canvas and not the lobby's.
                // BattlePanel must search the same place, or its comparison with this snapshot
                // means nothing.
                eng::GameObject* ingameCanvas = gm->m_uiGameback ? gm->m_uiGameback->parent() : nullptr;
                m_arrBefore.clear();
                Hosts(ingameCanvas, m_arrBefore);
                m_iAnsweredAtPress = Answered();
                m_iUnansweredAtPress = Unanswered();
                const char* what = m_iBattlePanel == 0 ? "battle auto-repeat entry" : "battle settings entry";
                // Raised before the press, so each panel gets one try and a refused one is not
                // pressed again on the next frame.
                ++m_iBattlePanel;
                if (button && button->activeInHierarchy() && Tap(button, what)) {
                    m_eStep = Step::BattlePanel;
                    m_iFrames = 0;
                    m_iQuiet = 0;
                } else if (!button || !button->activeInHierarchy()) {
                    // Only for a button that is missing or hidden: a refused press was already
                    // counted in Tap.
                    Fail(std::string(what) + ": not shown");
                }
                return State::Running;
            }
            if (eng::GameObject* clear = gm ? gm->m_objBattleclear.get() : nullptr) {
                // The result may still be waiting for its answers, so its content is not read
                // until nothing is in flight.
                if (Busy()) return State::Running;
                if (const auto* screen = clear->GetComponent<csBattleclear>()) {
                    Print(std::string("result: ") + (screen->m_Mission.cleared ? "cleared" : "not cleared") +
                          ", gold won " + std::to_string(screen->m_Mission.gold));
                    m_iAnsweredAtPress = Answered();
                    m_iUnansweredAtPress = Unanswered();
                    Report(clear);
                    screenshots::Request("result");  // named for what it is, over the screen's own name
                    m_eStep = Step::Result;
                    m_iFrames = 0;
                    return State::Running;
                }
            }
            if (m_iFrames > kBattleFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": no result");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::BattlePanel: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            eng::GameObject* ingameCanvas = gm && gm->m_uiGameback ? gm->m_uiGameback->parent() : nullptr;
            std::vector<eng::GameObject*> now;
            Hosts(ingameCanvas, now);
            eng::GameObject* opened = nullptr;
            for (eng::GameObject* h : now)
                if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end()) opened = h;
            if (opened && !Busy()) {
                if (++m_iQuiet < kQuietFrames) return State::Running;
                m_objScreen = opened;
                Report(opened);
                m_bExitPending = true;  // once it is drawn and pictured
                m_eStep = Step::BattleClose;
                m_iFrames = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("battle panel " + std::to_string(m_iBattlePanel) + ": opened nothing");
                m_eStep = Step::Battle;
                // Already past the 120 frames Battle waits before it opens a panel, so the next
                // one follows at once instead of after another two seconds.
                m_iFrames = 200;
            }
            return State::Running;
        }

        case Step::BattleClose: {
            // The exit is pressed once, on the third frame, after the picture. m_iFrames runs on,
            // so these frames count towards kCloseFrames.
            if (m_bExitPending && m_objScreen && m_iFrames >= 3) {
                m_bExitPending = false;
                std::string why;
                eng::GameObject* exit = ExitOf(m_objScreen.get());
                if (!exit || !eng::TapControl(*exit, why)) BackKey();
                return State::Running;
            }
            if (m_bExitPending) return State::Running;
            // Either form of closing counts: the object destroyed, or only switched off to be used
            // again.
            if (!m_objScreen || !m_objScreen->activeInHierarchy()) {
                m_eStep = Step::Battle;
                m_iFrames = 200;
                return State::Running;
            }
            if (m_iFrames > kCloseFrames) {
                Fail("screen " + Bare(m_objScreen->name()) + ": does not close back to the battle");
                m_objScreen->SetActive(false);  // out of the way: the battle goes on
                m_eStep = Step::Battle;
                m_iFrames = 200;
            }
            return State::Running;
        }

        case Step::Result: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            eng::GameObject* clear = gm ? gm->m_objBattleclear.get() : nullptr;
            // What the result brings over it (the items and operators received) goes first: by
            // its exit, else the back key, else a touch anywhere.
            if (clear && m_iFrames % 30 == 0) {
                std::vector<eng::GameObject*> over;
                // Everything beside the result is listed, and only what has a higher order counts
                // as lying over it; the highest goes first, as it covers the others.
                Hosts(clear->parent(), over);
                eng::GameObject* top = nullptr;
                for (eng::GameObject* h : over)
                    if (h->look().order > clear->look().order &&
                        (!top || h->look().order > top->look().order))
                        top = h;
                // Ends the touch begun 30 frames earlier, before anything else is done, so that
                // the press is complete and two never overlap.
                if (m_bTouching) {
                    eng::Input::EndTouch(0);
                    m_bTouching = false;
                    return State::Running;
                }
                if (top) {
                    std::string why;
                    eng::GameObject* exit = ExitOf(top);
                    if (exit && eng::TapControl(*exit, why)) return State::Running;
                    if ((m_iFrames / 30) % 2 == 0) {
                        BackKey();
                    } else {
                        eng::Input::BeginTouch(0, {640.f, 360.f});
                        m_bTouching = true;
                    }
                    return State::Running;
                }
                if (!m_bPressedOk) {
                    // Set before the press, so OK is tried once and a refusal counts as one
                    // failure. It is reached only when nothing lies over the result.
                    m_bPressedOk = true;
                    Tap(clear->FindChild("OK"), "result screen's OK");
                }
            }
            const bool back = lobby && lobby->gameObject()->activeInHierarchy() && lobby->m_objLobby &&
                              lobby->m_objLobby->activeInHierarchy();
            if (back && !Busy()) {
                Print("back in the lobby");
                m_eStep = Step::Summary;
                // The tour's own battle needs these at their start values: with m_bPressedOk left
                // set its OK would not be pressed, with m_bAutopilot set it would not play itself,
                // and with m_iWave kept, a first wave with the number the last battle ended on
                // would go unannounced.
                if (m_bResuming) {  // the resumed mission is over: now the tour
                    m_bResuming = false;
                    m_bPressedOk = false;
                    m_bAutopilot = false;
                    m_iWave = 0;
                    m_eStep = Step::Start;
                }
                m_iFrames = 0;
                return State::Running;
            }
            // The extra 30 frames let the action due on frame 630 still happen; the step gives up
            // on 631.
            if (m_iFrames > kOpenFrames + 30) {
                std::string over;
                if (clear) {
                    std::vector<eng::GameObject*> hosts;
                    Hosts(clear->parent(), hosts);
                    // Names what else was still shown, since something left over the result is
                    // what keeps its OK from being pressed.
                    for (eng::GameObject* h : hosts)
                        if (h != clear) over += " " + Bare(h->name());
                }
                Fail(std::string("result screen: does not lead back to the lobby (its OK ") +
                     (m_bPressedOk ? "pressed" : "not pressed") + (over.empty() ? "" : "; shown:" + over) +
                     ")");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::Summary:
            // The step does not change here, so a further call would print the line again: Done is
            // the sign to stop calling.
            Print("tour: " + std::to_string(m_iScreens) + " screens, " + std::to_string(m_iFailures) +
                  " failures");
            return State::Done;
    }
    return State::Running;
}
