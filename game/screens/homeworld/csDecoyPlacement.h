#pragma once
// The placement reply, as both decoy placing screens handle it.

#include <vector>

#include "game/net/PacketEntry.h"

namespace eng {
class GameObject;
}

namespace decoyplace {

inline constexpr const char* kBlocked = "막혀있는 블록이 포함되어 있습니다. 다른 지역을 선택하세요.";
inline constexpr const char* kNoMaterial = "재료아이템이 부족합니다.";
inline constexpr const char* kRenewed = "모성이 갱신되었습니다. 처음부터 다시 시도하세요.";
inline constexpr const char* kSystem = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

// The failure text of a result code.
const char* FailText(int32_t result);
// Reads the first reply: on success the quest counts, the map (`map`, or the lobby's map when
// none) and the lobby are updated and true returned; the level screen's placement lowers the
// fuel items spent, the placement screen's counts one more placement today. A failure shows its
// text; anything else changes nothing.
bool Process(std::vector<PacketEntry>& replies, eng::GameObject* map, bool fromLevelScreen);

}  // namespace decoyplace
