/*
 * Builds a grid of operator icons, sorts it, and uses it either to open the detail screen or to
 * choose operators for healing beds. InitOperatorlist creates the rows and icons and ends in
 * SortOperatorlist, which the sort buttons call again to move the same icons between slots. The
 * icons are reachable in two ways, through the object tree (GridIcons) and through
 * m_lstOperatoricons, and code that removes icons has to update both. While the reveal coroutine
 * runs, m_bRevealing blocks taps, sorting and exit. OnShow refreshes an already built grid from
 * the user state instead of building it again.
 */
#include "game/screens/operator/csOperatorlist.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/operator/csKeptpopup.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace {

// Marks an icon made from the kind table rather than from an owned record. Such an icon has this
// value in m_iOperatorindex and its kind in m_iUniqindex, so m_iUniqindex may be read as an
// operator id only after Owned has been checked.
constexpr int32_t kNotOwned = 1000000;
constexpr const char* kNoneText = "오퍼레이터를 선택해주세요.";

bool Owned(const csOperatoricon& icon) { return icon.m_Myoperatordata.m_iOperatorindex != kNotOwned; }

// The bed an owned operator lies in, or an empty bed.
ZGS_MYHEALSLOT BedOf(int32_t myoperatorindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return {};
    const auto it = user->m_hashMyhealoperators.find(myoperatorindex);
    return it != user->m_hashMyhealoperators.end() ? it->second : ZGS_MYHEALSLOT{};
}

void TurnArrow(const eng::Ref<eng::Image>& img, bool descending) {
    // The same arrow image serves both directions: 270 degrees for descending, 90 for ascending.
    if (eng::Image* i = img.get()) i->transform()->SetLocalEulerAngles({0.f, 0.f, descending ? 270.f : 90.f});
}

using operatorkit::RotateChildren;

// Empties the grid at once (the rows are destroyed at the end of the frame), so that a list
// closed and built again in one frame does not place icons into the old rows.
void ClearContent(eng::GameObject* content) {
    if (content == nullptr) return;
    // Detaching the row is what lowers childCount and ends the loop; Destroy alone would leave the
    // row counted until the frame is over.
    while (content->childCount() > 0) {
        eng::GameObject* row = content->GetChild(content->childCount() - 1);
        row->SetActive(false);
        row->SetParent(nullptr, false);
        eng::Destroy(row);
    }
}

}  // namespace

// Fills the rank order used by sort key 2 and the starting element order used by key 3. If a
// ranking occurs in several level rows, emplace keeps the first one.
void csOperatorlist::Awake() {
    // Here rather than before the first frame: the opener builds the list right after
    // activating it.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& row : db->m_arrOperatorlevelupinfo)
            if (row && row->RANKING) m_hashRankorders.emplace(*row->RANKING, row->UNIQINDEX);
    m_arrElementorder = {1, 2, 3, 4, 5};
    csUnitlist::Awake();
}

eng::GameObject* csOperatorlist::Content() const {
    return inventory::Child(inventory::Child(m_objOperatorlist.get(), 0), 0);
}

// Walks the object tree, so inactive slots are included and the order is that of the screen. The
// pointers are plain ones: use them before the grid is cleared or an icon is destroyed.
std::vector<csOperatoricon*> csOperatorlist::GridIcons() const {
    std::vector<csOperatoricon*> out;
    const eng::GameObject* content = Content();
    if (content == nullptr) return out;
    for (int r = 0; r < content->childCount(); ++r) {
        const eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount(); ++s) {
            const eng::GameObject* slot = row->GetChild(s);
            for (int k = 0; k < slot->childCount(); ++k)
                if (auto* icon = slot->GetChild(k)->GetComponent<csOperatoricon>()) out.push_back(icon);
        }
    }
    return out;
}

// Counts the beds whose m_iSpare is 1, whether or not someone lies in them. Callers compare it
// with occupied plus newly checked beds.
int32_t csOperatorlist::UnlockedBeds() const {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return 0;
    return static_cast<int32_t>(std::count_if(user->m_hashMyhealtables.begin(),
                                              user->m_hashMyhealtables.end(),
                                              [](const auto& bed) { return bed.second.m_iSpare == 1; }));
}

