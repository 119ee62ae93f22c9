/*
 * Builds the object trees of the mission screens in code and registers each builder under the path
 * its template is asked for by. A screen's builder makes a root, adds the screen's component as
 * the target of the button handlers, and stores the parts it creates in that component's fields.
 * Cells and popups that are made later are stored as templates, looked up by path. Child order and
 * node names are part of the contract: the briefing and the warning boxes reach some parts by
 * child index, and toggles are switched through a child named "disable".
 */
#include "game/screens/mission/csMissionTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/mission/csAutoalimpopup.h"
#include "game/screens/mission/csAutomodeinfo.h"
#include "game/screens/mission/csBuffsaleView.h"
#include "game/screens/mission/csDropitemsPopup.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csHoldrelay.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// One drop cell: grade background, icon with its received mark, grade name, parts icon, the
// section title and the value band.
GameObject* BuildDropitem(GameObject* parent) {
    // The cell has a fixed size of 130 by 130. Its received marks, its parts icon and its title
    // line all start hidden, so a fresh cell is a plain item until something turns them on.
    csTreeBuilder b = csTreeBuilder::Root(parent, "Dropitem", {130.f, 130.f});
    b.Add<eng::Image>();
    b.Add<csItemshortcut>();
    csTreeBuilder icon = b.Node("Icon");
    icon.Add<eng::Image>();
    icon.Node("Get")->SetActive(false);
    b.Label("Grade");
    // The parts icon comes from its own builder and is then wrapped again, so that this cell can
    // add an image and a received tag to it. It is hidden as a whole after that.
    GameObject* parts = csPartsicon::Build(b);
    csTreeBuilder(parts).Add<eng::Image>();
    csTreeBuilder(parts).Node("gettag")->SetActive(false);
    parts->SetActive(false);
    csTreeBuilder title = b.Node("Title");
    title.Label("Text");
    title.Node("line")->SetActive(false);
    csTreeBuilder value = b.Node("Valueback");
    value.Label("Value");
    return b;
}

GameObject* BuildDropitemsPopup(GameObject* parent) {
    // The three reward groups start as empty containers. The popup gets the cell template with
    // them, so cells are made per mission and not here.
    csTreeBuilder b = csTreeBuilder::Root(parent, "Dropitemspopup");
    auto* popup = b.Target<csDropitemsPopup>();
    popup->m_strTitle = b.Label("Title");
    popup->m_tfItemsparent1 = b.Node("Firstclear").obj();
    popup->m_tfItemsparent2 = b.Node("Waveclear").obj();
    popup->m_tfItemsparent3 = b.Node("Bosswaveclear").obj();
    popup->m_pfDropitem = Template(csDropitemsPopup::kCellTemplatePath);
    b.Exit("Exit", &csDropitemsPopup::OnClickedExit);
    return b;
}

