#include "game/data/jsContentrecords.h"

#include "game/data/jsRead.h"

void from_json(const nlohmann::json& j, jsMissionmodes& r) {
    jsExpectObject(j);
    JSR(NORMAL);
    JSR(ACE);
    JSR(LEGEND);
}

void from_json(const nlohmann::json& j, jsMapindexes& r) {
    jsExpectObject(j);
    JSR(INDEXES);
}

void from_json(const nlohmann::json& j, jsChapter& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(MISSIONS);
    JSR(MAPINDEXES);
}

void from_json(const nlohmann::json& j, jsChapterdataArray& r) {
    jsExpectObject(j);
    JSR(CHAPTERS);
}

void from_json(const nlohmann::json& j, jsMission& r) {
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

void from_json(const nlohmann::json& j, jsMailinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(CHECKTYPE);
    JSR(DATA1);
    JSR(MAILCONTENT);
    JSR(REWARDITEM);
}

void from_json(const nlohmann::json& j, jsMailArray& r) {
    jsExpectObject(j);
    JSR(MAILS);
}

void from_json(const nlohmann::json& j, jsMailContent& r) {
    jsExpectObject(j);
    JSR(TITLE);
    JSR(CONTENT);
}

void from_json(const nlohmann::json& j, jsAbilityinfo& r) {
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

void from_json(const nlohmann::json& j, jsUsersArray& r) {
    jsExpectObject(j);
    JSR(EXPS);
    JSR(ABILITYINFO);
}

void from_json(const nlohmann::json& j, jsIteminfo& r) {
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

void from_json(const nlohmann::json& j, jsItemsArray& r) {
    jsExpectObject(j);
    JSR(INFORMATION);
}

void from_json(const nlohmann::json& j, jsItemexchange& r) {
    jsExpectObject(j);
    JSR(ITEMINDEX);
    JSR(COUNT);
}

void from_json(const nlohmann::json& j, jsLobbyspeeches& r) {
    jsExpectObject(j);
    JSR(MISSIONCLEAR);
    JSR(MISSIONFAIL);
    JSR(ACCOUNTLEVELUP);
    JSR(IDLING);
}

void from_json(const nlohmann::json& j, jsBattlespeeches& r) {
    jsExpectObject(j);
    JSR(MISSIONCLEAR);
    JSR(MISSIONFAIL);
    JSR(WARNING);
    JSR(IDLING);
    JSR(BOSSIN);
    JSR(MONSTERCLEAR);
}

void from_json(const nlohmann::json& j, jsHealspeeches& r) {
    jsExpectObject(j);
    JSR(HEALSTART);
    JSR(HEALING);
}

void from_json(const nlohmann::json& j, jsLevelingpeeches& r) {
    jsExpectObject(j);
    JSR(LEVELUP);
    JSR(RANKUP);
}

void from_json(const nlohmann::json& j, jsOperatorspeech& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(LOBBY);
    JSR(BATTLE);
    JSR(HEALING);
    JSR(LEVELING);
}

void from_json(const nlohmann::json& j, jsSpeechArray& r) {
    jsExpectObject(j);
    JSR(OPERATORS);
}

void from_json(const nlohmann::json& j, jsExploreitem& r) {
    from_json(j, static_cast<jsRewarditem&>(r));
    JSR(CHANGETYPE);
}

void from_json(const nlohmann::json& j, jsSpecialitem& r) {
    from_json(j, static_cast<jsRewarditem&>(r));
    JSR(MATCHTYPE);
}

void from_json(const nlohmann::json& j, jsExploretable& r) {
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

void from_json(const nlohmann::json& j, jsExploreArray& r) {
    jsExpectObject(j);
    JSR(WORKMAXCOUNT);
    JSR(EXPLORE);
}

void from_json(const nlohmann::json& j, jsExtrastoreNpcLevel& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(HELLOMSG);
    JSR(PRESENTITEM);
    JSR(LOG);
}

void from_json(const nlohmann::json& j, jsExtrastoreNpc& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(PREFAB);
    JSR(CRYSTAL1);
    JSR(GOLD1);
    JSR(LEVEINFO);
}

void from_json(const nlohmann::json& j, jsExtrastoreItemsDetail& r) {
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

void from_json(const nlohmann::json& j, jsExtrastoreItems& r) {
    jsExpectObject(j);
    JSR(MAJOR);
    JSR(MINOR);
}

void from_json(const nlohmann::json& j, jsExtrastore& r) {
    jsExpectObject(j);
    JSR(NPC);
    JSR(LEVELUPINFO);
    JSR(RESETCRYSTAL);
    JSR(ITEMS);
}

void from_json(const nlohmann::json& j, jsExtrastoreArray& r) {
    jsExpectObject(j);
    JSR(NPCINFO);
}

void from_json(const nlohmann::json& j, jsMarketplanetitem& r) {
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

void from_json(const nlohmann::json& j, jsMarketplanetSkinitem& r) {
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

void from_json(const nlohmann::json& j, jsMarketplanetSkinsale& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(SALEPER);
    JSR(NAME);
    JSR(BANNERPREFAB);
    JSR(BANNERSIZE);
    JSR(SALEPERIOD);
}

void from_json(const nlohmann::json& j, jsMarketpalnetArray& r) {
    jsExpectObject(j);
    JSR(PACKAGE);
    JSR(MONTHLY);
    JSR(MONEY);
    JSR(SKINS);
}

void from_json(const nlohmann::json& j, jsBuffData& r) {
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

void from_json(const nlohmann::json& j, jsBuffArray& r) {
    jsExpectObject(j);
    JSR(SHOWRATE);
    JSR(BUFFINFLATION);
    JSR(BUFFS);
}

void from_json(const nlohmann::json& j, jsDecoyitem& r) {
    jsExpectObject(j);
    JSR(INDEX);
    JSR(VALUE);
}

void from_json(const nlohmann::json& j, jsDecoyArray& r) {
    jsExpectObject(j);
    JSR(USEITEMS);
}

void from_json(const nlohmann::json& j, jsHelppopupArray& r) {
    jsExpectObject(j);
    JSR(HELPTITLES_ENG);
    JSR(HELPCONTENTS_ENG);
}

void from_json(const nlohmann::json& j, jsAttendance& r) {
    jsExpectObject(j);
    JSR(DAILYREWARDS);
    JSR(CUMULREWARDS);
}

void from_json(const nlohmann::json& j, jsAttendanceArray& r) {
    jsExpectObject(j);
    JSR(GENERALUSER);
    JSR(LONGTIMENOSEE);
}

void from_json(const nlohmann::json& j, jsPopupMessage& r) {
    jsExpectObject(j);
    JSR(ID);
    JSR(CONTENT);
    JSR(ENG);
    JSR(ARB);
}

void from_json(const nlohmann::json& j, jsPopupMessageArray& r) {
    jsExpectObject(j);
    JSR(POPUPMESSAGE);
}

void from_json(const nlohmann::json& j, jsTutoScreen& r) {
    jsExpectObject(j);
    JSR(IMAGE);
    JSR(COTENT);
    JSR(COTENT_ENG);
}

void from_json(const nlohmann::json& j, jsTutoPopups& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(TUTORIAL);
    JSR(SCREEN);
}

void from_json(const nlohmann::json& j, jsTutorialPopupArray& r) {
    jsExpectObject(j);
    JSR(TUTOPOPUPS);
}
