// The player's units: operators (level-up, rank-up, awakening, reset, recruiting, items, the lead
// operator), strikers, spaceships, the fleet teams, the lobby arrangements and the relationships.
// What levels, ranks, awakenings, resets, recruits and feeding cost and give comes from the
// development tables, as the screens show it: the level gold rule and the rank's materials, the
// kind's rank rows, the awakening steps, the items' values and the refund rules; a relationship's
// reward from the catalogue.

#include <algorithm>
#include <string>

#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/ui/csIcon.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// The protocol structs hold ranks as UTF-16 while the table keys and RANKING texts are compared as
// UTF-8, so a rank passes through here before a lookup or comparison with table text.
std::string Rank(const std::u16string& rank) { return eng::Utf16ToUtf8(rank); }

// The code a growth refusal carries when something is short: the first missing item (gold 7,
// crystal 9), as the screens read it.
int32_t Missing(const Player& p, const std::vector<ZGS_MYITEM>& price) {
    // The price is walked in list order, so when several items are short the code names the
    // earliest one. With gold first in a level price, a player short of both gold and materials is
    // told about gold.
    for (const ZGS_MYITEM& c : price) {
        // Gold and crystal are counters on the account, not entries of the item list, so their two
        // indexes are read from there and the rest through ItemCount.
        const int64_t have = c.m_iItemindex == Player::kGoldItem      ? p.account.m_lGold
                             : c.m_iItemindex == Player::kCrystalItem ? p.account.m_iCrystal
                                                                      : p.ItemCount(c.m_iItemindex);
        if (have < c.m_iCount) return c.m_iItemindex;
    }
    // Nothing in the list was short. The value is the same 1 that the handlers send for a request
    // that is not allowed.
    return 1;
}

// An operator kind's essence item; the blocks of experience and mental items.
constexpr int32_t kEssenceBase = 300000;
// These are the leading part of an item index, got by dividing it by 100000: 400003 / 100000 is 4,
// an experience item, and 600012 / 100000 is 6, a mental item.
constexpr int32_t kExpItems = 4;
constexpr int32_t kMentalItems = 6;

// An item row's DATA1: what one experience or mental item adds.
int32_t ItemData1(const csJsondatas& db, int32_t item) {
    // An item with no row, or with an empty one, counts as 0, so it adds nothing to the sum it is
    // part of.
    const auto it = db.m_hashIteminfo.find(item);
    return it != db.m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

// The rank after `rank` in the operator level-up table's order; empty at the last.
std::string NextOperatorRank(const csJsondatas& db, const std::u16string& rank) {
    // The next rank is simply the following row of the table's array, so the row order is what
    // defines the ladder. If the rows run C, B, A, then B gives A, and A gives an empty string.
    const std::string text = Rank(rank);
    const auto& rows = db.m_arrOperatorlevelupinfo;
    // Empty row pointers are passed over in the search, because the predicate tests the pointer
    // before it reads RANKING.
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->RANKING == text; });
    // The end test on the found row must come before at + 1 is formed, and at + 1 must be tested
    // before it is read. An unknown rank, the last rank, an empty following row and a row without
    // a RANKING all give the same empty result, which callers take as "no next rank".
    if (at == rows.end() || at + 1 == rows.end() || !*(at + 1) || !(*(at + 1))->RANKING) return {};
    return *(*(at + 1))->RANKING;
}

// The pointer is borrowed from the tables, which keep ownership, so it must not be deleted or kept
// beyond them. Null means the rank has no row, and the level-up and rank-up handlers turn that
// into a refusal.
const jsOperatorlevelupinfo* OperatorRankRow(const csJsondatas& db, std::string_view rank) {
    const auto it = db.m_hashOperatorlevelupinfo.find(rank);
    return it != db.m_hashOperatorlevelupinfo.end() ? it->second.get() : nullptr;
}

// Borrowed from the tables in the same way; null stands for a kind the tables don't know, and the
// handlers use that to reject the request.
const jsOperatordata* OperatorKind(const csJsondatas& db, int32_t kind) {
    const auto it = db.m_hashOperators.find(kind);
    return it != db.m_hashOperators.end() ? it->second.get() : nullptr;
}

// The experience a level starts at (the level table's total), never less than `exp`.
int64_t ExpAtLeast(const csIntTable<int64_t>& levels, int32_t level, int64_t exp) {
    // A level missing from the table counts as a start of 0, so a non-negative `exp` comes back
    // unchanged.
    const auto it = levels.find(level);
    // With a level start of 500, an `exp` of 430 is raised to 500 and one of 620 stays 620. Called
    // with an `exp` of 0, it works as a plain lookup of the level's start.
    return std::max(exp, it != levels.end() ? it->second : int64_t{0});
}

// A price list of a table's item slots; item 7 is gold.
std::vector<ZGS_MYITEM> Price(const jsNeedslots& slots) {
    std::vector<ZGS_MYITEM> price;
    // A slot may be absent, carry item 0 or ask for no pieces; such slots are dropped, so the list
    // holds real costs alone. Slot order is kept, which decides the item that Missing reports.
    for (const std::optional<jsNeeditem>& need : slots)
        if (need && need->ITEMINDEX != 0 && need->COUNT > 0) price.push_back({need->ITEMINDEX, need->COUNT});
    return price;
}

// The gold and materials of levels `from` + 1 to `to`: the level gold of each, the rank's materials
// once a level.
std::vector<ZGS_MYITEM> LevelPrice(int32_t from, int32_t to, int32_t unit,
                                   const jsSpaceshipLevelupinfo* tier) {
    // Summed in 64 bits because many levels together can pass the 32-bit count of an item entry;
    // the total is cut to INT32_MAX below.
    int64_t gold = 0;
    // The cost is looked up by the level being left. Going from 3 to 5 adds the costs of levels 3
    // and 4, not of 5.
    for (int32_t level = from; level < to; ++level) gold += csIcon::LevelupGoldCost(level, unit);
    // Gold is put in first even when it comes to 0, so the list is not empty and gold is the first
    // thing Missing checks.
    std::vector<ZGS_MYITEM> price{
        {Player::kGoldItem, static_cast<int32_t>(std::min<int64_t>(gold, INT32_MAX))}};
    // Without a row of materials the price is gold alone. With one, the count is multiplied by the
    // levels gained: 2 pieces a level from 3 to 5 make 4.
    if (tier != nullptr && tier->NEEDITEM)
        for (const jsNeeditem& need : *tier->NEEDITEM)
            if (need.ITEMINDEX != 0 && need.COUNT > 0)
                price.push_back({need.ITEMINDEX, need.COUNT * (to - from)});
    return price;
}

