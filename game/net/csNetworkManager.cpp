/*
 * Runs request and reply exchanges with the game server over one socket per client. SendRequest
 * connects or reuses, encodes, sends and starts a thread; ReceiveReplies gathers frames there
 * until the end-of-batch message, then publishes the outcome through atomics the main thread
 * polls. The socket, reader, read chunk and leftover mark have no lock: they change hands because
 * the sender and ReceiveFrames join the reply thread first. Only the reply and push lists are
 * shared under m_ReplyLock. The access-server query at the end is static and works on its own
 * sockets and buffers.
 */
#include "game/net/csNetworkManager.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/GamesSignIn.h"
#include "engine/net/InFlight.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "game/net/csFrameIO.h"
#include "game/net/csNetContext.h"
#include "game/net/csRequestWatch.h"
#include "game/net/csSideExchange.h"
#include "game/net/csSocket.h"
#include "game/net/csTeagongji.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/zgsPacket.h"

std::atomic<int32_t> csRequestClientBase::SessionValue{0};

// Read only when ConnectOrReuse makes a new connection, so changing them does not move one that is
// already open.
std::string csNetworkManager::m_strGamehost;
int32_t csNetworkManager::m_iGameport = 0;
std::string csNetworkManager::m_strChathost;
int32_t csNetworkManager::m_iChatport = 0;

namespace {

constexpr int32_t kAccountTypeGames = 2;
constexpr int kAccessAttempts = 3;

// The frame limit includes the header, so the payload gets the rest. Refusing negative counts and
// large ones here also keeps the later cast to int32_t exact.
bool Fits(int64_t n) { return n >= 0 && n <= csFrameReader::kMaxFrameLength - csFrameReader::kHeaderSize; }

// Zero and negative values both mean no limit. The result is a fixed moment, so one call can bound
// a whole series of reads.
csFrameIO::Clock::time_point DeadlineOf(int32_t milliseconds) {
    return milliseconds > 0 ? csFrameIO::DeadlineIn(milliseconds) : csFrameIO::kNoDeadline;
}

// A close or a timeout is not logged here; the callers word those themselves.
void LogReadEnd(csFrameIO::Status status, const std::string& error) {
    if (status == csFrameIO::Status::Error) eng::Debug::Log("socket exception: " + error);
    if (status == csFrameIO::Status::Malformed) eng::Debug::LogError(error + ": connection closed");
}

}  // namespace

csNetworkManager::csNetworkManager() : m_Chunk(csFrameReader::kChunkSize) {}

csNetworkManager::~csNetworkManager() {
    // The shutdown has to come before the join: it wakes a thread blocked in a read, which could
    // otherwise hold the destructor until the batch deadline, or without end when there is none.
    Abort();
    JoinReplyThread();
    // A private instance takes its connection object with it.
    if (csWexnet* c = m_Connection.get()) c->Destroy();
}

void csNetworkManager::JoinReplyThread() {
    // Joining a thread that never started or was already joined would throw. The call blocks until
    // the running batch has ended.
    if (m_Thread.joinable()) m_Thread.join();
}

// Expects the reply thread to be joined already. Clearing m_Connection is what makes the next
// ConnectOrReuse open a new one; m_Socket stays until that connect succeeds.
void csNetworkManager::DropConnection() {
    if (m_Socket) m_Socket->Shutdown();
    if (csWexnet* c = m_Connection.get()) {
        c->Disconnect();
        c->Destroy();
    }
    m_Connection = nullptr;
}

// Only wakes the reader. The reply thread holds its own reference to the socket and publishes the
// incomplete batch itself, so IsReceiving may stay true for a moment after this returns.
void csNetworkManager::Abort() {
    if (m_Socket) m_Socket->Shutdown();
}

