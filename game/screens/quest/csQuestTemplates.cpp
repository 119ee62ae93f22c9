/*
 * Builds the object trees of the quest, event quest, attendance and milestone screens in code and
 * registers each builder under its template path. The Show functions at the end open such a
 * template on the scene canvas and initialise its view. Builders fill the view's fields and bind
 * its buttons, so node names and child order are part of the contract with the view code and the
 * tests that look them up. RegisterQuestTemplates has to run before a path is loaded, while the
 * templates themselves may refer to one another.
 */
#include "game/screens/quest/csQuestTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/csAttendanceView.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csMilestonerecvView.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/screens/quest/csQuestview.h"
#include "game/screens/quest/csRewardlistView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// A reward picture that opens its item's information when tapped.
void ItemShortcut(const csTreeBuilder& at) {
    // A second builder on the same object takes the shortcut as its target, so the caller's
    // builder keeps its own target for the buttons it adds later.
    csTreeBuilder cell(at.obj());
    cell.Target<csItemshortcut>();
    cell.AsButton(&csItemshortcut::OnClickedItem);
}

// Cells of the reward list: the most segments the event table may hold over all levels.
constexpr int kRewardlistcells = 40;

// A reward cell: its picture "Item" and a count "Count/Text" hidden until a count above 1.
GameObject* BuildRewardcell(GameObject* parent, const char* name) {
    // The tap area is the whole cell, since the shortcut sits on the root; the picture is a child
    // named "Item".
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    ItemShortcut(b);
    b.Image("Item");
    b.Count(false);
    return b;
}

// Fills a quest entry on a builder the caller supplies, so the list's cells and the fixed main
// quest entry of the quest screen share one layout and one set of names.
void WireQuestitem(csTreeBuilder& b) {
    auto* item = b.Target<csQuestitem>();
    item->m_strIcontype = b.Label("Icontype");
    item->m_imgIconback = b.Image("Iconback");
    item->m_imgFill = b.Image("Fill");
    item->m_strTitle = b.Label("Title");
    item->m_strContent = b.Label("Content");
    item->m_imgQuesticon = b.Image("Questicon");
    item->m_sldProgress = b.Node("Progress").Add<eng::Slider>();
    item->m_strProgress = b.Label("Progresstext");
    item->m_tfRewardparent = b.Node("Rewards");
    item->m_pfGameitem = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kRewardcell);
    b.Button("Reward", &csQuestitem::OnClickedReward);
    // The button's looks and its text are children of the button itself, so a builder for that
    // child is needed to add them.
    csTreeBuilder reward = b.At(b->FindChild("Reward"));
    // The three looks start switched off, leaving the plain button with its "Claim" text until the
    // item chooses one.
    for (const char* look : {"Recved", "Complete", "Disable"}) reward.Node(look)->SetActive(false);
    item->m_btnReward = reward.obj();
    item->m_strRewardwords = reward.Label("Text");
    item->m_strRewardwords->SetText("Claim");
    csTreeBuilder stamp = b.Node("Completestamp");
    stamp->SetActive(false);
    item->m_objComplete = stamp.obj();
    // Comes last, when the fields above have been filled.
    item->eng_Create();
}

GameObject* BuildQuestitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Questitem");
    WireQuestitem(b);
    return b;
}

