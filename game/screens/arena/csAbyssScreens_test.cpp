// The abyss screens on scripted replies and a frozen UTC clock: the abyss lobby's standing, bars,
// marks, tier-change and reward views across visits; the start and its refusals; the rankings
// and the tier list; the tier rows, rewards and widget; the abyss clear and arena result screens
// as the battle fills them, and their way out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsRanking.h"
#include "game/screens/arena/csAbyssClear.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csAbyssrankView.h"
#include "game/screens/arena/csAbyssteamalimView.h"
#include "game/screens/arena/csAbysstiers.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csPvpsoloresult.h"
#include "game/screens/arena/csRankitem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"
#include "testkit/ScreenTest.h"
#include "testkit/StubNavigator.h"
#include "testkit/ZgsPvpBytes.h"

namespace {

using Op = ZGSProtocol;

using uitest::Row;

eng::ObjectTemplate* Template(const char* path) { return eng::Resources::Load<eng::ObjectTemplate>(path); }

std::string TextOf(eng::GameObject* obj) {
    auto* t = obj != nullptr ? obj->GetComponent<eng::Text>() : nullptr;
    return t != nullptr ? t->text() : std::string("<none>");
}

// The figure written beside a bar sits in its "Name" child. It can differ from the slider's value,
// since fractions are cut there: 10.5 reads "10".
std::string BarName(const eng::Ref<eng::Slider>& s) { return TextOf(s->gameObject()->FindChild("Name")); }

// Shared ground for the tests below: a small set of tables, a player in tier 2 with one ticket,
// and the clock at noon UTC on 1 January 2025, nine and a half days before the season's last day
// begins to run out at its end. Tests change single table rows, state fields or replies and open
// the screens through the helpers.
class AbyssFixture : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterArenaTemplates();
        auto services = std::make_shared<jsServiceArray>();
        jsAbysseventinfo info;
        // A full stock is three tickets; the countdown and ticket label tests build on it. The
        // gauge values around it go past both ends of the range 0 to 5 on purpose: 9 must colour
        // five marks and -1 none.
        info.DAILYTICKETCOUNT = 3;
        info.ATTACKGAUGE = 2;
        info.HPGAUGE = 9;  // beyond the five gauges
        info.DEFGAUGE = -1;
        info.LONGDEFGAUGE = 5;
        info.SHORTDEFGAUGE = 0;
        services->ABYSSEVENT = info;
        Store().m_Services = services;
        // Three bosses of 100, 200 and 300 hit points split a score bar into thirds, whatever
        // their size. Row 1 also gives the element, and row 3 names an icon outside the abyss
        // folder, which must not load.
        Store().m_hashAybssmissionCsvs = {
            {1, Row({{"ELEMENT", "2"}, {"ICON", "boss1"}, {"BOSSHP", "100"}})},
            {2, Row({{"ICON", "boss2"}, {"BOSSHP", "200"}})},
            {3, Row({{"ICON", "../boss3"}, {"BOSSHP", "300"}})},
        };
        // Three tiers end at 1, 10 and 100 percent. Tier 1 has both reward skins, tier 2 only the
        // first and tier 3 neither. Tier 2 leaves its fourth item empty, so the tests can tell a
        // filled reward column from an untouched one.
        Store().m_hashAybssrankCsvs = {
            {1, Row({{"RANKING", "1"},
                     {"PERCENTILE", "1"},
                     {"DATA1", "501"},
                     {"DATA11", "x5"},
                     {"DATA2", "502"},
                     {"DATA22", "x6"},
                     {"DATA3", "501"},
                     {"DATA4", "502"},
                     {"DATA5", "skinA"},
                     {"DATA55", "frameA"},
                     {"DATA555", "charA"},
                     {"DATA5555", "1"},
                     {"DATA55555", "31"},
                     {"DATA6", "skinB"},
                     {"DATA66", "frameB"},
                     {"DATA666", "charB"},
                     {"DATA6666", "1"},
                     {"DATA66666", "32"}})},
            {2, Row({{"RANKING", "2"},
                     {"PERCENTILE", "10"},
                     {"DATA1", "501"},
                     {"DATA11", "x2"},
                     {"DATA2", "502"},
                     {"DATA3", "501"},
                     {"DATA4", ""},
                     {"DATA5", "skinA"},
                     {"DATA5555", "1"},
                     {"DATA6666", "0"}})},
            {3, Row({{"RANKING", "3"},
                     {"PERCENTILE", "100"},
                     {"DATA1", "501"},
                     {"DATA2", "502"},
                     {"DATA3", "501"},
                     {"DATA4", "502"}})},
        };
        // The reward columns name items 501 and 502, and their icons come from these rows; a row's
        // ICON must match one of the sprites registered below for the icon to show.
        for (int32_t item : {501, 502}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = item;
            row->ICON = "GameItem/icon" + std::to_string(item);
            Store().m_hashIteminfo[item] = row;
        }
        // Each sprite is named after its own path, so a test reads back which image was chosen. A
        // path left out of this list, such as boss2 or the third boss, gives no sprite.
        for (const char* path :
             {"Images/UI/GameItem/icon501", "Images/UI/GameItem/icon502", "Images/UI/GameItem/skinA",
              "Images/UI/Lobby/Abyss/frameA", "Images/UI/Lobby/Abyss/abysstier-icon-01",
              "Images/UI/Lobby/Abyss/abysstier-icon-02", "Images/UI/Lobby/Abyss/abysstier-icon-03",
              "Images/UI/Lobby/Abyss/boss1", "Images/UI/Mission/icon-elemental-02"})
            eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
        // Short texts that differ from each other, so that an expectation also tells which entry
        // was used: the lobby says "SEASON OVER" where the widget and the team view say "CLOSED".
        Store().m_Popupcodes.AddText("csAbyssminialim1-1", "{0}d {1:D2}:{2:D2}:{3:D2}");
        Store().m_Popupcodes.AddText("csAbysstieralimView1-1", "SEASON OVER");
        Store().m_Popupcodes.AddText("csEventquestlist1-2", "CLOSED");
        Store().m_Popupcodes.AddText("csAbyssteamalimView1-1", "refused");
        Store().m_Popupcodes.AddText("csAbysstieritem1-1", "{0}%-{1}%");
        Store().m_hashPopupmessages["csArena3on3View-1"] = "no battleship";
        Store().m_hashPopupmessages["csArena3on3View-2"] = "no operator";
        // The user index and the season's last day both go into the preference keys, as in
        // "4321ABYSSTIERINDEX20250110". The nickname holds markup so that a label which forgets to
        // escape it fails its test.
        um->m_iUserindex = 4321;
        um->m_strNickname = "<i>me</i>";
        um->m_Abyssdata.ENDDATE = 20250110;
        um->m_Abyssdata.TIERINDEX = 2;
        // One of three tickets is held, so a refill countdown runs: at noon it has twelve hours
        // left.
        SetTickets(1);
        At(20250101120000);
        // Unscripted standing requests are refused (nothing shown).
        testkit::FakeServer::Batch refusal;
        // Code 1 raises no popup and changes no state, so a test can open the abyss screen merely
        // to reach one of its inner views. A reply given with Script takes the place of this one
        // for its request.
        refusal.frames = {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{1})};
        server.ScriptAlways(proto::Op(Op::ZGS_GET_ABYSSDATA), refusal);
    }
    // Preferences and the clock outlive a single test. A tier stored by one test would otherwise
    // change what the next takes for a first visit, and a set clock would move its countdowns.
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // The digits are year, month, day, hour, minute and second, as in 20250101120000. They must
    // form a real date, because the parsed result is dereferenced without a check.
    static void At(int64_t digits) { eng::Clock::SetForTests(*eng::DateTime::FromDigits(digits)); }
    // Replaces the whole entry, so the count is exactly n whatever an earlier reply stored.
    void SetTickets(int32_t n) { um->m_hashMyitems[abyss::kTicketitem] = ZGS_MYITEM{abyss::kTicketitem, n}; }

    // Returns with the standing request sent but not yet answered. What the screen draws from the
    // tables and the state can be checked here, before Settle lets the reply in.
    csAbyssView* Open() {
        eng::GameObject* obj = csUIView::OpenOnCanvas(Template(csAbyssView::kTemplatePath));
        obj->SetActive(true);
        return obj->GetComponent<csAbyssView>();
    }
    // The abyss screen with its standing request answered (refused unless scripted).
    csAbyssView* OpenSettled() {
        // Settle waits for a total number of requests, so the ones already sent are counted before
        // opening. A test can then open the screen repeatedly and still wait for the newest
        // request.
        const size_t before = Sent(Op::ZGS_GET_ABYSSDATA).size();
        csAbyssView* view = Open();
        EXPECT_TRUE(Settle(Op::ZGS_GET_ABYSSDATA, before + 1));
        return view;
    }
    // The abyss screen shown with one standing reply.
    csAbyssView* OpenWith(const ZGS_GET_ABYSSDATA_SUCC_U& a) {
        // The reply is scripted before the screen opens, since opening is what sends the request.
        Script(Op::ZGS_GET_ABYSSDATA, {testkit::Reply(Op::ZGS_GET_ABYSSDATA_SUCC_U, a)});
        const size_t before = Sent(Op::ZGS_GET_ABYSSDATA).size();
        csAbyssView* view = Open();
        EXPECT_TRUE(Settle(Op::ZGS_GET_ABYSSDATA, before + 1));
        return view;
    }
    // A full standing whose numbers are easy to follow on the bars: with bosses of 100, 200 and
    // 300, a best of 100 is one third, a last score of 50 one sixth and the leader's 450 five
    // sixths. The two tickets differ from the one held, which shows that the reply reached the
    // state.
    static ZGS_GET_ABYSSDATA_SUCC_U Standing(int32_t tier, int32_t rank) {
        ZGS_GET_ABYSSDATA_SUCC_U a;
        a.HIGHSCORE = 100;
        a.LASTSCORE = 50;
        a.TIERINDEX = tier;
        a.TIERRANK = rank;
        a.TIERPERCENTILE = 3.26;
        a.NEXTTIERRANK = 10;
        a.PREVTIERRANK = 90;
        a.FIRSTPLACE[0] = RankingRowBlock{1, 77, u"<b>top</b>", 450};
        a.ENDDATE = 20250110;
        a.MAXWAVE = 2;
        a.TICKET[0] = ZGS_MYITEM{abyss::kTicketitem, 2};
        return a;
    }
    // The least that passes the start's own checks: a ship and an operator in the first place.
    static void FullTeam(csTeamloadout& team) {
        team.m_iSpaceshipid = 7;
        team.m_iOperatorids[0] = 8;
    }

    testkit::StubNavigator& nav = navigator;
};

