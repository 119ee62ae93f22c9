/*
 * Runs the event quest screen: a level gauge, tabs of quest rows and a countdown.
 * InitEventquestlist requests the quest state, and ProcessGetEventquest turns the reply into the
 * current level, the per-tab entries and the timer. ShowTab builds the rows from those entries. A
 * row claims its own reward and then calls back into the list, which advances the gauge and the
 * entries without a new request. Gauge marks are drawn from m_iPoint, so it has to hold the points
 * within the current level before SetGaugeitems runs.
 */
#include "game/screens/quest/csEventquestlist.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/screens/quest/csRewardlistView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Tabs count from 1 while the per-tab arrays count from 0, so callers check here before they index
// with tab - 1.
bool ValidTab(int32_t tab) { return tab >= 1 && tab <= csEventquestlist::kTabs; }

}  // namespace

// ---- one row ----

void csEventquestitem::InitEventquestitem(csEventquestlist* owner, const csTablerow* row, bool claimable,
                                          bool completed, int32_t progress, int32_t base, bool locked) {
    m_Eventquestlist = owner;
    questui::SetText(m_strTitle.get(), questui::Cell(row, "TITLE_ENG"));
    questui::SetText(m_strContent.get(), questui::Cell(row, "DESC_ENG"));
    // Picks the one button to show: 0 to claim, 1 in progress, 2 completed. Completed wins when
    // both flags are set, as happens for a reward already taken whose points are still reached.
    const int shown = completed ? 2 : claimable ? 0 : 1;
    for (int i = 0; i < 3; ++i) questui::Show(m_objButtons[static_cast<size_t>(i)].get(), i == shown);
    questui::SetText(m_strGaugecount.get(), questui::Cell(row, "DATA3"));
    m_iUniqindex = questui::CellInt(row, "UNIQINDEX");
    m_iQuesttype = questui::CellInt(row, "QUESTTYPE");
    const int32_t target = questui::CellInt(row, "PROGRESS");
    eng::Slider* gauge = m_sldGauge.get();
    // A finished quest shows its target on both sides, such as 10/10, and a full bar, whatever
    // progress was passed in.
    if (completed || claimable) {
        questui::SetText(m_strGauge.get(), std::to_string(target) + "/" + std::to_string(target));
        if (gauge != nullptr) {
            gauge->SetMaxValue(1.f);
            gauge->SetValue(1.f);
        }
    } else if (locked) {
        questui::SetText(m_strGauge.get(), "");
        if (gauge != nullptr) {
            gauge->SetMaxValue(1.f);
            gauge->SetValue(0.f);
        }
        // A locked row also hides the in-progress button shown above, so it ends up with no button
        // and an empty gauge.
        questui::Show(m_objButtons[1].get(), false);
    } else {
        // The text counts from zero, the bar only from the previous row's target. With base 5,
        // target 10 and progress 2 the text is 7/10 and the bar stands at 2 of 5. The sum is made
        // in 64 bits so it cannot overflow, and is capped at the target.
        const int64_t reached = std::min<int64_t>(int64_t{progress} + base, target);
        questui::SetText(m_strGauge.get(), std::to_string(reached) + "/" + std::to_string(target));
        if (gauge != nullptr) {
            gauge->SetMaxValue(static_cast<float>(int64_t{target} - base));
            gauge->SetValue(static_cast<float>(progress));
        }
    }
}

void csEventquestitem::CompleteEventquest() {
    StartCoroutine(CoCompleteEventquest(), "CoCompleteEventquest");
}

eng::Task csEventquestitem::CoCompleteEventquest() {
    // Copied to locals and captured by value, so the request keeps the quest it was started for
    // and does not reach back into the row.
    const int32_t type = m_iQuesttype;
    const int32_t quest = m_iUniqindex;
    eng::TaskOf<csOutcome<ZGS_COMPLETE_EVENTQUEST_SUCC_U>> call =
        csRequestTask::Call<ZGS_COMPLETE_EVENTQUEST_SUCC_U>(
            [type, quest](csNetworkManager& n) { return n.SendCompleteEventquest(type, quest); },
            {.overlayFrame = true});
    const csOutcome<ZGS_COMPLETE_EVENTQUEST_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessCompleteEventquest(outcome.value());
}

void csEventquestitem::ProcessCompleteEventquest(const ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec) {
    questui::Show(m_objButtons[0].get(), false);
    questui::Show(m_objButtons[2].get(), true);
    // An item index of 0 or less means that no item came: the popup and the mail redraw are
    // skipped, but the list below is still told of the completion.
    if (rec.m_arrItems[0].m_iItemindex > 0) {
        // The reward goes to the mailbox (the state raised the new-mail count).
        const csUserManager* um = csUserManager::INSTANCE.get();
        const std::vector<ZGS_MYITEM> items{rec.m_arrItems[0]};
        const std::string heading = eng::Format(questui::PopupText("csEventquestitem1-1"),
                                                um != nullptr ? um->m_strEventname : std::string());
        csItemrecvPopup::ShowItemrecvPopup(heading, &items);
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
    }
    // The list is told last, after the row has switched its own buttons, because it does not
    // rebuild the rows. If the list is gone, the call is skipped.
    if (csEventquestlist* owner = m_Eventquestlist.get()) owner->CompleteEventquest(m_iUniqindex);
}

// ---- the screen ----

const csRowlist* csEventquestlist::Levelrows() {
    // The gauge levels sit in the same table as the quests, under the type kLeveltype. The result
    // points into the table store and is null when there is no store or no such type.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashEventquestcsvs.find(kLeveltype);
    return it != db->m_hashEventquestcsvs.end() ? &it->second : nullptr;
}

const csTablerow* csEventquestlist::Questrow(int32_t quest) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashEventquestcsvsindexes.find(quest);
    return it != db->m_hashEventquestcsvsindexes.end() ? it->second.get() : nullptr;
}

// A negative time counts as 0. For example 93784 seconds give 1 day, 2 hours, 3 minutes and 4
// seconds.
std::string csEventquestlist::RemaintimeText(int32_t seconds) {
    const int32_t s = std::max(seconds, 0);
    return eng::Format(questui::PopupText("csEventquestlist1-1"), s / 86400, s % 86400 / 3600,
                       s % 86400 / 60 % 60, s % 60);
}

std::vector<csEventquestitem*> csEventquestlist::Rows() const {
    std::vector<csEventquestitem*> out;
    if (const eng::GameObject* list = m_tfEventlist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<csEventquestitem>()) out.push_back(row);
    return out;
}

eng::GameObject* csEventquestlist::Tabbutton(int32_t tab) const {
    return ValidTab(tab) ? m_objLeftmenus[static_cast<size_t>(tab - 1)].get() : nullptr;
}

void csEventquestlist::LoadOperatorart() {
    // Operator 7 fills two of the three slots, so it comes up more often than 13. Each has one
    // fixed skin, and for 7 a second draw chooses between the skin's two prefabs.
    static constexpr int32_t kPicks[] = {13, 7, 7};
    const int32_t op = kPicks[eng::Random::Range(0, 3)];
    const int32_t skin = op == 7 ? 1107003 : 1113003;
    const bool second = op == 7 && eng::Random::Range(0, 2) == 0;
    std::string path;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
        const auto it = db->m_hashOperatorSkindatas.find(op);
        if (it != db->m_hashOperatorSkindatas.end() && it->second)
            for (const jsSkinResources& r : *it->second)
                if (r.SKININDEX == skin) {
                    const jsText& name = second ? r.PREFAB2 : r.PREFAB;
                    if (name) path = "Spine/Char/" + *name;
                    break;
                }
    }
    eng::GameObject* art = m_objOperator.get();
    eng::GameObject* figure = art != nullptr ? art->GetChild(0) : nullptr;
    if (auto* graphic = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr) {
        graphic->ClearTracks();
        const bool colour = eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true);
        graphic->SetColor(colour ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
        // Without a matching skin entry the path stays empty and the figure keeps the skeleton it
        // already has.
        if (!path.empty() && graphic->SetSkeletonDataPath(path)) graphic->SetSkin("default");
    }
    // Left hidden here; CoSetSenioroperator shows it a frame later together with its animation.
    questui::Show(art, false);
}

