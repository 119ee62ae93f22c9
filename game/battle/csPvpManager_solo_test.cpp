// The PvP solo battle against the fake game server: the opponent's fleet, the decision by the
// first ship down, the report's fields and the result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csHero.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csPvpResult.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"

namespace {

using Z = ZGSProtocol;

// What the arena result screen's solo filler was given.
struct SoloShown {
    bool won = false;
    int32_t newpoints = 0, pointchange = 0, streakkind = 0;
    float hits = 0.f;
};

// The arena result screen as the battle hands it over.
class SoloResultStandin : public eng::Component {
    ENG_MESSAGES(SoloResultStandin, ENG_MSG(StartCompleteSolo))
public:
    inline static std::vector<SoloShown>* shown = nullptr;
    void StartCompleteSolo(csPvpResultArgs* args) {
        if (shown && args)
            shown->push_back(
                {args->won, args->newpoints, args->pointchange, args->streakkind, args->battlefigures[0]});
    }
};

class csPvpManagerSoloTest : public setuptest::BattleSetup, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleSetup::SetUp();
        RegisterResultTemplates();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        data->m_bLoadComplete = true;
        data->m_Popupcodes.AddText("csPvpManager1-2", "The planet is taken.");
        user->m_lGold = 100;
    }
    void TearDown() override {
        Unlink();
        BattleSetup::TearDown();
    }

    // The arena result opens as a stand-in that writes down what it was given.
    static void ShowResultsIn(std::vector<SoloShown>& shown) {
        SoloResultStandin::shown = &shown;
        eng::Resources::RegisterTemplate(std::string(kPvpresultTemplate), [](eng::GameObject* parent) {
            auto* root = eng::GameObject::CreateUI("Pvpsoloresult", parent);
            root->AddComponent<SoloResultStandin>();
            return root;
        });
    }

    // The opponent flies the test team's ship and operators; the server says it holds more
    // operators than it sent.
    ZGS_WAR_GETUSERINFO_SUCC_U Opponent() const {
        ZGS_WAR_GETUSERINFO_SUCC_U rec;
        rec.m_iGroupindex = 12;
        rec.m_iPlanetindex = 34;
        rec.m_lExp = 9000;
        WarUserteamRecord& lead = rec.m_arrTeams[0];
        lead.m_arrSpaceship[0].m_iUniqindex = 901;
        lead.m_arrSpaceship[0].m_iSpaceshipindex = kShip;
        lead.m_arrSpaceship[0].m_iLevel = kShiplevel;
        for (size_t i = 0; i < 4; ++i) lead.m_arrOperators[i] = operators[i];
        lead.m_iPartscount = 3;  // none came
        rec.m_iOperatorcount = 9;
        rec.m_arrOperators.assign(operators.begin(), operators.end());
        return rec;
    }

    static PacketEntry ResultSucc(int32_t gained, int64_t gold) {
        ZGS_WAR_INVASION_RESULT_SUCC_U rec;
        rec.m_iGoldgained = gained;
        rec.m_lGold = gold;
        return testkit::Reply(Z::ZGS_WAR_INVASION_RESULT_SUCC_U, rec);
    }
    static PacketEntry ResultFail(int32_t code) {
        ZGS_WAR_INVASION_RESULT_FAIL_U rec;
        rec.m_iResult = code;
        return testkit::Reply(Z::ZGS_WAR_INVASION_RESULT_FAIL_U, rec);
    }

    csHero* Enemy() const { return mode->m_Enemyheroes.empty() ? nullptr : mode->m_Enemyheroes[0].get(); }

    // Starts the battle and steps until the opponent's ship is built.
    void Start(int32_t battlekey) {
        mode->Startpvp(Opponent(), battlekey, "Rival", 3, 2);
        ASSERT_TRUE(StepUntil(step, [&] { return Enemy() != nullptr; }));
    }
};

