// The login, the registration of a new player, and the account's own requests: profiles, the
// profile's visibility, the nickname, push settings, notices, the money history, inquiries,
// coupons, extra tutorials and stories, attendance and milestones.

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevLogin.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// Searches from the front and returns a pointer into the list itself, not a copy: it holds only
// while the list is neither changed nor destroyed. Null means that no record has this index, and
// the first one wins if two share it.
template <class T>
const T* Find(const std::vector<T>& list, int32_t uniqindex) {
    for (const T& r : list)
        if (r.m_iUniqindex == uniqindex) return &r;
    return nullptr;
}

// The player's own mission team as others see it.
ZGS_GET_USERINFO_MISSIONTEAM_U OwnMissionteam(const Player& p, int32_t number) {
    ZGS_GET_USERINFO_MISSIONTEAM_U t;
    t.m_iTeamnumber = number;
    // The number is not checked here. ZGS_GET_USERINFO passes 0, 1 and 2, so the player must have
    // at least three teams.
    const ZGS_MYTEAM& team = p.teams[static_cast<size_t>(number)];
    t.m_arrTeam[0] = team;
    // The team holds just the ship's unique index, and the viewer needs the whole record. An index
    // that matches no owned ship leaves the slot as it was constructed.
    if (const auto* ship = Find(p.spaceships, team.m_iBattleship)) t.m_arrSpaceship[0] = *ship;
    // Operator k of the team goes to slot k of the reply, and an unmatched index leaves its slot
    // untouched. With only the second seat unmatched, the third operator still lands in slot 2 and
    // does not move up.
    for (size_t k = 0; k < team.m_iOperators.size(); ++k) {
        if (const auto* op = Find(p.operators, team.m_iOperators[k])) t.m_arrOperators[k] = *op;
    }
    return t;
}

// Builds the profile from the player's state at the time of the request, so a nickname or
// visibility setting changed a moment ago already shows. The mission teams are not part of it;
// they follow as frames of their own from OwnMissionteam.
ZGS_GET_USERINFO_START_U OwnProfile(const Player& p) {
    const ZGS_LOGIN_SUCC_U& a = p.account;
    ZGS_GET_USERINFO_START_U u;
    u.m_strNickname = a.m_strNickname;
    u.m_lExp = a.m_lExp;
    u.m_iSenioroperatorindex = a.m_iSenioroperatorindex;
    u.m_iPremiummonthly = a.m_iPremiummonthly;
    u.m_iAbilitypoint = a.m_iAbilitypoint;
    u.m_strAbilitylevels = a.m_strAbilitylevels;
    // The account keeps a list of last missions, and the profile shows its first entry alone.
    u.m_iLastmission = a.m_arrMylastmission[0];
    u.m_iLastmoiwar = a.m_iMylastmoiwar;
    // The arena figures live in pvpinfos, not in the account record, so they follow whatever the
    // arena answers change there.
    u.m_iSoloscore = p.pvpinfos.PVP1ON1SCORE;
    u.m_iTeamscore = p.pvpinfos.PVP3ON3SCORE;
    u.m_iSolowinstreak = p.pvpinfos.PVP1ON1STREAK;
    u.m_iTeamwinstreak = p.pvpinfos.PVP3ON3STREAK;
    u.m_iTeamwins = p.pvpinfos.PVP3ON3WIN;
    u.m_iTeamlosses = p.pvpinfos.PVP3ON3LOSE;
    u.m_arrStatsettings = a.m_arrStatsettings;
    return u;
}

// A collection's own request gets the login batch's frames of that collection.
template <class Req>
void Resend(testkit::FakeServer& game, PlayerRef player, ZGSProtocol request,
            std::initializer_list<ZGSProtocol> kinds) {
    // The kinds are copied into a vector because the handler outlives this call, while the array
    // behind an initializer_list does not. Capturing the list itself would leave the handler
    // reading dead memory at the first request.
    On<Req>(game, request, player,
            [kinds = std::vector<ZGSProtocol>(kinds)](Player& p, const Req&, Frames& out) {
                // The whole login batch is built anew for each request, so the frames carry the
                // current state. They go out in the order of the login batch, whatever the order
                // of the kinds.
                for (PacketEntry& e : LoginBatch(p))
                    if (std::find(kinds.begin(), kinds.end(), static_cast<ZGSProtocol>(e.m_iOpcode)) !=
                        kinds.end())
                        out.push_back(std::move(e));
            });
}

}  // namespace