void csEventquestlist::InitEventquestlist() {
    if (csRewardlistView* list = m_RewardlistView.get()) list->gameObject()->SetActive(false);
    questui::SetText(m_strMessage.get(), "");
    LoadOperatorart();
    // The animation is started only on an active screen. Otherwise the art stays hidden, while the
    // quest request goes out in both cases.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CoSetSenioroperator("idle"), "CoSetSenioroperator");
    StartCoroutine(CoGetEventquest(), "CoGetEventquest");
}

eng::Task csEventquestlist::CoSetSenioroperator(std::string animation) {
    eng::Debug::Log("CoSetSenioroperator");
    co_await eng::NextFrame();
    eng::GameObject* art = m_objOperator.get();
    questui::Show(art, true);
    eng::GameObject* figure = art != nullptr ? art->GetChild(0) : nullptr;
    if (auto* graphic = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr) {
        graphic->ClearTracks();
        graphic->SetAnimation(0, animation, true);
        graphic->Initialize(false);
        graphic->MatchRectTransformWithBounds();
    }
}

eng::Task csEventquestlist::CoGetEventquest() {
    eng::TaskOf<csOutcome<ZGS_GET_EVENTQUEST_SUCC_U>> call = csRequestTask::Call<ZGS_GET_EVENTQUEST_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetEventquest(); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_EVENTQUEST_SUCC_U> outcome = co_await call;
    // Over 300 quests, or cut short: nothing of it is used.
    if (outcome.ok()) ProcessGetEventquest(outcome.value());
}

