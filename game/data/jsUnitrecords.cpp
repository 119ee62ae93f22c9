/*
 * Fills the unit records from JSON with one from_json template per record, generic over the node
 * type J. A reader checks that its node is an object and then names its fields through JSR; a
 * derived record hands the node to its base reader before it adds fields of its own. Reading a
 * table starts at a record such as jsOperatordataArray and descends through the field types into
 * rows, skills and shot patterns. The DEADMISSILE chain differs: one loop walks it, with a cap on
 * its depth. The bodies are visible in this file alone, so other files depend on what is
 * instantiated here.
 */
#include "game/data/jsUnitrecords.h"

#include "game/data/jsRead.h"

namespace {
// The keys a dead-missile pattern holds besides its nested pattern.
template <class J>
void jsReadDeadMissileOwn(const J& j, jsDeadMissile& r) {
    // The cast picks the jsMissile reader. Without it the call would choose the jsDeadMissile
    // reader, which calls this helper again, and the two would recurse without end.
    from_json(j, static_cast<jsMissile&>(r));
    JSR(WEIRD);
}
}  // namespace

// ---- shared costs, tiers and bands ----

template <class J>
void from_json(const J& j, jsNeeditem& r) {
    // The kind check stands before the first field, so a node it refuses leaves r as it was.
    jsExpectObject(j);
    // JSR is given only the field name and relies on j and r from the surrounding function, so a
    // new reader has to keep these two parameter names.
    JSR(ITEMINDEX);
    JSR(COUNT);
}
// A new record needs three parts: the declaration in the header, the body, and a JS_READER line
// after the body.
JS_READER(jsNeeditem);

template <class J>
void from_json(const J& j, jsSpaceshipLevelupinfo& r) {
    jsExpectObject(j);
    JSR(RANKING);
    JSR(NEEDITEM);
}
JS_READER(jsSpaceshipLevelupinfo);

template <class J>
void from_json(const J& j, jsTierinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(RANKING);
    JSR(NAME);
    JSR(MAXLEVEL);
    JSR(STARTLEVEL);
    JSR(GROWTHRATE);
    JSR(TIERGROW);
}
JS_READER(jsTierinfo);

template <class J>
void from_json(const J& j, jsMentalcolor& r) {
    jsExpectObject(j);
    JSR(COLOR);
    JSR(MINPERCENT);
    JSR(EXPACC);
}
JS_READER(jsMentalcolor);

// ---- shot patterns ----

template <class J>
void from_json(const J& j, jsMissile& r) {
    // Serves plain patterns and also the shared part of jsDeadMissile and jsAttackMissile, so a
    // key added here is read for all three. WEIRD and DEADMISSILE are left to those two.
    jsExpectObject(j);
    JSR(ATTACKANINAME);
    JSR(AXISNAME);
    JSR(ANISTARTTIME);
    JSR(UNIQINDEX);
    JSR(SHOOTCOUNT);
    JSR(POWER);
    JSR(SPEED);
    JSR(TIME);
    JSR(DIST);
    JSR(SHOOTDELTATIME);
    JSR(ISNDAMAGE);
    JSR(NDAMAGETIME);
    JSR(ANGLEMODE);
    JSR(ANGLE);
    JSR(SIZE);
    JSR(ISPULL);
    JSR(PULLDATA);
    JSR(GLOVEIGNORE);
    JSR(LONGARMORIGNORE);
    JSR(CRASHARMORIGNORE);
}
JS_READER(jsMissile);

template <class J>
void from_json(const J& j, jsWeirdtag& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(CALCUL);
    JSR(DELWEIRD);
    JSR(PLUSWEIRD);
    JSR(IFWEIRD);
    JSR(ADDDMG);
    JSR(MULTIPLEDMG);
}
JS_READER(jsWeirdtag);

