#pragma once
// The world map's moi-war stage ladder: one row per stage of the moi-war table, in stage order.
// Only the stage after the last one cleared can be fought; a row's fight button opens the moi-war
// start screen for its stage.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

class csMoiwar : public eng::Component {
public:
    static constexpr const char* kStageTemplate = "Prefabs/UI/Moiwarstage";

    eng::Ref<eng::GameObject> m_StartMoiwarinfo;  // the moi-war start screen's object
    eng::Ref<eng::GameObject> m_tfStagelist;
    eng::Ref<eng::ObjectTemplate> m_pfStage;

    // Each time the panel is shown its rows follow the tables and the player's progress.
    void OnEnable() override;
    void InitMoiwar();
    void OnClickedFight(int32_t stageindex);
};
