#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Signal.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csLobbyHub.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
struct CHS_CHAT_M;
struct CHS_CHAT_FAIL_U;
struct CHS_GET_CHAT_HISTORY_SUCC_U;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;
class csBattleshipsetting;
class csPartsViewBase;
struct ZGS_MYSPACESHIP;
class csLobbyeditView;
class csOperatorView;
class csUIView;
class csFleetenergy;
class csReplyAnswer;

// The lobby hub. Its object is active while the lobby is shown. So far it
// tells the scene loader when it is ready, starts the first tutorial, keeps
// the chat badge, takes the post-battle line and loads the in-battle
// damage-number size.
class csMainLobby : public eng::Component, public csLobbyHub {
    ENG_MESSAGES(csMainLobby, ENG_MSG(OnAdRewarded), ENG_MSG(OnClickedChatting))

public:
    inline static eng::Ref<csMainLobby> INSTANCE;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    eng::Subscription m_GoldChanged;
    eng::Subscription m_OperatorRefreshed;
    eng::Subscription m_SpaceshipRefreshed;
    eng::Subscription m_HeartsRecharged;
    bool m_bResourceload = false;  // the lobby's resources are prepared
    // Asked once the resources are prepared when an interrupted mission may be resumed; yes
    // resumes it (the navigator's BattleRestart), no clears its snapshot.
    static constexpr const char* kResumeQuestion =
        "이전에 플레이하던 미션이 존재합니다.\n이어서 진행하겠습니까?";
    eng::Ref<eng::GameObject> m_objResumequestion;  // the open question
    void AskResume();
    eng::Ref<eng::GameObject> m_uiChatView;    // carries the csChatView
    eng::Ref<eng::GameObject> m_InvasionView;  // the invasion screen's object
    eng::Ref<eng::GameObject> m_objLobby;      // the lobby content
    eng::Ref<eng::GameObject> m_Camerapos;     // anchor of the lobby camera
    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::Text> m_strUsername;

    // Starts the given tutorial through the main-scene controller.
    void Tutorialstart(int32_t tutorialindex);
    // Also lets the game clock run again (a battle left from its paused settings panel).
    void RefreshMainlobby(int32_t mode) override;
    // The lobby music on the sound manager's music source.
    void LobbyMusicStart();
    static constexpr const char* kLobbyMusic = "Sound/VUZA_BGM_OUT";
    void InitSpeech(const std::string& line, int32_t page, int32_t operatorindex);
    void OnClickedBottommenu(int32_t tab) override;
    // Closes the screens opened over the hub, the topmost first.
    void CloseScreensOverHub();
    void RefreshInvasion();
    // Redraws after the user state changed a unit or the hearts (the state's news). The lobby
    // has no unit or gauge views yet: the redraws are counted and the unit remembered.
    void RefreshLevelupOperator(const ZGS_MYOPERATOR& rec);
    void RefreshLevelupSpaceship(const ZGS_MYSPACESHIP& rec);
    void RefreshFleetenergy() override;
    int32_t m_iLevelupOperatorRefreshes = 0;
    int32_t m_iLevelupSpaceshipRefreshes = 0;
    int32_t m_iFleetenergyRefreshes = 0;
    int32_t m_iLastLevelupOperator = 0;   // id of the operator last redrawn
    int32_t m_iLastLevelupSpaceship = 0;  // id of the spaceship last redrawn
    // The units button: every lobby window closes and a new team screen opens over the lobby
    // (csMainLobby_mission.cpp). The fleet energy screen is opened by its owner.
    void OnClickedUnits();
    void OnClickedFleetenergy() {
        ++m_iFleetenergyopened;
        ShowFleetenergyView(gameObject());
    }
    // The fleet-energy gauge and the refill view, made from its template under the scene canvas
    // (hiding the opener while shown); none without the template (csMainLobby_fleetenergy.cpp).
    eng::Ref<csFleetenergy> m_Fleetenergy;
    eng::GameObject* ShowFleetenergyView(eng::GameObject* opener) override;
    void RepaintFleetenergy();
    // ---- the home-world map (csMainLobby_mosung.cpp) ----
    // A fresh map screen over the lobby each time (the last one goes), kept in m_MosungView; the
    // notice box hidden; RELOADMAP of the current map screen set, when there is one.
    static constexpr const char* kMosungviewTemplate = "Prefabs/UI/Mosungview";
    eng::Ref<eng::GameObject> m_MosungView;
    eng::Ref<eng::GameObject> m_Mosungbox;
    void ShowMosungView() override;
    void RefreshMosungbox() override;
    void SetMosungReload();
    int32_t m_iUnitsopened = 0;
    int32_t m_iFleetenergyopened = 0;
    int32_t m_iMosungopened = 0;
    // The rewarded advert's result, by name from the user manager.
    void OnAdRewarded(bool rewarded);
    int32_t m_iAdrewards = 0;  // rewards granted

