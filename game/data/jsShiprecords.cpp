#include "game/data/jsShiprecords.h"

#include "game/data/jsRead.h"

// ---- spaceships ----

void from_json(const nlohmann::json& j, jsSpaceshiprank& r) {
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

void from_json(const nlohmann::json& j, jsSpaceship& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(ELEMENTAL);
    JSR(NAME);
    JSR(TAGIMG);
    JSR(PREFAB);
    JSR(DIEEXPLSION);
    JSR(KINDINDEX);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
    JSR(HP);
    JSR(DAMAGEREDUCE);
    JSR(SPEED);
    JSR(DASHCOOLTIME);
    JSR(CRITICALRATE);
    JSR(PRICE);
    JSR(MONEYTYPE);
    JSR(UIDESC);
    JSR(RANK);
    JSR(AP);
}

void from_json(const nlohmann::json& j, jsSpaceshipArray& r) {
    jsExpectObject(j);
    JSR(TIERINFO);
    JSR(LEVELUP);
    JSR(SPACESHIPS);
}

// ---- parts ----

void from_json(const nlohmann::json& j, jsReroll& r) {
    jsExpectObject(j);
    JSR(REROLLPROBABILITY);
    JSR(NEEDREROLLMONEY);
}

void from_json(const nlohmann::json& j, jsShapeinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(SKILLS);
}

void from_json(const nlohmann::json& j, jsCoEff& r) {
    jsExpectObject(j);
    JSR(GIJUNVALUE);
    JSR(RANKVALUE);
}

void from_json(const nlohmann::json& j, jsReinforceinfo& r) {
    jsExpectObject(j);
    JSR(ABILITYINDEX);
    JSR(ABILITYNAME);
    JSR(ABILITYDESC_ENG);
    JSR(DEMICALCOUNTER);
    JSR(COEFF);
}

void from_json(const nlohmann::json& j, jsPartsTierinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(BASICSTATCOUNT);
    JSR(NEEDTIERUPCOUNT);
    JSR(NOSHAPE);
}

void from_json(const nlohmann::json& j, jsParts& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(ICON);
    JSR(SLOTSHAPE);
}

void from_json(const nlohmann::json& j, jsPartsUIinfo& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(INDEX);
    JSR(ICON);
    JSR(NAME_ENG);
    JSR(INFO_ENG);
    JSR(INFO2_ENG);
}

void from_json(const nlohmann::json& j, jsPartsArray& r) {
    jsExpectObject(j);
    JSR(REROLL);
    JSR(SHAPEINFO);
    JSR(REINFORCEINFO);
    JSR(TIERINFO);
    JSR(PARTS);
    JSR(UIINFO);
}

void from_json(const nlohmann::json& j, jsSpecialability& r) {
    jsExpectObject(j);
    JSR(ABILITYINDEX);
    JSR(ABILITYNAME);
    JSR(ABILITYDESC);
    JSR(VALUE);
    JSR(DANWI);
}

void from_json(const nlohmann::json& j, jsPartsLevelupinfo& r) {
    jsExpectObject(j);
    JSR(TIERINDEX);
    JSR(MAXCOUNT);
    JSR(PROBABILITY);
    JSR(GOLD);
}

void from_json(const nlohmann::json& j, jsRankupinfo& r) {
    jsExpectObject(j);
    JSR(RANKING);
    JSR(MAXLEVEL);
    JSR(NEEDPIECE);
    JSR(NEEDGOLD);
}

void from_json(const nlohmann::json& j, jsLevelupinfo& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(EXPMIN);
    JSR(EXPMAX);
}

// ---- operator equipment ----

void from_json(const nlohmann::json& j, jsOperatorArtifact& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(ICON);
    JSR(ELEMENT);
}

void from_json(const nlohmann::json& j, jsOperatorequipLevelinfo& r) {
    jsExpectObject(j);
    JSR(LEVEL);
    JSR(EXP);
    JSR(HP);
    JSR(ARMOR);
    JSR(ATTACK);
    JSR(MATERIALEXP);
}

void from_json(const nlohmann::json& j, jsOperatorequipNeedexp& r) {
    jsExpectObject(j);
    JSR(RANK);
    JSR(DEFAULTEXP);
    JSR(LEVELINFO);
}

void from_json(const nlohmann::json& j, jsOperatorequipSkillAct& r) {
    jsExpectObject(j);
    JSR(OBJECT);
    JSR(ATTACKDATA1);
    JSR(ATTACKDATA3);
    JSR(APPLYTYPE);
}

void from_json(const nlohmann::json& j, jsOperatorequipSkill& r) {
    jsExpectObject(j);
    JSR(SKILLINDEX);
    JSR(SKILLNAME);
    JSR(INFO);
    JSR(ICON);
    JSR(SKILLTYPE);
    JSR(EQUIP);
}

void from_json(const nlohmann::json& j, jsOperatorequipsArray& r) {
    jsExpectObject(j);
    JSR(OPERATORARTIFACT);
    JSR(NEEDEXP);
    JSR(SKILLS);
    JSR(UIINFO);
}

// ---- spaceship equipment ----

void from_json(const nlohmann::json& j, jsSpaceshipequipArtifact& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(NAME_ENG);
    JSR(ICON);
}

void from_json(const nlohmann::json& j, jsSpaceshipequipData& r) {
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
    JSR(MATERIALEXPS);
}

void from_json(const nlohmann::json& j, jsSpaceshipequipArray& r) {
    jsExpectObject(j);
    JSR(ITEMINFO);
    JSR(TIERINFO);
    JSR(UIINFO);
}
