/*
 * Builds the object trees of the home-world screens, popups and list cells in code, and registers
 * each builder under the path its template is asked for by. A builder makes a root under the given
 * parent, adds the screen's component, fills its fields with the nodes it creates, binds the
 * buttons to handlers and returns the root. Where one screen opens or repeats another piece, it
 * holds that piece's template, fetched by path. Node names are part of the contract, since some
 * nodes are kept in no field and can be reached only by name or by child index.
 */
#include "game/screens/homeworld/csHomeworldTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/screens/homeworld/csEssenceExchange.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csMosungTemplates.h"
#include "game/screens/homeworld/csMothership.h"
#include "game/screens/homeworld/csResearchLevelupPopup.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/screens/homeworld/csTrader.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// Puts the skeleton graphic on a child named "Char". The callers keep the holder in their field
// and not this child.
void Character(const csTreeBuilder& holder) { holder.Node("Char").Add<eng::SkeletonGraphic>(); }

// One store card on its own object (the eight cards and the question's copy).
csExtrastoreitem* Card(const csTreeBuilder& b) {
    // The component goes on the given object itself and not on a child, so a store slot is button
    // and card at once.
    auto* card = b.Add<csExtrastoreitem>();
    card->m_imgGrade = b.Image("Grade");
    eng::Image* icon = b.Image("Itemicon");
    card->m_imgItemicon = icon;
    // From here nodes are made under the icon and not under the card. The picture is therefore
    // "Itemicon/Item" and the count "Itemicon/Count", where a draw or a test has to look for them.
    csTreeBuilder ic = b.At(icon->gameObject());
    ic.Add<csItemshortcut>();
    ic.Image("Item");
    ic.Count(false);
    // The percent label is a child of the sale mark, so hiding the mark hides the number as well.
    // It starts hidden, like the sold-out mark, until a slot is drawn on the card.
    csTreeBuilder deco = b.Node("Saledeco");
    card->m_objSaledeco = Hidden(deco);
    card->m_strSaleper = deco.Label("Saleper");
    card->m_strPrice = b.Label("Price");
    // Every card has both currency marks, since the same card may show a gold price now and a
    // crystal price after a refresh. The draw switches one on and the other off.
    card->m_imgGoldicon = b.Image("Goldicon");
    card->m_imgCrystalicon = b.Image("Crystalicon");
    card->m_objSoldout = Hidden(b.Node("Soldout"));
    return card;
}

// Trader panel shared by the store and the trade view. "Exp" is the label and "Exp slider" the
// bar, two separate nodes whose names must not be mixed up. "Rewarditems" is left empty here.
csTraderinfo* Traderinfo(const csTreeBuilder& b) {
    auto* info = b.Add<csTraderinfo>();
    info->m_strLevel = b.Label("Level");
    info->m_strName = b.Label("Name");
    info->m_strExp = b.Label("Exp");
    info->m_strLog = b.Label("Log");
    info->m_sldExp = b.Node("Exp slider").Add<eng::Slider>();
    info->m_sldReward = b.Node("Reward slider").Add<eng::Slider>();
    info->m_tfRewarditemparent = b.Node("Rewarditems").obj();
    return info;
}

