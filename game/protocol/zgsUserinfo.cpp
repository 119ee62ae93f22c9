/*
 * Implements the messages for viewing a profile, setting its visibility and changing the nickname,
 * plus the mapping from ranking place to icon. The write functions gather their arguments in a
 * record and pass it to proto::Encode, while the macros supply the read functions, the empty end
 * message and the failure replies. Both directions depend on the Layout of the record in the
 * header, so a field is added or moved there and the write function follows.
 */
#include "game/protocol/zgsUserinfo.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_USERINFO(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t viewedindex) {
    return proto::Encode(stream, ZGS_GET_USERINFO{sessionvalue, userindex, viewedindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_USERINFO_START_U(
    proto::Writer& stream, const std::u16string& nickname, int64_t exp, int32_t senioroperatorindex,
    int32_t operatorskin, int32_t fullawaken, int32_t premiummonthly, int32_t abilitypoint,
    const std::u16string& abilitylevels, int32_t lastmission, int32_t lastmoiwar, int32_t soloscore,
    int32_t teamscore, int32_t solowinstreak, int32_t teamwinstreak, int32_t arenaextra, int32_t teamwins,
    int32_t teamlosses, const ZgsStatsettings& statsettings, int32_t teamranking, int32_t ranking) {
    // The values bind to the fields by position. Long runs of them are int32_t, so two neighbours
    // such as soloscore and teamscore can be exchanged without a compile error; keep this list in
    // the declaration order of the struct.
    return proto::Encode(
        stream,
        ZGS_GET_USERINFO_START_U{nickname,       exp,          senioroperatorindex, operatorskin,  fullawaken,
                                 premiummonthly, abilitypoint, abilitylevels,       lastmission,   lastmoiwar,
                                 soloscore,      teamscore,    solowinstreak,       teamwinstreak, arenaextra,
                                 teamwins,       teamlosses,   statsettings,        teamranking,   ranking});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MYINFO_OPEN(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, const ZgsStatsettings& statsettings) {
    return proto::Encode(stream, ZGS_MYINFO_OPEN{sessionvalue, userindex, statsettings});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MYINFO_OPEN_SUCC_U(proto::Writer& stream,
                                                          const ZgsStatsettings& statsettings) {
    return proto::Encode(stream, ZGS_MYINFO_OPEN_SUCC_U{statsettings});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_NICKNAME(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, const std::u16string& nickname) {
    return proto::Encode(stream, ZGS_CHANGE_NICKNAME{sessionvalue, userindex, nickname});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_NICKNAME_SUCC_U(proto::Writer& stream,
                                                              const std::u16string& nickname) {
    return proto::Encode(stream, ZGS_CHANGE_NICKNAME_SUCC_U{nickname});
}

// Each name here needs a matching prototype or declaring macro in the header.
WEX_ZGS_DEFINE_READ(ZGS_GET_USERINFO)
WEX_ZGS_DEFINE_READ(ZGS_GET_USERINFO_START_U)
WEX_ZGS_DEFINE_EMPTY_MESSAGE(ZGS_GET_USERINFO_END_U)
WEX_ZGS_DEFINE_READ(ZGS_MYINFO_OPEN)
WEX_ZGS_DEFINE_READ(ZGS_MYINFO_OPEN_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MYINFO_OPEN_FAIL_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_NICKNAME)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_NICKNAME_SUCC_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_NICKNAME_FAIL_U)

int32_t ZgsRankingIcon(int32_t ranking) {
    // The bands do not overlap and both ends belong to them: place 10 gives 4, place 11 gives 5.
    if (ranking >= 1 && ranking <= 3) return ranking;
    if (ranking >= 4 && ranking <= 10) return 4;
    if (ranking >= 11 && ranking <= 20) return 5;
    if (ranking >= 21 && ranking <= 50) return 6;
    // Reached from place 51 on, and also for 0 and negative values.
    return 0;
}