TEST_F(csPvpManagerSoloTest, TheFirstShipDownDecidesAndTheReportCarriesThisBattlesFigures) {
    struct Case {
        const char* name;
        bool playerdies;
        int32_t win;
    };
    const Case cases[] = {{"opponent down", false, 1}, {"player down", true, 0}};
    int32_t key = 700;
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        Script(Z::ZGS_WAR_INVASION_RESULT, {ResultSucc(0, 5000 + key)});
        // What an earlier mission left behind must not reach this battle's report.
        mode->m_fMydamage = 999.f;
        mode->m_bOneshot = false;
        Start(key);
        ASSERT_NE(battle->HERO(), nullptr);
        EXPECT_EQ(battle->pvpname, "Rival");
        EXPECT_EQ(battle->pvpexp, 9000);
        EXPECT_EQ(battle->pvplead, 3);
        EXPECT_EQ(Enemy()->TEAMNUMBER(), 2);
        EXPECT_TRUE(Enemy()->ISCOPY());
        EXPECT_TRUE(mode->ISONESHOT());
        mode->HeroDamage(25.5f);

        csHero* dead = c.playerdies ? battle->HERO() : Enemy();
        csHero* other = c.playerdies ? Enemy() : battle->HERO();
        EXPECT_TRUE(mode->DeadHero(dead, nullptr, 0.f));
        // A death after the decision is the battle's end, not a second defeat.
        EXPECT_TRUE(mode->DeadHero(other, nullptr, 0.f));

        ASSERT_TRUE(StepUntil(step, [&] { return Sent(Z::ZGS_WAR_INVASION_RESULT).size() == sent + 1; }));
        const auto r = Sent(Z::ZGS_WAR_INVASION_RESULT)[sent++];
        EXPECT_EQ(Field(r, 4), key);  // battle serial
        EXPECT_EQ(Field(r, 12), 12);  // group
        EXPECT_EQ(Field(r, 16), 34);  // planet
        EXPECT_EQ(Field(r, 20), 1);   // lead operator: none senior
        EXPECT_EQ(Field(r, 24), c.win);
        EXPECT_EQ(Field(r, 28), 25);  // damage taken in this battle only
        EXPECT_EQ(Field(r, 32), 1);   // one-shot, reset at the start
        EXPECT_EQ(Field(r, 36), 0);

        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->m_objInvasionclear.get() != nullptr; }, 400));
        auto* result = battle->m_objInvasionclear->GetComponent<csInvasionclear>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_iWin, c.win);
        // It says in words how the war went and what it brought.
        ASSERT_TRUE(result->m_strTitle && result->m_strGold);
        EXPECT_EQ(result->m_strTitle->text(), c.win ? "Invasion won" : "Invasion lost");
        EXPECT_EQ(result->m_strGold->text(), "0");
        EXPECT_EQ(user->m_lGold, 5000 + key);
        eng::DestroyImmediate(battle->m_objInvasionclear.get());
        battle->m_objInvasionclear = nullptr;
    }
}

TEST_F(csPvpManagerSoloTest, AReportThatFindsNoConnectionIsSentAgainWithoutEnd) {
    Script(Z::ZGS_WAR_INVASION_RESULT, {ResultSucc(0, 700)});
    Start(57);
    csNetworkManager::m_iGameport = ClosedPort();
    EXPECT_TRUE(mode->DeadHero(Enemy(), nullptr, 0.f));
    // Far past any request's usual time-out: still trying, no popup, no result.
    step.RunFor(30.f);
    EXPECT_TRUE(missionnet::Popups(canvas).empty());
    EXPECT_EQ(battle->m_objInvasionclear.get(), nullptr);
    EXPECT_TRUE(Sent(Z::ZGS_WAR_INVASION_RESULT).empty());
    csNetworkManager::m_iGameport = server.Port();
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->m_objInvasionclear.get() != nullptr; }, 400));
    EXPECT_EQ(Sent(Z::ZGS_WAR_INVASION_RESULT).size(), 1u);
    EXPECT_EQ(user->m_lGold, 700);
}

// The team list of the other way in goes again as long as no connection is made, as the report does.
TEST_F(csPvpManagerSoloTest, TheTeamFetchThatFindsNoConnectionIsSentAgainWithoutEnd) {
    Script(Z::ZGS_GET_PVPUSERTEAM,
           {testkit::Reply(Z::ZGS_GET_PVPUSERTEAM_END_U, ZGS_GET_PVPUSERTEAM_END_U{})});
    csNetworkManager::m_iGameport = ClosedPort();
    mode->m_iBattletype = 1;
    mode->Startpvp();
    step.RunFor(30.f);  // far past a request's usual time-out: no failure popup
    EXPECT_TRUE(missionnet::Popups(canvas).empty());
    EXPECT_EQ(mode->m_iBattletype, 1);
    csNetworkManager::m_iGameport = server.Port();
    ASSERT_TRUE(StepUntil(
        step, [&] { return mode->m_iBattletype == 4; }, 400));
    EXPECT_EQ(Sent(Z::ZGS_GET_PVPUSERTEAM).size(), 1u);
    EXPECT_TRUE(battle->ISWAVING());
}

