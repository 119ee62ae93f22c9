#pragma once
// Armour for the hero after a quiet spell: once the striker has been out for
// (int)ATTACKDATA2 seconds of battle time without the hero being hit, the
// hero's ARMORUPVALUE rises by ATTACKDATA1 until the next hit or the leave.
#include <memory>
#include <string_view>

#include "game/battle/skills/csStrikerskill.h"

class csMainarmortime : public csStrikerskill {
public:
    static constexpr std::string_view kTimerTask = "CoArmortimer";

    bool m_bActive = false;

    void InitMainarmortime(std::shared_ptr<const jsStrikerskill> row, csStriker* striker, csHero* hero);
    void ShowStriker() override;
    void HideStriker() override;
    void OnDamageHero();

private:
    eng::Task CoArmortimer();
    void HeroEffect(const jsText& name) const;
};
