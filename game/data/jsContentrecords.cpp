/*
 * Turns the parsed JSON of the content tables into typed records, with one from_json template per
 * record type. Control runs downward: a table record such as jsChapterdataArray names its list
 * member, and the readers of the element types fill what lies below, nested record by nested
 * record. Apart from the two derived reward items, a reader calls jsExpectObject before it touches
 * a field and then lists its members through JSR. The result goes into the record passed in as r,
 * so the caller owns the storage.
 */
#include "game/data/jsContentrecords.h"

#include "game/data/jsRead.h"

// The three lists are listed separately and land in the members that jsChapter::ModeMissions later
// picks by mode number.
template <class J>
void from_json(const J& j, jsMissionmodes& r) {
    jsExpectObject(j);
    JSR(NORMAL);
    JSR(ACE);
    JSR(LEGEND);
}
// Other source files see only the header's declaration of this template and cannot instantiate the
// body themselves, so what they link against has to be produced here, after the body. A new record
// needs its own JS_READER line next to its reader.
JS_READER(jsMissionmodes);

// An object surrounds the list, so an entry looks like {"INDEXES": [3, 4]} and not like a bare [3,
// 4].
template <class J>
void from_json(const J& j, jsMapindexes& r) {
    jsExpectObject(j);
    JSR(INDEXES);
}
JS_READER(jsMapindexes);

// MISSIONS is one nested object and MAPINDEXES a list of objects, so they depend on the two
// readers above. The header declares all these readers up front, so the order of the bodies in
// this file does not matter.
template <class J>
void from_json(const J& j, jsChapter& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(MISSIONS);
    JSR(MAPINDEXES);
}
JS_READER(jsChapter);

template <class J>
void from_json(const J& j, jsChapterdataArray& r) {
    jsExpectObject(j);
    JSR(CHAPTERS);
}
JS_READER(jsChapterdataArray);

// GENERALWAVES and BOSSWAVE are both jsWaveinfo, so only the key tells them apart. The wave and
// reward types come from the included record headers, and a change to their layout also changes
// what a mission accepts.
template <class J>
void from_json(const J& j, jsMission& r) {
    jsExpectObject(j);
    JSR(NAME);
    JSR(ICON);
    JSR(FLEETEXP);
    JSR(ELEMENT);
    JSR(FATIGUE);
    JSR(GENERALWAVES);
    JSR(BOSSWAVE);
    JSR(REWARDITEMS);
    JSR(REWARDOPERATORS);
    JSR(REWARDRAREMETALS);
    JSR(REWARDPARTS);
}
JS_READER(jsMission);

// MAILCONTENT goes into a text member here, while the same key in jsMarketplanetitem fills a list
// of jsMailContent. The member's type decides the expected shape.
template <class J>
void from_json(const J& j, jsMailinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(CHECKTYPE);
    JSR(DATA1);
    JSR(MAILCONTENT);
    JSR(REWARDITEM);
}
JS_READER(jsMailinfo);

template <class J>
void from_json(const J& j, jsMailArray& r) {
    jsExpectObject(j);
    JSR(MAILS);
}
JS_READER(jsMailArray);

// Reached from the market offers, not from jsMailArray, although it stands beside the mail
// readers.
template <class J>
void from_json(const J& j, jsMailContent& r) {
    jsExpectObject(j);
    JSR(TITLE);
    JSR(CONTENT);
}
JS_READER(jsMailContent);

template <class J>
void from_json(const J& j, jsAbilityinfo& r) {
    jsExpectObject(j);
    JSR(INDEX);
    JSR(ABILITYTYPE);
    JSR(NAME);
    JSR(TITLE_ENG);
    JSR(DESC_ENG);
    JSR(LEVELUPPOPUP_ENG);
    JSR(DESCTEXT_ENG);
    JSR(ISDEL);
    JSR(DATAADD);
    JSR(DATAS);
}
JS_READER(jsAbilityinfo);

