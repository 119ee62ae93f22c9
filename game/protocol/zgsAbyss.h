// Abyss messages: the player's abyss standing, spending a ticket to start, the wave start (codecs
// only; the client never sends it) and the battle's report at its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"
#include "game/protocol/zgsRanking.h"

WEX_PVP_PREFIX_REQUEST(ZGS_GET_ABYSSDATA)

// 96 bytes.
struct ZGS_GET_ABYSSDATA_SUCC_U {
    int32_t HIGHSCORE = 0;
    int32_t LASTSCORE = 0;
    int32_t TIERINDEX = 0;  // row key of the abyss rank table, 1 the highest
    int32_t TIERRANK = 0;
    double TIERPERCENTILE = 0.0;
    int32_t NEXTTIERRANK = 0;
    int32_t PREVTIERRANK = 0;
    std::array<RankingRowBlock, 1> FIRSTPLACE{};
    int32_t ISFINISH = 0;  // 1: the season is over
    int32_t ENDDATE = 0;   // yyyyMMdd, the season's last day (UTC)
    int32_t MAXWAVE = 0;
    std::array<ZGS_MYITEM, 1> TICKET{};  // the tickets owned, a total
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("HIGHSCORE", m.HIGHSCORE);
        v.I32("LASTSCORE", m.LASTSCORE);
        v.I32("TIERINDEX", m.TIERINDEX);
        v.I32("TIERRANK", m.TIERRANK);
        v.F64("TIERPERCENTILE", m.TIERPERCENTILE);
        v.I32("NEXTTIERRANK", m.NEXTTIERRANK);
        v.I32("PREVTIERRANK", m.PREVTIERRANK);
        v.Array("FIRSTPLACE", m.FIRSTPLACE);
        v.I32("ISFINISH", m.ISFINISH);
        v.I32("ENDDATE", m.ENDDATE);
        v.I32("MAXWAVE", m.MAXWAVE);
        v.Array("TICKET", m.TICKET);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_ABYSSDATA_FAIL_U)
WEX_PVP_PREFIX_REQUEST(ZGS_ABYSS_START)

// 24 bytes.
struct ZGS_ABYSS_START_SUCC_U {
    int32_t BATTLEKEY = 0;
    int32_t STARTWAVE = 0;
    int64_t SCORE = 0;
    std::array<ZGS_MYITEM, 1> TICKET{};  // the tickets owned after paying
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("BATTLEKEY", m.BATTLEKEY);
        v.I32("STARTWAVE", m.STARTWAVE);
        v.I64("SCORE", m.SCORE);
        v.Array("TICKET", m.TICKET);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_ABYSS_START_FAIL_U)  // 1 no ticket, 2 see the popup codes

// 48 bytes.
struct ZGS_ABYSSWAVE_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t BATTLEKEY = 0;
    int32_t WAVE = 0;
    std::u16string FILENAME;  // at most 16 code units
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("BATTLEKEY", m.BATTLEKEY);
        v.I32("WAVE", m.WAVE);
        v.Text("FILENAME", m.FILENAME, kWaveFilenameBytes);
    }
};

WEX_PVP_EMPTY_MESSAGE(ZGS_ABYSSWAVE_START_SUCC_U)
WEX_PVP_FAIL_REPLY(ZGS_ABYSSWAVE_START_FAIL_U)

// 48 + 8 x WAVECOUNT bytes. The battle's score (a double) and damage total (a float) arrive here
// already converted: see AbyssScoreToWire and AbyssDamageToWire.
struct ZGS_COMPLETE_ABYSSWAVE {
    static constexpr int32_t kMaxWaves = 20;
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t ISWAVECOMPLETE = 0;  // 1 ran through the last wave, 0 the hero died
    int32_t BATTLEKEY = 0;
    int32_t WAVE = 0;
    int64_t TOTALSCORE = 0;
    int32_t MYDAMAGE = 0;
    int32_t ISONESHOT = 0;
    int32_t ACTIVECOUNT = 0;
    int32_t WAVECOUNT = 0;
    std::vector<ZGS_MYITEM> WAVEDATA;  // (wave row, boss hits in it)
    int32_t WAVEVALUE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("ISWAVECOMPLETE", m.ISWAVECOMPLETE);
        v.I32("BATTLEKEY", m.BATTLEKEY);
        v.I32("WAVE", m.WAVE);
        v.I64("TOTALSCORE", m.TOTALSCORE);
        v.I32("MYDAMAGE", m.MYDAMAGE);
        v.I32("ISONESHOT", m.ISONESHOT);
        v.I32("ACTIVECOUNT", m.ACTIVECOUNT);
        v.CountedArray("WAVEDATA", m.WAVECOUNT, m.WAVEDATA, kMaxWaves);
        v.I32("WAVEVALUE", m.WAVEVALUE);
    }
};

