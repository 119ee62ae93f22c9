/*
 * Sells items for hearts. The store builds one row per table entry, and a click on a row passes
 * its index back to the store, which opens the question popup for it. OK there starts the purchase
 * coroutine on the store; its outcome ends in the received-item popup with a new heart count, or
 * in a message. The index into the heart store table is what ties row, question and request
 * together.
 */
#include "game/screens/healing/csHeartstore.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/healing/csHealstate.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// The pointer is borrowed from the table, so use it at once and don't keep it. Null covers a
// missing database, an unknown index and an empty entry alike.
const csTablerow* StoreRow(int32_t uniqindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashHeartstoreScvs.find(uniqindex);
    return it != db->m_hashHeartstoreScvs.end() && it->second ? it->second.get() : nullptr;
}

std::string Column(const csTablerow& row, const std::string& column) {
    const auto it = row.find(column);
    return it != row.end() ? it->second : std::string();
}

}  // namespace

// ---- row ----

void csHeartstoreitem::InitHeartstoreitem(int32_t uniqindex, const csTablerow& row, csHeartstore* owner) {
    // The owner may be null, as in the question popup's preview; clicks on such a row do nothing.
    m_Heartstore = owner;
    m_iUniqindex = uniqindex;
    csIcon::SetText(m_strName, Column(row, "DESC"));
    // A price that is missing or not a whole number is formatted as 0.
    csIcon::SetText(m_strPrice, eng::Format("{0:#,###}", csHeartstore::ReadInt(row, "PRICE").value_or(0)));
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    eng::Image* frame = m_imgItemicon.get();
    // The picture goes on the child named "Item" below the frame, not on the frame itself, so
    // renaming that child in the prefab loses the icon.
    eng::GameObject* item = frame != nullptr ? frame->gameObject()->FindChild("Item") : nullptr;
    auto* img = item != nullptr ? item->GetComponent<eng::Image>() : nullptr;
    const auto index = csHeartstore::ReadInt(row, "ITEMINDEX");
    // Name and price are already set here, so a row that can't resolve its icon still shows its
    // texts.
    if (img == nullptr || db == nullptr || bundles == nullptr || !index) return;
    if (const auto it = db->m_hashIteminfo.find(*index);
        it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
        img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
}

void csHeartstoreitem::OnClickedItem() {
    if (csHeartstore* store = m_Heartstore.get()) store->OnClickedItem(m_iUniqindex);
}

// ---- question ----

void csQuestionHeartstorepopup::InitQuestionpopup(int32_t uniqindex) {
    const csTablerow* row = StoreRow(uniqindex);
    // Kept for OnClickedOK, which buys whatever index was stored last.
    m_iUniqindex = uniqindex;
    if (row == nullptr) return;
    if (csHeartstoreitem* preview = m_Heartstoreitem.get())
        preview->InitHeartstoreitem(uniqindex, *row, nullptr);
    csIcon::SetText(m_strContent, csHeartstore::QuestionText(*row));
}

void csQuestionHeartstorepopup::OnClickedOK() {
    // The coroutine belongs to the store, not to this popup, which is hidden on the next step
    // while the purchase is still under way.
    if (csHeartstore* store = m_Heartstore.get())
        store->StartCoroutine(store->CoBuyHeartstoreitem(m_iUniqindex), "CoBuyHeartstoreitem");
    gameObject()->SetActive(false);
}

void csQuestionHeartstorepopup::OnClickedCancel() { gameObject()->SetActive(false); }

// ---- store ----

std::optional<int32_t> csHeartstore::ReadInt(const csTablerow& row, const std::string& column) {
    const auto it = row.find(column);
    if (it == row.end()) return std::nullopt;
    const std::string& s = it->second;
    int32_t v = 0;
    // The whole text must be one number that fits 32 bits: "120" gives 120, while "", "12a", " 12"
    // and an overflowing value give nothing. Callers choose their own fallback.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The index range decides which table holds the name. An item that isn't found or has no name
// gives an empty string.
std::string csHeartstore::ItemName(int32_t b) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    // Integer division drops the last five digits: 1000123 falls in block 1000000 and 900003 in
    // block 900000.
    const int32_t block = b / 100000 * 100000;
    if (block == 1000000) {
        const auto it = db->m_hashOperatorequips.find(b);
        return it != db->m_hashOperatorequips.end() && it->second && it->second->NAME ? *it->second->NAME
                                                                                      : std::string();
    }
    if (block == 900000) {
        // Artifacts are keyed by the last digit alone, so 900003 looks up 3.
        const auto it = db->m_hashSpaceshipArtifacts.find(b % 10);
        return it != db->m_hashSpaceshipArtifacts.end() && it->second && it->second->NAME_ENG
                   ? *it->second->NAME_ENG
                   : std::string();
    }
    const auto it = db->m_hashIteminfo.find(b);
    return it != db->m_hashIteminfo.end() && it->second && it->second->NAME ? *it->second->NAME
                                                                            : std::string();
}

std::string csHeartstore::QuestionText(const csTablerow& row) {
    std::string out;
    const std::string name = ItemName(ReadInt(row, "ITEMINDEX").value_or(0));
    // The arguments are matched to kQuestion by position, so their order must change together with
    // that text.
    eng::TryFormat(out, csQuestionHeartstorepopup::kQuestion, name, std::string(),
                   ReadInt(row, "PRICE").value_or(0), std::string("하트"));
    return out;
}

void csHeartstore::Start() {
    csUIView::Start();
    // A repeated Start must not add a second set of rows.
    if (m_bRowsBuilt) return;
    m_bRowsBuilt = true;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const eng::ObjectTemplate* tmpl = m_pfGameItem.get();
    eng::GameObject* parent = m_tfItemParent.get();
    if (db == nullptr || tmpl == nullptr || parent == nullptr) return;
    for (const auto& [index, row] : db->m_hashHeartstoreScvs) {
        if (!row) continue;
        eng::GameObject* obj = csUIView::PlaceUnder(tmpl, parent);
        // Passing this as owner is what lets the row's click reach OnClickedItem.
        if (auto* item = obj != nullptr ? obj->GetComponent<csHeartstoreitem>() : nullptr)
            item->InitHeartstoreitem(index, *row, this);
    }
}

// Shows the hearts held by the user manager, "0" when there is no user or no heart entry. The
// purchase coroutine also hands it to ClearToBuy as a callback, so it must stay callable at any
// time, not just on opening.
void csHeartstore::InitHeartstore() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    int64_t hearts = 0;
    if (user != nullptr)
        if (const auto it = user->m_hashMyitems.find(csHealstate::kHeartitem);
            it != user->m_hashMyitems.end())
            hearts = it->second.m_iCount;
    csIcon::SetText(m_strHeartcount, csHealstate::CountText(hearts));
}

