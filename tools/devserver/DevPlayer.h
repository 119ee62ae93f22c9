#pragma once
// The development player: everything the development server knows of its one player, read from
// the fixture files of one folder (fixtures/player/) and kept in memory for the run, so that what
// a request changes (a purchase, a claim, a level-up) is what the next answer and the next login
// show.
//
//   player.json     the account (the login reply's fields) and its items, and under "FLEET" the
//                   ships, operators, strikers, parts, equipment, teams and lobby arrangements,
//                   with the mission stars, explorations, relationships and paid missions (the
//                   login's beds are the healing room's)
//   mails.json      the mailbox, each mail with its item counts and text
//   quests.json     the quests of the three kinds and the event quests with their rewards
//   arena.json      both arenas' standing, the opponents, the rankings, the arena store, the
//                   abyss and the planet invasion
//   homeworld.json  the home-world map, its left-over rewards, the decoys and the healing room
//   stores.json     the planet market's purchase state, the extra store and the gacha gates
//   community.json  other players' profiles, the money history, the notices, the chat history and
//                   the coupons
//   catalogue.json  the server's own catalogue of what the tables do not say: what each quest,
//                   event quest, paid mission, relationship, moi-war stage, exploration, package,
//                   gacha, shop row and research gives and costs, by kind and index
//
// Only player.json must exist; a feature file left out leaves that feature empty. Each file is an
// object whose keys are the records' field names (DevJson.h); PlayerJson writes the player's state
// now in the same files' form, so that what a request changed can be read back.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/util/Clock.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsRanking.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevJson.h"

class csJsondatas;

namespace devserver {

struct Mail {
    ZGS_MYMAIL head;
    std::array<int32_t, 5> counts{};  // slot by slot with head.m_arrItemindexes
    std::u16string text;
};

// One entry of the catalogue: what a thing gives and what it costs.
struct Offer {
    std::vector<ZGS_MYITEM> items;  // given (amounts)
    int64_t gold = 0;
    int32_t crystal = 0;
    int64_t exp = 0;
    std::vector<ZGS_MYITEM> price;  // taken (gold as item 7, crystal as item 9)
    int32_t need = 0;               // the progress a quest needs before it can be claimed
    int32_t points = 0;             // what an event quest adds to its type's points
};

struct PvpStoreRow {
    PvpStoreItemBlock state;
    int32_t itemindex = 0;
    int32_t count = 0;
    int32_t price = 0;  // arena coins
    int32_t limit = 0;  // purchases allowed, 0 for no limit
};

struct ExtraStoreRow {
    int32_t uniqindex = 0;  // the extra-store table's row
    int32_t itemindex = 0;
    int32_t count = 0;
    int32_t price = 0;
    int32_t crystal = 0;  // 1: paid in crystal, else in gold
};

struct Profile {
    ZGS_GET_USERINFO_START_U profile;
    std::vector<ZGS_GET_USERINFO_MISSIONTEAM_U> missionteams;
};

struct Milestone {
    int32_t points = 0;    // what claiming it costs
    int32_t skinitem = 0;  // the item it gives
};

struct Notice {
    ZGS_GONGJI head;
    ZGS_GONGJICONTENT content;
};

struct Coupon {
    std::u16string code;
    ZGS_MYITEM item;  // what it gives
};

// Faults the server makes when told to (--fault): answers that go wrong in a way the client's
// journey must notice, each with what it does (listed when --fault names another). A test runs the
// journey with them and expects a failure line for each.
struct Fault {
    const char* name;
    const char* what;
};
inline constexpr Fault kFaults[] = {
    {"quest-gives-nothing", "a quest claim marks the quest claimed and gives none of its reward"},
    {"quests-all-give-nothing", "the claim of a kind's all marks its quests claimed and gives nothing"},
    {"eventquest-mails-nothing", "an event quest's claim marks it done and mails no reward"},
    {"paidmission-gives-nothing", "a paid mission's reward is marked taken and gives nothing"},
    {"attendance-mails-nothing", "a cumulative attendance reward is marked received and mails nothing"},
    {"leftovers-give-nothing", "the home world's left-over rewards are cleared without being given"},
    {"login-attended-today", "the login tells the client its last attendance was today, whatever it was"},
    {"operator-levelup-free", "an operator's level-up is given and its price not taken"},
    {"spaceship-levelup-free", "a spaceship's level-up is given and its price not taken"},
    {"operator-rankup-free-gold", "an operator's rank-up takes its materials and not its gold"},
    {"decoy-placed-elsewhere",
     "a decoy is kept on the next area, its placement's reply naming the one asked for"},
    {"decoy-withdrawal-kept", "a decoy's withdrawal is answered and the decoy kept"},
    {"decoy-try-uncounted", "a decoy's defence battle counts no try"},
    {"lobbyset-other-operator", "a lobby arrangement is kept with another operator in its first slot"},
    {"invasion-other-planet",
     "a free planet taken is answered, the server counting the next one the player's"},
    {"invasion-war-gold-kept", "a won invasion war takes the planet and keeps the gold its reply names"},
    {"arena-result-flipped", "an arena battle's end records the other outcome than its reply names"},
    {"reroll-kept-otherwise", "a part's re-roll keeps its options another step on than its reply names"},
    {"continue-takes-two",
     "a lost mission's continue takes two continue items, its reply naming the count after one"},
    {"sweep-gives-no-gold", "a sweep's runs give their items and none of their gold"},
    {"mails-all-take-one", "the claim of every mail takes the first one not taken and answers as for all"},
    {"advert-pays-once",
     "a clear's advert reward pays its offer once, its reply naming it times the multiple"},
};

struct Player {
    // The faults told (kFaults' names).
    std::set<std::string, std::less<>> faults;
    bool Faulty(std::string_view fault) const { return faults.find(fault) != faults.end(); }

