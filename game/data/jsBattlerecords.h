// Table records a battle spawns and runs: projectile art, monster kinds and
// their AI scripts, debris-war lines, waves and wave files, drops and rewards.
// Field names are the tables' JSON keys, letter for letter.
#pragma once

#include "game/data/jsRecord.h"
#include "game/data/jsUnitrecords.h"

// ---- projectiles ----

struct jsMissiledata {
    // A number cannot tell a missing key from a written 0; both end as 0. Text, lists and nested
    // records can, as they have an absent state.
    int32_t UNIQINDEX = 0;
    int32_t TYPE = 0;  // set by the loader to the position of its array
    // Text with an absent state: check has_value before using it, since a missing key does not
    // give an empty string.
    jsText PREANI;
    float PRETIME = 0;
    jsText PREFAB, EFFECTRES, DISAPPEAR, SHOOTSOUND, PSHOOTSOUND, ASHOOTSOUND, MSHOOTSOUND, EXPLOSION;
};

struct jsMissiledataArray {
    // An array can be absent or present and empty, so a loop over one must first check that it is
    // there.
    std::optional<std::vector<jsMissiledata>> GENERAL, LASER, USERLASER, STRIKEAREA, SPEEDDOWNAREA,
        CIRCLEKNIFE, LANDMINE, BEAMPANNEL, DANCEMISSILE;
};

// ---- monsters ----

struct jsChildmonster {
    jsText PARENTOBJ;
    int32_t CHILDMONSTER = 0;
};

struct jsMonsterBase {
    // These names are also the JSON keys. CRASHATTCK has to keep its spelling, or the value in the
    // table would no longer reach it.
    float LONGATTACK = 0, CRASHATTCK = 0, GLOVE = 0, LONGARMOR = 0, CRASHARMOR = 0;
    int32_t HP = 0, AP = 0, APPROB = 0;
    std::optional<std::vector<jsChildmonster>> CHILDREN;
};

struct jsMonsterdata {
    int32_t UNIQINDEX = 0;
    int32_t ISIMAGE = 0;
    jsText NAME, PREFAB;
    int32_t ISSTRIKERPREFAB = 0;
    // Each mode stands alone: {"HP": 9000} under LEGEND gives a record with HP 9000 and AP 0, not
    // the AP of NORMAL.
    std::optional<jsMonsterBase> NORMAL, ACE, LEGEND;
    // The same record as the three modes but held as a list under its own key; reading one fills
    // nothing in the other.
    std::optional<std::vector<jsMonsterBase>> BASEDATAS;
    jsText AI, EFFECT, DEADSOUND;
    int32_t HEALPACK = 0, ISNOCOLLISION = 0, ISMEET = 0, ISSHOWENERGY = 0;
};

struct jsMonsterdataArray {
    float GROWTHRATE = 0;
    float HPRATE = 0;
    std::optional<std::vector<jsMonsterdata>> MONSTERS;
};

// ---- monster AI ----

struct jsAction {
    // The text names the action; the number beside it is read as written, and the loader rewrites
    // it later.
    jsText ACTIONTYPE;
    int32_t ACTIONTYPEINDEX = 0;
};

// The base fields come from the same JSON object, so ACTIONTYPE sits beside TIME and SPEED there,
// not in a nested part.
struct jsAction1 : jsAction {
    float TIME = 0, TIME2 = 0, SPEED = 0, ROTSPEED = 0, MAXSPEED = 0, ANGLE = 0, ACCEL = 0, DECEL = 0,
          MOVETIME = 0, STOPTIME = 0;
    int32_t ROTTYPE = 0;
};

struct jsAction2 {
    jsText ACTION2CHECKMODE;
    float INDIST = 0, ANGLE = 0, REVERSEANGLE = 0, OUTDIST = 0, MONHP = 0, MONSPEED = 0, TIME = 0;
    // Refers to a jsAction3 by number and not by pointer. This keeps the two types from containing
    // each other, and copies need no fixing up.
    int32_t ACTION3INDEX = 0, ISRANDOMACTION = 0;
    std::optional<std::vector<int32_t>> ACTION3RANDOMS;
};

