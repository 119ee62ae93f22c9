/*
 * Edits a nine-slot team panel by touch: the first touch picks a unit and lifts the slots that can
 * take it, the second places, moves or swaps it, and the release button takes it out. Pick opens
 * this state in m_objPickedicon, m_bPickedfromteam and m_bLifted, and HideBlackback closes it. A
 * completed edit changes the panel's icons first and then goes through EndEdit, which stores the
 * panel and redraws the figures. A hidden icon counts as an empty slot, so placing shows an icon
 * and releasing hides it.
 */
#include "game/screens/teamsetting/csArenaTeamscreen.h"

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/screens/teamsetting/csArenaTeamRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting_shared.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csUIView.h"

namespace {

using battleshipsetting::Shown;

// Answers in the same numbering as KindOfIcon, so the two can be compared directly: slot 0 gives
// 1, slots 1 to 4 give 0, slots 5 to 8 give 2. The range is not checked (-1 would give 0), so
// callers rule out a missing slot first.
int32_t KindOfSlot(int32_t slot) { return slot == 0 ? 1 : slot <= 4 ? 0 : 2; }

// The list tab (0 operators, 1 spaceships, 2 parts) of an icon's unit, or -1.
int32_t KindOfIcon(const eng::GameObject* icon) {
    if (icon == nullptr) return -1;
    if (icon->GetComponent<csOperatoricon>() != nullptr) return 0;
    if (icon->GetComponent<csSpaceshipicon>() != nullptr) return 1;
    if (icon->GetComponent<csPartsicon>() != nullptr) return 2;
    // A striker icon ends here too, so its kind never equals the kind of a panel slot.
    return -1;
}

// The glow is looked up under the icon's parent, beside the icon, so a slot can glow while its own
// icon is hidden. A slot without a parent or a glow is passed over.
void SetGlow(csIcon* icon, bool show) {
    if (icon == nullptr) return;
    if (eng::GameObject* slot = icon->gameObject()->parent())
        if (eng::GameObject* glow = slot->FindChild("glow")) glow->SetActive(show);
}

}  // namespace

// Slot numbers are shifted into the panel's arrays: slot 3 reads operator entry 2 and slot 7 reads
// parts entry 2. The result is null without a panel or for a number outside 0 to 8.
csIcon* csArenaTeamscreen::SlotIcon(int32_t slot) const {
    const csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr || slot < 0 || slot >= kSlots) return nullptr;
    if (slot == 0) return panel->m_Battleshipicon.get();
    if (slot <= 4) return panel->m_Operatoricons[static_cast<size_t>(slot - 1)].get();
    return panel->m_Partsicons[static_cast<size_t>(slot - 5)].get();
}

// Compares game objects, not units, so a list icon gives -1 even when its unit also stands in the
// team. The touch handlers rely on this to tell panel icons from list icons.
int32_t csArenaTeamscreen::SlotOf(const eng::GameObject* icon) const {
    if (icon == nullptr) return -1;
    for (int32_t s = 0; s < kSlots; ++s)
        if (const csIcon* i = SlotIcon(s); i != nullptr && i->gameObject() == icon) return s;
    return -1;
}

// 0 stands for a null object or an icon of no known type. MarkUnit and MarkLists skip numbers of 0
// or less, so such icons are never matched to a unit.
int32_t csArenaTeamscreen::MyindexOf(const eng::GameObject* icon) {
    if (icon == nullptr) return 0;
    if (const auto* op = icon->GetComponent<csOperatoricon>()) return op->m_Myoperatordata.m_iUniqindex;
    if (const auto* ship = icon->GetComponent<csSpaceshipicon>()) return ship->m_Myspaceshipdata.m_iUniqindex;
    if (const auto* part = icon->GetComponent<csPartsicon>()) return part->m_Mypartsdata.m_iUniqindex;
    if (const auto* striker = icon->GetComponent<csStrikericon>())
        return striker->m_Mystrikerdata.m_iUniqindex;
    return 0;
}

bool csArenaTeamscreen::IsStriker(const eng::GameObject* icon) const {
    return icon != nullptr && icon->GetComponent<csStrikericon>() != nullptr;
}

