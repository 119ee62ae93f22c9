#pragma once
// An ailment tag as a projectile carries it and rolls it on each hit: the run-time
// tag handed to the unit's PutWeird, with the record's chance, the unit that
// applies it and the range kind of its hits beside it.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;

struct csMissileWeirdtag : csWeirdtag {
    float CALCUL = 0;  // chance per hit, in percent
    eng::Ref<csCharacter> m_lpAttacker;
    int32_t m_iRangetype = 0;

    csMissileWeirdtag() { m_fRate = 1; }
    // Copies the record's seven fields; strength 0 and factor 1 until the creator fills them.
    explicit csMissileWeirdtag(const jsWeirdtag& r) : csMissileWeirdtag() {
        TYPE = r.TYPE;
        CALCUL = r.CALCUL;
        DELWEIRD = r.DELWEIRD;
        PLUSWEIRD = r.PLUSWEIRD;
        IFWEIRD = r.IFWEIRD;
        ADDDMG = r.ADDDMG;
        MULTIPLEDMG = r.MULTIPLEDMG;
    }
};