void csEventquestlist::ProcessGetEventquest(const ZGS_GET_EVENTQUEST_SUCC_U& rec) {
    m_hashCompleted.clear();
    m_iPoint = 0;
    // Points are added up afresh from the DATA3 of each listed quest with a state above 0, then
    // the base points are added. Quests that the table does not know add nothing.
    for (const ZGS_MYEVENTQUEST& q : rec.m_arrQuests) {
        m_hashCompleted[q.m_iQuestindex] = q.m_iState;
        if (q.m_iState > 0)
            if (const csTablerow* row = Questrow(q.m_iQuestindex)) m_iPoint += questui::CellInt(row, "DATA3");
    }
    m_dicCurlevel = nullptr;
    m_iPoint += rec.m_iBasepoints;
    eng::Slider* gauge = m_sldGauge.get();
    const csRowlist* levels = Levelrows();
    if (levels != nullptr) {
        // Takes the cost of each passed level off the total. With levels of 100 and 150, a total
        // of 120 leaves 20 points in the second level; exactly 100 also moves on, with 0 points.
        // The levels must be in ascending order in the table.
        for (const csRow& level : *levels) {
            const int32_t need = questui::CellInt(level.get(), "PROGRESS");
            if (m_iPoint < need) {
                m_dicCurlevel = level;
                if (gauge != nullptr) gauge->SetMaxValue(static_cast<float>(need));
                break;
            }
            m_iPoint -= need;
        }
    }
    if (m_dicCurlevel == nullptr && levels != nullptr && !levels->empty()) {
        // Past every level: the last one, full.
        m_dicCurlevel = levels->back();
        m_iPoint = questui::CellInt(m_dicCurlevel.get(), "PROGRESS");
        if (gauge != nullptr) gauge->SetMaxValue(static_cast<float>(m_iPoint));
    } else if (m_dicCurlevel == nullptr) {
        // A table without levels: an empty gauge.
        eng::Debug::LogWarning("event quests: the table has no gauge level rows");
        m_iPoint = 0;
    }
    if (gauge != nullptr) gauge->SetValue(static_cast<float>(m_iPoint));
    // Cleared here as well as in SetGaugeitems, which does not run when there is no level; old
    // segments would stay otherwise.
    m_hashGaugeitems.clear();
    csUIView::DestroyChildren(m_tfGauge.get());
    if (m_dicCurlevel != nullptr) SetGaugeitems(*m_dicCurlevel);

    m_iTabpoints = rec.m_arrTypepoints;
    m_iTabprogress = rec.m_arrTypeprogress;
    m_hashTabentries.clear();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    for (int32_t tab = 1; tab <= kTabs && db != nullptr; ++tab) {
        const auto it = db->m_hashEventquestcsvs.find(tab);
        // A tab without rows gets no entry, and ShowTab then leaves its list empty.
        if (it == db->m_hashEventquestcsvs.end() || it->second.empty()) continue;
        eng::GameObject* button = Tabbutton(tab);
        questui::ShowChild(button, "Alimicon", false);
        int64_t sum = 0;
        std::vector<EventquestEntry>& entries = m_hashTabentries[tab];
        for (const csRow& row : it->second) {
            // Each quest needs the points of all the rows up to and including itself. With DATA3
            // of 10, 20 and 30 and 30 tab points, the sums are 10, 30 and 60, so the first two are
            // claimable.
            sum += questui::CellInt(row.get(), "DATA3");
            EventquestEntry e{row, m_hashCompleted.contains(questui::CellInt(row.get(), "UNIQINDEX")),
                              sum <= m_iTabpoints[static_cast<size_t>(tab - 1)]};
            if (e.claimable && !e.completed) questui::ShowChild(button, "Alimicon", true);
            entries.push_back(std::move(e));
        }
    }
    // Comes after the loop because the marker copies the button's alarm icon, which the loop has
    // just set.
    MoveMarker(m_iSelectedtab);
    ShowTab(m_iSelectedtab);

    // The old countdown is stopped first; two running at once would both lower m_iRemaintime and
    // the clock would run at double speed.
    StopCoroutine("CoRemaintime");
    m_iRemaintime = rec.m_iRemaintime;
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

void csEventquestlist::SetGaugeitems(const csTablerow& level) {
    csUIView::DestroyChildren(m_tfGauge.get());
    m_hashGaugeitems.clear();
    eng::GameObject* holder = m_tfGauge.get();
    const float width = holder != nullptr && holder->rectTransform() != nullptr
                            ? holder->rectTransform()->sizeDelta().x
                            : 0.f;
    const std::vector<std::string> points = questui::Split(questui::Cell(&level, "DATA2"));
    const std::vector<std::string> items = questui::Split(questui::Cell(&level, "ITEMINDEX"));
    const std::vector<std::string> counts = questui::Split(questui::Cell(&level, "DATA1"));
    const int32_t need = questui::CellInt(&level, "PROGRESS");
    int64_t total = 0;
    // The slider's range becomes the sum of the segment points, replacing the maximum that the
    // caller may have set from PROGRESS.
    for (const std::string& p : points) total += questui::ToInt(p);
    if (eng::Slider* gauge = m_sldGauge.get()) gauge->SetMaxValue(static_cast<float>(total));
    int32_t sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        eng::GameObject* seg = csUIView::PlaceUnder(m_pfGaugeitem.get(), holder);
        if (seg == nullptr) break;
        const int32_t item = i < items.size() ? questui::ToInt(items[i]) : 0;
        if (eng::GameObject* icon = questui::ChildAt(seg, {0, 1, 0})) {
            questui::SetImage(icon, "", questui::ItemSprite(item));
            questui::BindItem(icon, item);
        }
        questui::SetLabel(questui::ChildAt(seg, {0, 1, 2, 0}), "",
                          i < counts.size() ? counts[i] : std::string());
        const int32_t segpoints = questui::ToInt(points[i]);
        // A segment's width is its share of the level: 20 of 100 points on a 600 wide bar make
        // 120. A level that needs 0 points keeps the template's width, which avoids a division by
        // zero.
        if (auto* rt = seg->rectTransform(); rt != nullptr && need != 0) {
            rt->SetSizeDelta(
                {width * static_cast<float>(segpoints) / static_cast<float>(need), rt->sizeDelta().y});
        }
        // Segments are keyed by their running total, not by their own points: 20, 30 and 50 become
        // the thresholds 20, 50 and 100. CompleteEventquest looks them up by these totals.
        sum += segpoints;
        questui::SetLabel(questui::ChildAt(seg, {0, 0}), "", std::to_string(sum));
        questui::Show(questui::ChildAt(seg, {0, 1, 1}), m_iPoint >= sum);
        m_hashGaugeitems[sum] = seg;
    }
}

