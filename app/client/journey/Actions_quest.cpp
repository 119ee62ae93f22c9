// The quests' actions.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/csAttendanceView.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csMilestonerecvView.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/screens/quest/csQuestview.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// A button shows its state through named child objects, and this tells whether one of them is
// visible: "Complete" for a reward ready to claim, "Recved" for one taken. A face under a hidden
// parent counts as off, as does a missing button or face.
bool Lit(eng::GameObject* button, const char* face) {
    eng::GameObject* f = button ? button->FindChild(face) : nullptr;
    return f && f->activeInHierarchy();
}

// Takes direct children in list order and skips those without a csQuestitem. The pointers belong
// to the screen, so callers fetch the rows anew at each step instead of keeping them.
std::vector<csQuestitem*> Rows(csQuestview& view) {
    std::vector<csQuestitem*> rows;
    if (eng::GameObject* list = view.m_tfQuestist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<csQuestitem>()) rows.push_back(row);
    return rows;
}

// The first quest ready to claim, on this tab or the next ones.
bool ClaimReady(Act& a) {
    // Each run handles the one tab now open. If nothing there can be claimed, the step presses
    // another tab and asks to be run again; what it must remember between runs sits in m_Kept.
    auto* view = a.Shown<csQuestview>();
    if (!view) return a.Fail("the quests do not open");
    for (csQuestitem* row : Rows(*view)) {
        if (!Lit(row->m_btnReward.get(), "Complete")) continue;
        // The pressed row is remembered by index and type, not by pointer: ShowsQuestClaimed finds
        // it again by the index, and the type picks the server's list.
        a.m_Kept["quest"] = std::to_string(row->m_iQuestindex);
        a.m_Kept["type"] = std::to_string(row->m_iQuesttype);
        return a.Tap(row->m_btnReward.get());
    }
    // The tabs from the first on (the screen opens on the one it showed last), each once.
    a.m_Kept["tried"] += std::to_string(view->m_iQuesttype);
    // "tried" strings together the tab numbers already seen, and the search takes the lowest one
    // not in it. Opened on tab 3 it goes to 1, then with "31" to 2, then with "312" past 3 to 4.
    // This relies on tab numbers of one digit. Entry 0 of m_btnLeftmenus is never chosen.
    int next = 1;
    while (next < static_cast<int>(view->m_btnLeftmenus.size()) &&
           a.m_Kept["tried"].find(std::to_string(next)) != std::string::npos)
        ++next;
    a.m_Kept["seen"] += " tab " + std::to_string(view->m_iQuesttype) + ":";
    // Gathered only for the failure text. A row ready to claim has already ended the step above,
    // so what is not claimed here is unfinished.
    for (csQuestitem* row : Rows(*view))
        a.m_Kept["seen"] += " " + std::to_string(row->m_iQuestindex) +
                            (Lit(row->m_btnReward.get(), "Recved") ? " claimed" : " not finished");
    if (next >= static_cast<int>(view->m_btnLeftmenus.size()))
        return a.Fail("no quest ready to claim (shown:" + a.m_Kept["seen"] + ")");
    a.m_Kept["tab"] = std::to_string(next);
    // Asks for another run of this step, which then reads the rows of the tab pressed next.
    a.Again();
    return a.Tap(view->m_btnLeftmenus[static_cast<std::size_t>(next)].get());
}

using journey::steps::ReceivedCame;

std::string ShowsQuestClaimed(Act& a) {
    auto* view = a.Shown<csQuestview>();
    const std::string quest = a.m_Kept["quest"], type = a.m_Kept["type"];
    csQuestitem* row = nullptr;
    // Looked up by index in the rows as they are now, since the list may have been filled again
    // after the claim.
    if (view)
        for (csQuestitem* r : Rows(*view))
            if (std::to_string(r->m_iQuestindex) == quest) row = r;
    const std::string shown = "quest " + quest;
    // Without the mark on screen the method ends here, and neither the server nor the received
    // goods are looked at.
    if (!row || !Lit(row->m_btnReward.get(), "Recved")) {
        a.Fail("quest " + quest + " shows no claimed mark");
        return shown + " not marked claimed";
    }
    // Type 1 and quest 12 give "QUESTS.QUESTS1[QUESTINDEX=12].RECVED". A missing entry reads as 0
    // and fails.
    if (a.DevRead() &&
        a.Dev().Number("QUESTS.QUESTS" + type + "[QUESTINDEX=" + quest + "].RECVED").value_or(0) != 1)
        a.Fail("the server did not mark quest " + quest + " claimed");
    return shown + " marked claimed" + (a.DevRead() ? " (server: claimed)" : "") + ", " + ReceivedCame(a);
}

