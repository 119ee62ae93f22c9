/*
 * Builds the object trees of the gacha screens: the two gates, their question popup, the info,
 * rate and operator selection views, the door effect and the result screen. Each builder creates
 * named nodes and stores them in the fields of the component it adds, and RegisterGachyaTemplates
 * ties the builders to their paths. What the gates share is set through their csGachyasource base
 * by Balances and Questionpopup, including the effect and result templates that a finished pull
 * instantiates. Array positions and child order carry meaning, since the screens address many of
 * these parts by index.
 */
#include "game/screens/market/csMarketTemplates_gachya.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/market/csGachyaOperatorselect.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csPickupgate.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItem.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// These two paths are used only in this file, for registering the templates and for loading them
// into the result screen; the other paths come from shared headers.
constexpr const char* kRewarditem = "Prefabs/UI/Gachya/Rewarditem";
constexpr const char* kResultPartsicon = "Prefabs/UI/Gachya/ResultPartsicon";

// Makes Star0 to Star4 below one "Stars" node, so a rank can be shown by switching single stars by
// index.
void Stars(const csTreeBuilder& b) {
    csTreeBuilder stars = b.Node("Stars");
    for (int i = 0; i < 5; ++i) stars.Node("Star" + std::to_string(i));
}

// A pull button with its currency icon, ticket icon and price or count.
// A pull button: its price's currency icon or its ticket's, each saying in words what the
// figure after it counts (`currency` empty: a gate paid in tickets only).
GameObject* PullButton(const csTreeBuilder& b, const char* name, void (csGachyagate::*fn)(),
                       const char* currency) {
    // `fn` is a member of csGachyagate, so this helper works only with a builder whose target is
    // that gate; the pickup gate builds its two buttons itself.
    eng::Button* button = b.Button(name, fn);
    csTreeBuilder at = b.At(button->gameObject());
    csTreeBuilder icon = at.Node("Icon");
    // Both icons get their words here, so whichever one is switched on later already has its text.
    icon.Label("Text")->SetText(currency);
    csTreeBuilder ticket = at.Node("Ticketicon");
    ticket.Label("Text")->SetText("Tickets");
    // The first character decides which icon starts visible: with "Gold" the currency icon stays
    // and the ticket icon is hidden. `currency` must not be null, as it is read directly.
    if (*currency != '\0')
        ticket->SetActive(false);
    else
        icon->SetActive(false);
    at.Label("Text3");
    return button->gameObject();
}

// Sets the fields that the shared base code relies on: the labels for ShowBalances and the two
// templates for CoShowGachyaresult. Without the templates a pull would still be paid, but neither
// the doors nor the result would appear.
void Balances(csTreeBuilder& b, csGachyasource* gate) {
    gate->m_strGold = b.Label("Gold");
    gate->m_strCrystal = b.Label("Crystal");
    gate->m_pfGachyaresult = eng::Resources::Load<eng::ObjectTemplate>(kGachyaresultTemplate);
    gate->m_pfobjGachyaFx = eng::Resources::Load<eng::ObjectTemplate>(kGachyaFXTemplate);
}

// Builds the confirm popup hidden within the gate and links the two both ways: the popup reaches
// the gate through m_Gachyagate, and the gate's FixedUpdate looks at m_Questionpopup to leave
// Escape alone while the question is open.
void Questionpopup(const csTreeBuilder& parent, csGachyasource* gate) {
    csTreeBuilder q = parent.Node("Questionpopup");
    q->SetActive(false);
    // From here the handlers of `q` go to the popup. Both gates call this last, after their own
    // buttons are bound.
    auto* popup = q.Target<csGachyaQuestionpopup>();
    popup->m_strContent = q.Label("Content");
    popup->m_imgItemicon = q.Image("Itemicon");
    popup->m_strItemcount = q.Label("Itemcount");
    popup->m_Gachyagate = gate;
    q.Button("OK", &csGachyaQuestionpopup::OnClickedOK);
    q.Button("Cancel", &csGachyaQuestionpopup::OnClickedCancel);
    gate->m_Questionpopup = popup;
}

