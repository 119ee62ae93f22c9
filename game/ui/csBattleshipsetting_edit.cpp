// The fleet team screen's editing: a list unit chosen, its slots lifted, placed, swapped or
// released, with the list marks kept in step with the three teams.

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csBattleshipsetting_shared.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsViewBase.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"

namespace {

using namespace csTeamsettingRules;

using battleshipsetting::Shown;

// Goes through TeamPreview(), and does nothing when that gives no preview. This no-argument
// restart passes no team data, unlike RestartTeampreview, which rebuilds the loadout from the
// panel first.
void RestartPreview(csBattleshipsetting& screen) {
    if (csPreview* preview = screen.TeamPreview()) preview->RestartPreview();
}

using tables::RowOf;

// Index of the team being edited. Without a user manager it falls back to 0, the first team, so
// callers need no null check of their own.
int32_t Selected() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->m_iMyteamindex : 0;
}

// The slots of the operator walk that are open now (thresholds read at each walk).
std::array<bool, 4> OpenSlots() {
    // With no user, no tables or no services row, just the first slot counts as open, so the
    // operator walks still have one slot to work on.
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr || db == nullptr || !db->m_Services) return {true, false, false, false};
    return OpenOperatorSlots(um->NORMALLASTMISSION(), *db->m_Services);
}

// TeamCheck(mark) and, for mark >= 0, the team's mark shown on a list icon.
void MarkIcon(csIcon* icon, int32_t mark, int32_t team) {
    // Works on the given icon directly, with no search by id. A negative mark stops after
    // TeamCheck and switches no team object on. Teams outside 0 to 3 stop there too, since the
    // team indexes m_objTeamsets: team 2 lights m_objTeamsets[2]. A striker icon matches none of
    // the casts and gets TeamCheck alone.
    if (icon == nullptr) return;
    icon->TeamCheck(mark);
    if (mark < 0 || team < 0 || team > 3) return;
    const size_t t = static_cast<size_t>(team);
    eng::GameObject* shown = nullptr;
    if (auto* op = dynamic_cast<csOperatoricon*>(icon)) shown = op->m_objTeamsets[t].get();
    if (auto* ship = dynamic_cast<csSpaceshipicon*>(icon)) shown = ship->m_objTeamsets[t].get();
    if (auto* part = dynamic_cast<csPartsicon*>(icon)) shown = part->m_objTeamsets[t].get();
    if (shown != nullptr) shown->SetActive(true);
}

// Touch handlers receive a plain engine object, which may be the icon component itself or the game
// object carrying it; both lead to the same icon. A null object fails both casts and gives null.
csIcon* IconOn(eng::Object* obj) {
    if (auto* icon = dynamic_cast<csIcon*>(obj)) return icon;
    auto* go = dynamic_cast<eng::GameObject*>(obj);
    return go != nullptr ? go->GetComponent<csIcon>() : nullptr;
}

// The skin rank and index live on the panel's ship icon, and RestartTeampreview reads them from
// there. They must be cleared when the ship changes or leaves, or the next preview would carry the
// former ship's skin.
void ClearSkin(csTeamsetting* panel) {
    if (panel == nullptr) return;
    if (csSpaceshipicon* ship = panel->m_Battleshipicon.get()) {
        ship->m_strSpaceshipskinrank.clear();
        ship->m_iSpaceshipcharindex = 0;
    }
}

// The reference is nulled as well as the object destroyed, so a second call finds nothing to
// destroy and FixedUpdate no longer sees a detail screen in the way.
void DestroyPanel(eng::Ref<eng::GameObject>& ref) {
    if (eng::GameObject* obj = ref.get()) eng::Destroy(obj);
    ref = nullptr;
}

}  // namespace

// The kind numbers are 0 operator, 1 spaceship, 2 part and 3 striker. They double as indexes into
// m_objUnitlists, m_lstUniticons and m_pfItemicon and as the tab number for OnClickedUnitlisttab,
// so they must stay in step with those. A null or unknown icon gives -1 and id 0.
int32_t csBattleshipsetting::IconKind(const csIcon* icon, int32_t* myindex) {
    int32_t m = 0;
    int32_t kind = -1;
    if (auto* ship = dynamic_cast<const csSpaceshipicon*>(icon)) {
        kind = 1, m = ship->m_Myspaceshipdata.m_iUniqindex;
    } else if (auto* op = dynamic_cast<const csOperatoricon*>(icon)) {
        kind = 0, m = op->m_Myoperatordata.m_iUniqindex;
    } else if (auto* part = dynamic_cast<const csPartsicon*>(icon)) {
        kind = 2, m = part->m_Mypartsdata.m_iUniqindex;
    } else if (auto* striker = dynamic_cast<const csStrikericon*>(icon)) {
        kind = 3, m = striker->m_Mystrikerdata.m_iUniqindex;
    }
    if (myindex != nullptr) *myindex = m;
    return kind;
}

