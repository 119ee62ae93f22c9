// Apply steps of the arena, abyss and decoy replies.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
// After the records, which the declarations of the message groups name.
#include "game/state/csUserManager.h"

namespace {

constexpr int32_t kGoldItem = 7;
constexpr int32_t kGoldPackFirst = 507000;
constexpr int32_t kGoldPackLast = 507000 + 999;

int32_t SaturateI32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

void ApplyQuestcounts(csUserManager& um, const PvpQuestcounts& counts) {
    for (size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] >= 1) um.m_iNewquestcount[k] = counts[k];
    }
}

// Adds an amount to the owned count of an item, creating the entry when it is missing.
void AddItem(csUserManager& um, int32_t itemindex, int64_t amount) {
    ZGS_MYITEM& held = um.m_hashMyitems[itemindex];
    held.m_iItemindex = itemindex;
    held.m_iCount = SaturateI32(int64_t{held.m_iCount} + amount);
}

// Replaces the owned count of an item with a new total, creating the entry when it is missing.
void SetItem(csUserManager& um, const ZGS_MYITEM& total) { um.m_hashMyitems[total.m_iItemindex] = total; }

template <class R>
void CopyTickets(ZGS_RESET_PVPENEMYIES_SUCC_U& held, const R& rec) {
    held.PVP1ON1TICKETCOUNT = rec.PVP1ON1TICKETCOUNT;
    held.PVP1ON1CHARGETIME = rec.PVP1ON1CHARGETIME;
    held.PVP3ON3TICKETCOUNT = rec.PVP3ON3TICKETCOUNT;
    held.PVP3ON3CHARGETIME = rec.PVP3ON3CHARGETIME;
}

// The value of one gold pack: the item row's DATA21 as a whole number; 0 (logged) when the row
// or its number is missing, so a broken table never pays out garbage.
int64_t GoldPackValue(const csJsondatas& data, int32_t itemindex) {
    auto it = data.m_hashIteminfo.find(itemindex);
    if (it != data.m_hashIteminfo.end() && it->second && it->second->DATA21) {
        const std::string& text = *it->second->DATA21;
        int64_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc{} && end == text.data() + text.size()) return v;
    }
    eng::Debug::LogWarning("item {} has no gold value", itemindex);
    return 0;
}

// Decodes into a fresh record and replaces the held one only when the payload decoded.
template <class T>
bool DecodeInto(proto::Payload payload, bool (*decode)(proto::Payload, T&), T& held, const char* what) {
    T rec;
    if (!decode(payload, rec)) {
        eng::Debug::LogWarning("login batch: {} does not decode; the held record is kept", what);
        return false;
    }
    held = std::move(rec);
    return true;
}

}  // namespace

bool csUserManager::ApplyPvpLoginReply(const PacketEntry& reply) {
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_GET_PVPINFOS_SUCC_U, m_PvpInfos2,
                              "the arena standing");
        case ZGSProtocol::ZGS_RESET_PVPENEMYIES_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U,
                              m_PvpInfos1, "the opponent list");
        case ZGSProtocol::ZGS_GET_ABYSSDATA_SUCC_U:
            return DecodeInto(reply.m_arrPayload, &csREAD_ZGSProtocol::csREAD_ZGS_GET_ABYSSDATA_SUCC_U, m_Abyssdata,
                              "the abyss standing");
        default:
            return true;
    }
}

void csUserManager::ApplyChangePvpteam1Succ(const ZGS_CHANGE_PVPTEAM1_SUCC_U& rec) { m_Pvpsoloteam = ChangeMyteam(rec.TEAMSLOTS[0]); }

void csUserManager::ApplyChangePvpteam3Succ(const ZGS_CHANGE_PVPTEAM3_SUCC_U& rec) {
    const size_t n = std::min({static_cast<size_t>(rec.TEAMCOUNT < 0 ? 0 : rec.TEAMCOUNT), rec.TEAMINDEXES.size(),
                               rec.TEAMSLOTS.size()});
    for (size_t i = 0; i < n; ++i) {
        const int32_t team = rec.TEAMINDEXES[i];
        if (team < 1 || team > static_cast<int32_t>(m_Pvp3on3team.size())) {
            if (team != 0) eng::Debug::LogWarning("three-on-three team number {} is out of range; skipped", team);
            continue;
        }
        m_Pvp3on3team[static_cast<size_t>(team - 1)] = ChangeMyteam(rec.TEAMSLOTS[i]);
    }
}

bool csUserManager::ApplyResetPvpenemyiesReward(const ZGS_RESET_PVPENEMYIES_SUCC_U& rec) {
    const ZGS_MYITEM& reward = rec.REWARD[0];
    if (rec.ISREWARD != 1 || reward.m_iCount < 1) return false;
    AddItem(*this, reward.m_iItemindex, reward.m_iCount);
    return true;
}

void csUserManager::ApplyPvpsoloStartSucc(const ZGS_PVPSOLO_START_SUCC_U& rec) {
    CopyTickets(m_PvpInfos1, rec);
    ApplyQuestcounts(*this, rec.NEWQUESTCOUNTS);
}

void csUserManager::ApplyBuyPvpstoreitemSucc(const ZGS_BUY_PVPSTOREITEM_SUCC_U& rec) {
    SetItem(*this, rec.ITEM[0]);
    SetItem(*this, rec.ARENACOIN[0]);
}

void csUserManager::ApplyPvp3on3StartSucc(const ZGS_PVP3ON3_START_SUCC_U& rec) {
    CopyTickets(m_PvpInfos1, rec);
    ApplyQuestcounts(*this, rec.NEWQUESTCOUNTS);
    m_iCrystal = rec.CRYSTAL;
}

