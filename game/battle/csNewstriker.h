#pragma once
// A striker ship. A skeleton until the striker code is built.
#include "game/battle/csUserAI3.h"

class csNewstriker : public csUserAI3 {};
