// Switching between the three fleet teams and saving the changed ones when the screen is left.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsTeam.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csBattleshipsetting_shared.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"

namespace {

using battleshipsetting::Shown;

void SetTeamindex(csUserManager& um, int32_t team) {
    um.m_iMyteamindex = team;
    eng::PlayerPrefs::SetInt(std::to_string(um.m_iUserindex) + ".MYTEAMINDEX", team);
}

}  // namespace

void csBattleshipsetting::SnapshotMyteams() {
    if (csUserManager* um = csUserManager::INSTANCE.get())
        um->m_Myteamtemp = csTeamsettingRules::SnapshotTeams(um->m_Myteams);
}

void csBattleshipsetting::OnClickedTeamselectStart(int32_t team) {
    csUserManager* um = csUserManager::INSTANCE.get();
    const csTeamsetting* panel = m_Teamsetting.get();
    if (um == nullptr || panel == nullptr || team < 0 || team > 2) return;
    int32_t ship = 0;
    int32_t skin = 0;
    std::u16string skinrank;
    if (const csSpaceshipicon* icon = panel->m_Battleshipicon.get(); Shown(icon)) {
        ship = icon->m_Myspaceshipdata.m_iUniqindex;
        skin = icon->m_iSpaceshipcharindex;
        skinrank = icon->m_strSpaceshipskinrank;
    }
    std::array<int32_t, 4> operators{};
    std::array<int32_t, 4> parts{};
    for (size_t j = 0; j < 4; ++j) {
        const csOperatoricon* op = panel->m_Operatoricons[j].get();
        operators[j] = Shown(op) ? op->m_Myoperatordata.m_iUniqindex : 0;
        const csPartsicon* part = panel->m_Partsicons[j].get();
        parts[j] = Shown(part) ? part->m_Mypartsdata.m_iUniqindex : 0;
    }
    // the striker type: the first button whose frame (first child) is shown
    int32_t strikertype = 0;
    for (size_t i = 0; i < panel->m_btnStrikertype.size(); ++i) {
        const eng::Button* button = panel->m_btnStrikertype[i].get();
        const eng::GameObject* frame = button != nullptr ? button->gameObject()->GetChild(0) : nullptr;
        if (frame != nullptr && frame->activeSelf()) {
            strikertype = static_cast<int32_t>(i);
            break;
        }
    }
    um->m_Myteams[static_cast<size_t>(team)] =
        um->ChangeMyteam(ship, skinrank, skin, operators, parts, {strikertype, 0});
}

void csBattleshipsetting::OnClickedTeamselectEnd(int32_t team) {
    // The ship is built first (TEAM 2 and TEAM 3 as strikers): the figures take its armour. Under the
    // total-status view it does not fly.
    csPreview* preview = TeamPreview();
    if (preview != nullptr) preview->StartPreview(-1.f, team > 0);
    ReloadTotalinfo();
    if (const eng::GameObject* view = m_objTotalstatusview.get();
        preview != nullptr && view != nullptr && view->activeSelf())
        preview->PausePreview();
    RedoTeammarks();
}

void csBattleshipsetting::OnClickedTeamselect(int32_t team) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || team < 0 || team > 2 || team == um->m_iMyteamindex) return;
    OnClickedTeamselectStart(um->m_iMyteamindex);
    SetTeamindex(*um, team);
    const csTeamloadout shown = um->ChangeMyteam(um->m_Myteamtemp[static_cast<size_t>(team)]);
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetTeamsetting(&shown);
    OnClickedTeamselectEnd(team);
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->OnClickedTeamselect(team);
}

void csBattleshipsetting::OnClickExit() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || m_bSavingteam) return;
    if (const char* refusal = csTeamsettingRules::ExitRefusal(um->m_Myteams[0])) {
        csMessagePopup::ShowPopup(refusal, false);
        if (csTeamsetting* panel = m_Teamsetting.get()) panel->OnClickedTeamselect(0);
        return;
    }
    m_bSavingteam = true;
    m_bInitialized = false;
    if (eng::GameObject* panel = m_objOperatorinfopanel.get()) eng::Destroy(panel);
    m_objOperatorinfopanel = nullptr;
    PauseTeampreview();
    StartCoroutine(CoSaveMyteams(), "CoSaveMyteams");
}

eng::Task csBattleshipsetting::CoSaveMyteams() {
    eng::Ref<csBattleshipsetting> self(this);
    csBusyHold<csBattleshipsetting> hold{self, &csBattleshipsetting::m_bSavingteam};
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) co_return;
    OnClickedTeamselectStart(um->m_iMyteamindex);
    csTeamsettingRules::csChangedTeams changed =
        csTeamsettingRules::ChangedTeams(um->m_Myteams, um->m_Myteamtemp);
    if (changed.Count() == 0) {
        CloseBattleshipsetting();
        co_return;
    }
    // A failed save is told (generic text): in silence the player would tap exit on a screen that
    // just stays. The edits stay; the next exit compares and sends again. A reply that names other
    // teams than those sent (a garbled one) is no answer: taken, it would leave TEAM 1 without its
    // battleship and the screen without a way out.
    eng::TaskOf<csOutcome<ZGS_CHANGE_MYTEAMS_SUCC_U>> call = csRequestTask::Call<ZGS_CHANGE_MYTEAMS_SUCC_U>(
        [changed](csNetworkManager& n) {
            return n.SendChangeMyteams(changed.Count(), changed.indexes, changed.rows);
        },
        {.leadFrame = true, .accept = [changed](const csReplyAnswer& answer) {
             const auto* saved = answer.First<ZGS_CHANGE_MYTEAMS_SUCC_U>();
             return saved != nullptr &&
                    csTeamsettingRules::SavedAsSent(changed.indexes, changed.rows, saved->m_iTeamindex,
                                                    saved->m_arrDatas);
         }});
    const csOutcome<ZGS_CHANGE_MYTEAMS_SUCC_U> outcome = co_await call;
    if (outcome.ok())
        if (csBattleshipsetting* s = self.get()) s->ProcessChangeMyteams(outcome.value());
}

void csBattleshipsetting::ProcessChangeMyteams(const ZGS_CHANGE_MYTEAMS_SUCC_U&) {
    // every other team panel (the lobby's) shows the saved selected team
    for (size_t i = 0; i < csTeamsetting::TEAMSETTINGS.size(); ++i) {
        csTeamsetting* panel = csTeamsetting::TEAMSETTINGS[i].get();
        if (panel != nullptr && panel != m_Teamsetting.get()) panel->SetTeamsetting(nullptr);
    }
    CloseBattleshipsetting();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
}

void csBattleshipsetting::CloseBattleshipsetting() {
    eng::GameObject* self = gameObject();
    self->SetActive(false);
    ReshowOpenerWindow();
    eng::Destroy(self);
}

void csBattleshipsetting::OnDestroy() {
    if (csUserManager* um = csUserManager::INSTANCE.get()) SetTeamindex(*um, 0);
}
