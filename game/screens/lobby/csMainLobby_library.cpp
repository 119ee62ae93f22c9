// The lobby screens the library reaches: the arrangement editor and the full operator view.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csLobbyeditView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/lobby/csOperatorView.h"
#include "game/ui/csNavigator.h"

namespace {

// A lobby screen from its template under the lobby's canvas, hidden until shown.
template <class T>
T* Make(eng::GameObject* hub, const char* path) {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr && nav->LobbyRoot() != nullptr ? nav->LobbyRoot() : hub;
    eng::GameObject* canvas = root ? root->FindChild("Canvas") : nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    eng::GameObject* obj = canvas && tmpl ? eng::Instantiate(tmpl, canvas) : nullptr;
    if (obj == nullptr) return nullptr;
    obj->SetActive(false);
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    return obj->GetComponent<T>();
}

// Shows a lobby screen over the opener; an opener that holds the screen is not hidden. The screen
// is made once: it goes last on its canvas, over the screens opened since it was made.
void Show(csUIView* view, eng::GameObject* opener) {
    eng::GameObject* obj = view->gameObject();
    view->m_objHideBack = opener != nullptr && !obj->IsChildOf(opener) ? opener : nullptr;
    obj->transform()->SetAsLastSibling();
    obj->SetActive(true);
}

}  // namespace

void csMainLobby::ShowOperatorView(eng::GameObject* opener, int32_t operatorindex, int32_t skinslot,
                                   bool flag, bool badge, bool flag2) {
    ++m_iOperatorviewopened;
    m_iLastOperatorview = operatorindex;
    m_iLastOperatorviewskin = skinslot;
    if (!m_OperatorView) m_OperatorView = Make<csOperatorView>(gameObject(), csOperatorView::kTemplatePath);
    csOperatorView* view = m_OperatorView.get();
    if (view == nullptr) return;
    Show(view, opener);
    view->InitOperatorview(operatorindex, skinslot, flag, badge, flag2);
}

void csMainLobby::ShowLobbyeditView(eng::GameObject* opener) {
    ++m_iLobbyeditopened;
    if (!m_Lobbyeditview)
        m_Lobbyeditview = Make<csLobbyeditView>(gameObject(), csLobbyeditView::kTemplatePath);
    csLobbyeditView* view = m_Lobbyeditview.get();
    if (view == nullptr) return;
    Show(view, opener);
    view->InitLobbyeditView();
}

eng::GameObject* csMainLobby::LobbyOperatoreditView() {
    csLobbyeditView* editor = m_Lobbyeditview.get();
    csLobbyOperatoreditView* edit = editor ? editor->m_LobbyOperaotreditView.get() : nullptr;
    return edit ? edit->gameObject() : nullptr;
}

void csMainLobby::ShowUsername(const std::string& nickname) {
    if (eng::Text* name = m_strUsername.get()) name->SetText(nickname);
}
