// The three-on-three arena battle against the fake game server: both fleets, the hand-over of
// control, one end report with both sides' HP, and the result screen's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csPvpResult.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"

namespace {

using Z = ZGSProtocol;

// What the arena result screen was handed, copied out of the message.
struct Shown {
    int messages = 0;
    int32_t newpoints = 0, pointchange = 0, coins = 0, streakkind = 0, streakpoints = 0, streakcoins = 0;
    int32_t demotion = 0;
    bool won = false;
    std::array<std::array<float, 3>, 6> figures{};
    std::string myname, enemyname;
    std::vector<int32_t> myships, enemyships;
    size_t rewards = 0;
};

class ResultStandin : public eng::Component {
    ENG_MESSAGES(ResultStandin, ENG_MSG(StartComplete3on3))
public:
    inline static Shown* shown = nullptr;
    void StartComplete3on3(csPvpResultArgs* args) {
        if (!shown || !args) return;
        ++shown->messages;
        shown->newpoints = args->newpoints;
        shown->won = args->won;
        shown->pointchange = args->pointchange;
        shown->coins = args->coins;
        shown->streakkind = args->streakkind;
        shown->streakpoints = args->streakpoints;
        shown->streakcoins = args->streakcoins;
        shown->figures = args->shipfigures;
        shown->myname = args->myname;
        shown->enemyname = args->enemyname;
        for (const ZGS_MYSPACESHIP& s : args->mybattleships) shown->myships.push_back(s.m_iUniqindex);
        for (const PvpTeamBlock& t : args->enemyteams)
            shown->enemyships.push_back(t.SPACESHIP[0].m_iUniqindex);
        shown->rewards = args->rewards.size();
        shown->demotion = args->demotion;
    }
};

class csPvp3on3ManagerTest : public setuptest::BattleSetup, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleSetup::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        eng::Resources::RegisterTemplate(std::string(kPvpresultTemplate), [](eng::GameObject* parent) {
            auto* root = eng::GameObject::CreateUI("Pvpsoloresult", parent);
            root->AddComponent<ResultStandin>();
            return root;
        });
        ResultStandin::shown = &shown;
        Link(user);
        data->m_bLoadComplete = true;
        for (size_t i = 0; i < 3; ++i) {
            user->m_Pvp3on3team[i] = team;
            user->m_Pvp3on3team[i].m_Spaceship.m_iUniqindex = 901 + static_cast<int32_t>(i);
        }
        user->m_PvpInfos2.PVP3ON3SCORE = 1200;
        user->m_hashMyitems[5] = {5, 100};
    }
    void TearDown() override {
        ResultStandin::shown = nullptr;
        Unlink();
        BattleSetup::TearDown();
    }

    // Four opponent teams: the arena never flies more than three.
    std::vector<PvpTeamBlock> Teams() const {
        std::vector<PvpTeamBlock> teams(4);
        for (size_t i = 0; i < teams.size(); ++i) {
            teams[i].SPACESHIP[0].m_iUniqindex = 801 + static_cast<int32_t>(i);
            teams[i].SPACESHIP[0].m_iSpaceshipindex = kShip;
            teams[i].SPACESHIP[0].m_iLevel = kShiplevel;
            for (size_t k = 0; k < 4; ++k) teams[i].OPERATORS[k] = operators[k];
        }
        return teams;
    }

    static PacketEntry EndSucc(int32_t win) {
        ZGS_PVP3ON3_END_SUCC_U rec;
        rec.ENEMYUSERINDEX = 55;
        rec.ISWIN = win;
        rec.GAMEDATA1 = {1.f, 2.f, 3.f};
        rec.GAMEDATA2 = {4.f, 5.f, 6.f};
        rec.GAMEDATA3 = {7.f, 8.f, 9.f};
        rec.STREAKBONUS = 2;
        rec.POINTS = {30, 10};
        rec.NEWSCORE = 1234;
        rec.REWARDCOUNT = 1;
        rec.REWARDS = {{9, 2}};
        rec.COINREWARDS = {ZGS_MYITEM{5, 40}, ZGS_MYITEM{5, 15}};
        rec.DEGRADECOUNT = -1;
        return testkit::Reply(Z::ZGS_PVP3ON3_END_SUCC_U, rec);
    }

    void Start(std::vector<PvpTeamBlock> teams, int32_t cutindex = 0) {
        mode->Start3on3pvp(55, "Rival", 17, 900, cutindex, teams, 3131);
        ASSERT_TRUE(
            StepUntil(step, [&] { return mode->m_Enemyheroes.size() == 3 && mode->m_Enemyheroes[2]; }));
    }
    void Kill(csHero* ship) {
        ship->HP(0);
        EXPECT_TRUE(mode->DeadHero(ship, nullptr, 0.f));
    }

    Shown shown;
};

