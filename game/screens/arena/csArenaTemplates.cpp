/*
 * Builds the arena's screens, rows and popups in code and wires them to their view classes. Each
 * builder makes a tree of named nodes, stores pointers to them in the view's fields and binds
 * button handlers; texts and pictures are filled in later through those fields.
 * RegisterArenaTemplates hands the parent-taking builders to csUITemplates under the paths the
 * views declare. The select screen is the root: building it also builds the solo and 3on3 screens
 * inside it, with their stores, league views and other panels. ShowArenaselectview opens that
 * tree, keeps it and refreshes it on each call.
 */
#include "game/screens/arena/csArenaTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssTemplates.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenainfoViews.h"
#include "game/screens/arena/csArenaminiview.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/arena/csPvpenemyinfoview.h"
#include "game/screens/arena/csPvpgradeView.h"
#include "game/screens/arena/csPvpuserinfoitem.h"
#include "game/screens/arena/csRankitem.h"
#include "game/ui/csLook.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// Streak panels: child 0 losing, child 1 winning, each with five texts.
GameObject* Effects(const csTreeBuilder& b) {
    // The builder converts to GameObject* by itself, which is why builders here can return it or
    // pass it on as a parent.
    csTreeBuilder list = b.Node("Effectlist");
    // The order of the names is the order of the children, and the index is what tells the two
    // panels apart, so swapping them would show the wrong streak.
    for (const char* name : {"Lose", "Win"}) {
        csTreeBuilder panel = list.Node(name);
        // Gives T0 to T4 under each panel. Nothing keeps pointers to them; only the list node is
        // returned, so its user has to reach them through the tree.
        for (int i = 0; i < 5; ++i) panel.Label("T" + std::to_string(i));
        // Only the two panels are hidden. The list node stays on, so showing one panel is enough
        // to make a streak visible.
        Hidden(panel);
    }
    return list;
}

// An empty child screen with a bare csUIView: no fields are wired and no handlers bound. The solo
// and the 3on3 screens use it for their team setting nodes.
GameObject* Subscreen(const csTreeBuilder& b, const char* name) {
    csTreeBuilder s = b.Node(name);
    s->SetActive(false);
    s.Add<csUIView>();
    return s;
}

// The store (with its clerk, cards and question) inside an opener: shown by the opener.
GameObject* Store(const csTreeBuilder& b) {
    // Instantiates what is registered under the store's path, so each opener gets a store of its
    // own. The solo and 3on3 screens therefore hold two separate stores with separate state.
    GameObject* obj = eng::Instantiate(Template(csArenastoreview::kTemplatePath), b);
    obj->SetActive(false);
    return obj;
}

// Used in two ways: registered as the template for cards in the store's list, and called directly
// for the card inside the question popup. A change here alters both.
GameObject* BuildStoreitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenastoreitem");
    // Target is used for components whose own methods become click handlers, as in the AsButton
    // call that follows; components without handlers are attached with Add.
    auto* card = b.Target<csArenastoreitem>();
    b.AsButton(&csArenastoreitem::OnClickedItem);
    csTreeBuilder icon = b.Node("Icon");
    // The field points at the Image on the Icon node itself, not at the one on its child Item,
    // whose pointer is not kept.
    card->m_imgItemicon = icon.Add<eng::Image>();
    icon.Image("Item");
    card->m_strName = b.Label("Name");
    card->m_strPrice = b.Label("Price");
    csTreeBuilder badge = b.Node("Limit");
    // The text sits inside the hidden badge, so setting it is not enough: the Limit node must be
    // switched on as well for it to be seen.
    card->m_strDesc = badge.Label("Desc");
    Hidden(badge);
    card->m_objSoldout = Hidden(b.Node("Soldout"));
    return b;
}

