// Every reply kind the player's state applies, registered once with its decoder and its step, and
// the entry points of the login batch and the message groups, which all go through the table.
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/state/csBattleReplies.h"
#include "game/state/csCommunityReplies.h"
#include "game/state/csFeedingReplies.h"
#include "game/state/csFleetReplies.h"
#include "game/state/csHealingReplies.h"
#include "game/state/csHomeworldReplies.h"
#include "game/state/csInventoryReplies.h"
#include "game/state/csLobbyeditReplies.h"
#include "game/state/csMarketReplies.h"
#include "game/state/csMissionReplies.h"
#include "game/state/csOperatorReplies.h"
#include "game/state/csPartsReplies.h"
#include "game/state/csQuestReplies.h"
#include "game/state/csRelationshipReplies.h"
#include "game/state/csSettingsReplies.h"
#include "game/state/csStrikerReplies.h"
#include "game/state/csUserManager.h"
#include "game/state/csWorldmapReplies.h"

// Builds the lookup from server opcode to reply group, payload decoder and state-changing step,
// then offers one narrow entry point per group of screens. A frame given to an entry point goes to
// m_Replies together with the group it serves; there it is decoded and its step runs on the user
// state. Many steps just forward to a csUserManager method, while others first pick out a number
// or an owned record that a screen would otherwise supply. Other reply modules add their own
// entries to the same table, so a new reply kind should be looked for there as well before it is
// registered here.
void csUserManager::RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    // ---- sign-in, account, user info, push setting, gacha, market ----
    t.Register(P::ZGS_LOGIN_SUCC_U, G::Account | G::SignIn, csREAD_ZGS_LOGIN_SUCC_U,
               [](UM& um, const ZGS_LOGIN_SUCC_U& r) { um.ApplyLoginSucc(r); });
    // A refused login has a step of its own, so it uses Register and not RegisterRefusal. It is
    // filed under Account alone, while the success reply also carries SignIn.
    t.Register(P::ZGS_LOGIN_FAIL_U, G::Account, csREAD_ZGS_LOGIN_FAIL_U,
               [](UM& um, const ZGS_LOGIN_FAIL_U& r) { um.ApplyLoginFail(r); });
    // The step's parameter has to fit the record its decoder fills, but the opcode is a plain enum
    // value that no record type ties to them. When adding an entry, compare the opcode with the
    // decoder by hand.
    t.Register(P::ZGS_MYINFO_OPEN_SUCC_U, G::Account, csREAD_ZGS_MYINFO_OPEN_SUCC_U,
               [](UM& um, const ZGS_MYINFO_OPEN_SUCC_U& r) { um.ApplyMyinfoOpenSucc(r); });
    t.Register(P::ZGS_CHANGE_NICKNAME_SUCC_U, G::Account, csREAD_ZGS_CHANGE_NICKNAME_SUCC_U,
               [](UM& um, const ZGS_CHANGE_NICKNAME_SUCC_U& r) { um.ApplyChangeNicknameSucc(r); });
    t.Register(P::ZGS_CHANGE_YAGANPUSH_SUCC_U, G::Account, csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U,
               [](UM& um, const ZGS_CHANGE_YAGANPUSH_SUCC_U& r) { um.ApplyChangeYaganpushSucc(r); });
    // A refusal is registered with a decoder and no step, so nothing here changes the user state
    // when it arrives.
    t.RegisterRefusal(P::ZGS_CHANGE_YAGANPUSH_FAIL_U, G::Account, csREAD_ZGS_CHANGE_YAGANPUSH_FAIL_U);
    // The module is called in the middle of the account entries but takes the whole table, so it
    // chooses the groups of its own entries.
    settingsreplies::RegisterReplies(t);
    t.Register(P::ZGS_GACHYA_NEW_U, G::Account, csREAD_ZGS_GACHYA_NEW_U,
               [](UM& um, const ZGS_GACHYA_NEW_U& r) { um.ApplyGachyaNewDraw(r); });
    // The closing frame of a draw has its own opcode and record, so its step is kept apart from
    // the one that applies the draw.
    t.Register(P::ZGS_GACHYA_NEW_END_U, G::Account, csREAD_ZGS_GACHYA_NEW_END_U,
               [](UM& um, const ZGS_GACHYA_NEW_END_U& r) { um.ApplyGachyaNewEnd(r); });
    // The step is a marketreplies function passed as it is, not a lambda around a csUserManager
    // method. That module's other entries come in through its RegisterReplies call further down.
    t.Register(P::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, G::Account, csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U,
               marketreplies::ApplyBuyMymarketplanetItemSucc);
    t.RegisterRefusal(P::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U, G::Account,
                      csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U);

    // ---- shop, item use, mail, quests, events, attendance ----
    t.Register(P::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U, G::Shop, csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U,
               [](UM& um, const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& r) { um.ApplyBuyMyextrastoreItemSucc(r); });
    t.Register(P::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U, G::Shop, csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U,
               [](UM& um, const ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& r) {
                   um.ApplyChangeMyextrastoreItemsSucc(r);
               });
    // As the item screens apply it: no armour bonus (the milestone screen adds that itself).
    t.Register(P::ZGS_USE_PACKAGE_ITEM_START_U, G::Shop, csREAD_ZGS_USE_PACKAGE_ITEM_START_U,
               [](UM& um, const ZGS_USE_PACKAGE_ITEM_START_U& r) { um.ApplyUsePackageItemStart(r, false); });
    // The contents of a package come under a different opcode than its start. The false passed
    // above concerns the start step; this one takes no such switch.
    t.Register(P::ZGS_USE_PACKAGE_ITEM_U, G::Shop, csREAD_ZGS_USE_PACKAGE_ITEM_U,
               [](UM& um, const ZGS_USE_PACKAGE_ITEM_U& r) { um.ApplyUsePackageItemContent(r); });
    t.Register(P::ZGS_USE_COUPONITEM_SUCC_U, G::Shop, csREAD_ZGS_USE_COUPONITEM_SUCC_U,
               [](UM& um, const ZGS_USE_COUPONITEM_SUCC_U& r) { um.ApplyUseCouponitemSucc(r); });
    t.Register(P::ZGS_BUY_HEARTSTOREITEM_SUCC_U, G::Shop, csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U,
               [](UM& um, const ZGS_BUY_HEARTSTOREITEM_SUCC_U& r) { um.ApplyBuyHeartstoreitemSucc(r); });
    t.Register(P::ZGS_REFUND_ITEM_SUCC_U, G::Shop, csREAD_ZGS_REFUND_ITEM_SUCC_U,
               [](UM& um, const ZGS_REFUND_ITEM_SUCC_U& r) { um.ApplyRefundItemSucc(r); });
    // A marker has no decoder: the arrival of the opcode is the whole message, so the step
    // receives the user state and no record.
    t.RegisterMarker(P::ZGS_GET_MYMAILS_END_U, G::Shop, [](UM& um) { um.ApplyMymailsEnd(); });
    t.Register(P::ZGS_GET_MYMAIL_RECVITEM_SUCC_U, G::Shop, csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U,
               [](UM& um, const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& r) { um.ApplyMymailRecvitemSucc(r); });
    // Taking every mail at once is answered by a separate record from taking one, so a change in
    // how received items are applied may concern both steps.
    t.Register(P::ZGS_GET_MYMAIL_RECVALL_SUCC_U, G::Shop, csREAD_ZGS_GET_MYMAIL_RECVALL_SUCC_U,
               [](UM& um, const ZGS_GET_MYMAIL_RECVALL_SUCC_U& r) { um.ApplyMymailRecvallSucc(r); });
    t.Register(P::ZGS_REWARD_MYQUEST_SUCC_U, G::Shop, csREAD_ZGS_REWARD_MYQUEST_SUCC_U,
               [](UM& um, const ZGS_REWARD_MYQUEST_SUCC_U& r) { um.ApplyRewardMyquestSucc(r); });
    t.Register(P::ZGS_REWARD_MYQUEST_ALL_SUCC_U, G::Shop, csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U,
               [](UM& um, const ZGS_REWARD_MYQUEST_ALL_SUCC_U& r) { um.ApplyRewardMyquestAllSucc(r); });
    t.Register(P::ZGS_TUTOEX_COMPLETE_SUCC_U, G::Shop, csREAD_ZGS_TUTOEX_COMPLETE_SUCC_U,
               [](UM& um, const ZGS_TUTOEX_COMPLETE_SUCC_U& r) { um.ApplyTutoexCompleteSucc(r); });
    t.Register(P::ZGS_EVENT_COMPLETE_SUCC_U, G::Shop, csREAD_ZGS_EVENT_COMPLETE_SUCC_U,
               [](UM& um, const ZGS_EVENT_COMPLETE_SUCC_U& r) { um.ApplyEventCompleteSucc(r); });
    t.Register(P::ZGS_COMPLETE_EVENTQUEST_SUCC_U, G::Shop, csREAD_ZGS_COMPLETE_EVENTQUEST_SUCC_U,
               [](UM& um, const ZGS_COMPLETE_EVENTQUEST_SUCC_U& r) { um.ApplyCompleteEventquestSucc(r); });
    t.Register(P::ZGS_CHECK_ATTENDANCE_SUCC_U, G::Shop, csREAD_ZGS_CHECK_ATTENDANCE_SUCC_U,
               [](UM& um, const ZGS_CHECK_ATTENDANCE_SUCC_U& r) { um.ApplyCheckAttendanceSucc(r); });
    // The refusal sits in the same group as the success reply, so the caller that sends attendance
    // answers to the shop entry point can pass either one.
    t.RegisterRefusal(P::ZGS_CHECK_ATTENDANCE_FAIL_U, G::Shop, csREAD_ZGS_CHECK_ATTENDANCE_FAIL_U);
    t.Register(P::ZGS_RECV_CUMULATTENDANCE_SUCC_U, G::Shop, csREAD_ZGS_RECV_CUMULATTENDANCE_SUCC_U,
               [](UM& um, const ZGS_RECV_CUMULATTENDANCE_SUCC_U& r) { um.ApplyRecvCumulattendanceSucc(r); });
    communityreplies::RegisterReplies(t);

    // ---- login batch: progress ----
    t.Register(P::ZGS_GET_MYMISSION_STARS_SUCC_U, G::LoginProgress, csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U,
               [](UM& um, const ZGS_GET_MYMISSION_STARS_SUCC_U& r) { um.ApplyMissionstars(r); });
    // Carries no data-table flag, unlike the collection entries below, so missing tables do not
    // hold back the progress replies.
    t.Register(P::ZGS_GET_MYPAIDMISSIONS_SUCC_U, G::LoginProgress, csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U,
               [](UM& um, const ZGS_GET_MYPAIDMISSIONS_SUCC_U& r) { um.ApplyPaidmissions(r); });
    t.Register(P::ZGS_GET_MYEXPLORE_SUCC_U, G::LoginProgress, csREAD_ZGS_GET_MYEXPLORE_SUCC_U,
               [](UM& um, const ZGS_GET_MYEXPLORE_SUCC_U& r) { um.ApplyLoginExplores(r); });
    t.Register(P::ZGS_GET_MOSUNG_MAP_SUCC_U, G::LoginProgress, csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U,
               [](UM& um, const ZGS_GET_MOSUNG_MAP_SUCC_U& r) { um.ApplyMosungMap(r); });

    // ---- login batch: operators, their equipment, relationships, lobby arrangements ----
    // Without the data tables the roster cannot be levelled; the group is then skipped whole
    // (logged) rather than keep equipment and arrangements whose wearers are missing.
    constexpr bool kNeedsData = true;
    // The step dereferences c.data without a test and relies on the flag at the end of this call.
    // Dropping the flag would let it run with a null pointer when no tables are loaded.
    t.Register(
        P::ZGS_GET_MYOPERATORS_SUCC_U, G::LoginCollection, csREAD_ZGS_GET_MYOPERATORS_SUCC_U,
        [](UM& um, const ZGS_GET_MYOPERATORS_SUCC_U& r, const csReplyContext& c) {
            um.ApplyGetMyoperatorsSucc(r, *c.data);
        },
        kNeedsData);
    // This step does not read the tables itself. The flag is still needed, because equipment kept
    // without the roster would name wearers that are not there.
    t.Register(
        P::ZGS_GET_MYOPERATOREQUIP_U, G::LoginCollection, csREAD_ZGS_GET_MYOPERATOREQUIP_U,
        [](UM& um, const ZGS_GET_MYOPERATOREQUIP_U& r) { um.ApplyGetMyoperatorequipChunk(r); }, kNeedsData);
    // Listed in two groups, so both the collection entry point and the operator entry point accept
    // it and run the same step. A change made for the login batch therefore also reaches the
    // operator screens.
    t.Register(
        P::ZGS_GET_MYRELATIONSHIPS_SUCC_U, G::LoginCollection | G::Operator,
        csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U,
        [](UM& um, const ZGS_GET_MYRELATIONSHIPS_SUCC_U& r) { um.ApplyGetMyrelationshipsSucc(r); },
        kNeedsData);
    t.Register(
        P::ZGS_GET_LOBBYOPERATOREDIT_U, G::LoginCollection, csREAD_ZGS_GET_LOBBYOPERATOREDIT_U,
        [](UM& um, const ZGS_GET_LOBBYOPERATOREDIT_U& r, const csReplyContext& c) {
            // The method returns the decoded arrangements instead of storing them, which leaves
            // the choice of destination to the lines below.
            std::vector<NetLobbyeditset> sets = um.ApplyGetLobbyoperatoreditU(r);
            // The context decides where the arrangements go: with a list they are collected for
            // the caller, without one they are filed in the user state at once.
            if (c.lobbyedits != nullptr) {
                // Appends rather than assigns, so arrangements from earlier frames stay in the
                // list when several frames share one.
                c.lobbyedits->insert(c.lobbyedits->end(), sets.begin(), sets.end());
            } else {
                um.ApplyLobbyeditsets(sets);
            }
        },
        kNeedsData);

    // ---- login batch: strikers, spaceships, their equipment, parts, teams ----
    t.Register(P::ZGS_GET_MYSTRIKERS_U, G::LoginFleet, csREAD_ZGS_GET_MYSTRIKERS_U,
               [](UM& um, const ZGS_GET_MYSTRIKERS_U& r) { um.ApplyGetMystrikersChunk(r); });
    // The fleet entries are registered without the data flag, so this group is not skipped when
    // the tables are missing.
    t.Register(P::ZGS_GET_MYSPACESHIPS_SUCC_U, G::LoginFleet, csREAD_ZGS_GET_MYSPACESHIPS_SUCC_U,
               [](UM& um, const ZGS_GET_MYSPACESHIPS_SUCC_U& r) { um.ApplyGetMyspaceshipsSucc(r); });
    t.Register(P::ZGS_GET_MYSPACESHIPEQUIP_U, G::LoginFleet, csREAD_ZGS_GET_MYSPACESHIPEQUIP_U,
               [](UM& um, const ZGS_GET_MYSPACESHIPEQUIP_U& r) { um.ApplyGetMyspaceshipequipChunk(r); });
    t.Register(P::ZGS_GET_MYPARTS_U, G::LoginFleet, csREAD_ZGS_GET_MYPARTS_U,
               [](UM& um, const ZGS_GET_MYPARTS_U& r) { um.ApplyGetMypartsChunk(r); });
    // A team holds the unique numbers of its members beside copies of their records, as the
    // Refresh methods show, so this step deals with data that the strikers, ships and parts above
    // also describe.
    t.Register(P::ZGS_GET_MYTEAMS_SUCC_U, G::LoginFleet, csREAD_ZGS_GET_MYTEAMS_SUCC_U,
               [](UM& um, const ZGS_GET_MYTEAMS_SUCC_U& r) { um.ApplyGetMyteamsSucc(r); });

    // ---- login batch: arena and abyss standing ----
    t.Register(P::ZGS_GET_PVPINFOS_SUCC_U, G::LoginPvp, csREAD_ZGS_GET_PVPINFOS_SUCC_U,
               [](UM& um, const ZGS_GET_PVPINFOS_SUCC_U& r) { um.ApplyLoginPvpinfos(r); });
    // The record can also carry a reward, which ApplyResetPvpenemyiesReward grants. The login step
    // is a different method, so keep the two apart when changing either.
    t.Register(P::ZGS_RESET_PVPENEMYIES_SUCC_U, G::LoginPvp, csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U,
               [](UM& um, const ZGS_RESET_PVPENEMYIES_SUCC_U& r) { um.ApplyLoginPvpenemyies(r); });
    // The ticket total inside this record has its own method, ApplyGetAbyssdataTicket; this entry
    // names just the login step.
    t.Register(P::ZGS_GET_ABYSSDATA_SUCC_U, G::LoginPvp, csREAD_ZGS_GET_ABYSSDATA_SUCC_U,
               [](UM& um, const ZGS_GET_ABYSSDATA_SUCC_U& r) { um.ApplyLoginAbyssdata(r); });

    // ---- the operator screens: level-up, equipment, lead operator ----
    // Here the levelled operator is filed under its own number (a screen files it under the one shown).
    t.Register(P::ZGS_OPERATOR_LEVELUP_SUCC_U, G::Operator, csREAD_ZGS_OPERATOR_LEVELUP_SUCC_U,
               [](UM& um, const ZGS_OPERATOR_LEVELUP_SUCC_U& r) {
                   // Both arguments come from the reply: the number is read from its first
                   // operator entry, so the step works without knowing what a screen shows.
                   um.ApplyOperatorLevelupSucc(r, r.m_arrOperators[0].m_iUniqindex);
               });
    t.Register(P::ZGS_EQUIP_OPERATOREQUIP_SUCC_U, G::Operator, csREAD_ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
               [](UM& um, const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& r) { um.ApplyEquipOperatorequipSucc(r); });
    t.Register(P::ZGS_SET_SENIOR_OPERATOR_SUCC_U, G::Operator, csREAD_ZGS_SET_SENIOR_OPERATOR_SUCC_U,
               [](UM& um, const ZGS_SET_SENIOR_OPERATOR_SUCC_U& r) { um.ApplySetSeniorOperatorSucc(r); });

    // ---- the operator growth popups: rank-up, level reset ----
    t.Register(P::ZGS_OPERATOR_RANKUP_SUCC_U, G::Operator, csREAD_ZGS_OPERATOR_RANKUP_SUCC_U,
               [](UM& um, const ZGS_OPERATOR_RANKUP_SUCC_U& r) { um.ApplyOperatorRankupSucc(r); });
    t.Register(P::ZGS_REFUND_OPERATOR_SUCC_U, G::Operator, csREAD_ZGS_REFUND_OPERATOR_SUCC_U,
               [](UM& um, const ZGS_REFUND_OPERATOR_SUCC_U& r) {
                   // Uses find and not operator[], which would add an empty operator to the roster
                   // whenever the reply names one that is not held.
                   const auto it = um.m_hashMyoperators.find(r.m_iOperator);
                   // The two branches of the conditional differ in value category, so its result
                   // is a fresh copy. The step thus gets the operator as it was before the reset,
                   // even while it rewrites the map entry. An unknown number yields an empty
                   // record.
                   um.ApplyRefundOperatorSucc(
                       r, it != um.m_hashMyoperators.end() ? it->second : ZGS_MYOPERATOR{});
               });
    // ---- the awakening screen and the relationship list ----
    t.Register(P::ZGS_OPERATOR_AWAKEN_SUCC_U, G::Operator, csREAD_ZGS_OPERATOR_AWAKEN_SUCC_U,
               [](UM& um, const ZGS_OPERATOR_AWAKEN_SUCC_U& r) { um.ApplyOperatorAwakenSucc(r); });
    t.Register(
        P::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, G::Operator, csREAD_ZGS_RELATIONSHIP_COMPLETE_SUCC_U,
        [](UM& um, const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& r) { um.ApplyRelationshipCompleteSucc(r); });
    // ---- the healing room and the mental items ----
    t.Register(P::ZGS_ENTER_HEALINGROOM_SUCC_U, G::Operator, csREAD_ZGS_ENTER_HEALINGROOM_SUCC_U,
               [](UM& um, const ZGS_ENTER_HEALINGROOM_SUCC_U& r) { um.ApplyEnterHealingroomSucc(r); });
    t.Register(P::ZGS_HEALING_UNLOCKINDEX_SUCC_U, G::Operator, csREAD_ZGS_HEALING_UNLOCKINDEX_SUCC_U,
               [](UM& um, const ZGS_HEALING_UNLOCKINDEX_SUCC_U& r) { um.ApplyHealingUnlockindexSucc(r); });
    // Needs two calls where its neighbours need one, because the teams keep their own copies of an
    // operator beside the owned roster.
    t.Register(P::ZGS_HEALING_OUT_OPERATOR_SUCC_U, G::Operator, csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U,
               [](UM& um, const ZGS_HEALING_OUT_OPERATOR_SUCC_U& r) {
                   um.ApplyHealingOutOperatorSucc(r);
                   // RefreshOperator copies this record into the first matching slot of each team
                   // and looks its table row up again. It returns at once if the unique number is
                   // zero or negative, so an empty first entry changes no team.
                   um.RefreshOperator(r.m_arrOperators[0]);  // the teams flying the healed operator
               });
    t.Register(P::ZGS_USE_OPERATOR_ITEM_SUCC_U, G::Operator, csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U,
               [](UM& um, const ZGS_USE_OPERATOR_ITEM_SUCC_U& r) {
                   // As with the level-up, the first entry's own number serves as the key under
                   // which the operator is filed.
                   um.ApplyUseOperatorItemSucc(r, r.m_arrOperators[0].m_iUniqindex);
               });
    // ---- the inventory: equipment dismantling ----
    t.Register(P::ZGS_DROP_OPERATOREQUIPS_SUCC_U, G::Inventory, csREAD_ZGS_DROP_OPERATOREQUIPS_SUCC_U,
               [](UM& um, const ZGS_DROP_OPERATOREQUIPS_SUCC_U& r) { um.ApplyDropOperatorequipsSucc(r); });
    // Ship equipment and operator equipment are dismantled through separate opcodes and records,
    // and both belong to the inventory group.
    t.Register(P::ZGS_DROP_SPACESHIPEQUIPS_SUCC_U, G::Inventory, csREAD_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U,
               [](UM& um, const ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& r) { um.ApplyDropSpaceshipequipsSucc(r); });
    // ---- the spaceship screens: level-up, rank-up, level reset, purchase ----
    // Here the ship is the owned one the reply names (a screen passes the one it shows).
    auto owned = [](const UM& um, int32_t id) {
        // Looks up without inserting; the user state is const here, so operator[] would not
        // compile.
        const auto it = um.m_hashMyspaceships.find(id);
        // Returns by value, so the caller holds a copy that later changes to the map do not reach.
        // An id that is not owned gives a default record instead of failing.
        return it != um.m_hashMyspaceships.end() ? it->second : ZGS_MYSPACESHIP{};
    };
    // The helper is captured by value because the registered step runs after this function has
    // returned; a reference to the local lambda would dangle by then.
    t.Register(P::ZGS_SPACESHIP_LEVELUP_SUCC_U, G::Spaceship, csREAD_ZGS_SPACESHIP_LEVELUP_SUCC_U,
               [owned](UM& um, const ZGS_SPACESHIP_LEVELUP_SUCC_U& r) {
                   // The lookup is evaluated before the step's body starts, so the step receives
                   // the ship as it stood before the level-up and can compare it with the reply.
                   um.ApplySpaceshipLevelupSucc(r, owned(um, r.m_iMyspaceshipindex));
               });
    t.Register(P::ZGS_SPACESHIP_RANKUP_SUCC_U, G::Spaceship, csREAD_ZGS_SPACESHIP_RANKUP_SUCC_U,
               [owned](UM& um, const ZGS_SPACESHIP_RANKUP_SUCC_U& r) {
                   // The same helper and the same order: the copy of the ship is taken before the
                   // rank-up changes the owned one.
                   um.ApplySpaceshipRankupSucc(r, owned(um, r.m_iMyspaceshipindex));
               });
    t.Register(P::ZGS_REFUND_SPACESHIP_SUCC_U, G::Spaceship, csREAD_ZGS_REFUND_SPACESHIP_SUCC_U,
               [owned](UM& um, const ZGS_REFUND_SPACESHIP_SUCC_U& r) {
                   // An unowned ship number reaches the step as a default record, so the step has
                   // to cope with an empty ship.
                   um.ApplyRefundSpaceshipSucc(r, owned(um, r.m_iMyspaceshipindex));
               });
    // Needs no lookup, since the bought ship is described by the reply and there is no earlier
    // record to pass along.
    t.Register(P::ZGS_BUY_SPACESHIP_SUCC_U, G::Spaceship, csREAD_ZGS_BUY_SPACESHIP_SUCC_U,
               [](UM& um, const ZGS_BUY_SPACESHIP_SUCC_U& r) { um.ApplyBuySpaceshipSucc(r); });
    // ---- the spaceship equipment screens: equip, upgrade, lock ----
    t.Register(P::ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U, G::Spaceship, csREAD_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U,
               [](UM& um, const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& r) { um.ApplyEquipSpaceshipequipSucc(r); });
    t.Register(
        P::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U, G::Spaceship, csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U,
        [](UM& um, const ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U& r) { um.ApplyLevelupSpaceshipequipSucc(r); });
    t.Register(P::ZGS_LOCK_SPACESHIPEQUIP_SUCC_U, G::Spaceship, csREAD_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U,
               [](UM& um, const ZGS_LOCK_SPACESHIPEQUIP_SUCC_U& r) { um.ApplyLockSpaceshipequipSucc(r); });
    // ---- the team screens: saved fleet teams, arena teams ----
    t.Register(P::ZGS_CHANGE_MYTEAMS_SUCC_U, G::Team, csREAD_ZGS_CHANGE_MYTEAMS_SUCC_U,
               [](UM& um, const ZGS_CHANGE_MYTEAMS_SUCC_U& r) { um.ApplyChangeMyteamsSucc(r); });
    // The solo arena team and the three-team arena have separate opcodes and steps; this one
    // replaces the single m_Pvpsoloteam.
    t.Register(P::ZGS_CHANGE_PVPTEAM1_SUCC_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM1_SUCC_U,
               [](UM& um, const ZGS_CHANGE_PVPTEAM1_SUCC_U& r) { um.ApplyChangePvpteam1Succ(r); });
    // Team numbers in this reply count from 1: number 2 changes m_Pvp3on3team[1], while 0 and
    // numbers above 3 change nothing.
    t.Register(P::ZGS_CHANGE_PVPTEAM3_SUCC_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM3_SUCC_U,
               [](UM& um, const ZGS_CHANGE_PVPTEAM3_SUCC_U& r) { um.ApplyChangePvpteam3Succ(r); });
    // ---- the striker screens: lock, feeding, mental items, rank-up, awakening ----
    // Here the fed striker is filed under its own number (a screen files it under the one shown).
    t.Register(P::ZGS_LOCK_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_LOCK_MYSTRIKER_SUCC_U,
               [](UM& um, const ZGS_LOCK_MYSTRIKER_SUCC_U& r) { um.ApplyLockMystrikerSucc(r); });
    t.Register(P::ZGS_EXPUP_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U,
               [](UM& um, const ZGS_EXPUP_MYSTRIKER_SUCC_U& r) {
                   // The number comes from the first list entry of the reply, the one striker this
                   // entry files.
                   um.ApplyExpupMystrikerSucc(r, r.m_arrList[0].m_iUniqindex);
               });
    t.Register(P::ZGS_MENTALUP_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U,
               [](UM& um, const ZGS_MENTALUP_MYSTRIKER_SUCC_U& r) {
                   // Uses the same key as the feeding entry, so both replies file the striker
                   // under the number the server sent.
                   um.ApplyMentalupMystrikerSucc(r, r.m_arrList[0].m_iUniqindex);
               });
    t.Register(P::ZGS_RANKUP_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_RANKUP_MYSTRIKER_SUCC_U,
               [](UM& um, const ZGS_RANKUP_MYSTRIKER_SUCC_U& r) { um.ApplyRankupMystrikerSucc(r); });
    t.Register(P::ZGS_STRIKER_AWAKEN_SUCC_U, G::Striker, csREAD_ZGS_STRIKER_AWAKEN_SUCC_U,
               [](UM& um, const ZGS_STRIKER_AWAKEN_SUCC_U& r) { um.ApplyStrikerAwakenSucc(r); });
    // Adds the striker entries that are kept with their own module; the ones above are those whose
    // steps are csUserManager methods.
    strikerreplies::RegisterReplies(t);

    // ---- the parts screens ----
    partsreplies::RegisterReplies(t);
    // ---- the world map: help reward, exploration time, planet upgrade ----
    worldmap::RegisterReplies(t);
    // ---- the campaign, sweeps, paid missions, fleet energy; the other battles ----
    missionreplies::RegisterReplies(t);
    questreplies::RegisterReplies(t);
    inventoryreplies::RegisterReplies(t);
    // Completes the market entries begun in the account section, where the planet purchase and its
    // refusal are already registered; adding those two here would register them twice.
    marketreplies::RegisterReplies(t);
    battlereplies::RegisterReplies(t);
    // ---- the operator screens' own variants and refusals ----
    operatorreplies::RegisterReplies(t);
    // ---- the item-feeding screens (operators and strikers) ----
    feedingreplies::RegisterReplies(t);
    // ---- the healing room's refusals ----
    healingreplies::RegisterReplies(t);
    // ---- the relationship list ----
    relationshipreplies::RegisterReplies(t);
    // ---- the home world ----
    homeworldreplies::RegisterReplies(t);
    // ---- the team, spaceship and arena screens ----
    fleetreplies::RegisterReplies(t);
    // ---- the lobby's arrangements: saved, picked, removed ----
    lobbyedit::RegisterReplies(t);
}