// The main gate: eight gate panels, ten pull buttons in pairs of single and ten-pull, the advert
// pull and the way to the pickup gate and the market.
GameObject* BuildGachyagate(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gachyagate");
    auto* gate = b.Target<csGachyagate>();
    Balances(b, gate);
    csTreeBuilder op = b.Node("Operator");
    op.Node("Art").Add<eng::SkeletonGraphic>();
    gate->m_objOperator = op.obj();
    csTreeBuilder gates = b.Node("Gates");
    for (int i = 0; i < 8; ++i) {
        csTreeBuilder panel = gates.Node("Gate" + std::to_string(i));
        // Only panels 5, 6 and 7 have a rate button, and it starts hidden; the first five have no
        // such node at all, so a lookup by name must allow for that.
        if (i >= 5) panel.Node("Ratebutton")->SetActive(false);
        // Appended in loop order, so the position in m_objGates equals the number in the node's
        // name.
        gate->m_objGates.emplace_back(panel.obj());
    }
    csTreeBuilder counts = b.Node("Itemcounts");
    // The loop follows the size of the field, so adding a badge takes a change to the array only.
    for (size_t i = 0; i < gate->m_strItemcounts.size(); ++i)
        gate->m_strItemcounts[i] = counts.Node("Badge" + std::to_string(i)).Label("Count");
    // A pull's button, handler and currency word must agree: Normal is priced in gold, Special and
    // Parts in crystal.
    gate->m_objNormal1btn = PullButton(b, "Normal1", &csGachyagate::OnClickedNormal1, "Gold");
    gate->m_objNormal10btn = PullButton(b, "Normal10", &csGachyagate::OnClickedNormal10, "Gold");
    gate->m_objSpecial1btn = PullButton(b, "Special1", &csGachyagate::OnClickedSpecial1, "Crystal");
    gate->m_objSpecial10btn = PullButton(b, "Special10", &csGachyagate::OnClickedSpecial10, "Crystal");
    gate->m_objLimited1btn = PullButton(b, "Limited1", &csGachyagate::OnClickedLimited1, "");
    gate->m_objLimited10btn = PullButton(b, "Limited10", &csGachyagate::OnClickedLimited10, "");
    gate->m_objStriker1btn = PullButton(b, "Striker1", &csGachyagate::OnClickedStriker1, "");
    gate->m_objStriker10btn = PullButton(b, "Striker10", &csGachyagate::OnClickedStriker10, "");
    gate->m_objParts1btn = PullButton(b, "Parts1", &csGachyagate::OnClickedParts1, "Crystal");
    gate->m_objParts10btn = PullButton(b, "Parts10", &csGachyagate::OnClickedParts10, "Crystal");
    eng::Button* advert = b.Button("Adver", &csGachyagate::OnClickedAdver);
    // The lock mark lies on the advert button and starts hidden, so the button looks available
    // until the gate says otherwise.
    b.At(advert->gameObject()).Node("lock")->SetActive(false);
    gate->m_objSpecialAdverbtn = advert->gameObject();
    gate->m_strAdverremaintime = b.Label("Adverremaintime");
    gate->m_strRemaingoldgachyacount = b.Label("Remaingoldgachyacount");
    gate->m_strPartslimitdate = b.Label("Partslimitdate");
    // The pickup gate and the rate view are separate templates, held here for opening on demand
    // and not built as children.
    gate->m_pfPickupgate = eng::Resources::Load<eng::ObjectTemplate>(kPickupgateTemplate);
    gate->m_pfPickuprateView = eng::Resources::Load<eng::ObjectTemplate>(kPickuprateTemplate);
    b.Button("Marketplanet", &csGachyagate::OnClickedMarketplanet);
    b.Button("Pickupgate", &csGachyagate::OnClickedPickupgate);
    b.Exit("Exit", &csGachyagate::OnClickedExit);
    Questionpopup(b, gate);
    return b;
}

