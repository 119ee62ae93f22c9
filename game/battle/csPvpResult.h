#pragma once
// The arena result screen as the battle opens it: its template and the message it answers.
#include <string_view>

inline constexpr std::string_view kPvpresultTemplate = "csPvpsoloresult";
inline constexpr const char* kPvp3on3resultMessage = "StartComplete3on3";
inline constexpr const char* kPvpsoloresultMessage = "StartCompleteSolo";
