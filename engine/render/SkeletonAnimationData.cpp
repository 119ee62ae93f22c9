/*
 * Finds clips and skins by exact name with linear scans: the first match wins, and an empty skin
 * list accepts any name.
 */
#include "engine/render/SkeletonAnimationData.h"

namespace eng {

const SkeletonClip* SkeletonAnimationData::FindAnimation(std::string_view animName) const {
    for (const SkeletonClip& c : animations)
        if (c.name == animName) return &c;
    return nullptr;
}

bool SkeletonAnimationData::HasSkin(std::string_view skin) const {
    if (skins.empty()) return true;
    for (const std::string& s : skins)
        if (s == skin) return true;
    return false;
}

}  // namespace eng
