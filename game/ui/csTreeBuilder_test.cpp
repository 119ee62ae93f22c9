/*
 * Checks the trees csTreeBuilder makes and the way its controls reach their target. The fixture
 * stands a builder on a "Screen" root whose target is a recorder; handlers append a line to the
 * recorder's log, so comparing the log proves which handler ran, in what order and with which
 * values. Other tests look objects up by path or child index, or bind to a target that is
 * destroyed, missing or of another class.
 */
#include "game/ui/csTreeBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "testkit/EngineTest.h"

namespace {

// Holds the log and a virtual handler, so a test can bind through the base class and see which
// override runs.
class csBase : public eng::Component {
public:
    std::vector<std::string> log;
    virtual void OnClickedExit() { log.push_back("base exit"); }
};

class csRecorder : public csBase {
public:
    void OnClickedExit() override { log.push_back("exit"); }
    void OnClicked() { log.push_back("click"); }
    // Bound arguments arrive in the order given to the builder: 3 and "push " are logged as "push
    // 3".
    void OnPushed(int i, const std::string& what) { log.push_back(what + std::to_string(i)); }
    void OnChecked(bool on) { log.push_back(on ? "on" : "off"); }
    // Takes no parameter, which makes Bind choose the branch that drops the control's value.
    void OnAnyChange() { log.push_back("changed"); }
    // Scaled to a whole number to keep the log text exact: 0.5 becomes "slid 5".
    void OnSlid(float v) { log.push_back("slid " + std::to_string(static_cast<int>(v * 10))); }
    void OnTyped(const std::string& t) { log.push_back("typed " + t); }
};

// Unrelated to csRecorder, so the builder's dynamic_cast to it yields null.
class csOther : public eng::Component {
public:
    void OnClicked() {}
};

class csTreeBuilderTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        b = csTreeBuilder::Root(nullptr, "Screen", {640.f, 360.f});
        // Target must come before any control with a handler is made, since binding looks the
        // target up at once.
        rec = b.Target<csRecorder>();
    }
    // A placeholder on no object until SetUp replaces it, because the class has no default
    // constructor.
    csTreeBuilder b{nullptr};
    csRecorder* rec = nullptr;
};

TEST_F(csTreeBuilderTest, ChildrenKeepTheirNamesOrderAndShapes) {
    b.Node("Title").Node("Titlelayount").Label("Titlekor");
    b.Image("Portrait");
    b.Switch("Push0", &csRecorder::OnClicked);
    b.TickToggle("Agree", &csRecorder::OnChecked);
    eng::InputField* field = b.Input("InputField");
    b.Node("Sized", {20.f, 30.f});

    eng::GameObject* root = b;
    EXPECT_EQ(root->rectTransform()->sizeDelta().x, 640.f);
    const char* paths[] = {"Title/Titlelayount/Titlekor",      "Portrait",        "Push0/On", "Push0/Off",
                           "Agree/Background/Frame/Checkmark", "InputField/Text", "Sized"};
    for (const char* p : paths) EXPECT_NE(root->FindChild(p), nullptr) << p;
    EXPECT_EQ(root->GetChild(0)->name(), "Title");
    // Index 5 follows Title, Portrait, Push0, Agree and InputField; the nested objects do not
    // count as children of the root.
    EXPECT_EQ(root->GetChild(5)->name(), "Sized");
    EXPECT_NE(root->FindChild("Title/Titlelayount/Titlekor")->GetComponent<eng::Text>(), nullptr);
    EXPECT_EQ(root->FindChild("Sized")->rectTransform()->sizeDelta().y, 30.f);
    // Setting the field's text must show in the child label, which proves Input connected the two.
    field->SetText("abc");
    EXPECT_EQ(root->FindChild("InputField/Text")->GetComponent<eng::Text>()->text(), "abc");
}

