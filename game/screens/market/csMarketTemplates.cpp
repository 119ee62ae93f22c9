/*
 * Builds the object trees of the market screens in code and registers each builder under a
 * resource path. A builder makes a root, adds the screen's component as the target of its button
 * handlers, then creates the named children and stores them in the component's fields. The same
 * path constants serve Register and Resources::Load, which is how the Marketplanet screen gets the
 * card templates it fills its list with. Node names and child order are part of the contract with
 * the screen code, so they must not be changed on their own.
 */
#include "game/screens/market/csMarketTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/market/csAllSkinview.h"
#include "game/screens/market/csMarketTemplates_gachya.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// Taken from csMarketcard so that the path registered here and the one used there cannot drift
// apart.
constexpr const char* kItemBig = csMarketcard::kTemplatePath;
constexpr const char* kItemSmall = "Prefabs/UI/Marketplanet/ItemSmall";
constexpr const char* kItemSkin = "Prefabs/UI/Marketplanet/ItemSkin";
constexpr const char* kItemicon = "Prefabs/UI/Marketplanet/Itemicon";

// A price label with its money mark (child 0) and crystal mark (child 1).
eng::Text* Price(const csTreeBuilder& b) {
    eng::Text* price = b.Label("Price");
    // At() moves the builder onto the label, so the two marks become children of the price and not
    // its siblings. Money must be made before Crystal to get index 0.
    csTreeBuilder at = b.At(price->gameObject());
    at.Node("Money");
    at.Node("Crystal");
    return price;
}

// A label holder whose first child is the text.
GameObject* Holder(const csTreeBuilder& b, const char* name) {
    csTreeBuilder node = b.Node(name);
    node.Label("Text");
    // The builder converts to the object it stands on, so this returns the holder and not its
    // text.
    return node;
}

// Fills the fields only and binds no button, because the same layout serves the list card and the
// preview inside the buy popup.
void FillBig(csTreeBuilder& b, csMarketplanetitemBig* card) {
    card->m_strTag = b.Label("Tag");
    card->m_imgItemback = b.Image("Itemback");
    card->m_strItemtitle = b.Label("Itemtitle");
    card->m_objSoldout = b.Node("Soldout");
    card->m_obj7Remain = b.Node("7Remain");
    card->m_strRemaintime = b.Label("Remaintime");
    card->m_objOnetime = Holder(b, "Onetime");
    card->m_strPrice = Price(b);
    card->m_objDday = Holder(b, "Dday");
}

GameObject* BuildItemBig(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ItemBig");
    auto* card = b.Target<csMarketplanetitemBig>();
    FillBig(b, card);
    // Only the list card can be clicked; the handler belongs to the component that Target added
    // above.
    b.Button("Button", &csMarketplanetitemBig::OnClickedButton);
    return b;
}

// One small card carries two items, so each field is an array indexed by slot. `buttons` is false
// for the copy in the buy popup, which only displays. The caller must have set the card as target
// first, as the slots bind their clicks to it.
void FillSmall(csTreeBuilder& b, csMarketplanetitemSmall* card, bool buttons) {
    card->m_strTag = b.Label("Tag");
    for (int k = 0; k < 2; ++k) {
        const auto s = static_cast<size_t>(k);
        csTreeBuilder slot = b.Node("Item" + std::to_string(k));
        // Both slots start hidden, so a card given a single item does not show an empty second
        // half.
        slot->SetActive(false);
        card->m_objItems[s] = slot.obj();
        card->m_imgItemback[s] = slot.Image("Itemback");
        card->m_strItemtitle[s] = slot.Label("Itemtitle");
        card->m_objSoldout[s] = slot.Node("Soldout");
        card->m_strRemaintime[s] = slot.Label("Remaintime");
        card->m_objOnetime[s] = Holder(slot, "Onetime");
        card->m_strPrice[s] = Price(slot);
        // The slot number travels with the handler: a click in Item1 calls OnClickedButton(1).
        if (buttons) slot.Button("Button", &csMarketplanetitemSmall::OnClickedButton, k);
    }
}

GameObject* BuildItemSmall(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ItemSmall");
    auto* card = b.Target<csMarketplanetitemSmall>();
    FillSmall(b, card, true);
    return b;
}

GameObject* BuildItemSkin(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ItemSkin");
    auto* card = b.Target<csMarketplanetitemSkin>();
    card->m_strItemtitle = b.Label("Itemtitle");
    card->m_objSoldout = b.Node("Soldout");
    b.Button("Button", &csMarketplanetitemSkin::OnClickButton);
    return b;
}

// The icon cell that the buy popup loads by path to list the contents of an item.
GameObject* BuildItemicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Itemicon");
    b.Add<csItem>();
    b.Image("Item");
    Holder(b, "Count");
    return b;
}