// Builds the store with its eight cards, the refresh and advert buttons and the buying question,
// all in one tree. The question is part of the store and not a template of its own, so it lives
// and dies with it.
GameObject* BuildExtrastore(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Extrastore");
    auto* store = b.Target<csExtrastore>();
    csTreeBuilder op = b.Node("Operator");
    Character(op);
    store->m_objOperator = op.obj();
    store->m_strGold = b.Label("Gold");
    store->m_strCrystal = b.Label("Crystal");
    store->m_Traderinfo = Traderinfo(b.Node("Traderinfo"));
    b.Button("Traderdetail", &csExtrastore::OnClickedTraderDetail);
    store->m_strRemaintime = b.Label("Remaintime");
    csTreeBuilder list = b.Node("Storelist");
    store->m_objStorelist = list.obj();
    // The number in the node's name, the argument of the press and the place in m_Extrastoreitems
    // are the same i. A purchase is answered by that position too, so the three must stay in step.
    for (int32_t i = 0; i < csExtrastore::kSlots; ++i) {
        csTreeBuilder slot = list.Node("Slot" + std::to_string(i));
        // The press goes to the store and not to the card: the handler is the store's and learns
        // from i which slot was meant.
        slot.AsButton(&csExtrastore::OnClickedExtrastoreitem, i);
        store->m_Extrastoreitems[static_cast<size_t>(i)] = Card(slot);
    }
    csTreeBuilder refresh = b.Node("Refresh");
    refresh.AsButton(&csExtrastore::OnClickedRefreshitems);
    store->m_strRefreshprice = refresh.Label("Price");
    csTreeBuilder advert = b.Node("Advertise");
    advert.AsButton(&csExtrastore::OnClickedAdver);
    // The lock has no field and is found by its name under the button, so renaming it breaks the
    // cool-down display.
    Hidden(advert.Node("lock"));
    store->m_btnAdvertise = advert.obj();
    // The countdown text lies inside the advert button and therefore disappears with it when no
    // advert can be shown.
    store->m_strAdverremaintime = advert.Label("Remaintime");
    b.Button("Marketplanet", &csExtrastore::OnClickedMarketplanet);
    b.Exit("Exit", &csExtrastore::OnClickedExit);
    store->m_Balloon = Hidden(b.Node("Balloon"));
    store->m_objLevelup = Hidden(b.Node("Levelup"));
    csTreeBuilder q = b.Node("Questionpopup");
    // OK and Cancel below are handlers of the question itself, which reaches the store through
    // m_Extrastore.
    auto* question = q.Target<csQuestionpopup>();
    question->m_Extrastore = store;
    question->m_strContent = q.Label("Content");
    // The question has a card of its own, built by the same function as the slots, so drawing it
    // leaves the slot's card untouched.
    question->m_Extrastoreitem = Card(q.Node("Card"));
    q.Button("OK", &csQuestionpopup::OnClickedOK);
    q.Button("Cancel", &csQuestionpopup::OnClickedCancel);
    store->m_Questionpopup = question;
    // The question starts hidden. Pressing a slot that is still on sale fills it and shows it.
    Hidden(q);
    return b;
}

// A button for one rank. The number stands on two labels, one on the button and one inside the
// "Selected" mark, and both need the same text. "Selected" and "Locked" start hidden.
GameObject* BuildRankbutton(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rankbutton");
    b.Target<csLevelbutton>();
    b.AsButton(&csLevelbutton::OnClickedLevel);
    b.Label("Levelnum");
    csTreeBuilder selected = b.Node("Selected");
    selected.Label("Levelnum");
    Hidden(selected);
    Hidden(b.Node("Locked"));
    return b;
}

// Builds the trade view around the operator. The rank list starts empty and the view holds the
// template for its buttons, so the number of ranks is not fixed here.
GameObject* BuildExtratradeview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Extratradeview");
    auto* view = b.Target<csExtratradeview>();
    csTreeBuilder op = b.Node("Operator");
    Character(op);
    view->m_objOperator = op.obj();
    view->m_tfRankparent = b.Node("Ranklist").obj();
    view->m_pfRankbutton = Template(csExtratradeview::kRankbuttonPath);
    // This button and the one for the UI each carry a "Mark" child that no field keeps. The field
    // holds the button, and the mark is reached through it.
    csTreeBuilder vo = b.Node("Viewoperator");
    vo.AsButton(&csExtratradeview::OnClickedViewOperator);
    vo.Node("Mark");
    view->m_btnViewOperator = vo.obj();
    csTreeBuilder vu = b.Node("ViewUI");
    vu.AsButton(&csExtratradeview::OnClickedViewUI);
    vu.Node("Mark");
    view->m_btnViewUI = vu.obj();
    // The trader panel hangs inside the info window, so switching the window off takes the whole
    // panel with it.
    csTreeBuilder info = b.Node("Infowindow");
    view->m_objInfowindow = info.obj();
    view->m_Traderinfo = Traderinfo(info.Node("Traderinfo"));
    view->m_objSkinbtnwindow = b.Node("Skinbtnwindow").obj();
    b.Exit("Exit", &csExtratradeview::OnClickedExit);
    return b;
}

GameObject* BuildTraderlevelup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Traderlevelup");
    auto* panel = b.Target<csTraderlevelup>();
    // Index 0 belongs to "Level0" and index 1 to "Level1".
    panel->m_strLevel[0] = b.Label("Level0");
    panel->m_strLevel[1] = b.Label("Level1");
    panel->m_strContent = b.Label("Content");
    panel->m_strPopupmessage = b.Label("Popupmessage");
    // Only this node starts hidden. The popup's message and icon hang from the root beside it and
    // not inside it, so hiding it does not hide them.
    panel->m_objRewardpopup = Hidden(b.Node("Rewardpopup"));
    panel->m_imgPopupicon = b.Image("Popupicon");
    return b;
}

