// Decoy messages: placing a decoy on the home-world map, withdrawing it, and the defense battle
// wave by wave with its rewards. The decoy list and the wave start exist as codecs only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// One decoy placed on the home-world map, 28 bytes.
struct DecoyBlock {
    int32_t UNIQINDEX = 0;  // 0 or less: no decoy placed
    int32_t HOMEWORLDINDEX = 0;
    int32_t TRYCOUNT = 0;
    int32_t TILECENTERINDEX = 0;  // from 0
    int32_t LEVEL = 0;            // from 1
    int64_t BATCHTIME = 0;        // yyyyMMddHHmmss, UTC
    // The calls below are the wire order, and the other records work the same way. M is a template
    // parameter, so one listing can bind to a const record as well as to one being filled.
    // Reordering the calls changes the message format even if the members stay put.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.UNIQINDEX);
        v.I32("HOMEWORLDINDEX", m.HOMEWORLDINDEX);
        v.I32("TRYCOUNT", m.TRYCOUNT);
        v.I32("TILECENTERINDEX", m.TILECENTERINDEX);
        v.I32("LEVEL", m.LEVEL);
        // Starts at byte 20, which is not a multiple of 8. Fields are passed one by one, so the
        // padding a compiler may put before this member never reaches the wire.
        v.I64("BATCHTIME", m.BATCHTIME);
    }
};

// A row of the decoy list, 8 bytes.
struct DecoyListRow {
    int32_t UNIQINDEX = 0;
    int32_t VALUE = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.UNIQINDEX);
        v.I32("VALUE", m.VALUE);
    }
};

// The matching WEX_PVP_DEFINE_PREFIX_REQUEST line in zgsDecoy.cpp must use the same name.
WEX_PVP_PREFIX_REQUEST(ZGS_GET_DESCOYLIST)

struct ZGS_GET_DESCOYLIST_SUCC_U {
    // Inclusive limit: 500 rows make 4 + 8 x 500 = 4004 bytes, while a count of 501 is refused.
    static constexpr int32_t kMaxDecoys = 500;
    // Kept apart from DECOYS.size(). After a refused count it still holds the number read, 501 for
    // example, while DECOYS is empty, so loop over the vector and not up to this value.
    int32_t DECOYCOUNT = 0;
    std::vector<DecoyListRow> DECOYS;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("DECOYS", m.DECOYCOUNT, m.DECOYS, kMaxDecoys);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_DESCOYLIST_FAIL_U)

// 24 + 8 x FUELCOUNT bytes.
struct ZGS_PLACEMENT_DECOY {
    // Inclusive limit; a full request is 24 + 8 x 100 = 824 bytes.
    static constexpr int32_t kMaxFuels = 100;
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t TILECENTERINDEX = 0;
    int32_t HOMEWORLDINDEX = 0;
    // Must be set along with FUELS when encoding. With 0 here no fuel is written, whatever the
    // vector holds.
    int32_t FUELCOUNT = 0;
    std::vector<ZGS_MYITEM> FUELS;  // fuel items spent and how many
    int32_t MOSUNGKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Covers SESSIONVALUE and USERINDEX, the first 8 bytes, so TILECENTERINDEX starts at 8.
        PvpRequestPrefix(v, m);
        v.I32("TILECENTERINDEX", m.TILECENTERINDEX);
        v.I32("HOMEWORLDINDEX", m.HOMEWORLDINDEX);
        // The count lies at 16 and the items follow from 20, each 8 bytes long. With 3 fuels
        // MOSUNGKEY starts at 44.
        v.CountedArray("FUELS", m.FUELCOUNT, m.FUELS, kMaxFuels);
        v.I32("MOSUNGKEY", m.MOSUNGKEY);
    }
};

// 48 + 8 x FUELCOUNT bytes.
struct ZGS_PLACEMENT_DECOY_SUCC_U {
    static constexpr int32_t kMaxFuels = 100;
    // An array of one has no count on the wire, so its 28 bytes are there in every reply.
    std::array<DecoyBlock, 1> DECOY{};
    int32_t FUELCOUNT = 0;
    std::vector<ZGS_MYITEM> FUELS;
    // Four integers, 16 bytes; they end the message.
    PvpQuestcounts NEWQUESTCOUNTS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("DECOY", m.DECOY);
        // The count lies at 28, behind the decoy block. With one fuel the quest counts start at 40
        // and the reply is 56 bytes long.
        v.CountedArray("FUELS", m.FUELCOUNT, m.FUELS, kMaxFuels);
        v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_PLACEMENT_DECOY_FAIL_U)  // 1 blocked tile, 2 no material, 4 map changed

