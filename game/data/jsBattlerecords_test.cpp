/*
 * Feeds small JSON texts through the battle record readers and compares the resulting fields. The
 * samples use different numbers for neighbouring keys, so a key read into the wrong field shows
 * up. Besides full records, the tests cover absent, null, empty and unknown entries, deep copies,
 * and values of the wrong kind, which must throw. Every test goes through the same Parse helper.
 */
#include "game/data/jsBattlerecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// T starts from its own member initialisers, so any field the text leaves out shows its default.
// Text that is not JSON throws a parse_error before from_json is reached.
template <class T>
T Parse(const char* text) {
    T r;
    from_json(nlohmann::json::parse(text), r);
    return r;
}

// A monster table trimmed to one kind with two modes and a child.
constexpr const char* kMonsters = R"({
  "GROWTHRATE": 1.5, "HPRATE": 0.25, "UNKNOWNTOP": [1, 2],
  "MONSTERS": [{
    "UNIQINDEX": 101, "ISIMAGE": 1, "NAME": "drone", "PREFAB": "Monsters/drone",
    "ISSTRIKERPREFAB": 0, "AI": "json/MonsterAI/drone_ai", "EFFECT": "fx", "DEADSOUND": "boom",
    "HEALPACK": 2, "ISNOCOLLISION": 1, "ISMEET": 3, "ISSHOWENERGY": 1,
    "NORMAL": {"LONGATTACK": 1.0, "CRASHATTCK": 2.0, "GLOVE": 3.0, "LONGARMOR": 4.0,
               "CRASHARMOR": 5.0, "HP": 1200, "AP": 7, "APPROB": 50,
               "CHILDREN": [{"PARENTOBJ": "Axis/Gun", "CHILDMONSTER": 102}]},
    "LEGEND": {"HP": 9000},
    "EXTRA": "ignored"
  }]
})";

// The sample also holds UNKNOWNTOP and EXTRA, which match no field; the read must get past them at
// both levels.
TEST(jsBattlerecords, MonsterTableKeepsEveryKeyAndDefaultsTheRest) {
    auto t = Parse<jsMonsterdataArray>(kMonsters);
    EXPECT_FLOAT_EQ(t.GROWTHRATE, 1.5f);
    EXPECT_FLOAT_EQ(t.HPRATE, 0.25f);
    // An ASSERT, as the lines below dereference the optional and index the list; going on without
    // them would be undefined behaviour.
    ASSERT_TRUE(t.MONSTERS.has_value());
    ASSERT_EQ(t.MONSTERS->size(), 1u);
    // Refers into t, which has to stay alive and unchanged for the rest of the test.
    const jsMonsterdata& m = (*t.MONSTERS)[0];
    EXPECT_EQ(m.UNIQINDEX, 101);
    EXPECT_EQ(m.ISIMAGE, 1);
    EXPECT_EQ(m.NAME, "drone");
    EXPECT_EQ(m.PREFAB, "Monsters/drone");
    EXPECT_EQ(m.AI, "json/MonsterAI/drone_ai");
    EXPECT_EQ(m.EFFECT, "fx");
    EXPECT_EQ(m.DEADSOUND, "boom");
    EXPECT_EQ(m.HEALPACK, 2);
    EXPECT_EQ(m.ISNOCOLLISION, 1);
    EXPECT_EQ(m.ISMEET, 3);
    EXPECT_EQ(m.ISSHOWENERGY, 1);

    // NORMAL is the full mode of the sample, with a different number for each field.
    ASSERT_TRUE(m.NORMAL.has_value());
    EXPECT_FLOAT_EQ(m.NORMAL->CRASHATTCK, 2.0f);  // the key's own spelling
    EXPECT_FLOAT_EQ(m.NORMAL->CRASHARMOR, 5.0f);
    EXPECT_EQ(m.NORMAL->HP, 1200);
    EXPECT_EQ(m.NORMAL->APPROB, 50);
    ASSERT_TRUE(m.NORMAL->CHILDREN.has_value());
    // Three levels down: monster, mode, child. The nested readers were each found by type.
    EXPECT_EQ((*m.NORMAL->CHILDREN)[0].PARENTOBJ, "Axis/Gun");
    EXPECT_EQ((*m.NORMAL->CHILDREN)[0].CHILDMONSTER, 102);

    // An absent mode stays absent; a present one fills only what it names.
    EXPECT_FALSE(m.ACE.has_value());
    ASSERT_TRUE(m.LEGEND.has_value());
    EXPECT_EQ(m.LEGEND->HP, 9000);
    // NORMAL has AP 7, so a 0 here shows that nothing leaks from one mode into another.
    EXPECT_EQ(m.LEGEND->AP, 0);
    EXPECT_FALSE(m.LEGEND->CHILDREN.has_value());
    EXPECT_FALSE(m.BASEDATAS.has_value());
}

