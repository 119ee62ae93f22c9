/*
 * Puts a unit's HUD bar through damage, healing, skill points, magazines, shields and placement,
 * then checks what the sliders, counters and owner show. The fixture builds one unit with 1000 of
 * 1000 HP and its bar, and runs a physics step so that the bar has started before a test touches
 * it. Magazine() then sets that bar up for a ship with bullets, and the reload tests move time
 * forward with a fixed stepper. Table tests run their cases on one shared bar, so a round first
 * resets the state that it reads. Tests of placement, missing bars and monsters build further
 * units.
 */
#include "game/battle/csEnergyUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csShieldbar.h"
#include "game/ui/csSoundManager.h"
#include "testkit/EngineTest.h"

namespace {

// A unit that counts the full-magazine notices of its bar.
class MagazineUnit : public csCharacter {
public:
    // Tests zero this right before the action they check, so notices caused by arranging the bar
    // do not count.
    int reloads = 0;
    void OnReloadBullet() override { ++reloads; }
};

using battletest::kStep;

// Holds the unit and its bar as plain pointers. A test that makes the unit build another bar must
// fetch it again through ENERGYUI(), because the old object is destroyed and `bar` is left
// dangling.
class EnergyTest : public testkit::EngineTest {
protected:
    // The reload cases count 16 steps for 0.25 s and 64 for 1 s, so a step is 1/64 s. That
    // fraction is exact in binary, which keeps sums of steps free of rounding drift.
    testkit::Stepper step64{kStep};
    MagazineUnit* unit = nullptr;
    csEnergyUI* bar = nullptr;

    void SetUp() override {
        testkit::EngineTest::SetUp();
        // Must equal the stepper's step, or code that reads the engine's fixed time would advance
        // by a different amount than the tests count.
        eng::Time::fixedDeltaTime = kStep;
        // Comes before MakeEnergyUI(), which builds the bar from a registered template.
        RegisterBattleTemplates();
        unit = MakeUnit();
        unit->MakeEnergyUI();
        bar = unit->ENERGYUI();
        // A fatal failure in SetUp makes gtest skip the test body, so tests may use `bar` without
        // checking it.
        ASSERT_NE(bar, nullptr);
        // The total goes first, so the HP set next is shown as a share of 1000 and the bar starts
        // full.
        unit->TOTALHP(1000);
        unit->HP(1000);
        step64.Step();  // components start before their first physics step
    }

    // A unit whose UI anchor is its child "UI" / "IN".
    static MagazineUnit* MakeUnit() {
        // The children are in place before the component is added: the placement test reads
        // m_tfParentUI right after this call and expects to find "IN".
        auto* obj = eng::GameObject::Create("Unit");
        eng::GameObject::Create("IN", eng::GameObject::Create("UI", obj));
        return obj->AddComponent<MagazineUnit>();
    }

    // A bar of a ship firing from a magazine, with the mirror HP slider bound.
    eng::Slider* Magazine(int32_t bullets, float reload) {
        // `true` switches the magazine on; with false the bar still counts bullets but sends its
        // owner no notice.
        bar->InitEnergyUI(true, unit, 0, bullets, reload);
        // Bound after InitEnergyUI, so the mirror starts with its own defaults and tests give it a
        // value or maximum where that matters. Each call makes a new slider and the bar then
        // follows the latest one.
        auto* mirror = eng::GameObject::CreateUI("PvpHp")->AddComponent<eng::Slider>();
        bar->m_sldAddHpBar = mirror;
        return mirror;
    }

    // Creates the sound manager and registers the reload clip, so call it before a reload is due
    // to end. The returned source belongs to the manager; its play count tells when the sound was
    // started.
    static eng::AudioSource* ReloadSource() {
        csSoundManager* sound = csSoundManager::CreateSoundObject();
        eng::Resources::Register(csEnergyUI::kReloadSound,
                                 std::make_shared<eng::AudioClip>("QELM_SE_RELOAD2", 1.f));
        return sound->m_ReloadingSource.get();
    }

