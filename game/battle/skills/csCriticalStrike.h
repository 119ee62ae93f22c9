#pragma once
// A striker's critical strike: a roll against ATTACKDATA1 while it is not
// busy, and one strike of MT0 at a point, after which it is busy until its
// cooldown has run out. No striker-skill keyword attaches it; its owner
// sets it up and asks it.
#include <memory>
#include <string_view>

#include "engine/core/Vector.h"
#include "game/battle/skills/csStrikerskill.h"

class csMissile;

class csCriticalStrike : public csStrikerskill {
public:
    static constexpr std::string_view kCooltimeTask = "CoCooltime";

    bool m_bBusy = false;
    float m_fCooltime = 0;  // no row gives it a value: the strike is free again as soon as it ends

    void InitCriticalStrike(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    // False while busy; else a roll in [0, 100] at most ATTACKDATA1.
    bool IsCritical() const;
    // One missile of MT0 at the point, no rotation; nothing while busy. The missile, or none.
    csMissile* Strike(eng::Vector3 position);
    void ShowStriker() override;
    void HideStriker() override;

private:
    eng::Task CoCooltime();
};
