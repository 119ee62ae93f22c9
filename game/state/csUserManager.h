#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"
#include "game/net/csMessageRecord.h"
#include "game/net/csNetContext.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsOwned.h"  // the collection records the state keeps by value
#include "game/state/csTeamloadout.h"  // the fleet teams the state keeps
#include "game/protocol/zgsAbyss.h"    // the arena and abyss standing the state keeps by value
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsHealing.h"    // healing beds and lobby arrangements the state keeps
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsExplore.h"    // the explorations the state keeps
#include "game/protocol/zgsMosung.h"     // decoy placements

#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"  // csPlayerQuery, the load news
#include "game/net/PacketEntry.h"
#include "game/protocol/acsProtocol.h"  // the account rows the boot keeps

#include <map>

#include <functional>
#include <string_view>

namespace eng {
class Toggle;
class Image;
class VideoPlayer;
class ObjectTemplate;
}  // namespace eng

class csNetworkManager;
class csStreamingNetwork;
class csTeagongji;
class csJsondatas;
struct jsOperatordata;
struct jsOperatorskill;
struct jsSpaceship;
struct ZGS_MYPART;
struct ZGS_LOGIN_SUCC_U;
struct ZGS_GET_MYMISSION_STARS_SUCC_U;
struct ZGS_GET_MYPAIDMISSIONS_SUCC_U;
struct ZGS_GET_MOSUNG_MAP_SUCC_U;
struct PacketEntry;

// The player's state and the routines around login, ping and chat. It lives
// for the whole process; INSTANCE reads none before it wakes.
class csUserManager : public eng::Component, public csPlayerQuery, public csNetContext {
    ENG_MESSAGES(csUserManager, ENG_MSG(OnChatserverLoginSuccU), ENG_MSG(OnGetChathistorySuccU), ENG_MSG(OnChatM),
                 ENG_MSG(OnChatFailU), ENG_MSG(OnDeleteChatM))

public:
    static eng::Ref<csUserManager> INSTANCE;

    csUserManager();
    ~csUserManager() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr int32_t TEAMCOUNT = 3;  // mission teams

    int32_t m_iUserindex = 0;   // 0 before login
    std::string m_strID;        // account id (never logged in the clear)
    std::string m_strGuestId;
    std::string m_strNickname;
    int64_t m_lExp = 0;

    // Status line of the loading screen (a text label stand-in).
    std::string m_TestText;
    // The running event, written by the table loader from the services table.
    int32_t m_iEventenddate = 0;  // yyyyMMdd
    std::string m_strEventname;
    std::string m_strEventtype;  // "ABYSS" or "QUEST"

    std::unique_ptr<csNetworkManager> m_NetworkManager;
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

    // The player's level from the experience (the user table's bounds);
    // 0 while the data-table store is not there.
    int32_t GetUserLevel() const;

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

    // ---- account ----
    bool m_bTestserver = false;

    // ---- progress ----
    std::array<int32_t, 3> m_iMylastchapter{};  // chapter of the next mission: normal, ace, legend
    std::vector<ExploreRecord> m_arrMyexplores;
    std::vector<int32_t> m_arrPaidindexes;
    std::vector<int32_t> m_arrPaidchapters;  // 1-based chapters whose paid missions are bought

    // ---- home world ----
    static constexpr int32_t kMosungTilekinds = 5;
    std::array<int32_t, kMosungTilekinds> m_iMosungdatas{};  // tiles per kind outside the listed regions
    int32_t m_iUnlockmosungcount = 0;
    std::unordered_map<int32_t, PlacedDecoyRecord> m_hashMydecoydatas;  // kept by the decoy screens

    // ---- lobby arrangements ----
    std::unordered_map<int32_t, NetLobbyeditset> m_hashMylobbyeditors;  // by set id
    NetLobbyeditset m_lpLobbyeditset;  // the arrangement in use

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
    // Every frame of the login batch in order, by opcode; other opcodes are skipped, and so is
    // a frame that does not decode (nothing of it applied).
    void ReadMydatas(const std::vector<PacketEntry>& frames);
    // ReadMydatas, clears the list, then drops equipment references the batch did not list.
    void GetMydatas(std::vector<PacketEntry>& frames);

    void ApplyMissionstars(const ZGS_GET_MYMISSION_STARS_SUCC_U& rec);
    void ApplyPaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec);
    // The tile counts per kind outside the listed regions; region tiles come from the table.
    // Kinds outside 0..4 and tile indexes outside 0..23 are not counted.
    void ApplyMosungMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
    // Files the arrangements (delegates already mended) and picks the one in use: the selected
    // set, else one at random among those that arrived, else unchanged.
    void ApplyLobbyeditsets(const std::vector<NetLobbyeditset>& sets);
    // Chapter of the next mission of mode k (0 normal, 1 ace, 2 legend) from the chapter table.
    int32_t LastChapterFor(size_t mode) const;

    // ---- refresh after a server answer (the owned tables are updated by the callers) ----
    // In each of the seven teams (mission 0..2, solo arena, three-on-three 0..2), the first slot
    // holding the record's id takes the record and its table row again.
    void RefreshOperator(const ZGS_MYOPERATOR& rec);
    // Each team flying that spaceship takes the record and its table row again.
    void RefreshSpaceship(const ZGS_MYSPACESHIP& rec);
    void RefreshParts(const ZGS_MYPART& rec);
    void RefreshStriker(const ZGS_MYSTRIKER& rec);

    // ---- hearts ----
    // One second of the recharge clock: below the maximum, counts the remaining time down and
    // adds a heart (two with the monthly premium, never above the maximum) when it runs out.
    void HeartRechargeStep();
    // Applies every whole second the UTC clock moved since the last call (the injectable clock,
    // so a paused or scaled game time does not stop hearts).
    void HeartRechargeCatchUp();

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
    static void GetPartsStatusCoefficient(const std::array<float, 4>& factors, std::span<const ZGS_MYPART> parts,
                                          std::array<float, 4>& coefficients);
    static float GetPartsStatusCoefficient(const std::array<float, 4>& factors, std::span<const ZGS_MYPART> parts);
    static void Get4Statpartsdata(const jsOperatorskill* skill, std::span<const ZGS_MYPART> parts,
                                  std::array<float, 4>& values);

    // State and apply steps of the message groups.
#include "game/state/csUserManager_account.inc"
#include "game/state/csUserManager_shop.inc"
#include "game/state/csUserManager_mission.inc"
#include "game/state/csUserManager_collection.inc"
#include "game/state/csUserManager_fleet.inc"
#include "game/state/csUserManager_pvp.inc"

    // Popups of the title flow. The screen layer installs the message popup here; without one the
    // text is only logged. onOk is empty for a plain popup and set for a question.
    struct LoginPopup {
        std::string text;
        eng::GameObject* parent = nullptr;
        std::function<void()> onOk;
    };
    inline static std::function<void(const LoginPopup&)> m_fnShowPopup;

    // The store page the update notice opens (from the access list).
    std::string m_strMarketurl;
    // The title's video (set by the title scene's builder; the scene loader stops it).
    eng::Ref<eng::VideoPlayer> m_Videoplayer;
    // Moves the banner-notice overlay onto the live scene root (the running game's flow does it).
    virtual void RefreshTeaGongji() {}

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

    int64_t m_lHeartclockTicks = 0;  // UTC ticks of the last whole second the heart clock counted

protected:
    std::shared_ptr<csTeagongji> m_Teagongji;  // the running game's flow moves its overlay

private:
    eng::Subscription m_LoadStatus;
    eng::Subscription m_EventFound;
};
