#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/state/csTeamloadout.h"

class csJsondatas;
struct ExploreRecord;
struct ZGS_ABYSS_START_SUCC_U;
struct ZGS_ADVER_MISSIONREWARD_SUCC_U;
struct ZGS_BUY_HEARTSTOREITEM_SUCC_U;
struct ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U;
struct ZGS_BUY_PVPSTOREITEM_SUCC_U;
struct ZGS_COMPLETE_ABYSSWAVE_SUCC_U;
struct ZGS_COMPLETE_DECOY_U;
struct ZGS_COMPLETE_MISSION_U;
struct ZGS_DEBRIWAR_START_SUCC_U;
struct ZGS_DECOY_START_SUCC_U;
struct ZGS_EXPLORE_RECV_SUCC_U;
struct ZGS_GACHYA_NEW_U;
struct ZGS_GET_ABYSSDATA_SUCC_U;
struct ZGS_GET_MYMAIL_RECVALL_SUCC_U;
struct ZGS_GET_MYMAIL_RECVITEM_SUCC_U;
struct ZGS_GET_MYOPERATOREQUIP_U;
struct ZGS_GET_MYOPERATORS_SUCC_U;
struct ZGS_GET_MYPARTS_U;
struct ZGS_GET_MYRELATIONSHIPS_SUCC_U;
struct ZGS_GET_MYSPACESHIPEQUIP_U;
struct ZGS_GET_MYSPACESHIPS_SUCC_U;
struct ZGS_GET_MYSTRIKERS_U;
struct ZGS_LOGIN_SUCC_U;
struct ZGS_MISSION_CONTINUE_SUCC_U;
struct ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U;
struct ZGS_PLACEMENT_DECOY_SUCC_U;
struct ZGS_RECV_INVASION_SUCC_U;
struct ZGS_REFUND_ITEM_SUCC_U;
struct ZGS_RESET_PVPENEMYIES_SUCC_U;
struct ZGS_REWARD_MYQUEST_ALL_SUCC_U;
struct ZGS_REWARD_MYQUEST_SUCC_U;
struct ZGS_USE_COUPONITEM_SUCC_U;
struct ZGS_USE_PACKAGE_ITEM_START_U;
struct ZGS_USE_PACKAGE_ITEM_U;
struct csUserAccount;
struct csUserWallet;

// What the player owns, held by value: items, parts, equipment, operators, strikers and
// spaceships, and the relationships collected. The steps here change nothing else, except those
// that take the wallet (or the account) as a parameter: rewards and purchases that also pay gold,
// crystals or counters.
//
// In the login batch a unique number that arrives twice replaces the earlier record and is
// logged: one repeated entry must not cost the player the whole login.
struct csUserCollection {
    std::unordered_map<int32_t, ZGS_MYITEM> m_hashMyitems;  // by item index
    std::vector<ZGS_MYPART> m_arrMyparts;
    std::unordered_map<int32_t, ZGS_MYOPERATOREQUIP> m_hashMyoperatorequips;  // by number
    std::unordered_map<int32_t, ZGS_MYSPACESHIPEQUIP> m_hashMyspaceshipquips;
    std::unordered_map<int32_t, ZGS_MYOPERATOR> m_hashMyoperators;
    std::unordered_map<int32_t, ZGS_MYSTRIKER> m_hashMystrikers;
    std::unordered_map<int32_t, ZGS_MYSPACESHIP> m_hashMyspaceships;

    // The numbers of the relationships collected on reward tracks 0 and 1.
    std::array<std::vector<int32_t>, 2> m_arrRelationCompleteindexes;

    // Item rewards whose value the item table gives (DATA21): gold packs and crystal packs.
    static bool IsGoldpackItem(int32_t itemindex) { return itemindex >= 507000 && itemindex < 508000; }
    static bool IsCrystalpackItem(int32_t itemindex) { return itemindex >= 509000 && itemindex < 510000; }
    // Gold (7) and crystal (9) travel as items only to be shown.
    static bool IsShownOnlyItem(int32_t itemindex) { return itemindex == 7 || itemindex == 9; }

    // The level an operator of that rank has with that experience: from 1, one more while below the
    // experience table's row count and the rank's level limit and the experience reaches the next
    // level's total.
    static int32_t OperatorLevelFor(const csJsondatas& data, const std::u16string& rank, int64_t exp);