// The lobby's game-start bar.
GameObject* BuildMissionstartButton(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "GameStart");
    b->SetActive(false);  // shown with the lobby: each showing picks the next mission
    auto* bar = b.Target<csMissionstartButton>();
    b.Add<eng::Image>();
    // The root itself is the start button, so a tap on the bar outside its child buttons starts
    // the game. The children below carry handlers of their own.
    b.AsButton(&csMissionstartButton::OnClickedGameStart);
    Hidden(b.Node("back"));
    // Its buttons first, each keeping its room while hidden, the mission's words after them: the
    // buttons are in one place for every mission the bar shows. The buff box comes before the
    // arrows: it shows only on the next mission, where the bar opens.
    csTreeBuilder buff = b.At(b.Button("Buff", &csMissionstartButton::OnClickedBuffbox)->gameObject());
    bar->m_btnBuff = buff.obj();
    // Select0 to Select2 sit under the buff box and go into the array entry of the same number,
    // hidden until a buff is marked.
    for (size_t i = 0; i < 3; ++i) bar->m_objSelectbuffs[i] = Hidden(buff.Node("Select" + std::to_string(i)));
    // Makes an arrow that reports a click and, through csHoldrelay, also the press and the
    // release, so the bar can tell a held arrow from a tap. The handlers are auto parameters
    // because the member pointers are passed straight on to the builder.
    const auto arrow = [&](const char* name, auto click, auto down, auto up) {
        eng::Button* button = b.Button(name, click);
        csTreeBuilder at = b.At(button->gameObject());
        auto* hold = at.Add<csHoldrelay>();
        at.On(hold->onDown, down);
        at.On(hold->onUp, up);
        return button->gameObject();
    };
    bar->m_btnLeft = arrow("Left", &csMissionstartButton::OnClickedLeft,
                           &csMissionstartButton::OnPointerdownLeft, &csMissionstartButton::OnPointerupLeft);
    bar->m_btnRight =
        arrow("Right", &csMissionstartButton::OnClickedRight, &csMissionstartButton::OnPointerdownRight,
              &csMissionstartButton::OnPointerupRight);
    bar->m_btnSweep = b.Button("Sweep", &csMissionstartButton::OnClickedSweep)->gameObject();
    // Must stay below the four assignments, since each reference is dereferenced here without a
    // check.
    for (GameObject* button :
         {bar->m_btnBuff.get(), bar->m_btnLeft.get(), bar->m_btnRight.get(), bar->m_btnSweep.get()})
        eng::Look::Hold(*button, true);
    bar->m_strGamemission = b.Label("Gamemission");
    bar->m_imgElement = b.Image("Element");
    // The array's size sets how many stars are made, Star0 going to entry 0, so a change to the
    // field's size carries over to the tree.
    for (size_t i = 0; i < bar->m_imgStars.size(); ++i)
        bar->m_imgStars[i] = b.Image("Star" + std::to_string(i));
    bar->m_imgGamemode = b.Image("Gamemode");
    bar->m_pfSweepticketView = Template(csSweepticketView::kTemplatePath);
    bar->m_pfBuffsaleView = Template(csBuffsaleView::kTemplatePath);
    // The bar goes active only now, with its fields filled, so nothing that runs on showing it can
    // meet an unset button or label.
    b->SetActive(true);
    return b;
}

GameObject* BuildBuffsaleView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Buffsaleview");
    auto* view = b.Target<csBuffsaleView>();
    for (int32_t i = 0; i < 3; ++i) {
        csTreeBuilder row = b.Node("Buff" + std::to_string(i));
        // The three rows share one handler, and the bound i tells it which row was tapped. Type in
        // row Buff2 calls OnClickedBufftype with 2, which is also that row's index in m_objOn and
        // m_strItemcounts.
        row.Button("Type", &csBuffsaleView::OnClickedBufftype, i);
        csTreeBuilder on = row.Node("On");
        // Both levels are hidden separately: showing On later does not bring up its "enable"
        // child, which needs a switch of its own.
        on.Node("enable")->SetActive(false);
        on->SetActive(false);
        view->m_objOn[static_cast<size_t>(i)] = on.obj();
        view->m_strItemcounts[static_cast<size_t>(i)] = row.Label("Count");
    }
    csTreeBuilder apply = b.At(b.Button("Apply", &csBuffsaleView::OnClickedApply)->gameObject());
    Hidden(apply.Node("enable"));
    view->m_btnApply = apply.obj();
    b.Exit("Exit", &csBuffsaleView::OnClickedExit);
    return b;
}

GameObject* BuildSweepticketView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SweepticketView");
    auto* view = b.Target<csSweepticketView>();
    csTreeBuilder icon = b.Node("Itemicon");
    icon.Add<eng::Image>();
    view->m_objItemicon = icon.obj();
    // The count chosen reads with the most there is ("1 / 5"), then the slider's ends.
    view->m_strCurcount = b.Label("Curcount");
    view->m_strTotalcount = b.Label("Totalcount");
    view->m_strMincount = b.Label("Mincount");
    view->m_strMaxcount = b.Label("Maxcount");
    eng::Slider* slider = b.Slider("Itemcount", &csSweepticketView::OnSliderChanged);
    // The slider picks a number of sweeps, so it moves in whole steps and its handler gets no
    // fractions.
    slider->SetWholeNumbers(true);
    view->m_sldItemcount = slider;
    eng::InputField* input = b.Input("Input");
    // A typed count is taken when editing ends, not at each key, so half-typed numbers do not
    // reach the view.
    b.On(input->onEndEdit, &csSweepticketView::OnInputend);
    view->m_strInputtext = input;
    csTreeBuilder energy = b.Node("Fleetenergy");
    view->m_strFleetenergyA = energy.Label("A");
    view->m_strFleetenergyB = energy.Label("B");
    // The gauge fields are lists. This layout puts one image into each, so index 0 is the only
    // valid entry here.
    view->m_imgFleetenergyAs.push_back(energy.Image("GaugeA"));
    view->m_imgFleetenergyBs.push_back(energy.Image("GaugeB"));
    b.Button("Plus", &csSweepticketView::OnClickedPlus);
    b.Button("Minus", &csSweepticketView::OnClickedMinus);
    b.Button("Sweep", &csSweepticketView::OnClickedSweep);
    b.Exit("Exit", &csSweepticketView::OnClickedExit);
    // The result view is made along with this one and kept hidden, unlike the popups that are
    // stored as templates. Its object is used at once, so the csSweepClear template has to be
    // registered before this builder runs.
    GameObject* clear = eng::Instantiate(Template(csSweepClear::kTemplatePath), b);
    clear->SetActive(false);
    view->m_SweepClear = clear->GetComponent<csSweepClear>();
    return b;
}

