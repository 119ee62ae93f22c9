/*
 * Applies a market purchase to the player's state and enters the market and gacha gate replies in
 * the reply table. The purchase step lets the state apply the reply first, then goes back over the
 * operators or ships it names to settle levels and refresh what depends on them. RegisterReplies
 * does not enter that step; the replies it does enter change nothing but the quest counts.
 */
#include "game/state/csMarketReplies.h"

#include <exception>

#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace marketreplies {

void ApplyBuyMymarketplanetItemSucc(csUserManager& um, const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                    const csReplyContext& context) {
    // This must come first: the loops below look up the held entries and refresh from them, so
    // they need the reply already applied.
    um.ApplyBuyMymarketplanetItemSucc(rec);
    if (rec.m_iMarketplanettype == kMarketOperator) {
        for (const ZGS_MYOPERATOR& op : rec.m_arrOperators) {
            auto it = um.m_hashMyoperators.find(op.m_iUniqindex);
            // An operator the state does not hold is passed over; looking it up with [] would file
            // an empty one.
            if (it == um.m_hashMyoperators.end()) continue;
            if (context.data != nullptr) {
                try {
                    // The level is worked out from the operator's index, rank and experience. The
                    // rank arrives as UTF-16 and the lookup is given UTF-8.
                    it->second.m_iLevel = context.data->GetOperatorLevel(
                        op.m_iOperatorindex, eng::Utf16ToUtf8(op.m_strRank), op.m_lExp);
                } catch (const std::exception&) {
                    // A rank the tables lack keeps the level the reply gave.
                }
            }
            // Runs whether or not a level was found, so the refresh also happens without tables or
            // with an unknown rank.
            um.RefreshOperator(it->second);
        }
    }
    if (rec.m_iMarketplanettype == kMarketSpaceship) {
        for (const ZGS_MYSPACESHIP& ship : rec.m_arrSpaceships) {
            // A ship needs no level lookup, only the refresh of the one held.
            auto it = um.m_hashMyspaceships.find(ship.m_iUniqindex);
            if (it != um.m_hashMyspaceships.end()) um.RefreshSpaceship(it->second);
        }
    }
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    t.Register(P::ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U, G::Account, csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U,
               [](UM& um, const ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U& r) {
                   // A zero means no news for that slot, not a count of zero: held counts 1, 1, 1,
                   // 1 and a reply of 0, 3, 0, 0 give 1, 3, 1, 1.
                   for (size_t k = 0; k < 4; ++k)
                       if (r.m_arrNewquestcount[k] > 0) um.m_iNewquestcount[k] = r.m_arrNewquestcount[k];
               });
    t.RegisterRefusal(P::ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U, G::Account,
                      csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U);
    // The check only says whether the purchase may go on.
    t.Register(P::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, G::Account,
               csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U,
               [](UM&, const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U, G::Account,
                      csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U);
    // A long receipt's pieces are acknowledged before the last one is answered.
    t.Register(P::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U, G::Account, csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U,
               [](UM&, const ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U&) {});
    // A restore's purchases come as purchase replies; its own end changes nothing.
    t.Register(P::ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U, G::Account,
               csREAD_ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U,
               [](UM&, const ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U, G::Account,
                      csREAD_ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U);

    // Of the pull itself only the refusal is entered here.
    t.RegisterRefusal(P::ZGS_GACHYA_NEW_FAIL_U, G::Account, csREAD_ZGS_GACHYA_NEW_FAIL_U);
    // The pickup gate's remaining pulls are its own to show.
    t.Register(P::ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U, G::Account,
               csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U,
               [](UM&, const ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U, G::Account,
                      csREAD_ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U);
}

}  // namespace marketreplies
