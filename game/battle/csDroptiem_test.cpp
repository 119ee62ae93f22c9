/*
 * Runs drops, their flight curve and the battle manager's helpers in a small scene with real
 * templates, colliders and fixed steps of 0.02 seconds. Recording subclasses of the hero and the
 * wave manager write what they are credited into one shared Gains, which the tests compare as a
 * whole. DropTest builds that scene, MagnetTest adds a skill and units to it, and BezierTest needs
 * just one mover. Many tests walk a table of cases in the same scene, so each pass must reset the
 * gains and remove its leftovers before the next.
 */
#include "game/battle/csDroptiem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/csBeziermove.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWaveManager.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace {

// Compared as a whole, so a case that expects gold also proves that no AP, healing or gold way was
// credited. A default Gains stands for nothing received.
struct Gains {
    int gold = 0;
    int ap = 0;
    float heal = 0;
    int goldway = 0;
    bool operator==(const Gains&) const = default;
};

// The overrides don't call the base class, so crediting changes the tally alone and leaves the
// ship's HP as the test set it. The gains pointer must be set before the first credit, since it is
// used without a check.
class RecordingHero : public csHero {
public:
    Gains* gains = nullptr;
    // One entry per call, in call order, so a ship that is told twice about the same missile shows
    // up as size 2.
    std::vector<csMissile*> forgotten;
    void GoldUp(int32_t amount) override { gains->gold += amount; }
    void ApUp(int32_t amount) override { gains->ap += amount; }
    void Heal(float amount) override { gains->heal += amount; }
    void DestroyMissile(csMissile* missile) override { forgotten.push_back(missile); }
};

// Goldwayup is recorded apart from the hero's gold because ground gold has to arrive in both
// places, while pulled gold must reach the hero only.
class RecordingWaveManager : public csWaveManager {
public:
    Gains* gains = nullptr;
    void Goldwayup(int32_t gold) override { gains->goldway += gold; }
};

// A unit that counts the magnet's hits and may die of one.
class MagnetTarget : public csMonster {
public:
    int hits = 0;
    int diesOnHit = 0;  // 0 never
    float lastPower = 0;
    csCharacter* lastAttacker = nullptr;
    // Starts at a value that differs from the expected flag 2, so a unit that was never hit can't
    // pass the check.
    int32_t lastFlag = -1;
    bool Damage(int32_t, eng::Transform*, csCharacter* attacker, float power, bool, float, float, float, bool,
                int32_t flag, bool) override {
        ++hits;
        lastPower = power;
        lastAttacker = attacker;
        lastFlag = flag;
        // True reports that the unit died. With diesOnHit = 2 the first hit returns false and the
        // second true; with 0 the unit survives any number of hits.
        return diesOnHit != 0 && hits >= diesOnHit;
    }
};

// Stands in for the decoy battle's display: it offers a PlusGold message and adds up the amounts,
// so a repeated or unwanted message changes the sum.
class DecoyHud : public eng::Component {
    ENG_MESSAGES(DecoyHud, ENG_MSG(PlusGold))

public:
    int gold = 0;
    void PlusGold(int amount) { gold += amount; }
};

// Counts the end messages of a mover without any drop on the object, which lets the curve be
// tested apart from crediting.
class BezierEnd : public eng::Component {
    ENG_MESSAGES(BezierEnd, ENG_MSG(OnBezierEnd))

public:
    int ends = 0;
    void OnBezierEnd() { ++ends; }
};

// The scene shared by the drop tests. Drops are children of m_ItemManager and coin effects
// children of m_FontManager, so the tests find and count both through those parents.
class DropTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes scatter directions, distances and pull curves the same on each run.
        eng::Random::InitState(4711);
        // Has to come before the Template calls further down, which load by the paths registered
        // here.
        RegisterDropTemplates();
        sound = csSoundManager::CreateSoundObject();
        // The path must match the one csDroptiem loads when a box arrives; the clip's name is what
        // ArrivalCreditsByTag looks for.
        eng::Resources::Register("Sound/VUZA_SE_00_GAIN_ITEMBOX",
                                 std::make_shared<eng::AudioClip>("VUZA_SE_00_GAIN_ITEMBOX", 1.f));

        gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        auto* waves = eng::GameObject::Create("WaveManager");
        waveManager = waves->AddComponent<RecordingWaveManager>();
        waveManager->gains = &gains;
        // Type 1 serves as the ordinary battle. Single cases switch to 3 for a decoy battle, 7 for
        // the abyss and 8 for a debris battle.
        waveManager->m_iBattletype = 1;
        gm->m_WaveManager = waves;
        gm->m_ItemManager = eng::GameObject::Create("ItemManager");
        gm->m_FontManager = eng::GameObject::Create("FontManager");
        gm->m_EnemyManager = eng::GameObject::Create("EnemyManager");
        gm->m_SpaceshipManager = eng::GameObject::Create("SpaceshipManager");
        // The index carries over unchanged, so the order of the path arrays in the header is also
        // the order of the manager's fields.
        for (size_t i = 0; i < kAPTemplates.size(); ++i) gm->m_pfAPs[i] = Template(kAPTemplates[i]);
        for (size_t i = 0; i < kGoldTemplates.size(); ++i) gm->m_pfGolds[i] = Template(kGoldTemplates[i]);
        gm->m_pfHP = Template(kHPTemplate);
        gm->m_pfWhitebox = Template(kWhiteboxTemplate);
        gm->m_pfPinkbox = Template(kPinkboxTemplate);
        gm->m_pfDamagecount = Template(kDamagecountTemplate);

        // Far from the drops, which are made near the origin and fly out at most 10, so that no
        // trigger fires until a test moves a ship.
        hero = MakeShip("Hero", {40.f, 0.f, 0.f});
        // A total of 1000 gives round numbers for healing: a pack of 10 percent is 100 and one of
        // 7 percent is 70.
        hero->m_dTotalHP = 1000;
        hero->m_dHP = 500;
        gm->m_lpHero = hero;
    }

    static eng::ObjectTemplate* Template(std::string_view path) {
        return eng::Resources::Load<eng::ObjectTemplate>(path);
    }

    // A ship whose body collider sits at "Axis/Body", as the ship templates build it.
    RecordingHero* MakeShip(const std::string& name, eng::Vector3 pos) {
        auto* root = eng::GameObject::Create(name);
        root->transform()->SetPosition(pos);
        auto* ship = root->AddComponent<RecordingHero>();
        // All ships write to the same tally, so a credit is counted whichever ship it reaches.
        ship->gains = &gains;
        ship->m_dHP = 100;
        // The inner Create runs first and its Axis becomes the parent of Body. The pickup code
        // climbs exactly these two levels from the HERO collider to find the ship.
        auto* body = eng::GameObject::Create("Body", eng::GameObject::Create("Axis", root));
        body->SetTag("HERO");
        body->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
        return ship;
    }

    // Children come in creation order, which the split tests rely on when they compare piece by
    // piece. The pointers are raw, so fetch the list again after frames in which a drop may have
    // been destroyed.
    std::vector<csDroptiem*> Drops() const {
        std::vector<csDroptiem*> out;
        for (int i = 0; i < gm->m_ItemManager->childCount(); ++i)
            if (auto* d = gm->m_ItemManager->GetChild(i)->GetComponent<csDroptiem>()) out.push_back(d);
        return out;
    }

    int DropCount() const { return gm->m_ItemManager->childCount(); }

    // One fixed step a frame.
    void Frames(int n) { steps.Step(n); }

    // Stops at the first step where each drop has landed. With no drops at all the loop finds
    // nothing to object to, so an empty field counts as finished.
    bool RunUntilFinished() {
        return steps.RunUntil([&] {
            for (csDroptiem* d : Drops())
                if (!d->ISFINISH()) return false;
            return true;
        });
    }

    // Puts the ship onto the first drop; the trigger pass does the rest.
    void Touch(csHero* ship) {
        // Needs at least one drop. A failed ASSERT leaves this helper only, and the calling test
        // runs on.
        auto drops = Drops();
        ASSERT_FALSE(drops.empty());
        ship->transform()->SetPosition(drops.front()->transform()->position());
        Frames(2);
    }

    // The step length behind the frame counts: 50 frames are one second, 300 are six.
    testkit::Stepper steps{0.02f};
    Gains gains;
    csSoundManager* sound = nullptr;
    csGameManager* gm = nullptr;
    RecordingWaveManager* waveManager = nullptr;
    RecordingHero* hero = nullptr;
};

