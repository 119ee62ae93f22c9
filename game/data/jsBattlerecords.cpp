#include "game/data/jsBattlerecords.h"

#include "game/data/jsRead.h"

void from_json(const nlohmann::json& j, jsMissiledata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(TYPE);
    JSR(PREANI);
    JSR(PRETIME);
    JSR(PREFAB);
    JSR(EFFECTRES);
    JSR(DISAPPEAR);
    JSR(SHOOTSOUND);
    JSR(PSHOOTSOUND);
    JSR(ASHOOTSOUND);
    JSR(MSHOOTSOUND);
    JSR(EXPLOSION);
}

void from_json(const nlohmann::json& j, jsMissiledataArray& r) {
    jsExpectObject(j);
    JSR(GENERAL);
    JSR(LASER);
    JSR(USERLASER);
    JSR(STRIKEAREA);
    JSR(SPEEDDOWNAREA);
    JSR(CIRCLEKNIFE);
    JSR(LANDMINE);
    JSR(BEAMPANNEL);
    JSR(DANCEMISSILE);
}

void from_json(const nlohmann::json& j, jsChildmonster& r) {
    jsExpectObject(j);
    JSR(PARENTOBJ);
    JSR(CHILDMONSTER);
}

void from_json(const nlohmann::json& j, jsMonsterBase& r) {
    jsExpectObject(j);
    JSR(LONGATTACK);
    JSR(CRASHATTCK);
    JSR(GLOVE);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
    JSR(HP);
    JSR(AP);
    JSR(APPROB);
    JSR(CHILDREN);
}

void from_json(const nlohmann::json& j, jsMonsterdata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(ISIMAGE);
    JSR(NAME);
    JSR(PREFAB);
    JSR(ISSTRIKERPREFAB);
    JSR(NORMAL);
    JSR(ACE);
    JSR(LEGEND);
    JSR(BASEDATAS);
    JSR(AI);
    JSR(EFFECT);
    JSR(DEADSOUND);
    JSR(HEALPACK);
    JSR(ISNOCOLLISION);
    JSR(ISMEET);
    JSR(ISSHOWENERGY);
}

void from_json(const nlohmann::json& j, jsMonsterdataArray& r) {
    jsExpectObject(j);
    JSR(GROWTHRATE);
    JSR(HPRATE);
    JSR(MONSTERS);
}

void from_json(const nlohmann::json& j, jsAction& r) {
    jsExpectObject(j);
    JSR(ACTIONTYPE);
    JSR(ACTIONTYPEINDEX);
}

void from_json(const nlohmann::json& j, jsAction1& r) {
    from_json(j, static_cast<jsAction&>(r));
    JSR(TIME);
    JSR(TIME2);
    JSR(SPEED);
    JSR(ROTSPEED);
    JSR(MAXSPEED);
    JSR(ANGLE);
    JSR(ACCEL);
    JSR(DECEL);
    JSR(MOVETIME);
    JSR(STOPTIME);
    JSR(ROTTYPE);
}

void from_json(const nlohmann::json& j, jsAction2& r) {
    jsExpectObject(j);
    JSR(ACTION2CHECKMODE);
    JSR(INDIST);
    JSR(ANGLE);
    JSR(REVERSEANGLE);
    JSR(OUTDIST);
    JSR(MONHP);
    JSR(MONSPEED);
    JSR(TIME);
    JSR(ACTION3INDEX);
    JSR(ISRANDOMACTION);
    JSR(ACTION3RANDOMS);
}

void from_json(const nlohmann::json& j, jsAction3& r) {
    jsExpectObject(j);
    JSR(ACTION3INDEX);
    JSR(ACTIONTYPE);
    JSR(ACTIONTYPEINDEX);
    JSR(TIME);
    JSR(TIME2);
    JSR(SPEED);
    JSR(MAXSPEED);
    JSR(ROTSPEED);
    JSR(ACCEL);
    JSR(ANGLE);
    JSR(DIST);
    JSR(NEXTACTION3INDEX);
    JSR(ACTION2);
}

void from_json(const nlohmann::json& j, jsAttacktype& r) {
    from_json(j, static_cast<jsAction&>(r));
    JSR(ACTION3INDEX);
    JSR(UNIQINDEX);
    JSR(DIST);
    JSR(TIME);
    JSR(POWER);
    JSR(SPEED);
    JSR(ATTACKDELTATIME);
    JSR(COUNT);
    JSR(SHOOTDELTATIME);
    JSR(MISSILETYPE);
}

