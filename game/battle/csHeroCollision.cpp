/*
 * Filters the trigger contacts of one child object by tag and hands the listed ones to the
 * handlers given to InitCollision, with separate lists for entering and leaving.
 */
#include "game/battle/csHeroCollision.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace {
// Pickups are collected on entering; their leaving means nothing to anyone.
constexpr std::array<std::string_view, 7> kEnterTags{"MISSILE", "HERO",     "ENEMY",      "WARNING",
                                                     "STRIKER", "BUFFICON", "REDZONE_WAY"};
constexpr std::array<std::string_view, 6> kExitTags{"MISSILE", "HERO",    "ENEMY",
                                                    "WARNING", "STRIKER", "REDZONE_WAY"};

// The match is exact and case-sensitive, so "enemy" is not "ENEMY".
template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
}  // namespace

void csHeroCollision::InitCollision(eng::Transform* owner, TriggerHandler onEnter, TriggerHandler onExit) {
    // A second call replaces the owner and both handlers; an empty handler turns that direction
    // off.
    m_tfOwner = owner;
    m_fnEnter = std::move(onEnter);
    m_fnExit = std::move(onExit);
}

bool csHeroCollision::IsEnterTag(std::string_view tag) { return Listed(kEnterTags, tag); }

bool csHeroCollision::IsExitTag(std::string_view tag) { return Listed(kExitTags, tag); }

void csHeroCollision::OnTriggerEnter2D(eng::Collider2D* other) {
    // The null and handler checks come first, since calling an empty std::function throws.
    if (other && m_fnEnter && IsEnterTag(other->tag())) m_fnEnter(other);
}

void csHeroCollision::OnTriggerExit2D(eng::Collider2D* other) {
    if (other && m_fnExit && IsExitTag(other->tag())) m_fnExit(other);
}
