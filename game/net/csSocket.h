#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// The one POSIX TCP wrapper of the client (IPv4, numeric hosts). Shared by
// owner and receive thread through a shared_ptr: Shutdown wakes a blocked
// receive at once, while the descriptor itself is closed only when the last
// holder lets go, so a thread never reads from a reused descriptor.
class csSocket {
public:
    ~csSocket();
    csSocket(const csSocket&) = delete;
    csSocket& operator=(const csSocket&) = delete;

    // Blocking connect. None on failure, with the reason in *error.
    static std::shared_ptr<csSocket> Connect(const std::string& host, int port, std::string* error);
    // How long the game's clients wait for a connect that would block.
    static constexpr int kConnectWaitMicros = 50000;
    // How long a blocking connect may take before it counts as one that would block: a peer that
    // never answers would otherwise hold the caller (the main thread, for the request client) for
    // the system's whole connect time-out, which is minutes.
    static constexpr int kConnectLimitMillis = 5000;
    // Blocking connect. One still under way after kConnectLimitMillis would block: it gets
    // waitMicros more to become writable, and is given up (closed) when it does not.
    static std::shared_ptr<csSocket> ConnectWithWait(const std::string& host, int port, int waitMicros,
                                                     std::string* error);
    // Takes over an accepted descriptor (the fake server's side).
    static std::shared_ptr<csSocket> Adopt(int fd);

    // Writes all n bytes, looping over short writes, without raising SIGPIPE.
    // Whole calls never interleave with another thread's send. Returns n, or
    // -1 on a socket error (reason in *error when given).
    int64_t SendAll(const uint8_t* data, size_t n, std::string* error = nullptr);

    // Blocking receive: > 0 bytes read, 0 when the peer closed or this side
    // shut down, -1 on a socket error (reason in *error).
    int64_t Receive(uint8_t* data, size_t n, std::string* error = nullptr);

    // Receives give up with an error after this long without data (0: never).
    void SetReceiveTimeout(int milliseconds);

    // Waits until a receive would not block (data, the peer's close, or this
    // side's Shutdown) or until the deadline. 1: ready, 0: the deadline
    // passed first, -1: a socket error (reason in *error).
    int WaitReadable(std::chrono::steady_clock::time_point deadline, std::string* error = nullptr) const;

    // Shuts both directions down; later receives return 0 and sends fail.
    void Shutdown();
    // Connected, not shut down, and the peer has not closed its side
    // (a pending close is seen without consuming any data).
    bool IsConnected() const;
    int Fd() const { return m_Fd; }

private:
    explicit csSocket(int fd);

    int m_Fd = -1;
    std::atomic<bool> m_bOpen{true};
    std::mutex m_SendLock;
};
