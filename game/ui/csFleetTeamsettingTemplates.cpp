#include "game/ui/csFleetTeamsettingTemplates.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// The screen: the team panel (its clicks come here), the backdrop the slots are lifted onto, the
// four unit lists (list / view / content; the striker list covered), the tab and sort buttons, the
// total-status view (the team figures panel in it) with its switch, the side-panel templates, and
// the exit.
GameObject* BuildBattleshipsetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Battleshipsetting");
    b->SetActive(false);
    auto* screen = b.Target<csBattleshipsetting>();
    screen->m_pfItemicon = {eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kSpaceshipicon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon)};
    screen->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
    screen->m_pfOperatorinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kOperatorinfo);
    screen->m_pfSpaceshipinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kSpaceshipinfo);
    screen->m_pfPartsinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kPartsinfo);
    screen->m_pfSpaceshipbuy = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kSpaceshipbuy);
    csTreeBuilder lists = b.Node("Unitlists");
    for (int tab = 0; tab < 4; ++tab) {
        csTreeBuilder list = lists.Node("Unitlist" + std::to_string(tab + 1));
        list.Node("View").Node("Content");
        if (tab == 3) list.Node("comingsoon")->SetActive(false);
        list->SetActive(tab == 0);
        screen->m_objUnitlists[static_cast<size_t>(tab)] = list;
        b.Button("Tab" + std::to_string(tab + 1), &csBattleshipsetting::OnClickedUnitlisttab, tab);
    }
    b.Button("Numbersort", &csBattleshipsetting::OnClickedNumbersort);
    b.Button("Levelsort", &csBattleshipsetting::OnClickedLevelsort);
    b.Button("Tiersort", &csBattleshipsetting::OnClickedTiersort);
    b.Button("Elementalsort", &csBattleshipsetting::OnClickedElementalsort);
    b.Button("Shapesort", &csBattleshipsetting::OnClickedShapesort);
    b.Button("Sortstar", &csBattleshipsetting::OnClickedSortstar);
    if (GameObject* panelobj = csTeamsetting::Build(b)) {
        auto* panel = panelobj->GetComponent<csTeamsetting>();
        panel->m_objParent = b.obj();
        panel->m_bIsBattleteamsettingview = true;
        screen->m_Teamsetting = panel;
    }
    csTreeBuilder backdrop = b.Node("Blackback");
    backdrop->SetActive(false);
    screen->m_objBlackback = backdrop;
    csTreeBuilder total = b.Node("Totalstatus");
    total->SetActive(false);
    screen->m_objTotalstatusview = total;
    // the figures come from the spaceship screens' panel when its template is registered
    if (const auto* status = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kTotalstatus))
        screen->m_TotalStatus = eng::Instantiate(status, total);
    csTreeBuilder change = b.Node("Changeview");
    change.AsButton(&csBattleshipsetting::OnClickedChangeView);
    change.Node("Teamsetting");
    change.Node("Operatorinfo")->SetActive(false);
    screen->m_objChangeview = change;
    b.Button("Skin", &csBattleshipsetting::OnClickedSpaceshipskin);
    b.Button("Exit", &csBattleshipsetting::OnClickedExit);
    return b;
}

}  // namespace

void RegisterFleetTeamsettingTemplates() {
    RegisterIconTemplates();
    csUITemplates::Register(teamsettingpaths::kBattleshipsetting, BuildBattleshipsetting);
}
