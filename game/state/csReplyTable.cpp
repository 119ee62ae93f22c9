/*
 * Looks up an incoming frame's entry by opcode, decodes the payload and runs the entry's step on
 * the player's state. Frames pass through RunEntry, which checks the group and the data tables
 * first; ReadAnswer folds a whole batch into one csReplyAnswer on top of it. ApplyAnsweredOnly and
 * ApplyAcceptedAnswer read a batch twice, first decoding only and then applying, so a batch they
 * turn down leaves the state untouched. Entries must be registered before frames arrive, since an
 * opcode without one is passed over.
 */
#include "game/state/csReplyTable.h"

#include <stdexcept>
#include <string>

#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"

namespace {

// askedop stays 0 here, so Find sees only the general entries and a kind registered with
// RegisterAsked is skipped.
csReplyContext ProcessContext() {
    csReplyContext context;
    context.data = csJsondatas::INSTANCE.get();
    return context;
}

csReplyContext BatchContext(const csReplyBatch& batch) {
    csReplyContext context = ProcessContext();
    context.askedop = batch.m_iRequest;
    context.asked = proto::Payload(batch.m_arrAsked.data(), batch.m_arrAsked.size());
    return context;
}

// The request fills the upper 32 bits and the reply the lower. The step through uint32_t stops
// sign extension: askedop 2 with op -1 gives 0x00000002FFFFFFFF, whereas -1 widened directly would
// set the upper half as well and wipe out the request.
int64_t AnswerKey(int32_t askedop, int32_t op) {
    return (static_cast<int64_t>(static_cast<uint32_t>(askedop)) << 32) | static_cast<uint32_t>(op);
}

// Unsigned, so that {:08X} prints a negative opcode as its bit pattern: -1 as FFFFFFFF, not as a
// minus sign and digits.
uint32_t Hex(int32_t op) { return static_cast<uint32_t>(op); }

}  // namespace

void csReplyTable::Add(ZGSProtocol op, csReplyGroup group, bool needsData, bool refusal, Run run) {
    Entry entry{group, needsData, refusal, std::move(run)};
    // m_iAnswering picks the map, so one opcode may have a general entry and one more per request;
    // only the same pair counts as a duplicate. try_emplace then keeps the first entry.
    const bool fresh =
        m_iAnswering != 0
            ? m_Answers.try_emplace(AnswerKey(m_iAnswering, proto::Op(op)), std::move(entry)).second
            : m_Entries.try_emplace(proto::Op(op), std::move(entry)).second;
    if (!fresh)
        throw std::logic_error("reply kind " + std::to_string(proto::Op(op)) + " is registered twice");
}

// Add reads m_iAnswering while `kinds` runs. Calls must not be nested: the inner one would reset
// it to 0, and the rest of the outer registrations would become general entries.
void csReplyTable::Answering(ZGSProtocol request, const std::function<void(csReplyTable&)>& kinds) {
    m_iAnswering = proto::Op(request);
    try {
        kinds(*this);
    } catch (...) {
        // Left set after a throw, it would send later general registrations into m_Answers.
        m_iAnswering = 0;
        throw;
    }
    m_iAnswering = 0;
}

// The request's own entry wins and the general one is the fallback. The pointer stays valid when
// more kinds are registered, as unordered_map does not move its elements.
const csReplyTable::Entry* csReplyTable::Find(int32_t askedop, int32_t op) const {
    if (askedop != 0)
        if (const auto it = m_Answers.find(AnswerKey(askedop, op)); it != m_Answers.end()) return &it->second;
    const auto it = m_Entries.find(op);
    return it == m_Entries.end() ? nullptr : &it->second;
}

int csReplyTable::AskedMissing(proto::Payload payload) {
    eng::Debug::LogError("a reply of {} bytes is read against its request, which is not known; skipped",
                         payload.size());
    // RunEntry turns this into -1 without logging a second time.
    return kSkipped;
}

int csReplyTable::RunEntry(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context,
                           Decoded* keep, const Entry** found, bool apply) const {
    const Entry* entry = Find(context.askedop, reply.m_iOpcode);
    // Handed out before the group check, so the caller may get an entry although the result is 0.
    if (found != nullptr) *found = entry;
    if (entry == nullptr || !Overlaps(entry->group, groups)) return 0;
    if (entry->needsData && context.data == nullptr) {
        eng::Debug::LogError("reply 0x{:08X} needs the data tables; skipped", Hex(reply.m_iOpcode));
        return -1;
    }
    // The step's codes are not RunEntry's: its 0 means undecoded, while 0 from RunEntry means no
    // entry, so they are translated below.
    const int ran = entry->run(m_State, reply.m_arrPayload, context, keep, apply);
    if (ran == kApplied) return 1;
    if (ran == kSkipped) return -1;
    // A look before applying says nothing: the frame is told of when it is read for good.
    if (apply)
        eng::Debug::LogWarning("reply 0x{:08X} of {} bytes does not decode: discarded", Hex(reply.m_iOpcode),
                               reply.m_arrPayload.size());
    return -1;
}

