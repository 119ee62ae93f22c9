// Every battle's requests: sent until their answer came, a lost or unreadable answer asked again,
// the reconnect countdown between tries, and the way out of a battle whose end was refused.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/battle/csDebriManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOverlayHold.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csRequestTask.h"

namespace {

// The countdown's popup goes with the countdown, however it ends (its task stopped with the screen
// that waited for it too).
struct csCountdownPopup {
    eng::Ref<eng::GameObject> popup;
    ~csCountdownPopup() {
        if (eng::GameObject* obj = popup.get()) eng::Destroy(obj);
    }
};

}  // namespace

int32_t csDebriManager::ReconnectSeconds(int32_t failures) {
    if (failures <= 1) return 0;
    return static_cast<int32_t>(std::min<int64_t>(3 * int64_t{failures}, 20));
}

std::string csDebriManager::BattleName() const {
    switch (m_iBattletype) {
        case 1:
            return fmt::format("mission {}", m_iMission);
        case 2:
            return fmt::format("moi war {}", m_iMission);
        case 3:
            return fmt::format("decoy battle {}", m_iMission);
        case 4:
            return "solo battle";
        case 5:
            return "three-on-three battle";
        case 7:
            return "abyss battle";
        case 8:
            return fmt::format("debris war {}", m_iMission);
        default:
            return fmt::format("battle of type {}", m_iBattletype);
    }
}

eng::Task csDebriManager::CoResendWait(int32_t failures, csResend resend) {
    if (resend == csResend::NextFrame) {
        co_await eng::NextFrame();
        co_return;
    }
    const int32_t seconds = ReconnectSeconds(failures);
    if (seconds == 0) co_return;  // the first failure resends at once
    m_bSendfailing = true;
    eng::TaskOf<bool> countdown = CoReconnectCountdown(seconds);
    co_await countdown;
}

eng::TaskOf<csReplyAnswer> csDebriManager::CoCallBattle(csBattlesender send, int32_t emptyframes,
                                                        const std::type_info& want, csResend resend) {
    int32_t failures = 0;
    csBatchClaim claim;
    for (;;) {
        csUserManager* user = csUserManager::INSTANCE.get();
        csNetworkManager* net = user ? user->m_NetworkManager.get() : nullptr;
        if (!net) co_return csReplyAnswer{};
        const eng::Ref<csWexnet> connection = send(*net);
        m_bSendfailing = !connection;
        if (connection) {
            claim.Sent(*net);
            const int32_t asked = net->AskedOpcode();
            do co_await eng::NextFrame();
            while (net->IsReceiving());
            claim.Taken();
            if (net->IsBatchComplete() && net->GetReplies().empty()) {
                // An empty batch is sent again, silently and without counting.
                if (csWexnet* c = connection.get()) eng::Destroy(c->gameObject());
                for (int32_t i = 0; i < emptyframes; ++i) co_await eng::NextFrame();
                continue;
            }
            csReplyAnswer answer = csRequestTask::ReadAnsweredBatch(*net, want);
            const std::string lost = LostAnswer(answer, asked);
            if (lost.empty()) {
                m_iFailedattempts = 0;
                co_return answer;
            }
            // A reply that cannot be read is lost as a dropped connection loses it: say so, and ask
            // again under the same rule as a send that found no connection.
            eng::Debug::LogWarning("{}: {}; asking again", BattleName(), lost);
            m_arrLostanswers.push_back(lost);
        }
        FailedAttempt();
        eng::Task waited = CoResendWait(++failures, resend);
        co_await waited;
    }
}

eng::TaskOf<csReplyAnswer> csDebriManager::CoCallEnd(csBattlesender send, const std::type_info& want) {
    csOverlayHold overlay;
    co_await eng::NextFrame();
    const size_t lostbefore = m_arrLostanswers.size();
    eng::TaskOf<csReplyAnswer> call = CoCallBattle(std::move(send), 1, want, csResend::NextFrame);
    csReplyAnswer answer = co_await call;
    // Refused once its answer had been lost: the server may have taken the end the first time and
    // refuse the same end again. What it paid then is read back, so the screens after the battle
    // show the player's goods as the server holds them.
    if (answer.End() == csReplyEnd::Refused && m_arrLostanswers.size() > lostbefore) {
        eng::Debug::LogWarning("{}: the end asked again was refused; reading the player's state",
                               BattleName());
        eng::TaskOf<bool> read = csPurchaseDoubt::ReadServerState();
        co_await read;
    }
    co_return answer;
}

