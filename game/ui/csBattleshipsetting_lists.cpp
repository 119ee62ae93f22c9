// The fleet team screen's unit lists: tab switch, sorting and the redraws of single units.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csBattleshipsetting_shared.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeampowerinfo.h"
#include "game/ui/csTeamsetting.h"

namespace {

using namespace csTeamsettingRules;

using tables::RowOf;

// Operators and spaceships lie directly in their container; the parts and striker tabs use rows of
// cells. The choice decides how SortUnitlist empties a list and how CoSortUnitlist fills it again.
bool IsGridTab(int32_t tab) { return tab != 0 && tab != 1; }

// Buttons 0-2 on every tab; element on operators and strikers, shape on parts, star on strikers.
bool SortbuttonShown(int32_t tab, int32_t key) {
    switch (key) {
        case 3:
            return tab == 0 || tab == 3;
        case 4:
            return tab == 2;
        case 5:
            return tab == 3;
        default:
            return true;
    }
}

// The arrow is the holder's second child: 270 degrees descending, 90 ascending.
void TurnSortarrow(eng::GameObject* holder, bool descending) {
    if (holder == nullptr || holder->childCount() < 2) return;
    holder->GetChild(1)->transform()->SetLocalEulerAngles({0.f, 0.f, descending ? 270.f : 90.f});
}

// The order strip under "Content" (three levels down) moves its first icon to the end.
void RotateSortstrip(eng::GameObject* holder) {
    eng::GameObject* strip = holder != nullptr ? holder->FindChild("Content") : nullptr;
    // Steps down by first children and ends with null as soon as a level is empty, in which case
    // nothing moves. Otherwise the order turns by one, A B C to B C A; with a single icon there is
    // nothing to turn.
    for (int depth = 0; depth < 3 && strip != nullptr; ++depth)
        strip = strip->childCount() > 0 ? strip->GetChild(0) : nullptr;
    if (strip != nullptr && strip->childCount() > 1) strip->GetChild(0)->transform()->SetAsLastSibling();
}

// A placeholder is the grey icon of an operator the player doesn't own. Its m_iOperatorindex holds
// the marker value, and m_iUniqindex holds the operator number instead of an owned record. Callers
// have to check this before comparing m_iUniqindex, as operator number 11 could otherwise be taken
// for owned record 11.
bool IsPlaceholder(const csOperatoricon& icon) {
    return icon.m_Myoperatordata.m_iOperatorindex == kPlaceholderOperator;
}

// Icons of a list in list order: the container's direct children, or the cells of its rows
// (first cell before the second).
template <class T, class F>
void ForEachIcon(eng::Transform* container, F&& f) {
    // The callback returns true to stop the walk and false to go on, so a search ends at its first
    // hit and a pass over the whole list returns false throughout. The list must not be rearranged
    // from inside the callback, since the loops run on live child indexes.
    if (container == nullptr) return;
    for (int i = 0; i < container->childCount(); ++i) {
        eng::Transform* child = container->GetChild(i);
        // A child that carries the icon component is an icon of a flat list; any other child is
        // taken as a row and searched cell by cell. An empty cell just adds no icon.
        if (T* icon = child->gameObject()->GetComponent<T>()) {
            if (f(*icon)) return;
            continue;
        }
        for (int c = 0; c < child->childCount(); ++c) {
            eng::Transform* cell = child->GetChild(c);
            for (int k = 0; k < cell->childCount(); ++k)
                if (T* icon = cell->GetChild(k)->gameObject()->GetComponent<T>())
                    if (f(*icon)) return;
        }
    }
}

}  // namespace

void csBattleshipsetting::Awake() {
    // The map from rank name to that row's UNIQINDEX is what the sort values get for ordering
    // ranks. Rows without a rank are passed over, and without the tables this adds nothing.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
        for (const auto& row : db->m_arrOperatorlevelupinfo)
            if (row && row->RANKING) m_hashRankorder[*row->RANKING] = row->UNIQINDEX;
    }
    for (auto& icons : m_lstUniticons) icons.clear();
    if (eng::GameObject* strikers = m_objUnitlists[3].get()) {
        if (eng::Transform* cover = strikers->transform()->Find("comingsoon"))
            cover->gameObject()->SetActive(true);
    }
}

eng::Transform* csBattleshipsetting::ListContainer(int32_t tab) const {
    if (tab < 0 || tab >= 4) return nullptr;
    const eng::GameObject* list = m_objUnitlists[static_cast<size_t>(tab)].get();
    // The layout is fixed: list object, first child as the view, first child of that as the
    // container. A level that is missing, or a tab outside 0 to 3, gives null, which the icon walk
    // treats as an empty list.
    if (list == nullptr || list->transform()->childCount() == 0) return nullptr;
    eng::Transform* view = list->transform()->GetChild(0);
    return view->childCount() > 0 ? view->GetChild(0) : nullptr;
}

