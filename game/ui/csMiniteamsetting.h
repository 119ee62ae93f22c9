#pragma once
// A team in compact, read-only form: the battleship, a skill mark per operator slot, the parts
// and the two striker pictures.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class csPartsicon;
class csSpaceshipicon;
class csTeamloadout;

class csMiniteamsetting : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Miniteamsetting";

    eng::Ref<csSpaceshipicon> m_Battleshipicon;
    std::array<eng::Ref<csPartsicon>, 4> m_Partsicons;
    std::array<eng::Ref<eng::Image>, 4> m_imgSkillmarks;
    std::array<eng::Ref<eng::Image>, 2> m_imgStrikericons;
    eng::Ref<eng::GameObject> m_objTagback;  // may be absent

    void InitTeamsetting(const csTeamloadout& team, bool tag);
    // Hides the four parts (the team's battleship changed and its parts slots were emptied).
    void RefreshPartsmark();

    // A summary with every child the code looks up, under parent.
    static eng::GameObject* Build(eng::GameObject* parent);
};
