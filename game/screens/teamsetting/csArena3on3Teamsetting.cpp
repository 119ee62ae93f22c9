/*
 * Runs the team screen for TEAM 1 to 3 on working copies held in csUserManager::m_Myteamtemp,
 * which CoLoadUnitlists fills from the saved teams in m_Pvp3on3team. m_iCurteam tells which copy
 * the panel belongs to: StoreCurteam writes the panel into that copy, and OnClickedSelectteam
 * stores the old team before it shows the new one. Leaving stores the panel once more, compares
 * copies with saved teams and sends those that differ. The screen closes at once when none differ,
 * otherwise after an accepted reply.
 */
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/screens/teamsetting/csArenaTeamRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/cs3on3teamsetting.h"
#include "game/ui/csBattleshipsetting_shared.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

using battleshipsetting::Shown;

// Index 0 is TEAM 1. Each call converts the saved teams anew, so the result is a snapshot that
// later edits do not touch.
std::array<ZGS_MYTEAM, 3> Saved(const csUserManager& um) {
    return {um.m_Pvp3on3team[0].Team(), um.m_Pvp3on3team[1].Team(), um.m_Pvp3on3team[2].Team()};
}

}  // namespace

// The arena flag is set first, so it already holds while the base's Awake runs.
void csArena3on3Teamsetting::Awake() {
    m_bArenamode = true;
    csBattleshipsetting::Awake();
}

// Points into the user manager's array, so writes through it edit the working copy itself: with
// m_iCurteam 3 it is m_Myteamtemp[2]. Null without a user manager or with a number outside 1..3,
// such as the 0 set during loading; a non-null result therefore also proves that m_iCurteam - 1 is
// a valid index.
ZGS_MYTEAM* csArena3on3Teamsetting::Working() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || m_iCurteam < 1 || m_iCurteam > 3) return nullptr;
    return &um->m_Myteamtemp[static_cast<size_t>(m_iCurteam - 1)];
}

// Reads the working copy, not the saved team, so strikers changed on this screen count. Both
// entries are 0 when no team is selected.
std::array<int32_t, 2> csArena3on3Teamsetting::EditedStrikers() const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || m_iCurteam < 1 || m_iCurteam > 3) return {};
    return um->m_Myteamtemp[static_cast<size_t>(m_iCurteam - 1)].m_iStrikertype;
}

void csArena3on3Teamsetting::InitBattleshipsetting(int32_t /*team*/, bool isabyss) {
    StartCoroutine(CoLoadUnitlists(isabyss), "CoLoadUnitlists");
}

eng::Task csArena3on3Teamsetting::CoLoadUnitlists(bool isabyss) {
    eng::Ref<csArena3on3Teamsetting> self(this);
    // The base fills the unit lists first; the sorting, striker list and marks below work on them.
    // The screen or the user manager may be gone after the wait, so both are checked again.
    co_await csBattleshipsetting::CoLoadUnitlists(false, false);
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!self || um == nullptr) co_return;
    // the working copies replace the fleet screen's: the three-on-three panel reads them now
    um->m_Myteamtemp = Saved(*um);
    cs3on3teamsetting::EDITING = true;
    DropPlaceholders();
    SortUnitlist(0);
    BuildStrikerlist();
    const std::array<ZGS_MYTEAM, 3> saved = Saved(*um);
    // Marks come after the striker list is built, so that its icons exist to carry them. At this
    // point the saved teams and the working copies are equal.
    MarkLists(saved);
    co_await eng::NextFrame();
    if (!self) co_return;
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->gameObject()->SetActive(true);
    // Set before any team can be stored, because StoreCurteam redraws its summary with this flag.
    m_bIsabyss = isabyss;
    const int32_t cur = m_iCurteam;
    m_iCurteam = 0;  // nothing to store yet: the panel still shows what it showed before
    // Loading again keeps the selected team, for example 2; a number outside 1..3 falls back to
    // TEAM 1.
    OnClickedSelectteam(cur >= 1 && cur <= 3 ? cur : 1);
    for (size_t t = 0; t < m_Miniteamsettings.size(); ++t)
        if (csMiniteamsetting* summary = m_Miniteamsettings[t].get())
            summary->InitTeamsetting(um->m_Pvp3on3team[t], isabyss);
    // From here on OnShow refreshes the marks and the panel; before this the working copies may
    // not be filled yet.
    m_bInitialized = true;
    m_bListsready = true;
}

