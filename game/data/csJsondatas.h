#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Signal.h"
#include "game/data/csAssetBundleManager.h"
#include "game/data/csPopupcodes.h"
#include "game/data/csTablereader.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

struct ZGS_MYITEM;
struct ZGS_MYPART;
struct ZGS_MYOPERATOREQUIP;
struct ZGS_MYSPACESHIPEQUIP;
struct ZGS_MYOPERATOR;

// A record or row filed in several containers is one object.
template <class T>
using csShared = std::shared_ptr<T>;
using csRow = std::shared_ptr<const csTablerow>;
using csRowlist = std::vector<csRow>;

// Keyed tables. Ordered maps: iteration order is the key order, the same on
// every run, and every insert of the loader refuses a key already present.
template <class V>
using csIntTable = std::map<int32_t, V>;
template <class V>
using csTextTable = std::map<std::string, V, std::less<>>;

// Level -> stat values at that level (one value for a weapon's attack, four
// for a ship, six for a striker).
using csStattable = std::map<int32_t, std::vector<float>>;

// Wall-clock seconds spent in each phase of one load; filled only when the
// caller sets m_pPhaseTimes (the load benchmark does).
struct csLoadphaseTimes {
    double m_dDecipher = 0;  // Base64 and AES of every asset
    double m_dJson = 0;      // parsing deciphered JSON into records
    double m_dPipe = 0;      // reading and filing the '|' tables
    double m_dDerived = 0;   // level curves, stat tables, inheritance, AI
    int64_t m_lBytes = 0;    // enciphered bytes read
};

// What the look-ups read of the player. The player's state implements it and
// sets csJsondatas::PLAYER while it lives (the tables sit below the state).
class csPlayerQuery {
public:
    virtual ~csPlayerQuery() = default;
    virtual int64_t QueryGold() const = 0;
    virtual const ZGS_MYITEM* QueryItem(int32_t item) const = 0;
    virtual int32_t QueryNormalLastMission() const = 0;
};

// The running event the services table names (enddate yyyyMMdd; type "ABYSS" or "QUEST").
struct csEventNews {
    int32_t enddate = 0;
    std::string name;
    std::string type;
};

// The data-table store: every table of the game for the life of the process,
// over the bundle store it derives from. Reached through INSTANCE. Filled once
// by CoSystemBundleDownload; read-only afterwards.
class csJsondatas : public csAssetBundleManager {
public:
    inline static eng::Ref<csJsondatas> INSTANCE;
    // The player the look-ups read; none before the state wakes.
    inline static const csPlayerQuery* PLAYER = nullptr;

    // News of the load for the layers above: the status line, the running
    // event found in the services table, and the step that loads the views
    // of the sound manager (raised with 3 once every table is filed).
    inline static eng::Signal<const std::string&> onLoadStatus;
    inline static eng::Signal<const csEventNews&> onEventFound;
    inline static eng::Signal<int32_t> onLoadViews;

    // The parts bonus of a fleet team: the rate of its kind-14 options (value / 100 each),
    // and `extra` set to the sum of its kind-17 options; empty parts (number 0) add nothing.
    // Fewer than four parts is a caller's error (throws).
    static float PartsAddpower(std::span<const ZGS_MYPART> parts, float& extra);

    csJsondatas();
    ~csJsondatas() override;

    // Sets the five bundle names, runs the base wake, then sets INSTANCE.
    void Awake() override;

    // Unloads the five data bundles, with every object loaded from them, in
    // the order SYSTEMJSON, MONSTERAI, WAVE, SCRIPTS, ITEMS. The entries stay
    // filed. Stops at the first name not filed, logging it, and returns false.
    bool UnloadAssetbundle();

    // The loading task, not started. First resume: "LOADDATA_START", the
    // user manager's status text, one frame's pause. Second resume: every
    // table in order, then m_bLoadComplete. The first failure stops it with
    // the flag false and m_bLoadFailed / m_strLoadFailedTable set.
    eng::Task CoSystemBundleDownload();

    // The second step alone (what the task runs after its pause). Catches
    // the first failure into the load-failure fields; returns m_bLoadComplete.
    bool LoadAllTables();

