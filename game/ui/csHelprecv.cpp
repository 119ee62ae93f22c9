/*
 * Asks the server for a help page's crystals and shows the page, with or without a granted amount.
 * A press either opens the page at once or starts CoRecvHelp, whose success passes through
 * ProcessRecvHelp to ShowHelppage. The flags in the user state choose between the two, and
 * m_bRecving keeps a second request from starting while one runs.
 */
#include "game/ui/csHelprecv.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsExplore.h"
#include "game/state/csUserManager.h"
#include "game/ui/csRequestTask.h"

bool csHelprecv::Received() const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Answering true here keeps the index below in range and sends such a button straight to its
    // page.
    if (um == nullptr || m_iHelptype < 0 || m_iHelptype >= kHelptypes) return true;
    return um->m_bytHelprecv[static_cast<size_t>(m_iHelptype)] == 1;
}

void csHelprecv::OnEnable() {
    if (eng::GameObject* mark = m_objCrystalmark.get()) mark->SetActive(!Received());
}

void csHelprecv::OnClickedHelprecv() {
    if (m_bRecving) return;
    if (Received()) {
        ShowHelppage(0, false);
        return;
    }
    m_bRecving = true;
    StartCoroutine(CoRecvHelp(), "CoRecvHelp");
}

eng::Task csHelprecv::CoRecvHelp() {
    eng::Ref<csHelprecv> self(this);
    csBusyHold<csHelprecv> hold{self, &csHelprecv::m_bRecving};
    const int32_t helptype = m_iHelptype;
    // Only the success counts: any other reply (the refusal has no reader) shows nothing and
    // changes nothing, and the mark stays for another try.
    eng::TaskOf<csOutcome<ZGS_RECV_HELP_SUCC_U>> call = csRequestTask::Call<ZGS_RECV_HELP_SUCC_U>(
        [helptype](csNetworkManager& n) { return n.SendRecvHelp(helptype); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_RECV_HELP_SUCC_U> outcome = co_await call;
    // The button may be gone once the reply arrives, so it is reached through the Ref and not
    // through this.
    if (outcome.ok())
        if (csHelprecv* s = self.get()) s->ProcessRecvHelp(outcome.value());
}

void csHelprecv::ProcessRecvHelp(const ZGS_RECV_HELP_SUCC_U& rec) {
    if (eng::GameObject* mark = m_objCrystalmark.get()) mark->SetActive(false);
    ShowHelppage(rec.m_iCrystal, true);
}

void csHelprecv::ShowHelppage(int32_t crystals, bool granted) {
    if (eng::Text* text = m_strRecvcrystal.get()) {
        // Goes by the flag, not the amount: a grant of 0 still shows "0", and an earlier grant's
        // text is hidden when nothing was granted now.
        text->gameObject()->SetActive(granted);
        if (granted) text->SetText(std::to_string(crystals));
    }
    if (eng::GameObject* page = m_objHelppage.get()) page->SetActive(true);
}
