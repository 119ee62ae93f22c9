#pragma once
// One exploration slot of the world map's exploration tab.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class csWorldmap2;
struct ExploreRecord;

class csExploretable : public eng::Component {
public:
    enum class State : int32_t { Idle, Running };

    int32_t m_iExploreindex = 0;
    State m_State = State::Idle;
    eng::Ref<csWorldmap2> m_lpWorldmap;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strState;  // a running exploration's time still to run

    // The slot of the exploration row `exploreindex`: running while the player's explorations
    // hold a record of it.
    void InitExploretable(int32_t exploreindex, csWorldmap2* worldmap);
    // An idle slot opens its set-up on the world map; a running one is left to its own screens.
    void OnClickedGetReward();
    // The time the exploration still runs, "HH:MM:SS", never below 0.
    static std::string Remaining(const ExploreRecord& record);
};
