#pragma once
// The replies of the battles besides the campaign that the player's state applies: the moi war,
// the debris war, the abyss, the decoy battle, both arenas and the tutorial's registration.

class csReplyTable;

namespace battlereplies {

void RegisterReplies(csReplyTable& t);

}  // namespace battlereplies
