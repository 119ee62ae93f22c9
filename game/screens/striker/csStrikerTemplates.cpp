/*
 * Builds the object trees of the striker screens in code and registers each builder under the path
 * by which the screens load it. A builder makes the nodes, adds the component that runs them,
 * fills that component's references and binds the buttons to its methods. Wiring shared by several
 * screens sits in helpers for the roster, info panel, status panel, rank-up item and awakening
 * row. BuildHub joins the parts: it places the roster, detail and growth screens beside the hub
 * and links them to each other, so their paths must be registered before the hub is built.
 */
#include "game/screens/striker/csStrikerTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerAwakenView.h"
#include "game/screens/striker/csStrikerAwakenquestion.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerStatus.h"
#include "game/screens/striker/csStrikerexpupView.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/screens/striker/csStrikermentalupview.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

constexpr const char* kListPath = csStrikerlist::kTemplatePath;
constexpr const char* kSettingPath = csStrikerSetting::kTemplatePath;

// A bar with no change handler, for values that the screen only displays; sliders the player moves
// are made with b.Slider and a handler.
eng::Slider* PlainSlider(const csTreeBuilder& b, std::string name) {
    csTreeBuilder s = b.Node(std::move(name));
    s.Node("Fill Area").Image("Fill");
    return s.Add<eng::Slider>();
}

// Instantiates the shared icon template and renames the copy for its place in the tree. Returns
// null when the template cannot be loaded, which leaves the caller's reference empty.
csStrikericon* Icon(const csTreeBuilder& at, const char* name) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon);
    GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, at) : nullptr;
    if (obj == nullptr) return nullptr;
    obj->SetName(name);
    return obj->GetComponent<csStrikericon>();
}

// A weapon slot: content (icon, level), lock cover with its message, empty look.
template <class Slot>
Slot* WeaponSlot(const csTreeBuilder& at, const std::string& name, bool popup) {
    csTreeBuilder node = at.Node(name);
    auto* slot = node.Add<Slot>();
    // From here on the slot is the builder's target, so the button bound below calls this slot's
    // own handler and not that of the panel around it.
    csTreeBuilder b(node, slot);
    slot->m_strTitle = b.Label("Title");
    csTreeBuilder content = b.Node("Content");
    slot->m_imgWeaponicon = content.Image("Weaponicon");
    slot->m_strLevel = content.Label("Level");
    slot->m_objContent = content;
    csTreeBuilder disable = b.Node("Disable");
    slot->m_strDisablemessage = disable.Label("Disablemessage");
    // The cover starts hidden and the empty look shown; Empty, Unlock and Lock switch between them
    // later.
    slot->m_objDisable = Hidden(disable);
    slot->m_objEmpty = b.Node("Empty");
    // Must be if constexpr: the plain slot class has no m_strContent, so an ordinary if would not
    // compile for it.
    if constexpr (std::is_same_v<Slot, csStrikerweaponEx>) slot->m_strContent = b.Label("Description");
    // Slots inside the popup get neither the template nor the button, so tapping one does not open
    // another popup on top.
    if (!popup) {
        slot->m_pfStrikerstatuspopup = eng::Resources::Load<eng::ObjectTemplate>(csStrikerStatus::kPopupPath);
        b.AsButton(&csStrikerweaponitem::OnClickeditem);
    }
    return slot;
}

// Wires the four texts that InitStrikerStatus writes, out of the six the array could hold. Without
// slots m_Strikerweapons stays empty, which SetStrikerweapon takes as its sign to stop after the
// stats.
csStrikerStatus* StatusPanel(const csTreeBuilder& at, const char* name, bool withSlots) {
    csTreeBuilder node = at.Node(name);
    auto* status = node.Add<csStrikerStatus>();
    for (size_t i = 0; i < 4; ++i) status->m_strStatus[i] = node.Label("Status" + std::to_string(i));
    if (withSlots)
        for (size_t i = 0; i < 6; ++i)
            status->m_Strikerweapons[i] =
                WeaponSlot<csStrikerweaponitem>(node, "Weapon" + std::to_string(i), false);
    return status;
}

