// The lobby's fleet energy: its gauge and the refill view, which it knows only by template path.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csMissionbriefing.h"
#include "game/ui/csUIView.h"

namespace {
constexpr const char* kFleetenergyViewPath = "Prefabs/UI/FleetenergyView";
}

// Repaints by pulling: each gauge refreshes itself, and one that is absent is skipped, so this can
// be called whether or not a briefing exists.
void csMainLobby::RepaintFleetenergy() {
    if (csFleetenergy* gauge = m_Fleetenergy.get()) gauge->RefreshFleetenergy();
    // The open briefing carries a gauge of its own.
    if (csUIView* view = m_StartMissioninfo.get())
        if (auto* briefing = view->gameObject()->GetComponent<csMissionbriefing>())
            briefing->RefreshFleetbar();
}

// Makes a new view at each call and keeps no reference to it; the caller gets the object, or null
// when the template, the scene canvas or the instance is missing.
eng::GameObject* csMainLobby::ShowFleetenergyView(eng::GameObject* opener) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kFleetenergyViewPath);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (tmpl == nullptr || canvas == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = opener;
    obj->SetActive(true);
    // Sent after the activation, because a message to an inactive object would be dropped. Going
    // by name keeps the view's class out of the lobby.
    eng::SendMessage(obj, "InitFleetenergyView");
    return obj;
}