// The handlers share one order: find the operator and table rows, refuse what is not allowed, pay,
// then change the player and reply. The lambdas capture nothing, so whatever must last between
// messages lives in Player. Keep payment as the last condition before the changes, so a refused
// request leaves the operator as it was.
void ServeOperators(testkit::FakeServer& game, PlayerRef player) {
    // A level costs the level gold of the operator's level and its rank's materials; the batch
    // buys every level up to the rank's top that the player can pay in turn.
    On<ZGS_OPERATOR_LEVELUP>(
        game, Z::ZGS_OPERATOR_LEVELUP, player, [](Player& p, const ZGS_OPERATOR_LEVELUP& r, Frames& out) {
            using F = ZGS_OPERATOR_LEVELUP_FAIL_U;
            // This points into the player's own list, so the writes further down change the stored
            // operator, and the reply takes a copy of it.
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const jsOperatorlevelupinfo* rank = op != nullptr && p.tables != nullptr
                                                    ? OperatorRankRow(*p.tables, Rank(op->m_strRank))
                                                    : nullptr;
            // A null rank row covers three cases at once: an operator the player doesn't have, no
            // tables loaded, and a rank without a row. That is why `op` and `p.tables` can be read
            // freely after this test.
            if (rank == nullptr || op->m_iLevel >= rank->MAXLEVEL) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_LEVELUP_FAIL_U, 1));
                return;
            }
            const csJsondatas& db = *p.tables;
            // Without the services row the unit is 0, and it is handed to the gold rule as it is.
            const int32_t unit = db.m_Services ? db.m_Services->OPERATORGOLDUNIT : 0;
            // The materials come from a different table than the top level. A rank missing here is
            // not refused; its levels then cost gold alone.
            const auto tierIt = db.m_hashOperatortierinfo.find(Rank(op->m_strRank));
            const jsSpaceshipLevelupinfo* tier =
                tierIt != db.m_hashOperatortierinfo.end() ? tierIt->second.get() : nullptr;
            // One level is the least a request buys, and the loop does not test whether that level
            // can be paid. Each turn prices the whole way from the present level, not just the
            // added step. At level 10 it asks for 10 to 12, then 10 to 13, and stops at the first
            // total that is too dear or at the rank's top.
            int32_t to = op->m_iLevel + 1;
            if (r.m_iBatch == 1)
                while (to < rank->MAXLEVEL && p.Affords(LevelPrice(op->m_iLevel, to + 1, unit, tier))) ++to;
            const std::vector<ZGS_MYITEM> price = LevelPrice(op->m_iLevel, to, unit, tier);
            ZGS_OPERATOR_LEVELUP_SUCC_U s;
            // Under the fault the player must still be able to afford the price, but nothing is
            // taken, so the reply's item list stays empty and the gold is unchanged. Otherwise Pay
            // both checks and takes the price. A player who cannot pay even one level is refused
            // here.
            if (!(p.Faulty("operator-levelup-free") ? p.Affords(price) : p.Pay(price, &s.m_arrItems))) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_LEVELUP_FAIL_U, Missing(p, price)));
                return;
            }
            op->m_iLevel = to;
            // Levels are bought, not earned, so the experience is lifted to the new level's start.
            // The item handler below works the level out from the experience again, and an
            // operator left with too little would lose the bought levels there.
            op->m_lExp = ExpAtLeast(db.m_hashOperatorexpinfo, to, op->m_lExp);
            // Read after the payment, so the client gets the gold that is left.
            s.m_lGold = p.account.m_lGold;
            s.m_arrOperators[0] = *op;
            out.push_back(Reply(Z::ZGS_OPERATOR_LEVELUP_SUCC_U, s));
        });
    // A rank-up at the rank's top level takes the operator's row of the next rank (in the level
    // table's order) and goes one level on into it.
    On<ZGS_OPERATOR_RANKUP>(
        game, Z::ZGS_OPERATOR_RANKUP, player, [](Player& p, const ZGS_OPERATOR_RANKUP& r, Frames& out) {
            using F = ZGS_OPERATOR_RANKUP_FAIL_U;
            // From here on each lookup hangs on the one before, and a failure is carried along as
            // null or an empty string. That lets a single condition below refuse all the cases.
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const csJsondatas* db = p.tables;
            const jsOperatordata* kind =
                op != nullptr && db != nullptr ? OperatorKind(*db, op->m_iOperatorindex) : nullptr;
            const std::string next = kind != nullptr ? NextOperatorRank(*db, op->m_strRank) : std::string();
            const jsOperatorlevelupinfo* now =
                kind != nullptr ? OperatorRankRow(*db, Rank(op->m_strRank)) : nullptr;
            const jsOperatorlevelupinfo* after = next.empty() ? nullptr : OperatorRankRow(*db, next);
            // With no kind there is no list to search, so `row` is a blank iterator that must not
            // be compared with anything. The test for a null kind therefore has to stay ahead of
            // the comparison with `end()` in the condition below.
            const auto row = kind != nullptr
                                 ? std::find_if(kind->RANK.begin(), kind->RANK.end(),
                                                [&](const jsOperatorrank& k) { return k.RANKING == next; })
                                 : std::vector<jsOperatorrank>::const_iterator{};
            // The client names the rank it expects, and it must be exactly the next one, so a rank
            // can't be skipped or repeated. The operator must also stand at the top level of its
            // present rank.
            if (kind == nullptr || next.empty() || Rank(r.m_strNextrank) != next || now == nullptr ||
                after == nullptr || op->m_iLevel < now->MAXLEVEL || row == kind->RANK.end() ||
                !row->NEEDITEM) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_RANKUP_FAIL_U, 1));
                return;
            }
            // The fault keeps the gold and takes the materials.
            std::vector<ZGS_MYITEM> price = Price(*row->NEEDITEM);
            // The gold entry is dropped before payment, so it is neither checked nor taken, and a
            // refusal can't name gold as the missing item.
            if (p.Faulty("operator-rankup-free-gold"))
                std::erase_if(price, [](const ZGS_MYITEM& i) { return i.m_iItemindex == Player::kGoldItem; });
            ZGS_OPERATOR_RANKUP_SUCC_U s;
            // A failed payment leaves the handler before rank, level and experience are touched.
            if (!p.Pay(price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_RANKUP_FAIL_U, Missing(p, price)));
                return;
            }
            op->m_strRank = r.m_strNextrank;
            // With a top of 20 in the old rank and 30 in the new one, the operator arrives at
            // level 21. Should the new rank's top be no higher than the old, the level stops at
            // that top.
            op->m_iLevel = std::min(now->MAXLEVEL + 1, after->MAXLEVEL);
            // The added level was not earned by experience, so the experience is raised to its
            // start, as after a bought level.
            op->m_lExp = ExpAtLeast(db->m_hashOperatorexpinfo, op->m_iLevel, op->m_lExp);
            s.m_iOperator = r.m_iOperator;
            s.m_arrOperators[0] = *op;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_OPERATOR_RANKUP_SUCC_U, s));
        });
    // The awakening table's next step takes its pieces of the operator's own essence.
    On<ZGS_OPERATOR_AWAKEN>(
        game, Z::ZGS_OPERATOR_AWAKEN, player, [](Player& p, const ZGS_OPERATOR_AWAKEN& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            // Without tables `step` is a blank iterator. The condition below tests for null tables
            // before it compares `step` with `end()`, and that order has to be kept.
            const auto step = p.tables != nullptr ? p.tables->m_hashOperatorAwakens.find(r.m_iAwakenstep)
                                                  : csIntTable<csShared<jsOperatorawaken>>::const_iterator{};
            // Steps go one at a time: an operator at awakening 2 can ask for 3 and nothing else.
            // This refusal carries code 2, while 1 is kept for too little essence.
            if (op == nullptr || p.tables == nullptr || step == p.tables->m_hashOperatorAwakens.end() ||
                !step->second || r.m_iAwakenstep != op->m_iAwaken + 1) {
                out.push_back(Refuse<ZGS_OPERATOR_AWAKEN_FAIL_U>(Z::ZGS_OPERATOR_AWAKEN_FAIL_U, 2));
                return;
            }
            ZGS_OPERATOR_AWAKEN_SUCC_U s;
            // The essence item is the base plus the kind's index, so kind 12 pays with item
            // 300012. It goes by the kind and not by the unique index that the request carries.
            if (!p.Pay({{kEssenceBase + op->m_iOperatorindex, step->second->NEEDPIECES}}, &s.m_arrItems)) {
                out.push_back(Refuse<ZGS_OPERATOR_AWAKEN_FAIL_U>(Z::ZGS_OPERATOR_AWAKEN_FAIL_U, 1));
                return;
            }
            op->m_iAwaken = r.m_iAwakenstep;
            s.m_iOperator = r.m_iOperator;
            s.m_iAwakenstep = r.m_iAwakenstep;
            out.push_back(Reply(Z::ZGS_OPERATOR_AWAKEN_SUCC_U, s));
        });
    // A reset costs crystal by the grade, gives back what the rank-ups and the bought levels took,
    // and starts the operator over at "C", level 1.
    On<ZGS_REFUND_OPERATOR>(
        game, Z::ZGS_REFUND_OPERATOR, player, [](Player& p, const ZGS_REFUND_OPERATOR& r, Frames& out) {
            using F = ZGS_REFUND_OPERATOR_FAIL_U;
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const jsOperatordata* kind = op != nullptr && p.tables != nullptr
                                             ? OperatorKind(*p.tables, op->m_iOperatorindex)
                                             : nullptr;
            // An operator at "C" and level 1 has nothing to give back, so it is refused before the
            // crystal is charged.
            if (kind == nullptr || (op->m_iLevel <= 1 && Rank(op->m_strRank) == "C")) {
                out.push_back(Refuse<F>(Z::ZGS_REFUND_OPERATOR_FAIL_U, 1));
                return;
            }
            // The fee is taken before anything is given back, so the refund can't help to pay for
            // it. It also has to be worked out while the operator still has its old rank.
            if (!p.Pay({{Player::kCrystalItem, csOperatorGrowth::ResetPrice(op->m_strRank)}})) {
                out.push_back(Refuse<F>(Z::ZGS_REFUND_OPERATOR_FAIL_U, 2));
                return;
            }
            ZGS_REFUND_OPERATOR_SUCC_U s;
            // Puts each refunded item both into the player's holdings and into the reply's list,
            // so the two agree. Refund counts are wider than an item entry and are cut to
            // INT32_MAX.
            const auto giveBack = [&p](const csOperatorGrowth::Refund& refund,
                                       std::vector<ZGS_MYITEM>& list) {
                for (const auto& [item, count] : refund) {
                    const ZGS_MYITEM back{item, static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX))};
                    p.Give(back);
                    list.push_back(back);
                }
            };
            // Both refunds are worked out from the current rank and level, so they must run before
            // those are overwritten. Rank-up and level-up refunds go into separate lists of the
            // reply.
            giveBack(csOperatorGrowth::RankupRefund(*kind, Rank(op->m_strRank)), s.m_arrListitems);
            giveBack(csOperatorGrowth::LevelupRefund(op->m_iLevel, *p.tables), s.m_arrSeconditems);
            // Rank, level and experience start over; awakening, mental and skin are left as they
            // are.
            op->m_strRank = u"C";
            op->m_iLevel = 1;
            op->m_lExp = 0;
            // Gold and crystal are read last, so they include both the fee and whatever the refund
            // gave back.
            s.m_lMygold = p.account.m_lGold;
            s.m_iOperator = r.m_iOperator;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_REFUND_OPERATOR_SUCC_U, s));
        });
    // Recruiting takes the kind's essence, as many pieces as the tables' pick-over count.
    On<ZGS_BUY_OPERATOR>(
        game, Z::ZGS_BUY_OPERATOR, player, [](Player& p, const ZGS_BUY_OPERATOR& r, Frames& out) {
            // Ownership is tested by kind, since a new operator gets its own unique index. One
            // operator of a kind is the limit for recruiting.
            const bool owned =
                std::any_of(p.operators.begin(), p.operators.end(),
                            [&](const ZGS_MYOPERATOR& o) { return o.m_iOperatorindex == r.m_iOperator; });
            ZGS_BUY_OPERATOR_SUCC_U s;
            std::vector<ZGS_MYITEM> totals;
            // The payment stands last in the chain, so an owned or unknown kind is refused before
            // any essence is taken. All these refusals share code 1.
            if (p.tables == nullptr || owned || OperatorKind(*p.tables, r.m_iOperator) == nullptr ||
                !p.Pay({{kEssenceBase + r.m_iOperator, p.tables->m_iPickoveresse}}, &totals)) {
                out.push_back(Refuse<ZGS_BUY_OPERATOR_FAIL_U>(Z::ZGS_BUY_OPERATOR_FAIL_U, 1));
                return;
            }
            ZGS_MYOPERATOR op;
            // The player's own counter gives the index that later requests use to name this
            // operator; `m_iOperatorindex` holds the kind.
            op.m_iUniqindex = p.NewUniqindex();
            op.m_iOperatorindex = r.m_iOperator;
            op.m_strRank = u"C";
            op.m_iLevel = 1;
            op.m_iMental = 100;
            p.operators.push_back(op);
            // The list is tested first because `front()` on an empty vector is undefined; with
            // nothing in it the reply keeps its default cost entry.
            if (!totals.empty()) s.m_arrCostitem[0] = totals.front();
            s.m_arrOperators[0] = op;
            out.push_back(Reply(Z::ZGS_BUY_OPERATOR_SUCC_U, s));
        });
    // Experience items (the 400000 block) and mental items (the 600000 block) add their item row's
    // DATA1 a piece: experience up to the start of the level after the rank's top (the top of "SS"),
    // mental up to the tables' MAXFATIGUE.
    On<ZGS_USE_OPERATOR_ITEM>(
        game, Z::ZGS_USE_OPERATOR_ITEM, player, [](Player& p, const ZGS_USE_OPERATOR_ITEM& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const csJsondatas* db = p.tables;
            // An empty list is refused too, and the loop below can only turn the flag off. One
            // entry with a wrong block or a count of 0 or less rejects the whole request before
            // payment.
            bool known = op != nullptr && db != nullptr && !r.m_arrUseitems.empty();
            for (const ZGS_MYITEM& use : r.m_arrUseitems)
                known = known && use.m_iCount > 0 &&
                        (use.m_iItemindex / 100000 == kExpItems || use.m_iItemindex / 100000 == kMentalItems);
            ZGS_USE_OPERATOR_ITEM_SUCC_U s;
            if (!known || !p.Pay(r.m_arrUseitems, &s.m_arrUseitems)) {
                out.push_back(Refuse<ZGS_USE_OPERATOR_ITEM_FAIL_U>(Z::ZGS_USE_OPERATOR_ITEM_FAIL_U, 1));
                return;
            }
            const jsOperatorlevelupinfo* rank = OperatorRankRow(*db, Rank(op->m_strRank));
            // A rank without a row is treated as having a top of level 1.
            const int32_t top = rank != nullptr ? rank->MAXLEVEL : 1;
            // With a top of 20, experience may fill up to the start of level 21; for "SS" it ends
            // at the start of the top level itself. If the table has no entry for that level, the
            // cap is 0.
            const int64_t cap =
                ExpAtLeast(db->m_hashOperatorexpinfo, op->m_strRank == u"SS" ? top : top + 1, 0);
            // Falls back to 100, the mental a recruited operator starts with, when there is no
            // services row. With 80 mental and items worth 50, the result is 100.
            const int32_t maxMental = db->m_Services ? db->m_Services->MAXFATIGUE : 100;
            for (const ZGS_MYITEM& use : r.m_arrUseitems) {
                // Widened before the multiplication, so a large count can't overflow 32 bits.
                const int64_t value = int64_t{ItemData1(*db, use.m_iItemindex)} * use.m_iCount;
                // The limit is the larger of the cap and the present experience, so an operator
                // already above the cap loses nothing. With a cap of 1000, 900 plus 300 ends at
                // 1000, while 1200 stays 1200.
                if (use.m_iItemindex / 100000 == kExpItems)
                    op->m_lExp = std::min(std::max(cap, op->m_lExp), op->m_lExp + value);
                else
                    op->m_iMental = static_cast<int32_t>(std::min<int64_t>(maxMental, op->m_iMental + value));
            }
            // The level follows from the experience and is worked out once, after all items are
            // added.
            op->m_iLevel = db->GetOperatorLevel(op->m_iOperatorindex, Rank(op->m_strRank), op->m_lExp);
            s.m_arrOperators[0] = *op;
            out.push_back(Reply(Z::ZGS_USE_OPERATOR_ITEM_SUCC_U, s));
        });
    // Naming a lead operator needs one the player owns. A check value other than 1 clears the lead
    // and is accepted whatever operator it names.
    On<ZGS_SET_SENIOR_OPERATOR>(
        game, Z::ZGS_SET_SENIOR_OPERATOR, player,
        [](Player& p, const ZGS_SET_SENIOR_OPERATOR& r, Frames& out) {
            if (r.m_iCheck == 1 && p.Operator(r.m_iOperator) == nullptr) {
                out.push_back(Refuse<ZGS_SET_SENIOR_OPERATOR_FAIL_U>(Z::ZGS_SET_SENIOR_OPERATOR_FAIL_U, 1));
                return;
            }
            p.account.m_iSenioroperatorindex = r.m_iCheck == 1 ? r.m_iOperator : 0;
            // The skin is set whether the lead is being chosen or cleared, as long as the operator
            // is found. When clearing, the operator may be missing, hence the test.
            if (ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator)) op->m_iSkin = r.m_iSkinindex;
            out.push_back(
                Reply(Z::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                      ZGS_SET_SENIOR_OPERATOR_SUCC_U{p.account.m_iSenioroperatorindex, r.m_iSkinindex}));
        });
}

