/*
 * Fills one quest row from its table row and the player's progress, and runs the claim of its
 * reward. InitQuestitem must come first: it stores the quest's identity, target and progress,
 * which the later updates and the button press rely on. A press either explains why nothing can be
 * claimed or starts a coroutine that sends the request and waits for the outcome. A successful
 * outcome updates this row, the lobby hub and the owning view, then shows the received items.
 * SetRewardLook is the one place that changes the claimed flag, so button look and flag stay in
 * step.
 */
#include "game/screens/quest/csQuestitem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csPopupcodes.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/screens/quest/csQuestview.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Main quests use the first colour and all others the second, on both the icon background and the
// progress fill.
constexpr eng::Color kMainColor{1.f, 0.8493133f, 0.f, 1.f};
constexpr eng::Color kSubColor{0.f, 0.7717738f, 1.f, 1.f};

void Tint(eng::Image* img, eng::Color c) {
    if (img != nullptr) img->SetColor(c);
}

}  // namespace

// The empty string for unknown values, never null, lets the caller test the first character
// directly.
const char* csQuestitem::QuesticonPath(int32_t questicon) {
    switch (questicon) {
        case 1:
            return "Images/UI/Lobby/titleicon-worldmap";
        case 2:
            return "Images/UI/Lobby/titleicon-homeland";
        case 3:
            return "Images/UI/Lobby/titleicon-battleship";
        case 4:
            return "Images/UI/Lobby/titleicon-mothership";
        case 5:
            return "Images/UI/Lobby/titleicon-inven";
        case 6:
            return "Images/UI/Lobby/titleicon-community";
        case 7:
            return "Images/UI/Lobby/titleicon-data";
        default:
            return "";
    }
}

// Can be called again on the same row: texts and progress are overwritten and the old reward cells
// are removed. The view pointer is kept for use after a claim.
bool csQuestitem::InitQuestitem(csQuestview* view, int32_t questtype, int32_t questindex, int32_t progress,
                                bool rewarded, const csTablerow* row) {
    m_Questview = view;
    m_iQuestindex = questindex;
    m_iQuesttype = questtype;

    // Types above 10 are main quests, so 11 is marked "MAIN" and 10 is marked "SUB".
    const bool main = questtype > 10;
    const char* mark = main ? "MAIN" : "SUB";
    questui::SetText(m_strIcontype.get(), mark);
    Tint(m_imgIconback.get(), main ? kMainColor : kSubColor);
    Tint(m_imgFill.get(), main ? kMainColor : kSubColor);
    // D3 pads the index to three digits: main quest 7 titled "Scout" reads "MAIN/007.Scout".
    questui::SetText(m_strTitle.get(),
                     eng::Format("{0}/{1:D3}.{2}", mark, questindex, questui::Cell(row, "TITLE_ENG")));
    questui::SetText(m_strContent.get(), questui::Cell(row, "DESC_ENG"));
    const char* icon = QuesticonPath(questui::CellInt(row, "QUESTICON"));
    // For an unknown icon value or a sprite that cannot be found, the image keeps the picture it
    // already has.
    if (*icon != '\0') {
        if (eng::Image* img = m_imgQuesticon.get())
            if (eng::Sprite* s = questui::Sprite(icon)) img->SetSprite(s);
    }

    // The target is stored before anything is compared with it; ChangeQuestitem and
    // OnClickedReward reuse it later without the table row.
    m_iTarget = questui::CellInt(row, "PROGRESS");
    if (eng::Slider* bar = m_sldProgress.get()) {
        bar->SetMaxValue(static_cast<float>(m_iTarget));
        bar->SetValue(static_cast<float>(std::min(progress, m_iTarget)));
    }
    // Progress is capped for display only: 12 towards a target of 10 reads "10 / 10", while the
    // uncapped 12 is what gets stored below.
    questui::SetText(m_strProgress.get(),
                     std::to_string(std::min(progress, m_iTarget)) + " / " + std::to_string(m_iTarget));

    // Cells from an earlier fill go first, otherwise a second call would append its rewards to the
    // old ones.
    csUIView::DestroyChildren(m_tfRewardparent.get());
    // The two columns are parallel lists: item i takes count i. With items "101,102" and counts
    // "5", item 101 shows 5, while 102 has no count, falls back to 0 and shows no number.
    const std::vector<std::string> items = questui::Split(questui::Cell(row, "ITEMINDEX"));
    const std::vector<std::string> counts = questui::Split(questui::Cell(row, "DATA1"));
    for (size_t i = 0; i < items.size(); ++i) {
        // A row without rewards has one empty entry: no cell for it.
        if (items[i].empty()) continue;
        // Every entry uses the same template and parent, so the loop stops at the first cell that
        // cannot be made.
        eng::GameObject* cell = csUIView::PlaceUnder(m_pfGameitem.get(), m_tfRewardparent.get());
        if (cell == nullptr) break;
        const int32_t item = questui::ToInt(items[i]);
        questui::BindItem(cell, item);
        questui::SetImage(cell, "Item", questui::ItemSprite(item));
        const int32_t count = i < counts.size() ? questui::ToInt(counts[i]) : 0;
        // Counts of 0 and 1 leave the cell's count object as the template has it.
        if (count > 1) {
            questui::ShowChild(cell, "Count", true);
            questui::SetLabel(cell, "Count/Text", std::to_string(count));
        }
    }

    const bool finished = progress >= m_iTarget;
    m_iProgress = progress;
    SetRewardLook(rewarded, finished);
    return finished && !rewarded;
}

