// The preview figures: the operator figure's idling and flinch, the ship
// preview's walk and touches, and the camera letterbox.
#include "game/battle/csSDPreview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/CameraResolution.h"
#include "game/battle/csSDHero.h"
#include "game/data/csJsondatas.h"
#include "testkit/EngineTest.h"

namespace {

constexpr float kOneshot = 1.f;  // length of every random one-shot
// Shorter than a one-shot, so tests can tell the end of the flinch by time.
constexpr float kHurt = 0.5f;

// Builds a small world for each test: skeletons, one ship template, ship rows, a camera and a
// preview with no figure yet. The raw pointers are filled by SetUp.
class PreviewTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed keeps the sequence of random one-shots the same from run to run.
        eng::Random::InitState(11);
        eng::Screen::SetResolution(1280, 720);
        // The indices the tests show: 7 in most, 3 as a replacement, 0 for a restart before any
        // start.
        for (int index : {0, 3, 7}) {
            auto data = std::make_shared<eng::SkeletonAnimationData>("SD");
            data->animations = {{"idle", 2.f, {}},           {"gamestart", kOneshot, {}},
                                {"attack", kOneshot, {}},    {"destroy", kOneshot, {}},
                                {"wavestart", kOneshot, {}}, {"hurt", kHurt, {}}};
            eng::Resources::Register(csSDHero::SkeletonPath(index), data);
        }
        // Ship row 1's template: the player sits on the first child of the first
        // child, with a stand-in child of its own; the touch zone is tagged "HERO".
        eng::Resources::RegisterTemplate("Prefabs/Char/Ship01", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Ship01", parent);
            auto* body = eng::GameObject::Create("Body", root);
            auto* figure = eng::GameObject::Create("Figure", body);
            figure->AddComponent<eng::SkeletonAnimation>();
            eng::GameObject::Create("Standin", figure);
            auto* zone = eng::GameObject::Create("Zone", root);
            zone->SetTag("HERO");
            zone->AddComponent<eng::CircleCollider2D>()->SetRadius(1.f);
            return root;
        });
        auto* store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        // Row 2 names a template that isn't registered here, so a figure can only come from row 1.
        for (int row : {1, 2}) {
            auto ship = std::make_shared<jsSpaceship>();
            ship->UNIQINDEX = row;
            ship->PREFAB = row == 1 ? "Ship01" : "Ship02";
            store->m_hashSpaceships[row] = ship;
        }
        auto* camobj = eng::GameObject::Create("Subcamera");
        // Centred on the figure's starting x, so touches near it map to points in view.
        camobj->transform()->SetPosition({-2500.f, 0.f, -10.f});
        camera = camobj->AddComponent<eng::Camera>();
        preview = eng::GameObject::Create("Preview")->AddComponent<csSDPreview>();
        preview->m_Subcamera = camera;
    }
    // Null before a start, after a pause and when no template was found; Playing and LocalX need a
    // figure.
    csSDHero* Figure() const { return preview->m_Figure.get(); }
    std::string Playing() const {
        const eng::TrackEntry* e = Figure()->m_lpSkeleton->GetCurrent(0);
        return e ? e->animationName() : std::string();
    }
    float LocalX() const { return Figure()->transform()->localPosition().x; }
    // A touch at the world point seen by the preview camera.
    void TouchWorld(float x, float y) const {
        // The reverse of the ScreenToWorldPoint call in the preview's FixedUpdate. The touch stays
        // down until it is cleared.
        const eng::Vector3 s = camera->WorldToScreenPoint({x, y, 0.f});
        eng::Input::ClearTouches();
        eng::Input::BeginTouch(0, {s.x, s.y});
    }

    eng::Camera* camera = nullptr;
    csSDPreview* preview = nullptr;
};

// ---- the operator figure ----

