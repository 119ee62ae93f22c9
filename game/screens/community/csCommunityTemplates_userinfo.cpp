/*
 * Builds the profile view of a player, with its tab buttons, a selection marker and the general,
 * solo and team pages, and opens it with the data to show. BuildUserinfoView is the one registered
 * builder; it calls the page builders directly and stores their components in the view. TeamParts
 * finishes each page with a preview stage and a team panel. ShowUserinfoView creates the tree
 * first and then hands the profile data to InitUserinfoView.
 */
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csArenasoloinfo.h"
#include "game/screens/community/csCommunityRegister.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csUserinfoView.h"
#include "game/ui/csPreview.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// The preview and the read-only team panel every tab has; the panel reports to the tab.
void TeamParts(csTreeBuilder& tab, csTeamviewTab* owner, int32_t teambuttons) {
    // Each tab flies its own stage: the fleet's stage flies the player's team, not this profile's.
    csPreview::Own(owner->m_HeroManager, tab.Node("Preview").obj());
    // The panel is built inside the tab's own tree. The general and team pages ask for 3 team
    // buttons, the solo page for 0.
    GameObject* viewer = csTeamsettingViewer::Build(tab, teambuttons);
    owner->m_Teamsetting = viewer->GetComponent<csTeamsettingViewer>();
    // This back link is how the panel finds the tab it belongs to, so it must be set for each tab
    // separately.
    owner->m_Teamsetting->m_objParent = tab.obj();
}

GameObject* BuildGeneral(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Generalinfo");
    auto* tab = b.Target<csGeneralinfo>();
    tab->m_strName = b.Label("Name");
    tab->m_strLevel = b.Label("Level");
    tab->m_strMission = b.Label("Mission");
    tab->m_strMoi = b.Label("Moi");
    tab->m_imgIcon = b.Image("Icon");
    // Pairs the address of each field with its node name, so one loop creates the node, hides it
    // and stores it. A new optional mark needs just another pair here.
    for (auto [field, name] : {std::pair{&tab->m_objFullawaken, "Fullawaken"},
                               {&tab->m_objPremium, "Premium"},
                               {&tab->m_objBlackback, "Blackback"}}) {
        csTreeBuilder node = b.Node(name);
        node->SetActive(false);
        *field = node.obj();
    }
    eng::Image* rank = b.Image("Rankicon");
    // The field holds the Image, but hiding goes through its object, so whoever shows the rank
    // must switch the object on and not just set a sprite.
    rank->gameObject()->SetActive(false);
    tab->m_imgRankicon = rank;
    TeamParts(b, tab, 3);
    return b;
}

GameObject* BuildSolo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenasoloinfo");
    auto* tab = b.Target<csArenasoloinfo>();
    tab->m_strSoloLevel = b.Label("SoloLevel");
    tab->m_strSoloscore = b.Label("Soloscore");
    tab->m_strMylevel = b.Label("Mylevel");
    tab->m_imgSolomark = b.Image("Solomark");
    TeamParts(b, tab, 0);
    return b;
}

GameObject* BuildTeam(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenateaminfo");
    auto* tab = b.Target<csArenateaminfo>();
    tab->m_str3on3Level = b.Label("Level");
    tab->m_str3on3score = b.Label("Score");
    tab->m_strTiername = b.Label("Tiername");
    tab->m_strWinlose = b.Label("Winlose");
    tab->m_strRate = b.Label("Rate");
    tab->m_strTotalranking = b.Label("Totalranking");
    tab->m_strLeagueranking = b.Label("Leagueranking");
    tab->m_img3on3mark = b.Image("Mark");
    TeamParts(b, tab, 3);
    return b;
}

GameObject* BuildUserinfoView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Userinfoview");
    auto* view = b.Target<csUserinfoView>();
    csTreeBuilder menus = b.Node("Leftmenus");
    static constexpr const char* kTitles[] = {"GENERAL", "INFO", "SOLO", "3 ON 3"};
    for (int k = 0; k < 4; ++k) {
        // The four buttons share one handler and differ by the bound k. The same k is the slot in
        // m_btnLeftmenus and the index into kTitles, so the order of the titles decides which
        // number a press reports: "SOLO" reports 2.
        eng::Button* button = menus.Button("Tab" + std::to_string(k), &csUserinfoView::OnClickedTabbutton, k);
        csTreeBuilder(button->gameObject()).Label("title")->SetText(kTitles[k]);
        view->m_btnLeftmenus[static_cast<size_t>(k)] = button;
    }
    csTreeBuilder marker = b.Node("Selected");
    // Made for its place under the marker; no field keeps it, so later code has to find it by
    // name.
    marker.Label("title");
    view->m_objSelected = marker;
    // Each page is created as a child of the view, so it lives and dies with it.
    view->m_Generalinfo = BuildGeneral(b)->GetComponent<csGeneralinfo>();
    view->m_Arenasoloinfo = BuildSolo(b)->GetComponent<csArenasoloinfo>();
    view->m_Arenateaminfo = BuildTeam(b)->GetComponent<csArenateaminfo>();
    b.Exit("Exit", &csUserinfoView::OnClickedExit);
    return b;
}

}  // namespace

namespace community {

void RegisterUserinfoTemplates() { csUITemplates::Register(csUserinfoView::kTemplate, BuildUserinfoView); }

}  // namespace community

eng::GameObject* ShowUserinfoView(eng::GameObject* opener, const csUserinfoData& info) {
    GameObject* obj = community::OpenOnCanvas(csUserinfoView::kTemplate, opener);
    // The object is returned even when it has no view component; in that case the profile data is
    // not applied.
    if (auto* view = obj != nullptr ? obj->GetComponent<csUserinfoView>() : nullptr)
        view->InitUserinfoView(info);
    return obj;
}
