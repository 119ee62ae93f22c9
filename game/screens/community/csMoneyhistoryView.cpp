/*
 * Shows the player's crystal and gold movements on two tabs and keeps the entries of each tab in
 * its own cache. SelectTab is the centre: it switches the menu marks, then either redraws from the
 * cache or starts a coroutine that asks the server. A successful answer is stored and drawn line
 * by line from the line template. InitMoneyhistoryView must run first, since it empties the caches
 * and opens tab 0.
 */
#include "game/screens/community/csMoneyhistoryView.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

// Splits packed decimal numbers by division and remainder: date 20240311 gives 2024, 3 and 11,
// time 90507 gives 9, 5 and 7, and the padding turns them into "2024/03/11 09:05:07".
std::string csMoneyhistoryitem::TimeText(int32_t date, int32_t time) {
    return eng::Format("{0:D4}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", date / 10000, date / 100 % 100,
                       date % 100, time / 10000, time / 100 % 100, time % 100);
}

void csMoneyhistoryitem::InitMoneyhistoryitem(const ZGS_MONEYHISTORY& entry) {
    if (eng::Text* t = m_strTime.get()) t->SetText(TimeText(entry.m_iDate, entry.m_iTime));
    if (eng::Text* t = m_strTag.get()) t->SetText(eng::Utf16ToUtf8(entry.m_strTag));
    if (eng::Text* t = m_strMoney.get()) t->SetText(eng::Format("{0:#,###}", entry.m_iMoney));
    if (eng::Text* t = m_strTotalmoney.get()) t->SetText(eng::Format("{0:#,###}", entry.m_lTotalmoney));
}

void csMoneyhistoryView::InitMoneyhistoryView() {
    m_arrCrystalhistory.clear();
    m_arrGoldhistory.clear();
    // Must come before SelectTab(0), which returns early when the tab is already selected; -1
    // matches neither tab.
    m_iSelectedtab = -1;
    SelectTab(0);
}

void csMoneyhistoryView::SelectTab(int32_t tab) {
    if (tab == m_iSelectedtab || tab < 0 || tab > 1) return;
    m_iSelectedtab = tab;
    for (size_t k = 0; k < m_objLeftmenus.size(); ++k) {
        eng::GameObject* button = m_objLeftmenus[k].get();
        if (button == nullptr) continue;
        if (eng::GameObject* on = button->GetChild(0)) on->SetActive(static_cast<int32_t>(k) == tab);
        if (eng::GameObject* off = button->GetChild(1)) off->SetActive(static_cast<int32_t>(k) != tab);
    }
    const std::vector<ZGS_MONEYHISTORY>& cache = tab == 0 ? m_arrCrystalhistory : m_arrGoldhistory;
    // A filled cache is redrawn without a request. On the request path the old lines stay up until
    // an answer arrives.
    if (cache.empty()) {
        StartCoroutine(CoGetMymoneyhistory(tab), "CoGetMymoneyhistory");
        return;
    }
    ClearLines();
    for (const ZGS_MONEYHISTORY& entry : cache) AddLine(entry);
}

void csMoneyhistoryView::ClearLines() {
    eng::GameObject* parent = m_tfMoneyitemparent.get();
    if (parent == nullptr) return;
    // Runs backwards because detaching a line shortens the child list; counting up would skip
    // every second line. Detaching first empties the parent at once, whenever Destroy takes
    // effect.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        eng::GameObject* line = parent->GetChild(i);
        line->transform()->SetParent(nullptr, false);
        eng::Destroy(line);
    }
}

void csMoneyhistoryView::AddLine(const ZGS_MONEYHISTORY& entry) {
    eng::GameObject* parent = m_tfMoneyitemparent.get();
    const eng::ObjectTemplate* tmpl = m_pfMoneyitem.get();
    if (parent == nullptr || tmpl == nullptr) return;
    eng::GameObject* line = eng::Instantiate(tmpl, parent);
    if (line == nullptr) return;
    // Position and scale are set after the line joins its parent, so values stored in the template
    // do not shift or resize it.
    line->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    line->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* item = line->GetComponent<csMoneyhistoryitem>()) item->InitMoneyhistoryitem(entry);
}

eng::Task csMoneyhistoryView::CoGetMymoneyhistory(int32_t tab) {
    // A list that does not decode (over 100 lines, cut short) changes nothing; the popup says so.
    eng::TaskOf<csOutcome<ZGS_GET_MYMONEYHISTORY_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYMONEYHISTORY_SUCC_U>(
            [tab](csNetworkManager& n) { return n.SendGetMymoneyhistory(tab); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_MYMONEYHISTORY_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessGetMymoneyhistory(outcome.value());
}

void csMoneyhistoryView::ProcessGetMymoneyhistory(const ZGS_GET_MYMONEYHISTORY_SUCC_U& rec) {
    ClearLines();
    std::vector<ZGS_MONEYHISTORY>& cache = m_iSelectedtab != 0 ? m_arrGoldhistory : m_arrCrystalhistory;
    for (const ZGS_MONEYHISTORY& entry : rec.m_arrHistories) {
        cache.push_back(entry);
        AddLine(entry);
    }
}

void csMoneyhistoryView::OnClickedExit() {
    // Hides the view at once, without relying on when Destroy removes it.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
