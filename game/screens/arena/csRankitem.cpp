/*
 * Fills one ranking row and, on a tap, fetches that player's data and opens the user info screen.
 * The tap starts a coroutine on the user manager, and the answer's records are gathered into one
 * csUserinfoData until the end message hands it to the lobby hub. The static request path carries
 * just the user number, so InitRankitem must have stored it before a tap.
 */
#include "game/screens/arena/csRankitem.h"

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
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
    // Ranks count from 1: a 3 shows as "3", while 0 or less shows the text of the popup code
    // instead of a number.
    csIcon::SetText(m_strNumber, rank < 1 ? arena::Popupcode("csArena3on3view1-6") : std::to_string(rank));
    csIcon::SetText(m_strName, eng::EscapeRichText(nickname));
    csIcon::SetText(m_strScore, std::to_string(score) + " PT");
}

void csRankitem::OnClickedItem() {
    // The request outlives the row (tabs remake the rows): the user manager runs it.
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    um->StartCoroutine(CoGetUserinfo(m_iUsernumber), "CoGetUserinfo");
}

eng::Task csRankitem::CoGetUserinfo(int32_t user) {
    // The end message opens the screen, whatever else came: no popup for an answer without it.
    eng::TaskOf<csOutcome<ZGS_GET_USERINFO_START_U>> call = csRequestTask::Call<ZGS_GET_USERINFO_START_U>(
        [user](csNetworkManager& n) { return n.SendGetUserinfo(user); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_USERINFO_START_U> outcome = co_await call;
    // The answer is walked unless the call was given up; the end message inside it decides whether
    // a screen opens.
    if (!outcome.givenUp()) ProcessGetUserinfo(outcome.answer());
}

void csRankitem::ProcessGetUserinfo(const csReplyAnswer& answer) {
    // Filled in record order, so the end message shows just what came before it; a team number
    // sent twice keeps the later record.
    csUserinfoData info;
    for (const csReplyAnswer::Record& r : answer.Records()) {
        if (const auto* user = r.As<ZGS_GET_USERINFO_START_U>()) {
            info.m_Profile = *user;
        } else if (const auto* team = r.As<ZGS_GET_USERINFO_MISSIONTEAM_U>()) {
            // Team numbers run 0 to 3; another is refused.
            if (team->m_iTeamnumber >= 0 && team->m_iTeamnumber <= 3)
                info.m_hashMissionteams.insert_or_assign(team->m_iTeamnumber, *team);
        } else if (const auto* arena = r.As<ZGS_GET_USERINFO_PVPTEAM_U>()) {
            if (arena->TEAMINDEX >= 0 && arena->TEAMINDEX <= 3)
                info.m_hashArenateams.insert_or_assign(arena->TEAMINDEX, *arena);
        } else if (r.Is(ZGSProtocol::ZGS_GET_USERINFO_END_U)) {
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowUserinfo(info);
        }
    }
}
