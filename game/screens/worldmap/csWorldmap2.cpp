/*
 * Runs the world map: it switches between the mission and exploration tabs, fills their lists, and
 * opens the set-up and reduce-time screens over itself. m_bExploremode remembers the tab, so that
 * OnShow can restore it and rebuild the slots when such a screen closes. Slots are rebuilt from
 * the tables and the player's state, not patched, so a change shows after LoadExplorelist.
 * Claiming all explorations runs as a coroutine that shows the gains, fetches the explorations
 * again and then rebuilds the list.
 */
#include "game/screens/worldmap/csWorldmap2.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csReducetimeExploreview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr int32_t kWorldmapGolditem = 7;  // the item table's gold

// "Gold x1,200, Gear x3": each stack's name from the item table (its number without a row) and count.
std::string WorldmapPaidWords(const std::vector<ZGS_MYITEM>& paid) {
    std::string words;
    for (const ZGS_MYITEM& item : paid) {
        // Skipped before the separator is added, so an empty stack leaves no stray comma.
        if (item.m_iCount < 1) continue;
        const jsIteminfo* row = inventory::ItemRow(item.m_iItemindex);
        if (!words.empty()) words += ", ";
        words += row != nullptr && row->NAME ? *row->NAME : std::to_string(item.m_iItemindex);
        words += eng::Format(" x{0:#,###}", item.m_iCount);
    }
    return words;
}

void SetShown(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

// Locked without the tables or the user: nothing opens before the login filled them.
bool IsOpen(int32_t jsServiceArray::*openlevel) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db == nullptr || !db->m_Services || um == nullptr) return false;
    // The member pointer picks which open level is tested, so one function serves both locks.
    return jsServiceArray::IsOpened((*db->m_Services).*openlevel, um->NORMALLASTMISSION());
}

// Searches by UNIQINDEX, not by position. The pointer leads into the table itself and must not
// outlive it.
const jsChapter* FindChapter(int32_t chapter) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Chapters || !db->m_Chapters->CHAPTERS) return nullptr;
    for (const jsChapter& row : *db->m_Chapters->CHAPTERS)
        if (row.UNIQINDEX == chapter) return &row;
    return nullptr;
}

// The one kept screen of its kind, made beside the map (not under it: the map hides while the
// screen is shown).
template <class T>
T* KeptScreen(eng::Ref<T>& kept, const eng::ObjectTemplate* tmpl, eng::GameObject* map) {
    // Later calls get the same object with its old contents, so the caller has to initialise it at
    // each showing.
    if (!kept) {
        eng::GameObject* place = map->parent();
        eng::GameObject* obj = csUIView::PlaceUnder(tmpl, place != nullptr ? place : map);
        kept = obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    return kept.get();
}

// The screen may be active already, either newly placed or still shown. Switching it off first
// means both fields are set by the time it is switched on.
void CoverMap(csUIView* screen, eng::GameObject* map) {
    screen->gameObject()->SetActive(false);
    screen->m_objHideBack = map;
    screen->m_bHideback = true;
    screen->gameObject()->SetActive(true);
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
        // A chapter the table does not have falls back to the first row. Without any rows it is 0,
        // for which SetCurrentChapter only logs a warning, leaving no chapter chosen.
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
    // Locks depend on the player's mission progress, so they are worked out again at each showing.
    RefreshLocks();
    ShowMissiontab(!m_bExploremode);
    // Back from a set-up or a reduction: the slots show what changed.
    if (m_bExploremode) LoadExplorelist();
}

void csWorldmap2::ShowMissiontab(bool mission) {
    // Stored as well as shown, because OnShow and ShowExploration read it later.
    m_bExploremode = !mission;
    SetShown(m_objMissiontitle, mission);
    SetShown(m_objMissioncontent, mission);
    SetShown(m_objMissionbottom, mission);
    SetShown(m_objExploretitle, !mission);
    SetShown(m_objExplorecontent, !mission);
    SetShown(m_objExplorebottom, !mission);
}

// A button that is missing, or has no Lock child, is passed over.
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
    // Leaves the tab as it is when locked; ShowExploration relies on that to notice the refusal.
    if (!IsExploreOpen()) return;
    if (csMoiwar* panel = m_Moiwar.get()) panel->gameObject()->SetActive(false);
    ShowMissiontab(false);
    LoadExplorelist();
}

// The panel comes on without touching m_bExploremode, so closing it returns to the tab that was
// chosen before.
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
    // Checked before anything is stored, so an unknown chapter or mode keeps the current choice
    // and its list.
    if (missions == nullptr) {
        eng::Debug::LogWarning("world map: no chapter {} of mode {}", chapter, mode);
        return;
    }
    m_iCurrentchapter = chapter;
    m_iCurrentmode = mode;
    if (eng::Text* name = m_strChaptername.get()) name->SetText(row->NAME.value_or(""));
    eng::GameObject* list = m_tfMissionlist.get();
    if (list == nullptr) return;
    // Cleared before the check for missions: a mode that exists but has none shows an empty list,
    // not the previous chapter's.
    DestroyChildren(list);
    if (!missions->has_value()) return;
    for (int32_t mission : **missions)
        if (eng::GameObject* item = PlaceUnder(m_pfMissionitem.get(), list))
            if (auto* view = item->GetComponent<csMissionitem2>()) view->InitMissionitem(mission, chapter);
}

