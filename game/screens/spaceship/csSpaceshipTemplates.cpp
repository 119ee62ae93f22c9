/*
 * Builds the node trees of the spaceship screens and of the pieces they share, and registers the
 * builders under their template paths. A typical builder makes a root under the given parent, puts
 * the screen's component on it as the target, adds named nodes, stores them in the component's
 * fields and binds buttons to its handlers. Shared pieces are reached through their templates,
 * either kept in a field for later copying or copied on the spot, so a piece has to be registered
 * ahead of the screens that use it. Node names and the order in which children are added are part
 * of the result.
 */
#include "game/screens/spaceship/csSpaceshipTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/spaceship/csBattleshipLevelupView.h"
#include "game/screens/spaceship/csBattleshipMiniinfo.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csBattleshipskinSetting.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipRankup.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/screens/spaceship/csSpaceshipStatusEx.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/screens/spaceship/csSpaceshipequipitem.h"
#include "game/screens/spaceship/csSpaceshipequipview.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/spaceship/csSpaceshipskincard.h"
#include "game/screens/spaceship/csTotalStatus.h"
#include "game/ui/csHoldrelay.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// The key under which BuildGameicon is registered and by which the growth views find it; both
// sides use this constant so that they cannot drift apart.
constexpr const char* kGameiconPath = "Prefabs/UI/Pieces/SpaceshipGameicon";

// One parts slot: an image with an "unlock" mark holding a text, and an "Up" mark. Both marks
// start hidden, so a fresh copy shows the bare slot until its owner turns one on.
GameObject* BuildPartsslot(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Partsslot");
    b.Add<eng::Image>();
    Hidden(b.Node("unlock"))->transform();
    b.At(b->FindChild("unlock")).Label("Text");
    Hidden(b.Node("Up"));
    return b;
}

// The figure texts (each with an "Up" mark), the strip, the level cap and the rank image.
void WireStatus(const csTreeBuilder& b, csSpaceshipStatus* status) {
    // The index ties a node to its figure: "Status0" goes to m_strStatus[0], and so on for the
    // length of the array. Resizing the array changes the number of nodes with it. The "Up" mark
    // hangs under its text and is not stored, so it has to be reached through the text's node.
    for (size_t i = 0; i < status->m_strStatus.size(); ++i) {
        csTreeBuilder line = b.Node("Status" + std::to_string(i));
        eng::Text* text = line.Add<eng::Text>();
        Hidden(line.Node("Up"));
        status->m_strStatus[i] = text;
    }
    // The strip is left empty here. It gets a parent node and the slot template, and the slots
    // themselves are made later from the two.
    status->m_tfPartsslotparent = b.Node("Partsslots").obj();
    status->m_pfPartsslot = Template(csSpaceshipStatus::kPartsslotPath);
    csTreeBuilder limit = b.Node("Levellimit");
    status->m_strLevellimit = limit.Add<eng::Text>();
    Hidden(limit.Node("Up"));
    status->m_imgRank = b.Image("Rank");
}

// The plain panel is nothing but the shared wiring on its own root; the extended and the total
// panels start from the same wiring and add to it.
GameObject* BuildSpaceshipStatus(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipStatus");
    WireStatus(b, b.Target<csSpaceshipStatus>());
    return b;
}

// The extended panel: the figures with a bar under each of the first seven.
GameObject* BuildSpaceshipStatusEx(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipStatusEx");
    auto* status = b.Target<csSpaceshipStatusEx>();
    // The extended component is passed as its base class, so the shared wiring fills the inherited
    // fields and the loop below fills just the bars. "Bar0" belongs to the same figure as
    // "Status0", since the panel indexes both by figure.
    WireStatus(b, status);
    for (size_t i = 0; i < status->m_sldStatus.size(); ++i)
        status->m_sldStatus[i] = b.Node("Bar" + std::to_string(i)).Add<eng::Slider>();
    return b;
}

// A status panel made from its template, so that it can be copied.
csSpaceshipStatus* StatusAt(GameObject* parent) {
    // The copy is made while the calling screen is being built, so the panel's template must be
    // available by then. If no copy comes back the result is null, and the caller stores that null
    // in its status field.
    GameObject* panel = eng::Instantiate(Template(csSpaceshipStatus::kTemplatePath), parent);
    return panel != nullptr ? panel->GetComponent<csSpaceshipStatus>() : nullptr;
}

// The total panel: the shared figures first, then a second set of texts, a critical cap, a list
// parent for part effects and three striker tags. The effect list is an empty node at this point.
GameObject* BuildTotalStatus(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "TotalStatus");
    auto* status = b.Target<csTotalStatus>();
    WireStatus(b, status);
    for (size_t i = 0; i < status->m_strStatusEx.size(); ++i)
        status->m_strStatusEx[i] = b.Label("StatusEx" + std::to_string(i));
    status->m_strCriticalCap = b.Label("CriticalCap");
    status->m_tfPartseffectlist = b.Node("Partseffectlist").obj();
    status->m_strStrikershowtimetag = b.Label("Strikershowtimetag");
    status->m_strStrikercooltimetag = b.Label("Strikercooltimetag");
    status->m_strStrikertypetag = b.Label("Strikertypetag");
    return b;
}