void csArena3on3Teamsetting::ShowTeam(const csTeamloadout& team) {
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetTeamsetting(&team);
    if (csPreview* preview = TeamPreview()) preview->StartPreview(team, -1.f);
    ReloadTotalinfo();
}

// Also used by CoLoadUnitlists to show the first team. Touching the team already selected stores
// nothing and redraws it from its working copy.
void csArena3on3Teamsetting::OnClickedSelectteam(int32_t team) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || team < 1 || team > 3) return;
    // Must run before m_iCurteam changes, because StoreCurteam finds its target through it. Going
    // from TEAM 1 to 3 writes the panel to m_Myteamtemp[0] and then shows m_Myteamtemp[2]; the
    // other order would write TEAM 1's units over TEAM 3.
    if (m_iCurteam >= 1 && m_iCurteam != team) StoreCurteam();
    HideBlackback();
    m_iCurteam = team;
    if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetSELETEDTEAM(team);
    for (size_t i = 0; i < m_imgTeamnumber.size(); ++i)
        if (eng::Image* img = m_imgTeamnumber[i].get())
            img->gameObject()->SetActive(static_cast<int32_t>(i) + 1 == team);
    const csTeamloadout shown = um->ChangeMyteam(um->m_Myteamtemp[static_cast<size_t>(team - 1)]);
    if (eng::GameObject* frame = m_objSelectedteam.get()) {
        // The frame takes the position of the touched summary and, below, shows the same team in
        // its own summary and number.
        if (const csMiniteamsetting* under = m_Miniteamsettings[static_cast<size_t>(team - 1)].get())
            frame->transform()->SetLocalPosition(under->transform()->localPosition());
        if (eng::GameObject* inner = frame->FindChild("Teamsetting")) {
            for (int32_t k = 1; k <= 3; ++k)
                if (eng::GameObject* deco = inner->FindChild("numberdeco" + std::to_string(k)))
                    deco->SetActive(k == team);
            if (csMiniteamsetting* summary = inner->GetComponent<csMiniteamsetting>())
                summary->InitTeamsetting(shown, false);
        }
    }
    ShowTeam(shown);
}

// Does nothing without a valid team or a panel, so the working copy is never overwritten from a
// missing panel.
void csArena3on3Teamsetting::StoreCurteam() {
    csUserManager* um = csUserManager::INSTANCE.get();
    ZGS_MYTEAM* w = Working();
    if (um == nullptr || w == nullptr || !m_Teamsetting) return;
    // The copy's own strikers are handed in and not written back below, so storing the panel
    // leaves them unchanged.
    const ZGS_MYTEAM panel = PanelTeam(w->m_iStrikertype);
    const bool ship = Shown(m_Teamsetting->m_Battleshipicon.get());
    w->m_iBattleship = panel.m_iBattleship;
    w->m_strSkinrank = panel.m_strSkinrank;
    if (ship) w->m_iShipskin = panel.m_iShipskin;  // with no ship shown the skin number stays
    w->m_iOperators = panel.m_iOperators;
    w->m_iParts = panel.m_iParts;
    if (csMiniteamsetting* summary = m_Miniteamsettings[static_cast<size_t>(m_iCurteam - 1)].get())
        summary->InitTeamsetting(um->ChangeMyteam(*w), m_bIsabyss);
}

// Takes the list marks off the parts now shown on the panel, then refreshes the panel and the
// selected team's summary. Parts are found through the panel's icons, so it has to run while they
// still show the parts concerned.
void csArena3on3Teamsetting::RefreshPartsmark() {
    if (csTeamsetting* panel = m_Teamsetting.get()) {
        for (const eng::Ref<csPartsicon>& ref : panel->m_Partsicons)
            if (const csPartsicon* part = ref.get(); Shown(part) && part->m_Mypartsdata.m_iUniqindex > 0)
                SetTeammark(2, part->m_Mypartsdata.m_iUniqindex, -1, -1);
        panel->RefreshPartsmark();
    }
    if (m_iCurteam >= 1 && m_iCurteam <= 3)
        if (csMiniteamsetting* summary = m_Miniteamsettings[static_cast<size_t>(m_iCurteam - 1)].get())
            summary->RefreshPartsmark();
}