TEST(jsBattlerecords, EmptyObjectLeavesEveryFieldAtItsInitialValue) {
    // The lowest valid input: an object with no keys is accepted, while a list in its place would
    // throw.
    auto m = Parse<jsMonsterdata>("{}");
    EXPECT_EQ(m.UNIQINDEX, 0);
    // Text starts out absent, not as an empty string.
    EXPECT_FALSE(m.NAME.has_value());
    EXPECT_FALSE(m.NORMAL.has_value());
    EXPECT_FALSE(m.AI.has_value());
    auto w = Parse<jsWavefile>("{}");
    EXPECT_FALSE(w.ISSAVESHIP);
    EXPECT_FALSE(w.FILENAME.has_value());
    EXPECT_FLOAT_EQ(w.BOSSHPPER, 0.0f);
}

TEST(jsBattlerecords, ProjectileArraysAreReadUnderTheirOwnNames) {
    // Three of the nine arrays are given: one full entry, two short ones and an empty list.
    auto t = Parse<jsMissiledataArray>(R"({
      "GENERAL": [{"UNIQINDEX": 1, "TYPE": 5, "PREANI": "pre", "PRETIME": 0.5, "PREFAB": "p",
                   "EFFECTRES": "e", "DISAPPEAR": "d", "SHOOTSOUND": "s", "PSHOOTSOUND": "ps",
                   "ASHOOTSOUND": "as", "MSHOOTSOUND": "ms", "EXPLOSION": "x"}],
      "LASER": [{"UNIQINDEX": 2}, {"UNIQINDEX": 3}],
      "DANCEMISSILE": []
    })");
    // All three at once: an optional counts as true when present, even when the list in it is
    // empty.
    ASSERT_TRUE(t.GENERAL && t.LASER && t.DANCEMISSILE);
    const jsMissiledata& g = (*t.GENERAL)[0];
    EXPECT_EQ(g.TYPE, 5);  // read as written; the loader overwrites it
    EXPECT_FLOAT_EQ(g.PRETIME, 0.5f);
    // The sound keys differ by one leading letter, and each has its own text here, so a mix-up
    // would be seen.
    EXPECT_EQ(g.PSHOOTSOUND, "ps");
    EXPECT_EQ(g.ASHOOTSOUND, "as");
    EXPECT_EQ(g.MSHOOTSOUND, "ms");
    EXPECT_EQ(g.EXPLOSION, "x");
    EXPECT_EQ(t.LASER->size(), 2u);
    // The second element keeps its own index 3, so list order follows the table.
    EXPECT_EQ((*t.LASER)[1].UNIQINDEX, 3);
    EXPECT_TRUE(t.DANCEMISSILE->empty());  // present but empty is not absent
    EXPECT_FALSE(t.USERLASER.has_value());
    EXPECT_FALSE(t.BEAMPANNEL.has_value());
}

