// Every template of the game on a window canvas, as the look lays it out and the window backend
// draws it: each control that shows lies inside the window, a tap at its centre reaches it, no two
// controls overlap, and each label with text is inked inside its box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/window/WindowTest.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Look.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/flow/TemplatesTest.h"
#include "game/flow/csScenes.h"
#include "testkit/ScreenTest.h"

namespace {

struct Shown {
    eng::GameObject* object;
    bool control;
};

void Collect(eng::GameObject* g, std::vector<Shown>& out) {
    if (!g->activeInHierarchy() || !eng::Look::Placed(*g)) return;
    const auto kind = static_cast<eng::LookKind>(g->look().kind);
    const bool control =
        kind == eng::LookKind::Button || kind == eng::LookKind::Toggle || kind == eng::LookKind::Input;
    if (control || kind == eng::LookKind::Label) out.push_back({g, control});
    for (int i = 0; i < g->childCount(); ++i) Collect(g->GetChild(i), out);
}

// The screen or popup a control is shown on.
const eng::GameObject* HostOf(const eng::GameObject* g) {
    for (const eng::GameObject* p = g->parent(); p; p = p->parent()) {
        const auto kind = static_cast<eng::LookKind>(p->look().kind);
        if (kind == eng::LookKind::Screen || kind == eng::LookKind::Popup || kind == eng::LookKind::Canvas)
            return p;
    }
    return nullptr;
}

// Under a screen or popup of the template drawn after the control's own and over its box.
bool Covered(eng::GameObject* root, const eng::GameObject* control) {
    const eng::LookState& c = control->look();
    std::vector<eng::GameObject*> hosts;
    std::vector<eng::GameObject*> walk{root};
    while (!walk.empty()) {
        eng::GameObject* g = walk.back();
        walk.pop_back();
        if (!g->activeInHierarchy() || !eng::Look::Placed(*g)) continue;
        const auto kind = static_cast<eng::LookKind>(g->look().kind);
        if ((kind == eng::LookKind::Screen || kind == eng::LookKind::Popup) && g->look().order > c.order &&
            !control->IsChildOf(g)) {
            const eng::LookState& h = g->look();
            const float cx = c.x + c.w * 0.5f, cy = c.y + c.h * 0.5f;
            if (cx >= h.x && cx < h.x + h.w && cy >= h.y && cy < h.y + h.h) return true;
        }
        for (int i = 0; i < g->childCount(); ++i) walk.push_back(g->GetChild(i));
    }
    return false;
}

std::string PathOf(const eng::GameObject* g) {
    std::string path;
    for (; g; g = g->parent()) path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

class ScreenLook : public testkit::ScreenTest, public ::testing::WithParamInterface<std::string> {
protected:
    // One window for every template: opening a GL window takes longer than laying out and drawing
    // a template in it. What an engine reset clears between tests (the screen's size) is the
    // window's own again, and the layout keeps the window's measure of words.
    static testkit::WindowTest& Window() {
        static testkit::WindowTest shared;
        return shared;
    }
    static void TearDownTestSuite() { Window().Close(); }
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterGameTemplates();
        if (!window.backend.isOpen()) {
            ASSERT_TRUE(window.Open()) << window.error;
        }
    }
    testkit::WindowTest& window = Window();
};

TEST_P(ScreenLook, ShowsItsControlsWhereTheyCanBeTappedAndItsLabelsInsideTheirBoxes) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(GetParam());
    ASSERT_NE(tmpl, nullptr);
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    ASSERT_NE(obj, nullptr);
    obj->SetActive(true);
    stepper.Step(2);
    // What it asks the server is not answered here: the busy overlay is put out of the way.
    if (!StepUntil([&] { return Busy() == 0; }, 30) && loading) loading->gameObject()->SetActive(false);
    eng::Look::Flush();

