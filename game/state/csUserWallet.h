#pragma once

#include <array>
#include <cstdint>

struct ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U;
struct ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U;
struct ZGS_COMPLETE_DECOYWAVE_SUCC_U;
struct ZGS_COMPLETE_EVENTQUEST_SUCC_U;
struct ZGS_GACHYA_NEW_END_U;
struct ZGS_LOGIN_SUCC_U;
struct ZGS_MYOPERATOR;
struct ZGS_WITHDRAW_DECOY_SUCC_U;
struct csUserCollection;

// The player's currencies, counters, passes and flat bonuses. The steps here change nothing
// else; a step that also changes the collection takes it as a parameter.
struct csUserWallet {
    // Currencies: a reply that carries a new total replaces them.
    int64_t m_lGold = 0;
    int32_t m_iCrystal = 0;

    // Counters the replies name as destinations.
    std::array<int32_t, 4> m_iNewquestcount{};  // per quest kind; an incoming entry above 0 replaces it
    int32_t m_iNewmailcount = 0;
    int32_t m_iGoldgachyacount = 0;  // gold-gate pulls used
    int32_t m_iMilestonepoint = 0;
    int32_t m_iFleetenergyA = 0;
    int32_t m_iFleetenergyB = 0;

    // Flat bonuses.
    int32_t m_iAddarmor = 0;
    int32_t m_iAddpower = 0;  // flat power bonus
    int32_t m_iAddhp = 0;

    // The two monthly passes: flag and start time (yyyyMMddHHmmss, UTC).
    bool m_bPremiummonthly = false;
    int64_t m_lPremiumstarttime = 0;
    bool m_bStrikerPremiummonthly = false;
    int64_t m_lStrikerPremiumstarttime = 0;

    // The wallet's share of the sign-in reply.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);

    // A total of each quest kind's new quests: an entry above 0 replaces the stored one.
    void ApplyNewquestcounts(const std::array<int32_t, 4>& counts);

    void ApplyChangeMyextrastoreItemsSucc(const ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& rec);
    void ApplyMymailsEnd();  // the mail list was shown: no new mail left
    void ApplyCompleteEventquestSucc(const ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec);
    void ApplyWithdrawDecoySucc(const ZGS_WITHDRAW_DECOY_SUCC_U& rec);
    void ApplyCompleteDecoywaveSucc(const ZGS_COMPLETE_DECOYWAVE_SUCC_U& rec);

    // The closing reply of a gacha pull; its changed item replaces the held stack.
    void ApplyGachyaNewEnd(const ZGS_GACHYA_NEW_END_U& rec, csUserCollection& collection);

    // A delivered market purchase. operatorLevel gives the level of a bought-for operator from its
    // record (the data-table store's operator-level lookup); without it the record's level is kept.
    void ApplyBuyMymarketplanetItemSucc(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                        csUserCollection& collection,
                                        int32_t (*operatorLevel)(const ZGS_MYOPERATOR&));
};
