/*
 * Builds in code the object trees of the abyss screens and the battle-end screens, and registers
 * the builders under the paths their classes name. A builder makes a root, puts the screen's
 * component on it, then creates named children and stores pointers to them in the component's
 * fields. Some children are kept in no field and are found by name or by position instead, so
 * names, nesting and order of creation matter as much as the fields do. The helpers at the top
 * build pieces that several screens share, and the abyss view builds its four popup views as its
 * own children.
 */
#include "game/screens/arena/csAbyssTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssClear.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csAbyssrankView.h"
#include "game/screens/arena/csAbyssteamalimView.h"
#include "game/screens/arena/csAbysstiers.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csPvpsoloresult.h"
#include "game/screens/arena/csRankitem.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// Numbering starts at 0, so ("G", 2) gives "G2", while the reward columns of the data tables start
// at DATA1.
std::string Numbered(const char* name, size_t i) { return name + std::to_string(i); }

// A reward icon: its child "Count" holds the count text.
eng::Image* Rewardicon(const csTreeBuilder& b, const std::string& name) {
    csTreeBuilder icon = b.Node(name);
    auto* img = icon.Add<eng::Image>();
    // abyss::ShowRewardIcons looks for a child named "Count" and writes to the text on that node's
    // first child. Under another name or nesting it would skip the count without a sign.
    icon.Count();
    return img;
}

// The length comes from the array's own type: four icons become Reward0 to Reward3, the set that
// abyss::ShowRewardIcons fills in the same order from DATA1 to DATA4.
template <size_t N>
void Rewardicons(const csTreeBuilder& b, std::array<eng::Ref<eng::Image>, N>& icons) {
    for (size_t i = 0; i < N; ++i) icons[i] = Rewardicon(b, Numbered("Reward", i));
}

// A skin reward: child 0 the skin with its owned mark, and "disable".
void Rewardskins(const csTreeBuilder& b, std::array<eng::Ref<eng::Image>, 2>& skins) {
    for (size_t i = 0; i < skins.size(); ++i) {
        csTreeBuilder frame = b.Node(Numbered("Skin", i));
        skins[i] = frame.Add<eng::Image>();
        // Must stay the frame's first child, because ShowSkinFrames and ShowSkinOwned take it with
        // GetChild(0). With "disable" created before it, both would work on the wrong object.
        csTreeBuilder skin = frame.Node("Skin");
        skin.Add<eng::Image>();
        // Taken by position too: ShowSkinOwned switches the skin's first child on or off.
        skin.Node("Owned");
        // This one is found by name. It starts hidden, and ShowSkinOwned turns it on when the tier
        // row names no skin for this frame.
        Hidden(frame.Node("disable"));
    }
}

// Returns only the slider. The "Name" label is stored nowhere, so code that wants to write it has
// to find it below the slider's object.
eng::Slider* Bar(const csTreeBuilder& b, const std::string& name) {
    csTreeBuilder bar = b.Node(name);
    auto* s = bar.Add<eng::Slider>();
    bar.Label("Name");
    return s;
}

// The length of the gauge array decides how many images the row gets, so changing the array in the
// view's class is enough to change the row.
template <size_t N>
void Gauges(const csTreeBuilder& b, const char* name, std::array<eng::Ref<eng::Image>, N>& gauges) {
    csTreeBuilder row = b.Node(name);
    for (size_t i = 0; i < N; ++i) gauges[i] = row.Image(Numbered("G", i));
}

// Adds the skeleton component without giving it a skeleton. The view holds just the object and has
// to reach the component through it.
GameObject* Character(const csTreeBuilder& b, const std::string& name) {
    csTreeBuilder c = b.Node(name);
    c.Add<eng::SkeletonGraphic>();
    return c;
}

// No component keeps pointers here, so the code that fills a boss icon depends on the names and
// nesting of "Boss" and "Reached".
GameObject* BuildBossicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Abyssbossicon");
    csTreeBuilder boss = b.Node("Boss");
    boss.Add<eng::Image>();
    Hidden(boss.Node("Reached"));
    return b;
}

