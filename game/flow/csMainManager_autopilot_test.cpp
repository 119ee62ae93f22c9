// The development server's mission played for real: the fixture tables, the player's fleet, the
// battle's stand-in units and the hero on auto-pilot shooting the waves' raiders down, from the
// lobby's start call to the result screen, against the fake game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csPvp3on3Manager.h"
#include "game/battle/csUnitStandins.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/csUserManager.h"
#include "testkit/FixtureTables.h"
#include "testkit/MissionServer.h"

namespace {

namespace fs = std::filesystem;
using Z = ZGSProtocol;

class AutopilotMission : public flowtest::ClientSceneTest {
protected:
    static constexpr int32_t kMission = 1001;
    // One boss wave in the red mask's arena.
    static constexpr int32_t kBossMission = 1002;

    void SetUp() override {
        ClientSceneTest::SetUp();
        if (HasFatalFailure()) return;
        csJsondatas& data = Store();
        ASSERT_EQ(testkit::LoadFixtureTables(data), "");
        RegisterUnitStandins(data);

        // The development player's fleet: ship 1 with operators 5 and 7 in the first team.
        ZGS_MYSPACESHIP ship;
        ship.m_iUniqindex = 101;
        ship.m_iSpaceshipindex = 1;
        ship.m_strRank = u"C";
        ship.m_iLevel = 1;
        um->m_hashMyspaceships[101] = ship;
        for (auto [uniq, index] : {std::pair{201, 5}, {202, 7}}) {
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = uniq;
            op.m_iOperatorindex = index;
            op.m_strRank = u"C";
            op.m_iLevel = 1;
            op.m_iMental = 100;
            um->m_hashMyoperators[uniq] = op;
        }
        ZGS_MYTEAM team;
        team.m_iBattleship = 101;
        team.m_iOperators = {201, 202, 0, 0};
        um->m_Myteams[0] = um->ChangeMyteam(team);

        battle = csGameManager::INSTANCE.get();
        ASSERT_NE(battle, nullptr);
        mode = battle->MODEMANAGER();
        ASSERT_NE(mode, nullptr);
        testkit::MissionReplies replies;
        replies.gold = 12000;
        testkit::ServeMissions(server, replies);
    }

    struct Outcome {
        bool cleared = false;
        std::vector<std::string> waves;
        std::vector<uint8_t> clearrequest;
        int32_t kills = 0;
        double herohp = 0;
    };

    Outcome Play(int32_t seed, int32_t mission = kMission) {
        Outcome out;
        um->m_iMylastmission = {1000, 0, 0};
        const size_t clears = Sent(Z::ZGS_COMPLETE_WAVE).size();
        mode->m_iBattlekey = 0;
        mode->m_lpCurwavefile = nullptr;
        eng::Random::InitState(seed);
        main->BattleStart(mission, 0, {}, false, false);
        EXPECT_TRUE(StepUntil([&] { return mode->m_iBattlekey != 0 && Busy() == 0; }));
        // The auto toggle: the player's key, then the play settings.
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_ISAUTOMODE", 1);
        battle->RefreshGamemode(false);
        int32_t wave = 0;
        // A minute of battle at most; nothing here ends a wave but the hero's kills.
        EXPECT_TRUE(StepUntil(
            [&] {
                if (mode->m_iWaveindex != wave && mode->m_iWaveindex <= mode->m_iTotalwavecount &&
                    mode->m_lpCurwavefile) {
                    wave = mode->m_iWaveindex;
                    out.waves.push_back(std::to_string(wave) + ":" +
                                        mode->m_lpCurwavefile->FILENAME.value_or(""));
                }
                if (const csHero* hero = battle->m_lpHero.get()) out.herohp = hero->m_dHP;
                return ResultScreen() != nullptr;
            },
            60 * 60));
        out.kills = battle->m_iKillcount;
        const auto sent = Sent(Z::ZGS_COMPLETE_WAVE);
        if (sent.size() > clears) out.clearrequest = sent.back().m_arrPayload;
        if (csBattleclear* screen = ResultScreen()) {
            out.cleared = screen->m_Mission.cleared;
            EXPECT_TRUE(Press(screen, "OK"));
        }
        EXPECT_TRUE(StepUntil([&] { return main->m_objLobbyScene->activeSelf(); }));
        return out;
    }

