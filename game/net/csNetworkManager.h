#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/net/PacketEntry.h"
#include "game/net/csFrameIO.h"
#include "game/net/csFrameReader.h"
#include "game/net/csReplyBatch.h"
#include "game/net/csWexnet.h"
#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"  // records the senders take

class csSideExchange;
class csSocket;
class csTeagongji;

// Class-wide session value: 0 at start, replaced at every end of batch and
// sent first in every game-server request. Written by reply threads, read by
// the main thread.
class csRequestClientBase {
public:
    static std::atomic<int32_t> SessionValue;
};

// The game-server request client. One request at a time per instance: a
// sender connects (or reuses the connection), sends, and starts a reply
// thread that gathers the batch up to the end-of-batch message; the caller
// polls IsReceiving and reads the replies once it turned false.
//
// Senders are written on SendRequest:
//   eng::Ref<csWexnet> csNetworkManager::SendGetMymails() {
//       return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMAILS),
//           [](proto::Writer& s, int32_t session, int32_t user) {
//               return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS(s, session, user);
//           });
//   }
// The encoder gets the session value and user number read anew for every
// attempt; requests without the prefix simply ignore them.
class csNetworkManager : public csRequestClientBase {
public:
    // R retries through ConnectOrReuse after a socket error, S gives up at
    // once, N starts no reply thread, C starts one only when the thread flag
    // is not 0.
    enum class SendForm { R, S, N, C };

    // How the last batch ended: Incomplete when the connection closed, failed,
    // sent a malformed frame or stayed silent past the batch deadline before
    // the end-of-batch message.
    enum class BatchState { None, Receiving, Complete, Incomplete };

    using Encoder = std::function<int64_t(proto::Writer& stream, int32_t sessionvalue, int32_t userindex)>;

    // Connections (successful connects) allowed without a completed batch.
    static constexpr int32_t kMaxConnects = 6;

    // Class-wide server addresses, set from the chosen server before login.
    static std::string m_strGamehost;
    static int32_t m_iGameport;
    static std::string m_strChathost;
    static int32_t m_iChatport;

    // This client's own server (a staff tool's): when set it is used instead of the class-wide
    // game server, which stays as it is for every other client.
    void SetTarget(std::string host, int32_t port) {
        m_strTargethost = std::move(host);
        m_iTargetport = port;
    }
    std::string m_strTargethost;
    int32_t m_iTargetport = 0;

    // Milliseconds a reply batch may take from its request to its end of
    // batch, notice included; past it the batch is incomplete and the
    // connection is dropped (0: no limit). One bound for the whole batch, so
    // a server that trickles its bytes cannot hold a screen for ever.
    inline static int32_t m_iBatchTimeoutMs = 15000;
    // The same for each attempt of the access query.
    inline static int32_t m_iAccessTimeoutMs = 5000;

    csNetworkManager();
    ~csNetworkManager();
    csNetworkManager(const csNetworkManager&) = delete;
    csNetworkManager& operator=(const csNetworkManager&) = delete;

    eng::Ref<csWexnet> ConnectOrReuse(eng::Ref<csWexnet> current);

    // The sender's common form. Returns the connection used, or none when
    // nothing was sent.
    eng::Ref<csWexnet> SendRequest(int32_t opcode, const Encoder& encode, SendForm form = SendForm::R,
                                   int32_t threadFlag = 1);

    // The reply thread's body (public for the senders' variants).
    void ReceiveReplies(bool keepOpen);
    bool IsReceiving() const { return m_bReceiving.load(std::memory_order_acquire); }
    BatchState LastBatchState() const { return m_eBatch.load(std::memory_order_acquire); }
    bool IsBatchComplete() const { return LastBatchState() == BatchState::Complete; }
    // Reply batches of every request client so far: ended with their end-of-batch message, and
    // cut off, failed or timed out (what a run reports of the requests it made).
    inline static std::atomic<int32_t> s_iBatchesAnswered{0};
    inline static std::atomic<int32_t> s_iBatchesUnanswered{0};
    // The last batch ended incomplete because its deadline passed.
    bool LastBatchTimedOut() const { return m_bBatchTimedOut.load(std::memory_order_acquire); }

    // One read on the game connection while no batch is pending: every whole
    // frame up to a read that ends on a frame boundary.
    std::vector<PacketEntry> ReceiveFrames();

    // ZGS_PING without a reply thread; false with no connection or on a
    // socket error. It never interleaves with another frame on the socket.
    bool SendPing();

    // The last batch's reply frames in arrival order (a copy, locked).
    std::vector<PacketEntry> GetReplies() const;
    std::vector<PacketEntry> TakeReplies();
    void ClearReplies();

