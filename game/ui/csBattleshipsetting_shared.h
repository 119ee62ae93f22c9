#pragma once
// Helpers the parts of the team screen (csBattleshipsetting_*.cpp) share.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/csPreview.h"

namespace battleshipsetting {

// Whether c is there and its object is shown.
inline bool Shown(const eng::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Pauses the ship preview, where there is one.
inline void PausePreview() {
    if (csPreview* preview = csPreview::INSTANCE.get()) preview->PausePreview();
}

}  // namespace battleshipsetting
