/*
 * Builds the widget trees of the operator and operator-equipment screens in code and registers a
 * builder for each under a template path. A builder opens a root with csTreeBuilder, puts the
 * screen's component on it as the target, then adds named nodes, stores them in the component's
 * fields and binds buttons to its methods. Shared pieces such as the equipment icon, the skill
 * rows and the equipment block are wired by helpers, so several screens get the same layout. Other
 * pieces are reached through eng::Resources::Load by path, which is why RegisterOperatorTemplates
 * registers pieces before the screens that load them. Child order is part of the contract: several
 * nodes are known by their index, not by a field.
 */
#include "game/screens/operator/csOperatorTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/operator/csChangeoperatorView.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipChangeview.h"
#include "game/screens/operator/csOperatorequipUpgradeview.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/screens/operator/csOperatorequipinfo.h"
#include "game/screens/operator/csOperatorequipitem.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/screens/operator/csTeamSkillbox.h"
#include "game/ui/csHoldrelay.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// Adds a bare slider with no change handler, for bars that the code sets and nobody drags, such as
// Exp and Mental. BuildPublicEssencepopup uses b.Slider instead, because it needs to hear about
// changes.
eng::Slider* PlainSlider(const csTreeBuilder& b, std::string name) {
    return b.Node(std::move(name)).Add<eng::Slider>();
}

// The icon's children: the item image (0), the selection frame (1), the level and the badge,
// whose background holds the highlight and the skill icon.
void WireEquipicon(const csTreeBuilder& at, csOperatorequipicon* icon) {
    // The order of these calls fixes the child indices: Icon 0, Selected 1, Level 2, Weaponback 3.
    // Selected gets no field here, so a node put in before it would shift the index it is known
    // by.
    icon->m_imgIcon = at.Image("Icon");
    Hidden(at.Node("Selected"));
    icon->m_strLevel = at.Label("Level");
    csTreeBuilder badge = at.Node("Weaponback");
    // Hiding the badge does not end its building: the nodes below are still added under it.
    // Yellowback and Activated are hidden in their own right as well, so showing the badge alone
    // does not bring them up.
    icon->m_objWeaponback = Hidden(badge);
    icon->m_objYellowback = Hidden(badge.Node("Yellowback"));
    icon->m_objWeaponicon = badge.Image("Weaponicon")->gameObject();
    icon->m_objActivated = Hidden(badge.Node("Activated"));
}

GameObject* BuildEquipicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorequipicon");
    // Target puts the component on the root and makes it the object that later button handlers are
    // called on. Builders that bind member functions therefore call it before the first Button or
    // Exit.
    WireEquipicon(b, b.Target<csOperatorequipicon>());
    return b;
}

GameObject* BuildEquipitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorequipitem");
    auto* item = b.Target<csOperatorequipitem>();
    csTreeBuilder icon = b.Node("Equipicon");
    item->m_objEquipicon = icon;
    // The item itself is passed as the icon, so the inherited icon fields are filled on the item
    // and point at nodes one level down, under Equipicon. No separate csOperatorequipicon is added
    // to that node, unlike in WireEquipblock.
    WireEquipicon(icon, item);
    // This frame belongs to the whole item. It shares its name with the Selected node inside
    // Equipicon, so a search by name through the tree could meet the other one first.
    item->m_objSelected = Hidden(b.Node("Selected"));
    item->m_strEquipname = b.Label("Name");
    csTreeBuilder stats = b.Node("Stats");
    // A braced list is evaluated left to right, so the labels are created in the order written,
    // and index 0 is attack, 1 is HP and 2 is armor. WireEquipblock and the upgrade preview use
    // the same order, so an index means the same stat in each.
    item->m_strStats = {stats.Label("Attack"), stats.Label("HP"), stats.Label("Armor")};
    item->m_strSkillboostname = b.Label("Skillboostname");
    csTreeBuilder worn = b.Node("Equiped");
    csOperatoricon::Build(worn);
    item->m_objEquiped = Hidden(worn);
    item->m_objGlow = Hidden(b.Node("Glow"));
    item->m_btnChange = b.Button("Change", &csOperatorequipitem::OnClickedEquip)->gameObject();
    item->m_imgElement = b.Image("Element");
    return b;
}

