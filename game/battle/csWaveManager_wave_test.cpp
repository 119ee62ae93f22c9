// The mission's wave layer: cleared waves and the goblin wave they earn, the hand-over through
// the warp with its snapshot, the wave's music, and the goblin wave's timeline and kills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csSoundManager.h"

namespace {

// The mission layer with the clear flow it hands on to recorded.
class WaveMode : public csWaveManager {
public:
    struct Next {
        int32_t star, monsterindex;
        bool bosskill;
    };
    std::vector<Next> nexts;
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override {
        if (m_iBattletype != 1) {
            co_await csWaveManager::CoNextWave(star, monsterindex, bosskill, kill);
            co_return;
        }
        nexts.push_back({star, monsterindex, bosskill});
    }
};

csWaverow Row(const char* file, int32_t bosscheck = 0) {
    auto row = std::make_shared<jsWavefile>();
    row->FILENAME = file;
    row->BOSSWAVECHECK = bosscheck;
    row->BASICMONSTERLEVEL = 3;
    row->GOLD = 40;
    return row;
}

jsTimeline Timeline(int32_t monster, int32_t event, bool boss = false, bool elite = false) {
    jsTimeline t;
    t.MONSTERINDEX = monster;
    t.EVENTINDEX = event;
    t.ISBOSS = boss ? 1 : 0;
    t.ISELITE = elite ? 1 : 0;
    t.SHOWCOUNT = 1;
    t.MONSTERLEVEL = 1;
    return t;
}

class csWaveManagerWave : public battlestep::BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<WaveMode>();
        layer->m_iBattletype = 1;
        layer->m_iMission = 21;
        gm->m_WaveManager = layer->gameObject();
        user->m_iUserindex = 77;
        sound = csSoundManager::CreateSoundObject();
        for (const char* clip : {"VUZA_BGM_IN", "VUZA_BGM_IN_BOSS"})
            eng::Resources::Register(std::string("Sound/") + clip,
                                     std::make_shared<eng::AudioClip>(clip, 60.f));
    }

    // A battle of `count` queued rows (the last a boss wave) at its first wave.
    void Queue(int32_t count) {
        layer->m_arrWavefiles.clear();
        for (int32_t n = 1; n <= count; ++n)
            layer->m_arrWavefiles.push_back(Row(("wave" + std::to_string(n)).c_str(), n == count ? 1 : 0));
        layer->m_lpBosswavefile = nullptr;
        layer->m_lpCurwavefile = layer->m_lpNextwavefile = layer->m_arrWavefiles.front();
        layer->m_iTotalwavecount = count;
        layer->m_iWaveindex = 1;
    }
    std::string Playing() const {
        const eng::AudioSource* source = sound->m_BgmSource.get();
        const eng::AudioClip* clip = source ? source->clip() : nullptr;
        return clip ? clip->name : std::string();
    }

    WaveMode* layer = nullptr;
    csSoundManager* sound = nullptr;
    testkit::Stepper step{battlestep::kStep};
};

