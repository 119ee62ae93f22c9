#pragma once
// By-name messages.
//
// A class lists the members that may be reached by name, once, inside its body:
//
//   class Door : public eng::Component {
//     ENG_MESSAGES(Door, ENG_MSG(OnOpen), ENG_MSG(OnLocked))
//     void OnOpen(int code);
//     void OnLocked();
//   };
//
// SendMessage(obj, "OnOpen", 3) then calls OnOpen on every component of obj
// whose class (or a base class) lists it; components without it ignore the
// message, as does an object that is not active in the hierarchy. A derived
// class's entry of the same name hides the base one.
//
// The argument is a MessageArg. A handler takes no argument (any sent argument
// is dropped), a `const MessageArg&`, or one value of these types:
//   bool, int, std::int64_t, float, double  - any sent number converts to it;
//   std::string / std::string_view         - a sent text;
//   pointer to an Object-derived class     - a sent object, by dynamic_cast.
// When the sent value does not fit the handler's type the handler is skipped.
// The macro leaves the class's access at private after it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace eng {

class Component;
class GameObject;

using MessageArg = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Object*>;

namespace detail {

struct MessageEntry {
    std::string_view name;
    void (*invoke)(Component* target, const MessageArg& arg);
};

struct MessageTable {
    const MessageTable* parent;
    const MessageEntry* entries;
    std::size_t count;
};

// The handler entry of `name` for a table chain, or nullptr.
const MessageEntry* FindMessage(const MessageTable* table, std::string_view name) noexcept;

template <class P>
bool ConvertArg(const MessageArg& a, std::remove_cvref_t<P>& out) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_arithmetic_v<V>) {
        return std::visit(
            [&](const auto& v) -> bool {
                using A = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<A>) {
                    out = static_cast<V>(v);
                    return true;
                } else {
                    return false;
                }
            },
            a);
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&a)) {
            out = V(*s);
            return true;
        }
        return false;
    } else if constexpr (std::is_pointer_v<V> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>) {
        if (auto* o = std::get_if<Object*>(&a)) {
            out = dynamic_cast<V>(*o);
            return out != nullptr || *o == nullptr;
        }
        return false;
    } else {
        static_assert(sizeof(V) == 0, "unsupported message handler argument type");
        return false;
    }
}

template <class M>
struct HandlerTraits;
template <class C, class R>
struct HandlerTraits<R (C::*)()> {
    using Class = C;
    static constexpr int arity = 0;
};
template <class C, class R, class P>
struct HandlerTraits<R (C::*)(P)> {
    using Class = C;
    using Param = P;
    static constexpr int arity = 1;
};
template <class C, class R>
struct HandlerTraits<R (C::*)() noexcept> : HandlerTraits<R (C::*)()> {};
template <class C, class R, class P>
struct HandlerTraits<R (C::*)(P) noexcept> : HandlerTraits<R (C::*)(P)> {};
template <class C, class R>
struct HandlerTraits<R (C::*)() const> : HandlerTraits<R (C::*)()> {};
template <class C, class R, class P>
struct HandlerTraits<R (C::*)(P) const> : HandlerTraits<R (C::*)(P)> {};

template <auto Fn>
void InvokeHandler(Component* target, const MessageArg& arg) {
    using Tr = HandlerTraits<decltype(Fn)>;
    auto* self = static_cast<typename Tr::Class*>(target);
    if constexpr (Tr::arity == 0) {
        (self->*Fn)();
    } else if constexpr (std::is_same_v<std::remove_cvref_t<typename Tr::Param>, MessageArg>) {
        (self->*Fn)(arg);
    } else {
        std::remove_cvref_t<typename Tr::Param> value{};
        if (ConvertArg<typename Tr::Param>(arg, value)) (self->*Fn)(value);
    }
}

}  // namespace detail

// Sends to the object's components.
void SendMessage(GameObject* obj, std::string_view name, const MessageArg& arg = {});
// Sends to the object's components and to every active descendant's.
void BroadcastMessage(GameObject* obj, std::string_view name, const MessageArg& arg = {});
// Sends to the object and then each of its ancestors.
void SendMessageUpwards(GameObject* obj, std::string_view name, const MessageArg& arg = {});

}  // namespace eng

#define ENG_MSG(fn) \
    ::eng::detail::MessageEntry { #fn, &::eng::detail::InvokeHandler < &eng_MsgSelf::fn> }

#define ENG_MESSAGES(Class, ...)                                                                \
public:                                                                                         \
    using eng_MsgBase = Class::eng_MsgSelf;                                                     \
    using eng_MsgSelf = Class;                                                                  \
    static const ::eng::detail::MessageTable* eng_MsgTable() {                                  \
        static const ::eng::detail::MessageEntry entries[] = {__VA_ARGS__};                     \
        static const ::eng::detail::MessageTable table{eng_MsgBase::eng_MsgTable(), entries,    \
                                                       sizeof(entries) / sizeof(entries[0])};   \
        return &table;                                                                          \
    }                                                                                           \
    const ::eng::detail::MessageTable* eng_messages() const override { return eng_MsgTable(); } \
                                                                                                \
private:
