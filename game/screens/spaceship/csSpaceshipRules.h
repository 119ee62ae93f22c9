#pragma once
// The spaceship growth rules the screens share: the rank ladder, the level-up cost, what a level-up
// lacks, how many levels a batch covers and what a level reset gives back. Pure functions over the
// tables and the holdings they are handed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"

namespace spaceship {

inline constexpr int32_t IT_GOLD = 7;
inline constexpr int32_t IT_CRYSTAL = 9;
inline constexpr int32_t kRaremetal = 100000;
inline constexpr int32_t kHardron = 200000;

inline constexpr std::array<std::string_view, 9> kRanks{"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"};

// 1 (C) to 9 (SS); 0 off the ladder.
int32_t RankPosition(std::string_view rank);
// The ladder entry after the rank; empty after SS and off the ladder.
std::string_view NextRank(std::string_view rank);
// Look grade of a rank: 2 for B and B+, 3 for A and A+, 4 for S, S+ and SS, else 1.
int32_t RankGrade(std::string_view rank);
// Equipment grade: C 1, B 2, A 3, S 4, SS 5; 0 for any other text.
int32_t EquipGrade(std::string_view rank);

// Gold of raising a spaceship to level n, raised to the next multiple of the unit.
int64_t Cost(int32_t n, int32_t unit);
// The services row's gold unit (0 without tables).
int32_t GoldUnit(const csJsondatas* db);
// (item / 100000) x 100000: 100000 rare metal, 200000 hardron.
inline int32_t MaterialCategory(int32_t item) { return item / 100000 * 100000; }

using Holdings = std::unordered_map<int32_t, ZGS_MYITEM>;
int64_t Owned(const Holdings& items, int32_t item);

// What the next single level-up from `level` lacks: IT_GOLD first when gold is short, then every
// rare-metal or hardron entry held short, in table order.
std::vector<int32_t> LackItems(int32_t level, int64_t gold, const Holdings& items,
                               const std::vector<jsNeeditem>* needs, int32_t unit);

struct Batch {
    int32_t levels = 0;  // levels covered; 1 when none is (then not affordable)
    int64_t gold = 0;    // their gold
    bool affordable = false;
};
// Levels from `level` + 1 up to `maxlevel` that gold and every material entry cover.
Batch BatchCount(int32_t level, int32_t maxlevel, int64_t gold, const Holdings& items,
                 const std::vector<jsNeeditem>* needs, int32_t unit);

// Item number -> amount, in the order the amounts were first added.
using Refund = std::vector<std::pair<int32_t, int64_t>>;
void AddTo(Refund& refund, int32_t item, int64_t amount);
// Rank position x 100.
int32_t ResetFee(std::string_view rank);
// The rank-up costs of every rank above C up to the ship's.
Refund RankRefund(const jsSpaceship& row, std::string_view rank);
// Gold (under IT_GOLD, last) and level-up materials of every level from `level` down to 2 gained
// by level-up (a level right after a rank's maximum came with the rank-up).
Refund LevelRefund(int32_t level, const csJsondatas& db);

// "{0:#,###}": thousands separators, nothing for 0.
std::string Amount(int64_t value);
// Rank texts as the screens compare them.
inline std::string Rank(std::u16string_view rank) { return eng::Utf16ToUtf8(rank); }
std::u16string Rank16(std::string_view rank);

// A table or reply text put under a resource folder: none when it could leave the folder (a ".."
// part, a leading '/' or '\', any '\', ':' or NUL), logged.
std::optional<std::string> ResourcePath(std::string_view root, std::string_view name);
// The popup-code text of the key, formatted with the arguments ({n} never throws); empty when the
// key is missing.
std::string Popuptext(std::string_view key);

// The table rows by key; none when absent.
std::shared_ptr<const jsSpaceship> SpaceshipRow(int32_t kind);
std::shared_ptr<const jsTierinfo> TierRow(std::string_view rank);
std::shared_ptr<const jsSpaceshipLevelupinfo> LevelupRow(std::string_view rank);
const jsSpaceshiprank* RankRow(const jsSpaceship& row, std::string_view rank);
std::shared_ptr<const jsIteminfo> ItemRow(int32_t item);

}  // namespace spaceship
