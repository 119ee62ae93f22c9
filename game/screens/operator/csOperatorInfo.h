#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng
class csBattleshipsetting;
class csOperatoricon;

// The operator info panel many screens embed: name, rank, element, stars, level and level step,
// the mental gauge with its healing progress and EXP band, the power text, the icon and the
// essence for the next awakening step. Its fill tells whether that step is affordable.
class csOperatorInfo : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Operatorinfo";
    static constexpr int32_t kEssencebase = 300000;  // + kind: the kind's essence item

    eng::Ref<csBattleshipsetting> m_BattleshipSetting;  // only on the fleet team screen's side panels
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgOperatoricon;
    eng::Ref<csOperatoricon> m_Operatoricon;
    eng::Ref<eng::Text> m_strPiececount;
    eng::Ref<eng::Text> m_strCurlevel;
    eng::Ref<eng::Text> m_strNextlevel;
    eng::Ref<eng::Slider> m_sldExp;  // driven by the detail screen
    eng::Ref<eng::Text> m_strExp;
    eng::Ref<eng::Slider> m_sldMental;  // child "Fill Area/Fill" takes the mental colour
    eng::Ref<eng::Text> m_strMental;
    eng::Ref<eng::Text> m_strMentalper;
    eng::Ref<eng::GameObject> m_objLevelup;
    eng::Ref<eng::Text> m_strPower;
    eng::Ref<eng::GameObject> m_tfStarparent;  // five stars as children 0..4
    ZGS_MYOPERATOR m_lpOperator;               // the last fill; m_iUniqindex 0: nothing remembered
    ZGS_MYHEALSLOT m_lpHealslot;               // the bed the operator lies in, all 0 when none
    bool m_bArenamode = false;

    // Fills the panel; true exactly when the panel shows the essence count and the next
    // awakening step exists and the owned essence reaches it.
    bool InitOperatorInfo(const ZGS_MYOPERATOR& record, bool arenamode, bool teamslot);
    // Forgets the operator, so showing the panel again does not refill it.
    void DestroyOperatorinfo() { m_lpOperator.m_iUniqindex = 0; }
    void OnClickedOperatorView();
    void OnClickedRightExit();
    void OnClickedReleasebutton();
    void RefreshMentalgauge(const ZGS_MYOPERATOR& record, const ZGS_MYHEALSLOT& bed);
    eng::Task CoStartTutorial(int32_t tutorialindex);

    // Whether the panel starts this tutorial step: blocks of 10000 from 140000, 60000 and 30000,
    // the last only up to a remainder of 5.
    static bool IsPanelTutorial(int32_t tutorialindex);

    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool m_bFilling = false;
    int64_t m_lStartstamp = 0;             // the bed stamp m_oStartticks was read from
    std::optional<int64_t> m_oStartticks;  // its UTC ticks; none for a stamp that is no date
    float m_fDrawnMental = -1.f;           // gauge value the texts were last written for
    int32_t m_iDrawnBand = -1;
};