GameObject* BuildStoreview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenastoreview");
    b->SetActive(false);
    auto* view = b.Target<csArenastoreview>();
    csTreeBuilder clerk = b.Node("Operator");
    clerk.Node("Char").Add<eng::SkeletonGraphic>();
    view->m_objOperator = clerk.obj();
    // Holds the template, not a card. Cards are made from it later, and m_tfItemParent is the node
    // meant to hold them.
    view->m_pfGameItem = Template(csArenastoreview::kCardTemplatePath);
    view->m_tfItemParent = b.Node("Items").obj();
    view->m_strMyarenacoin = b.Label("Arenacoin");
    b.Exit("Exit", &csArenastoreview::OnClickedExit);
    csTreeBuilder q = b.Node("Question");
    q->SetActive(false);
    auto* question = q.Target<csQuestionArenaitempopup>();
    // Popup and store point at each other: the popup gets the store here, and the store gets the
    // popup through m_Questionpopup below. Both live in the same tree, with the popup as the
    // store's descendant.
    question->m_Arenastore = view;
    // The popup's card comes from the same builder as the list's cards, so it has the same fields
    // to fill. Its own root also carries the OnClickedItem handler.
    question->m_Arenastoreitem = BuildStoreitem(q)->GetComponent<csArenastoreitem>();
    question->m_strContent = q.Label("Content");
    q.Button("OK", &csQuestionArenaitempopup::OnClickedOK);
    q.Button("Cancel", &csQuestionArenaitempopup::OnClickedCancel);
    view->m_Questionpopup = question;
    return b;
}

// Each league screen's own arena fields: its marks, tickets and points.
auto& Marks(csArena3on3Leagueview* v) { return v->m_img3on3marks; }
// Leagueview is one body for two classes whose fields have different names; the overload picked by
// the view's pointer type bridges that. Returning auto& matters: indexing the result writes into
// the view's own array, not into a copy. A further league view would need its own Marks and
// Arenatexts, declared above the template.
auto& Marks(csArenasoloLeagueinfoview* v) { return v->m_imgLeaguemarks; }
void Arenatexts(csArena3on3Leagueview* v, const csTreeBuilder& b) {
    v->m_str3on3tickettime = b.Label("Tickettime");
    v->m_str3on3ticketcount = b.Label("Ticketcount");
    v->m_str3on3score = b.Label("Score");
}
void Arenatexts(csArenasoloLeagueinfoview* v, const csTreeBuilder& b) {
    v->m_strSolotickettime = b.Label("Tickettime");
    v->m_strSoloticketcount = b.Label("Ticketcount");
    v->m_strSoloscore = b.Label("Score");
}

// View must offer the league name, score, reward, slider and remaining time fields under the names
// used below, plus OnClickedExit. Only the marks and the ticket and score texts may differ between
// classes, through Marks and Arenatexts.
template <class View>
GameObject* Leagueview(const csTreeBuilder& parent, const char* name) {
    csTreeBuilder b = parent.Node(name);
    b->SetActive(false);
    auto* view = b.Target<View>();
    // The count is fixed, so each array indexed here needs at least three elements, and the row
    // number is the index: Row1 fills m_strLeaguenames[1], m_strLeaguescores[1] and so on.
    for (size_t i = 0; i < 3; ++i) {
        csTreeBuilder row = b.Node("Row" + std::to_string(i));
        view->m_strLeaguenames[i] = row.Label("Name");
        // The field receives the innermost Text, under Row, Scoreback and Score. The nodes between
        // are not kept, so they can only be reached through the tree.
        view->m_strLeaguescores[i] = row.Node("Scoreback").Node("Score").Label("Text");
        Marks(view)[i] = row.Node("Markback").Image("Mark");
        view->m_strStartCrystals[i] = row.Node("StartCrystal").Label("Text");
        view->m_strStartPvpcoins[i] = row.Node("StartPvpcoin").Label("Text");
        view->m_strFinishCrystals[i] = row.Node("FinishCrystal").Label("Text");
        view->m_strFinishPvpcoins[i] = row.Node("FinishPvpcoin").Label("Text");
    }
    view->m_sldProgress = b.Node("Progress").Add<eng::Slider>();
    view->m_objLastLeagueinfo = b.Node("LastLeagueinfo").obj();
    view->m_objLastScore = b.Node("LastScore").obj();
    view->m_strRemainday = b.Label("Remainday");
    view->m_strRemaintime = b.Label("Remaintime");
    // Resolved at compile time: the 3on3 view gets its m_str3on3 fields filled, the solo view its
    // m_strSolo fields, from labels with the same three names.
    Arenatexts(view, b);
    b.Exit("Exit", &View::OnClickedExit);
    return b;
}

