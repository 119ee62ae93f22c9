/*
 * Lets the player choose how many tickets to spend on sweeping a mission, sends the request and
 * hands the result to the clear screen. The count label holds the choice: buttons, slider and
 * input field write it, and the sweep reads it back. From the click until the answer is handled a
 * busy flag blocks a second sweep and the exit. The coroutine then turns the reply into runs,
 * waits until the clear screen is closed and destroys this view.
 */
#include "game/screens/mission/csSweepticketView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csSweepClear.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

const char* SweepFailText(int32_t code) {
    switch (code) {
        case 1:
            return "소탕권이 부족합니다.";
        case 2:
            return "함대에너지가 부족합니다.";
        default:
            return csRequestTask::kFailText;
    }
}

}  // namespace

int32_t csSweepticketView::OwnedTickets() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 0;
    const auto it = um->m_hashMyitems.find(kTicket);
    return it == um->m_hashMyitems.end() ? 0 : it->second.m_iCount;
}

// Filled anew at each show, so tickets and energy follow what was spent since; this also puts the
// count back to 1.
void csSweepticketView::OnShow() {
    InitSweepticketView(m_iMissionindex);
    csUIView::OnShow();
}

void csSweepticketView::InitSweepticketView(int32_t missionindex) {
    m_iMissionindex = missionindex;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (m_strFleetenergyA && um && db && db->m_Services) {
        const int32_t max = db->m_Services->HEARTMAXCOUNT;
        if (m_strFleetenergyB)
            m_strFleetenergyB->SetText(std::to_string(um->m_iHeartcount) + " / " + std::to_string(max));
        // Cast before dividing, or 30 of 120 would come out as 0 instead of 0.25.
        if (!m_imgFleetenergyBs.empty() && m_imgFleetenergyBs[0])
            m_imgFleetenergyBs[0]->SetFillAmount(static_cast<float>(um->m_iHeartcount) /
                                                 static_cast<float>(max));
    }
    const int32_t owned = OwnedTickets();
    const std::string ownedText = std::to_string(owned);
    if (m_strTotalcount) m_strTotalcount->SetText("/ " + ownedText);
    if (eng::Image* icon = m_objItemicon ? m_objItemicon->GetComponent<eng::Image>() : nullptr)
        icon->SetSprite(inventory::ItemSprite(kTicket));
    if (m_strMincount) m_strMincount->SetText("0");
    if (m_strMaxcount) m_strMaxcount->SetText(ownedText);
    if (eng::Slider* s = m_sldItemcount.get()) {
        // The maximum goes first, since a value is clamped to the range in force when it is set.
        s->SetMaxValue(static_cast<float>(owned));
        s->SetMinValue(0.f);
        s->SetValue(1.f);
    }
    // Written last: it reads 1 even where the slider clamped to a smaller maximum.
    if (m_strCurcount) m_strCurcount->SetText("1");
}

int32_t csSweepticketView::Count(const eng::Ref<eng::Text>& label) const {
    return label ? inventory::ParseCount(label->text()) : 0;
}

void csSweepticketView::SetCount(int32_t count) {
    if (m_strCurcount) m_strCurcount->SetText(std::to_string(count));
    if (m_sldItemcount) m_sldItemcount->SetValue(static_cast<float>(count));
}

void csSweepticketView::OnClickedPlus() {
    // The bounds come from the labels set at opening: at 5 of 5, plus gives min(6, 5) = 5.
    SetCount(std::min(Count(m_strCurcount) + 1, Count(m_strMaxcount)));
}

void csSweepticketView::OnClickedMinus() {
    SetCount(std::max(Count(m_strCurcount) - 1, Count(m_strMincount)));
}

// The fraction is cut off, so 2.9 reads 2.
void csSweepticketView::OnSliderChanged(float value) {
    if (m_strCurcount) m_strCurcount->SetText(std::to_string(static_cast<int32_t>(value)));
}

void csSweepticketView::OnInputend(const std::string& text) {
    // An empty field leaves the count as it was.
    if (text.empty()) return;
    // A typed count is read without throwing and kept within the owned tickets.
    SetCount(std::clamp(inventory::ParseCount(text), 0, std::max(OwnedTickets(), 0)));
}

void csSweepticketView::OnClickedSweep() {
    const int32_t count = Count(m_strCurcount);
    if (count == 0 || m_bSweeping) return;
    // Set before the coroutine starts, so a second click cannot send a second request.
    m_bSweeping = true;
    StartCoroutine(CoSweepMission(count), "CoSweepMission");
}

void csSweepticketView::OnClickedExit() {
    // Leaving mid-request would drop the batch the server already spent tickets on.
    if (m_bSweeping) return;
    Close();
}

void csSweepticketView::Close() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

// A start record opens a run and the completions after it belong to that run: start, complete,
// complete, start, complete gives runs of 2 and 1. Completions ahead of the first start are
// dropped.
std::vector<csSweeprun> csSweepticketView::ProcessSweepReplies(const csReplyAnswer& answer) {
    std::vector<csSweeprun> runs;
    csSweeprun* current = nullptr;
    for (const csReplyAnswer::Record& r : answer.Records()) {
        if (r.Is(ZGSProtocol::ZGS_MISSION_START_SUCC_U)) {
            // Growing the vector may move its runs, but the pointer is taken anew each time one is
            // added.
            current = &runs.emplace_back();
        } else if (const auto* rec = r.As<ZGS_COMPLETE_MISSION_U>(); rec != nullptr && current != nullptr) {
            current->push_back(*rec);
        }
    }
    return runs;
}

eng::Task csSweepticketView::CoSweepMission(int32_t count) {
    csBusyHold<csSweepticketView> hold{eng::Ref<csSweepticketView>(this), &csSweepticketView::m_bSweeping};
    // Copied so that the request holds plain values and not the view.
    const int32_t mission = m_iMissionindex;
    eng::TaskOf<csOutcome<ZGS_SWEEP_MISSION_SUCC_U>> call = csRequestTask::Call<ZGS_SWEEP_MISSION_SUCC_U>(
        [mission, count](csNetworkManager& n) { return n.SendSweepMission(mission, count); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_SWEEP_MISSION_SUCC_U> outcome = co_await call;
    // The reply table applied the runs' rewards, the tickets and hearts spent and the gold.
    if (outcome.ok())
        if (csLobbyHub* hub = csLobbyHub::CURRENT) {
            hub->RefreshFleetenergy();
            hub->RefreshMygold();
        }
    // The request was told to stay quiet, so refusals get their text here. A fail record whose
    // body could not be read is treated the same way.
    if (outcome.refused() || (outcome.unreadable() &&
                              outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_SWEEP_MISSION_FAIL_U)))
        csMessagePopup::ShowPopup(SweepFailText(outcome.result()), false);
    std::vector<csSweeprun> runs = ProcessSweepReplies(outcome.answer());
    // Cleared here so that the exit works while the clear screen is up.
    m_bSweeping = false;
    csSweepClear* clear = m_SweepClear.get();
    if (runs.empty() || clear == nullptr) {
        Close();
        co_return;
    }
    // Must be active before the loop below, which takes an inactive clear screen as closed.
    clear->gameObject()->SetActive(true);
    clear->InitSweepClear(std::move(runs));
    while (clear->gameObject()->activeSelf()) co_await eng::NextFrame();
    Close();
}