// The nested chain is walked in a loop, not by recursion, and capped, so a
// deep text neither overflows the stack here nor later when it is copied.
template <class J>
void from_json(const J& j, jsDeadMissile& r) {
    jsExpectObject(j);
    // Reads the outermost record before the loop, which then deals only with nested ones.
    jsReadDeadMissileOwn(j, r);
    // node is the JSON object whose DEADMISSILE is looked up next, and cur is the record made from
    // that same object. They must advance together, or a nested pattern would be hung on the wrong
    // record.
    auto node = jsHold(j);
    jsDeadMissile* cur = &r;
    // depth is the number of the nested object about to be read; the outermost one is not counted.
    // With a cap of 32 the 32nd nested object passes, since 32 > 32 is false, and a 33rd throws.
    for (int depth = 1;; ++depth) {
        const auto next = jsField(*node, "DEADMISSILE");
        // A missing key and an explicit null both end the chain. The box of the last record is not
        // touched, so in a fresh record it stays empty.
        if (!next || next->is_null()) return;
        jsExpectObject(*next);
        // Tested before emplace, so no record beyond the cap is created. The exception derives
        // from nlohmann::json::exception, so a caller that catches this base type for wrong kinds
        // gets this one too. The records read so far stay in r.
        if (depth > kDeadMissileMaxDepth)
            throw nlohmann::json::out_of_range::create(406, "DEADMISSILE nested too deep", jsContext(*next));
        // The new record lives inside the box of cur. Later rounds only fill the box of the newest
        // record, so this reference stays valid when cur takes it over.
        jsDeadMissileCore& nextRecord = cur->DEADMISSILE.emplace();
        // Calls the helper and not from_json, which would walk the rest of the chain itself and
        // bring the recursion back.
        jsReadDeadMissileOwn(*next, nextRecord);
        node = next;
        cur = &nextRecord;
    }
}
JS_READER(jsDeadMissile);

template <class J>
void from_json(const J& j, jsDeadMissileCore& r) {
    // The record adds no fields, so the base reader does all the work, including the loop over the
    // chain. The cast keeps the call from choosing this same overload again.
    from_json(j, static_cast<jsDeadMissile&>(r));
}
JS_READER(jsDeadMissileCore);

template <class J>
void from_json(const J& j, jsAttackMissile& r) {
    jsExpectObject(j);
    from_json(j, static_cast<jsMissile&>(r));
    // Goes through the jsDeadMissileCore reader, and this object is the uncounted outermost one
    // there. An attack pattern can therefore hold 33 DEADMISSILE objects in a row: this one and 32
    // below it.
    JSR(DEADMISSILE);
    JSR(WEIRD);
}
JS_READER(jsAttackMissile);

// ---- skills ----

template <class J>
void from_json(const J& j, jsStatuscoeffMeta& r) {
    jsExpectObject(j);
    JSR(PT_GUNNERY);
    JSR(PT_SPEED);
    JSR(PT_JUDGE);
    JSR(PT_TEMPER);
}
JS_READER(jsStatuscoeffMeta);

template <class J>
void from_json(const J& j, jsOperatorskill& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKILLTYPE);
    JSR(ATTACKTYPE);
    JSR(AP);
    JSR(ISNOWEAPONSKILL);
    JSR(ACTIVESOUND);
    JSR(ISLOOP);
    JSR(COOLTIME);
    JSR(ATTACKDATA1);
    JSR(ATTACKDATA2);
    JSR(ATTACKDATA3);
    JSR(RANGETYPE);
    JSR(GLOVEIGNORE);
    JSR(LONGARMORIGNORE);
    JSR(CRASHARMORIGNORE);
    JSR(SKILLCOEFFICIENT);
    JSR(STATUSCOEFFICIENT);
    // Unlike STATUSCOEFFICIENT, a list of numbers, this key holds an object with four lists of
    // strings.
    JSR(STATUSCOEFFICIENT_META);
    JSR(TYPETEXT_ENG);
    JSR(PREVTEXT_ENG);
    JSR(ADDTEXT_ENG);
    JSR(DEADTEXT_ENG);
    JSR(ISACTIVEDASH);
    // Each entry may open a chain of its own, and the depth count starts afresh for each.
    JSR(MISSILETYPE);
}
JS_READER(jsOperatorskill);

