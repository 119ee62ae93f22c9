// The quests' actions.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csMilestonerecvView.h"
#include "game/screens/quest/csQuestitem.h"
#include "game/screens/quest/csQuestview.h"

namespace {

using journey::Act;

bool Lit(eng::GameObject* button, const char* face) {
    eng::GameObject* f = button ? button->FindChild(face) : nullptr;
    return f && f->activeInHierarchy();
}

std::vector<csQuestitem*> Rows(csQuestview& view) {
    std::vector<csQuestitem*> rows;
    if (eng::GameObject* list = view.m_tfQuestist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<csQuestitem>()) rows.push_back(row);
    return rows;
}

// The first quest ready to claim, on this tab or the next ones.
bool ClaimReady(Act& a) {
    auto* view = a.Shown<csQuestview>();
    if (!view) return a.Fail("the quests do not open");
    for (csQuestitem* row : Rows(*view)) {
        if (!Lit(row->m_btnReward.get(), "Complete")) continue;
        a.m_Kept["quest"] = std::to_string(row->m_iQuestindex);
        a.m_Kept["type"] = std::to_string(row->m_iQuesttype);
        return a.Tap(row->m_btnReward.get());
    }
    // The tabs from the first on (the screen opens on the one it showed last), each once.
    a.m_Kept["tried"] += std::to_string(view->m_iQuesttype);
    int next = 1;
    while (next < static_cast<int>(view->m_btnLeftmenus.size()) &&
           a.m_Kept["tried"].find(std::to_string(next)) != std::string::npos)
        ++next;
    a.m_Kept["seen"] += " tab " + std::to_string(view->m_iQuesttype) + ":";
    for (csQuestitem* row : Rows(*view))
        a.m_Kept["seen"] += " " + std::to_string(row->m_iQuestindex) +
                            (Lit(row->m_btnReward.get(), "Recved") ? " claimed" : " not finished");
    if (next >= static_cast<int>(view->m_btnLeftmenus.size()))
        return a.Fail("no quest ready to claim (shown:" + a.m_Kept["seen"] + ")");
    a.m_Kept["tab"] = std::to_string(next);
    a.Again();
    return a.Tap(view->m_btnLeftmenus[static_cast<std::size_t>(next)].get());
}

std::string ShowsQuestClaimed(Act& a) {
    auto* view = a.Shown<csQuestview>();
    const std::string quest = a.m_Kept["quest"], type = a.m_Kept["type"];
    csQuestitem* row = nullptr;
    if (view)
        for (csQuestitem* r : Rows(*view))
            if (std::to_string(r->m_iQuestindex) == quest) row = r;
    const std::string shown = "quest " + quest;
    if (!row || !Lit(row->m_btnReward.get(), "Recved")) {
        a.Fail("quest " + quest + " shows no claimed mark");
        return shown + " not marked claimed";
    }
    if (a.DevRead() &&
        a.Dev().Number("QUESTS.QUESTS" + type + "[QUESTINDEX=" + quest + "].RECVED").value_or(0) != 1)
        a.Fail("the server did not mark quest " + quest + " claimed");
    return shown + " marked claimed" + (a.DevRead() ? " (server: claimed)" : "");
}

// The milestone screen's receive button, on the page it opens at (the next one to claim).
bool ClaimMilestone(Act& a) {
    auto* view = a.Shown<csMilestoneView>();
    if (!view) return a.Fail("the milestones do not open");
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
    a.m_Kept["cells"] = std::to_string(view->m_tfItemparent ? view->m_tfItemparent->childCount() : 0);
    a.m_Kept["title"] = view->m_strRecvmessage ? view->m_strRecvmessage->text() : std::string();
    a.m_Kept["skin"] = std::to_string(view->m_iRecvskinindex);
    eng::Ref<eng::GameObject> shown(view->gameObject());
    if (!a.Tap(view->gameObject()->FindChild("OK"))) return false;
    a.Until([shown] { return !shown || !shown->activeInHierarchy(); }, 20.f, "the milestone reward to close");
    return true;
}

std::string ShowsMilestoneReward(Act& a) {
    const std::string page = a.m_Kept["page"];
    if (a.m_Kept["cells"] == "0") a.Fail("milestone " + page + "'s reward shows no item received");
    std::string shown = "milestone " + page + " received \"" + a.m_Kept["title"] + "\", " +
                        a.m_Kept["cells"] + " item(s), skin " + a.m_Kept["skin"];
    if (a.DevRead() && std::to_string(a.Dev().Number("LASTMILESTONESKIN").value_or(0)) != page)
        a.Fail("the server did not mark milestone " + page + " claimed");
    if (a.DevRead() && a.m_Kept["skin"] != "0" && a.Dev().ItemCount(std::stoi(a.m_Kept["skin"])) < 1)
        a.Fail("the server holds no skin " + a.m_Kept["skin"]);
    return shown + (a.DevRead() ? " (server: claimed)" : "");
}

const journey::Actions kQuest("quest", 10,
                              {
                                  {"quest claim",
                                   "ZGS_REWARD_MYQUEST",
                                   {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnQuest"); }, ClaimReady},
                                   ShowsQuestClaimed},
                                  {"milestone claim",
                                   "ZGS_RECV_MILESTONESKIN",
                                   {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMilestone"); },
                                    ClaimMilestone, ReadMilestoneReward},
                                   ShowsMilestoneReward},
                              });

}  // namespace
