/*
 * Shows the gold a refund would bring and carries the refund out. A click takes the current count
 * and starts a coroutine that sends the request, applies a successful reply and then closes the
 * popup, success or not. The gold held before the request is kept across the wait, since the reply
 * holds a total and the gain is worked out from the two.
 */
#include "game/screens/inventory/csRefunditemView.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {
constexpr int32_t kGoldItemindex = 7;
}  // namespace

std::string csRefunditemView::GoldText(int32_t itemindex, int32_t count) {
    const jsIteminfo* row = inventory::ItemRow(itemindex);
    // Widened to 64 bits before multiplying, so a large count can't overflow. An item without a
    // row refunds 0.
    const int64_t gold = int64_t{row != nullptr ? row->REFUND : 0} * count;
    return gold >= 1 ? eng::Format("+ {0:#,###}", gold) : std::string("+ 0");
}

void csRefunditemView::InitRefunditem(int32_t itemindex, int32_t owned) { Setup(itemindex, owned); }

void csRefunditemView::OnCountChanged() {
    if (eng::Text* t = m_strRetgold.get()) t->SetText(GoldText(m_iItemindex, Current()));
}

void csRefunditemView::OnClickedUse() {
    if (m_bBusy) return;
    const int32_t count = Current();
    if (count <= 0) return;
    // Set before the coroutine starts, so a second click while the request runs returns early.
    m_bBusy = true;
    StartCoroutine(CoRefundItem(count), "CoRefundItem");
}

void csRefunditemView::ProcessRefundItem(const ZGS_REFUND_ITEM_SUCC_U& rec, int64_t before) {
    // With 1000 gold before and a reply total of 1300, the popup shows 300.
    const int32_t gain = static_cast<int32_t>(rec.m_lGold - before);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshItems();
    }
    const csItemrecvPopup::csItems shown{ZGS_MYITEM{kGoldItemindex, gain}};
    csItemrecvPopup::ShowItemrecvPopup(&shown);
}

eng::Task csRefunditemView::CoRefundItem(int32_t count) {
    const int32_t itemindex = m_iItemindex;
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Must be read before the request goes out; afterwards the stored gold may already include the
    // refund.
    const int64_t before = um != nullptr ? um->m_lGold : 0;
    eng::TaskOf<csOutcome<ZGS_REFUND_ITEM_SUCC_U>> call = csRequestTask::Call<ZGS_REFUND_ITEM_SUCC_U>(
        [itemindex, count](csNetworkManager& n) { return n.SendRefundItem(itemindex, count); },
        {.overlayFrame = true});
    const csOutcome<ZGS_REFUND_ITEM_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRefundItem(outcome.value(), before);
    co_await eng::NextFrame();
    eng::Transform* parent = transform()->parent();
    // The popup to close is two levels above this page, so moving the page in the hierarchy breaks
    // the closing.
    eng::Transform* popup = parent != nullptr ? parent->parent() : nullptr;
    if (popup != nullptr) eng::SendMessage(popup->gameObject(), "OnClickExit");
}
