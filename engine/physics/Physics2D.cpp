/*
 * Forwards queries, stepping and counters to TriggerPass, which holds the colliders and pairs; a
 * point query is a circle query of radius 0.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/TriggerPass.h"

namespace eng {

using detail::TriggerPass;

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::string_view tag) {
    return OverlapCircle(point, 0.f, tag);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::string_view tag) {
    return OverlapCircleAll(point, 0.f, tag);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::string_view tag) {
    // The pass's queries run per frame: one buffer serves them all.
    static std::vector<Collider2D*>* buf = new std::vector<Collider2D*>;
    // Overlap adds to the buffer, so without this front() could return a match left from an
    // earlier call. Clearing keeps the capacity for reuse.
    buf->clear();
    // The flag is true here, where one match is enough, and false in the queries that return all
    // of them.
    TriggerPass::Overlap(center, radius, tag, true, *buf);
    return buf->empty() ? nullptr : buf->front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::string_view tag) {
    std::vector<Collider2D*> out;
    TriggerPass::Overlap(center, radius, tag, false, out);
    return out;
}

void Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Collider2D*>& out,
                                      std::string_view tag) {
    // Earlier contents of out stay in front of the new matches, so a caller reusing a buffer for a
    // fresh result clears it first.
    TriggerPass::Overlap(center, radius, tag, false, out);
}

void Physics2D::Step() { TriggerPass::Step(); }
void Physics2D::Reset() { TriggerPass::Reset(); }
std::size_t Physics2D::colliderCount() noexcept { return TriggerPass::colliderCount(); }
std::size_t Physics2D::pairCount() noexcept { return TriggerPass::pairCount(); }
TriggerPhaseTimes Physics2D::lastStepTimes() noexcept { return TriggerPass::lastStepTimes(); }

}  // namespace eng