// The all-claim of the first tab that offers it (the screen opens on the tab it showed last), with
// the finished quests it shows before.
bool ClaimQuestsAll(Act& a) {
    auto* view = a.Shown<csQuestview>();
    if (!view) return a.Fail("the quests do not open");
    eng::GameObject* all = view->m_btnRecvall.get();
    // The button is shown only on a tab that has something to claim, so its visibility decides
    // whether this tab is the one or the search moves on.
    if (all && all->activeInHierarchy()) {
        a.m_Kept["type"] = std::to_string(view->m_iQuesttype);
        // Noted before the press, because afterwards these rows look the same as quests claimed
        // earlier. Each number is followed by a space, the last one too, which
        // ShowsQuestsAllClaimed needs to split them.
        for (csQuestitem* row : Rows(*view))
            if (Lit(row->m_btnReward.get(), "Complete"))
                a.m_Kept["quests"] += std::to_string(row->m_iQuestindex) + " ";
        if (a.m_Kept["quests"].empty()) return a.Fail("the all-claim shows with no quest finished");
        return a.Tap(all);
    }
    a.m_Kept["tried"] += std::to_string(view->m_iQuesttype);
    // The same walk over untried tabs as in ClaimReady, with "tried" carried from run to run.
    int next = 1;
    while (next < static_cast<int>(view->m_btnLeftmenus.size()) &&
           a.m_Kept["tried"].find(std::to_string(next)) != std::string::npos)
        ++next;
    if (next >= static_cast<int>(view->m_btnLeftmenus.size())) return a.Fail("no tab offers the all-claim");
    a.Again();
    return a.Tap(view->m_btnLeftmenus[static_cast<std::size_t>(next)].get());
}

// Every quest it took shows claimed, and the server marked each so.
std::string ShowsQuestsAllClaimed(Act& a) {
    auto* view = a.Shown<csQuestview>();
    const std::string type = a.m_Kept["type"];
    std::string shown = "tab " + type + ":";
    std::size_t from = 0;
    const std::string& quests = a.m_Kept["quests"];
    // Cuts the text at each space: "12 14 " gives 12, then 14, then finds no further space and
    // stops. A last number without its space would be left out.
    for (std::size_t end = quests.find(' '); end != std::string::npos;
         from = end + 1, end = quests.find(' ', from)) {
        const std::string quest = quests.substr(from, end - from);
        csQuestitem* row = nullptr;
        if (view)
            for (csQuestitem* r : Rows(*view))
                if (std::to_string(r->m_iQuestindex) == quest) row = r;
        const bool marked = row && Lit(row->m_btnReward.get(), "Recved");
        // The loop goes on after a failure, so every quest of the claim is checked and named.
        if (!marked) a.Fail("quest " + quest + " shows no claimed mark");
        if (a.DevRead() &&
            a.Dev().Number("QUESTS.QUESTS" + type + "[QUESTINDEX=" + quest + "].RECVED").value_or(0) != 1)
            a.Fail("the server did not mark quest " + quest + " claimed");
        shown += " quest " + quest + (marked ? " marked claimed" : " not marked");
    }
    // With everything on the tab taken, the button should have gone; one still visible means the
    // screen did not follow the claim.
    if (view && view->m_btnRecvall && view->m_btnRecvall->activeInHierarchy())
        a.Fail("the all-claim still shows");
    return shown + (a.DevRead() ? " (server: claimed)" : "") + ", " + ReceivedCame(a);
}

// The milestone screen's receive button, on the page it opens at (the next one to claim).
bool ClaimMilestone(Act& a) {
    auto* view = a.Shown<csMilestoneView>();
    if (!view) return a.Fail("the milestones do not open");
    // Kept before the claim, as the page is what the server's last claimed milestone is later
    // compared with.
    a.m_Kept["page"] = std::to_string(view->m_iMilestoneindex);
    eng::GameObject* button = view->m_btnRecvskin.get();
    if (!button || !button->activeInHierarchy())
        return a.Fail("milestone " + a.m_Kept["page"] + " shows no receive button");
    return a.Tap(button);
}

// The reward view names what the claim gave, one cell for each; its OK then shows the skin received
// and closes it once that popup has gone by.
bool ReadMilestoneReward(Act& a) {
    auto* view = a.Shown<csMilestonerecvView>();
    if (!view) return a.Fail("milestone " + a.m_Kept["page"] + " shows no reward");
    // Cells, title and skin are all read before OK is pressed, since the view closes after it.
    // ShowsMilestoneReward works from these kept texts and does not look at the screen. A missing
    // parent counts as 0 cells, which fails there.
    a.m_Kept["cells"] = std::to_string(view->m_tfItemparent ? view->m_tfItemparent->childCount() : 0);
    a.m_Kept["title"] = view->m_strRecvmessage ? view->m_strRecvmessage->text() : std::string();
    a.m_Kept["skin"] = std::to_string(view->m_iRecvskinindex);
    eng::Ref<eng::GameObject> shown(view->gameObject());
    if (!a.Tap(view->gameObject()->FindChild("OK"))) return false;
    // Here a view that is gone counts as closed, as does a hidden one, so the empty Ref ends the
    // wait instead of prolonging it.
    a.Until([shown] { return !shown || !shown->activeInHierarchy(); }, 20.f, "the milestone reward to close");
    return true;
}

