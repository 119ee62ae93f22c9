#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/screens/spaceship/csSpaceshipStatus.h"

namespace eng {
class Slider;
}

// The panel of a kind the player does not own yet, at the start level of a rank, with a bar
// under each figure placing it between the weakest and the strongest kinds.
class csSpaceshipStatusEx : public csSpaceshipStatus {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/SpaceshipStatusEx";

    std::array<eng::Ref<eng::Slider>, 7> m_sldStatus;
    std::map<std::string, std::array<float, 7>, std::less<>> m_hashMinstatus;
    std::map<std::string, std::array<float, 7>, std::less<>> m_hashMaxstatus;

    // The bars' bounds, from the tables loaded when the panel is made.
    void Awake() override;
    void InitSpaceshipStatusEx(const jsSpaceship& row, std::string_view rank);
    // The figures of a kind at the start level of a rank: the level table's four, speed, dash,
    // critical rate.
    static std::array<float, 7> Figures(const jsSpaceship& row, std::string_view rank);
};
