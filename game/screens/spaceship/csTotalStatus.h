#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTeamstatusPanel.h"

// The figures a whole team flies with: the battleship's level table and equipment, the parts, the
// operators' equipment and passives, the strikers and the player's bonuses, added in a fixed
// order. It reuses the one-ship panel's figure texts.
class csTotalStatus : public csSpaceshipStatus, public csTeamstatusPanel {
public:
    static constexpr const char* kTemplatePath = sidepanelpaths::kTotalstatus;

    std::array<eng::Ref<eng::Text>, 6> m_strStatusEx;  // 0 power, 1 and 2 striker times, 5 healing
    eng::Ref<eng::Text> m_strCriticalCap;
    eng::Ref<eng::ObjectTemplate> m_pfPartseffectitem;
    eng::Ref<eng::GameObject> m_tfPartseffectlist;
    eng::Ref<eng::Text> m_strStrikershowtimetag;
    eng::Ref<eng::Text> m_strStrikercooltimetag;
    eng::Ref<eng::Text> m_strStrikertypetag;
    int32_t m_iTotalhp = 0;

    int32_t TOTALHP() const { return m_iTotalhp; }

    // heroShortarmor: the SHORTARMOR of the hero ship's main weapon, when there is a hero with one.
    void InitSpaceshipStatus(std::optional<float> heroShortarmor, const ZGS_MYSPACESHIP& ship,
                             const jsSpaceship* row, const std::array<ZGS_MYOPERATOR, 4>& operators,
                             const std::array<ZGS_MYPART, 4>& parts,
                             const std::array<ZGS_MYSTRIKER, 2>& strikers,
                             const std::vector<int32_t>* strikertypes, bool strikerteam);
    using csSpaceshipStatus::InitSpaceshipStatus;
    void OnClickedStrikertype(int32_t) {}
    // The team as it flies: no hero weapon armour, no striker types.
    void ShowTeamstatus(const csTeamloadout& team) override;
    // For a striker team the strikers' times and a quarter of the HP.
    void ShowEditedteam(const csTeamloadout& team, bool strikerteam,
                        std::optional<float> heroShortarmor) override;
};
