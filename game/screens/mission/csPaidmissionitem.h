#pragma once
// One paid-mission row: its reward, title and progress, and the receive button that claims it
// once.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng
struct ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U;

class csPaidmissionitem : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Paidmissionitem";

    eng::Ref<eng::GameObject> m_objOwner;
    csRow m_Row;
    int32_t m_iPaidindex = 0;
    bool m_bClaiming = false;
    eng::Ref<eng::GameObject> m_objGameitem;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Slider> m_sldProgress;
    eng::Ref<eng::GameObject> m_objRecvedback;
    eng::Ref<eng::GameObject> m_btnReward;
    eng::Ref<eng::Image> m_imgFill;

    void InitPaidmissionitem(eng::GameObject* owner, int32_t paidindex, const csRow& row, bool received,
                             bool claimable);
    void OnClickedRecv();

private:
    // The claim; the reply table credits the reward.
    eng::Task CoMypaidmissionsComplete(int32_t paidindex);
    // After a claim: the row received, the gold shown again, the reward's popup.
    void ProcessMypaidmissionsComplete(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec);
};
