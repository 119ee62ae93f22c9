// The debris war: the start reply, the generator's lines, kills, the push and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csWaveManager.h"
#include "game/protocol/zgsSpecialwar.h"

namespace {

// Steps the debris battle frame by frame and checks what its generator builds, spawns and pays.
// ScriptedDebri serves the wave text from memory; File writes Line values as that text, and the
// fixture's Play parses it into the chain's queue and calls ShowStriker, which sets the generator
// going. The tests then step frames and read the chain's fields, the children of the debris object
// and the calls the manager recorded. The text must be set before ReadDebrilines runs, because an
// empty one counts as a missing file.
class ScriptedDebri : public csWaveManager {
public:
    // The JSON served under the name "debriwar"; while it is empty the read fails.
    std::string file;
    using csDebriManager::OnDebriStarted;
    using csDebriManager::ReadDebrilines;

protected:
    bool ReadWavetext(std::string_view name, std::string& text, std::string& error) override {
        // Another name fails as well, so lines are read only when they are asked for under the
        // right name.
        if (name != "debriwar" || file.empty()) {
            error = "missing";
            return false;
        }
        text = file;
        return true;
    }
};

// One generator line with defaults that give a short field line. In these tests mode 1 builds
// columns of pieces with open lanes, mode 2 builds no pieces and mode 0 builds a narrowing tunnel.
struct Line {
    int32_t mode = 1;
    float width = 1.5f, waygrade = 0.f, speed = 2.f, accel = 10.f, holesize = 4.f;
    int32_t holecount = 1, playtime = 2, gold = 7;
    // Raw JSON arrays, pasted in without quotes, so the brackets belong to the value and "[]"
    // stands for an empty list.
    std::string monsters = "[40]", gaps = "[0.5]";
};

// Joins the lines into one TIMELINES array, with a comma before each line but the first.
// std::to_string writes floats with six decimals, so a width of 1.5 arrives as 1.500000.
std::string File(const std::vector<Line>& lines) {
    std::string s = R"({"TIMELINES": [)";
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        s += (i ? "," : "") + std::string("{\"MODE\":") + std::to_string(l.mode) +
             ",\"WIDTH\":" + std::to_string(l.width) + ",\"WAYGRADE\":" + std::to_string(l.waygrade) +
             ",\"SPEED\":" + std::to_string(l.speed) + ",\"ACCEL\":" + std::to_string(l.accel) +
             ",\"HOLESIZE\":" + std::to_string(l.holesize) + ",\"HOLECOUNT\":" + std::to_string(l.holecount) +
             ",\"PLAYTIME\":" + std::to_string(l.playtime) + ",\"REWARDGOLD\":" + std::to_string(l.gold) +
             ",\"MONSTERS\":" + l.monsters + ",\"SHOWDELTATIME\":" + l.gaps + "}";
    }
    return s + "]}";
}

class csDebriManagerTest : public monstertest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        for (int i = 1; i <= 6; ++i)
            eng::Resources::RegisterTemplate(
                "Prefabs/debris/debri" + std::to_string(i),
                [](eng::GameObject* p) { return eng::GameObject::Create("Debri", p); });
        debris = eng::GameObject::Create("DebriManager");
        manager->m_DebriManager = debris;
        manager->onScreen = false;
        chain = eng::GameObject::Create("WaveManager")->AddComponent<ScriptedDebri>();
        manager->m_WaveManager = chain->gameObject();
        // The battle type under which the push runs; ThePushGrowsOnlyWhileTheRunIsUnderWay
        // switches it to 1 to see the push stop.
        chain->m_iBattletype = 8;
        stepper.Step();  // the start step loads the templates
    }
    // Queues the lines and runs the generator as the striker call-out does.
    void Play(const std::vector<Line>& lines) {
        chain->file = File(lines);
        // Play can run several times in one test, as in the lane cases, so lines left from the
        // round before must not stay queued.
        chain->m_arrDebrilines.clear();
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on after
        // it.
        ASSERT_TRUE(chain->ReadDebrilines(chain->m_arrDebrilines));
        chain->ShowStriker();
    }
    void Frames(int n) { stepper.Step(n); }
    // Debris pieces whose y lies within half a width of 0.
    int PiecesNearZero(float half) const {
        // Looks at the direct children and at their world y only, wherever they are along x. The
        // bound is strict: half = 2 counts y from just above -2 to just below 2.
        int n = 0;
        for (int i = 0; i < debris->childCount(); ++i)
            if (std::abs(debris->GetChild(i)->transform()->position().y) < half) ++n;
        return n;
    }

    ScriptedDebri* chain = nullptr;
    eng::GameObject* debris = nullptr;
};

}  // namespace

