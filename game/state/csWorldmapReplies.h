#pragma once
// The world map's replies the player's state applies: the help reward, an exploration's time
// reduction and a planet upgrade.

struct ZGS_EXPLORE_REDUCETIME_SUCC_U;
struct ZGS_INVASION_UPGRADE_SUCC_U;
struct ZGS_RECV_HELP_SUCC_U;
class csReplyTable;
class csUserManager;

namespace worldmap {

// The help page's flag (types 0 to 7; another type marks nothing) and the crystals granted.
void ApplyRecvHelpSucc(csUserManager& um, const ZGS_RECV_HELP_SUCC_U& rec);
// The exploration's record replaced (or added), each held item lowered by the number used (never
// below 0; items not held skipped), and today's advert count kept.
void ApplyExploreReducetimeSucc(csUserManager& um, const ZGS_EXPLORE_REDUCETIME_SUCC_U& rec);
// The crystals left after paying.
void ApplyInvasionUpgradeSucc(csUserManager& um, const ZGS_INVASION_UPGRADE_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace worldmap