eng::Ref<csWexnet> csNetworkManager::ConnectOrReuse(eng::Ref<csWexnet> current) {
    // The socket must also be the one m_Reader has been fed from; otherwise buffered bytes of one
    // stream would be joined to another.
    if (current && current->IsConnected() && current->Socket() == m_Socket) return current;
    // At the limit the current connection is returned as it is, which after DropConnection is
    // none, and that ends the retry loop in SendRequest. A fresh client may connect six times;
    // after a completed batch the count is 1, so five more connects are allowed.
    if (m_iConnectcount.load() >= kMaxConnects) return current;

    // A count above zero means this is a reconnect. The sign-in result is only logged; the connect
    // below goes ahead whatever it says.
    if (m_iConnectcount.load() > 0 && eng::PlayerPrefs::GetInt("ACCOUNTTYPE", 0) == kAccountTypeGames) {
        eng::Device::GamesSignIn().Authenticate([](const eng::SignInResult& r) {
            eng::Debug::Log(std::string("Authenticate : ") + (r.ok ? "True" : "False"));
        });
    }
    if (csWexnet* old = current.get()) {
        old->Disconnect();
        old->Destroy();
    }

    eng::GameObject* parent = nullptr;
    if (csNetContext* ctx = csNetContext::CURRENT) parent = ctx->NetOwner();
    eng::GameObject* obj = eng::GameObject::Create("wexnet", parent);
    csWexnet* conn = obj->AddComponent<csWexnet>();
    // Host and port are picked by the same test, so a target host is never paired with the
    // class-wide port.
    std::shared_ptr<csSocket> socket =
        conn->ConnectToServerBlocking(m_strTargethost.empty() ? m_strGamehost : m_strTargethost,
                                      m_strTargethost.empty() ? m_iGameport : m_iTargetport);
    // A failed connect is not counted, and SendRequest returns on it instead of trying again.
    // m_Socket still holds the earlier socket.
    if (!socket) {
        eng::Destroy(obj);
        return nullptr;
    }
    m_Socket = std::move(socket);
    m_Reader.Clear();  // leftovers of the old stream mean nothing on this one
    m_bLeftoverFrame = false;
    m_iConnectcount.fetch_add(1);
    return eng::Ref<csWexnet>(conn);
}

// Each round gets a connection, encodes afresh and sends; after a socket error every form but S
// goes round again. The connect limit bounds the loop: starting from a count of 1, a send on the
// reused connection and five on new ones may fail before ConnectOrReuse yields none.
eng::Ref<csWexnet> csNetworkManager::SendRequest(int32_t opcode, const Encoder& encode, SendForm form,
                                                 int32_t threadFlag) {
    // The earlier batch's thread must be over before its connection, reader
    // or reply list can change hands.
    JoinReplyThread();
    for (;;) {
        m_Connection = ConnectOrReuse(m_Connection);
        if (!m_Connection) return nullptr;
        // Asked again on every retry. A held request still returns a connection, so callers must
        // look at LastSendHeld to know that nothing went out.
        m_bHeldback = !csRequestWatch::Sending(opcode);
        if (m_bHeldback) {
            // Held back: the batch reads as cut off before any reply, and nothing went out.
            ClearReplies();
            m_eBatch.store(BatchState::Incomplete, std::memory_order_release);
            return m_Connection;
        }

        // The stream grows as needed, so a long request is never cut.
        proto::Writer stream(proto::kDefaultStreamCapacity);
        const int32_t session = SessionValue.load();
        const csNetContext* ctx = csNetContext::CURRENT;
        const int32_t user = ctx != nullptr ? ctx->NetUserindex() : 0;
        const int64_t n = encode(stream, session, user);
        // Nothing has been written yet, so the stream is still in step and the connection is kept.
        if (!Fits(n)) {
            eng::Debug::LogError("request 0x{:08X} too long to send ({} bytes)",
                                 static_cast<uint32_t>(opcode), n);
            return nullptr;
        }
        // A failed send may have left part of a frame on the stream, so the connection cannot
        // carry another request.
        if (m_Connection->SendPacket(opcode, stream.Data(), static_cast<int32_t>(n)) < 0) {
            DropConnection();
            if (form == SendForm::S) return nullptr;
            continue;
        }
        // These forms leave the batch number, the asked request and the last replies untouched.
        // Whatever the server answers must be taken by another reader of the connection.
        if (form == SendForm::N || (form == SendForm::C && threadFlag == 0)) return m_Connection;
        // Must run before the lines below: it packs the old opcode, request bytes and replies,
        // which the new request overwrites and its thread clears.
        KeepGivenup();
        ++m_uBatch;
        m_iAskedop = opcode;
        m_arrAsked.assign(stream.Data(), stream.Data() + n);
        StartReplyThread(true);
        return m_Connection;
    }
}