    // Rewrites a monster script in place: ACTIONTYPEINDEX from ACTIONTYPE in
    // ACTION1, ACTION3, ATTACKTYPE and DEADCALLMONSTER, and half SPEED for
    // BASICMOVE/ROTTIMER records of the three arrays. Once per script.
    static void SetAiActiontypes(jsAidataArray& ai);

    // Level -> total experience, built from level-band rows in the given
    // order (operators sorted by UNIQINDEX, strikers in file order). Throws
    // csTableError for an "SS" band whose FUNCDATA1 is 1 (ln 1 = 0).
    template <class Info>
    static csIntTable<int64_t> BuildLevelTable(const std::vector<csShared<Info>>& bands,
                                               std::string_view table);

    // Tiered growth of base values over tier rows (weapon attack, ship and
    // striker stats): each level's array holds one value per base.
    static csStattable BuildTieredStats(const std::vector<float>& bases,
                                        const std::vector<const jsTierinfo*>& tiers);

    // Sort orders used while loading.
    static bool CompareContentLength(const csRow& a, const csRow& b);
    static bool CompareLevelupinfo(const csShared<jsOperatorlevelupinfo>& a,
                                   const csShared<jsOperatorlevelupinfo>& b);

    // Bundle names, empty until the store wakes.
    std::string SYSTEMJSON;
    std::string MONSTERAI;
    std::string WAVE;
    std::string SCRIPTS;
    std::string ITEMS;

    // ---- load state ----
    bool m_bLoadComplete = false;
    // Loading stopped at an error: which table (its asset name, or the
    // derived table's name), which data row where a row was at fault (0 =
    // first row after the header; -1 otherwise), and the error text.
    bool m_bLoadFailed = false;
    std::string m_strLoadFailedTable;
    // The bundle that table was read from (empty when derived work failed): a cached copy that
    // fails to read is fetched again.
    std::string m_strLoadFailedBundle;
    int32_t m_iLoadFailedRow = -1;
    std::string m_strLoadError;
    csLoadphaseTimes* m_pPhaseTimes = nullptr;

    // ---- scalars ----
    float m_fElementUp = 0, m_fSpecialUp = 0;
    int32_t m_iPickoveresse = 0;
    float m_fMonstergrowrate = 0, m_fMonsterhprate = 0;
    int32_t m_iExploreworkcount = 0;
    int32_t m_iTotalbuffR = 0;
    std::string m_strVersion;            // version text of the loading screen (a label stand-in)
    std::string m_pfLanguageSelectView;  // template path of the language screen

    // ---- loaded records (null until their table is read) ----
    csShared<jsServiceArray> m_Services;
    csShared<jsPartsArray> m_Partsdatas;
    csShared<std::vector<jsReinforceinfo>> m_PartsReinforceinfo;
    csShared<jsChapterdataArray> m_Chapters;
    csShared<jsUsersArray> m_Userinfos;
    csShared<jsExtrastoreArray> m_Extrastore;
    csShared<jsOperatorequipsArray> m_Operatorequips;
    csShared<jsSpaceshipequipArray> m_Spaceshipequips;
    csShared<jsBuffArray> m_Buffs;
    csShared<jsDecoyArray> m_Decoys;
    csShared<jsHelppopupArray> m_Helppopups;  // not filled by the loader
    csShared<jsAttendanceArray> m_Attendances;
    csShared<jsStrikerdataArray> m_StrikerWeapondata;
    std::optional<std::vector<std::string>> m_strOperatorbackcolors;
    std::optional<std::vector<int32_t>> m_iAwakenskinindexes = std::vector<int32_t>{0, 0};
    std::array<jsText, 6> m_Elementcolors;

