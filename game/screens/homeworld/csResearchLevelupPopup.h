#pragma once
// The research level-up panel: raises one chosen ability by one level for its cost in items and
// gold. It lives inside the research room and is shown with its object.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
class csResearchroom;
struct ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U;

class csResearchLevelupPopup : public eng::Component {
public:
    static constexpr const char* kCostPath = "Prefabs/UI/Researchcosticon";

    eng::Ref<eng::GameObject> m_objAbilityicon;
    eng::Ref<eng::Text> m_strTitle, m_strContent;
    std::array<eng::Ref<eng::GameObject>, 2> m_objAlimmsg;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::ObjectTemplate* m_pfGameicon = nullptr;
    eng::Ref<eng::GameObject> m_btnLevelup;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<csResearchroom> m_Researchroom;
    int32_t m_iAbilityindex = 0;
    int32_t m_iLevel = 0;
    bool m_bRequesting = false;

    void OnEnable() override;
    void InitResearchLevelupPopup(csResearchroom* room, int32_t n, int32_t level, eng::GameObject* icon);
    void OnClickedLevelup();
    void OnClickedLeveluppopup();
    void OnClickedCancel();
    void SetAbilityicon(int32_t n, int32_t level, eng::GameObject* icon);

private:
    eng::Task CoResearchLevelupTarget();
    void ShowLevelupTarget(const ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U& rec, int32_t level);
};
