/*
 * Runs the refill view: InitFleetenergyView copies the held items out of the user state and paints
 * the counts and gauge, and Start sets the icons and begins the timers. A confirmed plus, the use
 * button and a rewarded advert all end in CoUseFleetenergyitem, which sends one request and, on
 * success, has the view read the user state again. The advert path goes through messages and a
 * flag first, and its cooldown rests on a time stored in the player prefs, so it outlasts the
 * view.
 */
#include "game/screens/fleetenergy/csFleetenergyView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Adverts.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/data/csPopupcodes.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"

namespace {

// Gives null both when the object is gone and when it has no such child, so callers need one check
// only.
eng::GameObject* Child(const eng::Ref<eng::GameObject>& obj, std::string_view name) {
    eng::GameObject* o = obj.get();
    return o != nullptr ? o->FindChild(name) : nullptr;
}

}  // namespace

// Minutes wrap at 60: 3725 seconds is 62 minutes and 5 seconds, shown as "02:05", and a full 3600
// shows as "00:00".
std::string csFleetenergyView::TimerText(int32_t seconds) {
    return eng::Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

// No result means no cooldown to its callers: a missing stamp reads as 0 and ends here, as does a
// stamp that GetTimeDiff can't turn into a difference.
std::optional<int64_t> csFleetenergyView::AdverElapsed() {
    const int64_t stamp = eng::PlayerPrefs::GetInt64(kAdverKey, 0);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (stamp <= 0 || db == nullptr) return std::nullopt;
    const auto diff = db->GetTimeDiff(stamp);
    if (!diff) return std::nullopt;
    return diff->TotalSeconds();
}

bool csFleetenergyView::AdverCooling() {
    const auto e = AdverElapsed();
    return e && *e < kCooldown;  // a stored time in the future counts as cooling too
}

// Takes an item index such as 1200001, not a chip position, and gives the points one unit adds.
// csFleetenergy::Points() is another thing: the points held now. An item without a data row counts
// as 0.
int32_t csFleetenergyView::Points(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

// Walks by position to the text the template put first in the chip, and leaves quietly if that
// shape isn't there. The index is not checked, so callers pass 0 or 1.
void csFleetenergyView::SetChipcount(int32_t index, int32_t count) const {
    eng::GameObject* chip = m_objUseitemchip[static_cast<size_t>(index)].get();
    if (chip == nullptr || chip->childCount() == 0 || chip->GetChild(0)->childCount() == 0) return;
    if (auto* t = chip->GetChild(0)->GetChild(0)->GetComponent<eng::Text>())
        t->SetText(std::to_string(count));
}

void csFleetenergyView::Start() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t i = 0; i < m_objUseitemchip.size(); ++i) {
        eng::GameObject* chip = m_objUseitemchip[i].get();
        if (chip == nullptr) continue;
        chip->SetActive(true);
        if (auto* img = chip->GetComponent<eng::Image>(); img && db && bundles)
            if (const auto it = db->m_hashIteminfo.find(kFirstitem + static_cast<int32_t>(i));
                it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
    }
    if (eng::Device::Adverts().IsLoaded()) {
        eng::GameObject* count = Child(m_objAditemchip, "Count");
        if (count != nullptr) count->SetActive(false);
        if (const auto e = AdverElapsed(); e && *e < kCooldown) {
            if (count != nullptr) count->SetActive(true);
            // The countdown takes one off before it first shows the time: 600 seconds after the
            // last refill this is 3000, and the label starts at "49:59".
            m_iAdverremaintime = static_cast<int32_t>(kCooldown - *e);
            StartCoroutine(CoAdverremaintime(), "CoAdverremaintime");
        }
    }
    StartCoroutine(CoHeartremaintime(), "CoHeartremaintime");
    csUIView::Start();
}

void csFleetenergyView::InitFleetenergyView() {
    m_iSelectedcounts = {0, 0};
    const csUserManager* user = csUserManager::INSTANCE.get();
    for (int32_t i = 0; i < 2; ++i) {
        if (eng::GameObject* select = Child(m_objUseitemchip[static_cast<size_t>(i)], "Select"))
            select->SetActive(false);
        // Starts zeroed so that an item missing from the user state, or held at zero, shows 0 and
        // fails the held check in CanUseOne. The entry is a copy, so a later change in the user
        // state shows only after this method runs again.
        ZGS_MYITEM owned{};
        if (user != nullptr)
            if (const auto it = user->m_hashMyitems.find(kFirstitem + i);
                it != user->m_hashMyitems.end() && it->second.m_iCount > 0)
                owned = it->second;
        m_arrOwneditems[static_cast<size_t>(i)] = owned;
        SetChipcount(i, owned.m_iCount);
    }
    SetExpectSlider();
}

// Paints the points held now; the chosen counts don't enter into it.
void csFleetenergyView::SetExpectSlider() {
    csFleetenergy::Paint(m_tfHeartparent.get(), csFleetenergy::Points(), csFleetenergy::MaxPoints());
}

bool csFleetenergyView::CanUseOne(int32_t x, bool say) const {
    if (x < 0 || x > 1) return false;
    const auto i = static_cast<size_t>(x);
    if (m_iSelectedcounts[i] >= m_arrOwneditems[i].m_iCount) {
        if (say)
            csMessagePopup::ShowPopup(
                eng::Format(PopupTextOr("csFleetenergyView1-2", kNoneHeldText), ItemName(x)), false);
        return false;
    }
    // Sums what one more unit and the units already chosen would add, in 64 bits so that the
    // products can't overflow. Filling the gauge exactly is allowed: with 4 of 5 points held, an
    // item worth 1 passes and one worth 2 is refused.
    int64_t add = Points(kFirstitem + x);
    for (int32_t k = 0; k < 2; ++k)
        add += static_cast<int64_t>(Points(kFirstitem + k)) * m_iSelectedcounts[static_cast<size_t>(k)];
    if (csFleetenergy::MaxPoints() < add + csFleetenergy::Points()) {
        if (say) csMessagePopup::ShowPopup(kFullText, false);
        return false;
    }
    return true;
}

std::string csFleetenergyView::ItemName(int32_t x) const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr)
        if (const auto it = db->m_hashIteminfo.find(kFirstitem + x);
            it != db->m_hashIteminfo.end() && it->second && it->second->NAME && !it->second->NAME->empty())
            return *it->second->NAME;
    return "energy item";
}

