/*
 * Creates the UI objects and bare controls that the header's templates then wire to handlers. Node
 * is the base of nearly all of it: it makes a child of the current object and hands back a builder
 * standing on that child, so chained calls go deeper while repeated calls on one builder make
 * siblings. The helpers here attach no handlers; the header's templates do that afterwards through
 * ClickOf and ChangeOf.
 */
#include "game/ui/csTreeBuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

csTreeBuilder csTreeBuilder::Root(eng::GameObject* parent, std::string name) {
    return csTreeBuilder(eng::GameObject::CreateUI(std::move(name), parent));
}

csTreeBuilder csTreeBuilder::Root(eng::GameObject* parent, std::string name, eng::Vector2 size) {
    csTreeBuilder b = Root(parent, std::move(name));
    if (eng::RectTransform* rt = b->rectTransform()) rt->SetSizeDelta(size);
    return b;
}

// A null component gives a builder on no object, with the target still carried over.
csTreeBuilder csTreeBuilder::At(const eng::Component* c) const { return At(c ? c->gameObject() : nullptr); }

csTreeBuilder csTreeBuilder::Node(std::string name) const {
    // The target pointer is copied, so a later Target call on this builder does not change
    // children already made.
    return csTreeBuilder(eng::GameObject::CreateUI(std::move(name), m_Node), m_Target);
}

csTreeBuilder csTreeBuilder::Node(std::string name, eng::Vector2 size) const {
    csTreeBuilder b = Node(std::move(name));
    if (eng::RectTransform* rt = b->rectTransform()) rt->SetSizeDelta(size);
    return b;
}

eng::Text* csTreeBuilder::Label(std::string name) const { return Node(std::move(name)).Add<eng::Text>(); }

eng::Image* csTreeBuilder::Image(std::string name) const { return Node(std::move(name)).Add<eng::Image>(); }

eng::Button* csTreeBuilder::Button(std::string name) const {
    return Node(std::move(name)).Add<eng::Button>();
}

eng::Button* csTreeBuilder::AddButtonHere() const { return Add<eng::Button>(); }

void csTreeBuilder::AddSwitchFaces(eng::Button* b) {
    // Faces: they cover the button, the look lights its frame while "On" shows.
    eng::Look::Say(*eng::GameObject::CreateUI("On", b->gameObject()), eng::LookRole::Overlay);
    eng::Look::Say(*eng::GameObject::CreateUI("Off", b->gameObject()), eng::LookRole::Overlay);
}

void csTreeBuilder::SayExit(eng::Button* b) { eng::Look::Say(*b->gameObject(), eng::LookRole::Exit); }

const csTreeBuilder& csTreeBuilder::As(eng::LookRole role) const {
    // Without an object the role is dropped and the chain goes on.
    if (m_Node) eng::Look::Say(*m_Node, role);
    return *this;
}

eng::Toggle* csTreeBuilder::PlainToggle(std::string name) const {
    return Node(std::move(name)).Add<eng::Toggle>();
}

eng::Toggle* csTreeBuilder::PlainTickToggle(std::string name) const {
    csTreeBuilder toggle = Node(std::move(name));
    // Each Node call stands on the previous result, which nests the three objects instead of
    // placing them side by side.
    toggle.Node("Background").Node("Frame").Node("Checkmark");
    return toggle.Add<eng::Toggle>();
}

eng::Slider* csTreeBuilder::PlainSlider(std::string name) const {
    auto* s = Node(std::move(name)).Add<eng::Slider>();
    // The range is set before Slider binds its handler, so these calls cannot reach it.
    s->SetMinValue(0.f);
    s->SetMaxValue(1.f);
    return s;
}

eng::Text* csTreeBuilder::Count(bool shown) const {
    csTreeBuilder count = Node("Count");
    eng::Text* text = count.Label("Text");
    // This hides the "Count" object, not the label returned; to show the number, activate the
    // label's parent.
    if (!shown) count->SetActive(false);
    return text;
}

eng::InputField* csTreeBuilder::Input(std::string name) const {
    csTreeBuilder input = Node(std::move(name));
    auto* field = input.Add<eng::InputField>();
    field->SetTextComponent(input.Label("Text"));
    return field;
}

// These accessors need the full control types, which the header only forward declares.
eng::Signal<>& csTreeBuilder::ClickOf(eng::Button* b) { return b->onClick; }
eng::Signal<bool>& csTreeBuilder::ChangeOf(eng::Toggle* t) { return t->onValueChanged; }
eng::Signal<float>& csTreeBuilder::ChangeOf(eng::Slider* s) { return s->onValueChanged; }
eng::Signal<const std::string&>& csTreeBuilder::ChangeOf(eng::InputField* f) { return f->onValueChanged; }
