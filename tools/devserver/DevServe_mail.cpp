// The mailbox: the list, a mail's content, taking one mail's items or every mail's, and deleting
// one mail or every mail already taken.

#include <algorithm>

#include "game/protocol/zgsMail.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// Searches from the front and returns a pointer into the mailbox itself, so a caller's changes
// stay with the player; erasing mails can leave it dangling. A null return means no mail has that
// index.
Mail* FindMail(Player& p, int32_t index) {
    for (Mail& m : p.mails)
        if (m.head.m_iUniqindex == index) return &m;
    return nullptr;
}

// Takes a mail's items into the player's stock and wallet; the amounts taken go to `items`.
void Take(Player& p, Mail& m, std::vector<ZGS_MYITEM>& items) {
    // The two lists run in parallel: slot k of the head's item indexes goes with counts[k], so the
    // head needs at least as many slots as there are counts.
    for (size_t k = 0; k < m.counts.size(); ++k) {
        const ZGS_MYITEM goods{m.head.m_arrItemindexes[k], m.counts[k]};
        // An empty slot is skipped, not the end of the list: indexes {14, 0, 11} with counts {5,
        // 3, 2} give 5 of item 14 and 2 of item 11.
        if (goods.m_iItemindex <= 0 || goods.m_iCount <= 0) continue;
        p.Give(goods);
        items.push_back(goods);
    }
    // This mark keeps a mail from paying twice: both ways of taking items test it, and deleting
    // all taken mails goes by it. A mail without goods gets it too.
    m.head.m_iCheck = 1;
    m.head.m_iNew = 0;
}

// Copies the balances as they stand, so it must run after Take for the reply to include what was
// just given.
template <class Body>
void Totals(const Player& p, Body& b) {
    b.m_iCrystal = p.account.m_iCrystal;
    b.m_lGold = p.account.m_lGold;
    b.m_arrNewquestcount = p.account.m_arrNewquestcount;
}

}  // namespace