GameObject* BuildOperatorInfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorinfo");
    auto* info = b.Target<csOperatorInfo>();
    info->m_imgRank = b.Image("Rank");
    info->m_imgElemental = b.Image("Elemental");
    info->m_strLevel = b.Label("Level");
    info->m_strName = b.Label("Name");
    info->m_imgOperatoricon = b.Image("Portrait");
    // The operator icon is built straight under the root, after Portrait, and the component is
    // kept rather than its object. Portrait is a separate image with its own field.
    info->m_Operatoricon = csOperatoricon::Build(b)->GetComponent<csOperatoricon>();
    info->m_strPiececount = b.Label("Piececount");
    info->m_strCurlevel = b.Label("Curlevel");
    info->m_strNextlevel = b.Label("Nextlevel");
    info->m_sldExp = PlainSlider(b, "Exp");
    info->m_strExp = b.Label("Exptext");
    eng::Slider* mental = PlainSlider(b, "Mental");
    // At moves the builder onto the existing slider so that a Fill Area/Fill pair can be added
    // below it. The Exp slider gets no such children, and the fill has no field, so it has to be
    // found through the slider.
    b.At(mental->gameObject()).Node("Fill Area").Image("Fill");
    info->m_sldMental = mental;
    info->m_strMental = b.Label("Mentaltext");
    info->m_strMentalper = b.Label("Mentalper");
    info->m_objLevelup = Hidden(b.Node("Levelup"));
    info->m_strPower = b.Label("Power");
    csTreeBuilder stars = b.Node("Stars");
    // The names count from 1 while the children count from 0: i = 0 makes Star1 as child 0, and i
    // = 4 makes Star5 as child 4. Just the parent is stored, so single stars are reached through
    // it.
    for (int i = 0; i < 5; ++i) stars.Node("Star" + std::to_string(i + 1));
    info->m_tfStarparent = stars;
    b.Button("Operatorview", &csOperatorInfo::OnClickedOperatorView);
    b.Button("Rightexit", &csOperatorInfo::OnClickedRightExit);
    b.Button("Release", &csOperatorInfo::OnClickedReleasebutton);
    return b;
}

// One skill row: its empty cover, text and mark.
struct SkillRow {
    GameObject* back;
    eng::Image* empty;
    eng::Text* text;
    eng::Image* mark;
};

// The four pointers are returned together because the callers treat them differently: AddSkillRow
// spreads the back, the cover and the text over named fields, while the mark stays in the row for
// the caller to place by index.
SkillRow BuildSkillRow(const csTreeBuilder& b, std::string name) {
    csTreeBuilder back = b.Node(std::move(name));
    eng::Image* empty = back.Image("Empty");
    eng::Text* text = back.Label("Text");
    eng::Image* mark = back.Image("Mark");
    return {back, empty, text, mark};
}

// A row built under b whose back, empty cover and text go to the given fields.
template <class Back, class Empty, class Text>
void AddSkillRow(std::vector<SkillRow>& rows, const csTreeBuilder& b, std::string name, Back& back,
                 Empty& empty, Text& text) {
    // The reference points into the vector and is used up before the next row is added. Holding it
    // across another emplace_back would leave it dangling if the vector had to grow.
    const SkillRow& row = rows.emplace_back(BuildSkillRow(b, std::move(name)));
    back = row.back;
    empty = row.empty;
    text = row.text;
}

// The weapon, passive, second passive (where the box has one) and active rows, wired to the box;
// the rows in that order.
template <class Box>
std::vector<SkillRow> WireSkillRows(const csTreeBuilder& b, Box* box) {
    std::vector<SkillRow> rows;
    AddSkillRow(rows, b, "Weaponback", box->m_objWeaponback, box->m_imgWeaponempty, box->m_textWeapon);
    AddSkillRow(rows, b, "Passiveback", box->m_objPassiveback, box->m_imgPassiveempty, box->m_textPassive);
    // The test is made at compile time for each Box type. Where the member is absent the branch is
    // dropped without being compiled, and the active row moves up from index 2 + 1 = 3 to index 2.
    // Callers that index the result depend on this.
    if constexpr (requires { box->m_objPassiveback2; })
        AddSkillRow(rows, b, "Passiveback2", box->m_objPassiveback2, box->m_imgPassiveempty2,
                    box->m_textPassive2);
    AddSkillRow(rows, b, "Activeback", box->m_objActiveback, box->m_imgActiveempty, box->m_textActive);
    return rows;
}

GameObject* BuildSkillbox(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Skillbox");
    auto* box = b.Target<csSkillbox>();
    const std::vector<SkillRow> rows = WireSkillRows(b, box);
    // With three rows, index 0 is the weapon, 1 the passive and 2 the active skill. The fourth
    // entry is null, so code that walks the marks has to test each pointer before using it.
    box->m_imgSkillmarks = {rows[0].mark, rows[1].mark, rows[2].mark, nullptr};
    box->m_imgRank = b.Image("Rank");
    box->m_strLevellimit = b.Label("Levellimit");
    return b;
}

