/*
 * Holds the rules by which the player's state changes, and moves that state between memory and the
 * JSON fixtures. Payments go through Affords, Pay and Give, which know gold and crystal as wallet
 * amounts and everything else as item stacks. The day and ticket methods compare stored UTC times
 * with the clock and catch up when called; no timer runs. For the files, kFiles pairs a reader and
 * a writer with each name, and LoadPlayer and PlayerJson both walk that table, so one field list
 * serves both directions.
 */
#include "tools/devserver/DevPlayer.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "tools/devserver/DevJson.h"

namespace fs = std::filesystem;

namespace devserver {

int32_t Player::ItemCount(int32_t itemindex) const {
    for (const ZGS_MYITEM& i : account.m_arrItems) {
        if (i.m_iItemindex == itemindex) return i.m_iCount;
    }
    return 0;
}

// Returns a copy of the stack with its new total, not the amount added. The total stops at 0: a
// stack of 3 changed by -5 becomes 0. An item not yet owned gets a new stack, which holds 0 when
// the change is negative.
ZGS_MYITEM Player::AddItem(int32_t itemindex, int32_t delta) {
    for (ZGS_MYITEM& i : account.m_arrItems) {
        if (i.m_iItemindex != itemindex) continue;
        i.m_iCount = std::max(0, i.m_iCount + delta);
        return i;
    }
    account.m_arrItems.push_back({itemindex, std::max(0, delta)});
    return account.m_arrItems.back();
}

// Pay calls this with negative counts too. The wallet amounts have no floor here, unlike the
// stacks in AddItem, so a caller that takes something must test with Affords first.
void Player::Give(const ZGS_MYITEM& goods) {
    if (goods.m_iItemindex == kGoldItem) {
        account.m_lGold += goods.m_iCount;
    } else if (goods.m_iItemindex == kCrystalItem) {
        account.m_iCrystal += goods.m_iCount;
    } else {
        AddItem(goods.m_iItemindex, goods.m_iCount);
    }
}

bool Player::Affords(const std::vector<ZGS_MYITEM>& price) const {
    // A price may name one item twice: what it takes of each item counts together.
    std::map<int32_t, int64_t> need;
    for (const ZGS_MYITEM& c : price) {
        // A negative price would add goods when paid, so the whole price is refused.
        if (c.m_iCount < 0) return false;
        // Summed in 64 bits, so that several large counts of one item do not overflow. With 5 in
        // stock, a price of 3 and 3 of the same item needs 6 and is refused, though each part
        // alone would pass.
        need[c.m_iItemindex] += c.m_iCount;
    }
    for (const auto& [item, count] : need) {
        const int64_t have = item == kGoldItem      ? account.m_lGold
                             : item == kCrystalItem ? account.m_iCrystal
                                                    : ItemCount(item);
        if (have < count) return false;
    }
    return true;
}

bool Player::Pay(const std::vector<ZGS_MYITEM>& price, std::vector<ZGS_MYITEM>* totals) {
    // The whole price is tested before the first part is taken, so a refusal leaves nothing half
    // paid.
    if (!Affords(price)) return false;
    for (const ZGS_MYITEM& c : price) {
        Give({c.m_iItemindex, -c.m_iCount});
        // Gold and crystal are left out, being no stacks. An item named twice is listed twice with
        // its running total: 10 in stock and a price of 3 and 4 give 7, then 3.
        if (totals != nullptr && c.m_iItemindex != kGoldItem && c.m_iItemindex != kCrystalItem)
            totals->push_back({c.m_iItemindex, ItemCount(c.m_iItemindex)});
    }
    return true;
}

namespace {
// Numbers of 0 and below match nothing, even if a record holds such a number. The pointer leads
// into the player's own vector: changes through it are kept, and it must not be used after that
// vector grows or loses records.
template <class T>
T* ByNumber(std::vector<T>& list, int32_t uniqindex) {
    for (T& r : list)
        if (uniqindex > 0 && r.m_iUniqindex == uniqindex) return &r;
    return nullptr;
}
}  // namespace

ZGS_MYOPERATOR* Player::Operator(int32_t n) { return ByNumber(operators, n); }
ZGS_MYSPACESHIP* Player::Spaceship(int32_t n) { return ByNumber(spaceships, n); }
ZGS_MYSTRIKER* Player::Striker(int32_t n) { return ByNumber(strikers, n); }
ZGS_MYPART* Player::Part(int32_t n) { return ByNumber(parts, n); }
ZGS_MYOPERATOREQUIP* Player::Operatorequip(int32_t n) { return ByNumber(operatorequips, n); }
ZGS_MYSPACESHIPEQUIP* Player::Spaceshipequip(int32_t n) { return ByNumber(spaceshipequips, n); }

int32_t Player::Stars(int32_t mission) const {
    const auto it = stars.find(mission);
    return it != stars.end() ? it->second : 0;
}

// Missions never cleared become 0 bytes between the others: stars {2: 3, 5: 1} give 0 0 3 0 0 1.
// The array ends at the highest mission with an entry, and is empty when there is none. Indexes
// outside the message's range are left out, and star counts are held to 0..3.
std::vector<uint8_t> Player::StarBytes() const {
    std::vector<uint8_t> bytes;
    for (const auto& [mission, n] : stars) {
        if (mission < 0 || mission >= ZGS_GET_MYMISSION_STARS_SUCC_U::kMaxStars) continue;
        if (bytes.size() <= static_cast<size_t>(mission)) bytes.resize(static_cast<size_t>(mission) + 1, 0);
        bytes[static_cast<size_t>(mission)] = static_cast<uint8_t>(std::clamp(n, 0, 3));
    }
    return bytes;
}

// Looks up with find, as operator[] would add an empty kind for an unknown name. The pointer leads
// into the catalogue and holds as long as that entry stays there.
const Offer* Player::OfferOf(const std::string& kind, int32_t index) const {
    const auto k = catalogue.find(kind);
    if (k == catalogue.end()) return nullptr;
    const auto r = k->second.find(index);
    return r != k->second.end() ? &r->second : nullptr;
}

// Gold can come from both the item list and the gold field, and the two add up: item 7 with a
// count of 100 and a gold field of 50 give 150. The returned list names the items only, and the
// offer's price is not taken here.
std::vector<ZGS_MYITEM> Player::Grant(const Offer& offer) {
    for (const ZGS_MYITEM& i : offer.items) Give(i);
    account.m_lGold += offer.gold;
    account.m_iCrystal += offer.crystal;
    account.m_lExp += offer.exp;
    return offer.items;
}

int64_t NowDigits() { return eng::Clock::UtcNow().ToDigits(); }

int32_t TodayDigits() { return eng::Clock::UtcNow().ToDateInt(); }

namespace {

const jsPvpinfo* PvpTables(const csJsondatas* tables) {
    return tables != nullptr && tables->m_Services && tables->m_Services->PVP ? &*tables->m_Services->PVP
                                                                              : nullptr;
}

}  // namespace

// Without the PVP tables no ticket comes back. The two arenas recharge by different rules, each
// from its own charge time, and a count already at the most is left alone.
void Player::RechargeTickets() {
    const jsPvpinfo* pvp = PvpTables(tables);
    if (pvp == nullptr) return;
    ZGS_RESET_PVPENEMYIES_SUCC_U& t = pvpenemies;
    const eng::DateTime now = eng::Clock::UtcNow();
    const auto since = eng::DateTime::FromDigits(t.PVP1ON1CHARGETIME);
    if (t.PVP1ON1TICKETCOUNT < pvp->PVP1ON1TICKETMAX && since && pvp->PVP1ON1TICKETTIME > 0) {
        // Whole periods only. With a period of 600 seconds, one ticket a charge and a most of 5, a
        // count of 2 after 1500 seconds gets 2 charges and becomes 4.
        const int64_t charges = static_cast<int64_t>(now.SecondsSince(*since)) / pvp->PVP1ON1TICKETTIME;
        if (charges > 0) {
            t.PVP1ON1TICKETCOUNT = static_cast<int32_t>(std::min<int64_t>(
                pvp->PVP1ON1TICKETMAX, t.PVP1ON1TICKETCOUNT + charges * pvp->PVP1ON1TICKETCHARGE));
            // Moved on by the periods used and not set to now, so that the rest counts towards the
            // next charge: in the example by 1200 seconds, leaving 300 already waited.
            t.PVP1ON1CHARGETIME =
                since->AddSeconds(static_cast<double>(charges * pvp->PVP1ON1TICKETTIME)).ToDigits();
        }
    }
    const auto spent = eng::DateTime::FromDigits(t.PVP3ON3CHARGETIME);
    // The calendar day decides, not the hours passed: a ticket spent just before midnight UTC is
    // back just after it.
    if (t.PVP3ON3TICKETCOUNT < pvp->PVP3ON3TICKETMAX && spent && spent->Date() < now.Date())
        t.PVP3ON3TICKETCOUNT = pvp->PVP3ON3TICKETMAX;
}

// The count must be tested before it is lowered: a full count means no charge is running, so one
// starts now. Below the most, the running charge keeps its time, or each ticket spent would put
// off the next one. A ticket must be left, as the count is lowered without a test.
void Player::SpendSoloTicket() {
    const jsPvpinfo* pvp = PvpTables(tables);
    ZGS_RESET_PVPENEMYIES_SUCC_U& t = pvpenemies;
    if (pvp == nullptr || t.PVP1ON1TICKETCOUNT >= pvp->PVP1ON1TICKETMAX || t.PVP1ON1CHARGETIME == 0)
        t.PVP1ON1CHARGETIME = NowDigits();
    --t.PVP1ON1TICKETCOUNT;
}

void Player::Spend3on3Ticket() {
    const jsPvpinfo* pvp = PvpTables(tables);
    ZGS_RESET_PVPENEMYIES_SUCC_U& t = pvpenemies;
    if (pvp == nullptr || t.PVP3ON3TICKETCOUNT >= pvp->PVP3ON3TICKETMAX || t.PVP3ON3CHARGETIME == 0)
        t.PVP3ON3CHARGETIME = NowDigits();
    --t.PVP3ON3TICKETCOUNT;
}

// A countday of 0 only takes over `today` and keeps the counts. Any other difference clears them,
// an earlier day included.
void Player::NewDay(int32_t today) {
    if (countday != 0 && countday != today) {
        account.m_iGoldgachyacount = 0;
        homeworld.m_arrUsedslots.clear();
        homeworld.m_iUsedslotcount = 0;
        explore.m_iAdvercount = 0;
    }
    countday = today;
}

void Player::CheckAttendance(int32_t today) {
    ZGS_LOGIN_SUCC_U& a = account;
    // The dates are yyyyMMdd numbers, so they compare in calendar order. A date later than `today`
    // also stamps nothing.
    if (a.m_iAttendancedate >= today) return;
    auto& days = a.m_arrRecveddailys;
    // Ends one past the last stamped day, so gaps before it are not filled: with the first and
    // third days stamped, the fourth is next. When the last day is stamped, `next` equals the
    // size, and both lists are cleared before the first day is stamped again.
    size_t next = 0;
    for (size_t k = 0; k < days.size(); ++k)
        if (days[k] == 1) next = k + 1;
    if (next == days.size()) {
        days.fill(0);
        a.m_arrRecvedcumuls.fill(0);
        next = 0;
    }
    days[next] = 1;
    a.m_iAttendancedate = today;
}

void Player::TurnDay(eng::DateTime now) {
    const eng::DateTime yesterday = now.AddSeconds(-86400.0);
    account.m_iAttendancedate = yesterday.ToDateInt();
    // A real day and not 0, because NewDay clears the counts only when it finds a day other than
    // its own.
    countday = yesterday.ToDateInt();
    int64_t& spent = pvpenemies.PVP3ON3CHARGETIME;
    // Only ever moved back, so an older time stays. RechargeTickets then sees an earlier UTC day
    // and fills the three-on-three tickets.
    if (spent > yesterday.ToDigits()) spent = yesterday.ToDigits();
    for (ExploreRecord& e : explore.m_arrExplores) {
        int32_t total = 0;
        if (tables != nullptr)
            if (const auto row = tables->m_hashExploretables.find(e.m_iExploreindex);
                row != tables->m_hashExploretables.end() && row->second)
                total = std::max(row->second->TOTALTIME, 0);
        // Started yesterday at the latest, and longer ago than it runs.
        const int64_t started = yesterday.AddSeconds(-static_cast<double>(total)).ToDigits();
        if (e.m_lStarttime == 0 || e.m_lStarttime > started) e.m_lStarttime = started;
    }
}

// The number is one above the highest in the mailbox, so 1 when it is empty. The newest mail goes
// to the front. Items beyond the slots of `counts` are dropped, and the title serves as the text
// too.
void Player::SendMail(const std::u16string& title, const std::vector<ZGS_MYITEM>& items) {
    Mail m;
    int32_t last = 0;
    for (const Mail& old : mails) last = std::max(last, old.head.m_iUniqindex);
    m.head.m_iUniqindex = last + 1;
    m.head.m_strTitle = title;
    m.head.m_lSenddate = NowDigits();
    m.head.m_iKeepdays = 30;
    m.head.m_iNew = 1;
    for (size_t k = 0; k < items.size() && k < m.counts.size(); ++k) {
        m.head.m_arrItemindexes[k] = items[k].m_iItemindex;
        m.counts[k] = items[k].m_iCount;
    }
    m.text = title;
    mails.insert(mails.begin(), std::move(m));
    ++account.m_iNewmailcount;
}

namespace {

// The files' structure, one declaration for reading (J = JsonReader, P = Player) and writing
// (J = JsonWriter, P = const Player).

template <class J, class O>
void OfferFields(J& j, O& o) {
    j.Field("ITEMS", o.items);
    j.Field("GOLD", o.gold);
    j.Field("CRYSTAL", o.crystal);
    j.Field("EXP", o.exp);
    j.Field("PRICE", o.price);
    j.Field("NEED", o.need);
    j.Field("POINTS", o.points);
}

// The account's own fields lie at the top level of the file, beside the other keys, while the
// owned records are nested under FLEET. The lambdas take `auto&` so that they fit the reader with
// a Player and the writer with a const Player.
template <class J, class P>
void AccountFile(J& j, P& p) {
    j.Fields(p.account);
    j.Field("ACCOUNTSERVER", p.accountServer);
    j.Field("WITHDRAWAL", p.withdrawal);
    j.Keyed("MISSIONSTARS", "MISSION", p.stars, [](auto& e, auto& stars) { e.Field("STARS", stars); });
    j.Field("EXPLORE", p.explore);
    j.Field("RELATIONSHIPS", p.relationships);
    j.Field("PAIDMISSIONS", p.paidmissions);
    j.Object("FLEET", [&](auto& f) {
        f.Field("SPACESHIPS", p.spaceships);
        f.Field("OPERATORS", p.operators);
        f.Field("STRIKERS", p.strikers);
        f.Field("PARTS", p.parts);
        f.Field("OPERATOREQUIPS", p.operatorequips);
        f.Field("SPACESHIPEQUIPS", p.spaceshipequips);
        f.Field("TEAMS", p.teams);
        f.Field("PVPTEAMS", p.pvpteams);
        f.Field("LOBBYSETS", p.lobbysets.m_arrDatas);
        f.Field("LOBBYSET", p.lobbysets.m_iEditindex);
    });
}

template <class J, class P>
void MailsFile(J& j, P& p) {
    j.List("MAILS", p.mails, [](auto& e, auto& m) {
        e.Fields(m.head);
        e.Field("ITEMCOUNTS", m.counts);
        e.Field("TEXT", m.text);
    });
}

template <class J, class P>
void QuestsFile(J& j, P& p) {
    j.Field("QUESTS", p.quests);
    j.Field("EVENTQUESTS", p.eventquests);
    j.Field("ATTENDANCEREWARDS", p.attendancerewards);
    j.Keyed("MILESTONES", "MILESTONEINDEX", p.milestones, [](auto& e, auto& m) {
        e.Field("NEEDPOINT", m.points);
        e.Field("SKINITEM", m.skinitem);
    });
}

template <class J, class P>
void ArenaFile(J& j, P& p) {
    j.Field("PVPINFOS", p.pvpinfos);
    j.Field("PVPENEMIES", p.pvpenemies);
    j.Field("PVPRANKINGS", p.pvprankings);
    j.Field("ARENACOIN", p.arenacoin);
    j.List("PVPSTORE", p.pvpstore, [](auto& e, auto& row) {
        e.Fields(row.state);
        e.Field("ITEMINDEX", row.itemindex);
        e.Field("COUNT", row.count);
        e.Field("PRICE", row.price);
        e.Field("LIMIT", row.limit);
    });
    j.Field("ABYSSDATA", p.abyss);
    j.Field("ABYSSRANKING", p.abyssranking);
    j.Object("INVASION", [&](auto& i) {
        i.Fields(p.invasion);
        i.Field("ALIMS", p.invasionalims);
    });
}

template <class J, class P>
void HomeworldFile(J& j, P& p) {
    j.Field("MAP", p.homeworld);
    j.Field("REMAINREWARDS", p.remainrewards);
    j.Field("DECOYS", p.decoys);
    j.Field("HEALINGROOM", p.healingroom);
}

template <class J, class P>
void StoresFile(J& j, P& p) {
    j.Object("MARKETPLANET", [&](auto& m) {
        // In the order of Player::market, which is walked by index: a market added there needs its
        // name here at the same place.
        const char* const kinds[] = {"PACKAGE", "MONTHLY", "MONEY", "SKIN"};
        for (size_t k = 0; k < p.market.size(); ++k) m.Field(kinds[k], p.market[k]);
    });
    j.List("UNDELIVERED", p.undelivered, [](auto& e, auto& paid) {
        e.Field("MARKETPLANETTYPE", paid.type);
        e.Field("UNIQINDEX", paid.uniqindex);
    });
    j.Object("EXTRASTORE", [&](auto& e) {
        e.Field("SLOTS", p.extrastore);
        e.Field("TRADER", p.trader);
        e.Field("REFRESHPRICE", p.extrastoreRefreshprice);
        e.Field("REMAINTIME", p.extrastoreRemaintime);
        e.List("ROWS", p.extrastoreRows, [](auto& r, auto& row) {
            r.Field("UNIQINDEX", row.uniqindex);
            r.Field("ITEMINDEX", row.itemindex);
            r.Field("COUNT", row.count);
            r.Field("PRICE", row.price);
            r.Field("ISCRYSTAL", row.crystal);
        });
    });
    j.Field("PICKUPGATE", p.pickupgate);
}

template <class J, class P>
void CommunityFile(J& j, P& p) {
    j.Keyed("PROFILES", "USERINDEX", p.profiles, [](auto& e, auto& u) {
        e.Fields(u.profile);
        e.Field("MISSIONTEAMS", u.missionteams);
    });
    // Slot 0 is crystal and slot 1 gold, as Player::moneyhistory orders them.
    j.Field("CRYSTALHISTORY", p.moneyhistory[0]);
    j.Field("GOLDHISTORY", p.moneyhistory[1]);
    j.List("NOTICES", p.notices, [](auto& e, auto& n) {
        e.Fields(n.head);
        e.Field("CONTENT", n.content);
    });
    j.Field("CHATHISTORY", p.chathistory);
    j.List("COUPONS", p.coupons, [](auto& e, auto& c) {
        e.Field("CODE", c.code);
        e.Fields(c.item);
    });
    j.Field("USEDCOUPONS", p.usedcoupons);
    j.List("QUESTIONS", p.questions, [](auto& e, auto& q) {
        e.Field("TYPE", q.type);
        e.Field("EMAIL", q.email);
        e.Field("TEXT", q.text);
    });
}

// Every key of the catalogue is a kind of its own ("QUEST", "PACKAGE", ...).
void CatalogueFile(JsonReader& j, Player& p) {
    // operator[] adds the kind before its entries are read. The writer has an overload of its own,
    // since it takes the kinds from the map and not from the file's keys.
    for (const std::string& kind : j.Keys())
        j.Keyed(kind, "INDEX", p.catalogue[kind], [](JsonReader& e, Offer& o) { OfferFields(e, o); });
}
void CatalogueFile(JsonWriter& j, const Player& p) {
    for (const auto& [kind, offers] : p.catalogue)
        j.Keyed(kind, "INDEX", offers, [](JsonWriter& e, const Offer& o) { OfferFields(e, o); });
}

// The name gives both the path of an optional file and its key in PlayerJson's result. For the
// required file the caller's path is used, whatever that file is called.
struct File {
    const char* name;  // without ".json"
    bool required;
    void (*read)(JsonReader&, Player&);
    void (*write)(JsonWriter&, const Player&);
};

const File kFiles[] = {
    {"player", true, AccountFile<JsonReader, Player>, AccountFile<JsonWriter, const Player>},
    {"mails", false, MailsFile<JsonReader, Player>, MailsFile<JsonWriter, const Player>},
    {"quests", false, QuestsFile<JsonReader, Player>, QuestsFile<JsonWriter, const Player>},
    {"arena", false, ArenaFile<JsonReader, Player>, ArenaFile<JsonWriter, const Player>},
    {"homeworld", false, HomeworldFile<JsonReader, Player>, HomeworldFile<JsonWriter, const Player>},
    {"stores", false, StoresFile<JsonReader, Player>, StoresFile<JsonWriter, const Player>},
    {"community", false, CommunityFile<JsonReader, Player>, CommunityFile<JsonWriter, const Player>},
    {"catalogue", false, CatalogueFile, CatalogueFile},
};

// An optional file that cannot be opened counts as success and leaves `out` as the caller set it.
// One that opens but does not parse is an error, required or not.
bool ReadJson(const fs::path& file, bool required, Json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        if (!required) return true;
        error = "cannot read " + file.string();
        return false;
    }
    try {
        out = Json::parse(in);
        return true;
    } catch (const Json::exception& ex) {
        error = file.string() + ": " + ex.what();
        return false;
    }
}

}  // namespace

