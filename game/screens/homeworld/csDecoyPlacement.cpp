#include "game/screens/homeworld/csDecoyPlacement.h"

#include "engine/core/GameObject.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"

namespace decoyplace {

const char* FailText(int32_t result) {
    switch (result) {
        case 1:
            return kBlocked;
        case 2:
            return kNoMaterial;
        case 4:
            return kRenewed;
        default:
            return kSystem;
    }
}

bool Process(std::vector<PacketEntry>& replies, eng::GameObject* map, bool fromLevelScreen) {
    if (replies.empty()) return false;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_PLACEMENT_DECOY_FAIL_U)) {
        ZGS_PLACEMENT_DECOY_FAIL_U rec;
        const int32_t code =
            csREAD_ZGSProtocol::csREAD_ZGS_PLACEMENT_DECOY_FAIL_U(r.m_arrPayload, rec) ? rec.ERRORCODE : 0;
        csMessagePopup::ShowPopup(FailText(code), false);
        return false;
    }
    if (r.m_iOpcode != proto::Op(ZGSProtocol::ZGS_PLACEMENT_DECOY_SUCC_U)) return false;
    ZGS_PLACEMENT_DECOY_SUCC_U rec;
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !csREAD_ZGSProtocol::csREAD_ZGS_PLACEMENT_DECOY_SUCC_U(r.m_arrPayload, rec)) {
        csMessagePopup::ShowPopup(kSystem, false);
        return false;
    }
    um->ApplyPlacementDecoySucc(rec, fromLevelScreen);
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshQuest();
    const DecoyBlock& d = rec.DECOY[0];
    const PlacedDecoyRecord placed{d.UNIQINDEX,       d.HOMEWORLDINDEX, d.TRYCOUNT,
                                   d.TILECENTERINDEX, d.LEVEL,          d.BATCHTIME};
    if (csDecoyMap* target = map != nullptr ? csDecoyMap::Of(map) : csDecoyMap::Lobby())
        target->CompleteBatch(placed);
    if (hub != nullptr)
        if (eng::GameObject* lobby = hub->HubObject()) lobby->SetActive(true);
    if (!fromLevelScreen) {
        ++um->m_iUnlockmosungcount;
        if (hub != nullptr) hub->RefreshMosungbox();
    }
    return true;
}

}  // namespace decoyplace