bool csReplyTable::Apply(const PacketEntry& reply, csReplyGroup groups) const {
    return Apply(reply, groups, ProcessContext());
}

bool csReplyTable::Apply(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context) const {
    return RunEntry(reply, groups, context, nullptr, nullptr) >= 0;
}

void csReplyTable::ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups) const {
    ApplyBatch(frames, groups, ProcessContext());
}

void csReplyTable::ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups,
                              const csReplyContext& context) const {
    for (const PacketEntry& frame : frames) Apply(frame, groups, context);
}

csReplyAnswer csReplyTable::ApplyAnswer(const csReplyBatch& batch, const std::type_info& want,
                                        csReplyGroup groups) const {
    return ReadAnswer(batch, want, groups, true);
}

csReplyAnswer csReplyTable::ApplyAnsweredOnly(const csReplyBatch& batch, const std::type_info& want,
                                              csReplyGroup groups) const {
    csReplyAnswer look = ReadAnswer(batch, want, groups, false);
    // May turn the end from Refused into Unreadable, which is why End() is asked again on the next
    // line.
    if (look.End() == csReplyEnd::Refused) ForeignRefusal(batch, look);
    if (look.End() == csReplyEnd::Success || look.End() == csReplyEnd::Refused)
        return ReadAnswer(batch, want, groups, true);
    // ReadAnswer names a frame only for an unreadable end, so opcode 0 also covers a batch that
    // was given up.
    if (look.Opcode() != 0)
        eng::Debug::LogWarning(
            "request 0x{:08X}: reply 0x{:08X} of {} bytes not read; none of the {} replies "
            "applied",
            Hex(batch.m_iRequest), Hex(look.Opcode()), look.Size(), batch.m_arrReplies.size());
    else
        eng::Debug::LogWarning("request 0x{:08X}: its answer did not come; none of the {} replies applied",
                               Hex(batch.m_iRequest), batch.m_arrReplies.size());
    return look;
}

size_t csReplyTable::PayloadSize(const csReplyBatch& batch, int32_t opcode) {
    for (const PacketEntry& frame : batch.m_arrReplies)
        if (frame.m_iOpcode == opcode) return frame.m_arrPayload.size();
    return 0;
}

void csReplyTable::ForeignRefusal(const csReplyBatch& batch, csReplyAnswer& look) const {
    const int32_t own = proto::FailureReplyOf(batch.m_iRequest);
    if (own == 0) return;  // a request of no failure reply of its own takes any
    const csReplyAnswer::Record* foreign = nullptr;
    // The request's own refusal settles it wherever it stands: after a foreign one it still leaves
    // the look as it is. With foreign refusals only, the first is named.
    for (const csReplyAnswer::Record& r : look.m_arrRecords) {
        const Entry* entry = Find(batch.m_iRequest, r.opcode);
        if (entry == nullptr || !entry->refusal) continue;
        if (r.opcode == own) return;
        if (foreign == nullptr) foreign = &r;
    }
    if (foreign == nullptr) return;
    // Another request's refusal where this one's answer belongs went astray on its way: it says
    // nothing of this request, which is read as unanswered.
    look.m_eEnd = csReplyEnd::Unreadable;
    // The code belongs to the other request and must not be taken for this one's.
    look.m_iResult = 0;
    look.m_iOpcode = foreign->opcode;
    look.m_uSize = PayloadSize(batch, foreign->opcode);
    eng::Debug::LogWarning("request 0x{:08X}: reply 0x{:08X} is another request's refusal",
                           Hex(batch.m_iRequest), Hex(foreign->opcode));
}

csReplyAnswer csReplyTable::ApplyAcceptedAnswer(
    const csReplyBatch& batch, const std::type_info& want, csReplyGroup groups,
    const std::function<bool(const csReplyAnswer&)>& accept) const {
    const csReplyAnswer look = ReadAnswer(batch, want, groups, false);
    // Only a success can be turned down by `accept`. Refused, given-up and unreadable batches go
    // on to the applying pass, so their readable frames do take effect, unlike in
    // ApplyAnsweredOnly. An empty `accept` agrees to everything.
    if (look.End() != csReplyEnd::Success || !accept || accept(look))
        return ReadAnswer(batch, want, groups, true);
    // A new answer rather than the look, so the caller gets no records from a batch that was not
    // applied.
    csReplyAnswer refused;
    refused.m_eEnd = csReplyEnd::Unreadable;
    for (const csReplyAnswer::Record& r : look.Records()) {
        // A marker's record has no type, so the pointer is tested before it is compared.
        if (r.type == nullptr || *r.type != want) continue;
        refused.m_iOpcode = r.opcode;
        refused.m_uSize = PayloadSize(batch, r.opcode);
        break;
    }
    eng::Debug::LogWarning(
        "request 0x{:08X}: reply 0x{:08X} of {} bytes does not agree with the request; none "
        "of the {} replies applied",
        Hex(batch.m_iRequest), Hex(refused.m_iOpcode), refused.m_uSize, batch.m_arrReplies.size());
    return refused;
}

