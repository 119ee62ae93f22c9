#pragma once
// The striker screens' refusals, and the awakening as its screen applies it: the striker awakened
// is the one the request named.

class csReplyTable;

namespace strikerreplies {

void RegisterReplies(csReplyTable& t);

}  // namespace strikerreplies
