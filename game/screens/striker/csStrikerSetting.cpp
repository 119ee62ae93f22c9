/*
 * Runs the detail page of one striker. InitStrikerSetting copies the record into m_Mystriker and
 * repaints the page from it, and the button handlers hand that copy to the growth views. OnShow
 * reads the user's table again, so a change made in one of those views appears on return. A lock
 * tap goes through a coroutine to the server, and the toggle then follows the state the server
 * confirmed.
 */
#include "game/screens/striker/csStrikerSetting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerAwakenView.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerexpupView.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/screens/striker/csStrikermentalupview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Works on the child at index 3 and does nothing when the button has no such child.
void ShowFourth(const eng::Ref<eng::GameObject>& button, bool shown) {
    if (eng::GameObject* child = inventory::Child(button.get(), 3)) child->SetActive(shown);
}

}  // namespace

// The numbers run from 0 for C to 8 for SS. InitStrikerSetting also uses them as indices into
// m_arrStrikerlevelupinfo, so this list must keep the same order as that table.
void csStrikerSetting::Awake() {
    int32_t order = 0;
    for (const char* rank : {"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"})
        m_hashRankorders[rank] = order++;
    csUIView::Awake();
}

// Sets the toggle without sending a request. When the state will change, the flag makes
// OnClickedLock swallow the one event that follows. If it were set without a change, no event
// would clear it and the player's next tap would be lost.
void csStrikerSetting::SetLockToggle(bool on) {
    eng::Toggle* toggle = m_tglNoexp.get();
    if (toggle == nullptr) return;
    // The toggle raises its change only when its state changes.
    if (toggle->isOn() != on) m_bIgnoreLockEvent = true;
    toggle->SetIsOn(on);
}

