// Senders of the operator, equipment, essence, research, healing-room, relationship and
// lobby-arrangement requests, all on the common form (SendRequest).
#include <array>
#include <string>
#include <vector>

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
// After the records, which the declarations of the message groups name.
#include "game/net/csNetworkManager.h"

using namespace csWRITE_ZGSProtocol;

namespace {
using proto::Op;
}  // namespace

// Sends the requests that act on the player's operators, their equipment and the rooms around
// them. Each sender gives SendRequest an opcode and a lambda; SendRequest passes in the session
// value and user index, and the matching WRITE_ function lays out the body. Senders that take only
// integers capture them by copy, while those with a list or string borrow it by reference, so the
// body must be encoded before SendRequest returns. SendSetSeniorOperator alone exposes the thread
// flag; the others use SendRequest's defaults.
eng::Ref<csWexnet> csNetworkManager::SendOperatorLevelup(int32_t myoperator, int32_t batch) {
    return SendRequest(Op(ZGSProtocol::ZGS_OPERATOR_LEVELUP), [=](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_OPERATOR_LEVELUP(s, sv, ui, myoperator, batch);
    });
}

// nextrank is already UTF-16, so no conversion or local copy is needed here, unlike the account
// senders that take UTF-8. The lambda reads the caller's string directly.
eng::Ref<csWexnet> csNetworkManager::SendOperatorRankup(int32_t myoperator, const std::u16string& nextrank) {
    return SendRequest(Op(ZGSProtocol::ZGS_OPERATOR_RANKUP), [&](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_OPERATOR_RANKUP(s, sv, ui, myoperator, nextrank);
    });
}

// Both values are int32_t and go out in parameter order, operator before step; the compiler would
// not notice them swapped.
eng::Ref<csWexnet> csNetworkManager::SendOperatorAwaken(int32_t myoperator, int32_t awakenstep) {
    return SendRequest(Op(ZGSProtocol::ZGS_OPERATOR_AWAKEN), [=](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_OPERATOR_AWAKEN(s, sv, ui, myoperator, awakenstep);
    });
}

// Takes an operatorindex, where the neighbouring senders take a myoperator. Both are int32_t, so
// passing one for the other compiles without a warning.
eng::Ref<csWexnet> csNetworkManager::SendBuyOperator(int32_t operatorindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_BUY_OPERATOR), [=](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_BUY_OPERATOR(s, sv, ui, operatorindex);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendRefundOperator(int32_t myoperator) {
    return SendRequest(Op(ZGSProtocol::ZGS_REFUND_OPERATOR), [=](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_REFUND_OPERATOR(s, sv, ui, myoperator);
    });
}

// itemcount is handed to the writer separately and is not taken from items.size(), so the caller
// has to pass a count that matches the list.
eng::Ref<csWexnet> csNetworkManager::SendUseOperatorItem(int32_t myoperator, int32_t itemcount,
                                                         const std::vector<ZGS_MYITEM>& items) {
    return SendRequest(Op(ZGSProtocol::ZGS_USE_OPERATOR_ITEM), [&](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_USE_OPERATOR_ITEM(s, sv, ui, myoperator, itemcount, items);
    });
}

// threadflag is not part of the body; it only tells SendRequest how to handle the reply. With 0
// the request is sent without a reply thread, so the caller cannot wait for a batch to finish.
eng::Ref<csWexnet> csNetworkManager::SendSetSeniorOperator(int32_t myoperator, int32_t check,
                                                           int32_t skinindex, int32_t threadflag) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR),
        [=](proto::Writer& s, int32_t sv, int32_t ui) {
            return WRITE_ZGS_SET_SENIOR_OPERATOR(s, sv, ui, myoperator, check, skinindex);
        },
        SendForm::C, threadflag);
}

// The count comes before the index, both as parameters and in the writer call, which is easy to
// get backwards at a call site.
eng::Ref<csWexnet> csNetworkManager::SendExchangePublicessence(int32_t changecount, int32_t essenceindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_EXCHANGE_PUBLICESSENCE(s, sv, ui, changecount, essenceindex);
                       });
}

// operatorchipindex stands ahead of the count and list and is the only argument that
// SendChangeEssencechipPublic lacks.
eng::Ref<csWexnet> csNetworkManager::SendChangeEssencechip(int32_t operatorchipindex, int32_t usecount,
                                                           const std::vector<ZGS_MYITEM>& chips) {
    return SendRequest(Op(ZGSProtocol::ZGS_CHANGE_ESSENCECHIP),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_ESSENCECHIP(s, sv, ui, operatorchipindex, usecount, chips);
                       });
}

// Has its own opcode and no target index, so the body goes from the user index straight to
// usecount and the chips.
eng::Ref<csWexnet> csNetworkManager::SendChangeEssencechipPublic(int32_t usecount,
                                                                 const std::vector<ZGS_MYITEM>& chips) {
    return SendRequest(Op(ZGSProtocol::ZGS_CHANGE_ESSENCECHIP_PUBLIC),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC(s, sv, ui, usecount, chips);
                       });
}

// Carries no arguments: the session value and user index are the whole input to the writer, so
// nothing is captured. SendResearchLevelupTarget is the request that names an ability and level.
eng::Ref<csWexnet> csNetworkManager::SendResearchLevelup() {
    return SendRequest(Op(ZGSProtocol::ZGS_RESEARCH_LEVELUP), [](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_RESEARCH_LEVELUP(s, sv, ui);
    });
}

