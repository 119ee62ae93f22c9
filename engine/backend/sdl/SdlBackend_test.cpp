#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "testkit/EngineTest.h"

// Counts the allocations made while `g_counting` is on: a steady frame makes none. Left to the
// sanitizer's own allocator in instrumented builds.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#endif
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace eng {
namespace {

constexpr int kW = 1280, kH = 720;

struct Rgb {
    int r, g, b;
};

// The drawn frame, looked up in engine screen pixels ((0, 0) lower left).
struct Frame {
    std::vector<unsigned> px;
    int w = 0, h = 0;
    Rgb At(int x, int y) const {
        const unsigned v = px[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(x)];
        return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                static_cast<int>(v & 255)};
    }
    bool Dark(int x, int y) const {
        const Rgb c = At(x, y);
        return c.r + c.g + c.b < 30;
    }
    // Pixels of the box [x0, x1) x [y0, y1) that are not dark.
    int Inked(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Dark(x, y) ? 0 : 1;
        return n;
    }
};

class SdlBackendTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SoftwareOnly();
        std::string error, warning;
        SdlBackend::Options o;
        o.width = kW;
        o.height = kH;
        o.vsync = false;
        ASSERT_TRUE(backend.Open(o, error, &warning)) << error;
        ASSERT_TRUE(warning.empty()) << warning;
        Application::SetFocus(true);
    }
    void TearDown() override {
        backend.Close();
        EngineTest::TearDown();
    }
    // No display in CI: SDL's offscreen driver and its software renderer. Set again before a test
    // opens the backend once more: closing it quits SDL, which forgets its hints.
    static void SoftwareOnly() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Nor a GPU renderer behind the window's own surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Frame Render() {
        backend.Draw();
        Frame f;
        EXPECT_TRUE(backend.ReadPixels(f.px, f.w, f.h));
        EXPECT_EQ(f.w, kW);
        EXPECT_EQ(f.h, kH);
        return f;
    }

    // A canvas whose transforms place what is on it (the look leaves it be).
    static GameObject* MakeCanvas() {
        GameObject* g = GameObject::CreateUI("Canvas");
        g->AddComponent<Canvas>();
        Look::Say(*g, LookRole::Skip);
        return g;
    }
    // A child rect centred at `pos` from the canvas centre.
    static GameObject* MakeRect(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* g = GameObject::CreateUI(name, parent);
        g->rectTransform()->SetSizeDelta(size);
        g->rectTransform()->SetAnchoredPosition(pos);
        return g;
    }
    static Image* MakeImage(const char* name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
        Image* img = MakeRect(name, parent, pos, size)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }

    void Send(const SDL_Event& e) { backend.input().Handle(e); }
    void Mouse(Uint32 type, int x, int sdlY) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = sdlY;
        e.button.which = 0;
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        Send(e);
    }
    void Key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        Send(e);
    }

    SdlBackend backend;
};

// A label, a half-filled image and a button on one canvas: the layout the transforms give.
class SdlSceneTest : public SdlBackendTest {
protected:
    void SetUp() override {
        SdlBackendTest::SetUp();
        if (HasFatalFailure()) return;
        canvas = MakeCanvas();
        GameObject* labelObj = MakeRect("Label", canvas, {-300.f, 200.f}, {400.f, 80.f});
        label = labelObj->AddComponent<Text>();
        label->SetText("Hello 안녕 <color=#ff0000>RED</color>");
        label->SetFontSize(40);
        label->SetAlignment(TextAnchor::MiddleCenter);
        gauge = MakeImage("Gauge", canvas, {300.f, 200.f}, {200.f, 100.f}, {0.f, 1.f, 0.f, 1.f});
        gauge->SetType(Image::Type::Filled);
        gauge->SetFillMethod(Image::FillMethod::Horizontal);
        gauge->SetFillAmount(0.5f);
        buttonImage = MakeImage("Button", canvas, {0.f, -200.f}, {300.f, 100.f}, {0.f, 0.f, 1.f, 1.f});
        button = buttonImage->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(buttonImage);
        button->onClick.AddListener([this] { ++clicks; });
        stepper.Step(1);  // the canvas fits the screen
    }

