// The moi war against the fake game server: its waves from the stage's table rows, the warp
// between them, the boss row last, then the completion and the victory screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleSetupTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"
#include "testkit/UiTest.h"

namespace {

using Z = ZGSProtocol;

using uitest::Row;

// Joins a battle scene with a scripted server, so a test can run the mode step by step and then
// read which packets it sent. Each test drives waves through WaveOver instead of killing monsters.
class csMoiwaveManagerWarTest : public setuptest::BattleSetup, public missionnet::ServerLink {
protected:
    // The link needs the user that the battle set-up creates, so the base set-up runs first;
    // TearDown undoes the two in reverse.
    void SetUp() override {
        BattleSetup::SetUp();
        RegisterResultTemplates();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        data->m_bLoadComplete = true;
        // WAVECHECK 2 sets a row apart as the boss wave, so these three rows give a queue of two
        // waves, wave301 and wave302, with wave303 held back. The empty BOSSINDEX of the first row
        // sets nothing, and the last filled one, 62, is the index BuildMoiwarWaves returns.
        data->m_hashMoiwarCsvs[30] = {
            Row({{"BASICMONSTERLEVEL", "4"}, {"FILENAME", "301"}, {"WAVECHECK", "0"}, {"BOSSINDEX", ""}}),
            Row({{"BASICMONSTERLEVEL", "5"}, {"FILENAME", "302"}, {"WAVECHECK", "1"}, {"BOSSINDEX", "61"}}),
            Row({{"BASICMONSTERLEVEL", "6"}, {"FILENAME", "303"}, {"WAVECHECK", "2"}, {"BOSSINDEX", "62"}})};
        // Ten of item 8 are held from the start, so a reward of 5 must add up to 15 instead of
        // replacing the amount.
        user->m_hashMyitems[8] = {8, 10};
    }
    void TearDown() override {
        Unlink();
        BattleSetup::TearDown();
    }

    static PacketEntry StartSucc(int32_t serial) {
        ZGS_MOIWAR_START_SUCC_U rec;
        // The second quest count is the one the stage test reads back from the user, as proof that
        // the start answer reached the state.
        rec.m_arrNewquestcounts = {0, 2, 0, 0};
        rec.m_iBattleserial = serial;
        return testkit::Reply(Z::ZGS_MOIWAR_START_SUCC_U, rec);
    }
    static PacketEntry CompleteSucc(std::vector<ZGS_MYITEM> items) {
        ZGS_COMPLETE_MOIWAR_SUCC_U rec;
        // The count is taken before the move, which may leave the vector empty.
        rec.m_iItemcount = static_cast<int32_t>(items.size());
        rec.m_arrItems = std::move(items);
        return testkit::Reply(Z::ZGS_COMPLETE_MOIWAR_SUCC_U, rec);
    }