void csBattleshipsetting::OnClickedUnitlisttab(int32_t tab) {
    eng::Color grey;
    eng::ParseHtmlString("#B2B2B2", grey);
    // Runs over all four tabs so the previous one is switched off in the same pass. A tab number
    // outside 0 to 3 hides every list, and ShowSortbuttons then leaves the buttons alone.
    for (int32_t i = 0; i < 4; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (eng::Text* caption = m_strUnitlist[k].get())
            caption->SetColor(i == tab ? eng::Color{0.f, 0.f, 0.f, 1.f} : grey);
        if (eng::GameObject* back = m_objUnitlistback[k].get()) back->SetActive(i == tab);
        if (eng::GameObject* list = m_objUnitlists[k].get()) list->SetActive(i == tab);
    }
    m_iSelectedunitlist = tab;
    ShowSortbuttons(tab);
}

void csBattleshipsetting::ShowSortbuttons(int32_t tab) {
    if (tab < 0 || tab >= 4) return;  // another tab keeps the buttons as they are
    const size_t t = static_cast<size_t>(tab);
    // Each tab remembers its own key and, per key, its own direction, so coming back to a tab
    // shows the key that was last used there.
    const int32_t current = m_Sort.types[t];
    for (int32_t i = 0; i < 6; ++i) {
        eng::GameObject* button = m_btnSorts[static_cast<size_t>(i)].get();
        if (button == nullptr) continue;
        button->SetActive(SortbuttonShown(tab, i));
        if (!button->activeSelf()) continue;
        eng::GameObject* selected = button->FindChild("Selected");
        if (selected != nullptr) selected->SetActive(i == current);
        if (i > 2) continue;
        if (i == current)
            TurnSortarrow(selected, m_Sort.descending[t][static_cast<size_t>(i)]);
        else
            TurnSortarrow(button, m_Sort.descending[t][static_cast<size_t>(current)]);
    }
}

void csBattleshipsetting::SortUnitlist(int32_t tab) {
    eng::Transform* container = ListContainer(tab);
    if (container == nullptr) return;
    // Both branches keep the icons alive and take them out of the container. In a grid tab they
    // must leave the cells first, because destroying the rows would destroy the icons still inside
    // them.
    if (IsGridTab(tab)) {
        // the icons leave their cells, the rows go
        for (const eng::Ref<csIcon>& icon : m_lstUniticons[static_cast<size_t>(tab)])
            if (csIcon* i = icon.get()) i->transform()->SetParent(nullptr, false);
        // out of the container first: a pass before the destroy runs must not refill them
        DestroyChildren(container->gameObject());
    } else {
        while (container->childCount() > 0) container->GetChild(0)->SetParent(nullptr, false);
    }
    // Makes PressSort ignore touches until the coroutine is done. Until it has run in the next
    // frame the icons have no parent, so walks over the container, such as SetTeammark's, find
    // none of them.
    m_bSorting = true;
    StartCoroutine(CoSortUnitlist(tab), "CoSortUnitlist");
}

