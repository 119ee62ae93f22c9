#pragma once
// GUIDEDMISSILE: volleys of skill missiles from named muzzles, every missile it
// fired steered toward one shared target. As a passive it fires endless
// cycles, restarted at each wave start; as an active skill it fires one volley
// per use and hands the skill slot back.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/skills/csSkillmissile.h"

class csGuidedmissile : public csPassivecomponent {
public:
    static constexpr const char* kShootTask = "CoShoot";

    // m_fPower starts at 1 until the set-up.
    csGuidedmissile() { m_fPower = 1; }

    std::vector<eng::Ref<csMissile>> m_arrMissiles;  // fired and still tracked
    eng::Ref<csCharacter> m_lpTarget;
    bool m_bPreview = false;
    int32_t m_iShootcount = 0;  // volleys per passive cycle
    float m_fInterval = 0;      // seconds of a passive cycle
    float m_fSpeed = 0;
    float m_fTime = 0;

    void InitGuidedmissile(std::shared_ptr<const jsOperatorskill> skill, csCharacter* owner,
                           eng::Transform* anchor, float power, float coefficient, bool preview,
                           bool starttask, float addpower, const csSkillvalues::Acts* acts);
    // One active volley from the parent's muzzles for that skill slot (-1: the owner's last).
    void ShootMissile(eng::Transform* parent, int32_t activeindex);
    void StartWave();
    void DeadMonster(const csCharacter* unit);
    void DestroyMissile(const csMissile* missile);
    // MT0 of the record (an empty row without one).
    const jsAttackMissile& ATTACKMISSILE() const;
    void FixedUpdate() override;

    // The turn toward the bearing of a missile at that heading: the signed angle
    // (degrees) brought into [-180, 180], capped at `most` either way.
    static float Turn(float bearing, float heading, float most);

private:
    eng::Task CoShoot();
    eng::Task CoShootActive(eng::Ref<eng::Transform> parent, int32_t activeindex);
    csSkillmissile::Shot PassiveShot(eng::Transform* muzzle) const;
    void Track(csMissile* missile);
    csCharacter* PickTarget();
};
