// The game-wide settings table, kept whole by the data-table store. Field names
// are the table's JSON keys, letter for letter (ACTICESLOTOPEN included).
#pragma once

#include "game/data/jsRecord.h"
#include "game/data/jsUnitrecords.h"

// A colour missing from the table leaves its text unset, which is not the same as an empty string,
// so check a jsText for a value before using it.
struct jsSystemcolor {
    jsText GUNNERY, SPEED, JUDGE, TEMPER;
};

struct jsElementcolor {
    jsText HUMAN, HIVE, ADVANCED, SOLID;
};

struct jsDropcolor {
    jsText NORMAL, RARE, VERYRARE, EPIC;
};

struct jsTimergoldreward {
    int32_t DATA1 = 0, DATA2 = 0;
};

struct jsLevelunlock {
    int32_t LEVEL = 0, HEALINGINDEX = 0, GOLD = 0, CRYSTAL = 0;
};

struct jsFlatprice {
    int32_t SLOTCOUNT = 0;
};

struct jsHealing {
    int32_t STARTSLOT = 0, HEALTIME = 0, HEARTTIME = 0;
    // Unset when the key is missing, set but empty when the table gives an empty array. A reader
    // has to test for the list before walking it.
    std::optional<std::vector<jsLevelunlock>> LEVELUNLOCK;
    std::optional<jsFlatprice> FLATPRICE;
    std::optional<std::vector<jsMentalcolor>> MENTALCOLOR;  // tested in table order
};

struct jsGachyacost {
    int32_t UNIQINDEX = 0, CLEARMISSIONINDEX = 0, ENDDATE = 0;
    // Two separate price lists; the second is not worked out from the first. The test table has a
    // count of 300 in GACHYA1 and 2700 in GACHYA10, not 3000.
    std::optional<std::vector<jsNeeditem>> GACHYA1, GACHYA10;
};

struct jsPvpinfo {
    int32_t PVP1ON1UNLOCK = 0, PVP3ON3UNLOCK = 0, PVP1ON1TICKETTIME = 0, PVP1ON1TICKETCHARGE = 0,
            PVP1ON1TICKETMAX = 0, PVP1ON1UNLOCKMISSION = 0, PVP3ON3TICKETTIME = 0, PVP3ON3TICKETCHARGE = 0,
            PVP3ON3TICKETMAX = 0, PVP3ON3UNLOCKMISSION = 0, PVP3ON3TICKETCRYSTAL = 0;
};

struct jsPremiummonthly {
    int32_t EXPLOREITEMMINUTE = 0, EXPLOREGOLDREWARD = 0, SERVICEHEARTTIME = 0, MISSIONITEMDROP = 0,
            MISSIONBOSSITEMDROP = 0;
};

struct jsMarketplentitembanner {
    std::optional<std::vector<int32_t>> OPERATORAWAKEN, OPERATORLEVELUP, SPACESHIPLEVELUP;
};

struct jsPickuprateinfo {
    jsText ITEMINFOS_ENG, ITEMINFOSSPECIAL_ENG, ITEMINFOSTARGET_ENG, ITEMINFOSPICKUP_ENG, ITEMINFOSTRIKER_ENG,
        ITEMINFOSPARTS_ENG, ALIM;
};

struct jsPickupgateinfo {
    // The test table gives START as 20240301 but DATE as 14, so the two cannot be compared with
    // each other.
    int32_t OPERATORINDEX = 0, START = 0, DATE = 0, SKYCOUNT = 0, EQUIPINDEX = 0, SKILLINDEX = 0,
            TIERINFO = 0;
    std::optional<std::vector<std::string>> OPERATORCONTENT;
    jsText EQUIPCONTENT;
    std::optional<jsPickuprateinfo> RATEINFO;
};

// Dates are yyyyMMdd integers.
struct jsAbysseventinfo {
    jsText EVENTNAME;
    int32_t STARTDATE = 0, ENDDATE = 0, REWARDDATE = 0, TICKETITEMINDEX = 0, DAILYTICKETCOUNT = 0;
    float T = 0;
    int32_t GAMETIME = 0, ELEMENT = 0, ATTACKGAUGE = 0, HPGAUGE = 0, DEFGAUGE = 0, LONGDEFGAUGE = 0,
            SHORTDEFGAUGE = 0;
};

struct jsQuesteventinfo {
    jsText EVENTNAME;
    // Dates in this form compare correctly with < and >, but their difference is not a number of
    // days: 20240201 - 20240131 is 70, though the days are adjacent.
    int32_t STARTDATE = 0, ENDDATE = 0;
    std::optional<std::vector<std::string>> OPERATORICONS, OPERATORSPINES;
    jsText EVENTTEXT;
};

