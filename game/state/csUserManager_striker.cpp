// The striker screens' replies: lock, feeding, mental items, rank-up and awakening.
#include <algorithm>
#include <span>
#include <vector>

#include "game/protocol/zgsStriker.h"
#include "game/state/csUserManager.h"

namespace {

// The first `count` entries of a counted list, never past its end.
template <class T>
std::span<const T> Counted(const std::vector<T>& list, int32_t count) {
    // A negative count gives an empty span. The span only points into the list, so the list has to
    // outlive it.
    return {list.data(), std::min(list.size(), static_cast<size_t>(std::max(count, 0)))};
}

}  // namespace

// Teams keep their own copies of a striker, so RefreshStriker follows every change to a record.
// The returned pointer leads into m_hashMystrikers and goes stale once that striker is erased;
// null means the striker is not held.
const ZGS_MYSTRIKER* csUserManager::ApplyLockMystrikerSucc(const ZGS_LOCK_MYSTRIKER_SUCC_U& rec) {
    const auto it = m_hashMystrikers.find(rec.m_iMystrikerindex);
    if (it == m_hashMystrikers.end()) return nullptr;
    it->second.m_iLock = rec.m_iIslock;
    RefreshStriker(it->second);
    return &it->second;
}

// Updates the items, removes the strikers that were fed, then files the grown one under the number
// in shown.
const ZGS_MYSTRIKER* csUserManager::ApplyExpupMystrikerSucc(const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec,
                                                            int32_t shown) {
    for (const ZGS_MYITEM& item : Counted(rec.m_arrChipitems, rec.m_iChipcount))
        if (const auto it = m_hashMyitems.find(item.m_iItemindex); it != m_hashMyitems.end())
            it->second = item;
    const std::span<const int32_t> used = Counted(rec.m_iMaterialstrikerindex, rec.m_iMaterialstrikercount);
    std::vector<int32_t> gone;
    // The fed striker is never erased, even if the reply lists it. An unknown or repeated number
    // erases nothing, so gone holds each removed striker once.
    for (const int32_t id : used)
        if (id != shown && m_hashMystrikers.erase(id) > 0) gone.push_back(id);
    // Erasing from the map does not touch the teams, so their slots for these strikers are emptied
    // separately.
    ClearStrikerSlots(gone);
    // Without a striker to show, the items and the eaten strikers have still been applied.
    if (shown <= 0) return nullptr;
    ZGS_MYSTRIKER& filed = m_hashMystrikers[shown];
    filed = rec.m_arrList[0];
    RefreshStriker(filed);
    return &filed;
}

// Like feeding, but no strikers are used up. Items are replaced by the reply's new stock, and only
// where they are already held.
const ZGS_MYSTRIKER* csUserManager::ApplyMentalupMystrikerSucc(const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec,
                                                               int32_t shown) {
    for (const ZGS_MYITEM& item : Counted(rec.m_arrUseitems, rec.m_iItemcount))
        if (const auto it = m_hashMyitems.find(item.m_iItemindex); it != m_hashMyitems.end())
            it->second = item;
    if (shown <= 0) return nullptr;
    ZGS_MYSTRIKER& filed = m_hashMystrikers[shown];
    filed = rec.m_arrList[0];
    RefreshStriker(filed);
    return &filed;
}

// Gold, quest counters and items are applied before the record is looked at, so a null result
// speaks for the striker only. Unlike in feeding, items not held before are added.
const ZGS_MYSTRIKER* csUserManager::ApplyRankupMystrikerSucc(const ZGS_RANKUP_MYSTRIKER_SUCC_U& rec) {
    MYGOLD(rec.m_lGold);
    ApplyNewquestcounts(rec.m_iNewquestcount);
    for (const ZGS_MYITEM& item : Counted(rec.m_arrItems, rec.m_iItemcount))
        m_hashMyitems[item.m_iItemindex] = item;
    const ZGS_MYSTRIKER& record = rec.m_arrList[0];
    if (record.m_iUniqindex <= 0) return nullptr;
    ZGS_MYSTRIKER& filed = m_hashMystrikers[record.m_iUniqindex];
    filed = record;
    RefreshStriker(filed);
    return &filed;
}

const ZGS_MYSTRIKER* csUserManager::ApplyStrikerAwakenSucc(const ZGS_STRIKER_AWAKEN_SUCC_U& rec) {
    std::vector<int32_t> gone;
    // Materials are removed before the awakened striker is looked up, and that striker is spared
    // if it is listed among them.
    for (const int32_t id : Counted(rec.m_iAwakenmaterials, rec.m_iCount))
        if (id != rec.m_iMystrikerindex && m_hashMystrikers.erase(id) > 0) gone.push_back(id);
    ClearStrikerSlots(gone);
    const auto it = m_hashMystrikers.find(rec.m_iMystrikerindex);
    if (it == m_hashMystrikers.end()) return nullptr;
    // The reply brings only the new step, so the rest of the record stays as it was.
    it->second.m_iAwaken = rec.m_iAwakenstep;
    RefreshStriker(it->second);
    return &it->second;
}
