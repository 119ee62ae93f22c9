// Table records of the game's content and economy outside battle: chapters and
// missions, mail templates, user levels and research, items, speeches,
// explorations, the extra store, the planet market, buff cards, decoy fuel,
// help, attendance, popup messages and tutorial popups. Field names are the
// tables' JSON keys, letter for letter (LEVEINFO, COTENT, OPERATORINEX).
#pragma once

#include "game/data/jsBattlerecords.h"
#include "game/data/jsRecord.h"
#include "game/data/jsUnitrecords.h"

// ---- chapters and missions ----

struct jsMissionmodes {
    // Each list is optional by itself. A disengaged optional and an engaged but empty vector are
    // different states, so test the optional before using the vector.
    std::optional<std::vector<int32_t>> NORMAL, ACE, LEGEND;
};

struct jsMapindexes {
    std::optional<std::vector<int32_t>> INDEXES;
};

struct jsChapter {
    int32_t UNIQINDEX = 0;
    jsText NAME;
    std::optional<jsMissionmodes> MISSIONS;
    // A list of lists with a record in between: the first index of the third entry is
    // (*MAPINDEXES)[2].INDEXES, then element 0, and both optionals need a check on the way.
    std::optional<std::vector<jsMapindexes>> MAPINDEXES;

    // The missions of mode 0 (normal), 1 (ace) or 2 (legend); none for another mode or none listed.
    const std::optional<std::vector<int32_t>>* ModeMissions(int64_t mode) const {
        // Guards the dereferences below, since MISSIONS->NORMAL on a disengaged optional is
        // undefined behavior.
        if (!MISSIONS) return nullptr;
        // The cases return the address of the optional, not of the vector, so a caller has to test
        // the pointer and then the optional. Mode 1 gives the address of ACE even when ACE holds
        // no list, while mode 3 or -1 gives nullptr. The pointer leads into this chapter, so it
        // must not outlive the chapter or a reset of MISSIONS.
        switch (mode) {
            case 0:
                return &MISSIONS->NORMAL;
            case 1:
                return &MISSIONS->ACE;
            case 2:
                return &MISSIONS->LEGEND;
            default:
                return nullptr;
        }
    }
};

struct jsChapterdataArray {
    std::optional<std::vector<jsChapter>> CHAPTERS;
};

// Items and parts are lists, while operators and rare metals are one record each, so code that
// walks the rewards cannot treat the four members alike.
struct jsMission {
    jsText NAME, ICON;
    int32_t FLEETEXP = 0, ELEMENT = 0, FATIGUE = 0;
    std::optional<jsWaveinfo> GENERALWAVES, BOSSWAVE;
    std::optional<std::vector<jsRewarditem>> REWARDITEMS;
    std::optional<jsRewardoperators> REWARDOPERATORS;
    std::optional<jsRewardraremetals> REWARDRAREMETALS;
    std::optional<std::vector<jsRewardparts>> REWARDPARTS;
};

// ---- mail ----

struct jsMailinfo {
    int32_t UNIQINDEX = 0;
    jsText CHECKTYPE;
    int32_t DATA1 = 0;
    jsText MAILCONTENT;  // a plain text here; market offers carry records
    // A list in spite of the singular key, so one mail can carry several rewards.
    std::optional<std::vector<jsRewarditem>> REWARDITEM;
};

struct jsMailArray {
    std::optional<std::vector<jsMailinfo>> MAILS;
};

struct jsMailContent {
    jsText TITLE, CONTENT;
};

// ---- user levels and research ----

struct jsAbilityinfo {
    int32_t INDEX = 0, ABILITYTYPE = 0;
    jsText NAME, TITLE_ENG, DESC_ENG, LEVELUPPOPUP_ENG, DESCTEXT_ENG;
    int32_t ISDEL = 0;
    jsText DATAADD;
    // Nothing here fixes the length, so check that a position exists before indexing.
    std::optional<std::vector<float>> DATAS;
};

struct jsUsersArray {
    std::optional<std::vector<int32_t>> EXPS;
    std::optional<std::vector<jsAbilityinfo>> ABILITYINFO;
};

// ---- items ----

