/*
 * Fills the battle records from JSON, one from_json template per record. Each checks that it was
 * given an object, then reads its keys one by one; a field that is itself a record or a list of
 * records leads to that type's own from_json. A missing or null key leaves the field at its
 * initial value, an unknown key is ignored, and a value of the wrong kind throws, which ends the
 * whole read.
 */
#include "game/data/jsBattlerecords.h"

#include "game/data/jsRead.h"

template <class J>
void from_json(const J& j, jsMissiledata& r) {
    // Needed because a lookup by key makes sense only on an object: a table given as [1, 2] has to
    // throw here, not pass as a record with every key missing.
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
// The header only declares these templates, so other files can link only to instantiations made in
// this one. A new record needs its body here, its JS_READER line and its declaration in the
// header.
JS_READER(jsMissiledata);

template <class J>
void from_json(const J& j, jsMissiledataArray& r) {
    jsExpectObject(j);
    // Each array is read under its own key and none is merged, so an absent array stays distinct
    // from an empty one.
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
JS_READER(jsMissiledataArray);

template <class J>
void from_json(const J& j, jsChildmonster& r) {
    jsExpectObject(j);
    JSR(PARENTOBJ);
    JSR(CHILDMONSTER);
}
JS_READER(jsChildmonster);

template <class J>
void from_json(const J& j, jsMonsterBase& r) {
    jsExpectObject(j);
    JSR(LONGATTACK);
    // One name serves as both field and key, so respelling it here would leave the table's value
    // unread and the field at 0.
    JSR(CRASHATTCK);
    JSR(GLOVE);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
    JSR(HP);
    JSR(AP);
    JSR(APPROB);
    JSR(CHILDREN);
}
JS_READER(jsMonsterBase);

template <class J>
void from_json(const J& j, jsMonsterdata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(ISIMAGE);
    JSR(NAME);
    JSR(PREFAB);
    JSR(ISSTRIKERPREFAB);
    // The modes are read independently: a monster that gives only NORMAL and LEGEND keeps ACE
    // absent, with no values carried over from another mode.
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
JS_READER(jsMonsterdata);

template <class J>
void from_json(const J& j, jsMonsterdataArray& r) {
    jsExpectObject(j);
    JSR(GROWTHRATE);
    JSR(HPRATE);
    JSR(MONSTERS);
}
JS_READER(jsMonsterdataArray);

template <class J>
void from_json(const J& j, jsAction& r) {
    jsExpectObject(j);
    JSR(ACTIONTYPE);
    JSR(ACTIONTYPEINDEX);
}
JS_READER(jsAction);

template <class J>
void from_json(const J& j, jsAction1& r) {
    // The base reader takes its keys from the same object and also makes the object check. The
    // cast is essential: without it the call would pick this very overload and recurse without
    // end.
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
JS_READER(jsAction1);

template <class J>
void from_json(const J& j, jsAction2& r) {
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
    // A list of plain numbers; each element must be an integer, so one text among them fails the
    // whole script.
    JSR(ACTION3RANDOMS);
}
JS_READER(jsAction2);

template <class J>
void from_json(const J& j, jsAction3& r) {
    jsExpectObject(j);
    // This record does not derive from jsAction, so it reads the two action keys itself.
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
    // Nested jsAction2 entries use the same reader as the list at the top of the script.
    JSR(ACTION2);
}
JS_READER(jsAction3);

template <class J>
void from_json(const J& j, jsAttacktype& r) {
    // Base keys first, from the same object. A wrong ACTIONTYPE therefore throws from the base
    // reader, even deep inside an ATTACKTYPE list.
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
JS_READER(jsAttacktype);

template <class J>
void from_json(const J& j, jsAidata& r) {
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
    // A single jsAttacktype object, not a list as ATTACKTYPE is.
    JSR(DEADCALLMONSTER);
}
JS_READER(jsAidata);

template <class J>
void from_json(const J& j, jsAidataArray& r) {
    jsExpectObject(j);
    JSR(AI);
}
JS_READER(jsAidataArray);

template <class J>
void from_json(const J& j, jsDebriline& r) {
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
JS_READER(jsDebriline);

template <class J>
void from_json(const J& j, jsDebriArray& r) {
    jsExpectObject(j);
    JSR(TIMELINES);
}
JS_READER(jsDebriArray);

template <class J>
void from_json(const J& j, jsTimeline& r) {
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
    // Read as an integer, so the table must hold 0 or 1; a JSON true throws.
    JSR(ISBOSS);
    JSR(ISELITE);
}
JS_READER(jsTimeline);

template <class J>
void from_json(const J& j, jsWave& r) {
    jsExpectObject(j);
    JSR(MAPSIZE);
    JSR(TIMELINES);
}
JS_READER(jsWave);

template <class J>
void from_json(const J& j, jsSubWave& r) {
    jsExpectObject(j);
    JSR(MAXMONSTERCOUNT);
    JSR(SHOWCOOLTIME);
    JSR(TIMELINES);
}
JS_READER(jsSubWave);

template <class J>
void from_json(const J& j, jsStagedataArray& r) {
    jsExpectObject(j);
    JSR(WAVES);
}
JS_READER(jsStagedataArray);

template <class J>
void from_json(const J& j, jsWavefile& r) {
    jsExpectObject(j);
    JSR(BASICMONSTERLEVEL);
    JSR(GOLD);
    JSR(EXP);
    JSR(FILENAME);
    // The one real JSON boolean among these records: true or false is required and 1 throws.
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
JS_READER(jsWavefile);

template <class J>
void from_json(const J& j, jsWaveinfo& r) {
    jsExpectObject(j);
    JSR(WAVECOUNT);
    JSR(WAVESEQ);
    JSR(WAVEFILES);
}
JS_READER(jsWaveinfo);

template <class J>
void from_json(const J& j, jsDropitem& r) {
    jsExpectObject(j);
    JSR(DATA1);
    JSR(DATA2);
    JSR(REWARDTYPE);
    JSR(CHANCETYPE);
}
JS_READER(jsDropitem);

template <class J>
void from_json(const J& j, jsRewarditem& r) {
    // Three readers can work on one object's path: the rare metals list calls this one for each
    // element, and this one calls the jsDropitem reader for the shared keys.
    from_json(j, static_cast<jsDropitem&>(r));
    JSR(ITEMINDEX);
}
JS_READER(jsRewarditem);

template <class J>
void from_json(const J& j, jsRewardparts& r) {
    from_json(j, static_cast<jsDropitem&>(r));
    JSR(PARTSINDEX);
    JSR(TIERRATE);
}
JS_READER(jsRewardparts);

template <class J>
void from_json(const J& j, jsRewardoperator& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(PIECE);
}
JS_READER(jsRewardoperator);

template <class J>
void from_json(const J& j, jsRewardoperators& r) {
    jsExpectObject(j);
    JSR(REWARDCHANCE);
    JSR(SUBREWARDCHANCE);
    JSR(OPERATORS);
}
JS_READER(jsRewardoperators);

template <class J>
void from_json(const J& j, jsRewardraremetals& r) {
    jsExpectObject(j);
    JSR(REWARDCHANCE);
    JSR(SUBREWARDCHANCE);
    JSR(RAREMETALS);
}
JS_READER(jsRewardraremetals);
