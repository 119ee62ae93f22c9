#pragma once
// The auto-play notice: confirming with its do-not-show-again toggle on keeps it from showing
// again on this device.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

class csAutoalimpopup : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Autoalimpopup";

    eng::Ref<eng::Toggle> m_tglDonotagain;

    void OnClickedConfirm();
    void OnToggled(bool) {}  // read on confirm
};
