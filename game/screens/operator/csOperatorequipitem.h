#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorequipicon.h"

class csOperatorequipChangeview;

// One row of the equipment change list: the icon, name with level, stat lines, boost skill name,
// the operator that wears the piece and the equip button.
class csOperatorequipitem : public csOperatorequipicon {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Operatorequipitem";

    eng::Ref<eng::GameObject> m_objEquipicon;
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::Text> m_strEquipname;
    std::array<eng::Ref<eng::Text>, 3> m_strStats;  // attack, HP, armour
    eng::Ref<eng::Text> m_strSkillboostname;
    eng::Ref<eng::GameObject> m_objEquiped;  // child "Operatoricon" carries an operator icon
    eng::Ref<eng::GameObject> m_objGlow;
    eng::Ref<eng::GameObject> m_btnChange;
    eng::Ref<eng::Image> m_imgElement;
    ZGS_MYOPERATOREQUIP m_Myoperatorequip;

    // The change screen the equip buttons report to (it sets itself when created).
    inline static eng::Ref<csOperatorequipChangeview> m_lpParentview;

    void InitEquipitem(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record,
                       const jsOperatorArtifact& data);
    // Looks the kind row up; a kind without a row leaves the item untouched. greyed has no effect.
    void InitEquipitem(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record, bool greyed);
    void OnClickedEquip();
};
