// Wave files and the spawn timeline: event starts, the spawn task, the kill
// step that moves the timeline and ends the wave, and the monster warming.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csWaveManager.h"

namespace {

constexpr int32_t kMon = 40;
constexpr int32_t kBoss = 42;

// A chain whose wave bundle is a table of plain texts, counting the reads.
class ScriptedChain : public csWaveManager {
public:
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, int, std::less<>> reads;
    struct Cleared {
        int32_t star;
        bool boss;
        int32_t monster;
    };
    std::vector<Cleared> cleared;

    void WaveCleared(int32_t star, bool bosskill, csKillrecord kill) override {
        cleared.push_back({star, bosskill, kill.m_iMonsterindex});
    }

protected:
    bool ReadWavetext(std::string_view name, std::string& text, std::string& error) override {
        ++reads[std::string(name)];
        auto it = files.find(name);
        if (it == files.end()) {
            error = "missing";
            return false;
        }
        text = it->second;
        return true;
    }
};

struct TL {
    int32_t uniq, event, monster, count = 1;
    float wait = 0.f;
    int32_t boss = 0, elite = 0, level = 1;
};

std::string Wave(const std::vector<TL>& rows) {
    std::string s = R"({"MAPSIZE": 3, "TIMELINES": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const TL& r = rows[i];
        s += (i ? "," : "") + std::string("{\"UNIQINDEX\":") + std::to_string(r.uniq) +
             ",\"EVENTINDEX\":" + std::to_string(r.event) + ",\"MONSTERINDEX\":" + std::to_string(r.monster) +
             ",\"SHOWCOUNT\":" + std::to_string(r.count) + ",\"SHOWWAITTIME\":" + std::to_string(r.wait) +
             ",\"ISBOSS\":" + std::to_string(r.boss) + ",\"ISELITE\":" + std::to_string(r.elite) +
             ",\"MONSTERLEVEL\":" + std::to_string(r.level) + ",\"MONSTERSIZE\":1,\"SHOWDIST\":5}";
    }
    return s + "]}";
}

class csTutorialManagerTimelineTest : public monstertest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        eng::Screen::SetResolution(1280, 720);
        auto* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(10.f);
        for (int32_t index : {kMon, kBoss, 999996}) {
            auto row = Record(100);
            row->UNIQINDEX = index;
            row->PREFAB = "Mon";
            store->m_hashMonsters[index] = row;
        }
        manager->m_bWaving = manager->m_bGaming = true;
        chain = eng::GameObject::Create("WaveManager")->AddComponent<ScriptedChain>();
        chain->m_GameManager = manager;
        chain->m_iBattletype = 1;
        chain->m_iMission = 10;
    }
    // Makes the named file the current wave row.
    csWaverow Play(const std::string& name, const std::vector<TL>& rows, int32_t bosscheck = 0,
                   int32_t basic = 1) {
        chain->files[name] = Wave(rows);
        auto row = std::make_shared<jsWavefile>();
        row->FILENAME = name;
        row->BOSSWAVECHECK = bosscheck;
        row->BASICMONSTERLEVEL = basic;
        chain->m_lpCurwavefile = chain->m_lpNextwavefile = row;
        chain->m_iEventindex = 1;
        return row;
    }
    void Run(int frames = 4) {
        for (int i = 0; i < frames; ++i) stepper.Step();
    }
    bool Kill(int32_t monster, int32_t uniq = 0) {
        csKillrecord k;
        k.m_iMonsterindex = monster;
        k.m_iTimelineindex = uniq;
        return chain->CheckNextTimelineManager(k);
    }

    ScriptedChain* chain = nullptr;
};

}  // namespace