// Only the height follows the button. Title and alarm icon are copied, since the marker stands in
// for the button that OnClickedLeftmenu hides.
void csEventquestlist::MoveMarker(int32_t tab) {
    eng::GameObject* button = Tabbutton(tab);
    eng::GameObject* marker = m_objSelected.get();
    if (button == nullptr || marker == nullptr) return;
    eng::Vector3 at = marker->transform()->localPosition();
    at.y = button->transform()->localPosition().y;
    marker->transform()->SetLocalPosition(at);
    questui::SetLabel(marker, "title", questui::LabelOf(button, "title"));
    questui::ShowChild(marker, "Alimicon", questui::ChildShown(button, "Alimicon"));
}

void csEventquestlist::ShowTab(int32_t tab) {
    csUIView::DestroyChildren(m_tfEventlist.get());
    if (!ValidTab(tab)) return;
    const auto it = m_hashTabentries.find(tab);
    if (it == m_hashTabentries.end()) return;
    const int32_t counter = m_iTabprogress[static_cast<size_t>(tab - 1)];
    int32_t remaining = counter;
    int32_t previous = 0;
    bool locked = false;
    for (const EventquestEntry& e : it->second) {
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfEventquest.get(), m_tfEventlist.get());
        auto* row = obj != nullptr ? obj->GetComponent<csEventquestitem>() : nullptr;
        if (row == nullptr) break;
        const int32_t target = questui::CellInt(e.row.get(), "PROGRESS");
        // Rows with equal targets each count from 0; a rising target counts on from the one before
        // it.
        const int32_t base = target == previous ? 0 : previous;
        row->InitEventquestitem(this, e.row.get(), e.claimable, e.completed, remaining, base, locked);
        // In tabs 1 and 3 a counter of 7 over targets 5 and 5 shows 5/5, then 2/5. In the other
        // tabs a counter of 7 over targets 3, 5 and 10 passes on 7, 4 and 2, so the third row
        // shows 5 + 2, that is 7/10.
        if (tab == 1 || tab == 3) {
            // Each row uses up its target of the counter.
            remaining = std::max(0, remaining - target);
        } else if (counter - previous >= 0) {
            // The targets are thresholds of one counter.
            remaining = std::max(0, counter - target);
        }
        // The first unfinished row still shows its progress; the rows after it that are neither
        // completed nor claimable are drawn locked.
        if (!e.completed && !e.claimable) locked = true;
        previous = target;
    }
}

void csEventquestlist::OnClickedLeftmenu(int32_t tab) {
    if (!ValidTab(tab) || tab == m_iSelectedtab) return;
    // The old tab's button comes back before the selection changes, because the new button is
    // hidden and covered by the marker.
    questui::Show(Tabbutton(m_iSelectedtab), true);
    m_iSelectedtab = tab;
    questui::Show(Tabbutton(tab), false);
    MoveMarker(tab);
    ShowTab(tab);
    // The scroll area is two levels above the row holder. It goes back to the top, so a new tab
    // does not open at the old tab's scroll position.
    const eng::GameObject* list = m_tfEventlist.get();
    const eng::GameObject* parent = list != nullptr ? list->parent() : nullptr;
    const eng::GameObject* scroll = parent != nullptr ? parent->parent() : nullptr;
    if (auto* rect = scroll != nullptr ? scroll->GetComponent<eng::ScrollRect>() : nullptr)
        rect->SetNormalizedPosition({0.f, 1.f});
}

