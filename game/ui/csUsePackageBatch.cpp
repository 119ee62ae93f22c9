/*
 * Walks an answered batch once, in arrival order, and splits what it finds. Grants go into lists
 * meant for display, while new operators, the last new skin and a failure go into the returned
 * result. The lobby, if there is one, is told to redraw as START and END go by.
 */
#include "game/ui/csUsePackageBatch.h"

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csOutcome.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"

csUsePackageResult csUsePackageBatch::ProcessUsePackageItem(const csReplyAnswer& answer,
                                                            csUsePackageGrant* grant) {
    csUsePackageResult result;
    csUsePackageGrant shown;
    // With a grant the lists are the caller's and nothing is shown at END.
    csUsePackageGrant& kept = grant != nullptr ? *grant : shown;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    for (const csReplyAnswer::Record& record : answer.Records()) {
        if (const auto* start = record.As<ZGS_USE_PACKAGE_ITEM_START_U>()) {
            // Assigned, not added: when a caller reuses one grant for several batches, its lists
            // grow but this holds the latest START's value.
            kept.m_iAddarmor = start->m_iAddarmor;
            if (hub != nullptr) {
                hub->RefreshMygold();
                hub->RefreshQuest();
            }
        } else if (const auto* rec = record.As<ZGS_USE_PACKAGE_ITEM_U>()) {
            for (const ZGS_MYITEM& item : rec->m_arrItems) {
                kept.m_arrItems.push_back(item);
                // The division drops the last five digits: 1100007 becomes 1100000 and matches,
                // while 101 becomes 0 and does not.
                if (item.m_iItemindex / 100000 * 100000 == kSkinFamily)
                    result.m_iNewoperatorskin = item.m_iItemindex;
            }
            kept.m_arrParts.insert(kept.m_arrParts.end(), rec->m_arrParts.begin(), rec->m_arrParts.end());
            kept.m_arrSpaceshipequips.insert(kept.m_arrSpaceshipequips.end(),
                                             rec->m_arrSpaceshipequips.begin(),
                                             rec->m_arrSpaceshipequips.end());
            kept.m_arrOperatorequips.insert(kept.m_arrOperatorequips.end(), rec->m_arrOperatorequips.begin(),
                                            rec->m_arrOperatorequips.end());
            // Operators go to the result with or without a grant. The popup below is not given
            // them, so showing them is left to the caller.
            result.m_arrNewoperators.insert(result.m_arrNewoperators.end(), rec->m_arrOperators.begin(),
                                            rec->m_arrOperators.end());
        } else if (record.Is(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U)) {
            if (hub != nullptr) hub->RefreshItems();
            // Going on instead of leaving the loop lets a failure record after END still be
            // noticed.
            if (grant != nullptr) continue;
            csItemrecvPopup::ShowItemrecvPopup(&shown.m_arrItems, &shown.m_arrParts,
                                               &shown.m_arrOperatorequips, &shown.m_arrSpaceshipequips,
                                               nullptr);
            // Emptied so that a second END in the batch would not show these grants again.
            shown.m_arrItems.clear();
            shown.m_arrParts.clear();
            shown.m_arrOperatorequips.clear();
            shown.m_arrSpaceshipequips.clear();
        } else if (record.Is(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_FAIL_U)) {
            result.m_bFailed = true;
        }
    }
    return result;
}
