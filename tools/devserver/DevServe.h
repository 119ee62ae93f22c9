#pragma once
// The development server's answers, one unit per feature. Each Serve function scripts the game
// server's answers to its feature's requests from the development player, changing the player as
// a real server would (a purchase takes the price and gives the goods, a claim marks it claimed).
// The answers run on the game server's thread under its lock, one at a time, so the player needs
// no lock of its own as long as only the game server's answers touch it.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "game/protocol/Opcodes.h"
#include "testkit/FakeServer.h"
#include "testkit/MissionServer.h"
#include "tools/devserver/DevJson.h"
#include "tools/devserver/DevPlayer.h"
#include "tools/devserver/DevUnanswered.h"

namespace devserver {

using PlayerRef = std::shared_ptr<Player>;
using Frames = std::vector<PacketEntry>;

// Answers every request of `op` with what `answer(player, request, frames)` appends; a request
// whose payload does not decode as Req gets its failure reply, and so does one the tables cannot
// answer (a row they lack throws): the player keeps what it had.
template <class Req, class F>
void On(testkit::FakeServer& server, ZGSProtocol op, PlayerRef player, F answer) {
    server.ScriptWith(proto::Op(op), [player, op, answer](const testkit::FakeServer::Request& r) {
        testkit::FakeServer::Batch b;
        Req req;
        if (!Read(r.m_arrPayload, req)) {
            b.frames = FailureReply(proto::Op(op));
            return b;
        }
        Player before = *player;
        try {
            answer(*player, req, b.frames);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "devserver: %s: %s\n", std::string(proto::OpcodeName(proto::Op(op))).c_str(),
                         ex.what());
            *player = std::move(before);
            b.frames = FailureReply(proto::Op(op));
        }
        return b;
    });
}

// A failure reply with a result code of the request's own (not enough gold, sold out, ...).
template <class Fail>
PacketEntry Refuse(ZGSProtocol op, int32_t code) {
    Fail f;
    if constexpr (requires { f.m_iResult; }) {
        f.m_iResult = code;
    } else {
        f.ERRORCODE = code;
    }
    return Reply(op, f);
}

// The solo opponent whose user index is `userindex`; none for one not among them (nor for an
// index of 0 or less, which an empty opponent's slot holds).
inline PvpEnemyBlock* FindEnemy(Player& p, int32_t userindex) {
    for (PvpEnemyBlock& e : p.pvpenemies.ENEMIES)
        if (userindex > 0 && e.USERINDEX == userindex) return &e;
    return nullptr;
}

// How the game server meets what a client asks again.
struct GameRules {
    // Every battle's end asked again (the same battle key, and for a wave's completion the same
    // mission and waves cleared) is refused, as a game server may refuse it, and so is a sweep or a
    // claim paid once; else it gets its first answer again. Paid once either way.
    bool refuseRepeatedCompletions = false;
};

// The code a battle's end (or a sweep or claim) asked again is refused with, when the rules
// refuse it.
inline constexpr int32_t kRepeatedCompletion = 4;

// The first answers of what is paid once, by its key.
template <class Key>
struct PaidAnswers {
    GameRules rules;
    std::map<Key, Frames> answers;

    // Whether `key` was answered: then `out` holds what it gets now, that first answer again or the
    // refusal (kRepeatedCompletion, as the failure `failop`) when the rules refuse it.
    template <class Fail>
    bool AnswerAgain(const Key& key, ZGSProtocol failop, Frames& out) const {
        const auto it = answers.find(key);
        if (it == answers.end()) return false;
        if (rules.refuseRepeatedCompletions)
            out.push_back(Refuse<Fail>(failop, kRepeatedCompletion));
        else
            out = it->second;
        return true;
    }
    void Keep(const Key& key, const Frames& answer) { answers.emplace(key, answer); }
};

