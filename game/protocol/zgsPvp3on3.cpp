/*
 * Implements the writers and readers of the three-on-three arena messages. Nearly every writer
 * packs its arguments into a temporary record and hands it to proto::Encode, whose result it
 * returns; the byte order itself is set by the Layout functions in the header. The records are
 * filled by position, so the arguments have to follow the order in which the members are declared.
 * The readers are generated by macros at the end.
 */
#include "game/protocol/zgsPvp3on3.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_START(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t iscrystal) {
    // Swapping two int32_t values here would still compile and send them in each other's place, so
    // compare the list with the struct whenever either changes.
    return proto::Encode(stream, ZGS_PVP3ON3_START{sessionvalue, userindex, iscrystal});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_START_SUCC_U(
    proto::Writer& stream, const std::array<PvpOpponentBlock, 1>& opponent, int32_t enemyuserindex,
    int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
    int64_t pvp3on3chargetime, const PvpQuestcounts& newquestcounts, int32_t crystal, int32_t battlekey) {
    // The opponent block is copied into the temporary, nickname and teams included, and the
    // caller's block stays untouched. The braces give some protection: putting a 64-bit charge
    // time where a 32-bit ticket count belongs is a narrowing conversion and doesn't compile. The
    // reverse mix-up widens and passes unnoticed.
    return proto::Encode(
        stream,
        ZGS_PVP3ON3_START_SUCC_U{opponent, enemyuserindex, pvp1on1ticketcount, pvp1on1chargetime,
                                 pvp3on3ticketcount, pvp3on3chargetime, newquestcounts, crystal, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_NEW_START(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t iscrystal) {
    return proto::Encode(stream, ZGS_PVP3ON3_NEW_START{sessionvalue, userindex, iscrystal});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_NEW_START_SUCC_U(
    proto::Writer& stream, const std::array<PvpOpponentBlock, 1>& opponent, int32_t enemyuserindex,
    int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
    int64_t pvp3on3chargetime, const PvpQuestcounts& newquestcounts, int32_t crystal, int32_t battlekey,
    int32_t wave) {
    // The same sequence as the plain start reply with wave added last. A member left off the end
    // of such a list would silently go out with its default of 0.
    return proto::Encode(
        stream, ZGS_PVP3ON3_NEW_START_SUCC_U{opponent, enemyuserindex, pvp1on1ticketcount, pvp1on1chargetime,
                                             pvp3on3ticketcount, pvp3on3chargetime, newquestcounts, crystal,
                                             battlekey, wave});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_END(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t myhp, int32_t enemyuserindex,
                                                   int32_t enemyhp, const std::array<float, 3>& gamedata1,
                                                   const std::array<float, 3>& gamedata2,
                                                   const std::array<float, 3>& gamedata3, int32_t battlekey) {
    // The hit points arrive here as int32_t, already converted; the three float arrays belong to
    // ships 1 to 3 in that order.
    return proto::Encode(stream, ZGS_PVP3ON3_END{sessionvalue, userindex, myhp, enemyuserindex, enemyhp,
                                                 gamedata1, gamedata2, gamedata3, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_END_SUCC_U(proto::Writer& stream,
                                                          const ZGS_PVP3ON3_END_SUCC_U& rec) {
    // Encodes the caller's record directly, without a temporary. Nothing here derives REWARDCOUNT
    // from REWARDS, so the caller has to set both to match.
    return proto::Encode(stream, rec);
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t battlekey, int32_t wave,
    const std::array<int32_t, 3>& wavevalues1, const std::array<int32_t, 3>& wavevalues2, int32_t mydamage,
    int32_t isoneshot, int32_t activecount, int32_t wavevalue) {
    // The two wave arrays have the same type, as do the integers around them, so the compiler
    // can't catch an exchange among them.
    return proto::Encode(
        stream, ZGS_PVP3ON3_NEW_COMPLETEWAVE{sessionvalue, userindex, battlekey, wave, wavevalues1,
                                             wavevalues2, mydamage, isoneshot, activecount, wavevalue});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U(
    proto::Writer& stream, const std::array<PvpOpponentBlock, 1>& opponent, int32_t enemyuserindex,
    int32_t wave, const std::array<ZGS_MYITEM, 1>& coinrewards) {
    return proto::Encode(stream,
                         ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U{opponent, enemyuserindex, wave, coinrewards});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U(
    proto::Writer& stream, int32_t pvp1on1ticketcount, int64_t pvp1on1chargetime, int32_t pvp3on3ticketcount,
    int64_t pvp3on3chargetime, int32_t points, int32_t newscore, int32_t rewardcount) {
    // rewardcount is the last value of the message and is sent on its own; unlike in the battle's
    // success reply, there are no rewards to match it with.
    return proto::Encode(
        stream, ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U{pvp1on1ticketcount, pvp1on1chargetime, pvp3on3ticketcount,
                                                   pvp3on3chargetime, points, newscore, rewardcount});
}

// Ordinary records use WEX_PVP_DEFINE_READ, and failure replies use WEX_PVP_DEFINE_FAIL_REPLY,
// which pairs with WEX_PVP_FAIL_REPLY in the header. A new message needs its line here as well as
// its declaration, or code that calls its reader won't link.
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_START)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_START_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVP3ON3_START_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_NEW_START)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_NEW_START_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVP3ON3_NEW_START_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_END)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_END_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVP3ON3_END_FAIL_U)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_NEW_COMPLETEWAVE)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PVP3ON3_NEW_COMPLETEWAVE_FAIL_U)
