// The awakening screen's and the relationship list's replies.
#include <algorithm>

#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/Saturating.h"
#include "game/state/csUserManager.h"

// Item stacks and quest counts are applied even when the operator is not held; nullptr then
// reports that no record was changed.
const ZGS_MYOPERATOR* csUserManager::ApplyOperatorAwakenSucc(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec) {
    // A negative count is raised to 0 before the cast; as size_t it would turn huge and let the
    // whole list through.
    const size_t count = std::min(rec.m_arrItems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < count; ++i) SetItem(rec.m_arrItems[i]);
    for (size_t i = 0; i < rec.m_iNewquestcount.size() && i < m_iNewquestcount.size(); ++i)
        if (rec.m_iNewquestcount[i] > 0) m_iNewquestcount[i] = rec.m_iNewquestcount[i];
    const auto it = m_hashMyoperators.find(rec.m_iOperator);
    if (it == m_hashMyoperators.end()) return nullptr;
    it->second.m_iAwaken = rec.m_iAwakenstep;
    // RefreshOperator gets a copy, so its input does not alias the map entry, and the entry is
    // looked up afresh for the return.
    const ZGS_MYOPERATOR filed = it->second;
    RefreshOperator(filed);
    return &m_hashMyoperators.at(rec.m_iOperator);
}

std::vector<ZGS_MYITEM> csUserManager::ApplyRelationshipCompleteSucc(
    const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec) {
    const size_t count =
        std::min(rec.m_arrRewards.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    std::vector<ZGS_MYITEM> received(rec.m_arrRewards.begin(),
                                     rec.m_arrRewards.begin() + static_cast<long>(count));
    // Every listed stack is kept: a row gives one item, but a longer list must not be lost.
    for (const ZGS_MYITEM& item : received) AddItem(item.m_iItemindex, item.m_iCount);
    // Bonuses add up and stop at the int32 limit instead of wrapping: the maximum minus 1, plus
    // 50, stays at the maximum.
    m_iAddhp = sat::ToInt32(sat::Add(m_iAddhp, rec.m_iAddhp));
    m_iAddpower = sat::ToInt32(sat::Add(m_iAddpower, rec.m_iAddpower));
    return received;
}