GameObject* BuildTieritem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Abysstieritem");
    auto* item = b.Add<csAbysstieritem>();
    item->m_imgMytiermark1 = b.Image("Tiermark");
    csTreeBuilder here = b.Node("Here");
    item->m_strName = here.Label("Name");
    item->m_strMyhighscore = here.Label("Highscore");
    item->m_strMyrank = here.Label("Rank");
    item->m_strNexttier = here.Label("Nexttier");
    item->m_strPrevtier = here.Label("Prevtier");
    // Hidden after its five labels are stored, so they can be filled through the item's fields
    // while the block is still off.
    item->m_objHere = Hidden(here);
    item->m_strAlim = b.Label("Alim");
    Rewardicons(b, item->m_imgRewardicons);
    Rewardskins(b, item->m_imgRewardskins);
    // Called by hand, and last, so that whatever it reads from the item's fields is already set.
    item->eng_Create();
    return b;
}

// Unlike the popup views below, this one is returned active, so it is off only while its two
// fields are being set.
GameObject* BuildMinialim(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Abyssminialim");
    b->SetActive(false);  // wired first: it fills its texts as soon as it is enabled
    auto* w = b.Add<csAbyssminialim>();
    w->m_strDate = b.Label("Date");
    w->m_imgMark = b.Image("Mark");
    b->SetActive(true);
    return b;
}

// Takes a tree builder and not a bare parent because it is no template of its own: BuildAbyssView
// calls it to hang the popup below the abyss view.
GameObject* BuildTeamalim(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("AbyssteamalimView");
    // Switched off before the component and its fields are set up, and left off on return, so the
    // popup stays unseen until something activates it.
    b->SetActive(false);
    auto* view = b.Target<csAbyssteamalimView>();
    view->m_strAbysstickettime = b.Label("Tickettime");
    view->m_strAbyssticketcount = b.Label("Ticketcount");
    view->m_strRemaintime = b.Label("Remaintime");
    // Build returns the panel's object while the field wants the component on it, hence the
    // GetComponent. One panel is made for each slot of the array.
    for (size_t i = 0; i < view->m_Miniteamsetting.size(); ++i)
        view->m_Miniteamsetting[i] = csMiniteamsetting::Build(b)->GetComponent<csMiniteamsetting>();
    b.Button("Start", &csAbyssteamalimView::OnClickedGamestart);
    b.Exit("Exit", &csUIView::OnClickedExit);
    return b;
}

GameObject* BuildTieralim(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("AbysstieralimView");
    b->SetActive(false);
    auto* view = b.Target<csAbysstieralimView>();
    view->m_imgPrevtiermark = b.Image("Prevtiermark");
    view->m_strPrevPercentile = b.Label("PrevPercentile");
    view->m_imgNexttiermark = b.Image("Nexttiermark");
    view->m_strNextPercentile = b.Label("NextPercentile");
    Rewardicons(b, view->m_imgRewardicons);
    Rewardskins(b, view->m_imgRewardskins);
    view->m_strRemaintime = b.Label("Remaintime");
    // Creates Operator0, Operator1 and so on, as many as the view's array has slots. The reward
    // popup uses the same names, which do not clash because they sit under different parents.
    for (size_t i = 0; i < view->m_objOperators.size(); ++i)
        view->m_objOperators[i] = Character(b, Numbered("Operator", i));
    b.Exit("Exit", &csUIView::OnClickedExit);
    return b;
}

GameObject* BuildRewardalim(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("AbyssrewardalimView");
    b->SetActive(false);
    auto* view = b.Target<csAbyssrewardalimView>();
    view->m_strRemaintime = b.Label("Remaintime");
    for (size_t i = 0; i < view->m_objOperators.size(); ++i)
        view->m_objOperators[i] = Character(b, Numbered("Operator", i));
    // Both buttons share one handler, and the last argument, 0 or 1, tells it which was clicked.
    // These numbers go with Operator0 and Operator1 above, so keep the two in step.
    b.Button("Show0", &csAbyssrewardalimView::OnClickedShowoperator, 0);
    b.Button("Show1", &csAbyssrewardalimView::OnClickedShowoperator, 1);
    b.Exit("Exit", &csUIView::OnClickedExit);
    return b;
}

