#include "game/ui/csUsePackageBatch.h"

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

csUsePackageResult csUsePackageBatch::ProcessUsePackageItem(const std::vector<PacketEntry>& replies,
                                                            bool milestone) {
    return ProcessUsePackageItem(replies, milestone, nullptr);
}

csUsePackageResult csUsePackageBatch::ProcessUsePackageItem(const std::vector<PacketEntry>& replies,
                                                            bool milestone, csUsePackageGrant* grant) {
    csUsePackageResult result;
    csUsePackageGrant shown;
    // With a grant the lists are the caller's and nothing is shown at END.
    csUsePackageGrant& kept = grant != nullptr ? *grant : shown;
    std::vector<ZGS_MYITEM>& items = kept.m_arrItems;
    std::vector<ZGS_MYPART>& parts = kept.m_arrParts;
    std::vector<ZGS_MYOPERATOREQUIP>& opequips = kept.m_arrOperatorequips;
    std::vector<ZGS_MYSPACESHIPEQUIP>& shipequips = kept.m_arrSpaceshipequips;
    csUserManager* um = csUserManager::INSTANCE.get();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    for (const PacketEntry& reply : replies) {
        if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U)) {
            if (um == nullptr) continue;
            bool applied = false;
            if (milestone) {
                ZGS_USE_PACKAGE_ITEM_START_U rec;
                applied = csREAD_ZGSProtocol::csREAD_ZGS_USE_PACKAGE_ITEM_START_U(reply.m_arrPayload, rec);
                if (applied) um->ApplyUsePackageItemStart(rec, true);
                if (applied && grant != nullptr) grant->m_iAddarmor = rec.m_iAddarmor;
            } else {
                applied = um->ApplyShopReply(reply);
            }
            if (applied && hub != nullptr) {
                hub->RefreshMygold();
                hub->RefreshQuest();
            }
        } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U)) {
            ZGS_USE_PACKAGE_ITEM_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_USE_PACKAGE_ITEM_U(reply.m_arrPayload, rec)) continue;
            if (um != nullptr) um->ApplyShopReply(reply);
            for (const ZGS_MYITEM& item : rec.m_arrItems) {
                items.push_back(item);
                if (item.m_iItemindex / 100000 * 100000 == kSkinFamily)
                    result.m_iNewoperatorskin = item.m_iItemindex;
            }
            parts.insert(parts.end(), rec.m_arrParts.begin(), rec.m_arrParts.end());
            shipequips.insert(shipequips.end(), rec.m_arrSpaceshipequips.begin(),
                              rec.m_arrSpaceshipequips.end());
            opequips.insert(opequips.end(), rec.m_arrOperatorequips.begin(), rec.m_arrOperatorequips.end());
            result.m_arrNewoperators.insert(result.m_arrNewoperators.end(), rec.m_arrOperators.begin(),
                                            rec.m_arrOperators.end());
        } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U)) {
            if (hub != nullptr) hub->RefreshItems();
            if (grant != nullptr) continue;
            csItemrecvPopup::ShowItemrecvPopup(&items, &parts, &opequips, &shipequips, nullptr);
            items.clear();
            parts.clear();
            opequips.clear();
            shipequips.clear();
        } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_FAIL_U)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
            result.m_bFailed = true;
        }
    }
    return result;
}