void csUserManager::ApplyPvp3on3EndSucc(const ZGS_PVP3ON3_END_SUCC_U& rec) {
    const bool won = rec.ISWIN == 1;
    CopyTickets(m_PvpInfos1, rec);
    for (PvpEnemyBlock& enemy : m_PvpInfos1.ENEMIES) {
        if (enemy.USERINDEX == rec.ENEMYUSERINDEX) {
            enemy.BATTLERESULT = won ? 1 : 2;
            break;
        }
    }
    m_PvpInfos2.PVP3ON3STREAK = rec.PVP3ON3STREAK;
    m_PvpInfos2.PVP3ON3VALUE = rec.PVP3ON3VALUE;
    m_iPvp3on3prevScore = m_PvpInfos2.PVP3ON3SCORE;
    m_PvpInfos2.PVP3ON3SCORE = rec.NEWSCORE;
    int32_t& tally = won ? m_PvpInfos2.PVP3ON3WIN : m_PvpInfos2.PVP3ON3LOSE;
    tally = SaturateI32(int64_t{tally} + 1);
    for (const ZGS_MYITEM& reward : rec.REWARDS) AddItem(*this, reward.m_iItemindex, reward.m_iCount);
    AddItem(*this, rec.COINREWARDS[0].m_iItemindex,
            int64_t{rec.COINREWARDS[0].m_iCount} + int64_t{rec.COINREWARDS[1].m_iCount});
}

void csUserManager::ApplyGetAbyssdataTicket(const ZGS_GET_ABYSSDATA_SUCC_U& rec) { SetItem(*this, rec.TICKET[0]); }

void csUserManager::ApplyAbyssStartSucc(const ZGS_ABYSS_START_SUCC_U& rec) {
    auto it = m_hashMyitems.find(rec.TICKET[0].m_iItemindex);
    if (it != m_hashMyitems.end()) it->second.m_iCount = rec.TICKET[0].m_iCount;
}

void csUserManager::ApplyCompleteAbysswaveSucc(const ZGS_COMPLETE_ABYSSWAVE_SUCC_U& rec) {
    for (const ZGS_MYITEM& reward : rec.REWARDS) AddItem(*this, reward.m_iItemindex, reward.m_iCount);
}

void csUserManager::ApplyPlacementDecoySucc(const ZGS_PLACEMENT_DECOY_SUCC_U& rec, bool fromLevelScreen) {
    ApplyQuestcounts(*this, rec.NEWQUESTCOUNTS);
    if (!fromLevelScreen) return;
    for (const ZGS_MYITEM& fuel : rec.FUELS) {
        auto it = m_hashMyitems.find(fuel.m_iItemindex);
        if (it != m_hashMyitems.end()) it->second.m_iCount = SaturateI32(int64_t{it->second.m_iCount} - fuel.m_iCount);
    }
}

void csUserManager::ApplyWithdrawDecoySucc(const ZGS_WITHDRAW_DECOY_SUCC_U& rec) {
    if (rec.ISMAILREWARD == 1) m_iNewmailcount = rec.NEWMAILCOUNT;
}

void csUserManager::ApplyDecoyStartSucc(const ZGS_DECOY_START_SUCC_U& rec, const csJsondatas& data) {
    for (const ZGS_MYOPERATOR& received : rec.OPERATORS) {
        auto it = m_hashMyoperators.find(received.m_iUniqindex);
        if (it == m_hashMyoperators.end()) continue;
        ZGS_MYOPERATOR op = received;
        op.m_iLevel = OperatorLevelFor(data, op.m_strRank, op.m_lExp);  // the login's rule; unknown ranks give 1
        it->second = std::move(op);
    }
    ApplyQuestcounts(*this, rec.NEWQUESTCOUNTS);
}

csUserManager::DecoyWaveDrops csUserManager::ApplyCompleteDecoyU(const ZGS_COMPLETE_DECOY_U& rec,
                                                                 const csJsondatas& data) {
    DecoyWaveDrops out;
    auto grant = [&](const ZGS_MYITEM& item) -> int64_t {
        if (item.m_iItemindex == kGoldItem) {
            m_lGold = SaturatingAdd(m_lGold, item.m_iCount);
            return item.m_iCount;
        }
        if (item.m_iItemindex >= kGoldPackFirst && item.m_iItemindex <= kGoldPackLast) {
            const int64_t gold = SaturatingMul(item.m_iCount, GoldPackValue(data, item.m_iItemindex));
            m_lGold = SaturatingAdd(m_lGold, gold);
            return 0;
        }
        AddItem(*this, item.m_iItemindex, item.m_iCount);
        return 0;
    };
    auto sum = [](std::unordered_map<int32_t, int64_t>& into, const ZGS_MYITEM& item) {
        into[item.m_iItemindex] = SaturatingAdd(into[item.m_iItemindex], item.m_iCount);
    };
    for (const ZGS_MYITEM& item : rec.DROPS) {
        grant(item);
        sum(out.m_hashDrops, item);
    }
    for (const ZGS_MYITEM& item : rec.GOLDDROPS) out.m_lGoldgain = SaturatingAdd(out.m_lGoldgain, grant(item));
    for (const ZGS_MYITEM& item : rec.BOSSDROPS) {
        grant(item);
        sum(out.m_hashBossdrops, item);
    }
    for (const ZGS_MYITEM& item : rec.SURVIVALDROPS) {
        grant(item);
        sum(out.m_hashSurvivaldrops, item);
    }
    return out;
}

void csUserManager::ApplyCompleteDecoywaveSucc(const ZGS_COMPLETE_DECOYWAVE_SUCC_U& rec) {
    ApplyQuestcounts(*this, rec.NEWQUESTCOUNTS);
    m_iNewmailcount = rec.NEWMAILCOUNT;
}