// One expected piece of a split. The enlarged flag stands for a scale of 1.5, which sets apart two
// values that share a template, such as 100 and 50 on the ground.
struct Piece {
    int32_t value;
    const char* name;  // template root
    bool enlarged;
};

struct SplitCase {
    const char* label;
    int32_t amount;
    int32_t pulled;
    std::vector<Piece> pieces;
};

// The largest piece that fits is taken first. 735 gives 500, leaving 235, then two hundreds,
// leaving 35, then three tens, and the rest of 5 is rounded up to a fourth: 740 in all. On the
// ground a remaining 20 becomes one enlarged piece, so 40 ends as 10, 10 and 20.
TEST_F(DropTest, GoldSplitsGreedilyIntoPieces) {
    const SplitCase cases[] = {
        {"735 pulled: the last rest of 5 still gives a 10",
         735,
         1,
         {{500, "Item_Gold500", false},
          {100, "Item_Gold100", false},
          {100, "Item_Gold100", false},
          {10, "Item_Gold10", false},
          {10, "Item_Gold10", false},
          {10, "Item_Gold10", false},
          {10, "Item_Gold10", false}}},
        {"20 on the ground is one enlarged piece", 20, 0, {{20, "Item_Goldway10", true}}},
        {"20 pulled is two tens", 20, 1, {{10, "Item_Gold10", false}, {10, "Item_Gold10", false}}},
        {"40 on the ground ends in the enlarged 20",
         40,
         0,
         {{10, "Item_Goldway10", false}, {10, "Item_Goldway10", false}, {20, "Item_Goldway10", true}}},
        {"150 on the ground", 150, 0, {{100, "Item_Goldway100", true}, {50, "Item_Goldway100", false}}},
        {"500 on the ground", 500, 0, {{500, "Item_Gold500", false}}},
        {"50 pulled", 50, 1, {{50, "Item_Gold100", false}}},
        {"nothing", 0, 1, {}},
        {"negative", -30, 0, {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Returns the piece made last, or null if the amount gave none; that is compared after the
        // loop.
        eng::GameObject* last = gm->CreateGold(c.amount, {1.f, 2.f, 0.f}, c.pulled);
        auto drops = Drops();
        ASSERT_EQ(drops.size(), c.pieces.size());
        for (size_t i = 0; i < drops.size(); ++i) {
            EXPECT_EQ(drops[i]->m_iValue, c.pieces[i].value);
            // An instance carries the name of its template root with "(Clone)" added, so the name
            // shows which template was used.
            EXPECT_EQ(drops[i]->gameObject()->name(), std::string(c.pieces[i].name) + "(Clone)");
            EXPECT_FLOAT_EQ(drops[i]->transform()->localScale().x, c.pieces[i].enlarged ? 1.5f : 1.f);
            // Pulled pieces get the hero as their target. Ground pieces have none until something
            // marks them, and they start with the fly-out already over.
            EXPECT_EQ(drops[i]->m_objTarget.get(), c.pulled ? hero->gameObject() : nullptr);
            EXPECT_EQ(drops[i]->ISFINISH(), c.pulled == 0);
        }
        EXPECT_EQ(last, drops.empty() ? nullptr : drops.back()->gameObject());
        // Removed at once rather than at the end of a frame, because the next case counts the
        // children again without a step between.
        for (csDroptiem* d : drops) eng::DestroyImmediate(d->gameObject());
    }
}

// 27 becomes 20, 5, 1 and 1, largest first. Unlike pulled gold, nothing is rounded up, since the
// ones take the whole rest.
TEST_F(DropTest, ApSplitsIntoTwentiesFivesAndOnes) {
    struct ApCase {
        const char* label;
        int32_t battletype;
        int32_t amount;
        std::vector<Piece> pieces;
    };
    const ApCase cases[] = {
        {"27",
         1,
         27,
         {{20, "Item_AP20", false}, {5, "Item_AP5", false}, {1, "Item_AP1", false}, {1, "Item_AP1", false}}},
        {"5", 1, 5, {{5, "Item_AP5", false}}},
        {"zero", 1, 0, {}},
        {"decoy battles drop no AP", 3, 27, {}},
    };
    for (const ApCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Type 3 suppresses AP: the same 27 then yields no piece and a null result.
        waveManager->m_iBattletype = c.battletype;
        eng::GameObject* last = gm->CreateAP(c.amount, {0.f, 0.f, 0.f});
        auto drops = Drops();
        ASSERT_EQ(drops.size(), c.pieces.size());
        for (size_t i = 0; i < drops.size(); ++i) {
            EXPECT_EQ(drops[i]->m_iValue, c.pieces[i].value);
            EXPECT_EQ(drops[i]->gameObject()->name(), std::string(c.pieces[i].name) + "(Clone)");
            EXPECT_EQ(drops[i]->tag(), "AP");
        }
        EXPECT_EQ(last, drops.empty() ? nullptr : drops.back()->gameObject());
        for (csDroptiem* d : drops) eng::DestroyImmediate(d->gameObject());
    }
}

// Checks the random scatter of each kind by its range. The battle manager picks the direction and
// distance, and the drop just stores them, so no frame has to run.
TEST_F(DropTest, EachKindFliesOutItsOwnDistance) {
    struct ScatterCase {
        const char* label;
        std::function<void()> create;
        const char* tag;
        float lo, hi;
        bool toHero;
        size_t count;
    };
    const eng::Vector3 p{3.f, -2.f, 0.f};
    const ScatterCase cases[] = {
        {"pulled gold", [&] { gm->CreateGold(10, p, 1); }, "GOLD", 8.f, 10.f, true, 1},
        {"ground gold", [&] { gm->CreateGold(10, p, 0); }, "GOLDWAY", 8.f, 10.f, false, 1},
        {"AP", [&] { gm->CreateAP(1, p); }, "AP", 3.f, 5.f, false, 1},
        {"HP", [&] { gm->CreateHP(30, p); }, "HP", 2.f, 3.f, false, 1},
        {"pink boxes", [&] { gm->CreatePinkbox(3, p); }, "ITEMBOX", 5.f, 9.f, true, 3},
        {"white boxes", [&] { gm->CreateWhitebox(2, p); }, "ITEMBOX", 5.f, 9.f, true, 2},
    };
    for (const ScatterCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Distances are drawn at random, so twenty rounds per kind give a value outside the range
        // a fair chance to show.
        for (int round = 0; round < 20; ++round) {
            c.create();
            auto drops = Drops();
            ASSERT_EQ(drops.size(), c.count);
            for (csDroptiem* d : drops) {
                EXPECT_EQ(d->tag(), c.tag);
                // No step has run yet, so the drop still stands where it was created and the
                // distance to its target is the full fly-out.
                EXPECT_EQ(d->transform()->position(), p);
                EXPECT_NEAR(d->m_vDirection.magnitude(), 1.f, 1e-4f);
                EXPECT_FLOAT_EQ(d->m_vDirection.z, 0.f);
                const float dist = eng::Vector3::Distance(d->m_vTargetpos, p);
                EXPECT_GE(dist, c.lo - 1e-4f);
                EXPECT_LE(dist, c.hi + 1e-4f);
                // Gold to be pulled and boxes know the hero from the start. The other kinds get a
                // target later, from a touch or the sweep.
                EXPECT_EQ(d->m_objTarget.get(), c.toHero ? hero->gameObject() : nullptr);
                eng::DestroyImmediate(d->gameObject());
            }
        }
    }
    // The loop has destroyed its drops, so this pack is the first in the list. Its value is the
    // percent that was passed in, not an amount of HP.
    gm->CreateHP(30, p);
    EXPECT_EQ(Drops().front()->m_iValue, 30);
}

TEST_F(DropTest, FlyOutHalvesTheRemainingWayEachStep) {
    gm->CreateAP(1, {0.f, 0.f, 0.f});
    csDroptiem* d = Drops().front();
    Frames(1);  // the new component starts
    const eng::Vector3 target = d->m_vTargetpos;
    float remaining = eng::Vector3::Distance(d->transform()->position(), target);
    int stepsTaken = 0;
    // The cap of 100 turns a fly-out that never ends into a failed check instead of an endless
    // loop.
    while (!d->ISFINISH() && stepsTaken < 100) {
        Frames(1);
        ++stepsTaken;
        const float now = eng::Vector3::Distance(d->transform()->position(), target);
        EXPECT_NEAR(now, remaining * 0.5f, 1e-4f);
        remaining = now;
    }
    EXPECT_TRUE(d->ISFINISH());
    // Finished by the first half step below 0.1.
    EXPECT_LT(remaining, 0.1f);
    // AP flies at least 3, and from there the half steps are 1.5, 0.75, 0.375, 0.1875 and 0.094,
    // so five are needed before one falls below 0.1. The bound leaves room for a step taken before
    // counting began.
    EXPECT_GT(stepsTaken, 3);
}

// How each kind reaches the hero: by itself, by a touch or by the wave-end sweep.
TEST_F(DropTest, PullPaths) {
    // What happens once the drop has landed: nothing, a touch by the hero or by a copy ship, or
    // EatRemainitems.
    enum class Act { None, TouchHero, TouchCopy, Sweep };
    struct PullCase {
        const char* label;
        std::function<void()> create;
        int32_t battletype;
        bool hold;
        Act act;
        Gains expected;
        bool gone;
    };
    const eng::Vector3 p{0.f, 0.f, 0.f};
    const PullCase cases[] = {
        {"pulled gold flies to the hero by itself",
         [&] { gm->CreateGold(10, p, 1); },
         1,
         false,
         Act::None,
         {.gold = 10},
         true},
        {"pulled gold waits while the hero collects by hand",
         [&] { gm->CreateGold(10, p, 1); },
         1,
         true,
         Act::None,
         {},
         false},
        {"AP on the ground waits", [&] { gm->CreateAP(5, p); }, 1, false, Act::None, {}, false},
        {"AP touched by the hero", [&] { gm->CreateAP(5, p); }, 1, false, Act::TouchHero, {.ap = 5}, true},
        {"AP swept at the wave end", [&] { gm->CreateAP(5, p); }, 1, false, Act::Sweep, {.ap = 5}, true},
        {"AP touched by a copy ship stays", [&] { gm->CreateAP(5, p); }, 1, false, Act::TouchCopy, {}, false},
        {"in the abyss a copy ship collects",
         [&] { gm->CreateAP(5, p); },
         7,
         false,
         Act::TouchCopy,
         {.ap = 5},
         true},
        {"an HP pack heals a percent of the maximum",
         [&] { gm->CreateHP(10, p); },
         1,
         false,
         Act::Sweep,
         {.heal = 100.f},
         true},
        {"ground gold counts for the gold way",
         [&] { gm->CreateGold(10, p, 0); },
         1,
         false,
         Act::Sweep,
         {.gold = 10, .goldway = 10},
         true},
        {"ground gold waits untouched", [&] { gm->CreateGold(10, p, 0); }, 1, false, Act::None, {}, false},
        {"held gold ignores the sweep", [&] { gm->CreateGold(10, p, 1); }, 1, true, Act::Sweep, {}, false},
        {"a box comes to the hero", [&] { gm->CreatePinkbox(1, p); }, 1, false, Act::None, {}, true},
    };
    for (const PullCase& c : cases) {
        SCOPED_TRACE(c.label);
        gains = {};
        waveManager->m_iBattletype = c.battletype;
        // Must be set before the drop is created, because a piece decides at landing whether it
        // marks itself for the pull.
        hero->m_bHold = c.hold;
        // Back to the far side, since an earlier case may have left the hero elsewhere and a ship
        // near the origin could touch the new drop.
        hero->transform()->SetPosition({40.f, 0.f, 0.f});
        c.create();
        ASSERT_TRUE(RunUntilFinished());
        RecordingHero* copy = nullptr;
        switch (c.act) {
            case Act::None:
                break;
            case Act::TouchHero:
                Touch(hero);
                // The touch has already marked the drop, so the hero can leave; the drop must now
                // follow him across the field.
                hero->transform()->SetPosition({40.f, 0.f, 0.f});
                break;
            case Act::TouchCopy:
                copy = MakeShip("Copy", {-40.f, 0.f, 0.f});
                // This flag makes the ship a copy, which may collect in the abyss (type 7) but not
                // in an ordinary battle.
                copy->m_bAicontrol = true;
                Touch(copy);
                copy->transform()->SetPosition({-40.f, 0.f, 0.f});
                break;
            case Act::Sweep:
                gm->EatRemainitems();
                break;
        }
        // Six seconds, long enough for a whole pull, and also long enough to show that a drop
        // which should wait does not move off later.
        Frames(300);
        EXPECT_EQ(gains, c.expected);
        EXPECT_EQ(DropCount() == 0, c.gone);
        // Drops that were meant to stay would be counted in the next case, and the copy would
        // remain as a second ship on the field.
        for (csDroptiem* d : Drops()) eng::DestroyImmediate(d->gameObject());
        if (copy) eng::DestroyImmediate(copy->gameObject());
    }
}

// The finish of the curve must follow the hero during the flight, not stay where he was when the
// pull began.
TEST_F(DropTest, PulledPieceHomesOnTheMovingHero) {
    gm->CreateGold(10, {0.f, 0.f, 0.f}, 1);
    ASSERT_TRUE(RunUntilFinished());
    // Landing sets m_bEat and the following step adds the mover, so two frames suffice to have the
    // drop in flight.
    Frames(2);
    csDroptiem* d = Drops().front();
    auto* mover = d->GetComponent<csBeziermove>();
    ASSERT_NE(mover, nullptr);
    hero->transform()->SetPosition({-30.f, 12.f, 0.f});
    Frames(1);
    // One step after the hero has moved, the curve's last point already equals his new position,
    // since FixedUpdate sets it anew on each step.
    EXPECT_EQ(mover->m_vP3, eng::Vector3(-30.f, 12.f, 0.f));
    // The drop ends where the hero is now, passing on its way.
    ASSERT_TRUE(steps.RunUntil([&] { return DropCount() == 0; }));
    EXPECT_EQ(gains.gold, 10);
}

// The hold flag acts at two moments: at landing it prevents the mark, and afterwards it delays the
// start of a pull that is already marked. Only the second kind resumes on release.
TEST_F(DropTest, ManualPickupHoldsPulledGold) {
    struct HoldCase {
        const char* label;
        bool holdDuringFlyout;
        bool collectedAfterRelease;
    };
    const HoldCase cases[] = {
        // A piece that lands while the flag is set is never marked for the pull.
        {"held as it lands: it stays on the ground", true, false},
        {"held after it lands: the pull waits for the release", false, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.label);
        gains = {};
        hero->m_bHold = c.holdDuringFlyout;
        gm->CreateGold(10, {0.f, 0.f, 0.f}, 1);
        ASSERT_TRUE(RunUntilFinished());
        // Landed under the hold the piece is unmarked; landed without it, it is marked and the
        // hold set next has to stop it.
        EXPECT_EQ(Drops().front()->m_bEat, !c.holdDuringFlyout);
        hero->m_bHold = true;
        Frames(100);
        EXPECT_EQ(DropCount(), 1);
        // No mover means that the pull hasn't begun, which is stronger than the drop merely not
        // having arrived within two seconds.
        EXPECT_EQ(Drops().front()->GetComponent<csBeziermove>(), nullptr);
        hero->m_bHold = false;
        Frames(200);
        EXPECT_EQ(DropCount() == 0, c.collectedAfterRelease);
        EXPECT_EQ(gains.gold, c.collectedAfterRelease ? 10 : 0);
        for (csDroptiem* d : Drops()) eng::DestroyImmediate(d->gameObject());
    }
}

// Covers both places where a lost target is noticed: StartPull, before a mover exists, and the
// homing branch of FixedUpdate during the flight.
TEST_F(DropTest, DropWhosePullTargetVanishesIsRemovedQuietly) {
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage == 0 ? "before the pull starts" : "on its way");
        gains = {};
        // Each pass destroys its hero, so each needs a new one. The manager must know it before
        // the box is created, because the box takes its pull target at that moment.
        hero = MakeShip("Hero", {40.f, 0.f, 0.f});
        gm->m_lpHero = hero;
        gm->CreateWhitebox(1, {0.f, 0.f, 0.f});
        if (stage == 0) {
            ASSERT_TRUE(RunUntilFinished());
        } else {
            ASSERT_TRUE(
                steps.RunUntil([&] { return Drops().front()->GetComponent<csBeziermove>() != nullptr; }));
            // A few steps along the curve, so that the target is lost in mid-flight and not just
            // at its start.
            Frames(3);
        }
        eng::DestroyImmediate(hero->gameObject());
        Frames(2);
        EXPECT_EQ(DropCount(), 0);
        EXPECT_EQ(gains, Gains{});
    }
}