// The info panel; `full` adds the status panel and the icon.
csStrikerInfo* InfoPanel(const csTreeBuilder& at, const char* name, bool full) {
    csTreeBuilder node = at.Node(name);
    auto* info = node.Add<csStrikerInfo>();
    info->m_imgRank = node.Image("Rank");
    info->m_imgElemental = node.Image("Elemental");
    info->m_strLevel = node.Label("Level");
    info->m_strName = node.Label("Name");
    csTreeBuilder stars = node.Node("Stars");
    // Node names count from 1, the array from 0: "Star1" is m_imgStars[0].
    for (size_t i = 0; i < 5; ++i) info->m_imgStars[i] = stars.Image("Star" + std::to_string(i + 1));
    info->m_strCurlevel = node.Label("Curlevel");
    info->m_strNextlevel = node.Label("Nextlevel");
    info->m_sldExp = PlainSlider(node, "Exp");
    info->m_strExp = node.Label("Exptext");
    info->m_sldMental = PlainSlider(node, "Mental");
    info->m_strMental = node.Label("Mentaltext");
    info->m_strMentalper = node.Label("Mentalper");
    info->m_objLevelup = Hidden(node.Node("Levelup"));
    // In the short form m_StrikerStatus and m_Strikericon stay empty, so code that is handed an
    // info panel has to allow for that.
    if (full) {
        info->m_StrikerStatus = StatusPanel(node, "Status", true);
        info->m_Strikericon = Icon(node, "Strikericon");
    }
    return info;
}

// The roster's grid, count, notice, sort buttons and element shapes.
void WireList(csTreeBuilder& b, csStrikerlist* list) {
    // The roster, the experience view and the awakening picker are all wired here. Each passes its
    // own component as a csStrikerlist, so the builder's target must derive from that class for
    // the handlers below to bind.
    list->m_pfItemicon[3] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon);
    list->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
    csTreeBuilder grid = b.Node("Strikerlist");
    grid.Node("Scroll").Node("Content");
    list->m_objStrikerlist = grid;
    list->m_strStrikercount = b.Label("Strikercount");
    list->m_objAlim200 = Hidden(b.Node("Alim200"));
    // Makes one sort button with two arrows: the plain one directly on it and the highlighted one
    // under "Selected", which starts hidden. The index i must equal the button's place in
    // m_btnSorts, so that the button and both images of one order share an index.
    const auto sort = [&](const char* name, void (csStrikerlist::*fn)(), size_t i) -> GameObject* {
        // Button returns the component; going back in through At lets further children be added
        // below its object.
        csTreeBuilder at = b.At(b.Button(name, fn)->gameObject());
        list->m_imgDisableSorticons[i] = at.Image("Arrow");
        csTreeBuilder selected = at.Node("Selected");
        list->m_imgSelectedSorticons[i] = selected.Image("Arrow");
        Hidden(selected);
        return at;
    };
    // A braced list is evaluated from left to right, so the buttons also stand in the tree in this
    // order.
    list->m_btnSorts = {sort("Sortnumber", &csStrikerlist::OnClickedSortnumnber, 0),
                        sort("Sortlevel", &csStrikerlist::OnClickedSortlevel, 1),
                        sort("Sorttier", &csStrikerlist::OnClickedSorttier, 2),
                        sort("Sortelemental", &csStrikerlist::OnClickedSortelemental, 3),
                        sort("Sortstar", &csStrikerlist::OnClickedSortstar, 4)};
    const auto marks = templateparts::FilterMarks(b, "SelectedShapes", "DisableShapes", "Element", 1, 5);
    list->m_tfSelectedShapeParent = marks.selected;
    list->m_tfDisableShapeParent = marks.disabled;
    // Part of the shared wiring, so a screen that uses it needs no exit button of its own.
    b.Exit("Exit", &csStrikerlist::OnClickExit);
}

GameObject* BuildStrikerlist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Strikerlist");
    // Screens and popups are built hidden: placing one only creates its objects, and whatever
    // opens it switches it on. Row templates are built visible.
    Hidden(b);
    auto* list = b.Target<csStrikerlist>();
    WireList(b, list);
    return b;
}

GameObject* BuildStatuspopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Strikerstatuspopup");
    Hidden(b);
    auto* status = b.Target<csStrikerStatus>();
    // These slots carry descriptions. No stat texts are wired here, in keeping with OnClickeditem,
    // which fills the popup through SetStrikerweapon alone.
    for (size_t i = 0; i < 6; ++i)
        status->m_Strikerweapons[i] = WeaponSlot<csStrikerweaponEx>(b, "Weapon" + std::to_string(i), true);
    b.Exit("Exit", &csStrikerStatus::OnClickedExit);
    return b;
}

