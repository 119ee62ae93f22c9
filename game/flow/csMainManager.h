#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Signal.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csNavigator.h"

namespace eng {
class ObjectTemplate;
}
struct CHS_LOGIN_SUCC_U;
struct CHS_GET_CHAT_HISTORY_SUCC_U;
struct CHS_CHAT_M;
struct CHS_CHAT_FAIL_U;
struct CHS_DELETE_CHAT_M;
class csChatView;
class csHero;
class csHeroManager;
class csWaveManager;
class csTutorialView;
struct PacketEntry;

// The main-scene controller: owns the lobby root and the in-game root, keeps
// exactly one of them active, is the one entry to every battle and the way
// back to the lobby, watches the chat connection on focus and relays chat
// events to the screens that show them.
class csMainManager : public eng::Component, public csNavigator, public csFleetNavigator {
public:
    static eng::Ref<csMainManager> INSTANCE;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focus) override;

    bool m_bPingwaiting = false;  // a chat ping waits for its answer
    eng::Ref<csChatView> m_Chatview;
    // The two content roots of the main scene; exactly one is active.
    eng::Ref<eng::GameObject> m_objIngameScene;
    eng::Ref<eng::GameObject> m_objLobbyScene;
    eng::Ref<eng::GameObject> m_objTutorialCheck;

    // The in-game root when it exists and is active, else the lobby root
    // when it exists and is active, else none. Screens open under its
    // child "Canvas".
    static eng::GameObject* SCENE() { return csNavigator::SCENE(); }
    eng::GameObject* LobbyRoot() const override { return m_objLobbyScene.get(); }
    eng::GameObject* IngameRoot() const override { return m_objIngameScene.get(); }
    bool IsPointerOverUIObject(float x, float y) const;
    // The battle manager while the in-game root, the manager and its object are active; else,
    // while the lobby is shown, the team preview started last (while it is active); else none.
    // And its hero.
    static csHeroManager* GAMEMANAGER();
    static csHero* HERO();

    // Battle entries: in-game root on, lobby root off, notice moved, then the
    // battle manager's start call (`m_iBattletype` keeps the kind asked for).
    void BattleStart(int32_t missionindex, int32_t usebuffcount, const std::array<int32_t, 4>& usebuffitem,
                     bool isdebris, bool iseconomy) override;
    void BattleStart(bool isdebris) override;
    void BattleRestart() override;
    void Decoystart(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                    int32_t mosungkey) override;
    void Abyssstart(int32_t a, int32_t b) override;
    void Pvpstart() override;
    // The arena battles and the moi war (csMainManager_pvp.cpp).
    void Pvp3on3start(const PvpOpponentBlock& opponent, int32_t battlekey) override;
    void Pvpsolostart(const PvpEnemyBlock& opponent, int32_t battlekey) override;
    void Pvpsolostart(const ZGS_WAR_GETUSERINFO_SUCC_U& holder, int32_t battleserial, const std::string& name,
                      int32_t icon, int32_t stars) override;
    // The moi-war stage screen's entry: the stage runs as a moi war (type 2), where the mission
    // start with its flag set would start a debris war; that flag stays the clear screen's retry.
    void MoiwarStart(int32_t stageindex) override;
    void TutorialStart(int32_t tutorialindex) override;
    void BattleEnd(bool isopenlobby) override;

    int32_t m_iBattletype = 0;     // 1 mission, 3 decoy, 4/5 PvP, 6 tutorial, 7 abyss, 8 debris war
    int32_t m_iMissionindex = 0;   // kept for the start without an index
    int32_t m_iTutorialindex = 0;  // the tutorial step last started

    // Navigation after a battle: the per-user auto-repeat keys go off, then
    // the action waits for the lobby hub to be active.
    void GotoMissionmap() override;
    void GotoLobbyedit() override;
    void GotoHomeland() override;
    // Below 1 the battleship setting opens in the task's second step without the hub.
    void GotoBattlesetting(int32_t missionindex) override;
    void ShowHeartplus() override;
    void RefreshInvasion() override;
    void GotoLibrary() override;
    void GotoStory() override;
    // Passed to the lobby hub at once when it exists.
    void RefreshMainlobby(int32_t mode) override;
    void LobbyMusicStart() override;
    // The story player and the tutorial overlay (csMainManager_story.cpp).
    eng::GameObject* StartEvent(int32_t eventindex, eng::Transform* parent) override;
    eng::GameObject* EventView() const override { return m_objEventView.get(); }
    const eng::ObjectTemplate* m_pfEventView = nullptr;
    eng::Ref<eng::GameObject> m_objEventView;  // the story player started last

    // The owned operator's detail screen over the lobby hub, one frame after the hub is seen shown.
    void GotoOperatorSetting(int32_t myoperatorindex) override;
    // Takes the tapped icon's record, copied at once: the icon may be gone before the hub shows.
    void GotoSpaceshipSetting(const ZGS_MYSPACESHIP& record) override;
    // The framework's blocking popups and the need-item popup.
    bool IsShowOtherpopup() const override;
    // The tutorial overlay (csMainManager_story.cpp): a step not ahead of the open overlay is refused;
    // otherwise the open one is finished and the step's story, then its target, are waited for.
    bool StartTutorial(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex) override;
    bool CreateTutorialView(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex,
                            eng::GameObject* target);
    bool TutorialPress(csTutorialPress press, int32_t arg, int32_t arg2, eng::GameObject* target) override;
    bool ISTUTORIALING() const override;
    bool ISSTRIKERTUTORIAL() const override;
    void SetTutorialplayex(bool playing) override;
    const eng::ObjectTemplate* m_pfTutorialView = nullptr;
    eng::Ref<csTutorialView> m_Tutorialview;
    // Unscaled seconds a step waits for its target before it is dropped.
    inline static float m_fTutorialTimeout = 10.f;
    // The settings screen's money history and inquiry form (csMainManager_community.cpp).
    eng::GameObject* ShowMoneyhistoryView(eng::GameObject* opener) override;
    eng::GameObject* ShowCustomerQuestion(eng::GameObject* opener) override;
    // The lobby's quest, event, attendance and milestone screens (csMainManager_quest.cpp).
    eng::GameObject* ShowQuestview(eng::GameObject* hideback) override;
    eng::GameObject* ShowEventquestlist(eng::GameObject* hideback) override;
    eng::GameObject* ShowAttendanceView(eng::GameObject* hideback, bool automatic) override;
    eng::GameObject* ShowMilestoneView(eng::GameObject* hideback, int32_t page) override;
    // The arena selection (csMainManager_arena.cpp).
    eng::GameObject* ShowArenaselectview(eng::GameObject* hideback) override;
    // The battle's teardown for the result screens' way out (csMainManager_arena.cpp).
    void DestroyGame() override;
    void RefreshGamemode(bool restartskillchecks) override;
    // What the mothership hub opens of other folders (csMainManager_homeworld.cpp).
    eng::GameObject* ShowGachyagate(eng::GameObject* hideback) override;
    eng::GameObject* ShowPickupgate(eng::GameObject* hideback) override;
    eng::GameObject* ShowLibraryLogView(eng::GameObject* hideback) override;
    eng::GameObject* ShowLibrarySelectView(eng::GameObject* hideback) override;
    eng::GameObject* ShowArenastore(eng::GameObject* hideback) override;
    // The operator detail for the fleet team screen and hub (csMainManager_fleet.cpp).
    void InitOperatorSetting(eng::GameObject* screen, const ZGS_MYOPERATOR& record, int32_t operatorindex,
                             csBattleshipsetting* team) override;
    bool LobbyResourceloaded() const override;
    void InitSpaceshiplist(eng::GameObject* list, int32_t reveal) override;
    void InitOperatorlist(eng::GameObject* list, int32_t mode, int32_t arg) override;
    void HubPartsNews(eng::GameObject* list, const ZGS_MYPART* record) override;
    void HubSpaceshipNews(eng::GameObject* list, const ZGS_MYSPACESHIP& record, bool rankup) override;
    // The team screens' side panels, healing popup and purchase screen (csMainManager_sidepanels.cpp).
    void AttachSidepanel(eng::GameObject* panel, csSidepanel kind, csBattleshipsetting* team) override;
    void FillOperatorinfoPanel(eng::GameObject* panel, const ZGS_MYOPERATOR& record, bool arenamode,
                               const std::array<ZGS_MYPART, 4>& parts,
                               const std::vector<ZGS_MYSPACESHIPEQUIP>* equips) override;
    void FillTeamSkillbox(eng::GameObject* box, std::span<const ZGS_MYOPERATOR> operators,
                          std::span<const ZGS_MYPART> parts,
                          std::span<const ZGS_MYOPERATOREQUIP> operatorequips,
                          const std::vector<ZGS_MYSPACESHIPEQUIP>* spaceshipequips) override;
    void FillSpaceshipinfoPanel(eng::GameObject* panel, const ZGS_MYSPACESHIP& record) override;
    void FillPartsinfoPanel(eng::GameObject* panel, const ZGS_MYPART& record) override;
    void InitOperatorequipicon(eng::GameObject* icon, const ZGS_MYOPERATOREQUIP& record,
                               const jsOperatorArtifact& kind) override;
    void ShowHealingpopup(csOperatoricon* icon) override;
    void InitSpaceshipBuyview(eng::GameObject* view, int32_t spaceshipindex) override;
    void ShowStrikerSetting(eng::GameObject* opener, const ZGS_MYSTRIKER& record) override;
    // The inventory's item popup (csMainManager_inventory.cpp).
    void ShowItempopup(int32_t itemindex, int32_t count, bool fromShortcut, eng::GameObject* opener) override;
    // The lobby's mailbox, notice popup and player profiles (csMainManager_community.cpp).
    eng::GameObject* ShowMaillistView(eng::GameObject* opener) override;
    eng::GameObject* ShowGongjipopupNew(eng::GameObject* opener, int32_t today) override;
    eng::GameObject* ShowUserinfoView(eng::GameObject* opener, const csUserinfoData& info) override;
    // The arena team screens (csMainManager_teamsetting.cpp).
    eng::GameObject* ShowArenaTeamsetting(eng::GameObject* opener, int32_t kind) override;
    // The team battle preview's stage (csMainManager_preview.cpp).
    csPreview* CreatePreview(eng::GameObject* parent) override;
    int32_t m_iStartedtutorial = 0;

    // The network answered (a chat ping came back).
    virtual void OkForNetwork();
    bool m_bOkForNetwork = false;
    int32_t m_iOkForNetworkFrame = -1;  // frame of the last answer

    // Chat notifications from the user manager, relayed to the lobby hub, the
    // battle and the chat view.
    virtual void OnChatserverLoginSuccU(const CHS_LOGIN_SUCC_U& rec);
    virtual void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec);
    virtual void OnChatM(const CHS_CHAT_M& rec);
    virtual void OnChatFailU(const CHS_CHAT_FAIL_U& rec);
    virtual void OnDeleteChatM(const CHS_DELETE_CHAT_M& rec);

