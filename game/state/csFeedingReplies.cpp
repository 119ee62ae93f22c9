/*
 * Applies what comes back when items are fed to an operator or a striker. The handlers for the fed
 * unit take both the reply and the request, because the index of that unit is read from the
 * request; RegisterAsked supplies the decoded request beside the reply. Using an item on an
 * operator can also bring a healing-out reply in the same batch, which frees the bed.
 */
#include "game/state/csFeedingReplies.h"

#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace feedingreplies {

void ApplyUseOperatorItem(csUserManager& um, const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec,
                          const ZGS_USE_OPERATOR_ITEM& asked) {
    // The reply goes in first, so that the lookup below finds the operator as it is after the use.
    um.ApplyUseOperatorItemSucc(rec, asked.m_iOperator);
    const auto it = um.m_hashMyoperators.find(asked.m_iOperator);
    // A copy, not a reference into the map, so RefreshOperator may change the map while it works.
    // If the operator asked for is not held under its index, the reply's first record is used.
    const ZGS_MYOPERATOR record = it != um.m_hashMyoperators.end() ? it->second : rec.m_arrOperators[0];
    um.RefreshOperator(record);
}

void ApplyUseHealingOut(csUserManager& um, const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec) {
    um.m_hashMyhealoperators.erase(rec.m_iOperator);
    // The bed's entry stays in the map and only its operator is set to 0; a bed index the player
    // does not hold is passed over.
    if (const auto bed = um.m_hashMyhealtables.find(rec.m_iHealingindex); bed != um.m_hashMyhealtables.end())
        bed->second.m_iOperatorindex = 0;
    // The heart entry counts only when it carries item index 12; with another index, such as 0,
    // the held items stay as they are.
    if (rec.m_arrHeartitem[0].m_iItemindex == 12) um.SetItem(rec.m_arrHeartitem[0]);
    um.ApplyNewquestcounts(rec.m_iNewquestcount);
}

void ApplyExpupMystriker(csUserManager& um, const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec,
                         const ZGS_EXPUP_MYSTRIKER& asked) {
    um.ApplyExpupMystrikerSucc(rec, asked.m_iMystrikerindex);
}

void ApplyMentalupMystriker(csUserManager& um, const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec,
                            const ZGS_MENTALUP_MYSTRIKER& asked) {
    um.ApplyMentalupMystrikerSucc(rec, asked.m_iMystrikerindex);
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;

    // ---- the operator exp and mental item screens ----
    t.Answering(P::ZGS_USE_OPERATOR_ITEM, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_USE_OPERATOR_ITEM_SUCC_U, G::Operator, csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U,
                        csREAD_ZGS_USE_OPERATOR_ITEM, ApplyUseOperatorItem);
        // This handler is for a healing-out that arrives in answer to an item use; it is kept
        // inside the block so that it does not stand for healing-out replies to other requests.
        s.Register(P::ZGS_HEALING_OUT_OPERATOR_SUCC_U, G::Operator, csREAD_ZGS_HEALING_OUT_OPERATOR_SUCC_U,
                   ApplyUseHealingOut);
    });
    t.RegisterRefusal(P::ZGS_USE_OPERATOR_ITEM_FAIL_U, G::Operator, csREAD_ZGS_USE_OPERATOR_ITEM_FAIL_U);

    // ---- the striker exp-up and mental-up screens ----
    t.Answering(P::ZGS_EXPUP_MYSTRIKER, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_EXPUP_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_EXPUP_MYSTRIKER_SUCC_U,
                        csREAD_ZGS_EXPUP_MYSTRIKER, ApplyExpupMystriker);
    });
    t.RegisterRefusal(P::ZGS_EXPUP_MYSTRIKER_FAIL_U, G::Striker, csREAD_ZGS_EXPUP_MYSTRIKER_FAIL_U);
    t.Answering(P::ZGS_MENTALUP_MYSTRIKER, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_MENTALUP_MYSTRIKER_SUCC_U, G::Striker, csREAD_ZGS_MENTALUP_MYSTRIKER_SUCC_U,
                        csREAD_ZGS_MENTALUP_MYSTRIKER, ApplyMentalupMystriker);
    });
    t.RegisterRefusal(P::ZGS_MENTALUP_MYSTRIKER_FAIL_U, G::Striker, csREAD_ZGS_MENTALUP_MYSTRIKER_FAIL_U);
}

}  // namespace feedingreplies
