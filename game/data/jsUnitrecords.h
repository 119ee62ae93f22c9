// Table records of the units: operators, strikers, their weapons, skills,
// awakening steps, level limits, rank costs and skins, plus the shot patterns
// and costs that the ship and battle records share.
// Field names are the tables' JSON keys, letter for letter.
#pragma once

#include <map>

#include "game/data/jsRecord.h"

// ---- shared costs, tiers and bands ----

struct jsNeeditem {
    // Both start at 0, so a missing COUNT cannot be told from a COUNT of 0 after reading. This
    // goes for the plain number fields of the other records too.
    int32_t ITEMINDEX = 0, COUNT = 0;
};

// The fixed item slots of a rank row (operators and strikers 6, spaceships 7): the loader fills
// a slot only where the row names an item, so an empty slot is absent, not item 0. From a JSON
// text every listed entry is a slot that is there.
using jsNeedslots = std::vector<std::optional<jsNeeditem>>;

// Used for more than ships: the operator table keeps its LEVELUP rows in this type, so a changed
// field affects both.
struct jsSpaceshipLevelupinfo {
    jsText RANKING;
    // Plain items, not the optional slots of jsNeedslots, so an entry of this list always holds an
    // item.
    std::optional<std::vector<jsNeeditem>> NEEDITEM;
};

// Base of jsStrikerTierinfo and also the row type of the weapon table. Fields added here appear in
// both.
struct jsTierinfo {
    int32_t UNIQINDEX = 0;
    jsText RANKING, NAME;
    int32_t MAXLEVEL = 0, STARTLEVEL = 0;
    float GROWTHRATE = 0, TIERGROW = 0;
};

// A row of the striker table's MENTALCOLOR list.
struct jsMentalcolor {
    jsText COLOR;
    int32_t MINPERCENT = 0, EXPACC = 0;
};

// ---- shot patterns ----

struct jsMissile {
    // Start of the part that all shot patterns share. The text fields can be absent, while the
    // numbers below fall back to 0.
    jsText ATTACKANINAME, AXISNAME;
    float ANISTARTTIME = 0;
    int32_t UNIQINDEX = 0, SHOOTCOUNT = 0;
    float POWER = 0, SPEED = 0, TIME = 0, DIST = 0, SHOOTDELTATIME = 0;
    // An int32_t, not a bool, like the other IS... fields in these records, so values other than 0
    // and 1 are kept as they are.
    int32_t ISNDAMAGE = 0;
    float NDAMAGETIME = 0;
    int32_t ANGLEMODE = 0;
    float ANGLE = 0, SIZE = 0;
    int32_t ISPULL = 0;
    float PULLDATA = 0, GLOVEIGNORE = 0, LONGARMORIGNORE = 0, CRASHARMORIGNORE = 0;
};

// One entry of a WEIRD list, which both jsDeadMissile and jsAttackMissile carry.
struct jsWeirdtag {
    jsText TYPE;
    float CALCUL = 0;
    jsText DELWEIRD, PLUSWEIRD, IFWEIRD;
    float ADDDMG = 0, MULTIPLEDMG = 0;
};

// Declared ahead because jsDeadMissile refers to it while it in turn derives from jsDeadMissile.
// The box can name a type that is not complete yet.
struct jsDeadMissileCore;

// A pattern that can hold a further one of its kind, and so on down. A std::optional could not do
// this: it stores its value inside itself, so the record would have to contain itself and have no
// finite size.
struct jsDeadMissile : jsMissile {
    std::optional<std::vector<jsWeirdtag>> WEIRD;
    jsBox<jsDeadMissileCore> DEADMISSILE;  // the chain ends where the text has no further object
};

// Adds nothing to its base; it only gives the box above a type that could be declared early.
struct jsDeadMissileCore : jsDeadMissile {};

// Outermost pattern of a skill. It is not part of the recursion, so it can store its DEADMISSILE
// in a plain optional: jsDeadMissileCore is complete by now.
struct jsAttackMissile : jsMissile {
    std::optional<jsDeadMissileCore> DEADMISSILE;
    std::optional<std::vector<jsWeirdtag>> WEIRD;
};

// How many DEADMISSILE objects one pattern may nest; deeper text is refused
// so a hostile table cannot exhaust the stack when the chain is copied.
inline constexpr int kDeadMissileMaxDepth = 32;