// A run row: the label, and a horizontal scroll view whose content holds the rewards.
GameObject* BuildSweepmissionitems(GameObject* parent) {
    // A row has no component that keeps its parts, so the code filling it has to reach the title
    // and the Content node through the tree. Renaming or reordering these nodes changes that
    // route.
    csTreeBuilder b = csTreeBuilder::Root(parent, "Sweepmissionitems");
    b.Label("Title");
    csTreeBuilder scroll = b.Node("Rewards").Node("Scroll");
    // A row scrolls sideways while the list that BuildSweepClear puts the rows in scrolls
    // vertically, so the two scroll views do not compete for one direction.
    scroll.Add<eng::ScrollRect>()->SetHorizontal(true);
    scroll.Node("Viewport").Node("Content");
    return b;
}

GameObject* BuildSweepgameitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Sweepgameitem");
    b.Add<eng::Image>();
    b.Image("Item");
    b.Count(false);
    return b;
}

// A bare root without image or children. It gives the glow path an object to instantiate, and
// BuildSweepClear uses it for items and parts alike.
GameObject* BuildSweepglow(GameObject* parent) { return csTreeBuilder::Root(parent, "Sweepglow"); }

// Builds only the frame of the result list. Rows, item cells, parts icons and glows are stored as
// templates, because their number depends on what the sweep brought in.
GameObject* BuildSweepClear(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SweepClear");
    auto* view = b.Target<csSweepClear>();
    // Both premium marks start hidden, so neither shows before the view has looked at the user's
    // passes.
    view->m_objPreminum = Hidden(b.Node("Premium"));
    view->m_objStrikerPreminum = Hidden(b.Node("StrikerPremium"));
    csTreeBuilder rows = b.Node("Rows");
    rows.Add<eng::ScrollRect>()->SetVertical(true);
    view->m_tfItemsparent = rows.Node("Viewport").Node("Content").obj();
    view->m_pfMissionitems = Template(csSweepClear::kRowTemplatePath);
    view->m_pfGameitem = Template(csSweepClear::kCellTemplatePath);
    view->m_pfPartsicon = Template(iconpaths::kPartsicon);
    view->m_pfItemGlow = Template(csSweepClear::kGlowTemplatePath);
    view->m_pfPartsGlow = Template(csSweepClear::kGlowTemplatePath);
    view->m_btnSkip = b.Button("Skip", &csSweepClear::OnClickedSkip)->gameObject();
    b.Exit("Exit", &csSweepClear::OnClickedExit);
    return b;
}

// A reward slot: its image and shortcut, the obtained mark (child 0) and the count (child 1).
GameObject* RewardSlot(const csTreeBuilder& b, const std::string& name) {
    // Get has to be made before the count: csMissioninfo::FillFirstclear switches child 0 on for a
    // cleared mission and writes the number below child 1. Swapping them would show the count as
    // the received mark.
    csTreeBuilder slot = b.Node(name);
    slot.Add<eng::Image>();
    slot.Add<csItemshortcut>();
    Hidden(slot.Node("Get"));
    slot.Count(false);
    return slot;
}

// The child must be called "disable", because the briefing finds it by that name to show that a
// function is off. It starts hidden, which reads as on, until the briefing sets it from the stored
// setting. The parameter type limits this helper to csMissioninfo's methods.
GameObject* ToggleButton(const csTreeBuilder& b, const char* name, void (csMissioninfo::*fn)()) {
    csTreeBuilder button = b.At(b.Button(name, fn)->gameObject());
    Hidden(button.Node("disable"));
    return button;
}