TEST_F(csTreeBuilderTest, ControlsCallTheTargetWithBoundArgumentsAndTheirValue) {
    eng::Button* push = b.Button("Push3", &csRecorder::OnPushed, 3, std::string("push "));
    eng::Toggle* checked = b.Toggle("Mute", &csRecorder::OnChecked);
    eng::Toggle* plain = b.Toggle("Plain", &csRecorder::OnAnyChange);
    eng::Slider* slider = b.Slider("Volume", &csRecorder::OnSlid);
    eng::InputField* input = b.Input("Name", &csRecorder::OnTyped);
    // The button sits on "Row" itself, and its builder inherited the target from b through Node.
    eng::Button* self = b.Node("Row").AsButton(&csRecorder::OnClicked);

    push->Click();
    checked->SetIsOn(true);
    plain->SetIsOn(true);
    slider->SetValue(0.5f);
    input->SetText("nova");
    self->Click();
    EXPECT_EQ(rec->log,
              (std::vector<std::string>{"push 3", "on", "changed", "slid 5", "typed nova", "click"}));
    // The slider's upper bound comes from the builder, as nothing here sets it.
    EXPECT_FLOAT_EQ(slider->maxValue(), 1.f);
}

TEST_F(csTreeBuilderTest, ArrowsComeLeftThenRightAndCountsHoldTheirLabel) {
    const auto [left, right] = b.Arrows(&csRecorder::OnClicked, &csRecorder::OnClickedExit);
    eng::Text* shown = b.Node("Shown").Count();
    eng::Text* hidden = b.Node("Hidden").Count(false);

    eng::GameObject* root = b;
    EXPECT_EQ(root->GetChild(0), left->gameObject());
    EXPECT_EQ(root->GetChild(1), right->gameObject());
    EXPECT_EQ(left->gameObject()->name(), "Left");
    EXPECT_EQ(right->gameObject()->name(), "Right");
    left->Click();
    right->Click();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"click", "exit"}));
    EXPECT_EQ(shown, root->FindChild("Shown/Count/Text")->GetComponent<eng::Text>());
    EXPECT_EQ(hidden, root->FindChild("Hidden/Count/Text")->GetComponent<eng::Text>());
    EXPECT_TRUE(root->FindChild("Shown/Count")->activeSelf());
    EXPECT_FALSE(root->FindChild("Hidden/Count")->activeSelf());
    // Only "Count" was switched off; the label's own flag stays on, so activating its parent is
    // enough to show it.
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
}

TEST_F(csTreeBuilderTest, InheritedHandlersDispatchToTheTargetsOverride) {
    // The member pointer names csBase, so the target is cast to csBase, and the virtual call still
    // lands in csRecorder and logs "exit" rather than "base exit".
    eng::Button* exit = b.Button("Exit", &csBase::OnClickedExit);
    exit->Click();
    EXPECT_EQ(rec->log, std::vector<std::string>{"exit"});
}

TEST_F(csTreeBuilderTest, EventsAfterTheTargetIsGoneDoNothing) {
    // The controls live on, the component they were bound to does not.
    eng::GameObject* holder = eng::GameObject::CreateUI("Holder");
    auto* gone = holder->AddComponent<csRecorder>();
    // Stands on the same object as b but binds to the component on "Holder", so destroying the
    // holder leaves the controls alive.
    csTreeBuilder other(b, gone);
    eng::Button* button = other.Button("Late", &csRecorder::OnClicked);
    eng::Toggle* toggle = other.Toggle("LateToggle", &csRecorder::OnChecked);
    eng::DestroyImmediate(holder);
    button->Click();
    toggle->SetIsOn(true);
    // The destroyed recorder's log can't be read; this shows the events did not reach the
    // surviving recorder instead.
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(csTreeBuilderTest, BindingWithoutOrToAnotherTargetThrows) {
    // The second constructor argument defaults to null, so this builder has an object but no
    // target.
    csTreeBuilder bare(b.obj());
    EXPECT_THROW(bare.Button("A", &csRecorder::OnClicked), std::logic_error);
    EXPECT_THROW(b.Button("B", &csOther::OnClicked), std::logic_error);
    // Without a handler nothing is bound, so no target is needed.
    EXPECT_NO_THROW(bare.Button("C"));
}

}  // namespace
