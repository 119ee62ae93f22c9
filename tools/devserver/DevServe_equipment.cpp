// Parts and equipment: wearing, locking, levelling with materials, dismantling, and the parts'
// option re-roll and tier-up. Feeding adds what the upgrade screens preview from the tables (a
// material piece its level row's material experience, a chip its item row's DATA1); a re-roll
// costs the parts table's re-roll money; a part or piece dismantled gives "DISMANTLE" (index 0:
// its gold and items; a part's items are the boost money the screens add).

#include <algorithm>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/operator/csOperatorequipUpgrade.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// The parts' boost money: what a re-roll costs and a dismantled part gives.
constexpr int32_t kBoostMoney = 8;

// What feeding gives, as the upgrade screens preview it: each material piece its level row's
// material experience, each chip its item row's DATA1.
int64_t OperatorequipFeed(Player& p, const std::vector<int32_t>& pieces,
                          const std::vector<ZGS_MYITEM>& chips) {
    // The sum is kept in 64 bits, so a long list of pieces and chips is added up in full; the
    // caller cuts the total down to the 32-bit experience field.
    int64_t exp = 0;
    // The pieces are looked up by their unique index, so this must run before the caller erases
    // them. An index that finds no piece adds nothing.
    for (int32_t n : pieces)
        if (const ZGS_MYOPERATOREQUIP* m = p.Operatorequip(n)) exp += opequip::MaterialValue(*m);
    // The chip's offset from the first chip, 0 to 5 once Chips has passed the list, picks its
    // value. The value is widened before it is multiplied by the count, which keeps the product
    // out of 32-bit overflow.
    for (const ZGS_MYITEM& c : chips)
        exp += int64_t{opequip::ChipValue(c.m_iItemindex - opequip::kFirstchip)} * c.m_iCount;
    return exp;
}
int64_t SpaceshipequipFeed(Player& p, const std::vector<int32_t>& pieces,
                           const std::vector<ZGS_MYITEM>& chips) {
    int64_t exp = 0;
    // As with the operators' pieces, the materials must still be in the player's list when this
    // runs.
    for (int32_t n : pieces)
        if (const ZGS_MYSPACESHIPEQUIP* m = p.Spaceshipequip(n)) exp += spaceship::FeedValue(*p.tables, *m);
    for (const ZGS_MYITEM& c : chips)
        exp += int64_t{spaceship::ChipExp(*p.tables, c.m_iItemindex - spaceship::kFirstChip)} * c.m_iCount;
    return exp;
}

// Chips are the six items from `first` on, each spent at least once.
bool Chips(const std::vector<ZGS_MYITEM>& chips, int32_t first) {
    // An empty list passes, since feeding pieces alone is allowed; the level-up handlers check
    // separately that something is fed at all.
    return std::all_of(chips.begin(), chips.end(), [first](const ZGS_MYITEM& c) {
        // With a first chip of 100, items 100 to 105 pass and 106 fails. A count of zero or less
        // fails the whole list, so a chip's count cannot turn its experience negative.
        return c.m_iItemindex >= first && c.m_iItemindex < first + 6 && c.m_iCount > 0;
    });
}

// What dismantling n things gives.
struct Dismantled {
    // Gold summed over all n things, not the price of one.
    int32_t gold = 0;
    // The grants' entries in order, not merged: the same item granted for two things stands here
    // twice.
    std::vector<ZGS_MYITEM> items;
};
// Grants the offer once for each thing and gathers what came of it for the reply. It does not
// touch the things themselves; the drop handlers erase those before calling.
Dismantled Dismantle(Player& p, size_t n) {
    Dismantled d;
    // Without a "DISMANTLE" entry in the catalogue the result stays empty, and the drop handlers
    // still answer with success, naming no gold and no items.
    if (const Offer* offer = p.OfferOf("DISMANTLE", 0)) {
        // Three things at an offer of 50 gold run this three times and report 150.
        for (size_t k = 0; k < n; ++k) {
            for (const ZGS_MYITEM& i : p.Grant(*offer)) d.items.push_back(i);
            d.gold += static_cast<int32_t>(offer->gold);
        }
    }
    return d;
}

