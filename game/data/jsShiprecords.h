// Table records of the hero ship's hulls, of parts, and of operator and
// spaceship equipment. Field names are the tables' JSON keys, letter for letter.
#pragma once

#include "game/data/jsRecord.h"
#include "game/data/jsUnitrecords.h"

// ---- spaceships ----

struct jsSpaceshiprank {
    // Text fields start absent, so a key the table leaves out can be told from an empty string.
    jsText RANKING;
    // Zero is also what a missing key reads as, because the reader then leaves the field alone.
    // Without these initialisers a record declared as a plain local would hold garbage in such
    // fields.
    int32_t PARTSSLOT1 = 0, PARTSSLOT2 = 0, PARTSSLOT3 = 0, PARTSSLOT4 = 0;
    jsText ICON;
    // A single nested record, absent when the key is missing or null; test it before use.
    std::optional<jsNeedslots> NEEDITEM;
    int32_t STRIKERSHOWTIME = 0, STRIKERCOOLTIME = 0;
};

// One hull with its ranks nested inside, so copying a hull copies its whole rank list.
struct jsSpaceship {
    int32_t UNIQINDEX = 0, ELEMENTAL = 0;
    jsText NAME, TAGIMG, PREFAB, DIEEXPLSION;
    int32_t KINDINDEX = 0;
    // Floats accept whole numbers and fractions alike, but not true or false.
    float LONGARMOR = 0, CRASHARMOR = 0, HP = 0, DAMAGEREDUCE = 0, SPEED = 0, DASHCOOLTIME = 0,
          CRITICALRATE = 0;
    int32_t PRICE = 0, MONEYTYPE = 0;
    jsText UIDESC;
    std::optional<std::vector<jsSpaceshiprank>> RANK;
    int32_t AP = 0;
};

// Root of the spaceship table. Each list is absent if its key is missing, so check it before
// walking it. The element types not defined here come in through jsUnitrecords.h.
struct jsSpaceshipArray {
    std::optional<std::vector<jsTierinfo>> TIERINFO;
    std::optional<std::vector<jsSpaceshipLevelupinfo>> LEVELUP;
    std::optional<std::vector<jsSpaceship>> SPACESHIPS;
};

// ---- parts ----

struct jsReroll {
    // Two separate lists; the reader doesn't compare their lengths, so check both before using one
    // index for the two.
    std::optional<std::vector<int32_t>> REROLLPROBABILITY, NEEDREROLLMONEY;
};

struct jsShapeinfo {
    int32_t UNIQINDEX = 0;
    // Plain strings, not jsText: an entry is either a text or an error, never absent.
    std::optional<std::vector<std::string>> SKILLS;
};

struct jsCoEff {
    // Read as independent lists, which may differ in length or be absent one without the other.
    std::optional<std::vector<float>> GIJUNVALUE, RANKVALUE;
};

struct jsReinforceinfo {
    int32_t ABILITYINDEX = 0;
    jsText ABILITYNAME, ABILITYDESC_ENG;
    int32_t DEMICALCOUNTER = 0;
    // Absent is different from present but empty: {} gives a jsCoEff whose two lists are both
    // absent.
    std::optional<jsCoEff> COEFF;
};

struct jsPartsTierinfo {
    int32_t UNIQINDEX = 0;
    jsText NAME;
    // NOSHAPE is stored as a number, so the table must write 0 or 1 rather than false or true.
    int32_t BASICSTATCOUNT = 0, NEEDTIERUPCOUNT = 0, NOSHAPE = 0;
};

struct jsParts {
    int32_t UNIQINDEX = 0;
    jsText NAME, ICON;
    int32_t SLOTSHAPE = 0;
};

// Display texts of one ability or option; the parts and both equipment
// tables share it.
struct jsPartsUIinfo {
    jsText TYPE;
    int32_t INDEX = 0;
    jsText ICON, NAME_ENG, INFO_ENG, INFO2_ENG;
};

struct jsPartsArray {
    // The one field here that is a record and not a list; its own two lists may still be absent
    // when it is present.
    std::optional<jsReroll> REROLL;
    std::optional<std::vector<jsShapeinfo>> SHAPEINFO;
    std::optional<std::vector<jsReinforceinfo>> REINFORCEINFO;
    std::optional<std::vector<jsPartsTierinfo>> TIERINFO;
    std::optional<std::vector<jsParts>> PARTS;
    std::optional<std::vector<jsPartsUIinfo>> UIINFO;
};

struct jsSpecialability {
    int32_t ABILITYINDEX = 0;
    jsText ABILITYNAME, ABILITYDESC;
    // 0 when the key is missing, which can't be told from a 0 written in the table.
    float VALUE = 0;
    jsText DANWI;
};

struct jsPartsLevelupinfo {
    int32_t TIERINDEX = 0, MAXCOUNT = 0;
    // Nothing ties the length of either list to MAXCOUNT when reading.
    std::optional<std::vector<int32_t>> PROBABILITY, GOLD;
};

struct jsRankupinfo {
    jsText RANKING;
    int32_t MAXLEVEL = 0, NEEDPIECE = 0, NEEDGOLD = 0;
};

struct jsLevelupinfo {
    // The reader doesn't check that EXPMIN is below EXPMAX, or that one level's range meets the
    // next.
    int32_t LEVEL = 0, EXPMIN = 0, EXPMAX = 0;
};