// Turns the icon into a kind and a unit id, then marks by those. The unit is therefore whatever
// record the icon holds at the moment of the call: callers that refill or zero an icon must clear
// its mark first. An icon of no known kind is passed on as kind 0 with id 0.
bool csBattleshipsetting::SetTeammark(csIcon* icon, int32_t mark, int32_t team) {
    int32_t m = 0;
    const int32_t kind = IconKind(icon, &m);
    return SetTeammark(kind < 0 ? 0 : kind, kind < 0 ? 0 : m, mark, team);
}

// Compares by pointer, not by unit id, so a list icon showing the same operator as a slot still
// gives -1. The null check matters: a null icon would otherwise equal the first slot that has no
// icon.
int32_t csBattleshipsetting::OperatorSlotOf(const csIcon* icon) const {
    const csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr || icon == nullptr) return -1;
    for (size_t j = 0; j < 4; ++j)
        if (panel->m_Operatoricons[j].get() == icon) return static_cast<int32_t>(j);
    return -1;
}

// Same pointer search as OperatorSlotOf, over the four parts slots. The result also serves as the
// part's mark in PlaceIntoBlankslot.
int32_t csBattleshipsetting::PartsSlotOf(const csIcon* icon) const {
    const csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr || icon == nullptr) return -1;
    for (size_t j = 0; j < 4; ++j)
        if (panel->m_Partsicons[j].get() == icon) return static_cast<int32_t>(j);
    return -1;
}

// Drops any half-finished pick before the lists load again. A leftover chosen or picked icon would
// make OnClickedIcon ignore every touch on the list.
void csBattleshipsetting::InitBattleshipsetting(int32_t mode, int32_t /*arg*/) {
    m_objChosenicon = nullptr;
    m_objPickedicon = nullptr;
    m_bFromteam = false;
    StartCoroutine(CoLoadUnitlists(mode != 0, false), "CoLoadUnitlists");
    Opened(mode);
}

void csBattleshipsetting::OnClickedIcon(eng::GameObject* obj) {
    // One pick at a time: until the current one is placed, released or cancelled, further touches
    // on list icons are ignored.
    if (m_objPickedicon || m_objChosenicon) return;
    csIcon* icon = obj != nullptr ? obj->GetComponent<csIcon>() : nullptr;
    if (icon == nullptr) return;
    PauseTeampreview();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    const csTeamsetting* panel = m_Teamsetting.get();
    if (hub != nullptr) {
        if (auto* part = dynamic_cast<csPartsicon*>(icon)) {
            // The parts screen is told which ship the part would go on. Without a ship icon on the
            // panel it gets index 0 and an empty rank.
            const csSpaceshipicon* ship = panel != nullptr ? panel->m_Battleshipicon.get() : nullptr;
            const int32_t shipindex = ship != nullptr ? ship->m_Myspaceshipdata.m_iSpaceshipindex : 0;
            const std::string rank = ship != nullptr ? csIcon::Rank(ship->m_Myspaceshipdata.m_strRank) : "";
            if (csPartsViewBase* view =
                    hub->ShowPartsView(gameObject(), part->m_Mypartsdata, true, this, shipindex, rank))
                m_objPartsinfopanel = view->gameObject();
        } else if (auto* ship = dynamic_cast<csSpaceshipicon*>(icon)) {
            // A copy, so that raising the level to 1 for a ship with no id of its own (below 1)
            // leaves the icon's record untouched.
            ZGS_MYSPACESHIP record = ship->m_Myspaceshipdata;
            if (record.m_iUniqindex < 1) record.m_iLevel = 1;
            m_objSpaceshipinfopanel = hub->ShowBattleshipinfo(gameObject(), record, true, this);
        } else if (auto* op = dynamic_cast<csOperatoricon*>(icon)) {
            eng::GameObject* screen = hub->ShowOperatorSetting(gameObject());
            const ZGS_MYOPERATOR& record = op->m_Myoperatordata;
            // The placeholder operator also opens the screen, but with its id as the third
            // argument instead of 0. Its screen is not kept in m_objOperatorinfopanel, so
            // HideBlackback does not destroy it and FixedUpdate does not wait for it.
            const bool owned = record.m_iOperatorindex != kPlaceholderOperator;
            if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && screen != nullptr)
                nav->InitOperatorSetting(screen, record, owned ? 0 : record.m_iUniqindex, this);
            if (owned) m_objOperatorinfopanel = screen;
        }
    }
    // Set last, once the detail screen is up. From here the chosen icon is what the next touch on
    // a slot places, and it blocks another pick from the list.
    m_tfPickedparent = icon->transform()->parent();
    m_objChosenicon = icon;
}

