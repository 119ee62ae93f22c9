/*
 * Works out the share of HP a revival restores and hands out that revival once per arming. Set-up
 * arms it, the first query spends it, and a reset or another set-up arms it again.
 */
#include "game/battle/skills/csGreenmushroom.h"

#include <utility>

void csGreenmushroom::InitGreenmushroom(std::shared_ptr<const jsOperatorskill> skill, eng::Transform* anchor,
                                        float hprate, const csSkillvalues::Acts* acts) {
    Keep(nullptr, std::move(skill), anchor);
    m_bUsed = false;
    // The acts change the record's part alone; hprate is added afterwards and stays untouched by
    // them.
    m_fHprate = hprate + csSkillvalues::ApplyActs(acts, "SKILLHP1.CHANGE", DATA1());
}

float csGreenmushroom::SHIELDTIME() const {
    const jsAttackMissile* m = MT0();
    return m ? m->TIME : 0.f;
}

jsTextView csGreenmushroom::PREFAB() const {
    return m_lpSkill && m_lpSkill->ATTACKDATA3 ? *m_lpSkill->ATTACKDATA3 : jsTextView();
}

bool csGreenmushroom::IsResurrection() {
    if (m_bUsed) return false;
    m_bUsed = true;
    return true;
}
