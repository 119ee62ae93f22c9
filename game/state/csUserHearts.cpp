/*
 * Tracks the heart count and the countdown to the next heart. Server replies overwrite both values
 * together, and between replies HeartRechargeStep advances them locally. Replies that also carry
 * items pass these on to the collection.
 */
#include "game/state/csUserHearts.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

namespace {

constexpr int32_t kHeartSeconds = 3600;

}  // namespace

void csUserHearts::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
}

// Each call takes one off the countdown, so the caller sets the pace: one call per second makes
// 3600 an hour. True means hearts were added. With a maximum of 10, a premium step from 9 gives
// min(10, 11) = 10.
bool csUserHearts::HeartRechargeStep(bool premium) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services) return false;
    const int32_t max = data->m_Services->HEARTMAXCOUNT;
    // At or above the maximum the countdown stands still, and a higher count is not cut down.
    if (m_iHeartcount >= max) return false;
    m_iHeartremaintime -= 1;
    if (m_iHeartremaintime > 0) return false;
    m_iHeartremaintime = kHeartSeconds;
    const int64_t more = int64_t{m_iHeartcount} + (premium ? 2 : 1);
    m_iHeartcount = static_cast<int32_t>(std::min<int64_t>(max, more));
    return true;
}

void csUserHearts::ApplyMissionStartSucc(const ZGS_MISSION_START_SUCC_U& rec, csUserWallet& wallet,
                                         csUserCollection& collection) {
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcounts);
    eng::PlayerPrefs::SetInt("RECVRATE1", rec.m_arrRecvrates[0]);
    eng::PlayerPrefs::SetInt("RECVRATE2", rec.m_arrRecvrates[1]);
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    collection.ReplaceItems(rec.m_arrItems);
}

void csUserHearts::ApplyUseFleetenergyitemSucc(const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec,
                                               csUserCollection& collection) {
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    // Only stacks already held take the new count; unlike ReplaceItems, an unknown item is
    // ignored.
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        auto it = collection.m_hashMyitems.find(item.m_iItemindex);
        if (it != collection.m_hashMyitems.end()) it->second = item;
    }
}
