#pragma once
// A returning blade: flies out to its reach, brakes to a stop, then flies back
// to its owner and vanishes there; it hurts and slows every foe it touches.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "game/battle/csWeirdtag.h"
#include "game/battle/skills/csSkillvalues.h"

struct jsMissiledata;

class csBoomerang : public csSkillcomponent {
public:
    std::shared_ptr<const jsMissiledata> m_lpMissiledata;  // its EFFECTRES shows at each hit
    float m_fSpeed = 0, m_fBrake = 0, m_fReach = 0;
    float m_fSlow = 0, m_fSlowtime = 0, m_fSlowedbonus = 0;
    std::vector<csWeirdtag> m_arrWeirds;
    bool m_bWeirds = false;
    eng::Vector3 m_vStart{};
    int32_t m_iPhase = 0;  // 0 out, 1 braking, 2 returning

    void InitBoomerang(csCharacter* owner, std::shared_ptr<const jsMissiledata> data, float speed,
                       float brake, float reach, float coefficient, float power, float slow, float slowtime,
                       float slowedbonus, float addpower, const std::vector<csWeirdtag>* weirds);
    void InitBoomerang(csCharacter* owner, std::shared_ptr<const jsMissiledata> data, float speed,
                       float brake, float reach, float coefficient, float power, float slow, float slowtime,
                       float slowedbonus, float addpower, const std::vector<csWeirdtag>& weirds) {
        InitBoomerang(owner, std::move(data), speed, brake, reach, coefficient, power, slow, slowtime,
                      slowedbonus, addpower, &weirds);
    }
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    std::vector<std::string> m_lstApplied;  // reused by each contact
};
