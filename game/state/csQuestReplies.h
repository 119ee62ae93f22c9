#pragma once
// The replies of the quests, event quests, attendance board, milestones and story completions
// that the player's state applies (the claims' own steps sit with the shop's in
// csUserManager_replies.cpp): the lists, the milestone claim and every refusal.

class csReplyTable;

namespace questreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace questreplies
