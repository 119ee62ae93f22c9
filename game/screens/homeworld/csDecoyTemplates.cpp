/*
 * Builds the node trees of the decoy screens in code and ties each builder to a resource path. A
 * builder roots a csTreeBuilder under the given parent, adds named nodes, and returns the root;
 * the screen builders also attach a component, store the nodes it will fill in its fields and bind
 * buttons to its handlers. Node names and child order are part of the contract, because the
 * drawing functions in csDecoyUtil find parts by name ("Item", "Count", "Element1") or take the
 * first child. Smaller templates used by a screen are fetched by path with Template and kept in
 * its fields for copying later.
 */
#include "game/screens/homeworld/csDecoyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoybatch.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/screens/homeworld/csDecoylevelview.h"
#include "game/screens/homeworld/csDecoypopups.h"
#include "game/screens/homeworld/csStartDecoyinfo.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// A reward icon: "Item", "Count" (hidden) with its text, three hidden element tags.
GameObject* BuildGameitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoygameitem");
    // decoy::RewardIcon looks this component up on each copy and hands it the item number.
    b.Add<csItemshortcut>();
    b.Image("Item");
    // RewardIcon shows "Count" only when it is given a count, and writes the text into the node's
    // first child.
    b.Count(false);
    // Numbered from 1 because decoy::BuildMatchPanel shows "Element1" up to the icon's tag number.
    // MatchIcons caps that number at 3, so raising the cap needs more nodes here.
    for (int32_t i = 1; i <= 3; ++i)
        Hidden(b.Node("Element" + std::to_string(i)).Add<eng::Image>()->gameObject());
    return b;
}

// BuildMatchPanel places a copy between two groups of icons and sets nothing on it, so a bare node
// is enough for that use.
GameObject* BuildPlus(GameObject* parent) { return csTreeBuilder::Root(parent, "Decoyplus"); }

GameObject* BuildMultiple(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoymultiple");
    b.Label("text");
    return b;
}

// The cell number comes from csDecoylevelview, so the row and the view that uses it cannot
// disagree on how many items one row holds.
GameObject* BuildLevelrow(GameObject* parent) {
    return templateparts::InventoryRow(parent, "Decoylevelitems", csDecoylevelview::kCellsPerRow,
                                       &csInventoryitems::OnClickedItemicon, templateparts::ExchangeCell);
}

// Builds the level screen together with its two popups, which are children of the screen and start
// hidden. Each popup has its own builder and its own Target component, so its buttons call the
// popup's handlers and not the view's, although both have a "Cancel".
GameObject* BuildLevelview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoylevelview");
    auto* view = b.Target<csDecoylevelview>();
    view->m_strName = b.Label("Name");
    view->m_imgDecoyicon = b.Image("Decoyicon");
    view->m_imgRank = b.Image("Rank");
    view->m_imgClass = b.Image("Class");
    view->m_strChance = b.Label("Chance");
    view->m_strTime = b.Label("Time");
    view->m_strLevel = b.Label("Level");
    // These three handles are copied into the batch question popup further down, so they have to
    // be set before that block.
    view->m_pfGameitem = Template(csDecoyTemplates::kGameitemPath);
    view->m_pfPlus = Template(csDecoyTemplates::kPlusPath);
    view->m_pfMultiple = Template(csDecoyTemplates::kMultiplePath);
    view->m_tfBossDropparent = b.Node("Bossdrops").obj();
    view->m_strRewardlevel = b.Label("Rewardlevel");
    view->m_strFuelstate = b.Label("Fuelstate");
    view->m_pfDecoylevelitems = Template(csDecoylevelview::kRowPath);
    view->m_tfItemlist = b.Node("Itemlist").obj();
    view->m_sldFuel = b.Node("Fuel").Add<eng::Slider>();
    templateparts::ExchangeSorts(b, view);
    b.Button("Autoadd", &csDecoylevelview::OnClickedAutoadd);
    b.Button("Cancel", &csDecoylevelview::OnClickedCancel);
    b.Button("Startbatch", &csDecoylevelview::OnClickedStartbatch);
    b.Exit("Exit", &csDecoylevelview::OnClickedExit);

    csTreeBuilder n = b.Node("Nodecoypopup");
    auto* nodecoy = n.Target<csNodecoypopup>();
    n.Button("Explore", &csNodecoypopup::OnClickedExplore);
    n.Button("Mission", &csNodecoypopup::OnClickedMission);
    n.Button("Cancel", &csNodecoypopup::OnClickedCancel);
    // The view keeps the popup's component, which gives it a direct way to a node that starts
    // hidden.
    view->m_Nodecoypopup = nodecoy;
    Hidden(n);

    // This popup repeats node names of the screen itself, such as "Name", "Rank" and "Bossdrops".
    // They are separate nodes under the popup, so a search by name has to start at the right
    // parent.
    csTreeBuilder q = b.Node("Batchquestionpopup");
    auto* popup = q.Target<csBatchquestionpopup>();
    popup->m_strName = q.Label("Name");
    popup->m_imgDecoyicon = q.Image("Decoyicon");
    popup->m_imgRank = q.Image("Rank");
    popup->m_imgClass = q.Image("Class");
    popup->m_strChance = q.Label("Chance");
    popup->m_strTime = q.Label("Time");
    popup->m_strLevel = q.Label("Level");
    // The popup shares the view's template handles instead of fetching them again, so both draw
    // their icons from the same templates.
    popup->m_pfGameitem = view->m_pfGameitem;
    popup->m_pfPlus = view->m_pfPlus;
    popup->m_pfMultiple = view->m_pfMultiple;
    popup->m_tfBossDropparent = q.Node("Bossdrops").obj();
    popup->m_tfDropparent = q.Node("Drops").obj();
    popup->m_tfMissionDropparent = q.Node("Missiondrops").obj();
    popup->m_tfSurvavalDropparent = q.Node("Survivaldrops").obj();
    popup->m_tfFuelparent = q.Node("Fuels").obj();
    q.Button("OK", &csBatchquestionpopup::OnClickedOK);
    q.Button("Cancel", &csBatchquestionpopup::OnClickedCancel);
    view->m_Batchquestionpopup = popup;
    Hidden(q);
    return b;
}