std::string ShowsMilestoneReward(Act& a) {
    const std::string page = a.m_Kept["page"];
    if (a.m_Kept["cells"] == "0") a.Fail("milestone " + page + "'s reward shows no item received");
    std::string shown = "milestone " + page + " received \"" + a.m_Kept["title"] + "\", " +
                        a.m_Kept["cells"] + " item(s), skin " + a.m_Kept["skin"];
    // Compared as text because the page was kept as text; a number the server does not give reads
    // as "0".
    if (a.DevRead() && std::to_string(a.Dev().Number("LASTMILESTONESKIN").value_or(0)) != page)
        a.Fail("the server did not mark milestone " + page + " claimed");
    // Skin 0 stands for a reward without a skin and is not looked up. The kept text was made from
    // a number by ReadMilestoneReward, so stoi can read it back.
    if (a.DevRead() && a.m_Kept["skin"] != "0" && a.Dev().ItemCount(std::stoi(a.m_Kept["skin"])) < 1)
        a.Fail("the server holds no skin " + a.m_Kept["skin"]);
    return shown + (a.DevRead() ? " (server: claimed)" : "");
}

// The first cumulative attendance reward the board offers.
bool ClaimAttendance(Act& a) {
    auto* board = a.Shown<csAttendanceView>();
    if (!board || !board->m_tfCumulrewarditems) return a.Fail("the attendance board does not open");
    eng::GameObject* cells = board->m_tfCumulrewarditems.get();
    // Goes through the cells in board order and claims the first one marked "curpoint". The
    // position kept counts from 0 and later serves both to find the cell again and to index the
    // server's RECVEDCUMULS.
    for (int k = 0; k < cells->childCount(); ++k) {
        if (!Lit(cells->GetChild(k), "curpoint")) continue;
        a.m_Kept["reward"] = std::to_string(k);
        return a.Tap(cells->GetChild(k));
    }
    return a.Fail("no attendance reward to claim");
}

// The claimed reward is marked received and comes by mail: one more new mail on the server.
std::string ShowsAttendanceClaimed(Act& a) {
    auto* board = a.Shown<csAttendanceView>();
    // Needs ClaimAttendance to have kept a position: stoi throws on an empty text.
    const std::string k = a.m_Kept["reward"];
    eng::GameObject* cell =
        board && board->m_tfCumulrewarditems ? board->m_tfCumulrewarditems->GetChild(std::stoi(k)) : nullptr;
    if (!Lit(cell, "recved")) {
        a.Fail("attendance reward " + k + " shows no received mark");
        return "reward " + k + " not marked";
    }
    // The mail count must rise by exactly one, as from 4 to 5. If either reading lacks the number,
    // this check is left out.
    const auto before = a.DevBefore().Number("NEWMAILCOUNT"), after = a.Dev().Number("NEWMAILCOUNT");
    if (a.DevRead() && before && after && *after != *before + 1)
        a.Fail("the server's new mails went from " + std::to_string(*before) + " to " +
               std::to_string(*after));
    const std::string flag = "RECVEDCUMULS[" + k + "]";
    // The defaults are chosen so that a missing flag fails on either side: it reads as 1 before,
    // as if already received, and as 0 after, as if never marked. Only a change from 0 to 1
    // passes.
    if (a.DevRead() && (a.DevBefore().Number(flag).value_or(1) != 0 || a.Dev().Number(flag).value_or(0) != 1))
        a.Fail("the server did not mark attendance reward " + k + " received");
    // The cell draws the reward and its count; the received popup over the board names its item.
    std::string unknown;
    journey::steps::Goods drawn, popup;
    journey::steps::DrawnCell(cell, "itemicon", "itemicon/Count/Text", drawn, unknown);
    // Without the popup its goods stay empty and the size check below reports it, so no separate
    // failure is needed.
    if (auto* got = a.Shown<csItemrecvPopup>())
        popup = journey::steps::DrawnGoods(got->m_objItemlist.get(), unknown);
    if (!unknown.empty()) a.Fail("reward cells draw " + unknown + ", which names no item");
    // The sizes are tested first, so begin() is not read on empty goods. Only the item is compared
    // here, not its count.
    if (popup.size() != 1 || drawn.size() != 1 || popup.begin()->first != drawn.begin()->first)
        a.Fail("the received popup draws " + journey::steps::GoodsWords(popup) + ", the reward's cell " +
               journey::steps::GoodsWords(drawn));
    return "reward " + k + " marked received" + (a.DevRead() ? " (server: received)" : "") + ", " +
           journey::steps::GoodsMailed(a, drawn);
}

