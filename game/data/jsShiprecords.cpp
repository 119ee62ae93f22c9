/*
 * Fills the ship, parts and equipment records from parsed JSON. Each reader first insists on an
 * object, then JSR looks up one key per field and jsGet converts the value by the field's type.
 * Nested records and lists recurse into the readers of their element types, so reading one of the
 * Array records fills its whole tree. A bad value anywhere throws out through all the enclosing
 * readers, leaving the record partly filled.
 */
#include "game/data/jsShiprecords.h"

#include "game/data/jsRead.h"

// ---- spaceships ----

template <class J>
void from_json(const J& j, jsSpaceshiprank& r) {
    // Needed when a reader is called directly on a document: looking up a key in a non-object
    // finds nothing, so without this check an array would pass as a record of defaults.
    jsExpectObject(j);
    JSR(RANKING);
    JSR(PARTSSLOT1);
    JSR(PARTSSLOT2);
    JSR(PARTSSLOT3);
    JSR(PARTSSLOT4);
    JSR(ICON);
    JSR(NEEDITEM);
    JSR(STRIKERSHOWTIME);
    JSR(STRIKERCOOLTIME);
}
// The header only declares the template, so the two instantiations made here are what other source
// files link against. A reader without this line would compile but fail to link where it is used.
JS_READER(jsSpaceshiprank);

template <class J>
void from_json(const J& j, jsSpaceship& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(ELEMENTAL);
    JSR(NAME);
    JSR(TAGIMG);
    JSR(PREFAB);
    // JSR turns the member's name into the key, so this spelling must match both the struct and
    // the table.
    JSR(DIEEXPLSION);
    JSR(KINDINDEX);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
    JSR(HP);
    JSR(DAMAGEREDUCE);
    JSR(SPEED);
    JSR(DASHCOOLTIME);
    JSR(CRITICALRATE);
    // A fraction is cut toward zero: 199.9 reads as 199.
    JSR(PRICE);
    JSR(MONEYTYPE);
    JSR(UIDESC);
    // A missing RANK leaves the optional empty, while [] gives a list of no entries; code using
    // the record can tell them apart.
    JSR(RANK);
    JSR(AP);
}
JS_READER(jsSpaceship);

template <class J>
void from_json(const J& j, jsSpaceshipArray& r) {
    jsExpectObject(j);
    JSR(TIERINFO);
    JSR(LEVELUP);
    JSR(SPACESHIPS);
}
JS_READER(jsSpaceshipArray);

// ---- parts ----

template <class J>
void from_json(const J& j, jsReroll& r) {
    jsExpectObject(j);
    JSR(REROLLPROBABILITY);
    JSR(NEEDREROLLMONEY);
}
JS_READER(jsReroll);

template <class J>
void from_json(const J& j, jsShapeinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    // Null is skipped only as a field's value. Inside a list it reaches the string conversion, so
    // ["a", null] throws.
    JSR(SKILLS);
}
JS_READER(jsShapeinfo);

template <class J>
void from_json(const J& j, jsCoEff& r) {
    jsExpectObject(j);
    JSR(GIJUNVALUE);
    JSR(RANKVALUE);
}
JS_READER(jsCoEff);

template <class J>
void from_json(const J& j, jsReinforceinfo& r) {
    jsExpectObject(j);
    JSR(ABILITYINDEX);
    JSR(ABILITYNAME);
    JSR(ABILITYDESC_ENG);
    JSR(DEMICALCOUNTER);
    JSR(COEFF);
}
JS_READER(jsReinforceinfo);

template <class J>
void from_json(const J& j, jsPartsTierinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(BASICSTATCOUNT);
    JSR(NEEDTIERUPCOUNT);
    // Needs a number; true or false throws here.
    JSR(NOSHAPE);
}
JS_READER(jsPartsTierinfo);

template <class J>
void from_json(const J& j, jsParts& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(ICON);
    JSR(SLOTSHAPE);
}
JS_READER(jsParts);

template <class J>
void from_json(const J& j, jsPartsUIinfo& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(INDEX);
    JSR(ICON);
    JSR(NAME_ENG);
    JSR(INFO_ENG);
    JSR(INFO2_ENG);
}
JS_READER(jsPartsUIinfo);

template <class J>
void from_json(const J& j, jsPartsArray& r) {
    jsExpectObject(j);
    // One object, unlike the lists around it; an array under this key throws.
    JSR(REROLL);
    JSR(SHAPEINFO);
    JSR(REINFORCEINFO);
    JSR(TIERINFO);
    JSR(PARTS);
    JSR(UIINFO);
}
JS_READER(jsPartsArray);

