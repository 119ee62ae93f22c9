/*
 * Drives a battle hero through fixed time steps and checks its dash, movement, aiming, body
 * contacts, slow-down areas and red zone. A test sets state on the shared battle object and on the
 * hero, starts an action such as Dash, StartMov, OnContactEnter or ISREDZONE, usually advances
 * time with Frames, then reads positions, flags and recorded hits. One step is kStep, 64 to the
 * second, so expected distances and tick counts follow from step arithmetic. Many tests loop over
 * a case table with a new hero per row. The battle object outlives those heroes, so rows that
 * change it need it put back.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/HeroMoveTest.h"
#include "game/battle/csHero.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"

namespace {

using herobattle::Hero;
using herobattle::kStep;
using herobattle::Slot;
using herobattle::Unit;

class HeroMoveTest : public herobattle::HeroBattle {
protected:
    // The dash button: child 0 its icon, child 1 the recharge text, child 2 the ready mark.
    void MakeDashButton() {
        // The order of the Create calls below gives the children their indices, so swapping two of
        // them would swap the parts the battle finds under the button.
        auto* button = eng::GameObject::Create("Dash");
        eng::GameObject::Create("Icon", button);
        dashtext = eng::GameObject::Create("Text", button)->AddComponent<eng::Text>();
        ready = eng::GameObject::Create("Ready", button);
        battle->m_btnDash = button;
    }
    // A camera whose view is 2 x size high, centred on (x, y).
    static void MakeCamera(float size, float x = 0, float y = 0) {
        auto* obj = eng::GameObject::Create("Camera");
        obj->SetTag("MainCamera");
        obj->transform()->SetPosition({x, y, -10});
        auto* cam = obj->AddComponent<eng::Camera>();
        cam->SetOrthographic(true);
        // The size is half the view height: MakeCamera(5) at y 0 shows y from -5 to 5, which puts
        // a hero at 4.9 just inside the view.
        cam->SetOrthographicSize(size);
    }
    static float Y(const csHero* h) { return h->transform()->position().y; }

    // Both pointers stay null until MakeDashButton runs, so a test has to call it before it reads
    // the text or the ready mark.
    eng::Text* dashtext = nullptr;
    eng::GameObject* ready = nullptr;
};

// ---- the dash ----

TEST_F(HeroMoveTest, TheDashRunsItsThreePhasesFromTheStartPoint) {
    struct Case {
        float speed;
        // distance from the start after frames 1, 2 and 11, and at the end (frame 12)
        float d1, d2, d11, end;
    };
    // Speed 10: 0.008 x 30 / 2 at first, then the run at 35 units a second over the reduced clock.
    const Case cases[] = {
        {10, 0.12f, 0.74375f, 5.665625f, 5.95f},
        {20, 0.08f, 0.6375f, 4.85625f, 5.1f},
        {35, 0.02f, 0.478125f, 3.6421875f, 3.825f},
    };
    // The end distances are 0.17 seconds of run at 35, 30 and 22.5 units a second: a faster ship
    // dashes less far. At speed 10 the nine frames from 2 to 11 add 9 x 35 / 64 = 4.921875, while
    // frame 12 adds just 0.284375 because the run is cut at its end point instead of overshooting
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Hero* h = MakeBattleHero();
        h->m_fSpeed = c.speed;
        // Starting away from the origin shows that the dash is measured from where the hero
        // stands. The longest dash ends at -10 + 5.95 = -4.05, far from the arena edge at 32, so
        // the edge cannot shorten it.
        h->transform()->SetPosition({0, -10, 0});
        ASSERT_TRUE(h->Dash());
        EXPECT_EQ(h->DASHCOUNT(), 0);
        EXPECT_EQ(h->m_iDashstep, 0);
        Frames(1);
        EXPECT_NEAR(Y(h) + 10, c.d1, 1e-4f);
        EXPECT_EQ(h->m_iDashstep, 1);
        Frames(1);
        EXPECT_NEAR(Y(h) + 10, c.d2, 1e-4f);
        EXPECT_EQ(h->m_iDashstep, 2);
        Frames(9);
        EXPECT_NEAR(Y(h) + 10, c.d11, 1e-4f);
        EXPECT_TRUE(h->ISDASH());
        // The battle is told of a dash when it ends, not when it starts: the count is still 0 in
        // the last frame before the end and goes to 1 together with ISDASH turning false.
        EXPECT_EQ(battle->dashesDone, 0);
        Frames(1);
        EXPECT_NEAR(Y(h) + 10, c.end, 1e-4f);
        EXPECT_FALSE(h->ISDASH());
        EXPECT_EQ(battle->dashesDone, 1);
        Frames(3);  // nothing moves after the dash
        EXPECT_NEAR(Y(h) + 10, c.end, 1e-4f);
        // The counter belongs to the battle and would carry over into the next row, where the
        // check for 0 during the dash would then fail.
        battle->dashesDone = 0;
        eng::DestroyImmediate(h->gameObject());
    }
}

TEST_F(HeroMoveTest, TheDashFollowsTheFacingExceptInTheDebrisBattle) {
    struct Case {
        int32_t battletype;
        eng::Vector3 end;
    };
    // Facing right (rotation z -90): the own-frame run goes along +x; the debris battle runs along world x
    // too, but from any facing.
    for (const Case& c : {Case{1, {5.95f, 0, 0}}, Case{8, {5.95f, 0, 0}}}) {
        SetBattletype(c.battletype);
        Hero* h = MakeBattleHero();
        // The 45 degrees tell the two rules apart: a dash along the facing would end near (-4.21,
        // 4.21), but battle type 8 must still end at (5.95, 0).
        h->transform()->SetEulerAngles({0, 0, c.battletype == 8 ? 45.f : -90.f});
        ASSERT_TRUE(h->Dash());
        Frames(12);
        EXPECT_NEAR(h->transform()->position().x, c.end.x, 1e-4f) << c.battletype;
        EXPECT_NEAR(h->transform()->position().y, c.end.y, 1e-4f) << c.battletype;
        eng::DestroyImmediate(h->gameObject());
    }
}

// Both dashes would overshoot the edge, since 30 + 5.95 = 35.95, and must be held at 32 on their
// own side. The x check makes sure that the limit does not push the hero sideways.
TEST_F(HeroMoveTest, ADashStopsAtTheArenaEdge) {
    Hero* h = MakeBattleHero();
    h->transform()->SetPosition({0, 30, 0});
    ASSERT_TRUE(h->Dash());
    Frames(12);
    EXPECT_NEAR(h->transform()->position().x, 0, 1e-3f);
    EXPECT_NEAR(Y(h), 32, 1e-3f);  // 10 x 3.2
    // The limit holds with the mask hidden too.
    mask->SetActive(false);
    h->transform()->SetPosition({0, -30, 0});
    h->transform()->SetEulerAngles({0, 0, 180});
    // The first dash used up the only one in stock and the recharge clock waits during a dash, so
    // without this refill the second Dash would be refused.
    h->m_iDashcount = 1;
    ASSERT_TRUE(h->Dash());
    Frames(12);
    EXPECT_NEAR(Y(h), -32, 1e-3f);
}

TEST_F(HeroMoveTest, DashRefusals) {
    struct Case {
        const char* name;
        std::function<void(Hero*)> setup;
        bool started;
    };
    // Each row starts from a new hero that is able to dash, as the first row proves, so a refusal
    // comes from what setup changed. The three skill rows use the same slot: the dash is refused
    // when the slot is activated and its skill has ISACTIVEDASH 0, and starts when either of these
    // differs.
    const Case cases[] = {
        {"ready", [](Hero*) {}, true},
        {"preview", [](Hero* h) { h->ISPREVIEW(true); }, false},
        {"no dash left", [](Hero* h) { h->m_iDashcount = 0; }, false},
        {"already dashing", [](Hero* h) { h->m_bDash = true; }, false},
        {"a running skill that forbids dashing",
         [this](Hero* h) {
             h->skills = true;
             AddSlot(h, 2);
             h->m_arrActiveskills[2] = std::make_shared<jsOperatorskill>();  // ISACTIVEDASH 0
         },
         false},
        {"a running skill that allows dashing",
         [this](Hero* h) {
             h->skills = true;
             AddSlot(h, 2);
             auto k = std::make_shared<jsOperatorskill>();
             k->ISACTIVEDASH = 1;
             h->m_arrActiveskills[2] = k;
         },
         true},
        {"a forbidding skill that is not activated",
         [this](Hero* h) {
             h->skills = true;
             AddSlot(h, 2, false);
             h->m_arrActiveskills[2] = std::make_shared<jsOperatorskill>();
         },
         true},
    };
    for (const Case& c : cases) {
        Hero* h = MakeBattleHero();
        c.setup(h);
        EXPECT_EQ(h->Dash(), c.started) << c.name;
        eng::DestroyImmediate(h->gameObject());
    }
}

// Starting a dash must make each csLandmine passive lay its mine at once; no frame passes between
// Dash and the checks.
TEST_F(HeroMoveTest, DashesLayMinesFromEveryMinePassive) {
    Hero* h = MakeBattleHero();
    // One bolt from one launch point "P".
    const auto mineskill = [] {
        jsAttackMissile m;
        m.UNIQINDEX = kBolt;
        m.SHOOTCOUNT = 1;
        m.TIME = 5;
        m.AXISNAME = "P";
        jsOperatorskill k;
        k.MISSILETYPE = std::vector<jsAttackMissile>{m};
        // The lambda is called on the spot, so mineskill is one shared constant skill that both
        // landmines use.
        return std::make_shared<const jsOperatorskill>(k);
    }();
    const auto landmine = [&] {
        auto* mine = AddPassive<csLandmine>(h);
        // Each landmine has its own child named "P", the launch point that the missile's AXISNAME
        // asks for.
        eng::GameObject::Create("P", mine->gameObject());
        mine->InitLandmine(mineskill, h, mine->transform(), 10, 1, nullptr);
        return mine;
    };
    auto* a = landmine();
    // A passive of another kind stands between the two landmines, so a search that stops at the
    // first match, or at the first passive that is no landmine, would leave b without a mine.
    AddPassive<csCombopower>(h);
    auto* b = landmine();
    ASSERT_TRUE(h->Dash());
    EXPECT_EQ(a->m_hashMines.size(), 1u);
    EXPECT_EQ(b->m_hashMines.size(), 1u);
}

// With two dashes in stock, the first sets the leftover 0.3 back to 0 and the second, taken at one
// of two, leaves the clock alone. In between, 12 frames of dashing add nothing and the next 8 add
// 8 / 64 = 0.125 seconds. Restarting the clock at the second dash would throw that progress away.
TEST_F(HeroMoveTest, TheRechargeClockRestartsOnlyFromAFullStock) {
    Hero* h = MakeBattleHero();
    h->m_iDashmax = h->m_iDashcount = 2;
    h->m_fDashcharge = 0.3f;
    ASSERT_TRUE(h->Dash());
    EXPECT_FLOAT_EQ(h->DASHCHARGE(), 0);  // taken from a full stock
    Frames(12);                           // the dash itself: the clock waits
    EXPECT_FLOAT_EQ(h->DASHCHARGE(), 0);
    Frames(8);
    EXPECT_FLOAT_EQ(h->DASHCHARGE(), 8 * kStep);
    ASSERT_TRUE(h->Dash());
    EXPECT_FLOAT_EQ(h->DASHCHARGE(), 8 * kStep);  // below the maximum: the clock runs on
}

TEST_F(HeroMoveTest, TheDashButtonCountsTheRechargeDown) {
    MakeDashButton();
    Hero* h = MakeBattleHero();
    auto* icon0 = eng::GameObject::Create("Dash0");
    auto* icon1 = eng::GameObject::Create("Dash1");
    // Icon i is shown while i is below the dash count: one dash left shows icon0 alone, none left
    // hides both.
    h->m_lpDashicons = {icon0, icon1};
    h->m_iDashmax = h->m_iDashcount = 2;
    h->m_fDashcooltime = 1;

    ASSERT_TRUE(h->Dash());
    EXPECT_TRUE(icon0->activeSelf());
    EXPECT_FALSE(icon1->activeSelf());
    // The countdown is written only when the stock is empty. One dash is still left here, so the
    // text stays blank although the recharge has begun.
    EXPECT_EQ(dashtext->text(), "");
    Frames(12);
    ASSERT_TRUE(h->Dash());  // the clock has not run during the first dash
    EXPECT_FALSE(icon0->activeSelf());
    EXPECT_EQ(dashtext->text(), "1.0");
    EXPECT_FALSE(ready->activeSelf());
    Frames(12 + 32);  // half the recharge after the second dash
    EXPECT_EQ(dashtext->text(), "0.5");
    // This makes 32 + 31 = 63 frames of recharge, one step short of the full second, so the count
    // must still be 0. The single frame after it completes the 64 and brings the dash back.
    Frames(31);
    EXPECT_EQ(h->DASHCOUNT(), 0);
    Frames(1);
    EXPECT_EQ(h->DASHCOUNT(), 1);
    EXPECT_EQ(dashtext->text(), "");
    EXPECT_TRUE(ready->activeSelf());
    EXPECT_TRUE(icon0->activeSelf());
    EXPECT_FALSE(icon1->activeSelf());
    // The clock goes straight on to the second dash: another 64 frames fill the stock, with no
    // further call needed.
    Frames(64);
    EXPECT_EQ(h->DASHCOUNT(), 2);
    EXPECT_TRUE(icon1->activeSelf());
}

// The copy has a cooldown of 3 and the battle's own hero one of 5, so the text also tells who
// wrote it. After 20 frames the copy's dash is over and its recharge is running, yet the button
// must still be blank.
TEST_F(HeroMoveTest, OnlyTheBattlesHeroWritesTheDashButton) {
    MakeDashButton();
    Hero* own = MakeBattleHero();
    Hero* copy = MakeBattleHero(true, false);
    copy->m_fDashcooltime = 3;
    ASSERT_TRUE(copy->Dash());
    Frames(20);
    EXPECT_EQ(dashtext->text(), "");
    ASSERT_TRUE(own->Dash());
    EXPECT_EQ(dashtext->text(), "5.0");
}

// ---- moving ----

TEST_F(HeroMoveTest, SpeedWithBonusesAndSlowDowns) {
    struct Case {
        float speedupvalue, speeddown, speedup;
        float perSecond;
    };
    // The flat bonus is added after the factor 1.05: 10 x 1.05 + 1.5 = 12, not 11.5 x 1.05. The
    // slow and the boost then act as one factor, 1 - 0.5 + 0.2 = 0.7, which gives 7.35. The last
    // row would give a factor of -1, which is held at 0.
    const Case cases[] = {
        {0, 0, 0, 10.5f},        // SPEED 10 x 1.05
        {1.5f, 0, 0, 12},        // plus the flat bonus
        {0, 0.5f, 0.2f, 7.35f},  // less half, plus a fifth
        {0, 1.2f, 0.2f, 0},      // a slow of 1 + SPEEDUP or more stops the ship
        {0, 2.f, 0, 0},          // never backwards
    };
    for (const Case& c : cases) {
        Hero* h = MakeBattleHero();
        h->SPEEDUPVALUE(c.speedupvalue);
        h->SPEEDDOWN(c.speeddown);
        h->SPEEDUP(c.speedup);
        h->StartMov({0, 1}, false);
        EXPECT_TRUE(h->ISMOV());
        // After 64 frames, one second, the distance covered equals the speed per second, and 12
        // units keep the hero clear of the edge at 32.
        Frames(64);
        EXPECT_NEAR(Y(h), c.perSecond, 1e-3f) << c.speedupvalue << " " << c.speeddown << " " << c.speedup;
        // MOVSPEED holds the speed before SPEEDDOWN and SPEEDUP: it reads 10.5 even in the rows
        // where the ship stands still.
        EXPECT_FLOAT_EQ(h->MOVSPEED(), 10.5f + c.speedupvalue);
        h->EndMov(true);
        EXPECT_FLOAT_EQ(h->MOVSPEED(), 0);
        eng::DestroyImmediate(h->gameObject());
    }
}

TEST_F(HeroMoveTest, TheMaskHoldsTheHeroInsideTheArena) {
    struct Case {
        eng::Vector3 start;
        eng::Vector2 dir;
        bool moves;
    };
    const Case cases[] = {
        {{0, 31.9f, 0}, {0, 1}, false},  // 31.9 + 0.164 is beyond 32
        {{0, 31.9f, 0}, {0, -1}, true},
        {{31.9f, 0, 0}, {1, 0}, false},
        {{0, 0, 0}, {1, 0}, true},
    };
    for (const Case& c : cases) {
        Hero* h = MakeBattleHero();
        h->transform()->SetPosition(c.start);
        h->StartMov(c.dir, false);
        Frames(1);
        // A full step is 10.5 / 64 = 0.164 units, so 0.1 separates a step taken from one that was
        // held back. The second row shows that a hero near the edge can still move inward.
        const float moved = eng::Vector3::Distance(h->transform()->position(), c.start);
        EXPECT_EQ(moved > 0.1f, c.moves) << c.start.x << "," << c.start.y;
        eng::DestroyImmediate(h->gameObject());
    }
}

// The view reaches up to y 5 and the step would end at 4.9 + 0.164 = 5.064. The step is dropped as
// a whole, not shortened to touch the border, which is why the position has to be exactly 4.9.
// Moving down from there still works.
TEST_F(HeroMoveTest, WithoutAMaskTheCameraViewHoldsTheHero) {
    mask->SetActive(false);
    MakeCamera(5);
    Hero* h = MakeBattleHero();
    h->transform()->SetPosition({0, 4.9f, 0});
    h->StartMov({0, 1}, false);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(h), 4.9f);  // the step would leave the view
    h->StartMov({0, -1}, false);
    Frames(1);
    EXPECT_LT(Y(h), 4.9f);
}

TEST_F(HeroMoveTest, TheBackgroundScrollsAgainstTheMove) {
    Hero* h = MakeBattleHero();
    h->StartMov({0, 1}, false);
    Frames(1);
    // The list has to hold an entry before back() is called on it, which is undefined for an empty
    // vector.
    ASSERT_FALSE(battle->scrolls.empty());
    EXPECT_FLOAT_EQ(battle->scrolls.back().x, 0);
    // The background scrolls by a hundredth of the hero's own step, 0.164 x 0.01 = 0.00164 for
    // this frame.
    EXPECT_NEAR(battle->scrolls.back().y, 10.5f * kStep * 0.01f, 1e-7f);

    // Beyond 11 units of the camera's x without a mask only y follows.
    mask->SetActive(false);
    MakeCamera(40);
    h->transform()->SetPosition({12, 0, 0});
    h->StartMov({1, 1}, false);
    Frames(1);
    EXPECT_FLOAT_EQ(battle->scrolls.back().x, 0);
    EXPECT_GT(battle->scrolls.back().y, 0);
    // At 5 units from the camera's x the hero is within the limit of 11 again, so the same
    // diagonal move scrolls both axes.
    h->transform()->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_GT(battle->scrolls.back().x, 0);

    // AI-driven ships leave the background alone.
    h->EndMov(false);
    Hero* copy = MakeBattleHero(true, false);
    battle->scrolls.clear();
    copy->StartMov({0, 1}, false);
    Frames(2);
    EXPECT_GT(Y(copy), 0);
    // The first hero is still in the battle and may add entries of its own. The loop therefore
    // does not ask for an empty list, only for entries without the copy's upward move in them.
    for (const eng::Vector2& s : battle->scrolls) EXPECT_FLOAT_EQ(s.y, 0);
}

// StartMov turns the hero's root at once, without a frame. The aim node and the turret sit below
// that root, so their world headings can stay at 0 only if the turn is undone for them. The parent
// checks make sure that they are still in their places in the hierarchy afterwards.
TEST_F(HeroMoveTest, TheStickTurnsOnlyTheHull) {
    Hero* h = MakeBattleHero();
    Quiet(h);
    eng::Transform* aim = h->ROTPARENT();
    eng::Transform* ui = h->m_tfParentUI.get();
    const eng::Transform* turret = h->gameObject()->FindChild("Axis/Turret_Axis1")->transform();
    const eng::Vector3 uiangles = ui ? ui->eulerAngles() : eng::Vector3{};
    h->StartMov({1, 0}, false);
    EXPECT_NEAR(herobattle::Heading(h->transform()), -90, 1e-3f);
    EXPECT_NEAR(herobattle::Heading(aim), 0, 1e-3f);
    EXPECT_NEAR(herobattle::Heading(turret), 0, 1e-3f);
    // A hero may come without a UI parent, so its checks run only when there is one.
    if (ui) {
        EXPECT_NEAR(ui->eulerAngles().z, uiangles.z, 1e-3f);
        EXPECT_EQ(ui->parent(), h->transform());
    }
    EXPECT_EQ(turret->parent(), aim);
    // A stick at rest keeps the heading.
    h->StartMov({0, 0}, false);
    EXPECT_NEAR(herobattle::Heading(h->transform()), -90, 1e-3f);
}

TEST_F(HeroMoveTest, TheStickIsIgnoredOutsideTheBattleAndWhileDashing) {
    Hero* h = MakeBattleHero();
    battle->m_bGaming = false;
    h->StartMov({1, 0}, false);
    EXPECT_FALSE(h->ISMOV());
    EXPECT_NEAR(herobattle::Heading(h->transform()), 0, 1e-3f);

    battle->m_bGaming = true;
    ASSERT_TRUE(h->Dash());
    h->StartMov({1, 0}, false);
    EXPECT_FALSE(h->ISMOV());
    // StartMov was refused during the dash, so the flag is set by hand to give EndMov something it
    // could clear. EndMov must leave both the flag and the dash as they are.
    h->m_bIsmov = true;
    h->EndMov(true);  // a dash cannot be interrupted
    EXPECT_TRUE(h->ISMOV());
    EXPECT_TRUE(h->ISDASH());
}

// A copy hero held by a slot moves on its own. EndMov(false) on the owner leaves it moving, while
// EndMov(true) reaches through slot 1 and stops it, with its MOVSPEED back at 0.
TEST_F(HeroMoveTest, StoppingStopsTheSkillsCopyHero) {
    Hero* h = MakeBattleHero();
    Hero* copy = MakeBattleHero(true, false);
    AddSlot(h, 1)->m_lpCopyhero = copy;
    copy->StartMov({0, 1}, false);
    Frames(1);
    EXPECT_GT(copy->MOVSPEED(), 0);
    h->EndMov(false);
    EXPECT_TRUE(copy->ISMOV());
    h->EndMov(true);
    EXPECT_FALSE(copy->ISMOV());
    EXPECT_FLOAT_EQ(copy->MOVSPEED(), 0);
}

// ---- aiming and facing ----

TEST_F(HeroMoveTest, TheAimNodeTurnsTowardTheTargetAtItsRate) {
    struct Case {
        float rotatedown;
        float firstStep;  // degrees
    };
    // ROTATEDOWN takes its share off the rate of 420 degrees a second: 0.5 leaves 210, or 3.28
    // degrees a step. At 1.5 the rate stops at 0 and does not turn the aim the other way.
    for (const Case& c : {Case{0, 420 * kStep}, Case{0.5f, 210 * kStep}, Case{1.5f, 0}}) {
        Hero* h = MakeBattleHero();
        Unit* u = MakeEnemy({10, 0, 0});
        Quiet(h);
        h->TARGETMONSTER(u);
        h->ROTATEDOWN(c.rotatedown);
        eng::Transform* spine = h->SPINE();
        eng::Transform* turret = h->gameObject()->FindChild("Axis/Turret_Axis1")->transform();
        Frames(1);
        // The target lies 90 degrees clockwise of the aim: the aim turns clockwise.
        EXPECT_NEAR(herobattle::Heading(h->ROTPARENT()), -c.firstStep, 1e-3f) << c.rotatedown;
        // The spine and the turret are children of the turning aim node, yet their world headings
        // must stay at 0, so the node's turn may not carry them along.
        EXPECT_NEAR(herobattle::Heading(spine), 0, 1e-3f);
        EXPECT_NEAR(herobattle::Heading(turret), 0, 1e-3f);
        EXPECT_EQ(spine->parent(), h->ROTPARENT());
        EXPECT_EQ(turret->parent(), h->ROTPARENT());
        if (c.firstStep > 0) {
            // At the half rate 90 degrees take 28 steps, so 31 frames in all are enough for both
            // turning rows, and the spare frames show that the aim does not run past the target.
            Frames(30);  // 90 degrees in 14 steps at the full rate; then it holds
            EXPECT_NEAR(herobattle::Heading(h->ROTPARENT()), -90, 1e-2f);
        }
        eng::DestroyImmediate(h->gameObject());
        eng::DestroyImmediate(u->gameObject());
    }
}

TEST_F(HeroMoveTest, TheFigureFacesItsWay) {
    struct Case {
        const char* name;
        float heading;
        bool autopilot;
        eng::Vector3 target;  // relative; zero for none
        float scalex;
    };
    const Case cases[] = {
        {"up", 0, false, {}, -1},
        {"right", -90, false, {}, -1},
        {"left", 90, false, {}, 1},
        {"a target to the left is not looked at by hand", -90, false, {-5, 0, 0}, -1},
        {"under auto-pilot the figure faces the target", -90, true, {-5, 0, 0}, 1},
        {"and a target to the right", 90, true, {5, 1, 0}, -1},
    };
    for (const Case& c : cases) {
        battle->m_bAutopilot = c.autopilot;
        Hero* h = MakeBattleHero();
        Quiet(h);
        // A scale of 2 shows that facing changes only the sign of x and keeps its size; a figure
        // set to plain 1 or -1 would fail.
        h->SPINE()->SetLocalScale({2, 2, 1});
        h->transform()->SetEulerAngles({0, 0, c.heading});
        Unit* u = nullptr;
        // A zero vector stands for "no target", so a row cannot place an enemy exactly on the
        // hero.
        if (c.target.sqrMagnitude() > 0) {
            u = MakeEnemy(c.target);
            h->TARGETMONSTER(u);
        }
        Frames(1);
        const eng::Vector3 s = h->SPINE()->localScale();
        EXPECT_FLOAT_EQ(s.x, 2 * c.scalex) << c.name;
        EXPECT_FLOAT_EQ(s.y, 2) << c.name;
        eng::DestroyImmediate(h->gameObject());
        if (u) eng::DestroyImmediate(u->gameObject());
    }
}

TEST_F(HeroMoveTest, NothingMovesOnAPreviewWhileConfusedDuringACutInOrBetweenWaves) {
    struct Case {
        const char* name;
        std::function<void(Hero*)> setup;
    };
    const Case cases[] = {
        {"preview", [](Hero* h) { h->ISPREVIEW(true); }},
        {"confused", [](Hero* h) { h->ISCONFUSE(true); }},
        {"cut-in", [](Hero* h) { h->m_bShowactive = true; }},
        {"dead", [](Hero* h) { h->m_dHP = 0; }},
        {"between waves", [this](Hero*) { battle->m_bGametiming = false; }},
    };
    // A row may leave m_bGametiming off, so it is switched on before each hero is built.
    for (const Case& c : cases) {
        battle->m_bGametiming = true;
        Hero* h = MakeBattleHero();
        // The move begins before setup changes the state. This tests that the frame update holds
        // back a move already under way, not that StartMov refuses a new one.
        h->StartMov({0, 1}, false);
        c.setup(h);
        Frames(4);
        EXPECT_FLOAT_EQ(Y(h), 0) << c.name;
        eng::DestroyImmediate(h->gameObject());
    }
    // The decoy battle moves between waves too.
    SetBattletype(3);
    // The last row of the table left m_bGametiming false, and this part relies on that: "between
    // waves" has to stay the last row, or this hero would move for the ordinary reason.
    Hero* h = MakeBattleHero();
    h->StartMov({0, 1}, false);
    Frames(4);
    EXPECT_GT(Y(h), 0);
}

// ---- body contacts ----

struct ContactCase {
    const char* name;
    // The setup takes the base fixture because HeroContactTest, which uses this struct as its
    // parameter type, is declared only later. Lambdas that need Slotted or Passive cast the
    // pointer down.
    std::function<void(HeroMoveTest*, Hero*, Unit*)> setup;
    int heroHits;                    // armour-stage hits on the hero
    std::vector<int32_t> unitFlags;  // the int flag of each hit on the unit
    bool recorded;                   // the contact repeats
};

// The case lambdas are not members of the fixture, so the two public methods here give them
// AddSlot and AddPassive. The cast in those lambdas holds because OnEnter passes its own this
// pointer, which is a HeroContactTest.
class HeroContactTest : public HeroMoveTest, public ::testing::WithParamInterface<ContactCase> {
public:
    Slot* Slotted(Hero* h, size_t s) { return AddSlot(h, s); }
    template <class T>
    T* Passive(Hero* h) {
        return AddPassive<T>(h);
    }
};

// One contact can hurt both sides, and the two kinds of hit are told apart: those on the hero have
// kind -1 and the unit's CRASHATTACK as power, those on the unit have kind 9 and the hero as
// attacker. OnContactEnter is called directly, so no physics step is involved.
TEST_P(HeroContactTest, OnEnter) {
    const ContactCase& c = GetParam();
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0.5f, 0, 0});
    c.setup(this, h, u);
    h->OnContactEnter(ZoneOf(u));
    EXPECT_EQ(static_cast<int>(h->hits.size()), c.heroHits);
    for (const Hero::Hit& hit : h->hits) {
        EXPECT_EQ(hit.kind, -1);
        EXPECT_EQ(hit.attacker, u);
        EXPECT_FLOAT_EQ(hit.power, u->CRASHATTACK());
        EXPECT_TRUE(hit.body);
    }
    std::vector<int32_t> flags;
    for (const Unit::Hit& hit : u->hits) {
        flags.push_back(hit.flag);
        EXPECT_EQ(hit.kind, 9);
        EXPECT_EQ(hit.attacker, h);
    }
    EXPECT_EQ(flags, c.unitFlags);
    // Only a recorded contact is hit again later. An appearing unit or one without crash attack is
    // recorded without hurting the hero, while a dash, an ally, a dead unit or a killing blow
    // leaves no record.
    EXPECT_EQ(h->m_hashContacts.size(), c.recorded ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroContactTest,
    ::testing::Values(
        ContactCase{"plain", [](HeroMoveTest*, Hero*, Unit*) {}, 1, {}, true},
        ContactCase{
            "no crash attack", [](HeroMoveTest*, Hero*, Unit* u) { u->m_fCrashattack = 0; }, 0, {}, true},
        ContactCase{"dashing", [](HeroMoveTest*, Hero* h, Unit*) { h->m_bDash = true; }, 0, {}, false},
        ContactCase{"appearing", [](HeroMoveTest*, Hero*, Unit* u) { u->m_bAppear = true; }, 0, {}, true},
        ContactCase{"own side", [](HeroMoveTest*, Hero*, Unit* u) { u->m_iTeamnumber = 1; }, 0, {}, false},
        ContactCase{"dead", [](HeroMoveTest*, Hero*, Unit* u) { u->m_dHP = 0; }, 0, {}, false},
        ContactCase{"mushroom",
                    [](HeroMoveTest* t, Hero* h, Unit*) {
                        h->skills = true;
                        static_cast<HeroContactTest*>(t)->Slotted(h, 0)->m_bPellomushroom = true;
                    },
                    1,
                    {2},
                    true},
        ContactCase{"mushroom that kills",
                    [](HeroMoveTest* t, Hero* h, Unit* u) {
                        h->skills = true;
                        static_cast<HeroContactTest*>(t)->Slotted(h, 0)->m_bPellomushroom = true;
                        // The hero still takes the unit's crash hit, but the unit dies from the
                        // answer, so no contact is kept for repeats.
                        u->lethal = true;
                    },
                    1,
                    {2},
                    false},
        ContactCase{"body attack on its target",
                    [](HeroMoveTest* t, Hero* h, Unit* u) {
                        h->skills = true;
                        Slot* s = static_cast<HeroContactTest*>(t)->Slotted(h, 1);
                        s->m_bBodyattack = true;
                        // The unit is the one the body attack is aimed at: it takes the hit with
                        // flag 2, and the hero takes none.
                        s->m_arrBodytargets = {eng::Ref<csCharacter>(u)};
                    },
                    0,
                    {2},
                    false},
        ContactCase{"body attack on another target",
                    [](HeroMoveTest* t, Hero* h, Unit*) {
                        h->skills = true;
                        // The target list is empty, so this unit is not the target. The running
                        // body attack still shields the hero from the crash and nobody is hurt.
                        static_cast<HeroContactTest*>(t)->Slotted(h, 1)->m_bBodyattack = true;
                    },
                    0,
                    {},
                    false},
        ContactCase{"body attack slot not running",
                    [](HeroMoveTest* t, Hero* h, Unit*) {
                        // Here h->skills stays false. The flag on the slot alone does not shield
                        // the hero, and the contact runs like the plain one.
                        static_cast<HeroContactTest*>(t)->Slotted(h, 1)->m_bBodyattack = true;
                    },
                    1,
                    {},
                    true},
        ContactCase{"body sign",
                    [](HeroMoveTest* t, Hero* h, Unit*) {
                        static_cast<HeroContactTest*>(t)->Passive<csBodysign>(h)->m_fBodypower = 30;
                    },
                    1,
                    {1},
                    true},
        ContactCase{"body sign that kills",
                    [](HeroMoveTest* t, Hero* h, Unit* u) {
                        static_cast<HeroContactTest*>(t)->Passive<csBodysign>(h);
                        u->lethal = true;
                    },
                    1,
                    {1},
                    false}),
    [](const ::testing::TestParamInfo<ContactCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants each
        // one unique, so "body sign" becomes "body_sign". Two cases that differ only in spaces or
        // punctuation would clash.
        std::string n = info.param.name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// With both a mushroom slot and a body sign, one contact hits the unit twice, the slot first. The
// slot's base 40.2 x 1 is rounded up to 41 before the 5 is added, giving 46. The passive uses its
// plain body power and notes the crash and the enemy.
TEST_F(HeroMoveTest, SkillHitsCarryTheSlotsPower) {
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0.5f, 0, 0});
    h->skills = true;
    Slot* s = AddSlot(h, 0);
    s->m_bPellomushroom = true;
    s->m_fPower = 40.2f;
    s->m_fCoefficient = 1;
    s->m_fAddpower = 5;
    auto* sign = AddPassive<csBodysign>(h);
    sign->m_fBodypower = 30;
    h->OnContactEnter(ZoneOf(u));
    ASSERT_EQ(u->hits.size(), 2u);
    EXPECT_FLOAT_EQ(u->hits[0].power, 5 + 41);  // the add power plus the ceiling of the base
    EXPECT_FLOAT_EQ(u->hits[1].power, 30);
    EXPECT_EQ(sign->m_iCrash, 1);
    EXPECT_EQ(sign->m_lpLastenemy.get(), u);
}

TEST_F(HeroMoveTest, ABodyAttackMovesOnToItsNextTarget) {
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0.5f, 0, 0});
    h->skills = true;
    Slot* s = AddSlot(h, 1);
    s->m_bBodyattack = true;
    s->m_arrBodytargets = {eng::Ref<csCharacter>(u)};
    h->OnContactEnter(ZoneOf(u));
    EXPECT_EQ(s->nexts, 1);
    // The list held a single target, so once it is hit and the slot moves on there is no target
    // left.
    EXPECT_EQ(s->BODYATTACKTARGET(), nullptr);
}

// A fifth of a second is 12.8 steps, so a repeat falls on every 13th frame: four within 64 frames,
// and five hits with the one on entry. The gap may exceed the interval by up to one step, because
// contacts are looked at once per frame. Leaving the zone ends the repeats.
TEST_F(HeroMoveTest, ATouchingUnitHurtsOncePerFifthOfASecond) {
    Hero* h = MakeBattleHero();
    Unit* u = MakeEnemy({0.5f, 0, 0});
    h->OnContactEnter(ZoneOf(u));
    h->OnContactEnter(ZoneOf(u));  // the same zone again adds nothing
    ASSERT_EQ(h->hits.size(), 1u);
    Frames(64);
    ASSERT_GE(h->hits.size(), 5u);
    for (size_t i = 1; i < h->hits.size(); ++i) {
        const float gap = h->hits[i].time - h->hits[i - 1].time;
        EXPECT_GE(gap, h->kContactRepeat - 1e-5f);
        EXPECT_LT(gap, h->kContactRepeat + kStep + 1e-5f);
    }
    const size_t before = h->hits.size();
    h->OnContactExit(ZoneOf(u));
    Frames(30);
    EXPECT_EQ(h->hits.size(), before);
}

TEST_F(HeroMoveTest, RepeatsSkipAppearingUnitsAndStopAtAMushroomKill) {
    Hero* h = MakeBattleHero();
    Unit* a = MakeEnemy({0.5f, 0, 0});
    Unit* b = MakeEnemy({-0.5f, 0, 0});
    h->OnContactEnter(ZoneOf(b));
    h->OnContactEnter(ZoneOf(a));
    ASSERT_EQ(h->hits.size(), 2u);
    a->m_bAppear = true;
    // After 13 frames both contacts are due. Unit a is still appearing and is passed over with its
    // old time and place, while b hits again and moves to the back.
    Frames(13);
    ASSERT_EQ(h->hits.size(), 3u);
    EXPECT_EQ(h->hits.back().attacker, b);
    // The zones hit go to the back with their new time: a is first now.
    ASSERT_EQ(h->m_hashContacts.size(), 2u);
    EXPECT_EQ(h->m_hashContacts.front().first.get(), ZoneOf(a)->transform());
    EXPECT_EQ(h->m_hashContacts.back().first.get(), ZoneOf(b)->transform());

    a->m_bAppear = false;
    h->skills = true;
    AddSlot(h, 0)->m_bPellomushroom = true;
    a->lethal = true;
    h->hits.clear();
    // A time far in the past makes both contacts due in the next frame, so their order alone
    // decides which comes first.
    for (auto& contact : h->m_hashContacts) contact.second = -10;  // both due
    Frames(1);  // a comes first: the mushroom kills it and the walk ends there
    ASSERT_EQ(h->hits.size(), 1u);
    EXPECT_EQ(h->hits[0].attacker, a);
    // The crash on the hero is recorded before the mushroom strikes back, so a appears in both
    // lists, while b waits for a later frame.
    EXPECT_EQ(a->hits.size(), 1u);
    EXPECT_TRUE(b->hits.empty());
}

// This test lets the physics find the contact. The rigid body and the trigger zone sit on the
// spine, below the hero, so the events of entering and leaving have to be passed up to csHero. Two
// frames are too short for a repeat, hence exactly one hit.
TEST_F(HeroMoveTest, ContactsArriveThroughTheFiguresRelay) {
    Hero* h = MakeBattleHero();
    eng::GameObject* spine = h->SPINE()->gameObject();
    spine->SetTag("HERO");
    spine->AddComponent<eng::Rigidbody2D>();
    auto* zone = spine->AddComponent<eng::CircleCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetRadius(0.5f);
    Unit* u = MakeEnemy({0.6f, 0, 0});
    Frames(2);
    ASSERT_EQ(h->hits.size(), 1u);
    EXPECT_EQ(h->hits[0].attacker, u);
    u->transform()->SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_TRUE(h->m_hashContacts.empty());
}

// A contact with a hero of the same side does no damage under auto-pilot, but it sets the
// direction to avoid. The copy stands at x 1, so that direction must have a negative x.
TEST_F(HeroMoveTest, AnAiHeroSteersAwayFromItsOwnSidesCopies) {
    battle->m_bAutopilot = true;
    Hero* h = MakeBattleHero();
    Hero* copy = MakeBattleHero(true, false);
    copy->transform()->SetPosition({1, 0, 0});
    // The copy's figure zone: "Axis/Spine", two levels below the copy.
    eng::Collider2D* zone = copy->SPINE()->gameObject()->AddComponent<eng::CircleCollider2D>();
    copy->SPINE()->gameObject()->SetTag("HERO");
    h->OnContactEnter(zone);
    EXPECT_TRUE(h->hits.empty());
    EXPECT_LT(h->m_vAvoiddir.x, 0);  // away from the copy on its right
}

// The pickup counts only for the battle's own hero and only while m_bGametiming is on. The second
// and third contacts each break one of these rules, so the list stays at one entry.
TEST_F(HeroMoveTest, PickupsGoToTheBattleManager) {
    Hero* h = MakeBattleHero();
    auto* box = eng::GameObject::Create("Buffbox");
    box->SetTag("BUFFICON");
    auto* pickup = box->AddComponent<csBuffIcon>();
    auto* zone = box->AddComponent<eng::CircleCollider2D>();
    h->OnContactEnter(zone);
    ASSERT_EQ(battle->eaten.size(), 1u);
    EXPECT_EQ(battle->eaten[0], pickup);
    battle->m_bGametiming = false;
    h->OnContactEnter(zone);
    battle->m_bGametiming = true;
    MakeBattleHero(true, false)->OnContactEnter(zone);
    EXPECT_EQ(battle->eaten.size(), 1u);
}

// ---- slow-down areas ----

TEST_F(HeroMoveTest, OnlyTheStrongestSlowDownAreaCounts) {
    struct Op {
        bool add;
        int area;  // 0: value 0.3, 1: value 0.5
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        float speeddown;
    };
    // Areas are kept as a set, not counted: after entering one twice, a single exit removes it.
    // Leaving the stronger area brings the weaker value back, so both have to be remembered while
    // the hero is inside.
    const Case cases[] = {
        {"two areas", {{true, 0}, {true, 1}}, 0.5f},
        {"the stronger first", {{true, 1}, {true, 0}}, 0.5f},
        {"leaving the stronger", {{true, 0}, {true, 1}, {false, 1}}, 0.3f},
        {"leaving the weaker", {{true, 0}, {true, 1}, {false, 0}}, 0.5f},
        {"leaving both", {{true, 0}, {true, 1}, {false, 1}, {false, 0}}, 0},
        {"entering twice", {{true, 1}, {true, 1}, {false, 1}}, 0},
        {"leaving one never entered", {{true, 0}, {false, 1}}, 0.3f},
    };
    for (const Case& c : cases) {
        Hero* h = MakeBattleHero();
        // The area's part is added to this value, never written over it: with both areas the total
        // is 0.1 + 0.5 = 0.6, and after leaving both it is 0.1 again.
        h->SPEEDDOWN(0.1f);  // an ailment's share stays
        csMissile* areas[2];
        for (int i = 0; i < 2; ++i) {
            areas[i] = eng::GameObject::Create("Area")->AddComponent<csMissile>();
            areas[i]->m_fSpeedvalue = i == 0 ? 0.3f : 0.5f;
            areas[i]->SetEnabled(false);
        }
        for (const Op& op : c.ops) {
            if (op.add)
                h->AddSpeedownarea(areas[op.area]);
            else
                h->DelSpeedownarea(areas[op.area]);
        }
        EXPECT_NEAR(h->SPEEDDOWN(), 0.1f + c.speeddown, 1e-6f) << c.name;
        eng::DestroyImmediate(h->gameObject());
    }
}

// ---- the red zone ----

TEST_F(HeroMoveTest, RedZoneTicksCostAShareOfTotalHpByDifficulty) {
    struct Case {
        int32_t mode, mission;
        float share;
    };
    // With 1000 total HP the rows cost 30, 20, 1, 10 and 0. In mode 0 the share also depends on
    // the mission, with a step between missions 4 and 5. Mode 3 still records its tick, with a
    // cost of 0.
    const Case cases[] = {{2, 1, 0.03f}, {1, 1, 0.02f}, {0, 4, 0.001f}, {0, 5, 0.01f}, {3, 1, 0}};
    for (const Case& c : cases) {
        battle->m_iMissionmode = c.mode;
        battle->m_iMissionindex = c.mission;
        Hero* h = MakeBattleHero();
        h->ISREDZONE(true);
        EXPECT_TRUE(h->ISREDZONE());
        // No frame has passed: the first tick comes from inside ISREDZONE(true).
        ASSERT_EQ(h->directHits.size(), 1u);
        EXPECT_FLOAT_EQ(h->directHits[0], 1000 * c.share) << c.mode << " " << c.mission;
        EXPECT_TRUE(h->noInvincible[0]);
        eng::DestroyImmediate(h->gameObject());
    }
}

// The drag turns the hero around the origin by 60 degrees a second, 0.9375 per step, and keeps the
// distance of 10: from (10, 0) to (5, -8.66) in one second. Leaving the zone ends both the ticks
// and the drag.
TEST_F(HeroMoveTest, TheRedZoneHurtsEveryTenthOfASecondAndDragsClockwise) {
    battle->m_iMissionmode = 1;
    Hero* h = MakeBattleHero();
    Quiet(h);
    h->transform()->SetPosition({10, 0, 0});
    h->ISREDZONE(true);
    Frames(64);
    // 0.1 s is 6.4 steps: a tick every 7 frames after the first, 9 more in the second.
    EXPECT_EQ(h->directHits.size(), 10u);
    EXPECT_NEAR(h->transform()->position().x, 5, 1e-3f);  // 60 degrees clockwise on the 10-unit circle
    EXPECT_NEAR(h->transform()->position().y, -8.66025f, 1e-3f);

    h->ISREDZONE(false);
    Frames(30);
    EXPECT_EQ(h->directHits.size(), 10u);
    EXPECT_NEAR(h->transform()->position().x, 5, 1e-3f);
}

TEST_F(HeroMoveTest, TheRedZoneSparesAutoPilotAndBodyAttacksButStillDrags) {
    struct Case {
        const char* name;
        std::function<void(Hero*)> setup;
    };
    const Case cases[] = {
        {"auto-pilot",
         [this](Hero* h) {
             battle->m_bAutopilot = true;
             h->m_fAitime = -1000;  // the AI waits: only the drag moves the hero
         }},
        {"body attack", [this](Hero* h) { AddSlot(h, 2)->m_bBodyattack = true; }},
    };
    // The body attack row sets only the slot's flag and leaves h->skills false, and that is enough
    // to stop the damage here, unlike for contacts. In 16 frames the drag covers 15 degrees, which
    // puts y near -2.59, clearly below -1.
    for (const Case& c : cases) {
        battle->m_bAutopilot = false;
        battle->m_iMissionmode = 2;
        Hero* h = MakeBattleHero();
        Quiet(h);
        h->transform()->SetPosition({10, 0, 0});
        c.setup(h);
        h->ISREDZONE(true);
        Frames(16);
        EXPECT_TRUE(h->directHits.empty()) << c.name;
        EXPECT_LT(h->transform()->position().y, -1) << c.name;
        eng::DestroyImmediate(h->gameObject());
    }
}

// The request itself is refused: ISREDZONE stays false and there is no first tick. Battle type 8
// refuses it even for the battle's own hero.
TEST_F(HeroMoveTest, NoRedZoneForCopiesOrTheDebrisBattle) {
    Hero* copy = MakeBattleHero(true, false);
    copy->ISREDZONE(true);
    EXPECT_FALSE(copy->ISREDZONE());
    EXPECT_TRUE(copy->directHits.empty());

    SetBattletype(8);
    Hero* h = MakeBattleHero();
    h->ISREDZONE(true);
    EXPECT_FALSE(h->ISREDZONE());
    EXPECT_TRUE(h->directHits.empty());
}

// Seven frames are just enough for one more tick, as 0.1 seconds is 6.4 steps. If the first task
// kept running beside the second, the count would be 4 instead of 3.
TEST_F(HeroMoveTest, EnteringTheRedZoneAgainRunsOneTask) {
    battle->m_iMissionmode = 1;
    Hero* h = MakeBattleHero();
    h->ISREDZONE(true);
    h->ISREDZONE(true);
    EXPECT_EQ(h->directHits.size(), 2u);  // each entry ticks at once
    Frames(7);
    EXPECT_EQ(h->directHits.size(), 3u);  // but only one task goes on ticking
}

}  // namespace