eng::Task csBattleshipsetting::CoSortUnitlist(int32_t tab) {
    // The icon list is read only after this wait, so an icon destroyed in between is dropped below
    // and not sorted. From here on there is no further wait, and the list is ordered and placed in
    // one go.
    co_await eng::NextFrame();
    const size_t t = static_cast<size_t>(tab);
    for (int32_t i = 0; i < 6; ++i)
        if (eng::GameObject* button = m_btnSorts[static_cast<size_t>(i)].get();
            button && button->activeSelf())
            if (eng::GameObject* selected = button->FindChild("Selected"))
                selected->SetActive(i == m_Sort.types[t]);
    std::vector<eng::Ref<csIcon>>& icons = m_lstUniticons[t];
    // drop icons destroyed meanwhile
    std::erase_if(icons, [](const eng::Ref<csIcon>& i) { return i.get() == nullptr; });
    const int32_t key = m_Sort.types[t];
    const bool descending = m_Sort.descending[t][static_cast<size_t>(key)];
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Sort values are worked out once per icon and kept beside it, so the comparison doesn't
    // repeat the casts and table lookups. Each live icon adds exactly one pair, which makes keyed
    // as long as icons.
    std::vector<std::pair<csSortvalues, eng::Ref<csIcon>>> keyed;
    keyed.reserve(icons.size());
    for (const eng::Ref<csIcon>& ref : icons) {
        csIcon* icon = ref.get();
        csSortvalues v;
        if (auto* op = dynamic_cast<csOperatoricon*>(icon)) {
            // a placeholder's element comes from the row it keeps
            v = OperatorSortvalues(op->m_Myoperatordata, op->m_lpOperatordata.get(), m_hashRankorder,
                                   m_Sort.elementorder);
        } else if (auto* ship = dynamic_cast<csSpaceshipicon*>(icon)) {
            v = SpaceshipSortvalues(ship->m_Myspaceshipdata, m_hashRankorder);
        } else if (auto* part = dynamic_cast<csPartsicon*>(icon)) {
            const auto row =
                db != nullptr ? RowOf(db->m_hashPartses, part->m_Mypartsdata.m_iPartindex) : nullptr;
            v = PartsSortvalues(part->m_Mypartsdata, row.get(), m_Sort.shapeorder);
        } else if (auto* striker = dynamic_cast<csStrikericon*>(icon)) {
            const auto row =
                db != nullptr ? RowOf(db->m_hashStrikers, striker->m_Mystrikerdata.m_iStrikerindex) : nullptr;
            v = StrikerSortvalues(striker->m_Mystrikerdata, row.get(), m_hashRankorder, m_Sort.elementorder);
        }
        keyed.emplace_back(v, ref);
    }
    // std::sort needs a strict order, so SortBefore must answer false for two equal entries, also
    // when descending. The sort isn't stable either: entries that SortBefore can't tell apart may
    // come out in any order.
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return SortBefore(tab, key, descending, a.first, b.first);
    });
    eng::Transform* container = ListContainer(tab);
    for (size_t n = 0; n < keyed.size(); ++n) {
        icons[n] = keyed[n].second;
        csIcon* icon = icons[n].get();
        if (container == nullptr) continue;
        if (!IsGridTab(tab)) {
            // Appending one after the other makes the sibling order the list order. The scale is
            // set again after the change of parent, and replaces whatever size the icon was
            // created with.
            icon->transform()->SetParent(container, false);
            icon->transform()->SetAsLastSibling();
            icon->transform()->SetLocalScale({3.4f, 3.4f, 3.4f});
        } else if (csOctagonlist* row =
                       PlaceIconInGrid(static_cast<int>(n), icon, container, 0, 2, 1.f, true)) {
            ScaleGridIcon(icon->transform(), row);
        }
    }
    m_bSorting = false;
    // OnShow takes its refresh path only once this is set; before a first sort has finished it
    // leaves the lists alone.
    m_bInitialized = true;
}

void csBattleshipsetting::PressSort(int32_t key) {
    if (m_bSorting) return;
    const int32_t tab = m_iSelectedunitlist;
    // Has to be read before Press updates m_Sort: afterwards the tab's key would match on a first
    // press too.
    const bool again = tab >= 0 && tab < 4 && m_Sort.types[static_cast<size_t>(tab)] == key;
    m_Sort.Press(tab, key);
    if (again) {
        eng::GameObject* button = m_btnSorts[static_cast<size_t>(key)].get();
        eng::GameObject* selected = button != nullptr ? button->FindChild("Selected") : nullptr;
        // A second press on element or shape turns the order strip, on the button and on its
        // "Selected" child alike so both show the same order. Other keys turn the arrow to the
        // direction read after Press. A first press changes neither; the sort moves the marker.
        if (key == 3 || key == 4) {
            RotateSortstrip(button);
            RotateSortstrip(selected);
        } else {
            TurnSortarrow(selected, m_Sort.descending[static_cast<size_t>(tab)][static_cast<size_t>(key)]);
        }
    }
    SortUnitlist(tab);
}

void csBattleshipsetting::OnClickedPowerinfo() {
    PauseTeampreview();
    eng::GameObject* obj = PlaceUnder(m_pfTeampowerinfo.get(), gameObject());
    if (obj == nullptr) return;
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::GameObject* canvas = SceneCanvas())
            if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    obj->SetActive(true);
    csUserManager* um = csUserManager::INSTANCE.get();
    // Any team other than index 0 is passed as a striker team, so index 1 gives true here.
    if (auto* popup = obj->GetComponent<csTeampowerinfo>(); popup != nullptr && um != nullptr)
        popup->InitTeampowerinfo(this, um->m_iMyteamindex != 0, um->MYTEAM());
}

