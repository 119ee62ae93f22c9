/*
 * Builds the object trees of the world-map and invasion screens in code and registers each builder
 * under its template path. A builder makes a root, attaches the screen's component as the target
 * of the button handlers, then adds children and stores the ones the component needs in its
 * fields. Rows of unknown number are not built here: the screen keeps an empty list node and a
 * template to fill it from. Child names are part of the contract, since objects are also looked up
 * by name, such as the "Lock" below a tab button. Screens that open on request are built hidden.
 */
#include "game/screens/worldmap/csWorldmapTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csInvasionUserinfoView.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "game/screens/worldmap/csInvplaneticon.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csMoiwarstage.h"
#include "game/screens/worldmap/csReducetimeExploreitem.h"
#include "game/screens/worldmap/csReducetimeExploreview.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Template;

// Each path is used twice, by BuildWorldmap to refer to the template and by the registration at
// the end, so both sides share one constant.
constexpr const char* kMissionitemPath = "Prefabs/UI/Missionitem2";
constexpr const char* kExploretablePath = "Prefabs/UI/Exploretable";

GameObject* BuildMissionitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Missionitem2");
    // The target is the component whose methods the later Button calls bind to, so it has to be
    // set before the first button. This builder stores no child in a field of the item.
    b.Target<csMissionitem2>();
    // The mission's name, then the button that opens its briefing: a row that reads as one.
    b.Label("Name");
    b.Button("Mission", &csMissionitem2::OnClickedMission);
    return b;
}

GameObject* BuildExploretable(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Exploretable");
    auto* table = b.Target<csExploretable>();
    table->m_strName = b.Label("Name");
    table->m_strState = b.Label("State");
    // The idle look is its set-up button alone.
    table->m_objIdle = b.Button("Getreward", &csExploretable::OnClickedGetReward)->gameObject();
    // A child node takes over its parent's target, which is why the buttons below bind to
    // csExploretable without naming it again. The idle, running and complete looks are all left
    // switched on here; choosing one is up to the component, by its state.
    csTreeBuilder running = b.Node("Running");
    table->m_objRunning = running.obj();
    running.Button("Reducetime", &csExploretable::OnClickedReducetime);
    running.Button("Stop", &csExploretable::OnClickedStopexplore);
    csTreeBuilder complete = b.Node("Complete");
    table->m_objComplete = complete.obj();
    complete.Button("Getend", &csExploretable::OnClickedGetEndexplore);
    return b;
}

GameObject* BuildExploreinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Exploreinfo");
    auto* info = b.Target<csExploreinfo>();
    info->m_strTitle = b.Label("Title");
    info->m_strTime = b.Label("Time");
    csTreeBuilder places = b.Node("Places");
    // One loop fills both m_objPlaces and m_Placeicons, so the two arrays must have the same
    // length. The node names carry the index, from Place0 up.
    for (size_t i = 0; i < info->m_objPlaces.size(); ++i) {
        csTreeBuilder place = places.Node("Place" + std::to_string(i));
        info->m_objPlaces[i] = place.obj();
        place.Label("Empty");
        // Each place holds both its "Empty" label and an operator icon from the start. The icon is
        // built here once per place, while the operator list below gets a template to make its
        // icons from.
        info->m_Placeicons[i] = csOperatoricon::Build(place)->GetComponent<csOperatoricon>();
    }
    info->m_tfOperatorlist = b.Node("Operatorlist").obj();
    info->m_pfOperatoricon = Template(iconpaths::kOperatoricon);
    info->m_btnStart = b.Button("Start", &csExploreinfo::OnClickedStartExplore);
    b.Exit("Exit", &csExploreinfo::OnClickedExit);
    // Hidden from the start, so making the screen does not yet cover the map: showing it is a step
    // of its own, left out when the slot's exploration has no row.
    b->SetActive(false);
    return b;
}

