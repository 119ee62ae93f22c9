#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/net/csReplyBatch.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/state/csOutcome.h"

class csJsondatas;
class csUserManager;
struct NetLobbyeditset;

// The group a reply kind is registered under. As a filter the values combine: the login batch
// applies the login groups, a group's own entry point only its kinds.
enum class csReplyGroup : uint32_t {
    Account = 1u << 0,
    Shop = 1u << 1,
    LoginProgress = 1u << 2,
    LoginCollection = 1u << 3,
    LoginFleet = 1u << 4,
    LoginPvp = 1u << 5,
    Login = LoginProgress | LoginCollection | LoginFleet | LoginPvp,
    Operator = 1u << 6,   // the operator screens' replies
    Inventory = 1u << 7,  // the inventory's dismantling replies
    // The spaceship screens' replies.
    Spaceship = 1u << 8,
    // The team screens' saves (fleet teams, arena teams).
    Team = 1u << 9,
    // The striker screens' replies.
    Striker = 1u << 10,
    // The world map's replies (help reward, exploration time, planet upgrade).
    Worldmap = 1u << 11,
    // The campaign's start, completion, continue and resume, sweeps, paid missions, fleet energy.
    Mission = 1u << 12,
    // The other battles' starts and ends: moi war, debris, abyss, decoy, the arenas, the tutorial.
    Battle = 1u << 13,
    // The sign-in record alone (a re-login's batch applies it with the login groups).
    SignIn = 1u << 14,
    // The community screens' lists and views: notices, profiles, the mail box, histories.
    Community = 1u << 15,
    // The home world's replies: the map and its unlocks, decoy placement and withdrawal, research,
    // essence exchange, the extra store's refusals.
    Homeworld = 1u << 16,
    All = 0xffffffffu,
};

