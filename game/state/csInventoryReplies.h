#pragma once
// The item replies the player's state applies beside the item steps of csUserManager_replies.cpp:
// the end and refusal of a package's opening, refunds and the equipment dismantling refusals.

class csReplyTable;

namespace inventoryreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace inventoryreplies