// The briefing; the start screen object is a second briefing inside it, without one of its own.
GameObject* BuildMissioninfoTree(GameObject* parent, const char* name, bool withStartobject) {
    // Calls itself once at most: the outer briefing passes withStartobject as true and builds an
    // inner one with false. Everything up to that branch is the same in both, so a part added here
    // appears in both screens.
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    auto* view = b.Target<csMissioninfo>();
    // The briefing's actions first: what comes and goes by mission (arrows, sweep, marks, slots)
    // follows them and moves none of them.
    b.Button("Startbattle", &csMissioninfo::OnClickedStartbattle);
    b.Button("TeamSetting", &csMissioninfo::OnClickedTeamSetting);
    b.Button("Fleetenergy", &csMissioninfo::OnClikcedFleetenergy);
    b.Button("Allitems", &csMissioninfo::OnClickedAllitems);
    // Then the arrows and the sweep, before the mission's words: their places are the same in
    // every briefing, an arrow at the end of the list keeping its room.
    const auto [prev, next] = b.Arrows(&csMissioninfo::OnClickedLeft, &csMissioninfo::OnClickedRight);
    view->m_btnLeft = prev->gameObject();
    view->m_btnRight = next->gameObject();
    for (GameObject* arrow : {view->m_btnLeft.get(), view->m_btnRight.get()}) eng::Look::Hold(*arrow, true);
    // The sweep is held like the arrows because InitMissioninfo hides it for the missions up to 4.
    view->m_btnSweep = ToggleButton(b, "Sweep", &csMissioninfo::OnClickedSweep);
    eng::Look::Hold(*view->m_btnSweep, true);
    view->m_strChapternum = b.Label("Chapternum");
    view->m_strMissionnum = b.Label("Missionnum");
    view->m_strMissionnum2 = b.Label("Missionnum2");
    view->m_strWavecount = b.Label("Wavecount");
    view->m_strBosscount = b.Label("Bosscount");
    view->m_imgElemental = b.Image("Elemental");
    view->m_imgElementaltag = b.Image("Elementaltag");
    view->m_objClear = Hidden(b.Node("Clear"));
    view->m_objCombatnow = Hidden(b.Node("Combatnow"));
    view->Chaptermap = b.Image("Chaptermap");
    csTreeBuilder modes = b.Node("Missionmode");
    // The order is the mode number: Normal is child 0, Ace child 1, Legend child 2.
    // InitMissioninfo shows the child whose index equals the mission's mode, so a new mode has to
    // go at the end.
    for (const char* m : {"Normal", "Ace", "Legend"}) modes.Node(m);
    view->m_objMissionmode = modes.obj();
    csTreeBuilder left = b.Node("Firstclear");
    // The slot arrays fix how many rewards a briefing can show. InitMissioninfo fills them from
    // the front and hides the rest, so the slots are reused for each mission and not rebuilt.
    for (size_t i = 0; i < view->m_objLeftItems.size(); ++i)
        view->m_objLeftItems[i] = RewardSlot(left, "Item" + std::to_string(i));
    csTreeBuilder right = b.Node("Drops");
    for (size_t i = 0; i < view->m_objRightItems.size(); ++i)
        view->m_objRightItems[i] = RewardSlot(right, "Item" + std::to_string(i));
    csTreeBuilder milestone = b.Node("Milestone");
    // InitMissioninfo reaches Get as the first child of the first child, so Mark must stay first
    // under Milestone and Get first under Mark.
    Hidden(milestone.Node("Mark").Node("Get"));
    view->m_objMilestoneitem = Hidden(milestone);
    // Must hold nothing but dots: RefreshChapterbar destroys all of this node's children before it
    // makes new ones. The Fleetwarnings node below is cleared in the same way by
    // fleetwarning::Build.
    view->m_tfNemoparent = b.Node("Nemos").obj();
    view->m_pfNemo = Template(csMissioninfo::kDotTemplatePath);
    // The four toggles are built although csMissioninfo::Start hides them, because the briefing
    // goes on setting their "disable" children from the stored settings.
    view->m_btnAutomode = ToggleButton(b, "Automode", &csMissioninfo::OnClickedAutomode);
    view->m_btnLoopplay = ToggleButton(b, "Loopplay", &csMissioninfo::OnClickedLoopplay);
    view->m_btn2xspeed = ToggleButton(b, "2xspeed", &csMissioninfo::OnClicked2xspeed);
    view->m_btnEconomy = ToggleButton(b, "Economy", &csMissioninfo::OnClickedEconomy);
    view->m_objPremium = Hidden(b.Node("Premium"));
    view->m_objStrikerPremium = Hidden(b.Node("StrikerPremium"));
    view->m_Fleetenergy = csFleetenergy::Build(b, "Fleetenergygauge");
    b.Exit("Exit", &csMissioninfo::OnClickedExit);
    view->m_pfDropitemspopup = Template(csDropitemsPopup::kTemplatePath);
    view->m_pfSweepticketView = Template(csSweepticketView::kTemplatePath);
    view->m_objAutomodealimpopup = Template(csAutoalimpopup::kTemplatePath);
    view->m_tfFleetwarningparent = b.Node("Fleetwarnings").obj();
    view->m_pfFleetwarningbox = Template(csMissioninfo::kWarningTemplatePath);
    // When no team panel can be built, m_Teamsetting stays empty and the briefing skips the
    // element hint it would pass on.
    if (GameObject* team = csTeamsetting::Build(b)) {
        view->m_Teamsetting = team->GetComponent<csTeamsetting>();
        view->m_Teamsetting->m_objParent = b.obj();  // its taps and team switches reach the briefing
    }
    // The team's figures come from the spaceship screens' panel when its template exists.
    if (const eng::ObjectTemplate* status = Template("Prefabs/UI/Pieces/TotalStatus"))
        view->m_Totalstatus = eng::Instantiate(status, b);
    // The nested start screen stays hidden until GetMissionInfo shows it. Only that inner one gets
    // the start bar, so m_Startbar is empty in the outer briefing and m_objStartMissioninfo is
    // empty in the inner one.
    if (withStartobject) {
        view->m_objStartMissioninfo = Hidden(BuildMissioninfoTree(b, "Startmissioninfo", false));
    } else if (const eng::ObjectTemplate* bar = Template(csMissionstartButton::kTemplatePath)) {
        // The start screen ends in the start bar, which starts the mission it shows.
        if (GameObject* start = eng::Instantiate(bar, b)) {
            start->SetActive(true);
            view->m_Startbar = start->GetComponent<csMissionstartButton>();
        }
    }
    return b;
}