GameObject* Rewardview(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("RankingrewardView");
    b->SetActive(false);
    auto* view = b.Target<csArena3on3RankingrewardView>();
    // The array in the view decides how many bands are built, so resizing it there changes the
    // screen without touching this loop. Index 0 becomes Band0.
    for (size_t i = 0; i < view->m_Rankingitems.size(); ++i) {
        csTreeBuilder row = b.Node("Band" + std::to_string(i));
        auto* item = row.Add<csRankingrewarditem>();
        csTreeBuilder here = row.Node("Here");
        item->m_strMyRanking = here.Label("Rank");
        // The marker is hidden together with the rank label inside it, so the player's rank shows
        // only in a band whose Here node has been switched on.
        item->m_objHere = Hidden(here);
        item->m_strCrystal = row.Label("Crystal");
        item->m_imgCrystalicon = row.Image("Crystalicon");
        item->m_strGold = row.Label("Gold");
        // The gold icon and the Ranking label are made without keeping a pointer, unlike the
        // crystal's icon, which is stored in the item.
        row.Image("Goldicon");
        row.Label("Ranking");
        view->m_Rankingitems[i] = item;
    }
    view->m_str3on3tickettime = b.Label("Tickettime");
    view->m_str3on3ticketcount = b.Label("Ticketcount");
    view->m_strRemainday = b.Label("Remainday");
    view->m_strRemaintime = b.Label("Remaintime");
    b.Exit("Exit", &csArena3on3RankingrewardView::OnClickedExit);
    return b;
}

GameObject* BuildArenaminiview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenaminiview");
    b->SetActive(false);
    auto* view = b.Add<csArenaminiview>();
    view->m_strPvpcoincount = b.Label("Pvpcoincount");
    csTreeBuilder solo = b.Node("Soloback");
    view->m_strSoloticketcount = solo.Label("Ticketcount");
    view->m_strSoloscore = solo.Label("Score");
    view->m_strSoloLevel = solo.Label("Level");
    view->m_imgSolomark = solo.Image("Mark");
    // Keeps the whole solo block besides its parts, so that it can be switched as one; the 3on3
    // block below is wired the same way.
    view->m_objSoloback = solo.obj();
    csTreeBuilder team = b.Node("3on3back");
    view->m_str3on3ticketcount = team.Label("Ticketcount");
    view->m_str3on3score = team.Label("Score");
    view->m_str3on3Level = team.Label("Level");
    view->m_img3on3mark = team.Image("Mark");
    view->m_obj3on3back = team.obj();
    return b;
}

// Serves as the template for the rows of the ranking list and is also called directly by
// Build3on3view for the player's own row.
GameObject* BuildRankitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Rankitem");
    auto* row = b.Target<csRankitem>();
    b.AsButton(&csRankitem::OnClickedItem);
    row->m_strNumber = b.Label("Number");
    row->m_strName = b.Label("Name");
    row->m_strScore = b.Label("Score");
    return b;
}

GameObject* BuildPvpenemyitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Pvpenemyitem");
    auto* row = b.Target<csPvpuserinfoitem>();
    // First in its row: every opponent's Start is where the others' are, whatever its name, its
    // points and its ship take.
    b.Button("Start", &csPvpuserinfoitem::OnClickedStart);
    row->m_strSoloscore = b.Label("Score");
    row->m_strMyname = b.Label("Name");
    row->m_strMylevel = b.Label("Level");
    row->m_strCoinup = b.Label("Coinup");
    // The ship icon brings its own builder and becomes a child of this row; only its component is
    // kept, for filling in later.
    row->m_Spaceshipicon = csSpaceshipicon::Build(b)->GetComponent<csSpaceshipicon>();
    for (size_t i = 0; i < row->m_Skillicons.size(); ++i)
        row->m_Skillicons[i] = b.Image("Skill" + std::to_string(i));
    row->m_objWinback = Hidden(b.Node("Win"));
    row->m_objLoseback = Hidden(b.Node("Lose"));
    return b;
}

// One builder for promotion and demotion: up picks the node name and the class, and the shared
// fields are then set through the base csPvpgradeView. With up true the result is a
// csPvpgradeupView on a node named Pvpgradeupview.
GameObject* BuildGradeview(GameObject* parent, bool up) {
    csTreeBuilder b = csTreeBuilder::Root(parent, up ? "Pvpgradeupview" : "Pvpgradedownview");
    // Both branches are cast to the base because the conditional operator needs a common type, and
    // pointers to two different derived classes have none by themselves.
    csPvpgradeView* view = up ? static_cast<csPvpgradeView*>(b.Add<csPvpgradeupView>())
                              : static_cast<csPvpgradeView*>(b.Add<csPvpgradedownview>());
    view->m_imgMark = b.Image("Mark");
    view->m_strLeaguelevel = b.Label("Level");
    view->m_strContent = b.Label("Content");
    return b;
}