    std::string Current() const {
        return mode->m_lpCurwavefile ? mode->m_lpCurwavefile->FILENAME.value_or("") : std::string("none");
    }
    // The last monster of the running wave fell.
    void WaveOver() {
        // The flag is lowered by hand so that a later wait for ISWARPMOVE sees the new warp and
        // not the one left over from the previous wave.
        battle->ISWARPMOVE(false);
        mode->StartCoroutine(mode->CoNextWave(3, 0, false, {}), "CoNextWave");
    }
};

TEST_F(csMoiwaveManagerWarTest, AStageRunsItsQueuedWavesThenTheBossRowThenCompletes) {
    Script(Z::ZGS_MOIWAR_START, {StartSucc(808)});
    Script(Z::ZGS_COMPLETE_MOIWAR, {CompleteSucc({{8, 5}, {12, 3}})});
    mode->m_iMission = 30;
    mode->StartMoiwar(0);
    // The battle key is set after the answer, and no wait lies between it and the building of the
    // waves, so once it reads 808 the wave checks below are valid.
    ASSERT_TRUE(StepUntil(step, [&] { return mode->m_iBattlekey == 808; }));
    ASSERT_EQ(Sent(Z::ZGS_MOIWAR_START).size(), 1u);
    EXPECT_EQ(Field(Sent(Z::ZGS_MOIWAR_START)[0], 8), 30);
    EXPECT_EQ(mode->BATTLETYPE(), 2);
    EXPECT_TRUE(mode->ISMOIWAR());
    EXPECT_EQ(mode->TOTALWAVECOUNT(), 3);
    // The total counts all three rows, while the queue leaves out the boss row.
    EXPECT_EQ(mode->m_arrWavefiles.size(), 2u);
    ASSERT_NE(mode->m_lpBosswavefile, nullptr);
    EXPECT_EQ(mode->m_lpBosswavefile->BOSSINDEX, 62);
    EXPECT_EQ(Current(), "wave301");
    EXPECT_EQ(mode->m_lpCurwavefile->BASICMONSTERLEVEL, 4);
    EXPECT_EQ(user->m_iNewquestcount[1], 2);

    const struct {
        const char* file;
        int32_t wave;
    } hops[] = {{"wave302", 2}, {"wave303", 3}};
    for (const auto& hop : hops) {
        SCOPED_TRACE(hop.file);
        WaveOver();
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->ISWARPMOVE(); }, 200));
        EXPECT_EQ(Current(), hop.file);
        EXPECT_EQ(mode->m_iWaveindex, hop.wave);
        // The boss wave still has to be fought after the second hop, so no completion may have
        // been sent by then.
        EXPECT_TRUE(Sent(Z::ZGS_COMPLETE_MOIWAR).empty());
    }

    // Queue and boss row are both used up now, so this call ends the stage. The longer step limit
    // also covers the two seconds between the answer and the victory screen.
    WaveOver();
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->m_objBattleclear.get() != nullptr; }, 600));
    const auto done = Sent(Z::ZGS_COMPLETE_MOIWAR);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(Field(done[0], 8), 30);
    // The completion must carry the serial from the start answer, which ties it to this battle.
    EXPECT_EQ(Field(done[0], 12), 808);
    EXPECT_TRUE(mode->ISMISSIONCOMPLETE());
    EXPECT_EQ(user->m_iMylastmoiwar, 30);
    EXPECT_EQ(user->m_hashMyitems[8].m_iCount, 15);
    // An item not held before is created with the reward's amount.
    EXPECT_EQ(user->m_hashMyitems[12].m_iCount, 3);
    auto* clear = battle->m_objBattleclear->GetComponent<csBattleclear>();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->m_Mission.battletype, 2);
    // The result takes its file name from the current wave, which is still the boss row when the
    // stage completes.
    EXPECT_EQ(clear->m_Mission.wavefile, "wave303");
    EXPECT_EQ(clear->m_Mission.items.size(), 2u);
}

TEST_F(csMoiwaveManagerWarTest, AStageWithoutABossRowCompletesAfterItsLastWave) {
    // These rows have no BOSSINDEX column at all, and no WAVECHECK of 2, so the boss wave stays
    // null and the queue alone decides when the stage ends.
    data->m_hashMoiwarCsvs[31] = {Row({{"BASICMONSTERLEVEL", "4"}, {"FILENAME", "311"}, {"WAVECHECK", "0"}}),
                                  Row({{"BASICMONSTERLEVEL", "5"}, {"FILENAME", "312"}, {"WAVECHECK", "1"}})};
    Script(Z::ZGS_MOIWAR_START, {StartSucc(909)});
    Script(Z::ZGS_COMPLETE_MOIWAR, {CompleteSucc({})});
    mode->m_iMission = 31;
    mode->StartMoiwar(0);
    ASSERT_TRUE(StepUntil(step, [&] { return mode->m_iBattlekey == 909; }));
    WaveOver();
    ASSERT_TRUE(StepUntil(
        step, [&] { return battle->ISWARPMOVE(); }, 200));
    EXPECT_EQ(Current(), "wave312");
    WaveOver();
    ASSERT_TRUE(StepUntil(
        step, [&] { return !Sent(Z::ZGS_COMPLETE_MOIWAR).empty(); }, 600));
    // WaveOver lowered the flag, so if it is still down the last wave led to the completion
    // without another warp.
    EXPECT_FALSE(battle->ISWARPMOVE());
}

