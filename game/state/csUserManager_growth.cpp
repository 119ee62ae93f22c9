// The operator growth popups' replies: rank-up and level reset.
#include <algorithm>

#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"

// Returns the filed entry itself, not a copy. Null means that the reply named no operator; its
// gold and items have been applied by then.
const ZGS_MYOPERATOR* csUserManager::ApplyOperatorRankupSucc(const ZGS_OPERATOR_RANKUP_SUCC_U& rec) {
    MYGOLD(rec.m_lGold);
    // A negative count reads as 0 and one beyond the list stops at its end, so a count of 5 with
    // two items sets two.
    const size_t count = std::min(rec.m_arrItems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < count; ++i) SetItem(rec.m_arrItems[i]);
    if (rec.m_iOperator < 1) return nullptr;
    m_hashMyoperators[rec.m_iOperator] = rec.m_arrOperators[0];
    const ZGS_MYOPERATOR filed = rec.m_arrOperators[0];
    RefreshOperator(filed);
    return &m_hashMyoperators.at(rec.m_iOperator);
}

// The shown record may be the table's own entry, so it is copied before the rank and level are
// changed.
std::vector<ZGS_MYITEM> csUserManager::ApplyRefundOperatorSucc(const ZGS_REFUND_OPERATOR_SUCC_U& rec,
                                                               const ZGS_MYOPERATOR& shown) {
    MYGOLD(rec.m_lMygold);
    m_iCrystal = rec.m_iCrystal;
    // Filed under its own number only: a reply naming another operator must not overwrite it.
    if (shown.m_iUniqindex >= 1 && shown.m_iUniqindex == rec.m_iOperator) {
        ZGS_MYOPERATOR record = shown;
        record.m_strRank.assign(1, u'C');
        record.m_iLevel = 1;
        m_hashMyoperators[record.m_iUniqindex] = record;
        RefreshOperator(record);
    }
    std::vector<ZGS_MYITEM> received;
    auto take = [&](const std::vector<ZGS_MYITEM>& list, int32_t n) {
        const size_t count = std::min(list.size(), static_cast<size_t>(std::max(n, 0)));
        for (size_t i = 0; i < count; ++i) {
            received.push_back(list[i]);
            // Each item is returned to the caller, but the ones IsShownOnlyItem picks out are not
            // added to the stock.
            if (!IsShownOnlyItem(list[i].m_iItemindex)) AddItem(list[i].m_iItemindex, list[i].m_iCount);
        }
    };
    // The order matters to the caller: the second list's items come first in the result.
    take(rec.m_arrSeconditems, rec.m_iSecondcount);
    take(rec.m_arrListitems, rec.m_iListcount);
    return received;
}
