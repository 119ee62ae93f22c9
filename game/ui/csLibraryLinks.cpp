/*
 * Opens the operator picker on the scene canvas and records which opener it should hide.
 */
#include "game/ui/csLibraryLinks.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"

csOperatorSelectViewBase* csOperatorSelectViewBase::Open(eng::GameObject* opener) {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplatePath);
    // Both are checked before anything is created, so this failure leaves no object behind.
    if (canvas == nullptr || tmpl == nullptr) {
        eng::Debug::LogError("operator library: no {}", canvas == nullptr ? "scene canvas" : "template");
        return nullptr;
    }
    eng::GameObject* obj = csUIView::OpenOnCanvas(tmpl);
    auto* view = obj == nullptr ? nullptr : obj->GetComponent<csOperatorSelectViewBase>();
    if (view == nullptr) {
        // An instance without the view component is removed at once.
        if (obj != nullptr) eng::DestroyImmediate(obj);
        return nullptr;
    }
    // An opener that holds the canvas would hide the picker with it.
    view->m_objHideBack = opener != nullptr && !canvas->IsChildOf(opener) ? opener : nullptr;
    // Activated only after m_objHideBack is set, so the view has it when it becomes active.
    obj->SetActive(true);
    return view;
}
