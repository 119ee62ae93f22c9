// The arena screens on scripted batches: the selection's standing and ticket countdown, the solo
// and three-on-three starts with their refusals, the ranking and its refused decode, ranking
// rows opening user info, and the grade popups' closing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsShiprecords.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsRanking.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/arena/csPvpenemyinfoview.h"
#include "game/screens/arena/csPvpgradeView.h"
#include "game/screens/arena/csPvpuserinfoitem.h"
#include "game/screens/arena/csRankitem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUserinfoData.h"
#include "testkit/ScreenTest.h"
#include "testkit/StubFleetNavigator.h"
#include "testkit/StubNavigator.h"
#include "testkit/ZgsPvpBytes.h"

namespace {

using Op = ZGSProtocol;

using uitest::Row;

// Records what the arena asks of the lobby.
struct RecordingHub : csLobbyHub {
    // Registers itself as the current hub on construction, which is how the screens under test
    // reach it.
    RecordingHub() { CURRENT = this; }
    ~RecordingHub() override {
        // Clears the pointer only while it still points here, so a hub that has taken over since
        // is left registered.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    // Keeps the nickname and the two team counts instead of the whole data, since those are what
    // the tests compare.
    void ShowUserinfo(const csUserinfoData& info) override {
        calls.push_back("ShowUserinfo");
        nickname = eng::Utf16ToUtf8(info.m_Profile.m_strNickname);
        missions = info.m_hashMissionteams.size();
        pvps = info.m_hashArenateams.size();
    }
    std::vector<std::string> calls;
    std::string nickname;
    size_t missions = 0, pvps = 0;
};

// Fixture for the arena screens: it adds the arena's templates, settings and league tables, a
// fixed clock and a recording hub to the general screen test. Tests set the user state first and
// open a screen afterwards, because the screens write their texts while they are being shown.
// Server replies are scripted before the action that asks for them.
class ArenaScreens : public testkit::ScreenTest {
protected:
    // The base class comes first, since the store and the user filled below are reached through
    // it.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterArenaTemplates();
        auto services = std::make_shared<jsServiceArray>();
        jsPvpinfo pvp;
        // The expectations repeat these numbers: the maximum of 5 gives the "5 / 5" ticket text,
        // 50 crystals the "pay 50 crystals?" question, and mission 1010 keeps the three-on-three
        // entry locked while it is not cleared.
        pvp.PVP1ON1TICKETMAX = 5;
        pvp.PVP1ON1TICKETTIME = 600;
        pvp.PVP1ON1TICKETCHARGE = 2;
        pvp.PVP3ON3TICKETMAX = 3;
        pvp.PVP3ON3UNLOCKMISSION = 1010;
        pvp.PVP3ON3TICKETCRYSTAL = 50;
        services->PVP = pvp;
        Store().m_Services = services;
        // The solo leagues, where a score belongs to the highest row whose LEAGUEPOINT it reaches.
        // Scores of 1500 and 1234567 therefore both fall into row 2 with level 3.
        Store().m_hashPvpCsvs[1] = csIntTable<csRow>{
            {1, Row({{"LEAGUEPOINT", "0"}, {"LEAGUE", "1"}, {"LEVEL", "1"}, {"WINCOIN", "5"}})},
            {2, Row({{"LEAGUEPOINT", "1000"},
                     {"LEAGUE", "4"},
                     {"LEVEL", "3"},
                     {"WINCOIN", "12"},
                     {"WINSTREAK", "3,5"},
                     {"WINSTREAKBONUS", "10"},
                     {"LOSESTREAK", "3,2"},
                     {"LOSESTREAKBONUS", "5"}})},
        };
        // The three-on-three leagues, with borders at 0, 500 and 900 points. The keys run from 1
        // to 3 without a gap because TopPercent takes the row count as the top key. Row 1 has no
        // reward cells, while row 2 has one of "30" and one of "0", so a missing reward can be
        // told from a reward of zero.
        Store().m_hashPvpCsvs[2] = csIntTable<csRow>{
            {1, Row({{"LEAGUEPOINT", "0"}, {"LEAGUE", "1"}, {"LEVEL", "1"}, {"DOWNLEVEL", "1"}})},
            {2, Row({{"LEAGUEPOINT", "500"},
                     {"LEAGUE", "2"},
                     {"LEVEL", "2"},
                     {"DOWNLEVEL", "1"},
                     {"DATA22", "30"},
                     {"DATA33", "0"}})},
            {3, Row({{"LEAGUEPOINT", "900"},
                     {"LEAGUE", "99"},  // a broken row: no tier name, no crash
                     {"LEVEL", "3"},
                     {"DOWNLEVEL", "77"}})},
        };
        Store().m_Popupcodes.AddText("csArena3on3view1-6", "-");
        // The start's messages are given short texts here, so that a test can tell from the popup
        // which check refused.
        Store().m_hashPopupmessages["csArena3on3View-1"] = "no battleship";
        Store().m_hashPopupmessages["csArena3on3View-2"] = "no operator";
        Store().m_hashPopupmessages["csArena3on3View-3-1"] = "pay ";
        Store().m_hashPopupmessages["csArena3on3View-3-2"] = " crystals?";
        um->m_iUserindex = 4321;
        um->m_strNickname = "me";
        // Noon on 1 January 2025, unless a test sets another time.
        At(20250101120000);
    }
    void TearDown() override {
        // The test clock is set through static calls, so it is put back before the next test can
        // read it.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // Takes the time as year, month, day, hour, minute and second in one number. The result is
    // dereferenced unchecked, so the digits have to form a real date.
    static void At(int64_t digits) { eng::Clock::SetForTests(*eng::DateTime::FromDigits(digits)); }

    // Opens the selection but leaves InitArenaselectview to the test, which lets a test prepare
    // texts or replies before the standing is requested.
    csArenaselectview* OpenSelect() {
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csArenaselectview::kTemplatePath));
        obj->SetActive(true);
        return obj->GetComponent<csArenaselectview>();
    }
    // Ticket state with numbered opponents: the user indexes run from 100 upward, so the row at
    // position 3 must be opponent 103. The nickname carries markup to show whether a screen
    // escapes it.
    static ZGS_RESET_PVPENEMYIES_SUCC_U Tickets(int32_t solo, int32_t team) {
        ZGS_RESET_PVPENEMYIES_SUCC_U t;
        t.PVP1ON1TICKETCOUNT = solo;
        t.PVP3ON3TICKETCOUNT = team;
        for (size_t i = 0; i < t.ENEMIES.size(); ++i) {
            t.ENEMIES[i].USERINDEX = 100 + static_cast<int32_t>(i);
            t.ENEMIES[i].NICKNAME = u"<b>peer</b>";
        }
        return t;
    }
    // The least that passes the start checks: a battleship and an operator in the first slot, both
    // with an id other than 0.
    static void FullTeam(csTeamloadout& team) {
        team.m_iSpaceshipid = 7;
        team.m_iOperatorids[0] = 8;
    }
    // The three-on-three lobby shown with its ranking reply.
    csArena3on3view* Open3on3(std::vector<PacketEntry> ranking) {
        // Scripted before the click, since showing the lobby sends the ranking request at once.
        Script(Op::ZGS_GET_PVPRANKING, std::move(ranking));
        csArenaselectview* select = OpenSelect();
        select->OnClicked3on3battle();
        EXPECT_TRUE(Settle(Op::ZGS_GET_PVPRANKING));
        return select->m_Arena3on3view.get();
    }
    // Puts the rows into the current ranking and leaves the total ranking empty, with COUNT taken
    // from the rows so that the two agree.
    static PacketEntry Ranking(int32_t cur, int32_t total, std::vector<RankingRowBlock> rows = {}) {
        ZGS_GET_PVPRANKING_SUCC_U r;
        r.COUNT = static_cast<int32_t>(rows.size());
        r.CURRANKING = rows;
        r.MYCURRANK = cur;
        r.MYTOTALRANK = total;
        return testkit::Reply(Op::ZGS_GET_PVPRANKING_SUCC_U, r);
    }

