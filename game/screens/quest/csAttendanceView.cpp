/*
 * Fills the attendance board and claims its cumulative rewards. InitAttendanceView picks the
 * general or the returning-player table row, fills the reward cells, then marks the days from the
 * last back to the first; the number of stamps found decides which cumulative rewards look
 * claimable. A click starts a coroutine that sends the claim, and only a successful reply reaches
 * ProcessRecvCumulattendance, which changes the marks and tells the lobby. The claim's popup takes
 * its item from the row InitAttendanceView chose, so that call has to come first.
 */
#include "game/screens/quest/csAttendanceView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAttendance.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"

// The list is flat: item, count, item, count. Pair k sits at 2k and 2k+1, so k = 1 reads entries 2
// and 3; a list of two entries fails the check (3 >= 2) and gives 0 and 0.
std::array<int32_t, 2> csAttendanceView::Reward(const std::vector<std::string>* list, size_t k) {
    if (list == nullptr || 2 * k + 1 >= list->size()) return {0, 0};
    return {questui::ToInt((*list)[2 * k]), questui::ToInt((*list)[2 * k + 1])};
}

// A cell without a reward is still written, with item 0 and the count "0", so nothing from the
// template stays visible in it.
void csAttendanceView::FillCell(eng::GameObject* cell, const std::vector<std::string>* list, size_t k) {
    if (cell == nullptr) return;
    const auto [item, count] = Reward(list, k);
    eng::GameObject* icon = cell->FindChild("itemicon");
    questui::SetImage(icon, "", questui::ItemSprite(item));
    questui::SetLabel(questui::ChildAt(icon, {0, 0}), "", std::to_string(count));
    questui::BindItem(icon, item);
}

void csAttendanceView::InitAttendanceView(const std::array<uint8_t, 7>& dailys,
                                          const std::array<uint8_t, 4>& cumuls, bool longtimenosee,
                                          bool /*automatic*/) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t date = um != nullptr ? um->m_iAttendancedate : 0;
    // The stored date is read before it is overwritten. Only the first opening for a given date
    // sees a difference, and that difference is what lets the stamp animate below.
    const int32_t previous = eng::PlayerPrefs::GetInt("ATTENDANCEDATE", 0);
    eng::PlayerPrefs::SetInt("ATTENDANCEDATE", date);

    eng::GameObject* art = m_objOperator.get();
    eng::GameObject* figure = art != nullptr ? art->GetChild(0) : nullptr;
    if (auto* graphic = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr) {
        // With the preference off, the figure is tinted black and shows as a silhouette.
        const bool colour = eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true);
        graphic->SetColor(colour ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
    }

    // Cleared first, so a missing table or row leaves null and the cells fall back to zeros. The
    // pointer set below points into the table store's own optional and is valid only while the
    // store keeps that table.
    m_Attendance = nullptr;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get(); db != nullptr && db->m_Attendances) {
        const std::optional<jsAttendance>& row =
            longtimenosee ? db->m_Attendances->LONGTIMENOSEE : db->m_Attendances->GENERALUSER;
        if (row) m_Attendance = &*row;
    }
    const std::vector<std::string>* daily =
        m_Attendance != nullptr && m_Attendance->DAILYREWARDS ? &*m_Attendance->DAILYREWARDS : nullptr;
    const std::vector<std::string>* cumul =
        m_Attendance != nullptr && m_Attendance->CUMULREWARDS ? &*m_Attendance->CUMULREWARDS : nullptr;
    eng::GameObject* days = m_tfDailyrewarditems.get();
    eng::GameObject* cumuls_ = m_tfCumulrewarditems.get();
    for (int k = 0; k < 7; ++k)
        FillCell(days != nullptr ? days->GetChild(k) : nullptr, daily, static_cast<size_t>(k));
    for (int k = 0; k < 4; ++k)
        FillCell(cumuls_ != nullptr ? cumuls_->GetChild(k) : nullptr, cumul, static_cast<size_t>(k));

    // From day 7 down: nothing after the latest stamped day, then stamps and skipped days.
    m_iStamped = 0;
    // Turns true at the latest stamped day. For stamps 1,1,0,1,0,0,0 days 7 to 5 stay blank, day 4
    // is the latest stamp, day 3 becomes skipped, days 2 and 1 are stamped, and m_iStamped ends at
    // 3.
    bool met = false;
    for (int k = 6; k >= 0; --k) {
        eng::GameObject* cell = days != nullptr ? days->GetChild(k) : nullptr;
        const bool stamped = dailys[static_cast<size_t>(k)] == 1;
        questui::ShowChild(cell, "recved", false);
        questui::ShowChild(cell, "skiped", false);
        if (!met) {
            if (!stamped) continue;
            met = true;
            ++m_iStamped;
            questui::ShowChild(cell, "recved", true);
            // Only the latest stamp gets here, so older stamps appear without animation or sound.
            if (date != previous) {
                eng::GameObject* stamp = cell != nullptr ? cell->FindChild("recved") : nullptr;
                eng::GameObject* animated = stamp != nullptr ? stamp->GetChild(0) : nullptr;
                if (auto* anim = animated != nullptr ? animated->GetComponent<eng::Animation>() : nullptr)
                    anim->Play(kStampAnimation);
                if (csSoundManager* sound = csSoundManager::INSTANCE.get())
                    if (eng::AudioSource* src = sound->m_UISources[1].get()) {
                        src->SetClip(eng::Resources::Load<eng::AudioClip>(kStampSound));
                        src->Play();
                    }
            }
            continue;
        }
        if (stamped) ++m_iStamped;
        questui::ShowChild(cell, stamped ? "recved" : "skiped", true);
    }
    for (int k = 0; k < 4; ++k) {
        eng::GameObject* cell = cumuls_ != nullptr ? cumuls_->GetChild(k) : nullptr;
        questui::ShowChild(cell, "recved", false);
        questui::ShowChild(cell, "curpoint", false);
        // Reward k needs k + 2 stamped days: 3 stamps open rewards 0 and 1, 5 or more open all
        // four, and 0 or 1 stamp opens none. A claimed reward never shows the claimable mark.
        if (cumuls[static_cast<size_t>(k)] == 1) {
            questui::ShowChild(cell, "recved", true);
        } else if (k <= m_iStamped - 2) {
            questui::ShowChild(cell, "curpoint", true);
        }
    }
}

