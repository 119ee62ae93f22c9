#pragma once
// A bleeding monster that dies near the hero bursts: one missile of MT0 from
// each launch point of the anchor, then a cooldown before the next burst.
#include <memory>
#include <string_view>
#include <vector>

#include "game/battle/skills/csStrikerskill.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace eng

class csBleeddead : public csStrikerskill {
public:
    static constexpr int32_t kBleed = 2;  // the ailment kind it needs
    static constexpr std::string_view kRearmTask = "CoRearm";

    float m_fRange = 0;
    float m_fCooltime = 0;
    bool m_bReady = false;
    csShared<jsMissiledata> m_lpMissiledata;
    const eng::ObjectTemplate* m_pfMissile = nullptr;
    std::vector<eng::Ref<eng::Transform>> m_arrPoints;

    void InitBleeddead(eng::GameObject* anchor, std::shared_ptr<const jsStrikerskill> row, csCharacter* owner,
                       float power, float range, float cooltime);
    void OnDeadmonster(csCharacter* monster, csHero* hero);

private:
    eng::Task CoRearm();
};
