/*
 * Registers the healing room's refusals with their readers; no handler here changes the player.
 */
#include "game/state/csHealingReplies.h"

#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csReplyTable.h"

namespace healingreplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    t.RegisterRefusal(P::ZGS_ENTER_HEALINGROOM_FAIL_U, G::Operator, csREAD_ZGS_ENTER_HEALINGROOM_FAIL_U);
    t.RegisterRefusal(P::ZGS_HEALING_UNLOCKINDEX_FAIL_U, G::Operator, csREAD_ZGS_HEALING_UNLOCKINDEX_FAIL_U);
    t.RegisterRefusal(P::ZGS_HEALING_OUT_OPERATOR_FAIL_U, G::Operator,
                      csREAD_ZGS_HEALING_OUT_OPERATOR_FAIL_U);
    // Filed under the Shop group, unlike the three above, which belong to Operator; keep the group
    // when moving this line.
    t.RegisterRefusal(P::ZGS_BUY_HEARTSTOREITEM_FAIL_U, G::Shop, csREAD_ZGS_BUY_HEARTSTOREITEM_FAIL_U);
}

}  // namespace healingreplies
