/*
 * Copies server replies into the player's account fields. The login reply fills nearly all of them
 * in one pass, and the later replies overwrite only the fields they carry. Flags that arrive as
 * numbers are true only for exactly 1, and nicknames are converted from UTF-16 to UTF-8 on the way
 * in. The level is not stored but worked out from m_lExp on request, so a change of experience
 * needs no second update.
 */
#include "game/state/csUserAccount.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

int32_t csUserAccount::GetUserLevel() const {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    return store != nullptr ? store->GetUserLevel(m_lExp, 0) : 0;
}

void csUserAccount::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    m_iUserindex = rec.m_iUserindex;
    m_lExp = rec.m_lExp;
    m_hashMyhealtables.clear();
    m_hashMyhealoperators.clear();
    for (const ZGS_MYHEALSLOT& slot : rec.m_arrHealslots) {
        m_hashMyhealtables[slot.m_iSlotindex] = slot;
        // An operator number of 0 or less marks an empty slot, which is kept by slot number but
        // left out of the operator lookup.
        if (slot.m_iOperatorindex > 0) m_hashMyhealoperators[slot.m_iOperatorindex] = slot;
    }
    m_iAbilitypoint = rec.m_iAbilitypoint;
    m_strAbilitylevels = rec.m_strAbilitylevels;
    m_iSenioroperatorindex = rec.m_iSenioroperatorindex;
    m_bPlaying = rec.m_iPlaying == 1;
    m_iPlayingmission = rec.m_iPlayingmission;
    m_iPlayingteam = rec.m_iPlayingteam;
    m_bYaganpush = rec.m_iYaganpush == 1;
    m_arrPushsettings = rec.m_arrPushsettings;
    // Must follow the copy above, which would otherwise overwrite it: flag 2 ends up as 1 whatever
    // the reply holds.
    m_arrPushsettings[2] = 1;
    if (!m_bYaganpush) m_arrPushsettings[0] = 0;
    m_bChangename = rec.m_iChangename == 1;
    m_bytHelprecv = rec.m_arrHelprecv;
    m_arrStatsettings = rec.m_arrStatsettings;
    m_lGongjilasttime = rec.m_lGongjilasttime;
    m_iLastMilestoneskin = rec.m_iLastMilestoneskin;
}

csUserAccount::LoginFailure csUserAccount::ApplyLoginFail(const ZGS_LOGIN_FAIL_U& rec, csUserWallet& wallet,
                                                          csUserCollection& collection) {
    // Results 2 and 3 leave before the first write, so the account, wallet and items stay as they
    // were.
    if (rec.m_iResult == 2) return LoginFailure::Update;
    if (rec.m_iResult == 3) return LoginFailure::Suspended;
    m_iUserindex = 0;
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    wallet.m_iCrystal = 0;
    wallet.m_lGold = 0;
    m_lExp = 0;
    collection.m_hashMyitems.clear();
    m_iAbilitypoint = 0;
    m_strAbilitylevels = u"00000000000000";
    return LoginFailure::NewPlayer;
}

void csUserAccount::ApplyMyinfoOpenSucc(const ZGS_MYINFO_OPEN_SUCC_U& rec) {
    m_arrStatsettings = rec.m_arrStatsettings;
}

void csUserAccount::ApplyChangeNicknameSucc(const ZGS_CHANGE_NICKNAME_SUCC_U& rec) {
    m_strNickname = eng::Utf16ToUtf8(rec.m_strNickname);
    m_bChangename = true;
}

void csUserAccount::ApplyChangeYaganpushSucc(const ZGS_CHANGE_YAGANPUSH_SUCC_U& rec) {
    m_bYaganpush = rec.m_iYaganpush == 1;
    eng::PlayerPrefs::SetInt("ISYAGANPUSH", m_bYaganpush ? 1 : 0);
    // Without consent flag 0 is cleared. With consent it is set only when flags 1 to 3 are all 1;
    // at 1, 1, 0 it keeps its earlier value.
    if (!m_bYaganpush) {
        m_arrPushsettings[0] = 0;
    } else if (m_arrPushsettings[1] == 1 && m_arrPushsettings[2] == 1 && m_arrPushsettings[3] == 1) {
        m_arrPushsettings[0] = 1;
    }
}