struct ZGS_WITHDRAW_DECOY {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t TILECENTERINDEX = 0;
    int32_t MOSUNGKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // With the two integers behind the prefix the request is always 16 bytes.
        PvpRequestPrefix(v, m);
        v.I32("TILECENTERINDEX", m.TILECENTERINDEX);
        v.I32("MOSUNGKEY", m.MOSUNGKEY);
    }
};

struct ZGS_WITHDRAW_DECOY_SUCC_U {
    int32_t TILECENTERINDEX = 0;
    int32_t ISMAILREWARD = 0;  // 1: a reward went to the mailbox
    int32_t NEWMAILCOUNT = 0;  // meaningful only with ISMAILREWARD 1
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("TILECENTERINDEX", m.TILECENTERINDEX);
        v.I32("ISMAILREWARD", m.ISMAILREWARD);
        // Written whatever ISMAILREWARD says, so the size stays at 12 bytes and a reader has to
        // look at the flag before using this value.
        v.I32("NEWMAILCOUNT", m.NEWMAILCOUNT);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_WITHDRAW_DECOY_FAIL_U)  // 1 map changed

struct ZGS_DECOY_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t TILECENTERINDEX = 0;
    int32_t MYTEAMINDEX = 0;  // the client sends 0
    int32_t MOSUNGKEY = 0;
    int32_t UNIQINDEX = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Six integers, 24 bytes. MOSUNGKEY is not the last field here, unlike in the placement
        // and withdraw requests: UNIQINDEX follows at byte 20.
        PvpRequestPrefix(v, m);
        v.I32("TILECENTERINDEX", m.TILECENTERINDEX);
        v.I32("MYTEAMINDEX", m.MYTEAMINDEX);
        v.I32("MOSUNGKEY", m.MOSUNGKEY);
        v.I32("UNIQINDEX", m.UNIQINDEX);
    }
};

// 244 + 4 x VALUECOUNT bytes.
struct ZGS_DECOY_START_SUCC_U {
    // Inclusive limit; a count of 101 fails the whole decode. The largest reply is 244 + 4 x 100 =
    // 644 bytes.
    static constexpr int32_t kMaxValues = 100;
    int32_t VALUECOUNT = 0;
    std::vector<int32_t> VALUES;
    int32_t EXTRA = 0;
    // Four slots of 44 bytes each, always all present because no count goes with them.
    std::array<ZGS_MYOPERATOR, 4> OPERATORS{};
    std::array<DecoyBlock, 1> DECOY{};
    PvpQuestcounts NEWQUESTCOUNTS{};
    std::array<int32_t, 3> EXTRAS{};
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The only part of variable length, and it comes first, so everything behind it moves. The
        // decoy block starts at 184 + 4 x VALUECOUNT and BATTLEKEY at 240 + 4 x VALUECOUNT: 184
        // and 240 without values, 196 and 252 with three.
        v.CountedArray("VALUES", m.VALUECOUNT, m.VALUES, kMaxValues);
        v.I32("EXTRA", m.EXTRA);
        v.Array("OPERATORS", m.OPERATORS);
        v.Array("DECOY", m.DECOY);
        v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
        v.Array("EXTRAS", m.EXTRAS);
        v.I32("BATTLEKEY", m.BATTLEKEY);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_DECOY_START_FAIL_U)  // 1 no battleship, 2 map changed

struct ZGS_DECOYWAVE_START {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t HOMEWORLDINDEX = 0;
    std::u16string FILENAME;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("HOMEWORLDINDEX", m.HOMEWORLDINDEX);
        // Fixed width of 32 bytes, or 16 code units. Longer names are cut without an error, so two
        // names that differ only after the 16th unit become equal on the wire.
        v.Text("FILENAME", m.FILENAME, kWaveFilenameBytes);
    }
};

// 208 bytes.
struct ZGS_DECOYWAVE_START_SUCC_U {
    // 4 x 44 bytes of operators, then 16 of quest counts, 12 of extras and 4 for BATTLEKEY, which
    // therefore starts at 204.
    std::array<ZGS_MYOPERATOR, 4> OPERATORS{};
    PvpQuestcounts NEWQUESTCOUNTS{};
    std::array<int32_t, 3> EXTRAS{};
    int32_t BATTLEKEY = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("OPERATORS", m.OPERATORS);
        v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
        v.Array("EXTRAS", m.EXTRAS);
        v.I32("BATTLEKEY", m.BATTLEKEY);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_DECOYWAVE_START_FAIL_U)