ZGS_MYTEAM csArenaTeamscreen::PanelTeam(const std::array<int32_t, 2>& strikers) const {
    ZGS_MYTEAM team;
    team.m_iStrikertype = strikers;
    const csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr) return team;
    // With no battleship shown, the ship number and both skin fields keep the values a fresh
    // ZGS_MYTEAM has.
    if (const csSpaceshipicon* ship = panel->m_Battleshipicon.get(); Shown(ship)) {
        team.m_iBattleship = ship->m_Myspaceshipdata.m_iUniqindex;
        team.m_strSkinrank = ship->m_strSpaceshipskinrank;
        team.m_iShipskin = ship->m_iSpaceshipcharindex;
    }
    for (size_t k = 0; k < 4; ++k) {
        const csOperatoricon* op = panel->m_Operatoricons[k].get();
        // The test for a shown icon matters because a released slot is only hidden and its icon
        // still holds the old record. Without it a released unit would be saved again.
        team.m_iOperators[k] = Shown(op) ? op->m_Myoperatordata.m_iUniqindex : 0;
        const csPartsicon* part = panel->m_Partsicons[k].get();
        team.m_iParts[k] = Shown(part) ? part->m_Mypartsdata.m_iUniqindex : 0;
    }
    return team;
}

std::array<bool, csArenaTeamscreen::kSlots> csArenaTeamscreen::SlotsFor(const eng::GameObject* icon) const {
    std::array<bool, kSlots> slots{};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    switch (KindOfIcon(icon)) {
        case 0: {
            // The first operator slot is open whatever the progress, and it is the only one when
            // the tables or the user data are absent.
            slots[1] = true;
            if (db != nullptr && db->m_Services && um != nullptr) {
                const auto open =
                    csTeamsettingRules::OpenOperatorSlots(um->NORMALLASTMISSION(), *db->m_Services);
                // Operator places count from 0 and panel slots from 1, so open[1] sets slots[2]
                // and open[3] sets slots[4]. Place 0 is left out because slot 1 is already set.
                for (size_t k = 1; k < 4; ++k) slots[k + 1] = open[k];
            }
            break;
        }
        case 1:
            slots[0] = true;
            break;
        case 2: {
            // a part fits the slots whose shape on the panel battleship's rank row is its own
            const csTeamsetting* panel = m_Teamsetting.get();
            const csSpaceshipicon* ship = panel != nullptr ? panel->m_Battleshipicon.get() : nullptr;
            // Leaving here keeps all nine slots closed, which OnClickedIcon takes as a reason not
            // to pick the part.
            if (db == nullptr || !Shown(ship)) break;
            const ZGS_MYPART& rec = icon->GetComponent<csPartsicon>()->m_Mypartsdata;
            const auto part = db->m_hashPartses.find(rec.m_iPartindex);
            const auto row = db->m_hashSpaceships.find(ship->m_Myspaceshipdata.m_iSpaceshipindex);
            if (part == db->m_hashPartses.end() || row == db->m_hashSpaceships.end()) break;
            const std::string rank(ship->m_Myspaceshipdata.m_strRank.begin(),
                                   ship->m_Myspaceshipdata.m_strRank.end());
            const auto fits =
                csTeamsettingRules::EligiblePartsSlots(part->second.get(), row->second.get(), rank);
            // fits[0] belongs to panel slot 5 and fits[3] to slot 8.
            for (size_t k = 0; k < 4; ++k) slots[k + 5] = fits[k];
            break;
        }
        default:
            break;
    }
    return slots;
}

// True means the popup has been shown and the caller must stop. An icon that is no striker, or
// absent user data, gives false, so callers can go on with their own checks.
bool csArenaTeamscreen::RefuseStriker(const eng::GameObject* picked) const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !IsStriker(picked)) return false;
    const ZGS_MYSTRIKER& rec = picked->GetComponent<csStrikericon>()->m_Mystrikerdata;
    if (!csArenaTeamRules::StrikerRefused(EditedStrikers(), um->m_hashMystrikers, rec)) return false;
    csMessagePopup::ShowPopup(csArenaTeamRules::kDuplicateStrikerText, false);
    return true;
}

