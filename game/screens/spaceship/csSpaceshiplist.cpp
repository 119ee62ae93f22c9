/*
 * Shows one icon for each listed ship kind, owned or not, in a grid of octagon rows, and opens the
 * ship's detail or the purchase screen on a tap. InitSpaceshiplist creates rows and icons once the
 * tables are there, and SortAndPlaceIcons then orders m_listIcons and deals them into the slots.
 * OnShow and Redraw refresh the icons in place by walking those slots. m_bBuilt holds the tutorial
 * back until the grid exists, and m_bRevealing blocks sorting while slots appear one by one.
 * Leaving the screen destroys the cells, so the list has to be built again.
 */
#include "game/screens/spaceship/csSpaceshiplist.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

namespace {

// The owned ships by kind (a player owns at most one of each).
std::unordered_map<int32_t, ZGS_MYSPACESHIP> OwnedByKind() {
    // The user manager keys ships by their unique index; this map is keyed by kind and holds
    // copies. Without a user manager it is empty and every kind shows as not owned.
    std::unordered_map<int32_t, ZGS_MYSPACESHIP> owned;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const auto& [id, ship] : um->m_hashMyspaceships) owned[ship.m_iSpaceshipindex] = ship;
    return owned;
}

// The icon is the slot's first child; a slot that holds none gives null.
csSpaceshipicon* SlotIcon(csOctagonlist* row, int32_t slot) {
    eng::GameObject* s = row->gameObject()->GetChild(slot);
    eng::GameObject* icon = s != nullptr ? s->GetChild(0) : nullptr;
    return icon != nullptr ? icon->GetComponent<csSpaceshipicon>() : nullptr;
}

}  // namespace

void csSpaceshiplist::Start() {
    csUnitlist::Start();
    FillRankorder();
}

// Ranks count from 1, so 0 remains for a rank outside kRanks, which sorts first when ascending.
void csSpaceshiplist::FillRankorder() {
    m_hashRankorder.clear();
    for (size_t i = 0; i < kRanks.size(); ++i)
        m_hashRankorder[std::string(kRanks[i])] = static_cast<int32_t>(i) + 1;
}

eng::GameObject* csSpaceshiplist::Content() const {
    eng::GameObject* list = m_objSpaceshiplist.get();
    eng::GameObject* view = list != nullptr ? list->GetChild(0) : nullptr;
    return view != nullptr ? view->GetChild(0) : nullptr;
}

// Children without a csOctagonlist are skipped, so a row's position here can differ from its child
// index.
std::vector<csOctagonlist*> csSpaceshiplist::Rows() const {
    std::vector<csOctagonlist*> rows;
    if (eng::GameObject* content = Content())
        for (int32_t i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->GetComponent<csOctagonlist>()) rows.push_back(row);
    return rows;
}

void csSpaceshiplist::InitSpaceshiplist(int32_t reveal) {
    if (m_hashRankorder.empty()) FillRankorder();  // a build before the first frame sorts by it too
    eng::GameObject* content = Content();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (content == nullptr || db == nullptr) return;
    std::vector<std::shared_ptr<const jsSpaceship>> kinds;
    // Kinds numbered above 99 are left out of both the grid and the total. The order collected
    // here does not matter, as the icons are sorted before they are placed.
    for (const auto& [kind, row] : db->m_hashSpaceships)
        if (row && row->UNIQINDEX <= 99) kinds.push_back(row);
    // Four rows hold 32 kinds; a larger table gets as many rows as it needs.
    const int32_t rows =
        std::max<int32_t>(kMinRows, (static_cast<int32_t>(kinds.size()) + kPerRow - 1) / kPerRow);
    // The division rounds up: with 8 per row, 32 kinds give 39 / 8 = 4 rows and 33 give 40 / 8 =
    // 5.
    for (int32_t r = 0; r < rows; ++r) {
        eng::GameObject* row = AddCell(content, m_pfUnitlistitem[0].get());
        auto* grid = row != nullptr ? row->GetComponent<csOctagonlist>() : nullptr;
        if (grid == nullptr) break;
        grid->InitOctagonlist(kPerRow);
        row->transform()->SetLocalScale({1.3f, 1.3f, 1.f});
    }
    m_listIcons.clear();
    const auto owned = OwnedByKind();
    // An owned kind gets an icon from the player's record, another from the table row. Both carry
    // the kind index, while only the first has a unique index of 1 or more, which is how a tap
    // tells them apart.
    for (const auto& row : kinds) {
        const auto mine = owned.find(row->UNIQINDEX);
        csSpaceshipicon* icon =
            mine != owned.end() ? CreateSpaceshipIcon(mine->second) : CreateSpaceshipTableIcon(row);
        if (icon == nullptr) continue;
        csOctagonlist* at = PlaceIconInGrid(0, icon, content->transform(), 1, kPerRow, 1.3f, true);
        ScaleGridIcon(icon->gameObject()->transform(), at);
        m_listIcons.emplace_back(icon);
    }
    csIcon::SetText(m_strSpaceshipcount, std::to_string(owned.size()) + "/" + std::to_string(kinds.size()));
    // Releases CoStartTutorial, which may have been waiting since OnShow.
    m_bBuilt = true;
    SortAndPlaceIcons(reveal != 0);
}