// Exactly one of the three button looks is on after each call, and claimed wins over finished:
// with rewarded true, "Complete" and "Disable" are both off whatever finished says. The flag saved
// here is what OnClickedReward checks; finished is not saved, as a press works it out again from
// progress and target.
void csQuestitem::SetRewardLook(bool rewarded, bool finished) {
    eng::GameObject* button = m_btnReward.get();
    questui::Show(m_objComplete.get(), rewarded);
    questui::ShowChild(button, "Recved", rewarded);
    questui::ShowChild(button, "Complete", !rewarded && finished);
    questui::ShowChild(button, "Disable", !rewarded && !finished);
    m_bRewarded = rewarded;
    // Only a finished quest not yet claimed is claimed; a press on the other looks says why not.
    questui::SetText(m_strRewardwords.get(), rewarded ? "Claimed" : finished ? "Claim" : "Not finished");
}

void csQuestitem::ChangeQuestitem(int32_t questindex, int32_t progress, int32_t state) {
    // Updates for other quests are ignored, so a caller may offer the same update to several rows.
    if (questindex != m_iQuestindex) return;
    m_iProgress = progress;
    const int32_t shown = std::min(progress, m_iTarget);
    if (eng::Slider* bar = m_sldProgress.get()) bar->SetValue(static_cast<float>(progress));
    questui::SetText(m_strProgress.get(), std::to_string(shown) + " / " + std::to_string(m_iTarget));
    // A state of 1 means claimed; any other value leaves the look to progress against the target.
    SetRewardLook(state == 1, progress >= m_iTarget);
}

void csQuestitem::OnClickedReward() {
    // No request is sent for a claimed or unfinished quest. The claimed text takes precedence;
    // otherwise the popup gives the numbers, for example 3 / 10.
    if (m_bRewarded || m_iProgress < m_iTarget) {
        csMessagePopup::ShowPopup(m_bRewarded ? PopupTextOr("csQuestitem1-1", kClaimedText)
                                              : eng::Format(PopupTextOr("csQuestitem1-2", kUnfinishedText),
                                                            std::min(m_iProgress, m_iTarget), m_iTarget),
                                  false);
        return;
    }
    StartCoroutine(CoRewardMyquest(m_iQuesttype, m_iQuestindex), "CoRewardMyquest");
}

// Suspends until the call has an outcome. The generic refusal message is switched off because
// refusals get their own popup below, where result 1 has a separate text from the rest.
eng::Task csQuestitem::CoRewardMyquest(int32_t questtype, int32_t questindex) {
    eng::TaskOf<csOutcome<ZGS_REWARD_MYQUEST_SUCC_U>> call = csRequestTask::Call<ZGS_REWARD_MYQUEST_SUCC_U>(
        [questtype, questindex](csNetworkManager& n) { return n.SendRewardMyquest(questtype, questindex); },
        {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_REWARD_MYQUEST_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRewardMyquest(outcome.value());
    if (outcome.refused())
        csMessagePopup::ShowPopup(outcome.result() == 1 ? csQuestview::kTimeoverText
                                                        : csRequestTask::kFailText);
}

// Runs only for a successful outcome. The hub, the view and the popup may each be absent, and the
// remaining steps still run.
void csQuestitem::ProcessRewardMyquest(const ZGS_REWARD_MYQUEST_SUCC_U& rec) {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) {
        hub->RefreshUserlevel();
        hub->RefreshMygold();
    }
    // The row is marked claimed before the view is told, so a further press gives the claimed
    // message instead of a second request.
    SetRewardLook(true, true);
    if (hub != nullptr) hub->RefreshQuest();
    if (csQuestview* view = m_Questview.get()) {
        view->RewardQuestSuccU(rec.m_iQuesttype, rec.m_iQuestindex);
        const ZGS_MYQUEST& next = rec.m_arrNextquest[0];
        // Only the first follow-up entry is read, and an index below 1 means there is none. The
        // claimed quest's index and type are passed along with the new index, progress and claim
        // state, so the view can tell which entry is being replaced.
        if (next.m_iQuestindex >= 1)
            view->ChangeQuestinfo(rec.m_iQuestindex, rec.m_iQuesttype, next.m_iQuestindex, next.m_iProgress,
                                  next.m_iRecved);
    }
    if (eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&rec.m_arrItems)) {
        if (auto* p = popup->GetComponent<csItemrecvPopup>())
            questui::SetText(p->m_strContent.get(), questui::PopupText("csExtrastore1-3"));
    }
}
