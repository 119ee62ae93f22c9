// The mailbox's actions.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csMaillistView.h"
#include "game/screens/lobby/csMainLobby.h"

namespace {

using journey::Act;

// Finds the row again by mail index at each call, so no row pointer is carried from one step to
// the next. Null means either that the mailbox is not shown or that no row has that index.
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
        // A row already received is passed over, and so is one without a receive button, which
        // leaves nothing to press.
        if (row->ISCHECK() || !row->m_btnRecv) continue;
        // ShowsClaimed and ShowsDeleted turn this text back into a number, so it must be set
        // before the tap that ends the step.
        a.m_Kept["mail"] = std::to_string(row->MAILINDEX());
        return a.Tap(row->m_btnRecv->gameObject());
    }
    return a.Fail("no mail to receive");
}

// Gives no value, rather than 0, when the lobby or its gold text is absent, so a missing reading
// is not mistaken for an empty wallet.
std::optional<int64_t> LobbyGold() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby && lobby->m_strGold ? Act::Figure(lobby->m_strGold->text()) : std::nullopt;
}

// The goods the server held in the mails before the claim, summed by item (gold as 7, crystal 9).
std::map<int32_t, int64_t> GoodsBefore(Act& a, const std::vector<int32_t>& mails) {
    std::map<int32_t, int64_t> goods;
    for (int32_t mail : mails)
        for (int k = 0; k < 5; ++k) {
            // Mails are addressed by their own index and not by position: mail 12 and slot 0 give
            // "MAILS[UNIQINDEX=12].ITEMINDEXES[0]".
            const std::string at = "MAILS[UNIQINDEX=" + std::to_string(mail) + "].";
            const auto item = a.DevBefore().Number(at + "ITEMINDEXES[" + std::to_string(k) + "]");
            const auto count = a.DevBefore().Number(at + "ITEMCOUNTS[" + std::to_string(k) + "]");
            // A slot counts only when item and count are both present and above 0. The same item
            // in several slots or mails adds up: 100 of item 7 in one mail and 50 in another make
            // 150.
            if (item && count && *item > 0 && *count > 0) goods[static_cast<int32_t>(*item)] += *count;
        }
    return goods;
}

// The claim moved what the mails held into the player's wallet and stock, on the server.
std::string GoodsMoved(Act& a, const std::vector<int32_t>& mails) {
    // Without the server's player there is no before and after to compare, so the goods are
    // reported as unchecked instead of failed.
    if (!a.DevRead()) return "goods unchecked";
    const std::map<int32_t, int64_t> goods = GoodsBefore(a, mails);
    if (goods.empty()) a.Fail("the mails claimed held no goods");
    std::string out;
    for (const auto& [item, count] : goods) {
        // Gold and crystal are fields of the player while other items are counted in the stock, so
        // this one reader lets the loop treat all of them alike.
        const auto held = [item](const csDevPlayer& d) -> std::optional<int64_t> {
            if (item == 7) return d.Number("GOLD");
            if (item == 9) return d.Number("CRYSTAL");
            return d.ItemCount(item);
        };
        // The change must match exactly, neither less nor more: for 150 gold in the mails, 1000
        // before needs 1150 after. A reading missing on either side fails too, and its change is
        // printed as "?".
        const auto before = held(a.DevBefore()), after = held(a.Dev());
        if (!before || !after || *after - *before != count)
            a.Fail("item " + std::to_string(item) + " moved by " +
                   (before && after ? std::to_string(*after - *before) : std::string("?")) + ", not the " +
                   std::to_string(count) + " the mails held");
        out += (out.empty() ? "" : ", ") + std::to_string(count) + " of item " + std::to_string(item);
    }
    return "goods " + (out.empty() ? std::string("none") : out);
}

// A row's receive button draws "Received" once its mail is taken.
bool DrawsReceived(csMailitem* row) {
    // Accepts a null row and answers false, so callers can pass the result of Row straight in. The
    // word may stand anywhere in the button's text.
    return row && row->m_btnRecv &&
           Act::Drawn(row->m_btnRecv->gameObject(), "Text").find("Received") != std::string::npos;
}