void csNetworkManager::StartReplyThread(bool keepOpen) {
    JoinReplyThread();
    const csNetContext* ctx = csNetContext::CURRENT;
    // Fetched here because the context belongs to the main thread; the shared pointer keeps the
    // notice alive while the reply thread uses it.
    m_ThreadNotice = ctx != nullptr ? ctx->NetNotice() : nullptr;
    {
        std::lock_guard<std::mutex> lock(m_ReplyLock);
        for (const PacketEntry& e : m_arrPushes)
            eng::Debug::LogWarning("pushed frame 0x{:08X} not taken before the next request: dropped",
                                   static_cast<uint32_t>(e.m_iOpcode));
        m_arrPushes.clear();
    }
    m_bBatchTimedOut.store(false, std::memory_order_release);
    // Both flags are set before the thread exists. Were the thread to set them, a caller polling
    // straight after the send could read false and take the earlier batch for the answer.
    m_eBatch.store(BatchState::Receiving, std::memory_order_release);
    m_bReceiving.store(true, std::memory_order_release);
    // Counted on the calling thread, so the request is already in the count when SendRequest
    // returns.
    eng::InFlight::Begin();
    m_Thread = std::thread([this, keepOpen] {
        ReceiveReplies(keepOpen);
        eng::InFlight::End();  // after the batch's state is visible
    });
}

void csNetworkManager::ReceiveReplies(bool keepOpen) {
    {
        // The old replies are cleared on this thread, so until IsReceiving turns false a caller
        // may still find frames of the previous batch in the list.
        std::lock_guard<std::mutex> lock(m_ReplyLock);
        m_arrReplies.clear();
    }
    eng::Debug::Log("Network Thread Start...");
    // Taken once for the whole batch. With a limit of 15000 ms and a frame every 4 seconds, the
    // frames at 4, 8 and 12 seconds are stored and the wait for the one at 16 times out.
    const auto deadline = DeadlineOf(m_iBatchTimeoutMs);
    std::shared_ptr<csSocket> socket = m_Socket;
    BatchState result = BatchState::Incomplete;
    bool timedOut = false;
    if (socket) {
        PacketEntry e;
        std::string error;
        for (;;) {
            const auto status = csFrameIO::ReadFrame(*socket, m_Reader, e, m_Chunk, &error, deadline);
            if (status != csFrameIO::Status::Frame) {
                LogReadEnd(status, error);
                if (status == csFrameIO::Status::TimedOut) {
                    // The stream is out of step now: the next request starts on a new connection.
                    eng::Debug::LogWarning("reply batch: no end of batch within {} ms: connection closed",
                                           m_iBatchTimeoutMs);
                    timedOut = true;
                }
                // A frame cut short: the connection is as lost as one closed between frames.
                if (status == csFrameIO::Status::Closed && m_Reader.Buffered() > 0)
                    eng::Debug::LogWarning("reply batch: the connection closed {} bytes into a frame",
                                           m_Reader.Buffered());
                // Every ending without a frame closes the socket; a reply arriving later would
                // otherwise be read as the answer to the next request.
                socket->Shutdown();
                break;
            }
            // Tested before the opcode, so even an end-of-batch message completed from leftover
            // bytes cannot end this batch.
            if (m_bLeftoverFrame) {
                // Begun behind the last batch's end: not a reply of this request.
                m_bLeftoverFrame = false;
                RouteLeftover(std::move(e));
                e = PacketEntry{};
                continue;
            }
            if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_PACKET_END_U)) {
                ZGS_PACKET_END_U end;
                // The session value is stored only from a record that decoded whole; on a short
                // one the old value stays and the batch is incomplete.
                if (!csREAD_ZGSProtocol::csREAD_ZGS_PACKET_END_U(e.m_arrPayload, end)) {
                    eng::Debug::LogError("short end-of-batch message: connection closed");
                    socket->Shutdown();
                    break;
                }
                SessionValue.store(end.m_iSessionvalue);
                // A completed batch restores the connect allowance. The value is 1, not 0, because
                // the connection in use counts as one.
                m_iConnectcount.store(1);
                result = BatchState::Complete;
                // Whole frames already buffered must go first, since FetchNotice takes the next
                // unmarked frame as its answer.
                RouteLeftovers();
                if (m_ThreadNotice && m_ThreadNotice->SwitchTo(end.m_iTeagongji == 1)) {
                    // The result is already Complete, so a notice that fails to arrive does not
                    // spoil the batch, though it may close the connection.
                    FetchNotice(*socket, *m_ThreadNotice, deadline);
                    RouteLeftovers();
                }
                break;
            }
            std::lock_guard<std::mutex> lock(m_ReplyLock);
            m_arrReplies.push_back(std::move(e));
            e = PacketEntry{};
        }
        if (!keepOpen) socket->Shutdown();
    }
    m_ThreadNotice.reset();
    m_bBatchTimedOut.store(timedOut, std::memory_order_release);
    (result == BatchState::Complete ? s_iBatchesAnswered : s_iBatchesUnanswered)
        .fetch_add(1, std::memory_order_relaxed);
    // The outcome is stored before m_bReceiving is cleared. A caller that sees false through the
    // acquiring load therefore also sees the final state, the timeout flag and the replies; in the
    // other order a finished batch could briefly look incomplete.
    m_eBatch.store(result, std::memory_order_release);
    m_bReceiving.store(false, std::memory_order_release);
}