    // Counts the steps until the reload ends, 0 if none is running. The limit stops a reload that
    // never ends from hanging the test: it returns 1000, which then fails the comparison.
    int ReloadSteps(int limit = 1000) {
        int steps = 0;
        while (bar->ISRELOADING() && steps < limit) {
            step64.Step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(EnergyTest, TheTemplateBindsEverySliderAndStartsForAPlainUnit) {
    EXPECT_NE(bar->m_sldHPBar.get(), nullptr);
    EXPECT_NE(bar->m_sldAPBar.get(), nullptr);
    EXPECT_NE(bar->m_sldBulletBar.get(), nullptr);
    EXPECT_NE(bar->m_sldLoadBar.get(), nullptr);
    EXPECT_NE(bar->m_strName[0].get(), nullptr);
    EXPECT_NE(bar->m_strName[1].get(), nullptr);
    EXPECT_NE(bar->m_strPvpname.get(), nullptr);
    // The template leaves the two mirror sliders empty; a test that needs one attaches it.
    EXPECT_EQ(bar->m_sldAddHpBar.get(), nullptr);
    EXPECT_EQ(bar->m_sldAddApBar.get(), nullptr);
    EXPECT_FALSE(bar->m_sldBulletBar->gameObject()->activeSelf());
    EXPECT_FALSE(bar->m_sldLoadBar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->HITDATA(), 0.f);
    EXPECT_FLOAT_EQ(bar->DAMAGEDATA(), 0.f);
    EXPECT_FLOAT_EQ(bar->HEALDATA(), 0.f);

    Magazine(30, 1.5f);
    EXPECT_TRUE(bar->m_sldBulletBar->gameObject()->activeSelf());
    EXPECT_FALSE(bar->m_sldLoadBar->gameObject()->activeSelf());
    EXPECT_EQ(bar->BULLETCOUNT(), 30);
    EXPECT_EQ(bar->TOTALBULLETCOUNT(), 30);
    EXPECT_FLOAT_EQ(bar->m_sldLoadBar->maxValue(), 1.5f);
    EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), 1.f);
}

// A hit of 250 on 1000 HP shows 0.75 and counts 250. On 100 HP the same hit takes the unit to
// -150, yet the slider stops at 0 and the count grows by the 100 HP that were there.
TEST_F(EnergyTest, DamageShowsTheHpLeftAndCountsTheHpRemoved) {
    struct Case {
        const char* name;
        double hp;
        double hit;
        bool keep;
        float slider;
        float counted;
        double hpAfter;
    };
    const Case cases[] = {
        {"plain", 1000, 250, false, 0.75f, 250, 750},
        {"overkill shows an empty bar", 100, 250, false, 0.f, 100, -150},
        {"kept HP changes nothing", 1000, 250, true, 1.f, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Slider* mirror = Magazine(10, 1);
        // The damage counter adds up over hits, so without this reset the second case would read
        // 350 instead of 100.
        bar->m_fDamagedata = 0;
        unit->HP(c.hp);
        // Setting the HP has already moved both sliders, to 0.1 in the overkill case. Putting them
        // back to 1 shows that the hit itself moves them.
        bar->m_sldHPBar->SetValue(1);
        mirror->SetValue(1);
        unit->ApplyDamage(c.hit, c.keep);
        EXPECT_DOUBLE_EQ(unit->HP(), c.hpAfter);
        EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), c.slider);
        EXPECT_FLOAT_EQ(mirror->value(), c.slider);
        EXPECT_FLOAT_EQ(bar->DAMAGEDATA(), c.counted);
    }
}

TEST_F(EnergyTest, HpSettersReachTheBar) {
    eng::Slider* mirror = Magazine(10, 1);
    // A wrong maximum on purpose: TOTALHP() has to bring it back to 1, since the HP sliders show a
    // share (50 of 200 is 0.25) and not points.
    mirror->SetMaxValue(5);
    unit->TOTALHP(200);
    EXPECT_FLOAT_EQ(mirror->maxValue(), 1.f);
    unit->HP(50);
    EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), 0.25f);
    EXPECT_FLOAT_EQ(mirror->value(), 0.25f);
    unit->HP(0);
    unit->TOTALHP(0);
    unit->HP(0);  // no total: the bar reads empty rather than a broken number
    EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), 0.f);
}

