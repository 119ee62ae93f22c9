/*
 * Fills a list with one card per operator row of the tables and opens the detail view for a chosen
 * record. InitOperatorSelectView stores the editor mode and the editor, then selects tab 0, which
 * builds the cards. A later tab click clears the list and builds it again from the tables and the
 * user's records. The stored mode and editor play no part in the list; ShowOperatorView passes
 * them on to the view it opens.
 */
#include "game/screens/parts/csLibraryOperatorSelectView.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/screens/parts/csOperatorlibcard.h"
#include "game/state/csUserManager.h"

void csLibraryOperatorSelectView::InitOperatorSelectView(bool editormode, csLobbyOperatoreditBase* editor) {
    m_bEditormode = editormode;
    m_Operatoreditview = editor;
    OnClickedLeftMenu(0);
}

void csLibraryOperatorSelectView::OnClickedLeftMenu(int32_t tab) {
    for (size_t i = 0; i < m_objLeftmenus.size(); ++i) {
        eng::GameObject* menu = m_objLeftmenus[i].get();
        if (menu == nullptr || menu->childCount() < 2) continue;
        menu->GetChild(0)->SetActive(static_cast<int32_t>(i) == tab);
        menu->GetChild(1)->SetActive(static_cast<int32_t>(i) != tab);
    }
    eng::Transform* parent = m_tfOperatorcardparent.get();
    if (parent == nullptr) return;
    eng::GameObject* holder = parent->gameObject();
    // Immediate removal shortens the child list at once, so the walk runs from the end: three
    // cards go as 2, 1, 0 and no index shifts under the loop.
    for (int i = holder->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(holder->GetChild(i));
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr) return;
    // Two owned records of one operator: the later one read stands for it.
    std::unordered_map<int32_t, const ZGS_MYOPERATOR*> owned;
    if (user != nullptr)
        for (const auto& [uniq, op] : user->m_hashMyoperators) owned[op.m_iOperatorindex] = &op;
    for (const auto& [number, row] : db->m_hashOperators) {
        // Tab 3 keeps the rows with ELEMENT 3; an empty row is skipped under every tab, tab 0
        // included.
        if (!row || (tab != 0 && row->ELEMENT != tab)) continue;
        eng::GameObject* obj = eng::Instantiate(m_pfOperatorcard.get(), holder);
        auto* card = obj ? obj->GetComponent<csOperatorlibcard>() : nullptr;
        if (card == nullptr) continue;
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        const auto it = owned.find(number);
        // An operator without a record gets a default one, so its card is still built from the
        // table row.
        const ZGS_MYOPERATOR record = it != owned.end() ? *it->second : ZGS_MYOPERATOR{};
        card->InitOperatorcard(this, record, row);
    }
}

void csLibraryOperatorSelectView::ShowOperatorView(const ZGS_MYOPERATOR& record) {
    eng::GameObject* canvas = SceneCanvas();
    eng::GameObject* obj = canvas ? eng::Instantiate(m_pfOperatorView.get(), canvas) : nullptr;
    auto* view = obj ? obj->GetComponent<csLibraryOperatorView>() : nullptr;
    if (view == nullptr) {
        if (obj != nullptr) eng::DestroyImmediate(obj);
        return;
    }
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform())
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    // Tells the view which screen to bring back when it closes, so it has to be set before the
    // view starts.
    view->m_objHideBack = gameObject();
    obj->SetActive(true);
    view->InitOperatorView(record, m_bEditormode, m_Operatoreditview.get());
}

void csLibraryOperatorSelectView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