// Answers every request of `op` as On does, and pays each once by its key (`keyOf(request)`, the
// battle key of the battle it ends, or what names a claim): asked again with the key of one that
// was answered (its answer lost on the way) it gets that first answer again and changes nothing,
// or the refusal (kRepeatedCompletion) when the rules refuse what is asked again. A refused
// one (its answer holds the failure `failop`) paid nothing and is not kept: asked again, it is
// answered anew.
template <class Req, class Fail, class KeyOf, class F>
void OnPaidOnce(testkit::FakeServer& server, ZGSProtocol op, ZGSProtocol failop, PlayerRef player,
                const GameRules& rules, KeyOf keyOf, F answer) {
    using Key = decltype(keyOf(std::declval<const Req&>()));
    auto paid = std::make_shared<PaidAnswers<Key>>(PaidAnswers<Key>{rules, {}});
    On<Req>(server, op, player, [paid, failop, keyOf, answer](Player& p, const Req& r, Frames& out) {
        const Key key = keyOf(r);
        if (paid->template AnswerAgain<Fail>(key, failop, out)) return;
        answer(p, r, out);
        const bool refused = std::any_of(out.begin(), out.end(), [failop](const PacketEntry& e) {
            return e.m_iOpcode == proto::Op(failop);
        });
        if (!refused) paid->Keep(key, out);
    });
}

// The game server's sessions: the session values it handed out. A request presents the value of
// the last batch end it was sent; a login let in opens a session, and each batch end answering a
// request of one hands out the next value.
struct SessionBook {
    std::set<int32_t> values;
    bool handOut = true;  // the batch end of the request being answered hands out a value
    // The batch being answered is the last before the server starts again: its batch end's value
    // and every one before it are forgotten.
    bool forgetAll = false;
};
using Sessions = std::shared_ptr<SessionBook>;

// The login batch and the account's own requests (registration, profile, settings, notices); a
// login let in opens its connection's session.
void ServeAccount(testkit::FakeServer& game, PlayerRef player, int32_t loginResult, bool loginUndecodable,
                  Sessions sessions);
// A game request that presents no session value of this server (it never logged in here, as after
// the server started again) gets its failure reply and changes nothing, as a game server refuses
// it; the line "refused request NAME: no session" goes to `log`.
void RefuseWithoutSession(testkit::FakeServer& game, Sessions sessions, std::FILE* log);
// Missions: start, wave completion and continue from the mission fixture, with the player's
// gold, experience, items and progress following them; sweeps, paid missions, fleet energy,
// exploration, moi war and debris war. Each start has a battle key of its own; a completion or a
// continue asked again is paid once, and so are a sweep and a paid mission's reward.
void ServeMissions(testkit::FakeServer& game, PlayerRef player, const testkit::MissionReplies& missions,
                   const GameRules& rules = {});
void ServeMail(testkit::FakeServer& game, PlayerRef player);
void ServeQuests(testkit::FakeServer& game, PlayerRef player);
// The arenas and the abyss; each battle's end is paid once by its battle key.
void ServeArena(testkit::FakeServer& game, PlayerRef player, const GameRules& rules = {});
// The home world; a decoy battle's report is paid once by its battle key.
void ServeHomeworld(testkit::FakeServer& game, PlayerRef player, const GameRules& rules = {});
void ServeStores(testkit::FakeServer& game, PlayerRef player);
void ServeCollection(testkit::FakeServer& game, PlayerRef player);
void ServeEquipment(testkit::FakeServer& game, PlayerRef player);
// The planet invasion; a war's result is paid once by its battle serial.
void ServeInvasion(testkit::FakeServer& game, PlayerRef player, const GameRules& rules = {});
// Moves the server's clock on by `seconds` (decimal, 1 to a year), so that a cool time passes
// without waiting for it; false with why (the clock unchanged) for anything else.
bool MoveClockForward(Player& player, std::string_view seconds, std::string& why);
// The chat server: login, history, pings and lines sent.
void ServeChat(testkit::FakeServer& chat, PlayerRef player);

// Every answer of the game server above, then the failure reply for the rest (logged to `log`);
// the sessions it keeps.
Sessions ServeGame(testkit::FakeServer& game, PlayerRef player, const testkit::MissionReplies& missions,
                   int32_t loginResult, bool loginUndecodable, std::FILE* log, const GameRules& rules = {});

}  // namespace devserver