GameObject* BuildMissioninfo(GameObject* parent) {
    // The outer root is StartMissioninfo and the nested one Startmissioninfo. They differ in a
    // single capital, so a search by name has to match the case.
    return BuildMissioninfoTree(parent, "StartMissioninfo", true);
}

GameObject* BuildMissionnemo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Missionnemo");
    b.As(eng::LookRole::Skip);  // the waves' dots: the briefing says the count in words
    // The image sits on the root itself, since RefreshChapterbar colours a dot through the
    // component on the instantiated object.
    b.Add<eng::Image>();
    return b;
}

GameObject* BuildFleetwarningbox(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Fleetwarningbox");
    b.Add<eng::Image>();
    // Icon comes first so that the text becomes child 1, where fleetwarning::Build writes the
    // popup text. The image on the root takes the box's colour.
    b.Node("Icon");
    b.Label("Text");
    return b;
}

GameObject* BuildAutoalimpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Autoalimpopup");
    auto* popup = b.Target<csAutoalimpopup>();
    popup->m_tglDonotagain = b.Toggle("Donotagain", &csAutoalimpopup::OnToggled);
    b.Button("Confirm", &csAutoalimpopup::OnClickedConfirm);
    return b;
}

GameObject* BuildPaidmissionView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PaidmissionView");
    auto* view = b.Target<csPaidmissionView>();
    csTreeBuilder tabs = b.Node("Leftmenu");
    // This is child 0 of the tab parent, so a walk over the children meets it before the first
    // tab.
    tabs.Node("Placeholder");  // stays behind the tabs
    view->m_tfLeftmenuparent = tabs.obj();
    view->m_pfLeftmenu = Template("Prefabs/UI/Libraryleftmenu");
    csTreeBuilder rows = b.Node("Rows");
    rows.Add<eng::ScrollRect>()->SetVertical(true);
    view->m_tfPaidmissionparent = rows.Node("Viewport").Node("Content").obj();
    view->m_pfPaidmissionitem = Template(csPaidmissionitem::kTemplatePath);
    view->m_objDisable = Hidden(b.Node("Disable"));
    // The pass card is the market's large card; its button asks this screen's question.
    eng::GameObject* card = csUIView::PlaceUnder(Template(csMarketcard::kTemplatePath), b.obj());
    eng::GameObject* cardbutton = card != nullptr ? card->FindChild("Button") : nullptr;
    if (auto* button = cardbutton != nullptr ? cardbutton->GetComponent<eng::Button>() : nullptr) {
        card->SetName("Itembig");
        // The handler is added through b, so the tap reaches this screen and not the card's own
        // component. The rename gives the card the same name as the plain button in the other
        // branch.
        b.On(button->onClick, &csPaidmissionView::OnClickedMarketitem);
        view->m_Itembig = Hidden(card);
    } else {
        // A card without a button could not be tapped, so it is removed before a plain button
        // takes its place. Either way m_Itembig ends up set and hidden, and the view need not know
        // which kind it holds.
        if (card != nullptr) eng::Destroy(card);
        view->m_Itembig =
            Hidden(b.At(b.Button("Itembig", &csPaidmissionView::OnClickedMarketitem)->gameObject()));
    }
    view->m_strBannertext = b.Label("Banner");
    b.Exit("Exit", &csPaidmissionView::OnClickedExit);
    return b;
}