// Moves the slot that holds the icon, not the icon alone, onto the dark backdrop and lights its
// glow. HideBlackback undoes this, using the places recorded here. Without a backdrop nothing is
// lifted.
void csBattleshipsetting::LiftSlot(csIcon* slotIcon) {
    eng::GameObject* backdrop = m_objBlackback.get();
    if (slotIcon == nullptr || backdrop == nullptr) return;
    eng::Transform* slot = slotIcon->transform()->parent();
    if (slot == nullptr) return;
    // A slot already on the backdrop keeps its first recorded place; recording it again would
    // store its index among the backdrop's children.
    if (slot->parent() != backdrop->transform()) {
        // Its place among the panel's children as they were before any lift of this pick.
        int place = slot->GetSiblingIndex();
        // Each earlier lift shifted the later siblings down by one, so the current index is
        // corrected upwards, lowest place first. Example: places 2 and 3 are lifted and the slot
        // once at 4 now reads 2; 2 <= 2 makes it 3, then 3 <= 3 makes it 4. Taken in the order 3,
        // 2 the result would stop at 3.
        std::sort(m_arrLiftedplaces.begin(), m_arrLiftedplaces.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& lifted : m_arrLiftedplaces) place += lifted.second <= place ? 1 : 0;
        m_arrLiftedplaces.emplace_back(slot, place);
    }
    slot->SetParent(backdrop->transform(), true);
    if (eng::Transform* glow = slot->Find("glow")) glow->gameObject()->SetActive(true);
}

namespace {

// Last step of every equip-button answer: back to the team view, else the preview goes on.
void AfterTeamSelect(csBattleshipsetting& screen) {
    // OnClickedChangeView is a toggle, so it is called just when the totals view is up; called
    // otherwise it would open that view. The toggle restarts the preview itself.
    const eng::GameObject* view = screen.m_objTotalstatusview.get();
    if (view != nullptr && view->activeSelf())
        screen.OnClickedChangeView();
    else
        RestartPreview(screen);
}

// The unit comes from the list here, so m_bFromteam is cleared: the next slot touch then places
// the chosen unit instead of swapping two slots.
void ShowBackdrop(csBattleshipsetting& screen) {
    if (eng::GameObject* backdrop = screen.m_objBlackback.get()) backdrop->SetActive(true);
    screen.m_bFromteam = false;
}

}  // namespace

// Answer to the equip button for an operator. If it is already placed it is released; otherwise
// the open slots are lifted, and the placing itself waits for a touch on one of them.
void csBattleshipsetting::OperatorTeamSelect(bool placed, int32_t myindex) {
    csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr) return;
    const std::array<bool, 4> open = OpenSlots();
    if (placed) {
        // The pick may come from the list, so the slot holding this operator is looked up by id.
        // ReleaseOperator works on m_objPickedicon and returns at once without one; when no open
        // slot matches, the id goes to ReleaseOperator2 instead.
        if (!m_objPickedicon) {
            for (size_t j = 0; j < 4; ++j) {
                if (!open[j]) continue;
                csOperatoricon* icon = panel->m_Operatoricons[j].get();
                if (icon != nullptr && icon->m_Myoperatordata.m_iUniqindex == myindex) {
                    m_objPickedicon = icon;
                    break;
                }
            }
        }
        if (m_objPickedicon)
            ReleaseOperator(myindex);
        else
            ReleaseOperator2(myindex);
        m_objChosenicon = nullptr;
    } else {
        // An operator in a bed joins no team: every battle of that team would be refused. Its
        // healing popup says so and offers to end the healing.
        const csUserManager* user = csUserManager::INSTANCE.get();
        if (user != nullptr && user->m_hashMyhealoperators.contains(myindex)) {
            // Read before the cancel, which clears m_objChosenicon. The cancel also restores the
            // view or the preview, so this path returns without AfterTeamSelect; running both
            // would toggle or restart twice.
            csOperatoricon* chosen = dynamic_cast<csOperatoricon*>(m_objChosenicon.get());
            CancelOperatorTeamselect();
            if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && chosen != nullptr)
                nav->ShowHealingpopup(chosen);
            return;
        }
        for (size_t j = 0; j < 4; ++j)
            if (open[j]) LiftSlot(panel->m_Operatoricons[j].get());
        ShowBackdrop(*this);
    }
    AfterTeamSelect(*this);
}

// Same two paths as for operators, but there is one ship slot, so one comparison replaces the
// search and one slot is lifted.
void csBattleshipsetting::SpaceshipTeamSelect(bool placed, int32_t myindex) {
    csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr) return;
    csSpaceshipicon* ship = panel->m_Battleshipicon.get();
    if (placed) {
        if (!m_objPickedicon && ship != nullptr && ship->m_Myspaceshipdata.m_iUniqindex == myindex)
            m_objPickedicon = ship;
        if (m_objPickedicon)
            ReleaseSpaceship(myindex);
        else
            ReleaseSpaceship2(myindex);
        m_objChosenicon = nullptr;
    } else {
        LiftSlot(ship);
        ShowBackdrop(*this);
    }
    AfterTeamSelect(*this);
}

