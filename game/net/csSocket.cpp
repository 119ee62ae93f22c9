/*
 * Wraps one TCP connection over IPv4 as a shared object that owns its descriptor from construction
 * until the destructor closes it. Both connect paths build the address, open a descriptor and
 * close it themselves on failure, so an object exists only for a connect that succeeded. After
 * that, sending, receiving and waiting share the flag m_bOpen, which Shutdown clears so that a
 * thread blocked here wakes and can tell a local stop from a fault.
 */
#include "game/net/csSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

std::string ErrnoText(int code) { return std::strerror(code); }

bool MakeAddress(const std::string& host, int port, sockaddr_in& addr, std::string* error) {
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    if (port < 0 || port > 65535) {
        SetError(error, "invalid port " + std::to_string(port));
        return false;
    }
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) {
        SetError(error, "invalid IPv4 address '" + host + "'");
        return false;
    }
    return true;
}

int NewSocket(std::string* error) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) SetError(error, ErrnoText(errno));
    return fd;
}

// 0: no time-out.
void SetSendTimeout(int fd, int milliseconds) {
    timeval tv{};
    tv.tv_sec = milliseconds / 1000;
    // The microseconds must stay below one million, hence the split: 1500 ms becomes 1 s and
    // 500000 µs.
    tv.tv_usec = (milliseconds % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

}  // namespace

csSocket::csSocket(int fd) : m_Fd(fd) {
    // Small writes go out at once instead of being held back to be merged with later ones.
    const int one = 1;
    ::setsockopt(m_Fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

csSocket::~csSocket() {
    if (m_Fd >= 0) ::close(m_Fd);
}

// Ownership passes to the object, so the caller must not close the descriptor afterwards.
std::shared_ptr<csSocket> csSocket::Adopt(int fd) {
    if (fd < 0) return nullptr;
    return std::shared_ptr<csSocket>(new csSocket(fd));
}

std::shared_ptr<csSocket> csSocket::Connect(const std::string& host, int port, std::string* error) {
    sockaddr_in addr{};
    if (!MakeAddress(host, port, addr, error)) return nullptr;
    const int fd = NewSocket(error);
    if (fd < 0) return nullptr;
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        SetError(error, ErrnoText(errno));
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<csSocket>(new csSocket(fd));
}

std::shared_ptr<csSocket> csSocket::ConnectWithWait(const std::string& host, int port, int waitMicros,
                                                    std::string* error) {
    sockaddr_in addr{};
    if (!MakeAddress(host, port, addr, error)) return nullptr;
    const int fd = NewSocket(error);
    if (fd < 0) return nullptr;
    // The connect blocks, as long as a far server takes to answer, up to the limit; the send
    // time-out is what bounds a blocking connect, and it is cleared again before any send.
    SetSendTimeout(fd, kConnectLimitMillis);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // On Linux a blocking connect that runs into the send time-out reports EINPROGRESS, so
        // these codes mean the attempt is still running.
        if (errno != EINPROGRESS && errno != EAGAIN && errno != EWOULDBLOCK && errno != EALREADY) {
            SetError(error, ErrnoText(errno));
            ::close(fd);
            return nullptr;
        }
        // Would block: a short wait for the socket to become writable.
        pollfd p{fd, POLLOUT, 0};
        // Rounded up, so 1 µs waits 1 ms; rounded down it would be 0 and poll would not wait at
        // all.
        const int timeoutMs = (waitMicros + 999) / 1000;
        do {
            rc = ::poll(&p, 1, timeoutMs);
        } while (rc < 0 && errno == EINTR);
        if (rc <= 0) {
            SetError(error, rc == 0 ? "connect timed out" : ErrnoText(errno));
            ::close(fd);
            return nullptr;
        }
        // A failed connect also makes the socket writable, so only SO_ERROR tells success from
        // refusal.
        int soError = 0;
        socklen_t len = sizeof soError;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            SetError(error, ErrnoText(soError != 0 ? soError : errno));
            ::close(fd);
            return nullptr;
        }
    }
    SetSendTimeout(fd, 0);
    return std::shared_ptr<csSocket>(new csSocket(fd));
}

// The lock is held for the whole buffer, so buffers from two threads never interleave on the wire.
// Returns n or -1, never a partial count; after -1 some of the bytes may already have gone out.
int64_t csSocket::SendAll(const uint8_t* data, size_t n, std::string* error) {
    std::lock_guard<std::mutex> lock(m_SendLock);
    if (!m_bOpen.load()) {
        SetError(error, "socket is closed");
        return -1;
    }
    size_t sent = 0;
    while (sent < n) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which by default ends the process. The kernel may take fewer bytes than offered, hence
        // the loop.
        const ssize_t rc = ::send(m_Fd, data + sent, n - sent, MSG_NOSIGNAL);
        if (rc < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText(errno));
            return -1;
        }
        sent += static_cast<size_t>(rc);
    }
    return static_cast<int64_t>(n);
}

// Returns what one recv yields, which may be less than n. Zero means the peer ended the stream or
// Shutdown was called here; an expired receive time-out comes back as -1.
int64_t csSocket::Receive(uint8_t* data, size_t n, std::string* error) {
    for (;;) {
        const ssize_t rc = ::recv(m_Fd, data, n, 0);
        if (rc >= 0) return rc;
        if (errno == EINTR) continue;
        if (!m_bOpen.load()) return 0;  // our own shutdown, not a fault
        SetError(error, ErrnoText(errno));
        return -1;
    }
}

void csSocket::SetReceiveTimeout(int milliseconds) {
    timeval tv{};
    // Zero or less leaves the structure all zero, which the system reads as no time-out.
    if (milliseconds > 0) {
        tv.tv_sec = milliseconds / 1000;
        tv.tv_usec = (milliseconds % 1000) * 1000;
    }
    ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

// Returns 1 when a receive will not block, 0 once the deadline has passed and -1 on a poll error.
// A deadline already past gives 0 without looking at the socket.
int csSocket::WaitReadable(std::chrono::steady_clock::time_point deadline, std::string* error) const {
    for (;;) {
        if (!m_bOpen.load()) return 1;  // a receive now returns 0 at once
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return 0;
        // Whole milliseconds, rounded up so the wait never ends just short of the deadline.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        pollfd p{m_Fd, POLLIN, 0};
        // The cap keeps the value within int. A poll that runs out just loops, so a deadline 150 s
        // away is waited for as 60, 60 and 30 s.
        const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(ms, 60'000)));
        if (rc > 0) return 1;  // readable, closed or failed: the receive says which
        if (rc < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText(errno));
            return -1;
        }
    }
}

void csSocket::Shutdown() {
    // The flag falls before the system call, so a Receive woken by it already sees the socket as
    // closed. The descriptor stays open until the destructor, so its number cannot be reused under
    // a thread still blocked on it.
    if (m_bOpen.exchange(false)) ::shutdown(m_Fd, SHUT_RDWR);
}

bool csSocket::IsConnected() const {
    if (!m_bOpen.load()) return false;
    pollfd p{m_Fd, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0) return false;
    if ((p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    if ((p.revents & POLLIN) != 0) {
        uint8_t b;
        // Readable can mean data or the end of the stream. Peeking one byte tells them apart and
        // leaves the byte for the next Receive.
        const ssize_t rc = ::recv(m_Fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
        if (rc == 0) return false;
        if (rc < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    }
    return true;
}