void csOperatorlist::InitOperatorlist(int32_t mode, bool animate) {
    // Set even when the data needed below is absent; OnShow then just walks whatever icons the
    // grid has.
    m_bInited = true;
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (user == nullptr || db == nullptr) return;
    // Shows operators in beds against unlocked beds: two lying in four unlocked beds ends in "2/
    // 4".
    csIcon::SetText(m_strHealingcount, db->m_Popupcodes.GetText("csOperatorlist1-1") + " " +
                                           std::to_string(user->m_hashMyhealoperators.size()) + "/ " +
                                           std::to_string(UnlockedBeds()));
    m_iListmode = mode;
    if (mode == kManage) csIcon::SetActive(m_objHealingtag, false);
    if (mode == kHealing) csIcon::SetActive(m_objHealingtag, true);

    eng::GameObject* content = Content();
    if (content == nullptr) return;
    // The rows are appended to whatever the content holds, so the grid must have been emptied
    // before a rebuild, as OnClickExit and ProcessHealingSetOperators do.
    for (int32_t i = 0; i < kRows; ++i) {
        const eng::ObjectTemplate* rowTemplate = m_pfUnitlistitem[0].get();
        eng::GameObject* rowObj = rowTemplate != nullptr ? eng::Instantiate(rowTemplate, content) : nullptr;
        if (rowObj == nullptr) break;
        if (auto* row = rowObj->GetComponent<csOctagonlist>()) row->InitOctagonlist(kPerrow);
        rowObj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        rowObj->transform()->SetLocalScale({kRowscale, kRowscale, 1.f});
    }
    m_lstOperatoricons.clear();

    std::unordered_map<int32_t, const ZGS_MYOPERATOR*> owned;
    // Keyed by kind, so two records of one kind yield a single icon, for the record met last. The
    // pointers lead into m_hashMyoperators, which must not change while the icons are built.
    for (const auto& [uniq, record] : user->m_hashMyoperators) owned[record.m_iOperatorindex] = &record;
    int32_t n = 0;
    bool marked = false;
    // Puts an icon at grid position n and counts on. A null icon doesn't advance n, so a failed
    // creation leaves no gap.
    const auto place = [&](csOperatoricon* icon) {
        if (icon == nullptr) return;
        csOctagonlist* row = PlaceIconInGrid(n, icon, content->transform(), 0, kPerrow, kRowscale, true);
        ScaleGridIcon(icon->transform(), row);
        m_lstOperatoricons.emplace_back(icon);
        ++n;
    };
    // Owned kinds are placed in a first pass and the others in a second. The order matters beyond
    // the first display, because the stable sort keeps it between icons with equal keys.
    for (const auto& [kind, row] : db->m_hashOperators) {
        const auto it = row ? owned.find(row->UNIQINDEX) : owned.end();
        if (it == owned.end()) continue;
        csOperatoricon* icon = CreateOperatorIcon(*it->second);
        if (icon == nullptr) continue;
        // Healing selection reads the bed off the icon.
        icon->SetHealtable(BedOf(it->second->m_iUniqindex));
        // The new mark appears once per operator: the first build that meets id 57 finds no
        // "OPERATORINDEX57", shows the mark and stores the key, so later builds leave it out.
        const std::string key = "OPERATORINDEX" + std::to_string(it->second->m_iUniqindex);
        if (!eng::PlayerPrefs::HasKey(key)) {
            if (eng::Image* mark = icon->m_imgIsnewicon.get()) mark->gameObject()->SetActive(true);
            eng::PlayerPrefs::SetInt(key, 1);
            marked = true;
        }
        place(icon);
    }
    for (const auto& [kind, row] : db->m_hashOperators)
        if (row && !owned.contains(row->UNIQINDEX)) place(CreateOperatorTableIcon(row));
    // The lobby is refreshed once after the loops, not for each newly marked icon.
    if (marked)
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetLobbyData();
    csIcon::SetText(m_strOperatorcount,
                    std::to_string(n) + "/" + std::to_string(user->m_hashMyoperators.size()));
    SortOperatorlist(animate);
}