constexpr csReplyGroup operator|(csReplyGroup a, csReplyGroup b) {
    return static_cast<csReplyGroup>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool Overlaps(csReplyGroup a, csReplyGroup b) {
    return (static_cast<uint32_t>(a) & static_cast<uint32_t>(b)) != 0;
}

// What an apply step may read besides the state and its record.
struct csReplyContext {
    const csJsondatas* data = nullptr;  // the data tables; a kind that needs them is skipped without
    // Set: the login's lobby arrangements are handed back here (mended) instead of being filed.
    std::vector<NetLobbyeditset>* lobbyedits = nullptr;
    // The request the reply answers, as sent; opcode 0 when none is known (the groups' entry points).
    int32_t askedop = 0;
    proto::Payload asked;
};

// Every reply kind the player's state applies, each registered once with its decoder and its
// apply step, and the one place where a reply is decoded or logged: a reply that does not decode
// is logged with its opcode and size and changes nothing. A reply whose opcode has no entry in
// the groups asked for is accepted and changes nothing.
//
// A kind whose step depends on what was asked reads the request's own record (RegisterAsked): the
// mission completed is the one the completion named. A kind that some request's batch applies
// otherwise than everywhere else is registered for that request alone (Answering).
class csReplyTable {
public:
    explicit csReplyTable(csUserManager& state) : m_State(state) {}
    csReplyTable(const csReplyTable&) = delete;
    csReplyTable& operator=(const csReplyTable&) = delete;

    // step(state, record) or step(state, record, context), run only on a record that decoded.
    // needsData: the kind is skipped (logged) when the context has no data tables. A kind
    // registered twice is a programming error (throws std::logic_error).
    template <class T, class Step>
    void Register(ZGSProtocol op, csReplyGroup group, bool (*decode)(proto::Payload, T&), Step step,
                  bool needsData = false) {
        Add(op, group, needsData, false,
            [decode, step](csUserManager& state, proto::Payload payload, const csReplyContext& context,
                           Decoded* keep, bool apply) {
                T rec;
                if (!decode(payload, rec)) return kUndecoded;
                if (!apply) {
                } else if constexpr (std::is_invocable_v<const Step&, csUserManager&, const T&,
                                                         const csReplyContext&>) {
                    step(state, std::as_const(rec), context);
                } else {
                    step(state, std::as_const(rec));
                }
                Keep(keep, std::move(rec));
                return kApplied;
            });
    }
    // A kind whose step reads the request it answers: step(state, record, asked) or
    // step(state, record, asked, context). Without a request that decodes as Q (the groups' entry
    // points know none) nothing is applied and the reply counts as not read.
    template <class T, class Q, class Step>
    void RegisterAsked(ZGSProtocol op, csReplyGroup group, bool (*decode)(proto::Payload, T&),
                       bool (*decodeAsked)(proto::Payload, Q&), Step step, bool needsData = false) {
        Add(op, group, needsData, false,
            [decode, decodeAsked, step](csUserManager& state, proto::Payload payload,
                                        const csReplyContext& context, Decoded* keep, bool apply) {
                T rec;
                if (!decode(payload, rec)) return kUndecoded;
                Q asked;
                if (context.askedop == 0 || !decodeAsked(context.asked, asked)) return AskedMissing(payload);
                if (!apply) {
                } else if constexpr (std::is_invocable_v<const Step&, csUserManager&, const T&, const Q&,
                                                         const csReplyContext&>) {
                    step(state, std::as_const(rec), std::as_const(asked), context);
                } else {
                    step(state, std::as_const(rec), std::as_const(asked));
                }
                Keep(keep, std::move(rec));
                return kApplied;
            });
    }
    // A kind whose payload carries nothing the step reads (an end marker): step(state).
    template <class Step>
    void RegisterMarker(ZGSProtocol op, csReplyGroup group, Step step) {
        Add(op, group, false, false,
            [step](csUserManager& state, proto::Payload, const csReplyContext&, Decoded*, bool apply) {
                if (apply) step(state);
                return kApplied;
            });
    }
    // A failure reply: it changes nothing, and a request's answer is refused with its result
    // code (the record's m_iResult or ERRORCODE, or what `code` reads).
    template <class T>
    void RegisterRefusal(ZGSProtocol op, csReplyGroup group, bool (*decode)(proto::Payload, T&)) {
        RegisterRefusal(
            op, group, decode, +[](const T& r) -> int32_t {
                if constexpr (requires { r.m_iResult; })
                    return r.m_iResult;
                else
                    return r.ERRORCODE;
            });
    }
    template <class T>
    void RegisterRefusal(ZGSProtocol op, csReplyGroup group, bool (*decode)(proto::Payload, T&),
                         int32_t (*code)(const T&)) {
        Add(op, group, false, true,
            [decode, code](csUserManager&, proto::Payload payload, const csReplyContext&, Decoded* keep,
                           bool) {
                T rec;
                if (!decode(payload, rec)) return kUndecoded;
                if (keep != nullptr) keep->result = code(rec);
                Keep(keep, std::move(rec));
                return kApplied;
            });
    }
    // The kinds `kinds` registers apply only in the batches answering `request`, there in place
    // of the kind's entry for every other batch.
    void Answering(ZGSProtocol request, const std::function<void(csReplyTable&)>& kinds);

    // False when the reply does not decode, or needs data tables the context lacks (nothing
    // applied, logged); true when it was applied or has no entry in `groups`. Without a context
    // the process's data tables are read.
    bool Apply(const PacketEntry& reply, csReplyGroup groups = csReplyGroup::All) const;
    bool Apply(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context) const;
    // Every frame in order, as Apply; a frame that does not decode is skipped and the batch goes on.
    void ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups = csReplyGroup::All) const;
    void ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups,
                    const csReplyContext& context) const;

    // One request's batch: every frame applied in order, read against the request, and what it
    // came to for a request that waits for records of `want` (see csReplyEnd). A frame of a kind
    // without an entry in `groups` changes nothing and is logged, as is a batch that holds no answer.
    csReplyAnswer ApplyAnswer(const csReplyBatch& batch, const std::type_info& want,
                              csReplyGroup groups = csReplyGroup::All) const;
    // The same for a request that is asked again whenever its answer is lost (the battle's): a
    // batch that holds neither the answer nor a refusal is read and applies nothing, so that the
    // answer asked again, which brings the whole batch once more, is applied once. Only the
    // request's own failure reply refuses it: another request's in its place is no answer.
    csReplyAnswer ApplyAnsweredOnly(const csReplyBatch& batch, const std::type_info& want,
                                    csReplyGroup groups = csReplyGroup::All) const;
    // The same for a request whose answer must agree with what it sent (a saved team comes back
    // as stored): an answer `accept` refuses is read as unreadable, and nothing of its batch is
    // applied.
    csReplyAnswer ApplyAcceptedAnswer(const csReplyBatch& batch, const std::type_info& want,
                                      csReplyGroup groups,
                                      const std::function<bool(const csReplyAnswer&)>& accept) const;
    // A batch whose request gave up before it ended: applied all the same, nothing kept.
    void ApplyLate(const csReplyBatch& batch) const;
    // One frame that came without a request waiting for it (a screen reading its own connection):
    // applied as Apply does, and its record handed back (no type: no entry in `groups`, a marker,
    // or a payload that does not decode, which is logged).
    csReplyAnswer::Record ApplyRecord(const PacketEntry& reply, csReplyGroup groups) const;
    // The result code when the reply is a failure reply the table knows and it decodes.
    std::optional<int32_t> RefusalCode(const PacketEntry& reply) const;

