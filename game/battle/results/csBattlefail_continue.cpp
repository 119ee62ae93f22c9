// The fail screen's continue exchange with the game server.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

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
    enum class Outcome { None, Revive, Refused } outcome = Outcome::None;
    int32_t result = 0;
    const int32_t missionindex = m_iMissionindex;
    eng::TaskOf<bool> request = csRequestTask::Request(
        [missionindex, adver](csNetworkManager& n) { return n.SendMissionContinue(missionindex, adver); },
        [&](std::vector<PacketEntry>& replies) {
            const PacketEntry& r = replies.front();
            const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
            if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE_SUCC_U)) {
                ZGS_MISSION_CONTINUE_SUCC_U rec;
                if (!csREAD_ZGSProtocol::csREAD_ZGS_MISSION_CONTINUE_SUCC_U(payload, rec)) {
                    eng::Debug::LogWarning("continue: the reply does not decode");
                    outcome = Outcome::Refused;
                    return;
                }
                if (csUserManager* user = csUserManager::INSTANCE.get()) user->ApplyMissionContinueSucc(rec);
                outcome = Outcome::Revive;
                return;
            }
            if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE_FAIL_U)) {
                ZGS_MISSION_CONTINUE_FAIL_U rec;
                if (csREAD_ZGSProtocol::csREAD_ZGS_MISSION_CONTINUE_FAIL_U(payload, rec))
                    result = rec.m_iResult;
            } else {
                eng::Debug::LogWarning("continue: unexpected reply {:#x}", r.m_iOpcode);
            }
            outcome = Outcome::Refused;
        },
        {.firstOnly = true});
    const bool answered = co_await request;
    // A revived fleet's screen is going: it takes no second continue, even one pressed before the
    // frame ends (a quick answer can finish the request within the press).
    m_bContinuing = outcome == Outcome::Revive;
    if (!answered) co_return;
    if (outcome == Outcome::Revive) {
        // The fleet comes back where the battle began, with the battle clock running again.
        if (csGameManager* gm = csGameManager::INSTANCE.get())
            gm->Resurrection(nullptr, 0, 0, nullptr, false, 0, 0);
        eng::Destroy(gameObject());
        co_return;
    }
    csMessagePopup::ShowPopup(ContinueFailText(result));
    m_bContinuing = true;  // no second try: the battle ends
    co_await eng::WaitSeconds(kEndDelay);
    OnClickedGiveup();
}