template <class J>
void from_json(const J& j, jsUsersArray& r) {
    jsExpectObject(j);
    JSR(EXPS);
    JSR(ABILITYINFO);
}
JS_READER(jsUsersArray);

// From DATA2 to DATA9 each number is followed by its text partner, such as DATA2 and then DATA21.
// DATA1 has no partner. A member left out of this list would still compile and just keep its
// initial value.
template <class J>
void from_json(const J& j, jsIteminfo& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(NAME);
    JSR(INFO);
    JSR(INDEX);
    JSR(PACKAGE);
    JSR(DATA1);
    JSR(DATA2);
    JSR(DATA21);
    JSR(DATA3);
    JSR(DATA31);
    JSR(DATA4);
    JSR(DATA41);
    JSR(DATA5);
    JSR(DATA51);
    JSR(DATA6);
    JSR(DATA61);
    JSR(DATA7);
    JSR(DATA71);
    JSR(DATA8);
    JSR(DATA81);
    JSR(DATA9);
    JSR(DATA91);
    JSR(ICON);
    JSR(REFUND);
    JSR(ISSELECTPACKAGE);
}
JS_READER(jsIteminfo);

template <class J>
void from_json(const J& j, jsItemsArray& r) {
    jsExpectObject(j);
    JSR(INFORMATION);
}
JS_READER(jsItemsArray);

template <class J>
void from_json(const J& j, jsItemexchange& r) {
    jsExpectObject(j);
    JSR(ITEMINDEX);
    JSR(COUNT);
}
JS_READER(jsItemexchange);

template <class J>
void from_json(const J& j, jsLobbyspeeches& r) {
    jsExpectObject(j);
    JSR(MISSIONCLEAR);
    JSR(MISSIONFAIL);
    JSR(ACCOUNTLEVELUP);
    JSR(IDLING);
}
JS_READER(jsLobbyspeeches);

template <class J>
void from_json(const J& j, jsBattlespeeches& r) {
    jsExpectObject(j);
    JSR(MISSIONCLEAR);
    JSR(MISSIONFAIL);
    JSR(WARNING);
    JSR(IDLING);
    JSR(BOSSIN);
    JSR(MONSTERCLEAR);
}
JS_READER(jsBattlespeeches);

template <class J>
void from_json(const J& j, jsHealspeeches& r) {
    jsExpectObject(j);
    JSR(HEALSTART);
    JSR(HEALING);
}
JS_READER(jsHealspeeches);

template <class J>
void from_json(const J& j, jsLevelingpeeches& r) {
    jsExpectObject(j);
    JSR(LEVELUP);
    JSR(RANKUP);
}
JS_READER(jsLevelingpeeches);

// HEALING is an object here, and the jsHealspeeches inside it has a HEALING of its own that is a
// list of strings. A full path through the table is therefore OPERATORS[0].HEALING.HEALING[0].
template <class J>
void from_json(const J& j, jsOperatorspeech& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(LOBBY);
    JSR(BATTLE);
    JSR(HEALING);
    JSR(LEVELING);
}
JS_READER(jsOperatorspeech);

template <class J>
void from_json(const J& j, jsSpeechArray& r) {
    jsExpectObject(j);
    JSR(OPERATORS);
}
JS_READER(jsSpeechArray);

template <class J>
void from_json(const J& j, jsExploreitem& r) {
    // The cast selects the jsRewarditem overload; passing r as it is would match this same
    // template best and recurse without end. The base reader gets the same j, so the common reward
    // keys and CHANGETYPE sit side by side in one JSON object.
    from_json(j, static_cast<jsRewarditem&>(r));
    JSR(CHANGETYPE);
}
JS_READER(jsExploreitem);