csReplyAnswer csReplyTable::ReadAnswer(const csReplyBatch& batch, const std::type_info& want,
                                       csReplyGroup groups, bool apply) const {
    const csReplyContext context = BatchContext(batch);
    csReplyAnswer answer;
    bool wanted = false, refused = false;
    const PacketEntry* unread = nullptr;  // the first frame not read
    bool unknown = false;                 // it has no entry (a frame that does not decode is logged)
    for (const PacketEntry& frame : batch.m_arrReplies) {
        Decoded decoded;
        const Entry* entry = nullptr;
        const int ran = RunEntry(frame, groups, context, &decoded, &entry, apply);
        // Covers both an unmatched frame (0) and an unread one (-1). Only the first is remembered
        // for the report, and the frames after it are still run.
        if (ran <= 0) {
            if (unread == nullptr) {
                unread = &frame;
                unknown = ran == 0;
            }
            continue;
        }
        // A result of 1 guarantees an entry. With several refusals the first one's code stands.
        if (entry->refusal && !refused) {
            refused = true;
            answer.m_iResult = decoded.result;
        }
        wanted = wanted || (decoded.type != nullptr && *decoded.type == want);
        answer.m_arrRecords.push_back({frame.m_iOpcode, decoded.type, std::move(decoded.value)});
    }
    // The order is the rule: a wanted record outweighs a refusal, and either outweighs an
    // incomplete batch. A refusal with code 5 followed by the wanted record ends as Success, with
    // the 5 reset to 0.
    if (wanted) {
        answer.m_eEnd = csReplyEnd::Success;
        answer.m_iResult = 0;
    } else if (refused) {
        answer.m_eEnd = csReplyEnd::Refused;
    } else if (!batch.m_bComplete) {
        answer.m_eEnd = csReplyEnd::GivenUp;
    } else {
        answer.m_eEnd = csReplyEnd::Unreadable;
        if (unread == nullptr) {
            eng::Debug::LogWarning("request 0x{:08X}: its {} replies hold no answer", Hex(batch.m_iRequest),
                                   batch.m_arrReplies.size());
        } else {
            answer.m_iOpcode = unread->m_iOpcode;
            answer.m_uSize = unread->m_arrPayload.size();
            if (unknown)
                eng::Debug::LogWarning("reply 0x{:08X} of {} bytes is no answer to request 0x{:08X}",
                                       Hex(unread->m_iOpcode), unread->m_arrPayload.size(),
                                       Hex(batch.m_iRequest));
        }
    }
    return answer;
}

void csReplyTable::ApplyLate(const csReplyBatch& batch) const {
    if (batch.m_arrReplies.empty()) return;
    eng::Debug::Log("request 0x{:08X} was given up; its {} replies are applied as they came",
                    Hex(batch.m_iRequest), batch.m_arrReplies.size());
    // Carries the request, so kinds registered for it alone, or reading what was asked, still
    // apply this late.
    const csReplyContext context = BatchContext(batch);
    for (const PacketEntry& frame : batch.m_arrReplies)
        RunEntry(frame, csReplyGroup::All, context, nullptr, nullptr);
}

csReplyAnswer::Record csReplyTable::ApplyRecord(const PacketEntry& reply, csReplyGroup groups) const {
    Decoded decoded;
    csReplyAnswer::Record record;
    record.opcode = reply.m_iOpcode;
    // Nothing is known of a request here, so a kind that reads one comes back without a type; the
    // opcode is filled in either way.
    if (RunEntry(reply, groups, ProcessContext(), &decoded, nullptr) <= 0) return record;
    record.type = decoded.type;
    record.value = std::move(decoded.value);
    return record;
}

std::optional<int32_t> csReplyTable::RefusalCode(const PacketEntry& reply) const {
    const Entry* entry = Find(0, reply.m_iOpcode);
    // This check keeps the call free of effects: RunEntry applies by default, and only a refusal's
    // step leaves the state alone. Refusals registered inside Answering are not found, as the
    // lookup uses request 0.
    if (entry == nullptr || !entry->refusal) return std::nullopt;
    Decoded decoded;
    if (RunEntry(reply, csReplyGroup::All, ProcessContext(), &decoded, nullptr) <= 0) return std::nullopt;
    return decoded.result;
}
