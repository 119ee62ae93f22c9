#pragma once
// The skin numbering of the library (0..17) and its unlock rules, shared by the operator cards,
// the operator view, the lead skin value and the editor value:
//   0 base; 1..3, 7..11 mission skins (the last cleared normal mission reaches the operator's entry
//   of the mission-boss table); 4 / 5 item skins of kind 1 / 2; 6, 15, 16, 17 the first to fourth
//   transform skin (item kind 10); 12..14 unused.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ZGS_MYOPERATOR;
struct jsSkinResources;

namespace csLibrarySkins {

inline constexpr int32_t kSkins = 18;
using Items = std::array<int32_t, kSkins>;

bool IsMissionSkin(int32_t skin);
bool IsItemSkin(int32_t skin);  // 4, 5 and the transform skins
bool IsTransformSkin(int32_t skin);

// The skin items of an operator by skin number (0 where none).
Items SkinItems(int32_t operatorindex);
// The mission that unlocks a mission skin of the operator, when the table names one.
std::optional<int32_t> MissionOf(int32_t skin, int32_t operatorindex);
bool Owns(int32_t itemindex);
// Whether the player has that skin of the operator.
bool Unlocked(int32_t skin, int32_t operatorindex, const Items& items);

// The skin a view opens on: the lead's stored SKIN read back into 0..17; 0 for anything else,
// also for a stored value that names no button (18, an unknown item).
int32_t StartSkin(const ZGS_MYOPERATOR& record, bool lead);
// The skin value sent with the lead request for a selected skin.
int32_t LeadValue(int32_t operatorindex, int32_t skin);
// The skin value handed to the arrangement editor; none when the pick is refused (skin item
// present but not owned, skin out of range).
std::optional<int32_t> EditorValue(int32_t operatorindex, int32_t skin);
// The speech table key of a selected skin.
int32_t SpeechKey(int32_t skin);

// Whether a table-named resource stays under its root: not empty, no ".." part, no leading
// separator, no drive letter, no NUL.
bool SafeName(std::string_view name);

}  // namespace csLibrarySkins