int32_t csOperatorlist::CompareOperatoricons(const csOperatoricon& a, const csOperatoricon& b) const {
    // The range check is needed because InitHealselect stores its sort argument unchecked. A key
    // outside 0 to 3 reads no direction here and falls to the default case, where icons tie and
    // keep their order.
    const bool descending =
        m_iSortkey >= 0 && m_iSortkey < 4 && m_bSortdescending[static_cast<size_t>(m_iSortkey)];
    const auto order = [descending](int64_t x, int64_t y) -> int32_t {
        if (x == y) return 0;
        // For x = 3 and y = 5 this gives -1 ascending (true != false) and 1 descending (true !=
        // true is false).
        return (x < y) != descending ? -1 : 1;
    };
    const ZGS_MYOPERATOR& ra = a.m_Myoperatordata;
    const ZGS_MYOPERATOR& rb = b.m_Myoperatordata;
    switch (m_iSortkey) {
        // Icons of kinds not owned compare by the marker 1000000 here, so they follow smaller kind
        // numbers when ascending and precede them when descending.
        case 0:
            return order(ra.m_iOperatorindex, rb.m_iOperatorindex);
        case 1:
            return order(ra.m_lExp, rb.m_lExp);
        case 2:
        case 3: {
            // Kinds not owned have no rank and no operator row under the marker: they go last.
            if (Owned(a) != Owned(b)) return Owned(a) ? -1 : 1;
            // Two kinds not owned tie, which leaves them in the order they had before the sort.
            if (!Owned(a)) return 0;
            const auto key = [this](const ZGS_MYOPERATOR& r) -> int64_t {
                if (m_iSortkey == 2) {
                    const auto it = m_hashRankorders.find(eng::Utf16ToUtf8(r.m_strRank));
                    // A rank text missing from the level table gets -1 instead of failing the
                    // comparison.
                    return it != m_hashRankorders.end() ? it->second : -1;
                }
                // One past the last position: with five elements the known keys are 0 to 4 and an
                // unknown element gets 5. The map is filled only during a sort by element; at
                // other times it is empty and owned icons tie under key 3.
                const int64_t none = static_cast<int64_t>(m_hashElementals.size());
                const csJsondatas* db = csJsondatas::INSTANCE.get();
                if (db == nullptr) return none;
                const auto row = db->m_hashOperators.find(r.m_iOperatorindex);
                if (row == db->m_hashOperators.end() || !row->second) return none;
                const auto pos = m_hashElementals.find(row->second->ELEMENT);
                return pos != m_hashElementals.end() ? pos->second : none;
            };
            return order(key(ra), key(rb));
        }
        default:
            return 0;
    }
}

// Reorders the existing icons without creating any, so it may be called whenever the grid stands.
// It also marks the button of the present key.
void csOperatorlist::SortOperatorlist(bool animate) {
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        inventory::ShowChild(m_btnSorts[i].get(), "Selected", static_cast<int32_t>(i) == m_iSortkey);
    eng::GameObject* content = Content();
    if (content == nullptr) return;
    // Every slot is hidden first. The animated path then switches them on one by one, the other
    // path all together at the end.
    for (int r = 0; r < content->childCount(); ++r) {
        eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount(); ++s) row->GetChild(s)->SetActive(false);
    }
    // Turns the order list into a lookup from element to position: {3, 4, 5, 1, 2} gives element 3
    // position 0 and element 2 position 4.
    if (m_iSortkey == 3)
        for (size_t i = 0; i < m_arrElementorder.size(); ++i)
            m_hashElementals[m_arrElementorder[i]] = static_cast<int32_t>(i);
    // References that no longer hold an icon must go before the sort, because the comparison
    // dereferences both sides.
    std::erase_if(m_lstOperatoricons, [](const eng::Ref<csOperatoricon>& icon) { return !icon; });
    // Stability is relied on: icons with equal keys keep their previous order, so sorting by
    // experience after rank leaves equal experience in rank order.
    std::stable_sort(m_lstOperatoricons.begin(), m_lstOperatoricons.end(),
                     [this](const eng::Ref<csOperatoricon>& a, const eng::Ref<csOperatoricon>& b) {
                         return CompareOperatoricons(*a, *b) < 0;
                     });
    m_hashElementals.clear();
    for (size_t p = 0; p < m_lstOperatoricons.size(); ++p) {
        // Position 19 goes to row 2, slot 3 (19 = 2 * 8 + 3). Icons beyond the last row stay where
        // they are.
        const int r = static_cast<int>(p / kPerrow);
        if (r >= content->childCount()) break;
        if (auto* row = content->GetChild(r)->GetComponent<csOctagonlist>())
            row->SetOctagonChild(static_cast<int>(p % kPerrow), m_lstOperatoricons[p]->gameObject());
    }
    if (animate) {
        // A reveal still under way is stopped first, so two of them never switch slots on side by
        // side.
        StopCoroutine("CoRevealIcons");
        StartCoroutine(CoRevealIcons(), "CoRevealIcons");
        return;
    }
    for (int r = 0; r < content->childCount(); ++r) {
        eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount(); ++s) row->GetChild(s)->SetActive(true);
    }
}