// One grid row of six essence cells: the cell's first child is its icon, with the selection
// mark "Select" and the count "Count" under it.
GameObject* BuildEssencerow(GameObject* parent) {
    // The number of cells comes from the exchange's own constant, so the row and the code that
    // counts cells per row cannot drift apart. A press on a cell goes to the row's
    // csInventoryitems.
    return templateparts::InventoryRow(parent, "Essenceitems", csEssenceExchange::kCellsPerRow,
                                       &csInventoryitems::OnClickedItemicon, templateparts::ExchangeCell);
}

// A plain cell without a component of its own. Whoever fills it finds "Icon" and the count among
// its children.
GameObject* BuildChangecell(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Essencechangeitem");
    b.Image("Icon");
    b.Count(false);
    return b;
}

// Builds the exchange screen and, inside it, the popup that confirms the change. The grid starts
// empty, and the view keeps the template of a row.
GameObject* BuildEssenceExchange(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "EssenceExchange");
    auto* view = b.Target<csEssenceExchange>();
    // The entries of a braced list are evaluated from left to right, so "Chipicon" is created
    // first and takes index 0.
    view->m_imgCurEssencechip = {b.Image("Chipicon"), b.Image("Chipicon2")};
    view->m_pfEssenceitems = Template(csEssenceExchange::kRowPath);
    view->m_tfItemlist = b.Node("Itemlist").obj();
    view->m_strChangecount = b.Label("Changecount");
    view->m_sldEnergy = b.Node("Energy").Add<eng::Slider>();
    view->m_strCommonessencecount = b.Label("Commonessencecount");
    view->m_strEssencechipname = b.Label("Essencechipname");
    // The sort controls come from a shared part, which gets the view as well as the builder.
    templateparts::ExchangeSorts(b, view);
    b.Button("Autoadd", &csEssenceExchange::OnClickedAutoadd);
    b.Button("Cancel", &csEssenceExchange::OnClickedCancel);
    b.Button("Createchip", &csEssenceExchange::OnClickedCreatechip);
    b.Exit("Exit", &csEssenceExchange::OnClickedExit);
    csTreeBuilder p = b.Node("Changepopup");
    auto* popup = p.Target<csEssenceChangepopup>();
    // The popup holds a link back to the view that contains it, and the view gets one to the popup
    // below.
    popup->m_Parent = view;
    popup->m_imgCurEssencechip = p.Image("Chipicon");
    popup->m_strChangecount = p.Label("Changecount");
    csTreeBuilder list = p.Node("Itemlist");
    // "Title" is a fixed first child of the list, so a cell added later starts at index 1. Code
    // that empties the list has to leave index 0 alone.
    list.Node("Title");
    popup->m_tfItemlist = list.obj();
    popup->m_pfEssenceitem = Template(csEssenceChangepopup::kCellPath);
    p.Button("OK", &csEssenceChangepopup::OnClickedOK);
    p.Button("Cancel", &csEssenceChangepopup::OnClickedCancel);
    view->m_EssenceChangepopup = popup;
    Hidden(p);
    return b;
}

GameObject* BuildEssenceResearch(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "EssenceResearch");
    auto* view = b.Target<csEssenceResearch>();
    csTreeBuilder op = b.Node("Operator");
    Character(op);
    view->m_objOperator = op.obj();
    view->m_strGold = b.Label("Gold");
    view->m_strCrystal = b.Label("Crystal");
    for (int32_t i = 0; i < 4; ++i) {
        csTreeBuilder icon = b.Node("Operatoricon" + std::to_string(i));
        // The handler counts from 1 while the array counts from 0: "Operatoricon0" sends 1 and
        // "Operatoricon3" sends 4. Changing one side without the other opens the wrong entry.
        icon.AsButton(&csEssenceResearch::OnClickedOperatoricon, i + 1);
        view->m_objOperatoricons[static_cast<size_t>(i)] = icon.obj();
    }
    b.Button("Publicchip", &csEssenceResearch::OnClickedPublicchipicon);
    b.Button("Marketplanet", &csEssenceResearch::OnClickedMarketplanet);
    b.Exit("Exit", &csEssenceResearch::OnClickedExit);
    view->m_pfEssenceExchange = Template(csEssenceExchange::kTemplatePath);
    // Unlike the store's balloon, this one is not hidden when it is built.
    view->m_Balloon = b.Node("Balloon").obj();
    return b;
}

