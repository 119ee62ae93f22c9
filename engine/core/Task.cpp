/*
 * Keeps running tasks in one shared list of root promises and resumes them from the loop's passes.
 * StartCoroutine appends a root and runs it at once to its first wait; after that ResumeTasks asks
 * Ready about the root's leaf, the innermost suspended task, and RunRoot resumes that leaf.
 * Stopping a task goes through KillRoot, which leaves a null hole in the list, so indices held by
 * loops further up the stack stay valid until CompactTasks closes the gaps. Task frames themselves
 * come from per-thread free lists.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"

namespace eng {

namespace detail {

TaskState& TaskData() noexcept {
    // Allocated once and not destroyed, so code that runs at exit can still reach the list.
    static TaskState* t = new TaskState;
    return *t;
}

namespace {

// Sanitizer builds keep plain allocations so a use of a freed frame is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept

// The link is written into the freed block itself, so a list needs no memory of its own.
struct FreeFrame {
    FreeFrame* next;
};

// Set once the thread's lists are gone: frames freed later (in exit-time destructors) go
// straight back to the heap.
thread_local bool t_listsGone = false;

// One free list per size class; the frames still held go back to the heap when the thread ends.
struct FrameLists {
    FreeFrame* heads[kClasses] = {};
    ~FrameLists() {
        t_listsGone = true;
        for (FreeFrame*& head : heads)
            while (head) {
                FreeFrame* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
    }
};

FrameLists& Lists() {
    thread_local FrameLists lists;
    return lists;
}

// Rounds up to whole grains: 1 to 64 bytes give class 1, 65 gives 2, and 4032 gives 63, the last
// class with a list.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* PromiseBase::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c == 0 || c >= kClasses || t_listsGone) return ::operator new(size);
    FreeFrame*& head = Lists().heads[c];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    // Allocates the full class size, not the requested one: a 70-byte frame gets 128 bytes, so the
    // block can later serve any frame of class 2.
    return ::operator new(c* kGrain);
}

void PromiseBase::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    // Both paths end in the global heap functions, so a frame made while the lists existed may
    // still be freed directly once they are gone.
    if (!kPooled || c == 0 || c >= kClasses || t_listsGone) {
        ::operator delete(frame);
        return;
    }
    FrameLists& lists = Lists();
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = lists.heads[c];
    lists.heads[c] = node;
}

void PromiseBase::SuspendOn(WaitKind k) {
    wait = k;
    // Ready compares this stamp with the current frame, so a task that suspends in frame 7 is not
    // resumed by the task pass before frame 8.
    frame = Time::frameCount;
    root->leaf = this;
}

// Takes a root off the list and away from its component.
void CoreAccess::Unlink(PromiseBase* root) {
    auto& t = TaskData();
    if (root->slot < t.tasks.size() && t.tasks[root->slot] == root) {
        t.tasks[root->slot] = nullptr;
        t.holes = true;
    }
    if (root->owner) {
        --root->owner->m_taskCount;
        root->owner = nullptr;
    }
}

void CoreAccess::KillRoot(PromiseBase* root) {
    if (root->killed) return;
    // Set, and the root unlinked, before the frame is destroyed: destructors of the task's locals
    // may call back into the stop functions, and must not find it again.
    root->killed = true;
    Unlink(root);
    // A task that is running now is freed by whoever resumed it, once it suspends.
    if (!root->running) root->self.destroy();
}

void CoreAccess::KillTasksOf(Component* c) {
    if (c->m_taskCount == 0) return;
    auto& t = TaskData();
    // Indexes and rereads the size because a destructor run by KillRoot may start a task and grow
    // the list. The owner's count ends the walk early.
    for (std::size_t i = 0; i < t.tasks.size() && c->m_taskCount > 0; ++i) {
        PromiseBase* p = t.tasks[i];
        if (p && p->owner == c) KillRoot(p);
    }
}

void CoreAccess::RunRoot(PromiseBase* root) {
    // Taken before resuming: the run may move root->leaf, or free this inner frame, so the local
    // is not touched afterwards.
    PromiseBase* leaf = root->leaf;
    leaf->wait = WaitKind::None;
    root->running = true;
    leaf->self.resume();
    root->running = false;
    if (root->killed) {
        root->self.destroy();
        return;
    }
    if (root->self.done()) {
        // The exception is held in the promise, which is part of the frame, so it is copied out
        // before destroy() and rethrown last.
        std::exception_ptr err = root->error;
        Unlink(root);
        root->self.destroy();
        if (err) std::rethrow_exception(err);
    }
}

// Float seconds summed frame by frame land a hair off the exact target; a
// microsecond of slack keeps a 0.3 s wait at 3 frames of 0.1 s.
constexpr double kTimeSlack = 1e-6;

static bool Ready(const PromiseBase& leaf, bool fixedStep) {
    // The fixed pass takes fixed waits alone and skips the frame check, so such a task may resume
    // in the frame it suspended in.
    if (fixedStep) return leaf.wait == WaitKind::Fixed;
    if (leaf.frame >= Time::frameCount) return false;
    switch (leaf.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::Scaled:
            return Time::eng_time + kTimeSlack >= leaf.until;
        case WaitKind::Realtime:
            return Time::eng_unscaledTime + kTimeSlack >= leaf.until;
        case WaitKind::Predicate:
            return leaf.pred(leaf.predCtx);
        case WaitKind::Fixed:
        // Child marks a parent whose inner task is the leaf; the parent is resumed by the inner
        // task's final awaiter, not from here.
        case WaitKind::Child:
            return false;
    }
    return false;
}

void CoreAccess::ResumeTasks(bool fixedStep) {
    auto& t = TaskData();
    {
        PassGuard guard(t.passDepth);
        // Tasks started during this pass lie past n. They have already run to their first wait.
        const std::size_t n = t.tasks.size();
        for (std::size_t i = 0; i < n; ++i) {
            PromiseBase* p = t.tasks[i];
            if (!p || p->killed) continue;
            if (!Ready(*p->leaf, fixedStep)) continue;
            RunRoot(p);
        }
    }
    // Outside the guard's scope, since compaction does nothing while passDepth is above zero. If
    // RunRoot throws, this is skipped and holes stays set for a later pass.
    CompactTasks();
}

void CoreAccess::CompactTasks() {
    auto& t = TaskData();
    if (!t.holes || t.passDepth > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < t.tasks.size(); ++i) {
        PromiseBase* p = t.tasks[i];
        if (!p) continue;
        // The slot must follow the move, as Unlink finds the entry by it. With [A, null, C], C
        // goes from slot 2 to 1 and the list shrinks to two.
        p->slot = out;
        t.tasks[out++] = p;
    }
    t.tasks.resize(out);
    t.holes = false;
}

void CoreAccess::KillAllTasks() {
    auto& t = TaskData();
    // Freeing a frame may start or stop others: repeat until none is left.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (std::size_t i = 0; i < t.tasks.size(); ++i) {
            if (PromiseBase* p = t.tasks[i]) {
                any = true;
                KillRoot(p);
            }
        }
        if (!any) break;
    }
    t.passDepth = 0;
    CompactTasks();
}

}  // namespace detail

using detail::CoreAccess;
using detail::TaskData;

void WaitSeconds::Arm(detail::PromiseBase& p) const {
    // At 2.0 s a 0.3 s wait is due at about 2.3 s. A zero wait is due at once but still passes to
    // the next frame through Ready's frame check.
    p.until = Time::eng_time + static_cast<double>(seconds);
    p.SuspendOn(detail::WaitKind::Scaled);
}

void WaitRealtime::Arm(detail::PromiseBase& p) const {
    p.until = Time::eng_unscaledTime + static_cast<double>(seconds);
    p.SuspendOn(detail::WaitKind::Realtime);
}

bool Coroutine::running() const {
    if (m_id == 0) return false;
    for (detail::PromiseBase* p : TaskData().tasks)
        if (p && p->id == m_id && !p->killed) return true;
    return false;
}

bool Coroutine::Awaiter::await_ready() const { return !Coroutine(id).running(); }
// Looks the task up by id, so the awaited task's frame, perhaps freed by now, is not touched.
bool Coroutine::Awaiter::Check(void* self) { return !Coroutine(static_cast<Awaiter*>(self)->id).running(); }

Coroutine Component::StartCoroutine(Task task, std::string_view name) {
    // From here the frame belongs to this function, which must destroy it or put it on the list.
    auto h = task.release();
    if (!h) return {};
    if (m_destroying || !m_gameObject || !m_gameObject->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine: '{}' is inactive or being destroyed; the task was not started",
                          m_gameObject ? m_gameObject->name() : std::string());
        h.destroy();
        return {};
    }
    auto& t = TaskData();
    detail::PromiseBase& p = h.promise();
    p.owner = this;
    p.id = ++t.nextId;
    p.name.assign(name);
    p.slot = t.tasks.size();
    t.tasks.push_back(&p);
    ++m_taskCount;
    // Made before the run, because a task that ends before its first wait has its promise freed
    // inside RunRoot.
    const Coroutine handle(p.id);
    CoreAccess::RunRoot(&p);
    return handle;
}

void Component::StopCoroutine(const Coroutine& handle) {
    if (!handle) return;
    for (detail::PromiseBase* p : TaskData().tasks) {
        if (p && p->id == handle.id()) {
            CoreAccess::KillRoot(p);
            // Leaves at once: KillRoot may have grown the list, which would invalidate the
            // range-for iterators.
            return;
        }
    }
}

void Component::StopCoroutine(std::string_view name) {
    if (m_taskCount == 0) return;
    auto& t = TaskData();
    // Does not stop at the first match, since several tasks may share a name; indexing tolerates
    // growth during KillRoot.
    for (std::size_t i = 0; i < t.tasks.size(); ++i) {
        detail::PromiseBase* p = t.tasks[i];
        if (p && p->owner == this && p->name == name) CoreAccess::KillRoot(p);
    }
}

void Component::StopAllCoroutines() { CoreAccess::KillTasksOf(this); }

}  // namespace eng
