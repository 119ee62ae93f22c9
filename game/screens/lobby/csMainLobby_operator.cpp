// What the operator screens ask of the lobby: the recruited operators, the invasion screen's
// state, the healing news for the fleet hub's operator lists and the fleet hub's parts reload.
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csUIView.h"

bool csMainLobby::InvasionViewActive() const {
    const eng::GameObject* view = m_InvasionView.get();
    return view != nullptr && view->activeInHierarchy();
}

void csMainLobby::FinishHealOperator(int32_t /*bed*/, int32_t myoperatorindex) {
    for (const auto& list : m_Operatorlists)
        if (eng::GameObject* obj = list.get(); obj != nullptr && obj->activeInHierarchy())
            eng::SendMessage(obj, "FinishHealOperator", static_cast<int>(myoperatorindex));
}

void csMainLobby::ReloadPartslist() {
    if (csBattleshipsetting* fleet = m_BattleshipSetting.get()) {
        fleet->SetAllTeamsettings();
        fleet->ReloadPartslist();
    }
}

void csMainLobby::ShowMentalplusView(eng::GameObject* opener, const ZGS_MYOPERATOR& record) {
    ++m_iMentalplusopened;
    csMentalplusOpen::Open(m_MentalplusView.get(), opener, record, opener);
}

void csMainLobby::OnClickedMyicon() {
    eng::GameObject* picker =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(kChangeoperatorTemplate));
    if (picker == nullptr) return;
    // Out of the way of the invasion screen, which shows the lead's answer itself.
    if (InvasionViewActive())
        if (eng::RectTransform* rt = picker->rectTransform()) rt->SetAnchoredPosition({kInvasionOffset, 0.f});
    m_ChangeoperatorView = picker;
    picker->SetActive(true);
    int32_t kind = 1;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (const auto it = um->m_hashMyoperators.find(um->m_iSenioroperatorindex);
            it != um->m_hashMyoperators.end())
            kind = it->second.m_iOperatorindex;
    eng::SendMessage(picker, "InitChangeoperatoricon", static_cast<int>(kind));
}