    GameObject* canvas = nullptr;
    Text* label = nullptr;
    Image* gauge = nullptr;
    Image* buttonImage = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The label's box (engine pixels): centre (340, 560), 400 x 80.
TEST_F(SdlSceneTest, LabelIsInkedInsideItsRectWithItsColourTag) {
    const Frame f = Render();
    const int inked = f.Inked(140, 520, 540, 600);
    EXPECT_GT(inked, 400) << "the label drew next to nothing";
    EXPECT_LT(inked, 400 * 80 / 2) << "the label filled its box";
    // Some of it is the tag's red; and the rest of the screen above it is empty.
    int red = 0;
    for (int y = 520; y < 600; ++y)
        for (int x = 140; x < 540; ++x) {
            const Rgb c = f.At(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(f.Inked(140, 640, 540, 720), 0);

    // Centred: as much ink left of the middle as right of it, roughly.
    const int leftInk = f.Inked(140, 520, 340, 600), rightInk = f.Inked(340, 520, 540, 600);
    EXPECT_GT(leftInk, inked / 5);
    EXPECT_GT(rightInk, inked / 5);
}

// A tab after a count is drawn as the space it stands for, never as the font's missing-glyph box.
TEST_F(SdlSceneTest, ATabIsDrawnAsSpaceNotAsABox) {
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetText("3");
    const int alone = Render().Inked(140, 520, 540, 600);
    ASSERT_GT(alone, 20);
    for (const char* text : {"3\t", "3 "}) {
        SCOPED_TRACE(text);
        label->SetText(text);
        EXPECT_LE(Render().Inked(140, 520, 540, 600), alone + alone / 10);
    }
}

TEST_F(SdlSceneTest, TextWithoutRichTextShowsItsTagsAndNoRed) {
    label->SetSupportRichText(false);
    const Frame f = Render();
    int red = 0;
    for (int y = 500; y < 620; ++y)
        for (int x = 0; x < 640; ++x) {
            const Rgb c = f.At(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_EQ(red, 0);
}

// The label's box made 200 x 200 (x 240..440, y 460..660), a sentence too long for one line of it.
TEST_F(SdlSceneTest, WrappingLabelsBreakAtSpacesWithinTheirWidth) {
    label->gameObject()->rectTransform()->SetSizeDelta({200.f, 200.f});
    label->SetText("one two three four <color=red>five six</color> seven");
    label->SetFontSize(30);
    // Rows of ink: the first and last inked row, and ink right of the box.
    auto extent = [](const Frame& f, int& low, int& high) {
        low = high = -1;
        for (int y = 300; y < 720; ++y)
            if (f.Inked(0, y, 640, y + 1) > 0) {
                if (low < 0) low = y;
                high = y;
            }
    };
    struct Row {
        HorizontalWrapMode mode;
        bool manyLines;
    };
    for (const Row& r : {Row{HorizontalWrapMode::Wrap, true}, Row{HorizontalWrapMode::Overflow, false}}) {
        SCOPED_TRACE(r.manyLines);
        label->SetHorizontalOverflow(r.mode);
        const Frame f = Render();
        int low = 0, high = 0;
        extent(f, low, high);
        ASSERT_GE(low, 0);
        if (r.manyLines) {
            EXPECT_GT(high - low, 3 * 30);  // four lines or so
            EXPECT_EQ(f.Inked(441, 300, 640, 720), 0);
            EXPECT_EQ(f.Inked(0, 300, 239, 720), 0);
            EXPECT_GE(low, 460);
            EXPECT_LT(high, 660);
        } else {
            EXPECT_LT(high - low, 45);  // one line, reaching out of the box
            EXPECT_GT(f.Inked(441, 300, 640, 720), 0);
        }
    }
}

// The gauge spans x 840..1040, y 510..610; half filled from the left.
TEST_F(SdlSceneTest, FilledImageCoversItsFillAmount) {
    struct Fill {
        Image::FillMethod method;
        int origin;
        float amount;
        int x, y;
        bool green;
    };
    const Fill cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, 845, 560, true},
        {Image::FillMethod::Horizontal, 0, 0.5f, 935, 560, true},
        {Image::FillMethod::Horizontal, 0, 0.5f, 945, 560, false},
        {Image::FillMethod::Horizontal, 1, 0.5f, 935, 560, false},
        {Image::FillMethod::Horizontal, 1, 0.5f, 1035, 560, true},
        {Image::FillMethod::Vertical, 0, 0.25f, 940, 515, true},
        {Image::FillMethod::Vertical, 0, 0.25f, 940, 545, false},
        {Image::FillMethod::Horizontal, 0, 0.f, 845, 560, false},
        // A clockwise pie from the top: a quarter is the upper right.
        {Image::FillMethod::Radial360, 2, 0.25f, 1000, 590, true},
        {Image::FillMethod::Radial360, 2, 0.25f, 880, 590, false},
        {Image::FillMethod::Radial360, 2, 0.25f, 1000, 530, false},
    };
    for (const Fill& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << " amount " << c.amount << " at " << c.x << "," << c.y);
        gauge->SetFillMethod(c.method);
        gauge->SetFillOrigin(c.origin);
        gauge->SetFillAmount(c.amount);
        const Frame f = Render();
        const Rgb px = f.At(c.x, c.y);
        if (c.green) {
            EXPECT_EQ(px.g, 255);
            EXPECT_EQ(px.r, 0);
        } else {
            EXPECT_TRUE(f.Dark(c.x, c.y));
        }
    }
}

// The button spans x 490..790, y 110..210.
TEST_F(SdlSceneTest, ButtonRectIsWhereItsTransformSays) {
    const Frame f = Render();
    for (const auto& [x, y] : {std::pair{493, 113}, {787, 113}, {493, 207}, {787, 207}, {640, 160}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        const Rgb c = f.At(x, y);
        EXPECT_EQ(c.b, 255);
        EXPECT_EQ(c.r + c.g, 0);
    }
    for (const auto& [x, y] : {std::pair{486, 160}, {794, 160}, {640, 106}, {640, 214}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_TRUE(f.Dark(x, y));
    }

    // Moved by its transform, it is drawn where it went.
    button->gameObject()->rectTransform()->SetAnchoredPosition({-400.f, -200.f});
    const Frame moved = Render();
    EXPECT_TRUE(moved.Dark(640, 160));
    EXPECT_EQ(moved.At(240, 160).b, 255);
}

// A click at the centre: window pixel (640, 560) is engine pixel (640, 160).
TEST_F(SdlSceneTest, ClickAtTheButtonCentreFiresItsListenerThroughTheRayCast) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 560);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 640.f);
    EXPECT_EQ(Input::mousePosition().y, 160.f);
    // Held down, the button shows pressed: darker than it is.
    const int pressedBlue = Render().At(640, 160).b;
    EXPECT_LT(pressedBlue, 255);
    EXPECT_GT(pressedBlue, 0);
    Mouse(SDL_MOUSEBUTTONUP, 640, 560);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Render().At(640, 160).b, 255);