    // ---- keyed tables ----
    csTextTable<csShared<jsOperatorlevelupinfo>> m_hashOperatorlevelupinfo;  // RANKING
    csTextTable<csShared<jsSpaceshipLevelupinfo>> m_hashOperatortierinfo;    // RANKING
    csTextTable<std::string> m_hashSkillnames;                               // CODE -> NAME_ENG
    csTextTable<csShared<jsSkillname>> m_hashSkillinfos;                     // CODE
    csIntTable<csShared<jsOperatordata>> m_hashOperators;
    csIntTable<csShared<std::vector<jsSkinResources>>> m_hashOperatorSkindatas;  // null: no SKINRESOURCES
    csIntTable<int64_t> m_hashOperatorexpinfo;                                   // level -> total experience
    csIntTable<csShared<jsOperatorawaken>> m_hashOperatorAwakens;                // STEP
    csTextTable<csShared<jsTierinfo>> m_hashWeapontierinfo;                      // RANKING
    csIntTable<csShared<jsWeapondata>> m_hashWeapons;
    csIntTable<csStattable> m_hashWeaponstats;                             // STAR -> level -> {attack}
    csTextTable<csShared<jsTierinfo>> m_hashSpaceshiptierinfo;             // RANKING
    csTextTable<csShared<jsSpaceshipLevelupinfo>> m_hashSpaceshiplevelup;  // RANKING
    csIntTable<csShared<jsSpaceship>> m_hashSpaceships;
    csIntTable<csStattable> m_hashSpaceshipstats;  // level -> {long, crash, hp, reduce}
    csIntTable<csShared<jsPartsTierinfo>> m_hashPartsTierinfos;
    csIntTable<csShared<jsPartsUIinfo>> m_hashPartsdescripts1;  // TYPE "SHAPE", by INDEX
    csIntTable<csShared<jsPartsUIinfo>> m_hashPartsdescripts2;  // TYPE "RANK", by INDEX
    csIntTable<csShared<jsParts>> m_hashPartses;
    csIntTable<csShared<jsMissiledata>> m_hashMissiles;
    csIntTable<csShared<jsMonsterdata>> m_hashMonsters;
    csTextTable<csShared<jsAidataArray>> m_hashAidatas;  // AI name
    csIntTable<csShared<jsMailinfo>> m_hashMails;
    csTextTable<csShared<jsStagedataArray>> m_hashWaves;  // not filled by the loader
    csIntTable<csRowlist> m_hashMissionCsvs;              // INDEX -> its rows
    csIntTable<csIntTable<csRow>> m_hashResearchCsvs;     // ABILITYINDEX -> LEVEL -> row
    csIntTable<csRow> m_hashMilestoneskinCsvs;
    csIntTable<csRow> m_hashTavikskinCsvs;  // not filled by the loader
    csIntTable<csRowlist> m_hashMoiwarCsvs;
    csIntTable<csRowlist> m_hashDecoyCsvs;
    csIntTable<csRow> m_hashRankingrewardCsvs;
    csIntTable<csShared<jsChapter>> m_hashChapters;
    csIntTable<csShared<jsIteminfo>> m_hashIteminfo;
    csIntTable<csShared<jsOperatorspeech>> m_hashOperatorspeeches;  // not filled by the loader
    csIntTable<csShared<jsExploretable>> m_hashExploretables;
    csIntTable<int64_t> m_hashExtrastoreNpcexps;  // level -> total experience
    csIntTable<csShared<jsExtrastoreItemsDetail>> m_hashExtrastoreItems;
    csIntTable<csShared<jsOperatorArtifact>> m_hashOperatorequips;
    csTextTable<csShared<jsOperatorequipNeedexp>> m_hashOperatorequipNeedexp;  // RANK
    csIntTable<csShared<jsOperatorequipSkill>> m_hashOperatorequipSkillinfo;   // SKILLINDEX
    csTextTable<csIntTable<int32_t>> m_hashSpaceshipequipLevelexps;  // RANK -> level -> experience bound
    csIntTable<csShared<jsSpaceshipequipArtifact>> m_hashSpaceshipArtifacts;  // TYPE
    csIntTable<csShared<jsBuffData>> m_hashBuffs;
    csIntTable<int32_t> m_hashDecoyfuels;  // item index -> fuel value
    csIntTable<std::vector<int32_t>> m_hashMosungTileindexes;
    csIntTable<csRow> m_hashArenastoreitemCsvs;
    csIntTable<csRow> m_hashTutorialtextCsvs;
    csIntTable<csRow> m_hashHeartstoreScvs;  // not filled by the loader
    csIntTable<csRow> m_hashEvents;
    csIntTable<csRow> m_hashArchives;            // not filled by the loader
    csIntTable<csRowlist> m_hashEventquestcsvs;  // QUESTTYPE -> its rows
    csIntTable<csRow> m_hashEventquestcsvsindexes;
    csIntTable<csShared<jsStrikerWeapondata>> m_hashStrikerWeapons;
    csTextTable<csShared<jsStrikerTierinfo>> m_hashStrikerWeapontierinfo;  // RANKING
    csTextTable<csShared<jsStrikerlevelupinfo>> m_hashStrikerlevelupinfo;  // RANKING
    csIntTable<int64_t> m_hashStrikerexpinfo;                              // level -> total experience
    csIntTable<csShared<jsStrikerAwaken>> m_hashStrikerAwakens;            // STEP
    csIntTable<csShared<jsStrikermovedata>> m_hashStrikermovedata;         // STRIKERINDEX
    std::vector<csShared<jsStrikermovedata>> m_arrStrikermovedata;         // the same, in the table's order
    csTextTable<csShared<jsStrikerWeird>> m_hashStrikerweirddata;          // TYPE
    csIntTable<csShared<jsStrikerdata>> m_hashStrikers;
    csIntTable<csStattable> m_hashStrikerstats;    // level -> {long, crash, hp, reduce, attack, afterphs}
    csTextTable<std::string> m_hashPopupmessages;  // not filled by the loader
    csTextTable<std::string> m_hashEngmenus;       // LOCATE -> ENG
    csTextTable<csRowlist> m_hashEngprefabs;       // TYPE -> rows
    csTextTable<std::string> m_hashEngpopups;      // CONTENT -> ENG
    csIntTable<csShared<jsBuffupgrades>> m_hashBuffupgrades;  // STEP
    csIntTable<csRow> m_hashAybssmissionCsvs;                 // INDEX: the abyss's waves
    csIntTable<csRow> m_hashAybssrankCsvs;

