// The stores: the planet market (purchase state, check, purchase in one or several receipt parts,
// restore), the extra store, the gacha gates, the heart store, packages and item refunds.

#include <algorithm>
#include <string>
#include <utility>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMarketplanet.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// The catalogue kind of a market type's goods ("MARKET0" .. "MARKET6").
std::string MarketKind(int32_t type) { return "MARKET" + std::to_string(type); }

// The player's purchase states of a market type; none for a type the state does not list.
const std::vector<ZGS_MYMARKETPLANETITEM>* MarketList(const Player& p, int32_t type) {
    // The range check runs before the cast and the index, so a negative type or one past the end
    // gives null instead of reading outside p.market. Bought and BoughtCount take null to mean
    // that purchases of this type are counted in p.marketcounts.
    return type >= 0 && static_cast<size_t>(type) < p.market.size() ? &p.market[static_cast<size_t>(type)]
                                                                    : nullptr;
}

// The writable form of the lookup above, so the range rule lives in one place. The pointer leads
// into p.market itself, and changes made through it stay with the player.
std::vector<ZGS_MYMARKETPLANETITEM>* MarketList(Player& p, int32_t type) {
    // std::as_const picks the const overload; with plain p this function would call itself without
    // end. Casting the const away is sound because p came in as a non-const reference.
    return const_cast<std::vector<ZGS_MYMARKETPLANETITEM>*>(MarketList(std::as_const(p), type));
}

// The player's purchase state of a market row (made on the first purchase of a type the state
// lists; types it does not list keep none).
ZGS_MYMARKETPLANETITEM Bought(Player& p, int32_t type, int32_t uniqindex) {
    // Starts as a first purchase, with a count of 1 and the present time. It is then stored as a
    // new entry, used as the source of the times for an existing one, or returned with its count
    // replaced when the type has no list.
    ZGS_MYMARKETPLANETITEM state{uniqindex, 1, NowDigits(), 0};
    // Only a monthly row gets a start time here, equal to its buy time. It is copied, not read
    // from the clock again, so the two cannot differ.
    if (type == kMarketMonthly) state.m_lStarttime = state.m_lBuytime;
    if (std::vector<ZGS_MYMARKETPLANETITEM>* list = MarketList(p, type)) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const ZGS_MYMARKETPLANETITEM& m) { return m.m_iUniqindex == uniqindex; });
        // Each row keeps one entry per list: the first purchase appends it with count 1, a second
        // finds it and makes it 2. BoughtCount relies on this, since it returns the count of the
        // first entry that matches.
        if (it == list->end()) {
            list->push_back(state);
            return state;
        }
        ++it->m_iBuycount;
        it->m_lBuytime = state.m_lBuytime;
        // Buying a monthly row again restarts its period from this purchase; the time left of the
        // old one is not added.
        if (type == kMarketMonthly) it->m_lStarttime = state.m_lStarttime;
        return *it;
    }
    // A missing key starts at 0, so the first purchase yields 1 and the next 2. The key holds both
    // type and row, which keeps equal row numbers of two types apart.
    state.m_iBuycount = ++p.marketcounts[{type, uniqindex}];
    return state;
}

// What the purchase check answers with: the purchases of the row so far.
int32_t BoughtCount(const Player& p, int32_t type, int32_t uniqindex) {
    // Must look where Bought writes: the list when the type has one, p.marketcounts otherwise. A
    // listed type without an entry for the row answers 0 straight away and never falls through to
    // the map.
    if (const std::vector<ZGS_MYMARKETPLANETITEM>* list = MarketList(p, type)) {
        for (const ZGS_MYMARKETPLANETITEM& m : *list)
            if (m.m_iUniqindex == uniqindex) return m.m_iBuycount;
        return 0;
    }
    // Uses find because p is const here and a mere question must not create an entry.
    const auto it = p.marketcounts.find({type, uniqindex});
    return it != p.marketcounts.end() ? it->second : 0;
}

