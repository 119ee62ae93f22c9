#pragma once
// One planet of an invasion group as its row of the invasion table reads: its star rating, the
// cap of its yield time, its gold per whole minute held, its cool time and its upgrade costs.

#include <cstdint>
#include <optional>
#include <vector>

class csJsondatas;

struct jsInvasionplanet {
    int32_t UNIQINDEX = 0;
    int32_t STAR = 0;                     // up to three shown
    int32_t MAXTIME = 0;                  // minutes
    int32_t GOLDPERMINUTE = 0;            // gold per whole minute held
    int32_t COOLTIME = 0;                 // seconds
    std::vector<int32_t> UPGRADECRYSTAL;  // the cost of the upgrade from each level

    // The planet's row of group `group`; none when the table has no such group or planet. A cell
    // that is not a number reads as 0 (a cost list stops at its first such entry).
    static std::optional<jsInvasionplanet> Of(const csJsondatas& data, int32_t group, int32_t planet);
    // Every planet of the group, by planet index.
    static std::vector<jsInvasionplanet> Group(const csJsondatas& data, int32_t group);

    // The yield of `seconds` held: whole minutes, up to MAXTIME, at GOLDPERMINUTE each.
    int64_t Yield(int64_t seconds) const;
    // The crystals of the upgrade from `level`; none at the last level or past the list.
    std::optional<int32_t> UpgradeCost(int32_t level) const;
};
