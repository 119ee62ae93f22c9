/*
 * Runs the mailbox: it loads the player's mails, builds a row for each and handles receiving and
 * deleting, singly or all at once. Each action follows the same path: a click starts a coroutine,
 * the coroutine awaits the server's reply, and only a successful one reaches the matching Process
 * method, which changes the rows and recounts them. The rows are the list's only record; counts
 * and searches read them from the list object. Unreceived mails stay ahead of received ones, and
 * receiving all depends on that order.
 */
#include "game/screens/community/csMaillistView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/screens/community/csMailcontentView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// The mail box's requests: a frame, the overlay, a frame, then the send.
const csRequestTask::CallOptions kMailCall{.leadFrame = true, .overlayFrame = true};

// Called after rewards arrive, to bring the lobby's gold and quests up to date. Without a current
// lobby there is nothing to redraw.
void RefreshLobbyWallet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
}

}  // namespace

// ---- the row ----

std::string csMailitem::DateText(int64_t senddate, int32_t keepdays) {
    // The send date is a number of the form yyyymmddhhmmss. Dividing by 1000000 drops the time:
    // 20240709230000 gives 20240709, then year 2024, month 202407 % 100 = 7 and day 9.
    const int64_t date = senddate / 1000000;
    const int64_t year = date / 10000;
    const int64_t month = date / 100 % 100;
    const int64_t day = date % 100;
    // Stays 0 when the data is not loaded or gives no difference; the full keeping time is then
    // shown.
    int64_t elapsed = 0;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        if (auto diff = data->GetTimeDiff(senddate)) elapsed = diff->TotalSeconds();
    }
    // Widened to 64 bits before multiplying: in 32 bits, more than 24855 days would overflow as
    // seconds.
    const int64_t remaining = int64_t{keepdays} * 86400 - elapsed;
    // Shows the largest whole unit, rounded down. With 7 days to keep and 2 days 1 hour gone,
    // 604800 - 176400 = 428400 seconds remain, and 428400 / 86400 gives 4 days. Below a day it is
    // hours, and below an hour the seconds themselves.
    if (remaining / 86400 >= 1)
        return eng::Format(community::PopupText("csMailcontentView1-2"), year, month, day, remaining / 86400);
    if (remaining / 3600 >= 1)
        return eng::Format(community::PopupText("csMailcontentView1-3"), year, month, day, remaining / 3600);
    return eng::Format(community::PopupText("csMailcontentView1-5"), year, month, day, remaining);
}

void csMailitem::InitMailitem(csMaillistView* owner, const ZGS_MYMAIL& mail) {
    // The row keeps its own copy, which Checkmail later marks as received; the reply's record may
    // be gone by then.
    m_Mailinfo = mail;
    m_Maillist = owner;
    community::Show(m_objNewtag, mail.m_iNew == 1);
    // Mails come from the game's staff, as notices do: their markup renders.
    community::SetText(m_strTitle, eng::Utf16ToUtf8(mail.m_strTitle));
    community::SetText(m_strDate, DateText(mail.m_lSenddate, mail.m_iKeepdays));
    // Only the look is applied here. Checkmail would do nothing, as it returns early for a mail
    // already marked.
    if (mail.m_iCheck == 1) ShowReceived();
    for (int32_t item : mail.m_arrItemindexes) {
        const std::optional<std::string> path = community::ItemIconPath(item);
        if (!path) continue;
        eng::GameObject* icon = csUIView::PlaceUnder(m_pfGameitem.get(), m_tfItemparent.get());
        if (auto* img = icon != nullptr ? icon->GetComponent<eng::Image>() : nullptr)
            img->SetSprite(csIcon::LoadSprite(*path));
    }
}

