#pragma once
// The one way templates build their object trees in code. A builder stands on
// one object; Node and the control helpers make children of it, in call order.
// Controls bind to a member function of the builder's target component
// through a weak handle, so an event that arrives after the component is gone
// does nothing:
//
//   eng::GameObject* BuildCoupon(eng::GameObject* parent) {
//       csTreeBuilder b = csTreeBuilder::Root(parent, "Couponview");
//       auto* view = b.Target<csCouponview>();                  // controls bind to it from here on
//       view->m_ifCouponnumber = b.Input("InputField");          // InputField with its child "Text"
//       b.Button("Send", &csCouponview::OnClickedSendcoupon);
//       b.Node("Title").Node("Titlelayount").Label("Titlekor");  // a path of plain nodes
//       return b;
//   }
//
// Bound arguments follow the member function (b.Switch("Push0", &csSettingView::OnClickedSetpush, 0));
// a handler that takes the control's value (a toggle's bool, a slider's float, an input's text)
// gets it after them, one that does not simply ignores it. A builder made from another (Node,
// At) binds to the target its maker had at that moment. Binding without a target, or to a
// target of another class, is a programming error and throws.

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Look.h"
#include "engine/ui/Signal.h"

namespace eng {
class Button;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace eng

namespace treebuild {

// The class of a pointer to member function.
template <class Fn>
struct MemberOf;
template <class R, class C, class... P>
struct MemberOf<R (C::*)(P...)> {
    using type = C;
};
template <class R, class C, class... P>
struct MemberOf<R (C::*)(P...) const> {
    using type = C;
};
template <class R, class C, class... P>
struct MemberOf<R (C::*)(P...) noexcept> {
    using type = C;
};
template <class R, class C, class... P>
struct MemberOf<R (C::*)(P...) const noexcept> {
    using type = C;
};

template <class Fn>
concept Handler = std::is_member_function_pointer_v<Fn>;

}  // namespace treebuild

class csTreeBuilder {
public:
    // A new UI object under parent (none: a root of the active scene).
    static csTreeBuilder Root(eng::GameObject* parent, std::string name);
    static csTreeBuilder Root(eng::GameObject* parent, std::string name, eng::Vector2 size);
    // Builds on an existing object; controls bind to target.
    explicit csTreeBuilder(eng::GameObject* node, eng::Component* target = nullptr)
        : m_Node(node), m_Target(target) {}

    eng::GameObject* obj() const noexcept { return m_Node; }
    operator eng::GameObject*() const noexcept { return m_Node; }
    eng::GameObject* operator->() const noexcept { return m_Node; }
    eng::Component* target() const noexcept { return m_Target; }

    // Adds a component to this object.
    template <class C>
    C* Add() const {
        return m_Node->AddComponent<C>();
    }
    // Adds the component the controls bind to from now on.
    template <class C>
    C* Target() {
        C* c = Add<C>();
        m_Target = c;
        return c;
    }
    // Makes an existing component the target.
    csTreeBuilder& Target(eng::Component* c) {
        m_Target = c;
        return *this;
    }
    // Says what this object is to the look of screens without art (an exit, a face, a mark, a
    // popup, a list's row): kept whatever it is renamed or holds.
    const csTreeBuilder& As(eng::LookRole role) const;

    // A builder on another object with this builder's target.
    csTreeBuilder At(eng::GameObject* node) const { return csTreeBuilder(node, m_Target); }
    csTreeBuilder At(const eng::Component* c) const;

