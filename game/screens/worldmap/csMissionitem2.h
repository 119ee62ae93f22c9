#pragma once
// A mission on the world map: tapping it shows the mission on the lobby's briefing.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class csMissionitem2 : public eng::Component {
public:
    int32_t m_iMissionindex = 0;
    int32_t m_iChapterindex = 0;

    void InitMissionitem(int32_t missionindex, int32_t chapterindex);
    void OnClickedMission();

    // The mission's name from its first row; empty when the table has none.
    static std::string MissionName(int32_t missionindex);
};
