#pragma once
// What the two arena team screens share: a unit is picked (from a unit list or from the team
// panel), the slots that can take it glow, and a second touch places, moves or swaps it.
// Nothing is sent while editing; each screen stores the panel into its team after every edit.

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csBattleshipsetting.h"

namespace eng {
class GameObject;
}
class csIcon;

class csArenaTeamscreen : public csBattleshipsetting {
    ENG_MESSAGES(csArenaTeamscreen, ENG_MSG(OnClickedIcon), ENG_MSG(OnClickedTeamicon),
                 ENG_MSG(OnClickedBlankicon), ENG_MSG(OnClickedReleasebutton))

public:
    // Team panel slots: 0 the battleship, 1..4 the operators, 5..8 the parts.
    static constexpr int32_t kSlots = 9;

    // The unit being placed: a list icon (from-team flag clear) or a team panel icon (set).
    eng::Ref<eng::GameObject> m_objPickedicon;
    bool m_bPickedfromteam = false;
    // The slots the picked unit may go to (their "glow" is shown).
    std::array<bool, kSlots> m_bLifted{};
    // The start-up has built the lists and drawn the team.
    bool m_bListsready = false;

    // A unit-list icon: picked when it can stand in a slot of the panel.
    virtual void OnClickedIcon(eng::GameObject* icon);
    // A team panel icon: picked, or the target of the picked unit (a swap or a placement).
    virtual void OnClickedTeamicon(eng::GameObject* icon);
    // An empty panel slot (its hidden icon): the picked unit moves or is placed there.
    virtual void OnClickedBlankicon(csIcon* icon);
    // The side panel's release: the unit picked in the panel leaves the team.
    void OnClickedReleasebutton();
    // Ends the pick: the glows, the side panels and the backdrop go.
    void HideBlackback() override;
    // The side panels' release buttons: the picked unit leaves the team.
    void ReleaseOperator(int32_t) override { OnClickedReleasebutton(); }
    void ReleaseSpaceship(int32_t) override { OnClickedReleasebutton(); }
    void ReleaseParts(int32_t) override { OnClickedReleasebutton(); }
    void ReleaseStriker(int32_t) override { OnClickedReleasebutton(); }
    // The total status of the team edited here (never a striker team).
    void ReloadTotalinfo() override;
    // Shown again: a changed striker count rebuilds the striker list with its icons; the preview
    // and the figures show the team edited here.
    void ReshowStrikerlist() override;
    void ReshowTeam() override;
    bool MarksNewOperators() const override { return false; }
    // The start-up flies the arena team, not the fleet's.
    bool PreviewsFleetteam() const override { return false; }

    // Slot of a panel icon, or -1.
    int32_t SlotOf(const eng::GameObject* icon) const;
    // The panel's content as a saved team (shown icons only; the strikers as given).
    ZGS_MYTEAM PanelTeam(const std::array<int32_t, 2>& strikers) const;

protected:
    // Writes the panel into the screen's team after an edit.
    virtual void StoreTeam() = 0;
    // The striker entries of the team being edited, for the duplicate rule.
    virtual std::array<int32_t, 2> EditedStrikers() const = 0;
    // The battleship of the panel changed: its parts slots empty, its skin goes.
    virtual void OnBattleshipChanged();
    // The panel's slots open to the picked kind: operator slots by mission progress, parts
    // slots by the battleship's shapes.
    std::array<bool, kSlots> SlotsFor(const eng::GameObject* icon) const;
    bool IsStriker(const eng::GameObject* icon) const;
    // The duplicate rule for a picked striker; shows the refusal.
    bool RefuseStriker(const eng::GameObject* picked) const;
    // The list mark of a unit placed, swapped or released (kind 0 operators .. 2 parts).
    void MarkUnit(int32_t slot, int32_t myindex, int32_t mark);
    csIcon* SlotIcon(int32_t slot) const;
    static int32_t MyindexOf(const eng::GameObject* icon);
    // ---- the lists (csArenaTeamscreen_lists.cpp) ----
    // The grey icons of operators not owned leave the operator list.
    void DropPlaceholders();
    // The owned strikers, counted per kind.
    void BuildStrikerlist();
    // Every list icon marked by the first of the teams that holds its unit.
    void MarkLists(std::span<const ZGS_MYTEAM> teams);

    // The side panel of a picked unit, filled with it; a unit picked in the team panel gets the
    // release button. A striker has no panel.
    void OpenSidepanel(const eng::GameObject* icon, bool fromteam);
    // The parts the team panel shows (empty records where none is).
    std::array<ZGS_MYPART, 4> PanelParts() const;

private:
    void Pick(eng::GameObject* icon, bool fromteam, const std::array<bool, kSlots>& lifted);
    void EndEdit(bool battleship);
    void ShowGlow(bool show);
};
