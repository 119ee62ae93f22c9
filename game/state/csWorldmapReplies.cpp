/*
 * Applies the world map's decoded replies to the player's state in csUserManager and registers
 * their handlers under the Worldmap group. RegisterReplies pairs a reply's reader with the handler
 * that writes its record into the manager, while refusals get a reader and no handler. The
 * exploration handlers all work on m_arrMyexplores; the refetch and the time reduction also save
 * the advert count through StoreAdvercount. Replies that only a screen shows get an empty handler,
 * so they pass through the table and change nothing here.
 */
#include "game/state/csWorldmapReplies.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsUserteam.h"
#include "game/state/Saturating.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace worldmap {

void ApplyRecvHelpSucc(csUserManager& um, const ZGS_RECV_HELP_SUCC_U& rec) {
    // The type comes from the reply and is used as an index, so both ends are checked first. With
    // eight flags, type 8 or -1 marks no page, yet the crystals below are still added.
    if (rec.m_iHelptype >= 0 && rec.m_iHelptype < static_cast<int32_t>(um.m_bytHelprecv.size()))
        um.m_bytHelprecv[static_cast<size_t>(rec.m_iHelptype)] = 1;
    // The sum is formed in 64 bits, so two large int32 values cannot overflow before sat::ToInt32
    // narrows the result.
    um.m_iCrystal = sat::ToInt32(int64_t{um.m_iCrystal} + rec.m_iCrystal);
}

namespace {

// The key ends in the current UTC date, as in EXPLOREADVER20260310. A second reply on the same day
// overwrites the count, and the next UTC day uses a new key, so nothing has to reset the old one.
void StoreAdvercount(int32_t count) {
    eng::PlayerPrefs::SetInt(csPrefkeys::Numbered(csPrefkeys::EXPLOREADVER, eng::Clock::UtcNow().ToDateInt()),
                             count);
}

}  // namespace

void ApplyExploreStartSucc(csUserManager& um, const ZGS_EXPLORE_START_SUCC_U& rec) {
    // The reply's first exploration entry is the one merged into the list; the other explorations
    // stay as they are.
    csUserManager::ReplaceExplore(um.m_arrMyexplores, rec.m_arrExplore[0]);
    um.ApplyNewquestcounts(rec.m_arrNewquestcounts);
}

void ApplyMyexploresRefetch(csUserManager& um, const ZGS_GET_MYEXPLORE_SUCC_U& rec) {
    csUserManager::ApplyMyexplores(um.m_arrMyexplores, rec);
    StoreAdvercount(rec.m_iAdvercount);
}

void ApplyExploreReducetimeSucc(csUserManager& um, const ZGS_EXPLORE_REDUCETIME_SUCC_U& rec) {
    csUserManager::ReplaceExplore(um.m_arrMyexplores, rec.m_arrExplore[0]);
    for (const ZGS_MYITEM& used : rec.m_arrItems) {
        // A lookup with find, not operator[], keeps an item the player does not hold from being
        // inserted with a made-up count.
        auto it = um.m_hashMyitems.find(used.m_iItemindex);
        if (it == um.m_hashMyitems.end()) continue;
        // Holding 5 and using 2 leaves 3; holding 1 and using 4 gives -3, which is raised to 0. An
        // item that reaches 0 keeps its entry in the map.
        it->second.m_iCount = std::max(0, sat::ToInt32(int64_t{it->second.m_iCount} - used.m_iCount));
    }
    StoreAdvercount(rec.m_iAdvercount);
}