TEST_F(EnergyTest, HealAddsOnlyTheMissingHp) {
    struct Case {
        const char* name;
        double hp;
        double heal;
        double hpAfter;
        // The HP really restored, which is the smaller of the heal and the missing HP: 500 on 900
        // of 1000 counts as 100.
        float healed;
    };
    const Case cases[] = {
        {"at full HP", 1000, 300, 1000, 0},
        {"partial", 400, 100, 500, 100},
        {"more than is missing", 900, 500, 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Slider* mirror = Magazine(10, 1);
        bar->m_fHealdata = 0;
        unit->HP(c.hp);
        // Healing enters through the bar, which raises its owner's HP, whereas damage enters
        // through the unit and reaches the bar from there.
        bar->Heal(c.heal);
        EXPECT_DOUBLE_EQ(unit->HP(), c.hpAfter);
        EXPECT_FLOAT_EQ(bar->HEALDATA(), c.healed);
        EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), static_cast<float>(c.hpAfter / 1000));
        EXPECT_FLOAT_EQ(mirror->value(), static_cast<float>(c.hpAfter / 1000));
    }
}

// Hit() keeps a running sum rather than the last value: 12.5 and then 7.5 give 20.
TEST_F(EnergyTest, HitsOnOthersAddUp) {
    bar->Hit(12.5f);
    bar->Hit(7.5f);
    EXPECT_FLOAT_EQ(bar->HITDATA(), 20.f);
}

