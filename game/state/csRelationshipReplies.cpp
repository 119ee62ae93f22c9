/*
 * Applies the relationship replies that need their request to be understood: the reward track, and
 * for a completion the index too, are read from what was sent. Both success kinds are registered
 * inside Answering, so these steps run only in a batch that answers the matching request, while
 * the refusals are registered for any batch and change nothing.
 */
#include "game/state/csRelationshipReplies.h"

#include <algorithm>

#include "game/protocol/zgsLobbyedit.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace relationshipreplies {

void ApplyMyrelationshipsAsked(csUserManager& um, const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec,
                               const ZGS_GET_MYRELATIONSHIPS& asked) {
    // The record is const, so the request's track is set on a copy and replaces whatever the reply
    // carried.
    ZGS_GET_MYRELATIONSHIPS_SUCC_U filed = rec;
    filed.m_iRewardtype = asked.m_iRewardtype;
    um.ApplyGetMyrelationshipsSucc(filed);
}

void ApplyRelationshipCompleteAsked(csUserManager& um, const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec,
                                    const ZGS_RELATIONSHIP_COMPLETE& asked) {
    // Comes before the range check, so a track outside the lists still has its rewards applied and
    // misses only the completion mark.
    um.ApplyRelationshipCompleteSucc(rec);
    // The reply names no relationship: the one completed is the one asked for, in its list.
    if (asked.m_iRewardtype < 0 ||
        asked.m_iRewardtype >= static_cast<int32_t>(um.m_arrRelationCompleteindexes.size()))
        return;
    std::vector<int32_t>& completed =
        um.m_arrRelationCompleteindexes[static_cast<size_t>(asked.m_iRewardtype)];
    // An index already listed is not added again: completing 12 twice leaves one 12.
    if (std::find(completed.begin(), completed.end(), asked.m_iIndex) == completed.end())
        completed.push_back(asked.m_iIndex);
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
    t.Answering(P::ZGS_RELATIONSHIP_COMPLETE, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, G::Operator,
                        csREAD_ZGS_RELATIONSHIP_COMPLETE_SUCC_U, csREAD_ZGS_RELATIONSHIP_COMPLETE,
                        ApplyRelationshipCompleteAsked);
    });
    t.RegisterRefusal(P::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, G::Operator,
                      csREAD_ZGS_RELATIONSHIP_COMPLETE_FAIL_U);
}

}  // namespace relationshipreplies