GameObject* BuildRankview(const csTreeBuilder& parent) {
    csTreeBuilder b = parent.Node("AbyssrankView");
    b->SetActive(false);
    auto* view = b.Target<csAbyssrankView>();
    view->m_btnTotalrank = templateparts::Tab(b, "Totalrank", &csAbyssrankView::OnClickedTotalranking);
    view->m_btnCurrank = templateparts::Tab(b, "Currank", &csAbyssrankView::OnClickedCuranking);
    // Borrows the rank row of the three-on-three arena, whose path RegisterAbyssTemplates does not
    // register. That template has to be available by the time this builder runs.
    view->m_pfRankitem = Template(csArena3on3view::kRankTemplatePath);
    view->m_tfRankparent = b.Node("Ranks").obj();
    // The player's own row is a copy made at once and placed on the view itself, not under
    // "Ranks", so it is not one of the list's rows.
    view->m_objMyRank = eng::Instantiate(Template(csArena3on3view::kRankTemplatePath), b);
    view->m_pfAbysstieritem = Template(csAbysstieritem::kTemplatePath);
    csTreeBuilder scroll = b.Node("Tierscroll");
    scroll.Add<eng::ScrollRect>();
    // Tier items belong two levels below the scroll rect, under Viewport and then Tiers. The field
    // points at the inner node, so items added to it do not become children of the viewport.
    view->m_tfTierparent = scroll.Node("Viewport").Node("Tiers").obj();
    b.Exit("Exit", &csUIView::OnClickedExit);
    return b;
}

// The view is off while it is wired and is also returned that way, so the code that opens it must
// activate it.
GameObject* BuildAbyssView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "AbyssView");
    b->SetActive(false);
    auto* view = b.Target<csAbyssView>();
    view->m_strAbysstickettime = b.Label("Tickettime");
    view->m_strAbyssticketcount = b.Label("Ticketcount");
    view->m_imgElement = b.Image("Element");
    view->m_strElement = b.Label("Elementname");
    Gauges(b, "Attack", view->m_imgAttackGauges);
    Gauges(b, "Hp", view->m_imgHpGauges);
    Gauges(b, "Def", view->m_imgDefGauges);
    Gauges(b, "Longdef", view->m_imgLongdefGauges);
    Gauges(b, "Shortdef", view->m_imgShortdefGauges);
    view->m_strMaxwave = b.Label("Maxwave");
    view->m_strRemaintime = b.Label("Remaintime");
    view->m_strMyhighscore = b.Label("Highscore");
    view->m_strMylastscore = b.Label("Lastscore");
    view->m_str1stscore = b.Label("1stscore");
    view->m_str1stName = b.Label("1stName");
    // These five sliders are plain nodes and do not go through Bar, so they have no "Name" label
    // below them.
    view->m_sldMyhighscore = b.Node("Highbar").Add<eng::Slider>();
    view->m_sldMyhighscoreback = b.Node("Highbarback").Add<eng::Slider>();
    view->m_imgMytiermark1 = b.Image("Tiermark1");
    view->m_sldMylastscore = b.Node("Lastbar").Add<eng::Slider>();
    view->m_sld1stscore = b.Node("1stbar").Add<eng::Slider>();
    view->m_tfBossiconparent = b.Node("Bosses").obj();
    // Only the template is kept here. "Bosses" starts empty, and the icons are to be created under
    // it from this template.
    view->m_pfBossicon = Template(csAbyssView::kBossiconPath);
    view->m_objFinishpan = Hidden(b.Node("Finishpan"));
    for (size_t i = 0; i < view->m_Miniteamsetting.size(); ++i)
        view->m_Miniteamsetting[i] = csMiniteamsetting::Build(b)->GetComponent<csMiniteamsetting>();
    // The three-on-three team editor stands here as a plain view until it is built.
    csTreeBuilder editor = b.Node("Arena3on3Teamsetting");
    editor.Add<csUIView>();
    view->m_Arena3on3Teamsetting = Hidden(editor);
    // The tier mark and the high score exist twice, in separate widgets: Tiermark1 with Highscore,
    // and Tiermark2 with Highscore2. Setting one pair leaves the other unchanged, so a new score
    // has to go to both.
    view->m_imgMytiermark2 = b.Image("Tiermark2");
    view->m_strMyhighscore2 = b.Label("Highscore2");
    view->m_strPercentile = b.Label("Percentile");
    view->m_strNexttier = b.Label("Nexttier");
    view->m_strPrevtier = b.Label("Prevtier");
    Rewardicons(b, view->m_imgRewardicons);
    Rewardskins(b, view->m_imgRewardskins);
    b.Button("Start", &csAbyssView::OnClickedStartgame);
    b.Button("Teamsetting", &csAbyssView::OnClickedTeamsetting);
    b.Button("Rewardinfo", &csAbyssView::OnClickedRewardinfo);
    b.Button("Showrank", &csAbyssView::OnClickedShowrank);
    b.Exit("Exit", &csAbyssView::OnClickedExit);
    // The four popups come last and so are the last children of the view. Each returns its object
    // switched off, and the view keeps the component found on it.
    view->m_AbyssteamalimView = BuildTeamalim(b)->GetComponent<csAbyssteamalimView>();
    view->m_AbysstieralimView = BuildTieralim(b)->GetComponent<csAbysstieralimView>();
    view->m_AbyssrankView = BuildRankview(b)->GetComponent<csAbyssrankView>();
    view->m_AbyssrewardalimView = BuildRewardalim(b)->GetComponent<csAbyssrewardalimView>();
    return b;
}