// ---- weapons ----

template <class J>
void from_json(const J& j, jsWeapondata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(TYPE);
    JSR(PREFAB);
    JSR(SHOOTEFFECT);
    JSR(ATTACK);
    JSR(ATTACK1COUNT);
    JSR(DELTA1TIME);
    JSR(NEXTDELTATIME);
    JSR(TOTALBULLET);
    JSR(RELOADTIME);
    JSR(AFTERPHS);
    JSR(MISSILEINDEX);
    JSR(TIME);
    JSR(SPEED);
    JSR(DIST);
    JSR(ROTATESPEED);
    JSR(ANGLEMODE);
    JSR(ANGLE);
    JSR(ISNDAMAGE);
    JSR(NDAMAGETIME);
    // Read straight into a jsDeadMissile, so the loop above handles weapons as well and the same
    // cap applies.
    JSR(DEADMISSILE);
    JSR(SKILLTYPE);
    JSR(SHORTARMOR);
    JSR(LOCKONANGLE);
    JSR(PULLTYPE);
    JSR(PULLDATA);
    JSR(HEROCHILD);
}
JS_READER(jsWeapondata);

template <class J>
void from_json(const J& j, jsWeapondataArray& r) {
    jsExpectObject(j);
    JSR(TIERINFO);
    JSR(WEAPONS);
}
JS_READER(jsWeapondataArray);

template <class J>
void from_json(const J& j, jsBuffWeapondata& r) {
    // The base reader also makes the object check, so it has to run before APPLYTYPE is looked up.
    from_json(j, static_cast<jsWeapondata&>(r));
    JSR(APPLYTYPE);
}
JS_READER(jsBuffWeapondata);

template <class J>
void from_json(const J& j, jsBuffjsOperatorskill& r) {
    from_json(j, static_cast<jsOperatorskill&>(r));
    JSR(APPLYTYPE);
}
JS_READER(jsBuffjsOperatorskill);

template <class J>
void from_json(const J& j, jsBuffskill& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKILLTYPE);
    JSR(ATTACKTYPE);
    JSR(WEAPONDATAS);
    // Both lists have the same element type, so a mix-up of the two keys would compile and show
    // only in the data.
    JSR(PASSIVEDATAS);
    JSR(ACTIVEDATAS);
}
JS_READER(jsBuffskill);

template <class J>
void from_json(const J& j, jsBuffupgrades& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(SKILLDATA);
}
JS_READER(jsBuffupgrades);

template <class J>
void from_json(const J& j, jsBuffupgradesArray& r) {
    jsExpectObject(j);
    // One call here reads the whole tree: upgrade steps, their SKILLDATA, and in each skill the
    // weapon, passive and active lists.
    JSR(UPGRADE);
}
JS_READER(jsBuffupgradesArray);

// ---- operators ----

template <class J>
void from_json(const J& j, jsOperatorlevelupinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(RANKING);
    JSR(MAXLEVEL);
    JSR(GIJUNLEVEL);
    JSR(FUNCDATA1);
    JSR(FUNCDATA2);
}
JS_READER(jsOperatorlevelupinfo);

template <class J>
void from_json(const J& j, jsSkillname& r) {
    jsExpectObject(j);
    JSR(CODE);
    JSR(NAME);
    JSR(NAME_ENG);
    JSR(FF);
    JSR(B);
    JSR(MAX);
}
JS_READER(jsSkillname);

template <class J>
void from_json(const J& j, jsOperatorrankneeditem& r) {
    jsExpectObject(j);
    JSR(RANK);
    JSR(NEEDITEM);
}
JS_READER(jsOperatorrankneeditem);