void csMailitem::ShowReceived() {
    if (eng::Button* recv = m_btnRecv.get()) {
        if (eng::GameObject* mark = recv->gameObject()->FindChild("Recvcomplete")) mark->SetActive(true);
        // A received mail has nothing more to give: its button says so and takes no tap.
        if (eng::GameObject* caption = recv->gameObject()->FindChild("Text"))
            if (auto* t = caption->GetComponent<eng::Text>()) t->SetText("Received");
        // With the button off, a received mail cannot be asked for again from its row.
        recv->SetInteractable(false);
    }
    // What it gave is taken: the mail is no longer new.
    community::Show(m_objNewtag, false);
    community::Show(m_objBack[1], true);
}

// Marks the mail received, and returns true only if this call made the change. ProcessRecvallmail
// uses the false to tell where the received rows begin.
bool csMailitem::Checkmail() {
    if (m_Mailinfo.m_iCheck == 1) return false;
    m_Mailinfo.m_iCheck = 1;
    ShowReceived();
    return true;
}

void csMailitem::OnClickedRecv() {
    if (ISCHECK()) return;
    if (csMaillistView* box = m_Maillist.get()) box->RecvMail(this);
}

void csMailitem::OnClickedList() {
    if (csMaillistView* box = m_Maillist.get()) box->OnClickedList(MAILINDEX());
}

// ---- the mailbox ----

std::string csMaillistView::CountText(int32_t unreceived, int32_t total) {
    // The total is set in smaller type through markup: 3 of 12 gives "3<size=60> / 12</size>".
    return std::to_string(unreceived) + "<size=60> / " + std::to_string(total) + "</size>";
}

// Collects the rows afresh in the order they are shown, skipping children that are no mail row.
// The result is a separate list, so callers may move or detach rows while going through it.
std::vector<csMailitem*> csMaillistView::Rows() const {
    std::vector<csMailitem*> rows;
    eng::GameObject* list = m_tfMaillist.get();
    if (list == nullptr) return rows;
    for (int i = 0; i < list->childCount(); ++i)
        if (auto* row = list->GetChild(i)->GetComponent<csMailitem>()) rows.push_back(row);
    return rows;
}

void csMaillistView::RefreshCount() {
    const std::vector<csMailitem*> rows = Rows();
    const auto unreceived = static_cast<int32_t>(
        std::count_if(rows.begin(), rows.end(), [](csMailitem* r) { return !r->ISCHECK(); }));
    community::SetText(m_strMailcount, CountText(unreceived, static_cast<int32_t>(rows.size())));
    // The button's first child is a marker that appears when nothing is left to receive.
    if (eng::GameObject* all = m_btnRecvall.get())
        if (eng::GameObject* marker = all->GetChild(0)) marker->SetActive(unreceived == 0);
}

void csMaillistView::InitMaillistView() { StartCoroutine(CoLoadmails(), "CoLoadmails"); }

void csMaillistView::OnClickedList(int32_t mailindex) {
    csMailcontentView* panel = m_MailcontentView.get();
    if (panel == nullptr) return;
    // The panel is made active before it starts its load, since that load runs as a coroutine of
    // the panel.
    panel->gameObject()->SetActive(true);
    panel->InitMailcontentView(this, mailindex);
}

// The content panel knows only the mail's index; this finds the row for it. If the row has gone
// meanwhile, nothing is sent.
void csMaillistView::RecvMail(int32_t mailindex) {
    for (csMailitem* row : Rows()) {
        if (row->MAILINDEX() != mailindex) continue;
        RecvMail(row);
        return;
    }
}

void csMaillistView::RecvMail(csMailitem* row) {
    // The coroutine gets a Ref rather than the bare pointer, because the row may be destroyed
    // while the reply is awaited.
    if (row != nullptr) StartCoroutine(CoRecvmail(eng::Ref<csMailitem>(row)), "CoRecvmail");
}

void csMaillistView::Delmail(int32_t mailindex) {
    for (csMailitem* row : Rows()) {
        if (row->MAILINDEX() != mailindex) continue;
        StartCoroutine(CoDelmail(eng::Ref<csMailitem>(row)), "CoDelmail");
        return;
    }
}