// 64 bytes.
struct ZGS_COMPLETE_DECOYWAVE {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t HOMEWORLDINDEX = 0;
    std::u16string FILENAME;     // at most 16 code units
    int32_t ISWAVECOMPLETE = 0;  // the client sends 1
    int32_t ISDECOYALIVE = 0;
    int32_t UNIQINDEX = 0;
    int32_t BATTLEKEY = 0;
    int32_t ISBOSSKILL = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("HOMEWORLDINDEX", m.HOMEWORLDINDEX);
        // Takes bytes 12 to 43 even for a short name, so ISWAVECOMPLETE always starts at 44.
        v.Text("FILENAME", m.FILENAME, kWaveFilenameBytes);
        v.I32("ISWAVECOMPLETE", m.ISWAVECOMPLETE);
        v.I32("ISDECOYALIVE", m.ISDECOYALIVE);
        v.I32("UNIQINDEX", m.UNIQINDEX);
        v.I32("BATTLEKEY", m.BATTLEKEY);
        v.I32("ISBOSSKILL", m.ISBOSSKILL);
    }
};

// Four counted lists back to back, 16 + 8 x (sum of the counts) bytes. Each count is checked
// as it is reached; a refused count keeps the lists before it.
struct ZGS_COMPLETE_DECOY_U {
    // The first list has a higher limit than the other three. With all of them full the message is
    // 16 + 8 x (30 + 10 + 10 + 10) = 496 bytes.
    static constexpr int32_t kMaxDrops = 30;
    static constexpr int32_t kMaxOtherDrops = 10;
    int32_t DROPCOUNT = 0;
    std::vector<ZGS_MYITEM> DROPS;
    int32_t GOLDDROPCOUNT = 0;
    std::vector<ZGS_MYITEM> GOLDDROPS;
    int32_t BOSSDROPCOUNT = 0;
    std::vector<ZGS_MYITEM> BOSSDROPS;
    int32_t SURVIVALDROPCOUNT = 0;
    std::vector<ZGS_MYITEM> SURVIVALDROPS;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // No list has a fixed offset except this one. The gold count is found at 4 + 8 x
        // DROPCOUNT, so 2 drops put it at byte 20. The order of these calls must not change.
        v.CountedArray("DROPS", m.DROPCOUNT, m.DROPS, kMaxDrops);
        v.CountedArray("GOLDDROPS", m.GOLDDROPCOUNT, m.GOLDDROPS, kMaxOtherDrops);
        v.CountedArray("BOSSDROPS", m.BOSSDROPCOUNT, m.BOSSDROPS, kMaxOtherDrops);
        v.CountedArray("SURVIVALDROPS", m.SURVIVALDROPCOUNT, m.SURVIVALDROPS, kMaxOtherDrops);
    }
};

// 36 bytes.
struct ZGS_COMPLETE_DECOYWAVE_SUCC_U {
    int32_t ISCLEAR = 0;
    int32_t NEWMAILCOUNT = 0;
    int32_t EXTRA1 = 0;
    int32_t EXTRA2 = 0;
    PvpQuestcounts NEWQUESTCOUNTS{};
    int32_t ISFINISH = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ISCLEAR", m.ISCLEAR);
        v.I32("NEWMAILCOUNT", m.NEWMAILCOUNT);
        v.I32("EXTRA1", m.EXTRA1);
        v.I32("EXTRA2", m.EXTRA2);
        // Bytes 16 to 31, between the two extras and ISFINISH.
        v.Array("NEWQUESTCOUNTS", m.NEWQUESTCOUNTS);
        v.I32("ISFINISH", m.ISFINISH);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_COMPLETE_DECOYWAVE_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Counts are capped at their decoders' maxima; a count of 0 never touches its array.
int64_t WRITE_ZGS_GET_DESCOYLIST_SUCC_U(proto::Writer& stream, int32_t decoycount,
                                        const std::vector<DecoyListRow>& decoys);
// The caller passes count and vector separately, and they should agree: the count decides how many
// items are written. The return value is the number of bytes written.
int64_t WRITE_ZGS_PLACEMENT_DECOY(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t tilecenterindex, int32_t homeworldindex, int32_t fuelcount,
                                  const std::vector<ZGS_MYITEM>& fuels, int32_t mosungkey);
int64_t WRITE_ZGS_PLACEMENT_DECOY_SUCC_U(proto::Writer& stream, const std::array<DecoyBlock, 1>& decoy,
                                         int32_t fuelcount, const std::vector<ZGS_MYITEM>& fuels,
                                         const PvpQuestcounts& newquestcounts);
int64_t WRITE_ZGS_WITHDRAW_DECOY(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t tilecenterindex, int32_t mosungkey);
int64_t WRITE_ZGS_WITHDRAW_DECOY_SUCC_U(proto::Writer& stream, int32_t tilecenterindex, int32_t ismailreward,
                                        int32_t newmailcount);
int64_t WRITE_ZGS_DECOY_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                              int32_t tilecenterindex, int32_t myteamindex, int32_t mosungkey,
                              int32_t uniqindex);
