/*
 * Turns the home world's replies into changes of csUserManager and registers them with their
 * readers. Amounts in the replies, such as crystals, gold and items, are new totals that overwrite
 * what is held, while the tile, placement and mail counters are raised by one here. Handlers check
 * indexes from the reply before writing to the level string or the tile counters. Two handlers
 * need more than the reply: placing a decoy reads the request, and the plain research level-up
 * reads the game tables through the context.
 */
#include "game/state/csHomeworldReplies.h"

#include <algorithm>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsMosung.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace homeworldreplies {

// Only the first character of levelchar is tested, and an empty one fails. With levels "0120", n
// may be 0 to 3; n = 4 or -1 is refused, so the string never grows.
bool LevelFits(const std::u16string& levels, int32_t n, const std::u16string& levelchar) {
    return n >= 0 && static_cast<size_t>(n) < levels.size() && !levelchar.empty() && levelchar[0] >= u'0' &&
           levelchar[0] <= u'9';
}

// With levels "0120", n = 2 and levelchar "3" the string becomes "0130"; the other abilities keep
// their digits.
bool SetAbilityLevel(std::u16string& levels, int32_t n, const std::u16string& levelchar) {
    if (!LevelFits(levels, n, levelchar)) return false;
    levels[static_cast<size_t>(n)] = levelchar[0];
    return true;
}

void ApplyMosungMapFetched(csUserManager& um, const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
    um.ApplyMosungMap(rec);
    // Both flags must be 1: a withdrawal whose rewards were not mailed leaves the count alone. The
    // mail is counted here rather than in ApplyMosungMap, so callers of that method alone do not
    // add it.
    if (rec.m_iWithdrawal == 1 && rec.m_iMailed == 1) ++um.m_iNewmailcount;
}

void ApplyUnlockMosungMapSucc(csUserManager& um, const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec) {
    // Tiles run from 0 to 23; for 24 the return comes before the crystals are touched too.
    if (rec.m_iTileindex < 0 || rec.m_iTileindex >= kMapTiles) return;  // off the map: not applied
    // Counted whichever screen unlocked: the next map reply rebuilds the counters from the tiles,
    // and until then they match the map the player sees.
    if (rec.m_iElement >= 0 && rec.m_iElement < static_cast<int32_t>(um.m_iMosungdatas.size()))
        ++um.m_iMosungdatas[static_cast<size_t>(rec.m_iElement)];
    // Taken even when the element is outside the counters: the tile is then not counted, but the
    // crystals still follow the reply.
    um.m_iCrystal = rec.m_iCrystal;
}

void ApplyPlacementDecoySucc(csUserManager& um, const ZGS_PLACEMENT_DECOY_SUCC_U& rec,
                             const ZGS_PLACEMENT_DECOY& asked) {
    // The request decides the case: FUELCOUNT 3 passes true and leaves m_iUnlockmosungcount alone,
    // while 0 passes false and raises it by one.
    const bool fromLevelScreen = asked.FUELCOUNT > 0;
    um.ApplyPlacementDecoySucc(rec, fromLevelScreen);
    if (!fromLevelScreen) ++um.m_iUnlockmosungcount;
}

void ApplyWithdrawDecoySucc(csUserManager& um, const ZGS_WITHDRAW_DECOY_SUCC_U& rec) {
    // Any other value of ISMAILREWARD changes nothing in the player's state.
    if (rec.ISMAILREWARD == 1) um.ApplyWithdrawDecoySucc(rec);
}

void ApplyResearchLevelupSucc(csUserManager& um, const ZGS_RESEARCH_LEVELUP_SUCC_U& rec,
                              const csReplyContext& context) {
    // Dereferenced without a test, which is why this handler is registered with kNeedsData.
    const csJsondatas& data = *context.data;
    if (!data.m_Userinfos || !data.m_Userinfos->ABILITYINFO) return;
    const auto& rows = *data.m_Userinfos->ABILITYINFO;
    // The ability is looked for by its INDEX field, not by row position, so gaps or another order
    // in the table do not matter.
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const jsAbilityinfo& r) { return r.INDEX == rec.m_iAbilityindex; }))
        return;
    // The level is written before the points are taken, so a level that does not fit leaves both
    // unchanged.
    if (!SetAbilityLevel(um.m_strAbilitylevels, rec.m_iAbilityindex, rec.m_Nextlevel)) return;
    um.m_iAbilitypoint = rec.m_iAbilitypoint;
}

void ApplyResearchLevelupTargetSucc(csUserManager& um, const ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U& rec) {
    // Each entry replaces the held stack: 5 held and 3 in the reply leaves 3. An item not yet held
    // is added, and if one is listed twice the later entry stands.
    for (const ZGS_MYITEM& item : rec.m_arrItems) um.m_hashMyitems.insert_or_assign(item.m_iItemindex, item);
    um.m_lGold = rec.m_lGold;
    um.m_iCrystal = rec.m_iCrystal;
    um.ApplyNewquestcounts(rec.m_iNewquestcount);
    // Comes last with its result ignored: unlike the level-up above, the totals stay applied even
    // when the level does not fit. No table is consulted, so this handler needs no context.
    SetAbilityLevel(um.m_strAbilitylevels, rec.m_iAbilityindex, rec.m_Nextlevel);
}

