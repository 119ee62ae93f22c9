#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class Image;
class ObjectTemplate;
class Slider;
class Text;
struct Sprite;
}  // namespace eng
class csMilestoneView;
class csMilestonerecvView;

// The milestone progress widget: the player's points against a page's need, the page art and a
// receive button. It opens the milestone screen when tapped and owns the claim.
class csMilestoneSlider : public eng::Component {
public:
    eng::Ref<eng::Slider> m_sldMilestonePoint;
    eng::Ref<eng::Text> m_strMyPoint;
    eng::Ref<eng::Image> m_imgBackoperator;
    eng::Ref<eng::Text> m_strNeedpoint;
    eng::Ref<eng::GameObject> m_btnRecvbtn;
    eng::Ref<eng::Image> m_imgStep;
    eng::Ref<eng::ObjectTemplate> m_pfMilestoneView;
    eng::Ref<csMilestoneView> m_MilestoneView;
    eng::Ref<eng::ObjectTemplate> m_pfMilestonerecvView;
    eng::Ref<csMilestonerecvView> m_MilestonerecvView;
    int32_t m_iMilestoneindex = 0;

    // The page's row, or none (the widget is then hidden) when the table lacks the page.
    const csTablerow* InitMilestoneSlider(int32_t page, int32_t points);
    void OnClickedSlider();
    void OnClickedRecvskin();
    // What a claim brought, once the reply table applied it.
    void ProcessRecvMilestoneskin(const csOutcome<ZGS_RECV_MILESTONESKIN_SUCC_U>& outcome);

    static const csTablerow* Page(int32_t page);
    static int32_t Pages();
    // "Images/UI/Lobby/milestonetag-{0:D2}" of the page.
    static eng::Sprite* Tag(int32_t page);

private:
    eng::Task CoRecvMilestoneskin(int32_t index);
};

// One milestone page: its reward icons, arrows, status text, receive button, a way to the
// mission map and a skin preview button.
class csMilestoneView : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Milestoneview";
    static constexpr const char* kItemTemplate = "Prefabs/UI/Milestoneitem";
    static constexpr int32_t kSkinFamily = 11;  // item index / 100000 of operator skins

    eng::Ref<csMilestoneSlider> m_MilestoneSlider;
    std::array<eng::Ref<eng::Image>, 2> m_imgStep;
    eng::Ref<eng::Text> m_strItemrecvs;
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfItem;
    eng::Ref<eng::Text> m_strRecvedmessage;
    eng::Ref<eng::GameObject> m_btnRecvskin;
    eng::Ref<eng::GameObject> m_objDisableback;
    eng::Ref<eng::GameObject> m_btnLeft;
    eng::Ref<eng::GameObject> m_btnRight;
    eng::Ref<eng::GameObject> m_btnShowskin;
    int32_t m_iMilestoneindex = 0;

    void InitMilestoneView(int32_t page);
    void OnClickedPrev();
    void OnClickedNext();
    void OnClickedExit() override;
    void OnClickedMission();
    void OnClickedSkinview() {}
    // The screen's receive button: the claim of the inner widget.
    void OnClickedRecvskin();
};