// ---- the shared helpers ----

class csAbyssUtilTest : public AbyssFixture {};

// Each of N bosses owns 1/N of the bar regardless of its hit points. A score uses up the bosses in
// order, and what is left over fills its share of the next one.
TEST_F(csAbyssUtilTest, ScoreBarFillsOneNthPerCoveredBossAndTheNextFraction) {
    const std::vector<int64_t> hps = {100, 200, 300};
    struct Case {
        int64_t score;
        float bar;
    };
    // For 150, the first boss takes 100 and fills a third; the other 50 are a quarter of the
    // second boss's 200, which adds a twelfth. The total of 600 fills the bar and 5000 goes no
    // further.
    for (const Case c : {Case{0, 0.f}, Case{100, 1.f / 3}, Case{150, 1.f / 3 + 1.f / 3 * 0.25f},
                         Case{99, 1.f / 3 * 0.99f}, Case{600, 1.f}, Case{5000, 1.f}})
        EXPECT_NEAR(abyss::ScoreBar(c.score, hps), c.bar, 1e-6) << c.score;
    // Without bosses there is nothing to divide the bar into, and it stays at 0.
    EXPECT_EQ(abyss::ScoreBar(50, {}), 0.f);
    // A boss row without hit points (broken data) never divides by 0.
    const std::vector<int64_t> broken = {0, 100};
    // The boss with 0 hit points counts as covered and gives its half at once. The score of 50 is
    // then half of the next boss's 100, so the bar stands at 0.75.
    EXPECT_NEAR(abyss::ScoreBar(50, broken), 0.5f + 0.25f, 1e-6);
}

// Two countdowns with different ends: tickets refill at the next UTC midnight, while a season runs
// to the end of its last day, that day included.
TEST_F(csAbyssUtilTest, CountdownsOnTheUtcClock) {
    struct Case {
        int64_t now;
        int32_t held;
        int64_t ticket;
    };
    // At exactly midnight a whole day of 86400 seconds remains, not 0. With three tickets or more
    // nothing is being refilled and the result is 0, whatever the hour.
    for (const Case c : {Case{20250101235959, 1, 1}, Case{20250101000000, 0, 86400},
                         Case{20250101120000, 3, 0}, Case{20250101120000, 7, 0}}) {
        At(c.now);
        EXPECT_EQ(abyss::TicketSeconds(c.held), c.ticket) << c.now;
    }
    struct Season {
        int32_t lastday;
        int64_t seconds;
    };
    // From noon, the same day as last day leaves 12 hours, or 43200 seconds, and the next day adds
    // 86400. A past day, 0, a negative number and a date with month 13 all count as no time left.
    At(20250101120000);
    for (const Season s : {Season{20250101, 43200}, Season{20250102, 129600}, Season{20241231, 0},
                           Season{0, 0}, Season{-20250101, 0}, Season{20251399, 0}})
        EXPECT_EQ(arena::SeasonSeconds(s.lastday), s.seconds) << s.lastday;
    // Half a second into the last day: whole seconds are cut, not rounded up.
    eng::Clock::SetForTests(eng::DateTime::FromDigits(20250101000000)->AddMilliseconds(500));
    // The day has 86399.5 seconds left here.
    EXPECT_EQ(arena::SeasonSeconds(20250101), 86399);
    // User index, name, then the season's last day: two players on one device, or two seasons,
    // never share a stored value.
    EXPECT_EQ(abyss::PrefKey("ABYSSTIERINDEX"), "4321ABYSSTIERINDEX20250110");
}

// A reward skin is looked up by its prefab name among the operator's skin resources, and only
// resources whose item has kind 10 in DATA2 take part.
TEST_F(csAbyssUtilTest, RewardSkinCountsOnlyKindTenResources) {
    for (const auto& [item, kind] :
         {std::pair{901, 10}, std::pair{902, 3}, std::pair{903, 10}, std::pair{904, 10}}) {
        auto row = std::make_shared<jsIteminfo>();
        row->DATA2 = kind;
        Store().m_hashIteminfo[item] = row;
    }
    // The kind 3 entry sits between two of kind 10. It must give 0 itself and must not shift the
    // numbers of those behind it.
    auto skins = std::make_shared<std::vector<jsSkinResources>>();
    for (const auto& [item, name] : {std::pair{901, "first"}, std::pair{902, "other"},
                                     std::pair{903, "second"}, std::pair{904, "third"}}) {
        jsSkinResources r;
        r.SKININDEX = item;
        r.PREFAB = name;
        skins->push_back(r);
    }
    Store().m_hashOperatorSkindatas[31] = skins;
    struct Case {
        const char* name;
        int32_t skin;
    };
    // The three kind 10 skins give 6, 15 and 16, so the result is not simply the place in the
    // list. The wrong kind and an unknown name both give 0.
    for (const Case c :
         {Case{"first", 6}, Case{"second", 15}, Case{"third", 16}, Case{"other", 0}, Case{"none", 0}})
        EXPECT_EQ(abyss::RewardSkin(31, c.name), c.skin) << c.name;
    EXPECT_EQ(abyss::RewardSkin(99, "first"), 0);  // an operator without skins
}

// ---- the abyss screen ----

class csAbyssViewTest : public AbyssFixture {};

// The standing is refused, yet the element, gauges and boss icons appear: they come from the
// tables and need no reply.
TEST_F(csAbyssViewTest, FirstRunShowsTheBossRowAndClampedGauges) {
    Script(Op::ZGS_GET_ABYSSDATA,
           {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{1})});
    csAbyssView* view = Open();
    ASSERT_TRUE(Settle(Op::ZGS_GET_ABYSSDATA));
    // The name and the icon are both chosen by the ELEMENT of the first boss row, here 2.
    EXPECT_EQ(view->m_strElement->text(), "HIVE");
    ASSERT_NE(view->m_imgElement->sprite(), nullptr);
    EXPECT_EQ(view->m_imgElement->sprite()->name, "Images/UI/Mission/icon-elemental-02");
    // A filled mark is told from an empty one by its green part: the fill colour's 5F is 95 of
    // 255, about 0.37, and lies below the limit of 0.5.
    const auto coloured = [](const std::array<eng::Ref<eng::Image>, 5>& g) {
        int n = 0;
        for (const auto& img : g) n += img->color().g < 0.5f ? 1 : 0;  // #EB5F8E
        return n;
    };
    // The table asked for 2, 9, -1 and 5. Values outside the five marks are clamped, so 9 fills
    // five and -1 fills none.
    EXPECT_EQ(coloured(view->m_imgAttackGauges), 2);
    EXPECT_EQ(coloured(view->m_imgHpGauges), 5);
    EXPECT_EQ(coloured(view->m_imgDefGauges), 0);
    EXPECT_EQ(coloured(view->m_imgLongdefGauges), 5);
    ASSERT_EQ(view->m_tfBossiconparent->childCount(), 3);
    // The boss image is the first child of each cell, not the cell itself.
    const auto boss = [&](int i) {
        return view->m_tfBossiconparent->GetChild(i)->GetChild(0)->GetComponent<eng::Image>();
    };
    EXPECT_EQ(boss(0)->sprite()->name, "Images/UI/Lobby/Abyss/boss1");
    EXPECT_EQ(boss(2)->sprite(), nullptr);  // "../boss3" stays under its folder: nothing loaded
}