    // The development tables the client has (DevTables.h): what a level, a rank or an awakening
    // costs comes from them, as a game server takes it from its own copy. None: every such
    // request is refused.
    const csJsondatas* tables = nullptr;

    // The account: the login reply's own fields, with the items (its beds: the healing room).
    ZGS_LOGIN_SUCC_U account;
    int32_t accountServer = 1;
    int32_t withdrawal = 0;  // 1: the player asked to end the account; the next login takes it back

    std::vector<ZGS_MYOPERATOR> operators;
    std::vector<ZGS_MYSPACESHIP> spaceships;
    std::vector<ZGS_MYSTRIKER> strikers;
    std::vector<ZGS_MYPART> parts;
    std::vector<ZGS_MYOPERATOREQUIP> operatorequips;
    std::vector<ZGS_MYSPACESHIPEQUIP> spaceshipequips;
    std::array<ZGS_MYTEAM, 4> teams{};     // fleet teams 0..2 and an unused fourth
    std::array<ZGS_MYTEAM, 4> pvpteams{};  // the solo arena's, then the 3-on-3 arena's three
    ZGS_GET_LOBBYOPERATOREDIT_U lobbysets;
    std::map<int32_t, int32_t> stars;  // the stars of each mission cleared, by mission index
    // Stars of a mission, 0 when it was never cleared.
    int32_t Stars(int32_t mission) const;
    // The stars as the login batch sends them: byte i for mission index i.
    std::vector<uint8_t> StarBytes() const;
    ZGS_GET_MYEXPLORE_SUCC_U explore;
    std::array<std::vector<int32_t>, 2> relationships;  // collected, per reward track
    ZGS_GET_MYPAIDMISSIONS_SUCC_U paidmissions;

    std::vector<Mail> mails;

    ZGS_GET_MYQUEST_SUCC_U quests;
    ZGS_GET_EVENTQUEST_SUCC_U eventquests;
    std::vector<ZGS_MYITEM> attendancerewards;  // the four cumulative rewards
    std::map<int32_t, Milestone> milestones;    // by milestone index
    std::vector<Coupon> coupons;
    std::set<std::u16string> usedcoupons;
    // The support questions sent, as they came (the staff's inbox).
    struct Question {
        std::u16string type, email, text;
    };
    std::vector<Question> questions;

    ZGS_GET_PVPINFOS_SUCC_U pvpinfos;
    ZGS_RESET_PVPENEMYIES_SUCC_U pvpenemies;
    std::vector<ZGS_GET_PVPRANKING_SUCC_U> pvprankings;  // by league, from 0
    int32_t arenacoin = 0;                               // the item the arena store is paid in
    std::vector<PvpStoreRow> pvpstore;
    ZGS_GET_ABYSSDATA_SUCC_U abyss;
    ZGS_GET_ABYSSRANKING_SUCC_U abyssranking;

    // Planet invasion: the player's group, the planets held in it, and the war's lightning.
    ZGS_ENTER_INVASION_SUCC_U invasion;
    std::vector<InvasionAlimRecord> invasionalims;
    // The server's clock for the invasion (seconds since the epoch; none: the wall clock), and the
    // moment the held times, cool times and lightning above were last brought up to (0: not yet).
    int64_t (*invasionclock)() = nullptr;
    int64_t invasionsince = 0;
    // Seconds the development clock was moved on ("GET /dev/clock?forward=N"): added to it.
    int64_t clockforward = 0;
    // The war started last and not yet reported: its serial, planet and the planet's holder then.
    struct InvasionWar {
        int32_t serial = 0;
        int32_t planet = 0;
        int32_t holder = 0;
    };
    InvasionWar invasionwar;
    int32_t invasionserial = 6000;

    ZGS_GET_MOSUNG_MAP_SUCC_U homeworld;
    std::vector<ZGS_MYITEM> remainrewards;
    std::vector<DecoyListRow> decoys;
    std::vector<NetHealingslot> healingroom;

