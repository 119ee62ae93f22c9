#pragma once
// The community screens' replies: notices, another player's profile, the mail box's list, content
// and deletions, the money history and the support question. They change nothing of the player
// (the mail's claims and the end of its list are the shop group's); a screen shows them.

#include <cstdint>

class csReplyTable;
class csUserManager;

namespace communityreplies {

// The newest chat line the player has seen (kept in the preferences as "LASTCHATINDEX").
void SeenChat(csUserManager& um, int32_t chatindex);

void RegisterReplies(csReplyTable& t);

}  // namespace communityreplies
