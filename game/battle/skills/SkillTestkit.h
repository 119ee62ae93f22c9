#pragma once
// Test helpers for the skill components.
#include "engine/core/GameObject.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/skills/csHomeground.h"

namespace skilltest {

// A home-ground field of the slot with the hero standing in it.
inline csHomeground* StandOnHomeground(csActiveskill* slot, float power = 0) {
    auto* field = eng::GameObject::Create("Homeground")->AddComponent<csHomeground>();
    field->m_fPower = power;
    field->m_bActive = true;
    slot->m_lpHomeground = field;
    return field;
}

}  // namespace skilltest