TEST_F(csPvp3on3ManagerTest, AScriptedBattleReportsOnceAndHandsTheResultScreenEveryValue) {
    Script(Z::ZGS_PVP3ON3_END, {EndSucc(1)});
    mode->m_fMydamage = 50.f;
    Start(Teams());
    EXPECT_EQ(mode->m_Enemyteaminfo.m_arrTeams.size(), 3u);
    EXPECT_FLOAT_EQ(mode->MYDAMAGE(), 0.f);
    for (const auto& ship : mode->m_Myheroes) ASSERT_NE(ship.get(), nullptr);
    csHero* my0 = mode->m_Myheroes[0].get();
    csHero* my1 = mode->m_Myheroes[1].get();
    csHero* my2 = mode->m_Myheroes[2].get();
    EXPECT_EQ(battle->HERO(), my0);
    EXPECT_FALSE(mode->ISALLDEAD());
    // The player flies one ship at a time; the opponent's fly by their own AI.
    for (const auto& ship : mode->m_Myheroes) EXPECT_FALSE(ship->ISCOPY());
    for (const auto& ship : mode->m_Enemyheroes) EXPECT_TRUE(ship->ISCOPY());

    // Ship 2 falls first, then the controlled ship: control passes to ship 3.
    Kill(my1);
    EXPECT_EQ(battle->HERO(), my0);
    Kill(my0);
    EXPECT_EQ(battle->HERO(), my2);
    my2->HP(123.75);

    // Each side's figures come from its own ships' bars: the reply only echoes the player's.
    const auto bar = [](csHero* ship, float hits, float damage, float heal) {
        csEnergyUI* ui = ship->ENERGYUI();
        ui->m_fHitdata = hits;
        ui->m_fDamagedata = damage;
        ui->m_fHealdata = heal;
    };
    bar(my2, 21.f, 22.f, 23.f);
    bar(mode->m_Enemyheroes[0].get(), 31.f, 32.f, 33.f);
    bar(mode->m_Enemyheroes[2].get(), 51.f, 52.f, 53.f);
    csHero* last = mode->m_Enemyheroes[2].get();
    Kill(mode->m_Enemyheroes[0].get());
    Kill(mode->m_Enemyheroes[1].get());
    Kill(last);
    EXPECT_TRUE(mode->ISALLDEAD());
    // Deaths that follow the end change nothing.
    EXPECT_TRUE(mode->DeadHero(last, nullptr, 0.f));

    ASSERT_TRUE(StepUntil(
        step, [&] { return shown.messages > 0; }, 600));
    const auto sent = Sent(Z::ZGS_PVP3ON3_END);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], 8), 123);    // my HP, truncated
    EXPECT_EQ(Field(sent[0], 12), 55);    // opponent
    EXPECT_EQ(Field(sent[0], 16), 0);     // enemy HP
    EXPECT_EQ(Field(sent[0], 56), 3131);  // battle key

    EXPECT_EQ(shown.messages, 1);
    EXPECT_EQ(shown.newpoints, 1234);
    EXPECT_TRUE(shown.won);
    EXPECT_EQ(shown.pointchange, 30);
    EXPECT_EQ(shown.coins, 40);
    EXPECT_EQ(shown.streakkind, 2);
    EXPECT_EQ(shown.streakpoints, 10);
    EXPECT_EQ(shown.streakcoins, 15);
    EXPECT_EQ(shown.figures[2], (std::array<float, 3>{21.f, 22.f, 23.f}));
    EXPECT_EQ(shown.figures[3], (std::array<float, 3>{31.f, 32.f, 33.f}));
    EXPECT_EQ(shown.figures[4], (std::array<float, 3>{}));
    EXPECT_EQ(shown.figures[5], (std::array<float, 3>{51.f, 52.f, 53.f}));
    EXPECT_EQ(shown.myname, "Pilot");
    EXPECT_EQ(shown.enemyname, "Rival");
    EXPECT_EQ(shown.myships, (std::vector<int32_t>{901, 902, 903}));
    EXPECT_EQ(shown.enemyships, (std::vector<int32_t>{801, 802, 803}));
    EXPECT_EQ(shown.rewards, 1u);
    EXPECT_EQ(shown.demotion, -1);

    EXPECT_EQ(user->m_PvpInfos2.PVP3ON3SCORE, 1234);
    EXPECT_EQ(user->m_iPvp3on3prevScore, 1200);
    EXPECT_EQ(user->m_hashMyitems[5].m_iCount, 155);
    EXPECT_EQ(user->m_hashMyitems[9].m_iCount, 2);
    step.Step(2);
    EXPECT_EQ(mode->m_Myheroes[0].get(), nullptr);
    EXPECT_EQ(mode->m_Enemyheroes[0].get(), nullptr);
}