// A skin card whose root is itself the button, so a tap anywhere on the card's own graphic goes to
// OnClickedSkin. The "Disable", "Selected" and "Checkmark" overlays start hidden, which leaves a
// new card in its neutral state.
GameObject* BuildSkincard(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipskincard");
    auto* card = b.Target<csSpaceshipskincard>();
    b.AsButton(&csSpaceshipskincard::OnClickedSkin);
    card->m_objDisable = Hidden(b.Node("Disable"));
    card->m_objSelected = Hidden(b.Node("Selected"));
    card->m_imgRank[0] = b.Image("Rank1");
    card->m_imgRank[1] = b.Image("Rank2");
    b.At(card->m_imgRank[1].get()).As(eng::LookRole::Skip);  // the art's second copy of the rank
    card->m_imElemental = b.Image("Elemental");
    card->m_objRanktype = b.Node("Ranktype").obj();
    card->m_objCharatertype = b.Node("Charatertype").obj();
    card->m_objCheckmark = Hidden(b.Node("Checkmark"));
    csTreeBuilder ship = b.Node("Spaceship");
    // The skeleton sits on a "Model" child while the field keeps the "Spaceship" node above it.
    // Code that needs the graphic has to go down one level from m_objSpaceship.
    ship.Node("Model").Add<eng::SkeletonGraphic>();
    card->m_objSpaceship = ship.obj();
    return b;
}

// A cost or refund cell: "itemicon" (with "check" and "Count", whose first child is a text) and
// "tagname". The icon carries an item shortcut: a cost cell bound to its item opens the item's
// information when tapped.
GameObject* BuildGameicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gameicon");
    csTreeBuilder icon = b.Node("itemicon");
    icon.Add<eng::Image>();
    // The shortcut becomes the target of the icon's builder before the button is bound, because
    // AsButton is given a member function and no object: the receiver has to be known by then.
    icon.Target<csItemshortcut>();
    icon.AsButton(&csItemshortcut::OnClickedItem);
    Hidden(icon.Node("check"));
    icon.Count(false);
    b.Label("tagname");
    return b;
}

// The cost row's fixed children: "TABLELEFT" and "LEVEL" (two texts).
void BuildItemlist(const csTreeBuilder& list) {
    // "TABLELEFT" and "LEVEL" are made first and in this order, so cost cells added to the list
    // afterwards follow them. Code that clears or counts the cells has to leave these two out.
    list.Node("TABLELEFT");
    csTreeBuilder level = list.Node("LEVEL");
    level.Label("Now");
    level.Label("Max");
}

// The cost table of a growth view, filled with copies of the game icon.
template <class View>
void WireItemlist(const csTreeBuilder& content, View* view) {
    // Works for a view type that has m_tfItemlist and m_pfGameicon; the level-up and rank-up views
    // use it. The level-down view has two lists without the fixed children and therefore sets up
    // its own.
    csTreeBuilder list = content.Node("Itemlist");
    BuildItemlist(list);
    view->m_tfItemlist = list.obj();
    view->m_pfGameicon = Template(kGameiconPath);
}

// A ship icon on a child of its own.
csSpaceshipicon* IconAt(const csTreeBuilder& at, std::string name) {
    // The icon is built on a new named child, not on the caller's node, so two icons can stand
    // side by side under one parent, as "Left" and "Right" do.
    return csSpaceshipicon::Build(at.Node(std::move(name)))->GetComponent<csSpaceshipicon>();
}

// The ship before ("Left") and after ("Right") a growth step.
template <class View>
void WireSides(const csTreeBuilder& content, View* view) {
    // The view type needs just the two icon fields, which is why the level-down view can share
    // this part although it has no status panels.
    view->m_LeftSpaceshipicon = IconAt(content, "Left");
    view->m_RightSpaceshipicon = IconAt(content, "Right");
}

// The same with the status panel of each side.
template <class View>
void WireSidesWithStatus(const csTreeBuilder& content, View* view) {
    WireSides(content, view);
    // Each side gets a separate copy of the status panel, so the figures before and after the step
    // can be filled in independently.
    view->m_LeftStatus = StatusAt(content.Node("LeftStatus"));
    view->m_RightStatus = StatusAt(content.Node("RightStatus"));
}

// ---- equipment ----

// A piece picture: an image whose first child is the level text.
GameObject* EquipPicture(const csTreeBuilder& b, const std::string& name) {
    // The level text has to stay the first node added: a child put in front of it would move it
    // away from the index its readers rely on.
    csTreeBuilder pic = b.Node(name);
    pic.Add<eng::Image>();
    pic.Label("Level");
    return pic;
}

// The mark of a piece that is worn: a ship icon inside a node that starts hidden. The hidden node
// is returned, so a caller can keep it and switch the mark on as a whole; the essence cells drop
// the result and leave the mark to be found under the picture.
GameObject* WornbyMark(const csTreeBuilder& b) {
    csTreeBuilder mark = b.Node("Equiped");
    csSpaceshipicon::Build(mark);
    return Hidden(mark);
}

