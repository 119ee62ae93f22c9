#pragma once
// The lobby arrangement editor's replies the player's state applies: an arrangement saved, picked
// for the lobby, or removed.

struct ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U;
struct ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U;
struct ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U;
class csReplyTable;
class csUserManager;

namespace lobbyedit {

// The saved arrangement filed under its number (a new one gets it here), its delegate mended; it
// is the one in use when it replaces that one or none was saved before.
void ApplyChangeSucc(csUserManager& um, const ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U& rec);
// The arrangement picked for the lobby (0: one at random) and the one in use picked again by it.
void ApplySelectSucc(csUserManager& um, const ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U& rec);
// The arrangement dropped; a pick of it goes back to random, and the one in use is picked again
// when it was that one.
void ApplyDeleteSucc(csUserManager& um, const ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace lobbyedit
