/*
 * Fills the reward panel of the event gauge in one pass and then runs its countdown. Setup walks
 * the level rows in table order and spends the panel's cells with one running index, so a cell's
 * place depends on how many segments came before it. Two sums are kept apart: one across the
 * levels for the printed threshold, one inside the current level for the comparison with the
 * player's points. The countdown coroutine shares m_iRemaintime with setup, which stops the old
 * run before writing a new value.
 */
#include "game/screens/quest/csRewardlistView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/state/csUserManager.h"

void csRewardlistView::InitRewardlistView(const csTablerow* level, int32_t points, int32_t seconds) {
    const int32_t current = questui::CellInt(level, "UNIQINDEX");
    const csUserManager* um = csUserManager::INSTANCE.get();
    questui::SetText(m_strEventname.get(), um != nullptr ? um->m_strEventname : std::string());
    eng::GameObject* cells = m_tfItemparent.get();
    int n = 0;
    int64_t total = 0;
    const csRowlist* levels = csEventquestlist::Levelrows();
    if (cells != nullptr && levels != nullptr) {
        for (const csRow& row : *levels) {
            const int32_t index = questui::CellInt(row.get(), "UNIQINDEX");
            const std::vector<std::string> segpoints = questui::Split(questui::Cell(row.get(), "DATA2"));
            const std::vector<std::string> items = questui::Split(questui::Cell(row.get(), "ITEMINDEX"));
            const std::vector<std::string> counts = questui::Split(questui::Cell(row.get(), "DATA1"));
            int64_t sum = 0;
            // n runs on across the levels while i restarts, so with three segments in the first
            // level the second one starts at cell 3.
            for (size_t i = 0; i < segpoints.size(); ++i, ++n) {
                // A panel with fewer cells than segments is filled up to its last cell.
                eng::GameObject* cell = cells->GetChild(n);
                if (cell == nullptr) break;
                const int32_t item = i < items.size() ? questui::ToInt(items[i]) : 0;
                eng::GameObject* icon = cell->GetChild(1);
                questui::SetImage(icon, "", questui::ItemSprite(item));
                questui::BindItem(icon, item);
                questui::SetLabel(questui::ChildAt(icon, {0, 0}), "",
                                  i < counts.size() ? counts[i] : std::string());
                const int32_t p = questui::ToInt(segpoints[i]);
                total += p;
                questui::SetLabel(cell, "Datacount", std::to_string(total));
                bool reached = index < current;
                // Earlier levels count as reached and later ones do not; the current level
                // compares points with its own sum. Segments 10,20,30 with 30 points give sums 10,
                // 30, 60: the first two are marked. After earlier levels worth 100 the labels
                // still read 110, 130, 160.
                if (index == current) {
                    sum += p;
                    reached = points >= sum;
                }
                questui::ShowChild(cell, "recved", reached);
            }
        }
    }
    // Two running countdowns would both decrement m_iRemaintime, so the old one ends first.
    StopCoroutine("CoRemaintime");
    m_iRemaintime = seconds;
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

eng::Task csRewardlistView::CoRemaintime() {
    bool first = true;
    while (true) {
        if (!first) questui::SetText(m_strRemaintime.get(), csEventquestlist::RemaintimeText(m_iRemaintime));
        first = false;
        const int32_t before = m_iRemaintime;
        --m_iRemaintime;
        // Tested on the value before the decrement: a start of 1, 0 or less writes the closing
        // text without a wait.
        if (before <= 1) {
            questui::SetText(m_strRemaintime.get(), questui::PopupText("csEventquestlist1-2"));
            co_return;
        }
        co_await eng::WaitSeconds(1.f);
    }
}

void csRewardlistView::OnClickedExit() { gameObject()->SetActive(false); }
