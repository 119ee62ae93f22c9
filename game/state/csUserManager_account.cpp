// Apply steps of the sign-in, account, user-info, push-setting, gacha and market replies.
#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "engine/util/Clock.h"
#include "game/state/csUserManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsUserinfo.h"

namespace {

bool KnownItem(int32_t itemindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store == nullptr || store->m_hashIteminfo.empty()) return true;
    return store->m_hashIteminfo.count(itemindex) != 0;
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t s = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

// Monthly item keys with a premium of their own.
constexpr int32_t kStrikerMonthlyKey = 94;
constexpr int32_t kNoPremiumMonthlyKey = 126;

}  // namespace

void csUserManager::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    m_iUserindex = rec.m_iUserindex;
    m_iCrystal = rec.m_iCrystal;
    m_lExp = rec.m_lExp;
    m_lGold = rec.m_lGold;
    m_hashMyitems.clear();
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        if (KnownItem(item.m_iItemindex)) m_hashMyitems[item.m_iItemindex] = item;
    }
    m_hashMyhealtables.clear();
    m_hashMyhealoperators.clear();
    for (const ZGS_MYHEALSLOT& slot : rec.m_arrHealslots) {
        m_hashMyhealtables[slot.m_iSlotindex] = slot;
        if (slot.m_iOperatorindex != 0) m_hashMyhealoperators[slot.m_iOperatorindex] = slot;
    }
    m_iAbilitypoint = rec.m_iAbilitypoint;
    m_strAbilitylevels = rec.m_strAbilitylevels;
    m_iMylastmission = rec.m_arrMylastmission;
    m_iSenioroperatorindex = rec.m_iSenioroperatorindex;
    m_iNewmailcount = rec.m_iNewmailcount;
    m_iMylastmoiwar = rec.m_iMylastmoiwar;
    m_bPlaying = rec.m_iPlaying == 1;
    m_iPlayingmission = rec.m_iPlayingmission;
    m_iPlayingteam = rec.m_iPlayingteam;
    m_iNewquestcount = rec.m_arrNewquestcount;
    m_iGoldgachyacount = rec.m_iGoldgachyacount;
    m_bYaganpush = rec.m_iYaganpush == 1;
    m_arrPushsettings = rec.m_arrPushsettings;
    m_arrPushsettings[2] = 1;
    if (!m_bYaganpush) m_arrPushsettings[0] = 0;
    m_bChangename = rec.m_iChangename == 1;
    m_bytHelprecv = rec.m_arrHelprecv;
    m_strTutoexdatas = rec.m_strTutoexdatas;
    m_iAttendancedate = rec.m_iAttendancedate;
    m_bytRecveddailys = rec.m_arrRecveddailys;
    m_bytRecvedcumuls = rec.m_arrRecvedcumuls;
    m_bLongtimenosee = rec.m_iLongtimenosee == 1;
    m_bPremiummonthly = rec.m_iPremiummonthly == 1;
    m_lPremiumstarttime = rec.m_lPremiumstarttime;
    m_strEventcompletes = rec.m_strEventcompletes;
    m_arrStatsettings = rec.m_arrStatsettings;
    m_iFleetenergyA = rec.m_iFleetenergyA;
    m_iFleetenergyB = rec.m_iFleetenergyB;
    m_bStrikerPremiummonthly = rec.m_iStrikerPremiummonthly == 1;
    m_lStrikerPremiumstarttime = rec.m_lStrikerPremiumstarttime;
    m_lGongjilasttime = rec.m_lGongjilasttime;
    m_iMilestonepoint = rec.m_iMilestonepoint;
    m_iLastMilestoneskin = rec.m_iLastMilestoneskin;
    m_iAddarmor = rec.m_iAddarmor;
    m_iHeartcount = rec.m_iHeartcount;
    m_iHeartremaintime = rec.m_iHeartremaintime;
    m_iAddhp = rec.m_iAddhp;
    m_iAddpower = rec.m_iAddpower;
    eng::PlayerPrefs::SetInt("LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd"), rec.m_iLastmissionadver);
}

csUserManager::LoginFailure csUserManager::ApplyLoginFail(const ZGS_LOGIN_FAIL_U& rec) {
    if (rec.m_iResult == 2) return LoginFailure::Update;
    if (rec.m_iResult == 3) return LoginFailure::Suspended;
    m_iUserindex = 0;
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    m_iCrystal = 0;
    m_lGold = 0;
    m_lExp = 0;
    m_hashMyitems.clear();
    m_iAbilitypoint = 0;
    m_strAbilitylevels = u"00000000000000";
    return LoginFailure::NewPlayer;
}

void csUserManager::ApplyMyinfoOpenSucc(const ZGS_MYINFO_OPEN_SUCC_U& rec) { m_arrStatsettings = rec.m_arrStatsettings; }

void csUserManager::ApplyChangeNicknameSucc(const ZGS_CHANGE_NICKNAME_SUCC_U& rec) {
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    m_bChangename = true;
}

void csUserManager::ApplyChangeYaganpushSucc(const ZGS_CHANGE_YAGANPUSH_SUCC_U& rec) {
    m_bYaganpush = rec.m_iYaganpush == 1;
    eng::PlayerPrefs::SetInt("ISYAGANPUSH", m_bYaganpush ? 1 : 0);
    if (!m_bYaganpush) {
        m_arrPushsettings[0] = 0;
    } else if (m_arrPushsettings[1] == 1 && m_arrPushsettings[2] == 1 && m_arrPushsettings[3] == 1) {
        m_arrPushsettings[0] = 1;
    }
}

