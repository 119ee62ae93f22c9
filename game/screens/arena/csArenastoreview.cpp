/*
 * Lists the arena store's offers as cards and carries a purchase from the click to the goods
 * received. InitArenastore clears the cards and requests the list; ProcessGetPvpstoreitems builds
 * a card per known row, with texts and limits from the store table and the bought count from the
 * server. A card click opens the question, whose OK calls back into the store to start
 * CoBuyPvpstoreitem. The answer then updates the card and the coins or shows a refusal. A purchase
 * whose answer was lost is kept in m_PurchaseDoubt and settled before the next one is sent.
 */
#include "game/screens/arena/csArenastoreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// A missing table or key gives a null row, which ProcessGetPvpstoreitems uses to leave out offers
// the client's table does not know.
csRow StoreRow(int32_t key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashArenastoreitemCsvs.find(key);
    return it == db->m_hashArenastoreitemCsvs.end() ? nullptr : it->second;
}

std::string CoinText(const csUserManager& um) {
    const auto it = um.m_hashMyitems.find(arena::kArenacoin);
    const int32_t coins = it == um.m_hashMyitems.end() ? 0 : it->second.m_iCount;
    // Zero is written out because arena::Grouped gives an empty text for it, as on a card with a
    // price of 0.
    return coins > 0 ? arena::Grouped(coins) : "0";
}

// Code 1 is the buy limit and 2 is too few coins; another code gets the general system error.
const char* BuyFailText(int32_t code) {
    switch (code) {
        case 1:
            return "구매 가능한 제한 수를 초과하였습니다.\n확인 후에 다시 시도해주세요.";
        case 2:
            return "아레나코인이 부족합니다.\n확인 후에 다시 시도해주세요.";
        default:
            return "시스템 오류입니다. 잠시 후 다시 시도해주세요.";
    }
}

}  // namespace

// Runs again on an existing card after a purchase, so the badge and the sold-out mark are set both
// on and off here.
void csArenastoreitem::InitArenastoreitem(int32_t storeindex, int32_t buycount, csArenastoreview* store) {
    m_lpArenastore = store;
    // Kept for the click, and for ShowBought, which finds the card by this index.
    m_Pvpstoreitem = {storeindex, buycount};
    const csRow row = StoreRow(storeindex);
    csIcon::SetText(m_strName, arena::Column(row, "DESC_ENG"));
    csIcon::SetText(m_strPrice, arena::Grouped(arena::IntColumn(row, "PRICE")));
    if (m_imgItemicon) {
        if (eng::GameObject* item = m_imgItemicon->gameObject()->FindChild("Item"))
            if (auto* img = item->GetComponent<eng::Image>())
                img->SetSprite(inventory::ItemSprite(arena::IntColumn(row, "ITEMINDEX")));
    }
    // TYPE 0 is an offer without a limit: its badge is hidden and it cannot be sold out, whatever
    // the count. Types 1 to 3 choose the label text.
    const int32_t type = arena::IntColumn(row, "TYPE");
    const int32_t limit = arena::IntColumn(row, "BUYLIMITCOUNT");
    if (m_strDesc) {
        // The badge is the parent of the text, so switching it hides or shows both together.
        if (eng::Transform* badge = m_strDesc->transform()->parent())
            badge->gameObject()->SetActive(type > 0);
        // Shows what is left, not what was bought: a limit of 3 with 1 bought reads "2/3", and
        // with 3 bought "0/3".
        if (type >= 1 && type <= 3)
            m_strDesc->SetText(arena::Popupcode("csArenastoreitem1-" + std::to_string(type)) + " " +
                               std::to_string(limit - buycount) + "/" + std::to_string(limit));
    }
    csIcon::SetActive(m_objSoldout, type > 0 && buycount >= limit);
}

// The sold-out mark itself is the state that blocks the click. A card without a store, such as the
// question's copy, does nothing.
void csArenastoreitem::OnClickedItem() {
    if (m_objSoldout && m_objSoldout->activeSelf()) return;
    if (csArenastoreview* store = m_lpArenastore.get())
        store->OnClickedItem(m_Pvpstoreitem.UNIQINDEX, m_Pvpstoreitem.BUYCOUNT);
}

void csQuestionArenaitempopup::InitQuestionpopup(int32_t storeindex, int32_t buycount) {
    m_iStoreindex = storeindex;
    if (m_Arenastoreitem) m_Arenastoreitem->InitArenastoreitem(storeindex, buycount, nullptr);
    const csRow row = StoreRow(storeindex);
    std::string currency;
    if (const jsIteminfo* coin = inventory::ItemRow(arena::kArenacoin); coin != nullptr && coin->NAME)
        currency = *coin->NAME;
    // The argument order is fixed by the text's placeholders: name at {0}, price at {2}, currency
    // at {3}. Dropping the second argument would shift the price and the currency.
    csIcon::SetText(m_strContent, eng::Format(arena::Popupcode("csQuestionArenaitempopup1-1"),
                                              arena::Column(row, "DESC_ENG"), std::string(),
                                              arena::Grouped(arena::IntColumn(row, "PRICE")), currency));
}

void csQuestionArenaitempopup::OnClickedOK() {
    // The purchase coroutine belongs to the store, so hiding this popup on the next line does not
    // touch it.
    if (csArenastoreview* store = m_Arenastore.get()) store->OnBuyArenaitem(m_iStoreindex);
    gameObject()->SetActive(false);
}

void csQuestionArenaitempopup::OnClickedCancel() { gameObject()->SetActive(false); }

