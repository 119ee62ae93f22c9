/*
 * Builds hidden icons from the owned parts, marks those flown in a team, sorts and places them in
 * the grid, and turns the player's selection into one request. The selection lives in the icons'
 * own check marks: SelectedIcons reads it off the grid once for the question and again when the
 * request is built, so the grid must stay in place in between. A success redraws the teams, shows
 * what was received and hides the screen. Any other answer leaves the screen and its selection
 * standing.
 */
#include "game/screens/parts/csPartsdroplist.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/csPartsdropQuestion.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"

void csPartsdroplist::OnShow() {
    csPartsGrid::OnShow();
    // Filled only when empty, so an order already rotated by the elemental sort is not reset here.
    if (m_arrShapeorder.empty()) m_arrShapeorder = {1, 2, 3, 4, 5};
}

void csPartsdroplist::OnHide() {
    DestroyIcons();
    csPartsGrid::OnHide();
}

void csPartsdroplist::InitPartslist() {
    DropRows(GridContent());
    StartCoroutine(CoBuildPartslist(), "CoBuildPartslist");
}

eng::Task csPartsdroplist::CoBuildPartslist() {
    // InitPartslist dropped the old rows before this wait, so dropping and adding fall in
    // different frames.
    co_await eng::NextFrame();
    AddRows(kStartRows);
    DestroyIcons();
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (const ZGS_MYPART& part : Myparts()) {
        csPartsicon* icon = CreatePartsIcon2(part);
        // A part whose icon cannot be made is left out; the rest of the grid is still built.
        if (icon == nullptr) continue;
        icon->gameObject()->SetParent(gameObject(), false);
        icon->gameObject()->SetActive(false);
        csIcon::SetActive(icon->m_objIsnewicon, false);  // shown by the placement for unseen parts
        if (um != nullptr) MarkTeamslot(*icon, *um, part.m_iUniqindex);
        m_lstPartsicons.emplace_back(icon);
    }
    RefreshAlim200();
    SortAndPlace(true);
    ShowAllSlots(true);
}

void csPartsdroplist::MarkTeamslot(csPartsicon& icon, const csUserManager& um, int32_t uniqindex) {
    // Every team kind counts, as a dismantle empties the part's slots in all of them: a part
    // flown only in an arena team is blocked like one of a fleet team. The fleet teams come first
    // and carry their team mark; the arena teams show the in-team mark alone.
    const csTeamloadout* teams[] = {&um.m_Myteams[0],    &um.m_Myteams[1],     &um.m_Myteams[2],
                                    &um.m_Pvpsoloteam,   &um.m_Pvp3on3team[0], &um.m_Pvp3on3team[1],
                                    &um.m_Pvp3on3team[2]};
    for (size_t t = 0; t < std::size(teams); ++t) {
        const auto& ids = teams[t]->m_iPartsids;
        for (size_t s = 0; s < ids.size(); ++s) {
            if (ids[s] != uniqindex) continue;
            // TeamCheck gets the slot within the team, while t picks the mark. A part in slot 2 of
            // the second fleet team gives s = 2 and lights m_objTeamsets[1]; one in the solo arena
            // team has t = 3 and lights no team mark.
            icon.TeamCheck(static_cast<int32_t>(s));
            if (t < um.m_Myteams.size()) csIcon::SetActive(icon.m_objTeamsets[t], true);
            return;
        }
    }
}

void csPartsdroplist::OnClickedSort(int32_t mode) {
    if (!PressSort(mode)) return;
    SortAndPlace(true);
    ShowAllSlots(true);
}

void csPartsdroplist::OnClickedIcon(eng::GameObject* icon) {
    csPartsicon* parts = icon ? icon->GetComponent<csPartsicon>() : nullptr;
    if (parts == nullptr) return;
    // Locked parts and parts flown in any team are never dismantled.
    if (parts->m_Mypartsdata.m_iLock == 1 || parts->IsTeamsetting()) return;
    // SetCheck toggles, so a second tap takes the part out of the selection.
    parts->SetCheck();
}