GameObject* BuildEnemyinfo(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("Pvpenemyinfoview");
    b->SetActive(false);  // filled when shown
    auto* view = b.Target<csPvpenemyinfoview>();
    view->m_strSoloLevel = b.Label("SoloLevel");
    view->m_strSoloscore = b.Label("Soloscore");
    view->m_strMyname = b.Label("Name");
    view->m_strMylevel = b.Label("Level");
    view->m_strCoinup = b.Label("Coinup");
    view->m_imgSolomark = b.Image("Solomark");
    view->m_Spaceshipicon = csSpaceshipicon::Build(b)->GetComponent<csSpaceshipicon>();
    csTreeBuilder parts = b.Node("Parts");
    // One icon for each slot of the view's array, added in index order under Parts, so child order
    // and array index agree.
    for (size_t i = 0; i < view->m_Partsicons.size(); ++i)
        view->m_Partsicons[i] = csPartsicon::Build(parts)->GetComponent<csPartsicon>();
    view->m_tfEffectlist = Effects(b);
    // The skill box is optional: if no template is found, the field is left as the view class
    // initialised it, so code using it has to allow for that.
    if (const eng::ObjectTemplate* box = Template(sidepanelpaths::kTeamskillbox))
        view->m_Teamskillbox = eng::Instantiate(box, b);
    b.Button("Start", &csPvpenemyinfoview::OnClickedStartgame);
    b.Exit("Exit", &csPvpenemyinfoview::OnClickedExit);
    return Hidden(b);
}

// Not registered as a template: it exists only as a child of the select screen, whose builder
// calls it and keeps the view component.
GameObject* BuildSoloview(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("Arenasoloview");
    b->SetActive(false);  // filled when shown
    auto* view = b.Target<csArenasoloview>();
    view->m_strSolotickettime = b.Label("Tickettime");
    view->m_strSoloticketcount = b.Label("Ticketcount");
    view->m_imgSolomark = b.Image("Solomark");
    view->m_strSoloLevel = b.Label("SoloLevel");
    view->m_strSoloscore = b.Label("Soloscore");
    view->m_strMyname = b.Label("Myname");
    view->m_strMylevel = b.Label("Mylevel");
    view->m_strRemainday = b.Label("Remainday");
    view->m_strRemaintime = b.Label("Remaintime");
    view->m_strMyarenacoin = b.Label("Arenacoin");
    view->m_tfEnemylist = b.Node("Enemylist").obj();
    // Only the row template is stored. Opponent rows are to be made from it, with Enemylist as the
    // node to hold them.
    view->m_pfPvpenemyitem = Template(csArenasoloview::kRowTemplatePath);
    view->m_objListRefreshback = Hidden(b.Node("ListRefreshback"));
    csTreeBuilder all = b.Node("Refreshback");
    view->m_strWincount = all.Label("Wincount");
    view->m_objRefreshback = Hidden(all);
    view->m_tfEffectlist = Effects(b);
    // Button returns a component, so its object is wrapped in a builder again to put the Selected
    // marker inside the button. The field m_btnRefresh then holds that object rather than the
    // Button component.
    csTreeBuilder refresh = b.At(b.Button("Refresh", &csArenasoloview::OnClickedRefreshlist)->gameObject());
    Hidden(refresh.Node("Selected"));
    view->m_btnRefresh = refresh.obj();
    view->m_strResetcount = b.Label("Resetcount");
    b.Button("Teamsetting", &csArenasoloview::OnClickedTeamsetting);
    b.Button("Shop", &csArenasoloview::OnClickedShop);
    b.Button("Leagueinfo", &csArenasoloview::OnClickedLeagueinfo);
    b.Exit("Exit", &csArenasoloview::OnClickedExit);
    // The sub-screens are built last and as children of this screen, so they come after its own
    // content in child order.
    view->m_Arenastore = Store(b);
    view->m_ArenasoloLeagueview = Leagueview<csArenasoloLeagueinfoview>(b, "ArenasoloLeagueview");
    view->m_Pvpsolosetting = Subscreen(b, "Pvpsolosetting");
    view->m_Pvpenemyinfoview = BuildEnemyinfo(b)->GetComponent<csPvpenemyinfoview>();
    return Hidden(b);
}

