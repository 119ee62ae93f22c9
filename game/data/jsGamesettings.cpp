/*
 * Turns the JSON of the settings table into the records declared in jsGamesettings.h. Each
 * from_json first checks that its value is an object, then reads the named keys one by one into
 * the fields of the same name; jsServiceArray is the root and the other records fill its nested
 * fields. The tests pin the contract: a missing key leaves the field's default, an unknown key is
 * passed over, and a value of the wrong kind throws type_error. The header only declares these
 * templates, so their bodies can be instantiated only here.
 */
#include "game/data/jsGamesettings.h"

#include "game/data/jsRead.h"

template <class J>
void from_json(const J& j, jsSystemcolor& r) {
    jsExpectObject(j);
    JSR(GUNNERY);
    JSR(SPEED);
    JSR(JUDGE);
    JSR(TEMPER);
}
// A new record takes three pieces: its reader in this file, this line after the reader, and the
// matching declaration in the header.
JS_READER(jsSystemcolor);

template <class J>
void from_json(const J& j, jsElementcolor& r) {
    // Checked before any key is read, so a table with "ELEMENTCOLOR": "#fff" ends in a type_error
    // and not in a record whose colours are all unset.
    jsExpectObject(j);
    JSR(HUMAN);
    JSR(HIVE);
    JSR(ADVANCED);
    JSR(SOLID);
}
JS_READER(jsElementcolor);

template <class J>
void from_json(const J& j, jsDropcolor& r) {
    jsExpectObject(j);
    JSR(NORMAL);
    JSR(RARE);
    JSR(VERYRARE);
    JSR(EPIC);
}
JS_READER(jsDropcolor);

template <class J>
void from_json(const J& j, jsTimergoldreward& r) {
    jsExpectObject(j);
    JSR(DATA1);
    JSR(DATA2);
}
JS_READER(jsTimergoldreward);

template <class J>
void from_json(const J& j, jsLevelunlock& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(HEALINGINDEX);
    JSR(GOLD);
    JSR(CRYSTAL);
}
JS_READER(jsLevelunlock);

template <class J>
void from_json(const J& j, jsFlatprice& r) {
    jsExpectObject(j);
    JSR(SLOTCOUNT);
}
JS_READER(jsFlatprice);

template <class J>
void from_json(const J& j, jsHealing& r) {
    jsExpectObject(j);
    JSR(STARTSLOT);
    JSR(HEALTIME);
    JSR(HEARTTIME);
    JSR(LEVELUNLOCK);
    JSR(FLATPRICE);
    // Has to be an array even for a single band, since a lone object throws. Its order must
    // survive the read because the bands are tested in table order.
    JSR(MENTALCOLOR);
}
JS_READER(jsHealing);

template <class J>
void from_json(const J& j, jsGachyacost& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(CLEARMISSIONINDEX);
    JSR(ENDDATE);
    JSR(GACHYA1);
    JSR(GACHYA10);
}
JS_READER(jsGachyacost);

template <class J>
void from_json(const J& j, jsPvpinfo& r) {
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
JS_READER(jsPvpinfo);

template <class J>
void from_json(const J& j, jsPremiummonthly& r) {
    jsExpectObject(j);
    JSR(EXPLOREITEMMINUTE);
    JSR(EXPLOREGOLDREWARD);
    JSR(SERVICEHEARTTIME);
    JSR(MISSIONITEMDROP);
    JSR(MISSIONBOSSITEMDROP);
}
JS_READER(jsPremiummonthly);

template <class J>
void from_json(const J& j, jsMarketplentitembanner& r) {
    jsExpectObject(j);
    // An empty array gives a list that is set but has no entries; a missing key leaves the list
    // unset.
    JSR(OPERATORAWAKEN);
    JSR(OPERATORLEVELUP);
    JSR(SPACESHIPLEVELUP);
}
JS_READER(jsMarketplentitembanner);

template <class J>
void from_json(const J& j, jsPickuprateinfo& r) {
    jsExpectObject(j);
    JSR(ITEMINFOS_ENG);
    JSR(ITEMINFOSSPECIAL_ENG);
    JSR(ITEMINFOSTARGET_ENG);
    JSR(ITEMINFOSPICKUP_ENG);
    JSR(ITEMINFOSTRIKER_ENG);
    JSR(ITEMINFOSPARTS_ENG);
    JSR(ALIM);
}
JS_READER(jsPickuprateinfo);

template <class J>
void from_json(const J& j, jsPickupgateinfo& r) {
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
JS_READER(jsPickupgateinfo);

template <class J>
void from_json(const J& j, jsAbysseventinfo& r) {
    jsExpectObject(j);
    JSR(EVENTNAME);
    // The date has to be a JSON number: 20240501 is read, while "20240501" in quotes throws and is
    // not converted.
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
JS_READER(jsAbysseventinfo);

template <class J>
void from_json(const J& j, jsQuesteventinfo& r) {
    jsExpectObject(j);
    JSR(EVENTNAME);
    JSR(STARTDATE);
    JSR(ENDDATE);
    JSR(OPERATORICONS);
    JSR(OPERATORSPINES);
    JSR(EVENTTEXT);
}
JS_READER(jsQuesteventinfo);

template <class J>
void from_json(const J& j, jsServiceArray& r) {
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
    // The key follows the field name and not the record's type name: this one fills a jsDropcolor.
    JSR(DROPCHANCECOLOR);
    JSR(WAVETIME);
    JSR(HPHEALERPER);
    JSR(HPHEALERHITCOUNT);
    JSR(TIMERGOLDREWARD);
    JSR(ESSENCECHANGECOUNT);
    JSR(ESSENCECHANGE_STARTDATE);
    JSR(ESSENCECHANGE_ENDDATE);
    // A threshold whose key is missing stays 0, and IsOpened(0, 0) is true, so a mistyped key here
    // opens the feature from the start and raises no error.
    JSR(PASSIVESLOT1OPEN);
    JSR(PASSIVESLOT2OPEN);
    // Spelt as in the table. With a corrected spelling the real key would go unread and the
    // threshold would stay 0.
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
JS_READER(jsServiceArray);
