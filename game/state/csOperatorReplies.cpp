/*
 * Applies the replies about operators, their equipment and their healing beds, and enters them in
 * the reply table. The records carry finished values, so the steps mostly overwrite held entries
 * instead of adding or subtracting. Entries are filed by unique number, and a record whose number
 * is below 1 is not filed. Where a reply alone does not tell enough, the step is entered with the
 * request's reader as well and receives both.
 */
#include "game/state/csOperatorReplies.h"

#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace operatorreplies {

void ApplyOperatorLevelup(csUserManager& um, const ZGS_OPERATOR_LEVELUP_SUCC_U& rec,
                          const ZGS_OPERATOR_LEVELUP& asked) {
    // The operator's number comes from the request and is passed on beside the reply.
    um.ApplyOperatorLevelupSucc(rec, asked.m_iOperator);
}

void ApplyBuyOperator(csUserManager& um, const ZGS_BUY_OPERATOR_SUCC_U& rec) {
    // The cost is written before the check below, so the spent stack is up to date even when no
    // operator can be filed. The record replaces the held stack; nothing is subtracted here.
    um.m_hashMyitems[rec.m_arrCostitem[0].m_iItemindex] = rec.m_arrCostitem[0];
    // An operator without a number cannot be filed.
    const ZGS_MYOPERATOR recruited = rec.m_arrOperators[0];
    if (recruited.m_iUniqindex < 1) return;
    um.m_hashMyoperators[recruited.m_iUniqindex] = recruited;
    // Follows the filing, so the refresh finds the new operator among those held.
    um.RefreshOperator(recruited);
}

// The request tells a change from a removal: a piece number of 0 asks for the operator's equipment
// to be taken off.
void ApplyEquipOperatorequip(csUserManager& um, const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec,
                             const ZGS_EQUIP_OPERATOREQUIP& asked) {
    um.ApplyEquipOperatorequipSucc(rec);
    // Taken off: no piece is left worn by the operator.
    if (asked.m_iOperatorequip != 0) return;
    // Frees every other piece still marked as worn by this operator. If pieces 20 and 21 both name
    // operator 7 and the reply names 20, then 21 is set to 0 here and 20 stays as the state's own
    // step left it.
    for (auto& [index, piece] : um.m_hashMyoperatorequips)
        if (piece.m_iOperatoruniqindex == rec.m_iOperator && index != rec.m_iOperatorequip)
            piece.m_iOperatoruniqindex = 0;
}

