/*
 * Runs a scripted game server on the loopback interface. One thread owns the listener and gives
 * accepted connections a thread of their own, which cuts incoming bytes into requests, records
 * them, picks a batch and writes it back. Tests steer it through fields guarded by m_Lock, and
 * wake the accept thread with a byte in a pipe; m_Changed wakes whoever waits for a change of
 * state. The free functions at the end build batches with one reply damaged in a chosen way.
 */
#include "testkit/FakeServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"

namespace testkit {

// Shared between the list and the serving thread. An entry stays in m_Connections after it closes,
// with open false, so that the destructor can still join its thread.
struct FakeServer::Connection {
    int id = 0;
    std::shared_ptr<csSocket> socket;
    std::thread thread;
    bool open = true;
    bool busy = false;  // reading or answering what came in (guarded by m_Lock)
    int withheld = 0;   // requests read and kept unanswered on purpose (guarded by m_Lock)
};

namespace {

// The server number is the top four bits of the opcode: 0x20000005 gives 2.
int ServerOf(int32_t opcode) { return static_cast<int>((static_cast<uint32_t>(opcode) >> 28) & 0xF); }

void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    const size_t at = out.size();
    out.resize(at + 4);
    csFrameReader::WriteInt32(out.data() + at, v);
}

}  // namespace

// Port 0 lets the system pick a free port, which OpenListener then stores in m_iPort.
FakeServer::FakeServer() : FakeServer(0) {}

FakeServer::FakeServer(int port) {
    m_iPort = port;
    // Non-blocking at both ends: the accept thread can drain the pipe until it is empty, and a
    // writer holding m_Lock never stalls on a full one.
    if (::pipe2(m_WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("FakeServer: pipe failed");
    std::string error;
    // Opened before the thread starts, so the port is known and taking connections when the
    // constructor returns.
    if (!OpenListener(&error)) throw std::runtime_error("FakeServer: " + error);
    m_AcceptThread = std::thread([this] { AcceptLoop(); });
    Quiet::Add(this, [this] { return Probe(); });
}

// Tells whether a request may still be on its way through the server, and how many are withheld on
// purpose. It follows a request's path: the listener's queue, the moment of accepting, then the
// open connections. Nothing here waits for traffic, as poll gets a zero timeout.
Quiet::Peer FakeServer::Probe() const {
    Quiet::Peer peer;
    std::lock_guard<std::mutex> lock(m_Lock);
    // A connection not accepted yet may already hold a request.
    if (m_bAccepting) peer.idle = false;
    if (m_ListenFd >= 0) {
        pollfd p{m_ListenFd, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) peer.idle = false;
    }
    for (const auto& c : m_Connections) {
        if (!c->open) continue;
        int unread = 0;
        // FIONREAD counts bytes that have arrived but were not received yet, which covers the gap
        // before Serve sets busy.
        if (c->busy || (::ioctl(c->socket->Fd(), FIONREAD, &unread) == 0 && unread > 0)) peer.idle = false;
        peer.withheld += c->withheld;
    }
    return peer;
}

FakeServer::~FakeServer() {
    // Comes first, so that Quiet stops probing before the members go away.
    Quiet::Remove(this);
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_bStopping = true;
    }
    m_Changed.notify_all();
    // The accept thread sleeps in poll without a timeout; the flag and the notify alone would not
    // wake it.
    const char b = 'x';
    (void)!::write(m_WakePipe[1], &b, 1);
    // Joined before the list is copied, so no connection can be added afterwards.
    if (m_AcceptThread.joinable()) m_AcceptThread.join();
    // Copied so that the joins run without m_Lock. Serve takes that lock on its way out, and
    // joining with it held would deadlock.
    std::vector<std::shared_ptr<Connection>> conns;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        conns = m_Connections;
    }
    // Ends the unlimited wait in Serve; without it the joins below could block forever.
    for (auto& c : conns) c->socket->Shutdown();
    for (auto& c : conns) {
        if (c->thread.joinable()) c->thread.join();
    }
    CloseListener();
    ::close(m_WakePipe[0]);
    ::close(m_WakePipe[1]);
}

// Reads m_iPort and writes it back: 0 becomes the port the system chose, and later calls bind that
// same port again. On failure it fills error and leaves m_ListenFd alone.
bool FakeServer::OpenListener(std::string* error) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    // Without this option, binding the port again could fail while earlier connections linger in
    // TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(m_iPort));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        *error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_iPort = ntohs(addr.sin_port);
    m_ListenFd = fd;
    return true;
}