TEST_F(csDebriManagerTest, TheStartReplySetsUpTheRun) {
    chain->file = File({Line{}, Line{}});
    // This and the next three lines plant leftovers of an earlier battle, which the start reply
    // must wipe.
    chain->m_iDebrigold = 30;
    chain->m_hashAlivemonsters.add(40, 2);
    chain->m_lpBosswavefile = std::make_shared<jsWavefile>();
    chain->m_iEventindex = 4;
    ZGS_DEBRIWAR_START_SUCC_U rec;
    rec.m_iBattleserial = 77;
    // The 12 becomes the mission, while the battle key comes from the reply's serial, 77.
    chain->OnDebriStarted(12, rec);
    EXPECT_EQ(chain->m_iBattlekey, 77);
    EXPECT_EQ(chain->m_iMission, 12);
    EXPECT_EQ(chain->m_iDebrigold, 0);
    EXPECT_TRUE(chain->m_hashAlivemonsters.empty());
    EXPECT_EQ(chain->m_lpBosswavefile, nullptr);
    EXPECT_EQ(chain->m_iEventindex, 1);
    EXPECT_EQ(chain->m_arrDebrilines.size(), 2u);
    // The reply only queues the lines; none is current until the generator takes one off the
    // queue.
    EXPECT_FALSE(chain->m_lpCurdebriline.has_value());
}

