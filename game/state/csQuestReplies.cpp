#include "game/state/csQuestReplies.h"

#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace questreplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    // The quest lists belong to the screens that asked for them: nothing of the state changes.
    t.Register(P::ZGS_GET_MYQUEST_SUCC_U, G::Shop, csREAD_ZGS_GET_MYQUEST_SUCC_U,
               [](UM&, const ZGS_GET_MYQUEST_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_GET_MYQUEST_FAIL_U, G::Shop, csREAD_ZGS_GET_MYQUEST_FAIL_U);
    t.RegisterRefusal(P::ZGS_REWARD_MYQUEST_FAIL_U, G::Shop, csREAD_ZGS_REWARD_MYQUEST_FAIL_U);
    // Claiming all of a kind leaves none of that kind to claim.
    t.Answering(P::ZGS_REWARD_MYQUEST_ALL, [](csReplyTable& s) {
        s.RegisterAsked(
            P::ZGS_REWARD_MYQUEST_ALL_SUCC_U, G::Shop, csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U,
            csREAD_ZGS_REWARD_MYQUEST_ALL,
            [](UM& um, const ZGS_REWARD_MYQUEST_ALL_SUCC_U& r, const ZGS_REWARD_MYQUEST_ALL& asked) {
                um.ApplyRewardMyquestAllSucc(r);
                if (asked.m_iQuesttype >= 1 && asked.m_iQuesttype <= 3)
                    um.m_iNewquestcount[static_cast<size_t>(asked.m_iQuesttype)] = 0;
            });
    });
    t.RegisterRefusal(P::ZGS_REWARD_MYQUEST_ALL_FAIL_U, G::Shop, csREAD_ZGS_REWARD_MYQUEST_ALL_FAIL_U);

    t.Register(P::ZGS_GET_EVENTQUEST_SUCC_U, G::Shop, csREAD_ZGS_GET_EVENTQUEST_SUCC_U,
               [](UM&, const ZGS_GET_EVENTQUEST_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_GET_EVENTQUEST_FAIL_U, G::Shop, csREAD_ZGS_GET_EVENTQUEST_FAIL_U);
    t.RegisterRefusal(P::ZGS_COMPLETE_EVENTQUEST_FAIL_U, G::Shop, csREAD_ZGS_COMPLETE_EVENTQUEST_FAIL_U);
    t.RegisterRefusal(P::ZGS_RECV_CUMULATTENDANCE_FAIL_U, G::Shop, csREAD_ZGS_RECV_CUMULATTENDANCE_FAIL_U);

    // A story's completion as its screen reports it: the completed list and the items' new
    // totals; the gold and crystal entries are only shown.
    t.Answering(P::ZGS_EVENT_COMPLETE, [](csReplyTable& s) {
        s.Register(P::ZGS_EVENT_COMPLETE_SUCC_U, G::Shop, csREAD_ZGS_EVENT_COMPLETE_SUCC_U,
                   [](UM& um, const ZGS_EVENT_COMPLETE_SUCC_U& r) {
                       um.m_strEventcompletes = r.m_strEventcompletes;
                       for (const ZGS_MYITEM& item : r.m_arrItems) {
                           if (item.m_iItemindex == 7 || item.m_iItemindex == 9) continue;
                           auto [it, added] = um.m_hashMyitems.try_emplace(item.m_iItemindex, item);
                           if (!added) it->second.m_iCount = item.m_iCount;
                       }
                   });
    });
    t.RegisterRefusal(P::ZGS_EVENT_COMPLETE_FAIL_U, G::Shop, csREAD_ZGS_EVENT_COMPLETE_FAIL_U);

    // A milestone's claim: its package comes with the armour bonus, then the new page and points.
    t.Answering(P::ZGS_RECV_MILESTONESKIN, [](csReplyTable& s) {
        s.Register(
            P::ZGS_USE_PACKAGE_ITEM_START_U, G::Shop, csREAD_ZGS_USE_PACKAGE_ITEM_START_U,
            [](UM& um, const ZGS_USE_PACKAGE_ITEM_START_U& r) { um.ApplyUsePackageItemStart(r, true); });
    });
    t.Register(P::ZGS_RECV_MILESTONESKIN_SUCC_U, G::Shop, csREAD_ZGS_RECV_MILESTONESKIN_SUCC_U,
               [](UM& um, const ZGS_RECV_MILESTONESKIN_SUCC_U& r) {
                   um.m_iLastMilestoneskin = r.m_iLastMilestoneskin;
                   um.m_iMilestonepoint = r.m_iMilestonepoint;
               });
    t.RegisterRefusal(P::ZGS_RECV_MILESTONESKIN_FAIL_U, G::Shop, csREAD_ZGS_RECV_MILESTONESKIN_FAIL_U);
}

}  // namespace questreplies
