#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/protocol/zgsExplore.h"  // the explorations kept
#include "game/protocol/zgsMosung.h"   // decoy placements

struct ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U;
struct ZGS_COMPLETE_MOIWAR_SUCC_U;
struct ZGS_COMPLETE_WAVE_SUCC_U;
struct ZGS_GET_MYMISSION_STARS_SUCC_U;
struct ZGS_GET_MYPAIDMISSIONS_SUCC_U;
struct ZGS_LOGIN_SUCC_U;
class csJsondatas;
struct csUserAccount;
struct csUserCollection;
struct csUserWallet;

// How far the player has come: missions and their stars, chapters, the special war, paid
// missions, explorations and the home world. Mission results also pay into the wallet and the
// collection, which those steps take as parameters.
struct csUserProgress {
    // The last cleared mission per mode: normal, ace, legend.
    std::array<int32_t, 3> m_iMylastmission{};
    int32_t NORMALLASTMISSION() const { return m_iMylastmission[0]; }
    std::array<int32_t, 3> m_iMylastchapter{};  // chapter of the next mission: normal, ace, legend
    int32_t m_iMylastmoiwar = 0;
    std::unordered_map<int32_t, int32_t> m_dicMissionstars;  // mission index -> best stars, 1 to 3
    std::vector<ExploreRecord> m_arrMyexplores;
    std::vector<int32_t> m_arrPaidindexes;
    std::vector<int32_t> m_arrPaidchapters;  // 1-based chapters whose paid missions are bought
    // A chapter's pass is the planet market's offer kPassKey + chapter of market kPassMarket.
    static constexpr int32_t kPassMarket = 6;
    static constexpr int32_t kPassKey = 100000;

    // ---- home world ----
    static constexpr int32_t kMosungTilekinds = 5;
    std::array<int32_t, kMosungTilekinds> m_iMosungdatas{};  // tiles per kind outside the listed regions
    int32_t m_iUnlockmosungcount = 0;
    std::unordered_map<int32_t, PlacedDecoyRecord> m_hashMydecoydatas;  // kept by the decoy screens

    // This group's share of the sign-in reply, with the advert count of today's missions.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);
    // Chapter of the next mission of mode k (0 normal, 1 ace, 2 legend) from the chapter table.
    int32_t LastChapterFor(size_t mode) const;

    // ---- login batch ----
    void ApplyMissionstars(const ZGS_GET_MYMISSION_STARS_SUCC_U& rec);
    void ApplyPaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec);
    // The tile counts per kind outside the listed regions; region tiles come from the table.
    // Kinds outside 0..4 and tile indexes outside 0..23 are not counted.
    void ApplyMosungMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
    // The login's explorations join the list; today's advert count goes to the preference store.
    void ApplyLoginExplores(const ZGS_GET_MYEXPLORE_SUCC_U& rec);

    // Explorations: the list the world map keeps. A re-fetched list replaces the old one; a
    // started or reduced exploration replaces the record of its index (or is appended).
    static void ApplyMyexplores(std::vector<ExploreRecord>& list, const ZGS_GET_MYEXPLORE_SUCC_U& rec);
    static void ReplaceExplore(std::vector<ExploreRecord>& list, const ExploreRecord& rec);

    // A pass bought at the planet market: its chapter is owned (once).
    void ApplyPassBought(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec);

    // ---- mission results ----
    // Returns true when a cleared run raised the player's level.
    bool ApplyCompleteWaveSucc(const ZGS_COMPLETE_WAVE_SUCC_U& rec, int32_t missionindex, int32_t stargrade,
                               csUserAccount& account, csUserWallet& wallet, csUserCollection& collection);
    void ApplyCompleteMoiwarSucc(const ZGS_COMPLETE_MOIWAR_SUCC_U& rec, int32_t stageindex,
                                 csUserWallet& wallet, csUserCollection& collection);
    // A first clear moves the mode's last mission and chapter on; true when a chapter holds the
    // next mission (the world map moves to it). A mode outside 0..2 changes nothing.
    bool ApplyFirstclear(const csJsondatas& data, int32_t mode, int32_t missionindex);
    // The chapter of the mode that holds the mission after `missionindex` (the last one that
    // does), or none.
    static std::optional<int32_t> ChapterOfNext(const csJsondatas& data, int32_t mode, int32_t missionindex);
};