template <class J>
void from_json(const J& j, jsOperatorrank& r) {
    jsExpectObject(j);
    JSR(RANKING);
    JSR(RANKINGS);
    JSR(NEEDITEM);
}
JS_READER(jsOperatorrank);

// RANK and AWAKENDATA belong to the loader and stay as they are.
template <class J>
void from_json(const J& j, jsOperatordata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(STAR);
    JSR(NAME);
    JSR(ELEMENT);
    JSR(PREFAB);
    JSR(ICON);
    // Only RANKS comes from the text. A key spelled RANK in an operator row has no effect.
    JSR(RANKS);
}
JS_READER(jsOperatordata);

template <class J>
void from_json(const J& j, jsSkinResources& r) {
    jsExpectObject(j);
    JSR(SKININDEX);
    JSR(PREFAB);
    JSR(PREFAB2);
    JSR(PORTRAITICON);
    JSR(NAME);
    JSR(NAME_ENG);
    JSR(TAGICON);
    JSR(ISPAYMENT);
}
JS_READER(jsSkinResources);

template <class J>
void from_json(const J& j, jsSkinData& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKINRESOURCES);
}
JS_READER(jsSkinData);

template <class J>
void from_json(const J& j, jsStarinfo& r) {
    jsExpectObject(j);
    JSR(STAR);
    JSR(ATK);
    JSR(OPERATORS);
}
JS_READER(jsStarinfo);

template <class J>
void from_json(const J& j, jsOperatordataArray& r) {
    jsExpectObject(j);
    JSR(ELEMENTUP);
    JSR(SPECIALUP);
    JSR(LEVELUPINFO);
    JSR(SKILLNAMES);
    JSR(OPERATORS);
    JSR(INGAMEBACKCOLORS);
    JSR(SKINDATA);
    // Despite the similar keys, LEVELUP fills jsSpaceshipLevelupinfo rows with item costs, while
    // LEVELUPINFO above fills jsOperatorlevelupinfo rows.
    JSR(LEVELUP);
    JSR(STARINFO);
    JSR(PICKOVERESSE);
}
JS_READER(jsOperatordataArray);

template <class J>
void from_json(const J& j, jsAwakenSkin& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(ITEMINDEX);
    JSR(TAGICON);
}
JS_READER(jsAwakenSkin);

template <class J>
void from_json(const J& j, jsOperatorawaken& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(BIGICON);
    JSR(SMALLICON);
    JSR(NEEDPIECES);
    JSR(ATTACKDATA);
    JSR(SKILLDATA);
    JSR(SKINDATA);
}
JS_READER(jsOperatorawaken);

template <class J>
void from_json(const J& j, jsOperatorawakenArray& r) {
    jsExpectObject(j);
    JSR(AWAKENSKIN);
    JSR(AWAKEN);
}
JS_READER(jsOperatorawakenArray);

// ---- strikers ----

template <class J>
void from_json(const J& j, jsStrikerdata& r) {
    // RANK and AWAKENDATA are left alone for strikers too, as the operator reader skips them.
    from_json(j, static_cast<jsOperatordata&>(r));
    JSR(HP);
    JSR(DAMAGEREDUCE);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
}
JS_READER(jsStrikerdata);

template <class J>
void from_json(const J& j, jsStrikerrank& r) {
    // No key is added, so a change to the operator rank reader changes striker ranks as well. The
    // same holds for the other readers here that only forward to a base.
    from_json(j, static_cast<jsOperatorrank&>(r));
}
JS_READER(jsStrikerrank);

template <class J>
void from_json(const J& j, jsStrikerrankneeditem& r) {
    from_json(j, static_cast<jsOperatorrankneeditem&>(r));
}
JS_READER(jsStrikerrankneeditem);

template <class J>
void from_json(const J& j, jsStrikerlevelupinfo& r) {
    from_json(j, static_cast<jsOperatorlevelupinfo&>(r));
}
JS_READER(jsStrikerlevelupinfo);