// An inactive manager pauses the fly-out without cancelling it: ten frames change nothing, and
// after reactivation the same drop still lands.
TEST_F(DropTest, NothingMovesWhileTheBattleManagerIsInactive) {
    gm->CreateAP(1, {0.f, 0.f, 0.f});
    const eng::Vector3 start = Drops().front()->transform()->position();
    gm->gameObject()->SetActive(false);
    Frames(10);
    EXPECT_EQ(Drops().front()->transform()->position(), start);
    EXPECT_FALSE(Drops().front()->ISFINISH());
    gm->gameObject()->SetActive(true);
    EXPECT_TRUE(RunUntilFinished());
}

// Sends the arrival message directly, without any flight, to test the credit for each tag by
// itself. The BUFF case shows that a tag unknown to the drop credits nothing but still removes the
// object.
TEST_F(DropTest, ArrivalCreditsByTag) {
    struct ArrivalCase {
        const char* tag;
        Gains expected;
        const char* coin;  // coin effect under the font layer, or none
        bool sound;
    };
    // The coin effect is placed at the hero's position on the screen, and the expected place is
    // worked out below through this same camera.
    auto* camera = eng::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>()->SetOrthographicSize(24.f);
    const ArrivalCase cases[] = {
        {"AP", {.ap = 7}, nullptr, false},
        {"GOLD", {.gold = 7}, nullptr, false},
        {"GOLDWAY", {.gold = 7, .goldway = 7}, "Damage_Coin_S(Clone)", false},
        {"HP", {.heal = 70.f}, nullptr, false},
        {"ITEMBOX", {}, nullptr, true},
        {"BUFF", {}, nullptr, false},
    };
    eng::AudioSource* source = sound->m_SpaceshipSource.get();
    ASSERT_NE(source, nullptr);
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.tag);
        gains = {};
        // The source is shared by all cases and its count keeps rising, so only the difference
        // within one case means anything.
        const int plays = source->playCount();
        auto* obj = eng::GameObject::Create("Drop", gm->m_ItemManager.get());
        obj->SetTag(c.tag);
        // Value 7, no direction or target, and the fly-out marked as over. For the HP tag 7 is a
        // percent: 1000 * 7 * 0.01 heals 70.
        obj->AddComponent<csDroptiem>()->InitDropitem(7, {}, {}, nullptr, 1);
        // The object still exists after the first message, as its destruction waits for the frame,
        // so the second one does reach the drop and is stopped by its collected flag.
        obj->SendMessage("OnBezierEnd");
        obj->SendMessage("OnBezierEnd");  // a second arrival gives nothing
        EXPECT_EQ(gains, c.expected);
        EXPECT_EQ(source->playCount() - plays, c.sound ? 1 : 0);
        if (c.sound) {
            EXPECT_EQ(source->clip()->name, "VUZA_SE_00_GAIN_ITEMBOX");
        }
        eng::GameObject* fonts = gm->m_FontManager.get();
        if (c.coin) {
            ASSERT_EQ(fonts->childCount(), 1);
            EXPECT_EQ(fonts->GetChild(0)->name(), c.coin);
            const eng::Vector3 screen =
                eng::Camera::main()->WorldToScreenPoint(hero->transform()->position());
            // The z of the screen point is dropped, as the effect lies flat on the font layer.
            EXPECT_EQ(fonts->GetChild(0)->transform()->position(), eng::Vector3(screen.x, screen.y, 0.f));
            // Gives the coin effect time to remove itself, or it would be counted as a child in
            // the next case.
            steps.RunFor(0.6f);
        }
        Frames(1);
        EXPECT_EQ(fonts->childCount(), 0);
        EXPECT_EQ(DropCount(), 0);
    }
}

