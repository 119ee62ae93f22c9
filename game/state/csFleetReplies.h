#pragma once
// The fleet screens' replies the player's state applies beyond the ones filed with the login:
// the team screens' saves, the spaceship screens' growth and purchases, the arenas' lists, store
// and rankings.

class csReplyTable;

namespace fleetreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace fleetreplies
