/*
 * Fills the reduce-time screen from the player's exploration record, the item table and the held
 * items, then sends what the player pays. InitReducetimeExploreview must succeed before the screen
 * is shown, since it sets the exploration that a later request names. The entries hold the chosen
 * numbers, and the totals and the payment are read back from them when needed. Items and advert
 * both end in CoReducetime, with m_bSending keeping a second request out until the first has
 * ended.
 */
#include "game/screens/worldmap/csReducetimeExploreview.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/csReducetimeExploreitem.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

bool csReducetimeExploreview::IsReduceitem(const jsIteminfo& row, int32_t exploreindex) {
    const std::array<int32_t, 8> limits{row.DATA2, row.DATA3, row.DATA4, row.DATA5,
                                        row.DATA6, row.DATA7, row.DATA8, row.DATA9};
    // Unused limit fields are 0, so index 0 must not be searched for: with limits {4, 5, 6} it
    // would match the padding.
    return std::all_of(limits.begin(), limits.end(), [](int32_t v) { return v == 0; }) ||
           (exploreindex > 0 && std::find(limits.begin(), limits.end(), exploreindex) != limits.end());
}

bool csReducetimeExploreview::IsAdverOffered(int32_t adverflag) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (adverflag != 0 || um == nullptr || db == nullptr || !um->ISREWARDAD()) return false;
    // The key carries the UTC date, so a new day finds no stored count and reads 0. With a limit
    // of 2, a count of 2 ends the offer, while the premium allows a third.
    const int32_t used = eng::PlayerPrefs::GetInt(
        csPrefkeys::Numbered(csPrefkeys::EXPLOREADVER, eng::Clock::UtcNow().ToDateInt()), 0);
    return used < db->m_iExploreworkcount + (um->m_bPremiummonthly ? 1 : 0);
}

std::string_view csReducetimeExploreview::ReduceFailText(int32_t result) {
    return result == 1 ? "이미 탐사가 완료되어 아이템을 사용할 수 없습니다." : csRequestTask::kFailText;
}

// The failing checks come before the first write, so a refused exploration leaves the kept screen
// as it was.
bool csReducetimeExploreview::InitReducetimeExploreview(int32_t exploreindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr || db == nullptr || exploreindex <= 0) return false;
    const auto record =
        std::find_if(um->m_arrMyexplores.begin(), um->m_arrMyexplores.end(),
                     [&](const ExploreRecord& e) { return e.m_iExploreindex == exploreindex; });
    if (record == um->m_arrMyexplores.end()) return false;
    m_iExploreindex = exploreindex;
    m_Progress = csExploreprogress::Of(*record);
    // The screen is reused, so the last shown value is forgotten; otherwise an equal time could
    // leave the label unwritten.
    m_lShownleft = -1;
    Update();

    eng::GameObject* list = m_tfItemlist.get();
    DestroyChildren(list);
    // The table is ordered by index, so these bounds enclose 201 to 299, both ends included.
    const auto first = db->m_hashIteminfo.lower_bound(kFirstReduceitem);
    const auto last = db->m_hashIteminfo.upper_bound(kLastReduceitem);
    for (auto it = first; list != nullptr && it != last; ++it) {
        if (!it->second || !IsReduceitem(*it->second, exploreindex)) continue;
        const auto held = um->m_hashMyitems.find(it->first);
        if (held == um->m_hashMyitems.end() || held->second.m_iCount <= 0) continue;
        eng::GameObject* obj = PlaceUnder(m_pfItem.get(), list);
        if (auto* entry = obj != nullptr ? obj->GetComponent<csReducetimeExploreitem>() : nullptr)
            entry->InitReducetimeitem(this, it->first, held->second.m_iCount, it->second->DATA1);
    }
    // The advert entry is not made by the loop above, so it gets its parent here.
    if (csReducetimeExploreitem* adver = m_Adver.get()) {
        adver->m_lpParent = this;
        adver->gameObject()->SetActive(IsAdverOffered(record->m_iAdver));
    }
    // Replaces the total left from an earlier opening.
    RefreshReduce();
    return true;
}

