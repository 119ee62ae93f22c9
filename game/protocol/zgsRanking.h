// Ranking messages: the three-on-three rankings of one league, the abyss rankings with the
// player's abyss tier, and the ranking-change message (codecs only; the client never uses it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsPvpShapes.h"

// One row of a ranking list, 44 bytes.
struct RankingRowBlock {
    int32_t RANK = 0;  // 1 = first; below 1 shown as unranked
    int32_t USERINDEX = 0;
    std::u16string NICKNAME;
    int32_t SCORE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The call order is the wire order: RANK at byte 0, USERINDEX at 4, NICKNAME at 8 and
        // SCORE at 40. The name is a fixed field of 32 bytes, so every row has the same size
        // whatever the name's length.
        v.I32("RANK", m.RANK);
        v.I32("USERINDEX", m.USERINDEX);
        v.Text("NICKNAME", m.NICKNAME, kRankingNameBytes);
        v.I32("SCORE", m.SCORE);
    }
};

// The limit holds for each list on its own: 50 current and 50 total rows decode together, while 51
// in either list is refused.
inline constexpr int32_t kMaxRankingRows = 50;

struct ZGS_GET_PVPRANKING {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t LEAGUE = 0;
    int32_t RESERVED = 0;  // always 0 from the client
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix puts SESSIONVALUE and USERINDEX in the first 8 bytes, so LEAGUE lies at 8 and
        // RESERVED at 12.
        PvpRequestPrefix(v, m);
        v.I32("LEAGUE", m.LEAGUE);
        v.I32("RESERVED", m.RESERVED);
    }
};

// 16 + 44 x (COUNT + TOTALCOUNT) bytes.
struct ZGS_GET_PVPRANKING_SUCC_U {
    int32_t COUNT = 0;
    std::vector<RankingRowBlock> CURRANKING;
    int32_t MYCURRANK = 0;  // below 1: not ranked
    int32_t TOTALCOUNT = 0;
    std::vector<RankingRowBlock> TOTALRANKING;
    int32_t MYTOTALRANK = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The count goes out directly before its rows, so everything behind the list moves with
        // it. With COUNT 2, MYCURRANK lies at 4 + 2 x 44 = 92, TOTALCOUNT at 96 and the first
        // total row at 100.
        v.CountedArray("CURRANKING", m.COUNT, m.CURRANKING, kMaxRankingRows);
        v.I32("MYCURRANK", m.MYCURRANK);
        v.CountedArray("TOTALRANKING", m.TOTALCOUNT, m.TOTALRANKING, kMaxRankingRows);
        v.I32("MYTOTALRANK", m.MYTOTALRANK);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_PVPRANKING_FAIL_U)

// 400 bytes, without the request prefix.
struct ZGS_CHANGED_RANKINGS {
    std::array<int32_t, 50> RANKVALUES1{};
    std::array<int32_t, 50> RANKVALUES2{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Fixed arrays carry no count on the wire; RANKVALUES2 therefore begins at byte 200.
        v.Array("RANKVALUES1", m.RANKVALUES1);
        v.Array("RANKVALUES2", m.RANKVALUES2);
    }
};

WEX_PVP_PREFIX_REQUEST(ZGS_GET_ABYSSRANKING)

// 32 + 44 x (COUNT + TOTALCOUNT) bytes.
struct ZGS_GET_ABYSSRANKING_SUCC_U {
    int32_t TIERINDEX = 0;  // 1 the highest tier; below 1 no tier
    int32_t COUNT = 0;
    std::vector<RankingRowBlock> CURRANKING;
    int32_t MYCURRANK = 0;
    int32_t TOTALCOUNT = 0;
    std::vector<RankingRowBlock> TOTALRANKING;
    int32_t MYTOTALRANK = 0;
    int32_t HIGHSCORE = 0;
    int32_t NEXTTIERRANK = 0;
    int32_t PREVTIERRANK = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The tier comes before the first count, which shifts both lists 4 bytes against the
        // league reply.
        v.I32("TIERINDEX", m.TIERINDEX);
        v.CountedArray("CURRANKING", m.COUNT, m.CURRANKING, kMaxRankingRows);
        v.I32("MYCURRANK", m.MYCURRANK);
        v.CountedArray("TOTALRANKING", m.TOTALCOUNT, m.TOTALRANKING, kMaxRankingRows);
        v.I32("MYTOTALRANK", m.MYTOTALRANK);
        // The last fields sit at a distance set by both lists: HIGHSCORE is at 20 + 44 x (COUNT +
        // TOTALCOUNT), or 152 for two current rows and one total row.
        v.I32("HIGHSCORE", m.HIGHSCORE);
        v.I32("NEXTTIERRANK", m.NEXTTIERRANK);
        v.I32("PREVTIERRANK", m.PREVTIERRANK);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_ABYSSRANKING_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Returns the bytes written, 16 here. A writer may be used again: the next message replaces the
// earlier one in its written bytes.
int64_t WRITE_ZGS_GET_PVPRANKING(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t league, int32_t reserved);
// Counts are capped at 50.
int64_t WRITE_ZGS_GET_PVPRANKING_SUCC_U(proto::Writer& stream, int32_t count,
                                        const std::vector<RankingRowBlock>& curranking, int32_t mycurrank,
                                        int32_t totalcount, const std::vector<RankingRowBlock>& totalranking,
                                        int32_t mytotalrank);
int64_t WRITE_ZGS_CHANGED_RANKINGS(proto::Writer& stream, const std::array<int32_t, 50>& rankvalues1,
                                   const std::array<int32_t, 50>& rankvalues2);
// With both lists empty the reply is still 32 bytes, its eight four-byte fields.
int64_t WRITE_ZGS_GET_ABYSSRANKING_SUCC_U(proto::Writer& stream, int32_t tierindex, int32_t count,
                                          const std::vector<RankingRowBlock>& curranking, int32_t mycurrank,
                                          int32_t totalcount,
                                          const std::vector<RankingRowBlock>& totalranking,
                                          int32_t mytotalrank, int32_t highscore, int32_t nexttierrank,
                                          int32_t prevtierrank);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_PVPRANKING(proto::Payload payload, ZGS_GET_PVPRANKING& rec);
// Returns false when a count is negative or above 50. Fields read before the refused count keep
// their values and those behind it stay unset, so use rec only after true.
bool csREAD_ZGS_GET_PVPRANKING_SUCC_U(proto::Payload payload, ZGS_GET_PVPRANKING_SUCC_U& rec);
bool csREAD_ZGS_CHANGED_RANKINGS(proto::Payload payload, ZGS_CHANGED_RANKINGS& rec);
bool csREAD_ZGS_GET_ABYSSRANKING_SUCC_U(proto::Payload payload, ZGS_GET_ABYSSRANKING_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