// The detail block the detail screen and the upgrade screen share.
void WireEquipinfo(const csTreeBuilder& b, csSpaceshipequipinfo* view) {
    // The nodes are added under whatever builder is passed in, here the "Content" node of either
    // screen, and the fields filled are those of csSpaceshipequipinfo. A field or node added here
    // appears on both screens.
    view->m_imgTitleicon = b.Image("Titleicon");
    view->m_objEquipicon = EquipPicture(b, "Equipicon");
    view->m_strEquipname = b.Label("Equipname");
    view->m_imgRank = b.Image("Rank");
    view->m_imgCategory = b.Image("Category");
    view->m_strCategoryname = b.Label("Categoryname");
    view->m_strLevel = b.Label("Level");
    // The text count follows the array: "Stat0" fills m_strStats[0]. The equipment row in
    // BuildEquipitem uses the same names for its own array.
    for (size_t j = 0; j < view->m_strStats.size(); ++j)
        view->m_strStats[j] = b.Label("Stat" + std::to_string(j));
    view->m_objEquiped = WornbyMark(b);
    view->m_strCurlevel = b.Label("Curlevel");
    view->m_strNextlevel = b.Label("Nextlevel");
    view->m_sldExp = b.Node("Expgauge").Add<eng::Slider>();
    view->m_strExp = b.Label("Exp");
    // The handlers are members of csSpaceshipequipinfo, and the receiver is the target of the
    // builder passed in. The upgrade screen's target is a class that converts to it, so these four
    // buttons work there too.
    b.Button("Change", &csSpaceshipequipinfo::OnClickedChangeequip);
    b.Button("Remove", &csSpaceshipequipinfo::OnClickedRemoveequip);
    b.Button("Upgrade", &csSpaceshipequipinfo::OnClickedUpgradeequip);
    b.Button("RightExit", &csSpaceshipequipinfo::OnClickedRightExit);
}

// The detail screen keeps two siblings under its hidden root: "Content" with the shared detail
// block, and "View" with a component of its own. The screen component itself is on the root, not
// on either of them.
GameObject* BuildEquipinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipequipinfo");
    Hidden(b);
    auto* view = b.Target<csSpaceshipequipinfo>();
    WireEquipinfo(b.Node("Content"), view);
    b.Node("View").Add<csSpaceshipequipview>();
    return b;
}

// One row of the equipment list, with the whole row acting as the button. It starts hidden, as do
// its "Selected" and worn marks, so a copy has to be activated before it shows.
GameObject* BuildEquipitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipequipitem");
    Hidden(b);
    auto* row = b.Target<csSpaceshipequipitem>();
    b.AsButton(&csSpaceshipequipitem::OnClickedEquip);
    row->m_objEquipicon = EquipPicture(b, "Equipicon");
    row->m_objSelected = Hidden(b.Node("Selected"));
    row->m_strEquipname = b.Label("Equipname");
    for (size_t j = 0; j < row->m_strStats.size(); ++j) {
        row->m_strStats[j] = b.Label("Stat" + std::to_string(j));
        // The dash stands in for a stat until the row is filled, so a piece with fewer stats than
        // texts shows "-" in the unused ones rather than a blank.
        row->m_strStats[j]->SetText("-");
    }
    row->m_objEquiped = WornbyMark(b);
    return b;
}

// A sort button: "Selected" (with its arrow at child 2), its own arrow at child 1.
GameObject* SortButton(const csTreeBuilder& b, eng::Button* button) {
    // The button already exists, so the builder moves onto its node instead of making a new one.
    // The order of the next lines fixes the indices: "Selected" is child 0 and "Arrow" child 1 of
    // the button, while inside "Selected" the label is 0, the mark 1 and the arrow 2.
    csTreeBuilder at = b.At(button->gameObject());
    csTreeBuilder selected = at.Node("Selected");
    at.Node("Arrow");
    selected.Node("Label");
    selected.Node("Mark");
    selected.Node("Arrow");
    Hidden(selected);
    return at;
}

// The screen for choosing a piece. Its list parent starts empty and takes copies of the row
// template, so the row has to be registered earlier than this screen.
GameObject* BuildEquipChangeview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipequipChangeview");
    Hidden(b);
    auto* view = b.Target<csSpaceshipequipChangeview>();
    csTreeBuilder content = b.Node("Content");
    view->m_imgTitleicon = content.Image("Titleicon");
    view->m_strTitle = content.Label("Title");
    view->m_tfItemparent = content.Node("Items").obj();
    view->m_pfEquipitem = Template(csSpaceshipequipitem::kTemplatePath);
    // The position in m_btnSorts is the identity of the sort: 0 for number, 1 for level, 2 for
    // rank. The upgrade screen has a different third entry, tier, so the indices cannot be carried
    // over between the two.
    view->m_btnSorts[0] =
        SortButton(content, content.Button("Sortnumber", &csSpaceshipequipChangeview::OnClickedSortnumnber));
    view->m_btnSorts[1] =
        SortButton(content, content.Button("Sortlevel", &csSpaceshipequipChangeview::OnClickedSortlevel));
    view->m_btnSorts[2] =
        SortButton(content, content.Button("Sortrank", &csSpaceshipequipChangeview::OnClickedSortrank));
    // The notice starts hidden and is kept in a field so that the view can show it when it has
    // something to say.
    view->m_objAlimtext = Hidden(content.Node("Alimtext"));
    content.Button("RightExit", &csSpaceshipequipChangeview::OnClickedRightExit);
    return b;
}

