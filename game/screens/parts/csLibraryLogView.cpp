/*
 * Rebuilds the story list whenever the story tab is opened, and switches the tab looks.
 * InitLibraryLogView clears the old rows, then walks the event table and adds a row per episode
 * until it meets one the player has not unlocked. The view closes by destroying its object, and
 * the Escape key takes the same way out as OnClickedExit.
 */
#include "game/screens/parts/csLibraryLogView.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/screens/parts/csLibrarylogitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"

void csLibraryLogView::ShowTabs() const {
    for (size_t k = 0; k < m_objLeftmenus.size(); ++k) {
        const eng::GameObject* tab = m_objLeftmenus[k].get();
        if (tab == nullptr) continue;
        const bool current = static_cast<int32_t>(k) == m_iCurrentmenu;
        if (eng::GameObject* on = tab->GetChild(0)) on->SetActive(current);
        if (eng::GameObject* off = tab->GetChild(1)) off->SetActive(!current);
    }
}

void csLibraryLogView::InitLibraryLogView() {
    m_iCurrentmenu = 0;
    ShowTabs();
    eng::Transform* parent = m_tfLogitemparent.get();
    if (parent == nullptr) return;
    eng::GameObject* list = parent->gameObject();
    eng::GameObject* tag = nullptr;
    // Every row leaves the list at once (destroyed at the frame's end); the tag waits aside.
    while (list->childCount() > 0) {
        eng::GameObject* child = list->GetChild(list->childCount() - 1);
        // Only the first match found from the end is kept; a second child of that name is removed
        // like a row.
        if (child->name() == "tag" && tag == nullptr) {
            tag = child;
            tag->SetParent(gameObject(), false);
            continue;
        }
        child->SetActive(false);
        // Detaching lowers childCount at once; without it the loop would not end, as the
        // destruction comes later.
        child->SetParent(nullptr, false);
        eng::Destroy(child);
    }

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t last = um ? um->NORMALLASTMISSION() : 0;
    // An empty table of the same type lets the loop below refer to either table without copying
    // the real one.
    static const csIntTable<csRow> kNoEvents;
    for (const auto& [key, row] : db ? db->m_hashEvents : kNoEvents) {
        const auto cell = row ? row->find("DATA1") : csTablerow::const_iterator{};
        int32_t mission = 0;
        // The row is tested first because cell is a blank iterator without one. from_chars accepts
        // leading digits, so "1010x" reads as 1010, while an empty text fails.
        const bool read =
            row && cell != row->end() &&
            std::from_chars(cell->second.data(), cell->second.data() + cell->second.size(), mission).ec ==
                std::errc();
        // An episode whose unlocking mission cannot be read counts as locked.
        if (!read) {
            eng::Debug::LogError("story log: episode {} names no mission", key);
            break;
        }
        // Stops rather than skips, which relies on the missions rising in table order. With 1010
        // as the last mission, 1010 gets a row and 1020 ends the list; the tutorial episode passes
        // this test regardless of progress.
        if (mission != csLibrarylogitem::kTutorialMission && last < mission) break;
        eng::GameObject* obj = m_pfLogitem ? eng::Instantiate(m_pfLogitem.get(), list) : nullptr;
        csLibrarylogitem* item = obj ? obj->GetComponent<csLibrarylogitem>() : nullptr;
        if (item == nullptr) break;
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        item->InitLibrarylogitem(this, mission, row);
    }
    if (tag) tag->SetParent(list, false);
}

void csLibraryLogView::InitAbyssLogView() {
    m_iCurrentmenu = 1;
    ShowTabs();
}

void csLibraryLogView::OnClickedLeftMenu(int32_t menu) {
    // A click on the current tab does not rebuild the list; values other than 0 and 1 do nothing.
    if (menu == m_iCurrentmenu) return;
    if (menu == 1) {
        InitAbyssLogView();
    } else if (menu == 0) {
        InitLibraryLogView();
    }
}

void csLibraryLogView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void csLibraryLogView::FixedUpdate() {
    const csNavigator* nav = csNavigator::CURRENT;
    if (nav && nav->EventView()) return;
    // GetKey stays true while the key is held, so the time stamp keeps one press from acting again
    // within a second: after a close at 10.0, 10.8 is ignored and 11.1 counts.
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}