// Makes a slot for each exploration in the table, running or not. The old slots are destroyed, so
// pointers to them must not be used afterwards.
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
    csExploreinfo* info = KeptScreen(m_Exploreinfo, m_pfExploreinfo.get(), gameObject());
    // The map is covered only after the screen has accepted the exploration; a refusal leaves the
    // map up.
    if (info == nullptr || !info->InitExploreinfo(exploreindex)) return nullptr;
    CoverMap(info, gameObject());
    return info;
}

csReducetimeExploreview* csWorldmap2::ShowReducetime(int32_t exploreindex) {
    csReducetimeExploreview* view = KeptScreen(m_Reducetime, m_pfReducetime.get(), gameObject());
    if (view == nullptr || !view->InitReducetimeExploreview(exploreindex)) return nullptr;
    CoverMap(view, gameObject());
    return view;
}

// Opens the exploration tab and acts as if the reward button of the matching slot had been
// pressed.
void csWorldmap2::ShowExploration(int32_t exploreindex) {
    OnClickedExplore();
    // Still the mission tab here means that explorations are locked.
    if (!m_bExploremode) return;
    if (eng::GameObject* list = m_tfExplorelist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* slot = list->GetChild(i)->GetComponent<csExploretable>())
                if (slot->m_iExploreindex == exploreindex) slot->OnClickedGetReward();
}

// Shows what a claim paid and refreshes the lobby. The gains are gathered in a list of their own,
// so the reply stays unchanged: 1200 gold and three of one item become two stacks, gold first.
void csWorldmap2::ShowExploreRecv(const ZGS_EXPLORE_RECV_SUCC_U& rec) {
    // The gold gained is shown as the table's gold item, before the items.
    std::vector<ZGS_MYITEM> paid;
    if (rec.m_iGoldgained > 0) paid.push_back({kWorldmapGolditem, rec.m_iGoldgained});
    paid.insert(paid.end(), rec.m_arrItems.begin(), rec.m_arrItems.end());
    // Equipment alone also opens the popup, but adds no words to it, as those are made from gold
    // and items.
    if (!paid.empty() || !rec.m_arrOperatorequips.empty() || !rec.m_arrSpaceshipequips.empty()) {
        csItemrecvPopup::ShowItemrecvPopup(&paid, nullptr, &rec.m_arrOperatorequips,
                                           &rec.m_arrSpaceshipequips);
        eng::GameObject* shown = csItemrecvPopup::INSTANCE.get();
        if (auto* popup = shown != nullptr ? shown->GetComponent<csItemrecvPopup>() : nullptr)
            if (eng::Text* content = popup->m_strContent.get(); content != nullptr && !paid.empty()) {
                // The popup's own text is kept as a heading, with the gains on the line below. It
                // is copied first because SetText replaces it.
                const std::string heading(content->text());
                const std::string words = WorldmapPaidWords(paid);
                content->SetText(heading.empty() ? words : heading + "\n" + words);
            }
    }
    // Done even when nothing was gained and no popup was shown.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
        hub->RefreshItems();
    }
}

void csWorldmap2::OnClickedRecvallExplores() {
    if (m_bRecving) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || um->m_arrMyexplores.empty()) return;
    // Set before the coroutine starts, so a second press is ignored until the hold inside it lets
    // go.
    m_bRecving = true;
    StartCoroutine(CoRecvallExplores(), "CoRecvallExplores");
}

eng::Task csWorldmap2::CoRecvallExplores() {
    // Clears m_bRecving on each way out, the early returns included.
    csBusyHold<csWorldmap2> hold{this, &csWorldmap2::m_bRecving};
    std::vector<int32_t> indexes;
    // Takes records with a positive index up to the request's limit. Whether an exploration has
    // finished is not checked here, so running ones are sent too.
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const ExploreRecord& e : um->m_arrMyexplores)
            if (e.m_iExploreindex > 0 && indexes.size() < static_cast<size_t>(ZGS_EXPLORE_RECV::kMaxExplores))
                indexes.push_back(e.m_iExploreindex);
    if (indexes.empty()) co_return;

    eng::TaskOf<csOutcome<ZGS_EXPLORE_RECV_SUCC_U>> recv = csRequestTask::Call<ZGS_EXPLORE_RECV_SUCC_U>(
        [indexes](csNetworkManager& n) {
            return n.SendExploreRecv(static_cast<int32_t>(indexes.size()), indexes, 1);
        },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_EXPLORE_RECV_SUCC_U> closed = co_await recv;
    // A call that was given up ends here, without the fetch and with the list as it was. A refusal
    // goes on: it shows no gains but still fetches.
    if (closed.givenUp()) co_return;
    if (closed.ok()) ShowExploreRecv(closed.value());

    // Fetched whatever the claim came to: the list stands for what the server holds.
    eng::TaskOf<csOutcome<ZGS_GET_MYEXPLORE_SUCC_U>> fetch = csRequestTask::Call<ZGS_GET_MYEXPLORE_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetMyexplore(); },
        {.showRefusal = false, .showUnreadable = false});
    // The outcome is not looked at. The list is rebuilt either way, and has to wait until here to
    // include what the fetch brought.
    co_await fetch;
    LoadExplorelist();
}
