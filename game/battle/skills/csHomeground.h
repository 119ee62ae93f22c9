#pragma once
// The home-ground field: while the hero's body stands in it the hero's armour
// is raised and a buff effect rides on the hero; the hero's shots read its power.
#include <memory>

#include "engine/core/Ref.h"
#include "game/battle/skills/csSkillvalues.h"

class csHero;

class csHomeground : public csSkillcomponent {
public:
    float m_fArmor = 0;
    eng::Ref<eng::ObjectTemplate> m_pfBuff;
    eng::Ref<eng::GameObject> m_objBuff;
    bool m_bActive = false;  // ISACTIVE: the hero stands inside

    void InitHomeground(std::shared_ptr<const jsOperatorskill> skill, csHero* hero, float power, float armor);
    bool ISACTIVE() const { return m_bActive; }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void OnDestroy() override;

private:
    csHero* Hero() const;
    bool IsHeroBody(const eng::Collider2D* other) const;
    void Leave();
};
