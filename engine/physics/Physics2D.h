#pragma once
// 2D trigger events and overlap queries.
//
// Once per fixed step, after every FixedUpdate (the loop's physics hook), the
// trigger pass:
//   1. reads the world shape of every enabled collider on an active object,
//      composing each transform's world map once;
//   2. finds the overlapping pairs in which at least one collider is a trigger,
//      never a collider with itself nor two colliders of one body (colliders
//      without a body group by their own object), by one sweep along x that
//      meets each pair once (circles by distance, anything with a box by
//      Box2D's exact test);
//   3. compares them with the previous step's pairs and calls
//      OnTriggerExit2D(other) for every pair that ended, then
//      OnTriggerEnter2D(other) for every pair that began.
// Order: exits before enters; within each, pairs by the creation id of their
// lower collider, then of the higher; within a pair, the lower collider's side
// first. A side is the live components of the collider's object in component
// order, then those of its body's object when that is another object.
//
// A collider that is disabled, deactivated or destroyed tells its partners at
// once, from its OnDisable, while it is still alive: each partner's side gets
// OnTriggerExit2D (by partner creation id). The leaving side hears too only
// when the collider alone was disabled; when its object is deactivated or
// destroyed, or the collider component destroyed, only the partners hear.
// Callbacks may destroy objects or add colliders: a pair whose collider went
// away before its enter was told is dropped, one half told gets its exit on
// that half, and a new collider pairs from the next step.
//
// Queries see the shapes as of the last pass (a collider enabled since is
// placed when enabled). Results come in creation order; a tag matches the
// collider's object or its body's object.

#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

class Collider2D;

// Seconds the last trigger pass spent in each of its phases.
struct TriggerPhaseTimes {
    float sync = 0.f;      // world shapes from the transforms
    float pairs = 0.f;     // the sweep and the exact tests
    float diff = 0.f;      // against the previous step's pairs
    float dispatch = 0.f;  // the enter and exit callbacks
};

class Physics2D {
public:
    // The first collider (by creation order) containing the point, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, std::string_view tag = {});
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::string_view tag = {});
    // The same for colliders touching a circle; a negative radius counts as 0.
    static Collider2D* OverlapCircle(Vector2 center, float radius, std::string_view tag = {});
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, std::string_view tag = {});
    // Appends to out; no allocation once out has grown.
    static void OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Collider2D*>& out,
                                      std::string_view tag = {});

    // The trigger pass (installed as the loop's physics step by the first collider).
    static void Step();
    // Forgets every collider and pair (World::Reset does the same).
    static void Reset();

    static std::size_t colliderCount() noexcept;
    // Overlapping pairs as of the last pass.
    static std::size_t pairCount() noexcept;
    // Where the last pass spent its time (the debug overlay shows it).
    static TriggerPhaseTimes lastStepTimes() noexcept;
};

}  // namespace eng