void csBattleshipsetting::RefreshSpaceship(const ZGS_MYSPACESHIP& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto row = db != nullptr ? RowOf(db->m_hashSpaceships, record.m_iSpaceshipindex) : nullptr;
    // Matched by the ship's number, as the list build makes one icon for each kind. A ship just
    // bought is therefore found under its purchase form, which stands for no owned record, and
    // becomes the owned form.
    ForEachIcon<csSpaceshipicon>(ListContainer(1), [&](csSpaceshipicon& icon) {
        if (icon.m_Myspaceshipdata.m_iSpaceshipindex != record.m_iSpaceshipindex) return false;
        icon.InitIcon(gameObject(), record, row, true, 0, std::u16string(), true);
        return true;
    });
    csTeamsetting* panel = m_Teamsetting.get();
    csSpaceshipicon* ship = panel != nullptr ? panel->m_Battleshipicon.get() : nullptr;
    if (ship == nullptr || !ship->gameObject()->activeSelf() ||
        ship->m_Myspaceshipdata.m_iSpaceshipindex != record.m_iSpaceshipindex)
        return;
    // Skin index and rank are copied out before InitIcon rewrites the icon, so the panel's ship
    // keeps its skin. The list icon above is drawn with none.
    const int32_t skin = ship->m_iSpaceshipcharindex;
    const std::u16string skinrank = ship->m_strSpaceshipskinrank;
    ship->InitIcon(panel->gameObject(), record, row, false, skin, skinrank, false);
}

void csBattleshipsetting::RefreshOperator(const ZGS_MYOPERATOR& record) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr) return;
    // The argument serves as a key; what is drawn is the current record of the user state. If the
    // operator isn't owned, no icon changes.
    const auto owned = um->m_hashMyoperators.find(record.m_iUniqindex);
    if (owned == um->m_hashMyoperators.end()) return;
    const ZGS_MYOPERATOR fresh = owned->second;
    const auto row = db != nullptr ? RowOf(db->m_hashOperators, fresh.m_iOperatorindex) : nullptr;
    // Owned icons by their own number: two operators of one kind must not swap records.
    ForEachIcon<csOperatoricon>(ListContainer(0), [&](csOperatoricon& icon) {
        // An owned icon matches on m_iUniqindex. A grey icon keeps an operator number there, so it
        // is compared with the record's m_iOperatorindex: with record 11 of operator 3, a grey
        // icon holding 3 matches and is redrawn as owned operator 11.
        const bool match = IsPlaceholder(icon) ? icon.m_Myoperatordata.m_iUniqindex == record.m_iOperatorindex
                                               : icon.m_Myoperatordata.m_iUniqindex == record.m_iUniqindex;
        if (match) icon.InitIcon(gameObject(), fresh, row, false, true);
        return match;
    });
    if (csTeamsetting* panel = m_Teamsetting.get()) {
        // Hidden slots are skipped, because the icon object of an emptied slot stays in the panel
        // and is merely inactive.
        for (const eng::Ref<csOperatoricon>& slot : panel->m_Operatoricons) {
            csOperatoricon* icon = slot.get();
            if (icon == nullptr || !icon->gameObject()->activeSelf() ||
                icon->m_Myoperatordata.m_iUniqindex != record.m_iUniqindex)
                continue;
            icon->InitIcon(panel->gameObject(), fresh, row, false, false);
            break;
        }
    }
}

void csBattleshipsetting::FinishHealOperator(int32_t myindex) {
    ForEachIcon<csOperatoricon>(ListContainer(0), [&](csOperatoricon& icon) {
        // Placeholders are passed over since their m_iUniqindex is an operator number and could
        // equal the owned index by chance. For the match, an empty heal slot record takes the
        // healing display off.
        if (IsPlaceholder(icon) || icon.m_Myoperatordata.m_iUniqindex != myindex) return false;
        icon.SetHealtable(ZGS_MYHEALSLOT{});
        return true;
    });
}

void csBattleshipsetting::OnUseOperatoritemSucc(const ZGS_MYOPERATOR& record) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    ForEachIcon<csOperatoricon>(ListContainer(0), [&](csOperatoricon& icon) {
        if (IsPlaceholder(icon) || icon.m_Myoperatordata.m_iUniqindex != record.m_iUniqindex) return false;
        icon.SetMentalInfo(record);
        // Stays an empty record when the operator is in no healing slot, so the same call either
        // shows the slot or clears it.
        ZGS_MYHEALSLOT bed;
        if (um != nullptr) {
            const auto it = um->m_hashMyhealoperators.find(record.m_iUniqindex);
            if (it != um->m_hashMyhealoperators.end()) bed = it->second;
        }
        icon.SetHealtable(bed);
        return true;
    });
}

void csBattleshipsetting::OnUseStrikeritemSucc(const ZGS_MYSTRIKER& record) {
    ForEachIcon<csStrikericon>(ListContainer(3), [&](csStrikericon& icon) {
        if (icon.m_Mystrikerdata.m_iUniqindex != record.m_iUniqindex) return false;
        icon.SetMentalInfo(record);
        return true;
    });
}