struct jsIteminfo {
    jsText TYPE, NAME, INFO;
    // The numbers and their text partners are separate members, not arrays. Code that goes through
    // them has to name each pair, and a new pair must be added here and in the reader.
    int32_t INDEX = 0, PACKAGE = 0, DATA1 = 0, DATA2 = 0;
    jsText DATA21;
    int32_t DATA3 = 0;
    jsText DATA31;
    int32_t DATA4 = 0;
    jsText DATA41;
    int32_t DATA5 = 0;
    jsText DATA51;
    int32_t DATA6 = 0;
    jsText DATA61;
    int32_t DATA7 = 0;
    jsText DATA71;
    int32_t DATA8 = 0;
    jsText DATA81;
    int32_t DATA9 = 0;
    jsText DATA91;
    jsText ICON;
    int32_t REFUND = 0, ISSELECTPACKAGE = 0;
};

struct jsItemsArray {
    std::optional<std::vector<jsIteminfo>> INFORMATION;
};

struct jsItemexchange {
    int32_t ITEMINDEX = 0, COUNT = 0;
};

// ---- speeches ----

struct jsLobbyspeeches {
    // Each situation has its own list of lines. An engaged list can still be empty, so check the
    // size before picking a line; a remainder by size 0 is undefined.
    std::optional<std::vector<std::string>> MISSIONCLEAR, MISSIONFAIL, ACCOUNTLEVELUP, IDLING;
};

struct jsBattlespeeches {
    std::optional<std::vector<std::string>> MISSIONCLEAR, MISSIONFAIL, WARNING, IDLING, BOSSIN, MONSTERCLEAR;
};

struct jsHealspeeches {
    std::optional<std::vector<std::string>> HEALSTART, HEALING;
};

struct jsLevelingpeeches {
    std::optional<std::vector<std::string>> LEVELUP, RANKUP;
};

// Reaching a line takes three checks: the group, such as LOBBY, then the list inside it, such as
// IDLING, then that the list is not empty.
struct jsOperatorspeech {
    int32_t UNIQINDEX = 0;
    std::optional<jsLobbyspeeches> LOBBY;
    std::optional<jsBattlespeeches> BATTLE;
    std::optional<jsHealspeeches> HEALING;
    std::optional<jsLevelingpeeches> LEVELING;
};

struct jsSpeechArray {
    std::optional<std::vector<jsOperatorspeech>> OPERATORS;
};

// ---- explorations ----

struct jsExploreitem : jsRewarditem {
    // Added to the inherited reward fields. Copying the item into a plain jsRewarditem slices this
    // member off.
    int32_t CHANGETYPE = 0;
};

// A single element can be passed as a jsRewarditem reference, but a vector of these is unrelated
// to a vector of jsRewarditem or of jsExploreitem, so shared code has to work element by element
// or be a template.
struct jsSpecialitem : jsRewarditem {
    int32_t MATCHTYPE = 0;
};

struct jsExploretable {
    int32_t UNIQINDEX = 0, MISSIONINDEX = 0;
    std::optional<std::vector<std::string>> OPERATORRANK, GAMEITEMICON;
    // GOLDMINUTE and ITEMMINUTE start at 0, so code that divides by either has to rule out 0
    // first.
    int32_t GOLDMINUTE = 0, GOLDREWARD = 0, ITEMMINUTE = 0;
    std::optional<std::vector<jsExploreitem>> ITEMREWARD;
    std::optional<std::vector<int32_t>> SPECIALCONDITION;
    std::optional<std::vector<jsSpecialitem>> SPECIALREWARD;
    int32_t TOTALTIME = 0;
    // IDLEENEMYINDEX is text like the rest of this row, unlike the integer MISSIONINDEX above, so
    // using it as a number takes a conversion.
    jsText IDLEENEMYINDEX, IDLEBACKGROUND, IDLEOBJECT1, IDLEOBJECT2, IDLEOBJECT3;
};

struct jsExploreArray {
    int32_t WORKMAXCOUNT = 0;
    std::optional<std::vector<jsExploretable>> EXPLORE;
};

// ---- extra store ----

struct jsExtrastoreNpcLevel {
    int32_t LEVEL = 0;
    std::optional<std::vector<std::string>> HELLOMSG;
    int32_t PRESENTITEM = 0;
    jsText LOG;
};

struct jsExtrastoreNpc {
    int32_t UNIQINDEX = 0;
    jsText NAME, PREFAB;
    int32_t CRYSTAL1 = 0, GOLD1 = 0;
    // Each entry carries its own LEVEL, and nothing here ties that to its position, so entry 0
    // need not be level 0 or 1.
    std::optional<std::vector<jsExtrastoreNpcLevel>> LEVEINFO;
};