// Six cells, each a csItem with a button: the picture with "Equiped", "lock2", the level text
// and "Select".
GameObject* BuildEssenceitems(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipessenceitems");
    Hidden(b);
    // The row is always built with the full kCellsPerRow cells, even if the last row of a list has
    // fewer pieces to show.
    for (int32_t c = 0; c < csSpaceshipequipUpgradeview::kCellsPerRow; ++c) {
        csTreeBuilder cell = b.Node("Cell" + std::to_string(c));
        cell.Add<csItem>();
        // The button gets no handler here, unlike those made with a member function; whoever
        // copies the row has to connect it.
        cell.Add<eng::Button>();
        csTreeBuilder pic = cell.Node("Item");
        pic.Add<eng::Image>();
        // The order gives the picture's children their indices: the worn mark is 0, "lock2" 1, the
        // level text 2 and "Select" 3. The earlier pictures have the level text first, so code
        // written for those does not fit these cells.
        WornbyMark(pic);
        Hidden(pic.Node("lock2"));
        pic.Label("Level");
        Hidden(pic.Node("Select"));
        // Just the picture is hidden, not the cell. A cell without a piece therefore stays in the
        // row and keeps its place, but shows nothing from the picture.
        Hidden(pic);
    }
    return b;
}

// The upgrade screen is the detail block plus what an upgrade needs: a second gauge, the next
// stats with arrows, the material list, chips, sorts and filters.
GameObject* BuildEquipUpgradeview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipequipUpgradeview");
    Hidden(b);
    auto* view = b.Target<csSpaceshipequipUpgradeview>();
    view->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    WireEquipinfo(content, view);
    // A gauge separate from the "Expgauge" made by the shared block, so current and coming
    // experience can be set apart from each other.
    view->m_sldNextexp = content.Node("Nextexpgauge").Add<eng::Slider>();
    view->m_objExpfill = content.Node("Expfill").obj();
    // The next stats and the arrows have an array each and are sized on their own; an arrow starts
    // hidden until there is a change to point at.
    for (size_t j = 0; j < view->m_strNextStats.size(); ++j)
        view->m_strNextStats[j] = content.Label("Nextstat" + std::to_string(j));
    for (size_t j = 0; j < view->m_objArrows.size(); ++j)
        view->m_objArrows[j] = Hidden(content.Node("Arrow" + std::to_string(j)));
    view->m_pfEssenceitems = Template(csSpaceshipequipUpgradeview::kRowTemplatePath);
    view->m_tfItemlist = content.Node("Itemlist").obj();
    // The chip's kind is used three times: in the node name, as the argument bound to both
    // buttons, and as the index in m_objUseitemchip. For i = 1 that is "Chip1",
    // OnClickedPlusitemchip(1) and element 1. The array must hold at least kChipkinds elements.
    for (int32_t i = 0; i < spaceship::kChipkinds; ++i) {
        csTreeBuilder chip = content.Node("Chip" + std::to_string(i));
        chip.Add<eng::Image>();
        chip.Count();
        Hidden(chip.Node("Select"));
        chip.Button("Plus", &csSpaceshipequipUpgradeview::OnClickedPlusitemchip, i);
        chip.Button("Minus", &csSpaceshipequipUpgradeview::OnClickedMinusitemchip, i);
        // The whole chip cell is hidden once its children are in place, so a kind shows up only
        // when the view activates it.
        view->m_objUseitemchip[static_cast<size_t>(i)] = Hidden(chip);
    }
    // Four sorts here: number, level, tier and elemental, at indices 0 to 3 in m_btnSorts.
    view->m_btnSorts[0] =
        SortButton(content, content.Button("Sortnumber", &csSpaceshipequipUpgradeview::OnClickedSortnumnber));
    view->m_btnSorts[1] =
        SortButton(content, content.Button("Sortlevel", &csSpaceshipequipUpgradeview::OnClickedSortlevel));
    view->m_btnSorts[2] =
        SortButton(content, content.Button("Sorttier", &csSpaceshipequipUpgradeview::OnClickedSorttier));
    view->m_btnSorts[3] = SortButton(
        content, content.Button("Sortelemental", &csSpaceshipequipUpgradeview::OnClickedSortelemental));
    // One call makes both groups of marks and returns their parents, so the selected and the
    // disabled marks come from the same arguments and stay parallel.
    const auto marks =
        templateparts::FilterMarks(content, "SelectedElementals", "DisableElementals", "Elemental", 0, 2);
    view->m_tfSelectedElementalParent = marks.selected;
    view->m_tfDisableElementalParent = marks.disabled;
    view->m_objLevelupeffect = Hidden(content.Node("Levelupeffect"));
    for (size_t g = 0; g < view->m_tglRanks.size(); ++g) {
        view->m_tglRanks[g] = content.Node("Rankfilter" + std::to_string(g)).Add<eng::Toggle>();
        // The rank filters start on, so no rank is filtered out at first. The value is set without
        // notifying, because the screen is still being built and is not ready to react to a
        // change.
        view->m_tglRanks[g]->SetIsOnWithoutNotify(true);
    }
    templateparts::EquipUpgradeControls(content, view);
    return b;
}

