#include "game/screens/worldmap/csWorldmap2.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/state/csUserManager.h"

namespace {

void SetShown(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

// Locked without the tables or the user: nothing opens before the login filled them.
bool IsOpen(int32_t jsServiceArray::*openlevel) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db == nullptr || !db->m_Services || um == nullptr) return false;
    return jsServiceArray::IsOpened((*db->m_Services).*openlevel, um->NORMALLASTMISSION());
}

const jsChapter* FindChapter(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Chapters || !db->m_Chapters->CHAPTERS) return nullptr;
    for (const jsChapter& row : *db->m_Chapters->CHAPTERS)
        if (row.UNIQINDEX == chapter) return &row;
    return nullptr;
}

}  // namespace

bool csWorldmap2::IsExploreOpen() { return IsOpen(&jsServiceArray::EXPLOREOPENLEVEL); }
bool csWorldmap2::IsMoiwarOpen() { return IsOpen(&jsServiceArray::MOIWAROPENLEVEL); }

void csWorldmap2::Start() {
    csUIView::Start();
    // First shown: the chapter of the player's next normal mission, else the first chapter.
    if (m_iCurrentchapter == 0) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        int32_t chapter = um != nullptr ? um->m_iMylastchapter[0] : 0;
        if (FindChapter(chapter) == nullptr) {
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            chapter = db != nullptr && db->m_Chapters && db->m_Chapters->CHAPTERS &&
                              !db->m_Chapters->CHAPTERS->empty()
                          ? db->m_Chapters->CHAPTERS->front().UNIQINDEX
                          : 0;
        }
        SetCurrentChapter(chapter, 0, 0, true);
    }
}

void csWorldmap2::OnShow() {
    csUIView::OnShow();
    RefreshLocks();
    ShowMissiontab(!m_bExploremode);
}

void csWorldmap2::ShowMissiontab(bool mission) {
    m_bExploremode = !mission;
    SetShown(m_objMissiontitle, mission);
    SetShown(m_objMissioncontent, mission);
    SetShown(m_objMissionbottom, mission);
    SetShown(m_objExploretitle, !mission);
    SetShown(m_objExplorecontent, !mission);
    SetShown(m_objExplorebottom, !mission);
}

void csWorldmap2::RefreshLocks() {
    if (eng::GameObject* b = m_btnExplore.get())
        if (eng::GameObject* lock = b->FindChild("Lock")) lock->SetActive(!IsExploreOpen());
    if (eng::GameObject* b = m_btnMoiwar.get())
        if (eng::GameObject* lock = b->FindChild("Lock")) lock->SetActive(!IsMoiwarOpen());
}

void csWorldmap2::OnClickecMissionmode() {
    if (csMoiwar* panel = m_Moiwar.get()) panel->gameObject()->SetActive(false);
    ShowMissiontab(true);
}

void csWorldmap2::OnClickedExplore() {
    if (!IsExploreOpen()) return;
    if (csMoiwar* panel = m_Moiwar.get()) panel->gameObject()->SetActive(false);
    ShowMissiontab(false);
    LoadExplorelist();
}

void csWorldmap2::OnClickedMoiwar() {
    csMoiwar* panel = m_Moiwar.get();
    if (panel == nullptr || !IsMoiwarOpen()) return;
    panel->gameObject()->SetActive(true);
}

void csWorldmap2::OnClickedMoiwarExit() {
    if (csMoiwar* panel = m_Moiwar.get()) panel->gameObject()->SetActive(false);
}

void csWorldmap2::SetCurrentChapter(int32_t chapter, int32_t mode, int32_t /*value*/, bool /*flag*/) {
    const jsChapter* row = FindChapter(chapter);
    const auto* missions = row != nullptr ? row->ModeMissions(mode) : nullptr;
    if (missions == nullptr) {
        eng::Debug::LogWarning("world map: no chapter {} of mode {}", chapter, mode);
        return;
    }
    m_iCurrentchapter = chapter;
    m_iCurrentmode = mode;
    if (eng::Text* name = m_strChaptername.get()) name->SetText(row->NAME.value_or(""));
    eng::GameObject* list = m_tfMissionlist.get();
    if (list == nullptr) return;
    DestroyChildren(list);
    if (!missions->has_value()) return;
    for (int32_t mission : **missions)
        if (eng::GameObject* item = PlaceUnder(m_pfMissionitem.get(), list))
            if (auto* view = item->GetComponent<csMissionitem2>()) view->InitMissionitem(mission, chapter);
}

void csWorldmap2::LoadExplorelist() {
    eng::GameObject* list = m_tfExplorelist.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (list == nullptr || db == nullptr) return;
    DestroyChildren(list);
    for (const auto& [index, row] : db->m_hashExploretables) {
        if (!row) continue;
        if (eng::GameObject* slot = PlaceUnder(m_pfExploretable.get(), list))
            if (auto* table = slot->GetComponent<csExploretable>()) table->InitExploretable(index, this);
    }
}

csExploreinfo* csWorldmap2::ShowExploreinfo(int32_t exploreindex) {
    if (!m_Exploreinfo) {
        // Beside the map, not under it: the map hides while the set-up is shown.
        eng::GameObject* place = gameObject()->parent();
        eng::GameObject* obj = PlaceUnder(m_pfExploreinfo.get(), place != nullptr ? place : gameObject());
        m_Exploreinfo = obj != nullptr ? obj->GetComponent<csExploreinfo>() : nullptr;
    }
    csExploreinfo* info = m_Exploreinfo.get();
    if (info == nullptr) return nullptr;
    if (!info->InitExploreinfo(exploreindex)) return nullptr;
    info->gameObject()->SetActive(false);
    info->m_objHideBack = gameObject();
    info->m_bHideback = true;
    info->gameObject()->SetActive(true);
    return info;
}
