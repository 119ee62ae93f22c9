#pragma once
// For ceil(MT0.TIME) seconds after each call-out the striker takes enemy
// projectiles without harm (the striker reads ISREMOVEMISSILE); a call-out
// restarts the window. Also shows ATTACKDATA3 on the striker for ATTACKDATA1 s.
#include <memory>
#include <string_view>

#include "game/battle/skills/csStrikerskill.h"

class csStrikerRemovemissile : public csStrikerskill {
public:
    static constexpr std::string_view kRemoveTask = "CoRemovewindow";

    bool m_bRemove = false;

    csStrikerRemovemissile() { m_bWindow = false; }
    void InitRemovemissile(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override;
    bool ISREMOVEMISSILE() const { return m_bRemove; }

private:
    eng::Task CoRemovewindow();
};
