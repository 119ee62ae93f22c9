#include "game/screens/worldmap/csExploretable.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/state/csUserManager.h"

void csExploretable::InitExploretable(int32_t exploreindex, csWorldmap2* worldmap) {
    m_iExploreindex = exploreindex;
    m_lpWorldmap = worldmap;
    m_State = State::Idle;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (exploreindex > 0 &&
            std::any_of(um->m_arrMyexplores.begin(), um->m_arrMyexplores.end(),
                        [&](const ExploreRecord& e) { return e.m_iExploreindex == exploreindex; }))
            m_State = State::Running;
    if (eng::Text* name = m_strName.get()) name->SetText(std::to_string(exploreindex));
    if (eng::Text* state = m_strState.get()) state->SetText(m_State == State::Idle ? "" : "...");
}

void csExploretable::OnClickedGetReward() {
    if (m_State != State::Idle) return;
    if (csWorldmap2* map = m_lpWorldmap.get()) map->ShowExploreinfo(m_iExploreindex);
}
