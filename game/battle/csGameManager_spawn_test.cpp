/*
 * Checks where csGameManager puts enemies, what it builds there, how it brings a unit back near
 * the hero, and how it ends them. SpawnTest prepares a camera, two monster rows, a red mask and an
 * origin object; the parameterised fixtures derive from it and add a table of cases. A test first
 * sets the state the manager reads (mission index, wave flag, mask), then calls a manager method
 * and reads back positions, components, the monster count or the arrow map. Placement is partly
 * random, so those tests repeat the call and check a distance, a tilt or a screen edge instead of
 * one point. The wave flag matters most, since CreateMonster yields nothing while it is off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/battle/MonsterTestFixture.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csGoblin.h"
#include "game/battle/csHealer.h"
#include "game/battle/csWaveManager.h"

namespace {

constexpr int32_t kMon = 40;      // skeletal monster row
constexpr int32_t kWorm = 41;     // image worm row
constexpr float kAhead = 26.57f;  // atan(0.5): the widest tilt of the ahead rule, degrees

// The angle of (x, y) in degrees, counter-clockwise from +x, in [0, 360).
float Angle(eng::Vector3 v) {
    // atan2 gives negative angles below the x axis, so those are shifted by a full turn: (0, -1)
    // gives -90 and becomes 270. A direction a hair below +x therefore reads close to 360, not 0,
    // which matters when two angles are compared.
    const float a = std::atan2(v.y, v.x) * 57.29578f;
    return a < 0 ? a + 360.f : a;
}

// Leaves z out, so a difference in depth between two segments does not count as spacing.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Shared fixture for the spawn tests. Its defaults switch off the special placement rules: the
// mask is hidden and the mission index is not a multiple of 5. A test that wants one of those
// rules turns it on itself.
class SpawnTest : public monstertest::MonsterTest {
public:
    void SetUp() override {
        MonsterTest::SetUp();
        // Resolution and camera size are fixed because the screen-edge tests convert world points
        // to viewport coordinates through Camera::main().
        eng::Screen::SetResolution(1280, 720);
        auto* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(10.f);
        RegisterDropTemplates();
        manager->m_pfArrow = eng::Resources::Load<eng::ObjectTemplate>(std::string(kArrowTemplate));
        manager->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager");
        // Must not be a multiple of 5. Zero counts as one too, and with the mask hidden the ahead
        // rule would then override the placement modes that most tests here examine.
        manager->m_iMissionindex = 1;
        manager->m_bWaving = manager->m_bGaming = true;
        // The two rows differ in index, prefab and ISIMAGE. The image row produces units that are
        // csWorm but not csMonster, which the group tests rely on.
        for (const auto& [index, prefab, image] :
             {std::tuple{kMon, "Mon", 0}, std::tuple{kWorm, "Worm", 1}}) {
            auto row = Record(100);
            row->UNIQINDEX = index;
            row->PREFAB = prefab;
            row->ISIMAGE = image;
            row->ISSTRIKERPREFAB = 0;
            store->m_hashMonsters[index] = row;
        }
        mask = eng::GameObject::Create("Redmask");
        mask->SetActive(false);
        manager->m_objRedmask = mask;
        origin = eng::GameObject::Create("Origin");
    }

    // The zone that clamps spawns is a circle around the mask with a radius of 2.5 times its
    // scale: scale 2 gives 5, scale 0.1 gives 0.25. Tests choose the scale so that the spawn
    // distance falls clearly inside or outside that circle.
    void Mask(bool active, float scale, eng::Vector3 at = {}) {
        mask->SetActive(active);
        mask->transform()->SetLocalScale({scale, scale, 1.f});
        mask->transform()->SetPosition(at);
    }

    // Static because the group cases call it while the parameter table is being built, when no
    // fixture object exists. By default it describes single-piece units placed 10 above the hero;
    // tests override the fields they care about.
    static jsTimeline Row(int32_t count, int32_t pieces = 1, int32_t monster = kMon) {
        jsTimeline r;
        r.UNIQINDEX = 7;
        r.MONSTERINDEX = monster;
        // Differs from 1 so that a head scaled by the row can be told from a worm head, which
        // keeps scale 1.
        r.MONSTERSIZE = 1.5f;
        r.SHOWCOUNT = count;
        r.DANGLECOUNT = pieces;
        r.DANGLEDIST = 1.f;
        r.ISSHOWCENTER = 4;  // straight up from the hero, the way the tests can predict
        r.SHOWDIST = 10.f;
        r.PLAYTIME = 20;
        r.REGENDIST = 30.f;
        return r;
    }

    // Units of one kind under the enemy holder, in child order.
    template <class T>
    std::vector<T*> Enemies() const {
        // GetComponent also matches derived types, so asking for csWorm returns csMonster and boss
        // heads as well. Tail segments sit at the scene root and are not found here.
        std::vector<T*> out;
        for (int i = 0; i < enemies->childCount(); ++i)
            if (T* u = enemies->GetChild(i)->GetComponent<T>()) out.push_back(u);
        return out;
    }

    // The same object as the manager's m_objRedmask, so a change made through Mask() is what the
    // manager sees.
    eng::GameObject* mask = nullptr;
    eng::GameObject* origin = nullptr;
};

// ---- where a unit is placed ----

struct PlaceCase {
    const char* name;
    // Selects the reference for the placement: 0 a random direction from the origin, 2 the red
    // mask, 3 rings around the centre object, 4 a fixed angle turned counter-clockwise from
    // straight up.
    int32_t mode;
    float angle, distance;
    // The seat number in mode 3, counted from 1. The unit at index 0 is the one the rings are
    // built around.
    int32_t index;
    bool noclamp;
    bool maskActive;
    float maskScale;
    eng::Vector3 maskAt;
    bool withCentre;  // a centre object at (2, 3)
    eng::Vector3 expect;
    // googletest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class PlaceTest : public SpawnTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, PutsTheUnitWhereTheModeSays) {
    const PlaceCase& c = GetParam();
    // Moved off zero so that a result computed without the origin's position would miss the
    // expected point.
    origin->transform()->SetPosition({1.f, 2.f, 0.f});
    Mask(c.maskActive, c.maskScale, c.maskAt);
    eng::GameObject* centre = nullptr;
    if (c.withCentre) {
        centre = eng::GameObject::Create("Centre");
        centre->transform()->SetPosition({2.f, 3.f, 0.f});
    }
    const eng::Vector3 p =
        manager->GetSpawnPosition(origin, centre, c.mode, c.angle, c.distance, c.index, c.noclamp);
    EXPECT_NEAR(p.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expect.y, 1e-4f);
}

constexpr float kCos30 = 0.8660254f;

// Rings hold 6 seats 60 degrees apart, then 12 seats 30 degrees apart, with the radius growing by
// the distance per ring. Seat 3 is at 120 degrees on radius 2: (2 - 1, 3 + 1.73). Seat 18 is the
// twelfth of ring two, at 330 degrees on radius 4: (2 + 3.46, 3 - 2). Seat 19 opens ring three at
// radius 6, so x is 8. In the zone cases an angle of -90 points to +x, so the unclamped point is
// (10, 2).
INSTANTIATE_TEST_SUITE_P(
    Modes, PlaceTest,
    ::testing::Values(
        PlaceCase{"UpTurnedByTheAngle", 4, 90.f, 5.f, 0, false, false, 1.f, {}, false, {-4.f, 2.f, 0.f}},
        PlaceCase{"UpWithANegativeDistance", 4, 0.f, -3.f, 0, false, false, 1.f, {}, false, {1.f, -1.f, 0.f}},
        PlaceCase{
            "FromTheRedMask", 2, 0.f, 4.f, 0, false, true, 10.f, {10.f, 0.f, 0.f}, false, {10.f, 4.f, 0.f}},
        // 10 from the centre of a mask of scale 2: pulled onto the circle of 5.
        PlaceCase{
            "PulledIntoTheZone", 4, -90.f, 9.f, 0, false, true, 2.f, {1.f, 2.f, 0.f}, false, {6.f, 2.f, 0.f}},
        PlaceCase{"NoClamp", 4, -90.f, 9.f, 0, true, true, 2.f, {1.f, 2.f, 0.f}, false, {10.f, 2.f, 0.f}},
        PlaceCase{"HiddenMaskDoesNotClamp",
                  4,
                  -90.f,
                  9.f,
                  0,
                  false,
                  false,
                  2.f,
                  {1.f, 2.f, 0.f},
                  false,
                  {10.f, 2.f, 0.f}},
        PlaceCase{"FirstRingFirstSeat", 3, 0.f, 2.f, 1, false, false, 1.f, {}, true, {4.f, 3.f, 0.f}},
        PlaceCase{"FirstRingThirdSeat",
                  3,
                  0.f,
                  2.f,
                  3,
                  false,
                  false,
                  1.f,
                  {},
                  true,
                  {1.f, 3.f + 2.f * kCos30, 0.f}},
        PlaceCase{"SecondRingFirstSeat", 3, 0.f, 2.f, 7, false, false, 1.f, {}, true, {6.f, 3.f, 0.f}},
        PlaceCase{"SecondRingLastSeat",
                  3,
                  0.f,
                  2.f,
                  18,
                  false,
                  false,
                  1.f,
                  {},
                  true,
                  {2.f + 4.f * kCos30, 1.f, 0.f}},
        PlaceCase{"ThirdRing", 3, 0.f, 2.f, 19, false, false, 1.f, {}, true, {8.f, 3.f, 0.f}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct AheadCase {
    const char* name;
    int32_t mission;
    int32_t mode;
    float distance;
    friend void PrintTo(const AheadCase& c, std::ostream* os) { *os << c.name; }
};

class AheadTest : public SpawnTest, public ::testing::WithParamInterface<AheadCase> {};

// In missions whose index is a multiple of 5, with the red mask hidden, every
// spawn lies 6 x |distance| ahead of the origin, whatever the mode.
TEST_P(AheadTest, EverySpawnLiesAheadOfTheOrigin) {
    const AheadCase& c = GetParam();
    manager->m_iMissionindex = c.mission;
    origin->transform()->SetPosition({-3.f, 4.f, 0.f});
    auto* centre = eng::GameObject::Create("Centre");
    // The index runs from 0 to 39 as well, so in mode 3 the loop passes through several rings'
    // seats and shows that they have no influence under this rule.
    for (int i = 0; i < 40; ++i) {
        const eng::Vector3 p = manager->GetSpawnPosition(origin, centre, c.mode, 37.f, c.distance, i, false);
        const eng::Vector3 d = p - origin->transform()->position();
        // The sign of the distance is dropped: both 3 and -3 give 18. In other missions a negative
        // distance in mode 0 means beyond a screen edge.
        EXPECT_NEAR(d.magnitude(), 6.f * std::fabs(c.distance), 1e-3f);
        // The tilt varies from call to call, so it is bounded and not compared with one value.
        // kAhead is rounded up slightly from 26.565, which leaves room for float error at the
        // limit.
        EXPECT_LE(std::fabs(Angle(d) - 90.f), kAhead) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, AheadTest,
                         ::testing::Values(AheadCase{"MissionZeroRandom", 0, 0, 3.f},
                                           AheadCase{"MissionTenScreenEdge", 10, 0, -3.f},
                                           AheadCase{"MissionTenFromTheMask", 10, 2, 2.f},
                                           AheadCase{"MissionFifteenRings", 15, 3, 2.f},
                                           AheadCase{"MissionTwentyAngle", 20, 4, 1.f}),
                         [](const ::testing::TestParamInfo<AheadCase>& info) {
                             return std::string(info.param.name);
                         });

// With the mask hidden the requested distance is kept exactly. With a zone of radius 5 around the
// same point, a request for 10 ends on the circle itself, which is why the second half expects 5
// and not merely at most 5. Mode 3 without a centre object is clamped in the same way.
TEST_F(SpawnTest, RandomPlacesKeepTheirDistanceOrTheZone) {
    for (int i = 0; i < 40; ++i) {
        const eng::Vector3 p = manager->GetSpawnPosition(origin, nullptr, 0, 0.f, 7.f, 0, false);
        EXPECT_NEAR(p.magnitude(), 7.f, 1e-4f);
    }
    Mask(true, 2.f);
    for (const int32_t mode : {0, 3}) {
        for (int i = 0; i < 40; ++i) {
            const eng::Vector3 p = manager->GetSpawnPosition(origin, nullptr, mode, 0.f, 10.f, 0, false);
            EXPECT_NEAR(p.magnitude(), 5.f, 1e-4f) << mode;
        }
    }
}

TEST_F(SpawnTest, NegativeDistanceSpawnsBeyondAScreenEdgeAndIsNeverClamped) {
    Mask(true, 0.1f);  // a zone of 0.25 would pull every clamped point in
    const eng::Camera* cam = eng::Camera::main();
    for (int i = 0; i < 40; ++i) {
        const eng::Vector3 p = manager->GetSpawnPosition(origin, nullptr, 0, 0.f, -2.f, 0, false);
        const eng::Vector3 view = cam->WorldToViewportPoint(p);
        EXPECT_TRUE(view.x < 0.f || view.x > 1.f || view.y < 0.f || view.y > 1.f) << i;
        // Two units back towards the hero ship is a point on the edge.
        const eng::Vector3 edge = cam->WorldToViewportPoint(p - p.normalized() * 2.f);
        // Viewport coordinates run from 0 to 1 across the screen, so a point on an edge has x or y
        // at one of those ends.
        const bool onSide = std::fabs(edge.x) < 1e-3f || std::fabs(edge.x - 1.f) < 1e-3f;
        const bool onEnd = std::fabs(edge.y) < 1e-3f || std::fabs(edge.y - 1.f) < 1e-3f;
        EXPECT_TRUE(onSide || onEnd) << i;
        // Needed besides the edge check: a point with x at 0 but y at 3 would pass that one while
        // lying on the extension of the edge, outside the screen.
        EXPECT_GE(edge.x, -1e-3f);
        EXPECT_LE(edge.x, 1.f + 1e-3f);
        EXPECT_GE(edge.y, -1e-3f);
        EXPECT_LE(edge.y, 1.f + 1e-3f);
    }
}

TEST_F(SpawnTest, HeadsFaceTheirTargetUnlessPlacedFromTheMask) {
    struct Case {
        eng::Vector3 spawn;
        int32_t mode;
        float facing;
    };
    for (const Case& c : {Case{{0.f, 10.f, 0.f}, 0, 180.f}, Case{{10.f, 0.f, 0.f}, 4, 90.f},
                          Case{{-10.f, 0.f, 0.f}, 3, 270.f}, Case{{0.f, -10.f, 0.f}, 0, 0.f},
                          Case{{5.f, 5.f, 0.f}, 2, 33.f}}) {
        // A facing of 0 means the head points up, and angles grow counter-clockwise. A unit at
        // (10, 0) must look towards -x, a quarter turn from up, hence 90. Mode 2 ignores the
        // target and returns the given angle, 33, unchanged.
        const float f = csGameManager::SpawnFacing(c.spawn, origin, c.mode, 33.f);
        EXPECT_NEAR(f, c.facing, 1e-3f) << c.spawn.x << "," << c.spawn.y;
        // The head's up axis then points at the target.
        if (c.mode != 2) {
            const eng::Vector3 up = eng::Quaternion::Euler(0.f, 0.f, f) * eng::Vector3::up();
            EXPECT_NEAR(eng::Vector3::Dot(up, (-c.spawn).normalized()), 1.f, 1e-4f);
        }
    }
}

// ---- what a group is made of ----

struct GroupCase {
    const char* name;
    jsTimeline row;
    bool waving;
    int heads;  // units under the enemy holder
    int tails;  // segments at the scene root
    bool image;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }
};

class GroupTest : public SpawnTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, SpawnsHeadsAndTailSegments) {
    const GroupCase& c = GetParam();
    manager->m_bWaving = c.waving;
    // Starts above zero to show that spawning adds to the count and does not overwrite it. Tails
    // are not counted: three heads of four pieces take it from 5 to 8, not to 17.
    manager->m_iTotalmonstercount = 5;
    eng::GameObject* last = manager->CreateMonster(c.row, 3, false, 0.f);
    const std::vector<csWorm*> heads = Enemies<csWorm>();
    ASSERT_EQ(static_cast<int>(heads.size()), c.heads);
    EXPECT_EQ(manager->TOTALMONSTERCOUNT(), 5 + c.heads);
    if (c.heads == 0) {
        EXPECT_EQ(last, nullptr);
        return;
    }
    int tails = 0;
    const eng::GameObject* end = nullptr;
    for (csWorm* head : heads) {
        EXPECT_EQ(head->ISHEAD(), true);
        EXPECT_EQ(head->COUNT(), c.row.DANGLECOUNT);
        EXPECT_EQ(head->m_iLevel, 3);
        EXPECT_FLOAT_EQ(head->transform()->localScale().x, c.image ? 1.f : 1.5f);  // worm heads keep theirs
        EXPECT_EQ(dynamic_cast<csMonster*>(head) == nullptr, c.image);
        // Reset to the head first, so the value is still right for a unit of one piece. After the
        // loops it holds the last segment of the last head, which is what CreateMonster returns.
        end = head->gameObject();
        for (csWorm* s = head->TAIL(); s; s = s->TAIL()) {
            ++tails;
            EXPECT_EQ(s->gameObject()->parent(), nullptr);
            EXPECT_EQ(s->m_iSegmentrole, 1);
            EXPECT_EQ(dynamic_cast<csMonster*>(s) == nullptr, c.image);
            // Spacing is measured between neighbours along the chain, so DANGLEDIST is the gap
            // from one piece to the next and not the distance from the head.
            EXPECT_NEAR(
                PlaneDistance(s->transform()->position(), s->m_lpPrevsegment->transform()->position()),
                c.row.DANGLEDIST, 1e-4f);
            end = s->gameObject();
        }
    }
    EXPECT_EQ(tails, c.tails);
    EXPECT_EQ(last, end);
}

// DANGLECOUNT includes the head, so the tails number heads x (pieces - 1): 3 x 3 = 9 and 2 x 2 =
// 4.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupTest,
    ::testing::Values(GroupCase{"NoMembers", SpawnTest::Row(0), true, 0, 0, false},
                      GroupCase{"ThreeOfFourPieces", SpawnTest::Row(3, 4), true, 3, 9, false},
                      GroupCase{"ImageWorms", SpawnTest::Row(2, 3, kWorm), true, 2, 4, true},
                      GroupCase{"OutsideAWave", SpawnTest::Row(3, 4), false, 0, 0, false}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// 999 has no row in the store. The group call and the direct head call both have to return null,
// leave the holder empty and leave the count at zero. The qualified call runs csGameManager's own
// version even if the manager's class overrides it.
TEST_F(SpawnTest, AnUnknownMonsterSpawnsNothing) {
    EXPECT_EQ(manager->CreateMonster(Row(2, 1, 999), 1, false, 0.f), nullptr);
    EXPECT_EQ(
        manager->csGameManager::CreateMonsterHead(0, 0, 999, origin, origin, 0, 0.f, 3.f, 1.f, 0.f, 0.f, 0,
                                                  false, 1, true, false, false, nullptr, 0, false, 0.f),
        nullptr);
    EXPECT_TRUE(Enemies<csWorm>().empty());
    EXPECT_EQ(manager->TOTALMONSTERCOUNT(), 0);
}

TEST_F(SpawnTest, SummonsAreNotClampedAndThePlayerUnitsTargetThem) {
    // Gives a zone of radius 2.5, well inside the requested distance of 6, so a clamped summon
    // would fail the distance check below.
    Mask(true, 1.f);
    // The arguments of a monster's call attack.
    eng::GameObject* made = manager->csGameManager::CreateMonsterHead(
        0, 0, kMon, origin, hero->gameObject(), 0, 0.f, 6.f, 1.f, 0.f, 0.f, 0, false, 1, true, false, true,
        nullptr, 0, false, 0.f);
    ASSERT_NE(made, nullptr);
    auto* m = made->GetComponent<csMonster>();
    EXPECT_TRUE(m->m_bSummoned);
    EXPECT_FALSE(m->ISAVOIDMONSTER());
    EXPECT_NEAR(made->transform()->position().magnitude(), 6.f, 1e-4f);
    EXPECT_TRUE(manager->m_hashMonsterarrows.empty());  // arrows are for bosses only
    steps.Step(1);
    EXPECT_EQ(manager->GetCloseEnemy(hero->transform(), 100.f, 1, 0), m);
}

TEST_F(SpawnTest, FormationMembersFlankTheLeaderSquareToTheHero) {
    struct Case {
        float angle;
        std::vector<eng::Vector3> members;  // relative to the leader
    };
    // The wings turn by 90 degrees plus the formation angle. For 30 that is 120, so s is 1.73 and
    // c is -1, and the first pair sits at (1.73, 1) and (-1.73, 1). With the hero below, positive
    // y means both wings sweep back behind the leader. The next pair doubles the offset.
    const float s = 2.f * std::sin(120.f * 0.017453292f), c = 2.f * std::cos(120.f * 0.017453292f);
    for (const Case& k : {Case{0.f, {{2.f, 0.f}, {-2.f, 0.f}, {4.f, 0.f}, {-4.f, 0.f}}},
                          Case{30.f, {{s, -c}, {-s, -c}, {2 * s, -2 * c}, {-2 * s, -2 * c}}}}) {
        jsTimeline row = Row(5);
        row.ISFORMATION = 1;
        row.FORMATIONDIST = 2.f;
        row.FORMATIONANGLE = k.angle;
        // Walks backwards because DestroyImmediate removes the child at once; going forwards would
        // shift the remaining children and skip some of them.
        for (int i = enemies->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(enemies->GetChild(i));
        manager->CreateMonster(row, 1, false, 0.f);
        const std::vector<csMonster*> units = Enemies<csMonster>();
        ASSERT_EQ(units.size(), 5u);
        const eng::Vector3 lead = units[0]->transform()->position();
        EXPECT_NEAR(lead.y, 10.f, 1e-4f);  // straight up from the hero
        ASSERT_TRUE(units[0]->m_arrFormation.has_value());
        // The leader's list holds its four followers and not the leader itself.
        EXPECT_EQ(units[0]->m_arrFormation->size(), 4u);
        for (size_t i = 1; i < units.size(); ++i) {
            const eng::Vector3 d = units[i]->transform()->position() - lead;
            EXPECT_NEAR(d.x, k.members[i - 1].x, 1e-4f) << k.angle << " member " << i;
            EXPECT_NEAR(d.y, k.members[i - 1].y, 1e-4f) << k.angle << " member " << i;
            EXPECT_EQ(units[i]->m_iFormationkind, 1);
            EXPECT_EQ(units[i]->m_iSegmentrole, 2);
        }
    }
    // Two groups of five. Destroying the first group's objects directly does not lower the count,
    // so it keeps adding up across the loop.
    EXPECT_EQ(manager->TOTALMONSTERCOUNT(), 10);
}

TEST_F(SpawnTest, TheRunningWavesGrowthAndHpFactorReachItsMonsters) {
    store->m_fMonsterhprate = 0.1f;
    store->m_fMonstergrowrate = 0.5f;
    // The manager reaches the wave's factors through this object's csWaveManager and its current
    // wave file. They must be in place before CreateMonster, since the stats are checked right
    // after it returns.
    auto* mode = eng::GameObject::Create("WaveManager")->AddComponent<csWaveManager>();
    auto wave = std::make_shared<jsWavefile>();
    wave->MONSTERHP = 0.5f;
    wave->MONSTERGROW = 2.f;
    mode->m_lpCurwavefile = wave;
    manager->m_WaveManager = mode->gameObject();
    manager->CreateMonster(Row(1), 2, false, 0.f);
    const std::vector<csMonster*> units = Enemies<csMonster>();
    ASSERT_EQ(units.size(), 1u);
    // (1 + 0.1 x 2) x 100, and half as much again.
    EXPECT_NEAR(units[0]->TOTALHP(), 180.0, 1e-3);
    // a (1 + g level) + g w a = 10 x 2 + 0.5 x 2 x 10.
    EXPECT_NEAR(units[0]->m_fLongattack, 30.f, 1e-4f);
}

TEST_F(SpawnTest, RingsAroundTheFirstMember) {
    // Twenty units make one centre and 19 seats: 6, then 12, then the first seat of the third
    // ring. SHOWDIST still places the first member, 10 from the hero, while INTERVALDIST sets the
    // ring spacing.
    jsTimeline row = Row(20);
    row.ISSHOWCENTER = 3;
    row.INTERVALDIST = 2.f;
    manager->CreateMonster(row, 1, false, 0.f);
    const std::vector<csMonster*> units = Enemies<csMonster>();
    ASSERT_EQ(units.size(), 20u);
    const eng::Vector3 centre = units[0]->transform()->position();
    EXPECT_NEAR(centre.magnitude(), 10.f, 1e-3f);
    for (size_t i = 1; i < units.size(); ++i) {
        const eng::Vector3 d = units[i]->transform()->position() - centre;
        const float radius = i <= 6 ? 2.f : (i <= 18 ? 4.f : 6.f);
        const float angle =
            i <= 6 ? 60.f * static_cast<float>(i - 1) : (i <= 18 ? 30.f * static_cast<float>(i - 7) : 0.f);
        EXPECT_NEAR(d.magnitude(), radius, 1e-3f) << i;
        // DeltaAngle takes the difference across the wrap, so a seat expected at 0 that reads
        // 359.99 still passes.
        EXPECT_NEAR(std::fabs(eng::Mathf::DeltaAngle(Angle(d), angle)), 0.f, 1e-2f) << i;
    }
}

TEST_F(SpawnTest, BossRowsMakeBossesWithArrowsOnlyInABossWave) {
    // Two pieces, so that there is a tail to examine. The head becomes a boss when both the row
    // and the boss-wave argument say so.
    jsTimeline row = Row(1, 2);
    row.ISBOSS = 1;
    manager->CreateMonster(row, 1, false, 0.f);
    std::vector<csWorm*> heads = Enemies<csWorm>();
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(dynamic_cast<csBossmonster*>(heads[0]), nullptr);
    EXPECT_FALSE(heads[0]->ISBOSS());
    EXPECT_NE(dynamic_cast<csBossmonster*>(heads[0]->TAIL()), nullptr);  // tails follow the row alone
    EXPECT_TRUE(manager->m_hashMonsterarrows.empty());

    // Clears the holder so that the next lookup finds just the head of the second call.
    eng::DestroyImmediate(heads[0]->gameObject());
    manager->CreateMonster(row, 1, true, 0.f);
    heads = Enemies<csWorm>();
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NE(dynamic_cast<csBossmonster*>(heads[0]), nullptr);
    EXPECT_TRUE(heads[0]->ISBOSS());
    // One arrow for the whole boss although both of its pieces are csBossmonster: it tracks the
    // head.
    ASSERT_EQ(manager->m_hashMonsterarrows.size(), 1u);
    EXPECT_EQ(manager->m_hashMonsterarrows.begin()->second.target.get(), heads[0]->gameObject());
}

TEST_F(SpawnTest, PlacedFromTheMaskTheyFaceTheRowAngleAndFreezeBriefly) {
    Mask(true, 10.f, {5.f, 5.f, 0.f});
    jsTimeline row = Row(1);
    row.ISSHOWCENTER = 2;
    row.SHOWCENTERANGLE = 45.f;
    eng::GameObject* made = manager->CreateMonster(row, 1, false, 0.f);
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->transform()->eulerAngles().z, 45.f, 1e-3f);
    auto* m = made->GetComponent<csMonster>();
    EXPECT_TRUE(m->FREEZE());
    // The freeze is already on when CreateMonster returns and has ended by 0.15 seconds.
    steps.RunFor(0.15f);
    EXPECT_FALSE(m->FREEZE());
}

TEST_F(SpawnTest, GoblinsCarryTheirGoldAndAnArrowAndStartAtHalfHpInMissionFour) {
    for (const int32_t mission : {1, 4}) {
        manager->m_iMissionindex = mission;
        // Emptied on each pass so that the size of 1 checked below belongs to this goblin. It gets
        // an arrow although it is not a boss.
        manager->m_hashMonsterarrows.clear();
        eng::GameObject* made =
            manager->CreateGoblin(3, 7, kMon, hero->gameObject(), hero->gameObject(), 4, 0.f, 10.f, 1.f, 0.f,
                                  0.f, 0, false, 1, false, false, 1500);
        ASSERT_NE(made, nullptr);
        auto* g = made->GetComponent<csGoblin>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->m_iGold, 1500);
        EXPECT_FALSE(g->ISBOSS());
        EXPECT_DOUBLE_EQ(g->HP(), mission == 4 ? g->TOTALHP() / 2 : g->TOTALHP()) << mission;
        EXPECT_EQ(manager->m_hashMonsterarrows.size(), 1u);
        EXPECT_NEAR(made->transform()->eulerAngles().z, 180.f, 1e-3f);  // facing down to the hero
    }
}

TEST_F(SpawnTest, WormWaveComesAfterItsWaitWhileTheWaveRuns) {
    for (const bool stop : {false, true}) {
        for (int i = enemies->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(enemies->GetChild(i));
        manager->m_bWaving = true;
        jsTimeline row = Row(1, 1, kWorm);
        row.SHOWWAITTIME = 1.f;
        manager->CreateWormWave(row, 2);
        // For a SHOWWAITTIME of 1 the worm is still absent after 0.6 seconds and present by 0.8,
        // so the two runs bracket the moment it appears.
        steps.RunFor(0.6f);
        EXPECT_TRUE(Enemies<csWorm>().empty());
        // The wave ends after the call was accepted but before the worm is due. It must not
        // appear, so the flag counts when the wait is over and not just at the call.
        if (stop) manager->m_bWaving = false;
        steps.RunFor(0.2f);
        EXPECT_EQ(Enemies<csWorm>().size(), stop ? 0u : 1u) << stop;
    }
}

// ---- re-entry ----

TEST_F(SpawnTest, ReEntryAroundTheHeroShip) {
    // Placed away from zero so that distances taken from the world origin instead of the hero
    // would fail.
    hero->transform()->SetPosition({2.f, 1.f, 0.f});
    csMonster* m = SpawnHead(monstertest::kMonsterTemplate, {50.f, 50.f, 0.f}, Record(100));
    const auto regen = [&](float d) {
        manager->csGameManager::RegenMonster(m, d);
        return m->transform()->position() - hero->transform()->position();
    };
    manager->m_iMissionindex = 10;
    for (int i = 0; i < 20; ++i) {
        const eng::Vector3 d = regen(-2.f);
        // Re-entry goes twice as far ahead as a first spawn: 24 for a distance of -2, where
        // GetSpawnPosition would give 12.
        EXPECT_NEAR(d.magnitude(), 24.f, 1e-3f);
        EXPECT_LE(std::fabs(Angle(d) - 90.f), kAhead);
    }
    manager->m_iMissionindex = 1;
    for (int i = 0; i < 20; ++i) {
        const eng::Vector3 p = m->transform()->position();
        regen(-2.f);
        const eng::Vector3 view = eng::Camera::main()->WorldToViewportPoint(m->transform()->position());
        EXPECT_TRUE(view.x < 0.f || view.x > 1.f || view.y < 0.f || view.y > 1.f) << p.x;
    }
    // A hidden mask still holds re-entries inside its zone.
    Mask(false, 2.f, {2.f, 1.f, 0.f});
    // Differs from GetSpawnPosition, which ignores a hidden mask. The zone here has radius 5
    // around the hero, so 9 is cut to 5; with scale 10 the radius is 25 and 9 is kept.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(regen(9.f).magnitude(), 5.f, 1e-4f);
    Mask(false, 10.f, {2.f, 1.f, 0.f});
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(regen(9.f).magnitude(), 9.f, 1e-4f);

    // Without a hero there is nothing to measure from, so the unit has to stay exactly where it
    // was.
    manager->m_lpHero = nullptr;
    m->transform()->SetPosition({50.f, 50.f, 0.f});
    manager->csGameManager::RegenMonster(m, 9.f);
    EXPECT_EQ(m->transform()->position(), (eng::Vector3{50.f, 50.f, 0.f}));
}

// ---- clean-up ----

struct SweepCase {
    const char* name;
    bool animate, keephealers, includebosses;
    // The expected outcome for each kind of unit. Arrows have no field here because they are
    // removed whichever flags are set.
    bool monsterGoes, bossGoes, healerGoes;
    friend void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }
};

class SweepTest : public SpawnTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, EndsTheEnemiesItIsAskedToAndEveryArrow) {
    const SweepCase& c = GetParam();
    const auto unit = [&](auto* u) {
        u->m_dHP = 100;
        manager->MakeArrow(u->gameObject());
        return u;
    };
    csMonster* monster = unit(Make<csMonster>(monstertest::kMonsterTemplate, {1.f, 0.f, 0.f}));
    csBossmonster* boss = unit(Make<csBossmonster>(monstertest::kMonsterTemplate, {2.f, 0.f, 0.f}));
    csHealer* healer = unit(Make<csHealer>(monstertest::kMonsterTemplate, {3.f, 0.f, 0.f}));
    steps.Step(1);
    // The lock-on mark is a child of a unit about to die. The sweep has to move it to the scene
    // root and hide it, so that it does not go down with its parent.
    auto* mark = eng::GameObject::Create("Targeton", monster->gameObject());
    manager->m_objTargeton = mark;
    manager->m_lpLockontarget = monster;
    auto* debris = eng::GameObject::Create("Debris");
    // Held through a Ref because it reads as null once the object is destroyed, where a raw
    // pointer would be left dangling.
    eng::Ref<eng::GameObject> piece(eng::GameObject::Create("Piece", debris));
    manager->m_DebriManager = debris;

    manager->DestroyMonsters(c.animate, c.keephealers, c.includebosses);
    EXPECT_TRUE(manager->m_hashMonsterarrows.empty());
    EXPECT_EQ(monster->DEAD(), c.monsterGoes);
    EXPECT_EQ(boss->DEAD(), c.bossGoes);
    EXPECT_EQ(healer->DEAD(), c.healerGoes);
    EXPECT_EQ(mark->parent(), nullptr);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(manager->m_lpLockontarget.get(), nullptr);
    if (c.animate) {
        const eng::TrackEntry* e = monster->m_lpSkeletonAnimation->GetCurrent(0);
        // A missing track entry is compared as an empty name, so the test fails with a message
        // instead of reading through a null pointer.
        EXPECT_EQ(e ? e->animationName() : "", "die");
    }
    eng::Ref<eng::GameObject> arrowHolder(manager->m_objArrowmanager.get());
    // The arrow map is already empty when the sweep returns, but the arrow objects and the debris
    // are checked after one more step, by which time they must be gone.
    steps.Step(1);
    EXPECT_EQ(piece.get(), nullptr);
    EXPECT_EQ(arrowHolder->childCount(), 0);
}

// The flags act independently: keephealers spares the healer even when includebosses is set, as
// the last case shows, and includebosses alone decides the boss. The ordinary monster goes in
// every case.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepTest,
    ::testing::Values(SweepCase{"TearDown", false, false, true, true, true, true},
                      SweepCase{"SparingHealersAndBosses", true, true, false, true, false, false},
                      SweepCase{"SparingBosses", true, false, false, true, false, true},
                      SweepCase{"Everything", true, true, true, true, true, false}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
