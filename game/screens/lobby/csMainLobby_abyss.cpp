// The lobby's abyss-event button.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csUIView.h"

void csMainLobby::OnClickedEventabyss() {
    // The abyss screens belong to the arena's folder: the scene hands the lobby their template.
    eng::GameObject* obj = csUIView::OpenOnCanvas(m_pfEventabyss.get());
    if (obj == nullptr) return;
    m_Eventabyss = obj;
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    obj->SetActive(true);
}