void csUserManager::ApplyGachyaNewDraw(const ZGS_GACHYA_NEW_U& rec) {
    for (ZGS_MYOPERATOR op : rec.m_arrOperators) {
        if (op.m_iOperatorindex < 1) continue;
        op.m_iLevel = 1;  // a drawn operator starts at level 1 whatever the record says
        m_hashMyoperators[op.m_iUniqindex] = op;
    }
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        auto [it, added] = m_hashMyitems.try_emplace(item.m_iItemindex, ZGS_MYITEM{item.m_iItemindex, 0});
        (void)added;
        it->second.m_iCount = SaturatingAdd(it->second.m_iCount, item.m_iCount);
    }
    m_arrMyparts.insert(m_arrMyparts.end(), rec.m_arrParts.begin(), rec.m_arrParts.end());
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    for (const ZGS_MYSTRIKER& s : rec.m_arrStrikers) m_hashMystrikers[s.m_iUniqindex] = s;
}

void csUserManager::ApplyGachyaNewEnd(const ZGS_GACHYA_NEW_END_U& rec) {
    m_iCrystal = rec.m_iCrystal;
    m_lGold = rec.m_lGold;
    if (rec.m_arrChangeditem.m_iItemindex > 0) {
        auto it = m_hashMyitems.find(rec.m_arrChangeditem.m_iItemindex);
        if (it != m_hashMyitems.end()) it->second = rec.m_arrChangeditem;
    }
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    m_iGoldgachyacount = rec.m_iGoldgachyacount;
}

void csUserManager::ApplyBuyMymarketplanetItemSucc(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec,
                                                   int32_t (*operatorLevel)(const ZGS_MYOPERATOR&)) {
    m_iCrystal = rec.m_iCrystal;
    m_lGold = rec.m_lGold;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    m_iNewmailcount = SaturatingAdd(m_iNewmailcount, rec.m_iNewmailcount);
    m_iNewmailcount = SaturatingAdd(m_iNewmailcount, static_cast<int32_t>(rec.m_arrEventitems.size()));
    if (rec.m_iMarketplanettype == kMarketMonthly && rec.m_iUniqindex != kNoPremiumMonthlyKey) {
        if (rec.m_iUniqindex == kStrikerMonthlyKey) {
            m_bStrikerPremiummonthly = true;
            m_lStrikerPremiumstarttime = rec.m_arrBoughtitem.m_lStarttime;
        } else {
            m_bPremiummonthly = true;
            m_lPremiumstarttime = rec.m_arrBoughtitem.m_lStarttime;
        }
    }
    if (rec.m_iMarketplanettype == kMarketOperator) {
        for (const ZGS_MYOPERATOR& op : rec.m_arrOperators) {
            auto it = m_hashMyoperators.find(op.m_iUniqindex);
            if (it == m_hashMyoperators.end()) continue;
            it->second.m_strRank = op.m_strRank;
            it->second.m_iLevel = operatorLevel != nullptr ? operatorLevel(op) : op.m_iLevel;
        }
    }
    if (rec.m_iMarketplanettype == kMarketSpaceship) {
        for (const ZGS_MYSPACESHIP& ship : rec.m_arrSpaceships) {
            auto it = m_hashMyspaceships.find(ship.m_iUniqindex);
            if (it == m_hashMyspaceships.end()) continue;
            it->second.m_strRank = ship.m_strRank;
            it->second.m_iLevel = ship.m_iLevel;
        }
    }
}

namespace {

template <class T>
bool DecodeOrLog(const PacketEntry& reply, bool (*decode)(proto::Payload, T&), T& rec) {
    if (decode(reply.m_arrPayload, rec)) return true;
    eng::Debug::LogError("reply 0x{:08X} of {} bytes does not decode: discarded",
                         static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}

}  // namespace

bool csUserManager::ApplyAccountReply(const PacketEntry& reply) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_LOGIN_SUCC_U: {
            ZGS_LOGIN_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_LOGIN_SUCC_U, rec)) return false;
            ApplyLoginSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_LOGIN_FAIL_U: {
            ZGS_LOGIN_FAIL_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_LOGIN_FAIL_U, rec)) return false;
            ApplyLoginFail(rec);
            return true;
        }
        case ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U: {
            ZGS_MYINFO_OPEN_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_MYINFO_OPEN_SUCC_U, rec)) return false;
            ApplyMyinfoOpenSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_CHANGE_NICKNAME_SUCC_U: {
            ZGS_CHANGE_NICKNAME_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_CHANGE_NICKNAME_SUCC_U, rec)) return false;
            ApplyChangeNicknameSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U: {
            ZGS_CHANGE_YAGANPUSH_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U, rec)) return false;
            ApplyChangeYaganpushSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GACHYA_NEW_U: {
            ZGS_GACHYA_NEW_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_GACHYA_NEW_U, rec)) return false;
            ApplyGachyaNewDraw(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GACHYA_NEW_END_U: {
            ZGS_GACHYA_NEW_END_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_GACHYA_NEW_END_U, rec)) return false;
            ApplyGachyaNewEnd(rec);
            return true;
        }
        case ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U: {
            ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec)) return false;
            ApplyBuyMymarketplanetItemSucc(rec);
            return true;
        }
        default:
            return true;
    }
}