    // A click beside it fires nothing; nor does one on a button that is not interactable, which
    // is drawn dimmer.
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 560);
    Mouse(SDL_MOUSEBUTTONUP, 300, 560);
    button->SetInteractable(false);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 560);
    Mouse(SDL_MOUSEBUTTONUP, 640, 560);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Render().At(640, 160).b, pressedBlue);
}

TEST_F(SdlSceneTest, FingerTapAtTheButtonCentreFiresItsListener) {
    // Fingers come as fractions of the screen, top down.
    Finger(SDL_FINGERDOWN, 77, 0.5f, 560.f / kH);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 160.f, 0.01f);
    Finger(SDL_FINGERUP, 77, 0.5f, 560.f / kH);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    backend.input().BeginFrame();  // kept until a frame with a physics step showed its end
    ASSERT_EQ(Input::touchCount(), 1);
    Loop::Tick(0.025f);
    backend.input().BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A second finger while one is held gets its own id; lifting it clicks nothing it did not press.
    Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 2, 0.5f, 560.f / kH);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    Finger(SDL_FINGERUP, 1, 0.5f, 560.f / kH);
    EXPECT_EQ(clicks, 1);
    Finger(SDL_FINGERUP, 2, 0.5f, 560.f / kH);
    EXPECT_EQ(clicks, 2);
}

