#pragma once
// The team panel of one of the three three-on-three arena teams, chosen by SELETEDTEAM.

#include "game/ui/csTeamsetting.h"

class cs3on3teamsetting : public csTeamsetting {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/3on3teamsetting";

    // Set by the three-on-three team screen while it is open: only then are the working copies
    // in m_Myteamtemp its teams (the fleet team screen keeps its own copies there too).
    inline static bool EDITING = false;

    // Draws `loadout`, or the selected three-on-three team when none.
    void SetTeamsetting(const csTeamloadout* loadout) override;
    // 1..3; another value is ignored.
    void SetSELETEDTEAM(int32_t team) override;
    int32_t SELETEDTEAM() const override { return m_iSeletedteam; }

    static eng::GameObject* Build(eng::GameObject* parent);

private:
    int32_t m_iSeletedteam = 1;
};