template <class J>
void from_json(const J& j, jsSpecialitem& r) {
    // The base part is filled first, so if that read throws, MATCHTYPE is never reached. This
    // reader makes no jsExpectObject call of its own and leaves the shape of j to the base reader.
    from_json(j, static_cast<jsRewarditem&>(r));
    JSR(MATCHTYPE);
}
JS_READER(jsSpecialitem);

template <class J>
void from_json(const J& j, jsExploretable& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(MISSIONINDEX);
    JSR(OPERATORRANK);
    JSR(GAMEITEMICON);
    JSR(GOLDMINUTE);
    JSR(GOLDREWARD);
    JSR(ITEMMINUTE);
    JSR(ITEMREWARD);
    JSR(SPECIALCONDITION);
    JSR(SPECIALREWARD);
    JSR(TOTALTIME);
    JSR(IDLEENEMYINDEX);
    JSR(IDLEBACKGROUND);
    JSR(IDLEOBJECT1);
    JSR(IDLEOBJECT2);
    JSR(IDLEOBJECT3);
}
JS_READER(jsExploretable);

template <class J>
void from_json(const J& j, jsExploreArray& r) {
    jsExpectObject(j);
    JSR(WORKMAXCOUNT);
    JSR(EXPLORE);
}
JS_READER(jsExploreArray);

template <class J>
void from_json(const J& j, jsExtrastoreNpcLevel& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(HELLOMSG);
    JSR(PRESENTITEM);
    JSR(LOG);
}
JS_READER(jsExtrastoreNpcLevel);

template <class J>
void from_json(const J& j, jsExtrastoreNpc& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(PREFAB);
    JSR(CRYSTAL1);
    JSR(GOLD1);
    // The key is spelled this way in the table. Renaming the member in both files would compile
    // but ask for a different key.
    JSR(LEVEINFO);
}
JS_READER(jsExtrastoreNpc);

template <class J>
void from_json(const J& j, jsExtrastoreItemsDetail& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(GRADE);
    JSR(NAME);
    JSR(ITEMINDEX);
    JSR(ITEMCOUNT);
    JSR(BUYLIMITCOUNT);
    JSR(ISCRYSTAL);
    JSR(PRICE);
    JSR(SALEMIN);
    JSR(SALEMAX);
}
JS_READER(jsExtrastoreItemsDetail);

template <class J>
void from_json(const J& j, jsExtrastoreItems& r) {
    jsExpectObject(j);
    JSR(MAJOR);
    JSR(MINOR);
}
JS_READER(jsExtrastoreItems);

template <class J>
void from_json(const J& j, jsExtrastore& r) {
    jsExpectObject(j);
    JSR(NPC);
    JSR(LEVELUPINFO);
    JSR(RESETCRYSTAL);
    JSR(ITEMS);
}
JS_READER(jsExtrastore);

// NPCINFO is a single object, not a list; the lists begin one level lower, at NPC and inside
// ITEMS.
template <class J>
void from_json(const J& j, jsExtrastoreArray& r) {
    jsExpectObject(j);
    JSR(NPCINFO);
}
JS_READER(jsExtrastoreArray);

template <class J>
void from_json(const J& j, jsMarketplanetitem& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(ITEMINDEX);
    JSR(NAME);
    JSR(ORDERINDEX);
    JSR(BANNERPREFAB);
    JSR(BANNERSIZE);
    JSR(MONEYTYPE);
    JSR(PRICE);
    JSR(MAILCONTENT);
    JSR(MAILEXPIRE);
    JSR(SHOWCONDITION);
    JSR(SHOWCONDDATA);
    JSR(SHOWPERIOD);
    JSR(SELLCOUNT);
    JSR(NEXTSOLDOUT);
}
JS_READER(jsMarketplanetitem);

template <class J>
void from_json(const J& j, jsMarketplanetSkinitem& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(OPERATORINEX);
    JSR(OPERATORSKIN);
    JSR(NAME);
    JSR(BANNERPREFAB);
    JSR(BANNERSIZE);
    JSR(MONEYTYPE);
    JSR(PRICE);
}
JS_READER(jsMarketplanetSkinitem);

