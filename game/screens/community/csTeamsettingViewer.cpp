/*
 * Draws another player's teams in a read-only panel and hands the chosen one to the tab around it,
 * which flies it in a battle preview. The Loadout functions turn team packets into csTeamloadout
 * values, InitTeamsettingViewer stores them and draws the first, and a press on a team button
 * redraws the panel and tells the tab. The tab keeps its own copy of the team, and its preview
 * starts once the tab is filled, has a team and is visible. Slot locks are worked out apart from
 * the teams, from the local player's progress.
 */
#include "game/screens/community/csTeamsettingViewer.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserteam.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/state/csUserManager.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTreeBuilder.h"

namespace {

void SetActive(eng::GameObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

using community::MissionName;

// Copies at most kStrikers entries, or fewer if the packet holds fewer; later slots keep what the
// loadout had. A striker kind without a table row still gets its id and entry, just no
// m_Strikerdatas.
template <class Strikers>
void AddStrikers(csTeamloadout& loadout, const Strikers& strikers) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (size_t k = 0; k < csTeamloadout::kStrikers && k < strikers.size(); ++k) {
        loadout.m_iStrikerids[k] = strikers[k].m_iUniqindex;
        loadout.m_Strikers[k] = strikers[k];
        // Ids and entries are copied even when the tables are not loaded; the rest of the loop
        // body needs them.
        if (data == nullptr) continue;
        const auto row = data->m_hashStrikers.find(strikers[k].m_iStrikerindex);
        if (row != data->m_hashStrikers.end() && row->second) loadout.m_Strikerdatas[k] = row->second;
    }
}

}  // namespace

// ---- the panels that own a viewer ----

csTeamloadout csTeamviewTab::Loadout(const ZGS_GET_USERINFO_MISSIONTEAM_U& team) {
    csTeamloadout loadout(team.m_iTeamnumber, team.m_arrTeam, team.m_arrSpaceship, team.m_arrSpaceshipequips,
                          team.m_arrOperators, team.m_arrOperatorequips, team.m_arrParts, team.m_arrStrikers);
    // The skin belongs to the team slots, not to the ship list, and is read from slot 0 after the
    // constructor has taken the other parts.
    loadout.m_strSkinrank = team.m_arrTeam[0].m_strSkinrank;
    loadout.m_iSkinindex = team.m_arrTeam[0].m_iShipskin;
    return loadout;
}

csTeamloadout csTeamviewTab::Loadout(const ZGS_GET_USERINFO_PVPTEAM_U& team) {
    csTeamloadout loadout(team.TEAMINDEX, team.TEAMSLOTS, team.SPACESHIP, team.SPACESHIPEQUIPS,
                          team.OPERATORS, team.OPERATOREQUIPS, team.PARTS, team.STRIKERS);
    loadout.m_strSkinrank = team.TEAMSLOTS[0].m_strSkinrank;
    loadout.m_iSkinindex = team.TEAMSLOTS[0].m_iShipskin;
    // The striker ids, entries and table rows are filled in here, a step the mission overload
    // leaves out.
    AddStrikers(loadout, team.STRIKERS);
    return loadout;
}

// The team is copied, so the pointer need not outlive the call. Null clears m_Curteam, and
// StartPreview then returns without touching the preview.
void csTeamviewTab::SetTeamsetting(const csTeamloadout* team) {
    if (team != nullptr)
        m_Curteam = *team;
    else
        m_Curteam.reset();
    StartPreview();
}

// May be called at any moment: it does nothing until a preview exists, the tab is filled, a team
// is set and the tab is visible. A start refused because the tab was hidden is made up for by
// OnEnable.
void csTeamviewTab::StartPreview() {
    csPreview* preview = m_HeroManager.get();
    if (preview == nullptr || !m_bInited || !m_Curteam || !gameObject()->activeInHierarchy()) return;
    preview->StartPreview(*m_Curteam, -1.0f);
}

void csTeamviewTab::OnEnable() { StartPreview(); }

void csTeamviewTab::OnDisable() {
    // StartPreview needs the same flag, so a tab that was not filled has started nothing that
    // would need a pause.
    if (!m_bInited) return;
    if (csPreview* preview = m_HeroManager.get()) preview->PausePreview();
}

// ---- the viewer ----

void csTeamsettingViewer::Start() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services) return;
    // Written once, at Start: with PASSIVESLOT2OPEN at 3 the text names mission 3. Without the
    // tables the label stays as it was built.
    community::SetText(m_strPassive2lock, eng::Format(community::PopupText("csArenaselectview1-1"),
                                                      MissionName(data->m_Services->PASSIVESLOT2OPEN)));
}

// The list is stored before SetTeamsetting because the pointer passed on leads into m_Teams, and
// the selection is reset first because ShowSelected reads it. The count is just kept; bounds are
// checked against the list.
void csTeamsettingViewer::InitTeamsettingViewer(int32_t count, std::vector<csTeamloadout> teams) {
    m_Teams = std::move(teams);
    m_iSelectedteam = 0;
    m_iTeamcount = count;
    SetTeamsetting(m_Teams.empty() ? nullptr : &m_Teams[0]);
    const eng::GameObject* parent = m_objParent.get();
    // A hidden tab is not told here, so whoever fills it has to set its m_Curteam, as
    // InitGeneralinfo does.
    if (parent != nullptr && parent->activeInHierarchy()) TellParent();
}