// Registers the handlers for parts. Each one captures nothing and works on the Player it is
// handed; it checks the request first, then either appends a refusal and returns, or changes the
// player and appends the success frame.
void ServeParts(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_LOCK_PARTS>(game, Z::ZGS_LOCK_PARTS, player, [](Player& p, const ZGS_LOCK_PARTS& r, Frames& out) {
        ZGS_MYPART* part = p.Part(r.m_iMypartsindex);
        if (part == nullptr) {
            out.push_back(Refuse<ZGS_LOCK_PARTS_FAIL_U>(Z::ZGS_LOCK_PARTS_FAIL_U, 1));
            return;
        }
        // Any value other than 1 unlocks. The reply is built from the stored field, so it names
        // the normalised 0 or 1 and not the number the client sent.
        part->m_iLock = r.m_iIslock == 1 ? 1 : 0;
        out.push_back(
            Reply(Z::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{part->m_iUniqindex, part->m_iLock}));
    });
    On<ZGS_DROP_PARTS>(game, Z::ZGS_DROP_PARTS, player, [](Player& p, const ZGS_DROP_PARTS& r, Frames& out) {
        // The whole list is judged before anything is erased: one unknown or locked part refuses
        // the request and leaves the others in place. An empty list is refused too.
        bool ok = !r.m_iMypartsindex.empty();
        for (int32_t n : r.m_iMypartsindex) ok = ok && p.Part(n) != nullptr && p.Part(n)->m_iLock != 1;
        if (!ok) {
            out.push_back(Refuse<ZGS_DROP_PARTS_FAIL_U>(Z::ZGS_DROP_PARTS_FAIL_U, 1));
            return;
        }
        for (int32_t n : r.m_iMypartsindex)
            std::erase_if(p.parts, [n](const ZGS_MYPART& x) { return x.m_iUniqindex == n; });
        // This comes before the reply is filled, because the item count and the gold total below
        // are read back from the player and have to include what was just granted.
        const Dismantled d = Dismantle(p, r.m_iMypartsindex.size());
        ZGS_DROP_PARTS_SUCC_U s;
        // The received amount adds up every entry, while the material slot below names just the
        // first entry's item, with the count the player now holds of it.
        for (const ZGS_MYITEM& i : d.items) s.m_iRecvmaterial += i.m_iCount;
        s.m_iRecvgold = d.gold;
        if (!d.items.empty())
            s.m_arrMaterial[0] = {d.items.front().m_iItemindex, p.ItemCount(d.items.front().m_iItemindex)};
        s.m_lGold = p.account.m_lGold;
        s.m_iMypartsindex = r.m_iMypartsindex;
        out.push_back(Reply(Z::ZGS_DROP_PARTS_SUCC_U, s));
    });
    // A re-roll turns each chosen option over to the next grade.
    // A re-roll of the chosen open options costs the parts table's re-roll money for the number
    // of open options left out; each chosen option turns over to the next grade (1 to 4).
    On<ZGS_REROLL_PARTS>(
        game, Z::ZGS_REROLL_PARTS, player, [](Player& p, const ZGS_REROLL_PARTS& r, Frames& out) {
            ZGS_MYPART* part = p.Part(r.m_iMypartsindex);
            // An option kind of 0 marks a closed option. Chosen options are counted among the open
            // ones alone, so open - chosen cannot be negative and can serve as an index into the
            // costs.
            int32_t open = 0, chosen = 0;
            if (part != nullptr)
                for (size_t k = 0; k < part->m_arrOptionkinds.size(); ++k) {
                    open += part->m_arrOptionkinds[k] != 0;
                    chosen += part->m_arrOptionkinds[k] != 0 && r.m_bytIsrerollstat[k] == 1;
                }
            // Each step down to the cost list is checked; if one is missing, costs is null and the
            // re-roll is refused, not given for nothing.
            const csJsondatas* db = p.tables;
            const std::vector<int32_t>* costs = db && db->m_Partsdatas && db->m_Partsdatas->REROLL &&
                                                        db->m_Partsdatas->REROLL->NEEDREROLLMONEY
                                                    ? &*db->m_Partsdatas->REROLL->NEEDREROLLMONEY
                                                    : nullptr;
            ZGS_REROLL_PARTS_SUCC_U s;
            std::vector<ZGS_MYITEM> totals;
            // The order of these conditions matters: the null checks guard the reads after them,
            // and Pay stands last so that a request refused for another reason costs nothing. With
            // three open options and one chosen, two are left out and the price is costs[2]; a
            // list of two entries would refuse it.
            if (part == nullptr || chosen == 0 || costs == nullptr ||
                static_cast<size_t>(open - chosen) >= costs->size() ||
                !p.Pay({{kBoostMoney, (*costs)[static_cast<size_t>(open - chosen)]}}, &totals)) {
                out.push_back(Refuse<ZGS_REROLL_PARTS_FAIL_U>(Z::ZGS_REROLL_PARTS_FAIL_U, 1));
                return;
            }
            for (size_t k = 0; k < part->m_arrOptionkinds.size(); ++k) {
                // A closed option is skipped even when the request marks it, in step with how
                // chosen was counted for the price.
                if (r.m_bytIsrerollstat[k] != 1 || part->m_arrOptionkinds[k] == 0) continue;
                // The grade runs in a ring: 1 becomes 2, 3 becomes 4, and 4 % 4 + 1 brings 4 back
                // to 1. The result is fixed, not random, so the same request on the same part
                // gives the same options.
                part->m_arrOptiongrades[k] = static_cast<uint8_t>(part->m_arrOptiongrades[k] % 4 + 1);
                part->m_arrOptionvalues[k] += 1.f;
            }
            if (!totals.empty()) s.m_arrMaterial[0] = totals.front();
            // The part is copied into the reply here, ahead of the fault below, which is what lets
            // the stored part and the reply differ when that fault is on.
            s.m_arrParts[0] = *part;
            // The fault keeps the options one more step on than the reply names.
            if (p.Faulty("reroll-kept-otherwise"))
                for (size_t k = 0; k < part->m_arrOptionkinds.size(); ++k)
                    if (r.m_bytIsrerollstat[k] == 1 && part->m_arrOptionkinds[k] != 0)
                        part->m_arrOptionvalues[k] += 1.f;
            out.push_back(Reply(Z::ZGS_REROLL_PARTS_SUCC_U, s));
        });
    // The older level-up: one level for the catalogue's "PARTSLEVELUP" (index 0) price.
    On<ZGS_LEVELUP_PARTS>(
        game, Z::ZGS_LEVELUP_PARTS, player, [](Player& p, const ZGS_LEVELUP_PARTS& r, Frames& out) {
            ZGS_MYPART* part = p.Part(r.m_iMypartsindex);
            // A catalogue without this entry refuses the level-up. Pay is again the last
            // condition, so an unknown part is refused before anything is spent.
            const Offer* cost = p.OfferOf("PARTSLEVELUP", 0);
            if (part == nullptr || cost == nullptr || !p.Pay(cost->price)) {
                out.push_back(Refuse<ZGS_LEVELUP_PARTS_FAIL_U>(Z::ZGS_LEVELUP_PARTS_FAIL_U, 1));
                return;
            }
            // Every open option gains one; closed options keep their value.
            for (size_t k = 0; k < part->m_arrOptionvalues.size(); ++k)
                if (part->m_arrOptionkinds[k] != 0) part->m_arrOptionvalues[k] += 1.f;
            ZGS_LEVELUP_PARTS_SUCC_U s;
            s.m_arrParts = {*part};
            // Read after Pay, so the client gets the total left once the price is taken.
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_LEVELUP_PARTS_SUCC_U, s));
        });
    // A tier-up takes as many unlocked parts of the part's tier as the next tier's row asks (of its
    // slot shape too, unless the tier's row says any shape does).
    On<ZGS_TIERUP_PARTS>(
        game, Z::ZGS_TIERUP_PARTS, player, [](Player& p, const ZGS_TIERUP_PARTS& r, Frames& out) {
            ZGS_MYPART* part = p.Part(r.m_iMypartsindex);
            // These checks hold with or without tables. Without tables the count, tier and shape
            // rules below are skipped, and just the checks on the listed materials further down
            // remain.
            bool ok = part != nullptr && !r.m_iMaterials.empty();
            if (ok && p.tables != nullptr) {
                const auto& tiers = p.tables->m_hashPartsTierinfos;
                // The row of the current tier decides whether shapes matter; the row of the next
                // one gives the number of materials. A part at the top tier finds no next row and
                // is refused.
                const auto tier = tiers.find(part->m_arrTier[0]), next = tiers.find(part->m_arrTier[0] + 1);
                // A part without a table row counts as shape 0, so two such parts match each
                // other.
                const auto shape = [&p](const ZGS_MYPART& x) {
                    const auto row = p.tables->m_hashPartses.find(x.m_iPartindex);
                    return row != p.tables->m_hashPartses.end() && row->second ? row->second->SLOTSHAPE : 0;
                };
                const bool anyshape = tier != tiers.end() && tier->second && tier->second->NOSHAPE != 0;
                // The number must match exactly: if the next tier asks for 2, both 1 and 3
                // materials are refused.
                ok = next != tiers.end() && next->second &&
                     r.m_iMaterials.size() == static_cast<size_t>(next->second->NEEDTIERUPCOUNT);
                // Each material must exist, share the part's tier and, unless any shape will do,
                // its shape. The count of 1 refuses a repeated index: with 2 asked for, the list
                // 7, 7 fails although its length fits.
                for (size_t k = 0; ok && k < r.m_iMaterials.size(); ++k) {
                    const ZGS_MYPART* m = p.Part(r.m_iMaterials[k]);
                    ok = m != nullptr && m->m_arrTier[0] == part->m_arrTier[0] &&
                         (anyshape || shape(*m) == shape(*part)) &&
                         std::count(r.m_iMaterials.begin(), r.m_iMaterials.end(), r.m_iMaterials[k]) == 1;
                }
            }
            // The part cannot be its own material, as it would be erased along with the others,
            // and a locked part cannot be used up.
            for (int32_t n : r.m_iMaterials)
                ok = ok && n != r.m_iMypartsindex && p.Part(n) != nullptr && p.Part(n)->m_iLock != 1;
            if (!ok) {
                out.push_back(Refuse<ZGS_TIERUP_PARTS_FAIL_U>(Z::ZGS_TIERUP_PARTS_FAIL_U, 1));
                return;
            }
            ++part->m_arrTier[0];
            // Erasing from p.parts can move the elements that stay, after which the pointer may
            // name another part or none. The raised part is therefore copied first, and the reply
            // uses the copy.
            const ZGS_MYPART kept = *part;
            for (int32_t n : r.m_iMaterials)
                std::erase_if(p.parts, [n](const ZGS_MYPART& x) { return x.m_iUniqindex == n; });
            ZGS_TIERUP_PARTS_SUCC_U s;
            s.m_arrParts[0] = kept;
            s.m_iMaterials = r.m_iMaterials;
            out.push_back(Reply(Z::ZGS_TIERUP_PARTS_SUCC_U, s));
        });
}

