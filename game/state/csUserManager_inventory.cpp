// The inventory's replies: equipment dismantling.
#include <algorithm>

#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/state/csUserManager.h"

namespace {

// Both dismantle replies share one layout; counts are bounded by what the decoder kept.
template <class Rec, class Table>
void ApplyDrop(csUserManager& um, const Rec& rec, Table& table) {
    // The reply carries the new balance, not a gain. Going through MYGOLD also tells the
    // onGoldChanged listeners.
    um.MYGOLD(rec.m_lGold);
    // A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge size_t
    // and the limit would be the whole list.
    const size_t gained =
        std::min(rec.m_arrRecvitems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < gained; ++i)
        um.AddItem(rec.m_arrRecvitems[i].m_iItemindex, rec.m_arrRecvitems[i].m_iCount);
    const size_t removed = std::min(rec.m_iMyequip.size(), static_cast<size_t>(std::max(rec.m_iCount, 0)));
    // Erasing by key does nothing for a number the table lacks.
    for (size_t i = 0; i < removed; ++i) table.erase(rec.m_iMyequip[i]);
}

}  // namespace

void csUserManager::ApplyDropOperatorequipsSucc(const ZGS_DROP_OPERATOREQUIPS_SUCC_U& rec) {
    ApplyDrop(*this, rec, m_hashMyoperatorequips);
}

void csUserManager::ApplyDropSpaceshipequipsSucc(const ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& rec) {
    ApplyDrop(*this, rec, m_hashMyspaceshipquips);
}
