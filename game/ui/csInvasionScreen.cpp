/*
 * Walks the enter reply's records and hands each kind to the virtual hooks that the concrete
 * screen implements.
 */
#include "game/ui/csInvasionScreen.h"

#include "game/protocol/zgsInvasion.h"
#include "game/state/csOutcome.h"
#include "game/ui/csMessagePopup.h"

void csInvasionScreen::ProcessEnterinvasion(const csReplyAnswer& answer) {
    for (const csReplyAnswer::Record& r : answer.Records()) {
        if (r.Is(ZGSProtocol::ZGS_ENTER_INVASION_FAIL_U)) {
            csMessagePopup::ShowPopup(kSystemError, false);
        } else if (const auto* alims = r.As<ZGS_ENTER_INVASION_ALIM_U>()) {
            // Kept rather than shown, since the planets are built only on the success record
            // below.
            InsertInvasionAlimU(*alims);
        } else if (const auto* map = r.As<ZGS_ENTER_INVASION_SUCC_U>()) {
            OpenInvasionView();
            InitInvasionView(*map);
            return;
        }
    }
}
