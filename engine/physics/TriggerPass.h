#pragma once
// Engine-internal: the trigger pass behind Physics2D. Only engine/physics
// sources include this. Its state is the world's (see CoreAccess.h).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Shape2D.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

class TriggerPass {
public:
    static std::uint32_t NextCreationId() noexcept;
    // From the colliders' OnEnable / OnDisable (and so on destroy).
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    // From the bodies' OnEnable / OnDisable: colliders look theirs up again.
    static void BodyEnabled(Rigidbody2D* b);
    static void BodyDisabled(Rigidbody2D* b);

    // Sync shapes, find pairs, diff, dispatch; each phase timed.
    static void Step();
    static void Reset();

    // radius 0: a point. Appends in creation order.
    static void Overlap(Vector2 center, float radius, std::string_view tag, bool firstOnly,
                        std::vector<Collider2D*>& out);
    // The pass's own overlap test of two world shapes, and Box2D's general
    // one it falls back on where the answer is close.
    static bool ShapesOverlap(const Shape2D& a, const Shape2D& b);
    static bool ShapesOverlapInBox2D(const Shape2D& a, const Shape2D& b);

    static std::size_t colliderCount() noexcept;
    static std::size_t pairCount() noexcept;
    static TriggerPhaseTimes lastStepTimes() noexcept;
};

}  // namespace eng::detail