// An AI script with every kind of action, a shot chain and a dying call.
constexpr const char* kAi = R"({
  "AI": {
    "ACTION1CHECKMODE": "ORDER",
    "ACTION1": [{"ACTIONTYPE": "ROTTIMER", "ACTIONTYPEINDEX": 9, "TIME": 1.0, "TIME2": 2.0,
                 "SPEED": 4.0, "ROTSPEED": 90.0, "MAXSPEED": 6.0, "ANGLE": 45.0, "ACCEL": 0.5,
                 "DECEL": 0.25, "MOVETIME": 3.0, "STOPTIME": 1.5, "ROTTYPE": 2}],
    "ACTION2": [{"ACTION2CHECKMODE": "DIST", "INDIST": 3.0, "ANGLE": 10.0, "REVERSEANGLE": 20.0,
                 "OUTDIST": 8.0, "MONHP": 0.5, "MONSPEED": 1.0, "TIME": 2.0,
                 "ACTION3INDEX": 4, "ISRANDOMACTION": 1, "ACTION3RANDOMS": [4, 5, 6]}],
    "ACTION3CHECKMODE": "RANDOM",
    "ACTION3": [{"ACTION3INDEX": 4, "ACTIONTYPE": "UTURN", "SPEED": 2.0, "DIST": 7.5,
                 "NEXTACTION3INDEX": 5, "ACTION2": [{"ACTION3INDEX": 5}]}],
    "ATTACKTYPECHECKMODE": "TIME",
    "ATTACKTYPE": [{"ACTIONTYPE": "MISSILE", "ACTION3INDEX": 1, "UNIQINDEX": 77, "DIST": 9.0,
                    "TIME": 0.5, "POWER": 1.25, "SPEED": 3.0, "ATTACKDELTATIME": 0.1,
                    "COUNT": 3, "SHOOTDELTATIME": 0.2,
                    "MISSILETYPE": [{"UNIQINDEX": 500, "POWER": 2.0,
                                     "WEIRD": [{"TYPE": "FIRE", "CALCUL": 0.3}],
                                     "DEADMISSILE": {"UNIQINDEX": 501,
                                                     "DEADMISSILE": {"UNIQINDEX": 502}}}]}],
    "AFTERMOVE": "BASICMOVE",
    "DEADMISSILE": {"UNIQINDEX": 600, "SPEED": 1.5},
    "DEADCALLMONSTER": {"ACTIONTYPE": "CALLMONSTER", "UNIQINDEX": 900, "COUNT": 2}
  }
})";

