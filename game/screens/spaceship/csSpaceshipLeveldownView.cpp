/*
 * Shows a ship beside its state after a level reset, with the fee and the estimated refunds, and
 * carries the reset out. InitSpaceshipLeveldown has to fill the view first, because the request
 * takes the ship's index from the stored record. A click then runs CoLeveldown, which sends the
 * request, waits and hands the answer to ProcessLeveldown; on success ShowLeveldown refreshes the
 * other screens and closes this view, and the opener gets the reset ship.
 */
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

void csSpaceshipLeveldownView::InitSpaceshipLeveldown(const ZGS_MYSPACESHIP& record,
                                                      csBattleshipinfo* opener) {
    m_Myspaceship = record;
    m_lpBattleshipinfo = opener;
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    // The right side is the same record with only rank and level replaced; the rest, such as the
    // uniq index, stays. A C+ ship at level 11 is shown against C at level 1.
    ZGS_MYSPACESHIP reset = record;
    reset.m_strRank.assign(1, u'C');
    reset.m_iLevel = 1;
    if (csSpaceshipicon* icon = m_LeftSpaceshipicon.get())
        icon->InitIcon(nullptr, record, row, false, 0, std::u16string(), true);
    if (csSpaceshipicon* icon = m_RightSpaceshipicon.get())
        icon->InitIcon(nullptr, reset, row, false, 0, std::u16string(), true);
    const std::string rank = Rank(record.m_strRank);
    if (eng::Image* img = m_imgLeftRank.get()) {
        const auto path = ResourcePath("Images/UI/Operator/text-rank-", rank);
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        img->SetNativeSize();
    }
    if (eng::Image* img = m_imgRightRank.get()) {
        img->SetSprite(csIcon::LoadSprite("Images/UI/Operator/text-rank-c"));
        img->SetNativeSize();
    }
    csIcon::SetText(m_strLeftLevel, "Current Level:" + std::to_string(record.m_iLevel));
    csIcon::SetText(m_strRightLevel, "Reset Level: 1");
    csIcon::SetText(m_strNeedcrystal, std::to_string(ResetFee(rank)));
    // Both refunds are estimates from the tables. Without the ship's row or the tables the
    // matching list stays empty, and the view is still filled.
    m_Rankrefund = row ? RankRefund(*row, rank) : Refund{};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    m_Levelrefund = db != nullptr ? LevelRefund(record.m_iLevel, *db) : Refund{};
    FillCells(m_tfRankupItemlist.get(), m_Rankrefund);
    FillCells(m_tfLevelupItemlist.get(), m_Levelrefund);
}

void csSpaceshipLeveldownView::FillCells(eng::GameObject* list, const Refund& refund) {
    // Cells left from an earlier fill go first, otherwise a second fill would append to them.
    ClearChildren(list);
    for (const auto& [item, amount] : refund) {
        eng::GameObject* cell = AddCell(list, m_pfGameicon.get());
        SetItemSprite(ChildImage(cell, "itemicon"), item);
        eng::GameObject* count = Child(cell, "itemicon/Count");
        if (count == nullptr) continue;
        count->SetActive(true);
        if (eng::Text* t = ChildText(count->GetChild(0), "")) t->SetText(std::to_string(amount));
    }
}

void csSpaceshipLeveldownView::OnClickedLeveldown() {
    // Run on the detail screen: a success closes this view before the task's last steps.
    if (csBattleshipinfo* opener = m_lpBattleshipinfo.get())
        opener->StartCoroutine(CoLeveldown(), "CoLeveldown");
    else
        StartCoroutine(CoLeveldown(), "CoLeveldown");
}

eng::Task csSpaceshipLeveldownView::CoLeveldown() {
    // Copied before the wait, so the lambda captures a plain number and does not reach into the
    // view.
    const int32_t myindex = m_Myspaceship.m_iUniqindex;
    // The view closes itself once shown: what the last steps need is kept here.
    eng::Ref<csBattleshipinfo> opener = m_lpBattleshipinfo;
    // Short of crystal (2) is told; 1 says nothing; any other code the generic text.
    eng::TaskOf<csOutcome<ZGS_REFUND_SPACESHIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_REFUND_SPACESHIP_SUCC_U>(
            [myindex](csNetworkManager& n) { return n.SendRefundSpaceship(myindex); },
            {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_REFUND_SPACESHIP_SUCC_U> outcome = co_await call;
    ProcessLeveldown(outcome, opener.get());
}

// The request is sent with showRefusal off, so telling the player of a refusal falls to this
// method. An outcome that is neither refused nor ok gets no popup here; it returns false as a
// refusal does.
bool csSpaceshipLeveldownView::ProcessLeveldown(const csOutcome<ZGS_REFUND_SPACESHIP_SUCC_U>& outcome,
                                                csBattleshipinfo* opener) {
    if (outcome.refused()) {
        if (outcome.result() == 2)
            csMessagePopup::ShowPopup("크리스탈이 부족합니다.", false);
        else if (outcome.result() != 1)
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
    if (!outcome.ok()) return false;
    // ShowLeveldown closes the view, so the ship comes back by value and the opener is a
    // parameter: neither is read from the view afterwards.
    const ZGS_MYSPACESHIP reset = ShowLeveldown(outcome.value());
    if (opener != nullptr) opener->InitBattleshipinfo(reset, false, nullptr);
    return true;
}

ZGS_MYSPACESHIP csSpaceshipLeveldownView::ShowLeveldown(const ZGS_REFUND_SPACESHIP_SUCC_U& rec) {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshMygold();
    m_Myspaceship.m_strRank.assign(1, u'C');
    m_Myspaceship.m_iLevel = 1;
    // Copied before OnClickExit closes the view; the caller hands this copy to the detail screen.
    const ZGS_MYSPACESHIP reset = m_Myspaceship;
    csBattleshipinfo::RefreshTeamscreen();
    if (hub != nullptr) hub->RefreshItems();
    // The popup lists what the server's answer holds, not m_Rankrefund and m_Levelrefund, which
    // are only estimates.
    const std::vector<ZGS_MYITEM> received = csUserManager::RefundedItems(rec);
    csItemrecvPopup::ShowItemrecvPopup(&received);
    OnClickExit();
    return reset;
}

void csSpaceshipLeveldownView::OnClickedExit() { OnClickExit(); }
void csSpaceshipLeveldownView::OnClickExit() { CloseScreen(gameObject()); }
