#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"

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
};

// Every reply kind the player's state applies, each registered once with its decoder and its
// apply step, and the one place where a reply is decoded or logged: a reply that does not decode
// is logged with its opcode and size and changes nothing. A reply whose opcode has no entry in
// the groups asked for is accepted and changes nothing.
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
        Add(op, group, needsData,
            [decode, step](csUserManager& state, proto::Payload payload, const csReplyContext& context) {
                T rec;
                if (!decode(payload, rec)) return false;
                if constexpr (std::is_invocable_v<const Step&, csUserManager&, const T&,
                                                  const csReplyContext&>) {
                    step(state, std::as_const(rec), context);
                } else {
                    step(state, std::as_const(rec));
                }
                return true;
            });
    }
    // A kind whose payload carries nothing the step reads (an end marker): step(state).
    template <class Step>
    void RegisterMarker(ZGSProtocol op, csReplyGroup group, Step step) {
        Add(op, group, false, [step](csUserManager& state, proto::Payload, const csReplyContext&) {
            step(state);
            return true;
        });
    }

    // False when the reply does not decode, or needs data tables the context lacks (nothing
    // applied, logged); true when it was applied or has no entry in `groups`. Without a context
    // the process's data tables are read.
    bool Apply(const PacketEntry& reply, csReplyGroup groups = csReplyGroup::All) const;
    bool Apply(const PacketEntry& reply, csReplyGroup groups, const csReplyContext& context) const;
    // Every frame in order, as Apply; a frame that does not decode is skipped and the batch goes on.
    void ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups = csReplyGroup::All) const;
    void ApplyBatch(std::span<const PacketEntry> frames, csReplyGroup groups,
                    const csReplyContext& context) const;

private:
    using Run = std::function<bool(csUserManager&, proto::Payload, const csReplyContext&)>;
    struct Entry {
        csReplyGroup group;
        bool needsData;
        Run run;  // false: the payload does not decode
    };
    void Add(ZGSProtocol op, csReplyGroup group, bool needsData, Run run);

    csUserManager& m_State;
    std::unordered_map<int32_t, Entry> m_Entries;  // by opcode
};