void ServeMail(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_GET_MYMAILS>(game, Z::ZGS_GET_MYMAILS, player, [](Player& p, const ZGS_GET_MYMAILS&, Frames& out) {
        out.push_back({proto::Op(Z::ZGS_GET_MYMAILS_START_U), {}});
        // With a limit of 2, five mails would go out as parts of 2, 2 and 1. An empty mailbox
        // sends just the start and end frames.
        for (size_t at = 0; at < p.mails.size(); at += ZGS_GET_MYMAILS_U::kMaxMails) {
            ZGS_GET_MYMAILS_U part;
            const size_t end = std::min(p.mails.size(), at + ZGS_GET_MYMAILS_U::kMaxMails);
            for (size_t k = at; k < end; ++k) part.m_arrMails.push_back(p.mails[k].head);
            out.push_back(Reply(Z::ZGS_GET_MYMAILS_U, part));
        }
        out.push_back({proto::Op(Z::ZGS_GET_MYMAILS_END_U), {}});
        // The mailbox has been seen.
        p.account.m_iNewmailcount = 0;
    });
    On<ZGS_GET_MYMAIL_CONTENT>(
        game, Z::ZGS_GET_MYMAIL_CONTENT, player, [](Player& p, const ZGS_GET_MYMAIL_CONTENT& r, Frames& out) {
            Mail* m = FindMail(p, r.m_iMailindex);
            if (m == nullptr) {
                out.push_back(Refuse<ZGS_GET_MYMAIL_CONTENT_FAIL_U>(Z::ZGS_GET_MYMAIL_CONTENT_FAIL_U, 1));
                return;
            }
            // Cleared before the head is copied, so the reply already shows the mail as read.
            // Reading leaves m_iCheck alone, so the items can still be taken.
            m->head.m_iNew = 0;
            ZGS_GET_MYMAIL_CONTENT_SUCC_U s;
            s.m_arrMails[0] = m->head;
            s.m_arrItemcounts = m->counts;
            s.m_strText = m->text;
            out.push_back(Reply(Z::ZGS_GET_MYMAIL_CONTENT_SUCC_U, s));
        });
    On<ZGS_GET_MYMAIL_RECVITEM>(
        game, Z::ZGS_GET_MYMAIL_RECVITEM, player,
        [](Player& p, const ZGS_GET_MYMAIL_RECVITEM& r, Frames& out) {
            Mail* m = FindMail(p, r.m_iMailindex);
            // An unknown mail and one already taken get the same refusal, code 1, and nothing is
            // given.
            if (m == nullptr || m->head.m_iCheck == 1) {
                out.push_back(Refuse<ZGS_GET_MYMAIL_RECVITEM_FAIL_U>(Z::ZGS_GET_MYMAIL_RECVITEM_FAIL_U, 1));
                return;
            }
            ZGS_GET_MYMAIL_RECVITEM_SUCC_U s;
            Take(p, *m, s.m_arrItems);
            Totals(p, s);
            out.push_back(Reply(Z::ZGS_GET_MYMAIL_RECVITEM_SUCC_U, s));
        });
    On<ZGS_GET_MYMAIL_RECVALL>(game, Z::ZGS_GET_MYMAIL_RECVALL, player,
                               [](Player& p, const ZGS_GET_MYMAIL_RECVALL&, Frames& out) {
                                   ZGS_GET_MYMAIL_RECVALL_SUCC_U s;
                                   for (Mail& m : p.mails) {
                                       if (m.head.m_iCheck == 1) continue;
                                       // Tested before Take, so a mail that does not fit stays
                                       // whole and unmarked. Empty slots count as well: with a
                                       // limit of 10, 8 items listed and a mail of 3 slots make
                                       // 11, which ends the loop.
                                       if (s.m_arrItems.size() + m.counts.size() >
                                           static_cast<size_t>(ZGS_GET_MYMAIL_RECVALL_SUCC_U::kMaxItems))
                                           break;  // the rest waits for the next time
                                       Take(p, m, s.m_arrItems);
                                       // Under this fault only the first untaken mail is taken,
                                       // and the reply is still a success.
                                       if (p.Faulty("mails-all-take-one")) break;
                                   }
                                   Totals(p, s);
                                   out.push_back(Reply(Z::ZGS_GET_MYMAIL_RECVALL_SUCC_U, s));
                               });
    On<ZGS_SET_MYMAIL_DEL>(
        game, Z::ZGS_SET_MYMAIL_DEL, player, [](Player& p, const ZGS_SET_MYMAIL_DEL& r, Frames& out) {
            const auto before = p.mails.size();
            // Goes by index alone, so goods not yet taken are deleted with the mail. An unchanged
            // size afterwards means nothing matched.
            std::erase_if(p.mails, [&](const Mail& m) { return m.head.m_iUniqindex == r.m_iMailindex; });
            if (p.mails.size() == before) {
                out.push_back(Refuse<ZGS_SET_MYMAIL_DEL_FAIL_U>(Z::ZGS_SET_MYMAIL_DEL_FAIL_U, 1));
                return;
            }
            out.push_back(Reply(Z::ZGS_SET_MYMAIL_DEL_SUCC_U, ZGS_SET_MYMAIL_DEL_SUCC_U{r.m_iMailindex}));
        });
    On<ZGS_SET_MYMAIL_DELALL>(game, Z::ZGS_SET_MYMAIL_DELALL, player,
                              [](Player& p, const ZGS_SET_MYMAIL_DELALL&, Frames& out) {
                                  // Mails read but not taken stay. Having nothing to delete is
                                  // still a success.
                                  std::erase_if(p.mails, [](const Mail& m) { return m.head.m_iCheck == 1; });
                                  out.push_back({proto::Op(Z::ZGS_SET_MYMAIL_DELALL_SUCC_U), {}});
                              });
}

}  // namespace devserver
