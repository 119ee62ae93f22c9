#pragma once
// The fleet team-setting screen as far as the screens beside it need it: the parts and operator
// screens and the lobby hub call these hooks on the screen that opened them (a chosen part or
// operator handed back, side panels closed). The team-setting screen itself builds on this
// class and overrides what it does; here every hook does nothing. Switching and saving the three
// teams is the screen's own (csBattleshipsetting_save.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csTeamsettingRules.h"
#include "game/ui/csUIView.h"

class csTeamsetting;
struct ZGS_MYPART;

class csBattleshipsetting : public csUIView {
    ENG_MESSAGES(csBattleshipsetting, ENG_MSG(OnClickedTeamselectStart), ENG_MSG(OnClickedTeamselectEnd))

public:
    // The team panel of the screen (its NOENABLE property skips its next redraw).
    eng::Ref<csTeamsetting> m_Teamsetting;
    // Set by the three-on-three arena team screen before its first frame.
    bool m_bArenamode = false;

    // Equipped: takes the part out of the current team; else lets the player pick a slot of
    // the part's shape.
    virtual void PartsTeamSelect(bool equipped, int32_t uniqindex, int32_t partsindex);
    // Takes the picked slot's part out of the current team.
    virtual void ReleaseParts(int32_t uniqindex);
    // Takes the operator chosen on the detail screen: releases it when it is placed (inteam),
    // else lets the player pick an open slot for it.
    virtual void OperatorTeamSelect(bool inteam, int32_t myoperatorindex);
    // Empties the team slot being edited of that operator.
    virtual void ReleaseOperator(int32_t myoperatorindex);
    // Ends the pick-a-slot state: destroys the open side panels and hides the dark backdrop.
    virtual void HideBlackback();
    // Cancels a pending operator choice.
    virtual void CancelOperatorTeamselect();
    // Refreshes the team's total-status panel.
    virtual void ReloadTotalinfo();
    // Redraws every slot of its team panel.
    virtual void SetAllTeamsettings();
    // Rebuilds its parts list tab.
    virtual void ReloadPartslist();
    // Redraws the icon of that part in its parts list tab (the lock mark).
    virtual void ChangeLockParts(const ZGS_MYPART& record);
    virtual void RefereshMyteam();

    // ---- team switching and saving ----
    // The unit lists are built (a save clears it: the re-show refresh waits for the next build).
    bool m_bInitialized = false;
    bool m_bSavingteam = false;
    bool ISSAVINGTEAM() const { return m_bSavingteam; }
    // The operator side panel or detail opened from this screen, destroyed when the save starts.
    eng::Ref<eng::GameObject> m_objOperatorinfopanel;
    // Sort keys, directions and rotations of the four unit lists.
    csTeamsettingRules::csSortstate m_Sort;

    // The teams as the screen found them: the save compares against this copy.
    void SnapshotMyteams();
    // Writes the panel into fleet team `team` (the panel's shown slots, skin and striker type).
    virtual void OnClickedTeamselectStart(int32_t team);
    // The newly selected team is shown: the preview is set up for it.
    virtual void OnClickedTeamselectEnd(int32_t team);
    // A switch that shows team `team` as the screen found it.
    void OnClickedTeamselect(int32_t team);
    // The exit: TEAM 1 needs a battleship and a weapon-slot operator, else the changed teams are
    // saved and the screen closes once the server accepts them.
    virtual void OnClickExit();
    void OnClickedExit() override { OnClickExit(); }
    // The save: the panel written into the selected team, then every changed team in one request.
    eng::Task CoSaveMyteams();
    // A success rebuilds the reply's first team (a team index outside 0..2 is ignored), copies the
    // positive new-quest counts and closes the screen; anything else keeps the screen open with
    // its edits and shows the generic failure text.
    void ProcessChangeMyteams(std::vector<PacketEntry>& replies);
    // Hides and destroys the screen (the opener is shown again).
    void CloseBattleshipsetting();
    // The selected team and its preference go back to TEAM 1.
    void OnDestroy() override;
};