GameObject* Build3on3view(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("Arena3on3view");
    b->SetActive(false);  // filled when shown
    auto* view = b.Target<csArena3on3view>();
    // First on the screen: the countdowns, the streak's panel and the figures after it come and go
    // and change their length, and would move it under the finger.
    csTreeBuilder start = b.At(b.Button("Start", &csArena3on3view::OnClickedStartgame)->gameObject());
    view->m_str3on3tickettime = b.Label("Tickettime");
    view->m_str3on3ticketcount = b.Label("Ticketcount");
    view->m_strRemainday = b.Label("Remainday");
    view->m_strRemaintime = b.Label("Remaintime");
    view->m_strMyname = b.Label("Myname");
    view->m_str3on3score = b.Label("Score");
    view->m_strMyarenacoin = b.Label("Arenacoin");
    // The tier line says the league and its level in one: the league's name and its level alone
    // are kept filled but not shown, where they would only say it again beside it.
    view->m_str3on3Level = b.Label("Level");
    view->m_str3on3Level->gameObject()->SetActive(false);
    view->m_str3on3Leaguename = b.Label("Leaguename");
    view->m_str3on3Leaguename->gameObject()->SetActive(false);
    view->m_strTiername = b.Label("Tiername");
    view->m_img3on3mark = b.Image("Mark");
    view->m_strDownleaguealim = b.Label("Downleaguealim");
    view->m_strRanking1 = b.Label("Ranking1");
    view->m_strRanking2 = b.Label("Ranking2");
    view->m_strCurranking = b.Label("Curranking");
    view->m_strCurranking->SetFontSize(36);  // above the ending's size 25: "3rd", not "3 rd"
    view->m_strWinlose = b.Label("Winlose");
    view->m_tfEffectlist = Effects(b);
    view->m_strFinishCrystal = b.Label("FinishCrystal");
    view->m_strFinishPvpcoin = b.Label("FinishPvpcoin");
    // These go inside the Start button through the builder kept from above. Index 0 is the ticket
    // tag and index 1 the crystal tag with its price; both begin hidden, so one has to be shown to
    // tell what a start costs.
    view->m_Starttagname[0] = Hidden(start.Node("Ticket"));
    csTreeBuilder crystal = start.Node("Crystal");
    view->m_strCrystalstart = crystal.Label("Price");
    view->m_Starttagname[1] = Hidden(crystal);
    // Creates bare nodes Team0, Team1 and so on, as many as the array has slots; what they display
    // has to be added to them later.
    for (size_t i = 0; i < view->m_Miniteamsetting.size(); ++i)
        view->m_Miniteamsetting[i] = b.Node("Team" + std::to_string(i)).obj();
    // The league whose ranking the tabs list, as a heading on a line of its own before them.
    csTreeBuilder rankleague = b.Node("Rankleague");
    csLook::SetRole(rankleague.obj(), eng::LookRole::Panel);
    rankleague.Label("Caption")->SetText("Ranking of the league");
    view->m_strRankleaguename = rankleague.Label("Rankleaguename");
    view->m_imgMinimark = rankleague.Image("Minimark");
    view->m_btnCurrank = templateparts::Tab(b, "Currank", &csArena3on3view::OnClickedCuranking);
    view->m_btnTotalrank = templateparts::Tab(b, "Totalrank", &csArena3on3view::OnClickedTotalranking);
    view->m_pfRankitem = Template(csArena3on3view::kRankTemplatePath);
    view->m_tfRankparent = b.Node("Ranks").obj();
    // Parented to the screen and not to Ranks, so clearing or refilling the list's children leaves
    // the player's own row in place.
    view->m_objMyRank = BuildRankitem(b);
    b.Button("Teamsetting", &csArena3on3view::OnClickedTeamsetting);
    b.Button("Shop", &csArena3on3view::OnClickedShop);
    b.Button("Leagueinfo", &csArena3on3view::OnClickedLeagueinfo);
    b.Button("Rankreward", &csArena3on3view::OnClickedRankrewardinfo);
    b.Exit("Exit", &csArena3on3view::OnClickedExit);
    view->m_Arenastore = Store(b);
    view->m_Arena3on3Leagueview = Leagueview<csArena3on3Leagueview>(b, "Arena3on3Leagueview");
    view->m_Arena3on3Teamsetting = Subscreen(b, "Arena3on3Teamsetting");
    view->m_Arena3on3RankingrewardView = Rewardview(b);
    return Hidden(b);
}