// A row of six item cells; each cell's image holds its count and selection mark.
GameObject* BuildItemrow(GameObject* parent) {
    // The number of cells comes from the view that uses the row, so the template and the view's
    // indexing cannot drift apart.
    return templateparts::ItemRow<csStrikeritemcell>(parent, "Strikeritemrow", csStrikermentalupview::kCells);
}

GameObject* BuildExpupView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikerexpupView");
    Hidden(b);
    auto* view = b.Target<csStrikerexpupView>();
    // The view derives from csStrikerlist, so the roster's grid, sort buttons and exit serve it as
    // they are; the lines below add only what feeding needs.
    WireList(b, view);
    view->m_Strikerinfo = InfoPanel(b, "Strikerinfo", false);
    view->m_sldNextexp = PlainSlider(b, "Nextexp");
    // The chip cells: a shown row of cells standing for items 1300001 on.
    csTreeBuilder chips = b.Node("Chips");
    for (int32_t c = 0; c < 4; ++c)
        view->m_Expchipicons.emplace_back(
            templateparts::ItemCell<csStrikeritemcell>(chips, "Chip" + std::to_string(c), true));
    b.Button("Autocheck", &csStrikerexpupView::OnClickedAutocheck);
    b.Button("Itemuse", &csStrikerexpupView::OnClickedItemuse);
    csTreeBuilder question = b.Node("Questionpopup");
    // The question panel becomes the target of its own subtree, so OK and Cancel reach it and not
    // the view. m_Parent is its way back to the view.
    auto* panel = question.Target<csStrikerdropquestion>();
    panel->m_Parent = view;
    question.Label("Question")
        ->SetText("Feed the strikers shown to the striker you grow? They are used up for its experience.");
    panel->m_tfItemlist = question.Node("Itemlist");
    question.Button("OK", &csStrikerdropquestion::OnClickedOK);
    question.Button("Cancel", &csStrikerdropquestion::OnClickedCancel);
    view->m_Questionpopup = panel;
    // Hidden separately from the view: opening the view must not bring the question up with it.
    Hidden(question);
    return b;
}

GameObject* BuildMentalupView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikermentalupView");
    Hidden(b);
    auto* view = b.Target<csStrikermentalupview>();
    view->m_Strikerinfo = InfoPanel(b, "Strikerinfo", false);
    view->m_sldNextexp = PlainSlider(b, "Nextexp");
    csTreeBuilder list = b.Node("Itemlist");
    view->m_tfItemlist = list;
    view->m_objItemrow = eng::Resources::Load<eng::ObjectTemplate>(csStrikermentalupview::kRowTemplatePath);
    // Both fields refer to the same row template.
    view->m_pfInventoryitems = view->m_objItemrow;
    // Places a first row in the list at build time, so the list already holds one before the view
    // fills it.
    csUIView::PlaceUnder(view->m_objItemrow.get(), list);
    b.Button("Autocheck", &csStrikermentalupview::OnClickedAutocheck);
    b.Button("Itemuse", &csStrikermentalupview::OnClickedItemuse);
    b.Exit("Exit", &csStrikermentalupview::OnClickedExit);
    return b;
}

// A material slot: the icon (with its check and owned count) and the needed count; hidden until
// a material fills it.
GameObject* Needslot(const csTreeBuilder& at, int32_t k) {
    // The caller stores the returned object under the same number k that is in the name, so
    // "Needitem0" is entry 0 of the need list.
    csTreeBuilder slot = at.Node("Needitem" + std::to_string(k));
    csTreeBuilder icon = slot.Node("itemicon");
    icon.Add<eng::Image>();
    icon.Add<csItemshortcut>();
    Hidden(icon.Node("check"));
    icon.Count();
    slot.Label("tagname");
    // Hiding the slot as a whole also covers the icon, count and label, so an unused slot shows
    // nothing.
    return Hidden(slot);
}