// The gauge stops at its total, and ActiveSkill() empties it when it is full: 99 of 100 returns
// false and stays 99, 100 returns true and leaves 0. In the last case 999999990 + INT_MAX does not
// fit in 32 bits, so the cap has to hold without such a sum wrapping to a negative number.
TEST_F(EnergyTest, ApGaugeNeverPassesItsTotal) {
    struct Case {
        const char* name;
        int32_t total;
        int32_t start;
        int32_t gain;
        int32_t ap;
        bool spent;
        int32_t apAfter;
    };
    const Case cases[] = {
        {"one short is refused", 100, 0, 99, 99, false, 99},
        {"exactly full", 100, 60, 40, 100, true, 0},
        {"capped", 100, 60, 150, 100, true, 0},
        {"a friend's gauge does not wrap", 999999999, 999999990, INT_MAX, 999999999, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mirror = eng::GameObject::CreateUI("ApMirror")->AddComponent<eng::Slider>();
        // Unlike the HP mirror, this one is bound before the setup call, because the test expects
        // InitApUI() to pass the maximum on to it.
        bar->m_sldAddApBar = mirror;
        // Also puts the gauge back to 0, so the 99 points left over from the refused case do not
        // leak into the next one.
        bar->InitApUI(c.total);
        EXPECT_EQ(bar->TOTALAP(), c.total);
        EXPECT_EQ(bar->AP(), 0);
        EXPECT_FLOAT_EQ(bar->m_sldAPBar->maxValue(), static_cast<float>(c.total));
        EXPECT_FLOAT_EQ(mirror->maxValue(), static_cast<float>(c.total));
        bar->AP(c.start);
        // ApUp() returns the gauge after the cap, not the points gained: 60 plus 150 returns 100.
        EXPECT_EQ(bar->ApUp(c.gain), c.ap);
        EXPECT_EQ(bar->AP(), c.ap);
        EXPECT_FLOAT_EQ(bar->m_sldAPBar->value(), static_cast<float>(c.ap));
        EXPECT_FLOAT_EQ(mirror->value(), static_cast<float>(c.ap));
        EXPECT_EQ(bar->ActiveSkill(), c.spent);
        EXPECT_EQ(bar->AP(), c.apAfter);
        EXPECT_FLOAT_EQ(bar->m_sldAPBar->value(), static_cast<float>(c.apAfter));
    }
}

// A total of zero or less is ignored as a whole: the earlier total of 50, the 20 points and both
// slider settings stay.
TEST_F(EnergyTest, ApSetupWithoutAGaugeChangesNothing) {
    for (int32_t total : {0, -5}) {
        SCOPED_TRACE(total);
        // Restarts the gauge from 0, so the second round again reaches 20 and not 40.
        bar->InitApUI(50);
        bar->ApUp(20);
        bar->InitApUI(total);
        EXPECT_EQ(bar->TOTALAP(), 50);
        EXPECT_EQ(bar->AP(), 20);
        EXPECT_FLOAT_EQ(bar->m_sldAPBar->maxValue(), 50.f);
        EXPECT_FLOAT_EQ(bar->m_sldAPBar->value(), 20.f);
    }
}

// The notice needs a magazine bar, an owner, a size above 0 and a count that reaches that size.
// Setting 45 on a size of 30 is cut to 30 and counts as full; 0 of 0 is equal too, but gives no
// notice.
TEST_F(EnergyTest, OnlyAFullMagazineOfAMagazineShipNotifiesItsOwner) {
    struct Case {
        const char* name;
        bool useBullet;
        bool owner;
        int32_t magazine;
        int32_t set;
        int32_t shown;
        int reloads;
    };
    const Case cases[] = {
        {"full", true, true, 30, 30, 30, 1},
        {"partly filled", true, true, 30, 10, 10, 0},
        {"above the magazine reads full", true, true, 30, 45, 30, 1},
        {"emptied", true, true, 30, 0, 0, 0},
        {"empty magazine of size 0", true, true, 0, 0, 0, 0},
        {"bar without a magazine", false, true, 30, 30, 30, 0},
        {"no owner", true, false, 30, 30, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->InitEnergyUI(c.useBullet, c.owner ? unit : nullptr, 0, c.magazine, 1);
        bar->TOTALBULLETCOUNT(c.magazine);
        // Moves the count away from full first, so that the set under test is a real change; the
        // notice counter is cleared after this for the same reason.
        bar->BULLETCOUNT(1);
        unit->reloads = 0;
        bar->BULLETCOUNT(c.set);
        EXPECT_EQ(bar->BULLETCOUNT(), c.shown);
        EXPECT_EQ(unit->reloads, c.reloads);
    }
}

// Raising the size from 30 to 32 also fills the magazine, from 5 to 32 bullets. The owner hears
// nothing, although setting the count to full through BULLETCOUNT() would notify it.
TEST_F(EnergyTest, ARaisedMagazineFillsWithoutTheNotice) {
    Magazine(30, 1);
    bar->BULLETCOUNT(5);
    unit->reloads = 0;
    bar->TOTALBULLETCOUNT(32);
    EXPECT_EQ(bar->TOTALBULLETCOUNT(), 32);
    EXPECT_EQ(bar->BULLETCOUNT(), 32);
    EXPECT_FLOAT_EQ(bar->m_sldBulletBar->maxValue(), 32.f);
    EXPECT_EQ(unit->reloads, 0);
}

// Checks the last step before the end and then the end itself. For 0.25 s, 15 steps bring the load
// slider to 0.234375 with the magazine still empty; the 16th reaches the full time, fills it,
// notifies the owner once and plays the sound once.
TEST_F(EnergyTest, AReloadRunsOnPhysicsStepsAndFillsTheMagazine) {
    struct Case {
        const char* name;
        float reload;
        int steps;
    };
    const Case cases[] = {
        {"instant: the first step completes it", 0, 1},
        {"a quarter second", 0.25f, 16},
        {"half a second", 0.5f, 32},
    };
    eng::AudioSource* source = ReloadSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Magazine(20, c.reload);
        bar->BULLETCOUNT(0);
        unit->reloads = 0;
        // The play count runs on over the cases, so each one compares with its own starting value.
        const int plays = source->playCount();
        // This just starts the reload. Even with a time of 0 the bar reports reloading until the
        // next physics step.
        bar->ReloadBullet();
        EXPECT_TRUE(bar->ISRELOADING());
        EXPECT_TRUE(bar->m_sldLoadBar->gameObject()->activeSelf());
        if (c.steps > 1) {
            step64.Step(c.steps - 1);
            EXPECT_TRUE(bar->ISRELOADING());
            EXPECT_FLOAT_EQ(bar->m_sldLoadBar->value(), (c.steps - 1) * kStep);
            EXPECT_EQ(bar->BULLETCOUNT(), 0);
            // The sound marks the end of a reload, so nothing has played so far.
            EXPECT_EQ(source->playCount(), plays);
        }
        step64.Step();
        EXPECT_FALSE(bar->ISRELOADING());
        EXPECT_FALSE(bar->m_sldLoadBar->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(bar->m_sldLoadBar->value(), 0.f);
        // The clock must go back to zero, or the next reload would begin with time already on it.
        EXPECT_FLOAT_EQ(bar->m_fReloadclock, 0.f);
        EXPECT_EQ(bar->BULLETCOUNT(), 20);
        EXPECT_EQ(unit->reloads, 1);
        EXPECT_EQ(source->playCount(), plays + 1);
        EXPECT_EQ(source->clip(), eng::Resources::Load<eng::AudioClip>(csEnergyUI::kReloadSound));
        EXPECT_FALSE(source->loop);
    }
}

// The refill comes 0.5 s into a reload of 1 s and has the same effects as a finished one: full
// magazine, one notice, one sound that does not loop.
TEST_F(EnergyTest, ARefillCutsAReloadShortAndTheNextOneTakesItsFullTime) {
    eng::AudioSource* source = ReloadSource();
    source->loop = true;  // the burst's own reload sound may have left it looping
    Magazine(20, 1);
    bar->BULLETCOUNT(3);
    bar->ReloadBullet();
    step64.RunFor(0.5f);
    unit->reloads = 0;
    bar->RefillBullet();
    EXPECT_FALSE(bar->ISRELOADING());
    EXPECT_FALSE(bar->m_sldLoadBar->gameObject()->activeSelf());
    EXPECT_EQ(bar->BULLETCOUNT(), 20);
    EXPECT_EQ(unit->reloads, 1);
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_FALSE(source->loop);

    bar->BULLETCOUNT(0);
    bar->ReloadBullet();
    // 64 steps are the whole second. If the refill had kept the half second already run, this
    // would be 32.
    EXPECT_EQ(ReloadSteps(), 64);
}

// ReloadSource() is not called, so the test sets up no sound manager. The refill has to put in its
// 5 bullets even with nothing to play the sound on.
TEST_F(EnergyTest, WithoutASoundManagerAReloadStillCompletes) {
    Magazine(5, 0);
    bar->BULLETCOUNT(0);
    bar->RefillBullet();
    EXPECT_EQ(bar->BULLETCOUNT(), 5);
}

TEST_F(EnergyTest, ShortenedReloadTimesMoveTheLoadBar) {
    struct Case {
        const char* name;
        float rate;
        float addHp;
        float reload;
    };
    const Case cases[] = {
        {"a quarter off", 0.25f, 100, 1.5f},
        {"nothing", 0, 0, 2},
        {"more than all of it", 1.5f, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Magazine(10, 2);
        // The case before raised the total, to 1100 in the first one, so it is set back here.
        // Starting from 300 HP makes the fill-up visible.
        unit->TOTALHP(1000);
        unit->HP(300);
        bar->InitBasicskillup(c.rate, c.addHp);
        EXPECT_FLOAT_EQ(bar->RELOATTIME(), c.reload);
        EXPECT_FLOAT_EQ(bar->m_sldLoadBar->maxValue(), c.reload);
        EXPECT_DOUBLE_EQ(unit->TOTALHP(), 1000 + c.addHp);
        EXPECT_DOUBLE_EQ(unit->HP(), 1000 + c.addHp);
        EXPECT_FLOAT_EQ(bar->m_sldHPBar->value(), 1.f);
    }
    bar->RELOATTIME(0.8f);
    EXPECT_FLOAT_EQ(bar->RELOATTIME(), 0.8f);
    EXPECT_FLOAT_EQ(bar->m_sldLoadBar->maxValue(), 0.8f);
}

// A shield of 100 takes a hit of 250 whole: it drops to 0, the unit keeps its 1000 HP and the 150
// left over are lost. The slider shows what is left against the full strength, so 60 of 100 is
// 0.6.
TEST_F(EnergyTest, AShieldTakesWholeHitsUntilItIsSpent) {
    struct Case {
        const char* name;
        double hit;
        double left;
        float slider;
        bool broken;
    };
    const Case cases[] = {
        {"dented", 40, 60, 0.6f, false},
        {"exactly spent", 100, 0, 0, true},
        {"a bigger hit is absorbed whole", 250, 0, 0, true},
    };
    eng::GameObject* obj = unit->AddShield();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->parent(), bar->gameObject());
    // AddShield() prepares the object hidden under the HUD bar; ActiveShield() later returns this
    // same object instead of making another.
    EXPECT_FALSE(obj->activeSelf());
    auto* shield = obj->GetComponent<csShieldbar>();
    ASSERT_NE(shield, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit->HP(1000);
        EXPECT_EQ(unit->ActiveShield(100, 5, "", false), obj);
        EXPECT_EQ(shield->m_lpOwner.get(), unit);
        EXPECT_FLOAT_EQ(shield->m_sldHPBar->value(), 1.f);
        EXPECT_FLOAT_EQ(unit->ApplyDamage(c.hit, false), 0.f);
        EXPECT_DOUBLE_EQ(unit->HP(), 1000);
        EXPECT_DOUBLE_EQ(shield->m_dShield, c.left);
        // The full strength stays at 100 through the hit, as it is the divisor of the slider's
        // share.
        EXPECT_DOUBLE_EQ(shield->m_dTotalshield, 100);
        EXPECT_FLOAT_EQ(shield->m_sldHPBar->value(), c.slider);
        EXPECT_EQ(unit->m_arrShieldflags[0], !c.broken);
        EXPECT_EQ(unit->ISSHIELDBAR(), !c.broken);
        // The dented shield is still up at the end of its round, so both flags are cleared to
        // begin the next one without a shield.
        unit->m_arrShieldflags = {false, false};
    }
}

// With a strength of 0 the slider's share would be 0 divided by 0; it has to read 0, and the hit
// still returns 0.
TEST_F(EnergyTest, AShieldOfNoStrengthShowsEmpty) {
    auto* shield = unit->AddShield()->GetComponent<csShieldbar>();
    shield->InitEnergyUI(unit, 0);
    EXPECT_DOUBLE_EQ(shield->Damage(10), 0);
    EXPECT_FLOAT_EQ(shield->m_sldHPBar->value(), 0.f);
}

// Camera and HUD parent are set up before the ship's bar is made, because the position is checked
// right after MakeEnergyUI(), before a step has run.
TEST_F(EnergyTest, TheBarLivesUnderTheBattleHudAndFollowsItsUnit) {
    auto* cameraObj = eng::GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    eng::Camera* camera = cameraObj->AddComponent<eng::Camera>();
    cameraObj->transform()->SetPosition({0, 0, -10});
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
    gm->m_HPManager = eng::GameObject::CreateUI("HPManager");
    // An offset parent tells world from local coordinates: the bar must match the anchor's screen
    // point in spite of the (5, 6) shift.
    gm->m_HPManager->transform()->SetPosition({5, 6, 0});

    MagazineUnit* ship = MakeUnit();
    eng::Transform* anchor = ship->m_tfParentUI.get();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->gameObject()->name(), "IN");
    // Different x and y scales show that the bar takes its size from x: 1.5 gives 3 on both axes,
    // though y is 1.
    anchor->SetLocalScale({1.5f, 1, 1});
    ship->transform()->SetPosition({1, 2, 0});
    ship->MakeEnergyUI();
    csEnergyUI* hud = ship->ENERGYUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->gameObject()->parent(), gm->m_HPManager.get());
    EXPECT_FLOAT_EQ(hud->transform()->localScale().x, 3.f);
    EXPECT_FLOAT_EQ(hud->transform()->localScale().y, 3.f);
    const auto near = [](eng::Vector3 a, eng::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    };
    near(hud->transform()->position(), camera->WorldToScreenPoint(anchor->position()));

    // Lets the new ship and bar start before the move; the step after the move is the one that
    // must bring the bar along, position and rotation both.
    step64.Step();
    ship->transform()->SetPosition({-3, 4, 0});
    ship->transform()->SetEulerAngles({0, 0, 30});
    step64.Step();
    near(hud->transform()->position(), camera->WorldToScreenPoint(anchor->position()));
    EXPECT_NEAR(hud->transform()->eulerAngles().z, 30.f, 1e-3f);

    // A Ref reads null once its object is destroyed, whereas `hud` would be a dangling pointer by
    // then.
    const eng::Ref<eng::GameObject> hudObj = hud->gameObject();
    eng::Destroy(ship->gameObject());
    step64.Step(2);
    EXPECT_EQ(hudObj.get(), nullptr);
}

