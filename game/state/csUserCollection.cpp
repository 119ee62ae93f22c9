/*
 * Keeps what the player owns in step with the server: each reply is applied to the tables of
 * items, operators, equipment, ships, strikers and parts, and where it pays currency, to the
 * wallet and account passed in. Replies carry either totals, which overwrite, or amounts, which
 * are added, and mixing the two up would count goods twice or lose them. Items are keyed by item
 * index and the other tables by unique number, while parts sit in a plain list that has to be
 * searched. The login batches fill the tables first, and FinishCollectionLogin then checks the
 * links between them.
 */
#include "game/state/csUserCollection.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/Saturating.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserAccount.h"
#include "game/state/csUserWallet.h"

namespace {

// Without a loaded item table every index counts as known; answering false would make the login
// drop the player's whole stock.
bool KnownItem(int32_t itemindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store == nullptr || store->m_hashIteminfo.empty()) return true;
    return store->m_hashIteminfo.count(itemindex) != 0;
}

// The value of one pack: the item row's DATA21 as a decimal number; 0 (logged) when the row or
// its number is missing, so a broken table never pays out garbage.
int64_t PackValue(const csJsondatas* store, int32_t itemindex) {
    if (store != nullptr) {
        auto it = store->m_hashIteminfo.find(itemindex);
        // The row pointer and its DATA21 may each be null, so both are tested before the text is
        // read.
        if (it != store->m_hashIteminfo.end() && it->second && it->second->DATA21) {
            const std::string& text = *it->second->DATA21;
            int64_t v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text has to be a number: "500" gives 500, while "500x" stops at the x,
            // fails the end test and falls through to the warning.
            if (ec == std::errc{} && end == text.data() + text.size()) return v;
        }
    }
    eng::Debug::LogWarning("item {} has no pack value", itemindex);
    return 0;
}

int64_t PackValue(int32_t itemindex) { return PackValue(csJsondatas::INSTANCE.get(), itemindex); }

// Adds by unique number; a number already held is replaced and logged.
template <class T>
void AddUnique(std::unordered_map<int32_t, T>& table, const T& rec, const char* what) {
    if (table.count(rec.m_iUniqindex) != 0) {
        eng::Debug::LogWarning("login batch: {} {} arrived twice; the later record is kept", what,
                               rec.m_iUniqindex);
    }
    table[rec.m_iUniqindex] = rec;
}

template <class Items>
void AddItems(csUserCollection& c, const Items& items) {
    for (const ZGS_MYITEM& item : items) c.AddItem(item.m_iItemindex, item.m_iCount);
}

// Rewards granted as amounts, with the reply carrying no currency totals: packs pay out their
// table value, gold and crystal themselves are only shown, the rest joins the stock.
void GrantRewardItems(csUserCollection& c, csUserWallet& wallet, const std::vector<ZGS_MYITEM>& items) {
    for (const ZGS_MYITEM& item : items) {
        // Tested first, so an item that is only shown reaches neither the wallet nor the stock.
        if (csUserCollection::IsShownOnlyItem(item.m_iItemindex)) continue;
        if (csUserCollection::IsGoldpackItem(item.m_iItemindex)) {
            // The count multiplies the table value: three packs worth 1000 each add 3000 gold. A
            // pack without a value yields 0 and leaves the gold unchanged.
            wallet.m_lGold = sat::Add(wallet.m_lGold, sat::Mul(PackValue(item.m_iItemindex), item.m_iCount));
        } else if (csUserCollection::IsCrystalpackItem(item.m_iItemindex)) {
            wallet.m_iCrystal = sat::ToInt32(
                sat::Add(wallet.m_iCrystal, sat::Mul(PackValue(item.m_iItemindex), item.m_iCount)));
        } else {
            c.AddItem(item.m_iItemindex, item.m_iCount);
        }
    }
}

template <class Parts, class Opequips, class Shipequips>
void StoreCollection(csUserCollection& c, const Parts& parts, const Opequips& opequips,
                     const Shipequips& shipequips) {
    // Parts are appended without looking for their number in the list, whereas equipment with a
    // number already held replaces the old record.
    for (const ZGS_MYPART& p : parts) c.m_arrMyparts.push_back(p);
    for (const ZGS_MYOPERATOREQUIP& e : opequips) c.m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : shipequips) c.m_hashMyspaceshipquips[e.m_iUniqindex] = e;
}

