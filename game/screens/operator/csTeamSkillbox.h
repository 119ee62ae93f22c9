#pragma once

#include <array>

#include "game/screens/operator/csSkillbox.h"

class csOperatoricon;

// The team skill panel: the weapon skill of slot 0, the passive skills of slots 1 and 2 and the
// active skill of slot 3, each with its operator's icon.
class csTeamSkillbox : public csSkillbox {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Teamskillbox";

    eng::Ref<eng::GameObject> m_objPassiveback2;
    eng::Ref<eng::Image> m_imgPassiveempty2;
    eng::Ref<eng::Text> m_textPassive2;
    std::array<eng::Ref<csOperatoricon>, 4> m_Operatoricons;

    using csSkillbox::InitSkillbox;
    // Slots past the records given count as empty.
    void InitSkillbox(std::span<const ZGS_MYOPERATOR> operators, std::span<const ZGS_MYPART> parts,
                      std::span<const ZGS_MYOPERATOREQUIP> operatorequips,
                      const std::vector<ZGS_MYSPACESHIPEQUIP>* spaceshipequips) override;
};