    csBattleclear* ResultScreen() const {
        eng::GameObject* obj = battle->m_objBattleclear.get();
        return obj ? obj->GetComponent<csBattleclear>() : nullptr;
    }

    csGameManager* battle = nullptr;
    csWaveManager* mode = nullptr;
};

TEST_F(AutopilotMission, TheHeroShootsEveryWaveDownAndTheSameSeedPlaysAlike) {
    const Outcome first = Play(7);
    EXPECT_TRUE(first.cleared);
    EXPECT_EQ(first.waves, (std::vector<std::string>{"1:wave1001", "2:wave1001"}));
    EXPECT_EQ(first.kills, 5 + 5);  // each wave's two events: three raiders, then two
    EXPECT_GT(first.herohp, 0.0);
    const auto cleared = testkit::Asked<ZGS_COMPLETE_WAVE>(first.clearrequest);
    ASSERT_TRUE(cleared);
    const ZGS_COMPLETE_WAVE& clear = *cleared;
    EXPECT_EQ(clear.m_iMissionindex, kMission);
    EXPECT_EQ(clear.m_iWavescleared, 2);

    const Outcome second = Play(7);
    EXPECT_EQ(second.cleared, first.cleared);
    EXPECT_EQ(second.waves, first.waves);
    EXPECT_EQ(second.kills, first.kills);
    EXPECT_EQ(second.herohp, first.herohp);
    EXPECT_EQ(second.clearrequest, first.clearrequest);
}

// Mission 1002 keeps its ships and raiders moving for the whole wave, so the aim node is never
// exactly on its target: the weapon's aim tolerance is what lets the hero fire at all.
TEST_F(AutopilotMission, TheHeroFiresAtMovingTargetsInTheBossArena) {
    const Outcome out = Play(7, kBossMission);
    EXPECT_EQ(out.waves, (std::vector<std::string>{"1:wave1002"}));
    EXPECT_GT(out.kills, 0);
}

// Every mission of the development world map is won on auto-pilot but Last Stand (1007), made to
// be lost for the continue and the failure screens: the escort mission (its number ends in 2)
// flies a ship to protect beside the fleet and keeps no boss row, and 1003 plays the last rows
// of the missions before it. The other rows of the tables (1004 to 1006) only try the parser.
TEST_F(AutopilotMission, EveryWinnableDevelopmentMissionIsWon) {
    for (int32_t mission : {1001, 1002, 1003}) {
        SCOPED_TRACE(mission);
        const Outcome out = Play(7, mission);
        EXPECT_TRUE(out.cleared);
        EXPECT_GT(out.herohp, 0.0);
    }
}

// The debris war on the development tables: its first line keeps a lane open at the fleet's
// height while its monsters come in, the next closes the field. The fleet does not steer: what
// it shoots down on its way is what the end reports and the result shows as the gold brought.
TEST_F(AutopilotMission, ADebrisWarShootsItsLinesMonstersDownAndBringsTheirGold) {
    ZGS_DEBRIWAR_START_SUCC_U start;
    start.m_iBattleserial = 4001;
    start.m_arrItem[0] = {15, 3};
    Script(Z::ZGS_DEBRIWAR_START, {testkit::Reply(Z::ZGS_DEBRIWAR_START_SUCC_U, start)});
    ZGS_DEBRIWAR_END_SUCC_U end;
    end.m_lGold = 12000;
    Script(Z::ZGS_DEBRIWAR_END, {testkit::Reply(Z::ZGS_DEBRIWAR_END_SUCC_U, end)});
    eng::Random::InitState(7);
    main->BattleStart(kMission, 0, {}, true, false);
    bool targeted = false;
    EXPECT_TRUE(StepUntil(
        [&] {
            if (const csHero* hero = battle->m_lpHero.get(); hero && hero->TARGETMONSTER()) targeted = true;
            return ResultScreen() != nullptr;
        },
        60 * 120));
    EXPECT_TRUE(targeted);
    const int32_t gold = mode->m_iDebrigold;
    EXPECT_GT(gold, 0);
    EXPECT_EQ(gold % 10, 0);  // every kill pays the line's gold
    const auto sent = Sent(Z::ZGS_DEBRIWAR_END);
    ASSERT_EQ(sent.size(), 1u);
    const auto asked = testkit::Asked<ZGS_DEBRIWAR_END>(sent.front().m_arrPayload);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->m_iBattleserial, 4001);
    EXPECT_EQ(asked->m_iRewardvalue, gold);
    csBattleclear* result = ResultScreen();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->m_strGold, nullptr);
    EXPECT_EQ(result->m_strGold->text(), std::to_string(gold));
}

