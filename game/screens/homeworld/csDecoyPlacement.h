#pragma once
// The placement request, as both decoy placing screens send it and show its answer.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
}
struct ZGS_PLACEMENT_DECOY_SUCC_U;

namespace decoyplace {

inline constexpr const char* kBlocked = "막혀있는 블록이 포함되어 있습니다. 다른 지역을 선택하세요.";
inline constexpr const char* kNoMaterial = "재료아이템이 부족합니다.";
inline constexpr const char* kRenewed = "모성이 갱신되었습니다. 처음부터 다시 시도하세요.";
inline constexpr const char* kSystem = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

// The failure text of a result code.
const char* FailText(int32_t result);
// Sends the placement of decoy `decoy` on `area` paid with `fuels` (the level screen's; none from
// the placement screen). The reply table applies the state (the quest counts; the fuel spent, or
// one more placement today).
eng::TaskOf<csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>> Place(int32_t area, int32_t decoy,
                                                         std::vector<ZGS_MYITEM> fuels, int32_t stamp);
// Shows a placement's answer; true on success. The map (`map`, or the lobby's map when none) shows
// the decoy and the lobby is shown and redrawn. A refusal shows its code's text, a success that does
// not decode the system text; another reply shows nothing.
bool Placed(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome, bool fromLevelScreen, eng::GameObject* map);

}  // namespace decoyplace