// The pickup gate shares the balances, question popup and pull flow with the main gate, but has
// only two pull buttons and adds the operator art, the skill texts and a speech balloon.
GameObject* BuildPickupgate(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Pickupgate");
    auto* gate = b.Target<csPickupgate>();
    Balances(b, gate);
    gate->m_strRemaintrycount = b.Label("Remaintrycount");
    gate->m_strTotalcount = b.Label("Totalcount");
    gate->m_objDisabletry = b.Node("Disabletry");
    // The field keeps the object and not the Image, because the "Disable" mark is reached as its
    // child.
    csTreeBuilder icon = b.Node("Equipicon2");
    icon.Add<eng::Image>();
    icon.Node("Disable");
    gate->m_objEquipicon2 = icon.obj();
    eng::Button* one = b.Button("Pickup1", &csPickupgate::OnClickedPickup1);
    eng::Button* ten = b.Button("Pickup10", &csPickupgate::OnClickedPickup10);
    // Both buttons get the same inner nodes, without a ticket icon. The price label is called
    // "Text3" as on the main gate's buttons.
    for (eng::Button* button : {one, ten}) {
        csTreeBuilder at = b.At(button->gameObject());
        // The money mark says in words what the price after it is paid in.
        at.Node("Icon").Label("Text")->SetText("Crystal");
        at.Label("Text3");
    }
    gate->m_objPickup1btn = one->gameObject();
    gate->m_objPickup10btn = ten->gameObject();
    csTreeBuilder skill = b.Node("Skillbox");
    // The three texts sit inside the box but are fields of the gate, so the gate writes them
    // directly and can hide them together through m_Skillbox.
    gate->m_Skillbox = skill.obj();
    gate->m_textWeapon = skill.Label("Weapon");
    gate->m_textPassive = skill.Label("Passive");
    gate->m_textActive = skill.Label("Active");
    csTreeBuilder op = b.Node("Operator");
    op.Node("Art").Add<eng::SkeletonGraphic>();
    gate->m_objOperator = op.obj();
    csTreeBuilder sd = b.Node("SDOperator");
    sd.Node("Art").Add<eng::SkeletonGraphic>();
    gate->m_objSDOperator = sd.obj();
    csTreeBuilder balloon = b.Node("Balloon");
    auto* speech = balloon.Add<csSpeech>();
    // csSpeech does not find its label by itself here: the field has to be set before the balloon
    // can show a text.
    speech->m_textBalloon = balloon.Label("Text");
    gate->m_Balloon = speech;
    gate->m_pfPickupinfoView = eng::Resources::Load<eng::ObjectTemplate>(kPickupinfoTemplate);
    gate->m_pfPickuprateView = eng::Resources::Load<eng::ObjectTemplate>(kPickuprateTemplate);
    b.Button("Pickupinfo", &csPickupgate::OnClickedPickupinfo);
    b.Button("Pickuprate", &csPickupgate::OnClickedPickuprate);
    b.Button("Gachyagate", &csPickupgate::OnClickedGachyagate);
    b.Button("SelectOperator", &csPickupgate::OnClickedSelectOperator);
    b.Button("SelectAccessary", &csPickupgate::OnClickedSelectAccessary);
    b.Exit("Exit", &csPickupgate::OnClickedExit);
    Questionpopup(b, gate);
    return b;
}

