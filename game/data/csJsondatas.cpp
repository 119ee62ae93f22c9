/*
 * Loads the game's data tables once, in a fixed order, from the bundles filed in the store.
 * LoadAllTables runs the whole sequence in one go: the text of a pipe table is read from its
 * bundle, deciphered, split into rows and filed as records. The m_strLoading members follow the
 * step in progress, so that one catch can report where an exception came from. The functions at
 * the end stand apart from the sequence and work on the records passed to them: AI action codes,
 * tables by level and sort orders.
 */
#include "game/data/csJsondatas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/util/HeapReserve.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csTableError.h"
#include "game/data/jsDom.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Float results of the level curves become 64-bit totals; a value that is
// not finite or does not fit is broken data, not a number to convert.
int64_t ToInt64(float v, std::string_view table, int32_t level) {
    // The bound lies a little under the int64_t limit of about 9.22e18, because converting a float
    // beyond that limit is undefined in C++. NaN has to be caught by isfinite, as both comparisons
    // are false for it.
    if (!std::isfinite(v) || v >= 9.2e18f || v <= -9.2e18f)
        throw csTableError("table '" + std::string(table) + "': level " + std::to_string(level) +
                           " gives an experience value out of range");
    return static_cast<int64_t>(v);
}

// Rounds a whole number as formatting with no decimals does: halves away from zero.
float RoundAway(float v) { return std::round(v); }

}  // namespace

csJsondatas::csJsondatas() = default;
csJsondatas::~csJsondatas() = default;

// INSTANCE is set last, so whoever reaches the store through it finds the bundle names filled in.
void csJsondatas::Awake() {
    SYSTEMJSON = "systemjsons";
    MONSTERAI = "mai";
    WAVE = "wave";
    SCRIPTS = "scripts";
    ITEMS = "items";
    csAssetBundleManager::Awake();
    INSTANCE = this;
}

// Stops at the first name not filed, so false can mean that earlier bundles are already unloaded.
// An entry without a bundle is passed over and does not count as a failure.
bool csJsondatas::UnloadAssetbundle() {
    for (const std::string* name : {&SYSTEMJSON, &MONSTERAI, &WAVE, &SCRIPTS, &ITEMS}) {
        const auto it = m_assetDic.find(*name);
        if (it == m_assetDic.end()) {
            eng::Debug::LogError("UnloadAssetbundle: asset bundle '{}' is not loaded", *name);
            return false;
        }
        if (it->second.m_Bundle) it->second.m_Bundle->Unload(true);
    }
    return true;
}

eng::Task csJsondatas::CoSystemBundleDownload() {
    eng::Device::Analytics().LogEvent("LOADDATA_START");
    onLoadStatus.Invoke("Load the game data.");
    // Gives way for one frame so the status text can be shown, because LoadAllTables then holds
    // the thread until it returns.
    co_await eng::NextFrame();
    LoadAllTables();
}

bool csJsondatas::LoadAllTables() {
    if (m_bLoadComplete || m_bLoadFailed) return m_bLoadComplete;  // the tables fill once
    // The live game's tables take about 18 MB of small records while they load; taken from the
    // system in one step, the client's first load does not fault on each fresh page of them. It
    // ends last, giving back the parser's buffers too.
    const eng::HeapReserve reserve(24u << 20);
    // The parser's buffers are needed only while the tables are read.
    struct ReleaseDom {
        ~ReleaseDom() { jsReleaseDom(); }
    } release;
    try {
        RunLoadSequence();
    } catch (const std::exception& e) {
        m_bLoadFailed = true;
        m_strLoadFailedTable = m_strLoadingTable;
        m_strLoadFailedBundle = m_strLoadingBundle;
        m_iLoadFailedRow = m_iLoadingRow;
        m_strLoadError = e.what();
        if (m_iLoadFailedRow >= 0)
            eng::Debug::LogError("Loading the data tables stopped at table '{}', row {}: {}",
                                 m_strLoadFailedTable, m_iLoadFailedRow, m_strLoadError);
        else
            eng::Debug::LogError("Loading the data tables stopped at table '{}': {}", m_strLoadFailedTable,
                                 m_strLoadError);
        return false;
    }
    return m_bLoadComplete;
}