// Reads one script that uses every list and both single records, then checks each part in turn.
TEST(jsBattlerecords, AiScriptReadsActionsWithTheirSharedBase) {
    auto t = Parse<jsAidataArray>(kAi);
    ASSERT_TRUE(t.AI.has_value());
    const jsAidata& ai = *t.AI;
    EXPECT_EQ(ai.ACTION1CHECKMODE, "ORDER");
    EXPECT_EQ(ai.ACTION3CHECKMODE, "RANDOM");
    EXPECT_EQ(ai.ATTACKTYPECHECKMODE, "TIME");
    EXPECT_EQ(ai.AFTERMOVE, "BASICMOVE");

    ASSERT_TRUE(ai.ACTION1.has_value());
    const jsAction1& a1 = (*ai.ACTION1)[0];
    EXPECT_EQ(a1.ACTIONTYPE, "ROTTIMER");  // from the shared base
    EXPECT_EQ(a1.ACTIONTYPEINDEX, 9);      // read as written; the loader rewrites it
    // TIME is 1.0 in the sample, so 2.0 proves that the two keys are kept apart.
    EXPECT_FLOAT_EQ(a1.TIME2, 2.0f);
    EXPECT_FLOAT_EQ(a1.SPEED, 4.0f);
    EXPECT_FLOAT_EQ(a1.DECEL, 0.25f);
    EXPECT_FLOAT_EQ(a1.STOPTIME, 1.5f);
    EXPECT_EQ(a1.ROTTYPE, 2);

    ASSERT_TRUE(ai.ACTION2.has_value());
    const jsAction2& a2 = (*ai.ACTION2)[0];
    EXPECT_EQ(a2.ACTION2CHECKMODE, "DIST");
    EXPECT_FLOAT_EQ(a2.REVERSEANGLE, 20.0f);
    EXPECT_FLOAT_EQ(a2.MONSPEED, 1.0f);
    EXPECT_EQ(a2.ISRANDOMACTION, 1);
    // Compares an optional with a plain vector: an absent list is unequal to any vector, so no
    // has_value check is needed first.
    EXPECT_EQ(a2.ACTION3RANDOMS, (std::vector<int32_t>{4, 5, 6}));

    ASSERT_TRUE(ai.ACTION3.has_value());
    // Its sample leaves out several keys, such as TIME and ACCEL, which is allowed in an entry.
    const jsAction3& a3 = (*ai.ACTION3)[0];
    EXPECT_EQ(a3.ACTIONTYPE, "UTURN");
    EXPECT_FLOAT_EQ(a3.DIST, 7.5f);
    EXPECT_EQ(a3.NEXTACTION3INDEX, 5);
    ASSERT_TRUE(a3.ACTION2.has_value());
    // The inner ACTION2 entry names only its ACTION3INDEX and is still a whole record.
    EXPECT_EQ((*a3.ACTION2)[0].ACTION3INDEX, 5);

    ASSERT_TRUE(ai.ATTACKTYPE.has_value());
    // Mixes base and own keys: ACTIONTYPE comes through the jsAction reader, the rest through the
    // reader of jsAttacktype.
    const jsAttacktype& at = (*ai.ATTACKTYPE)[0];
    EXPECT_EQ(at.ACTIONTYPE, "MISSILE");
    EXPECT_EQ(at.UNIQINDEX, 77);
    EXPECT_FLOAT_EQ(at.ATTACKDELTATIME, 0.1f);
    EXPECT_EQ(at.COUNT, 3);
    EXPECT_FLOAT_EQ(at.SHOOTDELTATIME, 0.2f);
    ASSERT_TRUE(at.MISSILETYPE.has_value());
    // Start of a chain of missiles, each held in the one before: 500, then 501, then 502.
    const jsAttackMissile& shot = (*at.MISSILETYPE)[0];
    EXPECT_EQ(shot.UNIQINDEX, 500);
    ASSERT_TRUE(shot.WEIRD.has_value());
    EXPECT_EQ((*shot.WEIRD)[0].TYPE, "FIRE");
    ASSERT_TRUE(shot.DEADMISSILE.has_value());
    EXPECT_EQ(shot.DEADMISSILE->UNIQINDEX, 501);
    ASSERT_TRUE(shot.DEADMISSILE->DEADMISSILE.has_value());
    EXPECT_EQ(shot.DEADMISSILE->DEADMISSILE->UNIQINDEX, 502);
    // The chain ends with an absent entry, so code following it can stop there.
    EXPECT_FALSE(shot.DEADMISSILE->DEADMISSILE->DEADMISSILE.has_value());

    // The script's own missile, 600, must not be confused with 501 inside the attack's missile.
    ASSERT_TRUE(ai.DEADMISSILE.has_value());
    EXPECT_EQ(ai.DEADMISSILE->UNIQINDEX, 600);
    EXPECT_FLOAT_EQ(ai.DEADMISSILE->SPEED, 1.5f);
    // One object of the type used for the elements of ATTACKTYPE, so its base key is checked again
    // here.
    ASSERT_TRUE(ai.DEADCALLMONSTER.has_value());
    EXPECT_EQ(ai.DEADCALLMONSTER->ACTIONTYPE, "CALLMONSTER");
    EXPECT_EQ(ai.DEADCALLMONSTER->UNIQINDEX, 900);
    EXPECT_EQ(ai.DEADCALLMONSTER->COUNT, 2);
}

TEST(jsBattlerecords, AiScriptWithoutOptionalPartsIsValid) {
    // Only ACTION2 is given, and it is empty; no other part may be required.
    auto t = Parse<jsAidataArray>(R"({"AI": {"ACTION2": []}})");
    ASSERT_TRUE(t.AI.has_value());
    EXPECT_FALSE(t.AI->ACTION1.has_value());
    EXPECT_FALSE(t.AI->ACTION3.has_value());
    EXPECT_FALSE(t.AI->ATTACKTYPE.has_value());
    EXPECT_FALSE(t.AI->DEADCALLMONSTER.has_value());
    EXPECT_FALSE(t.AI->DEADMISSILE.has_value());
}