void csMaillistView::OnClickedRecvall() {
    const std::vector<csMailitem*> rows = Rows();
    // Sends nothing when every mail is received already, or when the list is empty.
    if (std::none_of(rows.begin(), rows.end(), [](csMailitem* r) { return !r->ISCHECK(); })) return;
    StartCoroutine(CoRecvallmail(), "CoRecvallmail");
}

void csMaillistView::OnClickedDelall() {
    const std::vector<csMailitem*> rows = Rows();
    // The opposite test: at least one received mail must exist, since only those are deleted.
    if (std::none_of(rows.begin(), rows.end(), [](csMailitem* r) { return r->ISCHECK(); })) return;
    StartCoroutine(CoDelallmail(), "CoDelallmail");
}

void csMaillistView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void csMaillistView::FixedUpdate() {
    const csNavigator* nav = csNavigator::CURRENT;
    // The back key belongs to whatever lies on top. Another popup, a blocking message or the open
    // content panel each keep it from closing the mailbox underneath.
    if ((nav != nullptr && nav->IsShowOtherpopup()) || IsBlockingPopupOpen()) return;
    const csMailcontentView* panel = m_MailcontentView.get();
    if (panel != nullptr && panel->gameObject()->activeSelf()) return;  // the back key is the panel's
    // GetKey stays true for as long as the key is held, so the one-second gap keeps a single long
    // press from counting more than once.
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

eng::Task csMaillistView::CoLoadmails() {
    eng::TaskOf<csOutcome<ZGS_GET_MYMAILS_END_U>> call = csRequestTask::Call<ZGS_GET_MYMAILS_END_U>(
        [](csNetworkManager& n) { return n.SendGetMymails(); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_MYMAILS_END_U> outcome = co_await call;
    // The mails may come in several packets before the end packet that completes the call; all of
    // them are gathered from the outcome.
    if (outcome.ok()) ProcessLoadmails(outcome.all<ZGS_GET_MYMAILS_U>());
}

void csMaillistView::ProcessLoadmails(const std::vector<const ZGS_GET_MYMAILS_U*>& lists) {
    // One group for unreceived mails and one for received, indexed by the mail's own value.
    // Filling the list group by group puts the unreceived first and keeps the server's order
    // within each.
    std::array<std::vector<ZGS_MYMAIL>, 2> buckets;
    for (const ZGS_GET_MYMAILS_U* rec : lists) {
        for (const ZGS_MYMAIL& mail : rec->m_arrMails) {
            // Only 0 and 1 name a group; any other value would index past the two.
            if (mail.m_iCheck != 0 && mail.m_iCheck != 1) {
                eng::Debug::LogWarning("csMaillistView: mail {} with received value {} skipped",
                                       mail.m_iUniqindex, mail.m_iCheck);
                continue;
            }
            buckets[static_cast<size_t>(mail.m_iCheck)].push_back(mail);
        }
    }
    // The state took the list's end: no new mail left.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
    // The old rows go only once a good reply is here, so a failed reload leaves the list standing.
    csUIView::DestroyChildren(m_tfMaillist.get());
    for (const auto& bucket : buckets) {
        for (const ZGS_MYMAIL& mail : bucket) {
            eng::GameObject* obj = csUIView::PlaceUnder(m_pfMailitem.get(), m_tfMaillist.get());
            if (auto* row = obj != nullptr ? obj->GetComponent<csMailitem>() : nullptr)
                row->InitMailitem(this, mail);
        }
    }
    RefreshCount();
}

eng::Task csMaillistView::CoRecvmail(eng::Ref<csMailitem> row) {
    // Read before the wait, while the row is known to be there; the request needs only this
    // number.
    const int32_t mailindex = row ? row->MAILINDEX() : 0;
    eng::TaskOf<csOutcome<ZGS_GET_MYMAIL_RECVITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYMAIL_RECVITEM_SUCC_U>(
            [mailindex](csNetworkManager& n) { return n.SendGetMymailRecvitem(mailindex); }, kMailCall);
    const csOutcome<ZGS_GET_MYMAIL_RECVITEM_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRecvmail(outcome.value(), row.get());
}

void csMaillistView::ProcessRecvmail(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec, csMailitem* row) {
    // The attachments are in the state already; the wallet, the quests and the popup show them.
    RefreshLobbyWallet();
    csItemrecvPopup::ShowItemrecvPopup(&rec.m_arrItems);
    // The row can be gone by the time the reply comes. The rewards were still given, so the wallet
    // and the popup are updated either way.
    if (row != nullptr) {
        row->Checkmail();
        // Moves the row behind the unreceived ones, which keeps the order ProcessRecvallmail
        // relies on.
        row->gameObject()->SetAsLastSibling();
        if (csMailcontentView* panel = m_MailcontentView.get()) panel->OnMailReceived(row->MAILINDEX());
    }
    RefreshCount();
}

eng::Task csMaillistView::CoRecvallmail() {
    eng::TaskOf<csOutcome<ZGS_GET_MYMAIL_RECVALL_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYMAIL_RECVALL_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetMymailRecvall(); }, kMailCall);
    const csOutcome<ZGS_GET_MYMAIL_RECVALL_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRecvallmail(outcome.value());
}

void csMaillistView::ProcessRecvallmail(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec) {
    RefreshLobbyWallet();
    csItemrecvPopup::ShowItemrecvPopup(&rec.m_arrItems);
    // The first row already received ends the loop, as all rows after it are received too: with
    // two unreceived rows followed by two received, it marks two and stops at the third. A change
    // to the row order would leave mails unmarked here.
    for (csMailitem* row : Rows()) {
        if (!row->Checkmail()) break;
    }
    // Passing the panel its own index makes its index test succeed, so whichever mail is open
    // switches to deletion. A hidden panel still ignores the call.
    if (csMailcontentView* panel = m_MailcontentView.get()) panel->OnMailReceived(panel->m_iMailindex);
    RefreshCount();
}

eng::Task csMaillistView::CoDelmail(eng::Ref<csMailitem> row) {
    const int32_t mailindex = row ? row->MAILINDEX() : 0;
    eng::TaskOf<csOutcome<ZGS_SET_MYMAIL_DEL_SUCC_U>> call = csRequestTask::Call<ZGS_SET_MYMAIL_DEL_SUCC_U>(
        [mailindex](csNetworkManager& n) { return n.SendSetMymailDel(mailindex); }, kMailCall);
    const csOutcome<ZGS_SET_MYMAIL_DEL_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessDelmail(outcome.value(), row.get());
}

void csMaillistView::ProcessDelmail(const ZGS_SET_MYMAIL_DEL_SUCC_U&, csMailitem* row) {
    if (row != nullptr) {
        // Detached before it is destroyed, so that the recount below no longer finds the row even
        // if the object itself lingers a little longer.
        row->transform()->SetParent(nullptr, false);
        eng::Destroy(row->gameObject());
    }
    RefreshCount();
}

eng::Task csMaillistView::CoDelallmail() {
    eng::TaskOf<csOutcome<ZGS_SET_MYMAIL_DELALL_SUCC_U>> call =
        csRequestTask::Call<ZGS_SET_MYMAIL_DELALL_SUCC_U>(
            [](csNetworkManager& n) { return n.SendSetMymailDelall(); }, kMailCall);
    const csOutcome<ZGS_SET_MYMAIL_DELALL_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessDelallmail(outcome.value());
}

void csMaillistView::ProcessDelallmail(const ZGS_SET_MYMAIL_DELALL_SUCC_U&) {
    for (csMailitem* row : Rows()) {
        // Unreceived mails stay in the list, so their rewards can still be taken. Detaching rows
        // in this loop skips none, because Rows returned its own list beforehand.
        if (!row->ISCHECK()) continue;
        row->transform()->SetParent(nullptr, false);
        eng::Destroy(row->gameObject());
    }
    RefreshCount();
}
