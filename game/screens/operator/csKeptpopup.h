#pragma once
// A popup that a screen keeps for reuse but that destroys itself on exit or cancel: the keeper
// holds it weakly and makes a new one from the template when the kept one is gone.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

template <class T>
T* ReuseKept(eng::Ref<T>& kept, const eng::ObjectTemplate* tmpl, eng::GameObject* parent) {
    if (T* live = kept.get()) return live;
    eng::GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, parent) : nullptr;
    kept = obj != nullptr ? obj->GetComponent<T>() : nullptr;
    return kept.get();
}