    // ---- fixed arrays of tables (a slot is empty until the loader fills it) ----
    std::array<std::optional<csIntTable<int32_t>>, 18> m_hashMissionBossses;  // boss -> mission INDEX
    std::array<std::optional<csIntTable<std::vector<std::string>>>, 31> m_hashOperatorspeeches2;
    std::array<std::optional<csIntTable<std::vector<std::string>>>, 31> m_hashOperatorspeecheskin;
    std::array<std::optional<csTextTable<std::vector<std::string>>>, 31> m_hashOperatorsounds;
    std::array<std::optional<csIntTable<csRow>>, 7> m_hashMarketplanetcsvs;  // TYPE -> INDEX -> row
    std::array<std::optional<csTextTable<csIntTable<float>>>, 8>
        m_hashSpaceshipequipdatas;  // kind -> RANK -> level -> value
    std::array<std::optional<csIntTable<csRow>>, 4> m_hashQuestCsvs;
    std::array<std::optional<csIntTable<csRow>>, 3> m_hashPvpCsvs;
    std::array<std::optional<csTextTable<csRow>>, 6> m_hashUpgradeSoundCsvs;  // path -> row
    std::array<std::optional<csTextTable<csTextTable<csRow>>>, 6>
        m_hashUpgradeSoundPrefabCsvs;  // TYPE -> key -> row

    // ---- lists ----
    std::vector<csShared<jsOperatorlevelupinfo>> m_arrOperatorlevelupinfo;  // sorted by UNIQINDEX
    std::vector<int32_t> m_arrNonepickupoperators;
    std::vector<csShared<jsStrikerlevelupinfo>> m_arrStrikerlevelupinfo;  // file order
    std::vector<std::string> m_arrTooltips;
    csRowlist m_lstEngpopups;

    // ---- dictionaries ----
    csIntTable<int32_t> m_dicMissiontypes;  // mission INDEX -> MODE
    csIntTable<int32_t> m_dicBuffrates;     // draw slot -> buff UNIQINDEX
    csIntTable<csRowlist> m_dicOperatorskilltexts;
    csIntTable<csRow> m_dicPaidmissions;
    csIntTable<csRowlist> m_dicPaidmissions_chapter;
    std::array<csRowlist, 2> m_lstRelationships;                          // "relationships", "awakenreward"
    std::array<std::optional<csIntTable<csRow>>, 100> m_dicInvasioncsvs;  // GROUPINDEX -> UNIQINDEX -> row

    csPopupcodes m_Popupcodes;