    // The last batch whole, once it has ended: the request it answers and its frames, which leave
    // the list. Main thread.
    csReplyBatch TakeBatch();
    // The request the current batch answers, as sent (0: none yet). Main thread.
    int32_t AskedOpcode() const { return m_iAskedop; }
    // The number of the current batch (one more with every request that waits for replies).
    uint32_t BatchNumber() const { return m_uBatch; }
    // Whoever asked no longer waits for that batch (given up, or its task died with its screen):
    // when it is still the current one it is kept, and once it has ended, even behind the next
    // request's send, it is among the late batches. Main thread.
    void GiveUp(uint32_t batch);
    // Batches given up that have ended, oldest first; they leave the client. Main thread.
    bool HasLateBatches() const { return !m_arrLate.empty() || (m_bGivenup && !IsReceiving()); }
    std::vector<csReplyBatch> TakeLateBatches();

    // Frames the server sent behind an end of batch never count as replies
    // of the next request: a message that has a handler of its own (the
    // invasion screen's pushes) waits here for that handler, anything else
    // is dropped with a log line. What no one takes before the next request
    // with a reply thread is dropped then.
    static bool HasPushHandler(int32_t opcode);
    std::vector<PacketEntry> TakePushes();

    // The last request was held back by the request watch (it never left; no reply comes).
    bool LastSendHeld() const { return m_bHeldback; }
    // Main thread, once the batch has ended (IsReceiving false): the reply thread joined, so that
    // another reader of the connection (the invasion loop) finds none left to join.
    void JoinEndedReplyThread() {
        if (!IsReceiving()) JoinReplyThread();
    }

    int32_t ConnectCount() const { return m_iConnectcount.load(); }
    // A new login starts afresh after a bad spell of dropped connections.
    void ResetConnectcount() { m_iConnectcount.store(0); }

    // Ends a batch that is still being received (its thread ends, the batch
    // counts as incomplete) and drops the connection.
    void Abort();

    // The access-server query: up to three attempts, each on a new
    // connection and each with m_iAccessTimeoutMs for its whole answer, until
    // one sees the closing message. Returns that attempt's frames without the
    // closing message (the last attempt's on failure); *answered says whether
    // one did. It blocks its caller: the boot runs it through csAccessQuery,
    // off the main thread, whose Cancel ends it at once.
    static std::vector<PacketEntry> QueryAccessServer(const std::string& host, int32_t port,
                                                      const std::string& id, const std::string& guestId,
                                                      int32_t accountType, bool* answered = nullptr,
                                                      csSideExchange* exchange = nullptr);

    eng::Ref<csWexnet> m_Connection;

    // Senders of the message groups.
#include "game/net/csNetworkManager_account.inc"
#include "game/net/csNetworkManager_collection.inc"
#include "game/net/csNetworkManager_fleet.inc"
#include "game/net/csNetworkManager_mission.inc"
#include "game/net/csNetworkManager_pvp.inc"
#include "game/net/csNetworkManager_shop.inc"

private:
    void JoinReplyThread();
    void StartReplyThread(bool keepOpen);
    void DropConnection();
    void FetchNotice(csSocket& socket, csTeagongji& notice, csFrameIO::Clock::time_point deadline);
    // Hands every whole frame still buffered after an end of batch to its
    // push handler or drops it; a frame begun there is marked, so whoever
    // reads it next does the same with it.
    void RouteLeftovers();
    void RouteLeftover(PacketEntry&& entry);

    std::thread m_Thread;
    std::shared_ptr<csSocket> m_Socket;
    std::shared_ptr<csTeagongji> m_ThreadNotice;  // handed to the reply thread
    mutable std::mutex m_ReplyLock;
    std::vector<PacketEntry> m_arrReplies;  // guarded by m_ReplyLock
    std::atomic<int32_t> m_iConnectcount{0};
    std::atomic<bool> m_bReceiving{false};
    std::atomic<BatchState> m_eBatch{BatchState::None};
    std::atomic<bool> m_bBatchTimedOut{false};
    std::vector<PacketEntry> m_arrPushes;  // guarded by m_ReplyLock
    // The request of the current batch, as sent; the main thread's alone.
    int32_t m_iAskedop = 0;
    std::vector<uint8_t> m_arrAsked;
    uint32_t m_uBatch = 0;
    bool m_bGivenup = false;
    bool m_bHeldback = false;  // main thread: the last SendRequest was held back
    std::vector<csReplyBatch> m_arrLate;
    // A batch given up is set aside before a new one replaces it.
    void KeepGivenup();
    // Bytes of the game connection not yet taken as frames. A frame whose
    // first bytes came behind an end of batch stays here, marked, until it
    // is whole (only one thread uses the reader at a time).
    csFrameReader m_Reader;
    bool m_bLeftoverFrame = false;
    std::vector<uint8_t> m_Chunk;
};
