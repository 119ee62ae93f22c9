#pragma once

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
}
class csBattleshipinfo;
class csSpaceshipStatus;
class csSpaceshipicon;

// The batch level-up: how many levels gold and materials cover, the ship now and after, and the
// cost row; its confirm asks the detail screen for a batch level-up.
class csBattleshipLevelupView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattleshipLevelupView";

    eng::Ref<csBattleshipinfo> m_lpBattleshipinfo;
    eng::Ref<csSpaceshipicon> m_LeftSpaceshipicon, m_RightSpaceshipicon;
    eng::Ref<csSpaceshipStatus> m_LeftStatus, m_RightStatus;
    eng::Ref<eng::GameObject> m_btnRankup;  // first child: the cover of an unusable confirm
    ZGS_MYSPACESHIP m_Myspaceship;
    eng::Ref<eng::GameObject> m_tfItemlist;  // "TABLELEFT", "LEVEL", then the cells
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    spaceship::Batch m_Batch;  // what the view offers

    void InitLevelupView(const ZGS_MYSPACESHIP& record, csBattleshipinfo* opener);
    void OnClickedLevelup();
    void OnClickedExit() override;
    void Start() override;
};
