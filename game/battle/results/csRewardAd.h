#pragma once
// The mission clear screen's advert offer: a watched advert multiplies the mission's rewards by
// the multiple its roulette picks. Offered once, on the result of a cleared battle, while an
// advert is loaded.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class csBattleclear;

class csRewardAd : public eng::Component {
    ENG_MESSAGES(csRewardAd, ENG_MSG(OnAdRewarded))

public:
    static constexpr std::array<int32_t, 3> kMultiples{2, 3, 4};

    eng::Ref<csBattleclear> m_Battleclear;
    int32_t m_iMultiple = 0;  // the roulette's pick for the advert watched

    // Shown only for a cleared battle's result while an advert is loaded.
    void Start() override;
    void OnClickedAdver();
    // True then false after a watched advert; false alone when it ended without a reward.
    void OnAdRewarded(bool rewarded);
    // One of the multiples, each as likely.
    static int32_t Roulette();

private:
    eng::Task CoAdvertReward();
    bool m_bRewarded = false;
};
