/*
 * Lets the player choose how many of one time-reducing item to use, from 0 up to the number owned,
 * and tells the parent view after each change so it can refresh its total. It also runs the advert
 * path, where the reward is only noted at first and is applied a frame after the advert ends.
 */
#include "game/screens/worldmap/csReducetimeExploreitem.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csReducetimeExploreview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"

namespace {

// Empty when the tables, the item or its NAME are missing.
std::string ItemName(int32_t itemindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    const auto it = db->m_hashIteminfo.find(itemindex);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->NAME.value_or("") : std::string();
}

}  // namespace

void csReducetimeExploreitem::InitReducetimeitem(csReducetimeExploreview* parent, int32_t itemindex,
                                                 int32_t have, int32_t seconds) {
    m_lpParent = parent;
    m_iItemindex = itemindex;
    m_iHave = have;
    m_iSeconds = seconds;
    // A reused row starts again with nothing chosen.
    m_iCount = 0;
    if (eng::Image* icon = m_imgIcon.get()) icon->SetSprite(inventory::ItemSprite(itemindex));
    if (eng::Text* t = m_strName.get()) t->SetText(ItemName(itemindex));
    if (eng::Text* t = m_strHave.get()) t->SetText(std::to_string(have));
    std::array<char, 24> buf{};
    if (eng::Text* t = m_strTime.get()) t->SetText(csExploretable::FormatTime(seconds, buf));
    ShowCount();
}

void csReducetimeExploreitem::ShowCount() {
    if (eng::Text* t = m_strCount.get()) t->SetText(std::to_string(m_iCount));
}

void csReducetimeExploreitem::OnClickedPlus() {
    csReducetimeExploreview* parent = m_lpParent.get();
    if (parent == nullptr || m_iCount >= m_iHave) return;
    // The limit is on different items, not pieces: only going from 0 to 1 adds a kind, so an item
    // already chosen can still be raised when the limit is reached.
    if (m_iCount == 0 && parent->ChosenKinds() >= csReducetimeExploreview::kMaxKinds) return;
    ++m_iCount;
    ShowCount();
    parent->RefreshReduce();
}

void csReducetimeExploreitem::OnClickedMinus() {
    if (m_iCount <= 0) return;
    --m_iCount;
    ShowCount();
    if (csReducetimeExploreview* parent = m_lpParent.get()) parent->RefreshReduce();
}

void csReducetimeExploreitem::OnClickedAdver() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !um->ISREWARDAD()) return;
    // Cleared before the advert starts, so a reward left from an earlier one can't count for this
    // one.
    m_bRewarded = false;
    um->ShowAdmob(gameObject());
}

// A true call only notes the reward; the false call marks the end and starts the coroutine.
void csReducetimeExploreitem::OnAdRewarded(bool rewarded) {
    if (rewarded) {
        m_bRewarded = true;
        return;
    }
    // The advert is over, with or without a reward.
    StartCoroutine(CoAdverreduce(), "CoAdverreduce");
}

eng::Task csReducetimeExploreitem::CoAdverreduce() {
    // The flag is read a frame later, so a reward reported just after the end in the same frame
    // still counts.
    co_await eng::NextFrame();
    if (!m_bRewarded) co_return;
    // Reset before the parent is called, so one reward is applied once.
    m_bRewarded = false;
    if (csReducetimeExploreview* parent = m_lpParent.get()) parent->ExcuteAdverreduce();
}
