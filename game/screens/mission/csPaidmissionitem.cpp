/*
 * Fills one reward row from its table entry and carries out the claim for it. The view decides
 * whether the row is received and claimable; the row stores neither as a field but keeps them in
 * the active state of its child objects, and the click handler reads them back from there. A claim
 * then runs as a coroutine, and its success marks the row received, refreshes the lobby's gold and
 * shows the reward.
 */
#include "game/screens/mission/csPaidmissionitem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

void csPaidmissionitem::InitPaidmissionitem(eng::GameObject* owner, int32_t paidindex, const csRow& row,
                                            bool received, bool claimable) {
    m_objOwner = owner;
    m_Row = row;
    m_iPaidindex = paidindex;
    if (m_objRecvedback) m_objRecvedback->SetActive(received);
    if (eng::GameObject* c = inventory::Child(m_btnReward.get(), "Complete")) c->SetActive(claimable);
    if (eng::GameObject* d = inventory::Child(m_btnReward.get(), "Disable")) d->SetActive(!claimable);
    // The progress bar knows only empty and full; it shows no share of the missions done.
    if (m_sldProgress) m_sldProgress->SetValue(claimable ? 1.f : 0.f);
    const int32_t item = missionrows::Int(missionrows::Text(row, "ITEMINDEX"));
    const int32_t count = missionrows::Int(missionrows::Text(row, "DATA1"));
    if (eng::GameObject* cell = m_objGameitem.get()) {
        if (eng::GameObject* img = inventory::Child(m_objGameitem.get(), "Item"))
            if (auto* image = img->GetComponent<eng::Image>()) image->SetSprite(inventory::ItemSprite(item));
        // The item shortcut is set up only on rows that can be claimed.
        if (auto* shortcut = cell->GetComponent<csItemshortcut>(); shortcut && claimable)
            shortcut->InitItemshortcut(item, nullptr);
        // An amount of one leaves the count object as the prefab has it; an amount of 3 activates
        // it and writes "3".
        if (eng::GameObject* countobj = inventory::Child(m_objGameitem.get(), "Count");
            countobj && count > 1) {
            countobj->SetActive(true);
            if (eng::Transform* t = countobj->transform()->Find("Text"))
                if (auto* label = t->gameObject()->GetComponent<eng::Text>())
                    label->SetText(std::to_string(count));
        }
    }
    if (m_strTitle) m_strTitle->SetText(std::string(missionrows::Text(row, "TITLE_ENG")));
}

void csPaidmissionitem::OnClickedRecv() {
    // Ignores the click while a claim is running or once the reward is received, so one row does
    // not send a second request.
    if (m_bClaiming || (m_objRecvedback && m_objRecvedback->activeSelf())) return;
    const eng::GameObject* complete = inventory::Child(m_btnReward.get(), "Complete");
    // The active "Complete" child is the claimable flag set in InitPaidmissionitem; hiding it for
    // looks alone would also block the claim.
    if (complete == nullptr || !complete->activeSelf()) return;
    // Set before the coroutine starts, so a second click right behind the first already finds it.
    m_bClaiming = true;
    StartCoroutine(CoMypaidmissionsComplete(m_iPaidindex), "CoMypaidmissionsComplete");
}

eng::Task csPaidmissionitem::CoMypaidmissionsComplete(int32_t paidindex) {
    eng::TaskOf<csOutcome<ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U>> call =
        csRequestTask::Call<ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U>(
            [paidindex](csNetworkManager& n) { return n.SendMypaidmissionsComplete(paidindex); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U> outcome = co_await call;
    if (outcome.refused()) csMessagePopup::ShowPopup(csPaidmissionView::kFailText, false);
    if (outcome.ok()) ProcessMypaidmissionsComplete(outcome.value());
    // Released last: after a success the received mark is already active and takes over the
    // blocking, and after a refusal the player can try again.
    m_bClaiming = false;
}

void csPaidmissionitem::ProcessMypaidmissionsComplete(const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec) {
    // The state has credited the reward (a reply without one credits nothing) and kept the claim.
    if (m_objRecvedback) m_objRecvedback->SetActive(true);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    // The popup shows the first item only, and the check protects front() from an empty list.
    if (!rec.m_arrItems.empty()) {
        const csItemrecvPopup::csItems items{rec.m_arrItems.front()};
        csItemrecvPopup::ShowItemrecvPopup(&items);
    }
}