bool csNetworkManager::HasPushHandler(int32_t opcode) {
    // The server's unasked invasion messages; the invasion screen hears them.
    return opcode == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_M) ||
           opcode == proto::Op(ZGSProtocol::ZGS_ENTER_INVASION_ALIM_U);
}

std::vector<PacketEntry> csNetworkManager::TakePushes() {
    std::lock_guard<std::mutex> lock(m_ReplyLock);
    std::vector<PacketEntry> out;
    out.swap(m_arrPushes);
    return out;
}

void csNetworkManager::RouteLeftover(PacketEntry&& entry) {
    if (HasPushHandler(entry.m_iOpcode)) {
        std::lock_guard<std::mutex> lock(m_ReplyLock);
        m_arrPushes.push_back(std::move(entry));
        return;
    }
    eng::Debug::LogWarning("frame 0x{:08X} behind an end of batch dropped",
                           static_cast<uint32_t>(entry.m_iOpcode));
}

// Example: with a whole 20-byte frame and 7 bytes of another buffered, the first is routed now,
// the 7 bytes stay and the mark is set, so the reader that completes that frame knows it is no
// reply.
void csNetworkManager::RouteLeftovers() {
    PacketEntry e;
    while (m_Reader.Next(e) == csFrameReader::Result::Frame) {
        RouteLeftover(std::move(e));
        e = PacketEntry{};
    }
    // A malformed rest stays malformed: the next read closes the connection.
    m_bLeftoverFrame = m_Reader.Buffered() > 0 && !m_Reader.IsMalformed();
}