// ---- skills ----

struct jsStatuscoeffMeta {
    // On common 64-bit libraries a vector takes 24 bytes and its optional 32, so the four lists
    // come to 128. One more optional around the record would make 136.
    std::optional<std::vector<std::string>> PT_GUNNERY, PT_SPEED, PT_JUDGE, PT_TEMPER;
};

// Shared widely: it is the base of the buff and striker skills and the element type of awakening
// SKILLDATA and of AWAKENDATA. A new field makes all of these larger.
struct jsOperatorskill {
    int32_t OPERATORINDEX = 0;
    jsText SKILLTYPE, ATTACKTYPE;
    int32_t AP = 0, ISNOWEAPONSKILL = 0;
    jsText ACTIVESOUND;
    int32_t ISLOOP = 0;
    float COOLTIME = 0, ATTACKDATA1 = 0, ATTACKDATA2 = 0;
    // Text, although ATTACKDATA1 and ATTACKDATA2 are numbers.
    jsText ATTACKDATA3;
    // Holds 0 to 255 only. Streamed directly it prints as a character, so convert it to int for
    // logs.
    uint8_t RANGETYPE = 0;
    float GLOVEIGNORE = 0, LONGARMORIGNORE = 0, CRASHARMORIGNORE = 0, SKILLCOEFFICIENT = 0;
    std::optional<std::vector<float>> STATUSCOEFFICIENT;
    jsBox<jsStatuscoeffMeta> STATUSCOEFFICIENT_META;  // most skills have none: 8 bytes, not 136
    jsText TYPETEXT_ENG, PREVTEXT_ENG, ADDTEXT_ENG, DEADTEXT_ENG;
    int32_t ISACTIVEDASH = 0;
    // Each pattern may own a chain of further patterns, and copying a skill copies all of them.
    std::optional<std::vector<jsAttackMissile>> MISSILETYPE;
};

// ---- weapons ----

struct jsWeapondata {
    // Weapon rows carry their own TIME, SPEED, DIST and ANGLE. The record does not derive from
    // jsMissile, so a change there does not reach these fields.
    int32_t UNIQINDEX = 0;
    jsText NAME, TYPE, PREFAB, SHOOTEFFECT;
    float ATTACK = 0;
    int32_t ATTACK1COUNT = 0;
    float DELTA1TIME = 0, NEXTDELTATIME = 0;
    int32_t TOTALBULLET = 0;
    float RELOADTIME = 0, AFTERPHS = 0;
    int32_t MISSILEINDEX = 0;
    float TIME = 0, SPEED = 0, DIST = 0, ROTATESPEED = 0;
    int32_t ANGLEMODE = 0;
    float ANGLE = 0;
    int32_t ISNDAMAGE = 0;
    float NDAMAGETIME = 0;
    // The outermost pattern sits inside the weapon record itself; only the patterns nested below
    // it are boxed.
    std::optional<jsDeadMissile> DEADMISSILE;
    jsText SKILLTYPE;
    float SHORTARMOR = 0, LOCKONANGLE = 0;
    int32_t PULLTYPE = 0;
    float PULLDATA = 0;
    int32_t HEROCHILD = 0;
};

// Root record of the weapon table. An absent list means the key was missing, while an empty one
// means it was there without rows.
struct jsWeapondataArray {
    std::optional<std::vector<jsTierinfo>> TIERINFO;
    std::optional<std::vector<jsWeapondata>> WEAPONS;
};

// A full weapon row plus APPLYTYPE. Copying it into a jsWeapondata compiles but slices APPLYTYPE
// off.
struct jsBuffWeapondata : jsWeapondata {
    int32_t APPLYTYPE = 0;
};

struct jsBuffjsOperatorskill : jsOperatorskill {
    int32_t APPLYTYPE = 0;
};

// Groups the changes of one skill by kind. The three lists are separate optionals, so a row may
// carry just one of them.
struct jsBuffskill {
    int32_t OPERATORINDEX = 0;
    jsText SKILLTYPE, ATTACKTYPE;
    std::optional<std::vector<jsBuffWeapondata>> WEAPONDATAS;
    std::optional<std::vector<jsBuffjsOperatorskill>> PASSIVEDATAS, ACTIVEDATAS;
};

