/*
 * Loads the player's quests, draws the chosen slot as list rows plus a main-quest panel, and
 * counts down to the resets. InitQuestview empties m_hashQuests and asks the server; the reply
 * refills it and RefreshQuestlist draws from it, so changing tabs sends nothing. A single claim
 * patches the map and the shown row in place through RewardQuestSuccU and ChangeQuestinfo. A claim
 * of all, and a counter reaching zero, go back through InitQuestview instead.
 */
#include "game/screens/quest/csQuestview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Index 0 of the per-slot arrays is unused, and QuestSlot can return numbers outside the tabs
// (type 45 gives 4), so a slot passed in is checked before it indexes them.
bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= 3; }

}  // namespace

std::string csQuestview::TimelimitText(int64_t seconds, bool days) {
    const int64_t t = std::max<int64_t>(seconds, 0);
    if (days && t >= 86400) return std::to_string(t / 86400) + " DAY";
    // 100000 seconds give 27 hours, 1666 - 60 * 27 = 46 minutes and 40 seconds.
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, t / 60 - 60 * (t / 3600), t % 60);
}

// Null when the tables are absent, the slot's table is not loaded or the index is not in it;
// callers must check. The row stays owned by the table.
const csTablerow* csQuestview::QuestRow(int32_t slot, int32_t questindex) const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || slot < 0 || slot > 3 || !db->m_hashQuestCsvs[static_cast<size_t>(slot)])
        return nullptr;
    const auto& table = *db->m_hashQuestCsvs[static_cast<size_t>(slot)];
    const auto it = table.find(questindex);
    return it != table.end() ? it->second.get() : nullptr;
}

std::vector<csQuestitem*> csQuestview::Rows() const {
    std::vector<csQuestitem*> out;
    const eng::GameObject* list = m_tfQuestist.get();
    if (list == nullptr) return out;
    for (int i = 0; i < list->childCount(); ++i)
        if (auto* row = list->GetChild(i)->GetComponent<csQuestitem>()) out.push_back(row);
    return out;
}

csQuestitem* csQuestview::Mainquest() const {
    const eng::GameObject* panel = m_objMainquest.get();
    return panel != nullptr ? panel->GetComponent<csQuestitem>() : nullptr;
}

csQuestitem* csQuestview::FindRow(int32_t questindex) const {
    for (csQuestitem* row : Rows())
        if (row->m_iQuestindex == questindex) return row;
    return nullptr;
}

// The marker sits on the chosen tab and has its own badge, copied from the button's, so call this
// after the button's badge is set.
void csQuestview::CopyBadge(int32_t slot) {
    if (!ValidSlot(slot)) return;
    const bool shown = questui::ChildShown(m_btnLeftmenus[static_cast<size_t>(slot)].get(), "Alimicon");
    questui::ShowChild(m_objSelected.get(), "Alimicon", shown);
}

void csQuestview::InitQuestview() {
    // The reply only adds or overwrites entries, so a quest the server has dropped would survive
    // without this.
    for (auto& table : m_hashQuests) table.clear();
    csUIView::DestroyChildren(m_tfQuestist.get());
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const bool badge = um != nullptr && um->m_iNewquestcount[static_cast<size_t>(slot)] > 0;
        questui::ShowChild(m_btnLeftmenus[static_cast<size_t>(slot)].get(), "Alimicon", badge);
    }
    CopyBadge(m_iQuesttype);
    StartCoroutine(CoGetMyquest(), "CoGetMyquest");
}

eng::Task csQuestview::CoGetMyquest() {
    eng::TaskOf<csOutcome<ZGS_GET_MYQUEST_SUCC_U>> call = csRequestTask::Call<ZGS_GET_MYQUEST_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetMyquest(); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_MYQUEST_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessGetMyquest(outcome.value());
}

void csQuestview::ProcessGetMyquest(const ZGS_GET_MYQUEST_SUCC_U& rec) {
    const std::vector<ZGS_MYQUEST>* lists[] = {&rec.m_arrQuests1, &rec.m_arrQuests2, &rec.m_arrQuests3};
    for (size_t k = 0; k < 3; ++k)
        for (const ZGS_MYQUEST& q : *lists[k]) m_hashQuests[k + 1][q.m_iQuestindex] = q;
    m_iTimelimit1 = rec.m_iRemaintime1;
    // The wire value is read as unsigned; a negative one means the reset is already due.
    m_uiTimelimit2 = rec.m_iRemaintime2 > 0 ? static_cast<uint32_t>(rec.m_iRemaintime2) : 0u;
    RefreshQuestlist();
    // After a claim of all the old countdown can still be running; two of them would take two
    // seconds off per second.
    StopCoroutine("CoTimelimit");
    StartCoroutine(CoTimelimit(), "CoTimelimit");
}

