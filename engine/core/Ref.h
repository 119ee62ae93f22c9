#pragma once
// Weak handles to engine objects.
//
// Every GameObject and Component owns one small control block for its whole
// life; a Ref<T> shares that block and reads as none once the object is gone.
// Dereferencing is one pointer load and a compare, cheap enough for the
// thousands of look-ups a frame does through stored references.
// Main thread only (the counts are not atomic).

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace eng {

class Object;

namespace detail {
struct RefBlock {
    Object* target = nullptr;  // cleared when the object is destroyed
    std::uint32_t count = 1;   // the object itself holds one count while alive
};
inline void Retain(RefBlock* b) noexcept {
    if (b) ++b->count;
}
// Kept out of line: once inlined into destructors, GCC 12 reports a false
// use-after-free on the shared count.
[[gnu::noinline]] inline void Release(RefBlock* b) noexcept {
    if (b && --b->count == 0) delete b;
}
}  // namespace detail

// Base of everything a Ref can point at.
class Object {
public:
    Object() : m_refBlock(new detail::RefBlock{this, 1}) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        m_refBlock->target = nullptr;
        detail::Release(m_refBlock);
    }

    // Unique per object for the life of the process; never reused.
    std::uint64_t instanceId() const noexcept { return m_instanceId; }

    detail::RefBlock* eng_refBlock() const noexcept { return m_refBlock; }

private:
    static std::uint64_t NextId() noexcept {
        static std::uint64_t next = 0;
        return ++next;
    }
    detail::RefBlock* m_refBlock;
    std::uint64_t m_instanceId = NextId();
};

template <class T>
class Ref {
    static_assert(!std::is_reference_v<T>);

public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : m_ptr(p), m_block(p ? static_cast<const Object*>(p)->eng_refBlock() : nullptr) {
        detail::Retain(m_block);
    }
    Ref(const Ref& o) noexcept : m_ptr(o.m_ptr), m_block(o.m_block) { detail::Retain(m_block); }
    Ref(Ref&& o) noexcept : m_ptr(o.m_ptr), m_block(o.m_block) {
        o.m_ptr = nullptr;
        o.m_block = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : Ref(o.get()) {}

    ~Ref() { detail::Release(m_block); }

    Ref& operator=(const Ref& o) noexcept {
        if (this != &o) {
            detail::Retain(o.m_block);
            detail::Release(m_block);
            m_ptr = o.m_ptr;
            m_block = o.m_block;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            detail::Release(m_block);
            m_ptr = o.m_ptr;
            m_block = o.m_block;
            o.m_ptr = nullptr;
            o.m_block = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) noexcept { return *this = Ref(p); }
    Ref& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    void reset() noexcept {
        detail::Release(m_block);
        m_ptr = nullptr;
        m_block = nullptr;
    }

    // The object, or nullptr once it has been destroyed (or was never set).
    T* get() const noexcept { return (m_block && m_block->target) ? m_ptr : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    bool operator!() const noexcept { return get() == nullptr; }

    // Handles compare by what they point at now: a destroyed one equals none.
    template <class U>
    bool operator==(const Ref<U>& o) const noexcept {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }
    bool operator==(const T* p) const noexcept { return get() == p; }

private:
    T* m_ptr = nullptr;
    detail::RefBlock* m_block = nullptr;
};

// dynamic_cast through a handle.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace eng