struct jsExtrastoreItemsDetail {
    int32_t UNIQINDEX = 0;
    jsText GRADE, NAME;
    // The record does not enforce that SALEMIN is at most SALEMAX; code that uses them as a range
    // has to allow for that.
    int32_t ITEMINDEX = 0, ITEMCOUNT = 0, BUYLIMITCOUNT = 0, ISCRYSTAL = 0, PRICE = 0, SALEMIN = 0,
            SALEMAX = 0;
};

struct jsExtrastoreItems {
    std::optional<std::vector<jsExtrastoreItemsDetail>> MAJOR, MINOR;
};

// The nested records are optional while RESETCRYSTAL is a plain number, so a 0 there does not
// reveal whether the table gave a value.
struct jsExtrastore {
    std::optional<std::vector<jsExtrastoreNpc>> NPC;
    std::optional<jsOperatorlevelupinfo> LEVELUPINFO;
    int32_t RESETCRYSTAL = 0;
    std::optional<jsExtrastoreItems> ITEMS;
};

struct jsExtrastoreArray {
    std::optional<jsExtrastore> NPCINFO;
};

// ---- planet market ----

struct jsMarketplanetitem {
    int32_t UNIQINDEX = 0, ITEMINDEX = 0;
    jsText NAME;
    int32_t ORDERINDEX = 0;
    jsText BANNERPREFAB;
    int32_t BANNERSIZE = 0, MONEYTYPE = 0, PRICE = 0;
    std::optional<std::vector<jsMailContent>> MAILCONTENT;
    int32_t MAILEXPIRE = 0, SHOWCONDITION = 0, SHOWCONDDATA = 0, SHOWPERIOD = 0, SELLCOUNT = 0,
            NEXTSOLDOUT = 0;
};

struct jsMarketplanetSkinitem {
    int32_t UNIQINDEX = 0, OPERATORINEX = 0, OPERATORSKIN = 0;
    jsText NAME, BANNERPREFAB;
    int32_t BANNERSIZE = 0, MONEYTYPE = 0, PRICE = 0;
};

struct jsMarketplanetSkinsale {
    int32_t UNIQINDEX = 0, SALEPER = 0;
    jsText NAME, BANNERPREFAB;
    int32_t BANNERSIZE = 0, SALEPERIOD = 0;
};

// Offers in the first three lists have the same type and do not record which list they came from,
// so code that merges them must keep track of that itself.
struct jsMarketpalnetArray {
    std::optional<std::vector<jsMarketplanetitem>> PACKAGE, MONTHLY, MONEY;
    std::optional<std::vector<jsMarketplanetSkinitem>> SKINS;
};

// ---- buff cards, decoy, help, attendance, popup messages, tutorials ----

struct jsBuffData {
    int32_t UNIQINDEX = 0;
    jsText NAME, ICON, BUTTONIMG;
    int32_t APPLYTYPE = 0;
    std::optional<std::vector<float>> VALUES;
    // A list of integers, where PRICE in the market and extra store records is a single integer.
    std::optional<std::vector<int32_t>> PRICE;
    int32_t SHOWRATE = 0;  // slots the buff takes in the draw table
};

struct jsBuffArray {
    std::optional<std::vector<int32_t>> SHOWRATE;
    // A double, so arithmetic with the integer PRICE entries gives a double, and converting back
    // drops the fraction: 7.5 becomes 7.
    double BUFFINFLATION = 0;
    std::optional<std::vector<jsBuffData>> BUFFS;
};

// One VALUE stands beside a whole list of numbers: with INDEX [4, 5] and VALUE 10, both 4 and 5
// belong to the record that holds 10.
struct jsDecoyitem {
    std::optional<std::vector<int32_t>> INDEX;
    int32_t VALUE = 0;
};

struct jsDecoyArray {
    std::optional<std::vector<jsDecoyitem>> USEITEMS;
};

// Titles and contents are separate vectors with no rule here that their lengths match, so code
// that pairs them by position has to check both sizes.
struct jsHelppopupArray {
    std::optional<std::vector<std::string>> HELPTITLES_ENG, HELPCONTENTS_ENG;
};

struct jsAttendance {
    std::optional<std::vector<std::string>> DAILYREWARDS, CUMULREWARDS;
};

// Both members use the same layout and are optional independently, so one can be present without
// the other.
struct jsAttendanceArray {
    std::optional<jsAttendance> GENERALUSER, LONGTIMENOSEE;
};

