// The lobby's share of the spaceship screens: it opens the battleship detail screen.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csUIView.h"

eng::GameObject* csMainLobby::ShowBattleshipinfo(eng::GameObject* opener, const ZGS_MYSPACESHIP& record,
                                                 bool fromTeamsetting, csBattleshipsetting* fleetsetting) {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr && nav->LobbyRoot() != nullptr ? nav->LobbyRoot() : gameObject();
    eng::GameObject* canvas = root->FindChild("Canvas");
    const eng::ObjectTemplate* tmpl = m_pfBattleshipinfo.get();
    if (canvas == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* screen = eng::Instantiate(tmpl, canvas);
    if (screen == nullptr) return nullptr;
    screen->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    screen->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = screen->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    auto* view = screen->GetComponent<csUIView>();
    // An opener that holds the canvas is not hidden: it would hide the new screen with it.
    if (view != nullptr)
        view->m_objHideBack = opener != nullptr && !canvas->IsChildOf(opener) ? opener : nullptr;
    screen->SetActive(true);
    if (auto* info = dynamic_cast<csBattleshipinfoHost*>(view))
        info->InitBattleshipinfo(record, fromTeamsetting, fleetsetting);
    return screen;
}
