/*
 * Registers the striker screens' refusals and the awakening reply in the reply table. The
 * awakening is applied through csUserManager after the request has been matched to its reply.
 */
#include "game/state/csStrikerReplies.h"

#include "game/protocol/zgsStriker.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace strikerreplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;

    t.RegisterRefusal(P::ZGS_LOCK_MYSTRIKER_FAIL_U, G::Striker, csREAD_ZGS_LOCK_MYSTRIKER_FAIL_U);
    t.RegisterRefusal(P::ZGS_RANKUP_MYSTRIKER_FAIL_U, G::Striker, csREAD_ZGS_RANKUP_MYSTRIKER_FAIL_U);
    t.RegisterRefusal(P::ZGS_STRIKER_AWAKEN_FAIL_U, G::Striker, csREAD_ZGS_STRIKER_AWAKEN_FAIL_U);
    // The reply names a striker; the one awakened is the one asked for.
    t.Answering(P::ZGS_STRIKER_AWAKEN, [](csReplyTable& s) {
        s.RegisterAsked(
            P::ZGS_STRIKER_AWAKEN_SUCC_U, G::Striker, csREAD_ZGS_STRIKER_AWAKEN_SUCC_U,
            csREAD_ZGS_STRIKER_AWAKEN,
            [](csUserManager& um, const ZGS_STRIKER_AWAKEN_SUCC_U& r, const ZGS_STRIKER_AWAKEN& asked) {
                // The reply arrives as const, so a copy is corrected. Only the striker index is
                // taken from the request; the other fields reach ApplyStrikerAwakenSucc as the
                // server sent them.
                ZGS_STRIKER_AWAKEN_SUCC_U mine = r;
                mine.m_iMystrikerindex = asked.m_iMystrikerindex;
                um.ApplyStrikerAwakenSucc(mine);
            });
    });
}

}  // namespace strikerreplies
