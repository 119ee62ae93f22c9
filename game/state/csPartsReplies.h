#pragma once
// The parts screens' replies the player's state applies: the lock, the tier-up, the reroll and the
// dismantling of parts; and the library's refused lead operator.

class csReplyTable;

namespace partsreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace partsreplies