void csStrikerSetting::InitStrikerSetting(const ZGS_MYSTRIKER& record) {
    m_Mystriker = record;
    const auto kind = strikergrowth::Kind(record.m_iStrikerindex);
    // An unknown striker index falls back to a default row, so the rest of the page can still be
    // filled. It is static so that the reference below stays valid.
    static const jsStrikerdata kNone;
    const jsStrikerdata& k = kind ? *kind : kNone;
    if (csStrikerInfo* info = m_Strikerinfo.get()) info->InitStrikerInfo(record, k, false);
    // Star i shows while i < STAR: with STAR at 3, indices 0 to 2 are on and the others off.
    for (size_t i = 0; i < m_imgStars.size(); ++i)
        if (eng::Image* star = m_imgStars[i].get())
            star->gameObject()->SetActive(static_cast<int32_t>(i) < k.STAR);

    // Awakening: the emblem of the step reached, the alert when enough copies wait.
    inventory::ShowChild(m_btnAwaken.get(), "alimicon", false);
    if (const jsStrikerAwaken* a = strikergrowth::AwakenRow(record.m_iAwaken)) {
        if (eng::Image* emblem = m_imgAwaken.get()) {
            emblem->gameObject()->SetActive(a->BIGICON.has_value());
            csIcon::SetSprite(m_imgAwaken, "Images/UI/" + a->BIGICON.value_or(""));
            emblem->SetNativeSize();
        }
    }
    // One copy is the striker itself and cannot be spent, hence the minus one: a step that needs 2
    // copies raises the alert from 3 owned. At the last step there is no next row and the alert
    // stays off.
    if (const jsStrikerAwaken* next = strikergrowth::AwakenRow(record.m_iAwaken + 1)) {
        const csStrikercounts counts = strikergrowth::OwnedCounts();
        const auto it = counts.find(record.m_iStrikerindex);
        if (it != counts.end() && it->second - 1 >= next->NEEDSTRIKERCOUNT)
            inventory::ShowChild(m_btnAwaken.get(), "alimicon", true);
    }

    SetLockToggle(record.m_iLock == 1);

    // The model.
    if (eng::GameObject* holder = m_objStriker.get(); holder != nullptr && holder->childCount() > 0)
        if (auto* graphic = holder->GetChild(0)->GetComponent<eng::SkeletonGraphic>()) {
            // The path and skin are set before Initialize, which builds the model from them.
            // Advancing by zero then applies the pose without moving time on.
            graphic->SetSkeletonDataPath("Spine/Plane/" + k.PREFAB.value_or("") + "_SkeletonData");
            graphic->initialSkinName = "default";
            graphic->Initialize(true);
            graphic->Advance(0.f);
        }

    const int64_t cap = strikergrowth::DetailExpCap(record);
    const jsStrikerlevelupinfo* g = strikergrowth::RankRow(record.m_strRank);
    // SS is the top grade, so there is no next row to look up, and OnClickedRankup returns for it
    // too.
    if (record.m_strRank == u"SS") {
        ShowFourth(m_btnRankup, false);
    } else {
        ShowFourth(m_btnRankup, true);
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        const auto order = m_hashRankorders.find(strikergrowth::Utf8(record.m_strRank));
        // The alert is worked out only at the grade's level cap. The next row sits one place on,
        // so grade A at 4 reads row 5; the size test and the test for an empty entry both come
        // before it is used.
        if (g != nullptr && record.m_iLevel >= g->MAXLEVEL && db != nullptr &&
            order != m_hashRankorders.end() &&
            static_cast<size_t>(order->second + 1) < db->m_arrStrikerlevelupinfo.size() &&
            db->m_arrStrikerlevelupinfo[static_cast<size_t>(order->second + 1)]) {
            const auto& next = db->m_arrStrikerlevelupinfo[static_cast<size_t>(order->second + 1)]->RANKING;
            // The materials belong to the striker's own entry for the next grade, not to the
            // common level-up row.
            const auto entry = std::find_if(k.RANK.begin(), k.RANK.end(),
                                            [&](const jsOperatorrank& e) { return e.RANKING == next; });
            bool alert = true;
            // One short material is enough to drop the alert: needing 2 and holding 1 ends the
            // search. Empty entries and item index 0 ask for nothing and are skipped. Without an
            // entry or a material list the alert stays on.
            if (entry != k.RANK.end() && entry->NEEDITEM)
                for (const std::optional<jsNeeditem>& n : *entry->NEEDITEM)
                    if (n && n->ITEMINDEX != 0 && csIcon::Held(n->ITEMINDEX) < n->COUNT) {
                        alert = false;
                        break;
                    }
            inventory::ShowChild(m_btnRankup.get(), "alimicon", alert);
        }
    }
    // Strictly below the cap: with experience equal to it, the child is hidden.
    ShowFourth(m_btnExpup, record.m_lExp < cap);
}

// The id is above 0 only once a striker has been set, so a page shown before that is not refilled.
// The refill comes before the base call.
void csStrikerSetting::OnShow() {
    if (m_Mystriker.m_iUniqindex > 0)
        if (const csUserManager* user = csUserManager::INSTANCE.get()) {
            const auto it = user->m_hashMystrikers.find(m_Mystriker.m_iUniqindex);
            // A striker gone from the table is shown as last known.
            if (it != user->m_hashMystrikers.end()) InitStrikerSetting(ZGS_MYSTRIKER(it->second));
        }
    csUIView::OnShow();
}

// At the experience cap the view does not open. Below SS a popup says why, while at SS the tap has
// no visible effect.
void csStrikerSetting::OnClickedExpplus() {
    if (strikergrowth::RankRow(m_Mystriker.m_strRank) == nullptr) return;
    if (m_Mystriker.m_lExp >= strikergrowth::ExpCap(m_Mystriker)) {
        if (m_Mystriker.m_strRank != u"SS") csMessagePopup::ShowPopup(kMaxlevelText, false);
        return;
    }
    csStrikerexpupView* view = m_StrikerexpupView.get();
    if (view == nullptr) return;
    // The growth handlers share this order: name the page to hide, activate the view, then fill
    // it, so the fill runs on an active view.
    view->m_objHideBack = gameObject();
    view->gameObject()->SetActive(true);
    view->InitExpplusView(m_Mystriker, this, false);
}

