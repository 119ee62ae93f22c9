/*
 * Clones the detail screen under the scene canvas and hands it back switched on, or logs the
 * reason and returns null.
 */
#include "game/ui/csPartsViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"

csPartsViewBase* csPartsViewBase::Open(const eng::ObjectTemplate* tmpl, eng::GameObject* opener) {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (canvas == nullptr || tmpl == nullptr) {
        eng::Debug::LogError("parts detail: no {}", canvas == nullptr ? "scene canvas" : "template");
        return nullptr;
    }
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    csPartsViewBase* view = obj == nullptr ? nullptr : obj->GetComponent<csPartsViewBase>();
    if (view == nullptr) {
        eng::Debug::LogError("parts detail: the template {} carries no detail screen", tmpl->path());
        // The clone already hangs under the canvas here, so it is removed at once and a failed
        // open leaves no stray object.
        if (obj != nullptr) eng::DestroyImmediate(obj);
        return nullptr;
    }
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform()) {
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    }
    // Stored before SetActive, so code that the activation runs can already read the opener.
    view->m_objHideBack = opener;
    obj->SetActive(true);
    return view;
}
