/*
 * Defines the codecs of the abyss messages. The simple shapes (requests with only the common
 * prefix, failure replies, an empty reply) come from macros, while messages with their own fields
 * get a handwritten WRITE function that packs its arguments into a record for proto::Encode, plus
 * a macro for the read side. Layouts and limits live with the records in zgsAbyss.h.
 */
#include "game/protocol/zgsAbyss.h"

// These names must match those given to the declaring macros in zgsAbyss.h.
WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_GET_ABYSSDATA)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_ABYSSDATA_FAIL_U)
WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_ABYSS_START)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_ABYSS_START_FAIL_U)
WEX_PVP_DEFINE_EMPTY_MESSAGE(ZGS_ABYSSWAVE_START_SUCC_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_ABYSSWAVE_START_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_COMPLETE_ABYSSWAVE_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_ABYSSDATA_SUCC_U(
    proto::Writer& stream, int32_t highscore, int32_t lastscore, int32_t tierindex, int32_t tierrank,
    double tierpercentile, int32_t nexttierrank, int32_t prevtierrank,
    const std::array<RankingRowBlock, 1>& firstplace, int32_t isfinish, int32_t enddate, int32_t maxwave,
    const std::array<ZGS_MYITEM, 1>& ticket) {
    // Filled by position: most neighbours are int32_t, so two swapped arguments would still
    // compile and go out in each other's place.
    return proto::Encode(stream, ZGS_GET_ABYSSDATA_SUCC_U{highscore, lastscore, tierindex, tierrank,
                                                          tierpercentile, nexttierrank, prevtierrank,
                                                          firstplace, isfinish, enddate, maxwave, ticket});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ABYSS_START_SUCC_U(proto::Writer& stream, int32_t battlekey,
                                                          int32_t startwave, int64_t score,
                                                          const std::array<ZGS_MYITEM, 1>& ticket) {
    // 4 + 4 + 8 bytes, then one 8-byte ticket entry, give the 24 bytes.
    return proto::Encode(stream, ZGS_ABYSS_START_SUCC_U{battlekey, startwave, score, ticket});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_ABYSSWAVE_START(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t battlekey, int32_t wave,
                                                       const std::u16string& filename) {
    // The session value and user index form the 8-byte request prefix; two integers and a 32-byte
    // file name bring it to 48.
    return proto::Encode(stream, ZGS_ABYSSWAVE_START{sessionvalue, userindex, battlekey, wave, filename});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE(
    proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t iswavecomplete, int32_t battlekey,
    int32_t wave, int64_t totalscore, int32_t mydamage, int32_t isoneshot, int32_t activecount,
    int32_t wavecount, const std::vector<ZGS_MYITEM>& wavedata, int32_t wavevalue) {
    // Score and damage must already have gone through AbyssScoreToWire and AbyssDamageToWire. A
    // raw double or float would convert implicitly at the call, without their handling of NaN and
    // out-of-range values. The wave value follows the variable list, so with 3 waves it sits at 44
    // + 3 x 8 = 68 in a 72-byte message.
    return proto::Encode(
        stream, ZGS_COMPLETE_ABYSSWAVE{sessionvalue, userindex, iswavecomplete, battlekey, wave, totalscore,
                                       mydamage, isoneshot, activecount, wavecount, wavedata, wavevalue});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(proto::Writer& stream,
                                                                 int32_t iswavecomplete, int64_t score,
                                                                 int32_t ishighscore, int32_t rewardcount,
                                                                 const std::vector<ZGS_MYITEM>& rewards) {
    // With 2 rewards this takes 20 + 2 x 8 = 36 bytes.
    return proto::Encode(
        stream, ZGS_COMPLETE_ABYSSWAVE_SUCC_U{iswavecomplete, score, ishighscore, rewardcount, rewards});
}

// One read definition for each of the five messages whose WRITE function is handwritten above.
WEX_PVP_DEFINE_READ(ZGS_GET_ABYSSDATA_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_ABYSS_START_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_ABYSSWAVE_START)
WEX_PVP_DEFINE_READ(ZGS_COMPLETE_ABYSSWAVE)
WEX_PVP_DEFINE_READ(ZGS_COMPLETE_ABYSSWAVE_SUCC_U)
