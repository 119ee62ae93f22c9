#pragma once
// The home-world map's rules, apart from its screens: which areas can take a decoy, which area a
// tap chooses, which decoy the player is offered, the decoy's gold and the plane of the day.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMosung.h"

namespace mosung {

inline constexpr int32_t kTiles = 24;
inline constexpr int32_t kAreas = 15;
inline constexpr int32_t kLocked = 0;
inline constexpr int32_t kNoelement = MosungTileRecord::kBackground;
using Tiles = std::array<MosungTileRecord, kTiles>;

// The tiles of an area from the area table, or none for an area the table lacks or a row that
// names a tile off the map.
const std::vector<int32_t>* AreaTiles(int32_t area);
// An area is blocked when it holds a locked tile, shares a tile with an area used today, or has
// no element on any of its tiles; an area the table cannot place is blocked too. Used areas off
// the table are ignored.
bool IsAreaBlocked(const Tiles& tiles, const std::vector<int32_t>& usedareas, int32_t area);
// The index of the centre nearest to the point (x and y); a tie keeps the lower index; -1 for
// no centres.
int32_t NearestArea(std::span<const eng::Vector2> centres, eng::Vector2 point);
// The map's layout, in the map's own units: tile rows a pitch apart, the odd rows half a pitch to
// the right, so that each area's three tiles meet; an area's panel stands at the middle of its
// tiles.
inline constexpr float kTileW = 190.f, kTileH = 110.f, kPitchX = 200.f, kPitchY = 170.f;
// The centre of a tile, from the map's centre.
eng::Vector2 TilePlace(int32_t tile);
// The middle of an area's tiles as the area table pairs them; by the map's rows (tiles c and c + 1
// of row r over tile c, or c + 1 in row 1, of the row below) where the table lacks the area.
eng::Vector2 AreaPlace(int32_t area);
// The decoy offered at the last cleared normal mission: the last one, in index order, whose
// first row's LEVEL the player has reached; 0 when the first one is out of reach already.
int32_t ChooseDecoy(const csIntTable<csRowlist>& decoys, int32_t lastmission);
// A decoy's gold for `multiplier` times its REWARDGOLD, with the bonus for the progress toward
// the next decoy (whole hundreds, no upper bound); 0 for a decoy the table lacks.
int64_t DecoyGold(const csIntTable<csRowlist>& decoys, int32_t decoy, int64_t multiplier,
                  int32_t lastmission);
// The plane drawn on a day (yyyyMMdd): 1 to 3.
int32_t PlaneNumber(int32_t yyyymmdd);
// The whole number in a row's column; false when the column is missing or holds no number.
bool RowInt(const csRow& row, std::string_view column, int64_t& out);

}  // namespace mosung