// One upgrade step. STEP is a stored number, and nothing here ties it to the position in the
// UPGRADE list.
struct jsBuffupgrades {
    int32_t STEP = 0;
    std::optional<std::vector<jsBuffskill>> SKILLDATA;
};

struct jsBuffupgradesArray {
    std::optional<std::vector<jsBuffupgrades>> UPGRADE;
};

// ---- operators ----

struct jsOperatorlevelupinfo {
    // Level limits of operators, and through jsStrikerlevelupinfo those of strikers as well.
    int32_t UNIQINDEX = 0;
    jsText RANKING;
    int32_t MAXLEVEL = 0, GIJUNLEVEL = 0;
    float FUNCDATA1 = 0, FUNCDATA2 = 0;
};

// FF and B are text although MAX is a number.
struct jsSkillname {
    jsText CODE, NAME, NAME_ENG, FF, B;
    float MAX = 0;
};

struct jsOperatorrankneeditem {
    jsText RANK;
    std::optional<std::vector<jsNeeditem>> NEEDITEM;
};

// Holds costs in two shapes: RANKINGS lists one cost list per RANK, while NEEDITEM is a row of
// slots. Code that walks NEEDITEM has to test the outer optional and then each slot.
struct jsOperatorrank {
    jsText RANKING;
    std::optional<std::vector<jsOperatorrankneeditem>> RANKINGS;
    std::optional<jsNeedslots> NEEDITEM;
};

// RANKS is what the text holds and RANK is what the loader makes of it, so right after reading
// RANK is empty even when RANKS has rows. AWAKENDATA is a std::map, so its steps are visited in
// rising order. Looking up a step with operator[] would insert an empty one; use find or at for
// reading.
struct jsOperatordata {
    int32_t UNIQINDEX = 0, STAR = 0;
    jsText NAME;
    int32_t ELEMENT = 0;
    jsText PREFAB, ICON;
    std::optional<std::vector<jsOperatorrank>> RANKS;
    // Filled by the loader from the rank rows, never read from the text.
    std::vector<jsOperatorrank> RANK;
    // Awakening step -> skill type ("WEAPON", "PASSIVE", "ACTIVE") -> skills;
    // filled by the loader, never read from the text.
    std::map<int32_t, std::map<std::string, std::vector<jsOperatorskill>>> AWAKENDATA;
};

struct jsSkinResources {
    int32_t SKININDEX = 0;
    jsText PREFAB, PREFAB2, PORTRAITICON, NAME, NAME_ENG, TAGICON;
    int32_t ISPAYMENT = 0;
};

// Ties a list of skins to an operator by OPERATORINDEX, not by position in the OPERATORS list.
struct jsSkinData {
    int32_t OPERATORINDEX = 0;
    std::optional<std::vector<jsSkinResources>> SKINRESOURCES;
};

// OPERATORS is a list of plain integers here, but a list of whole records in jsOperatordataArray.
struct jsStarinfo {
    int32_t STAR = 0;
    float ATK = 0;
    std::optional<std::vector<int32_t>> OPERATORS;
};

// Root record of the operator table. Rows refer to each other by index values only, so copying the
// record leaves no pointers into the old one.
struct jsOperatordataArray {
    float ELEMENTUP = 0, SPECIALUP = 0;
    std::optional<std::vector<jsOperatorlevelupinfo>> LEVELUPINFO;
    std::optional<std::vector<jsSkillname>> SKILLNAMES;
    std::optional<std::vector<jsOperatordata>> OPERATORS;
    std::optional<std::vector<std::string>> INGAMEBACKCOLORS;
    std::optional<std::vector<jsSkinData>> SKINDATA;
    std::optional<std::vector<jsSpaceshipLevelupinfo>> LEVELUP;
    std::optional<std::vector<jsStarinfo>> STARINFO;
    int32_t PICKOVERESSE = 0;
};

// Element type of SKINDATA inside an awakening step. The operator table has a SKINDATA key too,
// but its rows are jsSkinData.
struct jsAwakenSkin {
    int32_t OPERATORINDEX = 0, ITEMINDEX = 0;
    jsText TAGICON;
};

struct jsOperatorawaken {
    int32_t STEP = 0;
    jsText BIGICON, SMALLICON;
    int32_t NEEDPIECES = 0;
    std::optional<std::vector<float>> ATTACKDATA;
    std::optional<std::vector<jsOperatorskill>> SKILLDATA;
    std::optional<std::vector<jsAwakenSkin>> SKINDATA;
};

