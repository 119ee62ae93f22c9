/*
 * Works out a stage's state from the last cleared stage, shows the matching marker and passes
 * fight clicks to the panel.
 */
#include "game/screens/worldmap/csMoiwarstage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/worldmap/csMoiwar.h"

csMoiwarstage::State csMoiwarstage::StateOf(int32_t stageindex, int32_t lastcleared) {
    // With 3 as the last cleared stage, 3 is Cleared, 4 is Next and 5 is Locked; with 0, stage 1
    // is Next.
    if (stageindex <= lastcleared) return State::Cleared;
    return stageindex == lastcleared + 1 ? State::Next : State::Locked;
}

void csMoiwarstage::InitMoiwarstage(int32_t stageindex, std::string_view name, int32_t lastcleared,
                                    csMoiwar* panel) {
    m_iStageindex = stageindex;
    m_lpMoiwar = panel;
    m_State = StateOf(stageindex, lastcleared);
    if (eng::Text* t = m_strName.get()) t->SetText(name);
    if (eng::GameObject* o = m_objClear.get()) o->SetActive(m_State == State::Cleared);
    if (eng::GameObject* o = m_objNext.get()) o->SetActive(m_State == State::Next);
    if (eng::GameObject* o = m_objLock.get()) o->SetActive(m_State == State::Locked);
    if (eng::Button* b = m_btnFight.get()) b->SetInteractable(m_State == State::Next);
}

void csMoiwarstage::OnClickedFight() {
    // Checked here as well as on the button, because this can also be called directly from code.
    if (m_State != State::Next) return;
    if (csMoiwar* panel = m_lpMoiwar.get()) panel->OnClickedFight(m_iStageindex);
}