// Runs on the reply thread while the batch still counts as receiving, so the main thread cannot
// send on this socket through SendRequest in between.
void csNetworkManager::FetchNotice(csSocket& socket, csTeagongji& notice,
                                   csFrameIO::Clock::time_point deadline) {
    proto::Writer stream;
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_GET_TEAGONGJI(stream);
    std::string error;
    if (!csFrameIO::SendFrame(socket, proto::Op(ZGSProtocol::ZGS_GET_TEAGONGJI), stream.Data(),
                              static_cast<size_t>(n), &error)) {
        eng::Debug::Log("socket exception: " + error);
        return;
    }
    PacketEntry e;
    for (;;) {
        const auto status = csFrameIO::ReadFrame(socket, m_Reader, e, m_Chunk, &error, deadline);
        if (status != csFrameIO::Status::Frame) {
            LogReadEnd(status, error);
            if (status == csFrameIO::Status::TimedOut)
                eng::Debug::LogWarning("notice: no reply within the batch deadline: connection closed");
            socket.Shutdown();
            return;
        }
        if (!m_bLeftoverFrame) break;
        // The rest of a frame begun behind the batch end comes before the notice.
        m_bLeftoverFrame = false;
        RouteLeftover(std::move(e));
        e = PacketEntry{};
    }
    if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_TEAGONGJI_SUCC_U)) {
        ZGS_GET_TEAGONGJI_SUCC_U rec;
        // The text is replaced only when the record decoded whole.
        if (csREAD_ZGSProtocol::csREAD_ZGS_GET_TEAGONGJI_SUCC_U(e.m_arrPayload, rec)) {
            notice.SetText(eng::Utf16ToUtf8(rec.m_strText));
        }
    }
    // A failure reply or any other frame leaves the notice as it was.
}

std::vector<PacketEntry> csNetworkManager::ReceiveFrames() {
    std::vector<PacketEntry> list;
    // An empty list can mean a pending batch, no socket, a closed connection or an error; the
    // return value does not tell them apart.
    if (IsReceiving() || !m_Socket) return list;
    JoinReplyThread();
    std::shared_ptr<csSocket> socket = m_Socket;
    PacketEntry e;
    for (;;) {
        csFrameReader::Result res;
        while ((res = m_Reader.Next(e)) == csFrameReader::Result::Frame) {
            m_bLeftoverFrame = false;  // the invasion loop tells its frames apart by opcode
            list.push_back(std::move(e));
            e = PacketEntry{};
        }
        if (res == csFrameReader::Result::Malformed) {
            eng::Debug::LogError("bad frame length {}: connection closed", m_Reader.BadLength());
            socket->Shutdown();
            return list;
        }
        // Returns only on a frame boundary. With frames of 20 and 30 bytes and a first read of 35,
        // the first frame is taken and 15 bytes remain, so it reads on; the next 15 bytes complete
        // the second and both are returned.
        if (!list.empty() && m_Reader.Buffered() == 0) return list;
        std::string error;
        // No deadline applies here. On an error or a close, the frames gathered so far are still
        // returned.
        const int64_t n = socket->Receive(m_Chunk.data(), m_Chunk.size(), &error);
        if (n < 0) {
            eng::Debug::Log("socket exception: " + error);
            return list;
        }
        if (n == 0) return list;
        m_Reader.Append(m_Chunk.data(), static_cast<size_t>(n));
    }
}

// Does not join the reply thread, so it can go out while a batch is being received. A failure
// leaves m_Connection in place.
bool csNetworkManager::SendPing() {
    csWexnet* conn = m_Connection.get();
    if (conn == nullptr) return false;
    proto::Writer stream(proto::kDefaultStreamCapacity);
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_PING(stream);
    return conn->SendPacket(proto::Op(ZGSProtocol::ZGS_PING), stream.Data(), static_cast<int32_t>(n)) >= 0;
}

std::vector<PacketEntry> csNetworkManager::GetReplies() const {
    std::lock_guard<std::mutex> lock(m_ReplyLock);
    return m_arrReplies;
}

std::vector<PacketEntry> csNetworkManager::TakeReplies() {
    std::vector<PacketEntry> out;
    {
        std::lock_guard<std::mutex> lock(m_ReplyLock);
        out.swap(m_arrReplies);
    }
    // Called after the lock is released, so the watch never runs while m_ReplyLock is held.
    csRequestWatch::Taken(out);
    return out;
}

void csNetworkManager::ClearReplies() {
    std::lock_guard<std::mutex> lock(m_ReplyLock);
    m_arrReplies.clear();
}

// Call it only after the batch has ended, or it takes part of the replies and reports them
// incomplete. The asked request is copied, so a second call gives the same request with no
// replies.
csReplyBatch csNetworkManager::TakeBatch() {
    csReplyBatch batch;
    batch.m_iRequest = m_iAskedop;
    batch.m_arrAsked = m_arrAsked;
    batch.m_arrReplies = TakeReplies();
    batch.m_bComplete = IsBatchComplete();
    return batch;
}