// Switches on one slot per frame, so 32 slots take 32 frames. The child counts are read again
// after each wait.
eng::Task csOperatorlist::CoRevealIcons() {
    m_bRevealing = true;
    // The destructor clears the flag when the coroutine's frame is destroyed, at its normal end or
    // part way through. Without it a stopped reveal would leave the list deaf to taps and exit.
    // The reference is checked because the list itself may be gone by then.
    struct Clear {
        eng::Ref<csOperatorlist> list;
        ~Clear() {
            if (csOperatorlist* l = list.get()) l->m_bRevealing = false;
        }
    } clear{this};
    eng::GameObject* content = Content();
    for (int r = 0; content != nullptr && r < content->childCount(); ++r) {
        eng::GameObject* row = content->GetChild(r);
        for (int s = 0; s < row->childCount(); ++s) {
            row->GetChild(s)->SetActive(true);
            co_await eng::NextFrame();
        }
    }
}

// Takes keys 0 to 2 only, since the arrow arrays have three entries; the element key has its own
// handler.
void csOperatorlist::OnClickedSort(int32_t key) {
    if (m_bRevealing) return;
    // A tap on the active key flips its direction. A tap on another key just selects it, with the
    // direction it had when last used.
    if (m_iSortkey == key) {
        bool& descending = m_bSortdescending[static_cast<size_t>(key)];
        descending = !descending;
        TurnArrow(m_imgDisableSorticons[static_cast<size_t>(key)], descending);
        TurnArrow(m_imgSelectedSorticons[static_cast<size_t>(key)], descending);
    }
    m_iSortkey = key;
    SortOperatorlist(false);
}

void csOperatorlist::OnClickedSortelemental() {
    if (m_bRevealing) return;
    // Tested before the key is set below, so the first tap selects the element sort and only
    // further taps rotate it: {1, 2, 3, 4, 5} becomes {2, 3, 4, 5, 1}. Both icon strips are turned
    // along with the list to keep showing the same order.
    if (m_iSortkey == 3 && !m_arrElementorder.empty()) {
        std::rotate(m_arrElementorder.begin(), m_arrElementorder.begin() + 1, m_arrElementorder.end());
        RotateChildren(m_tfDisableElementalParent);
        RotateChildren(m_tfSelectedElementalParent);
    }
    m_iSortkey = 3;
    SortOperatorlist(false);
}

void csOperatorlist::OnClickedIcon(eng::Object* iconobj) {
    if (m_bRevealing) return;
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    csOperatoricon* icon = obj != nullptr ? obj->GetComponent<csOperatoricon>() : nullptr;
    if (icon == nullptr) return;
    if (m_iListmode == kHealing) {
        if (icon->m_lpMyhealtable.m_iOperatorindex > 0) return;  // already in a bed
        // Kinds not owned cannot lie in a bed.
        if (!Owned(*icon)) return;
        // SetCheck toggles the mark and returns the new state, so a second call undoes the first.
        const bool checked = icon->SetCheck();
        // This is the number of unlocked beds, occupied ones included, which is why the total
        // below adds the operators already lying in beds to the checked ones.
        const int32_t free = UnlockedBeds();
        int32_t count = 0;
        for (const csOperatoricon* i : GridIcons()) count += i->ISCHECK() ? 1 : 0;
        const csUserManager* user = csUserManager::INSTANCE.get();
        const int32_t total =
            static_cast<int32_t>(user != nullptr ? user->m_hashMyhealoperators.size() : 0) + count;
        // With four beds unlocked and two occupied, two checks make 4 and pass; a third makes 5
        // and is taken back, leaving the label unchanged. Unchecking is never refused.
        if (checked && total > free) {
            icon->SetCheck();
            return;
        }
        csIcon::SetText(m_strHealingcount, "회복시작 " + std::to_string(total) + "/" + std::to_string(free));
        return;
    }
    if (m_iListmode != kManage) return;
    eng::GameObject* parent = gameObject()->transform()->parent() != nullptr
                                  ? gameObject()->transform()->parent()->gameObject()
                                  : nullptr;
    // Reuses the detail screen if it still exists and makes it from the template otherwise, under
    // the same parent as the list.
    csOperatorSetting* screen = ReuseKept(m_Operatorsetting, m_pfOperatorsetting.get(), parent);
    if (screen == nullptr) return;
    screen->m_objHideBack = gameObject();
    screen->gameObject()->SetActive(true);
    // For a kind not owned, m_iUniqindex is the kind number, so the screen is opened by kind
    // rather than with a record.
    if (!Owned(*icon))
        screen->InitOperatorSetting(icon->m_Myoperatordata.m_iUniqindex, false, nullptr);
    else
        screen->InitOperatorSetting(icon->m_Myoperatordata, true, false, nullptr);
}