void ApplyChangeEssencechipSucc(csUserManager& um, const ZGS_CHANGE_ESSENCECHIP_SUCC_U& rec) {
    um.ApplyNewquestcounts(rec.m_iNewquestcount);
    for (const ZGS_MYITEM& total : rec.m_arrMyitems)
        um.m_hashMyitems.insert_or_assign(total.m_iItemindex, total);
}

// Leaves the quest counts alone, unlike the exchange above; the totals replace the held stacks in
// the same way.
void ApplyChangeEssencechipPublicSucc(csUserManager& um, const ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U& rec) {
    for (const ZGS_MYITEM& total : rec.m_arrMyitems)
        um.m_hashMyitems.insert_or_assign(total.m_iItemindex, total);
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    constexpr bool kNeedsData = true;
    // Generic in the record type, so one lambda serves replies with different records.
    constexpr auto kNothing = [](csUserManager&, const auto&) {};

    // ---- the map: its fetch, an unlock, the left-over reward ----
    // The map screen's fetch applies the map as the login does, and counts the mail of a decoy
    // withdrawn since with its rewards mailed.
    t.Answering(P::ZGS_GET_MOSUNG_MAP, [](csReplyTable& s) {
        // Tied to the map request, so that a map arriving in another batch does not count the mail
        // through this handler.
        s.Register(P::ZGS_GET_MOSUNG_MAP_SUCC_U, G::Homeworld, csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U,
                   ApplyMosungMapFetched);
    });
    t.RegisterRefusal(P::ZGS_GET_MOSUNG_MAP_FAIL_U, G::Homeworld, csREAD_ZGS_GET_MOSUNG_MAP_FAIL_U);
    t.Register(P::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U, G::Homeworld, csREAD_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
               ApplyUnlockMosungMapSucc);
    t.RegisterRefusal(P::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, G::Homeworld, csREAD_ZGS_UNLOCK_MOSUNG_MAP_FAIL_U);
    // The reward the server still held is shown; the reply does not change the items.
    t.Register(P::ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U, G::Homeworld, csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U,
               kNothing);
    t.RegisterRefusal(P::ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U, G::Homeworld,
                      csREAD_ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U);

    // ---- decoys: placement and withdrawal ----
    t.RegisterAsked(P::ZGS_PLACEMENT_DECOY_SUCC_U, G::Homeworld, csREAD_ZGS_PLACEMENT_DECOY_SUCC_U,
                    csREAD_ZGS_PLACEMENT_DECOY, ApplyPlacementDecoySucc);
    t.RegisterRefusal(P::ZGS_PLACEMENT_DECOY_FAIL_U, G::Homeworld, csREAD_ZGS_PLACEMENT_DECOY_FAIL_U);
    t.Register(P::ZGS_WITHDRAW_DECOY_SUCC_U, G::Homeworld, csREAD_ZGS_WITHDRAW_DECOY_SUCC_U,
               ApplyWithdrawDecoySucc);
    t.RegisterRefusal(P::ZGS_WITHDRAW_DECOY_FAIL_U, G::Homeworld, csREAD_ZGS_WITHDRAW_DECOY_FAIL_U);

    // ---- research ----
    t.Register(P::ZGS_RESEARCH_LEVELUP_SUCC_U, G::Homeworld, csREAD_ZGS_RESEARCH_LEVELUP_SUCC_U,
               ApplyResearchLevelupSucc, kNeedsData);
    t.RegisterRefusal(P::ZGS_RESEARCH_LEVELUP_FAIL_U, G::Homeworld, csREAD_ZGS_RESEARCH_LEVELUP_FAIL_U);
    // Registered without kNeedsData, as its handler works from the reply alone.
    t.Register(P::ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U, G::Homeworld, csREAD_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U,
               ApplyResearchLevelupTargetSucc);
    t.RegisterRefusal(P::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U, G::Homeworld,
                      csREAD_ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U);

    // ---- essence exchange ----
    t.Register(P::ZGS_CHANGE_ESSENCECHIP_SUCC_U, G::Homeworld, csREAD_ZGS_CHANGE_ESSENCECHIP_SUCC_U,
               ApplyChangeEssencechipSucc);
    t.RegisterRefusal(P::ZGS_CHANGE_ESSENCECHIP_FAIL_U, G::Homeworld, csREAD_ZGS_CHANGE_ESSENCECHIP_FAIL_U);
    t.Register(P::ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U, G::Homeworld,
               csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U, ApplyChangeEssencechipPublicSucc);
    t.RegisterRefusal(P::ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U, G::Homeworld,
                      csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U);

    // ---- the extra store: its list is shown as it came; the purchase and the refresh are shop
    // replies (csUserManager_replies.cpp) ----
    t.Register(P::ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U, G::Homeworld, csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U,
               kNothing);
    t.RegisterRefusal(P::ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U, G::Homeworld,
                      csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U, G::Homeworld,
                      csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U);
    t.RegisterRefusal(P::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U, G::Homeworld,
                      csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U);
}

}  // namespace homeworldreplies