    // Adds an amount to the owned count of an item (saturating), creating the entry when missing.
    void AddItem(int32_t itemindex, int64_t amount);
    // Replaces the owned count of an item with a new total, creating the entry when missing.
    void SetItem(const ZGS_MYITEM& total);

    // ---- login ----
    // The sign-in reply's items; those the item table does not know are dropped (all are kept
    // while no table is loaded).
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);
    // GET_MYOPERATORS_SUCC_U: operators of a kind the operator table lacks are left out; each kept
    // operator's level is recomputed from its rank and experience.
    void ApplyGetMyoperatorsSucc(const ZGS_GET_MYOPERATORS_SUCC_U& rec, const csJsondatas& data);
    // One GET_MYOPERATOREQUIP_U chunk: its pieces join the equipment table.
    void ApplyGetMyoperatorequipChunk(const ZGS_GET_MYOPERATOREQUIP_U& rec);
    // GET_MYRELATIONSHIPS_SUCC_U: the list of its track is replaced; a track other than 0 or 1 is
    // ignored.
    void ApplyGetMyrelationshipsSucc(const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec);
    // One GET_MYSTRIKERS_U chunk: its strikers join the striker table as received.
    void ApplyGetMystrikersChunk(const ZGS_GET_MYSTRIKERS_U& rec);
    // GET_MYSPACESHIPS_SUCC_U: the spaceships join the spaceship table.
    void ApplyGetMyspaceshipsSucc(const ZGS_GET_MYSPACESHIPS_SUCC_U& rec);
    // One GET_MYSPACESHIPEQUIP_U chunk: its pieces join the spaceship-equipment table.
    void ApplyGetMyspaceshipequipChunk(const ZGS_GET_MYSPACESHIPEQUIP_U& rec);
    // One GET_MYPARTS_U chunk: its parts are appended to the parts list in wire order; a part whose
    // number is already listed replaces that entry in place.
    void ApplyGetMypartsChunk(const ZGS_GET_MYPARTS_U& rec);
    // After the whole batch: an operator wearing a piece the equipment table lacks wears nothing.
    void FinishCollectionLogin();

    // ---- teams ----
    // A loadout from a team's numbers, each resolved against the player's tables.
    csTeamloadout ChangeMyteam(int32_t battleship, const std::u16string& skinrank, int32_t shipskin,
                               const std::array<int32_t, 4>& operators, const std::array<int32_t, 4>& parts,
                               const std::array<int32_t, 2>& strikertype) const;
    csTeamloadout ChangeMyteam(const ZGS_MYTEAM& team) const;
    // The operator index of the lead operator, 1 when the player holds none under its id.
    int32_t LeadOperatorindex(int32_t senioroperatorindex) const;

    // ---- items and records only ----
    // A stack the player holds takes the reply's count; an unknown index becomes a new stack.
    void ReplaceItems(const std::vector<ZGS_MYITEM>& items);
    // One gacha draw.
    void ApplyGachyaNewDraw(const ZGS_GACHYA_NEW_U& rec);
    void ApplyUsePackageItemContent(const ZGS_USE_PACKAGE_ITEM_U& rec);
    void ApplyUseCouponitemSucc(const ZGS_USE_COUPONITEM_SUCC_U& rec);
    void ApplyBuyHeartstoreitemSucc(const ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec);
    void ApplyDebriwarStartSucc(const ZGS_DEBRIWAR_START_SUCC_U& rec);
    // The reward of an opponent-list reply: granted when ISREWARD is 1 and the count is 1 or more.
    // True when it was granted (the screen then opens the item-received popup).
    bool ApplyResetPvpenemyiesReward(const ZGS_RESET_PVPENEMYIES_SUCC_U& rec);
    // The item and the arena coin totals replace the held ones.
    void ApplyBuyPvpstoreitemSucc(const ZGS_BUY_PVPSTOREITEM_SUCC_U& rec);
    // The abyss screen's GET_ABYSSDATA_SUCC_U: the ticket count becomes the reply's total.
    void ApplyGetAbyssdataTicket(const ZGS_GET_ABYSSDATA_SUCC_U& rec);
    // The ticket total replaces the held count only when the player holds the ticket item already.
    void ApplyAbyssStartSucc(const ZGS_ABYSS_START_SUCC_U& rec);
    void ApplyCompleteAbysswaveSucc(const ZGS_COMPLETE_ABYSSWAVE_SUCC_U& rec);

    // ---- rewards and purchases that also pay into the wallet ----
    // Adds counts; gold items (the 1000 indexes from 507000) go to the gold at their table value.
    void AddRewardItems(const std::vector<ZGS_MYITEM>& items, csUserWallet& wallet);
    void ApplyBuyMyextrastoreItemSucc(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec, csUserWallet& wallet);
    // milestone: the milestone screen also adds the armour bonus, the item screens do not.
    void ApplyUsePackageItemStart(const ZGS_USE_PACKAGE_ITEM_START_U& rec, bool milestone,
                                  csUserWallet& wallet);
    void ApplyRefundItemSucc(const ZGS_REFUND_ITEM_SUCC_U& rec, csUserWallet& wallet);
    void ApplyMymailRecvitemSucc(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec, csUserWallet& wallet);
    void ApplyMymailRecvallSucc(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec, csUserWallet& wallet);
    // The quest rewards also set the account's experience.
    void ApplyRewardMyquestSucc(const ZGS_REWARD_MYQUEST_SUCC_U& rec, csUserWallet& wallet,
                                csUserAccount& account);
    void ApplyRewardMyquestAllSucc(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec, csUserWallet& wallet,
                                   csUserAccount& account);

    // The reward buckets of a running mission in the preference store ("GAMING.REWARD.ITEM" ...):
    // bucket 1 when the reply's bucket value is above 0, else 0; each entry raises KEY.COUNT<b>
    // and stores KEY.INDEX<b>_<n> and KEY.VALUE<b>_<n>, n counted from 1.
    static void FileReward(const char* key, int32_t bucketvalue, int32_t index, int32_t value);
    // The completion sections in the order the next-wave task applies them, filing the resume buckets.
    void ApplyCompleteMissionU(const ZGS_COMPLETE_MISSION_U& rec, csUserWallet& wallet);
    // One swept run's rewards: parts, equipment, and the items except gold packs, which the
    // sweep's success reply already counts in its gold total.
    void ApplySweepRewards(const ZGS_COMPLETE_MISSION_U& rec);
    void ApplyAdverMissionrewardSucc(const ZGS_ADVER_MISSIONREWARD_SUCC_U& rec, csUserWallet& wallet);
    // A paid mission's reward, the reply's first item: a crystal pack pays its table value in
    // crystals, any other item joins the stock. A reply without items credits nothing.
    void ApplyPaidmissionReward(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec, csUserWallet& wallet);
    // A paid continue: one of the spent item goes (the reply's count is not used; a stack that
    // reaches 0 stays listed, as the fail screen reads its count) and the day's advert
    // continues are kept under "LASTMISSIONADVER" + today's UTC date.
    void ApplyMissionContinueSucc(const ZGS_MISSION_CONTINUE_SUCC_U& rec);
    // Gold items are left out of the item table in both the single and the all claim: the
    // reply's gold total already counts them. The closed explorations leave the list.
    void ApplyExploreRecvSucc(std::vector<ExploreRecord>& list, const ZGS_EXPLORE_RECV_SUCC_U& rec,
                              csUserWallet& wallet);
    void ApplyRecvInvasionSucc(const ZGS_RECV_INVASION_SUCC_U& rec, csUserWallet& wallet);

    // fromLevelScreen: the level screen's placement lowers the owned count of each fuel item spent
    // (items not held are skipped); the placement screen's does not.
    void ApplyPlacementDecoySucc(const ZGS_PLACEMENT_DECOY_SUCC_U& rec, bool fromLevelScreen,
                                 csUserWallet& wallet);
    // Each received operator the player owns replaces the held one, its level recomputed from the
    // tables; operators the player does not own are skipped.
    void ApplyDecoyStartSucc(const ZGS_DECOY_START_SUCC_U& rec, const csJsondatas& data,
                             csUserWallet& wallet);

    // The wave's rewards of one COMPLETE_DECOY_U, summed per item for the result screen.
    struct DecoyWaveDrops {
        int64_t m_lGoldgain = 0;  // gold of the gold-drop list (item 7 entries)
        std::unordered_map<int32_t, int64_t> m_hashDrops;
        std::unordered_map<int32_t, int64_t> m_hashBossdrops;
        std::unordered_map<int32_t, int64_t> m_hashSurvivaldrops;
    };
    // Item 7 adds to gold, items 507000 to 507999 add their count times the item table's DATA21 to
    // gold, any other item adds to its owned count.
    DecoyWaveDrops ApplyCompleteDecoyU(const ZGS_COMPLETE_DECOY_U& rec, const csJsondatas& data,
                                       csUserWallet& wallet);
};
