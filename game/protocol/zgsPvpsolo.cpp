/*
 * Turns the solo battle messages into bytes and back. A WRITE function gathers its arguments into
 * a temporary record and hands it to proto::Encode, which walks the record's Layout and returns
 * the byte count. Reading goes through the same Layout, so a change there moves both directions
 * together. The functions keep no state of their own; the bytes end up in the caller's stream.
 */
#include "game/protocol/zgsPvpsolo.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVPSOLO_START(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t enemyuserindex) {
    return proto::Encode(stream, ZGS_PVPSOLO_START{sessionvalue, userindex, enemyuserindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVPSOLO_START_SUCC_U(
    proto::Writer& stream, int32_t enemyuserindex, int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime,
    int32_t pvp3on3ticketcount, int64_t pvp3on3chargetime, const PvpQuestcounts& newquestcounts,
    int32_t battlekey) {
    // The braces fill the record by member position, not by name. Swapping two arguments of the
    // same type, or reordering members in the header alone, still compiles and just sends wrong
    // values.
    return proto::Encode(
        stream, ZGS_PVPSOLO_START_SUCC_U{enemyuserindex, pvp1on1ticketcount, pvp1on1chargetime,
                                         pvp3on3ticketcount, pvp3on3chargetime, newquestcounts, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVPSOLO_END(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t myhp, int32_t enemyuserindex,
                                                   int32_t enemyhp, const std::array<float, 3>& gamedata,
                                                   int32_t battlekey) {
    return proto::Encode(
        stream, ZGS_PVPSOLO_END{sessionvalue, userindex, myhp, enemyuserindex, enemyhp, gamedata, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVPSOLO_END_SUCC_U(
    proto::Writer& stream, int32_t enemyuserindex, int32_t iswin, int32_t pvp1on1ticketcount,
    int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount, int64_t pvp3on3chargetime,
    const std::array<float, 3>& gamedata, int32_t pvp1on1streak, int32_t streakbonus,
    const std::array<int32_t, 2>& points, int32_t newscore, int32_t rewardcount,
    const std::vector<ZGS_MYITEM>& rewards, const std::array<ZGS_MYITEM, 2>& coinrewards) {
    // The reward vector is copied whole into the record; the limit of 5 applies later, while
    // Layout runs.
    return proto::Encode(
        stream, ZGS_PVPSOLO_END_SUCC_U{enemyuserindex, iswin, pvp1on1ticketcount, pvp1on1chargetime,
                                       pvp3on3ticketcount, pvp3on3chargetime, gamedata, pvp1on1streak,
                                       streakbonus, points, newscore, rewardcount, rewards, coinrewards});
}

// These lines supply the csREAD functions the header declares; the failure replies pair with its
// WEX_PVP_FAIL_REPLY lines instead.
WEX_PVP_DEFINE_READ(ZGS_PVPSOLO_START)
WEX_PVP_DEFINE_READ(ZGS_PVPSOLO_START_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVPSOLO_START_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_PVPSOLO_END)
WEX_PVP_DEFINE_READ(ZGS_PVPSOLO_END_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVPSOLO_END_FAIL_U)
