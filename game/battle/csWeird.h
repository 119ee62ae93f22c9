#pragma once
// A status ailment on a unit, on a child object named "WEIRD". It applies its
// kind's lasting change, ticks once a second, fills its icon's time gauge,
// takes the change back at the end, keeps the unit immune to its kind for the
// after-immunity time and then removes itself.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class csCharacter;

class csWeird : public eng::Component {
public:
    static constexpr std::string_view kEffectTask = "CoWeird";
    static constexpr std::string_view kIconTask = "CoWeirdicon";
    static constexpr int32_t kBurstCount = 6;
    static constexpr float kBurstSpread = 60.f;  // largest random step between burst shots, degrees

    std::shared_ptr<const jsStrikerWeird> m_lpWeirddata;
    eng::Ref<csCharacter> m_lpCharacter;
    // The record's values while the ailment runs; 0 once it has ended.
    float m_fData1 = 0, m_fData2 = 0;
    float m_fPower = 0;
    eng::Ref<csCharacter> m_lpAttacker;
    int32_t m_iRangetype = 0;
    int32_t m_iPilecount = 0;
    int32_t m_iRemaintime = 0;
    eng::Ref<eng::Image> m_imgIcon;  // the time gauge on the unit's panel
    eng::Ref<eng::GameObject> m_objEffect;
    bool m_bRemoved = false;  // its object goes at the end of the frame

    float DATA1() const { return m_fData1; }
    float DATA2() const { return m_fData2; }
    int32_t PILECOUNT() const { return m_iPilecount; }
    int32_t REMAINTIME() const { return m_iRemaintime; }
    void REMAINTIME(int32_t seconds) { m_iRemaintime = seconds; }

    // None for a missing unit or kind, or a unit that is hidden.
    static csWeird* MakeWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                              csCharacter* attacker, int32_t rangeType, eng::GameObject* effect);
    void InitWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                   csCharacter* attacker, int32_t rangeType, eng::GameObject* effect);
    // One more stack (up to cap) and both timers from zero; only while it runs.
    void ResetWeird(int32_t cap);
    void DestroyWeird(bool remove);

    void FixedUpdate() override;
    void OnDisable() override;

private:
    // What this ailment has put on the unit, so exactly that is taken back.
    struct Shares {
        bool on = false;
        bool confuse = false;
        float speed = 0, rotate = 0, damage = 0, power = 0;
    };
    Shares m_Applied;
    uint32_t m_iRun = 0;  // bumped by each start of the tasks; an older run stops

    void StartTasks();
    void ApplyChange();
    void TakeBackChange();
    void Hit(float amount);
    void FireBurst();
    eng::Task CoWeird(uint32_t run);
    eng::Task CoWeirdicon();
};