std::vector<csPartsicon*> csPartsdroplist::SelectedIcons() const {
    std::vector<csPartsicon*> out;
    const eng::Transform* content = GridContent();
    if (content == nullptr) return out;
    const eng::GameObject* box = content->gameObject();
    for (int r = 0; r < box->childCount(); ++r) {
        const eng::GameObject* row = box->GetChild(r);
        for (int s = 0; s < kPerRow; ++s) {
            const eng::GameObject* slot = row->GetChild(s);
            // A placed icon is the first child of its slot; empty slots are passed over. The
            // returned pointers are borrowed from the grid and last only until it is cleared or
            // rebuilt.
            const eng::GameObject* first = slot ? slot->GetChild(0) : nullptr;
            csPartsicon* icon = first ? first->GetComponent<csPartsicon>() : nullptr;
            if (icon && icon->ISCHECK()) out.push_back(icon);
        }
    }
    return out;
}

void csPartsdroplist::OnClickedStartdrop() {
    const std::vector<csPartsicon*> selected = SelectedIcons();
    csPartsdropQuestion* question = m_Questionpopup.get();
    if (selected.empty() || question == nullptr) return;
    // OK calls back through m_Parent, so it is set before the question can be pressed.
    question->m_Parent = this;
    question->gameObject()->SetActive(true);
    question->InitPartsdropQuestion(selected);
}

void csPartsdroplist::ExcuteDropparts() { StartCoroutine(CoDropparts(), "CoDropparts"); }

eng::Task csPartsdroplist::CoDropparts() {
    // Lives in this coroutine's frame because the lambda refers to it; the frame stays alive until
    // the awaited call has finished.
    std::vector<int32_t> numbers;
    eng::TaskOf<csOutcome<ZGS_DROP_PARTS_SUCC_U>> call = csRequestTask::Call<ZGS_DROP_PARTS_SUCC_U>(
        [this, &numbers](csNetworkManager& n) {
            // Collected once the overlay is up, as the player left the selection.
            if (numbers.empty()) {
                // Guarded by the empty check: if the lambda runs again, the same numbers go out
                // even when the check marks have changed.
                for (const csPartsicon* icon : SelectedIcons())
                    numbers.push_back(icon->m_Mypartsdata.m_iUniqindex);
            }
            return n.SendDropParts(static_cast<int32_t>(numbers.size()), numbers);
        },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_DROP_PARTS_SUCC_U> outcome = co_await call;
    ReceiveDropparts(outcome);
}

// The request turns the general refusal and unreadable popups off, so the failure text is chosen
// here. An outcome that is not ok but carries the success opcode is a reply that could not be
// decoded, and gets the same text as a refusal. A foreign reply or none at all shows nothing here.
void csPartsdroplist::ReceiveDropparts(const csOutcome<ZGS_DROP_PARTS_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowDropSuccess(outcome.value());
        gameObject()->SetActive(false);
    } else if (outcome.first<ZGS_DROP_PARTS_FAIL_U>() != nullptr ||
               outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_DROP_PARTS_SUCC_U)) {
        // Refused, or a removed list the decoder refused: nothing applied, the state stays whole.
        csMessagePopup::ShowPopup(kFailText, false);
    }
}

void csPartsdroplist::ShowDropSuccess(const ZGS_DROP_PARTS_SUCC_U& rec) {
    // The state has removed the parts and taken the gold and the material.
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csBattleshipsetting* fleet = hub ? hub->BattleshipSetting() : nullptr) fleet->SetAllTeamsettings();
    // These are the amounts received, not the new totals held in the same record.
    const csItemrecvPopup::csItems items{ZGS_MYITEM{kGold, rec.m_iRecvgold},
                                         ZGS_MYITEM{kBoostmoney, rec.m_iRecvmaterial}};
    csItemrecvPopup::ShowItemrecvPopup(&items);
    if (hub) hub->RefreshQuest();
}

void csPartsdroplist::OnClickExit() {
    // The grid is emptied on leaving; the next opening fills it again through InitPartslist.
    ClearGrid(GridContent());
    gameObject()->SetActive(false);
}