// Creates drops that are already on the ground, so their time starts to run at once. A limit of 0
// switches the removal off, and the balloon never reaches the timer.
TEST_F(DropTest, GroundDropsWaitUntilTheirLimitTime) {
    struct LimitCase {
        const char* label;
        const char* tag;
        float limit;
        bool removed;
    };
    const LimitCase cases[] = {
        {"a limit removes it", "AP", 0.5f, true},
        {"no limit keeps it", "AP", 0.f, false},
        {"a gold balloon stays whatever the limit", "GOLDBALLOON", 0.5f, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto* obj = eng::GameObject::Create("Drop", gm->m_ItemManager.get());
        obj->SetTag(c.tag);
        auto* d = obj->AddComponent<csDroptiem>();
        d->InitDropitem(1, {}, {}, nullptr, 1);
        d->LIMITTIME(c.limit);
        // The two waits enclose the limit of 0.5: after 0.4 seconds each drop must still be there,
        // and after 0.6 the limited one must be gone.
        steps.RunFor(0.4f);
        EXPECT_EQ(DropCount(), 1);
        steps.RunFor(0.2f);
        EXPECT_EQ(DropCount() == 0, c.removed);
        // A drop removed by its limit has taken obj with it, so the pointer may be used only while
        // something is left.
        if (DropCount()) eng::DestroyImmediate(obj);
    }
}

// Follows one coin whose flight has no pull target. It must survive that, ignore the hero on its
// way and pay at the end of its curve.
TEST_F(DropTest, ACoinShowerCoinFliesItsWayUntouchedAndPaysWhereItEnds) {
    auto* mask = eng::GameObject::Create("Redmask");
    mask->transform()->SetLocalScale({2.f, 2.f, 1.f});
    gm->m_objRedmask = mask;
    const auto row = std::make_shared<jsWavefile>();
    waveManager->m_lpCurwavefile = row;
    waveManager->m_arrWavefiles = {row};
    // Starting the coroutine runs it up to its first wait, which is enough to put the first coin
    // on the field before the stop.
    waveManager->StartCoroutine(waveManager->CoCoinShower(), "CoCoinShower");
    waveManager->StopAllCoroutines();  // this one coin only
    ASSERT_EQ(Drops().size(), 1u);
    // A Ref turns empty when its object is destroyed, so the coin can be tested for existence
    // later; a raw pointer could not.
    eng::Ref<csDroptiem> coin = Drops().front();
    // Read now, because the coin is gone by the time the payment is checked.
    const int32_t value = coin->m_iValue;
    EXPECT_TRUE(coin->CompareTag("GOLDWAY"));
    Frames(10);
    ASSERT_TRUE(coin);  // a flight without a pull target is not dropped
    hero->transform()->SetPosition(coin->transform()->position());
    Frames(2);
    ASSERT_TRUE(coin);  // nor taken by a touch on the way
    EXPECT_EQ(gains, Gains{});
    ASSERT_TRUE(steps.RunUntil([&] { return !coin; }, 1000));
    // The coin is tagged GOLDWAY, so its value goes to the hero's gold and to the gold way alike.
    EXPECT_EQ(gains.gold, value);
    EXPECT_EQ(gains.goldway, value);
}

// A balloon pays at the touch itself, with no pull. The cases show who may collect it: the hero,
// or a copy ship only in the abyss.
TEST_F(DropTest, GoldBalloonIsCollectedOnTouch) {
    struct BalloonCase {
        const char* label;
        int32_t battletype;
        bool copy;
        bool collected;
    };
    const BalloonCase cases[] = {
        {"by the hero", 1, false, true},
        {"not by a copy", 1, true, false},
        {"by a copy in the abyss", 7, true, true},
    };
    for (const BalloonCase& c : cases) {
        SCOPED_TRACE(c.label);
        gains = {};
        waveManager->m_iBattletype = c.battletype;
        auto* obj = eng::GameObject::Create("Balloon", gm->m_ItemManager.get());
        obj->transform()->SetPosition({5.f, 5.f, 0.f});
        obj->SetTag("GOLDBALLOON");
        auto* trigger = obj->AddComponent<eng::CircleCollider2D>();
        trigger->SetIsTrigger(true);
        obj->AddComponent<csDroptiem>()->InitDropitem(30, {}, {}, nullptr, 1);
        // Created right on top of the balloon, so the trigger fires without anyone having to move.
        RecordingHero* ship = MakeShip("Toucher", {5.f, 5.f, 0.f});
        ship->m_bAicontrol = c.copy;
        Frames(2);
        const Gains expected = c.collected ? Gains{.gold = 30, .goldway = 30} : Gains{};
        EXPECT_EQ(gains, expected);
        EXPECT_EQ(DropCount() == 0, c.collected);
        // Collecting shows one coin effect on the font layer; a refused touch shows none.
        EXPECT_EQ(gm->m_FontManager->childCount(), c.collected ? 1 : 0);
        if (!c.collected) {
            // A touch that doesn't collect still sets the drop's ground time to 1, which proves
            // that the trigger did fire and was refused.
            EXPECT_FLOAT_EQ(obj->GetComponent<csDroptiem>()->m_fTime, 1.f);
        }
        eng::DestroyImmediate(ship->gameObject());
        if (DropCount()) eng::DestroyImmediate(obj);
        // Lets the coin effect run out, so that the font layer is empty when the next case counts
        // it.
        steps.RunFor(0.6f);
    }
}

// Calls the trigger method twice with no frame between. The balloon is only waiting to be
// destroyed after the first call, so nothing but its collected flag keeps the second ship from
// being paid another 30.
TEST_F(DropTest, TwoTouchesInOneFrameCollectABalloonOnce) {
    auto* obj = eng::GameObject::Create("Balloon", gm->m_ItemManager.get());
    obj->SetTag("GOLDBALLOON");
    auto* d = obj->AddComponent<csDroptiem>();
    d->InitDropitem(30, {}, {}, nullptr, 1);
    RecordingHero* a = MakeShip("A", {0.f, 0.f, 0.f});
    RecordingHero* b = MakeShip("B", {0.f, 0.f, 0.f});
    // Passes the collider of the ship's Body, as a real touch would, since the method finds the
    // ship by climbing from there.
    d->OnTriggerEnter2D(a->GetComponentInChildren<eng::Collider2D>());
    d->OnTriggerEnter2D(b->GetComponentInChildren<eng::Collider2D>());
    EXPECT_EQ(gains.gold, 30);
    EXPECT_EQ(gains.goldway, 30);
}

// GOLD and ITEMBOX mark themselves at landing and a balloon pays on touch, so Eat must leave these
// three alone, including their target.
TEST_F(DropTest, EatOnlyMarksFreeApHpAndGoldway) {
    struct EatCase {
        const char* tag;
        bool marked;
    };
    const EatCase cases[] = {{"AP", true},    {"HP", true},       {"GOLDWAY", true},
                             {"GOLD", false}, {"ITEMBOX", false}, {"GOLDBALLOON", false}};
    for (const EatCase& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* obj = eng::GameObject::Create("Drop", gm->m_ItemManager.get());
        obj->SetTag(c.tag);
        auto* d = obj->AddComponent<csDroptiem>();
        d->InitDropitem(1, {}, {}, nullptr, 1);
        // The target was null until here, so finding the hero in it shows that Eat itself stored
        // him along with the mark.
        d->Eat(hero);
        EXPECT_EQ(d->m_bEat, c.marked);
        EXPECT_EQ(d->m_objTarget.get(), c.marked ? hero->gameObject() : nullptr);
        d->Eat(nullptr);  // no ship: nothing
        eng::DestroyImmediate(obj);
    }
}

// The three makers share one template and differ in the clip they play. In a debris battle gold
// still shows a number but AP gives null.
TEST_F(DropTest, GainNumbersShowTheAmount) {
    struct NumberCase {
        const char* label;
        int32_t battletype;
        // Returns the number's transform, or null where no number is to be shown; a null clip in
        // the table marks such a case.
        std::function<eng::Transform*(int32_t)> make;
        const char* clip;
    };
    const NumberCase cases[] = {
        {"gold", 1, [&](int32_t a) { return gm->MakeGoldup(a); }, "Ani_UI_IngameDamageCount_GOLD"},
        {"AP", 1, [&](int32_t a) { return gm->MakeApup(a); }, "Ani_UI_IngameDamageCount_AP"},
        {"HP", 1, [&](int32_t a) { return gm->MakeHpup(a); }, "Ani_UI_IngameDamageCount6"},
        {"gold in a debris battle", 8, [&](int32_t a) { return gm->MakeGoldup(a); },
         "Ani_UI_IngameDamageCount_GOLD"},
        {"no AP number in a debris battle", 8, [&](int32_t a) { return gm->MakeApup(a); }, nullptr},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.label);
        waveManager->m_iBattletype = c.battletype;
        eng::Transform* t = c.make(1234);
        if (!c.clip) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_TRUE(t->gameObject()->GetComponent<eng::Animation>()->IsPlaying(c.clip));
        // The text is reached by position, as Axis and then Text in the Damagecount template, so a
        // child inserted before either would break this path.
        EXPECT_EQ(t->GetChild(0)->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text(), "1234");
        eng::DestroyImmediate(t->gameObject());
    }
    // A manager without the template yields null instead of failing, so callers must expect that
    // result.
    gm->m_pfDamagecount = nullptr;
    EXPECT_EQ(gm->MakeGoldup(1), nullptr);
}

