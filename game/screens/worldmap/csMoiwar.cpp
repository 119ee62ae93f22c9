#include "game/screens/worldmap/csMoiwar.h"

#include "engine/core/GameObject.h"

void csMoiwar::OnClickedFight(int32_t stageindex) {
    eng::GameObject* screen = m_StartMoiwarinfo.get();
    if (screen == nullptr) return;
    screen->SetActive(true);
    // The start screen lives in the mission screens: reached by its message.
    screen->SendMessage("InitStartMoiwarinfo", static_cast<int>(stageindex));
}