// A unit's status bar on a layer its transforms place (bars follow their units' screen points):
// the gauge is drawn at that point, filled by its value.
TEST_F(SdlSceneTest, ABarOnALayerItsTransformsPlaceIsDrawnAtItsPoint) {
    GameObject* obj = GameObject::CreateUI("HPBar", canvas);
    auto* bar = obj->AddComponent<Slider>();
    bar->SetMaxValue(1.f);
    bar->SetValue(1.f);
    obj->transform()->SetPosition({200.f, 150.f, 0.f});
    const auto green = [](const Frame& f, int x0, int x1) {
        int n = 0;
        for (int y = 144; y < 152; ++y)
            for (int x = x0; x < x1; ++x) n += f.At(x, y).g > 150 && f.At(x, y).r < 150 ? 1 : 0;
        return n;
    };
    const Frame full = Render();
    EXPECT_GT(green(full, 180, 200), 40);
    EXPECT_GT(green(full, 200, 220), 40);
    EXPECT_EQ(green(full, 300, 340), 0);
    bar->SetValue(0.5f);
    const Frame half = Render();
    EXPECT_GT(green(half, 180, 200), 40);
    EXPECT_EQ(green(half, 201, 220), 0);
}

// The mouse is a finger as well: a press, drag and release are a touch's begin, move and end.
TEST_F(SdlSceneTest, TheMouseIsAFingerToWhatReadsTouches) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 600);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.f, 120.f));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 160;
    motion.motion.y = 580;
    Send(motion);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(160.f, 140.f));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(60.f, 20.f));
    Mouse(SDL_MOUSEBUTTONUP, 170, 580);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(170.f, 140.f));
    Loop::Tick(0.025f);
    backend.input().BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A move with no button held is no touch; a right click neither.
    Send(motion);
    EXPECT_EQ(Input::touchCount(), 0);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    Send(right);
    EXPECT_EQ(Input::touchCount(), 0);
    // A press on a button still clicks it once, touch or not.
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 560);
    Mouse(SDL_MOUSEBUTTONUP, 640, 560);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlSceneTest, CanvasGroupAlphaAndSiblingOrder) {
    // Two overlapping images: the later sibling covers the earlier one.
    MakeImage("Under", canvas, {-300.f, -200.f}, {100.f, 100.f}, {1.f, 0.f, 0.f, 1.f});
    MakeImage("Over", canvas, {-280.f, -200.f}, {100.f, 100.f}, {0.f, 1.f, 0.f, 1.f});
    GameObject* panel = MakeRect("Panel", canvas, {0.f, 0.f}, {100.f, 100.f});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Faded", panel, {0.f, 0.f}, {100.f, 100.f}, {1.f, 1.f, 1.f, 1.f});
    const Frame f = Render();
    EXPECT_EQ(f.At(300, 160).r, 255);  // only the red one reaches there
    EXPECT_EQ(f.At(380, 160).g, 255);
    EXPECT_EQ(f.At(380, 160).r, 0);
    EXPECT_NEAR(f.At(640, 360).r, 128, 2);

    // The canvas with the higher sorting order draws on top whatever the tree order.
    GameObject* front = MakeCanvas();
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    MakeImage("Behind", front, {0.f, -200.f}, {50.f, 50.f}, {1.f, 0.f, 0.f, 1.f});
    stepper.Step(1);
    EXPECT_EQ(Render().At(640, 160).r, 0);
    front->GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(Render().At(640, 160).r, 255);
}

