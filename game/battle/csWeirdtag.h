#pragma once
// A run-time copy of an ailment tag that a hit carries: the record's fields,
// the strength and factor it is put with, who puts it and the range kind.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/util/Random.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;

class csWeirdtag : public jsWeirdtag {
public:
    float m_fPower = 0;  // attacker's power p
    float m_fRate = 1;   // power factor f
    eng::Ref<csCharacter> m_lpAttacker;
    int32_t m_iRangetype = 0;  // 1 = body hit

    csWeirdtag() = default;
    explicit csWeirdtag(const jsWeirdtag& record) : jsWeirdtag(record) {}

    // One hit's chance: a draw from 0 to 100 below CALCUL. A tag without a kind
    // is skipped without a draw, so it does not shift the draws of the others.
    bool Roll() const { return TYPE && eng::Random::Range(0.f, 100.f) < CALCUL; }
};