// values is the only argument that changes the size; the arrays have their lengths fixed by type.
int64_t WRITE_ZGS_DECOY_START_SUCC_U(proto::Writer& stream, int32_t valuecount,
                                     const std::vector<int32_t>& values, int32_t extra,
                                     const std::array<ZGS_MYOPERATOR, 4>& operators,
                                     const std::array<DecoyBlock, 1>& decoy,
                                     const PvpQuestcounts& newquestcounts,
                                     const std::array<int32_t, 3>& extras, int32_t battlekey);
int64_t WRITE_ZGS_DECOYWAVE_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t homeworldindex, const std::u16string& filename);
int64_t WRITE_ZGS_DECOYWAVE_START_SUCC_U(proto::Writer& stream,
                                         const std::array<ZGS_MYOPERATOR, 4>& operators,
                                         const PvpQuestcounts& newquestcounts,
                                         const std::array<int32_t, 3>& extras, int32_t battlekey);
int64_t WRITE_ZGS_COMPLETE_DECOYWAVE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t homeworldindex, const std::u16string& filename,
                                     int32_t iswavecomplete, int32_t isdecoyalive, int32_t uniqindex,
                                     int32_t battlekey, int32_t isbosskill);
// Takes four pairs of count and list in wire order. Counts above 30 for drops, or above 10 for the
// others, are cut to those limits.
int64_t WRITE_ZGS_COMPLETE_DECOY_U(proto::Writer& stream, int32_t dropcount,
                                   const std::vector<ZGS_MYITEM>& drops, int32_t golddropcount,
                                   const std::vector<ZGS_MYITEM>& golddrops, int32_t bossdropcount,
                                   const std::vector<ZGS_MYITEM>& bossdrops, int32_t survivaldropcount,
                                   const std::vector<ZGS_MYITEM>& survivaldrops);
int64_t WRITE_ZGS_COMPLETE_DECOYWAVE_SUCC_U(proto::Writer& stream, int32_t isclear, int32_t newmailcount,
                                            int32_t extra1, int32_t extra2,
                                            const PvpQuestcounts& newquestcounts, int32_t isfinish);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// Decoders return false when a count is negative or above its limit, or when the payload ends too
// early. rec may then be partly filled, so use it only after a true result.
bool csREAD_ZGS_GET_DESCOYLIST_SUCC_U(proto::Payload payload, ZGS_GET_DESCOYLIST_SUCC_U& rec);
bool csREAD_ZGS_PLACEMENT_DECOY(proto::Payload payload, ZGS_PLACEMENT_DECOY& rec);
bool csREAD_ZGS_PLACEMENT_DECOY_SUCC_U(proto::Payload payload, ZGS_PLACEMENT_DECOY_SUCC_U& rec);
bool csREAD_ZGS_WITHDRAW_DECOY(proto::Payload payload, ZGS_WITHDRAW_DECOY& rec);
bool csREAD_ZGS_WITHDRAW_DECOY_SUCC_U(proto::Payload payload, ZGS_WITHDRAW_DECOY_SUCC_U& rec);
bool csREAD_ZGS_DECOY_START(proto::Payload payload, ZGS_DECOY_START& rec);
bool csREAD_ZGS_DECOY_START_SUCC_U(proto::Payload payload, ZGS_DECOY_START_SUCC_U& rec);
bool csREAD_ZGS_DECOYWAVE_START(proto::Payload payload, ZGS_DECOYWAVE_START& rec);
bool csREAD_ZGS_DECOYWAVE_START_SUCC_U(proto::Payload payload, ZGS_DECOYWAVE_START_SUCC_U& rec);
bool csREAD_ZGS_COMPLETE_DECOYWAVE(proto::Payload payload, ZGS_COMPLETE_DECOYWAVE& rec);
// Fills the lists in order. Counts of 2 and 11 return false with both drops kept and the other
// three lists empty.
bool csREAD_ZGS_COMPLETE_DECOY_U(proto::Payload payload, ZGS_COMPLETE_DECOY_U& rec);
bool csREAD_ZGS_COMPLETE_DECOYWAVE_SUCC_U(proto::Payload payload, ZGS_COMPLETE_DECOYWAVE_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
