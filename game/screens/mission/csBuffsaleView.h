#pragma once
// The buff choice of the start bar: three buffs, each backed by an owned item (16, 17, 18); the
// chosen set goes back to the bar on apply.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class Text;
}
class csMissionstartButton;

class csBuffsaleView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Buffsaleview";
    static constexpr int32_t kFirstBuffitem = 16;

    std::array<eng::Ref<eng::GameObject>, 3> m_objOn;  // child "enable": the buff can be chosen
    std::array<eng::Ref<eng::Text>, 3> m_strItemcounts;
    eng::Ref<eng::GameObject> m_btnApply;  // child "enable": the choice changed
    eng::Ref<csMissionstartButton> m_Startbutton;
    std::array<int32_t, 4> m_iBuffs{};

    void InitBuffsaleView(csMissionstartButton* owner, const std::array<int32_t, 4>& buffs);
    void OnClickedBufftype(int32_t buff);
    void OnClickedApply();
    void OnClickedExit() override;

    // Owned count of the item behind buff i.
    static int32_t Owned(int32_t buff);
};