// An empty slot of the opponent's collection (operator index 0) is no operator: the ship is built
// from the others.
TEST_F(csPvpManagerSoloTest, AnOpponentWithAnEmptySlotIsBuiltFromTheOthers) {
    ZGS_WAR_GETUSERINFO_SUCC_U rec = Opponent();
    rec.m_arrTeams[0].m_arrOperators[2] = ZGS_MYOPERATOR{};
    rec.m_arrOperators[2] = ZGS_MYOPERATOR{};
    rec.m_iOperatorcount = 4;
    mode->Startpvp(rec, 58, "Rival", 3, 2);
    ASSERT_TRUE(StepUntil(step, [&] { return Enemy() != nullptr; }));
    EXPECT_FALSE(Enemy()->DEAD());
}

TEST_F(csPvpManagerSoloTest, ARefusedReportShowsItsTextThenEndsTheBattleWithoutAResult) {
    Script(Z::ZGS_WAR_INVASION_RESULT, {ResultFail(2)});
    Start(55);
    EXPECT_TRUE(mode->DeadHero(Enemy(), nullptr, 0.f));
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 400));
    EXPECT_EQ(missionnet::Popups(canvas), std::vector<std::string>{"The planet is taken."});
    EXPECT_TRUE(nav.battleEndOpenlobby.empty());
    ASSERT_TRUE(missionnet::PressOK(canvas));
    ASSERT_TRUE(StepUntil(
        step, [&] { return !nav.battleEndOpenlobby.empty(); }, 10));
    EXPECT_EQ(battle->m_objInvasionclear.get(), nullptr);
}

// An arena challenge reports its end with the arena's own message, both ships' hit points for the
// server to decide by; the server's verdict moves the standing, the tickets and the coins, and the
// arena result screen shows it. Left from the settings panel the challenge is reported as lost.
TEST_F(csPvpManagerSoloTest, AnArenaChallengeReportsItsEndAndShowsTheServersStanding) {
    std::vector<SoloShown> shown;
    ShowResultsIn(shown);
    user->m_PvpInfos1.ENEMIES[0].USERINDEX = 12;
    user->m_PvpInfos1.PVP1ON1TICKETCOUNT = 4;
    user->m_PvpInfos2.PVP1ON1SCORE = 1500;
    user->m_hashMyitems[10] = {10, 200};
    const auto verdict = [](bool won) {
        ZGS_PVPSOLO_END_SUCC_U r;
        r.ENEMYUSERINDEX = 12;
        r.ISWIN = won ? 1 : 0;
        r.PVP1ON1TICKETCOUNT = 4;
        r.PVP1ON1CHARGETIME = 20300101000000;
        r.PVP1ON1STREAK = won ? 3 : -1;
        r.POINTS = {won ? 20 : -10, 0};
        r.NEWSCORE = won ? 1520 : 1490;
        if (won) r.COINREWARDS[0] = {10, 15};
        return testkit::Reply(Z::ZGS_PVPSOLO_END_SUCC_U, r);
    };
    struct Case {
        const char* name;
        bool playerdies;
        int32_t score, coins, result;
    };
    int32_t key = 88;
    for (const Case& c :
         {Case{"opponent down", false, 1520, 215, 1}, Case{"player down", true, 1490, 215, 2}}) {
        SCOPED_TRACE(c.name);
        shown.clear();
        Script(Z::ZGS_PVPSOLO_END, {verdict(!c.playerdies)});
        const size_t before = Sent(Z::ZGS_PVPSOLO_END).size();
        mode->StartArenasolo(Opponent(), ++key, "Rival", 3);
        ASSERT_TRUE(StepUntil(step, [&] { return Enemy() != nullptr; }));
        EXPECT_TRUE(mode->m_bArenasolo);
        battle->HERO()->ENERGYUI()->Hit(12.5f);
        csHero* dead = c.playerdies ? battle->HERO() : Enemy();
        dead->HP(0);
        EXPECT_TRUE(mode->DeadHero(dead, nullptr, 0.f));
        ASSERT_TRUE(StepUntil(
            step, [&] { return !shown.empty(); }, 400));
        const auto sent = Sent(Z::ZGS_PVPSOLO_END);
        ASSERT_EQ(sent.size(), before + 1);
        const auto report = testkit::Asked<ZGS_PVPSOLO_END>(sent.back().m_arrPayload);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->ENEMYUSERINDEX, 12);
        EXPECT_EQ(report->BATTLEKEY, key);
        EXPECT_EQ(report->MYHP == 0, c.playerdies);
        EXPECT_EQ(report->ENEMYHP == 0, !c.playerdies);
        EXPECT_FLOAT_EQ(report->GAMEDATA[0], 12.5f);
        EXPECT_EQ(shown[0].won, !c.playerdies);
        EXPECT_EQ(shown[0].newpoints, c.score);
        EXPECT_EQ(user->m_PvpInfos2.PVP1ON1SCORE, c.score);
        EXPECT_EQ(user->m_PvpInfos1.PVP1ON1CHARGETIME, 20300101000000);
        EXPECT_EQ(user->m_PvpInfos1.ENEMIES[0].BATTLERESULT, c.result);
        EXPECT_EQ(user->m_hashMyitems[10].m_iCount, c.coins);
        EXPECT_FLOAT_EQ(shown[0].hits, 12.5f);
        ASSERT_NE(battle->m_uiPvpsoloClear.get(), nullptr);
        eng::DestroyImmediate(battle->m_uiPvpsoloClear.get());
    }
    EXPECT_TRUE(Sent(Z::ZGS_WAR_INVASION_RESULT).empty());
    EXPECT_EQ(battle->m_objInvasionclear.get(), nullptr);

    // Left from the settings panel: reported as lost, back to the lobby without a screen.
    shown.clear();
    Script(Z::ZGS_PVPSOLO_END, {verdict(false)});
    mode->StartArenasolo(Opponent(), ++key, "Rival", 3);
    ASSERT_TRUE(StepUntil(step, [&] { return Enemy() != nullptr; }));
    auto* panel = eng::GameObject::CreateUI("Setting", canvas)->AddComponent<csIngameSetting>();
    panel->InitSetting(true, false);
    mode->EndpvpgameIngamesetting(panel);
    ASSERT_TRUE(StepUntil(
        step, [&] { return !nav.battleEndOpenlobby.empty(); }, 60));
    EXPECT_TRUE(shown.empty());
    const auto report = testkit::Asked<ZGS_PVPSOLO_END>(Sent(Z::ZGS_PVPSOLO_END).back().m_arrPayload);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->MYHP, 0);
    EXPECT_TRUE(Sent(Z::ZGS_WAR_INVASION_RESULT).empty());
    SoloResultStandin::shown = nullptr;
}