// Building this creates the whole arena tree at once, with both mode screens and their
// sub-screens, which is why ShowArenaselectview keeps the result.
GameObject* BuildArenaselectview(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Arenaselectview");
    b->SetActive(false);
    auto* view = b.Target<csArenaselectview>();
    view->m_strSoloscore = b.Label("Soloscore");
    view->m_str3on3score = b.Label("3on3score");
    view->m_strSoloLevel = b.Label("SoloLevel");
    view->m_str3on3Level = b.Label("3on3Level");
    view->m_imgSolomark = b.Image("Solomark");
    view->m_img3on3mark = b.Image("3on3mark");
    view->m_strSoloticketcount = b.Label("Soloticketcount");
    view->m_str3on3ticketcount = b.Label("3on3ticketcount");
    view->m_strSolotickettime = b.Label("Solotickettime");
    view->m_str3on3tickettime = b.Label("3on3tickettime");
    b.Button("Solobattle", &csArenaselectview::OnClickedSolobattle);
    b.Button("3on3battle", &csArenaselectview::OnClicked3on3battle);
    csTreeBuilder lock = b.Node("3on3lock");
    view->m_str3on3lock = lock.Label("Text");
    // The lock's text is inside the hidden node, so it can be filled beforehand and appears once
    // the node is shown.
    view->m_obj3on3lock = Hidden(lock);
    b.Exit("Exit", &csArenaselectview::OnClickedExit);
    // The builders return the object, but this view stores the components, hence the GetComponent
    // calls. Both screens stay hidden until something shows them.
    view->m_Arenasoloview = BuildSoloview(b)->GetComponent<csArenasoloview>();
    view->m_Arena3on3view = Build3on3view(b)->GetComponent<csArena3on3view>();
    return Hidden(b);  // the lobby shows it, then asks for the standing
}

}  // namespace

// Has to run before ShowArenaselectview, which asks for the select screen's template. Templates
// that others here look up are registered ahead of their users: the card before the store, and the
// store and row templates before the select screen.
void RegisterArenaTemplates() {
    csUITemplates::Register(csArenaminiview::kTemplatePath, BuildArenaminiview);
    csUITemplates::Register(csArenastoreview::kCardTemplatePath, BuildStoreitem);
    csUITemplates::Register(csArenastoreview::kTemplatePath, BuildStoreview);
    csUITemplates::Register(csArena3on3view::kRankTemplatePath, BuildRankitem);
    csUITemplates::Register(csArenasoloview::kRowTemplatePath, BuildPvpenemyitem);
    // A registered builder takes just the parent, so a small lambda supplies the extra up flag:
    // true for this path, false for the next.
    csUITemplates::Register(csArena3on3view::kGradeupPath,
                            [](GameObject* p) { return BuildGradeview(p, true); });
    csUITemplates::Register(csArena3on3view::kGradedownPath,
                            [](GameObject* p) { return BuildGradeview(p, false); });
    csUITemplates::Register(csArenaselectview::kTemplatePath, BuildArenaselectview);
    RegisterAbyssTemplates();
}

// Returns the shown screen's object, or null if it could not be opened. There is one shared
// instance, so a later call with another hideback replaces the earlier one.
eng::GameObject* ShowArenaselectview(eng::GameObject* hideback) {
    // Kept while it lives: the arena screens are shown and hidden, not made again.
    static eng::Ref<csArenaselectview> kept;
    if (!kept) {
        GameObject* obj = csUIView::OpenOnCanvas(Template(csArenaselectview::kTemplatePath));
        // Leaves kept empty on failure, so the next call tries to open the screen again.
        if (obj == nullptr) return nullptr;
        kept = obj->GetComponent<csArenaselectview>();
    }
    csArenaselectview* view = kept.get();
    // Set on each call, not only on creation, since the kept screen may be opened from a different
    // place. It is in place before the screen is activated and initialised.
    view->m_objHideBack = hideback;
    view->gameObject()->SetActive(true);
    // Runs on each show, after activation, so a reused screen is initialised afresh instead of
    // keeping what it showed last time.
    view->InitArenaselectview();
    return view->gameObject();
}