void csNetworkManager::GiveUp(uint32_t batch) {
    // A late call for an older batch is ignored. Before the first request the batch number is 0 as
    // well, so the opcode test keeps GiveUp(0) from marking a batch that does not exist.
    if (batch == m_uBatch && m_iAskedop != 0) m_bGivenup = true;
}

void csNetworkManager::KeepGivenup() {
    if (!m_bGivenup) return;
    m_bGivenup = false;
    // The replies and the final state can be taken only once the thread is over.
    JoinReplyThread();
    m_arrLate.push_back(TakeBatch());
}

std::vector<csReplyBatch> csNetworkManager::TakeLateBatches() {
    // Checked first so that the join inside does not wait on the network.
    if (m_bGivenup && !IsReceiving()) KeepGivenup();
    std::vector<csReplyBatch> out;
    out.swap(m_arrLate);
    return out;
}

std::vector<PacketEntry> csNetworkManager::QueryAccessServer(const std::string& host, int32_t port,
                                                             const std::string& id,
                                                             const std::string& guestId, int32_t accountType,
                                                             bool* answered, csSideExchange* exchange) {
    const std::u16string id16 = eng::Utf8ToUtf16(id);
    const std::u16string guest16 = eng::Utf8ToUtf16(guestId);
    std::vector<PacketEntry> list;
    std::vector<uint8_t> chunk(csFrameReader::kChunkSize);
    if (answered != nullptr) *answered = false;
    for (int attempt = 1; attempt <= kAccessAttempts; ++attempt) {
        // Cancelling is noticed here between attempts; the frames of the attempt before are then
        // what the caller gets.
        if (exchange != nullptr && exchange->IsCancelled()) break;
        list.clear();
        std::string error;
        std::shared_ptr<csSocket> socket =
            exchange != nullptr ? exchange->Connect(host, port, &error)
                                : csSocket::ConnectWithWait(host, port, csSocket::kConnectWaitMicros, &error);
        if (!socket) {
            eng::Debug::Log("ConnectToServer error - " + error);
            continue;
        }
        // Set after the connect, so connecting does not use up the time for the answer.
        const auto deadline = DeadlineOf(m_iAccessTimeoutMs);
        proto::Writer stream(proto::kDefaultStreamCapacity);
        // The lengths count UTF-16 units, not the bytes of the UTF-8 input: an id of one ASCII
        // letter and one é is 3 bytes there but is sent with length 2.
        const int64_t n = csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO(
            stream, static_cast<int32_t>(id16.size()), id16, static_cast<int32_t>(guest16.size()), guest16,
            accountType);
        bool ok = false;
        if (csFrameIO::SendFrame(*socket, proto::Op(ACSProtocol::ACS_SERVERINFO), stream.Data(),
                                 static_cast<size_t>(n), &error)) {
            // A new reader for each attempt, so a frame cut off on one connection cannot run into
            // the next.
            csFrameReader reader;
            PacketEntry e;
            for (;;) {
                const auto status = csFrameIO::ReadFrame(*socket, reader, e, chunk, &error, deadline);
                if (status != csFrameIO::Status::Frame) {
                    if (status == csFrameIO::Status::TimedOut)
                        eng::Debug::LogWarning("access server: no whole answer within {} ms",
                                               m_iAccessTimeoutMs);
                    else if (status != csFrameIO::Status::Closed)
                        eng::Debug::Log("socket exception: " + error);
                    break;
                }
                // Only this message makes the attempt count; a connection that closes after some
                // frames but before it leads to another try.
                if (e.m_iOpcode == proto::Op(ACSProtocol::ACSProtocol_END)) {
                    ok = true;
                    break;
                }
                list.push_back(std::move(e));
                e = PacketEntry{};
            }
        } else {
            eng::Debug::Log("socket exception: " + error);
        }
        socket->Shutdown();
        if (ok) {
            if (answered != nullptr) *answered = true;
            return list;
        }
    }
    // These frames may be only part of an answer, or none at all; *answered stays false.
    return list;
}
