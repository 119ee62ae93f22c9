#include "game/screens/lobby/csLobbyeditView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

void csLobbyOperatoreditView::SelectOperator(int32_t myoperatorindex, int32_t skinvalue) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    csLobbyeditView* editor = m_Lobbyeditview.get();
    NetLobbyeditset* set = editor ? editor->CurrentSet() : nullptr;
    if (user == nullptr || set == nullptr || !user->m_hashMyoperators.contains(myoperatorindex)) return;
    if (m_iSelectslot < 0 || m_iSelectslot >= static_cast<int32_t>(set->m_arrEditdatas.size())) return;
    ZGS_LOBBYOPERATOR& slot = set->m_arrEditdatas[static_cast<size_t>(m_iSelectslot)];
    slot.m_iMyoperator = myoperatorindex;
    slot.m_iSkinselect = skinvalue;
    ++m_iRedraws;
}

void csLobbyOperatoreditView::OnClickedChangeoperator() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csOperatorSelectViewBase* picker = csOperatorSelectViewBase::Open(hub ? hub->HubObject() : nullptr))
        picker->InitOperatorSelectView(true, this);
}

void csLobbyeditView::InitLobbyeditView() {
    m_arrEditsets.clear();
    m_iCurrentset = 0;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    for (const auto& [id, set] : user->m_hashMylobbyeditors) m_arrEditsets.push_back(set);
    std::sort(
        m_arrEditsets.begin(), m_arrEditsets.end(),
        [](const NetLobbyeditset& a, const NetLobbyeditset& b) { return a.m_iUniqindex < b.m_iUniqindex; });
    if (m_arrEditsets.empty()) m_arrEditsets.push_back(user->m_lpLobbyeditset);
    for (size_t i = 0; i < m_arrEditsets.size(); ++i)
        if (m_arrEditsets[i].m_iUniqindex == user->m_lpLobbyeditset.m_iUniqindex)
            m_iCurrentset = static_cast<int32_t>(i);
}

NetLobbyeditset* csLobbyeditView::CurrentSet() {
    if (m_iCurrentset < 0 || m_iCurrentset >= static_cast<int32_t>(m_arrEditsets.size())) return nullptr;
    return &m_arrEditsets[static_cast<size_t>(m_iCurrentset)];
}

void csLobbyeditView::OnClickedExit() { gameObject()->SetActive(false); }

namespace {

eng::GameObject* BuildLobbyeditView(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LobbyeditView");
    auto* view = b.Target<csLobbyeditView>();
    view->m_bHideback = true;
    b.Exit("Exit", &csLobbyeditView::OnClickedExit);
    csTreeBuilder edit = b.Node("LobbyOperatoreditView");
    auto* operatoredit = edit.Target<csLobbyOperatoreditView>();
    operatoredit->m_Lobbyeditview = view;
    edit.Button("Changeoperator", &csLobbyOperatoreditView::OnClickedChangeoperator);
    view->m_LobbyOperaotreditView = operatoredit;
    b->SetActive(false);
    return b;
}

}  // namespace

void RegisterLobbyeditTemplates() {
    csUITemplates::Register(csLobbyeditView::kTemplatePath, BuildLobbyeditView);
}
