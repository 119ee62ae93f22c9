/*
 * Works out equipment levels, gauges, stat lines and feeding choices from the loaded tables.
 * EquipLevel turns experience into a level by walking a rank's thresholds, and Gauge, FeedValue
 * and AutoSelect build on it together with the rank's cap. Nothing here keeps state: callers pass
 * the tables and the experience, and missing rows come back as null, 0 or an empty result. The
 * change list and the upgrade screen also take their rank sort order from here.
 */
#include "game/screens/spaceship/csSpaceshipequipRules.h"

#include <algorithm>
#include <limits>

#include "engine/text/Format.h"
#include "engine/text/Utf.h"

namespace spaceship {

namespace {

constexpr std::array<const char*, 3> kCaptions{"ENGINE", "F.C.S", "ARMOR"};
constexpr std::array<const char*, 3> kTitleicons{"Images/UI/Spaceship/titleicon-engine",
                                                 "Images/UI/Spaceship/titleicon-fcs",
                                                 "Images/UI/Spaceship/titleicon-armor"};

// The pointer leads into the tables that were passed in and is valid no longer than they are.
const csIntTable<int32_t>* Thresholds(const csJsondatas& db, std::string_view rank) {
    const auto it = db.m_hashSpaceshipequipLevelexps.find(rank);
    return it != db.m_hashSpaceshipequipLevelexps.end() ? &it->second : nullptr;
}

}  // namespace

const char* EquipCaption(int32_t kind) {
    return kind >= 0 && kind < 3 ? kCaptions[static_cast<size_t>(kind)] : nullptr;
}

const char* EquipTitleicon(int32_t kind) {
    return kind >= 0 && kind < 3 ? kTitleicons[static_cast<size_t>(kind)] : nullptr;
}

const jsSpaceshipequipData* EquipTier(const csJsondatas& db, std::string_view rank) {
    if (!db.m_Spaceshipequips || !db.m_Spaceshipequips->TIERINFO) return nullptr;
    for (const jsSpaceshipequipData& row : *db.m_Spaceshipequips->TIERINFO)
        if (row.RANK && *row.RANK == rank) return &row;
    return nullptr;
}

// A missing threshold stays distinct from a threshold of 0; AutoSelect relies on that to give up,
// while Gauge reads both as 0.
std::optional<int32_t> EquipThreshold(const csJsondatas& db, std::string_view rank, int32_t level) {
    const csIntTable<int32_t>* t = Thresholds(db, rank);
    if (t == nullptr) return std::nullopt;
    const auto it = t->find(level);
    if (it == t->end()) return std::nullopt;
    return it->second;
}

// Relies on the table running in ascending level order. With thresholds 100, 200 and 350,
// experience 150 passes 100 and stops at level 2. Reaching a threshold exactly already counts as
// the next level: 100 is level 2, not 1.
int32_t EquipLevel(const csJsondatas& db, std::string_view rank, int32_t exp) {
    const csIntTable<int32_t>* t = Thresholds(db, rank);
    if (t == nullptr) return 0;
    int32_t level = 0;
    for (const auto& [lv, bound] : *t) {
        level = lv;
        if (exp < bound) break;
    }
    return level;
}

// Gauge treats a level above this cap as the maximum. LEVELMAXCOUNT 3 gives cap 2, so level 3
// shows as full. Without a row the cap is 0, and a level above 1 counts as the maximum.
int32_t EquipCap(const csJsondatas& db, std::string_view rank) {
    const jsSpaceshipequipData* row = EquipTier(db, rank);
    return row != nullptr ? row->LEVELMAXCOUNT - 1 : 0;
}

int32_t EquipMaxlevel(const csJsondatas& db, std::string_view rank) {
    const jsSpaceshipequipData* row = EquipTier(db, rank);
    return row != nullptr ? row->LEVELMAXCOUNT : 0;
}

EquipGauge Gauge(const csJsondatas& db, std::string_view rank, int32_t exp, std::string_view maxtext) {
    EquipGauge g;
    const int32_t level = EquipLevel(db, rank, exp);
    g.level = level;
    const int32_t cap = EquipCap(db, rank);
    // From level 2 on the gauge measures progress between two thresholds. With 200 and 350 around
    // experience 260, it shows "260 / 350" and fills (260 - 200) / (350 - 200) = 0.4.
    if (level > 1) {
        const int32_t lower = EquipThreshold(db, rank, level - 1).value_or(0);
        const int32_t upper = EquipThreshold(db, rank, level).value_or(0);
        if (exp >= upper || cap < level) {
            g.max = true;
            g.text = std::string(maxtext);
            g.value = 1.f;
        } else {
            g.text = std::to_string(exp) + " / " + std::to_string(upper);
            // Thresholds increase; a table that does not is shown as full rather than divided by 0.
            g.value =
                upper > lower ? static_cast<float>(exp - lower) / static_cast<float>(upper - lower) : 1.f;
        }
    } else if (level == 1) {
        // Level 1 has no threshold below it, so the gauge starts at 0. The shown experience is
        // held to the threshold, which matters when level 1 is the table's last.
        const int32_t upper = EquipThreshold(db, rank, 1).value_or(0);
        const int32_t shown = std::min(exp, upper);
        g.text = std::to_string(shown) + " / " + std::to_string(upper);
        g.value = upper > 0 ? static_cast<float>(shown) / static_cast<float>(upper) : 1.f;
    }
    // At the maximum both ends step back by one: level 5 shows 4 and 5, where an unfinished level
    // 3 shows 3 and 4. Level 0 skips both branches above and shows 0 and 1 with an empty gauge.
    g.curlevel = g.max ? level - 1 : level;
    g.nextlevel = g.max ? level : level + 1;
    return g;
}

std::string StatValue(float value) { return eng::Format(" +{0:#.##}", value); }

std::string StatLine(const csJsondatas& db, int32_t kind, std::string_view rank, int32_t level) {
    // The tables are indexed by the kind itself, so the size is checked besides the range 1..7.
    if (kind < 1 || kind > 7 || static_cast<size_t>(kind) >= db.m_hashSpaceshipequipdatas.size()) return {};
    const auto& byrank = db.m_hashSpaceshipequipdatas[static_cast<size_t>(kind)];
    if (!byrank) return {};
    const auto r = byrank->find(rank);
    if (r == byrank->end()) return {};
    const auto v = r->second.find(level);
    if (v == r->second.end()) return {};
    // The name is read after the value is found, so a missing value yields an empty line and not a
    // bare name.
    std::string line = db.m_Popupcodes.GetText("csSpaceshipequipinfo1-" + std::to_string(kind));
    line += StatValue(v->second);
    if (kind == 2 || kind == 5 || kind == 6) line += "%";
    return line;
}

int32_t FeedValue(const csJsondatas& db, const ZGS_MYSPACESHIPEQUIP& piece) {
    // Pieces carry the rank as UTF-16, while the tables are keyed by UTF-8 text.
    const std::string rank = eng::Utf16ToUtf8(piece.m_strRank);
    const jsSpaceshipequipData* row = EquipTier(db, rank);
    if (row == nullptr || !row->MATERIALEXPS) return 0;
    const int32_t level = EquipLevel(db, rank, piece.m_iExp);
    // A level the row has no entry for gives nothing rather than a read past the list.
    if (level < 1 || static_cast<size_t>(level) > row->MATERIALEXPS->size()) return 0;
    return (*row->MATERIALEXPS)[static_cast<size_t>(level - 1)];
}

int32_t ChipExp(const csJsondatas& db, int32_t chip) {
    const auto it = db.m_hashIteminfo.find(kFirstChip + chip);
    return it != db.m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

AutoPick AutoSelect(const csJsondatas& db, std::string_view rank, int32_t exp,
                    const std::array<int32_t, kChipkinds>& available,
                    const std::array<int32_t, kChipkinds>& chipexp, std::vector<FeedCandidate> candidates,
                    const std::array<bool, 5>& filters) {
    AutoPick pick;
    // Set first, so the early returns hand back the experience unchanged with nothing picked.
    pick.exp = exp;
    const int32_t level = EquipLevel(db, rank, exp);
    const int32_t cap = EquipCap(db, rank);
    const std::optional<int32_t> target = EquipThreshold(db, rank, level);
    if (level < 1 || !target) return pick;
    if (level > 1 && (cap < level || exp >= *target)) return pick;
    const int32_t last = EquipMaxlevel(db, rank);
    // Summed in 64 bits, since a large chip stock times its worth can pass the int32 range; it is
    // clamped where it is turned back.
    int64_t e = exp;
    auto reached = [&] {
        const int32_t now = EquipLevel(
            db, rank, static_cast<int32_t>(std::min<int64_t>(e, std::numeric_limits<int32_t>::max())));
        return now > level || now == last - 1;
    };
    for (int32_t i = 0; i < kChipkinds; ++i) {
        const int32_t give = chipexp[static_cast<size_t>(i)];
        const int32_t have = available[static_cast<size_t>(i)];
        if (have <= 0 || give <= 0) continue;  // a chip worth nothing would divide by zero
        const int64_t missing = *target - e;
        if (missing <= 0) continue;
        // Rounds up. From 260 to a target of 350, 90 are missing; chips worth 50 need 1 + 1 = 2.
        // With just one in stock the sum becomes 310, and the next kind has 40 left to cover.
        const int64_t need = missing / give + (missing % give > 0 ? 1 : 0);
        const int32_t add = static_cast<int32_t>(std::min<int64_t>(have, need));
        pick.chips[static_cast<size_t>(i)] = add;
        e += static_cast<int64_t>(give) * add;
        if (reached()) {
            pick.exp = static_cast<int32_t>(std::min<int64_t>(e, std::numeric_limits<int32_t>::max()));
            return pick;
        }
    }
    // The order goes by the piece's own experience, not by what it gives, so the least developed
    // pieces are used up first. The list came by value, so the caller's order is not disturbed.
    std::sort(candidates.begin(), candidates.end(),
              [](const FeedCandidate& a, const FeedCandidate& b) { return a.exp < b.exp; });
    for (const FeedCandidate& c : candidates) {
        // The grade range is tested before the grade indexes the filters; grade 1 reads filter 0.
        if (c.locked || c.grade < 1 || c.grade > 5 || !filters[static_cast<size_t>(c.grade - 1)]) continue;
        e += c.feed;
        pick.pieces.push_back(c.myindex);
        if (reached()) break;
    }
    pick.exp = static_cast<int32_t>(std::min<int64_t>(e, std::numeric_limits<int32_t>::max()));
    return pick;
}

std::unordered_map<std::string, int32_t> EquipRankorder(const csJsondatas& db) {
    std::unordered_map<std::string, int32_t> order;
    // If two rows share a ranking, the later one sets its order.
    for (const auto& row : db.m_arrOperatorlevelupinfo)
        if (row && row->RANKING) order[*row->RANKING] = row->UNIQINDEX;
    return order;
}

}  // namespace spaceship
