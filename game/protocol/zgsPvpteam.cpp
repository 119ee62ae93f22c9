/*
 * Encodes and decodes the arena team messages. Most writers only pack their arguments into a
 * record, in member order, and let proto::Encode walk its Layout; the solo team save first reduces
 * a vector to the single team its message holds. Limits on the three-on-three team count are
 * enforced in Layout, not here, so they hold for reading as well. Encoding into a writer that was
 * used before replaces its earlier message.
 */
#include "game/protocol/zgsPvpteam.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPUSERTEAM(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t queryvalue) {
    return proto::Encode(stream, ZGS_GET_PVPUSERTEAM{sessionvalue, userindex, queryvalue});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPUSERTEAM_START_U(proto::Writer& stream, int32_t queryvalue) {
    return proto::Encode(stream, ZGS_GET_PVPUSERTEAM_START_U{queryvalue});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPUSERTEAM_U(
    proto::Writer& stream, int32_t userindex, const std::array<ZGS_MYTEAM, 1>& teamslots,
    const std::array<ZGS_MYSPACESHIP, 1>& spaceship,
    const std::array<ZGS_MYSPACESHIPEQUIP, 3>& spaceshipequips,
    const std::array<ZGS_MYOPERATOR, 4>& operators, const std::array<ZGS_MYOPERATOREQUIP, 4>& operatorequips,
    const std::array<ZGS_MYPART, 4>& parts, const std::array<ZGS_MYSTRIKER, 3>& strikers) {
    // The array sizes are part of the parameter types, so the message is 820 bytes whatever the
    // team holds; unused places still take up their space.
    return proto::Encode(stream, ZGS_GET_PVPUSERTEAM_U{userindex, teamslots, spaceship, spaceshipequips,
                                                       operators, operatorequips, parts, strikers});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_USERINFO_PVPTEAM_U(
    proto::Writer& stream, int32_t teamindex, const std::array<ZGS_MYTEAM, 1>& teamslots,
    const std::array<ZGS_MYSPACESHIP, 1>& spaceship,
    const std::array<ZGS_MYSPACESHIPEQUIP, 3>& spaceshipequips,
    const std::array<ZGS_MYOPERATOR, 4>& operators, const std::array<ZGS_MYOPERATOREQUIP, 4>& operatorequips,
    const std::array<ZGS_MYPART, 4>& parts, const std::array<ZGS_MYSTRIKER, 3>& strikers) {
    // Same argument types as the writer above, so calling the wrong one compiles; what differs is
    // the meaning of the first integer, a team number here and a user there.
    return proto::Encode(stream, ZGS_GET_USERINFO_PVPTEAM_U{teamindex, teamslots, spaceship, spaceshipequips,
                                                            operators, operatorequips, parts, strikers});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM1(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex,
                                                       const std::vector<ZGS_MYTEAM>& teams) {
    // The empty braces zero the team, which is what goes out as 56 zero bytes if the caller has
    // none.
    ZGS_CHANGE_PVPTEAM1 rec{sessionvalue, userindex, {}};
    // Indexing an empty vector would be undefined, hence the test. Further teams are dropped:
    // passing two still gives 8 + 56 = 64 bytes.
    if (!teams.empty()) rec.TEAMSLOTS[0] = teams[0];
    return proto::Encode(stream, rec);
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM1_SUCC_U(proto::Writer& stream,
                                                              const std::array<ZGS_MYTEAM, 1>& teamslots) {
    return proto::Encode(stream, ZGS_CHANGE_PVPTEAM1_SUCC_U{teamslots});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t teamcount,
                                                       const std::vector<uint8_t>& teamindexes,
                                                       const std::vector<ZGS_MYTEAM>& teams) {
    // The lengths of the vectors are not compared with teamcount here. For count 2, numbers {1, 3}
    // and two teams, the size is 12 + 2 + 2 x 56 = 126 bytes.
    return proto::Encode(stream, ZGS_CHANGE_PVPTEAM3{sessionvalue, userindex, teamcount, teamindexes, teams});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_PVPTEAM3_SUCC_U(proto::Writer& stream, int32_t teamcount,
                                                              const std::vector<uint8_t>& teamindexes,
                                                              const std::vector<ZGS_MYTEAM>& teams) {
    // Count 9 with four numbers and no teams goes out as count 3, three numbers and three zeroed
    // teams: 4 + 3 + 168 = 175 bytes.
    return proto::Encode(stream, ZGS_CHANGE_PVPTEAM3_SUCC_U{teamcount, teamindexes, teams});
}

// One line per message, with the macro chosen by its shape: fields to read, no fields at all, or a
// failure reply. Each must match the declaration in the header.
WEX_PVP_DEFINE_READ(ZGS_GET_PVPUSERTEAM)
WEX_PVP_DEFINE_READ(ZGS_GET_PVPUSERTEAM_START_U)
WEX_PVP_DEFINE_READ(ZGS_GET_PVPUSERTEAM_U)
WEX_PVP_DEFINE_EMPTY_MESSAGE(ZGS_GET_PVPUSERTEAM_END_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_PVPUSERTEAM_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_GET_USERINFO_PVPTEAM_U)
WEX_PVP_DEFINE_READ(ZGS_CHANGE_PVPTEAM1)
WEX_PVP_DEFINE_READ(ZGS_CHANGE_PVPTEAM1_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_CHANGE_PVPTEAM1_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_CHANGE_PVPTEAM3)
WEX_PVP_DEFINE_READ(ZGS_CHANGE_PVPTEAM3_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_CHANGE_PVPTEAM3_FAIL_U)