// Covers a number past the end, a negative one and a text that is no number. The label must be
// empty and the image unset in each case; an unchecked index would read outside the list of
// elements.
TEST_F(csAbyssViewTest, AnElementOutsideTheListShowsNothing) {
    for (const char* element : {"6", "-1", "x"}) {
        // The row is replaced before the screen opens, because the element is drawn on opening.
        Store().m_hashAybssmissionCsvs[1] = Row({{"ELEMENT", element}, {"ICON", "boss1"}, {"BOSSHP", "100"}});
        csAbyssView* view = OpenSettled();
        EXPECT_EQ(view->m_strElement->text(), "") << element;
        EXPECT_EQ(view->m_imgElement->sprite(), nullptr) << element;
        // Destroyed objects go away with the next step, so one is run before another screen is
        // opened.
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// Both countdowns are read before the reply arrives, so the texts come from the state as the
// screen opens. Code 2 then refuses the request without touching them.
TEST_F(csAbyssViewTest, TicketAndSeasonCountdowns) {
    struct Case {
        int64_t now;
        int32_t held;
        int32_t lastday;
        const char* first;   // the refill text when shown
        bool counts;         // it moves on later
        const char* season;  // the season text at the first tick
    };
    // Requests add up over the loop, and Settle is given the running total.
    size_t sent = 0;
    // At 23:59:59 the last second is shown and kept once the countdown reached 0.
    for (const Case c : {Case{20250101235959, 1, 20250110, "00:00:01", false, "9d 00:00:01"},
                         Case{20250101120000, 3, 20241231, "00:00:00", false, "SEASON OVER"},
                         Case{20250101120000, 0, 0, "12:00:00", true, "SEASON OVER"}}) {
        // The first case has one second to midnight and nine more days of season, hence "9d
        // 00:00:01". The second holds a full stock and a past season. The third has no tickets at
        // noon and no season at all.
        At(c.now);
        SetTickets(c.held);
        um->m_Abyssdata.ENDDATE = c.lastday;
        Script(Op::ZGS_GET_ABYSSDATA,
               {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{2})});
        csAbyssView* view = Open();
        EXPECT_EQ(view->m_strAbysstickettime->text(), c.first) << c.now;
        EXPECT_EQ(view->m_strAbyssticketcount->text(),
                  std::to_string(c.held) + "<color=#888888> / 3</color>");
        EXPECT_EQ(view->m_strRemaintime->text(), c.season) << c.now;
        ASSERT_TRUE(Settle(Op::ZGS_GET_ABYSSDATA, ++sent));
        // Only the third case has time left to lose. The first reaches 0 within these five seconds
        // and keeps its last text, and a full stock never starts to count.
        stepper.Step(300);  // five seconds
        EXPECT_EQ(view->m_strAbysstickettime->text() != c.first, c.counts) << c.now;
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// One answered request must reach five places: the tier panel, the three score bars, the boss
// marks, the ticket count and the reward columns.
TEST_F(csAbyssViewTest, StandingFillsTheTierPanelBarsAndMarks) {
    struct Case {
        int32_t reached;
        int marked;
    };
    // The bosses before the one reached are marked as beaten, so reaching 2 marks one. Reaching 4
    // of 3 means that all three are beaten; the label still shows the 4 as sent.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
        ZGS_GET_ABYSSDATA_SUCC_U a = Standing(2, 12);
        a.MAXWAVE = c.reached;
        // A new screen is opened for each reply, so marks set by the case before cannot be counted
        // again.
        csAbyssView* view = OpenWith(a);
        int marked = 0;
        for (int i = 0; i < view->m_tfBossiconparent->childCount(); ++i)
            marked += view->m_tfBossiconparent->GetChild(i)->GetChild(0)->GetChild(0)->activeSelf() ? 1 : 0;
        EXPECT_EQ(marked, c.marked) << c.reached;
        EXPECT_EQ(view->m_strMaxwave->text(),
                  "<color=#E5397E><size=70>" + std::to_string(c.reached) + "</size></color>/3");
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
    csAbyssView* view = OpenWith(Standing(2, 12));
    // The percentile 3.26 is rounded to one decimal and reads 3.3, beside the rank of 12.
    EXPECT_EQ(view->m_strMyhighscore2->text(), "100<size=15>pt</size>");
    EXPECT_EQ(view->m_strPercentile->text(), "12<size=13>th</size> (3.3<size=13>%</size>)");
    EXPECT_EQ(view->m_strNexttier->text(), "10<size=13>th</size>");
    EXPECT_EQ(view->m_strPrevtier->text(), "90<size=13>th</size>");
    // A best score of exactly the first boss fills a third and nothing of the next.
    EXPECT_NEAR(view->m_sldMyhighscore->value(), 1.f / 3, 1e-6);
    EXPECT_NEAR(view->m_sldMyhighscoreback->value(), 1.f / 3, 1e-6);
    // The last score of 50 covers half of the first boss, and so half of its third.
    EXPECT_NEAR(view->m_sldMylastscore->value(), 1.f / 6, 1e-6);
    // The leader's 450 uses up 100 and 200 and leaves 150 of the third boss's 300.
    EXPECT_NEAR(view->m_sld1stscore->value(), 2.f / 3 + 1.f / 3 * 150 / 300, 1e-6);
    // The last score has its own bar because it differs from the best; when the two are equal, the
    // bar is hidden.
    EXPECT_TRUE(view->m_sldMylastscore->gameObject()->activeSelf());
    EXPECT_TRUE(view->m_sld1stscore->gameObject()->activeSelf());
    // The leader's name comes from another player and is escaped, so its markup shows as plain
    // characters.
    EXPECT_EQ(view->m_str1stName->text(), "1ST " + eng::EscapeRichText("<b>top</b>"));
    EXPECT_EQ(view->m_str1stscore->text(), "450<size=12>pt</size>");
    // The two tickets of the reply replace the one held, in the state and on the label alike.
    EXPECT_EQ(um->m_hashMyitems[abyss::kTicketitem].m_iCount, 2);
    EXPECT_EQ(view->m_strAbyssticketcount->text(), "2<color=#888888> / 3</color>");
    EXPECT_EQ(view->m_imgMytiermark1->sprite()->name, "Images/UI/Lobby/Abyss/abysstier-icon-02");
    // Tier 2's rewards: three items, the fourth column empty keeps its template state.
    EXPECT_EQ(view->m_imgRewardicons[0]->sprite()->name, "Images/UI/GameItem/icon501");
    EXPECT_EQ(TextOf(view->m_imgRewardicons[0]->gameObject()->FindChild("Count")->GetChild(0)), "x2");
    EXPECT_EQ(view->m_imgRewardicons[3]->sprite(), nullptr);
    // Skins from tier 1; tier 2 earns only the first.
    EXPECT_EQ(view->m_imgRewardskins[0]->sprite()->name, "Images/UI/Lobby/Abyss/frameA");
    // The "disable" child covers a skin that the tier does not earn; for tier 2 that is the second
    // skin.
    EXPECT_FALSE(view->m_imgRewardskins[0]->gameObject()->FindChild("disable")->activeSelf());
    EXPECT_TRUE(view->m_imgRewardskins[1]->gameObject()->FindChild("disable")->activeSelf());
    EXPECT_FALSE(view->m_imgRewardskins[1]->gameObject()->GetChild(0)->GetChild(0)->activeSelf());
    EXPECT_FALSE(view->m_objFinishpan->activeSelf());
}

// The first tier has no better one and the last has none below, so those ranks are blank although
// the reply carries numbers for them.
TEST_F(csAbyssViewTest, EdgeTiersAndNobodyFirst) {
    ZGS_GET_ABYSSDATA_SUCC_U a = Standing(1, 1);
    // An empty first place means that nobody leads, and the leader's bar goes. The last score is
    // set equal to the best one, which hides its bar too.
    a.FIRSTPLACE[0] = RankingRowBlock{};
    a.LASTSCORE = a.HIGHSCORE;
    csAbyssView* view = OpenWith(a);
    EXPECT_EQ(view->m_strNexttier->text(), "");
    EXPECT_FALSE(view->m_sld1stscore->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_sldMylastscore->gameObject()->activeSelf());
    eng::Destroy(view->gameObject());
    stepper.Step(1);
    // Tier 3 is the last row of the rank table.
    view = OpenWith(Standing(3, 80));
    EXPECT_EQ(view->m_strPrevtier->text(), "");
    eng::Destroy(view->gameObject());
    stepper.Step(1);
    // A tier outside the rank table: marks and rewards keep their state.
    view = OpenWith(Standing(9, 80));
    EXPECT_EQ(view->m_imgMytiermark1->sprite(), nullptr);
    EXPECT_EQ(view->m_imgRewardicons[0]->sprite(), nullptr);
    EXPECT_EQ(view->m_strPrevtier->text(), "90<size=13>th</size>");
}

// Three refusals with different codes and one success that cannot be read must all leave the same
// picture: labels kept, no popup, tickets unchanged and no tier stored.
TEST_F(csAbyssViewTest, UnusableRepliesChangeNothing) {
    // Marked as a success but ending after its first number, so it cannot be decoded as a whole.
    PacketEntry refused{proto::Op(Op::ZGS_GET_ABYSSDATA_SUCC_U), pvptest::PvpBytes().I32(1).b};
    const std::vector<std::vector<PacketEntry>> batches = {
        {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{1})},
        {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{2})},
        {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{7})},
        {refused},
    };
    for (size_t i = 0; i < batches.size(); ++i) {
        Script(Op::ZGS_GET_ABYSSDATA, batches[i]);
        csAbyssView* view = Open();
        // Written while the request is still open. A reply that was wrongly applied would
        // overwrite this text.
        view->m_strPercentile->SetText("kept");
        ASSERT_TRUE(Settle(Op::ZGS_GET_ABYSSDATA, i + 1));
        EXPECT_EQ(view->m_strPercentile->text(), "kept") << i;
        EXPECT_TRUE(Popups().empty()) << i;
        EXPECT_EQ(um->m_hashMyitems[abyss::kTicketitem].m_iCount, 1) << i;
        // A stored tier here would make the next good reply look like a later visit.
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(abyss::PrefKey("ABYSSTIERINDEX"))) << i;
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// The visits form one story and their order matters: each compares its reply with the tier and
// rank the visit before it stored in the preferences.
TEST_F(csAbyssViewTest, TierChangeAndRewardInformationAcrossVisits) {
    struct Visit {
        int32_t tier, rank;
        int32_t finished;
        bool tierchange;  // the tier-change view shows
        bool reward;      // the reward information shows
    };
    // Only the third visit shows a tier change: the second stored tier 2 with rank 14, and now
    // tier 1 with rank 3 arrives. A rank of 0 on either side, or a finished season, keeps the view
    // closed.
    const Visit visits[] = {
        {2, 12, 0, false, true},   // first visit of the season: tier 1 assumed, but no rank stored
        {2, 14, 0, false, false},  // same tier
        {1, 3, 0, true, false},    // up a tier
        {2, 0, 0, false, false},   // unranked: never shown, but stored
        {3, 40, 0, false, false},  // the stored rank was 0
        {1, 2, 1, false, false},   // season over
    };
    for (const Visit& v : visits) {
        ZGS_GET_ABYSSDATA_SUCC_U a = Standing(v.tier, v.rank);
        a.ISFINISH = v.finished;
        csAbyssView* view = OpenWith(a);
        EXPECT_EQ(view->m_AbysstieralimView->gameObject()->activeSelf(), v.tierchange)
            << v.tier << "/" << v.rank;
        EXPECT_EQ(view->m_AbyssrewardalimView->gameObject()->activeSelf(), v.reward)
            << v.tier << "/" << v.rank;
        // The new standing is stored even when nothing is shown, including rank 0 and the finished
        // season. Without that, the next visit would compare with an outdated one.
        EXPECT_EQ(eng::PlayerPrefs::GetInt(abyss::PrefKey("ABYSSTIERINDEX")), v.tier);
        EXPECT_EQ(eng::PlayerPrefs::GetInt(abyss::PrefKey("ABYSSTIERRANK")), v.rank);
        EXPECT_EQ(view->m_objFinishpan->activeSelf(), v.finished == 1);
        // Once the season is over, the finish panel takes the place of the score bars.
        if (v.finished == 1) {
            EXPECT_FALSE(view->m_sldMyhighscore->gameObject()->activeSelf());
            EXPECT_FALSE(view->m_sldMyhighscoreback->gameObject()->activeSelf());
            EXPECT_FALSE(view->m_sld1stscore->gameObject()->activeSelf());
        }
        if (v.tierchange) {
            // The left side shows the standing stored by the previous visit, tier 2 and rank 14
            // with its percentile, and the right side shows the tier just received.
            csAbysstieralimView* change = view->m_AbysstieralimView.get();
            EXPECT_EQ(change->m_imgPrevtiermark->sprite()->name, "Images/UI/Lobby/Abyss/abysstier-icon-02");
            EXPECT_EQ(change->m_strPrevPercentile->text(), "14<size=13>th</size> (3.3<size=13>%</size>)");
            EXPECT_EQ(change->m_imgNexttiermark->sprite()->name, "Images/UI/Lobby/Abyss/abysstier-icon-01");
        }
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
    // This flag records that the reward information was shown, which keeps it to one showing a
    // season.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(abyss::PrefKey("ABYSSREWARDVIEW")), 1);
    // Another season starts with its own keys.
    um->m_Abyssdata.ENDDATE = 20250210;
    csAbyssView* view = OpenWith(Standing(2, 12));
    EXPECT_TRUE(view->m_AbyssrewardalimView->gameObject()->activeSelf());
}

// Walks through the buttons on one and the same screen, closing each opened view before the next
// press.
TEST_F(csAbyssViewTest, ButtonsOpenTheirViewsAndExitDestroys) {
    csAbyssView* view = OpenSettled();
    ASSERT_TRUE(Press(view, "Start"));
    EXPECT_TRUE(view->m_AbyssteamalimView->gameObject()->activeSelf());
    view->m_AbyssteamalimView->gameObject()->SetActive(false);
    ASSERT_TRUE(Press(view, "Teamsetting"));
    EXPECT_TRUE(view->m_Arena3on3Teamsetting->activeSelf());
    // The team setting is told to hide the abyss screen behind it while it is open.
    EXPECT_EQ(view->m_Arena3on3Teamsetting->GetComponent<csUIView>()->m_objHideBack.get(),
              view->gameObject());
    // Both are switched by hand here, so the abyss screen is active again for the next press.
    view->m_Arena3on3Teamsetting->SetActive(false);
    view->gameObject()->SetActive(true);
    ASSERT_TRUE(Press(view, "Rewardinfo"));
    EXPECT_TRUE(view->m_AbyssrewardalimView->gameObject()->activeSelf());
    ASSERT_TRUE(Press(view->m_AbyssrewardalimView.get(), "Exit"));
    // Opening the ranking sends a request of its own. It is refused quietly, since only the
    // opening matters here.
    Script(Op::ZGS_GET_ABYSSRANKING,
           {testkit::Reply(Op::ZGS_GET_ABYSSRANKING_FAIL_U, ZGS_GET_ABYSSRANKING_FAIL_U{1})});
    ASSERT_TRUE(Press(view, "Showrank"));
    EXPECT_TRUE(view->m_AbyssrankView->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(Op::ZGS_GET_ABYSSRANKING));
    ASSERT_TRUE(Press(view->m_AbyssrankView.get(), "Exit"));  // back on the abyss screen
    // A Ref becomes empty once its object is destroyed. This tells a real destruction from a mere
    // deactivation, which a raw pointer could not.
    eng::Ref<eng::GameObject> obj(view->gameObject());
    ASSERT_TRUE(Press(obj.get(), "Exit"));
    stepper.Step(1);
    EXPECT_FALSE(obj);
}

// ---- the start ----

class csAbyssteamalimViewTest : public AbyssFixture {
protected:
    // Goes through the abyss screen's own start button handler, so the team view is opened and
    // filled as it is in play.
    csAbyssteamalimView* OpenTeam() {
        csAbyssView* view = OpenSettled();
        view->OnClickedStartgame();
        return view->m_AbyssteamalimView.get();
    }
};

// The checks run in order, ship first and then operator, and each stops the start with its own
// popup before a request is made.
TEST_F(csAbyssteamalimViewTest, TheFirstTeamMustFightBeforeAnythingIsSent) {
    csAbyssteamalimView* team = OpenTeam();
    team->OnClickedGamestart();
    // The ship alone gets past the first check and no further, because the team still has no
    // operator.
    um->m_Pvp3on3team[0].m_iSpaceshipid = 7;
    team->OnClickedGamestart();
    stepper.Step(2);
    // The two popups are compared as a list, which also proves that each press raised exactly one.
    EXPECT_EQ(Popups(), (std::vector<std::string>{csMessagePopup::GetEngmessage("no battleship"),
                                                  csMessagePopup::GetEngmessage("no operator")}));
    EXPECT_TRUE(Sent(Op::ZGS_ABYSS_START).empty());
}

// Six ways for a start to fail. The view has to stay open after each, with the tickets untouched
// and no battle begun.
TEST_F(csAbyssteamalimViewTest, RefusalsShowTheirTextsAndKeepTheTickets) {
    FullTeam(um->m_Pvp3on3team[0]);  // teams 1 and 2 stay empty: only shown
    // With no tickets at hand the request is still sent. The shortage is the server's answer, code
    // 1, and not a check of the view.
    SetTickets(0);
    csAbyssteamalimView* team = OpenTeam();
    struct Case {
        std::vector<PacketEntry> batch;
        const char* text;  // none: no popup
    };
    PacketEntry refused{proto::Op(Op::ZGS_ABYSS_START_SUCC_U), pvptest::PvpBytes().I32(5).b};
    // Codes 1 and 2 have texts of their own, and 9 falls back to the general one. A reply meant
    // for another request and a success cut short show nothing, while a cut refusal of the start
    // itself still counts as refused and shows the general text.
    const std::vector<Case> cases = {
        {{testkit::Reply(Op::ZGS_ABYSS_START_FAIL_U, ZGS_ABYSS_START_FAIL_U{1})},
         "티켓이 부족하여 시작할 수 없습니다."},
        {{testkit::Reply(Op::ZGS_ABYSS_START_FAIL_U, ZGS_ABYSS_START_FAIL_U{2})}, "refused"},
        {{testkit::Reply(Op::ZGS_ABYSS_START_FAIL_U, ZGS_ABYSS_START_FAIL_U{9})}, csRequestTask::kFailText},
        {{testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{1})}, nullptr},
        {{refused}, nullptr},
        {{PacketEntry{proto::Op(Op::ZGS_ABYSS_START_FAIL_U), std::vector<uint8_t>(2, 0)}},
         csRequestTask::kFailText},  // its own refusal that does not read
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The same view is pressed again for each case, so one refusal must leave it ready for the
        // next try.
        Script(Op::ZGS_ABYSS_START, cases[i].batch);
        team->OnClickedGamestart();
        ASSERT_TRUE(Settle(Op::ZGS_ABYSS_START, i + 1));
        EXPECT_EQ(Popups(), cases[i].text
                                ? std::vector<std::string>{csMessagePopup::GetEngmessage(cases[i].text)}
                                : std::vector<std::string>{})
            << i;
        EXPECT_TRUE(team->gameObject()->activeSelf()) << i;
        EXPECT_EQ(um->m_hashMyitems[abyss::kTicketitem].m_iCount, 0) << i;
        // Popups pile up over the loop; without this, the next comparison would also see the old
        // one.
        ClearPopups();
    }
    // The navigator was not called in any of the six cases.
    EXPECT_TRUE(nav.calls.empty());
}

// After a success the view closes, the remaining tickets are stored and the navigator receives the
// run's two numbers from the reply.
TEST_F(csAbyssteamalimViewTest, SuccessSpendsTheTicketAndStartsTheRun) {
    FullTeam(um->m_Pvp3on3team[0]);
    struct Case {
        int32_t ticketitem;
        int32_t left;
        int32_t expected;  // the table's ticket count afterwards
    };
    // The first case returns the ticket item with 0 left, and that count is taken over. The second
    // returns item 77, which the player does not hold: it must not be added, and the ticket count
    // stays at 1.
    for (const Case c : {Case{abyss::kTicketitem, 0, 0}, Case{77, 5, 1}}) {
        SetTickets(1);
        nav.calls.clear();
        csAbyssteamalimView* team = OpenTeam();
        ZGS_ABYSS_START_SUCC_U ok{4455, 3, 0, {ZGS_MYITEM{c.ticketitem, c.left}}};
        Script(Op::ZGS_ABYSS_START, {testkit::Reply(Op::ZGS_ABYSS_START_SUCC_U, ok)});
        const size_t before = Sent(Op::ZGS_ABYSS_START).size();
        team->OnClickedGamestart();
        ASSERT_TRUE(Settle(Op::ZGS_ABYSS_START, before + 1));
        EXPECT_FALSE(team->gameObject()->activeSelf());
        EXPECT_EQ(nav.calls, std::vector<std::string>{"Abyssstart"});
        // The numbers 4455 and 3 from the reply arrive unchanged and in this order.
        EXPECT_EQ(nav.abyss, (std::array<int32_t, 2>{4455, 3}));
        EXPECT_EQ(um->m_hashMyitems[abyss::kTicketitem].m_iCount, c.expected);
        EXPECT_EQ(um->m_hashMyitems.count(77), 0u);  // no entry is added
        // Destroying the parent takes the team view with it, so the next case starts from a new
        // one.
        eng::Destroy(team->gameObject()->parent());
        stepper.Step(1);
    }
}

// An end date of 0 stands for no season. The ticket countdown does not depend on it and still
// shows the last second before midnight.
TEST_F(csAbyssteamalimViewTest, SeasonTextWithoutASeason) {
    um->m_Abyssdata.ENDDATE = 0;
    At(20250101235959);
    csAbyssteamalimView* team = OpenTeam();
    EXPECT_EQ(team->m_strRemaintime->text(), "CLOSED");
    EXPECT_EQ(team->m_strAbysstickettime->text(), "00:00:01");
    EXPECT_EQ(team->m_strAbyssticketcount->text(), "1<color=#888888> / 3</color>");
}

// ---- the ranking ----

class csAbyssrankViewTest : public AbyssFixture {
protected:
    // Opens the ranking with a chosen scroll position and one scripted reply. Activating the view
    // sends nothing by itself; the request comes from OnClickedShowrank, which is why the count is
    // taken just before it.
    csAbyssrankView* OpenRank(std::vector<PacketEntry> batch, float preset = 0.f) {
        csAbyssView* view = OpenSettled();
        view->m_AbyssrankView->gameObject()->SetActive(true);
        // Set before the reply so that a test can see whether the reply moved the list or left it
        // alone.
        Scroll(view->m_AbyssrankView.get())->SetNormalizedPosition({0.f, preset});
        Script(Op::ZGS_GET_ABYSSRANKING, std::move(batch));
        const size_t before = Sent(Op::ZGS_GET_ABYSSRANKING).size();
        view->OnClickedShowrank();
        EXPECT_TRUE(Settle(Op::ZGS_GET_ABYSSRANKING, before + 1));
        return view->m_AbyssrankView.get();
    }
    // Two rows in the current ranking and one in the total ranking, so the number of rows alone
    // tells which tab is shown. The player's ranks differ between the tabs for the same reason.
    static ZGS_GET_ABYSSRANKING_SUCC_U Ranking(int32_t tier, int32_t totalrank) {
        ZGS_GET_ABYSSRANKING_SUCC_U r;
        r.TIERINDEX = tier;
        r.CURRANKING = {RankingRowBlock{1, 5, u"<b>a</b>", 900}, RankingRowBlock{2, 6, u"b", 800}};
        r.COUNT = 2;
        r.MYCURRANK = 7;
        r.TOTALRANKING = {RankingRowBlock{1, 9, u"c", 990}};
        r.TOTALCOUNT = 1;
        r.MYTOTALRANK = totalrank;
        r.HIGHSCORE = 321;
        r.NEXTTIERRANK = 4;
        r.PREVTIERRANK = 20;
        return r;
    }
    // Counts the "here" marks over the whole tier list, which also catches a second mark left on a
    // wrong tier.
    static int HereMarks(const csAbyssrankView* view) {
        int n = 0;
        for (int i = 0; i < view->m_tfTierparent->childCount(); ++i)
            n += view->m_tfTierparent->GetChild(i)->GetComponent<csAbysstieritem>()->m_objHere->activeSelf()
                     ? 1
                     : 0;
        return n;
    }
    // The scroll component sits two levels above the list that holds the tier rows.
    static eng::ScrollRect* Scroll(const csAbyssrankView* view) {
        return view->m_tfTierparent->parent()->parent()->GetComponent<eng::ScrollRect>();
    }
};

// One reply carries both rankings, so changing tabs only redraws the rows from what is already
// held.
TEST_F(csAbyssrankViewTest, ShowsTheCurrentTabAndSwitchesWithoutAsking) {
    csAbyssrankView* view = OpenRank({testkit::Reply(Op::ZGS_GET_ABYSSRANKING_SUCC_U, Ranking(2, 15))});
    ASSERT_EQ(view->m_tfRankparent->childCount(), 2);
    // The second child of a tab button is the sign that it is selected; exactly one of the two may
    // show it.
    EXPECT_TRUE(view->m_btnCurrank->GetChild(1)->activeSelf());
    EXPECT_FALSE(view->m_btnTotalrank->GetChild(1)->activeSelf());
    auto* first = view->m_tfRankparent->GetChild(0)->GetComponent<csRankitem>();
    EXPECT_EQ(first->m_strName->text(), eng::EscapeRichText("<b>a</b>"));
    // The player's own row is kept apart from the list and is not part of its two children.
    auto* mine = view->m_objMyRank->GetComponent<csRankitem>();
    EXPECT_EQ(mine->m_strName->text(), eng::EscapeRichText("<i>me</i>"));
    ASSERT_EQ(view->m_tfTierparent->childCount(), 3);
    EXPECT_EQ(HereMarks(view), 1);
    // The rows follow the tiers, so tier 2 is at index 1. It shows the current rank of 7 and not
    // the total rank of 15.
    auto* here = view->m_tfTierparent->GetChild(1)->GetComponent<csAbysstieritem>();
    EXPECT_TRUE(here->m_objHere->activeSelf());
    EXPECT_EQ(here->m_strMyrank->text(), "7<size=15>th</size>");
    EXPECT_EQ(here->m_strMyhighscore->text(), "321<size=15>pt</size>");
    // Going back and forth twice shows that rows are replaced and not added. The step after each
    // press lets the old rows disappear before they are counted.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press(view, "Totalrank"));
        stepper.Step(1);
        EXPECT_EQ(view->m_tfRankparent->childCount(), 1);
        EXPECT_TRUE(view->m_btnTotalrank->GetChild(1)->activeSelf());
        ASSERT_TRUE(Press(view, "Currank"));
        stepper.Step(1);
        EXPECT_EQ(view->m_tfRankparent->childCount(), 2);
    }
    EXPECT_EQ(Sent(Op::ZGS_GET_ABYSSRANKING).size(), 1u);
}

