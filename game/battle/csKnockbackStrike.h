#pragma once
// Rides on a knock-back projectile: the movement and turn slow-downs that the
// hero's knock-back-strike skill adds to its hits. It deals no damage itself.
#include "engine/core/Component.h"

class csKnockbackStrike : public eng::Component {
public:
    float m_fSpeeddownrate = 0;
    float m_fSpeeddowntime = 0;
    float m_fRotatedownrate = 0;
    float m_fRotatedowntime = 0;

    void InitSpeeddown(float rate, float seconds) {
        m_fSpeeddownrate = rate;
        m_fSpeeddowntime = seconds;
    }
    void InitRotatedown(float rate, float seconds) {
        m_fRotatedownrate = rate;
        m_fRotatedowntime = seconds;
    }
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