TEST_F(SdlSceneTest, NestedCanvasSortingOnItsOwnDrawsInItsOwnPlace) {
    // A half-clear popup canvas inside the first one, sorted above a second root canvas that covers
    // its middle. Half clear, a popup drawn twice would show redder.
    GameObject* popup = MakeRect("Popup", canvas, {0.f, 0.f}, {100.f, 100.f});
    Canvas* own = popup->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(5);
    MakeImage("PopupFace", popup, {0.f, 0.f}, {100.f, 100.f}, {1.f, 0.f, 0.f, 0.5f});
    GameObject* cover = MakeCanvas();
    cover->GetComponent<Canvas>()->SetSortingOrder(2);
    MakeImage("Cover", cover, {0.f, 0.f}, {60.f, 60.f}, {0.f, 1.f, 0.f, 1.f});
    stepper.Step(1);
    struct Row {
        bool override;
        int order;
        int middleRed, middleGreen;  // over the cover
    };
    for (const Row& r : {Row{true, 5, 128, 128}, Row{true, 1, 0, 255}, Row{false, 9, 0, 255}}) {
        SCOPED_TRACE(::testing::Message() << "override " << r.override << " order " << r.order);
        own->SetOverrideSorting(r.override);
        own->SetSortingOrder(r.order);
        const Frame f = Render();
        EXPECT_NEAR(f.At(640, 360).r, r.middleRed, 2);
        EXPECT_NEAR(f.At(640, 360).g, r.middleGreen, 2);
        EXPECT_NEAR(f.At(605, 360).r, 128, 2);  // beside the cover: drawn once
    }
}

TEST_F(SdlSceneTest, ToggleShowsItsCheckmarkOnlyWhenOn) {
    Image* box = MakeImage("Toggle", canvas, {0.f, 0.f}, {80.f, 80.f}, {0.2f, 0.2f, 0.2f, 1.f});
    Image* mark = MakeImage("Checkmark", box->gameObject(), {0.f, 0.f}, {40.f, 40.f}, {1.f, 1.f, 1.f, 1.f});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(mark);
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        toggle->SetIsOn(on);
        const Rgb c = Render().At(640, 360);
        EXPECT_EQ(c.r, on ? 255 : 51);
    }
    // A click flips it.
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(Render().At(640, 360).r, 51);
}

TEST_F(SdlSceneTest, SteadyFramesAllocateNothing) {
    if (!kCountsAllocations) GTEST_SKIP() << "allocations are not counted in this build";
    Resources::Register("Sprites/Icon", std::make_shared<Sprite>("Icon", Vector2{64.f, 64.f}));
    gauge->SetSprite(Resources::Load<Sprite>("Sprites/Icon"));
    // Runs too long for a string's inline buffer: a look-up that copied them would allocate.
    label->SetText(
        "<size=20>a label longer than sixteen bytes</size>\n<color=red>and a second line of it</color>");
    backend.scene().SetOverlay(true);
    for (int i = 0; i < 3; ++i) backend.Draw();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 3; ++i) backend.Draw();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    // One texture per text, size and colour: drawing again made none.
    const std::size_t cached = backend.scene().texts().size();
    backend.Draw();
    EXPECT_EQ(backend.scene().texts().size(), cached);
}

TEST_F(SdlSceneTest, UnusedTextsLeaveTheCache) {
    backend.Draw();
    const std::size_t withLabel = backend.scene().texts().size();
    label->SetText("");
    for (std::uint64_t i = 0; i < SdlTextCache::kKeepFrames + 240; ++i) backend.Draw();
    EXPECT_LT(backend.scene().texts().size(), withLabel);
}