// The main information screen of a ship. Nearly everything hangs under "Spaceshipinfoback", which
// is kept in a field so that the view can treat that whole part as one; the growth and equipment
// screens it leads to are kept as templates.
GameObject* BuildBattleshipinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Battleshipinfo");
    Hidden(b);
    auto* view = b.Target<csBattleshipinfo>();
    view->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    csTreeBuilder back = content.Node("Spaceshipinfoback");
    view->m_objSpaceshipinfoback = back.obj();
    view->m_Spaceshipicon = csSpaceshipicon::Build(back)->GetComponent<csSpaceshipicon>();
    view->m_imgRank = back.Image("Rank");
    view->m_strLevel = back.Label("Level");
    view->m_imgTag = back.Image("Tag");
    csTreeBuilder ship = back.Node("Spaceship");
    ship.Node("Model").Add<eng::SkeletonGraphic>();
    view->m_objSpaceship = ship.obj();
    // The three costs share one parent, so the row can be shown or hidden at once while the counts
    // and icons stay reachable through their own fields. Gold has a count but no icon field.
    csTreeBuilder needs = back.Node("Needitems");
    view->m_tfNeeditemparent = needs.obj();
    view->m_strGoldcount = needs.Label("Goldcount");
    view->m_imgRaremetalicon = needs.Image("Raremetalicon");
    view->m_strRaremetalcount = needs.Label("Raremetalcount");
    view->m_imgHardronicon = needs.Image("Hardronicon");
    view->m_strHardroncount = needs.Label("Hardroncount");
    view->m_strLevelupmessage = back.Label("Levelupmessage");
    csTreeBuilder levelup = back.At(back.Button("Levelup", &csBattleshipinfo::OnClickedLevelup));
    // The level-up button reports three things: the click through the button, and press and
    // release through the hold relay on the same node. A change to one handler has to allow for
    // the others, since a single tap can involve all three.
    auto* hold = levelup.Add<csHoldrelay>();
    levelup.On(hold->onDown, &csBattleshipinfo::OnPointerdownLevelup);
    levelup.On(hold->onUp, &csBattleshipinfo::OnPointerupLevelup);
    levelup.Node("enable");
    view->m_btnLevelup = levelup.obj();
    csTreeBuilder rankup = back.At(back.Button("Rankup", &csBattleshipinfo::OnClickedRankup));
    // The text exists twice, once directly on the button and once inside "enable", so a change of
    // wording has to reach both.
    rankup.Label("text");
    csTreeBuilder enable = rankup.Node("enable");
    enable.Label("text");
    enable.Image("Image");
    view->m_btnRankup = rankup.obj();
    view->m_btnDown = back.Button("Down", &csBattleshipinfo::OnClickedDown)->gameObject();
    view->m_imgElemental = back.Image("Elemental");
    view->m_strElemental = back.Label("Elementalname");
    // A copy of the plain status panel is placed on "Statuspos" right away, in contrast to the
    // screens further down, of which just the templates are kept.
    view->m_SpaceshipStatus = StatusAt(back.Node("Statuspos"));
    view->m_objLevelup = Hidden(back.Node("Levelupeffect"));
    // The index is signed because it is also the argument bound to OnClickedSkin; the casts serve
    // the array access. Both marks start hidden here for each skin, whereas the purchase screen
    // decides "Locked" by index.
    for (int32_t i = 0; i < static_cast<int32_t>(view->m_btnSkins.size()); ++i) {
        csTreeBuilder skin =
            back.At(back.Button("Skin" + std::to_string(i), &csBattleshipinfo::OnClickedSkin, i));
        Hidden(skin.Node("Locked"));
        Hidden(skin.Node("Selected"));
        view->m_btnSkins[static_cast<size_t>(i)] = skin.obj();
    }
    // A single marker for the selected skin, beside the buttons and apart from the "Selected" node
    // that each of them has.
    view->m_objSelected = back.Node("Skinselected").obj();
    csTreeBuilder equip = back.Node("Equipback");
    view->m_objEquipback = equip.obj();
    // Names count from one and everything else from zero: k = 0 makes "GameItemitem1", passes 0 to
    // OnClickedAccessory and fills m_strEquiplock[0]. The loop is fixed at three, so that array
    // needs at least three elements.
    for (int32_t k = 0; k < 3; ++k) {
        csTreeBuilder cell = equip.At(
            equip.Button("GameItemitem" + std::to_string(k + 1), &csBattleshipinfo::OnClickedAccessory, k));
        // An empty slot shows neither picture, highlight nor lock, as all three start hidden. The
        // lock text is a separate child of the cell and is not hidden along with "lock".
        csTreeBuilder picture = cell.Node("Picture");
        picture.Add<eng::Image>();
        picture.Label("Level");
        Hidden(picture);
        Hidden(cell.Node("Highlight"));
        Hidden(cell.Node("lock"));
        view->m_strEquiplock[static_cast<size_t>(k)] = cell.Label("Locktext");
    }
    // A sibling of "Spaceshipinfoback" and not a child of it, so hiding that node leaves this one
    // unaffected.
    view->m_objBlackback = Hidden(content.Node("Blackback"));
    csTreeBuilder purchase = back.At(back.Button("Purchase", &csBattleshipinfo::OnClickedBuy));
    view->m_btnPurchase = purchase.obj();
    view->m_strPrice = purchase.Label("Price");
    view->m_imgCrystal = purchase.Image("Crystal");
    view->m_imgGold = purchase.Image("Gold");
    csTreeBuilder teamequip = back.At(back.Button("Equip", &csBattleshipinfo::OnClickedEquip));
    teamequip.Node("enable").Label("text");
    // The equip button starts hidden while the purchase button does not; the view has to choose
    // which of them applies.
    view->m_btnEquip = Hidden(teamequip);
    back.Exit("Exit", &csBattleshipinfo::OnClickedExit);
    // Nothing is copied here. The templates are looked up once, at build time, which is why all
    // six have to be registered ahead of this screen.
    view->m_pfLevelupView = Template(csBattleshipLevelupView::kTemplatePath);
    view->m_pfLeveldownview = Template(csSpaceshipLeveldownView::kTemplatePath);
    view->m_pfSpaceshipRankup = Template(csSpaceshipRankup::kTemplatePath);
    view->m_pfEquipchangeview = Template(csSpaceshipequipChangeview::kTemplatePath);
    view->m_pfEquipinfoview = Template(csSpaceshipequipinfo::kTemplatePath);
    view->m_pfEquipUpgradeview = Template(csSpaceshipequipUpgradeview::kTemplatePath);
    return b;
}

