#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng
class csOperatorSetting;
struct ZGS_EQUIP_OPERATOREQUIP_SUCC_U;

// The operator equipment info panel: one owned piece with its grade, element, level and
// experience, stat bonuses, boost skill and wearer; remove, upgrade and change buttons.
class csOperatorequipinfo : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Operatorequipinfo";

    eng::Ref<eng::GameObject> m_objEquipicon;  // carries a csOperatorequipicon
    eng::Ref<eng::Text> m_strEquipname;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strLevel;
    std::array<eng::Ref<eng::Text>, 3> m_strStats;  // attack, HP, armour
    eng::Ref<eng::GameObject> m_objBoostSelected;
    eng::Ref<eng::Text> m_strSkillboostname;
    eng::Ref<eng::Text> m_strSkillboostcontent;
    eng::Ref<eng::GameObject> m_objEquiped;  // child "Operatoricon" carries an operator icon
    eng::Ref<eng::Text> m_strCurlevel;
    eng::Ref<eng::Text> m_strNextlevel;
    eng::Ref<eng::Slider> m_sldExp;
    eng::Ref<eng::Text> m_strExp;
    eng::Ref<eng::Image> m_imgBoostOperator;
    eng::Ref<eng::Image> m_imgBoostSkill;
    int32_t m_iMyoperatorindex = 0;
    int32_t m_iMyequipindex = 0;
    eng::Ref<csOperatorSetting> m_OperatorSetting;

    void InitOperatorequipinfo(int32_t myoperatorindex, int32_t myequipindex,
                               const ZGS_MYOPERATOREQUIP& record, csOperatorSetting* opener);
    void OnClickedRemoveequip();
    void OnClickedUpgradeequip();
    void OnClickedChangeequip();
    // The applied removal: the detail screen shows the piece as it now is.
    void ShowRemoved();
    // The removal's answer, once the reply table applied it.
    void ProcessEquipOperatorequip(const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>& outcome);
    // Closes the panel and the opener's equipment overlay.
    void OnClickedExit() override;

private:
    eng::Task CoRemoveEquip(int32_t myoperatorindex);
};
