#pragma once
// A drop on the battlefield (gold, AP, HP pack, reward box): it flies out,
// waits on the ground or is pulled along a curve to its pull target, and
// credits the hero on arrival. Its object's tag says what kind it is.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng
class csHero;

class csDroptiem : public eng::Component {
    ENG_MESSAGES(csDroptiem, ENG_MSG(OnBezierEnd))

public:
    int32_t m_iValue = 0;  // gold or AP, or the HP percent; 0 for boxes
    eng::Vector3 m_vStartpos{};
    eng::Vector3 m_vTargetpos{};  // where the fly-out ends
    eng::Vector3 m_vDirection{};  // unit vector of the fly-out
    bool m_bFinish = false;       // the fly-out is over
    bool m_bEat = false;          // to be pulled to the pull target
    // A coin-shower coin: its Bezier flight has no pull target. Such a flight would be dropped at
    // once, which leaves the shower empty; kept, the coin crosses the field and, as every curve's
    // end does, pays its gold there; like any drop on a curve it cannot be touched meanwhile.
    bool m_bFreeflight = false;
    eng::Ref<eng::GameObject> m_objTarget;  // pull target, normally the hero ship
    float m_fTime = 0;                      // seconds on the ground
    float m_fLimittime = 0;                 // removed on the ground after this long; 0 never

    void InitDropitem(int32_t value, eng::Vector3 direction, eng::Vector3 target, eng::GameObject* pulltarget,
                      int32_t finished);
    void Eat(csHero* hero);
    bool ISFINISH() const { return m_bFinish; }
    void LIMITTIME(float seconds) { m_fLimittime = seconds; }
    void OnBezierEnd();

    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void StartPull();
    // Credited or collected: a second touch or arrival in the same frame gives nothing.
    bool m_bCollected = false;
};