struct jsOperatorawakenArray {
    // A list of integers; the jsAwakenSkin records are found in the SKINDATA of each step instead.
    std::optional<std::vector<int32_t>> AWAKENSKIN;
    std::optional<std::vector<jsOperatorawaken>> AWAKEN;
};

// ---- strikers ----

struct jsStrikerdata : jsOperatordata {
    // Whole numbers for strikers, whereas ships hold HP and both armour values as fractions, for
    // example an HP of 1000.5.
    int32_t HP = 0, DAMAGEREDUCE = 0, LONGARMOR = 0, CRASHARMOR = 0;
};

// These four add no field but are types of their own, so a list of striker rows cannot be passed
// where a list of operator rows is expected. The inherited RANKINGS still holds
// jsOperatorrankneeditem entries, not the striker version.
struct jsStrikerrank : jsOperatorrank {};
struct jsStrikerrankneeditem : jsOperatorrankneeditem {};
struct jsStrikerlevelupinfo : jsOperatorlevelupinfo {};
struct jsStrikerWeapondata : jsWeapondata {};

// One optional list per star, each a field of its own, so a star number cannot be used as an index
// here.
struct jsStrikerSkillUnlock {
    std::optional<std::vector<int32_t>> STAR1, STAR2, STAR3, STAR4, STAR5;
};

struct jsStrikerTierinfo : jsTierinfo {
    std::optional<jsStrikerSkillUnlock> UNLOCKSKILL;
};

// Root record of the striker table. Its rows use the striker types, so tiers carry UNLOCKSKILL in
// addition to the shared tier fields.
struct jsStrikerdataArray {
    int32_t MAXFATIGUE = 0;
    std::optional<std::vector<jsMentalcolor>> MENTALCOLOR;
    std::optional<std::vector<int32_t>> MATERIALINFO;
    int32_t MATERIALN1 = 0, MATERIALN2 = 0;
    std::optional<std::vector<jsStrikerTierinfo>> TIERINFO;
    std::optional<std::vector<jsStrikerlevelupinfo>> LEVELUPINFO;
    std::optional<std::vector<jsStrikerWeapondata>> WEAPONS;
};

// Operator skill with a level and display texts of its own. OPERATORINDEX is inherited and stays 0
// if a striker row leaves it out.
struct jsStrikerskill : jsOperatorskill {
    int32_t SKILLLV = 0;
    jsText UIDESC, ICON;
    int32_t ISGAMESTARTACTIVE = 0;
};

struct jsStrikerskilldata {
    int32_t STRIKERINDEX = 0;
    // WEAPON is a skill record like the other five, not a jsWeapondata. Each slot is optional, so
    // test it before use.
    std::optional<jsStrikerskill> WEAPON, PASSIVE1, PASSIVE2, PASSIVE3, PASSIVE4, ACTIVE;
};

struct jsStrikermovedata {
    int32_t STRIKERINDEX = 0;
    jsText MOVETYPE;
    float ANGLE = 0, DIST = 0, SPEED = 0, RADIUS = 0;
};

struct jsStrikerWeird {
    // TIME is a whole number here, while shot patterns and weapons hold theirs as a float.
    int32_t TYPEINDEX = 0, TIME = 0, OVERLAPCOUNT = 0;
    jsText TYPE;
    int32_t ISTIMERESET = 0;
    float DATA1 = 0, DATA2 = 0;
    int32_t DATA3 = 0;
    // Plain patterns: a jsMissile has no room for a WEIRD list or a further DEADMISSILE, so these
    // entries cannot chain.
    std::optional<std::vector<jsMissile>> MISSILE;
    int32_t AFTERIMMTIME = 0;
    // Shorter spellings than GLOVEIGNORE and LONGARMORIGNORE in jsMissile, and AMOR without the
    // first R. They are JSON keys, so correcting them would stop the values from being read.
    float GLOVEIGN = 0, LONGAMORIGN = 0, SHORTAMORIGN = 0;
};

