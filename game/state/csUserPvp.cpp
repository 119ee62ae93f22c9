/*
 * Keeps the arena and abyss standing in step with server replies. The login batch replaces whole
 * records; later start and end replies patch single fields inside them, through templates shared
 * by the solo and three-on-three forms. Tickets and opponents live in m_PvpInfos1, scores and
 * streaks in m_PvpInfos2.
 */
#include "game/state/csUserPvp.h"

#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/state/Saturating.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

namespace {

// Works for any reply with these four fields. Both arenas' tickets are overwritten, whichever
// arena sent the reply.
template <class R>
void CopyTickets(ZGS_RESET_PVPENEMYIES_SUCC_U& held, const R& rec) {
    held.PVP1ON1TICKETCOUNT = rec.PVP1ON1TICKETCOUNT;
    held.PVP1ON1CHARGETIME = rec.PVP1ON1CHARGETIME;
    held.PVP3ON3TICKETCOUNT = rec.PVP3ON3TICKETCOUNT;
    held.PVP3ON3CHARGETIME = rec.PVP3ON3CHARGETIME;
}

// Marks the first opponent with the fought index: 1 for a win, 2 for anything else. If none
// matches, the list stays as it is.
template <class R>
void MarkFought(ZGS_RESET_PVPENEMYIES_SUCC_U& held, const R& rec) {
    for (PvpEnemyBlock& enemy : held.ENEMIES) {
        if (enemy.USERINDEX == rec.ENEMYUSERINDEX) {
            enemy.BATTLERESULT = rec.ISWIN == 1 ? 1 : 2;
            break;
        }
    }
}

template <class R>
void AddRewards(const R& rec, csUserCollection& collection) {
    for (const ZGS_MYITEM& reward : rec.REWARDS) collection.AddItem(reward.m_iItemindex, reward.m_iCount);
    // Both coin amounts go to the first entry's item, so 30 and 20 add 50 of it. They are summed
    // in 64 bits because two large 32-bit counts could overflow.
    collection.AddItem(rec.COINREWARDS[0].m_iItemindex,
                       int64_t{rec.COINREWARDS[0].m_iCount} + int64_t{rec.COINREWARDS[1].m_iCount});
}

}  // namespace

void csUserPvp::ApplyLoginPvpinfos(const ZGS_GET_PVPINFOS_SUCC_U& rec) { m_PvpInfos2 = rec; }

void csUserPvp::ApplyLoginPvpenemyies(const ZGS_RESET_PVPENEMYIES_SUCC_U& rec) { m_PvpInfos1 = rec; }

void csUserPvp::ApplyLoginAbyssdata(const ZGS_GET_ABYSSDATA_SUCC_U& rec) { m_Abyssdata = rec; }

void csUserPvp::ApplyPvpsoloStartSucc(const ZGS_PVPSOLO_START_SUCC_U& rec, csUserWallet& wallet) {
    CopyTickets(m_PvpInfos1, rec);
    wallet.ApplyNewquestcounts(rec.NEWQUESTCOUNTS);
}

void csUserPvp::ApplyPvp3on3StartSucc(const ZGS_PVP3ON3_START_SUCC_U& rec, csUserWallet& wallet) {
    CopyTickets(m_PvpInfos1, rec);
    wallet.ApplyNewquestcounts(rec.NEWQUESTCOUNTS);
    wallet.m_iCrystal = rec.CRYSTAL;
}

void csUserPvp::ApplyPvp3on3EndSucc(const ZGS_PVP3ON3_END_SUCC_U& rec, csUserCollection& collection) {
    const bool won = rec.ISWIN == 1;
    CopyTickets(m_PvpInfos1, rec);
    MarkFought(m_PvpInfos1, rec);
    m_PvpInfos2.PVP3ON3STREAK = rec.PVP3ON3STREAK;
    m_PvpInfos2.PVP3ON3VALUE = rec.PVP3ON3VALUE;
    // The old score must be saved before the next line overwrites it: going from 1200 to 1215
    // leaves 1200 here.
    m_iPvp3on3prevScore = m_PvpInfos2.PVP3ON3SCORE;
    m_PvpInfos2.PVP3ON3SCORE = rec.NEWSCORE;
    int32_t& tally = won ? m_PvpInfos2.PVP3ON3WIN : m_PvpInfos2.PVP3ON3LOSE;
    // The tally is a reference into the held record, so this updates the win or loss count itself.
    // The sum is made in 64 bits and then narrowed.
    tally = sat::ToInt32(int64_t{tally} + 1);
    AddRewards(rec, collection);
}

// Unlike the three-on-three end, this keeps no previous score and counts no win or loss.
void csUserPvp::ApplyPvpsoloEndSucc(const ZGS_PVPSOLO_END_SUCC_U& rec, csUserCollection& collection) {
    CopyTickets(m_PvpInfos1, rec);
    MarkFought(m_PvpInfos1, rec);
    m_PvpInfos2.PVP1ON1STREAK = rec.PVP1ON1STREAK;
    m_PvpInfos2.PVP1ON1SCORE = rec.NEWSCORE;
    AddRewards(rec, collection);
}
