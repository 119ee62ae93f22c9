/*
 * Checks ray casts, pointer events and typed text by placing panels on a canvas and sending points
 * in screen pixels. Each test starts with a new canvas and an empty log. Two small components
 * write the handler calls they get to that log, and the tests compare it as a whole, so a missing,
 * extra or misplaced call fails. Panel positions are offsets from the parent's centre, so most
 * expected points are (640, 360) plus the offset.
 */
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::EventSystem;
using eng::GameObject;
using eng::Vector2;

// Global because the components that write to it have no link to the fixture; SetUp clears it so
// that no test sees another's entries.
std::vector<std::string> g_pointerLog;

// Logs its own object next to the object that was hit, so a test can tell the handler's owner from
// the ray cast's result.
class Pad : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEventData& e) override {
        g_pointerLog.push_back("down " + gameObject()->name() + " hit " +
                               (e.pointerCurrentRaycast ? e.pointerCurrentRaycast->name() : "none"));
    }
    void OnPointerUp(const eng::PointerEventData&) override {
        g_pointerLog.push_back("up " + gameObject()->name());
    }
};

// Records only the x part of each delta, cut to a whole number, which is enough for the sideways
// drags used here.
class Stick : public eng::Component,
              public eng::IBeginDragHandler,
              public eng::IDragHandler,
              public eng::IEndDragHandler {
public:
    void OnBeginDrag(const eng::PointerEventData&) override { g_pointerLog.push_back("begin"); }
    void OnDrag(const eng::PointerEventData& e) override {
        g_pointerLog.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const eng::PointerEventData&) override { g_pointerLog.push_back("end"); }
};

// Screen 1280 x 720; the overlay canvas's centre is the screen point (640, 360).
class EventSystemTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_pointerLog.clear();
        canvas = MakeCanvas();
    }
    // The image is what makes the panel hittable: a bare rect has no graphic for the ray cast to
    // test.
    GameObject* Panel(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* g = MakeRect(name, parent, pos, size);
        g->AddComponent<eng::Image>();
        return g;
    }
    // Gives "none" for a null hit, so a miss can be compared and printed like any name.
    static std::string NameAt(Vector2 p) {
        GameObject* g = EventSystem::RaycastAt(p);
        return g ? g->name() : "none";
    }
    GameObject* canvas = nullptr;
};

TEST_F(EventSystemTest, RaycastPicksTheTopMostActiveElement) {
    GameObject* back = Panel("Back", canvas, {0.f, 0.f}, {1280.f, 720.f});
    GameObject* popup = Panel("Popup", canvas, {0.f, 0.f}, {400.f, 300.f});
    GameObject* ok = Panel("OK", popup, {100.f, -100.f}, {100.f, 50.f});
    GameObject* label = GameObject::CreateUI("Label", ok);
    // The label is a child of OK and would be drawn above it; as a non-target it must not take the
    // hit from the button.
    label->AddComponent<eng::Text>()->SetRaycastTarget(false);

    struct Case {
        const char* what;
        Vector2 point;
        const char* expect;
    };
    // The popup covers x 440 to 840 and y 210 to 510. The button, centred on (740, 260), covers x
    // 690 to 790 and y 235 to 285, so (790, 285) is its corner and still counts as inside.
    const Case cases[] = {
        {"button over popup", {740.f, 260.f}, "OK"},  // (640 + 100, 360 - 100)
        {"button edge counts", {790.f, 285.f}, "OK"}, {"popup outside the button", {500.f, 400.f}, "Popup"},
        {"only the back", {50.f, 50.f}, "Back"},      {"off screen", {-10.f, 50.f}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameAt(c.point), c.expect);
    }

    // A later sibling draws over an earlier one; hidden and non-target graphics are passed over.
    ok->SetActive(false);
    EXPECT_EQ(NameAt({740.f, 260.f}), "Popup");
    popup->GetComponent<eng::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(NameAt({740.f, 260.f}), "Back");
    // Moved behind the popup in sibling order, the back panel is visited later and so lies on top,
    // although it was made first.
    back->SetAsLastSibling();
    popup->GetComponent<eng::Image>()->SetRaycastTarget(true);
    EXPECT_EQ(NameAt({640.f, 360.f}), "Back");

    std::vector<GameObject*> all;
    EventSystem::RaycastAll({640.f, 360.f}, all);
    // The button is still inactive, so only the two panels are found.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Back");
    EXPECT_EQ(all[1]->name(), "Popup");
}

