#pragma once
// Power bonuses that an operator's weapon and skill set-ups share: the user's
// element ability, the element bonus of the battle, and the power shares of
// the bonus-card upgrade steps.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

struct jsOperatordata;

// The value of the user's element ability: the entry of its level (the fourth digit of the
// ability levels); 0 when it is not learned or the tables have no such entry.
float csElementAbility();

// The element bonus in percent the operator gets: the special bonus for element 5, the element
// bonus when its element beats the battle's (element b + 1, or 1 against 4); none otherwise.
std::optional<float> csElementUp(const jsOperatordata* op);

// Visits the APPLYTYPE-5 power shares of the operator's upgrades of one kind ("WEAPON",
// "PASSIVE" or "ACTIVE"), steps 1 to n in order.
void csForEachUpgrade(int32_t operatorindex, std::string_view kind, int32_t n,
                      const std::function<void(float)>& share);