void csJsondatas::RunLoadSequence() {
    // Each step names what it reads first, so a failure report names it.
    const auto at = [this](std::string_view name) {
        // The name goes to the log and the failure report and does not decide what is read.
        // Clearing the bundle and the row keeps details of the step before out of this one's
        // report.
        m_strLoadingTable = name;
        m_strLoadingBundle.clear();
        m_iLoadingRow = -1;
        eng::Debug::Log(name);
    };
    const auto pipe = [this](std::string_view bundle, std::string_view asset) {
        return ReadPipeTable(bundle, asset);
    };
    // Times the filing of rows already read (reading is timed inside).
    const auto filed = [this](auto&& fn) {
        const auto t0 = m_pPhaseTimes ? Clock::now() : Clock::time_point{};
        fn();
        if (m_pPhaseTimes) m_pPhaseTimes->m_dPipe += SecondsSince(t0);
    };

    at("missiles");
    LoadMissiles();
    at("menunames_eng");
    {
        // Read outside filed, since ReadPipeTable adds its own time to m_dPipe and would be
        // counted twice inside.
        auto rows = pipe(SCRIPTS, "menunames_eng");
        filed([&] { LoadMenunames(std::move(rows)); });
    }
    at("popupmessage_eng");
    {
        auto rows = pipe(SYSTEMJSON, "popupmessage_eng");
        filed([&] { LoadPopupmessages(std::move(rows)); });
    }
    at("operators");
    LoadOperators();
    at("operatorrankup");
    {
        auto rows = pipe(SYSTEMJSON, "operatorrankup");
        filed([&] { LoadOperatorrankup(std::move(rows)); });
    }
    // Operators are loaded in two parts with operatorrankup between them; the label is set again
    // so that a failure in the second part is not put down to the rank table.
    at("operators");
    LoadOperatorsAfterRanks();
    at("Striker_weapons");
    LoadStrikerWeapons();
    at("StrikerAwaken");
    LoadStrikerAwaken();
    at("strikerrankup");
    {
        auto rows = pipe(SYSTEMJSON, "strikerrankup");
        filed([&] { LoadStrikerrankup(std::move(rows)); });
    }
    at("services");
    LoadServices();
    at("operatorsAwaken");
    LoadOperatorsAwaken();
    at("weapons");
    LoadWeapons();
    at("spaceships");
    LoadSpaceships();
    at("spaceshiprankup");
    {
        auto rows = pipe(SYSTEMJSON, "spaceshiprankup");
        filed([&] { LoadSpaceshiprankup(std::move(rows)); });
    }
    at("parts");
    LoadParts();
    at("monsters_mode");
    LoadMonsters();
    at("monster AI");
    LoadMonsterAi();
    at("mails");
    LoadMails();
    at("missions_mode");
    {
        auto rows = pipe(SYSTEMJSON, "missions_mode");
        filed([&] { LoadMissions(std::move(rows)); });
    }
    at("researches");
    {
        auto rows = pipe(SYSTEMJSON, "researches");
        filed([&] { LoadResearches(std::move(rows)); });
    }
    at("milestoneskin");
    {
        auto rows = pipe(SYSTEMJSON, "milestoneskin");
        filed([&] { LoadMilestoneskin(std::move(rows)); });
    }
    at("moiwars");
    {
        auto rows = pipe(SYSTEMJSON, "moiwars");
        filed([&] { LoadMoiwars(std::move(rows)); });
    }
    at("decoycsv");
    {
        auto rows = pipe(SYSTEMJSON, "decoycsv");
        filed([&] { LoadDecoycsv(std::move(rows)); });
    }
    at("pvpreward");
    {
        auto rows = pipe(SYSTEMJSON, "pvpreward");
        filed([&] { LoadPvpreward(std::move(rows)); });
    }
    at("pvpstore");
    {
        auto rows = pipe(ITEMS, "pvpstore");
        filed([&] { LoadPvpstore(std::move(rows)); });
    }
    at("operatorskilluitext_eng");
    {
        auto rows = pipe(SCRIPTS, "operatorskilluitext_eng");
        filed([&] { LoadOperatorskilltexts(std::move(rows)); });
    }
    at("tutorialtext_eng");
    {
        auto rows = pipe(SCRIPTS, "tutorialtext_eng");
        filed([&] { LoadTutorialtexts(std::move(rows)); });
    }
    at("chapters_mode");
    LoadChapters();
    at("users");
    LoadUsers();
    at("itemscsv");
    {
        // 13,000 rows of 25 cells each, made into records and dropped: read a row at a time
        ReadItemscsv(ITEMS);
    }
    at("speeches2");
    {
        auto rows = pipe(SCRIPTS, "speeches2");
        filed([&] { LoadSpeeches(std::move(rows)); });
    }
    at("explore_re");
    LoadExplore();
    at("extrastore");
    LoadExtrastore();
    at("extrastorecsv");
    {
        auto rows = pipe(SYSTEMJSON, "extrastorecsv");
        filed([&] { LoadExtrastorecsv(std::move(rows)); });
    }
    at("marketplanetcsvs");
    {
        auto rows = pipe(ITEMS, "marketplanetcsvs");
        filed([&] { LoadMarketplanetcsvs(std::move(rows)); });
    }
    at("op_artifact");
    LoadOpArtifact();
    at("sp_artifact");
    LoadSpArtifact();
    at("buff");
    LoadBuff();
    at("decoy");
    LoadDecoy();
    at("questcsv");
    {
        auto rows = pipe(SYSTEMJSON, "questcsv");
        filed([&] { LoadQuestcsv(std::move(rows)); });
    }
    at("pvpcsv");
    {
        auto rows = pipe(SYSTEMJSON, "pvpcsv");
        filed([&] { LoadPvpcsv(std::move(rows)); });
    }
    at("attendance");
    LoadAttendance();
    at("uiupgradesound");
    {
        auto rows = pipe(SYSTEMJSON, "uiupgradesound");
        filed([&] { LoadUiupgradesound(std::move(rows)); });
    }
    at("events");
    {
        auto rows = pipe(SYSTEMJSON, "events");
        filed([&] { LoadEvents(std::move(rows)); });
    }
    at("eventquest");
    {
        auto rows = pipe(SYSTEMJSON, "eventquest");
        filed([&] { LoadEventquest(std::move(rows)); });
    }
    at("tavik_except");
    {
        auto rows = pipe(SYSTEMJSON, "tavik_except");
        filed([&] { LoadTavikExcept(std::move(rows)); });
    }
    at("abyssrank");
    {
        auto rows = pipe(SYSTEMJSON, "abyssrank");
        filed([&] { LoadAbyssrank(std::move(rows)); });
    }
    // The abyss's boss rows, one a wave: without them no abyss battle could be fought.
    at("abyssmission");
    {
        auto rows = pipe(SYSTEMJSON, "abyssmission");
        filed([&] { LoadAbyssmission(std::move(rows)); });
    }
    at("paidmissionquestcsv");
    {
        auto rows = pipe(SYSTEMJSON, "paidmissionquestcsv");
        filed([&] { LoadPaidmissions(std::move(rows)); });
    }
    at("popupcodes");
    {
        auto rows = pipe(SCRIPTS, "popupcodes");
        filed([&] { LoadPopupcodes(std::move(rows)); });
    }
    at("buffupgrade");
    LoadBuffupgrade();
    at("relationships");
    {
        // Both tables are read before either is filed, since one loader takes them together. The
        // label changes with each read and goes back to relationships for the filing; going back
        // also clears the bundle name, so the filing starts with none noted.
        auto relationships = pipe(SCRIPTS, "relationships");
        at("awakenreward");
        auto awakenreward = pipe(SCRIPTS, "awakenreward");
        at("relationships");
        filed([&] { LoadRelationships(std::move(relationships), std::move(awakenreward)); });
    }
    at("invasion");
    {
        auto rows = pipe(SYSTEMJSON, "invasion");
        filed([&] { LoadInvasion(std::move(rows)); });
    }
    at("tooltip");
    {
        auto rows = pipe(SYSTEMJSON, "tooltip");
        filed([&] { LoadTooltips(std::move(rows)); });
    }

    m_strLoadingTable = "mosung tiles";
    m_strLoadingBundle.clear();
    FillMosungTileindexes();
    m_strLoadingTable = "upgrade sounds";
    // Listeners run while m_bLoadComplete is still false, and an exception from one of them counts
    // as a failed load.
    onLoadViews.Invoke(3);
    m_strLoadingTable.clear();

    eng::Device::Analytics().LogEvent("LOADDATA_COMPLETE");
    eng::Debug::Log("Complete");
    m_bLoadComplete = true;
}

