#include "game/data/jsGamesettings.h"

#include "game/data/jsRead.h"

void from_json(const nlohmann::json& j, jsSystemcolor& r) {
    jsExpectObject(j);
    JSR(GUNNERY);
    JSR(SPEED);
    JSR(JUDGE);
    JSR(TEMPER);
}

void from_json(const nlohmann::json& j, jsElementcolor& r) {
    jsExpectObject(j);
    JSR(HUMAN);
    JSR(HIVE);
    JSR(ADVANCED);
    JSR(SOLID);
}

void from_json(const nlohmann::json& j, jsDropcolor& r) {
    jsExpectObject(j);
    JSR(NORMAL);
    JSR(RARE);
    JSR(VERYRARE);
    JSR(EPIC);
}

void from_json(const nlohmann::json& j, jsTimergoldreward& r) {
    jsExpectObject(j);
    JSR(DATA1);
    JSR(DATA2);
}

void from_json(const nlohmann::json& j, jsLevelunlock& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(HEALINGINDEX);
    JSR(GOLD);
    JSR(CRYSTAL);
}

void from_json(const nlohmann::json& j, jsFlatprice& r) {
    jsExpectObject(j);
    JSR(SLOTCOUNT);
}

void from_json(const nlohmann::json& j, jsHealing& r) {
    jsExpectObject(j);
    JSR(STARTSLOT);
    JSR(HEALTIME);
    JSR(HEARTTIME);
    JSR(LEVELUNLOCK);
    JSR(FLATPRICE);
    JSR(MENTALCOLOR);
}

void from_json(const nlohmann::json& j, jsGachyacost& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(CLEARMISSIONINDEX);
    JSR(ENDDATE);
    JSR(GACHYA1);
    JSR(GACHYA10);
}

void from_json(const nlohmann::json& j, jsPvpinfo& r) {
    jsExpectObject(j);
    JSR(PVP1ON1UNLOCK);
    JSR(PVP3ON3UNLOCK);
    JSR(PVP1ON1TICKETTIME);
    JSR(PVP1ON1TICKETCHARGE);
    JSR(PVP1ON1TICKETMAX);
    JSR(PVP1ON1UNLOCKMISSION);
    JSR(PVP3ON3TICKETTIME);
    JSR(PVP3ON3TICKETCHARGE);
    JSR(PVP3ON3TICKETMAX);
    JSR(PVP3ON3UNLOCKMISSION);
    JSR(PVP3ON3TICKETCRYSTAL);
}

void from_json(const nlohmann::json& j, jsPremiummonthly& r) {
    jsExpectObject(j);
    JSR(EXPLOREITEMMINUTE);
    JSR(EXPLOREGOLDREWARD);
    JSR(SERVICEHEARTTIME);
    JSR(MISSIONITEMDROP);
    JSR(MISSIONBOSSITEMDROP);
}

void from_json(const nlohmann::json& j, jsMarketplentitembanner& r) {
    jsExpectObject(j);
    JSR(OPERATORAWAKEN);
    JSR(OPERATORLEVELUP);
    JSR(SPACESHIPLEVELUP);
}

void from_json(const nlohmann::json& j, jsPickuprateinfo& r) {
    jsExpectObject(j);
    JSR(ITEMINFOS_ENG);
    JSR(ITEMINFOSSPECIAL_ENG);
    JSR(ITEMINFOSTARGET_ENG);
    JSR(ITEMINFOSPICKUP_ENG);
    JSR(ITEMINFOSTRIKER_ENG);
    JSR(ITEMINFOSPARTS_ENG);
    JSR(ALIM);
}

void from_json(const nlohmann::json& j, jsPickupgateinfo& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(START);
    JSR(DATE);
    JSR(SKYCOUNT);
    JSR(EQUIPINDEX);
    JSR(SKILLINDEX);
    JSR(TIERINFO);
    JSR(OPERATORCONTENT);
    JSR(EQUIPCONTENT);
    JSR(RATEINFO);
}