void FakeServer::CloseListener() {
    if (m_ListenFd >= 0) ::close(m_ListenFd);
    // Refuse waits for this negative value, and it makes a second call do nothing.
    m_ListenFd = -1;
}

// After construction only this thread opens, closes and accepts on the
// listener, so Refuse and Listen never close a descriptor it is polling.
void FakeServer::AcceptLoop() {
    // Each turn brings the listener in line with m_bWantListen, announces the outcome, then sleeps
    // until a wake byte or a client arrives.
    for (;;) {
        int listenFd;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            if (m_bStopping) return;
            if (!m_bWantListen && m_ListenFd >= 0) CloseListener();
            if (m_bWantListen && m_ListenFd < 0) {
                std::string error;
                if (!OpenListener(&error)) m_bWantListen = false;  // port taken meanwhile: stay refusing
            }
            listenFd = m_ListenFd;
        }
        m_Changed.notify_all();
        pollfd fds[2] = {{m_WakePipe[0], POLLIN, 0}, {listenFd, POLLIN, 0}};
        // While refusing, only the pipe is polled, so Listen and the destructor can still wake the
        // thread.
        const int n = ::poll(fds, listenFd >= 0 ? 2 : 1, -1);
        // After EINTR both revents are still 0, so the turn ends at the check further down and the
        // loop starts over.
        if (n < 0 && errno != EINTR) return;
        if ((fds[0].revents & POLLIN) != 0) {
            char buf[64];
            // Several wake bytes collapse into one turn; the read fails once the pipe is empty.
            while (::read(m_WakePipe[0], buf, sizeof buf) > 0) {
            }
            continue;  // re-read the wanted state
        }
        if (listenFd < 0 || (fds[1].revents & POLLIN) == 0) continue;
        {
            // Taken off the listener and not in the list yet: a probe must still see it.
            std::lock_guard<std::mutex> lock(m_Lock);
            m_bAccepting = true;
        }
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_bAccepting = false;
            continue;
        }
        auto c = std::make_shared<Connection>();
        c->socket = csSocket::Adopt(fd);
        Behaviour behaviour;
        {
            // The flag falls and the connection joins the list under one lock, so a probe sees one
            // or the other.
            std::lock_guard<std::mutex> lock(m_Lock);
            m_bAccepting = false;
            c->id = ++m_iAccepted;
            behaviour = m_Behaviour;
            m_Connections.push_back(c);
        }
        m_Changed.notify_all();
        // Such a connection counts as accepted but never gets a thread, which is why the
        // destructor tests joinable.
        if (behaviour == Behaviour::DropOnAccept) {
            c->socket->Shutdown();
            std::lock_guard<std::mutex> lock(m_Lock);
            c->open = false;
            m_Changed.notify_all();
            continue;
        }
        c->thread = std::thread([this, c] { Serve(c); });
    }
}

void FakeServer::SetBatchFilter(std::function<void(const Request&, Batch&)> filter) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Filter = std::move(filter);
}

// Returns once the accept thread has closed the listener; connections already made stay open. The
// wait gives up m_Lock, which that thread needs. Calling this from the accept thread or with
// m_Lock held would hang.
void FakeServer::Refuse() {
    std::unique_lock<std::mutex> lock(m_Lock);
    m_bWantListen = false;
    const char b = 'r';
    (void)!::write(m_WakePipe[1], &b, 1);
    m_Changed.wait(lock, [this] { return m_ListenFd < 0; });
}

void FakeServer::Listen() {
    std::unique_lock<std::mutex> lock(m_Lock);
    m_bWantListen = true;
    const char b = 'l';
    (void)!::write(m_WakePipe[1], &b, 1);
    // When the port cannot be bound, the accept thread sets m_bWantListen back to false, which
    // ends this wait and leads to the throw.
    m_Changed.wait(lock, [this] { return m_ListenFd >= 0 || !m_bWantListen; });
    if (m_ListenFd < 0) throw std::runtime_error("FakeServer: could not listen again on the same port");
}