struct jsStrikerAwaken {
    int32_t STEP = 0, NEEDSTRIKERCOUNT = 0;
    jsText SMALLICON;
    // A single number, unlike the ATTACKDATA list of an operator's awakening step. The list in
    // this record is STATUS.
    float ATTACKDATA = 0;
    std::optional<std::vector<float>> STATUS;
    jsText BIGICON;
    std::optional<std::vector<jsStrikerskilldata>> SKILLDATA;
};

// Root record of the striker awakening table. Each step's SKILLDATA holds one jsStrikerskilldata
// per entry, which in turn names its striker by STRIKERINDEX.
struct jsStrikerAwakenArray {
    std::optional<std::vector<jsStrikerWeird>> WEIRDDATA;
    std::optional<std::vector<jsStrikermovedata>> MOVEDATA;
    std::optional<std::vector<jsStrikerAwaken>> AWAKEN;
};

// ---- JSON readers (defined in jsUnitrecords.cpp) ----

template <class J>
void from_json(const J& j, jsNeeditem& r);
// Only declared here. J is the JSON node type, and a file that calls a reader links against the
// instantiation in the .cpp, so a node type not instantiated there fails at link time.
template <class J>
void from_json(const J& j, jsSpaceshipLevelupinfo& r);
template <class J>
void from_json(const J& j, jsTierinfo& r);
template <class J>
void from_json(const J& j, jsMentalcolor& r);
template <class J>
void from_json(const J& j, jsMissile& r);
template <class J>
void from_json(const J& j, jsWeirdtag& r);
template <class J>
void from_json(const J& j, jsDeadMissile& r);
template <class J>
void from_json(const J& j, jsDeadMissileCore& r);
template <class J>
void from_json(const J& j, jsAttackMissile& r);
template <class J>
void from_json(const J& j, jsStatuscoeffMeta& r);
template <class J>
void from_json(const J& j, jsOperatorskill& r);
template <class J>
void from_json(const J& j, jsWeapondata& r);
template <class J>
void from_json(const J& j, jsWeapondataArray& r);
// A derived record needs a declaration of its own. Without it a call would still compile, bind to
// the jsWeapondata reader through the base class, and leave APPLYTYPE at 0.
template <class J>
void from_json(const J& j, jsBuffWeapondata& r);
template <class J>
void from_json(const J& j, jsBuffjsOperatorskill& r);
template <class J>
void from_json(const J& j, jsBuffskill& r);
template <class J>
void from_json(const J& j, jsBuffupgrades& r);
template <class J>
void from_json(const J& j, jsBuffupgradesArray& r);
template <class J>
void from_json(const J& j, jsOperatorlevelupinfo& r);
template <class J>
void from_json(const J& j, jsSkillname& r);
template <class J>
void from_json(const J& j, jsOperatorrankneeditem& r);
template <class J>
void from_json(const J& j, jsOperatorrank& r);
template <class J>
void from_json(const J& j, jsOperatordata& r);
template <class J>
void from_json(const J& j, jsSkinResources& r);
template <class J>
void from_json(const J& j, jsSkinData& r);
template <class J>
void from_json(const J& j, jsStarinfo& r);
template <class J>
void from_json(const J& j, jsOperatordataArray& r);
template <class J>
void from_json(const J& j, jsAwakenSkin& r);
template <class J>
void from_json(const J& j, jsOperatorawaken& r);
template <class J>
void from_json(const J& j, jsOperatorawakenArray& r);
template <class J>
void from_json(const J& j, jsStrikerdata& r);
template <class J>
void from_json(const J& j, jsStrikerrank& r);
template <class J>
void from_json(const J& j, jsStrikerrankneeditem& r);
template <class J>
void from_json(const J& j, jsStrikerlevelupinfo& r);
template <class J>
void from_json(const J& j, jsStrikerWeapondata& r);
template <class J>
void from_json(const J& j, jsStrikerSkillUnlock& r);
template <class J>
void from_json(const J& j, jsStrikerTierinfo& r);
template <class J>
void from_json(const J& j, jsStrikerdataArray& r);
template <class J>
void from_json(const J& j, jsStrikerskill& r);
template <class J>
void from_json(const J& j, jsStrikerskilldata& r);
template <class J>
void from_json(const J& j, jsStrikermovedata& r);
template <class J>
void from_json(const J& j, jsStrikerWeird& r);
template <class J>
void from_json(const J& j, jsStrikerAwaken& r);
template <class J>
void from_json(const J& j, jsStrikerAwakenArray& r);
