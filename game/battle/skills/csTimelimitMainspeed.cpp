/*
 * Passes the row and owner to Keep, leaving the striker and hero empty.
 */
#include "game/battle/skills/csTimelimitMainspeed.h"

#include <utility>

void csTimelimitMainspeed::InitTimelimitSpeedup(std::shared_ptr<const jsStrikerskill> row,
                                                csCharacter* owner) {
    Keep(std::move(row), owner, nullptr, nullptr);
}