TEST_F(EventSystemTest, HigherSortingCanvasWinsAndGroupsCanStopRaycasts) {
    Panel("Low", canvas, {0.f, 0.f}, {200.f, 200.f});
    GameObject* top = MakeCanvas("Top");
    top->GetComponent<eng::Canvas>()->SetSortingOrder(5);
    GameObject* high = Panel("High", top, {0.f, 0.f}, {200.f, 200.f});
    // The top canvas was made later too; lift the first one above it by order.
    canvas->GetComponent<eng::Canvas>()->SetSortingOrder(10);
    // Order 10 beats 5, although the other canvas comes later in the tree.
    EXPECT_EQ(NameAt({640.f, 360.f}), "Low");
    // The group sits on the canvas object itself, so it takes everything under that canvas out of
    // the ray cast.
    canvas->AddComponent<eng::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(NameAt({640.f, 360.f}), "High");
    high->GetComponent<eng::Image>()->SetEnabled(false);
    // The remaining panel's only graphic is disabled and the lower canvas is still blocked, so
    // nothing is left to hit.
    EXPECT_EQ(NameAt({640.f, 360.f}), "none");
}

TEST_F(EventSystemTest, ScaledCanvasMapsScreenPixels) {
    canvas->GetComponent<eng::Canvas>()->SetScaleFactor(2.f);
    Panel("Cell", canvas, {100.f, 0.f}, {50.f, 50.f});  // 200 px right of centre, 100 px wide
    EXPECT_EQ(NameAt({840.f, 360.f}), "Cell");
    // The scaled cell covers x 790 to 890 and y 310 to 410: this point is just inside the upper
    // right corner, and x 895 is just outside.
    EXPECT_EQ(NameAt({889.f, 409.f}), "Cell");
    EXPECT_EQ(NameAt({895.f, 360.f}), "none");
}

// With the threshold at 0.5, an image at alpha 0.4 lets the point through and one at 0.6 takes it.
TEST_F(EventSystemTest, ImageAlphaThresholdRefusesFaintImages) {
    GameObject* b = Panel("Masked", canvas, {0.f, 0.f}, {100.f, 100.f});
    auto* img = b->GetComponent<eng::Image>();
    img->SetAlphaHitTestMinimumThreshold(0.5f);
    img->SetAlpha(0.4f);
    EXPECT_EQ(NameAt({640.f, 360.f}), "none");
    img->SetAlpha(0.6f);
    EXPECT_EQ(NameAt({640.f, 360.f}), "Masked");
}

TEST_F(EventSystemTest, PointerDownAndUpGoToTheHandlerUpTheTree) {
    GameObject* pad = Panel("Pad", canvas, {0.f, 0.f}, {300.f, 300.f});
    pad->AddComponent<Pad>();
    Panel("Inner", pad, {0.f, 0.f}, {50.f, 50.f});
    EventSystem::PointerDown({640.f, 360.f});
    EventSystem::PointerUp({0.f, 0.f});  // released elsewhere: up still goes to the pressed object
    // Inner is hit but has no handler, so the down climbs to Pad while the event still names Inner
    // as the hit.
    EXPECT_EQ(g_pointerLog, (std::vector<std::string>{"down Pad hit Inner", "up Pad"}));
}

TEST_F(EventSystemTest, TapClicksAButtonOnlyWhenReleasedOverIt) {
    GameObject* obj = Panel("OK", canvas, {0.f, 0.f}, {100.f, 100.f});
    auto* b = obj->AddComponent<eng::Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EventSystem::Tap({640.f, 360.f});
    EXPECT_EQ(clicks, 1);
    EventSystem::PointerDown({640.f, 360.f});
    // The button covers x and y from its centre minus 50 to plus 50, so this release finds no
    // click handler and the count stays at 1.
    EventSystem::PointerUp({10.f, 10.f});
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    EventSystem::Tap({640.f, 360.f});
    EXPECT_EQ(clicks, 1);
}

