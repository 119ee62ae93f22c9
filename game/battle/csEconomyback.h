#pragma once
// The power-saving overlay: a clock of the auto-mode play time over a layer
// that dims after 5 seconds without a touch. A tap undims it; a swipe of more
// than 2 units on the undimmed overlay puts it away.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class csEconomyback : public eng::Component {
public:
    static constexpr const char* kDimAni = "Ani_Economyback1";
    static constexpr const char* kUndimAni = "Ani_Economyback2";
    static constexpr float kDimDelay = 5.f;
    static constexpr float kSwipeDistance = 2.f;

    bool m_bTouch = false;  // a touch is held
    float m_fStartX = 0, m_fStartY = 0;
    float m_fLastX = 0, m_fLastY = 0;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::GameObject> m_objBack1;  // the dim layer

    void InitEconomyback();
    void FixedUpdate() override;

    // "hh:mm:ss" of whole seconds (hours past 99 keep their digits).
    static void FormatTime(long long seconds, std::array<char, 32>& out);

private:
    eng::Task CoEconomytime();
    eng::Task CoEconomyback();
    // The dim clip and the dim layer that the clip shows or hides.
    void Dim(bool on);
    std::array<char, 32> m_szTime{};
};