private:
    bool LobbyActive() const;
    bool IngameActive() const;
    void EnterIngame();
    void ClearRepeatKeys() const;
    void ReconnectChat();
    eng::Task CoBattleEnd(bool isopenlobby);
    // The mode manager on the battle manager's object, or none before the battle scene exists.
    static csWaveManager* ModeManager();
    // The lobby operator's line after a battle, by how the battle went.
    void PostBattleSpeech() const;
    eng::Task CoChatpingWatch();
    eng::Task CoWaitLobby(int32_t action);
    eng::Task CoGotoBattlesetting(int32_t missionindex);
    eng::Task CoGotoOperatorSetting(int32_t myoperatorindex);
    eng::Task CoGotoLibrary();
    eng::Task CoGotoSpaceshipSetting(ZGS_MYSPACESHIP record);
    eng::Task CoStartTutorial(int32_t tutorialindex, eng::Ref<eng::GameObject> parent, bool istutorialex);
    eng::Task CoTutoexComplete(int32_t tutoex);
    // ---- the mission map (csMainManager_mission.cpp) ----
public:
    // Closes every lobby screen, then shows the world map.
    void GotoMissionmap2(bool ismission) override;

private:
    eng::Task CoGotoMissionmap2(bool ismission);

    // The chat news of the user manager and the chat client.
    std::array<eng::Subscription, 6> m_ChatNews;
};
