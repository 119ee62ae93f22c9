#pragma once
// The compact part panel a team-setting screen shows beside its team: icon, tier picture and
// stats, with release, close and full-detail buttons.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csTeamsidepanels.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csBattleshipsetting;
class csPartsicon;

class csPartsMiniinfo : public eng::Component {
public:
    static constexpr const char* kTemplatePath = sidepanelpaths::kPartsinfo;

    eng::Ref<csBattleshipsetting> m_BattleshipSetting;
    eng::Ref<csPartsicon> m_Partsicon;
    eng::Ref<eng::Image> m_imgTier;
    std::array<eng::Ref<eng::Text>, 5> m_strStatuses;  // each text's parent is its row
    ZGS_MYPART m_Partsdata;

    void InitParts(const ZGS_MYPART& record);
    void OnClickedReleasebutton();
    void OnClickedRightExit();
    void OnClickedPartsview();
};
