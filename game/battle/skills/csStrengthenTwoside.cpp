/*
 * Passes the striker to Keep twice, beside the row and hero, and sets up nothing else.
 */
#include "game/battle/skills/csStrengthenTwoside.h"

#include <utility>

#include "game/battle/csStriker.h"

void csStrengthenTwoside::InitStrengthenTwoside(std::shared_ptr<const jsStrikerskill> row, csStriker* striker,
                                                csHero* hero) {
    Keep(std::move(row), striker, striker, hero);
}