// The mark needs a known tier and a total rank other than 0, whereas the scroll position depends
// on the tier alone.
TEST_F(csAbyssrankViewTest, TierListMarksAndScroll) {
    struct Case {
        int32_t tier, totalrank;
        int marks;
        float scroll;  // from 0.5 before the reply
    };
    // Four tiers a page: tier 2 of 3 is past the end already.
    for (const Case c : {Case{1, 3, 1, 0.f}, Case{2, 0, 0, 1.f}, Case{0, 5, 0, 0.5f}, Case{7, 5, 0, 0.5f}}) {
        ZGS_GET_ABYSSRANKING_SUCC_U r = Ranking(c.tier, c.totalrank);
        // The count and the rows are emptied together, so the reply stays consistent and readable.
        r.COUNT = 0;
        r.CURRANKING.clear();
        csAbyssrankView* view = OpenRank({testkit::Reply(Op::ZGS_GET_ABYSSRANKING_SUCC_U, r)}, 0.5f);
        EXPECT_EQ(view->m_tfRankparent->childCount(), 0) << c.tier;  // only the player's row
        EXPECT_EQ(HereMarks(view), c.marks) << c.tier;
        eng::ScrollRect* scroll = Scroll(view);
        ASSERT_NE(scroll, nullptr);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.scroll, 1e-6) << c.tier;
        eng::Destroy(view->gameObject()->parent());
        stepper.Step(1);
    }
}

