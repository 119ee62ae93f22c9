#pragma once
// Helpers the parts of the team screen (csBattleshipsetting_*.cpp) share.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace battleshipsetting {

// Whether c is there and its object is shown.
inline bool Shown(const eng::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

}  // namespace battleshipsetting