// Registers the handlers for operators' pieces. Wearing is recorded on both sides, the operator
// naming its piece and the piece its operator, and the equip handler has to keep the two in
// agreement.
void ServeOperatorequips(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_EQUIP_OPERATOREQUIP>(
        game, Z::ZGS_EQUIP_OPERATOREQUIP, player,
        [](Player& p, const ZGS_EQUIP_OPERATOREQUIP& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            ZGS_MYOPERATOREQUIP* piece = p.Operatorequip(r.m_iOperatorequip);
            // A piece index of 0 asks to take the worn piece off, so a missing piece is an error
            // for other indexes alone.
            if (op == nullptr || (r.m_iOperatorequip != 0 && piece == nullptr)) {
                out.push_back(Refuse<ZGS_EQUIP_OPERATOREQUIP_FAIL_U>(Z::ZGS_EQUIP_OPERATOREQUIP_FAIL_U, 1));
                return;
            }
            // The piece worn until now is released first; otherwise it would go on naming this
            // operator and be refused as a material or for dismantling.
            if (ZGS_MYOPERATOREQUIP* worn = p.Operatorequip(op->m_iEquipuniqindex))
                worn->m_iOperatoruniqindex = 0;
            if (piece != nullptr) {
                // A piece worn by another operator moves over.
                if (ZGS_MYOPERATOR* other = p.Operator(piece->m_iOperatoruniqindex))
                    other->m_iEquipuniqindex = 0;
                piece->m_iOperatoruniqindex = op->m_iUniqindex;
            }
            // Written last, so it holds even if the step above cleared this same operator's field
            // because the piece was already its own. For a request to take off, it stores 0.
            op->m_iEquipuniqindex = r.m_iOperatorequip;
            out.push_back(Reply(Z::ZGS_EQUIP_OPERATOREQUIP_SUCC_U,
                                ZGS_EQUIP_OPERATOREQUIP_SUCC_U{r.m_iOperator, r.m_iOperatorequip}));
        });
    On<ZGS_LEVELUP_OPERATOREQUIP>(
        game, Z::ZGS_LEVELUP_OPERATOREQUIP, player,
        [](Player& p, const ZGS_LEVELUP_OPERATOREQUIP& r, Frames& out) {
            ZGS_MYOPERATOREQUIP* piece = p.Operatorequip(r.m_iOperatorequip);
            // Tables are required, and at least one piece or chip must be fed; Chips alone would
            // let two empty lists through.
            bool ok = piece != nullptr && p.tables != nullptr &&
                      (!r.m_iUsechips.empty() || !r.m_arrChipitems.empty()) &&
                      Chips(r.m_arrChipitems, opequip::kFirstchip);
            // A material must exist, differ from the piece being raised, and be neither locked nor
            // worn. An owner index below 1 means nobody wears it.
            for (int32_t n : r.m_iUsechips) {
                const ZGS_MYOPERATOREQUIP* m = p.Operatorequip(n);
                ok = ok && m != nullptr && n != r.m_iOperatorequip && m->m_iLock != 1 &&
                     m->m_iOperatoruniqindex < 1;
            }
            ZGS_LEVELUP_OPERATOREQUIP_SUCC_U s;
            // Pay takes the chips and fills the reply's chip list, which is why the reply is
            // declared before the check. It is not reached when ok is false.
            if (!ok || !p.Pay(r.m_arrChipitems, &s.m_arrChipitems)) {
                out.push_back(
                    Refuse<ZGS_LEVELUP_OPERATOREQUIP_FAIL_U>(Z::ZGS_LEVELUP_OPERATOREQUIP_FAIL_U, 1));
                return;
            }
            // The experience is worked out while the materials are still in the list; after the
            // erase below they would add nothing.
            const int64_t gained = OperatorequipFeed(p, r.m_iUsechips, r.m_arrChipitems);
            // The sum is made in 64 bits and held at INT32_MAX: 2147483000 plus 1000 is stored as
            // 2147483647 and does not wrap to a negative number. Just the experience is written
            // here, no level.
            piece->m_iExp = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, piece->m_iExp + gained));
            // Copied before the erase, which can move the pieces and leave the pointer naming the
            // wrong one.
            const ZGS_MYOPERATOREQUIP levelled = *piece;
            for (int32_t n : r.m_iUsechips)
                std::erase_if(p.operatorequips,
                              [n](const ZGS_MYOPERATOREQUIP& x) { return x.m_iUniqindex == n; });
            s.m_arrEquip[0] = levelled;
            s.m_iUsechips = r.m_iUsechips;
            out.push_back(Reply(Z::ZGS_LEVELUP_OPERATOREQUIP_SUCC_U, s));
        });
    On<ZGS_LOCK_OPERATOREQUIP>(
        game, Z::ZGS_LOCK_OPERATOREQUIP, player, [](Player& p, const ZGS_LOCK_OPERATOREQUIP& r, Frames& out) {
            ZGS_MYOPERATOREQUIP* piece = p.Operatorequip(r.m_iMyequip);
            if (piece == nullptr) {
                out.push_back(Refuse<ZGS_LOCK_OPERATOREQUIP_FAIL_U>(Z::ZGS_LOCK_OPERATOREQUIP_FAIL_U, 1));
                return;
            }
            piece->m_iLock = r.m_iIslock == 1 ? 1 : 0;
            out.push_back(Reply(Z::ZGS_LOCK_OPERATOREQUIP_SUCC_U,
                                ZGS_LOCK_OPERATOREQUIP_SUCC_U{r.m_iMyequip, piece->m_iLock}));
        });
    On<ZGS_DROP_OPERATOREQUIPS>(
        game, Z::ZGS_DROP_OPERATOREQUIPS, player,
        [](Player& p, const ZGS_DROP_OPERATOREQUIPS& r, Frames& out) {
            // Stricter than dropping parts: a worn piece is refused as well as a locked one, so no
            // operator is left naming a piece that is gone. One bad entry refuses the whole list.
            bool ok = !r.m_iMyequip.empty();
            for (int32_t n : r.m_iMyequip) {
                const ZGS_MYOPERATOREQUIP* m = p.Operatorequip(n);
                ok = ok && m != nullptr && m->m_iLock != 1 && m->m_iOperatoruniqindex < 1;
            }
            if (!ok) {
                out.push_back(Refuse<ZGS_DROP_OPERATOREQUIPS_FAIL_U>(Z::ZGS_DROP_OPERATOREQUIPS_FAIL_U, 1));
                return;
            }
            for (int32_t n : r.m_iMyequip)
                std::erase_if(p.operatorequips,
                              [n](const ZGS_MYOPERATOREQUIP& x) { return x.m_iUniqindex == n; });
            const Dismantled d = Dismantle(p, r.m_iMyequip.size());
            ZGS_DROP_OPERATOREQUIPS_SUCC_U s;
            s.m_iRecvgold = d.gold;
            s.m_lGold = p.account.m_lGold;
            // The granted entries go out as they are, one grant after another, where the parts'
            // reply sends a sum and a single item.
            s.m_arrRecvitems = d.items;
            s.m_iMyequip = r.m_iMyequip;
            out.push_back(Reply(Z::ZGS_DROP_OPERATOREQUIPS_SUCC_U, s));
        });
}