// Passes the whole batch on in one call instead of looping over the single-frame entry points. It
// returns nothing, so a caller cannot learn from it which frame failed.
void csUserManager::ReadMydatas(const std::vector<PacketEntry>& frames) {
    m_Replies.ApplyBatch(frames, csReplyGroup::Login);
}

// The group limits what this entry point is meant to apply, so a reply kind reaches the account
// callers by carrying Account in its registration. The result is the table's own answer.
bool csUserManager::ApplyAccountReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::Account);
}

// Covers more than purchases: item use, mail, quest rewards, events and attendance are registered
// under the same group.
bool csUserManager::ApplyShopReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::Shop);
}

// Takes the tables by reference, so the steps flagged as needing data always have them here. The
// caller's list may be null.
bool csUserManager::ApplyCollectionLoginReply(const PacketEntry& reply, const csJsondatas& data,
                                              std::vector<NetLobbyeditset>* lobbyedits) {
    // This entry point hands the arrangements back and never files them; without a list they go.
    std::vector<NetLobbyeditset> unwanted;
    // Lives on the stack together with the pointers put into it, so it is meant for this one call
    // and must not be kept by a step.
    csReplyContext context;
    context.data = &data;
    // A null list must not be passed on: the arrangement step reads null as the order to file the
    // sets in the user state. The local list takes them instead and is discarded on return.
    context.lobbyedits = lobbyedits != nullptr ? lobbyedits : &unwanted;
    return m_Replies.Apply(reply, csReplyGroup::LoginCollection, context);
}

// Passes no context, as the steps registered here for this group take just the user state and the
// record.
bool csUserManager::ApplyFleetLoginReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::LoginFleet);
}

// A payload that does not decode gives false and leaves the held standing as it was, while an
// opcode with nothing to apply gives true.
bool csUserManager::ApplyPvpLoginReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::LoginPvp);
}

// Also accepts the relationship list of the login batch, because that entry carries the Operator
// group as well.
bool csUserManager::ApplyOperatorReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::Operator);
}

// The dismantling replies registered above come through here, so a new kind for the inventory
// screens needs the Inventory group to be reached.
bool csUserManager::ApplyInventoryReply(const PacketEntry& reply) {
    return m_Replies.Apply(reply, csReplyGroup::Inventory);
}
