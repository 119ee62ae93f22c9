/*
 * Stores a receiver and an item number, then sends the number on at each tap while the receiver
 * exists.
 */
#include "game/ui/csItemicon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"

void csItemicon::InitItemicon(eng::GameObject* receiver, int32_t itemindex) {
    m_objOpener = receiver;
    m_iItemindex = itemindex;
}

void csItemicon::OnClickedItemicon() {
    if (eng::GameObject* receiver = m_objOpener.get())
        eng::SendMessage(receiver, "OnClickedItemicon", m_iItemindex);
}
