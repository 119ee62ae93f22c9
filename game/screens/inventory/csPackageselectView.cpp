/*
 * Offers the rewards of a choice package in up to four slots and uses one package for the marked
 * slot. The mark is kept nowhere but in the slots' "Select" children: a tap sets it and MarkedSlot
 * reads it back, once before the question and again after the answer. A confirmed choice sets
 * m_bBusy and starts a coroutine that sends the request, then leaves applying and showing the
 * rewards to csUseitemView.
 */
#include "game/screens/inventory/csPackageselectView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/inventory/csUseitemView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Each reward column has its count in the column with a 1 appended: slot 2 takes its item from
// DATA4 and its count from DATA41. The pointer leads into the row and is null for a slot outside 0
// to 3.
const jsText* SlotCountText(const jsIteminfo& row, int32_t slot) {
    switch (slot) {
        case 0:
            return &row.DATA21;
        case 1:
            return &row.DATA31;
        case 2:
            return &row.DATA41;
        case 3:
            return &row.DATA51;
        default:
            return nullptr;
    }
}

bool Shown(const eng::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }
bool ChildShown(const eng::GameObject* obj, std::string_view name) {
    return obj != nullptr && Shown(obj->FindChild(name));
}

// The text sits on the holder's first child; without that child or its Text nothing is written.
void SetLabel(eng::GameObject* holder, const std::string& text) {
    eng::GameObject* first = inventory::Child(holder, 0);
    if (auto* t = first != nullptr ? first->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

}  // namespace

// Returns 0 for an empty slot, an unknown package and a slot outside 0 to 3 alike, so callers need
// one test for a usable reward.
int32_t csPackageselectView::SlotItem(int32_t itemindex, int32_t slot) {
    const jsIteminfo* row = inventory::ItemRow(itemindex);
    if (row == nullptr) return 0;
    switch (slot) {
        case 0:
            return row->DATA2;
        case 1:
            return row->DATA3;
        case 2:
            return row->DATA4;
        case 3:
            return row->DATA5;
        default:
            return 0;
    }
}

void csPackageselectView::InitPackageselectView(int32_t itemindex) {
    m_iItemindex = itemindex;
    m_bBusy = false;
    const jsIteminfo* row = inventory::ItemRow(itemindex);
    if (eng::GameObject* icon = m_objItemicon.get())
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(inventory::ItemSprite(itemindex));
    if (eng::Text* t = m_strTitle.get()) t->SetText(row != nullptr && row->NAME ? *row->NAME : std::string());
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (int32_t k = 0; k < kSlots; ++k) {
        eng::GameObject* slot = m_objSelectitems[static_cast<size_t>(k)].get();
        if (slot == nullptr) continue;
        // Hidden before the reward is known, so a slot filled for an earlier package does not stay
        // visible when this one leaves it empty.
        slot->SetActive(false);
        const int32_t reward = SlotItem(itemindex, k);
        if (reward <= 0 || row == nullptr) continue;
        slot->SetActive(true);
        // A reward the item table lacks shows no picture and no name; the slot stays choosable.
        const jsIteminfo* rewardRow = inventory::ItemRow(reward);
        if (auto* img = slot->GetComponent<eng::Image>()) img->SetSprite(inventory::ItemSprite(reward));
        SetLabel(slot->FindChild("Name"),
                 rewardRow != nullptr && rewardRow->NAME ? *rewardRow->NAME : std::string());
        bool owned = false;
        if (inventory::Family(reward) == inventory::kSkinFamily && um != nullptr) {
            const auto it = um->m_hashMyitems.find(reward);
            // An entry can remain in the map with count 0, so finding it does not yet mean the
            // skin is owned.
            owned = it != um->m_hashMyitems.end() && it->second.m_iCount > 0;
        }
        inventory::ShowChild(slot, "gettag", owned);
        inventory::ShowChild(slot, "Select", false);
        const jsText* countText = SlotCountText(*row, k);
        const std::string text = countText != nullptr && *countText ? **countText : std::string();
        // A single piece is shown without a number: "5" brings up the count, "1" hides it.
        const bool many = inventory::ParseCount(text) > 1;
        inventory::ShowChild(slot, "Count", many);
        if (many) SetLabel(slot->FindChild("Count"), text);
    }
}

void csPackageselectView::OnClickedSelectitem(int32_t slot) {
    if (m_bBusy || slot < 0 || slot >= kSlots) return;
    eng::GameObject* chosen = m_objSelectitems[static_cast<size_t>(slot)].get();
    // A tap on an owned skin changes nothing, so a mark set earlier on another slot stays.
    if (chosen == nullptr || ChildShown(chosen, "gettag")) return;
    // Sets the tapped slot and clears the others in one pass, which keeps at most one slot marked.
    for (int32_t k = 0; k < kSlots; ++k)
        inventory::ShowChild(m_objSelectitems[static_cast<size_t>(k)].get(), "Select", k == slot);
}

// A mark counts only on a visible slot; -1 means there is none.
int32_t csPackageselectView::MarkedSlot() const {
    for (int32_t k = 0; k < kSlots; ++k) {
        const eng::GameObject* slot = m_objSelectitems[static_cast<size_t>(k)].get();
        if (Shown(slot) && ChildShown(slot, "Select")) return k;
    }
    return -1;
}

void csPackageselectView::OnClickedExcuteSelect() {
    if (m_bBusy) return;
    if (MarkedSlot() < 0) {
        csMessagePopup::ShowPopup("아이템을 선택해 주세요.");
        return;
    }
    // The question may be answered after this page is gone, so the callback holds a Ref and does
    // nothing when it has become empty.
    eng::Ref<csPackageselectView> self(this);
    csMessagePopup::ShowQuestion("패키지 아이템을 정말로 사용하시겠습니까?", [self] {
        if (csPackageselectView* v = self.get()) v->OnConfirmedSelect();
    });
}

void csPackageselectView::OnConfirmedSelect() {
    // m_bBusy is not set while the question is open, so it is tested again here; otherwise a
    // second confirmed question could send a second request.
    if (m_bBusy) return;
    const int32_t slot = MarkedSlot();
    // Nothing marked would ask the server for choice 0, which no package has.
    if (slot < 0) return;
    m_bBusy = true;
    // The server counts choices by data column, starting at 2: slot 0 is sent as 2 (DATA2) and
    // slot 3 as 5 (DATA5).
    StartCoroutine(CoUsePackageItem(slot + 2), "CoUsePackageItem");
}

eng::Task csPackageselectView::CoUsePackageItem(int32_t choice) {
    // Copied so that the send callback needs nothing from the view itself.
    const int32_t itemindex = m_iItemindex;
    eng::TaskOf<csOutcome<ZGS_USE_PACKAGE_ITEM_END_U>> call = csRequestTask::Call<ZGS_USE_PACKAGE_ITEM_END_U>(
        [itemindex, choice](csNetworkManager& n) { return n.SendUsePackageItem(itemindex, 1, choice); },
        {.overlayFrame = true});
    const csOutcome<ZGS_USE_PACKAGE_ITEM_END_U> outcome = co_await call;
    int32_t skin = 0;
    // Changes the player's state first and returns the operators, with any skin written to the
    // second argument; showing them comes after, in the awaited task below.
    std::vector<ZGS_MYOPERATOR> operators = csUseitemView::ProcessUsePackageItem(outcome.answer(), skin);
    eng::Task shown = csUseitemView::CoShowReceived(this, std::move(operators), skin, false);
    co_await shown;
}