    // Another name for the base class's navigator, not a second one.
    testkit::StubNavigator& nav = navigator;
    RecordingHub hub;
};

// Three replies in one batch must be applied by their opcodes, and the ticket countdown must then
// run out at midnight. The clock starts two seconds before it, which is where the first "00:00:02"
// comes from.
TEST_F(ArenaScreens, SelectionAppliesTheWholeBatchAndCountsToMidnight) {
    At(20250101235958);
    ZGS_GET_PVPINFOS_SUCC_U infos;
    infos.PVP1ON1SCORE = 1234567;
    infos.PVP3ON3SCORE = 0;
    ZGS_RESET_PVPENEMYIES_SUCC_U tickets = Tickets(5, 1);
    tickets.PVP1ON1CHARGETIME = 0;  // no stamp with full tickets
    tickets.ISREWARD = 1;           // granted only by the list's own reset
    tickets.REWARD[0] = {40, 5};
    // The middle reply holds an empty standing under the opcode of a different message. If it were
    // taken for a standing, the solo score would fall back to 0 and the check for 1,234,567 points
    // would fail.
    Script(Op::ZGS_GET_PVPINFOS, {testkit::Reply(Op::ZGS_GET_PVPINFOS_SUCC_U, infos),
                                  testkit::Reply(Op::ZGS_MISSION_START_SUCC_U, ZGS_GET_PVPINFOS_SUCC_U{}),
                                  testkit::Reply(Op::ZGS_RESET_PVPENEMYIES_SUCC_U, tickets)});
    csArenaselectview* view = OpenSelect();
    EXPECT_TRUE(view->m_obj3on3lock->activeSelf());  // mission 1010 not cleared
    view->InitArenaselectview();
    ASSERT_TRUE(Settle(Op::ZGS_GET_PVPINFOS));
    EXPECT_EQ(view->m_strSoloscore->text(), "1,234,567 PT");
    EXPECT_EQ(view->m_str3on3score->text(), "0 PT");
    EXPECT_EQ(view->m_strSoloLevel->text(), "3");
    EXPECT_EQ(view->m_str3on3Level->text(), "1");
    // The opponents from the third reply are stored too: position 2 holds 100 + 2.
    EXPECT_EQ(um->m_PvpInfos1.ENEMIES[2].USERINDEX, 102);
    EXPECT_TRUE(view->m_bRefreshable);
    // The reply carries five of item 40, yet the item must not turn up among the user's items.
    EXPECT_FALSE(um->m_hashMyitems.contains(40));
    EXPECT_EQ(view->m_strSolotickettime->text(), "00:00:00");
    EXPECT_EQ(view->m_strSoloticketcount->text(), "5<color=#888888> / 5</color>");
    EXPECT_EQ(view->m_str3on3tickettime->text(), "00:00:02");
    // Each tick shows the value it holds, then lowers it; the third refills at once.
    for (const char* shown : {"00:00:02", "00:00:01", "00:00:00"}) {
        // Checked before stepping on, so the count is still 1 while 2, 1 and 0 are awaited. The
        // tick that shows 0 is also the one that fills the tickets.
        EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1) << shown;
        ASSERT_TRUE(StepUntil([&] { return view->m_str3on3tickettime->text() == shown; }, 120)) << shown;
        // The test clock is moved on by hand along with the steps, so the charge time written at
        // the refill is later than the starting time.
        eng::Clock::Advance(1.0);
    }
    // The refill goes from 1 straight to the maximum of 3.
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 3);
    EXPECT_EQ(view->m_str3on3ticketcount->text(), "3<color=#888888> / 3</color>");
    EXPECT_GT(um->m_PvpInfos1.PVP3ON3CHARGETIME, 20250101235958);
    EXPECT_EQ(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 5);  // full: the solo count is left alone
}

// The entry point must reuse the selection it made before and still send a request at each show.
// Both requests are refused here, because the test is about the object and the asking, not the
// standing.
TEST_F(ArenaScreens, TheLobbyEntryKeepsOneSelectionAndAsksEveryTime) {
    Script(Op::ZGS_GET_PVPINFOS, {testkit::Reply(Op::ZGS_GET_PVPINFOS_FAIL_U, ZGS_GET_PVPINFOS_FAIL_U{3})});
    Script(Op::ZGS_GET_PVPINFOS, {testkit::Reply(Op::ZGS_GET_PVPINFOS_FAIL_U, ZGS_GET_PVPINFOS_FAIL_U{3})});
    eng::Ref<eng::GameObject> first(ShowArenaselectview(nullptr));
    ASSERT_TRUE(first);
    ASSERT_TRUE(Settle(Op::ZGS_GET_PVPINFOS));
    first->GetComponent<csArenaselectview>()->OnClickedExit();
    EXPECT_FALSE(first->activeSelf());
    // The same object comes back after the exit, which had only made it inactive.
    EXPECT_EQ(ShowArenaselectview(nullptr), first.get());
    EXPECT_TRUE(first->activeSelf());
    ASSERT_TRUE(Settle(Op::ZGS_GET_PVPINFOS, 2));
    // The entry point keeps its selection beyond a show, so the test removes it before the next
    // one runs.
    eng::Destroy(first.get());
}

// A refused standing must leave what is on the screen. The text is set by hand to a value that the
// state could not produce, so a rewrite would be noticed.
TEST_F(ArenaScreens, SelectionFailureKeepsTheTexts) {
    Script(Op::ZGS_GET_PVPINFOS, {testkit::Reply(Op::ZGS_GET_PVPINFOS_FAIL_U, ZGS_GET_PVPINFOS_FAIL_U{3})});
    csArenaselectview* view = OpenSelect();
    view->m_strSoloscore->SetText("77 PT");
    view->InitArenaselectview();
    ASSERT_TRUE(Settle(Op::ZGS_GET_PVPINFOS));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_EQ(view->m_strSoloscore->text(), "77 PT");
    EXPECT_FALSE(view->m_bRefreshable);
}