// Files the raised piece, drops the pieces used up for it and brings the chip stacks up to date. A
// reply without a valid piece number changes none of the three.
void ApplyLevelupOperatorequip(csUserManager& um, const ZGS_LEVELUP_OPERATOREQUIP_SUCC_U& rec) {
    const ZGS_MYOPERATOREQUIP levelled = rec.m_arrEquip[0];
    if (levelled.m_iUniqindex < 1) return;  // a piece without a number cannot be filed
    um.m_hashMyoperatorequips[levelled.m_iUniqindex] = levelled;
    // Stops at the smaller of the count and the array's size, and a negative count reads nothing
    // because it is compared first, while still signed. The raised piece is skipped if it is
    // listed too, or the entry just filed would be erased.
    for (int32_t i = 0; i < rec.m_iUsechipcount && static_cast<size_t>(i) < rec.m_iUsechips.size(); ++i)
        if (rec.m_iUsechips[static_cast<size_t>(i)] != levelled.m_iUniqindex)
            um.m_hashMyoperatorequips.erase(rec.m_iUsechips[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < rec.m_iChipcount && static_cast<size_t>(i) < rec.m_arrChipitems.size(); ++i) {
        const ZGS_MYITEM& stack = rec.m_arrChipitems[static_cast<size_t>(i)];
        // A stack the player does not hold is skipped, not added.
        if (const auto it = um.m_hashMyitems.find(stack.m_iItemindex); it != um.m_hashMyitems.end())
            it->second = stack;
    }
}

void ApplyLockOperatorequip(csUserManager& um, const ZGS_LOCK_OPERATOREQUIP_SUCC_U& rec) {
    // The flag is copied from the reply, not toggled, so applying the same reply twice gives the
    // same result. An unknown piece is ignored without filing an empty entry.
    if (const auto it = um.m_hashMyoperatorequips.find(rec.m_iMyequip); it != um.m_hashMyoperatorequips.end())
        it->second.m_iLock = rec.m_iIslock;
}

// Each bed is kept under two keys, by the operator lying in it and by its own number, and both
// entries get the same record.
void ApplyHealingSetOperators(csUserManager& um, const ZGS_HEALING_SET_OPERATORS_SUCC_U& rec) {
    for (int32_t i = 0; i < rec.m_iSetcount && static_cast<size_t>(i) < rec.m_arrSetslots.size(); ++i) {
        const NetHealingslot& bed = rec.m_arrSetslots[static_cast<size_t>(i)];
        // The wire's bed in the state's form; its fourth field is the unlock flag.
        const ZGS_MYHEALSLOT stored{bed.m_iHealindex, bed.m_iHealoperator, bed.m_lStarttime, bed.m_iUnlock};
        // An empty bed names no operator to file it under.
        if (bed.m_iHealoperator >= 1) um.m_hashMyhealoperators[bed.m_iHealoperator] = stored;
        // Done for an empty bed too, so the entry under its number loses the operator it named
        // before.
        um.m_hashMyhealtables[bed.m_iHealindex] = stored;
    }
    // Counts below 1 leave the held one standing: 0, 0, 5, 0 changes only the third. The loop ends
    // with the shorter of the two lists.
    for (size_t j = 0; j < rec.m_iNewquestcount.size() && j < um.m_iNewquestcount.size(); ++j)
        if (rec.m_iNewquestcount[j] >= 1) um.m_iNewquestcount[j] = rec.m_iNewquestcount[j];
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;

    // ---- the detail screen's level-up, the rank-up popup and screen ----
    t.Answering(P::ZGS_OPERATOR_LEVELUP, [](csReplyTable& s) {
        // Entered with the request's reader because the step takes the operator's number from
        // there.
        s.RegisterAsked(P::ZGS_OPERATOR_LEVELUP_SUCC_U, G::Operator, csREAD_ZGS_OPERATOR_LEVELUP_SUCC_U,
                        csREAD_ZGS_OPERATOR_LEVELUP, ApplyOperatorLevelup);
    });
    t.RegisterRefusal(P::ZGS_OPERATOR_LEVELUP_FAIL_U, G::Operator, csREAD_ZGS_OPERATOR_LEVELUP_FAIL_U);
    // The rank-up's quest counts come with it (the rank-up screen showed them; the popup follows).
    t.Answering(P::ZGS_OPERATOR_RANKUP, [](csReplyTable& s) {
        s.Register(P::ZGS_OPERATOR_RANKUP_SUCC_U, G::Operator, csREAD_ZGS_OPERATOR_RANKUP_SUCC_U,
                   [](csUserManager& um, const ZGS_OPERATOR_RANKUP_SUCC_U& r) {
                       // The operator is raised first, then the reply's quest counts are handed to
                       // the state.
                       um.ApplyOperatorRankupSucc(r);
                       um.ApplyNewquestcounts(r.m_iNewquestcount);
                   });
    });
    t.RegisterRefusal(P::ZGS_OPERATOR_RANKUP_FAIL_U, G::Operator, csREAD_ZGS_OPERATOR_RANKUP_FAIL_U);
    // ---- the detail screen's awakening and recruitment ----
    t.RegisterRefusal(P::ZGS_OPERATOR_AWAKEN_FAIL_U, G::Operator, csREAD_ZGS_OPERATOR_AWAKEN_FAIL_U);
    // Entered on the table itself, not under one request as the level-up and rank-up are.
    t.Register(P::ZGS_BUY_OPERATOR_SUCC_U, G::Operator, csREAD_ZGS_BUY_OPERATOR_SUCC_U, ApplyBuyOperator);
    t.RegisterRefusal(P::ZGS_BUY_OPERATOR_FAIL_U, G::Operator, csREAD_ZGS_BUY_OPERATOR_FAIL_U);

    // ---- the equipment screens: change, take off ----
    t.Answering(P::ZGS_EQUIP_OPERATOREQUIP, [](csReplyTable& s) {
        // The request is read as well, since its piece number tells whether equipment was put on
        // or taken off.
        s.RegisterAsked(P::ZGS_EQUIP_OPERATOREQUIP_SUCC_U, G::Operator, csREAD_ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
                        csREAD_ZGS_EQUIP_OPERATOREQUIP, ApplyEquipOperatorequip);
    });
    t.RegisterRefusal(P::ZGS_EQUIP_OPERATOREQUIP_FAIL_U, G::Operator, csREAD_ZGS_EQUIP_OPERATOREQUIP_FAIL_U);

    // ---- the equipment upgrade screen: level-up, lock ----
    t.Register(P::ZGS_LEVELUP_OPERATOREQUIP_SUCC_U, G::Operator, csREAD_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U,
               ApplyLevelupOperatorequip);
    t.RegisterRefusal(P::ZGS_LEVELUP_OPERATOREQUIP_FAIL_U, G::Operator,
                      csREAD_ZGS_LEVELUP_OPERATOREQUIP_FAIL_U);
    t.Register(P::ZGS_LOCK_OPERATOREQUIP_SUCC_U, G::Operator, csREAD_ZGS_LOCK_OPERATOREQUIP_SUCC_U,
               ApplyLockOperatorequip);
    t.RegisterRefusal(P::ZGS_LOCK_OPERATOREQUIP_FAIL_U, G::Operator, csREAD_ZGS_LOCK_OPERATOREQUIP_FAIL_U);

    // ---- the operator grid in its heal-select mode ----
    t.Register(P::ZGS_HEALING_SET_OPERATORS_SUCC_U, G::Operator, csREAD_ZGS_HEALING_SET_OPERATORS_SUCC_U,
               ApplyHealingSetOperators);

    // ---- the public-essence exchange: the server's stacks replace the counts outright ----
    t.Register(P::ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U, G::Operator, csREAD_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U,
               [](csUserManager& um, const ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U& r) {
                   // Indexing with [] files a stack the player did not hold yet, unlike the chip
                   // stacks of an equipment level-up, which must already be there.
                   for (const ZGS_MYITEM& item : r.m_arrItems) um.m_hashMyitems[item.m_iItemindex] = item;
               });
    t.RegisterRefusal(P::ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U, G::Operator,
                      csREAD_ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U);

    // ---- the level reset popup ----
    t.RegisterRefusal(P::ZGS_REFUND_OPERATOR_FAIL_U, G::Operator, csREAD_ZGS_REFUND_OPERATOR_FAIL_U);
}

}  // namespace operatorreplies