std::string csJsondatas::ReadTableText(std::string_view bundle, std::string_view asset) {
    // Noted before the read, so that a bundle that is missing or lacks the asset is named in the
    // report.
    m_strLoadingBundle = bundle;
    // read, deciphered and dropped: the bundle keeps no copy beside the records
    return DecipherTableText(ReadTableAsset(bundle, asset), asset);
}

std::string csJsondatas::DecipherTableText(const std::string& text, std::string_view asset) {
    const auto t0 = m_pPhaseTimes ? Clock::now() : Clock::time_point{};
    std::string plain = csAESCrypto::AESDecrypt128(text, asset);
    if (m_pPhaseTimes) {
        m_pPhaseTimes->m_dDecipher += SecondsSince(t0);
        m_pPhaseTimes->m_lBytes += static_cast<int64_t>(text.size());
    }
    return plain;
}

void csJsondatas::ReadPipeRows(std::string_view bundle, std::string_view asset,
                               const std::function<void(const csTablerow&)>& each) {
    std::string plain = ReadTableText(bundle, asset);
    // Started after ReadTableText, which times the deciphering itself. The time here includes the
    // work done in each, while ReadPipeTable measures the splitting into rows alone.
    const auto t0 = m_pPhaseTimes ? Clock::now() : Clock::time_point{};
    csTablereader::ReadPlainRows(std::move(plain), each);
    if (m_pPhaseTimes) m_pPhaseTimes->m_dPipe += SecondsSince(t0);
}

