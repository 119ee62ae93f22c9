/*
 * Hands a screen its hide-back object, switches it on, then passes it the record and the opener in
 * one message.
 */
#include "game/ui/csMentalplusOpen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/ui/csUIView.h"

void csMentalplusOpen::Open(eng::GameObject* screen, eng::GameObject* hideback, const ZGS_MYOPERATOR& record,
                            eng::GameObject* opener) {
    if (screen == nullptr) return;
    if (hideback != nullptr)
        if (auto* view = screen->GetComponent<csUIView>()) view->m_objHideBack = hideback;
    screen->SetActive(true);
    // Lives on this stack frame, so the pointer sent below is good only until Open returns.
    csMentalplusOpen arg;
    arg.record = record;
    arg.opener = opener;
    eng::SendMessage(screen, "InitMentalplusView", static_cast<eng::Object*>(&arg));
}
