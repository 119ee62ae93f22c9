#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
class csHealingcard;
class csHeartstore;
struct ZGS_ENTER_HEALINGROOM_SUCC_U;

// The lobby's healing room: one card per bed, the hearts, the heart rate, the premium badge and
// the heart store. Every showing asks the server for the beds and refills every card.
class csHealingroom : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Healingroom";
    static constexpr int32_t kTutorial = 2000000;
    static constexpr const char* kTutorialKey = "TUTOEX2000000";

    eng::Ref<eng::ObjectTemplate> m_pfHealingcard;
    eng::Ref<eng::GameObject> m_objCardlist;
    eng::Ref<eng::Text> m_strHeartcount;
    eng::Ref<csHeartstore> m_Heartstore;
    eng::Ref<eng::Text> m_strHeartplus;
    eng::Ref<eng::GameObject> m_objPremium;

    void OnShow() override;
    void InitHealingroom();
    void FinishHealOperator(int32_t bed);
    void OnClickedHeartstore();
    void OnClickedExit() override;

    // The cards in child order.
    std::vector<csHealingcard*> Cards() const;

private:
    void MakeCards();
    eng::Task CoEnterHealingroom();
    void ProcessEnterHealingroom(const csOutcome<ZGS_ENTER_HEALINGROOM_SUCC_U>& outcome);
    eng::Task CoStartTutorial(int32_t step);
    bool m_bCardsMade = false;
};
