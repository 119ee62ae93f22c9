/*
 * Passes the option click to the current game manager, if there is one.
 */
#include "game/battle/results/csSingleui.h"

#include "game/battle/csGameManager.h"

void csSingleui::OnClickedSetting() {
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->OnClickedSetting();
}
