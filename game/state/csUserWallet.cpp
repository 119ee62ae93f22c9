/*
 * Writes server replies into the player's currencies, counters and monthly passes. Sign-in sets
 * the wallet's starting values, and later replies change only the fields they carry. Gold and
 * crystal arrive as totals and replace the held amount, while mail counts are replaced by some
 * replies and added to by others. Gacha and market steps also update records in the collection,
 * but only ones already there.
 */
#include "game/state/csUserWallet.h"

#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsQuest.h"
#include "game/state/Saturating.h"
#include "game/state/csUserCollection.h"

namespace {

// Monthly item keys with a premium of their own.
constexpr int32_t kStrikerMonthlyKey = 94;
// A monthly purchase with this key switches on neither pass.
constexpr int32_t kNoPremiumMonthlyKey = 126;

}  // namespace

void csUserWallet::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_iCrystal = rec.m_iCrystal;
    m_lGold = rec.m_lGold;
    m_iNewmailcount = rec.m_iNewmailcount;
    // Sign-in copies the four counts as they are, zeros included; ApplyNewquestcounts, used by
    // later replies, skips zeros.
    m_iNewquestcount = rec.m_arrNewquestcount;
    m_iGoldgachyacount = rec.m_iGoldgachyacount;
    m_bPremiummonthly = rec.m_iPremiummonthly == 1;
    m_lPremiumstarttime = rec.m_lPremiumstarttime;
    m_iFleetenergyA = rec.m_iFleetenergyA;
    m_iFleetenergyB = rec.m_iFleetenergyB;
    m_bStrikerPremiummonthly = rec.m_iStrikerPremiummonthly == 1;
    m_lStrikerPremiumstarttime = rec.m_lStrikerPremiumstarttime;
    m_iMilestonepoint = rec.m_iMilestonepoint;
    m_iAddarmor = rec.m_iAddarmor;
    m_iAddhp = rec.m_iAddhp;
    m_iAddpower = rec.m_iAddpower;
}

void csUserWallet::ApplyNewquestcounts(const std::array<int32_t, 4>& counts) {
    for (size_t k = 0; k < counts.size(); ++k) {
        // A zero means no news for that kind, not a reset. Held counts 3, 0, 1, 2 with incoming 0,
        // 5, 0, 0 become 3, 5, 1, 2.
        if (counts[k] > 0) m_iNewquestcount[k] = counts[k];
    }
}

void csUserWallet::ApplyChangeMyextrastoreItemsSucc(const ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& rec) {
    m_iCrystal = rec.m_iCrystal;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
}

void csUserWallet::ApplyMymailsEnd() { m_iNewmailcount = 0; }

void csUserWallet::ApplyCompleteEventquestSucc(const ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec) {
    // A reward arrives by mail.
    if (rec.m_arrItems[0].m_iItemindex > 0) m_iNewmailcount = sat::ToInt32(int64_t{m_iNewmailcount} + 1);
}

void csUserWallet::ApplyWithdrawDecoySucc(const ZGS_WITHDRAW_DECOY_SUCC_U& rec) {
    // The reply's mail count is taken only when the reward went to the mail; otherwise the held
    // count stands.
    if (rec.ISMAILREWARD == 1) m_iNewmailcount = rec.NEWMAILCOUNT;
}

void csUserWallet::ApplyCompleteDecoywaveSucc(const ZGS_COMPLETE_DECOYWAVE_SUCC_U& rec) {
    ApplyNewquestcounts(rec.NEWQUESTCOUNTS);
    m_iNewmailcount = rec.NEWMAILCOUNT;
}

void csUserWallet::ApplyGachyaNewEnd(const ZGS_GACHYA_NEW_END_U& rec, csUserCollection& collection) {
    m_iCrystal = rec.m_iCrystal;
    m_lGold = rec.m_lGold;
    if (rec.m_arrChangeditem.m_iItemindex > 0) {
        auto it = collection.m_hashMyitems.find(rec.m_arrChangeditem.m_iItemindex);
        // The reply carries the stack's new state, so it replaces the held one instead of being
        // added. An item the player does not hold is left out.
        if (it != collection.m_hashMyitems.end()) it->second = rec.m_arrChangeditem;
    }
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    m_iGoldgachyacount = rec.m_iGoldgachyacount;
}

void csUserWallet::ApplyBuyMymarketplanetItemSucc(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                                  csUserCollection& collection,
                                                  int32_t (*operatorLevel)(const ZGS_MYOPERATOR&)) {
    // The reply's gold is left alone: market goods are paid in crystal or money, never in gold.
    m_iCrystal = rec.m_iCrystal;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    // Here the reply's mail count is an increase, not a total, and one more is added per event
    // item: 2 held, 1 in the reply and 3 event items make 6. Each sum is made in 64 bits before it
    // is narrowed.
    m_iNewmailcount = sat::ToInt32(int64_t{m_iNewmailcount} + rec.m_iNewmailcount);
    m_iNewmailcount =
        sat::ToInt32(int64_t{m_iNewmailcount} + static_cast<int32_t>(rec.m_arrEventitems.size()));
    // Key 94 starts the striker pass, key 126 starts none, and any other monthly key starts the
    // general pass. The start time comes from the bought item's record.
    if (rec.m_iMarketplanettype == kMarketMonthly && rec.m_iUniqindex != kNoPremiumMonthlyKey) {
        if (rec.m_iUniqindex == kStrikerMonthlyKey) {
            m_bStrikerPremiummonthly = true;
            m_lStrikerPremiumstarttime = rec.m_arrBoughtitem.m_lStarttime;
        } else {
            m_bPremiummonthly = true;
            m_lPremiumstarttime = rec.m_arrBoughtitem.m_lStarttime;
        }
    }
    if (rec.m_iMarketplanettype == kMarketOperator) {
        for (const ZGS_MYOPERATOR& op : rec.m_arrOperators) {
            auto it = collection.m_hashMyoperators.find(op.m_iUniqindex);
            // An operator missing from the collection is skipped, not added. For a held one only
            // rank and level change, so its other fields keep their values.
            if (it == collection.m_hashMyoperators.end()) continue;
            it->second.m_strRank = op.m_strRank;
            it->second.m_iLevel = operatorLevel != nullptr ? operatorLevel(op) : op.m_iLevel;
        }
    }
    // Spaceships follow the same rule, except that the level always comes from the reply's record,
    // with no lookup.
    if (rec.m_iMarketplanettype == kMarketSpaceship) {
        for (const ZGS_MYSPACESHIP& ship : rec.m_arrSpaceships) {
            auto it = collection.m_hashMyspaceships.find(ship.m_iUniqindex);
            if (it == collection.m_hashMyspaceships.end()) continue;
            it->second.m_strRank = ship.m_strRank;
            it->second.m_iLevel = ship.m_iLevel;
        }
    }
}