// Gold and crystal themselves are in the totals and only shown. Taking one mail leaves its gold
// and crystal packs out of the stock; taking all mails files them like any other reward.
template <class Rec>
void ApplyMailRecv(csUserCollection& c, csUserWallet& wallet, const Rec& rec, bool packsStocked) {
    // Crystal and gold are new totals and are assigned, so the loop below must not pay them out
    // again.
    wallet.m_iCrystal = rec.m_iCrystal;
    wallet.m_lGold = rec.m_lGold;
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        const int32_t index = item.m_iItemindex;
        if (csUserCollection::IsShownOnlyItem(index)) continue;
        if (!packsStocked &&
            (csUserCollection::IsGoldpackItem(index) || csUserCollection::IsCrystalpackItem(index)))
            continue;
        c.AddItem(index, item.m_iCount);
    }
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcount);
}

// Stacks an item: an index not held becomes a new stack of the item as received.
void StackItem(csUserCollection& c, const ZGS_MYITEM& item) {
    auto it = c.m_hashMyitems.find(item.m_iItemindex);
    if (it == c.m_hashMyitems.end()) {
        // Keeps the whole received record, unlike AddItem, which fills in only the index and count
        // of a new stack.
        c.m_hashMyitems[item.m_iItemindex] = item;
    } else {
        // Widened to 64 bits before adding, so the sum cannot overflow int32 before sat::ToInt32
        // narrows it.
        it->second.m_iCount = sat::ToInt32(int64_t{it->second.m_iCount} + item.m_iCount);
    }
}

}  // namespace

// Climbs from level 1 while the experience reaches the next level's bound and the rank's cap
// allows it. With bounds of 100 for level 2 and 300 for level 3 and a cap of 3, an experience of
// 250 passes 100, stops at 300 and gives level 2.
int32_t csUserCollection::OperatorLevelFor(const csJsondatas& data, const std::u16string& rank, int64_t exp) {
    // Stays 0 when the rank has no row, so the loop below does not run and the level is 1.
    int32_t maxlevel = 0;
    const auto info = data.m_hashOperatorlevelupinfo.find(eng::Utf16ToUtf8(rank));
    if (info != data.m_hashOperatorlevelupinfo.end() && info->second) maxlevel = info->second->MAXLEVEL;
    const auto rows = static_cast<int64_t>(data.m_hashOperatorexpinfo.size());
    int32_t level = 1;
    // The number of rows is a second cap beside the rank's. A gap in the table also ends the
    // climb, because the bound for level + 1 is looked up before it is compared.
    while (level < rows && level < maxlevel) {
        const auto next = data.m_hashOperatorexpinfo.find(level + 1);
        if (next == data.m_hashOperatorexpinfo.end() || exp < next->second) break;
        ++level;
    }
    return level;
}

// Adds an amount to the stack, creating it when the index is not held. A negative amount lowers
// the count, and a stack that reaches zero stays in the table.
void csUserCollection::AddItem(int32_t itemindex, int64_t amount) {
    ZGS_MYITEM& held = m_hashMyitems[itemindex];
    // A stack just created by the lookup has no index of its own yet, so it is written every time.
    held.m_iItemindex = itemindex;
    held.m_iCount = sat::ToInt32(int64_t{held.m_iCount} + amount);
}

// For replies that carry the new total: the held record is overwritten, not added to. Passing an
// amount here would lose the stock already held.
void csUserCollection::SetItem(const ZGS_MYITEM& total) { m_hashMyitems[total.m_iItemindex] = total; }

// ---- login ----

void csUserCollection::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    // The reply holds the full stock, so items from an earlier login are dropped first. Entries
    // missing from the item table are left out.
    m_hashMyitems.clear();
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        if (KnownItem(item.m_iItemindex)) m_hashMyitems[item.m_iItemindex] = item;
    }
}

void csUserCollection::ApplyGetMyoperatorsSucc(const ZGS_GET_MYOPERATORS_SUCC_U& rec,
                                               const csJsondatas& data) {
    for (const ZGS_MYOPERATOR& received : rec.m_arrDatas) {
        // An operator without a table row is skipped, so the entries stored here have game data
        // behind them at the time of login.
        if (data.m_hashOperators.find(received.m_iOperatorindex) == data.m_hashOperators.end()) continue;
        ZGS_MYOPERATOR op = received;
        // The level is worked out from rank and experience and replaces whatever the record
        // carried.
        op.m_iLevel = OperatorLevelFor(data, op.m_strRank, op.m_lExp);
        if (m_hashMyoperators.count(op.m_iUniqindex) != 0) {
            eng::Debug::LogWarning("login batch: operator {} arrived twice; the later record is kept",
                                   op.m_iUniqindex);
        }
        m_hashMyoperators[op.m_iUniqindex] = std::move(op);
    }
}

