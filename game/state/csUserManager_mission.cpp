/*
 * Applies the replies about missions, waves, explorations and invasions to the player's state, and
 * files mission rewards in the preferences. Items arrive in two forms that must not be mixed up:
 * totals, which overwrite the held record, and gains, which are added to it. AddRewardItems
 * handles gains and turns gold items into gold by their table value. Where a reply also carries a
 * final gold or experience total, that total is written last and wins. Additions to gold,
 * experience, item counts and milestone points stop at the type's limits instead of wrapping.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csUserManager.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsSpecialwar.h"

namespace {

// The upper end is excluded: 507999 is still gold, 508000 is an ordinary item.
bool IsGoldItem(int32_t itemindex) { return itemindex >= 507000 && itemindex < 508000; }

// DATA21 of the item row as a whole number; 0 when the row or its number is missing.
int64_t GoldValue(int32_t itemindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store != nullptr) {
        auto it = store->m_hashIteminfo.find(itemindex);
        // The row may be missing, its pointer null or its DATA21 absent; each of these ends in the
        // warning and 0.
        if (it != store->m_hashIteminfo.end() && it->second && it->second->DATA21) {
            const std::string& text = *it->second->DATA21;
            int64_t v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text has to be a number: "1500" gives 1500, while "1500x", " 1500" and an
            // empty text count as missing.
            if (ec == std::errc{} && end == text.data() + text.size()) return v;
        }
    }
    eng::Debug::LogWarning("gold item {} has no value", itemindex);
    return 0;
}

int64_t SatAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    // A sum can only overflow when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return out;
}

int64_t SatMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        // A product that overflows has no zero factor, so differing signs mean it went below the
        // minimum and equal signs above the maximum.
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

int32_t SatAdd32(int32_t a, int32_t b) {
    int32_t out = 0;
    // For example 2147483600 + 100 gives 2147483647 instead of a negative count.
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return out;
}

}  // namespace

// Entries are numbered from 1 in each bucket, continuing from the stored count. With the key
// "GAMING.REWARD.ITEM" and bucket value 2, the first call sets ".COUNT1" to 1 and writes
// ".INDEX1_1" and ".VALUE1_1". A bucket value of 0 or less goes to bucket 0.
void csUserManager::FileReward(const char* key, int32_t bucketvalue, int32_t index, int32_t value) {
    const std::string bucket = bucketvalue > 0 ? "1" : "0";
    const std::string base(key);
    const std::string countKey = base + ".COUNT" + bucket;
    const int n = eng::PlayerPrefs::GetInt(countKey, 0) + 1;
    eng::PlayerPrefs::SetInt(countKey, n);
    const std::string entry = bucket + "_" + std::to_string(n);
    eng::PlayerPrefs::SetInt(base + ".INDEX" + entry, index);
    eng::PlayerPrefs::SetInt(base + ".VALUE" + entry, value);
}

// The counts are totals: holding 5 and receiving 3 leaves 3. An item received with count 0 keeps
// its entry.
void csUserManager::ReplaceItems(const std::vector<ZGS_MYITEM>& items) {
    for (const ZGS_MYITEM& item : items) m_hashMyitems[item.m_iItemindex] = item;
}

void csUserManager::AddRewardItems(const std::vector<ZGS_MYITEM>& items) {
    for (const ZGS_MYITEM& item : items) {
        if (IsGoldItem(item.m_iItemindex)) {
            // A gold item worth 1500 with count 3 adds 4500 gold and never enters the item table.
            // Without a table value it adds nothing.
            m_lGold = SatAdd(m_lGold, SatMul(GoldValue(item.m_iItemindex), item.m_iCount));
            continue;
        }
        auto it = m_hashMyitems.find(item.m_iItemindex);
        if (it == m_hashMyitems.end()) {
            m_hashMyitems[item.m_iItemindex] = item;
        } else {
            it->second.m_iCount = SatAdd32(it->second.m_iCount, item.m_iCount);
        }
    }
}

void csUserManager::ApplyMissionStartSucc(const ZGS_MISSION_START_SUCC_U& rec) {
    ApplyNewquestcounts(rec.m_arrNewquestcounts);
    eng::PlayerPrefs::SetInt("RECVRATE1", rec.m_arrRecvrates[0]);
    eng::PlayerPrefs::SetInt("RECVRATE2", rec.m_arrRecvrates[1]);
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    ReplaceItems(rec.m_arrItems);
}

bool csUserManager::ApplyCompleteWaveSucc(const ZGS_COMPLETE_WAVE_SUCC_U& rec, int32_t missionindex,
                                          int32_t stargrade) {
    bool levelup = false;
    if (rec.m_iClear == 1) {
        auto it = m_dicMissionstars.find(missionindex);
        // Only a better grade is kept: 2 followed by 3 becomes 3, while 3 followed by 1 stays 3.
        if (it == m_dicMissionstars.end() || it->second < stargrade) m_dicMissionstars[missionindex] = stargrade;
        const int32_t before = GetUserLevel();
        // The gain is added only to compare the levels before and after it. This has to happen
        // before the reply's total is stored below, or there would be no old value left to compare
        // with.
        m_lExp = SatAdd(m_lExp, rec.m_iExpgained);
        levelup = GetUserLevel() > before;
    }
    m_lGold = rec.m_lGold;
    m_lExp = rec.m_lExp;
    m_iNewmailcount = rec.m_iNewmailcount;
    ApplyNewquestcounts(rec.m_arrNewquestcounts);
    for (size_t i = 0; i < 2; ++i) {
        const ZGS_MYSTRIKER& s = rec.m_arrStrikers[i];
        auto it = m_hashMystrikers.find(s.m_iUniqindex);
        // Only strikers already owned are updated; a record with an unknown number is dropped, not
        // added.
        if (it != m_hashMystrikers.end()) it->second = s;
    }
    eng::PlayerPrefs::SetInt("RECVRATE1", rec.m_arrRecvrates[0]);
    eng::PlayerPrefs::SetInt("RECVRATE2", rec.m_arrRecvrates[1]);
    return levelup;
}

void csUserManager::ApplyCompleteMissionU(const ZGS_COMPLETE_MISSION_U& rec) {
    const int32_t bucket = rec.m_iRewardbucket;
    // Taken by value because the level is set to 1 before the operator is stored.
    for (ZGS_MYOPERATOR op : rec.m_arrOperators) {
        op.m_iLevel = 1;
        m_hashMyoperators[op.m_iUniqindex] = op;
        FileReward("GAMING.REWARD.OPERATOR", bucket, op.m_iUniqindex, 1);
    }
    AddRewardItems(rec.m_arrPinkitems);
    // Every received entry is filed, gold items included, although AddRewardItems has already
    // turned those into gold.
    for (const ZGS_MYITEM& item : rec.m_arrPinkitems) {
        FileReward("GAMING.REWARD.PINK", bucket, item.m_iItemindex, item.m_iCount);
    }
    for (const ZGS_MYPART& p : rec.m_arrParts) {
        m_arrMyparts.push_back(p);
        FileReward("GAMING.REWARD.PARTS", bucket, p.m_iUniqindex, 1);
    }
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) {
        m_hashMyoperatorequips[e.m_iUniqindex] = e;
        FileReward("GAMING.REWARD.OPERATOREQUIP", bucket, e.m_iUniqindex, 1);
    }
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) {
        m_hashMyspaceshipquips[e.m_iUniqindex] = e;
        FileReward("GAMING.REWARD.SPACESHIPEQUIP", bucket, e.m_iUniqindex, 1);
    }
    AddRewardItems(rec.m_arrItems);
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        FileReward("GAMING.REWARD.ITEM", bucket, item.m_iItemindex, item.m_iCount);
    }
    // First-clear rewards are applied but not filed.
    AddRewardItems(rec.m_arrFirstitems);
    // Parts are a plain list, so each one is appended without a search, whereas equipment is keyed
    // and a repeated number overwrites its record.
    for (const ZGS_MYPART& p : rec.m_arrFirstparts) m_arrMyparts.push_back(p);
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrFirstspaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrFirstoperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    if (rec.m_iMilestonepoint > 0) m_iMilestonepoint = SatAdd32(m_iMilestonepoint, rec.m_iMilestonepoint);
}

void csUserManager::ApplyAdverMissionrewardSucc(const ZGS_ADVER_MISSIONREWARD_SUCC_U& rec) {
    AddRewardItems(rec.m_arrItems);
    for (const ZGS_MYPART& p : rec.m_arrParts) m_arrMyparts.push_back(p);
}

void csUserManager::ApplyCompleteMoiwarSucc(const ZGS_COMPLETE_MOIWAR_SUCC_U& rec, int32_t stageindex) {
    AddRewardItems(rec.m_arrItems);
    // The stage comes from the caller, who must pass the one this reply belongs to.
    m_iMylastmoiwar = stageindex;
    ApplyNewquestcounts(rec.m_arrNewquestcounts);
}

void csUserManager::ApplyDebriwarStartSucc(const ZGS_DEBRIWAR_START_SUCC_U& rec) {
    const ZGS_MYITEM& item = rec.m_arrItem[0];
    auto it = m_hashMyitems.find(item.m_iItemindex);
    // The record replaces the held one, count included; an item that is not held is ignored.
    if (it != m_hashMyitems.end()) it->second = item;
}

void csUserManager::ApplyUseFleetenergyitemSucc(const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec) {
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        auto it = m_hashMyitems.find(item.m_iItemindex);
        if (it != m_hashMyitems.end()) it->second = item;
    }
}

void csUserManager::ApplyMyexplores(std::vector<ExploreRecord>& list, const ZGS_GET_MYEXPLORE_SUCC_U& rec) {
    list = rec.m_arrExplores;
}

// Removing before appending leaves one entry per explore index and moves the changed one to the
// end. rec must not refer to an element of list, because the removal shifts the elements.
void csUserManager::ReplaceExplore(std::vector<ExploreRecord>& list, const ExploreRecord& rec) {
    std::erase_if(list, [&](const ExploreRecord& e) { return e.m_iExploreindex == rec.m_iExploreindex; });
    list.push_back(rec);
}

void csUserManager::ApplyExploreRecvSucc(std::vector<ExploreRecord>& list, const ZGS_EXPLORE_RECV_SUCC_U& rec) {
    std::erase_if(list, [&](const ExploreRecord& e) {
        return std::find(rec.m_arrClosed.begin(), rec.m_arrClosed.end(), e.m_iExploreindex) != rec.m_arrClosed.end();
    });
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        // Gold items are kept out of the item table, as the reply's gold total below already
        // settles the balance.
        if (IsGoldItem(item.m_iItemindex)) continue;
        auto it = m_hashMyitems.find(item.m_iItemindex);
        if (it == m_hashMyitems.end()) {
            m_hashMyitems[item.m_iItemindex] = item;
        } else {
            it->second.m_iCount = SatAdd32(it->second.m_iCount, item.m_iCount);
        }
    }
    m_lGold = rec.m_lGold;
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    ApplyNewquestcounts(rec.m_arrNewquestcounts);
}

void csUserManager::ApplyRecvInvasionSucc(const ZGS_RECV_INVASION_SUCC_U& rec) {
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        auto it = m_hashMyitems.find(item.m_iItemindex);
        if (it == m_hashMyitems.end()) {
            m_hashMyitems[item.m_iItemindex] = item;
        } else {
            it->second.m_iCount = SatAdd32(it->second.m_iCount, item.m_iCount);
        }
    }
    // Items are gains, but gold is the new total.
    m_lGold = rec.m_lGold;
}

// The argument is the key of an owned operator and the result is that operator's table index. If
// it is not owned, the result is 1.
int32_t csUserManager::LeadOperatorindex(int32_t senioroperatorindex) const {
    auto it = m_hashMyoperators.find(senioroperatorindex);
    return it == m_hashMyoperators.end() ? 1 : it->second.m_iOperatorindex;
}
