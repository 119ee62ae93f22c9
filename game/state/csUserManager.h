#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Signal.h"
#include "game/data/csJsondatas.h"  // csPlayerQuery, the load news
#include "game/net/PacketEntry.h"
#include "game/net/csMessageRecord.h"
#include "game/net/csNetContext.h"
#include "game/protocol/chsProtocol.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserAccount.h"  // the player's state, one plain object per group
#include "game/state/csUserCollection.h"
#include "game/state/csUserEvents.h"
#include "game/state/csUserFleet.h"
#include "game/state/csUserHearts.h"
#include "game/state/csUserLobby.h"
#include "game/state/csUserProgress.h"
#include "game/state/csUserPvp.h"
#include "game/state/csUserWallet.h"

namespace eng {
class Toggle;
class Image;
class VideoPlayer;
class ObjectTemplate;
}  // namespace eng

class csNetworkManager;
class csPushNotification;
class csStreamingNetwork;
class csTeagongji;
class csJsondatas;
struct jsOperatordata;
struct jsOperatorskill;
struct jsSpaceship;
struct PacketEntry;
struct ZGS_DROP_PARTS_SUCC_U;
struct ZGS_DROP_OPERATOREQUIPS_SUCC_U;
struct ZGS_DROP_SPACESHIPEQUIPS_SUCC_U;
struct ZGS_LOCK_PARTS_SUCC_U;
struct ZGS_REROLL_PARTS_SUCC_U;
struct ZGS_TIERUP_PARTS_SUCC_U;
struct ZGS_EQUIP_OPERATOREQUIP_SUCC_U;
struct ZGS_OPERATOR_LEVELUP_SUCC_U;
struct ZGS_OPERATOR_RANKUP_SUCC_U;
struct ZGS_REFUND_OPERATOR_SUCC_U;
struct ZGS_OPERATOR_AWAKEN_SUCC_U;
struct ZGS_RELATIONSHIP_COMPLETE_SUCC_U;
struct ZGS_SET_SENIOR_OPERATOR_SUCC_U;
struct ZGS_SPACESHIP_LEVELUP_SUCC_U;
struct ZGS_SPACESHIP_RANKUP_SUCC_U;
struct ZGS_REFUND_SPACESHIP_SUCC_U;
struct ZGS_BUY_SPACESHIP_SUCC_U;
struct ZGS_SWEEP_MISSION_SUCC_U;
struct ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U;
struct ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U;
struct ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U;
struct ZGS_LOCK_SPACESHIPEQUIP_SUCC_U;
struct ZGS_ENTER_HEALINGROOM_SUCC_U;
struct ZGS_HEALING_UNLOCKINDEX_SUCC_U;
struct ZGS_HEALING_OUT_OPERATOR_SUCC_U;
struct ZGS_USE_OPERATOR_ITEM_SUCC_U;
struct ZGS_LOCK_MYSTRIKER_SUCC_U;
struct ZGS_EXPUP_MYSTRIKER_SUCC_U;
struct ZGS_MENTALUP_MYSTRIKER_SUCC_U;
struct ZGS_RANKUP_MYSTRIKER_SUCC_U;
struct ZGS_STRIKER_AWAKEN_SUCC_U;