void csEventquestlist::CompleteEventquest(int32_t quest) {
    const int32_t points = questui::CellInt(Questrow(quest), "DATA3");
    for (const auto& [threshold, seg] : m_hashGaugeitems) {
        // Lights the mark of the threshold that this claim crosses: with 40 points and 20 more,
        // the one at 50. It needs the points from before the claim, so it runs ahead of the
        // addition below.
        if (m_iPoint < threshold && threshold <= m_iPoint + points) {
            questui::Show(questui::ChildAt(seg.get(), {0, 1, 1}), true);
            break;
        }
    }
    m_iPoint += points;
    if (m_dicCurlevel != nullptr) {
        const int32_t need = questui::CellInt(m_dicCurlevel.get(), "PROGRESS");
        // The next level is found by UNIQINDEX + 1, so the level rows need consecutive numbers in
        // the same order as the table. On the last level none is found, and the level stays while
        // the points go on rising.
        const int32_t next = questui::CellInt(m_dicCurlevel.get(), "UNIQINDEX") + 1;
        const csRowlist* levels = Levelrows();
        csRow nextlevel;
        if (levels != nullptr)
            for (const csRow& level : *levels)
                if (questui::CellInt(level.get(), "UNIQINDEX") == next) nextlevel = level;
        // Points beyond the level carry over: 110 of 100 leaves 10 in the next. They are
        // subtracted before SetGaugeitems, which compares its marks with m_iPoint.
        if (m_iPoint >= need && nextlevel != nullptr) {
            m_iPoint -= need;
            m_dicCurlevel = nextlevel;
            SetGaugeitems(*m_dicCurlevel);
        }
    }
    if (eng::Slider* gauge = m_sldGauge.get()) gauge->SetValue(static_cast<float>(m_iPoint));
    bool open = false;
    if (auto it = m_hashTabentries.find(m_iSelectedtab); it != m_hashTabentries.end()) {
        // The stored entry is changed so that the quest still shows as completed when the tab is
        // opened again. The same pass finds out whether another reward is waiting in this tab.
        for (EventquestEntry& e : it->second) {
            if (questui::CellInt(e.row.get(), "UNIQINDEX") == quest) {
                e.completed = true;
                e.claimable = false;
            }
            open = open || (!e.completed && e.claimable);
        }
    }
    // Both are set: the marker is what the player sees now, and the hidden button is what
    // MoveMarker copies from later.
    questui::ShowChild(Tabbutton(m_iSelectedtab), "Alimicon", open);
    questui::ShowChild(m_objSelected.get(), "Alimicon", open);
}

eng::Task csEventquestlist::CoRemaintime() {
    while (true) {
        // Lowers the time before showing it. From 3 the text shows 2, then 1, then the ending text
        // two seconds after the start; a time of 1 or less gives the ending text at once.
        const int32_t before = m_iRemaintime;
        --m_iRemaintime;
        if (before <= 1) {
            questui::SetText(m_strRemaintime.get(), questui::PopupText("csEventquestlist1-2"));
            co_return;
        }
        questui::SetText(m_strRemaintime.get(), RemaintimeText(m_iRemaintime));
        co_await eng::WaitSeconds(1.f);
    }
}

void csEventquestlist::OnClickedRewardlist() {
    csRewardlistView* list = m_RewardlistView.get();
    if (list == nullptr) return;
    // The reward list is handed the current level, which is null before a reply has arrived or
    // when the table has no levels, along with the points and the time left at this moment.
    list->gameObject()->SetActive(true);
    list->InitRewardlistView(m_dicCurlevel.get(), m_iPoint, m_iRemaintime);
}

void csEventquestlist::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