int32_t csSpaceshiplist::CompareIcons(const csSpaceshipicon& a, const csSpaceshipicon& b) const {
    auto rank = [this](const csSpaceshipicon& i) {
        const auto it = m_hashRankorder.find(Rank(i.m_Myspaceshipdata.m_strRank));
        return it != m_hashRankorder.end() ? it->second : 0;
    };
    int64_t ka = 0, kb = 0;
    switch (m_iSorttype) {
        case 0:
            ka = a.m_Myspaceshipdata.m_iSpaceshipindex, kb = b.m_Myspaceshipdata.m_iSpaceshipindex;
            break;
        case 1:
            ka = a.m_Myspaceshipdata.m_iLevel, kb = b.m_Myspaceshipdata.m_iLevel;
            break;
        case 2:
            ka = rank(a), kb = rank(b);
            break;
        // Returns before the sort type is used as an index into m_bDescendings.
        default:
            return 0;
    }
    // Equal keys must leave here: when descending, the line below would return -1 for both (a, b)
    // and (b, a), an ordering std::sort does not allow.
    if (ka == kb) return 0;
    // Levels 3 and 7 ascending: true != false gives -1, so 3 comes first. Descending: true != true
    // gives 1, so 7 does.
    return ((ka < kb) != m_bDescendings[static_cast<size_t>(m_iSorttype)]) ? -1 : 1;
}

void csSpaceshiplist::SortAndPlaceIcons(bool reveal) {
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        SetChildActive(m_btnSorts[i].get(), "Selected", static_cast<int32_t>(i) == m_iSorttype);
    const std::vector<csOctagonlist*> rows = Rows();
    // Slots are hidden before the icons move, so a reveal can bring them back singly; without one
    // they are all shown again before this method returns.
    for (csOctagonlist* row : rows)
        for (int32_t s = 0; s < kPerRow; ++s)
            if (eng::GameObject* slot = row->gameObject()->GetChild(s)) slot->SetActive(false);
    // Destroyed icons must go first, because the comparison below dereferences both references
    // unchecked.
    std::erase_if(m_listIcons, [](const eng::Ref<csSpaceshipicon>& i) { return !i; });
    std::sort(m_listIcons.begin(), m_listIcons.end(),
              [this](const eng::Ref<csSpaceshipicon>& a, const eng::Ref<csSpaceshipicon>& b) {
                  return CompareIcons(*a, *b) < 0;
              });
    for (size_t k = 0; k < m_listIcons.size(); ++k) {
        // With 8 per row, icon 10 lands in row 1, slot 2.
        const size_t r = k / kPerRow;
        if (r >= rows.size()) break;
        rows[r]->SetOctagonChild(static_cast<int>(k % kPerRow), m_listIcons[k]->gameObject());
    }
    if (reveal) {
        // Set before the coroutine starts, so sort taps are refused from this moment. Stopping an
        // earlier reveal keeps two from running over the same slots.
        m_bRevealing = true;
        StopCoroutine("CoRevealIcons");
        StartCoroutine(CoRevealIcons(), "CoRevealIcons");
        return;
    }
    for (csOctagonlist* row : rows)
        for (int32_t s = 0; s < kPerRow; ++s)
            if (eng::GameObject* slot = row->gameObject()->GetChild(s)) slot->SetActive(true);
}

eng::Task csSpaceshiplist::CoRevealIcons() {
    const std::vector<csOctagonlist*> rows = Rows();
    // Held as Refs because the slots may be destroyed during the waits; each is tested again
    // before use. One slot appears per frame, so four rows take 32 frames.
    std::vector<eng::Ref<eng::GameObject>> slots;
    for (csOctagonlist* row : rows)
        for (int32_t s = 0; s < kPerRow; ++s)
            if (eng::GameObject* slot = row->gameObject()->GetChild(s)) slots.emplace_back(slot);
    for (const auto& slot : slots) {
        if (eng::GameObject* s = slot.get()) s->SetActive(true);
        co_await eng::NextFrame();
    }
    m_bRevealing = false;
}

void csSpaceshiplist::OnClickedSort(int32_t sort) {
    if (m_bRevealing) return;
    // Only a tap on the column already selected reverses it. Choosing another keeps that column's
    // last direction, so its arrows need no turn.
    if (sort == m_iSorttype) {
        bool& desc = m_bDescendings[static_cast<size_t>(sort)];
        desc = !desc;
        for (const auto* arrows : {&m_imgDisableSorticons, &m_imgSelectedSorticons})
            if (eng::Image* img = (*arrows)[static_cast<size_t>(sort)].get())
                img->gameObject()->transform()->SetLocalEulerAngles({0.f, 0.f, desc ? 270.f : 90.f});
    }
    m_iSorttype = sort;
    SortAndPlaceIcons(false);
}

