#pragma once
// Reading the market tables' text columns, and the market's shared texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/csJsondatas.h"

namespace market {

inline constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

// The column's text, empty when the row or the column is missing.
const csTablecell& Col(const csRow& row, std::string_view column);
bool HasCol(const csRow& row, std::string_view column);
// The column as a number; 0 when empty, missing or not a number.
int32_t ColInt(const csRow& row, std::string_view column);
// The row of an item in market table `type`, or none.
csRow MarketRow(int32_t type, int32_t uniqindex);
// The popup-code text under the key, empty without the tables.
std::string Popuptext(std::string_view key);
// "Until " + day + " " + the month's abbreviation, of a yyyyMMdd number.
std::string UntilText(int64_t yyyymmdd);
// "0" for 0 or less, else "{0:#,###}".
std::string MoneyText(int64_t value);
// Today (UTC) as yyyyMMdd.
int32_t TodayNumber();
// Whole seconds since a yyyyMMddHHmmss stamp (0 for a stamp that is no date).
int64_t SecondsSince(int64_t stamp);

}  // namespace market
