/*
 * Passes tile presses to the owning screen by name, cycles the element image on a lock cover, and
 * runs the unlock confirmation. The confirmation unlocks through the map screen in m_lpParent, at
 * once on OK or after a rewarded advert. For an advert, OnClickedAdver clears the reward flag,
 * RewardAdResult records the reward, and CoFinishAdvert acts on it when the closing false arrives.
 */
#include "game/screens/homeworld/csMosungtile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"

void csMosungtile::InitMosungtile(eng::GameObject* owner, int32_t tileindex) {
    m_objOwner = owner;
    m_iTileindex = tileindex;
}

void csMosungtile::OnClickedBreakIcon() {
    if (eng::GameObject* owner = m_objOwner.get()) owner->SendMessage("OnClickedBreakIcon", m_iTileindex);
}

void csMosungtile::OnClickedElementIcon() {
    if (eng::GameObject* owner = m_objOwner.get()) owner->SendMessage("OnClickedElementicon", m_iTileindex);
}

void csBlockarea::FixedUpdate() {
    m_fElapsed += eng::Time::fixedDeltaTime;
    // The wait must exceed the interval, and the excess is dropped on reset: steps of 0.06 change
    // the image at 0.12, on every second step.
    if (m_fElapsed <= kInterval) return;
    if (!m_bLoaded) {
        // Set before the lookup, so an image that was not found is not looked for again on each
        // change.
        m_bLoaded = true;
        for (int32_t i = 0; i < 4; ++i)
            m_Sprites[static_cast<size_t>(i)] =
                homeworld::LoadSafe("", eng::Format("Images/UI/Mosung/tile-elemental-{0:D2}", i + 1));
    }
    // A missing image leaves the previous one showing, while the frame number still moves on.
    if (eng::Image* img = m_imgElement.get())
        if (eng::Sprite* s = m_Sprites[static_cast<size_t>(m_iFrame - 1)]) img->SetSprite(s);
    m_fElapsed = 0.f;
    m_iFrame = m_iFrame >= 4 ? 1 : m_iFrame + 1;
}

void csBreakicon::InitBreakicon(eng::GameObject* owner, int32_t tileindex) {
    m_objOwner = owner;
    m_iTileindex = tileindex;
}

void csBreakicon::OnClickedIcon() {
    if (eng::GameObject* owner = m_objOwner.get()) owner->SendMessage("OpenBreakconfirm", m_iTileindex);
}

void csBreakconfirmview::InitBreakconfirmview(int32_t tile, int32_t price, bool /*adver*/) {
    m_iTileindex = tile;
    if (m_strPrice) m_strPrice->SetText(price == 0 ? std::string("FREE") : std::to_string(price));
}

void csBreakconfirmview::OnClickedOK() {
    if (csMosungview* map = m_lpParent.get()) map->ExcuteBreakMosungmap(m_iTileindex, 0);
    // The view closes without waiting for the unlock's outcome, and also when the map screen is
    // gone.
    OnClickedCancel();
}

void csBreakconfirmview::OnClickedCancel() { gameObject()->SetActive(false); }

void csBreakconfirmview::OnClickedAdver() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !um->ISREWARDAD()) return;
    // A reward left from an earlier advert must not count for this one.
    m_bRewarded = false;
    um->ShowAdmob(gameObject());
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) {
        loading->ShowLoadingView();
        // Set only when this view put the overlay up, so CoFinishAdvert hides no other.
        m_bAdverwaiting = true;
    }
}

void csBreakconfirmview::RewardAdResult(bool rewarded) {
    if (rewarded) {
        m_bRewarded = true;
        return;
    }
    StartCoroutine(CoFinishAdvert(), "CoFinishAdvert");
}

eng::Task csBreakconfirmview::CoFinishAdvert() {
    // Should the closing call come from inside ShowAdmob, this wait lets OnClickedAdver put its
    // overlay up before it is taken down.
    co_await eng::NextFrame();
    // Rewarded or not, the advert is over: its overlay goes.
    if (m_bAdverwaiting) {
        m_bAdverwaiting = false;
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    }
    // Without a reward the view stays open, so the player can choose again.
    if (!m_bRewarded) co_return;
    // Cleared before the unlock, so a repeated closing call does not unlock a second time.
    m_bRewarded = false;
    if (csMosungview* map = m_lpParent.get()) map->ExcuteBreakMosungmap(m_iTileindex, 1);
    gameObject()->SetActive(false);
}
