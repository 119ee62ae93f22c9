#pragma once
// Lengthens, once each, the ailments of the kind of ATTACKDATA3 that the
// striker's hits find on a unit: their remaining time x (int)MT0.TIME.
#include <memory>
#include <string_view>
#include <vector>

#include "game/battle/skills/csStrikerskill.h"

class csWeird;

class csTwiceWeird : public csStrikerskill {
public:
    static constexpr std::string_view kCleanupTask = "CoCleanup";
    static constexpr size_t kWeirdReserve = 32;

    std::shared_ptr<const jsStrikerWeird> m_lpWeirddata;  // none when the table has no such row
    std::vector<eng::Ref<csWeird>> m_arrWeirds;           // ailments already lengthened

    void InitTwiceWeird(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    bool CheckTarget(csCharacter* unit);
    void ShowStriker() override;
    void HideStriker() override;

private:
    eng::Task CoCleanup();
};
