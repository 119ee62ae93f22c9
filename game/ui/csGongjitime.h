#pragma once
// "GONGJILASTTIME": the time of the newest notice listed so far (yyyyMMddHHmmss) as the decimal
// text of a 64-bit number; the notice popup writes it, the lobby badges its notice button by it.

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace csGongjitime {

inline constexpr const char* kKey = "GONGJILASTTIME";

// 0 when absent or not a number.
inline int64_t Read() {
    const std::string text = eng::PlayerPrefs::GetString(kKey);
    int64_t value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && end == text.data() + text.size() ? value : 0;
}

inline void Store(int64_t value) { eng::PlayerPrefs::SetString(kKey, std::to_string(value)); }

}  // namespace csGongjitime