// A completion whose answer is lost on its way is asked again: the victory screen shows, with
// the stage's rewards taken once; a refused one's popup leads out of the battle.
TEST_F(csMoiwaveManagerWarTest, ACompletionWhoseAnswerIsLostIsAskedAgainAndARefusalLeadsOut) {
    // The state is written directly, without a start request: the completion sends just the
    // mission and the battle key.
    mode->m_iMission = 30;
    mode->m_iBattletype = 2;
    mode->m_iBattlekey = 808;
    const PacketEntry answer = CompleteSucc({{8, 5}});
    // Items and sent packets pile up over the rounds, so both are checked as running totals: held
    // goes 10, 15, 20 and so on.
    int32_t held = user->m_hashMyitems[8].m_iCount;
    size_t sent = 0;
    // With no queued wave and no boss wave left, the next CoNextWave goes straight to the
    // completion.
    const auto finish = [&] {
        mode->m_arrWavefiles.clear();
        mode->m_lpBosswavefile = nullptr;
        WaveOver();
    };
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        // The screen of the previous round has to go first, or the wait below would succeed at
        // once.
        if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
        battle->m_objBattleclear = nullptr;
        // The first request gets the damaged answer and the second the intact one, hence two
        // packets but one reward per round.
        server.ScriptBatch(proto::Op(Z::ZGS_COMPLETE_MOIWAR), missionnet::Damaged({answer}, 0, how));
        Script(Z::ZGS_COMPLETE_MOIWAR, {answer});
        finish();
        ASSERT_TRUE(StepUntil(
            step, [&] { return battle->m_objBattleclear.get() != nullptr; }, 600));
        EXPECT_EQ(Sent(Z::ZGS_COMPLETE_MOIWAR).size(), sent += 2);
        EXPECT_EQ(user->m_hashMyitems[8].m_iCount, held += 5);
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
        EXPECT_EQ(loading->showCount(), 0);
    }
    EXPECT_EQ(mode->m_arrLostanswers.size(), 3u);  // the batch without its answer is only empty

    if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
    battle->m_objBattleclear = nullptr;
    ZGS_COMPLETE_MOIWAR_FAIL_U fail;
    fail.m_iResult = 1;
    // A refusal is an answer too, so it is not asked again: one scripted reply is enough.
    Script(Z::ZGS_COMPLETE_MOIWAR, {testkit::Reply(Z::ZGS_COMPLETE_MOIWAR_FAIL_U, fail)});
    finish();
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 600));
    EXPECT_EQ(missionnet::Popups(canvas), std::vector<std::string>{"시스템 오류입니다."});
    EXPECT_EQ(battle->m_objBattleclear.get(), nullptr);
    ASSERT_TRUE(missionnet::PressOK(canvas));
    EXPECT_EQ(nav.battleEndOpenlobby, std::vector<bool>{true});
}

TEST_F(csMoiwaveManagerWarTest, ARefusedStartShowsTheErrorAndSetsNothingUp) {
    ZGS_MOIWAR_START_FAIL_U fail;
    fail.m_iResult = 4;
    Script(Z::ZGS_MOIWAR_START, {testkit::Reply(Z::ZGS_MOIWAR_START_FAIL_U, fail)});
    // A type other than 2 is set beforehand, so the check below can tell that the refused start
    // left it alone.
    mode->m_iBattletype = 1;
    mode->m_iMission = 30;
    mode->StartMoiwar(0);
    ASSERT_TRUE(StepUntil(
        step, [&] { return !missionnet::Popups(canvas).empty(); }, 400));
    EXPECT_EQ(missionnet::Popups(canvas), std::vector<std::string>{"시스템 오류입니다."});
    EXPECT_EQ(mode->BATTLETYPE(), 1);
    EXPECT_TRUE(mode->m_arrWavefiles.empty());
    EXPECT_EQ(battle->HERO(), nullptr);
}

}  // namespace

TEST_F(csMoiwaveManagerWarTest, RequestsThatFindNoConnectionAreSentAgainWithoutEnd) {
    Script(Z::ZGS_MOIWAR_START, {StartSucc(707)});
    Script(Z::ZGS_COMPLETE_MOIWAR, {CompleteSucc({})});
    struct Case {
        const char* name;
        std::function<void()> send;
        std::function<bool()> done;
    };
    // The start comes first and the completion then ends the battle it opened.
    const Case cases[] = {
        {"the start", [&] { mode->StartMoiwar(0); }, [&] { return mode->m_iBattlekey == 707; }},
        {"the completion",
         [&] {
             // The stage's last wave is over: nothing left in the queue.
             mode->m_arrWavefiles.clear();
             mode->m_lpBosswavefile = nullptr;
             WaveOver();
         },
         [&] { return mode->ISMISSIONCOMPLETE(); }},
    };
    mode->m_iMission = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open connection is dropped as well as the port changed, since a live one would still
        // carry the request.
        net->Abort();
        csNetworkManager::m_iGameport = ClosedPort();
        c.send();
        // Far past any request's usual time-out: still trying, and no popup.
        step.RunFor(30.f);
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
        EXPECT_FALSE(c.done());
        // Only the port is put back; nothing is sent anew, so the request that has been waiting
        // must get through by itself.
        csNetworkManager::m_iGameport = server.Port();
        ASSERT_TRUE(StepUntil(step, c.done, 600));
    }
}