void csBattleshipsetting::ChangeLockParts(const ZGS_MYPART& record) {
    ForEachIcon<csPartsicon>(ListContainer(2), [&](csPartsicon& icon) {
        if (icon.m_Mypartsdata.m_iUniqindex != record.m_iUniqindex) return false;
        // Redraws the icon in place from the given record; the order of the list is left as it is
        // until the next sort.
        icon.InitIcon(gameObject(), record);
        return true;
    });
}

void csBattleshipsetting::RefreshPartsmark() {
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->RefreshPartsmark();
    ForEachIcon<csPartsicon>(ListContainer(2), [](csPartsicon& icon) {
        icon.TeamCheck(-1);
        return false;
    });
}

namespace {

// TeamCheck(mark) and the team's mark shown for mark >= 0.
template <class T>
void Mark(T& icon, int32_t mark, int32_t team) {
    // A mark of -1 is how marks are cleared, and TeamCheck does that by itself. With mark 2 and
    // team 0, TeamCheck(2) runs and then m_objTeamsets[0] is shown; with mark -1 the team number
    // has no effect.
    icon.TeamCheck(mark);
    if (mark >= 0 && team >= 0 && team < 4)
        if (eng::GameObject* m = icon.m_objTeamsets[static_cast<size_t>(team)].get()) m->SetActive(true);
}

}  // namespace

bool csBattleshipsetting::SetTeammark(int32_t kind, int32_t myindex, int32_t mark, int32_t team) {
    bool found = false;
    // Shared by the three kinds that have team marks; own is the icon's index, and true tells the
    // walk to stop. Operator placeholders are filtered out before it, as their index is an
    // operator number.
    auto apply = [&](auto& icon, int32_t own) {
        if (own != myindex) return false;
        Mark(icon, mark, team);
        found = true;
        return true;
    };
    switch (kind) {
        case 0:
            ForEachIcon<csOperatoricon>(ListContainer(0), [&](csOperatoricon& i) {
                return !IsPlaceholder(i) && apply(i, i.m_Myoperatordata.m_iUniqindex);
            });
            break;
        case 1:
            ForEachIcon<csSpaceshipicon>(ListContainer(1), [&](csSpaceshipicon& i) {
                return apply(i, i.m_Myspaceshipdata.m_iUniqindex);
            });
            break;
        case 2:
            ForEachIcon<csPartsicon>(ListContainer(2),
                                     [&](csPartsicon& i) { return apply(i, i.m_Mypartsdata.m_iUniqindex); });
            break;
        case 3:
            ForEachIcon<csStrikericon>(ListContainer(3), [&](csStrikericon& i) {
                if (i.m_Mystrikerdata.m_iUniqindex != myindex) return false;
                i.TeamCheck(mark);
                found = true;
                return true;
            });
            break;
        default:
            break;
    }
    // False means no icon with that index hangs in the container: an unknown kind, a unit without
    // an icon, or a list waiting for its sort.
    return found;
}

void csBattleshipsetting::RedoTeammarks() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Works from the stored teams alone and sets icons whether or not a team holds the unit, so
    // marks left by earlier edits are replaced and not added to. The callbacks return false in
    // order to reach the whole list.
    const auto& teams = um->m_Myteams;
    ForEachIcon<csOperatoricon>(ListContainer(0), [&](csOperatoricon& i) {
        if (IsPlaceholder(i)) return false;
        const csTeammark m = CurrentMark(teams, csUnitKind::Operator, i.m_Myoperatordata.m_iUniqindex);
        Mark(i, m.check, m.team);
        return false;
    });
    ForEachIcon<csSpaceshipicon>(ListContainer(1), [&](csSpaceshipicon& i) {
        const csTeammark m = CurrentMark(teams, csUnitKind::Spaceship, i.m_Myspaceshipdata.m_iUniqindex);
        Mark(i, m.check, m.team);
        return false;
    });
    ForEachIcon<csPartsicon>(ListContainer(2), [&](csPartsicon& i) {
        const csTeammark m = CurrentMark(teams, csUnitKind::Parts, i.m_Mypartsdata.m_iUniqindex);
        Mark(i, m.check, m.team);
        return false;
    });
    ForEachIcon<csStrikericon>(ListContainer(3), [](csStrikericon& i) {
        i.TeamCheck(-1);  // the fleet teams hold no striker
        return false;
    });
}