void WireRankupitem(csTreeBuilder& b, csStrikerrankupitem* item) {
    // Serves both the rows of the rank-up table and the single item on the result panel, so a
    // change here shows in both. The builder's target must be the item itself, as the Rankup
    // button binds to it.
    csTreeBuilder content = b.Node("Content");
    item->m_Strikerinfo = InfoPanel(content, "Strikerinfo", false);
    // Built without weapon slots, so filling it ends after the four stat texts.
    item->m_Strikerstatus = StatusPanel(content, "Status", false);
    item->m_strLimitlevel = content.Label("Limitlevel");
    item->m_strAttackbonus = content.Label("Attackbonus");
    item->m_imgUnlockskill = content.Image("Unlockskill");
    item->m_imgRank = content.Image("Rank");
    item->m_strCurlevel = content.Label("Curlevel");
    item->m_strNeedlevel = content.Label("Needlevel");
    for (int32_t k = 0; k < 6; ++k) item->m_objNeeditems[static_cast<size_t>(k)] = Needslot(content, k);
    csTreeBuilder button = b.At(b.Button("Rankup", &csStrikerrankupitem::OnClickedRankup)->gameObject());
    item->m_btnRankup = button;
    // The cover's words go with it: an open step's button says only what it does.
    csTreeBuilder cover = button.Node("disable");
    // The text is a child of the cover, so showing or hiding the cover takes the words along.
    item->m_strDisable = cover.Label("Disabletext");
    Hidden(cover);
}

GameObject* BuildRankupitem(GameObject* parent) {
    // Unlike the screens, the row is not hidden: a copy is visible as soon as it is placed in the
    // table.
    csTreeBuilder b = csTreeBuilder::Root(parent, "Strikerrankupitem");
    auto* item = b.Target<csStrikerrankupitem>();
    WireRankupitem(b, item);
    return b;
}

// A bare image used for the markers of both the rank-up and the awakening view; only the root's
// name differs.
GameObject* BuildDot(GameObject* parent, const char* name) {
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    b.Add<eng::Image>();
    return b;
}

GameObject* BuildRankupView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikerRankupView");
    Hidden(b);
    auto* view = b.Target<csStrikerRankupview>();
    // The row and the marker are kept as templates, to be copied into the Content and Nemos nodes
    // wired below.
    view->m_pfRankupitem = eng::Resources::Load<eng::ObjectTemplate>(csStrikerRankupview::kRowTemplatePath);
    view->m_pfNemo = eng::Resources::Load<eng::ObjectTemplate>(csStrikerRankupview::kNemoTemplatePath);
    csTreeBuilder table = b.Node("Rankuptable");
    view->m_srRankuptable = table.Add<eng::ScrollRect>();
    eng::ScrollRect* scroll = view->m_srRankuptable.get();
    // Both the table's scrolling and the Lader slider report to the view, so each can move without
    // the view losing track of the other. If the view sets one from the other's handler, that
    // change may raise an event as well.
    csTreeBuilder::Bind(scroll->onValueChanged, view, &csStrikerRankupview::OnRanklistChanged);
    view->m_tfRankupitemParent = table.Node("Viewport").Node("Content");
    view->m_tfNemoparent = b.Node("Nemos");
    view->m_sldLader = b.Slider("Lader", &csStrikerRankupview::OnLaderChanged);
    b.Exit("Exit", &csStrikerRankupview::OnClickedExit);
    csTreeBuilder result = b.Node("Result");
    auto* res = result.Target<csStrikerrankupresult>();
    res->m_objStriker = result.Node("Striker");
    // The skeleton sits on a child named "Model", not on m_objStriker itself; the detail screen
    // and the awakening result use the same arrangement.
    csTreeBuilder(res->m_objStriker.get()).Node("Model")->AddComponent<eng::SkeletonGraphic>();
    csTreeBuilder row = result.Node("Strikerrankupitem");
    // A new target for this subtree, so the item's button calls the item and not the result panel
    // around it.
    auto* item = row.Target<csStrikerrankupitem>();
    WireRankupitem(row, item);
    res->m_Strikerrankupitem = item;
    // Bound while the result is the target, so it closes the result and leaves the rank-up view
    // open beneath.
    result.Exit("Exit", &csUIView::OnClickedExit);
    view->m_RankupResult = res;
    Hidden(result);
    return b;
}

// The full form, for the table's rows and the picker's header, adds the step number, icon, counts
// and the two backgrounds. The result panel takes the short form, where those references stay
// empty.
void WireAwakentable(csTreeBuilder& b, csStrikerawakentable* row, bool full) {
    csTreeBuilder content = b.Node("Content");
    row->m_imgAwakenicon = content.Image("Awakenicon");
    row->m_strAttack = content.Label("Attack");
    row->m_Strikerstatus = StatusPanel(content, "Status", false);
    row->m_strSkilllevel = content.Label("Skilllevel");
    if (full) {
        row->m_strAwakennum = content.Label("Awakennum");
        row->m_Strikericon = Icon(content, "Strikericon");
        row->m_strMycount = content.Label("Mycount");
        row->m_strNeedcount = content.Label("Needcount");
        // The backgrounds hang on the row, not on Content, so they can be switched without
        // touching the texts; both start hidden.
        row->m_objClearback = Hidden(b.Node("Clearback"));
        row->m_objUnlockback = Hidden(b.Node("Unlockback"));
    }
}

