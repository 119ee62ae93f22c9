// The templates of the growth popups the detail screen opens: batch level-up, level reset, rank-up.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/operator/csExpplusView.h"
#include "game/screens/operator/csMarketBanner.h"
#include "game/screens/operator/csMentalplusView.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorLeveldownpopup.h"
#include "game/screens/operator/csOperatorLeveluppopup.h"
#include "game/screens/operator/csOperatorRankup.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorRankuppopup.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// Clones the shared operator icon below the given node and names the clone, so the two icons of a
// popup can be told apart. Gives null when the template cannot be loaded, and the view field it is
// assigned to is then null as well.
csOperatoricon* Icon(const csTreeBuilder& at, const char* name) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon);
    GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, at) : nullptr;
    if (obj == nullptr) return nullptr;
    obj->SetName(name);
    return obj->GetComponent<csOperatoricon>();
}

// The table: the two fixed ends the cells stand between.
GameObject* Itemlist(const csTreeBuilder& at, const char* name) {
    // The left end is made first and the right end second, so cells added later have to be moved
    // in front of TABLERIGHT to stand between them.
    csTreeBuilder list = at.Node(name);
    list.Node("TABLELEFT");
    list.Node("TABLERIGHT");
    return list;
}

// The operator before ("Left") and after ("Right") the step: icon, level cap, attack bonus (on the
// left only where the popup shows one) and rank.
template <class View>
void WireSides(const csTreeBuilder& content, View* view) {
    // The view's field names are part of the contract: a view passed here must declare each of
    // them except the left attack bonus.
    view->m_LeftOperatoricon = Icon(content, "LeftOperatoricon");
    view->m_strLeftLevellimit = content.Label("LeftLevellimit");
    // Decided at compile time: a view without this member gets neither the field nor the
    // "LeftAttackbonus" node. Renaming the member in a view therefore raises no error, the label
    // just disappears.
    if constexpr (requires { view->m_strLeftAttackbonus; })
        view->m_strLeftAttackbonus = content.Label("LeftAttackbonus");
    view->m_imgLeftRank = content.Image("LeftRank");
    view->m_RightOperatoricon = Icon(content, "RightOperatoricon");
    view->m_strRightLevellimit = content.Label("RightLevellimit");
    view->m_strRightAttackbonus = content.Label("RightAttackbonus");
    view->m_imgRightRank = content.Image("RightRank");
}

// The view component is added to the root first, because the steps after it store the nodes they
// create in its fields. Button and Exit get only a member function; the object to call it on comes
// from the builder.
GameObject* BuildLeveluppopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorLeveluppopup");
    auto* view = b.Target<csOperatorLeveluppopup>();
    csTreeBuilder content = b.Node("Content");
    WireSides(content, view);
    csTreeBuilder alim = content.Node("Alimmsg");
    alim.Label("Text")->SetText("Not enough gold or materials for one more level");
    // Hidden switches the node off and hands it back, so the message starts invisible and the view
    // holds what it needs to show it.
    view->m_objAlimmsg = Hidden(alim);
    view->m_tfItemlist = Itemlist(content, "Itemlist");
    // Only the cell template is stored; no cell is created here, so the list starts with just its
    // two ends.
    view->m_pfGameicon = eng::Resources::Load<eng::ObjectTemplate>(csMessageitempopup::kCellTemplate);
    // Wraps the button's own object in a builder, so that "Disabled" becomes a child of the button
    // and moves with it.
    csTreeBuilder levelup =
        content.At(content.Button("Levelup", &csOperatorLeveluppopup::OnClickedLevelup)->gameObject());
    Hidden(levelup.Node("Disabled"));
    // In this view m_btnRankup refers to the "Levelup" button object.
    view->m_btnRankup = levelup;
    content.Exit("Exit", &csOperatorLeveluppopup::OnClickedExit);
    return b;
}

GameObject* BuildLeveldownpopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorLeveldownpopup");
    auto* view = b.Target<csOperatorLeveldownpopup>();
    csTreeBuilder content = b.Node("Content");
    WireSides(content, view);
    // Two separate lists, so materials from rank-ups and from levels can be shown apart. Both are
    // bare nodes without the TABLELEFT and TABLERIGHT ends that the other popups' lists have.
    view->m_tfRankupItemlist = content.Node("RankupItemlist");
    view->m_tfLevelupItemlist = content.Node("LevelupItemlist");
    view->m_pfGameicon = eng::Resources::Load<eng::ObjectTemplate>(csMessageitempopup::kCellTemplate);
    view->m_strNeedcrystal = content.Label("Needcrystal");
    content.Button("Reset", &csOperatorLeveldownpopup::OnClickedReset);
    content.Exit("Exit", &csOperatorLeveldownpopup::OnClickedExit);
    return b;
}

