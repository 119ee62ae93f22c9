/*
 * Turns server replies into the player's progress and looks up chapters in the loaded table.
 * Sign-in and the login batch fill the state, and mission results then move it on, paying their
 * gold, counters and items into the wallet and collection passed in. Chapter lookups rest on one
 * idea: the current chapter is the one that lists the mission after the last cleared one. Advert
 * counts and the wave reply's two rates go to the preference store instead of the struct.
 */
#include "game/state/csUserProgress.h"

#include <algorithm>
#include <optional>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/Saturating.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserAccount.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserWallet.h"

namespace {

// The day is taken in UTC, so keys built from it change at UTC midnight whatever the device's time
// zone.
int32_t TodayDate() { return eng::Clock::UtcNow().ToDateInt(); }

}  // namespace

void csUserProgress::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    m_iMylastmission = rec.m_arrMylastmission;
    m_iMylastmoiwar = rec.m_iMylastmoiwar;
    // The day is part of the key, as in LASTMISSIONADVER20300112, so a new day starts on a key of
    // its own and never reads yesterday's count.
    eng::PlayerPrefs::SetInt("LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd"),
                             rec.m_iLastmissionadver);
}

// Searches for the first chapter that lists last + 1. With chapter 1 holding missions 1 to 3 and
// chapter 2 holding 4 to 6, a last mission of 3 gives chapter 2. The result is only returned;
// m_iMylastchapter is not written.
int32_t csUserProgress::LastChapterFor(size_t mode) const {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Without a loaded chapter table, or for a mode beyond the array, the answer is chapter 1.
    if (data == nullptr || !data->m_Chapters || !data->m_Chapters->CHAPTERS ||
        mode >= m_iMylastmission.size()) {
        return 1;
    }
    const std::vector<jsChapter>& chapters = *data->m_Chapters->CHAPTERS;
    const int64_t last = m_iMylastmission[mode];
    const int64_t next = last + 1;  // 64 bits: a last mission of INT32_MAX names no chapter
    for (const jsChapter& chapter : chapters) {
        const auto* missions = chapter.ModeMissions(mode);
        // A chapter may have no mission list for this mode; it is passed over before the list is
        // read.
        if (missions == nullptr || !*missions) continue;
        if (std::find((*missions)->begin(), (*missions)->end(), next) != (*missions)->end())
            return chapter.UNIQINDEX;
    }
    // With everything cleared no chapter lists a next mission. If the last chapter's final mission
    // is the one cleared, as 6 in the example above, the player stays in that chapter instead of
    // falling back to 1.
    if (!chapters.empty()) {
        const auto* missions = chapters.back().ModeMissions(mode);
        if (missions != nullptr && *missions && !(*missions)->empty() && (*missions)->back() == last) {
            return chapters.back().UNIQINDEX;
        }
    }
    return 1;
}

void csUserProgress::ApplyMissionstars(const ZGS_GET_MYMISSION_STARS_SUCC_U& rec) {
    // The count comes from the reply, so it is held between 0 and the array size: -1 reads
    // nothing, and a count too large stops at the array's end.
    const size_t n = std::min(rec.m_arrStars.size(), static_cast<size_t>(std::max(rec.m_iCount, 0)));
    for (size_t i = 0; i < n; ++i) {
        // The position in the array is the mission index. A zero writes nothing, so the map holds
        // no entry for unstarred missions and an earlier value stays.
        if (rec.m_arrStars[i] != 0) m_dicMissionstars[static_cast<int32_t>(i)] = rec.m_arrStars[i];
    }
}

void csUserProgress::ApplyPaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec) {
    m_arrPaidindexes.insert(m_arrPaidindexes.end(), rec.m_arrIndexes.begin(), rec.m_arrIndexes.end());
    for (size_t i = 0; i < rec.m_arrChapters.size(); ++i) {
        // This array holds one flag per chapter, starting at chapter 1: a 1 at position 0 marks
        // chapter 1 as bought.
        if (rec.m_arrChapters[i] == 1) m_arrPaidchapters.push_back(static_cast<int32_t>(i) + 1);
    }
}

