/*
 * Only stores the row and owner; POWERUP stays 1 without a row.
 */
#include "game/battle/skills/csTimelimitpowerup.h"

#include <utility>

void csTimelimitpowerup::InitTimelimitpowerup(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner) {
    Keep(std::move(row), owner, nullptr, nullptr);
}
