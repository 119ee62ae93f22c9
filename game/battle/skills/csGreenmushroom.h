#pragma once
// GREENMUSHROOM: one revival per life.
#include <memory>
#include <string>

#include "game/battle/skills/csSkillmissile.h"

class csGreenmushroom : public csPassivecomponent {
public:
    float m_fHprate = 0;  // fraction of full HP restored
    bool m_bUsed = false;

    void InitGreenmushroom(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor, float hprate,
                           const csSkillvalues::Acts* acts);
    float HP() const { return m_fHprate; }
    // Invincible seconds after the revival.
    float SHIELDTIME() const;
    // The revival's effect name.
    jsTextView PREFAB() const;
    // True once, until re-armed.
    bool IsResurrection();
    void ResetGreenmushroom() { m_bUsed = false; }
};