// Two stored steps start a tutorial from this screen, another step and a missing one do not. The
// list must still be empty right after the show and is filled only once frames have passed.
TEST_F(ArenaScreens, TutorialStepStartsAFrameAfterTheShow) {
    struct Case {
        int32_t stored;  // -1: none stored (10000)
        bool starts;
    };
    for (const Case c : {Case{125000, true}, Case{155000, true}, Case{-1, false}, Case{130000, false}}) {
        nav.tutorials.clear();
        // The key starts with the user index 4321 from SetUp, so the step belongs to this user.
        if (c.stored >= 0) eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", c.stored);
        csArenaselectview* view = OpenSelect();
        EXPECT_TRUE(nav.tutorials.empty());
        stepper.Step(2);
        EXPECT_EQ(nav.tutorials, c.starts ? std::vector<int32_t>{c.stored} : std::vector<int32_t>{})
            << c.stored;
        eng::Destroy(view->gameObject());
        // Removes the stored step, since the case with -1 relies on finding none.
        eng::PlayerPrefs::DeleteAll();
    }
}

// Checks the solo lobby's texts from a prepared state, then the two sides of the refresh rule. The
// user has 1500 points and so stands in row 2 of the solo table, whose WINCOIN of 12 is expected
// on the opponent's row.
TEST_F(ArenaScreens, SoloLobbyShowsEscapedPeersAndTheStreak) {
    um->m_PvpInfos1 = Tickets(2, 3);
    um->m_PvpInfos1.ENEMIES[1].BATTLERESULT = 1;
    um->m_PvpInfos1.RESETCOUNT = -1;
    um->m_PvpInfos2.PVP1ON1SCORE = 1500;
    um->m_PvpInfos2.PVP1ON1STREAK = 9;
    um->m_PvpInfos2.PVP1ON1SEASONEND = 20250102;
    // The last day of the season counts in full. From 22:58:59 on the 1st to the midnight that
    // ends the 2nd there are 90061 seconds, which is 1 day and 01:01:01.
    At(20250101225859);
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();
    EXPECT_EQ(solo->m_strRemainday->text(), "1");
    EXPECT_EQ(solo->m_strRemaintime->text(), "01:01:01");
    EXPECT_EQ(solo->m_strMyarenacoin->text(), "0");
    EXPECT_EQ(solo->m_strMylevel->text(), "SERIES C - LEVEL 3");
    EXPECT_EQ(solo->m_strSolotickettime->text(), "00:00:00");  // missing tickets but no stamp
    eng::GameObject* win = solo->m_tfEffectlist->GetChild(1);
    ASSERT_TRUE(win->activeSelf());
    // A streak of 9 shows as 10, because the figure includes the next win.
    EXPECT_EQ(Label(win, "T2"), "10");
    EXPECT_EQ(Label(win, "T4"), "+50<size=20>PT</size>");
    ASSERT_EQ(solo->m_tfEnemylist->childCount(), 4);
    auto* row = solo->m_tfEnemylist->GetChild(1)->GetComponent<csPvpuserinfoitem>();
    // The nickname has to appear as plain characters and not as bold text.
    EXPECT_EQ(row->m_strMyname->text(), eng::EscapeRichText("<b>peer</b>"));
    EXPECT_EQ(row->m_strCoinup->text(), "+12");
    EXPECT_TRUE(row->m_objWinback->activeSelf());
    // The count of -1 is shown as 0, although the refresh button does not treat it as 0.
    EXPECT_EQ(solo->m_strResetcount->text(), "0\t");
    EXPECT_TRUE(solo->m_objListRefreshback->activeSelf());
    // A count of -1 is not 0: the refresh still asks the server.
    Script(Op::ZGS_RESET_PVPENEMYIES,
           {testkit::Reply(Op::ZGS_RESET_PVPENEMYIES_FAIL_U, ZGS_RESET_PVPENEMYIES_FAIL_U{1})});
    solo->OnClickedRefreshlist();
    ASSERT_TRUE(Settle(Op::ZGS_RESET_PVPENEMYIES));
    EXPECT_EQ(um->m_PvpInfos1.ENEMIES[1].BATTLERESULT, 1);  // the list stays as it was
    um->m_PvpInfos1.RESETCOUNT = 0;
    solo->OnClickedRefreshlist();  // unfought opponents and no refresh left: ignored
    stepper.Step(3);
    // Still the one request from before, so the second click sent nothing.
    EXPECT_EQ(Sent(Op::ZGS_RESET_PVPENEMYIES).size(), 1u);
}

// The list's own reset grants the reward it carries (added, not replaced) and shows it; a
// reward flag other than 1 or a count below 1 grants nothing; every refusal shows the one text.
TEST_F(ArenaScreens, SoloResetGrantsItsRewardAndRefusalsSaySo) {
    um->m_PvpInfos1 = Tickets(2, 3);
    um->m_PvpInfos1.RESETCOUNT = 2;
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();
    struct Case {
        bool refused;
        int32_t isreward, count;
        int32_t held;  // the item's count after
        bool shown;
    };
    // The fields are refused, reward flag, reward count, items held afterwards and popup shown.
    // One item is held before each round, so the first case ends at 1 + 5 = 6. The last case has
    // the flag and count of the first but receives the refusal, so neither may take effect.
    for (const Case c : {Case{false, 1, 5, 6, true}, Case{false, 1, 0, 1, false}, Case{false, 2, 5, 1, false},
                         Case{false, 0, 5, 1, false}, Case{true, 1, 5, 1, false}}) {
        // Each round starts from one item, the old opponent and no reward popup; otherwise the
        // result of the round before would leak into this one.
        um->m_hashMyitems[40] = {40, 1};
        um->m_PvpInfos1.ENEMIES[0].USERINDEX = 100;
        if (csItemrecvPopup::INSTANCE) eng::Destroy(csItemrecvPopup::INSTANCE.get());
        stepper.Step(1);
        ClearPopups();
        ZGS_RESET_PVPENEMYIES_SUCC_U reset = Tickets(4, 3);
        // The new list starts with 900 and the old one with 100, which shows whether the reply
        // replaced it.
        reset.ENEMIES[0].USERINDEX = 900;
        reset.RESETCOUNT = 1;
        reset.ISREWARD = c.isreward;
        reset.REWARD[0] = {40, c.count};
        Script(Op::ZGS_RESET_PVPENEMYIES,
               {c.refused ? testkit::Reply(Op::ZGS_RESET_PVPENEMYIES_FAIL_U, ZGS_RESET_PVPENEMYIES_FAIL_U{7})
                          : testkit::Reply(Op::ZGS_RESET_PVPENEMYIES_SUCC_U, reset)});
        solo->OnClickedRefreshlist();
        ASSERT_TRUE(Settle(Op::ZGS_RESET_PVPENEMYIES));
        EXPECT_EQ(um->m_hashMyitems.at(40).m_iCount, c.held) << c.isreward << " " << c.count;
        EXPECT_EQ(csItemrecvPopup::INSTANCE.get() != nullptr, c.shown) << c.isreward << " " << c.count;
        EXPECT_EQ(um->m_PvpInfos1.ENEMIES[0].USERINDEX, c.refused ? 100 : 900);
        EXPECT_EQ(Popups(),
                  c.refused
                      ? std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)}
                      : std::vector<std::string>{});
    }
}