// Builds the popup inside the Marketplanet tree, hidden, with one preview for each card kind: big,
// small and skin. Each preview has a card component of its own, so it can be filled by the same
// code as a list card, but none of them gets a button.
void BuildBuypopup(const csTreeBuilder& parent, csMarketplanet* market) {
    csTreeBuilder b = parent.Node("Buypopup");
    b->SetActive(false);
    auto* popup = b.Target<csMarketplanetBuypopup>();
    market->m_Buypopup = popup;
    {
        csTreeBuilder big = b.Node("ItemBig");
        // The nested builder gets the card as its target, while `b` goes on to bind the popup's
        // own handlers further down.
        auto* card = big.Target<csMarketplanetitemBig>();
        FillBig(big, card);
        popup->m_MarketplanetBig = card;
    }
    {
        csTreeBuilder small = b.Node("ItemSmall");
        auto* card = small.Target<csMarketplanetitemSmall>();
        FillSmall(small, card, false);
        popup->m_MarketplanetSmall = card;
    }
    {
        csTreeBuilder skin = b.Node("ItemSkin");
        auto* card = skin.Target<csMarketplanetitemSkin>();
        card->m_strItemtitle = skin.Label("Itemtitle");
        card->m_objSoldout = skin.Node("Soldout");
        popup->m_MarketplanetSkin = card;
    }
    popup->m_tfItemparent = b.Node("Items");
    popup->m_pfItemicon = eng::Resources::Load<eng::ObjectTemplate>(kItemicon);
    popup->m_strContent = b.Label("Content");
    // Button() returns the Button component, whereas these fields hold its object, so that the
    // whole control can be shown or hidden.
    popup->m_btnOK = b.Button("OK", &csMarketplanetBuypopup::OnClickedOK)->gameObject();
    popup->m_btnCancel = b.Button("Cancel", &csMarketplanetBuypopup::OnClickedCancel)->gameObject();
    popup->m_btnMailbox = b.Button("Mailbox", &csMarketplanetBuypopup::OnClickedMailbox)->gameObject();
    popup->m_btnSkin = b.Button("Skin", &csMarketplanetBuypopup::OnClickedSkinpreview)->gameObject();
    b.Button("Skillinfo", &csMarketplanetBuypopup::OnClickedSkillinfo);
    popup->m_Skillbox = b.Node("Skillbox");
    popup->m_tglAgree = b.Node("Agree").Add<eng::Toggle>();
}

// Also a hidden part of the Marketplanet tree. The content node starts empty; its cells come from
// the ItemSkin template loaded here.
void BuildAllSkinview(const csTreeBuilder& parent, csMarketplanet* market) {
    csTreeBuilder b = parent.Node("AllSkinview");
    b->SetActive(false);
    auto* view = b.Target<csAllSkinview>();
    market->m_AllSkinview = view;
    view->m_strGold = b.Label("Gold");
    view->m_strCrystal = b.Label("Crystal");
    view->m_tfItemlist = b.Node("Scroll").Node("Viewport").Node("Content");
    view->m_pfItemskin = eng::Resources::Load<eng::ObjectTemplate>(kItemSkin);
    b.Exit("Exit", &csAllSkinview::OnClickedExit);
}

GameObject* BuildMarketplanet(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Marketplanet");
    auto* market = b.Target<csMarketplanet>();
    csTreeBuilder npc = b.Node("Operator");
    npc.Node("Art").Add<eng::SkeletonGraphic>();
    market->m_objOperator = npc.obj();
    market->m_strGold = b.Label("Gold");
    market->m_strCrystal = b.Label("Crystal");
    csTreeBuilder scroll = b.Node("Scroll");
    auto* rect = scroll.Add<eng::ScrollRect>();
    market->m_tfItemlist = scroll.Node("Viewport").Node("Content");
    // Scrolling is reported to the market screen through this event, so the ScrollRect must exist
    // before it is bound.
    b.On(rect->onValueChanged, &csMarketplanet::OnItemvalueChanged);
    market->m_pfItemBig = eng::Resources::Load<eng::ObjectTemplate>(kItemBig);
    market->m_pfItemSmall = eng::Resources::Load<eng::ObjectTemplate>(kItemSmall);
    csTreeBuilder bottoms = b.Node("Bottoms");
    // The order fixes the tab indexes: m_btnBottoms[2] is Money. The four handler lines below must
    // follow the same order.
    const char* names[4] = {"Package", "Monthly", "Money", "Skin"};
    for (size_t i = 0; i < 4; ++i) {
        csTreeBuilder tab = bottoms.Node(names[i]);
        // Package, index 0, is the tab marked as selected when the screen opens.
        tab.Node("Selected")->SetActive(i == 0);
        market->m_btnBottoms[i] = tab.obj();
    }
    // Each tab has a handler of its own without an index, so they are bound one by one and not in
    // the loop.
    bottoms.At(market->m_btnBottoms[0].get()).AsButton(&csMarketplanet::OnClickedPackage);
    bottoms.At(market->m_btnBottoms[1].get()).AsButton(&csMarketplanet::OnClickedMonthly);
    bottoms.At(market->m_btnBottoms[2].get()).AsButton(&csMarketplanet::OnClickedMoney);
    bottoms.At(market->m_btnBottoms[3].get()).AsButton(&csMarketplanet::OnClickedSkin);
    b.Button("Recall", &csMarketplanet::OnClickedRecall);
    b.Exit("Exit", &csMarketplanet::OnClickedExit);
    // The two overlays are built last, which makes them the last children and so draws them over
    // the list and tabs; the buy popup in turn lies over the skin view.
    BuildAllSkinview(b, market);
    BuildBuypopup(b, market);
    return b;
}

}  // namespace

// The buy popup and the skin view have no entry, being built as parts of Marketplanet. The gacha
// templates are registered from here too, so a single call covers both sets.
void RegisterMarketTemplates() {
    csUITemplates::Register(kItemBig, BuildItemBig);
    csUITemplates::Register(kItemSmall, BuildItemSmall);
    csUITemplates::Register(kItemSkin, BuildItemSkin);
    csUITemplates::Register(kItemicon, BuildItemicon);
    csUITemplates::Register(csMarketplanet::kTemplate, BuildMarketplanet);
    RegisterGachyaTemplates();
}