// A tick only rewrites the text; showing or hiding the timer is left to a refresh. Slot 3 has no
// timer.
void csQuestview::ShowTimelimit(bool fromCountdown) {
    const bool timed = m_iQuesttype == 1 || m_iQuesttype == 2;
    if (!fromCountdown) questui::Show(m_objTimelimit.get(), timed);
    if (m_iQuesttype == 1) questui::SetText(m_strTimelimit.get(), TimelimitText(m_iTimelimit1, false));
    if (m_iQuesttype == 2) questui::SetText(m_strTimelimit.get(), TimelimitText(m_uiTimelimit2, true));
}

// Rebuilds the rows from m_hashQuests: claimable ones on top, then open ones by index, then
// claimed ones. The claim-all button starts hidden and comes back with the first claimable row.
void csQuestview::RefreshQuestlist() {
    const int32_t slot = m_iQuesttype;
    ShowTimelimit(false);
    csUIView::DestroyChildren(m_tfQuestist.get());
    questui::Show(m_btnRecvall.get(), false);
    if (!ValidSlot(slot)) return;

    bool mainShown = false;
    int rows = 0;
    std::vector<eng::GameObject*> claimed;
    for (const auto& [index, entry] : m_hashQuests[static_cast<size_t>(slot)]) {
        const csTablerow* row = QuestRow(slot, index);
        if (row == nullptr) continue;  // a quest the table no longer has
        const std::string isdel = questui::Cell(row, "ISDEL");
        if (!isdel.empty() && questui::ToInt(isdel) == 1) continue;
        const int32_t type = questui::CellInt(row, "QUESTTYPE");
        const int32_t uniq = questui::CellInt(row, "UNIQINDEX");
        // Main quests fill the one panel, so the highest index wins. They are not counted as rows,
        // and a claimable one does not bring up the claim-all button.
        if (type >= 11) {
            if (csQuestitem* panel = Mainquest()) {
                panel->InitQuestitem(this, type, uniq, entry.m_iProgress, entry.m_iRecved == 1, row);
                mainShown = true;
            }
            continue;
        }
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfQuestitem.get(), m_tfQuestist.get());
        csQuestitem* item = obj != nullptr ? obj->GetComponent<csQuestitem>() : nullptr;
        if (item == nullptr) continue;
        ++rows;
        if (item->InitQuestitem(this, type, uniq, entry.m_iProgress, entry.m_iRecved == 1, row)) {
            // Each claimable row goes above the earlier ones, so quests 2 and 4 end up as 4, 2.
            obj->SetAsFirstSibling();
            questui::Show(m_btnRecvall.get(), true);
        }
        if (entry.m_iRecved == 1) claimed.push_back(obj);
    }
    // Moved only after the loop, since rows placed later would otherwise land below the claimed
    // ones.
    for (eng::GameObject* obj : claimed) obj->SetAsLastSibling();
    // With no main quest left in slot 3 the panel shows the last one as claimed, with its target
    // as its progress.
    if (!mainShown && slot == 3) {
        const csTablerow* last = QuestRow(3, kLastMainquest);
        if (csQuestitem* panel = Mainquest(); panel != nullptr && last != nullptr)
            panel->InitQuestitem(this, 31, kLastMainquest, questui::CellInt(last, "PROGRESS"), true, last);
    }
    questui::Show(m_objNonealim.get(), rows == 0);
}

void csQuestview::OnClickedQuesttype(int32_t slot) {
    if (!ValidSlot(slot)) return;
    m_iQuesttype = slot;
    eng::GameObject* button = m_btnLeftmenus[static_cast<size_t>(slot)].get();
    if (eng::GameObject* marker = m_objSelected.get(); marker != nullptr && button != nullptr) {
        marker->transform()->SetParent(button->transform(), false);
        marker->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        questui::SetLabel(marker, "title", questui::LabelOf(button, "title"));
    }
    CopyBadge(slot);
    StartCoroutine(CoChangeQuesttype(), "CoChangeQuesttype");
}

// The list is rebuilt at once, but the scroll position is set a frame later. The ScrollRect is
// looked for two levels above the list; without one the scroll is left alone.
eng::Task csQuestview::CoChangeQuesttype() {
    RefreshQuestlist();
    co_await eng::NextFrame();
    const eng::GameObject* list = m_tfQuestist.get();
    const eng::GameObject* parent = list != nullptr ? list->parent() : nullptr;
    const eng::GameObject* scroll = parent != nullptr ? parent->parent() : nullptr;
    if (auto* rect = scroll != nullptr ? scroll->GetComponent<eng::ScrollRect>() : nullptr)
        rect->SetNormalizedPosition({0.f, 1.f});
}

void csQuestview::OnClickedRecvall() {
    // The slot is fixed at the press, so a tab change during the request does not alter what is
    // claimed.
    StartCoroutine(CoRewardMyquestAll(m_iQuesttype), "CoRewardMyquestAll");
}

