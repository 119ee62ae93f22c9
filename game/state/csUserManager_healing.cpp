// The healing room's replies and the operator item use: beds, hearts and the healed operator.
#include <algorithm>

#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"

namespace {

// The values are matched by position, so their order must follow the fields of ZGS_MYHEALSLOT. The
// unlock flag ends up in m_iSpare.
ZGS_MYHEALSLOT StateBed(const NetHealingslot& bed) {
    return {bed.m_iHealindex, bed.m_iHealoperator, bed.m_lStarttime, bed.m_iUnlock};
}

}  // namespace

void csUserManager::ApplyEnterHealingroomSucc(const ZGS_ENTER_HEALINGROOM_SUCC_U& rec) {
    ZGS_MYITEM hearts = rec.m_arrHeart[0];
    hearts.m_iItemindex = kHeartItemindex;
    SetItem(hearts);
    // The reply lists the beds in full, so both tables are emptied first; a bed or operator it
    // leaves out would otherwise stay.
    m_hashMyhealoperators.clear();
    m_hashMyhealtables.clear();
    const size_t n =
        std::min(rec.m_arrHealslots.size(), static_cast<size_t>(std::max(rec.m_iHealslotcount, 0)));
    for (size_t i = 0; i < n; ++i) {
        const ZGS_MYHEALSLOT bed = StateBed(rec.m_arrHealslots[i]);
        m_hashMyhealtables[bed.m_iSlotindex] = bed;
        // The operator table holds a copy of the bed, so a later change must be made in both
        // tables. Empty beds are filed only by bed number.
        if (bed.m_iOperatorindex > 0) m_hashMyhealoperators[bed.m_iOperatorindex] = bed;
    }
}

void csUserManager::ApplyHealingUnlockindexSucc(const ZGS_HEALING_UNLOCKINDEX_SUCC_U& rec) {
    MYGOLD(rec.m_lGold);
    m_iCrystal = rec.m_iMycrystal;
    ApplyNewquestcounts(rec.m_iNewquestcount);
    if (rec.m_iHealingindex < 0) return;  // no bed has that number
    // A bed already known keeps its operator and start time. A new one starts blank and needs its
    // number written in.
    auto [it, added] = m_hashMyhealtables.try_emplace(rec.m_iHealingindex);
    if (added) it->second.m_iSlotindex = rec.m_iHealingindex;
    it->second.m_iSpare = 1;
}

// The bed is kept and only its operator cleared, so its start time and unlock flag remain. Erasing
// an operator who is in no bed does nothing.
void csUserManager::ApplyHealingOutOperatorSucc(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec) {
    if (rec.m_iOperator > 0) m_hashMyoperators[rec.m_iOperator] = rec.m_arrOperators[0];
    m_hashMyhealoperators.erase(rec.m_iOperator);
    if (const auto bed = m_hashMyhealtables.find(rec.m_iHealingindex); bed != m_hashMyhealtables.end())
        bed->second.m_iOperatorindex = 0;
    ApplyNewquestcounts(rec.m_iNewquestcount);
    if (rec.m_arrHeartitem[0].m_iItemindex == kHeartItemindex) SetItem(rec.m_arrHeartitem[0]);
}

// Only stacks already held are overwritten; an item missing from the table is not added. The
// reply's operator is filed under the number the caller passes.
void csUserManager::ApplyUseOperatorItemSucc(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec, int32_t shown) {
    const size_t n = std::min(rec.m_arrUseitems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < n; ++i)
        if (const auto it = m_hashMyitems.find(rec.m_arrUseitems[i].m_iItemindex); it != m_hashMyitems.end())
            it->second = rec.m_arrUseitems[i];
    ApplyNewquestcounts(rec.m_iNewquestcount);
    if (shown > 0) m_hashMyoperators[shown] = rec.m_arrOperators[0];
}
