#pragma once
// What a request came to once the reply table has applied its batch to the player's state: the
// answer a screen or the battle presents from. The table decodes every frame once; the records
// stay here for whoever shows them, read back by type.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/protocol/Opcodes.h"

enum class csReplyEnd : uint8_t {
    Success,     // a record of the kind the request waits for was read and applied
    Refused,     // the server's failure reply; its result code is kept
    Unreadable,  // nothing of the kind waited for: a reply that does not decode, or an unexpected one
    GivenUp,     // no answer: the time-out, a lost connection, or a batch cut before its answer
};

// One request's batch as the table read it.
class csReplyAnswer {
public:
    // One frame of the batch, in arrival order: its record when it decoded (none for a marker).
    struct Record {
        int32_t opcode = 0;
        const std::type_info* type = nullptr;
        std::shared_ptr<const void> value;

        bool Is(ZGSProtocol op) const { return opcode == proto::Op(op); }
        template <class T>
        const T* As() const {
            return type != nullptr && *type == typeid(T) ? static_cast<const T*>(value.get()) : nullptr;
        }
    };

    // An answer of one record that came another way than its reply (a purchase whose reply was
    // lost, found made once the player's state was read again): a success, applied already.
    template <class T>
    static csReplyAnswer Of(ZGSProtocol op, T rec) {
        csReplyAnswer answer;
        answer.m_eEnd = csReplyEnd::Success;
        answer.m_arrRecords.push_back({proto::Op(op), &typeid(T), std::make_shared<const T>(std::move(rec))});
        return answer;
    }

    csReplyEnd End() const { return m_eEnd; }
    // The refusal's result code (0 otherwise).
    int32_t Result() const { return m_iResult; }
    // The frame that made the batch unreadable, and its payload size (opcode 0: no frame came).
    int32_t Opcode() const { return m_iOpcode; }
    size_t Size() const { return m_uSize; }
    // Every frame that was read, in order.
    const std::vector<Record>& Records() const { return m_arrRecords; }

    template <class T>
    const T* First() const {
        for (const Record& r : m_arrRecords)
            if (const T* v = r.As<T>()) return v;
        return nullptr;
    }
    // Every record of the kind, in order; they live as long as the answer.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const Record& r : m_arrRecords)
            if (const T* v = r.As<T>()) out.push_back(v);
        return out;
    }

private:
    friend class csReplyTable;
    csReplyEnd m_eEnd = csReplyEnd::GivenUp;
    int32_t m_iResult = 0;
    int32_t m_iOpcode = 0;
    size_t m_uSize = 0;
    std::vector<Record> m_arrRecords;
};

// The answer as the caller of a request for T reads it:
//   if (outcome.ok()) Show(outcome.value()); else if (outcome.refused()) ... outcome.result() ...
// A default outcome is given up.
template <class T>
class csOutcome {
public:
    csOutcome() = default;
    explicit csOutcome(csReplyAnswer answer) : m_Answer(std::move(answer)) {}

    bool ok() const { return m_Answer.End() == csReplyEnd::Success; }
    bool refused() const { return m_Answer.End() == csReplyEnd::Refused; }
    bool unreadable() const { return m_Answer.End() == csReplyEnd::Unreadable; }
    bool givenUp() const { return m_Answer.End() == csReplyEnd::GivenUp; }
    // Unreadable or given up: the answer is lost, as a lost connection is.
    bool lost() const { return unreadable() || givenUp(); }

    // The first record of T; only when ok().
    const T& value() const { return *m_Answer.First<T>(); }
    int32_t result() const { return m_Answer.Result(); }
    // The batch's other records (a list's entries, side replies), read back by type.
    template <class U>
    const U* first() const {
        return m_Answer.First<U>();
    }
    template <class U>
    std::vector<const U*> all() const {
        return m_Answer.All<U>();
    }
    const csReplyAnswer& answer() const { return m_Answer; }

    // For a screen that shows only its own request's answers: the code of a failure reply of kind
    // F (the request's own refusal, not another request's that came instead), none otherwise.
    template <class F>
    std::optional<int32_t> refusedAs() const {
        const F* f = m_Answer.First<F>();
        if (f == nullptr) return std::nullopt;
        if constexpr (requires { f->m_iResult; })
            return f->m_iResult;
        else
            return f->ERRORCODE;
    }
    // The answer of kind `op` came but did not decode (unlike a reply of another kind).
    bool undecoded(ZGSProtocol op) const { return unreadable() && m_Answer.Opcode() == proto::Op(op); }

private:
    csReplyAnswer m_Answer;
};
