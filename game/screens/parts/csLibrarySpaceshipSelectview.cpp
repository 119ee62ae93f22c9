/*
 * Fills a list with one card per table ship numbered up to 99 and opens the detail view for a
 * record. Choosing a tab rebuilds the whole list: the old cards are destroyed, then the player's
 * ships are matched to the table rows by ship number. ShowSpaceshipView lends the view the log
 * rows held here and takes them back after set-up, so rows read by one view serve the next.
 */
#include "game/screens/parts/csLibrarySpaceshipSelectview.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/screens/parts/csLibrarySpaceshipView.h"
#include "game/screens/parts/csSpaceshiplibcard.h"
#include "game/state/csUserManager.h"

void csLibrarySpaceshipSelectview::InitSpaceshipSelectView() { OnClickedLeftMenu(0); }

void csLibrarySpaceshipSelectview::OnClickedLeftMenu(int32_t tab) {
    for (size_t i = 0; i < m_objLeftmenus.size(); ++i) {
        eng::GameObject* menu = m_objLeftmenus[i].get();
        if (menu == nullptr || menu->childCount() < 2) continue;
        menu->GetChild(0)->SetActive(static_cast<int32_t>(i) == tab);
        menu->GetChild(1)->SetActive(static_cast<int32_t>(i) != tab);
    }
    eng::Transform* parent = m_tfSpaceshipcardparent.get();
    if (parent == nullptr) return;
    eng::GameObject* holder = parent->gameObject();
    // Counts down because DestroyImmediate removes the child at once, which would shift the
    // indexes of the children still to be visited.
    for (int i = holder->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(holder->GetChild(i));
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr) return;
    // The pointers lead into the player's own map and are used only within this call. If two owned
    // ships share a number, the one visited last supplies the card's record.
    std::unordered_map<int32_t, const ZGS_MYSPACESHIP*> owned;
    if (user != nullptr)
        for (const auto& [uniq, ship] : user->m_hashMyspaceships) owned[ship.m_iSpaceshipindex] = &ship;
    for (const auto& [number, row] : db->m_hashSpaceships) {
        if (!row || number > kMaxLibraryShip) continue;
        eng::GameObject* obj = eng::Instantiate(m_pfSpaceshipcard.get(), holder);
        auto* card = obj ? obj->GetComponent<csSpaceshiplibcard>() : nullptr;
        if (card == nullptr) continue;
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        const auto it = owned.find(number);
        // A ship that is not owned gets a default record, whose ship number is 0; the card still
        // learns which ship it stands for from the row.
        const ZGS_MYSPACESHIP record = it != owned.end() ? *it->second : ZGS_MYSPACESHIP{};
        card->InitSpaceshipcard(this, record, *row);
    }
}

void csLibrarySpaceshipSelectview::ShowSpaceshipView(const ZGS_MYSPACESHIP& record) {
    eng::GameObject* canvas = SceneCanvas();
    eng::GameObject* obj = canvas ? eng::Instantiate(m_pfSpaceshipView.get(), canvas) : nullptr;
    auto* view = obj ? obj->GetComponent<csLibrarySpaceshipView>() : nullptr;
    if (view == nullptr) {
        if (obj != nullptr) eng::DestroyImmediate(obj);
        return;
    }
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform())
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    view->m_objHideBack = gameObject();
    obj->SetActive(true);
    // The rows go in before InitSpaceshipView, which loads the table only when it finds none, and
    // come back after it.
    view->m_Logs = m_Logs;
    view->InitSpaceshipView(record);
    m_Logs = view->m_Logs;
}

void csLibrarySpaceshipSelectview::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
