/*
 * Hands the held names to the caller and empties the list.
 */
#include "app/client/journey/csHoldingNavigator.h"

#include <utility>

namespace journey {

std::vector<std::string> csHoldingNavigator::TakeHeld() { return std::exchange(m_arrHeld, {}); }

}  // namespace journey
