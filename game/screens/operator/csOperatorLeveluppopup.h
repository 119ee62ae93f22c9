#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorSetting.h"  // complete for the by-name opening
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatoricon;
struct jsNeeditem;

// Several levels in one request: previews how many levels the gold and the rank's materials pay
// for (up to the rank's limit), before and after, and the totals; the confirmation hands over to
// the detail screen, whose batch level-up lets the server decide the real count.
class csOperatorLeveluppopup : public csUIView {
    ENG_MESSAGES(csOperatorLeveluppopup, ENG_MSG(InitLeveluppopup))

public:
    eng::Ref<csOperatorSetting> m_OperatorSetting;
    eng::Ref<csOperatoricon> m_LeftOperatoricon;
    eng::Ref<eng::Text> m_strLeftLevellimit;
    eng::Ref<eng::Text> m_strLeftAttackbonus;
    eng::Ref<eng::Image> m_imgLeftRank;
    eng::Ref<csOperatoricon> m_RightOperatoricon;
    eng::Ref<eng::Text> m_strRightLevellimit;
    eng::Ref<eng::Text> m_strRightAttackbonus;
    eng::Ref<eng::Image> m_imgRightRank;
    eng::Ref<eng::GameObject> m_objAlimmsg;
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<eng::GameObject> m_tfItemlist;  // "TABLELEFT", the cells, "TABLERIGHT"
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    eng::Ref<eng::GameObject> m_btnRankup;  // child 0: the disabled look

    csOperatorGrowth::Preview m_Preview;  // what the popup shows

    // The detail screen's by-name opening: its own record and itself.
    void InitLeveluppopup(csOperatorSetting* opener);
    // Stores both and fills the preview once.
    void Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener);
    // With no level payable it does nothing: the notice and the red amounts say why.
    void OnClickedLevelup();
    void OnClickedExit() override;
    void Start() override;
};