// The card goes onto the panel's ship icon first, and StoreCurteam then carries it from there into
// the working copy. Stored the other way round, the copy would keep the old rank.
void csArena3on3Teamsetting::SelectSkincard(const std::string& rank, int32_t spaceshipindex) {
    if (csTeamsetting* panel = m_Teamsetting.get())
        if (csSpaceshipicon* ship = panel->m_Battleshipicon.get()) {
            ship->m_strSpaceshipskinrank = eng::Utf8ToUtf16(rank);
            ship->m_iSpaceshipcharindex = spaceshipindex;
        }
    StoreCurteam();
}

// Gives the team as last stored in its working copy, or a default loadout when there is none.
csTeamloadout csArena3on3Teamsetting::GetCurteam() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const ZGS_MYTEAM* w = Working();
    return um != nullptr && w != nullptr ? um->ChangeMyteam(*w) : csTeamloadout();
}

void csArena3on3Teamsetting::OnShow() {
    csBattleshipsetting::OnShow();
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!m_bInitialized || um == nullptr) return;
    // Uses the working copies, so coming back from a screen on top keeps unsaved edits marked; the
    // saved teams would show the state before them.
    MarkLists(um->m_Myteamtemp);
    if (const ZGS_MYTEAM* w = Working()) {
        const csTeamloadout shown = um->ChangeMyteam(*w);
        if (csTeamsetting* panel = m_Teamsetting.get()) panel->SetTeamsetting(&shown);
    }
}

void csArena3on3Teamsetting::OnClickExit() {
    // A second touch while a save is running is ignored, so the teams are not sent twice.
    if (m_bSavingteam) return;
    m_bSavingteam = true;
    m_bInitialized = false;
    HideBlackback();
    // The last panel edits must reach the working copy before CoSaveMyteams compares it with the
    // saved team.
    StoreCurteam();
    if (eng::GameObject* panel = m_objOperatorinfopanel.get()) eng::Destroy(panel);
    m_objOperatorinfopanel = nullptr;
    PauseTeampreview();
    StartCoroutine(CoSaveMyteams(), "CoSaveMyteams");
}

eng::Task csArena3on3Teamsetting::CoSaveMyteams() {
    eng::Ref<csArena3on3Teamsetting> self(this);
    // Frees m_bSavingteam when the coroutine ends on any path, so the next exit can try again
    // after a failure.
    csBusyHold<csArena3on3Teamsetting> hold{self, &csArena3on3Teamsetting::m_bSavingteam};
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) co_return;
    const csArenaTeamRules::csChangedArenaTeams changed =
        csArenaTeamRules::ChangedTeams(um->m_Myteamtemp, Saved(*um));
    if (changed.Count() == 0) {
        CloseBattleshipsetting();
        co_return;
    }
    // The working copies keep the edits on a failure (generic text); the next exit compares and
    // sends again. A reply that names other teams than those sent (a garbled one) is no answer.
    eng::TaskOf<csOutcome<ZGS_CHANGE_PVPTEAM3_SUCC_U>> call = csRequestTask::Call<ZGS_CHANGE_PVPTEAM3_SUCC_U>(
        [changed](csNetworkManager& n) {
            return n.SendChangePvpteam3(changed.Count(), changed.numbers, changed.rows);
        },
        {.leadFrame = true, .accept = [changed](const csReplyAnswer& answer) {
             const auto* saved = answer.First<ZGS_CHANGE_PVPTEAM3_SUCC_U>();
             // Numbers and contents both have to match: after sending TEAM 1 with ship 5, a reply
             // for TEAM 2 is refused, and so is one for TEAM 1 with ship 0.
             return saved != nullptr && csTeamsettingRules::SavedAsSent(changed.numbers, changed.rows,
                                                                        saved->TEAMINDEXES, saved->TEAMSLOTS);
         }});
    const csOutcome<ZGS_CHANGE_PVPTEAM3_SUCC_U> outcome = co_await call;
    if (outcome.ok())
        if (csArena3on3Teamsetting* s = self.get()) s->ProcessChangePvpteam3(outcome.value());
}

void csArena3on3Teamsetting::ProcessChangePvpteam3(const ZGS_CHANGE_PVPTEAM3_SUCC_U&) {
    CloseBattleshipsetting();
}

void csArena3on3Teamsetting::OnDestroy() {
    // Takes back the flag raised in CoLoadUnitlists, so it does not outlive this screen.
    cs3on3teamsetting::EDITING = false;
    csUnitlist::OnDestroy();
}
