#pragma once
// Base of every enemy unit (a chain of segments). A skeleton until the
// monster classes are built.
#include "game/battle/csCharacter.h"

class csWorm : public csCharacter {};
