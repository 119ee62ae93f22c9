#pragma once
// Small helpers the library screens share.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace librarykit {

// The named child of obj, or none.
inline eng::GameObject* Child(const eng::Ref<eng::GameObject>& obj, const char* name) {
    eng::GameObject* o = obj.get();
    return o ? o->FindChild(name) : nullptr;
}

inline void SetShown(eng::GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

// Moves the tab marker level with the pressed button.
inline void MoveMarker(eng::GameObject* marker, const eng::GameObject* button) {
    if (marker == nullptr || button == nullptr) return;
    const eng::Vector3 at = marker->transform()->position();
    marker->transform()->SetPosition({at.x, button->transform()->position().y, at.z});
}

// Shows or hides the image's object (nothing without the image).
inline void Show(const eng::Ref<eng::Image>& img, bool on) {
    if (eng::Image* i = img.get()) i->gameObject()->SetActive(on);
}

}  // namespace librarykit