void from_json(const nlohmann::json& j, jsAbysseventinfo& r) {
    jsExpectObject(j);
    JSR(EVENTNAME);
    JSR(STARTDATE);
    JSR(ENDDATE);
    JSR(REWARDDATE);
    JSR(TICKETITEMINDEX);
    JSR(DAILYTICKETCOUNT);
    JSR(T);
    JSR(GAMETIME);
    JSR(ELEMENT);
    JSR(ATTACKGAUGE);
    JSR(HPGAUGE);
    JSR(DEFGAUGE);
    JSR(LONGDEFGAUGE);
    JSR(SHORTDEFGAUGE);
}

void from_json(const nlohmann::json& j, jsQuesteventinfo& r) {
    jsExpectObject(j);
    JSR(EVENTNAME);
    JSR(STARTDATE);
    JSR(ENDDATE);
    JSR(OPERATORICONS);
    JSR(OPERATORSPINES);
    JSR(EVENTTEXT);
}

void from_json(const nlohmann::json& j, jsServiceArray& r) {
    jsExpectObject(j);
    JSR(VERSION);
    JSR(FLEETENERGYA);
    JSR(FLEETENERGYANAME);
    JSR(FLEETENERGYB);
    JSR(FLEETENERGYBNAME);
    JSR(HEARTMAXCOUNT);
    JSR(LIGHTNINGMAXCOUNT);
    JSR(OPERATORGOLDUNIT);
    JSR(SPACESHIPGOLDUNIT);
    JSR(OPERATORAWAKENMAX);
    JSR(SYSTEMCOLOR);
    JSR(ELEMENTCOLOR);
    JSR(DROPCHANCECOLOR);
    JSR(WAVETIME);
    JSR(HPHEALERPER);
    JSR(HPHEALERHITCOUNT);
    JSR(TIMERGOLDREWARD);
    JSR(ESSENCECHANGECOUNT);
    JSR(ESSENCECHANGE_STARTDATE);
    JSR(ESSENCECHANGE_ENDDATE);
    JSR(PASSIVESLOT1OPEN);
    JSR(PASSIVESLOT2OPEN);
    JSR(ACTICESLOTOPEN);
    JSR(ESSENCEOPENLEVEL);
    JSR(EXTRASTOREOPENLEVEL);
    JSR(STUDYOPENLEVEL);
    JSR(SPACESHIPEQUIPOPENLEVEL);
    JSR(OPERATOREQUIPOPENLEVEL);
    JSR(PVPSTOREOPENLEVEL);
    JSR(MOIWAROPENLEVEL);
    JSR(GACHYAOPENLEVEL);
    JSR(RELATIONOPENLEVEL);
    JSR(MARKETPLANETOPENLEVEL);
    JSR(EXPLOREOPENLEVEL);
    JSR(MOSUNGOPENLEVEL);
    JSR(MOSUNGDAYCOUNT);
    JSR(EXPLOREALLRECVOPENLEVEL);
    JSR(AUTOPLAYOPENLEVEL);
    JSR(LOOPPLAYOPENLEVEL);
    JSR(FASTPLAYOPENLEVEL);
    JSR(ACEMODEOPENLEVEL);
    JSR(LEGENDMODEOPENLEVEL);
    JSR(LIBRARYOPENLEVEL);
    JSR(PAIDMISSIONOPENLEVEL);
    JSR(STRIKERSTARTLEVEL);
    JSR(STRIKER3OPENLEVEL);
    JSR(INVASIONOPENLEVEL);
    JSR(INVASIONDANGERLEVEL);
    JSR(HEALING);
    JSR(STRIKERCOMMONCOOLTIME);
    JSR(MAXFATIGUE);
    JSR(GOLDGACHYALIMITCOUNT);
    JSR(CRITICALDAMAGECAP);
    JSR(GACHYACOST);
    JSR(PVP);
    JSR(PREMIUMMONTHLYPAYMENT);
    JSR(MARKETPLANETITEMBANNER);
    JSR(PICKUPGATEINFO);
    JSR(ABYSSEVENT);
    JSR(QUESTEVENT);
}
