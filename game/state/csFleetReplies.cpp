#include "game/state/csFleetReplies.h"

#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsTeam.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace fleetreplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    // ---- the team screens' saves ----
    t.RegisterRefusal(P::ZGS_CHANGE_MYTEAMS_FAIL_U, G::Team, csREAD_ZGS_CHANGE_MYTEAMS_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_PVPTEAM1_FAIL_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM1_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_PVPTEAM3_FAIL_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM3_FAIL_U);
    // ---- the spaceship screens ----
    t.RegisterRefusal(P::ZGS_SPACESHIP_LEVELUP_FAIL_U, G::Spaceship, csREAD_ZGS_SPACESHIP_LEVELUP_FAIL_U);
    t.RegisterRefusal(P::ZGS_SPACESHIP_RANKUP_FAIL_U, G::Spaceship, csREAD_ZGS_SPACESHIP_RANKUP_FAIL_U);
    t.RegisterRefusal(P::ZGS_BUY_SPACESHIP_FAIL_U, G::Spaceship, csREAD_ZGS_BUY_SPACESHIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U, G::Spaceship,
                      csREAD_ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U, G::Spaceship,
                      csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_LOCK_SPACESHIPEQUIP_FAIL_U, G::Spaceship, csREAD_ZGS_LOCK_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_REFUND_SPACESHIP_FAIL_U, G::Spaceship, csREAD_ZGS_REFUND_SPACESHIP_FAIL_U);
}

}  // namespace fleetreplies