template <class J>
void from_json(const J& j, jsMarketplanetSkinsale& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(SALEPER);
    JSR(NAME);
    JSR(BANNERPREFAB);
    JSR(BANNERSIZE);
    JSR(SALEPERIOD);
}
JS_READER(jsMarketplanetSkinsale);

// Entries of PACKAGE, MONTHLY and MONEY share the jsMarketplanetitem layout, so a new key there
// applies to all three lists. SKINS has its own layout.
template <class J>
void from_json(const J& j, jsMarketpalnetArray& r) {
    jsExpectObject(j);
    JSR(PACKAGE);
    JSR(MONTHLY);
    JSR(MONEY);
    JSR(SKINS);
}
JS_READER(jsMarketpalnetArray);

template <class J>
void from_json(const J& j, jsBuffData& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(ICON);
    JSR(BUTTONIMG);
    JSR(APPLYTYPE);
    JSR(VALUES);
    JSR(PRICE);
    JSR(SHOWRATE);
}
JS_READER(jsBuffData);

template <class J>
void from_json(const J& j, jsBuffArray& r) {
    jsExpectObject(j);
    // A list of integers at this level, while the key of the same name inside a BUFFS entry is one
    // integer.
    JSR(SHOWRATE);
    JSR(BUFFINFLATION);
    JSR(BUFFS);
}
JS_READER(jsBuffArray);

template <class J>
void from_json(const J& j, jsDecoyitem& r) {
    jsExpectObject(j);
    // A list of integers here, although INDEX is a single integer in jsIteminfo and jsAbilityinfo.
    JSR(INDEX);
    JSR(VALUE);
}
JS_READER(jsDecoyitem);

template <class J>
void from_json(const J& j, jsDecoyArray& r) {
    jsExpectObject(j);
    JSR(USEITEMS);
}
JS_READER(jsDecoyArray);

template <class J>
void from_json(const J& j, jsHelppopupArray& r) {
    jsExpectObject(j);
    JSR(HELPTITLES_ENG);
    JSR(HELPCONTENTS_ENG);
}
JS_READER(jsHelppopupArray);

// Both reward lists stay lists of strings and do not pass through the jsRewarditem reader.
template <class J>
void from_json(const J& j, jsAttendance& r) {
    jsExpectObject(j);
    JSR(DAILYREWARDS);
    JSR(CUMULREWARDS);
}
JS_READER(jsAttendance);

template <class J>
void from_json(const J& j, jsAttendanceArray& r) {
    jsExpectObject(j);
    JSR(GENERALUSER);
    JSR(LONGTIMENOSEE);
}
JS_READER(jsAttendanceArray);

template <class J>
void from_json(const J& j, jsPopupMessage& r) {
    jsExpectObject(j);
    JSR(ID);
    JSR(CONTENT);
    JSR(ENG);
    JSR(ARB);
}
JS_READER(jsPopupMessage);

template <class J>
void from_json(const J& j, jsPopupMessageArray& r) {
    jsExpectObject(j);
    JSR(POPUPMESSAGE);
}
JS_READER(jsPopupMessageArray);

template <class J>
void from_json(const J& j, jsTutoScreen& r) {
    jsExpectObject(j);
    JSR(IMAGE);
    JSR(COTENT);
    JSR(COTENT_ENG);
}
JS_READER(jsTutoScreen);

template <class J>
void from_json(const J& j, jsTutoPopups& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(TUTORIAL);
    JSR(SCREEN);
}
JS_READER(jsTutoPopups);

// The nesting is TUTOPOPUPS, then SCREEN, then the texts of one screen, with one reader for each
// level.
template <class J>
void from_json(const J& j, jsTutorialPopupArray& r) {
    jsExpectObject(j);
    JSR(TUTOPOPUPS);
}
JS_READER(jsTutorialPopupArray);
