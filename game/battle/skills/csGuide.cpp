/*
 * Rotates its object a little on each fixed step so that its heading closes in on the bearing of a
 * target. Without a live target the object keeps its rotation.
 */
#include "game/battle/skills/csGuide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csGameManager.h"

float csGuide::Turn(eng::Transform* self, eng::Transform* target, float rate, float dt) {
    const float want = Reduce360(csGameManager::GetAngle(target->position() - self->position()));
    // Rotation 0 points up, which is a bearing of 90, hence the offset.
    const float own = Reduce360(std::fabs(self->eulerAngles().z + 90.f));
    float diff = want - own;
    const float turn = std::min(rate * dt, std::fabs(diff));
    // Picks the direction of the turn: bearing 350 and heading 10 differ by 340, which folds to
    // -20, so the turn is negative.
    if (diff > 180.f)
        diff -= 360.f;
    else if (diff < -180.f)
        diff += 360.f;
    return diff >= 0.f ? turn : -turn;
}

void csGuide::FixedUpdate() {
    eng::Transform* target = m_tfTarget.get();
    if (!target) return;
    transform()->Rotate(0.f, 0.f, Turn(transform(), target, kTurnrate, eng::Time::fixedDeltaTime));
}