// The count is built between its two buttons, so the children stand in the order Minus, Count,
// Plus.
GameObject* BuildReducetimeitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Reducetimeexploreitem");
    auto* item = b.Target<csReducetimeExploreitem>();
    item->m_imgIcon = b.Image("Icon");
    item->m_strName = b.Label("Name");
    item->m_strHave = b.Label("Have");
    item->m_strTime = b.Label("Time");
    b.Button("Minus", &csReducetimeExploreitem::OnClickedMinus);
    item->m_strCount = b.Label("Count");
    b.Button("Plus", &csReducetimeExploreitem::OnClickedPlus);
    return b;
}

GameObject* BuildReducetime(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Reducetimeexploreview");
    auto* view = b.Target<csReducetimeExploreview>();
    view->m_strTime = b.Label("Time");
    view->m_tfItemlist = b.Node("Itemlist").obj();
    view->m_pfItem = Template(csReducetimeExploreitem::kTemplatePath);
    view->m_strReduce = b.Label("Reduce");
    b.Button("Reqreducetime", &csReducetimeExploreview::OnClickedReqreducetime);
    csTreeBuilder adver = b.Node("Adver");
    // The advert entry reuses the item component but sets none of its image or label fields, so
    // methods that run for it cannot count on them. The new target holds for this node alone: the
    // Exit button added to b further down still binds to the view.
    view->m_Adver = adver.Target<csReducetimeExploreitem>();
    adver.Button("Watch", &csReducetimeExploreitem::OnClickedAdver);
    adver->SetActive(false);
    b.Exit("Exit", &csReducetimeExploreview::OnClickedExit);
    b->SetActive(false);
    return b;
}

// Clear, Next and Lock are bare marker nodes, all switched on as built, so the stage component has
// to set each of them before the row reads correctly.
GameObject* BuildMoiwarstage(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Moiwarstage");
    auto* stage = b.Target<csMoiwarstage>();
    stage->m_strName = b.Label("Name");
    stage->m_objClear = b.Node("Clear").obj();
    stage->m_objNext = b.Node("Next").obj();
    stage->m_objLock = b.Node("Lock").obj();
    stage->m_btnFight = b.Button("Fight", &csMoiwarstage::OnClickedFight);
    return b;
}

// Each tab is three separate nodes, title, content and bottom, side by side under the root, so a
// tab switch has to turn all three on or off together.
GameObject* BuildWorldmap(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Worldmap2");
    auto* map = b.Target<csWorldmap2>();
    csTreeBuilder missiontitle = b.Node("Missiontitle");
    map->m_objMissiontitle = missiontitle.obj();
    map->m_strChaptername = missiontitle.Label("Chaptername");
    csTreeBuilder missioncontent = b.Node("Missioncontent");
    map->m_objMissioncontent = missioncontent.obj();
    map->m_tfMissionlist = missioncontent.Node("Missionlist").As(eng::LookRole::List).obj();
    csTreeBuilder missionbottom = b.Node("Missionbottom");
    map->m_objMissionbottom = missionbottom.obj();
    map->m_btnExplore = missionbottom.Button("Explore", &csWorldmap2::OnClickedExplore)->gameObject();
    // At moves the builder onto the button's object, so the lock becomes a child of the button. It
    // relies on m_btnExplore being set the line before; placed beside the button, a search for
    // "Lock" from the button would not find it.
    missionbottom.At(map->m_btnExplore.get()).Node("Lock");
    map->m_btnMoiwar = missionbottom.Button("Moiwar", &csWorldmap2::OnClickedMoiwar)->gameObject();
    missionbottom.At(map->m_btnMoiwar.get()).Node("Lock");

    csTreeBuilder exploretitle = b.Node("Exploretitle");
    map->m_objExploretitle = exploretitle.obj();
    exploretitle.Label("Title");
    csTreeBuilder explorecontent = b.Node("Explorecontent");
    map->m_objExplorecontent = explorecontent.obj();
    map->m_tfExplorelist = explorecontent.Node("Explorelist").As(eng::LookRole::List).obj();
    csTreeBuilder explorebottom = b.Node("Explorebottom");
    map->m_objExplorebottom = explorebottom.obj();
    // This bottom bar has no Moiwar button: from the exploration tab the way to the stage panel
    // leads back over the mission tab.
    explorebottom.Button("Mission", &csWorldmap2::OnClickecMissionmode);
    explorebottom.Button("Recvall", &csWorldmap2::OnClickedRecvallExplores);
    // Just the exploration half is switched off, so a new map shows its missions, in step with
    // m_bExploremode starting as false.
    for (GameObject* off :
         {map->m_objExploretitle.get(), map->m_objExplorecontent.get(), map->m_objExplorebottom.get()})
        off->SetActive(false);

    // The moi-war stage ladder over the map; its start screen is linked in by the scene.
    csTreeBuilder moiwar = b.Node("Moiwar");
    // Unlike the other hidden screens, this node is switched off before its component is added, so
    // csMoiwar joins an object that is already inactive.
    moiwar->SetActive(false);
    // Add attaches the component without making it the target. The Exit button below binds a
    // csWorldmap2 method, which needs the map to remain the target of this node.
    csMoiwar* panel = moiwar.Add<csMoiwar>();
    map->m_Moiwar = panel;
    panel->m_tfStagelist = moiwar.Node("Stagelist").As(eng::LookRole::List).obj();
    panel->m_pfStage = Template(csMoiwar::kStageTemplate);
    moiwar.Exit("Exit", &csWorldmap2::OnClickedMoiwarExit);

    // These are references to templates and no object is made from them here. The map makes its
    // mission items and slots from the first two, and the set-up and reduce-time screens when they
    // are first asked for.
    map->m_pfMissionitem = Template(kMissionitemPath);
    map->m_pfExploretable = Template(kExploretablePath);
    map->m_pfExploreinfo = Template(csExploreinfo::kTemplatePath);
    map->m_pfReducetime = Template(csReducetimeExploreview::kTemplatePath);
    return b;
}