// Either solo battle's end whose answer is lost on its way (cut short, of no known kind, cut off
// in its middle, left out of its batch) is asked again, and its result shows: the invasion's
// result with the gold won once, the arena's with the server's standing.
TEST_F(csPvpManagerSoloTest, AnEndWhoseAnswerIsLostIsAskedAgainAndItsResultShows) {
    std::vector<SoloShown> shown;
    ShowResultsIn(shown);
    user->m_PvpInfos1.ENEMIES[0].USERINDEX = 12;
    ZGS_PVPSOLO_END_SUCC_U verdict;
    verdict.ENEMYUSERINDEX = 12;
    verdict.ISWIN = 1;
    verdict.NEWSCORE = 1520;
    int32_t key = 300;
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        // The invasion: 40 gold won, the total 140 after it.
        if (eng::GameObject* screen = battle->m_objInvasionclear.get()) eng::DestroyImmediate(screen);
        battle->m_objInvasionclear = nullptr;
        missionnet::ClearPopups(canvas);
        user->m_lGold = 100;
        const size_t results = Sent(Z::ZGS_WAR_INVASION_RESULT).size();
        server.ScriptBatch(proto::Op(Z::ZGS_WAR_INVASION_RESULT),
                           missionnet::Damaged({ResultSucc(40, 140)}, 0, how));
        Script(Z::ZGS_WAR_INVASION_RESULT, {ResultSucc(40, 140)});
        Start(++key);
        EXPECT_TRUE(mode->DeadHero(Enemy(), nullptr, 0.f));
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->m_objInvasionclear.get() != nullptr; }, 600));
        EXPECT_EQ(Sent(Z::ZGS_WAR_INVASION_RESULT).size(), results + 2);
        EXPECT_EQ(user->m_lGold, 140);
        EXPECT_TRUE(nav.battleEndOpenlobby.empty());

        // The arena: the server's standing.
        shown.clear();
        user->m_PvpInfos2.PVP1ON1SCORE = 1500;
        const size_t ends = Sent(Z::ZGS_PVPSOLO_END).size();
        const PacketEntry answer = testkit::Reply(Z::ZGS_PVPSOLO_END_SUCC_U, verdict);
        server.ScriptBatch(proto::Op(Z::ZGS_PVPSOLO_END), missionnet::Damaged({answer}, 0, how));
        Script(Z::ZGS_PVPSOLO_END, {answer});
        mode->StartArenasolo(Opponent(), ++key, "Rival", 3);
        ASSERT_TRUE(StepUntil(step, [&] { return Enemy() != nullptr; }));
        Enemy()->HP(0);
        EXPECT_TRUE(mode->DeadHero(Enemy(), nullptr, 0.f));
        ASSERT_TRUE(StepUntil(
            step, [&] { return !shown.empty(); }, 600));
        EXPECT_EQ(Sent(Z::ZGS_PVPSOLO_END).size(), ends + 2);
        EXPECT_EQ(user->m_PvpInfos2.PVP1ON1SCORE, 1520);
        EXPECT_TRUE(nav.battleEndOpenlobby.empty());
        if (eng::GameObject* screen = battle->m_uiPvpsoloClear.get()) eng::DestroyImmediate(screen);
    }
    SoloResultStandin::shown = nullptr;
}

