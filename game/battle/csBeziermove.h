#pragma once
// Carries its object along a cubic Bezier curve whose speed ramps up; sends
// "OnBezierEnd" to the object's components on arrival.
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

class csBeziermove : public eng::Component {
public:
    // The curve's points are relative to the start position; the full form
    // stores them as world points (start position zero).
    eng::Vector3 m_vStartpos{};
    eng::Vector3 m_vP0{}, m_vP1{}, m_vP2{}, m_vP3{};
    float m_fT = 0;
    float m_fRamp = 1;  // speed ramp
    bool m_bRunning = false;
    float m_fRampcap = 20;
    float m_fRate = 1.5f;

    void InitBezier(eng::Vector3 start, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 finish, float cap,
                    float rate);
    // Draws the two inner points itself, each step at most a tenth of the way.
    void InitBezier(eng::Vector3 start, eng::Vector3 finish, float cap, float rate);
    void SetFinishpos(eng::Vector3 finish) { m_vP3 = finish - m_vStartpos; }

    void FixedUpdate() override;

    static eng::Vector3 Point(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3, float t);

private:
    void Begin(float cap, float rate);
    eng::Task CoStart();
};
