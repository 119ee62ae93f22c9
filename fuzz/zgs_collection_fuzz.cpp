// Decoders of the operator, operator-equipment, essence, research, healing-room, relationship
// and lobby-arrangement messages.
#include "FuzzDecode.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"

// Keeps its decoders in a table of function pointers and calls the one at the index taken from the
// first byte. Each entry wraps FuzzDecode for one record type, so decoders with different
// signatures share a single pointer type. The table's length is also the count that the seed
// program reads back, so a new entry gets its seed with no number to update.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace csREAD_ZGSProtocol;
    using Fn = void (*)(proto::Payload);
// Pastes the name after csREAD_, so D(ZGS_BUY_OPERATOR) calls FuzzDecode with
// csREAD_ZGS_BUY_OPERATOR, from which the record type is deduced. The lambda must capture nothing,
// or it would not convert to Fn.
#define D(NAME) [](proto::Payload p) { FuzzDecode(csREAD_##NAME, p); }
    // The position is the pick: first byte 60 gives 60 % 54 = 6, the reply to
    // ZGS_USE_OPERATOR_ITEM. An entry inserted in the middle shifts all later ones, and saved
    // inputs then reach other decoders.
    static const Fn decoders[] = {
        D(ZGS_GET_MYOPERATORS),
        D(ZGS_GET_MYOPERATORS_SUCC_U),
        D(ZGS_GET_MYOPERATORS_FAIL_U),
        D(ZGS_OPERATOR_RANKUP),
        D(ZGS_OPERATOR_RANKUP_SUCC_U),
        D(ZGS_USE_OPERATOR_ITEM),
        D(ZGS_USE_OPERATOR_ITEM_SUCC_U),
        D(ZGS_SET_SENIOR_OPERATOR),
        D(ZGS_SET_SENIOR_OPERATOR_SUCC_U),
        D(ZGS_OPERATOR_AWAKEN),
        D(ZGS_OPERATOR_AWAKEN_SUCC_U),
        D(ZGS_OPERATOR_LEVELUP),
        D(ZGS_OPERATOR_LEVELUP_SUCC_U),
        D(ZGS_REFUND_OPERATOR),
        D(ZGS_REFUND_OPERATOR_SUCC_U),
        D(ZGS_BUY_OPERATOR),
        D(ZGS_BUY_OPERATOR_SUCC_U),
        D(ZGS_RESEARCH_LEVELUP),
        D(ZGS_RESEARCH_LEVELUP_SUCC_U),
        D(ZGS_RESEARCH_LEVELUP_TARGET),
        D(ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U),
        D(ZGS_GET_ESSENCE_OPERATORS_SUCC_U),
        D(ZGS_CHANGE_ESSENCECHIP),
        D(ZGS_CHANGE_ESSENCECHIP_SUCC_U),
        D(ZGS_EXCHANGE_PUBLICESSENCE),
        D(ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U),
        D(ZGS_CHANGE_ESSENCECHIP_PUBLIC),
        D(ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U),
        D(ZGS_GET_MYOPERATOREQUIP_U),
        D(ZGS_EQUIP_OPERATOREQUIP),
        D(ZGS_EQUIP_OPERATOREQUIP_SUCC_U),
        D(ZGS_LEVELUP_OPERATOREQUIP),
        D(ZGS_LEVELUP_OPERATOREQUIP_SUCC_U),
        D(ZGS_LOCK_OPERATOREQUIP),
        D(ZGS_LOCK_OPERATOREQUIP_SUCC_U),
        D(ZGS_DROP_OPERATOREQUIPS),
        D(ZGS_DROP_OPERATOREQUIPS_SUCC_U),
        D(ZGS_ENTER_HEALINGROOM_SUCC_U),
        D(ZGS_HEALING_SET_OPERATOR_SUCC_U),
        D(ZGS_HEALING_SET_OPERATORS),
        D(ZGS_HEALING_SET_OPERATORS_SUCC_U),
        D(ZGS_HEALING_OUT_OPERATOR),
        D(ZGS_HEALING_OUT_OPERATOR_SUCC_U),
        D(ZGS_HEALING_UNLOCKINDEX_SUCC_U),
        D(ZGS_GET_MYRELATIONSHIPS),
        D(ZGS_GET_MYRELATIONSHIPS_SUCC_U),
        D(ZGS_RELATIONSHIP_COMPLETE),
        D(ZGS_RELATIONSHIP_COMPLETE_SUCC_U),
        D(ZGS_GET_LOBBYOPERATOREDIT_U),
        D(ZGS_CHANGE_LOBBYOPERATOREDIT),
        D(ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U),
        D(ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U),
        D(ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U),
        D(ZGS_HEALING_UNLOCKINDEX_FAIL_U),
    };
#undef D
    // Comes after the table because it needs the length, and before the call because it declares
    // pick and payload. The remainder keeps the index inside the table.
    WEX_FUZZ_PICK(data, size, sizeof(decoders) / sizeof(decoders[0]));
    decoders[pick](payload);
    return 0;
}
