// The operator screens' replies: level-up, equipment and the lead operator.
#include <algorithm>

#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/state/csUserManager.h"

// Stores the reply's first operator record under the number `shown`. Gold, quest counts and items
// are applied before the lookup, so they count even when that operator is not owned and null is
// returned.
const ZGS_MYOPERATOR* csUserManager::ApplyOperatorLevelupSucc(const ZGS_OPERATOR_LEVELUP_SUCC_U& rec,
                                                              int32_t shown) {
    MYGOLD(rec.m_lGold);
    ApplyNewquestcounts(rec.m_iNewquestcount);
    // The loop takes the smaller of the stated count and the list's length, with a negative count
    // read as 0: a count of 5 with 2 items stores 2.
    const size_t count = std::min(rec.m_arrItems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < count; ++i) SetItem(rec.m_arrItems[i]);
    const auto it = m_hashMyoperators.find(shown);
    if (shown < 1 || it == m_hashMyoperators.end()) return nullptr;
    it->second = rec.m_arrOperators[0];
    const ZGS_MYOPERATOR filed = it->second;
    // The teams carry copies of the operator, which would otherwise keep the old level.
    RefreshOperator(filed);
    return &m_hashMyoperators.at(shown);
}

// Operator and piece name each other, and both ends have to change together. If 1 wears 11, 2
// wears 12 and the reply gives 12 to 1, then 11 becomes free, 2 wears nothing and 12 names 1. A
// piece of 0 takes off what is worn; an operator that is not owned changes nothing.
void csUserManager::ApplyEquipOperatorequipSucc(const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec) {
    const int32_t who = rec.m_iOperator;
    const int32_t piece = rec.m_iOperatorequip;
    const auto op = m_hashMyoperators.find(who);
    if (op == m_hashMyoperators.end()) return;

    const int32_t before = op->second.m_iEquipuniqindex;
    if (before > 0 && before != piece)
        if (const auto worn = m_hashMyoperatorequips.find(before); worn != m_hashMyoperatorequips.end())
            worn->second.m_iOperatoruniqindex = 0;
    op->second.m_iEquipuniqindex = piece;

    ZGS_MYOPERATOR other;  // the piece's earlier wearer, when another owned operator
    if (piece > 0) {
        if (const auto it = m_hashMyoperatorequips.find(piece); it != m_hashMyoperatorequips.end()) {
            const int32_t earlier = it->second.m_iOperatoruniqindex;
            // The earlier wearer is cleared only while its own record still names this piece. If
            // it has another one by now, that one stays.
            if (earlier > 0 && earlier != who)
                if (const auto x = m_hashMyoperators.find(earlier);
                    x != m_hashMyoperators.end() && x->second.m_iEquipuniqindex == piece) {
                    x->second.m_iEquipuniqindex = 0;
                    other = x->second;
                }
            it->second.m_iOperatoruniqindex = who;
        }
    }
    const ZGS_MYOPERATOR mine = op->second;
    // Every team holding the operator takes the change, not only the first one found: a stale
    // copy would fly a piece the operator no longer wears.
    RefreshOperator(mine);
    RefreshOperator(other);  // an empty record names no slot
}

// The lead number is stored even when it is 0 or names an operator not owned; those cases only
// make the result null. The reply's skin is left for ApplySeniorSkin.
const ZGS_MYOPERATOR* csUserManager::ApplySetSeniorOperatorSucc(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec) {
    m_iSenioroperatorindex = rec.m_iSenioroperatorindex;
    if (rec.m_iSenioroperatorindex < 1) return nullptr;
    const auto it = m_hashMyoperators.find(rec.m_iSenioroperatorindex);
    return it == m_hashMyoperators.end() ? nullptr : &it->second;
}

// Writes the skin to the owned operator's record and leaves the lead number as it is.
const ZGS_MYOPERATOR* csUserManager::ApplySeniorSkin(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec) {
    if (rec.m_iSenioroperatorindex < 1) return nullptr;
    const auto it = m_hashMyoperators.find(rec.m_iSenioroperatorindex);
    if (it == m_hashMyoperators.end()) return nullptr;
    it->second.m_iSkin = rec.m_iSkinindex;
    return &it->second;
}