// An ability icon: "Leveltag" (with "level" and "Gauge"), "glow", and its title at index 2.
GameObject* BuildResearchicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchicon");
    // The image is a component on the root and takes up no child index. The children are
    // "Leveltag" at 0, "glow" at 1 and the title at 2, so a node added before the title would
    // shift it.
    b.Add<eng::Image>();
    csTreeBuilder tag = b.Node("Leveltag");
    tag.Label("level");
    tag.Image("Gauge");
    Hidden(b.Node("glow"));
    b.Label("Text (TMP)");
    return b;
}

GameObject* BuildCosticon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchcosticon");
    b.Node("Shortcut").Add<csItemshortcut>();
    // The image is wrapped in a builder so that "check" becomes its child and is drawn as part of
    // the icon. It starts hidden.
    csTreeBuilder icon = b.At(b.Image("itemicon")->gameObject());
    Hidden(icon.Node("check"));
    b.Label("tagname");
    return b;
}

GameObject* BuildResearchpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchpopup");
    auto* popup = b.Target<csResearhpopup>();
    popup->m_strTitle = b.Label("Title");
    popup->m_strContent = b.Label("Content");
    // It has no button: any touch closes it.
    b.Label("Closehint")->SetText("Researched. Tap anywhere to go on.");
    return b;
}

GameObject* BuildHistoryicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchhistoryicon");
    b.Label("Titlekor");
    b.Label("Content");
    return b;
}

// Each of the four lists has a note with the same number, shown in place of an empty list. The
// notes start hidden, so filling the screen has to show those that are needed.
GameObject* BuildResearchhistory(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchhistory");
    auto* view = b.Target<csResearchhistory>();
    for (size_t k = 0; k < 4; ++k) {
        view->m_tfResearchlist[k] = b.Node("List" + std::to_string(k)).obj();
        view->m_objNoresearch[k] = Hidden(b.Node("Noresearch" + std::to_string(k)));
    }
    view->m_pfHistoryicon = Template(csResearchhistory::kEntryPath);
    b.Exit("Exit", &csResearchhistory::OnClickedExit);
    return b;
}

// Builds the room with one icon for each ability and the level-up panel inside it. The history and
// the result popup are only held as templates.
GameObject* BuildResearchroom(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Researchroom");
    auto* room = b.Target<csResearchroom>();
    room->m_pfResearchhistory = Template(csResearchhistory::kTemplatePath);
    room->m_pfResearchpopup = Template(csResearhpopup::kTemplatePath);
    csTreeBuilder icons = b.Node("Icons");
    for (int32_t n = 0; n < csResearchroom::kAbilities; ++n) {
        // The icons are real copies made while the room is being built, so the icon's template
        // must already be registered by then.
        GameObject* icon = eng::Instantiate(Template(csResearchroom::kIconPath), icons);
        // The copies come from one template, and the number is what tells them apart by name.
        icon->SetName("Icon" + std::to_string(n));
        // The template has no press handler. It is added to each copy here, with n the same as the
        // icon's place in m_objAbilityicons.
        icons.At(icon).AsButton(&csResearchroom::OnClickedIcon, n);
        room->m_objAbilityicons[static_cast<size_t>(n)] = icon;
    }
    room->m_strMypoint = b.Label("Mypoint");
    b.Button("Researchstart", &csResearchroom::OnClickedResearchstart);
    b.Button("Researchhistory", &csResearchroom::OnClickedResearchhistory);
    b.Exit("Exit", &csResearchroom::OnClickedExit);
    csTreeBuilder p = b.Node("Levelup");
    auto* panel = p.Target<csResearchLevelupPopup>();
    csTreeBuilder ability = p.Node("Abilityicon");
    ability.Add<eng::Image>();
    // The panel's icon is laid out by hand and differs from the room's icons: the level tag sits
    // one level deeper, under "Icon", the title is called "Text", and there is no "glow".
    csTreeBuilder inner = ability.Node("Icon");
    csTreeBuilder tag = inner.Node("Leveltag");
    tag.Label("level");
    tag.Image("Gauge");
    inner.Label("Text");
    panel->m_objAbilityicon = ability.obj();
    panel->m_strTitle = p.Label("Title");
    panel->m_strContent = p.Label("Content");
    // Two notices, both hidden at first, and as above the list order makes "Alim0" index 0.
    panel->m_objAlimmsg = {Hidden(p.Node("Alim0")), Hidden(p.Node("Alim1"))};
    csTreeBuilder list = p.Node("Itemlist");
    // "TABLELEFT" and "TABLERIGHT" are fixed nodes in the cost list, so its child count is 2
    // before a single cost is added.
    list.Node("TABLELEFT");
    list.Node("TABLERIGHT");
    panel->m_tfItemlist = list.obj();
    panel->m_pfGameicon = Template(csResearchLevelupPopup::kCostPath);
    csTreeBuilder button = p.Node("Levelupbutton");
    button.AsButton(&csResearchLevelupPopup::OnClickedLevelup);
    // The greyed-out look is a child with no field, found by its name under m_btnLevelup.
    Hidden(button.Node("disable"));
    panel->m_btnLevelup = button.obj();
    csTreeBuilder result = p.Node("Levelupresult");
    // The result covers itself with a button, so a press on it goes to the panel's handler. It is
    // hidden until a level-up shows it.
    result.AsButton(&csResearchLevelupPopup::OnClickedLeveluppopup);
    panel->m_objLevelup = Hidden(result);
    p.Button("Cancel", &csResearchLevelupPopup::OnClickedCancel);
    room->m_LevelupPopup = panel;
    // The panel is part of the room from the start and hidden, so opening it needs no new object.
    Hidden(p);
    return b;
}