// The team screens' operator side panel: the info panel first, the skill box second, and the
// release button of a unit picked in the team.
GameObject* BuildOperatorinfoPanel(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorinfopanel", {920.f, 0.f});
    // These two calls set the child order: the info panel is child 0 and the skill box child 1.
    // Both are built directly by their functions, not loaded by path, so this builder does not
    // depend on their registration.
    auto* info = BuildOperatorInfo(b)->GetComponent<csOperatorInfo>();
    BuildSkillbox(b);
    // The root has no target of its own, so the info component is set as the target first. The
    // button then sits on the panel, outside the info's subtree, yet calls the same method as the
    // info's own Release button.
    b.Target(info).Button("Releasebutton", &csOperatorInfo::OnClickedReleasebutton);
    return b;
}

// Slots 0..3 as rows, each with its operator icon under "Slot".
GameObject* BuildTeamSkillbox(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Teamskillbox");
    auto* box = b.Target<csTeamSkillbox>();
    const std::vector<SkillRow> rows = WireSkillRows(b, box);
    // The loop needs all four rows, so the box type must have the second passive; with three rows,
    // rows[3] would read past the end. Index 2 is the second passive here and index 3 the active
    // skill, unlike in BuildSkillbox.
    for (size_t i = 0; i < 4; ++i) {
        box->m_imgSkillmarks[i] = rows[i].mark;
        // A row keeps plain object pointers, so a new builder is opened on its back to add the
        // slot. Slot is added after the row's Empty, Text and Mark, which keep indices 0 to 2.
        GameObject* slot = csTreeBuilder(rows[i].back).Node("Slot");
        box->m_Operatoricons[i] = csOperatoricon::Build(slot)->GetComponent<csOperatoricon>();
    }
    box->m_imgRank = b.Image("Rank");
    box->m_strLevellimit = b.Label("Levellimit");
    return b;
}

// A sort button of an equipment list: its label, an arrow (child 1), and the highlight with a
// second arrow (child 2).
template <treebuild::Handler Fn>
eng::Button* EquipSort(const csTreeBuilder& b, const char* name, Fn fn) {
    // The children come out as Label 0, Arrow 1, Selected 2, and inside Selected the order is
    // Back, Label, Arrow. The sort buttons of BuildOperatorlist are laid out differently, so
    // index-based code cannot be shared between the two.
    eng::Button* button = b.Button(name, fn);
    csTreeBuilder at = b.At(button);
    at.Label("Label");
    at.Image("Arrow");
    csTreeBuilder selected = at.Node("Selected");
    selected.Image("Back");
    selected.Label("Label");
    selected.Image("Arrow");
    return button;
}

// The equipment's own block, shown alike on its info panel and its upgrade screen.
template <class View>
void WireEquipblock(const csTreeBuilder& b, View* view) {
    // The fields are looked up by name on whichever View is passed, so csOperatorequipinfo and
    // csOperatorequipUpgradeview must both have them; renaming one in a single class stops the
    // build. Here the icon node gets its own csOperatorequipicon, and the view keeps the object,
    // not the component.
    csTreeBuilder icon = b.Node("Equipicon");
    WireEquipicon(icon, icon.Add<csOperatorequipicon>());
    view->m_objEquipicon = icon;
    view->m_strEquipname = b.Label("Name");
    view->m_imgRank = b.Image("Rank");
    view->m_imgElemental = b.Image("Elemental");
    view->m_strLevel = b.Label("Level");
    csTreeBuilder stats = b.Node("Stats");
    view->m_strStats = {stats.Label("Attack"), stats.Label("HP"), stats.Label("Armor")};
    view->m_objBoostSelected = Hidden(b.Node("BoostSelected"));
    view->m_strSkillboostname = b.Label("Skillboostname");
    view->m_strSkillboostcontent = b.Label("Skillboostcontent");
    csTreeBuilder worn = b.Node("Equiped");
    csOperatoricon::Build(worn);
    // The worn-by group is hidden after the operator icon has been built inside it, so showing
    // this one node brings up the icon with it.
    view->m_objEquiped = Hidden(worn);
    view->m_strCurlevel = b.Label("Curlevel");
    view->m_strNextlevel = b.Label("Nextlevel");
    view->m_sldExp = PlainSlider(b, "Exp");
    view->m_strExp = b.Label("Exptext");
    view->m_imgBoostOperator = b.Image("BoostOperator");
    view->m_imgBoostSkill = b.Image("BoostSkill");
}

GameObject* BuildEquipinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorequipinfo");
    // The root starts hidden, while its children are still built and wired. In
    // BuildOperatorSetting it also sits under a hidden backdrop, so both have to be shown before
    // it can be seen.
    Hidden(b);
    auto* info = b.Target<csOperatorequipinfo>();
    WireEquipblock(b, info);
    b.Button("Remove", &csOperatorequipinfo::OnClickedRemoveequip);
    b.Button("Upgrade", &csOperatorequipinfo::OnClickedUpgradeequip);
    b.Button("Change", &csOperatorequipinfo::OnClickedChangeequip);
    b.Exit("Exit", &csOperatorequipinfo::OnClickedExit);
    return b;
}

