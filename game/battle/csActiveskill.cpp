#include "game/battle/csActiveskill.h"

#include <cmath>
#include <utility>

#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"

void csActiveskill::InitActiveskill(int32_t slot, csHero* owner, const csTeamloadout* team,
                                    std::shared_ptr<const jsOperatorskill> skill, float power,
                                    const std::vector<jsOperatorequipSkillAct>* /*effects*/, int32_t level) {
    m_iSlot = slot;
    m_lpHero = owner;
    m_lpTeamloadout = team;
    m_Activeskill = std::move(skill);
    m_fPower = power;
    m_iLevel = level;
}

void csActiveskill::ActiveSkill(std::shared_ptr<const jsOperatorskill> record) {
    m_lpLastactive = std::move(record);
    ++m_iActivecount;
}

void csActiveskill::OnDamaged(float damage) { m_fDamaged += damage; }

void csActiveskill::DeleteActiveskill() { ++m_iDeletecount; }

void csActiveskill::OnDropShildbar() {
    if (csHero* hero = m_lpHero.get()) hero->SetActivateSkill(m_iSlot, false);
}

float csActiveskill::ACTIVEPOWER() const { return m_fAddpower + std::ceil(m_fActiverate * m_fPower); }

void csActiveskill::NextBodyAttack(bool /*effect*/) {
    // The body-attack skill picks the next target; until it is built the slot lets the current one go.
    m_lpBodyattacktarget = nullptr;
}
