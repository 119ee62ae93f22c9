/*
 * Previews the reset of one operator to rank C and level 1, sends it and shows what came back.
 * Init fills both halves and the two refund lists from its own copy of the record. A click runs
 * CoRefundOperator, whose outcome goes through ProcessRefundOperator to ShowRefund, which resets
 * the copy and opens the received-items popup. When that closes, OnItemrecvClosed passes the copy
 * to the detail screen and destroys this popup, so the copy has to be updated before the items are
 * shown.
 */
#include "game/screens/operator/csOperatorLeveldownpopup.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace growth = csOperatorGrowth;

void csOperatorLeveldownpopup::InitOperatorLeveldown(csOperatorSetting* opener) {
    if (opener != nullptr) Init(opener->m_lpOperator, opener);
}

void csOperatorLeveldownpopup::Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener) {
    m_OperatorSetting = opener;
    m_Myoperator = record;
    csIcon::SetText(m_strNeedcrystal, std::to_string(growth::ResetPrice(record.m_strRank)));

    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(record.m_iOperatorindex);
    if (csOperatoricon* icon = m_LeftOperatoricon.get()) icon->InitIcon(nullptr, record, data, false, true);
    growth::SetRankPlate(m_imgLeftRank, record.m_strRank);
    csIcon::SetText(m_strLeftLevellimit, std::to_string(record.m_iLevel));

    // The right half is drawn from a changed copy, so m_Myoperator keeps its real rank and level
    // until the server has confirmed the reset.
    ZGS_MYOPERATOR after = record;
    after.m_strRank.assign(1, u'C');
    after.m_iLevel = 1;
    if (csOperatoricon* icon = m_RightOperatoricon.get()) icon->InitIcon(nullptr, after, data, false, true);
    growth::SetRankPlate(m_imgRightRank, after.m_strRank);
    csIcon::SetText(m_strRightLevellimit, "1");
    if (data != nullptr) {
        // Without a computed power the label keeps the text it had.
        if (const auto power = growth::BasicPower(*data, record))
            csIcon::SetText(m_strLeftAttackbonus, std::to_string(*power));
        if (const auto power = growth::BasicPower(*data, after))
            csIcon::SetText(m_strRightAttackbonus, std::to_string(*power));
    }

    // Cleared first because either table may be missing below; a second Init would otherwise show
    // the previous operator's refund.
    m_Rankuprefund.clear();
    m_Levelrefund.clear();
    if (data != nullptr)
        m_Rankuprefund = growth::RankupRefund(*data, csOperatorgrades::Rank(record.m_strRank));
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        m_Levelrefund = growth::LevelupRefund(record.m_iLevel, *db);

    const auto list = [&](const eng::Ref<eng::GameObject>& parent, const growth::Refund& refund) {
        eng::GameObject* p = parent.get();
        if (p == nullptr) return;
        // The old cells go even when there is no template to build new ones from, so an outdated
        // refund does not stay on screen.
        growth::ClearCells(p, {});
        const eng::ObjectTemplate* t = m_pfGameicon.get();
        if (t == nullptr) return;
        for (const auto& [item, count] : refund) {
            eng::GameObject* cell = eng::Instantiate(t, p);
            if (cell == nullptr) continue;
            cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
            growth::FillCell(cell, item, 0, 0, false);  // icon only; the cell shows no need
            if (eng::GameObject* tag = cell->FindChild("tagname")) tag->SetActive(false);
            if (eng::GameObject* check = cell->FindChild("itemicon/check")) check->SetActive(false);
            if (eng::GameObject* label = cell->FindChild("itemicon/Count"); label && label->childCount() > 0)
                if (auto* text = label->GetChild(0)->GetComponent<eng::Text>())
                    text->SetText(std::to_string(count));
        }
    };
    list(m_tfRankupItemlist, m_Rankuprefund);
    list(m_tfLevelupItemlist, m_Levelrefund);
}

void csOperatorLeveldownpopup::OnClickedReset() { StartCoroutine(CoRefundOperator(), "CoRefundOperator"); }

eng::Task csOperatorLeveldownpopup::CoRefundOperator() {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    // Code 1 shows nothing, code 2 the crystal text; an empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_REFUND_OPERATOR_SUCC_U>> call = csRequestTask::Call<ZGS_REFUND_OPERATOR_SUCC_U>(
        [myoperator](csNetworkManager& n) { return n.SendRefundOperator(myoperator); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_REFUND_OPERATOR_SUCC_U> outcome = co_await call;
    ProcessRefundOperator(outcome);
}

// The branches exclude one another: success shows the refund, a refusal other than 1 shows a text,
// and an unreadable answer shows the generic one if it carries an opcode.
void csOperatorLeveldownpopup::ProcessRefundOperator(const csOutcome<ZGS_REFUND_OPERATOR_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowRefund(outcome.value());
    else if (outcome.refused() && outcome.result() != 1)
        csMessagePopup::ShowPopup(outcome.result() == 2 ? kNocrystalText : csRequestTask::kFailText, false);
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

void csOperatorLeveldownpopup::ShowRefund(const ZGS_REFUND_OPERATOR_SUCC_U& rec) {
    // What came back, as the state took it: the second list, then the refund list.
    std::vector<ZGS_MYITEM> received;
    const auto take = [&received](const std::vector<ZGS_MYITEM>& list, int32_t n) {
        // The count sent along is held within the list: with 5 items, a count of 3 takes 3, 9
        // takes 5 and -1 takes none. The negative case is raised to 0 before the cast, which would
        // turn it into a huge unsigned number.
        const size_t count = std::min(list.size(), static_cast<size_t>(std::max(n, 0)));
        received.insert(received.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    };
    take(rec.m_arrSeconditems, rec.m_iSecondcount);
    take(rec.m_arrListitems, rec.m_iListcount);
    m_Myoperator.m_iLevel = 1;
    m_Myoperator.m_strRank.assign(1, u'C');
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshItems();
    }
    csItemrecvPopup::ShowItemrecvPopup(&received, nullptr, nullptr, nullptr, gameObject());
}

// A detail screen that is gone by now is skipped, but the popup still closes.
void csOperatorLeveldownpopup::OnItemrecvClosed() {
    if (csOperatorSetting* opener = m_OperatorSetting.get()) {
        const ZGS_MYOPERATOR reset = m_Myoperator;
        opener->InitOperatorSetting(reset, true, false, nullptr);
    }
    OnClickedExit();
}

void csOperatorLeveldownpopup::OnClickedExit() { eng::Destroy(gameObject()); }

// Unlike OnClickedExit this merely hides the popup; the object and its record remain.
void csOperatorLeveldownpopup::OnClickExit() { gameObject()->SetActive(false); }

void csOperatorLeveldownpopup::Start() {
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float height = rt->rect().height;
        // The first child shrinks evenly on canvases lower than 3556: a height of 2667 gives a
        // scale of 0.75. Taller ones keep the size as laid out.
        if (height < 3556.f && gameObject()->childCount() > 0)
            gameObject()->GetChild(0)->transform()->SetLocalScale({height / 3556.f, height / 3556.f, 1.f});
    }
    csUIView::Start();
}
