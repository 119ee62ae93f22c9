#pragma once
// The range sensor: a circle trigger around a player unit whose radius is the
// unit's shooting range; it keeps the enemy colliders inside it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng
class csOne;
class csCharacter;
class csHero;
class csNewstriker;

class csCollisionManager : public eng::Component {
public:
    eng::Ref<csOne> m_lpOne;  // the unit that owns this sensor
    std::vector<eng::Ref<eng::Transform>> m_listInrange;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    void DeadMonsterforCheckcollision(eng::Transform* tf);
    bool IsShootingRange(const csCharacter* unit) const;
    csCharacter* GetCloseEnemy(const csCharacter* unit) const;
    csCharacter* GetClosestInRange(eng::Vector3 point, float maxDistance) const;
    void KeepBossTarget(bool clearAll);

    virtual void RollbackRange(csNewstriker* striker);
    virtual csHero* DECOYHERO() const { return nullptr; }
    virtual void RollbackRange(csHero* hero);

    void ZeroRange(csHero* hero);
    void ZeroRange(csNewstriker* striker);

    bool IsListed(const eng::Transform* tf) const;

private:
    static csCharacter* LivingUnitOf(const eng::Transform* tf);
};
