/*
 * Builds the node trees of the parts and library screens in code and registers a builder for each
 * template path. A builder makes a root, puts the screen's component on it, adds the controls with
 * their handlers, stores them in the component's fields and returns the root. Pieces are either
 * built straight into a screen, as the reroll window is, or kept as templates for the screen to
 * copy later. Node names and child order count, since screens and tests find nodes by them. Most
 * screens are returned hidden, while list items, tabs, the gauge and the side panel stay active.
 */
#include "game/screens/parts/csPartsTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/parts/csDropparts.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/parts/csLibrarySelectView.h"
#include "game/screens/parts/csLibraryTemplates.h"
#include "game/screens/parts/csLibraryleftmenu.h"
#include "game/screens/parts/csLibrarylogitem.h"
#include "game/screens/parts/csPartsMiniinfo.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csPartsdropQuestion.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/screens/parts/csPartslist.h"
#include "game/screens/parts/csRepeatboost.h"
#include "game/screens/parts/csRerollparts.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Template;

// The grid screens' icon and row templates.
void WireGrid(csUnitlist* list) {
    // The index is the kind of icon the list asks for, so parts icons have to sit at 2 and the
    // slot rows at 0. Other entries are left untouched.
    list->m_pfItemicon[2] = Template(iconpaths::kPartsicon);
    list->m_pfUnitlistitem[0] = Template(iconpaths::kOctagonlist);
}

// A parts icon made from the shared template under a node of the screen.
csPartsicon* PlaceIcon(const csTreeBuilder& b, const char* name) {
    // The named node is made even when the template or its component is missing. The result is
    // then null, and code using the field has to allow for that.
    csTreeBuilder holder = b.Node(name);
    const eng::ObjectTemplate* tmpl = Template(iconpaths::kPartsicon);
    GameObject* obj = tmpl ? eng::Instantiate(tmpl, holder) : nullptr;
    return obj ? obj->GetComponent<csPartsicon>() : nullptr;
}

// Five stat rows "Stat<k>", each with its text "Text".
template <class Texts>
void StatRows(const csTreeBuilder& b, Texts& texts) {
    // The row node is needed because a panel hides a stat by switching off its text's parent. A
    // label placed straight on the panel would take the whole panel with it.
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = b.Node("Stat" + std::to_string(k)).Label("Text");
}

// The direction arrow of a sort button in both looks: "Arrow" (plain) and "Selected/Arrow".
void SortArrows(const csTreeBuilder& button, eng::Ref<eng::Image>& plain, eng::Ref<eng::Image>& selected) {
    plain = button.Image("Arrow");
    // Looks the child up and does not make it, so the caller has to add Selected to the button
    // first.
    selected = button.At(button->FindChild("Selected")).Image("Arrow");
}

// The grid screens' shared controls: scroll view, counter, notice and the four sort buttons.
template <class Screen>
void GridControls(csTreeBuilder& b, Screen* view) {
    csTreeBuilder scroll = b.Node("Scroll");
    view->m_objPartslist = scroll;
    // The grid reaches its content by position, as child 0 of child 0. Viewport must stay the
    // first child of Scroll, and Content the first child of Viewport.
    scroll.Node("Viewport").Node("Content");
    view->m_strPartscount = b.Label("Count");
    view->m_objAlim200 = b.Node("Alim200");
    // Starts hidden and is switched by the grid from the number of owned parts.
    view->m_objAlim200->SetActive(false);
    // The position in this list is the sort mode: 0 number, 1 level, 2 tier, 3 elemental. The
    // handlers below and the button array use the same order, so a change has to be made in all
    // three.
    const char* names[] = {"Sortnumber", "Sortlevel", "Sorttier", "Sortelemental"};
    // A screen using these controls must offer the four handlers under exactly these names, or the
    // template does not compile.
    void (Screen::*handlers[])() = {&Screen::OnClickedSortnumnber, &Screen::OnClickedSortlevel,
                                    &Screen::OnClickedSorttier, &Screen::OnClickedSortelemental};
    for (size_t m = 0; m < 4; ++m) {
        eng::Button* button = b.Button(names[m], handlers[m]);
        view->m_btnSorts[m] = button;
        csTreeBuilder at = b.At(button->gameObject());
        // Mode 0 is marked because the grid's sort mode also starts at 0. The node has to exist
        // before SortArrows looks for it on the next line.
        at.Node("Selected")->SetActive(m == 0);
        // Elemental has no direction and so no arrow. Its button shows the order of the shapes,
        // added after the loop.
        if (m < 3) SortArrows(at, view->m_imgDisableSorticons[m], view->m_imgSelectedSorticons[m]);
    }
    csTreeBuilder elemental = b.At(view->m_btnSorts[3]->gameObject());
    csTreeBuilder plain = elemental.Node("Shapes");
    csTreeBuilder selected = elemental.At(elemental->FindChild("Selected")).Node("Shapes");
    // Both looks get the same five pictures, named and placed from shape 1 to 5, so one shape
    // order can be applied to either parent.
    for (int s = 1; s <= 5; ++s) {
        plain.Image("Shape" + std::to_string(s));
        selected.Image("Shape" + std::to_string(s));
    }
    view->m_tfDisableShapeParent = plain->transform();
    view->m_tfSelectedShapeParent = selected->transform();
}