// A finished event quest's claim, on this tab or the next ones.
bool ClaimEventquest(Act& a) {
    // Like ClaimReady, handles one tab for each run and asks for another when it finds nothing to
    // claim.
    auto* list = a.Shown<csEventquestlist>();
    if (!list || !list->m_tfEventlist) return a.Fail("the event quests do not open");
    std::vector<csEventquestitem*> rows;
    list->m_tfEventlist->GetComponentsInChildren<csEventquestitem>(rows, false);
    for (csEventquestitem* row : rows) {
        // Entry 0 of the row's buttons is the claim; entry 2 is the done mark that
        // ShowsEventquestClaimed looks for.
        eng::GameObject* claim = row->m_objButtons[0].get();
        if (!claim || !claim->activeInHierarchy()) continue;
        a.m_Kept["quest"] = std::to_string(row->m_iUniqindex);
        return a.Tap(claim);
    }
    // The tab the screen opens on counts as 1, and the walk only goes upwards. With nothing kept
    // yet, next is 2, whose button is entry 1 of m_objLeftmenus, as tabs count from 1 and entries
    // from 0. It ends once next passes kTabs.
    const int next = std::stoi(a.m_Kept["tab"].empty() ? "1" : a.m_Kept["tab"]) + 1;
    if (next > csEventquestlist::kTabs) return a.Fail("no event quest ready to claim");
    a.m_Kept["tab"] = std::to_string(next);
    a.Again();
    return a.Tap(list->m_objLeftmenus[static_cast<std::size_t>(next - 1)].get());
}

std::string ShowsEventquestClaimed(Act& a) {
    auto* list = a.Shown<csEventquestlist>();
    const std::string quest = a.m_Kept["quest"];
    bool done = false;
    if (list && list->m_tfEventlist) {
        std::vector<csEventquestitem*> rows;
        list->m_tfEventlist->GetComponentsInChildren<csEventquestitem>(rows, false);
        // The claimed row is found again by its unique index; it counts as done only if its done
        // mark exists and is visible.
        for (csEventquestitem* row : rows)
            if (std::to_string(row->m_iUniqindex) == quest && row->m_objButtons[2] &&
                row->m_objButtons[2]->activeInHierarchy())
                done = true;
    }
    if (!done) {
        a.Fail("event quest " + quest + " shows no done mark");
        return "event quest " + quest + " not marked";
    }
    // Any state from 1 up is accepted, unlike the RECVED flags of the other quests, which must be
    // exactly 1.
    if (a.DevRead() && a.Dev().Number("EVENTQUESTS.QUESTS[QUESTINDEX=" + quest + "].STATE").value_or(0) < 1)
        a.Fail("the server did not mark event quest " + quest + " done");
    return "event quest " + quest + " marked done" + (a.DevRead() ? " (server: done)" : "") + ", " +
           ReceivedCame(a, true);
}

// Every entry that has steps begins with a lobby button, so each starts from the lobby and not
// from a screen another one left open. The story completion has neither steps nor a check, only
// the reason why it cannot be played.
const journey::Actions kQuest(
    "quest", 10,
    {
        {"quest claim",
         "ZGS_REWARD_MYQUEST",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnQuest"); }, ClaimReady},
         ShowsQuestClaimed},
        {"milestone claim",
         "ZGS_RECV_MILESTONESKIN",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMilestone"); }, ClaimMilestone, ReadMilestoneReward},
         ShowsMilestoneReward},
        {"attendance claim",
         "ZGS_RECV_CUMULATTENDANCE",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnAttendance"); }, ClaimAttendance},
         ShowsAttendanceClaimed},
        {"event quest claim",
         "ZGS_COMPLETE_EVENTQUEST",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnEventquest"); }, ClaimEventquest},
         ShowsEventquestClaimed},
        {"quest claim of a kind's all",
         "ZGS_REWARD_MYQUEST_ALL",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnQuest"); }, ClaimQuestsAll},
         ShowsQuestsAllClaimed},
        {"story completion",
         "ZGS_EVENT_COMPLETE",
         {},
         nullptr,
         {},
         "no screen opens the story player that reports its end (csEventView): the game opens csEventView2"},
    });

}  // namespace