// nextlevel is sent as the caller gives it; nothing here works it out from a current level.
eng::Ref<csWexnet> csNetworkManager::SendResearchLevelupTarget(int32_t abilityindex, int32_t nextlevel) {
    return SendRequest(Op(ZGSProtocol::ZGS_RESEARCH_LEVELUP_TARGET),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RESEARCH_LEVELUP_TARGET(s, sv, ui, abilityindex, nextlevel);
                       });
}

// The parameters arrive as equip, operator but are written as operator, equip. Keep the swap when
// editing: both are int32_t, so undoing it would compile and send each number in the other's
// place.
eng::Ref<csWexnet> csNetworkManager::SendEquipOperatorequip(int32_t myequip, int32_t myoperator) {
    return SendRequest(Op(ZGSProtocol::ZGS_EQUIP_OPERATOREQUIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_EQUIP_OPERATOREQUIP(s, sv, ui, myoperator, myequip);
                       });
}

// Carries two separate lists, each with its own count ahead of it: usechips holds plain int32
// values, chips holds ZGS_MYITEM records. For two usechips and one record the counts to pass are 2
// and 1.
eng::Ref<csWexnet> csNetworkManager::SendLevelupOperatorequip(int32_t myequip, int32_t usechipcount,
                                                              const std::vector<int32_t>& usechips,
                                                              int32_t chipcount,
                                                              const std::vector<ZGS_MYITEM>& chips) {
    return SendRequest(Op(ZGSProtocol::ZGS_LEVELUP_OPERATOREQUIP), [&](proto::Writer& s, int32_t sv,
                                                                       int32_t ui) {
        return WRITE_ZGS_LEVELUP_OPERATOREQUIP(s, sv, ui, myequip, usechipcount, usechips, chipcount, chips);
    });
}

// islock travels as a full int32 and is not reduced to 0 or 1 here.
eng::Ref<csWexnet> csNetworkManager::SendLockOperatorequip(int32_t myequip, int32_t islock) {
    return SendRequest(Op(ZGSProtocol::ZGS_LOCK_OPERATOREQUIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_LOCK_OPERATOREQUIP(s, sv, ui, myequip, islock);
                       });
}

// One request covers the whole list. count is passed on beside myequips and must agree with it, as
// nothing here compares the two.
eng::Ref<csWexnet> csNetworkManager::SendDropOperatorequips(int32_t count,
                                                            const std::vector<int32_t>& myequips) {
    return SendRequest(Op(ZGSProtocol::ZGS_DROP_OPERATOREQUIPS),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_DROP_OPERATOREQUIPS(s, sv, ui, count, myequips);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendEnterHealingroom() {
    return SendRequest(Op(ZGSProtocol::ZGS_ENTER_HEALINGROOM), [](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_ENTER_HEALINGROOM(s, sv, ui);
    });
}

// Sends a list of operators in one request, whereas SendHealingOutOperator names a single one
// together with its healing index.
eng::Ref<csWexnet> csNetworkManager::SendHealingSetOperators(int32_t operatorcount,
                                                             const std::vector<int32_t>& myoperators) {
    return SendRequest(Op(ZGSProtocol::ZGS_HEALING_SET_OPERATORS),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_HEALING_SET_OPERATORS(s, sv, ui, operatorcount, myoperators);
                       });
}

// The order is turned round here as well: healingindex is the first parameter, but myoperator is
// written first.
eng::Ref<csWexnet> csNetworkManager::SendHealingOutOperator(int32_t healingindex, int32_t myoperator) {
    return SendRequest(Op(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_HEALING_OUT_OPERATOR(s, sv, ui, myoperator, healingindex);
                       });
}

// Takes the index alone, with no operator beside it.
eng::Ref<csWexnet> csNetworkManager::SendHealingUnlockindex(int32_t healingindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_HEALING_UNLOCKINDEX),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_HEALING_UNLOCKINDEX(s, sv, ui, healingindex);
                       });
}

// rewardtype is the only value added to the common pair; SendRelationshipComplete sends it too,
// but after the relation index.
eng::Ref<csWexnet> csNetworkManager::SendGetMyrelationships(int32_t rewardtype) {
    return SendRequest(Op(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_MYRELATIONSHIPS(s, sv, ui, rewardtype);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendRelationshipComplete(int32_t relationindex, int32_t rewardtype) {
    return SendRequest(Op(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RELATIONSHIP_COMPLETE(s, sv, ui, relationindex, rewardtype);
                       });
}

// The array type fixes the list at exactly four entries, so no count is sent and a caller with
// fewer operators must still fill all four. The lambda borrows the caller's array instead of
// copying the records.
eng::Ref<csWexnet> csNetworkManager::SendChangeLobbyoperatoredit(
    int32_t editindex, int32_t delegate, const std::array<ZGS_LOBBYOPERATOR, 4>& list) {
    return SendRequest(Op(ZGSProtocol::ZGS_CHANGE_LOBBYOPERATOREDIT),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT(s, sv, ui, editindex, delegate, list);
                       });
}

// Deleting and selecting send the same body, one editindex after the common pair, so the opcode is
// all that tells them apart. A wrong opcode here would turn one into the other.
eng::Ref<csWexnet> csNetworkManager::SendDeleteLobbyoperatoredit(int32_t editindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_DELETE_LOBBYOPERATOREDIT),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_DELETE_LOBBYOPERATOREDIT(s, sv, ui, editindex);
                       });
}

// Sends only the index of an arrangement; its contents travel in SendChangeLobbyoperatoredit.
eng::Ref<csWexnet> csNetworkManager::SendSelectLobbyoperatoredit(int32_t editindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_SELECT_LOBBYOPERATOREDIT),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_SELECT_LOBBYOPERATOREDIT(s, sv, ui, editindex);
                       });
}