template <class J>
void from_json(const J& j, jsStrikerWeapondata& r) {
    from_json(j, static_cast<jsWeapondata&>(r));
}
JS_READER(jsStrikerWeapondata);

template <class J>
void from_json(const J& j, jsStrikerSkillUnlock& r) {
    jsExpectObject(j);
    JSR(STAR1);
    JSR(STAR2);
    JSR(STAR3);
    JSR(STAR4);
    JSR(STAR5);
}
JS_READER(jsStrikerSkillUnlock);

template <class J>
void from_json(const J& j, jsStrikerTierinfo& r) {
    from_json(j, static_cast<jsTierinfo&>(r));
    // Fills an optional object, so a tier row without this key keeps UNLOCKSKILL empty.
    JSR(UNLOCKSKILL);
}
JS_READER(jsStrikerTierinfo);

template <class J>
void from_json(const J& j, jsStrikerdataArray& r) {
    jsExpectObject(j);
    JSR(MAXFATIGUE);
    JSR(MENTALCOLOR);
    JSR(MATERIALINFO);
    JSR(MATERIALN1);
    JSR(MATERIALN2);
    JSR(TIERINFO);
    JSR(LEVELUPINFO);
    JSR(WEAPONS);
}
JS_READER(jsStrikerdataArray);

template <class J>
void from_json(const J& j, jsStrikerskill& r) {
    // Brings in the complete operator skill, with its MISSILETYPE patterns and their chains,
    // before the striker keys are added.
    from_json(j, static_cast<jsOperatorskill&>(r));
    JSR(SKILLLV);
    JSR(UIDESC);
    JSR(ICON);
    JSR(ISGAMESTARTACTIVE);
}
JS_READER(jsStrikerskill);

template <class J>
void from_json(const J& j, jsStrikerskilldata& r) {
    jsExpectObject(j);
    JSR(STRIKERINDEX);
    JSR(WEAPON);
    JSR(PASSIVE1);
    JSR(PASSIVE2);
    JSR(PASSIVE3);
    JSR(PASSIVE4);
    JSR(ACTIVE);
}
JS_READER(jsStrikerskilldata);

template <class J>
void from_json(const J& j, jsStrikermovedata& r) {
    jsExpectObject(j);
    JSR(STRIKERINDEX);
    JSR(MOVETYPE);
    JSR(ANGLE);
    JSR(DIST);
    JSR(SPEED);
    JSR(RADIUS);
}
JS_READER(jsStrikermovedata);

template <class J>
void from_json(const J& j, jsStrikerWeird& r) {
    jsExpectObject(j);
    JSR(TYPEINDEX);
    JSR(TIME);
    JSR(OVERLAPCOUNT);
    JSR(TYPE);
    JSR(ISTIMERESET);
    JSR(DATA1);
    JSR(DATA2);
    JSR(DATA3);
    // The entries go through the plain jsMissile reader, so a WEIRD or DEADMISSILE key inside them
    // is not read.
    JSR(MISSILE);
    JSR(AFTERIMMTIME);
    JSR(GLOVEIGN);
    JSR(LONGAMORIGN);
    JSR(SHORTAMORIGN);
}
JS_READER(jsStrikerWeird);

template <class J>
void from_json(const J& j, jsStrikerAwaken& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(NEEDSTRIKERCOUNT);
    JSR(SMALLICON);
    JSR(ATTACKDATA);
    JSR(STATUS);
    JSR(BIGICON);
    JSR(SKILLDATA);
}
JS_READER(jsStrikerAwaken);

template <class J>
void from_json(const J& j, jsStrikerAwakenArray& r) {
    jsExpectObject(j);
    // The three lists are read independently. No step here matches a striker in MOVEDATA with one
    // in AWAKEN.
    JSR(WEIRDDATA);
    JSR(MOVEDATA);
    JSR(AWAKEN);
}
JS_READER(jsStrikerAwakenArray);