// One grid row of the upgrade screen: six cells, each an icon object (child 0) with its lock mark,
// worn-by group and chosen mark.
GameObject* BuildUpgraderow(GameObject* parent) {
    // The shared row helper makes the cells and binds taps to csInventoryitems; the lambda fills
    // one cell and ignores the cell index, since the cells are alike.
    return templateparts::InventoryRow(
        parent, "Operatorequipupgradeitems", csOperatorequipUpgradeview::kCells,
        &csInventoryitems::OnClickedItemicon, [](const csTreeBuilder& cell, int32_t) {
            // WireEquipicon takes children 0 to 3 of Item, so lock2 becomes child 4, Equiped child
            // 5 and Select child 6. Adding a part to the shared icon would move these three marks
            // along.
            csTreeBuilder icon = cell.Node("Item");
            WireEquipicon(icon, icon.Add<csOperatorequipicon>());
            Hidden(icon.Node("lock2"));
            csTreeBuilder worn = icon.Node("Equiped");
            csOperatoricon::Build(worn)->SetName("Operatoricon");
            Hidden(worn);
            Hidden(icon.Node("Select"));
            // The icon object is hidden as a whole, so a new cell looks empty until something
            // shows it. The marks inside have their own hidden state and stay hidden when the icon
            // appears.
            Hidden(icon);
        });
}

GameObject* BuildEquipUpgradeview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorequipUpgradeview");
    Hidden(b);
    auto* view = b.Target<csOperatorequipUpgradeview>();
    view->m_bHideback = true;
    // The info block of the panel.
    WireEquipblock(b, view);
    // The preview.
    view->m_sldNextexp = PlainSlider(b, "Nextexp");
    view->m_objExpfill = b.Node("Expfill");
    csTreeBuilder next = b.Node("Nextstats");
    // Same order as m_strStats, attack, HP, armor, so the current and the next value of a stat
    // share one index.
    view->m_strNextStats = {next.Label("Attack"), next.Label("HP"), next.Label("Armor")};
    view->m_objArrows = {Hidden(next.Node("Arrow0")), Hidden(next.Node("Arrow1"))};
    view->m_objLevelup = Hidden(b.Node("Levelupeffect"));
    // The grid and the chips over its first cells.
    view->m_pfEssenceitems =
        eng::Resources::Load<eng::ObjectTemplate>(csOperatorequipUpgradeview::kRowTemplatePath);
    view->m_tfItemlist = b.Node("Itemlist");
    csTreeBuilder chips = b.Node("Chips");
    // The slot number is bound into both buttons, so one pair of methods serves the whole strip.
    // For i = 2 the chip is named Chip2, a tap calls OnClickedPlusitemchip with 2, Minus calls
    // OnClickedMinusitemchip with 2, and the object is stored at index 2. m_objUseitemchip needs
    // room for kChipslots entries.
    for (int32_t i = 0; i < opequip::kChipslots; ++i) {
        csTreeBuilder chip = chips.At(
            chips.Button("Chip" + std::to_string(i), &csOperatorequipUpgradeview::OnClickedPlusitemchip, i));
        chip.Count();
        Hidden(chip.Node("Select"));
        chip.Button("Minus", &csOperatorequipUpgradeview::OnClickedMinusitemchip, i);
        view->m_objUseitemchip[static_cast<size_t>(i)] = chip;
    }
    // The typed parameter settles which class the method pointer belongs to. The result is turned
    // into a game object because m_btnSorts holds objects in this view, whereas the change view
    // keeps the buttons.
    const auto sort = [&](const char* name, void (csOperatorequipUpgradeview::*fn)()) {
        return EquipSort(b, name, fn)->gameObject();
    };
    // The list is evaluated left to right, so the order written here is both the order of the
    // buttons under the root and the array index: number 0, level 1, tier 2, elemental 3.
    view->m_btnSorts = {sort("Sortnumber", &csOperatorequipUpgradeview::OnClickedSortnumnber),
                        sort("Sortlevel", &csOperatorequipUpgradeview::OnClickedSortlevel),
                        sort("Sorttier", &csOperatorequipUpgradeview::OnClickedSorttier),
                        sort("Sortelemental", &csOperatorequipUpgradeview::OnClickedSortelemental)};
    const auto marks =
        templateparts::FilterMarks(b, "SelectedElemental", "DisableElemental", "Element", 1, 5);
    view->m_tfSelectedElementalParent = marks.selected;
    view->m_tfDisableElementalParent = marks.disabled;
    csTreeBuilder ranks = b.Node("Ranks");
    // The count comes from the field's size, so names and indices follow it. The toggles start
    // switched on, and the WithoutNotify call sets that without raising a change event while the
    // screen is still being built.
    for (size_t i = 0; i < view->m_tglRanks.size(); ++i) {
        view->m_tglRanks[i] = ranks.Node("Rank" + std::to_string(i)).Add<eng::Toggle>();
        view->m_tglRanks[i]->SetIsOnWithoutNotify(true);
    }
    templateparts::EquipUpgradeControls(b, view);
    return b;
}

