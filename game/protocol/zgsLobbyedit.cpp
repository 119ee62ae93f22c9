/*
 * Supplies writers and readers for the relationship messages and for the lobby operator edits,
 * which can be changed, deleted and selected. Requests start with the session value and user
 * index, while replies carry only their own data. Each writer fills its message struct by position
 * and leaves the encoding to proto::Encode, whose result it returns unchanged. Readers and failure
 * replies come from macros, so a message needs an entry in the right macro list in addition to any
 * writer below.
 */
#include "game/protocol/zgsLobbyedit.h"

// The failure replies are defined entirely by this macro: they have neither a WEX_ZGS_DEFINE_READ
// entry nor a handwritten writer. Every message in the second list has its writer further down.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYRELATIONSHIPS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RELATIONSHIP_COMPLETE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYRELATIONSHIPS)
WEX_ZGS_DEFINE_READ(ZGS_GET_MYRELATIONSHIPS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RELATIONSHIP_COMPLETE)
WEX_ZGS_DEFINE_READ(ZGS_RELATIONSHIP_COMPLETE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_GET_LOBBYOPERATOREDIT_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_LOBBYOPERATOREDIT)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_DELETE_LOBBYOPERATOREDIT)
WEX_ZGS_DEFINE_READ(ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_SELECT_LOBBYOPERATOREDIT)
WEX_ZGS_DEFINE_READ(ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYRELATIONSHIPS(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t rewardtype) {
    // All three values are int32_t, so the order in the braces is the only thing that keeps the
    // reward type apart from the user index.
    return proto::Encode(stream, ZGS_GET_MYRELATIONSHIPS{sessionvalue, userindex, rewardtype});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(proto::Writer& stream, int32_t count,
                                                                  const std::vector<int32_t>& completeindexes,
                                                                  int32_t rewardtype) {
    // The count comes before the list and the reward type after it. The count is the caller's
    // value, not completeindexes.size(), so the two have to be kept in step.
    return proto::Encode(stream, ZGS_GET_MYRELATIONSHIPS_SUCC_U{count, completeindexes, rewardtype});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RELATIONSHIP_COMPLETE(proto::Writer& stream, int32_t sessionvalue,
                                                             int32_t userindex, int32_t index,
                                                             int32_t rewardtype) {
    // The index comes before the reward type, in the same order as the parameters; a swap would
    // compile.
    return proto::Encode(stream, ZGS_RELATIONSHIP_COMPLETE{sessionvalue, userindex, index, rewardtype});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RELATIONSHIP_COMPLETE_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                                    const std::vector<ZGS_MYITEM>& rewards,
                                                                    int32_t addhp, int32_t addpower) {
    // As with the other counted lists, itemcount is passed separately from rewards. The two
    // int32_t bonuses follow the list, with addhp before addpower.
    return proto::Encode(stream, ZGS_RELATIONSHIP_COMPLETE_SUCC_U{itemcount, rewards, addhp, addpower});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(proto::Writer& stream, int32_t count,
                                                               const std::vector<NetLobbyeditset>& datas,
                                                               int32_t editindex) {
    // Sends several edit sets at once with a count, followed by a single edit index for the whole
    // message.
    return proto::Encode(stream, ZGS_GET_LOBBYOPERATOREDIT_U{count, datas, editindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue,
                                                                int32_t userindex, int32_t editindex,
                                                                int32_t delegate,
                                                                const NetLobbyeditslots& list) {
    // One set of slots is passed as a NetLobbyeditslots without a count, unlike the vector of sets
    // above.
    return proto::Encode(stream,
                         ZGS_CHANGE_LOBBYOPERATOREDIT{sessionvalue, userindex, editindex, delegate, list});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream,
                                                                       int32_t editindex, int32_t delegate,
                                                                       const NetLobbyeditslots& list) {
    // Carries the same index, delegate and slots as the request, without the session value and
    // user index, so the receiver can apply the change from the reply alone.
    return proto::Encode(stream, ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{editindex, delegate, list});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DELETE_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue,
                                                                int32_t userindex, int32_t editindex) {
    // Takes the same arguments as the select request below. Only the struct type separates the
    // two, so a copied line with the wrong type would still compile.
    return proto::Encode(stream, ZGS_DELETE_LOBBYOPERATOREDIT{sessionvalue, userindex, editindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream,
                                                                       int32_t editindex) {
    // The reply names the edit index, so the receiver need not remember which request it belongs
    // to.
    return proto::Encode(stream, ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U{editindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SELECT_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue,
                                                                int32_t userindex, int32_t editindex) {
    return proto::Encode(stream, ZGS_SELECT_LOBBYOPERATOREDIT{sessionvalue, userindex, editindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream,
                                                                       int32_t editindex) {
    // Has the same single value as the delete reply; the message type alone tells whether that
    // index was selected or removed.
    return proto::Encode(stream, ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{editindex});
}
