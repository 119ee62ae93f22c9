/*
 * Works out what the research screens need to know about an ability: its level, its effect text,
 * its gauge and the price of its next level. Nothing is stored here; each call reads the loaded
 * tables through csJsondatas, and Costs also reads the player's gold and items through
 * csUserManager. Levels count from 1, so the value of a level sits one place lower in DATAS, and a
 * price is filed under the level to be reached. CanLevelup builds on Costs, so a broken price row
 * also blocks the level-up.
 */
#include "game/screens/homeworld/csResearchUtil.h"

#include <charconv>
#include <string_view>

#include "game/data/csJsondatas.h"
#include "game/data/jsContentrecords.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csHomeworldReplies.h"
#include "game/state/csUserManager.h"

namespace research {

int32_t LevelAt(const std::u16string& levels, int32_t n) {
    if (n < 0 || static_cast<size_t>(n) >= levels.size()) return 0;
    const char16_t c = levels[static_cast<size_t>(n)];
    // One character holds one level, so '3' gives 3 and no level above 9 can be stored.
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

bool SetLevel(std::u16string& levels, int32_t n, const std::u16string& levelchar) {
    return homeworldreplies::SetAbilityLevel(levels, n, levelchar);
}

const std::vector<jsAbilityinfo>& Abilities() {
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::vector<jsAbilityinfo> kNone;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Userinfos || !db->m_Userinfos->ABILITYINFO) return kNone;
    return *db->m_Userinfos->ABILITYINFO;
}

const jsAbilityinfo* Ability(int32_t n) {
    for (const jsAbilityinfo& row : Abilities())
        if (row.INDEX == n) return &row;
    return nullptr;
}

int32_t Levels(const jsAbilityinfo& row) { return row.DATAS ? static_cast<int32_t>(row.DATAS->size()) : 0; }

std::string Value(const jsAbilityinfo& row, int32_t level) {
    if (level < 1 || level > Levels(row)) return {};
    char buf[32];
    // The shortest form drops needless decimals: 1.5f becomes "1.5" and 2.f becomes "2".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, (*row.DATAS)[static_cast<size_t>(level - 1)]);
    return ec == std::errc{} ? std::string(buf, end) : std::string();
}

std::string EffectText(const jsAbilityinfo& row, int32_t level) {
    // A missing or empty DATAADD counts as a decrease.
    const bool up = row.DATAADD && !row.DATAADD->empty() && row.DATAADD->front() == '+';
    return homeworld::Popupcode(up ? "csResearchhistory1-1" : "csResearchhistory1-2") + " " +
           row.DESC_ENG.value_or("") + " " + Value(row, level) + "% ";
}

float Gauge(const jsAbilityinfo& row, int32_t level) {
    const int32_t levels = Levels(row);
    return levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0.f;
}

namespace {

// The parts are views into `text`, which must outlive them. "7,30" gives "7" and "30", "7," gives
// "7" and an empty part, and an empty text gives no parts.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<int32_t> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up, so "5x" is refused rather than read as 5.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::vector<csCost>> Costs(int32_t n, int32_t level) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return std::nullopt;
    const auto ability = db->m_hashResearchCsvs.find(n);
    if (ability == db->m_hashResearchCsvs.end()) return std::nullopt;
    // For an ability at level 3 this looks up row 4.
    const auto next = ability->second.find(level + 1);
    if (next == ability->second.end() || !next->second) return std::nullopt;
    const csTablerow& row = *next->second;
    const auto items = row.find("NEEDITEM");
    const auto counts = row.find("NEEDCOUNT");
    if (items == row.end() || counts == row.end()) return std::nullopt;
    const std::vector<std::string_view> itemlist = Split(items->second), countlist = Split(counts->second);
    // Item i is paired with count i, so lists of unequal length cannot be matched up.
    if (itemlist.size() != countlist.size()) return std::nullopt;
    const csUserManager* um = csUserManager::INSTANCE.get();
    std::vector<csCost> costs;
    for (size_t i = 0; i < itemlist.size(); ++i) {
        const std::optional<int32_t> item = Number(itemlist[i]), count = Number(countlist[i]);
        if (!item || !count) return std::nullopt;
        csCost c{*item, *count, std::string(countlist[i]), false};
        if (um != nullptr) {
            // These two item numbers are paid from m_lGold; the others are looked up in the
            // player's items, where a missing entry means not met.
            if (c.item == 7 || c.item == 9) {
                c.met = um->m_lGold >= c.count;
            } else {
                const auto held = um->m_hashMyitems.find(c.item);
                c.met = held != um->m_hashMyitems.end() && held->second.m_iCount >= c.count;
            }
        }
        costs.push_back(std::move(c));
    }
    return costs;
}

// A price row with both lists empty gives no costs, and the level-up is then allowed.
bool CanLevelup(int32_t n, int32_t level) {
    const std::optional<std::vector<csCost>> costs = Costs(n, level);
    if (!costs) return false;
    for (const csCost& c : *costs)
        if (!c.met) return false;
    return true;
}

}  // namespace research
