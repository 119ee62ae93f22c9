#pragma once
// A push wave: runs forward to its reach, and hurts, slows and pushes away
// every foe it touches.
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "game/battle/skills/csSkillvalues.h"

struct jsMissiledata;

class csKnockback : public csSkillcomponent {
public:
    jsText m_strEffect;
    float m_fSpeed = 0, m_fPush = 0, m_fReach = 0;
    float m_fSlow = 0, m_fTurnslow = 0, m_fSlowtime = 0;
    eng::Vector3 m_vStart{};

    void InitKnockback(csCharacter* owner, const jsMissiledata* data, float speed, float push, float reach,
                       float coefficient, float power, float slow, float turnslow, float slowtime,
                       float addpower);
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