// A label that grows as a popup opens passes through many sizes: each opened a face of the font,
// megabytes each, and none was closed, so a long session kept growing.
TEST_F(SdlSceneTest, FontsOfSizesNoLongerDrawnAreClosed) {
    if (!backend.scene().texts().hasFont()) GTEST_SKIP() << "no CJK font on this machine";
    for (int i = 0; i < 3; ++i) backend.Draw();
    const std::size_t steady = backend.scene().texts().fontCount();
    for (int round = 0; round < 3; ++round) {
        for (int size = 12; size < 60; ++size) {
            label->SetFontSize(size);
            stepper.Step(1);
            backend.Draw();
        }
        EXPECT_GT(backend.scene().texts().fontCount(), steady + 40) << "round " << round;
        label->SetFontSize(40);
        for (std::uint64_t i = 0; i < SdlTextCache::kKeepFrames + 240; ++i) backend.Draw();
        EXPECT_LE(backend.scene().texts().fontCount(), steady) << "round " << round;
    }
}

// What the look draws, kept with where each run of words came from and the box it belongs in.
class SdlLookWordsTest : public SdlBackendTest {
protected:
    std::vector<DrawnWords> Drawn() {
        std::vector<DrawnWords> words;
        stepper.Step(1);
        backend.scene().SetWordLog(&words);
        backend.Draw();
        backend.scene().SetWordLog(nullptr);
        return words;
    }
    static const DrawnWords* Find(const std::vector<DrawnWords>& words, std::string_view text) {
        for (const DrawnWords& w : words)
            if (w.text == text) return &w;
        return nullptr;
    }
};

// Markup is drawn as its style or its line break, never as its tags; each run lies in its box; what
// has no words of its own is drawn as its object's name and told as such.
TEST_F(SdlLookWordsTest, MarkupIsStyleNotTextAndEveryRunSaysWhereItCameFrom) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto label = [&](const char* name, const char* text) {
        Text* t = GameObject::CreateUI(name, canvas)->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(20);
        return t;
    };
    label("Refusal", "Not now.<BR>Try again later.");
    label("Table", "first\\nsecond");
    label("Sale", "<b>10</b><size=30>%</font>");
    GameObject::CreateUI("btnNothing", canvas)->AddComponent<Button>();
    const std::vector<DrawnWords> words = Drawn();

    for (const DrawnWords& w : words) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(w.text.find('<'), std::string::npos) << "a tag drawn as text";
        EXPECT_EQ(w.text.find("\\n"), std::string::npos);
        EXPECT_GE(w.x, w.boxX - 1.5f);
        EXPECT_GE(w.y, w.boxY - 1.5f);
        EXPECT_LE(w.x + w.w, w.boxX + w.boxW + 1.5f);
        EXPECT_LE(w.y + w.h, w.boxY + w.boxH + 1.5f);
    }
    for (auto [first, second] : {std::pair{"Not now.", "Try again later."}, std::pair{"first", "second"}}) {
        const DrawnWords* a = Find(words, first);
        const DrawnWords* b = Find(words, second);
        ASSERT_TRUE(a && b) << first;
        EXPECT_GE(b->y, a->y + a->h - 1.f) << "the second line below the first";
        EXPECT_EQ(a->from, LookSource::Label);
    }
    const DrawnWords* ten = Find(words, "10");
    const DrawnWords* percent = Find(words, "%");
    ASSERT_TRUE(ten && percent);
    EXPECT_GT(percent->h, ten->h) << "the percent in its size";
    const DrawnWords* name = Find(words, "btnNothing");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->from, LookSource::Name);
}

// A screen drawn over words hides them: they are not among what a person sees.
TEST_F(SdlLookWordsTest, WordsUnderAScreenDrawnOverThemAreNotSeen) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    Text* under = GameObject::CreateUI("Under", canvas)->AddComponent<Text>();
    under->SetText("hidden below");
    GameObject* screen = GameObject::CreateUI("Cover", canvas);
    Look::Say(*screen, LookRole::Screen);
    Text* on = GameObject::CreateUI("On", screen)->AddComponent<Text>();
    on->SetText("shown above");
    const std::vector<DrawnWords> words = Drawn();
    EXPECT_EQ(Find(words, "hidden below"), nullptr);
    EXPECT_NE(Find(words, "shown above"), nullptr);
}