// The decoy's figure.
GameObject* DecoyFigure(const csTreeBuilder& b) {
    // decoy::DrawPlane takes the first child of the holder and needs a SkeletonGraphic on it.
    // "Char" therefore has to stay the first child, and the holder, not "Char", is what gets
    // returned.
    csTreeBuilder art = b.Node("Decoy");
    art.Node("Char").Add<eng::SkeletonGraphic>();
    return art;
}

// The decoy's grade and chance, and the lists of what it drops.
template <class View>
void WireGradeAndDrops(const csTreeBuilder& b, View* view) {
    // View can be any component that has these fields; csDecoybatchview and csStartDecoyinfo both
    // use this. The nodes are made under b, so each screen gets its own set. The name, and
    // whatever else differs between the screens, is left to the caller.
    view->m_imgRank = b.Image("Rank");
    view->m_imgClass = b.Image("Class");
    view->m_strChance = b.Label("Chance");
    view->m_strLevel = b.Label("Level");
    view->m_pfGameitem = Template(csDecoyTemplates::kGameitemPath);
    view->m_pfPlus = Template(csDecoyTemplates::kPlusPath);
    view->m_tfBossDropparent = b.Node("Bossdrops").obj();
    view->m_tfDropparent = b.Node("Drops").obj();
    view->m_tfMissionDropparent = b.Node("Missiondrops").obj();
    view->m_tfSurvavalDropparent = b.Node("Survivaldrops").obj();
}

GameObject* BuildBatchview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoybatchview");
    auto* view = b.Target<csDecoybatchview>();
    view->m_strName = b.Label("Name");
    view->m_objDecoy = DecoyFigure(b);
    WireGradeAndDrops(b, view);
    // The view's array decides how many tiles are made, and tile i is named "Tile" plus i from 0,
    // so the index in m_Mosungtiles and the node name always match.
    for (size_t i = 0; i < view->m_Mosungtiles.size(); ++i) {
        csTreeBuilder tile = b.Node("Tile" + std::to_string(i));
        tile.Image("Element");
        view->m_Mosungtiles[i] = tile.obj();
    }
    b.Button("Batch", &csDecoybatchview::OnClickedBatch);
    b.Button("Fuellevel", &csDecoybatchview::OnClickedLevel);
    b.Button("Catalogue", &csDecoybatchview::OnClickedCatalogue);
    b.Exit("Exit", &csDecoybatchview::OnClickedExit);
    return b;
}

GameObject* BuildAutoalim(GameObject* parent) { return csTreeBuilder::Root(parent, "Autoalimpopup"); }