// ---- the spaceship grid and the purchase ----

// The skin selection: the team preview, the card row and the exit.
GameObject* BuildBattleshipskinSetting(GameObject* parent) {
    // The card row starts empty and is filled with copies of the skin card, whose template must be
    // registered first.
    csTreeBuilder b = csTreeBuilder::Root(parent, "BattleshipskinSetting");
    Hidden(b);
    auto* view = b.Target<csBattleshipskinSetting>();
    view->m_bHideback = true;
    view->m_pfSpaceshipcard = Template(csSpaceshipskincard::kTemplatePath);
    view->m_tfCardparent = b.Node("Cards").obj();
    b.Exit("Exit", &csBattleshipskinSetting::OnClickedExit);
    return b;
}

GameObject* BuildSpaceshiplist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshiplist");
    Hidden(b);
    auto* view = b.Target<csSpaceshiplist>();
    // Just one element of each of these arrays is set here, 1 for the ship icon and 0 for the list
    // row, and the indices matter to the code that picks a template from them.
    view->m_pfItemicon[1] = Template(iconpaths::kSpaceshipicon);
    view->m_pfUnitlistitem[0] = Template(iconpaths::kOctagonlist);
    csTreeBuilder scroll = b.Node("Scroll");
    // The cells' parent is two levels down, at Scroll, Viewport, Content, while the field keeps
    // the outer "Scroll" node. Code that adds cells has to walk down from it.
    scroll.Node("Viewport").Node("Content");
    view->m_objSpaceshiplist = scroll.obj();
    view->m_strSpaceshipcount = b.Label("Count");
    // Name and handler stand together so that one index serves the button and the three arrays
    // filled below: 0 is number, 1 is level, 2 is tier.
    const std::array<std::pair<const char*, void (csSpaceshiplist::*)()>, 3> sorts{
        {{"Sortnumber", &csSpaceshiplist::OnClickedSortnumnber},
         {"Sortlevel", &csSpaceshiplist::OnClickedSortlevel},
         {"Sorttier", &csSpaceshiplist::OnClickedSorttier}}};
    for (size_t i = 0; i < sorts.size(); ++i) {
        csTreeBuilder sort = b.At(b.Button(sorts[i].first, sorts[i].second));
        // The arrow is added before "Selected", so here the arrow is child 0 and "Selected" child
        // 1, the reverse of SortButton. The view holds both arrows in fields, and indices valid
        // for the equipment sorts must not be used on these buttons.
        view->m_imgDisableSorticons[i] = sort.Image("Arrow");
        csTreeBuilder selected = sort.Node("Selected");
        view->m_imgSelectedSorticons[i] = selected.Image("Arrow");
        Hidden(selected);
        view->m_btnSorts[i] = sort.obj();
    }
    view->m_pfBattleshipinfo = Template(csBattleshipinfo::kTemplatePath);
    view->m_pfSpaceshipbuy = Template(csSpaceshipBuyview::kTemplatePath);
    b.Exit("Exit", &csSpaceshiplist::OnClickedExit);
    return b;
}

