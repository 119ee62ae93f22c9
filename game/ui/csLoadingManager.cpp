/*
 * Keeps a single loading overlay and a count of the shows still waiting for their hide. The first
 * show builds the overlay from the template registered below and starts its spin; later ones move
 * it to the front, and the hide that brings the count to 0 destroys it. The template must be
 * registered before it can be loaded.
 */
#include "game/ui/csLoadingManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/csLoadingView.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

void csLoadingManager::Awake() {
    INSTANCE = this;
    m_pfLoadingview = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
}

eng::GameObject* csLoadingManager::ShowLoadingView(eng::Transform* parent) {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (!canvas) canvas = parent ? parent->gameObject() : gameObject()->parent();
    eng::GameObject* overlay = m_objLoadingview.get();
    if (!overlay) {
        // Gone with its scene, or never shown: start counting afresh.
        m_iShows = 0;
        // A second try, for when the load in Awake gave nothing.
        if (!m_pfLoadingview) m_pfLoadingview = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
        overlay = m_pfLoadingview ? eng::Instantiate(m_pfLoadingview.get(), canvas) : nullptr;
        if (!overlay) return nullptr;
        m_objLoadingview = overlay;
        overlay->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        overlay->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* view = overlay->GetComponent<csLoadingView>()) view->InitLoadingView();
    } else {
        // The active canvas may differ from the one the overlay was built under, so it moves
        // along.
        if (canvas && overlay->parent() != canvas) overlay->SetParent(canvas, false);
        overlay->SetAsLastSibling();
    }
    // Counted only once an overlay exists, so a failed show needs no hide.
    ++m_iShows;
    return overlay;
}

void csLoadingManager::HideLoadingView() {
    eng::GameObject* overlay = m_objLoadingview.get();
    if (!overlay) {
        m_iShows = 0;
        return;
    }
    if (m_iShows > 0) --m_iShows;
    if (m_iShows == 0) {
        eng::Destroy(overlay);
        // Cleared at once, so a show that follows directly builds a new overlay instead of reusing
        // the one being destroyed.
        m_objLoadingview = nullptr;
    }
}

void csUITemplates::RegisterLoadingView() {
    Register(csLoadingManager::kTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "LoadingView", {1280.f, 720.f});
        root.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.4f});  // takes the touches
        csTreeBuilder circle = root.Node("Circle", {96.f, 96.f});
        circle.Add<eng::Image>();
        root.Add<csLoadingView>()->m_tfCircle = circle->transform();
        return root.obj();
    });
}