// The third argument is the gold gain. In an ordinary battle nothing reaches the display; in type
// 3 it gets the 50, and the call without arguments adds nothing, so the sum stays 50.
TEST_F(DropTest, RefreshGoldnBoxReachesTheDecoyHudOnly) {
    auto* back = eng::GameObject::Create("Mosungback");
    auto* hud = back->AddComponent<DecoyHud>();
    gm->m_objSingleback = back;
    gm->RefreshGoldnBox(1, 2, 50);
    EXPECT_EQ(hud->gold, 0);
    waveManager->m_iBattletype = 3;
    gm->RefreshGoldnBox(1, 2, 50);
    gm->RefreshGoldnBox();
    EXPECT_EQ(hud->gold, 50);
}

// One object with a mover and a message counter. It needs no battle manager, which shows that the
// mover works on its own.
class BezierTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The short form of InitBezier picks its control points at random, so the seed keeps them
        // the same on each run.
        eng::Random::InitState(99);
        obj = eng::GameObject::Create("Mover");
        end = obj->AddComponent<BezierEnd>();
        mover = obj->AddComponent<csBeziermove>();
    }
    testkit::Stepper steps{0.02f};
    eng::GameObject* obj = nullptr;
    BezierEnd* end = nullptr;
    csBeziermove* mover = nullptr;
};

