#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class csSocket;

// One exchange with a side server (the device check, the access query) on a
// thread of its own, so that a slow or silent server never holds the frame
// loop. The body runs at once on that thread and leaves its results in state
// its owner keeps; the main thread polls IsDone once a frame and reads them
// after it turned true. Cancel, and the destructor, shut the body's socket
// down, which ends any wait at once, and the destructor joins the thread.
//
//   auto result = std::make_shared<Result>();
//   csSideExchange exchange([result](csSideExchange& x) {
//       std::shared_ptr<csSocket> s = x.Connect(host, port, &error);
//       ... send, read with a deadline, fill *result ...
//   });
//   ... each frame: if (exchange.IsDone()) use *result;
class csSideExchange {
public:
    using Body = std::function<void(csSideExchange& self)>;

    explicit csSideExchange(Body body);
    ~csSideExchange();
    csSideExchange(const csSideExchange&) = delete;
    csSideExchange& operator=(const csSideExchange&) = delete;

    // The body has returned; what it wrote is visible to the caller.
    bool IsDone() const { return m_bDone.load(std::memory_order_acquire); }
    void Cancel();
    bool IsCancelled() const { return m_bCancelled.load(std::memory_order_acquire); }

    // For the body: the blocking connect of the socket component (a 50 ms
    // wait for the connection), with the socket reachable by Cancel. None
    // when it fails or the exchange was cancelled (*error says why).
    std::shared_ptr<csSocket> Connect(const std::string& host, int32_t port, std::string* error);

private:
    std::mutex m_Lock;
    std::shared_ptr<csSocket> m_Socket;  // the body's current socket, guarded by m_Lock
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bDone{false};
    std::thread m_Thread;  // last: started once everything above exists
};
