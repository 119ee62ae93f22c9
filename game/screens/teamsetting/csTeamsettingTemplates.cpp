/*
 * Builds the object trees of the two arena team screens in code, registers the builders under
 * their template paths and opens the right screen for a requested kind. BuildCommon fills in what
 * both screens share, and each builder hands it a team panel of its own kind. The trees are built
 * inactive; ShowArenaTeamsetting later sets the opener, activates the object and starts its
 * loading. RegisterTeamsettingTemplates has to run before the first opening, which looks the
 * screens up by the same paths.
 */
#include "game/screens/teamsetting/csTeamsettingTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/ui/cs3on3teamsetting.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPvpteamsetting.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

using eng::GameObject;
using templateparts::Template;

// What both screens hold: the icon, side-panel and purchase templates, the four unit lists with
// their tabs, the dark backdrop, the exit, the total-status view with its switch, and the team panel (its
// slots glow while a unit is picked).
void BuildCommon(csTreeBuilder& b, csArenaTeamscreen* screen, GameObject* panelobj) {
    // The order matches the list numbers: 0 for operators, 1 for battleships, 2 for parts and 3
    // for strikers.
    screen->m_pfItemicon = {Template(iconpaths::kOperatoricon), Template(iconpaths::kSpaceshipicon),
                            Template(iconpaths::kPartsicon), Template(iconpaths::kStrikericon)};
    screen->m_pfUnitlistitem[0] = Template(iconpaths::kOctagonlist);
    screen->m_pfOperatorinfo = Template(sidepanelpaths::kOperatorinfo);
    screen->m_pfSpaceshipinfo = Template(sidepanelpaths::kSpaceshipinfo);
    screen->m_pfPartsinfo = Template(sidepanelpaths::kPartsinfo);
    screen->m_pfSpaceshipbuy = Template(sidepanelpaths::kSpaceshipbuy);
    // One number ties a list to its tab: tab 2 makes Unitlist2, stores it at index 2, and its
    // button Tab2 passes 2 to OnClickedUnitlisttab.
    for (int32_t tab = 0; tab < 4; ++tab) {
        csTreeBuilder list = b.Node("Unitlist" + std::to_string(tab));
        list.Node("View").Node("Content");
        screen->m_objUnitlists[static_cast<size_t>(tab)] = list.obj();
        eng::Button* button = b.Node("Tabs").Button("Tab" + std::to_string(tab),
                                                    &csBattleshipsetting::OnClickedUnitlisttab, tab);
        AddUnitlisttabFaces(button->gameObject(), screen, tab);
    }
    AddSortbuttons(b.Node("Sorts"), screen);
    // the side panels open on the backdrop, each with its own release button
    csTreeBuilder back = b.Node("Blackback");
    back.Exit("Close", &csArenaTeamscreen::HideBlackback);
    back->SetActive(false);
    screen->m_objBlackback = back.obj();
    b.Exit("Exit", &csBattleshipsetting::OnClickedExit);
    // the total-status view (the figures panel in it) and its switch
    csTreeBuilder total = b.Node("Totalstatus");
    // Starts hidden, in step with the switch below, whose Teamsetting face is on and whose
    // Operatorinfo face is off.
    total->SetActive(false);
    screen->m_objTotalstatusview = total.obj();
    if (const eng::ObjectTemplate* status = Template(sidepanelpaths::kTotalstatus))
        screen->m_TotalStatus = eng::Instantiate(status, total);
    csTreeBuilder change = b.Node("Changeview");
    change.AsButton(&csBattleshipsetting::OnClickedChangeView);
    change.Node("Teamsetting");
    change.Node("Operatorinfo")->SetActive(false);
    screen->m_objChangeview = change.obj();

    // The panel object must carry a csTeamsetting component, as the pointer is used without a
    // test.
    auto* panel = panelobj->GetComponent<csTeamsetting>();
    panel->m_objParent = b.obj();
    screen->m_Teamsetting = panel;
    // Ties an icon to the panel and gives its slot a glow that starts switched off. The glow hangs
    // on the icon's parent, so it belongs to the slot and not to the icon. A missing icon is
    // skipped, and an icon without a parent gets no glow.
    auto wire = [&](csIcon* icon) {
        if (icon == nullptr) return;
        icon->InitIcon(panelobj);
        if (GameObject* slot = icon->gameObject()->parent()) {
            GameObject* glow = csTreeBuilder(slot).Node("glow");
            glow->SetActive(false);
        }
    };
    // The ship, operator and parts icons are wired here; striker icons are not.
    wire(panel->m_Battleshipicon.get());
    for (const auto& op : panel->m_Operatoricons) wire(op.get());
    for (const auto& part : panel->m_Partsicons) wire(part.get());
    AddEmptyslots(panel);
}