TEST_F(PreviewTest, TheSkeletonNameHasThreeDigits) {
    // Padding widens short numbers only: 7 becomes 007, while 123 stays as it is.
    EXPECT_EQ(csSDHero::SkeletonPath(7), "Spine/Plane/Operator_SD_007_SkeletonData");
    EXPECT_EQ(csSDHero::SkeletonPath(123), "Spine/Plane/Operator_SD_123_SkeletonData");
    EXPECT_EQ(csSDHero::SkeletonPath(0), "Spine/Plane/Operator_SD_000_SkeletonData");
}

TEST_F(PreviewTest, TheFigureIdlesAndEveryThreeSecondsPlaysAOneShot) {
    preview->StartPreview(7);
    csSDHero* hero = Figure();
    ASSERT_NE(hero, nullptr);
    eng::SkeletonAnimation* player = hero->m_lpSkeleton.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->skeletonDataPath(), csSDHero::SkeletonPath(7));
    EXPECT_EQ(player->skinName(), "default");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(player->GetCurrent(0)->loop());
    // One step lets the destroy requested in InitHero take effect before the children are counted.
    stepper.Step(1);
    EXPECT_EQ(player->gameObject()->childCount(), 0) << "the stand-in child goes";

    const std::array<std::string, 4> oneshots = {"gamestart", "attack", "destroy", "wavestart"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The wait has to outlast the 3 second idle interval; the step limit stops the test if no
        // one-shot comes.
        ASSERT_TRUE(stepper.RunUntil([&] { return Playing() != "idle"; }, 400));
        EXPECT_NE(std::find(oneshots.begin(), oneshots.end(), Playing()), oneshots.end()) << Playing();
        EXPECT_TRUE(hero->ISMOV()) << "a one-shot keeps the figure walking";
        // Slightly longer than the one-shot, yet well under 3 seconds, so the next one can't have
        // begun.
        stepper.RunFor(kOneshot + 0.05f);
        EXPECT_EQ(Playing(), "idle");
    }
}

TEST_F(PreviewTest, ATouchMakesTheFigureFlinchThenLand) {
    preview->StartPreview(7);
    csSDHero* hero = Figure();
    // Waits for a one-shot so that the touch interrupts an animation other than idle.
    ASSERT_TRUE(stepper.RunUntil([&] { return Playing() != "idle"; }, 400));
    const float z = hero->transform()->position().z;
    hero->TouchCharacter(-2501.f, 2.f);  // during a one-shot: replaced at once
    EXPECT_EQ(Playing(), "hurt");
    EXPECT_FALSE(hero->ISMOV());
    EXPECT_FLOAT_EQ(hero->transform()->position().x, -2501.f);
    // The touch at y 2 lifts the figure by 0.5, hence 2.5.
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 2.5f);
    EXPECT_FLOAT_EQ(hero->transform()->position().z, z);
    stepper.RunFor(kHurt - 0.1f);
    EXPECT_EQ(Playing(), "hurt");
    EXPECT_FLOAT_EQ(hero->transform()->position().x, -2501.f) << "no walking while it flinches";
    // Together with the 0.4 seconds before, 0.6 have passed, beyond the 0.5 of the flinch.
    stepper.RunFor(0.2f);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(hero->ISMOV());
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 0.f);
}

TEST_F(PreviewTest, AFigureWithoutAPlayerStillTakesTouches) {
    auto* obj = eng::GameObject::Create("Bare");
    auto* hero = obj->AddComponent<csSDHero>();
    hero->InitHero(7);
    // With no children there is no player and no track entry, so the flinch handler runs within
    // this call: y goes to 1.5 and straight back to 0, and the figure may move again.
    hero->TouchCharacter(1.f, 1.f);
    EXPECT_TRUE(hero->ISMOV());
    EXPECT_FLOAT_EQ(obj->transform()->position().y, 0.f);
}

// ---- the ship preview ----

