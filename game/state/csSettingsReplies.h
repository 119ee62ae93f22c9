#pragma once
// The settings screens' replies the player's state applies (push switches, profile switches, the
// name change, coupons, the account's withdrawal), and the account changes those screens make
// before they ask the server.

#include <string>

class csReplyTable;
class csUserManager;

namespace settingsreplies {

// Every notice switch on turns the "all" switch on as well.
void MendPushsettings(csUserManager& um);
// A first start's consent: every push off but the event notices, as agreed.
void AgreePushsettings(csUserManager& um, bool events);
// The sign-in account the next login names (a linked account, or the one before it back).
void SetSignIn(csUserManager& um, std::string id, std::string guestid);

void RegisterReplies(csReplyTable& t);

}  // namespace settingsreplies