// Follows a solo start through its stages: the team checks, the opponent's information, three
// refusals and the battle. The refusals must leave the navigator untouched.
TEST_F(ArenaScreens, SoloStartRefusalsAndTheBattleHandOver) {
    um->m_PvpInfos1 = Tickets(2, 3);
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();
    solo->SelectEnemyitem(um->m_PvpInfos1.ENEMIES[0]);  // no battleship
    EXPECT_FALSE(solo->m_Pvpenemyinfoview->gameObject()->activeSelf());
    // With a battleship but no operator the second check refuses, so there are two popups by now.
    um->m_Pvpsoloteam.m_iSpaceshipid = 7;
    solo->SelectEnemyitem(um->m_PvpInfos1.ENEMIES[0]);  // no weapon operator
    EXPECT_EQ(Popups().size(), 2u);
    FullTeam(um->m_Pvpsoloteam);
    // This time the start comes from a row, and the fourth row must pass on opponent 103.
    solo->m_tfEnemylist->GetChild(3)->GetComponent<csPvpuserinfoitem>()->OnClickedStart();
    csPvpenemyinfoview* info = solo->m_Pvpenemyinfoview.get();
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->m_Enemyinfo.USERINDEX, 103);
    EXPECT_EQ(info->m_strMyname->text(), "Lv 0. " + eng::EscapeRichText("<b>peer</b>"));
    ClearPopups();
    struct Case {
        PacketEntry reply;
        const char* text;
    };
    // Code 1 has a text of its own. Code 2 gets the general text here, whereas the three-on-three
    // start has a crystal message for it. The last reply has two bytes, too few to be read as a
    // refusal.
    const Case cases[] = {
        {testkit::Reply(Op::ZGS_PVPSOLO_START_FAIL_U, ZGS_PVPSOLO_START_FAIL_U{1}),
         "티켓이 부족하여 시작할 수 없습니다."},
        {testkit::Reply(Op::ZGS_PVPSOLO_START_FAIL_U, ZGS_PVPSOLO_START_FAIL_U{2}), csRequestTask::kFailText},
        {PacketEntry{proto::Op(Op::ZGS_PVPSOLO_START_FAIL_U), std::vector<uint8_t>(2, 0)},
         csRequestTask::kFailText},  // a refusal that does not read
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Script(Op::ZGS_PVPSOLO_START, {cases[i].reply});
        info->OnClickedStartgame();
        ASSERT_TRUE(StepUntil([&] { return !Popups().empty() && Busy() == 0; }));
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(cases[i].text)) << i;
        ClearPopups();
    }
    EXPECT_TRUE(nav.calls.empty());
    // Set to 4 beforehand, so that counts of 0 in the reply can be seen to leave them alone.
    um->m_iNewquestcount = {4, 4, 4, 4};
    ZGS_PVPSOLO_START_SUCC_U ok;
    ok.ENEMYUSERINDEX = 103;
    ok.PVP1ON1TICKETCOUNT = 1;
    ok.PVP1ON1CHARGETIME = 20250101120000;
    ok.BATTLEKEY = 9876;
    Script(Op::ZGS_PVPSOLO_START, {testkit::Reply(Op::ZGS_PVPSOLO_START_SUCC_U, ok)});
    info->OnClickedStartgame();
    ASSERT_TRUE(Settle(Op::ZGS_PVPSOLO_START, 3));
    const auto sent = testkit::Asked<ZGS_PVPSOLO_START>(Sent(Op::ZGS_PVPSOLO_START).back().m_arrPayload);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->ENEMYUSERINDEX, 103);
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_EQ(um->m_PvpInfos1.PVP1ON1TICKETCOUNT, 1);
    EXPECT_EQ(um->m_iNewquestcount, (std::array<int32_t, 4>{4, 4, 4, 4}));  // counts of 0 keep them
    // A solo start refreshes the quests but not the gold, unlike the three-on-three start.
    EXPECT_EQ(hub.calls, std::vector<std::string>{"RefreshQuest"});
    EXPECT_EQ(nav.calls, std::vector<std::string>{"Pvpsolostart"});
    EXPECT_EQ(nav.pvpOpponent, 103);
    EXPECT_EQ(nav.pvpBattlekey, 9876);
}

// What the opponent screen hands its team skill box.
struct SkillboxNavigator : testkit::StubFleetNavigator {
    // Records the unique indexes in the order received and clears the earlier ones first, so a
    // second call replaces the first. A null piece list ends up the same as an empty one.
    void FillTeamSkillbox(eng::GameObject* box, std::span<const ZGS_MYOPERATOR> operators,
                          std::span<const ZGS_MYPART> parts, std::span<const ZGS_MYOPERATOREQUIP> equips,
                          const std::vector<ZGS_MYSPACESHIPEQUIP>* pieces) override {
        filled = box;
        operatorkeys.clear();
        for (const ZGS_MYOPERATOR& o : operators) operatorkeys.push_back(o.m_iUniqindex);
        partkeys.clear();
        for (const ZGS_MYPART& p : parts) partkeys.push_back(p.m_iUniqindex);
        equipkeys.clear();
        for (const ZGS_MYOPERATOREQUIP& e : equips) equipkeys.push_back(e.m_iUniqindex);
        piecekeys.clear();
        if (pieces != nullptr)
            for (const ZGS_MYSPACESHIPEQUIP& p : *pieces) piecekeys.push_back(p.m_iUniqindex);
    }
    eng::GameObject* filled = nullptr;
    std::vector<int32_t> operatorkeys, partkeys, equipkeys, piecekeys;
};