// Adds to what is already held and clears nothing, so that several chunks build up one table.
void csUserCollection::ApplyGetMyoperatorequipChunk(const ZGS_GET_MYOPERATOREQUIP_U& rec) {
    for (const ZGS_MYOPERATOREQUIP& piece : rec.m_arrDatas) {
        if (m_hashMyoperatorequips.count(piece.m_iUniqindex) != 0) {
            eng::Debug::LogWarning(
                "login batch: operator equipment {} arrived twice; the later record is kept",
                piece.m_iUniqindex);
        }
        m_hashMyoperatorequips[piece.m_iUniqindex] = piece;
    }
}

void csUserCollection::ApplyGetMyrelationshipsSucc(const ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec) {
    // Checked while the value is still signed: a track of -1 cast to size_t would become a huge
    // index past the end of the array.
    if (rec.m_iRewardtype < 0 ||
        rec.m_iRewardtype >= static_cast<int32_t>(m_arrRelationCompleteindexes.size())) {
        eng::Debug::LogWarning("relationships of an unknown reward track {} ignored", rec.m_iRewardtype);
        return;
    }
    m_arrRelationCompleteindexes[static_cast<size_t>(rec.m_iRewardtype)] = rec.m_iCompleteindexes;
}

void csUserCollection::ApplyGetMystrikersChunk(const ZGS_GET_MYSTRIKERS_U& rec) {
    for (const ZGS_MYSTRIKER& s : rec.m_arrDatas) AddUnique(m_hashMystrikers, s, "striker");
}

void csUserCollection::ApplyGetMyspaceshipsSucc(const ZGS_GET_MYSPACESHIPS_SUCC_U& rec) {
    for (const ZGS_MYSPACESHIP& s : rec.m_arrDatas) AddUnique(m_hashMyspaceships, s, "spaceship");
}

void csUserCollection::ApplyGetMyspaceshipequipChunk(const ZGS_GET_MYSPACESHIPEQUIP_U& rec) {
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrDatas)
        AddUnique(m_hashMyspaceshipquips, e, "spaceship equipment");
}

void csUserCollection::ApplyGetMypartsChunk(const ZGS_GET_MYPARTS_U& rec) {
    for (const ZGS_MYPART& p : rec.m_arrDatas) {
        // Parts are in a list, not a map, so a duplicate has to be searched for. The later record
        // takes the earlier one's place and the order of the list is kept.
        auto held = std::find_if(m_arrMyparts.begin(), m_arrMyparts.end(),
                                 [&](const ZGS_MYPART& q) { return q.m_iUniqindex == p.m_iUniqindex; });
        if (held != m_arrMyparts.end()) {
            eng::Debug::LogWarning("login batch: part {} arrived twice; the later record is kept",
                                   p.m_iUniqindex);
            *held = p;
        } else {
            m_arrMyparts.push_back(p);
        }
    }
}

// Clears equipment links that point at nothing. It has to run after both the operators and all
// their equipment chunks have been stored; run earlier, it would wipe valid links. An operator
// wearing piece 57 when no piece 57 is held ends up with 0, which stands for no equipment.
void csUserCollection::FinishCollectionLogin() {
    for (auto& [uniq, op] : m_hashMyoperators) {
        if (op.m_iEquipuniqindex > 0 && m_hashMyoperatorequips.count(op.m_iEquipuniqindex) == 0) {
            op.m_iEquipuniqindex = 0;
        }
    }
}

// ---- teams ----