void csSpaceshiplist::OnShow() {
    if (m_bBuilt) {
        // Ships may have been gained or changed while the screen was hidden, so each icon is
        // filled again from the current records.
        const auto owned = OwnedByKind();
        for (csOctagonlist* row : Rows())
            for (int32_t s = 0; s < kPerRow; ++s) {
                csSpaceshipicon* icon = SlotIcon(row, s);
                // Icons are dealt from slot 0 without gaps, so the first slot without one ends the
                // row.
                if (icon == nullptr) break;
                const auto kind = SpaceshipRow(icon->m_Myspaceshipdata.m_iSpaceshipindex);
                if (const auto mine = owned.find(icon->m_Myspaceshipdata.m_iSpaceshipindex);
                    mine != owned.end())
                    icon->InitIcon(gameObject(), mine->second, kind, false, 0, std::u16string(), false);
                else if (kind)
                    icon->InitIcon(gameObject(), kind, false);
            }
    }
    const csNavigator* nav = csNavigator::CURRENT;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (nav != nullptr && db != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        // The default of 10000 lies outside the range tested below, so a player with no stored
        // step starts nothing here.
        const int32_t step = eng::PlayerPrefs::GetInt(UserKey("_TUTORIALINDEX"), 10000);
        // Accepts 60000 to 60010 only, and only while the step has no result yet: 60003 leaves 3
        // and passes, 60011 leaves 11 and does not.
        if (step >= 1 && !db->IsTutorialMissionResult(step) && step >= 60000 && step <= 69999 &&
            step % 10000 <= 10)
            StartCoroutine(CoStartTutorial(step), "CoStartTutorial");
    }
    csUnitlist::OnShow();
}

eng::Task csSpaceshiplist::CoStartTutorial(int32_t step) {
    while (!m_bBuilt) co_await eng::NextFrame();
    if (csNavigator* nav = csNavigator::CURRENT) {
        eng::GameObject* root = nav->LobbyRoot();
        nav->StartTutorial(step, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
    }
}

void csSpaceshiplist::OnClickedIcon(eng::GameObject* obj) {
    const auto* icon = obj != nullptr ? obj->GetComponent<csSpaceshipicon>() : nullptr;
    if (icon == nullptr) return;
    // A copy, so the record stays valid for the screens opened below whatever becomes of the icon.
    const ZGS_MYSPACESHIP record = icon->m_Myspaceshipdata;
    if (record.m_iUniqindex >= 1) {
        csBattleshipinfo* info = m_Battleshipinfo.get();
        // The detail is created once and then reused: later taps reactivate it and set again which
        // object it hides behind it.
        if (info == nullptr) {
            eng::GameObject* view =
                OpenScreen(m_pfBattleshipinfo.get(), csUIView::SceneCanvas(), gameObject());
            info = view != nullptr ? view->GetComponent<csBattleshipinfo>() : nullptr;
            m_Battleshipinfo = info;
        } else {
            info->m_objHideBack = gameObject();
            info->gameObject()->SetActive(true);
        }
        if (info != nullptr) info->InitBattleshipinfo(record, false, nullptr);
        return;
    }
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    if (!row) return;
    eng::GameObject* view = OpenScreen(m_pfSpaceshipbuy.get(), csUIView::SceneCanvas(), gameObject());
    if (auto* buy = view != nullptr ? view->GetComponent<csSpaceshipBuyview>() : nullptr)
        buy->InitSpaceshipBuyview(row);
}

void csSpaceshiplist::Redraw(const ZGS_MYSPACESHIP& record, bool rankup) {
    if (record.m_iUniqindex < 1) return;  // no owned ship to find
    for (csOctagonlist* row : Rows())
        for (int32_t s = 0; s < kPerRow; ++s) {
            csSpaceshipicon* icon = SlotIcon(row, s);
            if (icon == nullptr) continue;
            if (icon->m_Myspaceshipdata.m_iUniqindex != record.m_iUniqindex) continue;
            if (rankup)
                icon->SpaceshipRankup(record);
            else
                icon->SpaceshipLevelup(record);
            // Leaves only the slot loop; the remaining rows are still walked.
            break;
        }
}

// A rank change also goes to the battleship detail if one exists, while a level change redraws
// just the icon in this list.
void csSpaceshiplist::SpaceshipRankup(const ZGS_MYSPACESHIP& record) {
    Redraw(record, true);
    if (csBattleshipinfo* info = m_Battleshipinfo.get()) info->SpaceshipRankup(record);
}

void csSpaceshiplist::SpaceshipLevelup(const ZGS_MYSPACESHIP& record) { Redraw(record, false); }

void csSpaceshiplist::OnClickExit() {
    StopCoroutine("CoRevealIcons");
    // A stopped reveal never reaches its last line, so the flag is lowered by hand; otherwise sort
    // taps would stay blocked.
    m_bRevealing = false;
    ClearChildren(Content());
    m_listIcons.clear();
    gameObject()->SetActive(false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ReshowWindow(2);
}