std::string csFleetenergyView::UseOneQuestion(int32_t x) const {
    const std::string name = ItemName(x);
    const int32_t held = x >= 0 && x <= 1 ? m_arrOwneditems[static_cast<size_t>(x)].m_iCount : 0;
    // The arguments' order is fixed by the placeholders: name, points per unit, units held.
    // Another text under this popup code has to number them the same way.
    return eng::Format(PopupTextOr("csFleetenergyView1-1", kUseOneText), name, Points(kFirstitem + x), held);
}

void csFleetenergyView::OnClickedPlusitemchip(int32_t x) {
    if (!CanUseOne(x, true)) return;
    // One unit goes at once: the player says yes to it first.
    const eng::Ref<csFleetenergyView> self(this);
    // The view may be destroyed while the question is open, so the answer goes through a Ref and
    // not through this. CanUseOne runs again because the points or the held count may have changed
    // since the question was asked.
    csMessagePopup::ShowQuestion(UseOneQuestion(x), [self, x] {
        csFleetenergyView* view = self.get();
        if (view == nullptr || !view->CanUseOne(x, true)) return;
        view->StartCoroutine(view->CoUseFleetenergyitem({{kFirstitem + x, 1}}, false),
                             "CoUseFleetenergyitem");
    });
}

void csFleetenergyView::OnClickedMinusitemchip(int32_t x) {
    if (x < 0 || x > 1) return;
    const auto i = static_cast<size_t>(x);
    if (m_iSelectedcounts[i] == 0) return;
    --m_iSelectedcounts[i];
    SetChipcount(x, m_arrOwneditems[i].m_iCount);
    if (m_iSelectedcounts[i] == 0)
        if (eng::GameObject* select = Child(m_objUseitemchip[i], "Select")) select->SetActive(false);
    SetExpectSlider();
}

