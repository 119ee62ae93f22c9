#include "tools/devserver/DevPlayer.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>

#include "tools/devserver/DevJson.h"

namespace fs = std::filesystem;

namespace devserver {

int32_t Player::ItemCount(int32_t itemindex) const {
    for (const ZGS_MYITEM& i : account.m_arrItems) {
        if (i.m_iItemindex == itemindex) return i.m_iCount;
    }
    return 0;
}

ZGS_MYITEM Player::AddItem(int32_t itemindex, int32_t delta) {
    for (ZGS_MYITEM& i : account.m_arrItems) {
        if (i.m_iItemindex != itemindex) continue;
        i.m_iCount = std::max(0, i.m_iCount + delta);
        return i;
    }
    account.m_arrItems.push_back({itemindex, std::max(0, delta)});
    return account.m_arrItems.back();
}

void Player::Give(const ZGS_MYITEM& goods) {
    if (goods.m_iItemindex == kGoldItem) {
        account.m_lGold += goods.m_iCount;
    } else if (goods.m_iItemindex == kCrystalItem) {
        account.m_iCrystal += goods.m_iCount;
    } else {
        AddItem(goods.m_iItemindex, goods.m_iCount);
    }
}

bool Player::Pay(const std::vector<ZGS_MYITEM>& price, std::vector<ZGS_MYITEM>* totals) {
    for (const ZGS_MYITEM& c : price) {
        const int64_t have = c.m_iItemindex == kGoldItem      ? account.m_lGold
                             : c.m_iItemindex == kCrystalItem ? account.m_iCrystal
                                                              : ItemCount(c.m_iItemindex);
        if (c.m_iCount < 0 || have < c.m_iCount) return false;
    }
    for (const ZGS_MYITEM& c : price) {
        Give({c.m_iItemindex, -c.m_iCount});
        if (totals != nullptr && c.m_iItemindex != kGoldItem && c.m_iItemindex != kCrystalItem)
            totals->push_back({c.m_iItemindex, ItemCount(c.m_iItemindex)});
    }
    return true;
}

namespace {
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

const Offer* Player::OfferOf(const std::string& kind, int32_t index) const {
    const auto k = catalogue.find(kind);
    if (k == catalogue.end()) return nullptr;
    const auto r = k->second.find(index);
    return r != k->second.end() ? &r->second : nullptr;
}

std::vector<ZGS_MYITEM> Player::Grant(const Offer& offer) {
    for (const ZGS_MYITEM& i : offer.items) Give(i);
    account.m_lGold += offer.gold;
    account.m_iCrystal += offer.crystal;
    account.m_lExp += offer.exp;
    return offer.items;
}

int64_t NowDigits() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return (utc.tm_year + 1900) * 10000000000LL + (utc.tm_mon + 1) * 100000000LL + utc.tm_mday * 1000000LL +
           utc.tm_hour * 10000LL + utc.tm_min * 100LL + utc.tm_sec;
}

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

Offer LoadOffer(const Json& j) {
    Offer r;
    Get(j, "ITEMS", r.items);
    Get(j, "GOLD", r.gold);
    Get(j, "CRYSTAL", r.crystal);
    Get(j, "EXP", r.exp);
    Get(j, "PRICE", r.price);
    Get(j, "NEED", r.need);
    Get(j, "POINTS", r.points);
    return r;
}

void LoadAccount(const Json& j, Player& p) {
    FromValue(j, p.account);
    Get(j, "ACCOUNTSERVER", p.accountServer);
    Get(j, "MISSIONSTARS", p.stars);
    Get(ObjectAt(j, "EXPLORE"), "EXPLORES", p.explore.m_arrExplores);
    Get(ObjectAt(j, "EXPLORE"), "ADVERCOUNT", p.explore.m_iAdvercount);
    Get(j, "RELATIONSHIPS", p.relationships);
    Get(ObjectAt(j, "PAIDMISSIONS"), "CHAPTERS", p.paidmissions.m_arrChapters);
    Get(ObjectAt(j, "PAIDMISSIONS"), "INDEXES", p.paidmissions.m_arrIndexes);
    const Json fleet = ObjectAt(j, "FLEET");
    Get(fleet, "SPACESHIPS", p.spaceships);
    Get(fleet, "OPERATORS", p.operators);
    Get(fleet, "STRIKERS", p.strikers);
    Get(fleet, "PARTS", p.parts);
    Get(fleet, "OPERATOREQUIPS", p.operatorequips);
    Get(fleet, "SPACESHIPEQUIPS", p.spaceshipequips);
    Get(fleet, "TEAMS", p.teams);
    Get(fleet, "PVPTEAMS", p.pvpteams);
    Get(fleet, "LOBBYSETS", p.lobbysets.m_arrDatas);
    Get(fleet, "LOBBYSET", p.lobbysets.m_iEditindex);
}

void LoadMails(const Json& j, Player& p) {
    for (const Json& m : ListAt(j, "MAILS")) {
        Mail mail;
        FromValue(m, mail.head);
        if (mail.head.m_lSenddate == 0) mail.head.m_lSenddate = NowDigits();  // sent just now
        Get(m, "ITEMCOUNTS", mail.counts);
        Get(m, "TEXT", mail.text);
        p.mails.push_back(std::move(mail));
    }
}

void LoadQuests(const Json& j, Player& p) {
    Get(j, "QUESTS", p.quests);
    Get(j, "EVENTQUESTS", p.eventquests);
    Get(j, "ATTENDANCEREWARDS", p.attendancerewards);
    for (const Json& m : ListAt(j, "MILESTONES")) {
        Milestone milestone;
        Get(m, "NEEDPOINT", milestone.points);
        Get(m, "SKINITEM", milestone.skinitem);
        p.milestones[m.at("MILESTONEINDEX").get<int32_t>()] = milestone;
    }
}

void LoadArena(const Json& j, Player& p) {
    Get(j, "PVPINFOS", p.pvpinfos);
    Get(j, "PVPENEMIES", p.pvpenemies);
    Get(j, "PVPRANKINGS", p.pvprankings);
    Get(j, "ARENACOIN", p.arenacoin);
    for (const Json& r : ListAt(j, "PVPSTORE")) {
        PvpStoreRow row;
        FromValue(r, row.state);
        Get(r, "ITEMINDEX", row.itemindex);
        Get(r, "COUNT", row.count);
        Get(r, "PRICE", row.price);
        Get(r, "LIMIT", row.limit);
        p.pvpstore.push_back(row);
    }
    Get(j, "ABYSSDATA", p.abyss);
    Get(j, "ABYSSRANKING", p.abyssranking);
    const Json& invasion = ObjectAt(j, "INVASION");
    Get(invasion, "LIGHTNINGCOUNT", p.invasion.m_iLightningcount);
    Get(invasion, "LIGHTNINGTIME", p.invasion.m_iLightningtime);
    Get(invasion, "GROUPINDEX", p.invasion.m_iGroupindex);
    Get(invasion, "HELD", p.invasion.m_arrHeld);
    Get(invasion, "ALIMS", p.invasionalims);
}

void LoadHomeworld(const Json& j, Player& p) {
    Get(j, "MAP", p.homeworld);
    Get(j, "REMAINREWARDS", p.remainrewards);
    Get(j, "DECOYS", p.decoys);
    Get(j, "HEALINGROOM", p.healingroom);
}

void LoadStores(const Json& j, Player& p) {
    const char* const kinds[] = {"PACKAGE", "MONTHLY", "MONEY", "SKIN"};
    const Json market = ObjectAt(j, "MARKETPLANET");
    for (size_t k = 0; k < p.market.size(); ++k) Get(market, kinds[k], p.market[k]);
    const Json extra = ObjectAt(j, "EXTRASTORE");
    Get(extra, "SLOTS", p.extrastore);
    Get(extra, "TRADER", p.trader);
    Get(extra, "REFRESHPRICE", p.extrastoreRefreshprice);
    Get(extra, "REMAINTIME", p.extrastoreRemaintime);
    for (const Json& r : ListAt(extra, "ROWS")) {
        ExtraStoreRow row;
        Get(r, "UNIQINDEX", row.uniqindex);
        Get(r, "ITEMINDEX", row.itemindex);
        Get(r, "COUNT", row.count);
        Get(r, "PRICE", row.price);
        Get(r, "ISCRYSTAL", row.crystal);
        p.extrastoreRows.push_back(row);
    }
    Get(ObjectAt(j, "PICKUPGATE"), "CANTRY", p.pickupgate.m_iCantry);
    Get(ObjectAt(j, "PICKUPGATE"), "REMAINSKYCOUNT", p.pickupgate.m_iRemainskycount);
}

void LoadCommunity(const Json& j, Player& p) {
    for (const Json& u : ListAt(j, "PROFILES")) {
        Profile profile;
        FromValue(u, profile.profile);
        Get(u, "MISSIONTEAMS", profile.missionteams);
        p.profiles[u.at("USERINDEX").get<int32_t>()] = profile;
    }
    for (const Json& c : ListAt(j, "COUPONS")) {
        ZGS_MYITEM item;
        FromValue(c, item);
        p.coupons[eng::Utf8ToUtf16(c.at("CODE").get<std::string>())] = item;
    }
    Get(j, "CRYSTALHISTORY", p.moneyhistory[0]);
    Get(j, "GOLDHISTORY", p.moneyhistory[1]);
    for (const Json& n : ListAt(j, "NOTICES")) {
        ZGS_GONGJI notice;
        FromValue(n, notice);
        p.notices.push_back(notice);
        ZGS_GONGJICONTENT content;
        Get(n, "CONTENT", content);
        p.noticecontents[notice.m_iNoticeindex] = content;
    }
    Get(j, "CHATHISTORY", p.chathistory);
}

void LoadOffers(const Json& j, Player& p) {
    for (const auto& [kind, list] : j.items()) {
        for (const Json& r : ListAt(j, kind.c_str()))
            p.catalogue[kind][r.at("INDEX").get<int32_t>()] = LoadOffer(r);
    }
}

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

bool LoadPlayer(const fs::path& playerFile, Player& player, std::string& error) {
    const fs::path dir = playerFile.parent_path();
    struct Part {
        fs::path file;
        bool required;
        std::function<void(const Json&, Player&)> load;
    };
    const Part parts[] = {
        {playerFile, true, LoadAccount},
        {dir / "mails.json", false, LoadMails},
        {dir / "quests.json", false, LoadQuests},
        {dir / "arena.json", false, LoadArena},
        {dir / "homeworld.json", false, LoadHomeworld},
        {dir / "stores.json", false, LoadStores},
        {dir / "community.json", false, LoadCommunity},
        {dir / "catalogue.json", false, LoadOffers},
    };
    Player p;
    for (const Part& part : parts) {
        Json j = Json::object();
        if (!ReadJson(part.file, part.required, j, error)) return false;
        if (!j.is_object()) {
            error = part.file.string() + ": not a record";
            return false;
        }
        try {
            part.load(j, p);
        } catch (const Json::exception& ex) {
            error = part.file.string() + ": " + ex.what();
            return false;
        }
    }
    player = std::move(p);
    return true;
}

}  // namespace devserver