template <class J>
void from_json(const J& j, jsSpecialability& r) {
    jsExpectObject(j);
    JSR(ABILITYINDEX);
    JSR(ABILITYNAME);
    JSR(ABILITYDESC);
    JSR(VALUE);
    JSR(DANWI);
}
JS_READER(jsSpecialability);

template <class J>
void from_json(const J& j, jsPartsLevelupinfo& r) {
    jsExpectObject(j);
    JSR(TIERINDEX);
    JSR(MAXCOUNT);
    JSR(PROBABILITY);
    JSR(GOLD);
}
JS_READER(jsPartsLevelupinfo);

template <class J>
void from_json(const J& j, jsRankupinfo& r) {
    jsExpectObject(j);
    // A text field: a bare number such as 3 throws, while "3" is kept as text.
    JSR(RANKING);
    JSR(MAXLEVEL);
    JSR(NEEDPIECE);
    JSR(NEEDGOLD);
}
JS_READER(jsRankupinfo);

template <class J>
void from_json(const J& j, jsLevelupinfo& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(EXPMIN);
    JSR(EXPMAX);
}
JS_READER(jsLevelupinfo);

// ---- operator equipment ----

template <class J>
void from_json(const J& j, jsOperatorArtifact& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(ICON);
    JSR(ELEMENT);
}
JS_READER(jsOperatorArtifact);

template <class J>
void from_json(const J& j, jsOperatorequipLevelinfo& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(EXP);
    // An integer here but a float in jsSpaceship, so 120.7 becomes 120 in this record.
    JSR(HP);
    JSR(ARMOR);
    JSR(ATTACK);
    JSR(MATERIALEXP);
}
JS_READER(jsOperatorequipLevelinfo);

template <class J>
void from_json(const J& j, jsOperatorequipNeedexp& r) {
    jsExpectObject(j);
    JSR(RANK);
    JSR(DEFAULTEXP);
    JSR(LEVELINFO);
}
JS_READER(jsOperatorequipNeedexp);

template <class J>
void from_json(const J& j, jsOperatorequipSkillAct& r) {
    jsExpectObject(j);
    JSR(OBJECT);
    JSR(ATTACKDATA1);
    // Text, though ATTACKDATA1 beside it is a number; the two keys don't accept each other's kind
    // of value.
    JSR(ATTACKDATA3);
    JSR(APPLYTYPE);
}
JS_READER(jsOperatorequipSkillAct);

template <class J>
void from_json(const J& j, jsOperatorequipSkill& r) {
    jsExpectObject(j);
    JSR(SKILLINDEX);
    JSR(SKILLNAME);
    JSR(INFO);
    JSR(ICON);
    JSR(SKILLTYPE);
    JSR(EQUIP);
}
JS_READER(jsOperatorequipSkill);

template <class J>
void from_json(const J& j, jsOperatorequipsArray& r) {
    jsExpectObject(j);
    JSR(OPERATORARTIFACT);
    JSR(NEEDEXP);
    JSR(SKILLS);
    // Entries go through the jsPartsUIinfo reader, so a key added there is read for this table
    // too.
    JSR(UIINFO);
}
JS_READER(jsOperatorequipsArray);

// ---- spaceship equipment ----

template <class J>
void from_json(const J& j, jsSpaceshipequipArtifact& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(NAME_ENG);
    JSR(ICON);
}
JS_READER(jsSpaceshipequipArtifact);

template <class J>
void from_json(const J& j, jsSpaceshipequipData& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(RANK);
    JSR(NAME);
    JSR(LEVELMAXCOUNT);
    JSR(EXPDATA);
    JSR(HPDATA);
    JSR(ATTACKDATA);
    JSR(LONGARMORDATA);
    JSR(SHORTARMORDATA);
    JSR(CRITICALDAMAGEDATA);
    JSR(DASHDATA);
    JSR(DAMAGEREDUCEDATA);
    JSR(GROWUPDATA);
    // List entries follow the same integer rules as single fields: one that doesn't fit in 32 bits
    // ends the read.
    JSR(MATERIALEXPS);
}
JS_READER(jsSpaceshipequipData);

template <class J>
void from_json(const J& j, jsSpaceshipequipArray& r) {
    jsExpectObject(j);
    JSR(ITEMINFO);
    JSR(TIERINFO);
    JSR(UIINFO);
}
JS_READER(jsSpaceshipequipArray);
