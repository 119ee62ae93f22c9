#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace eng {
class Text;
}

// Every reward of the event gauge, level after level, the reached ones marked, with the event's
// name and the time left. A panel of the event quest screen, hidden until opened.
class csRewardlistView : public csUIView {
public:
    eng::Ref<eng::GameObject> m_tfItemparent;  // its cells are used in order across all levels
    eng::Ref<eng::Text> m_strEventname;
    eng::Ref<eng::Text> m_strRemaintime;
    int32_t m_iRemaintime = 0;

    void InitRewardlistView(const csTablerow* level, int32_t points, int32_t seconds);
    void OnClickedExit() override;

private:
    eng::Task CoRemaintime();
};
