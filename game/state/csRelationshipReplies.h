#pragma once
// The relationship list's replies: the list a screen asks for by reward track, a claim answering
// its request, and the refusals of the list and of a claim. (A claim's success that answers no
// request is applied with the operator replies.)

struct ZGS_GET_MYRELATIONSHIPS;
struct ZGS_GET_MYRELATIONSHIPS_SUCC_U;
struct ZGS_RELATIONSHIP_COMPLETE;
struct ZGS_RELATIONSHIP_COMPLETE_SUCC_U;
class csReplyTable;
class csUserManager;

namespace relationshipreplies {

// The collected relationships, filed under the track the request asked for.
void ApplyMyrelationshipsAsked(csUserManager& um, const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec,
                               const ZGS_GET_MYRELATIONSHIPS& asked);

// A claim: its rewards and bonuses, and the relationship asked for counted as completed in the
// track asked for (once).
void ApplyRelationshipCompleteAsked(csUserManager& um, const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec,
                                    const ZGS_RELATIONSHIP_COMPLETE& asked);

void RegisterReplies(csReplyTable& t);

}  // namespace relationshipreplies