void csHeartstore::OnClickedItem(int32_t uniqindex) {
    csQuestionHeartstorepopup* popup = m_Questionpopup.get();
    if (popup == nullptr) return;
    popup->gameObject()->SetActive(true);
    popup->InitQuestionpopup(uniqindex);
}

// Buys directly, without the question popup.
void csHeartstore::OnBuyHeartstoreitem(int32_t uniqindex) {
    StartCoroutine(CoBuyHeartstoreitem(uniqindex), "CoBuyHeartstoreitem");
}

void csHeartstore::OnClickedExit() { gameObject()->SetActive(false); }

eng::Task csHeartstore::CoBuyHeartstoreitem(int32_t uniqindex) {
    // A purchase whose answer was lost is learnt first: bought again blind it could be paid twice.
    // One that went through shows in the hearts as the server holds them.
    eng::TaskOf<bool> clear = m_PurchaseDoubt.ClearToBuy([this] { InitHeartstore(); });
    // While an earlier purchase can't be cleared, the coroutine ends here and sends nothing.
    if (!co_await clear) co_return;
    // Taken after the doubt is cleared and before the request goes out, so it records the state
    // this purchase started from. Moved below the call, it could already include the payment.
    const csPurse paid = csPurse::Now();
    // The shared refusal and unreadable messages are switched off because this class shows its
    // own: refusals in ProcessBuyHeartstoreitem, unreadable answers just below.
    eng::TaskOf<csOutcome<ZGS_BUY_HEARTSTOREITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_BUY_HEARTSTOREITEM_SUCC_U>(
            [uniqindex](csNetworkManager& n) { return n.SendBuyHeartstoreitem(uniqindex); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_BUY_HEARTSTOREITEM_SUCC_U> outcome = co_await call;
    if (outcome.lost()) {
        // Hands over the purse from before the request, so that the next attempt has to pass
        // ClearToBuy first.
        m_PurchaseDoubt.Lost(paid);
        if (outcome.unreadable()) csMessagePopup::ShowPopup(kErrorText, false);
    }
    ProcessBuyHeartstoreitem(outcome);
}

void csHeartstore::ProcessBuyHeartstoreitem(const csOutcome<ZGS_BUY_HEARTSTOREITEM_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowHeartsBought(outcome.value());
    } else if (const auto code = outcome.refusedAs<ZGS_BUY_HEARTSTOREITEM_FAIL_U>()) {
        // Refusal code 2 gets the text about missing hearts; other codes share the general error.
        csMessagePopup::ShowPopup(*code == 2 ? kNoHeartsText : kErrorText, false);
    }
}

void csHeartstore::ShowHeartsBought(const ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec) {
    // The count comes from the server's answer as a new total; the price isn't subtracted here.
    csIcon::SetText(m_strHeartcount, csHealstate::CountText(rec.m_arrHearts[0].m_iCount));
    // The popup lists the first item of the answer with a fixed quantity of 1.
    const csItemrecvPopup::csItems got{{rec.m_arrItems[0].m_iItemindex, 1}};
    csItemrecvPopup::ShowItemrecvPopup(&got);
}