// The first bar is watched through a Ref and given a step to disappear, then the unit is asked for
// its current bar.
TEST_F(EnergyTest, ASecondBarReplacesTheFirst) {
    const eng::Ref<eng::GameObject> first = bar->gameObject();
    unit->MakeEnergyUI();
    step64.Step();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(unit->ENERGYUI(), nullptr);
}

// Both calls return null as there is no bar to hang a shield on, but ActiveShield() still raises
// the shield, so the hit of 50 returns 0.
TEST_F(EnergyTest, WithoutAHudBarThereIsNoShieldBar) {
    MagazineUnit* plain = MakeUnit();
    EXPECT_EQ(plain->AddShield(), nullptr);
    EXPECT_EQ(plain->ActiveShield(100, 1, "", false), nullptr);
    EXPECT_FLOAT_EQ(plain->ApplyDamage(50, false), 0.f);  // the shield is up all the same
}

TEST_F(EnergyTest, MonsterStatsMakeTheBarWhenAsked) {
    struct Case {
        const char* name;
        int32_t kind;
        bool makeBar;
        bool barBefore;
        bool bar;
    };
    const Case cases[] = {
        {"grown monster with a bar", 1, true, false, true},
        {"grown monster without one", 1, false, false, false},
        {"healer with a bar already", 2, false, true, true},
        {"healer without one makes none", 2, true, false, false},
        {"other kinds make none", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagazineUnit* monster = MakeUnit();
        if (c.barBefore) monster->MakeEnergyUI();
        monster->InitCharacter(c.kind, 1, 500, 10, 10, c.makeBar);
        csEnergyUI* hud = monster->ENERGYUI();
        ASSERT_EQ(hud != nullptr, c.bar);
        if (!hud) continue;
        EXPECT_EQ(hud->m_lpOwner.get(), monster);
        EXPECT_FALSE(hud->m_bUseBullet);
        monster->ApplyDamage(125, false);
        EXPECT_FLOAT_EQ(hud->m_sldHPBar->value(), 0.75f);
    }
}

// The cleared flag does not bring the bar back; OnCompleteAppear() does.
TEST_F(EnergyTest, TheAppearAnimationHidesTheBarUntilItEnds) {
    unit->APPEAR(true);  // no figure: the flag clears at once, the bar stays hidden
    EXPECT_FALSE(unit->APPEAR());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    unit->OnCompleteAppear();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
}

}  // namespace
