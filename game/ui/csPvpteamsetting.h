#pragma once
// The team panel of the arena screens: the PvP solo team, with the operator slots the player has
// not opened yet marked. It keeps a registry of its own, so redrawing every fleet panel leaves
// it alone.

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/csTeamsetting.h"

class csPvpteamsetting : public csTeamsetting {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Pvpteamsetting";

    // Every PvP panel created so far (weakly: destroyed ones are skipped).
    inline static std::vector<eng::Ref<csPvpteamsetting>> PVPTEAMSETTINGS;

    // Joins PVPTEAMSETTINGS only.
    void Awake() override;
    // Draws the solo team; the base's lock labels are not filled.
    void Start() override;
    // Draws `loadout`, or the PvP solo team when none.
    void SetTeamsetting(const csTeamloadout* loadout) override;
    // Redraws every live PvP panel but `except` from the solo team.
    void SetAllTeamsettings(const csTeamsetting* except) override;

    // Slots 2, 3 and 4 are locked until the last normal mission reaches their opening value.
    static bool OperatorSlotLocked(size_t slot, int32_t lastmission);

    // An arena panel: its slots ("Operator1".."4" with a child "locked", "Skillmark1".."4"
    // holding the mark "Mark"), parts slots and shape marks.
    static eng::GameObject* Build(eng::GameObject* parent);
};

// Draws a team on an arena panel without strikers: the battleship, the operators, the operator
// slot locks (when asked), the parts marks and the parts.
void DrawArenaTeam(csTeamsetting& panel, const csTeamloadout& team, bool locks);
// The arena panel tree, its component of type T.
template <class T>
eng::GameObject* BuildArenaPanel(eng::GameObject* parent, const char* name);