// 20 + 8 x REWARDCOUNT bytes; the score sits unaligned at 4.
struct ZGS_COMPLETE_ABYSSWAVE_SUCC_U {
    static constexpr int32_t kMaxRewards = 10;
    int32_t ISWAVECOMPLETE = 0;
    int64_t SCORE = 0;
    int32_t ISHIGHSCORE = 0;
    int32_t REWARDCOUNT = 0;
    std::vector<ZGS_MYITEM> REWARDS;  // amounts to add
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ISWAVECOMPLETE", m.ISWAVECOMPLETE);
        v.I64("SCORE", m.SCORE);
        v.I32("ISHIGHSCORE", m.ISHIGHSCORE);
        v.CountedArray("REWARDS", m.REWARDCOUNT, m.REWARDS, kMaxRewards);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_COMPLETE_ABYSSWAVE_FAIL_U)

// The report's conversions from the battle's floating-point totals: the fraction dropped toward
// zero, NaN sent as 0, values beyond the integer's range as its nearer limit.
constexpr int64_t AbyssScoreToWire(double totalscore) { return proto::DoubleToInt64(totalscore); }
constexpr int32_t AbyssDamageToWire(float mydamage) { return proto::FloatToInt32(mydamage); }

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_ABYSSDATA_SUCC_U(proto::Writer& stream, int32_t highscore, int32_t lastscore,
                                       int32_t tierindex, int32_t tierrank, double tierpercentile,
                                       int32_t nexttierrank, int32_t prevtierrank,
                                       const std::array<RankingRowBlock, 1>& firstplace, int32_t isfinish,
                                       int32_t enddate, int32_t maxwave,
                                       const std::array<ZGS_MYITEM, 1>& ticket);
int64_t WRITE_ZGS_ABYSS_START_SUCC_U(proto::Writer& stream, int32_t battlekey, int32_t startwave,
                                     int64_t score, const std::array<ZGS_MYITEM, 1>& ticket);
int64_t WRITE_ZGS_ABYSSWAVE_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t battlekey, int32_t wave, const std::u16string& filename);
// The wave count is capped at 20.
int64_t WRITE_ZGS_COMPLETE_ABYSSWAVE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t iswavecomplete, int32_t battlekey, int32_t wave,
                                     int64_t totalscore, int32_t mydamage, int32_t isoneshot,
                                     int32_t activecount, int32_t wavecount,
                                     const std::vector<ZGS_MYITEM>& wavedata, int32_t wavevalue);
// The reward count is capped at 10.
int64_t WRITE_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(proto::Writer& stream, int32_t iswavecomplete, int64_t score,
                                            int32_t ishighscore, int32_t rewardcount,
                                            const std::vector<ZGS_MYITEM>& rewards);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_ABYSSDATA_SUCC_U(proto::Payload payload, ZGS_GET_ABYSSDATA_SUCC_U& rec);
bool csREAD_ZGS_ABYSS_START_SUCC_U(proto::Payload payload, ZGS_ABYSS_START_SUCC_U& rec);
bool csREAD_ZGS_ABYSSWAVE_START(proto::Payload payload, ZGS_ABYSSWAVE_START& rec);
bool csREAD_ZGS_COMPLETE_ABYSSWAVE(proto::Payload payload, ZGS_COMPLETE_ABYSSWAVE& rec);
bool csREAD_ZGS_COMPLETE_ABYSSWAVE_SUCC_U(proto::Payload payload, ZGS_COMPLETE_ABYSSWAVE_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