// ---- operator equipment ----

struct jsOperatorArtifact {
    int32_t UNIQINDEX = 0;
    jsText NAME, ICON;
    int32_t ELEMENT = 0;
};

struct jsOperatorequipLevelinfo {
    // 32-bit signed: 2147483647 is the largest value accepted, and 2147483648 throws instead of
    // wrapping.
    int32_t LEVEL = 0, EXP = 0, HP = 0;
    float ARMOR = 0, ATTACK = 0;
    int32_t MATERIALEXP = 0;
};

struct jsOperatorequipNeedexp {
    jsText RANK;
    int32_t DEFAULTEXP = 0;
    // The order is the table's own: reading keeps the entries as they stand and doesn't sort them.
    std::optional<std::vector<jsOperatorequipLevelinfo>> LEVELINFO;  // rising EXP
};

struct jsOperatorequipSkillAct {
    jsText OBJECT;
    float ATTACKDATA1 = 0;
    jsText ATTACKDATA3;
    // A missing key leaves 0, which is none of the five operations.
    int32_t APPLYTYPE = 0;  // 1 add, 2 subtract, 3 replace, 4 divide, 5 multiply
};

struct jsOperatorequipSkill {
    int32_t SKILLINDEX = 0;
    jsText SKILLNAME, INFO, ICON, SKILLTYPE;
    // An ordered list of effects, kept in the table's order.
    std::optional<std::vector<jsOperatorequipSkillAct>> EQUIP;
};

struct jsOperatorequipsArray {
    std::optional<std::vector<jsOperatorArtifact>> OPERATORARTIFACT;
    std::optional<std::vector<jsOperatorequipNeedexp>> NEEDEXP;
    std::optional<std::vector<jsOperatorequipSkill>> SKILLS;
    std::optional<std::vector<jsPartsUIinfo>> UIINFO;
};

// ---- spaceship equipment ----

struct jsSpaceshipequipArtifact {
    int32_t TYPE = 0;
    jsText NAME_ENG, ICON;
};

// One rank; the seven *DATA option values are those of level 1, option
// types 1 to 7 in this order.
struct jsSpaceshipequipData {
    int32_t UNIQINDEX = 0;
    jsText RANK, NAME;
    int32_t LEVELMAXCOUNT = 0, EXPDATA = 0;
    // Keys are matched by name, so the order of these members doesn't affect reading; it matters
    // for the option types described above.
    float HPDATA = 0, ATTACKDATA = 0, LONGARMORDATA = 0, SHORTARMORDATA = 0, CRITICALDAMAGEDATA = 0,
          DASHDATA = 0, DAMAGEREDUCEDATA = 0, GROWUPDATA = 0;
    std::optional<std::vector<int32_t>> MATERIALEXPS;
};

struct jsSpaceshipequipArray {
    std::optional<std::vector<jsSpaceshipequipArtifact>> ITEMINFO;
    std::optional<std::vector<jsSpaceshipequipData>> TIERINFO;
    std::optional<std::vector<jsPartsUIinfo>> UIINFO;
};

// ---- JSON readers (defined in jsShiprecords.cpp) ----

template <class J>
void from_json(const J& j, jsSpaceshiprank& r);
// Declared here so that jsGet finds the reader of a nested record by its type. The bodies are
// instantiated for nlohmann::json and jsDomValue only; another document type compiles against
// these lines but fails to link. A new record needs its declaration here, its body and its
// JS_READER line.
template <class J>
void from_json(const J& j, jsSpaceship& r);
template <class J>
void from_json(const J& j, jsSpaceshipArray& r);
template <class J>
void from_json(const J& j, jsReroll& r);
template <class J>
void from_json(const J& j, jsShapeinfo& r);
template <class J>
void from_json(const J& j, jsCoEff& r);
template <class J>
void from_json(const J& j, jsReinforceinfo& r);
template <class J>
void from_json(const J& j, jsPartsTierinfo& r);
template <class J>
void from_json(const J& j, jsParts& r);
template <class J>
void from_json(const J& j, jsPartsUIinfo& r);
template <class J>
void from_json(const J& j, jsPartsArray& r);
template <class J>
void from_json(const J& j, jsSpecialability& r);
template <class J>
void from_json(const J& j, jsPartsLevelupinfo& r);
template <class J>
void from_json(const J& j, jsRankupinfo& r);
template <class J>
void from_json(const J& j, jsLevelupinfo& r);
template <class J>
void from_json(const J& j, jsOperatorArtifact& r);
template <class J>
void from_json(const J& j, jsOperatorequipLevelinfo& r);
template <class J>
void from_json(const J& j, jsOperatorequipNeedexp& r);
template <class J>
void from_json(const J& j, jsOperatorequipSkillAct& r);
template <class J>
void from_json(const J& j, jsOperatorequipSkill& r);
template <class J>
void from_json(const J& j, jsOperatorequipsArray& r);
template <class J>
void from_json(const J& j, jsSpaceshipequipArtifact& r);
template <class J>
void from_json(const J& j, jsSpaceshipequipData& r);
// Reads the equipment table from its root, going down into the artifact, rank and display text
// readers.
template <class J>
void from_json(const J& j, jsSpaceshipequipArray& r);