// A good ranking is loaded first, then four unusable answers follow on the same view. Rows and
// stored ranking must survive each of them, without a popup.
TEST_F(csAbyssrankViewTest, UnusableRepliesKeepTheRows) {
    csAbyssrankView* view = OpenRank({testkit::Reply(Op::ZGS_GET_ABYSSRANKING_SUCC_U, Ranking(2, 15))});
    // Ends after two numbers, long before a complete ranking, so it cannot be decoded.
    PacketEntry refused{proto::Op(Op::ZGS_GET_ABYSSRANKING_SUCC_U), pvptest::PvpBytes().I32(1).I32(51).b};
    const std::vector<std::vector<PacketEntry>> batches = {
        {testkit::Reply(Op::ZGS_GET_ABYSSRANKING_FAIL_U, ZGS_GET_ABYSSRANKING_FAIL_U{1})},
        {testkit::Reply(Op::ZGS_GET_ABYSSRANKING_FAIL_U, ZGS_GET_ABYSSRANKING_FAIL_U{2})},
        {testkit::Reply(Op::ZGS_GET_ABYSSDATA_FAIL_U, ZGS_GET_ABYSSDATA_FAIL_U{1})},
        {refused},
    };
    for (size_t i = 0; i < batches.size(); ++i) {
        Script(Op::ZGS_GET_ABYSSRANKING, batches[i]);
        view->InitAbyssrankView();
        // OpenRank has already sent the first request, so the first pass of the loop waits for the
        // second.
        ASSERT_TRUE(Settle(Op::ZGS_GET_ABYSSRANKING, i + 2));
        EXPECT_EQ(view->m_tfRankparent->childCount(), 2) << i;
        EXPECT_EQ(view->m_Ranking.MYTOTALRANK, 15) << i;
        EXPECT_TRUE(Popups().empty()) << i;
    }
}

// ---- tiers, rewards and the widget ----

class csAbysstiersTest : public AbyssFixture {};

// Each row gets the same ranks, 4 above and 20 below, and only its place in the table decides what
// is shown of them.
TEST_F(csAbysstiersTest, TierRowsAtTheEndsOfTheTable) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    struct Case {
        int32_t tier;
        const char* next;
        const char* prev;
        const char* alim;
        bool skin0, skin1;
    };
    // A range starts where the tier before it ends: tier 2 runs from 1 to 10 percent and tier 1
    // from 0. The first tier leaves out the rank above and the last one the rank below.
    for (const Case c : {Case{1, "", "20<size=13>th</size>", "0%-1%", true, true},
                         Case{2, "4<size=13>th</size>", "20<size=13>th</size>", "1%-10%", true, false},
                         Case{3, "4<size=13>th</size>", "", "10%-100%", false, false}}) {
        auto* item = eng::Instantiate(Template(csAbysstieritem::kTemplatePath), parent)
                         ->GetComponent<csAbysstieritem>();
        // The arguments after the tier are the "here" mark, the player's rank and score, and the
        // ranks of the next and previous tier.
        item->InitAbysstieritem(c.tier, true, 7, 321, 4, 20);
        EXPECT_EQ(item->m_strNexttier->text(), c.next) << c.tier;
        EXPECT_EQ(item->m_strPrevtier->text(), c.prev) << c.tier;
        EXPECT_EQ(item->m_strAlim->text(), c.alim) << c.tier;
        EXPECT_EQ(item->m_strName->text(), eng::EscapeRichText("<i>me</i>"));
        EXPECT_EQ(item->m_imgRewardskins[0]->gameObject()->activeSelf(), c.skin0) << c.tier;
        EXPECT_EQ(item->m_imgRewardskins[1]->gameObject()->activeSelf(), c.skin1) << c.tier;
    }
    eng::Destroy(parent);
}