// A tree of its own because the reroll window keeps the gauge as a template and does not contain
// it from the start.
GameObject* BuildRerollgauage(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rerollgauage");
    b.Image("Gauge");
    return b;
}

GameObject* BuildRerollparts(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rerollparts");
    auto* view = b.Target<csRerollparts>();
    view->m_imgParts = b.Image("Partsimg");
    view->m_Partsicon = PlaceIcon(b, "Partsicon");
    view->m_imgTier = b.Image("Tierimg");
    view->m_strNeedBoostmoney = b.Label("Need");
    view->m_strMyBoostmoney = b.Label("Mine");
    // Row k stands for stat slot k. The toggle passes k to the handler, and the row is stored at
    // the same index, so a tap on the third row reports 2 and belongs to element 2.
    for (int32_t k = 0; k < 5; ++k) {
        csTreeBuilder slot = b.Node("Stat" + std::to_string(k));
        slot.Image("Back");
        slot.Label("Text");
        eng::Button* toggle = slot.Button("Toggle", &csRerollparts::OnClickedCheckstat, k);
        // The lock's mark, in words while no art ships: the stat is kept as it is.
        csTreeBuilder lock = slot.At(toggle->gameObject()).Node("LockOn");
        lock.Label("Mark")->SetText("kept");
        // No stat is marked as kept when the window is built.
        lock->SetActive(false);
        view->m_objRerollStatus[static_cast<size_t>(k)] = slot;
    }
    // The boost money a reroll spends; a tap opens the item's information.
    csTreeBuilder shortcut = b.Node("Rerollicon");
    shortcut.Add<eng::Image>();
    // The handler target changes for this node alone. The builder b still sends the Confirm, Exit
    // and Cancel presses below to the reroll window.
    shortcut.Target<csItemshortcut>();
    shortcut.AsButton(&csItemshortcut::OnClickedItem);
    view->m_objRerollicon = shortcut;
    view->m_pfRerollgauage = Template(csRerollparts::kGaugePath);
    b.Button("Confirm", &csRerollparts::OnClickConfirm);
    b.Exit("Exit", &csRerollparts::OnClickExit);
    b.Button("Cancel", &csRerollparts::OnClickCancel);
    b->SetActive(false);
    return b;
}