namespace {

void ReleaseOther(csBattleshipsetting& screen, csUnitKind kind, int32_t myindex) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // The selected team is left out of the search, and the result is the index of the team that
    // gave the unit up, or negative if none held it. In that case the screen stays as it is,
    // without a tab change.
    const int32_t k = ReleaseFromOtherTeams(um->m_Myteams, um->m_iMyteamindex, kind, myindex);
    if (k < 0) return;
    // The kind's value doubles as tab number and as the kind SetTeammark expects. The two
    // numberings have to stay in step: operators 0, spaceships 1, parts 2.
    const int32_t tab = static_cast<int32_t>(kind);
    screen.SetTeammark(tab, myindex, -1, k);
    screen.OnClickedUnitlisttab(tab);
    screen.HideBlackback();
}

}  // namespace

void csBattleshipsetting::ReleaseOperator2(int32_t myindex) {
    ReleaseOther(*this, csUnitKind::Operator, myindex);
}
void csBattleshipsetting::ReleaseSpaceship2(int32_t myindex) {
    ReleaseOther(*this, csUnitKind::Spaceship, myindex);
}
void csBattleshipsetting::ReleaseParts2(int32_t myindex) { ReleaseOther(*this, csUnitKind::Parts, myindex); }

void csBattleshipsetting::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!m_bInitialized || um == nullptr) {
        csUnitlist::OnShow();
        return;
    }
    // Operators: owned icons from the user state; an icon whose operator is gone is dropped; a
    // grey icon of an operator recruited meanwhile becomes it.
    std::vector<ZGS_MYOPERATOR>* recruited =
        csLobbyHub::CURRENT ? csLobbyHub::CURRENT->Addoperators() : nullptr;
    auto& operators = m_lstUniticons[0];
    for (size_t n = 0; n < operators.size();) {
        auto* icon = dynamic_cast<csOperatoricon*>(operators[n].get());
        if (icon != nullptr && IsPlaceholder(*icon) && recruited != nullptr) {
            const int32_t number = icon->m_Myoperatordata.m_iUniqindex;
            const auto it =
                std::find_if(recruited->begin(), recruited->end(),
                             [number](const ZGS_MYOPERATOR& r) { return r.m_iOperatorindex == number; });
            if (it != recruited->end()) {
                icon->RefreshOperator(*it);
                // The recruit is taken off the hub's own list, as recruited points into it. A
                // later show doesn't use the same recruit again.
                recruited->erase(it);
            }
            ++n;
            continue;
        }
        if (icon == nullptr || IsPlaceholder(*icon)) {
            ++n;
            continue;
        }
        const auto owned = um->m_hashMyoperators.find(icon->m_Myoperatordata.m_iUniqindex);
        if (owned == um->m_hashMyoperators.end()) {
            eng::Destroy(icon->gameObject());
            // After erasing, n already points at the next icon, so it must not be advanced; that
            // is why the loop header has no step.
            operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(n));
            continue;
        }
        const ZGS_MYOPERATOR fresh = owned->second;
        icon->InitIcon(gameObject(), fresh,
                       db != nullptr ? RowOf(db->m_hashOperators, fresh.m_iOperatorindex) : nullptr, false,
                       true);
        // Healing display and team mark are set again after InitIcon, both from the user state,
        // with an empty heal slot for an operator who isn't healing.
        const auto bed = um->m_hashMyhealoperators.find(fresh.m_iUniqindex);
        icon->SetHealtable(bed != um->m_hashMyhealoperators.end() ? bed->second : ZGS_MYHEALSLOT{});
        const csTeammark m = CurrentMark(um->m_Myteams, csUnitKind::Operator, fresh.m_iUniqindex);
        Mark(*icon, m.check, m.team);
        ++n;
    }
    // Spaceships: owned form from the current record (no skin), else the purchase form; marks stay.
    if (db != nullptr) {
        // Keyed by ship number for the lookup by icon. The pointers go into m_hashMyspaceships,
        // which must not change while the map is in use; should two ships share a number, the one
        // visited last counts.
        std::unordered_map<int32_t, const ZGS_MYSPACESHIP*> owned;
        for (const auto& [myindex, ship] : um->m_hashMyspaceships) owned[ship.m_iSpaceshipindex] = &ship;
        for (const eng::Ref<csIcon>& ref : m_lstUniticons[1]) {
            auto* icon = dynamic_cast<csSpaceshipicon*>(ref.get());
            if (icon == nullptr) continue;
            const int32_t number = icon->m_Myspaceshipdata.m_iSpaceshipindex;
            const auto row = RowOf(db->m_hashSpaceships, number);
            if (row == nullptr) continue;
            if (const auto it = owned.find(number); it != owned.end())
                icon->InitIcon(gameObject(), *it->second, row, false, 0, std::u16string(), true);
            else
                icon->InitIcon(gameObject(), row, true);
        }
    }
    // Parts: the same count redraws each icon (a part gone drops its icon); another count rebuilds.
    auto& parts = m_lstUniticons[2];
    if (um->m_arrMyparts.size() == parts.size()) {
        std::unordered_map<int32_t, const ZGS_MYPART*> byIndex;
        for (const ZGS_MYPART& p : um->m_arrMyparts) byIndex[p.m_iUniqindex] = &p;
        bool dropped = false;
        for (size_t n = 0; n < parts.size();) {
            auto* icon = dynamic_cast<csPartsicon*>(parts[n].get());
            // A destroyed icon is treated like one whose part is gone, through the end iterator,
            // and both are erased.
            const auto it = icon != nullptr ? byIndex.find(icon->m_Mypartsdata.m_iUniqindex) : byIndex.end();
            if (it == byIndex.end()) {
                if (icon != nullptr) eng::Destroy(icon->gameObject());
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(n));
                dropped = true;
                continue;
            }
            icon->InitIcon(gameObject(), *it->second);
            ++n;
        }
        // A dropped part leaves a hole in the rows, so the grid is laid out anew; with nothing
        // dropped the order stays.
        if (dropped) SortUnitlist(2);
    } else {
        for (const eng::Ref<csIcon>& icon : parts)
            if (csIcon* i = icon.get()) eng::Destroy(i->gameObject());
        // The old icons are no longer listed from here, so SortUnitlist leaves them in their rows
        // and they go together. The new ones have no place in the container until that sort.
        parts.clear();
        for (const ZGS_MYPART& p : um->m_arrMyparts) {
            csPartsicon* icon = CreatePartsIcon(p);
            if (icon == nullptr) continue;
            const csTeammark m = CurrentMark(um->m_Myteams, csUnitKind::Parts, p.m_iUniqindex);
            if (m.team >= 0) Mark(*icon, m.check, m.team);
            parts.push_back(icon);
        }
        SortUnitlist(2);
    }
    ReshowStrikerlist();
    ReshowTeam();
    csUnitlist::OnShow();
}