// One connection's thread: it waits for bytes, then answers the requests they complete. A frame
// may arrive in pieces, so reader lives across rounds and keeps the unfinished part.
void FakeServer::Serve(std::shared_ptr<Connection> c) {
    csFrameReader reader;
    std::vector<uint8_t> chunk(csFrameReader::kChunkSize);
    PacketEntry e;
    bool open = true;
    while (open) {
        // Quiet between requests unless bytes wait in the socket; busy from the moment they do
        // until they are answered, so that a probe never sees neither.
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            c->busy = false;
        }
        // No deadline: this ends when bytes arrive or the socket is shut down, as the destructor
        // and DropAll do.
        if (c->socket->WaitReadable(std::chrono::steady_clock::time_point::max()) <= 0) break;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            c->busy = true;
        }
        const int64_t n = c->socket->Receive(chunk.data(), chunk.size());
        if (n <= 0) break;
        reader.Append(chunk.data(), static_cast<size_t>(n));
        // One read may complete several requests; all of them are handled before the thread waits
        // again.
        for (;;) {
            const auto res = reader.Next(e);
            if (res == csFrameReader::Result::Malformed) {
                open = false;
                break;
            }
            if (res == csFrameReader::Result::NeedMore) break;
            Request r{c->id, e.m_iOpcode, e.m_arrPayload};
            Behaviour behaviour;
            {
                std::lock_guard<std::mutex> lock(m_Lock);
                // Recorded before it is answered, so WaitForRequests can return while the reply is
                // still unsent.
                m_Requests.push_back(r);
                behaviour = m_Behaviour;
                // Raised under the lock that records the request, so a test that sees the request
                // also sees it withheld. It is not lowered again; a probe stops counting it when
                // the connection closes.
                if (behaviour == Behaviour::Silent) ++c->withheld;
            }
            m_Changed.notify_all();
            if (behaviour == Behaviour::DropOnRequest) {
                open = false;
                break;
            }
            if (behaviour == Behaviour::Silent) continue;
            if (!Answer(*c, r)) {
                open = false;
                break;
            }
        }
    }
    c->socket->Shutdown();
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        c->open = false;
        c->busy = false;
    }
    m_Changed.notify_all();
}

