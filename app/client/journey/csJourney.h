#pragma once
// The journey (--journey): the proof of the whole client, run once the lobby is entered against
// the development server. Every press is a tap through the event system at the place the look
// drew the control.
//   1. From the lobby it presses every control the screens show, screen after screen, to the depth
//      they go, leaving each screen by its own exit and coming back to where it was; the first time
//      a screen class opens it prints `screen NAME: PATH` (the taps from the lobby). Requests of the
//      player's actions are held back meanwhile (the screen gives up as on a dropped connection)
//      and so are battle starts; questions are answered no.
//   2. It does each player action of the feature tables (csActions.h) through the screens' own
//      controls and prints `action NAME: REQUEST, shown: WHAT`, WHAT read from the screen's labels
//      and compared with the development server's player (GET /dev/player).
//   3. It plays the fixture mission from the world map and the other battles from their screens,
//      comparing the rewards their result screens show with what the player then holds.
// It ends with the classes no press reached (`unreached: ...`), the action requests not done
// (`not done: ...`) and `journey: S of T screens, A of B actions, F failures`. A failure line names
// the screen or action and why.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class GameObject;
}

class csJourneyRun;

class csJourney {
public:
    enum class State { Running, Done };

    // `devPlayer`: the address of the development server's player ("http://HOST:PORT/dev/player").
    csJourney(int32_t mission, std::string devPlayer);
    ~csJourney();

    // Once per frame after the lobby was entered; Done once the summary line is printed.
    State AfterFrame();
    int Failures() const;

private:
    std::unique_ptr<csJourneyRun> m_Run;
    eng::GameObject* m_pHolder = nullptr;  // the kept object whose task runs the journey
    bool m_bStarted = false;
};
