// The lobby's options button.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csUIView.h"

void csMainLobby::OnClickedSetting() {
    eng::GameObject* view =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(kSettingTemplate));
    if (view == nullptr) return;
    // Its opener is the hub; the lobby stays shown under it, as the screen covers the canvas.
    if (auto* screen = view->GetComponent<csUIView>()) screen->m_objHideBack = gameObject();
    view->SetActive(true);
    view->SendMessage("InitSettingView");
}