// Chooses a batch, frames it and sends it; false tells Serve to close the connection. The sources
// in falling precedence are the gate, the queued scripts, the responder, the standing batch, the
// built-in notice and the catch-all. A request that none of them takes goes on with a default
// Batch.
bool FakeServer::Answer(Connection& c, const Request& r) {
    if (r.m_iOpcode == kGamePing) return true;  // the real servers never answer it
    Batch batch;
    bool scripted = false;
    int32_t session;
    int32_t noticeFlag;
    Delivery delivery;
    size_t splitAt;
    std::chrono::milliseconds pause{0};
    {
        // The gate, responders, filter and session hook run with this lock held, so they must not
        // call methods of this server that take it.
        std::unique_lock<std::mutex> lock(m_Lock);
        auto q = m_Scripts.find(r.m_iOpcode);
        // Asked first, so a request it answers does not use up a queued batch.
        std::optional<Batch> gated = m_Gate ? m_Gate(r) : std::nullopt;
        if (gated) {
            batch = std::move(*gated);
            scripted = true;
        } else if (q != m_Scripts.end() && !q->second.empty()) {
            // A queued batch serves one request. With two queued and a standing batch set, the
            // third request gets the standing one.
            batch = std::move(q->second.front());
            q->second.pop_front();
            scripted = true;
        } else if (auto f = m_Responders.find(r.m_iOpcode); f != m_Responders.end()) {
            batch = f->second(r);
            scripted = true;
        } else if (auto a = m_Always.find(r.m_iOpcode); a != m_Always.end()) {
            batch = a->second;
            scripted = true;
        }
        if (!scripted && r.m_iOpcode == kGetTeagongji) {
            std::vector<uint8_t> p;
            // The length counts UTF-16 units, not bytes. Each unit goes low byte first, so 0xAC00
            // is sent as 00 AC.
            PutInt32(p, static_cast<int32_t>(m_strNotice.size()));
            for (char16_t u : m_strNotice) {
                p.push_back(static_cast<uint8_t>(u & 0xFF));
                p.push_back(static_cast<uint8_t>(u >> 8));
            }
            batch.frames.push_back({kGetTeagongjiSucc, std::move(p)});
            scripted = true;
        }
        if (!scripted && m_Otherwise) {
            batch = m_Otherwise(r);
            scripted = true;
        }
        if (scripted && m_Filter) m_Filter(r, batch);
        // Copied before the step below: with a session of 100 and a step of 1, this reply carries
        // 100 and the next one 101.
        session = m_iSession;
        noticeFlag = m_iNoticeFlag;
        const bool ended = ServerOf(r.m_iOpcode) == 2 && r.m_iOpcode != kGetTeagongji && batch.end;
        // The hook gets the number the end frame will carry: the batch's own if set, otherwise the
        // server's.
        if (ended && m_SessionHook) m_SessionHook(r, batch, batch.session.value_or(session));
        // Only batches that take the server's own value use one up.
        if (ended && !batch.session) m_iSession += m_iSessionStep;
        if (m_bHold) {
            // Held back on purpose: frame time may move on meanwhile.
            c.busy = false;
            ++c.withheld;
            // The batch is already chosen and the session advanced, so scripts changed during the
            // hold do not affect this reply. The delivery mode is read afterwards, so a change to
            // that does.
            m_Changed.wait(lock, [this] { return !m_bHold || m_bStopping; });
            --c.withheld;
            c.busy = true;
        }
        if (m_bStopping) return false;
        delivery = m_Delivery;
        splitAt = m_SplitAt;
        if (delivery == Delivery::Trickle) pause = m_Trickle;
    }
    const int server = ServerOf(r.m_iOpcode);
    if (!scripted && server != 1 && server != 2) {  // chat and device check: silence
        std::lock_guard<std::mutex> lock(m_Lock);
        ++c.withheld;
        return true;
    }

    std::vector<uint8_t> bytes;
    // Offsets where each frame stops, counted from the start of the batch. With an 8-byte header,
    // payloads of 4 and 0 bytes give 12 and 20.
    std::vector<size_t> ends;
    auto add = [&](int32_t op, const std::vector<uint8_t>& payload) {
        csFrameReader::AppendFrame(bytes, op, payload.data(), payload.size());
        ends.push_back(bytes.size());
    };
    // The notice reply is a single frame, sent without an end frame.
    if (r.m_iOpcode == kGetTeagongji) {
        if (!batch.frames.empty()) add(batch.frames.front().m_iOpcode, batch.frames.front().m_arrPayload);
    } else {
        for (const auto& f : batch.frames) add(f.m_iOpcode, f.m_arrPayload);
        if (batch.end && server == 2)
            add(kPacketEnd,
                PacketEndPayload(batch.session.value_or(session), batch.teagongji.value_or(noticeFlag)));
        if (batch.end && server == 1) add(kAccessEnd, {});
    }
    // Raw bytes follow the end frame and form one write of their own.
    if (!batch.raw.empty()) {
        bytes.insert(bytes.end(), batch.raw.begin(), batch.raw.end());
        ends.push_back(bytes.size());
    }

    std::vector<size_t> writes;
    switch (delivery) {
        case Delivery::Whole:
            writes = ends;
            break;
        case Delivery::Coalesced:
            writes = {bytes.size()};
            break;
        case Delivery::Split:
            // A split point at 0 or past the last byte would leave an empty piece, so the batch
            // then goes out whole.
            if (splitAt > 0 && splitAt < bytes.size()) writes.push_back(splitAt);
            writes.push_back(bytes.size());
            break;
        case Delivery::ByteByByte:
        case Delivery::Trickle:
            // Three bytes give the ends 1, 2 and 3. Trickle differs from ByteByByte only in its
            // pause.
            for (size_t i = 1; i <= bytes.size(); ++i) writes.push_back(i);
            break;
    }
    const bool sent = SendBytes(c, bytes, writes, batch.cutAt, pause);
    if (batch.goneAfter) {
        // The listener closes before the connection does, so a client that reconnects on losing it
        // is refused. m_Lock is free here, as Refuse requires.
        Refuse();
        return false;
    }
    if (!sent) return false;
    if (batch.closeAfter || batch.cutAt < bytes.size()) return false;
    return true;
}