TEST_F(csTutorialManagerTimelineTest, AnEventSpawnsItsRowsAndCountsThemAlive) {
    Play("w", {{1, 1, kMon, 3}, {2, 1, kBoss, 1}, {3, 2, kMon, 1}});
    chain->m_hashAlivemonsters.add(kMon, 2);  // a later lap keeps nothing: the event clears first
    EXPECT_EQ(chain->ShowTimelineEvent(1), 2);
    EXPECT_EQ(chain->m_iPendingspawns, 2);
    ASSERT_EQ(chain->m_arrCurtimelines.size(), 2u);
    Run();
    EXPECT_EQ(chain->m_iPendingspawns, 0);
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kMon), 3);
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kBoss), 1);
    EXPECT_EQ(enemies->childCount(), 4);
}

TEST_F(csTutorialManagerTimelineTest, ARowAddsItsCountToMonstersAlreadyAlive) {
    Play("w", {{1, 1, kMon, 3}});
    chain->m_bFeverwave = true;
    chain->m_iLapcount = 1;  // a later lap of a looping wave keeps the counts
    chain->m_hashAlivemonsters.add(kMon, 2);
    chain->ShowTimelineEvent(1);
    Run(40);
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kMon) % 3, 2);
    EXPECT_GE(chain->m_hashAlivemonsters.at(kMon), 5);
}

TEST_F(csTutorialManagerTimelineTest, TheLevelIsTheLargerOfTheRowsAndTheWaves) {
    Play("w", {{1, 1, kMon, 1, 0.f, 0, 0, 5}}, 0, 12);
    chain->ShowTimelineEvent(1);
    Run();
    ASSERT_EQ(enemies->childCount(), 1);
    EXPECT_EQ(enemies->GetChild(0)->GetComponent<csMonster>()->m_iLevel, 12);
}

TEST_F(csTutorialManagerTimelineTest, TheWaveFileIsReadOncePerBattle) {
    Play("w", {{1, 1, kMon}, {2, 2, kMon}, {3, 3, kMon}});
    chain->ShowTimelineEvent(1);
    chain->ShowTimelineEvent(2);
    chain->ShowTimelineEvent(3);
    EXPECT_EQ(chain->reads["w"], 1);
    // A file that cannot be read starts nothing, and is not asked for again either.
    Play("gone", {});
    chain->files.erase("gone");
    EXPECT_EQ(chain->ShowTimelineEvent(1), 0);
    EXPECT_EQ(chain->ShowTimelineEvent(1), 0);
    EXPECT_EQ(chain->reads["gone"], 1);
    // The next battle reads again.
    chain->StartMission(false, false, 0, std::array<int32_t, 4>{}, false);
    Play("w", {{1, 1, kMon}});
    chain->ShowTimelineEvent(1);
    EXPECT_EQ(chain->reads["w"], 2);
}

TEST_F(csTutorialManagerTimelineTest, KillsMoveTheTimelineOnAndTheLastOneClearsTheWave) {
    Play("w", {{1, 1, kMon, 2}, {2, 2, kMon, 1}});
    chain->ShowTimelineEvent(1);
    Run();
    EXPECT_FALSE(Kill(999));  // not spawned by the timeline: nothing changes
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kMon), 2);
    Kill(kMon);
    EXPECT_EQ(chain->m_iEventindex, 1);
    Kill(kMon);
    EXPECT_EQ(chain->m_iEventindex, 2);
    Run();
    EXPECT_TRUE(chain->cleared.empty());
    // Event 3 has no rows: the wave ends in the same kill step.
    Kill(kMon);
    EXPECT_EQ(chain->m_iEventindex, 3);
    ASSERT_EQ(chain->cleared.size(), 1u);
    EXPECT_TRUE(chain->cleared[0].boss);
    EXPECT_EQ(chain->cleared[0].monster, kMon);
    EXPECT_FALSE(manager->ISWAVING());
}