// Counts the whole map by kind first, then takes the tiles of the listed regions off again. With
// three tiles of kind 2, one of them in a listed region, the count for kind 2 ends at 2.
void csUserProgress::ApplyMosungMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
    // Counting starts from zero so that a second map reply does not add to the first.
    m_iMosungdatas.fill(0);
    auto kindOf = [&](size_t tile) -> int32_t { return rec.m_arrTiles[tile].m_iElement; };
    // The kind is used as an array index, so the same test guards both the adding and the
    // subtracting: a tile that was never counted is never taken off.
    auto counted = [](int32_t kind) { return kind >= 0 && kind < kMosungTilekinds; };
    for (size_t t = 0; t < rec.m_arrTiles.size(); ++t) {
        if (counted(kindOf(t))) ++m_iMosungdatas[static_cast<size_t>(kindOf(t))];
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (const int32_t region : rec.m_arrUsedslots) {
        // Without the table no region can be resolved and the counts keep the whole map, but the
        // unlock count below is still set.
        if (data == nullptr) break;
        const auto tiles = data->m_hashMosungTileindexes.find(region);
        if (tiles == data->m_hashMosungTileindexes.end()) {
            eng::Debug::LogWarning("home-world region {} has no tiles in the table", region);
            continue;
        }
        for (const int32_t t : tiles->second) {
            // Tile indexes come from the table, not the reply, so they are checked against the
            // reply's array before use.
            if (t < 0 || t >= static_cast<int32_t>(rec.m_arrTiles.size())) {
                eng::Debug::LogWarning("home-world region {} names tile {}; skipped", region, t);
                continue;
            }
            if (counted(kindOf(static_cast<size_t>(t))))
                --m_iMosungdatas[static_cast<size_t>(kindOf(static_cast<size_t>(t)))];
        }
    }
    // One is added when the first decoy slot holds a placement: two used slots and a placed decoy
    // give 3.
    m_iUnlockmosungcount = static_cast<int32_t>(rec.m_arrUsedslots.size()) +
                           (rec.m_arrPlaceddecoy[0].m_iPlacementid > 0 ? 1 : 0);
}

void csUserProgress::ApplyLoginExplores(const ZGS_GET_MYEXPLORE_SUCC_U& rec) {
    m_arrMyexplores.insert(m_arrMyexplores.end(), rec.m_arrExplores.begin(), rec.m_arrExplores.end());
    eng::PlayerPrefs::SetInt(csPrefkeys::Numbered(csPrefkeys::EXPLOREADVER, TodayDate()), rec.m_iAdvercount);
}

void csUserProgress::ApplyMyexplores(std::vector<ExploreRecord>& list, const ZGS_GET_MYEXPLORE_SUCC_U& rec) {
    list = rec.m_arrExplores;
}

// Removes every record with this index before appending, so the index occurs once afterwards. The
// replaced record moves to the end of the list.
void csUserProgress::ReplaceExplore(std::vector<ExploreRecord>& list, const ExploreRecord& rec) {
    std::erase_if(list, [&](const ExploreRecord& e) { return e.m_iExploreindex == rec.m_iExploreindex; });
    list.push_back(rec);
}

