/*
 * Fills the reply table for the community screens: RegisterReplies ties a reply number to the
 * function that decodes it and to what is done with the result. Most successes go to ShownOnly,
 * which takes the decoded record and leaves csUserManager untouched, so the table knows the reply
 * while the player's state stays as it was. The exception is the end of the mail list, which calls
 * ApplyMymailsEnd, and only in answer to the list request. SeenChat stands apart from the table
 * and writes straight to the player's state.
 */
#include "game/state/csCommunityReplies.h"

#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace communityreplies {

namespace {
// A record that is shown and never kept.
template <class T>
void ShownOnly(csUserManager&, const T&) {}
}  // namespace

// The index is stored as given, with no comparison to the old one: 120 passed after 150 leaves
// 120. The caller decides which line is the newest.
void SeenChat(csUserManager& um, int32_t chatindex) { um.m_iLastchatindex = chatindex; }

// A handler's record type must match what its reader decodes, which is why ShownOnly is
// instantiated per record.
void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;

    // ---- notices ----
    t.Register(P::ZGS_GET_GONGJIS_SUCC_U, G::Community, csREAD_ZGS_GET_GONGJIS_SUCC_U,
               ShownOnly<ZGS_GET_GONGJIS_SUCC_U>);
    // A refusal is registered with its reader alone; there is no handler here that could touch the
    // player.
    t.RegisterRefusal(P::ZGS_GET_GONGJIS_FAIL_U, G::Community, csREAD_ZGS_GET_GONGJIS_FAIL_U);
    t.Register(P::ZGS_GET_GONGJICONTENT_SUCC_U, G::Community, csREAD_ZGS_GET_GONGJICONTENT_SUCC_U,
               ShownOnly<ZGS_GET_GONGJICONTENT_SUCC_U>);
    t.RegisterRefusal(P::ZGS_GET_GONGJICONTENT_FAIL_U, G::Community, csREAD_ZGS_GET_GONGJICONTENT_FAIL_U);

    // ---- another player's profile and teams ----
    t.Register(P::ZGS_GET_USERINFO_START_U, G::Community, csREAD_ZGS_GET_USERINFO_START_U,
               ShownOnly<ZGS_GET_USERINFO_START_U>);
    t.Register(P::ZGS_GET_USERINFO_MISSIONTEAM_U, G::Community, csREAD_ZGS_GET_USERINFO_MISSIONTEAM_U,
               ShownOnly<ZGS_GET_USERINFO_MISSIONTEAM_U>);
    t.Register(P::ZGS_GET_USERINFO_PVPTEAM_U, G::Community, csREAD_ZGS_GET_USERINFO_PVPTEAM_U,
               ShownOnly<ZGS_GET_USERINFO_PVPTEAM_U>);
    // A marker has no reader: its handler receives the player only. The empty one still makes the
    // end of the profile a known reply.
    t.RegisterMarker(P::ZGS_GET_USERINFO_END_U, G::Community, [](UM&) {});

    // ---- the mail box: the list, a mail's content, claims refused, deletions ----
    t.RegisterMarker(P::ZGS_GET_MYMAILS_START_U, G::Community, [](UM&) {});
    // The list's own batch ends on a record its screen waits for (no new mail left, as elsewhere).
    t.Answering(P::ZGS_GET_MYMAILS, [](csReplyTable& s) {
        // Registered on the table passed to the lambda, so this handler belongs to batches
        // answering ZGS_GET_MYMAILS.
        s.Register(P::ZGS_GET_MYMAILS_END_U, G::Community, csREAD_ZGS_GET_MYMAILS_END_U,
                   [](UM& um, const ZGS_GET_MYMAILS_END_U&) { um.ApplyMymailsEnd(); });
    });
    // Outside the Answering block, so the mails themselves are not tied to one request.
    t.Register(P::ZGS_GET_MYMAILS_U, G::Community, csREAD_ZGS_GET_MYMAILS_U, ShownOnly<ZGS_GET_MYMAILS_U>);
    t.RegisterRefusal(P::ZGS_GET_MYMAILS_FAIL_U, G::Community, csREAD_ZGS_GET_MYMAILS_FAIL_U);
    t.Register(P::ZGS_GET_MYMAIL_CONTENT_SUCC_U, G::Community, csREAD_ZGS_GET_MYMAIL_CONTENT_SUCC_U,
               ShownOnly<ZGS_GET_MYMAIL_CONTENT_SUCC_U>);
    t.RegisterRefusal(P::ZGS_GET_MYMAIL_CONTENT_FAIL_U, G::Community, csREAD_ZGS_GET_MYMAIL_CONTENT_FAIL_U);
    t.RegisterRefusal(P::ZGS_GET_MYMAIL_RECVITEM_FAIL_U, G::Community, csREAD_ZGS_GET_MYMAIL_RECVITEM_FAIL_U);
    t.RegisterRefusal(P::ZGS_GET_MYMAIL_RECVALL_FAIL_U, G::Community, csREAD_ZGS_GET_MYMAIL_RECVALL_FAIL_U);
    // A deletion's success removes nothing from the player's state here; the screen that shows the
    // list has to follow it.
    t.Register(P::ZGS_SET_MYMAIL_DEL_SUCC_U, G::Community, csREAD_ZGS_SET_MYMAIL_DEL_SUCC_U,
               ShownOnly<ZGS_SET_MYMAIL_DEL_SUCC_U>);
    t.RegisterRefusal(P::ZGS_SET_MYMAIL_DEL_FAIL_U, G::Community, csREAD_ZGS_SET_MYMAIL_DEL_FAIL_U);
    t.Register(P::ZGS_SET_MYMAIL_DELALL_SUCC_U, G::Community, csREAD_ZGS_SET_MYMAIL_DELALL_SUCC_U,
               ShownOnly<ZGS_SET_MYMAIL_DELALL_SUCC_U>);
    t.RegisterRefusal(P::ZGS_SET_MYMAIL_DELALL_FAIL_U, G::Community, csREAD_ZGS_SET_MYMAIL_DELALL_FAIL_U);

    // ---- the money history, the support question ----
    t.Register(P::ZGS_GET_MYMONEYHISTORY_SUCC_U, G::Community, csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U,
               ShownOnly<ZGS_GET_MYMONEYHISTORY_SUCC_U>);
    t.RegisterRefusal(P::ZGS_GET_MYMONEYHISTORY_FAIL_U, G::Community, csREAD_ZGS_GET_MYMONEYHISTORY_FAIL_U);
    t.Register(P::ZGS_GAME_QUESTION_SUCC_U, G::Community, csREAD_ZGS_GAME_QUESTION_SUCC_U,
               ShownOnly<ZGS_GAME_QUESTION_SUCC_U>);
    t.RegisterRefusal(P::ZGS_GAME_QUESTION_FAIL_U, G::Community, csREAD_ZGS_GAME_QUESTION_FAIL_U);
}

}  // namespace communityreplies
