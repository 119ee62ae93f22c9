// The parts screens' replies, applied to the owned part records, the teams and the wallet.
#include <algorithm>

#include "game/protocol/zgsParts.h"
#include "game/state/csUserManager.h"

namespace {
constexpr int32_t kBoostmoney = 8;  // the item rerolls spend and dismantling yields
}  // namespace

// The new record goes to the end of the list, so positions shift: replacing 2 in 1, 2, 3, 4 gives
// 1, 3, 4, 2. A number not in the list is simply added, and one of 0 or less is ignored.
void csUserManager::ReplaceMypart(const ZGS_MYPART& rec) {
    if (rec.m_iUniqindex <= 0) return;
    std::erase_if(m_arrMyparts, [&](const ZGS_MYPART& p) { return p.m_iUniqindex == rec.m_iUniqindex; });
    m_arrMyparts.push_back(rec);
    RefreshParts(rec);
}

ZGS_MYPART csUserManager::ApplyLockPartsSucc(const ZGS_LOCK_PARTS_SUCC_U& rec, const ZGS_MYPART& shown) {
    const auto held = std::find_if(m_arrMyparts.begin(), m_arrMyparts.end(),
                                   [&](const ZGS_MYPART& p) { return p.m_iUniqindex == shown.m_iUniqindex; });
    // A copy is needed because ReplaceMypart erases from the list, which invalidates `held`. The
    // held record is preferred, as the shown one may be older.
    ZGS_MYPART part = held != m_arrMyparts.end() ? *held : shown;
    part.m_iLock = rec.m_iIslock;
    ReplaceMypart(part);
    return part;
}

void csUserManager::ApplyTierupPartsSucc(const ZGS_TIERUP_PARTS_SUCC_U& rec) {
    const ZGS_MYPART& upgraded = rec.m_arrParts[0];
    ReplaceMypart(upgraded);
    std::erase_if(m_arrMyparts, [&](const ZGS_MYPART& p) {
        // The upgraded part stays even when the reply also lists it as a material.
        if (p.m_iUniqindex == upgraded.m_iUniqindex) return false;
        return std::find(rec.m_iMaterials.begin(), rec.m_iMaterials.end(), p.m_iUniqindex) !=
               rec.m_iMaterials.end();
    });
}

void csUserManager::ApplyRerollPartsSucc(const ZGS_REROLL_PARTS_SUCC_U& rec) {
    // The count is the new total here, while dismantling adds to the stack.
    SetItem(ZGS_MYITEM{kBoostmoney, rec.m_arrMaterial[0].m_iCount});
    ReplaceMypart(rec.m_arrParts[0]);
    ApplyNewquestcounts(rec.m_iNewquestcount);
}

void csUserManager::ApplyDropPartsSucc(const ZGS_DROP_PARTS_SUCC_U& rec, std::span<const int32_t> removed) {
    MYGOLD(rec.m_lGold);
    AddItem(kBoostmoney, rec.m_iRecvmaterial);
    // Teams hold parts of their own, so erasing from the list alone would leave the removed ones
    // seated.
    ClearPartsSlots(removed);
    std::erase_if(m_arrMyparts, [&](const ZGS_MYPART& p) {
        return std::find(removed.begin(), removed.end(), p.m_iUniqindex) != removed.end();
    });
    ApplyNewquestcounts(rec.m_iNewquestcount);
}
