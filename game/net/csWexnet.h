#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "game/net/PacketEntry.h"

class csSocket;

// Owns the socket of one server connection. Two ways of use:
// - listening (ConnectToServer): a receive thread cuts the stream into frames,
//   deciphers them and queues them; each physics step the main thread drains
//   the queue into OnReceivePacket / OnDisconnected;
// - bare (ConnectToServerBlocking): only connect and send; the owner reads the
//   socket with a frame loop of its own.
class csWexnet : public eng::Component {
public:
    static constexpr int32_t DEFAULT_BUFFER_SIZE = 8192;

    std::string m_strHost;
    int32_t m_iPort = 3964;

    ~csWexnet() override;

    bool ConnectToServer(const std::string& host, int32_t port);
    bool ConnectToServer(const std::string& host);
    bool ConnectToServer();

    // Opens the socket only (non-blocking connect, waiting up to 50 ms for
    // it to become writable). None on failure, leaving no open socket.
    std::shared_ptr<csSocket> ConnectToServerBlocking(const std::string& host, int32_t port);

    // Frames [n + 8][opcode][n enciphered bytes] and writes it whole. Returns
    // the bytes sent, or -1 on a socket error (or no socket). The payload is
    // enciphered into the frame buffer; the caller's bytes stay as they are.
    int32_t SendPacket(int32_t opcode, const uint8_t* payload, int32_t n);
    // SendPacket for a question on a listening connection: it counts as on its way
    // (eng::InFlight) until the receive thread takes a frame that SetAnswers calls an answer, or
    // the connection ends.
    int32_t SendQuestion(int32_t opcode, const uint8_t* payload, int32_t n);

    // Shuts the socket down both ways and lets it go.
    void Disconnect();
    void OnDisconnectToServer();
    // Destroys the object that carries this component.
    void Destroy();
    bool IsConnected() const;
    bool IsConnteced() const;

    const std::shared_ptr<csSocket>& Socket() const { return m_Socket; }

    // Hooks, on the main thread.
    virtual void OnConnected() {}
    virtual void OnReceivePacket(const PacketEntry& entry) { (void)entry; }
    virtual void OnDisconnected() {}

    // The per-step drain: everything queued when it starts is handed over,
    // oldest first, with the queue lock released (a hook may send, connect
    // or destroy without waiting for the receive thread).
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Frames queued and not yet drained (tests wait on it).
    size_t QueuedCount() const;

protected:
    // Which received frames answer a question; set once, before the first connect (the receive
    // thread reads it).
    using AnswerTest = bool (*)(int32_t opcode);
    void SetAnswers(AnswerTest isAnswer) { m_pfnIsAnswer = isAnswer; }
    void ReceiveLoop(std::shared_ptr<csSocket> socket);

private:
    void StopThread();
    void Enqueue(PacketEntry&& entry);
    void EndQuestions(int count);  // m_Lock held

    AnswerTest m_pfnIsAnswer = nullptr;
    bool m_bListening = false;  // guarded by m_Lock: the receive thread takes frames
    int m_iQuestions = 0;       // guarded by m_Lock: questions sent and not answered

    std::shared_ptr<csSocket> m_Socket;
    std::thread m_Thread;
    std::vector<PacketEntry> m_Queue;  // guarded by m_Lock
    std::vector<PacketEntry> m_Draining;
    mutable std::mutex m_Lock;
    std::vector<uint8_t> m_SendBuffer;  // guarded by m_SendLock
    std::mutex m_SendLock;
};
