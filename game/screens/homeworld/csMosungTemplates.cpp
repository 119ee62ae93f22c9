#include "game/screens/homeworld/csMosungTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csMosungbreak.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/ui/csLook.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// The parts every tile has: the mask copy of the back image, the element image, the lock cover
// (its first child the break icon with the price) and the effects.
// The map's images take no touches: a tap must reach the tile's collider.
void TileParts(csTreeBuilder& b) {
    eng::Image* mask = b.Image("Maskback");
    mask->SetRaycastTarget(false);
    csLook::SetRole(mask->gameObject(), eng::LookRole::Skip);  // art only: the back image's copy
    eng::Image* element = b.Image("Element");
    element->SetRaycastTarget(false);
    Hidden(element->gameObject());
    csTreeBuilder cover = b.Node("blockarea");
    // The cycled element images are art only: a locked tile says so in words.
    eng::Image* cycle = cover.Image("Cycle");
    cycle->SetRaycastTarget(false);
    csLook::SetRole(cycle->gameObject(), eng::LookRole::Skip);
    cover.Add<csBlockarea>()->m_imgElement = cycle;
    Hidden(cover);
    Hidden(b.Node("back"));
    // Dims a tile that unlock mode cannot unlock.
    eng::Image* dim = b.Image("disable");
    csLook::SetRole(dim->gameObject(), eng::LookRole::Overlay);
    Hidden(dim->gameObject());
    Hidden(b.Node("Fx_Deco"));
}

GameObject* BuildMosungtile(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mosungtile", {mosung::kTileW, mosung::kTileH});
    // Drawn where the map's transforms put it, so that a touch's world point meets its collider.
    b.As(eng::LookRole::Mapped);
    auto* tile = b.Target<csMosungtile>();
    // Its ground is its whole cell of the map, the gaps around it included: a tap anywhere on the
    // map meets a tile, an area's centre too.
    b.Add<eng::BoxCollider2D>()->SetSize({mosung::kPitchX, mosung::kPitchY});
    TileParts(b);
    b.At(b->FindChild("Element")).AsButton(&csMosungtile::OnClickedElementIcon);
    csTreeBuilder cover = b.At(b->FindChild("blockarea"));
    cover.Label("Locked")->SetText("Locked tile");
    // The price shows on the lock cover; its break icon only in unlock mode.
    tile->m_strPrice = cover.Label("Price");
    csTreeBuilder icon = cover.Node("Breakicon");
    icon.AsButton(&csMosungtile::OnClickedBreakIcon);
    icon->SetTag("BUTTON");  // a press on it is the icon's, not a choice of area
    icon->SetSiblingIndex(0);
    Hidden(icon);
    return b;
}

GameObject* BuildBreaktile(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Breaktile", {120.f, 120.f});
    b.Target<csBreakicon>();
    TileParts(b);
    csTreeBuilder icon = b.At(b->FindChild("blockarea")).Node("Breakicon");
    icon.AsButton(&csBreakicon::OnClickedIcon);
    icon.Label("Price");
    icon->SetSiblingIndex(0);
    return b;
}

csBreakconfirmview* Confirm(csTreeBuilder b, csMosungview* parent) {
    auto* confirm = b.Target<csBreakconfirmview>();
    confirm->m_lpParent = parent;
    confirm->m_strPrice = b.Label("Price");
    b.Button("OK", &csBreakconfirmview::OnClickedOK);
    confirm->m_btnAdvertise = b.Button("Advertise", &csBreakconfirmview::OnClickedAdver)->gameObject();
    b.Button("Cancel", &csBreakconfirmview::OnClickedCancel);
    Hidden(b);
    return confirm;
}

GameObject* BuildMosungview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mosungview");
    auto* map = b.Target<csMosungview>();
    // The map stands in the canvas's world (dragged and zoomed there), its tiles and panels drawn
    // where it puts them; its nodes are points, not boxes.
    auto point = [](csTreeBuilder n) {
        n.As(eng::LookRole::Mapped);
        n->rectTransform()->SetSizeDelta({});
        return n.obj();
    };
    csTreeBuilder content = b.Node("Content");
    map->m_objContent = point(content);
    csTreeBuilder world = content.Node("Map");
    point(world);
    map->m_objBackimage = world.Node("Backimage", {1920.f, 1080.f}).obj();
    map->m_tfTileparents[0] = point(world.Node("Tiles0"));
    map->m_tfTileparents[1] = point(world.Node("Tiles1"));
    map->m_tfBatchparents[0] = point(world.Node("Areas0"));
    map->m_tfBatchparents[1] = point(world.Node("Areas1"));
    map->m_strGold = b.Label("Gold");
    map->m_strCrystal = b.Label("Crystal");
    csTreeBuilder remain = b.Node("Remaingroup").Node("Remain");
    remain.Label("Uptext");
    map->m_strRemaintime = remain.Label("Remaintime");
    map->m_strMosungbatchcount = b.Label("Batchcount");
    csTreeBuilder select = b.Node("Decoyselect");
    select.AsButton(&csMosungview::OnClickedDecoyselect);
    Hidden(select.Node("disable"));
    map->m_btnSelect = select.obj();
    csTreeBuilder unlock = b.Node("Break");
    unlock.AsButton(&csMosungview::OnClickedMosungbreak);
    unlock.Label("Text")->SetText("Unlock Area");
    map->m_btnBreak = unlock.obj();
    csTreeBuilder reward = b.Node("Remainreward");
    reward.AsButton(&csMosungview::OnClickedRemainreward);
    map->m_btnReaminreward = Hidden(reward);
    b.Exit("Exit", &csMosungview::OnClickedExit);
    map->m_objBlackback = b.Node("Blackback").obj();
    csTreeBuilder confirm = b.Node("Breakconfirm");
    confirm.As(eng::LookRole::Popup);  // asks over the map
    map->m_BreakConfirmview = Confirm(confirm, map);
    // The placement screen is the decoy screens' template; without it the decoy button only checks.
    if (GameObject* placement = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csMosungview::kPlacementPath), b.obj()))
        map->m_Decoybatchview = Hidden(placement);
    return b;
}

GameObject* BuildMosungbreak(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mosungbreak");
    auto* view = b.Target<csMosungbreak>();
    view->m_pfMosungtile = eng::Resources::Load<eng::ObjectTemplate>(csMosungbreak::kTilePath);
    view->m_tfTileparents[0] = b.Node("Tiles0").obj();
    view->m_tfTileparents[1] = b.Node("Tiles1").obj();
    view->m_strGold = b.Label("Gold");
    view->m_strCrystal = b.Label("Crystal");
    b.Button("Marketplanet", &csMosungbreak::OnClickedMarketplanet);
    b.Exit("Exit", &csMosungbreak::OnClickedExit);
    view->m_Confirmview = Confirm(b.Node("Breakconfirm"), nullptr);
    return b;
}

}  // namespace

void RegisterMosungTemplates() {
    csUITemplates::Register(csMosungview::kTilePath, BuildMosungtile);
    csUITemplates::Register(csMosungbreak::kTilePath, BuildBreaktile);
    csUITemplates::Register(csMosungview::kTemplatePath, BuildMosungview);
    csUITemplates::Register(csMosungbreak::kTemplatePath, BuildMosungbreak);
}