GameObject* BuildInvplaneticon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Invplaneticon");
    auto* icon = b.Target<csInvplaneticon>();
    icon->m_strName = b.Label("Name");
    icon->m_strState = b.Label("State");
    // Who holds it: the holder's picture and name, and the attacker's while it is under attack.
    csTreeBuilder holder = b.Node("Holder");
    icon->m_objHolder = holder.obj();
    icon->m_imgHoldericon = holder.Image("Holdericon");
    icon->m_strHoldername = holder.Label("Holdername");
    csTreeBuilder attacker = b.Node("Attacker");
    icon->m_objAttacker = attacker.obj();
    icon->m_imgAttackericon = attacker.Image("Attackericon");
    icon->m_strAttackername = attacker.Label("Attackername");
    // How long it is held and what that has yielded.
    csTreeBuilder held = b.Node("Held");
    icon->m_objHeld = held.obj();
    icon->m_strHeldtime = held.Label("Heldtime");
    icon->m_strYield = held.Label("Yield");
    csTreeBuilder cool = b.Node("Cooltime");
    icon->m_objCooltime = cool.obj();
    icon->m_strCooltime = cool.Label("Cooltimeleft");
    eng::Image* gauge = cool.Image("Cooltimegauge");
    // Filled lets the gauge be drawn in part, which a cooldown needs; a plain image would always
    // show whole.
    gauge->SetType(eng::Image::Type::Filled);
    icon->m_imgCooltimegauge = gauge;
    // Its upgrade stars and the next upgrade's price.
    icon->m_strLevel = b.Label("Upgradelevel");
    icon->m_strCost = b.Label("Upgradecost");
    eng::Button* planet = b.Button("Planet", &csInvplaneticon::OnClickedPlanet);
    icon->m_btnPlanet = planet;
    // The caption is a label inside the button, kept in its own field so that the wording can be
    // changed without touching the button. The text set below is its starting value.
    icon->m_strPlanetbutton = b.At(planet->gameObject()).Label("Text");
    icon->m_strPlanetbutton->SetText("Take this planet");
    icon->m_btnUpgrade = b.Button("Upgradeplanet", &csInvplaneticon::OnClickedUpgrade);
    return b;
}