// The slot only selects which list to search: slot 2 searches the operators, slot 6 the parts. The
// first icon with the unit's number takes the mark and the search ends. An empty slot's 0 changes
// nothing.
void csArenaTeamscreen::MarkUnit(int32_t slot, int32_t myindex, int32_t mark) {
    if (myindex <= 0) return;
    // the lists as built, whatever a sort pass is doing with their containers
    for (const eng::Ref<csIcon>& ref : m_lstUniticons[static_cast<size_t>(KindOfSlot(slot))]) {
        csIcon* icon = ref.get();
        if (icon == nullptr || MyindexOf(icon->gameObject()) != myindex) continue;
        icon->TeamCheck(mark);
        return;
    }
}

// Works from m_bLifted, so the flags must be set before the glows go on and may be cleared only
// after they go off.
void csArenaTeamscreen::ShowGlow(bool show) {
    for (int32_t s = 0; s < kSlots; ++s)
        if (m_bLifted[static_cast<size_t>(s)]) SetGlow(SlotIcon(s), show);
}

void csArenaTeamscreen::Pick(eng::GameObject* icon, bool fromteam, const std::array<bool, kSlots>& lifted) {
    m_bLifted = lifted;
    ShowGlow(true);
    if (eng::GameObject* back = m_objBlackback.get()) back->SetActive(true);
    m_objPickedicon = icon;
    m_bPickedfromteam = fromteam;
    PauseTeampreview();
}

std::array<ZGS_MYPART, 4> csArenaTeamscreen::PanelParts() const {
    std::array<ZGS_MYPART, 4> parts{};
    const csTeamsetting* panel = m_Teamsetting.get();
    if (panel == nullptr) return parts;
    for (size_t k = 0; k < parts.size(); ++k)
        if (const csPartsicon* part = panel->m_Partsicons[k].get(); Shown(part))
            parts[k] = part->m_Mypartsdata;
    return parts;
}

// Callers pass an icon that is not null. Releasebutton is switched both ways on each call, since
// ReleaseOperator and its siblings act only on a unit picked in the team panel.
void csArenaTeamscreen::OpenSidepanel(const eng::GameObject* icon, bool fromteam) {
    csFleetNavigator* nav = csFleetNavigator::CURRENT;
    eng::GameObject* panel = nullptr;
    if (const auto* op = icon->GetComponent<csOperatoricon>()) {
        panel = ShowOperatorinfoPanel();
        // a unit from the team panel is shown with the battleship's equipment pieces
        std::vector<ZGS_MYSPACESHIPEQUIP> equips;
        const csUserManager* um = csUserManager::INSTANCE.get();
        const csTeamsetting* team = m_Teamsetting.get();
        if (fromteam && um != nullptr && team != nullptr)
            if (const csSpaceshipicon* ship = team->m_Battleshipicon.get())
                for (int32_t id : ship->m_Myspaceshipdata.m_arrEquipuniqindexes)
                    if (const auto it = um->m_hashMyspaceshipquips.find(id);
                        id > 0 && it != um->m_hashMyspaceshipquips.end())
                        equips.push_back(it->second);
        if (panel != nullptr && nav != nullptr)
            nav->FillOperatorinfoPanel(panel, op->m_Myoperatordata, fromteam ? m_bArenamode : true,
                                       PanelParts(), fromteam ? &equips : nullptr);
    } else if (const auto* ship = icon->GetComponent<csSpaceshipicon>()) {
        if (ship->m_Myspaceshipdata.m_iUniqindex < 1) return;  // an empty battleship slot
        panel = ShowSpaceshipinfoPanel();
        if (panel != nullptr && nav != nullptr) nav->FillSpaceshipinfoPanel(panel, ship->m_Myspaceshipdata);
    } else if (const auto* part = icon->GetComponent<csPartsicon>()) {
        panel = ShowPartsinfoPanel();
        if (panel != nullptr && nav != nullptr) nav->FillPartsinfoPanel(panel, part->m_Mypartsdata);
    }
    if (panel != nullptr)
        if (eng::GameObject* release = panel->FindChild("Releasebutton")) release->SetActive(fromteam);
}

void csArenaTeamscreen::ReloadTotalinfo() { ShowTotalstatus(GetCurteam(), false); }

