/*
 * Sends a decoy placement and turns its answer into popups and screen updates. Place switches off
 * the request's own refusal and unreadable popups, so its outcome has to be handed to Placed for
 * the player to be told.
 */
#include "game/screens/homeworld/csDecoyPlacement.h"

#include "engine/core/GameObject.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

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

eng::TaskOf<csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>> Place(int32_t area, int32_t decoy,
                                                         std::vector<ZGS_MYITEM> fuels, int32_t stamp) {
    return csRequestTask::Call<ZGS_PLACEMENT_DECOY_SUCC_U>(
        [=](csNetworkManager& net) {
            // Everything is captured by copy, so the request does not depend on Place's parameters
            // still existing when it is sent.
            return net.SendPlacementDecoy(area, decoy, static_cast<int32_t>(fuels.size()), fuels, stamp);
        },
        {.showRefusal = false, .showUnreadable = false});
}

bool Placed(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome, bool fromLevelScreen,
            eng::GameObject* map) {
    if (const auto code = outcome.refusedAs<ZGS_PLACEMENT_DECOY_FAIL_U>())
        csMessagePopup::ShowPopup(FailText(*code), false);
    if (outcome.undecoded(ZGSProtocol::ZGS_PLACEMENT_DECOY_SUCC_U)) csMessagePopup::ShowPopup(kSystem, false);
    // Other failures, such as a lost answer, end here without a popup from this function.
    if (!outcome.ok()) return false;
    const ZGS_PLACEMENT_DECOY_SUCC_U& rec = outcome.value();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshQuest();
    const DecoyBlock& d = rec.DECOY[0];
    // Filled by position, so the order must follow the fields of PlacedDecoyRecord.
    const PlacedDecoyRecord placed{d.UNIQINDEX,       d.HOMEWORLDINDEX, d.TRYCOUNT,
                                   d.TILECENTERINDEX, d.LEVEL,          d.BATCHTIME};
    // A given object without a map handler is not replaced by the lobby's map; the update is then
    // skipped and the result is still true.
    if (csDecoyMap* target = map != nullptr ? csDecoyMap::Of(map) : csDecoyMap::Lobby())
        target->CompleteBatch(placed);
    if (hub != nullptr)
        if (eng::GameObject* lobby = hub->HubObject()) lobby->SetActive(true);
    if (!fromLevelScreen && hub != nullptr) hub->RefreshMosungbox();
    return true;
}

}  // namespace decoyplace
