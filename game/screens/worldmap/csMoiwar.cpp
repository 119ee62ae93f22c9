/*
 * Builds one row per moi-war stage each time the panel is enabled, and passes a row's fight click
 * on to the start screen.
 */
#include "game/screens/worldmap/csMoiwar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/screens/worldmap/csMoiwarstage.h"
#include "game/state/csUserManager.h"
#include "game/ui/csUIView.h"

void csMoiwar::OnEnable() { InitMoiwar(); }

void csMoiwar::InitMoiwar() {
    eng::GameObject* list = m_tfStagelist.get();
    if (list == nullptr) return;
    // The old rows go first, so showing the panel again doesn't double them; if the tables or the
    // user are missing, the list stays empty.
    csUIView::DestroyChildren(list);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db == nullptr || um == nullptr) return;
    for (const auto& [stage, rows] : db->m_hashMoiwarCsvs) {
        if (rows.empty() || !rows.front()) continue;  // a stage without waves cannot be fought
        std::string_view name;
        // A stage is named by its first wave; without a NAME cell the row gets an empty name.
        if (const auto it = rows.front()->find("NAME"); it != rows.front()->end()) name = it->second;
        if (eng::GameObject* row = csUIView::PlaceUnder(m_pfStage.get(), list))
            if (auto* view = row->GetComponent<csMoiwarstage>())
                view->InitMoiwarstage(stage, name, um->m_iMylastmoiwar, this);
    }
}

void csMoiwar::OnClickedFight(int32_t stageindex) {
    eng::GameObject* screen = m_StartMoiwarinfo.get();
    // With no start screen assigned the click does nothing.
    if (screen == nullptr) return;
    screen->SetActive(true);
    // The start screen lives in the mission screens: reached by its message.
    screen->SendMessage("InitStartMoiwarinfo", static_cast<int>(stageindex));
}
