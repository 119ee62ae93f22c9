#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/net/PacketEntry.h"
#include "testkit/Quiet.h"

class csSocket;

namespace testkit {

// A loopback stand-in for the access, game, chat and device-check servers:
// it speaks the frames and the packet cipher, records every deciphered
// request and answers each request opcode with a scripted batch.
//
//   testkit::FakeServer server;                      // 127.0.0.1, ephemeral port
//   server.Script(ZGS_LOGIN, {{ZGS_LOGIN_SUCC_U, payload}});   // or ScriptBatch
//   ... client connects to server.Host(), server.Port() ...
//   ASSERT_TRUE(server.WaitForRequests(1));
//   server.Requests()[0].m_arrPayload ...
//
// What is appended to a batch depends on the request's server (top four bits
// of the opcode): game-server batches end with the end-of-batch message
// (session value and notice flag), access-server answers with the closing
// message; chat and device-check replies get nothing. The banner-notice
// request is answered with exactly one frame and no end-of-batch message;
// a game-server ping is never answered.
class FakeServer {
public:
    static constexpr int32_t kPacketEnd = 0x20000001;     // end of a game-server batch
    static constexpr int32_t kGetTeagongji = 0x20000131;  // banner-notice request
    static constexpr int32_t kGetTeagongjiSucc = 0x20000132;
    static constexpr int32_t kGamePing = 0x2000013A;
    static constexpr int32_t kAccessEnd = 0x10000005;

    // How the reply bytes of one batch go onto the wire.
    enum class Delivery {
        Whole,       // one write per frame
        Split,       // the batch's bytes in two writes, cut at SetSplitAt's offset
        ByteByByte,  // one write per byte
        Coalesced,   // the whole batch in one write
        Trickle,     // one write per byte, SetTrickleInterval apart (a slow link)
    };

    // What happens to a connection.
    enum class Behaviour {
        Answer,         // read requests and answer them
        DropOnAccept,   // accept, then close at once
        DropOnRequest,  // read the first request, record it, close without answering
        Silent,         // read and record, never answer
    };

    struct Batch {
        std::vector<PacketEntry> frames;
        std::vector<uint8_t> raw;                           // sent as they are, after the frames
        bool end = true;                                    // add the server's closing message
        std::optional<int32_t> session;                     // end-of-batch session value (else the server's)
        std::optional<int32_t> teagongji;                   // end-of-batch notice flag (else the server's)
        size_t cutAt = std::numeric_limits<size_t>::max();  // send this many bytes, then close
        bool closeAfter = false;                            // close the connection after the batch
        // After the batch the server stops listening and closes the connection, as one killed does.
        bool goneAfter = false;
    };

    struct Request {
        int connection = 0;  // 1 for the first accepted connection
        int32_t m_iOpcode = 0;
        std::vector<uint8_t> m_arrPayload;
    };

    FakeServer();
    // Listens on this loopback port (0: an ephemeral one).
    explicit FakeServer(int port);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    const char* Host() const { return "127.0.0.1"; }
    int Port() const { return m_iPort; }

    // Queues a batch for the next request of this opcode; queued batches are
    // used once each, in order. ScriptAlways answers every later request of
    // the opcode once its queue is empty.
    void Script(int32_t requestOpcode, std::vector<PacketEntry> frames);
    void ScriptBatch(int32_t requestOpcode, Batch batch);
    void ScriptAlways(int32_t requestOpcode, Batch batch);
    // Answers every request of the opcode that has no queued batch with what `answer` builds from
    // it (before ScriptAlways's batch). It runs on the server's thread, under the server's lock.
    void ScriptWith(int32_t requestOpcode, std::function<Batch(const Request&)> answer);
    // Answers every request that nothing above answers (the banner notice aside) with what
    // `answer` builds from it; it runs on the server's thread, under the server's lock.
    void ScriptOtherwise(std::function<Batch(const Request&)> answer);
    // Asked first about every request: a batch it gives answers the request in place of anything
    // scripted (a server that refuses what it will not serve); none lets the request through. It
    // runs on the server's thread, under the server's lock.
    void SetGate(std::function<std::optional<Batch>(const Request&)> gate);
    // Told the session value each game-server batch end carries, with the request and the batch it
    // ends (after the filter); it runs on the server's thread, under the server's lock.
    void SetSessionHook(std::function<void(const Request&, const Batch&, int32_t session)> hook);

    // Changes every batch before it goes (a reply damaged on the way); it runs on the server's
    // thread, under the server's lock.
    void SetBatchFilter(std::function<void(const Request&, Batch&)> filter);

    // Session value and notice flag of end-of-batch messages without their own.
    void SetSession(int32_t session);
    // Each such end of batch moves the session value on by step (0: it stays).
    void SetSessionStep(int32_t step);
    void SetNoticeFlag(int32_t teagongji);
    // Text of the banner-notice success reply when no batch is scripted for it.
    void SetNoticeText(std::u16string text);

