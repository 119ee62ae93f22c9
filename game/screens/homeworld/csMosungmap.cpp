/*
 * Works out the map's rules in free functions that keep no state of their own. The area functions
 * read the shared table in csJsondatas through AreaTiles, which checks each tile number so that
 * IsAreaBlocked can index the tiles directly. The decoy functions take their table as an argument
 * and read its text columns through RowInt, so a malformed number is noticed rather than used.
 */
#include "game/screens/homeworld/csMosungmap.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace mosung {

bool RowInt(const csRow& row, std::string_view column, int64_t& out) {
    if (!row) return false;
    const auto it = row->find(std::string(column));
    if (it == row->end()) return false;
    const std::string& text = it->second;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12a", " 5" and an empty cell fail, and out then keeps its
    // old value.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

const std::vector<int32_t>* AreaTiles(int32_t area) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || area < 0 || area >= kAreas) return nullptr;
    const auto it = db->m_hashMosungTileindexes.find(area);
    if (it == db->m_hashMosungTileindexes.end() || it->second.empty()) return nullptr;
    for (const int32_t t : it->second)
        if (t < 0 || t >= kTiles) return nullptr;
    // The pointer leads into the shared table, so it is good only while that row stays as it is.
    return &it->second;
}

bool IsAreaBlocked(const Tiles& tiles, const std::vector<int32_t>& usedareas, int32_t area) {
    const std::vector<int32_t>* own = AreaTiles(area);
    if (own == nullptr) return true;
    bool anyelement = false;
    for (const int32_t t : *own) {
        const int32_t element = tiles[static_cast<size_t>(t)].m_iElement;
        if (element == kLocked) return true;
        if (element != kNoelement) anyelement = true;
        // A used area shares its tiles with itself, so it comes out blocked here without a check
        // of its own.
        for (const int32_t used : usedareas) {
            const std::vector<int32_t>* other = AreaTiles(used);
            if (other == nullptr) continue;
            for (const int32_t u : *other)
                if (u == t) return true;
        }
    }
    return !anyelement;
}

// The 2.75 centres the even rows and the shifted odd rows as one block, x from -550 to 550. Tile 8
// is row 1, column 2: x = (2.5 - 2.75) * 200 = -50 and y = 0.5 * 170 = 85.
eng::Vector2 TilePlace(int32_t tile) {
    const int32_t row = tile / 6, col = tile % 6;
    return {(static_cast<float>(col) + (row % 2 == 1 ? 0.5f : 0.f) - 2.75f) * kPitchX,
            (1.5f - static_cast<float>(row)) * kPitchY};
}

eng::Vector2 AreaPlace(int32_t area) {
    const int32_t r = area / 5, c = area % 5;
    // Area 7 gives r = 1, c = 2 and the tiles 8, 9 and 15. Row 1 is shifted right, so the tile
    // below and between 8 and 9 is in column 3, not 2.
    const std::vector<int32_t> rows{r * 6 + c, r * 6 + c + 1, (r + 1) * 6 + c + (r == 1 ? 1 : 0)};
    const std::vector<int32_t>* table = AreaTiles(area);
    const std::vector<int32_t>& tiles = table != nullptr && !table->empty() ? *table : rows;
    eng::Vector2 sum{};
    for (const int32_t t : tiles) {
        const eng::Vector2 p = TilePlace(t);
        sum.x += p.x;
        sum.y += p.y;
    }
    const auto n = static_cast<float>(tiles.size());
    return {sum.x / n, sum.y / n};
}

int32_t NearestArea(std::span<const eng::Vector2> centres, eng::Vector2 point) {
    int32_t best = -1;
    // A centre at this distance or farther is never chosen, so -1 can come back even when there
    // are centres.
    float bestdistance = 10000000.f;
    for (size_t i = 0; i < centres.size(); ++i) {
        const float dx = centres[i].x - point.x;
        const float dy = centres[i].y - point.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < bestdistance) {
            bestdistance = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

int32_t ChooseDecoy(const csIntTable<csRowlist>& decoys, int32_t lastmission) {
    int32_t chosen = 0;
    for (const auto& [index, rows] : decoys) {
        int64_t level = 0;
        if (rows.empty() || !RowInt(rows.front(), "LEVEL", level)) continue;  // a broken row is passed over
        // The search ends at the first LEVEL out of reach, so it counts on levels that rise with
        // the index.
        if (level > lastmission) break;
        chosen = index;
    }
    return chosen;
}

int64_t DecoyGold(const csIntTable<csRowlist>& decoys, int32_t decoy, int64_t multiplier,
                  int32_t lastmission) {
    const auto it = decoys.find(decoy);
    if (it == decoys.end() || it->second.empty()) return 0;
    int64_t reward = 0;
    if (!RowInt(it->second.front(), "REWARDGOLD", reward)) return 0;
    const double gold = static_cast<double>(multiplier) * static_cast<double>(reward);
    int64_t g = multiplier * reward;
    int64_t level = 0;
    int64_t nextlevel = 0;
    // The largest index is turned away first because decoy + 1 below would overflow.
    if (decoy == std::numeric_limits<int32_t>::max() || !RowInt(it->second.front(), "LEVEL", level)) return g;
    // The next decoy is exactly index + 1; a gap in the table means no bonus.
    const auto next = decoys.find(decoy + 1);
    if (next == decoys.end() || next->second.empty() || !RowInt(next->second.front(), "LEVEL", nextlevel))
        return g;
    const int64_t span = nextlevel - level;
    const int64_t progress = int64_t{lastmission} - level;
    if (span < 1 || progress < 1) return g;
    // With LEVEL 10 and 20, mission 15 and gold 1000 the bonus is 5 / 10 * 1000 * 0.8 = 400.
    const double bonus = static_cast<double>(progress) / static_cast<double>(span) * gold * 0.8;
    if (!(bonus < 9.0e18)) return g;  // beyond any table: no bonus rather than an overflow
    g += static_cast<int64_t>(bonus) / 100 * 100;
    return g;
}

// The remainder is taken of the date's digits, not of a count of days, so the cycle can jump at a
// month's end: 20260430 gives 3 and 20260501 gives 2.
int32_t PlaneNumber(int32_t yyyymmdd) { return yyyymmdd % 3 + 1; }

}  // namespace mosung