// Repeats the mover's arithmetic beside it. The factor r grows by 0.1 * 0.02 = 0.002 a step, up to
// 20, and t becomes (t + 0.03) * r. The first step gives r = 1.002 and t = 0.03006, the second r =
// 1.004 and t = about 0.0603, so the flight speeds up as it goes.
TEST_F(BezierTest, RampsAlongTheCurveAndReportsTheEnd) {
    const eng::Vector3 p0{0.f, 0.f, 0.f}, p1{1.f, 4.f, 0.f}, p2{5.f, 4.f, 0.f}, p3{6.f, 0.f, 0.f};
    mover->InitBezier(p0, p1, p2, p3, 20.f, 1.5f);
    EXPECT_FALSE(mover->m_bRunning);  // starts after a frame
    steps.Step(1);
    float t = 0.f, r = 1.f;
    int n = 0;
    // The message itself ends the loop; the cap of 200 steps keeps a mover that never reports from
    // hanging the test.
    while (end->ends == 0 && n < 200) {
        steps.Step(1);
        ++n;
        r = std::min(20.f, r + 0.1f * 0.02f);
        t = std::min(1.f, (t + 0.02f * 1.5f) * r);
        EXPECT_NEAR(mover->m_fT, t, 1e-5f);
        EXPECT_EQ(obj->transform()->position(), csBeziermove::Point(p0, p1, p2, p3, mover->m_fT));
    }
    EXPECT_EQ(end->ends, 1);
    EXPECT_FALSE(mover->m_bRunning);
    // Holds exactly, because t is capped at 1 and the curve at 1 is its last point.
    EXPECT_EQ(obj->transform()->position(), p3);
    // The mover stays on the object, so further steps must show that it doesn't report the end
    // again.
    steps.Step(5);
    EXPECT_EQ(end->ends, 1);
}

