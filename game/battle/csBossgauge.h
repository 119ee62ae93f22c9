#pragma once
// A boss's HP bar on a slider, with a red bar that trails the hits and the
// icons of the status effects on the boss.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ObjectTemplate;
class Slider;
class Sprite;
class Transform;
}  // namespace eng
class csWeird;

class csBossgauge : public eng::Component {
public:
    int32_t m_iUniqindex = 0;             // monster index the gauge belongs to
    eng::Ref<eng::Slider> m_sldRedgauge;  // may be absent
    double m_dMaxenergy = 0;
    double m_dEnergy = 0;
    eng::Ref<eng::Transform> m_tfWeirdiconparent;
    std::vector<eng::Ref<eng::Sprite>> m_imgWeirdicons;  // by status type
    const eng::ObjectTemplate* m_pfWeirdicon = nullptr;
    eng::Ref<eng::Slider> m_sldRage;  // not used here

    int32_t UNIQINDEX() const { return m_iUniqindex; }
    double MAXENERGY() const { return m_dMaxenergy; }

    void InitBossguage(int32_t monsterIndex, double maxHp);
    double Damage(float amount);
    void PutWeird(const csWeird* status);
    void ModifyWeird(const csWeird* status, int32_t count);
    void DropWeird(const csWeird* status);

private:
    eng::Task CoRedgauge();
    eng::Slider* Gauge() const;
};
