#pragma once
// A mine's chaser: gathers the foes that come within its circle and, once
// armed, sends the mine after each of them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class csCharacter;

class csChase : public eng::Component {
public:
    eng::Ref<csCharacter> m_lpOwner;
    float m_fArmtime = 0, m_fSpeed = 0, m_fElapsed = 0;
    bool m_bChasing = false;
    std::vector<eng::Ref<csCharacter>> m_arrUnits;

    void InitChase(float armtime, float speed, float radius, csCharacter* owner);
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void FixedUpdate() override;

private:
    eng::Task CoChase(eng::Ref<csCharacter> target);
};