TEST_F(csPvp3on3ManagerTest, OnlyAWonBattleWithACutInWaitsForItBeforeTheResult) {
    RegisterResultTemplates();
    struct Case {
        const char* name;
        int32_t cutindex, win;
        bool cut;
    };
    const Case cases[] = {{"won, cut-in", 3, 1, true}, {"won, none", 0, 1, false}, {"lost", 3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.messages = 0;
        Script(Z::ZGS_PVP3ON3_END, {EndSucc(c.win)});
        Start(Teams(), c.cutindex);
        for (const auto& ship : mode->m_Enemyheroes) Kill(ship.get());
        const auto cutshown = [&] { return CanvasChildren("Damagecut") > 0; };
        ASSERT_TRUE(StepUntil(
            step, [&] { return cutshown() || shown.messages > 0; }, 600));
        EXPECT_EQ(cutshown(), c.cut);
        if (c.cut) {
            // While it plays the result waits; when it ends (hidden) the result follows at once.
            step.Step(static_cast<int>(csDamageCut::kPlaySeconds / battletest::kStep) - 8);
            EXPECT_EQ(shown.messages, 0);
            ASSERT_TRUE(StepUntil(
                step, [&] { return shown.messages > 0; }, 20));
            for (int i = canvas->childCount() - 1; i >= 0; --i) {
                if (canvas->GetChild(i)->name().starts_with("Damagecut")) {
                    EXPECT_FALSE(canvas->GetChild(i)->activeSelf());
                    eng::DestroyImmediate(canvas->GetChild(i));  // removing it is its opener's
                }
            }
        }
        EXPECT_EQ(shown.messages, 1);
        EXPECT_EQ(shown.won, c.win == 1);
    }
}

TEST_F(csPvp3on3ManagerTest, AReportThatFindsNoConnectionIsSentAgainWithoutEnd) {
    Script(Z::ZGS_PVP3ON3_END, {EndSucc(0)});
    Start(Teams());
    csNetworkManager::m_iGameport = ClosedPort();
    for (const auto& ship : mode->m_Myheroes) Kill(ship.get());
    // Far past any request's usual time-out: still trying, no popup, no result.
    step.RunFor(30.f);
    EXPECT_TRUE(missionnet::Popups(canvas).empty());
    EXPECT_EQ(shown.messages, 0);
    EXPECT_TRUE(Sent(Z::ZGS_PVP3ON3_END).empty());
    csNetworkManager::m_iGameport = server.Port();
    ASSERT_TRUE(StepUntil(
        step, [&] { return shown.messages > 0; }, 600));
    EXPECT_EQ(Sent(Z::ZGS_PVP3ON3_END).size(), 1u);
}

TEST_F(csPvp3on3ManagerTest, ARefusedReportShowsTheErrorAndNoResult) {
    ZGS_PVP3ON3_END_FAIL_U fail;
    fail.ERRORCODE = 3;
    Script(Z::ZGS_PVP3ON3_END, {testkit::Reply(Z::ZGS_PVP3ON3_END_FAIL_U, fail)});
    Start(Teams());
    for (const auto& ship : mode->m_Myheroes) Kill(ship.get());
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 400));
    EXPECT_EQ(missionnet::Popups(canvas), std::vector<std::string>{"시스템 오류입니다."});
    EXPECT_EQ(shown.messages, 0);
    EXPECT_EQ(user->m_PvpInfos2.PVP3ON3SCORE, 1200);
    // The finished battle is not left standing: the popup's OK leads back as the result would.
    EXPECT_TRUE(nav.battleEndOpenlobby.empty());
    ASSERT_TRUE(missionnet::PressOK(canvas));
    EXPECT_EQ(nav.battleEndOpenlobby, std::vector<bool>{false});
}

// A report whose answer is lost on its way (cut short, of no known kind, cut off in its middle,
// left out of its batch) is asked again: the result shows, the standing and rewards taken once.
TEST_F(csPvp3on3ManagerTest, AReportWhoseAnswerIsLostIsAskedAgainAndItsResultShows) {
    size_t sent = 0;
    int32_t coins = user->m_hashMyitems[5].m_iCount;
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        shown = {};
        server.ScriptBatch(proto::Op(Z::ZGS_PVP3ON3_END), missionnet::Damaged({EndSucc(1)}, 0, how));
        Script(Z::ZGS_PVP3ON3_END, {EndSucc(1)});
        Start(Teams());
        for (const auto& ship : mode->m_Enemyheroes) Kill(ship.get());
        ASSERT_TRUE(StepUntil(
            step, [&] { return shown.messages > 0; }, 600));
        EXPECT_EQ(Sent(Z::ZGS_PVP3ON3_END).size(), sent += 2);
        EXPECT_EQ(shown.newpoints, 1234);
        EXPECT_EQ(user->m_hashMyitems[5].m_iCount, coins += 55);
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
        EXPECT_EQ(loading->showCount(), 0);
    }
}