std::string ShowsClaimed(Act& a) {
    const int32_t mail = std::stoi(a.m_Kept["mail"]);
    csMailitem* row = Row(a, mail);
    std::string shown = "mail " + std::to_string(mail);
    // A missing mark ends the check here, so the server's flag, the goods and the gold are
    // compared only for a mail the list shows as received.
    if (!DrawsReceived(row)) {
        a.Fail("mail " + std::to_string(mail) + " shows no received mark");
        return shown + " not marked received";
    }
    shown += " marked received";
    // A mail the server no longer lists reads as 0 and fails like one that is still unreceived.
    if (a.DevRead() && a.Dev().Number("MAILS[UNIQINDEX=" + std::to_string(mail) + "].CHECK").value_or(0) != 1)
        a.Fail("the server did not mark mail " + std::to_string(mail) + " received");
    // Two separate comparisons: GoodsMoved sets the server's state before against the one after,
    // while Same sets the gold drawn in the lobby against the server's.
    return shown + ", " + GoodsMoved(a, {mail}) + ", " + a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

// Every mail of the list draws its received mark, and the server holds each received.
std::string ShowsAllClaimed(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) {
        a.Fail("the mailbox is gone");
        return "no mailbox";
    }
    int received = 0;
    std::vector<int32_t> claimed;  // those not received before
    for (csMailitem* row : box->Rows()) {
        if (!DrawsReceived(row))
            a.Fail("mail " + std::to_string(row->MAILINDEX()) + " draws no received mark");
        ++received;
        const std::string at = "MAILS[UNIQINDEX=" + std::to_string(row->MAILINDEX()) + "].CHECK";
        // Only mails unreceived before the action count as claimed. Goods of a mail taken earlier
        // are already in the wallet, and including them would make GoodsMoved expect too large a
        // change.
        if (a.DevRead() && a.DevBefore().Number(at).value_or(0) != 1) claimed.push_back(row->MAILINDEX());
        if (a.DevRead() &&
            a.Dev().Number("MAILS[UNIQINDEX=" + std::to_string(row->MAILINDEX()) + "].CHECK").value_or(0) !=
                1)
            a.Fail("the server did not mark mail " + std::to_string(row->MAILINDEX()) + " received");
    }
    // If each listed mail was received beforehand, the marks would all be drawn without the claim
    // having done anything, so that case fails.
    if (a.DevRead() && claimed.empty()) a.Fail("no mail was left to claim");
    return std::to_string(received) + " mails drawn received (" + std::to_string(claimed.size()) +
           " claimed), " + GoodsMoved(a, claimed) + ", " +
           a.Same("gold", LobbyGold(), a.Dev().Number("GOLD"));
}

// A received mail opened, its delete pressed.
bool OpenReceived(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) return a.Fail("the mailbox does not open");
    for (csMailitem* row : box->Rows()) {
        // The reverse of ClaimFirst's test: only a mail already received is opened here. The
        // delete button is tapped by the step that follows in the table.
        if (!row->ISCHECK()) continue;
        a.m_Kept["mail"] = std::to_string(row->MAILINDEX());
        // The row's "List" child is the preferred target; a row without one is tapped itself.
        eng::GameObject* list = row->gameObject()->FindChild("List");
        return a.Tap(list != nullptr ? list : row->gameObject());
    }
    return a.Fail("no received mail to delete");
}

std::string ShowsDeleted(Act& a) {
    const std::string mail = a.m_Kept["mail"];
    const bool listed = Row(a, std::stoi(mail)) != nullptr;
    if (listed) a.Fail("mail " + mail + " is still listed");
    // The path gives a value only while a mail with this index exists, so asking for its own index
    // serves as a test of presence.
    if (a.DevRead() && a.Dev().Number("MAILS[UNIQINDEX=" + mail + "].UNIQINDEX"))
        a.Fail("the server still holds mail " + mail);
    return "mail " + mail + (listed ? " still listed" : " gone from the list") +
           (a.DevRead() ? " and the server" : "");
}

// The mails the server held received before the deletion: each gone from the list and the server,
// the others kept.
std::string ShowsReceivedDeleted(Act& a) {
    auto* box = a.Shown<csMaillistView>();
    if (!box) {
        a.Fail("the mailbox is gone");
        return "no mailbox";
    }
    int left = 0;
    for (csMailitem* row : box->Rows()) {
        ++left;
        if (row->ISCHECK()) a.Fail("received mail " + std::to_string(row->MAILINDEX()) + " is still listed");
    }
    // The list alone can show that no received mail is left, but not which mails were there
    // before, so without the server's player the check stops here.
    if (!a.DevRead()) return std::to_string(left) + " mails left, none received (unchecked)";
    int gone = 0, kept = 0;
    // Walks the mails held before the deletion by position and ends at the first position without
    // an index, so no count is needed.
    for (int n = 0;; ++n) {
        const std::string at = "MAILS[" + std::to_string(n) + "].";
        const auto mail = a.DevBefore().Number(at + "UNIQINDEX");
        if (!mail) break;
        // The later state is searched by index because positions shift: if mails 5 and 6 are held
        // and 5 is deleted, 6 moves from position 1 to 0.
        const std::string now = "MAILS[UNIQINDEX=" + std::to_string(*mail) + "].UNIQINDEX";
        const bool received = a.DevBefore().Number(at + "CHECK").value_or(0) == 1;
        const bool held = a.Dev().Number(now).has_value();
        if (received && held) a.Fail("the server still holds received mail " + std::to_string(*mail));
        // Catches a deletion that takes too much: a mail not yet received must still be there
        // afterwards.
        if (!received && !held) a.Fail("the server lost mail " + std::to_string(*mail) + ", not received");
        (received ? gone : kept) += 1;
    }
    if (gone == 0) a.Fail("the server held no received mail to delete");
    // Ties the screen to the server: with three mails before, two of them received, gone is 2 and
    // kept is 1, so the list must show exactly 1 row.
    if (left != kept)
        a.Fail(std::to_string(left) + " mails listed, the server keeps " + std::to_string(kept));
    return std::to_string(gone) + " received mails gone from the list and the server, " +
           std::to_string(left) + " left";
}

// Each entry joins a name, the request it exercises, the steps leading to it and the function that
// checks the outcome. The steps of a claim or deletion keep the mail index that the outcome check
// reads. The last entry has no steps and gives the reason in words instead.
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