// The opponent screen must pass the opponent's own operators, parts and equipment to the skill
// box. Empty slots keep their places in the operator and part lists, while the battleship's pieces
// are reduced to those it wears.
TEST_F(ArenaScreens, OpponentInfoGivesItsSkillBoxTheOpponentsTeam) {
    // The box is the operator screens'; a stand-in of it under its path.
    csUITemplates::Register(sidepanelpaths::kTeamskillbox, [](eng::GameObject* parent) -> eng::GameObject* {
        return csTreeBuilder::Root(parent, "Teamskillbox");
    });
    SkillboxNavigator fleet;
    // Battleship 40 gets a table row and 41 does not; the end of the test depends on that
    // difference.
    Store().m_hashSpaceships[40] = std::make_shared<jsSpaceship>();
    um->m_PvpInfos1 = Tickets(2, 3);
    PvpTeamBlock& team = um->m_PvpInfos1.ENEMIES[0].TEAM[0];
    team.SPACESHIP[0].m_iSpaceshipindex = 40;
    // The slots name 61, none and 63, while the pieces are listed as 63, 61 and 99. The expected
    // 61, 63 therefore proves both the order by slot and the dropping of 99.
    team.SPACESHIP[0].m_arrEquipuniqindexes = {61, 0, 63};
    team.SPACESHIPEQUIPS[0].m_iUniqindex = 63;
    team.SPACESHIPEQUIPS[1].m_iUniqindex = 61;
    team.SPACESHIPEQUIPS[2].m_iUniqindex = 99;  // not worn by the battleship
    for (int32_t i = 0; i < 4; ++i) {
        // The third operator slot is empty, which gives 11, 12, 0, 14 and not a shortened list.
        team.OPERATORS[static_cast<size_t>(i)].m_iUniqindex = i == 2 ? 0 : 11 + i;
        team.OPERATOREQUIPS[static_cast<size_t>(i)].m_iUniqindex = 21 + i;
    }
    // Slots 0 and 2 stay empty, so the parts arrive as 0, 31, 0, 33.
    team.PARTS[1].m_iUniqindex = 31;
    team.PARTS[3].m_iUniqindex = 33;
    FullTeam(um->m_Pvpsoloteam);
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();
    solo->SelectEnemyitem(um->m_PvpInfos1.ENEMIES[0]);
    csPvpenemyinfoview* info = solo->m_Pvpenemyinfoview.get();
    ASSERT_TRUE(info->m_Teamskillbox);
    EXPECT_EQ(fleet.filled, info->m_Teamskillbox.get());
    EXPECT_EQ(fleet.operatorkeys, (std::vector<int32_t>{11, 12, 0, 14}));
    EXPECT_EQ(fleet.partkeys, (std::vector<int32_t>{0, 31, 0, 33}));
    EXPECT_EQ(fleet.equipkeys, (std::vector<int32_t>{21, 22, 23, 24}));
    EXPECT_EQ(fleet.piecekeys, (std::vector<int32_t>{61, 63}));  // in the battleship's slot order
    // The parts of slots 1 and 3 fill the first two icons.
    EXPECT_TRUE(info->m_Partsicons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(info->m_Partsicons[2]->gameObject()->activeSelf());
    // A battleship without its table row gives the box no pieces.
    team.SPACESHIP[0].m_iSpaceshipindex = 41;
    // The variable team refers to the stored opponent itself, so the changed battleship index is
    // already in what is passed here.
    solo->SelectEnemyitem(um->m_PvpInfos1.ENEMIES[0]);
    EXPECT_TRUE(fleet.piecekeys.empty());
    // The operators still arrive, so a missing battleship row costs the pieces and nothing else.
    EXPECT_EQ(fleet.operatorkeys, (std::vector<int32_t>{11, 12, 0, 14}));
}

// The reply has the success opcode but cannot be decoded, which must count as an empty ranking and
// not as a failure. If it were a failure, m_bRankingready would stay false and the start below
// would send nothing.
TEST_F(ArenaScreens, ARefusedRankingShowsNoRanksAndLeavesTheStartUsable) {
    for (csTeamloadout& t : um->m_Pvp3on3team) FullTeam(t);
    um->m_PvpInfos1 = Tickets(0, 2);
    // A row count of 51 with no rows behind it, which the decoder refuses.
    PacketEntry refused{proto::Op(Op::ZGS_GET_PVPRANKING_SUCC_U), pvptest::PvpBytes().I32(51).b};
    csArena3on3view* view = Open3on3({refused});
    EXPECT_TRUE(view->m_bRankingready);
    EXPECT_EQ(view->m_strRanking1->text(), "-");  // no total rank
    EXPECT_EQ(view->m_strCurranking->text(), "");
    EXPECT_EQ(view->m_tfRankparent->childCount(), 0);
    EXPECT_EQ(view->m_iMytotalrank, 0);
    // Scripted without replies, because the test ends once the start request has gone out. With
    // two tickets in hand no crystal question comes first.
    Script(Op::ZGS_PVP3ON3_START, {});
    view->OnClickedStartgame();
    EXPECT_TRUE(Settle(Op::ZGS_PVP3ON3_START));
}

// Opens the lobby once for each rank and reads the rank text, the listed row and the user's own
// row. A current rank of 0 gives an empty text, while a total rank of 0 gives "-".
TEST_F(ArenaScreens, RankingOrdinalsAndTheOwnRow) {
    um->m_PvpInfos2.PVP3ON3SCORE = 600;
    struct Case {
        int32_t rank;
        const char* text;
    };
    for (const Case c : {Case{1, "1 <size=25>st</size>"}, Case{2, "2 <size=25>nd</size>"},
                         Case{3, "3 <size=25>rd</size>"}, Case{4, "4 <size=25>th</size>"},
                         Case{11, "11 <size=25>th</size>"}, Case{21, "21 <size=25>th</size>"}, Case{0, ""}}) {
        RankingRowBlock peer{5, 77, u"<i>x</i>", 999};
        csArena3on3view* view = Open3on3({Ranking(c.rank, 0, {peer})});
        EXPECT_EQ(view->m_strCurranking->text(), c.text) << c.rank;
        EXPECT_EQ(view->m_strRanking1->text(), "-");
        ASSERT_EQ(view->m_tfRankparent->childCount(), 1);
        auto* row = view->m_tfRankparent->GetChild(0)->GetComponent<csRankitem>();
        EXPECT_EQ(row->m_strName->text(), eng::EscapeRichText("<i>x</i>"));
        EXPECT_EQ(row->m_strScore->text(), "999 PT");
        auto* mine = view->m_objMyRank->GetComponent<csRankitem>();
        // The own row takes its number and points from the user state, so it shows 600 points
        // although the reply does not contain them.
        EXPECT_EQ(mine->m_iUsernumber, 4321);
        EXPECT_EQ(mine->m_strScore->text(), "600 PT");
        EXPECT_TRUE(view->m_bRankingready);
        // Removes the parent along with the lobby and takes a step, so that the next case opens a
        // fresh screen.
        eng::Destroy(view->transform()->parent()->gameObject());
        stepper.Step();
    }
}

// First a start refused over one incomplete team, then a successful one. The reply's values must
// reach the user state, and its first opponent and battle key must reach the navigator.
TEST_F(ArenaScreens, ThreeOnThreeStartReachesTheBattle) {
    for (csTeamloadout& t : um->m_Pvp3on3team) FullTeam(t);
    // The second team loses its first operator while keeping its battleship, so the operator
    // message is expected and not the battleship one.
    um->m_Pvp3on3team[1].m_iOperatorids[0] = 0;
    um->m_PvpInfos1 = Tickets(0, 2);
    csArena3on3view* view = Open3on3({Ranking(3, 40)});
    EXPECT_TRUE(view->m_Starttagname[0]->activeSelf());
    view->OnClickedStartgame();  // team 2 has no weapon operator: the editor opens
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("no operator"));
    EXPECT_TRUE(view->m_Arena3on3Teamsetting->activeSelf());
    // Closed by hand, since the refused start had opened the editor panel.
    view->m_Arena3on3Teamsetting->SetActive(false);
    FullTeam(um->m_Pvp3on3team[1]);
    ClearPopups();
    nav.calls.clear();  // the refusal asked the navigator for the editor first

    ZGS_PVP3ON3_START_SUCC_U ok;
    ok.OPPONENT[0].USERINDEX = 555;
    ok.PVP3ON3TICKETCOUNT = 1;
    ok.CRYSTAL = 70;
    ok.NEWQUESTCOUNTS = {0, 2, 0, 0};
    ok.BATTLEKEY = 31337;
    Script(Op::ZGS_PVP3ON3_START, {testkit::Reply(Op::ZGS_PVP3ON3_START_SUCC_U, ok)});
    view->OnClickedStartgame();
    ASSERT_TRUE(Settle(Op::ZGS_PVP3ON3_START));
    const auto sent = testkit::Asked<ZGS_PVP3ON3_START>(Sent(Op::ZGS_PVP3ON3_START).back().m_arrPayload);
    ASSERT_TRUE(sent);
    // With two tickets the request says that no crystals are to be used.
    EXPECT_EQ(sent->ISCRYSTAL, 0);
    EXPECT_EQ(nav.calls, std::vector<std::string>{"Pvp3on3start"});
    EXPECT_EQ(nav.pvpOpponent, 555);
    EXPECT_EQ(nav.pvpBattlekey, 31337);
    EXPECT_EQ(um->m_iCrystal, 70);
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    // The reply's count of 1 has replaced the 2 from the start of the test.
    EXPECT_EQ(um->m_PvpInfos1.PVP3ON3TICKETCOUNT, 1);
    // The quests are refreshed before the gold; the hand-over to the battle is recorded in the
    // navigator's own list.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"RefreshQuest", "RefreshMygold"}));
}

