/*
 * Turns the market tables' text cells into numbers and rows, and formats the prices, dates and
 * popup texts that the market and gacha screens share. Lookups go through csJsondatas::INSTANCE,
 * and absent data comes back as an empty text, 0 or null instead of an error, so callers can chain
 * them, as ColInt does with Col.
 */
#include "game/screens/market/csMarketRows.h"

#include <array>
#include <charconv>

#include "engine/text/Format.h"
#include "engine/util/Clock.h"

namespace market {

namespace {
// Col returns a reference, so its "nothing there" answer needs an object that outlives the call.
const csTablecell kEmpty;
}

const csTablecell& Col(const csRow& row, std::string_view column) {
    if (!row) return kEmpty;
    const csTablecell* cell = row->Find(column);
    return cell ? *cell : kEmpty;
}

// True for a column that is present but blank, which Col alone cannot tell from a missing one.
bool HasCol(const csRow& row, std::string_view column) {
    return row && row->find(std::string(column)) != row->end();
}

// Parsing stops at the first non-digit, so "12abc" gives 12; a number too large for int32_t gives
// 0.
int32_t ColInt(const csRow& row, std::string_view column) {
    const std::string& text = Col(row, column);
    int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ') ++first;
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are stepped over
    // first: " +15" gives 15.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() ? value : 0;
}

csRow MarketRow(int32_t type, int32_t uniqindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || type < 0 || type >= static_cast<int32_t>(data->m_hashMarketplanetcsvs.size()))
        return nullptr;
    const auto& table = data->m_hashMarketplanetcsvs[static_cast<size_t>(type)];
    if (!table) return nullptr;
    auto it = table->find(uniqindex);
    return it != table->end() ? it->second : nullptr;
}

std::string Popuptext(std::string_view key) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data != nullptr ? data->m_Popupcodes.GetText(key) : std::string();
}

// For 20310709 the last four digits are 709, so the month is 7 and the day 9: "Until 9 Jul". A
// month outside 1 to 12 leaves the name blank.
std::string UntilText(int64_t d) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int64_t month = (d % 10000) / 100;
    const int64_t day = d % 100;
    const char* name = month >= 1 && month <= 12 ? kMonths[static_cast<size_t>(month - 1)] : "";
    return "Until " + std::to_string(day) + " " + name;
}

// 1234567 becomes "1,234,567". Zero is handled apart because the "#" pattern prints no digit for
// it.
std::string MoneyText(int64_t value) {
    return value <= 0 ? std::string("0") : eng::Format("{0:#,###}", value);
}

// Year, month and day in this order make such numbers compare like the days they stand for.
int32_t TodayNumber() {
    const eng::DateTime now = eng::Clock::UtcNow();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

// 0 therefore means either "just now" or "not known".
int64_t SecondsSince(int64_t stamp) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return 0;
    const auto diff = data->GetTimeDiff(stamp);
    return diff ? diff->TotalSeconds() : 0;
}

}  // namespace market