std::vector<csTablerow> csJsondatas::ReadPipeTable(std::string_view bundle, std::string_view asset) {
    std::string plain = ReadTableText(bundle, asset);
    const auto t0 = m_pPhaseTimes ? Clock::now() : Clock::time_point{};
    std::vector<csTablerow> rows = csTablereader::ReadPlainTable(std::move(plain));
    if (m_pPhaseTimes) m_pPhaseTimes->m_dPipe += SecondsSince(t0);
    return rows;
}

void csJsondatas::FillMosungTileindexes() {
    static constexpr int32_t kTiles[15][3] = {{0, 1, 6},    {1, 2, 7},    {2, 3, 8},    {3, 4, 9},
                                              {4, 5, 10},   {6, 7, 13},   {7, 8, 14},   {8, 9, 15},
                                              {9, 10, 16},  {10, 11, 17}, {12, 13, 18}, {13, 14, 19},
                                              {14, 15, 20}, {15, 16, 21}, {16, 17, 22}};
    // emplace does not overwrite, so without the clear a second call would keep old entries. The
    // keys run from 0 to 14; key 5, for example, holds 6, 7 and 13.
    m_hashMosungTileindexes.clear();
    for (int32_t k = 0; k < 15; ++k)
        m_hashMosungTileindexes.emplace(k, std::vector<int32_t>(std::begin(kTiles[k]), std::end(kTiles[k])));
}