TEST_F(csTutorialManagerTimelineTest, TheSecondOfTwoBossesIsTheFinalOne) {
    Play("w", {{1, 1, kBoss, 1, 0.f, 1}, {2, 1, kBoss + 0, 1, 0.f, 1}, {3, 1, kMon, 1}}, 1);
    chain->ShowTimelineEvent(1);
    Run();
    EXPECT_FALSE(Kill(kBoss, 1));
    EXPECT_TRUE(chain->cleared.empty());
    EXPECT_TRUE(Kill(kBoss, 2));
    ASSERT_EQ(chain->cleared.size(), 1u);  // the final boss ends the wave, monsters or not
    EXPECT_EQ(chain->m_hashAlivemonsters.size(), 0u);
}

TEST_F(csTutorialManagerTimelineTest, ALoopingWaveSkipsBossAndEliteRowsOnLaterLapsAndWaitsLonger) {
    Play("w", {{1, 1, kMon, 1}, {2, 1, kBoss, 1, 0.f, 1}, {3, 1, kMon, 1, 0.f, 0, 1}});
    chain->m_bFeverwave = true;
    EXPECT_EQ(chain->ShowTimelineEvent(1), 3);
    Run(2);
    EXPECT_EQ(chain->m_iLapcount, 1);  // the last spawn of the lap started the next one
    EXPECT_EQ(chain->m_iPendingspawns, 1);
    const int before = enemies->childCount();
    // Half a second of clock time more: no spawn after the usual single frame...
    Run(2);
    EXPECT_EQ(enemies->childCount(), before);
    // ...but after it has passed, and only the plain row.
    stepper.RunFor(0.6f);
    EXPECT_EQ(enemies->childCount(), before + 1);
    EXPECT_EQ(chain->m_arrCurtimelines.size(), 3u);
}

// A continue clears the field of all but the bosses, with no kill to tell the timeline: the
// monsters it counted come back, as many of each row as were cleared, so the wave goes on and its
// kills win it. One killed before the fall stays dead.
TEST_F(csTutorialManagerTimelineTest, TheMonstersAContinueClearsComeBackToBeFought) {
    manager->m_WaveManager = chain->gameObject();
    const auto living = [&](int32_t monster) {
        int count = 0;
        for (int i = 0; i < enemies->childCount(); ++i)
            if (const auto* m = enemies->GetChild(i)->GetComponent<csMonster>();
                m && !m->DEAD() && m->m_lpMonsterdata && m->m_lpMonsterdata->UNIQINDEX == monster)
                ++count;
        return count;
    };
    Play("w", {{1, 1, kMon, 3}, {2, 1, kBoss, 1, 0.f, 1}, {3, 2, kMon, 1}}, 1);
    chain->ShowTimelineEvent(1);
    Run();
    ASSERT_EQ(living(kMon), 3);
    ASSERT_EQ(living(kBoss), 1);
    // One raider shot down before the fleet fell.
    for (int i = 0; i < enemies->childCount(); ++i)
        if (auto* m = enemies->GetChild(i)->GetComponent<csMonster>();
            m && m->m_lpMonsterdata->UNIQINDEX == kMon) {
            eng::DestroyImmediate(m->gameObject());
            break;
        }
    Kill(kMon, 1);
    manager->m_bGametiming = false;  // the fleet is down
    manager->ClearForContinue();
    EXPECT_EQ(living(kMon), 0);
    EXPECT_EQ(living(kBoss), 1);  // bosses stay
    // Back once the battle clock runs again.
    Run();
    EXPECT_EQ(living(kMon), 0);
    manager->m_bGametiming = true;
    Run();
    EXPECT_EQ(living(kMon), 2);
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kMon), 2);
    EXPECT_EQ(chain->m_hashAlivemonsters.at(kBoss), 1);
    Kill(kMon, 1);
    Kill(kMon, 1);
    EXPECT_EQ(chain->m_iEventindex, 1);  // the boss still holds the event
    EXPECT_TRUE(chain->cleared.empty());
    EXPECT_TRUE(Kill(kBoss, 2));
    ASSERT_EQ(chain->cleared.size(), 1u);
    EXPECT_TRUE(chain->cleared[0].boss);
}