GameObject* BuildEquipChangeview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorequipChangeview");
    Hidden(b);
    auto* view = b.Target<csOperatorequipChangeview>();
    view->m_pfEquipitem = eng::Resources::Load<eng::ObjectTemplate>(csOperatorequipitem::kTemplatePath);
    // Returns the button component itself, as this view stores buttons. The array order is number
    // 0, level 1, rank 2.
    const auto sort = [&](const char* name, void (csOperatorequipChangeview::*fn)()) {
        return EquipSort(b, name, fn);
    };
    view->m_btnSorts = {sort("Sortnumber", &csOperatorequipChangeview::OnClickedSortnumnber),
                        sort("Sortlevel", &csOperatorequipChangeview::OnClickedSortlevel),
                        sort("Sortrank", &csOperatorequipChangeview::OnClickedSortrank)};
    view->m_tfItemparent = b.Node("Itemparent");
    view->m_objAlimtext = Hidden(b.Node("Alimtext"));
    b.Exit("Exit", &csOperatorequipChangeview::OnClickedExit);
    return b;
}

GameObject* BuildOperatorSetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorSetting");
    Hidden(b);  // the opener sets the screen's opener-to-hide before it first shows
    auto* view = b.Target<csOperatorSetting>();
    view->m_bHideback = true;
    // Builders made from b carry its target along, which is why content and its children can bind
    // csOperatorSetting methods without setting it again. Target therefore has to come before this
    // node is opened.
    csTreeBuilder content = b.Node("Content");  // scaled to short screens

    csTreeBuilder sd = content.Node("SDOperator");
    sd.Node("Figure").Add<eng::SkeletonGraphic>();
    sd.Node("Speech").Label("Text");
    view->m_objSDOperator = sd;
    csTreeBuilder viewop =
        content.At(content.Button("ViewOperator", &csOperatorSetting::OnClickedViewOperator));
    // The State mark is left showing on ViewOperator and hidden on ViewUI below, so the pair
    // starts with the first one marked.
    viewop.Node("State");
    view->m_btnViewOperator = viewop;
    csTreeBuilder viewui = content.At(content.Button("ViewUI", &csOperatorSetting::OnClickedViewUI));
    Hidden(viewui.Node("State"));
    view->m_btnViewUI = viewui;

    csTreeBuilder window = content.Node("Infowindow");
    view->m_objInfowindow = window;
    view->m_Operatorinfo = BuildOperatorInfo(window)->GetComponent<csOperatorInfo>();
    csTreeBuilder equip = window.At(window.Button("Equipback", &csOperatorSetting::OnClickedAccessory));
    // The equipment icon sits two levels below the Equipback button, under GameItemitem, and the
    // view stores just the button's object. Both names and the nesting matter to code that walks
    // down from m_objEquipback.
    csTreeBuilder slot = equip.Node("GameItemitem");
    csTreeBuilder slotIcon = slot.Node("Operatorequipicon");
    WireEquipicon(slotIcon, slotIcon.Add<csOperatorequipicon>());
    view->m_objEquipback = equip;
    equip.Node("lock");
    view->m_Skillbox = BuildSkillbox(window)->GetComponent<csSkillbox>();

    csTreeBuilder skins = content.Node("Skinbtnwindow");
    view->m_objSkinbtnwindow = skins;
    csTreeBuilder scroll = skins.Node("Menu Scroll View");
    scroll.Add<eng::ScrollRect>();
    // For i = 0 this makes Skin0, binds OnClickedSkin with 0 and stores the object at index 0.
    // Selected and Locked start hidden, in that child order. m_btnSkins needs room for kSkinslots
    // entries.
    for (int32_t i = 0; i < csOperatorSetting::kSkinslots; ++i) {
        csTreeBuilder skin =
            scroll.At(scroll.Button("Skin" + std::to_string(i), &csOperatorSetting::OnClickedSkin, i));
        Hidden(skin.Image("Selected")->gameObject());
        Hidden(skin.Node("Locked"));
        view->m_btnSkins[static_cast<size_t>(i)] = skin;
    }
    view->m_objSkinselected = content.Image("Skinselected");
    view->m_tglSenioroperator = content.Toggle("Senioroperator", &csOperatorSetting::OnClickedSetsenior);

    // The actions every operator has first: what a level-up shows or hides (level down, the costs,
    // the rank-up state) follows them and moves none of them.
    content.Button("Mentalplus", &csOperatorSetting::OnClickedMentalplus);
    content.Button("Fullview", &csOperatorSetting::OnClickedOperatorFullview);
    content.Button("Operatoredit", &csOperatorSetting::OnClickedOperatoredit);
    content.Button("Log", &csOperatorSetting::OnClickedLog);
    csTreeBuilder rankup = content.At(content.Button("Rankup", &csOperatorSetting::OnClickedRankup));
    rankup.Node("Back");
    rankup.Image("Icon");
    rankup.Label("text");
    csTreeBuilder enable = rankup.Node("enable");  // the fourth child
    enable.Label("text");
    enable.Image("Image");
    view->m_btnRankup = rankup;

    csTreeBuilder awaken = content.At(content.Button("Awaken", &csOperatorSetting::OnClickedAwaken));
    // The button has a click handler, and the relay adds separate ones for press and release, so a
    // single tap can reach all three methods. They have to work together without counting one tap
    // twice.
    auto* awakenhold = awaken.Add<csHoldrelay>();
    awaken.On(awakenhold->onDown, &csOperatorSetting::OnPointerdownAwaken);
    awaken.On(awakenhold->onUp, &csOperatorSetting::OnPointerupAwaken);
    // Here enable is the first child and text the second, while in Rankup enable is the fourth.
    // Code that finds these by index has to treat the two buttons separately.
    awaken.Node("enable").Label("text");
    awaken.Label("text");
    Hidden(awaken.Node("alimicon"));
    view->m_btnAwaken = awaken;
    content.Button("Awakenview", &csOperatorSetting::OnClickedAwakenview);

    csTreeBuilder expup = content.At(content.Button("Expup", &csOperatorSetting::OnClickedExpplus));
    // Same arrangement as Awaken: the click handler stays for taps, and the relay reports when a
    // hold starts and ends.
    auto* hold = expup.Add<csHoldrelay>();
    expup.On(hold->onDown, &csOperatorSetting::OnPointerdownLevelup);
    expup.On(hold->onUp, &csOperatorSetting::OnPointerupLevelup);
    expup.Node("enable");
    view->m_btnExpup = expup;
    csTreeBuilder team = content.Node("Teambutton");
    csTreeBuilder equipbutton = team.At(team.Button("Equip", &csOperatorSetting::OnClikedEquip));
    equipbutton.Node("enable").Label("text");
    view->m_btnEquip = equipbutton;
    // The group is hidden, not the button. A child of a hidden parent stays unseen, so activating
    // m_btnEquip alone does not show it; Teambutton has to be shown.
    Hidden(team);
    view->m_objLock = Hidden(content.Node("Lock"));
    view->m_uiChiptext = Hidden(content.Node("Chiptext"));

    csTreeBuilder needs = content.Node("Needitems");
    view->m_tfNeeditemparent = needs;
    view->m_strGoldcount = needs.Label("Goldcount");
    view->m_imgHardronicon = needs.Image("Hardronicon");
    view->m_strHardroncount = needs.Label("Hardroncount");
    view->m_imgRaremetalicon = needs.Image("Raremetalicon");
    view->m_strRaremetalcount = needs.Label("Raremetalcount");
    // A tap on a material opens its item information.
    for (eng::Image* icon : {view->m_imgHardronicon.get(), view->m_imgRaremetalicon.get()}) {
        // Setting a new target on this builder sends the tap to the csItemshortcut on the icon
        // rather than to the screen, so Target must come before AsButton. The change stays with
        // this builder: the buttons added to content further down still call csOperatorSetting.
        // AsButton makes the existing image tappable without adding a child.
        csTreeBuilder shortcut = needs.At(icon->gameObject());
        shortcut.Target<csItemshortcut>();
        shortcut.AsButton(&csItemshortcut::OnClickedItem);
    }
    view->m_strLevelupmessage = content.Label("Levelupmessage");
    view->m_objLevelup = Hidden(content.Node("Levelup"));
    view->m_objAwakenup = Hidden(content.Node("Awakenup"));
    view->m_strEquiplock = content.Label("Equiplock");
    csTreeBuilder market = content.Node("Marketplanetitem");
    market.Button("Buy", &csOperatorSetting::OnClickedMarketplanetitem);
    view->m_objMarketplanetitem = market;
    // Shown from level 2 on: last, so that its coming moves nothing before it.
    view->m_btnDown = content.Button("Down", &csOperatorSetting::OnClickedDown)->gameObject();
    content.Exit("Exit", &csOperatorSetting::OnClickedExit);

    // The equipment overlay: the backdrop holds both equipment screens and, while open, the slot.
    csTreeBuilder back = b.Node("Blackback");
    // The backdrop is a child of the root, added after Content, so it lies outside the part that
    // is scaled. Both screens below are hidden by their own builders too, so opening one means
    // showing the backdrop and that screen.
    view->m_Equipinfoview = BuildEquipinfo(back)->GetComponent<csOperatorequipinfo>();
    view->m_Equipchangeview = BuildEquipChangeview(back)->GetComponent<csOperatorequipChangeview>();
    view->m_objBlackback = Hidden(back);

    // These loads fetch templates and create nothing on the screen. The paths have to be
    // registered by the time this builder runs.
    view->m_pfLeveluppopup = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kLeveluppopupPath);
    view->m_pfLeveldownpopup =
        eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kLeveldownpopupPath);
    view->m_pfOperatorRankuppopup =
        eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kRankuppopupPath);
    view->m_pfRankupResult = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kRankupResultPath);
    view->m_pfAwakenview = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kAwakenviewPath);
    return b;
}

