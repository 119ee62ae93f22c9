#pragma once
// The small animated operator figure of the single-operator preview: it idles,
// every 3 seconds plays a random one-shot, and flinches when touched.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

class csSDHero : public eng::Component {
public:
    static constexpr float kIdleInterval = 3.f;
    static constexpr std::array<const char*, 4> kOneshots = {"gamestart", "attack", "destroy", "wavestart"};

    eng::Ref<eng::SkeletonAnimation> m_lpSkeleton;
    float m_fIdletime = 0;
    bool m_bMov = true;

    bool ISMOV() const { return m_bMov; }
    void InitHero(int32_t operatorindex);
    void TouchCharacter(float x, float y);
    void FixedUpdate() override;

    // "Spine/Plane/Operator_SD_007_SkeletonData" for 7.
    static std::string SkeletonPath(int32_t operatorindex);

private:
    void OnCompleteOneshot();
    void OnCompleteHurt();
    void PlayIdle();
    // When the entry completes, the handler runs on this figure (if it still lives).
    void OnComplete(eng::TrackEntry* entry, void (csSDHero::*handler)());
};