GameObject* BuildAwakentable(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Strikerawakentable");
    auto* row = b.Target<csStrikerawakentable>();
    WireAwakentable(b, row, true);
    // The whole row is the button, not a part of it.
    b.AsButton(&csStrikerawakentable::OnClickedAwaken);
    return b;
}

GameObject* BuildAwakenView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikerAwakenView");
    Hidden(b);
    auto* view = b.Target<csStrikerAwakenView>();
    view->m_pfAwakentable = eng::Resources::Load<eng::ObjectTemplate>(csStrikerAwakenView::kRowTemplatePath);
    view->m_pfNemo = eng::Resources::Load<eng::ObjectTemplate>(csStrikerAwakenView::kNemoTemplatePath);
    csTreeBuilder table = b.Node("Awakentable");
    view->m_srAwakentable = table.Add<eng::ScrollRect>();
    // As in the rank-up view, the table and the slider each report their movement to the view.
    csTreeBuilder::Bind(view->m_srAwakentable->onValueChanged, view,
                        &csStrikerAwakenView::OnAwakenlistChanged);
    view->m_tfAwakenparent = table.Node("Viewport").Node("Content");
    view->m_tfNemoparent = b.Node("Nemos");
    view->m_sldLader = b.Slider("Lader", &csStrikerAwakenView::OnLaderChanged);
    b.Exit("Exit", &csStrikerAwakenView::OnClickedExit);

    // The picker: the roster's grid under the step's header row.
    csTreeBuilder picker = b.Node("Questionpopup");
    auto* question = picker.Target<csStrikerAwakenquestion>();
    // The picker derives from csStrikerlist and gets the full roster wiring, including that
    // class's own exit, besides the OK and Cancel below.
    WireList(picker, question);
    // The link back to the view can be set here, but the picker's link to the detail screen
    // cannot, as that screen is not known while this template is built; BuildHub sets it.
    question->m_lpParent = view;
    csTreeBuilder header = picker.Node("Strikertable");
    // The header is the same kind of row as in the table but is not made a button, so tapping it
    // does nothing.
    auto* headrow = header.Target<csStrikerawakentable>();
    WireAwakentable(header, headrow, true);
    question->m_Strikertable = headrow;
    csTreeBuilder start =
        picker.At(picker.Button("Start", &csStrikerAwakenquestion::OnClickedItemuse)->gameObject());
    // Left visible, unlike the cover of the rank-up button: Start looks disabled until the picker
    // takes the cover away.
    start.Node("disable");
    question->m_btnStart = start;
    picker.Button("OK", &csStrikerAwakenquestion::OnClickedOK);
    picker.Button("Cancel", &csStrikerAwakenquestion::OnClickedCancel);
    view->m_Questionpopup = question;
    Hidden(picker);

    csTreeBuilder result = b.Node("AwakenResult");
    auto* res = result.Target<csStrikerawakenResult>();
    res->m_objStriker = result.Node("Striker");
    csTreeBuilder(res->m_objStriker.get()).Node("Model")->AddComponent<eng::SkeletonGraphic>();
    csTreeBuilder resrow = result.Node("Strikertable");
    auto* rrow = resrow.Target<csStrikerawakentable>();
    // The result row has no counts or backgrounds, only the icon, attack, status and skill level.
    WireAwakentable(resrow, rrow, false);
    res->m_Strikertable = rrow;
    result.Exit("Exit", &csStrikerawakenResult::OnClickedExit);
    view->m_AwakenResult = res;
    Hidden(result);
    return b;
}

