/*
 * Checks the camera's conversions in both directions, the choice of main camera, and the pixel
 * camera against a real canvas. The expected numbers rest on the 1280 x 720 screen, and the first
 * cases are worked out by hand from position and size. Points are compared with a small tolerance,
 * since rotation and division leave rounding errors.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "testkit/EngineUiTest.h"

namespace {

using eng::Camera;
using eng::GameObject;
using eng::Vector3;

class CameraTest : public eng::testing::UiTest {
protected:
    // The tag is set before the camera is added, and adding it on an active object enables it, so
    // main() can find the result at once.
    Camera* MakeCamera(Vector3 pos, float size) {
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform()->SetPosition(pos);
        auto* c = g->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, WorldScreenAndViewportConversions) {
    // 1280 x 720: 24 units high, 42.667 wide.
    Camera* cam = MakeCamera({10.f, 5.f, -10.f}, 12.f);
    struct Case {
        Vector3 world, viewport, screen;
    };
    // The third case is the lower-left corner: half the width is 12 * 1280 / 720 = 64 / 3, the
    // bottom is 5 - 12 = -7, and the depth is 5 - (-10) = 15.
    const Case cases[] = {
        {{10.f, 5.f, 0.f}, {0.5f, 0.5f, 10.f}, {640.f, 360.f, 10.f}},
        {{10.f, 17.f, 0.f}, {0.5f, 1.f, 10.f}, {640.f, 720.f, 10.f}},
        {{10.f - 64.f / 3.f, -7.f, 5.f}, {0.f, 0.f, 15.f}, {0.f, 0.f, 15.f}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    EXPECT_NEAR(cam->aspect(), 1280.f / 720.f, 1e-5f);
}

TEST_F(CameraTest, ViewportRectAndRotationAreHonoured) {
    Camera* cam = MakeCamera({0.f, 0.f, -10.f}, 5.f);
    cam->SetRect({0.5f, 0.f, 0.5f, 1.f});  // right half of the screen
    ExpectNear(cam->ViewportToScreenPoint({0.f, 0.f, 0.f}), {640.f, 0.f, 0.f});
    // The rect starts at pixel 640 and is 640 wide, so x 960 gives (960 - 640) / 640 = 0.5.
    ExpectNear(cam->ScreenToViewportPoint({960.f, 360.f, 0.f}), {0.5f, 0.5f, 0.f});
    cam->SetRect({0.f, 0.f, 1.f, 1.f});
    cam->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    // Turned a quarter counter-clockwise: its right axis is world +y, so a
    // point above it shows right of centre; and back.
    const Vector3 v = cam->WorldToViewportPoint({0.f, 5.f, 0.f});
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    // The view is about 17.78 units wide, so 5 units along the right axis give 0.5 + 0.28125 =
    // 0.78125.
    EXPECT_NEAR(v.x, 0.5f + 5.f / (2.f * 5.f * 1280.f / 720.f), 1e-4f);
    ExpectNear(cam->ViewportToWorldPoint(v), {0.f, 5.f, 0.f});
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* cam = MakeCamera({}, 5.f);
    EXPECT_EQ(Camera::main(), cam);
    // Deactivating the object takes the camera off the list, and activating it puts it back.
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), cam);
    eng::DestroyImmediate(cam->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    cam = MakeCamera({}, 5.f);
    cam->SetOrthographicSize(-1.f);
    EXPECT_EQ(cam->orthographicSize(), 5.f);
}

}  // namespace

namespace {

// The pixel camera sees what an overlay canvas stands in: a screen point is the same world point,
// after the screen's size changes too.
TEST_F(CameraTest, APixelCameraSeesTheScreenInPixels) {
    GameObject* g = GameObject::Create("Main Camera");
    auto* cam = g->AddComponent<Camera>();
    auto* fit = g->AddComponent<eng::PixelCamera>();
    GameObject* canvas = MakeCanvas();
    GameObject* node = GameObject::CreateUI("Node", canvas);
    node->transform()->SetLocalPosition({100.f, -50.f, 0.f});
    // The second size is taller than wide, so both the centre and the aspect change.
    for (const auto& size : {std::pair{1280, 720}, std::pair{800, 1000}}) {
        eng::Screen::SetResolution(size.first, size.second);
        // No frame is stepped, so the camera and the canvas are refitted by hand, after the size
        // they read has changed.
        fit->Fit();
        canvas->GetComponent<eng::Canvas>()->Refit();
        // The same offset from the centre as the node has: at 1280 x 720 this is pixel (740, 310),
        // which must also be world (740, 310).
        const Vector3 w =
            cam->ScreenToWorldPoint({size.first * 0.5f + 100.f, size.second * 0.5f - 50.f, 0.f});
        ExpectNear({w.x, w.y, 0.f}, {node->transform()->position().x, node->transform()->position().y, 0.f});
    }
}

}  // namespace
