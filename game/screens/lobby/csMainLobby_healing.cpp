// What the healing room asks of the lobby: the heal-select grid and the news of an emptied bed.
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/screens/lobby/csMainLobby.h"

void csMainLobby::ShowHealOperatorlist() {
    eng::GameObject* list = m_Operatorlists[1].get();
    if (list == nullptr) return;
    // Over the healing room, which stands after the fleet hub's grids on the canvas.
    list->SetAsLastSibling();
    list->SetActive(true);
    eng::SendMessage(list, "InitHealselect", 1);
}

// The mothership window takes the news and does nothing with it; nothing else listens.
void csMainLobby::HealStop(const ZGS_MYHEALSLOT& /*bed*/) {}
