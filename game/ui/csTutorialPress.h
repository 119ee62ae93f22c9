#pragma once

#include <cstdint>

// What the tutorial overlay presses on the player's behalf once a step is passed: each names one
// screen's own handler, called by the main-scene controller (csNavigator::TutorialPress).
// "Lobby" fleet setting is the lobby hub's, "Manage" the battle management's.
enum class csTutorialPress : int32_t {
    LobbyTab,                 // lobby OnClickedBottommenu(arg)
    MissionInfo,              // mission info activated, GetMissionInfo(arg, none, 1)
    MissionStartbattle,       // mission info OnClickedStartbattle
    BackToLobby,              // BattleEnd(0), RefreshGamemode(0), lobby RefreshMainlobby(true)
    LobbyUnits,               // lobby OnClickedUnits
    FleetIcon,                // fleet setting (arg 0 lobby, 1 manage) OnClickedIcon(target's first child)
    FleetBlankicon,           // fleet setting OnClickedBlankicon(target's icon)
    FleetTeamicon,            // fleet setting OnClickedTeamicon(target's "Operatoricon")
    FleetExit,                // fleet setting OnClickedExit
    FleetClickExit,           // fleet setting OnClickExit
    FleetUnitlisttab,         // fleet setting OnClickedUnitlisttab(arg2)
    FleetChangeView,          // fleet setting OnClickedChangeView
    FleetSaving,              // asks: is the manage fleet setting still saving (the answer is returned)
    StopPreview,              // fleet setting's ship preview stopped
    TutorialCheck,            // activate the controller's tutorial check (false without one)
    ManageBattleshipsetting,  // battle management OnClickedBattleshipsetting
    ManageSpaceship,          // battle management OnClickedSpaceshipmanage(arg)
    SpaceshipIcon,            // battle management's spaceship list OnClickedIcon(target's first child)
    SpaceshipLevelup,         // the spaceship list's info OnClickedLevelup
    ManageExit,               // battle management OnClickedExit
    Awaken,                   // first operator's setting OnClickedAwaken
    Gachya,                   // mothership OnClickedGachya
    ExcuteGachya,             // gacha gate ExcuteGachya(arg, arg2 != 0)
    GachyaConfirm,            // the gate's result OnClickedConfirm
    GachyaExit,               // gacha gate OnClickedExit
    Exploremode,              // lobby OnClickedExploremode
    ExploreReward,            // the target's explore table OnClickedGetReward
    Moiwar,                   // world map OnClickedMoiwar
    InventoryMenu,            // inventory OnClickedLeftmenu(arg)
    InventoryItem,            // the item row holding the target: OnClickedItemicon(0)
    UseItem,                  // the use panel OnClickedUse
    ShowStriker,              // battle: ISWAVING on, OnClickedShowStriker(arg)
};