void csFleetenergyView::OnClickedExcute() {
    std::vector<ZGS_MYITEM> entries;
    for (int32_t i = 0; i < 2; ++i)
        if (m_iSelectedcounts[static_cast<size_t>(i)] > 0)
            entries.push_back({kFirstitem + i, m_iSelectedcounts[static_cast<size_t>(i)]});
    if (entries.empty()) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    StartCoroutine(CoUseFleetenergyitem(std::move(entries), false), "CoUseFleetenergyitem");
}

void csFleetenergyView::OnClickedAdver() {
    if (csFleetenergy::Points() >= csFleetenergy::MaxPoints()) {
        csMessagePopup::ShowPopup(kFullText, false);
        return;
    }
    eng::IAdverts& adverts = eng::Device::Adverts();
    // While cooling down or with no advert loaded the click does nothing, without a popup; only a
    // full gauge is explained to the player.
    if (AdverCooling() || !adverts.IsLoaded()) return;
    m_bAdrewarded = false;
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) {
        loading->ShowLoadingView();
        // Remembered so that CoRewardedAdver hides the loading view only if this click put one up.
        m_objOverlay = loading->m_objLoadingview;
    }
    const eng::Ref<eng::GameObject> self = gameObject();
    // The advert may end without the reward or fail to show: both end the wait, so the overlay
    // never stays up; only the reward leads to a request.
    eng::AdShowCallbacks callbacks;
    callbacks.onRewarded = [self](const eng::AdReward&) {
        if (eng::GameObject* obj = self.get()) eng::SendMessage(obj, "OnRewardedAdver", true);
    };
    callbacks.onClosed = [self] {
        if (eng::GameObject* obj = self.get()) eng::SendMessage(obj, "OnRewardedAdver", false);
    };
    callbacks.onFailed = [self](const std::string&) {
        if (eng::GameObject* obj = self.get()) eng::SendMessage(obj, "OnRewardedAdver", false);
    };
    adverts.Show(std::move(callbacks));
}

// The reward only sets the flag; the close or failure message, which carries false, starts the
// follow-up. That false doesn't clear the flag, so a reward followed by a close still counts.
void csFleetenergyView::OnRewardedAdver(bool earned) {
    if (earned) {
        m_bAdrewarded = true;
        return;
    }
    StartCoroutine(CoRewardedAdver(), "CoRewardedAdver");
}

eng::Task csFleetenergyView::CoRewardedAdver() {
    // The flag is read after this wait, so a reward message that comes in the meantime is still
    // seen.
    co_await eng::NextFrame();
    // The advert shown here is used up: the user state loads the next one for every screen.
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->LoadRewardedAd();
    if (m_objOverlay) {
        m_objOverlay = nullptr;
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    }
    // Stands after the overlay is hidden and the next advert asked for, since both are due without
    // a reward too.
    if (!m_bAdrewarded) co_return;
    m_bAdrewarded = false;
    if (eng::GameObject* count = Child(m_objAditemchip, "Count")) count->SetActive(true);
    // Stored before the request goes out, so the hour starts with the reward and not with the
    // server's answer.
    eng::PlayerPrefs::SetInt64(kAdverKey, eng::Clock::UtcNow().ToDigits());
    m_iAdverremaintime = kCooldown;
    // A countdown begun in Start may still be running; two at once would take two seconds off the
    // shared field for each one that passes.
    StopCoroutine("CoAdverremaintime");
    StartCoroutine(CoAdverremaintime(), "CoAdverremaintime");
    StartCoroutine(CoUseFleetenergyitem({}, true), "CoUseFleetenergyitem");
}

