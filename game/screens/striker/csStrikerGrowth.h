#pragma once
// The striker growth rules the screens share: table look-ups, the exp caps, a fed striker's
// value, the weapon power, the grade letter of a weapon and the slot skills of an awakening step.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"

struct jsStrikerdata;
struct jsStrikerAwaken;
struct jsStrikerlevelupinfo;
struct jsStrikerskill;
struct jsStrikerskilldata;
struct jsStrikerTierinfo;
class csItem;
namespace eng {
class GameObject;
}

namespace strikergrowth {

inline constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";
inline constexpr const char* kTooManyText = "최대 100개까지만 사용가능합니다.";
inline constexpr int32_t kChipFirst = 1300001;
inline constexpr int32_t kMentalBlock = 600000;
inline constexpr size_t kMaxMaterials = 100;  // the most materials one use takes

std::shared_ptr<const jsStrikerdata> Kind(int32_t strikerindex);
const jsStrikerlevelupinfo* RankRow(std::u16string_view rank);
// Position of the rank in the grade rows, or -1.
int32_t RankPosition(std::u16string_view rank);
const jsStrikerAwaken* AwakenRow(int32_t step);
std::string Utf8(std::u16string_view text);

int64_t ExpAt(int32_t level);  // 0 without a row
int32_t ExpLevels();
// Feeding stops here: exp[MAXLEVEL] at "SS", else exp[MAXLEVEL + 1].
int64_t ExpCap(const ZGS_MYSTRIKER& record);
// The detail screen's cap: exp[min(MAXLEVEL + 1, top grade's MAXLEVEL)].
int64_t DetailExpCap(const ZGS_MYSTRIKER& record);
int32_t LevelFor(const ZGS_MYSTRIKER& record, int64_t exp);

// What a striker fed to another gives: B + B x AWAKENSTEP / N1 + EXP / N2, in 64 bits; a divisor
// of 0 or below drops its term and a star count outside the table gives 0.
int64_t MaterialValue(const ZGS_MYSTRIKER& record);
// DATA1 of the item; 0 without a row.
int32_t ItemValue(int32_t item);

// Owned strikers per kind.
csStrikercounts OwnedCounts();
// Owned strikers of the record's kind that are not locked (the record itself among them).
int32_t Duplicates(const ZGS_MYSTRIKER& record);

// Stat value 4 of the level raised by ATTACKDATA of awakening rows 1..AWAKENSTEP, then by
// m_fSpecialUp percent for element 5.
float WeaponPower(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind, float base);
// "C" below 300, "B" below 400, "A" below 500, else "S".
const char* RotateLetter(float rotatespeed);
// The mental band's exp bonus for a mental value out of `full`.
int32_t MentalBonus(int32_t fatigue, int32_t full);

// Skill `slot` (0 weapon, 1..4 passives, 5 active) of the kind at awakening step `step`, when it
// counts (the weapon needs ATTACKDATA1 above 0, the others an ATTACKTYPE); none otherwise.
const jsStrikerskill* SlotSkill(int32_t step, int32_t kind, int32_t slot);
const jsStrikerskill* SkillOf(const jsStrikerskilldata& data, int32_t slot);

// The skills a tier row unlocks at a star of 1 to 5, or none.
const std::vector<int32_t>* StarList(const jsStrikerTierinfo& row, int32_t star);
// A material cell's image (its object's first child) and the count label on it.
eng::GameObject* Image0(const csItem* cell);
void SetCount(const csItem* cell, const std::string& text);

}  // namespace strikergrowth