TEST_F(csWaveManagerWave, AClearedWaveEarnsTheGoblinWaveOnlyWhereTheMissionOwesOne) {
    struct Case {
        const char* name;
        bool elite;
        int32_t mission, wave;
        bool pending;
        bool goblin, pendingafter;
    };
    const Case cases[] = {
        {"elite, fifth wave", true, 21, 5, false, true, false},
        {"elite, tenth wave", true, 21, 10, false, true, false},
        {"elite, fourth wave", true, 21, 4, true, false, true},
        {"mission 4, third wave", false, 4, 3, true, true, false},
        {"mission 4, second wave keeps the owed one", false, 4, 2, true, false, true},
        {"owed by the start reply", false, 21, 2, true, true, false},
        {"nothing owed", false, 21, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(12);
        layer->m_iWaveindex = c.wave;
        layer->m_bElitemission = c.elite;
        layer->m_iMission = c.mission;
        layer->m_bGoblinpending = c.pending;
        layer->m_bGoblinwave = false;
        gm->ISWARPMOVE(false);
        const csWaverow second = layer->m_arrWavefiles[1];
        layer->WaveCleared(3, false, csKillrecord{});
        EXPECT_EQ(layer->m_bGoblinwave, c.goblin);
        EXPECT_EQ(layer->m_bGoblinpending, c.pendingafter);
        // The next row waits for the warp; the wave number moves on and is saved.
        EXPECT_EQ(layer->m_lpNextwavefile, second);
        EXPECT_EQ(layer->m_iWaveindex, c.wave + 1);
        EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE"), 0), c.wave + 1);
        // A mission's warp completes at once: the next row is current.
        EXPECT_EQ(layer->m_lpCurwavefile, second);
        EXPECT_TRUE(layer->nexts.empty());
        // While the goblin wave is due the wave clock is the goblin's.
        EXPECT_EQ(layer->WAVETIME(), c.goblin ? 45 : 0);
    }
}

// A mission's last queued row: with a boss row kept back the boss comes next; a table with no
// boss row completes the mission there, or it would wait for a wave that never comes.
TEST_F(csWaveManagerWave, TheLastQueuedRowHandsOnToTheBossOrCompletesTheMission) {
    struct Case {
        const char* name;
        bool bossrow;
        bool completes;
    };
    const Case cases[] = {
        {"a boss row kept back", true, false},
        {"no boss row", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(1);
        if (c.bossrow) layer->m_lpBosswavefile = Row("wave9", 2);
        layer->nexts.clear();
        gm->ISWARPMOVE(false);
        layer->WaveCleared(3, false, csKillrecord{});
        step.Step(1);
        EXPECT_EQ(layer->nexts.size(), c.completes ? 1u : 0u);
        if (!c.completes) {
            EXPECT_EQ(layer->m_lpNextwavefile, layer->m_lpBosswavefile);
        }
    }
}

TEST_F(csWaveManagerWave, ClearingTheLastWaveCompletesTheMissionAndClosesTheSnapshot) {
    const std::string missionkey = "77.GAMING.MISSIONINDEX";
    Queue(1);
    layer->m_arrWavefiles.clear();  // the boss row handed out after the queue ran dry
    layer->m_iWaveindex = 5;
    layer->m_bElitemission = true;  // the complete mission takes precedence over a goblin wave
    eng::PlayerPrefs::SetInt(missionkey, 21);
    gm->ISWARPMOVE(false);
    layer->WaveCleared(2, false, csKillrecord{});
    step.Step(1);
    ASSERT_EQ(layer->nexts.size(), 1u);
    EXPECT_EQ(layer->nexts[0].star, 2);
    EXPECT_EQ(layer->nexts[0].monsterindex, 0);
    EXPECT_TRUE(layer->nexts[0].bosskill);
    EXPECT_EQ(layer->m_iWaveindex, 6);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(missionkey, -1), 0);
    EXPECT_FALSE(layer->m_bGoblinwave);
    EXPECT_FALSE(gm->ISWARPMOVE());

    // A time-out clears with the battle manager's grade; nothing spawned grades 3.
    layer->nexts.clear();
    layer->TimeroverclearWave(0);
    step.Step(1);
    ASSERT_EQ(layer->nexts.size(), 1u);
    EXPECT_EQ(layer->nexts[0].star, 3);
    // A lost battle hands the end to the clear flow as not cleared.
    layer->nexts.clear();
    layer->EndBattleFail();
    step.Step(1);
    ASSERT_EQ(layer->nexts.size(), 1u);
    EXPECT_EQ(layer->nexts[0].star, 0);
    EXPECT_FALSE(layer->nexts[0].bosskill);
}

TEST_F(csWaveManagerWave, TheWarpSavesTheShipAndMakesTheNextRowCurrentWithItsMusic) {
    Hero();
    Queue(3);
    gm->HERO()->SetHP(432.0);
    gm->m_iTotalap = 17;
    layer->m_iLapcount = 2;
    layer->m_iPendingspawns = 1;
    layer->WaveCleared(3, false, csKillrecord{});  // the next row is the second
    const csWaverow next = layer->m_lpNextwavefile;
    layer->WarpComplete();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TOTALAP", -1), 17);
    EXPECT_EQ(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), -1.0), 432.0);
    EXPECT_EQ(layer->m_lpCurwavefile, next);
    EXPECT_EQ(layer->m_iLapcount, 0);
    EXPECT_EQ(layer->m_iPendingspawns, 0);
    step.Step(2);
    EXPECT_EQ(Playing(), "VUZA_BGM_IN");

    // The boss wave has its own track; a track already playing is not started again.
    layer->WaveCleared(3, false, csKillrecord{});
    layer->WarpComplete();
    step.Step(2);
    EXPECT_EQ(Playing(), "VUZA_BGM_IN_BOSS");
    eng::AudioSource* source = sound->m_BgmSource.get();
    source->Stop();
    layer->StartCoroutine(layer->CoStartWave(), "CoStartWave");
    step.Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(csWaveManagerWave, TheGoblinWaveStartsInsteadOfTheRowAndLeavesTheQueueAlone) {
    struct Case {
        const char* name;
        bool waving;  // a wave already runs: the mission's start
        bool running;
    };
    const Case cases[] = {
        // Between two waves nothing else runs: the goblin wave runs on its own clock.
        {"between two waves", false, true},
        // At the mission's start the first wave runs beside it.
        {"at the mission's start", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(3);
        layer->m_bGoblinwave = true;
        layer->m_bFeverwave = false;
        layer->m_iGoldway = 900;
        layer->m_iEventindex = 4;
        gm->m_bWaving = c.waving;
        const csWaverow current = layer->m_lpCurwavefile;
        layer->StartCoroutine(layer->CoStartWave(), "CoStartWave");
        step.Step(2);
        EXPECT_EQ(layer->m_bGoblinwave, c.running);
        EXPECT_TRUE(gm->ISWAVING());
        EXPECT_EQ(layer->m_iGoldway, 0);
        EXPECT_EQ(layer->m_iEventindex, 1);
        EXPECT_EQ(layer->m_lpCurwavefile, current);
        EXPECT_EQ(layer->m_arrWavefiles.size(), 3u);
        EXPECT_EQ(Playing(), "VUZA_BGM_IN");
        // Its 45 seconds loop its timeline; the mission's first wave keeps its own clock.
        EXPECT_EQ(layer->ISFEVERWAVE(), c.running);
        EXPECT_EQ(layer->WAVETIME(), c.running ? 45 : 0);
    }
}

TEST_F(csWaveManagerWave, GoblinRowsSpawnOnceTheirWaitIsOverAndEliteRowsOnlyOnTheFirstLap) {
    Queue(3);
    gm->m_bWaving = true;
    jsWave wave;
    wave.TIMELINES = std::vector<jsTimeline>{Timeline(501, 1, true), Timeline(502, 1),
                                             Timeline(503, 1, false, true), Timeline(504, 2)};
    layer->m_bFeverwave = true;
    layer->m_iGoldway = 300;
    EXPECT_EQ(layer->StartGoblinEvent(1, wave), 0);
    EXPECT_EQ(layer->m_arrCurtimelines.size(), 3u);
    EXPECT_EQ(layer->m_iPendingspawns, 3);
    step.Step(3);
    // The goblin's spawn starts its gold count again; the lap then begins anew.
    EXPECT_EQ(layer->m_iGoldway, 0);
    EXPECT_EQ(layer->m_iPendingspawns, 0);
    EXPECT_EQ(layer->m_iLapcount, 1);
    EXPECT_EQ(layer->m_iEventindex, 1);
    // A later lap spawns only the plain row, and after an extra half second of battle time.
    layer->StartGoblinEvent(1, wave);
    EXPECT_EQ(layer->m_arrCurtimelines.size(), 3u);
    EXPECT_EQ(layer->m_iPendingspawns, 1);
    step.RunFor(0.4f);
    EXPECT_EQ(layer->m_iPendingspawns, 1);
    step.RunFor(0.2f);
    EXPECT_EQ(layer->m_iPendingspawns, 0);
}

TEST_F(csWaveManagerWave, AGoblinWaveBetweenTwoWavesEndsByTheGoblinOrItsClockAndTheNextRowFollows) {
    const auto kill = [](int32_t monster) {
        csKillrecord k;
        k.m_iMonsterindex = monster;
        return k;
    };
    struct Case {
        const char* name;
        bool byclock;
        bool boss;  // the row after it is the boss wave
    };
    const Case cases[] = {
        {"the goblin falls", false, false},
        {"its clock runs out", true, false},
        {"its clock runs out before the boss wave", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mission 4: the goblin wave follows the third wave, before the last row.
        layer->m_iMission = 4;
        Queue(2);
        layer->m_arrWavefiles.back()->BOSSWAVECHECK = c.boss ? 2 : 0;
        layer->m_iWaveindex = 3;
        layer->m_iTotalwavecount = 4;
        gm->m_bWaving = false;
        gm->ISWARPMOVE(false);
        layer->WaveCleared(3, false, csKillrecord{});
        ASSERT_TRUE(layer->m_bGoblinwave);
        const csWaverow next = layer->m_lpNextwavefile;
        // The warp zone into the goblin wave is not a boss wave's; a mission's warp completes at once.
        EXPECT_FALSE(layer->ISBOSSWAVE());
        step.Step(3);
        ASSERT_TRUE(gm->ISWAVING());
        ASSERT_TRUE(layer->m_bGoblinwave);
        EXPECT_EQ(layer->m_lpCurwavefile, next);

        if (c.byclock) {
            // What the battle manager does when a looping wave's clock runs out.
            ASSERT_TRUE(layer->ISFEVERWAVE());
            gm->m_bWaving = false;
            layer->TimeroverclearWave(0);
        } else {
            layer->m_arrCurtimelines = {Timeline(501, 1, true), Timeline(502, 1)};
            layer->m_hashAlivemonsters.clear();
            layer->m_hashAlivemonsters.set(501, 1);
            layer->m_hashAlivemonsters.set(502, 2);
            EXPECT_FALSE(layer->CheckNextTimelineManager(kill(777)));  // not spawned here
            EXPECT_FALSE(layer->CheckNextTimelineManager(kill(502)));
            EXPECT_EQ(layer->m_hashAlivemonsters.at(502), 1);
            EXPECT_TRUE(gm->ISWAVING());
            EXPECT_FALSE(layer->CheckNextTimelineManager(kill(501)));
            EXPECT_TRUE(layer->m_hashAlivemonsters.empty());
        }
        EXPECT_FALSE(gm->ISWAVING());
        // It took no row: the row it came before is next, through the warp, and the mission
        // goes on rather than ending.
        EXPECT_FALSE(layer->m_bGoblinwave);
        EXPECT_TRUE(layer->nexts.empty());
        EXPECT_EQ(layer->m_iWaveindex, 4);
        EXPECT_EQ(layer->m_lpNextwavefile, next);
        EXPECT_EQ(layer->ISBOSSWAVE(), c.boss);
        step.RunFor(5.f);
        EXPECT_EQ(layer->m_lpCurwavefile, next);
        EXPECT_TRUE(gm->ISWAVING());
        EXPECT_EQ(layer->WAVETIME(), 0);
        gm->m_bWaving = false;
        layer->StopAllCoroutines();
    }
}

}  // namespace