csTeamloadout csUserCollection::ChangeMyteam(int32_t battleship, const std::u16string& skinrank,
                                             int32_t shipskin, const std::array<int32_t, 4>& operators,
                                             const std::array<int32_t, 4>& parts,
                                             const std::array<int32_t, 2>& strikertype) const {
    // The lookups below go in two steps: the unique number finds the owned record, and that
    // record's table index finds the game data. Without the data store the owned records are still
    // filled in and only the table rows stay unset.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csTeamloadout loadout;
    // The requested number is kept even when no such ship is held, and the same goes for operators
    // and parts below. A number in the loadout is therefore no proof that its record was found.
    loadout.m_iSpaceshipid = battleship;
    if (auto s = m_hashMyspaceships.find(battleship); s != m_hashMyspaceships.end()) {
        loadout.m_Spaceship = s->second;
        if (data != nullptr) {
            if (auto row = data->m_hashSpaceships.find(s->second.m_iSpaceshipindex);
                row != data->m_hashSpaceships.end()) {
                loadout.m_Spaceshipdata = row->second;
            }
        }
    }
    loadout.m_strSkinrank = skinrank;
    loadout.m_iSkinindex = shipskin;
    for (size_t k = 0; k < operators.size(); ++k) {
        loadout.m_iOperatorids[k] = operators[k];
        // Zero or less means an empty seat. The number has already been copied, and the record and
        // table row keep their defaults.
        if (operators[k] <= 0) continue;
        auto o = m_hashMyoperators.find(operators[k]);
        if (o == m_hashMyoperators.end()) continue;
        loadout.m_Operators[k] = o->second;
        if (data == nullptr || o->second.m_iOperatorindex <= 0) continue;
        if (auto row = data->m_hashOperators.find(o->second.m_iOperatorindex);
            row != data->m_hashOperators.end()) {
            loadout.m_Operatordatas[k] = row->second;
        }
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        loadout.m_iPartsids[k] = parts[k];
        if (parts[k] == 0) continue;
        auto p = std::find_if(m_arrMyparts.begin(), m_arrMyparts.end(),
                              [&](const ZGS_MYPART& q) { return q.m_iUniqindex == parts[k]; });
        // A part that is not held skips only its own slot; the remaining slots are still resolved.
        if (p == m_arrMyparts.end()) continue;
        loadout.m_Parts[k] = *p;
        if (data == nullptr) continue;
        if (auto row = data->m_hashPartses.find(p->m_iPartindex); row != data->m_hashPartses.end()) {
            loadout.m_Partsdatas[k] = row->second;
        }
    }
    // Strikers are not resolved here: element 0 carries the striker type in the mission teams.
    loadout.m_iStrikerids = strikertype;
    return loadout;
}

csTeamloadout csUserCollection::ChangeMyteam(const ZGS_MYTEAM& team) const {
    return ChangeMyteam(team.m_iBattleship, team.m_strSkinrank, team.m_iShipskin, team.m_iOperators,
                        team.m_iParts, team.m_iStrikertype);
}

// Turns an owned operator's unique number into its operator index, falling back to index 1 when
// that number is not held, for instance before the operators have arrived.
int32_t csUserCollection::LeadOperatorindex(int32_t senioroperatorindex) const {
    auto it = m_hashMyoperators.find(senioroperatorindex);
    return it == m_hashMyoperators.end() ? 1 : it->second.m_iOperatorindex;
}

// ---- items and records only ----

void csUserCollection::ReplaceItems(const std::vector<ZGS_MYITEM>& items) {
    // The records are totals. Stacks that the list does not name are left alone, so this is no
    // replacement of the whole stock.
    for (const ZGS_MYITEM& item : items) m_hashMyitems[item.m_iItemindex] = item;
}

void csUserCollection::ApplyGachyaNewDraw(const ZGS_GACHYA_NEW_U& rec) {
    // Taken by value because the level is changed before storing and the reply is const.
    for (ZGS_MYOPERATOR op : rec.m_arrOperators) {
        // An index below 1 marks an entry without an operator, which must not be stored.
        if (op.m_iOperatorindex < 1) continue;
        op.m_iLevel = 1;  // a drawn operator starts at level 1 whatever the record says
        m_hashMyoperators[op.m_iUniqindex] = op;
    }
    // Drawn items are amounts and join the existing stacks, while the records below are single
    // pieces with their own unique numbers.
    for (const ZGS_MYITEM& item : rec.m_arrItems) AddItem(item.m_iItemindex, item.m_iCount);
    m_arrMyparts.insert(m_arrMyparts.end(), rec.m_arrParts.begin(), rec.m_arrParts.end());
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    for (const ZGS_MYSTRIKER& s : rec.m_arrStrikers) m_hashMystrikers[s.m_iUniqindex] = s;
}

void csUserCollection::ApplyUsePackageItemContent(const ZGS_USE_PACKAGE_ITEM_U& rec) {
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        // No wallet is passed to this method, so whatever gets past the shown-only test is stocked
        // as an item.
        if (!IsShownOnlyItem(item.m_iItemindex)) AddItem(item.m_iItemindex, item.m_iCount);
    }
    StoreCollection(*this, rec.m_arrParts, rec.m_arrOperatorequips, rec.m_arrSpaceshipequips);
    for (const ZGS_MYOPERATOR& o : rec.m_arrOperators) m_hashMyoperators[o.m_iUniqindex] = o;
}

void csUserCollection::ApplyUseCouponitemSucc(const ZGS_USE_COUPONITEM_SUCC_U& rec) {
    AddItems(*this, rec.m_arrItems);
}

void csUserCollection::ApplyBuyHeartstoreitemSucc(const ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec) {
    // Both records are new totals after the purchase, the goods bought and the hearts left, so
    // neither may go through AddItem.
    SetItem(rec.m_arrItems[0]);
    SetItem(rec.m_arrHearts[0]);
}