// The purchase screen carries its two follow-ups with it: the question popup and the result panel
// are built as hidden nodes inside it instead of being separate templates.
GameObject* BuildSpaceshipBuyview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipBuyview");
    Hidden(b);
    auto* view = b.Target<csSpaceshipBuyview>();
    view->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    csTreeBuilder back = content.Node("Spaceshipinfoback");
    view->m_objSpaceshipinfoback = back.obj();
    view->m_strGold = back.Label("Gold");
    view->m_strCrystal = back.Label("Crystal");
    csTreeBuilder ship = back.Node("Spaceship");
    ship.Node("Model").Add<eng::SkeletonGraphic>();
    view->m_objSpaceship = ship.obj();
    view->m_imgElemental = back.Image("Elemental");
    view->m_imgUnitname = back.Image("Unitname");
    view->m_strElemental = back.Label("Elementalname");
    view->m_strContent = back.Label("Description");
    // StatusAt is no use here, since it copies the plain panel. This screen needs the extended one
    // with its bars, so the copy is made by hand with the same null check.
    GameObject* status =
        eng::Instantiate(Template(csSpaceshipStatusEx::kTemplatePath), back.Node("Statuspos"));
    view->m_SpaceshipStatus = status != nullptr ? status->GetComponent<csSpaceshipStatusEx>() : nullptr;
    for (int32_t i = 0; i < static_cast<int32_t>(view->m_btnSkins.size()); ++i) {
        csTreeBuilder skin =
            back.At(back.Button("Skin" + std::to_string(i), &csSpaceshipBuyview::OnClickedSkin, i));
        // The first skin starts without the lock mark and the others with it: i = 0 gives false, i
        // = 1 gives true.
        skin.Node("Locked")->SetActive(i > 0);
        Hidden(skin.Node("Selected"));
        view->m_btnSkins[static_cast<size_t>(i)] = skin.obj();
    }
    view->m_objSelected = back.Node("Skinselected").obj();
    csTreeBuilder buy = back.At(back.Button("Buy", &csSpaceshipBuyview::OnClickedBuy));
    view->m_strPrice = buy.Label("Price");
    view->m_imgCrystal = buy.Image("Crystal");
    view->m_imgGold = buy.Image("Gold");
    back.Arrows(&csSpaceshipBuyview::OnClickedLeft, &csSpaceshipBuyview::OnClickedRight);
    back.Exit("Exit", &csSpaceshipBuyview::OnClickedExit);
    view->m_objBlackback = Hidden(content.Node("Blackback"));

    csTreeBuilder question = content.Node("Questionpopup");
    // The popup becomes the target of this builder, so "OK" and "Cancel" go to the popup and not
    // to the purchase screen. The link back through m_Parent is how the popup reaches the screen
    // it belongs to.
    auto* popup = question.Target<csSpaceshipbuypopup>();
    popup->m_Parent = view;
    popup->m_Spaceshipicon = csSpaceshipicon::Build(question)->GetComponent<csSpaceshipicon>();
    popup->m_strContent = question.Label("Content");
    question.Button("OK", &csSpaceshipbuypopup::OnClickedOK);
    question.Button("Cancel", &csSpaceshipbuypopup::OnClickedCancel);
    view->m_Questionpopup = popup;
    // Hidden last, after its children and fields are set; the view shows it again through
    // m_Questionpopup.
    Hidden(question);

    csTreeBuilder done = content.Node("Buyresult");
    // As with the popup, the result panel is the target for its own exit button, so closing it is
    // handled apart from the exit of the purchase screen.
    auto* result = done.Target<csSpaceshipBuyresult>();
    csTreeBuilder model = done.Node("Spaceship");
    model.Node("Model").Add<eng::SkeletonGraphic>();
    result->m_objSpaceship = model.obj();
    result->m_Spaceshipicon = csSpaceshipicon::Build(done)->GetComponent<csSpaceshipicon>();
    // The result shows the plain status panel, without the bars that the purchase screen has.
    result->m_SpaceshipStatus = StatusAt(done.Node("Statuspos"));
    result->m_imgName[0] = done.Image("Name1");
    result->m_imgName[1] = done.Image("Name2");
    done.Exit("Exit", &csSpaceshipBuyresult::OnClickedExit);
    view->m_SpaceshipBuyresult = result;
    Hidden(done);
    return b;
}

// A small panel that is not hidden at its root, unlike the full screens, and has no "Content"
// node: the texts, images and three buttons hang directly on the root, where the ship icon is
// built as well.
GameObject* BuildBattleshipMiniinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "BattleshipMiniinfo");
    auto* panel = b.Target<csBattleshipMiniinfo>();
    panel->m_Spaceshipicon = csSpaceshipicon::Build(b)->GetComponent<csSpaceshipicon>();
    panel->m_imgRank = b.Image("Rank");
    panel->m_strLevel = b.Label("Level");
    panel->m_imgTag = b.Image("Tag");
    panel->m_imgElemental = b.Image("Elemental");
    panel->m_strElemental = b.Label("Elementalname");
    panel->m_SpaceshipStatus = StatusAt(b.Node("Statuspos"));
    b.Button("Releasebutton", &csBattleshipMiniinfo::OnClickedReleasebutton);
    b.Button("RightExit", &csBattleshipMiniinfo::OnClickedRightExit);
    b.Button("View", &csBattleshipMiniinfo::OnClickedSpaceshipview);
    return b;
}

GameObject* BuildLevelupView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "BattleshipLevelupView");
    Hidden(b);
    auto* view = b.Target<csBattleshipLevelupView>();
    csTreeBuilder content = b.Node("Content");
    WireSidesWithStatus(content, view);
    csTreeBuilder confirm = content.At(content.Button("Confirm", &csBattleshipLevelupView::OnClickedLevelup));
    Hidden(confirm.Node("Cover"));
    // The field is called m_btnRankup, but in this view it holds the "Confirm" button that calls
    // OnClickedLevelup. Its "Cover" child starts hidden.
    view->m_btnRankup = confirm.obj();
    WireItemlist(content, view);
    content.Exit("Exit", &csBattleshipLevelupView::OnClickedExit);
    return b;
}

// Shows both sides of a step down with level texts and rank images in place of status panels, and
// keeps two separate lists, for level-up and for rank-up items, that are filled from the same icon
// template.
GameObject* BuildLeveldownView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipLeveldownView");
    Hidden(b);
    auto* view = b.Target<csSpaceshipLeveldownView>();
    csTreeBuilder content = b.Node("Content");
    WireSides(content, view);
    view->m_strLeftLevel = content.Label("LeftLevel");
    view->m_strRightLevel = content.Label("RightLevel");
    view->m_imgLeftRank = content.Image("LeftRank");
    view->m_imgRightRank = content.Image("RightRank");
    view->m_tfLevelupItemlist = content.Node("Levelupitems").obj();
    view->m_tfRankupItemlist = content.Node("Rankupitems").obj();
    view->m_pfGameicon = Template(kGameiconPath);
    view->m_strNeedcrystal = content.Label("Needcrystal");
    content.Button("Confirm", &csSpaceshipLeveldownView::OnClickedLeveldown);
    content.Exit("Exit", &csSpaceshipLeveldownView::OnClickedExit);
    return b;
}