// The change goes from tier 1, rank 3, to tier 2, rank 9. Tier 2 earns only the first skin, so the
// second is covered and its figure fades to an opacity of 0.3.
TEST_F(csAbysstiersTest, TierChangeDimsTheSkinsTheTierDoesNotEarn) {
    csAbyssView* view = OpenSettled();
    csAbysstieralimView* change = view->m_AbysstieralimView.get();
    // The figures are loaded when the view becomes active, before InitTieralimView is called.
    change->gameObject()->SetActive(true);
    stepper.Step(1);
    auto* figure = change->m_objOperators[0]->GetComponent<eng::SkeletonGraphic>();
    EXPECT_EQ(figure->skeletonDataPath(), "Resources_moved/Spine/Char/charA");
    change->InitTieralimView(1, 3, 0.5, 2, 9, 4.26);
    // The new tier's 4.26 is rounded to one decimal.
    EXPECT_EQ(change->m_strNextPercentile->text(), "9<size=13>th</size> (4.3<size=13>%</size>)");
    EXPECT_EQ(change->m_imgRewardskins[0]->GetComponent<eng::Image>()->sprite()->name,
              "Images/UI/Lobby/Abyss/frameA");
    EXPECT_FALSE(change->m_imgRewardskins[0]->gameObject()->FindChild("disable")->activeSelf());
    EXPECT_TRUE(change->m_imgRewardskins[1]->gameObject()->FindChild("disable")->activeSelf());
    EXPECT_FLOAT_EQ(change->m_objOperators[0]->GetComponent<eng::SkeletonGraphic>()->color().a, 1.f);
    EXPECT_FLOAT_EQ(change->m_objOperators[1]->GetComponent<eng::SkeletonGraphic>()->color().a, 0.3f);
    // From noon on 1 January to the end of 10 January.
    EXPECT_EQ(change->m_strRemaintime->text(), "9d 12:00:00");
}

// Covers three rules of the reward information: the order of its characters, the limits on the
// path of a figure, and what it hands to the lobby's operator view.
TEST_F(csAbysstiersTest, RewardInformationOpensTheOperatorView) {
    // The row is copied, changed and put back as a new one, so the row the table held is not
    // altered in place.
    auto top = std::make_shared<csTablerow>(*Store().m_hashAybssrankCsvs[1]);
    (*top)["DATA666"] = "../../charB";  // a table name that would leave the character folder
    Store().m_hashAybssrankCsvs[1] = top;
    csAbyssView* view = OpenSettled();
    csAbyssrewardalimView* info = view->m_AbyssrewardalimView.get();
    info->gameObject()->SetActive(true);
    stepper.Step(1);
    // The order is the reverse of the table's: the second skin's operator, 32, comes first and 31
    // follows.
    EXPECT_EQ(info->m_iRewardoperators, (std::array<int32_t, 2>{32, 31}));
    EXPECT_EQ(info->m_iRewardskins, (std::array<int32_t, 2>{0, 0}));  // no skins in the table
    // The altered name would lead out of the character folder, so the path stays empty. The other
    // character is not affected.
    EXPECT_EQ(info->m_objOperators[0]->GetComponent<eng::SkeletonGraphic>()->skeletonDataPath(), "");
    EXPECT_EQ(info->m_objOperators[3]->GetComponent<eng::SkeletonGraphic>()->skeletonDataPath(),
              "Spine/Char/charA");
    // The lobby's operator view shows the second reward character over the notice.
    struct Hub : csLobbyHub {
        // Keeps the hub that was current before and puts it back in the destructor. That also runs
        // when an ASSERT leaves the test early, so no pointer to this local object remains.
        csLobbyHub* before = CURRENT;
        Hub() { CURRENT = this; }
        ~Hub() override { CURRENT = before; }
        void ShowOperatorView(eng::GameObject* opener, int32_t op, int32_t skin, bool flag, bool badge,
                              bool flag2) override {
            // Only records the call; the test then checks what was passed on.
            shown.push_back({opener, op, skin, flag, badge, flag2});
        }
        struct Call {
            eng::GameObject* opener;
            int32_t op, skin;
            bool flag, badge, flag2;
        };
        std::vector<Call> shown;
    } hub;
    // The button's number is the index in the two arrays above, so Show1 means operator 31 with
    // skin 0.
    ASSERT_TRUE(Press(info, "Show1"));
    ASSERT_EQ(hub.shown.size(), 1u);
    EXPECT_EQ(hub.shown[0].opener, info->gameObject());
    EXPECT_EQ(hub.shown[0].op, 31);
    EXPECT_EQ(hub.shown[0].skin, 0);
    EXPECT_TRUE(hub.shown[0].flag && !hub.shown[0].badge && hub.shown[0].flag2);
}

// An end date of 0, a negative one and a past one all read as closed. On the last day itself the
// countdown still runs, with twelve hours left at noon.
TEST_F(csAbysstiersTest, WidgetCountsDownTheSeason) {
    struct Case {
        int32_t lastday;
        const char* text;
    };
    for (const Case c :
         {Case{0, "CLOSED"}, Case{-3, "CLOSED"}, Case{20241230, "CLOSED"}, Case{20250101, "0d 12:00:00"}}) {
        um->m_Abyssdata.ENDDATE = c.lastday;
        eng::GameObject* obj = eng::Instantiate(Template(csAbyssminialim::kTemplatePath), canvas);
        auto* widget = obj->GetComponent<csAbyssminialim>();
        EXPECT_EQ(widget->m_strDate->text(), c.text) << c.lastday;
        // The mark follows the tier in the player's state, which is 2 here, and does not depend on
        // the season being open.
        EXPECT_EQ(widget->m_imgMark->sprite()->name, "Images/UI/Lobby/Abyss/abysstier-icon-02");
        eng::Destroy(obj);
        stepper.Step(1);
    }
}

// ---- the abyss clear ----

class csAbyssClearTest : public AbyssFixture {
protected:
    // Opens the screen without data; each test fills it afterwards, by message or by a direct
    // call.
    csAbyssClear* Create() {
        eng::GameObject* obj = csUIView::OpenOnCanvas(Template(csAbyssClear::kTemplatePath));
        obj->SetActive(true);
        return obj->GetComponent<csAbyssClear>();
    }
    // The sample run: 125 seconds read 02:05, and 50 of 200 hit points make 25 percent. No rewards
    // are set, so a test adds its own.
    static void Args(csAbyssResultArgs& a) {
        a.points = 12345;
        a.time = 125;
        a.newrecord = true;
        a.boss = 2;
        a.bossdamage = 50;
        a.bosshp = 200;
        a.bossimage = "boss1";
        // One row per team, with hits, damage and healing in that order. The fractions show how
        // the labels cut them, and the healing column of zeros tests a scale without a length.
        a.figures = {{{10.5f, 2000.9f, 0.f}, {30.f, 10.f, 0.f}, {99.f, 5.f, 0.f}}};
        for (size_t i = 0; i < 3; ++i) {
            a.battleships[i].m_iSpaceshipindex = 100 + static_cast<int32_t>(i);
            a.operators[i] = 1;
        }
        a.operators[2] = 0;  // no first operator: hidden, but counted in the maxima
    }
};

