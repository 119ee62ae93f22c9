#pragma once
// The healing room's refusals: entering the room, unlocking a bed, stopping a heal, buying hearts.
// (Their successes are applied with the operator and shop replies in csUserManager_replies.cpp.)

class csReplyTable;

namespace healingreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace healingreplies
