#include "game/net/csInvasionNetwork.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/net/InFlight.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPacket.h"

namespace {

bool IsLeaveReply(int32_t opcode) {
    return opcode == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_SUCC_U) ||
           opcode == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_FAIL_U);
}

}  // namespace

csInvasionNetwork::csInvasionNetwork(csNetworkManager& net) : m_Net(net) {}

csInvasionNetwork::~csInvasionNetwork() {
    Stop();
    EndLeaveWait();
    EndReplyWait();
}

void csInvasionNetwork::EndReplyWait() {
    if (m_bReplyInFlight.exchange(false, std::memory_order_acq_rel)) eng::InFlight::End();
}

void csInvasionNetwork::AwaitReply() {
    if (!m_bReplyInFlight.exchange(true, std::memory_order_acq_rel)) eng::InFlight::Begin();
    // A loop already over posts nothing more.
    if (m_bEnded.load(std::memory_order_acquire)) EndReplyWait();
}

void csInvasionNetwork::EndLeaveWait() {
    if (m_bLeaveInFlight.exchange(false, std::memory_order_acq_rel)) eng::InFlight::End();
}

bool csInvasionNetwork::Start() {
    if (m_Thread.joinable()) {
        if (!m_bEnded.load(std::memory_order_acquire)) return false;
        m_Thread.join();
    }
    // The enter batch's thread is joined here, on the caller's thread: two threads joining it at
    // once (this loop's first read and the next request) is undefined.
    m_Net.JoinEndedReplyThread();
    // Pushes that came behind the enter batch's end are the screen's first news.
    if (std::vector<PacketEntry> pushes = m_Net.TakePushes(); !pushes.empty()) Post(std::move(pushes));
    m_bEnded.store(false, std::memory_order_release);
    m_iEnd.store(static_cast<int>(LeaveState::Idle), std::memory_order_release);
    m_bRunning.store(true, std::memory_order_release);
    m_Thread = std::thread([this] { Loop(); });
    return true;
}

void csInvasionNetwork::Stop() {
    if (!m_Thread.joinable()) return;
    if (!m_bEnded.load(std::memory_order_acquire)) m_Net.Abort();
    m_Thread.join();
    m_bRunning.store(false, std::memory_order_release);
}

bool csInvasionNetwork::Pending() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return !m_Queue.empty();
}

void csInvasionNetwork::Post(std::vector<PacketEntry>&& batch) {
    // A reply batch is whole at its end of batch; unasked news carries none.
    const int32_t packetEnd = proto::Op(ZGSProtocol::ZGS_PACKET_END_U);
    const bool answered = std::any_of(batch.begin(), batch.end(),
                                      [packetEnd](const PacketEntry& e) { return e.m_iOpcode == packetEnd; });
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Queue.push_back(std::move(batch));
    }
    // Queued first: whoever waits for the count sees the batch when it drops.
    if (answered) EndReplyWait();
}

void csInvasionNetwork::Loop() {
    const int32_t packetEnd = proto::Op(ZGSProtocol::ZGS_PACKET_END_U);
    const int32_t warSucc = proto::Op(ZGSProtocol::ZGS_WAR_INVASION_SUCC_U);
    for (;;) {
        std::vector<PacketEntry> list = m_Net.ReceiveFrames();
        if (list.empty()) {
            m_iEnd.store(static_cast<int>(LeaveState::Closed), std::memory_order_release);
            // The closed connection is news too: a pending leave must not wait for it.
            Post({});
            break;
        }
        // Every end of batch renews the session value, whichever thread reads it.
        for (const PacketEntry& e : list) {
            if (e.m_iOpcode != packetEnd) continue;
            ZGS_PACKET_END_U end;
            if (csREAD_ZGSProtocol::csREAD_ZGS_PACKET_END_U(e.m_arrPayload, end)) {
                csRequestClientBase::SessionValue.store(end.m_iSessionvalue);
            }
        }
        const int32_t first = list.front().m_iOpcode;
        if (IsLeaveReply(first) || first == warSucc) {
            // A reply read alone leaves its end of batch on the wire: take it off too.
            if (list.size() == 1) {
                for (const PacketEntry& e : m_Net.ReceiveFrames()) {
                    if (e.m_iOpcode != packetEnd) continue;
                    ZGS_PACKET_END_U end;
                    if (csREAD_ZGSProtocol::csREAD_ZGS_PACKET_END_U(e.m_arrPayload, end)) {
                        csRequestClientBase::SessionValue.store(end.m_iSessionvalue);
                    }
                }
            }
            if (first == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_SUCC_U)) {
                m_iEnd.store(static_cast<int>(LeaveState::Left), std::memory_order_release);
            } else if (first != warSucc) {
                m_iEnd.store(static_cast<int>(LeaveState::Failed), std::memory_order_release);
            }
            Post(std::move(list));
            break;
        }
        Post(std::move(list));
    }
    m_bEnded.store(true, std::memory_order_release);
    EndLeaveWait();  // no reply comes after the loop's end
    EndReplyWait();
}

size_t csInvasionNetwork::Drain(const std::function<void(const PacketEntry&)>& handler) {
    // Read before taking the queue: the loop posts its last batch before it ends, so once the end
    // is seen here that batch is in this drain, and the loop never reads as stopped with a batch
    // still queued.
    const bool ended = m_bEnded.load(std::memory_order_acquire);
    m_Draining.clear();
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Draining.swap(m_Queue);
    }
    for (const auto& batch : m_Draining) {
        if (batch.empty()) {
            if (m_eLeave == LeaveState::Waiting) m_eLeave = LeaveState::Closed;
            continue;
        }
        for (const PacketEntry& e : batch) {
            if (m_eLeave == LeaveState::Waiting) {
                if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_SUCC_U))
                    m_eLeave = LeaveState::Left;
                if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_LEAVE_INVASION_FAIL_U))
                    m_eLeave = LeaveState::Failed;
            }
            if (handler) handler(e);
        }
    }
    const size_t n = m_Draining.size();
    // Keep the outer capacity for the next step; the batches themselves are released.
    m_Draining.clear();
    if (ended) m_bRunning.store(false, std::memory_order_release);
    return n;
}

void csInvasionNetwork::BeginLeave() {
    m_eLeave = LeaveState::Waiting;
    m_fLeaveWait = 0.0f;
    // The reply is on its way until the loop ends (the time-out counts frames, which must not
    // outrun it). A loop already over is seen by the next UpdateLeave.
    if (!m_bEnded.load(std::memory_order_acquire) &&
        !m_bLeaveInFlight.exchange(true, std::memory_order_acq_rel))
        eng::InFlight::Begin();
    if (m_bEnded.load(std::memory_order_acquire)) EndLeaveWait();
}

csInvasionNetwork::LeaveState csInvasionNetwork::UpdateLeave(float deltaTime) {
    if (m_eLeave != LeaveState::Waiting) return m_eLeave;
    // The loop's own end says how the leave went, even before the screen drained the reply.
    if (m_bEnded.load(std::memory_order_acquire)) {
        const auto end = static_cast<LeaveState>(m_iEnd.load(std::memory_order_acquire));
        m_eLeave = end == LeaveState::Idle ? LeaveState::Closed : end;
        EndLeaveWait();
        return m_eLeave;
    }
    m_fLeaveWait += deltaTime;
    if (m_fLeaveWait >= kLeaveTimeout) {
        eng::Debug::Log("leave invasion: no reply, giving up the wait");
        m_eLeave = LeaveState::TimedOut;
        EndLeaveWait();
    }
    return m_eLeave;
}