// Shows what a pickup offers in three parts, the operator's panels, the equipment's data and the
// story, with three tabs on the left to choose between them.
GameObject* BuildPickupinfoView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PickupinfoView");
    auto* view = b.Target<csPickupinfoView>();
    csTreeBuilder op = b.Node("Operator");
    op.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_objOperator = op.obj();
    // The operator's info panel (first child) and skill box (second child), as the operator
    // screens build them.
    csTreeBuilder info = b.Node("Operatorinfo");
    // The order of the two paths decides the child indexes: the info panel becomes child 0, which
    // the lines below and the view's code count on.
    for (const char* path : {sidepanelpaths::kOperatorinfoAlone, sidepanelpaths::kSkillboxAlone})
        if (const auto* part = eng::Resources::Load<eng::ObjectTemplate>(path)) eng::Instantiate(part, info);
    // The team screens' release and close controls have no place here.
    if (GameObject* panel = info->GetChild(0))
        for (const char* control : {"Release", "Rightexit"})
            if (GameObject* c = panel->FindChild(control)) c->SetActive(false);
    view->m_Operatorinfo = info;
    csTreeBuilder equip = b.Node("Operatorequipinfo");
    view->m_Operatorequipinfo = equip.obj();
    view->m_strEquipname = equip.Label("Equipname");
    view->m_imgRank = equip.Image("Rank");
    view->m_imgElemental = equip.Image("Elemental");
    view->m_strLevel = equip.Label("Level");
    // Stat0 to Stat2 match the positions in m_strStats.
    for (size_t i = 0; i < 3; ++i) view->m_strStats[i] = equip.Label("Stat" + std::to_string(i));
    view->m_strSkillboostname = equip.Label("Skillboostname");
    view->m_strSkillboostcontent = equip.Label("Skillboostcontent");
    view->m_strCurlevel = equip.Label("Curlevel");
    view->m_strNextlevel = equip.Label("Nextlevel");
    view->m_strExp = equip.Label("Exp");
    view->m_sldExp = equip.Node("ExpBar").Add<eng::Slider>();
    view->m_objEquipicon2 = b.Image("Equipicon2");
    view->m_strStory = b.Label("Story");
    csTreeBuilder menus = b.Node("Leftmenus");
    for (int i = 0; i < 3; ++i) {
        csTreeBuilder tab = menus.Node("Tab" + std::to_string(i));
        // One handler serves all three tabs and gets the tab's number, so Tab2 calls
        // OnClickedLeftMenu(2). The number is also the position in m_objLeftmenus.
        tab.AsButton(&csPickupinfoView::OnClickedLeftMenu, i);
        tab.Node("Selected");
        tab.Node("Normal");
        view->m_objLeftmenus[static_cast<size_t>(i)] = tab.obj();
    }
    b.Exit("Exit", &csPickupinfoView::OnClickedExit);
    return b;
}

// The rates are one long text, so the view needs only a label inside the scroll node and an exit.
GameObject* BuildPickuprateView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "PickuprateView");
    auto* view = b.Target<csPickuprateView>();
    view->m_strContent = b.Node("Scroll").Label("Content");
    b.Exit("Exit", &csPickuprateView::OnClickedExit);
    return b;
}

// One cell of the result list. csItem sits on the root and the children carry the names of an item
// cell, with stars and a name label added.
GameObject* BuildRewarditem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rewarditem");
    b.Add<csItem>();
    b.Add<eng::Animation>();
    b.Image("Item");
    b.Count();
    Stars(b);
    b.Label("Name");  // what the cell holds, from the tables
    return b;
}

// Wraps the shared parts icon in a root of its own, so the result list can treat it as a cell
// without changing the shared template. If that template does not load, the cell is just an empty
// root.
GameObject* BuildResultPartsicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ResultPartsicon");
    const auto* icon = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon);
    if (icon != nullptr) eng::Instantiate(icon, b.obj());
    return b;
}

