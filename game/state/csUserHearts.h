#pragma once

#include <cstdint>

#include "engine/ui/Signal.h"

struct ZGS_LOGIN_SUCC_U;
struct ZGS_MISSION_START_SUCC_U;
struct ZGS_USE_FLEETENERGYITEM_SUCC_U;
struct csUserCollection;
struct csUserWallet;

// The hearts a mission costs and their recharge clock.
struct csUserHearts {
    int32_t m_iHeartcount = 0;
    int32_t m_iHeartremaintime = 0;  // seconds to the next heart

    // This group's share of the sign-in reply.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);

    // One second of the recharge clock: below the maximum, counts the remaining time down and
    // adds a heart (two with the monthly premium, never above the maximum) when it runs out.
    // True when it added hearts.
    bool HeartRechargeStep(bool premium);
    // Raised when the recharge clock added hearts (the lobby redraws its fleet energy and hearts).
    inline static eng::Signal<> onHeartsRecharged;

    // A started mission: the heart totals, the new-quest counts and the items it names.
    void ApplyMissionStartSucc(const ZGS_MISSION_START_SUCC_U& rec, csUserWallet& wallet,
                               csUserCollection& collection);
    void ApplyUseFleetenergyitemSucc(const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec, csUserCollection& collection);
};