// The list: the grid (its child 0's child 0 holds the rows), the counts, the healing tag, the four
// sort buttons with their arrows and the two element-icon sets, heal start and exit.
GameObject* BuildOperatorlist(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorlist");
    Hidden(b);
    auto* list = b.Target<csOperatorlist>();
    list->m_pfItemicon[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon);
    list->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
    list->m_pfOperatorsetting = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kTemplatePath);
    csTreeBuilder grid = b.Node("Operatorlist");
    // Content must stay the first child of Scroll, and Scroll the first child of the grid, since
    // the rows are found by those indices and no field points at them.
    grid.Node("Scroll").Node("Content");
    list->m_objOperatorlist = grid;
    csTreeBuilder tag = b.Node("Healingtag");
    list->m_strHealingcount = tag.Label("Healingcount");
    tag.Button("Healstart", &csOperatorlist::OnClickedHealstart);
    list->m_objHealingtag = Hidden(tag);
    list->m_strOperatorcount = b.Label("Operatorcount");
    // The last argument is the arrow's index: Sorttier passes 2 and fills entry 2 of both arrow
    // arrays, while Sortelemental passes 3, fails the test and gets no arrows. Selected is added
    // before the arrow, so it is child 1 on each of the four buttons, with or without one.
    const auto sort = [&](const char* name, void (csOperatorlist::*fn)(), size_t arrow) -> GameObject* {
        csTreeBuilder at = b.At(b.Button(name, fn)->gameObject());
        at.Label("Label");
        csTreeBuilder selected = at.Node("Selected");
        selected.Label("Label");
        if (arrow < 3) {
            list->m_imgDisableSorticons[arrow] = at.Image("Arrow");
            list->m_imgSelectedSorticons[arrow] = selected.Image("Arrow");
        }
        Hidden(selected);
        return at;
    };
    list->m_btnSorts = {sort("Sortnumber", &csOperatorlist::OnClickedSortnumnber, 0),
                        sort("Sortlevel", &csOperatorlist::OnClickedSortlevel, 1),
                        sort("Sorttier", &csOperatorlist::OnClickedSorttier, 2),
                        sort("Sortelemental", &csOperatorlist::OnClickedSortelemental, 3)};
    const auto marks =
        templateparts::FilterMarks(b, "SelectedElemental", "DisableElemental", "Element", 1, 5);
    list->m_tfSelectedElementalParent = marks.selected;
    list->m_tfDisableElementalParent = marks.disabled;
    b.Exit("Exit", &csOperatorlist::OnClickExit);
    return b;
}