// Holds the two action fields itself instead of deriving from jsAction, so code taking a jsAction
// cannot be handed one of these.
struct jsAction3 {
    int32_t ACTION3INDEX = 0;
    jsText ACTIONTYPE;
    int32_t ACTIONTYPEINDEX = 0;
    float TIME = 0, TIME2 = 0, SPEED = 0, MAXSPEED = 0, ROTSPEED = 0, ACCEL = 0, ANGLE = 0, DIST = 0;
    // Another reference by number. An entry with index 4 can name 5 here and also carry an ACTION2
    // list whose entries name 5.
    int32_t NEXTACTION3INDEX = 0;
    std::optional<std::vector<jsAction2>> ACTION2;
};

struct jsAttacktype : jsAction {
    int32_t ACTION3INDEX = 0, UNIQINDEX = 0;
    float DIST = 0, TIME = 0, POWER = 0, SPEED = 0, ATTACKDELTATIME = 0;
    int32_t COUNT = 0;
    float SHOOTDELTATIME = 0;
    // A missile can hold a further one in its DEADMISSILE, to several levels. Copying the record
    // copies the whole chain, so changing a copy leaves the source alone.
    std::optional<std::vector<jsAttackMissile>> MISSILETYPE;
};

// One script: three action lists and an attack list, of which any may be absent, and a check mode
// text for each but ACTION2, whose entries carry their own.
struct jsAidata {
    jsText ACTION1CHECKMODE;
    std::optional<std::vector<jsAction1>> ACTION1;
    std::optional<std::vector<jsAction2>> ACTION2;
    jsText ACTION3CHECKMODE;
    std::optional<std::vector<jsAction3>> ACTION3;
    jsText ATTACKTYPECHECKMODE;
    std::optional<std::vector<jsAttacktype>> ATTACKTYPE;
    jsText AFTERMOVE;
    // Belongs to the script itself and is separate from the DEADMISSILE inside a missile of
    // ATTACKTYPE.
    std::optional<jsAttackMissile> DEADMISSILE;
    std::optional<jsAttacktype> DEADCALLMONSTER;
};

struct jsAidataArray {
    // The table wraps a single script under the key AI, so despite the type's name there is no
    // list here.
    std::optional<jsAidata> AI;
};

// ---- debris war ----

struct jsDebriline {
    int32_t UNIQINDEX = 0, MODE = 0;
    float WIDTH = 0, WAYGRADE = 0, SPEED = 0, ACCEL = 0, HOLESIZE = 0;
    int32_t HOLECOUNT = 0, PLAYTIME = 0, REWARDGOLD = 0;
    // This list and the next are read separately and their lengths are not compared; code that
    // walks both has to check each size.
    std::optional<std::vector<int32_t>> MONSTERS;
    std::optional<std::vector<float>> SHOWDELTATIME;
};

struct jsDebriArray {
    std::optional<std::vector<jsDebriline>> TIMELINES;
};

// ---- waves ----

struct jsTimeline {
    // References to other records are bare numbers, and reading does not check that they exist.
    int32_t UNIQINDEX = 0, SPACESHIPINDEX = 0, SPACESHIPLEVEL = 0, EVENTINDEX = 0, MONSTERINDEX = 0,
            MONSTERLEVEL = 0;
    float MONSTERSIZE = 0;
    int32_t DANGLECOUNT = 0;
    float DANGLEDIST = 0;
    int32_t SHOWRATE = 0, PLAYTIME = 0, NEXTEVENT = 0, SHOWCOUNT = 0, ISFORMATION = 0;
    float FORMATIONDIST = 0, FORMATIONANGLE = 0;
    int32_t ISONCE = 0, ISSHOWCENTER = 0;
    float SHOWCENTERANGLE = 0, SHOWDIST = 0, SHOWWAITTIME = 0, REGENDIST = 0, INTERVALDIST = 0;
    // Flags are integers here, written as 0 or 1 in the table.
    int32_t AP = 0, ISBOSS = 0, ISELITE = 0;
};

struct jsWave {
    float MAPSIZE = 0;
    std::optional<std::vector<jsTimeline>> TIMELINES;
};

