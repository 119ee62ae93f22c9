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

const journey::Actions kMail("mail", 10,
                             {
                                 {"mail claim",
                                  "ZGS_GET_MYMAIL_RECVITEM",
                                  {[](Act& a) { return a.Tap("Lobby/Leftmenu/btnMail"); }, ClaimFirst},
                                  ShowsClaimed},
                             });

}  // namespace
