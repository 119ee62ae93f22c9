#include "game/state/csReplyTable.h"

#include <stdexcept>
#include <string>

#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"

namespace {

csReplyContext ProcessContext() { return csReplyContext{csJsondatas::INSTANCE.get(), nullptr}; }

}  // namespace

void csReplyTable::Add(ZGSProtocol op, csReplyGroup group, bool needsData, Run run) {
    if (!m_Entries.try_emplace(proto::Op(op), Entry{group, needsData, std::move(run)}).second) {
        throw std::logic_error("reply kind " + std::to_string(proto::Op(op)) + " is registered twice");
    }
}

bool csReplyTable::Apply(const PacketEntry& reply, csReplyGroup groups) const {
    return Apply(reply, groups, ProcessContext());
}

bool csReplyTable::Apply(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context) const {
    const auto it = m_Entries.find(reply.m_iOpcode);
    if (it == m_Entries.end() || !Overlaps(it->second.group, groups)) return true;
    const Entry& entry = it->second;
    if (entry.needsData && context.data == nullptr) {
        eng::Debug::LogError("reply 0x{:08X} needs the data tables; skipped",
                             static_cast<uint32_t>(reply.m_iOpcode));
        return false;
    }
    if (entry.run(m_State, reply.m_arrPayload, context)) return true;
    eng::Debug::LogWarning("reply 0x{:08X} of {} bytes does not decode: discarded",
                           static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}

void csReplyTable::ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups) const {
    ApplyBatch(frames, groups, ProcessContext());
}

void csReplyTable::ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups,
                              const csReplyContext& context) const {
    for (const PacketEntry& frame : frames) Apply(frame, groups, context);
}
