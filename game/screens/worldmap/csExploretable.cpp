#include "game/screens/worldmap/csExploretable.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/state/csUserManager.h"

void csExploretable::InitExploretable(int32_t exploreindex, csWorldmap2* worldmap) {
    m_iExploreindex = exploreindex;
    m_lpWorldmap = worldmap;
    m_State = State::Idle;
    const ExploreRecord* running = nullptr;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (exploreindex > 0)
            for (const ExploreRecord& e : um->m_arrMyexplores)
                if (e.m_iExploreindex == exploreindex) running = &e;
    if (running != nullptr) m_State = State::Running;
    if (eng::Text* name = m_strName.get()) name->SetText(std::to_string(exploreindex));
    if (eng::Text* state = m_strState.get()) state->SetText(running != nullptr ? Remaining(*running) : "");
}

std::string csExploretable::Remaining(const ExploreRecord& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const auto row = db->m_hashExploretables.find(record.m_iExploreindex);
    const auto elapsed = db->GetTimeDiff(record.m_lStarttime);
    // A start the clock cannot read counts as just begun.
    const int64_t done = (elapsed ? elapsed->TotalSeconds() : 0) + record.m_iCreditedseconds;
    const int64_t total =
        row != db->m_hashExploretables.end() && row->second ? std::max(row->second->TOTALTIME, 0) : 0;
    const int64_t left = std::clamp<int64_t>(total - done, 0, total);
    return csExploreinfo::FormatTime(static_cast<int32_t>(left));
}

void csExploretable::OnClickedGetReward() {
    if (m_State != State::Idle) return;
    if (csWorldmap2* map = m_lpWorldmap.get()) map->ShowExploreinfo(m_iExploreindex);
}
