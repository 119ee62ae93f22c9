#pragma once
// Resumable tasks: C++20 coroutines driven by the loop once a frame.
//
//   eng::Task CoBlink() {
//     co_await eng::WaitSeconds(1.f);          // scaled time; stalls while timeScale is 0
//     co_await eng::NextFrame();               // the next frame's task pass
//     co_await eng::WaitUntil([&] { return m_bReady; });
//     co_await eng::WaitRealtime(0.5f);        // unscaled time; runs while timeScale is 0
//     co_await CoOther();                      // runs the inner task; resumes when it ends
//   }
//   auto h = comp->StartCoroutine(CoBlink(), "CoBlink");
//
// A task does nothing until a component starts it; StartCoroutine runs it at
// once up to its first wait. Waiting tasks are resumed in the loop's task pass
// (after Update, before LateUpdate), never earlier than the frame after the one
// they suspended in; WaitUntil/WaitWhile whose condition already holds do not
// suspend at all. WaitForFixedUpdate resumes after the next fixed step.
// A task dies (its frame and every inner task's frame freed) when stopped, when
// its component is destroyed, and when the component's object is deactivated.
// Disabling the component alone does not stop it.
// An exception escaping a task is a programming error: it is rethrown from the
// pass that resumed it, after the task has been removed.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace eng {

class Component;

namespace detail {

enum class WaitKind : std::uint8_t { None, Frame, Scaled, Realtime, Predicate, Fixed, Child };

struct PromiseBase {
    PromiseBase* root = this;       // outermost task of the chain (the one the scheduler holds)
    PromiseBase* parent = nullptr;  // task awaiting this one, if any
    std::coroutine_handle<> self;
    std::exception_ptr error;

    // What this task waits for while suspended.
    WaitKind wait = WaitKind::None;
    bool fixedSeen = false;
    std::int64_t frame = 0;
    double until = 0.0;
    bool (*pred)(void*) = nullptr;
    void* predCtx = nullptr;

    // Root only.
    PromiseBase* leaf = this;  // innermost task currently suspended
    Component* owner = nullptr;
    std::uint64_t id = 0;
    std::size_t slot = 0;
    bool running = false;
    bool killed = false;
    std::string name;

    // Record the wait of the calling (suspending) task.
    void SuspendOn(WaitKind k);

    // Task frames come from per-thread free lists by size, so tasks started every frame
    // (bursts, knock-backs, timed removals) allocate nothing once the lists hold enough.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
};

// Promise type check used by the awaiters.
template <class P>
PromiseBase& BaseOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "eng waits can only be awaited inside an eng::Task");
    return h.promise();
}

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        if (p.parent) {
            PromiseBase* up = p.parent;
            p.root->leaf = up;
            up->wait = WaitKind::None;
            return up->self;
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct ResultHolder {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct ResultHolder<void> {
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class TaskOf {
public:
    struct promise_type : detail::PromiseBase, detail::ResultHolder<T> {
        promise_type() { self = std::coroutine_handle<promise_type>::from_promise(*this); }
        TaskOf get_return_object() {
            return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TaskOf() noexcept = default;
    TaskOf(TaskOf&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    TaskOf& operator=(TaskOf&& o) noexcept {
        if (this != &o) {
            if (m_h) m_h.destroy();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    TaskOf(const TaskOf&) = delete;
    TaskOf& operator=(const TaskOf&) = delete;
    ~TaskOf() {
        if (m_h) m_h.destroy();
    }

    explicit operator bool() const noexcept { return static_cast<bool>(m_h); }
    bool done() const noexcept { return !m_h || m_h.done(); }

    // Awaiting a task runs it inside the awaiting one; the awaiting task resumes
    // (with the inner result, if any) as soon as the inner one ends.
    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) {
            detail::PromiseBase& o = detail::BaseOf(outer);
            promise_type& in = h.promise();
            in.parent = &o;
            in.root = o.root;
            o.wait = detail::WaitKind::Child;
            o.root->leaf = &in;
            return h;
        }
        T await_resume() {
            if (!h) {
                if constexpr (std::is_void_v<T>)
                    return;
                else
                    return T{};
            }
            if (h.promise().error) std::rethrow_exception(h.promise().error);
            if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{m_h}; }
    Awaiter operator co_await() & noexcept { return Awaiter{m_h}; }

    // Hands the frame over (to the scheduler).
    Handle release() noexcept { return std::exchange(m_h, {}); }

private:
    explicit TaskOf(Handle h) noexcept : m_h(h) {}
    Handle m_h{};
};

using Task = TaskOf<void>;

// A running task started with StartCoroutine; empty if it could not start.
// Reads as not running once it has ended or was stopped.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : m_id(id) {}
    std::uint64_t id() const noexcept { return m_id; }
    explicit operator bool() const noexcept { return m_id != 0; }
    bool running() const;  // linear look-up over the running tasks

    // Awaiting a handle waits until that task has ended.
    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const;
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            detail::PromiseBase& p = detail::BaseOf(h);
            p.pred = &Check;
            p.predCtx = this;
            p.SuspendOn(detail::WaitKind::Predicate);
        }
        void await_resume() const noexcept {}
        static bool Check(void* self);
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_id}; }

private:
    std::uint64_t m_id = 0;
};

// ---- waits ----

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BaseOf(h).SuspendOn(detail::WaitKind::Frame);
    }
    void await_resume() const noexcept {}
};

// Scaled seconds (Time::time).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Arm(detail::BaseOf(h));
    }
    void await_resume() const noexcept {}
    void Arm(detail::PromiseBase& p) const;
};

// Unscaled seconds (Time::unscaledTime).
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Arm(detail::BaseOf(h));
    }
    void await_resume() const noexcept {}
    void Arm(detail::PromiseBase& p) const;
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BaseOf(h).SuspendOn(detail::WaitKind::Fixed);
    }
    void await_resume() const noexcept {}
};

// Checked once a frame in the task pass; the callable lives in the waiting
// frame, so waiting allocates nothing.
template <class F, bool Expect>
struct WaitPredicate {
    F fn;
    bool await_ready() { return static_cast<bool>(fn()) == Expect; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::PromiseBase& p = detail::BaseOf(h);
        p.pred = &Check;
        p.predCtx = this;
        p.SuspendOn(detail::WaitKind::Predicate);
    }
    void await_resume() const noexcept {}
    static bool Check(void* self) {
        return static_cast<bool>(static_cast<WaitPredicate*>(self)->fn()) == Expect;
    }
};

template <class F>
WaitPredicate<std::decay_t<F>, true> WaitUntil(F&& fn) {
    return {std::forward<F>(fn)};
}
template <class F>
WaitPredicate<std::decay_t<F>, false> WaitWhile(F&& fn) {
    return {std::forward<F>(fn)};
}

}  // namespace eng
