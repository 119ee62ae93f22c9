#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
struct ZGS_MYSPACESHIP;
struct csUserinfoData;
class csPreview;
enum class csTutorialPress : int32_t;
struct PvpOpponentBlock;
struct PvpEnemyBlock;
struct ZGS_WAR_GETUSERINFO_SUCC_U;

// The way screens and battles change scene: the main-scene controller
// implements it and sets CURRENT while it lives, so nothing below the flow
// includes the controller. Every call does nothing while none is set.
class csNavigator {
public:
    virtual ~csNavigator() = default;

    // The two content roots of the main scene (none before it is built).
    virtual eng::GameObject* LobbyRoot() const = 0;
    virtual eng::GameObject* IngameRoot() const = 0;

    // Battle entries and the way back.
    virtual void BattleStart(int32_t missionindex, int32_t usebuffcount,
                             const std::array<int32_t, 4>& usebuffitem, bool isdebris, bool iseconomy) = 0;
    virtual void BattleStart(bool isdebris) = 0;
    // Starts the moi-war stage with team 0 (the controller's battle start with the moi-war flag).
    virtual void MoiwarStart(int32_t /*stageindex*/) {}
    virtual void BattleRestart() = 0;
    virtual void Decoystart(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                            int32_t mosungkey) = 0;
    virtual void Abyssstart(int32_t a, int32_t b) = 0;
    virtual void Pvpstart() = 0;
    virtual void TutorialStart(int32_t tutorialindex) = 0;
    virtual void BattleEnd(bool isopenlobby) = 0;

    // Screens of the lobby reached after a battle.
    virtual void GotoMissionmap() = 0;
    // Closes every lobby screen, then shows the world map on its missions (else its exploration).
    virtual void GotoMissionmap2(bool /*ismission*/) {}
    virtual void GotoLobbyedit() = 0;
    virtual void GotoHomeland() = 0;
    virtual void GotoBattlesetting(int32_t missionindex) = 0;
    virtual void ShowHeartplus() = 0;
    virtual void RefreshInvasion() = 0;
    // The library operator picker over the lobby (not in editor mode), once the lobby is shown.
    virtual void GotoLibrary() = 0;
    // The mothership's library (its story logs), once the lobby is shown.
    virtual void GotoStory() {}

    // The lobby hub's refresh (it also sets the time scale back to 1) and
    // its music, for the battle's way out.
    virtual void RefreshMainlobby(int32_t mode) = 0;
    virtual void LobbyMusicStart() = 0;
    // Story episodes: plays episode `eventindex` under parent (none: the active scene's "Canvas");
    // returns the story player's object, or none. EventView is that object while a story player
    // exists, else none.
    virtual eng::GameObject* StartEvent(int32_t eventindex, eng::Transform* parent) = 0;
    virtual eng::GameObject* EventView() const = 0;
    // The detail screen of an owned operator, opened over the lobby once the lobby is shown
    // (nothing when the operator is not owned by then).
    virtual void GotoOperatorSetting(int32_t myoperatorindex) = 0;
    // The detail screen of a spaceship (the record of the icon tapped), opened over the lobby once
    // the lobby is shown.
    virtual void GotoSpaceshipSetting(const ZGS_MYSPACESHIP& /*record*/) {}
    // True while a blocking popup is open; screens that read the back key themselves skip it then.
    virtual bool IsShowOtherpopup() const = 0;
    // The controller's check on regaining focus, which the chat buttons make too as they open the
    // chat: a ping to the chat server, and a new chat login when it goes unanswered.
    virtual void OnApplicationFocus(bool /*focus*/) {}
    // Starts a tutorial step under parent unless the running tutorial is at or past it (false then).
    virtual bool StartTutorial(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex) = 0;
    // The tutorial overlay's press of another screen's handler (see csTutorialPress); true when
    // it was done (FleetSaving: the answer).
    virtual bool TutorialPress(csTutorialPress /*press*/, int32_t /*arg*/, int32_t /*arg2*/,
                               eng::GameObject* /*target*/) {
        return false;
    }
    // The tutorial overlay: running (an overlay exists and is active), and the striker tutorial.
    virtual bool ISTUTORIALING() const { return false; }
    virtual bool ISSTRIKERTUTORIAL() const { return false; }
    // Marks a side tutorial as running, which a screen does before it starts a later step of its
    // own tour (the overlay starts such a step only while one runs).
    virtual void SetTutorialplayex(bool /*playing*/) {}
    // The settings screen's money history and inquiry form, opened under `opener` (sized to the
    // canvas, the opener as their m_objHideBack); the screen's object, or none.
    virtual eng::GameObject* ShowMoneyhistoryView(eng::GameObject* /*opener*/) { return nullptr; }
    virtual eng::GameObject* ShowCustomerQuestion(eng::GameObject* /*opener*/) { return nullptr; }
    // The item popup (information only when fromShortcut) for an item and count, opened by the
    // inventory over the active scene; opener is told when it closes.
    virtual void ShowItempopup(int32_t /*itemindex*/, int32_t /*count*/, bool /*fromShortcut*/,
                               eng::GameObject* /*opener*/) {}