void ServeStrikers(testkit::FakeServer& game, PlayerRef player) {
    // The lock matters further down: feeding and awakening refuse a locked striker as material.
    On<ZGS_LOCK_MYSTRIKER>(
        game, Z::ZGS_LOCK_MYSTRIKER, player, [](Player& p, const ZGS_LOCK_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            if (st == nullptr) {
                out.push_back(Refuse<ZGS_LOCK_MYSTRIKER_FAIL_U>(Z::ZGS_LOCK_MYSTRIKER_FAIL_U, 1));
                return;
            }
            // Only 1 locks; any other value unlocks, so the stored flag is 0 or 1, and the reply
            // sends this stored value.
            st->m_iLock = r.m_iIslock == 1 ? 1 : 0;
            out.push_back(Reply(Z::ZGS_LOCK_MYSTRIKER_SUCC_U,
                                ZGS_LOCK_MYSTRIKER_SUCC_U{st->m_iUniqindex, st->m_iLock}));
        });
    // A rank-up takes the kind's row of the next grade (in the striker level table's order) once
    // the striker stands at the top level of its grade.
    On<ZGS_RANKUP_MYSTRIKER>(
        game, Z::ZGS_RANKUP_MYSTRIKER, player, [](Player& p, const ZGS_RANKUP_MYSTRIKER& r, Frames& out) {
            using F = ZGS_RANKUP_MYSTRIKER_FAIL_U;
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            const csJsondatas* db = p.tables;
            const std::string target = Rank(r.m_strNextrank);
            // Stays null unless two neighbouring rows read "current grade, wanted grade". The
            // search starts at 1 because it looks back one row. The row kept is that of the
            // current grade, whose MAXLEVEL decides whether the striker is ready.
            const jsStrikerlevelupinfo* prev = nullptr;
            if (st != nullptr && db != nullptr)
                for (size_t i = 1; i < db->m_arrStrikerlevelupinfo.size(); ++i)
                    if (db->m_arrStrikerlevelupinfo[i] && db->m_arrStrikerlevelupinfo[i]->RANKING == target &&
                        db->m_arrStrikerlevelupinfo[i - 1] &&
                        db->m_arrStrikerlevelupinfo[i - 1]->RANKING == Rank(st->m_strRank))
                        prev = db->m_arrStrikerlevelupinfo[i - 1].get();
            const auto kind = st != nullptr ? strikergrowth::Kind(st->m_iStrikerindex) : nullptr;
            const auto row = kind != nullptr
                                 ? std::find_if(kind->RANK.begin(), kind->RANK.end(),
                                                [&](const jsOperatorrank& k) { return k.RANKING == target; })
                                 : std::vector<jsOperatorrank>::const_iterator{};
            // `prev` can be set only when both the striker and the tables were found, so testing
            // it first guards the later read of `st`. The null test on `kind` must likewise
            // precede the use of `row`, which is a blank iterator without it.
            if (prev == nullptr || kind == nullptr || row == kind->RANK.end() || !row->NEEDITEM ||
                st->m_iLevel < prev->MAXLEVEL) {
                out.push_back(Refuse<F>(Z::ZGS_RANKUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            const std::vector<ZGS_MYITEM> price = Price(*row->NEEDITEM);
            ZGS_RANKUP_MYSTRIKER_SUCC_U s;
            if (!p.Pay(price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_RANKUP_MYSTRIKER_FAIL_U, Missing(p, price)));
                return;
            }
            st->m_strRank = r.m_strNextrank;
            // Unlike an operator, a striker gets no free level here. Feeding may have filled the
            // experience to the start of the next level, and LevelFor turns that into a level. The
            // new grade has to be stored first, since the striker itself is passed in.
            st->m_iLevel = strikergrowth::LevelFor(*st, st->m_lExp);
            s.m_arrList[0] = *st;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_RANKUP_MYSTRIKER_SUCC_U, s));
        });
    // Feeding: each material striker gives its material value, each chip its item row's DATA1, up
    // to the start of the level after the grade's top. A material the tables give no value is
    // refused rather than taken for nothing.
    On<ZGS_EXPUP_MYSTRIKER>(
        game, Z::ZGS_EXPUP_MYSTRIKER, player, [](Player& p, const ZGS_EXPUP_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            // Materials alone, chips alone or both are accepted, but not a request with neither.
            bool ok = st != nullptr && p.tables != nullptr &&
                      (!r.m_iMaterialstrikerindex.empty() || !r.m_arrChipitems.empty());
            // Each material must be one of the player's strikers, not the one being fed, not
            // locked and worth something. Once `ok` is false the remaining tests are skipped, so a
            // null `mat` is not read.
            for (int32_t m : r.m_iMaterialstrikerindex) {
                const ZGS_MYSTRIKER* mat = p.Striker(m);
                ok = ok && mat != nullptr && m != r.m_iMystrikerindex && mat->m_iLock != 1 &&
                     strikergrowth::MaterialValue(*mat) > 0;
            }
            // Chips are the 1300000 block: 1300002 / 100000 is 13.
            for (const ZGS_MYITEM& c : r.m_arrChipitems)
                ok = ok && c.m_iCount > 0 && c.m_iItemindex / 100000 == 13;
            ZGS_EXPUP_MYSTRIKER_SUCC_U s;
            // Payment covers the chips, and with materials alone the list is empty. It runs after
            // all materials have been checked, so a bad material costs no chips.
            if (!ok || !p.Pay(r.m_arrChipitems, &s.m_arrChipitems)) {
                out.push_back(Refuse<ZGS_EXPUP_MYSTRIKER_FAIL_U>(Z::ZGS_EXPUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            int64_t gained = 0;
            // The values are added up while the material strikers still exist; after the removal
            // below these lookups would give null.
            for (int32_t m : r.m_iMaterialstrikerindex) gained += strikergrowth::MaterialValue(*p.Striker(m));
            for (const ZGS_MYITEM& c : r.m_arrChipitems)
                gained += int64_t{strikergrowth::ItemValue(c.m_iItemindex)} * c.m_iCount;
            // With a cap of 800, 500 plus 400 ends at 800 and the rest is lost. A striker that
            // already has 900 keeps its 900.
            st->m_lExp = std::min(std::max(strikergrowth::ExpCap(*st), st->m_lExp), st->m_lExp + gained);
            st->m_iLevel = strikergrowth::LevelFor(*st, st->m_lExp);
            // Removing entries shifts the later ones in the vector, so `st` may point at another
            // striker or past the end afterwards. Everything written through it has to be done
            // before this loop.
            for (int32_t m : r.m_iMaterialstrikerindex)
                std::erase_if(p.strikers, [m](const ZGS_MYSTRIKER& x) { return x.m_iUniqindex == m; });
            // Looked up again by its unique index because the removal made the old pointer
            // unusable. It must still be there, since the checks kept it out of its own materials.
            st = p.Striker(r.m_iMystrikerindex);
            s.m_arrList[0] = *st;
            s.m_iMaterialstrikerindex = r.m_iMaterialstrikerindex;
            out.push_back(Reply(Z::ZGS_EXPUP_MYSTRIKER_SUCC_U, s));
        });
    // The awakening step's count of strikers of the same kind go into it.
    On<ZGS_STRIKER_AWAKEN>(
        game, Z::ZGS_STRIKER_AWAKEN, player, [](Player& p, const ZGS_STRIKER_AWAKEN& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            const jsStrikerAwaken* step =
                p.tables != nullptr ? strikergrowth::AwakenRow(r.m_iAwakenstep) : nullptr;
            // The step must be the one right after the present awakening, and the number of
            // materials must match the row exactly; more are refused as well as fewer.
            bool ok = st != nullptr && step != nullptr && r.m_iAwakenstep == st->m_iAwaken + 1 &&
                      static_cast<int32_t>(r.m_iAwakenmaterials.size()) == step->NEEDSTRIKERCOUNT;
            // `ok` is already false when `st` is null, so the comparison of kinds, which reads
            // `st`, is not reached in that case.
            for (int32_t m : r.m_iAwakenmaterials) {
                const ZGS_MYSTRIKER* mat = p.Striker(m);
                ok = ok && mat != nullptr && m != r.m_iMystrikerindex &&
                     mat->m_iStrikerindex == st->m_iStrikerindex && mat->m_iLock != 1;
            }
            if (!ok) {
                out.push_back(Refuse<ZGS_STRIKER_AWAKEN_FAIL_U>(Z::ZGS_STRIKER_AWAKEN_FAIL_U, 1));
                return;
            }
            // Written before the materials are removed, because the removal can move the striker
            // this pointer refers to. The reply is built from the request and doesn't need the
            // pointer any more.
            st->m_iAwaken = r.m_iAwakenstep;
            for (int32_t m : r.m_iAwakenmaterials)
                std::erase_if(p.strikers, [m](const ZGS_MYSTRIKER& x) { return x.m_iUniqindex == m; });
            ZGS_STRIKER_AWAKEN_SUCC_U s;
            s.m_iMystrikerindex = r.m_iMystrikerindex;
            s.m_iAwakenstep = r.m_iAwakenstep;
            s.m_iAwakenmaterials = r.m_iAwakenmaterials;
            out.push_back(Reply(Z::ZGS_STRIKER_AWAKEN_SUCC_U, s));
        });
    // A plain read of the player's remaining count: it changes nothing and has no refusal.
    On<ZGS_GET_STRIKERGACHYA_SKYCOUNT>(
        game, Z::ZGS_GET_STRIKERGACHYA_SKYCOUNT, player,
        [](Player& p, const ZGS_GET_STRIKERGACHYA_SKYCOUNT&, Frames& out) {
            out.push_back(Reply(Z::ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U,
                                ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U{p.pickupgate.m_iRemainskycount}));
        });
    // Mental items (the 600000 block) add their item row's DATA1 a piece, up to the striker
    // table's MAXFATIGUE.
    On<ZGS_MENTALUP_MYSTRIKER>(
        game, Z::ZGS_MENTALUP_MYSTRIKER, player, [](Player& p, const ZGS_MENTALUP_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            const csJsondatas* db = p.tables;
            // The same all-or-nothing check as for feeding: one wrong entry refuses the list
            // before any item is taken.
            bool ok = st != nullptr && db != nullptr && !r.m_arrUseitems.empty();
            for (const ZGS_MYITEM& c : r.m_arrUseitems)
                ok = ok && c.m_iCount > 0 && c.m_iItemindex / 100000 == kMentalItems;
            ZGS_MENTALUP_MYSTRIKER_SUCC_U s;
            if (!ok || !p.Pay(r.m_arrUseitems, &s.m_arrUseitems)) {
                out.push_back(Refuse<ZGS_MENTALUP_MYSTRIKER_FAIL_U>(Z::ZGS_MENTALUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            // Falls back to 100 when the striker table's row is absent.
            const int32_t full = db->m_StrikerWeapondata ? db->m_StrikerWeapondata->MAXFATIGUE : 100;
            // Added up in 64 bits and limited once at the end, so large counts can't overflow on
            // the way. With a limit of 100, 40 plus two items of 25 gives 90, and a third item
            // gives 100.
            int64_t mental = st->m_iMental;
            for (const ZGS_MYITEM& c : r.m_arrUseitems)
                mental += int64_t{ItemData1(*db, c.m_iItemindex)} * c.m_iCount;
            st->m_iMental = static_cast<int32_t>(std::min<int64_t>(full, mental));
            s.m_arrList[0] = *st;
            out.push_back(Reply(Z::ZGS_MENTALUP_MYSTRIKER_SUCC_U, s));
        });
}

// Built on the same order as the operator handlers: look up, refuse, pay, change, reply. The tier,
// price and reset rules come from the `spaceship` helpers, and these handlers change a ship's
// level and rank without keeping any experience for it.
void ServeSpaceships(testkit::FakeServer& game, PlayerRef player) {
    // A level costs the level gold and the rank's materials; the batch buys every level up to the
    // rank's top that the player can pay in turn.
    On<ZGS_SPACESHIP_LEVELUP>(
        game, Z::ZGS_SPACESHIP_LEVELUP, player, [](Player& p, const ZGS_SPACESHIP_LEVELUP& r, Frames& out) {
            using F = ZGS_SPACESHIP_LEVELUP_FAIL_U;
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const auto tier =
                ship != nullptr && p.tables != nullptr ? spaceship::TierRow(Rank(ship->m_strRank)) : nullptr;
            // A null tier also stands for a ship the player doesn't own or tables that aren't
            // loaded, so `ship` can be read once this test is passed.
            if (tier == nullptr || ship->m_iLevel >= tier->MAXLEVEL) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_LEVELUP_FAIL_U, 1));
                return;
            }
            const int32_t unit = spaceship::GoldUnit(p.tables);
            // May be null for a rank without a materials row; LevelPrice then asks for gold alone.
            // The handle is held in `needs` while the raw pointer from `get()` is in use.
            const auto needs = spaceship::LevelupRow(Rank(ship->m_strRank));
            // The first level is left to the payment below, and the loop adds further ones while
            // the total from the present level can still be paid. With gold for two levels at
            // level 5, `to` goes from 6 to 7 and the price covers 5 to 7.
            int32_t to = ship->m_iLevel + 1;
            if (r.m_iBatch == 1)
                while (to < tier->MAXLEVEL &&
                       p.Affords(LevelPrice(ship->m_iLevel, to + 1, unit, needs.get())))
                    ++to;
            const std::vector<ZGS_MYITEM> price = LevelPrice(ship->m_iLevel, to, unit, needs.get());
            ZGS_SPACESHIP_LEVELUP_SUCC_U s;
            // The fault checks that the ship's price could be paid but takes nothing, so the reply
            // shows unchanged gold and no items.
            if (!(p.Faulty("spaceship-levelup-free") ? p.Affords(price) : p.Pay(price, &s.m_arrItems))) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_LEVELUP_FAIL_U, Missing(p, price)));
                return;
            }
            ship->m_iLevel = to;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            // Set after the level is stored, so it is the level just reached and not the one after
            // it.
            s.m_Nextlevel = ship->m_iLevel;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_SPACESHIP_LEVELUP_SUCC_U, s));
        });
    // A rank-up at the rank's top level takes the kind's row of the next rank on the ladder and
    // goes one level on into it.
    On<ZGS_SPACESHIP_RANKUP>(
        game, Z::ZGS_SPACESHIP_RANKUP, player, [](Player& p, const ZGS_SPACESHIP_RANKUP& r, Frames& out) {
            using F = ZGS_SPACESHIP_RANKUP_FAIL_U;
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const auto kind = ship != nullptr && p.tables != nullptr
                                  ? spaceship::SpaceshipRow(ship->m_iSpaceshipindex)
                                  : nullptr;
            // Empty both when the kind is unknown and when NextRank gives nothing; either way
            // `row` stays null and the request is refused.
            const std::string next =
                kind != nullptr ? std::string(spaceship::NextRank(Rank(ship->m_strRank))) : std::string();
            // This is the row of the rank being left. Its top level is needed twice: to see
            // whether the ship is ready, and to set the level it arrives at.
            const auto tier = kind != nullptr ? spaceship::TierRow(Rank(ship->m_strRank)) : nullptr;
            const jsSpaceshiprank* row =
                kind != nullptr && !next.empty() ? spaceship::RankRow(*kind, next) : nullptr;
            // A row is only looked up with a known kind, so testing it first also covers a missing
            // ship. The rank sent by the client must be the next one, or the request is refused
            // before anything is paid.
            if (row == nullptr || !row->NEEDITEM || tier == nullptr || Rank(r.m_strNextrank) != next ||
                ship->m_iLevel < tier->MAXLEVEL) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_RANKUP_FAIL_U, 1));
                return;
            }
            const std::vector<ZGS_MYITEM> price = Price(*row->NEEDITEM);
            ZGS_SPACESHIP_RANKUP_SUCC_U s;
            if (!p.Pay(price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_RANKUP_FAIL_U, Missing(p, price)));
                return;
            }
            ship->m_strRank = r.m_strNextrank;
            // One above the old rank's top, so a ship that leaves a rank ending at 20 arrives at
            // 21. `tier` still holds the old rank's row although the rank has just been changed.
            ship->m_iLevel = tier->MAXLEVEL + 1;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            s.m_strNextrank = ship->m_strRank;
            s.m_lGold = p.account.m_lGold;
            s.m_Nextlevel = ship->m_iLevel;
            out.push_back(Reply(Z::ZGS_SPACESHIP_RANKUP_SUCC_U, s));
        });
    // A kind not owned yet, for its table price in gold (money type 0) or crystal.
    On<ZGS_BUY_SPACESHIP>(
        game, Z::ZGS_BUY_SPACESHIP, player, [](Player& p, const ZGS_BUY_SPACESHIP& r, Frames& out) {
            using F = ZGS_BUY_SPACESHIP_FAIL_U;
            const auto kind = p.tables != nullptr ? spaceship::SpaceshipRow(r.m_iBuyindex) : nullptr;
            // Compared by kind and not by unique index, so a second ship of the same kind is
            // refused whatever rank the first one has.
            const bool owned =
                std::any_of(p.spaceships.begin(), p.spaceships.end(),
                            [&](const ZGS_MYSPACESHIP& s) { return s.m_iSpaceshipindex == r.m_iBuyindex; });
            // 1: short of gold, 2: short of crystal (the client's questions); anything else is refused
            // with a code the client shows as the generic failure.
            if (kind == nullptr || owned) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_SPACESHIP_FAIL_U, 3));
                return;
            }
            // Any money type other than 0 means crystal. The flag picks both the currency charged
            // and the refusal code, so the two can't disagree.
            const bool crystal = kind->MONEYTYPE != 0;
            if (!p.Pay({{crystal ? Player::kCrystalItem : Player::kGoldItem, kind->PRICE}})) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_SPACESHIP_FAIL_U, crystal ? 2 : 1));
                return;
            }
            ZGS_MYSPACESHIP ship;
            // Later level, rank and reset requests name the ship by this unique index, while the
            // kind is what the request bought.
            ship.m_iUniqindex = p.NewUniqindex();
            ship.m_iSpaceshipindex = r.m_iBuyindex;
            ship.m_strRank = u"C";
            ship.m_iLevel = 1;
            p.spaceships.push_back(ship);
            ZGS_BUY_SPACESHIP_SUCC_U s;
            s.m_arrDatas[0] = ship;
            s.m_iCrystal = p.account.m_iCrystal;
            s.m_lMygold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_BUY_SPACESHIP_SUCC_U, s));
        });
    // A reset costs crystal by the rank, gives back what the rank-ups and the bought levels took,
    // and starts the ship over at "C", level 1.
    On<ZGS_REFUND_SPACESHIP>(
        game, Z::ZGS_REFUND_SPACESHIP, player, [](Player& p, const ZGS_REFUND_SPACESHIP& r, Frames& out) {
            using F = ZGS_REFUND_SPACESHIP_FAIL_U;
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const auto kind = ship != nullptr && p.tables != nullptr
                                  ? spaceship::SpaceshipRow(ship->m_iSpaceshipindex)
                                  : nullptr;
            // A ship at "C" and level 1 is refused before the fee, as there would be nothing to
            // give back.
            if (kind == nullptr || (ship->m_iLevel <= 1 && Rank(ship->m_strRank) == "C")) {
                out.push_back(Refuse<F>(Z::ZGS_REFUND_SPACESHIP_FAIL_U, 1));
                return;
            }
            // Charged by the rank the ship still has, and before the refund is handed out. Code 2
            // tells a player short of crystal apart from a reset that isn't allowed.
            if (!p.Pay({{Player::kCrystalItem, spaceship::ResetFee(Rank(ship->m_strRank))}})) {
                out.push_back(Refuse<F>(Z::ZGS_REFUND_SPACESHIP_FAIL_U, 2));
                return;
            }
            ZGS_REFUND_SPACESHIP_SUCC_U s;
            // Gives each item to the player and records the same entry for the reply, with the
            // count cut to INT32_MAX.
            const auto giveBack = [&p](const spaceship::Refund& refund, std::vector<ZGS_MYITEM>& list) {
                for (const auto& [item, count] : refund) {
                    const ZGS_MYITEM back{item, static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX))};
                    p.Give(back);
                    list.push_back(back);
                }
            };
            // The refunds read the ship's old rank and level, so they have to come before the two
            // lines that reset them.
            giveBack(spaceship::RankRefund(*kind, Rank(ship->m_strRank)), s.m_arrListitems);
            giveBack(spaceship::LevelRefund(ship->m_iLevel, *p.tables), s.m_arrSeconditems);
            ship->m_strRank = u"C";
            ship->m_iLevel = 1;
            s.m_lMygold = p.account.m_lGold;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_REFUND_SPACESHIP_SUCC_U, s));
        });
    // Team group 0: the fleet teams; 1: the arena teams.
    On<ZGS_CHANGE_TEAM_SPACESHIPSKIN>(
        game, Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN, player,
        [](Player& p, const ZGS_CHANGE_TEAM_SPACESHIPSKIN& r, Frames& out) {
            // Both values come from the client and pick the array and the position in it, so they
            // are checked before either is used. Negative indexes and those above 3 are refused.
            if ((r.m_iTeamgroup != 0 && r.m_iTeamgroup != 1) || r.m_iTeamindex < 0 || r.m_iTeamindex > 3) {
                out.push_back(
                    Refuse<ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U>(Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U, 1));
                return;
            }
            // A reference to the stored team: the two assignments below change the player's data,
            // and the reply then copies the finished team.
            ZGS_MYTEAM& team =
                (r.m_iTeamgroup == 0 ? p.teams : p.pvpteams)[static_cast<size_t>(r.m_iTeamindex)];
            team.m_strSkinrank = r.m_strNewskinrank;
            team.m_iShipskin = r.m_iNewskinindex;
            ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U s;
            s.m_iTeamgroup = r.m_iTeamgroup;
            s.m_iTeamindex = r.m_iTeamindex;
            s.m_arrDatas[0] = team;
            out.push_back(Reply(Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U, s));
        });
}

