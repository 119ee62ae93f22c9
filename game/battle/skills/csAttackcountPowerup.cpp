/*
 * Lists the distinct units hit while the window is open and turns their number into a power factor
 * that the caller reads through POWERUP.
 */
#include "game/battle/skills/csAttackcountPowerup.h"

#include <algorithm>
#include <utility>

#include "game/battle/csCharacter.h"

void csAttackcountPowerup::InitAttackcountPowerup(std::shared_ptr<const jsStrikerskill> row,
                                                  csCharacter* owner) {
    Keep(std::move(row), owner, nullptr, nullptr);
    m_arrHits.reserve(kHitReserve);
}

void csAttackcountPowerup::ShowStriker() {
    m_arrHits.clear();
    OpenWindow(MT0Time());
}

void csAttackcountPowerup::OnHitMonster(csCharacter* unit) {
    if (!m_bWindow || !unit) return;
    // A unit already listed is not added again, so repeated hits on it don't raise the factor.
    for (const eng::Ref<csCharacter>& r : m_arrHits)
        if (r.get() == unit) return;
    m_arrHits.emplace_back(unit);
}

float csAttackcountPowerup::POWERUP() const {
    if (!m_lpStrikerskill) return 1.f;
    // With a rate of 0.1 and a cap of 0.5, three units give 1.3 and eight give 1.5.
    return 1.f + std::min(Data1() * static_cast<float>(m_arrHits.size()), Data2());
}

void csAttackcountPowerup::CloseWindow() {
    csStrikerskill::CloseWindow();
    m_arrHits.clear();
}
