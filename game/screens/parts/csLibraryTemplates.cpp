/*
 * Builds the object trees of the library's screens and cards in code and registers each builder
 * under the path by which it is instantiated. A builder creates a root, attaches the screen or
 * card component where there is one, fills the component's references while adding the nodes, and
 * binds the buttons to its methods. The views find some nodes again by name or by child position,
 * so names and creation order here are part of their contract. RegisterLibraryTemplates has to run
 * before one of these paths is requested.
 */
#include "game/screens/parts/csLibraryTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/parts/csLibraryOperatorSelectView.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/screens/parts/csLibrarySpaceshipSelectview.h"
#include "game/screens/parts/csLibrarySpaceshipView.h"
#include "game/screens/parts/csOperatorlibcard.h"
#include "game/screens/parts/csSpaceshiplibcard.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Template;

void Hidden(GameObject* o) { o->SetActive(false); }

// A tab with its two looks: child 0 selected, child 1 not.
template <class View>
GameObject* Tab(const csTreeBuilder& b, const std::string& name, void (View::*fn)(int32_t), int32_t index) {
    // The index is bound together with the handler, so one method serves a whole row of tabs and
    // learns which was pressed.
    eng::Button* tab = b.Button(name, fn, index);
    csTreeBuilder at = b.At(tab->gameObject());
    // The order counts: OnClickedLeftMenu picks the two looks by position, not by name, so "On"
    // must be created before "Off".
    at.Node("On");
    at.Node("Off");
    return tab->gameObject();
}

// A skin button with "Selected" (an image), "Locked" and "New", the last two hidden.
template <class View>
GameObject* SkinButton(const csTreeBuilder& b, int32_t index, void (View::*fn)(int32_t)) {
    csTreeBuilder skin = b.At(b.Button("Skin" + std::to_string(index), fn, index));
    // "Selected" starts hidden as well; in the spaceship view OnClickedSkin shows it on the chosen
    // button. That view looks up all three children by these exact names.
    Hidden(skin.Image("Selected")->gameObject());
    // An active "Locked" makes the spaceship view ignore clicks on the button, so a new button
    // starts out usable.
    Hidden(skin.Node("Locked"));
    Hidden(skin.Node("New"));
    return skin;
}

// The root itself is the button, so a press anywhere on the card's own area counts, and the
// portrait, pips and marks are its children.
GameObject* BuildOperatorlibcard(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Operatorlibcard");
    auto* card = b.Target<csOperatorlibcard>();
    b.AsButton(&csOperatorlibcard::OnClickedCard);
    card->m_imgOperator = b.Image("Portrait");
    csTreeBuilder pips = b.Node("Skins");
    // The number of pips follows the size of the card's array, so a change of that array needs no
    // change here.
    for (size_t s = 0; s < card->m_imgSkins.size(); ++s)
        card->m_imgSkins[s] = pips.Image("Skin" + std::to_string(s));
    card->m_strName = b.Label("Name");
    card->m_imgElement = b.Image("Element");
    // The lock and the "New" mark are wired first and then hidden; the references stay valid, and
    // the card only has to switch them on.
    card->m_imgLock = b.Image("Lock");
    Hidden(card->m_imgLock->gameObject());
    card->m_imgNew = b.Image("New");
    Hidden(card->m_imgNew->gameObject());
    return b;
}

