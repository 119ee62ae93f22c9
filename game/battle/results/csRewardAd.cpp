/*
 * Offers an advert on a cleared result and turns a watched one into a multiplied reward. A click
 * shows the advert with this object as requester, and the answer comes back through OnAdRewarded.
 * The closing message starts a coroutine that picks the multiple, hands it to the result screen
 * and hides the offer.
 */
#include "game/battle/results/csRewardAd.h"

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "game/battle/results/csBattleresults.h"
#include "game/state/csUserManager.h"

int32_t csRewardAd::Roulette() {
    return kMultiples[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(kMultiples.size())))];
}

void csRewardAd::Start() {
    const csBattleclear* clear = m_Battleclear.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const bool offered = clear != nullptr && clear->m_ePhase == csBattleclear::Phase::Complete &&
                         clear->m_Mission.cleared && um != nullptr && um->ISREWARDAD();
    if (!offered) gameObject()->SetActive(false);
}

void csRewardAd::OnClickedAdver() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !um->ISREWARDAD()) return;
    m_bRewarded = false;
    um->ShowAdmob(gameObject());
}

void csRewardAd::OnAdRewarded(bool rewarded) {
    if (rewarded) {
        m_bRewarded = true;
        return;
    }
    StartCoroutine(CoAdvertReward(), "CoAdvertReward");
}

eng::Task csRewardAd::CoAdvertReward() {
    // The mark is read a frame late, so a true arriving after the false in the same frame still
    // counts.
    co_await eng::NextFrame();
    if (!m_bRewarded) co_return;
    m_bRewarded = false;
    m_iMultiple = Roulette();
    if (csBattleclear* clear = m_Battleclear.get()) clear->RewardDoubleSuccess(m_iMultiple);
    // One advert per result.
    gameObject()->SetActive(false);
}