    void SetDelivery(Delivery delivery, size_t splitAt = 0);
    // Pause between the bytes of Delivery::Trickle (real time, ended early when the server stops).
    void SetTrickleInterval(std::chrono::milliseconds interval);
    void SetBehaviour(Behaviour behaviour);

    // Stops listening: new connects are refused until Listen is called
    // (same port).
    void Refuse();
    void Listen();

    // Replies wait until Release (a slow server, without the test sleeping).
    void Hold();
    void Release();

    // Runs f under the server's lock, where the scripted answers run: state those answers change
    // can be read from another thread without a lock of its own.
    void WithLock(const std::function<void()>& f) const;

    // Sends frames (or raw bytes) to every open connection, unasked.
    void Push(const std::vector<PacketEntry>& frames);
    void PushRaw(const std::vector<uint8_t>& bytes);
    // Closes every open connection.
    void DropAll();

    std::vector<Request> Requests() const;
    std::vector<Request> RequestsOf(int32_t opcode) const;
    int Accepted() const;
    int OpenConnections() const;

    // Bounded waits on the server's own state (real time, no sleeping).
    bool WaitForRequests(size_t count, std::chrono::milliseconds budget = std::chrono::seconds(5)) const;
    bool WaitForAccepted(int count, std::chrono::milliseconds budget = std::chrono::seconds(5)) const;
    bool WaitForOpenConnections(int count, std::chrono::milliseconds budget = std::chrono::seconds(5)) const;

    // Frames a payload the way the servers do (enciphered).
    static std::vector<uint8_t> Frame(int32_t opcode, const std::vector<uint8_t>& payload);
    static std::vector<uint8_t> PacketEndPayload(int32_t session, int32_t teagongji);

private:
    struct Connection;

    void AcceptLoop();
    void Serve(std::shared_ptr<Connection> c);
    bool Answer(Connection& c, const Request& r);
    bool SendBytes(Connection& c, const std::vector<uint8_t>& bytes, const std::vector<size_t>& frameEnds,
                   size_t cutAt, std::chrono::milliseconds pause);
    bool OpenListener(std::string* error);
    void CloseListener();
    Quiet::Peer Probe() const;

    int m_iPort = 0;
    int m_ListenFd = -1;
    int m_WakePipe[2] = {-1, -1};
    std::thread m_AcceptThread;

    mutable std::mutex m_Lock;
    mutable std::condition_variable m_Changed;
    bool m_bStopping = false;
    bool m_bWantListen = true;
    bool m_bHold = false;
    bool m_bAccepting = false;
    Delivery m_Delivery = Delivery::Whole;
    size_t m_SplitAt = 0;
    Behaviour m_Behaviour = Behaviour::Answer;
    int32_t m_iSession = 0;
    int32_t m_iSessionStep = 0;
    int32_t m_iNoticeFlag = 0;
    std::chrono::milliseconds m_Trickle{10};
    std::u16string m_strNotice;
    std::map<int32_t, std::deque<Batch>> m_Scripts;
    std::map<int32_t, Batch> m_Always;
    std::map<int32_t, std::function<Batch(const Request&)>> m_Responders;
    std::function<Batch(const Request&)> m_Otherwise;
    std::function<std::optional<Batch>(const Request&)> m_Gate;
    std::function<void(const Request&, const Batch&, int32_t)> m_SessionHook;
    std::function<void(const Request&, Batch&)> m_Filter;
    std::vector<Request> m_Requests;
    std::vector<std::shared_ptr<Connection>> m_Connections;
    int m_iAccepted = 0;
};

// The ways a reply is damaged on its way, as the development server's --damage-reply does: its
// payload cut to half, an opcode no message has, the connection closed in its middle, the reply
// left out of its batch.
enum class ReplyDamage { Short, Unknown, Cut, Drop };
inline constexpr ReplyDamage kReplyDamages[] = {ReplyDamage::Short, ReplyDamage::Unknown, ReplyDamage::Cut,
                                                ReplyDamage::Drop};
const char* DamageName(ReplyDamage how);
// Damages `frame`, which starts `at` bytes into batch `b`, so (a cut ends the batch's bytes halfway
// through it, or before where an earlier cut does). True for a drop: the caller takes it out.
bool DamageFrame(FakeServer::Batch& b, PacketEntry& frame, size_t at, ReplyDamage how);
// The batch of these frames with the one at `which` damaged so.
FakeServer::Batch DamagedBatch(std::vector<PacketEntry> frames, size_t which, ReplyDamage how);

// A purchase whose answer was lost on its way: every damage of a purchase the server took, and a
// dropped answer of one it did not take.
struct LostPurchase {
    ReplyDamage how;
    bool taken;
    std::string Name() const { return std::string(DamageName(how)) + (taken ? ", taken" : ", not taken"); }
};
std::vector<LostPurchase> LostPurchases();

// Waits until pred() holds, yielding between checks; false when the budget
// ran out. For conditions that other threads make true.
bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds budget = std::chrono::seconds(5));

}  // namespace testkit
