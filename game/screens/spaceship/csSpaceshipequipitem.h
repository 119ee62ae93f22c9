#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class csSpaceshipequipChangeview;

// One row of the equipment change list: picture, name with level, stats and the wearing ship.
// A tap equips the row's piece through the change list shown last.
class csSpaceshipequipitem : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Spaceshipequipitem";

    eng::Ref<eng::GameObject> m_objEquipicon;  // an image; its first child is the level text
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::Text> m_strEquipname;
    std::array<eng::Ref<eng::Text>, 4> m_strStats;
    eng::Ref<eng::GameObject> m_objEquiped;  // child "Spaceshipicon"
    ZGS_MYSPACESHIPEQUIP m_Spaceshipequip;

    inline static eng::Ref<csSpaceshipequipChangeview> m_lpParentview;

    void InitEquipicon(const ZGS_MYSPACESHIPEQUIP& piece);
    void OnClickedEquip();
};