private:
    // What a step hands back of its frame when asked to keep it.
    struct Decoded {
        std::shared_ptr<const void> value;
        const std::type_info* type = nullptr;
        int32_t result = 0;
    };
    template <class T>
    static void Keep(Decoded* keep, T&& rec) {
        using R = std::remove_cvref_t<T>;
        if (keep == nullptr) return;
        keep->type = &typeid(R);
        keep->value = std::make_shared<const R>(std::forward<T>(rec));
    }
    // What a step's run came to: applied, a payload that does not decode, or skipped (logged).
    static constexpr int kApplied = 1, kUndecoded = 0, kSkipped = -1;
    static int AskedMissing(proto::Payload payload);

    // apply false: the frame is decoded (and kept) only, as a look at the batch before it applies.
    using Run =
        std::function<int(csUserManager&, proto::Payload, const csReplyContext&, Decoded*, bool apply)>;
    struct Entry {
        csReplyGroup group;
        bool needsData;
        bool refusal;
        Run run;
    };
    void Add(ZGSProtocol op, csReplyGroup group, bool needsData, bool refusal, Run run);
    const Entry* Find(int32_t askedop, int32_t op) const;
    // Runs one frame's entry: 1 applied, 0 no entry (or not in `groups`), -1 not read (logged).
    int RunEntry(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context, Decoded* keep,
                 const Entry** found, bool apply = true) const;
    csReplyAnswer ReadAnswer(const csReplyBatch& batch, const std::type_info& want, csReplyGroup groups,
                             bool apply) const;
    // A refusal of the look that is another request's failure reply, none the request's own: the
    // look becomes an answer that cannot be read, naming that reply.
    void ForeignRefusal(const csReplyBatch& batch, csReplyAnswer& look) const;
    // The payload size of the batch's first frame of `opcode` (0 when none is).
    static size_t PayloadSize(const csReplyBatch& batch, int32_t opcode);

    csUserManager& m_State;
    std::unordered_map<int32_t, Entry> m_Entries;  // by opcode
    std::unordered_map<int64_t, Entry> m_Answers;  // by request and opcode
    int32_t m_iAnswering = 0;                      // the request Answering registers for
};