void csUserCollection::ApplyDebriwarStartSucc(const ZGS_DEBRIWAR_START_SUCC_U& rec) {
    const ZGS_MYITEM& item = rec.m_arrItem[0];
    auto it = m_hashMyitems.find(item.m_iItemindex);
    // Only a stack already held is updated; an item the player does not hold is not created by
    // this reply.
    if (it != m_hashMyitems.end()) it->second = item;
}

// Returns true only when something was added, so the caller can tell a granted reward from a plain
// reset.
bool csUserCollection::ApplyResetPvpenemyiesReward(const ZGS_RESET_PVPENEMYIES_SUCC_U& rec) {
    const ZGS_MYITEM& reward = rec.REWARD[0];
    // Both conditions are needed: a reply flagged as rewarded but with a count of 0 adds nothing
    // and returns false.
    if (rec.ISREWARD != 1 || reward.m_iCount < 1) return false;
    AddItem(reward.m_iItemindex, reward.m_iCount);
    return true;
}

void csUserCollection::ApplyBuyPvpstoreitemSucc(const ZGS_BUY_PVPSTOREITEM_SUCC_U& rec) {
    // The goods and the arena coins both arrive as totals after the purchase and overwrite their
    // stacks.
    SetItem(rec.ITEM[0]);
    SetItem(rec.ARENACOIN[0]);
}

void csUserCollection::ApplyGetAbyssdataTicket(const ZGS_GET_ABYSSDATA_SUCC_U& rec) {
    SetItem(rec.TICKET[0]);
}

void csUserCollection::ApplyAbyssStartSucc(const ZGS_ABYSS_START_SUCC_U& rec) {
    auto it = m_hashMyitems.find(rec.TICKET[0].m_iItemindex);
    // The ticket count is a total. Only the count is written, so the other fields of the held
    // record stay, and a missing stack is not created.
    if (it != m_hashMyitems.end()) it->second.m_iCount = rec.TICKET[0].m_iCount;
}

void csUserCollection::ApplyCompleteAbysswaveSucc(const ZGS_COMPLETE_ABYSSWAVE_SUCC_U& rec) {
    for (const ZGS_MYITEM& reward : rec.REWARDS) AddItem(reward.m_iItemindex, reward.m_iCount);
}

// ---- rewards and purchases that also pay into the wallet ----

void csUserCollection::AddRewardItems(const std::vector<ZGS_MYITEM>& items, csUserWallet& wallet) {
    // Only gold packs are paid out here. Crystal packs are stocked like other items, which is
    // where this differs from GrantRewardItems.
    for (const ZGS_MYITEM& item : items) {
        if (IsGoldpackItem(item.m_iItemindex)) {
            wallet.m_lGold = sat::Add(wallet.m_lGold, sat::Mul(PackValue(item.m_iItemindex), item.m_iCount));
            continue;
        }
        StackItem(*this, item);
    }
}

void csUserCollection::ApplyBuyMyextrastoreItemSucc(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec,
                                                    csUserWallet& wallet) {
    // The totals must be stored before the gold pack is paid below; assigned afterwards, they
    // would wipe out the pack's gold. With a total of 5000 and two packs worth 1000 each, the
    // wallet ends at 7000.
    wallet.m_iCrystal = rec.m_iCrystal;
    wallet.m_lGold = rec.m_lGold;
    // A gold pack pays its table value per unit on top of the reply's gold; other goods are stocked.
    const ZGS_MYITEM& goods = rec.m_arrItems[0];
    // The first entry alone decides which way the purchase goes. If it is not a gold pack, every
    // entry of the reply is added to the stock.
    if (IsGoldpackItem(goods.m_iItemindex))
        wallet.m_lGold = sat::Add(wallet.m_lGold, sat::Mul(PackValue(goods.m_iItemindex), goods.m_iCount));
    else
        AddItems(*this, rec.m_arrItems);
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcount);
}

// Books the cost of opening packages. The contents are handled by ApplyUsePackageItemContent.
void csUserCollection::ApplyUsePackageItemStart(const ZGS_USE_PACKAGE_ITEM_START_U& rec, bool milestone,
                                                csUserWallet& wallet) {
    auto it = m_hashMyitems.find(rec.m_iItemindex);
    if (it != m_hashMyitems.end()) {
        it->second.m_iCount = sat::ToInt32(int64_t{it->second.m_iCount} - rec.m_iUsedcount);
        // A used-up stack is removed: holding 3 and using 3 leaves 0, and the entry goes. The
        // iterator is invalid after the erase and is not used again.
        if (it->second.m_iCount < 1) m_hashMyitems.erase(it);
    }
    wallet.m_lGold = rec.m_lGold;
    wallet.m_iCrystal = rec.m_iCrystal;
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcount);
    // Armor comes as an amount and is added, unlike the gold and crystal totals above, and it
    // counts only for milestone packages.
    if (milestone) wallet.m_iAddarmor = sat::ToInt32(int64_t{wallet.m_iAddarmor} + rec.m_iAddarmor);
}