eng::Task csQuestview::CoRewardMyquestAll(int32_t slot) {
    eng::TaskOf<csOutcome<ZGS_REWARD_MYQUEST_ALL_SUCC_U>> call =
        csRequestTask::Call<ZGS_REWARD_MYQUEST_ALL_SUCC_U>(
            [slot](csNetworkManager& n) { return n.SendRewardMyquestAll(slot); },
            {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_REWARD_MYQUEST_ALL_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRewardMyquestAll(outcome.value());
    // The task's own refusal text is switched off so that result 1 can show the time-over text
    // instead.
    if (outcome.refused())
        csMessagePopup::ShowPopup(outcome.result() == 1 ? kTimeoverText : csRequestTask::kFailText);
    // Reload after success and failure alike: the server's list is the one to show.
    InitQuestview();
}

void csQuestview::ProcessRewardMyquestAll(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshUserlevel();
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    if (eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&rec.m_arrItems)) {
        if (auto* p = popup->GetComponent<csItemrecvPopup>())
            questui::SetText(p->m_strContent.get(), questui::PopupText("csExtrastore1-3"));
    }
    if (ValidSlot(rec.m_iQuesttype))
        questui::ShowChild(m_btnLeftmenus[static_cast<size_t>(rec.m_iQuesttype)].get(), "Alimicon", false);
    questui::Show(m_btnRecvall.get(), false);
}

// Marks the quest claimed in the map only; its row is not touched here. The badge and the
// claim-all button follow the user manager's count, which must already be updated for this claim.
void csQuestview::RewardQuestSuccU(int32_t questtype, int32_t questindex) {
    const int32_t slot = QuestSlot(questtype);
    if (!ValidSlot(slot)) return;
    auto& table = m_hashQuests[static_cast<size_t>(slot)];
    if (auto it = table.find(questindex); it != table.end()) it->second.m_iRecved = 1;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const bool left = um != nullptr && um->m_iNewquestcount[static_cast<size_t>(slot)] >= 1;
    questui::ShowChild(m_btnLeftmenus[static_cast<size_t>(slot)].get(), "Alimicon", left);
    questui::Show(m_btnRecvall.get(), left);
    CopyBadge(slot);
}

// Brings in the quest that follows a claimed one; nextindex below 1 means there is none. Main
// quests refill the panel and slot 3 rows are reused for the follow-up. In slots 1 and 2 the old
// row stays and moves down, and the follow-up gets a row only when the list is next rebuilt.
void csQuestview::ChangeQuestinfo(int32_t questindex, int32_t questtype, int32_t nextindex,
                                  int32_t nextprogress, int32_t nextstate) {
    const int32_t slot = QuestSlot(questtype);
    if (!ValidSlot(slot) || nextindex < 1) return;
    // The follow-up gets its own entry; the finished quest keeps its own until the next load.
    m_hashQuests[static_cast<size_t>(slot)][nextindex] = ZGS_MYQUEST{nextindex, nextprogress, nextstate};
    if (questindex > 10000) {
        const csTablerow* row = QuestRow(m_iQuesttype, nextindex);
        if (csQuestitem* panel = Mainquest(); panel != nullptr && row != nullptr)
            panel->InitQuestitem(this, questtype, nextindex, nextprogress, nextstate == 1, row);
        return;
    }
    csQuestitem* shown = FindRow(questindex);
    if (slot == 3) {
        if (shown == nullptr) return;
        const csTablerow* row = QuestRow(m_iQuesttype, nextindex);
        if (row == nullptr) {
            // Detached first, so Rows no longer finds it, whenever Destroy takes effect.
            shown->gameObject()->transform()->SetParent(nullptr, false);
            eng::Destroy(shown->gameObject());
            return;
        }
        shown->InitQuestitem(this, questtype, nextindex, nextprogress, nextstate == 1, row);
        // With a target of 5, progress 1 sends the row to the bottom, while 9 is claimable and
        // stays in place.
        if (nextprogress < questui::CellInt(row, "PROGRESS")) shown->gameObject()->SetAsLastSibling();
        return;
    }
    if (csQuestitem* panel = Mainquest()) panel->ChangeQuestitem(nextindex, nextprogress, nextstate);
    if (shown != nullptr) shown->gameObject()->SetAsLastSibling();
}

eng::Task csQuestview::CoTimelimit() {
    while (true) {
        ShowTimelimit(true);
        co_await eng::WaitSeconds(1.f);
        // Each counter reloads once, when it steps from 1 or more down to 0; one that is already
        // at 0 stays there (it must not ask the server again every second, nor wrap).
        bool reload = false;
        if (m_iTimelimit1 >= 1) reload = --m_iTimelimit1 == 0;
        if (!reload && m_uiTimelimit2 >= 1) reload = --m_uiTimelimit2 == 0;
        if (reload) {
            InitQuestview();
            // This loop ends here; the reply to the reload starts a new one.
            co_return;
        }
    }
}

void csQuestview::OnClickedExit() {
    gameObject()->SetActive(false);
    StopCoroutine("CoTimelimit");
    eng::Destroy(gameObject());
}