void csAttendanceView::OnClickedRecvCumulreward(int32_t index) {
    if (index < 0 || index > 3) return;
    StartCoroutine(CoRecvCumulattendance(index), "CoRecvCumulattendance");
}

eng::Task csAttendanceView::CoRecvCumulattendance(int32_t index) {
    // The general refusal message is switched off because this coroutine picks its own text:
    // result 2 is already claimed, 1 is expired, and other refusals get the common failure text.
    eng::TaskOf<csOutcome<ZGS_RECV_CUMULATTENDANCE_SUCC_U>> call =
        csRequestTask::Call<ZGS_RECV_CUMULATTENDANCE_SUCC_U>(
            [index](csNetworkManager& n) { return n.SendRecvCumulattendance(index); },
            {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_RECV_CUMULATTENDANCE_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRecvCumulattendance(outcome.value());
    if (outcome.refused())
        csMessagePopup::ShowPopup(outcome.result() == 2   ? kAlreadyText
                                  : outcome.result() == 1 ? kExpiredText
                                                          : csRequestTask::kFailText);
}

void csAttendanceView::ProcessRecvCumulattendance(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec) {
    // The index is the server's: one outside 0..3 names no reward.
    if (rec.m_iCumulindex < 0 || rec.m_iCumulindex > 3) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
        return;
    }
    // The hub is null when no lobby is open; the board's own marks are updated either way.
    // RefreshAttendance comes last, after the cell has changed to claimed.
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshMail();
    const size_t k = static_cast<size_t>(rec.m_iCumulindex);
    const std::vector<std::string>* cumul =
        m_Attendance != nullptr && m_Attendance->CUMULREWARDS ? &*m_Attendance->CUMULREWARDS : nullptr;
    const std::vector<ZGS_MYITEM> items{ZGS_MYITEM{Reward(cumul, k)[0], 1}};
    csItemrecvPopup::ShowItemrecvPopup(questui::PopupText("csAttendanceView1-1"), &items);
    eng::GameObject* cells = m_tfCumulrewarditems.get();
    eng::GameObject* cell = cells != nullptr ? cells->GetChild(rec.m_iCumulindex) : nullptr;
    questui::ShowChild(cell, "curpoint", false);
    questui::ShowChild(cell, "recved", true);
    if (hub != nullptr) hub->RefreshAttendance();
}

// Hidden before it is destroyed, so the board is gone from view at once.
void csAttendanceView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
