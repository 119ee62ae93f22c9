#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
struct jsOperatorskill;
class csTablecell;

// The skill panel: an operator's weapon, passive and active skill texts with their marks, the
// rank label and the rank's level limit. The texts are the skill-text table's finished texts.
class csSkillbox : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Skillbox";

    eng::Ref<eng::GameObject> m_objWeaponback, m_objPassiveback, m_objActiveback;
    eng::Ref<eng::Image> m_imgWeaponempty, m_imgPassiveempty, m_imgActiveempty;
    eng::Ref<eng::Text> m_textWeapon, m_textPassive, m_textActive;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Text> m_strLevellimit;
    std::array<eng::Ref<eng::Image>, 4> m_imgSkillmarks;

    // The "SKILLUI" text of the kind's row for the type ("WEAPON" row 0, "PASSIVE" 1, "ACTIVE" 2);
    // empty when the kind has no such row. The int is not read.
    static std::string MakeSkillText(const ZGS_MYOPERATOR& record, int32_t unused,
                                     std::string_view skilltype);
    static std::string MakeSkillText(const ZGS_MYOPERATOR& record, int32_t unused,
                                     const jsOperatorskill& skill);
    // The same text, none when missing.
    static const csTablecell* SkillText(int32_t operatorindex, std::string_view skilltype);

    // One operator; rank is the rank whose label and level limit are shown, rankprefix puts the
    // rank in front of the limit. Parts and spaceship equipment are not read.
    void InitSkillbox(const ZGS_MYOPERATOR& record, std::u16string_view rank,
                      std::span<const ZGS_MYPART> parts,
                      const std::vector<ZGS_MYSPACESHIPEQUIP>* spaceshipequips, bool rankprefix);
    // A whole team; nothing here (the team panel draws it). Only the operators are read.
    virtual void InitSkillbox(std::span<const ZGS_MYOPERATOR> operators, std::span<const ZGS_MYPART> parts,
                              std::span<const ZGS_MYOPERATOREQUIP> operatorequips,
                              const std::vector<ZGS_MYSPACESHIPEQUIP>* spaceshipequips);
};
