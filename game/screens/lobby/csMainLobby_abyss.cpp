// The lobby's abyss-event button.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csUIView.h"

void csMainLobby::OnClickedEventabyss() {
    // By template name: the abyss screens belong to the arena's folder.
    eng::GameObject* obj =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/AbyssView"));
    if (obj == nullptr) return;
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    obj->SetActive(true);
}