// Sends the data by the message's name, as the battle does, so that the entry in the message table
// is tested along with the filling itself.
TEST_F(csAbyssClearTest, TheBattleFillsItByMessage) {
    csAbyssClear* view = Create();
    csAbyssResultArgs args;
    Args(args);
    // The handler has finished when SendMessage returns, so data on the stack is enough. The cast
    // is needed because a message carries a plain object pointer.
    eng::SendMessage(view->gameObject(), "StartCompleteAbyss",
                     static_cast<eng::Object*>(const_cast<csAbyssResultArgs*>(&args)));
    EXPECT_EQ(view->m_strMyscore->text(), "12345<size=30>pt</size>");
    EXPECT_EQ(view->m_strTime->text(), "02:05");
    EXPECT_TRUE(view->m_objHighscore->activeSelf());
    EXPECT_FLOAT_EQ(view->m_sldBosshp->value(), 0.25f);
    EXPECT_EQ(view->m_strCurscore->text(), "25.00<size=15>%</size>");
    EXPECT_EQ(view->m_strCurwave->text(), "2<size=30>th</size>");
    EXPECT_EQ(view->m_imgBossicon->sprite()->name, "Images/UI/Lobby/Abyss/boss1");
    EXPECT_TRUE(view->m_MySpaceshipicons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_MySpaceshipicons[2]->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_sldMyHitdatas[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->m_sldMyHitdatas[0]->maxValue(), 99.f);  // the hidden member's value counts
    EXPECT_FLOAT_EQ(view->m_sldMyHitdatas[2]->value(), 99.f);
    // The labels cut fractions instead of rounding them, so 10.5 reads 10 and 2000.9 reads 2,000,
    // with a separator for thousands.
    EXPECT_EQ(BarName(view->m_sldMyHitdatas[0]), "10");
    EXPECT_EQ(BarName(view->m_sldMyDamagedatas[0]), "2,000");
    // With no healing at all, the bars run from 0 to 0 and are labelled 0.
    for (const auto& bar : view->m_sldMyHealdatas) {
        EXPECT_FLOAT_EQ(bar->maxValue(), 0.f);
        EXPECT_EQ(BarName(bar), "0");
    }
    EXPECT_EQ(view->m_tfItemsparent->childCount(), 1);  // no rewards: one empty row
}

// The limits of the clock and of the damage share, each on a new screen.
TEST_F(csAbyssClearTest, TimesAndBossFractions) {
    struct Case {
        int32_t time;
        int64_t damage, hp;
        const char* clock;
        const char* percent;
        float bar;
    };
    // An hour reads 60:00 because minutes are not carried over. A third is cut to two decimals on
    // the label while the bar keeps its full value, and a boss without hit points gives 0 despite
    // 5 damage.
    for (const Case c : {Case{0, 200, 200, "00:00", "100.00<size=15>%</size>", 1.f},
                         Case{59, 1, 3, "00:59", "33.33<size=15>%</size>", 1.f / 3},
                         Case{3600, 5, 0, "60:00", "0.00<size=15>%</size>", 0.f}}) {
        csAbyssClear* view = Create();
        csAbyssResultArgs a;
        Args(a);
        a.time = c.time;
        a.bossdamage = c.damage;
        a.bosshp = c.hp;
        view->StartCompleteAbyss(a);
        EXPECT_EQ(view->m_strTime->text(), c.clock) << c.time;
        EXPECT_EQ(view->m_strCurscore->text(), c.percent) << c.time;
        EXPECT_FLOAT_EQ(view->m_sldBosshp->value(), c.bar) << c.time;
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// Checks the row limit at its edges: exactly eight rewards stay in one row, the ninth begins
// another, and none still leaves one empty row.
TEST_F(csAbyssClearTest, RewardsFillRowsOfEight) {
    struct Case {
        size_t rewards;
        std::vector<int> cells;  // per row
    };
    for (const Case& c : {Case{0, {0}}, Case{8, {8}}, Case{9, {8, 1}}, Case{17, {8, 8, 1}}}) {
        csAbyssClear* view = Create();
        csAbyssResultArgs a;
        Args(a);
        // The counts go up from 1, so the first cell is recognised by its label "1".
        for (size_t i = 0; i < c.rewards; ++i)
            a.rewards.push_back(ZGS_MYITEM{501, static_cast<int32_t>(i + 1)});
        view->StartCompleteAbyss(a);
        view->StartCompleteAbyss(a);  // a second fill replaces the rows
        // The rows of the first fill disappear only with a step; counting before it could include
        // them.
        stepper.Step(1);
        ASSERT_EQ(view->m_tfItemsparent->childCount(), static_cast<int>(c.cells.size())) << c.rewards;
        for (size_t r = 0; r < c.cells.size(); ++r) {
            // Follows the same three first children as AddItemRow to reach the container of the
            // cells.
            eng::GameObject* cells =
                view->m_tfItemsparent->GetChild(static_cast<int>(r))->GetChild(0)->GetChild(0)->GetChild(0);
            EXPECT_EQ(cells->childCount(), c.cells[r]) << c.rewards << " row " << r;
        }
        if (c.rewards > 0) {
            eng::GameObject* cell =
                view->m_tfItemsparent->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
            EXPECT_TRUE(cell->FindChild("Count")->activeSelf());
            EXPECT_EQ(TextOf(cell->FindChild("Count")->GetChild(0)), "1");
            EXPECT_EQ(cell->FindChild("Item")->GetComponent<eng::Image>()->sprite()->name,
                      "Images/UI/GameItem/icon501");
        }
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// The battle has to be gone before the lobby is refreshed, so the whole list of calls is compared
// and not just its content.
TEST_F(csAbyssClearTest, ExitTearsTheBattleDownInOrder) {
    csAbyssClear* view = Create();
    eng::Ref<eng::GameObject> obj(view->gameObject());
    ASSERT_TRUE(Press(view, "Exit"));
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"DestroyGame", "BattleEnd", "RefreshGamemode(0)",
                                                   "RefreshMainlobby(1)"}));
    // The end of the battle must not open the lobby itself; the calls that follow take care of it.
    EXPECT_EQ(nav.battleEndOpenlobby, std::vector<bool>{false});
    stepper.Step(1);
    EXPECT_FALSE(obj);
}

// ---- the arena result ----

class csPvpsoloresultTest : public AbyssFixture {
protected:
    // Both arena modes get the same ladder, with steps at 0, 100, 200 and 300 points. League 99 in
    // the last row has no series letter, which the ladder test uses.
    void SetUp() override {
        AbyssFixture::SetUp();
        for (int32_t mode : {1, 2})
            Store().m_hashPvpCsvs[static_cast<size_t>(mode)] = csIntTable<csRow>{
                {1, Row({{"UNIQINDEX", "1"}, {"LEAGUEPOINT", "0"}, {"LEAGUE", "1"}, {"LEVEL", "1"}})},
                {2, Row({{"UNIQINDEX", "2"}, {"LEAGUEPOINT", "100"}, {"LEAGUE", "1"}, {"LEVEL", "2"}})},
                {3, Row({{"UNIQINDEX", "3"}, {"LEAGUEPOINT", "200"}, {"LEAGUE", "2"}, {"LEVEL", "1"}})},
                {4, Row({{"UNIQINDEX", "4"}, {"LEAGUEPOINT", "300"}, {"LEAGUE", "99"}, {"LEVEL", "2"}})},
            };
        Store().m_Popupcodes.AddText("csPvpsoloresult1-1", "down in {0}");
        Store().m_Popupcodes.AddText("csPvpsoloresult1-2", "down next");
        Store().m_Popupcodes.AddText("csPvpsoloresult1-3", "down now");
    }
    csPvpsoloresult* Create() {
        eng::GameObject* obj = csUIView::OpenOnCanvas(Template(csPvpsoloresult::kTemplatePath));
        return obj->GetComponent<csPvpsoloresult>();
    }
    // A sample result with a streak of 10 points and 3 coins. The names hold markup to test
    // escaping, and the first battle figure is a fraction to show how it is rounded.
    static void Args(csPvpResultArgs& a, int32_t points, bool won, int32_t change) {
        a.newpoints = points;
        a.won = won;
        a.pointchange = change;
        a.coins = 12;
        a.streakkind = 2;
        a.streakpoints = 10;
        a.streakcoins = 3;
        a.battlefigures = {1.2f, 7.f, 1e9f};
        a.myname = "<b>me</b>";
        a.enemyname = "<color=red>foe</color>";
    }
    // Takes the message's name, so one test can run through both the solo and the three-on-three
    // filler.
    static void Send(csPvpsoloresult* view, const char* name, const csPvpResultArgs& a) {
        eng::SendMessage(view->gameObject(), name,
                         static_cast<eng::Object*>(const_cast<csPvpResultArgs*>(&a)));
    }
    // A step of the ladder is hidden as a whole, so its parent is asked and not the label.
    static bool LadderShown(const csPvpsoloresult* view, size_t i) {
        return view->m_strLeaguenames[i]->gameObject()->parent()->activeSelf();
    }
    // The colour of a gain in points; a loss is shown in red.
    static eng::Color Gold() {
        eng::Color c;
        eng::ParseHtmlString("#FFB500", c);
        return c;
    }
};

// With 150 points the player stands on the step that begins at 100, which is level 2. The same
// view is then filled with a loss, so whatever the win switched on must be switched off again.
TEST_F(csPvpsoloresultTest, SoloWinAndLossTexts) {
    csPvpsoloresult* view = Create();
    csPvpResultArgs args1;
    Args(args1, 150, true, 25);
    Send(view, "StartCompleteSolo", args1);
    EXPECT_TRUE(view->m_objSoloback->activeSelf());
    EXPECT_FALSE(view->m_obj3on3back->activeSelf());
    EXPECT_FALSE(view->m_strDegrademessage->gameObject()->parent()->activeSelf());
    EXPECT_EQ(view->m_strMyscore->text(), "150<size=30>PT</size>");
    EXPECT_EQ(view->m_strSoloLevel->text(), "2");
    // In a solo battle the change is shown as it was given, with the streak's 10 points beside it
    // and not taken out of the 25.
    EXPECT_EQ(view->m_strRewardpoint[0]->text(), "+25<size=30>PT</size>");
    EXPECT_EQ(view->m_strRewardpoint[0]->color(), Gold());
    EXPECT_EQ(view->m_strRewardpoint[1]->text(), "+10<size=30>PT</size>");
    EXPECT_EQ(view->m_strRewardcoin[0]->text(), "+12");
    EXPECT_EQ(view->m_strRewardcoin[1]->text(), "+3");
    EXPECT_TRUE(view->m_imgVictory->gameObject()->activeSelf());
    EXPECT_EQ(view->m_imgStreak->sprite(), nullptr);  // the icon is not registered in this test
    EXPECT_TRUE(view->m_imgStreak->gameObject()->activeSelf());
    // The figure 1.2 is rounded up to 2, unlike the bars' labels, which cut fractions.
    EXPECT_EQ(view->m_strBattledatas[0]->text(), "2");
    EXPECT_EQ(view->m_strBattledatas[1]->text(), "7");
    EXPECT_TRUE(view->m_objMark[1]->activeSelf());
    EXPECT_FALSE(view->m_objMark[2]->activeSelf());
    csPvpResultArgs loss;
    Args(loss, 140, false, -15);
    // Kind 0 means that there is no streak, and its icon is hidden.
    loss.streakkind = 0;
    Send(view, "StartCompleteSolo", loss);
    EXPECT_EQ(view->m_strRewardpoint[0]->text(), "-15<size=30>PT</size>");
    eng::Color red;
    eng::ParseHtmlString("#D40008", red);
    EXPECT_EQ(view->m_strRewardpoint[0]->color(), red);
    EXPECT_FALSE(view->m_imgVictory->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_imgStreak->gameObject()->activeSelf());
}

// Either filler adds the battle's new mails, when there are any, to the player's count.
TEST_F(csPvpsoloresultTest, ANewMailCountJoinsThePlayers) {
    // Only a positive number is added to the 2 mails already there: 3 makes 5 and 1 makes 3, while
    // 0 and -4 leave the count as it was.
    struct Case {
        const char* fill;
        int32_t mails, count;
    };
    for (const Case c : {Case{"StartCompleteSolo", 3, 5}, Case{"StartComplete3on3", 1, 3},
                         Case{"StartCompleteSolo", 0, 2}, Case{"StartComplete3on3", -4, 2}}) {
        SCOPED_TRACE(std::string(c.fill) + " " + std::to_string(c.mails));
        // Set again in each pass, since the filler writes to the player's state.
        um->m_iNewmailcount = 2;
        csPvpsoloresult* view = Create();
        csPvpResultArgs a;
        Args(a, 150, true, 25);
        a.newmailcount = c.mails;
        Send(view, c.fill, a);
        EXPECT_EQ(um->m_iNewmailcount, c.count);
    }
}

// The result says in words whether the battle was won, and shows only its own arena's parts: no
// empty ship rows after a solo battle, no solo figures after a three-on-three one.
TEST_F(csPvpsoloresultTest, SaysWonOrLostAndShowsOnlyItsArenasParts) {
    struct Case {
        const char* fill;
        bool won;
    };
    for (const Case c : {Case{"StartCompleteSolo", true}, Case{"StartCompleteSolo", false},
                         Case{"StartComplete3on3", true}, Case{"StartComplete3on3", false}}) {
        SCOPED_TRACE(std::string(c.fill) + (c.won ? " won" : " lost"));
        csPvpsoloresult* view = Create();
        csPvpResultArgs a;
        Args(a, 150, c.won, c.won ? 25 : -15);
        Send(view, c.fill, a);
        // Positions and shown words are worked out only here, so this must come before the first
        // look at them.
        eng::Look::Flush();
        const bool solo = std::string_view(c.fill) == "StartCompleteSolo";
        eng::GameObject* outcome = view->gameObject()->FindChild("Outcome");
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(view->m_imgVictory->gameObject()->activeInHierarchy(), c.won);
        EXPECT_TRUE(eng::Look::Placed(*outcome));
        EXPECT_EQ(TextOf(outcome), c.won ? "Won" : "Lost");
        // Above the team comparison, so that however long it runs it pushes neither out of the
        // screen.
        for (const eng::GameObject* g : {outcome, view->m_strMyscore->gameObject()}) {
            // Larger y values lie further down, so this sum is the lower edge and has to stay
            // within the screen's height.
            const eng::LookState& l = g->look();
            EXPECT_LE(l.y + l.h, static_cast<float>(eng::Screen::height())) << g->name();
            if (!solo) {
                EXPECT_LT(l.y, view->m_obj3on3back->look().y) << g->name();
            }
        }
        EXPECT_EQ(view->m_strBattledatas[0]->gameObject()->activeInHierarchy(), solo);
        EXPECT_EQ(view->m_MySpaceshipicons[0]->gameObject()->activeInHierarchy(), !solo);
        EXPECT_EQ(view->m_strEnemyname->gameObject()->activeInHierarchy(), !solo);
        if (solo) {
            // A label must show words of its own and not fall back to the name of its object.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_NE(eng::Look::WordsOf(*view->m_strBattledatas[i]->gameObject()).from,
                          eng::LookSource::Name);
        } else {
            // Each side's ships below its captain's name, all of one side before the other's.
            const eng::LookState& myName = view->m_strMyname->gameObject()->look();
            const eng::LookState& enemyName = view->m_strEnemyname->gameObject()->look();
            for (size_t i = 0; i < 3; ++i) {
                // From top to bottom the order is own name, own ships, enemy name, enemy ships.
                const float mine = view->m_MySpaceshipicons[i]->gameObject()->look().y;
                const float theirs = view->m_EnemySpaceshipicons[i]->gameObject()->look().y;
                EXPECT_GT(mine, myName.y) << i;
                EXPECT_LT(mine, enemyName.y) << i;
                EXPECT_GT(theirs, enemyName.y) << i;
            }
        }
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// The items an arena battle's end gave are listed on its result, in both arenas; a battle that
// gave none lists nothing.
TEST_F(csPvpsoloresultTest, ListsTheItemsTheBattleGave) {
    // The first item comes three times and shows its count; the second comes once and has no count
    // label at all.
    for (const char* fill : {"StartCompleteSolo", "StartComplete3on3"}) {
        SCOPED_TRACE(fill);
        csPvpsoloresult* view = Create();
        csPvpResultArgs a;
        Args(a, 150, true, 25);
        a.rewards = {ZGS_MYITEM{101, 3}, ZGS_MYITEM{102, 1}};
        Send(view, fill, a);
        eng::GameObject* cells = view->m_tfRewarditems.get();
        ASSERT_NE(cells, nullptr);
        EXPECT_TRUE(cells->parent()->activeSelf());
        ASSERT_EQ(cells->childCount(), 2);
        EXPECT_EQ(TextOf(cells->GetChild(0)->FindChild("Count")), "3");
        EXPECT_EQ(cells->GetChild(1)->FindChild("Count"), nullptr);
        // The same view is filled again without items. The old cells must go, and the surrounding
        // panel is hidden with them.
        a.rewards.clear();
        Send(view, fill, a);
        EXPECT_EQ(cells->childCount(), 0);
        EXPECT_FALSE(cells->parent()->activeSelf());
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// The ladder has four places: the step below the one reached, the reached one itself at index 1,
// and the two that follow. A place with no row in the table is hidden.
TEST_F(csPvpsoloresultTest, LadderHidesMissingRows) {
    struct Case {
        int32_t points;
        std::array<bool, 4> shown;
        const char* reached;
    };
    // At 0 points there is no step below, and at 200 the second step ahead is missing. With 999
    // the player is on the last step, whose league 99 has no letter and leaves a gap in the text.
    for (const Case& c : {Case{0, {false, true, true, true}, "SERIES F - Lv.1"},
                          Case{200, {true, true, true, false}, "SERIES E - Lv.1"},
                          Case{999, {true, true, false, false}, "SERIES  - Lv.2"}}) {
        csPvpsoloresult* view = Create();
        csPvpResultArgs args2;
        Args(args2, c.points, true, 1);
        view->StartCompleteSolo(args2);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(LadderShown(view, i), c.shown[i]) << c.points << " " << i;
        EXPECT_EQ(view->m_strLeaguenames[1]->text(), c.reached) << c.points;
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
    // With 100 points all four places are filled, and the last one shows the 300 of the fourth
    // row.
    csPvpsoloresult* view = Create();
    csPvpResultArgs args3;
    Args(args3, 100, true, 1);
    view->StartComplete3on3(args3);
    EXPECT_EQ(view->m_str3on3Level->text(), "2");
    EXPECT_TRUE(LadderShown(view, 0));
    EXPECT_EQ(view->m_strLeaguescores[3]->text(), "300PT");
    EXPECT_FALSE(view->m_objMark[1]->activeSelf());
    EXPECT_TRUE(view->m_objMark[2]->activeSelf());
}

// The given change of 35 includes the streak's 10 points here, so it is shown as 25 and 10. Coins
// are not shown in this arena.
TEST_F(csPvpsoloresultTest, ThreeOnThreeShowsPointsWithoutTheStreakAndNoCoins) {
    csPvpsoloresult* view = Create();
    csPvpResultArgs a;
    Args(a, 150, true, 35);
    // The first three rows are the player's ships and the last three the enemy's; the columns are
    // hits, damage and healing.
    a.shipfigures = {{{10.f, 5.f, 0.f},
                      {20.f, 6.f, 0.f},
                      {30.f, 7.f, 0.f},
                      {3.f, 50.5f, 0.f},
                      {40.f, 8.f, 0.f},
                      {5.f, 9.f, 0.f}}};
    Send(view, "StartComplete3on3", a);
    EXPECT_EQ(view->m_strRewardpoint[0]->text(), "+25<size=30>PT</size>");
    EXPECT_EQ(view->m_strRewardpoint[1]->text(), "+10<size=30>PT</size>");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(view->m_strRewardcoin[i]->gameObject()->activeSelf());
        EXPECT_FALSE(view->m_imgRewardpoint[i]->gameObject()->activeSelf());
    }
    EXPECT_EQ(view->m_strMyname->text(), eng::EscapeRichText("<b>me</b>"));
    EXPECT_EQ(view->m_strEnemyname->text(), eng::EscapeRichText("<color=red>foe</color>"));
    // Both sides share one scale over all six ships. The lowest hits are the enemy's 3 and the
    // highest the enemy's 40, and the player's bars start at that 3 too.
    EXPECT_FLOAT_EQ(view->m_sldMyHitdatas[0]->minValue(), 3.f);
    EXPECT_FLOAT_EQ(view->m_sldEnemyHitdatas[2]->maxValue(), 40.f);
    EXPECT_EQ(BarName(view->m_sldEnemyDamagedatas[0]), "50");
    for (const auto* bars : {&view->m_sldMyHealdatas, &view->m_sldEnemyHealdatas})
        for (const auto& bar : *bars) {
            EXPECT_FLOAT_EQ(bar->minValue(), 0.f);
            EXPECT_FLOAT_EQ(bar->maxValue(), 0.f);
        }
}

// A value of -1 shows no warning. From 0 on, the number counts up to the demotion: 0 leaves 3 and
// 1 leaves 2, while 2 and 5 each have a text without a number.
TEST_F(csPvpsoloresultTest, DemotionWarnings) {
    struct Case {
        int32_t demotion;
        bool shown;
        const char* text;
    };
    for (const Case c : {Case{-1, false, ""}, Case{0, true, "down in 3"}, Case{1, true, "down in 2"},
                         Case{2, true, "down next"}, Case{5, true, "down now"}}) {
        csPvpsoloresult* view = Create();
        csPvpResultArgs a;
        Args(a, 150, false, -5);
        a.demotion = c.demotion;
        view->StartComplete3on3(a);
        EXPECT_EQ(view->m_strDegrademessage->gameObject()->parent()->activeSelf(), c.shown) << c.demotion;
        EXPECT_EQ(view->m_strDegrademessage->text(), c.text) << c.demotion;
        eng::Destroy(view->gameObject());
        stepper.Step(1);
    }
}

// The back key must leave the result the same way as the exit does, but not with the press that
// has just closed another screen.
TEST_F(csPvpsoloresultTest, ExitAndTheBackKey) {
    UseQuarterSteps();
    csPvpsoloresult* view = Create();
    csPvpResultArgs args4;
    Args(args4, 150, true, 5);
    view->StartComplete3on3(args4);
    csUIView::ESCAPETIME = eng::Time::time;  // another screen just took the key
    HoldBack(true);
    stepper.Step(3);  // 0.75 s
    EXPECT_TRUE(nav.calls.empty());
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // This makes 1.25 seconds since the key was taken, and the held key now counts. Between 0.75
    // and 1.25 seconds lies the pause after which it is accepted again.
    stepper.Step(2);
    HoldBack(false);
    // The same calls in the same order as from the abyss clear, and only once although the key was
    // held down.
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"DestroyGame", "BattleEnd", "RefreshGamemode(0)",
                                                   "RefreshMainlobby(1)"}));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