// Without tickets the start must ask before it sends anything. A refusal by the user ends it
// there, and an agreement sends the crystal flag, after which each server refusal has to show its
// text.
TEST_F(ArenaScreens, NoTicketAsksForCrystalsAndTheFailureTexts) {
    for (csTeamloadout& t : um->m_Pvp3on3team) FullTeam(t);
    um->m_PvpInfos1 = Tickets(0, 0);
    csArena3on3view* view = Open3on3({Ranking(3, 40)});
    EXPECT_TRUE(view->m_Starttagname[1]->activeSelf());
    EXPECT_EQ(view->m_strRanking1->text(), "40");
    view->OnClickedStartgame();
    // Put together from two messages with the price of 50 between them.
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("pay 50 crystals?"));
    ASSERT_TRUE(Answer(false));
    stepper.Step(3);
    EXPECT_TRUE(Sent(Op::ZGS_PVP3ON3_START).empty());
    struct Case {
        PacketEntry reply;
        const char* text;
    };
    // Codes 1 and 2 have their own texts. Code 9 and a reply of two bytes, too short to be read,
    // share the general one.
    const Case cases[] = {
        {testkit::Reply(Op::ZGS_PVP3ON3_START_FAIL_U, ZGS_PVP3ON3_START_FAIL_U{1}),
         "티켓이 부족하여 시작할 수 없습니다."},
        {testkit::Reply(Op::ZGS_PVP3ON3_START_FAIL_U, ZGS_PVP3ON3_START_FAIL_U{2}),
         "크리스탈이 부족하여 시작할 수 없습니다."},
        {testkit::Reply(Op::ZGS_PVP3ON3_START_FAIL_U, ZGS_PVP3ON3_START_FAIL_U{9}), csRequestTask::kFailText},
        {PacketEntry{proto::Op(Op::ZGS_PVP3ON3_START_FAIL_U), std::vector<uint8_t>(2, 0)},
         csRequestTask::kFailText},  // a refusal that does not read
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ClearPopups();
        Script(Op::ZGS_PVP3ON3_START, {cases[i].reply});
        // There is still no ticket, so the question returns in each round and has to be answered
        // again.
        view->OnClickedStartgame();
        ASSERT_TRUE(Answer(true));
        ASSERT_TRUE(StepUntil([&] { return !Popups().empty() && Busy() == 0; }));
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(cases[i].text)) << i;
        const auto sent = testkit::Asked<ZGS_PVP3ON3_START>(Sent(Op::ZGS_PVP3ON3_START).back().m_arrPayload);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->ISCRYSTAL, 1);
    }
    // None of the refusals may lead into a battle.
    EXPECT_TRUE(nav.calls.empty());
}

// A league row with values that lead nowhere must still let the lobby open. League 99 has no name,
// so the tier line begins with the separator, and DOWNLEVEL 77 finds no row.
TEST_F(ArenaScreens, ThreeOnThreeShowFromABrokenRowAndTheTopPercentage) {
    um->m_PvpInfos2.PVP3ON3SCORE = 950;  // row 3: LEAGUE 99, DOWNLEVEL 77, both out of range
    csArena3on3view* view = Open3on3({Ranking(0, 0)});
    EXPECT_EQ(view->m_str3on3Leaguename->text(), "");
    EXPECT_EQ(view->m_strTiername->text(), " - LEVEL 3");
    // Top row 3 (the row count): base 900 + 100.
    struct Case {
        int32_t points;
        float percent;
    };
    // With a base of 1000, 500 points give 50 percent and 1000 points give 0. At 5000 points the
    // formula gives -400, which is raised to 0.
    for (const Case c : {Case{0, 100.f}, Case{500, 50.f}, Case{1000, 0.f}, Case{5000, 0.f}})
        EXPECT_FLOAT_EQ(csArena3on3view::TopPercent(c.points), c.percent) << c.points;
}

// The lobby says its league once on its line, as the tier and its level ("GOLD - LEVEL 2"); the
// league whose ranking the tabs list stands under its own heading, not beside it as a repeat.
TEST_F(ArenaScreens, ThreeOnThreeSaysItsLeagueOnceOnItsLine) {
    // 600 points lie between 500 and 900 and so belong to row 2, which has a tier name.
    um->m_PvpInfos2.PVP3ON3SCORE = 600;
    csArena3on3view* view = Open3on3({Ranking(0, 0)});
    const std::string tier = view->m_str3on3Leaguename->text();
    ASSERT_FALSE(tier.empty());
    std::vector<eng::Text*> labels;
    // Collects the labels that are shown, so a hidden label with the same text does not count as a
    // repeat.
    view->gameObject()->GetComponentsInChildren<eng::Text>(labels, false);
    std::vector<std::string> named;  // the parents of the shown labels that draw the tier alone
    for (const eng::Text* t : labels)
        if (t->text() == tier) named.push_back(t->gameObject()->parent()->name());
    EXPECT_EQ(named, std::vector<std::string>{"Rankleague"});
    const eng::GameObject* heading = view->m_strRankleaguename->gameObject()->parent();
    ASSERT_NE(heading->FindChild("Caption"), nullptr);
    EXPECT_EQ(heading->FindChild("Caption")->GetComponent<eng::Text>()->text(), "Ranking of the league");
    EXPECT_EQ(view->m_strTiername->text(), tier + " - LEVEL " + view->m_str3on3Level->text());
    // The level is already part of the tier line, so its own label stays hidden although its text
    // is set.
    EXPECT_FALSE(view->m_str3on3Level->gameObject()->activeInHierarchy());
}