// The result screen has two stages in one tree: three reveal slots in "Panel", and the list of all
// rewards in "Resultview", which starts hidden.
GameObject* BuildGachyaresult(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gachyaresult");
    auto* result = b.Target<csGachyaresult>();
    csTreeBuilder panel = b.Node("Panel");
    for (size_t s = 0; s < 3; ++s) {
        csTreeBuilder slot = panel.Node("Slot" + std::to_string(s));
        // Each slot holds a frame for each of three rarities, all hidden, so a reveal only has to
        // switch on the one that fits.
        for (size_t g = 0; g < 3; ++g) {
            csTreeBuilder frame = slot.Node("Rare" + std::to_string(g));
            frame.Add<eng::Animation>();
            frame->SetActive(false);
            // Slots and rarities share one flat array of nine: slot 2 with rarity 1 is at 2 * 3 +
            // 1 = 7. m_objRewarditem uses the same index, so a frame and its face are always found
            // together.
            result->m_objRewardRaredos[s * 3 + g] = frame.obj();
            // What the frame shows sits in a child, apart from the frame object that carries the
            // Animation.
            csTreeBuilder face = frame.Node("Face");
            face.Image("Icon");
            face.Count();
            // The lowest frame has no stars, so code that fills a face must not expect the "Stars"
            // node when g is 0.
            if (g >= 1) Stars(face);
            face.Label("Name");  // what the face shows, from the tables
            result->m_objRewarditem[s * 3 + g] = face.obj();
        }
        // An operator is shown by this node in place of a rarity frame, so there is one for each
        // slot and not one for each rarity.
        csTreeBuilder character = slot.Node("Character");
        character.Add<eng::Animation>();
        // The art lies three levels down; the path A/B/Art must stay as it is for code or
        // animations that address it by name.
        character.Node("A").Node("B").Node("Art").Add<eng::SkeletonGraphic>();
        Stars(character);
        character->SetActive(false);
        result->m_objRewardCharacter[s] = character.obj();
    }
    csTreeBuilder list = b.Node("Resultview");
    list->SetActive(false);
    result->m_objResultview = list.obj();
    csTreeBuilder scroll = list.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    result->m_tfResultparent = scroll.Node("Viewport").Node("Content");
    // The list mixes two kinds of cell, items and parts, so both templates are loaded along with
    // the plain parts icon.
    result->m_pfRewarditem = eng::Resources::Load<eng::ObjectTemplate>(kRewarditem);
    result->m_pfResultPartsicon = eng::Resources::Load<eng::ObjectTemplate>(kResultPartsicon);
    result->m_pfPartsicon = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon);
    result->m_btnSkip = b.Button("Skip", &csGachyaresult::OnClickedSkip)->gameObject();
    result->m_btnConfirm = b.Button("Confirm", &csGachyaresult::OnClickedConfirm)->gameObject();
    eng::Button* more = b.Button("1More", &csGachyaresult::OnClickedRetry);
    // Its icons and labels sit in a row sized by their content, laid out again after each change.
    auto* row = more->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
    // The row sets each child's width from its content and, with force expand off, does not spread
    // the spare width between them, so icon and number stay close together.
    row->childControlWidth = true;
    row->childForceExpandWidth = false;
    csTreeBuilder at = b.At(more->gameObject());
    // The currency icons say in words what the price after them is paid in.
    at.Node("GoldIcon").Label("Text")->SetText("Gold");
    at.Node("ResourceIcon").Label("Text")->SetText("Crystal");
    at.Image("Ticketicon");
    // Each number is fitted to its preferred width, so that a price of more digits widens the row
    // instead of being cut.
    for (const char* name : {"Text1", "Text2"})
        at.Label(name)->gameObject()->AddComponent<eng::ContentSizeFitter>()->horizontalFit =
            eng::ContentSizeFitter::FitMode::PreferredSize;
    // The second number is the art's copy of the first: one is read.
    eng::Look::Say(*more->gameObject()->FindChild("Text2"), eng::LookRole::Skip);
    at.Label("Text (TMP)");
    result->m_btn1More = more->gameObject();
    result->m_objStars.emplace_back(b.Node("Stars"));
    return b;
}

