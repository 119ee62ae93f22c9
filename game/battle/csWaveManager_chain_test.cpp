// The mode chain: which layer answers each operation for each battle type,
// and the root's shared properties and wave hand-over.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "testkit/EngineTest.h"

namespace {

// Records the layer that takes each call.
class TracingChain : public csWaveManager {
public:
    // Layer names in the order the calls were taken. Whatever an operation sets off afterwards
    // lands behind its own entry, so the tests read the front one and clear the list before a call
    // they want to judge.
    std::vector<std::string> answered;

protected:
    // A layer reports itself once it has decided to keep the call and before it does the work;
    // csWaveManager::CoNextWave, for one, passes other battle types down first. The record
    // therefore holds even when the operation then stops early because a manager is absent.
    void Answering(const char* layer, const char* /*operation*/) override { answered.emplace_back(layer); }
};

class csWaveManagerChainTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Built as a component on a game object, since the tests start coroutines on it and look
        // it up with GetComponent.
        chain = eng::GameObject::Create("WaveManager")->AddComponent<TracingChain>();
    }
    // The layer that took the call, or "" when none did.
    std::string First() const { return chain->answered.empty() ? std::string() : chain->answered.front(); }

    // Borrowed: the game object made in SetUp owns the component. Each test gets a new one, so
    // flags set in one test do not reach the next.
    TracingChain* chain = nullptr;
};

// Makes a new row on every call. The tests compare rows by pointer, so two calls with the same
// argument still give two different rows.
csWaverow Row(int32_t bosscheck = 0) {
    auto row = std::make_shared<jsWavefile>();
    row->BOSSWAVECHECK = bosscheck;
    row->FILENAME = "wave1";
    return row;
}

}  // namespace

// Walks every operation through battle types 1 to 8 and compares the first layer that reported.
// Moving an override to another layer, or changing its battle type check, shows up here as a
// changed letter.
TEST_F(csWaveManagerChainTest, EachOperationIsAnsweredByTheLayerThatKeepsTheBattleType) {
    const std::string W = "csWaveManager", D = "csDecoywaveManager", M = "csMoiwaveManager",
                      A = "csAbyssManager", P3 = "csPvp3on3Manager", P = "csPvpManager", B = "csDebriManager",
                      T = "csTutorialManager";
    using Call = void (*)(TracingChain&);
    // Hides the helper function Row inside this test.
    struct Row {
        const char* operation;
        // A plain function pointer, so the lambdas in the table capture nothing and take the chain
        // as their argument.
        Call call;
        // Layer per battle type 1..8.
        std::array<std::string, 8> layers;
    };
    // Read a line by position: for CoNextWave, type 1 is answered by W, type 2 by M, type 3 by D,
    // types 4 to 6 by T, type 7 by A and type 8 by T.
    const std::vector<Row> table = {
        {"CoNextWave",
         [](TracingChain& c) { c.StartCoroutine(c.CoNextWave(0, 0, false, {})); },
         {W, M, D, T, T, T, A, T}},
        {"CoShowTimeline",
         [](TracingChain& c) { c.StartCoroutine(c.CoShowTimeline({}, 1, nullptr)); },
         {T, T, D, T, T, T, A, T}},
        {"ShowStriker", [](TracingChain& c) { c.ShowStriker(); }, {T, T, T, P, P3, T, A, B}},
        {"DeadHero", [](TracingChain& c) { c.DeadHero(nullptr, nullptr, 0.f); }, {T, T, T, P, P3, T, A, B}},
        {"CoStartWhenLoaded",
         [](TracingChain& c) { c.StartCoroutine(c.CoStartWhenLoaded()); },
         {P, P, P, P, P, T, P, B}},
        {"StrikerActiveskill", [](TracingChain& c) { c.StrikerActiveskill(); }, {T, T, T, P, P3, T, T, T}},
        {"WarpComplete", [](TracingChain& c) { c.WarpComplete(); }, {W, M, D, M, M, T, M, M}},
        {"CheckNextTimelineManager",
         [](TracingChain& c) { c.CheckNextTimelineManager({}); },
         {P, P, D, P, P, T, A, P}},
        {"GetCenterpos", [](TracingChain& c) { c.GetCenterpos(); }, {P, P, P, P, P3, P, P, P}},
        {"Timeoutdamage", [](TracingChain& c) { c.Timeoutdamage(); }, {P, P, P, P, P3, P, A, P}},
        {"WaveCleared", [](TracingChain& c) { c.WaveCleared(1, false, {}); }, {W, D, D, D, D, D, D, D}},
        {"AlluserApup", [](TracingChain& c) { c.AlluserApup(1); }, {P, P, P, P, P3, P, P, P}},
        {"ISALLDEAD", [](TracingChain& c) { c.ISALLDEAD(); }, {P, P, P, P, P3, P, P, P}},
        {"CoEndpvpgame",
         [](TracingChain& c) { c.StartCoroutine(c.CoEndpvpgame(false, {}, nullptr)); },
         {P, P, P, P, P3, P, P, P}},
        {"NextWavefile", [](TracingChain& c) { c.NextWavefile(nullptr); }, {A, A, D, A, A, A, A, A}},
        {"ApplySavedBuffs", [](TracingChain& c) { c.ApplySavedBuffs(0); }, {W, W, W, W, W, W, W, W}},
        {"CoStartWave", [](TracingChain& c) { c.StartCoroutine(c.CoStartWave()); }, {W, W, W, W, W, W, W, W}},
    };
    for (const Row& row : table) {
        for (int32_t type = 1; type <= 8; ++type) {
            SCOPED_TRACE(std::string(row.operation) + " type " + std::to_string(type));
            chain->m_iBattletype = type;
            // A battle decided by an earlier call must not colour the answer of the next one.
            chain->m_bDecided = false;
            chain->answered.clear();
            // Coroutine operations have to report before their first wait, because the answer is
            // read straight after the start with no frame in between.
            row.call(*chain);
            // Types count from 1 and the array from 0, so type 8 reads entry 7.
            EXPECT_EQ(First(), row.layers[static_cast<size_t>(type - 1)]);
        }
    }
}