eng::GameObject* csDebriManager::ShowLoadingOnCanvas() {
    csLoadingManager* loading = csLoadingManager::INSTANCE.get();
    if (!loading) return nullptr;
    eng::Transform* parent = transform()->parent();
    eng::GameObject* canvas = parent ? parent->gameObject()->FindChild("Canvas") : nullptr;
    return loading->ShowLoadingView(canvas ? canvas->transform() : nullptr);
}

std::string csDebriManager::LostAnswer(const csReplyAnswer& answer, int32_t asked) {
    const auto name = [](int32_t opcode) {
        const std::string_view known = proto::OpcodeName(opcode);
        return known.empty() ? fmt::format("0x{:08X}", static_cast<uint32_t>(opcode)) : std::string(known);
    };
    const std::string request = asked != 0 ? name(asked) : std::string("the request");
    switch (answer.End()) {
        case csReplyEnd::Success:
        case csReplyEnd::Refused:
            return {};
        case csReplyEnd::GivenUp:
            return fmt::format(
                "the connection was lost before the answer to {} (replies that came whole: {})", request,
                answer.Records().size());
        case csReplyEnd::Unreadable:
            break;
    }
    // Every reply read and none the answer: it did not come, as if lost on its way.
    if (answer.Opcode() == 0)
        return fmt::format("the replies to {} hold no answer ({} replies)", request, answer.Records().size());
    // A reply read whole (another request's refusal) or of no known kind is no answer; one of a
    // known kind that did not read, an answer that cannot be read.
    const bool decoded = std::any_of(
        answer.Records().begin(), answer.Records().end(),
        [&](const csReplyAnswer::Record& r) { return r.opcode == answer.Opcode() && r.type != nullptr; });
    const bool known = !proto::OpcodeName(answer.Opcode()).empty();
    return fmt::format(fmt::runtime(known && !decoded ? "reply {} to {} cannot be read ({} bytes)"
                                                      : "reply {} is no answer to {} ({} bytes)"),
                       name(answer.Opcode()), request, answer.Size());
}

eng::TaskOf<bool> csDebriManager::CoReconnectCountdown(int32_t seconds) {
    const csCountdownPopup shown{
        csMessagePopup::ShowPopup(ReconnectText(seconds), csMessagePopup::csAction{})};
    const eng::Ref<eng::GameObject>& popup = shown.popup;
    // Without a popup to close, the wait still runs its course: a retry never spins within a frame.
    const bool closable = static_cast<bool>(popup);
    for (int32_t i = 0; i < seconds; ++i) {
        // Frame by frame: OK closes the popup, and the request goes again at once.
        for (float waited = 0.f; (popup || !closable) && waited < 1.f; waited += eng::Time::deltaTime)
            co_await eng::NextFrame();
        if (closable && !popup) break;
        if (eng::GameObject* obj = popup.get())
            if (auto* p = obj->GetComponent<csMessagePopup>())
                if (eng::Text* label = p->m_strMessage.get()) label->SetText(CountdownText(seconds - i - 1));
    }
    if (eng::GameObject* obj = popup.get()) {
        eng::Destroy(obj);
        co_await eng::NextFrame();
    }
    co_return true;
}

std::string csDebriManager::ReconnectText(int32_t seconds) {
    return "통신이 원활하지 않습니다.\n" + std::to_string(seconds) +
           "초 후에 자동으로 재연결을 시도합니다.\n확인을 누르시면 재연결을 바로 시도합니다.";
}

std::string csDebriManager::CountdownText(int32_t seconds) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const std::string& code = data ? data->m_Popupcodes.GetText("csBattlefail1-1") : std::string();
    return code.empty() ? ReconnectText(seconds) : eng::Format(code, seconds);
}

void csDebriManager::ShowEndRefused(std::string_view text) {
    eng::Ref<csDebriManager> self(this);
    csMessagePopup::ShowPopup(text, csMessagePopup::csAction([self] {
                                  if (csDebriManager* mode = self.get()) mode->LeaveEndedBattle();
                              }));
}

void csDebriManager::LeaveEndedBattle() {
    csNavigator* nav = csNavigator::CURRENT;
    switch (m_iBattletype) {
        case 4:
        case 5:
        case 7:
            // As the arena's and the abyss' results leave: back to their screen under the lobby.
            if (nav) {
                nav->DestroyGame();
                nav->BattleEnd(false);
                nav->RefreshGamemode(false);
                nav->RefreshMainlobby(1);
                nav->LobbyMusicStart();
            }
            break;
        case 3:
            LeaveBattle();
            if (nav) nav->GotoHomeland();
            break;
        default:
            LeaveBattle();
            break;
    }
}
