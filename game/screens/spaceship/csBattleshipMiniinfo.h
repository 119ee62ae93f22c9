#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csTeamsidepanels.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csBattleshipsetting;
class csSpaceshipStatus;
class csSpaceshipicon;

// The battleship side panel of the arena team screens: one owned ship's icon, rank, level, name
// tag, element and figures; it releases the ship from the team or opens its detail.
class csBattleshipMiniinfo : public eng::Component {
public:
    static constexpr const char* kTemplatePath = sidepanelpaths::kSpaceshipinfo;

    eng::Ref<csBattleshipsetting> m_BattleshipSetting;
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Image> m_imgTag;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strElemental;
    eng::Ref<csSpaceshipStatus> m_SpaceshipStatus;
    ZGS_MYSPACESHIP m_Myspaceship;

    void InitBattleshipinfo(const ZGS_MYSPACESHIP& ship);
    void OnClickedReleasebutton();
    void OnClickedRightExit();
    void OnClickedSpaceshipview();
};
