#include "game/state/csPartsReplies.h"

#include <algorithm>
#include <span>

#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsParts.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace partsreplies {

// The lock and the dismantling read the request they answer, so they apply only in its batch (a
// request of another kind would not read as theirs).
void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    // The part locked is the one asked for; a part not held has nothing to lock.
    t.Answering(P::ZGS_LOCK_PARTS, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_LOCK_PARTS_SUCC_U, G::Inventory, csREAD_ZGS_LOCK_PARTS_SUCC_U,
                        csREAD_ZGS_LOCK_PARTS,
                        [](UM& um, const ZGS_LOCK_PARTS_SUCC_U& r, const ZGS_LOCK_PARTS& asked) {
                            const auto held = std::find_if(
                                um.m_arrMyparts.begin(), um.m_arrMyparts.end(),
                                [&](const ZGS_MYPART& p) { return p.m_iUniqindex == asked.m_iMypartsindex; });
                            if (held != um.m_arrMyparts.end()) um.ApplyLockPartsSucc(r, ZGS_MYPART(*held));
                        });
    });
    t.RegisterRefusal(P::ZGS_LOCK_PARTS_FAIL_U, G::Inventory, csREAD_ZGS_LOCK_PARTS_FAIL_U);
    t.Register(P::ZGS_TIERUP_PARTS_SUCC_U, G::Inventory, csREAD_ZGS_TIERUP_PARTS_SUCC_U,
               [](UM& um, const ZGS_TIERUP_PARTS_SUCC_U& r) { um.ApplyTierupPartsSucc(r); });
    t.RegisterRefusal(P::ZGS_TIERUP_PARTS_FAIL_U, G::Inventory, csREAD_ZGS_TIERUP_PARTS_FAIL_U);
    t.Register(P::ZGS_REROLL_PARTS_SUCC_U, G::Inventory, csREAD_ZGS_REROLL_PARTS_SUCC_U,
               [](UM& um, const ZGS_REROLL_PARTS_SUCC_U& r) { um.ApplyRerollPartsSucc(r); });
    t.RegisterRefusal(P::ZGS_REROLL_PARTS_FAIL_U, G::Inventory, csREAD_ZGS_REROLL_PARTS_FAIL_U);
    // The parts removed are the ones the reply lists; a reply that lists none removes the ones asked
    // for (the single-part dialog's answer).
    t.Answering(P::ZGS_DROP_PARTS, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_DROP_PARTS_SUCC_U, G::Inventory, csREAD_ZGS_DROP_PARTS_SUCC_U,
                        csREAD_ZGS_DROP_PARTS,
                        [](UM& um, const ZGS_DROP_PARTS_SUCC_U& r, const ZGS_DROP_PARTS& asked) {
                            const std::span<const int32_t> removed =
                                r.m_iMypartsindex.empty() ? std::span<const int32_t>(asked.m_iMypartsindex)
                                                          : std::span<const int32_t>(r.m_iMypartsindex);
                            um.ApplyDropPartsSucc(r, removed);
                        });
    });
    t.RegisterRefusal(P::ZGS_DROP_PARTS_FAIL_U, G::Inventory, csREAD_ZGS_DROP_PARTS_FAIL_U);
    t.RegisterRefusal(P::ZGS_SET_SENIOR_OPERATOR_FAIL_U, G::Operator, csREAD_ZGS_SET_SENIOR_OPERATOR_FAIL_U);
}

}  // namespace partsreplies