// Without the flag this operation goes to P, D, T or A depending on the type, as the table above
// shows. With it the top layer takes the call for all eight.
TEST_F(csWaveManagerChainTest, TheGoblinWaveTakesTheKillsOfEveryBattleType) {
    chain->m_bGoblinwave = true;
    for (int32_t type = 1; type <= 8; ++type) {
        chain->m_iBattletype = type;
        chain->answered.clear();
        chain->CheckNextTimelineManager({});
        EXPECT_EQ(First(), "csWaveManager") << type;
    }
}

TEST_F(csWaveManagerChainTest, APvpBattleKeepsTheDeathsAfterItIsDecided) {
    chain->m_iBattletype = 4;
    EXPECT_TRUE(chain->DeadHero(nullptr, nullptr, 0.f));
    chain->answered.clear();
    // A death after the decision must not start the battle manager's defeat as well.
    chain->m_bDecided = true;
    // True again, so the mode still claims the death although the outcome is settled.
    EXPECT_TRUE(chain->DeadHero(nullptr, nullptr, 0.f));
    EXPECT_EQ(First(), "csPvpManager");
}

TEST_F(csWaveManagerChainTest, OnlyTheTutorialAndTheFightingModesKeepTheBattleAfterAShipDies) {
    for (int32_t type = 1; type <= 8; ++type) {
        chain->m_iBattletype = type;
        chain->m_bDecided = false;
        // The return value, not the layer, makes the difference: types 1 to 3 and type 6 all reach
        // csTutorialManager, yet type 6 returns true and the others false.
        const bool kept = type != 1 && type != 2 && type != 3;
        EXPECT_EQ(chain->DeadHero(nullptr, nullptr, 0.f), kept) << type;
    }
}

TEST_F(csWaveManagerChainTest, TheLastWaveFlagHoldsWhileTheLastWaveRuns) {
    struct Case {
        int32_t wave, total;
        bool last;
    };
    // The index may run past the total and still count as last, as 4 of 3 does. A total of 0 means
    // no waves are set up, so 1 of 0 is not last even though the index is larger.
    for (const Case c : {Case{1, 3, false}, Case{2, 3, false}, Case{3, 3, true}, Case{4, 3, true},
                         Case{1, 1, true}, Case{0, 0, false}, Case{1, 0, false}}) {
        chain->m_iWaveindex = c.wave;
        chain->m_iTotalwavecount = c.total;
        EXPECT_EQ(chain->ISLASTWAVE(), c.last) << c.wave << "/" << c.total;
    }
}