// Writes the numeric action codes into the records in place. Run it once per set of records: a
// second run would halve the scaled speeds again.
void csJsondatas::SetAiActiontypes(jsAidataArray& ai) {
    struct Code {
        std::string_view name;
        int32_t index;
    };
    static constexpr Code kCodes[] = {
        {"BASICMOVE", 0}, {"ACCELMOVE", 1},  {"BACKMOVE", 2}, {"ROTTIMER", 3},  {"UTURN", 4},
        {"STOPTIMER", 5}, {"ACCELTIMER", 6}, {"NOMOVE", 7},   {"TIMERMOVE", 8}, {"CALLMONSTER", 9},
        {"MISSILE", 10},  {"HEADBUTT", 11},  {"KAMIKAZE", 12}};
    const auto code = [](const jsText& type) -> int32_t {
        if (!type) return -1;
        for (const Code& c : kCodes)
            if (c.name == *type) return c.index;
        return -1;
    };
    // Records of the three arrays: code, and half speed for the two kinds
    // whose speeds the scripts give at double scale.
    const auto apply = [&](auto& records) {
        if (!records) return;
        for (auto& r : *records) {
            const int32_t c = code(r.ACTIONTYPE);
            if (c < 0) continue;
            r.ACTIONTYPEINDEX = c;
            // BASICMOVE and ROTTIMER: a SPEED of 8 becomes 4.
            if (c == 0 || c == 3) r.SPEED *= 0.5f;
        }
    };
    if (!ai.AI) return;
    jsAidata& d = *ai.AI;
    apply(d.ACTION1);
    apply(d.ACTION3);
    apply(d.ATTACKTYPE);
    if (d.DEADCALLMONSTER) {
        const int32_t c = code(d.DEADCALLMONSTER->ACTIONTYPE);
        if (c >= 0) d.DEADCALLMONSTER->ACTIONTYPEINDEX = c;
    }
}

// Maps each level to the running total of the steps up to it, starting with 0 at level 1. In the
// loop L is the last level filed, T the total, D the latest step, B the step a curve starts from
// and G the level it is counted from. A "C" band with MAXLEVEL 3 and FUNCDATA2 100 gives steps 200
// and 300, so level 2 holds 200 and level 3 holds 500.
template <class Info>
csIntTable<int64_t> csJsondatas::BuildLevelTable(const std::vector<csShared<Info>>& bands,
                                                 std::string_view table) {
    csIntTable<int64_t> levels;
    levels.emplace(1, 0);
    int32_t L = 1;
    int64_t T = 0, D = 0, B = 0;
    int32_t G = 0;
    for (const csShared<Info>& band : bands) {
        const Info& E = *band;
        const std::string ranking = E.RANKING.value_or(std::string{});
        const bool based = ranking == "B" || ranking == "A" || ranking == "S" || ranking == "SS";
        if (based) {
            // Bands with a plus are not based and go on with the B and G already set. A based band
            // with the same GIJUNLEVEL keeps B too; a different one starts from the last step.
            // After the "C" example above, a "B" band with GIJUNLEVEL 3, FUNCDATA1 50 and
            // FUNCDATA2 2 takes B = 300 and gives steps 350 and 500.
            if (E.GIJUNLEVEL != G) B = D;
            G = E.GIJUNLEVEL;
        }
        // log(1) is 0 and would be the divisor below. Checked ahead of the loop, so the band is
        // refused even if it adds no level.
        if (ranking == "SS" && E.FUNCDATA1 == 1.0f)
            throw csTableError("table '" + std::string(table) + "': level band " +
                               std::to_string(E.UNIQINDEX) +
                               " is \"SS\" with FUNCDATA1 1 (a logarithm to base 1)");
        // Bands have to come with rising MAXLEVEL; one that ends at or below L adds nothing.
        while (L < E.MAXLEVEL) {
            const float x = static_cast<float>(L - G + 1);
            // The curves are computed in float, which holds whole numbers exactly up to 16777216;
            // doing these steps in double could change the resulting totals.
            const float b = static_cast<float>(B);
            if (ranking == "SS") {
                // The logarithm of x + 1 to base FUNCDATA1: with base 2, x = 1 gives 1 and x = 3
                // gives 2.
                const float lg = static_cast<float>(std::log(static_cast<double>(x) + 1.0) /
                                                    std::log(static_cast<double>(E.FUNCDATA1)));
                D = ToInt64(std::floor(b + E.FUNCDATA2 * lg), table, L + 1);
            } else if (ranking == "B" || ranking == "B+" || ranking == "A" || ranking == "A+" ||
                       ranking == "S" || ranking == "S+") {
                D = ToInt64(std::floor(b + std::pow(x, E.FUNCDATA2) * E.FUNCDATA1), table, L + 1);
            } else if (ranking == "C" || ranking == "C+") {
                D = ToInt64(E.FUNCDATA2 * static_cast<float>(L + 1), table, L + 1);
            }
            T += D;
            levels.emplace(L + 1, T);
            ++L;
        }
    }
    return levels;
}

