#pragma once
// The fleet of a planet's holder, before the player attacks it: the holder's name, picture, level
// and stars, the ship and operators of its first team; the attack button
// starts the war on that planet.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/protocol/zgsUserteam.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csInvasionView;
class csOperatoricon;
class csSpaceshipicon;

class csInvasionUserinfoView : public csUIView {
public:
    static constexpr int32_t kStarplaces = 4;

    eng::Ref<csInvasionView> m_lpInvasionview;
    eng::Ref<eng::Text> m_strName, m_strLevel, m_strStars;
    eng::Ref<eng::Image> m_imgHoldericon;
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    std::array<eng::Ref<csOperatoricon>, 4> m_Operatoricons;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;

    // The holder's fleet of the reply, under the holder's name and picture (an operator index).
    void InitInvasionUserinfoView(csInvasionView* view, const ZGS_WAR_GETUSERINFO_SUCC_U& rec,
                                  const std::string& name, int32_t holdericon);
    // WAR_INVASION on the planet shown, with the player's lead operator (1 when it is not owned);
    // a closed connection makes the invasion screen enter again. The view closes either way.
    void OnClickedAttack();

    // The operator index of the player's lead operator; 1 when the player owns no operator under the
    // lead's id.
    static int32_t LeadOperatorindex();
};