TEST_F(csDebriManagerTest, ABrokenFileQueuesNoLines) {
    // Three ways to fail: no text at all, JSON cut short, and valid JSON whose TIMELINES is a
    // number instead of a list.
    for (const std::string& text : {std::string(), std::string("{"), std::string(R"({"TIMELINES": 3})")}) {
        chain->file = text;
        std::deque<jsDebriline> lines;
        EXPECT_FALSE(chain->ReadDebrilines(lines)) << text;
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(csDebriManagerTest, AFieldLineLeavesItsLaneOpen) {
    struct Case {
        int32_t holecount;
        bool open;
    };
    // More lanes than the three there are count as three.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{5, true}}) {
        SCOPED_TRACE(c.holecount);
        // The index loop relies on Destroy leaving the children in the list for now; the frame
        // after it carries the removal out, so each case counts only its own pieces.
        for (int i = 0; i < debris->childCount(); ++i) eng::Destroy(debris->GetChild(i));
        Frames(1);
        Line l;
        l.holecount = c.holecount;
        // Long enough that the line cannot run out during the 30 frames below.
        l.playtime = 100;
        Play({l});
        // The hero flies on: fresh columns keep coming.
        for (int i = 0; i < 30; ++i) {
            // One unit along x per frame at y = 0, so the columns are built around a known height.
            hero->transform()->SetPosition({static_cast<float>(i), 0.f, 0.f});
            Frames(1);
        }
        // Guards the next check: with nothing built, no piece would be near zero either and a
        // closed lane would look open.
        ASSERT_GT(debris->childCount(), 20);
        // The 2 is half of the line's hole size of 4. One hole leaves the middle lane free, no
        // hole puts pieces into it, and five behave as three, which opens every lane.
        EXPECT_EQ(PiecesNearZero(2.f) == 0, c.open);
    }
}

TEST_F(csDebriManagerTest, ALineWithoutDebrisStillDropsPickupsAndSpawnsMonsters) {
    Line l;
    l.mode = 2;
    // A gap of a tenth of a second leaves room for about ten monsters in the second below, well
    // over the five asked for.
    l.gaps = "[0.1]";
    Play({l});
    stepper.RunFor(1.f);
    EXPECT_EQ(debris->childCount(), 0);
    EXPECT_FALSE(manager->aps.empty());
    ASSERT_GE(manager->calls.size(), 5u);
    // The 40 comes from the line's MONSTERS list; the equal number in the next check is a
    // distance.
    EXPECT_EQ(manager->calls[0].monster, 40);
    EXPECT_EQ(manager->calls[0].showdist, 40.f);
    EXPECT_EQ(manager->calls[0].level, 1);
}

TEST_F(csDebriManagerTest, WithTheClockStoppedNothingIsBuiltAndTheLineWaits) {
    manager->m_bGametiming = false;
    Line l;
    l.playtime = 1;
    chain->file = File({l, l});
    chain->ReadDebrilines(chain->m_arrDebrilines);
    chain->ShowStriker();  // switches the clock on
    // ShowStriker has just started the clock, so it is stopped again before any frame can count
    // towards the line's playtime.
    manager->m_bGametiming = false;
    const int built = debris->childCount();
    stepper.RunFor(2.f);
    EXPECT_EQ(debris->childCount(), built);
    // The generator has already taken the first of the two lines off the queue, so one left means
    // that the second has not begun.
    EXPECT_EQ(chain->m_arrDebrilines.size(), 1u);  // still on the first line
    manager->m_bGametiming = true;
    // 1.2 seconds outlast the first line's playtime of 1, so the second line is taken and the
    // queue runs empty.
    stepper.RunFor(1.2f);
    EXPECT_TRUE(chain->m_arrDebrilines.empty());
}

TEST_F(csDebriManagerTest, TheTunnelNarrowsToItsHoleSizeAndKeepsItsWidthIntoTheNextLine) {
    Line tunnel;
    tunnel.mode = 0;
    tunnel.holesize = 17.f;
    tunnel.playtime = 4;
    Line next = tunnel;
    next.holesize = 2.f;
    Play({tunnel, next});
    // Just short of the 4 second playtime: the first line is still current and has had time to
    // narrow fully.
    stepper.RunFor(3.9f);
    ASSERT_EQ(chain->m_lpCurdebriline->HOLESIZE, 17.f);
    EXPECT_EQ(chain->TUNNEL(), 17.f);
    // Crosses the 4 second mark by about a tenth of a second, so the second line has only begun.
    stepper.RunFor(0.2f);
    ASSERT_EQ(chain->m_lpCurdebriline->HOLESIZE, 2.f);
    // A width reset or a jump to the new hole size of 2 would both be wrong; a value just under 17
    // shows that the narrowing continues.
    EXPECT_GT(chain->TUNNEL(), 16.5f);  // it goes on narrowing from there
}

TEST_F(csDebriManagerTest, ThePushGrowsOnlyWhileTheRunIsUnderWay) {
    Line l;
    l.speed = 2.f;
    l.accel = 8.f;
    Play({l});
    const float x0 = hero->transform()->position().x;
    stepper.Step(1);
    // One frame has already raised the speed above the line's starting 2; this value is the
    // reference for both pauses below.
    const float v = chain->m_fDebrispeed;
    EXPECT_GT(v, 2.f);
    EXPECT_GT(hero->transform()->position().x, x0);
    manager->m_bGametiming = false;
    stepper.Step(5);
    EXPECT_EQ(chain->m_fDebrispeed, v);
    // Now the clock runs but the battle type is another one, so the two conditions are checked
    // apart from each other.
    chain->m_iBattletype = 1;
    manager->m_bGametiming = true;
    stepper.Step(5);
    EXPECT_EQ(chain->m_fDebrispeed, v);
}

TEST_F(csDebriManagerTest, KillsPayTheLinesGoldAndADeathStopsTheClock) {
    auto* enemy = eng::GameObject::Create("Enemy");
    chain->DeadMonster(enemy->transform());  // no line yet: nothing
    EXPECT_EQ(chain->m_iDebrigold, 0);
    Line l;
    l.gold = 7;
    Play({l});
    // Kills are paid from the current line, so the generator gets a frame before the first one.
    Frames(1);
    chain->DeadMonster(enemy->transform());
    chain->DeadMonster(enemy->transform());
    // Two kills at 7 gold each. The same transform pays twice, since the payment does not depend
    // on which enemy fell.
    EXPECT_EQ(chain->m_iDebrigold, 14);
    EXPECT_TRUE(chain->DeadHero(hero, nullptr, 0.f));
    EXPECT_FALSE(manager->m_bGametiming);
}

TEST_F(csDebriManagerTest, ALineWithoutSpacingOrGapsStillRuns) {
    Line l;
    l.width = 0.f;  // would never move the cursor on
    l.gaps = "[]";  // no gap to take the next monster time from
    l.playtime = 1;
    Play({l});
    Frames(10);
    EXPECT_GT(debris->childCount(), 0);
    // With no gap to read, no monster is spawned at all, while the pieces are still built.
    EXPECT_TRUE(manager->calls.empty());
    stepper.RunFor(1.2f);
    EXPECT_TRUE(chain->m_arrDebrilines.empty());
}

// With the pieces' own templates, a ship that keeps its line through closed columns runs into
// them until it falls, and the fall is the run's end (the clock stops).
TEST_F(csDebriManagerTest, AShipThatDoesNotSteerFallsToThePieces) {
    // Replaces the plain pieces from SetUp with the ones that can hit.
    RegisterDebriTemplates();
    // SetUp's step has already loaded the plain templates, so Start is called again to load the
    // real ones.
    chain->Start();
    hero->gameObject()->AddComponent<eng::Rigidbody2D>();
    // The inner Create builds Axis below the hero and the outer one puts Body below Axis, so the
    // collider sits two levels under the rigid body.
    auto* body = eng::GameObject::Create("Body", eng::GameObject::Create("Axis", hero->gameObject()));
    body->SetTag("HERO");
    auto* circle = body->AddComponent<eng::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(0.5f);
    hero->m_dHP = hero->m_dTotalHP = 300;
    Line l;
    l.holecount = 0;  // every column closed but for its chance gaps
    l.width = 1.5f;
    l.speed = 20.f;
    l.playtime = 600;
    // No monsters come, which leaves the pieces as the thing that can bring the ship down.
    l.gaps = "[]";
    Play({l});
    int frames = 0;
    // The frame limit turns a ship that survives into a failed check instead of an endless loop.
    while (!hero->DEAD() && frames < 6000) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(hero->DEAD()) << "x " << hero->transform()->position().x;
    EXPECT_FALSE(manager->m_bGametiming);
}
