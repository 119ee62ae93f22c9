#pragma once
// Base of the 2D colliders. A collider takes part in the trigger pass while it
// is enabled and its object is active in the hierarchy; its world shape comes
// from its own transform chain, so it may sit on a child that moves and turns.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"

namespace eng {

class Rigidbody2D;
namespace detail {
class TriggerPass;
struct ColliderAccess;
}  // namespace detail

class Collider2D : public Component {
public:
    Collider2D();

    bool isTrigger() const noexcept { return m_isTrigger; }
    void SetIsTrigger(bool value) noexcept { m_isTrigger = value; }
    // In the collider's local space, before its scale.
    Vector2 offset() const noexcept { return m_offset; }
    void SetOffset(Vector2 value) noexcept { m_offset = value; }

    // Colliders sharing a nonzero group never pair with one another: sensors
    // whose contacts among themselves nobody reads.
    std::uint32_t pairGroup() const noexcept { return m_pairGroup; }
    void SetPairGroup(std::uint32_t group) noexcept { m_pairGroup = group; }

    // The nearest Rigidbody2D on this object or up the parent chain, if any.
    Rigidbody2D* attachedRigidbody() const;

    // Order of creation, never reused: the pass orders its callbacks by it.
    std::uint32_t creationId() const noexcept { return m_creationId; }

    // The world shape as of now.
    Shape2D WorldShape() const { return ShapeIn(WorldAffine(transform())); }
    // The shape under a given world map of its transform (the pass composes
    // each transform once per step and hands the result in).
    virtual Shape2D ShapeIn(const Affine2& world) const = 0;
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::TriggerPass;
    friend struct detail::ColliderAccess;
    bool m_isTrigger = false;
    std::uint32_t m_pairGroup = 0;
    Vector2 m_offset{};
    std::uint32_t m_creationId;
    // Cached by the pass; looked up again when bodies change.
    Ref<Rigidbody2D> m_body;
    std::uint32_t m_bodyEpoch = 0;
};

}  // namespace eng