// The three-on-three arena on the development tables, as the development server starts it: the
// player's three arena ships at their line, the opponent's three fifty units away, nobody on
// the stick. The opponent's ships come to the fight by their own AI, the two fleets trade hits
// while the clock still runs, and the battle goes on to its report and its result.
TEST_F(AutopilotMission, TheThreeOnThreeFleetsMeetAndTradeHitsBeforeTheClockRunsOut) {
    for (csTeamloadout& team : um->m_Pvp3on3team) team = um->m_Myteams[0];
    PvpOpponentBlock opponent;
    opponent.USERINDEX = 2001;
    opponent.NICKNAME = eng::Utf8ToUtf16("Vega");
    opponent.LEVEL = 3;
    opponent.SCORE = 140;
    for (PvpTeamBlock& team : opponent.TEAMS) {
        team.SPACESHIP[0].m_iUniqindex = 9101;
        team.SPACESHIP[0].m_iSpaceshipindex = 1;
        team.SPACESHIP[0].m_strRank = u"C";
        team.SPACESHIP[0].m_iLevel = 2;
        const int32_t ops[4] = {5, 7, 1, 5};
        for (size_t k = 0; k < 4; ++k) {
            team.OPERATORS[k].m_iUniqindex = 9201 + 10 * static_cast<int32_t>(k);
            team.OPERATORS[k].m_iOperatorindex = ops[k];
            team.OPERATORS[k].m_strRank = u"C";
            team.OPERATORS[k].m_iLevel = 2;
            team.OPERATORS[k].m_iMental = 100;
        }
    }
    ZGS_PVP3ON3_END_SUCC_U end;
    end.ENEMYUSERINDEX = 2001;
    end.ISWIN = 1;
    end.DEGRADECOUNT = -1;
    Script(Z::ZGS_PVP3ON3_END, {testkit::Reply(Z::ZGS_PVP3ON3_END_SUCC_U, end)});
    eng::Random::InitState(7);
    main->Pvp3on3start(opponent, 3131);
    auto* arena = dynamic_cast<csPvp3on3Manager*>(mode);
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(StepUntil([&] { return battle->ISGAMETIMING(); }, 600));
    const auto sum = [](const auto& ships, float (csEnergyUI::*figure)() const) {
        float total = 0;
        for (const auto& ref : ships)
            if (const csHero* ship = ref.get(); ship && ship->ENERGYUI())
                total += (ship->ENERGYUI()->*figure)();
        return total;
    };
    // Hits dealt by the player's ships, and damage theirs took (only the opponent deals it while
    // the clock runs).
    ASSERT_TRUE(StepUntil(
        [&] {
            return battle->m_fWavetime <= 0.f || (sum(arena->m_Myheroes, &csEnergyUI::HITDATA) > 0 &&
                                                  sum(arena->m_Myheroes, &csEnergyUI::DAMAGEDATA) > 0);
        },
        60 * 60));
    EXPECT_GT(battle->m_fWavetime, 0.f) << "the clock ran out before both fleets had hit";
    EXPECT_GT(sum(arena->m_Myheroes, &csEnergyUI::HITDATA), 0.f);
    EXPECT_GT(sum(arena->m_Myheroes, &csEnergyUI::DAMAGEDATA), 0.f);
    EXPECT_TRUE(StepUntil([&] { return battle->m_uiPvpsoloClear != nullptr; }, 60 * 60));
    EXPECT_EQ(Sent(Z::ZGS_PVP3ON3_END).size(), 1u);
}

}  // namespace