// Takes the ends as offsets, not lengths, and stops at cutAt. Ends 12 and 20 with a cut at 15 send
// bytes 0 to 11, then 12 to 14. False means a failed send or a server that is stopping; a cut
// still returns true, and Answer closes the connection for it.
bool FakeServer::SendBytes(Connection& c, const std::vector<uint8_t>& bytes,
                           const std::vector<size_t>& writeEnds, size_t cutAt,
                           std::chrono::milliseconds pause) {
    size_t at = 0;
    const size_t limit = std::min(cutAt, bytes.size());
    for (size_t end : writeEnds) {
        if (pause.count() > 0 && at > 0) {
            std::unique_lock<std::mutex> lock(m_Lock);
            // A sleep that the destructor can interrupt; other notifications just resume it. The
            // first piece goes out without a pause.
            if (m_Changed.wait_for(lock, pause, [this] { return m_bStopping; })) return false;
        }
        end = std::min(end, limit);
        if (end > at) {
            if (c.socket->SendAll(bytes.data() + at, end - at) < 0) return false;
            at = end;
        }
        if (at >= limit) break;
    }
    return true;
}

void FakeServer::Script(int32_t requestOpcode, std::vector<PacketEntry> frames) {
    Batch b;
    b.frames = std::move(frames);
    ScriptBatch(requestOpcode, std::move(b));
}

// Batches for one opcode queue up and are used in the order they were added.
void FakeServer::ScriptBatch(int32_t requestOpcode, Batch batch) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Scripts[requestOpcode].push_back(std::move(batch));
}

void FakeServer::ScriptAlways(int32_t requestOpcode, Batch batch) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Always[requestOpcode] = std::move(batch);
}

void FakeServer::ScriptWith(int32_t requestOpcode, std::function<Batch(const Request&)> answer) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Responders[requestOpcode] = std::move(answer);
}

void FakeServer::ScriptOtherwise(std::function<Batch(const Request&)> answer) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Otherwise = std::move(answer);
}

void FakeServer::SetGate(std::function<std::optional<Batch>(const Request&)> gate) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Gate = std::move(gate);
}

void FakeServer::SetSessionHook(std::function<void(const Request&, const Batch&, int32_t session)> hook) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_SessionHook = std::move(hook);
}

void FakeServer::SetSession(int32_t session) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_iSession = session;
}

void FakeServer::SetSessionStep(int32_t step) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_iSessionStep = step;
}

void FakeServer::SetNoticeFlag(int32_t teagongji) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_iNoticeFlag = teagongji;
}

void FakeServer::SetTrickleInterval(std::chrono::milliseconds interval) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Trickle = interval;
}

void FakeServer::SetNoticeText(std::u16string text) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_strNotice = std::move(text);
}

// splitAt counts from the first byte of the whole batch, headers included, and matters to Split
// alone.
void FakeServer::SetDelivery(Delivery delivery, size_t splitAt) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Delivery = delivery;
    m_SplitAt = splitAt;
}

// Read at each accept and each request, so connections already open follow the change from their
// next request.
void FakeServer::SetBehaviour(Behaviour behaviour) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Behaviour = behaviour;
}

void FakeServer::Hold() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bHold = true;
}

// Lets a test read data that its callbacks write, since those run under the same lock. f must not
// call a method that takes m_Lock.
void FakeServer::WithLock(const std::function<void()>& f) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    f();
}

void FakeServer::Release() {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_bHold = false;
    }
    m_Changed.notify_all();
}

void FakeServer::Push(const std::vector<PacketEntry>& frames) {
    std::vector<uint8_t> bytes;
    for (const auto& f : frames)
        csFrameReader::AppendFrame(bytes, f.m_iOpcode, f.m_arrPayload.data(), f.m_arrPayload.size());
    PushRaw(bytes);
}

void FakeServer::PushRaw(const std::vector<uint8_t>& bytes) {
    std::vector<std::shared_ptr<Connection>> conns;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        for (auto& c : m_Connections) {
            if (c->open) conns.push_back(c);
        }
    }
    // Sent from the caller's thread without m_Lock, so a slow socket does not stall the server.
    // The result is ignored, as a client may be leaving.
    for (auto& c : conns) c->socket->SendAll(bytes.data(), bytes.size());
}

// Only shuts the sockets down. The serving threads mark them closed a little later, so a test
// should follow with WaitForOpenConnections(0). The listener keeps accepting.
void FakeServer::DropAll() {
    std::vector<std::shared_ptr<Connection>> conns;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        conns = m_Connections;
    }
    for (auto& c : conns) c->socket->Shutdown();
}

std::vector<FakeServer::Request> FakeServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Requests;
}

