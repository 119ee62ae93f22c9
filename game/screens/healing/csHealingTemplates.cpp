/*
 * Builds the object trees of the healing screens in code and registers each builder under its
 * template path. A builder makes a root, puts the screen's script on it, adds the child nodes,
 * stores references to them in the script's fields and ties buttons to the script's methods. Some
 * builders load other templates while they run: the store takes its row, the room its card and
 * store, the popup an operator icon. Parts that show only in some states start hidden, and the
 * scripts switch them on.
 */
#include "game/screens/healing/csHealingTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/healing/csHealingcard.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/screens/healing/csHeartstore.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// Shared by the bed card and the healing popup. The second builder has the menu as its target, so
// the two buttons call the menu and not the script of the card or popup around it.
csHealingmenu* Menu(const csTreeBuilder& at) {
    csTreeBuilder node = at.Node("Healingmenu");
    auto* menu = node.Add<csHealingmenu>();
    csTreeBuilder m = node.At(node.obj()).Target(menu);
    m.Button("Stophealing", &csHealingmenu::OnClickedStophealing);
    m.Button("Chipitem", &csHealingmenu::OnClickedChipitem);
    return menu;
}

GameObject* BuildHeartstoreitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Heartstoreitem");
    auto* row = b.Target<csHeartstoreitem>();
    csTreeBuilder icon = b.Node("Itemicon");
    // The script holds the outer image; the inner Item image is just a child of it.
    row->m_imgItemicon = icon.Add<eng::Image>();
    icon.Image("Item");
    row->m_strPrice = b.Label("Price");
    row->m_strName = b.Label("Name");
    // The root itself is the button, so a click anywhere on the row counts.
    b.AsButton(&csHeartstoreitem::OnClickedItem);
    return b;
}

GameObject* BuildHeartstore(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Heartstore");
    auto* store = b.Target<csHeartstore>();
    csTreeBuilder content = b.Node("Content");
    // The row template is used twice here: kept as the model for the list's rows, and instantiated
    // below as the preview inside the question. Its path has to be registered before this builder
    // runs.
    store->m_pfGameItem = eng::Resources::Load<eng::ObjectTemplate>(csHeartstore::kRowTemplatePath);
    store->m_tfItemParent = content.Node("Itemlist");
    store->m_strHeartcount = content.Label("Heartcount");
    content.Exit("Exit", &csHeartstore::OnClickedExit);
    csTreeBuilder q = content.Node("Questionpopup");
    auto* popup = q.Target<csQuestionHeartstorepopup>();
    // Store and question point at each other: the question reaches the store through this field,
    // and the store reaches the question through m_Questionpopup.
    popup->m_Heartstore = store;
    popup->m_strContent = q.Label("Content");
    if (const auto* row = eng::Resources::Load<eng::ObjectTemplate>(csHeartstore::kRowTemplatePath))
        if (GameObject* preview = eng::Instantiate(row, q))
            popup->m_Heartstoreitem = preview->GetComponent<csHeartstoreitem>();
    // These two go to the question's script, because q has it as target, while Exit above goes to
    // the store.
    q.Button("OK", &csQuestionHeartstorepopup::OnClickedOK);
    q.Button("Cancel", &csQuestionHeartstorepopup::OnClickedCancel);
    store->m_Questionpopup = popup;
    // Hidden on its own as well as with the store, so that showing the store does not bring up the
    // question.
    Hidden(q);
    Hidden(b);
    return b;
}