GameObject* BuildPaidmissionitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Paidmissionitem");
    auto* item = b.Target<csPaidmissionitem>();
    csTreeBuilder cell = b.Node("Gameitem");
    cell.Add<csItemshortcut>();
    cell.Image("Item");
    cell.Count(false);
    item->m_objGameitem = cell.obj();
    item->m_strTitle = b.Label("Title");
    // This slider only displays progress: it is added as a bare component, without the change
    // handler that b.Slider takes.
    item->m_sldProgress = b.Node("Progress").Add<eng::Slider>();
    item->m_objRecvedback = Hidden(b.Node("Recvedback"));
    csTreeBuilder button = b.At(b.Button("Reward", &csPaidmissionitem::OnClickedRecv)->gameObject());
    // Complete and Disable are two separate states of the reward button, both hidden at first. The
    // item keeps the button's object, not its component, so it can reach these children.
    Hidden(button.Node("Complete"));
    Hidden(button.Node("Disable"));
    item->m_btnReward = button.obj();
    return b;
}

GameObject* BuildStartMoiwarinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StartMoiwarinfo");
    auto* view = b.Target<csStartMoiwarinfo>();
    view->m_strMissionnum = b.Label("Missionnum");
    view->m_strWavecount = b.Label("Wavecount");
    view->m_strChance = b.Label("Chance");
    view->m_strBosscount = b.Label("Bosscount");
    csTreeBuilder rewards = b.Node("Rewards");
    // As in the briefing, the array's size decides the number of icons. They start hidden, so a
    // war mission with fewer rewards leaves no blank icons behind.
    for (size_t i = 0; i < view->m_Rewardicons.size(); ++i) {
        csTreeBuilder icon = rewards.Node("Reward" + std::to_string(i));
        icon.Add<eng::Image>();
        icon.Add<csItemshortcut>();
        icon.Count();
        view->m_Rewardicons[i] = Hidden(icon);
    }
    if (GameObject* team = csTeamsetting::Build(b)) view->m_Teamsetting = team->GetComponent<csTeamsetting>();
    // Does the same as ToggleButton above, which cannot be used here because it accepts only
    // csMissioninfo's methods.
    const auto toggle = [&](const char* name, void (csStartMoiwarinfo::*fn)()) {
        csTreeBuilder button = b.At(b.Button(name, fn)->gameObject());
        Hidden(button.Node("disable"));
        return button.obj();
    };
    view->m_btnAutomode = toggle("Automode", &csStartMoiwarinfo::OnClickedAutomode);
    view->m_btnLoopplay = toggle("Loopplay", &csStartMoiwarinfo::OnClickedLoopplay);
    view->m_btn2xspeed = toggle("2xspeed", &csStartMoiwarinfo::OnClicked2xspeed);
    view->m_objAutomodealimpopup = Template(csAutoalimpopup::kTemplatePath);
    b.Button("Startbattle", &csStartMoiwarinfo::OnClickedStartbattle);
    b.Button("TeamSetting", &csStartMoiwarinfo::OnClickedTeamSetting);
    b.Exit("Exit", &csStartMoiwarinfo::OnClickedExit);
    return b;
}

// A received item cell: icon (child 0), frame (child 1) and count badge (child 2).
GameObject* BuildAutomodeitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Automodeitem");
    b.Add<csItem>();
    b.Image("Icon");
    b.Node("Frame");
    b.Count(false);
    return b;
}

