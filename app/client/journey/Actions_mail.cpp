// The mailbox's actions.
#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csMaillistView.h"
#include "game/screens/lobby/csMainLobby.h"

namespace {

using journey::Act;

csMailitem* Row(Act& a, int32_t mail) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) return nullptr;
    for (csMailitem* row : box->Rows())
        if (row->MAILINDEX() == mail) return row;
    return nullptr;
}

// The first mail not yet received, its receive button pressed.
bool ClaimFirst(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) return a.Fail("the mailbox does not open");
    for (csMailitem* row : box->Rows()) {
        if (row->ISCHECK() || !row->m_btnRecv) continue;
        a.m_Kept["mail"] = std::to_string(row->MAILINDEX());
        return a.Tap(row->m_btnRecv->gameObject());
    }
    return a.Fail("no mail to receive");
}

std::optional<int64_t> LobbyGold() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby && lobby->m_strGold ? Act::Figure(lobby->m_strGold->text()) : std::nullopt;
}

std::string ShowsClaimed(Act& a) {
    const int32_t mail = std::stoi(a.m_Kept["mail"]);
    csMailitem* row = Row(a, mail);
    eng::GameObject* mark =
        row && row->m_btnRecv ? row->m_btnRecv->gameObject()->FindChild("Recvcomplete") : nullptr;
    std::string shown = "mail " + std::to_string(mail);
    if (!mark || !mark->activeInHierarchy()) {
        a.Fail("mail " + std::to_string(mail) + " shows no received mark");
        return shown + " not marked received";
    }
    shown += " marked received";
    if (a.DevRead() && a.Dev().Number("MAILS[UNIQINDEX=" + std::to_string(mail) + "].CHECK").value_or(0) != 1)
        a.Fail("the server did not mark mail " + std::to_string(mail) + " received");
    return shown + ", " + a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

// Every mail of the list shows its received mark, and the server holds each received.
std::string ShowsAllClaimed(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) {
        a.Fail("the mailbox is gone");
        return "no mailbox";
    }
    int received = 0;
    for (csMailitem* row : box->Rows()) {
        if (!row->ISCHECK()) a.Fail("mail " + std::to_string(row->MAILINDEX()) + " is not marked received");
        ++received;
        if (a.DevRead() &&
            a.Dev().Number("MAILS[UNIQINDEX=" + std::to_string(row->MAILINDEX()) + "].CHECK").value_or(0) !=
                1)
            a.Fail("the server did not mark mail " + std::to_string(row->MAILINDEX()) + " received");
    }
    return std::to_string(received) + " mails marked received, " +
           a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

// A received mail opened, its delete pressed.
bool OpenReceived(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) return a.Fail("the mailbox does not open");
    for (csMailitem* row : box->Rows()) {
        if (!row->ISCHECK()) continue;
        a.m_Kept["mail"] = std::to_string(row->MAILINDEX());
        eng::GameObject* list = row->gameObject()->FindChild("List");
        return a.Tap(list != nullptr ? list : row->gameObject());
    }
    return a.Fail("no received mail to delete");
}

std::string ShowsDeleted(Act& a) {
    const std::string mail = a.m_Kept["mail"];
    const bool listed = Row(a, std::stoi(mail)) != nullptr;
    if (listed) a.Fail("mail " + mail + " is still listed");
    if (a.DevRead() && a.Dev().Number("MAILS[UNIQINDEX=" + mail + "].UNIQINDEX"))
        a.Fail("the server still holds mail " + mail);
    return "mail " + mail + (listed ? " still listed" : " gone from the list") +
           (a.DevRead() ? " and the server" : "");
}

std::string ShowsReceivedDeleted(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    int left = 0;
    if (box)
        for (csMailitem* row : box->Rows()) {
            ++left;
            if (row->ISCHECK())
                a.Fail("received mail " + std::to_string(row->MAILINDEX()) + " is still listed");
        }
    return std::to_string(left) + " mails left, none received";
}

const journey::Actions kMail(
    "mail", 10,
    {
        {"mail claim",
         "ZGS_GET_MYMAIL_RECVITEM",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMail"); }, ClaimFirst},
         ShowsClaimed},
        {"mail claim all",
         "ZGS_GET_MYMAIL_RECVALL",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMail"); }, [](Act& a) { return a.Tap("Recvall"); }},
         ShowsAllClaimed},
        {"mail delete",
         "ZGS_SET_MYMAIL_DEL",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMail"); }, OpenReceived,
          [](Act& a) { return a.Tap("Del"); }},
         ShowsDeleted},
        {"mail delete all",
         "ZGS_SET_MYMAIL_DELALL",
         {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMail"); }, [](Act& a) { return a.Tap("Delall"); }},
         ShowsReceivedDeleted},
        {"staff mail",
         "ZGS_SEND_MAIL",
         {},
         [](Act&) { return std::string(); },
         {},
         "sent by the staff's send-mail tool, which no screen of the game opens"},
    });

}  // namespace