TEST_F(ArenaScreens, ThreeOnThreeSeasonRewardsShowOnlyWhatTheLeagueGives) {
    struct Case {
        int32_t points;
        const char *crystal, *coin;  // nullptr: not shown
    };
    // At 0 points the league has no reward cells and both labels are hidden. At 600 points the
    // cells are "30" and "0", and the zero is shown because the cell is filled.
    for (const Case c : {Case{0, nullptr, nullptr}, Case{600, "X30", "X0"}}) {
        um->m_PvpInfos2.PVP3ON3SCORE = c.points;
        csArena3on3view* view = Open3on3({Ranking(0, 0)});
        for (const auto& [label, want] : {std::pair{view->m_strFinishCrystal.get(), c.crystal},
                                          std::pair{view->m_strFinishPvpcoin.get(), c.coin}}) {
            EXPECT_EQ(label->gameObject()->activeSelf(), want != nullptr) << c.points;
            if (want != nullptr) {
                EXPECT_EQ(label->text(), want) << c.points;
            }
        }
        eng::Destroy(view->transform()->parent()->gameObject());
        stepper.Step();
    }
}

// Counts the popups under the lobby for several score changes and checks the remembered score
// afterwards. The league border lies at 500 points.
TEST_F(ArenaScreens, GradePopupShowsOnlyForALeagueChange) {
    struct Case {
        int32_t prev, now;
        int ups, downs;
        int32_t kept;
    };
    // A previous score of 0 announces nothing and stays 0. From 100 to 200 the league is the same,
    // so the old score stays as well. From 100 to 600 and back the league changes, which gives one
    // popup and moves the remembered score to the new one.
    for (const Case c : {Case{0, 600, 0, 0, 0}, Case{100, 200, 0, 0, 100}, Case{100, 600, 1, 0, 600},
                         Case{600, 100, 0, 1, 100}}) {
        um->m_iPvp3on3prevScore = c.prev;
        um->m_PvpInfos2.PVP3ON3SCORE = c.now;
        csArena3on3view* view = Open3on3({Ranking(0, 0)});
        int ups = 0, downs = 0;
        // The popups are created as children of the lobby, so looking through its direct children
        // finds them.
        for (int i = 0; i < view->gameObject()->childCount(); ++i) {
            const eng::GameObject* child = view->gameObject()->GetChild(i);
            if (child->GetComponent<csPvpgradeupView>()) ++ups;
            if (child->GetComponent<csPvpgradedownview>()) ++downs;
        }
        EXPECT_EQ(ups, c.ups) << c.prev << " " << c.now;
        EXPECT_EQ(downs, c.downs) << c.prev << " " << c.now;
        EXPECT_EQ(um->m_iPvp3on3prevScore, c.kept);
        eng::Destroy(view->transform()->parent()->gameObject());
        stepper.Step();
    }
    // A ranking that is refused leaves the change unseen: the next showing announces it again.
    um->m_iPvp3on3prevScore = 100;
    um->m_PvpInfos2.PVP3ON3SCORE = 600;
    Open3on3({testkit::Reply(Op::ZGS_GET_PVPRANKING_FAIL_U, ZGS_GET_PVPRANKING_FAIL_U{1})});
    EXPECT_EQ(um->m_iPvp3on3prevScore, 100);
}

// A click on a ranking row collects a batch of replies and opens the user information once, when
// the end message has come. The row itself may be destroyed in between.
TEST_F(ArenaScreens, RankRowOpensUserInfoWithAndWithoutTeams) {
    const auto newRow = [] {
        return eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csArena3on3view::kRankTemplatePath),
                                csUIView::SceneCanvas());
    };
    eng::GameObject* obj = newRow();
    auto* row = obj->GetComponent<csRankitem>();
    row->InitRankitem(77, 0, "x", 0);
    // A rank of 0 is written as a dash, but a score of 0 as a number.
    EXPECT_EQ(row->m_strNumber->text(), "-");
    EXPECT_EQ(row->m_strScore->text(), "0 PT");
    ZGS_GET_USERINFO_START_U user;
    user.m_strNickname = u"peer";
    ZGS_GET_USERINFO_MISSIONTEAM_U mission;
    mission.m_iTeamnumber = 2;
    ZGS_GET_USERINFO_PVPTEAM_U pvp;
    pvp.TEAMINDEX = 1;
    // The same arena team is sent twice, and the expected count is 1, since teams are kept by
    // their index.
    Script(Op::ZGS_GET_USERINFO, {testkit::Reply(Op::ZGS_GET_USERINFO_START_U, user),
                                  testkit::Reply(Op::ZGS_GET_USERINFO_MISSIONTEAM_U, mission),
                                  testkit::Reply(Op::ZGS_GET_USERINFO_PVPTEAM_U, pvp),
                                  testkit::Reply(Op::ZGS_GET_USERINFO_PVPTEAM_U, pvp),
                                  testkit::Reply(Op::ZGS_GET_USERINFO_END_U, ZGS_GET_USERINFO_END_U{})});
    row->OnClickedItem();
    eng::Destroy(obj);  // the request outlives the row
    ASSERT_TRUE(Settle(Op::ZGS_GET_USERINFO));
    EXPECT_EQ(hub.calls, std::vector<std::string>{"ShowUserinfo"});
    EXPECT_EQ(hub.nickname, "peer");
    EXPECT_EQ(hub.missions, 1u);
    EXPECT_EQ(hub.pvps, 1u);
    const auto sent = testkit::Asked<ZGS_GET_USERINFO>(Sent(Op::ZGS_GET_USERINFO).back().m_arrPayload);
    ASSERT_TRUE(sent);
    // The request names the user of the row and not the one who is playing.
    EXPECT_EQ(sent->m_iViewedindex, 77);
    // Without teams the screen still opens; without the end message it does not.
    const std::vector<std::vector<PacketEntry>> batches = {
        {testkit::Reply(Op::ZGS_GET_USERINFO_START_U, user),
         testkit::Reply(Op::ZGS_GET_USERINFO_END_U, ZGS_GET_USERINFO_END_U{})},
        {testkit::Reply(Op::ZGS_GET_USERINFO_START_U, user)},
    };
    for (size_t i = 0; i < batches.size(); ++i) {
        Script(Op::ZGS_GET_USERINFO, batches[i]);
        eng::GameObject* again = newRow();
        again->GetComponent<csRankitem>()->OnClickedItem();
        ASSERT_TRUE(Settle(Op::ZGS_GET_USERINFO, i + 2));
        eng::Destroy(again);
    }
    EXPECT_EQ(hub.missions, 0u);
    // One call from the full batch and one from the batch without teams; the batch without an end
    // adds none. The missing end is not reported in a popup either.
    EXPECT_EQ(hub.calls.size(), 2u);
    EXPECT_TRUE(Popups().empty());
}

