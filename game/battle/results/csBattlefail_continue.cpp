// The fail screen's continue exchange with the game server.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {
constexpr float kEndDelay = 2.f;  // seconds between a refusal's text and the lost battle's end
}  // namespace

std::string_view csBattlefail::ContinueFailText(int32_t result) {
    switch (result) {
        case 1:
            return "이어하기 아이템이 더 이상없습니다.\n전투결산으로 진행합니다.";
        case 2:
            return "더 이상 이어할 수 없습니다.\n전투결산으로 진행합니다.";
        default:
            return csRequestTask::kFailText;
    }
}

eng::Task csBattlefail::CoContinueBattle(int32_t adver) {
    m_bContinuing = true;
    const int32_t missionindex = m_iMissionindex;
    const csRequestTask::Sender send = [missionindex, adver](csNetworkManager& n) {
        return n.SendMissionContinue(missionindex, adver);
    };
    // Asked as the battle's own requests are: an answer lost on its way (the server may have taken
    // the item) is named and asked again, and the server answers the same continue once more.
    csOutcome<ZGS_MISSION_CONTINUE_SUCC_U> outcome;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Until the answer is taken, the snapshot holds the fleet as the continue revives it: a client
    // stopped meanwhile resumes the mission, which the server may hold open and revived, its item
    // taken (the resume asks which).
    const csHero* fallen = gm ? gm->HERO() : nullptr;
    const bool marked = fallen != nullptr;
    if (marked) csResumeSnapshot::AskContinue(fallen->TOTALHP());
    if (csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr) {
        eng::TaskOf<csReplyAnswer> call = mode->CoCallBattle(send, 1, typeid(ZGS_MISSION_CONTINUE_SUCC_U));
        outcome = csOutcome<ZGS_MISSION_CONTINUE_SUCC_U>(co_await call);
    } else {
        eng::TaskOf<csOutcome<ZGS_MISSION_CONTINUE_SUCC_U>> call =
            csRequestTask::Call<ZGS_MISSION_CONTINUE_SUCC_U>(send,
                                                             {.showRefusal = false, .showUnreadable = false});
        outcome = co_await call;
    }
    // A revived fleet's screen is going: it takes no second continue, even one pressed before the
    // frame ends (a quick answer can finish the request within the press).
    m_bContinuing = outcome.ok();
    if (marked) csResumeSnapshot::ContinueAnswered(outcome.ok());
    if (outcome.givenUp()) co_return;
    if (outcome.ok()) {
        // The fleet comes back where the battle began, with the battle clock running again.
        if (csGameManager* battle = csGameManager::INSTANCE.get())
            battle->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
        eng::Destroy(gameObject());
        co_return;
    }
    if (outcome.unreadable())
        eng::Debug::LogWarning("continue: unexpected reply {:#x}", outcome.answer().Opcode());
    csMessagePopup::ShowPopup(ContinueFailText(outcome.result()));
    m_bContinuing = true;  // no second try: the battle ends
    // In real time: a battle clock stopped meanwhile must not hold the lost screen.
    co_await eng::WaitRealtime(kEndDelay);
    OnClickedGiveup();
}

void csBattlefail::Update() {
    // The back key gives up, as the screen's exit does; a question over it takes the key first.
    if (!csUIView::IsBlockingPopupOpen() && csUIView::TakeBackKey()) OnClickedGiveup();
}