void csOperatorlist::OnClickedHealstart() {
    std::vector<int32_t> chosen;
    // Takes ids in grid order and stops at 100; checked icons after that are not sent.
    for (const csOperatoricon* icon : GridIcons())
        if (icon->ISCHECK() && chosen.size() < 100) chosen.push_back(icon->m_Myoperatordata.m_iUniqindex);
    if (chosen.empty()) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    StopCoroutine("CoHealingSetOperators");
    StartCoroutine(CoHealingSetOperators(std::move(chosen)), "CoHealingSetOperators");
}

// The ids are taken by value because the coroutine outlives the caller's vector; the sending
// function holds its own copy for the same reason.
eng::Task csOperatorlist::CoHealingSetOperators(std::vector<int32_t> operators) {
    // Only a success changes the screen; a refusal shows nothing, a lost answer the generic text.
    eng::TaskOf<csOutcome<ZGS_HEALING_SET_OPERATORS_SUCC_U>> call =
        csRequestTask::Call<ZGS_HEALING_SET_OPERATORS_SUCC_U>(
            [operators](csNetworkManager& n) {
                return n.SendHealingSetOperators(static_cast<int32_t>(operators.size()), operators);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_HEALING_SET_OPERATORS_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessHealingSetOperators(outcome.value());
}

void csOperatorlist::ProcessHealingSetOperators(const ZGS_HEALING_SET_OPERATORS_SUCC_U&) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->ReloadPartslist();
        hub->RefreshQuest();
    }
    // Clearing the tree and the reference list together keeps them in step. m_bInited stays set,
    // so a show before the next build finds an empty grid and refreshes nothing.
    ClearContent(Content());
    m_lstOperatoricons.clear();
    gameObject()->SetActive(false);
}

void csOperatorlist::FinishHealOperator(int myoperatorindex) {
    const eng::GameObject* content = Content();
    if (content == nullptr) return;
    for (int r = 0; r < content->childCount(); ++r) {
        const eng::GameObject* row = content->GetChild(r);
        // The row is searched to the end or to the first hit before anything is changed, since
        // detaching an icon alters the child counts being looped over. Owned is part of the test
        // because a kind number may equal an operator id: a kind 12 not owned must not pass for
        // operator 12.
        csOperatoricon* match = nullptr;
        for (int s = 0; s < row->childCount() && match == nullptr; ++s) {
            const eng::GameObject* slot = row->GetChild(s);
            for (int k = 0; k < slot->childCount() && match == nullptr; ++k)
                if (auto* icon = slot->GetChild(k)->GetComponent<csOperatoricon>();
                    icon != nullptr && icon->m_Myoperatordata.m_iUniqindex == myoperatorindex && Owned(*icon))
                    match = icon;
        }
        if (match == nullptr) continue;
        if (m_iListmode == kHealing) {
            // The icon leaves the list with its object, so later sorts and scans never meet it.
            std::erase_if(m_lstOperatoricons,
                          [match](const eng::Ref<csOperatoricon>& i) { return i.get() == match; });
            eng::GameObject* obj = match->gameObject();
            // Detached at once, as the destroyed object would otherwise still be found in its slot
            // until the frame ends.
            obj->SetParent(nullptr, false);
            eng::Destroy(obj);
        } else {
            // Outside healing selection the operator stays listed and only its bed is emptied.
            match->SetHealtable(ZGS_MYHEALSLOT{});
        }
    }
}