    // ---- lookups and formulas ----
    // Read-only questions over the loaded tables. A key the tables lack (a
    // rank, a monster, a research, a skill code, a level) is broken data:
    // the call throws csTableError naming what is missing, never a default.

    // Time elapsed since a stamp, in 100 ns ticks, read as a duration.
    struct csTimediff {
        int64_t m_lTicks = 0;
        int64_t TotalSeconds() const { return m_lTicks / 10'000'000; }
        int32_t Days() const { return static_cast<int32_t>(m_lTicks / 864'000'000'000); }
        int32_t Hours() const { return static_cast<int32_t>(m_lTicks / 36'000'000'000 % 24); }
        int32_t Minutes() const { return static_cast<int32_t>(m_lTicks / 600'000'000 % 60); }
        int32_t Seconds() const { return static_cast<int32_t>(m_lTicks / 10'000'000 % 60); }
    };

    // The number of experience bounds from `start` on that `exp` has reached.
    int32_t GetUserLevel(int64_t exp, int32_t start) const;
    // Highest level whose bound `exp` reached, capped by the rank's MAXLEVEL.
    // The kind index does not enter the result.
    int32_t GetOperatorLevel(int32_t operatorindex, std::string_view rank, int64_t exp) const;
    int32_t GetStrikerLevel(int32_t strikerindex, std::string_view rank, int64_t exp) const;
    // The first level whose bound exceeds `exp` (the last when none does, 0
    // for an empty list).
    int32_t GetSpaceshipequipLevelinfo(std::string_view rank, int32_t exp) const;
    int32_t GetSpaceshipequipLevelinfo(const ZGS_MYSPACESHIPEQUIP& equip) const;
    // The rank's level row for the equipment's experience; null when the
    // rank has no rows.
    const jsOperatorequipLevelinfo* GetOperatorequipLevelinfo(const ZGS_MYOPERATOREQUIP& equip) const;
    static float GetEquipsk8illAppltydata(const jsOperatorequipSkillAct& act, float value, float factor);
    // basedata: 0 normal, 1 ace, 2 legend.
    double GetMonsterHp(const jsMonsterdata& monster, int32_t level, int32_t basedata, float extrarate) const;
    double GetMonsterHp(int32_t monsterindex, int32_t level, int32_t basedata, float extrarate) const;
    // Colour text of the last band whose MINPERCENT is at or below the value.
    std::string GetMentalColor(float percent) const;
    std::string GetStrikerMentalColor(float percent) const;
    // The league row of the points in arena table 0 to 2 (row 1 by default,
    // null when the table has none).
    csRow GetPvpLeagueLevel(int32_t table, int32_t points) const;
    // The operator back colour (an HTML colour text) of entry i, or none out of range.
    const std::string* GetOperatorBackcolor(int32_t i) const {
        if (!m_pOperatorsTable || !m_pOperatorsTable->INGAMEBACKCOLORS || i < 0) return nullptr;
        const auto& colours = *m_pOperatorsTable->INGAMEBACKCOLORS;
        return static_cast<size_t>(i) < colours.size() ? &colours[static_cast<size_t>(i)] : nullptr;
    }
    // Now (UTC) minus a yyyyMMddHHmmss stamp; nothing for a stamp that is no
    // valid date (it comes from the server).
    std::optional<csTimediff> GetTimeDiff(int64_t stamp) const;
    // Whether the player holds what the research's next level needs.
    bool CheckResearchLevelup(int32_t research, int32_t level) const;
    // Whether the tutorial step still waits for a normal mission.
    bool IsTutorialMissionResult(int32_t index) const;

    // Status index (0 gunnery, 1 speed, 2 judgement, 3 temper) -> coefficient
    // of the skill for the code.
    void GetCoefficient(const jsOperatorskill& skill, std::string_view code,
                        csIntTable<float>& coefficients) const;
    // The skill's value for a formula code; `changes` may be null, `statuses`
    // holds the four status values.
    float GetTotalcoeffnparts(const std::vector<jsOperatorequipSkillAct>* changes,
                              const jsOperatorskill& skill, std::span<const float> statuses,
                              std::string_view code, int32_t level, float factor) const;
    // Weapon attack at the operator's star and level, raised by its
    // awakening steps. The skill and both lists do not enter the result.
    float GetOperatorBasicPower(const jsOperatorskill* skill, const std::vector<ZGS_MYPART>* parts,
                                const jsOperatordata& data, const ZGS_MYOPERATOR& my,
                                const std::vector<ZGS_MYPART>* extra = nullptr) const;
    std::string GetOperatorBasicPowerText(const jsOperatorskill* skill, const std::vector<ZGS_MYPART>* parts,
                                          const jsOperatordata& data, const ZGS_MYOPERATOR& my,
                                          const std::vector<ZGS_MYPART>* extra = nullptr) const;
    // Power of a fleet team (four slots; slot 0 empty gives 0); with
    // `rosterflag` 0 every roster operator outside the team adds its power.
    // `parts` (four) and `equips` may be absent; `roster` is any table of
    // owned operators by number (null: none).
    template <class Roster>
    float GetTeamBasicPower(int32_t rosterflag, std::optional<std::span<const ZGS_MYPART>> parts,
                            std::span<const ZGS_MYOPERATOR> team,
                            std::optional<std::span<const ZGS_MYSPACESHIPEQUIP>> equips, const Roster* roster,
                            int32_t bonus) const {
        std::vector<const ZGS_MYOPERATOR*> others;
        if (rosterflag == 0 && roster != nullptr) {
            others.reserve(roster->size());
            for (const auto& entry : *roster) others.push_back(&entry.second);
        }
        return TeamBasicPower(rosterflag, parts, team, equips, others, bonus);
    }
    float GetTeamBasicPower(int32_t rosterflag, std::optional<std::span<const ZGS_MYPART>> parts,
                            std::span<const ZGS_MYOPERATOR> team,
                            std::optional<std::span<const ZGS_MYSPACESHIPEQUIP>> equips, std::nullptr_t,
                            int32_t bonus) const;

protected:
    // The same checks over given holdings: `owned` answers the player's
    // record of an item, null when none is held.
    bool CheckResearchLevelup(int32_t research, int32_t level, int64_t gold,
                              const std::function<const ZGS_MYITEM*(int32_t)>& owned) const;
    bool IsTutorialMissionResult(int32_t index, int32_t lastmission) const;
    float TeamBasicPower(int32_t rosterflag, std::optional<std::span<const ZGS_MYPART>> parts,
                         std::span<const ZGS_MYOPERATOR> team,
                         std::optional<std::span<const ZGS_MYSPACESHIPEQUIP>> equips,
                         const std::vector<const ZGS_MYOPERATOR*>& roster, int32_t bonus) const;
    // Base weapon attack and awakening sum shared by the power and its text.
    void OperatorPowerTerms(const jsOperatordata& data, const ZGS_MYOPERATOR& my, float& base,
                            float& sum) const;
    // ---- end of lookups and formulas ----

protected:  // tests reach these through a subclass
    // Deciphered text of a table asset; throws csTableError naming it.
    std::string ReadTableText(std::string_view bundle, std::string_view asset);
    // The same for a text already read from its bundle.
    std::string DecipherTableText(const std::string& text, std::string_view asset);
    // Deciphered and parsed into `Wrapper`; defined in csJsondatas_json.cpp.
    template <class Wrapper>
    csShared<Wrapper> ReadJsonTable(std::string_view bundle, std::string_view asset);
    // Parsed from deciphered text.
    template <class Wrapper>
    csShared<Wrapper> ParseJsonTable(const std::string& plain, std::string_view asset);
    // Deciphered and read as a '|' table.
    std::vector<csTablerow> ReadPipeTable(std::string_view bundle, std::string_view asset);
    // The same a row at a time, none of them kept (see csTablereader::ReadPlainRows).
    void ReadPipeRows(std::string_view bundle, std::string_view asset,
                      const std::function<void(const csTablerow&)>& each);

    // The JSON tables and their derived tables, in loading order.
    void LoadMissiles();
    void LoadOperators();            // before "operatorrankup"
    void LoadOperatorsAfterRanks();  // LEVELUPINFO, SKILLNAMES, the level table
    void LoadStrikerWeapons();
    void LoadStrikerAwaken();
    void LoadServices();
    void LoadOperatorsAwaken();
    void LoadWeapons();
    void LoadSpaceships();
    void LoadParts();
    void LoadMonsters();
    void LoadMonsterAi();
    void LoadMails();
    void LoadChapters();
    void LoadUsers();
    void LoadExplore();
    void LoadExtrastore();
    void LoadOpArtifact();
    void LoadSpArtifact();
    void LoadBuff();
    void LoadDecoy();
    void LoadAttendance();
    void LoadBuffupgrade();
    void FillMosungTileindexes();
    void RunLoadSequence();

    csShared<jsOperatordataArray> m_pOperatorsTable;  // kept for STARINFO (after "weapons")
    csShared<jsSpaceshipArray> m_pSpaceshipsTable;    // its TIERINFO grows the ship stats
    std::string m_strLoadingTable;                    // what is being read, for the failure report
    std::string m_strLoadingBundle;                   // and the bundle it is read from

    // ---- pipe-table loaders ----
    // Each files the rows of one table (or group) into the fields above; a
    // fault throws csTableError. While walking rows, set m_iLoadingRow to the
    // data row's index so a failure names it; leave it -1 outside rows.
    int32_t m_iLoadingRow = -1;
    void LoadMenunames(std::vector<csTablerow> rows);           // "menunames_eng"
    void LoadPopupmessages(std::vector<csTablerow> rows);       // "popupmessage_eng"
    void LoadOperatorrankup(std::vector<csTablerow> rows);      // "operatorrankup"
    void LoadStrikerrankup(std::vector<csTablerow> rows);       // "strikerrankup" and m_hashStrikerstats
    void LoadSpaceshiprankup(std::vector<csTablerow> rows);     // "spaceshiprankup" and m_hashSpaceshipstats
    void LoadMissions(std::vector<csTablerow> rows);            // "missions_mode"
    void LoadResearches(std::vector<csTablerow> rows);          // "researches"
    void LoadMilestoneskin(std::vector<csTablerow> rows);       // "milestoneskin"
    void LoadMoiwars(std::vector<csTablerow> rows);             // "moiwars"
    void LoadDecoycsv(std::vector<csTablerow> rows);            // "decoycsv"
    void LoadPvpreward(std::vector<csTablerow> rows);           // "pvpreward"
    void LoadPvpstore(std::vector<csTablerow> rows);            // "pvpstore"
    void LoadOperatorskilltexts(std::vector<csTablerow> rows);  // "operatorskilluitext_eng"
    void LoadTutorialtexts(std::vector<csTablerow> rows);       // "tutorialtext_eng"
    void LoadItemscsv(std::vector<csTablerow> rows);            // "itemscsv"
    void ReadItemscsv(std::string_view bundle);                 // the same, read a row at a time
    struct ItemFiler;                                           // what both file each row with
    void LoadSpeeches(std::vector<csTablerow> rows);            // "speeches2"
    void LoadExtrastorecsv(std::vector<csTablerow> rows);       // "extrastorecsv"
    void LoadMarketplanetcsvs(std::vector<csTablerow> rows);    // "marketplanetcsvs"
    void LoadQuestcsv(std::vector<csTablerow> rows);            // "questcsv"
    void LoadPvpcsv(std::vector<csTablerow> rows);              // "pvpcsv"
    void LoadUiupgradesound(std::vector<csTablerow> rows);      // "uiupgradesound"
    void LoadEvents(std::vector<csTablerow> rows);              // "events"
    void LoadEventquest(std::vector<csTablerow> rows);          // "eventquest"
    void LoadTavikExcept(std::vector<csTablerow> rows);         // "tavik_except"
    void LoadAbyssrank(std::vector<csTablerow> rows);           // "abyssrank"
    void LoadAbyssmission(std::vector<csTablerow> rows);        // "abyssmission"
    void LoadPaidmissions(std::vector<csTablerow> rows);        // "paidmissionquestcsv"
    void LoadPopupcodes(std::vector<csTablerow> rows);          // "popupcodes"
    void LoadRelationships(std::vector<csTablerow> relationships,
                           std::vector<csTablerow> awakenreward);  // "relationships", "awakenreward"
    void LoadInvasion(std::vector<csTablerow> rows);               // "invasion"
    void LoadTooltips(std::vector<csTablerow> rows);               // "tooltip"
    // ---- end of pipe-table loaders ----
};