    std::vector<Shown> shown;
    Collect(obj, shown);
    const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
    std::vector<const eng::GameObject*> controls;
    for (const Shown& s : shown) {
        if (!s.control) continue;
        const auto* sel = s.object->GetComponent<eng::Selectable>();
        if (!sel || !sel->IsInteractable()) continue;
        if (Covered(obj, s.object)) continue;  // behind a screen the template opens over it
        std::string why;
        eng::Look::ScrollIntoView(*s.object);
        const eng::LookState& l = s.object->look();
        EXPECT_TRUE(l.x >= 0.f && l.y >= 0.f && l.x + l.w <= W + 0.5f && l.y + l.h <= H + 0.5f)
            << PathOf(s.object) << " lies outside the window";
        controls.push_back(s.object);
    }
    // No two controls share pixels (each one checked where its screen was scrolled to last).
    eng::Look::Flush();
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t k = 0; k < i; ++k) {
            const eng::LookState &a = controls[i]->look(), &b = controls[k]->look();
            if (HostOf(controls[i]) != HostOf(controls[k])) continue;  // one screen over another
            // A control inside another (a cell's own button) lies in it by design; each is still
            // reached by its tap, checked below.
            if (controls[i]->IsChildOf(controls[k]) || controls[k]->IsChildOf(controls[i])) continue;
            const bool overlap = a.x + 0.5f < b.x + b.w && b.x + 0.5f < a.x + a.w && a.y + 0.5f < b.y + b.h &&
                                 b.y + 0.5f < a.y + a.h;
            EXPECT_FALSE(overlap) << PathOf(controls[i]) << " overlaps " << PathOf(controls[k]);
        }
    // A tap at the centre of each reaches it (checked without pressing: the ray cast only).
    for (const eng::GameObject* c : controls) {
        eng::Look::ScrollIntoView(*const_cast<eng::GameObject*>(c));
        std::string why;
        EXPECT_TRUE(eng::ReachedByTap(*const_cast<eng::GameObject*>(c), why)) << why;
    }
    // Labels are inked inside their boxes.
    window.Draw();
    for (const Shown& s : shown) {
        if (s.control) continue;
        const eng::LookState& l = s.object->look();
        if (l.clipW <= 0.f || l.clipH <= 0.f) continue;  // scrolled out of its screen
        const float x0 = std::max(l.x, l.clipX), y0 = std::max(l.y, l.clipY);
        const float x1 = std::min(l.x + l.w, l.clipX + l.clipW), y1 = std::min(l.y + l.h, l.clipY + l.clipH);
        if (x1 - x0 < 4.f || y1 - y0 < 4.f) continue;
        EXPECT_GT(window.InkedAgainstSurroundings(static_cast<int>(x0), static_cast<int>(y0),
                                                  static_cast<int>(x1), static_cast<int>(y1)),
                  0)
            << PathOf(s.object) << " (\"" << s.object->GetComponent<eng::Text>()->text()
            << "\") shows no ink";
    }
}

// What it draws is words a person reads: none is an object's name, markup is drawn as its style,
// never as tags, and each run of words lies in the box it belongs in.
TEST_P(ScreenLook, DrawsNoMarkupAsTextAndKeepsItsWordsInTheirBoxes) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(GetParam());
    ASSERT_NE(tmpl, nullptr);
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    ASSERT_NE(obj, nullptr);
    obj->SetActive(true);
    stepper.Step(2);
    if (!StepUntil([&] { return Busy() == 0; }, 30) && loading) loading->gameObject()->SetActive(false);
    eng::Look::Flush();
    std::vector<eng::DrawnWords> words;
    window.backend.scene().SetWordLog(&words);
    window.Draw();
    window.backend.scene().SetWordLog(nullptr);
    for (const eng::DrawnWords& w : words) {
        if (w.node && !w.node->IsChildOf(obj)) continue;
        SCOPED_TRACE(PathOf(w.node) + ": \"" + w.text + "\"");
        for (const char* tag : {"<color", "<size", "<b>", "</b>", "<font", "</font", "<BR>", "<br>", "\\n"})
            EXPECT_EQ(w.text.find(tag), std::string::npos) << "a tag drawn as text";
        EXPECT_TRUE(w.x >= w.boxX - 1.5f && w.y >= w.boxY - 1.5f && w.x + w.w <= w.boxX + w.boxW + 1.5f &&
                    w.y + w.h <= w.boxY + w.boxH + 1.5f)
            << "drawn at " << w.x << "," << w.y << " " << w.w << "x" << w.h << " outside its box " << w.boxX
            << "," << w.boxY << " " << w.boxW << "x" << w.boxH;
        EXPECT_NE(w.from, eng::LookSource::Name) << "the object's name, which a person cannot read";
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ScreenLook, ::testing::ValuesIn(flowtest::AllTemplates()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return flowtest::TemplateTestName(info.param);
                         });

}  // namespace