    std::array<std::vector<ZGS_MYMARKETPLANETITEM>, 4> market;  // package, monthly, money, skin
    // Purchases of the market types the state does not list (rank offers, mission passes), by
    // type and item: what the purchase check counts for them.
    std::map<std::pair<int32_t, int32_t>, int32_t> marketcounts;
    // The answer each store purchase token was delivered with: a token presented again gets it
    // again and is not delivered twice.
    std::map<std::u16string, PacketEntry> storetokens;
    // Market rows the app store reports paid whose goods never reached the player: a restore
    // request delivers them, once.
    struct Paid {
        int32_t type = 0;
        int32_t uniqindex = 0;
    };
    std::vector<Paid> undelivered;
    std::array<ZGS_MYEXTRASTOREITEM, 8> extrastore{};
    ZGS_EXTRASTORENPC trader;
    int32_t extrastoreRefreshprice = 0;
    int32_t extrastoreRemaintime = 0;
    std::vector<ExtraStoreRow> extrastoreRows;
    ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U pickupgate;

    std::map<int32_t, Profile> profiles;                        // other players, by user number
    std::array<std::vector<ZGS_MONEYHISTORY>, 2> moneyhistory;  // crystal, gold
    std::vector<Notice> notices;
    std::vector<CHS_CHATLINE> chathistory;

    // The UTC day (yyyyMMdd) today's counts belong to: the gold pulls made, the home world's
    // areas used and the explorations' advert reductions. 0 until the first request that reads them: the
    // fixtures' counts are today's.
    int32_t countday = 0;
    // Starts today's counts again when `today` is another day than theirs.
    void NewDay(int32_t today);
    // The day's attendance: a first check on a later day than the last one stamps the day after
    // the latest stamped (a full week starts a new one, its cumulative rewards with it) and
    // records `today`; another check that day changes nothing.
    void CheckAttendance(int32_t today);
    // The player as its fixtures stand the next day: the last attendance and the day's counts
    // were yesterday's (the login starts today's), and every exploration has run its time.
    void TurnDay(eng::DateTime now);
    // The arena tickets the time since they were spent brought back, as the tables say: solo
    // tickets a charge every PVP1ON1TICKETTIME seconds from the charge time up to the most, the
    // three-on-three ones all of them on a later UTC day.
    void RechargeTickets();
    // Takes one ticket; a ticket taken from a full count starts its charge time now.
    void SpendSoloTicket();
    void Spend3on3Ticket();

    // A new owned-record number, above every number the fixtures use.
    int32_t NewUniqindex() { return ++lastUniqindex; }
    int32_t lastUniqindex = 100000;

    // The catalogue's entry of a kind ("QUEST", "PACKAGE", "RESEARCH", ... as catalogue.json
    // holds them) and index; none when it names nothing.
    const Offer* OfferOf(const std::string& kind, int32_t index) const;
    // Adds an entry's items, gold, crystal and experience; returns the items (amounts given).
    std::vector<ZGS_MYITEM> Grant(const Offer& offer);
    std::map<std::string, std::map<int32_t, Offer>> catalogue;

    // A new mail in the mailbox with these items; counts the new-mail total up.
    void SendMail(const std::u16string& title, const std::vector<ZGS_MYITEM>& items);

    // Owned items: the stack's total, and changing it (a stack that reaches 0 stays, as 0).
    int32_t ItemCount(int32_t itemindex) const;
    ZGS_MYITEM AddItem(int32_t itemindex, int32_t delta);
    // Goods received: gold (item 7) and crystal (item 9) go to the wallet, anything else to the
    // stock.
    void Give(const ZGS_MYITEM& goods);
    static constexpr int32_t kGoldItem = 7;
    static constexpr int32_t kCrystalItem = 9;
    // Takes a price (gold, crystal and items) when the player has all of it; the stacks it took
    // from, with their new totals, go to `totals`. False, and nothing taken, when something is
    // short.
    bool Pay(const std::vector<ZGS_MYITEM>& price, std::vector<ZGS_MYITEM>* totals = nullptr);
    // Whether the player holds all of a price.
    bool Affords(const std::vector<ZGS_MYITEM>& price) const;

    // Owned records by number; none when the player owns no such record.
    ZGS_MYOPERATOR* Operator(int32_t uniqindex);
    ZGS_MYSPACESHIP* Spaceship(int32_t uniqindex);
    ZGS_MYSTRIKER* Striker(int32_t uniqindex);
    ZGS_MYPART* Part(int32_t uniqindex);
    ZGS_MYOPERATOREQUIP* Operatorequip(int32_t uniqindex);
    ZGS_MYSPACESHIPEQUIP* Spaceshipequip(int32_t uniqindex);
};

// The current UTC time as the digits yyyyMMddHHmmss, and today as yyyyMMdd.
int64_t NowDigits();
int32_t TodayDigits();

// Reads the player from player.json and the feature files beside it; false with the reason
// (file and what is wrong) when a file does not parse or holds a value of the wrong kind.
bool LoadPlayer(const std::filesystem::path& playerFile, Player& player, std::string& error);

// The player's state now as the fixture files hold it: one object per file, under the file's name
// without ".json" ("player", "mails", ...).
nlohmann::json PlayerJson(const Player& player);

}  // namespace devserver