// Everything is read into a local player and moved over at the end, so a failure leaves the
// caller's player as it was. Success replaces all of it: the faults, the tables pointer and the
// invasion clock are in no file and return to their defaults, so they have to be set after
// loading.
bool LoadPlayer(const fs::path& playerFile, Player& player, std::string& error) {
    const fs::path dir = playerFile.parent_path();
    Player p;
    for (const File& f : kFiles) {
        const fs::path file = f.required ? playerFile : dir / (std::string(f.name) + ".json");
        // Starts as an empty object, which is what the reader gets for an optional file that is
        // not there.
        Json j = Json::object();
        if (!ReadJson(file, f.required, j, error)) return false;
        try {
            JsonReader r(j);
            f.read(r, p);
        } catch (const std::exception& ex) {
            error = file.string() + ": " + ex.what();
            return false;
        }
    }
    for (Mail& m : p.mails)
        if (m.head.m_lSenddate == 0) m.head.m_lSenddate = NowDigits();  // sent just now
    player = std::move(p);
    return true;
}

// Holds only what the field lists name. Store tokens, market counts, the count day and the last
// record number are among the state kept in memory alone.
Json PlayerJson(const Player& player) {
    Json out = Json::object();
    for (const File& f : kFiles) {
        Json& file = out[f.name];
        // Made an object before writing, so that a file with nothing to write shows as {} and not
        // as null.
        file = Json::object();
        JsonWriter w(file);
        f.write(w, player);
    }
    return out;
}

}  // namespace devserver
