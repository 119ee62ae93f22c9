#pragma once
// The hero manager: builds the player's ships. Only the fields the battle
// code reads so far; the ship set-up (InitGameManager, CreateHero) comes later.
#include "engine/core/Ref.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csHero.h"

class csHeroManager : public csCollisionManager {
public:
    eng::Ref<csHero> m_lpHero;
};