GameObject* BuildPartsView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PartsView");
    auto* view = b.Target<csPartsView>();
    view->m_bHideback = true;
    // Takes the icon and row templates but not GridControls: this view brings its own material
    // list and just two sort buttons.
    WireGrid(view);
    auto* anim = b.Add<eng::Animation>();
    // The tier-up clip has to wait until the view plays it; otherwise it could start with the
    // screen.
    anim->playAutomatically = false;
    anim->AddClip(eng::AnimationClip{csPartsView::kTierupAnimation, csPartsView::kTierupShow, false, {}});

    csTreeBuilder content = b.Node("Content");
    view->m_imgParts = content.Image("Partsimg");
    view->m_imgTier = content.Image("Tierimg");
    view->m_strInfo = content.Label("Info");
    view->m_tglLock = content.Toggle("Lock", &csPartsView::OnClickedLock);
    eng::Button* equip = content.Button("Equip", &csPartsView::OnClickedEquip);
    content.At(equip->gameObject()).Node("enable").Label("text");
    view->m_btnEquip = equip->gameObject();
    // Stays hidden unless the view turns it on. A detail opened without team context never shows
    // it.
    view->m_btnEquip->SetActive(false);
    content.Button("Reroll", &csPartsView::OnClickRerollparts);
    view->m_btnLevelsup = content.Button("Levelsup", &csPartsView::OnClickLevelupparts, 0);
    content.At(view->m_btnLevelsup->gameObject()).Node("enable");
    view->m_btnStatus = content.Button("Status", &csPartsView::OnClickedStatus);
    // The view starts on its stats: Statuspan is left on, while this button and the material panel
    // further down start hidden.
    view->m_btnStatus->gameObject()->SetActive(false);
    content.Exit("Exit", &csPartsView::OnClickedExit);

    csTreeBuilder stats = content.Node("Statuspan");
    view->m_objStatuspan = stats;
    StatRows(stats, view->m_strStatuses);
    // The two arrays run in parallel: number and text of index k lie under the same node
    // Result<k>.
    for (size_t k = 0; k < 2; ++k) {
        csTreeBuilder result = stats.Node("Result" + std::to_string(k));
        view->m_strResultBoostnum[k] = result.Label("Boostnum");
        view->m_strResultBoosttext[k] = result.Label("Boosttext");
    }

    csTreeBuilder panel = content.Node("Partslistpan");
    view->m_objPartslistpan = panel;
    view->m_tfPartsparent = panel.Node("Materials").Node("Viewport").Node("Content")->transform();
    for (int k = 0; k < 5; ++k) {
        csTreeBuilder slot = panel.Node("Use" + std::to_string(k));
        // An empty slot says what it waits for.
        panel.At(slot.Image("Back")->gameObject())
            .Label("Text")
            ->SetText("Material " + std::to_string(k + 1));
        // The room of a slot comes from the view's own constants, so changing them there changes
        // this layout as well.
        eng::Look::Reserve(*slot.obj(), csPartsView::kMaterialslotWidth, csPartsView::kMaterialslotHeight);
        // The slots start hidden, since how many materials are wanted depends on the part being
        // shown.
        slot->SetActive(false);
        // Appended in order, so element k is the node Use<k>.
        view->m_objUsepartsicons.emplace_back(slot.obj());
    }
    eng::Button* tierup = panel.Button("Tierup", &csPartsView::OnClickedTierupStart);
    view->m_btnTierupbutton = tierup->gameObject();
    // This mark starts off, unlike the node of the same name under Levelsup, which is left on.
    panel.At(tierup->gameObject()).Node("enable")->SetActive(false);
    view->m_strTierupwords = panel.At(tierup->gameObject()).Label("Text");
    panel.Button("Autoselect", &csPartsView::OnClickedAutoselect);
    // The first two modes of the grid screens under the same node names, so index 0 is number and
    // 1 is level here too.
    const char* names[] = {"Sortnumber", "Sortlevel"};
    void (csPartsView::*handlers[])() = {&csPartsView::OnClickedSortnumnber,
                                         &csPartsView::OnClickedSortlevel};
    for (size_t m = 0; m < 2; ++m) {
        eng::Button* button = panel.Button(names[m], handlers[m]);
        view->m_btnSorts[m] = button;
        csTreeBuilder at = panel.At(button->gameObject());
        at.Node("Selected")->SetActive(m == 0);
        SortArrows(at, view->m_imgDisableSorticons[m], view->m_imgSelectedSorticons[m]);
    }
    panel->SetActive(false);

    // Built in place and not copied from its template, so the field is set as soon as the view
    // exists. It hangs under the root beside Content, which lets the two be shown independently.
    view->m_Rerollparts = BuildRerollparts(b)->GetComponent<csRerollparts>();
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildPartsdropQuestion(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PartsdropQuestion");
    auto* view = b.Target<csPartsdropQuestion>();
    // Left without children here; the window has no entries until something is put under this
    // node.
    view->m_tfItemlist = b.Node("Itemlist")->transform();
    b.Button("OK", &csPartsdropQuestion::OnClickedOK);
    b.Button("Cancel", &csPartsdropQuestion::OnClickedCancel);
    b->SetActive(false);
    return b;
}

GameObject* BuildPartsdroplist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Partsdroplist");
    auto* view = b.Target<csPartsdroplist>();
    view->m_bHideback = true;
    WireGrid(view);
    GridControls(b, view);
    b.Button("Start", &csPartsdroplist::OnClickedStartdrop);
    b.Exit("Exit", &csPartsdroplist::OnClickExit);
    // The confirm window is part of this tree and returns hidden, so the screen has it ready
    // without making it on the first press.
    view->m_Questionpopup = BuildPartsdropQuestion(b)->GetComponent<csPartsdropQuestion>();
    b->SetActive(false);
    return b;
}