// The owner of the player's state and the routines around login, ping and chat. The state is the
// plain groups it derives from (their fields and steps keep the game's names); a step that writes
// several groups is reached here under its own name. It is also what the tables and the request
// clients read of the player. It lives for the whole process; INSTANCE reads none before it wakes.
class csUserManager : public eng::Component,
                      public csUserAccount,
                      public csUserWallet,
                      public csUserCollection,
                      public csUserEvents,
                      public csUserProgress,
                      public csUserLobby,
                      public csUserHearts,
                      public csUserFleet,
                      public csUserPvp,
                      public csPlayerQuery,
                      public csNetContext {
    ENG_MESSAGES(csUserManager, ENG_MSG(OnChatserverLoginSuccU), ENG_MSG(OnGetChathistorySuccU),
                 ENG_MSG(OnChatM), ENG_MSG(OnChatFailU), ENG_MSG(OnDeleteChatM))

public:
    static eng::Ref<csUserManager> INSTANCE;

    csUserManager();
    ~csUserManager() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Status line of the loading screen (a text label stand-in).
    std::string m_TestText;
    // The running event, written by the table loader from the services table.
    int32_t m_iEventenddate = 0;  // yyyyMMdd
    std::string m_strEventname;
    std::string m_strEventtype;  // "ABYSS" or "QUEST"

    std::unique_ptr<csNetworkManager> m_NetworkManager;
    // Made by the title's keep-alive start; none before.
    std::unique_ptr<csPushNotification> m_PushNotification;
    eng::Ref<csStreamingNetwork> m_ChatNetwork;
    int32_t m_iLastchatindex = 0;

    // Banner notice. The flag form: true when the batch's flag differs from
    // the state kept. SetTeaGongji flips it and says whether it is now on.
    // The text form keeps the fetched text for the screens; returns true.
    bool ShowTeaGongji(bool batchFlag);
    bool SetTeaGongji();
    bool ShowTeaGongji(const std::string& text);
    // A text literal would otherwise pick the bool form.
    bool ShowTeaGongji(const char*) = delete;
    // The state shared with reply threads (locked inside).
    const std::shared_ptr<csTeagongji>& Teagongji() const { return m_Teagongji; }

    // The parts bonus of a fleet team: returns the rate of its kind-14
    // options (value / 100 each) and sets `extra` to the sum of its kind-17
    // options; empty parts (number 0) add nothing. The operator and the skill
    // are not read. Fewer than four parts is a caller's error (throws).
    static float GetPartsAddpower(const jsOperatordata* data, const jsOperatorskill* skill,
                                  std::span<const ZGS_MYPART> parts, float& extra);

    // Connects the chat client (again), retrying every second until it
    // connects, then logs in. Nothing before login (user number 0).
    void ChatServerLogin();

    // Chat notifications, raised by name by the chat client on this object.
    void OnChatserverLoginSuccU(const csMessageRecord<CHS_LOGIN_SUCC_U>* rec);
    void OnGetChathistorySuccU(const csMessageRecord<CHS_GET_CHAT_HISTORY_SUCC_U>* rec);
    void OnChatM(const csMessageRecord<CHS_CHAT_M>* rec);
    void OnChatFailU(const csMessageRecord<CHS_CHAT_FAIL_U>* rec);
    void OnDeleteChatM(const csMessageRecord<CHS_DELETE_CHAT_M>* rec);
    // The same news for the layers above (the main-scene controller listens).
    inline static eng::Signal<const CHS_LOGIN_SUCC_U&> onChatLogin;
    inline static eng::Signal<const CHS_GET_CHAT_HISTORY_SUCC_U&> onChatHistory;
    inline static eng::Signal<const CHS_CHAT_M&> onChat;
    inline static eng::Signal<const CHS_CHAT_FAIL_U&> onChatFail;
    inline static eng::Signal<const CHS_DELETE_CHAT_M&> onDeleteChat;

    // ---- dated notice, as the main thread sees it (copied from the locked state each frame) ----
    bool m_bTeagongji = false;
    std::string m_strTeagongji;

    // Gold, and the lobby's gold text when the lobby is up ("0" for 0 or less, else "{0:#,###}").
    int64_t MYGOLD() const { return m_lGold; }
    void MYGOLD(int64_t gold);
    // Raised by MYGOLD with the new gold (the lobby's label listens).
    inline static eng::Signal<int64_t> onGoldChanged;
    static std::string GoldText(int64_t gold);

    // ---- login ----
    // The login record: the scalar state, the preference keys it sets and the heart clock.
    void ProcessLoginSucc(const ZGS_LOGIN_SUCC_U& rec);
    // What ProcessLoginSucc does once the sign-in record is stored: the session's preference keys,
    // push topic, chapters, finished side tutorials, heart clock, first team.
    void StartSession();
    // Stores the sign-in reply: each group's share.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);
    // Every frame of the login batch in order, by opcode; other opcodes are skipped, and so is
    // a frame that does not decode (nothing of it applied).
    void ReadMydatas(const std::vector<PacketEntry>& frames);
    // ReadMydatas, clears the list, then drops equipment references the batch did not list.
    void GetMydatas(std::vector<PacketEntry>& frames);
    // The end of a login batch that went through the table: equipment references the batch did
    // not list are dropped, the teams resolved again.
    void FinishLoginBatch();

    // ---- replies ----
    // Every reply kind the state applies, registered once; screens apply their replies here.
    const csReplyTable& Replies() const { return m_Replies; }
    // The batches of requests that gave up before their batch ended go through the table as they
    // end (each frame, from Update), so the state is right whatever the screen did.
    void ApplyLateReplies();
    // The groups' entry points into the table. Each applies a reply of its group's messages.
    // False when its payload does not decode (nothing applied, logged); true otherwise, also for
    // opcodes without a step in the group. The item-use start reply is applied as the item
    // screens do (milestone false).
    bool ApplyAccountReply(const PacketEntry& reply);
    bool ApplyShopReply(const PacketEntry& reply);
    // The login batch's collection frames; arrangements of GET_LOBBYOPERATOREDIT_U are appended
    // to *lobbyedits when given, not filed.
    bool ApplyCollectionLoginReply(const PacketEntry& reply, const csJsondatas& data,
                                   std::vector<NetLobbyeditset>* lobbyedits = nullptr);
    bool ApplyFleetLoginReply(const PacketEntry& reply);
    // The standing, the opponent list and the abyss standing; a frame that does not decode keeps
    // the held record.
    bool ApplyPvpLoginReply(const PacketEntry& reply);
    // The operator screens' replies (level-up, equipment, lead operator).
    bool ApplyOperatorReply(const PacketEntry& reply);
    // The inventory's dismantling replies.
    bool ApplyInventoryReply(const PacketEntry& reply);
    // The spaceship screens' replies (level-up, rank-up, level reset, purchase).
    bool ApplySpaceshipReply(const PacketEntry& reply);

    // ---- steps that write several groups, under the names the callers use ----
    LoginFailure ApplyLoginFail(const ZGS_LOGIN_FAIL_U& rec) {
        return csUserAccount::ApplyLoginFail(rec, *this, *this);
    }
    void ApplyGachyaNewEnd(const ZGS_GACHYA_NEW_END_U& rec) { csUserWallet::ApplyGachyaNewEnd(rec, *this); }
    void ApplyBuyMymarketplanetItemSucc(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                        int32_t (*operatorLevel)(const ZGS_MYOPERATOR&) = nullptr) {
        csUserWallet::ApplyBuyMymarketplanetItemSucc(rec, *this, operatorLevel);
        ApplyPassBought(rec);
    }
    void AddRewardItems(const std::vector<ZGS_MYITEM>& items) {
        csUserCollection::AddRewardItems(items, *this);
    }
    void ApplyBuyMyextrastoreItemSucc(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec) {
        csUserCollection::ApplyBuyMyextrastoreItemSucc(rec, *this);
    }
    void ApplyUsePackageItemStart(const ZGS_USE_PACKAGE_ITEM_START_U& rec, bool milestone) {
        csUserCollection::ApplyUsePackageItemStart(rec, milestone, *this);
    }
    void ApplyRefundItemSucc(const ZGS_REFUND_ITEM_SUCC_U& rec) {
        csUserCollection::ApplyRefundItemSucc(rec, *this);
    }
    void ApplyMymailRecvitemSucc(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec) {
        csUserCollection::ApplyMymailRecvitemSucc(rec, *this);
    }
    void ApplyMymailRecvallSucc(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec) {
        csUserCollection::ApplyMymailRecvallSucc(rec, *this);
    }
    void ApplyRewardMyquestSucc(const ZGS_REWARD_MYQUEST_SUCC_U& rec) {
        csUserCollection::ApplyRewardMyquestSucc(rec, *this, *this);
    }
    void ApplyRewardMyquestAllSucc(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec) {
        csUserCollection::ApplyRewardMyquestAllSucc(rec, *this, *this);
    }
    void ApplyCompleteMissionU(const ZGS_COMPLETE_MISSION_U& rec) {
        csUserCollection::ApplyCompleteMissionU(rec, *this);
    }
    // ---- sweeps ----
    // The hearts and their clock, the ticket stack and the gold total, each replaced.
    void ApplySweepMissionSucc(const ZGS_SWEEP_MISSION_SUCC_U& rec);
    // ---- paid missions ----
    // The claimed reward credited and the claim kept.
    void ApplyMypaidmissionsCompleteSucc(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec);
    void ApplyAdverMissionrewardSucc(const ZGS_ADVER_MISSIONREWARD_SUCC_U& rec) {
        csUserCollection::ApplyAdverMissionrewardSucc(rec, *this);
    }
    void ApplyExploreRecvSucc(std::vector<ExploreRecord>& list, const ZGS_EXPLORE_RECV_SUCC_U& rec) {
        csUserCollection::ApplyExploreRecvSucc(list, rec, *this);
    }
    void ApplyRecvInvasionSucc(const ZGS_RECV_INVASION_SUCC_U& rec) {
        csUserCollection::ApplyRecvInvasionSucc(rec, *this);
    }
    void ApplyPlacementDecoySucc(const ZGS_PLACEMENT_DECOY_SUCC_U& rec, bool fromLevelScreen) {
        csUserCollection::ApplyPlacementDecoySucc(rec, fromLevelScreen, *this);
    }
    // Also makes team 1 current with the four operators as sent (their levels recomputed).
    void ApplyDecoyStartSucc(const ZGS_DECOY_START_SUCC_U& rec, const csJsondatas& data);
    DecoyWaveDrops ApplyCompleteDecoyU(const ZGS_COMPLETE_DECOY_U& rec, const csJsondatas& data) {
        return csUserCollection::ApplyCompleteDecoyU(rec, data, *this);
    }
    void ApplyEventCompleteSucc(const ZGS_EVENT_COMPLETE_SUCC_U& rec) {
        csUserEvents::ApplyEventCompleteSucc(rec, *this);
    }
    void ApplyCheckAttendanceSucc(const ZGS_CHECK_ATTENDANCE_SUCC_U& rec) {
        csUserEvents::ApplyCheckAttendanceSucc(rec, *this);
    }
    void ApplyRecvCumulattendanceSucc(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec) {
        csUserEvents::ApplyRecvCumulattendanceSucc(rec, *this);
    }
    bool ApplyCompleteWaveSucc(const ZGS_COMPLETE_WAVE_SUCC_U& rec, int32_t missionindex, int32_t stargrade) {
        return csUserProgress::ApplyCompleteWaveSucc(rec, missionindex, stargrade, *this, *this, *this);
    }
    void ApplyCompleteMoiwarSucc(const ZGS_COMPLETE_MOIWAR_SUCC_U& rec, int32_t stageindex) {
        csUserProgress::ApplyCompleteMoiwarSucc(rec, stageindex, *this, *this);
    }
    void ApplyMissionStartSucc(const ZGS_MISSION_START_SUCC_U& rec) {
        csUserHearts::ApplyMissionStartSucc(rec, *this, *this);
    }
    void ApplyUseFleetenergyitemSucc(const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec) {
        csUserHearts::ApplyUseFleetenergyitemSucc(rec, *this);
    }
    // One second of the heart clock; raises onHeartsRecharged when it added hearts.
    void HeartRechargeStep() {
        if (csUserHearts::HeartRechargeStep(m_bPremiummonthly)) onHeartsRecharged.Invoke();
    }
    void ApplyGetMyteamsSucc(const ZGS_GET_MYTEAMS_SUCC_U& rec) {
        csUserFleet::ApplyGetMyteamsSucc(rec, *this);
    }
    void FinishFleetLogin() { csUserFleet::FinishFleetLogin(*this); }
    bool ApplyChangeMyteamsSucc(const ZGS_CHANGE_MYTEAMS_SUCC_U& rec) {
        return csUserFleet::ApplyChangeMyteamsSucc(rec, *this, *this);
    }
    void ApplyChangePvpteam1Succ(const ZGS_CHANGE_PVPTEAM1_SUCC_U& rec) {
        csUserFleet::ApplyChangePvpteam1Succ(rec, *this);
    }
    void ApplyChangePvpteam3Succ(const ZGS_CHANGE_PVPTEAM3_SUCC_U& rec) {
        csUserFleet::ApplyChangePvpteam3Succ(rec, *this);
    }
    void ApplyPvpsoloStartSucc(const ZGS_PVPSOLO_START_SUCC_U& rec) {
        csUserPvp::ApplyPvpsoloStartSucc(rec, *this);
    }
    void ApplyPvp3on3StartSucc(const ZGS_PVP3ON3_START_SUCC_U& rec) {
        csUserPvp::ApplyPvp3on3StartSucc(rec, *this);
    }
    void ApplyPvp3on3EndSucc(const ZGS_PVP3ON3_END_SUCC_U& rec) {
        csUserPvp::ApplyPvp3on3EndSucc(rec, *this);
    }
    void ApplyPvpsoloEndSucc(const ZGS_PVPSOLO_END_SUCC_U& rec) {
        csUserPvp::ApplyPvpsoloEndSucc(rec, *this);
    }

    // ---- the parts screens' replies ----
    // A changed part replaces the held record of its number, which moves to the end of the parts
    // list; a part the list lacks is added (the reply is the server's word). The team copies are
    // written too (RefreshParts). A record with number 0 or less names no part: nothing changes.
    void ReplaceMypart(const ZGS_MYPART& rec);
    // LOCK_PARTS_SUCC_U for the part shown: the held record of the shown number (the shown one
    // when the list lacks it) takes the reply's lock value. Returns the record now held.
    ZGS_MYPART ApplyLockPartsSucc(const ZGS_LOCK_PARTS_SUCC_U& rec, const ZGS_MYPART& shown);
    // TIERUP_PARTS_SUCC_U: the upgraded part replaces its record, then the consumed parts leave
    // the list (the upgraded number itself is never consumed).
    void ApplyTierupPartsSucc(const ZGS_TIERUP_PARTS_SUCC_U& rec);
    // REROLL_PARTS_SUCC_U: the reply's count becomes the boost money (item 8), the rerolled part
    // replaces its record, the positive new-quest counts are copied.
    void ApplyRerollPartsSucc(const ZGS_REROLL_PARTS_SUCC_U& rec);
    // DROP_PARTS_SUCC_U with the parts it removed: the gold total (MYGOLD), the boost money
    // added to item 8, the removed parts out of every team slot (fleet and arena teams) and out
    // of the parts list, the positive new-quest counts copied.
    void ApplyDropPartsSucc(const ZGS_DROP_PARTS_SUCC_U& rec, std::span<const int32_t> removed);
    // ---- the operator screens' replies ----
    // OPERATOR_LEVELUP_SUCC_U for the operator a screen shows (number `shown`): gold through MYGOLD,
    // the positive quest counters, each changed stack replaced or added, and the returned operator
    // filed under `shown` and spread into the teams. The filed record, or none when `shown` is not
    // owned (it is not filed then).
    const ZGS_MYOPERATOR* ApplyOperatorLevelupSucc(const ZGS_OPERATOR_LEVELUP_SUCC_U& rec, int32_t shown);
    // EQUIP_OPERATOREQUIP_SUCC_U: the operator now wears the reply's piece (0: nothing). The piece
    // it wore before is worn by nobody, the new piece's earlier wearer wears nothing, and every
    // operator changed is spread into each team that holds it. Nothing changes when the operator
    // is not owned; a piece that is not owned is skipped.
    void ApplyEquipOperatorequipSucc(const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec);
    // SET_SENIOR_OPERATOR_SUCC_U: the lead operator's number alone, what every sender of the
    // request takes (the lead picker leaves the skin as it was). The lead's record, or none.
    const ZGS_MYOPERATOR* ApplySetSeniorOperatorSucc(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec);
    // The same reply's skin, for the screens that chose one (the operator detail screen, the
    // library): an owned lead above 0 keeps it. The lead's record, or none.
    const ZGS_MYOPERATOR* ApplySeniorSkin(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec);
    // OPERATOR_RANKUP_SUCC_U: gold through MYGOLD, each returned stack replaced or added, the
    // returned operator filed under the reply's number and spread into the teams (quest counts
    // are left alone). The filed record, or none for a number below 1.
    const ZGS_MYOPERATOR* ApplyOperatorRankupSucc(const ZGS_OPERATOR_RANKUP_SUCC_U& rec);
    // REFUND_OPERATOR_SUCC_U: gold and crystals, the shown operator back at rank C level 1 (only
    // when the reply names it), the refunds added to the items (gold and item 9 only shown). The
    // received list: the second list's entries, then the first's.
    std::vector<ZGS_MYITEM> ApplyRefundOperatorSucc(const ZGS_REFUND_OPERATOR_SUCC_U& rec,
                                                    const ZGS_MYOPERATOR& shown);
    // ---- the awakening screen and the relationship list ----
    // OPERATOR_AWAKEN_SUCC_U: each returned stack replaced or added, the reply's operator at the
    // new step and spread into the teams, the positive quest counters. The filed record, or none
    // when the operator is not owned.
    const ZGS_MYOPERATOR* ApplyOperatorAwakenSucc(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec);
    // RELATIONSHIP_COMPLETE_SUCC_U: the received stacks added, the stat bonuses grown; the
    // received stacks.
    std::vector<ZGS_MYITEM> ApplyRelationshipCompleteSucc(const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec);
    // ---- the spaceship screens' replies ----
    // SPACESHIP_LEVELUP_SUCC_U / SPACESHIP_RANKUP_SUCC_U for the ship a screen shows: gold through
    // MYGOLD, the positive quest counters, each changed stack replaced or added, and the shown
    // record with the reply's level (and rank) filed and spread into the teams. The filed record,
    // or none when the shown ship is not owned (number below 1).
    std::optional<ZGS_MYSPACESHIP> ApplySpaceshipLevelupSucc(const ZGS_SPACESHIP_LEVELUP_SUCC_U& rec,
                                                             const ZGS_MYSPACESHIP& shown);
    std::optional<ZGS_MYSPACESHIP> ApplySpaceshipRankupSucc(const ZGS_SPACESHIP_RANKUP_SUCC_U& rec,
                                                            const ZGS_MYSPACESHIP& shown);
    // REFUND_SPACESHIP_SUCC_U: gold and crystals, the shown ship back at rank C level 1 (only when
    // the reply names it), and the refunds added to the items (gold and crystal only shown). The
    // received list: the second list's entries, then the first's.
    // The items a level reset gives back as its reply lists them: the second list's, then the first's.
    static std::vector<ZGS_MYITEM> RefundedItems(const ZGS_REFUND_SPACESHIP_SUCC_U& rec);
    std::vector<ZGS_MYITEM> ApplyRefundSpaceshipSucc(const ZGS_REFUND_SPACESHIP_SUCC_U& rec,
                                                     const ZGS_MYSPACESHIP& shown);
    // BUY_SPACESHIP_SUCC_U: the new ship joins the spaceships; gold and crystals.
    void ApplyBuySpaceshipSucc(const ZGS_BUY_SPACESHIP_SUCC_U& rec);
    // ---- the spaceship equipment screens' replies (csUserManager_spaceshipequip.cpp) ----
    // EQUIP_SPACESHIPEQUIP_SUCC_U: the ship wears the reply's piece in the slot (0: none). The
    // piece it wore there is worn by nobody, the piece's earlier wearer loses it, and both ships
    // are spread into every team flying them; the positive new-quest counts are copied. False,
    // with nothing changed, for a slot outside 0..2, a ship not owned or a piece not held. The
    // piece worn before (MYINDEX 0 when none), as now stored.
    // Whether the reply names a slot 0..2, an owned ship and (unless emptied) a held piece.
    bool FitsSpaceshipequip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec) const;
    bool ApplyEquipSpaceshipequipSucc(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec,
                                      ZGS_MYSPACESHIPEQUIP* previous = nullptr);
    // LEVELUP_SPACESHIPEQUIP_SUCC_U: the upgraded piece is filed, each consumed piece leaves its
    // ship and the store, and each item the user holds takes its new count.
    void ApplyLevelupSpaceshipequipSucc(const ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U& rec);
    // LOCK_SPACESHIPEQUIP_SUCC_U: the held piece takes the lock value; false when it is not held.
    bool ApplyLockSpaceshipequipSucc(const ZGS_LOCK_SPACESHIPEQUIP_SUCC_U& rec);
    // ---- the striker screens' replies (csUserManager_striker.cpp) ----
    // Each returns the record now filed (none when the striker is not held) and spreads it into
    // the teams; consumed strikers leave the striker table and every team slot.
    // LOCK_MYSTRIKER_SUCC_U: the held striker takes the lock value.
    const ZGS_MYSTRIKER* ApplyLockMystrikerSucc(const ZGS_LOCK_MYSTRIKER_SUCC_U& rec);
    // EXPUP_MYSTRIKER_SUCC_U for the striker shown: items the user holds take their new counts
    // (others are dropped), the consumed strikers go, the new record is filed under `shown`.
    const ZGS_MYSTRIKER* ApplyExpupMystrikerSucc(const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec, int32_t shown);
    // MENTALUP_MYSTRIKER_SUCC_U for the striker shown: as above without consumed strikers.
    const ZGS_MYSTRIKER* ApplyMentalupMystrikerSucc(const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec, int32_t shown);
    // RANKUP_MYSTRIKER_SUCC_U: gold through MYGOLD, the positive quest counters, each stack
    // replaced or added, the record filed under its own number.
    const ZGS_MYSTRIKER* ApplyRankupMystrikerSucc(const ZGS_RANKUP_MYSTRIKER_SUCC_U& rec);
    // STRIKER_AWAKEN_SUCC_U: the used strikers go, the awakened one takes the new step.
    const ZGS_MYSTRIKER* ApplyStrikerAwakenSucc(const ZGS_STRIKER_AWAKEN_SUCC_U& rec);

    // ---- the healing room's replies (csUserManager_healing.cpp) ----
    // ENTER_HEALINGROOM_SUCC_U: the hearts under item 12, then both bed tables rebuilt from the
    // reply's beds in order (an occupied bed also under its operator).
    void ApplyEnterHealingroomSucc(const ZGS_ENTER_HEALINGROOM_SUCC_U& rec);
    // HEALING_UNLOCKINDEX_SUCC_U: gold (MYGOLD) and crystals, the positive quest counts, the bed
    // stored again as open (a bed not reported yet is filed open and empty).
    void ApplyHealingUnlockindexSucc(const ZGS_HEALING_UNLOCKINDEX_SUCC_U& rec);
    // HEALING_OUT_OPERATOR_SUCC_U: the operator's new record, out of the occupied beds, its bed
    // emptied (other fields kept), the positive quest counts, the hearts when the item is 12.
    void ApplyHealingOutOperatorSucc(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec);
    // USE_OPERATOR_ITEM_SUCC_U for the operator a screen shows: each held item takes its new
    // count (others are ignored), the positive quest counts, the record filed under `shown`.
    void ApplyUseOperatorItemSucc(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec, int32_t shown);

    // ---- the inventory's dismantling replies ----
    // DROP_OPERATOREQUIPS_SUCC_U / DROP_SPACESHIPEQUIPS_SUCC_U: the gold total (MYGOLD), each
    // gained amount added to its item, the removed pieces out of the owned equipment table.
    void ApplyDropOperatorequipsSucc(const ZGS_DROP_OPERATOREQUIPS_SUCC_U& rec);
    void ApplyDropSpaceshipequipsSucc(const ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& rec);

    // ---- stat sums of the commander abilities and a team's parts ----
    // Ability k on base b: DATAS[level - 1] x b x 0.01 in single precision; 0 when not learned.
    float GetUserabilityBonus(size_t ability, float base) const;
    float GetSpaceshipTotalHp(const jsSpaceship* row, float base, std::span<const ZGS_MYPART> parts) const;
    float GetSpaceshipGlove(float base, std::span<const ZGS_MYPART> parts, float& extra) const;
    float GetSpaceshipLongarmor(float base, std::span<const ZGS_MYPART> parts) const;
    float GetSpaceshipCrasharmor(float base, std::span<const ZGS_MYPART> parts) const;
    static float GetSpaceshipCriticalrate(const jsSpaceship* row, std::span<const ZGS_MYPART> parts);
    static float GetSpaceshipAp(int32_t ap, std::span<const ZGS_MYPART> parts);
    static float GetSpaceshipSpeed(float speed, std::span<const ZGS_MYPART> parts);
    float GetUserabilityAddpower(float value, const jsOperatorskill* skill) const;
    static float GetPartsAddpower(int32_t rangetype, std::span<const ZGS_MYPART> parts);
    static void GetPartsStatusCoefficient(const std::array<float, 4>& factors,
                                          std::span<const ZGS_MYPART> parts,
                                          std::array<float, 4>& coefficients);
    static float GetPartsStatusCoefficient(const std::array<float, 4>& factors,
                                           std::span<const ZGS_MYPART> parts);
    static void Get4Statpartsdata(const jsOperatorskill* skill, std::span<const ZGS_MYPART> parts,
                                  std::array<float, 4>& values);

    // Popups of the title flow. The screen layer installs the message popup here; without one the
    // text is only logged. onOk is empty for a plain popup; a question has OK and Cancel, whose
    // labels replace "OK" and "Cancel" when given.
    struct LoginPopup {
        std::string text;
        eng::GameObject* parent = nullptr;
        std::function<void()> onOk;
        bool question = false;
        std::string okLabel;
        std::string cancelLabel;
    };
    inline static std::function<void(const LoginPopup&)> m_fnShowPopup;

    // The store page the update notice opens (from the access list).
    std::string m_strMarketurl;
    // The title's video (set by the title scene's builder; the scene loader stops it).
    eng::Ref<eng::VideoPlayer> m_Videoplayer;
    // Moves the banner-notice overlay onto the live scene root (the running game's flow does it).
    virtual void RefreshTeaGongji() {}
    // The rewarded advert shared by the screens that offer one (the running game's flow holds it):
    // whether one is loaded, and showing it for a requester, who hears "OnAdRewarded" by name.
    virtual bool ISREWARDAD() const { return false; }
    virtual void ShowAdmob(eng::GameObject* /*requester*/) {}
    // Loads the next rewarded advert once one has been shown, whoever showed it.
    virtual void LoadRewardedAd() {}

    // Copies the locked notice state into m_bTeagongji / m_strTeagongji (main thread).
    void SyncTeaGongji();

    // What the table look-ups read of the player.
    int64_t QueryGold() const override { return m_lGold; }
    const ZGS_MYITEM* QueryItem(int32_t item) const override;
    int32_t QueryNormalLastMission() const override { return NORMALLASTMISSION(); }

    // What the request and chat clients read of the player.
    int32_t NetUserindex() const override { return m_iUserindex; }
    const std::string& NetAccountId() const override { return m_strID; }
    const std::string& NetNickname() const override { return m_strNickname; }
    int32_t NetUserLevel() const override { return GetUserLevel(); }
    std::shared_ptr<csTeagongji> NetNotice() const override { return m_Teagongji; }
    eng::GameObject* NetOwner() override { return gameObject(); }

private:
    eng::Task CoChatConnect();
    eng::Task CoHeartRecharge();
    static void RegisterReplies(csReplyTable& table);

    csReplyTable m_Replies{*this};

protected:
    std::shared_ptr<csTeagongji> m_Teagongji;  // the running game's flow moves its overlay

private:
    eng::Subscription m_LoadStatus;
    eng::Subscription m_EventFound;
};