GameObject* BuildAutomodeparts(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Automodeparts");
    // The parts icon is a child of the cell, not the cell itself, so its component has to be
    // looked for one level down.
    csPartsicon::Build(b);
    return b;
}

GameObject* BuildAutomodeinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Automodeinfo");
    auto* view = b.Target<csAutomodeinfo>();
    view->m_strMissionnum = b.Label("Missionnum");
    view->m_strWavenum = b.Label("Wavenum");
    view->m_strTime = b.Label("Time");
    view->m_strGold = b.Label("Gold");
    view->m_strTotalGold = b.Label("TotalGold");
    view->m_strRecvrate1 = b.Label("Recvrate1");
    view->m_strRecvrate2 = b.Label("Recvrate2");
    csTreeBuilder modes = b.Node("Automodes");
    // The list's order matters: entry 0 is the title and entry 1 the mode line, whose two variants
    // are its own children.
    view->m_objAutomodes.push_back(modes.Node("Title").obj());
    csTreeBuilder mode = modes.Node("Mode");
    // Flagged and Plain are alternatives for one line. Only Flagged is visible at first, so a
    // switch must turn one on and the other off.
    mode.Node("Flagged");
    Hidden(mode.Node("Plain"));
    view->m_objAutomodes.push_back(mode.obj());
    view->m_objRecvinfo = b.Node("Recvinfo").obj();
    view->m_tfItemparent = b.Node("Items").obj();
    view->m_pfGameitem = Template(csAutomodeinfo::kItemTemplatePath);
    view->m_pfPartsitem = Template(csAutomodeinfo::kPartsTemplatePath);
    view->m_tfFleetwarningparent = b.Node("Fleetwarnings").obj();
    // Shares the briefing's warning box, so a change to BuildFleetwarningbox shows on both
    // screens.
    view->m_pfFleetwarningbox = Template(csMissioninfo::kWarningTemplatePath);
    b.Exit("Exit", &csAutomodeinfo::OnClickedExit);
    b.Button("Setting", &csAutomodeinfo::OnClickedSetting);
    b.Button("Stop", &csAutomodeinfo::InitAutomode);
    return b;
}

}  // namespace

void RegisterMissionTemplates() {
    // The constants used as keys here are the ones the builders above pass to Template, so both
    // sides rely on one spelling of a path. Registering hands over the function; the parent comes
    // with the call that builds the tree.
    csUITemplates::Register(csAutomodeinfo::kItemTemplatePath, BuildAutomodeitem);
    csUITemplates::Register(csAutomodeinfo::kPartsTemplatePath, BuildAutomodeparts);
    csUITemplates::Register(csAutomodeinfo::kTemplatePath, BuildAutomodeinfo);
    csUITemplates::Register(csStartMoiwarinfo::kTemplatePath, BuildStartMoiwarinfo);
    csUITemplates::Register(csPaidmissionitem::kTemplatePath, BuildPaidmissionitem);
    csUITemplates::Register(csPaidmissionView::kTemplatePath, BuildPaidmissionView);
    csUITemplates::Register(csMissioninfo::kDotTemplatePath, BuildMissionnemo);
    csUITemplates::Register(csMissioninfo::kWarningTemplatePath, BuildFleetwarningbox);
    csUITemplates::Register(csAutoalimpopup::kTemplatePath, BuildAutoalimpopup);
    csUITemplates::Register(csSweepClear::kRowTemplatePath, BuildSweepmissionitems);
    csUITemplates::Register(csSweepClear::kCellTemplatePath, BuildSweepgameitem);
    csUITemplates::Register(csSweepClear::kGlowTemplatePath, BuildSweepglow);
    csUITemplates::Register(csSweepClear::kTemplatePath, BuildSweepClear);
    csUITemplates::Register(csSweepticketView::kTemplatePath, BuildSweepticketView);
    csUITemplates::Register(csBuffsaleView::kTemplatePath, BuildBuffsaleView);
    csUITemplates::Register(csMissionstartButton::kTemplatePath, BuildMissionstartButton);
    csUITemplates::Register(csDropitemsPopup::kCellTemplatePath, BuildDropitem);
    csUITemplates::Register(csDropitemsPopup::kTemplatePath, BuildDropitemsPopup);
    csUITemplates::Register(csMissioninfo::kTemplatePath, BuildMissioninfo);
}