bool csUserProgress::ApplyCompleteWaveSucc(const ZGS_COMPLETE_WAVE_SUCC_U& rec, int32_t missionindex,
                                           int32_t stargrade, csUserAccount& account, csUserWallet& wallet,
                                           csUserCollection& collection) {
    if (rec.m_iClear == 1) {
        // Stars only go up: a two-star clear leaves a stored three untouched, and a run that was
        // not cleared never gets here.
        auto it = m_dicMissionstars.find(missionindex);
        if (it == m_dicMissionstars.end() || it->second < stargrade)
            m_dicMissionstars[missionindex] = stargrade;
    }
    // The reply's total already holds the experience won: adding that again would count it twice.
    const int32_t before = account.GetUserLevel();
    // The level is worked out from the experience, so the old level has to be read before this
    // line; read afterwards, both would be equal and no rise would be seen.
    account.m_lExp = rec.m_lExp;
    // The new experience is kept even for a failed run, but a level gained that way is not
    // reported.
    const bool levelup = rec.m_iClear == 1 && account.GetUserLevel() > before;
    wallet.m_lGold = rec.m_lGold;
    wallet.m_iNewmailcount = rec.m_iNewmailcount;
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcounts);
    for (size_t i = 0; i < 2; ++i) {
        const ZGS_MYSTRIKER& s = rec.m_arrStrikers[i];
        auto it = collection.m_hashMystrikers.find(s.m_iUniqindex);
        // Only strikers already held are refreshed, so an unused slot in the reply cannot add an
        // entry to the collection.
        if (it != collection.m_hashMystrikers.end()) it->second = s;
    }
    eng::PlayerPrefs::SetInt("RECVRATE1", rec.m_arrRecvrates[0]);
    eng::PlayerPrefs::SetInt("RECVRATE2", rec.m_arrRecvrates[1]);
    return levelup;
}

void csUserProgress::ApplyCompleteMoiwarSucc(const ZGS_COMPLETE_MOIWAR_SUCC_U& rec, int32_t stageindex,
                                             csUserWallet& wallet, csUserCollection& collection) {
    // A gold item of a stage reward pays its worth into the gold, as every other reward does; kept
    // as a stack it would sit in the inventory unspendable.
    collection.AddRewardItems(rec.m_arrItems, wallet);
    m_iMylastmoiwar = stageindex;
    wallet.ApplyNewquestcounts(rec.m_arrNewquestcounts);
}

bool csUserProgress::ApplyFirstclear(const csJsondatas& data, int32_t mode, int32_t missionindex) {
    if (mode < 0 || mode >= static_cast<int32_t>(m_iMylastmission.size())) return false;
    const auto m = static_cast<size_t>(mode);
    // Stored before the table is checked, so the clear counts even when no chapters are loaded;
    // the chapter then stays as it was.
    m_iMylastmission[m] = missionindex;
    if (!data.m_Chapters || !data.m_Chapters->CHAPTERS || data.m_Chapters->CHAPTERS->empty()) return false;
    // After the very last mission there is no next chapter: the mode's chapter is set to the last
    // one, yet the result is false.
    const std::optional<int32_t> chapter = ChapterOfNext(data, mode, missionindex);
    // The last mission of the last chapter: no chapter holds a next one.
    m_iMylastchapter[m] = chapter ? *chapter : data.m_Chapters->CHAPTERS->back().UNIQINDEX;
    return chapter.has_value();
}

// The loop runs on after a match, so the last chapter listing the mission wins. If chapters 3 and
// 7 both list it, this gives 7, while LastChapterFor stops at 3.
std::optional<int32_t> csUserProgress::ChapterOfNext(const csJsondatas& data, int32_t mode,
                                                     int32_t missionindex) {
    if (!data.m_Chapters || !data.m_Chapters->CHAPTERS) return std::nullopt;
    // Widened before adding, because INT32_MAX + 1 would overflow in 32 bits.
    const int64_t next = int64_t{missionindex} + 1;
    std::optional<int32_t> found;
    for (const jsChapter& chapter : *data.m_Chapters->CHAPTERS) {
        const auto* missions = chapter.ModeMissions(mode);
        if (missions && *missions &&
            std::find((*missions)->begin(), (*missions)->end(), next) != (*missions)->end())
            found = chapter.UNIQINDEX;
    }
    return found;
}

void csUserProgress::ApplyPassBought(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec) {
    // Offers of other markets, and keys up to and including kPassKey, are no chapter pass. Key
    // 100004 in market 6 gives chapter 4.
    if (rec.m_iMarketplanettype != kPassMarket || rec.m_iUniqindex <= kPassKey) return;
    const int32_t chapter = rec.m_iUniqindex - kPassKey;
    if (std::find(m_arrPaidchapters.begin(), m_arrPaidchapters.end(), chapter) == m_arrPaidchapters.end())
        m_arrPaidchapters.push_back(chapter);
}
