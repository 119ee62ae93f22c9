#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorSetting.h"  // complete for the by-name opening
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatoricon;

// Back to rank "C" and level 1 for crystals: before and after, the price and the client's own
// preview of what the rank-ups and the bought levels give back. The server's reply is what counts;
// its items are shown in the item-received popup, whose close redraws the detail screen.
struct ZGS_REFUND_OPERATOR_SUCC_U;

class csOperatorLeveldownpopup : public csUIView {
    ENG_MESSAGES(csOperatorLeveldownpopup, ENG_MSG(InitOperatorLeveldown), ENG_MSG(OnItemrecvClosed),
                 ENG_MSG(OnItemrecvpopupClosed))

public:
    static constexpr const char* kNocrystalText = "크리스탈이 부족합니다.";

    eng::Ref<csOperatoricon> m_LeftOperatoricon;
    eng::Ref<eng::Text> m_strLeftLevellimit;
    eng::Ref<eng::Text> m_strLeftAttackbonus;
    eng::Ref<eng::Image> m_imgLeftRank;
    eng::Ref<csOperatoricon> m_RightOperatoricon;
    eng::Ref<eng::Text> m_strRightLevellimit;
    eng::Ref<eng::Text> m_strRightAttackbonus;
    eng::Ref<eng::Image> m_imgRightRank;
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<csOperatorSetting> m_OperatorSetting;
    eng::Ref<eng::GameObject> m_tfLevelupItemlist;
    eng::Ref<eng::GameObject> m_tfRankupItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    eng::Ref<eng::Text> m_strNeedcrystal;

    csOperatorGrowth::Refund m_Rankuprefund, m_Levelrefund;  // the preview shown

    // The detail screen's by-name opening: its own record and itself.
    void InitOperatorLeveldown(csOperatorSetting* opener);
    void Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener);
    void OnClickedReset();
    // The applied reset: the popup's record at "C" 1, the refund shown.
    void ShowRefund(const ZGS_REFUND_OPERATOR_SUCC_U& rec);
    // A reset's answer, once the reply table applied it.
    void ProcessRefundOperator(const csOutcome<ZGS_REFUND_OPERATOR_SUCC_U>& outcome);
    void OnItemrecvClosed();
    void OnItemrecvpopupClosed() { OnItemrecvClosed(); }  // the received popup's own name for it
    void OnClickedExit() override;
    void OnClickExit();
    void Start() override;

private:
    eng::Task CoRefundOperator();
};