TEST_F(csTutorialManagerTimelineTest, ASpawnForAFinishedWaveSpawnsNothing) {
    Play("w3", {{1, 1, kMon, 1, 1.f}});
    chain->ShowTimelineEvent(1);
    Play("w4", {});  // the warp made the next row current
    stepper.RunFor(1.f);
    EXPECT_EQ(enemies->childCount(), 0);
    EXPECT_TRUE(chain->m_hashAlivemonsters.empty());
}

TEST_F(csTutorialManagerTimelineTest, TheSpawnWaitsOnlyWhileTheBattleClockRuns) {
    Play("w", {{1, 1, kMon, 1, 1.f}});
    manager->m_bGametiming = false;
    chain->ShowTimelineEvent(1);
    stepper.RunFor(2.f);
    EXPECT_EQ(enemies->childCount(), 0);
    manager->m_bGametiming = true;
    stepper.RunFor(0.8f);
    EXPECT_EQ(enemies->childCount(), 1);
}

TEST_F(csTutorialManagerTimelineTest, AnEarlyMissionKeepsItsFirstHeldRowForLaterWaves) {
    struct Case {
        int32_t mission;
        bool held;
    };
    for (const Case c : {Case{3, true}, Case{8, false}}) {
        SCOPED_TRACE(c.mission);
        chain->m_iMission = c.mission;
        chain->m_lpHeldtimeline.reset();
        chain->ResetWavecache();
        Play("a", {{1, 1, 999996}, {2, 1, kMon}});
        EXPECT_EQ(chain->ShowTimelineEvent(1), 2);
        EXPECT_EQ(chain->m_lpHeldtimeline.has_value(), c.held);
        // A later wave's first event without a boss or held row of its own brings it back.
        Play("b", {{3, 1, kMon}});
        EXPECT_EQ(chain->ShowTimelineEvent(1), c.held ? 2 : 1);
        // Not with a boss row, nor at another event.
        Play("c", {{4, 1, kBoss, 1, 0.f, 1}, {5, 2, kMon}});
        EXPECT_EQ(chain->ShowTimelineEvent(1), 1);
        EXPECT_EQ(chain->ShowTimelineEvent(2), 1);
    }
}

TEST_F(csTutorialManagerTimelineTest, WarmingFollowsSummonsOnceEvenWhenTheyCycle) {
    // 50 summons 51, 51 summons 50 and itself: each is warmed once, and the walk ends.
    int warmed = 0;
    eng::Resources::RegisterTemplate("Prefabs/Char/Cyc", [&warmed](eng::GameObject* parent) {
        ++warmed;
        return eng::GameObject::Create("Cyc", parent);
    });
    for (const auto& [index, ai] : {std::pair{50, "A50"}, std::pair{51, "A51"}}) {
        auto row = Record(10);
        row->UNIQINDEX = index;
        row->PREFAB = "Cyc";
        row->AI = ai;
        store->m_hashMonsters[index] = row;
    }
    const auto summon = [](std::vector<int32_t> targets) {
        auto ai = std::make_shared<jsAidataArray>();
        ai->AI.emplace();
        ai->AI->ATTACKTYPE.emplace();
        for (int32_t t : targets) {
            jsAttacktype a;
            a.ACTIONTYPEINDEX = 9;
            a.UNIQINDEX = t;
            ai->AI->ATTACKTYPE->push_back(a);
        }
        return ai;
    };
    store->m_hashAidatas["A50"] = summon({51});
    store->m_hashAidatas["A51"] = summon({50, 51});
    chain->PreloadMonster(50);
    EXPECT_EQ(warmed, 2);
    chain->files["wc"] = Wave({{1, 1, 50}, {2, 2, 51}, {3, 3, 50}});
    warmed = 0;
    chain->PreloadWaveMonsters("wc");
    EXPECT_EQ(warmed, 2);
}