TEST_F(PreviewTest, WalkingSlowsTowardsTheTurns) {
    // At -3100 and -1900 the distance is 600, so 6.5 - 6 = 0.5 exactly. At -4000 the formula gives
    // -8.5 and the floor takes over.
    struct Case {
        float x, speed;
    } cases[] = {{-2500.f, 6.5f}, {-2800.f, 3.5f}, {-2200.f, 3.5f},
                 {-3100.f, 0.5f}, {-1900.f, 0.5f}, {-4000.f, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(csSDPreview::WalkSpeed(c.x), c.speed) << c.x;
}

TEST_F(PreviewTest, TheFigureIsShipOneWalkingFromTheCentre) {
    EXPECT_FALSE(preview->PausePreview()) << "nothing shown yet";
    preview->StartPreview(7);
    csSDHero* first = Figure();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->parent(), preview->gameObject());
    EXPECT_EQ(first->gameObject()->name(), "Ship01(Clone)");
    EXPECT_FLOAT_EQ(LocalX(), -2500.f);
    stepper.RunFor(1.f);
    // The speed drops by only 0.01 per unit walked, from 6.5 to about 6.44 over this second, so
    // the tolerance covers the slowdown and step rounding.
    EXPECT_NEAR(LocalX(), -2506.5f, 0.2f) << "left at about 6.5 a second";

    // A Ref reads as empty once its object is destroyed, which a raw pointer couldn't show.
    eng::Ref<csSDHero> old = first;
    preview->StartPreview(3);
    stepper.Step(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(preview->m_iPreviewindex, 3);
    int figures = 0;
    // Counts figures among the preview's children, to prove that the replaced one is gone and not
    // just unreferenced.
    for (int i = 0; i < preview->gameObject()->childCount(); ++i)
        figures += preview->gameObject()->GetChild(i)->GetComponent<csSDHero>() != nullptr;
    EXPECT_EQ(figures, 1);
}

TEST_F(PreviewTest, TheFigureTurnsAtTheEnds) {
    preview->StartPreview(7);
    eng::Transform* t = Figure()->transform();
    // One unit short of the left turn. The speed here is about 0.51, so the limit is crossed after
    // roughly 2 seconds.
    t->SetLocalPosition({-3099.f, 0.f, 0.f});
    ASSERT_TRUE(stepper.RunUntil([&] { return t->localScale().x < 0.f; }, 200));
    const float turned = LocalX();
    // The turn comes on the frame that passes the limit, so the figure is slightly beyond it.
    EXPECT_LT(turned, -3100.f);
    stepper.RunFor(0.5f);
    EXPECT_GT(LocalX(), turned) << "now walking right";

    // The figure is still walking right, so placing it one unit before the other limit leads to
    // the second turn.
    t->SetLocalPosition({-1901.f, 0.f, 0.f});
    ASSERT_TRUE(stepper.RunUntil([&] { return t->localScale().x > 0.f; }, 200));
    const float back = LocalX();
    EXPECT_GT(back, -1900.f);
    stepper.RunFor(0.5f);
    EXPECT_LT(LocalX(), back) << "now walking left";
}

TEST_F(PreviewTest, TouchesOnTheFigureReachIt) {
    preview->StartPreview(7);
    stepper.Step(2);
    const float x = Figure()->transform()->position().x;
    // The touch zone has radius 1, so 5 units to the side misses it.
    TouchWorld(x + 5.f, 0.f);  // beside it
    stepper.Step(2);
    EXPECT_TRUE(Figure()->ISMOV());

    // Within the zone, half a unit above its centre; the flinch adds 0.5, which puts the figure at
    // y 1.
    TouchWorld(x, 0.5f);
    stepper.Step(1);
    EXPECT_FALSE(Figure()->ISMOV());
    EXPECT_EQ(Playing(), "hurt");
    EXPECT_NEAR(Figure()->transform()->position().y, 1.f, 0.05f);
    // The finger is still down and only 0.5 from the lifted zone's centre, so it would still hit.
    // A second flinch would raise the figure to a new height, so an unchanged y shows that none
    // began.
    const float held = Figure()->transform()->position().y;
    stepper.RunFor(kHurt - 0.1f);  // the held touch is ignored while it flinches
    EXPECT_FLOAT_EQ(Figure()->transform()->position().y, held);
    eng::Input::ClearTouches();
}

TEST_F(PreviewTest, APausedPreviewShowsNothingAndRestartsWithItsIndex) {
    preview->RestartPreview();  // before any start: index 0
    ASSERT_NE(Figure(), nullptr);
    EXPECT_EQ(Figure()->m_lpSkeleton->skeletonDataPath(), csSDHero::SkeletonPath(0));

    preview->StartPreview(7);
    // Held through a Ref, as the figure's object is expected to be gone one step after the pause.
    eng::Ref<eng::GameObject> shown = Figure()->gameObject();
    EXPECT_TRUE(preview->PausePreview());
    stepper.Step(1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Figure(), nullptr);
    EXPECT_FALSE(preview->PausePreview());

    preview->RestartPreview();
    ASSERT_NE(Figure(), nullptr);
    EXPECT_EQ(Figure()->m_lpSkeleton->skeletonDataPath(), csSDHero::SkeletonPath(7));
    // A restart puts the figure back at the centre facing left, so any x below -2500 proves that
    // the walk runs again.
    stepper.RunFor(0.5f);
    EXPECT_LT(LocalX(), -2500.f) << "walking again";
}

TEST_F(PreviewTest, NoShipRowMeansNoFigure) {
    // Row 2 remains in the table, which shows that the preview doesn't fall back to another ship.
    csJsondatas::INSTANCE->m_hashSpaceships.erase(1);
    preview->StartPreview(7);
    EXPECT_EQ(Figure(), nullptr);
    EXPECT_FALSE(preview->PausePreview());
}

// ---- camera letterbox ----

TEST_F(PreviewTest, TheLetterboxFitsNineBySixteen) {
    // For 1080 by 2340, a 9:16 picture is 1920 high: 1920 / 2340 = 0.820513, and half of the
    // remainder, 0.0897436, goes below it. The tablet is too wide instead: 2048 * 9 / 16 = 1152,
    // and 1152 / 1536 = 0.75 of the width, with 0.125 on each side. The narrowed case keeps its
    // own x and width and changes only vertically.
    struct Case {
        const char* name;
        int width, height;
        eng::Rect start, fitted;
    } cases[] = {
        {"tall phone", 1080, 2340, {0.f, 0.f, 1.f, 1.f}, {0.f, 0.0897436f, 1.f, 0.820513f}},
        {"exactly 9:16", 1440, 2560, {0.f, 0.f, 1.f, 1.f}, {0.f, 0.f, 1.f, 1.f}},
        {"tablet", 1536, 2048, {0.f, 0.f, 1.f, 1.f}, {0.125f, 0.f, 0.75f, 1.f}},
        {"tall, narrowed viewport", 1080, 2340, {0.1f, 0.f, 0.8f, 1.f}, {0.1f, 0.0897436f, 0.8f, 0.820513f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Screen::SetResolution(c.width, c.height);
        auto* obj = eng::GameObject::Create("Camera");
        auto* cam = obj->AddComponent<eng::Camera>();
        cam->SetRect(c.start);
        // Added after the start rect is set, because the fit works from the rect it finds; the
        // result is read before any step runs.
        obj->AddComponent<CameraResolution>();
        const eng::Rect r = cam->rect();
        EXPECT_NEAR(r.x, c.fitted.x, 1e-5f);
        EXPECT_NEAR(r.y, c.fitted.y, 1e-5f);
        EXPECT_NEAR(r.width, c.fitted.width, 1e-5f);
        EXPECT_NEAR(r.height, c.fitted.height, 1e-5f);
        // On this wide screen a new 9:16 fit would use the full height, so the tall cases would
        // move from 0.82 to 1 if the change were followed.
        eng::Screen::SetResolution(2048, 1536);  // later changes are not followed
        stepper.Step(1);
        EXPECT_NEAR(cam->rect().height, c.fitted.height, 1e-5f);
    }
}

}  // namespace