    // The lobby's quests, event quests, attendance board (automatic: opened by the daily check)
    // and milestones (at a page) on the scene canvas, `hideback` hidden while shown unless it
    // holds the canvas; the screen's object, or none.
    virtual eng::GameObject* ShowQuestview(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowEventquestlist(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowAttendanceView(eng::GameObject* /*hideback*/, bool /*automatic*/) {
        return nullptr;
    }
    virtual eng::GameObject* ShowMilestoneView(eng::GameObject* /*hideback*/, int32_t /*page*/) {
        return nullptr;
    }
    // The lobby's community screens, opened over it with the opener as their m_objHideBack: the
    // mailbox, the notice popup (today 0 hides its day toggle) and another player's profile.
    virtual eng::GameObject* ShowMaillistView(eng::GameObject* /*opener*/) { return nullptr; }
    virtual eng::GameObject* ShowGongjipopupNew(eng::GameObject* /*opener*/, int32_t /*today*/) {
        return nullptr;
    }
    virtual eng::GameObject* ShowUserinfoView(eng::GameObject* /*opener*/, const csUserinfoData& /*info*/) {
        return nullptr;
    }
    // A team battle preview stage under `parent` (its camera filming it), not started; none when
    // the client has no stage to give.
    virtual csPreview* CreatePreview(eng::GameObject* /*parent*/) { return nullptr; }

    // The arena battles with the server's battle key: three-on-three against the matched
    // opponent (battle type 5), solo against a listed opponent (battle type 4).
    virtual void Pvp3on3start(const PvpOpponentBlock& /*opponent*/, int32_t /*battlekey*/) {}
    virtual void Pvpsolostart(const PvpEnemyBlock& /*opponent*/, int32_t /*battlekey*/) {}
    // The invasion war against a planet's holder (battle type 4), with the war's battle serial, the
    // holder's name and icon and the planet's stars; the report echoes the holder's group and planet.
    virtual void Pvpsolostart(const ZGS_WAR_GETUSERINFO_SUCC_U& /*holder*/, int32_t /*battleserial*/,
                              const std::string& /*name*/, int32_t /*icon*/, int32_t /*stars*/) {}
    // The arena selection on the scene canvas (one kept object, shown again on each call), which
    // then asks for the player's arena standing; the screen's object, or none.
    virtual eng::GameObject* ShowArenaselectview(eng::GameObject* /*hideback*/) { return nullptr; }
    // The battle's teardown and its play settings again, for a result screen's way out (before
    // BattleEnd and after it).
    virtual void DestroyGame() {}
    virtual void RefreshGamemode(bool /*restartskillchecks*/) {}

    // ---- what the mothership hub opens of other folders, each hiding `hideback` while shown ----
    // New gacha and pickup gates, library log and relationship selection, initialised; the one
    // kept arena store, shown and initialised again. The screen's object, or none.
    virtual eng::GameObject* ShowGachyagate(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowPickupgate(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowLibraryLogView(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowLibrarySelectView(eng::GameObject* /*hideback*/) { return nullptr; }
    virtual eng::GameObject* ShowArenastore(eng::GameObject* /*hideback*/) { return nullptr; }

    // The arena team screens, each opening a new one over the scene canvas with `opener` hidden
    // while it is shown: kind 0 the PvP solo team, 1 the three-on-three teams, 2 the same from
    // the abyss. The screen's object, or none (the opener then keeps its own placeholder).
    virtual eng::GameObject* ShowArenaTeamsetting(eng::GameObject* /*opener*/, int32_t /*kind*/) {
        return nullptr;
    }

    inline static csNavigator* CURRENT = nullptr;

    // The in-game root when it is active, else the lobby root when it is
    // active, else none. Screens open under its child "Canvas".
    static eng::GameObject* SCENE();
};