void csStrikerSetting::OnClickedMentalplus() {
    csStrikermentalupview* view = m_StrikermentalplusView.get();
    if (view == nullptr) return;
    view->m_objHideBack = gameObject();
    view->gameObject()->SetActive(true);
    view->InitMentalplusView(m_Mystriker, gameObject());
}

// Unlike InitStrikerSetting, this needs a real kind row, since the ladder is built from it; an
// unknown index leaves the page as it is.
void csStrikerSetting::OnClickedRankup() {
    if (m_Mystriker.m_strRank == u"SS") return;
    csStrikerRankupview* view = m_StrikerrankupView.get();
    const auto kind = strikergrowth::Kind(m_Mystriker.m_iStrikerindex);
    if (view == nullptr || !kind) return;
    view->m_objHideBack = gameObject();
    view->gameObject()->SetActive(true);
    view->InitStrikerrankupview(m_Mystriker, *kind);
}

void csStrikerSetting::OnClickedAwaken() {
    csStrikerAwakenView* view = m_StrikerawakenView.get();
    if (view == nullptr) return;
    view->m_objHideBack = gameObject();
    view->gameObject()->SetActive(true);
    view->InitAwakenView(this, m_Mystriker);
}

// A change made by SetLockToggle arrives here too and is dropped once, or setting the toggle from
// a reply would send another request. For a real tap the previous coroutine is stopped by name, so
// quick taps leave just the last one waiting for its answer.
void csStrikerSetting::OnClickedLock(bool on) {
    if (m_bIgnoreLockEvent) {
        m_bIgnoreLockEvent = false;
        return;
    }
    StopCoroutine("CoLockMystriker");
    StartCoroutine(CoLockMystriker(on, m_Mystriker.m_iUniqindex), "CoLockMystriker");
}

eng::Task csStrikerSetting::CoLockMystriker(bool lock, int32_t myindex) {
    // The lambda captures copies, so it does not depend on the page's current striker. The
    // built-in popups for refused and unreadable replies are off because ProcessLockMystriker
    // shows its own; otherwise the player would get two.
    eng::TaskOf<csOutcome<ZGS_LOCK_MYSTRIKER_SUCC_U>> call = csRequestTask::Call<ZGS_LOCK_MYSTRIKER_SUCC_U>(
        [lock, myindex](csNetworkManager& n) { return n.SendLockMystriker(myindex, lock ? 1 : 0); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_LOCK_MYSTRIKER_SUCC_U> outcome = co_await call;
    ProcessLockMystriker(outcome);
}

// The page may have moved to another striker while the request was out, so a reply counts only if
// its index matches the one on show.
void csStrikerSetting::ProcessLockMystriker(const csOutcome<ZGS_LOCK_MYSTRIKER_SUCC_U>& outcome) {
    if (outcome.ok() && outcome.value().m_iMystrikerindex == m_Mystriker.m_iUniqindex) {
        ShowLockMystriker(outcome.value());
        return;
    }
    // Refused, unreadable or another striker's: said so; given up: the popup is shown already.
    if (!outcome.givenUp()) csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
    // The toggle goes back to the state in force: left as tapped it would show a lock the server
    // refused.
    SetLockToggle(m_Mystriker.m_iLock == 1);
}

// The record is updated first, because both the toggle and the list entry are set from it. If the
// player tapped on and the server answers 0, the toggle goes back off and the flag keeps that from
// sending a new request.
void csStrikerSetting::ShowLockMystriker(const ZGS_LOCK_MYSTRIKER_SUCC_U& rec) {
    m_Mystriker.m_iLock = rec.m_iIslock;
    // The server's word wins over the toggle.
    SetLockToggle(m_Mystriker.m_iLock == 1);
    // The hub or its list may be absent; the page itself is already up to date by then.
    if (csBattleManage* hub = csBattleManage::INSTANCE.get())
        if (csStrikerlist* list = hub->m_Strikerlist.get()) list->LockStriker(m_Mystriker);
}
