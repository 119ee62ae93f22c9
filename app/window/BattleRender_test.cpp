// A stepped battle drawn by the window backend: its colliders show as outlines where the step put them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/HeroBattleTest.h"

namespace {

class BattleRenderTest : public herotest::HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Nor a GPU renderer behind the window's own surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        eng::SdlBackend::Options o;
        o.vsync = false;
        std::string error;
        ASSERT_TRUE(backend.Open(o, error)) << error;
    }
    void TearDown() override {
        backend.Close();
        HeroBattle::TearDown();
    }

    // Pixels of the box [x0, x1) x [y0, y1) (engine pixels, lower left origin) in the trigger
    // outline's faint yellow over the battle's black.
    int Yellow(int x0, int y0, int x1, int y1) {
        backend.Draw();
        int w = 0, h = 0;
        EXPECT_TRUE(backend.ReadPixels(px, w, h));
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned v = px[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) +
                                      static_cast<std::size_t>(x)];
                const int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
                n += r > 50 && g > 40 && b < 30 ? 1 : 0;
            }
        return n;
    }

    eng::SdlBackend backend;
    std::vector<unsigned> px;
};

// The camera shows 48 units over 720 pixels: 15 pixels a unit, the origin at the screen's middle.
// The hero's forward steering sensor is a box 6 x 16 units reaching 1 to 17 units ahead, so its
// far edge runs at y = 360 + 17 * 15 = 615, from x = 640 - 45 to 640 + 45.
TEST_F(BattleRenderTest, ABattleStepDrawsItsCollidersWhereTheyAre) {
    csHero* hero = OwnHero();
    step.Step(2);  // the hero starts and builds its sensors
    std::vector<eng::BoxCollider2D*> sensors;
    hero->gameObject()->GetComponentsInChildren<eng::BoxCollider2D>(sensors);
    ASSERT_EQ(sensors.size(), 8u);

    EXPECT_GT(Yellow(605, 612, 675, 619), 50);
    EXPECT_EQ(Yellow(755, 612, 825, 619), 0);

    // Ten units to the right, the next step draws them there.
    hero->transform()->SetPosition({10.f, 0.f, 0.f});
    step.Step(1);
    EXPECT_EQ(Yellow(605, 612, 675, 619), 0);
    EXPECT_GT(Yellow(755, 612, 825, 619), 50);
}

}  // namespace