// Puts the tabs, the scrolling list, the fixed main quest, the empty notice, the receive-all
// button and the time limit on one root. The notice and the receive-all button start hidden.
GameObject* BuildQuestview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Questview");
    auto* view = b.Target<csQuestview>();
    csTreeBuilder menus = b.Node("Leftmenus");
    // The tabs' titles: the first list renews daily, the second in days, the third never.
    constexpr const char* kTitles[] = {"Daily", "Weekly", "Achievements"};
    // Slots count from 1 and are passed on to the click handler. The titles are indexed from 0,
    // hence slot - 1, while m_btnLeftmenus uses the slot itself and its entry 0 is not set here.
    for (int32_t slot = 1; slot <= 3; ++slot) {
        eng::Button* tab = menus.Button("Tab" + std::to_string(slot), &csQuestview::OnClickedQuesttype, slot);
        csTreeBuilder at = menus.At(tab);
        at.Label("title")->SetText(kTitles[slot - 1]);
        at.Node("Alimicon")->SetActive(false);
        view->m_btnLeftmenus[static_cast<size_t>(slot)] = at.obj();
    }
    // The chosen tab's mark covers its tab: the tab keeps its size and says its title once.
    csTreeBuilder marker = b.Node("Selected");
    marker.As(eng::LookRole::Overlay);
    marker.Label("title");
    eng::Look::Say(*marker->FindChild("title"), eng::LookRole::Skip);
    marker.Node("Alimicon")->SetActive(false);
    view->m_objSelected = marker.obj();
    csTreeBuilder scroll = b.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    // List items go under Scroll/Viewport/Content, the node that the scroll area moves, not under
    // the scroll area itself.
    view->m_tfQuestist = scroll.Node("Viewport").Node("Content").obj();
    view->m_pfQuestitem = eng::Resources::Load<eng::ObjectTemplate>(csQuestview::kItemTemplate);
    // The main quest sits outside the scroll area, so it stays in place while the list moves.
    csTreeBuilder main = b.Node("Mainquest");
    WireQuestitem(main);
    view->m_objMainquest = main.obj();
    // Wiring the main quest made its csQuestitem the target. The view has to be the target again
    // before the buttons below are bound, as their handlers belong to csQuestview.
    b.Target(view);
    csTreeBuilder none = b.Node("Nonealim");
    none->SetActive(false);
    view->m_objNonealim = none.obj();
    // The button is wrapped in a builder just to get at its object, which is what the view stores
    // and switches on and off.
    view->m_btnRecvall = b.At(b.Button("Recvall", &csQuestview::OnClickedRecvall)).obj();
    view->m_btnRecvall->SetActive(false);
    csTreeBuilder timelimit = b.Node("Timelimit");
    view->m_strTimelimit = timelimit.Label("Text");
    view->m_objTimelimit = timelimit.obj();
    b.Exit("Exit", &csQuestview::OnClickedExit);
    return b;
}

// An event quest entry has three faces, stored by index: 0 is the claim button, 1 the progress
// mark and 2 the done mark. Only the first can be pressed.
GameObject* BuildEventquestitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Eventquestitem");
    auto* item = b.Target<csEventquestitem>();
    item->m_strTitle = b.Label("Title");
    item->m_strContent = b.Label("Content");
    item->m_strGaugecount = b.Label("Gaugecount");
    item->m_strGauge = b.Label("Gaugetext");
    item->m_sldGauge = b.Node("Gauge").Add<eng::Slider>();
    csTreeBuilder buttons = b.Node("Buttons");
    item->m_objButtons[0] = buttons.At(buttons.Button("Claim", &csEventquestitem::CompleteEventquest)).obj();
    item->m_objButtons[1] = buttons.Node("Progress").obj();
    item->m_objButtons[2] = buttons.Node("Done").obj();
    // As with the quest entry, this follows once the fields have been set.
    item->eng_Create();
    return b;
}

// A gauge segment: Segment/Threshold, Segment/Reward/{Icon, Reached, Count/Text}.
GameObject* BuildEventgaugeitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Eventgaugeitem", {100.f, 40.f});
    csTreeBuilder seg = b.Node("Segment");
    seg.Label("Threshold");
    csTreeBuilder reward = seg.Node("Reward");
    csTreeBuilder icon = reward.Node("Icon");
    icon.Add<eng::Image>();
    // The shortcut goes on the icon alone, so a tap on the threshold or on the rest of the segment
    // opens nothing.
    ItemShortcut(icon);
    reward.Node("Reached")->SetActive(false);
    reward.Count();
    return b;
}

