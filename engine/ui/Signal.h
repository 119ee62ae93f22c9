#pragma once
// Listener lists of the UI controls and presentation components
// (button clicks, value changes, animation completion, ...).
//
// Listeners run in the order added. A listener may add or remove listeners
// (added ones run from the next Invoke on; removed ones are skipped at once)
// and may destroy the signal's owner inside Invoke: the loop stops safely.
// Invoke allocates nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (Frame* f = m_frames; f; f = f->outer) f->dead = true;
    }

    // Returns an id for RemoveListener (never 0).
    int AddListener(Listener fn) {
        if (!fn) return 0;
        m_slots.push_back(std::make_unique<Slot>(Slot{++m_nextId, std::move(fn)}));
        return m_nextId;
    }
    void RemoveListener(int id) {
        for (auto& s : m_slots) {
            if (s->id == id) s->id = 0;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& s : m_slots) s->id = 0;
        Compact();
    }
    // Listeners still attached.
    std::size_t listenerCount() const noexcept {
        std::size_t n = 0;
        for (const auto& s : m_slots) n += s->id != 0;
        return n;
    }

    void Invoke(Args... args) {
        Frame frame{m_frames};
        m_frames = &frame;
        const std::size_t n = m_slots.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Slots are boxed so a listener added meanwhile cannot move the one running.
            Slot& slot = *m_slots[i];
            if (slot.id == 0) continue;
            slot.fn(args...);
            if (frame.dead) return;
        }
        m_frames = frame.outer;
        Compact();
    }

private:
    struct Slot {
        int id;
        Listener fn;
    };
    struct Frame {
        Frame* outer;
        bool dead = false;
    };
    void Compact() {
        if (m_frames) return;  // inside Invoke: indices must stay put
        std::erase_if(m_slots, [](const std::unique_ptr<Slot>& s) { return s->id == 0; });
    }

    std::vector<std::unique_ptr<Slot>> m_slots;
    Frame* m_frames = nullptr;
    int m_nextId = 0;
};

// Holds one listener of a signal and removes it when it goes, so a
// component that hears a longer-lived signal keeps one as a member. The
// signal must outlive it (class-wide signals do).
class Subscription {
public:
    Subscription() = default;
    template <class... Args, class F>
    Subscription(Signal<Args...>& signal, F&& fn) {
        const int id = signal.AddListener(std::forward<F>(fn));
        m_remove = [&signal, id] { signal.RemoveListener(id); };
    }
    Subscription(Subscription&& other) noexcept : m_remove(std::move(other.m_remove)) {
        other.m_remove = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_remove = std::move(other.m_remove);
            other.m_remove = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_remove) m_remove();
        m_remove = nullptr;
    }
    explicit operator bool() const noexcept { return static_cast<bool>(m_remove); }

private:
    std::function<void()> m_remove;
};

}  // namespace eng