    // ---- children ----
    csTreeBuilder Node(std::string name) const;
    csTreeBuilder Node(std::string name, eng::Vector2 size) const;
    eng::Text* Label(std::string name) const;
    eng::Image* Image(std::string name) const;
    eng::Button* Button(std::string name) const;
    template <treebuild::Handler Fn, class... A>
    eng::Button* Button(std::string name, Fn fn, A&&... args) const {
        eng::Button* b = Button(std::move(name));
        On(ClickOf(b), fn, std::forward<A>(args)...);
        return b;
    }
    // A button that leaves its screen or popup: shown on its header line.
    template <treebuild::Handler Fn, class... A>
    eng::Button* Exit(std::string name, Fn fn, A&&... args) const {
        eng::Button* b = Button(std::move(name), fn, std::forward<A>(args)...);
        SayExit(b);
        return b;
    }
    // A button that draws its state with two children, "On" and "Off".
    template <treebuild::Handler Fn, class... A>
    eng::Button* Switch(std::string name, Fn fn, A&&... args) const {
        eng::Button* b = Button(std::move(name), fn, std::forward<A>(args)...);
        AddSwitchFaces(b);
        return b;
    }
    // This object itself becomes the button.
    template <treebuild::Handler Fn, class... A>
    eng::Button* AsButton(Fn fn, A&&... args) const {
        eng::Button* b = AddButtonHere();
        On(ClickOf(b), fn, std::forward<A>(args)...);
        return b;
    }
    template <treebuild::Handler Fn, class... A>
    eng::Toggle* Toggle(std::string name, Fn fn, A&&... args) const {
        eng::Toggle* t = PlainToggle(std::move(name));
        On(ChangeOf(t), fn, std::forward<A>(args)...);
        return t;
    }
    // A toggle whose tick mark is the first child of the first child of its
    // first child ("Background/Frame/Checkmark").
    template <treebuild::Handler Fn, class... A>
    eng::Toggle* TickToggle(std::string name, Fn fn, A&&... args) const {
        eng::Toggle* t = PlainTickToggle(std::move(name));
        On(ChangeOf(t), fn, std::forward<A>(args)...);
        return t;
    }
    // A slider over 0..1.
    template <treebuild::Handler Fn, class... A>
    eng::Slider* Slider(std::string name, Fn fn, A&&... args) const {
        eng::Slider* s = PlainSlider(std::move(name));
        On(ChangeOf(s), fn, std::forward<A>(args)...);
        return s;
    }
    // Paging buttons "Left" and "Right", made in that order.
    template <treebuild::Handler L, treebuild::Handler R>
    std::pair<eng::Button*, eng::Button*> Arrows(L left, R right) const {
        eng::Button* l = Button("Left", left);
        return {l, Button("Right", right)};
    }
    // A count: the child "Count" with its label "Text", hidden until there is something to count.
    eng::Text* Count(bool shown = true) const;
    // An input field whose text shows in its child "Text".
    eng::InputField* Input(std::string name) const;
    // The same, with a handler of every change of the text.
    template <treebuild::Handler Fn, class... A>
    eng::InputField* Input(std::string name, Fn onChanged, A&&... args) const {
        eng::InputField* f = Input(std::move(name));
        On(ChangeOf(f), onChanged, std::forward<A>(args)...);
        return f;
    }

    // ---- binding ----
    // Binds a signal of any control to a member function of the target.
    template <class... S, treebuild::Handler Fn, class... A>
    void On(eng::Signal<S...>& signal, Fn fn, A&&... args) const {
        using T = typename treebuild::MemberOf<Fn>::type;
        T* t = dynamic_cast<T*>(m_Target);
        if (!t)
            throw std::logic_error("csTreeBuilder: " + std::string(m_Target ? "the target is of another class"
                                                                            : "no target to bind to"));
        Bind(signal, t, fn, std::forward<A>(args)...);
    }
    // The same without a builder: target is held weakly.
    template <class... S, class C, treebuild::Handler Fn, class... A>
    static void Bind(eng::Signal<S...>& signal, C* target, Fn fn, A&&... args) {
        using T = typename treebuild::MemberOf<Fn>::type;
        static_assert(std::is_base_of_v<T, C>, "the handler belongs to another class");
        eng::Ref<T> ref(static_cast<T*>(target));
        signal.AddListener([ref, fn, ... bound = std::forward<A>(args)](S... value) {
            T* t = ref.get();
            if (!t) return;
            if constexpr (std::is_invocable_v<Fn, T*, const std::decay_t<A>&..., S...>) {
                std::invoke(fn, t, bound..., value...);
            } else {
                static_assert(std::is_invocable_v<Fn, T*, const std::decay_t<A>&...>,
                              "the handler takes neither the bound arguments nor the control's value");
                std::invoke(fn, t, bound...);
            }
        });
    }

private:
    // Kept out of line so this header needs no control headers.
    static eng::Signal<>& ClickOf(eng::Button* b);
    static eng::Signal<bool>& ChangeOf(eng::Toggle* t);
    static eng::Signal<float>& ChangeOf(eng::Slider* s);
    static eng::Signal<const std::string&>& ChangeOf(eng::InputField* f);
    static void AddSwitchFaces(eng::Button* b);
    static void SayExit(eng::Button* b);
    eng::Button* AddButtonHere() const;
    eng::Toggle* PlainToggle(std::string name) const;
    eng::Toggle* PlainTickToggle(std::string name) const;
    eng::Slider* PlainSlider(std::string name) const;

    eng::GameObject* m_Node = nullptr;
    eng::Component* m_Target = nullptr;
};
