/*
 * Enters the item replies in the table it is given. The end of a package is read and then applied
 * as an empty step, while the refusals are handed over with a reader and no step of their own.
 */
#include "game/state/csInventoryReplies.h"

#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace inventoryreplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    // The end of a package's grants changes nothing; the screens show what came before it.
    t.Register(P::ZGS_USE_PACKAGE_ITEM_END_U, G::Shop, csREAD_ZGS_USE_PACKAGE_ITEM_END_U,
               [](UM&, const ZGS_USE_PACKAGE_ITEM_END_U&) {});
    // The package and refund refusals go under the shop's group, the two dismantling ones below
    // under the inventory's.
    t.RegisterRefusal(P::ZGS_USE_PACKAGE_ITEM_FAIL_U, G::Shop, csREAD_ZGS_USE_PACKAGE_ITEM_FAIL_U);
    t.RegisterRefusal(P::ZGS_REFUND_ITEM_FAIL_U, G::Shop, csREAD_ZGS_REFUND_ITEM_FAIL_U);
    t.RegisterRefusal(P::ZGS_DROP_OPERATOREQUIPS_FAIL_U, G::Inventory, csREAD_ZGS_DROP_OPERATOREQUIPS_FAIL_U);
    t.RegisterRefusal(P::ZGS_DROP_SPACESHIPEQUIPS_FAIL_U, G::Inventory,
                      csREAD_ZGS_DROP_SPACESHIPEQUIPS_FAIL_U);
}

}  // namespace inventoryreplies
