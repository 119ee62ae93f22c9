/*
 * Defines the encoders and decoders of the decoy messages whose records are declared in
 * zgsDecoy.h. Each written-out WRITE_ function packs its arguments into a temporary record and
 * hands it to proto::Encode, whose result it returns. The records are filled by position, so the
 * arguments in the braces must follow the order in which the struct declares its members. Most
 * neighbours are plain int32_t, so two swapped ones would still compile and put wrong values on
 * the wire. Decoders and the simplest messages come from macros that need only the record name.
 */
#include "game/protocol/zgsDecoy.h"

// The list request and the fail replies have no struct written out in the header. Each name here
// must match the one given to WEX_PVP_PREFIX_REQUEST or WEX_PVP_FAIL_REPLY there.
WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_GET_DESCOYLIST)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_DESCOYLIST_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_PLACEMENT_DECOY_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_WITHDRAW_DECOY_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_DECOY_START_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_DECOYWAVE_START_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_COMPLETE_DECOYWAVE_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_DESCOYLIST_SUCC_U(proto::Writer& stream, int32_t decoycount,
                                                             const std::vector<DecoyListRow>& decoys) {
    // The count travels beside the vector and is not taken from its size. A count of 600 with an
    // empty vector still yields 500 rows, 4004 bytes in all.
    return proto::Encode(stream, ZGS_GET_DESCOYLIST_SUCC_U{decoycount, decoys});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PLACEMENT_DECOY(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t tilecenterindex,
                                                       int32_t homeworldindex, int32_t fuelcount,
                                                       const std::vector<ZGS_MYITEM>& fuels,
                                                       int32_t mosungkey) {
    // mosungkey comes after the fuels both in the struct and on the wire, so its offset is 20 + 8
    // x fuelcount: 20 without fuels, 820 with 100 of them.
    return proto::Encode(stream, ZGS_PLACEMENT_DECOY{sessionvalue, userindex, tilecenterindex, homeworldindex,
                                                     fuelcount, fuels, mosungkey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_PLACEMENT_DECOY_SUCC_U(proto::Writer& stream,
                                                              const std::array<DecoyBlock, 1>& decoy,
                                                              int32_t fuelcount,
                                                              const std::vector<ZGS_MYITEM>& fuels,
                                                              const PvpQuestcounts& newquestcounts) {
    // The decoy block has a fixed size and comes first, so only the quest counts move with the
    // number of fuels.
    return proto::Encode(stream, ZGS_PLACEMENT_DECOY_SUCC_U{decoy, fuelcount, fuels, newquestcounts});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WITHDRAW_DECOY(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t tilecenterindex,
                                                      int32_t mosungkey) {
    return proto::Encode(stream, ZGS_WITHDRAW_DECOY{sessionvalue, userindex, tilecenterindex, mosungkey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WITHDRAW_DECOY_SUCC_U(proto::Writer& stream, int32_t tilecenterindex,
                                                             int32_t ismailreward, int32_t newmailcount) {
    // All three values are always written, so the reply keeps its 12 bytes even when ismailreward
    // is 0.
    return proto::Encode(stream, ZGS_WITHDRAW_DECOY_SUCC_U{tilecenterindex, ismailreward, newmailcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DECOY_START(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex, int32_t tilecenterindex,
                                                   int32_t myteamindex, int32_t mosungkey,
                                                   int32_t uniqindex) {
    // The last three are the team, mosungkey and uniqindex, in that order; all are int32_t, so the
    // compiler would not notice a swap.
    return proto::Encode(
        stream, ZGS_DECOY_START{sessionvalue, userindex, tilecenterindex, myteamindex, mosungkey, uniqindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DECOY_START_SUCC_U(
    proto::Writer& stream, int32_t valuecount, const std::vector<int32_t>& values, int32_t extra,
    const std::array<ZGS_MYOPERATOR, 4>& operators, const std::array<DecoyBlock, 1>& decoy,
    const PvpQuestcounts& newquestcounts, const std::array<int32_t, 3>& extras, int32_t battlekey) {
    // extra is the single integer right after the values, while extras is the block of three in
    // front of battlekey.
    return proto::Encode(stream, ZGS_DECOY_START_SUCC_U{valuecount, values, extra, operators, decoy,
                                                        newquestcounts, extras, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DECOYWAVE_START(proto::Writer& stream, int32_t sessionvalue,
                                                       int32_t userindex, int32_t homeworldindex,
                                                       const std::u16string& filename) {
    // The name takes a fixed 32 bytes: a longer one is cut to 16 code units and a shorter one is
    // filled up with zeros, so the request is 44 bytes for any name.
    return proto::Encode(stream, ZGS_DECOYWAVE_START{sessionvalue, userindex, homeworldindex, filename});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_DECOYWAVE_START_SUCC_U(proto::Writer& stream,
                                                              const std::array<ZGS_MYOPERATOR, 4>& operators,
                                                              const PvpQuestcounts& newquestcounts,
                                                              const std::array<int32_t, 3>& extras,
                                                              int32_t battlekey) {
    // Has the same tail as the decoy start reply but no values, extra or decoy block, which makes
    // its size fixed.
    return proto::Encode(stream, ZGS_DECOYWAVE_START_SUCC_U{operators, newquestcounts, extras, battlekey});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOYWAVE(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t homeworldindex,
                                                          const std::u16string& filename,
                                                          int32_t iswavecomplete, int32_t isdecoyalive,
                                                          int32_t uniqindex, int32_t battlekey,
                                                          int32_t isbosskill) {
    // Five integers follow the fixed-width name, so the request is 12 + 32 + 20 = 64 bytes.
    return proto::Encode(
        stream, ZGS_COMPLETE_DECOYWAVE{sessionvalue, userindex, homeworldindex, filename, iswavecomplete,
                                       isdecoyalive, uniqindex, battlekey, isbosskill});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOY_U(
    proto::Writer& stream, int32_t dropcount, const std::vector<ZGS_MYITEM>& drops, int32_t golddropcount,
    const std::vector<ZGS_MYITEM>& golddrops, int32_t bossdropcount, const std::vector<ZGS_MYITEM>& bossdrops,
    int32_t survivaldropcount, const std::vector<ZGS_MYITEM>& survivaldrops) {
    // Every list is preceded by its own count. The counts must match the lists they stand before,
    // because a wrong one shifts all lists behind it.
    return proto::Encode(
        stream, ZGS_COMPLETE_DECOY_U{dropcount, drops, golddropcount, golddrops, bossdropcount, bossdrops,
                                     survivaldropcount, survivaldrops});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_DECOYWAVE_SUCC_U(proto::Writer& stream, int32_t isclear,
                                                                 int32_t newmailcount, int32_t extra1,
                                                                 int32_t extra2,
                                                                 const PvpQuestcounts& newquestcounts,
                                                                 int32_t isfinish) {
    // The quest counts lie between extra2 and isfinish, which puts isfinish in the last 4 bytes.
    return proto::Encode(stream, ZGS_COMPLETE_DECOYWAVE_SUCC_U{isclear, newmailcount, extra1, extra2,
                                                               newquestcounts, isfinish});
}

// One line for each record with a hand-written encoder above. A new message needs its struct, its
// WRITE_ function and its line here, besides the two declarations in the header.
WEX_PVP_DEFINE_READ(ZGS_GET_DESCOYLIST_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_PLACEMENT_DECOY)
WEX_PVP_DEFINE_READ(ZGS_PLACEMENT_DECOY_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_WITHDRAW_DECOY)
WEX_PVP_DEFINE_READ(ZGS_WITHDRAW_DECOY_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_DECOY_START)
WEX_PVP_DEFINE_READ(ZGS_DECOY_START_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_DECOYWAVE_START)
WEX_PVP_DEFINE_READ(ZGS_DECOYWAVE_START_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_COMPLETE_DECOYWAVE)
WEX_PVP_DEFINE_READ(ZGS_COMPLETE_DECOY_U)
WEX_PVP_DEFINE_READ(ZGS_COMPLETE_DECOYWAVE_SUCC_U)
