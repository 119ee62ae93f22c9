/*
 * Connects the settings screens' server replies to the player's state and holds the small changes
 * those screens make to it directly. RegisterReplies only fills the reply table; the functions
 * passed to it run later, when a reply is applied. Of the replies registered here, only the
 * accepted push setting changes the player's state through a function given here.
 */
#include "game/state/csSettingsReplies.h"

#include <utility>

#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace settingsreplies {

// Element 0 is only ever turned on: {0, 1, 1, 1} becomes {1, 1, 1, 1}, but {1, 0, 1, 1} keeps its
// 1.
void MendPushsettings(csUserManager& um) {
    const auto& p = um.m_arrPushsettings;
    if (p[1] == 1 && p[2] == 1 && p[3] == 1) um.m_arrPushsettings[0] = 1;
}

// Replaces all four switches, so earlier choices are lost; with events true the result is {0, 1,
// 0, 0}.
void AgreePushsettings(csUserManager& um, bool events) { um.m_arrPushsettings = {0, events ? 1 : 0, 0, 0}; }

// Both names are replaced together, so an empty argument clears the one stored before.
void SetSignIn(csUserManager& um, std::string id, std::string guestid) {
    um.m_strID = std::move(id);
    um.m_strGuestId = std::move(guestid);
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;

    // The switches as asked are the ones in force.
    t.Answering(P::ZGS_CHANGE_PUSHSETTING, [](csReplyTable& s) {
        // The success reply is left unread by the function below; the new switches come from the
        // request it answers, which is why the request's reader is passed too.
        s.RegisterAsked(
            P::ZGS_CHANGE_PUSHSETTING_SUCC_U, G::Account, csREAD_ZGS_CHANGE_PUSHSETTING_SUCC_U,
            csREAD_ZGS_CHANGE_PUSHSETTING,
            [](csUserManager& um, const ZGS_CHANGE_PUSHSETTING_SUCC_U&, const ZGS_CHANGE_PUSHSETTING& asked) {
                um.m_arrPushsettings = asked.m_arrPushsettings;
            });
    });
    t.RegisterRefusal(P::ZGS_CHANGE_PUSHSETTING_FAIL_U, G::Account, csREAD_ZGS_CHANGE_PUSHSETTING_FAIL_U);
    t.RegisterRefusal(P::ZGS_MYINFO_OPEN_FAIL_U, G::Account, csREAD_ZGS_MYINFO_OPEN_FAIL_U);
    t.RegisterRefusal(P::ZGS_CHANGE_NICKNAME_FAIL_U, G::Account, csREAD_ZGS_CHANGE_NICKNAME_FAIL_U);
    t.RegisterRefusal(P::ZGS_USE_COUPONITEM_FAIL_U, G::Shop, csREAD_ZGS_USE_COUPONITEM_FAIL_U);
    // The side tutorial's completion, refused: nothing to keep.
    t.RegisterRefusal(P::ZGS_TUTOEX_COMPLETE_FAIL_U, G::Shop, csREAD_ZGS_TUTOEX_COMPLETE_FAIL_U);
    // The account's end, taken: nothing to keep, but it is the answer the settings screen waits for.
    t.Register(P::ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U, G::Account, csREAD_ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U,
               [](csUserManager&, const ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U&) {});
    t.RegisterRefusal(P::ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U, G::Account, csREAD_ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U);
}

}  // namespace settingsreplies
