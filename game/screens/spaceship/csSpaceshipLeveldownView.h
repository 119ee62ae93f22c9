#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBattleshipinfo;
struct ZGS_REFUND_SPACESHIP_SUCC_U;
class csSpaceshipicon;

// The level reset: the ship back to rank C level 1 for a crystal fee, with what its levels and
// ranks cost given back. The client shows its own estimate; the server returns what it refunds.
class csSpaceshipLeveldownView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SpaceshipLeveldownView";

    eng::Ref<csBattleshipinfo> m_lpBattleshipinfo;
    eng::Ref<csSpaceshipicon> m_LeftSpaceshipicon, m_RightSpaceshipicon;
    eng::Ref<eng::Text> m_strLeftLevel, m_strRightLevel;
    eng::Ref<eng::Image> m_imgLeftRank, m_imgRightRank;
    ZGS_MYSPACESHIP m_Myspaceship;
    eng::Ref<eng::GameObject> m_tfLevelupItemlist;
    eng::Ref<eng::GameObject> m_tfRankupItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;  // child "itemicon" with child "Count"
    eng::Ref<eng::Text> m_strNeedcrystal;
    spaceship::Refund m_Rankrefund, m_Levelrefund;

    void InitSpaceshipLeveldown(const ZGS_MYSPACESHIP& record, csBattleshipinfo* opener);
    void OnClickedLeveldown();
    // Reset (the reply table filed it): the lobby's figures, the team screen, the refunds received;
    // the view closes. The ship as shown now (rank C, level 1).
    ZGS_MYSPACESHIP ShowLeveldown(const ZGS_REFUND_SPACESHIP_SUCC_U& rec);
    // The reset's answer, once the reply table applied it; the detail screen `opener` shows the ship
    // reset. True on success.
    bool ProcessLeveldown(const csOutcome<ZGS_REFUND_SPACESHIP_SUCC_U>& outcome, csBattleshipinfo* opener);
    void OnClickedExit() override;
    void OnClickExit();

private:
    eng::Task CoLeveldown();
    void FillCells(eng::GameObject* list, const spaceship::Refund& refund);
};