// The door effect that CoShowGachyaresult places over the result. The door halves and the title
// lie below one animated node, so a single Animation moves them all.
GameObject* BuildGachyaFX(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "GachyaFX");
    auto* fx = b.Target<csGachyaFX>();
    csTreeBuilder doors = b.Node("Doors");
    doors.Add<eng::Animation>();
    fx->m_imgGateLdoor1 = doors.Image("Ldoor1");
    fx->m_imgGateLdoor12 = doors.Image("Ldoor12");
    fx->m_imgGateRdoor1 = doors.Image("Rdoor1");
    fx->m_imgGateRdoor12 = doors.Image("Rdoor12");
    fx->m_imgGachyaTitle = doors.Image("Title");
    // Kept outside "Doors", so the spine can be switched off while the doors play; the launch code
    // does this before it activates the effect.
    fx->m_Spine = b.Node("Spine").Add<eng::SkeletonGraphic>();
    return b;
}

// Lets the player choose operators by element: the upper part shows the choices, two for each of
// four elements, and the lower part offers the operators of each element as icons.
GameObject* BuildOperatorselect(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "GachyaOperatorselect");
    auto* view = b.Target<csGachyaOperatorselect>();
    csTreeBuilder selected = b.Node("Selected");
    view->m_tfSelectedElementalParent = selected.obj();
    for (size_t e = 0; e < 4; ++e) {
        csTreeBuilder pair = selected.Node("Element" + std::to_string(e + 1));
        // First choices fill positions 0 to 3 and second choices 4 to 7, so the node "Element3" (e
        // = 2) holds positions 2 and 6.
        view->m_imgSelectedoperators[e] = pair.Image("Choice1");
        view->m_imgSelectedoperators[e + 4] = pair.Image("Choice2");
    }
    csTreeBuilder groups = b.Node("Groups");
    view->m_tfOperatorselectParent = groups.obj();
    // Elements count from 1 here, matching m_iElement and the node names; the array position is
    // therefore e - 1.
    for (int32_t e = 1; e <= 4; ++e) {
        csTreeBuilder g = groups.Node("Element" + std::to_string(e));
        // Makes the group's item the receiver of the icon clicks bound below, and m_lpParent gives
        // it the way back to the whole view.
        auto* item = g.Target<csOperatorselectitem>();
        item->m_iElement = e;
        item->m_lpParent = view;
        // Always builds the full number of icons; a group with fewer operators has to hide the
        // rest itself.
        for (int32_t k = 0; k < csOperatorselectitem::kMaxOperators; ++k) {
            csTreeBuilder icon = g.Node("Operator" + std::to_string(k));
            item->m_imgOperators[static_cast<size_t>(k)] = icon.Add<eng::Image>();
            // The click carries the icon's position in its group, so the item looks up the
            // operator by `k`.
            icon.AsButton(&csOperatorselectitem::OnClickedIcon, k);
            icon.Node("Select")->SetActive(false);
        }
        item->m_strCount = g.Label("Count");
        view->m_Operatorselectitems[static_cast<size_t>(e - 1)] = item;
    }
    // The loop made the group items the targets; the view must be the target again before its own
    // three buttons are bound.
    b.Target(view);
    b.Button("Sortelemental", &csGachyaOperatorselect::OnClickedSortelemental);
    b.Button("Complete", &csGachyaOperatorselect::OnClickedComplete);
    b.Exit("Exit", &csGachyaOperatorselect::OnClickedExit);
    return b;
}

}  // namespace

// Paths and builders are paired by hand: a template loaded by a path without an entry here would
// not find its builder, so a new screen needs its line in this list.
void RegisterGachyaTemplates() {
    csUITemplates::Register(kRewarditem, BuildRewarditem);
    csUITemplates::Register(kResultPartsicon, BuildResultPartsicon);
    csUITemplates::Register(kGachyaresultTemplate, BuildGachyaresult);
    csUITemplates::Register(kGachyaFXTemplate, BuildGachyaFX);
    csUITemplates::Register(kPickuprateTemplate, BuildPickuprateView);
    csUITemplates::Register(kPickupinfoTemplate, BuildPickupinfoView);
    csUITemplates::Register(kPickupgateTemplate, BuildPickupgate);
    csUITemplates::Register(kGachyagateTemplate, BuildGachyagate);
    csUITemplates::Register(kOperatorselectTemplate, BuildOperatorselect);
}
