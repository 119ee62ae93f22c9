#pragma once

#include "engine/core/Component.h"

// Holds the place of the store's review prompt in the scene; it asks for nothing.
class csStoreReview : public eng::Component {};