GameObject* BuildPvpsolosetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Pvpsolosetting");
    // Switched off before the screen component is fetched and filled, so the tree is complete
    // before it is first activated.
    b->SetActive(false);  // started by its opener
    auto* screen = b.Target<csPvpsolosetting>();
    // The panel is an argument, so it is fully built before BuildCommon starts and can be wired
    // there.
    BuildCommon(b, screen, csPvpteamsetting::Build(b));
    return b;
}

GameObject* BuildArena3on3Teamsetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arena3on3Teamsetting");
    b->SetActive(false);
    auto* screen = b.Target<csArena3on3Teamsetting>();
    BuildCommon(b, screen, cs3on3teamsetting::Build(b));
    csTreeBuilder teams = b.Node("Teams");
    // Names and the button argument count from 1, the arrays from 0. For t = 3 the cell is Team3,
    // a click passes 3, and the mini panel and number image go to index 2.
    for (int32_t t = 1; t <= 3; ++t) {
        csTreeBuilder cell = teams.Node("Team" + std::to_string(t));
        cell.AsButton(&csArena3on3Teamsetting::OnClickedSelectteam, t);
        screen->m_Miniteamsettings[static_cast<size_t>(t - 1)] =
            csMiniteamsetting::Build(cell)->GetComponent<csMiniteamsetting>();
        screen->m_imgTeamnumber[static_cast<size_t>(t - 1)] =
            b.Node("Teamnumbers").Image("Number" + std::to_string(t));
    }
    // A separate mini panel for the selected team, with one numberdeco node for each of the three
    // teams. The screen keeps the outer frame, and the renamed panel sits inside it.
    csTreeBuilder frame = b.Node("Selectedteam");
    GameObject* inner = csMiniteamsetting::Build(frame);
    inner->SetName("Teamsetting");
    for (int32_t k = 1; k <= 3; ++k) csTreeBuilder(inner).Node("numberdeco" + std::to_string(k));
    screen->m_objSelectedteam = frame.obj();
    return b;
}

}  // namespace

void RegisterTeamsettingTemplates() {
    csUITemplates::Register(csPvpsolosetting::kTemplatePath, BuildPvpsolosetting);
    csUITemplates::Register(csArena3on3Teamsetting::kTemplatePath, BuildArena3on3Teamsetting);
}

// Solo opens its own screen, while Arena3on3 and Abyss share the three-team one. Any other kind
// returns null before anything is opened.
eng::GameObject* ShowArenaTeamsetting(eng::GameObject* opener, int kind) {
    const bool solo = kind == static_cast<int>(csArenaTeamscreenKind::Solo);
    if (!solo && kind != static_cast<int>(csArenaTeamscreenKind::Arena3on3) &&
        kind != static_cast<int>(csArenaTeamscreenKind::Abyss))
        return nullptr;
    GameObject* obj = csUIView::OpenOnCanvas(
        Template(solo ? csPvpsolosetting::kTemplatePath : csArena3on3Teamsetting::kTemplatePath));
    if (obj == nullptr) return nullptr;
    // An opener that holds the canvas is not hidden: it would hide the new screen with it.
    if (auto* view = obj->GetComponent<csUIView>())
        view->m_bHideback = opener != nullptr && !obj->transform()->IsChildOf(opener->transform());
    if (solo) {
        auto* screen = obj->GetComponent<csPvpsolosetting>();
        screen->m_objHideBack = opener;
        // The builder left the tree inactive, so it is switched on before InitBattleshipsetting
        // starts the loading coroutine on it.
        obj->SetActive(true);
        screen->InitBattleshipsetting(0, 0);
    } else {
        auto* screen = obj->GetComponent<csArena3on3Teamsetting>();
        screen->m_objHideBack = opener;
        obj->SetActive(true);
        // The comparison becomes the flag argument: 1 for Abyss, 0 for Arena3on3.
        screen->InitBattleshipsetting(0, kind == static_cast<int>(csArenaTeamscreenKind::Abyss));
    }
    // The solo screen is handed back while its lists may still be loading, since that coroutine
    // waits at least one frame.
    return obj;
}
