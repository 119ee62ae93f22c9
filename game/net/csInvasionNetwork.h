#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/net/PacketEntry.h"

class csNetworkManager;

// The invasion screen's receive loop. While the screen is open its requests go out without a
// reply thread; this loop keeps reading the game connection (csNetworkManager::ReceiveFrames),
// queues each read's frames as one batch under its lock, and the screen's physics step drains
// the batches on the main thread. The loop ends on an empty read (closed connection), after a
// leave reply, after the war-start reply (the battle takes over) or when stopped.
//
//   csInvasionNetwork loop(*net);       // after the enter batch has been handled
//   loop.Start();
//   ... each physics step:
//   loop.Drain([&](const PacketEntry& e) { switch (e.m_iOpcode) ... });
//   ... leaving:
//   net->SendLeaveInvasion(); loop.BeginLeave();
//   ... each frame: if (loop.UpdateLeave(dt) != LeaveState::Waiting) carry on;
//
// Call Start only once no reply thread of the manager is alive (IsReceiving false), and Stop
// before the manager's connection is replaced: the loop reads the manager's socket and
// reader, which only one thread may use at a time.
class csInvasionNetwork {
public:
    // Where a leave request stands. A leave reply (success or failure), the loop's end and
    // the time-out all end the wait, so the lobby never hangs on a reply that cannot come.
    enum class LeaveState { Idle, Waiting, Left, Failed, Closed, TimedOut };

    static constexpr float kLeaveTimeout = 5.0f;  // seconds of frames

    explicit csInvasionNetwork(csNetworkManager& net);
    ~csInvasionNetwork();
    csInvasionNetwork(const csInvasionNetwork&) = delete;
    csInvasionNetwork& operator=(const csInvasionNetwork&) = delete;

    // False when a loop is already running. Pushes the manager kept from behind the last batch
    // end are queued first.
    bool Start();
    // Shuts the manager's socket down, which wakes the blocked read, and joins the thread.
    void Stop();
    bool IsRunning() const { return m_bRunning.load(std::memory_order_acquire); }
    // A batch waits to be drained.
    bool Pending() const;

    // Main thread: hands every queued frame, oldest batch first, to the handler, outside the
    // lock (a handler may send, stop the loop or reconnect). Returns the batches taken.
    size_t Drain(const std::function<void(const PacketEntry&)>& handler);

    // A request without a reply thread is about to go out (call it before sending, so a quick reply
    // is not missed): it counts as on its way (eng::InFlight) until the loop posts a batch with its
    // end of batch, or ends. Cancel it when the request did not leave.
    void AwaitReply();
    void CancelAwait() { EndReplyWait(); }

    void BeginLeave();
    // Main thread, once a frame: advances the time-out and returns the leave state.
    LeaveState UpdateLeave(float deltaTime);
    LeaveState GetLeaveState() const { return m_eLeave; }

private:
    void Loop();
    void Post(std::vector<PacketEntry>&& batch);
    void EndLeaveWait();
    void EndReplyWait();

    csNetworkManager& m_Net;
    std::thread m_Thread;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bEnded{false};  // the loop thread has finished its work
    std::atomic<int> m_iEnd{0};         // how it ended, as a LeaveState (Idle: war start or stop)
    mutable std::mutex m_Lock;
    std::vector<std::vector<PacketEntry>> m_Queue;  // guarded by m_Lock
    std::vector<std::vector<PacketEntry>> m_Draining;
    LeaveState m_eLeave = LeaveState::Idle;  // main thread only
    float m_fLeaveWait = 0.0f;
    std::atomic<bool> m_bLeaveInFlight{false};  // a leave reply is counted on its way (eng::InFlight)
    std::atomic<bool> m_bReplyInFlight{false};  // another request's reply is, the same way
};
