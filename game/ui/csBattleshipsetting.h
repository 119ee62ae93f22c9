#pragma once
// The fleet team-setting screen as far as the screens beside it need it: the parts and operator
// screens and the lobby hub call these hooks on the screen that opened them (a chosen part or
// operator handed back, side panels closed). The team-setting screen itself builds on this
// class and overrides what it does; here every hook does nothing. Switching and saving the three
// teams is the screen's own (csBattleshipsetting_save.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csTeamsettingRules.h"
#include "game/ui/csUnitlist.h"

class csIcon;
class csTeamloadout;
class csTeamsetting;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;
struct ZGS_MYSTRIKER;
struct ZGS_CHANGE_MYTEAMS_SUCC_U;

// The battleship detail screen reaches it as its csSpaceshipTeamsetting.
class csBattleshipsetting : public csUnitlist, public csSpaceshipTeamsetting {
    ENG_MESSAGES(csBattleshipsetting, ENG_MSG(OnClickedTeamselectStart), ENG_MSG(OnClickedTeamselectEnd),
                 ENG_MSG(OnClickedIcon), ENG_MSG(OnClickedTeamicon), ENG_MSG(OnClickedBlankicon),
                 ENG_MSG(OnClickedStrikertype))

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
    // Takes the striker out of the current team.
    virtual void ReleaseStriker(int32_t mystrikerindex);
    // Its mental points were restored: the striker's list icon redraws its gauge.
    void OnUseStrikeritemSucc(const ZGS_MYSTRIKER& record);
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

    // ---- the battleship's look ----
    // The skin selection, made from its template on first use.
    eng::Ref<eng::GameObject> m_BattleshipskinSetting;
    // Opens the skin selection for the selected team's battleship.
    void OnClickedSpaceshipskin();
    // The look chosen there (rank "" and the ship's kind: its own look; a rank and 0: that rank's
    // look): the panel's battleship icon and the team take it.
    virtual void SelectSkincard(const std::string& rank, int32_t spaceshipindex);
    // The team the skin selection works on.
    virtual csTeamloadout GetCurteam();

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
    // Saved (the reply's first team rebuilt, a team index outside 0..2 ignored, the positive
    // new-quest counts copied): the other team panels redraw and the screen closes. Anything else
    // keeps the screen open with its edits and shows the generic failure text.
    void ProcessChangeMyteams(const ZGS_CHANGE_MYTEAMS_SUCC_U& rec);
    // Hides and destroys the screen (the opener is shown again).
    void CloseBattleshipsetting();
    // The selected team and its preference go back to TEAM 1.
    void OnDestroy() override;

    // ---- the unit lists: 0 operators, 1 spaceships, 2 parts, 3 strikers ----
    // Each list's first child's first child holds its icons (operators, spaceships) or its rows
    // of two cells (parts, strikers).
    std::array<eng::Ref<eng::GameObject>, 4> m_objUnitlists;
    std::array<std::vector<eng::Ref<csIcon>>, 4> m_lstUniticons;
    int32_t m_iSelectedunitlist = 0;
    bool m_bSorting = false;
    // Operator rank text -> order, from the operator level-up table (filled at creation).
    csTeamsettingRules::csRankorder m_hashRankorder;