// The icon, the new rank label, the level limit and attack texts, the figure with its speech.
GameObject* BuildRankupResult(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorRankupResult");
    auto* view = b.Target<csOperatorRankupResult>();
    const auto* icon = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon);
    // If the template or its instance is null, m_Operatoricon is left as it was and the rest of
    // the screen is still built. Code that uses the field has to allow for that.
    if (GameObject* obj = icon != nullptr ? eng::Instantiate(icon, b) : nullptr) {
        obj->SetName("Operatoricon");
        view->m_Operatoricon = obj->GetComponent<csOperatoricon>();
    }
    view->m_strRightLevellimit = b.Label("Levellimit");
    view->m_strRightAttackbonus = b.Label("Attackbonus");
    view->m_imgRightRank = b.Image("Rank");
    // Same shape as the SDOperator node of the setting screen: Figure with the skeleton first,
    // then Speech with its text.
    csTreeBuilder sd = b.Node("SDOperator");
    sd.Node("Figure").Add<eng::SkeletonGraphic>();
    sd.Node("Speech").Label("Text");
    view->m_objSDOperator = sd;
    b.Exit("Exit", &csOperatorRankupResult::OnClickExit);
    return b;
}

GameObject* BuildPublicEssencepopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PublicEssencepopup");
    auto* view = b.Target<csPublicEssencepopup>();
    view->m_strLeftcount = b.Label("Leftcount");
    view->m_imgLefticon = b.Image("Lefticon");
    view->m_strRightcount = b.Label("Rightcount");
    view->m_imgRighticon = b.Image("Righticon");
    // The slider, the text field and the two step buttons each report to the view, and nothing
    // here links them to one another, so the handlers have to keep them showing the same amount.
    view->m_sldItemcount = b.Slider("Itemcount", &csPublicEssencepopup::OnSliderChanged);
    eng::InputField* input = b.Input("Input");
    // Bound to the end of editing, so the typed text is taken as a whole and half-typed numbers
    // are not acted on. Despite its name, m_strInputtext holds the input field, not a string.
    b.On(input->onEndEdit, &csPublicEssencepopup::OnInputend);
    view->m_strInputtext = input;
    b.Button("Plus", &csPublicEssencepopup::OnClickedPlus);
    b.Button("Minus", &csPublicEssencepopup::OnClickedMinus);
    b.Button("Change", &csPublicEssencepopup::OnClickedChange);
    b.Button("Cancel", &csPublicEssencepopup::OnClickedCancel);
    return b;
}