GameObject* BuildSetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikerSetting");
    Hidden(b);
    auto* view = b.Target<csStrikerSetting>();
    // Makes the screen hide the one that opened it for as long as it is shown.
    view->m_bHideback = true;
    view->m_Strikerinfo = InfoPanel(b, "Strikerinfo", true);
    // Gives the info panel its way back to the screen that owns it.
    view->m_Strikerinfo->m_StrikerView = view;
    view->m_objStriker = b.Node("Striker");
    csTreeBuilder(view->m_objStriker.get()).Node("Model")->AddComponent<eng::SkeletonGraphic>();
    // The handler is bound to the toggle's change event, which also fires when code sets the
    // toggle. That is why the screen uses SetLockToggle to show a record's lock without sending a
    // request.
    view->m_tglNoexp = b.Toggle("Lock", &csStrikerSetting::OnClickedLock);
    csTreeBuilder stars = b.Node("Stars");
    for (size_t i = 0; i < 5; ++i) view->m_imgStars[i] = stars.Image("Star" + std::to_string(i + 1));
    view->m_imgAwaken = b.Image("Awaken");
    // The growth buttons: "alimicon" alerts, and a fourth child the screen shows or hides.
    const auto button = [&](const char* name, void (csStrikerSetting::*fn)(), bool alert) -> GameObject* {
        // The order of the children is fixed: Label, Icon, the alert or a Spacer, then Mark. The
        // Spacer stands in where a button has no alert, so that Mark is at index 3 on every growth
        // button, which is where it is looked up.
        csTreeBuilder at = b.At(b.Button(name, fn)->gameObject());
        at.Label("Label");
        at.Image("Icon");
        if (alert)
            Hidden(at.Node("alimicon"));
        else
            at.Node("Spacer");
        at.Node("Mark");
        return at;
    };
    view->m_btnExpup = button("Expup", &csStrikerSetting::OnClickedExpplus, false);
    // The returned object is dropped because csStrikerSetting has no field for this button:
    // nothing on it is switched later.
    button("Mentalup", &csStrikerSetting::OnClickedMentalplus, false);
    view->m_btnRankup = button("Rankup", &csStrikerSetting::OnClickedRankup, true);
    view->m_btnAwaken = button("Awaken", &csStrikerSetting::OnClickedAwaken, true);
    b.Exit("Exit", &csUIView::OnClickedExit);
    return b;
}