GameObject* BuildStartDecoyinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "StartDecoyinfo");
    auto* view = b.Target<csStartDecoyinfo>();
    view->m_strMissionnum = b.Label("Missionnum");
    view->m_imgDecoytype = b.Image("Decoytype");
    view->m_objDecoy = DecoyFigure(b);
    view->m_strName = b.Label("Name");
    WireGradeAndDrops(b, view);
    view->m_objAutomodealimpopup = Template(csDecoyTemplates::kAutoalimPath);
    // Makes the node itself the button and gives it a "disable" child. The node is returned, not
    // the button component, so the view can reach that child from the field it stores. The lambda
    // holds b by reference and is only called inside this builder.
    auto toggle = [&](const char* name, void (csStartDecoyinfo::*fn)()) {
        csTreeBuilder t = b.Node(name);
        t.AsButton(fn);
        t.Node("disable");
        return t.obj();
    };
    view->m_btnAutomode = toggle("Automode", &csStartDecoyinfo::OnClickedAutomode);
    view->m_btnLoopplay = toggle("Loopplay", &csStartDecoyinfo::OnClickedLoopplay);
    view->m_btn2xspeed = toggle("2xspeed", &csStartDecoyinfo::OnClicked2xspeed);
    b.Button("Battlestart", &csStartDecoyinfo::OnClickedBattlestart);
    b.Button("TeamSetting", &csStartDecoyinfo::OnClickedTeamSetting);
    b.Exit("Exit", &csStartDecoyinfo::OnClickedExit);
    // The team panel is optional: when Build returns null, m_Teamsetting is left untouched and the
    // screen is still built. When there is one, m_objParent gives it the root of this screen.
    if (GameObject* team = csTeamsetting::Build(b)) {
        view->m_Teamsetting = team->GetComponent<csTeamsetting>();
        view->m_Teamsetting->m_objParent = b.obj();
    }
    // Also optional: without a template for the status panel nothing is instantiated and
    // m_Totalstatus keeps its initial value.
    if (const eng::ObjectTemplate* status = Template(sidepanelpaths::kTotalstatus))
        view->m_Totalstatus = eng::Instantiate(status, b);
    return b;
}

// Builds one area's panel for the map. Its changing states are separate nodes that start hidden
// ("Selected", "Nobatch", "redback" and "Lockedback"), so a state is shown by switching its node
// on, without rebuilding the panel.
GameObject* BuildDecoybatch(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoybatch");
    b.As(eng::LookRole::Panel);  // one area: its decoy and what can be done with it, read as one
    auto* panel = b.Target<csDecoybatch>();
    // The map names the area and says its state; what a standing decoy shows is under "redback".
    b.Label("Area");
    b.Label("Selected")->SetText("Chosen");
    b.Label("Nobatch")->SetText("Blocked");
    // Label returns the text component, so the node is fetched by name to hide it. The words were
    // set above and stay in place while it is hidden.
    Hidden(b->FindChild("Selected"));
    Hidden(b->FindChild("Nobatch"));
    // A standing decoy's words and actions do not fit the area's box on the map: they show in a
    // framed bar of their own along the screen's foot (the map places it there), which says whose
    // area it is and takes its own touches, so that a tap on it chooses no area.
    csTreeBuilder decoy = b.Node("redback");
    // Hidden returns the object it hides, which is what the panel keeps. Everything added to decoy
    // below is a child of this node and so shows and hides with it.
    panel->m_objRedback = Hidden(decoy);
    decoy.Add<eng::Image>();
    decoy.As(eng::LookRole::Pinned);
    decoy->rectTransform()->SetSizeDelta({});  // as big as what it holds
    decoy->SetTag("BUTTON");
    decoy.Label("Decoyhere")->SetText("Decoy here");
    panel->m_strTrycount = decoy.Label("Trycount");
    // The object of this button is kept, unlike those of the three buttons below, so the panel can
    // treat it apart from the rest of the bar.
    panel->m_btnWithdraw = decoy.Button("Withdraw", &csDecoybatch::OnClickedWithdraw)->gameObject();
    decoy.Button("Battle", &csDecoybatch::OnClickedBattle);
    decoy.Button("Startinfo", &csDecoybatch::OnClickedStartinfo);
    decoy.Button("Withdrawdecoy", &csDecoybatch::OnClickedWithdrawdecoy);
    panel->m_strRemaintime = decoy.Label("Remaintime");
    panel->m_objDecoy = DecoyFigure(decoy);
    decoy.At(panel->m_objDecoy.get()).As(eng::LookRole::Skip);  // art only: its words say it
    // A sibling of "redback", not a child, so this notice can be shown while the decoy bar is
    // hidden.
    csTreeBuilder used = b.Node("Lockedback");
    used.Label("Usedtoday")->SetText("Used today");
    panel->m_objLockedback = Hidden(used);
    return b;
}