GameObject* BuildRankup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipRankup");
    Hidden(b);
    auto* view = b.Target<csSpaceshipRankup>();
    csTreeBuilder content = b.Node("Content");
    WireSidesWithStatus(content, view);
    view->m_imgHardronicon = content.Image("Hardronicon");
    view->m_imgRaremetalicon = content.Image("Raremetalicon");
    view->m_strRaremetal = content.Label("Raremetal");
    view->m_strHardron = content.Label("Hardron");
    view->m_strGold = content.Label("Gold");
    csTreeBuilder confirm = content.At(content.Button("Rankup", &csSpaceshipRankup::OnClickedRankup));
    // The mark here is "disable" and starts hidden, so the button looks usable until the view
    // turns the mark on. The level-up and rank-up buttons of the information screen have an
    // "enable" node instead, with the opposite sense.
    Hidden(confirm.Node("disable"));
    view->m_btnRankup = confirm.obj();
    WireItemlist(content, view);
    view->m_objMarketplanetitem =
        content.Button("Marketplanetitem", &csSpaceshipRankup::OnClickedMarketplanetitem)->gameObject();
    // The result screen is opened from this template, so its registration has to precede this one.
    view->m_pfRankupResult = Template(csSpaceshipRankupResult::kTemplatePath);
    content.Exit("Exit", &csSpaceshipRankup::OnClickedExit);
    return b;
}

GameObject* BuildRankupResult(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipRankupResult");
    Hidden(b);
    auto* view = b.Target<csSpaceshipRankupResult>();
    csTreeBuilder content = b.Node("Content");
    view->m_Spaceshipicon = IconAt(content, "Icon");
    // Just the place for a status panel is kept; no copy is made here, so whoever opens the result
    // has to put one there.
    view->m_objSpaceshipstatuspos = content.Node("Statuspos").obj();
    // The skeleton is on the "Spaceship" node itself, with no "Model" child as on the other
    // screens, and the field holds the graphic directly.
    view->m_Spaceship = content.Node("Spaceship").Add<eng::SkeletonGraphic>();
    content.Exit("Exit", &csSpaceshipRankupResult::OnClickedExit);
    return b;
}

}  // namespace

void RegisterSpaceshipTemplates() {
    // Pieces first: the screens look their templates up while they are built.
    RegisterIconTemplates();
    // From here on the order follows the use: the slot comes before the status panels that look it
    // up, and the game icon before the growth views.
    csUITemplates::Register(csSpaceshipStatus::kPartsslotPath, BuildPartsslot);
    csUITemplates::Register(kGameiconPath, BuildGameicon);
    csUITemplates::Register(csSpaceshipStatus::kTemplatePath, BuildSpaceshipStatus);
    csUITemplates::Register(csTotalStatus::kTemplatePath, BuildTotalStatus);
    csUITemplates::Register(csSpaceshipStatusEx::kTemplatePath, BuildSpaceshipStatusEx);
    csUITemplates::Register(csSpaceshipskincard::kTemplatePath, BuildSkincard);
    // The result goes in before the rank-up screen that keeps its template, and likewise the
    // equipment row and the essence row below precede the two screens that fill lists with them.
    csUITemplates::Register(csSpaceshipRankupResult::kTemplatePath, BuildRankupResult);
    csUITemplates::Register(csBattleshipLevelupView::kTemplatePath, BuildLevelupView);
    csUITemplates::Register(csSpaceshipLeveldownView::kTemplatePath, BuildLeveldownView);
    csUITemplates::Register(csSpaceshipRankup::kTemplatePath, BuildRankup);
    csUITemplates::Register(csSpaceshipequipitem::kTemplatePath, BuildEquipitem);
    csUITemplates::Register(csSpaceshipequipUpgradeview::kRowTemplatePath, BuildEssenceitems);
    csUITemplates::Register(csSpaceshipequipinfo::kTemplatePath, BuildEquipinfo);
    csUITemplates::Register(csSpaceshipequipChangeview::kTemplatePath, BuildEquipChangeview);
    csUITemplates::Register(csSpaceshipequipUpgradeview::kTemplatePath, BuildEquipUpgradeview);
    // The information screen comes after the six templates it stores, and the ship list follows
    // both this and the purchase screen, since it stores those two.
    csUITemplates::Register(csBattleshipinfo::kTemplatePath, BuildBattleshipinfo);
    csUITemplates::Register(csSpaceshipBuyview::kTemplatePath, BuildSpaceshipBuyview);
    csUITemplates::Register(csBattleshipMiniinfo::kTemplatePath, BuildBattleshipMiniinfo);
    csUITemplates::Register(csSpaceshiplist::kTemplatePath, BuildSpaceshiplist);
    // The path is that of csBattleshipskinHost, while the component the builder puts on the root
    // is csBattleshipskinSetting, so a search for the component's name alone does not lead to this
    // key.
    csUITemplates::Register(csBattleshipskinHost::kTemplatePath, BuildBattleshipskinSetting);
}
