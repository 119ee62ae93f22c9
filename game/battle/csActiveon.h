#pragma once
// An empty marker component of the battle scene's templates.
#include "engine/core/Component.h"

class csActiveon : public eng::Component {};