GameObject* BuildRankuppopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorRankuppopup");
    auto* view = b.Target<csOperatorRankuppopup>();
    csTreeBuilder content = b.Node("Content");
    WireSides(content, view);
    csTreeBuilder alimshort = content.Node("Alimshort");
    alimshort.Label("Text")->SetText("A material is short");
    csTreeBuilder alimenough = content.Node("Alimenough");
    alimenough.Label("Text")->SetText("All materials are ready");
    // The order is fixed by position: entry 0 is the shortage message and entry 1 the one for
    // complete materials. Both start hidden, so neither shows until the view picks one.
    view->m_objAlimmsg = {Hidden(alimshort), Hidden(alimenough)};
    // Kept as a template here, whereas BuildRankup creates its result panel from the same path
    // straight away.
    view->m_pfRankupResult = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kRankupResultPath);
    // Built by hand instead of through Itemlist, because the LEVEL cell has to come between the
    // two ends.
    csTreeBuilder list = content.Node("Itemlist");
    list.Node("TABLELEFT");
    // A permanent cell for the level condition, not a material. Clearing the list with ClearCells
    // has to name it, along with both ends, among the children to keep.
    csTreeBuilder level = list.Node("LEVEL");
    level.Label("Level");
    level.Label("Limit");
    list.Node("TABLERIGHT");
    view->m_tfItemlist = list;
    view->m_pfGameicon = eng::Resources::Load<eng::ObjectTemplate>(csMessageitempopup::kCellTemplate);
    csTreeBuilder rankup =
        content.At(content.Button("Rankup", &csOperatorRankuppopup::OnClickedRankup)->gameObject());
    rankup.Label("Text");
    // A child of the button that starts hidden, so the button looks unlocked until the view says
    // otherwise.
    Hidden(rankup.Node("Lock"));
    view->m_btnRankup = rankup;
    // The "Buy" button sits inside this node, so hiding the node takes the button away with it.
    csTreeBuilder market = content.Node("Marketplanetitem");
    market.Button("Buy", &csOperatorRankuppopup::OnClickedMarketplanetitem);
    view->m_objMarketplanetitem = Hidden(market);
    content.Exit("Exit", &csOperatorRankuppopup::OnClickExit);
    return b;
}

// The general form of Icon: any template path, any component type. Only the clone is switched off
// when hidden is set, never the template. Null comes back when the template cannot be loaded or
// the clone carries no T, so the fields filled from it need a null check.
template <class T>
T* Piece(const csTreeBuilder& at, const char* path, const char* name, bool hidden) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    GameObject* obj = tmpl != nullptr ? eng::Instantiate(tmpl, at) : nullptr;
    if (obj == nullptr) return nullptr;
    obj->SetName(name);
    if (hidden) obj->SetActive(false);
    return obj->GetComponent<T>();
}

// A material row of the full rank-up screen: the cost cell with an exchange button.
GameObject* BuildRankuprow(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gameicon");
    // The names "itemicon", "check" and "tagname" are the ones FillCell searches for, with "check"
    // below the icon and "tagname" directly below the root. Renaming or moving one leaves that
    // part unfilled without an error.
    csTreeBuilder icon = b.Node("itemicon");
    icon.Add<eng::Image>();
    Hidden(icon.Image("check")->gameObject());
    icon.Count();
    b.Label("tagname");
    eng::Button* button = b.Button("plusbtn");
    // The row has no view of its own to receive the click, so a csRankupplus on the button's
    // object takes it, and Bind ties the two together explicitly.
    auto* relay = button->gameObject()->AddComponent<csRankupplus>();
    csTreeBuilder::Bind(button->onClick, relay, &csRankupplus::OnClicked);
    // Starts hidden, so a row offers the exchange only once something switches the button on.
    Hidden(button->gameObject());
    return b;
}

GameObject* BuildRankup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorRankup");
    auto* view = b.Target<csOperatorRankup>();
    csTreeBuilder content = b.Node("Content");
    view->m_LeftBox = Piece<csSkillbox>(content, csSkillbox::kTemplatePath, "LeftBox", false);
    view->m_RightBox = Piece<csSkillbox>(content, csSkillbox::kTemplatePath, "RightBox", false);
    view->m_LeftOperatoricon = Icon(content, "LeftOperatoricon");
    view->m_RightOperatoricon = Icon(content, "RightOperatoricon");
    // This list has only the left end; unlike the popups there is no TABLERIGHT, so new cells can
    // simply be appended.
    csTreeBuilder list = content.Node("Itemlist");
    list.Node("TABLELEFT");
    view->m_tfItemlist = list;
    view->m_pfGameicon = eng::Resources::Load<eng::ObjectTemplate>(csOperatorRankup::kRowTemplatePath);
    // Has a "tagname" but no "itemicon", a shape FillCell accepts: it would write the need and
    // skip the icon part.
    csTreeBuilder essence = content.Node("Essenceicon");
    essence.Label("tagname");
    view->m_objEssenceicon = essence;
    content.Button("Rankup", &csOperatorRankup::OnClickedRankup);
    content.Exit("Exit", &csOperatorRankup::OnClickedExit);
    // The result panel and the essence popup hang below the root beside "Content", so they do not
    // depend on that node being visible. Both start hidden.
    view->m_RankupResult =
        Piece<csOperatorRankupResult>(b, csOperatorSetting::kRankupResultPath, "RankupResult", true);
    view->m_PublicEssencepopup =
        Piece<csPublicEssencepopup>(b, csPublicEssencepopup::kTemplatePath, "PublicEssencepopup", true);
    // The whole screen starts inactive and has to be switched on by whoever opens it. The three
    // popups above leave their root active.
    Hidden(b);
    return b;
}

