#pragma once

#include "engine/core/Component.h"

// The update-required notice: its only action opens the store page the
// access list names (the user manager's m_strMarketurl). It has no close
// action, so a boot waiting on it stays until the player updates.
class csUpdatealimView : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Updatealimview";

    void OnClickedOK();

    // Builds the notice: a frame with the message and the OK button "btnOK".
    static void RegisterTemplate();
};