// Keys typed go to the entry a tap focused, and to no other: none before a tap, the second after
// a tap on it, none once the edit ended.
TEST_F(EventSystemTest, TypedKeysGoToTheEntryATapFocused) {
    // The fields are centred on x 340 and x 940, the points tapped in the steps below.
    GameObject* first = Panel("Coupon", canvas, {-300.f, 0.f}, {200.f, 60.f});
    GameObject* second = Panel("Name", canvas, {300.f, 0.f}, {200.f, 60.f});
    auto* coupon = first->AddComponent<eng::InputField>();
    auto* name = second->AddComponent<eng::InputField>();
    EXPECT_FALSE(EventSystem::TypeText("x")) << "nothing focused yet";
    struct Step {
        const char* what;
        Vector2 tap;  // none when (0, 0)
        const char* typed;
        bool backspace;
        bool taken;
        const char* coupon;
        const char* name;
    };
    // The steps build on each other: focus and text carry over from row to row, so their order
    // matters.
    const Step steps[] = {
        {"the coupon tapped, typed", {340.f, 360.f}, "WEL", false, true, "WEL", ""},
        {"typed on", {0.f, 0.f}, "COME", false, true, "WELCOME", ""},
        {"a backspace", {0.f, 0.f}, "", true, true, "WELCOM", ""},
        {"the name tapped, typed", {940.f, 360.f}, "Nova", false, true, "WELCOM", "Nova"},
        {"return ends the edit", {0.f, 0.f}, "\n", false, false, "WELCOM", "Nova"},
        {"typed after the end", {0.f, 0.f}, "7", false, false, "WELCOM", "Nova"},
        {"the name tapped again", {940.f, 360.f}, "7", false, true, "WELCOM", "Nova7"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Only x is looked at, so a row with x 0 types into whatever is focused already.
        if (s.tap.x != 0.f) EventSystem::Tap(s.tap);
        EXPECT_EQ(s.backspace ? EventSystem::TypeBackspace() : EventSystem::TypeText(s.typed), s.taken);
        // Both fields are checked after each step, which also catches text that lands in the wrong
        // one.
        EXPECT_EQ(coupon->text(), s.coupon);
        EXPECT_EQ(name->text(), s.name);
    }
}

// The deltas are 650 - 640 = 10 and 670 - 650 = 20. The release at x 670 is still over the button,
// so only the drag can have stopped the click. All calls use pointer id 3, since a press is kept
// per id.
TEST_F(EventSystemTest, DragGoesToTheDragHandlerAndCancelsTheClick) {
    GameObject* obj = Panel("Stick", canvas, {0.f, 0.f}, {300.f, 300.f});
    obj->AddComponent<Stick>();
    auto* b = obj->AddComponent<eng::Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EventSystem::PointerDown({640.f, 360.f}, 3);
    EventSystem::PointerDrag({650.f, 360.f}, 3);
    EventSystem::PointerDrag({670.f, 360.f}, 3);
    EventSystem::PointerUp({670.f, 360.f}, 3);
    EXPECT_EQ(g_pointerLog, (std::vector<std::string>{"begin", "drag 10", "drag 20", "end"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PointerOverUiFollowsTouchesAndMouse) {
    Panel("Panel", canvas, {0.f, 0.f}, {100.f, 100.f});
    eng::Input::BeginTouch(1, {640.f, 360.f});
    eng::Input::BeginTouch(2, {10.f, 10.f});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));
    // No touch has id 9, so the answer is false wherever the other fingers are.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(9));
    eng::Input::SetMousePosition({640.f, 360.f});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

// The object is active, has an image and is far larger than the screen, so the lack of a canvas
// above it is the only reason for the miss.
TEST_F(EventSystemTest, ObjectsOutsideACanvasAreNotHit) {
    GameObject* loose = GameObject::CreateUI("Loose");
    loose->rectTransform()->SetSizeDelta({5000.f, 5000.f});
    loose->AddComponent<eng::Image>();
    EXPECT_EQ(NameAt({640.f, 360.f}), "none");
}

}  // namespace