TEST_F(csPvpManagerSoloTest, TheClockTakesATenthOfEachShipsHullAndTheCentreFollowsThePlayer) {
    Start(9);
    csHero* mine = battle->HERO();
    csHero* theirs = Enemy();
    mine->transform()->SetPosition({3.f, 4.f, 0.f});
    theirs->transform()->SetPosition({3.f, 10.f, 0.f});
    const eng::Vector3 centre = mode->GetCenterpos();
    EXPECT_FLOAT_EQ(centre.x, 3.f);
    EXPECT_FLOAT_EQ(centre.y, 4.f);
    EXPECT_FLOAT_EQ(centre.z, 6.f);
    const double mytotal = mine->TOTALHP(), theirtotal = theirs->TOTALHP();
    mode->Timeoutdamage();
    EXPECT_NEAR(mine->HP(), 0.9 * mytotal, 1e-3);
    EXPECT_NEAR(theirs->HP(), 0.9 * theirtotal, 1e-3);
    EXPECT_FALSE(mode->ISALLDEAD());
    theirs->HP(0);
    EXPECT_TRUE(mode->ISALLDEAD());
    EXPECT_FLOAT_EQ(mode->GetCenterpos().z, 0.f);
}

// A fight whose clock runs out is not left standing: each step takes a tenth of each ship's hull
// until the first ship is down, and that decides the battle, which is reported and shown.
TEST_F(csPvpManagerSoloTest, AFightWhoseClockRunsOutEndsWithTheFirstShipTheTimeOutBringsDown) {
    struct Case {
        const char* name;
        double mine, theirs;  // hull left, of the total
        int32_t win;
    };
    int32_t key = 500;
    size_t sent = 0;
    for (const Case& c : {Case{"opponent weaker", 1.0, 0.35, 1}, Case{"player weaker", 0.25, 1.0, 0}}) {
        SCOPED_TRACE(c.name);
        Script(Z::ZGS_WAR_INVASION_RESULT, {ResultSucc(0, 7000)});
        Start(++key);
        csHero* mine = battle->HERO();
        csHero* theirs = Enemy();
        ASSERT_TRUE(battle->ISGAMETIMING());
        mine->HP(c.mine * mine->TOTALHP());
        theirs->HP(c.theirs * theirs->TOTALHP());
        battle->m_fWavetime = 0.05f;
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->m_objInvasionclear.get() != nullptr; }, 400));
        const auto reports = Sent(Z::ZGS_WAR_INVASION_RESULT);
        ASSERT_EQ(reports.size(), sent + 1);
        EXPECT_EQ(Field(reports[sent++], 24), c.win);
        EXPECT_EQ(battle->m_objInvasionclear->GetComponent<csInvasionclear>()->m_iWin, c.win);
        EXPECT_FALSE((c.win ? mine : theirs)->DEAD()) << "the clock stops with the decision";
        eng::DestroyImmediate(battle->m_objInvasionclear.get());
        battle->m_objInvasionclear = nullptr;
    }
}