TEST_F(csWaveManagerChainTest, TheBossWaveFlagAnswersForTheNextRow) {
    chain->m_lpCurwavefile = Row(0);
    chain->m_lpNextwavefile = Row(1);
    EXPECT_TRUE(chain->ISBOSSWAVE());
    // The running row has no boss mark, so the answer turns false as soon as it is also the next
    // row. A null next row gives false too.
    chain->m_lpNextwavefile = chain->m_lpCurwavefile;
    EXPECT_FALSE(chain->ISBOSSWAVE());
    chain->m_lpNextwavefile = nullptr;
    EXPECT_FALSE(chain->ISBOSSWAVE());
    // The name comes from the current row, which is why it is still there while the next row is
    // null.
    EXPECT_EQ(chain->WAVEFILENAME(), "wave1");
}

// The argument is the row that has just ended. The three steps share one chain, so the wave index
// carries over from step to step: 1, then 2, then 3.
TEST_F(csWaveManagerChainTest, TheWaveHandOverDrainsTheQueueThenGivesTheBossRowOnce) {
    chain->m_iBattletype = 1;
    const csWaverow only = Row(), boss = Row(2);
    // One row, no boss row: the end, the counter stays.
    chain->m_arrWavefiles = {only};
    chain->m_iWaveindex = 1;
    EXPECT_EQ(chain->NextWavefile(only), nullptr);
    EXPECT_EQ(chain->m_iWaveindex, 1);
    // One row and a boss row: the boss row, the counter moves on.
    chain->m_arrWavefiles = {only};
    chain->m_lpBosswavefile = boss;
    EXPECT_EQ(chain->NextWavefile(only), boss);
    EXPECT_EQ(chain->m_iWaveindex, 2);
    // Two rows: the second.
    const csWaverow second = Row();
    chain->m_arrWavefiles = {only, second};
    EXPECT_EQ(chain->NextWavefile(only), second);
    EXPECT_EQ(chain->m_iWaveindex, 3);
    // The finished row leaves the queue, while the row handed out stays at its front as the
    // running one.
    ASSERT_EQ(chain->m_arrWavefiles.size(), 1u);
    EXPECT_EQ(chain->m_arrWavefiles.front(), second);
}

// The layers are base classes of one component, not components of their own, so a lookup by any of
// these types must give the same pointer.
TEST_F(csWaveManagerChainTest, CallersThatLookForOneLayerFindTheSameComponent) {
    eng::GameObject* obj = chain->gameObject();
    EXPECT_EQ(obj->GetComponent<csTutorialManager>(), chain);
    EXPECT_EQ(obj->GetComponent<csDebriManager>(), chain);
    EXPECT_EQ(obj->GetComponent<csPvpManager>(), chain);
    EXPECT_EQ(obj->GetComponent<csAbyssManager>(), chain);
    EXPECT_EQ(obj->GetComponent<csDecoywaveManager>(), chain);
}

// The units reach the mode's statistics through the battle manager.
TEST_F(csWaveManagerChainTest, BossHitsCountInTheModeOnlyWhileTheLastWaveRuns) {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    // The battle manager reaches the mode through this game object, so its calls below end up in
    // the chain.
    gm->m_WaveManager = chain->gameObject();
    chain->m_iTotalwavecount = 2;
    chain->m_iWaveindex = 1;
    EXPECT_FALSE(gm->ISLASTWAVE());
    chain->m_iWaveindex = 2;
    EXPECT_TRUE(gm->ISLASTWAVE());
    gm->PlusBossdamagecount();
    gm->PlusBossdamagecount();
    EXPECT_EQ(chain->BOSSDAMAGECOUNT(), 2);
    // Set through one side and cleared through the other: both read a single flag, so the later
    // call wins for both.
    chain->ISONESHOT(true);
    gm->ISONESHOT(false);
    EXPECT_FALSE(chain->ISONESHOT());
    EXPECT_FALSE(gm->ISONESHOT());
}
