#pragma once
// Carries one ailment descriptor.
#include <memory>

#include "engine/core/Component.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;
struct jsStrikerskill;

class csFrozen : public eng::Component {
public:
    csWeirdtag m_Weird;  // WEIRDTAGEX
    int32_t m_iLevel = 0;

    void InitWeird(const csWeirdtag& weird) { m_Weird = weird; }
    const csWeirdtag& WEIRDTAGEX() const { return m_Weird; }
    // From the first ailment tag of the skill's first missile row, with that value, scale 1,
    // the source and the level; nothing without such a tag.
    void InitWeird(const jsStrikerskill& skill, csCharacter* source, float value, int32_t level);
};
