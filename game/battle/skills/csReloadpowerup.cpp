/*
 * Draws a new random factor on each call, or gives the neutral 1 when no skill row is kept.
 */
#include "game/battle/skills/csReloadpowerup.h"

#include <utility>

#include "engine/util/Random.h"

void csReloadpowerup::InitReloadpowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner) {
    Keep(std::move(row), owner, nullptr, nullptr);
}

float csReloadpowerup::GetReloadpower() const {
    if (!m_lpStrikerskill) return 1.f;
    return eng::Random::Range(Data1(), Data2());
}
