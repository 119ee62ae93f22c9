/*
 * Builds the lead picker from the user's owned operators and asks the server to change the lead. A
 * tap on an icon travels as a message to OnClikcedIcon, which moves the marker and then either
 * closes the picker or starts CoSetSenior. The answer arrives on one of two paths: normally the
 * coroutine awaits it, but while the invasion screen is active that screen hands it to
 * ProcessSetsenior. Both paths end in OnClickedExit, which destroys the picker's object.
 */
#include "game/screens/operator/csChangeoperatorView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/data/csBundleManager.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

void csChangeoperatoricon::OnClickedIcon() {
    // The handler is found by name, so this string has to match the ENG_MSG entry of
    // csChangeoperatorView letter for letter.
    if (eng::GameObject* parent = m_lpParent.get())
        eng::SendMessage(parent, "OnClikcedIcon", static_cast<int>(m_iUniqindex));
}

// Expects a fresh picker: icons are appended to the parent and earlier ones are not removed.
void csChangeoperatorView::InitChangeoperatoricon(int32_t senioroperatorindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    eng::GameObject* parent = m_tfIconparent.get();
    const eng::ObjectTemplate* tmpl = m_pfOperatoricon.get();
    if (user == nullptr || parent == nullptr || tmpl == nullptr) return;
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (const auto& [uniq, record] : user->m_hashMyoperators) {
        eng::GameObject* obj = eng::Instantiate(tmpl, parent);
        if (obj == nullptr) continue;
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* icon = obj->GetComponent<csChangeoperatoricon>()) {
            icon->m_lpParent = gameObject();
            icon->m_iOperatorindex = record.m_iOperatorindex;
            icon->m_iUniqindex = record.m_iUniqindex;
        }
        // Without a bundle manager the sprite is set to null instead of keeping the template's
        // picture. Kind 4 is padded to icon-item-char-004.
        if (auto* img = obj->GetComponent<eng::Image>())
            img->SetSprite(bundles != nullptr
                               ? bundles->Resourceload(eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}",
                                                                   record.m_iOperatorindex))
                               : nullptr);
        // The lead is matched by kind, but its owned number is what gets stored, because taps
        // carry owned numbers. With no match m_iSenioruniqindex keeps its default of 0.
        if (record.m_iOperatorindex == senioroperatorindex) {
            m_iSenioruniqindex = record.m_iUniqindex;
            if (eng::GameObject* mark = inventory::Child(obj, 0)) mark->SetActive(true);
        }
    }
}

void csChangeoperatorView::OnClikcedIcon(int32_t uniqindex) {
    if (eng::GameObject* parent = m_tfIconparent.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            // The marker moves at once, before the server has answered, and is switched off on the
            // other icons in the same pass.
            eng::GameObject* obj = parent->GetChild(i);
            const auto* icon = obj->GetComponent<csChangeoperatoricon>();
            if (eng::GameObject* mark = inventory::Child(obj, 0))
                mark->SetActive(icon != nullptr && icon->m_iUniqindex == uniqindex);
        }
    if (uniqindex == m_iSenioruniqindex) {
        OnClickedExit();
        return;
    }
    StartCoroutine(CoSetSenior(true, uniqindex, 0), "CoSetSenior");
}

eng::Task csChangeoperatorView::CoSetSenior(bool check, int32_t uniqindex, int32_t skinindex) {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    const int32_t checkflag = check ? 1 : 0;
    // The branch is chosen once, before sending. Here the coroutine only sends: it ends without
    // closing the picker, which stays open until ProcessSetsenior runs.
    if (hub != nullptr && hub->InvasionViewActive()) {
        // The invasion screen reads the reply and hands it to ProcessSetsenior.
        inventory::BusyHold overlay;
        co_await eng::NextFrame();
        for (;;) {
            // The manager is fetched again on each turn, since it may be null or refuse the send
            // in one frame and accept it in a later one. The overlay is a local, so it is held
            // through these waits and released when the coroutine returns.
            csNetworkManager* net = csRequestTask::Network();
            if (net != nullptr && net->SendSetSeniorOperator(uniqindex, checkflag, skinindex, false)) break;
            co_await eng::NextFrame();
        }
        co_return;
    }
    // A refusal or a lost answer shows the generic text; the picker closes in every case.
    eng::TaskOf<csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U>> call =
        csRequestTask::Call<ZGS_SET_SENIOR_OPERATOR_SUCC_U>(
            [uniqindex, checkflag, skinindex](csNetworkManager& n) {
                // The values are captured by copy, so the sender does not depend on the
                // coroutine's own variables.
                return n.SendSetSeniorOperator(uniqindex, checkflag, skinindex, true);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U> outcome = co_await call;
    // Only success and this request's own refusal have an effect here. Any other outcome, such as
    // the refusal of a different request, goes straight to the close.
    if (outcome.ok()) {
        // The lobby is looked up again because it may have changed during the wait; the pointer
        // read at the start is not reused.
        if (csLobbyHub* lobby = csLobbyHub::CURRENT) lobby->RefreshMyoperatoricon();
    } else if (outcome.first<ZGS_SET_SENIOR_OPERATOR_FAIL_U>() != nullptr) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);  // only its own refusal is told
    }
    OnClickedExit();
}

void csChangeoperatorView::ProcessSetsenior(std::vector<PacketEntry>& replies) {
    // The invasion screen's batch goes through the reply table like any other.
    const csUserManager* user = csUserManager::INSTANCE.get();
    // An empty batch becomes a null pointer, so front() is not called on it and only the close
    // remains.
    if (const PacketEntry* r = replies.empty() ? nullptr : &replies.front();
        r != nullptr && user != nullptr) {
        if (r->m_iOpcode == proto::Op(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U)) {
            // The lobby icon is refreshed only when the reply table reports that it applied the
            // reply.
            if (user->Replies().Apply(*r, csReplyGroup::Operator))
                if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMyoperatoricon();
        } else if (r->m_iOpcode == proto::Op(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_FAIL_U)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        }
    }
    OnClickedExit();
}

void csChangeoperatorView::OnClickedExit() { eng::Destroy(gameObject()); }