void csUserCollection::ApplyRefundItemSucc(const ZGS_REFUND_ITEM_SUCC_U& rec, csUserWallet& wallet) {
    auto it = m_hashMyitems.find(rec.m_arrItems[0].m_iItemindex);
    // The first entry is the stack as it stands after the refund and replaces the held one. The
    // gold is a total too, so the refund must not be added on top.
    if (it != m_hashMyitems.end()) it->second = rec.m_arrItems[0];
    wallet.m_lGold = rec.m_lGold;
}

void csUserCollection::ApplyMymailRecvitemSucc(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec,
                                               csUserWallet& wallet) {
    ApplyMailRecv(*this, wallet, rec, false);
}

void csUserCollection::ApplyMymailRecvallSucc(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec,
                                              csUserWallet& wallet) {
    ApplyMailRecv(*this, wallet, rec, true);
}

void csUserCollection::ApplyRewardMyquestSucc(const ZGS_REWARD_MYQUEST_SUCC_U& rec, csUserWallet& wallet,
                                              csUserAccount& account) {
    // The reply has no currency totals, so gold and crystal packs have to be paid out from the
    // item table here. Experience, by contrast, arrives as a total and is assigned below.
    GrantRewardItems(*this, wallet, rec.m_arrItems);
    StoreCollection(*this, rec.m_arrParts, rec.m_arrOperatorequips, rec.m_arrSpaceshipequips);
    account.m_lExp = rec.m_lExp;
    // Sub quests name their kind directly, main quests as ten times the kind.
    const int32_t kind = rec.m_iQuesttype < 11 ? rec.m_iQuesttype : rec.m_iQuesttype / 10;
    // Guards the index into the four counters. The rewards above have already been granted at this
    // point, so an unknown kind costs only the counter update.
    if (kind >= 0 && kind < 4) {
        wallet.m_iNewquestcount[static_cast<size_t>(kind)] = rec.m_iNewquestcount;
    } else {
        eng::Debug::LogWarning("quest reward of unknown kind {} ignored", rec.m_iQuesttype);
    }
}

void csUserCollection::ApplyRewardMyquestAllSucc(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec,
                                                 csUserWallet& wallet, csUserAccount& account) {
    GrantRewardItems(*this, wallet, rec.m_arrItems);
    account.m_lExp = rec.m_lExp;
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcount);
    // Every claimable quest of the kind was claimed.
    if (rec.m_iQuesttype >= 0 && rec.m_iQuesttype < 4) {
        // Comes after ApplyNewquestcounts so that the zero for the claimed kind is the value that
        // remains.
        wallet.m_iNewquestcount[static_cast<size_t>(rec.m_iQuesttype)] = 0;
    }
}

// Appends one reward to a numbered list in the preferences, with a separate list for each bucket.
// The first part filed in bucket 0, with unique number 812, raises COUNT0 from 0 to 1 and stores
// INDEX0_1 = 812 and VALUE0_1 = 1, each name prefixed by the base key.
void csUserCollection::FileReward(const char* key, int32_t bucketvalue, int32_t index, int32_t value) {
    // There are just two lists: any positive bucket value goes to "1", and zero or less goes to
    // "0".
    const std::string bucket = bucketvalue > 0 ? "1" : "0";
    const std::string base(key);
    const std::string countKey = csResumeSnapshot::Key(base + ".COUNT" + bucket);
    // A missing counter reads as 0, so entries are numbered from 1 and the counter always equals
    // the last number given out.
    const int n = eng::PlayerPrefs::GetInt(countKey, 0) + 1;
    eng::PlayerPrefs::SetInt(countKey, n);
    const std::string entry = bucket + "_" + std::to_string(n);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key(base + ".INDEX" + entry), index);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key(base + ".VALUE" + entry), value);
}