void ServeTeams(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_CHANGE_MYTEAMS>(game, Z::ZGS_CHANGE_MYTEAMS, player,
                           [](Player& p, const ZGS_CHANGE_MYTEAMS& r, Frames& out) {
                               // There is no refusal here: the reply lists the teams that were
                               // stored, and an empty reply means that none was.
                               ZGS_CHANGE_MYTEAMS_SUCC_U s;
                               // Indexes and teams are two parallel lists, and the shorter one
                               // ends the loop, so an index without data or data without an index
                               // is ignored.
                               for (size_t k = 0; k < r.m_iTeamindex.size() && k < r.m_arrDatas.size(); ++k) {
                                   const uint8_t team = r.m_iTeamindex[k];
                                   // The index is unsigned, so the upper bound is the whole check.
                                   // With indexes 0, 5 and 2, teams 0 and 2 are stored and the
                                   // count sent back is 2.
                                   if (team > 2) continue;
                                   p.teams[team] = r.m_arrDatas[k];
                                   s.m_iTeamindex.push_back(team);
                                   s.m_arrDatas.push_back(r.m_arrDatas[k]);
                               }
                               s.m_iCount = static_cast<int32_t>(s.m_arrDatas.size());
                               out.push_back(Reply(Z::ZGS_CHANGE_MYTEAMS_SUCC_U, s));
                           });
    // Lobby arrangements: 0 saves a new one; the selected one cannot be removed.
    On<ZGS_CHANGE_LOBBYOPERATOREDIT>(
        game, Z::ZGS_CHANGE_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_CHANGE_LOBBYOPERATOREDIT& r, Frames& out) {
            auto& sets = p.lobbysets.m_arrDatas;
            // Searched before the branch because the case of an existing set needs it; for a new
            // set the result is replaced below.
            auto it = std::find_if(sets.begin(), sets.end(), [&](const NetLobbyeditset& s) {
                return s.m_iUniqindex == r.m_iEditindex;
            });
            if (r.m_iEditindex == 0) {
                // The limit is tested for new sets alone, so an existing one can still be edited
                // when the list is full.
                if (sets.size() >= static_cast<size_t>(ZGS_GET_LOBBYOPERATOREDIT_U::kMaxDatas)) {
                    out.push_back(Refuse<ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U>(
                        Z::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U, 1));
                    return;
                }
                NetLobbyeditset set;
                set.m_iUniqindex = p.NewUniqindex();
                sets.push_back(set);
                // Adding to the vector can move its storage and leave the earlier iterator
                // invalid, so it is taken again and points at the new entry. From here new and
                // edited sets go the same way.
                it = sets.end() - 1;
            } else if (it == sets.end()) {
                out.push_back(
                    Refuse<ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            it->m_iDelegateslot = r.m_iDelegate;
            // The list replaces the old one as a whole; entries missing from the request are gone
            // afterwards.
            it->m_arrEditdatas = r.m_arrList;
            // The fault keeps another owned operator in the first slot than the one asked for.
            if (p.Faulty("lobbyset-other-operator") && !it->m_arrEditdatas.empty())
                for (const ZGS_MYOPERATOR& o : p.operators)
                    if (o.m_iUniqindex != it->m_arrEditdatas[0].m_iMyoperator) {
                        // Takes the first owned operator that differs from the one in the slot. If
                        // the player owns no other, the set stays as asked for.
                        it->m_arrEditdatas[0].m_iMyoperator = o.m_iUniqindex;
                        break;
                    }
            // The reply repeats the list from the request, not the stored set. Under the fault the
            // two differ, and the client sees that only when it reads the sets again.
            out.push_back(
                Reply(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
                      ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{it->m_iUniqindex, r.m_iDelegate, r.m_arrList}));
        });
    On<ZGS_DELETE_LOBBYOPERATOREDIT>(
        game, Z::ZGS_DELETE_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_DELETE_LOBBYOPERATOREDIT& r, Frames& out) {
            auto& sets = p.lobbysets.m_arrDatas;
            // The selected set is tested first, and then `erase_if` doesn't run at all, so it
            // stays in the list. Otherwise the removal happens inside the condition, and a count
            // of 0 means there was no such set.
            if (r.m_iEditindex == p.lobbysets.m_iEditindex ||
                std::erase_if(
                    sets, [&](const NetLobbyeditset& s) { return s.m_iUniqindex == r.m_iEditindex; }) == 0) {
                out.push_back(
                    Refuse<ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            out.push_back(Reply(Z::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U,
                                ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U{r.m_iEditindex}));
        });
    On<ZGS_SELECT_LOBBYOPERATOREDIT>(
        game, Z::ZGS_SELECT_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_SELECT_LOBBYOPERATOREDIT& r, Frames& out) {
            const auto& sets = p.lobbysets.m_arrDatas;
            // Index 0 is accepted without a matching set, since no saved set needs to be found for
            // it; any other index must be in the list.
            if (r.m_iEditindex != 0 && std::none_of(sets.begin(), sets.end(), [&](const NetLobbyeditset& s) {
                    return s.m_iUniqindex == r.m_iEditindex;
                })) {
                out.push_back(
                    Refuse<ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            // This is also the index the delete handler protects, so a set can be removed once
            // another one, or 0, has been selected.
            p.lobbysets.m_iEditindex = r.m_iEditindex;
            out.push_back(Reply(Z::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U,
                                ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{r.m_iEditindex}));
        });
    // Relationships: collected per reward track; each gives the catalogue's "RELATIONSHIP" reward.
    On<ZGS_GET_MYRELATIONSHIPS>(
        game, Z::ZGS_GET_MYRELATIONSHIPS, player,
        [](Player& p, const ZGS_GET_MYRELATIONSHIPS& r, Frames& out) {
            // The type is used as an array position below, so anything but 0 and 1 is refused
            // first.
            if (r.m_iRewardtype != 0 && r.m_iRewardtype != 1) {
                out.push_back(Refuse<ZGS_GET_MYRELATIONSHIPS_FAIL_U>(Z::ZGS_GET_MYRELATIONSHIPS_FAIL_U, 1));
                return;
            }
            ZGS_GET_MYRELATIONSHIPS_SUCC_U s;
            s.m_iCompleteindexes = p.relationships[static_cast<size_t>(r.m_iRewardtype)];
            s.m_iRewardtype = r.m_iRewardtype;
            out.push_back(Reply(Z::ZGS_GET_MYRELATIONSHIPS_SUCC_U, s));
        });
    On<ZGS_RELATIONSHIP_COMPLETE>(
        game, Z::ZGS_RELATIONSHIP_COMPLETE, player,
        [](Player& p, const ZGS_RELATIONSHIP_COMPLETE& r, Frames& out) {
            // The offer is found by the relationship's index alone, so both tracks give the same
            // reward. A null offer, meaning that the catalogue has none, is refused with code 1.
            const Offer* offer = p.OfferOf("RELATIONSHIP", r.m_iIndex);
            if ((r.m_iRewardtype != 0 && r.m_iRewardtype != 1) || offer == nullptr) {
                out.push_back(
                    Refuse<ZGS_RELATIONSHIP_COMPLETE_FAIL_U>(Z::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, 1));
                return;
            }
            // A reference, so the entry added below lands in the player's list for this track.
            std::vector<int32_t>& done = p.relationships[static_cast<size_t>(r.m_iRewardtype)];
            // A relationship counts once on each track: index 5 collected on track 0 is refused
            // there with code 2, yet can still be collected on track 1.
            if (std::find(done.begin(), done.end(), r.m_iIndex) != done.end()) {
                out.push_back(
                    Refuse<ZGS_RELATIONSHIP_COMPLETE_FAIL_U>(Z::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, 2));
                return;
            }
            done.push_back(r.m_iIndex);
            ZGS_RELATIONSHIP_COMPLETE_SUCC_U s;
            s.m_arrRewards = p.Grant(*offer);
            // The reply carries the points of this relationship alone, while the account keeps the
            // running total: with 30 on the account and 5 points, it sends 5 and the account goes
            // to 35.
            s.m_iAddhp = offer->points;
            p.account.m_iAddhp += offer->points;
            out.push_back(Reply(Z::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, s));
        });
}

}  // namespace

// The one entry point of this code; the helpers above are local to it. No message is registered by
// more than one of the four groups, so their order among themselves doesn't matter. A handler for
// a new message goes into the group whose data it changes.
void ServeCollection(testkit::FakeServer& game, PlayerRef player) {
    ServeOperators(game, player);
    ServeStrikers(game, player);
    ServeSpaceships(game, player);
    ServeTeams(game, player);
}

}  // namespace devserver