void from_json(const nlohmann::json& j, jsAidata& r) {
    jsExpectObject(j);
    JSR(ACTION1CHECKMODE);
    JSR(ACTION1);
    JSR(ACTION2);
    JSR(ACTION3CHECKMODE);
    JSR(ACTION3);
    JSR(ATTACKTYPECHECKMODE);
    JSR(ATTACKTYPE);
    JSR(AFTERMOVE);
    JSR(DEADMISSILE);
    JSR(DEADCALLMONSTER);
}

void from_json(const nlohmann::json& j, jsAidataArray& r) {
    jsExpectObject(j);
    JSR(AI);
}

void from_json(const nlohmann::json& j, jsDebriline& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(MODE);
    JSR(WIDTH);
    JSR(WAYGRADE);
    JSR(SPEED);
    JSR(ACCEL);
    JSR(HOLESIZE);
    JSR(HOLECOUNT);
    JSR(PLAYTIME);
    JSR(REWARDGOLD);
    JSR(MONSTERS);
    JSR(SHOWDELTATIME);
}

void from_json(const nlohmann::json& j, jsDebriArray& r) {
    jsExpectObject(j);
    JSR(TIMELINES);
}

void from_json(const nlohmann::json& j, jsTimeline& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(SPACESHIPINDEX);
    JSR(SPACESHIPLEVEL);
    JSR(EVENTINDEX);
    JSR(MONSTERINDEX);
    JSR(MONSTERLEVEL);
    JSR(MONSTERSIZE);
    JSR(DANGLECOUNT);
    JSR(DANGLEDIST);
    JSR(SHOWRATE);
    JSR(PLAYTIME);
    JSR(NEXTEVENT);
    JSR(SHOWCOUNT);
    JSR(ISFORMATION);
    JSR(FORMATIONDIST);
    JSR(FORMATIONANGLE);
    JSR(ISONCE);
    JSR(ISSHOWCENTER);
    JSR(SHOWCENTERANGLE);
    JSR(SHOWDIST);
    JSR(SHOWWAITTIME);
    JSR(REGENDIST);
    JSR(INTERVALDIST);
    JSR(AP);
    JSR(ISBOSS);
    JSR(ISELITE);
}

void from_json(const nlohmann::json& j, jsWave& r) {
    jsExpectObject(j);
    JSR(MAPSIZE);
    JSR(TIMELINES);
}

void from_json(const nlohmann::json& j, jsSubWave& r) {
    jsExpectObject(j);
    JSR(MAXMONSTERCOUNT);
    JSR(SHOWCOOLTIME);
    JSR(TIMELINES);
}

void from_json(const nlohmann::json& j, jsStagedataArray& r) {
    jsExpectObject(j);
    JSR(WAVES);
}

void from_json(const nlohmann::json& j, jsWavefile& r) {
    jsExpectObject(j);
    JSR(BASICMONSTERLEVEL);
    JSR(GOLD);
    JSR(EXP);
    JSR(FILENAME);
    JSR(ISSAVESHIP);
    JSR(SAVESHIPTIME);
    JSR(BOSSWAVECHECK);
    JSR(BOSSINDEX);
    JSR(CUTTYPE);
    JSR(WAVETIME);
    JSR(MONSTERGROW);
    JSR(MONSTERHP);
    JSR(BOSSHPPER);
}

void from_json(const nlohmann::json& j, jsWaveinfo& r) {
    jsExpectObject(j);
    JSR(WAVECOUNT);
    JSR(WAVESEQ);
    JSR(WAVEFILES);
}

void from_json(const nlohmann::json& j, jsDropitem& r) {
    jsExpectObject(j);
    JSR(DATA1);
    JSR(DATA2);
    JSR(REWARDTYPE);
    JSR(CHANCETYPE);
}

void from_json(const nlohmann::json& j, jsRewarditem& r) {
    from_json(j, static_cast<jsDropitem&>(r));
    JSR(ITEMINDEX);
}

void from_json(const nlohmann::json& j, jsRewardparts& r) {
    from_json(j, static_cast<jsDropitem&>(r));
    JSR(PARTSINDEX);
    JSR(TIERRATE);
}

void from_json(const nlohmann::json& j, jsRewardoperator& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(PIECE);
}

void from_json(const nlohmann::json& j, jsRewardoperators& r) {
    jsExpectObject(j);
    JSR(REWARDCHANCE);
    JSR(SUBREWARDCHANCE);
    JSR(OPERATORS);
}

void from_json(const nlohmann::json& j, jsRewardraremetals& r) {
    jsExpectObject(j);
    JSR(REWARDCHANCE);
    JSR(SUBREWARDCHANCE);
    JSR(RAREMETALS);
}
