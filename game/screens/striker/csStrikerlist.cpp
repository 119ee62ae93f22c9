/*
 * Fills a grid with one icon per owned striker, then sorts, places and reveals them.
 * InitStrikerlist clears the grid and starts CoMakeIcons, which builds rows and hidden icons and
 * hands over to SortStrikerIcon. That detaches the icons, orders m_lstStrikericons, puts them back
 * into slots, and shows the slots at once or through CoRevealIcons. The sort buttons run the same
 * pass again on the existing icons, and are ignored while m_bRevealing is set. Hiding destroys the
 * icons, and showing rebuilds them as long as the list was not closed with OnClickExit.
 */
#include "game/screens/striker/csStrikerlist.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csStrikericon.h"

namespace {

void TurnArrow(const eng::Ref<eng::Image>& img, bool descending) {
    if (eng::Image* i = img.get()) i->transform()->SetLocalEulerAngles({0.f, 0.f, descending ? 270.f : 90.f});
}

// Moves the first child to the end, the same one-step turn that OnClickedSortelemental gives
// m_arrElementorder, so the drawn shapes keep matching the sort order.
void FirstToLast(const eng::Ref<eng::GameObject>& parent) {
    eng::GameObject* p = parent.get();
    if (p != nullptr && p->childCount() > 0) p->GetChild(0)->transform()->SetAsLastSibling();
}

}  // namespace

void csStrikerlist::Start() {
    csUnitlist::Start();
    m_hashRankorders.clear();
    int32_t order = 1;
    for (const char* rank : {"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"})
        m_hashRankorders[rank] = order++;
    m_arrElementorder = {1, 2, 3, 4, 5};
}

// The rows' parent, two levels below m_objStrikerlist. The callers here that walk or fill the rows
// treat null as no grid.
eng::GameObject* csStrikerlist::Content() const {
    return inventory::Child(inventory::Child(m_objStrikerlist.get(), 0), 0);
}

// Reads the icons from the slots, not from m_lstStrikericons, so it finds just those now placed,
// in grid order. An icon counts only as the first child of its slot.
std::vector<csStrikericon*> csStrikerlist::GridIcons() const {
    std::vector<csStrikericon*> out;
    const eng::GameObject* content = Content();
    if (content == nullptr) return out;
    for (int r = 0; r < content->childCount(); ++r) {
        const eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount() && s < m_iSlotsPerRow; ++s) {
            const eng::GameObject* slot = row->GetChild(s);
            if (slot->childCount() > 0)
                if (auto* icon = slot->GetChild(0)->GetComponent<csStrikericon>()) out.push_back(icon);
        }
    }
    return out;
}

void csStrikerlist::InitStrikerlist() {
    m_bOpened = true;
    csUIView::DestroyChildren(Content());
    // Stopping an earlier fill by name keeps two of them from adding rows and icons to the same
    // grid.
    StopCoroutine("CoMakeIcons");
    StartCoroutine(CoMakeIcons(), "CoMakeIcons");
}

void csStrikerlist::DestroyIcons() {
    m_setMarkednew.clear();
    for (const eng::Ref<csStrikericon>& icon : m_lstStrikericons)
        if (csStrikericon* i = icon.get()) {
            // Detached first, so the slot no longer counts this icon as its child, whenever the
            // destruction itself takes effect.
            i->gameObject()->SetParent(nullptr, false);
            eng::Destroy(i->gameObject());
        }
    m_lstStrikericons.clear();
}

// Appends rows and never clears old ones; InitStrikerlist empties the content before the fill.
// Without a grid or a template it adds nothing.
void csStrikerlist::MakeRows(int32_t rows, float scale) {
    eng::GameObject* content = Content();
    const eng::ObjectTemplate* tmpl = m_pfUnitlistitem[0].get();
    if (content == nullptr || tmpl == nullptr) return;
    for (int32_t i = 0; i < rows; ++i) {
        eng::GameObject* row = eng::Instantiate(tmpl, content);
        if (row == nullptr) return;
        // The row itself staggers its lower line.
        if (auto* oct = row->GetComponent<csOctagonlist>()) oct->InitOctagonlist(m_iSlotsPerRow);
        row->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        row->transform()->SetLocalScale({scale, scale, 1.f});
    }
}

eng::Task csStrikerlist::CoMakeIcons() {
    co_await eng::NextFrame();
    MakeRows(m_iStartRows, m_fRowScale);
    DestroyIcons();
    // Counted once for the whole fill and passed to every icon.
    const csStrikercounts counts = strikergrowth::OwnedCounts();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const size_t owned = user != nullptr ? user->m_hashMystrikers.size() : 0;
    if (user != nullptr)
        for (const auto& [id, record] : user->m_hashMystrikers) {
            csStrikericon* icon = CreateStrikerIcon(record, &counts, 1);
            if (icon == nullptr) continue;
            // Stays hidden and outside the grid until PlaceIcons gives it a slot.
            icon->gameObject()->SetActive(false);
            m_lstStrikericons.emplace_back(icon);
        }
    // Shown from 100 owned strikers on.
    csIcon::SetActive(m_objAlim200, owned > 99);
    SortStrikerIcon(true);
}

