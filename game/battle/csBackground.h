#pragma once
// The scrolling stage background: its layers go back to their places for a
// normal or a boss stage, and its first child's texture scrolls with the hero.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class csBackground : public eng::Component {
public:
    std::array<eng::Ref<eng::GameObject>, 3> m_objBackgrounds;
    // Filled by the template; not read here.
    std::array<eng::Ref<eng::Sprite>, 7> m_sprLayer1;
    std::array<eng::Ref<eng::Sprite>, 9> m_sprLayer2;
    std::array<eng::Ref<eng::Sprite>, 7> m_sprLayer3;
    eng::Ref<eng::Transform> m_tfLayer2;
    eng::Ref<eng::Transform> m_tfLayer1;
    eng::Ref<eng::Transform> m_tfLayer4;

    // First activation: finds the layers by name.
    void Start() override;
    void Generalstage();
    void Bossstage();
    void MoveBackground(float dx, float dy);

private:
    // The first child's renderer scrolls a material of its own, as a shared one
    // would scroll every other user too.
    std::unique_ptr<eng::Material> m_pMaterial;
};
