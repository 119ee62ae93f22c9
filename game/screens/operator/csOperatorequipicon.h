#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
struct ZGS_MYOPERATOREQUIP;
struct jsOperatorArtifact;
struct jsOperatorequipLevelinfo;
struct jsOperatorequipSkill;

// One piece of operator equipment as an icon: the item image of its kind and grade, its level or
// "MAX", and the badge of an operator-specific boost skill, highlighted for the operator it boosts.
// Also the rules every equipment screen shares.
class csOperatorequipicon : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Operatorequipicon";

    eng::Ref<eng::Image> m_imgIcon;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::GameObject> m_objWeaponback;  // holds the highlight and the skill icon
    eng::Ref<eng::GameObject> m_objYellowback;
    eng::Ref<eng::GameObject> m_objWeaponicon;
    eng::Ref<eng::GameObject> m_objActivated;

    // operatorindex: the kind of the operator the icon is shown for, 0 for none (never highlights).
    void InitEquipicon(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record,
                       const jsOperatorArtifact& data);

    // ---- shared rules ----
    // The operator kind an operator-specific boost skill boosts: (skill / 10) mod 1000.
    static int32_t BoostedKind(int32_t skillindex) { return skillindex / 10 % 1000; }
    // The piece's level row: the first of its grade whose EXP exceeds the experience, else the
    // last (the maximum level's, EXP 0). None when the grade has no level table.
    static const jsOperatorequipLevelinfo* LevelRow(const ZGS_MYOPERATOREQUIP& record);
    // The boost skill row of the piece, none when the table has none.
    static const jsOperatorequipSkill* SkillRow(int32_t skillindex);
    static bool IsCommon(const jsOperatorequipSkill& skill);
    // "Images/UI/Operator/skillicon/skillicon-{kind:D3}-{2 for PASSIVE, else 3}".
    static std::string SkillIconPath(int32_t kind, const jsOperatorequipSkill& skill);
};