// Applies the rewards of a finished mission to the collection and wallet and files them through
// FileReward. Single pieces are filed under their unique number with a value of 1, stacked items
// under their item index with the count. A second call with the same reply would add the stacked
// items and parts again.
void csUserCollection::ApplyCompleteMissionU(const ZGS_COMPLETE_MISSION_U& rec, csUserWallet& wallet) {
    const int32_t bucket = rec.m_iRewardbucket;
    for (ZGS_MYOPERATOR op : rec.m_arrOperators) {
        // Set before storing, so a rewarded operator starts at level 1 whatever the record
        // carries.
        op.m_iLevel = 1;
        m_hashMyoperators[op.m_iUniqindex] = op;
        FileReward("GAMING.REWARD.OPERATOR", bucket, op.m_iUniqindex, 1);
    }
    // Pays gold packs into the wallet and stocks the rest. The loop below still files every entry,
    // gold packs included, under its own item index.
    AddRewardItems(rec.m_arrPinkitems, wallet);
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
    AddRewardItems(rec.m_arrItems, wallet);
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        FileReward("GAMING.REWARD.ITEM", bucket, item.m_iItemindex, item.m_iCount);
    }
    // First-clear rewards are applied but not filed.
    AddRewardItems(rec.m_arrFirstitems, wallet);
    for (const ZGS_MYPART& p : rec.m_arrFirstparts) m_arrMyparts.push_back(p);
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrFirstspaceshipequips)
        m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrFirstoperatorequips)
        m_hashMyoperatorequips[e.m_iUniqindex] = e;
    // The points are an amount added to the wallet's total; zero or a negative number leaves it
    // unchanged.
    if (rec.m_iMilestonepoint > 0) {
        wallet.m_iMilestonepoint = sat::ToInt32(int64_t{wallet.m_iMilestonepoint} + rec.m_iMilestonepoint);
    }
}

// Takes parts, equipment and items from the same kind of reply as ApplyCompleteMissionU, but files
// nothing in the preferences.
void csUserCollection::ApplySweepRewards(const ZGS_COMPLETE_MISSION_U& rec) {
    for (const ZGS_MYPART& p : rec.m_arrParts) m_arrMyparts.push_back(p);
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    // Gold packs are passed over: this method has no wallet to pay them into, and stacking them
    // would turn currency into goods.
    for (const ZGS_MYITEM& item : rec.m_arrItems)
        if (!IsGoldpackItem(item.m_iItemindex)) StackItem(*this, item);
}

void csUserCollection::ApplyAdverMissionrewardSucc(const ZGS_ADVER_MISSIONREWARD_SUCC_U& rec,
                                                   csUserWallet& wallet) {
    AddRewardItems(rec.m_arrItems, wallet);
    for (const ZGS_MYPART& p : rec.m_arrParts) m_arrMyparts.push_back(p);
}

void csUserCollection::ApplyPaidmissionReward(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec,
                                              csUserWallet& wallet) {
    // Needed before front(), which is undefined on an empty list. Only the first entry is granted.
    if (rec.m_arrItems.empty()) return;
    const ZGS_MYITEM& reward = rec.m_arrItems.front();
    // Crystal packs are paid into the wallet at their table value times the count; anything else,
    // gold packs included, becomes a stack.
    if (IsCrystalpackItem(reward.m_iItemindex)) {
        wallet.m_iCrystal = sat::ToInt32(
            sat::Add(wallet.m_iCrystal, sat::Mul(PackValue(reward.m_iItemindex), reward.m_iCount)));
    } else {
        StackItem(*this, reward);
    }
}

void csUserCollection::ApplyMissionContinueSucc(const ZGS_MISSION_CONTINUE_SUCC_U& rec) {
    const ZGS_MYITEM& spent = rec.m_arrItem[0];
    // Takes exactly one off the stack and uses only the index from the reply. The test for more
    // than 0 keeps the count from going negative, and an emptied stack stays in the table.
    if (auto it = m_hashMyitems.find(spent.m_iItemindex);
        it != m_hashMyitems.end() && it->second.m_iCount > 0)
        --it->second.m_iCount;
    // The key ends in the current UTC day, so the count starts afresh under a new key after
    // midnight UTC. The value is the reply's own count, not an increment.
    eng::PlayerPrefs::SetInt("LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd"),
                             rec.m_iAdvercount);
}

void csUserCollection::ApplyExploreRecvSucc(std::vector<ExploreRecord>& list,
                                            const ZGS_EXPLORE_RECV_SUCC_U& rec, csUserWallet& wallet) {
    // Drops the explorations that the reply lists as closed; the others stay in the list in their
    // order.
    std::erase_if(list, [&](const ExploreRecord& e) {
        return std::find(rec.m_arrClosed.begin(), rec.m_arrClosed.end(), e.m_iExploreindex) !=
               rec.m_arrClosed.end();
    });
    // The gold total below already holds the gold items' worth: as stacks they would count twice,
    // so neither the one-exploration claim nor the receive-all keeps them.
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        if (!IsGoldpackItem(item.m_iItemindex)) StackItem(*this, item);
    }
    wallet.m_lGold = rec.m_lGold;
    for (const ZGS_MYOPERATOREQUIP& e : rec.m_arrOperatorequips) m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : rec.m_arrSpaceshipequips) m_hashMyspaceshipquips[e.m_iUniqindex] = e;
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcounts);
}