void csBattleshipsetting::ReshowStrikerlist() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    auto& strikers = m_lstUniticons[3];
    std::erase_if(strikers, [](const eng::Ref<csIcon>& i) { return i.get() == nullptr; });
    // With equal counts each icon takes its current record and keeps its place. Otherwise the list
    // is emptied, and no icons are made here: with two strikers owned and none listed, the result
    // is an empty grid.
    if (um->m_hashMystrikers.size() == strikers.size()) {
        for (const eng::Ref<csIcon>& ref : strikers)
            if (auto* icon = dynamic_cast<csStrikericon*>(ref.get()))
                if (const auto it = um->m_hashMystrikers.find(icon->m_Mystrikerdata.m_iUniqindex);
                    it != um->m_hashMystrikers.end())
                    icon->InitIcon(gameObject(), it->second);
        return;
    }
    for (const eng::Ref<csIcon>& ref : strikers)
        if (csIcon* icon = ref.get()) eng::Destroy(icon->gameObject());
    strikers.clear();
    SortUnitlist(3);
}

void csBattleshipsetting::ReshowTeam() {
    if (const csUserManager* um = csUserManager::INSTANCE.get()) RefreshTeamsetting(um->m_iMyteamindex);
    RestartTeampreview();
}

void csBattleshipsetting::ReloadPartslist() {
    // Runs the same build for all four lists, not for the parts alone. The second argument skips
    // the preview start and ends on the parts tab; the first hands the stored flag back unchanged.
    StartCoroutine(CoLoadUnitlists(m_bIsstartmissioninfo, true), "CoLoadUnitlists");
}