// A row has no component, so whoever fills it must walk Back, Scroll, Cells. Renaming or
// regrouping these nodes breaks that walk.
GameObject* BuildResultrow(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Abyssresultitems");
    b.Node("Back").Node("Scroll").Node("Cells");
    return b;
}

// Also without a component: the picture is the first child and the count follows it, and the
// filling code has to find them in the tree.
GameObject* BuildResultcell(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Abyssgameitem");
    b.Image("Item");
    b.Count(false);
    return b;
}

// Shared by both battle-end screens. The label goes into no field and can be reached only along
// this path, so keep the names exactly as they are spelled.
void Title(const csTreeBuilder& b) { b.Node("Front").Node("Title").Node("Titlelayount").Label("Titlekor"); }

// The root is never switched off here, so this screen is active from the start, unlike the abyss
// view.
GameObject* BuildAbyssClear(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "csAbyssClear");
    auto* view = b.Target<csAbyssClear>();
    Title(b);
    view->m_strMyscore = b.Label("Myscore");
    view->m_strTime = b.Label("Time");
    view->m_objHighscore = Hidden(b.Node("Highscore"));
    view->m_sldBosshp = b.Node("Bosshp").Add<eng::Slider>();
    view->m_strCurscore = b.Label("Curscore");
    view->m_strCurwave = b.Label("Curwave");
    view->m_imgBossicon = b.Image("Bossicon");
    // An icon and three bars share one member node, so index i means the same ship in all four
    // arrays. The 3 is fixed here, and those arrays need at least three slots.
    for (size_t i = 0; i < 3; ++i) {
        csTreeBuilder member = b.Node(Numbered("Member", i));
        view->m_MySpaceshipicons[i] = csSpaceshipicon::Build(member)->GetComponent<csSpaceshipicon>();
        view->m_sldMyHitdatas[i] = Bar(member, "Hit");
        view->m_sldMyDamagedatas[i] = Bar(member, "Damage");
        view->m_sldMyHealdatas[i] = Bar(member, "Heal");
    }
    view->m_pfBattleresultitems = Template(csAbyssClear::kRowTemplatePath);
    view->m_tfItemsparent = b.Node("Items").obj();
    view->m_pfGameitem = Template(csAbyssClear::kCellTemplatePath);
    b.Exit("Exit", &csAbyssClear::OnClickedExit);
    // Comes after the last field is set, since it may read them.
    view->eng_Create();
    return b;
}

