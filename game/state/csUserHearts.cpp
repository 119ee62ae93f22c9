#include "game/state/csUserHearts.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

namespace {

constexpr int32_t kHeartSeconds = 3600;
// Seconds of catch-up applied at most in one frame: after a long suspension the heart count is
// full long before this, and the clock cannot be made to spin on a wild jump.
constexpr int64_t kHeartCatchupCap = 7 * 24 * 3600;

}  // namespace

void csUserHearts::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
}

void csUserHearts::HeartRechargeStep(bool premium) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services) return;
    const int32_t max = data->m_Services->HEARTMAXCOUNT;
    if (m_iHeartcount >= max) return;
    m_iHeartremaintime -= 1;
    if (m_iHeartremaintime > 0) return;
    m_iHeartremaintime = kHeartSeconds;
    const int64_t more = int64_t{m_iHeartcount} + (premium ? 2 : 1);
    m_iHeartcount = static_cast<int32_t>(std::min<int64_t>(max, more));
}

void csUserHearts::HeartRechargeCatchUp(bool premium) {
    const int64_t now = eng::Clock::UtcNow().Ticks();
    if (m_lHeartclockTicks == 0 || now < m_lHeartclockTicks) {  // first look, or the clock went back
        m_lHeartclockTicks = now;
        return;
    }
    const int64_t seconds = (now - m_lHeartclockTicks) / eng::DateTime::kTicksPerSecond;
    if (seconds <= 0) return;
    m_lHeartclockTicks += seconds * eng::DateTime::kTicksPerSecond;
    for (int64_t s = 0; s < std::min(seconds, kHeartCatchupCap); ++s) HeartRechargeStep(premium);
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
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        auto it = collection.m_hashMyitems.find(item.m_iItemindex);
        if (it != collection.m_hashMyitems.end()) it->second = item;
    }
}