// A reward-list cell: Back, Icon (with Count/Text), Datacount, recved.
GameObject* BuildRewardlistcell(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rewardlistcell");
    b.Node("Back");
    csTreeBuilder icon = b.Node("Icon");
    icon.Add<eng::Image>();
    ItemShortcut(icon);
    // The count belongs under the icon here, whereas in the gauge segment it sits beside the icon
    // under "Reward".
    icon.Count();
    b.Label("Datacount");
    b.Node("recved")->SetActive(false);
    return b;
}

// Builds the event screen together with its reward list, which is a panel inside the same tree and
// not a template of its own. The panel starts hidden and the view keeps a reference to it.
GameObject* BuildEventquestlist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Eventquestlist");
    auto* view = b.Target<csEventquestlist>();
    csTreeBuilder menus = b.Node("Leftmenus");
    // Tabs count from 1 for the handler, the name and the title, but are stored from 0, unlike
    // those of the quest screen. Each tab sits 100 lower than the one before: tab 1 at -100, tab 3
    // at -300.
    for (int32_t tab = 1; tab <= csEventquestlist::kTabs; ++tab) {
        eng::Button* button =
            menus.Button("Tab" + std::to_string(tab), &csEventquestlist::OnClickedLeftmenu, tab);
        csTreeBuilder at = menus.At(button);
        at->transform()->SetLocalPosition({0.f, -100.f * static_cast<float>(tab), 0.f});
        at.Label("title")->SetText("Day " + std::to_string(tab));
        at.Node("Alimicon")->SetActive(false);
        view->m_objLeftmenus[static_cast<size_t>(tab - 1)] = at.obj();
    }
    csTreeBuilder marker = b.Node("Selected");
    marker.Label("title");
    marker.Node("Alimicon")->SetActive(false);
    view->m_objSelected = marker.obj();
    view->m_sldGauge = b.Node("Gauge").Add<eng::Slider>();
    // At 700 by 40 the strip has room for seven gauge segments of 100 by 40 side by side.
    view->m_tfGauge = b.Node("Gaugeitems", {700.f, 40.f}).obj();
    view->m_pfGaugeitem = eng::Resources::Load<eng::ObjectTemplate>(csEventquestlist::kGaugeTemplate);
    csTreeBuilder scroll = b.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    view->m_tfEventlist = scroll.Node("Viewport").Node("Content").obj();
    view->m_pfEventquest = eng::Resources::Load<eng::ObjectTemplate>(csEventquestlist::kItemTemplate);
    csTreeBuilder art = b.Node("Operator");
    // The skeleton sits on a child named "Art", while the view is given the holder "Operator"
    // above it. The attendance screen follows the same layout.
    art.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_objOperator = art.obj();
    view->m_strMessage = b.Label("Message");
    view->m_strRemaintime = b.Label("Remaintime");
    b.Button("Rewardlist", &csEventquestlist::OnClickedRewardlist);
    b.Exit("Exit", &csEventquestlist::OnClickedExit);
    csTreeBuilder panel = b.Node("Rewardlistview");
    // The panel gets its own target, so that its Exit button calls csRewardlistView and not the
    // event screen around it.
    auto* list = panel.Target<csRewardlistView>();
    csTreeBuilder cells = panel.Node("Items");
    const auto* cell = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Rewardlistcell");
    // The cells are made in advance because the list is given only their parent and no template.
    // It has to manage with these 40.
    for (int i = 0; i < kRewardlistcells; ++i) eng::Instantiate(cell, cells.obj());
    list->m_tfItemparent = cells.obj();
    list->m_strEventname = panel.Label("Eventname");
    list->m_strRemaintime = panel.Label("Remaintime");
    panel.Exit("Exit", &csRewardlistView::OnClickedExit);
    panel->SetActive(false);
    view->m_RewardlistView = list;
    return b;
}

