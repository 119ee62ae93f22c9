/*
 * Loads the unit lists for the solo arena team, shows that team on the panel and saves it on exit.
 * The edited team lives in m_Pvpsoloteam of the user manager, while m_Myteamtemp holds the copy
 * taken at load. OnClickedTeamselectStart writes the panel into the user state, and
 * OnClickedTeamselectEnd flies the user state in the preview. Leaving stores the panel once more,
 * compares it with the copy and sends a request only if they differ.
 */
#include "game/screens/teamsetting/csPvpsolosetting.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "game/ui/csPvpteamsetting.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

void csPvpsolosetting::InitBattleshipsetting(int32_t /*team*/, int32_t /*flag*/) {
    StartCoroutine(CoLoadUnitlists(), "CoLoadUnitlists");
}

eng::Task csPvpsolosetting::CoLoadUnitlists() {
    eng::Ref<csPvpsolosetting> self(this);
    co_await csBattleshipsetting::CoLoadUnitlists(false, false);
    csUserManager* um = csUserManager::INSTANCE.get();
    // The screen may be destroyed while the lists load, so self is tested after each wait before a
    // member is touched.
    if (!self || um == nullptr) co_return;
    // Taken before the panel is filled, because the exit decides from this copy whether there is
    // anything to send.
    m_Myteamtemp = um->m_Pvpsoloteam.Team();
    DropPlaceholders();
    SortUnitlist(0);
    BuildStrikerlist();
    RedoArenaMarks();
    co_await eng::NextFrame();
    if (!self) co_return;
    if (csTeamsetting* panel = m_Teamsetting.get()) {
        panel->gameObject()->SetActive(true);
        panel->SetTeamsetting(&um->m_Pvpsoloteam);
    }
    OnClickedTeamselectEnd(0);
    m_bInitialized = true;
    m_bListsready = true;
}

void csPvpsolosetting::RedoArenaMarks() {
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        const ZGS_MYTEAM team = um->m_Pvpsoloteam.Team();
        // A span of one: it points at the local team and is valid only inside this block.
        MarkLists(std::span<const ZGS_MYTEAM>(&team, 1));
    }
}

std::array<int32_t, 2> csPvpsolosetting::EditedStrikers() const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->m_Pvpsoloteam.m_iStrikerids : std::array<int32_t, 2>{};
}

void csPvpsolosetting::OnClickedTeamselectStart(int32_t /*team*/) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !m_Teamsetting) return;
    // the solo team never carries strikers
    um->m_Pvpsoloteam = um->ChangeMyteam(PanelTeam({0, 0}));
}

void csPvpsolosetting::OnClickedTeamselectEnd(int32_t /*team*/) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (csPreview* preview = um != nullptr ? TeamPreview() : nullptr)
        preview->StartPreview(um->m_Pvpsoloteam, -1.f);
    ReloadTotalinfo();
}

// The rank goes to the ship icon as well as the user state, because OnClickedTeamselectStart later
// rebuilds the team from the panel.
void csPvpsolosetting::SelectSkincard(const std::string& rank, int32_t spaceshipindex) {
    csUserManager* um = csUserManager::INSTANCE.get();
    const std::u16string skinrank = eng::Utf8ToUtf16(rank);
    if (csTeamsetting* panel = m_Teamsetting.get())
        if (csSpaceshipicon* ship = panel->m_Battleshipicon.get()) {
            ship->m_strSpaceshipskinrank = skinrank;
            ship->m_iSpaceshipcharindex = spaceshipindex;
        }
    if (um != nullptr) {
        um->m_Pvpsoloteam.m_strSkinrank = skinrank;
        um->m_Pvpsoloteam.m_iSkinindex = spaceshipindex;
    }
}

csTeamloadout csPvpsolosetting::GetCurteam() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->m_Pvpsoloteam : csTeamloadout();
}

void csPvpsolosetting::OnShow() {
    csBattleshipsetting::OnShow();
    // Until CoLoadUnitlists has finished there is nothing to redraw, and OnClickExit clears the
    // flag again.
    if (!m_bInitialized) return;
    RedoArenaMarks();
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetTeamsetting(&um->m_Pvpsoloteam);
}

void csPvpsolosetting::OnClickExit() {
    // A second click while a save is running must not start another one.
    if (m_bSavingteam) return;
    m_bSavingteam = true;
    m_bInitialized = false;
    HideBlackback();
    if (eng::GameObject* panel = m_objOperatorinfopanel.get()) eng::Destroy(panel);
    m_objOperatorinfopanel = nullptr;
    PauseTeampreview();
    StartCoroutine(CoSaveMyteams(), "CoSaveMyteams");
}

eng::Task csPvpsolosetting::CoSaveMyteams() {
    eng::Ref<csPvpsolosetting> self(this);
    // The hold takes over the flag set in OnClickExit, so after a failed save the exit works
    // again.
    csBusyHold<csPvpsolosetting> hold{self, &csPvpsolosetting::m_bSavingteam};
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) co_return;
    // Must come before the comparison, which reads the user state and not the panel. With a copy
    // of operators 11, 0, 0, 0, adding 12 in slot 2 gives 11, 12, 0, 0 and is sent.
    OnClickedTeamselectStart(0);
    const ZGS_MYTEAM now = um->m_Pvpsoloteam.Team();
    if (!csTeamsettingRules::TeamDiffers(now, m_Myteamtemp)) {
        CloseBattleshipsetting();
        co_return;
    }
    // The edited team stays in the user state on a failure (generic text); the next exit compares
    // and sends again. A reply with another team than the one sent (a garbled one) is no answer.
    eng::TaskOf<csOutcome<ZGS_CHANGE_PVPTEAM1_SUCC_U>> call = csRequestTask::Call<ZGS_CHANGE_PVPTEAM1_SUCC_U>(
        [now](csNetworkManager& n) { return n.SendChangePvpteam1({now}); },
        {.leadFrame = true, .accept = [now](const csReplyAnswer& answer) {
             // A reply naming ship 0 when ship 5 was sent is refused here, so outcome.ok() stays
             // false.
             const auto* saved = answer.First<ZGS_CHANGE_PVPTEAM1_SUCC_U>();
             return saved != nullptr && !csTeamsettingRules::TeamDiffers(saved->TEAMSLOTS[0], now);
         }});
    const csOutcome<ZGS_CHANGE_PVPTEAM1_SUCC_U> outcome = co_await call;
    if (outcome.ok())
        if (csPvpsolosetting* s = self.get()) s->ProcessChangePvpteam1(outcome.value());
}

// The record is not read, since the accept check has already matched it to the team sent.
void csPvpsolosetting::ProcessChangePvpteam1(const ZGS_CHANGE_PVPTEAM1_SUCC_U&) {
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetAllTeamsettings(panel);
    CloseBattleshipsetting();
}

// The qualified call skips any OnDestroy in the classes between, so cleanup added there would not
// run for this screen.
void csPvpsolosetting::OnDestroy() {
    // the fleet screen's reset of the selected fleet team does not concern the arena team
    csUnitlist::OnDestroy();
}