void csUserCollection::ApplyRecvInvasionSucc(const ZGS_RECV_INVASION_SUCC_U& rec, csUserWallet& wallet) {
    for (const ZGS_MYITEM& item : rec.m_arrItems) StackItem(*this, item);
    // A total, assigned after the items are stacked. Nothing in the loop above touches the gold,
    // so nothing is lost by it.
    wallet.m_lGold = rec.m_lGold;
}

void csUserCollection::ApplyPlacementDecoySucc(const ZGS_PLACEMENT_DECOY_SUCC_U& rec, bool fromLevelScreen,
                                               csUserWallet& wallet) {
    wallet.ApplyNewquestcounts(rec.NEWQUESTCOUNTS);
    // The quest counters above apply in either case, but fuel is deducted only when the call comes
    // from the level screen.
    if (!fromLevelScreen) return;
    for (const ZGS_MYITEM& fuel : rec.FUELS) {
        auto it = m_hashMyitems.find(fuel.m_iItemindex);
        if (it != m_hashMyitems.end())
            it->second.m_iCount = sat::ToInt32(int64_t{it->second.m_iCount} - fuel.m_iCount);
    }
}

void csUserCollection::ApplyDecoyStartSucc(const ZGS_DECOY_START_SUCC_U& rec, const csJsondatas& data,
                                           csUserWallet& wallet) {
    for (const ZGS_MYOPERATOR& received : rec.OPERATORS) {
        auto it = m_hashMyoperators.find(received.m_iUniqindex);
        // Only operators already held are refreshed; the reply does not add new ones.
        if (it == m_hashMyoperators.end()) continue;
        ZGS_MYOPERATOR op = received;
        op.m_iLevel =
            OperatorLevelFor(data, op.m_strRank, op.m_lExp);  // the login's rule; unknown ranks give 1
        it->second = std::move(op);
    }
    wallet.ApplyNewquestcounts(rec.NEWQUESTCOUNTS);
}

// Pays out the drops of one wave and returns sums for display. Each list goes through grant, which
// changes the wallet or the stock, while sum only fills the result, so calling this twice for one
// reply would pay twice.
csUserCollection::DecoyWaveDrops csUserCollection::ApplyCompleteDecoyU(const ZGS_COMPLETE_DECOY_U& rec,
                                                                       const csJsondatas& data,
                                                                       csUserWallet& wallet) {
    constexpr int32_t kGoldItem = 7;
    DecoyWaveDrops out;
    // Returns the gold gained from item 7 alone. A gold pack raises the wallet but returns 0: with
    // 50 of item 7 and one pack worth 1000 in GOLDDROPS, the wallet gains 1050 and m_lGoldgain 50.
    auto grant = [&](const ZGS_MYITEM& item) -> int64_t {
        if (item.m_iItemindex == kGoldItem) {
            wallet.m_lGold = sat::Add(wallet.m_lGold, item.m_iCount);
            return item.m_iCount;
        }
        if (IsGoldpackItem(item.m_iItemindex)) {
            // The value is read from the table passed in, not from the shared store that the
            // one-argument PackValue uses.
            const int64_t gold = sat::Mul(item.m_iCount, PackValue(&data, item.m_iItemindex));
            wallet.m_lGold = sat::Add(wallet.m_lGold, gold);
            return 0;
        }
        AddItem(item.m_iItemindex, item.m_iCount);
        return 0;
    };
    auto sum = [](std::unordered_map<int32_t, int64_t>& into, const ZGS_MYITEM& item) {
        // Several drops of one item are merged: 2 and then 3 of the same index give 5. A new index
        // starts at 0, because operator[] value-initialises the number.
        into[item.m_iItemindex] = sat::Add(into[item.m_iItemindex], item.m_iCount);
    };
    for (const ZGS_MYITEM& item : rec.DROPS) {
        // The returned gold is ignored here, yet gold still appears in the sums, since sum records
        // every drop under its item index.
        grant(item);
        sum(out.m_hashDrops, item);
    }
    // The only list whose gold is totalled. Other items in it are still granted, but they add 0
    // and do not show up in any of the returned tables.
    for (const ZGS_MYITEM& item : rec.GOLDDROPS) out.m_lGoldgain = sat::Add(out.m_lGoldgain, grant(item));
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
