#pragma once

#include <cstdint>

#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsPvpinfo.h"

struct ZGS_PVP3ON3_END_SUCC_U;
struct ZGS_PVP3ON3_START_SUCC_U;
struct ZGS_PVPSOLO_END_SUCC_U;
struct ZGS_PVPSOLO_START_SUCC_U;
struct csUserCollection;
struct csUserWallet;

// The arena and abyss standing. The arena teams are the fleet's; rewards go to the collection
// and counters to the wallet, which those steps take as parameters.
struct csUserPvp {
    // The last standing and opponent list received, for the life of the process.
    ZGS_RESET_PVPENEMYIES_SUCC_U m_PvpInfos1;
    ZGS_GET_PVPINFOS_SUCC_U m_PvpInfos2;
    // The three-on-three league points before the last three-on-three result.
    int32_t m_iPvp3on3prevScore = 0;
    // The abyss standing loaded after login; the abyss screen's own request does not replace it.
    ZGS_GET_ABYSSDATA_SUCC_U m_Abyssdata;

    // The login batch's standing, opponent list and abyss standing replace the held records (the
    // opponent list does so in every batch that carries it).
    void ApplyLoginPvpinfos(const ZGS_GET_PVPINFOS_SUCC_U& rec);
    void ApplyLoginPvpenemyies(const ZGS_RESET_PVPENEMYIES_SUCC_U& rec);
    void ApplyLoginAbyssdata(const ZGS_GET_ABYSSDATA_SUCC_U& rec);

    void ApplyPvpsoloStartSucc(const ZGS_PVPSOLO_START_SUCC_U& rec, csUserWallet& wallet);
    // Tickets, new-quest counts and the crystal total.
    void ApplyPvp3on3StartSucc(const ZGS_PVP3ON3_START_SUCC_U& rec, csUserWallet& wallet);
    // Tickets, the matching opponent's result, streak, score (the old one kept as the previous),
    // win or loss count, rewards, and both coin amounts to the item of the first coin entry.
    void ApplyPvp3on3EndSucc(const ZGS_PVP3ON3_END_SUCC_U& rec, csUserCollection& collection);
    // The solo arena's end, read as the three-on-three end: tickets, the matching opponent's
    // result, streak, score, rewards and both coin amounts.
    void ApplyPvpsoloEndSucc(const ZGS_PVPSOLO_END_SUCC_U& rec, csUserCollection& collection);
};