// The template's body is in this source file, so each record type used from elsewhere needs an
// instantiation here.
template csIntTable<int64_t> csJsondatas::BuildLevelTable<jsOperatorlevelupinfo>(
    const std::vector<csShared<jsOperatorlevelupinfo>>&, std::string_view);
template csIntTable<int64_t> csJsondatas::BuildLevelTable<jsStrikerlevelupinfo>(
    const std::vector<csShared<jsStrikerlevelupinfo>>&, std::string_view);

// Builds one set of values per level, tier by tier. With a base of 100 and a first tier of
// GROWTHRATE 0.1, TIERGROW 0.2 and MAXLEVEL 3, levels 1 to 3 hold 120, 130 and 140. A second tier
// with 0.2, 0.5 and MAXLEVEL 5 adds 50 once and then 20 a level: 210 and 230.
csStattable csJsondatas::BuildTieredStats(const std::vector<float>& bases,
                                          const std::vector<const jsTierinfo*>& tiers) {
    csStattable table;
    const size_t n = bases.size();
    std::vector<float> value(bases), g(n), t(n);
    int32_t level = 0;
    bool first = true;
    for (const jsTierinfo* tier : tiers) {
        for (size_t k = 0; k < n; ++k) {
            // Growth is taken from the base, not from the value reached, so it does not compound,
            // and it is rounded before it is added: a base of 12 at 0.1 grows by 1 a level, not
            // 1.2.
            g[k] = RoundAway(bases[k] * tier->GROWTHRATE);
            t[k] = RoundAway(bases[k] * tier->TIERGROW);
            // Added even when the tier brings no new level, so later tiers start from it.
            value[k] += t[k];
        }
        // The first level of the first tier is base + t; every other level
        // (the first of a later tier too) adds the tier's growth.
        if (level < tier->MAXLEVEL) {
            if (!first)
                for (size_t k = 0; k < n; ++k) value[k] += g[k];
            table.emplace_hint(table.end(), ++level, value);
        }
        while (level < tier->MAXLEVEL) {
            for (size_t k = 0; k < n; ++k) value[k] += g[k];
            table.emplace_hint(table.end(), ++level, value);
        }
        first = false;
    }
    return table;
}

// Longest first; rows without CONTENT count as 0 and go last. The strict comparison makes equal
// lengths equivalent, as std::sort requires.
bool csJsondatas::CompareContentLength(const csRow& a, const csRow& b) {
    const auto len = [](const csRow& r) -> size_t {
        const auto it = r->find("CONTENT");
        return it == r->end() ? 0 : it->second.size();
    };
    return len(a) > len(b);
}

// Orders by rising UNIQINDEX; records with the same index count as equal, so their mutual order is
// left to the sort used.
bool csJsondatas::CompareLevelupinfo(const csShared<jsOperatorlevelupinfo>& a,
                                     const csShared<jsOperatorlevelupinfo>& b) {
    return a->UNIQINDEX < b->UNIQINDEX;
}