// Like the operator answer, but which slots lift depends on the ship as well as on the part. The
// unit id finds a placed part, while partsindex finds its table row.
void csBattleshipsetting::PartsTeamSelect(bool placed, int32_t myindex, int32_t partsindex) {
    csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr) return;
    if (placed) {
        if (!m_objPickedicon) {
            for (const eng::Ref<csPartsicon>& ref : panel->m_Partsicons) {
                csPartsicon* icon = ref.get();
                if (icon != nullptr && icon->m_Mypartsdata.m_iUniqindex == myindex) {
                    m_objPickedicon = icon;
                    break;
                }
            }
        }
        if (m_objPickedicon)
            ReleaseParts(myindex);
        else
            ReleaseParts2(myindex);
        m_objChosenicon = nullptr;
    } else {
        const csSpaceshipicon* ship = panel->m_Battleshipicon.get();
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        // Without a ship shown on the panel no slot lifts, and the backdrop then makes
        // OnClickedBlankicon refuse empty slots that stayed below it. With fits of true, false,
        // false, true, slots 0 and 3 are lifted.
        if (Shown(ship) && db != nullptr) {
            const auto part = RowOf(db->m_hashPartses, partsindex);
            const auto row = RowOf(db->m_hashSpaceships, ship->m_Myspaceshipdata.m_iSpaceshipindex);
            const std::array<bool, 4> fits =
                EligiblePartsSlots(part.get(), row.get(), csIcon::Rank(ship->m_Myspaceshipdata.m_strRank));
            for (size_t j = 0; j < 4; ++j)
                if (fits[j]) LiftSlot(panel->m_Partsicons[j].get());
        }
        ShowBackdrop(*this);
    }
    AfterTeamSelect(*this);
}

// Releases the icon in m_objPickedicon; the id argument is not read, so the caller must have set
// the pick. The mark is cleared while the icon still holds its record, and the local q is kept
// because HideBlackback resets m_objPickedicon.
void csBattleshipsetting::ReleaseOperator(int32_t /*myindex*/) {
    csIcon* q = m_objPickedicon.get();
    if (q == nullptr) return;
    const int32_t t = Selected();
    SetTeammark(q, -1, t);
    q->gameObject()->SetActive(false);
    OnClickedUnitlisttab(0);
    HideBlackback();
    RefreshTeamsetting(t);
}

void csBattleshipsetting::ReleaseSpaceship(int32_t /*myindex*/) {
    csIcon* q = m_objPickedicon.get();
    if (q == nullptr) return;
    const int32_t t = Selected();
    SetTeammark(q, -1, t);
    q->gameObject()->SetActive(false);
    OnClickedUnitlisttab(1);
    // The parts marks are refreshed along with the ship, since which slots a part fits is worked
    // out from the ship's table row and rank.
    RefreshPartsmark();
    csTeamsetting* panel = m_Teamsetting.get();
    if (panel != nullptr && panel->m_Battleshipicon.get() == q) {
        // The skin must go before HideBlackback below, which restarts the preview from what the
        // panel's ship icon holds.
        ClearSkin(panel);
        PauseTeampreview();
    } else {
        RestartTeampreview();
    }
    HideBlackback();
    RefreshTeamsetting(t);
}

void csBattleshipsetting::ReleaseParts(int32_t /*myindex*/) {
    auto* q = dynamic_cast<csPartsicon*>(m_objPickedicon.get());
    if (q == nullptr) return;
    const int32_t t = Selected();
    // The result tells whether the list had an icon for this part. If not, one is built from q's
    // record, which is why the two ids are zeroed further down and not here.
    const bool listed = SetTeammark(q, -1, t);
    q->gameObject()->SetActive(false);
    if (!listed) {
        // the part had no list icon: it gets one after the list's last row
        eng::Transform* container = m_objUnitlists[2] && m_objUnitlists[2]->transform()->childCount() > 0 &&
                                            m_objUnitlists[2]->transform()->GetChild(0)->childCount() > 0
                                        ? m_objUnitlists[2]->transform()->GetChild(0)->GetChild(0)
                                        : nullptr;
        if (csPartsicon* icon = CreatePartsIcon(q->m_Mypartsdata)) {
            // The new icon joins the parts list even when the list object has no row container
            // yet; it is then just not placed in a row.
            m_lstUniticons[2].push_back(icon);
            if (container != nullptr)
                if (csOctagonlist* row =
                        PlaceIconInGrid(container->childCount(), icon, container, 0, 2, 1.f, true))
                    ScaleGridIcon(icon->transform(), row);
        }
    }
    // Empties the slot's record after the list icon has been made from it. Zeroed earlier, the new
    // list icon would carry a part with id 0.
    q->m_Mypartsdata.m_iUniqindex = 0;
    q->m_Mypartsdata.m_iPartindex = 0;
    OnClickedUnitlisttab(2);
    HideBlackback();
    RefreshTeamsetting(t);
}