TEST_F(SdlBackendTest, KeysFocusAndClosing) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Released within the frame, the press is still there for the next frame's physics step.
    Key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Loop::Tick(0.025f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    std::vector<bool> focus;
    Application::AddFocusHook([&](bool f) { focus.push_back(f); });
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        Send(e);
    }
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));  // a repeated loss is one change

    // The overlay key toggles the overlay, which then shows in the corner.
    SDL_Event f3{};
    f3.type = SDL_KEYDOWN;
    f3.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&f3);
    EXPECT_TRUE(backend.PumpEvents());
    EXPECT_TRUE(backend.scene().overlay());
    EXPECT_GT(Render().Inked(0, kH - 40, 300, kH), 100);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.PumpEvents());
    EXPECT_TRUE(Application::quitRequested());
}

// The window waits for the display only as the game's setting says: a game that turns vertical sync
// off gets a renderer that does not wait, from the start or from the next frame shown.
TEST_F(SdlBackendTest, VerticalSyncFollowsTheGamesSetting) {
    backend.Close();
    SoftwareOnly();
    SdlBackend::Options o;
    o.width = kW;
    o.height = kH;
    std::string error;
    Application::vSyncCount = 0;
    ASSERT_TRUE(backend.Open(o, error)) << error;
    EXPECT_FALSE(backend.vsyncWanted());
    EXPECT_FALSE(backend.vsync());
    Application::vSyncCount = 1;
    backend.Present();
    EXPECT_TRUE(backend.vsyncWanted());
    Application::vSyncCount = 0;
    backend.Present();
    EXPECT_FALSE(backend.vsyncWanted());
    EXPECT_FALSE(backend.vsync());
    // A backend told never to wait (a test reading frames back) stays so.
    backend.Close();
    SoftwareOnly();
    o.vsync = false;
    Application::vSyncCount = 1;
    ASSERT_TRUE(backend.Open(o, error)) << error;
    backend.Present();
    EXPECT_FALSE(backend.vsyncWanted());
    EXPECT_FALSE(backend.vsync());
}

// The world through the main camera: 100 pixels per unit (size 3.6 on a 720-pixel screen).
TEST_F(SdlBackendTest, WorldObjectsDrawThroughTheCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(3.6f);
    cam->transform()->SetPosition({0.f, 0.f, -10.f});

    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-3.f, 0.f, 0.f});
    ball->AddComponent<CircleCollider2D>()->SetRadius(1.f);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({3.f, 0.f, 0.f});
    crate->AddComponent<BoxCollider2D>()->SetSize({2.f, 1.f});
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({0.f, 2.f, 0.f});
    Resources::Register("Sprites/Ship", std::make_shared<Sprite>("Ship", Vector2{100.f, 50.f}));
    auto* sr = ship->AddComponent<SpriteRenderer>();
    sr->SetSprite(Resources::Load<Sprite>("Sprites/Ship"));
    sr->color = {1.f, 0.f, 0.f, 1.f};
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    const Vector3 beam[2] = {{-1.f, -2.f, 0.f}, {1.f, -2.f, 0.f}};
    line->SetPositions(beam, 2);
    stepper.Step(1);

    const Frame f = Render();
    // Circle outline at 100 px around (340, 360); its middle stays empty.
    EXPECT_FALSE(f.Dark(340, 260) && f.Dark(340, 259) && f.Dark(340, 261));
    EXPECT_FALSE(f.Dark(240, 360) && f.Dark(239, 360) && f.Dark(241, 360));
    EXPECT_TRUE(f.Dark(340, 360));
    // Box outline from x 840..1040, y 310..410.
    EXPECT_GT(f.Inked(840, 408, 1040, 412), 150);
    EXPECT_TRUE(f.Dark(940, 360));
    // The sprite as its rectangle (100 x 50 px at (640, 560)), the beam as a line at y 160.
    EXPECT_EQ(f.At(600, 550).r, 255);
    EXPECT_GT(f.Inked(560, 158, 720, 163), 100);

    // Turned off, the collider is not drawn.
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    const Frame off = Render();
    EXPECT_EQ(off.Inked(230, 250, 450, 470), 0);
}

}  // namespace
}  // namespace eng