// At 0.5 the weights of a cubic curve are 1/8, 3/8, 3/8 and 1/8. For these points that gives
// (0.625, 2.375).
TEST_F(BezierTest, CurvePointsAtItsEnds) {
    const eng::Vector3 p0{1.f, 2.f, 0.f}, p1{3.f, 5.f, 0.f}, p2{-4.f, 1.f, 0.f}, p3{7.f, -1.f, 0.f};
    EXPECT_EQ(csBeziermove::Point(p0, p1, p2, p3, 0.f), p0);
    EXPECT_EQ(csBeziermove::Point(p0, p1, p2, p3, 1.f), p3);
    EXPECT_EQ(csBeziermove::Point(p0, p1, p2, p3, 0.5f),
              p0 * 0.125f + p1 * 0.375f + p2 * 0.375f + p3 * 0.125f);
}

// The full form takes its points in world space, while the short form keeps them relative to the
// start. SetFinishpos takes a world position in both, so the two must end at the same place.
TEST_F(BezierTest, BothFormsEndAtTheFinishMovedBySetFinishpos) {
    for (bool shortForm : {false, true}) {
        SCOPED_TRACE(shortForm ? "short form" : "full form");
        // Both passes use the same mover and counter, so the end of the first must be cleared.
        end->ends = 0;
        const eng::Vector3 start{10.f, 10.f, 0.f};
        obj->transform()->SetPosition(start);
        if (shortForm) {
            mover->InitBezier(start, {20.f, 10.f, 0.f}, 20.f, 1.5f);
            EXPECT_EQ(mover->m_vP0, eng::Vector3::zero());
            // Finish (20, 10) less start (10, 10) leaves (10, 0), and the first point is zero for
            // the same reason.
            EXPECT_EQ(mover->m_vP3, eng::Vector3(10.f, 0.f, 0.f));
            // The way is 10 long and each control point may stray a tenth of it, so 1 at most.
            EXPECT_LE(eng::Vector3::Distance(mover->m_vP1, mover->m_vP0), 1.f + 1e-4f);
            EXPECT_LE(eng::Vector3::Distance(mover->m_vP2, mover->m_vP1), 1.f + 1e-4f);
        } else {
            mover->InitBezier(start, {12.f, 15.f, 0.f}, {18.f, 15.f, 0.f}, {20.f, 10.f, 0.f}, 20.f, 1.5f);
        }
        // The flight starts only after a frame, so several steps are needed before the object has
        // left its start.
        steps.Step(3);
        EXPECT_NE(obj->transform()->position(), start);
        mover->SetFinishpos({-5.f, 3.f, 0.f});
        ASSERT_TRUE(steps.RunUntil([&] { return end->ends == 1; }));
        EXPECT_EQ(obj->transform()->position(), eng::Vector3(-5.f, 3.f, 0.f));
    }
}

// Adds to the drop scene a skill with a ring of radius 6 and a table of held units. Circlemagnet
// is called directly, and the same table must be handed to each call for it to know whom it
// already holds.
class MagnetTest : public DropTest {
protected:
    void SetUp() override {
        DropTest::SetUp();
        jsAttackMissile entry;
        entry.DIST = kRadius;
        // The list is optional and has to be created before an entry can be added. A skill without
        // it makes the magnet do nothing, as a later test checks.
        skill.MISSILETYPE.emplace();
        skill.MISSILETYPE->push_back(entry);
        // Shows up in the results as the unit's turning factor: 1 - 0.25 = 0.75.
        skill.ATTACKDATA2 = 0.25f;
    }

    // The parent matters: units go below the enemy or the ship manager, the two places where the
    // magnet finds them here. Team 2 is hostile to the hero.
    MagnetTarget* Unit(const char* name, eng::Vector3 pos, eng::GameObject* parent, int32_t team = 2) {
        auto* obj = eng::GameObject::Create(name, parent);
        obj->transform()->SetPosition(pos);
        auto* u = obj->AddComponent<MagnetTarget>();
        u->m_iTeamnumber = team;
        u->m_dHP = 100;
        return u;
    }

    static constexpr float kRadius = 6.f;
    const eng::Vector3 centre{2.f, 1.f, 0.f};
    jsOperatorskill skill;
    csMagnettable captured;
};

TEST_F(MagnetTest, CatchesUnitsOnTheRingAndPushesOutThoseInside) {
    struct RingCase {
        const char* label;
        float distance;
        bool caught;
        float finalDistance;
    };
    const RingCase cases[] = {
        {"just outside the ring is caught", kRadius + 0.4f, true, kRadius},
        {"just inside the ring is caught", kRadius - 0.4f, true, kRadius},
        {"well inside is pushed out", kRadius - 0.6f, false, kRadius},
        {"well outside is left alone", kRadius + 0.6f, false, kRadius + 0.6f},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.label);
        captured.clear();
        // The direction (0.6, 0.8) lies on no axis, so the later check can tell a move straight
        // out from the centre from one along x or y.
        const eng::Vector3 dir = eng::Vector3{3.f, 4.f, 0.f}.normalized();
        MagnetTarget* u = Unit("Unit", centre + dir * c.distance, gm->m_EnemyManager.get());
        gm->Circlemagnet(hero, centre, skill, captured, 33.f);
        EXPECT_EQ(u->hits, c.caught ? 1 : 0);
        ASSERT_EQ(captured.size(), c.caught ? 1u : 0u);
        EXPECT_NEAR(eng::Vector3::Distance(u->transform()->position(), centre), c.finalDistance, 1e-4f);
        EXPECT_NEAR((u->transform()->position() - centre).normalized().x, dir.x, 1e-4f);
        if (c.caught) {
            EXPECT_FLOAT_EQ(u->SPEEDDOWN(), 1.f);
            EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 0.75f);
            EXPECT_FLOAT_EQ(u->lastPower, 33.f);
            EXPECT_EQ(u->lastAttacker, hero);
            EXPECT_EQ(u->lastFlag, 2);
            // Held, it is not caught again.
            gm->Circlemagnet(hero, centre, skill, captured, 33.f);
            EXPECT_EQ(u->hits, 1);
            EXPECT_FLOAT_EQ(u->ROTATEDOWN(), 0.75f);
        }
        eng::DestroyImmediate(u->gameObject());
    }
}