// Counts down in the field itself, which has to be set before the start. From 60 the first text is
// "00:59"; at zero the count object is hidden and the task ends.
eng::Task csFleetenergyView::CoAdverremaintime() {
    while (true) {
        --m_iAdverremaintime;
        if (m_iAdverremaintime <= 0) {
            if (eng::GameObject* count = Child(m_objAditemchip, "Count")) count->SetActive(false);
            co_return;
        }
        if (eng::Text* t = m_strAdverremaintime.get()) t->SetText(TimerText(m_iAdverremaintime));
        co_await eng::WaitSeconds(1.f);
    }
}

// Reads the user state afresh every second, so a point gained elsewhere is noticed at the next
// tick. Once the gauge is full it blanks the label and ends for good, as only Start begins it.
eng::Task csFleetenergyView::CoHeartremaintime() {
    while (true) {
        const csUserManager* user = csUserManager::INSTANCE.get();
        eng::Text* label = m_strRemaintime.get();
        if (csFleetenergy::Points() >= csFleetenergy::MaxPoints()) {
            if (label != nullptr) label->SetText("");
            co_return;
        }
        const int32_t remain = user != nullptr ? user->m_iHeartremaintime : 0;
        if (label != nullptr) label->SetText(TimerText(remain));
        if (remain >= 3599) SetExpectSlider();
        co_await eng::WaitSeconds(1.f);
    }
}

eng::Task csFleetenergyView::CoUseFleetenergyitem(std::vector<ZGS_MYITEM> entries, bool adver) {
    // Taken before the resize, which would make it 2 every time. A plus sends count 1 with a
    // zeroed second entry; the advert sends count 0 with two zeroed entries and the flag 1.
    const auto n = static_cast<int32_t>(entries.size());
    entries.resize(2);  // the wire always carries two entries
    // The lambda may hold entries by reference because the vector is this coroutine's own
    // parameter and lives in its frame until the awaited call is done.
    eng::TaskOf<csOutcome<ZGS_USE_FLEETENERGYITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_USE_FLEETENERGYITEM_SUCC_U>(
            [n, adver, &entries](csNetworkManager& net) {
                return net.SendUseFleetenergyitem(n, entries, adver ? 1 : 0);
            },
            {.overlayFrame = true});
    const csOutcome<ZGS_USE_FLEETENERGYITEM_SUCC_U> outcome = co_await call;
    // On failure the view stays as it was: nothing was taken off beforehand, so there is nothing
    // to give back.
    if (outcome.ok()) ProcessUseFleetenergyitem(outcome.value());
}

// The reply itself isn't read here. The counts and gauge come from the user state, which must
// already hold the new values when this runs.
void csFleetenergyView::ProcessUseFleetenergyitem(const ZGS_USE_FLEETENERGYITEM_SUCC_U&) {
    InitFleetenergyView();
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (auto* clip = eng::Resources::Load<eng::AudioClip>(kGainSound))
            if (eng::AudioSource* source = sound->m_UISources[1].get()) {
                source->SetClip(clip);
                source->Play();
            }
    if (csFleetenergy::Points() == csFleetenergy::MaxPoints())
        StartCoroutine(CoCloseWhenFull(), "CoCloseWhenFull");
}

eng::Task csFleetenergyView::CoCloseWhenFull() {
    co_await eng::WaitSeconds(1.f);
    // Deferred destruction only: deactivating here would end this very task while it runs.
    eng::Destroy(gameObject());
}

void csFleetenergyView::OnClickedExit() {
    // Hides the view at once and ends its coroutines, since the destruction itself is deferred.
    // That is fine here because this is a plain click handler and not one of those coroutines.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