TEST(jsBattlerecords, CopiedScriptSharesNothingWithItsSource) {
    // Uses the full script because its missile chain is the deepest nesting in these samples.
    auto src = Parse<jsAidataArray>(kAi);
    jsAidataArray copy = src;
    (*copy.AI->ATTACKTYPE)[0].MISSILETYPE->at(0).DEADMISSILE->DEADMISSILE->UNIQINDEX = -1;
    (*copy.AI->ACTION1)[0].SPEED = 2.0f;
    // The copy was changed at the last link of the chain, so a pointer shared at any level above
    // it would show -1 here instead of 502.
    EXPECT_EQ((*src.AI->ATTACKTYPE)[0].MISSILETYPE->at(0).DEADMISSILE->DEADMISSILE->UNIQINDEX, 502);
    EXPECT_FLOAT_EQ((*src.AI->ACTION1)[0].SPEED, 4.0f);
}

TEST(jsBattlerecords, WavesAndWaveFiles) {
    // Each count in the timeline has its own number from 1 to 12, apart from the monster index and
    // the flags, so most swapped keys would fail.
    auto s = Parse<jsStagedataArray>(R"({"WAVES": [{"MAPSIZE": 30.0, "TIMELINES": [{
      "UNIQINDEX": 1, "SPACESHIPINDEX": 2, "SPACESHIPLEVEL": 3, "EVENTINDEX": 4,
      "MONSTERINDEX": 101, "MONSTERLEVEL": 6, "MONSTERSIZE": 1.5, "DANGLECOUNT": 7,
      "DANGLEDIST": 2.5, "SHOWRATE": 8, "PLAYTIME": 9, "NEXTEVENT": 10, "SHOWCOUNT": 11,
      "ISFORMATION": 1, "FORMATIONDIST": 3.5, "FORMATIONANGLE": 15.0, "ISONCE": 1,
      "ISSHOWCENTER": 1, "SHOWCENTERANGLE": 30.0, "SHOWDIST": 4.5, "SHOWWAITTIME": 0.75,
      "REGENDIST": 5.5, "INTERVALDIST": 6.5, "AP": 12, "ISBOSS": 1, "ISELITE": 1}]}]})");
    ASSERT_TRUE(s.WAVES.has_value());
    const jsWave& w = (*s.WAVES)[0];
    EXPECT_FLOAT_EQ(w.MAPSIZE, 30.0f);
    // No check before the dereference: the text above fixes that the list is there with one entry.
    const jsTimeline& tl = (*w.TIMELINES)[0];
    EXPECT_EQ(tl.MONSTERINDEX, 101);
    EXPECT_FLOAT_EQ(tl.DANGLEDIST, 2.5f);
    EXPECT_EQ(tl.NEXTEVENT, 10);
    EXPECT_FLOAT_EQ(tl.FORMATIONANGLE, 15.0f);
    EXPECT_FLOAT_EQ(tl.SHOWWAITTIME, 0.75f);
    EXPECT_FLOAT_EQ(tl.INTERVALDIST, 6.5f);
    EXPECT_EQ(tl.AP, 12);
    EXPECT_EQ(tl.ISBOSS, 1);
    EXPECT_EQ(tl.ISELITE, 1);

    auto info = Parse<jsWaveinfo>(R"({"WAVECOUNT": 2, "WAVESEQ": "1,2", "WAVEFILES": [
      {"BASICMONSTERLEVEL": 5, "GOLD": 100, "EXP": 40, "FILENAME": "wave_1_1", "ISSAVESHIP": true,
       "SAVESHIPTIME": 30, "BOSSWAVECHECK": 1, "BOSSINDEX": 900, "CUTTYPE": 2, "WAVETIME": 180,
       "MONSTERGROW": 1.1, "MONSTERHP": 1.2, "BOSSHPPER": 0.5},
      {"FILENAME": "wave_1_2", "ISSAVESHIP": false}]})");
    // Read from the key; it matches the two files below only because the sample says so.
    EXPECT_EQ(info.WAVECOUNT, 2);
    // The sequence stays one text, "1,2"; reading does not split it into numbers.
    EXPECT_EQ(info.WAVESEQ, "1,2");
    ASSERT_EQ(info.WAVEFILES->size(), 2u);
    const jsWavefile& f = (*info.WAVEFILES)[0];
    EXPECT_EQ(f.FILENAME, "wave_1_1");
    EXPECT_TRUE(f.ISSAVESHIP);
    EXPECT_EQ(f.SAVESHIPTIME, 30);
    EXPECT_EQ(f.BOSSINDEX, 900);
    EXPECT_EQ(f.WAVETIME, 180);
    EXPECT_FLOAT_EQ(f.MONSTERHP, 1.2f);
    EXPECT_FLOAT_EQ(f.BOSSHPPER, 0.5f);
    // Given as false in the table, which ends the same as leaving the key out.
    EXPECT_FALSE((*info.WAVEFILES)[1].ISSAVESHIP);

    // The wave type with no MAPSIZE, here with a timeline that gives a single key.
    auto sub = Parse<jsSubWave>(R"({"MAXMONSTERCOUNT": 20, "SHOWCOOLTIME": 1.5,
                                    "TIMELINES": [{"UNIQINDEX": 3}]})");
    EXPECT_EQ(sub.MAXMONSTERCOUNT, 20);
    EXPECT_FLOAT_EQ(sub.SHOWCOOLTIME, 1.5f);
    EXPECT_EQ((*sub.TIMELINES)[0].UNIQINDEX, 3);
}

