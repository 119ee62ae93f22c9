#pragma once
// Alpha, interactability and ray-cast blocking for a whole subtree.
// Groups multiply down the tree until one sets ignoreParentGroups.

#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const noexcept { return m_alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float a) noexcept;
    bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool v) noexcept { m_interactable = v; }
    bool blocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) noexcept { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const noexcept { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) noexcept { m_ignoreParentGroups = v; }

    // What the enabled groups at and above `obj` allow (true/1 with none).
    static bool InteractableAt(const GameObject* obj);
    static bool BlocksRaycastsAt(const GameObject* obj);
    static float AlphaAt(const GameObject* obj);

private:
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace eng