void csArenaTeamscreen::HideBlackback() {
    // The references are cleared along with the destroy calls, so the screen counts no panel as
    // open from here on. With nothing open the loop does nothing.
    for (eng::Ref<eng::GameObject>* panel :
         {&m_objOperatorinfopanel, &m_objSpaceshipinfopanel, &m_objPartsinfopanel}) {
        if (eng::GameObject* obj = panel->get()) eng::Destroy(obj);
        *panel = nullptr;
    }
    // Must come before m_bLifted is cleared, or ShowGlow would find no lifted slot and the glows
    // would stay on.
    ShowGlow(false);
    m_bLifted = {};
    // the pick paused the preview: it flies the panel's team again, the edit included
    RestartTeampreview();
    if (eng::GameObject* back = m_objBlackback.get()) back->SetActive(false);
    m_objPickedicon = nullptr;
    m_bPickedfromteam = false;
}

// The skin belongs to the previous ship. PanelTeam copies both fields into the saved team, so they
// have to be cleared before the team is stored.
void csArenaTeamscreen::OnBattleshipChanged() {
    RefreshPartsmark();
    if (csTeamsetting* panel = m_Teamsetting.get())
        if (csSpaceshipicon* ship = panel->m_Battleshipicon.get()) {
            ship->m_strSpaceshipskinrank.clear();
            ship->m_iSpaceshipcharindex = 0;
        }
}

// The order matters: the battleship's follow-up changes the panel before it is stored, and
// ReloadTotalinfo reads GetCurteam, so it has to follow StoreTeam. HideBlackback forgets the pick,
// so callers work out everything they need from the picked icon beforehand.
void csArenaTeamscreen::EndEdit(bool battleship) {
    if (battleship) OnBattleshipChanged();
    HideBlackback();
    StoreTeam();
    ReloadTotalinfo();
}

void csArenaTeamscreen::OnClickedIcon(eng::GameObject* icon) {
    // While a pick is open, a second list touch is ignored here; the pick has to be placed or
    // closed first.
    if (icon == nullptr || m_objPickedicon || SlotOf(icon) >= 0) return;
    if (auto* op = icon->GetComponent<csOperatoricon>()) {
        // an operator in the healing room stays where it is: its healing popup opens
        if (op->m_lpMyhealtable.m_iOperatorindex > 0) {
            if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->ShowHealingpopup(op);
            return;
        }
    }
    if (const auto* ship = icon->GetComponent<csSpaceshipicon>();
        ship != nullptr && ship->m_Myspaceshipdata.m_iUniqindex < 1) {
        // a kind not owned opens its purchase screen over this one, and nothing is picked
        eng::GameObject* view = csUIView::OpenOnCanvas(m_pfSpaceshipbuy.get());
        if (view == nullptr) return;
        // The screen to hide is handed over before the view goes active, so the link is in place
        // when activation runs.
        if (auto* screen = view->GetComponent<csUIView>()) screen->m_objHideBack = gameObject();
        view->SetActive(true);
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT)
            nav->InitSpaceshipBuyview(view, ship->m_Myspaceshipdata.m_iSpaceshipindex);
        return;
    }
    const std::array<bool, kSlots> lifted = SlotsFor(icon);
    // Only parts can be turned away for want of a slot. An operator has slot 1 and a battleship
    // slot 0, while a striker is picked with no slot lifted at all.
    if (icon->GetComponent<csPartsicon>() != nullptr) {
        bool any = false;
        for (bool l : lifted) any = any || l;
        if (!any) return;  // no battleship, or no slot of its shape
    }
    // the unit is placed in the team view
    if (const eng::GameObject* total = m_objTotalstatusview.get(); total != nullptr && total->activeSelf())
        OnClickedChangeView();
    if (csTeamsetting* panel = m_Teamsetting.get(); panel != nullptr && !panel->gameObject()->activeSelf())
        panel->gameObject()->SetActive(true);
    Pick(icon, false, lifted);
    OpenSidepanel(icon, false);
}