    void OnChatM(const CHS_CHAT_M& rec);
    void OnChatFailU(const CHS_CHAT_FAIL_U& rec);
    void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec);

    int32_t m_iNewchat = 0;         // the chat badge's count
    int32_t m_iChatfailresult = 0;  // the last chat failure's result code
    int32_t m_iBottommenu = -1;     // the bottom-menu window last opened
    int32_t m_iRefreshes = 0;
    int32_t m_iInvasionRefreshes = 0;
    std::string m_strSpeech;    // the post-battle line last taken
    int32_t m_iSpeechpage = 0;  // and the page and operator it was given with
    int32_t m_iSpeechoperator = 0;
    // The mission start screen while it is open (its screen sets it); a battle start closes it.
    eng::Ref<csUIView> m_StartMissioninfo;

    // ---- parts (csMainLobby_parts.cpp) ----
    eng::Ref<csBattleshipsetting> m_BattleshipSetting;  // the fleet team-setting screen, when open
    eng::Ref<csPartsViewBase> m_PartsView;              // the parts detail opened last
    // Bottom-menu buttons in tab order; the third one's child "Alimicon" marks unseen units.
    std::vector<eng::Ref<eng::GameObject>> m_btnBottommenus;
    // The quest button: child "Mailcount" (text) and child "Alimicon".
    eng::Ref<eng::GameObject> m_btnQuest;
    csBattleshipsetting* BattleshipSetting() const override { return m_BattleshipSetting.get(); }
    // So far the lobby data is the unseen-units mark of the third bottom-menu button.
    void SetLobbyData() override;
    void RefreshQuest() override;
    csPartsViewBase* ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record, bool fromTeamsetting,
                                   csBattleshipsetting* fleetsetting, int32_t spaceshipindex,
                                   const std::string& spaceshiprank) override;
    // Some owned part has no "PARTSINDEX" + number key yet (it was never shown in a list).
    static bool HasUnseenParts();
    // ---- what the screens beside the lobby ask of it (csLobbyHub) ----
    eng::GameObject* HubObject() override { return gameObject(); }
    // The header and badges have no views yet: the redraws are counted.
    void RefreshMygold() override;
    // The inventory, when it shows, lists the items again; then the header.
    void RefreshItems() override;
    // The lead's art drawn again from the user state's lead.
    void SetSenioroperator() override;
    void RefreshMyoperatoricon() override { ++m_iSenioroperatorRefreshes; }

    // ---- the lobby's view switches (csMainLobby_view.cpp) ----
    // The lead operator's art: its first child the figure, none without a lead.
    eng::Ref<eng::GameObject> m_objOperator;
    // What hides while "ISVIEWUI" is off, leaving the art alone: the header, the two menus, the
    // start bar and the bottom menu.
    std::vector<eng::Ref<eng::GameObject>> m_objInterfaces;
    // Shown while they are hidden: the way to show them again.
    eng::Ref<eng::GameObject> m_btnViewUI;
    static constexpr const char* kLeadart = "Spine/Char/Operator{0:D3}_N_SkeletonData";
    // "ISVIEWUI" (the interface shown) and "ISVIEWOPERATOR" (the art in colour, else black),
    // both on unless stored off.
    void ApplyLobbyview();
    // The interface comes back ("ISVIEWUI" stored on).
    void OnClickedViewUI();
    void DrawLeadart();
    // Only while the lobby content is shown.
    void CheckLevelupIcons() override;
    // An opener that holds the canvas is not hidden: it would hide the new screen with it.
    eng::GameObject* ShowOperatorSetting(eng::GameObject* opener) override;
    // The full operator view and the arrangement editor come with their screens: the openings
    // are counted and the last kind and skin slot kept.
    void ShowOperatorView(eng::GameObject* opener, int32_t operatorindex, int32_t skinslot, bool flag,
                          bool badge, bool flag2) override;
    void ShowLobbyeditView(eng::GameObject* opener) override;
    // ---- spaceships (csMainLobby_spaceship.cpp) ----
    eng::GameObject* ShowBattleshipinfo(eng::GameObject* opener, const ZGS_MYSPACESHIP& record,
                                        bool fromTeamsetting, csBattleshipsetting* fleetsetting) override;
    eng::Ref<eng::ObjectTemplate> m_pfBattleshipinfo;   // the battleship detail screen
    eng::Ref<eng::ObjectTemplate> m_pfOperatorSetting;  // the operator detail screen
    int32_t m_iQuestRefreshes = 0;
    int32_t m_iItemRefreshes = 0;
    int32_t m_iGoldRefreshes = 0;
    int32_t m_iSenioroperatorRefreshes = 0;
    int32_t m_iLevelupIconChecks = 0;
    int32_t m_iOperatorviewopened = 0;
    int32_t m_iLobbyeditopened = 0;
    int32_t m_iLastOperatorview = 0;  // kind of the full view last asked for
    int32_t m_iLastOperatorviewskin = 0;
    // ---- the arrangement editor and the full operator view (csMainLobby_library.cpp) ----
    // Made from their templates under the lobby's canvas when first asked for, then kept.
    eng::Ref<csLobbyeditView> m_Lobbyeditview;
    eng::Ref<csOperatorView> m_OperatorView;
    eng::GameObject* LobbyOperatoreditView() override;
    void ShowUsername(const std::string& nickname) override;
    // ---- the mission start (csMainLobby_mission.cpp) ----
    static constexpr const char* kNoBattleship =
        "전투에는 배틀쉽이 필요합니다.\nTEAM 1의 배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요.";
    static constexpr const char* kNoOperator =
        "전투에는 오퍼레이터가 필요합니다.\nTEAM 1의 무기슬롯에 보유한 오퍼레이터를 배치해주세요.";
    static constexpr const char* kHealingOperator =
        "팀에 회복중인 오퍼레이터가 포함되어 있어 시작할 수 없습니다.";
    eng::Ref<eng::GameObject> m_objStarteffect;  // the game-start effect
    eng::Ref<eng::GameObject> m_objGamestart;    // carries the game-start bar (its buffs clear on a refresh)
    bool Battlestart(int32_t mission, int32_t firstmode, int32_t secondmode,
                     const std::array<int32_t, 4>& buffs) override;
    eng::GameObject* Starteffect() override { return m_objStarteffect.get(); }
    eng::Ref<eng::ObjectTemplate> m_pfStartMissioninfo;  // the briefing
    eng::Ref<eng::ObjectTemplate> m_pfPaidmissionView;
    eng::GameObject* ShowStartMissioninfo(int32_t mission) override;
    eng::GameObject* StartMissioninfo() override;
    // Placed as ShowStartMissioninfo places it, left hidden: the world map's mission items and the
    // tutorial show it (the briefing's exit destroys it, so the next tap makes a new one).
    eng::GameObject* MakeStartMissioninfo() override;
    void ShowBattleshipSetting(int32_t team, eng::GameObject* opener) override;
    void OnClickedPaidmission() override;
    void RefreshMypaidmission() {}

    // ---- the arena (csMainLobby_arena.cpp) ----
    // Every window closes and no tab stays marked; the arena selection shows and asks for the standing.
    void OnClickedPvpstart();
    // A new abyss screen from m_pfEventabyss on the scene canvas, kept in m_Eventabyss and shown.
    void OnClickedEventabyss();
    eng::Ref<eng::ObjectTemplate> m_pfEventabyss;
    eng::Ref<eng::GameObject> m_Eventabyss;

    // ---- quests, events, attendance and milestones (csMainLobby_quest.cpp) ----
    void OnClickedQuests();
    void OnClickedEventquest() override;
    void OnClickedAttendance();
    // The day's attendance check, each time the lobby becomes active once it has prepared: sent
    // while the last check's date (above 0) is before today's UTC date and no tutorial runs; a
    // success is applied to the player, redraws the mail and attendance badges and opens the board
    // by itself unless the tutorial or another popup is up. A refusal is not acted on.
    static bool AttendanceDue(int32_t attendancedate, int32_t today);
    int32_t m_iAttendancechecks = 0;  // checks sent
    // The milestone button: the milestone screen at the page to claim next (the last page once
    // every page is claimed).
    void OnClickedMilestone();
    // The mail button's count and mark, the header's level, the attendance mark (a cumulative
    // reward claimable and not claimed).
    void RefreshMail() override;
    void RefreshUserlevel() override;
    void RefreshAttendance() override;
    eng::Ref<eng::GameObject> m_btnMail;  // child "Mailcount" (text) and child "Alimicon"
    // What a button's count badge says: "2 new", nothing when there is none.
    static std::string NewCountText(int64_t count);
    eng::Ref<eng::GameObject> m_btnAttendance;  // child "Alimicon"
    eng::Ref<eng::Text> m_strUserlevel;
    int32_t m_iMailRefreshes = 0;
    int32_t m_iUserlevelRefreshes = 0;
    int32_t m_iAttendanceRefreshes = 0;
    // ---- operator recruitment, healing and the lead picker (csMainLobby_operator.cpp) ----
    std::vector<ZGS_MYOPERATOR> m_arrAddoperators;  // recruited since the lobby was shown
    // The fleet hub's two operator lists (0 manage, 1 healing selection), set by their maker;
    // FinishHealOperator tells each active one by name.
    std::array<eng::Ref<eng::GameObject>, 2> m_Operatorlists;
    std::vector<ZGS_MYOPERATOR>* Addoperators() override { return &m_arrAddoperators; }
    // The lead portrait: a new lead picker over the scene canvas (far to the right while the
    // invasion screen is shown), filled for the lead's kind (1 when the lead is not owned).
    static constexpr const char* kChangeoperatorTemplate = "Prefabs/UI/ChangeoperatorView";
    static constexpr float kInvasionOffset = 10000.f;
    eng::Ref<eng::GameObject> m_ChangeoperatorView;  // the open lead picker
    void OnClickedMyicon();
    bool InvasionViewActive() const override;
    void FinishHealOperator(int32_t bed, int32_t myoperatorindex) override;
    void ReloadPartslist() override;
    // The mental-recovery screen and the market's buy popup: the openings are counted and the
    // last purchase asked for kept. The buy popup asks about the market row (the player's purchase
    // state of it counted from 0), over the opener, which hears the purchase's answer.
    void ShowMentalplusView(eng::GameObject* opener, const ZGS_MYOPERATOR& record) override;
    void ShowMarketplanetBuypopup(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state,
                                  int32_t markettype, int32_t userdata) override;
    void HideMarketplanetBuypopup() override;
    // The inventory window is not held by the lobby yet: the requests are counted.
    void SetInventoryRefresh() override { ++m_iInventoryRefreshes; }
    int32_t m_iInventoryRefreshes = 0;
    // Lobby window n shown again or hidden (a list over it closed or opened); other n: nothing.
    void ReshowWindow(int32_t n) override;
    void CloseWindow(int32_t n) override;
    int32_t m_iMentalplusopened = 0;
    int32_t m_iBuypopupopened = 0;
    int32_t m_iBuypopupHides = 0;
    int32_t m_iLastBuypopupindex = 0;

    // ---- the community screens (csMainLobby_community.cpp) ----
    // Buttons: chat and notices with a child "Alimicon" badge; the mail button also has a
    // "Mailcount" text.
    eng::Ref<eng::GameObject> m_btnChat;
    eng::Ref<eng::GameObject> m_btnPatchnote;
    eng::Ref<eng::GameObject> m_Adverpopup;  // the notice popup while open
    void OnClickedMails() override;
    // 0: the notice button (its badge goes, the popup opens).
    void OnClickedEvent(int32_t kind);
    void ShowGongjipopupNew(int32_t today);
    // Opens the chat window when closed, closes it when open (also its own exit's message).
    void OnClickedChatting();
    void ReconnectChatserver();
    // The notice badge: a notice newer than the newest one listed in the popup so far.
    void RefreshGongjibadge();
    void ShowUserinfo(const csUserinfoData& info) override;
    // Only http and https pages, with nothing of the game exposed to them.
    void ShowWebview(const std::string& url) override;
    // The home world's arena store and pickup gate come with their screens: the openings are
    // counted.
    void OnClickedPvpstore() override {
        ++m_iPvpstoreopened;
        SendToMothership("OnClickedPvpstore");
    }
    void OnClickedPickupgate() override {
        ++m_iPickupgateopened;
        SendToMothership("OnClickedPickupgate");
    }
    bool IsInvasionShown() const override;
    // ---- the planet invasion (csMainLobby_invasion.cpp) ----
    // The invasion button's task: ENTER_INVASION and its batch walked (the screen shown over the
    // lobby and built) while the screen is closed, from the open level on; LEAVE_INVASION and the
    // wait for its reply while it is open, then the screen closes.
    void OnClickedInvasion() override;
    void ProcessEnterinvasion(const csReplyAnswer& answer) override;
    // How the leave went: a refusal shows its popup; the screen closes in every case.
    void ProcessLeaveinvasion(int32_t leavestate);
    eng::GameObject* Leadpicker() const override { return m_ChangeoperatorView.get(); }
    eng::GameObject* Adverpopup() const override { return m_Adverpopup.get(); }
    bool m_bInvasiontask = false;  // an enter or a leave is on its way
    bool m_bLeavewaiting = false;  // the leave waits for its reply
    int32_t m_iPvpstoreopened = 0;
    int32_t m_iPickupgateopened = 0;
    // ---- the options screen (csMainLobby_setting.cpp) ----
    // A new options screen from its template over the lobby each time, filled by name (the
    // lobby knows no settings class); the screen destroys itself on close.
    static constexpr const char* kSettingTemplate = "Prefabs/UI/SettingView";
    void OnClickedSetting();
    // ---- the planet market and the gacha gate (csMainLobby_market.cpp) ----
    // The market is made from its template under the lobby's canvas when first opened, then kept;
    // the lobby knows no market class, so it is set up by the by-name message "InitMarketplanet".
    static constexpr const char* kMarketplanetTemplate = "Prefabs/UI/Marketplanet";
    eng::Ref<eng::GameObject> m_Marketplanet;
    eng::Ref<eng::GameObject> m_Gachyagate;  // the normal gacha gate the home world keeps
    void ShowMarketplanet(eng::GameObject* opener, int32_t tab) override;
    // The market, made hidden when first needed (none without its template or the canvas), and
    // its buy popup's object.
    eng::GameObject* MakeMarketplanet();
    eng::GameObject* Buypopup();
    eng::Ref<eng::GameObject> m_objBuypopup;
    void OnClickedMarketplanet() { ShowMarketplanet(gameObject(), 0); }
    bool IsAdverpopupShown() const override;
    eng::GameObject* Gachyagate() const override { return m_Gachyagate.get(); }
    // ---- the healing room and the mental-recovery screen (csMainLobby_healing.cpp) ----
    // Made by the scene and set here; ShowMentalplusView opens the screen by name. The heal-select
    // grid is the fleet hub's operator list 1.
    eng::Ref<eng::GameObject> m_MentalplusView;
    eng::Ref<eng::GameObject> m_Healingroom;
    eng::GameObject* MentalplusView() const override { return m_MentalplusView.get(); }
    eng::GameObject* Healingroom() const override { return m_Healingroom.get(); }
    void ShowHealOperatorlist() override;
    void HealStop(const ZGS_MYHEALSLOT& bed) override;

    // ---- the decoy mode (csMainLobby_decoy.cpp; the map's fields are above) ----
    eng::GameObject* MosungView() const override { return m_MosungView.get(); }
    eng::GameObject* ChatView() const override { return m_uiChatView.get(); }
    // The refusal text for the current team (no battleship, no first operator, an operator
    // healing), or none (csMainLobby_mission.cpp).
    static const char* BattleRefusal();
    bool Decoystart(int32_t uniqindex, int32_t area, int32_t decoyindex, int32_t mapstamp) override;

    // ---- the world map, lobby window 0 (csMainLobby_worldmap.cpp) ----
    // The world map shown on its exploration tab (the tab's own opening rule applies).
    void OnClickedExploremode();
    void SetCurrentChapter(int32_t chapter, int32_t mode, int32_t value, bool flag) override;

    // ---- the home world (csMainLobby_homeworld.cpp) ----
    // The seven lobby windows in bottom-menu order, set by the lobby's maker; window 3 carries the
    // mothership hub, which the lobby knows by the names of its operations only.
    static constexpr int32_t kLobbyviews = 7;
    static constexpr const char* kExtrastoreTemplate = "Prefabs/UI/Extrastore";
    std::array<eng::Ref<eng::GameObject>, kLobbyviews> m_uiLobbyviews;
    eng::Ref<eng::Text> m_strCrystal;
    eng::GameObject* LobbyView(int32_t n) const override;
    void SetGachyagate(eng::GameObject* gate) override { m_Gachyagate = gate; }
    // A new extra store from its template over the lobby, opened by name.
    void OnClickedExtrastore() override;
    // The lobby's own library and gacha-gate buttons: the hub's.
    void OnClickedLibrary() { SendToMothership("OnClickedLibrary"); }
    void OnClickedGachyagate() { SendToMothership("OnClickedGachya"); }
    // Only window `tab` shown and only its button marked "On" (7: none); the chat window closes.
    void ShowBottommenu(int32_t tab);
    // The lobby shown again after everything on its canvas was hidden: its object, its content
    // and the bottom menu holding its tabs.
    void ShowLobby();
    void SendToMothership(const char* operation);

private:
    void ShowChatbadgeUnlessOpen();
    void ShowChatbadgeForHistory();
    static void ShowChatfail(int32_t result);
    eng::Task CoPrepare();
    eng::Task CoCheckAttendance();
    eng::Task CoEnterinvasion();
    eng::Task CoLeaveinvasion();
    bool m_bShownOnce = false;
};
