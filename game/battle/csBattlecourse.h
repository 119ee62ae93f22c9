#pragma once
// How the battles of this run went, for a replayed run to compare: the units that came into them
// and every hit they took, each folded into one running hash as it happens. Plain numbers, so
// that taking note allocates nothing; kept for the whole process, battle after battle.

#include <cstdint>
#include <string_view>

class csBattlecourse {
public:
    static csBattlecourse& Current();

    // A unit woke in the battle (its object's name tells its kind).
    void Unit(std::string_view name);
    // A unit was hit for `amount` (before shield and HP).
    void Hit(double amount);
    void Reset() { *this = csBattlecourse(); }

    uint32_t units = 0;
    uint32_t hits = 0;
    uint64_t hash = 1469598103934665603ull;

private:
    void Fold(uint64_t value);
};