TEST(jsBattlerecords, DebrisLines) {
    auto d = Parse<jsDebriArray>(R"({"TIMELINES": [{"UNIQINDEX": 1, "MODE": 2, "WIDTH": 3.5,
      "WAYGRADE": 0.5, "SPEED": 4.0, "ACCEL": 0.1, "HOLESIZE": 2.0, "HOLECOUNT": 3,
      "PLAYTIME": 60, "REWARDGOLD": 500, "MONSTERS": [7, 8], "SHOWDELTATIME": [0.5, 1.25]}]})");
    // Refers into d, so d has to outlive it.
    const jsDebriline& l = (*d.TIMELINES)[0];
    EXPECT_EQ(l.MODE, 2);
    EXPECT_FLOAT_EQ(l.WAYGRADE, 0.5f);
    EXPECT_FLOAT_EQ(l.HOLESIZE, 2.0f);
    EXPECT_EQ(l.HOLECOUNT, 3);
    EXPECT_EQ(l.REWARDGOLD, 500);
    EXPECT_EQ(l.MONSTERS, (std::vector<int32_t>{7, 8}));
    // Vectors of float compare exactly, which works because 0.5 and 1.25 have exact binary forms;
    // a value such as 0.1 would need care about its type.
    EXPECT_EQ(l.SHOWDELTATIME, (std::vector<float>{0.5f, 1.25f}));
}