// The catalogue's menu item: a decoy information row.
GameObject* BuildMenuitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoymenuitem");
    b.As(eng::LookRole::Panel);  // one decoy, read as one
    auto* row = b.Target<csDecoyinfoitem>();
    row->m_strName = b.Label("Name");
    row->m_imgRank = b.Image("Rank");
    row->m_imgClass = b.Image("Class");
    row->m_strChance = b.Label("Chance");
    row->m_strTime = b.Label("Time");
    row->m_strLevel = b.Label("Level");
    // The text is fixed here and m_objDisable holds the label's own object, so the row only has to
    // show or hide it.
    eng::Text* locked = b.Label("Disable");
    locked->SetText("Not open yet");
    row->m_objDisable = Hidden(locked->gameObject());
    csTreeBuilder drops = b.Node("Drops");
    drops.Label("deco")->SetText("Mission rewards");
    row->m_tfDropparent = drops.obj();
    row->m_pfGameitem = Template(csDecoyTemplates::kGameitemPath);
    return b;
}

GameObject* BuildSelectview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoyselectview");
    auto* view = b.Target<csDecoyselectview>();
    view->m_pfDecoymenuitem = Template(csDecoyTemplates::kMenuitemPath);
    view->m_tfDecoyparent = b.Node("List").obj();
    // One tab per entry of m_btnMenus. The index is bound to the click handler as its argument, so
    // all tabs share OnClickedMenu, and tab i is also "Menu" plus i.
    for (size_t i = 0; i < view->m_btnMenus.size(); ++i) {
        csTreeBuilder tab = b.Node("Menu" + std::to_string(i));
        tab.AsButton(&csDecoyselectview::OnClickedMenu, static_cast<int32_t>(i));
        // Each tab carries both a "Selected" and a "Default" node. Neither is hidden here, so the
        // choice between them is left to later code.
        tab.Node("Selected");
        tab.Node("Default");
        view->m_btnMenus[i] = tab.obj();
    }
    b.Exit("Exit", &csDecoyselectview::OnClickedExit);
    return b;
}

// Writes no text or sprite itself: each label and image is a slot handed to csDecoywithdrawpopup
// to fill.
GameObject* BuildWithdrawpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Decoywithdrawpopup");
    auto* popup = b.Target<csDecoywithdrawpopup>();
    popup->m_strName = b.Label("Name");
    popup->m_strChance = b.Label("Chance");
    popup->m_strTime = b.Label("Time");
    popup->m_strContent = b.Label("Content");
    popup->m_strLevel = b.Label("Level");
    popup->m_imgRank = b.Image("Rank");
    popup->m_imgClass = b.Image("Class");
    popup->m_imgMonster = b.Image("Monster");
    popup->m_imgArea = b.Image("Area");
    b.Button("OK", &csDecoywithdrawpopup::OnClickedOK);
    b.Button("Cancel", &csDecoywithdrawpopup::OnClickedCancel);
    return b;
}

}  // namespace

// Gives each path its builder. Paths come from the constants in this namespace or from the screen
// class itself, and the builders above pass the same constants to Template, so a renamed path
// changes in both places at once. The two popups inside the level view have no entry because
// BuildLevelview makes them directly.
void csDecoyTemplates::Register() {
    csUITemplates::Register(kMenuitemPath, BuildMenuitem);
    csUITemplates::Register(csDecoyselectview::kTemplatePath, BuildSelectview);
    csUITemplates::Register(kWithdrawPath, BuildWithdrawpopup);
    csUITemplates::Register(kDecoybatchPath, BuildDecoybatch);
    csUITemplates::Register(kAutoalimPath, BuildAutoalim);
    csUITemplates::Register(csStartDecoyinfo::kTemplatePath, BuildStartDecoyinfo);
    csUITemplates::Register(kGameitemPath, BuildGameitem);
    csUITemplates::Register(kPlusPath, BuildPlus);
    csUITemplates::Register(kMultiplePath, BuildMultiple);
    csUITemplates::Register(csDecoylevelview::kRowPath, BuildLevelrow);
    csUITemplates::Register(csDecoylevelview::kTemplatePath, BuildLevelview);
    csUITemplates::Register(csDecoybatchview::kTemplatePath, BuildBatchview);
}