TEST_F(csPvp3on3ManagerTest, TheCentreIsTheMidpointOfTheLivingShipsAndTheClockSparesADecidedBattle) {
    Start(Teams());
    mode->m_Myheroes[0]->transform()->SetPosition({0.f, 0.f, 0.f});
    mode->m_Myheroes[1]->transform()->SetPosition({6.f, 8.f, 0.f});
    mode->m_Myheroes[2]->HP(0);
    const eng::Vector3 c = mode->GetCenterpos();
    EXPECT_FLOAT_EQ(c.x, 3.f);
    EXPECT_FLOAT_EQ(c.y, 4.f);
    EXPECT_FLOAT_EQ(c.z, 10.f);
    for (const auto& ship : mode->m_Enemyheroes) ship->HP(0);
    const double before = mode->m_Myheroes[0]->HP();
    mode->Timeoutdamage();
    EXPECT_DOUBLE_EQ(mode->m_Myheroes[0]->HP(), before);
}

// A fight whose clock runs out ends when the time-out's tenths have emptied one side: the end is
// reported once, with the hulls left, and the result screen opens. Each step takes its tenth of
// both sides before the end is judged, so two fleets as strong fall in the same step and the
// report holds both sides' hulls after it: the server judges the tie.
TEST_F(csPvp3on3ManagerTest, AFightWhoseClockRunsOutEndsWhenTheTimeOutEmptiesASide) {
    struct Case {
        const char* name;
        double mine, theirs;  // hull left on each ship, of its total
        bool mineout, theirsout;
    };
    size_t reports = 0;
    for (const Case& c :
         {Case{"theirs weaker", 0.9, 0.3, false, true}, Case{"mine weaker", 0.2, 0.8, true, false},
          Case{"as strong", 0.3, 0.3, true, true}}) {
        SCOPED_TRACE(c.name);
        shown = {};
        Script(Z::ZGS_PVP3ON3_END, {EndSucc(c.mineout ? 0 : 1)});
        Start(Teams());
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->ISGAMETIMING(); }, 300));
        for (const auto& ship : mode->m_Myheroes) ship->HP(c.mine * ship->TOTALHP());
        for (const auto& ship : mode->m_Enemyheroes) ship->HP(c.theirs * ship->TOTALHP());
        battle->m_fWavetime = 0.05f;
        ASSERT_TRUE(StepUntil(
            step, [&] { return shown.messages > 0; }, 600));
        const auto sent = Sent(Z::ZGS_PVP3ON3_END);
        ASSERT_EQ(sent.size(), reports + 1);
        EXPECT_EQ(Field(sent[reports], 8) == 0, c.mineout);     // my HP
        EXPECT_EQ(Field(sent[reports], 16) == 0, c.theirsout);  // enemy HP
        ++reports;
        EXPECT_EQ(shown.messages, 1);
        EXPECT_EQ(shown.won, !c.mineout);
        step.Step(2);
    }
}

TEST_F(csPvp3on3ManagerTest, LeavingFromTheSettingsPanelReportsThenGoesBackWithoutAResult) {
    Script(Z::ZGS_PVP3ON3_END, {EndSucc(1)});
    Start(Teams(), 2);
    auto* panel = eng::GameObject::CreateUI("Setting", canvas)->AddComponent<csIngameSetting>();
    panel->InitSetting(true, false);
    eng::Time::timeScale = 0.f;  // the panel pauses the battle
    mode->EndpvpgameIngamesetting(panel);
    ASSERT_TRUE(StepUntil(
        step, [&] { return !nav.battleEndOpenlobby.empty(); }, 200));
    EXPECT_EQ(Sent(Z::ZGS_PVP3ON3_END).size(), 1u);
    EXPECT_EQ(user->m_PvpInfos2.PVP3ON3SCORE, 1234);
    // A won battle with a cut-in still shows neither the cut-in nor the result screen.
    EXPECT_EQ(shown.messages, 0);
    EXPECT_EQ(nav.battleEndOpenlobby, std::vector<bool>{false});
    EXPECT_NE(std::find(nav.calls.begin(), nav.calls.end(), "LobbyMusicStart"), nav.calls.end());
    EXPECT_FALSE(csIngameSetting::m_bIngameSettingview);
    step.Step(1);
    EXPECT_EQ(CanvasChildren("Setting"), 0);
    for (const auto& ship : mode->m_Myheroes) EXPECT_EQ(ship.get(), nullptr);
    for (const auto& ship : mode->m_Enemyheroes) EXPECT_EQ(ship.get(), nullptr);
}

}  // namespace