// An attendance cell: itemicon (with Count/Text), recved (its child carries the stamp
// animation) and `mark` ("skiped" on daily cells, "curpoint" on cumulative ones).
void BuildAttendancecell(const csTreeBuilder& cell, const char* mark) {
    // Shared by daily and cumulative cells. The cell may be a plain node or a button, as only
    // children are added to it and its own target is left alone.
    csTreeBuilder icon = cell.Node("itemicon");
    icon.Add<eng::Image>();
    ItemShortcut(icon);
    icon.Count();
    // Without art the marks are badges that say what they mean.
    csTreeBuilder recved = cell.Node("recved").As(eng::LookRole::Badge);
    auto* stamp = recved.Node("Stamp").Add<eng::Animation>();
    // The clip is registered under the name the attendance view uses, on a child of "recved", so
    // it can only be seen while that mark is switched on.
    stamp->AddClip({csAttendanceView::kStampAnimation, 0.5f, false, {}});
    stamp->playAutomatically = false;  // played by the board on a new date only
    recved->SetActive(false);
    // The mark starts hidden like "recved", so a fresh cell shows only its picture and count until
    // the board sets its state.
    cell.Node(mark).As(eng::LookRole::Badge)->SetActive(false);
}

// Seven daily cells and four cumulative ones hang under two parents, and only those parents are
// stored. The view therefore reaches the cells as children, which makes their order and number
// matter.
GameObject* BuildAttendanceView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Attendanceview");
    auto* view = b.Target<csAttendanceView>();
    csTreeBuilder art = b.Node("Operator");
    art.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_objOperator = art.obj();
    csTreeBuilder days = b.Node("Daily");
    // The index runs from 0 but names and labels count from 1, so the cells are Day1 to Day7 and
    // read "Day 1" to "Day 7".
    for (int k = 0; k < 7; ++k) {
        // Its day first, then what it gives.
        csTreeBuilder day = days.Node("Day" + std::to_string(k + 1));
        day.Label("Dayname")->SetText("Day " + std::to_string(k + 1));
        BuildAttendancecell(day, "skiped");
    }
    view->m_tfDailyrewarditems = days.obj();
    csTreeBuilder cumuls = b.Node("Cumul");
    // Unlike the daily cells these are buttons, each passing its index from 0 to 3 to the handler.
    // Here the names start at 0 as well, Cumul0 to Cumul3.
    for (int32_t k = 0; k < 4; ++k)
        BuildAttendancecell(cumuls.At(cumuls.Button("Cumul" + std::to_string(k),
                                                    &csAttendanceView::OnClickedRecvCumulreward, k)),
                            "curpoint");
    view->m_tfCumulrewarditems = cumuls.obj();
    b.Exit("Exit", &csAttendanceView::OnClickedExit);
    return b;
}

// The progress widget on `b` (its own object or one inside the milestone screen).
csMilestoneSlider* WireMilestoneSlider(csTreeBuilder b) {
    // Adds the widget's component to the object of `b` and makes it the target, so "Recvbtn" and
    // "Open" call the widget. A caller that goes on to add buttons of its own must set its target
    // again.
    auto* slider = b.Target<csMilestoneSlider>();
    slider->m_sldMilestonePoint = b.Node("Slider").Add<eng::Slider>();
    slider->m_strMyPoint = b.Label("MyPoint");
    slider->m_imgBackoperator = b.Image("Backoperator");
    slider->m_strNeedpoint = b.Label("Needpoint");
    slider->m_btnRecvbtn = b.At(b.Button("Recvbtn", &csMilestoneSlider::OnClickedRecvskin)).obj();
    // Hidden until the widget is initialised with a page that can be claimed.
    slider->m_btnRecvbtn->SetActive(false);
    slider->m_imgStep = b.Image("Step");
    b.Button("Open", &csMilestoneSlider::OnClickedSlider);
    // Only the templates are loaded, nothing is built from them yet. The milestone screen contains
    // such a widget itself, so building the screen here would never end.
    slider->m_pfMilestoneView = eng::Resources::Load<eng::ObjectTemplate>(csMilestoneView::kTemplate);
    slider->m_pfMilestonerecvView = eng::Resources::Load<eng::ObjectTemplate>(csMilestonerecvView::kTemplate);
    return slider;
}

