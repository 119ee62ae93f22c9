/*
 * Keeps the skill row and its owner, from which the header's getters read distance and power.
 */
#include "game/battle/skills/csDistancepowerup.h"

#include <utility>

void csDistancepowerup::InitDistancepowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner) {
    Keep(std::move(row), owner, nullptr, nullptr);
}
