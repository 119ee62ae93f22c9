#pragma once
// The planet market's and the gacha gates' replies the player's state applies beside the
// purchase and pull steps of csUserManager_replies.cpp: the market's list, the purchase check,
// the restore, the pickup gate's count and every refusal.

struct ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U;
class csReplyTable;
class csUserManager;
struct csReplyContext;

namespace marketreplies {

// A delivered purchase: balances, counts, premium passes; an operator offer's operator takes its
// new rank at the level the tables give it, a spaceship offer's ship its rank, and the teams
// flying them are refreshed.
void ApplyBuyMymarketplanetItemSucc(csUserManager& um, const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                    const csReplyContext& context);

void RegisterReplies(csReplyTable& t);

}  // namespace marketreplies