std::vector<FakeServer::Request> FakeServer::RequestsOf(int32_t opcode) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    std::vector<Request> out;
    for (const auto& r : m_Requests) {
        if (r.m_iOpcode == opcode) out.push_back(r);
    }
    return out;
}

int FakeServer::Accepted() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_iAccepted;
}

int FakeServer::OpenConnections() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return static_cast<int>(
        std::count_if(m_Connections.begin(), m_Connections.end(), [](const auto& c) { return c->open; }));
}

// count is the total since construction, not the number of new requests. False means the budget
// ran out first.
bool FakeServer::WaitForRequests(size_t count, std::chrono::milliseconds budget) const {
    std::unique_lock<std::mutex> lock(m_Lock);
    return m_Changed.wait_for(lock, budget, [&] { return m_Requests.size() >= count; });
}

bool FakeServer::WaitForAccepted(int count, std::chrono::milliseconds budget) const {
    std::unique_lock<std::mutex> lock(m_Lock);
    return m_Changed.wait_for(lock, budget, [&] { return m_iAccepted >= count; });
}

bool FakeServer::WaitForOpenConnections(int count, std::chrono::milliseconds budget) const {
    std::unique_lock<std::mutex> lock(m_Lock);
    return m_Changed.wait_for(lock, budget, [&] {
        // Needs the exact number, unlike the two waits above, because this count can fall as well
        // as rise.
        return std::count_if(m_Connections.begin(), m_Connections.end(),
                             [](const auto& c) { return c->open; }) == count;
    });
}

std::vector<uint8_t> FakeServer::Frame(int32_t opcode, const std::vector<uint8_t>& payload) {
    return csFrameReader::MakeFrame(opcode, payload);
}

std::vector<uint8_t> FakeServer::PacketEndPayload(int32_t session, int32_t teagongji) {
    std::vector<uint8_t> p;
    PutInt32(p, session);
    PutInt32(p, teagongji);
    return p;
}

bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (!pred()) {
        // Asks once more at the deadline, in case the condition came true after the last check.
        if (std::chrono::steady_clock::now() >= deadline) return pred();
        std::this_thread::yield();
    }
    return true;
}

std::vector<LostPurchase> LostPurchases() {
    std::vector<LostPurchase> cases;
    for (const ReplyDamage how : kReplyDamages) cases.push_back({how, true});
    cases.push_back({ReplyDamage::Drop, false});
    return cases;
}

const char* DamageName(ReplyDamage how) {
    switch (how) {
        case ReplyDamage::Short:
            return "short";
        case ReplyDamage::Unknown:
            return "unknown";
        case ReplyDamage::Cut:
            return "cut";
        case ReplyDamage::Drop:
            return "drop";
    }
    return "?";
}

// at is the frame's byte offset in the batch. True asks the caller to remove the frame, which
// cannot be done here through a reference into its vector.
bool DamageFrame(FakeServer::Batch& b, PacketEntry& frame, size_t at, ReplyDamage how) {
    switch (how) {
        case ReplyDamage::Short:
            // The frame is built later from this shorter payload, so its framing stays valid and
            // only its content falls short. An empty payload stays as it is.
            frame.m_arrPayload.resize(frame.m_arrPayload.size() / 2);
            return false;
        case ReplyDamage::Unknown:
            frame.m_iOpcode = (FakeServer::kPacketEnd & ~0xFFFF) | 0xFFF0;  // no message's
            return false;
        case ReplyDamage::Cut:
            // Cuts halfway through the frame, its 8-byte header included: at 20 with a 12-byte
            // payload gives 30. The smaller value wins, so an earlier cut is kept.
            b.cutAt = std::min(b.cutAt, at + (8 + frame.m_arrPayload.size()) / 2);
            return false;
        case ReplyDamage::Drop:
            return true;
    }
    return false;
}

FakeServer::Batch DamagedBatch(std::vector<PacketEntry> frames, size_t which, ReplyDamage how) {
    FakeServer::Batch b;
    size_t at = 0;
    // Adds up the frames ahead of the chosen one: a single 4-byte payload before it gives 12. An
    // index past the end damages nothing.
    for (size_t i = 0; i < which && i < frames.size(); ++i) at += 8 + frames[i].m_arrPayload.size();
    if (which < frames.size() && DamageFrame(b, frames[which], at, how))
        frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(which));
    b.frames = std::move(frames);
    return b;
}

}  // namespace testkit
