#pragma once
// Another player's profile as one GET_USERINFO batch gives it: the profile record and the
// teams keyed by team number (mission teams 0 to 3; arena teams 0 solo, 1 to 3 three-on-three).

#include <cstdint>
#include <map>

#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"

struct csUserinfoData {
    ZGS_GET_USERINFO_START_U m_Profile;
    std::map<int32_t, ZGS_GET_USERINFO_MISSIONTEAM_U> m_hashMissionteams;
    std::map<int32_t, ZGS_GET_USERINFO_PVPTEAM_U> m_hashArenateams;
};
