/*
 * Runs one framed TCP connection: a receive thread fills a queue, and the main thread empties it
 * through the hooks. ReceiveLoop cuts the bytes into frames, Enqueue stores them, and FixedUpdate
 * hands them over; an entry with opcode 0, queued last, stands for the end of the connection.
 * m_Lock guards the queue, the listening flag and the count of open questions, while m_SendLock
 * guards the frame buffer. Call Disconnect before StopThread, because the join waits for a receive
 * that may otherwise stay blocked.
 */
#include "game/net/csWexnet.h"

#include "engine/debug/Debug.h"
#include "engine/net/InFlight.h"
#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"

csWexnet::~csWexnet() {
    // Normally done in OnDestroy; a torn-down world may skip it.
    Disconnect();
    StopThread();
}

bool csWexnet::ConnectToServer(const std::string& host, int32_t port) {
    Disconnect();
    StopThread();
    std::string error;
    auto socket = csSocket::Connect(host, port, &error);
    if (!socket) {
        eng::Debug::Log("ConnectToServer error - " + error);
        return false;
    }
    m_Socket = socket;
    eng::Debug::Log("ConnectToServer connected - " + host);
    {
        // Set before the thread starts: a connection that ended at once would otherwise clear the
        // flag first, and setting it afterwards would let questions be counted with no thread left
        // to end them.
        std::lock_guard<std::mutex> lock(m_Lock);
        m_bListening = true;
    }
    m_Thread = std::thread([this, socket] { ReceiveLoop(socket); });
    OnConnected();
    return true;
}

bool csWexnet::ConnectToServer(const std::string& host) { return ConnectToServer(host, m_iPort); }

bool csWexnet::ConnectToServer() { return ConnectToServer(m_strHost, m_iPort); }

std::shared_ptr<csSocket> csWexnet::ConnectToServerBlocking(const std::string& host, int32_t port) {
    Disconnect();
    std::string error;
    m_Socket = csSocket::ConnectWithWait(host, port, csSocket::kConnectWaitMicros, &error);
    if (!m_Socket) eng::Debug::Log("ConnectToServer error - " + error);
    return m_Socket;
}

int32_t csWexnet::SendPacket(int32_t opcode, const uint8_t* payload, int32_t n) {
    // Subtracting the header from the limit avoids the overflow that n plus the header could cause
    // for a huge n. A payload of 300 bytes passes and returns 308.
    if (n < 0 || n > csFrameReader::kMaxFrameLength - csFrameReader::kHeaderSize) return -1;
    std::shared_ptr<csSocket> socket = m_Socket;
    if (!socket) return -1;
    std::lock_guard<std::mutex> lock(m_SendLock);
    m_SendBuffer.clear();
    csFrameReader::AppendFrame(m_SendBuffer, opcode, payload, static_cast<size_t>(n));
    std::string error;
    const int64_t sent = socket->SendAll(m_SendBuffer.data(), m_SendBuffer.size(), &error);
    if (sent < 0) {
        eng::Debug::Log("socket exception: " + error);
        return -1;
    }
    return static_cast<int32_t>(sent);
}

int32_t csWexnet::SendQuestion(int32_t opcode, const uint8_t* payload, int32_t n) {
    bool counted = false;
    {
        // Counted before it leaves: the answer may come back before the send returns.
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_bListening && m_pfnIsAnswer != nullptr) {
            ++m_iQuestions;
            eng::InFlight::Begin();
            counted = true;
        }
    }
    const int32_t sent = SendPacket(opcode, payload, n);
    if (sent < 0 && counted) {
        // If the receive loop has ended meanwhile, it has already cleared the count, and
        // EndQuestions stops at zero instead of calling InFlight::End twice.
        std::lock_guard<std::mutex> lock(m_Lock);
        EndQuestions(1);
    }
    return sent;
}

void csWexnet::EndQuestions(int count) {
    for (; count > 0 && m_iQuestions > 0; --count) {
        --m_iQuestions;
        eng::InFlight::End();
    }
}

void csWexnet::Disconnect() {
    if (m_Socket) m_Socket->Shutdown();
}

void csWexnet::OnDisconnectToServer() {
    if (m_Socket && m_Socket->IsConnected()) Disconnect();
}

void csWexnet::Destroy() {
    if (gameObject() != nullptr) eng::Destroy(gameObject());
}

bool csWexnet::IsConnected() const { return m_Socket && m_Socket->IsConnected(); }

bool csWexnet::IsConnteced() const { return IsConnected(); }

void csWexnet::OnDestroy() {
    Disconnect();
    StopThread();
}

void csWexnet::OnApplicationQuit() {
    eng::Debug::Log("OnApplicationQuit");
    Disconnect();
}

void csWexnet::StopThread() {
    if (m_Thread.joinable()) {
        // A thread cannot join itself; std::thread::join would throw.
        if (m_Thread.get_id() == std::this_thread::get_id()) {
            m_Thread.detach();
        } else {
            m_Thread.join();
        }
    }
}

void csWexnet::Enqueue(PacketEntry&& entry) {
    std::lock_guard<std::mutex> lock(m_Lock);
    // The question ends when its answer is queued, not when OnReceivePacket handles it.
    if (m_pfnIsAnswer != nullptr && m_pfnIsAnswer(entry.m_iOpcode)) EndQuestions(1);
    m_Queue.push_back(std::move(entry));
}

size_t csWexnet::QueuedCount() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Queue.size();
}

void csWexnet::ReceiveLoop(std::shared_ptr<csSocket> socket) {
    eng::Debug::Log("Network Thread Start...");
    std::vector<uint8_t> chunk(DEFAULT_BUFFER_SIZE);
    csFrameReader reader;
    PacketEntry entry;
    for (;;) {
        std::string error;
        const int64_t n = socket->Receive(chunk.data(), chunk.size(), &error);
        if (n < 0) {
            eng::Debug::Log("socket exception: " + error);
            break;
        }
        if (n == 0) break;
        reader.Append(chunk.data(), static_cast<size_t>(n));
        csFrameReader::Result res;
        // One chunk may hold several frames or only part of one; the reader keeps the rest for the
        // next Append.
        while ((res = reader.Next(entry)) == csFrameReader::Result::Frame) {
            Enqueue(std::move(entry));
            entry = PacketEntry{};
        }
        if (res == csFrameReader::Result::Malformed) {
            eng::Debug::LogError("bad frame length {}: connection closed", reader.BadLength());
            break;
        }
    }
    // Needed after a malformed frame, when the peer may still be connected.
    socket->Shutdown();
    // Clearing the flag and the count under one lock leaves no gap: a question is either counted
    // before this and ended here, or sees the flag off and is not counted.
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bListening = false;
    EndQuestions(m_iQuestions);  // no answer comes any more
    m_Queue.push_back(PacketEntry{});
}

void csWexnet::FixedUpdate() {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Queue.empty()) return;
        // Frames that arrive during the drain go to the other vector and wait for the next step.
        m_Draining.swap(m_Queue);
    }
    // A hook may destroy this component at once; stop touching it then.
    const eng::Ref<csWexnet> self(this);
    for (size_t i = 0; i < m_Draining.size(); ++i) {
        if (m_Draining[i].m_iOpcode != 0) {
            OnReceivePacket(m_Draining[i]);
        } else {
            OnDisconnected();
        }
        // m_Draining is a member, so even the loop condition would read freed memory after
        // destruction.
        if (!self) return;
    }
    m_Draining.clear();
}
