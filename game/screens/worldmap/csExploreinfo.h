#pragma once
// The set-up of an idle exploration slot: the exploration and how long it runs.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class Text;
}

class csExploreinfo : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Exploreinfo";

    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strTime;  // the exploration's length, "HH:MM:SS"

    int32_t m_iExploreindex = 0;

    // False (and nothing shown) when the table has no such exploration.
    bool InitExploreinfo(int32_t exploreindex);
    // Seconds as "{0:D2}:{1:D2}:{2:D2}" hours, minutes, seconds; below 0 reads as 0.
    static std::string FormatTime(int32_t seconds);
};