    void Awake() override;
    // The isstartmissioninfo value of the last build.
    bool m_bIsstartmissioninfo = false;
    // Builds the four lists over several frames (the teams snapshot taken, every sort back to
    // number ascending); a parts reload shows the parts tab and leaves the preview alone.
    eng::Task CoLoadUnitlists(bool isstartmissioninfo, bool isreloadparts);
    // Shows list `tab` and its sort buttons' state; the lists are not re-sorted.
    void OnClickedUnitlisttab(int32_t tab);
    // Empties the tab's container and places its icons in sort order one frame later.
    void SortUnitlist(int32_t tab);
    eng::Task CoSortUnitlist(int32_t tab);
    // Sort buttons of the tab shown; a click while a pass runs is dropped.
    void OnClickedNumbersort() { PressSort(0); }
    void OnClickedLevelsort() { PressSort(1); }
    void OnClickedTiersort() { PressSort(2); }
    void OnClickedElementalsort() { PressSort(3); }
    void OnClickedShapesort() { PressSort(4); }
    void OnClickedSortstar() { PressSort(5); }
    // Tab buttons' highlights and captions, and the six sort buttons (each with a child
    // "Selected"; the arrows and the element and shape strips under them).
    std::array<eng::Ref<eng::GameObject>, 4> m_objUnitlistback;
    std::array<eng::Ref<eng::Text>, 4> m_strUnitlist;
    std::array<eng::Ref<eng::GameObject>, 6> m_btnSorts;
    // The sort buttons drawn for the tab: which show, which is selected, where the arrows point.
    void ShowSortbuttons(int32_t tab);
    // The team power popup over the paused preview.
    eng::Ref<eng::ObjectTemplate> m_pfTeampowerinfo;
    void OnClickedPowerinfo();
    // The spaceship's list icon (no skin, no growth alert) and the panel's battleship (its skin
    // kept) drawn again from the record.
    void RefreshSpaceship(const ZGS_MYSPACESHIP& record) override;
    // Parts of the re-show refresh the arena screens replace: the striker list (here emptied when
    // the owned count changed: this screen lists none) and the team (the panel written into the
    // selected team, its figures redrawn, the preview flown again).
    virtual void ReshowStrikerlist();
    virtual void ReshowTeam();
    // Whether the list build shows and remembers the operators not seen before (the arena
    // screens leave that to the fleet's own lists).
    virtual bool MarksNewOperators() const { return true; }
    // Whether the list build starts the preview with the current fleet team.
    virtual bool PreviewsFleetteam() const { return true; }

    // ---- redraws of single units called by the growth screens ----
    // The owned operator's list icon (matched by its own number; a grey icon of its operator
    // number becomes it) and its team-panel slot are drawn again from the user state.
    virtual void RefreshOperator(const ZGS_MYOPERATOR& record);
    // The operator's healing has ended: its list icon shows no healing.
    void FinishHealOperator(int32_t myindex);
    // Its mental points were restored: the gauge and the healing state are drawn again.
    void OnUseOperatoritemSucc(const ZGS_MYOPERATOR& record);
    // The team panel's parts slots are redrawn and no parts icon of the list keeps a team mark.
    virtual void RefreshPartsmark();

    // ---- list marks and releases from the other teams ----
    // The first list icon of the kind (0 operators .. 3 strikers) whose record is `myindex` gets
    // TeamCheck(mark) and, for mark >= 0, the team's mark; false when the list has none.
    bool SetTeammark(int32_t kind, int32_t myindex, int32_t mark, int32_t team);
    // Every list icon's mark redone against the three teams (after a team switch).
    void RedoTeammarks();
    // The unit leaves the first other team holding it; its list mark goes and its tab is shown.
    void ReleaseOperator2(int32_t myindex);
    void ReleaseSpaceship2(int32_t myindex);
    void ReleaseParts2(int32_t myindex);
    // Shown again after a detail or growth screen: the icons are drawn again from the user state;
    // an icon whose unit is gone is dropped, and a changed parts count rebuilds the parts list.
    void OnShow() override;

    // ---- editing the selected team on its panel ----
    // The dark backdrop the slots that may take the chosen unit are lifted onto.
    eng::Ref<eng::GameObject> m_objBlackback;
    // The total-status view and the switch between it and the team view (children
    // "Teamsetting" and "Operatorinfo").
    eng::Ref<eng::GameObject> m_objTotalstatusview;
    eng::Ref<eng::GameObject> m_objChangeview;
    // The list icon whose unit is being placed, the panel icon picked, where the touched icon
    // sat, and whether the pick came from the panel.
    eng::Ref<csIcon> m_objChosenicon;
    eng::Ref<csIcon> m_objPickedicon;
    eng::Ref<eng::Transform> m_tfPickedparent;
    bool m_bFromteam = false;
    // Where each lifted slot stood among the panel's children: it goes back there, so that a
    // placement leaves the panel's lines as they were.
    std::vector<std::pair<eng::Ref<eng::Transform>, int>> m_arrLiftedplaces;
    // Detail screens opened from the lists, destroyed when a pick ends.
    eng::Ref<eng::GameObject> m_objSpaceshipinfopanel;
    eng::Ref<eng::GameObject> m_objPartsinfopanel;