GameObject* BuildMilestoneslider(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Milestoneslider");
    WireMilestoneSlider(b);
    return b;
}

// A reward cell of the milestone screens: its picture, a count badge (child 0, with its label as
// child 0) and the reveal animation.
GameObject* BuildMilestoneitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Milestoneitem", {150.f, 150.f});
    b.Add<eng::Image>();
    ItemShortcut(b);
    // The badge has to be the first child: the reward screen takes child 0 of the cell as the
    // badge and child 0 of that as the label. A node added before this line would take its place.
    b.Count(false);
    auto* anim = b.Add<eng::Animation>();
    // The animation is on the cell's root, where the reveal looks for it, and its clip has the
    // name that the reveal plays.
    anim->AddClip({csMilestonerecvView::kCellAnimation, 0.3f, false, {}});
    // Off, so a cell doesn't animate when it is created; CoShowItems starts the cells one after
    // another.
    anim->playAutomatically = false;
    return b;
}

// The screen has a progress widget of its own inside it. Its receive button is a separate one
// bound to the view, which hands the claim on to that widget.
GameObject* BuildMilestoneView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Milestoneview");
    auto* view = b.Target<csMilestoneView>();
    view->m_MilestoneSlider = WireMilestoneSlider(b.Node("Milestoneslider"));
    // The inner widget became the target while it was being wired. Without this line the arrows
    // and buttons below would not be bound to the view.
    b.Target(view);
    view->m_imgStep = {b.Image("Step1"), b.Image("Step2")};
    view->m_strItemrecvs = b.Label("Itemrecvs");
    view->m_tfItemparent = b.Node("Items").obj();
    view->m_pfItem = eng::Resources::Load<eng::ObjectTemplate>(csMilestoneView::kItemTemplate);
    view->m_strRecvedmessage = b.Label("Recvedmessage");
    view->m_btnRecvskin = b.At(b.Button("Recvskin", &csMilestoneView::OnClickedRecvskin)).obj();
    view->m_objDisableback = b.Node("Disableback").obj();
    // The left arrow goes to the previous page and the right one to the next. The view keeps their
    // objects so it can hide them at the first and last page.
    const auto [left, right] = b.Arrows(&csMilestoneView::OnClickedPrev, &csMilestoneView::OnClickedNext);
    view->m_btnLeft = left->gameObject();
    view->m_btnRight = right->gameObject();
    view->m_btnShowskin = b.At(b.Button("Showskin", &csMilestoneView::OnClickedSkinview)).obj();
    b.Button("Mission", &csMilestoneView::OnClickedMission);
    b.Exit("Exit", &csMilestoneView::OnClickedExit);
    return b;
}

// Both labels start empty. The armour bonus is appended to "Recvitems", so a text set here would
// stay in front of it.
GameObject* BuildMilestonerecvView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Milestonerecvview");
    auto* view = b.Target<csMilestonerecvView>();
    view->m_tfItemparent = b.Node("Items").obj();
    // The same cell as on the milestone page, so its badge position and reveal clip serve both
    // screens.
    view->m_pfItem = eng::Resources::Load<eng::ObjectTemplate>(csMilestoneView::kItemTemplate);
    view->m_pfParts = eng::Resources::Load<eng::ObjectTemplate>(csItemrecvPopup::kPartsCell);
    view->m_strRecvmessage = b.Label("Recvmessage");
    view->m_strRecvitems = b.Label("Recvitems");
    view->m_objOpening = b.Node("Opening").Add<eng::SkeletonGraphic>();
    view->m_objBack = b.Node("Back").obj();
    b.Button("OK", &csMilestonerecvView::OnClickedOK);
    return b;
}

