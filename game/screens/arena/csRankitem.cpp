#include "game/screens/arena/csRankitem.h"

#include <map>

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUserinfoData.h"

void csRankitem::InitRankitem(int32_t usernumber, int32_t rank, const std::string& nickname, int32_t score) {
    m_iUsernumber = usernumber;
    csIcon::SetText(m_strNumber, rank < 1 ? arena::Popupcode("csArena3on3view1-6") : std::to_string(rank));
    csIcon::SetText(m_strName, eng::EscapeRichText(nickname));
    csIcon::SetText(m_strScore, std::to_string(score) + " PT");
}

void csRankitem::OnClickedItem() {
    // The request outlives the row (tabs remake the rows): the user manager runs it.
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const int32_t user = m_iUsernumber;
    csRequestTask::Start(
        um, [user](csNetworkManager& n) { return n.SendGetUserinfo(user); },
        [](std::vector<PacketEntry>& replies) { ProcessGetUserinfo(replies); }, "CoGetUserinfo");
}

void csRankitem::ProcessGetUserinfo(std::vector<PacketEntry>& replies) {
    csUserinfoData info;
    ZGS_GET_USERINFO_START_U& user = info.m_Profile;
    auto& missionteams = info.m_hashMissionteams;
    auto& pvpteams = info.m_hashArenateams;
    for (const PacketEntry& r : replies) {
        if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_USERINFO_START_U)) {
            ZGS_GET_USERINFO_START_U rec;
            if (csREAD_ZGSProtocol::csREAD_ZGS_GET_USERINFO_START_U(r.m_arrPayload, rec))
                user = std::move(rec);
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_USERINFO_MISSIONTEAM_U)) {
            ZGS_GET_USERINFO_MISSIONTEAM_U rec;
            // Team numbers run 0 to 3; another is refused.
            if (csREAD_ZGSProtocol::csREAD_ZGS_GET_USERINFO_MISSIONTEAM_U(r.m_arrPayload, rec) &&
                rec.m_iTeamnumber >= 0 && rec.m_iTeamnumber <= 3)
                missionteams.insert_or_assign(rec.m_iTeamnumber, std::move(rec));
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_USERINFO_PVPTEAM_U)) {
            ZGS_GET_USERINFO_PVPTEAM_U rec;
            if (csREAD_ZGSProtocol::csREAD_ZGS_GET_USERINFO_PVPTEAM_U(r.m_arrPayload, rec) &&
                rec.TEAMINDEX >= 0 && rec.TEAMINDEX <= 3)
                pvpteams.insert_or_assign(rec.TEAMINDEX, std::move(rec));
        } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_USERINFO_END_U)) {
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowUserinfo(info);
        }
    }
}