TEST(jsBattlerecords, RewardEntriesCarryTheDropBaseKeys) {
    // Only the inside of an object: the braces are added below, so that one set of base keys can
    // be joined with the own keys of each derived record.
    const char* base = R"("DATA1": 11, "DATA2": 12, "REWARDTYPE": 3, "CHANCETYPE": 4)";
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // Parse to finish with its pointer.
    auto item = Parse<jsRewarditem>((std::string("{") + base + R"(, "ITEMINDEX": 5001})").c_str());
    EXPECT_EQ(item.DATA1, 11);
    EXPECT_EQ(item.DATA2, 12);
    EXPECT_EQ(item.REWARDTYPE, 3);
    EXPECT_EQ(item.CHANCETYPE, 4);
    EXPECT_EQ(item.ITEMINDEX, 5001);

    auto parts = Parse<jsRewardparts>(
        (std::string("{") + base + R"(, "PARTSINDEX": 42, "TIERRATE": [60, 30, 10]})").c_str());
    EXPECT_EQ(parts.CHANCETYPE, 4);
    EXPECT_EQ(parts.PARTSINDEX, 42);
    // Order is kept, so position in the list can carry meaning.
    EXPECT_EQ(parts.TIERRATE, (std::vector<int32_t>{60, 30, 10}));

    // These two wrappers hold the chances themselves and do not derive from jsDropitem.
    auto ops = Parse<jsRewardoperators>(R"({"REWARDCHANCE": 30, "SUBREWARDCHANCE": 5,
      "OPERATORS": [{"OPERATORINDEX": 7, "PIECE": 10}]})");
    EXPECT_EQ(ops.REWARDCHANCE, 30);
    EXPECT_EQ(ops.SUBREWARDCHANCE, 5);
    EXPECT_EQ((*ops.OPERATORS)[0].OPERATORINDEX, 7);
    EXPECT_EQ((*ops.OPERATORS)[0].PIECE, 10);

    auto metals = Parse<jsRewardraremetals>(R"({"REWARDCHANCE": 20,
      "RAREMETALS": [{"ITEMINDEX": 300, "REWARDTYPE": 2}]})");
    EXPECT_EQ(metals.REWARDCHANCE, 20);
    EXPECT_EQ((*metals.RAREMETALS)[0].ITEMINDEX, 300);
    // REWARDTYPE is a base key, so this shows the base reader also runs for records inside a list.
    EXPECT_EQ((*metals.RAREMETALS)[0].REWARDTYPE, 2);
}

// A value of the wrong kind is a broken table and must stop loading.
TEST(jsBattlerecords, WrongKindThrows) {
    // Holds a function instead of a result so that the throw happens inside EXPECT_THROW and not
    // while the table of cases is built.
    struct Case {
        const char* what;
        std::function<void()> parse;
    };
    // Every text is valid JSON, so a failure comes from the kind of a value and not from syntax.
    const Case cases[] = {
        {"flag given as a number", [] { Parse<jsWavefile>(R"({"ISSAVESHIP": 1})"); }},
        // only ISSAVESHIP is a JSON boolean; the other flags are int32
        {"int flag given as a boolean", [] { Parse<jsTimeline>(R"({"ISBOSS": true})"); }},
        {"int given as text", [] { Parse<jsTimeline>(R"({"MONSTERINDEX": "101"})"); }},
        {"text given as a number", [] { Parse<jsWavefile>(R"({"FILENAME": 3})"); }},
        {"array given as an object", [] { Parse<jsMonsterdataArray>(R"({"MONSTERS": {}})"); }},
        {"record given as a number", [] { Parse<jsMonsterdata>(R"({"NORMAL": 5})"); }},
        {"record given as an array", [] { Parse<jsAidataArray>(R"({"AI": []})"); }},
        {"element of the wrong kind", [] { Parse<jsDebriline>(R"({"MONSTERS": [1, "x"]})"); }},
        {"nested derived record", [] { Parse<jsAidata>(R"({"ATTACKTYPE": [{"ACTIONTYPE": 1}]})"); }},
        {"table that is not an object", [] { Parse<jsStagedataArray>("[1, 2]"); }},
    };
    for (const auto& c : cases) {
        // Asks for type_error exactly; a parse_error would mean the sample itself is malformed.
        EXPECT_THROW(c.parse(), nlohmann::json::type_error) << c.what;
    }
}

TEST(jsBattlerecords, NullValueCountsAsMissing) {
    // One null each for a text, a number and a boolean, the three kinds that would otherwise throw
    // on a wrong value.
    auto w = Parse<jsWavefile>(R"({"FILENAME": null, "GOLD": null, "ISSAVESHIP": null})");
    EXPECT_FALSE(w.FILENAME.has_value());
    EXPECT_EQ(w.GOLD, 0);
    EXPECT_FALSE(w.ISSAVESHIP);
}

}  // namespace
