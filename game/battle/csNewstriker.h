#pragma once
// A striker: a whole hero built from another fleet team, flying in one of the
// hero's two striker slots. Only the slot's link to its hero is here yet.
#include "engine/core/Ref.h"
#include "game/battle/csHero.h"

class csNewstriker : public csHero {
public:
    eng::Ref<csHero> m_lpParenthero;  // the hero whose slot holds it
};