// The picker: the icons' container and the exit; one icon: image, marker (child 0), tap.
GameObject* BuildChangeoperatorView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ChangeoperatorView");
    auto* view = b.Target<csChangeoperatorView>();
    view->m_tfIconparent = b.Node("Iconparent");
    view->m_pfOperatoricon =
        eng::Resources::Load<eng::ObjectTemplate>(csChangeoperatorView::kIconTemplatePath);
    b.Exit("Exit", &csChangeoperatorView::OnClickedExit);
    return b;
}

GameObject* BuildChangeoperatoricon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Changeoperatoricon");
    // The image goes on the root itself, and AsButton then makes that same object the tap area, so
    // Selected stays child 0. Target is called before AsButton so that the tap reaches
    // csChangeoperatoricon.
    b.Add<eng::Image>();
    b.Target<csChangeoperatoricon>();
    Hidden(b.Node("Selected"));
    b.AsButton(&csChangeoperatoricon::OnClickedIcon);
    return b;
}

}  // namespace

void RegisterOperatorTemplates() {
    // Pieces first: the screens look their templates up when built.
    RegisterOperatorGrowthTemplates();
    RegisterOperatorAwakenTemplates();
    // The builder functions are passed, not called. A path must match the one used in the matching
    // Load, which is why both sides use the same constant.
    csUITemplates::Register(csOperatorequipicon::kTemplatePath, BuildEquipicon);
    csUITemplates::Register(csOperatorequipitem::kTemplatePath, BuildEquipitem);
    csUITemplates::Register(csOperatorInfo::kTemplatePath, BuildOperatorInfo);
    csUITemplates::Register(csSkillbox::kTemplatePath, BuildSkillbox);
    csUITemplates::Register(sidepanelpaths::kOperatorinfo, BuildOperatorinfoPanel);
    csUITemplates::Register(csTeamSkillbox::kTemplatePath, BuildTeamSkillbox);
    csUITemplates::Register(csOperatorequipinfo::kTemplatePath, BuildEquipinfo);
    csUITemplates::Register(csOperatorequipChangeview::kTemplatePath, BuildEquipChangeview);
    // BuildOperatorSetting loads this path, so it is registered ahead of that screen. In the same
    // way the upgrade row comes before its view, and the picker's icon before the picker.
    csUITemplates::Register(csOperatorSetting::kRankupResultPath, BuildRankupResult);
    csUITemplates::Register(csOperatorequipUpgradeview::kRowTemplatePath, BuildUpgraderow);
    csUITemplates::Register(csOperatorequipUpgradeview::kTemplatePath, BuildEquipUpgradeview);
    csUITemplates::Register(csChangeoperatorView::kIconTemplatePath, BuildChangeoperatoricon);
    csUITemplates::Register(csChangeoperatorView::kTemplatePath, BuildChangeoperatorView);
    csUITemplates::Register(csPublicEssencepopup::kTemplatePath, BuildPublicEssencepopup);
    csUITemplates::Register(csOperatorSetting::kTemplatePath, BuildOperatorSetting);
    // Comes after the setting screen because BuildOperatorlist loads
    // csOperatorSetting::kTemplatePath.
    csUITemplates::Register(csOperatorlist::kTemplatePath, BuildOperatorlist);
}
