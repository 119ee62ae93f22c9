#pragma once
// The leash: keeps a striker within 15 units of its owner.
#include "game/battle/csStrikermovePoint.h"

class csStrikermoveIncircle : public csStrikermovePoint {
public:
    static constexpr float kLeash = 15.f;

    // Stores owner and record only; the record may be none.
    void InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) override;
    // Beside a hero owner, 5 to 10 units out along its aim.
    void InitPosition();

    void FixedUpdate() override;
};
