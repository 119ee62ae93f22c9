/*
 * Fills the reply table for battle messages: each message id gets a group, a reader that decodes
 * it and, for successes, a handler that writes the result into csUserManager. Short changes are
 * made in the handler itself, longer ones by an Apply method of the user manager. Refusals are
 * registered with a reader and no handler. Where a reply has to be matched with what was asked,
 * the request's reader is registered too, and the handler receives both.
 */
#include "game/state/csBattleReplies.h"

#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/Saturating.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace battlereplies {

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;
    // Gives the bare true at the end of a registration a name. It is passed for the two decoy
    // handlers that dereference the context's data, which must not run without it.
    constexpr bool kNeedsData = true;

    // ---- the moi war: the stage flies the first team; its completion pays out the stage's items ----
    t.Register(P::ZGS_MOIWAR_START_SUCC_U, G::Battle, csREAD_ZGS_MOIWAR_START_SUCC_U,
               [](UM& um, const ZGS_MOIWAR_START_SUCC_U& r) {
                   um.ApplyNewquestcounts(r.m_arrNewquestcounts);
                   // Set when the server accepts the start and not when it is requested, so this
                   // handler does not touch the chosen team on a refusal.
                   um.m_iMyteamindex = 0;
               });
    t.RegisterRefusal(P::ZGS_MOIWAR_START_FAIL_U, G::Battle, csREAD_ZGS_MOIWAR_START_FAIL_U);
    t.RegisterAsked(P::ZGS_COMPLETE_MOIWAR_SUCC_U, G::Battle, csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U,
                    csREAD_ZGS_COMPLETE_MOIWAR,
                    [](UM& um, const ZGS_COMPLETE_MOIWAR_SUCC_U& r, const ZGS_COMPLETE_MOIWAR& asked) {
                        // The stage index is taken from the request, which is why this reply is
                        // registered with RegisterAsked.
                        um.ApplyCompleteMoiwarSucc(r, asked.m_iStageindex);
                    });
    t.RegisterRefusal(P::ZGS_COMPLETE_MOIWAR_FAIL_U, G::Battle, csREAD_ZGS_COMPLETE_MOIWAR_FAIL_U);

    // ---- the debris war flies the first team ----
    t.Register(P::ZGS_DEBRIWAR_START_SUCC_U, G::Battle, csREAD_ZGS_DEBRIWAR_START_SUCC_U,
               [](UM& um, const ZGS_DEBRIWAR_START_SUCC_U& r) {
                   um.ApplyDebriwarStartSucc(r);
                   um.m_iMyteamindex = 0;
               });
    t.RegisterRefusal(P::ZGS_DEBRIWAR_START_FAIL_U, G::Battle, csREAD_ZGS_DEBRIWAR_START_FAIL_U);
    // its end: the player's new gold total and the reward stacks
    t.Register(P::ZGS_DEBRIWAR_END_SUCC_U, G::Battle, csREAD_ZGS_DEBRIWAR_END_SUCC_U,
               [](UM& um, const ZGS_DEBRIWAR_END_SUCC_U& r) {
                   um.AddRewardItems(r.m_arrItems);
                   // The gold is a total and replaces the old value, while the items are added.
                   // Being assigned last, it stands whatever AddRewardItems did before it.
                   um.m_lGold = r.m_lGold;
               });
    t.RegisterRefusal(P::ZGS_DEBRIWAR_END_FAIL_U, G::Battle, csREAD_ZGS_DEBRIWAR_END_FAIL_U);

    // ---- the arenas' and the abyss's starts: the tickets spent (the battle takes the rest) ----
    t.Register(P::ZGS_PVPSOLO_START_SUCC_U, G::Battle, csREAD_ZGS_PVPSOLO_START_SUCC_U,
               [](UM& um, const ZGS_PVPSOLO_START_SUCC_U& r) { um.ApplyPvpsoloStartSucc(r); });
    t.RegisterRefusal(P::ZGS_PVPSOLO_START_FAIL_U, G::Battle, csREAD_ZGS_PVPSOLO_START_FAIL_U);
    // tickets, quest counts and the crystal total
    t.Register(P::ZGS_PVP3ON3_START_SUCC_U, G::Battle, csREAD_ZGS_PVP3ON3_START_SUCC_U,
               [](UM& um, const ZGS_PVP3ON3_START_SUCC_U& r) { um.ApplyPvp3on3StartSucc(r); });
    t.RegisterRefusal(P::ZGS_PVP3ON3_START_FAIL_U, G::Battle, csREAD_ZGS_PVP3ON3_START_FAIL_U);
    // replaces the ticket entry, adds none
    t.Register(P::ZGS_ABYSS_START_SUCC_U, G::Battle, csREAD_ZGS_ABYSS_START_SUCC_U,
               [](UM& um, const ZGS_ABYSS_START_SUCC_U& r) { um.ApplyAbyssStartSucc(r); });
    t.RegisterRefusal(P::ZGS_ABYSS_START_FAIL_U, G::Battle, csREAD_ZGS_ABYSS_START_FAIL_U);

    // ---- the abyss: the rewards join the stock ----
    t.Register(P::ZGS_COMPLETE_ABYSSWAVE_SUCC_U, G::Battle, csREAD_ZGS_COMPLETE_ABYSSWAVE_SUCC_U,
               [](UM& um, const ZGS_COMPLETE_ABYSSWAVE_SUCC_U& r) {
                   for (const ZGS_MYITEM& item : r.REWARDS) {
                       // An item not yet owned is stored as it came, count included, and fresh
                       // keeps that count from being added twice. With 5 owned, a reward of 3
                       // gives 8; with none owned it gives 3. If the same index comes twice in one
                       // reply, the second adds to the first.
                       auto [it, fresh] = um.m_hashMyitems.try_emplace(item.m_iItemindex, item);
                       // For an owned item just the count changes. The sum is taken in 64 bits and
                       // then clamped: 2147483000 plus 1000 ends at 2147483647 and does not turn
                       // negative.
                       if (!fresh)
                           it->second.m_iCount = sat::ToInt32(int64_t{it->second.m_iCount} + item.m_iCount);
                   }
               });
    t.RegisterRefusal(P::ZGS_COMPLETE_ABYSSWAVE_FAIL_U, G::Battle, csREAD_ZGS_COMPLETE_ABYSSWAVE_FAIL_U);

    // ---- the decoy battle always flies the first team ----
    t.Register(
        P::ZGS_DECOY_START_SUCC_U, G::Battle, csREAD_ZGS_DECOY_START_SUCC_U,
        [](UM& um, const ZGS_DECOY_START_SUCC_U& r, const csReplyContext& c) {
            // Set before the apply step, the other way round from the debris war, so
            // ApplyDecoyStartSucc already finds the first team selected.
            um.m_iMyteamindex = 0;
            um.ApplyDecoyStartSucc(r, *c.data);
        },
        kNeedsData);
    t.RegisterRefusal(P::ZGS_DECOY_START_FAIL_U, G::Battle, csREAD_ZGS_DECOY_START_FAIL_U);
    t.Register(
        P::ZGS_COMPLETE_DECOY_U, G::Battle, csREAD_ZGS_COMPLETE_DECOY_U,
        [](UM& um, const ZGS_COMPLETE_DECOY_U& r, const csReplyContext& c) {
            // Reads the context's data like the start does, so it needs the kNeedsData mark as
            // well.
            um.ApplyCompleteDecoyU(r, *c.data);
        },
        kNeedsData);
    t.Register(P::ZGS_COMPLETE_DECOYWAVE_SUCC_U, G::Battle, csREAD_ZGS_COMPLETE_DECOYWAVE_SUCC_U,
               [](UM& um, const ZGS_COMPLETE_DECOYWAVE_SUCC_U& r) { um.ApplyCompleteDecoywaveSucc(r); });
    t.RegisterRefusal(P::ZGS_COMPLETE_DECOYWAVE_FAIL_U, G::Battle, csREAD_ZGS_COMPLETE_DECOYWAVE_FAIL_U);

    // ---- the arenas: the team list of the solo start, the ends' results ----
    t.Register(P::ZGS_GET_PVPUSERTEAM_U, G::Battle, csREAD_ZGS_GET_PVPUSERTEAM_U,
               [](UM&, const ZGS_GET_PVPUSERTEAM_U&) {});
    // Like the list entry before it, this message is decoded but its handler is empty, so the
    // player's state stays as it was.
    t.Register(P::ZGS_GET_PVPUSERTEAM_END_U, G::Battle, csREAD_ZGS_GET_PVPUSERTEAM_END_U,
               [](UM&, const ZGS_GET_PVPUSERTEAM_END_U&) {});
    t.RegisterRefusal(P::ZGS_GET_PVPUSERTEAM_FAIL_U, G::Battle, csREAD_ZGS_GET_PVPUSERTEAM_FAIL_U);
    // The gold total is all that the user manager takes from this result. It is assigned and not
    // added, so applying the same reply again would give the same amount.
    t.Register(P::ZGS_WAR_INVASION_RESULT_SUCC_U, G::Battle, csREAD_ZGS_WAR_INVASION_RESULT_SUCC_U,
               [](UM& um, const ZGS_WAR_INVASION_RESULT_SUCC_U& r) { um.m_lGold = r.m_lGold; });
    t.RegisterRefusal(P::ZGS_WAR_INVASION_RESULT_FAIL_U, G::Battle, csREAD_ZGS_WAR_INVASION_RESULT_FAIL_U);
    t.Register(P::ZGS_PVP3ON3_END_SUCC_U, G::Battle, csREAD_ZGS_PVP3ON3_END_SUCC_U,
               [](UM& um, const ZGS_PVP3ON3_END_SUCC_U& r) { um.ApplyPvp3on3EndSucc(r); });
    t.RegisterRefusal(P::ZGS_PVP3ON3_END_FAIL_U, G::Battle, csREAD_ZGS_PVP3ON3_END_FAIL_U);
    t.Register(P::ZGS_PVPSOLO_END_SUCC_U, G::Battle, csREAD_ZGS_PVPSOLO_END_SUCC_U,
               [](UM& um, const ZGS_PVPSOLO_END_SUCC_U& r) { um.ApplyPvpsoloEndSucc(r); });
    t.RegisterRefusal(P::ZGS_PVPSOLO_END_FAIL_U, G::Battle, csREAD_ZGS_PVPSOLO_END_FAIL_U);

    // ---- the tutorial's registration changes nothing until the login that follows it ----
    t.Register(P::ZGS_REGIST_ACCOUNT_SUCC_U, G::Battle, csREAD_ZGS_REGIST_ACCOUNT_SUCC_U,
               [](UM&, const ZGS_REGIST_ACCOUNT_SUCC_U&) {});
    // The refusal has its own reader, and as with the success above, no change to the player is
    // made here.
    t.RegisterRefusal(P::ZGS_REGIST_ACCOUNT_FAIL_U, G::Battle, csREAD_ZGS_REGIST_ACCOUNT_FAIL_U);
}

}  // namespace battlereplies