void csTeamsettingViewer::TellParent() {
    eng::GameObject* parent = m_objParent.get();
    auto* tab = parent != nullptr ? parent->GetComponent<csTeamviewTab>() : nullptr;
    if (tab == nullptr) return;
    const auto k = static_cast<size_t>(m_iSelectedteam);
    // An empty list gives null, which clears the tab's team.
    tab->SetTeamsetting(k < m_Teams.size() ? &m_Teams[k] : nullptr);
}

void csTeamsettingViewer::ShowSelected() {
    for (size_t i = 0; i < m_btnTeams.size(); ++i) {
        eng::Button* button = m_btnTeams[i].get();
        // Build may create fewer buttons than the array holds, even none, so empty references are
        // normal here.
        if (button == nullptr) continue;
        SetActive(button->gameObject()->FindChild("selected"), static_cast<int32_t>(i) == m_iSelectedteam);
    }
}

// Refusing the team already drawn also spares the owner a second start of the same preview. The
// selection changes before the calls below, since both the marks and TellParent read it.
void csTeamsettingViewer::OnClickedTeamselect(int32_t index) {
    // A button past the teams given is refused like the one already drawn.
    if (index == m_iSelectedteam || index < 0 || static_cast<size_t>(index) >= m_Teams.size()) return;
    m_iSelectedteam = index;
    SetTeamsetting(&m_Teams[static_cast<size_t>(index)]);
    TellParent();
    ShowSelected();
}

void csTeamsettingViewer::SetTeamsetting(const csTeamloadout* loadout) {
    ShowSelected();
    DrawTeam(loadout != nullptr ? *loadout : csTeamloadout());
    // The locks follow this player's progress, not the viewed player's.
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (um == nullptr || data == nullptr || !data->m_Services) return;
    const int32_t progress = um->NORMALLASTMISSION();
    // Entry 0 just fills the place of the first slot, which has no lock; the loop starts at 1. A
    // slot opens when progress reaches its number: with 2, 3 and 5, progress 3 opens slots 1 and 2
    // and leaves slot 3 locked.
    const int32_t opens[4] = {0, data->m_Services->PASSIVESLOT1OPEN, data->m_Services->PASSIVESLOT2OPEN,
                              data->m_Services->ACTICESLOTOPEN};
    for (size_t slot = 1; slot < 4; ++slot) {
        const bool locked = progress < opens[slot];
        if (const csOperatoricon* icon = m_Operatoricons[slot].get())
            if (eng::GameObject* parent = icon->gameObject()->parent())
                SetActive(parent->FindChild("locked"), locked);
        // A locked slot loses the whole box around its skill mark, while its operator slot gains
        // the lock picture.
        if (const eng::Image* mark = m_imgSkillmarks[slot].get())
            SetActive(mark->gameObject()->parent(), !locked);
    }
}

eng::GameObject* csTeamsettingViewer::Build(eng::GameObject* parent, int32_t teambuttons) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Teamsettingviewer");
    // The root stays inactive until the references are filled, so no part of the tree is live half
    // built.
    root->SetActive(false);
    auto* panel = root.Target<csTeamsettingViewer>();
    csTreeBuilder shipSlot = root.Node("Battleship");
    panel->m_Battleshipicon = csSpaceshipicon::Build(shipSlot)->GetComponent<csSpaceshipicon>();
    for (int i = 0; i < 4; ++i) {
        csTreeBuilder slot = root.Node("Operator" + std::to_string(i + 1));
        panel->m_Operatoricons[i] = csOperatoricon::Build(slot)->GetComponent<csOperatoricon>();
        // SetTeamsetting finds this node by name through the icon's parent, so both the name and
        // its place beside the icon matter.
        slot.Node("locked")->SetActive(false);
        panel->m_imgSkillmarks[i] = root.Node("Skillmark" + std::to_string(i + 1)).Image("Mark");
    }
    for (int i = 0; i < 4; ++i) {
        csTreeBuilder slot = root.Node("Parts" + std::to_string(i + 1));
        panel->m_Partsicons[i] = csPartsicon::Build(slot)->GetComponent<csPartsicon>();
        csTreeBuilder markBox = root.Node("Partsmark" + std::to_string(i + 1));
        panel->m_imgPartsmarks[i] = markBox.Image("Mark");
        markBox.Node("locked")->SetActive(false);
    }
    // Names count from 1 and indexes from 0, so Team2 calls OnClickedTeamselect with 1. More than
    // three buttons are not built.
    for (int t = 0; t < teambuttons && t < 3; ++t) {
        csTreeBuilder tab = root.Node("Team" + std::to_string(t + 1));
        panel->m_btnTeams[static_cast<size_t>(t)] =
            tab.AsButton(&csTeamsettingViewer::OnClickedTeamselect, t);
        tab.Node("selected")->SetActive(t == 0);
    }
    panel->m_strPassive2lock = root.Node("Passive2lock").Label("Text");
    root->SetActive(true);
    return root;
}