// Wires the picker for operators: six tabs that share one handler, the node that receives the
// cards, and the templates for a card and for the detail view it opens.
GameObject* BuildLibraryOperatorSelectView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibraryOperatorSelectView");
    auto* view = b.Target<csLibraryOperatorSelectView>();
    view->m_bHideback = true;
    view->m_pfOperatorView = Template(csLibraryOperatorView::kTemplatePath);
    view->m_pfOperatorcard = Template(csOperatorlibcard::kTemplatePath);
    csTreeBuilder tabs = b.Node("Tabs");
    for (int32_t k = 0; k < 6; ++k)
        view->m_objLeftmenus[static_cast<size_t>(k)] =
            Tab(tabs, "Tab" + std::to_string(k), &csLibraryOperatorSelectView::OnClickedLeftMenu, k);
    view->m_tfOperatorcardparent = b.Node("List").Node("Viewport").Node("Content")->transform();
    b.Exit("Exit", &csLibraryOperatorSelectView::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildSkinHeart(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibrarySkinHeart");
    b.Node("Gauge").Image("Fill");
    return b;
}

// A bare root without component or children, which is enough for the path to give an object.
GameObject* BuildSkinFx(GameObject* parent) { return csTreeBuilder::Root(parent, "LibrarySkinFx"); }

// Lays out the largest screen of the library. The order of the calls is also the order of the
// children under the root, so a node moved here changes its place among its siblings.
GameObject* BuildLibraryOperatorView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibraryOperatorView");
    auto* view = b.Target<csLibraryOperatorView>();
    view->m_bHideback = true;
    view->m_imgBack = b.Image("Back");
    csTreeBuilder holder = b.Node("Operator");
    view->m_objOperator = holder;
    // The art is the holder's first and only child, the same layout the spaceship view relies on
    // when it takes child 0.
    csTreeBuilder art = holder.Node("Art", {600.f, 900.f});
    art.Add<eng::SkeletonGraphic>();
    // The collider measures 6 by 9 against a node of 600 by 900, a ratio of 1 to 100, so the two
    // sizes have to be changed together.
    art.Add<eng::BoxCollider2D>()->SetSize({6.f, 9.f});
    csTreeBuilder balloon = b.Node("Balloon");
    balloon.Image("Back");
    auto* speech = balloon.Add<csSpeech>();
    speech->m_textBalloon = balloon.Label("Text");
    view->m_Balloon = speech;
    // Hidden only after the speech component and its text are wired, so the balloon starts closed
    // but complete.
    Hidden(balloon);
    view->m_strTitle = b.Label("Title");
    csTreeBuilder viewOperator =
        b.At(b.Button("ViewOperator", &csLibraryOperatorView::OnClickedViewOperator));
    // Both view switches start with their "Off" look hidden.
    Hidden(viewOperator.Node("Off"));
    view->m_btnViewOperator = viewOperator;
    csTreeBuilder viewUI = b.At(b.Button("ViewUI", &csLibraryOperatorView::OnClickedViewUI));
    Hidden(viewUI.Node("Off"));
    view->m_btnViewUI = viewUI;
    csTreeBuilder window = b.Node("Skinbtnwindow");
    view->m_objSkinbtnwindow = window;
    csTreeBuilder scroll = window.Node("Menu Scroll View");
    scroll.Add<eng::ScrollRect>();
    // The loop index is both the array slot and the argument of the handler, which keeps button s
    // and skin s the same. The bound must not exceed the size of the view's array.
    for (int32_t s = 0; s < 18; ++s)
        view->m_btnSkins[static_cast<size_t>(s)] =
            SkinButton(scroll, s, &csLibraryOperatorView::OnClickedSkin);
    csTreeBuilder marker = b.Node("Skinselected");
    marker.Add<eng::Image>();
    view->m_objSkinselected = marker;
    view->m_tglSenioroperator = b.Toggle("Senior", &csLibraryOperatorView::OnClickedSetsenior);
    view->m_btnSelect =
        b.Button("Select", &csLibraryOperatorView::OnClickedSelectEditorOperator)->gameObject();
    // A plain node without a click handler, unlike the select button above.
    view->m_btnSkinselect = b.Node("Skinselect");
    csTreeBuilder alim = b.Node("Skinalim");
    alim.Label("Titlekor");
    // The label under this node can be filled while the node is hidden, since its reference is to
    // the node as a whole.
    Hidden(alim);
    view->m_objSkinalim = alim;
    view->m_pfSkinFx = Template(csLibraryOperatorView::kSkinFxPath);
    view->m_pfSkinHeart = Template(csLibraryOperatorView::kSkinHeartPath);
    b.Arrows(&csLibraryOperatorView::OnClickedLeft, &csLibraryOperatorView::OnClickedRight);
    b.Button("Fullview", &csLibraryOperatorView::OnClickedOperatorFullview);
    b.Button("Lobbyedit", &csLibraryOperatorView::OnClickedOperatoredit);
    b.Exit("Exit", &csLibraryOperatorView::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

// Same pattern as the operator card with fewer parts: the root is the button, and the lock and
// "New" marks start hidden until the card is given its record.
GameObject* BuildSpaceshiplibcard(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshiplibcard");
    auto* card = b.Target<csSpaceshiplibcard>();
    b.AsButton(&csSpaceshiplibcard::OnClickedCard);
    card->m_imgSpaceship = b.Image("Picture");
    card->m_strName = b.Label("Name");
    card->m_imgLock = b.Image("Lock");
    Hidden(card->m_imgLock->gameObject());
    card->m_imgNew = b.Image("New");
    Hidden(card->m_imgNew->gameObject());
    return b;
}

GameObject* BuildLibrarySpaceshipSelectview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibrarySpaceshipSelectview");
    auto* view = b.Target<csLibrarySpaceshipSelectview>();
    view->m_bHideback = true;
    csTreeBuilder tabs = b.Node("Tabs");
    // Two tabs, matching the two slots of the view's array; the index given to each is the one
    // OnClickedLeftMenu compares with the array position.
    for (int32_t k = 0; k < 2; ++k)
        view->m_objLeftmenus[static_cast<size_t>(k)] =
            Tab(tabs, "Tab" + std::to_string(k), &csLibrarySpaceshipSelectview::OnClickedLeftMenu, k);
    // The picker destroys every child of this node when a tab is chosen, so nothing but cards may
    // be placed under it.
    view->m_tfSpaceshipcardparent = b.Node("List").Node("Viewport").Node("Content")->transform();
    view->m_pfSpaceshipcard = Template(csSpaceshiplibcard::kTemplatePath);
    view->m_pfSpaceshipView = Template(csLibrarySpaceshipView::kTemplatePath);
    b.Exit("Exit", &csLibrarySpaceshipSelectview::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

GameObject* BuildLibrarySpaceshipView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LibrarySpaceshipView");
    auto* view = b.Target<csLibrarySpaceshipView>();
    view->m_bHideback = true;
    view->m_strTitle = b.Label("Title");
    view->m_strContent = b.Label("Content");
    view->m_imgTag2 = b.Image("Tag");
    csTreeBuilder holder = b.Node("Spaceship");
    // ArtOf takes child 0 of the holder and expects the graphic on it, so no other node may be
    // added before the art.
    holder.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_objSpaceship = holder;
    csTreeBuilder skins = b.Node("Skins");
    // Five buttons for the array of five. OnClickedSkin checks its argument against that array and
    // ties indexes 2 to 4 to the rank keys, so the order of the buttons carries meaning.
    for (int32_t s = 0; s < 5; ++s)
        view->m_btnSkins[static_cast<size_t>(s)] =
            SkinButton(skins, s, &csLibrarySpaceshipView::OnClickedSkin);
    // One marker for the whole view, moved from button to button; it is separate from the
    // "Selected" image that each skin button has of its own.
    view->m_objSelected = b.Node("Selected");
    b.Arrows(&csLibrarySpaceshipView::OnClickedLeft, &csLibrarySpaceshipView::OnClickedRight);
    b.Exit("Exit", &csLibrarySpaceshipView::OnClickedExit);
    b->SetActive(false);  // shown by its opener once the opener is set
    return b;
}

}  // namespace

// The paths are the constants that the opening code uses too, so changing one moves both sides
// together. The operator picker is the exception in naming: its path comes from
// csOperatorSelectViewBase, not from the class its builder attaches.
void RegisterLibraryTemplates() {
    csUITemplates::Register(csOperatorlibcard::kTemplatePath, BuildOperatorlibcard);
    csUITemplates::Register(csLibraryOperatorView::kSkinHeartPath, BuildSkinHeart);
    csUITemplates::Register(csLibraryOperatorView::kSkinFxPath, BuildSkinFx);
    csUITemplates::Register(csLibraryOperatorView::kTemplatePath, BuildLibraryOperatorView);
    csUITemplates::Register(csOperatorSelectViewBase::kTemplatePath, BuildLibraryOperatorSelectView);
    csUITemplates::Register(csSpaceshiplibcard::kTemplatePath, BuildSpaceshiplibcard);
    csUITemplates::Register(csLibrarySpaceshipView::kTemplatePath, BuildLibrarySpaceshipView);
    csUITemplates::Register(csLibrarySpaceshipSelectview::kTemplatePath, BuildLibrarySpaceshipSelectview);
}
