/*
 * Reads planets from the invasion tables held by csJsondatas and works out their gold yield and
 * upgrade costs. Of and Group find the group through Table and turn each row into a record through
 * Read, which parses its text cells. The records own their values, so they stay usable without the
 * table.
 */
#include "game/data/jsInvasionplanet.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/data/csJsondatas.h"

namespace {

// The whole text must be one int32_t: "12a", an empty text and an overflowing number all give
// none. Only spaces are trimmed.
std::optional<int32_t> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

int32_t Cell(const csTablerow& row, std::string_view column) {
    const csTablecell* cell = row.Find(column);
    return cell ? Number(*cell).value_or(0) : 0;
}

jsInvasionplanet Read(const csTablerow& row) {
    jsInvasionplanet p;
    p.UNIQINDEX = Cell(row, "UNIQINDEX");
    p.STAR = Cell(row, "STAR");
    p.MAXTIME = Cell(row, "MAXTIME");
    p.GOLDPERMINUTE = Cell(row, "GOLDPERMINUTE");
    p.COOLTIME = Cell(row, "COOLTIME");
    if (const csTablecell* costs = row.Find("UPGRADECRYSTAL")) {
        std::string_view rest = *costs;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::optional<int32_t> cost = Number(rest.substr(0, comma));
            // Stops and keeps what came before: "10,20,x,40" gives 10 and 20. Skipping the entry
            // would shift 40 to the wrong level.
            if (!cost) break;
            p.UPGRADECRYSTAL.push_back(*cost);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return p;
}

// The pointer is borrowed from data and must not outlive it.
const csIntTable<csRow>* Table(const csJsondatas& data, int32_t group) {
    if (group < 0 || group >= static_cast<int32_t>(data.m_dicInvasioncsvs.size())) return nullptr;
    const auto& slot = data.m_dicInvasioncsvs[static_cast<size_t>(group)];
    return slot ? &*slot : nullptr;
}

}  // namespace

std::optional<jsInvasionplanet> jsInvasionplanet::Of(const csJsondatas& data, int32_t group, int32_t planet) {
    const csIntTable<csRow>* table = Table(data, group);
    if (table == nullptr) return std::nullopt;
    const auto it = table->find(planet);
    if (it == table->end() || !it->second) return std::nullopt;
    return Read(*it->second);
}

std::vector<jsInvasionplanet> jsInvasionplanet::Group(const csJsondatas& data, int32_t group) {
    std::vector<jsInvasionplanet> out;
    if (const csIntTable<csRow>* table = Table(data, group))
        for (const auto& [index, row] : *table)
            if (row) out.push_back(Read(*row));
    return out;
}

int64_t jsInvasionplanet::Yield(int64_t seconds) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With MAXTIME 60 and GOLDPERMINUTE 5, 3725 seconds are 62 minutes, capped to 60, giving 300.
    const int64_t minutes = std::clamp<int64_t>(seconds / 60, 0, std::max(MAXTIME, 0));
    return minutes * GOLDPERMINUTE;
}

std::optional<int32_t> jsInvasionplanet::UpgradeCost(int32_t level) const {
    // Levels 0 to 3 can have a cost, even if the list is longer.
    if (level < 0 || level >= 4 || level >= static_cast<int32_t>(UPGRADECRYSTAL.size())) return std::nullopt;
    return UPGRADECRYSTAL[static_cast<size_t>(level)];
}