// Turns on repeated damage every 0.1 seconds and checks the table over many calls: held units
// return to the ring, are hit again on time, and leave when they die or are destroyed.
TEST_F(MagnetTest, CaughtUnitsAreHeldOnTheCircleAndHitAgain) {
    (*skill.MISSILETYPE)[0].ISNDAMAGE = 1;
    (*skill.MISSILETYPE)[0].NDAMAGETIME = 0.1f;
    MagnetTarget* u = Unit("Unit", centre + eng::Vector3{kRadius + 0.2f, 0.f, 0.f}, gm->m_EnemyManager.get());
    MagnetTarget* frail = Unit("Frail", centre + eng::Vector3{0.f, kRadius, 0.f}, gm->m_EnemyManager.get());
    // Survives the catch and dies of the first repeated hit, so it leaves the table while the loop
    // over the held units is going on.
    frail->diesOnHit = 2;
    // Set by hand, because no frames run here and the magnet's timing depends on it.
    eng::Time::deltaTime = 0.02f;
    gm->Circlemagnet(hero, centre, skill, captured, 5.f);
    EXPECT_EQ(captured.size(), 2u);
    // Moves the held unit to a distance of 1 from the centre; the following calls must bring it
    // back to 6.
    u->transform()->SetPosition(centre + eng::Vector3{0.f, -1.f, 0.f});
    int calls = 1;
    while (u->hits < 2 && calls < 20) {
        gm->Circlemagnet(hero, centre, skill, captured, 5.f);
        ++calls;
    }
    // The catch is the first call. After it 0.1 / 0.02 = 5 more are needed to fill the interval,
    // so the second hit comes with the sixth call at the earliest.
    EXPECT_GE(calls, 6);  // 0.1 s of steps after the catch
    EXPECT_NEAR(eng::Vector3::Distance(u->transform()->position(), centre), kRadius, 1e-4f);
    EXPECT_EQ(u->hits, 2);
    EXPECT_EQ(frail->hits, 2);
    ASSERT_EQ(captured.size(), 1u);  // the one that died of the second hit left
    EXPECT_EQ(captured[0].unit.get(), u);
    // The time since the last hit starts over with each repeated hit.
    EXPECT_NEAR(captured[0].time, 0.f, 1e-6f);
    // A destroyed unit leaves the table.
    eng::DestroyImmediate(u->gameObject());
    gm->Circlemagnet(hero, centre, skill, captured, 5.f);
    EXPECT_TRUE(captured.empty());
}

// The entry's repeat setting is left at its default, so fifty calls hold the unit but never hit it
// again.
TEST_F(MagnetTest, WithoutRepeatDamageAUnitIsHitOnce) {
    MagnetTarget* u = Unit("Unit", centre + eng::Vector3{kRadius, 0.f, 0.f}, gm->m_EnemyManager.get());
    for (int i = 0; i < 50; ++i) gm->Circlemagnet(hero, centre, skill, captured, 5.f);
    EXPECT_EQ(u->hits, 1);
    EXPECT_EQ(captured.size(), 1u);
}

// Three units on the same spot of the ring differ in team and fate: the friend is ignored, the
// enemy ship is held, and the third dies of the catch and never enters the table.
TEST_F(MagnetTest, ShipsOfTheOwnersTeamAreSpared) {
    const eng::Vector3 onRing = centre + eng::Vector3{kRadius, 0.f, 0.f};
    MagnetTarget* friendShip = Unit("Friend", onRing, gm->m_SpaceshipManager.get(), 1);
    MagnetTarget* enemyShip = Unit("Enemy", onRing, gm->m_SpaceshipManager.get(), 2);
    MagnetTarget* killed = Unit("Killed", onRing, gm->m_EnemyManager.get());
    killed->diesOnHit = 1;
    gm->Circlemagnet(hero, centre, skill, captured, 5.f);
    EXPECT_EQ(friendShip->hits, 0);
    EXPECT_EQ(enemyShip->hits, 1);
    EXPECT_EQ(killed->hits, 1);
    ASSERT_EQ(captured.size(), 1u);  // a unit killed by the catch is not held
    EXPECT_EQ(captured[0].unit.get(), enemyShip);
    // Has no MISSILETYPE list, so the call returns without touching even the unit that is already
    // held.
    jsOperatorskill none;
    gm->Circlemagnet(hero, centre, none, captured, 5.f);  // a skill without an entry does nothing
    EXPECT_EQ(enemyShip->hits, 1);
}

// The first object stored under a key wins: it is renamed and moved far away, while a second one
// is left as it was. Unknown keys, a stored null and a destroyed object all give null.
TEST_F(DropTest, CollectedMissilesAreParkedOutOfSight) {
    auto* a = eng::GameObject::Create("Laser");
    auto* b = eng::GameObject::Create("Other");
    gm->MissileCollect("Laser", a);
    gm->MissileCollect("Laser", b);
    EXPECT_EQ(gm->GetMissileCollect("Laser"), a);
    EXPECT_EQ(a->name(), "PREFAB_Laser");
    EXPECT_EQ(a->transform()->position(), eng::Vector3(100000.f, 100000.f, 1.f));
    EXPECT_EQ(b->name(), "Other");
    EXPECT_EQ(gm->GetMissileCollect("Missing"), nullptr);
    gm->MissileCollect("Null", nullptr);
    EXPECT_EQ(gm->GetMissileCollect("Null"), nullptr);
    eng::DestroyImmediate(a);
    EXPECT_EQ(gm->GetMissileCollect("Laser"), nullptr);
}

// Ships are found in two ways: as children of the ship manager and through m_Decoyhero. Each must
// hear of the missile exactly once.
TEST_F(DropTest, DestroyMissileReachesEveryPlayerShipOnce) {
    RecordingHero* wing = MakeShip("Wing", {});
    wing->gameObject()->SetParent(gm->m_SpaceshipManager.get());
    hero->gameObject()->SetParent(gm->m_SpaceshipManager.get());
    RecordingHero* decoy = MakeShip("Decoy", {});
    gm->m_Decoyhero = decoy;
    // A child without a hero component, which the manager has to pass over while it walks the
    // ships.
    eng::GameObject::Create("Plain", gm->m_SpaceshipManager.get());
    // Serves only as an identity: the ships compare the pointer, and the missile is never fired.
    auto* token = eng::GameObject::Create("Missile")->AddComponent<csMissile>();
    gm->DestroyMissile(token);
    for (RecordingHero* ship : {hero, wing, decoy}) {
        ASSERT_EQ(ship->forgotten.size(), 1u) << ship->gameObject()->name();
        EXPECT_EQ(ship->forgotten[0], token);
    }
}

}  // namespace