void csArenaTeamscreen::OnClickedTeamicon(eng::GameObject* icon) {
    const int32_t target = SlotOf(icon);
    if (target < 0) return;
    eng::GameObject* picked = m_objPickedicon.get();
    if (picked == nullptr) {
        // the slots the unit may move to: open operator slots, parts slots of its shape
        Pick(icon, true, SlotsFor(icon));
        OpenSidepanel(icon, true);
        return;
    }
    // Read now because EndEdit ends the pick before the battleship's change could be looked up
    // again.
    const bool battleship = picked->GetComponent<csSpaceshipicon>() != nullptr;
    if (m_bPickedfromteam) {
        const int32_t from = SlotOf(picked);
        // The kinds must match and the target must be lifted; otherwise the touch is ignored and
        // the pick stays open.
        if (from < 0 || KindOfSlot(from) != KindOfSlot(target) || !m_bLifted[static_cast<size_t>(target)])
            return;
        // Touching the picked icon again changes no icon and just ends the pick.
        if (from != target) {
            SlotIcon(target)->ChangeIcon(SlotIcon(from));
            if (KindOfSlot(target) == 0) {
                // Read after ChangeIcon, so each icon already holds its new unit. After a swap of
                // slots 1 and 2 with slot 2 as the target, the unit now in slot 2 gets
                // OperatorMarkKind(1) and the one in slot 1 gets OperatorMarkKind(0).
                MarkUnit(target, MyindexOf(icon),
                         csTeamsettingRules::OperatorMarkKind(static_cast<size_t>(target - 1)));
                MarkUnit(from, MyindexOf(picked),
                         csTeamsettingRules::OperatorMarkKind(static_cast<size_t>(from - 1)));
            }
        }
        // There is a single battleship slot, so a ship picked in the panel can only be touched
        // again, which keeps its skin and parts.
        EndEdit(battleship && from != target);
        return;
    }
    if (IsStriker(picked) && RefuseStriker(picked)) return;
    if (KindOfIcon(picked) != KindOfSlot(target) || !m_bLifted[static_cast<size_t>(target)]) return;
    // The outgoing unit's mark has to be cleared before CopyIcon, while the icon still holds its
    // number. If the same unit is placed on itself, the later mark of 0 wins.
    MarkUnit(target, MyindexOf(icon), -1);
    SlotIcon(target)->CopyIcon(picked->GetComponent<csIcon>());
    MarkUnit(target, MyindexOf(picked), 0);
    EndEdit(battleship);
}

void csArenaTeamscreen::OnClickedBlankicon(csIcon* blank) {
    if (blank == nullptr) return;
    // a slot's empty face lies beneath its icon: while the slot is filled, a touch is the icon's
    eng::GameObject* slotobj = blank->m_objChildicon ? blank->m_objChildicon.get() : blank->gameObject();
    // Only a child icon that is showing counts as filled. A hidden one leaves the slot empty and
    // open to the picked unit.
    if (slotobj != blank->gameObject() && slotobj->activeSelf()) {
        OnClickedTeamicon(slotobj);
        return;
    }
    eng::GameObject* picked = m_objPickedicon.get();
    if (picked == nullptr) return;
    if (IsStriker(picked) && RefuseStriker(picked)) return;
    const int32_t target = SlotOf(slotobj);
    if (target < 0 || KindOfIcon(picked) != KindOfSlot(target) || !m_bLifted[static_cast<size_t>(target)])
        return;
    csIcon* slot = SlotIcon(target);
    const bool battleship = target == 0;
    if (m_bPickedfromteam) {
        const int32_t from = SlotOf(picked);
        if (from < 0 || from == target) return;
        slot->CopyIcon(SlotIcon(from));
        slot->gameObject()->SetActive(true);
        // Hiding the source empties its slot, so PanelTeam writes 0 there when the team is stored.
        // A moved part keeps its list mark, since it is still in the team.
        picked->SetActive(false);
        if (KindOfSlot(target) == 0)
            MarkUnit(target, MyindexOf(slot->gameObject()),
                     csTeamsettingRules::OperatorMarkKind(static_cast<size_t>(target - 1)));
    } else {
        slot->CopyIcon(picked->GetComponent<csIcon>());
        slot->gameObject()->SetActive(true);
        MarkUnit(target, MyindexOf(picked), 0);
    }
    EndEdit(battleship);
}

// Without a pick SlotOf gets null and gives -1, so a stray press does nothing. The icon is hidden
// but not wiped, and a mark of -1 goes to the unit's list icon.
void csArenaTeamscreen::OnClickedReleasebutton() {
    eng::GameObject* picked = m_objPickedicon.get();
    const int32_t from = SlotOf(picked);
    if (!m_bPickedfromteam || from < 0) return;
    MarkUnit(from, MyindexOf(picked), -1);
    picked->SetActive(false);
    // Taking out slot 0 counts as a battleship change, so its parts and skin are dealt with as
    // well.
    EndEdit(from == 0);
}