// Delivers a market row: a paid row (a store token came) costs nothing more here, a crystal row
// costs its price; the goods go to the mailbox.
void Deliver(Player& p, int32_t type, int32_t uniqindex, bool paid, Frames& out) {
    // Adds exactly one frame to out on every path, a refusal or a success; the token handling in
    // the buy handler reads that last frame. Refusals return before a purchase is recorded or mail
    // is sent. Code 1 means the catalogue has no such row.
    const Offer* offer = p.OfferOf(MarketKind(type), uniqindex);
    if (offer == nullptr) {
        out.push_back(Refuse<ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U>(Z::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U, 1));
        return;
    }
    // For a paid row the condition stops at the first test, so Pay is not called and no crystal or
    // gold is taken. A failed Pay gives code 3.
    if (!paid && !p.Pay(offer->price)) {
        out.push_back(Refuse<ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U>(Z::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U, 3));
        return;
    }
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U s;
    s.m_iMarketplanettype = type;
    s.m_iUniqindex = uniqindex;
    // Recorded only after payment went through, so the count in the reply already includes this
    // purchase.
    s.m_arrBoughtitem = Bought(p, type, uniqindex);
    // The goods come by mail: the reply names no goods, only the new mail.
    if (!offer->items.empty()) {
        // One call sends the whole list of goods, hence a mail count of 1 however many items there
        // are. A row without goods sends no mail and leaves the count alone.
        p.SendMail(u"Market planet", offer->items);
        s.m_iNewmailcount = 1;
    }
    // A flag on the account, set and not counted up, so a repeat purchase leaves it at 1.
    if (type == kMarketMonthly) p.account.m_iPremiummonthly = 1;
    // Balances are read after Pay, so the client sees what is left once the price is gone.
    s.m_iCrystal = p.account.m_iCrystal;
    s.m_lGold = p.account.m_lGold;
    s.m_arrNewquestcount = p.account.m_arrNewquestcount;
    out.push_back(Reply(Z::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, s));
}

// Finds the catalogue row behind a slot of the extra store, or null if there is none. The pointer
// leads into p.extrastoreRows, so it must not be kept across a change to that container.
const ExtraStoreRow* ExtraRow(const Player& p, int32_t uniqindex) {
    for (const ExtraStoreRow& r : p.extrastoreRows)
        if (r.uniqindex == uniqindex) return &r;
    return nullptr;
}

}  // namespace