// The operator's info and skill box over the list holding one row of the view's item cells.
template <class View>
void WireGrowthPanels(const csTreeBuilder& content, View* view) {
    view->m_Operatorinfo =
        Piece<csOperatorInfo>(content, csOperatorInfo::kTemplatePath, "Operatorinfo", false);
    view->m_Skillbox = Piece<csSkillbox>(content, csSkillbox::kTemplatePath, "Skillbox", false);
    csTreeBuilder list = content.Node("Itemlist");
    view->m_pfItemrow = eng::Resources::Load<eng::ObjectTemplate>(View::kRowTemplatePath);
    // One row is created at once and kept next to its template, which stays available for further
    // rows. Without the template m_objItemrow is left unset.
    if (view->m_pfItemrow) view->m_objItemrow = eng::Instantiate(view->m_pfItemrow.get(), list);
    view->m_tfItemlist = list;
}

// Six cells: the item image (child 0) with "Count" and "Select", a tap and a minus button.
GameObject* BuildExpitemrow(GameObject* parent) {
    return templateparts::ItemRow<csExpitemcell>(parent, "Expitemrow", csExpplusView::kCells);
}

// Six inventory cells: the picture "Item" with its count and chosen mark, and a minus key.
GameObject* BuildExpinventoryrow(GameObject* parent) {
    return templateparts::InventoryRow(parent, "Expinventoryitems", csExpplusView::kCells,
                                       &csInventoryitems::OnClickedItemicon, templateparts::ExchangeCell);
}

GameObject* BuildExpplusView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ExpplusView");
    auto* view = b.Target<csExpplusView>();
    csTreeBuilder content = b.Node("Content");
    WireGrowthPanels(content, view);
    // Only loaded, while the item row in WireGrowthPanels is also created once.
    view->m_pfInventoryitems =
        eng::Resources::Load<eng::ObjectTemplate>(csExpplusView::kInventoryrowTemplatePath);
    view->m_sldNextexp = content.Node("Nextexp").Add<eng::Slider>();
    view->m_objMarketplentitem =
        operatortemplates::MarketBanner(content, &csExpplusView::OnClickedMarketplanetitem);
    content.Button("Autocheck", &csExpplusView::OnClickedAutocheck);
    content.Button("Itemuse", &csExpplusView::OnClickedItemuse);
    content.Exit("Exit", &csExpplusView::OnClickedExit);
    Hidden(b);
    return b;
}

// Same row shape as BuildExpitemrow, but with the mental cell component and that view's own cell
// count.
GameObject* BuildMentalitemrow(GameObject* parent) {
    return templateparts::ItemRow<csMentalitemcell>(parent, "Mentalitemrow", csMentalplusView::kCells);
}

GameObject* BuildMentalplusView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "MentalplusView");
    auto* view = b.Target<csMentalplusView>();
    // Set on the template's component, so the screen has the flag from the start.
    view->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    WireGrowthPanels(content, view);
    view->m_sldNextexp = content.Node("Nextmental").Add<eng::Slider>();
    content.Button("Autocheck", &csMentalplusView::OnClickedAutocheck);
    content.Button("Itemuse", &csMentalplusView::OnClickedItemuse);
    content.Button("Healingroom", &csMentalplusView::OnClickedHealingroom);
    content.Exit("Exit", &csMentalplusView::OnClickedExit);
    Hidden(b);
    return b;
}

}  // namespace

// Ties each path to the function that builds its tree, and has to run before one of these paths is
// loaded: the builders test for a missing template and go on with null fields. Rows are registered
// ahead of the screens whose builders load them. The three popup paths come from
// csOperatorSetting, the others from the view classes themselves.
void RegisterOperatorGrowthTemplates() {
    csUITemplates::Register(csExpplusView::kRowTemplatePath, BuildExpitemrow);
    csUITemplates::Register(csExpplusView::kInventoryrowTemplatePath, BuildExpinventoryrow);
    csUITemplates::Register(csExpplusView::kTemplatePath, BuildExpplusView);
    csUITemplates::Register(csMentalplusView::kRowTemplatePath, BuildMentalitemrow);
    csUITemplates::Register(csMentalplusView::kTemplatePath, BuildMentalplusView);
    csUITemplates::Register(csOperatorRankup::kRowTemplatePath, BuildRankuprow);
    csUITemplates::Register(csOperatorRankup::kTemplatePath, BuildRankup);
    csUITemplates::Register(csOperatorSetting::kLeveluppopupPath, BuildLeveluppopup);
    csUITemplates::Register(csOperatorSetting::kLeveldownpopupPath, BuildLeveldownpopup);
    csUITemplates::Register(csOperatorSetting::kRankuppopupPath, BuildRankuppopup);
}
