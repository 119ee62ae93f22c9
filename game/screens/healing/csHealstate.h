#pragma once
// The healing rules the room, its cards and the healing menu share: healing seconds per mental
// point after research, seconds per heart after the premium, and a bed's state at a given time.
// Plain functions of the record, the tables and the time passed in, so tests reach them directly.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Clock.h"
#include "game/protocol/zgsOwned.h"

class csJsondatas;

namespace csHealstate {

inline constexpr int32_t kHeartitem = 12;
inline constexpr size_t kResearch = 12;  // the healing research: digit 12 of the levels

// HEALTIME shortened by the healing research's percent; a level text under 13 characters, a digit
// below 1 or a level the research row does not list shortens nothing.
int32_t HealSeconds(const csJsondatas& db, std::u16string_view abilitylevels);
// HEARTTIME shortened by the monthly premium's percent.
int32_t HeartSeconds(const csJsondatas& db, bool premium);
// MAXFATIGUE, 0 without the settings.
int32_t MaxFatigue(const csJsondatas& db);

// Whole seconds from the bed's start (yyyyMMddHHmmss, UTC) to now; 0 for a stamp that is no date
// or lies ahead.
int64_t Elapsed(int64_t starttime, eng::DateTime now);

struct State {
    int64_t left = 0;     // seconds until the mental is full
    float gauge = 0.f;    // 0..1
    int32_t percent = 0;  // floor(gauge x 100)
    int64_t hearts = 0;   // hearts earned so far
    std::string time;     // left as "HH:MM:SS"
};
// A healing seconds, heart seconds or full mental of 0 or less heals nothing: 0 hearts and an
// empty gauge.
State Heal(int32_t fatigue, int64_t elapsed, int32_t healseconds, int32_t heartseconds, int32_t maxfatigue);
// The state of an operator with `fatigue` lying in `bed` at `now`.
State Heal(const ZGS_MYHEALSLOT& bed, int32_t fatigue, const csJsondatas& db,
           std::u16string_view abilitylevels, bool premium, eng::DateTime now);

// The mental value now (single precision): elapsed / healseconds + fatigue; fatigue alone when
// the healing seconds are 0 or less.
float MentalNow(int32_t fatigue, int64_t elapsed, int32_t healseconds);

// "0" below 1, else with thousands separators.
std::string CountText(int64_t count);
// "+1 / <size=24>" + minutes per heart + "min</size>".
std::string HeartRateText(int32_t heartseconds);

}  // namespace csHealstate