// Can run repeatedly on an open store, also as the callback of ClearToBuy. The old cards must go
// first, because the list reply appends its cards to the same parent.
void csArenastoreview::InitArenastore() {
    if (eng::GameObject* parent = m_tfItemParent.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        csIcon::SetText(m_strMyarenacoin, CoinText(*um));
    if (eng::GameObject* clerk = m_objOperator ? m_objOperator->GetChild(0) : nullptr) {
        if (auto* art = clerk->GetComponent<eng::SkeletonGraphic>()) {
            // White leaves the art in its own colours, while black turns it into a silhouette. A
            // preference that was not stored counts as true.
            art->SetColor(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true) ? eng::Color{1.f, 1.f, 1.f, 1.f}
                                                                            : eng::Color{0.f, 0.f, 0.f, 1.f});
            art->SetSkeletonDataPath(kClerkPath);
            art->initialSkinName = "default";
            // The data path and skin are set before this because the skeleton is built from them.
            // Advancing by 0 poses it without moving time on, and then the rectangle is fitted to
            // it.
            art->Initialize(true);
            art->Advance(0.f);
            art->MatchRectTransformWithBounds();
        }
    }
    StartCoroutine(CoGetPvpstoreitems(), "CoGetPvpstoreitems");
}

void csArenastoreview::OnClickedItem(int32_t storeindex, int32_t buycount) {
    // Without the question popup a click ends here, so a card cannot start a purchase unasked.
    if (!m_Questionpopup) return;
    m_Questionpopup->gameObject()->SetActive(true);
    m_Questionpopup->InitQuestionpopup(storeindex, buycount);
}

void csArenastoreview::OnBuyArenaitem(int32_t storeindex) {
    StartCoroutine(CoBuyPvpstoreitem(storeindex), "CoBuyPvpstoreitem");
}

eng::Task csArenastoreview::CoGetPvpstoreitems() {
    eng::TaskOf<csOutcome<ZGS_GET_PVPSTOREITEMS_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_PVPSTOREITEMS_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetPvpstoreitems(); }, {.showUnreadable = false});
    const csOutcome<ZGS_GET_PVPSTOREITEMS_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessGetPvpstoreitems(outcome.value());
}

void csArenastoreview::ProcessGetPvpstoreitems(const ZGS_GET_PVPSTOREITEMS_SUCC_U& rec) {
    if (m_pfGameItem == nullptr || !m_tfItemParent) return;
    for (const PvpStoreItemBlock& e : rec.STOREITEMS) {
        // Cards keep the server's order, and a row sent twice gets two cards. Rows 1, 2, 99, 3, 3
        // with 99 unknown make four cards.
        if (!StoreRow(e.UNIQINDEX)) continue;
        eng::GameObject* obj = eng::Instantiate(m_pfGameItem, m_tfItemParent.get());
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* card = obj->GetComponent<csArenastoreitem>())
            card->InitArenastoreitem(e.UNIQINDEX, e.BUYCOUNT, this);
    }
}

eng::Task csArenastoreview::CoBuyPvpstoreitem(int32_t storeindex) {
    // A purchase whose answer was lost is learnt first: bought again blind it could be paid twice.
    // One that went through shows in the coins and the counts as the server holds them.
    eng::TaskOf<bool> clear = m_PurchaseDoubt.ClearToBuy([this] { InitArenastore(); });
    // False ends this purchase before anything is sent; the press has then served to learn how the
    // earlier one ended.
    if (!co_await clear) co_return;
    // Taken after the doubt is cleared and before the request, so it records what the player held
    // just before this purchase.
    const csPurse paid = csPurse::Now();
    // The refusals have texts of their own (the limit, the coins); anything else the generic one.
    eng::TaskOf<csOutcome<ZGS_BUY_PVPSTOREITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_BUY_PVPSTOREITEM_SUCC_U>(
            [storeindex](csNetworkManager& n) { return n.SendBuyPvpstoreitem(storeindex); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_BUY_PVPSTOREITEM_SUCC_U> outcome = co_await call;
    if (outcome.lost()) {
        // The purse goes with the doubt so that the state read later can be held against it: 900
        // coins before and 850 after mean the purchase was taken.
        m_PurchaseDoubt.Lost(paid);
        // The call was told not to show this case, so it is shown here.
        if (outcome.unreadable()) csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
    ProcessBuyPvpstoreitem(outcome);
}

void csArenastoreview::ProcessBuyPvpstoreitem(const csOutcome<ZGS_BUY_PVPSTOREITEM_SUCC_U>& outcome) {
    if (outcome.ok()) ShowBought(outcome.value());
    if (outcome.refused()) csMessagePopup::ShowPopup(BuyFailText(outcome.result()), false);
}

// Counts and coins in the record are totals after the purchase and replace what is shown; adding
// them would count twice.
void csArenastoreview::ShowBought(const ZGS_BUY_PVPSTOREITEM_SUCC_U& rec) {
    const PvpStoreItemBlock& entry = rec.STOREITEM[0];
    if (eng::GameObject* parent = m_tfItemParent.get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* card = parent->GetChild(i)->GetComponent<csArenastoreitem>();
            if (card == nullptr || card->m_Pvpstoreitem.UNIQINDEX != entry.UNIQINDEX) continue;
            card->InitArenastoreitem(entry.UNIQINDEX, entry.BUYCOUNT, this);
            // Stops at the first match, so a second card of the same row keeps its old count until
            // the list is loaded again.
            break;
        }
    }
    const int32_t coins = rec.ARENACOIN[0].m_iCount;
    csIcon::SetText(m_strMyarenacoin, coins > 0 ? arena::Grouped(coins) : "0");
    // Shows 1 received, because the record's count is the total now held: with 4 owned before, it
    // says 5.
    const csItemrecvPopup::csItems bought{ZGS_MYITEM{rec.ITEM[0].m_iItemindex, 1}};
    csItemrecvPopup::ShowItemrecvPopup(&bought);
}