eng::Task csBattleshipsetting::CoLoadUnitlists(bool isstartmissioninfo, bool isreloadparts) {
    csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr) co_return;
    if (!isreloadparts) {
        if (csPreview* preview = PreviewsFleetteam() ? TeamPreview() : nullptr) preview->StartPreview(-1.f);
        co_await eng::NextFrame();
    }
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->gameObject()->SetActive(true);
    ReloadTotalinfo();
    co_await eng::NextFrame();

    // Counting down keeps the remaining indexes valid whether a destroyed child leaves at once or
    // later. The references are cleared further down, before any new icon is added.
    for (int32_t tab = 0; tab < 4; ++tab)
        if (eng::Transform* c = ListContainer(tab))
            for (int i = c->childCount() - 1; i >= 0; --i) eng::Destroy(c->GetChild(i)->gameObject());
    m_bIsstartmissioninfo = isstartmissioninfo;
    SnapshotMyteams();
    for (auto& icons : m_lstUniticons) icons.clear();
    // Reset comes before the tab is opened, because ShowSortbuttons draws the buttons from m_Sort.
    m_Sort.Reset();
    OnClickedUnitlisttab(isreloadparts ? 2 : 0);

    // operators: the owned ones, then a grey icon for every operator number not owned
    float started = eng::Time::realtimeSinceStartup;
    std::unordered_map<int32_t, bool> ownedNumbers;
    bool anyNew = false;
    for (const auto& [myindex, rec] : um->m_hashMyoperators) {
        // Noted before the icon is made, so an owned operator whose icon fails gets no grey icon
        // either. Three owned operators of number 3 leave one entry.
        ownedNumbers[rec.m_iOperatorindex] = true;
        csOperatoricon* icon = CreateOperatorIcon(rec);
        if (icon == nullptr) continue;
        icon->transform()->SetLocalScale({3.2f, 3.2f, 3.2f});
        if (const auto mark = BuildMark(um->m_Myteams, csUnitKind::Operator, myindex))
            Mark(*icon, mark->check, mark->team);
        // One key per owned record, such as OPERATORINDEX11, remembers in PlayerPrefs that the
        // operator has been shown. Its new mark thus appears in one build and not in later ones
        // while the key exists. Where MarksNewOperators is false no key is written, so the mark is
        // still to come.
        const std::string seen = "OPERATORINDEX" + std::to_string(myindex);
        // the mark is the build's alone: an icon as made may show it
        const bool isnew = MarksNewOperators() && !eng::PlayerPrefs::HasKey(seen);
        if (eng::Image* img = icon->m_imgIsnewicon.get()) img->gameObject()->SetActive(isnew);
        if (isnew) {
            eng::PlayerPrefs::SetInt(seen, 1);
            anyNew = true;
        }
        m_lstUniticons[0].push_back(icon);
    }
    if (db != nullptr) {
        for (const auto& [number, row] : db->m_hashOperators) {
            // Grey icons are added for numbers missing from ownedNumbers; they get no team mark,
            // as a team holds owned records.
            if (row == nullptr || ownedNumbers.count(row->UNIQINDEX) != 0) continue;
            if (csOperatoricon* icon = CreateOperatorTableIcon(row)) m_lstUniticons[0].push_back(icon);
        }
    }
    if (anyNew)
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetLobbyData();
    SortUnitlist(0);
    co_await eng::NextFrame();

    // spaceships: every kind numbered below 100, owned or for sale
    eng::Debug::Log("OT_OPERATOR LOADTIME: {}", eng::Time::realtimeSinceStartup - started);
    started = eng::Time::realtimeSinceStartup;
    if (db != nullptr) {
        std::unordered_map<int32_t, const ZGS_MYSPACESHIP*> owned;
        for (const auto& [myindex, ship] : um->m_hashMyspaceships) owned[ship.m_iSpaceshipindex] = &ship;
        for (const auto& [number, row] : db->m_hashSpaceships) {
            if (row == nullptr || row->UNIQINDEX > 99) continue;
            const auto it = owned.find(row->UNIQINDEX);
            csSpaceshipicon* icon =
                it != owned.end() ? CreateSpaceshipIcon(*it->second) : CreateSpaceshipTableIcon(row);
            if (icon == nullptr) continue;
            // A ship for sale has no owned record, so only owned ships are looked up in the teams.
            if (it != owned.end())
                if (const auto mark =
                        BuildMark(um->m_Myteams, csUnitKind::Spaceship, it->second->m_iUniqindex))
                    Mark(*icon, mark->check, mark->team);
            m_lstUniticons[1].push_back(icon);
        }
    }
    SortUnitlist(1);
    co_await eng::NextFrame();

    started = eng::Time::realtimeSinceStartup;
    for (const ZGS_MYPART& part : um->m_arrMyparts) {
        csPartsicon* icon = CreatePartsIcon(part);
        if (icon == nullptr) continue;
        if (const auto mark = BuildMark(um->m_Myteams, csUnitKind::Parts, part.m_iUniqindex))
            Mark(*icon, mark->check, mark->team);
        m_lstUniticons[2].push_back(icon);
    }
    SortUnitlist(2);
    co_await eng::NextFrame();
    eng::Debug::Log("OT_PARTS LOADTIME: {}", eng::Time::realtimeSinceStartup - started);
    started = eng::Time::realtimeSinceStartup;
    // Even with no icons the call removes rows that are left, and its coroutine passes through
    // with an empty list.
    SortUnitlist(3);  // this screen lists no striker
    co_await eng::NextFrame();
    eng::Debug::Log("OT_STRIKER LOADTIME: {}", eng::Time::realtimeSinceStartup - started);
}