// The hub, with the roster, the detail screen and its growth screens beside it: not under it,
// since the roster closes the hub's window and the detail hides the hub while shown.
GameObject* BuildHub(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StrikerHub");
    auto* hub = b.Target<csBattleManage>();
    // The screens become siblings of the hub. When the hub is built without a parent there is
    // nothing to stand beside, so they go under the hub's own object.
    GameObject* side = parent != nullptr ? parent : b.obj();
    GameObject* list = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(kListPath), side);
    GameObject* setting = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(kSettingPath), side);
    // A template that cannot be placed gives null and leaves the hub's reference empty; the links
    // below are then skipped or stay empty too.
    if (list != nullptr) hub->m_Strikerlist = list->GetComponent<csStrikerlist>();
    if (setting != nullptr) hub->m_StrikerSetting = setting->GetComponent<csStrikerSetting>();
    // Comes after both screens are placed, since the roster needs the detail screen in order to
    // open it for a tapped icon.
    if (hub->m_Strikerlist) hub->m_Strikerlist->m_StrikerSetting = hub->m_StrikerSetting;
    // The growth screens stand beside the detail screen, which they hide while shown; the
    // detail's own opener (the roster) stays hidden meanwhile, so that it neither rebuilds behind
    // them nor takes the back key meant for them.
    if (csStrikerSetting* view = hub->m_StrikerSetting.get()) {
        // Places one growth screen and sets its flags through the csUIView base, so the same lines
        // serve four different classes. The flags are set on the copy placed here, not in the
        // screen's own builder.
        const auto beside = [&](const char* path) -> GameObject* {
            GameObject* o = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(path), side);
            if (o != nullptr)
                if (auto* screen = o->GetComponent<csUIView>()) {
                    screen->m_bHideback = true;
                    screen->m_bInstantpopup = true;
                }
            return o;
        };
        // The four references belong to the detail screen, whose buttons open these views. A view
        // that could not be placed leaves its reference empty and the others unaffected.
        if (GameObject* o = beside(csStrikerexpupView::kTemplatePath))
            view->m_StrikerexpupView = o->GetComponent<csStrikerexpupView>();
        if (GameObject* o = beside(csStrikermentalupview::kTemplatePath))
            view->m_StrikermentalplusView = o->GetComponent<csStrikermentalupview>();
        if (GameObject* o = beside(csStrikerRankupview::kTemplatePath))
            view->m_StrikerrankupView = o->GetComponent<csStrikerRankupview>();
        if (GameObject* o = beside(csStrikerAwakenView::kTemplatePath)) {
            view->m_StrikerawakenView = o->GetComponent<csStrikerAwakenView>();
            // The picker is nested in the awakening view, so its link to the detail screen can be
            // made only here, once both exist.
            if (csStrikerAwakenquestion* q = view->m_StrikerawakenView->m_Questionpopup.get())
                q->m_StrikerSetting = view;
        }
    }
    // The team panel on the left tells the hub of its icon taps and team changes by name; the
    // total-status panel and the preview come from other folders into their places.
    if (GameObject* panel = csTeamsetting::Build(b))
        panel->GetComponent<csTeamsetting>()->m_objParent = b.obj();
    b.Node("Totalstatus");
    // The right-hand column: one cell per button, each button's art its first child. The column's
    // frame is the design height at which the cells are 229 high.
    csTreeBuilder column = b.Node("Rightframe", {465.f, 3.f * 229.f + 10.f}).Node("Rightgroup");
    hub->m_Rightgroup = column.Add<eng::GridLayoutGroup>();
    // Extra arguments are bound along with the handler, as with the 0 given to
    // OnClickedSpaceshipmanage and OnClickedOperatormanage. The button is returned, not its cell,
    // so parent() on the result gives the cell.
    const auto cell = [&](const char* name, auto fn, auto... args) -> GameObject* {
        csTreeBuilder button = column.At(column.Node(std::string(name) + "cell").Button(name, fn, args...));
        button.Image("Art");
        return button;
    };
    cell("Battleshipsetting", &csBattleManage::OnClickedBattleshipsetting);
    cell("Spaceshipmanage", &csBattleManage::OnClickedSpaceshipmanage, 0);
    hub->m_objOperatorlistbutton = cell("Operatormanage", &csBattleManage::OnClickedOperatormanage, 0);
    hub->m_objPartslistbutton = cell("Partsmanage", &csBattleManage::OnClickedPartsmanage);
    hub->m_objStrikerlistbutton = cell("Strikerlist", &csBattleManage::OnClickedStrikerlist);
    // These three buttons get an alert mark, hidden at first; the other two have none.
    for (GameObject* button : {hub->m_objOperatorlistbutton.get(), hub->m_objPartslistbutton.get(),
                               hub->m_objStrikerlistbutton.get()})
        Hidden(csTreeBuilder(button).Node("Alimicon"));
    // Hung on the cell next to the button, not below it, so it can show whether or not the button
    // itself is active.
    Hidden(csTreeBuilder(hub->m_objStrikerlistbutton->parent()).Node("comingsoon"));
    b.Exit("Exit", &csBattleManage::OnClickedExit);
    return b;
}

}  // namespace

// The builders load one another by path, icons and item rows included, so this has to run before
// the hub or any single screen is instantiated. Each path is the same constant the loading code
// uses; a new screen needs an entry here as well as a builder.
void RegisterStrikerTemplates() {
    RegisterIconTemplates();
    RegisterFleetTeamsettingTemplates();
    csUITemplates::Register(csStrikerStatus::kPopupPath, BuildStatuspopup);
    csUITemplates::Register(csStrikermentalupview::kRowTemplatePath, BuildItemrow);
    csUITemplates::Register(csStrikerRankupview::kRowTemplatePath, BuildRankupitem);
    csUITemplates::Register(csStrikerRankupview::kNemoTemplatePath,
                            [](GameObject* p) { return BuildDot(p, "Strikerrankupnemo"); });
    csUITemplates::Register(csStrikerAwakenView::kRowTemplatePath, BuildAwakentable);
    csUITemplates::Register(csStrikerAwakenView::kNemoTemplatePath,
                            [](GameObject* p) { return BuildDot(p, "Strikerawakennemo"); });
    csUITemplates::Register(csStrikerexpupView::kTemplatePath, BuildExpupView);
    csUITemplates::Register(csStrikermentalupview::kTemplatePath, BuildMentalupView);
    csUITemplates::Register(csStrikerRankupview::kTemplatePath, BuildRankupView);
    csUITemplates::Register(csStrikerAwakenView::kTemplatePath, BuildAwakenView);
    csUITemplates::Register(kListPath, BuildStrikerlist);
    csUITemplates::Register(kSettingPath, BuildSetting);
    csUITemplates::Register(strikerpaths::kHub, BuildHub);
}
