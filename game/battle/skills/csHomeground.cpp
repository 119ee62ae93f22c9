/*
 * Gives the hero an armor bonus and a buff effect for as long as the hero's body is inside this
 * object's trigger. Entering adds the bonus, and leaving takes the same amount off. One flag
 * records whether the bonus is currently given, so repeated enters, stray exits and the removal of
 * the area all keep the hero's armor balanced.
 */
#include "game/battle/skills/csHomeground.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/csHero.h"

void csHomeground::InitHomeground(std::shared_ptr<const jsOperatorskill> skill, csHero* hero, float power,
                                  float armor) {
    m_lpSkill = std::move(skill);
    m_lpOwner = hero;
    m_fPower = power;
    m_fArmor = armor;
    // Cleared first, so a repeated set-up with a record that names no effect does not keep the
    // previous one.
    m_pfBuff = nullptr;
    if (m_lpSkill && m_lpSkill->ATTACKDATA3 && !m_lpSkill->ATTACKDATA3->empty())
        m_pfBuff = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *m_lpSkill->ATTACKDATA3);
}

// Null when the owner is gone or is not a hero; callers have to check.
csHero* csHomeground::Hero() const { return dynamic_cast<csHero*>(m_lpOwner.get()); }

// Compares with the body's transform, so the hero's other colliders, on other objects, neither
// start nor end the bonus.
bool csHomeground::IsHeroBody(const eng::Collider2D* other) const {
    const csHero* hero = Hero();
    return hero && other && other->transform() == hero->BODYTRANSFORM();
}

void csHomeground::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!IsHeroBody(other)) return;
    csHero* hero = Hero();
    // A second enter without an exit between would count the bonus twice.
    if (m_bActive) Leave();
    m_bActive = true;
    if (eng::GameObject* old = m_objBuff.get()) eng::Destroy(old);
    m_objBuff = nullptr;
    if (eng::ObjectTemplate* t = m_pfBuff.get())
        m_objBuff =
            eng::Instantiate(t, hero->gameObject(), hero->transform()->position(), transform()->rotation());
    // Added to the current value, so other bonuses survive: 10 with an armor of 5 becomes 15, and
    // Leave brings it back to 10. m_fArmor must stay the same in between, since Leave subtracts
    // whatever it holds then.
    hero->ARMORUPVALUE(hero->ARMORUPVALUE() + m_fArmor);
}

void csHomeground::OnTriggerExit2D(eng::Collider2D* other) {
    // An exit without a counted enter is ignored; it would otherwise take off armor that was never
    // added.
    if (IsHeroBody(other) && m_bActive) Leave();
}

void csHomeground::Leave() {
    m_bActive = false;
    if (eng::GameObject* buff = m_objBuff.get()) eng::Destroy(buff);
    m_objBuff = nullptr;
    // The effect is removed even if the hero is already gone; only the armor needs a live one.
    if (csHero* hero = Hero()) hero->ARMORUPVALUE(hero->ARMORUPVALUE() - m_fArmor);
}

// Removed with the hero inside: the exit may never come, so the bonus goes back here.
void csHomeground::OnDestroy() {
    if (m_bActive) Leave();
    csSkillcomponent::OnDestroy();
}