    // First start: TEAM 1 selected, the layout scaled to a screen lower than the design's.
    void Start() override;
    // Hidden by a detail or growth screen: the preview stops.
    void OnHide() override;
    // The back key: 0.9 s apart, and not while a screen opened over this one is up.
    void FixedUpdate() override;
    // Opened by the lobby (mode 1) or the fleet hub (mode 0): the lists are built.
    void InitBattleshipsetting(int32_t mode, int32_t arg);
    // ---- opening and closing (csBattleshipsetting_open.cpp) ----
    // The fleet hub's lobby window: the hub closes it while its team screen is shown.
    static constexpr int32_t kHubwindow = 2;
    // Opened by the fleet hub: its window comes back when the screen closes.
    bool m_bOpenedbyhub = false;
    // After the opening: the hub flag kept and the pending tutorial step resumed.
    void Opened(int32_t mode);
    // Once the lists stand, a stored step of this screen starts (the lobby's screen takes the
    // fleet lessons' steps, the hub's its own).
    eng::Task CoResumeTutorial();
    static bool IsOwnTutorialstep(int32_t step, bool openedbyhub);
    // On closing: the hub's window shown again when the hub opened the screen.
    void ReshowOpenerWindow();
    // A list icon: opens its unit's detail; its equip button decides what follows.
    virtual void OnClickedIcon(eng::GameObject* icon);
    // A filled panel slot: its detail, or the chosen unit put in its place.
    virtual void OnClickedTeamicon(eng::Object* icon);
    // An empty panel slot while a unit is chosen.
    virtual void OnClickedBlankicon(eng::Object* blank);
    virtual void PlaceIntoBlankslot(csIcon* blank);
    virtual void SpaceshipTeamSelect(bool placed, int32_t myindex);
    virtual void ReleaseSpaceship(int32_t myindex);
    // The panel written into the team, then its total status and striker buttons drawn.
    void RefreshTeamsetting(int32_t team);
    // The screen's own team preview, made under the screen on first use: opened straight from
    // the lobby, the screen flies its team whether or not the fleet hub ever showed its stage.
    eng::Ref<csPreview> m_HeroManager;
    csPreview* TeamPreview() { return csPreview::Own(m_HeroManager, gameObject()); }
    // Pauses it, when it was made.
    void PauseTeampreview();
    // The preview flies the panel's team again.
    void RestartTeampreview();
    void OnClickedChangeView();
    void OnClickedStrikertype(int32_t type);
    // Kind of a list or panel icon (0 operators, 1 spaceships, 2 parts, 3 strikers, -1 none) and
    // its unit's own number.
    static int32_t IconKind(const csIcon* icon, int32_t* myindex = nullptr);
    bool SetTeammark(csIcon* icon, int32_t mark, int32_t team);
    // Operator slot (0..3) or parts slot (0..3) the panel icon is, or -1.
    int32_t OperatorSlotOf(const csIcon* icon) const;
    int32_t PartsSlotOf(const csIcon* icon) const;

    // ---- side panels and the total status ----
    // The side-panel templates (operator, battleship, parts) and the purchase screen's.
    eng::Ref<eng::ObjectTemplate> m_pfOperatorinfo;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipinfo;
    eng::Ref<eng::ObjectTemplate> m_pfPartsinfo;
    eng::Ref<eng::ObjectTemplate> m_pfSpaceshipbuy;
    // The total-status panel's object (its csTeamstatusPanel draws the figures). There is no team
    // skill box beside the panel: these screens would only ever hide it.
    eng::Ref<eng::GameObject> m_TotalStatus;
    // The panel of its kind: the one open is shown again; otherwise the other two go and a new one
    // is made on the backdrop and handed this screen. None without its template.
    eng::GameObject* ShowOperatorinfoPanel();
    eng::GameObject* ShowSpaceshipinfoPanel();
    eng::GameObject* ShowPartsinfoPanel();
    // The total status of `team` (strikerteam: it flies as strikers).
    void ShowTotalstatus(const csTeamloadout& team, bool strikerteam);

private:
    eng::GameObject* ShowSidepanel(int32_t kind);
    void LiftSlot(csIcon* slotIcon);
    void PressSort(int32_t key);
    eng::Transform* ListContainer(int32_t tab) const;
};