// Registers one handler per request; a handler changes the player and appends its answer to out.
// What must last between requests without belonging to the player (the first receipt part, the
// gacha turn) sits in shared pointers captured by the lambdas, because the locals of this function
// are gone by the time a request arrives.
void ServeStores(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_GET_MYMARKETPLANET_ITEMS>(game, Z::ZGS_GET_MYMARKETPLANET_ITEMS, player,
                                     [](Player& p, const ZGS_GET_MYMARKETPLANET_ITEMS&, Frames& out) {
                                         ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U s;
                                         // These four types are indexed directly, so p.market has
                                         // to contain an entry for each of the constants.
                                         s.m_arrPackage = p.market[kMarketPackage];
                                         s.m_arrMonthly = p.market[kMarketMonthly];
                                         s.m_arrMoney = p.market[kMarketMoney];
                                         s.m_arrSkin = p.market[kMarketSkin];
                                         s.m_arrNewquestcount = p.account.m_arrNewquestcount;
                                         out.push_back(Reply(Z::ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U, s));
                                     });
    On<ZGS_CHECK_MYMARKETPLANET_ITEM>(
        game, Z::ZGS_CHECK_MYMARKETPLANET_ITEM, player,
        [](Player& p, const ZGS_CHECK_MYMARKETPLANET_ITEM& r, Frames& out) {
            using F = ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U;
            // The check neither charges nor records anything. Code 1 means the row is not in the
            // catalogue, code 2 that a skin is already owned.
            const Offer* offer = p.OfferOf(MarketKind(r.m_iMarketplanettype), r.m_iUniqindex);
            if (offer == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U, 1));
                return;
            }
            const int32_t bought = BoughtCount(p, r.m_iMarketplanettype, r.m_iUniqindex);
            // Skins are the only type refused here for an earlier purchase. For other types the
            // count goes back in the reply, for instance 2 after two purchases.
            if (r.m_iMarketplanettype == kMarketSkin && bought > 0) {
                out.push_back(Refuse<F>(Z::ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U, 2));
                return;
            }
            out.push_back(
                Reply(Z::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U,
                      ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U{r.m_iMarketplanettype, r.m_iUniqindex, bought}));
        });
    On<ZGS_BUY_MYMARKETPLANET_ITEM>(
        game, Z::ZGS_BUY_MYMARKETPLANET_ITEM, player,
        [](Player& p, const ZGS_BUY_MYMARKETPLANET_ITEM& r, Frames& out) {
            // A store token that already led to a delivery gets the stored reply again, with no
            // second mail and no higher count. An empty token marks a crystal purchase and never
            // matches, so each such request is a purchase of its own.
            if (const auto it = p.storetokens.find(r.m_strToken);
                !r.m_strToken.empty() && it != p.storetokens.end()) {
                out.push_back(it->second);
                return;
            }
            Deliver(p, r.m_iMarketplanettype, r.m_iUniqindex, !r.m_strToken.empty(), out);
            // Only a success is remembered under its token. After a refusal the same token can be
            // sent again and goes through Deliver once more.
            if (!r.m_strToken.empty() && !out.empty() &&
                out.back().m_iOpcode == proto::Op(Z::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U))
                p.storetokens.emplace(r.m_strToken, out.back());
        });
    // A long receipt: the first part names the goods; each part but the last is acknowledged.
    auto pending = std::make_shared<ZGS_BUY_MYMARKETPLANET_ITEM_ZGS>();
    // Both receipt handlers hold the same pending object: this one stores the first part, the one
    // below reads it. With parts whose m_iMore is 1, 1 and 0, the first is acknowledged here, the
    // second below, and the third delivers the goods.
    On<ZGS_BUY_MYMARKETPLANET_ITEM_ZGS>(
        game, Z::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS, player,
        [pending](Player& p, const ZGS_BUY_MYMARKETPLANET_ITEM_ZGS& r, Frames& out) {
            *pending = r;
            // Only the value 1 announces another part; with anything else the receipt is complete
            // and is delivered from this request.
            if (r.m_iMore == 1) {
                out.push_back({proto::Op(Z::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U), {}});
                return;
            }
            Deliver(p, r.m_iMarketplanettype, r.m_iUniqindex, !r.m_strToken.empty(), out);
        });
    On<ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE>(
        game, Z::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE, player,
        [pending](Player& p, const ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE& r, Frames& out) {
            if (r.m_iMore == 1) {
                out.push_back({proto::Op(Z::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U), {}});
                return;
            }
            if (pending->m_iUniqindex == 0) return;  // no first part: the batch just ends
            // The later parts are read only for m_iMore, so type, row and token come from the
            // first one. The reset that follows brings the row back to 0, and a further closing
            // part then ends at the check above.
            Deliver(p, pending->m_iMarketplanettype, pending->m_iUniqindex, !pending->m_strToken.empty(),
                    out);
            *pending = {};
        });
    // What was paid at the store and never delivered comes now, each row once.
    On<ZGS_RECALL_MYMARKETPLANETITEM>(
        game, Z::ZGS_RECALL_MYMARKETPLANETITEM, player,
        [](Player& p, const ZGS_RECALL_MYMARKETPLANETITEM&, Frames& out) {
            // The list is taken out of the player before the first delivery, so a second recall
            // finds nothing left to deliver.
            const std::vector<Player::Paid> paid = std::move(p.undelivered);
            p.undelivered.clear();
            // Passing true skips the price, as these rows were paid for at the store. Each row
            // adds its own purchase frame, and the recall's success frame closes the batch even
            // when there were no rows.
            for (const Player::Paid& row : paid) Deliver(p, row.type, row.uniqindex, true, out);
            out.push_back({proto::Op(Z::ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U), {}});
        });

    // The extra store: eight slots, each sold once until the stock is renewed.
    On<ZGS_GET_MYEXTRASTORE_ITEMS>(game, Z::ZGS_GET_MYEXTRASTORE_ITEMS, player,
                                   [](Player& p, const ZGS_GET_MYEXTRASTORE_ITEMS&, Frames& out) {
                                       ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U s;
                                       s.m_arrExtrastoreitems = p.extrastore;
                                       s.m_arrTrader[0] = p.trader;
                                       s.m_iRemaintime = p.extrastoreRemaintime;
                                       s.m_iRefreshprice = p.extrastoreRefreshprice;
                                       out.push_back(Reply(Z::ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U, s));
                                   });
    On<ZGS_BUY_MYEXTRASTORE_ITEM>(
        game, Z::ZGS_BUY_MYEXTRASTORE_ITEM, player,
        [](Player& p, const ZGS_BUY_MYEXTRASTORE_ITEM& r, Frames& out) {
            using F = ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U;
            // Checked before the cast to size_t, where a negative index would turn into a huge
            // one.
            if (r.m_iSeqindex < 0 || r.m_iSeqindex >= 8) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U, 2));
                return;
            }
            // A reference, not a copy: clearing m_iOnsale further down must change the player's
            // stock.
            ZGS_MYEXTRASTOREITEM& slot = p.extrastore[static_cast<size_t>(r.m_iSeqindex)];
            const ExtraStoreRow* row = ExtraRow(p, slot.m_iUniqindex);
            if (row == nullptr || slot.m_iOnsale == 0) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U, 2));
                return;
            }
            // Multiplies before dividing, and the division drops the fraction: 250 at 30 percent
            // off is 250 * 70 / 100 = 175, and 99 at 15 percent off is 8415 / 100 = 84. The clamp
            // keeps the result between nothing and the full price.
            const int32_t price = row->price * (100 - std::clamp(slot.m_iSaleper, 0, 100)) / 100;
            const int32_t currency = row->crystal == 1 ? Player::kCrystalItem : Player::kGoldItem;
            // Nothing has changed yet at this point, so a failed payment leaves the slot on sale.
            // The code names the currency that was short: 4 for crystal, 5 for gold.
            if (!p.Pay({{currency, price}})) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U, row->crystal == 1 ? 4 : 5));
                return;
            }
            // Must come before the reply copies the slot, so that the client gets it as sold.
            // Unlike market goods, the item is given at once and not mailed.
            slot.m_iOnsale = 0;
            p.Give({row->itemindex, row->count});
            // One point of experience per purchase, whatever the price or the count.
            ++p.trader.m_lExp;
            ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U s;
            s.m_arrItems[0] = {row->itemindex, row->count};
            s.m_arrExtrastoreitems[0] = slot;
            s.m_arrTrader[0] = p.trader;
            s.m_iCrystal = p.account.m_iCrystal;
            s.m_lGold = p.account.m_lGold;
            s.m_arrNewquestcount = p.account.m_arrNewquestcount;
            s.m_iSeqindex = r.m_iSeqindex;
            out.push_back(Reply(Z::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U, s));
        });
    // Renewing puts every slot back on sale, for the refresh price in crystal (or an advert).
    On<ZGS_CHANGE_MYEXTRASTORE_ITEMS>(
        game, Z::ZGS_CHANGE_MYEXTRASTORE_ITEMS, player,
        [](Player& p, const ZGS_CHANGE_MYEXTRASTORE_ITEMS& r, Frames& out) {
            // An advert ends the test early, so Pay is not called and the crystals stay untouched.
            if (r.m_iIsadver != 1 && !p.Pay({{Player::kCrystalItem, p.extrastoreRefreshprice}})) {
                out.push_back(
                    Refuse<ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U>(Z::ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U, 1));
                return;
            }
            // The slots keep their goods and discounts; only the sale flag returns. A slot without
            // a row stays off sale.
            for (ZGS_MYEXTRASTOREITEM& slot : p.extrastore)
                if (slot.m_iUniqindex > 0) slot.m_iOnsale = 1;
            ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U s;
            s.m_arrExtrastoreitems = p.extrastore;
            s.m_iCrystal = p.account.m_iCrystal;
            s.m_iRefreshprice = p.extrastoreRefreshprice;
            s.m_arrNewquestcount = p.account.m_arrNewquestcount;
            s.m_iIsadver = r.m_iIsadver;
            out.push_back(Reply(Z::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U, s));
        });

    // Gacha: a pull costs the catalogue's price ("GACHA1" for one draw, "GACHA10" for ten, by gate)
    // and draws from the gate's pool ("GACHAPOOL", its items; an item of the operator kind table is
    // an operator when the entry gives no count) in turn. Pulls paid in gold are counted by the day,
    // up to the tables' GOLDGACHYALIMITCOUNT (a ten-draw is one pull).
    auto turn = std::make_shared<size_t>(0);
    // One counter serves all gates and runs on from pull to pull, so where a gate's next draw
    // lands also depends on draws made at other gates.
    On<ZGS_GACHYA_NEW>(
        game, Z::ZGS_GACHYA_NEW, player, [turn](Player& p, const ZGS_GACHYA_NEW& r, Frames& out) {
            const bool ten = r.m_iIs10gachya == 1;
            const Offer* price = p.OfferOf(ten ? "GACHA10" : "GACHA1", r.m_iGachyaindex);
            const Offer* pool = p.OfferOf("GACHAPOOL", r.m_iGachyaindex);
            // The empty pool has to be ruled out before the draw takes a remainder by its size,
            // and before payment, so that a pull that cannot be drawn costs nothing.
            if (price == nullptr || pool == nullptr || pool->items.empty()) {
                out.push_back(Refuse<ZGS_GACHYA_NEW_FAIL_U>(Z::ZGS_GACHYA_NEW_FAIL_U, 99));
                return;
            }
            // Comes before the gold pull count is read, since the limit below applies to the
            // current day.
            p.NewDay(TodayDigits());
            // Looks through the whole price, and a gold entry with count 0 does not make it a gold
            // pull.
            const bool forgold = std::any_of(
                price->price.begin(), price->price.end(),
                [](const ZGS_MYITEM& c) { return c.m_iItemindex == Player::kGoldItem && c.m_iCount > 0; });
            // Without tables the limit is 0, which the next check treats as no limit.
            const int32_t goldlimit =
                p.tables != nullptr && p.tables->m_Services ? p.tables->m_Services->GOLDGACHYALIMITCOUNT : 0;
            // With a limit of 5, a count of 4 still passes and becomes 5 after payment; the next
            // gold pull gets code 4.
            if (forgold && goldlimit > 0 && p.account.m_iGoldgachyacount >= goldlimit) {
                out.push_back(Refuse<ZGS_GACHYA_NEW_FAIL_U>(Z::ZGS_GACHYA_NEW_FAIL_U, 4));
                return;
            }
            if (!p.Pay(price->price)) {
                // The refusal code follows the first entry of the price: 1 for gold, 2 for
                // crystal, 3 for another item or an empty price.
                const bool crystal =
                    !price->price.empty() && price->price.front().m_iItemindex == Player::kCrystalItem;
                const bool gold =
                    !price->price.empty() && price->price.front().m_iItemindex == Player::kGoldItem;
                out.push_back(Refuse<ZGS_GACHYA_NEW_FAIL_U>(Z::ZGS_GACHYA_NEW_FAIL_U, gold      ? 1
                                                                                      : crystal ? 2
                                                                                                : 3));
                return;
            }
            // Counted only once paid, so a refused pull does not use up the day's allowance.
            if (forgold) ++p.account.m_iGoldgachyacount;
            for (int32_t draw = 0; draw < (ten ? 10 : 1); ++draw) {
                // Draws go round the pool in order instead of at random, which makes results
                // repeatable. With a counter of 7 and a pool of 4 this takes entry 3, and the next
                // draw takes entry 0.
                const ZGS_MYITEM& got = pool->items[(*turn)++ % pool->items.size()];
                ZGS_GACHYA_NEW_U d;
                // A count of 0 marks an operator. Every such draw makes a new one with its own
                // unique index, so drawing the same kind twice adds two operators.
                if (got.m_iCount == 0) {
                    ZGS_MYOPERATOR op;
                    op.m_iUniqindex = p.NewUniqindex();
                    op.m_iOperatorindex = got.m_iItemindex;
                    op.m_strRank = u"C";
                    op.m_iLevel = 1;
                    op.m_iMental = 100;
                    p.operators.push_back(op);
                    d.m_arrSlotkinds[0] = kGachyaSlotOperator;
                    d.m_arrOperators.push_back(op);
                } else {
                    p.Give(got);
                    d.m_arrSlotkinds[0] = kGachyaSlotItem;
                    d.m_arrItems.push_back(got);
                }
                // One frame per draw, with the slot kind telling which of the two lists holds the
                // result. A ten-draw therefore sends ten of these and then the end frame.
                out.push_back(Reply(Z::ZGS_GACHYA_NEW_U, d));
            }
            ZGS_GACHYA_NEW_END_U e;
            e.m_iGachyaindex = r.m_iGachyaindex;
            e.m_iCrystal = p.account.m_iCrystal;
            e.m_lGold = p.account.m_lGold;
            // A price in another item is reported with the amount still held. Gold and crystal are
            // skipped because they have fields of their own above.
            for (const ZGS_MYITEM& c : price->price)
                if (c.m_iItemindex != Player::kGoldItem && c.m_iItemindex != Player::kCrystalItem)
                    e.m_arrChangeditem = {c.m_iItemindex, p.ItemCount(c.m_iItemindex)};
            e.m_arrNewquestcount = p.account.m_arrNewquestcount;
            e.m_iGoldgachyacount = p.account.m_iGoldgachyacount;
            out.push_back(Reply(Z::ZGS_GACHYA_NEW_END_U, e));
        });
    On<ZGS_GET_PICKUPGACHYA_SKYCOUNT>(
        game, Z::ZGS_GET_PICKUPGACHYA_SKYCOUNT, player,
        [](Player& p, const ZGS_GET_PICKUPGACHYA_SKYCOUNT&, Frames& out) {
            out.push_back(Reply(Z::ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U, p.pickupgate));
        });

    // The heart store: goods for hearts (kind "HEARTSTORE": the goods, and the hearts as price).
    On<ZGS_BUY_HEARTSTOREITEM>(
        game, Z::ZGS_BUY_HEARTSTOREITEM, player, [](Player& p, const ZGS_BUY_HEARTSTOREITEM& r, Frames& out) {
            const Offer* offer = p.OfferOf("HEARTSTORE", r.m_iUniqindex);
            // Pay stands last, so hearts are taken only when the offer exists and has goods. The
            // reply's use of front() also depends on the check for empty items.
            if (offer == nullptr || offer->items.empty() || !p.Pay(offer->price)) {
                out.push_back(Refuse<ZGS_BUY_HEARTSTOREITEM_FAIL_U>(Z::ZGS_BUY_HEARTSTOREITEM_FAIL_U, 2));
                return;
            }
            p.Grant(*offer);
            ZGS_BUY_HEARTSTOREITEM_SUCC_U s;
            // The reply gives the totals now held, not the amounts gained or spent, so both are
            // read after Pay and Grant.
            s.m_arrItems[0] = {offer->items.front().m_iItemindex,
                               p.ItemCount(offer->items.front().m_iItemindex)};
            s.m_arrHearts[0] = {ZGS_BUY_HEARTSTOREITEM_SUCC_U::kHeartItem,
                                p.ItemCount(ZGS_BUY_HEARTSTOREITEM_SUCC_U::kHeartItem)};
            out.push_back(Reply(Z::ZGS_BUY_HEARTSTOREITEM_SUCC_U, s));
        });

    // A package opens into its contents (kind "PACKAGE"); a selectable one into the chosen one.
    On<ZGS_USE_PACKAGE_ITEM>(
        game, Z::ZGS_USE_PACKAGE_ITEM, player, [](Player& p, const ZGS_USE_PACKAGE_ITEM& r, Frames& out) {
            const Offer* contents = p.OfferOf("PACKAGE", r.m_iItemindex);
            // A count of 0 or less opens one package.
            const int32_t count = std::max(r.m_iCount, 1);
            // The selection counts from 1, and 0 or less means no choice. With three contents, 3
            // is the last valid choice and 4 is refused.
            if (contents == nullptr || p.ItemCount(r.m_iItemindex) < count ||
                (r.m_iSelectindex > 0 && static_cast<size_t>(r.m_iSelectindex) > contents->items.size())) {
                out.push_back(Refuse<ZGS_USE_PACKAGE_ITEM_FAIL_U>(Z::ZGS_USE_PACKAGE_ITEM_FAIL_U, 1));
                return;
            }
            // Every check is done by now, so the packages leave the inventory only when their
            // contents will follow.
            p.AddItem(r.m_iItemindex, -count);
            ZGS_USE_PACKAGE_ITEM_U got;
            // Each package is opened separately, and a selection applies to all of them: three
            // packages with choice 2 give items[1] three times.
            for (int32_t n = 0; n < count; ++n) {
                if (r.m_iSelectindex > 0) {
                    const ZGS_MYITEM& chosen = contents->items[static_cast<size_t>(r.m_iSelectindex - 1)];
                    p.Give(chosen);
                    got.m_arrItems.push_back(chosen);
                } else {
                    for (const ZGS_MYITEM& i : p.Grant(*contents)) got.m_arrItems.push_back(i);
                }
            }
            // Built after the contents were given, so its balances include any gold or crystal
            // among them, yet sent first: the client gets start, contents, end.
            ZGS_USE_PACKAGE_ITEM_START_U start;
            start.m_iItemindex = r.m_iItemindex;
            start.m_iUsedcount = count;
            start.m_lGold = p.account.m_lGold;
            start.m_iCrystal = p.account.m_iCrystal;
            start.m_arrNewquestcount = p.account.m_arrNewquestcount;
            out.push_back(Reply(Z::ZGS_USE_PACKAGE_ITEM_START_U, start));
            out.push_back(Reply(Z::ZGS_USE_PACKAGE_ITEM_U, got));
            out.push_back({proto::Op(Z::ZGS_USE_PACKAGE_ITEM_END_U), {}});
        });
    // Selling items back: each for the catalogue's gold (kind "REFUND").
    On<ZGS_REFUND_ITEM>(
        game, Z::ZGS_REFUND_ITEM, player, [](Player& p, const ZGS_REFUND_ITEM& r, Frames& out) {
            const Offer* refund = p.OfferOf("REFUND", r.m_iItemindex);
            // A count below 1 must be refused: with -2, the negation further down would add two
            // items and the gold would go down.
            if (refund == nullptr || r.m_iCount < 1 || p.ItemCount(r.m_iItemindex) < r.m_iCount) {
                out.push_back(Refuse<ZGS_REFUND_ITEM_FAIL_U>(Z::ZGS_REFUND_ITEM_FAIL_U, 1));
                return;
            }
            ZGS_REFUND_ITEM_SUCC_U s;
            s.m_arrItems[0] = p.AddItem(r.m_iItemindex, -r.m_iCount);
            // The catalogue's gold is per item: 50 gold for each of 3 items adds 150. It goes
            // straight to the account, before the reply reads the balance.
            p.account.m_lGold += refund->gold * r.m_iCount;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_REFUND_ITEM_SUCC_U, s));
        });
}

}  // namespace devserver
