#pragma once
// Skeleton data with what a headless figure needs of it: the animations
// (duration and named events) and the skins. Registered in Resources under
// the data's path ("Spine/Char/Operator001_N_SkeletonData"); a plain
// SkeletonData registered there works too, with no animations known.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"

namespace eng {

struct SkeletonEventData {
    float time = 0.f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

struct SkeletonClip {
    std::string name;
    float duration = 0.f;
    std::vector<SkeletonEventData> events;
};

struct SkeletonAnimationData : SkeletonData {
    SkeletonAnimationData() = default;
    explicit SkeletonAnimationData(std::string n) : SkeletonData(std::move(n)) {}

    std::vector<SkeletonClip> animations;
    std::vector<std::string> skins;  // empty: any skin name is accepted
    Vector2 boundsSize{};            // size of the figure's bounds, in pixels

    const SkeletonClip* FindAnimation(std::string_view animName) const;
    bool HasSkin(std::string_view skin) const;
};

}  // namespace eng