// The popup ignores touches for its first two seconds. The finger is down from the beginning and
// stays there, so the popup has to close by itself once the time has passed.
TEST_F(ArenaScreens, GradePopupClosesOnATouchAfterTwoSeconds) {
    UseQuarterSteps();
    eng::GameObject* obj = eng::Instantiate(
        eng::Resources::Load<eng::ObjectTemplate>(csArena3on3view::kGradeupPath), csUIView::SceneCanvas());
    // The reference turns false when the object is destroyed, which is how the closing is
    // observed.
    eng::Ref<eng::GameObject> popup(obj);
    obj->GetComponent<csPvpgradeupView>()->InitPvpgradeupView(600);
    csUIView::ESCAPETIME = -10.f;
    Touch(true);
    stepper.Step(7);  // 1.75 s: a resting finger is not taken yet
    EXPECT_TRUE(popup);
    // Two more quarter steps make 2.25 seconds, just past the limit.
    stepper.Step(2);
    EXPECT_FALSE(popup);
}

}  // namespace

// The team editor button of both lobbies first runs without an editor from the navigator and then
// with one. Without one the lobby's own panel must open; with one it must stay closed.
TEST_F(ArenaScreens, TeamEditorsComeFromTheNavigatorWithThePlaceholderAsFallback) {
    um->m_PvpInfos1 = Tickets(2, 2);
    csArena3on3view* team = Open3on3({Ranking(3, 40)});
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();

    // no editor given: the lobbies keep their placeholders
    solo->OnClickedTeamsetting();
    team->OnClickedTeamsetting();
    EXPECT_TRUE(solo->m_Pvpsolosetting->activeSelf());
    EXPECT_TRUE(team->m_Arena3on3Teamsetting->activeSelf());
    // Closed again, so that the later checks show whether the second round opened them.
    solo->m_Pvpsolosetting->SetActive(false);
    team->m_Arena3on3Teamsetting->SetActive(false);

    eng::Ref<eng::GameObject> editor = eng::GameObject::CreateUI("Editor");
    // From here on the navigator returns an object, which tells the lobbies that the editor has
    // been taken care of.
    nav.arenaTeamsetting = [&](int32_t) { return editor.get(); };
    nav.calls.clear();
    solo->OnClickedTeamsetting();
    team->OnClickedTeamsetting();
    // The argument tells the editors apart: 0 for solo and 1 for three-on-three.
    EXPECT_EQ(nav.calls, (std::vector<std::string>{"ShowArenaTeamsetting(0)", "ShowArenaTeamsetting(1)"}));
    EXPECT_FALSE(solo->m_Pvpsolosetting->activeSelf());
    EXPECT_FALSE(team->m_Arena3on3Teamsetting->activeSelf());
}

namespace {

// The three-on-three lobby's Start stays where it was when a streak comes to show, and the streak
// says what its figures count.
TEST_F(ArenaScreens, TheThreeOnThreeStartStaysWhenAStreakShowsAndTheStreakSaysWhatItCounts) {
    // Replaces the table from SetUp, whose three-on-three rows have no streak cells and could not
    // show a streak.
    Store().m_hashPvpCsvs[2] = csIntTable<csRow>{
        {1, Row({{"LEAGUEPOINT", "0"},
                 {"LEAGUE", "1"},
                 {"LEVEL", "1"},
                 {"DOWNLEVEL", "1"},
                 {"WINSTREAK", "3,5"},
                 {"WINSTREAKBONUS", "10"}})},
    };
    um->m_PvpInfos1 = Tickets(2, 3);
    // Opens the lobby with the given streak, checks the streak's figures and captions, and returns
    // where the Start button was placed.
    const auto startAt = [&](int32_t streak) {
        um->m_PvpInfos2.PVP3ON3STREAK = streak;
        csArena3on3view* view = Open3on3({Ranking(3, 40)});
        // The layout has to be worked out before positions can be read, and the check below makes
        // sure that the button really got one. Otherwise two unplaced buttons would compare as
        // equal.
        eng::Look::Flush();
        eng::GameObject* start = view->gameObject()->FindChild("Start");
        EXPECT_TRUE(start && eng::Look::Placed(*start));
        const std::pair<float, float> at =
            start ? std::pair{start->look().x, start->look().y} : std::pair{0.f, 0.f};
        eng::GameObject* win = view->m_tfEffectlist->GetChild(1);
        EXPECT_EQ(win->activeSelf(), streak > 0);
        if (streak > 0) {
            EXPECT_EQ(csLookCaptions::Find(*win->FindChild("T2"), false), "Wins in a row with your next win");
            EXPECT_EQ(csLookCaptions::Find(*win->FindChild("T4"), false), "Bonus for that win");
        }
        // Destroyed at once and not at a later step, so the second lobby does not open beside the
        // first.
        eng::DestroyImmediate(view->transform()->parent()->gameObject());
        return at;
    };
    // The position without a streak is the reference, and a streak of 9 must give the same pair.
    const std::pair<float, float> without = startAt(0);
    EXPECT_EQ(startAt(9), without);
}

// Each opponent's row puts its Start where every other row has it, whatever its name, points and
// ship say.
TEST_F(ArenaScreens, EveryOpponentRowHasItsStartInOnePlace) {
    // The rows are made to differ in what could push the button aside: a two-letter name, a very
    // long one and a six-digit score.
    um->m_PvpInfos1 = Tickets(2, 3);
    um->m_PvpInfos1.ENEMIES[0].NICKNAME = u"Al";
    um->m_PvpInfos1.ENEMIES[1].NICKNAME = u"An opponent with a much longer name";
    um->m_PvpInfos1.ENEMIES[2].SCORE = 123456;
    csArenaselectview* select = OpenSelect();
    select->OnClickedSolobattle();
    csArenasoloview* solo = select->m_Arenasoloview.get();
    ASSERT_EQ(solo->m_tfEnemylist->childCount(), 4);
    eng::Look::Flush();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* start = solo->m_tfEnemylist->GetChild(i)->FindChild("Start");
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(eng::Look::Placed(*start)) << i;
        // Only the horizontal position is kept, as the rows stand at different heights.
        xs.push_back(start->look().x);
    }
    // Compared with the first row, so a failure names the row that moved.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(xs[static_cast<size_t>(i)], xs[0]) << "row " << i;
}

}  // namespace
