#pragma once
// The combo counter of a mission: counts kills that come within a second of
// each other and hides itself when the window runs out.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class Image;
class Text;
}  // namespace eng

class csCombopan : public eng::Component {
public:
    eng::Ref<eng::Image> m_sldTimer;  // fill amount: what is left of the window
    int32_t m_iCombocount = 0;
    std::array<eng::Ref<eng::Text>, 2> m_strCombo;
    eng::Ref<eng::Animation> m_aniAxis;

    // Counts one kill and shows the panel; the count it reached.
    int32_t COMBOCOUNT();
    void FixedUpdate() override;
};