TEST_F(csPvpManagerSoloTest, TheTeamFetchSetsTheBattleUpOnlyWhenTheListEnds) {
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        bool setup;
        std::vector<std::string> popups;
    };
    ZGS_GET_PVPUSERTEAM_U teamrec;
    teamrec.USERINDEX = 31;
    const Case cases[] = {
        {"refused",
         {testkit::Reply(Z::ZGS_GET_PVPUSERTEAM_FAIL_U, ZGS_GET_PVPUSERTEAM_FAIL_U{4})},
         false,
         {"시스템 오류입니다."}},
        {"teams without the end", {testkit::Reply(Z::ZGS_GET_PVPUSERTEAM_U, teamrec)}, false, {}},
        {"teams then the end",
         {testkit::Reply(Z::ZGS_GET_PVPUSERTEAM_U, teamrec),
          testkit::Reply(Z::ZGS_GET_PVPUSERTEAM_END_U, ZGS_GET_PVPUSERTEAM_END_U{})},
         true,
         {}},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        missionnet::ClearPopups(canvas);
        mode->m_iBattletype = 1;
        mode->m_bDecided = true;
        battle->ISWAVING(false);
        Script(Z::ZGS_GET_PVPUSERTEAM, c.replies);
        mode->Startpvp();
        EXPECT_FALSE(mode->m_bDecided);
        ASSERT_TRUE(StepUntil(step, [&] { return Sent(Z::ZGS_GET_PVPUSERTEAM).size() == sent + 1; }));
        const auto r = Sent(Z::ZGS_GET_PVPUSERTEAM)[sent++];
        const auto asked = testkit::Asked<ZGS_GET_PVPUSERTEAM>(r.m_arrPayload);
        ASSERT_TRUE(asked);
        const ZGS_GET_PVPUSERTEAM& req = *asked;
        EXPECT_EQ(req.QUERYVALUE, 1);
        StepUntil(
            step, [] { return false; }, 5);  // the batch in, then its handling
        EXPECT_EQ(missionnet::Popups(canvas), c.popups);
        EXPECT_EQ(mode->m_iBattletype, c.setup ? 4 : 1);
        EXPECT_EQ(battle->ISWAVING(), c.setup);
        EXPECT_EQ(battle->HERO() != nullptr, c.setup);
        // This way in builds no opponent.
        EXPECT_EQ(Enemy(), nullptr);
    }
}

TEST_F(csPvpManagerSoloTest, LeavingFromTheSettingsPanelReportsALossAndClosesWithoutAResult) {
    Script(Z::ZGS_WAR_INVASION_RESULT, {ResultSucc(3, 777)});
    Start(42);
    auto* panel = eng::GameObject::CreateUI("Setting", canvas)->AddComponent<csIngameSetting>();
    panel->InitSetting(true, false);
    eng::Time::timeScale = 0.f;  // the panel pauses the battle
    mode->EndpvpgameIngamesetting(panel);
    ASSERT_TRUE(StepUntil(
        step, [&] { return !nav.battleEndOpenlobby.empty(); }, 60));
    const auto sent = Sent(Z::ZGS_WAR_INVASION_RESULT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], 4), 42);
    EXPECT_EQ(Field(sent[0], 24), 0);  // lost
    EXPECT_EQ(user->m_lGold, 777);
    EXPECT_EQ(nav.battleEndOpenlobby, std::vector<bool>{false});
    EXPECT_FALSE(csIngameSetting::m_bIngameSettingview);
    step.Step(1);
    EXPECT_EQ(CanvasChildren("Setting"), 0);
    EXPECT_EQ(battle->m_objInvasionclear.get(), nullptr);
    EXPECT_EQ(eng::Time::timeScale, 1.f);
}

}  // namespace

namespace {

// A player's ship the tables cannot build (a lead operator of a kind without its star row): the
// battle is left with the failure popup, and no opponent is built against a ship that is not there.
TEST_F(csPvpManagerSoloTest, AShipThatCannotBeBuiltBringsNoOpponent) {
    user->m_Myteams[0].m_Spaceship.m_iSpaceshipindex = 4242;  // no such ship
    mode->Startpvp(Opponent(), 61, "Rival", 3, 2);
    ASSERT_TRUE(StepUntil(step, [&] { return !missionnet::Popups(canvas).empty(); }));
    EXPECT_EQ(Enemy(), nullptr);
}

}  // namespace
