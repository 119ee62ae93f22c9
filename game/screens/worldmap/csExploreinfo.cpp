#include "game/screens/worldmap/csExploreinfo.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"

std::string csExploreinfo::FormatTime(int32_t seconds) {
    const int32_t s = std::max(seconds, 0);
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60);
}

bool csExploreinfo::InitExploreinfo(int32_t exploreindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsExploretable* row = nullptr;
    if (db != nullptr)
        if (const auto it = db->m_hashExploretables.find(exploreindex); it != db->m_hashExploretables.end())
            row = it->second.get();
    if (row == nullptr) {
        eng::Debug::LogWarning("exploration {} is not in the table", exploreindex);
        return false;
    }
    m_iExploreindex = exploreindex;
    if (eng::Text* title = m_strTitle.get()) title->SetText(std::to_string(exploreindex));
    if (eng::Text* time = m_strTime.get()) time->SetText(FormatTime(row->TOTALTIME));
    return true;
}