// Owns its whole tree by value, so a copy shares nothing with its source. The nested records have
// to be defined above it, because std::optional needs a complete type.
struct jsServiceArray {
    jsText VERSION;
    int32_t FLEETENERGYA = 0;
    jsText FLEETENERGYANAME;
    int32_t FLEETENERGYB = 0;
    jsText FLEETENERGYBNAME;
    int32_t HEARTMAXCOUNT = 0, LIGHTNINGMAXCOUNT = 0, OPERATORGOLDUNIT = 0, SPACESHIPGOLDUNIT = 0,
            OPERATORAWAKENMAX = 0;
    // A nested record shows whether its key was present. The plain numbers cannot: 0 may come from
    // the table or from a missing key.
    std::optional<jsSystemcolor> SYSTEMCOLOR;
    std::optional<jsElementcolor> ELEMENTCOLOR;
    std::optional<jsDropcolor> DROPCHANCECOLOR;
    int32_t WAVETIME = 0, HPHEALERPER = 0, HPHEALERHITCOUNT = 0;
    std::optional<jsTimergoldreward> TIMERGOLDREWARD;
    int32_t ESSENCECHANGECOUNT = 0, ESSENCECHANGE_STARTDATE = 0, ESSENCECHANGE_ENDDATE = 0;
    // Opening thresholds: see IsOpened.
    int32_t PASSIVESLOT1OPEN = 0, PASSIVESLOT2OPEN = 0, ACTICESLOTOPEN = 0, ESSENCEOPENLEVEL = 0,
            EXTRASTOREOPENLEVEL = 0, STUDYOPENLEVEL = 0, SPACESHIPEQUIPOPENLEVEL = 0,
            OPERATOREQUIPOPENLEVEL = 0, PVPSTOREOPENLEVEL = 0, MOIWAROPENLEVEL = 0, GACHYAOPENLEVEL = 0,
            RELATIONOPENLEVEL = 0, MARKETPLANETOPENLEVEL = 0, EXPLOREOPENLEVEL = 0, MOSUNGOPENLEVEL = 0,
            MOSUNGDAYCOUNT = 0, EXPLOREALLRECVOPENLEVEL = 0, AUTOPLAYOPENLEVEL = 0, LOOPPLAYOPENLEVEL = 0,
            FASTPLAYOPENLEVEL = 0, ACEMODEOPENLEVEL = 0, LEGENDMODEOPENLEVEL = 0, LIBRARYOPENLEVEL = 0,
            PAIDMISSIONOPENLEVEL = 0, STRIKERSTARTLEVEL = 0, STRIKER3OPENLEVEL = 0, INVASIONOPENLEVEL = 0,
            INVASIONDANGERLEVEL = 0;
    // Being set does not mean being complete. A table with "HEALING": {"HEALTIME": 1} gives a
    // record whose STARTSLOT is 0 and whose lists and FLATPRICE are unset, so test those
    // separately.
    std::optional<jsHealing> HEALING;
    float STRIKERCOMMONCOOLTIME = 0;
    int32_t MAXFATIGUE = 0, GOLDGACHYALIMITCOUNT = 0;
    float CRITICALDAMAGECAP = 0;  // percent
    std::optional<std::vector<jsGachyacost>> GACHYACOST;
    std::optional<jsPvpinfo> PVP;
    std::optional<jsPremiummonthly> PREMIUMMONTHLYPAYMENT;
    std::optional<jsMarketplentitembanner> MARKETPLANETITEMBANNER;
    std::optional<jsPickupgateinfo> PICKUPGATEINFO;
    std::optional<jsAbysseventinfo> ABYSSEVENT;
    std::optional<jsQuesteventinfo> QUESTEVENT;

    // A feature, button or slot whose threshold is one of the *OPENLEVEL keys,
    // PASSIVESLOT1OPEN, PASSIVESLOT2OPEN or ACTICESLOTOPEN is available once the
    // player's last cleared normal mission (the user manager's NORMALLASTMISSION)
    // has reached it.
    static bool IsOpened(int32_t openlevel, int32_t normallastmission) {
        // Equality counts as reached: with a threshold of 105, mission 104 is too early and 105
        // opens it. A threshold of 0 is open for a player at 0. MOSUNGDAYCOUNT, STRIKERSTARTLEVEL
        // and INVASIONDANGERLEVEL are declared among the thresholds but do not fall under this
        // rule.
        return normallastmission >= openlevel;
    }
};

// Declarations only; the bodies are in jsGamesettings.cpp. A call with a JSON type that is not
// instantiated there compiles but fails to link.
template <class J>
void from_json(const J& j, jsSystemcolor& r);
template <class J>
void from_json(const J& j, jsElementcolor& r);
template <class J>
void from_json(const J& j, jsDropcolor& r);
template <class J>
void from_json(const J& j, jsTimergoldreward& r);
template <class J>
void from_json(const J& j, jsLevelunlock& r);
template <class J>
void from_json(const J& j, jsFlatprice& r);
template <class J>
void from_json(const J& j, jsHealing& r);
template <class J>
void from_json(const J& j, jsGachyacost& r);
template <class J>
void from_json(const J& j, jsPvpinfo& r);
template <class J>
void from_json(const J& j, jsPremiummonthly& r);
template <class J>
void from_json(const J& j, jsMarketplentitembanner& r);
template <class J>
void from_json(const J& j, jsPickuprateinfo& r);
template <class J>
void from_json(const J& j, jsPickupgateinfo& r);
template <class J>
void from_json(const J& j, jsAbysseventinfo& r);
template <class J>
void from_json(const J& j, jsQuesteventinfo& r);
template <class J>
void from_json(const J& j, jsServiceArray& r);