// ID is text, unlike the integer UNIQINDEX that identifies many other records here.
struct jsPopupMessage {
    jsText ID, CONTENT, ENG, ARB;
};

struct jsPopupMessageArray {
    std::optional<std::vector<jsPopupMessage>> POPUPMESSAGE;
};

struct jsTutoScreen {
    jsText IMAGE, COTENT, COTENT_ENG;
};

struct jsTutoPopups {
    int32_t UNIQINDEX = 0, TUTORIAL = 0;
    // The vector keeps the order of its entries, so position is what tells one screen from the
    // next; jsTutoScreen has no number of its own.
    std::optional<std::vector<jsTutoScreen>> SCREEN;
};

struct jsTutorialPopupArray {
    std::optional<std::vector<jsTutoPopups>> TUTOPOPUPS;
};

// Declarations only; the bodies are in the source file. The overloads differ in their second
// parameter, and J stands for the JSON type. A new record needs its struct, a declaration here,
// and a body with a JS_READER line there.
template <class J>
void from_json(const J& j, jsMissionmodes& r);
template <class J>
void from_json(const J& j, jsMapindexes& r);
template <class J>
void from_json(const J& j, jsChapter& r);
template <class J>
void from_json(const J& j, jsChapterdataArray& r);
template <class J>
void from_json(const J& j, jsMission& r);
template <class J>
void from_json(const J& j, jsMailinfo& r);
template <class J>
void from_json(const J& j, jsMailArray& r);
template <class J>
void from_json(const J& j, jsMailContent& r);
template <class J>
void from_json(const J& j, jsAbilityinfo& r);
template <class J>
void from_json(const J& j, jsUsersArray& r);
template <class J>
void from_json(const J& j, jsIteminfo& r);
template <class J>
void from_json(const J& j, jsItemsArray& r);
template <class J>
void from_json(const J& j, jsItemexchange& r);
template <class J>
void from_json(const J& j, jsLobbyspeeches& r);
template <class J>
void from_json(const J& j, jsBattlespeeches& r);
template <class J>
void from_json(const J& j, jsHealspeeches& r);
template <class J>
void from_json(const J& j, jsLevelingpeeches& r);
template <class J>
void from_json(const J& j, jsOperatorspeech& r);
template <class J>
void from_json(const J& j, jsSpeechArray& r);
// The derived items need their own declarations. Without this one, a jsExploreitem would still
// bind to the jsRewarditem overload, and CHANGETYPE would quietly stay 0.
template <class J>
void from_json(const J& j, jsExploreitem& r);
template <class J>
void from_json(const J& j, jsSpecialitem& r);
template <class J>
void from_json(const J& j, jsExploretable& r);
template <class J>
void from_json(const J& j, jsExploreArray& r);
template <class J>
void from_json(const J& j, jsExtrastoreNpcLevel& r);
template <class J>
void from_json(const J& j, jsExtrastoreNpc& r);
template <class J>
void from_json(const J& j, jsExtrastoreItemsDetail& r);
template <class J>
void from_json(const J& j, jsExtrastoreItems& r);
template <class J>
void from_json(const J& j, jsExtrastore& r);
template <class J>
void from_json(const J& j, jsExtrastoreArray& r);
template <class J>
void from_json(const J& j, jsMarketplanetitem& r);
template <class J>
void from_json(const J& j, jsMarketplanetSkinitem& r);
template <class J>
void from_json(const J& j, jsMarketplanetSkinsale& r);
template <class J>
void from_json(const J& j, jsMarketpalnetArray& r);
template <class J>
void from_json(const J& j, jsBuffData& r);
template <class J>
void from_json(const J& j, jsBuffArray& r);
template <class J>
void from_json(const J& j, jsDecoyitem& r);
template <class J>
void from_json(const J& j, jsDecoyArray& r);
template <class J>
void from_json(const J& j, jsHelppopupArray& r);
template <class J>
void from_json(const J& j, jsAttendance& r);
template <class J>
void from_json(const J& j, jsAttendanceArray& r);
template <class J>
void from_json(const J& j, jsPopupMessage& r);
template <class J>
void from_json(const J& j, jsPopupMessageArray& r);
template <class J>
void from_json(const J& j, jsTutoScreen& r);
template <class J>
void from_json(const J& j, jsTutoPopups& r);
template <class J>
void from_json(const J& j, jsTutorialPopupArray& r);