struct jsSubWave {
    int32_t MAXMONSTERCOUNT = 0;
    float SHOWCOOLTIME = 0;
    // The same timeline record as in jsWave, so a change to jsTimeline affects both kinds of wave.
    std::optional<std::vector<jsTimeline>> TIMELINES;
};

struct jsStagedataArray {
    std::optional<std::vector<jsWave>> WAVES;
};

struct jsWavefile {
    int32_t BASICMONSTERLEVEL = 0, GOLD = 0, EXP = 0;
    jsText FILENAME;
    // Unlike the other flags, a true boolean in the table; changing the type would make existing
    // tables fail to read.
    bool ISSAVESHIP = false;
    int32_t SAVESHIPTIME = 0, BOSSWAVECHECK = 0, BOSSINDEX = 0, CUTTYPE = 0, WAVETIME = 0;
    float MONSTERGROW = 0, MONSTERHP = 0, BOSSHPPER = 0;
};

struct jsWaveinfo {
    // Taken from the table and not counted from WAVEFILES, so the two can differ.
    int32_t WAVECOUNT = 0;
    jsText WAVESEQ;
    std::optional<std::vector<jsWavefile>> WAVEFILES;
};

// ---- drops and rewards ----

struct jsDropitem {
    int32_t DATA1 = 0, DATA2 = 0, REWARDTYPE = 0, CHANCETYPE = 0;
};

struct jsRewarditem : jsDropitem {
    int32_t ITEMINDEX = 0;
};

struct jsRewardparts : jsDropitem {
    int32_t PARTSINDEX = 0;
    // Absent when the key is missing, which is not the same as a list of zeros.
    std::optional<std::vector<int32_t>> TIERRATE;
};

struct jsRewardoperator {
    int32_t OPERATORINDEX = 0, PIECE = 0;
};

struct jsRewardoperators {
    int32_t REWARDCHANCE = 0, SUBREWARDCHANCE = 0;
    std::optional<std::vector<jsRewardoperator>> OPERATORS;
};

struct jsRewardraremetals {
    int32_t REWARDCHANCE = 0, SUBREWARDCHANCE = 0;
    // Each entry is a full jsRewarditem, so it has the drop fields as well as ITEMINDEX.
    std::optional<std::vector<jsRewarditem>> RAREMETALS;
};

// Declarations only; the bodies are in the .cpp file. An overload for a derived record is needed
// next to that of its base, or a call would bind to the base and skip the derived fields without
// an error.
template <class J>
void from_json(const J& j, jsMissiledata& r);
template <class J>
void from_json(const J& j, jsMissiledataArray& r);
template <class J>
void from_json(const J& j, jsChildmonster& r);
template <class J>
void from_json(const J& j, jsMonsterBase& r);
template <class J>
void from_json(const J& j, jsMonsterdata& r);
template <class J>
void from_json(const J& j, jsMonsterdataArray& r);
template <class J>
void from_json(const J& j, jsAction& r);
template <class J>
void from_json(const J& j, jsAction1& r);
template <class J>
void from_json(const J& j, jsAction2& r);
template <class J>
void from_json(const J& j, jsAction3& r);
template <class J>
void from_json(const J& j, jsAttacktype& r);
template <class J>
void from_json(const J& j, jsAidata& r);
template <class J>
void from_json(const J& j, jsAidataArray& r);
template <class J>
void from_json(const J& j, jsDebriline& r);
template <class J>
void from_json(const J& j, jsDebriArray& r);
template <class J>
void from_json(const J& j, jsTimeline& r);
template <class J>
void from_json(const J& j, jsWave& r);
template <class J>
void from_json(const J& j, jsSubWave& r);
template <class J>
void from_json(const J& j, jsStagedataArray& r);
template <class J>
void from_json(const J& j, jsWavefile& r);
template <class J>
void from_json(const J& j, jsWaveinfo& r);
template <class J>
void from_json(const J& j, jsDropitem& r);
template <class J>
void from_json(const J& j, jsRewarditem& r);
template <class J>
void from_json(const J& j, jsRewardparts& r);
template <class J>
void from_json(const J& j, jsRewardoperator& r);
template <class J>
void from_json(const J& j, jsRewardoperators& r);
template <class J>
void from_json(const J& j, jsRewardraremetals& r);
