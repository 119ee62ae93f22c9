#include "game/state/csFleetReplies.h"

#include <charconv>
#include <string>

#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsRanking.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsTeam.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace fleetreplies {

namespace {

// The three-on-three league of a point total (0 without the table or a row's number).
int32_t League3on3(const csJsondatas& data, int32_t points) {
    csRow row;
    try {
        row = data.GetPvpLeagueLevel(2, points);
    } catch (const csTableError&) {
        return 0;
    }
    if (!row) return 0;
    const auto cell = row->find(std::string("LEAGUE"));
    if (cell == row->end()) return 0;
    int32_t league = 0;
    std::from_chars(cell->second.data(), cell->second.data() + cell->second.size(), league);
    return league;
}

void ApplyPvprankingAsked(csUserManager& um, const ZGS_GET_PVPRANKING_SUCC_U&,
                          const ZGS_GET_PVPRANKING& asked, const csReplyContext& context) {
    // The three-on-three lobby asks for the ranking of the league its points are in as it shows,
    // after announcing a change of league since the points before the last battle: that change
    // has been seen, and the points now are the ones the next change counts from.
    const int32_t prev = um.m_iPvp3on3prevScore;
    const int32_t points = um.m_PvpInfos2.PVP3ON3SCORE;
    if (prev < 1 || prev == points || context.data == nullptr) return;
    if (League3on3(*context.data, prev) != asked.LEAGUE) um.m_iPvp3on3prevScore = points;
}

}  // namespace

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    // ---- the team screens' saves ----
    t.RegisterRefusal(P::ZGS_CHANGE_MYTEAMS_FAIL_U, G::Team, csREAD_ZGS_CHANGE_MYTEAMS_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_PVPTEAM1_FAIL_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM1_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_PVPTEAM3_FAIL_U, G::Team, csREAD_ZGS_CHANGE_PVPTEAM3_FAIL_U);
    // ---- the spaceship screens ----
    t.RegisterRefusal(P::ZGS_SPACESHIP_LEVELUP_FAIL_U, G::Spaceship, csREAD_ZGS_SPACESHIP_LEVELUP_FAIL_U);
    t.RegisterRefusal(P::ZGS_SPACESHIP_RANKUP_FAIL_U, G::Spaceship, csREAD_ZGS_SPACESHIP_RANKUP_FAIL_U);
    t.RegisterRefusal(P::ZGS_BUY_SPACESHIP_FAIL_U, G::Spaceship, csREAD_ZGS_BUY_SPACESHIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U, G::Spaceship,
                      csREAD_ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U, G::Spaceship,
                      csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_LOCK_SPACESHIPEQUIP_FAIL_U, G::Spaceship, csREAD_ZGS_LOCK_SPACESHIPEQUIP_FAIL_U);
    t.RegisterRefusal(P::ZGS_REFUND_SPACESHIP_FAIL_U, G::Spaceship, csREAD_ZGS_REFUND_SPACESHIP_FAIL_U);
    // ---- the arenas' and the abyss's lists ----
    t.RegisterRefusal(P::ZGS_GET_PVPINFOS_FAIL_U, G::Battle, csREAD_ZGS_GET_PVPINFOS_FAIL_U);
    t.RegisterRefusal(P::ZGS_RESET_PVPENEMYIES_FAIL_U, G::Battle, csREAD_ZGS_RESET_PVPENEMYIES_FAIL_U);
    // Only the solo list's own reset grants the reward it carries; the login's and the arena
    // selection's batches take the list alone.
    t.Answering(P::ZGS_RESET_PVPENEMYIES, [](csReplyTable& s) {
        s.Register(P::ZGS_RESET_PVPENEMYIES_SUCC_U, G::Battle, csREAD_ZGS_RESET_PVPENEMYIES_SUCC_U,
                   [](csUserManager& um, const ZGS_RESET_PVPENEMYIES_SUCC_U& r) {
                       um.ApplyLoginPvpenemyies(r);
                       um.ApplyResetPvpenemyiesReward(r);
                   });
    });
    t.Register(P::ZGS_GET_PVPRANKING_SUCC_U, G::Battle, csREAD_ZGS_GET_PVPRANKING_SUCC_U,
               [](csUserManager&, const ZGS_GET_PVPRANKING_SUCC_U&) {});  // the screen shows it
    t.Answering(P::ZGS_GET_PVPRANKING, [](csReplyTable& s) {
        s.RegisterAsked(P::ZGS_GET_PVPRANKING_SUCC_U, G::Battle, csREAD_ZGS_GET_PVPRANKING_SUCC_U,
                        csREAD_ZGS_GET_PVPRANKING, ApplyPvprankingAsked);
    });
    t.RegisterRefusal(P::ZGS_GET_PVPRANKING_FAIL_U, G::Battle, csREAD_ZGS_GET_PVPRANKING_FAIL_U);
    t.Register(P::ZGS_GET_ABYSSRANKING_SUCC_U, G::Battle, csREAD_ZGS_GET_ABYSSRANKING_SUCC_U,
               [](csUserManager&, const ZGS_GET_ABYSSRANKING_SUCC_U&) {});  // the screen shows it
    t.RegisterRefusal(P::ZGS_GET_ABYSSRANKING_FAIL_U, G::Battle, csREAD_ZGS_GET_ABYSSRANKING_FAIL_U);
    t.RegisterRefusal(P::ZGS_GET_ABYSSDATA_FAIL_U, G::Battle, csREAD_ZGS_GET_ABYSSDATA_FAIL_U);
    // The abyss screen's own fetch takes only the tickets (the login's takes the whole record).
    t.Answering(P::ZGS_GET_ABYSSDATA, [](csReplyTable& s) {
        s.Register(
            P::ZGS_GET_ABYSSDATA_SUCC_U, G::Battle, csREAD_ZGS_GET_ABYSSDATA_SUCC_U,
            [](csUserManager& um, const ZGS_GET_ABYSSDATA_SUCC_U& r) { um.ApplyGetAbyssdataTicket(r); });
    });
    // ---- the arena store ----
    t.Register(P::ZGS_GET_PVPSTOREITEMS_SUCC_U, G::Battle, csREAD_ZGS_GET_PVPSTOREITEMS_SUCC_U,
               [](csUserManager&, const ZGS_GET_PVPSTOREITEMS_SUCC_U&) {});  // the screen lists them
    t.RegisterRefusal(P::ZGS_GET_PVPSTOREITEMS_FAIL_U, G::Battle, csREAD_ZGS_GET_PVPSTOREITEMS_FAIL_U);
    // both are the player's new totals
    t.Register(
        P::ZGS_BUY_PVPSTOREITEM_SUCC_U, G::Battle, csREAD_ZGS_BUY_PVPSTOREITEM_SUCC_U,
        [](csUserManager& um, const ZGS_BUY_PVPSTOREITEM_SUCC_U& r) { um.ApplyBuyPvpstoreitemSucc(r); });
    t.RegisterRefusal(P::ZGS_BUY_PVPSTOREITEM_FAIL_U, G::Battle, csREAD_ZGS_BUY_PVPSTOREITEM_FAIL_U);
}

}  // namespace fleetreplies
