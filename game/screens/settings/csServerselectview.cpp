/*
 * Drives the server list and the region picker of the title scene. Both poll the back key in
 * FixedUpdate and close by deactivating their object, so they can be shown again. Rows are rebuilt
 * on each InitServerselectview call.
 */
#include "game/screens/settings/csServerselectview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/ui/csUIView.h"

bool csSelectionBackKey() {
    // The stamp is the screen base's, so a key another screen just took is not taken again.
    return csUIView::TakeBackKey();
}

void csServerselectview::FixedUpdate() {
    if (csSelectionBackKey()) OnClickedExit();
}

void csServerselectview::InitServerselectview(const std::map<int32_t, csServerrow>& servers,
                                              const std::map<int32_t, csServeraccount>& accounts) {
    eng::GameObject* list = m_tfServerlist.get();
    if (!list) return;
    // Runs from the last child down, because detaching a child shifts the indices of those behind
    // it.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = list->GetChild(i);
        child->SetParent(nullptr, false);  // gone from the list now, destroyed at the frame's end
        eng::Destroy(child);
    }
    // The old rows are already detached here, so a missing template leaves an empty list.
    if (!m_pfServeritem) return;
    for (const auto& [index, server] : servers) {
        auto acc = accounts.find(index);
        // A server without an account gets the default record, whose serverindex 0 makes the row
        // hide its account block.
        const csServeraccount account = acc != accounts.end() ? acc->second : csServeraccount{};
        eng::GameObject* row = eng::Instantiate(m_pfServeritem, list);
        if (!row) continue;
        row->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        row->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* item = row->GetComponent<csServeritem>()) item->InitServeritem(server, account);
    }
}

void csServerselectview::OnClickedExit() { gameObject()->SetActive(false); }

void csServerselectview::OnClickedRegion() {
    // Closes first, so the list is already hidden when the hook runs.
    OnClickedExit();
    if (OnRegionselect) OnRegionselect();
}

void csRegionselectview::FixedUpdate() {
    if (csSelectionBackKey()) OnClickedExit();
}

void csRegionselectview::OnClickedRegionbutton(const std::string&) { OnClickedExit(); }

void csRegionselectview::OnClickedExit() { gameObject()->SetActive(false); }