// One tree serves both arenas: it holds the widgets of both, and the parts special to one arena
// sit under that arena's background node.
GameObject* BuildPvpsoloresult(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "csPvpsoloresult");
    auto* view = b.Target<csPvpsoloresult>();
    Title(b);
    // The outcome first, in words beside the victory mark that only art would show; what both
    // arenas show before what one shows, so that a long team comparison pushes none of it away.
    view->m_imgVictory = b.Image("Victory");
    // Kept in no field, so the text has to be found by the name "Outcome".
    b.Label("Outcome");
    view->m_strMyscore = b.Label("Myscore");
    view->m_strMyscore->SetFontSize(40);  // above its unit's size 30
    view->m_strSoloLevel = b.Label("SoloLevel");
    view->m_str3on3Level = b.Label("3on3Level");
    view->m_imgMymark = b.Image("Mymark");
    view->m_imgMy3on3mark = b.Image("My3on3mark");
    for (size_t i = 0; i < view->m_objMark.size(); ++i)
        view->m_objMark[i] = b.Node(Numbered("Mark", i)).obj();
    // Name and score of a league share one node, and the loop runs to the length of the names
    // array, so the scores array must not be shorter.
    for (size_t i = 0; i < view->m_strLeaguenames.size(); ++i) {
        csTreeBuilder grade = b.Node(Numbered("League", i));
        view->m_strLeaguenames[i] = grade.Label("Name");
        view->m_strLeaguescores[i] = grade.Label("Score");
    }
    view->m_imgStreak = b.Image("Streak");
    // Index i ties together a point text, a coin icon and a coin text, so the two rewards are told
    // apart by index alone.
    for (size_t i = 0; i < 2; ++i) {
        view->m_strRewardpoint[i] = b.Label(Numbered("Rewardpoint", i));
        view->m_strRewardpoint[i]->SetFontSize(36);
        view->m_imgRewardpoint[i] = b.Image(Numbered("Coinicon", i));
        view->m_strRewardcoin[i] = b.Label(Numbered("Rewardcoin", i));
    }
    view->m_strDegrademessage = b.Node("Degrade").Label("Message");
    csTreeBuilder won = b.Node("Rewarditems");
    won.As(eng::LookRole::Panel);
    won.Label("Heading")->SetText("Items won");
    // Only the inner "Cells" node is stored, while the panel around it is switched off below.
    // Items put into it stay unseen until its parent is activated.
    view->m_tfRewarditems = won.Node("Cells").obj();
    won->SetActive(false);
    // What only one arena shows lies on its background: the other's is hidden with it.
    csTreeBuilder solo = b.Node("Soloback");
    csTreeBuilder team = b.Node("3on3back");
    view->m_objSoloback = solo.obj();
    view->m_obj3on3back = team.obj();
    // These lie on the solo background, so hiding that node hides them as well, with no need to
    // switch them one by one.
    for (size_t i = 0; i < view->m_strBattledatas.size(); ++i)
        view->m_strBattledatas[i] = solo.Label(Numbered("Battledata", i));
    // Each side under its captain's name, so that a person tells whose ships are whose.
    csTreeBuilder myTeam = team.Node("Myteam"), enemyTeam = team.Node("Enemyteam");
    myTeam.As(eng::LookRole::Panel);
    enemyTeam.As(eng::LookRole::Panel);
    view->m_strMyname = myTeam.Label("Myname");
    view->m_strEnemyname = enemyTeam.Label("Enemyname");
    // Both sides are built in one pass, ship i of each with its own icon and three bars. The bars
    // may share the names Hit, Damage and Heal because each set has its own parent.
    for (size_t i = 0; i < 3; ++i) {
        csTreeBuilder mine = myTeam.Node(Numbered("Mine", i));
        view->m_MySpaceshipicons[i] = csSpaceshipicon::Build(mine)->GetComponent<csSpaceshipicon>();
        view->m_sldMyHitdatas[i] = Bar(mine, "Hit");
        view->m_sldMyDamagedatas[i] = Bar(mine, "Damage");
        view->m_sldMyHealdatas[i] = Bar(mine, "Heal");
        csTreeBuilder theirs = enemyTeam.Node(Numbered("Enemy", i));
        view->m_EnemySpaceshipicons[i] = csSpaceshipicon::Build(theirs)->GetComponent<csSpaceshipicon>();
        view->m_sldEnemyHitdatas[i] = Bar(theirs, "Hit");
        view->m_sldEnemyDamagedatas[i] = Bar(theirs, "Damage");
        view->m_sldEnemyHealdatas[i] = Bar(theirs, "Heal");
    }
    b.Exit("Exit", &csPvpsoloresult::OnClickedExit);
    // Runs once both sides' icons and bars are stored, and before the battle can send its values.
    view->eng_Create();
    return b;  // active: the battle sends it its values at once
}

}  // namespace

// Hands over the builder functions, not finished trees. The four popup views have no entry because
// BuildAbyssView makes them. The path constants belong to the screens' own classes, so a path is
// changed there and not here.
void RegisterAbyssTemplates() {
    csUITemplates::Register(csAbyssView::kBossiconPath, BuildBossicon);
    csUITemplates::Register(csAbysstieritem::kTemplatePath, BuildTieritem);
    csUITemplates::Register(csAbyssminialim::kTemplatePath, BuildMinialim);
    csUITemplates::Register(csAbyssView::kTemplatePath, BuildAbyssView);
    csUITemplates::Register(csAbyssClear::kRowTemplatePath, BuildResultrow);
    csUITemplates::Register(csAbyssClear::kCellTemplatePath, BuildResultcell);
    csUITemplates::Register(csAbyssClear::kTemplatePath, BuildAbyssClear);
    csUITemplates::Register(csPvpsoloresult::kTemplatePath, BuildPvpsoloresult);
}