// Passes a changed record to the matching owned icon and looks its bed up again, then informs the
// detail screen if that is visible at the moment.
void csOperatorlist::ReloadOperatorlist(const ZGS_MYOPERATOR& record) {
    for (csOperatoricon* icon : GridIcons())
        if (icon->m_Myoperatordata.m_iUniqindex == record.m_iUniqindex && Owned(*icon)) {
            icon->RefreshOperator(record);
            icon->SetHealtable(BedOf(record.m_iUniqindex));
        }
    if (csOperatorSetting* screen = m_Operatorsetting.get();
        screen && screen->gameObject()->activeInHierarchy())
        screen->OperatorRankup(record);
}

void csOperatorlist::OnShow() {
    if (m_bInited) {
        csUserManager* user = csUserManager::INSTANCE.get();
        csLobbyHub* hub = csLobbyHub::CURRENT;
        // Points at the hub's own list of added operators, so the erase below really consumes
        // entries there.
        std::vector<ZGS_MYOPERATOR>* added = hub != nullptr ? hub->Addoperators() : nullptr;
        for (csOperatoricon* icon : GridIcons()) {
            if (!Owned(*icon)) {
                if (added == nullptr) continue;
                // Here the id field holds the kind, so it is compared with the record's
                // m_iOperatorindex, not with its m_iUniqindex.
                const int32_t kind = icon->m_Myoperatordata.m_iUniqindex;
                const auto it = std::find_if(added->begin(), added->end(), [kind](const ZGS_MYOPERATOR& o) {
                    return o.m_iOperatorindex == kind;
                });
                if (it == added->end()) continue;
                icon->RefreshOperator(*it);
                // Removed once applied, so the next show doesn't apply it again.
                added->erase(it);
            } else if (user != nullptr) {
                const auto it = user->m_hashMyoperators.find(icon->m_Myoperatordata.m_iUniqindex);
                // An owned icon whose record has left the user state keeps what it shows.
                if (it == user->m_hashMyoperators.end()) continue;
                // Copied, so the values used for the refresh and the bed lookup don't depend on
                // the map entry staying in place.
                const ZGS_MYOPERATOR record = it->second;
                icon->RefreshOperator(record);
                icon->SetHealtable(BedOf(record.m_iUniqindex));
            }
        }
    }
    // The lobby's advert or notice popup holds the tutorial back.
    const csLobbyHub* lobby = csLobbyHub::CURRENT;
    if (csNavigator::CURRENT != nullptr && (lobby == nullptr || !lobby->IsAdverpopupShown())) {
        const csUserManager* user = csUserManager::INSTANCE.get();
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        // Read under the user's own key. The default 10000 lies outside the range tested next, so
        // a user without a stored step gets no tutorial here.
        const int32_t step = eng::PlayerPrefs::GetInt(
            std::to_string(user != nullptr ? user->m_iUserindex : 0) + "_TUTORIALINDEX", 10000);
        if (step >= 140000 && step < 150000 && db != nullptr && !db->IsTutorialMissionResult(step)) {
            StopCoroutine("CoStartTutorial");
            StartCoroutine(CoStartTutorial(step), "CoStartTutorial");
        }
    }
    csUnitlist::OnShow();
}

eng::Task csOperatorlist::CoStartTutorial(int32_t step) {
    // After the wait the navigator is fetched anew, because it may have gone in the meantime.
    co_await eng::NextFrame();
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = nav->LobbyRoot();
    nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, false);
}

void csOperatorlist::OnClickExit() {
    if (m_bRevealing) return;
    // Reset so that OnShow leaves the emptied grid alone until InitOperatorlist builds it again.
    m_bInited = false;
    ClearContent(Content());
    m_lstOperatoricons.clear();
    gameObject()->SetActive(false);
    // Only the manage mode brings window 2 of the lobby back; leaving the healing selection just
    // closes the list.
    if (m_iListmode == kManage)
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ReshowWindow(2);
}
