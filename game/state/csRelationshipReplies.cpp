#include "game/state/csRelationshipReplies.h"

#include "game/protocol/zgsLobbyedit.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace relationshipreplies {

void ApplyMyrelationshipsAsked(csUserManager& um, const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec,
                               const ZGS_GET_MYRELATIONSHIPS& asked) {
    ZGS_GET_MYRELATIONSHIPS_SUCC_U filed = rec;
    filed.m_iRewardtype = asked.m_iRewardtype;
    um.ApplyGetMyrelationshipsSucc(filed);
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    t.Answering(P::ZGS_GET_MYRELATIONSHIPS, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_GET_MYRELATIONSHIPS_SUCC_U, G::Operator, csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U,
                        csREAD_ZGS_GET_MYRELATIONSHIPS, ApplyMyrelationshipsAsked);
    });
    t.RegisterRefusal(P::ZGS_GET_MYRELATIONSHIPS_FAIL_U, G::Operator, csREAD_ZGS_GET_MYRELATIONSHIPS_FAIL_U);
    t.RegisterRefusal(P::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, G::Operator,
                      csREAD_ZGS_RELATIONSHIP_COMPLETE_FAIL_U);
}

}  // namespace relationshipreplies