// The holder's fleet over the invasion screen: a popup of it.
void BuildInvasionUserinfo(const csTreeBuilder& parent, csInvasionView* view) {
    // Built as a node of the invasion screen and not from a root of its own, so it has no template
    // path and comes into being with the screen, hidden.
    csTreeBuilder b = parent.Node("InvasionUserinfopopup");
    // From here on this node's buttons go to the popup's component. The parent's builder keeps its
    // own target, so the screen's Exit button still closes the screen and not the popup.
    auto* info = b.Target<csInvasionUserinfoView>();
    view->m_InvasionUserinfoView = info;
    info->m_imgHoldericon = b.Image("Holdericon");
    info->m_strName = b.Label("Name");
    info->m_strLevel = b.Label("Level");
    info->m_strStars = b.Label("Stars");
    info->m_Spaceshipicon = csSpaceshipicon::Build(b)->GetComponent<csSpaceshipicon>();
    csTreeBuilder operators = b.Node("Operators");
    // The array's size sets the number of icons, so a change to m_Operatoricons needs no change
    // here.
    for (size_t i = 0; i < info->m_Operatoricons.size(); ++i)
        info->m_Operatoricons[i] = csOperatoricon::Build(operators)->GetComponent<csOperatoricon>();
    b.Button("Attack", &csInvasionUserinfoView::OnClickedAttack);
    b.Exit("Exit", &csInvasionUserinfoView::OnClickedExit);
    b->SetActive(false);
}

GameObject* BuildInvasionView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "InvasionView");
    auto* view = b.Target<csInvasionView>();
    csTreeBuilder header = b.Node("Header");
    view->m_strLightning = header.Label("Lightning");
    view->m_strLightningtime = header.Label("Lightningtime");
    view->m_strGold = header.Label("Gold");
    view->m_strCrystal = header.Label("Crystal");
    csTreeBuilder safety = b.Node("Safetyplanets");
    // The safety planets are a fixed set, built in place with the same builder that serves the
    // list's template, so both kinds of icon have the same children.
    for (size_t i = 0; i < view->m_Safetyplanet.size(); ++i) {
        GameObject* icon = BuildInvplaneticon(safety);
        // The builder names every icon "Invplaneticon"; the index sets these apart, from
        // Safetyplanet0 up.
        icon->SetName("Safetyplanet" + std::to_string(i));
        view->m_Safetyplanet[i] = icon->GetComponent<csInvplaneticon>();
    }
    view->m_tfPlanetlist = b.Node("Planetlist").As(eng::LookRole::List).obj();
    view->m_pfPlanet = Template(csInvplaneticon::kTemplatePath);
    view->m_tfAlimlist = b.Node("Alimlist").obj();
    BuildInvasionUserinfo(b, view);
    b.Exit("Exit", &csInvasionView::OnClickedExit);
    b->SetActive(false);
    return b;
}

}  // namespace

// Path and builder are paired by hand, so a new template needs a line here besides its builder,
// under the same constant that its users pass to Template.
void RegisterWorldmapTemplates() {
    // The operator icons of the set-up screen come from a template that is not in the list below,
    // so the icon templates are registered along with these.
    RegisterIconTemplates();
    csUITemplates::Register(kMissionitemPath, BuildMissionitem);
    csUITemplates::Register(kExploretablePath, BuildExploretable);
    csUITemplates::Register(csExploreinfo::kTemplatePath, BuildExploreinfo);
    csUITemplates::Register(csReducetimeExploreitem::kTemplatePath, BuildReducetimeitem);
    csUITemplates::Register(csReducetimeExploreview::kTemplatePath, BuildReducetime);
    csUITemplates::Register(csMoiwar::kStageTemplate, BuildMoiwarstage);
    csUITemplates::Register(csWorldmap2::kTemplatePath, BuildWorldmap);
    csUITemplates::Register(csInvplaneticon::kTemplatePath, BuildInvplaneticon);
    csUITemplates::Register(csInvasionView::kTemplatePath, BuildInvasionView);
}
