#pragma once
// What the lobby, the world map and the tutorial ask of the mission briefing without including
// its screen folder: the briefing's screen implements it.

#include <cstdint>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class csMissionbriefing {
public:
    virtual ~csMissionbriefing() = default;
    // locate true: finds the mission's chapter and shows the mission here; false: fills the
    // start screen object for the mission instead.
    virtual void GetMissionInfo(int32_t missionindex, eng::Transform* parent, bool locate) = 0;
    // Shows the mission of the chapter here, or on the target's own briefing when one is given.
    virtual void InitMissioninfo_Nonetwork(int32_t missionindex, int32_t chapterindex,
                                           eng::GameObject* target) = 0;
    virtual void OnClickedStartbattle() = 0;
    virtual void RefreshFleetbar() = 0;
};