// Builds the hub that leads to the other screens. It holds templates for the research room, the
// store and the essence research. Some button names differ from their handlers: "Arenastore" calls
// OnClickedPvpstore and "Study" calls OnClickedResearch.
GameObject* BuildMothership(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mothership");
    auto* hub = b.Target<csMothership>();
    hub->m_pfResearchroom = Template(csResearchroom::kTemplatePath);
    hub->m_pfExtrastore = Template(csExtrastore::kTemplatePath);
    hub->m_pfEsseceResearch = Template(csEssenceResearch::kTemplatePath);
    b.Button("Gachya", &csMothership::OnClickedGachya);
    b.Button("Pickupgate", &csMothership::OnClickedPickupgate);
    b.Button("Arenastore", &csMothership::OnClickedPvpstore);
    b.Button("Library", &csMothership::OnClickedLibrary);
    b.Button("Relation", &csMothership::OnClickedRelation);
    b.Button("Extrastore", &csMothership::OnClickedExtrastore);
    b.Button("Study", &csMothership::OnClickedResearch);
    b.Button("Essence", &csMothership::OnClickedEssence);
    b.Button("Fleetenergy", &csMothership::OnClickedFleetenergy);
    b.Button("Healing", &csMothership::OnClickedHealing);
    b.Exit("Exit", &csMothership::OnClickedExit);
    csTreeBuilder slots = b.Node("Slots");
    // The array in csMothership decides how many slots are built, so changing its size there is
    // enough.
    for (size_t i = 0; i < hub->m_objSlots.size(); ++i)
        hub->m_objSlots[i] = slots.Node("Slot" + std::to_string(i)).obj();
    hub->m_strRemaintime = b.Label("Remaintime");
    return b;
}

}  // namespace

// Ties each path to its builder. The order goes from the inside out: a path that a builder here
// asks for is registered before that builder, so the research icon comes before the room and the
// room before the mothership. A new template belongs above the first screen that uses it.
void RegisterHomeworldTemplates() {
    csUITemplates::Register(csResearchroom::kIconPath, BuildResearchicon);
    csUITemplates::Register(csResearchLevelupPopup::kCostPath, BuildCosticon);
    csUITemplates::Register(csResearhpopup::kTemplatePath, BuildResearchpopup);
    csUITemplates::Register(csResearchhistory::kEntryPath, BuildHistoryicon);
    csUITemplates::Register(csResearchhistory::kTemplatePath, BuildResearchhistory);
    csUITemplates::Register(csResearchroom::kTemplatePath, BuildResearchroom);
    csUITemplates::Register(csEssenceExchange::kRowPath, BuildEssencerow);
    csUITemplates::Register(csEssenceChangepopup::kCellPath, BuildChangecell);
    csUITemplates::Register(csEssenceExchange::kTemplatePath, BuildEssenceExchange);
    csUITemplates::Register(csEssenceResearch::kTemplatePath, BuildEssenceResearch);
    csUITemplates::Register(csExtratradeview::kRankbuttonPath, BuildRankbutton);
    csUITemplates::Register(csExtratradeview::kTemplatePath, BuildExtratradeview);
    csUITemplates::Register(csTraderlevelup::kTemplatePath, BuildTraderlevelup);
    csUITemplates::Register(csExtrastore::kTemplatePath, BuildExtrastore);
    csUITemplates::Register(csMothership::kTemplatePath, BuildMothership);
    csDecoyTemplates::Register();
    // The home-world map, its tiles and the unlock screen.
    RegisterMosungTemplates();
}
