#pragma once
// The equipment rules the equipment screens share: level and gauge of a piece, its stat lines,
// what a piece gives as upgrade material and what the auto-select takes. Pure functions over the
// tables they are handed; a missing table row reads as nothing, never as a crash.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"

namespace spaceship {

inline constexpr int32_t kChipkinds = 6;
inline constexpr int32_t kFirstChip = 102001;  // chip kind i is item kFirstChip + i
inline constexpr int32_t kMaxFeedShown = 100;  // feed candidates shown in the upgrade grid

// Slot kinds 0 ENGINE, 1 F.C.S, 2 ARMOR: caption and title icon; none for another kind.
const char* EquipCaption(int32_t kind);
const char* EquipTitleicon(int32_t kind);
// The rank row of the equipment table; none when no row has that rank.
const jsSpaceshipequipData* EquipTier(const csJsondatas& db, std::string_view rank);
// T(rank, level); none when the rank or the level has no threshold.
std::optional<int32_t> EquipThreshold(const csJsondatas& db, std::string_view rank, int32_t level);
// The smallest level whose threshold the experience is below (the last when it reaches all);
// 0 when the rank has no thresholds.
int32_t EquipLevel(const csJsondatas& db, std::string_view rank, int32_t exp);
// LEVELMAXCOUNT - 1 of the rank's row; 0 without one.
int32_t EquipCap(const csJsondatas& db, std::string_view rank);
int32_t EquipMaxlevel(const csJsondatas& db, std::string_view rank);

// The experience gauge of a piece with that experience.
struct EquipGauge {
    int32_t level = 0;
    bool max = false;
    std::string text;  // "exp / upper"; at the maximum empty (or the given max text)
    float value = 0.f;
    int32_t curlevel = 0, nextlevel = 0;  // the numbers at both ends of the gauge
};
EquipGauge Gauge(const csJsondatas& db, std::string_view rank, int32_t exp, std::string_view maxtext = {});

// " +1.5": the value as "#.##" after a space and a plus sign ("" for 0 after the sign).
std::string StatValue(float value);
// Name of the stat kind (its popup text), the value at the level, "%" for kinds 2, 5 and 6; empty
// for a kind outside 1..7 or a value the tables lack.
std::string StatLine(const csJsondatas& db, int32_t kind, std::string_view rank, int32_t level);

// MATERIALEXPS[level - 1] of the piece's rank row; 0 without the row or the entry.
int32_t FeedValue(const csJsondatas& db, const ZGS_MYSPACESHIPEQUIP& piece);
// DATA1 of chip kind i; 0 without its item row.
int32_t ChipExp(const csJsondatas& db, int32_t chip);

struct FeedCandidate {
    int32_t myindex = 0;
    int32_t exp = 0;
    bool locked = false;
    int32_t grade = 0;  // 1 (C) .. 5 (SS); 0 off the list: never taken
    int32_t feed = 0;
};
struct AutoPick {
    std::array<int32_t, kChipkinds> chips{};  // chips to add per kind
    std::vector<int32_t> pieces;              // pieces to add, in order
    int32_t exp = 0;                          // the experience with them
};
// Chips first, then the candidates by ascending experience, until the selection reaches one level
// more than `exp` (the piece's experience with the current selection) or the level below the
// last. Nothing when `exp` already reaches the maximum. A chip kind worth 0 is skipped.
AutoPick AutoSelect(const csJsondatas& db, std::string_view rank, int32_t exp,
                    const std::array<int32_t, kChipkinds>& available,
                    const std::array<int32_t, kChipkinds>& chipexp, std::vector<FeedCandidate> candidates,
                    const std::array<bool, 5>& filters);

// RANKING -> UNIQINDEX of the operator level-up rows: the equipment rank order.
std::unordered_map<std::string, int32_t> EquipRankorder(const csJsondatas& db);

}  // namespace spaceship