// Negative puts a before b, and 0 leaves their present order to the stable sort.
int32_t csStrikerlist::CompareIcons(const csStrikericon& a, const csStrikericon& b) const {
    const ZGS_MYSTRIKER& ra = a.m_Mystrikerdata;
    const ZGS_MYSTRIKER& rb = b.m_Mystrikerdata;
    const auto key = [this](const ZGS_MYSTRIKER& r) -> int64_t {
        switch (m_iSortmode) {
            case 0:
                return r.m_iUniqindex;
            case 1:
                return r.m_iLevel;
            case 2:
                return r.m_strRank.empty() ? 0 : static_cast<int64_t>(r.m_strRank[0]);
            case 3: {
                const auto kind = strikergrowth::Kind(r.m_iStrikerindex);
                // m_hashElementals is filled only while SortStrikerIcon sorts.
                const auto it = kind ? m_hashElementals.find(kind->ELEMENT) : m_hashElementals.end();
                // Elements outside the order go last.
                return it != m_hashElementals.end() ? it->second
                                                    : static_cast<int64_t>(m_hashElementals.size());
            }
            case 4: {
                const auto kind = strikergrowth::Kind(r.m_iStrikerindex);
                return kind ? kind->STAR : 0;
            }
            default:
                return 0;
        }
    };
    const int64_t ka = key(ra), kb = key(rb);
    // Ties must leave here: with descending set, the last line would answer -1 for equal keys both
    // ways round, which is no valid order for a sort.
    if (ka == kb) return 0;
    const bool descending =
        m_iSortmode >= 0 && m_iSortmode < 5 && m_bSortDescending[static_cast<size_t>(m_iSortmode)];
    // Levels 3 and 5: ascending gives true != false, so -1 and the 3 goes first; descending gives
    // true != true, so 1 and the 5 goes first.
    return (ka < kb) != descending ? -1 : 1;
}

void csStrikerlist::ResetGrid() {
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        inventory::ShowChild(m_btnSorts[i].get(), "Selected", static_cast<int32_t>(i) == m_iSortmode);
    if (eng::GameObject* content = Content())
        for (int r = 0; r < content->childCount(); ++r) {
            eng::GameObject* row = content->GetChild(r);
            for (int s = 0; s < row->childCount() && s < m_iSlotsPerRow; ++s)
                row->GetChild(s)->SetActive(false);
        }
    // Icons destroyed elsewhere leave empty references. They go before the loop below, the sort
    // and PlaceIcons, which all dereference without a check.
    std::erase_if(m_lstStrikericons, [](const eng::Ref<csStrikericon>& i) { return !i; });
    for (const eng::Ref<csStrikericon>& icon : m_lstStrikericons) {
        icon->gameObject()->SetParent(nullptr, false);
        icon->gameObject()->SetActive(false);
    }
}

// Fills the slots in list order and returns how many icons were placed. Those past kMaxPlaced stay
// detached and inactive, as ResetGrid left them.
int32_t csStrikerlist::PlaceIcons() {
    eng::GameObject* content = Content();
    int32_t placed = 0;
    bool marked = false;
    for (const eng::Ref<csStrikericon>& ref : m_lstStrikericons) {
        if (content == nullptr || static_cast<size_t>(placed) >= kMaxPlaced) break;
        csStrikericon* icon = ref.get();
        icon->gameObject()->SetActive(true);
        csOctagonlist* row =
            PlaceIconInGrid(placed, icon, content->transform(), 3, m_iSlotsPerRow, m_fRowScale, false);
        ScaleGridIcon(icon->transform(), row);
        const std::string key = "STRIKERINDEX" + std::to_string(icon->m_Mystrikerdata.m_iUniqindex);
        const bool isnew = !eng::PlayerPrefs::HasKey(key);
        // Only the first placement on this device shows it; later ones hide the template's mark.
        const int32_t id = icon->m_Mystrikerdata.m_iUniqindex;
        // A striker first seen in this fill already has its key at the next re-sort, so isnew is
        // false; its id in m_setMarkednew then leaves the mark showing. DestroyIcons empties the
        // set, so the next fill hides it.
        if (eng::Image* mark = icon->m_imgIsnewicon.get();
            mark != nullptr && (isnew || !m_setMarkednew.contains(id)))
            mark->gameObject()->SetActive(isnew);
        if (isnew) {
            m_setMarkednew.insert(id);
            eng::PlayerPrefs::SetInt(key, 1);
            marked = true;
        }
        ++placed;
    }
    // The lobby is refreshed once after the loop, and only if a new key was stored.
    if (marked)
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetLobbyData();
    return placed;
}

void csStrikerlist::ShowSlots() {
    if (eng::GameObject* content = Content())
        for (int r = 0; r < content->childCount(); ++r) {
            eng::GameObject* row = content->GetChild(r);
            for (int s = 0; s < row->childCount() && s < m_iSlotsPerRow; ++s)
                row->GetChild(s)->SetActive(true);
        }
}

