#pragma once
// The tour (--tour): once the lobby is entered it goes through the client as a player would, every
// press a tap through the event system at the place the look drew the control. It presses each
// entry of the lobby, each bottom-menu tab that has a window and the entries of those windows (the
// world map's, the mothership hub's, ...); for each it waits for the screen that opens, prints
//   screen NAME: OPENER, N labels with text, M list rows, K requests answered
// then presses the screen's own exit (else the back key) and waits for the lobby again. Last it
// plays the mission from the world map's mission tap through the briefing, opens the battle's
// auto-repeat panel and in-battle settings on the way, and leaves the result screen, ending with
//   tour: S screens, F failures
// A failure line names the screen and why: it did not open, showed nothing, met a failure popup or
// an unanswered request, or did not close back to the lobby. When the lobby first asks to resume a
// mission the client was killed in, the tour answers yes and plays that mission out first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class csTour {
public:
    enum class State { Running, Done };

    explicit csTour(int32_t mission) : m_iMission(mission) {}

    // Once per frame after the lobby was entered; Done once the summary line is printed.
    State AfterFrame();
    int Failures() const { return m_iFailures; }
    int Screens() const { return m_iScreens; }

private:
    enum class Step {
        Start,        // the lobby prepared: collect the entries
        Press,        // the next entry
        Opening,      // waiting for its screen
        Settling,     // the screen is up: its requests and busy overlay come to rest
        Leaving,      // reported: a frame drawn (its picture taken), then its exit
        Closing,      // its exit pressed: waiting for the lobby again
        MissionMap,   // the world map's tab pressed: waiting for the map
        MissionTap,   // the mission pressed: waiting for the briefing
        StartBar,     // the briefing's start pressed: waiting for the lobby's start bar
        Battle,       // the briefing's start pressed: the battle flies
        BattlePanel,  // a battle entry pressed: waiting for its panel
        BattleClose,  // the panel's exit pressed
        Result,       // the result screen is up: its exit pressed, waiting for the lobby
        Summary,
    };
    // An entry: where it is (a path under its root), and which window must show first.
    struct Entry {
        std::string opener;    // as printed: the path from the lobby's canvas, without "(Clone)"
        std::string path;      // the same with sibling numbers: cells of one list share a name
        int32_t window = -1;   // a lobby window to open first (-1: none)
        bool mustOpen = true;  // a lobby entry must open a screen; a window's own button may not
        bool close = false;    // not a button: the window's entries are done, it closes
    };

    void Collect();
    // The buttons now shown in lobby window `tab` not met before, pressed next.
    void AddWindowEntries(int32_t tab);
    eng::GameObject* Find(const std::string& path) const;
    bool Tap(eng::GameObject* button, const std::string& what);
    void Fail(const std::string& line);
    void NextEntry();
    void Report(eng::GameObject* screen);
    bool OpenWindow(int32_t window);
    void CloseWindows();

    int32_t m_iMission;
    Step m_eStep = Step::Start;
    std::vector<Entry> m_arrEntries;
    std::vector<std::string> m_arrSeen;  // paths of the entries collected so far
    std::size_t m_iEntry = 0;
    std::vector<eng::GameObject*> m_arrBefore;  // screens shown before the press
    eng::Ref<eng::GameObject> m_objScreen;      // the screen being visited (it may close by itself)
    int32_t m_iBattlePanel = 0;                 // which battle entry comes next
    int m_iFrames = 0;                          // frames in the current step
    int m_iQuiet = 0;                           // frames in a row with nothing in flight
    int32_t m_iAnsweredAtPress = 0, m_iUnansweredAtPress = 0;
    int m_iScreens = 0;
    int m_iFailures = 0;
    bool m_bAutopilot = false;
    bool m_bTouching = false;  // a finger held on the screen to send a popup away
    bool m_bPressedOk = false;
    bool m_bExitPending = false;  // a battle panel reported, its exit not pressed yet
    bool m_bResuming = false;     // a killed mission resumed from the lobby's question, before the tour
    int32_t m_iWave = 0;
};