// Opens a template on the scene canvas, notes what to hide behind it and switches it on. Returns
// null when the screen could not be opened. The object to hide is set before SetActive, so the
// view already has it when it becomes active.
GameObject* OpenOnCanvas(const char* path, GameObject* hideback) {
    GameObject* obj = csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(path));
    if (obj == nullptr) return nullptr;
    const GameObject* canvas = csUIView::SceneCanvas();
    // An opener that holds the canvas would hide the new screen with it.
    if (auto* view = obj->GetComponent<csUIView>();
        view != nullptr && hideback != nullptr && !canvas->IsChildOf(hideback))
        view->m_objHideBack = hideback;
    obj->SetActive(true);
    return obj;
}

template <class T>
T* Opened(GameObject* obj) {
    // Passes null through, so the Show functions need one check for both a screen that didn't open
    // and one without the expected component.
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// Opens the quest screen and initialises it once it is active. The object is returned even if it
// has no view, and null means nothing was opened.
eng::GameObject* ShowQuestview(eng::GameObject* hideback) {
    GameObject* obj = OpenOnCanvas(csQuestview::kTemplate, hideback);
    if (auto* view = Opened<csQuestview>(obj)) view->InitQuestview();
    return obj;
}

eng::GameObject* ShowEventquestlist(eng::GameObject* hideback) {
    GameObject* obj = OpenOnCanvas(csEventquestlist::kTemplate, hideback);
    if (auto* view = Opened<csEventquestlist>(obj)) view->InitEventquestlist();
    return obj;
}

// The board is filled from the user's received days, so without a user manager the screen opens
// but is not initialised. `automatic` is handed to the view unchanged.
eng::GameObject* ShowAttendanceView(eng::GameObject* hideback, bool automatic) {
    GameObject* obj = OpenOnCanvas(csAttendanceView::kTemplate, hideback);
    auto* view = Opened<csAttendanceView>(obj);
    if (const csUserManager* um = csUserManager::INSTANCE.get(); view != nullptr && um != nullptr)
        view->InitAttendanceView(um->m_bytRecveddailys, um->m_bytRecvedcumuls, um->m_bLongtimenosee,
                                 automatic);
    return obj;
}

// `page` goes to the view as it is; a page the table lacks gives a screen without cells and with
// the widget hidden.
eng::GameObject* ShowMilestoneView(eng::GameObject* hideback, int32_t page) {
    GameObject* obj = OpenOnCanvas(csMilestoneView::kTemplate, hideback);
    if (auto* view = Opened<csMilestoneView>(obj)) view->InitMilestoneView(page);
    return obj;
}

// Ties each template path to its builder. The order of the calls is free: the milestone slider,
// for one, refers to two screens registered after it, and those paths are looked up when a builder
// runs.
void RegisterQuestTemplates() {
    // Wrapped in a lambda because this builder also takes the cell's name, while the others need
    // only the parent.
    csUITemplates::Register(csQuestview::kRewardcell,
                            [](GameObject* parent) { return BuildRewardcell(parent, "Questrewardcell"); });
    csUITemplates::Register(csQuestview::kItemTemplate, BuildQuestitem);
    csUITemplates::Register(csQuestview::kTemplate, BuildQuestview);
    csUITemplates::Register(csEventquestlist::kItemTemplate, BuildEventquestitem);
    csUITemplates::Register(csEventquestlist::kGaugeTemplate, BuildEventgaugeitem);
    csUITemplates::Register("Prefabs/UI/Rewardlistcell", BuildRewardlistcell);
    csUITemplates::Register(csEventquestlist::kTemplate, BuildEventquestlist);
    csUITemplates::Register(csAttendanceView::kTemplate, BuildAttendanceView);
    csUITemplates::Register(csMilestoneView::kItemTemplate, BuildMilestoneitem);
    csUITemplates::Register("Prefabs/UI/Milestoneslider", BuildMilestoneslider);
    csUITemplates::Register(csMilestoneView::kTemplate, BuildMilestoneView);
    csUITemplates::Register(csMilestonerecvView::kTemplate, BuildMilestonerecvView);
}