// The label is written again only when the remaining time differs from the one shown.
void csReducetimeExploreview::Update() {
    const int64_t left = m_Progress.Left(eng::Clock::UtcNow());
    if (left == m_lShownleft) return;
    m_lShownleft = left;
    if (eng::Text* t = m_strTime.get()) t->SetText(csExploretable::FormatTime(left, m_Timebuf));
}

// Read from the list at each call; the pointers must not be kept past the next rebuild of the
// list.
std::vector<csReducetimeExploreitem*> csReducetimeExploreview::Entries() const {
    std::vector<csReducetimeExploreitem*> out;
    if (eng::GameObject* list = m_tfItemlist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* entry = list->GetChild(i)->GetComponent<csReducetimeExploreitem>())
                out.push_back(entry);
    return out;
}

int32_t csReducetimeExploreview::ChosenKinds() const {
    const auto entries = Entries();
    return static_cast<int32_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto* e) { return e->m_iCount > 0; }));
}

void csReducetimeExploreview::RefreshReduce() {
    int64_t seconds = 0;
    // Widened before multiplying, so a large count cannot overflow 32 bits. One item of 600 s and
    // one of 1800 s give 2400 s, shown as 00:40:00.
    for (const csReducetimeExploreitem* e : Entries())
        seconds += int64_t{e->m_iCount} * std::max(e->m_iSeconds, 0);
    std::array<char, 24> buf{};
    if (eng::Text* t = m_strReduce.get()) t->SetText(csExploretable::FormatTime(seconds, buf));
}

void csReducetimeExploreview::OnClickedReqreducetime() {
    if (m_bSending) return;
    std::vector<ZGS_MYITEM> payment;
    for (const csReducetimeExploreitem* e : Entries())
        if (e->m_iCount > 0 && static_cast<int32_t>(payment.size()) < kMaxKinds)
            payment.push_back({e->m_iItemindex, e->m_iCount});
    // Set before the coroutine starts, so a second press finds it; the hold in CoReducetime clears
    // it.
    m_bSending = true;
    StartCoroutine(CoReducetime(std::move(payment)), "CoReducetime");
}

void csReducetimeExploreview::ExcuteAdverreduce() {
    if (m_bSending) return;
    if (csReducetimeExploreitem* adver = m_Adver.get()) adver->gameObject()->SetActive(false);
    m_bSending = true;
    StartCoroutine(CoReducetime({ZGS_MYITEM{kAdveritem, 0}}), "CoReducetime");
}

eng::Task csReducetimeExploreview::CoReducetime(std::vector<ZGS_MYITEM> payment) {
    csBusyHold<csReducetimeExploreview> hold{this, &csReducetimeExploreview::m_bSending};
    const int32_t index = m_iExploreindex;
    eng::TaskOf<csOutcome<ZGS_EXPLORE_REDUCETIME_SUCC_U>> call =
        csRequestTask::Call<ZGS_EXPLORE_REDUCETIME_SUCC_U>(
            [index, payment](csNetworkManager& n) {
                return n.SendExploreReducetime(index, static_cast<int32_t>(payment.size()), payment);
            },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_EXPLORE_REDUCETIME_SUCC_U> outcome = co_await call;
    if (outcome.givenUp()) co_return;
    // A reply that is no readable refusal becomes -1 and gets the general text. The screen stays
    // open with its choice, ready for another try.
    if (!outcome.ok()) {
        csMessagePopup::ShowPopup(
            ReduceFailText(outcome.refusedAs<ZGS_EXPLORE_REDUCETIME_FAIL_U>().value_or(-1)));
        co_return;
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshItems();
    // Back to the map, which lists its slots again as it comes back.
    OnClickedExit();
}