GameObject* BuildPartslist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Partslist");
    auto* view = b.Target<csPartslist>();
    WireGrid(view);
    // The detail view is held as a template, so building the list does not build the much larger
    // detail tree.
    view->m_pfPartsView = Template(csPartsViewBase::kTemplatePath);
    GridControls(b, view);
    b.Button("Dropparts", &csPartslist::OnClickedDropparts);
    b.Exit("Exit", &csPartslist::OnClickExit);
    // The dismantle screen sits beside the list, which it hides while shown.
    GameObject* drop = BuildPartsdroplist(parent);
    // The dismantle screen comes from a direct call and lies outside the tree returned here, so
    // its creation hooks are run by hand.
    csUITemplates::RunCreationHooks(drop);
    // The two screens are siblings because a child would vanish together with the list when the
    // list hides itself.
    view->m_Partsdroplist = drop->GetComponent<csPartsdroplist>();
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildDropparts(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Dropparts");
    auto* view = b.Target<csDropparts>();
    view->m_Partsicon = PlaceIcon(b, "Partsicon");
    view->m_imgTier = b.Image("Tierimg");
    view->m_imgShape = b.Image("Shapeimg");
    // These labels lie straight on the window, without a row around them. A stat without a line
    // can be emptied, but hiding its parent would hide the whole window.
    for (size_t k = 0; k < 5; ++k) view->m_strStatuses[k] = b.Label("Stat" + std::to_string(k));
    view->m_strBoostcount = b.Label("Boostcount");
    view->m_strNeedBoostmoney = b.Label("Needboostmoney");
    b.Button("Confirm", &csDropparts::OnClickConfirm);
    b.Button("Cancel", &csDropparts::OnClickCancel);
    b.Exit("Exit", &csDropparts::OnClickExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildPartsMiniinfo(GameObject* parent) {
    // Placed 920 to the side of its parent's origin so that it stands beside the team. It is also
    // returned active, unlike the full screens, so it is visible as soon as it is made.
    csTreeBuilder b = csTreeBuilder::Root(parent, "PartsMiniinfo", {920.f, 0.f});
    auto* panel = b.Target<csPartsMiniinfo>();
    panel->m_Partsicon = PlaceIcon(b, "Partsicon");
    panel->m_imgTier = b.Image("Tierimg");
    StatRows(b, panel->m_strStatuses);
    b.Button("Releasebutton", &csPartsMiniinfo::OnClickedReleasebutton);
    b.Exit("Close", &csPartsMiniinfo::OnClickedRightExit);
    b.Button("Detail", &csPartsMiniinfo::OnClickedPartsview);
    return b;
}

GameObject* BuildRepeatboost(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Repeatboost");
    auto* view = b.Target<csRepeatboost>();
    view->m_Partsicon = PlaceIcon(b, "Partsicon");
    view->m_imgParts = b.Image("Partsimg");
    view->m_imgTier = b.Image("Tierimg");
    view->m_imgShape = b.Image("Shapeimg");
    // Labels without rows, as in the Dropparts window: an unused stat is emptied and its node
    // stays shown.
    for (size_t k = 0; k < 5; ++k) view->m_strStatuses[k] = b.Label("Stat" + std::to_string(k));
    for (int32_t k = 0; k < csRepeatboost::kTries; ++k) {
        // Button k asks for k + 1 tries.
        eng::Button* button = b.Button("Boost" + std::to_string(k), &csRepeatboost::OnClickedTry, k + 1);
        csTreeBuilder at = b.At(button->gameObject());
        // Both marks start hidden, which is the look of a count of 0. OnClickedTry later switches
        // them: with 3 tries the first three buttons carry LockOn and the third the arrow.
        at.Node("LockOn")->SetActive(false);
        at.Node("LockOnArrow")->SetActive(false);
        view->m_btnBoosts[static_cast<size_t>(k)] = button;
    }
    view->m_strBoosttrycount = b.Label("Trycount");
    view->m_strNeedgold = b.Label("Needgold");
    b.Button("Start", &csRepeatboost::OnClickStartBoost);
    b.Button("Cancel", &csRepeatboost::OnClickCancel);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildLibrarySelectView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibrarySelectView");
    auto* view = b.Target<csLibrarySelectView>();
    view->m_bHideback = true;
    csTreeBuilder holder = b.Node("Operator");
    view->m_objOperator = holder;
    // The drawing sits on a child, so the holder can be switched or moved without touching the
    // skeleton component.
    holder.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_pfRelationshipView = Template(csLibrarySelectView::kRelationshipViewPath);
    eng::Button* operators = b.Button("Operators", &csLibrarySelectView::OnClickedOperators);
    eng::Button* units = b.Button("Units", &csLibrarySelectView::OnClickedUnits);
    // Index 0 belongs to the Operators button and 1 to Units. Both marks are left on here, so the
    // screen has to set them when it opens.
    view->m_objAlims[0] = b.At(operators->gameObject()).Node("Alim");
    view->m_objAlims[1] = b.At(units->gameObject()).Node("Alim");
    b.Button("Log", &csLibrarySelectView::OnClickedLog);
    b.Exit("Exit", &csLibrarySelectView::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildLibrarylogitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Librarylogitem");
    auto* item = b.Target<csLibrarylogitem>();
    // The root itself is the button, so a tap anywhere on the item counts. Target has to come
    // first, as the handler belongs to that component.
    b.AsButton(&csLibrarylogitem::OnClickeditem);
    item->m_strNumber = b.Label("Number");
    item->m_strTitle = b.Label("Title");
    item->m_strMissionnumber = b.Label("Mission");
    return b;
}

GameObject* BuildLibraryLogView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibraryLogView");
    auto* view = b.Target<csLibraryLogView>();
    view->m_bHideback = true;
    view->m_pfLogitem = Template(csLibrarylogitem::kTemplatePath);
    csTreeBuilder tabs = b.Node("Tabs");
    const char* names[] = {"Story", "Abyss"};
    // The number k ties three things together: the tab's name, the argument of its handler and its
    // place in m_objLeftmenus. Story is 0 and Abyss is 1, and a new tab has to keep the three in
    // step.
    for (int32_t k = 0; k < 2; ++k) {
        eng::Button* tab = tabs.Button(names[k], &csLibraryLogView::OnClickedLeftMenu, k);
        csTreeBuilder at = tabs.At(tab->gameObject());
        // Both looks are on after building; the screen has to switch one of them off.
        at.Node("On");
        at.Node("Off");
        view->m_objLeftmenus.emplace_back(tab->gameObject());
    }
    csTreeBuilder content = b.Node("List").Node("Viewport").Node("Content");
    // Lies in the same node that receives the log items and is its first child, so code that
    // clears or counts the items must reckon with it.
    content.Node("tag");
    view->m_tfLogitemparent = content->transform();
    b.Exit("Exit", &csLibraryLogView::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildLibraryleftmenu(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Libraryleftmenu");
    auto* tab = b.Target<csLibraryleftmenu>();
    b.AsButton(&csLibraryleftmenu::OnClickedLeftmenu);
    csTreeBuilder selected = b.Node("Selected");
    csTreeBuilder normal = b.Node("Default");
    tab->m_objSelected = selected;
    tab->m_objDefault = normal;
    // The name is written twice, once per look. Element 0 is the text of the selected look and 1
    // that of the default look, so a caller has to fill both.
    tab->m_strMenuname.emplace_back(selected.Label("Text"));
    tab->m_strMenuname.emplace_back(normal.Label("Text"));
    tab->m_objDisable = b.Node("Disable");
    tab->m_objAlims.emplace_back(b.Node("Alim").obj());
    return b;
}

}  // namespace

// Pairs paths with builders. Builders ask for further templates when they run, so finish this
// before the first screen is made: LibraryLogView, for one, stands ahead of the log item it needs.
void RegisterPartsTemplates() {
    csUITemplates::Register(csRerollparts::kGaugePath, BuildRerollgauage);
    csUITemplates::Register(csPartsViewBase::kTemplatePath, BuildPartsView);
    // PartsView already contains this window; the entry makes it available on its own as well.
    csUITemplates::Register(csRerollparts::kTemplatePath, BuildRerollparts);
    csUITemplates::Register(csPartslist::kTemplatePath, BuildPartslist);
    csUITemplates::Register(csPartsMiniinfo::kTemplatePath, BuildPartsMiniinfo);
    csUITemplates::Register(csPartsdroplist::kTemplatePath, BuildPartsdroplist);
    csUITemplates::Register(csPartsdropQuestion::kTemplatePath, BuildPartsdropQuestion);
    csUITemplates::Register(csDropparts::kTemplatePath, BuildDropparts);
    csUITemplates::Register(csRepeatboost::kTemplatePath, BuildRepeatboost);
    csUITemplates::Register(csLibrarySelectView::kTemplatePath, BuildLibrarySelectView);
    csUITemplates::Register(csLibraryLogView::kTemplatePath, BuildLibraryLogView);
    csUITemplates::Register(csLibrarylogitem::kTemplatePath, BuildLibrarylogitem);
    csUITemplates::Register(csLibraryleftmenu::kTemplatePath, BuildLibraryleftmenu);
    RegisterLibraryTemplates();
}
