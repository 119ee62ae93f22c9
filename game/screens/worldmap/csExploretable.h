#pragma once
// One exploration slot of the world map's exploration tab: idle (its set-up), running (the time
// still to run, time reduction and stop) or complete (its claim).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/util/Clock.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class csWorldmap2;
struct ExploreRecord;
struct jsExploretable;

// An exploration's progress with its start read once: the seconds credited on top of the time
// since the start (fractions dropped) against the row's length.
struct csExploreprogress {
    std::optional<eng::DateTime> start;  // none: a start the clock cannot read counts as just begun
    int32_t credited = 0;
    int32_t total = 0;  // the row's TOTALTIME; 0 without a row

    static csExploreprogress Of(const ExploreRecord& record);
    // Never below 0 nor above the length.
    int64_t Left(const eng::DateTime& now) const;
};

class csExploretable : public eng::Component {
public:
    enum class State : int32_t { Idle, Running, Complete };

    int32_t m_iExploreindex = 0;
    State m_State = State::Idle;
    eng::Ref<csWorldmap2> m_lpWorldmap;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strState;  // a running exploration's time still to run
    // The looks of the three states, each holding its buttons.
    eng::Ref<eng::GameObject> m_objIdle, m_objRunning, m_objComplete;

    // The slot of the exploration row `exploreindex`: running while the player's explorations
    // hold a record of it, complete once that has no time left.
    void InitExploretable(int32_t exploreindex, csWorldmap2* worldmap);
    // While running: the time still to run, and the switch to complete when it reaches 0.
    void Update() override;

    // Idle: the set-up on the world map.
    void OnClickedGetReward();
    // Running: the reduce-time screen; stopping closes the exploration at once.
    void OnClickedReducetime();
    void OnClickedStopexplore();
    // Complete: the claim.
    void OnClickedGetEndexplore();

    // An exploration's name: its mission's (its own number when the mission table names none).
    static std::string NameOf(const jsExploretable& row);
    // "HH:MM:SS" into buf, for labels redrawn each second.
    static std::string_view FormatTime(int64_t seconds, std::array<char, 24>& buf);

private:
    void SetState(State state);
    void ShowLeft(int64_t left);
    // EXPLORE_RECV for this exploration alone; a failure reply changes and shows nothing.
    eng::Task CoRecvexplore();

    csExploreprogress m_Progress;
    int64_t m_lShownleft = -1;
    bool m_bSending = false;
    std::array<char, 24> m_Timebuf{};
};
