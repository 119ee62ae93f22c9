#pragma once
// The relationship list's replies: the list a screen asks for by reward track, and the refusals of
// the list and of a claim. (A claim's success is applied with the operator replies.)

struct ZGS_GET_MYRELATIONSHIPS;
struct ZGS_GET_MYRELATIONSHIPS_SUCC_U;
class csReplyTable;
class csUserManager;

namespace relationshipreplies {

// The collected relationships, filed under the track the request asked for.
void ApplyMyrelationshipsAsked(csUserManager& um, const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec,
                               const ZGS_GET_MYRELATIONSHIPS& asked);

void RegisterReplies(csReplyTable& t);

}  // namespace relationshipreplies