void ApplyInvasionUpgradeSucc(csUserManager& um, const ZGS_INVASION_UPGRADE_SUCC_U& rec) {
    // The reply carries the balance after the payment, not the price, so it is assigned: 100 held
    // and 40 in the record leaves 40. The help reward, by contrast, is added.
    um.m_iCrystal = rec.m_iCrystal;
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    t.Register(P::ZGS_RECV_HELP_SUCC_U, G::Worldmap, csREAD_ZGS_RECV_HELP_SUCC_U, ApplyRecvHelpSucc);
    t.Register(P::ZGS_EXPLORE_START_SUCC_U, G::Worldmap, csREAD_ZGS_EXPLORE_START_SUCC_U,
               ApplyExploreStartSucc);
    t.RegisterRefusal(P::ZGS_EXPLORE_START_FAIL_U, G::Worldmap, csREAD_ZGS_EXPLORE_START_FAIL_U);
    t.Register(P::ZGS_EXPLORE_REDUCETIME_SUCC_U, G::Worldmap, csREAD_ZGS_EXPLORE_REDUCETIME_SUCC_U,
               ApplyExploreReducetimeSucc);
    t.RegisterRefusal(P::ZGS_EXPLORE_REDUCETIME_FAIL_U, G::Worldmap, csREAD_ZGS_EXPLORE_REDUCETIME_FAIL_U);
    // The lambda hands the manager its own exploration list as the one to update.
    t.Register(P::ZGS_EXPLORE_RECV_SUCC_U, G::Worldmap, csREAD_ZGS_EXPLORE_RECV_SUCC_U,
               [](csUserManager& um, const ZGS_EXPLORE_RECV_SUCC_U& r) {
                   um.ApplyExploreRecvSucc(um.m_arrMyexplores, r);
               });
    t.RegisterRefusal(P::ZGS_EXPLORE_RECV_FAIL_U, G::Worldmap, csREAD_ZGS_EXPLORE_RECV_FAIL_U);
    // The list asked for again after a receive-all replaces the list; the login's appends to it.
    t.Answering(P::ZGS_GET_MYEXPLORE, [](csReplyTable& s) {
        s.Register(P::ZGS_GET_MYEXPLORE_SUCC_U, G::Worldmap, csREAD_ZGS_GET_MYEXPLORE_SUCC_U,
                   ApplyMyexploresRefetch);
    });
    t.RegisterRefusal(P::ZGS_GET_MYEXPLORE_FAIL_U, G::Worldmap, csREAD_ZGS_GET_MYEXPLORE_FAIL_U);
    t.Register(P::ZGS_INVASION_UPGRADE_SUCC_U, G::Worldmap, csREAD_ZGS_INVASION_UPGRADE_SUCC_U,
               ApplyInvasionUpgradeSucc);
    t.RegisterRefusal(P::ZGS_INVASION_UPGRADE_FAIL_U, G::Worldmap, csREAD_ZGS_INVASION_UPGRADE_FAIL_U);
    t.Register(P::ZGS_RECV_INVASION_SUCC_U, G::Worldmap, csREAD_ZGS_RECV_INVASION_SUCC_U,
               [](csUserManager& um, const ZGS_RECV_INVASION_SUCC_U& r) { um.ApplyRecvInvasionSucc(r); });
    t.RegisterRefusal(P::ZGS_RECV_INVASION_FAIL_U, G::Worldmap, csREAD_ZGS_RECV_INVASION_FAIL_U);
    // The invasion screen's map, its alerts, the planets taken, the holders' fleets and the war's
    // start are no state of the player: the screen shows them from the records.
    const auto shown = [](csUserManager&, const auto&) {};
    // The handler's record parameter is const auto&, so this one empty lambda fits all the
    // differing record types registered with it.
    t.Register(P::ZGS_ENTER_INVASION_SUCC_U, G::Worldmap, csREAD_ZGS_ENTER_INVASION_SUCC_U, shown);
    t.RegisterRefusal(P::ZGS_ENTER_INVASION_FAIL_U, G::Worldmap, csREAD_ZGS_ENTER_INVASION_FAIL_U);
    t.Register(P::ZGS_ENTER_INVASION_ALIM_U, G::Worldmap, csREAD_ZGS_ENTER_INVASION_ALIM_U, shown);
    // A marker is registered without a reader, and its handler receives no record, only the
    // manager.
    t.RegisterMarker(P::ZGS_LEAVE_INVASION_SUCC_U, G::Worldmap, [](csUserManager&) {});
    t.RegisterRefusal(P::ZGS_LEAVE_INVASION_FAIL_U, G::Worldmap, csREAD_ZGS_LEAVE_INVASION_FAIL_U);
    t.Register(P::ZGS_LEAVE_INVASION_M, G::Worldmap, csREAD_ZGS_LEAVE_INVASION_M, shown);
    t.Register(P::ZGS_SET_INVASION_SUCC_U, G::Worldmap, csREAD_ZGS_SET_INVASION_SUCC_U, shown);
    t.RegisterRefusal(P::ZGS_SET_INVASION_FAIL_U, G::Worldmap, csREAD_ZGS_SET_INVASION_FAIL_U);
    t.Register(P::ZGS_WAR_GETUSERINFO_SUCC_U, G::Worldmap, csREAD_ZGS_WAR_GETUSERINFO_SUCC_U, shown);
    t.RegisterRefusal(P::ZGS_WAR_GETUSERINFO_FAIL_U, G::Worldmap, csREAD_ZGS_WAR_GETUSERINFO_FAIL_U);
    t.Register(P::ZGS_WAR_INVASION_SUCC_U, G::Worldmap, csREAD_ZGS_WAR_INVASION_SUCC_U, shown);
    t.RegisterRefusal(P::ZGS_WAR_INVASION_FAIL_U, G::Worldmap, csREAD_ZGS_WAR_INVASION_FAIL_U);
}

}  // namespace worldmap
