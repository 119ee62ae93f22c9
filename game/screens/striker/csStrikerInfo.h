#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
struct jsStrikerdata;
class csBattleshipsetting;
class csStrikerSetting;
class csStrikerStatus;
class csStrikericon;

// One owned striker at a glance: grade, element, name, stars, level, exp bar, mental gauge with
// its exp bonus, the icon and the status panel. Every visual field may be absent from a
// template; the panel skips what it lacks.
class csStrikerInfo : public eng::Component {
public:
    static constexpr const char* kMentalText = "EXP획득 ";

    eng::Ref<csStrikerSetting> m_StrikerView;
    eng::Ref<csBattleshipsetting> m_BattleshipSetting;
    eng::Ref<csStrikericon> m_Strikericon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Text> m_strName;
    std::array<eng::Ref<eng::Image>, 5> m_imgStars;
    eng::Ref<eng::Text> m_strCurlevel;
    eng::Ref<eng::Text> m_strNextlevel;
    eng::Ref<eng::Slider> m_sldExp;
    eng::Ref<eng::Text> m_strExp;
    eng::Ref<eng::Slider> m_sldMental;
    eng::Ref<eng::Text> m_strMental;
    eng::Ref<eng::Text> m_strMentalper;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<eng::GameObject> m_tfSkillparent;
    eng::Ref<eng::ObjectTemplate> m_pfStrikerSkill;
    eng::Ref<csStrikerStatus> m_StrikerStatus;
    ZGS_MYSTRIKER m_Mystriker;

    // Returns the exp bar's value, 0 without a bar or a striker.
    float InitStrikerInfo(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind, bool flag);
    void RefreshMental(const ZGS_MYSTRIKER& record);
    void DestroyStrikerinfo() { m_Mystriker.m_iUniqindex = 0; }
    void OnClickedStikersetting();
    void OnClickedReleasebutton();
};