// Same order as the other releases, on tab 3: mark cleared first, icon hidden, then list, backdrop
// and team refreshed. It needs m_objPickedicon set beforehand and does nothing without it.
void csBattleshipsetting::ReleaseStriker(int32_t /*mystrikerindex*/) {
    csIcon* q = m_objPickedicon.get();
    if (q == nullptr) return;
    const int32_t t = Selected();
    SetTeammark(q, -1, t);
    q->gameObject()->SetActive(false);
    OnClickedUnitlisttab(3);
    HideBlackback();
    RefreshTeamsetting(t);
}

// Two stages in one handler. With nothing chosen, the touch picks the icon: a panel slot opens its
// detail screen, another icon brings up the backdrop. With a unit chosen, the touch completes the
// edit by a swap or a replacement, then closes the backdrop and refreshes the team.
void csBattleshipsetting::OnClickedTeamicon(eng::Object* obj) {
    csIcon* icon = IconOn(obj);
    csTeamsetting* panel = m_Teamsetting.get();
    if (icon == nullptr || panel == nullptr) return;
    const int32_t t = Selected();
    csIcon* c = m_objChosenicon.get();
    if (c == nullptr) {
        csLobbyHub* hub = csLobbyHub::CURRENT;
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(icon);
            ship != nullptr && ship == panel->m_Battleshipicon.get()) {
            if (hub != nullptr) hub->ShowBattleshipinfo(gameObject(), ship->m_Myspaceshipdata, true, this);
        } else if (OperatorSlotOf(icon) >= 0) {
            // The static cast holds because OperatorSlotOf found this very pointer among the
            // panel's operator icons; the parts branch below relies on PartsSlotOf in the same
            // way.
            auto* op = static_cast<csOperatoricon*>(icon);
            eng::GameObject* screen = hub != nullptr ? hub->ShowOperatorSetting(gameObject()) : nullptr;
            if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && screen != nullptr)
                nav->InitOperatorSetting(screen, op->m_Myoperatordata, 0, this);
        } else if (PartsSlotOf(icon) >= 0) {
            auto* part = static_cast<csPartsicon*>(icon);
            const csSpaceshipicon* ship = panel->m_Battleshipicon.get();
            if (hub != nullptr)
                hub->ShowPartsView(gameObject(), part->m_Mypartsdata, true, this,
                                   ship != nullptr ? ship->m_Myspaceshipdata.m_iSpaceshipindex : 0,
                                   ship != nullptr ? csIcon::Rank(ship->m_Myspaceshipdata.m_strRank) : "");
        } else {
            if (eng::GameObject* backdrop = m_objBlackback.get()) backdrop->SetActive(true);
            // The parent is remembered so that the swap can put the picked icon back under it
            // before contents are exchanged.
            m_tfPickedparent = icon->transform()->parent();
            m_bFromteam = true;
            PauseTeampreview();
        }
        m_objPickedicon = icon;
        return;
    }
    int32_t k = 0;
    if (const int32_t i = OperatorSlotOf(icon); i >= 0) {
        // An operator's mark depends on its slot, so it is worked out from the touched slot and
        // kept in k for the unit that comes in.
        k = OperatorMarkKind(static_cast<size_t>(i));
        SetTeammark(icon, k, t);
    }
    csIcon* q = m_objPickedicon.get();
    if (m_bFromteam && q != nullptr) {
        // swap the two slots' contents through a scratch copy
        q->transform()->SetParent(m_tfPickedparent.get(), false);
        // the scratch icon comes from the kind's list template (panel slots may be built by hand)
        const int32_t kind = IconKind(icon);
        const eng::ObjectTemplate* tmpl = kind >= 0 ? m_pfItemicon[static_cast<size_t>(kind)].get() : nullptr;
        if (eng::GameObject* copy = tmpl != nullptr ? eng::Instantiate(tmpl, nullptr)
                                                    : eng::Instantiate(icon->gameObject(), nullptr)) {
            csIcon* temp = copy->GetComponent<csIcon>();
            if (temp != nullptr) {
                // Three copies, because the first overwrite would lose a record. With A in icon
                // and B in q: temp takes A, icon takes B, q takes A. The icons stay in their
                // slots; just their contents change hands. The scratch object is destroyed
                // afterwards.
                temp->CopyIcon(icon);
                icon->CopyIcon(q);
                q->CopyIcon(temp);
            }
            eng::Destroy(copy);
        }
        if (const int32_t j = OperatorSlotOf(q); j >= 0)
            SetTeammark(q, OperatorMarkKind(static_cast<size_t>(j)), t);
    } else {
        // Must come before InitIcon: the mark is found through the record in the slot icon, so
        // after the refill it would be the incoming unit that lost its mark instead of the
        // outgoing one.
        SetTeammark(icon, -1, t);
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        if (auto* op = dynamic_cast<csOperatoricon*>(icon);
            op != nullptr && dynamic_cast<csOperatoricon*>(c)) {
            const auto* from = static_cast<csOperatoricon*>(c);
            op->InitIcon(panel->gameObject(), from->m_Myoperatordata, from->m_lpOperatordata, false, false);
        } else if (auto* ship = dynamic_cast<csSpaceshipicon*>(icon);
                   ship != nullptr && dynamic_cast<csSpaceshipicon*>(c)) {
            const ZGS_MYSPACESHIP record = static_cast<csSpaceshipicon*>(c)->m_Myspaceshipdata;
            ship->InitIcon(panel->gameObject(), record,
                           db != nullptr ? RowOf(db->m_hashSpaceships, record.m_iSpaceshipindex) : nullptr,
                           false, 0, u"", false);
        } else if (auto* part = dynamic_cast<csPartsicon*>(icon);
                   part != nullptr && dynamic_cast<csPartsicon*>(c)) {
            part->InitIcon(panel->gameObject(), static_cast<csPartsicon*>(c)->m_Mypartsdata);
        }
        SetTeammark(c, k, t);
    }
    // A new ship changes what the parts fit and makes the old skin void. Both are settled before
    // HideBlackback restarts the preview from the panel.
    if (dynamic_cast<csSpaceshipicon*>(c) != nullptr) {
        RefreshPartsmark();
        ClearSkin(panel);
    }
    m_objChosenicon = nullptr;
    HideBlackback();
    RefreshTeamsetting(t);
}