// Scripts the account's requests. A negative loginResult lets the login in, while 0 or more is the
// code it is refused with. The handlers keep shared copies of the player and of the session book,
// so both live as long as the scripts do.
void ServeAccount(testkit::FakeServer& game, PlayerRef player, int32_t loginResult, bool loginUndecodable,
                  Sessions sessions) {
    // A refusal for "no account" (1) lasts until the client registers one, as on a real server.
    auto registered = std::make_shared<bool>(false);
    // Scripted directly and not through On: the login's payload is never decoded, and an exception
    // here would meet neither the rollback nor the failure reply that On provides.
    game.ScriptWith(proto::Op(Z::ZGS_LOGIN), [player, loginResult, loginUndecodable, registered,
                                              sessions](const testkit::FakeServer::Request&) {
        testkit::FakeServer::Batch b;
        // With loginResult -1 the login is let in, and with 3 it is refused each time. With 1 it
        // is refused until ZGS_REGIST_ACCOUNT has set the shared flag, after which the same code
        // lets it in.
        const bool refused = loginResult >= 0 && !(loginResult == 1 && *registered);
        // A login let in opens a session; a refused one hands out none.
        if (refused) sessions->handOut = false;
        // The refusal still carries the nickname, and it leaves the player unchanged: no new day,
        // no recharge, and an asked withdrawal stays.
        if (refused) {
            ZGS_LOGIN_FAIL_U f;
            f.m_iResult = loginResult;
            f.m_strNickname = player->account.m_strNickname;
            b.frames.push_back(Reply(Z::ZGS_LOGIN_FAIL_U, f));
        } else {
            // Coming back takes an asked end of the account back.
            player->withdrawal = 0;
            // The new day and the ticket recharge change the player, so both must run before
            // LoginBatch reads it. Otherwise the client would start from yesterday's values.
            player->NewDay(TodayDigits());
            player->RechargeTickets();
            b.frames = LoginBatch(*player);
            if (loginUndecodable) {
                // Keeps the first frame only and cuts its payload to 10 bytes at most. The minimum
                // matters because resize would pad a shorter payload with zeros: 300 bytes become
                // 10, but 6 stay 6.
                b.frames.resize(1);
                b.frames[0].m_arrPayload.resize(std::min<size_t>(b.frames[0].m_arrPayload.size(), 10));
            }
        }
        // A refusal is a single frame, so cutting its payload is enough here.
        if (refused && loginUndecodable)
            b.frames[0].m_arrPayload.resize(std::min<size_t>(b.frames[0].m_arrPayload.size(), 10));
        return b;
    });
    // Registration creates no second player. It renames the one there is and sets the flag that
    // the login handler tests.
    On<ZGS_REGIST_ACCOUNT>(game, Z::ZGS_REGIST_ACCOUNT, player,
                           [registered](Player& p, const ZGS_REGIST_ACCOUNT& r, Frames& out) {
                               *registered = true;
                               // An empty nickname keeps the fixture's name, and the reply below
                               // reports the name in force, not the one asked for.
                               if (!r.m_strNickname.empty()) p.account.m_strNickname = r.m_strNickname;
                               ZGS_REGIST_ACCOUNT_SUCC_U s;
                               s.m_strID = r.m_strID;
                               s.m_strNickname = p.account.m_strNickname;
                               s.m_iUserindex = p.account.m_iUserindex;
                               out.push_back(Reply(Z::ZGS_REGIST_ACCOUNT_SUCC_U, s));
                           });
    // Only a mark is set and nothing is deleted, so the next login let in can undo it by setting
    // the mark back to 0.
    On<ZGS_ACCOUNT_WIDTHDRAWAL>(game, Z::ZGS_ACCOUNT_WIDTHDRAWAL, player,
                                [](Player& p, const ZGS_ACCOUNT_WIDTHDRAWAL&, Frames& out) {
                                    p.withdrawal = 1;
                                    out.push_back({proto::Op(Z::ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U), {}});
                                });

    // This collection travels in one kind of frame, as do the operators, spaceships and teams
    // below, so a single kind picks all of it.
    Resend<ZGS_GET_MYMISSION_STARS>(game, player, Z::ZGS_GET_MYMISSION_STARS,
                                    {Z::ZGS_GET_MYMISSION_STARS_SUCC_U});
    Resend<ZGS_GET_MYOPERATORS>(game, player, Z::ZGS_GET_MYOPERATORS, {Z::ZGS_GET_MYOPERATORS_SUCC_U});
    Resend<ZGS_GET_MYSPACESHIPS>(game, player, Z::ZGS_GET_MYSPACESHIPS, {Z::ZGS_GET_MYSPACESHIPS_SUCC_U});
    Resend<ZGS_GET_MYTEAMS>(game, player, Z::ZGS_GET_MYTEAMS, {Z::ZGS_GET_MYTEAMS_SUCC_U});
    // This collection is sent as a run of start, rows and end. All three kinds must be named, or
    // the resent run would lack its opening or its close.
    Resend<ZGS_GET_MYPARTS>(game, player, Z::ZGS_GET_MYPARTS,
                            {Z::ZGS_GET_MYPARTS_START_U, Z::ZGS_GET_MYPARTS_U, Z::ZGS_GET_MYPARTS_END_U});
    Resend<ZGS_GET_MYSTRIKERS>(
        game, player, Z::ZGS_GET_MYSTRIKERS,
        {Z::ZGS_GET_MYSTRIKERS_START_U, Z::ZGS_GET_MYSTRIKERS_U, Z::ZGS_GET_MYSTRIKERS_END_U});
    Resend<ZGS_GET_MYOPERATOREQUIP>(
        game, player, Z::ZGS_GET_MYOPERATOREQUIP,
        {Z::ZGS_GET_MYOPERATOREQUIP_START_U, Z::ZGS_GET_MYOPERATOREQUIP_U, Z::ZGS_GET_MYOPERATOREQUIP_END_U});
    Resend<ZGS_GET_MYSPACESHIPEQUIP>(game, player, Z::ZGS_GET_MYSPACESHIPEQUIP,
                                     {Z::ZGS_GET_MYSPACESHIPEQUIP_START_U, Z::ZGS_GET_MYSPACESHIPEQUIP_U,
                                      Z::ZGS_GET_MYSPACESHIPEQUIP_END_U});

    // Profiles: another player's from the community fixture, the player's own from its state.
    On<ZGS_GET_USERINFO>(
        game, Z::ZGS_GET_USERINFO, player, [](Player& p, const ZGS_GET_USERINFO& r, Frames& out) {
            // The player's own index goes first: even if the community fixture had a profile under
            // the same number, the live state would be shown.
            const bool own = r.m_iViewedindex == p.account.m_iUserindex;
            const auto it = p.profiles.find(r.m_iViewedindex);
            if (!own && it == p.profiles.end()) return;  // nobody by that number: the batch ends
            // For the player's own profile the iterator may be the end of the map. The conditional
            // evaluates just the chosen side, so it is not dereferenced then.
            out.push_back(Reply(Z::ZGS_GET_USERINFO_START_U, own ? OwnProfile(p) : it->second.profile));
            if (own) {
                for (int32_t t = 0; t < 3; ++t)
                    out.push_back(Reply(Z::ZGS_GET_USERINFO_MISSIONTEAM_U, OwnMissionteam(p, t)));
            } else {
                for (const auto& team : it->second.missionteams)
                    out.push_back(Reply(Z::ZGS_GET_USERINFO_MISSIONTEAM_U, team));
            }
            out.push_back({proto::Op(Z::ZGS_GET_USERINFO_END_U), {}});
        });
    On<ZGS_MYINFO_OPEN>(
        game, Z::ZGS_MYINFO_OPEN, player, [](Player& p, const ZGS_MYINFO_OPEN& r, Frames& out) {
            p.account.m_arrStatsettings = r.m_arrStatsettings;
            out.push_back(Reply(Z::ZGS_MYINFO_OPEN_SUCC_U, ZGS_MYINFO_OPEN_SUCC_U{r.m_arrStatsettings}));
        });
    On<ZGS_CHANGE_NICKNAME>(
        game, Z::ZGS_CHANGE_NICKNAME, player, [](Player& p, const ZGS_CHANGE_NICKNAME& r, Frames& out) {
            // An empty name is refused with code 4 before anything is written, so the old name and
            // the change mark both stay.
            if (r.m_strNickname.empty()) {
                out.push_back(Refuse<ZGS_CHANGE_NICKNAME_FAIL_U>(Z::ZGS_CHANGE_NICKNAME_FAIL_U, 4));
                return;
            }
            p.account.m_strNickname = r.m_strNickname;
            p.account.m_iChangename = 1;
            out.push_back(Reply(Z::ZGS_CHANGE_NICKNAME_SUCC_U, ZGS_CHANGE_NICKNAME_SUCC_U{r.m_strNickname}));
        });
    On<ZGS_CHANGE_PUSHSETTING>(
        game, Z::ZGS_CHANGE_PUSHSETTING, player, [](Player& p, const ZGS_CHANGE_PUSHSETTING& r, Frames& out) {
            p.account.m_arrPushsettings = r.m_arrPushsettings;
            out.push_back(
                Reply(Z::ZGS_CHANGE_PUSHSETTING_SUCC_U, ZGS_CHANGE_PUSHSETTING_SUCC_U{r.m_arrPushsettings}));
        });
    On<ZGS_CHANGE_YAGANPUSH>(
        game, Z::ZGS_CHANGE_YAGANPUSH, player, [](Player& p, const ZGS_CHANGE_YAGANPUSH& r, Frames& out) {
            p.account.m_iYaganpush = r.m_iYaganpush;
            out.push_back(Reply(Z::ZGS_CHANGE_YAGANPUSH_SUCC_U, ZGS_CHANGE_YAGANPUSH_SUCC_U{r.m_iYaganpush}));
        });

    // Notices and the money history.
    On<ZGS_GET_GONGJIS>(game, Z::ZGS_GET_GONGJIS, player, [](Player& p, const ZGS_GET_GONGJIS&, Frames& out) {
        ZGS_GET_GONGJIS_SUCC_U s;
        for (const Notice& n : p.notices) s.m_arrNotices.push_back(n.head);
        // The notice to open is the first in the list. The empty test must come first, since
        // front() of an empty list is undefined; 0 then stands for none.
        s.m_iOpenindex = p.notices.empty() ? 0 : p.notices.front().head.m_iNoticeindex;
        out.push_back(Reply(Z::ZGS_GET_GONGJIS_SUCC_U, s));
    });
    On<ZGS_GET_GONGJICONTENT>(
        game, Z::ZGS_GET_GONGJICONTENT, player, [](Player& p, const ZGS_GET_GONGJICONTENT& r, Frames& out) {
            const auto it = std::find_if(p.notices.begin(), p.notices.end(), [&](const Notice& n) {
                return n.head.m_iNoticeindex == r.m_iNoticeindex;
            });
            if (it == p.notices.end()) {
                out.push_back(Refuse<ZGS_GET_GONGJICONTENT_FAIL_U>(Z::ZGS_GET_GONGJICONTENT_FAIL_U, 1));
                return;
            }
            ZGS_GET_GONGJICONTENT_SUCC_U s;
            // The reply has room for several contents, and just the first slot is filled.
            s.m_arrContents[0] = it->content;
            out.push_back(Reply(Z::ZGS_GET_GONGJICONTENT_SUCC_U, s));
        });
    On<ZGS_GET_MYMONEYHISTORY>(game, Z::ZGS_GET_MYMONEYHISTORY, player,
                               [](Player& p, const ZGS_GET_MYMONEYHISTORY& r, Frames& out) {
                                   ZGS_GET_MYMONEYHISTORY_SUCC_U s;
                                   // The type is also the index into the two histories, so it is
                                   // checked before the cast. Any other type gets a success reply
                                   // with an empty list, not a failure.
                                   if (r.m_iType == 0 || r.m_iType == 1)
                                       s.m_arrHistories = p.moneyhistory[static_cast<size_t>(r.m_iType)];
                                   out.push_back(Reply(Z::ZGS_GET_MYMONEYHISTORY_SUCC_U, s));
                               });
    // The staff tool's mail reaches the player when it names the player.
    On<ZGS_SEND_MAIL>(game, Z::ZGS_SEND_MAIL, player, [](Player& p, const ZGS_SEND_MAIL& r, Frames& out) {
        // The name must match exactly, letter case included. The current nickname counts, so mail
        // to a name the player has since changed is refused with code 1.
        if (r.m_strRecvname != p.account.m_strNickname) {
            out.push_back(Refuse<ZGS_SEND_MAIL_FAIL_U>(Z::ZGS_SEND_MAIL_FAIL_U, 1));
            return;
        }
        std::vector<ZGS_MYITEM> items;
        // The request has five fixed item slots, and those with no index or no count are dropped.
        // Slots of 101 x 2, 0 x 0, 205 x 0, 301 x 1 and 0 x 5 give a mail with two items, 101 x 2
        // and 301 x 1.
        for (const ZGS_MYITEM& i :
             {ZGS_MYITEM{r.m_iSenditemnum1, r.m_iSendcount1}, ZGS_MYITEM{r.m_iSenditemnum2, r.m_iSendcount2},
              ZGS_MYITEM{r.m_iSenditemnum3, r.m_iSendcount3}, ZGS_MYITEM{r.m_iSenditemnum4, r.m_iSendcount4},
              ZGS_MYITEM{r.m_iSenditemnum5, r.m_iSendcount5}})
            if (i.m_iItemindex > 0 && i.m_iCount > 0) items.push_back(i);
        p.SendMail(r.m_strTitle, items);
        // SendMail takes no body text, so it is set afterwards on the front mail. This relies on
        // SendMail putting the new mail at the front; were it appended, an older mail would get
        // the text.
        p.mails.front().text = r.m_strText;
        out.push_back({proto::Op(Z::ZGS_SEND_MAIL_SUCC_U), {}});
    });
    // The two options are echoed back and not stored in the player.
    On<ZGS_OPTION_CHANGEPUSH>(
        game, Z::ZGS_OPTION_CHANGEPUSH, player, [](Player&, const ZGS_OPTION_CHANGEPUSH& r, Frames& out) {
            out.push_back(Reply(Z::ZGS_OPTION_CHANGEPUSH_SUCC_U,
                                ZGS_OPTION_CHANGEPUSH_SUCC_U{r.m_iOption1, r.m_iOption2}));
        });
    On<ZGS_PAYMENTFAIL>(game, Z::ZGS_PAYMENTFAIL, player, [](Player&, const ZGS_PAYMENTFAIL&, Frames& out) {
        out.push_back({proto::Op(Z::ZGS_PAYMENTFAIL_SUCC_U), {}});
    });
    // A support question is kept for the staff, as it came.
    On<ZGS_GAME_QUESTION>(game, Z::ZGS_GAME_QUESTION, player,
                          [](Player& p, const ZGS_GAME_QUESTION& r, Frames& out) {
                              p.questions.push_back({r.m_strType, r.m_strEmail, r.m_strText});
                              out.push_back({proto::Op(Z::ZGS_GAME_QUESTION_SUCC_U), {}});
                          });
    // A coupon gives what the fixture's coupon of that code gives, once.
    On<ZGS_USE_COUPONITEM>(
        game, Z::ZGS_USE_COUPONITEM, player, [](Player& p, const ZGS_USE_COUPONITEM& r, Frames& out) {
            // An unknown code is refused with 3 and a used one with 1. The lookup comes first, so
            // a mistyped code never enters the used list.
            const auto it = std::find_if(p.coupons.begin(), p.coupons.end(),
                                         [&](const Coupon& c) { return c.code == r.m_strCouponcode; });
            if (it == p.coupons.end()) {
                out.push_back(Refuse<ZGS_USE_COUPONITEM_FAIL_U>(Z::ZGS_USE_COUPONITEM_FAIL_U, 3));
                return;
            }
            // The insert both tests and marks: it reports false when the code was there already.
            // If AddItem throws afterwards, On restores the player, used codes included, and the
            // coupon can be tried again.
            if (!p.usedcoupons.insert(r.m_strCouponcode).second) {
                out.push_back(Refuse<ZGS_USE_COUPONITEM_FAIL_U>(Z::ZGS_USE_COUPONITEM_FAIL_U, 1));
                return;
            }
            p.AddItem(it->item.m_iItemindex, it->item.m_iCount);
            ZGS_USE_COUPONITEM_SUCC_U s;
            s.m_arrItems[0] = it->item;
            out.push_back(Reply(Z::ZGS_USE_COUPONITEM_SUCC_U, s));
        });

    // Extra tutorials and stories: the done lists grow by one code unit each.
    On<ZGS_TUTOEX_COMPLETE>(
        game, Z::ZGS_TUTOEX_COMPLETE, player, [](Player& p, const ZGS_TUTOEX_COMPLETE& r, Frames& out) {
            // The division drops the last five digits: 300000 and 312345 both give 3, while 99999
            // gives 0 and is not recorded.
            const int32_t n = r.m_iTutoex / 100000;
            std::u16string& done = p.account.m_strTutoexdatas;
            // The number is stored as one UTF-16 code unit, so it must stay below 0xD800, where
            // the surrogates begin: 55295 is the last that fits. Duplicates are skipped and the
            // list stops at 16. None of these cases is refused; the reply just carries the
            // unchanged list.
            if (n > 0 && n < 0xD800 && done.find(static_cast<char16_t>(n)) == std::u16string::npos &&
                done.size() < 16)
                done.push_back(static_cast<char16_t>(n));
            out.push_back(Reply(Z::ZGS_TUTOEX_COMPLETE_SUCC_U, ZGS_TUTOEX_COMPLETE_SUCC_U{done}));
        });
    On<ZGS_EVENT_COMPLETE>(
        game, Z::ZGS_EVENT_COMPLETE, player, [](Player& p, const ZGS_EVENT_COMPLETE& r, Frames& out) {
            std::u16string& done = p.account.m_strEventcompletes;
            // Unlike the extra tutorials, the event index is used whole, without a division. The
            // reply echoes it even when the list did not take it.
            const int32_t n = r.m_iEventindex;
            if (n > 0 && n < 0xD800 && done.find(static_cast<char16_t>(n)) == std::u16string::npos &&
                done.size() < 16)
                done.push_back(static_cast<char16_t>(n));
            ZGS_EVENT_COMPLETE_SUCC_U s;
            s.m_iEventindex = n;
            s.m_strEventcompletes = done;
            out.push_back(Reply(Z::ZGS_EVENT_COMPLETE_SUCC_U, s));
        });

    // Attendance: the day's check is recorded once a day; the cumulative rewards come by mail.
    On<ZGS_CHECK_ATTENDANCE>(game, Z::ZGS_CHECK_ATTENDANCE, player,
                             [](Player& p, const ZGS_CHECK_ATTENDANCE&, Frames& out) {
                                 // The check runs before the reply is filled, and the reply reads
                                 // the account through a reference, so it shows the stamps and the
                                 // mail count as they stand afterwards.
                                 p.CheckAttendance(TodayDigits());
                                 const ZGS_LOGIN_SUCC_U& a = p.account;
                                 ZGS_CHECK_ATTENDANCE_SUCC_U s;
                                 s.m_iAttendancedate = a.m_iAttendancedate;
                                 s.m_arrRecveddailys = a.m_arrRecveddailys;
                                 s.m_arrRecvedcumuls = a.m_arrRecvedcumuls;
                                 s.m_iLongtimenosee = a.m_iLongtimenosee;
                                 s.m_iNewmailcount = a.m_iNewmailcount;
                                 out.push_back(Reply(Z::ZGS_CHECK_ATTENDANCE_SUCC_U, s));
                             });
    On<ZGS_RECV_CUMULATTENDANCE>(
        game, Z::ZGS_RECV_CUMULATTENDANCE, player,
        [](Player& p, const ZGS_RECV_CUMULATTENDANCE& r, Frames& out) {
            using F = ZGS_RECV_CUMULATTENDANCE_FAIL_U;
            const int32_t k = r.m_iCumulindex;
            // The range check must precede the lookup below, because k indexes the array of four
            // claim flags directly.
            if (k < 0 || k > 3) {
                out.push_back(Refuse<F>(Z::ZGS_RECV_CUMULATTENDANCE_FAIL_U, 1));
                return;
            }
            // A reference into the account, so that setting it further down marks the claim in the
            // player itself.
            uint8_t& flag = p.account.m_arrRecvedcumuls[static_cast<size_t>(k)];
            // Tested before the day count, so a reward already claimed answers with code 2, and
            // one not yet open with code 1.
            if (flag == 1) {
                out.push_back(Refuse<F>(Z::ZGS_RECV_CUMULATTENDANCE_FAIL_U, 2));
                return;
            }
            // Reward k opens with k + 2 days stamped, as the attendance screen marks it.
            const auto& days = p.account.m_arrRecveddailys;
            // The count is signed, so with no day stamped the right side is -2 and even reward 0
            // is refused. Two stamped days open reward 0, and five open reward 3.
            if (k > std::count(days.begin(), days.end(), uint8_t{1}) - 2) {
                out.push_back(Refuse<F>(Z::ZGS_RECV_CUMULATTENDANCE_FAIL_U, 1));
                return;
            }
            flag = 1;
            // The claim is marked and answered with success even when no mail goes out, either
            // because the fixture has fewer rewards than k or because the named fault is switched
            // on.
            if (static_cast<size_t>(k) < p.attendancerewards.size() && !p.Faulty("attendance-mails-nothing"))
                p.SendMail(u"Attendance reward", {p.attendancerewards[static_cast<size_t>(k)]});
            out.push_back(Reply(Z::ZGS_RECV_CUMULATTENDANCE_SUCC_U, ZGS_RECV_CUMULATTENDANCE_SUCC_U{k}));
        });
    // A milestone skin costs the milestone's points.
    On<ZGS_RECV_MILESTONESKIN>(
        game, Z::ZGS_RECV_MILESTONESKIN, player, [](Player& p, const ZGS_RECV_MILESTONESKIN& r, Frames& out) {
            const auto it = p.milestones.find(r.m_iMilestoneindex);
            ZGS_LOGIN_SUCC_U& a = p.account;
            // The end test comes first, since the later ones read the found row. The index must
            // exceed the last one claimed, so claiming milestone 3 straight after 1 closes 2 for
            // good.
            if (it == p.milestones.end() || r.m_iMilestoneindex <= a.m_iLastMilestoneskin ||
                a.m_iMilestonepoint < it->second.points) {
                out.push_back(Refuse<ZGS_RECV_MILESTONESKIN_FAIL_U>(Z::ZGS_RECV_MILESTONESKIN_FAIL_U, 1));
                return;
            }
            // The test above keeps this from going below 0: with 500 points, a milestone of 300
            // leaves 200, and another of 300 is then refused.
            a.m_iMilestonepoint -= it->second.points;
            a.m_iLastMilestoneskin = r.m_iMilestoneindex;
            // The reward comes as a package's grant, before the claim's own reply.
            ZGS_USE_PACKAGE_ITEM_U got;
            // A milestone without a skin item still costs its points and counts as claimed. The
            // package's item list is then empty, but its three frames go out all the same.
            if (it->second.skinitem > 0) {
                p.AddItem(it->second.skinitem, 1);
                got.m_arrItems.push_back({it->second.skinitem, 1});
            }
            ZGS_USE_PACKAGE_ITEM_START_U start;
            start.m_lGold = a.m_lGold;
            start.m_iCrystal = a.m_iCrystal;
            start.m_arrNewquestcount = a.m_arrNewquestcount;
            out.push_back(Reply(Z::ZGS_USE_PACKAGE_ITEM_START_U, start));
            out.push_back(Reply(Z::ZGS_USE_PACKAGE_ITEM_U, got));
            out.push_back({proto::Op(Z::ZGS_USE_PACKAGE_ITEM_END_U), {}});
            // Sent last and filled after the deduction, so it carries the points left and the new
            // last milestone.
            out.push_back(Reply(Z::ZGS_RECV_MILESTONESKIN_SUCC_U,
                                ZGS_RECV_MILESTONESKIN_SUCC_U{it->second.skinitem, a.m_iMilestonepoint,
                                                              a.m_iLastMilestoneskin}));
        });
}

