/*
 * Shows one mail in full: it requests the content by mail index, fills the texts and attachment
 * icons from the reply, and offers either receiving or deleting. It changes no mail itself; both
 * buttons pass the index to the mailbox that opened it, which sends the request. The mailbox
 * reports a successful receive through OnMailReceived, and only then does the panel swap its
 * buttons.
 */
#include "game/screens/community/csMailcontentView.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMail.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/screens/community/csMaillistView.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"

// Hides the panel instead of destroying it, since the mailbox shows the same one again for the
// next mail.
void csMailcontentView::OnClickedExit() { gameObject()->SetActive(false); }

void csMailcontentView::InitMailcontentView(csMaillistView* owner, int32_t mailindex) {
    m_Maillist = owner;
    m_iMailindex = mailindex;
    // The icons of the mail shown before are removed first; ProcessMailcontent only adds and would
    // otherwise append to them.
    csUIView::DestroyChildren(m_tfItemparent.get());
    StartCoroutine(CoGetMymailContent(mailindex), "CoGetMymailContent");
}

eng::Task csMailcontentView::CoGetMymailContent(int32_t mailindex) {
    eng::TaskOf<csOutcome<ZGS_GET_MYMAIL_CONTENT_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYMAIL_CONTENT_SUCC_U>(
            [mailindex](csNetworkManager& n) { return n.SendGetMymailContent(mailindex); },
            {.leadFrame = true, .overlayFrame = true});
    const csOutcome<ZGS_GET_MYMAIL_CONTENT_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessMailcontent(outcome.value());
}

void csMailcontentView::ShowButtons(bool received) {
    if (eng::Button* recv = m_btnRecv.get()) recv->gameObject()->SetActive(!received);
    if (eng::Button* del = m_btnDel.get()) del->gameObject()->SetActive(received);
}

void csMailcontentView::ProcessMailcontent(const ZGS_GET_MYMAIL_CONTENT_SUCC_U& rec) {
    const ZGS_MYMAIL& mail = rec.m_arrMails[0];
    community::SetText(m_strSendnick, community::PopupText("csMailcontentView1-1"));
    // The staff's markup renders, as in the notices; no player writes a mail.
    community::SetText(m_strTitle, eng::Utf16ToUtf8(mail.m_strTitle));
    community::SetText(m_strContent, eng::Utf16ToUtf8(rec.m_strText));
    community::SetText(m_strDate, csMailitem::DateText(mail.m_lSenddate, mail.m_iKeepdays));
    // The two states are tested one by one rather than through ShowButtons, so a value other than
    // 0 or 1 shows neither button.
    if (eng::Button* recv = m_btnRecv.get()) recv->gameObject()->SetActive(mail.m_iCheck == 0);
    if (eng::Button* del = m_btnDel.get()) del->gameObject()->SetActive(mail.m_iCheck == 1);
    for (size_t k = 0; k < mail.m_arrItemindexes.size(); ++k) {
        const std::optional<std::string> path = community::ItemIconPath(mail.m_arrItemindexes[k]);
        // An attachment without an icon path takes no place in the row. The loop keeps k, so the
        // counts still match their items.
        if (!path) continue;
        eng::GameObject* icon = csUIView::PlaceUnder(m_pfGameitem.get(), m_tfItemparent.get());
        if (icon == nullptr) continue;
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(csIcon::LoadSprite(*path));
        // The content's icons (not the list rows') open the item's information when tapped.
        csTreeBuilder cell(icon);
        cell.Target<csItemshortcut>()->InitItemshortcut(mail.m_arrItemindexes[k], nullptr);
        cell.AsButton(&csItemshortcut::OnClickedItem);
        // Counts and item indexes are parallel arrays. A count of 1 or less leaves the badge as
        // the prefab has it; 1500 shows as "1,500".
        const int32_t count = rec.m_arrItemcounts[k];
        if (count <= 1) continue;
        if (eng::GameObject* badge = icon->GetChild(0)) {
            badge->SetActive(true);
            if (eng::GameObject* label = badge->GetChild(0))
                if (auto* text = label->GetComponent<eng::Text>())
                    text->SetText(eng::Format("{0:#,###}", count));
        }
    }
}

void csMailcontentView::OnClickedRecvitem() {
    // The buttons switch only once the mailbox has the server's confirmation (OnMailReceived):
    // a refused receive must not offer deletion of a mail whose rewards were never taken.
    if (csMaillistView* box = m_Maillist.get()) box->RecvMail(m_iMailindex);
}

void csMailcontentView::OnMailReceived(int32_t mailindex) {
    // Ignores news about another mail, and any news while the panel is hidden; the next opening
    // loads the state anew.
    if (mailindex != m_iMailindex || !gameObject()->activeSelf()) return;
    ShowButtons(true);
}

void csMailcontentView::OnClickedDelmail() {
    // Delmail only starts the request, so the panel closes at once without waiting for the
    // server's answer.
    if (csMaillistView* box = m_Maillist.get()) box->Delmail(m_iMailindex);
    gameObject()->SetActive(false);
}