GameObject* BuildHealingcard(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Healingcard");
    auto* card = b.Target<csHealingcard>();
    card->m_strIndex = b.Label("Index");
    card->m_imgOperator = b.Image("Operatorimage");
    // The art has to stay a direct child of Frame: the card finds the frame as the art's parent
    // and hides the frame for a locked bed, but only the art for an empty one.
    csTreeBuilder frame = b.Node("Frame");
    csTreeBuilder art = frame.Node("Operator");
    // The card's touch test looks for the skeleton on the object whose collider was hit, so both
    // components belong on this one node.
    card->m_Operator = art.Add<eng::SkeletonGraphic>();
    art.Add<eng::BoxCollider2D>();  // touches on the art make the operator speak
    csTreeBuilder name = b.Node("Nametag");
    card->m_objNametag = name;
    card->m_strName = name.Label("Name");
    csTreeBuilder time = b.Node("Timetag");
    card->m_objTimetag = time;
    card->m_strTime = time.Label("Time");
    csTreeBuilder gauge = b.Node("Mental");
    card->m_sldMental = gauge.Add<eng::Slider>();
    card->m_imgMentalfill = gauge.Image("Fill");
    card->m_strMentalper = b.Label("Mentalper");
    card->m_imgPercent = b.Image("Percent");
    // The blank, unlock and lock tags start hidden; the card's InitHealingcard overloads show the
    // one that fits the bed, or none while an operator heals.
    csTreeBuilder blank = b.Node("Blanktag");
    blank.Button("Select", &csHealingcard::OnClickedSelectOperator);
    card->m_objBlanktag = Hidden(blank);
    csTreeBuilder unlock = b.Node("Unlocktag");
    card->m_imgGoldicon = unlock.Image("Goldicon");
    card->m_strUnlockgold = unlock.Label("Unlockgold");
    unlock.Button("Unlock", &csHealingcard::OnClickedUnlockslot);
    card->m_objUnlocktag = Hidden(unlock);
    csTreeBuilder lock = b.Node("Locktag");
    card->m_strLockleveltxt = lock.Label("Locklevel");
    card->m_objLocktag = Hidden(lock);
    Menu(b);
    // The card keeps the menu's object and not its component, so it is looked up by the name that
    // Menu gives the node. Renaming it there alone would leave this field empty.
    card->m_objHealingmenu = b->FindChild("Healingmenu");
    card->m_objPremium = Hidden(b.Node("Premium"));
    csTreeBuilder balloon = b.Node("Balloon");
    auto* speech = balloon.Add<csSpeech>();
    speech->m_textBalloon = balloon.Label("Text");
    card->m_Balloon = speech;
    Hidden(balloon);
    card->m_strHeartcount = b.Label("Heartcount");
    return b;
}

GameObject* BuildHealingroom(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Healingroom");
    auto* room = b.Target<csHealingroom>();
    room->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    csTreeBuilder scroll = content.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    room->m_objCardlist = scroll.Node("Viewport").Node("Cardlist");
    room->m_pfHealingcard = eng::Resources::Load<eng::ObjectTemplate>(csHealingcard::kTemplatePath);
    room->m_strHeartcount = content.Label("Heartcount");
    room->m_strHeartplus = content.Label("Heartplus");
    room->m_objPremium = Hidden(content.Node("Premium"));
    content.Button("Heartstore", &csHealingroom::OnClickedHeartstore);
    content.Exit("Exit", &csHealingroom::OnClickedExit);
    // The store is made once, under the room's root beside Content. If it can't be loaded or made,
    // m_Heartstore stays empty and the room is still built.
    if (const auto* store = eng::Resources::Load<eng::ObjectTemplate>(csHeartstore::kTemplatePath))
        if (GameObject* obj = eng::Instantiate(store, b))
            room->m_Heartstore = obj->GetComponent<csHeartstore>();
    Hidden(b);
    return b;
}

GameObject* BuildHealpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Healpopup");
    auto* popup = b.Target<csHealingpopup>();
    csTreeBuilder content = b.Node("Content");
    // Team screens open it for an operator chosen while it lies in a bed: what it is and why.
    content.Label("Notice")->SetText("In the healing room: it joins no team until its healing stops");
    // The icon's template is not among those registered below; without it the popup is built with
    // no icon.
    if (const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon))
        if (GameObject* icon = eng::Instantiate(tmpl, content)) {
            // Gives the copy a fixed name, whatever name it got when it was instantiated.
            icon->SetName("Operatoricon");
            popup->m_Operatoricon = icon->GetComponent<csOperatoricon>();
        }
    popup->m_Healingmenu = Menu(content);
    content.Exit("Exit", &csHealingpopup::CloseByMenu, false);
    return b;
}

}  // namespace

void RegisterHealingTemplates() {
    // Templates that others load come first: the row before the store, the card and the store
    // before the room.
    csUITemplates::Register(csHeartstore::kRowTemplatePath, BuildHeartstoreitem);
    csUITemplates::Register(csHeartstore::kTemplatePath, BuildHeartstore);
    csUITemplates::Register(csHealingcard::kTemplatePath, BuildHealingcard);
    csUITemplates::Register(csHealingroom::kTemplatePath, BuildHealingroom);
    csUITemplates::Register(csHealingpopup::kTemplatePath, BuildHealpopup);
}
