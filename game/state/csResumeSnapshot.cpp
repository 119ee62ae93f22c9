#include "game/state/csResumeSnapshot.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace csResumeSnapshot {

namespace {
const char* const kRewardKeys[] = {"GAMING.REWARD.OPERATOR.COUNT",      "GAMING.REWARD.ITEM.COUNT",
                                   "GAMING.REWARD.PINK.COUNT",          "GAMING.REWARD.PARTS.COUNT",
                                   "GAMING.REWARD.OPERATOREQUIP.COUNT", "GAMING.REWARD.SPACESHIPEQUIP.COUNT"};
}  // namespace

void Clear() {
    eng::PlayerPrefs::SetInt("GAMING.WAVE", 0);
    eng::PlayerPrefs::SetInt("GAMING.BUFFCOUNT", 0);
    eng::PlayerPrefs::SetInt("GAMING.GOLD", 0);
    eng::PlayerPrefs::SetDouble("GAMING.HP", 0.0);
    for (int n = 0; n < 2; ++n)
        for (const char* key : kRewardKeys) eng::PlayerPrefs::SetInt(std::string(key) + std::to_string(n), 0);
}

}  // namespace csResumeSnapshot