// An empty slot acts just when a unit has been chosen. While the backdrop is hidden the lift check
// is skipped; while it is up, the slot must be one that LiftSlot moved onto it.
void csBattleshipsetting::OnClickedBlankicon(eng::Object* obj) {
    csIcon* blank = IconOn(obj);
    if (blank == nullptr) return;
    // a slot's empty face lies beneath its icon: while the slot is filled, a touch is the icon's
    eng::GameObject* childobj = blank->m_objChildicon.get();
    if (childobj != nullptr && childobj->activeSelf()) {
        OnClickedTeamicon(childobj);
        return;
    }
    if (!m_objChosenicon) return;
    // a slot left under the shown backdrop cannot take the chosen unit
    const eng::GameObject* backdrop = m_objBlackback.get();
    const eng::Transform* slot =
        (childobj != nullptr ? childobj : blank->gameObject())->transform()->parent();
    if (backdrop != nullptr && backdrop->activeSelf() &&
        (slot == nullptr || slot->parent() != backdrop->transform()))
        return;
    PlaceIntoBlankslot(blank);
}

// Fills an empty slot, either by moving a unit from another slot or by placing the chosen list
// unit. Nothing is swapped back, as the target held no unit.
void csBattleshipsetting::PlaceIntoBlankslot(csIcon* blank) {
    csTeamsetting* panel = m_Teamsetting.get();
    if (blank == nullptr || panel == nullptr) return;
    // the empty slot's own icon; a slot without one is its own hidden icon
    eng::GameObject* childobj = blank->m_objChildicon.get();
    csIcon* child = childobj != nullptr ? childobj->GetComponent<csIcon>() : blank;
    if (child == nullptr) return;
    const int32_t t = Selected();
    child->gameObject()->SetActive(true);
    child->m_objParent = panel->gameObject();
    csIcon* q = m_objPickedicon.get();
    csIcon* c = m_objChosenicon.get();
    if (m_bFromteam && q != nullptr) {
        // A move: the record is copied over, and q is hidden after its mark has been set for the
        // new slot. q still holds its own record then, so SetTeammark finds the right unit.
        child->CopyIcon(q);
        if (const int32_t i = OperatorSlotOf(child); i >= 0)
            SetTeammark(q, OperatorMarkKind(static_cast<size_t>(i)), t);
        q->gameObject()->SetActive(false);
        if (dynamic_cast<csSpaceshipicon*>(q) != nullptr) RefreshPartsmark();
    } else if (c != nullptr) {
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        if (auto* from = dynamic_cast<csSpaceshipicon*>(c)) {
            if (auto* ship = dynamic_cast<csSpaceshipicon*>(child)) {
                const ZGS_MYSPACESHIP record = from->m_Myspaceshipdata;
                ship->InitIcon(
                    panel->gameObject(), record,
                    db != nullptr ? RowOf(db->m_hashSpaceships, record.m_iSpaceshipindex) : nullptr, false, 0,
                    u"", false);
                // c is the chosen icon itself, so MarkIcon sets the mark on it directly instead of
                // looking it up by id.
                MarkIcon(c, 0, t);
                RefreshPartsmark();
            }
        } else if (auto* fromop = dynamic_cast<csOperatoricon*>(c)) {
            if (auto* op = dynamic_cast<csOperatoricon*>(child)) {
                op->InitIcon(panel->gameObject(), fromop->m_Myoperatordata, fromop->m_lpOperatordata, false,
                             false);
                if (const int32_t i = OperatorSlotOf(child); i >= 0)
                    MarkIcon(c, OperatorMarkKind(static_cast<size_t>(i)), t);
            }
        } else if (auto* frompart = dynamic_cast<csPartsicon*>(c)) {
            if (auto* part = dynamic_cast<csPartsicon*>(child)) {
                part->InitIcon(panel->gameObject(), frompart->m_Mypartsdata);
                // A part's mark is its slot number: dropped into the third slot, o is 2.
                if (const int32_t o = PartsSlotOf(child); o >= 0) MarkIcon(c, o, t);
            }
        }
        // a chosen striker has no slot on this panel: nothing is placed
    }
    m_objChosenicon = nullptr;
    HideBlackback();
    RefreshTeamsetting(t);
}