void csStrikerlist::SortStrikerIcon(bool reveal) {
    ResetGrid();
    // Turns the order into ranks for CompareIcons: with {2, 3, 4, 5, 1}, element 2 gets 0 and
    // element 1 gets 4.
    if (m_iSortmode == 3)
        for (size_t i = 0; i < m_arrElementorder.size(); ++i)
            m_hashElementals[m_arrElementorder[i]] = static_cast<int32_t>(i);
    // Stable, so strikers with equal keys keep the order of the previous sort.
    std::stable_sort(m_lstStrikericons.begin(), m_lstStrikericons.end(),
                     [this](const eng::Ref<csStrikericon>& a, const eng::Ref<csStrikericon>& b) {
                         return CompareIcons(*a, *b) < 0;
                     });
    m_hashElementals.clear();
    const int32_t placed = PlaceIcons();
    const csUserManager* user = csUserManager::INSTANCE.get();
    csIcon::SetText(
        m_strStrikercount,
        std::to_string(placed) + "/" + std::to_string(user != nullptr ? user->m_hashMystrikers.size() : 0));
    if (reveal) {
        StopCoroutine("CoRevealIcons");
        StartCoroutine(CoRevealIcons(), "CoRevealIcons");
    } else {
        ShowSlots();
    }
}

// Shows one slot per frame, row by row. The icons are already in place and appear with their
// slots.
eng::Task csStrikerlist::CoRevealIcons() {
    m_bRevealing = true;
    // Clears m_bRevealing on every way out, including the early co_return; otherwise the sort
    // buttons would stay blocked. The reference is checked because the list may be gone by then.
    struct Clear {
        eng::Ref<csStrikerlist> list;
        ~Clear() {
            if (csStrikerlist* l = list.get()) l->m_bRevealing = false;
        }
    } clear{this};
    eng::GameObject* content = Content();
    for (int r = 0; content != nullptr && r < content->childCount(); ++r) {
        eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount() && s < m_iSlotsPerRow; ++s) {
            row->GetChild(s)->SetActive(true);
            co_await eng::NextFrame();
            // The grid may have been emptied or rebuilt during the wait, so content and row are
            // fetched again before the next slot is touched.
            content = Content();
            if (content == nullptr || r >= content->childCount()) co_return;
            row = content->GetChild(r);
        }
    }
}

void csStrikerlist::OnClickedSort(int32_t mode) {
    if (m_bRevealing) return;
    // Choosing the current mode again flips its direction; switching to another mode keeps the
    // direction that mode had last.
    if (m_iSortmode == mode) {
        bool& descending = m_bSortDescending[static_cast<size_t>(mode)];
        descending = !descending;
        TurnArrow(m_imgDisableSorticons[static_cast<size_t>(mode)], descending);
        TurnArrow(m_imgSelectedSorticons[static_cast<size_t>(mode)], descending);
    }
    m_iSortmode = mode;
    SortStrikerIcon(false);
}

void csStrikerlist::OnClickedSortelemental() {
    if (m_bRevealing) return;
    // The first tap only switches to element order. Later taps move the leading element to the
    // end: {1, 2, 3, 4, 5} becomes {2, 3, 4, 5, 1}.
    if (m_iSortmode == 3 && !m_arrElementorder.empty()) {
        std::rotate(m_arrElementorder.begin(), m_arrElementorder.begin() + 1, m_arrElementorder.end());
        FirstToLast(m_tfDisableShapeParent);
        FirstToLast(m_tfSelectedShapeParent);
    }
    m_iSortmode = 3;
    SortStrikerIcon(false);
}

void csStrikerlist::OnClickedIcon(eng::Object* iconobj) {
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    csStrikericon* icon = obj != nullptr ? obj->GetComponent<csStrikericon>() : nullptr;
    // A unique index of 0 means the icon holds no striker.
    if (icon == nullptr || icon->m_Mystrikerdata.m_iUniqindex == 0) return;
    csStrikerSetting* setting = m_StrikerSetting.get();
    if (setting == nullptr) return;
    setting->m_objHideBack = gameObject();
    setting->gameObject()->SetActive(true);
    setting->InitStrikerSetting(icon->m_Mystrikerdata);
}

void csStrikerlist::OnClickExit() {
    csUIView::DestroyChildren(Content());
    // Cleared so that a later OnShow does not refill the list by itself; InitStrikerlist sets it
    // again.
    m_bOpened = false;
    gameObject()->SetActive(false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ReshowWindow(2);
}

// Updates the matching placed icon without sorting again, so it keeps its slot even if the new
// record would sort elsewhere.
void csStrikerlist::LockStriker(const ZGS_MYSTRIKER& record) {
    for (csStrikericon* icon : GridIcons()) {
        if (icon->m_Mystrikerdata.m_iUniqindex != record.m_iUniqindex) continue;
        icon->m_Mystrikerdata = record;
        icon->RefreshIcon();
    }
}

void csStrikerlist::OnShow() {
    csUnitlist::OnShow();
    if (m_bOpened) InitStrikerlist();
}

// Leaves m_bOpened as it is, so a list hidden without OnClickExit is rebuilt by OnShow from the
// records held at that time.
void csStrikerlist::OnHide() {
    DestroyIcons();
    csUnitlist::OnHide();
}