// Works in two halves that share the session book: a gate that looks at each request before its
// script answers, and a hook that sees the value of each batch end. handOut carries the decision
// from the first to the second.
void RefuseWithoutSession(testkit::FakeServer& game, Sessions sessions, std::FILE* log) {
    game.SetGate([sessions,
                  log](const testkit::FakeServer::Request& r) -> std::optional<testkit::FakeServer::Batch> {
        // Reset for each request, because a refused login or a request turned away here leaves it
        // false, and the next good answer would then hand out no value.
        sessions->handOut = true;
        // The requests that come before a session (the login, a new player's registration, the
        // staff's mail tool) and the few that carry no session value at their head.
        switch (static_cast<Z>(r.m_iOpcode)) {
            case Z::ZGS_LOGIN:
            case Z::ZGS_REGIST_ACCOUNT:
            case Z::ZGS_SEND_MAIL:
            case Z::ZGS_GET_TEAGONGJI:
            case Z::ZGS_LEAVE_INVASION_M:
            case Z::ZGS_WAR_INVASION_RESULT:
            case Z::ZGS_GACHYA_NEW_MANAGER:
                return std::nullopt;
            default:
                break;
        }
        // Too short to present one: refused as a request that does not read.
        if (r.m_arrPayload.size() < 4) return std::nullopt;
        // The session value is the first four bytes of the payload, which the size test above
        // makes sure are there.
        const int32_t value = proto::ReadI32(proto::Payload(r.m_arrPayload.data(), r.m_arrPayload.size()), 0);
        // Values stay in the set after newer ones are handed out, so an earlier value is still
        // accepted: after 5, 6 and 7, a request with 5 passes.
        if (sessions->values.contains(value)) return std::nullopt;
        // The refusal ends with a batch end too. Were its value recorded, the client could present
        // it next and be let in without a login.
        sessions->handOut = false;
        std::fprintf(log, "refused request %s: no session\n",
                     std::string(proto::OpcodeName(r.m_iOpcode)).c_str());
        // Flushed at once, so that whoever follows the log sees the line while the server is still
        // running.
        std::fflush(log);
        testkit::FakeServer::Batch b;
        b.frames = FailureReply(r.m_iOpcode);
        return b;
    });
    game.SetSessionHook(
        [sessions](const testkit::FakeServer::Request&, const testkit::FakeServer::Batch&, int32_t value) {
            // Forgetting wins over handing out: the value of this very batch is not kept either.
            // With 5 and 6 in the set and 7 ending the batch, the set ends up empty and a request
            // with 7 is refused. The mark clears itself, so it works for one batch.
            if (sessions->forgetAll) {
                sessions->values.clear();
                sessions->forgetAll = false;
            } else if (sessions->handOut) {
                sessions->values.insert(value);
            }
        });
}

// Joins all the features to one player and one session book, so that what one answer changes, the
// next one sees, whichever feature it belongs to.
Sessions ServeGame(testkit::FakeServer& game, PlayerRef player, const testkit::MissionReplies& missions,
                   int32_t loginResult, bool loginUndecodable, std::FILE* log, const GameRules& rules) {
    auto sessions = std::make_shared<SessionBook>();
    // The login handler and the gate must get the same book: the login's refusal clears handOut
    // there, and the hook set by the gate reads it.
    ServeAccount(game, player, loginResult, loginUndecodable, sessions);
    RefuseWithoutSession(game, sessions, log);
    ServeMissions(game, player, missions, rules);
    ServeMail(game, player);
    ServeQuests(game, player);
    ServeArena(game, player, rules);
    ServeHomeworld(game, player, rules);
    ServeStores(game, player);
    ServeCollection(game, player);
    ServeEquipment(game, player);
    ServeInvasion(game, player, rules);
    // Comes after every feature has scripted its requests, since it is meant for the ones left
    // over.
    ServeUnanswered(game, log);
    // Returned so that the caller can reach the book while the server runs, for example to set
    // forgetAll before a simulated restart.
    return sessions;
}

}  // namespace devserver
