#pragma once
// The world map's replies the player's state applies: the help reward, an exploration's start
// and time reduction, the exploration list fetched again, and a planet upgrade.

struct ZGS_EXPLORE_REDUCETIME_SUCC_U;
struct ZGS_EXPLORE_START_SUCC_U;
struct ZGS_GET_MYEXPLORE_SUCC_U;
struct ZGS_INVASION_UPGRADE_SUCC_U;
struct ZGS_RECV_HELP_SUCC_U;
class csReplyTable;
class csUserManager;

namespace worldmap {

// The help page's flag (types 0 to 7; another type marks nothing) and the crystals granted.
void ApplyRecvHelpSucc(csUserManager& um, const ZGS_RECV_HELP_SUCC_U& rec);
// The started exploration's record replaced (or added), and the new-quest counts above 0 kept.
void ApplyExploreStartSucc(csUserManager& um, const ZGS_EXPLORE_START_SUCC_U& rec);
// The exploration list fetched after a receive-all: it replaces the list (appending would list an
// exploration the claim left running twice), and today's advert count is kept.
void ApplyMyexploresRefetch(csUserManager& um, const ZGS_GET_MYEXPLORE_SUCC_U& rec);
// The exploration's record replaced (or added), each held item lowered by the number used (never
// below 0; items not held skipped), and today's advert count kept.
void ApplyExploreReducetimeSucc(csUserManager& um, const ZGS_EXPLORE_REDUCETIME_SUCC_U& rec);
// The crystals left after paying.
void ApplyInvasionUpgradeSucc(csUserManager& um, const ZGS_INVASION_UPGRADE_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace worldmap