// Ends a pick: closes the detail screens, returns lifted slots to the panel, restarts the preview
// and clears m_objPickedicon. m_objChosenicon is left for the callers to clear. Code that still
// needs the picked icon afterwards must hold it in a local.
void csBattleshipsetting::HideBlackback() {
    DestroyPanel(m_objOperatorinfopanel);
    DestroyPanel(m_objSpaceshipinfopanel);
    DestroyPanel(m_objPartsinfopanel);
    eng::GameObject* backdrop = m_objBlackback.get();
    const csTeamsetting* panel = m_Teamsetting.get();
    if (backdrop != nullptr) {
        eng::Transform* bt = backdrop->transform();
        const int count = bt->childCount();
        int pos = 0;
        // pos advances just past children that stay. With frame, slot A, slot B: frame has no
        // glow, so pos becomes 1; A leaves and B slides to 1, where the next pass finds it.
        // Counting up on each pass would skip B.
        for (int n = 0; n < count && pos < bt->childCount(); ++n) {
            eng::Transform* child = bt->GetChild(pos);
            eng::Transform* glow = child->Find("glow");
            if (glow == nullptr || panel == nullptr) {
                ++pos;
                continue;
            }
            glow->gameObject()->SetActive(false);
            child->SetParent(panel->transform(), true);
        }
    }
    // Back in their places, the first place first: each goes where it stood among the others.
    std::sort(m_arrLiftedplaces.begin(), m_arrLiftedplaces.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    // Ascending order matters: with the lower places already settled, putting a slot back does not
    // shift them. Slots lifted from 2 and 3 go back to 2, then 3. A slot that is gone or sits
    // under another parent is passed over.
    for (const auto& [slot, place] : m_arrLiftedplaces)
        if (eng::Transform* t = slot.get();
            t != nullptr && panel != nullptr && t->parent() == panel->transform())
            t->SetSiblingIndex(place);
    m_arrLiftedplaces.clear();
    RestartTeampreview();
    if (backdrop != nullptr) backdrop->SetActive(false);
    m_objPickedicon = nullptr;
}

// Drops the operator pick without touching slots or marks, then leaves the screen as
// AfterTeamSelect does. HideBlackback is not called, so this fits the moment before any slot has
// been lifted.
void csBattleshipsetting::CancelOperatorTeamselect() {
    m_objChosenicon = nullptr;
    m_objPickedicon = nullptr;
    const eng::GameObject* view = m_objTotalstatusview.get();
    if (view != nullptr && view->activeSelf())
        OnClickedChangeView();
    else
        RestartPreview(*this);
}

// The team select step runs for any number; the rest needs a team from 0 to 2. Team 0 stops after
// the totals, while teams 1 and 2 also hand their first striker id to the panel.
void csBattleshipsetting::RefreshTeamsetting(int32_t team) {
    OnClickedTeamselectStart(team);
    const csUserManager* um = csUserManager::INSTANCE.get();
    csTeamsetting* panel = m_Teamsetting.get();
    if (um == nullptr || team < 0 || team > 2) return;
    ShowTotalstatus(um->m_Myteams[static_cast<size_t>(team)], team > 0);
    if (panel == nullptr || team == 0) return;
    panel->RefreshTeamsetting(um->m_Myteams[static_cast<size_t>(team)].m_iStrikerids[0]);
}

void csBattleshipsetting::PauseTeampreview() {
    if (csPreview* preview = m_HeroManager.get()) preview->PausePreview();
}

void csBattleshipsetting::RestartTeampreview() {
    csPreview* preview = TeamPreview();
    const csTeamsetting* panel = m_Teamsetting.get();
    if (preview == nullptr || panel == nullptr) return;
    // The team the panel shows, not the one stored: a restart in the middle of an edit flies the edit.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // A local loadout filled from the panel's icons; the stored team is not written. Slots that
    // are not shown keep the defaults, so they reach the preview as empty.
    csTeamloadout team;
    int32_t spaceshipindex = 0;
    int32_t level = 0;
    if (const csSpaceshipicon* ship = panel->m_Battleshipicon.get()) {
        // Level and skin are taken from the ship icon even when it is not shown; the record, id
        // and table row need it shown. Otherwise spaceshipindex stays 0.
        level = ship->m_Myspaceshipdata.m_iLevel;
        team.m_strSkinrank = ship->m_strSpaceshipskinrank;
        team.m_iSkinindex = ship->m_iSpaceshipcharindex;
        if (Shown(ship)) {
            team.m_Spaceship = ship->m_Myspaceshipdata;
            team.m_iSpaceshipid = team.m_Spaceship.m_iUniqindex;
            spaceshipindex = team.m_Spaceship.m_iSpaceshipindex;
            if (db != nullptr) team.m_Spaceshipdata = RowOf(db->m_hashSpaceships, spaceshipindex);
        }
    }
    for (size_t j = 0; j < 4; ++j) {
        if (const csOperatoricon* op = panel->m_Operatoricons[j].get(); Shown(op)) {
            team.m_Operators[j] = op->m_Myoperatordata;
            team.m_iOperatorids[j] = op->m_Myoperatordata.m_iUniqindex;
            // The row is stored just when the table has one, so a missing table or unknown index
            // leaves the loadout's default in place.
            if (auto row = db != nullptr ? RowOf(db->m_hashOperators, op->m_Myoperatordata.m_iOperatorindex)
                                         : nullptr)
                team.m_Operatordatas[j] = std::move(row);
        }
        if (const csPartsicon* part = panel->m_Partsicons[j].get(); Shown(part)) {
            team.m_Parts[j] = part->m_Mypartsdata;
            team.m_iPartsids[j] = part->m_Mypartsdata.m_iUniqindex;
            if (auto row =
                    db != nullptr ? RowOf(db->m_hashPartses, part->m_Mypartsdata.m_iPartindex) : nullptr)
                team.m_Partsdatas[j] = std::move(row);
        }
    }
    preview->RestartPreview(spaceshipindex, level, team.m_Operators, team);
}

void csBattleshipsetting::OnClickedChangeView() {
    eng::GameObject* view = m_objTotalstatusview.get();
    if (view == nullptr) return;
    // The new state is read back and drives everything after it. From hidden to shown: the
    // Teamsetting face goes off, Operatorinfo comes on and the preview pauses. The next touch
    // reverses all three.
    view->SetActive(!view->activeSelf());
    const bool total = view->activeSelf();
    if (eng::GameObject* sw = m_objChangeview.get()) {
        if (eng::Transform* c = sw->transform()->Find("Teamsetting")) c->gameObject()->SetActive(!total);
        if (eng::Transform* c = sw->transform()->Find("Operatorinfo")) c->gameObject()->SetActive(total);
    }
    if (total)
        PauseTeampreview();
    else
        RestartTeampreview();
}

// The type is not read, so each button starts the same striker preview.
void csBattleshipsetting::OnClickedStrikertype(int32_t /*type*/) {
    // only TEAM 2 and TEAM 3 have the buttons: the team flies as a striker
    if (csPreview* preview = TeamPreview()) preview->StartPreview(-1.f, true);
}

void csBattleshipsetting::SetAllTeamsettings() {
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetAllTeamsettings(nullptr);
}

void csBattleshipsetting::RefereshMyteam() {
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetAllTeamsettings(nullptr);
}

void csBattleshipsetting::Start() {
    csUnitlist::Start();
    if (csUserManager* um = csUserManager::INSTANCE.get()) {
        // The screen starts on the first team, both in memory and in the saved preference. The key
        // begins with the user's index, so accounts on one device stay apart: user 12 writes
        // 12.MYTEAMINDEX.
        um->m_iMyteamindex = 0;
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + ".MYTEAMINDEX", 0);
    }
    const eng::RectTransform* rt = gameObject()->rectTransform();
    const float height = rt != nullptr ? rt->rect().height : 0.f;
    // Shrinks the first child to fit a screen lower than 3556 units, equally in x and y. A height
    // of 1778 gives a scale of 0.5. Taller screens are not enlarged, and a height of 0 is left
    // alone, as it would scale the content away.
    if (height > 0.f && height < 3556.f && gameObject()->transform()->childCount() > 0) {
        const float k = height / 3556.f;
        gameObject()->transform()->GetChild(0)->SetLocalScale({k, k, 1.f});
    }
}

void csBattleshipsetting::OnHide() {
    PauseTeampreview();
    csUnitlist::OnHide();
}

// Lets the Escape key leave this screen, but just when nothing lies above it: no blocking popup,
// no other view as the last one opened, and no detail screen active.
void csBattleshipsetting::FixedUpdate() {
    if (IsBlockingPopupOpen()) return;
    const eng::GameObject* last = csUIView::LASTONE.get();
    if (last != nullptr && last != gameObject()) return;
    // a detail screen opened from here is up
    for (const eng::Ref<eng::GameObject>* detail :
         {&m_objOperatorinfopanel, &m_objSpaceshipinfopanel, &m_objPartsinfopanel})
        if (const eng::GameObject* obj = detail->get(); obj != nullptr && obj->activeInHierarchy()) return;
    // GetKey stays true while the key is held, so the 0.9 second gap keeps one long press from
    // leaving several times. An exit at 10.0 allows the next after 10.9. The time is stamped
    // before the exit runs.
    if (eng::Time::time - ESCAPETIME > 0.9f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}
