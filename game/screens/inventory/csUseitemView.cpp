/*
 * Uses a chosen count of an item and then presents the grants. A click starts the request
 * coroutine, the reply goes through the package batch, and the operators and skin it returns are
 * handed to a static display coroutine. That last step takes the page as a parameter, so other
 * pages can share the same sequence of popups and closing.
 */
#include "game/screens/inventory/csUseitemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsItemuse.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUsePackageBatch.h"

namespace {

eng::Transform* LobbyCanvas() {
    eng::GameObject* lobby = csNavigator::CURRENT != nullptr ? csNavigator::CURRENT->LobbyRoot() : nullptr;
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    return canvas != nullptr ? canvas->transform() : nullptr;
}

// An empty reference counts as closed, so a popup that could not be created doesn't hold up the
// sequence. An inactive parent counts too, because the whole hierarchy is checked.
bool Gone(const eng::Ref<eng::GameObject>& popup) {
    const eng::GameObject* obj = popup.get();
    return obj == nullptr || !obj->activeInHierarchy();
}

}  // namespace

void csUseitemView::InitUseitem(int32_t itemindex, int32_t count) { Setup(itemindex, count); }

void csUseitemView::OnClickedUse() {
    if (m_bBusy) return;
    const int32_t count = Current();
    if (count <= 0) return;
    m_bBusy = true;
    StartCoroutine(CoUsePackageItem(count), "CoUsePackageItem");
}

std::vector<ZGS_MYOPERATOR> csUseitemView::ProcessUsePackageItem(const csReplyAnswer& answer,
                                                                 int32_t& newoperatorskin) {
    csUsePackageResult result = csUsePackageBatch::ProcessUsePackageItem(answer);
    newoperatorskin = result.m_iNewoperatorskin;
    // The explicit move is needed: returning a member of a local would otherwise copy the vector.
    return std::move(result.m_arrNewoperators);
}

std::vector<ZGS_MYOPERATOR> csUseitemView::ProcessUsePackageItem(std::vector<PacketEntry>& replies,
                                                                 int32_t& newoperatorskin) {
    // Read turns the raw packets into the same outcome a live request gives, so both overloads end
    // in one code path.
    const csOutcome<ZGS_USE_PACKAGE_ITEM_END_U> outcome =
        csRequestTask::Read<ZGS_USE_PACKAGE_ITEM_END_U>(replies);
    return ProcessUsePackageItem(outcome.answer(), newoperatorskin);
}

eng::Task csUseitemView::CoUsePackageItem(int32_t count) {
    const int32_t itemindex = m_iItemindex;
    // The lambda captures copies of the item and count, so it doesn't depend on the page's fields.
    eng::TaskOf<csOutcome<ZGS_USE_PACKAGE_ITEM_END_U>> call = csRequestTask::Call<ZGS_USE_PACKAGE_ITEM_END_U>(
        [itemindex, count](csNetworkManager& n) { return n.SendUsePackageItem(itemindex, count, 0); },
        {.overlayFrame = true});
    const csOutcome<ZGS_USE_PACKAGE_ITEM_END_U> outcome = co_await call;
    int32_t skin = 0;
    // The answer is passed on without testing the outcome first; with no operators and a skin of
    // 0, the display step goes straight to closing the popup.
    std::vector<ZGS_MYOPERATOR> operators = ProcessUsePackageItem(outcome.answer(), skin);
    eng::Task shown = CoShowReceived(this, std::move(operators), skin, true);
    co_await shown;
}

eng::Task csUseitemView::CoShowReceived(eng::Component* page, std::vector<ZGS_MYOPERATOR> operators,
                                        int32_t skin, bool skinDelay) {
    if (!operators.empty()) {
        co_await eng::WaitSeconds(kOperatorpopupDelay);
        for (const ZGS_MYOPERATOR& o : operators) {
            // The canvas is looked up again for each popup, because the lobby may change while the
            // player reads the previous one.
            eng::Ref<eng::GameObject> popup(
                csOperatorrecvPopup::ShowOperatorrecvPopup(o.m_iOperatorindex, LobbyCanvas()));
            while (!Gone(popup)) co_await eng::NextFrame();
        }
    }
    if (skin >= 1) {
        // Operators have already used up the delay, so a skin waits here just when it comes alone
        // and the caller asked for it. The vector is iterated by reference and is still filled at
        // this point.
        if (operators.empty() && skinDelay) co_await eng::WaitSeconds(kOperatorpopupDelay);
        // The skin's item row supplies DATA1 as the popup's first argument, or 0 when the row is
        // missing.
        const jsIteminfo* row = inventory::ItemRow(skin);
        eng::Ref<eng::GameObject> popup(csOperatorrecvPopup::ShowOperatorskinrecvPopup(
            row != nullptr ? row->DATA1 : 0, skin, LobbyCanvas()));
        while (!Gone(popup)) co_await eng::NextFrame();
    }
    co_await eng::NextFrame();
    eng::GameObject* obj = page->gameObject();
    eng::GameObject* parent =
        obj->transform()->parent() != nullptr ? obj->transform()->parent()->gameObject() : nullptr;
    eng::GameObject* popup = parent != nullptr && parent->transform()->parent() != nullptr
                                 ? parent->transform()->parent()->gameObject()
                                 : nullptr;
    if (popup != nullptr) eng::SendMessage(popup, "OnClickExit");
}