// Registers the handlers for spaceships' pieces. They follow the operators' ones, except that a
// ship has several slots, each naming a piece, while a piece names just its ship and not the slot.
void ServeSpaceshipequips(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_EQUIP_SPACESHIPEQUIP>(
        game, Z::ZGS_EQUIP_SPACESHIPEQUIP, player,
        [](Player& p, const ZGS_EQUIP_SPACESHIPEQUIP& r, Frames& out) {
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            ZGS_MYSPACESHIPEQUIP* piece = p.Spaceshipequip(r.m_iEquipindex);
            // The slot type is limited to 0 to 2 before it is cast and used as an index; a
            // negative one would become a huge size_t. An equip index of 0 empties the slot.
            if (ship == nullptr || r.m_iEquiptype < 0 || r.m_iEquiptype > 2 ||
                (r.m_iEquipindex != 0 && piece == nullptr)) {
                out.push_back(Refuse<ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U>(Z::ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U, 1));
                return;
            }
            // A reference into the ship, so the assignment further down writes the slot itself.
            int32_t& slot = ship->m_arrEquipuniqindexes[static_cast<size_t>(r.m_iEquiptype)];
            if (ZGS_MYSPACESHIPEQUIP* worn = p.Spaceshipequip(slot)) worn->m_iSpaceshipuniqindex = 0;
            if (piece != nullptr) {
                // The piece does not record its slot, so all slots of its old ship are searched.
                // That ship may be this one: moving a piece from slot 0 to slot 2 clears slot 0
                // here.
                if (ZGS_MYSPACESHIP* other = p.Spaceship(piece->m_iSpaceshipuniqindex))
                    for (int32_t& s : other->m_arrEquipuniqindexes)
                        if (s == piece->m_iUniqindex) s = 0;
                piece->m_iSpaceshipuniqindex = ship->m_iUniqindex;
            }
            // Must follow the search above, which would otherwise find the piece in its new slot
            // too and clear it when the ship is the same.
            slot = r.m_iEquipindex;
            ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U s;
            s.m_iMyspaceshipindex = r.m_iMyspaceshipindex;
            s.m_iEquiptype = r.m_iEquiptype;
            s.m_iEquipindex = r.m_iEquipindex;
            out.push_back(Reply(Z::ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U, s));
        });
    On<ZGS_LEVELUP_SPACESHIPEQUIP>(
        game, Z::ZGS_LEVELUP_SPACESHIPEQUIP, player,
        [](Player& p, const ZGS_LEVELUP_SPACESHIPEQUIP& r, Frames& out) {
            ZGS_MYSPACESHIPEQUIP* piece = p.Spaceshipequip(r.m_iEquipindex);
            // The check on tables also guards SpaceshipequipFeed, which dereferences them.
            bool ok = piece != nullptr && p.tables != nullptr &&
                      (!r.m_iUsechips.empty() || !r.m_arrChipitems.empty()) &&
                      Chips(r.m_arrChipitems, spaceship::kFirstChip);
            for (int32_t n : r.m_iUsechips) {
                const ZGS_MYSPACESHIPEQUIP* m = p.Spaceshipequip(n);
                ok = ok && m != nullptr && n != r.m_iEquipindex && m->m_iLock != 1 &&
                     m->m_iSpaceshipuniqindex < 1;
            }
            ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U s;
            if (!ok || !p.Pay(r.m_arrChipitems, &s.m_arrChipitems)) {
                out.push_back(
                    Refuse<ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U>(Z::ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U, 1));
                return;
            }
            // The same order as for operators' pieces: pay, add up the materials, raise the piece,
            // copy it, and then erase what was fed.
            const int64_t gained = SpaceshipequipFeed(p, r.m_iUsechips, r.m_arrChipitems);
            piece->m_iExp = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, piece->m_iExp + gained));
            const ZGS_MYSPACESHIPEQUIP levelled = *piece;
            for (int32_t n : r.m_iUsechips)
                std::erase_if(p.spaceshipequips,
                              [n](const ZGS_MYSPACESHIPEQUIP& x) { return x.m_iUniqindex == n; });
            s.m_arrEquip[0] = levelled;
            s.m_iUsechips = r.m_iUsechips;
            out.push_back(Reply(Z::ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U, s));
        });
    On<ZGS_LOCK_SPACESHIPEQUIP>(
        game, Z::ZGS_LOCK_SPACESHIPEQUIP, player,
        [](Player& p, const ZGS_LOCK_SPACESHIPEQUIP& r, Frames& out) {
            ZGS_MYSPACESHIPEQUIP* piece = p.Spaceshipequip(r.m_iMyequip);
            if (piece == nullptr) {
                out.push_back(Refuse<ZGS_LOCK_SPACESHIPEQUIP_FAIL_U>(Z::ZGS_LOCK_SPACESHIPEQUIP_FAIL_U, 1));
                return;
            }
            piece->m_iLock = r.m_iIslock == 1 ? 1 : 0;
            out.push_back(Reply(Z::ZGS_LOCK_SPACESHIPEQUIP_SUCC_U,
                                ZGS_LOCK_SPACESHIPEQUIP_SUCC_U{r.m_iMyequip, piece->m_iLock}));
        });
    On<ZGS_DROP_SPACESHIPEQUIPS>(
        game, Z::ZGS_DROP_SPACESHIPEQUIPS, player,
        [](Player& p, const ZGS_DROP_SPACESHIPEQUIPS& r, Frames& out) {
            // A piece on a ship is refused like a locked one, since erasing it would leave the
            // ship's slot naming a missing piece.
            bool ok = !r.m_iMyequip.empty();
            for (int32_t n : r.m_iMyequip) {
                const ZGS_MYSPACESHIPEQUIP* m = p.Spaceshipequip(n);
                ok = ok && m != nullptr && m->m_iLock != 1 && m->m_iSpaceshipuniqindex < 1;
            }
            if (!ok) {
                out.push_back(Refuse<ZGS_DROP_SPACESHIPEQUIPS_FAIL_U>(Z::ZGS_DROP_SPACESHIPEQUIPS_FAIL_U, 1));
                return;
            }
            for (int32_t n : r.m_iMyequip)
                std::erase_if(p.spaceshipequips,
                              [n](const ZGS_MYSPACESHIPEQUIP& x) { return x.m_iUniqindex == n; });
            const Dismantled d = Dismantle(p, r.m_iMyequip.size());
            ZGS_DROP_SPACESHIPEQUIPS_SUCC_U s;
            s.m_iRecvgold = d.gold;
            // Taken from the account after Dismantle has run, so it is the total after the grants,
            // while m_iRecvgold is what this request brought.
            s.m_lGold = p.account.m_lGold;
            s.m_arrRecvitems = d.items;
            s.m_iMyequip = r.m_iMyequip;
            out.push_back(Reply(Z::ZGS_DROP_SPACESHIPEQUIPS_SUCC_U, s));
        });
}

}  // namespace

// The one entry point outside the unnamed namespace. All three groups get the same game and
// player, so what one handler changes is seen by the next request, whichever group answers it.
void ServeEquipment(testkit::FakeServer& game, PlayerRef player) {
    ServeParts(game, player);
    ServeOperatorequips(game, player);
    ServeSpaceshipequips(game, player);
}

}  // namespace devserver
